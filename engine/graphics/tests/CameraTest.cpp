/*
 * Checks the camera's movement, its limits and its terrain contact, then the camera manager and
 * cursor picking. Most tests start from MakeCamera, change the view through public calls and read
 * back angles, distance or accumulators. Picking goes through the static CScreen calls and needs a
 * state manager on a recording device. The terrain test plugs a small analytic ground into the
 * camera class, which must be unplugged again at its end.
 */
#include "RecordingDevice.h"
#include "graphics/CameraManager.h"
#include "graphics/Screen.h"
#include "graphics/StateManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{
// The eye starts on the -y axis, level with a target at the origin, with z up. The pitch is then
// applied as a turn around the target, so the distance stays as given.
CCamera MakeCamera(float distance, float pitch)
{
    CCamera camera;
    camera.SetViewParams(D3DXVECTOR3(0, -distance, 0), D3DXVECTOR3(0, 0, 0), D3DXVECTOR3(0, 0, 1));
    camera.RotateEyeAroundTarget(pitch, 0);
    return camera;
}

TEST(Camera, PitchIsLimitedTo80Degrees)
{
    CCamera camera = MakeCamera(1000, 70);
    EXPECT_NEAR(camera.GetPitch(), 70.0f, 0.01f);
    // Raising the eye looks down on the target.
    EXPECT_GT(camera.GetEye().z, 0.0f);
    // 70 + 30 would be 100, so the pitch stops at 80; the next turn, 80 - 200 = -120, stops at
    // -80. The distance must survive both stops.
    camera.RotateEyeAroundTarget(30, 0);
    EXPECT_NEAR(camera.GetPitch(), 80.0f, 0.01f);
    camera.RotateEyeAroundTarget(-200, 0);
    EXPECT_NEAR(camera.GetPitch(), -80.0f, 0.01f);
    EXPECT_NEAR(camera.GetDistance(), 1000.0f, 0.1f);
}

TEST(Camera, YawTurnsAroundTheTarget)
{
    CCamera camera = MakeCamera(1000, 0);
    EXPECT_NEAR(camera.GetRoll(), 0.0f, 0.01f); // looking along +y
    camera.RotateEyeAroundTarget(0, 90);
    EXPECT_NEAR(std::fabs(camera.GetRoll()), 90.0f, 0.01f);
    EXPECT_NEAR(camera.GetDistance(), 1000.0f, 0.1f);
}

TEST(Camera, LockFreezesMovementAndDrag)
{
    CCamera camera = MakeCamera(1000, 30);
    const D3DXVECTOR3 eye = camera.GetEye();
    camera.BeginDrag(10, 10);
    camera.Lock();
    camera.Move(D3DXVECTOR3(5, 5, 5));
    camera.Zoom(0.5f);
    camera.RotateEyeAroundTarget(10, 10);
    int32_t x = 0, y = 0;
    // The drag was begun before the lock. While locked it yields no step and is not reported, but
    // it is kept, so unlocking shows it again.
    EXPECT_FALSE(camera.Drag(20, 20, &x, &y));
    EXPECT_FALSE(camera.IsDragging());
    EXPECT_EQ(camera.GetEye(), eye);
    camera.Unlock();
    EXPECT_TRUE(camera.IsDragging());
}

TEST(Camera, AMovedViewIsReportedUntilCleared)
{
    CCamera camera = MakeCamera(1000, 30);
    camera.ClearViewChanged();
    camera.SetViewParams(camera.GetEye(), camera.GetTarget(), camera.GetUp()); // the same view again
    EXPECT_FALSE(camera.IsViewChanged());
    camera.Move(D3DXVECTOR3(0.01f, 0.0f, 0.0f)); // rounding, not a move
    EXPECT_FALSE(camera.IsViewChanged());
    camera.RotateEyeAroundTarget(0, 5);
    EXPECT_TRUE(camera.IsViewChanged());
    // The lock hides the pending change without dropping it: it is reported again after Unlock,
    // until ClearViewChanged.
    camera.Lock();
    EXPECT_FALSE(camera.IsViewChanged()) << "a locked camera reports no change";
    camera.Unlock();
    EXPECT_TRUE(camera.IsViewChanged());
    camera.ClearViewChanged();
    EXPECT_FALSE(camera.IsViewChanged());
}

