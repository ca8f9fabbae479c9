#pragma once

// The fixed-function program for the texture stages the interface draws with: stage 0 taking the
// texture, the diffuse colour or their product, stage 1 off, no specular, fog or alpha test. It
// pairs the fixed-function vertex shader with a fragment shader that does only that work and
// gives the same pixels as the full program in those states. The software renderer runs every
// branch of a shader for every pixel, whatever its uniforms say, so the full program's unused
// stages, operations and fog cost each pixel as much as the ones in use.

#include "platform/gfx/GLShaderCache.h"

#include <cstdint>

namespace platform::gl
{
class InterfaceStageProgram
{
public:
    // Whether the fixed-function states in force are ones this program draws as the full one
    // does (the device's render and stage states, indexed by their Direct3D numbers).
    static bool Covers(const uint32_t* renderStates, const uint32_t (*stageStates)[32]);
    // Links `fixedVertexShader` with this program's fragment shader and finds the uniforms;
    // false (with one error line) on failure.
    bool Create(GLuint fixedVertexShader);
    void Destroy();
    const ShaderProgram& Program() const { return m_program; }

private:
    ShaderProgram m_program;
    GLuint m_fragmentShader = 0;
};
} // namespace platform::gl
