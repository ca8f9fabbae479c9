/*
 * Checks attribute files from raw bytes up to world-space queries. Byte images are built in memory
 * by a chained writer, then take one of two routes: straight into the loader through a thin
 * subclass, or onto disk in a temporary working folder, where the resource manager creates the
 * data and pooled instances refer to it. The first route pins the record layout and the refusal of
 * damaged input, the second covers reference counting, height lookup and ray picking. The fixture
 * changes the working folder of the whole process, so its tests rely on TearDown to restore it.
 */
#include "model/AttributeData.h"
#include "model/AttributeInstance.h"

#include "pack/LumoPackManager.h"
#include "resource/ResourceManager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
// Writes attribute files field by field, as the format lays them out.
class CAttributeFileWriter
{
public:
    // The array reference accepts only a 14-byte array, so "AttributeData" fits with its 13
    // letters and the terminating zero, which is itself part of the file format.
    CAttributeFileWriter& Signature(const char (&text)[14])
    {
        Bytes(text, 14);
        return *this;
    }
    // Copies the value's bytes as they lie in memory, so the image takes the byte order of the
    // machine running the test.
    CAttributeFileWriter& U32(uint32_t value) { return Bytes(&value, sizeof(value)); }
    CAttributeFileWriter& F32(float value) { return Bytes(&value, sizeof(value)); }
    CAttributeFileWriter& Name(const char* name)
    {
        // The zeroed field and the limit of 31 copied characters guarantee a terminator: a longer
        // name is cut, a shorter one is padded with zeros to the fixed 32 bytes.
        char field[32] = {};
        std::strncpy(field, name, sizeof(field) - 1);
        return Bytes(field, sizeof(field));
    }
    // Counts are written as given and not compared with the records that follow, which lets a test
    // announce more records than it supplies.
    CAttributeFileWriter& Header(uint32_t shapes, uint32_t heights)
    {
        return Signature("AttributeData").U32(shapes).U32(heights);
    }
    // The type is a plain number so that unknown types can be written too. The number of
    // dimensions is not checked against the type: the caller must pass as many as the loader reads
    // for it, or the rotation and all later records are read from the wrong offset.
    CAttributeFileWriter& Shape(uint32_t type, const char* name, D3DXVECTOR3 position, std::vector<float> dimensions,
                                D3DXQUATERNION rotation)
    {
        U32(type).Name(name).F32(position.x).F32(position.y).F32(position.z);
        for (float d : dimensions)
            F32(d);
        return F32(rotation.x).F32(rotation.y).F32(rotation.z).F32(rotation.w);
    }
    CAttributeFileWriter& Height(const char* name, const std::vector<D3DXVECTOR3>& vertices)
    {
        // The count comes from the list and so matches it here. Tests that need a false count
        // write the name and the number themselves instead of calling this.
        Name(name).U32(static_cast<uint32_t>(vertices.size()));
        for (const D3DXVECTOR3& v : vertices)
            F32(v.x).F32(v.y).F32(v.z);
        return *this;
    }
    CAttributeFileWriter& Bytes(const void* data, std::size_t size)
    {
        const auto* p = static_cast<const uint8_t*>(data);
        m_bytes.insert(m_bytes.end(), p, p + size);
        return *this;
    }
    // The reference points into the writer. On a temporary writer it lasts only to the end of the
    // full expression, which is enough for a direct Parse call; to keep the bytes longer, copy
    // them into a vector.
    const std::vector<uint8_t>& Get() const { return m_bytes; }

private:
    std::vector<uint8_t> m_bytes;
};

// Feeds bytes in memory to OnLoad, so loader tests need neither a file nor the resource manager.
// Parse may be called repeatedly on one object, which the damaged-file test uses.
class CParsedAttributeData : public CAttributeData
{
public:
    CParsedAttributeData() : CAttributeData("test.mdatr") {}
    bool Parse(const std::vector<uint8_t>& bytes) { return OnLoad(static_cast<uint32_t>(bytes.size()), bytes.data()); }
};

const D3DXQUATERNION kNoTurn(0, 0, 0, 1);

// The smallest valid file is the 22-byte header with both counts zero: it must load successfully,
// not count as an error. The object must also answer to its own type and to the base resource
// type.
TEST(AttributeData, HeaderWithNoRecordsLoadsEmpty)
{
    CParsedAttributeData data;
    EXPECT_TRUE(data.Parse(CAttributeFileWriter().Header(0, 0).Get()));
    EXPECT_TRUE(data.IsEmpty());
    EXPECT_TRUE(data.IsType(CAttributeData::Type()));
    EXPECT_TRUE(data.IsType(CResource::Type()));
}

