#pragma once

#include "platform/ime/InputContext.h"
#include "platform/window/WindowHandle.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class IIMEEventSink;

// The engine's one text-input editor. Whatever script edit line has the keyboard focus types
// into it: it owns the edited text (UTF-16, at most 1024 code units), the cursor, the
// input-method composition and the byte limits, and it is the engine's only contact with the
// input method (platform/ime). Text crosses to scripts as bytes in the editor's code page,
// which follows the keyboard layout; engine text tags ("||", colour, link and emoticon tags)
// count as one unit for the cursor and do not count against the visible-byte limit.
//
// The window procedure hands it the character and input-method messages (Handle*); scripts
// drive it through the ime module; every change is announced to the event sink. The candidate
// list and the reading are filled from the input method's notifications; the system input
// method draws its own windows and reports no list, so they stay empty unless one is given to
// SetCandidatePage. Main thread only.
class CIME
{
public:
    static constexpr int kTextCapacity = 1024;
    static constexpr int kCandidateSlots = 10;
    static constexpr int kCandidateCapacity = 256; // per slot, with the terminating zero
    static constexpr int kReadingBytes = 128;

    CIME();
    virtual ~CIME();
    CIME(const CIME&) = delete;
    CIME& operator=(const CIME&) = delete;

    // Takes the window: starts text input on it and follows its keyboard layout. Always true.
    bool Initialize(HWND window);
    void Uninitialize();

    // Composition on or off for the window (off: typed characters still arrive).
    void EnableIME();
    void DisableIME();
    // While capture is off the editor ignores characters, compositions and notifications.
    void EnableCaptureInput();
    void DisableCaptureInput();
    bool IsCaptureInput() const { return m_captureInput; }

    // Limits in bytes of the code page: max for the stored text (0, the start value, lets
    // nothing in), user max for the visible text (0 or equal to max: no separate limit).
    void SetMax(int bytes);
    void SetUserMax(int bytes);
    void SetNumberMode();
    void SetStringMode();
    void AddExceptKey(char16_t key);
    void ClearExceptKey();
    void EnablePaste(bool enable);
    void SetUseSystemCandidateWindow(bool use);

    // Replaces the text without limit test or event. The bytes are in the input code page up to
    // the first code-page tag ("@" and four digits, "@9999" for UTF-8), the tag's code page after.
    void SetText(const char* bytes, int count);
    // The text with the composition at the cursor, in the code page (at most 1024 bytes).
    int GetText(std::string& out) const;
    int GetCodePage() const { return m_codePage; }

    // Cursor moves and deletion step over a whole tag. They send no update event.
    void MoveLeft();
    void MoveRight();
    void MoveHome();
    void MoveEnd();
    // To the visible character `index`; an index outside the text puts the cursor at the end.
    void SetCursorPosition(int index);
    void Delete();

    // Inserts bytes of the input code page at the cursor (limits apply) and reports an update.
    void PasteString(std::string_view bytes);
    // Inserts the clipboard's text when paste is enabled.
    void PasteTextFromClipBoard();

    // Conversion modes: the system input method keeps its own, so there are none to read (0)
    // and setting them does nothing.
    int GetInputMode() const;
    void SetInputMode(int mode);

    // For the text renderer.
    int GetVisibleCursorPosition() const;
    int GetCursorPosition() const { return m_cursor; }
    int GetCompositionLength() const { return static_cast<int>(m_composition.size()); }
    int GetCompositionTargetStart() const { return m_targetStart; }
    int GetCompositionTargetEnd() const { return m_targetEnd; }

    // Window-message handlers; each returns the message result.
    intptr_t HandleChar(HWND window, uintptr_t wParam, intptr_t lParam);
    intptr_t HandleStartComposition(HWND window, uintptr_t wParam, intptr_t lParam);
    intptr_t HandleComposition(HWND window, uintptr_t wParam, intptr_t lParam);
    intptr_t HandleEndComposition(HWND window, uintptr_t wParam, intptr_t lParam);
    intptr_t HandleNotify(HWND window, uintptr_t wParam, intptr_t lParam);
    intptr_t HandleInputLanguageChange(HWND window, uintptr_t wParam, intptr_t lParam);

    // Candidate list and reading, as the ime module reads them.
    int GetCandidateCount() const { return m_pageCount; }
    int GetCandidateSelection() const { return m_selection; }
    // "@9999" and the slot in UTF-8; the slot's length in code units (0 and empty for an empty
    // or unknown slot).
    int GetCandidate(int index, std::string& out) const;
    void GetReading(std::string& out) const;
    int GetReadingError() const { return m_readingError; }
    void CloseCandidateList();
    void CloseReadingWnd();
    // Takes the page of `list` that holds its selection into the ten slots.
    void SetCandidatePage(const platform::ime::CandidateList& list);
    // The input method's id word (index 0 or 1, else 0); 0 for every input method this
    // platform has, which turns off the reading of the old Chinese input methods.
    uint32_t GetIMEId(int index) const;

protected:
    void SetEventSink(IIMEEventSink* sink) { m_sink = sink; }

private:
    bool CanInsert(const char16_t* text, int count) const;
    bool Insert(const char16_t* text, int count);
    bool Insert(const std::u16string& text) { return Insert(text.data(), static_cast<int>(text.size())); }
    void InsertChar(char16_t ch);
    void ReadComposition(platform::ime::HIMC context, intptr_t flags);
    void ReadTargetClause(platform::ime::HIMC context);
    void TrackKeyboardLayout();
    void LoadReadingEntryPoints();
    void CancelComposition();
    void ResetText();
    void ReadCandidateList(platform::ime::HIMC context);
    uint16_t LayoutLanguage() const;
    void SendUpdate();

    // Editor state.
    std::u16string m_text;
    int m_cursor = 0;
    std::u16string m_composition;
    int m_targetStart = 0;
    int m_targetEnd = 0;
    int m_codePage = 0;
    int m_inputCodePage = 0;
    int m_lastInputCodePage = 65535;
    uint32_t m_keyboardLayout = 0;
    uint32_t m_lastKeyboardLayout = 0;
    HWND m_window = nullptr;
    bool m_initialized = false;
    bool m_uiLessMode = false;
    bool m_captureInput = false;
    bool m_cancelling = false;
    IIMEEventSink* m_sink = nullptr;

    platform::ime::HIMC m_savedContext = nullptr;
    int m_max = 0;
    int m_userMax = 0;
    int32_t m_numberMode = 0;
    std::vector<char16_t> m_exceptKeys;
    bool m_pasteEnabled = false;
    bool m_useSystemCandidateWindow = false;

    // Candidate list and reading.
    std::array<std::u16string, kCandidateSlots> m_candidates;
    int m_pageCount = 0;
    int m_selection = 0;
    int m_total = 0;
    std::u16string m_reading;
    int m_readingError = 0;
    std::array<uint32_t, 2> m_imeId{};
    bool m_pinyinIME = false;
};
