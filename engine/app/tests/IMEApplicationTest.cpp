// The input editor inside the application: system text and key events injected into the
// application's window go through the message pump and the window procedure to the editor,
// whose events reach the window toolkit as the script windows' OnIME... events.
#include "ApplicationTestSupport.h"
#include "base/tests/TestFolder.h"

#include "app/PythonApplication.h"
#include "app/PythonIME.h"
#include "platform/input/Keyboard.h"
#include "platform/window/AppWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace
{
constexpr WPARAM kOpenCandidate = 5;  // IMN_OPENCANDIDATE
constexpr WPARAM kCloseCandidate = 4; // IMN_CLOSECANDIDATE

// Adds the editor's events to the recorded list in the order they arrive, so tests can compare
// whole sequences.
class CIMERecordingTarget : public CRecordingUITarget
{
public:
    bool SendIMETab() override
    {
        Add("IMETab");
        return true;
    }
    bool SendIMEReturn() override
    {
        Add("IMEReturn");
        return true;
    }
    void SendIMEChangeCodePage() override { Add("IMEChangeCodePage"); }
    void SendIMEOpenCandidateList() override { Add("IMEOpenCandidateList"); }
    void SendIMECloseCandidateList() override { Add("IMECloseCandidateList"); }
};

class IMEApplicationTest : public ::testing::Test
{
protected:
    void SetUp() override { Start(""); }

    // Takes extra settings so that a derived fixture can change the configuration, which has to be
    // on disk before the application is constructed.
    void Start(const std::string& extraSettings)
    {
        // The skip leaves this function with m_app still null; the test body is not run, but
        // TearDown is.
        if (!std::getenv("DISPLAY"))
            GTEST_SKIP() << "needs a display (the tests run under Xvfb in CI)";
        TestFolder::Write("Settings/varek2.cfg",
                          "WIDTH\t800\nHEIGHT\t600\nWINDOWED\t1\nNO_SOUND_CARD\t1\n" + extraSettings);
        m_app = std::make_unique<CPythonApplication>();
        m_app->SetFrameClock(&m_clock);
        ASSERT_TRUE(m_app->Create(nullptr, "ime test", 800, 600, 1));
        m_window = m_app->GetWindowHandle();
        // Messages left over from creating the window are handled before the recording target is
        // attached, so they do not show up in its events.
        Pump();
        m_app->SetUIEventTarget(&m_ui);
        CPythonIME& editor = CPythonIME::Instance();
        editor.EnableCaptureInput();
        editor.SetMax(20);
    }

    void TearDown() override
    {
        // Null after a skipped start. If Create failed, the application exists and is still taken
        // down below.
        if (!m_app)
            return;
        m_app->ReleaseScriptObjects();
        m_app->Destroy();
        m_app.reset();
    }

    // Handles messages until none is waiting. Injected input takes effect here, so a test must
    // call this before it looks at the text or the events. A failed assertion leaves this function
    // only, not the test that called it.
    void Pump()
    {
        while (CMSApplication::IsMessageWaiting())
            ASSERT_TRUE(CMSApplication::MessageProcess());
    }

    std::string Text() const
    {
        std::string text;
        CPythonIME::Instance().GetText(text);
        return text;
    }

    // Comparing rfind(..., 0) with 0 is a test for a prefix. IMEKeyDown events are dropped, so the
    // lists hold what the editor did and not the raw key presses.
    std::vector<std::string> ImeEvents() const
    {
        std::vector<std::string> found;
        for (const std::string& event : m_ui.events)
            if (event.rfind("IME", 0) == 0 && event.rfind("IMEKeyDown", 0) != 0)
                found.push_back(event);
        return found;
    }

    // Members are destroyed in reverse order: the clock and the target, which the application is
    // given by pointer, outlive it, and the folder goes last.
    TestFolder m_folder;
    CFakeFrameClock m_clock;
    CIMERecordingTarget m_ui;
    std::unique_ptr<CPythonApplication> m_app;
    HWND m_window = nullptr;
};
} // namespace

