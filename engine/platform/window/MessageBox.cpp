#include "platform/window/MessageBox.h"

#include "platform/file/LogLine.h"
#include "platform/font/Font.h"
#include "platform/process/QuitSignals.h"
#include "platform/text/CodePage.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace platform
{
SDL_Window* ToSdlWindow(HWND window);

namespace
{
std::mutex s_handlerLock;
MessageBoxHandler s_handler;

// The box is drawn by the client itself, the same on every machine: no helper program, no
// X font, nothing that outlives the client or stops it from ending on a quit signal.
constexpr const char* kFace = "DejaVu Sans";
constexpr int kFontHeight = 15;
constexpr int kMargin = 16;
constexpr int kMinWidth = 240;
constexpr int kButtonWidth = 88;
constexpr int kButtonHeight = 26;
// The part of the usable screen a box may take.
constexpr int kScreenPercent = 90;
constexpr uint32_t kBackground = 0xF0F0F0;
constexpr uint32_t kTextColour = 0x101010;
constexpr uint32_t kButtonFace = 0xE1E1E1;
constexpr uint32_t kButtonEdge = 0x707070;
constexpr const char* kRecordVariable = "CLIENT_MESSAGE_BOX_RECORD";

using TLine = std::u16string;

struct TLayout
{
    std::vector<TLine> lines;
    bool cut = false;
    int width = 0;
    int height = 0;
    int lineHeight = 0;
    SDL_Rect button{};
};

std::u16string Decode(const char* text)
{
    std::u32string wide;
    CodePageToUtf32(GetActiveCodePage(), text, wide);
    std::u16string out;
    for (const char32_t ch : wide)
        out.push_back(ch <= 0xFFFF ? char16_t(ch) : u'?');
    return out;
}

int CharacterWidth(CFont& font, char16_t ch)
{
    int width = 0;
    int height = 0;
    return font.GetTextExtent(ch == u'\t' ? u' ' : ch, &width, &height) ? width : 0;
}

int Width(CFont& font, const TLine& line)
{
    int total = 0;
    for (const char16_t ch : line)
        total += CharacterWidth(font, ch);
    return total;
}

// How many characters of the line fit into maxWidth (at least one), broken after a space
// where there is one.
std::size_t Fitting(CFont& font, const TLine& line, int maxWidth)
{
    std::size_t fit = 0;
    for (int width = 0; fit < line.size(); ++fit)
    {
        width += CharacterWidth(font, line[fit]);
        if (width > maxWidth)
            break;
    }
    if (fit == line.size())
        return fit;
    const std::size_t space = line.rfind(u' ', fit);
    return space != TLine::npos && space > 0 ? space + 1 : std::max<std::size_t>(fit, 1);
}

// The text broken at its line breaks and wrapped so no line is wider than maxWidth; no more
// than maxLines + 1 lines are made (the caller then knows the text does not fit).
std::vector<TLine> Wrap(CFont& font, const std::u16string& text, int maxWidth, std::size_t maxLines)
{
    std::vector<TLine> lines;
    std::size_t start = 0;
    while (start <= text.size() && lines.size() <= maxLines)
    {
        const std::size_t end = std::min(text.find(u'\n', start), text.size());
        TLine rest = text.substr(start, end - start);
        do
        {
            const std::size_t fit = Fitting(font, rest, maxWidth);
            lines.push_back(rest.substr(0, fit));
            rest.erase(0, fit);
        } while (!rest.empty() && lines.size() <= maxLines);
        start = end + 1;
    }
    return lines;
}

TLayout Lay(CFont& font, const std::u16string& text, const SDL_Rect& screen)
{
    TLayout layout;
    const int maxWidth = std::max(kMinWidth, screen.w * kScreenPercent / 100);
    const int maxHeight = std::max(kButtonHeight * 4, screen.h * kScreenPercent / 100);
    layout.lineHeight = font.GetCellHeight();
    const int room = maxHeight - 3 * kMargin - kButtonHeight;
    const std::size_t fitting = std::max(1, room / layout.lineHeight);
    layout.lines = Wrap(font, text, maxWidth - 2 * kMargin, fitting);
    if (layout.lines.size() > fitting)
    {
        layout.lines.resize(fitting);
        layout.lines.back() = u"...";
        layout.cut = true;
    }
    int widest = 0;
    for (const TLine& line : layout.lines)
        widest = std::max(widest, Width(font, line));
    layout.width = std::clamp(widest + 2 * kMargin, kMinWidth, maxWidth);
    layout.height = int(layout.lines.size()) * layout.lineHeight + 3 * kMargin + kButtonHeight;
    layout.button = {(layout.width - kButtonWidth) / 2, layout.height - kMargin - kButtonHeight, kButtonWidth,
                     kButtonHeight};
    return layout;
}

void DrawLine(CFont& font, const TLine& line, int x, int y, const TBitmapView& view, uint32_t colour)
{
    const TPixelRect clip{0, 0, view.width, view.height};
    for (const char16_t ch : line)
        x += font.BlendCharacter(ch == u'\t' ? u' ' : ch, x, y, view, clip, colour);
}

void Fill(const TBitmapView& view, const SDL_Rect& rect, uint32_t colour)
{
    for (int y = std::max(0, rect.y); y < std::min(view.height, rect.y + rect.h); ++y)
        for (int x = std::max(0, rect.x); x < std::min(view.width, rect.x + rect.w); ++x)
            view.pixels[y * view.pitch + x] = colour;
}

void Draw(SDL_Window* window, CFont& font, const TLayout& layout)
{
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface)
        return;
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, layout.width, layout.height, 32, SDL_PIXELFORMAT_RGB888);
    if (!canvas)
        return;
    const TBitmapView view{static_cast<uint32_t*>(canvas->pixels), canvas->w, canvas->h, canvas->pitch / 4};
    Fill(view, {0, 0, view.width, view.height}, kBackground);
    for (std::size_t i = 0; i < layout.lines.size(); ++i)
        DrawLine(font, layout.lines[i], kMargin, kMargin + int(i) * layout.lineHeight, view, kTextColour);
    const SDL_Rect& button = layout.button;
    Fill(view, button, kButtonEdge);
    Fill(view, {button.x + 1, button.y + 1, button.w - 2, button.h - 2}, kButtonFace);
    const TLine ok = u"OK";
    DrawLine(font, ok, button.x + (button.w - Width(font, ok)) / 2, button.y + (button.h - layout.lineHeight) / 2, view,
             kTextColour);
    SDL_BlitSurface(canvas, nullptr, surface, nullptr);
    SDL_FreeSurface(canvas);
    SDL_UpdateWindowSurface(window);
}

