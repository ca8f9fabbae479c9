// Quest dialog scripts come from the server: registers the input as a script and drives it the
// way a dialog does (frames of varying length, skips, fade ends, scrolling, inserted text) until
// it ends. The first byte picks the code page, the second the frame length.
#include "base/Charset.h"
#include "gamedata/PythonEventManager.h"
#include "pack/LumoPackManager.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace
{
uint32_t g_now = 1'000'000;
uint32_t g_elapsed = 16;

uint32_t WallClock()
{
    return g_now;
}

uint32_t ElapsedClock()
{
    return g_elapsed;
}

CPythonEventManager& Events()
{
    // No resource manager, so no font: the lines are laid out without text instances (the font
    // library keeps caches for the whole process, which the leak check would report).
    static CLumoPackManager packs;
    static CPythonEventManager events;
    static const bool ready = [] {
        events.SetClocks(WallClock, ElapsedClock);
        return true;
    }();
    (void)ready;
    return events;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    static constexpr uint32_t kCodePages[] = {1252, 949, 932, 1256};
    SetDefaultCodePage(kCodePages[data[0] % 4]);
    g_elapsed = data[1] % 64;
    CPythonEventManager& events = Events();
    const std::string script(reinterpret_cast<const char*>(data + 2), size - 2);
    const int handle = events.RegisterEventSetFromString(script);
    const int other = events.RegisterEventSetFromString("ab[CONFIRM_WAIT timeout;3]c[END_CONFIRM_WAIT]");
    if (handle >= 0)
    {
        events.SetEventSetWidth(handle, 200);
        events.SetRestrictedCount(handle, 1 + data[1] % 40);
    }
    for (int frame = 0; frame < 200; ++frame)
    {
        g_now += 250;
        events.UpdateEventSet(handle, 10, -20);
        events.UpdateEventSet(other, 0, 0);
        events.EndEventProcess(handle);
        if (frame % 7 == 6)
            events.Skip(handle);
        if (frame % 11 == 10)
            events.SetVisibleStartLine(handle, events.GetProcessedLineCount(handle) / 2);
        events.RenderEventSet(handle);
    }
    events.InsertText(handle, "end", 0);
    events.InsertText(handle, "end", 40);
    events.GetLineHeight(handle);
    events.GetLineCount(handle);
    events.AllProcessEventSet(other);
    events.ClearEventSet(handle);
    events.ClearEventSet(other);
    return 0;
}