TEST(AttributeData, ShapeRecordsCarryTheDimensionsOfTheirType)
{
    // Each record is followed directly by the next, so a wrong record size would shift every
    // field after it.
    const CAttributeFileWriter file = CAttributeFileWriter()
                                          .Header(6, 0)
                                          .Shape(COLLISION_SHAPE_SPHERE, "sphere", {1, 2, 3}, {4}, {0, 0, 0.5f, 0.5f})
                                          .Shape(COLLISION_SHAPE_BOX, "box", {5, 6, 7}, {8, 9, 10}, kNoTurn)
                                          .Shape(COLLISION_SHAPE_PLANE, "plane", {11, 12, 13}, {14, 15}, kNoTurn)
                                          .Shape(7, "unknown", {16, 17, 18}, {}, {0.25f, 0, 0, 1})
                                          .Shape(COLLISION_SHAPE_CYLINDER, "cylinder", {19, 20, 21}, {22, 23}, kNoTurn)
                                          .Shape(COLLISION_SHAPE_OBB, "obb", {24, 25, 26}, {27, 28, 29}, {0, 0, 0, 2});
    // A shape record takes 64 bytes plus 4 per dimension: 4 for the type, 32 for the name, 12 for
    // the position and 16 for the rotation. The sphere with one dimension gives 68, the box with
    // three gives 76, and the unknown type with none gives 64. The leading 22 is the header.
    EXPECT_EQ(file.Get().size(), 22u + 68 + 76 + 72 + 64 + 72 + 76);
    CParsedAttributeData data;
    ASSERT_TRUE(data.Parse(file.Get()));
    const std::vector<SCollisionShapeRecord>& shapes = data.GetCollisionDataVector();
    ASSERT_EQ(shapes.size(), 6u);

    struct Expected
    {
        uint32_t type;
        const char* name;
        float position0;
        float dimensions[3];
        float rotation[4];
    };
    // Rows follow the order of the records in the file. Dimensions a type does not store are
    // expected to be 0, and rotations must arrive as written: {0, 0, 0, 2} is not of unit length
    // and must not be normalised.
    const Expected expected[] = {
        {COLLISION_SHAPE_SPHERE, "sphere", 1, {4, 0, 0}, {0, 0, 0.5f, 0.5f}},
        {COLLISION_SHAPE_BOX, "box", 5, {8, 9, 10}, {0, 0, 0, 1}},
        {COLLISION_SHAPE_PLANE, "plane", 11, {14, 15, 0}, {0, 0, 0, 1}},
        {7, "unknown", 16, {0, 0, 0}, {0.25f, 0, 0, 1}},
        {COLLISION_SHAPE_CYLINDER, "cylinder", 19, {22, 23, 0}, {0, 0, 0, 1}},
        {COLLISION_SHAPE_OBB, "obb", 24, {27, 28, 29}, {0, 0, 0, 2}},
    };
    // Floats are compared exactly because they are only copied, not computed. The size assertion
    // above keeps the index within the six expected rows.
    for (std::size_t i = 0; i < shapes.size(); ++i)
    {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(shapes[i].type, expected[i].type);
        EXPECT_STREQ(shapes[i].name, expected[i].name);
        EXPECT_EQ(shapes[i].position[0], expected[i].position0);
        for (int d = 0; d < 3; ++d)
            EXPECT_EQ(shapes[i].dimensions[d], expected[i].dimensions[d]);
        for (int q = 0; q < 4; ++q)
            EXPECT_EQ(shapes[i].rotation[q], expected[i].rotation[q]);
    }
}

