// Text events of SDL turned into input-method messages, with the context holding what each
// message announces at the moment it is handled.
#include "platform/ime/ImeMessages.h"
#include "platform/ime/InputContext.h"
#include "platform/ime/TextInputEvents.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace ime = platform::ime;

namespace
{
// One message as the handler saw it. The defaulted comparison covers all fields, so comparing two
// vectors of these checks count, order and content together.
struct Seen
{
    uint32_t message;
    uintptr_t wParam;
    intptr_t lParam;
    std::u16string text; // the result or composition the context holds for the message
    std::vector<uint8_t> attributes;

    bool operator==(const Seen&) const = default;
};

class TextEvents : public ::testing::Test
{
protected:
    // The code page and an open composition are held by the ime functions, outside this fixture,
    // so both are reset before a test and again after it. Otherwise a composition left open by one
    // test could change what the next one sees.
    void SetUp() override
    {
        ime::SetInputCodePage(0);
        End();
        seen.clear();
    }
    void TearDown() override
    {
        End();
        ime::SetInputCodePage(0);
    }

    // The address of a member serves as the window handle. It differs between fixtures that live
    // at the same time, and the tests use it only as a key for the context.
    HWND Window() const { return reinterpret_cast<HWND>(const_cast<char*>(&windowKey)); }

    // Reads the context inside the handler, while the message is being handled, because a later
    // event may replace the text there. The lambda keeps a pointer to the fixture, so it must not
    // be called after the test ends.
    ime::MessageHandler Recorder()
    {
        return [this](HWND window, uint32_t message, uintptr_t wParam, intptr_t lParam) -> intptr_t {
            EXPECT_EQ(window, Window());
            Seen entry{message, wParam, lParam, {}, {}};
            const ime::HIMC context = ime::GetDefaultContext(window);
            // The result flag is tested first, so a message with this flag is recorded as a result
            // and its attributes stay empty.
            if (message == WM_IME_COMPOSITION && (lParam & ime::kResultString))
            {
                // The serial number in wParam picks the text, so it has to be read before the
                // entry's copy is set to zero. It is zeroed because its value depends on how many
                // results came before, and the expected lists could not name it.
                entry.text = ime::GetResultString(context, wParam, 1024);
                entry.wParam = 0; // the result's serial number: checked by reading it
            }
            else if (message == WM_IME_COMPOSITION)
            {
                entry.text = ime::GetCompositionString(context, 1024);
                entry.attributes = ime::GetCompositionAttributes(context, 1024);
            }
            seen.push_back(entry);
            return 0;
        };
    }

    bool Send(const SDL_Event& event) { return ime::DispatchTextEvent(event, Window(), Recorder()); }
    bool Input(const char* utf8)
    {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        // The event starts zeroed and the copy stops one byte short of the buffer, so the text
        // stays terminated even when the source is too long.
        std::strncpy(event.text.text, utf8, sizeof(event.text.text) - 1);
        return Send(event);
    }
    bool Edit(const char* utf8, int start, int length)
    {
        SDL_Event event{};
        event.type = SDL_TEXTEDITING;
        std::strncpy(event.edit.text, utf8, sizeof(event.edit.text) - 1);
        event.edit.start = start;
        event.edit.length = length;
        return Send(event);
    }
    bool KeyDown(SDL_Keycode key, uint16_t modifiers = 0, bool repeat = false)
    {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        event.key.keysym.mod = modifiers;
        event.key.repeat = repeat ? 1 : 0;
        return Send(event);
    }
    // Empty editing text closes an open composition. The handler here drops the messages, so
    // nothing reaches `seen`.
    void End()
    {
        ime::DispatchTextEditing(Window(), "", 0, 0, [](HWND, uint32_t, uintptr_t, intptr_t) -> intptr_t { return 0; });
    }

