#include "EffectFileFixture.h"

#include "base/Random.h"
#include "model/ParticleInstance.h"
#include "model/ParticleSystemData.h"
#include "model/ParticleSystemInstance.h"
#include "resource/TextFileLoader.h"

#include <cmath>
#include <map>
#include <string>

namespace
{
// Builds a particle group from emitter keys over a base that emits 30 particles per second,
// each living 10 seconds.
std::string ParticleScript(const std::map<std::string, std::string>& emitter, const std::string& particleExtra = "",
                           const std::string& textures = "a.dds")
{
    std::map<std::string, std::string> keys = {
        {"MaxEmissionCount", "1000"},  {"EmitterShape", "0"},
        {"CycleLength", "100"},        {"TimeEventEmissionCountPerSecond", "0 30"},
        {"TimeEventLifeTime", "0 10"}, {"TimeEventSizeX", "0 1"},
        {"TimeEventSizeY", "0 1"}};
    for (const auto& [key, value] : emitter)
        keys[key] = value;
    std::string text = "Group EmitterProperty\n{\n";
    for (const auto& [key, value] : keys)
        text += key + " " + value + "\n";
    text +=
        "}\nGroup ParticleProperty\n{\nBillboardType 0\nRotationType 0\nRotationSpeed 0\nRotationRandomStartingBegin "
        "0\n"
        "RotationRandomStartingEnd 0\nStretchEnable 0\nTexAniType 0\nTexAniDelay 0.1\nTexAniRandomStartFrameEnable 0\n"
        "TimeEventScaleX 0 1\nTimeEventScaleY 0 1\nTimeEventRotation 0 0\nTimeEventColorRed 0 1\nTimeEventColorGreen 0 "
        "1\n"
        "TimeEventColorBlue 0 1\nTimeEventAlpha 0 1\nTextureFiles " +
        textures + "\n" + particleExtra + "}\n";
    return text;
}

class ParticleSystemInstanceTest : public CEffectFileFixture
{
protected:
    void SetUp() override
    {
        CEffectFileFixture::SetUp();
        SetRandomSeed(7);
        m_data = CParticleSystemData::New();
        m_data->Clear();
    }
    void TearDown() override
    {
        if (m_instance)
            CParticleSystemInstance::Delete(m_instance);
        CParticleSystemData::Delete(m_data);
        CEffectFileFixture::TearDown();
    }

    void Start(const std::string& script)
    {
        CTextFileLoader loader;
        ASSERT_TRUE(loader.LoadFromMemory("fx.mse", script.data(), uint32_t(script.size())));
        ASSERT_TRUE(m_data->LoadScript(loader));
        m_instance = CParticleSystemInstance::New();
        m_instance->SetDataPointer(m_data);
        m_instance->SetGlobalMatrixPointer(nullptr);
        ASSERT_TRUE(m_instance->IsStarted());
    }

    std::vector<CParticleInstance*> Particles() const
    {
        std::vector<CParticleInstance*> all;
        for (uint32_t i = 0; i < m_data->GetParticleProperty().GetTextureCount(); ++i)
            for (CParticleInstance* p : m_instance->GetParticleList(i))
                all.push_back(p);
        return all;
    }

    CParticleSystemData* m_data = nullptr;
    CParticleSystemInstance* m_instance = nullptr;
};
} // namespace

TEST_F(ParticleSystemInstanceTest, EmissionCarriesItsFractionOver)
{
    Start(ParticleScript({}));
    m_instance->Update(0.05f);
    EXPECT_EQ(m_instance->GetEmissionCount(), 1);
    m_instance->Update(0.05f);
    EXPECT_EQ(m_instance->GetEmissionCount(), 3);
    EXPECT_EQ(Particles().size(), 3u);
}

TEST_F(ParticleSystemInstanceTest, MaxEmissionCountCapsTheLiveParticles)
{
    Start(ParticleScript({{"MaxEmissionCount", "12"}, {"TimeEventEmissionCountPerSecond", "0 100"}}));
    m_instance->Update(0.1f);
    EXPECT_EQ(m_instance->GetEmissionCount(), 10);
    m_instance->Update(0.05f);
    EXPECT_EQ(m_instance->GetEmissionCount(), 12);
}

