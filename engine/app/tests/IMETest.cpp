// The input editor driven the way the window procedure drives it: text events of the platform
// layer turned into input-method messages and handed to the editor's message handlers.
#include "app/IME.h"
#include "app/IMEEventSink.h"
#include "base/Charset.h"
#include "config/LocaleService.h"
#include "platform/gfx/RenderWindow.h"
#include "platform/ime/ImeMessages.h"
#include "platform/ime/InputContext.h"
#include "platform/ime/TextInputEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ime = platform::ime;

namespace
{
// The editor with a sink that writes down every event, as the script sink would pass them on.
class RecordingEditor : public IIMEEventSink, public CIME
{
public:
    // The editor is its own sink, so everything it reports lands in events, in the order it
    // happens, mixed with nothing from other editors.
    RecordingEditor() { SetEventSink(this); }

    bool OnKeyChar(uintptr_t key, intptr_t) override
    {
        // Only the low byte of the key is written down, so a typed "a" is logged as "KeyChar 97".
        // The entry is made before the decision to consume, which is why consumed keys show up in
        // the log too.
        events.push_back("KeyChar " + std::to_string(key & 0xFF));
        return consumeKey != 0 && (key & 0xFF) == consumeKey;
    }
    void OnUpdate() override { events.push_back("Update"); }
    void OnChangeCodePage() override { events.push_back("ChangeCodePage"); }
    void OnOpenCandidateList() override { events.push_back("OpenCandidateList"); }
    void OnCloseCandidateList() override { events.push_back("CloseCandidateList"); }
    void OnOpenReadingWnd() override { events.push_back("OpenReadingWnd"); }
    void OnCloseReadingWnd() override { events.push_back("CloseReadingWnd"); }

    std::string Text() const
    {
        std::string text;
        GetText(text);
        return text;
    }
    // Counts whole entries only: "Update" does not match a longer text that contains it.
    int Count(const std::string& event) const
    {
        int count = 0;
        for (const std::string& e : events)
            count += e == event;
        return count;
    }

