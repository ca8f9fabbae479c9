#include "EffectFileFixture.h"
#include "graphics/tests/RecordingDevice.h"

#include "base/Timer.h"
#include "graphics/LightManager.h"
#include "graphics/StateManager.h"
#include "model/EffectData.h"
#include "model/EffectInstance.h"
#include "model/EffectManager.h"
#include "model/ParticleSystemData.h"
#include "pack/CRC32.h"

#include <memory>
#include <string>

namespace
{
const char* const kLight = "Group Light\n{\nDuration 0.05\nAmbientColor 1 1 1 1\nDiffuseColor 1 1 1 1\nMaxRange 100\n"
                           "Attenuation0 0\nAttenuation1 0.1\nAttenuation2 0\n}\n";

class EffectManagerTest : public CEffectFileFixture
{
protected:
    void SetUp() override
    {
        CEffectFileFixture::SetUp();
        m_timer.UseFixedStep();
        m_lights.Initialize();
        m_device = new RecordingDevice();
        m_states = std::make_unique<CStateManager>(m_device);
        m_manager = std::make_unique<CEffectManager>();
        CEffectManager::SetNextEffectIndex(1);
        WriteFile("d:/quor vuva/effect/flash.mse", kLight);
        WriteFile("d:/quor vuva/effect/other.mse", kLight);
    }
    void TearDown() override
    {
        m_manager.reset();
        m_states.reset();
        m_device->Release();
        CEffectFileFixture::TearDown();
    }

    void Step()
    {
        m_timer.Advance();
        m_manager->Update();
    }

    CTimer m_timer;
    CLightManager m_lights;
    RecordingDevice* m_device = nullptr;
    std::unique_ptr<CStateManager> m_states;
    std::unique_ptr<CEffectManager> m_manager;
};

const char* const kFlash = "d:/quor vuva/effect/flash.mse";
const char* const kOther = "d:/quor vuva/effect/other.mse";
} // namespace

TEST_F(EffectManagerTest, EffectIdIsTheCaseFoldedCrcOfTheNormalisedName)
{
    const std::string normalised = "d:/quor vuva/effect/flash.mse";
    EXPECT_EQ(CEffectManager::GetEffectID("D:\\Quor Vuva\\Effect\\Flash.MSE"),
              GetCaseCRC32(normalised.data(), normalised.size()));
    uint32_t id = 0;
    ASSERT_TRUE(m_manager->RegisterEffect2(kFlash, &id));
    EXPECT_EQ(id, CEffectManager::GetEffectID(kFlash));
    CEffectData* data = nullptr;
    EXPECT_TRUE(m_manager->GetEffectData(id, &data));
    EXPECT_NE(data, nullptr);
}

TEST_F(EffectManagerTest, RegisteringTwiceLoadsOnce)
{
    ASSERT_TRUE(m_manager->RegisterEffect(kFlash));
    CEffectData* first = nullptr;
    m_manager->GetEffectData(CEffectManager::GetEffectID(kFlash), &first);
    EXPECT_TRUE(m_manager->RegisterEffect(kFlash, false, true));
    CEffectData* second = nullptr;
    m_manager->GetEffectData(CEffectManager::GetEffectID(kFlash), &second);
    EXPECT_EQ(first, second);
    EXPECT_EQ(m_manager->GetCacheCount(), 0u);
    EXPECT_EQ(m_manager->GetDataCount(), 1u);

    EXPECT_TRUE(m_manager->RegisterEffect(kOther, false, true));
    EXPECT_EQ(m_manager->GetCacheCount(), 1u);

    EXPECT_FALSE(m_manager->RegisterEffect("d:/quor vuva/effect/missing.mse"));
    EXPECT_EQ(m_manager->GetDataCount(), 2u);
}

TEST_F(EffectManagerTest, UnknownIdsCreateNothing)
{
    const uint32_t index = m_manager->CreateEffect(kFlash, D3DXVECTOR3(), D3DXVECTOR3());
    EXPECT_EQ(index, 1u);
    EXPECT_FALSE(m_manager->IsAliveEffect(index));
    EXPECT_EQ(m_manager->GetInstanceCount(), 0u);
    EXPECT_EQ(m_manager->GetSelectedInstance(), nullptr);

    m_manager->CreateEffectInstance(5, 0);
    EXPECT_EQ(m_manager->GetInstanceCount(), 0u);
    CEffectInstance* unsafe = nullptr;
    m_manager->CreateUnsafeEffectInstance(12345, &unsafe);
    EXPECT_EQ(unsafe, nullptr);
    EXPECT_FALSE(m_manager->DestroyEffectInstance(77));
    EXPECT_FALSE(m_manager->DestroyUnsafeEffectInstance(nullptr));
}