// A height record with no vertices still counts as a record, so the data holds two.
TEST(AttributeData, HeightRecordsAndRadius)
{
    CParsedAttributeData data;
    ASSERT_TRUE(data.Parse(CAttributeFileWriter()
                               .Header(0, 2)
                               .Height("floor", {{-120, 30, 5}, {0, 0, 0}, {10, 10, 0}})
                               .Height("empty", {})
                               .Get()));
    EXPECT_FALSE(data.IsEmpty());
    // The largest coordinate by absolute value is the -120 of the first vertex, and the expected
    // radius is 50 more than that: 120 + 50 = 170.
    EXPECT_EQ(data.GetMaximizeRadius(), 170.0f);
    ASSERT_EQ(data.GetHeightDataCount(), 2u);
    const CAttributeData::THeightData* floor = nullptr;
    ASSERT_TRUE(data.GetHeightDataPointer(0, &floor));
    EXPECT_STREQ(floor->name, "floor");
    ASSERT_EQ(floor->vertices.size(), 3u);
    EXPECT_EQ(floor->vertices[2], D3DXVECTOR3(10, 10, 0));
    // With two records the valid indices are 0 and 1. Index 2 must return false and leave the
    // caller's pointer as it was.
    const CAttributeData::THeightData* none = nullptr;
    EXPECT_FALSE(data.GetHeightDataPointer(2, &none));
    EXPECT_EQ(none, nullptr);

    // Clearing empties the lists and keeps the radius.
    data.Clear();
    EXPECT_TRUE(data.IsEmpty());
    EXPECT_EQ(data.GetMaximizeRadius(), 170.0f);
}

