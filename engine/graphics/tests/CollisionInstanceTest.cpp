#include "graphics/CollisionInstances.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
// The pools live for the whole run, as in the application; they are freed once at the end.
class CollisionPools : public ::testing::Environment
{
public:
    void TearDown() override { CBaseCollisionInstance::DestroySystem(); }
};
const auto* const g_pools = ::testing::AddGlobalTestEnvironment(new CollisionPools);

SCollisionShapeRecord Shape(uint32_t type, glm::vec3 position, glm::vec3 dimensions)
{
    SCollisionShapeRecord r;
    r.type = type;
    std::memcpy(r.position, &position.x, sizeof(r.position));
    std::memcpy(r.dimensions, &dimensions.x, sizeof(r.dimensions));
    return r;
}

SMovingSphere Moving(glm::vec3 last, glm::vec3 now, float radius)
{
    SMovingSphere s;
    s.lastPosition = last;
    s.position = now;
    s.radius = radius;
    return s;
}

struct Instance
{
    explicit Instance(const SCollisionShapeRecord& r)
    {
        D3DXMATRIX world;
        D3DXMatrixIdentity(&world);
        p = CBaseCollisionInstance::BuildCollisionInstance(r, world);
    }
    ~Instance()
    {
        if (p)
            p->Destroy();
    }
    CBaseCollisionInstance* p;
};

TEST(CollisionInstance, UnknownTypeBuildsNothing)
{
    Instance none(Shape(6, {}, {}));
    EXPECT_EQ(none.p, nullptr);
}

TEST(CollisionInstance, BoxRecordSpansHalfWidthsAndFullHeight)
{
    Instance box(Shape(COLLISION_SHAPE_BOX, {0, 0, 0}, {2, 1, 4}));
    auto* aabb = static_cast<CAABBCollisionInstance*>(box.p);
    EXPECT_EQ(aabb->GetData().min, glm::vec3(-1, -2, -1));
    EXPECT_EQ(aabb->GetData().max, glm::vec3(1, 2, 1));
}

TEST(CollisionInstance, TouchingAndCrossing)
{
    struct Case
    {
        const char* name;
        SCollisionShapeRecord shape;
        SMovingSphere sphere;
        bool collides;
    };
    const Case cases[] = {
        // Exact touch: spheres do not collide, the other shapes do.
        {"sphere touch", Shape(COLLISION_SHAPE_SPHERE, {0, 0, 0}, {5, 0, 0}), Moving({10, 0, 0}, {10, 0, 0}, 5), false},
        {"sphere overlap", Shape(COLLISION_SHAPE_SPHERE, {0, 0, 0}, {5, 0, 0}), Moving({9, 0, 0}, {9, 0, 0}, 5), true},
        {"sphere swept through", Shape(COLLISION_SHAPE_SPHERE, {0, 0, 0}, {5, 0, 0}),
         Moving({-50, 1, 0}, {50, 1, 0}, 1), true},
        {"cylinder touch", Shape(COLLISION_SHAPE_CYLINDER, {0, 0, 0}, {5, 10, 0}), Moving({10, 0, 5}, {10, 0, 5}, 5),
         true},
        {"cylinder above", Shape(COLLISION_SHAPE_CYLINDER, {0, 0, 0}, {5, 10, 0}), Moving({0, 0, 20}, {0, 0, 20}, 5),
         false},
        {"aabb touch", Shape(COLLISION_SHAPE_AABB, {0, 0, 0}, {5, 5, 5}), Moving({10, 0, 0}, {10, 0, 0}, 5), true},
        {"aabb above footprint", Shape(COLLISION_SHAPE_AABB, {0, 0, 0}, {5, 5, 5}), Moving({0, 0, 100}, {0, 0, 100}, 1),
         true},
        {"obb touch", Shape(COLLISION_SHAPE_OBB, {0, 0, 0}, {5, 5, 5}), Moving({10, 0, 0}, {10, 0, 0}, 5), true},
        {"obb apart", Shape(COLLISION_SHAPE_OBB, {0, 0, 0}, {5, 5, 5}), Moving({11, 0, 0}, {11, 0, 0}, 5), false},
        // A plane in x-y (normal along z): crossing between steps collides even far from it.
        {"plane crossed", Shape(COLLISION_SHAPE_PLANE, {0, 0, 0}, {10, 10, 0}), Moving({0, 0, 20}, {0, 0, -20}, 1),
         true},
        {"plane missed", Shape(COLLISION_SHAPE_PLANE, {0, 0, 0}, {10, 10, 0}), Moving({50, 0, 20}, {50, 0, -20}, 1),
         false},
    };
    for (const Case& c : cases)
    {
        Instance shape(c.shape);
        ASSERT_NE(shape.p, nullptr) << c.name;
        EXPECT_EQ(shape.p->TestCollision(c.sphere), c.collides) << c.name;
    }
}

