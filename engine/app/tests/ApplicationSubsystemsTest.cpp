// The engine objects the application owns, and how its window procedure, frame step, script
// release and shutdown reach them.
#include "ApplicationTestSupport.h"
#include "PythonEnvironment.h"
#include "base/tests/TestFolder.h"
#include "sound/tests/FakeSoundLibrary.h"

#include "app/MovieMan.h"
#include "app/NetworkConnectionPump.h"
#include "app/PythonApplication.h"
#include "app/PythonLauncher.h"
#include "app/WebBrowser.h"
#include "app/WebPageMode.h"
#include "graphics/CameraManager.h"
#include "graphics/Screen.h"
#include "platform/input/Keyboard.h"
#include "platform/movie/MovieDecoder.h"
#include "platform/shell/ShellOpen.h"
#include "platform/time/Clock.h"
#include "platform/window/AppWindow.h"
#include "sound/SoundManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Neither Create nor Destroy is called here, so the singletons must come from the constructor
// alone and go with the destructor alone. The inner block bounds the application's life: the
// checks inside it see the objects alive, those after it see them gone.
TEST(ApplicationSubsystemsTest, TheApplicationOwnsTheEngineObjects)
{
    // The folder comes first and outlives the application, so that the settings file is in place
    // when the constructor reads it.
    TestFolder folder;
    // The settings are read while the application is built, after the sound manager: their
    // volumes reach it at once.
    TestFolder::Write("Settings/varek2.cfg", "MUSIC_VOLUME\t0.250\nVOICE_VOLUME\t2\n");
    {
        CPythonApplication app;
        EXPECT_NE(CSoundManager::InstancePtr(), nullptr);
        EXPECT_NE(CMovieMan::InstancePtr(), nullptr);
        EXPECT_NE(CWebPageMode::InstancePtr(), nullptr);
        EXPECT_NE(UI::CWindowManager::InstancePtr(), nullptr);
        EXPECT_NE(CServerStateChecker::InstancePtr(), nullptr);
        EXPECT_NE(CPythonGraphic::InstancePtr(), nullptr);
        EXPECT_NE(CPythonNetworkStream::InstancePtr(), nullptr);
        EXPECT_NE(CPythonPlayer::InstancePtr(), nullptr);
        EXPECT_NE(CAccountConnector::InstancePtr(), nullptr);
        EXPECT_NE(CRenderTargetManager::InstancePtr(), nullptr);
        EXPECT_NE(CPythonCharacterManager::InstancePtr(), nullptr);
        // The abstract interface must lead to this very object. With a second instance, code that
        // goes through the interface would work on other characters than code that uses the
        // concrete class.
        EXPECT_EQ(IAbstractCharacterManager::GetSingletonPtr(), CPythonCharacterManager::InstancePtr());
        EXPECT_NE(UI::GetWindowHost(), nullptr);
        // The managers have unrelated types, so their addresses are cast to const void* to share
        // one list. Only their presence is checked.
        for (const void* tables : {static_cast<const void*>(CRaceManager::InstancePtr()),
                                   static_cast<const void*>(CItemManager::InstancePtr()),
                                   static_cast<const void*>(CEffectManager::InstancePtr()),
                                   static_cast<const void*>(CPythonNonPlayer::InstancePtr()),
                                   static_cast<const void*>(CPythonWiki::InstancePtr()),
                                   static_cast<const void*>(CPythonSkill::InstancePtr()),
                                   static_cast<const void*>(CPythonShop::InstancePtr()),
                                   static_cast<const void*>(CPythonExchange::InstancePtr()),
                                   static_cast<const void*>(CPythonChangeLook::InstancePtr()),
                                   static_cast<const void*>(CPythonSwitchbot::InstancePtr())})
            EXPECT_NE(tables, nullptr);

        // The two settings are taken over differently. The music volume 0.250 arrives unchanged,
        // while the voice volume 2 becomes 0.4, a fifth for each step, and then goes through
        // VolumeCurve.
        EXPECT_FLOAT_EQ(CSoundManager::Instance().GetMusicVolume(), 0.25f);
        EXPECT_FLOAT_EQ(CSoundManager::Instance().GetSoundVolume(), CSoundManager::VolumeCurve(0.4f));
    }
    // The destructor has run by now. Each pointer must be back at null and not left on the old
    // object, because later tests build another application in the same process.
    EXPECT_EQ(CSoundManager::InstancePtr(), nullptr);
    EXPECT_EQ(CMovieMan::InstancePtr(), nullptr);
    EXPECT_EQ(CWebPageMode::InstancePtr(), nullptr);
    EXPECT_EQ(UI::CWindowManager::InstancePtr(), nullptr);
    EXPECT_EQ(CRaceManager::InstancePtr(), nullptr);
    EXPECT_EQ(CEffectManager::InstancePtr(), nullptr);
    EXPECT_EQ(CItemManager::InstancePtr(), nullptr);
    EXPECT_EQ(CPythonShop::InstancePtr(), nullptr);
    EXPECT_EQ(CPythonSwitchbot::InstancePtr(), nullptr);
    EXPECT_EQ(CPythonGraphic::InstancePtr(), nullptr);
    EXPECT_EQ(CPythonNetworkStream::InstancePtr(), nullptr);
    EXPECT_EQ(CRenderTargetManager::InstancePtr(), nullptr);
    EXPECT_EQ(CPythonCharacterManager::InstancePtr(), nullptr);
    EXPECT_EQ(UI::GetWindowHost(), nullptr);
}

