/*
 * Covers the grass on the terrain from its plain rules up to the draw calls. SelectMap decides
 * whether a map has grass and in which style, UpdateCells builds cells around the viewer from
 * terrain callbacks and returns the visible ones, and DrawCells draws them with the shaders and
 * buffers made by CreateResources. GroundCover keeps its state in statics, so it carries over
 * between calls until Destroy. The fixture relies on that: it destroys the cover after each test
 * and compares the number of live device objects with the number at the start.
 */
#include "ImageFixtures.h"
#include "ShaderDevice.h"

#include "graphics/CameraManager.h"
#include "graphics/Frustum.h"
#include "graphics/GroundCover.h"
#include "graphics/StateManager.h"
#include "pack/LumoPack.h"
#include "pack/LumoPackManager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>

namespace
{
// Prefix of the names inside the pack; the expected log lines spell out the same path.
const std::string kFolder = "d:/quor vuva/shader/qel/";

std::vector<uint8_t> ShaderBytes(uint32_t version)
{
    // A shader in its smallest form: the version token first and the end token 0x0000FFFF last.
    const uint32_t words[3] = {version, 0x01020304u, 0x0000FFFFu};
    return std::vector<uint8_t>(reinterpret_cast<const uint8_t*>(words),
                                reinterpret_cast<const uint8_t*>(words) + sizeof(words));
}

// Terrain everywhere, grass allowed everywhere, height 1000 (or as a test changes it).
struct TFakeTerrain
{
    bool loaded = true;
    uint8_t flags = 0x08;
    float height = 1000.0f;
    // When set, it decides by position and takes the place of the loaded flag.
    std::function<bool(float, float)> loadedAt;

    // The callbacks capture this object, so it must outlive the returned value. Fields changed
    // later take effect without calling Make again.
    GroundCover::TCellTerrain Make()
    {
        GroundCover::TCellTerrain terrain;
        terrain.isLoaded = [this](float x, float y) { return loadedAt ? loadedAt(x, y) : loaded; };
        terrain.attribute = [this](float, float, uint8_t& out) {
            out = flags;
            return true;
        };
        terrain.height = [this](float, float) { return height; };
        return terrain;
    }
};

class GroundCoverTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previous = std::filesystem::current_path();
        // Test name and process id keep runs that happen at the same time out of each other's
        // folder.
        m_folder = std::filesystem::temp_directory_path() /
                   ("groundcover_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                    "_" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_folder);
        // The packs are addressed by relative paths, so the working directory has to be the
        // private folder.
        std::filesystem::current_path(m_folder);
        m_device = new shader_device::Device;
        m_installed = std::make_unique<shader_device::Installed>(m_device, &m_d3d, D3DCREATE_HARDWARE_VERTEXPROCESSING);
        // Counted after the device and its installation, so that later differences come from the
        // cover alone.
        m_baseline = shader_device::g_liveObjects;
        // The version words stand for vertex and pixel shader 3.0, the level CreateResources asks
        // for.
        m_files[kFolder + "cimen.vsc"] = ShaderBytes(0xFFFE0300u);
        m_files[kFolder + "cimen.psc"] = ShaderBytes(0xFFFF0300u);
        // TGA data under a .dds name loads as well. The two entries after it are made to fail: one
        // is too short, the other long enough but not a picture. The pack is not written here, so
        // a test can still change the files before it calls MountPack.
        m_files[kFolder + "cimen_ot1.dds"] = fixtures::MakeTGA(8, 8, fixtures::Solid(64, 0xFF20A020u), true);
        m_files[kFolder + "cimen_ot3.dds"] = std::vector<uint8_t>(100, 7);
        m_files[kFolder + "cimen_ot4.dds"] = std::vector<uint8_t>(200, 7);
    }

    void TearDown() override
    {
        // The cover must let go of its objects before they are counted and before the device is
        // released.
        GroundCover::Destroy();
        EXPECT_EQ(shader_device::g_liveObjects, m_baseline) << "every device object of the cover is released";
        m_installed.reset();
        m_device->Release();
        m_packs.reset();
        // The working directory is moved back before the folder is removed.
        std::filesystem::current_path(m_previous);
        std::filesystem::remove_all(m_folder);
    }

