#pragma once

// The program that copies the back buffer into the window at a present. The back buffer holds
// its top row first and the window its bottom row first, so the copy turns the rows over; one
// draw whose pixels fetch their texel does that. A framebuffer blit that turns rows over goes
// through the driver's own blit shaders, which the software renderer generates anew at every
// start, where a program of our own is taken from the driver's shader cache.

#include <epoxy/gl.h>

namespace platform::gl
{
class PresentProgram
{
public:
    // Compiles and links; false (with one error line) on failure.
    bool Create();
    void Destroy();
    // Fills the bound draw framebuffer, within the viewport and scissor, with texels of level 0
    // of `texture`: the pixel at GL window position (x, y) takes texel (x + columnOffset,
    // rowBase - y). Binds the texture to unit 0, which must have no sampler object bound, and
    // leaves the program and its vertex array bound.
    void Draw(GLuint texture, GLint columnOffset, GLint rowBase) const;

private:
    GLuint m_program = 0, m_vertexArray = 0;
    GLint m_offset = -1;
};
} // namespace platform::gl
