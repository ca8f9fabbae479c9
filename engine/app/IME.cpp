/*
 * Edits one line of UTF-16 text fed by the keyboard, the input method and scripts. Typed
 * characters, finished compositions and pasted text end in Insert, which asks CanInsert about the
 * limits and puts the text at the cursor. The running composition is kept apart from the text and
 * joined to it in GetText. Typing, composing and pasting finish with SendUpdate, while cursor
 * moves, Delete and SetText send nothing. m_inputCodePage decodes incoming bytes, m_codePage
 * measures the limits and encodes outgoing text; Initialize comes first, since its
 * TrackKeyboardLayout call is what first picks them.
 */
#include "app/IME.h"

#include "app/IMEEventSink.h"
#include "config/LocaleService.h"
#include "graphics/CodePageConversion.h"
#include "graphics/TextTag.h"
#include "platform/ime/ImeMessages.h"
#include "platform/text/WideConversion.h"

#include <algorithm>
#include <cwctype>

namespace ime = platform::ime;

namespace
{
constexpr int kCodePageArabic = 1256;
constexpr int kCodePageTraditionalChinese = 950;
constexpr int kCodePageTagLength = 5;
constexpr uint16_t kLanguageKorean = 0x12;
constexpr char16_t kBackspace = 8;
constexpr char16_t kPipe = u'|';

// True for the first unit of a surrogate pair. A cut right after it would leave half a character,
// so the cuts below drop it as well.
bool IsHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

// Passing no output buffer makes the converter return the byte count alone.
int NarrowSize(int codePage, const char16_t* text, int count)
{
    if (count <= 0)
        return 0;
    return ConvertToNarrow(static_cast<unsigned>(codePage), 0, text, count, nullptr, 0);
}

std::string Narrow(int codePage, const char16_t* text, int count)
{
    const int size = NarrowSize(codePage, text, count);
    if (size <= 0)
        return {};
    std::string out(static_cast<size_t>(size), '\0');
    // The second pass fills the buffer measured by the first; a failed conversion yields an empty
    // string instead of a run of zero bytes.
    const int written = ConvertToNarrow(static_cast<unsigned>(codePage), 0, text, count, out.data(), size);
    out.resize(static_cast<size_t>(std::max(written, 0)));
    return out;
}

// Bytes of the code page to UTF-16, cut to `limit` units without splitting a surrogate pair.
std::u16string Widen(int codePage, const char* bytes, int count, int limit)
{
    if (!bytes || count <= 0 || limit <= 0)
        return {};
    const auto page = static_cast<unsigned>(codePage);
    const int size = ConvertToWide(page, 0, bytes, count, nullptr, 0);
    if (size <= 0)
        return {};
    std::u16string out(static_cast<size_t>(size), u'\0');
    out.resize(static_cast<size_t>(std::max(ConvertToWide(page, 0, bytes, count, out.data(), size), 0)));
    if (static_cast<int>(out.size()) > limit)
    {
        // A limit of 4 that falls between the halves of a pair leaves 3 units.
        out.resize(static_cast<size_t>(limit));
        if (IsHighSurrogate(out.back()))
            out.pop_back();
    }
    return out;
}

// Appends as many whole characters of the text as fit into `capacity` bytes in all.
void AppendNarrow(int codePage, const char16_t* text, int count, std::string& out, size_t capacity)
{
    if (count <= 0 || out.size() >= capacity)
        return;
    // The capacity includes what the string already holds, so successive calls share one budget.
    const int room = static_cast<int>(capacity - out.size());
    int fitting = count;
    if (NarrowSize(codePage, text, count) > room)
    {
        // The longest prefix that fits: sizes grow with the prefix.
        int low = 0, high = count;
        while (low < high)
        {
            // Rounding up keeps the search moving: with low 3 and high 4, rounding down would test
            // 3 forever. For ten 3-byte characters and room for 10 bytes it tests 5, 2, 3 and 4
            // and settles on 3, which is 9 bytes.
            const int middle = (low + high + 1) / 2;
            if (NarrowSize(codePage, text, middle) <= room)
                low = middle;
            else
                high = middle - 1;
        }
        fitting = low;
        if (fitting > 0 && IsHighSurrogate(text[fitting - 1]))
            --fitting;
    }
    out += Narrow(codePage, text, fitting);
}

// The code page the keyboard delivers characters in. The input method hands over Unicode, so
// it is the locale's code page: the one scripts exchange text in.
int KeyboardCodePage()
{
    const int codePage = LocaleService_GetCodePage();
    return platform::IsKnownCodePage(static_cast<unsigned>(codePage)) ? codePage
                                                                      : static_cast<int>(platform::kCodePageUtf8);
}
} // namespace