TEST(ApplicationSubsystemsTest, KeysAreHeldBackOnlyWhileTheGameConnectionLoads)
{
    TestFolder folder;
    CPythonApplication app;
    // The pump is built from connection objects that exist only while the application does, so it
    // is declared after app and therefore destroyed before it.
    CNetworkConnectionPump pump(CPythonNetworkStream::Instance(), CGuildMarkUploader::Instance(),
                                CGuildMarkDownloader::Instance(), CAccountConnector::Instance());
    EXPECT_FALSE(pump.IsKeyInputBlocked()) << "off line";
    CPythonNetworkStream::Instance().SetLoadingPhase();
    EXPECT_TRUE(pump.IsKeyInputBlocked());
    // The block follows the current phase and does not latch: leaving the loading phase frees the
    // keys again without any reset of the pump.
    CPythonNetworkStream::Instance().SetOffLinePhase();
    EXPECT_FALSE(pump.IsKeyInputBlocked());
    pump.ProcessConnections(); // nothing connected: nothing to do, nothing breaks
}

// Without a character of its own the player stands at the view centre the application was given.
TEST(ApplicationSubsystemsTest, WithoutACharacterThePlayerStandsAtTheViewCentre)
{
    TestFolder folder;
    CPythonApplication app;
    // Three different values are used so that swapped axes would show. The player must return them
    // without a sign change or scaling, which is why the checks below compare exactly.
    app.SetCenterPosition(1200.0f, 3400.0f, 56.0f);
    TPixelPosition position;
    CPythonPlayer::Instance().GetMainCharacterPosition(&position);
    EXPECT_EQ(position.x, 1200.0f);
    EXPECT_EQ(position.y, 3400.0f);
    EXPECT_EQ(position.z, 56.0f);
}
// Each registered module is turned into its index in the expected list, and those indices must
// then rise strictly. Modules registered as pack, grp, app give 0, 3, 7 and pass; pack, app, grp
// give 0, 7, 3 and fail.
TEST(ApplicationSubsystemsTest, EngineModulesAreRegisteredInStartUpOrder)
{
    // The result is dropped. The call is made so that the launcher is set up before its module
    // list is read below.
    TestLauncher();
    const std::vector<std::string> order{"pack",
                                         "dbg",
                                         "ime",
                                         "grp",
                                         "grpImage",
                                         "grpText",
                                         "wndMgr",
                                         "app",
                                         "systemSetting",
                                         "chr",
                                         "chrmgr",
                                         "player",
                                         "item",
                                         "nonplayer",
                                         "exchange",
                                         "zubshop",
                                         "chat",
                                         "textTail",
                                         "net",
                                         "miniMap",
                                         "profiler",
                                         "event",
                                         "effect",
                                         "fly",
                                         "snd",
                                         "eventMgr",
                                         "shop",
                                         "skill",
                                         "quest",
                                         "background",
                                         "messenger",
                                         "acce",
                                         "renderTarget",
                                         "wikipedia",
                                         "cube_renewal",
                                         "switchbot",
                                         "cpsm",
                                         "safebox",
                                         "guild",
                                         "changelook",
                                         "ServerStateChecker",
                                         "rootlib",
                                         "uiscriptlib"};
    std::vector<size_t> positions;
    for (const std::string& name : CPythonLauncher::GetAppendedModules())
    {
        const auto found = std::find(order.begin(), order.end(), name);
        // A module that is not in the expected list is passed over, so adding one does not break
        // this test, but its place in the order is not checked until its name is added above.
        if (found != order.end())
            positions.push_back(size_t(found - order.begin()));
    }
    // An empty or very short list would count as sorted, so a minimum number of known modules is
    // required first.
    EXPECT_GE(positions.size(), 15u);
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
    // adjacent_find sees equal neighbours only. That is enough here, because in a sorted list the
    // two entries of a repeated module stand side by side.
    EXPECT_EQ(std::adjacent_find(positions.begin(), positions.end()), positions.end()) << "each module once";
}

