#pragma once

// Draws the fixed-function program's variants once on a thread of its own, each with the states of
// the draw that met its key, so that the software rasteriser generates the variant's code there:
// it keeps the code in the driver's shader cache, and the device's own first draw of the variant
// then costs a cache read instead of the generation. The thread's GL context is on a display
// connection of its own and shares nothing with the device's: the software rasteriser's contexts
// on one connection share one screen, whose drawing is not safe from two threads at once (a
// draw on one thread walks the pending work of the other's context while that thread changes it).
// So the thread compiles and links its own copy of each variant and hands back the linked
// program's binary, which the device's context loads (or, where the driver gives none, builds the
// variant again, from the driver's cache as well). The device's thread hands keys over and takes
// back the keys finished.

#include "platform/gfx/FixedFunctionDrawState.h"
#include "platform/gfx/FixedFunctionKey.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct _XDisplay;

namespace platform::gl
{
class FixedFunctionWarmer
{
public:
    struct Job
    {
        FixedFunctionKey key;
        FixedFunctionDrawState state;
        uint64_t signature = 0; // the caller's name for the states, handed back
        // The key's variant is the caller's already: it is only drawn once more with the states.
        bool drawOnly = false;
    };
    struct Built
    {
        FixedFunctionKey key;
        uint64_t signature = 0;
        bool drawOnly = false;
        std::string error; // the variant cannot be built (never for drawOnly)
        // The thread's linked program, for the caller's context to load instead of building it
        // again; empty where the driver gives none.
        std::vector<uint8_t> binary;
        GLenum binaryFormat = 0;
    };

    FixedFunctionWarmer() = default;
    FixedFunctionWarmer(const FixedFunctionWarmer&) = delete;
    FixedFunctionWarmer& operator=(const FixedFunctionWarmer&) = delete;
    ~FixedFunctionWarmer();

    // With the device's context current on its thread; false (logged) when the thread cannot have
    // a context of its own on the device's display or the driver lacks the queries the draw
    // states need.
    bool Start();
    bool Running() const { return m_thread.joinable(); }
    void Submit(Job job);
    // Moves out the keys finished since the last call; never waits.
    std::vector<Built> TakeBuilt();
    // Waits until every job submitted is built (tests).
    void WaitIdle();
    // Ends the thread after the job in hand, with everything it made.
    void Stop();

private:
    void Run(const std::string& displayName);
    // On the thread: its display connection and context, current; false with `m_startError` set.
    bool Open(const std::string& displayName);
    void Close();
    Built Build(const Job& job);
    // A new program of the key's variant, its samplers on their stages; 0 with `error` set when it
    // cannot be built.
    GLuint Link(const FixedFunctionKey& key, std::string& error);
    // 0 (the driver's log in `log`) when it does not compile, again for the same source.
    GLuint Shader(GLenum kind, const std::string& source, std::string& log);
    // The linked program's binary in the driver's `format`; empty where it gives none.
    static std::vector<uint8_t> Binary(GLuint program, GLenum& format);
    void Warm(GLuint program, const FixedFunctionDrawState& state);

    // The thread's own, used on it alone: its connection, an unmapped window and the context.
    _XDisplay* m_display = nullptr;
    unsigned long m_window = 0, m_colormap = 0;
    void* m_context = nullptr;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_wake, m_idle;
    std::deque<Job> m_jobs;
    std::vector<Built> m_built;
    bool m_busy = false, m_stop = false;
    enum class Started
    {
        Waiting,
        Current,
        Failed,
    } m_started = Started::Waiting;
    std::string m_startError;
    // The thread's own, by source text, and its copy of each variant.
    std::map<std::string, GLuint> m_shaders;
    std::map<FixedFunctionKey, GLuint> m_copies;
};
} // namespace platform::gl
