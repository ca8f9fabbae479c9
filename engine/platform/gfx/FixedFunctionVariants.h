#pragma once

// The fixed-function program's variants, one per key of the states a draw uses, cached by key.
// Building one costs the driver its compilation, and a software rasteriser its code generation at
// the variant's first draw, so a key met during a frame waits: the general program draws it
// until, between frames, its variant is built (in the order the keys were met, as many as a few
// milliseconds allow after each frame and at least one, so that no frame pays for many) and ready
// (with GL_KHR_parallel_shader_compile the driver links it on its own threads meanwhile). A
// software rasteriser generates a variant's code at its first draws, on the drawing thread, and
// that can cost far more than a frame: new variants draw for the first time in a frame only while
// that frame's first draws have used little of the thread's processor time, and not at all in a
// frame that is long already (one that loaded a map or built the interface), which the general
// program finishes as it would have without variants.
// Between frames, where the thread can have a GL context of its own on the device's display, a
// thread of its own builds a copy of each variant and draws it once with the states of the draw
// that met its key (FixedFunctionWarmer): the software rasteriser's code is generated there, and
// once the thread is done the drawing thread loads the thread's linked program (as many as the
// budget allows after each frame), its first draw reading the code from the driver's shader cache.
// Every call needs the device's GL context current.

#include "platform/gfx/FixedFunctionDrawState.h"
#include "platform/gfx/FixedFunctionKey.h"
#include "platform/gfx/FixedFunctionWarmer.h"
#include "platform/gfx/GLShaderCache.h"

#include <cstdint>
#include <deque>
#include <map>

namespace platform::gl
{
class FixedFunctionVariants
{
public:
    enum class Mode
    {
        Off, // the general program draws everything
        BetweenFrames,
        AtOnce, // a key's variant is built at its first draw
        // A measuring anchor, not the game's pictures: every draw by one minimal textured
        // program (the first stage's texture times the vertex colour).
        MinimalAnchor,
    };
    // CLIENT_FIXED_FUNCTION_VARIANTS: "off", "at-once", "minimal-anchor", else between frames.
    static Mode ModeFromEnvironment();

    FixedFunctionVariants() = default;
    FixedFunctionVariants(const FixedFunctionVariants&) = delete;
    FixedFunctionVariants& operator=(const FixedFunctionVariants&) = delete;
    ~FixedFunctionVariants() = default;

    // After the GL context is made: reads the driver's offers, and between frames starts the
    // building thread.
    void Initialise(Mode mode);
    // The ready variant of `key`; null (the general program draws) while it waits or is being
    // linked, when it has not drawn yet and this frame draws no new variants, when variants are
    // off, or when it could not be built (logged once). `states` names the other states the
    // software rasteriser generates code for (blending, depth, formats, samplers, the vertex
    // layout): with the building thread, a variant drawn with other states so far waits while the
    // thread draws it once with these.
    const ShaderProgram* Find(const FixedFunctionKey& key, uint64_t states = 0);
    // Whether Find tells states apart (only the building thread draws with them).
    bool ReadsStates() const { return m_warmer.Running(); }
    // After Find, with every state of the draw applied: a key first met there keeps them for
    // its variant's first draw on the building thread.
    void NoteDrawState();
    // After each draw: the processor time of a variant's first draw counts against its frame.
    void EndDraw();
    // Between frames: starts building the longest-waiting keys, as many as the budget allows, and
    // lets the next frame draw with new variants again.
    void BuildWaiting();
    void Destroy();

    // Waits for the driver, or the building thread, to finish every variant started (tests, which
    // cannot wait on their threads).
    void FinishLinking();

    // The drawing thread's processor time in nanoseconds (platform::ThreadCpuNanoseconds); tests
    // hold it.
    using CpuClock = uint64_t (*)();
    void SetCpuClock(CpuClock clock);

private:
    enum class State
    {
        Waiting,
        Building, // on the building thread
        Linking,
        Ready,
        Failed,
    };
    // Of a variant with one set of the other states.
    enum class Warmth
    {
        Waiting, // for the building thread to draw it once with them
        Warm,    // its code is generated, or is generated at its first draw
        Drawn,
    };
    struct Variant
    {
        State state = State::Waiting;
        ShaderProgram program;
        FixedFunctionDrawState drawState; // of the draw that met the key, for the building thread
        uint64_t firstStates = 0;         // that draw's other states
        std::map<uint64_t, Warmth> states;
    };

    void Start(const FixedFunctionKey& key, Variant& variant);
    // The variants the building thread has finished since the last call.
    void TakeBuilt();
    // Loads (or builds) the variants the thread has drawn, within the budget after a frame when
    // `budget`.
    void StartDrawnByThread(bool budget);
    // The thread's linked program loaded, or where it cannot be, the variant built here.
    void Load(const FixedFunctionWarmer::Built& built, Variant& variant);
    // Ready or failed once the driver has linked it; `wait` waits for the driver.
    void Finish(Variant& variant, bool wait);
    GLuint VertexShader(const FixedFunctionVertexKey& key);
    GLuint PixelShader(const FixedFunctionPixelKey& key);
    GLuint MinimalPixelShader(bool textured);
    // Whether a ready variant may draw for the first time in this frame.
    bool MayDrawFirstTime() const;

    Mode m_mode = Mode::Off;
    bool m_parallel = false;
    CpuClock m_cpuClock = nullptr;
    uint64_t m_frameStart = 0;     // the thread's processor time when the frame began
    uint64_t m_firstDrawTime = 0;  // processor time of this frame's first draws so far
    uint64_t m_firstDrawStart = 0; // of the draw in progress when it is a first one
    bool m_inFirstDraw = false;
    // Where the draw in progress keeps its states for the building thread.
    FixedFunctionDrawState* m_noteInto = nullptr;
    std::deque<FixedFunctionWarmer::Job> m_redraws;         // ready variants to draw with new states
    std::deque<FixedFunctionWarmer::Built> m_drawnByThread; // to load or build here
    FixedFunctionWarmer m_warmer;
    std::map<FixedFunctionKey, Variant> m_variants;
    std::deque<FixedFunctionKey> m_waiting;
    std::map<FixedFunctionVertexKey, GLuint> m_vertexShaders;
    std::map<FixedFunctionPixelKey, GLuint> m_pixelShaders;
    GLuint m_minimalPixelShaders[2] = {};
};
} // namespace platform::gl