    std::vector<std::string> events;
    // Low byte of the one key the sink keeps from the editor; 0 means that it consumes none.
    uintptr_t consumeKey = 0;
};

// The part of the window procedure that concerns the editor.
ime::MessageHandler RouteTo(CIME& editor)
{
    // The editor is captured by reference, so a handler kept in a variable must not be called
    // after its editor is gone. Messages without a case answer 0 and leave the editor untouched.
    return [&editor](HWND window, uint32_t message, uintptr_t wParam, intptr_t lParam) -> intptr_t {
        switch (message)
        {
        case WM_CHAR: return editor.HandleChar(window, wParam, lParam);
        case WM_IME_STARTCOMPOSITION: return editor.HandleStartComposition(window, wParam, lParam);
        case WM_IME_COMPOSITION: return editor.HandleComposition(window, wParam, lParam);
        case WM_IME_ENDCOMPOSITION: return editor.HandleEndComposition(window, wParam, lParam);
        case WM_IME_NOTIFY: return editor.HandleNotify(window, wParam, lParam);
        case WM_INPUTLANGCHANGE: return editor.HandleInputLanguageChange(window, wParam, lParam);
        default: return 0;
        }
    };
}

// A window handle the layer only uses as a key.
HWND FakeWindow()
{
    // Static, so each call gives the same address for the whole run. The tests therefore share one
    // input context, and SetUp has to clear what the test before left in it.
    static char window;
    return reinterpret_cast<HWND>(&window);
}

std::string Utf8(const char8_t* text)
{
    // In C++20 char8_t is a type of its own and does not convert to char, hence the cast. The
    // bytes stay UTF-8; turning them into the code page is left to the code under test.
    return reinterpret_cast<const char*>(text);
}

// Korean in code page 949.
const std::string kGa = "\xB0\xA1"; // 가
const std::string kNa = "\xB3\xAA"; // 나

class IMEFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The expected texts are bytes of code page 949, so the locale is set before the editor is
        // initialised.
        UseLocale("10000 949 quor");
        // The context outlives each test's editor. A composition still standing there would
        // otherwise be carried into the next test.
        ime::CancelComposition(ime::GetDefaultContext(FakeWindow()));
        Reset(ime::GetDefaultContext(FakeWindow()));
        editor.Initialize(FakeWindow());
        editor.EnableCaptureInput();
        // Without a limit the editor takes no typed text at all, as
        // BeforeSetMaxNothingIsTypedButEachKeyStillUpdates shows.
        editor.SetMax(100);
        editor.events.clear(); // Initialize closes any candidate list
    }
    void TearDown() override
    {
        editor.Uninitialize();
        // The locale is shared by the whole process and some tests switch it to 936, 1252 or 1256,
        // so it goes back to 949 here.
        UseLocale("10000 949 quor");
    }

    // The middle number of the line is the code page. Parsing the line is only half of a switch:
    // an editor that is already running takes the new page when the keymap message reaches it.
    static void UseLocale(const char* line) { LocaleService_ParseConfigLine(line); }
    // Leaves no composition from an earlier test in the window's context.
    void Reset(ime::HIMC)
    {
        // An empty editing text ends any composition in the context. The handler drops the
        // messages, so this cleaning adds nothing to the editor's log.
        ime::DispatchTextEditing(FakeWindow(), "", 0, 0,
                                 [](HWND, uint32_t, uintptr_t, intptr_t) -> intptr_t { return 0; });
    }

    // Text that is finished, in UTF-8. ASCII reaches the editor as characters, while a syllable
    // such as 가 comes as the result of a composition, so the two meet different filters and
    // switches.
    void Type(const std::string& utf8) { ime::DispatchTextInput(FakeWindow(), utf8, RouteTo(editor)); }
    void Compose(const std::string& utf8, int start = 0, int length = 0)
    {
        // Text still being composed. The start and length of the selection count characters, not
        // UTF-8 bytes: 1, 1 in "가나" selects 나.
        ime::DispatchTextEditing(FakeWindow(), utf8, start, length, RouteTo(editor));
    }
    // For keys that are not text, such as 8 (backspace) and 9 (tab).
    void Key(uint8_t character) { ime::DispatchKeyChar(FakeWindow(), character, false, RouteTo(editor)); }
    void SwitchKeymap() { ime::DispatchKeymapChanged(FakeWindow(), RouteTo(editor)); }

    RecordingEditor editor;
};

TEST_F(IMEFixture, TypedCharactersGoInAtTheCursorEachWithAnUpdate)
{
    // "abc" puts the cursor at 3, the move takes it to 2, and X goes in there and leaves it at 3.
    // Four characters give four updates, so the move itself sends none.
    Type("abc");
    editor.MoveLeft();
    Type("X");
    EXPECT_EQ(editor.Text(), "abXc");
    EXPECT_EQ(editor.GetCursorPosition(), 3);
    EXPECT_EQ(editor.Count("Update"), 4);
    EXPECT_EQ(editor.Count("KeyChar 97"), 1);
}

TEST_F(IMEFixture, BeforeSetMaxNothingIsTypedButEachKeyStillUpdates)
{
    // A second editor on the same window which, unlike the fixture's, is never given a limit. Both
    // keys are refused, yet each one sends its update.
    RecordingEditor fresh;
    fresh.Initialize(FakeWindow());
    fresh.EnableCaptureInput();
    ime::DispatchTextInput(FakeWindow(), "ab", RouteTo(fresh));
    EXPECT_EQ(fresh.Text(), "");
    EXPECT_EQ(fresh.Count("Update"), 2);
}

TEST_F(IMEFixture, ByteLimitCountsCodePageBytes)
{
    // Code page 949: two bytes a syllable, so max 10 takes five and refuses the sixth.
    editor.SetMax(10);
    const char8_t* syllables[] = {u8"가", u8"나", u8"다", u8"라", u8"마", u8"바"};
    for (const char8_t* syllable : syllables)
        Type(Utf8(syllable));
    EXPECT_EQ(editor.Text(), "\xB0\xA1\xB3\xAA\xB4\xD9\xB6\xF3\xB8\xB6");
    // The refused sixth syllable updates as well, so the count follows the keys pressed and not
    // the text stored.
    EXPECT_EQ(editor.Count("Update"), 6);
}