// With a window: the application's default targets, its window procedure and its shutdown.
class ApplicationWindowJoinTest : public ::testing::Test
{
protected:
    // The order matters: the settings file must exist before the application is constructed, and
    // the clock must be set before Create. A skip returns early with m_app still empty, and
    // TearDown runs all the same.
    void SetUp() override
    {
        if (!std::getenv("DISPLAY"))
            GTEST_SKIP() << "needs a display (the tests run under Xvfb in CI)";
        TestFolder::Write("Settings/varek2.cfg", "WIDTH\t800\nHEIGHT\t600\nWINDOWED\t1\nNO_SOUND_CARD\t1\n");
        // Focus changes from the real desktop are shut out, so the focus moves only when a test
        // injects an event. Otherwise another window on the display could mute the sound or stop
        // the input in the middle of a test.
        platform::IgnoreSystemFocusChanges(true);
        // The command "true" does nothing and succeeds, so opening a page starts no real browser.
        platform::SetBrowserOpener("true");
        m_app = std::make_unique<CPythonApplication>();
        m_app->SetFrameClock(&m_clock);
        ASSERT_TRUE(m_app->Create(nullptr, "join test", 800, 600, 1));
        m_window = m_app->GetWindowHandle();
        // With the system's focus events ignored, the window would never learn that it is active.
        // The event is injected and handled here, before the test body begins.
        platform::InjectWindowEvent(m_window, platform::EWindowEvent::FocusGained);
        ASSERT_TRUE(Pump());
        UI::CWindowManager::Instance().SetScreenSize(800, 600);
    }

    // The process-wide switches are put back first, before the early return, so that a skipped
    // test does not leave them changed for the tests after it.
    void TearDown() override
    {
        platform::IgnoreSystemFocusChanges(false);
        platform::SetBrowserOpener("xdg-open");
        if (!m_app)
            return;
        // A failed ASSERT can leave a page open, so it is closed here. After the shutdown test
        // this call and the next one run on an application already destroyed, so both must bear
        // being called again.
        m_app->HideWebPage();
        m_app->ReleaseScriptObjects();
        if (!m_destroyed)
            m_app->Destroy();
        m_app.reset();
    }

    // Handles what is queued and returns without waiting for more. The result is false when
    // MessageProcess asks for the end, and any messages behind that one then stay in the queue.
    bool Pump()
    {
        while (CMSApplication::IsMessageWaiting())
            if (!CMSApplication::MessageProcess())
                return false;
        return true;
    }

    // A shown, focused window of the "UI" layer whose handler records its key events.
    UI::CWindow* FocusedWindow()
    {
        // The handler is a global of the script, so RecordedKeys can find it by name later. Each
        // call binds a new object with an empty key list.
        EXPECT_TRUE(TestLauncher().RunLine("class JoinKeyHandler:\n"
                                           "    def __init__(self):\n"
                                           "        self.keys = []\n"
                                           "    def OnKeyDown(self, key):\n"
                                           "        self.keys.append(key)\n"
                                           "        return True\n"
                                           "join_key_handler = JoinKeyHandler()\n"));
        PyObject* handler = Eval("join_key_handler");
        UI::CWindow* window = UI::CWindowManager::Instance().RegisterWindow(handler, "UI");
        // Eval gave this function a reference of its own, which is returned here. The handler
        // lives on, because the script's global still holds it.
        Py_DECREF(handler);
        window->Show();
        UI::CWindowManager::Instance().SetFocus(window);
        return window;
    }

