// The end of the application: what the world still holds when it ends is released in an order
// that leaves nothing pointing at freed memory.
#include "base/tests/TestFolder.h"

#include "app/PythonApplication.h"
#include "graphics/BaseCollisionInstance.h"
#include "model/GraphicThingInstance.h"

#include <gtest/gtest.h>

namespace
{
// A building of the map with its collision boxes stands in the world when the client ends: its
// pool frees it after the collision pools would have been freed under it.
TEST(ApplicationShutdownTest, ASceneObjectWithCollisionStillPlacedIsReleasedAfterItsShapes)
{
    TestFolder folder;
    CPythonApplication app;
    ASSERT_TRUE(app.Create(nullptr, "shutdown test", 320, 240, 1));
    CGraphicThingInstance* building = CGraphicThingInstance::New();
    building->Initialize();
    SCollisionShapeRecord box;
    box.type = COLLISION_SHAPE_AABB;
    box.dimensions[0] = box.dimensions[1] = box.dimensions[2] = 50.0f;
    D3DXMATRIX identity;
    D3DXMatrixIdentity(&identity);
    building->AddCollision(box, identity);
    ASSERT_NE(building->GetCollisionInstance(0), nullptr);

    app.ReleaseScriptObjects();
    app.Destroy(); // the address checker reports a use of freed memory here when the order is wrong
}
} // namespace
