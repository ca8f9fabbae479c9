#pragma once

// Compiling and linking the device's own GLSL programs, each failure reported in one log line
// that names the program ("gfx: <what> shader does not compile: ...", "gfx: <what> program does
// not link: ..."). Need the device's GL context current.

#include <epoxy/gl.h>

#include <initializer_list>

namespace platform::gl
{
// The shader made of the source parts in order; 0 on failure.
GLuint CompileShader(GLenum type, std::initializer_list<const char*> parts, const char* what);
// A new program of the two shaders, linked; 0 (the program deleted) on failure. The shaders stay
// the caller's.
GLuint LinkProgram(GLuint vertexShader, GLuint fragmentShader, const char* what);
} // namespace platform::gl
