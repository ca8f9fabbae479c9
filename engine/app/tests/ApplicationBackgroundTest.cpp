// The world map the application owns: the interfaces it serves to the lower layers and the
// settings that reach it.
#include "base/tests/TestFolder.h"

#include "actor/FlyingManager.h"
#include "app/PythonApplication.h"
#include "interface/AbstractBackground.h"
#include "interface/AbstractGameMap.h"
#include "interface/AbstractPhysicsWorld.h"
#include "world/PythonBackground.h"
#include "world/SpeedTreeWrapper.h"

#include <gtest/gtest.h>

namespace
{
TEST(ApplicationBackgroundTest, TheBackgroundServesTheMapQueriesOfTheLowerLayers)
{
    TestFolder folder;
    {
        CPythonApplication app;
        CPythonBackground* background = CPythonBackground::InstancePtr();
        ASSERT_NE(background, nullptr);
        EXPECT_EQ(IAbstractGameMap::GetSingletonPtr(), background);
        EXPECT_EQ(IAbstractPhysicsWorld::GetSingletonPtr(), background);
        EXPECT_EQ(CFlyingManager::Instance().GetHeightSource(), background);
        ASSERT_NE(IAbstractBackground::GetSingletonPtr(), nullptr);
        EXPECT_FALSE(IAbstractBackground::GetSingletonPtr()->IsBlock(10, 10)); // no map: nothing blocks
    }
    EXPECT_EQ(CPythonBackground::InstancePtr(), nullptr);
    EXPECT_EQ(IAbstractGameMap::GetSingletonPtr(), nullptr);
    EXPECT_EQ(IAbstractBackground::GetSingletonPtr(), nullptr);
}

TEST(ApplicationBackgroundTest, TheSettingsReachTheWorld)
{
    TestFolder folder;
    TestFolder::Write("Settings/varek2.cfg", "RAIN_LEVEL\t2\nSHADOW_LEVEL\t4\nWET_GROUND\t0\nSKYBOX_MODE\t7\n");
    CPythonApplication app;
    CPythonSystem& system = CPythonSystem::Instance();
    CPythonBackground& background = CPythonBackground::Instance();

    const CPythonBackground::SSystemSettings settings = background.GetSystemSettings();
    EXPECT_EQ(settings.weather.rainLevel, system.GetRainLevel());
    EXPECT_EQ(settings.weather.skyBoxMode, system.GetSkyBoxMode());
    EXPECT_EQ(settings.weather.wetGround, system.GetWetGround() > 0);
    EXPECT_EQ(settings.shadowLevel, system.GetShadowLevel());

    // A sky box mode the user picks becomes the map manager's at once.
    system.SetSkyBoxMode(11);
    EXPECT_EQ(background.GetSkyBoxMode(), 11);
    EXPECT_EQ(background.GetSystemSettings().weather.skyBoxMode, 11);

    // The shadow level is capped at 5 and applied to the map object once there is one.
    background.Initialize();
    system.SetShadowLevel(9);
    EXPECT_EQ(background.GetShadowLevel(), 5);
    background.Destroy();

    system.SetWindLevel(2);
    system.SetTreeLight(1);
    EXPECT_EQ(CSpeedTreeWrapper::GetWindLevel(), 2);
    EXPECT_EQ(CSpeedTreeWrapper::GetTreeLight(), 1);
    system.SetWindLevel(0);
    system.SetTreeLight(0);
}
} // namespace
