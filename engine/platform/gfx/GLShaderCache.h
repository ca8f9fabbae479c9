#pragma once

// Translated shaders and the GL programs made of them. A token stream is translated and
// compiled once (shader objects created again from the same stream share the result); a pair of
// vertex and pixel halves is linked once, a missing half standing for the fixed-function stage.
// Every call needs the device's GL context current.

#include "platform/gfx/FixedFunctionProgram.h"
#include "platform/gfx/GLResources.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace platform::gl
{
struct ShaderProgram
{
    GLuint program = 0;
    FixedFunctionUniforms ff{}; // -1 where the program has no such uniform
    GLint vc = -1, vi = -1, vb = -1, pc = -1, pi = -1, pb = -1;
    GLint bumpMatrix = -1, bumpLuminance = -1;
    const CompiledShader* vertex = nullptr; // null: the fixed-function vertex stage
    const CompiledShader* pixel = nullptr;  // null: the fixed-function texture stages
};

class GLShaderCache
{
public:
    GLShaderCache() = default;
    GLShaderCache(const GLShaderCache&) = delete;
    GLShaderCache& operator=(const GLShaderCache&) = delete;

    // Null when the stream is refused by the translator, is of the other stage, or its GLSL does
    // not compile; each reason is logged once, however often a stream is refused for it.
    std::shared_ptr<const CompiledShader> Compile(const uint32_t* tokens, size_t count, bool vertex);
    // Null, with one log line per pair, when the halves do not link.
    const ShaderProgram* Program(const CompiledShader* vertex, const CompiledShader* pixel,
                                 const FixedFunctionProgram& fixed);
    void Destroy();

private:
    void Refuse(const char* stage, const std::string& reason);

    std::map<std::vector<uint32_t>, std::shared_ptr<const CompiledShader>> m_shaders;
    std::map<std::pair<const CompiledShader*, const CompiledShader*>, ShaderProgram> m_programs;
    std::set<std::pair<const CompiledShader*, const CompiledShader*>> m_failed;
    std::set<std::string> m_refusals;
};
} // namespace platform::gl