    // Gives the key list as Python prints it, such as "[30, 32]". A failed evaluation gives an
    // empty string, which makes the comparison fail instead of reading a null object.
    std::string RecordedKeys()
    {
        PyObject* keys = Eval("repr(join_key_handler.keys)");
        // The characters belong to the Python string, so they are copied into text before the
        // reference is given up.
        std::string text = keys ? PyUnicode_AsUTF8(keys) : "";
        Py_XDECREF(keys);
        return text;
    }

    // Members are destroyed in reverse order: the folder and the clock stand before the
    // application because it uses both for as long as it lives.
    TestFolder m_folder;
    CFakeFrameClock m_clock;
    std::unique_ptr<CPythonApplication> m_app;
    HWND m_window = nullptr;
    // Set by a test that calls Destroy itself, so that TearDown does not call it a second time.
    bool m_destroyed = false;
};

TEST_F(ApplicationWindowJoinTest, InputReachesTheWindowManagerUnlessTheConnectionLoads)
{
    FocusedWindow();
    platform::InjectMouseMove(m_window, 120, 45);
    platform::InjectKeyEvent(m_window, platform::DIK_A, true);
    ASSERT_TRUE(Pump());
    // Pump only takes the events from the queue. The frame step runs as well before the results
    // are read, so the whole path from the window to the script handler is covered.
    m_app->Process();
    int32_t x = 0, y = 0;
    UI::CWindowManager::Instance().GetMousePosition(x, y);
    EXPECT_EQ(x, 120);
    EXPECT_EQ(y, 45);
    // DIK_A has the value 30, S has 31 and D has 32, so the printed list shows which presses came
    // through.
    EXPECT_EQ(RecordedKeys(), "[30]");

    CPythonNetworkStream::Instance().SetLoadingPhase();
    platform::InjectKeyEvent(m_window, platform::DIK_S, true);
    ASSERT_TRUE(Pump());
    m_app->Process();
    EXPECT_EQ(RecordedKeys(), "[30]") << "held back while loading";

    CPythonNetworkStream::Instance().SetOffLinePhase();
    platform::InjectKeyEvent(m_window, platform::DIK_D, true);
    ASSERT_TRUE(Pump());
    m_app->Process();
    // There is no 31: a key pressed during loading is lost, not kept for later. A and D appear
    // once each although no release was sent, so a held key is not reported again.
    EXPECT_EQ(RecordedKeys(), "[30, 32]");
}

TEST_F(ApplicationWindowJoinTest, LosingTheFocusMutesTheSoundAndRegainingItRestoresIt)
{
    CSoundManager& sound = CSoundManager::Instance();
    sound.SetMusicVolume(0.5f);
    platform::InjectWindowEvent(m_window, platform::EWindowEvent::FocusLost);
    ASSERT_TRUE(Pump());
    EXPECT_TRUE(sound.IsMuted());
    // While muted the manager reports 0, so the 0.5 has to be kept elsewhere for the return of the
    // focus. This works without a sound card, which the fixture's settings switch off.
    EXPECT_EQ(sound.GetMusicVolume(), 0.0f);
    platform::InjectWindowEvent(m_window, platform::EWindowEvent::FocusGained);
    ASSERT_TRUE(Pump());
    EXPECT_FALSE(sound.IsMuted());
    EXPECT_FLOAT_EQ(sound.GetMusicVolume(), 0.5f);
}

TEST_F(ApplicationWindowJoinTest, TheWheelIsLeftToAnOpenWebPage)
{
    CRecordingUITarget ui;
    // The recorder takes the place of the window manager, so the wheel events that get through can
    // be read from its list.
    m_app->SetUIEventTarget(&ui);
    m_app->SetCursorMode(1);
    m_app->ShowWebPage("https://shop.example/", RECT{10, 20, 300, 400});
    ASSERT_TRUE(m_app->IsWebPageMode());
    EXPECT_EQ(GetWebPageParent(), m_window);
    EXPECT_FALSE(m_app->IsSoftwareCursor()) << "the system cursor while a page is open";
    platform::InjectMouseWheel(m_window, 1);
    ASSERT_TRUE(Pump());
    EXPECT_TRUE(ui.events.empty());
    m_app->HideWebPage();
    EXPECT_FALSE(m_app->IsWebPageMode());
    platform::InjectMouseWheel(m_window, 1);
    ASSERT_TRUE(Pump());
    // One notch arrives as 120. The recorder answers false to the first call, meaning the wheel
    // was not taken, and the application then goes on to the wheel-up call.
    EXPECT_EQ(ui.events, (std::vector<std::string>{"Wheel 120", "WheelUp"}));
}