TEST(Camera, DragStepsFollowTheCursorAndCollisionState)
{
    CCamera camera = MakeCamera(1000, 30);
    int32_t x = 0, y = 0;
    // With no drag begun the call fails but still hands back the cursor position it was given.
    EXPECT_FALSE(camera.Drag(50, 50, &x, &y));
    EXPECT_EQ(x, 50);
    camera.BeginDrag(100, 100);
    // During a drag the call returns the starting point instead, (100, 100). The cursor is 10
    // further in x and 10 less in y, which sets yaw to +3 and pitch to -3.
    ASSERT_TRUE(camera.Drag(110, 90, &x, &y));
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 100);
    EXPECT_NEAR(camera.GetYawAccumulator(), 3.0f, 1e-5f);
    EXPECT_NEAR(camera.GetPitchAccumulator(), -3.0f, 1e-5f);
    camera.SetCollisionState(1); // touching the terrain: no pitching down
    camera.Drag(110, 90, &x, &y);
    EXPECT_NEAR(camera.GetPitchAccumulator(), 0.0f, 1e-5f);
    // State 2 stops the yaw as state 1 stopped the downward pitch: the same cursor offset now
    // leaves 0 instead of 3.
    camera.SetCollisionState(2);
    camera.Drag(110, 90, &x, &y);
    EXPECT_NEAR(camera.GetYawAccumulator(), 0.0f, 1e-5f);
    // The result tells a drag from a mere click: true after the steps above, false when BeginDrag
    // is followed by no Drag.
    EXPECT_TRUE(camera.EndDrag());
    camera.BeginDrag(0, 0);
    EXPECT_FALSE(camera.EndDrag());
}

TEST(Camera, SmoothMotionDecaysAndLimitsTheDistance)
{
    CCamera camera = MakeCamera(1000, 30);
    camera.SetTerrainCollision(false);
    camera.SetAccumulators(3.0f, 0.0f, 0.0f);
    camera.ProcessSmoothMotion();
    EXPECT_FLOAT_EQ(camera.GetYawAccumulator(), 1.5f);
    // Halving alone would leave 0.75 here; a remainder this small is set to zero, so the motion
    // ends instead of creeping on.
    camera.ProcessSmoothMotion();
    EXPECT_FLOAT_EQ(camera.GetYawAccumulator(), 0.0f);

    // The third accumulator drives the distance, and a positive value brings the eye closer. 5000
    // is more than the 1000 available, so the minimum holds; -50000 runs out to the maximum. The
    // target height differs at the two ends, 150 near and 100 far.
    camera.SetAccumulators(0.0f, 0.0f, 5000.0f);
    camera.ProcessSmoothMotion();
    EXPECT_NEAR(camera.GetDistance(), CCamera::GetMinDistance(), 0.1f);
    EXPECT_NEAR(camera.GetTargetHeight(), 150.0f, 0.1f);
    camera.SetAccumulators(0.0f, 0.0f, -50000.0f);
    camera.ProcessSmoothMotion();
    EXPECT_NEAR(camera.GetDistance(), CCamera::GetMaxDistance(), 0.1f);
    EXPECT_NEAR(camera.GetTargetHeight(), 100.0f, 0.1f);
}

TEST(Camera, ProbeSegments)
{
    CCamera camera = MakeCamera(1000, 0);
    // Segment 1 probes 100 units straight down from the eye; segment 7 runs from the target to the
    // eye, so its length is the camera distance.
    const CCamera::SSegment& down = camera.GetSegment(1);
    EXPECT_EQ(down.origin, camera.GetEye());
    EXPECT_NEAR(down.direction.z, -1.0f, 1e-5f);
    EXPECT_NEAR(down.length, 100.0f, 1e-3f);
    const CCamera::SSegment& toEye = camera.GetSegment(7);
    EXPECT_EQ(toEye.origin, camera.GetTarget());
    EXPECT_NEAR(toEye.length, 1000.0f, 1e-2f);
}

TEST(CameraManager, CurrentAndPreviousCameras)
{
    CCameraManager manager;
    EXPECT_EQ(manager.GetCurrentCameraNum(), 1);
    // Camera 2 exists from the start, so adding it again is refused, while number 7 is still free.
    EXPECT_FALSE(manager.AddCamera(2));
    EXPECT_TRUE(manager.AddCamera(7));
    manager.SetCurrentCamera(2);
    manager.SetCurrentCamera(2); // same camera: the previous one stays camera 1
    manager.ResetToPreviousCamera();
    EXPECT_EQ(manager.GetCurrentCameraNum(), 1);
    // Without a previous camera the current one stays.
    manager.ResetToPreviousCamera();
    EXPECT_EQ(manager.GetCurrentCameraNum(), 1);
}

