#pragma once

// Builds the fixed-function program's variants on a thread of its own, in a GL context that
// shares its objects with the device's: it compiles and links each variant, then draws it once
// into a small target of its own with the states of the draw that met its key. A software
// rasteriser generates a program's code at its first draw and keeps it in its shader cache, so the
// device's own first draw of the variant then costs a cache read instead of the generation, and
// the drawing thread never waits for the compiler. The device's thread hands keys over and takes
// back finished programs, which are ready to use there: the thread finishes its GL work before it
// says so.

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

struct SDL_Window;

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
        // The key's variant is the caller's already: it is only drawn once more with the states
        // (by a copy of the thread's own, as the caller draws with it meanwhile).
        bool drawOnly = false;
    };
    struct Built
    {
        FixedFunctionKey key;
        uint64_t signature = 0;
        bool drawOnly = false;
        GLuint program = 0; // 0: it could not be built, `error` says why; the caller's own
        FixedFunctionUniforms ff{};
        std::string error;
    };

    FixedFunctionWarmer() = default;
    FixedFunctionWarmer(const FixedFunctionWarmer&) = delete;
    FixedFunctionWarmer& operator=(const FixedFunctionWarmer&) = delete;
    ~FixedFunctionWarmer();

    // With the device's context current on its thread; false (logged) when the driver cannot
    // share a context with it or lacks the queries the draw states need.
    bool Start();
    bool Running() const { return m_thread.joinable(); }
    void Submit(Job job);
    // Moves out the programs built since the last call; never waits.
    std::vector<Built> TakeBuilt();
    // Waits until every job submitted is built (tests).
    void WaitIdle();
    // Ends the thread after the job in hand; the programs it handed over stay, those not taken are
    // deleted.
    void Stop();

private:
    void Run();
    Built Build(const Job& job);
    // A new program of the key's variant, located; 0 with `error` set when it cannot be built.
    GLuint Link(const FixedFunctionKey& key, FixedFunctionUniforms& ff, std::string& error);
    // 0 (the driver's log in `log`) when it does not compile, again for the same source.
    GLuint Shader(GLenum kind, const std::string& source, std::string& log);
    void Warm(GLuint program, const FixedFunctionDrawState& state);

    SDL_Window* m_window = nullptr; // hidden: the thread's context is current on it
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
    // The thread's own, by source text, and its copies of variants the caller draws with.
    std::map<std::string, GLuint> m_shaders;
    std::map<FixedFunctionKey, GLuint> m_copies;
};
} // namespace platform::gl
