/*
 * Checks how relief textures are found, loaded and released again. A file name is matched against
 * a table of name parts to get an index, and a load by index caches the texture or remembers the
 * failure, so that a bad file is tried and logged once. A generation number rises when all reliefs
 * are dropped at once, by a new folder choice or a low level. A round between two statistics calls
 * releases single reliefs that were not asked for in it.
 */
#include "ShaderFxFixture.h"

#include "graphics/ShaderFx.h"
#include "graphics/StateManager.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using namespace shaderfx_fixture;

const std::string kFolder = "d:/quor vuva/terrainmaps/qel_kabartma/";
const std::string kFullFolder = "d:/quor vuva/terrainmaps/qel_kabartma2k/";

// A picture file big enough to count as a relief texture (at least 128 bytes).
std::vector<uint8_t> ReliefPicture(uint16_t size)
{
    // The file has an 18-byte header and 4 bytes per pixel: size 8 gives 18 + 256 = 274 bytes,
    // while the 4 x 4 picture in SetUp gives 82 and is too short.
    return fixtures::MakeTGA(size, size, fixtures::Solid(size * size, 0xFF8080FFu), true);
}

int Count(const std::string& log, const std::string& part)
{
    int n = 0;
    for (size_t at = log.find(part); at != std::string::npos; at = log.find(part, at + 1))
        ++n;
    return n;
}

uint32_t Width(IDirect3DTexture9* texture)
{
    D3DSURFACE_DESC desc{};
    texture->GetLevelDesc(0, &desc);
    return desc.Width;
}

