/*
 * Runs the path of a graphics switch from the settings to the renderer. Each test builds a
 * CPythonSystem and then a CSystemSettingsApplier on it, after which loaded values and later
 * setter calls must show up in ShaderFx::Settings() and GroundCover. Values out of range must
 * arrive as 0, and the shadow size must follow the fine shadow switch.
 */
#include "base/tests/TestFolder.h"

#include "app/SystemSettingsApplier.h"
#include "config/PythonSystem.h"
#include "graphics/GroundCover.h"
#include "graphics/ShaderFx.h"

#include <gtest/gtest.h>

namespace
{
// The settings hand the graphics switches, through the application's applier, to the add-on
// shader effects and the ground cover, at load and through their setters.
class ShaderSettings : public ::testing::Test
{
protected:
    // ShaderFx and GroundCover keep their state outside the fixture, so it is cleared here;
    // otherwise a wind level or a disabled cover would carry over into the next test.
    void TearDown() override
    {
        ShaderFx::DestroyStates();
        GroundCover::Destroy();
        GroundCover::SetWindLevel(0);
    }

    TestFolder m_folder;
};

TEST_F(ShaderSettings, LoadedSwitchesReachTheRenderer)
{
    // The file has to exist before the settings object is built, because no separate load call
    // follows.
    TestFolder::Write(CPythonSystem::kConfigFile, "WIND_LEVEL 2\n"
                                                  "TERRAIN_LIGHT_SKY 1\n"
                                                  "NORMALMAP_FULL 1\n"
                                                  "WET_GROUND 0\n"
                                                  "QEL_SHARPEN 3\n"
                                                  "QEL_DEATH_GRAY 0\n"
                                                  "QEL_DUNGEON_LIGHT 1\n"
                                                  "QEL_GRASS 2\n"
                                                  "QEL_TERRAIN_TILE 1\n"
                                                  "QEL_SHADOW_FINE 1\n");
    CPythonSystem settings;
    CSystemSettingsApplier applier(settings);
    const ShaderFx::TSettings& renderer = ShaderFx::Settings();
    // The wind level is translated on its way: level 2 gives strength 15, and level 3 gives 20 in
    // the setter test.
    EXPECT_EQ(GroundCover::GetWindStrength(), 15.0f);
    EXPECT_EQ(renderer.skyLight, 1);
    EXPECT_EQ(renderer.normalMapFull, 1);
    EXPECT_EQ(renderer.wetGround, 0);
    EXPECT_EQ(renderer.sharpen, 3);
    EXPECT_EQ(renderer.deathGray, 0);
    EXPECT_EQ(renderer.dungeonLight, 1);
    EXPECT_EQ(renderer.grass, 2);
    EXPECT_EQ(renderer.terrainTile, 1);
    EXPECT_EQ(renderer.shadowFine, 1);
    // Derived from QEL_SHADOW_FINE: 1 gives 2048, while the default gives 1024.
    EXPECT_EQ(renderer.shadowSize, 2048);
}

TEST_F(ShaderSettings, DefaultsAreHandedOverWithoutAFile)
{
    // Both start at the opposite of their default, so finding 1 afterwards proves that the applier
    // wrote them.
    ShaderFx::Settings().wetGround = 0;
    ShaderFx::Settings().deathGray = 0;
    CPythonSystem settings;
    CSystemSettingsApplier applier(settings);
    EXPECT_EQ(ShaderFx::Settings().wetGround, 1);
    EXPECT_EQ(ShaderFx::Settings().deathGray, 1);
    EXPECT_EQ(ShaderFx::Settings().shadowSize, 1024);
}

TEST_F(ShaderSettings, SettersPassTheirValuesOn)
{
    CPythonSystem settings;
    CSystemSettingsApplier applier(settings);
    settings.SetGraphicsLevel(2); // no device yet: the level is kept for later
    EXPECT_EQ(ShaderFx::Settings().graphicsLevel, 2);
    // A level out of range is not held to the nearest one: 9 becomes 0, both in the settings and
    // in the renderer.
    settings.SetGraphicsLevel(9);
    EXPECT_EQ(ShaderFx::Settings().graphicsLevel, 0);
    EXPECT_EQ(settings.GetGraphicsLevel(), 0);

    settings.SetShadowFine(1);
    EXPECT_EQ(ShaderFx::Settings().shadowSize, 2048);
    settings.SetSharpen(2);
    settings.SetDeathGray(0);
    EXPECT_EQ(ShaderFx::Settings().sharpen, 2);
    EXPECT_EQ(ShaderFx::Settings().deathGray, 0);
    // Sharpen falls back to off in the same way: 7 replaces the 2 set before with 0.
    settings.SetSharpen(7);
    EXPECT_EQ(ShaderFx::Settings().sharpen, 0);
    settings.SetNormalMapFull(1);
    settings.SetTerrainLightSky(1);
    settings.SetWetGround(0);
    settings.SetDungeonLight(1);
    settings.SetTerrainTile(1);
    settings.SetWindLevel(3);
    EXPECT_EQ(ShaderFx::Settings().normalMapFull, 1);
    EXPECT_EQ(ShaderFx::Settings().skyLight, 1);
    EXPECT_EQ(ShaderFx::Settings().wetGround, 0);
    EXPECT_EQ(ShaderFx::Settings().dungeonLight, 1);
    EXPECT_EQ(ShaderFx::Settings().terrainTile, 1);
    EXPECT_EQ(GroundCover::GetWindStrength(), 20.0f);
}

TEST_F(ShaderSettings, GrassOffReleasesTheGroundCover)
{
    CPythonSystem settings;
    CSystemSettingsApplier applier(settings);
    settings.SetGrass(3);
    EXPECT_EQ(ShaderFx::Settings().grass, 3);
    // Puts the cover into its disabled state as a marker. The marker survives a change of style
    // from 3 to 2 and disappears once the cover is released.
    GroundCover::Disable("test", 0);
    settings.SetGrass(2);
    EXPECT_TRUE(GroundCover::IsDisabled()) << "another style keeps the cover";
    settings.SetGrass(5);
    EXPECT_EQ(ShaderFx::Settings().grass, 0);
    EXPECT_FALSE(GroundCover::IsDisabled()) << "out of range means off: the cover is released";
}
} // namespace
