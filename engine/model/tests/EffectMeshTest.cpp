/*
 * Writes mesh files byte by byte, loads them through the resource manager and checks the expanded
 * geometry, the texture lists and the refusal of damaged data. The mesh tests share a fixture that
 * keeps a reference to what it loaded until the test ends. The script tests at the end need no
 * resource manager: they parse text from memory and check path handling, defaults and required
 * keys.
 */
#include "EffectFileFixture.h"

#include "model/EffectMesh.h"
#include "model/EffectMeshScript.h"
#include "resource/TextFileLoader.h"

namespace
{
class EffectMeshTest : public CEffectFileFixture
{
protected:
    // Writes the bytes under the name and then asks the manager for that name, so the file must
    // exist first. The cast is unchecked: the name has to be one that the manager serves as an
    // effect mesh. A null result is passed on and not recorded.
    CEffectMesh* LoadMesh(const std::string& name, const std::string& bytes)
    {
        WriteFile(name, bytes);
        auto* mesh = static_cast<CEffectMesh*>(m_resources->GetResourcePointer(name.c_str()));
        if (mesh)
        {
            // The reference keeps the returned pointer usable for the rest of the test; TearDown
            // gives it back.
            mesh->AddReference();
            m_held.push_back(mesh);
        }
        return mesh;
    }
    void TearDown() override
    {
        // The references are dropped while the base fixture, which provides the resource manager,
        // is still up.
        for (CEffectMesh* mesh : m_held)
            mesh->Release();
        CEffectFileFixture::TearDown();
    }
    std::vector<CEffectMesh*> m_held;
};

std::string CurrentFormTriangle(const char* texture, float alpha = 0.5f)
{
    CMdeWriter w;
    w.Text("MDEData002", 11).Put<int32_t>(1).Put<int32_t>(1);
    w.Text("ring", 32).Text(texture, 128).CurrentTriangleFrame(alpha);
    return w.Bytes();
}
} // namespace

TEST_F(EffectMeshTest, CurrentFormExpandsCornersWithVNegated)
{
    const std::string bytes = CurrentFormTriangle("d:/fx/ring.dds");
    // 11 bytes of signature, two 4-byte counts and the 32 + 128 bytes of names. The frame starts
    // with a 17-byte header (one byte, a float and three counts), which leaves 84 bytes for its
    // arrays.
    EXPECT_EQ(bytes.size(), 11u + 8u + 160u + 101u); // one frame of P = K = T = 3 is 101 bytes
    CEffectMesh* mesh = LoadMesh("ring.mde", bytes);
    ASSERT_NE(mesh, nullptr);
    ASSERT_FALSE(mesh->IsEmpty());
    ASSERT_EQ(mesh->GetMeshCount(), 1);
    ASSERT_EQ(mesh->GetFrameCount(), 1);
    const CEffectMesh::SEffectMeshData* data = mesh->GetMeshDataPointer(0);
    EXPECT_STREQ(data->szObjectName, "ring");
    const CEffectMesh::SEffectFrameData& frame = data->EffectFrameDataVector[0];
    EXPECT_FLOAT_EQ(frame.fVisibility, 0.5f);
    ASSERT_EQ(frame.vertices.size(), 3u);
    EXPECT_FLOAT_EQ(frame.vertices[1].x, 1.0f);
    EXPECT_FLOAT_EQ(frame.vertices[2].y, 1.0f);
    EXPECT_FLOAT_EQ(frame.vertices[0].u, 0.25f);
    // Only v changes its sign on loading; u comes through as it is.
    EXPECT_FLOAT_EQ(frame.vertices[0].v, -0.75f);
    const auto* textures = mesh->GetMeshTexturesPointer(0);
    ASSERT_NE(textures, nullptr);
    ASSERT_EQ(textures->size(), 1u);
    // There is one sub-mesh, so index 1 is out of range and gives null instead of an empty list.
    EXPECT_EQ(mesh->GetMeshTexturesPointer(1), nullptr);
}

TEST_F(EffectMeshTest, OlderFormTakesCountsFromTheSubMesh)
{
    CMdeWriter w;
    w.Text("EffectData", 11).Put<int32_t>(1).Put<int32_t>(2);
    // Here the three counts stand once, behind the sub-mesh's texture name, and hold for all its
    // frames. A frame is then just its visibility and the arrays, without the leading byte and
    // counts of the current form.
    w.Text("blade", 32).Text("blade.dds", 128).Put<uint32_t>(3).Put<uint32_t>(3).Put<uint32_t>(3);
    w.Put(1.0f).TriangleArrays();
    w.Put(0.25f).TriangleArrays();
    CEffectMesh* mesh = LoadMesh("blade.mde", w.Bytes());
    ASSERT_NE(mesh, nullptr);
    ASSERT_FALSE(mesh->IsEmpty());
    ASSERT_EQ(mesh->GetFrameCount(), 2);
    const auto& frames = mesh->GetMeshDataPointer(0)->EffectFrameDataVector;
    EXPECT_FLOAT_EQ(frames[1].fVisibility, 0.25f);
    EXPECT_EQ(frames[1].vertices.size(), 3u);
}

