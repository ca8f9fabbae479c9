/*
 * Feeds environment scripts to the reader and compares the resulting record field by field.
 * ReadEnvironmentData takes a file name and finds the text in a pack added by the fixture, while
 * ReadEnvironmentDataFromMemory takes the text and its length directly. The tests separate three
 * outcomes: a key with a wrong number of values is skipped and the rest is still read, an empty
 * text succeeds with the defaults, and a missing file or an unclosed group fails without changing
 * the record.
 */
#include "world/EnvironmentData.h"

#include "WorldFileFixture.h"

#include <cstring>
#include <string>

namespace
{
// Values such as NearDistance 5000 differ from the default of 12800, so a key the reader skips
// shows up as a failed comparison. The file also holds a quoted name with a space, a number above
// 255 for a byte field, and more cloud colours than the record has room for.
const char* const kFullFile = R"(Reserved 1
Group DirectionalLight
{
    Direction 0.0 -1.0 -0.25
    Group Background
    {
        Enable 1
        Diffuse 0.9 0.8 0.7 1.0
        Ambient 0.1 0.2 0.3 1.0
    }
    Group Character
    {
        Enable 0
        Diffuse 0.5 0.5 0.5 0.5
        Ambient 0.4 0.4 0.4 1.0
    }
}
Group Material
{
    Diffuse 1.0 1.0 1.0 1.0
    Ambient 0.6 0.6 0.6 1.0
    Emissive 0.0 0.1 0.0 1.0
}
Group Fog
{
    Enable 1
    IsDensity 0
    NearDistance 5000
    FarDistance 20000.5
    Color 0.25 0.5 0.75 1.0
}
Group Filter
{
    Enable 1
    Color 0.1 0.2 0.3 0.4
    AlphaSrc 5
    AlphaDest 262
}
Group SkyBox
{
    bTextureRenderMode 1
    Scale 1000 2000 3000
    GradientLevelUpper 2
    GradientLevelLower 1
    FrontFaceFileName "d:/sky/front face.dds"
    BackFaceFileName back.dds
    LeftFaceFileName left.dds
    RightFaceFileName right.dds
    TopFaceFileName top.dds
    BottomFaceFileName bottom.dds
    CloudScale 100 200
    CloudHeight 25000
    CloudTextureScale 2 3
    CloudSpeed 0.5 0.25
    CloudTextureFileName cloud.dds
    List CloudColor
    {
        1 0 0 1
        0 1 0 1
        9 9 9 9 9 9 9 9
    }
    List Gradient
    {
        0.1 0.1 0.1 1 0.2 0.2 0.2 1
        0.3 0.3 0.3 1 0.4 0.4 0.4 1
        0.5 0.5 0.5 1 0.6 0.6 0.6 1
    }
}
Group LensFlare
{
    Enable 1
    BrightnessColor 1 0.9 0.8 1
    MaxBrightness 0.75
    MainFlareEnable 1
    MainFlareTextureFileName flare.dds
    MainFlareSize 0.3
}
)";

using EnvironmentFileTest = CWorldFileFixture;

