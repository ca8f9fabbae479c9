#include "platform/gfx/PresentProgram.h"

#include "platform/file/LogLine.h"

namespace platform::gl
{
namespace
{
// One triangle that covers the whole viewport, from the vertex index alone.
const char* const kVertexSource = R"(#version 330 core
void main()
{
    gl_Position = vec4(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1), 0.0, 1.0);
}
)";

const char* const kFragmentSource = R"(#version 330 core
uniform sampler2D u_source;
uniform ivec2 u_offset;   // column offset, row base
out vec4 o_color;
void main()
{
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    o_color = texelFetch(u_source, ivec2(pixel.x + u_offset.x, u_offset.y - pixel.y), 0);
}
)";

GLuint Compile(GLenum type, const char* source)
{
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE)
        return shader;
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof(log) - 1, nullptr, log);
    platform::LogLine("gfx: present shader does not compile: %s\n", log);
    glDeleteShader(shader);
    return 0;
}
} // namespace

bool PresentProgram::Create()
{
    const GLuint vertex = Compile(GL_VERTEX_SHADER, kVertexSource);
    const GLuint fragment = vertex ? Compile(GL_FRAGMENT_SHADER, kFragmentSource) : 0;
    if (!fragment)
    {
        if (vertex)
            glDeleteShader(vertex);
        return false;
    }
    m_program = glCreateProgram();
    glAttachShader(m_program, vertex);
    glAttachShader(m_program, fragment);
    glLinkProgram(m_program);
    // The program keeps what it linked; the shaders go when it does.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(m_program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE)
    {
        char log[1024] = {};
        glGetProgramInfoLog(m_program, sizeof(log) - 1, nullptr, log);
        platform::LogLine("gfx: present program does not link: %s\n", log);
        Destroy();
        return false;
    }
    m_offset = glGetUniformLocation(m_program, "u_offset");
    GLint current = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    glUseProgram(m_program);
    glUniform1i(glGetUniformLocation(m_program, "u_source"), 0);
    glUseProgram(GLuint(current));
    glGenVertexArrays(1, &m_vertexArray);
    return true;
}

void PresentProgram::Destroy()
{
    if (m_program)
        glDeleteProgram(m_program);
    if (m_vertexArray)
        glDeleteVertexArrays(1, &m_vertexArray);
    m_program = m_vertexArray = 0;
}

void PresentProgram::Draw(GLuint texture, GLint columnOffset, GLint rowBase) const
{
    glUseProgram(m_program);
    glUniform2i(m_offset, columnOffset, rowBase);
    glBindVertexArray(m_vertexArray);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}
} // namespace platform::gl