TEST_F(EffectManagerTest, IndicesWrapAndSkipThoseInUse)
{
    ASSERT_TRUE(m_manager->RegisterEffect(kFlash));
    const uint32_t id = CEffectManager::GetEffectID(kFlash);
    EXPECT_NE(m_manager->GetEmptyIndex(), m_manager->GetEmptyIndex());

    CEffectManager::SetNextEffectIndex(CEffectManager::kMaxEffectIndex);
    EXPECT_EQ(m_manager->GetEmptyIndex(), uint32_t(CEffectManager::kMaxEffectIndex));
    m_manager->CreateEffectInstance(1, id);
    m_manager->CreateEffectInstance(2, id);
    EXPECT_EQ(m_manager->GetEmptyIndex(), 3u);
    EXPECT_EQ(m_manager->GetEmptyIndex(), 3u); // the scan does not advance the counter
}

TEST_F(EffectManagerTest, CreateEffectPlacesAndSelectsTheInstance)
{
    ASSERT_TRUE(m_manager->RegisterEffect(kFlash));
    const uint32_t index = m_manager->CreateEffect(kFlash, D3DXVECTOR3(10, 20, 30), D3DXVECTOR3(90, 0, 0));
    ASSERT_TRUE(m_manager->IsAliveEffect(index));
    CEffectInstance* instance = m_manager->GetSelectedInstance();
    ASSERT_NE(instance, nullptr);
    const D3DXMATRIX& m = instance->GetGlobalMatrix();
    EXPECT_FLOAT_EQ(m._41, 10.0f);
    EXPECT_FLOAT_EQ(m._43, 30.0f);
    EXPECT_NEAR(m._11, 0.0f, 1e-6f); // a quarter yaw
    EXPECT_NEAR(std::fabs(m._13), 1.0f, 1e-6f);

    EXPECT_FALSE(m_manager->SelectEffectInstance(999));
    EXPECT_EQ(m_manager->GetSelectedInstance(), nullptr);
    D3DXMATRIX identity;
    D3DXMatrixIdentity(&identity);
    m_manager->SetEffectInstanceGlobalMatrix(identity);
    EXPECT_FLOAT_EQ(instance->GetGlobalMatrix()._41, 10.0f);
}

TEST_F(EffectManagerTest, FinishedInstancesLeaveOnUpdate)
{
    ASSERT_TRUE(m_manager->RegisterEffect(kFlash));
    const uint32_t index = m_manager->CreateEffect(kFlash, D3DXVECTOR3(), D3DXVECTOR3());
    m_manager->DeactiveEffectInstance(index);
    for (int i = 0; i < 20; ++i)
        Step();
    EXPECT_TRUE(m_manager->IsAliveEffect(index));
    m_manager->ActiveEffectInstance(index);
    int steps = 0;
    while (m_manager->IsAliveEffect(index) && steps < 100)
    {
        Step();
        ++steps;
    }
    EXPECT_LT(steps, 10);
    EXPECT_EQ(m_manager->GetInstanceCount(), 0u);
    EXPECT_EQ(m_manager->GetSelectedInstance(), nullptr);
    CEffectManager::SetNextEffectIndex(index);
    EXPECT_EQ(m_manager->GetEmptyIndex(), index);
}

TEST_F(EffectManagerTest, RenderDrawsShownInstances)
{
    ASSERT_TRUE(m_manager->RegisterEffect(kFlash));
    ASSERT_TRUE(m_manager->RegisterEffect(kOther));
    for (const char* name : {kFlash, kOther, kFlash, kOther})
        m_manager->CreateEffect(name, D3DXVECTOR3(), D3DXVECTOR3());
    m_manager->SelectEffectInstance(2);
    m_manager->HideEffect();
    m_manager->SelectEffectInstance(3);
    m_manager->ForceHideEffect();
    CEffectInstance::ResetRenderingCount();
    m_manager->Render();
    EXPECT_EQ(CEffectInstance::GetRenderingCount(), 2u);

    m_manager->RenderOne(2);
    EXPECT_EQ(CEffectInstance::GetRenderingCount(), 3u);
    m_manager->SelectEffectInstance(3);
    m_manager->ClearForceHideEffect();
    m_manager->Render();
    EXPECT_EQ(CEffectInstance::GetRenderingCount(), 7u);
}