TEST(ScreenPicking, CursorAtTheCentreLooksAlongTheView)
{
    auto* device = new RecordingDevice();
    {
        // The inner scope destroys both managers before the device they were used with is released
        // below.
        CStateManager states(device);
        CCameraManager cameras;
        CScreen::SetPerspective(40.0f, 4.0f / 3.0f, 100.0f, 10000.0f);
        CScreen::SetEyeCamera(100, -1000, 500, 100, 0, 0, 0, 0, 1);
        // (400, 300) is the middle of an 800 by 600 screen, so the picking ray must coincide with
        // the view direction of the current camera, which SetEyeCamera has just placed.
        CScreen::SetCursorPosition(400, 300, 800, 600);
        const CScreen::SPickSegment& segment = CScreen::GetPickSegment();
        const D3DXVECTOR3& view = cameras.GetCurrentCamera()->GetView();
        EXPECT_NEAR(segment.direction.x, view.x, 1e-4f);
        EXPECT_NEAR(segment.direction.y, view.y, 1e-4f);
        EXPECT_NEAR(segment.direction.z, view.z, 1e-4f);
        EXPECT_NEAR(segment.origin.y, -1000.0f, 1e-2f);
        // The ray reaches the ground at the target (the ground square is 180,000,000 wide, so
        // single-precision corners give a few units of error).
        float x = 0, y = 0;
        ASSERT_TRUE(CScreen::GetCursorXYPosition(&x, &y));
        EXPECT_NEAR(x, 100.0f, 10.0f);
        EXPECT_NEAR(y, 0.0f, 10.0f);
    }
    device->Release();
}
} // namespace

namespace
{
// Flat ground at height 0 (with a hill of height 500 where x > 1000).
class FlatGround final : public ICameraTerrain
{
public:
    bool PickTerrainSegment(const D3DXVECTOR3& origin, const D3DXVECTOR3& end, const D3DXVECTOR3&, float,
                            D3DXVECTOR3* hit) override
    {
        const float ho = GetHeight(origin.x, origin.y), he = GetHeight(end.x, end.y);
        // Both ends on the same side of the ground give a positive product, so there is no
        // crossing.
        if ((origin.z - ho) * (end.z - he) > 0.0f)
            return false;
        // The fraction of the way at which the height above ground reaches zero: from 30 above to
        // 10 below, t = 30 / (30 + 10) = 0.75.
        const float t = (origin.z - ho) / ((origin.z - ho) - (end.z - he));
        *hit = origin + (end - origin) * t;
        return true;
    }
    float GetHeight(float x, float) override { return x > 1000.0f ? 500.0f : 0.0f; }
};

TEST(CameraTerrain, EyeStaysAboveTheGround)
{
    FlatGround ground;
    CCamera::SetTerrain(&ground);
    // Looking up at a target from below the ground: the eye is lifted.
    CCamera camera;
    // Eye and target stand at x = 0, over the flat part of the ground, so heights are measured
    // from 0.
    camera.SetViewParams(D3DXVECTOR3(0, -1000, -300), D3DXVECTOR3(0, 0, 100), D3DXVECTOR3(0, 0, 1));
    camera.ProcessTerrainCollision();
    EXPECT_EQ(camera.GetCollisionState(), 1);
    EXPECT_GE(camera.GetEye().z, 99.0f);

    // High above open ground: no contact.
    CCamera high;
    high.SetViewParams(D3DXVECTOR3(0, -1000, 1000), D3DXVECTOR3(0, 0, 100), D3DXVECTOR3(0, 0, 1));
    high.ProcessTerrainCollision();
    EXPECT_EQ(high.GetCollisionState(), 0);
    EXPECT_FLOAT_EQ(high.GetEye().z, 1000.0f);
    // The terrain is shared by the whole class and points to a local object, so it must be cleared
    // before that object goes, or cameras in later tests would use a dead pointer.
    CCamera::SetTerrain(nullptr);
}
} // namespace
