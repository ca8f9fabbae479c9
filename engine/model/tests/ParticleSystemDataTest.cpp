#include "model/ParticleSystemData.h"
#include "graphics/GraphicImage.h"
#include "resource/ResourceManager.h"
#include "resource/TextFileLoader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
const char* const kRequiredEmitter = R"(
Group EmitterProperty
{
    MaxEmissionCount 12
    EmitterShape 3
    TimeEventEmissionCountPerSecond 0 30
    TimeEventLifeTime 0 1
    TimeEventSizeX 0 10
    TimeEventSizeY 0 20
}
)";

std::string ParticleProperty(const std::string& extra)
{
    return R"(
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
    TextureFiles flame.dds "d:/quor vuva/effect/common/spark.dds"
)" + extra +
           "}\n";
}

std::string DefaultColors()
{
    return "TimeEventColorRed 0 1\nTimeEventColorGreen 0 1\nTimeEventColorBlue 0 1\nTimeEventAlpha 0 1\n";
}

class ParticleSystemDataTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_resources = std::make_unique<CResourceManager>();
        m_resources->RegisterResourceNewFunctionPointer(
            "dds", [](const char* name) { return std::make_unique<CGraphicImage>(name); });
        m_data = CParticleSystemData::New();
        m_data->Clear();
    }
    void TearDown() override
    {
        CParticleSystemData::Delete(m_data);
        m_resources.reset();
    }

    bool Load(const std::string& text)
    {
        CTextFileLoader loader;
        if (!loader.LoadFromMemory("d:/quor vuva/effect/fire/fire.mse", text.data(), uint32_t(text.size())))
            return false;
        return m_data->LoadScript(loader);
    }

    std::unique_ptr<CResourceManager> m_resources;
    CParticleSystemData* m_data = nullptr;
};
} // namespace

TEST_F(ParticleSystemDataTest, RequiredKeysOnlyTakeTheDefaults)
{
    ASSERT_TRUE(Load(std::string(kRequiredEmitter) + ParticleProperty(DefaultColors())));
    const CEmitterProperty& e = m_data->GetEmitterProperty();
    EXPECT_EQ(e.GetMaxEmissionCount(), 12);
    EXPECT_FLOAT_EQ(e.GetCycleLength(), 0.05f);
    EXPECT_FALSE(e.isCycleLoop());
    EXPECT_EQ(e.GetLoopCount(), 0);
    EXPECT_EQ(e.GetEmitterShape(), 3);
    EXPECT_EQ(e.GetEmitterAdvancedType(), 0);
    ASSERT_EQ(e.m_TimeEventEmittingVelocity.size(), 1u);
    EXPECT_FLOAT_EQ(e.m_TimeEventEmittingVelocity[0].m_Value, 0.0f);
    float lifetime = 0.0f;
    e.GetLifeTime(0.3f, &lifetime);
    EXPECT_FLOAT_EQ(lifetime, 1.0f);

    const CParticleProperty& p = m_data->GetParticleProperty();
    EXPECT_EQ(p.m_bySrcBlendType, 5);
    EXPECT_EQ(p.m_byDestBlendType, 2);
    EXPECT_EQ(p.m_byColorOperationType, 4);
    EXPECT_TRUE(p.m_TimeEventGravity.empty());
    EXPECT_TRUE(p.m_TimeEventAirResistance.empty());
    ASSERT_EQ(p.m_TimeEventColor.size(), 1u);
    EXPECT_EQ(p.m_TimeEventColor[0].m_Value, 0xFFFFFFFFu);

    ASSERT_EQ(p.GetTextureCount(), 2u);
    EXPECT_STREQ(p.GetTextures()[0]->GetFileName(), "d:\\quor vuva\\effect\\fire\\flame.dds");
    EXPECT_STREQ(p.GetTextures()[1]->GetFileName(), "d:\\quor vuva\\effect\\common\\spark.dds");
}

TEST_F(ParticleSystemDataTest, GravityValueWinsOverItsTable)
{
    ASSERT_TRUE(Load(std::string(kRequiredEmitter) +
                     ParticleProperty(DefaultColors() +
                                      "Gravity 9.8\nTimeEventGravity 0 1 1 2\nTimeEventAirResistance 0 0.1 1 0.2\n")));
    const CParticleProperty& p = m_data->GetParticleProperty();
    ASSERT_EQ(p.m_TimeEventGravity.size(), 1u);
    EXPECT_FLOAT_EQ(p.m_TimeEventGravity[0].m_fTime, 0.0f);
    EXPECT_FLOAT_EQ(p.m_TimeEventGravity[0].m_Value, 9.8f);
    EXPECT_EQ(p.m_TimeEventAirResistance.size(), 2u);
}