TEST_F(IMEFixture, UserMaxLimitsVisibleBytesOnly)
{
    // The stored limit is set wide, so that only the user limit of 4 can refuse anything.
    editor.SetMax(40);
    editor.SetUserMax(4);
    // The opening tag takes 10 bytes, "ab" 2 and the closing tag 2: 14 bytes stored, of which 2
    // are visible. That leaves room for two more visible bytes.
    const std::string coloured = "|cFFFF0000ab|r";
    editor.SetText(coloured.data(), static_cast<int>(coloured.size()));
    editor.MoveEnd();
    Type("cde");
    // Stored: 14 tag bytes + "cd"; visible: "abcd" (4 bytes), so "e" is refused.
    EXPECT_EQ(editor.Text(), coloured + "cd");
}

TEST_F(IMEFixture, TypedPipeIsStoredEscapedAndStepsAsOneUnit)
{
    // The text is stored as four characters with the cursor at 4. The moves give 3, then 1, since
    // "||" is crossed whole; one Delete from 1 likewise removes both bars.
    Type("a|b");
    EXPECT_EQ(editor.Text(), "a||b");
    editor.MoveLeft(); // before "b"
    editor.MoveLeft(); // over "||"
    EXPECT_EQ(editor.GetCursorPosition(), 1);
    editor.MoveRight();
    EXPECT_EQ(editor.GetCursorPosition(), 3);
    editor.MoveLeft();
    editor.Delete();
    EXPECT_EQ(editor.Text(), "ab");
}

TEST_F(IMEFixture, ColourSpanIsOneStepForMovesAndDeletion)
{
    // The span starts at 1 and is 10 + 2 + 2 = 14 characters long, so it ends at 15. A stop inside
    // would let an edit tear a tag apart. Delete takes the two visible letters along with the
    // tags.
    const std::string text = "x|cFFFFFFFFab|ry";
    editor.SetText(text.data(), static_cast<int>(text.size()));
    editor.MoveHome();
    editor.MoveRight();
    EXPECT_EQ(editor.GetCursorPosition(), 1);
    editor.MoveRight(); // the whole span
    EXPECT_EQ(editor.GetCursorPosition(), 15);
    editor.MoveLeft();
    EXPECT_EQ(editor.GetCursorPosition(), 1);
    editor.Delete();
    EXPECT_EQ(editor.Text(), "xy");
}

TEST_F(IMEFixture, BackspaceDeletesBeforeTheCursor)
{
    Type("ab");
    Key(8);
    EXPECT_EQ(editor.Text(), "a");
    editor.MoveHome();
    editor.events.clear();
    Key(8); // at 0: nothing to delete, still an update, never offered as a key
    EXPECT_EQ(editor.Text(), "a");
    // The whole log is compared, which also proves that no "KeyChar 8" was sent: the sink cannot
    // consume a backspace.
    EXPECT_EQ(editor.events, std::vector<std::string>{"Update"});

    // With capture off the key is ignored altogether. The cursor is put at the end so that there
    // is a character to delete, and the unchanged text means something.
    editor.DisableCaptureInput();
    editor.events.clear();
    editor.MoveEnd();
    Key(8);
    EXPECT_EQ(editor.Text(), "a");
    EXPECT_TRUE(editor.events.empty());
}

