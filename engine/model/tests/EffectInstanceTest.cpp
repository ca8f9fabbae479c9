#include "EffectFileFixture.h"

#include "base/Timer.h"
#include "graphics/CullingManager.h"
#include "graphics/LightManager.h"
#include "model/EffectData.h"
#include "model/EffectInstance.h"
#include "model/EffectMeshScript.h"
#include "model/LightData.h"
#include "model/ParticleSystemData.h"

#include <memory>
#include <string>

namespace
{
const char* const kParticleGroup = R"(
Group Particle
{
    TimeEventPosition 0 MOVING_TYPE_DIRECT 1 2 3
    Group EmitterProperty
    {
        MaxEmissionCount %COUNT%
        EmitterShape 0
        TimeEventEmissionCountPerSecond 0 100
        TimeEventLifeTime 0 0.1
        TimeEventSizeX 0 1
        TimeEventSizeY 0 1
    }
    Group ParticleProperty
    {
        BillboardType 0
        RotationType 0
        RotationSpeed 0
        RotationRandomStartingBegin 0
        RotationRandomStartingEnd 0
        StretchEnable 0
        TexAniType 0
        TexAniDelay 0.1
        TexAniRandomStartFrameEnable 0
        TimeEventScaleX 0 1
        TimeEventScaleY 0 1
        TimeEventRotation 0 0
        TimeEventColorRed 0 1
        TimeEventColorGreen 0 1
        TimeEventColorBlue 0 1
        TimeEventAlpha 0 1
        TextureFiles spark.dds
    }
}
)";

const char* const kLightGroup = R"(
Group Light
{
    Duration %DURATION%
    AmbientColor 1 1 1 1
    DiffuseColor 1 1 1 1
    MaxRange 100
    Attenuation0 0
    Attenuation1 0.1
    Attenuation2 0
}
)";

std::string Replace(std::string text, const std::string& key, const std::string& value)
{
    text.replace(text.find(key), key.size(), value);
    return text;
}

std::string Particle(int count)
{
    return Replace(kParticleGroup, "%COUNT%", std::to_string(count));
}

std::string Light(float duration)
{
    return Replace(kLightGroup, "%DURATION%", std::to_string(duration));
}

class EffectInstanceTest : public CEffectFileFixture
{
protected:
    void SetUp() override
    {
        CEffectFileFixture::SetUp();
        m_timer.UseFixedStep();
        m_lights.Initialize();
        m_data = CEffectData::New();
    }
    void TearDown() override
    {
        for (CEffectInstance* instance : m_instances)
            CEffectInstance::Delete(instance);
        CEffectData::Delete(m_data);
        CEffectFileFixture::TearDown();
    }

    CEffectInstance* Bind()
    {
        CEffectInstance* instance = CEffectInstance::New();
        instance->SetEffectDataPointer(m_data);
        m_instances.push_back(instance);
        return instance;
    }
    // Advances the game clock one step and updates the instance; its alive flag.
    bool Step(CEffectInstance* instance)
    {
        m_timer.Advance();
        instance->Update();
        return instance->IsAlive();
    }

    CTimer m_timer;
    CLightManager m_lights;
    CEffectData* m_data = nullptr;
    std::vector<CEffectInstance*> m_instances;
};
} // namespace

TEST_F(EffectInstanceTest, EmptyEffectLoadsAndDiesOnItsFirstUpdate)
{
    WriteFile("empty.mse", "BoundingSphereRadius 0\n");
    ASSERT_TRUE(m_data->LoadScript("empty.mse"));
    CEffectInstance* instance = Bind();
    EXPECT_TRUE(instance->IsAlive());
    EXPECT_FALSE(Step(instance));
}

TEST_F(EffectInstanceTest, MissingFileFails)
{
    EXPECT_FALSE(m_data->LoadScript("nowhere.mse"));
}