    // Writes a new pack from m_files. It can be called repeatedly: the old manager is dropped
    // first, so the files it had open can be deleted and replaced. Changes to m_files have no
    // effect until this runs.
    void MountPack()
    {
        m_packs.reset();
        std::filesystem::remove_all("pack");
        std::filesystem::create_directories("pack");
        {
            CLumoPack writer;
            ASSERT_TRUE(writer.Create(nullptr, "pack/grass", "", false));
            for (const auto& [name, bytes] : m_files)
                ASSERT_TRUE(writer.Put(name.c_str(), bytes.data(), uint32_t(bytes.size()), 0)) << name;
        }
        m_packs = std::make_unique<CLumoPackManager>();
        ASSERT_TRUE(m_packs->RegisterPack("pack/grass", ""));
    }

    std::filesystem::path m_previous, m_folder;
    shader_device::Direct3D m_d3d;
    shader_device::Device* m_device = nullptr;
    std::unique_ptr<shader_device::Installed> m_installed;
    std::unique_ptr<CLumoPackManager> m_packs;
    std::map<std::string, std::vector<uint8_t>> m_files;
    int m_baseline = 0;
};

TEST(GroundCoverRules, GrassMapsAreMatchedExactly)
{
    for (const char* name : {"varek2_map_a1", "varek2_map_b1", "varek2_map_c1", "map_n_threeway", "wasteland"})
        EXPECT_TRUE(GroundCover::IsGrassMap(name)) << name;
    // Different case, a trailing space, a mere prefix and the empty name are all refused.
    for (const char* name : {"Varek2_map_a1", "WASTELAND", "wasteland ", "varek2_map_a", ""})
        EXPECT_FALSE(GroundCover::IsGrassMap(name)) << name;
}

TEST(GroundCoverRules, VariantChoicePerStyle)
{
    struct Case
    {
        int style;
        uint32_t value;
        int variant;
    };
    // The order of the divisors matters. In style 2, 40 divides by 20 and by 10 and takes variant
    // 1, while 30 divides by 15 and 10 and takes variant 2. In style 3, 100 divides by 50, 25 and
    // 10, and the largest wins.
    const Case cases[] = {
        {1, 40, 2},  {1, 4, 1},  {1, 5, 0},                                     // every 20th the third, else even/odd
        {2, 40, 1},  {2, 30, 2}, {2, 10, 3}, {2, 7, 0},                         // 20, then 15, then 10
        {3, 100, 2}, {3, 75, 3}, {3, 10, 1}, {3, 3, 0}, {0, 20, 0}, {4, 20, 0}, // 50, then 25, then 10; unknown styles
    };
    for (const Case& c : cases)
        EXPECT_EQ(GroundCover::ChooseVariant(c.style, c.value), c.variant) << c.style << " " << c.value;
    EXPECT_EQ(GroundCover::VariantTexture(1, 3), -1) << "style 1 has no fourth texture";
    EXPECT_EQ(GroundCover::VariantTexture(2, 0), 5);
    EXPECT_EQ(GroundCover::VariantTexture(3, 3), 7);
}

TEST(GroundCoverRules, CellHashAndWind)
{
    EXPECT_EQ(GroundCover::HashCell(0), 0u);
    // The exact values are pinned, so a change to the mixing fails here even if its results are
    // still well spread.
    EXPECT_EQ(GroundCover::HashCell(1), 0x688990C0u);
    EXPECT_EQ(GroundCover::HashCell(0x9E3779B9u), 0x01FCE552u);
    // Indexed by level. Level 4 gives no wind, like level 0, and ending the loop there leaves the
    // static strength at zero for later tests.
    const float strengths[] = {0.0f, 10.0f, 15.0f, 20.0f, 0.0f};
    for (int level = 0; level <= 4; ++level)
    {
        GroundCover::SetWindLevel(level);
        EXPECT_EQ(GroundCover::GetWindStrength(), strengths[level]);
    }
}

