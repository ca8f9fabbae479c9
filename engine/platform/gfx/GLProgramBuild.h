#pragma once

// Compiling and linking GLSL programs. The device's own programs report a failure in one log line
// that names the program ("gfx: <what> shader does not compile: ...", "gfx: <what> program does
// not link: ..."); the translated shaders' cache words its own lines from the driver's log. Need
// the device's GL context current.

#include <epoxy/gl.h>

#include <initializer_list>
#include <string>

namespace platform::gl
{
// The shader made of the source parts in order; 0 (the shader deleted) on failure, with the
// driver's log in `log`.
GLuint CompileShaderOrGiveLog(GLenum type, std::initializer_list<const char*> parts, std::string& log);
// A new program of the two shaders, linked; 0 (the program deleted) on failure, with the driver's
// log in `log`. The shaders stay the caller's.
GLuint LinkProgramOrGiveLog(GLuint vertexShader, GLuint fragmentShader, std::string& log);

// The same, logging a failure under `what`.
GLuint CompileShader(GLenum type, std::initializer_list<const char*> parts, const char* what);
GLuint LinkProgram(GLuint vertexShader, GLuint fragmentShader, const char* what);
} // namespace platform::gl
