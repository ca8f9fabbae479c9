#pragma once

#include "base/Singleton.h"
#include "platform/gfx/D3DX.h"
#include "platform/window/WindowHandle.h"

#include <cstdint>
#include <functional>
#include <vector>

// Plays a movie full-window (the logo before the login screen) through the game's device:
// each picture is stretched into the client area keeping its aspect ratio, with black bars
// beside or above and below it. Playing blocks the caller until the movie ends; meanwhile the
// window's events keep being dispatched through the input hooks. Main thread only, with the
// device created. The sound track plays through the sound library when its output is open.
class CMovieMan : public CSingleton<CMovieMan>
{
public:
    // What the application lends the player while a movie runs.
    struct SInputHooks
    {
        // Dispatches the window's pending events, so the window stays responsive.
        std::function<void()> pumpInput;
        // True while the left mouse button, Escape or Space is held (ends a skippable movie).
        std::function<bool()> isSkipHeld;
        // Drops the key and mouse events still queued, so that nothing pressed during the
        // movie reaches the game.
        std::function<void()> discardInput;
    };

    static constexpr uint32_t kFadeOutMs = 1300;
    // The sound volume after t (0..1) of the fade-out: a ramp from 0 down to -100 dB.
    static float FadeVolume(float t);

    CMovieMan();
    ~CMovieMan() override;

    void SetWindow(HWND window) { m_window = window; }
    void SetInputHooks(SInputHooks hooks) { m_hooks = std::move(hooks); }

    // PlayMovie(file, not skippable, no fade-out, black). The engine side of app.OnLogoOpen.
    bool PlayLogo(const char* fileName);
    // True when the movie could be opened and was played. The file is looked up in the
    // working folder; a name leading outside it, a missing file or one without a playable
    // video stream gives false at once.
    bool PlayMovie(const char* fileName, bool skippable, bool fadeOut, uint32_t fadeColour);

    int32_t GetMovieWidth() const { return m_movieWidth; }
    int32_t GetMovieHeight() const { return m_movieHeight; }

    // Where a movie of the given size is drawn in a client area: the full width or the full
    // height, whichever limits, centred.
    static RECT FitRect(int32_t movieWidth, int32_t movieHeight, int32_t clientWidth, int32_t clientHeight);
    // The pixel moved toward `colour` by t (0..1) in each colour channel; alpha stays opaque.
    static uint32_t BlendToward(uint32_t pixel, uint32_t colour, float t);

private:
    class CMovieScreen;
    class CMovieSound;

    void Pump() const;
    bool SkipHeld() const;
    // Waits (pumping input) until `due`; false when a skippable movie was skipped meanwhile.
    bool WaitUntil(uint32_t due, bool skippable) const;
    void FadeOut(CMovieScreen& screen, CMovieSound& sound, const std::vector<uint32_t>& lastFrame,
                 uint32_t colour) const;

    HWND m_window = nullptr;
    SInputHooks m_hooks;
    int32_t m_movieWidth = 0;
    int32_t m_movieHeight = 0;
};
