/*
 * Tests a light effect from its script text to the light it drives. The text is parsed into the
 * light data, binding the data and a matrix to an instance creates a light in the manager, and
 * each update moves its time, range and position on. The first update only starts the playback, so
 * its time does not count. Light index 0 means that the instance has no light.
 */
#include "graphics/LightManager.h"
#include "model/LightData.h"
#include "model/LightInstance.h"
#include "resource/TextFileLoader.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// This is enough for a load to succeed, so tests append optional keys or cut a line out.
const char* const kRequired = "AmbientColor 0.1 0.2 0.3 1\nDiffuseColor 1 0.5 0 1\nMaxRange 200\n"
                              "Attenuation0 0\nAttenuation1 0.2\nAttenuation2 0\n";

class LightElementTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_lights.Initialize();
        m_data = CLightData::New();
        m_data->Clear();
        m_instance = CLightInstance::New();
        D3DXMatrixIdentity(&m_global);
    }
    void TearDown() override
    {
        // The instance goes first, as it was given a pointer to the data.
        CLightInstance::Delete(m_instance);
        CLightData::Delete(m_data);
    }

    bool Load(const std::string& text)
    {
        CTextFileLoader loader;
        if (!loader.LoadFromMemory("light.mse", text.data(), uint32_t(text.size())))
            return false;
        return m_data->LoadScript(loader);
    }
    // Load the data before this: the light exists right after the call, already with the script's
    // range.
    void Bind()
    {
        m_instance->SetDataPointer(m_data);
        m_instance->SetGlobalMatrixPointer(&m_global);
    }
    CLight* Light() const { return m_lights.GetLight(m_instance->GetLightIndex()); }

    CLightManager m_lights;
    CLightData* m_data = nullptr;
    CLightInstance* m_instance = nullptr;
    D3DXMATRIX m_global;
};
} // namespace

TEST_F(LightElementTest, DefaultsPlayOnceForOneSecond)
{
    ASSERT_TRUE(Load(kRequired));
    EXPECT_FLOAT_EQ(m_data->GetDuration(), 1.0f);
    EXPECT_FALSE(m_data->isLoop());
    Bind();
    ASSERT_NE(Light(), nullptr);
    EXPECT_FLOAT_EQ(Light()->GetRecord().Range, 200.0f);
    EXPECT_FLOAT_EQ(Light()->GetRecord().Attenuation1, 0.2f);

    EXPECT_TRUE(m_instance->Update(0.1f)); // starts
    for (int i = 0; i < 9; ++i)
        EXPECT_TRUE(m_instance->Update(0.1f)) << i;
    EXPECT_NE(Light(), nullptr);
    // Nine updates after the start make 0.9 s; this one reaches 1.05 s, clearly past the end
    // whatever the rounding.
    EXPECT_FALSE(m_instance->Update(0.15f));
    EXPECT_EQ(m_instance->GetLightIndex(), 0u);
    // Finished stays finished: it does not keep its effect alive.
    EXPECT_FALSE(m_instance->Update(0.1f));
    EXPECT_FALSE(m_instance->Update(0.1f));
}

TEST_F(LightElementTest, MissingRequiredKeysFail)
{
    for (const char* missing : {"MaxRange", "Attenuation2", "AmbientColor"})
    {
        std::string text = kRequired;
        const std::size_t at = text.find(missing);
        // Erases from the key through its newline, so the rest still parses line by line.
        text.erase(at, text.find('\n', at) - at + 1);
        // Without this, values from the previous round could stand in for the missing key.
        m_data->Clear();
        EXPECT_FALSE(Load(text)) << missing;
    }
}

TEST_F(LightElementTest, LoopsTheGivenNumberOfTimes)
{
    ASSERT_TRUE(Load(std::string(kRequired) + "Duration 0.5\nLoopFlag 1\nLoopCount 3\n"));
    Bind();
    m_instance->Update(0.0f); // starts
    int updates = 0;
    // The limit of 100 ends the test if the light never finishes.
    while (m_instance->Update(0.25f) && updates < 100)
        ++updates;
    // 0.25 s per update: the duration is reached on updates 2, 4 and 6; the third ends it.
    EXPECT_EQ(updates, 5);
}

TEST_F(LightElementTest, RangeFollowsItsTableAndPositionItsPath)
{
    ASSERT_TRUE(Load(std::string(kRequired) +
                     "StartTime 0.5\nTimeEventRange 0 1 1 -1\n"
                     "TimeEventPosition 0 MOVING_TYPE_DIRECT 0 0 0 1 MOVING_TYPE_DIRECT 10 0 0\n"));
    D3DXMatrixTranslation(&m_global, 0.0f, 0.0f, 5.0f);
    Bind();
    ASSERT_NE(Light(), nullptr);
    EXPECT_TRUE(m_instance->Update(0.25f)); // the start time is ignored: it starts here
    EXPECT_TRUE(m_instance->Update(0.25f)); // its first own update
    // The table falls from 1 to -1 over one second: at 0.25 it gives 0.5, and 0.5 * 200 = 100.
    EXPECT_FLOAT_EQ(Light()->GetRecord().Range, 100.0f);
    EXPECT_FLOAT_EQ(Light()->GetRecord().Position.x, 2.5f);
    // The path supplies x and the global matrix adds its z of 5.
    EXPECT_FLOAT_EQ(Light()->GetRecord().Position.z, 5.0f);
    m_instance->Update(0.5f);
    // At 0.75 the table gives -0.5, and a negative range is held at 0.
    EXPECT_FLOAT_EQ(Light()->GetRecord().Range, 0.0f);

    float range = 1.0f;
    m_data->GetRange(0.9f, range);
    EXPECT_FLOAT_EQ(range, 0.0f);
    m_data->GetRange(0.25f, range);
    EXPECT_FLOAT_EQ(range, 100.0f);
}