CIME::CIME() = default;

CIME::~CIME() = default;

bool CIME::Initialize(HWND window)
{
    // A second call changes nothing and keeps the first window, even when another one is passed.
    if (m_initialized)
        return true;
    m_window = window;
    // Set before the calls below, because CancelComposition returns at once while the editor is
    // not initialized.
    m_initialized = true;
    // Fetched to remember the handle: EnableIME and Uninitialize associate it with the window
    // again.
    m_savedContext = ime::GetContext(window);
    ime::ReleaseContext(window, m_savedContext);
    ime::StartTextInput(window);
    TrackKeyboardLayout();
    LoadReadingEntryPoints();
    CancelComposition();
    // The system input method draws its own candidate windows: there is no way to take them
    // over, so the editor stays with the notifications.
    m_uiLessMode = false;
    return true;
}

void CIME::Uninitialize()
{
    if (!m_initialized)
        return;
    // Text input stays on: the window goes on receiving typed characters, as it did before.
    ime::AssociateContext(m_window, m_savedContext);
    m_window = nullptr;
    m_savedContext = nullptr;
    m_initialized = false;
}

void CIME::EnableIME()
{
    if (!m_initialized || !m_window)
        return;
    ime::AssociateContext(m_window, m_savedContext);
    // The layout may have changed in the meantime; a new code page can then clear the edited text.
    TrackKeyboardLayout();
}

void CIME::DisableIME()
{
    if (!m_initialized || !m_window)
        return;
    // Associating no context turns composition off; m_savedContext still holds the handle that
    // EnableIME needs.
    ime::AssociateContext(m_window, nullptr);
}

void CIME::EnableCaptureInput()
{
    m_captureInput = true;
}

void CIME::DisableCaptureInput()
{
    m_captureInput = false;
}

void CIME::SetMax(int bytes)
{
    // Text already stored is not shortened; the new limit counts from the next insertion on.
    m_max = bytes;
}

void CIME::SetUserMax(int bytes)
{
    m_userMax = bytes;
}

void CIME::SetNumberMode()
{
    m_numberMode = 1;
}

void CIME::SetStringMode()
{
    m_numberMode = 0;
}

void CIME::AddExceptKey(char16_t key)
{
    m_exceptKeys.push_back(key);
}

void CIME::ClearExceptKey()
{
    m_exceptKeys.clear();
}

void CIME::EnablePaste(bool enable)
{
    m_pasteEnabled = enable;
}

void CIME::SetUseSystemCandidateWindow(bool use)
{
    m_useSystemCandidateWindow = use;
}

// The cursor keeps its index and is pulled back when the new text is shorter, for example from 8
// to 5 for a text of 5 units.
void CIME::SetText(const char* bytes, int count)
{
    m_composition.clear();
    m_targetStart = m_targetEnd = 0;
    if (!bytes || count < 0)
        count = 0;
    const char* end = bytes + count;
    const char* tag = count > 0 ? FindCodePageTag(bytes, end) : end;
    // A tag naming a code page the client does not know is plain text.
    const unsigned tagCodePage = tag != end ? ReadCodePageTag(tag) : 0;
    // Moving the tag to the end makes the whole input one run in the input code page.
    if (tagCodePage == 0)
        tag = end;
    m_text = Widen(m_inputCodePage, bytes, static_cast<int>(tag - bytes), kTextCapacity);
    if (tag != end)
    {
        // The tag itself is not stored. The text after it gets the room the first part left: after
        // 1000 units, 24 more.
        const char* tail = tag + kCodePageTagLength;
        m_text += Widen(static_cast<int>(tagCodePage), tail, static_cast<int>(end - tail),
                        kTextCapacity - static_cast<int>(m_text.size()));
    }
    m_cursor = std::min(m_cursor, static_cast<int>(m_text.size()));
}

