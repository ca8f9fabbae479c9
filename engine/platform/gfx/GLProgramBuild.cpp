#include "platform/gfx/GLProgramBuild.h"

#include "platform/file/LogLine.h"

#include <vector>

namespace platform::gl
{
GLuint CompileShader(GLenum type, std::initializer_list<const char*> parts, const char* what)
{
    const GLuint shader = glCreateShader(type);
    const std::vector<const char*> sources(parts);
    glShaderSource(shader, GLsizei(sources.size()), sources.data(), nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE)
        return shader;
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof(log) - 1, nullptr, log);
    platform::LogLine("gfx: %s shader does not compile: %s\n", what, log);
    glDeleteShader(shader);
    return 0;
}

GLuint LinkProgram(GLuint vertexShader, GLuint fragmentShader, const char* what)
{
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertexShader);
    glAttachShader(program, fragmentShader);
    glLinkProgram(program);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok == GL_TRUE)
        return program;
    char log[2048] = {};
    glGetProgramInfoLog(program, sizeof(log) - 1, nullptr, log);
    platform::LogLine("gfx: %s program does not link: %s\n", what, log);
    glDeleteProgram(program);
    return 0;
}
} // namespace platform::gl
