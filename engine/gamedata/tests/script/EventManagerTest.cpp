// The quest text interpreter driven as the dialogs drive it, with a real device for the default
// font, script handlers that record every call, and clocks the test moves.
#include "ScriptModuleTest.h"

#include "base/Charset.h"
#include "gamedata/PythonEventManager.h"
#include "gamedata/PythonMiniMap.h"
#include "graphics/CameraManager.h"
#include "graphics/DefaultFont.h"
#include "graphics/GraphicDevice.h"
#include "graphics/GraphicText.h"
#include "graphics/GraphicTextInstance.h"
#include "graphics/Screen.h"
#include "graphics/StateManager.h"
#include "net/PythonNetworkStream.h"
#include "platform/gfx/RenderWindow.h"

#include <random>
#include <string>
#include <vector>

namespace
{
// Milliseconds handed out by WallClock. The confirmation countdown reads this clock, so adding
// 1000 makes one second of its timeout pass without any real waiting.
uint32_t g_wallMs = 0;
// Milliseconds handed out by ElapsedClock as the length of one frame. Letters and sleeps spend
// this time, so one UpdateEventSet call advances a script by exactly this much.
uint32_t g_elapsedMs = 0;

uint32_t WallClock()
{
    return g_wallMs;
}

uint32_t ElapsedClock()
{
    return g_elapsedMs;
}

class EventManagerTest : public CScriptModuleTest
{
protected:
    // The window comes before the device that draws into it, and the device before any text is
    // made. The "fnt" creator is registered before the default font is named, so the font resource
    // can be built when a line first needs it.
    void SetUp() override
    {
        CScriptModuleTest::SetUp();
        m_window = platform::CreateRenderWindow("event test", 64, 64, false);
        ASSERT_NE(m_window, nullptr);
        ASSERT_EQ(m_device.Create(m_window, 64, 64, true, 32, 0, 0), uint32_t(CGraphicDevice::CREATE_OK));
        m_resources->RegisterResourceNewFunctionPointer(
            "fnt", [](const char* name) { return std::make_unique<CGraphicText>(name); });
        // The default code page is shared by the whole process, and some tests change it, so the
        // old value is kept for TearDown to restore.
        m_previousCodePage = GetDefaultCodePage();
        SetDefaultCodePage(1252);
        SetDefaultFontName("DejaVu Sans:12");
        // Both clocks are globals that outlive the fixture and one test moves the wall clock, so
        // each test starts them again from the same values.
        g_wallMs = 100'000;
        g_elapsedMs = 16;
        m_events.SetClocks(WallClock, ElapsedClock);
        m_stream.SetSendBufferSize(4096);
        ImportModule("event");
        // Python calls __getattr__ just for names it cannot find, so calls is read as a normal
        // list while another name returns a function that appends (name, arguments...). Names
        // starting with two underscores raise AttributeError, otherwise Python's own probes would
        // be recorded too. Two recorders are made so that calls to the dialog handler and to the
        // interface window can be told apart.
        Run("class Recorder:\n"
            "    def __init__(self):\n"
            "        self.calls = []\n"
            "    def __getattr__(self, name):\n"
            "        if name.startswith('__'):\n"
            "            raise AttributeError(name)\n"
            "        return lambda *args: self.calls.append((name,) + args)\n"
            "handler = Recorder()\n"
            "interface = Recorder()\n"
            "event.SetInterfaceWindow(interface)\n");
    }

    // The manager is a member and would outlive this method, so it is emptied by hand while the
    // interpreter and device still exist. Its references to Python objects go first, then the
    // script's own names, then the fonts, and the device and window last.
    void TearDown() override
    {
        m_events.Destroy();
        m_events.ReleaseScriptObjects();
        Run("handler = interface = None");
        ReleaseDefaultFonts();
        SetDefaultCodePage(m_previousCodePage);
        m_device.Destroy();
        platform::DestroyRenderWindow(m_window);
        CScriptModuleTest::TearDown();
    }

    // Registers the text with the recorder as its handler.
    int Register(const std::string& script)
    {
        // A failed registration returns a negative handle, which is passed on without a handler
        // being set. On success the handler is in place before the first update, so no callback is
        // missed.
        const int handle = m_events.RegisterEventSetFromString(script);
        if (handle >= 0)
            Run("event.SetEventHandler(" + std::to_string(handle) + ", handler)");
        return handle;
    }

    // Text of the line still being typed. Once a line is finished its text is found through
    // FinishedText instead, and this starts again with the next letter.
    std::string CurrentLine(int handle) { return m_events.GetEventSet(handle)->strCurrentLine; }
    std::string Calls(const char* who = "handler") { return Repr(std::string(who) + ".calls"); }
    std::string FinishedText(int handle, size_t line)
    {
        // The bounds-checked at() throws on a line that was never finished, so a wrong line count
        // fails the test instead of reading past the list.
        return m_events.GetEventSet(handle)->ScriptTextLineList.at(line).pInstance->GetText();
    }

