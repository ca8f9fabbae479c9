#pragma once

// What the window toolkit needs from the program that hosts it: calls into the script objects
// that own windows, and the two settings that decide how windows show and hide. The toolkit
// sits below the script host, so the host implements this and installs it at start-up; until
// then no script is called and windows show and hide at once. Main thread only.

#include <cstdint>
#include <span>

struct _object;
typedef struct _object PyObject;

namespace UI
{
// The answer of a script method that ran.
struct SScriptAnswer
{
    bool hasNumber = false; // the method returned an int or a float
    long number = 0;        // that number, truncated toward zero to 32 bits
    bool truth = true;      // false only for a number equal to 0
};

// What a host remembers of a handler it found lacking a method that is asked for every frame,
// so that asking again answers at once while nothing the answer depends on has changed. One per
// window and method; written by the host only, and tested by the window itself through
// IsProbeHeld (ui/MethodProbeCheck.h) before it asks the host at all. Small, as the walks read it for every window.
struct SMethodProbe
{
    uint64_t dictVersion = 0;
    uint32_t typeVersion = 0;
    int32_t dictOffset = 0;
};

class IWindowHost
{
public:
    virtual ~IWindowHost() = default;

    // Calls handler.method(*args). False, and answer untouched, when the handler is null, lacks
    // the method, or the method raised (the error is reported by the host and never left
    // pending). Looking up a missing method must stay cheap: windows ask every frame.
    virtual bool CallMethod(PyObject* handler, const char* method, std::span<const long> args,
                            SScriptAnswer* answer) = 0;
    // CallMethod without arguments for the events asked every frame (update, render); probe
    // belongs to this handler's window and this method. A host that cannot tell cheaply that
    // nothing changed simply calls.
    virtual bool CallFrameMethod(PyObject* handler, const char* method, SMethodProbe& probe, SScriptAnswer* answer)
    {
        (void)probe;
        return CallMethod(handler, method, {}, answer);
    }
    // Keeps the object alive until the matching Release.
    virtual void Retain(PyObject* object) = 0;
    virtual void Release(PyObject* object) = 0;

    // The player's window-animation setting.
    virtual bool IsAnimatedWindows() const = 0;
    // Set while the client changes map: every hide is immediate then.
    virtual bool IsChangingMap() const = 0;
};

// The installed host, or null. The host outlives every window that calls it.
void SetWindowHost(IWindowHost* host);
IWindowHost* GetWindowHost();
} // namespace UI