TEST_F(EnvironmentFileTest, ReadsEveryGroupAndKey)
{
    // The name in the pack has to match the one passed to ReadEnvironmentData below.
    AddPack({{"d:/env/full.msenv", kFullFile}});
    EnvironmentData env;
    ASSERT_TRUE(ReadEnvironmentData(&env, "d:/env/full.msenv"));

    EXPECT_EQ(env.iReserved, 1);
    const D3DLIGHT9& background = env.DirLights[EnvironmentData::ENV_DIRLIGHT_BACKGROUND];
    const D3DLIGHT9& character = env.DirLights[EnvironmentData::ENV_DIRLIGHT_CHARACTER];
    EXPECT_EQ(env.bDirLightsEnable[EnvironmentData::ENV_DIRLIGHT_BACKGROUND], 1);
    EXPECT_EQ(env.bDirLightsEnable[EnvironmentData::ENV_DIRLIGHT_CHARACTER], 0);
    // The file gives one Direction in the outer group, and it applies to both lights, while
    // Enable, Diffuse and Ambient come from each light's own group.
    for (const D3DLIGHT9* light : {&background, &character})
    {
        EXPECT_FLOAT_EQ(light->Direction.x, 0.0f);
        EXPECT_FLOAT_EQ(light->Direction.y, -1.0f);
        EXPECT_FLOAT_EQ(light->Direction.z, -0.25f);
        EXPECT_FLOAT_EQ(light->Specular.r, 1.0f); // not in the file
    }
    EXPECT_FLOAT_EQ(background.Diffuse.g, 0.8f);
    EXPECT_FLOAT_EQ(background.Ambient.b, 0.3f);
    EXPECT_FLOAT_EQ(character.Diffuse.a, 0.5f);

    EXPECT_FLOAT_EQ(env.Material.Ambient.r, 0.6f);
    EXPECT_FLOAT_EQ(env.Material.Emissive.g, 0.1f);
    // The Material group has no Specular key, so the default remains.
    EXPECT_FLOAT_EQ(env.Material.Specular.r, 0.0f);

    EXPECT_EQ(env.bFogEnable, 1);
    EXPECT_EQ(env.bDensityFog, 0);
    EXPECT_FLOAT_EQ(env.GetFogNearDistance(), 5000.0f);
    EXPECT_FLOAT_EQ(env.GetFogFarDistance(), 20000.5f);
    EXPECT_FLOAT_EQ(env.FogColor.b, 0.75f);

    EXPECT_EQ(env.bFilteringEnable, 1);
    EXPECT_FLOAT_EQ(env.FilteringColor.a, 0.4f);
    EXPECT_EQ(env.byFilteringAlphaSrc, 5);
    // 262 - 256 = 6.
    EXPECT_EQ(env.byFilteringAlphaDest, 6); // kept in 8 bits

    EXPECT_EQ(env.iSkyBoxTextureRenderMode, 1);
    EXPECT_FLOAT_EQ(env.v3SkyBoxScale[2], 3000.0f);
    // The quotes keep the space inside one value and are not part of the stored name.
    EXPECT_EQ(env.strSkyBoxFaceFileName[0], "d:/sky/front face.dds");
    // The faces are stored in a fixed order, with front at index 0 and bottom at 5, whatever their
    // key names are.
    EXPECT_EQ(env.strSkyBoxFaceFileName[5], "bottom.dds");
    EXPECT_FLOAT_EQ(env.v2CloudScale[1], 200.0f);
    EXPECT_FLOAT_EQ(env.fCloudHeight, 25000.0f);
    EXPECT_FLOAT_EQ(env.v2CloudTextureScale[0], 2.0f);
    EXPECT_FLOAT_EQ(env.v2CloudSpeed[1], 0.25f);
    EXPECT_EQ(env.strCloudTextureFileName, "cloud.dds");
    // Sixteen cloud colour numbers: the first eight are the two colours.
    EXPECT_FLOAT_EQ(env.CloudGradientColor[0].r, 1.0f);
    EXPECT_FLOAT_EQ(env.CloudGradientColor[1].g, 1.0f);
    EXPECT_FLOAT_EQ(env.CloudGradientColor[1].r, 0.0f);
    // Upper level 2 plus lower level 1 makes three entries, which need 3 * 8 = 24 numbers; the
    // list has exactly that many.
    ASSERT_EQ(env.SkyBoxGradientColorVector.size(), 3u);
    EXPECT_FLOAT_EQ(env.SkyBoxGradientColorVector[0].upper.r, 0.1f);
    // Each entry is four numbers for the upper colour followed by four for the lower one, so this
    // is the fifth number of the second row.
    EXPECT_FLOAT_EQ(env.SkyBoxGradientColorVector[1].lower.r, 0.4f);
    EXPECT_FLOAT_EQ(env.SkyBoxGradientColorVector[2].lower.a, 1.0f);

    EXPECT_EQ(env.bLensFlareEnable, 1);
    EXPECT_FLOAT_EQ(env.LensFlareBrightnessColor.b, 0.8f);
    EXPECT_FLOAT_EQ(env.fLensFlareMaxBrightness, 0.75f);
    EXPECT_EQ(env.bMainFlareEnable, 1);
    EXPECT_EQ(env.strMainFlareTextureFileName, "flare.dds");
    EXPECT_FLOAT_EQ(env.fMainFlareSize, 0.3f);
    EXPECT_FLOAT_EQ(env.fWindStrength, 0.2f); // never read from the file
}

TEST_F(EnvironmentFileTest, EmptyFileGivesTheDefaultsAndAMissingFileTouchesNothing)
{
    AddPack({{"env/empty.msenv", ""}});
    EnvironmentData env;
    // An empty text is valid: the call succeeds and the record holds the defaults.
    ASSERT_TRUE(ReadEnvironmentData(&env, "env/empty.msenv"));
    EXPECT_FLOAT_EQ(env.GetFogNearDistance(), 12800.0f);
    EXPECT_FLOAT_EQ(env.v3SkyBoxScale[0], 3500.0f);
    EXPECT_TRUE(env.SkyBoxGradientColorVector.empty());

    // A value that is not the default, so that a reset before the failed read would be noticed.
    env.fFogNearDistance = 1.0f;
    EXPECT_FALSE(ReadEnvironmentData(&env, "env/missing.msenv"));
    EXPECT_FLOAT_EQ(env.GetFogNearDistance(), 1.0f);
    // A null record is refused even though the file exists.
    EXPECT_FALSE(ReadEnvironmentData(nullptr, "env/empty.msenv"));
}

