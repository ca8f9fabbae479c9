// The eventMgr module hands the game events the player's position every frame.
#include "ScriptModuleTest.h"

#include "actor/GameEventManager.h"

namespace
{
class GameEventModuleTest : public CScriptModuleTest
{
protected:
    void SetUp() override
    {
        CScriptModuleTest::SetUp();
        ImportModule("eventMgr");
    }

    // Built with the fixture, so it already exists when a test calls eventMgr.Update, which writes
    // its position here.
    CGameEventManager m_gameEvents;
};

TEST_F(GameEventModuleTest, UpdateStoresTheCentreInWorldSpace)
{
    EXPECT_EQ(Repr("eventMgr.Update(100.0, 250.5, -3)"), "None");
    const D3DXVECTOR3& centre = m_gameEvents.GetCenterPosition();
    EXPECT_FLOAT_EQ(centre.x, 100.0f);
    // Scripts count y in the opposite direction to the world, so 250.5 is stored negated; x and z
    // pass unchanged.
    EXPECT_FLOAT_EQ(centre.y, -250.5f);
    EXPECT_FLOAT_EQ(centre.z, -3.0f);

    // Too few arguments or a wrong type return None without raising.
    EXPECT_EQ(Repr("eventMgr.Update(1.0, 2.0), eventMgr.Update('x', 1, 2)"), "(None, None)");
    EXPECT_FLOAT_EQ(m_gameEvents.GetCenterPosition().x, 100.0f) << "a bad call changes nothing";
}
} // namespace