TEST_F(EffectInstanceTest, ElementsFollowTheFileByKind)
{
    const std::string text = "BoundingSphereRadius 50\nBoundingSpherePosition 1 2 3\n" + Light(1.0f) + Particle(5) +
                             "Group Other\n{\nX 1\n}\n" + Particle(7) + "Group Mesh\n{\nMeshFileName m.mde\n}\n";
    WriteFile("Effect/Fire.MSE", text);
    ASSERT_TRUE(m_data->LoadScript("Effect\\Fire.MSE"));
    EXPECT_EQ(m_data->GetFileName(), "effect/fire.mse");
    EXPECT_FLOAT_EQ(m_data->GetBoundingSphereRadius(), 50.0f);
    EXPECT_FLOAT_EQ(m_data->GetBoundingSpherePosition().z, 3.0f);
    ASSERT_EQ(m_data->GetParticleCount(), 2u);
    EXPECT_EQ(m_data->GetParticlePointer(0)->GetEmitterProperty().GetMaxEmissionCount(), 5);
    EXPECT_EQ(m_data->GetParticlePointer(1)->GetEmitterProperty().GetMaxEmissionCount(), 7);
    EXPECT_EQ(m_data->GetParticlePointer(2), nullptr);
    // The mesh group's reader failed (no animation keys): the element stays with what it read.
    ASSERT_EQ(m_data->GetMeshCount(), 1u);
    EXPECT_STREQ(m_data->GetMeshPointer(0)->GetMeshFileName(), "Effect\\m.mde");
    EXPECT_EQ(m_data->GetLightCount(), 1u);

    CEffectInstance* instance = Bind();
    EXPECT_EQ(instance->GetParticleSystemCount(), 2u);
    EXPECT_EQ(instance->GetMeshCount(), 1u);
    EXPECT_EQ(instance->GetLightCount(), 1u);
    D3DXMATRIX global;
    D3DXMatrixTranslation(&global, 10.0f, 0.0f, 0.0f);
    instance->SetGlobalMatrix(global);
    D3DXVECTOR3 centre;
    float radius = 0.0f;
    instance->GetBoundingSphere(centre, radius);
    EXPECT_FLOAT_EQ(centre.x, 11.0f);
    EXPECT_FLOAT_EQ(radius, 50.0f);
}

TEST_F(EffectInstanceTest, OnlyASphereWithARadiusJoinsTheCullingTree)
{
    CCullingManager culling;
    WriteFile("none.mse", "BoundingSpherePosition 1 2 3\n");
    WriteFile("some.mse", "BoundingSphereRadius 20\n");
    ASSERT_TRUE(m_data->LoadScript("none.mse"));
    EXPECT_EQ(Bind()->GetCullingNode(), nullptr);

    CEffectData* other = CEffectData::New();
    ASSERT_TRUE(other->LoadScript("some.mse"));
    CEffectInstance* instance = CEffectInstance::New();
    instance->SetEffectDataPointer(other);
    EXPECT_NE(instance->GetCullingNode(), nullptr);
    CEffectInstance::Delete(instance);
    EXPECT_EQ(instance->GetCullingNode(), nullptr);
    CEffectData::Delete(other);
}

TEST_F(EffectInstanceTest, LightOnlyEffectDiesWithItsLight)
{
    WriteFile("flash.mse", Light(0.1f));
    ASSERT_TRUE(m_data->LoadScript("flash.mse"));
    CEffectInstance* instance = Bind();
    int steps = 0;
    while (Step(instance) && steps < 100)
        ++steps;
    EXPECT_GE(steps, 5);
    EXPECT_LT(steps, 10);
    EXPECT_EQ(m_lights.GetLight(1), nullptr);
}

TEST_F(EffectInstanceTest, EffectOutlivesNoneOfItsElements)
{
    // A short particle system and a short light: once both are done the effect dies, however
    // the light finished.
    WriteFile("both.mse", Particle(3) + Light(0.05f));
    ASSERT_TRUE(m_data->LoadScript("both.mse"));
    CEffectInstance* instance = Bind();
    int steps = 0;
    while (Step(instance) && steps < 1000)
        ++steps;
    EXPECT_LT(steps, 1000);
}

TEST_F(EffectInstanceTest, DeactivatedEffectIsFrozenAndAlive)
{
    WriteFile("flash.mse", Light(0.05f));
    ASSERT_TRUE(m_data->LoadScript("flash.mse"));
    CEffectInstance* instance = Bind();
    instance->SetDeactive();
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(Step(instance));
    instance->SetActive();
    int steps = 0;
    while (Step(instance) && steps < 100)
        ++steps;
    EXPECT_LT(steps, 10);
}

TEST_F(EffectInstanceTest, ReusedDataAndInstancesStartClean)
{
    WriteFile("a.mse", Particle(4));
    WriteFile("b.mse", "BoundingSphereRadius 3\n");
    ASSERT_TRUE(m_data->LoadScript("a.mse"));
    CEffectInstance* instance = Bind();
    instance->Hide();
    m_instances.clear();
    CEffectInstance::Delete(instance);
    CEffectData::Delete(m_data);

    m_data = CEffectData::New();
    ASSERT_TRUE(m_data->LoadScript("b.mse"));
    EXPECT_EQ(m_data->GetParticleCount(), 0u);
    CEffectInstance* again = Bind();
    EXPECT_EQ(again->GetParticleSystemCount(), 0u);
    EXPECT_TRUE(again->IsShow());
}
