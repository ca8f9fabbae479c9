// The application's camera: placements, blends over time and camera setting files.
#include "ApplicationTestSupport.h"
#include "base/tests/TestFolder.h"

#include "app/PythonApplication.h"
#include "graphics/Camera.h"
#include "graphics/CameraManager.h"
#include "pack/LumoPackManager.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace
{
// Runs the application's camera in a real 320x240 window and checks the placements, blends,
// setting files and speeds it produces. Each test gets a fresh application, changes the camera
// through it and reads the result back from the camera manager's current camera. Two clocks are in
// play: blends follow the game timer, which a test advances itself, while the hold on the render
// buffer follows the fake frame clock. Turning and pitching only set a direction, and the next
// UpdateCamera moves the view. Without a display every test is skipped.
class ApplicationCameraTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!std::getenv("DISPLAY"))
            GTEST_SKIP() << "needs a display (the tests run under Xvfb in CI)";
        // Written before the application is built, so the small windowed setup is in place
        // whenever the settings are read.
        TestFolder::Write("Settings/varek2.cfg", "WIDTH\t320\nHEIGHT\t240\nWINDOWED\t1\n");
        m_app = std::make_unique<CPythonApplication>();
        m_app->SetFrameClock(&m_clock);
        ASSERT_TRUE(m_app->Create(nullptr, "camera test", 320, 240, 1));
    }

    void TearDown() override
    {
        // TearDown also runs after a skipped SetUp, and then there is no application to destroy.
        if (!m_app)
            return;
        m_app->Destroy();
        m_app.reset();
    }

    // The centre's y mirrors x and its height is fixed: Placement(500, ...) looks at (500, -500,
    // 100).
    static SCameraSetting Placement(float x, float distance, float pitch, float rotation)
    {
        SCameraSetting setting;
        setting.centerX = x;
        setting.centerY = -x;
        setting.centerZ = 100.0f;
        setting.distance = distance;
        setting.pitch = pitch;
        setting.rotation = rotation;
        return setting;
    }

    // Looked up afresh at each call, because SetCameraSetting and SetDefaultCamera switch the
    // current camera; a reference kept across such a call would show the wrong one.
    static CCamera& Camera() { return *CCameraManager::Instance().GetCurrentCamera(); }

    TestFolder m_folder;
    CFakeFrameClock m_clock;
    CLumoPackManager m_packs; // camera files are read through the pack manager (from disk here)
    std::unique_ptr<CPythonApplication> m_app;
};
} // namespace

TEST_F(ApplicationCameraTest, SpecialPlacementAndBackToTheDefaultCamera)
{
    m_app->SetDefaultCamera();
    ASSERT_EQ(CCameraManager::Instance().GetCurrentCameraNum(), CPythonApplication::kDefaultCamera);
    m_app->SetCameraSetting(Placement(500.0f, 1500.0f, 20.0f, 45.0f));
    EXPECT_EQ(CCameraManager::Instance().GetCurrentCameraNum(), CPythonApplication::kSpecialCamera);
    EXPECT_EQ(m_app->GetCameraMode(), CPythonApplication::CAMERA_MODE_STAND);
    EXPECT_NEAR(Camera().GetDistance(), 1500.0f, 0.5f);
    EXPECT_NEAR(m_app->GetCameraPitch(), 20.0f, 0.5f);
    m_app->SetDefaultCamera();
    EXPECT_EQ(CCameraManager::Instance().GetCurrentCameraNum(), CPythonApplication::kDefaultCamera);
    EXPECT_EQ(m_app->GetCameraMode(), CPythonApplication::CAMERA_MODE_NORMAL);
}

TEST_F(ApplicationCameraTest, ABlendReachesItsEndAndStaysThere)
{
    m_app->SetCameraSetting(Placement(0.0f, 1000.0f, 10.0f, 0.0f));
    // The blend starts at the current game time and runs for 2 seconds, locking the camera from
    // the moment it begins.
    m_app->BlendCameraSetting(Placement(0.0f, 3000.0f, 30.0f, 0.0f), 2.0f);
    EXPECT_TRUE(Camera().IsLock());
    // The game clock advances 16.5 ms a step on average: 60 steps are about a second.
    CTimer& timer = CTimer::Instance();
    const float start = timer.GetCurrentSecond();
    while (timer.GetCurrentSecond() - start < 1.0f)
        timer.Advance();
    m_app->UpdateCamera();
    // The loop overshoots the second by part of a step, so the expected values use the measured
    // time: at t = 1.01 the distance is 1000 + 2000 x 1.01 / 2 = 2010 and the pitch 20.1.
    const float t = timer.GetCurrentSecond() - start;
    EXPECT_NEAR(Camera().GetDistance(), 1000.0f + 2000.0f * t / 2.0f, 1.0f);
    EXPECT_NEAR(Camera().GetPitch(), 10.0f + 20.0f * t / 2.0f, 0.1f);
    // Three seconds is past the end of the blend. If it ran on unclamped, the distance would be
    // 4000 instead of 3000.
    while (timer.GetCurrentSecond() - start < 3.0f)
        timer.Advance();
    m_app->UpdateCamera();
    EXPECT_NEAR(Camera().GetDistance(), 3000.0f, 1.0f);
    EXPECT_NEAR(Camera().GetPitch(), 30.0f, 0.1f);
}