// The bar comes back doubled in the editor's text, yet it counts as one update: three characters
// typed, three events, four characters stored.
TEST_F(IMEApplicationTest, TypedTextReachesTheEditorAndTheFocusedWindow)
{
    platform::InjectTextInput(m_window, "ab|");
    Pump();
    EXPECT_EQ(Text(), "ab||");
    EXPECT_EQ(ImeEvents(), std::vector<std::string>(3, "IMEUpdate"));
}

// The bytes EA B0 80 are the UTF-8 form of the syllable. Two updates for "x" and the syllable show
// that its two bytes went in together, not one at a time.
TEST_F(IMEApplicationTest, TextTheKeyboardCannotTypeAsOneByteIsInsertedWhole)
{
    // The locale's code page is 949: the syllable is the two bytes B0 A1.
    platform::InjectTextInput(m_window, "x\xEA\xB0\x80");
    Pump();
    EXPECT_EQ(Text(), "x\xB0\xA1");
    EXPECT_EQ(ImeEvents(), std::vector<std::string>(2, "IMEUpdate"));
}

TEST_F(IMEApplicationTest, EditingKeysBecomeEditorCharacters)
{
    platform::InjectTextInput(m_window, "abc");
    Pump();
    m_ui.events.clear();
    // The cases build on each other: backspace shortens "abc" to "ab", then return and tab must
    // leave that text alone and send just their own event.
    const struct
    {
        uint8_t key;
        const char* event;
        const char* text;
    } cases[] = {
        {platform::DIK_BACK, "IMEUpdate", "ab"},
        {platform::DIK_RETURN, "IMEReturn", "ab"},
        {platform::DIK_TAB, "IMETab", "ab"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.event);
        m_ui.events.clear();
        platform::InjectKeyEvent(m_window, c.key, true);
        platform::InjectKeyEvent(m_window, c.key, false);
        Pump();
        EXPECT_EQ(ImeEvents(), std::vector<std::string>{c.event});
        EXPECT_EQ(Text(), c.text);
    }
}

// Start has switched capture on, so it is switched off again here; the same injected text then
// changes neither the editor nor the event list.
TEST_F(IMEApplicationTest, NothingIsTypedWithoutCapture)
{
    CPythonIME::Instance().DisableCaptureInput();
    platform::InjectTextInput(m_window, "ab");
    Pump();
    EXPECT_EQ(Text(), "");
    EXPECT_TRUE(ImeEvents().empty());
}

// The window procedure is called directly, so no pumping is needed. Each notification gives its
// list event first and an IMEUpdate after it.
TEST_F(IMEApplicationTest, CandidateNotificationsGoToTheFocusedWindow)
{
    m_app->WindowProcedure(m_window, WM_IME_NOTIFY, kOpenCandidate, 0);
    m_app->WindowProcedure(m_window, WM_IME_NOTIFY, kCloseCandidate, 0);
    EXPECT_EQ(ImeEvents(),
              (std::vector<std::string>{"IMEOpenCandidateList", "IMEUpdate", "IMECloseCandidateList", "IMEUpdate"}));
}

class IMESystemCandidateTest : public IMEApplicationTest
{
protected:
    // Replaces the base SetUp instead of extending it, since the setting must be in the file that
    // Start writes before it creates the application.
    void SetUp() override { Start("USE_DEFAULT_IME\t1\n"); }
};

// The same two notifications as in the test above: the list events are gone, while the update
// after each one remains.
TEST_F(IMESystemCandidateTest, CandidateNotificationsAreLeftToTheSystem)
{
    m_app->WindowProcedure(m_window, WM_IME_NOTIFY, kOpenCandidate, 0);
    m_app->WindowProcedure(m_window, WM_IME_NOTIFY, kCloseCandidate, 0);
    EXPECT_EQ(ImeEvents(), (std::vector<std::string>{"IMEUpdate", "IMEUpdate"}));
}
