// The playable races' bodies and motions as the sample data set's generator writes them, read by
// the engine's model reader: a body of textured parts on a skeleton that stands on the ground
// and reaches the height of a person, with the hands the weapons hang on (under every name the
// jobs' registrations give them); the plate armour's look beside the two shapes of creation; the
// weapon models the item list names; a walk whose root advances the character while its pelvis
// keeps the body over the character's position; and the minimap's view cone that shows over them.
#include "ClientRunSupport.h"

#include "platform/gfx/ImageFile.h"
#include "platform/granny/GrannyRuntime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
std::vector<char> ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What a Python expression over the generator's modules gives, as bytes.
std::vector<char> Generated(const TestFolder& folder, const std::string& expression)
{
    const std::filesystem::path out = folder.path() / "generated.gr2";
    const std::string tools = std::filesystem::path(CLIENT_SAMPLEDATA_TOOL).parent_path().string();
    clientrun::RunTool({CLIENT_PYTHON, "-I", "-c",
                        "import sys; sys.path.insert(0, sys.argv[1]); "
                        "import race_data, character_models, item_data, weapon_models, map_data; "
                        "open(sys.argv[2], 'wb').write(" +
                            expression + ")",
                        tools, out.string()});
    return ReadBytes(out);
}

// A generated model file read by the model runtime, freed with the test.
class SampleRaceData : public testing::Test
{
protected:
    void TearDown() override
    {
        if (m_file)
            GrannyFreeFile(m_file);
    }

    void Read(const std::string& expression)
    {
        m_bytes = Generated(m_folder, expression);
        ASSERT_FALSE(m_bytes.empty());
        m_file = GrannyReadEntireFileFromMemory(static_cast<uint32_t>(m_bytes.size()), m_bytes.data());
        ASSERT_NE(m_file, nullptr);
        m_info = GrannyGetFileInfo(m_file);
        ASSERT_NE(m_info, nullptr);
    }

    const granny_track* Track(const std::string& bone) const
    {
        for (const granny_track& track : m_info->Animations[0]->Tracks)
            if (track.Name == bone)
                return &track;
        return nullptr;
    }

    TestFolder m_folder;
    std::vector<char> m_bytes;
    granny_file* m_file = nullptr;
    const granny_file_info* m_info = nullptr;
};
} // namespace

TEST_F(SampleRaceData, EveryShapeOfEveryRaceIsATexturedBodyOnTheSkeleton)
{
    for (const char* race : {"#warrior_m.msm", "#assassin_w.msm", "#sura_w.msm", "#shaman_m.msm"})
        for (int shape : {0, 1, 2})
        {
            SCOPED_TRACE(std::string(race) + " shape " + std::to_string(shape));
            if (m_file)
                GrannyFreeFile(m_file);
            m_file = nullptr;
            Read("race_data.body_model('" + std::string(race) + "', " + std::to_string(shape) + ")");
            ASSERT_EQ(m_info->Models.size(), 1u);
            const granny_model& model = *m_info->Models[0];
            std::set<std::string> bones;
            for (const granny_bone& bone : model.Skeleton->Bones)
                bones.insert(bone.Name);
            for (const char* bone :
                 {"Bip01", "Bip01 Pelvis", "Bip01 Head", "equip_right", "equip_left", "equip_right_hand"})
                EXPECT_EQ(bones.count(bone), 1u) << bone;
            EXPECT_GE(model.Meshes.size(), 10u);
            float lowest = 1e9f, highest = -1e9f, front = 1e9f;
            for (const granny_mesh* mesh : model.Meshes)
            {
                ASSERT_FALSE(mesh->Groups.empty());
                for (const granny_tri_material_group& group : mesh->Groups)
                {
                    ASSERT_GE(group.MaterialIndex, 0);
                    const granny_material* material = mesh->MaterialBindings[size_t(group.MaterialIndex)].Material;
                    ASSERT_NE(material, nullptr);
                    ASSERT_NE(material->DiffuseTexture, nullptr);
                    EXPECT_NE(material->DiffuseTexture->FromFileName.find("/sample/"), std::string::npos);
                }
                for (const granny_vertex& vertex : mesh->Vertices)
                {
                    lowest = std::min(lowest, vertex.Position[2]);
                    highest = std::max(highest, vertex.Position[2]);
                    front = std::min(front, vertex.Position[1]);
                }
            }
            // Feet on the ground, the head at a person's height (about 170, which the selection's
            // and the creation's preview cameras frame below the screen's top band), the toes
            // pointing at the model previews' camera on the negative y axis.
            EXPECT_NEAR(lowest, 0.0f, 5.0f);
            EXPECT_GT(highest, 165.0f);
            EXPECT_LT(highest, 175.0f);
            EXPECT_LT(front, -12.0f);
        }
}

TEST_F(SampleRaceData, TheWalkAdvancesTheRootAndKeepsThePelvisOverIt)
{
    Read("character_models.motion_file(character_models.HUMAN_BONES, character_models.human_motions()['walk'])");
    EXPECT_TRUE(m_info->Models.empty());
    ASSERT_EQ(m_info->Animations.size(), 1u);
    EXPECT_FLOAT_EQ(m_info->Animations[0]->Duration, 1.0f);
    const granny_track* root = Track("Bip01");
    const granny_track* pelvis = Track("Bip01 Pelvis");
    ASSERT_NE(root, nullptr);
    ASSERT_NE(pelvis, nullptr);
    ASSERT_NE(Track("Bip01 R Thigh"), nullptr);
    ASSERT_FALSE(Track("Bip01 R Thigh")->Orientation.Values.empty());
    // Forward is the negative y axis: 150 units a step cycle, given back by the pelvis.
    const std::vector<float>& rootAt = root->Position.Values;
    const std::vector<float>& pelvisAt = pelvis->Position.Values;
    ASSERT_GE(rootAt.size(), 6u);
    EXPECT_FLOAT_EQ(rootAt[1], 0.0f);
    EXPECT_FLOAT_EQ(rootAt[rootAt.size() - 2], -150.0f);
    ASSERT_EQ(pelvisAt.size(), rootAt.size());
    for (size_t i = 1; i < rootAt.size(); i += 3)
        EXPECT_FLOAT_EQ(rootAt[i] + pelvisAt[i], 0.0f) << i;
}

