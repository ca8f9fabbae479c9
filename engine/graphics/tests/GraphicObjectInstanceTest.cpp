/*
 * Exercises the scene object base class: visibility, portals, transforms, collision shapes and its
 * link to the culling tree. TestObject supplies the hooks the base class calls and counts the
 * calls, so a test can tell what the base class decided. The first tests need no device. The
 * culling tests use a fixture that builds the device and the managers first, then send objects
 * through registration, the sphere factory and the view test, in that order.
 */
#include "graphics/GraphicObjectInstance.h"
#include "RecordingDevice.h"
#include "graphics/BaseCollisionInstance.h"
#include "graphics/CameraManager.h"
#include "graphics/CullingManager.h"
#include "graphics/StateManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{
class TestObject final : public CGraphicObjectInstance
{
public:
    D3DXVECTOR3 center;
    float radius = 10.0f;
    int rendered = 0;
    int cleared = 0;
    std::vector<SCollisionShapeRecord> shapes;

    uint32_t GetType() const override { return 0x1234; }
    // The sphere comes straight from the public fields, so a test moves an object by assigning
    // center and then calling Update.
    void GetBoundingSphere(D3DXVECTOR3& c, float& r) override
    {
        c = center;
        r = radius;
    }
    void OnRender() override { ++rendered; }
    void OnBlendRender() override {}
    void OnRenderToShadowMap() override {}
    void OnRenderShadow() override {}
    void OnRenderPCBlocker() override {}
    void OnClear() override { ++cleared; }
    // Ignores the records passed in and adds its own list under an identity matrix, which makes
    // the shape coordinates world coordinates.
    void OnUpdateCollisionData(const std::vector<SCollisionShapeRecord>*) override
    {
        D3DXMATRIX world;
        D3DXMatrixIdentity(&world);
        for (const SCollisionShapeRecord& r : shapes)
            AddCollision(r, world);
    }
    void OnUpdateHeightInstance(CAttributeData*) override {}
    // Succeeds for any point, so a false from GetObjectHeight must come from the base class.
    bool OnGetObjectHeight(float, float, float* h) override
    {
        *h = 1.0f;
        return true;
    }
};

// Fills type, position and dimensions; other members of the record keep their initial values.
SCollisionShapeRecord Shape(ECollisionShapeType type, D3DXVECTOR3 position, D3DXVECTOR3 dimensions)
{
    SCollisionShapeRecord r;
    r.type = type;
    r.position[0] = position.x, r.position[1] = position.y, r.position[2] = position.z;
    r.dimensions[0] = dimensions.x, r.dimensions[1] = dimensions.y, r.dimensions[2] = dimensions.z;
    return r;
}

// Describes one movement step by its start point, its end point and the radius of the mover.
SMovingSphere Moving(glm::vec3 last, glm::vec3 now, float radius)
{
    SMovingSphere s;
    s.lastPosition = last;
    s.position = now;
    s.radius = radius;
    return s;
}

TEST(GraphicObjectInstance, VisibilityAndPortals)
{
    TestObject object;
    EXPECT_TRUE(object.Render());
    object.ForceHide();
    // Show does not lift a forced hide, so the next Render is refused.
    object.Show();
    EXPECT_FALSE(object.Render());
    object.Clear(); // keeps the forced hide
    EXPECT_FALSE(object.IsShow());
    EXPECT_EQ(object.cleared, 1);
    // Initialize, unlike Clear, does lift the forced hide.
    object.Initialize();
    EXPECT_TRUE(object.IsShow());
    // Of the two Render calls, the hidden one must not have reached OnRender.
    EXPECT_EQ(object.rendered, 1);

    object.SetPortal(3, 7);
    // Slot 8 is out of range: the write is dropped, and reading it gives 0 instead of 9.
    object.SetPortal(8, 9);
    EXPECT_EQ(object.GetPortal(3), 7);
    EXPECT_EQ(object.GetPortal(8), 0);
    object.ClearPortals();
    EXPECT_EQ(object.GetPortal(3), 0);
}

