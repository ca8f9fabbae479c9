// The model file the sample data set's race definitions and motion descriptions share, as its
// generator writes it, is read by the engine's model reader: one model with a mesh and one
// motion one second long. Loading it at registration logs nothing either way, so only this
// shows that the characters of the selection have a body and their motions a length, and that
// the body can be seen: the renderer draws a mesh only through its material bindings.
#include "ClientRunSupport.h"

#include "platform/granny/GrannyRuntime.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace
{
std::vector<char> ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The shared model as the generator writes it.
std::vector<char> SharedModelBytes(const TestFolder& folder)
{
    const std::filesystem::path out = folder.path() / "sample.gr2";
    const std::string tools = std::filesystem::path(CLIENT_SAMPLEDATA_TOOL).parent_path().string();
    clientrun::RunTool({CLIENT_PYTHON, "-I", "-c",
                        "import sys; sys.path.insert(0, sys.argv[1]); import race_data; "
                        "open(sys.argv[2], 'wb').write(race_data.shared_model())",
                        tools, out.string()});
    return ReadBytes(out);
}

// The shared model written and read by the model runtime, freed with the test.
class SampleRaceData : public testing::Test
{
protected:
    void SetUp() override
    {
        m_bytes = SharedModelBytes(m_folder);
        ASSERT_FALSE(m_bytes.empty());
        m_file = GrannyReadEntireFileFromMemory(static_cast<uint32_t>(m_bytes.size()), m_bytes.data());
        ASSERT_NE(m_file, nullptr);
        m_info = GrannyGetFileInfo(m_file);
        ASSERT_NE(m_info, nullptr);
        ASSERT_EQ(m_info->Models.size(), 1u);
        ASSERT_EQ(m_info->Models[0]->Meshes.size(), 1u);
    }
    void TearDown() override
    {
        if (m_file)
            GrannyFreeFile(m_file);
    }
    const granny_mesh& Mesh() const { return *m_info->Models[0]->Meshes[0]; }

    TestFolder m_folder;
    std::vector<char> m_bytes;
    granny_file* m_file = nullptr;
    const granny_file_info* m_info = nullptr;
};
} // namespace

TEST_F(SampleRaceData, TheSharedModelHoldsAMeshAndAOneSecondMotion)
{
    EXPECT_EQ(Mesh().Indices.size(), 3u);
    ASSERT_EQ(m_info->Animations.size(), 1u);
    EXPECT_FLOAT_EQ(m_info->Animations[0]->Duration, 1.0f);
    ASSERT_EQ(m_info->Animations[0]->Tracks.size(), 1u);
    EXPECT_EQ(m_info->Animations[0]->Tracks[0].Name, "Bip01");
}

// The model previews look at a model from the negative y axis: the triangle stands upright
// facing them, and its one triangle group is drawn with the mesh's one material.
TEST_F(SampleRaceData, TheSharedModelIsDrawnFacingThePreviewCamera)
{
    const granny_mesh& mesh = Mesh();
    ASSERT_EQ(mesh.MaterialBindings.size(), 1u);
    EXPECT_NE(mesh.MaterialBindings[0].Material, nullptr);
    ASSERT_EQ(mesh.Groups.size(), 1u);
    EXPECT_EQ(mesh.Groups[0].MaterialIndex, 0);
    EXPECT_EQ(mesh.Groups[0].TriCount, 1);
    ASSERT_EQ(mesh.Vertices.size(), 3u);
    for (const granny_vertex& vertex : mesh.Vertices)
    {
        EXPECT_FLOAT_EQ(vertex.Normal[0], 0.0f);
        EXPECT_FLOAT_EQ(vertex.Normal[1], -1.0f);
        EXPECT_FLOAT_EQ(vertex.Normal[2], 0.0f);
    }
}