// Every weapon kind of the sample items is a textured model the item list names for each weapon,
// the size of a weapon in a hand; the plate armour names the look every race has as its shape 2.
TEST_F(SampleRaceData, EveryWeaponHasAModelAndThePlateArmourALook)
{
    struct Kind
    {
        int subType;
        float reach; // how far the model reaches from the hand, at the least
    };
    for (const Kind& kind : {Kind{0, 60.0f}, Kind{1, 25.0f}, Kind{2, 70.0f}})
    {
        SCOPED_TRACE("weapon kind " + std::to_string(kind.subType));
        if (m_file)
            GrannyFreeFile(m_file);
        m_file = nullptr;
        const std::string name = "weapon_models.model_name(" + std::to_string(kind.subType) + ")";
        Read("weapon_models.files()[" + name + "]");
        ASSERT_EQ(m_info->Models.size(), 1u);
        const granny_model& model = *m_info->Models[0];
        ASSERT_FALSE(model.Meshes.empty());
        float low[3] = {1e9f, 1e9f, 1e9f}, high[3] = {-1e9f, -1e9f, -1e9f};
        for (const granny_mesh* mesh : model.Meshes)
        {
            for (const granny_tri_material_group& group : mesh->Groups)
            {
                const granny_material* material = mesh->MaterialBindings[size_t(group.MaterialIndex)].Material;
                ASSERT_NE(material, nullptr);
                ASSERT_NE(material->DiffuseTexture, nullptr);
                EXPECT_NE(material->DiffuseTexture->FromFileName.find("/item/weapon/sample/"), std::string::npos);
            }
            for (const granny_vertex& vertex : mesh->Vertices)
                for (int axis = 0; axis < 3; ++axis)
                {
                    low[axis] = std::min(low[axis], vertex.Position[axis]);
                    high[axis] = std::max(high[axis], vertex.Position[axis]);
                }
        }
        float longest = 0.0f;
        for (int axis = 0; axis < 3; ++axis)
            longest = std::max(longest, high[axis] - low[axis]);
        EXPECT_GT(longest, kind.reach);
        EXPECT_LT(longest, 120.0f);
    }

    // The item list: vnum, kind, icon and, for a weapon, its kind's model.
    const std::vector<char> list = Generated(m_folder, "item_data.item_list().encode()");
    std::istringstream lines(std::string(list.begin(), list.end()));
    std::map<std::string, std::string> models;
    for (std::string line; std::getline(lines, line);)
    {
        std::vector<std::string> fields;
        std::istringstream split(line);
        for (std::string field; std::getline(split, field, '\t');)
            fields.push_back(field);
        if (fields.size() == 4)
            models[fields[0]] = fields[3];
    }
    const std::string folder = "d:/quor vuva/item/weapon/sample/";
    EXPECT_EQ(models["19"], folder + "sword.gr2");
    EXPECT_EQ(models["1"], folder + "sword.gr2");
    EXPECT_EQ(models["1009"], folder + "dagger.gr2");
    EXPECT_EQ(models["2009"], folder + "bow.gr2");
    EXPECT_EQ(models.count("11209"), 0u) << "the armour is a look of the body, not a model of its own";

    const std::vector<char> plate =
        Generated(m_folder, "str([e[9][3] for e in item_data.ITEMS if e[0] == 11209] + [race_data.PLATE]).encode()");
    EXPECT_EQ(std::string(plate.begin(), plate.end()), "[2, 2]");
    const std::vector<char> definition = Generated(m_folder, "race_data.race_definition('#warrior_m.msm').encode()");
    const std::string text(definition.begin(), definition.end());
    EXPECT_NE(text.find("ShapeIndex 2"), std::string::npos) << text;
    EXPECT_NE(text.find("Model \"body_2.gr2\""), std::string::npos) << text;
}

// The camera's view cone lies over the minimap as a faint light: the picture reader gives its
// pixels a partial alpha (a compressed picture would keep only whole alpha and draw it opaque),
// clear outside the cone.
TEST_F(SampleRaceData, TheMinimapsViewConeIsTranslucent)
{
    const std::vector<char> bytes = Generated(
        m_folder, "next(v for k, v in map_data.minimap_pictures().items() if k.endswith('/minimap_camera.dds'))");
    platform::TImageInfo info;
    std::vector<uint32_t> pixels;
    ASSERT_TRUE(platform::DecodeImageFromMemory(bytes.data(), bytes.size(), &info, &pixels));
    ASSERT_EQ(info.width, 64u);
    ASSERT_EQ(info.height, 64u);
    std::size_t lit = 0;
    for (const uint32_t pixel : pixels)
    {
        const uint32_t alpha = pixel >> 24;
        EXPECT_LT(alpha, 0x80u);
        lit += alpha != 0;
    }
    EXPECT_GT(lit, 500u) << "the cone is there";
    EXPECT_EQ(pixels[0] >> 24, 0u) << "a corner outside the cone is clear";
}
