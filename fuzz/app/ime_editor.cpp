// Feeds the input editor random sequences of text events, key presses, script calls and
// candidate lists. The editor must never leave its buffers: the cursor stays inside the text,
// the text read back stays within 1024 bytes, and the sanitizers see no overrun.
#include "app/IME.h"
#include "config/LocaleService.h"
#include "platform/ime/ImeMessages.h"
#include "platform/ime/InputContext.h"
#include "platform/ime/TextInputEvents.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace ime = platform::ime;

namespace
{
// Plays the input as a small program against one input editor. The first byte picks a locale line,
// the next sets the text limit, and from then on one byte picks an action and the bytes after it
// become that action's arguments. Text events go through the platform dispatchers and come back to
// the editor as window messages, while the other actions call the editor directly. After each
// action the text and cursor bounds are checked, and a broken one aborts the run.
class Reader
{
public:
    Reader(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    bool Empty() const { return m_position >= m_size; }
    // Gives 0 once the input is used up, so an action cut off by the end still gets all its
    // arguments.
    uint8_t Byte() { return Empty() ? 0 : m_data[m_position++]; }
    // One signed byte times a factor of 1 to 256, which covers -32768 to 32512; two bytes of 0xFF
    // give -1 * 256 = -256.
    int Int() { return static_cast<int8_t>(Byte()) * (Byte() + 1); }
    std::string Text()
    {
        // At most 39 bytes: a length byte of 45 asks for 5. The text is shorter when the input
        // ends first.
        const size_t length = Byte() % 40;
        std::string text;
        while (text.size() < length && !Empty())
            text += static_cast<char>(Byte());
        return text;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_position = 0;
};

HWND Window()
{
    // Only the address is used: it is non-null and the same on each call, so it can stand as the
    // window handle.
    static char window;
    return reinterpret_cast<HWND>(&window);
}

const char* const kLocales[] = {"1 949 quor",  "1 1252 quor",  "1 936 quor", "1 950 quor",
                                "1 1256 quor", "1 65001 quor", "1 932 quor", "1 1258 quor"};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Reader in(data, size);
    LocaleService_ParseConfigLine(kLocales[in.Byte() % std::size(kLocales)]);
    // An empty composition goes to a handler that drops every message, so nothing it sends can
    // reach the editor created below.
    ime::DispatchTextEditing(Window(), "", 0, 0, [](HWND, uint32_t, uintptr_t, intptr_t) -> intptr_t { return 0; });

    CIME editor;
    // Holds the editor by reference, so it must not be called after this run's editor is gone.
    const ime::MessageHandler route = [&editor](HWND window, uint32_t message, uintptr_t wParam,
                                                intptr_t lParam) -> intptr_t {
        switch (message)
        {
        case WM_CHAR: return editor.HandleChar(window, wParam, lParam);
        case WM_IME_STARTCOMPOSITION: return editor.HandleStartComposition(window, wParam, lParam);
        case WM_IME_COMPOSITION: return editor.HandleComposition(window, wParam, lParam);
        case WM_IME_ENDCOMPOSITION: return editor.HandleEndComposition(window, wParam, lParam);
        case WM_INPUTLANGCHANGE: return editor.HandleInputLanguageChange(window, wParam, lParam);
        default: return 0;
        }
    };
    editor.Initialize(Window());
    editor.EnableCaptureInput();
    // A limit from 0 to 2040, in steps of 8.
    editor.SetMax(in.Byte() * 8);

    std::string text;
    // Each pass uses up at least the action byte, so the loop ends with the input.
    while (!in.Empty())
    {
        switch (in.Byte() % 24)
        {
        case 0: ime::DispatchTextInput(Window(), in.Text(), route); break;
        case 1: {
            const std::string composition = in.Text();
            // Read in its own statement because the order in which call arguments are evaluated is
            // not fixed; the same input must give the same start and length.
            const int start = in.Int();
            ime::DispatchTextEditing(Window(), composition, start, in.Int(), route);
            break;
        }
        case 2: ime::DispatchKeyChar(Window(), in.Byte(), false, route); break;
        case 3: ime::DispatchKeymapChanged(Window(), route); break;
        case 4: editor.MoveLeft(); break;
        case 5: editor.MoveRight(); break;
        case 6: editor.MoveHome(); break;
        case 7: editor.MoveEnd(); break;
        case 8: editor.Delete(); break;
        case 9: editor.SetCursorPosition(in.Int()); break;
        case 10: {
            const std::string bytes = in.Text();
            editor.SetText(bytes.data(), static_cast<int>(bytes.size()));
            break;
        }
        case 11: editor.PasteString(in.Text()); break;
        case 12: editor.SetMax(in.Int()); break;
        case 13: editor.SetUserMax(in.Int()); break;
        case 14: in.Byte() & 1 ? editor.SetNumberMode() : editor.SetStringMode(); break;
        case 15: editor.AddExceptKey(static_cast<char16_t>(in.Byte())); break;
        case 16: in.Byte() & 1 ? editor.EnableCaptureInput() : editor.DisableCaptureInput(); break;
        case 17: in.Byte() & 1 ? editor.EnableIME() : editor.DisableIME(); break;
        case 18: editor.HandleNotify(Window(), in.Byte() % 16, in.Int()); break;
        case 19: {
            ime::CandidateList list;
            // Selection, page start and page size are read independently of the number of
            // candidates, so they may point outside the list.
            list.selection = in.Byte();
            list.pageStart = in.Byte();
            list.pageSize = in.Byte();
            const int count = in.Byte() % 24;
            for (int i = 0; i < count; ++i)
            {
                std::u16string candidate(in.Byte() % 300, u'\0');
                // The factor spreads single bytes over a wider range of UTF-16 units: 200 becomes
                // 26200, and the largest, 255 * 131 = 33405, still fits.
                for (char16_t& unit : candidate)
                    unit = static_cast<char16_t>(in.Byte() * 131);
                list.candidates.push_back(candidate);
            }
            editor.SetCandidatePage(list);
            break;
        }
        case 20: editor.GetCandidate(in.Int(), text); break;
        case 21: editor.CloseCandidateList(); break;
        // Calls the handler without a dispatcher, so it meets flag values that no composition text
        // was prepared for.
        case 22: editor.HandleComposition(Window(), in.Byte(), in.Int()); break;
        case 23: editor.SetUseSystemCandidateWindow(in.Byte() & 1); break;
        }
        // Checked after every action, so an abort points at the action that broke the bound; a
        // length equal to the capacity is allowed.
        if (editor.GetText(text) > CIME::kTextCapacity || editor.GetCursorPosition() < 0 ||
            editor.GetVisibleCursorPosition() < 0 || editor.GetCompositionLength() > CIME::kTextCapacity)
            std::abort();
    }
    editor.Uninitialize();
    return 0;
}
