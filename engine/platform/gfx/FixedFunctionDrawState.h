#pragma once

// The pipeline states, besides the program, that a software rasteriser builds a draw's code for:
// blending, depth and stencil, the targets' formats, each stage's texture format and sampler, and
// how the vertex attributes are laid out. Taken from a draw of the device's context, it lets
// another context draw once with the same code, so that the rasteriser generates (and caches) that
// code there instead of at the device's first draw.

#include "platform/gfx/FixedFunctionProgram.h"

#include <epoxy/gl.h>

#include <cstdint>

namespace platform::gl
{
struct FixedFunctionDrawState
{
    struct Texture
    {
        GLint internalFormat = 0; // 0: no texture bound to the stage
        bool powerOfTwo = true, mipmapped = false;
        GLint swizzle[4] = {GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA};
        GLint wrap[3] = {GL_REPEAT, GL_REPEAT, GL_REPEAT};
        GLint minFilter = GL_NEAREST_MIPMAP_LINEAR, magFilter = GL_LINEAR, compareMode = GL_NONE;
        GLfloat lodBias = 0, minLod = -1000, maxLod = 1000, anisotropy = 1;
    };
    struct Attribute
    {
        GLint enabled = 0, size = 4, type = GL_FLOAT, normalised = 0, stride = 0, divisor = 0;
        GLuint buffer = 0;   // the device's buffer: attributes that share one share a scratch one
        GLintptr offset = 0; // from the lowest offset of the attributes in the same buffer
    };

    GLint blend = 0, blendSource[2] = {GL_ONE, GL_ONE}, blendDest[2] = {GL_ZERO, GL_ZERO};
    GLint blendEquation[2] = {GL_FUNC_ADD, GL_FUNC_ADD};
    GLboolean colorMask[4] = {GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE};
    GLint depthTest = 0, depthFunc = GL_LESS, depthClamp = 0;
    GLboolean depthMask = GL_TRUE;
    GLint stencilTest = 0;
    // Front then back: function, value mask, write mask, fail, depth fail, pass.
    GLint stencil[2][6] = {{GL_ALWAYS, -1, -1, GL_KEEP, GL_KEEP, GL_KEEP},
                           {GL_ALWAYS, -1, -1, GL_KEEP, GL_KEEP, GL_KEEP}};
    GLint colorFormat = GL_RGBA8, depthFormat = 0; // depthFormat 0: no depth target
    GLint srgbWrite = 0;
    Texture textures[kStageCount];
    Attribute attributes[kAttrCount];

    // Reads the states of the draw about to be made in the current context. The internal formats
    // of targets need direct state access (GL 4.5); without it they stay the usual ones.
    static FixedFunctionDrawState Capture();
};
} // namespace platform::gl