// Puts the composition where its result would be inserted. The capacity counts bytes, not units:
// with the cursor at the end and no composition, 1024 characters of 3 bytes each are cut to 341,
// or 1023 bytes.
int CIME::GetText(std::string& out) const
{
    out.clear();
    const auto capacity = static_cast<size_t>(kTextCapacity);
    AppendNarrow(m_codePage, m_text.data(), m_cursor, out, capacity);
    AppendNarrow(m_codePage, m_composition.data(), static_cast<int>(m_composition.size()), out, capacity);
    AppendNarrow(m_codePage, m_text.data() + m_cursor, static_cast<int>(m_text.size()) - m_cursor, out, capacity);
    return static_cast<int>(out.size());
}

// Three limits apply in turn: units of storage, bytes of the whole text and bytes of the visible
// text. Bytes are measured in m_codePage, the one GetText writes.
bool CIME::CanInsert(const char16_t* text, int count) const
{
    const int length = static_cast<int>(m_text.size());
    if (length + count > kTextCapacity)
        return false;
    const int textBytes = NarrowSize(m_codePage, m_text.data(), length);
    const int newBytes = NarrowSize(m_codePage, text, count);
    // With a maximum of 20, a text of 12 bytes takes 8 more but refuses 9.
    if (m_max < textBytes + newBytes)
        return false;
    if (m_userMax == 0 || m_userMax == m_max)
        return true;
    // Tags count toward m_max above but are stripped here, so markup does not use up the user's
    // limit.
    const std::u16string visibleText = TextTag_StripTags(m_text.data(), length);
    const std::u16string visibleNew = TextTag_StripTags(text, count);
    const int visibleBytes = NarrowSize(m_codePage, visibleText.data(), static_cast<int>(visibleText.size())) +
                             NarrowSize(m_codePage, visibleNew.data(), static_cast<int>(visibleNew.size()));
    return m_userMax >= visibleBytes;
}

// All or nothing: text that breaks a limit is refused whole, not cut to fit. The cursor ends up
// behind the new text, and sending the update is left to the caller.
bool CIME::Insert(const char16_t* text, int count)
{
    if (count < 0 || !CanInsert(text, count))
        return false;
    m_text.insert(static_cast<size_t>(m_cursor), text, static_cast<size_t>(count));
    m_cursor += count;
    return true;
}

// Filters typed characters by number mode, control codes and except keys. Pasted text and
// composition results go to Insert directly and meet the limits alone.
void CIME::InsertChar(char16_t ch)
{
    if (m_numberMode && !std::iswdigit(static_cast<wint_t>(ch)))
        return;
    if (ch < 0x20 || ch == 0x7F)
        return;
    if (std::find(m_exceptKeys.begin(), m_exceptKeys.end(), ch) != m_exceptKeys.end())
        return;
    Insert(&ch, 1);
}

void CIME::MoveLeft()
{
    if (m_cursor <= 0)
        return;
    const int skip = TextTag_GetSkipLengthBackward(m_text.data(), m_cursor);
    // The step is the skip length plus one unit: from 15, a skip of 10 leads to 4.
    if (skip > 0)
        m_cursor = std::clamp(m_cursor - skip - 1, 0, static_cast<int>(m_text.size()));
    else
        --m_cursor;
}

void CIME::MoveRight()
{
    const int length = static_cast<int>(m_text.size());
    if (m_cursor >= length)
        return;
    const int skip = TextTag_GetSkipLength(m_text.data() + m_cursor, length - m_cursor);
    // Uses the same skip plus one as Delete, so that moving and deleting treat the same run as one
    // unit.
    if (skip > 0)
        m_cursor = std::min(length, m_cursor + skip + 1);
    else
        ++m_cursor;
}

void CIME::MoveHome()
{
    m_cursor = 0;
}

void CIME::MoveEnd()
{
    m_cursor = static_cast<int>(m_text.size());
}

void CIME::SetCursorPosition(int index)
{
    const int length = static_cast<int>(m_text.size());
    // The index counts visible characters but is checked against the stored length, which includes
    // tags; an index that passes is then translated to a stored position.
    if (index < 0 || index >= length)
    {
        m_cursor = length;
        return;
    }
    m_cursor = std::clamp(TextTag_GetTextIndexOfVisible(m_text.data(), length, index), 0, length);
}