TEST_F(EffectMeshTest, FramesWithoutCornersLoadEmpty)
{
    CMdeWriter w;
    w.Text("MDEData002", 11).Put<int32_t>(1).Put<int32_t>(1).Text("e", 32).Text("e.dds", 128);
    // Three zero counts end the frame after its header. Such a file is valid: the mesh is not
    // empty, only this frame's vertex list is.
    w.Put<uint8_t>(0).Put(1.0f).Put<uint32_t>(0).Put<uint32_t>(0).Put<uint32_t>(0);
    CEffectMesh* mesh = LoadMesh("empty.mde", w.Bytes());
    ASSERT_FALSE(mesh->IsEmpty());
    EXPECT_TRUE(mesh->GetMeshDataPointer(0)->EffectFrameDataVector[0].vertices.empty());
}

TEST_F(EffectMeshTest, DamagedFilesAreRefused)
{
    const std::string good = CurrentFormTriangle("a.dds");
    std::string wrongSignature = good;
    // Replaces ten characters by ten, so the terminator and everything after it keep their places
    // and only the signature is wrong.
    wrongSignature.replace(0, 10, "MDEData001");
    // The frame refers to entry 7 although it has only three, so its size is right and only the
    // index check can refuse it.
    CMdeWriter badIndex;
    badIndex.Text("MDEData002", 11)
        .Put<int32_t>(1)
        .Put<int32_t>(1)
        .Text("x", 32)
        .Text("a.dds", 128)
        .CurrentTriangleFrame(1.0f, 7);
    // Both counts are the largest signed 32-bit value, with no data behind them.
    CMdeWriter hugeCounts;
    hugeCounts.Text("MDEData002", 11).Put<int32_t>(0x7FFFFFFF).Put<int32_t>(0x7FFFFFFF);
    CMdeWriter hugeFrame;
    hugeFrame.Text("MDEData002", 11).Put<int32_t>(1).Put<int32_t>(1).Text("x", 32).Text("a.dds", 128);
    // A point count of 0xFFFFFFFF makes a byte size worked out in 32 bits wrap round: times 12,
    // for example, it becomes 0xFFFFFFF4.
    hugeFrame.Put<uint8_t>(0).Put(1.0f).Put<uint32_t>(0xFFFFFFFF).Put<uint32_t>(3).Put<uint32_t>(3);
    CMdeWriter negative;
    negative.Text("MDEData002", 11).Put<int32_t>(-1).Put<int32_t>(1);

    // The truncated case lacks just the last byte, so a reader that checks only the start of an
    // array would miss it. The cases have different names so that they are separate resources.
    const std::pair<const char*, std::string> cases[] = {
        {"signature.mde", wrongSignature}, {"truncated.mde", good.substr(0, good.size() - 1)},
        {"index.mde", badIndex.Bytes()},   {"counts.mde", hugeCounts.Bytes()},
        {"frame.mde", hugeFrame.Bytes()},  {"negative.mde", negative.Bytes()},
        {"empty.mde", std::string()},
    };
    for (const auto& [name, bytes] : cases)
    {
        CEffectMesh* mesh = LoadMesh(name, bytes);
        // A refused file still yields a mesh object. Callers tell it from a good one by IsEmpty
        // and the count of 0, not by a null pointer.
        ASSERT_NE(mesh, nullptr) << name;
        EXPECT_TRUE(mesh->IsEmpty()) << name;
        EXPECT_EQ(mesh->GetMeshCount(), 0) << name;
    }
}

TEST_F(EffectMeshTest, ImageListsNameOneTexturePerLine)
{
    // Covers an upper-case extension, a blank line, surrounding spaces and a carriage return. The
    // blank line adds no texture, so four lines give three.
    WriteFile("fx/anim.IFL", "one.dds\n\n  two.dds  \r\nthree.dds\n");
    CEffectMesh* mesh = LoadMesh("list.mde", CurrentFormTriangle("fx/anim.IFL"));
    ASSERT_NE(mesh, nullptr);
    const auto* textures = mesh->GetMeshTexturesPointer(0);
    ASSERT_EQ(textures->size(), 3u);
    // The entry is trimmed and placed in the list's own folder, joined with a backslash.
    EXPECT_STREQ((*textures)[1]->GetFileName(), "fx\\two.dds");

    CEffectMesh* missing = LoadMesh("missing.mde", CurrentFormTriangle("fx/none.ifl"));
    // A list that cannot be found costs the mesh its textures but not its geometry, so the texture
    // pointer is valid and the list empty.
    ASSERT_FALSE(missing->IsEmpty());
    EXPECT_TRUE(missing->GetMeshTexturesPointer(0)->empty());
}