bool Inside(const SDL_Rect& rect, int x, int y)
{
    const SDL_Point point{x, y};
    return SDL_PointInRect(&point, &rect) == SDL_TRUE;
}

// Whether the event ends the box. Events of other windows are not theirs while the box is up
// (the owner takes no input, as under a modal box), except the requests to end, which are
// kept for the main loop.
bool Handle(const SDL_Event& event, Uint32 boxId, const TLayout& layout, std::vector<SDL_Event>& kept)
{
    switch (event.type)
    {
    case SDL_QUIT: kept.push_back(event); return true;
    case SDL_WINDOWEVENT:
        if (event.window.windowID != boxId)
        {
            if (event.window.event == SDL_WINDOWEVENT_CLOSE)
                kept.push_back(event);
            return false;
        }
        return event.window.event == SDL_WINDOWEVENT_CLOSE;
    case SDL_KEYDOWN:
        if (event.key.windowID != boxId)
            return false;
        return event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER ||
               event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_SPACE;
    case SDL_MOUSEBUTTONUP:
        return event.button.windowID == boxId && event.button.button == SDL_BUTTON_LEFT &&
               Inside(layout.button, event.button.x, event.button.y);
    default: return false;
    }
}

// The box's text in the log, line by line (a log entry holds about a thousand characters).
void LogWhole(const char* caption, const char* text)
{
    constexpr std::size_t kPiece = 900;
    const std::string_view all(text);
    bool first = true;
    if (all.empty())
        LogLine("[%s]", caption);
    for (std::size_t start = 0; start < all.size();)
    {
        const std::size_t end = std::min(all.find('\n', start), all.size());
        const std::string_view line = all.substr(start, end - start);
        for (std::size_t at = 0; at == 0 || at < line.size(); at += kPiece)
        {
            const std::string piece(line.substr(at, kPiece));
            if (first)
                LogLine("[%s] %s", caption, piece.c_str());
            else
                LogLine("%s", piece.c_str());
            first = false;
        }
        start = end + 1;
    }
}