void CIME::Delete()
{
    const int length = static_cast<int>(m_text.size());
    if (m_cursor >= length)
        return;
    const int skip = TextTag_GetSkipLength(m_text.data() + m_cursor, length - m_cursor);
    // A skip of 0 removes one unit. The minimum keeps the count inside the text.
    const int count = std::min(skip + 1, length - m_cursor);
    m_text.erase(static_cast<size_t>(m_cursor), static_cast<size_t>(count));
    m_cursor = std::min(m_cursor, static_cast<int>(m_text.size()));
}

void CIME::PasteString(std::string_view bytes)
{
    // EnablePaste has no say here; it governs the clipboard alone.
    Insert(Widen(m_inputCodePage, bytes.data(), static_cast<int>(bytes.size()), kTextCapacity));
    SendUpdate();
}

void CIME::PasteTextFromClipBoard()
{
    if (!m_pasteEnabled)
        return;
    // The clipboard holds UTF-8 text here, whatever the keyboard's code page.
    std::string clipboard;
    if (!ime::GetClipboardText(clipboard))
        return;
    const std::u16string text = Widen(static_cast<int>(platform::kCodePageUtf8), clipboard.data(),
                                      static_cast<int>(clipboard.size()), kTextCapacity);
    if (text.empty())
        return;
    Insert(text);
    SendUpdate();
}

int CIME::GetInputMode() const
{
    return 0;
}

void CIME::SetInputMode(int) {}

int CIME::GetVisibleCursorPosition() const
{
    // Counts the stored text before the cursor; the composition is not included.
    return TextTag_GetVisibleCount(m_text.data(), m_cursor);
}

intptr_t CIME::HandleChar(HWND, uintptr_t wParam, intptr_t lParam)
{
    const auto byte = static_cast<unsigned char>(wParam & 0xFF);
    if (byte == kBackspace)
    {
        if (!m_captureInput)
            return 0;
        if (m_cursor > 0)
        {
            // Stepping left and then deleting forward removes a whole tag at once, since both use
            // the tag skip.
            MoveLeft();
            Delete();
        }
        SendUpdate();
        return 0;
    }
    // The sink is asked before the capture test, so it sees keys even while the editor ignores
    // them.
    if (m_sink && m_sink->OnKeyChar(wParam, lParam))
        return 0;
    if (!m_captureInput)
        return 0;
    const char input = static_cast<char>(byte);
    char16_t ch = 0;
    // The message is read as a single byte, so a character goes in when that byte alone converts
    // to exactly one unit.
    if (ConvertToWide(static_cast<unsigned>(m_inputCodePage), 0, &input, 1, &ch, 1) == 1)
    {
        InsertChar(ch);
        // A typed pipe is stored escaped, so that it never starts a tag.
        if (ch == kPipe)
            InsertChar(kPipe);
    }
    SendUpdate();
    return 0;
}

intptr_t CIME::HandleStartComposition(HWND, uintptr_t, intptr_t)
{
    // Nothing is prepared here: the composition text arrives with HandleComposition.
    return 1;
}

intptr_t CIME::HandleComposition(HWND window, uintptr_t wParam, intptr_t lParam)
{
    if (!m_captureInput)
        return 0;
    const ime::HIMC context = ime::GetContext(window);
    if (!context)
        return 0;
    // One message can carry both a result and a new composition. The result goes in first, so that
    // the cursor stands behind it and the limit test for the composition counts it.
    if (lParam & ime::kResultString)
    {
        const std::u16string result = ime::GetResultString(context, wParam, kTextCapacity);
        if (!result.empty())
            Insert(result);
    }
    if (lParam & ime::kCompositionAttributes)
        ReadTargetClause(context);
    if (lParam & ime::kCompositionString)
        ReadComposition(context, lParam);
    ime::ReleaseContext(window, context);
    SendUpdate();
    return 0;
}

// The target clause is the first target attribute and the run of equal values after it. For plain,
// plain, target, target, plain the range is 2 to 4, end excluded.
void CIME::ReadTargetClause(ime::HIMC context)
{
    const std::vector<uint8_t> attributes = ime::GetCompositionAttributes(context, kTextCapacity);
    const auto isTarget = [](uint8_t a) {
        return a == ime::kAttributeTargetConverted || a == ime::kAttributeTargetNotConverted;
    };
    const auto start = std::find_if(attributes.begin(), attributes.end(), isTarget);
    if (start == attributes.end())
    {
        // Without a target clause the range is empty and lies at the end of the composition.
        m_targetStart = m_targetEnd = static_cast<int>(attributes.size());
        return;
    }
    const auto end = std::find_if(start, attributes.end(), [kind = *start](uint8_t a) { return a != kind; });
    m_targetStart = static_cast<int>(start - attributes.begin());
    m_targetEnd = static_cast<int>(end - attributes.begin());
}