TEST_F(GroundCoverTest, CellPlacementIsRepeatable)
{
    TFakeTerrain ground;
    const GroundCover::TCellTerrain terrain = ground.Make();
    GroundCover::TCell first, second;
    std::vector<GroundCover::TInstance> a, b;
    // BuildCell is called directly, past the cache. The optional last argument receives a copy of
    // the tufts that go into the vertex buffer.
    ASSERT_TRUE(GroundCover::BuildCell(10, 12, 2, terrain, first, &a));
    ASSERT_TRUE(GroundCover::BuildCell(10, 12, 2, terrain, second, &b));
    ASSERT_EQ(a.size(), size_t(GroundCover::kTuftsPerCell));
    ASSERT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(a[0])), 0) << "the same tufts in the same order";
    ASSERT_NE(first.buffer, nullptr);
    // The buffer belongs to the test device, so its bytes can be read without a lock.
    const auto& stored = static_cast<shader_device::Buffer*>(first.buffer)->bytes;
    EXPECT_EQ(std::memcmp(stored.data(), a.data(), stored.size()), 0);

    // The variants lie back to back in one buffer: each start is the sum of the counts before it,
    // and the counts add up to the total.
    uint32_t sum = 0;
    for (int v = 0; v < GroundCover::kVariantCount; ++v)
    {
        EXPECT_EQ(first.start[v], sum);
        sum += first.count[v];
    }
    EXPECT_EQ(sum, first.total);
    // A cell is 1600 units wide, so cell (10, 12) spans x from 16000 to 17600 and y from 19200 to
    // 20800 in map space, stored as -19200 down to -20800. Tufts sit 75 to 112.5 below the ground
    // height, a factor of up to 1.5.
    for (const GroundCover::TInstance& t : a)
    {
        EXPECT_GE(t.x, 16000.0f);
        EXPECT_LT(t.x, 17600.0f);
        EXPECT_LE(t.y, -19200.0f) << "y is negated";
        EXPECT_GT(t.y, -20800.0f);
        EXPECT_LE(t.z, 1000.0f - 75.0f);
        EXPECT_GE(t.z, 1000.0f - 112.5f);
        EXPECT_GE(t.angle, 0.0f);
        EXPECT_LT(t.angle, 6.2832f);
    }
    EXPECT_LT(first.lowestZ, first.highestZ) << "a few tufts are scaled up";

    std::vector<GroundCover::TInstance> other;
    GroundCover::TCell third;
    ASSERT_TRUE(GroundCover::BuildCell(11, 12, 2, terrain, third, &other));
    // 16 bytes are one instance, so a different first tuft is enough.
    EXPECT_NE(std::memcmp(other.data(), a.data(), 16), 0) << "another cell places other tufts";
    // These cells are outside the cache, so Destroy does not know them and the test has to release
    // their buffers itself.
    first.buffer->Release();
    second.buffer->Release();
    third.buffer->Release();
}

TEST_F(GroundCoverTest, CellsFollowTheTerrain)
{
    TFakeTerrain ground;
    GroundCover::TCell cell;
    ground.flags = 0x08 | 0x02;
    // True with an empty cell means the answer is final: nothing grows here. False, as further
    // down, means the terrain cannot tell yet and the cell should be tried again.
    ASSERT_TRUE(GroundCover::BuildCell(3, 3, 1, ground.Make(), cell));
    EXPECT_EQ(cell.total, 0u) << "no grass where flag 0x02 is set";
    EXPECT_EQ(cell.buffer, nullptr);

    ground.flags = 0x08;
    ground.loaded = false;
    EXPECT_FALSE(GroundCover::BuildCell(3, 3, 1, ground.Make(), cell)) << "terrain not loaded yet";

    ground.loaded = true;
    ASSERT_TRUE(GroundCover::BuildCell(3, 3, 1, ground.Make(), cell));
    EXPECT_EQ(cell.count[3], 0u) << "style 1 never uses the fourth variant";
    EXPECT_GT(cell.count[2], 0u);
    // Released here because the next call overwrites the cell record without looking at the old
    // buffer.
    cell.buffer->Release();

    // The buffer is created but cannot be filled. It must be given back, or the object count in
    // TearDown would not match.
    m_device->refuse["LockVertexBuffer"] = true;
    ASSERT_TRUE(GroundCover::BuildCell(3, 3, 1, ground.Make(), cell));
    EXPECT_EQ(cell.buffer, nullptr);
    EXPECT_EQ(cell.total, 0u) << "a cell without buffer has nothing to draw";
}

