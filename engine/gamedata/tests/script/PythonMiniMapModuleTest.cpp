/*
 * Checks the miniMap script module against a real CPythonMiniMap that has no map loaded. Script
 * lines change the minimap and C++ getters read the result, or the other way round, so both
 * directions of the binding are covered. Calls from the engine to the atlas window end up in a
 * Python list, which shows when a window is registered and when it is not. The minimap holds a
 * reference to that window, and it must be released before the fixture is torn down.
 */
#include "ScriptModuleTest.h"

#include "gamedata/PythonMiniMap.h"
#include "tables/tests/GameDataTestSupport.h"

namespace
{
// The miniMap module over a minimap without a map, with an atlas window that records the
// calls the engine makes on it.
class MiniMapModuleTest : public CScriptModuleTest
{
protected:
    void SetUp() override
    {
        CScriptModuleTest::SetUp();
        ImportModule("miniMap");
        Run("class _AtlasWindow:\n"
            "    def __init__(self):\n"
            "        self.calls = []\n"
            "    def Show(self):\n"
            "        self.calls.append('Show')\n"
            "    def SetCenterPositionAdjust(self, x, y):\n"
            "        self.calls.append(('SetCenterPositionAdjust', x, y))\n"
            "_window = _AtlasWindow()");
    }

    void TearDown() override
    {
        // The minimap outlives this function as a member, so its window reference is dropped
        // before the base teardown and before the script's own name for the window is cleared.
        m_minimap.UnregisterAtlasWindow();
        Run("_window = None");
        CScriptModuleTest::TearDown();
    }

    CPythonMiniMap m_minimap;
};
} // namespace

TEST_F(MiniMapModuleTest, FlagsAndConstants)
{
    EXPECT_EQ(Repr("miniMap.TYPE_OPC, miniMap.TYPE_NPC, miniMap.TYPE_WARP, miniMap.TYPE_WAYPOINT, miniMap.TYPE_EMPIRE"),
              "(0, 3, 5, 6, 8)");
    EXPECT_EQ(Repr("miniMap.isShow(), miniMap.isShowAtlas(), miniMap.IsAtlas()"), "(0, 0, 0)");
    Run("miniMap.Show()");
    Run("miniMap.ShowAtlas()");
    EXPECT_EQ(Repr("miniMap.isShow(), miniMap.isShowAtlas()"), "(1, 1)");
    Run("miniMap.Hide()");
    EXPECT_EQ(Repr("miniMap.isShow()"), "0");
}

TEST_F(MiniMapModuleTest, AnswersWithoutAMap)
{
    // Without a map the answers keep their full tuple length, so a script can still unpack them.
    EXPECT_EQ(Repr("miniMap.GetInfo(64.0, 64.0)"), "(0, '', 0, 0, 0)");
    EXPECT_EQ(Repr("miniMap.GetAtlasSize()"), "(0, 0, 0)");
    EXPECT_EQ(Repr("miniMap.GetAtlasInfo(5.0, 5.0)"), "(0, '', 0, 0, 0, 0, 0, 0)");
    // Run requires the line to succeed, so a failed load raises nothing in the script and shows
    // only in the captured error output.
    const std::string errors = CaptureErrors([&] { Run("miniMap.LoadAtlas()"); });
    EXPECT_NE(errors.find("CPythonMiniMap::Instance().LoadAtlas() Failed"), std::string::npos);
}