TEST_F(IMEFixture, CharacterFilters)
{
    const struct
    {
        const char* name;
        bool numberMode;
        char16_t exceptKey;
        // The control character sample is written as two literals because a hex escape takes as
        // many hex digits as follow: "\x7Fb" would be read as one escape.
        const char* typed;
        const char* expected;
    } cases[] = {
        {"number mode keeps digits", true, 0, "1a2-3", "123"},
        {"except key dropped", false, u'-', "1a2-3", "1a23"},
        {"string mode takes all", false, 0, "1a2-3", "1a2-3"},
        {"control characters dropped", false, 0,
         "a\x01\x7F"
         "b",
         "ab"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // One editor runs through the cases, so text, mode and except keys are all set afresh.
        // Without ClearExceptKey the "-" of the second case would still be dropped in the third.
        editor.SetText("", 0);
        c.numberMode ? editor.SetNumberMode() : editor.SetStringMode();
        editor.ClearExceptKey();
        if (c.exceptKey)
            editor.AddExceptKey(c.exceptKey);
        // The characters go straight to the handler, so that 0x01 and 0x7F arrive as they are and
        // it is the editor itself that must drop them.
        for (const char* p = c.typed; *p; ++p)
            editor.HandleChar(FakeWindow(), static_cast<unsigned char>(*p), 1);
        EXPECT_EQ(editor.Text(), c.expected);
    }
}

TEST_F(IMEFixture, NumberModeDoesNotFilterComposedText)
{
    // The mode looks at typed characters only. The syllable arrives as a composition result and
    // passes, although it is no digit.
    editor.SetNumberMode();
    Type(Utf8(u8"가"));
    EXPECT_EQ(editor.Text(), kGa);
}

TEST_F(IMEFixture, SinkConsumesKeysBeforeTheEditor)
{
    // The tab is logged but followed by no update, as the editor never sees it. The "a" is offered
    // to the sink first too, is not consumed, and then goes in with its update.
    editor.consumeKey = 9;
    Key(9);
    Type("a");
    EXPECT_EQ(editor.Text(), "a");
    EXPECT_EQ(editor.events, (std::vector<std::string>{"KeyChar 9", "KeyChar 97", "Update"}));
}

TEST_F(IMEFixture, CompositionStandsAtTheCursorUntilItsResultGoesIn)
{
    Type("ab");
    editor.MoveLeft();
    // The composition stands at text position 1, before "b". Its target is counted from the start
    // of the composition, not of the text: 나 is 1 to 2 here, though it is character 2 of the whole
    // text.
    Compose(Utf8(u8"가나"), 1, 1);
    EXPECT_EQ(editor.Text(), "a" + kGa + kNa + "b");
    EXPECT_EQ(editor.GetCompositionLength(), 2);
    EXPECT_EQ(editor.GetCompositionTargetStart(), 1);
    EXPECT_EQ(editor.GetCompositionTargetEnd(), 2);

    // The result replaces the two composed syllables instead of joining them. The cursor moves
    // from 1 to 2, one step for the syllable even though it takes two bytes in code page 949.
    Type(Utf8(u8"나"));
    EXPECT_EQ(editor.Text(), "a" + kNa + "b");
    EXPECT_EQ(editor.GetCompositionLength(), 0);
    EXPECT_EQ(editor.GetCompositionTargetStart(), 0);
    EXPECT_EQ(editor.GetCursorPosition(), 2);
}

TEST_F(IMEFixture, MessagesQueuedBeforeHandlingStillInsertTheirOwnText)
{
    struct Queued
    {
        uint32_t message;
        uintptr_t wParam;
        intptr_t lParam;
    };
    std::vector<Queued> queue;
    // Stores the messages and handles nothing, as a window whose queue is emptied only after
    // several events have come in.
    const auto enqueue = [&queue](HWND, uint32_t message, uintptr_t wParam, intptr_t lParam) -> intptr_t {
        queue.push_back({message, wParam, lParam});
        return 0;
    };
    // Three events are waiting before the first is handled. Each message has to lead to the text
    // of its own event: if the handler read whatever the context held last, the first message
    // would insert 나 instead of 가.
    ime::DispatchTextInput(FakeWindow(), Utf8(u8"가a"), enqueue);
    ime::DispatchTextEditing(FakeWindow(), Utf8(u8"다"), 0, 0, enqueue);
    ime::DispatchTextInput(FakeWindow(), Utf8(u8"나"), enqueue);
    const ime::MessageHandler route = RouteTo(editor);
    for (const Queued& q : queue)
        route(FakeWindow(), q.message, q.wParam, q.lParam);
    // 다 was only being composed when the result 나 came, so it leaves no trace in the text.
    EXPECT_EQ(editor.Text(), kGa + "a" + kNa);
    EXPECT_EQ(editor.GetCompositionLength(), 0);
}

TEST_F(IMEFixture, CompositionWithoutSelectionHasTheTargetAtItsEnd)
{
    // Start and length are both 0, which means no selection: the target is then empty and lies
    // after the third syllable, not at 0.
    Compose(Utf8(u8"가나다"));
    EXPECT_EQ(editor.GetCompositionTargetStart(), 3);
    EXPECT_EQ(editor.GetCompositionTargetEnd(), 3);
    // An empty editing text takes the composition away without inserting anything.
    Compose("");
    EXPECT_EQ(editor.GetCompositionLength(), 0);
    EXPECT_EQ(editor.Text(), "");
}

TEST_F(IMEFixture, CompositionThatDoesNotFitIsCancelled)
{
    // "ab" uses 2 of the 4 bytes and the two syllables need 4 more. The composition is dropped as
    // a whole and not shortened to the one syllable that would fit.
    editor.SetMax(4);
    Type("ab");
    Compose(Utf8(u8"가나"));
    EXPECT_EQ(editor.GetCompositionLength(), 0);
    EXPECT_EQ(editor.Text(), "ab");
    // The cancellation must reach the platform's context as well; otherwise the input method would
    // go on composing text the editor does not show.
    EXPECT_EQ(ime::GetCompositionString(ime::GetDefaultContext(FakeWindow()), 10), u"");
}

TEST_F(IMEFixture, CaptureOffIgnoresCompositionsAndNotifications)
{
    editor.DisableCaptureInput();
    Compose(Utf8(u8"가"));
    Type("a");
    // Calls the handler directly. With capture on, this notification would log "OpenCandidateList"
    // and "Update"; here it logs neither.
    editor.HandleNotify(FakeWindow(), ime::kNotifyOpenCandidate, 0);
    EXPECT_EQ(editor.GetCompositionLength(), 0);
    EXPECT_EQ(editor.Text(), "");
    EXPECT_EQ(editor.Count("Update"), 1); // the end of the composition only
    EXPECT_EQ(editor.Count("OpenCandidateList"), 0);
}

TEST_F(IMEFixture, DisabledIMEReceivesNoCompositionButTypedCharacters)
{
    // The switch stops what comes through the input method, finished syllables included, so both 가
    // are lost while the plain "a" is typed as usual.
    editor.DisableIME();
    Compose(Utf8(u8"가"));
    Type(Utf8(u8"가"));
    Type("a");
    EXPECT_EQ(editor.Text(), "a");
    editor.EnableIME();
    Type(Utf8(u8"나"));
    EXPECT_EQ(editor.Text(), "a" + kNa);
}

TEST_F(IMEFixture, KeymapChangeWithTheSameCodePageKeepsTheText)
{
    Type("abc");
    // Drops the entries of the typing, so that the comparison below covers the switch alone and
    // also checks the order of its events.
    editor.events.clear();
    SwitchKeymap();
    EXPECT_EQ(editor.Text(), "abc");
    // A Korean keyboard cancels the composition when the layout changes.
    EXPECT_EQ(editor.events, (std::vector<std::string>{"CloseCandidateList", "ChangeCodePage"}));
}

TEST_F(IMEFixture, KeymapChangeToAnotherCodePageEmptiesTheText)
{
    Type("abc");
    // The locale changes first and the message follows, since the editor looks for its new code
    // page while handling the message.
    UseLocale("10000 1252 quor");
    SwitchKeymap();
    EXPECT_EQ(editor.Text(), "");
    EXPECT_EQ(editor.GetCodePage(), 1252);
    Type(Utf8(u8"é"));
    // In code page 1252 é is the single byte E9, which shows that later input is converted with
    // the new page.
    EXPECT_EQ(editor.Text(), "\xE9");
}

TEST_F(IMEFixture, ArabicCodePageDoesNotFollowTheKeyboard)
{
    RecordingEditor arabic;
    UseLocale("10000 1256 quor");
    // This message goes to the fixture's editor. The Arabic one is not initialised yet and gets
    // 1256 from Initialize.
    SwitchKeymap();
    arabic.Initialize(FakeWindow());
    arabic.SetMax(100);
    arabic.SetText("ab", 2);
    UseLocale("10000 1252 quor");
    // The same switch from another page empties the text and changes the page; an editor on 1256
    // keeps both.
    ime::DispatchKeymapChanged(FakeWindow(), RouteTo(arabic));
    EXPECT_EQ(arabic.GetCodePage(), 1256);
    EXPECT_EQ(arabic.Text(), "ab");
    arabic.Uninitialize();
}

TEST_F(IMEFixture, SetTextReadsTheTailAfterACodePageTagAsThatCodePage)
{
    // The tag 9999 marks UTF-8. Text before a tag is read in the editor's own page, the tail in
    // the tagged one, and the tag itself is not kept.
    const struct
    {
        std::string bytes;
        std::string expected; // read back in code page 949
    } cases[] = {
        {"ab@9999" + Utf8(u8"가"), "ab" + kGa},
        {kGa + "@9999" + Utf8(u8"나"), kGa + kNa},
        {"ab@1234cd", "ab@1234cd"}, // not a known code page: plain text
        {"@9999", "@9999"},         // a tag needs something after it
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.bytes);
        editor.SetText(c.bytes.data(), static_cast<int>(c.bytes.size()));
        EXPECT_EQ(editor.Text(), c.expected);
    }
}