TEST_F(GroundCoverTest, CacheBuildsNearestCellsAFewPerFrame)
{
    TFakeTerrain ground;
    const float far = 20000.0f; // cells 12 and 13 are nearest on each axis
    // Cell (12, 12) spans 19200 to 20800 on both axes and so contains the viewer. Its corner is
    // reported as not loaded; the exact comparison works because these multiples of 1600 are exact
    // as floats.
    ground.loadedAt = [&](float x, float y) { return !(x == 12 * 1600.0f && y == 12 * 1600.0f); };
    const GroundCover::TCellTerrain terrain = ground.Make();
    ASSERT_TRUE(GroundCover::SelectMap(this, "wasteland", 1));

    std::vector<const GroundCover::TCell*> visible;
    // Without a frustum nothing is culled, so the list shows which cells are ready to draw.
    GroundCover::UpdateCells(far, far, terrain, nullptr, visible);
    EXPECT_TRUE(visible.empty()) << "new cells are drawn from the next frame";
    EXPECT_EQ(GroundCover::GetCells().size(), 5u) << "six tried, the one on unloaded terrain is not cached";
    // The key holds the x index in its upper 16 bits and the y index in the lower ones.
    EXPECT_EQ(GroundCover::GetCells().count((12u << 16) | 12u), 0u);

    GroundCover::UpdateCells(far, far, terrain, nullptr, visible);
    EXPECT_EQ(visible.size(), 5u);
    EXPECT_EQ(GroundCover::GetCells().size(), 10u) << "the unloaded cell is tried again each frame";

    // The callbacks read this field at call time, so the terrain value made earlier now reports
    // everything as loaded.
    ground.loadedAt = nullptr;
    // About pi * (9136 / 1600)^2 = 102 cells lie in range. Ten exist, and twenty frames of six
    // tries suffice for the rest, so the last frame adds none and the visible count equals the
    // cached count.
    for (int frame = 0; frame < 20; ++frame)
        GroundCover::UpdateCells(far, far, terrain, nullptr, visible);
    EXPECT_EQ(GroundCover::GetCells().count((12u << 16) | 12u), 1u) << "built once its terrain is there";
    const size_t all = GroundCover::GetCells().size();
    EXPECT_EQ(visible.size(), all);
    for (const auto& [key, cell] : GroundCover::GetCells())
    {
        // The distance is measured to the centre of the cell, hence the half added to each index.
        const float dx = ((key >> 16) + 0.5f) * 1600.0f - far, dy = ((key & 0xFFFF) + 0.5f) * 1600.0f - far;
        EXPECT_LE(dx * dx + dy * dy, 9136.0f * 9136.0f);
    }

    // The move is longer than twice the range of 9136, so no old cell can still be in reach. The
    // old ones end at index 17 and the new ones start at 26.
    GroundCover::UpdateCells(far + 30000.0f, far, terrain, nullptr, visible);
    for (const auto& [key, cell] : GroundCover::GetCells())
        EXPECT_GT(key >> 16, 20u) << "cells left behind are dropped";

    ASSERT_TRUE(GroundCover::SelectMap(this, "wasteland", 2));
    EXPECT_TRUE(GroundCover::GetCells().empty()) << "a new style rebuilds the cells";
    GroundCover::UpdateCells(far, far, terrain, nullptr, visible);
    // Names are matched with their case, so this is not a grass map; the refusal must still clear
    // the cells of the previous map.
    EXPECT_FALSE(GroundCover::SelectMap(this, "Wasteland", 2));
    EXPECT_TRUE(GroundCover::GetCells().empty());
}