TEST_F(ParticleSystemInstanceTest, CyclesLoopOrEnd)
{
    struct Case
    {
        const char* loop;
        const char* count;
        bool emitsInThirdCycle;
        bool emitsInSecondCycle;
    };
    const Case cases[] = {{"1", "2", false, true}, {"1", "0", true, true}, {"0", "0", false, false}};
    for (const Case& c : cases)
    {
        if (m_instance)
            CParticleSystemInstance::Delete(m_instance);
        m_instance = nullptr;
        m_data->Clear();
        Start(ParticleScript({{"CycleLength", "1"}, {"CycleLoopEnable", c.loop}, {"LoopCount", c.count}}));
        const auto emittedDuring = [&](int updates) {
            int emitted = 0;
            for (int i = 0; i < updates; ++i)
            {
                const int before = m_instance->GetEmissionCount();
                if (!m_instance->Update(0.1f))
                    break;
                emitted += m_instance->GetEmissionCount() > before;
            }
            return emitted;
        };
        EXPECT_GT(emittedDuring(10), 0) << c.loop << c.count;
        EXPECT_EQ(emittedDuring(10) > 0, c.emitsInSecondCycle) << c.loop << c.count;
        EXPECT_EQ(emittedDuring(10) > 0, c.emitsInThirdCycle) << c.loop << c.count;
    }
}

TEST_F(ParticleSystemInstanceTest, FinishesWhenItsLastParticleDies)
{
    Start(ParticleScript({{"CycleLength", "1"}, {"TimeEventLifeTime", "0 0.3"}}));
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(m_instance->Update(0.1f));
    EXPECT_GT(m_instance->GetEmissionCount(), 0);
    bool finished = false;
    for (int i = 0; i < 10 && !finished; ++i)
        finished = !m_instance->Update(0.1f);
    EXPECT_TRUE(finished);
}

TEST_F(ParticleSystemInstanceTest, BoxEmitterPlacesParticlesOnItsExtent)
{
    Start(ParticleScript(
        {{"EmitterShape", "2"}, {"EmittingSize", "100 0 0"}, {"TimeEventEmissionCountPerSecond", "0 200"}}));
    m_instance->Update(0.5f);
    ASSERT_EQ(Particles().size(), 100u);
    for (const CParticleInstance* p : Particles())
    {
        EXPECT_GE(p->m_v3Position.x, -50.0f);
        EXPECT_LE(p->m_v3Position.x, 50.0f);
        EXPECT_FLOAT_EQ(p->m_v3Position.y, 0.0f);
    }
}

TEST_F(ParticleSystemInstanceTest, InnerSphereFliesTowardsTheCentre)
{
    Start(ParticleScript({{"EmitterShape", "3"},
                          {"EmittingRadius", "10"},
                          {"EmitterAdvancedType", "2"},
                          {"TimeEventEmittingVelocity", "0 2"},
                          {"TimeEventEmissionCountPerSecond", "0 100"}}));
    m_instance->CreateParticles(0.5f);
    ASSERT_EQ(Particles().size(), 50u);
    for (const CParticleInstance* p : Particles())
    {
        EXPECT_LE(D3DXVec3Length(&p->m_v3Position), 10.001f);
        EXPECT_NEAR(D3DXVec3Length(&p->m_v3Velocity), 200.0f, 0.01f);
        EXPECT_LE(D3DXVec3Dot(&p->m_v3Velocity, &p->m_v3Position), 0.0f);
    }
}

TEST_F(ParticleSystemInstanceTest, ParticlesMoveToTheListOfTheirNewFrame)
{
    Start(ParticleScript({{"TimeEventEmissionCountPerSecond", "0 10"}}, "", "a.dds b.dds c.dds"));
    m_data->GetParticlePropertyPointer()->m_byTexAniType = CParticleProperty::TEXTURE_ANIMATION_TYPE_CW;
    m_instance->Update(0.1f);
    ASSERT_EQ(m_instance->GetParticleList(0).size(), 1u);
    CParticleInstance* particle = m_instance->GetParticleList(0)[0];
    const D3DXVECTOR3 before = particle->m_v3Velocity;
    particle->m_v3Velocity = D3DXVECTOR3(1.0f, 0.0f, 0.0f);
    particle->m_v3Position = D3DXVECTOR3(0.0f, 0.0f, 0.0f);
    (void)before;
    // Texture delay 0.1 s: this update steps the frame to 1.
    m_instance->Update(0.15f);
    ASSERT_EQ(m_instance->GetParticleList(1).size(), 1u);
    EXPECT_EQ(m_instance->GetParticleList(1)[0], particle);
    EXPECT_FLOAT_EQ(particle->m_v3Position.x, 0.15f); // moved once, not twice
}

TEST_F(ParticleSystemInstanceTest, RatesThatAreNoCountEmitNothing)
{
    Start(ParticleScript({{"TimeEventEmissionCountPerSecond", "0 1e30"}, {"MaxEmissionCount", "2000000000"}}));
    m_instance->Update(1.0f);
    EXPECT_EQ(m_instance->GetEmissionCount(), 0);
}

TEST_F(ParticleSystemInstanceTest, NoTextureEmitsNothing)
{
    Start(ParticleScript({}, "", "x.unknown"));
    m_instance->Update(1.0f);
    EXPECT_EQ(m_instance->GetEmissionCount(), 0);
}