TEST(GraphicObjectInstance, TransformScalesRotatesThenPlaces)
{
    TestObject object;
    object.SetScale(2, 2, 2);
    object.SetRotationZ(90);
    object.SetPosition(10, 20, 30);
    object.UpdateTransform();
    // Scaling takes (1, 0, 0) to (2, 0, 0), the quarter turn about z to (0, 2, 0), and the
    // position to (10, 22, 30). Another order would give a different point.
    D3DXVECTOR3 p(1, 0, 0), out;
    D3DXVec3TransformCoord(&out, &p, &object.GetTransform());
    EXPECT_NEAR(out.x, 10.0f, 1e-4f);
    EXPECT_NEAR(out.y, 22.0f, 1e-4f);
    EXPECT_NEAR(out.z, 30.0f, 1e-4f);
    EXPECT_FLOAT_EQ(object.GetRoll(), 90.0f);
}

// The base scale matrix is built only when asked, stays out of the world matrix, and both a clear
// and a new initialisation make it identity again.
TEST(GraphicObjectInstance, BaseScaleMatrixIsBuiltOnlyWhenAsked)
{
    D3DXMATRIX identity;
    D3DXMatrixIdentity(&identity);
    D3DXMATRIX scaling;
    D3DXMatrixScaling(&scaling, 2, 3, 4);

    TestObject object;
    EXPECT_EQ(object.GetBaseScaleMatrix(), identity);
    // With the last argument false the matrix stays identity although a scale was given.
    object.SetBaseScale(2, 3, 4, false);
    EXPECT_EQ(object.GetBaseScaleMatrix(), identity);
    object.SetBaseScale(2, 3, 4, true);
    EXPECT_EQ(object.GetBaseScaleMatrix(), scaling);
    object.UpdateTransform();
    EXPECT_EQ(object.GetTransform(), identity);

    object.Clear();
    EXPECT_EQ(object.GetBaseScaleMatrix(), identity);
    // Set again so that Initialize has something to reset, as Clear had above.
    object.SetBaseScale(2, 3, 4, true);
    object.Initialize();
    EXPECT_EQ(object.GetBaseScaleMatrix(), identity);
    object.SetBaseScale(2, 3, 4, true);
    EXPECT_EQ(object.GetBaseScaleMatrix(), scaling);
}

TEST(GraphicObjectInstance, CollisionListAndHeight)
{
    TestObject object;
    object.shapes = {Shape(COLLISION_SHAPE_SPHERE, {0, 0, 0}, {10, 0, 0}),
                     Shape(COLLISION_SHAPE_AABB, {100, 0, 0}, {5, 5, 5})};
    SCollisionShapeRecord unknown = Shape(COLLISION_SHAPE_OBB, {}, {});
    // No shape exists for this type, so three records must yield two collision instances instead
    // of a null entry.
    unknown.type = 6;
    object.shapes.push_back(unknown);
    object.UpdateCollisionData();
    ASSERT_EQ(object.GetCollisionInstanceCount(), 2u);
    EXPECT_EQ(object.GetCollisionInstance(2), nullptr);
    // The mover ends with its lowest point at y = 8 - 5 = 3, which meets the box only if the
    // dimensions are half extents, putting its top at y = 5.
    EXPECT_TRUE(object.CollisionDynamicSphere(Moving({100, 20, 0}, {100, 8, 0}, 5)));
    EXPECT_FALSE(object.CollisionDynamicSphere(Moving({50, 50, 0}, {50, 49, 0}, 5)));
    // Walking into the sphere gets a push-back; the box never pushes.
    const D3DXVECTOR3 push = object.GetCollisionMovementAdjust(Moving({-20, 1, 0}, {-14.9f, 1, 0}, 5));
    // The end point lies sqrt(14.9 * 14.9 + 1) = 14.93 from the centre, just inside the contact
    // distance 10 + 5 = 15.
    EXPECT_NE(push, D3DXVECTOR3(0, 0, 0));
    object.ClearCollision();
    EXPECT_EQ(object.GetCollisionInstanceCount(), 0u);

    float h = 0.0f;
    // The hook would answer true, but with the collision list cleared the base class reports no
    // height.
    EXPECT_FALSE(object.GetObjectHeight(0, 0, &h));
}