// Cells are kept in map space (y grows the other way); the frustum looks at the world.
TEST_F(GroundCoverTest, FrustumSeesTheCellsUnderTheCamera)
{
    TFakeTerrain ground;
    const GroundCover::TCellTerrain terrain = ground.Make();
    ASSERT_TRUE(GroundCover::SelectMap(this, "wasteland", 3));
    std::vector<const GroundCover::TCell*> visible;
    // Enough frames to fill the range, as above, so that the later comparison has a complete set.
    for (int frame = 0; frame < 30; ++frame)
        GroundCover::UpdateCells(20000.0f, 20000.0f, terrain, nullptr, visible);
    const size_t all = visible.size();
    ASSERT_GT(all, 20u);

    // Looking straight down at world (20000, -20000) with a narrow view.
    const D3DXVECTOR3 eye(20000.0f, -20001.0f, 9000.0f), target(20000.0f, -20000.0f, 1000.0f), up(0.0f, 0.0f, 1.0f);
    // The eye is one unit off the target in y, because a view exactly along the up vector would
    // leave the view matrix undefined.
    D3DXMATRIX view, projection;
    D3DXMatrixLookAtRH(&view, &eye, &target, &up);
    D3DXMatrixPerspectiveFovRH(&projection, 20.0f * 0.017453292f, 1.0f, 100.0f, 50000.0f);
    D3DXVECTOR3 direction = target - eye;
    D3DXVec3Normalize(&direction, &direction);
    Frustum frustum;
    // The frustum takes the field of view in degrees, while the projection above needed radians.
    frustum.BuildViewFrustum(view * projection, 100.0f, 50000.0f, 20.0f, 1.0f, eye, direction);
    // The viewer is given in map space, with positive y, although the frustum was built around
    // -20000.
    GroundCover::UpdateCells(20000.0f, 20000.0f, terrain, &frustum, visible);
    ASSERT_FALSE(visible.empty()) << "the cells below the camera are seen";
    EXPECT_LT(visible.size(), all);
    for (const GroundCover::TCell* cell : visible)
    {
        const GroundCover::TInstance* first = nullptr;
        void* data = nullptr;
        ASSERT_EQ(cell->buffer->Lock(0, 0, &data, 0), D3D_OK);
        first = static_cast<const GroundCover::TInstance*>(data);
        // At a depth of 8000 the 20 degree view reaches 8000 * tan(10) = 1410 to each side. A cell
        // that is partly inside adds its own size of 1600, so 4000 leaves room while still
        // catching a wrong sign of y.
        EXPECT_NEAR(first->x, 20000.0f, 4000.0f);
        EXPECT_NEAR(first->y, -20000.0f, 4000.0f) << "tufts of the visible cells lie around the target";
        cell->buffer->Unlock();
    }
}

TEST_F(GroundCoverTest, ResourcesAreMadeOnceAndFailuresDisableGrass)
{
    // The shaders are read from the pack, so it has to be mounted before the resources are
    // created.
    MountPack();
    D3DCAPS9 caps{};
    m_device->GetDeviceCaps(&caps);
    ASSERT_TRUE(GroundCover::CreateResources(m_device, caps));
    ASSERT_TRUE(GroundCover::HasResources());
    const int made = shader_device::g_liveObjects;
    ASSERT_TRUE(GroundCover::CreateResources(m_device, caps));
    EXPECT_EQ(shader_device::g_liveObjects, made);
    // Clears the resources; otherwise the failing cases below would find them already made.
    GroundCover::Destroy();

    // The change spoils one thing, in the device caps, the device or the files, and the line is
    // the start of the log message that must name it.
    struct Case
    {
        std::function<void(D3DCAPS9&, shader_device::Device&, std::map<std::string, std::vector<uint8_t>>&)> change;
        const char* line;
    };
    // Failures without a device error carry hr 0. 0x8876086C is D3DERR_INVALIDCALL and 0x8876017C
    // is D3DERR_OUTOFVIDEOMEMORY.
    const Case cases[] = {
        {[](auto& c, auto&, auto&) { c.PixelShaderVersion = D3DPS_VERSION(2, 0); },
         "QelGrafik: cimen kurulamadi (shader 3.0 yok, hr 0x00000000) -> cimen bu oturumda kapali"},
        {[](auto& c, auto&, auto&) { c.DevCaps2 = 0; },
         "QelGrafik: cimen kurulamadi (stream offset yok, hr 0x00000000)"},
        {[](auto&, auto&, auto& files) { files.erase(kFolder + "cimen.psc"); },
         "QelGrafik: cimen kurulamadi (d:/quor vuva/shader/qel/cimen.psc, hr 0x00000000)"},
        {[](auto&, auto& d, auto&) { d.refuse["CreateVertexDeclaration"] = true; },
         "QelGrafik: cimen kurulamadi (CreateVertexDeclaration, hr 0x8876086C)"},
        {[](auto&, auto& d, auto&) { d.refuse["LockVertexBuffer"] = true; },
         "QelGrafik: cimen kurulamadi (tutam kose tamponu kilit, hr 0x8876086C)"},
        {[](auto&, auto& d, auto&) { d.refuse["CreateIndexBuffer"] = true; },
         "QelGrafik: cimen kurulamadi (tutam dizin tamponu, hr 0x8876017C)"},
    };
    for (const Case& c : cases)
    {
        D3DCAPS9 changed = caps;
        auto files = m_files;
        m_device->refuse.clear();
        // Must come before MountPack, since the change may remove a file from the list the pack is
        // written from.
        c.change(changed, *m_device, m_files);
        MountPack();
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(GroundCover::CreateResources(m_device, changed));
        m_device->refuse.clear();
        // The device and the caps are good again, so this refusal comes from the switch set by the
        // first failure.
        EXPECT_FALSE(GroundCover::CreateResources(m_device, caps)) << "off until Destroy";
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find(c.line), std::string::npos) << log;
        EXPECT_EQ(log.find("kurulamadi", log.find("kurulamadi") + 1), std::string::npos) << "logged once";
        EXPECT_TRUE(GroundCover::IsDisabled());
        m_files = files;
        GroundCover::Destroy();
        // Whatever had been created before the failing step must be released too.
        EXPECT_EQ(shader_device::g_liveObjects, m_baseline);
    }
    MountPack();
    EXPECT_TRUE(GroundCover::CreateResources(m_device, caps)) << "Destroy lifts the switch";
}