TEST_F(IMEFixture, SetTextIgnoresMaxAndKeepsTheCursorInside)
{
    editor.SetMax(2);
    Type("ab");
    // The limit of 2 holds for typing, not for text set by the program. The cursor stays at 2 when
    // the text grows, and is pulled back to 1 when the text shrinks to "x".
    editor.SetText("abcdef", 6);
    EXPECT_EQ(editor.Text(), "abcdef");
    EXPECT_EQ(editor.GetCursorPosition(), 2);
    editor.SetText("x", 1);
    EXPECT_EQ(editor.GetCursorPosition(), 1);
}

TEST_F(IMEFixture, SetTextAndGetTextStayWithinTheirBuffers)
{
    // The limit is set far above the capacity, so that the fixed size of the buffer is what cuts
    // the text and refuses the "a".
    editor.SetMax(100000);
    const std::string longText(3000, 'z');
    editor.SetText(longText.data(), static_cast<int>(longText.size()));
    EXPECT_EQ(editor.Text(), std::string(CIME::kTextCapacity, 'z'));
    Type("a");
    EXPECT_EQ(editor.Text().size(), static_cast<size_t>(CIME::kTextCapacity));

    // Two bytes a character: the text is cut at a character, never in one.
    std::string korean;
    for (int i = 0; i < 600; ++i)
        korean += kGa;
    // 600 syllables make 1200 bytes, and 1024 of them are read back: 512 whole syllables.
    const std::string tagged = "@0949" + korean;
    editor.SetText(tagged.data(), static_cast<int>(tagged.size()));
    EXPECT_EQ(editor.Text(), korean.substr(0, 1024));
    const std::string utf8 = "@9999" + Utf8(u8"가") + Utf8(u8"가");
    editor.SetText(utf8.data(), static_cast<int>(utf8.size()));
    // Leaves a composition of 20 characters standing while a text too long for the buffer is set,
    // and the text read back must still end at 1024 bytes.
    Compose(std::string(20, 'q'));
    editor.SetText(korean.data(), static_cast<int>(korean.size()));
    EXPECT_EQ(editor.Text().size(), 1024u);
}