    // Draws the set on a cleared screen and counts the lit pixels in rows [y1, y2).
    int InkInRows(int handle, int y1, int y2)
    {
        // The projection has the size of the 64 by 64 window, so one unit is one pixel and the row
        // numbers of the callers match text positions.
        CScreen::SetOrtho2D(64.0f, 64.0f, 400.0f);
        CScreen::Identity();
        CStateManager& states = CStateManager::Instance();
        states.SetRenderState(D3DRS_ZENABLE, 0);
        states.SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
        states.SetRenderState(D3DRS_LIGHTING, 0);
        // Glyph coverage comes from the texture's alpha, multiplied by the letter colour's alpha.
        // Without blending, the transparent part of each glyph's rectangle would be drawn as solid
        // colour and be counted as ink.
        states.SetRenderState(D3DRS_ALPHABLENDENABLE, 1);
        states.SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
        states.SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
        states.SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
        states.SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
        states.SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
        states.SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
        states.SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
        states.SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
        // This helper returns a value, so it uses EXPECT; the ASSERT macros return without one and
        // would not compile here.
        EXPECT_TRUE(CScreen::Begin());
        CScreen::SetClearColor(0, 0, 0, 1);
        CScreen::Clear();
        m_events.RenderEventSet(handle);
        std::vector<uint32_t> pixels;
        uint32_t width = 0, height = 0;
        // The pixels are read back after the set is drawn and before the frame is ended.
        EXPECT_TRUE(CGraphicBase::GetDevice()->ReadBackBuffer(pixels, width, height));
        CScreen::End();
        int ink = 0;
        // The rows are clipped to the height actually read, so a tall range cannot run past the
        // pixel array. One colour byte is enough for white text: 0xFFFFFFFF gives 0xFF and counts,
        // while a dim edge such as 0xFF404040 gives 0x40 and does not.
        for (int y = y1; y < y2 && y < int(height); ++y)
            for (uint32_t x = 0; x < width; ++x)
                ink += ((pixels[size_t(y) * width + x] >> 8) & 0xFF) > 0x80;
        return ink;
    }