TEST(ReliefLookup, FirstMatchingNamePartGivesTheRelief)
{
    // The word starts at character 520, past the part that is searched. The case that skips 20
    // characters moves it to 500 to 504, inside that part. The string must outlive the cases,
    // which hold pointers into it.
    const std::string longName = std::string(520, 'x') + "grass.dds";
    struct Case
    {
        const char* name;
        const char* stem;
    };
    const Case cases[] = {
        {"D:\\Terrain\\SAND02_Dark.DDS", "dirt"}, // before the later row "sand"
        {"d:/maps/desert_sand.dds", "sand01"},
        {"Beach_Rocks.dds", "beach"},
        {"green_grass.dds", "grass"},
        {"snow_01_diff_4k.png", "snow_steps"},
        {"terrain/brown_mud_03_diff_2k.dds", "brown_mud_03"},
        {"ground013.dds", "ground013_2"},
        {"ice_0002_color_2k.dds", "ice1"}, // the earlier row "ice" wins
        {"lava2.dds", "lava2"},
        {"stone.dds", "dirt"},      // no row matches
        {longName.c_str(), "dirt"}, // only the first 511 characters are searched
        {longName.c_str() + 20, "grass"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(ShaderFx::GetReliefFileName(ShaderFx::FindReliefIndex(c.name)), c.stem) << c.name;
    EXPECT_EQ(ShaderFx::FindReliefIndex(nullptr), 0);
    EXPECT_EQ(ShaderFx::FindBeachReliefIndex(), 8);
    EXPECT_EQ(ShaderFx::GetSharedReliefIndex(), 52);
    EXPECT_STREQ(ShaderFx::GetReliefFileName(52), "brown_mud_03");
    EXPECT_STREQ(ShaderFx::GetReliefFileName(95), "grass");
    // Valid indices run from 0 to 95, so 96 is the first one past the end.
    EXPECT_EQ(ShaderFx::GetReliefFileName(96), nullptr);
}

class ShaderFxRelief : public CShaderFxFixture
{
protected:
    void SetUp() override
    {
        CShaderFxFixture::SetUp();
        m_files[kFolder + "beach.dds"] = ReliefPicture(8);
        m_files[kFolder + "brown_mud_03.dds"] = ReliefPicture(8);
        m_files[kFolder + "grass.dds"] = ReliefPicture(8);
        m_files[kFolder + "snow1.dds"] = fixtures::MakeTGA(4, 4, fixtures::Solid(16, 0xFF8080FFu), true); // 82 bytes
        // Long enough to pass the length check, so the failure comes from opening it and has a log
        // line of its own.
        m_files[kFolder + "lava1.dds"] = std::vector<uint8_t>(200, 0x5A); // not a picture
        // Only this relief exists in high resolution; others have to fall back to the normal
        // folder.
        m_files[kFullFolder + "beach.dds"] = ReliefPicture(16);
    }
};

TEST_F(ShaderFxRelief, LoadsOnceAndMarksFailedFilesUntilTheFolderChanges)
{
    MountPack();
    IDirect3DTexture9* beach = ShaderFx::LoadRelief(8);
    ASSERT_NE(beach, nullptr);
    EXPECT_EQ(Width(beach), 8u);
    EXPECT_EQ(ShaderFx::LoadRelief(8), beach) << "loaded once";
    EXPECT_TRUE(ShaderFx::IsOwnTexture(beach));
    EXPECT_EQ(ShaderFx::LoadRelief(96), nullptr);
    EXPECT_EQ(ShaderFx::LoadRelief(-1), nullptr);

    struct Case
    {
        int index;
        std::string line;
    };
    const Case cases[] = {
        {3, "QelGrafik: kabartma dokusu yok (" + kFolder + "snow_02.dds) -> o zeminde duz doku"},
        {4, "QelGrafik: kabartma dokusu yok (" + kFolder + "snow1.dds) -> o zeminde duz doku"}, // too short
        {62, "QelGrafik: kabartma dokusu acilamadi (" + kFolder + "lava1.dds, hr 0x"},
    };
    for (const Case& c : cases)
    {
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(ShaderFx::LoadRelief(c.index), nullptr);
        EXPECT_EQ(ShaderFx::LoadRelief(c.index), nullptr);
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(Count(log, c.line), 1) << log;
    }

    // A new folder choice releases everything and tries the failed files again.
    const int generation = ShaderFx::GetReliefGeneration();
    // This file was missing when index 3 failed above; the load below succeeds only if the failure
    // mark was cleared.
    m_files[kFolder + "snow_02.dds"] = ReliefPicture(8);
    MountPack();
    ShaderFx::SetNormalMapFull(1);
    EXPECT_EQ(ShaderFx::GetReliefGeneration(), generation + 1);
    ::testing::internal::CaptureStderr();
    IDirect3DTexture9* fullBeach = ShaderFx::LoadRelief(8);
    IDirect3DTexture9* snow = ShaderFx::LoadRelief(3);
    const std::string log = ::testing::internal::GetCapturedStderr();
    ASSERT_NE(fullBeach, nullptr);
    EXPECT_EQ(Width(fullBeach), 16u) << "from the high-resolution folder";
    ASSERT_NE(snow, nullptr) << "tried again";
    EXPECT_EQ(Width(snow), 8u);
    EXPECT_EQ(Count(log, "QelGrafik: yuksek kabartma dokusu yok (" + kFullFolder + "snow_02.dds) -> normal kabartma"),
              1)
        << log;

    ShaderFx::SetNormalMapFull(5); // out of range counts as 0: a change again
    EXPECT_EQ(ShaderFx::Settings().normalMapFull, 0);
    EXPECT_EQ(ShaderFx::GetReliefGeneration(), generation + 2);
    ShaderFx::SetNormalMapFull(0);
    EXPECT_EQ(ShaderFx::GetReliefGeneration(), generation + 2) << "no change, nothing released";
}

TEST_F(ShaderFxRelief, AtMostFiveReliefMessagesPerRun)
{
    MountPack();
    ::testing::internal::CaptureStderr();
    // Seven different indices, since an index that has failed once does not log again.
    for (int index : {10, 11, 12, 13, 14, 15, 16})
        ShaderFx::LoadRelief(index);
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(Count(log, "QelGrafik: kabartma dokusu yok ("), 5) << log;
}

TEST_F(ShaderFxRelief, TextureSetBookkeepingReleasesWhatTheMapNoLongerUses)
{
    MountPack();
    ShaderFx::BeginReliefStats();
    ASSERT_NE(ShaderFx::LoadRelief(8), nullptr);
    ASSERT_NE(ShaderFx::LoadRelief(52), nullptr);
    ::testing::internal::CaptureStderr();
    ShaderFx::ReleaseUnusedRelief();
    std::string log = ::testing::internal::GetCapturedStderr();
    // The file count and the megabytes are fixed by the small pictures but the load time is not,
    // so the line is compared in two parts around it.
    EXPECT_NE(log.find("QelGrafik: kabartma dokulari: 2 dosya yuklendi (0.0 MB, "), std::string::npos) << log;
    EXPECT_NE(log.find(" ms), haritada 2, birakilan 0"), std::string::npos) << log;

    const int live = shader_device::g_liveObjects;
    // Loaded before the new round begins, so it does not count as asked for in that round and is
    // released at its end. Index 8 is asked for inside the round and stays.
    IDirect3DTexture9* shared = ShaderFx::LoadRelief(52);
    m_states->SetTexture(2, shared);
    ShaderFx::BeginReliefStats();
    ShaderFx::LoadRelief(8);
    ::testing::internal::CaptureStderr();
    ShaderFx::ReleaseUnusedRelief();
    log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(log.find("kabartma dokulari"), std::string::npos) << "nothing new was loaded";
    EXPECT_EQ(shader_device::g_liveObjects, live - 1) << "the shared relief is no longer asked for";
    IDirect3DBaseTexture9* bound = nullptr;
    m_states->GetTexture(2, &bound);
    EXPECT_EQ(bound, nullptr) << "a released relief is unbound from the state cache first";
    // The texture is already gone, so the pointer is only compared and must not be read through.
    EXPECT_FALSE(ShaderFx::IsOwnTexture(shared));

    // Five reports at most: each round loads the relief the round before released.
    ::testing::internal::CaptureStderr();
    // Index 8 is still loaded here. Round 0 loads 95 and drops 8, round 1 loads 8 and drops 95,
    // and so on, so seven rounds would each have one file to report; with one report already
    // written, four more reach the limit of five.
    for (int i = 0; i < 7; ++i)
    {
        ShaderFx::BeginReliefStats();
        ShaderFx::LoadRelief(i % 2 == 0 ? 95 : 8);
        ShaderFx::ReleaseUnusedRelief();
    }
    log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(Count(log, "QelGrafik: kabartma dokulari: 1 dosya yuklendi"), 4) << "one report was written before";
}

TEST_F(ShaderFxRelief, LevelsBelowTwoReleaseEveryRelief)
{
    StartLevel(2);
    ASSERT_NE(ShaderFx::LoadRelief(8), nullptr);
    const int generation = ShaderFx::GetReliefGeneration();
    // Setting the same level again must not drop anything. Level 1 below still needs the shaders,
    // so there only the reliefs go.
    ShaderFx::SetGraphicsLevel(2);
    EXPECT_EQ(ShaderFx::GetReliefGeneration(), generation);
    ShaderFx::SetGraphicsLevel(1);
    EXPECT_EQ(ShaderFx::GetReliefGeneration(), generation + 1);
    EXPECT_EQ(shader_device::g_liveObjects, m_baseline + 9) << "only the nine shaders are left";
    ShaderFx::LoadRelief(8);
    ShaderFx::SetGraphicsLevel(9);
    EXPECT_GT(ShaderFx::GetReliefGeneration(), generation + 1);
    EXPECT_EQ(shader_device::g_liveObjects, m_baseline) << "out of range: level 0, everything released";
}
} // namespace
