/*
 * Turns shader token streams into compiled GL shaders and links pairs of them into programs with
 * their uniform locations looked up. Compile fills a map keyed by token content, and Program keys
 * its own map by the addresses of what Compile returned, so the shader map must keep those objects
 * alive as long as the program entries exist. Failed links are remembered too, while a stream that
 * fails to compile is tried again on the next call. Destroy empties these tables together.
 */
#include "platform/gfx/GLShaderCache.h"

#include "platform/file/LogLine.h"
#include "platform/gfx/GLProgramBuild.h"

#include <cstdio>
#include <string>

namespace platform::gl
{
namespace
{
// Falls back to the name of the first array element, as in "vc[0]", for a driver that lists an
// array only that way; -1 when neither is found.
GLint Location(GLuint program, const char* name)
{
    GLint location = glGetUniformLocation(program, name);
    if (location < 0)
        location = glGetUniformLocation(program, (std::string(name) + "[0]").c_str());
    return location;
}
} // namespace

void GLShaderCache::Refuse(const char* stage, const std::string& reason)
{
    // The insert succeeds only for a new stage and reason together, so the same reason is logged
    // again for the other stage.
    if (m_refusals.insert(std::string(stage) + reason).second)
        platform::LogLine("gfx: %s shader refused: %s\n", stage, reason.c_str());
}

std::shared_ptr<const CompiledShader> GLShaderCache::Compile(const uint32_t* tokens, size_t count, bool vertex)
{
    const char* stage = vertex ? "vertex" : "pixel";
    auto compiled = std::make_shared<CompiledShader>();
    std::string error;
    if (!ShaderTranslator::Translate(tokens, count, compiled->translation, error))
    {
        Refuse(stage, error);
        return nullptr;
    }
    if (compiled->translation.vertex != vertex)
    {
        Refuse(stage, std::string("the stream is a ") + (vertex ? "pixel" : "vertex") + " shader");
        return nullptr;
    }
    // The key needs the translator's token count, so translation comes before the lookup. Tokens
    // past that count do not make a separate entry.
    std::vector<uint32_t> key(tokens, tokens + compiled->translation.tokenCount);
    if (auto found = m_shaders.find(key); found != m_shaders.end())
        return found->second;

    std::string log;
    compiled->name = CompileShaderOrGiveLog(vertex ? GL_VERTEX_SHADER : GL_FRAGMENT_SHADER,
                                            {compiled->translation.source.c_str()}, log);
    if (!compiled->name)
    {
        Refuse(stage, "its GLSL does not compile: " + log);
        return nullptr;
    }
    m_shaders.emplace(std::move(key), compiled);
    return compiled;
}

const ShaderProgram* GLShaderCache::Program(const CompiledShader* vertex, const CompiledShader* pixel,
                                            const FixedFunctionProgram& fixed)
{
    // The key leaves out the fixed-function halves: a pair found here keeps the ones it was first
    // linked with.
    const auto key = std::make_pair(vertex, pixel);
    if (auto found = m_programs.find(key); found != m_programs.end())
        return &found->second;
    if (m_failed.count(key))
        return nullptr;
    ShaderProgram p;
    p.vertex = vertex;
    p.pixel = pixel;
    std::string log;
    p.program = LinkProgramOrGiveLog(vertex ? vertex->name : fixed.VertexShader(),
                                     pixel ? pixel->name : fixed.FragmentShader(), log);
    if (!p.program)
    {
        platform::LogLine("gfx: shader pair cannot be linked: %s\n", log.c_str());
        m_failed.insert(key);
        return nullptr;
    }
    FixedFunctionProgram::Locate(p.program, p.ff);
    p.vc = Location(p.program, "vc");
    p.vi = Location(p.program, "vi");
    p.vb = Location(p.program, "vb");
    p.pc = Location(p.program, "pc");
    p.pi = Location(p.program, "pi");
    p.pb = Location(p.program, "pb");
    p.bumpMatrix = Location(p.program, "u_bumpMatrix");
    p.bumpLuminance = Location(p.program, "u_bumpLuminance");
    // Locating the fixed-function uniforms made the new program current, so the sampler units set
    // here are its own; the device binds it again before its first draw.
    if (pixel)
        for (GLint unit = 0; unit < 16; ++unit)
            if (pixel->translation.samplerMask & (1u << unit))
                glUniform1i(glGetUniformLocation(p.program, ("s_" + std::to_string(unit)).c_str()), unit);
    // Map entries do not move when others are added, so the returned pointer holds until Destroy.
    return &m_programs.emplace(key, p).first->second;
}

void GLShaderCache::Destroy()
{
    for (auto& [key, program] : m_programs)
        glDeleteProgram(program.program);
    m_programs.clear();
    // Failed pairs go along with the shaders, since a later shader could get the address of a
    // freed one and be taken for it.
    m_failed.clear();
    m_shaders.clear();
}
} // namespace platform::gl