    // Members are destroyed in reverse order, so the event manager at the end goes before the
    // stream, the device and the cameras declared ahead of it.
    HWND m_window = nullptr;
    CCameraManager m_cameras;
    CGraphicDevice m_device;
    uint32_t m_previousCodePage = 0;
    CPythonNetworkStream m_stream;
    CPythonEventManager m_events;
};

TEST_F(EventManagerTest, TextsThatDoNotParseRegisterNothing)
{
    // Three ways to fail: no text at all, a command whose bracket is never closed, and an argument
    // without a name.
    for (const char* text : {"", "abc[DELAY value;5", "[MOVE ;1|]"})
    {
        EXPECT_EQ(m_events.RegisterEventSetFromString(text), -1) << text;
        // A failed parse must not leave a half-built set behind in a slot.
        EXPECT_EQ(m_events.GetSlotCount(), 0u) << text;
    }
    EXPECT_EQ(m_events.RegisterEventSetFromString("a"), 0);
    EXPECT_EQ(m_events.RegisterEventSetFromString("b\nc\n"), 1);
    // The newline at the end closes the second line and does not count as the start of a third.
    EXPECT_EQ(m_events.GetTotalLineCount(1), 2);
    // Slot 0 is freed while slot 1 stays in use, so the next registration fills the gap instead of
    // growing the list to three.
    m_events.ClearEventSet(0);
    EXPECT_EQ(m_events.RegisterEventSetFromString("d"), 0) << "a cleared slot is reused";
}

TEST_F(EventManagerTest, RunCinemaFirstRegistersTheNamedFile)
{
    WriteText("quest/cinema.txt", "from file\nsecond");
    // As the first command, RUN_CINEMA replaces the whole text with the file's, so the word after
    // the bracket does not appear in the set.
    const int handle = m_events.RegisterEventSetFromString("[RUN_CINEMA value;quest/cinema.txt]ignored");
    ASSERT_GE(handle, 0);
    EXPECT_EQ(m_events.GetTotalLineCount(handle), 2);
    m_events.AllProcessEventSet(handle);
    // A newline in the file counts towards the total lines but does not finish a line on screen;
    // in these tests the [ENTER] command does that.
    EXPECT_EQ(CurrentLine(handle), "from filesecond");

    EXPECT_EQ(m_events.RegisterEventSetFromString("[RUN_CINEMA value;quest/missing.txt]"), -1);
    const int later = m_events.RegisterEventSetFromString("x[RUN_CINEMA value;quest/cinema.txt]y");
    m_events.AllProcessEventSet(later);
    EXPECT_EQ(CurrentLine(later), "xy") << "as a later command it does nothing";
}

TEST_F(EventManagerTest, ScriptFileNamesStayInsideTheClientFolders)
{
    // A readable script beside the working folder, named short enough for a command argument.
    const std::string name = 'q' + std::to_string(std::random_device{}() % 1000000) + ".txt";
    // The file really exists, so a result of -1 below comes from the path being refused and not
    // from a missing file.
    const std::filesystem::path outside = m_dir.parent_path() / name;
    std::ofstream(outside) << "secret";
    // An argument that was too long might be turned down for its length, which would hide whether
    // the folder check works.
    ASSERT_LT(outside.string().size(), 64u);
    // One path climbs out through the parent folder and the other is absolute. Both lead to the
    // same existing file.
    for (const std::string& path : {"../" + name, outside.string()})
        EXPECT_EQ(m_events.RegisterEventSetFromString("[RUN_CINEMA value;" + path + "]"), -1) << path;
    // Loading a file directly by name follows the same rule as the command inside a script.
    EXPECT_EQ(m_events.RegisterEventSet(("../" + name).c_str()), -1);
    std::filesystem::remove(outside);
}

TEST_F(EventManagerTest, LinesBreakAtTheRestrictedCount)
{
    // One letter more than the limit of 30: the first 30 become a finished line and the last one
    // opens the next.
    const int ascii = Register(std::string(31, 'a'));
    m_events.AllProcessEventSet(ascii);
    ASSERT_EQ(m_events.GetProcessedLineCount(ascii), 1);
    EXPECT_EQ(FinishedText(ascii, 0), std::string(30, 'a'));
    EXPECT_EQ(CurrentLine(ascii), "a");

    // Under this code page the letter below takes two bytes, so 16 letters make 32 bytes. The
    // limit counts bytes: 15 letters fill 30, and the sixteenth moves to the next line whole
    // instead of being cut between its bytes.
    SetDefaultCodePage(949);
    std::string hangul;
    for (int i = 0; i < 16; ++i)
        hangul += "\xb0\xa1";
    const int wide = Register(hangul);
    m_events.AllProcessEventSet(wide);
    ASSERT_EQ(m_events.GetProcessedLineCount(wide), 1);
    EXPECT_EQ(FinishedText(wide, 0).size(), 30u) << "15 two-byte letters";
    EXPECT_EQ(CurrentLine(wide), "\xb0\xa1");
}

TEST_F(EventManagerTest, ColourFollowsTheLastLetter)
{
    // COLOR takes fractions from 0 to 1, so 1, 0, 0 becomes opaque red, 0xFFFF0000. COLOR256, used
    // further down, takes channels from 0 to 255.
    const int handle = Register("[COLOR r;1|g;0|b;0]ab");
    m_events.AllProcessEventSet(handle);
    CGraphicTextInstance* line = m_events.GetEventSet(handle)->pCurrentTextLine;
    // Update is called before the colours are read, so that the list holds an entry for both
    // letters.
    line->Update();
    ASSERT_EQ(line->GetColors().size(), 2u);
    EXPECT_EQ(line->GetColors()[0], 0xFFFF0000u);

    const int closing = Register("[COLOR256 r;0|g;255|b;0]a[/COLOR]b");
    m_events.AllProcessEventSet(closing);
    line = m_events.GetEventSet(closing)->pCurrentTextLine;
    line->Update();
    ASSERT_EQ(line->GetColors().size(), 2u);
    EXPECT_EQ(line->GetColors()[1], 0xFFFFFFFFu) << "the closing form returns to white for the whole line";
}

TEST_F(EventManagerTest, LettersUseUpTheFrameTime)
{
    // The first update spends itself on the DELAY command and shows nothing. In the second each
    // letter costs 5 ms: three letters use 15 of the 16 ms, so a fourth still starts, and the
    // overrun keeps the fifth for a later frame.
    const int handle = Register("[DELAY value;5]abcdefgh");
    m_events.UpdateEventSet(handle, 0, 0);
    EXPECT_EQ(CurrentLine(handle), "") << "a command that sets no delay ends the frame";
    m_events.UpdateEventSet(handle, 0, 0);
    EXPECT_EQ(CurrentLine(handle), "abcd") << "16 ms: letters after 0, 5, 10 and 15 ms";

    // With a delay of zero, letters cost no time, so a frame runs until a command stops it. The
    // four updates therefore do: DELAY; "abc" and ENTER; "de" and the closing DELAY; then "fg".
    const int instant = Register("[DELAY value;0]abc[ENTER]de[/DELAY]fg");
    m_events.UpdateEventSet(instant, 0, 0);
    m_events.UpdateEventSet(instant, 0, 0);
    ASSERT_EQ(m_events.GetProcessedLineCount(instant), 1);
    EXPECT_EQ(FinishedText(instant, 0), "abc");
    m_events.UpdateEventSet(instant, 0, 0);
    EXPECT_EQ(CurrentLine(instant), "de");
    m_events.UpdateEventSet(instant, 0, 0);
    EXPECT_EQ(CurrentLine(instant), "defg") << "back to 1 ms per letter";
}

TEST_F(EventManagerTest, HugeDelaysDoNotOverflow)
{
    // The first value is the lowest a 32-bit integer can hold and the second is above the highest,
    // so both the parsing and the later subtraction of frame time are tried at their limits.
    const int handle = Register("[SLEEP value;-2147483648]a[SLEEP value;99999999999]b");
    m_events.AllProcessEventSet(handle);
    m_events.UpdateEventSet(handle, 0, 0);
    EXPECT_EQ(CurrentLine(handle), "ab");
    // Neither sleep may leave a remainder that would hold up the set after all its text is shown.
    EXPECT_EQ(m_events.GetEventSet(handle)->lDelay, 0);
}

TEST_F(EventManagerTest, SkipResumesAWaitOrHurriesTheLetters)
{
    const int handle = Register("ab[WAIT]cd");
    m_events.AllProcessEventSet(handle);
    EXPECT_TRUE(m_events.IsWait(handle));
    m_events.UpdateEventSet(handle, 0, 0);
    EXPECT_EQ(CurrentLine(handle), "ab") << "waiting stops the script";
    // On a waiting set, Skip just ends the wait. The letters after it appear in the next update,
    // at 1 ms each well within the 16 ms frame.
    m_events.Skip(handle);
    EXPECT_FALSE(m_events.IsWait(handle));
    m_events.UpdateEventSet(handle, 0, 0);
    EXPECT_EQ(CurrentLine(handle), "abcd");

    const int slow = Register("[SLEEP value;5000]xy");
    m_events.UpdateEventSet(slow, 0, 0);
    // The frame that meets the SLEEP command already pays its own 16 ms towards it, which leaves
    // 4984.
    EXPECT_EQ(m_events.GetEventSet(slow)->lDelay, 5000 - 16);
    m_events.Skip(slow);
    // On a set that is not waiting, Skip replaces the remaining delay with a negative one. That
    // counts as time already owed to the script, so the next update shows the letters at once.
    EXPECT_EQ(m_events.GetEventSet(slow)->lDelay, -1000);
    m_events.UpdateEventSet(slow, 0, 0);
    EXPECT_EQ(CurrentLine(slow), "xy");
}

TEST_F(EventManagerTest, UnknownWordsAreSkipped)
{
    const int handle = Register("[BOGUS x;1]ab");
    // AllProcessEventSet stops when a command reports false, but the position has moved past the
    // unknown word, so calling it again carries on with the letters.
    m_events.AllProcessEventSet(handle);
    EXPECT_EQ(CurrentLine(handle), "") << "the unknown word reports false";
    m_events.AllProcessEventSet(handle);
    EXPECT_EQ(CurrentLine(handle), "ab");
    // A third call finds nothing left to read and turns the set into a waiting one, the same state
    // that WAIT produces.
    m_events.AllProcessEventSet(handle);
    EXPECT_TRUE(m_events.IsWait(handle)) << "the end of the script waits";
}

TEST_F(EventManagerTest, CallbacksReachTheHandler)
{
    // The first QUESTION has no arguments and makes no call. The second announces the number of
    // answers before appending them with indexes from 0. NEXT and DONE both ask for a button, with
    // types 0 and 1, and DONE then reports DoneEvent as well.
    const int handle =
        Register("[QUESTION][QUESTION a;Yes|b;No][NEXT][DONE][LEFTIMAGE src;l.tga][IMAGE x;3|y;-4|src;i.tga]"
                 "[FADE_OUT speed;0.5][WINDOW_SIZE width;300|height;200]");
    m_events.AllProcessEventSet(handle);
    EXPECT_EQ(Calls(), "[('MakeQuestion', 2), ('AppendQuestion', 'Yes', 0), ('AppendQuestion', 'No', 1), "
                       "('MakeNextButton', 0), ('MakeNextButton', 1), ('DoneEvent',), ('OnLeftImage', 'l.tga'), "
                       "('OnImage', 3, -4, 'i.tga'), ('FadeOut', 0.5), ('OnSize', 300, 200)]");
    EXPECT_EQ(m_events.GetLineCount(handle), 4) << "two button rows";
    EXPECT_EQ(m_events.GetEventSetLocalYPosition(handle), 42);
    // AllProcessEventSet ran on past the lock: OnSize was recorded after FadeOut. Normal updates
    // stop at a fade, as the next test shows.
    EXPECT_TRUE(m_events.GetEventSet(handle)->isLock) << "the fade locked the set";
}

TEST_F(EventManagerTest, FadesHoldTheScriptUntilTheWindowEndsThem)
{
    const int handle = Register("[FADE_IN speed;2]x");
    // The update that runs the fade also locks the set, so the letter after it has to wait however
    // many frames pass.
    m_events.UpdateEventSet(handle, 0, 0);
    EXPECT_EQ(Calls(), "[('FadeIn', 2.0)]");
    m_events.UpdateEventSet(handle, 0, 0);
    EXPECT_EQ(CurrentLine(handle), "");
    // This call releases the lock. A handler that receives FadeIn or FadeOut must make it when its
    // animation ends, or the script stays where it is.
    m_events.EndEventProcess(handle);
    m_events.UpdateEventSet(handle, 0, 0);
    EXPECT_EQ(CurrentLine(handle), "x");
}

TEST_F(EventManagerTest, QuestButtonsReachTheInterfaceWindow)
{
    // The name is written as byte escapes, so what the interpreter receives does not depend on the
    // encoding of this source file.
    const std::string highlighted = "\xc1\xb6\xb0\xa2\xb3\xad \xbf\xeb\xc8\xa5\xbc\xae?....";
    const int handle =
        Register("[QUESTBUTTON idx;7|name;Wolves][QUESTBUTTON idx;8|name;Bears|icon_type;item|icon_name;x.tga]"
                 "[QUESTBUTTON idx;9|name;" +
                 highlighted +
                 "|icon_name;y.tga][QUESTBUTTON_CLOSE idx;7]"
                 "[SELECT_ITEM][DUNGEON_RESULT killstone_count;1|killmob_count;2|bonus_exp;9]");
    m_events.AllProcessEventSet(handle);
    // Without an icon the button goes out through RecvQuest with index and name; with one,
    // BINARY_RecvQuest also carries the icon's type and file.
    EXPECT_EQ(Repr("interface.calls[:2]"),
              "[('RecvQuest', 7, 'Wolves'), ('BINARY_RecvQuest', 8, 'Bears', 'item', 'x.tga')]");
    // The slices leave out the name itself and compare what surrounds it. For this name the given
    // y.tga is dropped, and the type "highlight" with an empty icon file is sent instead.
    EXPECT_EQ(Repr("interface.calls[2][:2], interface.calls[2][3:], interface.calls[3]"),
              "(('BINARY_RecvQuest', 9), ('highlight', ''), ('BINARY_ClearQuest', 7))");
    // Arguments that the command leaves out are sent as 0, so the handler gets the same number of
    // values each time: 1, 2, seven zeros, then 9.
    EXPECT_EQ(Repr("interface.calls[4:]"),
              "[('BINARY_OpenSelectItemWindow',), ('ShowDungeonResult', 1, 2, 0, 0, 0, 0, 0, 0, 9)]");
    // Quest buttons and these windows belong to the interface, so the dialog's own handler hears
    // nothing, even though it is set on this script.
    EXPECT_EQ(Calls(), "[]");
}

TEST_F(EventManagerTest, ConfirmWaitCountsDownAndClosesEveryWaitingDialog)
{
    const int waiting = Register("Sure?[CONFIRM_WAIT timeout;10]");
    m_events.AllProcessEventSet(waiting);
    EXPECT_EQ(Calls(), "[('MakeNextButton', 2)]");
    // The countdown has its own text line beside the finished and current ones. It exists once the
    // command has run and gets its text in the following update.
    CGraphicTextInstance* countdown = m_events.GetEventSet(waiting)->pConfirmTimeTextLine;
    ASSERT_NE(countdown, nullptr);
    m_events.UpdateEventSet(waiting, 0, 0);
    EXPECT_EQ(countdown->GetText(), "Time remaining: 10 seconds");
    // The timeout follows the wall clock, not the frame time: one second later 10 becomes 9,
    // although the updates add only 16 ms each.
    g_wallMs += 1000;
    m_events.SetLeftTimeString("%d s");
    // Filling "%s" with an integer would make the formatting read that number as a pointer. The
    // earlier format stays in force.
    m_events.SetLeftTimeString("%s and %d");
    m_events.UpdateEventSet(waiting, 0, 0);
    EXPECT_EQ(countdown->GetText(), "9 s") << "a format that is not one integer field is refused";

    Run("handler.calls = []");
    // Registered without a handler, so the CloseSelf recorded below can only have come through the
    // set that was waiting.
    const int closer = m_events.RegisterEventSetFromString("[END_CONFIRM_WAIT]");
    m_events.AllProcessEventSet(closer);
    EXPECT_EQ(Calls(), "[('CloseSelf',)]");
    EXPECT_FALSE(m_events.GetEventSet(waiting)->isConfirmWait);
}

TEST_F(EventManagerTest, MapSignalsReachTheMinimap)
{
    // The minimap lives just in this test. It has to exist before the scripts run, because the map
    // commands act on it.
    CPythonMiniMap miniMap;
    Run("atlas = Recorder()");
    PyObject* atlas = Eval("atlas");
    miniMap.RegisterAtlasWindow(atlas);
    // Eval returns a reference that the caller owns. Dropping it here leaves the script's name
    // atlas to keep the recorder alive until the end of the test.
    Py_XDECREF(atlas);

    const int handle = Register("[ADDMAPSIGNAL x;100.5|y;200][SETCMAPPOS x;5|y;-6]");
    m_events.AllProcessEventSet(handle);
    EXPECT_EQ(miniMap.GetSignalPoints().size(), 1u);
    EXPECT_EQ(Repr("atlas.calls"), "[('Show',), ('SetCenterPositionAdjust', 5, -6)]");
    // A separate script does the clearing, which shows that the signals belong to the minimap and
    // outlast the set that added them.
    const int clearing = Register("[CLEARMAPSIGNAL]");
    m_events.AllProcessEventSet(clearing);
    EXPECT_TRUE(miniMap.GetSignalPoints().empty());
    miniMap.UnregisterAtlasWindow();
}

TEST_F(EventManagerTest, ItemAndMobNamesJoinTheLine)
{
    // One item record is loaded and no mob table, so item 5 and mob 101 are both unknown numbers
    // and leave no gap or placeholder in the line.
    WriteFile("item_proto", ProtoFile({Record(27001)}));
    ASSERT_TRUE(m_items->LoadItemTable("item_proto"));
    const int handle = Register("a[ITEM value;27001][ITEM value;5][MOB value;101]b");
    m_events.AllProcessEventSet(handle);
    EXPECT_EQ(CurrentLine(handle), "aItem 27001b") << "unknown numbers add nothing";
}

TEST_F(EventManagerTest, VisibleLinesAndQueries)
{
    const int handle = Register("one[ENTER]two[ENTER]three");
    // Before any text has been processed there is no line to measure, so the height is 0.
    EXPECT_EQ(m_events.GetLineHeight(handle), 0);
    m_events.AllProcessEventSet(handle);
    EXPECT_EQ(m_events.GetProcessedLineCount(handle), 2);
    EXPECT_GT(m_events.GetLineHeight(handle), 0);
    // Two lines are finished, so 3 is out of range and the old start line stays. A start of 2
    // would still be accepted, because it points at the current line.
    m_events.SetVisibleStartLine(handle, 3);
    EXPECT_EQ(m_events.GetVisibleStartLine(handle), 0) << "beyond the finished lines";
    m_events.SetVisibleStartLine(handle, 1);
    m_events.SetVisibleLineCount(handle, 1);
    m_events.UpdateEventSet(handle, 10, 20);
    EXPECT_EQ(m_events.GetEventSet(handle)->ScriptTextLineList[1].iyLocal, 0) << "the first visible line moves up";
    m_events.RenderEventSet(handle);
    m_events.SetVisibleLineCount(handle, 2147483647);
    m_events.AddEventSetLocalYPosition(handle, 2147483647);
    m_events.UpdateEventSet(handle, 0, 0);
    m_events.RenderEventSet(handle);

    // One handle lies below the range and one beyond it. Queries answer with zero or false, and
    // the actions return without doing anything.
    for (int bad : {-1, 99})
    {
        EXPECT_EQ(m_events.GetLineCount(bad), 0);
        EXPECT_FALSE(m_events.IsWait(bad));
        m_events.UpdateEventSet(bad, 0, 0);
        m_events.InsertText(bad, "x");
    }
}

TEST_F(EventManagerTest, InsertTextFinishesACentredLine)
{
    const int set = Register("a");
    m_events.SetEventSetWidth(set, 200);
    // The inserted text becomes a finished line of its own ahead of the script, which has not
    // shown a letter yet. Its position is the middle of the set: 200 / 2 = 100.
    m_events.InsertText(set, "Title");
    ASSERT_EQ(m_events.GetProcessedLineCount(set), 1);
    EXPECT_EQ(FinishedText(set, 0), "Title");
    EXPECT_EQ(m_events.GetEventSet(set)->ScriptTextLineList[0].ixLocal, 100);
}

TEST_F(EventManagerTest, LinesWithAnOffsetAreMirroredRightToLeft)
{
    // (code page, offset, expected x of a line w pixels wide, from w)
    struct SCase
    {
        // The expected position is a function of the measured width, because that width depends on
        // the font found on the machine. Lambdas without captures convert to the plain function
        // pointer used here.
        uint32_t codePage;
        int offset;
        int (*expected)(int w);
    };
    const SCase cases[] = {
        {1252, 50, [](int w) { return 50 - w / 2 - 20; }},
        {1252, 0, [](int) { return 100; }}, // no offset: centred
        {1256, 50, [](int w) { return 200 + (w / 2 - 50 + 20); }},
    };
    for (const SCase& c : cases)
    {
        // The code page decides the reading direction when the line is placed, so it is set before
        // the text is inserted.
        SetDefaultCodePage(c.codePage);
        const int set = Register("a");
        m_events.SetEventSetWidth(set, 200);
        m_events.InsertText(set, "Inline text", c.offset);
        const CPythonEventManager::STextLine& line = m_events.GetEventSet(set)->ScriptTextLineList.at(0);
        int width = 0;
        line.pInstance->Update();
        line.pInstance->GetTextSize(&width, nullptr);
        // A width of zero would let the formulas agree without testing their half-width term.
        EXPECT_GT(width, 0);
        EXPECT_EQ(line.ixLocal, c.expected(width)) << c.codePage << " " << c.offset;
    }

    SetDefaultCodePage(1256);
    const int plain = Register("abc[ENTER]");
    m_events.SetEventSetWidth(plain, 200);
    m_events.AllProcessEventSet(plain);
    EXPECT_EQ(m_events.GetEventSet(plain)->ScriptTextLineList.at(0).ixLocal, 200) << "right-aligned at the width";
}

TEST_F(EventManagerTest, OnlyTheVisibleLinesAreDrawn)
{
    // Two finished lines and a current one that no ENTER has closed. The ranges below give each
    // line a band of 16 rows.
    const int handle = Register("HHH[ENTER]HHH[ENTER]HHH");
    m_events.SetEventSetWidth(handle, 64);
    m_events.AllProcessEventSet(handle);
    m_events.UpdateEventSet(handle, 2, 0);
    m_events.SetVisibleLineCount(handle, 1);
    EXPECT_GT(InkInRows(handle, 0, 16), 0);
    EXPECT_EQ(InkInRows(handle, 16, 48), 0) << "one visible line";
    m_events.SetVisibleLineCount(handle, 3);
    EXPECT_GT(InkInRows(handle, 16, 32), 0);
    EXPECT_GT(InkInRows(handle, 32, 48), 0) << "the current line counts after the finished ones";
    // Index 2 comes after the two finished lines and so means the current one. The update that
    // follows is needed to move it, because drawing uses the positions stored by the last update.
    m_events.SetVisibleStartLine(handle, 2);
    m_events.UpdateEventSet(handle, 2, 0);
    EXPECT_GT(InkInRows(handle, 0, 16), 0) << "the current line moves to the top";
    EXPECT_EQ(InkInRows(handle, 16, 48), 0);
}

TEST_F(EventManagerTest, ClearedAndDeletedSetsReuseTheirTextLines)
{
    const int handle = Register("one[ENTER]two[ENTER]three");
    m_events.AllProcessEventSet(handle);
    // This count includes the instances of finished lines as well as the current one, and clearing
    // the set must return them all to the free list.
    const size_t made = m_events.GetTextInstanceCount();
    m_events.ClearEventSet(handle);
    EXPECT_EQ(m_events.GetFreeTextInstanceCount(), made);
    const int again = Register("four[ENTER]five[ENTER]six");
    m_events.AllProcessEventSet(again);
    EXPECT_EQ(m_events.GetTextInstanceCount(), made) << "new lines come from the free list";

    // CLEAR drops the finished "a" as well as the unfinished "b", and the script then goes on with
    // an empty current line.
    const int cleared = Register("a[ENTER]b[CLEAR]c");
    m_events.AllProcessEventSet(cleared);
    EXPECT_EQ(m_events.GetProcessedLineCount(cleared), 0);
    EXPECT_EQ(CurrentLine(cleared), "c");
}

TEST_F(EventManagerTest, HandlersMayEndTheScriptFromACallback)
{
    // DoneEvent removes the very set whose command is still running and then registers another,
    // which can take over the freed slot. The interpreter must therefore not go on using the old
    // set once the callback returns.
    Run("class Closer:\n"
        "    def __init__(self, handle, everything):\n"
        "        self.handle, self.everything = handle, everything\n"
        "    def DoneEvent(self):\n"
        "        event.Destroy() if self.everything else event.ClearEventSet(self.handle)\n"
        "        event.RegisterEventSetFromString('new script')\n");
    // The first round clears just the running set, the second destroys all of them. Nothing is
    // compared inside the loop: the updates have to return without touching a set that is gone.
    for (const char* everything : {"False", "True"})
    {
        const int handle = m_events.RegisterEventSetFromString("a[DONE]b[NEXT]c");
        ASSERT_GE(handle, 0);
        Run("event.SetEventHandler(" + std::to_string(handle) + ", Closer(" + std::to_string(handle) + ", " +
            everything + "))");
        m_events.UpdateEventSet(handle, 0, 0);
        m_events.UpdateEventSet(handle, 0, 0);
        m_events.AllProcessEventSet(handle);
    }
    m_events.Destroy();
    EXPECT_EQ(m_events.GetSlotCount(), 0u);

    // A handler released by Destroy may itself call into the module.
    Run("class Reentrant:\n"
        "    def __del__(self):\n"
        "        event.RegisterEventSetFromString('x')\n"
        "        event.Destroy()\n");
    const int handle = m_events.RegisterEventSetFromString("a");
    // The handler is created in the call itself, so no script name keeps it alive. Its __del__
    // runs when Destroy lets go of it, registers a new set and calls Destroy again from within,
    // yet no slot or text may remain at the end.
    Run("event.SetEventHandler(" + std::to_string(handle) + ", Reentrant())");
    m_events.Destroy();
    EXPECT_EQ(m_events.GetSlotCount(), 0u);
    EXPECT_EQ(m_events.GetTextInstanceCount(), 0u);
}

TEST_F(EventManagerTest, ModuleWrapsTheInterpreter)
{
    const int handle = Register("abc");
    const std::string set = std::to_string(handle);
    // UpdateEventSet in the module turns the sign of y round, so 100 is stored as -100, while
    // SetYPosition stores its value as given.
    Run("event.UpdateEventSet(" + set + ", 5, 100)");
    EXPECT_EQ(m_events.GetEventSet(handle)->iy, -100);
    Run("event.SetYPosition(" + set + ", 100)");
    EXPECT_EQ(m_events.GetEventSet(handle)->iy, 100);

    // Three fractions are cut down to bytes: 0.5 * 255 = 127.5 becomes 127, and the alpha left out
    // means fully opaque. The single-integer form further down carries its alpha in the top byte:
    // 0x80 is 128.
    EXPECT_EQ(Repr("event.SetFontColor(" + set + ", 1.0, 0.5, 0.0)"), "1");
    const CPythonEventManager::SEventSet* eventSet = m_events.GetEventSet(handle);
    EXPECT_FLOAT_EQ(eventSet->r, 1.0f);
    EXPECT_FLOAT_EQ(eventSet->g, 127.0f / 255.0f);
    EXPECT_FLOAT_EQ(eventSet->b, 0.0f);
    EXPECT_FLOAT_EQ(eventSet->a, 1.0f);
    EXPECT_EQ(Repr("event.SetFontColor(" + set + ", 0x80FF0000)"), "1");
    EXPECT_FLOAT_EQ(eventSet->a, 128.0f / 255.0f);
    // Two numbers or a string fit neither form. The call then returns None without raising, so a
    // script cannot tell from an exception that its colour was ignored.
    EXPECT_EQ(Repr("event.SetFontColor(" + set + ", 1.0, 0.5), event.SetFontColor(" + set + ", 'x')"), "(None, None)");

    EXPECT_EQ(Repr("event.IsWait(77), event.GetLineCount(77), event.RegisterEventSetFromString('')"), "(0, 0, -1)");
    EXPECT_EQ(
        Repr("event.BOX_VISIBLE_LINE_COUNT, event.BUTTON_TYPE_NEXT, event.BUTTON_TYPE_DONE, event.BUTTON_TYPE_CANCEL"),
        "(5, 0, 1, 2)");
    // This call raises on a missing argument, whereas InsertText and ClearEventSet just below
    // return None for bad ones.
    EXPECT_EQ(Error("event.SetInterfaceWindow()"), "'TypeError: bad argument type for built-in operation'");
    EXPECT_EQ(Repr("event.InsertText(" + set + "), event.ClearEventSet('x')"), "(None, None)");
}

TEST_F(EventManagerTest, AnswersAndQuestButtonsGoToTheServer)
{
    const int handle = Register("a");
    Run("event.SelectAnswer(" + std::to_string(handle) + ", 2)");
    // No set has this handle, so the answer 3 is not sent and is absent from the bytes compared
    // below.
    Run("event.SelectAnswer(" + std::to_string(handle + 1) + ", 3)");
    Run("event.QuestButtonClick(0x01020304)");
    ASSERT_EQ(m_stream.GetSendPendingSize(), 7);
    const uint8_t* sent = m_stream.GetSendPendingData();
    // The single accepted answer makes the first two bytes and the button click the other five.
    // The click's 32-bit index goes out with its lowest byte first, so 0x01020304 becomes 4, 3, 2,
    // 1.
    EXPECT_EQ(std::vector<uint8_t>(sent, sent + 7), (std::vector<uint8_t>{29, 2, 66, 4, 3, 2, 1}));
}
} // namespace