TEST_F(ApplicationWindowJoinTest, InputQueuedDuringAMovieIsDroppedAndOtherMessagesStay)
{
    CRecordingUITarget ui;
    m_app->SetUIEventTarget(&ui);
    // Nothing is pumped between these injections, so all five messages are waiting together when
    // the input is removed.
    platform::InjectKeyEvent(m_window, platform::DIK_SPACE, true);
    platform::InjectMouseButton(m_window, 0, true, 5, 5);
    platform::InjectMouseButton(m_window, 0, false, 5, 5);
    platform::InjectMouseWheel(m_window, -1);
    platform::InjectWindowEvent(m_window, platform::EWindowEvent::Close);
    platform::RemoveInputMessages(m_window);
    ASSERT_TRUE(Pump());
    // Only the close request, which reaches the target as "Exit", is left. A button press that
    // slipped through would show up as "LDown 5 5".
    EXPECT_EQ(ui.events, std::vector<std::string>{"Exit"});
}

TEST_F(ApplicationWindowJoinTest, HeldSkipInputEndsAMovieAndNoInputOfTheMovieReachesTheWindows)
{
    // Six hundred pictures at ten per second would take a minute: a movie that ends within half
    // of that was ended by the held input, however loaded the machine.
    const std::vector<uint32_t> green(16 * 12, 0xFF00FF00u);
    ASSERT_TRUE(platform::WriteMovie("long.avi", 16, 12, 10, std::vector<std::vector<uint32_t>>(600, green)));
    CRecordingUITarget ui;
    m_app->SetUIEventTarget(&ui);
    struct SCase
    {
        // Each case brings its own pair of actions, so the same loop can test two keys and a mouse
        // button.
        const char* name;
        std::function<void()> hold;
        std::function<void()> release;
    };
    const SCase cases[] = {
        {"Space", [this] { platform::InjectKeyEvent(m_window, platform::DIK_SPACE, true); },
         [this] { platform::InjectKeyEvent(m_window, platform::DIK_SPACE, false); }},
        {"Escape", [this] { platform::InjectKeyEvent(m_window, platform::DIK_ESCAPE, true); },
         [this] { platform::InjectKeyEvent(m_window, platform::DIK_ESCAPE, false); }},
        {"left button", [this] { platform::InjectMouseButton(m_window, 0, true, 5, 5); },
         [this] { platform::InjectMouseButton(m_window, 0, false, 5, 5); }},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The input is already down when the movie starts, so the player must notice a held key or
        // button and not only a new press.
        c.hold();
        platform::InjectWindowEvent(m_window, platform::EWindowEvent::Close);
        const uint32_t start = platform::MillisecondClock();
        EXPECT_TRUE(CMovieMan::Instance().PlayMovie("long.avi", true, false, 0xFF000000u));
        // The subtraction is unsigned, so the measured time stays right even if the millisecond
        // counter wraps during the movie.
        EXPECT_LT(platform::MillisecondClock() - start, 30000u);
        // The release comes after the movie, and it too must leave no trace: the list checked
        // below may hold the close request alone.
        c.release();
        ASSERT_TRUE(Pump());
        m_app->Process();
        // Closing was handled while the movie ran; the held input never reached the windows.
        EXPECT_EQ(ui.events, std::vector<std::string>{"Exit"});
        // The recorder is shared by the cases, so it is emptied for the exact comparison in the
        // next one.
        ui.events.clear();
    }
}