TEST_F(EffectManagerTest, SortOrderGroupsInstancesOfOneScript)
{
    ASSERT_TRUE(m_manager->RegisterEffect(kFlash));
    ASSERT_TRUE(m_manager->RegisterEffect(kOther));
    std::vector<CEffectInstance*> instances;
    for (const char* name : {kFlash, kOther, kFlash, kOther, kFlash})
    {
        m_manager->CreateEffect(name, D3DXVECTOR3(), D3DXVECTOR3());
        instances.push_back(m_manager->GetSelectedInstance());
    }
    std::sort(instances.begin(), instances.end(), CEffectInstance::LessByEffectData);
    int changes = 0;
    for (std::size_t i = 1; i < instances.size(); ++i)
        changes += instances[i]->GetEffectDataPointer() != instances[i - 1]->GetEffectDataPointer();
    EXPECT_EQ(changes, 1);
}

TEST_F(EffectManagerTest, ReplacingDataKeepsLiveInstancesValid)
{
    ASSERT_TRUE(m_manager->RegisterEffect(kFlash));
    const uint32_t index = m_manager->CreateEffect(kFlash, D3DXVECTOR3(), D3DXVECTOR3());
    CEffectInstance* unsafe = nullptr;
    m_manager->CreateUnsafeEffectInstance(CEffectManager::GetEffectID(kFlash), &unsafe);
    ASSERT_NE(unsafe, nullptr);
    ASSERT_TRUE(m_manager->RegisterEffect(kFlash, true));
    EXPECT_EQ(m_manager->GetDataCount(), 1u);
    Step();
    unsafe->Update();
    EXPECT_TRUE(m_manager->IsAliveEffect(index));
    EXPECT_TRUE(m_manager->DestroyUnsafeEffectInstance(unsafe));
}

TEST_F(EffectManagerTest, SetEffectTexturesReplacesSingleTextures)
{
    const std::string particle = R"(
Group Particle
{
    Group EmitterProperty
    {
        MaxEmissionCount 1
        EmitterShape 0
        TimeEventEmissionCountPerSecond 0 1
        TimeEventLifeTime 0 1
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
        TextureFiles %TEXTURES%
    }
}
)";
    auto with = [&](const std::string& textures) {
        std::string text = particle;
        text.replace(text.find("%TEXTURES%"), 10, textures);
        return text;
    };
    WriteFile("fx/tex.mse", with("a.dds") + with("b.dds c.dds"));
    ASSERT_TRUE(m_manager->RegisterEffect("fx/tex.mse"));
    const uint32_t id = CEffectManager::GetEffectID("fx/tex.mse");
    m_manager->SetEffectTextures(id, {"x.dds", "y.dds", "z.dds"}, 2.0f, 3.0f);
    CEffectData* data = nullptr;
    ASSERT_TRUE(m_manager->GetEffectData(id, &data));
    const CParticleProperty& first = data->GetParticlePointer(0)->GetParticleProperty();
    ASSERT_EQ(first.GetTextureCount(), 1u);
    EXPECT_STREQ(first.GetTextures()[0]->GetFileName(), "x.dds");
    EXPECT_FLOAT_EQ(first.GetTextureScales()[0].second, 3.0f);
    EXPECT_EQ(data->GetParticlePointer(1)->GetParticleProperty().GetTextureCount(), 2u);
}

TEST_F(EffectManagerTest, InfoCountsDataInstancesAndPools)
{
    ASSERT_TRUE(m_manager->RegisterEffect(kFlash));
    m_manager->CreateEffect(kFlash, D3DXVECTOR3(), D3DXVECTOR3());
    std::string info = "x";
    m_manager->GetInfo(&info);
    EXPECT_EQ(info.rfind("xEffect: Inst - ED 1, EI 1 Pool - PSI ", 0), 0u) << info;

    m_manager->DeleteAllInstances();
    EXPECT_EQ(m_manager->GetInstanceCount(), 0u);
    m_manager->Destroy();
    EXPECT_EQ(m_manager->GetDataCount(), 0u);
}
