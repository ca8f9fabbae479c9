/*
 * Builds GLSL in two layers: the OrGiveLog functions make the GL calls and hand back the driver's
 * text, and CompileShader and LinkProgram wrap them to log it. A result of 0 can mean failure
 * throughout because GL never gives that name to a shader or program.
 */
#include "platform/gfx/GLProgramBuild.h"

#include "platform/file/LogLine.h"

#include <vector>

namespace platform::gl
{
namespace
{
constexpr GLsizei kLogSize = 2048;
} // namespace

GLuint CompileShaderOrGiveLog(GLenum type, std::initializer_list<const char*> parts, std::string& log)
{
    const GLuint shader = glCreateShader(type);
    const std::vector<const char*> sources(parts);
    // Null lengths make GL read each part up to its terminator, so every part must be a
    // null-terminated string.
    glShaderSource(shader, GLsizei(sources.size()), sources.data(), nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE)
        return shader;
    char text[kLogSize] = {};
    // The size passed includes the terminator, so at most 2046 characters of the log are kept.
    glGetShaderInfoLog(shader, kLogSize - 1, nullptr, text);
    log = text;
    glDeleteShader(shader);
    return 0;
}

// The shaders stay attached to a linked program, so one the caller deletes lives on in GL until
// the program goes.
GLuint LinkProgramOrGiveLog(GLuint vertexShader, GLuint fragmentShader, std::string& log)
{
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertexShader);
    glAttachShader(program, fragmentShader);
    glLinkProgram(program);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok == GL_TRUE)
        return program;
    char text[kLogSize] = {};
    glGetProgramInfoLog(program, kLogSize - 1, nullptr, text);
    log = text;
    glDeleteProgram(program);
    return 0;
}

GLuint CompileShader(GLenum type, std::initializer_list<const char*> parts, const char* what)
{
    std::string log;
    const GLuint shader = CompileShaderOrGiveLog(type, parts, log);
    if (!shader)
        platform::LogLine("gfx: %s shader does not compile: %s\n", what, log.c_str());
    return shader;
}

GLuint LinkProgram(GLuint vertexShader, GLuint fragmentShader, const char* what)
{
    std::string log;
    const GLuint program = LinkProgramOrGiveLog(vertexShader, fragmentShader, log);
    if (!program)
        platform::LogLine("gfx: %s program does not link: %s\n", what, log.c_str());
    return program;
}
} // namespace platform::gl