    char windowKey = 0;
    std::vector<Seen> seen;
};

// The flags of an update that carries text. The update that empties a composition comes without
// the cursor flag, so that case spells out its own flags.
constexpr intptr_t kCompositionFlags = ime::kCompositionString | ime::kCompositionAttributes | ime::kCompositionCursor;

TEST_F(TextEvents, TypedTextBecomesCharactersAndResultsInOrder)
{
    // ASCII arrives as one WM_CHAR per character, while neighbouring characters the code page
    // cannot hold are joined into one result. So "a", U+00E9, "b" under page 0 gives three
    // messages, but two Hangul syllables give one. Under page 1252 U+00E9 fits in a byte and
    // becomes WM_CHAR 0xE9. Some literals are split because a hex escape would swallow a following
    // "a" or "b" as another digit.
    const struct
    {
        unsigned codePage;
        const char* utf8;
        std::vector<Seen> expected;
    } cases[] = {
        {0, "ab", {{WM_CHAR, 'a', 1, {}, {}}, {WM_CHAR, 'b', 1, {}, {}}}},
        {0,
         "a\xC3\xA9"
         "b",
         {{WM_CHAR, 'a', 1, {}, {}},
          {WM_IME_COMPOSITION, 0, ime::kResultString, u"\u00E9", {}},
          {WM_CHAR, 'b', 1, {}, {}}}},
        {1252, "\xC3\xA9", {{WM_CHAR, 0xE9, 1, {}, {}}}},
        {1252, "\xEA\xB0\x80\xEB\x82\x98", {{WM_IME_COMPOSITION, 0, ime::kResultString, u"\uAC00\uB098", {}}}},
        // Bytes that are no UTF-8 become replacement characters, never a read past the text.
        {0,
         "\xFF"
         "a\xE0\x80",
         {{WM_IME_COMPOSITION, 0, ime::kResultString, u"\uFFFD", {}},
          {WM_CHAR, 'a', 1, {}, {}},
          {WM_IME_COMPOSITION, 0, ime::kResultString, u"\uFFFD\uFFFD", {}}}},
        {0, "\xF0\x9F\x98\x80", {{WM_IME_COMPOSITION, 0, ime::kResultString, u"\U0001F600", {}}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.utf8);
        ime::SetInputCodePage(c.codePage);
        seen.clear();
        EXPECT_TRUE(Input(c.utf8));
        EXPECT_EQ(seen, c.expected);
    }
}

// A handler may store messages and read them later, so the serial number in wParam must keep
// naming its own text after newer results arrive.
TEST_F(TextEvents, QueuedResultsEachReadTheirOwnText)
{
    struct Queued
    {
        uintptr_t wParam;
        intptr_t lParam;
    };
    std::vector<Queued> queue;
    const auto enqueue = [&queue](HWND, uint32_t message, uintptr_t wParam, intptr_t lParam) -> intptr_t {
        if (message == WM_IME_COMPOSITION)
            queue.push_back({wParam, lParam});
        return 0;
    };
    const char* texts[] = {"\xEA\xB0\x80", "\xEB\x82\x98", "\xEB\x8B\xA4"};
    // All three results are sent before one is read. If the context held just the latest text, the
    // first two reads below would return the third syllable.
    for (const char* text : texts)
        ime::DispatchTextInput(Window(), text, enqueue);
    ASSERT_EQ(queue.size(), 3u);
    const ime::HIMC context = ime::GetDefaultContext(Window());
    EXPECT_EQ(ime::GetResultString(context, queue[0].wParam, 10), u"\uAC00");
    EXPECT_EQ(ime::GetResultString(context, queue[1].wParam, 10), u"\uB098");
    EXPECT_EQ(ime::GetResultString(context, queue[2].wParam, 10), u"\uB2E4");
    // Far older results are forgotten rather than kept without end.
    for (int i = 0; i < 100; ++i)
        ime::DispatchTextInput(Window(), "\xEA\xB0\x80", enqueue);
    // By now 103 results have been sent. The first one reads as empty text, not as the text of
    // some newer result, while the newest is still there.
    EXPECT_EQ(ime::GetResultString(context, queue[0].wParam, 10), u"");
    EXPECT_EQ(ime::GetResultString(context, queue.back().wParam, 10), u"\uAC00");
}

TEST_F(TextEvents, CompositionStartsChangesAndEndsWithItsResult)
{
    // Start and length count characters, not bytes. The first syllable takes three bytes, yet
    // start 1 with length 1 marks the second syllable and gives the attributes {0, 1}.
    EXPECT_TRUE(Edit("\xEA\xB0\x80\xEB\x82\x98", 1, 1)); // 가나, the second selected
    EXPECT_TRUE(ime::IsComposing(ime::GetDefaultContext(Window())));
    EXPECT_TRUE(Edit("\xEA\xB0\x80", 1, 0));
    // Committed text during a composition comes out as the result first and the end message after
    // it, so the handler can still read the result before the composition closes.
    EXPECT_TRUE(Input("\xEA\xB0\x81"));
    const std::vector<Seen> expected = {
        {WM_IME_STARTCOMPOSITION, 0, 0, {}, {}},
        {WM_IME_COMPOSITION, 0, kCompositionFlags, u"\uAC00\uB098", {0, 1}},
        {WM_IME_COMPOSITION, 0, kCompositionFlags, u"\uAC00", {0}},
        {WM_IME_COMPOSITION, 0, ime::kResultString, u"\uAC01", {}},
        {WM_IME_ENDCOMPOSITION, 0, 0, {}, {}},
    };
    EXPECT_EQ(seen, expected);
    EXPECT_FALSE(ime::IsComposing(ime::GetDefaultContext(Window())));
}

TEST_F(TextEvents, EmptyEditingEndsACompositionAndIsIgnoredOutsideOne)
{
    // Reported as handled although no composition is open and no message goes out.
    EXPECT_TRUE(Edit("", 0, 0));
    EXPECT_TRUE(seen.empty());
    // Length 5 from start 0 on a single character leaves one selected attribute, {1}.
    Edit("x", 0, 5); // a selection past the end is cut to the text
    // The composition is first updated to empty text and then ended, so a handler that draws it
    // gets to clear it.
    Edit("", 0, 0);
    const std::vector<Seen> expected = {
        {WM_IME_STARTCOMPOSITION, 0, 0, {}, {}},
        {WM_IME_COMPOSITION, 0, kCompositionFlags, u"x", {1}},
        {WM_IME_COMPOSITION, 0, ime::kCompositionString | ime::kCompositionAttributes, u"", {}},
        {WM_IME_ENDCOMPOSITION, 0, 0, {}, {}},
    };
    EXPECT_EQ(seen, expected);
}

TEST_F(TextEvents, EditingKeysBecomeCharacters)
{
    // Both Enter keys give 13, and Shift does not change Tab. Return with Alt is left to other
    // handlers, and a plain letter is refused here because its text arrives as a text input event.
    // The character is not looked at where handled is false.
    const struct
    {
        SDL_Keycode key;
        uint16_t modifiers;
        bool handled;
        uintptr_t character;
    } cases[] = {
        {SDLK_BACKSPACE, 0, true, 8}, {SDLK_TAB, KMOD_SHIFT, true, 9}, {SDLK_RETURN, 0, true, 13},
        {SDLK_KP_ENTER, 0, true, 13}, {SDLK_ESCAPE, 0, true, 27},      {SDLK_RETURN, KMOD_LALT, false, 0},
        {SDLK_a, 0, false, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.key);
        seen.clear();
        EXPECT_EQ(KeyDown(c.key, c.modifiers), c.handled);
        if (c.handled)
            EXPECT_EQ(seen, (std::vector<Seen>{{WM_CHAR, c.character, 1, {}, {}}}));
        else
            EXPECT_TRUE(seen.empty());
    }
    seen.clear();
    KeyDown(SDLK_BACKSPACE, 0, true);
    ASSERT_EQ(seen.size(), 1u);
    // Bit 30 of lParam says the key was already down, and the low bits hold a repeat count of 1,
    // which together make 0x40000001.
    EXPECT_EQ(seen[0].lParam, 1 | (intptr_t{1} << 30));
}

TEST_F(TextEvents, KeysDuringACompositionBelongToTheInputMethod)
{
    Edit("a", 0, 0);
    seen.clear();
    // The key counts as handled, so the caller does not act on it, but no character goes out. A
    // WM_CHAR here would delete text in the field while the input method is editing its own.
    EXPECT_TRUE(KeyDown(SDLK_BACKSPACE));
    EXPECT_TRUE(seen.empty());
}

TEST_F(TextEvents, KeymapChangeMovesTheLayoutOn)
{
    // The layout value is compared with the one before the event, not with a constant, since
    // earlier keymap changes in the same process may have moved it already.
    const uint32_t before = ime::GetKeyboardLayout();
    SDL_Event event{};
    event.type = SDL_KEYMAPCHANGED;
    EXPECT_TRUE(Send(event));
    EXPECT_NE(ime::GetKeyboardLayout(), before);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].message, WM_INPUTLANGCHANGE);
}

