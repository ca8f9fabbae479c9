#pragma once

// Turns a Direct3D 9 compiled shader token stream into GLSL 3.30 source that plugs into the
// device's programs: a translated vertex shader writes the same varyings as the fixed-function
// vertex stage, a translated pixel shader reads them, so either can be paired with the
// fixed-function other half. Pure function of its input; no GL call is made here, so it may run
// on any thread.
//
// The GLSL interface:
// - vertex inputs: `layout(location = n) in vec4 a_vn` for each declared input register vn;
// - varyings: v_diffuse, v_specular (colours 0 and 1), v_tex0..v_tex7, v_fogDepth, v_vertexFog;
// - uniforms: `vec4 c[]`, `ivec4 i[]`, `bool b[]` (constant registers, sized to what the shader
//   reads), `sampler2D s_n` bound to texture unit n, and, in pixel shaders, the fixed-function
//   fog and alpha-test uniforms of FixedFunctionProgram.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform::gl
{
// Temporary registers a shader may name (r0-r31, model 3.0's count for every model).
constexpr uint32_t kShaderTempCount = 32;

struct ShaderInput
{
    uint32_t reg = 0; // input register number (= attribute location)
    uint32_t usage = 0;
    uint32_t usageIndex = 0;
};

struct ShaderTranslation
{
    bool vertex = false;
    uint32_t major = 0, minor = 0;
    size_t tokenCount = 0; // words of the stream, version and end tokens included
    std::string source;
    std::vector<ShaderInput> inputs; // vertex shaders: the declared inputs
    uint32_t floatConstants = 0;     // size of c[] (0: none)
    uint32_t intConstants = 0;
    uint32_t boolConstants = 0;
    uint32_t samplerMask = 0;     // bit n: s_n is sampled
    bool bumpEnvironment = false; // reads the stages' bump matrices (texbem, texbeml, bem)
    // Constants the stream defines itself; they hide the values the application sets.
    std::vector<std::pair<uint32_t, std::array<float, 4>>> defFloat;
    std::vector<std::pair<uint32_t, std::array<int32_t, 4>>> defInt;
    std::vector<std::pair<uint32_t, bool>> defBool;
};

class ShaderTranslator
{
public:
    // Translates at most `count` words. False with a one-line reason when the stream is
    // malformed (bad version, truncated, unknown opcode or register, no end token) or uses what
    // the GL layer cannot express (cube or volume samplers, vertex texture fetch, several
    // colour outputs, the three-row texture lookups of pixel shaders 1.x, which need them).
    static bool Translate(const uint32_t* tokens, size_t count, ShaderTranslation& out, std::string& error);
};
} // namespace platform::gl
