/*
 * Copies a texture to the bound framebuffer texel for texel, with no filtering and no vertex
 * buffers. Create must succeed in the current GL context before Draw, which relies on the program,
 * uniform location and vertex array it stored.
 */
#include "platform/gfx/PresentProgram.h"

#include "platform/gfx/GLProgramBuild.h"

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

// gl_FragCoord lies at pixel centres, so truncation gives whole pixel indices. With a row base of
// 599, window row 0 fetches texel row 599 and row 599 fetches row 0.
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

} // namespace

bool PresentProgram::Create()
{
    const GLuint vertex = CompileShader(GL_VERTEX_SHADER, {kVertexSource}, "present");
    const GLuint fragment = vertex ? CompileShader(GL_FRAGMENT_SHADER, {kFragmentSource}, "present") : 0;
    m_program = fragment ? LinkProgram(vertex, fragment, "present") : 0;
    // The program keeps what it linked; the shaders go when it does.
    for (const GLuint shader : {vertex, fragment})
        if (shader)
            glDeleteShader(shader);
    if (!m_program)
        return false;
    m_offset = glGetUniformLocation(m_program, "u_offset");
    // glUniform1i writes to the program in use, so the caller's program is put back afterwards.
    GLint current = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    glUseProgram(m_program);
    glUniform1i(glGetUniformLocation(m_program, "u_source"), 0);
    glUseProgram(GLuint(current));
    // Core profile draws need a bound vertex array, even one without attributes.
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
    // Indices 0, 1 and 2 give corners (-1,-1), (3,-1) and (-1,3).
    glDrawArrays(GL_TRIANGLES, 0, 3);
}
} // namespace platform::gl