TEST_F(ParticleSystemDataTest, ColourChannelsMergeOnTheirTimes)
{
    struct Case
    {
        const char* channels;
        std::vector<std::pair<float, DWORDCOLOR>> expected;
    };
    const Case cases[] = {
        {"TimeEventColorRed 0 1 1 0\nTimeEventColorGreen 0 0\nTimeEventColorBlue 0 0\nTimeEventAlpha 0.5 1\n",
         {{0.0f, 0xFFFF0000u}, {0.5f, 0xFF800000u}, {1.0f, 0xFF000000u}}},
        {"TimeEventColorRed 0 1\nTimeEventColorGreen 0 0 1 1\nTimeEventColorBlue 0 0\nTimeEventAlpha 0 1\n",
         {{0.0f, 0xFFFF0000u}, {1.0f, 0xFFFFFF00u}}},
    };
    for (const Case& c : cases)
    {
        m_data->Clear();
        ASSERT_TRUE(Load(std::string(kRequiredEmitter) + ParticleProperty(c.channels)));
        const TTimeEventTableColor& table = m_data->GetParticleProperty().m_TimeEventColor;
        ASSERT_EQ(table.size(), c.expected.size()) << c.channels;
        for (std::size_t i = 0; i < table.size(); ++i)
        {
            EXPECT_FLOAT_EQ(table[i].m_fTime, c.expected[i].first);
            EXPECT_EQ(table[i].m_Value, c.expected[i].second) << std::hex << table[i].m_Value;
        }
    }
}

TEST_F(ParticleSystemDataTest, MissingRequiredKeysFailAndKeepWhatWasRead)
{
    const std::string noShape = "Group EmitterProperty\n{\n MaxEmissionCount 7\n TimeEventLifeTime 0 1\n}\n";
    EXPECT_FALSE(Load(noShape + ParticleProperty(DefaultColors())));
    EXPECT_EQ(m_data->GetEmitterProperty().GetMaxEmissionCount(), 7);

    m_data->Clear();
    EXPECT_FALSE(Load(std::string(kRequiredEmitter) + ParticleProperty("TimeEventColorRed 0 1\n")));
    EXPECT_EQ(m_data->GetEmitterProperty().GetMaxEmissionCount(), 12);
    EXPECT_TRUE(m_data->GetParticleProperty().m_TimeEventColor.empty());
}

TEST_F(ParticleSystemDataTest, EmitterKeysInTheParticleGroupWhenItsGroupIsMissing)
{
    const std::string flat =
        "MaxEmissionCount 3\nEmitterShape 1\nEmitterAdvancedType 2\nTimeEventEmissionCountPerSecond 0 1\n"
        "TimeEventLifeTime 0 1\nTimeEventSizeX 0 1\nTimeEventSizeY 0 1\n";
    ASSERT_TRUE(Load(flat + ParticleProperty(DefaultColors())));
    EXPECT_EQ(m_data->GetEmitterProperty().GetEmitterShape(), 1);
    EXPECT_EQ(m_data->GetEmitterProperty().GetEmitterAdvancedType(), 2);
}

TEST_F(ParticleSystemDataTest, SetTextureReplacesOnlyASingleTexture)
{
    CParticleProperty property;
    property.Clear();
    EXPECT_TRUE(property.SetTexture("a.dds", 2.0f, 3.0f));
    EXPECT_TRUE(property.SetTexture("b.dds", 4.0f, 5.0f));
    ASSERT_EQ(property.GetTextureCount(), 1u);
    EXPECT_STREQ(property.GetTextures()[0]->GetFileName(), "b.dds");
    ASSERT_EQ(property.GetTextureScales().size(), 1u);
    EXPECT_FLOAT_EQ(property.GetTextureScales()[0].first, 4.0f);

    property.InsertTexture("c.dds");
    EXPECT_FALSE(property.SetTexture("d.dds", 1.0f, 1.0f));
    EXPECT_EQ(property.GetTextureCount(), 2u);

    property.InsertTexture("not-an-image.xyz");
    EXPECT_EQ(property.GetTextureCount(), 2u);
}