// A valid file is loaded first and a damaged one into the same object after it. The old sphere
// must survive, so a loader that clears or fills its lists before the whole input has been checked
// would fail here.
TEST(AttributeData, DamagedFilesAreRefusedAndChangeNothing)
{
    const std::vector<uint8_t> good =
        CAttributeFileWriter().Header(1, 0).Shape(COLLISION_SHAPE_SPHERE, "kept", {1, 2, 3}, {4}, kNoTurn).Get();
    std::vector<uint8_t> noTerminator = CAttributeFileWriter().Header(0, 0).Get();
    // Index 13 is the terminating zero of the signature; the 13 letters before it stay correct, so
    // only a comparison of all 14 bytes notices the change.
    noTerminator[13] = 'X';

    struct Case
    {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    // The counts are chosen to defeat careless size arithmetic. 0x40000000 vertices of 12 bytes
    // make 0x300000000, which wraps to 0 in 32 bits and would pass a check done at that width. The
    // cut cases miss by little: the shape file has 89 of its 90 bytes, and the last one has 16 of
    // the 24 bytes that two vertices need.
    const Case cases[] = {
        {"fourteenth byte not zero", noTerminator},
        {"short signature", {'A', 't', 't'}},
        {"no counts", CAttributeFileWriter().Signature("AttributeData").Get()},
        {"huge shape count", CAttributeFileWriter().Header(0xFFFFFFFFu, 0).Get()},
        {"huge height count", CAttributeFileWriter().Header(0, 0x10000000u).Get()},
        {"shape cut short", std::vector<uint8_t>(good.begin(), good.end() - 1)},
        {"vertex count past the end",
         CAttributeFileWriter().Header(0, 1).Name("h").U32(0x40000000u).F32(1).F32(2).F32(3).Get()},
        {"last vertex cut short",
         CAttributeFileWriter().Header(0, 1).Name("h").U32(2).F32(1).F32(2).F32(3).F32(4).Get()},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CParsedAttributeData data;
        ASSERT_TRUE(data.Parse(good));
        EXPECT_FALSE(data.Parse(c.bytes));
        ASSERT_EQ(data.GetCollisionDataVector().size(), 1u);
        EXPECT_STREQ(data.GetCollisionDataVector()[0].name, "kept");
        EXPECT_EQ(data.GetHeightDataCount(), 0u);
    }
}

// The return value is the number of shapes after the addition, not the index of the new one.
// Adding the same record twice gives two entries, as duplicates are not merged.
TEST(AttributeData, AddCollisionDataAppends)
{
    CParsedAttributeData data;
    SCollisionShapeRecord box;
    box.type = COLLISION_SHAPE_OBB;
    std::strcpy(box.name, "DummyCollisionOBB");
    EXPECT_EQ(data.AddCollisionData(box), 1u);
    EXPECT_EQ(data.AddCollisionData(box), 2u);
    EXPECT_FALSE(data.IsEmpty());
}

// The resource cache reading attribute files written into a temporary working folder.
class AttributeResource : public ::testing::Test
{
protected:
    // The folder name joins the test's name and the process id, so tests running in parallel
    // processes do not share files. Relative names then resolve inside it.
    void SetUp() override
    {
        m_previousFolder = std::filesystem::current_path();
        m_folder = std::filesystem::temp_directory_path() /
                   ("model_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                    std::to_string(::getpid()));
        std::filesystem::create_directories(m_folder);
        std::filesystem::current_path(m_folder);
        m_packs = std::make_unique<CLumoPackManager>();
        m_packs->SetSearchMode(false);
        m_resources = std::make_unique<CResourceManager>();
        m_resources->RegisterResourceNewFunctionPointer(
            "mdatr", [](const char* name) { return std::make_unique<CAttributeData>(name); });
    }

    // Instances can still hold references to data owned by the resource manager, so their pool
    // goes first, then the managers in reverse order of creation. The working folder is restored
    // before the temporary one is removed, so the process is not left standing in a deleted
    // folder. This also runs when a failed ASSERT ends a test before its own Delete.
    void TearDown() override
    {
        CAttributeInstance::DestroySystem();
        m_resources.reset();
        m_packs.reset();
        std::filesystem::current_path(m_previousFolder);
        std::filesystem::remove_all(m_folder);
    }

    static void WriteFile(const std::string& name, const std::vector<uint8_t>& bytes)
    {
        // The stream is a temporary, so it is flushed and closed at the end of the statement and
        // the file is complete before a test asks for it.
        std::ofstream(name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    CAttributeData* Data(const char* name)
    {
        // The cast is unchecked and holds only for names with the extension registered in SetUp,
        // whose factory makes CAttributeData. The manager owns the result.
        return static_cast<CAttributeData*>(m_resources->GetResourcePointer(name));
    }

    std::filesystem::path m_previousFolder;
    std::filesystem::path m_folder;
    std::unique_ptr<CLumoPackManager> m_packs;
    std::unique_ptr<CResourceManager> m_resources;
};

// A square of two triangles at height 10 around the local origin, and a ramp over x in
// [100, 200] rising from 0 to 50, sharing no edge with the square.
std::vector<uint8_t> GroundFile()
{
    return CAttributeFileWriter()
        .Header(1, 2)
        .Shape(COLLISION_SHAPE_SPHERE, "s", {0, 0, 0}, {5}, kNoTurn)
        .Height("square", {{-50, -50, 10}, {50, -50, 10}, {50, 50, 10}, {-50, -50, 10}, {50, 50, 10}, {-50, 50, 10}})
        .Height("ramp", {{100, -50, 0}, {200, -50, 50}, {200, 50, 50}})
        .Get();
}

TEST_F(AttributeResource, CacheCreatesAttributeDataForTheExtension)
{
    WriteFile("ground.mdatr", GroundFile());
    // The case differs from the file on disk on purpose: the lookup must still find the file and
    // pick the factory by extension.
    CAttributeData* data = Data("Ground.MDATR");
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->IsType(CAttributeData::Type()));
    data->AddReference();
    EXPECT_EQ(data->GetState(), CResource::STATE_EXIST);
    EXPECT_EQ(data->GetHeightDataCount(), 2u);
    // The last reference clears it at once; nothing waits in the deleting map.
    data->Release();
    EXPECT_TRUE(data->IsEmpty());
    EXPECT_EQ(m_resources->GetDeletingCount(), 0u);

    WriteFile("broken.mdatr", {'n', 'o', 'p', 'e'});
    // A file that fails to load still yields an object; the failure shows in its state, not as a
    // null pointer.
    CAttributeData* broken = Data("broken.mdatr");
    broken->AddReference();
    EXPECT_EQ(broken->GetState(), CResource::STATE_ERROR);
    broken->Release();
}

TEST_F(AttributeResource, InstanceAnswersHeightsInWorldSpace)
{
    WriteFile("ground.mdatr", GroundFile());
    CAttributeInstance* instance = CAttributeInstance::New();
    instance->Clear();
    instance->SetObjectPointer(Data("ground.mdatr"));
    ASSERT_NE(instance->GetObjectPointer(), nullptr);
    EXPECT_STREQ(instance->GetDataFileName(), "ground.mdatr");
    D3DXMATRIX world;
    D3DXMatrixTranslation(&world, 1000, 2000, 0);
    instance->SetMatrix(world);
    // The farthest coordinate in the file is 200, at the end of the ramp, and 50 is added to it.
    EXPECT_EQ(instance->GetRadius(), 250.0f);

    // y arrives negated: the world point (1000, 2000) is asked as (1000, -2000).
    struct Case
    {
        const char* name;
        float x, y, start;
        bool found;
        float z;
    };
    // On the ramp, (1160, -1980) becomes the local point (160, -20), where the height is (160 -
    // 100) / 2 = 30. At x = 1075 the local 75 falls in the gap between the square, ending at 50,
    // and the ramp, starting at 100.
    const Case cases[] = {
        {"centre of the square", 1000, -2000, -100, true, 10},
        {"the diagonal shared by both triangles", 1010, -2010, -100, true, 10},
        {"caller's value is higher", 1000, -2000, 40, true, 40},
        {"on the ramp", 1160, -1980, -100, true, 30},
        {"world y taken unnegated misses", 1000, 2000, -100, false, -100},
        {"beside everything", 1075, -2000, -100, false, -100},
        {"beyond the radius", 1000, -2300, -100, false, -100},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The height is both input and output: the result is the higher of the caller's value and
        // the surface. A start of 40 above the square at 10 stays 40 yet still counts as found,
        // while a miss leaves the value alone.
        float z = c.start;
        EXPECT_EQ(instance->GetHeight(c.x, c.y, &z), c.found);
        EXPECT_NEAR(z, c.z, 0.001f);
    }
    CAttributeInstance::Delete(instance);
}

TEST_F(AttributeResource, SharedEdgeGivesTheHigherTriangle)
{
    // Two triangles meeting along x = 0: a flat one at 0 on the left, a roof peaking at 20 on
    // the shared edge, sloping down to the right.
    WriteFile("edge.mdatr",
              CAttributeFileWriter()
                  .Header(0, 1)
                  .Height("two", {{-10, -10, 0}, {0, -10, 0}, {0, 10, 0}, {0, -10, 20}, {10, -10, 0}, {0, 10, 20}})
                  .Get());
    CAttributeInstance* instance = CAttributeInstance::New();
    instance->SetObjectPointer(Data("edge.mdatr"));
    D3DXMATRIX identity;
    D3DXMatrixIdentity(&identity);
    instance->SetMatrix(identity);
    // Starts below both triangles, so the answer must come from a surface. Stopping at the first
    // triangle hit would give 0 instead of 20.
    float z = -1000;
    ASSERT_TRUE(instance->GetHeight(0, 0, &z));
    EXPECT_FLOAT_EQ(z, 20);
    CAttributeInstance::Delete(instance);
}

// Picking takes and returns world y with its ordinary sign, unlike GetHeight, which expects it
// negated.
TEST_F(AttributeResource, PickingFindsTheNearestSurfacePoint)
{
    WriteFile("ground.mdatr", GroundFile());
    CAttributeInstance* instance = CAttributeInstance::New();
    instance->SetObjectPointer(Data("ground.mdatr"));
    D3DXMATRIX world;
    D3DXMatrixTranslation(&world, 1000, 2000, 0);
    instance->SetMatrix(world);

    float x = -1, y = -1;
    // Straight down onto the square.
    ASSERT_TRUE(instance->GetPickingPoint({1020, 2030, 500}, {0, 0, -1}, &x, &y));
    EXPECT_FLOAT_EQ(x, 1020);
    EXPECT_FLOAT_EQ(y, 2030);
    // A slanted ray meets the ramp; the answer lies on the ramp's surface.
    ASSERT_TRUE(instance->GetPickingPoint({1150, 2000, 500}, {0.1f, 0, -1}, &x, &y));
    EXPECT_GT(x, 1150);
    EXPECT_LT(x, 1200);
    // Missing everything leaves the outputs alone.
    x = y = -1;
    EXPECT_FALSE(instance->GetPickingPoint({5000, 5000, 500}, {0, 0, -1}, &x, &y));
    EXPECT_EQ(x, -1);
    EXPECT_EQ(y, -1);
    CAttributeInstance::Delete(instance);
}

TEST_F(AttributeResource, PoolReusesClearedInstances)
{
    WriteFile("ground.mdatr", GroundFile());
    CAttributeData* data = Data("ground.mdatr");
    CAttributeInstance::CreateSystem(4);
    CAttributeInstance* first = CAttributeInstance::New();
    first->SetObjectPointer(data);
    EXPECT_EQ(data->GetReferenceCount(), 1);
    CAttributeInstance::Delete(first);
    // Handing the instance back drops its reference, which clears the data at once.
    EXPECT_EQ(data->GetReferenceCount(), 0);
    EXPECT_TRUE(data->IsEmpty());
    CAttributeInstance* again = CAttributeInstance::New();
    // The same address shows that the object was reused, so leftovers of its first use would be
    // visible here. Without data, a height query must simply report nothing found.
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->GetObjectPointer(), nullptr);
    float z = 0;
    EXPECT_FALSE(again->GetHeight(0, 0, &z));
    CAttributeInstance::Delete(again);
}
} // namespace
