/*
 * Takes a snapshot of the current context's draw state by asking GL for it, and returns it as
 * plain values. Blending, depth and stencil come first, then the draw targets' formats, then the
 * texture and sampler of each stage, and last the vertex attributes. A stage without a texture and
 * a disabled attribute keep the structure's defaults. Reading the stages moves the active texture
 * unit, which Capture puts back afterwards.
 */
#include "platform/gfx/FixedFunctionDrawState.h"

#include <algorithm>

namespace platform::gl
{
namespace
{
constexpr GLenum kMaxAnisotropy = 0x84FE; // GL_TEXTURE_MAX_ANISOTROPY

bool PowerOfTwo(GLint n)
{
    // n & (n - 1) clears the lowest set bit: 8 & 7 is 0, while 12 & 11 leaves 8. The first test
    // keeps out 0, which would pass the second.
    return n > 0 && (n & (n - 1)) == 0;
}

// The internal format of what a framebuffer attachment holds; 0 when nothing is attached, or for
// a cube face, whose level cannot be read by name.
GLint AttachmentFormat(GLuint framebuffer, GLenum attachment)
{
    GLint type = GL_NONE, name = 0, level = 0, face = 0;
    // The type comes first, because GL answers the queries for level and face only when something
    // is attached.
    glGetNamedFramebufferAttachmentParameteriv(framebuffer, attachment, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &type);
    if (type == GL_NONE)
        return 0;
    glGetNamedFramebufferAttachmentParameteriv(framebuffer, attachment, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME, &name);
    GLint format = 0;
    if (type == GL_RENDERBUFFER)
    {
        glGetNamedRenderbufferParameteriv(GLuint(name), GL_RENDERBUFFER_INTERNAL_FORMAT, &format);
        return format;
    }
    glGetNamedFramebufferAttachmentParameteriv(framebuffer, attachment, GL_FRAMEBUFFER_ATTACHMENT_TEXTURE_CUBE_MAP_FACE,
                                               &face);
    if (face != 0)
        return 0;
    glGetNamedFramebufferAttachmentParameteriv(framebuffer, attachment, GL_FRAMEBUFFER_ATTACHMENT_TEXTURE_LEVEL,
                                               &level);
    glGetTextureLevelParameteriv(GLuint(name), level, GL_TEXTURE_INTERNAL_FORMAT, &format);
    return format;
}

void CaptureTexture(GLint unit, FixedFunctionDrawState::Texture& t)
{
    // Texture and sampler bindings belong to a unit, so the unit has to be active before they are
    // read.
    glActiveTexture(GLenum(GL_TEXTURE0 + unit));
    GLint texture = 0, sampler = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
    glGetIntegerv(GL_SAMPLER_BINDING, &sampler);
    // internalFormat stays 0, which marks the stage as empty even if a sampler is bound.
    if (!texture)
        return;
    const GLuint name = GLuint(texture);
    GLint width = 0, height = 0, nextWidth = 0, maxLevel = 0;
    glGetTextureLevelParameteriv(name, 0, GL_TEXTURE_INTERNAL_FORMAT, &t.internalFormat);
    glGetTextureLevelParameteriv(name, 0, GL_TEXTURE_WIDTH, &width);
    glGetTextureLevelParameteriv(name, 0, GL_TEXTURE_HEIGHT, &height);
    glGetTextureLevelParameteriv(name, 1, GL_TEXTURE_WIDTH, &nextWidth);
    glGetTextureParameteriv(name, GL_TEXTURE_MAX_LEVEL, &maxLevel);
    glGetTextureParameteriv(name, GL_TEXTURE_SWIZZLE_RGBA, t.swizzle);
    t.powerOfTwo = PowerOfTwo(width) && PowerOfTwo(height);
    // Level 1 has width 0 when it doesn't exist, and a maximum level of 0 keeps GL from sampling
    // it, so both are checked.
    t.mipmapped = nextWidth > 0 && maxLevel > 0;
    const GLenum wraps[3] = {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R};
    // A bound sampler object overrides the texture's own filter, wrap and LOD settings. Format,
    // swizzle and maximum level exist only on the texture, so they are read before this choice.
    if (sampler)
    {
        const GLuint s = GLuint(sampler);
        for (int k = 0; k < 3; ++k)
            glGetSamplerParameteriv(s, wraps[k], &t.wrap[k]);
        glGetSamplerParameteriv(s, GL_TEXTURE_MIN_FILTER, &t.minFilter);
        glGetSamplerParameteriv(s, GL_TEXTURE_MAG_FILTER, &t.magFilter);
        glGetSamplerParameteriv(s, GL_TEXTURE_COMPARE_MODE, &t.compareMode);
        glGetSamplerParameterfv(s, GL_TEXTURE_LOD_BIAS, &t.lodBias);
        glGetSamplerParameterfv(s, GL_TEXTURE_MIN_LOD, &t.minLod);
        glGetSamplerParameterfv(s, GL_TEXTURE_MAX_LOD, &t.maxLod);
        // Asked only where the extension is present; otherwise anisotropy keeps its default of 1.
        if (epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic"))
            glGetSamplerParameterfv(s, kMaxAnisotropy, &t.anisotropy);
        return;
    }
    for (int k = 0; k < 3; ++k)
        glGetTextureParameteriv(name, wraps[k], &t.wrap[k]);
    glGetTextureParameteriv(name, GL_TEXTURE_MIN_FILTER, &t.minFilter);
    glGetTextureParameteriv(name, GL_TEXTURE_MAG_FILTER, &t.magFilter);
    glGetTextureParameteriv(name, GL_TEXTURE_COMPARE_MODE, &t.compareMode);
    glGetTextureParameterfv(name, GL_TEXTURE_LOD_BIAS, &t.lodBias);
    glGetTextureParameterfv(name, GL_TEXTURE_MIN_LOD, &t.minLod);
    glGetTextureParameterfv(name, GL_TEXTURE_MAX_LOD, &t.maxLod);
}

void CaptureAttributes(FixedFunctionDrawState::Attribute (&attributes)[kAttrCount])
{
    // Ends up holding, for each enabled attribute, the lowest offset among those that share its
    // buffer.
    GLintptr lowest[kAttrCount] = {};
    for (GLuint i = 0; i < kAttrCount; ++i)
    {
        FixedFunctionDrawState::Attribute& a = attributes[i];
        glGetVertexAttribiv(i, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &a.enabled);
        if (!a.enabled)
            continue;
        GLint buffer = 0;
        void* pointer = nullptr;
        glGetVertexAttribiv(i, GL_VERTEX_ATTRIB_ARRAY_SIZE, &a.size);
        glGetVertexAttribiv(i, GL_VERTEX_ATTRIB_ARRAY_TYPE, &a.type);
        glGetVertexAttribiv(i, GL_VERTEX_ATTRIB_ARRAY_NORMALIZED, &a.normalised);
        glGetVertexAttribiv(i, GL_VERTEX_ATTRIB_ARRAY_STRIDE, &a.stride);
        glGetVertexAttribiv(i, GL_VERTEX_ATTRIB_ARRAY_DIVISOR, &a.divisor);
        glGetVertexAttribiv(i, GL_VERTEX_ATTRIB_ARRAY_BUFFER_BINDING, &buffer);
        glGetVertexAttribPointerv(i, GL_VERTEX_ATTRIB_ARRAY_POINTER, &pointer);
        a.buffer = GLuint(buffer);
        // With a buffer bound, GL's attribute pointer is a byte offset into it.
        a.offset = reinterpret_cast<GLintptr>(pointer);
        lowest[i] = a.offset;
    }
    // Attributes read from one buffer keep their distances apart, from wherever it starts.
    for (GLuint i = 0; i < kAttrCount; ++i)
        for (GLuint j = 0; j < kAttrCount; ++j)
            if (attributes[i].enabled && attributes[j].enabled && attributes[i].buffer == attributes[j].buffer)
                lowest[i] = std::min(lowest[i], attributes[j].offset);
    // Subtracted in a loop of its own, as the search above needs the untouched offsets. Offsets
    // 4096, 4108 and 4112 in one buffer become 0, 12 and 16; a disabled attribute has 0 in both
    // and stays 0.
    for (GLuint i = 0; i < kAttrCount; ++i)
        attributes[i].offset -= lowest[i];
}
} // namespace

FixedFunctionDrawState FixedFunctionDrawState::Capture()
{
    FixedFunctionDrawState d;
    d.blend = glIsEnabled(GL_BLEND);
    glGetIntegerv(GL_BLEND_SRC_RGB, &d.blendSource[0]);
    glGetIntegerv(GL_BLEND_SRC_ALPHA, &d.blendSource[1]);
    glGetIntegerv(GL_BLEND_DST_RGB, &d.blendDest[0]);
    glGetIntegerv(GL_BLEND_DST_ALPHA, &d.blendDest[1]);
    glGetIntegerv(GL_BLEND_EQUATION_RGB, &d.blendEquation[0]);
    glGetIntegerv(GL_BLEND_EQUATION_ALPHA, &d.blendEquation[1]);
    glGetBooleanv(GL_COLOR_WRITEMASK, d.colorMask);
    d.depthTest = glIsEnabled(GL_DEPTH_TEST);
    d.depthClamp = glIsEnabled(GL_DEPTH_CLAMP);
    glGetIntegerv(GL_DEPTH_FUNC, &d.depthFunc);
    glGetBooleanv(GL_DEPTH_WRITEMASK, &d.depthMask);
    d.stencilTest = glIsEnabled(GL_STENCIL_TEST);
    // The order has to follow the one described at the stencil member, since k indexes both
    // arrays.
    const GLenum stencil[2][6] = {{GL_STENCIL_FUNC, GL_STENCIL_VALUE_MASK, GL_STENCIL_WRITEMASK, GL_STENCIL_FAIL,
                                   GL_STENCIL_PASS_DEPTH_FAIL, GL_STENCIL_PASS_DEPTH_PASS},
                                  {GL_STENCIL_BACK_FUNC, GL_STENCIL_BACK_VALUE_MASK, GL_STENCIL_BACK_WRITEMASK,
                                   GL_STENCIL_BACK_FAIL, GL_STENCIL_BACK_PASS_DEPTH_FAIL,
                                   GL_STENCIL_BACK_PASS_DEPTH_PASS}};
    for (int face = 0; face < 2; ++face)
        for (int k = 0; k < 6; ++k)
            glGetIntegerv(stencil[face][k], &d.stencil[face][k]);
    d.srgbWrite = glIsEnabled(GL_FRAMEBUFFER_SRGB);
    GLint framebuffer = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
    // Framebuffer 0 is the default one and has no attached objects to ask, so usual formats stand
    // in for it.
    if (framebuffer)
    {
        d.colorFormat = AttachmentFormat(GLuint(framebuffer), GL_COLOR_ATTACHMENT0);
        d.depthFormat = AttachmentFormat(GLuint(framebuffer), GL_DEPTH_ATTACHMENT);
    }
    else
        d.depthFormat = GL_DEPTH24_STENCIL8;
    // A 0 from AttachmentFormat becomes RGBA8 here, so unlike the depth format the colour format
    // is never left at 0.
    if (!d.colorFormat)
        d.colorFormat = GL_RGBA8;
    GLint active = GL_TEXTURE0;
    // Saved before the stages are read, since CaptureTexture leaves its unit active.
    glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
    for (GLint unit = 0; unit < kStageCount; ++unit)
        CaptureTexture(unit, d.textures[unit]);
    glActiveTexture(GLenum(active));
    CaptureAttributes(d.attributes);
    return d;
}
} // namespace platform::gl
