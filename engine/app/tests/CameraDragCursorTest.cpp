// A right-drag of the camera through the cursor the application leaves where the user moves it:
// each move turns the camera by that move alone, however far the cursor has gone from the start.
#include "app/CameraDragCursor.h"
#include "graphics/Camera.h"

#include <gtest/gtest.h>

TEST(CameraDragCursor, EachMoveTurnsTheCameraByThatMoveFromTheKeptStart)
{
    CCamera camera;
    camera.SetSensitivity(1.0f); // 0.3 degrees a pixel
    CCameraDragCursor cursor;
    camera.BeginDrag(400, 300);
    cursor.Begin(400, 300);
    int32_t keptX = 400, keptY = 300;
    // Twenty moves of 5 pixels east and 1 south: every one is a step of 5 and 1 from the start.
    for (int move = 1; move <= 20; ++move)
    {
        int32_t x = 0, y = 0;
        cursor.Step(400 + 5 * move, 300 + move, keptX, keptY, &x, &y);
        ASSERT_TRUE(camera.Drag(x, y, &keptX, &keptY));
        EXPECT_EQ(keptX, 400);
        EXPECT_EQ(keptY, 300);
        EXPECT_FLOAT_EQ(camera.GetYawAccumulator(), 1.5f) << move;
        EXPECT_FLOAT_EQ(camera.GetPitchAccumulator(), 0.3f) << move;
    }
    // Back west in one move of 30 pixels.
    int32_t x = 0, y = 0;
    cursor.Step(400 + 70, 320, keptX, keptY, &x, &y);
    ASSERT_TRUE(camera.Drag(x, y, &keptX, &keptY));
    EXPECT_FLOAT_EQ(camera.GetYawAccumulator(), -9.0f);
    EXPECT_FLOAT_EQ(camera.GetPitchAccumulator(), 0.0f);
    EXPECT_TRUE(camera.EndDrag());
    cursor.End();
    EXPECT_FALSE(cursor.IsDragging());
}