TEST_F(IMEFixture, SetCursorPositionCountsVisibleCharacters)
{
    // 19 characters are stored: 1 + 10 + 2 + 2 + 1 + 2 + 1. Six are visible (a, b, c, d, the bar
    // and e), as the tags count nothing and "||" counts once.
    const std::string text = "a|cFFFFFFFFbc|rd||e";
    editor.SetText(text.data(), static_cast<int>(text.size()));
    const struct
    {
        int index;
        int expected;
    } cases[] = {{0, 0}, {1, 1}, {-1, 19}, {19, 19}, {100, 19}};
    for (const auto& c : cases)
    {
        editor.SetCursorPosition(c.index);
        EXPECT_EQ(editor.GetCursorPosition(), c.expected) << c.index;
    }
    editor.MoveEnd();
    EXPECT_EQ(editor.GetVisibleCursorPosition(), 6);
}

TEST_F(IMEFixture, PasteStringAppliesTheLimitsAndAlwaysUpdates)
{
    editor.SetMax(4);
    // The second paste would make 5 bytes. It is refused whole, although its "d" alone would fit,
    // and still sends an update.
    editor.PasteString("abc");
    editor.PasteString("de");
    EXPECT_EQ(editor.Text(), "abc");
    EXPECT_EQ(editor.Count("Update"), 2);
    // Number mode does not filter a paste, and a pasted bar is stored once, not doubled like a
    // typed one: 3 + 1 bytes just reach the limit.
    editor.SetNumberMode();
    editor.PasteString("|");
    EXPECT_EQ(editor.Text(), "abc|");
}