// Keys with the wrong number of values are ignored one by one.
TEST(EnvironmentFileRules, BadlyFormedKeysKeepTheirValues)
{
    // One script and what must come out of it. The last three columns hold the defaults, 0
    // entries, 0 and 0.5, except where the script's value is to be accepted.
    struct Case
    {
        const char* text;
        std::size_t gradientEntries;
        float cloudRed;
        float directionX;
    };
    // A gradient is taken only when the list has eight numbers for each level: the first script
    // asks for 3 * 8 = 24 and supplies 16. Cloud colours need a non-empty multiple of eight, and a
    // direction needs exactly three numbers.
    const Case cases[] = {
        // Levels 2 + 1 with only two entries' worth of numbers: no gradient.
        {"Group SkyBox\n{\nGradientLevelUpper 2\nGradientLevelLower 1\nList Gradient\n{\n"
         "1 1 1 1 1 1 1 1\n1 1 1 1 1 1 1 1\n}\n}\n",
         0, 0.0f, 0.5f},
        // Levels 200 + 57 wrap to 1 in the byte sum.
        {"Group SkyBox\n{\nGradientLevelUpper 200\nGradientLevelLower 57\nList Gradient\n{\n1 1 1 1 1 1 1 1\n}\n}\n", 1,
         0.0f, 0.5f},
        // Twelve cloud colour numbers are not a multiple of eight; an empty list has none.
        {"Group SkyBox\n{\nList CloudColor\n{\n1 1 1 1 1 1 1 1 1 1 1 1\n}\n}\n", 0, 0.0f, 0.5f},
        {"Group SkyBox\n{\nList CloudColor\n{\n}\n}\n", 0, 0.0f, 0.5f},
        {"Group SkyBox\n{\nList CloudColor\n{\n0.5 1 1 1 1 1 1 1\n}\n}\n", 0, 0.5f, 0.5f},
        // A direction of two numbers leaves both lights' directions alone.
        {"Group DirectionalLight\n{\nDirection 1 2\nGroup Background\n{\nEnable 1\n}\n}\n", 0, 0.0f, 0.5f},
        {"Group DirectionalLight\n{\nDirection 1 2 3\nGroup Background\n{\nEnable 1\n}\n}\n", 0, 0.0f, 1.0f},
    };
    for (const Case& c : cases)
    {
        // A fresh record for each case, so that a value accepted in one cannot hide a rejected one
        // in the next.
        EnvironmentData env;
        // Ignored keys are not errors: the read succeeds in every case, and the script is printed
        // when a check fails. The length excludes the terminating zero.
        ASSERT_TRUE(
            ReadEnvironmentDataFromMemory(&env, "case.msenv", c.text, static_cast<uint32_t>(std::strlen(c.text))))
            << c.text;
        EXPECT_EQ(env.SkyBoxGradientColorVector.size(), c.gradientEntries) << c.text;
        EXPECT_FLOAT_EQ(env.CloudGradientColor[0].r, c.cloudRed) << c.text;
        EXPECT_FLOAT_EQ(env.DirLights[EnvironmentData::ENV_DIRLIGHT_BACKGROUND].Direction.x, c.directionX) << c.text;
        // The character group is absent in every case: its light keeps the default direction.
        EXPECT_FLOAT_EQ(env.DirLights[EnvironmentData::ENV_DIRLIGHT_CHARACTER].Direction.x, 0.5f) << c.text;
    }
}

TEST(EnvironmentFileRules, ColoursAndScalesNeedTheirExactCounts)
{
    // Three keys have a wrong count: Color three instead of four, Scale four instead of three,
    // CloudSpeed one instead of two. Too many values are refused just like too few, not cut down.
    const char* const text = "Group Fog\n{\nColor 1 1 1\nNearDistance 7\n}\n"
                             "Group SkyBox\n{\nScale 1 2 3 4\nCloudSpeed 5\n}\n";
    EnvironmentData env;
    ASSERT_TRUE(ReadEnvironmentDataFromMemory(&env, "case.msenv", text, static_cast<uint32_t>(std::strlen(text))));
    EXPECT_FLOAT_EQ(env.FogColor.r, 0.5f);
    // The good key after the bad Color in the same group is still read.
    EXPECT_FLOAT_EQ(env.GetFogNearDistance(), 7.0f);
    EXPECT_FLOAT_EQ(env.v3SkyBoxScale[0], 3500.0f);
    EXPECT_FLOAT_EQ(env.v2CloudSpeed[0], 0.001f);
}

TEST(EnvironmentFileRules, MalformedGroupsFailAndLeaveTheRecordAlone)
{
    // The Fog group is never closed. Reserved and NearDistance are well formed, so they would show
    // up in the record if the reader stored values before it had parsed the whole text.
    const char* const text = "Reserved 3\nGroup Fog\n{\nNearDistance 7\n";
    EnvironmentData env;
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(ReadEnvironmentDataFromMemory(&env, "case.msenv", text, static_cast<uint32_t>(std::strlen(text))));
    ::testing::internal::GetCapturedStderr();
    // Still 0 and not 3: the failure is found before the record is written.
    EXPECT_EQ(env.iReserved, 0);
    EXPECT_FLOAT_EQ(env.GetFogNearDistance(), 12800.0f);
}
} // namespace