TEST(CollisionInstance, PushBack)
{
    Instance plane(Shape(COLLISION_SHAPE_PLANE, {0, 0, 0}, {10, 10, 0}));
    // Moving parallel to the plane: no push.
    EXPECT_EQ(plane.p->GetAdjustVector(Moving({0, 0, 0.5f}, {1, 0, 0.5f}, 1)), glm::vec3(0.0f));
    Instance box(Shape(COLLISION_SHAPE_AABB, {0, 0, 0}, {5, 5, 5}));
    EXPECT_EQ(box.p->GetAdjustVector(Moving({8, 0, 0}, {6, 0, 0}, 5)), glm::vec3(0.0f));
    Instance sphere(Shape(COLLISION_SHAPE_SPHERE, {0, 0, 0}, {5, 0, 0}));
    const SMovingSphere approaching = Moving({-14, 1, 0}, {-9.9f, 1, 0}, 5);
    EXPECT_TRUE(sphere.p->TestApproachCollision(approaching));
    EXPECT_NE(sphere.p->GetAdjustVector(approaching), glm::vec3(0.0f));
    EXPECT_FALSE(sphere.p->TestApproachCollision(Moving({-8, 1, 0}, {-12, 1, 0}, 5)));
}

TEST(CollisionInstance, PushBackLeavesTheSphereTouching)
{
    // Sphere against sphere: the push is sideways to the movement and ends outside the shape.
    Instance sphere(Shape(COLLISION_SHAPE_SPHERE, {0, 0, 0}, {5, 0, 0}));
    const SMovingSphere approaching = Moving({-14, 1, 0}, {-9.9f, 1, 0}, 5);
    const glm::vec3 push = sphere.p->GetAdjustVector(approaching);
    EXPECT_EQ(push.x, 0.0f);
    EXPECT_NEAR(push.y, 0.52825f, 1e-4f);
    const glm::vec3 after = approaching.position + push;
    EXPECT_GE(after.x * after.x + after.y * after.y, 100.0f - 1e-3f);

    // Plane: the sphere is put back to its radius in front of the plane it ran into.
    Instance plane(Shape(COLLISION_SHAPE_PLANE, {0, 0, 0}, {10, 10, 0}));
    const SMovingSphere falling = Moving({0, 0, 3}, {0, 0, 0.5f}, 1);
    ASSERT_TRUE(plane.p->TestApproachCollision(falling));
    const glm::vec3 back = plane.p->GetAdjustVector(falling);
    EXPECT_NEAR(back.z, 0.5f, 1e-5f);
    EXPECT_NEAR(falling.position.z + back.z, 1.0f, 1e-5f);
}

TEST(CollisionInstance, LongCylinderApproachIsSubdivided)
{
    Instance cylinder(Shape(COLLISION_SHAPE_CYLINDER, {0, 0, 0}, {5, 10, 0}));
    // Jumps over the cylinder in one step: the end points miss, an intermediate position hits.
    EXPECT_TRUE(cylinder.p->TestApproachCollision(Moving({-100, 0, 5}, {100, 0, 5}, 2)));
    EXPECT_FALSE(cylinder.p->TestApproachCollision(Moving({-100, 50, 5}, {100, 50, 5}, 2)));
}
} // namespace

namespace
{
TEST(CollisionInstance, DestroyedInstancesAreReusedByTheirClass)
{
    D3DXMATRIX world;
    D3DXMatrixIdentity(&world);
    CBaseCollisionInstance* sphere =
        CBaseCollisionInstance::BuildCollisionInstance(Shape(COLLISION_SHAPE_SPHERE, {}, {1, 0, 0}), world);
    ASSERT_NE(sphere, nullptr);
    sphere->Destroy();
    // An unknown type takes nothing: the sphere freed last is still the next one handed out.
    EXPECT_EQ(CBaseCollisionInstance::BuildCollisionInstance(Shape(9, {}, {}), world), nullptr);
    CBaseCollisionInstance* again =
        CBaseCollisionInstance::BuildCollisionInstance(Shape(COLLISION_SHAPE_SPHERE, {5, 0, 0}, {2, 0, 0}), world);
    EXPECT_EQ(again, sphere);
    // The reused instance holds the new record's data only.
    EXPECT_EQ(static_cast<CSphereCollisionInstance*>(again)->GetData().center, glm::vec3(5, 0, 0));
    EXPECT_EQ(static_cast<CSphereCollisionInstance*>(again)->GetData().radius, 2.0f);
    again->Destroy();

    // Boxes and axis-aligned boxes come from the same pool.
    CBaseCollisionInstance* box =
        CBaseCollisionInstance::BuildCollisionInstance(Shape(COLLISION_SHAPE_BOX, {}, {2, 1, 4}), world);
    box->Destroy();
    CBaseCollisionInstance* aabb =
        CBaseCollisionInstance::BuildCollisionInstance(Shape(COLLISION_SHAPE_AABB, {}, {1, 1, 1}), world);
    EXPECT_EQ(aabb, box);
    aabb->Destroy();
}

TEST(CollisionInstance, OrientedBoxTurnsTheSphereIntoItsFrame)
{
    // A long thin box turned 90 degrees about z and moved: it spans y, not x, around (100, 0).
    D3DXMATRIX turn, move;
    D3DXMatrixRotationZ(&turn, 1.5707964f);
    D3DXMatrixTranslation(&move, 100, 0, 0);
    const D3DXMATRIX world = turn * move;
    CBaseCollisionInstance* box =
        CBaseCollisionInstance::BuildCollisionInstance(Shape(COLLISION_SHAPE_OBB, {}, {50, 5, 5}), world);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->TestCollision(Moving({100, 40, 0}, {100, 40, 0}, 1)));
    EXPECT_FALSE(box->TestCollision(Moving({140, 0, 0}, {140, 0, 0}, 1)));
    EXPECT_EQ(box->GetAdjustVector(Moving({100, 40, 0}, {100, 39, 0}, 1)), glm::vec3(0.0f));
    box->Destroy();
}
} // namespace
