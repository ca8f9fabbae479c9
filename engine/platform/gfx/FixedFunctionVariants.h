#pragma once

// The fixed-function program's variants, one per key of the states a draw uses, cached by key.
// Building one costs the driver its compilation, and a software rasteriser its code generation at
// the variant's first draw, so a key met during a frame waits: the general program draws it
// until, between frames, its variant is built (in the order the keys were met, as many as a few
// milliseconds allow after each frame and at least one, so that no frame pays for many) and ready
// (with GL_KHR_parallel_shader_compile the driver links it on its own threads meanwhile); and as
// the rasteriser generates a variant's code at its first draws, only two variants draw for the
// first time in a frame.
// Every call needs the device's GL context current.

#include "platform/gfx/FixedFunctionKey.h"
#include "platform/gfx/GLShaderCache.h"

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

    // After the GL context is made: reads the driver's offers.
    void Initialise(Mode mode);
    // The ready variant of `key`; null (the general program draws) while it waits or is being
    // linked, while this frame has had its first draws of new variants, when variants are off,
    // or when it could not be built (logged once).
    const ShaderProgram* Find(const FixedFunctionKey& key);
    // Between frames: starts building the longest-waiting keys, as many as the budget allows, and
    // lets the next frame draw with new variants again.
    void BuildWaiting();
    void Destroy();

private:
    enum class State
    {
        Waiting,
        Linking,
        Ready,
        Failed,
    };
    struct Variant
    {
        State state = State::Waiting;
        bool drawn = false;
        ShaderProgram program;
    };

    void Start(const FixedFunctionKey& key, Variant& variant);
    // Ready or failed once the driver has linked it; `wait` waits for the driver.
    void Finish(Variant& variant, bool wait);
    GLuint VertexShader(const FixedFunctionVertexKey& key);
    GLuint PixelShader(const FixedFunctionPixelKey& key);
    GLuint MinimalPixelShader(bool textured);

    Mode m_mode = Mode::Off;
    bool m_parallel = false;
    int m_firstDraws = 0; // variants that drew for the first time in this frame
    std::map<FixedFunctionKey, Variant> m_variants;
    std::deque<FixedFunctionKey> m_waiting;
    std::map<FixedFunctionVertexKey, GLuint> m_vertexShaders;
    std::map<FixedFunctionPixelKey, GLuint> m_pixelShaders;
    GLuint m_minimalPixelShaders[2] = {};
};
} // namespace platform::gl