TEST_F(IMEFixture, PasteFromTheClipboardOnlyWhenEnabled)
{
    // The clipboard needs a real window, which a machine without a display cannot give; the test
    // is then skipped and not failed.
    const HWND window = platform::CreateRenderWindow("ime", 64, 64, false);
    if (!window)
        GTEST_SKIP() << "no display";
    ASSERT_TRUE(ime::SetClipboardText(Utf8(u8"x가")));
    // Pasting is off until it is enabled. Unlike a refused PasteString, this call does not even
    // send an update.
    editor.PasteTextFromClipBoard();
    EXPECT_EQ(editor.Text(), "");
    EXPECT_EQ(editor.Count("Update"), 0);
    editor.EnablePaste(true);
    editor.PasteTextFromClipBoard();
    EXPECT_EQ(editor.Text(), "x" + kGa);
    EXPECT_EQ(editor.Count("Update"), 1);
    platform::DestroyRenderWindow(window);
}

TEST_F(IMEFixture, CandidatePageOfASimplifiedChineseList)
{
    UseLocale("10000 936 quor");
    SwitchKeymap();
    ime::CandidateList list;
    // Candidate 8 lies on the second page of six, which holds candidates 6 to 11. Slot 0 is
    // therefore 'A' + 6, the "GGGGG" below.
    list.selection = 8;
    for (int i = 0; i < 12; ++i)
        list.candidates.push_back(std::u16string(5, static_cast<char16_t>(u'A' + i)));
    editor.SetCandidatePage(list);
    EXPECT_EQ(editor.GetCandidateCount(), 6);
    EXPECT_EQ(editor.GetCandidateSelection(), -1); // no input-method id on this platform
    std::string text;
    // The result counts the characters of the candidate, 5, without the "@9999" tag put in front
    // of the text.
    EXPECT_EQ(editor.GetCandidate(0, text), 5);
    EXPECT_EQ(text, "@9999GGGGG");
    EXPECT_EQ(editor.GetCandidate(6, text), 0);
    EXPECT_EQ(text, "");
}