// Builds the managers that the objects reach without being handed them, with an eye at the origin
// looking along +y.
class CullingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_device = new RecordingDevice();
        m_states = std::make_unique<CStateManager>(m_device);
        m_cameras = std::make_unique<CCameraManager>();
        m_culling = std::make_unique<CCullingManager>();
        CScreen::SetPerspective(60.0f, 1.0f, 1.0f, 1000.0f);
        CScreen::SetEyeCamera(0, 0, 0, 0, 100, 0, 0, 0, 1);
    }
    void TearDown() override
    {
        // Taken down in reverse order of creation. The device goes last because the state manager
        // was built on it.
        m_culling.reset();
        m_cameras.reset();
        m_states.reset();
        m_device->Release();
    }

    RecordingDevice* m_device = nullptr;
    std::unique_ptr<CStateManager> m_states;
    std::unique_ptr<CCameraManager> m_cameras;
    std::unique_ptr<CCullingManager> m_culling;
};

TEST_F(CullingTest, HidesObjectsOutsideTheViewUnlessExempt)
{
    // These are local to the test body, so they are gone before TearDown deletes the culling
    // manager.
    TestObject ahead, behind, exempt;
    ahead.center = D3DXVECTOR3(0, 100, 0);
    behind.center = D3DXVECTOR3(0, -100, 0);
    exempt.center = D3DXVECTOR3(0, -300, 0);
    exempt.SetCullingExempt(1);
    for (TestObject* o : {&ahead, &behind, &exempt})
    {
        o->RegisterBoundingSphere();
        ASSERT_NE(o->GetCullingNode(), nullptr);
    }
    // Registering merely queues a sphere. The factory must place it in the tree before the manager
    // can test it against the view.
    m_culling->GetFactory().Process();
    m_culling->GetFactory().Process();
    m_culling->Process();
    EXPECT_TRUE(ahead.IsShow());
    EXPECT_FALSE(behind.IsShow());
    EXPECT_TRUE(exempt.IsShow());
    // An object that stays inside is not reported again: hiding it by hand sticks.
    ahead.Hide();
    m_culling->Process();
    EXPECT_FALSE(ahead.IsShow());
}

TEST_F(CullingTest, MovingWithinTheGroupNeverRequeues)
{
    TestObject object;
    object.center = D3DXVECTOR3(0, 100, 0);
    object.RegisterBoundingSphere();
    m_culling->GetFactory().Process();
    SpherePack* node = object.GetCullingNode();
    SpherePack* group = node->GetParent();
    // One factory pass is enough to give the node a group; the checks below depend on that parent.
    ASSERT_TRUE(group && group->IsSuperSphere());
    object.center = D3DXVECTOR3(50, 100, 0);
    // Update hands the new centre to the node. A shift of 50 stays within the group, so the parent
    // is kept and nothing is queued.
    object.Update();
    EXPECT_EQ(node->GetParent(), group);
    EXPECT_FALSE(node->HasFlag(SPF_INTEGRATE));
    // Far away: the node leaves its group and waits for integration.
    object.center = D3DXVECTOR3(5000, 100, 0);
    object.Update();
    EXPECT_TRUE(node->HasFlag(SPF_INTEGRATE));
    // Initialize also takes the object out of the culling tree.
    object.Initialize();
    EXPECT_EQ(object.GetCullingNode(), nullptr);
}
} // namespace
