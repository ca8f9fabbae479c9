// Fly targets: objects know who aims at them, and a destroyed object leaves its holders with
// its last position.
#include "actor/FlyTarget.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// These tests check the two-way link between a CFlyTarget and the object it aims at: the holder
// points to the object, and the object counts its holders. CTarget is a minimal object whose
// position the tests can move. Copying, assigning, clearing and leaving a scope must each keep
// that count in step, and destroying the object turns its holders into plain positions.
class CTarget : public IFlyTargetableObject
{
public:
    explicit CTarget(const D3DXVECTOR3& position) : m_position(position) {}
    D3DXVECTOR3 OnGetFlyTargetPosition() override { return m_position; }
    void OnShootDamage() override {}

    D3DXVECTOR3 m_position;
};
} // namespace

TEST(FlyTarget, KindsAndPositions)
{
    CFlyTarget none;
    EXPECT_FALSE(none.IsValidTarget());
    EXPECT_EQ(none.GetFlyTargetType(), int(CFlyTarget::TYPE_NONE));

    const CFlyTarget place(D3DXVECTOR3(1.0f, 2.0f, 3.0f));
    EXPECT_TRUE(place.IsPosition());

    CTarget object(D3DXVECTOR3(10.0f, 0.0f, 0.0f));
    CFlyTarget aimed(&object);
    EXPECT_TRUE(aimed.IsObject());
    EXPECT_EQ(object.GetFlyTargeterCount(), 1u);
    object.m_position = D3DXVECTOR3(20.0f, 5.0f, 0.0f);
    EXPECT_FLOAT_EQ(aimed.GetFlyTargetPosition().x, 20.0f); // refreshed from the object
}

TEST(FlyTarget, CopiesAndAssignmentsFollowTheHolderSet)
{
    CTarget first(D3DXVECTOR3(1.0f, 0.0f, 0.0f));
    CTarget second(D3DXVECTOR3(2.0f, 0.0f, 0.0f));
    CFlyTarget a(&first);
    {
        CFlyTarget copy(a);
        EXPECT_EQ(first.GetFlyTargeterCount(), 2u);
        // The temporary also registers with second but is gone when the statement ends, so first
        // drops from 2 to 1 and second ends at 1.
        copy = CFlyTarget(&second);
        EXPECT_EQ(first.GetFlyTargeterCount(), 1u);
        EXPECT_EQ(second.GetFlyTargeterCount(), 1u);
        copy = copy; // self-assignment keeps the registration
        EXPECT_EQ(second.GetFlyTargeterCount(), 1u);
    }
    // The end of the block destroyed copy, which took itself off second.
    EXPECT_EQ(second.GetFlyTargeterCount(), 0u);
    a.Clear();
    EXPECT_EQ(first.GetFlyTargeterCount(), 0u);
    EXPECT_FALSE(a.IsValidTarget());
}

TEST(FlyTarget, DestroyedObjectLeavesItsLastPosition)
{
    auto object = std::make_unique<CTarget>(D3DXVECTOR3(5.0f, 6.0f, 7.0f));
    CFlyTarget aimed(object.get());
    CFlyTarget other(object.get());
    // Only aimed asks for the position beforehand; other becomes a position without ever having
    // asked.
    aimed.GetFlyTargetPosition();
    object.reset();
    EXPECT_TRUE(aimed.IsPosition());
    EXPECT_EQ(aimed.GetFlyTarget(), nullptr);
    EXPECT_FLOAT_EQ(aimed.GetFlyTargetPosition().y, 6.0f);
    EXPECT_TRUE(other.IsPosition());
}