TEST_F(ApplicationCameraTest, CameraFilesNeedAllThreeValuesOfEachList)
{
    struct Case
    {
        const char* text;
        bool loads;
    };
    const Case cases[] = {
        {"CenterPos 1 2 3\nCameraSetting 2500 15 90\nCmrPos 0 0 0\n", true},
        {"CenterPos 1 2 3\nCameraSetting 2500 15 90\nCmrPos 0 0\n", false},
        {"CenterPos 1 2 3\nCameraSetting 2500 15\nCmrPos 0 0 0\n", false},
        {"CameraSetting 2500 15 90\nCmrPos 0 0 0\n", false},
    };
    for (const Case& c : cases)
    {
        TestFolder::Write("camera.txt", c.text);
        // Puts the mode back to normal, so that the stand mode of a case that loaded cannot pass
        // for the result of the next one. A load that fails must leave the mode as it was.
        m_app->SetDefaultCamera();
        EXPECT_EQ(m_app->LoadCameraSetting("camera.txt"), c.loads) << c.text;
        EXPECT_EQ(m_app->GetCameraMode(),
                  c.loads ? CPythonApplication::CAMERA_MODE_STAND : CPythonApplication::CAMERA_MODE_NORMAL);
    }
    EXPECT_FALSE(m_app->LoadCameraSetting("missing.txt"));
}

TEST_F(ApplicationCameraTest, SavedCameraFilesLoadBack)
{
    m_app->SetCameraSetting(Placement(40.0f, 2000.0f, 12.0f, 30.0f));
    // The file records the followed centre, stored with its y negated.
    m_app->SetCenterPosition(40.0f, 40.0f, 0.0f);
    ASSERT_TRUE(m_app->SaveCameraSetting("saved_camera.txt"));
    const std::string text = TestFolder::Read("saved_camera.txt");
    float distance = 0.0f, pitch = 0.0f, rotation = 0.0f;
    const std::size_t line = text.find("CameraSetting ");
    ASSERT_NE(line, std::string::npos) << text;
    ASSERT_EQ(std::sscanf(text.c_str() + line, "CameraSetting %f %f %f", &distance, &pitch, &rotation), 3) << text;
    EXPECT_NEAR(distance, 2000.0f, 0.5f);
    EXPECT_NEAR(pitch, 12.0f, 0.1f);
    // The match stops before the value of z, so only x and the negated y are pinned down.
    EXPECT_NE(text.find("Line \"x;40|y;-40|z;"), std::string::npos) << text;
    // Leaves the special camera first, so the distance checked below has to come from the file.
    m_app->SetDefaultCamera();
    EXPECT_TRUE(m_app->LoadCameraSetting("saved_camera.txt"));
    EXPECT_NEAR(Camera().GetDistance(), 2000.0f, 1.0f);
    // Names that lead out of the working folder, absolute or through "..", make the save return
    // false.
    EXPECT_FALSE(m_app->SaveCameraSetting("/tmp/outside_camera.txt"));
    EXPECT_FALSE(m_app->SaveCameraSetting("../outside_camera.txt"));
}

// The writes are buffered and fail when the buffer goes out at the close: a file that stands for
// a device that is always full shows that the save reports them.
TEST_F(ApplicationCameraTest, ASaveWhoseWritesFailIsNotASuccess)
{
    std::error_code error;
    std::filesystem::create_symlink("/dev/full", "full_camera.txt", error);
    ASSERT_FALSE(error) << error.message();
    EXPECT_FALSE(m_app->SaveCameraSetting("full_camera.txt"));
}

TEST_F(ApplicationCameraTest, SpeedsFollowTheCameraSpeedPercent)
{
    m_app->SetCameraSpeed(200);
    m_app->SetCameraSetting(Placement(0.0f, 2000.0f, 10.0f, 20.0f));
    const float before = Camera().GetPitch();
    m_app->PitchCamera(1);
    m_app->UpdateCamera();
    EXPECT_NEAR(Camera().GetPitch() - before, 3.0f, 0.01f); // 1.5 degrees x 200 %
    // Stops the pitching, or the next update would go on tilting while the rotation is measured.
    m_app->PitchCamera(0);
    // The movie camera with Scroll Lock off turns exactly as the plain camera.
    m_app->EnableSpecialCameraMode();
    const float rotation = Camera().GetRoll();
    m_app->MovieRotateCamera(1);
    m_app->UpdateCamera();
    EXPECT_NEAR(Camera().GetRoll() - rotation, 3.0f, 0.01f);
}

TEST_F(ApplicationCameraTest, AChangedViewHoldsTheRenderBufferForThreeSeconds)
{
    m_app->SetCameraSetting(Placement(0.0f, 2000.0f, 10.0f, 20.0f));
    m_app->UpdateCamera();
    // Goes well past the hold that the first update may have started. A second update with an
    // unchanged view must not start another.
    m_clock.now += 5000;
    m_app->UpdateCamera(); // the same placement again: the view stands still
    EXPECT_FALSE(m_app->IsRenderBufferHeld());

    m_app->RotateCamera(1);
    m_app->UpdateCamera();
    // Stopping here keeps the view still in the update after the 3000 ms, which would otherwise
    // push the deadline further out.
    m_app->RotateCamera(0);
    EXPECT_TRUE(m_app->IsRenderBufferHeld());
    m_clock.now += 3000;
    m_app->UpdateCamera();
    EXPECT_TRUE(m_app->IsRenderBufferHeld()) << "held up to the deadline";
    // The hold includes its last millisecond: at 3000 it still stands, at 3001 it is over. No
    // update is needed in between, as the query itself looks at the clock.
    m_clock.now += 1;
    EXPECT_FALSE(m_app->IsRenderBufferHeld());
}