namespace
{
// False means that either the text could not be parsed or the script refused it; callers cannot
// tell which. The script name matters because relative mesh names are resolved against its folder.
bool LoadScript(CEffectMeshScript& script, const char* scriptName, const std::string& text)
{
    CTextFileLoader loader;
    if (!loader.LoadFromMemory(scriptName, text.data(), uint32_t(text.size())))
        return false;
    return script.LoadScript(loader);
}

// Leaves out the colour operation and the colour factor on purpose of the defaults test, which
// reads both back.
const char* const kElement = R"(
    Group MeshElement00
    {
        BillboardType 3
        BlendingEnable 1
        BlendingSrcType 5
        BlendingDestType 2
        TextureAnimationLoopEnable 1
        TextureAnimationFrameDelay 0.04
        TimeEventAlpha 0 1 1 0
    }
)";
} // namespace

TEST(EffectMeshScriptTest, ReadsElementsWithDefaults)
{
    CEffectMeshScript* script = CEffectMeshScript::New();
    script->Clear();
    const std::string text =
        std::string("MeshFileName \"ring.mde\"\nMeshAnimationLoopEnable 0\nMeshAnimationFrameDelay 0.03\n"
                    "MeshElementCount 1\n") +
        kElement;
    ASSERT_TRUE(LoadScript(*script, "effect/a/b.mse", text));
    // The relative name is joined to the script's folder, effect/a/. The name with a drive further
    // down is kept unchanged.
    EXPECT_STREQ(script->GetMeshFileName(), "effect/a/ring.mde");
    EXPECT_TRUE(script->IsData());
    EXPECT_FLOAT_EQ(script->GetMeshAnimationFrameDelay(), 0.03f);
    EXPECT_EQ(script->GetMeshAnimationLoopCount(), 0);
    EXPECT_EQ(script->GetBillboardType(0), 3);
    uint8_t operation = 0;
    ASSERT_TRUE(script->GetColorOperationType(0, &operation));
    EXPECT_EQ(operation, 4);
    float color[4] = {};
    ASSERT_TRUE(script->GetColorFactor(0, color));
    EXPECT_FLOAT_EQ(color[0], 1.0f);
    EXPECT_FLOAT_EQ(color[3], 1.0f);
    // With one element, index 1 is out of range. Getters with an output parameter report this by
    // returning false, while the billboard getter has only its value to return and gives 0.
    EXPECT_FALSE(script->GetColorOperationType(1, &operation));
    EXPECT_EQ(script->GetBillboardType(1), 0);

    // Cleared so that the second script starts without the first one's element. An element count
    // of 0 is accepted.
    script->Clear();
    ASSERT_TRUE(LoadScript(*script, "effect/a/b.mse",
                           "MeshFileName \"d:/fx/ring.mde\"\nMeshAnimationLoopEnable 1\nMeshAnimationFrameDelay 0.03\n"
                           "MeshElementCount 0\n"));
    EXPECT_STREQ(script->GetMeshFileName(), "d:/fx/ring.mde");
    CEffectMeshScript::Delete(script);
}

TEST(EffectMeshScriptTest, MissingRequiredKeysFail)
{
    CEffectMeshScript* script = CEffectMeshScript::New();
    // In order: no mesh file name, no loop key, two elements announced but one group present, a
    // huge count without groups, and a group that has only its billboard type.
    const std::string cases[] = {
        "MeshAnimationLoopEnable 0\nMeshAnimationFrameDelay 0.03\nMeshElementCount 0\n",
        "MeshFileName a.mde\nMeshAnimationFrameDelay 0.03\nMeshElementCount 0\n",
        "MeshFileName a.mde\nMeshAnimationLoopEnable 0\nMeshAnimationFrameDelay 0.03\nMeshElementCount 2\n" +
            std::string(kElement),
        "MeshFileName a.mde\nMeshAnimationLoopEnable 0\nMeshAnimationFrameDelay 0.03\nMeshElementCount 2000000000\n",
        "MeshFileName a.mde\nMeshAnimationLoopEnable 0\nMeshAnimationFrameDelay 0.03\nMeshElementCount 1\n"
        "Group E\n{\n BillboardType 1\n}\n",
    };
    for (const std::string& text : cases)
    {
        // A failed load may have filled in part of the script, so each case starts from a cleared
        // one.
        script->Clear();
        EXPECT_FALSE(LoadScript(*script, "x.mse", text)) << text;
    }
    script->Clear();
    EXPECT_FALSE(script->IsData());
    CEffectMeshScript::Delete(script);
}