TEST_F(ApplicationWindowJoinTest, TheGameRenderPicksAlongTheWindowsMouse)
{
    CGraphicBase::SetPerspective(30.0f, 4.0f / 3.0f, 100.0f, 10000.0f);
    UI::CWindowManager& windows = UI::CWindowManager::Instance();
    windows.SetResolution(800, 600);
    // No message is pumped here. The mouse is moved in the window manager itself, and RenderGame
    // has to read it there and renew the pick ray before the ray is fetched.
    const auto pickDirection = [&](int x, int y) {
        windows.RunMouseMove(x, y);
        m_app->RenderGame();
        D3DXVECTOR3 origin{};
        D3DXVECTOR3 direction{};
        CScreen::GetPickRay(&origin, &direction);
        return direction;
    };
    // The points 100 and 700 lie equally far from the middle of the 800 pixel width, at half
    // height, so their rays must differ in x.
    const D3DXVECTOR3 left = pickDirection(100, 300);
    const D3DXVECTOR3 right = pickDirection(700, 300);
    const D3DXVECTOR3 again = pickDirection(100, 300);
    EXPECT_NE(left.x, right.x);
    // Returning to the first point must give exactly the same ray: it depends on the mouse
    // position alone and not on the frames rendered before.
    EXPECT_EQ(left.x, again.x);
    EXPECT_EQ(left.y, again.y);
}

TEST_F(ApplicationWindowJoinTest, ShutdownClosesThePageAndFreesTheWindowsBeforeTheResources)
{
    UI::CWindow* window = FocusedWindow();
    UI::CWindowManager& windows = UI::CWindowManager::Instance();
    ASSERT_TRUE(windows.IsOwned(window));
    m_app->ShowWebPage("https://shop.example/", RECT{0, 0, 100, 100});
    ASSERT_TRUE(IsWebPageOpen());

    m_app->ReleaseScriptObjects();
    m_app->Destroy();
    m_destroyed = true;
    EXPECT_FALSE(IsWebPageOpen());
    // The window may be freed by now, so its address only serves as a key for the question and
    // must not be followed.
    EXPECT_FALSE(windows.IsOwned(window));
    EXPECT_EQ(windows.GetFocus(), nullptr);
    // The manager and its layers outlast Destroy and go only with the application object, which is
    // why they can still be asked here.
    EXPECT_TRUE(windows.GetLayer("UI")->GetChildren().empty());
}

TEST(ApplicationSoundTest, TheSoundCardSettingDecidesWhetherSoundStartsAndTheListenerFollowsTheCamera)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "needs a display (the tests run under Xvfb in CI)";
    struct SCase
    {
        const char* settings;
        bool created;
    };
    // The two cases differ only in NO_SOUND_CARD: without that line sound starts, and with the
    // value 1 it does not.
    for (const SCase& c : {SCase{"WIDTH\t320\nHEIGHT\t240\nWINDOWED\t1\n", true},
                           SCase{"WIDTH\t320\nHEIGHT\t240\nWINDOWED\t1\nNO_SOUND_CARD\t1\n", false}})
    {
        SCOPED_TRACE(c.settings);
        TestFolder folder;
        TestFolder::Write("Settings/varek2.cfg", c.settings);
        // The fake library and the clock are declared outside the inner block, so the application
        // is gone before either of them.
        FakeSoundLibrary library;
        CFakeFrameClock clock;
        {
            CPythonApplication app;
            app.SetFrameClock(&clock);
            ASSERT_TRUE(app.Create(nullptr, "sound test", 320, 240, 1));
            EXPECT_EQ(CSoundManager::Instance().IsCreated(), c.created);
            if (c.created)
            {
                app.SetCenterPosition(100.0f, 200.0f, 30.0f);
                // The listener is set during the frame step, so one step must run before the
                // library's orientation is read.
                app.Process();
                const CCamera* camera = CCameraManager::Instance().GetCurrentCamera();
                ASSERT_NE(camera, nullptr);
                const D3DXVECTOR3 facing = camera->GetView();
                const D3DXVECTOR3 up = camera->GetUp();
                // The library's z axis points the other way.
                const std::vector<float> expected{facing.x, facing.y, -facing.z, up.x, up.y, -up.z};
                // The library gets six numbers, first the facing and then the up vector, each with
                // z negated. A facing of (0, 0.8, -0.6) is therefore expected as 0, 0.8, 0.6.
                EXPECT_EQ(library.orientation, expected);
            }
            app.ReleaseScriptObjects();
            app.Destroy();
        }
    }
}
} // namespace