// Runs the box until it is closed or a quit signal comes. False when no box can be shown.
bool RunBox(const char* text, const char* caption, HWND owner)
{
    const bool started = SDL_WasInit(SDL_INIT_VIDEO) == 0;
    if (started && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    const std::unique_ptr<CFont> font = CFont::Create({kFace, kFontHeight});
    SDL_Rect screen{0, 0, 800, 600};
    SDL_GetDisplayUsableBounds(0, &screen);
    bool shown = false;
    if (font)
    {
        const TLayout layout = Lay(*font, Decode(text), screen);
        if (layout.cut)
            LogWhole(caption, text);
        std::string title;
        CodePageToUtf8(GetActiveCodePage(), caption, title);
        SDL_Window* window =
            SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, layout.width, layout.height,
                             SDL_WINDOW_ALWAYS_ON_TOP | SDL_WINDOW_SKIP_TASKBAR);
        if (window)
        {
            shown = true;
            if (SDL_Window* parent = owner ? ToSdlWindow(owner) : nullptr)
                SDL_SetWindowModalFor(window, parent);
            const Uint32 boxId = SDL_GetWindowID(window);
            std::vector<SDL_Event> kept;
            Draw(window, *font, layout);
            bool done = false;
            while (!done && ReceivedQuitSignal() == 0)
            {
                SDL_Event event;
                if (!SDL_WaitEventTimeout(&event, 50))
                    continue;
                if (event.type == SDL_WINDOWEVENT && event.window.windowID == boxId &&
                    event.window.event == SDL_WINDOWEVENT_EXPOSED)
                    Draw(window, *font, layout);
                done = Handle(event, boxId, layout, kept);
            }
            SDL_DestroyWindow(window);
            for (SDL_Event& event : kept)
                SDL_PushEvent(&event);
        }
    }
    if (started)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return shown;
}

// Tests that run the client name a file: every box is written there (caption, a tab, the
// text with its line breaks as "\n", one box a line) and into the log, and nothing waits.
bool RecordBox(const char* text, const char* caption)
{
    const char* file = std::getenv(kRecordVariable);
    if (!file || !*file)
        return false;
    std::string record = std::string(caption) + "\t";
    for (const char* p = text; *p; ++p)
        record += *p == '\n' ? std::string("\\n") : std::string(1, *p);
    if (FILE* out = std::fopen(file, "a"))
    {
        std::fprintf(out, "%s\n", record.c_str());
        static_cast<void>(std::fclose(out));
    }
    LogWhole(caption, text);
    return true;
}
} // namespace

void SetMessageBoxHandler(MessageBoxHandler handler)
{
    const std::lock_guard lock(s_handlerLock);
    s_handler = std::move(handler);
}

void ShowMessageBox(const char* text, const char* caption, HWND owner)
{
    const char* safeText = text ? text : "";
    const char* safeCaption = caption ? caption : "";
    {
        const std::lock_guard lock(s_handlerLock);
        if (s_handler)
        {
            s_handler(safeText, safeCaption, owner);
            return;
        }
    }
    if (RecordBox(safeText, safeCaption))
        return;
    // After a quit signal nothing waits for a click: the client is ending.
    if (ReceivedQuitSignal() == 0 && RunBox(safeText, safeCaption, owner))
        return;
    LogWhole(safeCaption, safeText);
}
} // namespace platform