// Keeps the composition if it could still be inserted and otherwise cancels it, so that nobody
// goes on composing text the limits would refuse. With code page 950 and attributes present, the
// test is whether the stored text is below m_max; the composition's own size is not weighed.
void CIME::ReadComposition(ime::HIMC context, intptr_t flags)
{
    const bool fits = [&] {
        if (m_codePage == kCodePageTraditionalChinese && (flags & ime::kCompositionAttributes))
            return NarrowSize(m_codePage, m_text.data(), static_cast<int>(m_text.size())) < m_max;
        return true;
    }();
    if (fits)
    {
        m_composition = ime::GetCompositionString(context, kTextCapacity);
        if (m_codePage == kCodePageTraditionalChinese && (flags & ime::kCompositionAttributes))
            return;
        if (CanInsert(m_composition.data(), static_cast<int>(m_composition.size())))
            return;
    }
    // Works on the context that HandleComposition holds and releases afterwards.
    ime::CancelComposition(context);
    m_composition.clear();
}

intptr_t CIME::HandleEndComposition(HWND, uintptr_t, intptr_t)
{
    m_composition.clear();
    m_targetStart = m_targetEnd = 0;
    SendUpdate();
    return 0;
}

intptr_t CIME::HandleInputLanguageChange(HWND, uintptr_t, intptr_t)
{
    const uint32_t previousLayout = m_keyboardLayout;
    m_keyboardLayout = ime::GetKeyboardLayout();
    TrackKeyboardLayout();
    LoadReadingEntryPoints();
    // The low byte of 0x0412 is 0x12, Korean. LayoutLanguage reads m_inputCodePage, so
    // TrackKeyboardLayout has to run before this test.
    if (m_keyboardLayout != previousLayout && (LayoutLanguage() & 0xFF) == kLanguageKorean)
        CancelComposition();
    if (m_sink)
        m_sink->OnChangeCodePage();
    return 0;
}

void CIME::TrackKeyboardLayout()
{
    const uint32_t layout = ime::GetKeyboardLayout();
    // Compared with m_lastKeyboardLayout, because HandleInputLanguageChange has already
    // overwritten m_keyboardLayout and a change would go unnoticed.
    if (layout == m_lastKeyboardLayout)
        return;
    m_lastKeyboardLayout = layout;
    m_keyboardLayout = layout;
    m_inputCodePage = KeyboardCodePage();
    // Two layouts can share a code page; switching between them keeps the text.
    if (m_inputCodePage == m_lastInputCodePage)
        return;
    m_lastInputCodePage = m_inputCodePage;
    ime::SetInputCodePage(static_cast<unsigned>(m_inputCodePage));
    // Arabic text keeps its code page whatever the keyboard does.
    if (m_codePage == kCodePageArabic)
        return;
    m_codePage = m_inputCodePage;
    // The stored text was accepted under the byte sizes of the old code page, so the editor starts
    // empty under the new one.
    ResetText();
}

void CIME::ResetText()
{
    m_text.clear();
    m_cursor = 0;
    m_composition.clear();
    m_targetStart = m_targetEnd = 0;
}

void CIME::CancelComposition()
{
    if (!m_initialized || m_cancelling)
        return;
    const ime::HIMC context = ime::GetContext(m_window);
    if (!context)
        return;
    // A nested call while this cancel runs returns at the check above instead of cancelling again.
    m_cancelling = true;
    ime::CancelComposition(context);
    ime::ReleaseContext(m_window, context);
    CloseCandidateList();
    m_cancelling = false;
}

uint16_t CIME::LayoutLanguage() const
{
    // The language of the keyboard, as far as its code page tells it.
    switch (m_inputCodePage)
    {
    case 932: return 0x0411;
    case 936: return 0x0804;
    case 949: return 0x0412;
    case 950: return 0x0404;
    // UTF-8 and the other code pages not listed count as US English.
    default: return 0x0409;
    }
}

void CIME::SendUpdate()
{
    if (m_sink)
        m_sink->OnUpdate();
}