TEST_F(IMEFixture, CandidatePagesOfNineForOtherLanguages)
{
    UseLocale("10000 1252 quor");
    SwitchKeymap();
    ime::CandidateList list;
    // With pages of nine, 11 / 9 * 9 = 9 is the first candidate shown. The selection becomes slot
    // 11 - 9 = 2, and slot 1 is candidate 10, the letter k.
    list.selection = 11;
    list.pageSize = 12;
    for (int i = 0; i < 20; ++i)
        list.candidates.push_back(std::u16string(1, static_cast<char16_t>(u'a' + i)));
    list.candidates[9] = std::u16string(400, u'w');
    editor.SetCandidatePage(list);
    EXPECT_EQ(editor.GetCandidateCount(), 10);
    EXPECT_EQ(editor.GetCandidateSelection(), 2);
    std::string text;
    EXPECT_EQ(editor.GetCandidate(0, text), 255); // slot 9 of the list, cut to its slot
    EXPECT_EQ(editor.GetCandidate(1, text), 1);
    EXPECT_EQ(text, "@9999k");
    // A slot outside the page, on either side, gives 0 and empties the text, so nothing of the
    // previous candidate remains.
    EXPECT_EQ(editor.GetCandidate(10, text), 0);
    EXPECT_EQ(editor.GetCandidate(-1, text), 0);
    EXPECT_EQ(text, "");

    editor.CloseCandidateList();
    EXPECT_EQ(editor.GetCandidate(1, text), 0);
    EXPECT_EQ(editor.GetCandidateCount(), 10); // the count keeps its last value
    EXPECT_EQ(editor.Count("CloseCandidateList"), 1);
}

TEST_F(IMEFixture, KoreanCandidatesHaveNoSelection)
{
    ime::CandidateList list;
    list.selection = 1;
    list.pageSize = 9;
    list.candidates = {u"가", u"나"};
    // The count is the page size the list states, 9, and not the two candidates in it. The
    // selection of 1 is given up for Korean.
    editor.SetCandidatePage(list);
    EXPECT_EQ(editor.GetCandidateSelection(), -1);
    EXPECT_EQ(editor.GetCandidateCount(), 9);
}

TEST_F(IMEFixture, CandidateNotifications)
{
    // A changed list is reported like an opened one. With the system's own candidate window the
    // list events are left out, but the update comes in each case.
    const struct
    {
        bool systemWindow;
        uint32_t notification;
        std::vector<std::string> events;
    } cases[] = {
        {false, ime::kNotifyOpenCandidate, {"OpenCandidateList", "Update"}},
        {false, ime::kNotifyChangeCandidate, {"OpenCandidateList", "Update"}},
        {false, ime::kNotifyCloseCandidate, {"CloseCandidateList", "Update"}},
        {true, ime::kNotifyOpenCandidate, {"Update"}},
        {true, ime::kNotifyCloseCandidate, {"Update"}},
        {false, ime::kNotifyPrivate, {"Update"}},
        {false, ime::kNotifySetConversionMode, {"Update"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.notification);
        editor.SetUseSystemCandidateWindow(c.systemWindow);
        editor.events.clear();
        EXPECT_EQ(editor.HandleNotify(FakeWindow(), c.notification, 0), 0);
        EXPECT_EQ(editor.events, c.events);
    }
}

TEST_F(IMEFixture, ReadingIsEmptyWithoutAnInputMethodThatReportsOne)
{
    // Starts with a text in it, to show that GetReading overwrites the string and does not leave
    // it alone when there is no reading.
    std::string reading = "old";
    editor.GetReading(reading);
    EXPECT_EQ(reading, "");
    EXPECT_EQ(editor.GetReadingError(), 0);
    EXPECT_EQ(editor.GetIMEId(0), 0u);
    EXPECT_EQ(editor.GetIMEId(2), 0u);
}

TEST_F(IMEFixture, HandlerResults)
{
    // Of the handlers called here only this one answers 1. RouteTo passes these values on as the
    // result of the window procedure, so they are part of the contract.
    EXPECT_EQ(editor.HandleStartComposition(FakeWindow(), 0, 0), 1);
    EXPECT_EQ(editor.HandleEndComposition(FakeWindow(), 0, 0), 0);
    EXPECT_EQ(editor.HandleChar(FakeWindow(), 'a', 1), 0);
    EXPECT_EQ(editor.HandleComposition(FakeWindow(), 0, ime::kResultString), 0);
    EXPECT_EQ(editor.HandleInputLanguageChange(FakeWindow(), 0, 0), 0);
    EXPECT_EQ(editor.GetInputMode(), 0);
}
} // namespace