TEST_F(GroundCoverTest, TuftTexturesAreTriedOnce)
{
    MountPack();
    IDirect3DTexture9* grass = GroundCover::LoadTexture(m_device, 0);
    ASSERT_NE(grass, nullptr);
    // A repeated request gives the same pointer. The cover stays its owner, so the test does not
    // release it.
    EXPECT_EQ(GroundCover::LoadTexture(m_device, 0), grass);
    // An index outside the texture table gives null.
    EXPECT_EQ(GroundCover::LoadTexture(m_device, 8), nullptr);

    ::testing::internal::CaptureStderr();
    // The three failing textures: the first is missing from the pack, the next has 100 bytes, and
    // the last has 200 bytes that the device library rejects. Asking twice for the first shows
    // that a failure is remembered and logged once.
    EXPECT_EQ(GroundCover::LoadTexture(m_device, 1), nullptr);
    EXPECT_EQ(GroundCover::LoadTexture(m_device, 1), nullptr);
    EXPECT_EQ(GroundCover::LoadTexture(m_device, 2), nullptr);
    EXPECT_EQ(GroundCover::LoadTexture(m_device, 3), nullptr);
    const std::string log = ::testing::internal::GetCapturedStderr();
    const std::string missing = "QelGrafik: cimen dokusu yok (d:/quor vuva/shader/qel/cimen_ot2.dds)";
    EXPECT_NE(log.find(missing), std::string::npos) << log;
    EXPECT_EQ(log.find(missing, log.find(missing) + 1), std::string::npos) << "tried once";
    EXPECT_NE(log.find("QelGrafik: cimen dokusu yok (d:/quor vuva/shader/qel/cimen_ot3.dds)"), std::string::npos)
        << "too short";
    EXPECT_NE(log.find("QelGrafik: cimen dokusu acilamadi (d:/quor vuva/shader/qel/cimen_ot4.dds, hr 0x8876086C)"),
              std::string::npos);

    GroundCover::Destroy();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(GroundCover::LoadTexture(m_device, 1), nullptr);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find(missing), std::string::npos) << "Destroy forgets the tries";
}
TEST_F(GroundCoverTest, DrawingInstancesEachVariantAndPutsTheDeviceBack)
{
    // Style 1 also needs these two textures. They are added before the pack is written.
    m_files[kFolder + "cimen_cicek1.dds"] = fixtures::MakeTGA(8, 8, fixtures::Solid(64, 0xFFE0E020u), true);
    m_files[kFolder + "cimen_ot2.dds"] = fixtures::MakeTGA(8, 8, fixtures::Solid(64, 0xFF10A010u), true);
    MountPack();
    // Both managers live in the test body, so they are gone before TearDown releases the device.
    CStateManager states(m_device);
    CCameraManager cameras;
    cameras.GetCurrentCamera()->SetViewParams(D3DXVECTOR3(0, -500, 500), D3DXVECTOR3(0, 0, 0), D3DXVECTOR3(0, 0, 1));
    D3DCAPS9 caps{};
    m_device->GetDeviceCaps(&caps);
    ASSERT_TRUE(GroundCover::CreateResources(m_device, caps));
    ASSERT_TRUE(GroundCover::SelectMap(this, "varek2_map_a1", 1));
    TFakeTerrain ground;
    std::vector<const GroundCover::TCell*> visible;
    GroundCover::UpdateCells(5000.0f, 5000.0f, ground.Make(), nullptr, visible);
    // The first call builds six cells and the second returns them as visible.
    GroundCover::UpdateCells(5000.0f, 5000.0f, ground.Make(), nullptr, visible);
    ASSERT_EQ(visible.size(), 6u);

    // Gives the device recognisable states, so that one left changed by the drawing shows up in
    // the checks at the end.
    m_device->SetFVF(D3DFVF_XYZ | D3DFVF_DIFFUSE);
    m_device->SetRenderState(D3DRS_CULLMODE, D3DCULL_CCW);
    m_device->SetRenderState(D3DRS_FOGENABLE, 1);
    m_device->SetSamplerState(0, D3DSAMP_MINFILTER, D3DTEXF_ANISOTROPIC);
    const float previous[4] = {9, 8, 7, 6};
    m_device->SetPixelShaderConstantF(2, previous, 1);
    GroundCover::TDrawLight light;
    light.present = true;
    light.diffuse = {1.0f, 0.5f, 0.25f, 1.0f};
    light.direction = D3DXVECTOR3(0.0f, 0.0f, -1.0f);
    light.diffuseMultiplier = 2.0f;

    m_device->draws.clear();
    GroundCover::DrawCells(m_device, visible, light);
    // Style 1: variants 0, 1 and 2 have textures (ot1, ot2, cicek1), the fourth has none.
    size_t expected = 0;
    // One draw is expected for each variant of a cell that has tufts and a texture; empty variants
    // are skipped.
    for (const GroundCover::TCell* cell : visible)
        for (int v = 0; v < 3; ++v)
            expected += cell->count[v] > 0;
    ASSERT_EQ(m_device->draws.size(), expected);
    for (const auto& draw : m_device->draws)
    {
        // The stream frequency packs a flag into its top bits and the number of instances into the
        // lower ones.
        EXPECT_EQ(draw.frequency & 0xC0000000u, D3DSTREAMSOURCE_INDEXEDDATA);
        EXPECT_GT(draw.frequency & 0xFFFFu, 0u);
        // Offsets are in bytes and must fall on whole instances of 16 bytes.
        EXPECT_EQ(draw.offset % 16, 0u);
    }
    const auto& first = m_device->draws.front();
    const GroundCover::TCell* owner = nullptr;
    // Finds the cell whose buffer fed the first draw, so that its count and start can be compared
    // with the call.
    for (const GroundCover::TCell* cell : visible)
        owner = cell->buffer == first.instances ? cell : owner;
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(first.frequency & 0xFFFFu, owner->count[0]);
    EXPECT_EQ(first.offset, owner->start[0] * 16);

    EXPECT_EQ(m_device->renderStates[D3DRS_CULLMODE], uint32_t(D3DCULL_CCW));
    EXPECT_EQ(m_device->renderStates[D3DRS_FOGENABLE], 1u);
    EXPECT_EQ(m_device->samplerStates[0][D3DSAMP_MINFILTER], uint32_t(D3DTEXF_ANISOTROPIC));
    // Nothing was bound here before the drawing, so putting the device back means null.
    EXPECT_EQ(m_device->textures[0], nullptr);
    EXPECT_EQ(m_device->vertexShader, nullptr);
    EXPECT_EQ(m_device->streams[1], nullptr);
    // A frequency of 1 is ordinary drawing. Left at an instance count, it would affect later draws
    // from this stream.
    EXPECT_EQ(m_device->frequencies[0], 1u);
    EXPECT_EQ(m_device->fvf, D3DFVF_XYZ | D3DFVF_DIFFUSE) << "the vertex format replaces the cover's declaration";
    EXPECT_EQ(m_device->pixelConstants[2], (std::array<float, 4>{9, 8, 7, 6})) << "constants are put back";

    // If the current state cannot be read it could not be put back either, so DrawCells must give
    // up before the first draw and switch the grass off.
    m_device->refuse["GetStreamSource"] = true;
    ::testing::internal::CaptureStderr();
    m_device->draws.clear();
    GroundCover::DrawCells(m_device, visible, light);
    EXPECT_TRUE(m_device->draws.empty());
    EXPECT_TRUE(GroundCover::IsDisabled());
    EXPECT_NE(::testing::internal::GetCapturedStderr().find(
                  "QelGrafik: cimen kurulamadi (aygit durumu okunamadi, hr 0x00000000) -> cimen bu oturumda kapali"),
              std::string::npos);
}
} // namespace