TEST_F(TextEvents, OtherEventsAreNotText)
{
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    EXPECT_FALSE(Send(event));
    EXPECT_TRUE(seen.empty());
}

TEST_F(TextEvents, ContextAssociation)
{
    const ime::HIMC own = ime::GetDefaultContext(Window());
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(ime::GetContext(Window()), own);
    // Associating returns the context that was set before. Taking it away changes what GetContext
    // finds, while GetDefaultContext still returns the window's own context.
    EXPECT_EQ(ime::AssociateContext(Window(), nullptr), own);
    EXPECT_EQ(ime::GetContext(Window()), nullptr);
    EXPECT_EQ(ime::GetDefaultContext(Window()), own);
    // Null comes back because the association was removed above. The call also restores it for
    // whatever uses this window next.
    EXPECT_EQ(ime::AssociateContext(Window(), own), nullptr);
    EXPECT_EQ(ime::GetContext(nullptr), nullptr);
    ime::CandidateList list;
    EXPECT_FALSE(ime::GetCandidateList(own, list));
}

TEST_F(TextEvents, CancelDropsTheComposition)
{
    Edit("ab", 0, 0);
    ime::CancelComposition(ime::GetDefaultContext(Window()));
    EXPECT_EQ(ime::GetCompositionString(ime::GetDefaultContext(Window()), 10), u"");
    EXPECT_TRUE(ime::GetCompositionAttributes(ime::GetDefaultContext(Window()), 10).empty());
    // A null context is accepted, and the call just has to return.
    ime::CancelComposition(nullptr);
}
} // namespace