TEST_F(MiniMapModuleTest, WayPointsGuildAreasAndBosses)
{
    Run("miniMap.AddWayPoint(4, 1200.7, 3400.2, 'Meet here')");
    ASSERT_EQ(m_minimap.GetWayPoints().size(), 1u);
    EXPECT_EQ(m_minimap.GetWayPoints()[0].m_byType, CPythonMiniMap::TYPE_WAYPOINT);
    // The position loses its fraction: 1200.7 is kept as 1200.
    EXPECT_EQ(m_minimap.GetWayPoints()[0].m_fX, 1200.0f);
    Run("miniMap.RemoveWayPoint(4)");
    EXPECT_TRUE(m_minimap.GetWayPoints().empty());

    m_minimap.RegisterGuildArea(1, 55, 1000, 2000, 10, 10);
    // The area begins at (1000, 2000). 999.9 lies outside and answers -1, so the position is not
    // rounded up to 1000 before the search.
    EXPECT_EQ(Repr("miniMap.GetGuildAreaID(1000.9, 2000.9), miniMap.GetGuildAreaID(999.9, 2000.0)"), "(55, -1)");

    Run("miniMap.UpdateBossMark(1, 2091, 'Queen', 100, 200, 257, 0)");
    ASSERT_EQ(m_minimap.GetBossMarks().size(), 1u);
    // 257 is 0x101, and its low byte is 1.
    EXPECT_EQ(m_minimap.GetBossMarks()[0].byState, 1) << "the state is kept as its low byte";
    Run("miniMap.ClearBossMarks()");
    EXPECT_TRUE(m_minimap.GetBossMarks().empty());
}

TEST_F(MiniMapModuleTest, TheAtlasWindowIsCalledWhileRegistered)
{
    // No window is registered yet, so this call leaves no trace; the same holds for the last one,
    // after the window is unregistered. Only the middle call records 'Show'.
    m_minimap.OpenAtlasWindow();
    Run("miniMap.RegisterAtlasWindow(_window)");
    m_minimap.OpenAtlasWindow();
    m_minimap.SetAtlasCenterPosition(120, -40);
    Run("miniMap.UnregisterAtlasWindow()");
    m_minimap.OpenAtlasWindow();
    EXPECT_EQ(Repr("_window.calls"), "['Show', ('SetCenterPositionAdjust', 120, -40)]");
}

TEST_F(MiniMapModuleTest, ADroppedWindowIsHeldUntilUnregistered)
{
    Run("miniMap.RegisterAtlasWindow(_AtlasWindow())");
    // The script keeps no name for this window. After the collection only the minimap's own
    // reference can keep it alive for the call below.
    Run("import gc; gc.collect()");
    m_minimap.OpenAtlasWindow();
    Run("miniMap.RegisterAtlasWindow(None)");
    // With None registered there is no window to show, and the call has to cope with that.
    m_minimap.OpenAtlasWindow();
    Run("miniMap.RegisterAtlasWindow(_window)");
    m_minimap.Destroy();
    m_minimap.OpenAtlasWindow();
    EXPECT_EQ(Repr("_window.calls"), "[]") << "Destroy unregisters the window";
}

TEST_F(MiniMapModuleTest, ScaleAndAutoHunt)
{
    Run("miniMap.SetScale(10.0)");
    // 10.0 is cut to the upper limit of 4.0, and one step down from there gives 2.0.
    EXPECT_EQ(m_minimap.GetScale(), 4.0f);
    Run("miniMap.ScaleDown()");
    EXPECT_EQ(m_minimap.GetScale(), 2.0f);
    // These calls are only required to run without a script error; no resulting state is compared.
    Run("miniMap.SetAutoHuntRange(100.0)");
    Run("miniMap.SetAutoHuntRangeStatus(1)");
    Run("miniMap.SetAutoHuntStatus(1)");
    Run("miniMap.UpdateAutoHuntPosition()");
}

TEST_F(MiniMapModuleTest, BadArgumentsAnswerNone)
{
    // The last call passes the number 3 where a boss mark takes its name, and the way point lacks
    // its text.
    EXPECT_EQ(Repr("miniMap.SetScale('big'), miniMap.GetInfo(1.0), miniMap.GetGuildAreaID(), "
                   "miniMap.AddWayPoint(1, 2.0, 3.0), miniMap.UpdateBossMark(1, 2, 3, 4, 5, 6, 7)"),
              "(None, None, None, None, None)");
    // 2.0 is the scale a new minimap starts with, so the rejected call changed nothing.
    EXPECT_EQ(m_minimap.GetScale(), 2.0f);
}
