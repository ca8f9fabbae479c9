/*
 * Runs the Direct3D 9 device interface on an OpenGL 3.3 core context. Setters mostly store the
 * caller's state in member arrays and raise dirty flags; little reaches GL until PrepareDraw,
 * which the draw calls run first to choose a program and send what changed. Draws go into an
 * off-screen back buffer held top row first, or into a bound texture, and PresentEx copies the
 * back buffer to the window. Code that borrows GL state must raise the dirty flags again so that
 * the next draw restores it. Bound objects are held by reference counts.
 */
#include "platform/gfx/GLDevice.h"

#include "platform/file/LogLine.h"
#include "platform/gfx/D3DCapsBits.h"
#include "platform/gfx/GLResources.h"
#include "platform/gfx/ShaderTranslator.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <type_traits>

namespace platform
{
SDL_Window* ToSdlWindow(HWND window);
}

namespace platform::gl
{
namespace
{
constexpr GLenum kMaxAnisotropy = 0x84FE; // TEXTURE_MAX_ANISOTROPY

// Direct3D passes float-valued states, such as fog distances and biases, through 32-bit integer
// slots. This copies the bit pattern without converting the value, so 1.0f is stored as 0x3F800000
// and not as 1. The copy goes through memcpy because reading a float through an integer pointer is
// undefined in C++.
uint32_t FloatBits(float f)
{
    uint32_t u;
    std::memcpy(&u, &f, sizeof(u));
    return u;
}

// Undoes FloatBits for a state slot the caller filled with float bits. A slot that
// SetDefaultStates cleared to 0 reads as 0.0f, so float states need a default of their own only
// when it is not zero.
float BitsFloat(uint32_t u)
{
    float f;
    std::memcpy(&f, &u, sizeof(f));
    return f;
}

// A D3DCOLOR holds alpha in the top byte, then red, green and blue, while GL wants red first.
// 0x80FF0040 gives red 255/255 = 1, green 0, blue 64/255 = 0.251 and alpha 128/255 = 0.502.
void ColorToFloats(D3DCOLOR c, float out[4])
{
    out[0] = float((c >> 16) & 0xFF) / 255.0f;
    out[1] = float((c >> 8) & 0xFF) / 255.0f;
    out[2] = float(c & 0xFF) / 255.0f;
    out[3] = float((c >> 24) & 0xFF) / 255.0f;
}

// D3DCMP_ALWAYS shares the default with values outside the enumeration, such as 0, so an unset
// function passes everything instead of handing GL an invalid enum.
GLenum CompareFunc(uint32_t f)
{
    switch (f)
    {
    case D3DCMP_NEVER: return GL_NEVER;
    case D3DCMP_LESS: return GL_LESS;
    case D3DCMP_EQUAL: return GL_EQUAL;
    case D3DCMP_LESSEQUAL: return GL_LEQUAL;
    case D3DCMP_GREATER: return GL_GREATER;
    case D3DCMP_NOTEQUAL: return GL_NOTEQUAL;
    case D3DCMP_GREATEREQUAL: return GL_GEQUAL;
    default: return GL_ALWAYS;
    }
}

// Factors without a case here blend as one; the setter stores such a value unchecked, so this is
// where it gets a meaning.
GLenum BlendFactor(uint32_t b)
{
    switch (b)
    {
    case D3DBLEND_ZERO: return GL_ZERO;
    case D3DBLEND_ONE: return GL_ONE;
    case D3DBLEND_SRCCOLOR: return GL_SRC_COLOR;
    case D3DBLEND_INVSRCCOLOR: return GL_ONE_MINUS_SRC_COLOR;
    case D3DBLEND_SRCALPHA: return GL_SRC_ALPHA;
    case D3DBLEND_INVSRCALPHA: return GL_ONE_MINUS_SRC_ALPHA;
    case D3DBLEND_DESTALPHA: return GL_DST_ALPHA;
    case D3DBLEND_INVDESTALPHA: return GL_ONE_MINUS_DST_ALPHA;
    case D3DBLEND_DESTCOLOR: return GL_DST_COLOR;
    case D3DBLEND_INVDESTCOLOR: return GL_ONE_MINUS_DST_COLOR;
    case D3DBLEND_SRCALPHASAT: return GL_SRC_ALPHA_SATURATE;
    default: return GL_ONE;
    }
}

GLenum BlendEquation(uint32_t op)
{
    switch (op)
    {
    case D3DBLENDOP_SUBTRACT: return GL_FUNC_SUBTRACT;
    case D3DBLENDOP_REVSUBTRACT: return GL_FUNC_REVERSE_SUBTRACT;
    case D3DBLENDOP_MIN: return GL_MIN;
    case D3DBLENDOP_MAX: return GL_MAX;
    default: return GL_FUNC_ADD;
    }
}

// The names cross over: Direct3D's INCRSAT and DECRSAT stop at the ends of the range, which is
// what GL's plain INCR and DECR do, while Direct3D's plain forms wrap. On an 8-bit stencil of 255,
// INCRSAT keeps 255 and INCR gives 0.
GLenum StencilOp(uint32_t op)
{
    switch (op)
    {
    case D3DSTENCILOP_ZERO: return GL_ZERO;
    case D3DSTENCILOP_REPLACE: return GL_REPLACE;
    case D3DSTENCILOP_INCRSAT: return GL_INCR;
    case D3DSTENCILOP_DECRSAT: return GL_DECR;
    case D3DSTENCILOP_INVERT: return GL_INVERT;
    case D3DSTENCILOP_INCR: return GL_INCR_WRAP;
    case D3DSTENCILOP_DECR: return GL_DECR_WRAP;
    default: return GL_KEEP;
    }
}

// MIRRORONCE is drawn as an endless mirror, so it matches Direct3D for the first mirrored copy and
// goes on mirroring beyond it. Values outside the enumeration repeat.
GLenum AddressMode(uint32_t a)
{
    switch (a)
    {
    case D3DTADDRESS_MIRROR: return GL_MIRRORED_REPEAT;
    case D3DTADDRESS_CLAMP: return GL_CLAMP_TO_EDGE;
    case D3DTADDRESS_BORDER: return GL_CLAMP_TO_BORDER;
    case D3DTADDRESS_MIRRORONCE: return GL_MIRRORED_REPEAT;
    default: return GL_REPEAT;
    }
}

// The matrix that takes a vertex normal to camera space, in the row-vector form of the others:
// the inverse transpose of the world-view matrix's 3x3, which is its cofactor matrix over its
// determinant. A singular matrix (a model flattened onto a plane) has no inverse; its cofactor
// matrix still gives the flattened surface's normal direction, and `singular` asks the vertex
// stage to normalise what it gives, as the determinant's scale is lost.
void NormalMatrix(const D3DMATRIX& world, const D3DMATRIX& view, float out[9], bool& singular)
{
    // Only the upper 3x3 of world times view is formed, since a translation does not turn a
    // normal.
    float a[3][3];
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            a[r][c] = world.m[r][0] * view.m[0][c] + world.m[r][1] * view.m[1][c] + world.m[r][2] * view.m[2][c];
    float cofactor[3][3];
    float largest = 0.0f;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
        {
            // Taking the next two rows and columns cyclically gives each cofactor its sign without
            // a separate table of signs. For r = 0, c = 1 the indices are r1 = 1, r2 = 2, c1 = 2,
            // c2 = 0, so the result is a12*a20 - a10*a22, already the negated minor.
            const int r1 = (r + 1) % 3, r2 = (r + 2) % 3, c1 = (c + 1) % 3, c2 = (c + 2) % 3;
            cofactor[r][c] = a[r1][c1] * a[r2][c2] - a[r1][c2] * a[r2][c1];
            largest = std::max(largest, std::abs(a[r][c]));
        }
    // The determinant is compared with the cube of the largest element, so that a small but
    // regular model is not taken for a flat one: a uniform scale of 0.01 has determinant 1e-6 and
    // cube 1e-6, and is invertible. The comparison below is negated so that a zero matrix (0 > 0
    // is false) and a NaN determinant both count as singular and are not divided by.
    const float det = a[0][0] * cofactor[0][0] + a[0][1] * cofactor[0][1] + a[0][2] * cofactor[0][2];
    // Singular to float precision: dividing by such a determinant gives no direction, only noise.
    singular = !(std::abs(det) > std::numeric_limits<float>::epsilon() * largest * largest * largest);
    const float scale = singular ? 1.0f : 1.0f / det;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            out[r * 3 + c] = cofactor[r][c] * scale;
}

// Direct3D counts primitives and GL counts vertices: five triangles are 15 vertices as a list and
// 7 as a strip or a fan. For an unknown type it returns false and leaves both outputs unset, so a
// caller must not go on to use them.
bool PrimitiveMode(D3DPRIMITIVETYPE type, uint32_t count, GLenum& mode, uint32_t& vertices)
{
    switch (type)
    {
    case D3DPT_POINTLIST:
        mode = GL_POINTS;
        vertices = count;
        return true;
    case D3DPT_LINELIST:
        mode = GL_LINES;
        vertices = count * 2;
        return true;
    case D3DPT_LINESTRIP:
        mode = GL_LINE_STRIP;
        vertices = count + 1;
        return true;
    case D3DPT_TRIANGLELIST:
        mode = GL_TRIANGLES;
        vertices = count * 3;
        return true;
    case D3DPT_TRIANGLESTRIP:
        mode = GL_TRIANGLE_STRIP;
        vertices = count + 2;
        return true;
    case D3DPT_TRIANGLEFAN:
        mode = GL_TRIANGLE_FAN;
        vertices = count + 2;
        return true;
    default: return false;
    }
}

// The stage operations the fixed-function program computes; the four that add an alpha or a
// colour to a product (modulate-alpha-add-colour 18 to modulate-inverse-colour-add-alpha 21)
// exist for the colour half only, as in Direct3D. Premodulation and bump mapping are not offered.
constexpr uint32_t kFirstAddOperation = 18;
constexpr uint32_t kLastAddOperation = 21;

// The range of four is tested first, because its numbers also lie between DISABLE and LERP and
// would pass the last test for the alpha half. Operation 19 is taken as a COLOROP and refused as
// an ALPHAOP; operation 0 is below DISABLE and refused for both. FillCaps asks this same function,
// so what is reported and what is accepted stay together.
bool IsSupportedStageOperation(D3DTEXTURESTAGESTATETYPE type, uint32_t op)
{
    if (op >= kFirstAddOperation && op <= kLastAddOperation)
        return type == D3DTSS_COLOROP;
    if (op == D3DTOP_PREMODULATE || op == D3DTOP_BUMPENVMAP || op == D3DTOP_BUMPENVMAPLUMINANCE)
        return false;
    return op >= D3DTOP_DISABLE && op <= D3DTOP_LERP;
}

bool IsStageArgument(D3DTEXTURESTAGESTATETYPE type)
{
    return type == D3DTSS_COLORARG0 || type == D3DTSS_COLORARG1 || type == D3DTSS_COLORARG2 ||
           type == D3DTSS_ALPHAARG0 || type == D3DTSS_ALPHAARG1 || type == D3DTSS_ALPHAARG2;
}

// An argument reads diffuse, current, texture, factor, specular or temp, maybe complemented or
// with its alpha replicated; the per-stage constant is not offered.
bool IsSupportedArgument(uint32_t arg)
{
    // The low bits select the source and 0x30 covers the complement and alpha-replicate flags.
    // 0x11, the complement of current, passes; 6, the per-stage constant, is above D3DTA_TEMP and
    // fails; a bit above the two flags fails the second test.
    return (arg & D3DTA_SELECTMASK) <= D3DTA_TEMP && (arg & ~(D3DTA_SELECTMASK | 0x30u)) == 0;
}

// Render states that either drive the GL state, feed the fixed-function program, or have no
// visible effect here (dithering, clipping, shading and the like are fixed in GL).
bool IsKnownRenderState(uint32_t s)
{
    // This decides only whether SetRenderState logs a warning; a state that is not listed is still
    // stored and can be read back. A state given a new effect in the drawing code belongs in this
    // list as well.
    switch (s)
    {
    case D3DRS_ZENABLE:
    case D3DRS_FILLMODE:
    case D3DRS_SHADEMODE:
    case D3DRS_ZWRITEENABLE:
    case D3DRS_ALPHATESTENABLE:
    case D3DRS_LASTPIXEL:
    case D3DRS_SRCBLEND:
    case D3DRS_DESTBLEND:
    case D3DRS_CULLMODE:
    case D3DRS_ZFUNC:
    case D3DRS_ALPHAREF:
    case D3DRS_ALPHAFUNC:
    case D3DRS_DITHERENABLE:
    case D3DRS_ALPHABLENDENABLE:
    case D3DRS_FOGENABLE:
    case D3DRS_SPECULARENABLE:
    case D3DRS_FOGCOLOR:
    case D3DRS_FOGTABLEMODE:
    case D3DRS_FOGSTART:
    case D3DRS_FOGEND:
    case D3DRS_FOGDENSITY:
    case D3DRS_RANGEFOGENABLE:
    case D3DRS_STENCILENABLE:
    case D3DRS_STENCILFAIL:
    case D3DRS_STENCILZFAIL:
    case D3DRS_STENCILPASS:
    case D3DRS_STENCILFUNC:
    case D3DRS_STENCILREF:
    case D3DRS_STENCILMASK:
    case D3DRS_STENCILWRITEMASK:
    case D3DRS_TEXTUREFACTOR:
    case D3DRS_CLIPPING:
    case D3DRS_LIGHTING:
    case D3DRS_AMBIENT:
    case D3DRS_FOGVERTEXMODE:
    case D3DRS_COLORVERTEX:
    case D3DRS_LOCALVIEWER:
    case D3DRS_NORMALIZENORMALS:
    case D3DRS_DIFFUSEMATERIALSOURCE:
    case D3DRS_SPECULARMATERIALSOURCE:
    case D3DRS_AMBIENTMATERIALSOURCE:
    case D3DRS_EMISSIVEMATERIALSOURCE:
    case D3DRS_VERTEXBLEND:
    case D3DRS_CLIPPLANEENABLE:
    case D3DRS_MULTISAMPLEANTIALIAS:
    case D3DRS_MULTISAMPLEMASK:
    case D3DRS_INDEXEDVERTEXBLENDENABLE:
    case D3DRS_COLORWRITEENABLE:
    case D3DRS_BLENDOP:
    case D3DRS_SLOPESCALEDEPTHBIAS:
    case D3DRS_SCISSORTESTENABLE:
    case D3DRS_TWOSIDEDSTENCILMODE:
    case D3DRS_CCW_STENCILFAIL:
    case D3DRS_CCW_STENCILZFAIL:
    case D3DRS_CCW_STENCILPASS:
    case D3DRS_CCW_STENCILFUNC:
    case D3DRS_DEPTHBIAS:
    case D3DRS_POINTSIZE:
    case kRenderStatePointSizeMin:
    case kRenderStatePointSizeMax:
    case kRenderStatePointScaleA:
    case kRenderStatePointScaleB:
    case kRenderStatePointScaleC: return true;
    default: return s >= D3DRS_WRAP0 && s <= D3DRS_WRAP7;
    }
}
} // namespace

GLDevice* GLDevice::Create(HWND window, const D3DPRESENT_PARAMETERS& params, uint32_t)
{
    // Only a window made for OpenGL can carry the context, so the flag is checked before SDL is
    // asked for one.
    SDL_Window* sdl = ToSdlWindow(window);
    if (!sdl || !(SDL_GetWindowFlags(sdl) & SDL_WINDOW_OPENGL))
    {
        platform::LogLine("gfx: the device window is not a render window\n");
        return nullptr;
    }
    // SDL reads these attributes when the context is created, so they have to be set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GLContext context = SDL_GL_CreateContext(sdl);
    if (!context)
    {
        platform::LogLine("gfx: OpenGL 3.3 core context cannot be created: %s\n", SDL_GetError());
        return nullptr;
    }
    SDL_GL_MakeCurrent(sdl, context);
    // An interval of 0 swaps at once; every other presentation interval is served as one swap per
    // display refresh.
    SDL_GL_SetSwapInterval(params.PresentationInterval == D3DPRESENT_INTERVAL_IMMEDIATE ? 0 : 1);
    GLDevice* device = new GLDevice(sdl, context, params);
    if (!device->Initialise())
    {
        // Initialise can stop half way. Release drops the only reference, and the destructor copes
        // with members that are still null or zero and deletes the context too.
        device->Release();
        return nullptr;
    }
    return device;
}

GLDevice::GLDevice(SDL_Window* window, void* context, const D3DPRESENT_PARAMETERS& params)
    : m_window(window), m_context(context), m_params(params)
{
}

// Gives back the reference held on each bound object, then deletes the GL objects and the context
// last, since GL names can be deleted only while their context is current. Each member is tested
// because a device whose Initialise failed gets here with some of them unset.
GLDevice::~GLDevice()
{
    for (IUnknownObject* bound :
         {static_cast<IUnknownObject*>(m_vertexShader), static_cast<IUnknownObject*>(m_pixelShader),
          static_cast<IUnknownObject*>(m_declaration)})
        if (bound)
            bound->Release();
    for (Stream& stream : m_streams)
        if (stream.buffer)
            stream.buffer->Release();
    // The back buffer surfaces appear here beside the targets because the device holds one
    // reference for owning them and another, taken in ResetTargets, for having them bound.
    for (IDirect3DSurface9* surface :
         {static_cast<IDirect3DSurface9*>(m_colorTarget), m_depthTarget, static_cast<IDirect3DSurface9*>(m_backColor),
          static_cast<IDirect3DSurface9*>(m_backDepth)})
        if (surface)
            surface->Release();
    for (IDirect3DBaseTexture9*& t : m_textures)
        if (t)
            t->Release();
    if (m_indices)
        m_indices->Release();
    if (m_context)
    {
        SDL_GL_MakeCurrent(m_window, m_context);
        m_variants.Destroy();
        m_program.Destroy();
        m_present.Destroy();
        m_shaderCache.Destroy();
        DestroyBackBuffer();
        for (GLuint fbo : {m_readFbo, m_drawFbo})
            if (fbo)
                glDeleteFramebuffers(1, &fbo);
        if (m_targetFbo)
            glDeleteFramebuffers(1, &m_targetFbo);
        if (m_vao)
            glDeleteVertexArrays(1, &m_vao);
        for (const StreamRing* ring : {&m_streamVertices, &m_streamIndices})
            if (ring->name)
                glDeleteBuffers(1, &ring->name);
        glDeleteSamplers(kSamplerCount, m_samplers);
        ForgetSpareBufferNames();
        SDL_GL_MakeCurrent(m_window, nullptr);
        SDL_GL_DeleteContext(m_context);
    }
}

// The order matters. The back buffer surfaces must exist before ResetTargets binds them and before
// CreateBackBuffer gives them their size, and the default states come last because they mark
// everything dirty for the first draw. Returning false leaves the clean-up to the destructor.
bool GLDevice::Initialise()
{
    // epoxy reports the version as ten times the major number plus the minor one, so 3.3 is 33,
    // and the log line splits it again by dividing by 10.
    if (epoxy_gl_version() < 33)
    {
        platform::LogLine("gfx: OpenGL 3.3 is required, the driver offers %d.%d\n", epoxy_gl_version() / 10,
                          epoxy_gl_version() % 10);
        return false;
    }
    if (!m_program.Create() || !m_present.Create())
        return false;
    m_variants.Initialise(FixedFunctionVariants::ModeFromEnvironment());
    // A core context draws nothing without a vertex array object. The device keeps this one for
    // all its draws and rewrites its attributes in BindVertexInputs.
    glGenVertexArrays(1, &m_vao);
    glBindVertexArray(m_vao);
    // Flat shading colours a primitive with its first vertex, as Direct3D does.
    glProvokingVertex(GL_FIRST_VERTEX_CONVENTION);
    // Buffer storage came into core GL with 4.4. Where it exists, the stream rings stay mapped
    // between draws; RenewStreamRing clears the flag if the mapping fails.
    m_persistentStreams = epoxy_gl_version() >= 44 || epoxy_has_gl_extension("GL_ARB_buffer_storage");
    glGenSamplers(kSamplerCount, m_samplers);
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // The filter is offered only where the driver has it and its renderer is not the one
    // AnisotropyIsBounded excludes. GetDeviceCaps reports the outcome and ApplySampler leaves the
    // parameter alone when it is false.
    m_anisotropy = (epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic") ||
                    epoxy_has_gl_extension("GL_ARB_texture_filter_anisotropic")) &&
                   AnisotropyIsBounded(renderer);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &m_maxTextureSize);
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, m_maxViewport);
    m_backColor = GLSurface::ForBackBuffer(GLSurface::Kind::BackBufferColor, this);
    m_backDepth = GLSurface::ForBackBuffer(GLSurface::Kind::BackBufferDepth, this);
    ResetTargets();
    // The starting ramp is the identity: multiplying by 257 spreads 0 to 255 over the whole 16-bit
    // range, since 255 * 257 = 65535 and 0 stays 0.
    for (uint32_t i = 0; i < 256; ++i)
        m_gamma.red[i] = m_gamma.green[i] = m_gamma.blue[i] = uint16_t(i * 257);
    if (!CreateBackBuffer(m_params.BackBufferWidth, m_params.BackBufferHeight))
        return false;
    SetDefaultStates();
    return true;
}

// Makes the off-screen buffer that stands for the Direct3D back buffer, and leaves its framebuffer
// bound with viewport and scissor covering it. The colour part is a texture because CopyToWindow
// samples it; the depth part is never sampled here and is a renderbuffer.
bool GLDevice::CreateBackBuffer(uint32_t width, uint32_t height)
{
    DestroyBackBuffer();
    // A size of zero in either direction means the window's drawable size, as Direct3D does for
    // windowed devices. The result is held to at least 1, because a window can report 0 and a
    // framebuffer of no size is incomplete.
    if (width == 0 || height == 0)
    {
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(m_window, &w, &h);
        width = uint32_t(std::max(w, 1));
        height = uint32_t(std::max(h, 1));
    }
    glGenFramebuffers(1, &m_fbo);
    glGenTextures(1, &m_colorTexture);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_colorTexture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // There is one level. Limiting the texture to it, with filters that use no mipmaps, makes it
    // complete for sampling.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, GLsizei(width), GLsizei(height), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Unit 0 no longer holds what the stages bound there.
    m_textureUnitsDirty |= 1u;
    glGenRenderbuffers(1, &m_depthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, m_depthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, GLsizei(width), GLsizei(height));
    glBindFramebuffer(GL_FRAMEBUFFER, m_fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_colorTexture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_depthBuffer);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    {
        platform::LogLine("gfx: back buffer %ux%u cannot be created\n", width, height);
        return false;
    }
    // The size reached is written everywhere it is kept: the device, the current target, the two
    // surface objects and the present parameters, which ResetEx hands back. The surface objects
    // are resized and not replaced, so pointers a caller got from GetBackBuffer go on working
    // after a reset.
    m_backWidth = width;
    m_backHeight = height;
    m_targetWidth = width;
    m_targetHeight = height;
    m_backColor->SetSize(width, height);
    m_backDepth->SetSize(width, height);
    m_params.BackBufferWidth = width;
    m_params.BackBufferHeight = height;
    CoverTarget();
    return true;
}

// The names are zeroed after deletion, so it may be called with nothing made yet, as
// CreateBackBuffer does the first time, or twice in a row.
void GLDevice::DestroyBackBuffer()
{
    if (m_fbo)
        glDeleteFramebuffers(1, &m_fbo);
    if (m_colorTexture)
        glDeleteTextures(1, &m_colorTexture);
    if (m_depthBuffer)
        glDeleteRenderbuffers(1, &m_depthBuffer);
    m_fbo = m_colorTexture = m_depthBuffer = 0;
}

// The states a freshly created Direct3D 9 device starts with.
void GLDevice::SetDefaultStates()
{
    // Everything starts at 0, and only the states whose Direct3D default is something else are set
    // below. ResetEx uses the same path, so a reset device forgets all that the caller had set and
    // releases what was bound.
    std::fill(std::begin(m_renderStates), std::end(m_renderStates), 0u);
    uint32_t* rs = m_renderStates;
    rs[D3DRS_ZENABLE] = m_params.EnableAutoDepthStencil ? 1 : 0;
    rs[D3DRS_FILLMODE] = D3DFILL_SOLID;
    rs[D3DRS_SHADEMODE] = D3DSHADE_GOURAUD;
    rs[D3DRS_ZWRITEENABLE] = 1;
    rs[D3DRS_LASTPIXEL] = 1;
    rs[D3DRS_SRCBLEND] = D3DBLEND_ONE;
    rs[D3DRS_DESTBLEND] = D3DBLEND_ZERO;
    rs[D3DRS_CULLMODE] = D3DCULL_CCW;
    rs[D3DRS_ZFUNC] = D3DCMP_LESSEQUAL;
    rs[D3DRS_ALPHAFUNC] = D3DCMP_ALWAYS;
    // These slots hold the bits of a float, so the number has to go through FloatBits; a plain 1
    // would read back as a tiny denormal value.
    rs[D3DRS_FOGEND] = FloatBits(1.0f);
    rs[D3DRS_FOGDENSITY] = FloatBits(1.0f);
    rs[D3DRS_STENCILFAIL] = rs[D3DRS_STENCILZFAIL] = rs[D3DRS_STENCILPASS] = D3DSTENCILOP_KEEP;
    rs[D3DRS_STENCILFUNC] = D3DCMP_ALWAYS;
    rs[D3DRS_STENCILMASK] = rs[D3DRS_STENCILWRITEMASK] = 0xFFFFFFFFu;
    rs[D3DRS_TEXTUREFACTOR] = 0xFFFFFFFFu;
    rs[D3DRS_CLIPPING] = 1;
    rs[D3DRS_LIGHTING] = 1;
    rs[D3DRS_COLORVERTEX] = 1;
    rs[D3DRS_LOCALVIEWER] = 1;
    rs[D3DRS_DIFFUSEMATERIALSOURCE] = D3DMCS_COLOR1;
    rs[D3DRS_SPECULARMATERIALSOURCE] = D3DMCS_COLOR2;
    rs[D3DRS_MULTISAMPLEANTIALIAS] = 1;
    rs[D3DRS_MULTISAMPLEMASK] = 0xFFFFFFFFu;
    rs[D3DRS_COLORWRITEENABLE] = 0xF;
    rs[D3DRS_BLENDOP] = D3DBLENDOP_ADD;
    rs[D3DRS_POINTSIZE] = rs[kRenderStatePointSizeMin] = rs[kRenderStatePointScaleA] = FloatBits(1.0f);
    rs[kRenderStatePointSizeMax] = FloatBits(64.0f);
    for (uint32_t s = 0; s < 8; ++s)
    {
        uint32_t* t = m_stageStates[s];
        std::fill(t, t + 32, 0u);
        // Stage 0 modulates texture and current colour and the others are off. Setting the
        // arguments for the disabled stages too means that a caller who enables one by its
        // operation alone gets Direct3D's usual arguments.
        t[D3DTSS_COLOROP] = s == 0 ? D3DTOP_MODULATE : D3DTOP_DISABLE;
        t[D3DTSS_ALPHAOP] = s == 0 ? D3DTOP_SELECTARG1 : D3DTOP_DISABLE;
        t[D3DTSS_COLORARG1] = t[D3DTSS_ALPHAARG1] = D3DTA_TEXTURE;
        t[D3DTSS_COLORARG2] = t[D3DTSS_ALPHAARG2] = D3DTA_CURRENT;
        t[D3DTSS_COLORARG0] = t[D3DTSS_ALPHAARG0] = t[D3DTSS_RESULTARG] = D3DTA_CURRENT;
        // Each stage reads the texture coordinate set of its own number, with no generation, as
        // the upper half of the word is 0.
        t[D3DTSS_TEXCOORDINDEX] = s;
    }
    for (uint32_t s = 0; s < kSamplerCount; ++s)
    {
        uint32_t* p = m_samplerStates[s];
        std::fill(p, p + 16, 0u);
        p[D3DSAMP_ADDRESSU] = p[D3DSAMP_ADDRESSV] = p[D3DSAMP_ADDRESSW] = D3DTADDRESS_WRAP;
        p[D3DSAMP_MAGFILTER] = p[D3DSAMP_MINFILTER] = D3DTEXF_POINT;
        p[D3DSAMP_MIPFILTER] = D3DTEXF_NONE;
        p[D3DSAMP_MAXANISOTROPY] = 1;
        if (m_textures[s])
            m_textures[s]->Release();
        m_textures[s] = nullptr;
    }
    const D3DMATRIX identity{{{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}}};
    m_world = m_view = m_projection = identity;
    std::fill(std::begin(m_textureTransforms), std::end(m_textureTransforms), identity);
    m_material = {};
    m_lights.clear();
    m_fvf = 0;
    // The setters are used here, and not plain assignments, because they release the reference on
    // whatever was bound. m_fvf is cleared by hand just above, as setting a null declaration
    // leaves it alone.
    SetVertexDeclaration(nullptr);
    SetVertexShader(nullptr);
    SetPixelShader(nullptr);
    for (uint32_t stream = 0; stream < kStreamCount; ++stream)
    {
        SetStreamSource(stream, nullptr, 0, 0);
        // A frequency of 1 means ordinary vertex data with no instancing. SetStreamSource does not
        // touch it, so it is reset separately.
        m_streams[stream].frequency = 1;
    }
    SetIndices(nullptr);
    std::memset(m_vertexConstF, 0, sizeof(m_vertexConstF));
    std::memset(m_pixelConstF, 0, sizeof(m_pixelConstF));
    std::memset(m_vertexConstI, 0, sizeof(m_vertexConstI));
    std::memset(m_pixelConstI, 0, sizeof(m_pixelConstI));
    std::memset(m_vertexConstB, 0, sizeof(m_vertexConstB));
    std::memset(m_pixelConstB, 0, sizeof(m_pixelConstB));
    // No program is taken to be current, every group of uniforms, constants and units is marked
    // dirty, and the remembered vertex layout is emptied. The first draw after creation or a reset
    // therefore sends the complete state.
    m_lastProgram = nullptr;
    m_rasterDirty = m_constantsDirty = true;
    m_uniformsDirty = kUniformAll;
    m_textureUnitsDirty = m_samplersDirty = kAllUnits;
    m_inputs = {};
}

// Logs each pair of message and value once, so an unsupported state set every frame does not fill
// the log. The address of the text serves as part of the key, so callers pass string literals and
// not a buffer that changes.
void GLDevice::Warn(const char* what, uint32_t value)
{
    const uint64_t key = (uint64_t(reinterpret_cast<uintptr_t>(what)) << 32) ^ value;
    if (m_warned.insert(key).second)
        platform::LogLine("gfx: %s %u is not supported by the OpenGL layer\n", what, value);
}

HRESULT GLDevice::TestCooperativeLevel()
{
    return D3D_OK;
}

HRESULT GLDevice::CheckDeviceState(HWND)
{
    return (SDL_GetWindowFlags(m_window) & SDL_WINDOW_MINIMIZED) ? S_PRESENT_OCCLUDED : S_OK;
}

// The targets go back to the device's own surfaces before the back buffer is made again, because
// CreateBackBuffer leaves that framebuffer bound and sizes the viewport to it. The size chosen is
// written into the caller's structure, which may have asked for 0 by 0.
HRESULT GLDevice::ResetEx(D3DPRESENT_PARAMETERS* params, D3DDISPLAYMODEEX*)
{
    if (!params)
        return D3DERR_INVALIDCALL;
    SDL_GL_MakeCurrent(m_window, m_context);
    m_params = *params;
    ResetTargets();
    if (!CreateBackBuffer(params->BackBufferWidth, params->BackBufferHeight))
        return D3DERR_INVALIDCALL;
    params->BackBufferWidth = m_backWidth;
    params->BackBufferHeight = m_backHeight;
    SDL_GL_SetSwapInterval(params->PresentationInterval == D3DPRESENT_INTERVAL_IMMEDIATE ? 0 : 1);
    SetDefaultStates();
    return D3D_OK;
}

// Shows the back buffer in the window, then does the work that belongs between two frames. A copy
// of equal size goes through CopyToWindow, pixel for pixel; any other goes through a GL blit.
HRESULT GLDevice::PresentEx(const RECT* source, const RECT* dest, HWND, const void*, uint32_t)
{
    int winW = 0, winH = 0;
    SDL_GL_GetDrawableSize(m_window, &winW, &winH);
    RECT src = source ? *source : RECT{0, 0, int32_t(m_backWidth), int32_t(m_backHeight)};
    // Without a destination the picture keeps the source rectangle's place and size when one is
    // given, and fills the window when neither is. So a full present into a window of another size
    // than the back buffer is a scaled one.
    RECT dst = dest ? *dest : (source ? *source : RECT{0, 0, winW, winH});
    const bool sameSize =
        (src.right - src.left) == (dst.right - dst.left) && (src.bottom - src.top) == (dst.bottom - dst.top);
    if (sameSize && src.left < src.right && src.top < src.bottom)
        CopyToWindow(src, dst, winW, winH);
    else
    {
        // A scaled present filters as the driver's blit does. The back buffer holds its top row
        // first; the window's first GL row is its bottom one.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, m_fbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glDisable(GL_SCISSOR_TEST);
        // The destination's y values are passed as bottom-up rows, top first, which turns the
        // picture over. In a window 600 high, a destination from 0 to 600 becomes 600 to 0.
        glBlitFramebuffer(src.left, src.top, src.right, src.bottom, dst.left, winH - dst.top, dst.right,
                          winH - dst.bottom, GL_COLOR_BUFFER_BIT, sameSize ? GL_NEAREST : GL_LINEAR);
        m_rasterDirty = true;
    }
    SDL_GL_SwapWindow(m_window);
    // The stream rings compare this number with the frame they were last renewed in, to tell
    // whether they ran full twice within one frame.
    ++m_frames;
    m_variants.BuildWaiting();
    // Both ways of copying leave the window's framebuffer bound, so the caller's targets have to
    // be bound again before the next draw.
    BindTargets();
    return (SDL_GetWindowFlags(m_window) & SDL_WINDOW_MINIMIZED) ? S_PRESENT_OCCLUDED : S_OK;
}

void GLDevice::CopyToWindow(const RECT& source, const RECT& dest, int windowWidth, int windowHeight)
{
    // A window pixel (x, y), y counted from the top, shows back-buffer pixel (x - dx, y - dy).
    const int dx = dest.left - source.left, dy = dest.top - source.top;
    // The area is held inside the destination, the window and the part the back buffer covers,
    // which starts at dx, dy. With source 0,0 to 800,600, destination 100,50 to 900,650 and a
    // window of 800 by 600, dx is 100 and dy 50, and the area runs from 100,50 to 800,600.
    const int left = std::max({dest.left, 0, dx});
    const int top = std::max({dest.top, 0, dy});
    const int right = std::min({dest.right, windowWidth, dx + int(m_backWidth)});
    const int bottom = std::min({dest.bottom, windowHeight, dy + int(m_backHeight)});
    if (right <= left || bottom <= top)
        return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, windowWidth, windowHeight);
    glEnable(GL_SCISSOR_TEST);
    // GL counts window rows from the bottom, so the lower edge of the area becomes the scissor's
    // y. In the example above that is 600 - 600 = 0, with a height of 550.
    glScissor(left, windowHeight - bottom, right - left, bottom - top);
    // The last draw's tests, blending, colour mask and polygon mode are still in GL and would
    // alter or drop the copied pixels, so each is set to plain copying here.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    // A sampler object on a unit overrides the texture's own filters. Unbinding it lets the
    // nearest filters that CreateBackBuffer gave the texture apply.
    glBindSampler(0, 0);
    // GL's window row yGL is row windowHeight - 1 - yGL from the top.
    m_present.Draw(m_colorTexture, -dx, windowHeight - 1 - dy);
    // From here the borrowed state is given back or marked as lost: the unit's sampler is bound
    // again, the texture and the raster state are marked dirty, and m_lastProgram is cleared so
    // that the next draw selects its program and vertex array afresh. The viewport is sent at
    // once, because no dirty flag covers it.
    glDisable(GL_SCISSOR_TEST);
    glBindSampler(0, m_samplers[0]);
    m_textureUnitsDirty |= 1u;
    m_lastProgram = nullptr;
    m_rasterDirty = true;
    ApplyViewport();
}

uint32_t GLDevice::GetAvailableTextureMem()
{
    constexpr GLenum kNvxAvailable = 0x9049;   // GPU_MEMORY_INFO_CURRENT_AVAILABLE_VIDMEM_NVX, KiB
    constexpr GLenum kAtiTextureFree = 0x87FC; // TEXTURE_FREE_MEMORY_ATI, KiB
    // Both queries answer in KiB, and the free amount is read from the first value. The other
    // places are there because the ATI query writes four integers.
    GLint values[4] = {};
    if (epoxy_has_gl_extension("GL_NVX_gpu_memory_info"))
        glGetIntegerv(kNvxAvailable, values);
    else if (epoxy_has_gl_extension("GL_ATI_meminfo"))
        glGetIntegerv(kAtiTextureFree, values);
    else
        return 1024u * 1024u * 1024u; // no query: software and unified-memory drivers share system memory
    // The product is formed in 64 bits and held to the 32-bit result: 8 GiB free is reported as
    // 8388608 KiB, which is 8589934592 bytes and returns 0xFFFFFFFF. A negative answer counts as
    // 0.
    return uint32_t(std::min<uint64_t>(uint64_t(std::max(values[0], 0)) * 1024u, 0xFFFFFFFFu));
}

// False for the llvmpipe software rasteriser, which makes Initialise treat the filter as missing
// there. A driver that gives no renderer name is not excluded.
bool GLDevice::AnisotropyIsBounded(const char* renderer)
{
    return !renderer || !std::strstr(renderer, "llvmpipe");
}

// FillCaps gives the answer that needs no context; here it is corrected by what this device's
// driver really offers. The two anisotropy bits and the maximum are lowered together, so that a
// caller who checks any of them gets the same answer.
HRESULT GLDevice::GetDeviceCaps(D3DCAPS9* caps)
{
    if (!caps)
        return D3DERR_INVALIDCALL;
    FillCaps(caps);
    caps->MaxTextureWidth = caps->MaxTextureHeight = uint32_t(m_maxTextureSize);
    if (!m_anisotropy)
    {
        caps->TextureFilterCaps &= ~(D3DPTFILTERCAPS_MINFANISOTROPIC | D3DPTFILTERCAPS_MAGFANISOTROPIC);
        caps->RasterCaps &= ~kRasterCapsAnisotropy;
        caps->MaxAnisotropy = 1;
    }
    return D3D_OK;
}

// Describes what the code in this layer can do, without looking at a driver. A capability belongs
// here only if the setters accept it, so a change to what they refuse has to be matched.
void GLDevice::FillCaps(D3DCAPS9* caps)
{
    *caps = {};
    caps->DeviceType = D3DDEVTYPE_HAL;
    caps->Caps2 = D3DCAPS2_FULLSCREENGAMMA;
    caps->DevCaps = kDevCapsDrawPrimTlVertex | D3DDEVCAPS_HWTRANSFORMANDLIGHT | kDevCapsHwRasterization;
    caps->PrimitiveMiscCaps = kMiscCapsMaskZ | kMiscCapsCullNone | kMiscCapsCullCw | kMiscCapsCullCcw |
                              kMiscCapsColorWriteEnable | D3DPMISCCAPS_CLIPTLVERTS | kMiscCapsTssArgTemp |
                              kMiscCapsBlendOp | kMiscCapsFogVertexClamped;
    caps->RasterCaps = kRasterCapsZTest | kRasterCapsFogVertex | kRasterCapsFogTable | kRasterCapsMipMapLodBias |
                       kRasterCapsFogRange | kRasterCapsAnisotropy | kRasterCapsWFog | kRasterCapsZFog |
                       kRasterCapsColorPerspective | kRasterCapsSlopeScaleDepthBias | kRasterCapsDepthBias |
                       kRasterCapsScissorTest;
    // Textures of any size; no cube or volume textures.
    caps->TextureCaps = kTextureCapsPerspective | kTextureCapsAlpha | kTextureCapsProjected | kTextureCapsMipMap;
    caps->TextureFilterCaps = kFilterCapsMinPoint | kFilterCapsMinLinear | D3DPTFILTERCAPS_MINFANISOTROPIC |
                              kFilterCapsMipPoint | kFilterCapsMipLinear | kFilterCapsMagPoint | kFilterCapsMagLinear |
                              D3DPTFILTERCAPS_MAGFANISOTROPIC;
    caps->TextureAddressCaps = kAddressCapsWrap | kAddressCapsMirror | kAddressCapsClamp | D3DPTADDRESSCAPS_BORDER;
    // OpenGL 3.3 guarantees 1024; a device reports its driver's real limit.
    caps->MaxTextureWidth = caps->MaxTextureHeight = 1024;
    caps->MaxAnisotropy = 16;
    // Exactly the operations SetTextureStageState takes, so a caller never picks one it refuses.
    for (uint32_t op = D3DTOP_DISABLE; op <= D3DTOP_LERP; ++op)
        if (IsSupportedStageOperation(D3DTSS_COLOROP, op))
            caps->TextureOpCaps |= TextureOpCap(op);
    // The loops run over whole enumerations because StencilOp and CompareFunc translate every
    // member of theirs.
    for (uint32_t op = D3DSTENCILOP_KEEP; op <= D3DSTENCILOP_DECR; ++op)
        caps->StencilCaps |= StencilOpCap(op);
    for (uint32_t func = D3DCMP_NEVER; func <= D3DCMP_ALWAYS; ++func)
        caps->ZCmpCaps |= CompareCap(func);
    caps->AlphaCmpCaps = caps->ZCmpCaps;
    caps->StencilCaps |= kStencilCapsTwoSided;
    caps->MaxTextureBlendStages = kStageCount;
    caps->MaxSimultaneousTextures = kStageCount;
    // No point size, scale or sprites: points are one pixel.
    caps->MaxPointSize = 1.0f;
    caps->VertexProcessingCaps = D3DVTXPCAPS_TEXGEN | kVertexCapsMaterialSource7 | D3DVTXPCAPS_DIRECTIONALLIGHTS |
                                 D3DVTXPCAPS_POSITIONALLIGHTS | kVertexCapsLocalViewer;
    caps->MaxActiveLights = kLightCount;
    caps->MaxStreams = kStreamCount;
    caps->DevCaps2 = D3DDEVCAPS2_STREAMOFFSET;
    // The models the shader translator serves.
    caps->VertexShaderVersion = D3DVS_VERSION(3, 0);
    caps->MaxVertexShaderConst = kVertexConstCount;
    caps->PixelShaderVersion = D3DPS_VERSION(3, 0);
    // Pixel shaders 1.x compute at full float range (only their constants are clamped).
    caps->PixelShader1xMaxValue = std::numeric_limits<float>::max();
    // GLSL has no limits below model 3.0's: the model's own maxima, and no instruction limit but
    // model 3.0's minimum of slots.
    caps->VS20Caps = {kVs20CapsPredication, 24, int32_t(kShaderTempCount), 4};
    caps->PS20Caps = {kPs20CapsArbitrarySwizzle | kPs20CapsGradientInstructions | kPs20CapsPredication |
                          kPs20CapsNoDependentReadLimit | kPs20CapsNoTexInstructionLimit,
                      24, int32_t(kShaderTempCount), 4, 512};
    caps->MaxVertexShader30InstructionSlots = caps->MaxPixelShader30InstructionSlots = 512;
}

HRESULT GLDevice::GetViewport(D3DVIEWPORT9* viewport)
{
    if (!viewport)
        return D3DERR_INVALIDCALL;
    *viewport = m_viewport;
    return D3D_OK;
}

// A viewport may reach past the target, as on drivers: draws keep its whole transform and are
// clipped to the target (a clear covers only what lies on it). GL would narrow one that reaches
// past its own largest, and so draw with another transform: that one is refused, as an empty one.
HRESULT GLDevice::SetViewport(const D3DVIEWPORT9* viewport)
{
    if (!viewport || viewport->Width == 0 || viewport->Height == 0)
        return D3DERR_INVALIDCALL;
    // The sums are made in 64 bits because X and Width are 32-bit values a caller may choose
    // freely: 0xFFFFFFFF + 2 would wrap to 1 and look small.
    if (uint64_t(viewport->X) + viewport->Width > uint64_t(m_maxViewport[0]) ||
        uint64_t(viewport->Y) + viewport->Height > uint64_t(m_maxViewport[1]))
    {
        platform::LogLine("gfx: viewport %ux%u at %u,%u reaches past the largest the device draws, %dx%d\n",
                          viewport->Width, viewport->Height, viewport->X, viewport->Y, m_maxViewport[0],
                          m_maxViewport[1]);
        return D3DERR_INVALIDCALL;
    }
    m_viewport = *viewport;
    ApplyViewport();
    return D3D_OK;
}

// Puts the viewport and scissor over the whole current target, as Direct3D does when a target is
// set or the device is reset. It reads m_targetWidth and m_targetHeight, so they must be up to
// date first; SetRenderTarget therefore calls BindTargets before it.
void GLDevice::CoverTarget()
{
    m_viewport = {0, 0, m_targetWidth, m_targetHeight, 0.0f, 1.0f};
    m_scissor = {0, 0, int32_t(m_targetWidth), int32_t(m_targetHeight)};
    m_rasterDirty = true;
    ApplyViewport();
}

HRESULT GLDevice::SetScissorRect(const RECT* rect)
{
    // An empty rectangle, with right equal to left, is accepted and then lets no pixel through;
    // only a reversed one is refused.
    if (!rect || rect->right < rect->left || rect->bottom < rect->top)
        return D3DERR_INVALIDCALL;
    m_scissor = *rect;
    m_rasterDirty = true;
    return D3D_OK;
}

HRESULT GLDevice::GetScissorRect(RECT* rect)
{
    if (!rect)
        return D3DERR_INVALIDCALL;
    *rect = m_scissor;
    return D3D_OK;
}

// Targets hold their top row first, as Direct3D counts rows, so the rectangle needs no flip.
void GLDevice::ApplyScissor()
{
    if (!m_renderStates[D3DRS_SCISSORTESTENABLE])
    {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    glScissor(m_scissor.left, m_scissor.top, m_scissor.right - m_scissor.left, m_scissor.bottom - m_scissor.top);
}

void GLDevice::ApplyViewport()
{
    // Sent at once and not left for PrepareDraw. The depth range goes along because it is part of
    // the same viewport, and the uniforms that carry the viewport's size and the depth bias depend
    // on it too.
    glViewport(GLint(m_viewport.X), GLint(m_viewport.Y), GLsizei(m_viewport.Width), GLsizei(m_viewport.Height));
    ApplyDepthRange(m_rawDepthRange);
    m_uniformsDirty |= kUniformViewport;
}

// Pretransformed vertices are already in the target's pixels and depth: the viewport's depth
// range maps only what the device (or a vertex shader) transforms.
void GLDevice::ApplyDepthRange(bool raw)
{
    m_rawDepthRange = raw;
    if (raw)
        glDepthRange(0.0, 1.0);
    else
        glDepthRange(m_viewport.MinZ, m_viewport.MaxZ);
}

// The flag only checks that BeginScene and EndScene come in pairs; the draw calls here do not look
// at it.
HRESULT GLDevice::BeginScene()
{
    if (m_inScene)
        return D3DERR_INVALIDCALL;
    m_inScene = true;
    return D3D_OK;
}

HRESULT GLDevice::EndScene()
{
    if (!m_inScene)
        return D3DERR_INVALIDCALL;
    m_inScene = false;
    return D3D_OK;
}

// Collects the buffers to clear, then clears one scissored rectangle at a time, since glClear
// itself has no notion of the viewport. It goes to the framebuffer that BindTargets left bound.
HRESULT GLDevice::Clear(uint32_t count, const RECT* rects, uint32_t flags, D3DCOLOR color, float z, uint32_t stencil)
{
    GLbitfield mask = 0;
    if (flags & D3DCLEAR_TARGET)
    {
        float c[4];
        ColorToFloats(color, c);
        glClearColor(c[0], c[1], c[2], c[3]);
        // glClear obeys the colour, depth and stencil write masks, while a Direct3D clear ignores
        // those render states. Each mask is therefore opened for the buffers being cleared, and
        // the draw states are restored through m_rasterDirty.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        mask |= GL_COLOR_BUFFER_BIT;
    }
    if (flags & D3DCLEAR_ZBUFFER)
    {
        glClearDepth(std::clamp(z, 0.0f, 1.0f));
        glDepthMask(GL_TRUE);
        mask |= GL_DEPTH_BUFFER_BIT;
    }
    if (flags & D3DCLEAR_STENCIL)
    {
        glClearStencil(GLint(stencil));
        glStencilMask(0xFFFFFFFFu);
        mask |= GL_STENCIL_BUFFER_BIT;
    }
    // A clear covers the viewport (or the given rectangles inside it), and with the scissor test
    // on only what lies inside the scissor rectangle too.
    glEnable(GL_SCISSOR_TEST);
    RECT vp{int32_t(m_viewport.X), int32_t(m_viewport.Y), int32_t(m_viewport.X + m_viewport.Width),
            int32_t(m_viewport.Y + m_viewport.Height)};
    // Both rectangles count rows from the top and the target holds its top row first, so they are
    // intersected as they are. A viewport of 0,0 to 640,480 and a scissor of 600,100 to 700,200
    // leave 600,100 to 640,200.
    if (m_renderStates[D3DRS_SCISSORTESTENABLE])
        vp = {std::max(vp.left, m_scissor.left), std::max(vp.top, m_scissor.top), std::min(vp.right, m_scissor.right),
              std::min(vp.bottom, m_scissor.bottom)};
    // A count without rectangles, or rectangles with a count of 0, clears the whole area once.
    // Rectangles that fall outside are skipped below, because glScissor refuses negative sizes.
    const uint32_t n = (count && rects) ? count : 1;
    for (uint32_t i = 0; i < n; ++i)
    {
        RECT r = (count && rects) ? rects[i] : vp;
        r.left = std::max(r.left, vp.left);
        r.top = std::max(r.top, vp.top);
        r.right = std::min(r.right, vp.right);
        r.bottom = std::min(r.bottom, vp.bottom);
        if (r.right <= r.left || r.bottom <= r.top)
            continue;
        glScissor(r.left, r.top, r.right - r.left, r.bottom - r.top);
        glClear(mask);
    }
    glDisable(GL_SCISSOR_TEST);
    m_rasterDirty = true;
    return D3D_OK;
}

HRESULT GLDevice::SetRenderState(D3DRENDERSTATETYPE state, uint32_t value)
{
    if (state >= 256)
        return D3DERR_INVALIDCALL;
    // Points are one pixel (MaxPointSize 1): sprites and scaled points are refused whole, so no
    // draw shows a point that was meant to be a textured square. The device writes colours as
    // they are, without sRGB encoding, as a driver without sRGB writes does: switching them on is
    // refused too, and the passes that switch them off around their drawing ask for nothing new.
    if (state == kRenderStatePointSpriteEnable || state == kRenderStatePointScaleEnable ||
        state == D3DRS_SRGBWRITEENABLE)
    {
        // Switching one of these off is accepted without raising a dirty flag, as the refusal
        // below keeps the stored value at 0 all along.
        if (value == 0)
        {
            m_renderStates[state] = 0;
            return D3D_OK;
        }
        Warn("render state", state);
        return D3DERR_INVALIDCALL;
    }
    // An unknown state is reported but still stored, so a caller that saves and restores states
    // reads back what it wrote.
    if (!IsKnownRenderState(state))
        Warn("render state", state);
    m_renderStates[state] = value;
    m_rasterDirty = true;
    // Render states feed both the GL state and the fixed-function uniforms, and no attempt is made
    // to tell which this one needs, so both are marked. The cost falls on the next draw.
    m_uniformsDirty |= kUniformRenderStates;
    return D3D_OK;
}

HRESULT GLDevice::SetTextureStageState(uint32_t stage, D3DTEXTURESTAGESTATETYPE type, uint32_t value)
{
    // This is tested before the range checks, so the per-stage constant is reported and refused
    // whatever the stage number.
    if (type == D3DTSS_CONSTANT)
    {
        Warn("texture stage state", type);
        return D3DERR_INVALIDCALL;
    }
    // All eight Direct3D stages are stored, though the fixed-function program computes only the
    // first kStageCount. The bump values of the later ones are still read, by
    // UploadBumpEnvironment.
    if (stage >= 8 || type >= 32)
        return D3DERR_INVALIDCALL;
    if (stage < kStageCount)
    {
        // What the stages cannot compute is refused and the stage keeps its state, so no draw
        // shows half of it.
        if ((type == D3DTSS_COLOROP || type == D3DTSS_ALPHAOP) && !IsSupportedStageOperation(type, value))
        {
            Warn("texture operation", value);
            return D3DERR_INVALIDCALL;
        }
        if ((IsStageArgument(type) && !IsSupportedArgument(value)) ||
            (type == D3DTSS_RESULTARG && value != D3DTA_CURRENT && value != D3DTA_TEMP))
        {
            Warn("texture stage argument", value);
            return D3DERR_INVALIDCALL;
        }
    }
    else if (type == D3DTSS_COLOROP && value != D3DTOP_DISABLE &&
             m_stageStates[kStageCount][D3DTSS_COLOROP] != D3DTOP_DISABLE)
        Warn("texture stage", stage);
    m_stageStates[stage][type] = value;
    m_uniformsDirty |= kUniformStages;
    // The bump matrix and luminance values are uploaded with the pixel shader's constants and not
    // with the stage uniforms, so they need the other flag. The four matrix entries have
    // consecutive state numbers, as do the luminance scale and the value after it.
    if ((type >= kStageBumpMatrix00 && type <= kStageBumpMatrix00 + 3) || type == kStageBumpLuminanceScale ||
        type == kStageBumpLuminanceScale + 1)
        m_constantsDirty = true;
    return D3D_OK;
}

HRESULT GLDevice::SetSamplerState(uint32_t sampler, D3DSAMPLERSTATETYPE type, uint32_t value)
{
    if (sampler >= kSamplerCount || type >= 16)
        return D3DERR_INVALIDCALL;
    m_samplerStates[sampler][type] = value;
    // One bit per sampler, so ApplyTextures rewrites just the sampler objects that changed.
    m_samplersDirty |= 1u << sampler;
    return D3D_OK;
}

HRESULT GLDevice::SetTexture(uint32_t stage, IDirect3DBaseTexture9* texture)
{
    if (stage >= kSamplerCount)
    {
        // The displacement map and vertex texture samplers: vertex shaders here read no texture.
        if (texture && stage >= kDisplacementMapSampler && stage <= kVertexTextureSampler3)
            Warn("texture sampler", stage);
        return D3DERR_INVALIDCALL;
    }
    // Setting the texture that is already bound is common and changes nothing, not even a
    // reference count.
    if (texture == m_textures[stage])
        return D3D_OK;
    // The fixed-function program asks only whether a stage has a texture, so replacing one texture
    // with another leaves the uniform as it is.
    if ((texture != nullptr) != (m_textures[stage] != nullptr))
        m_uniformsDirty |= kUniformTextureBound;
    // The new texture's reference is taken before the old one's is released, and the device keeps
    // it until the slot changes or the device goes.
    if (texture)
        texture->AddRef();
    if (m_textures[stage])
        m_textures[stage]->Release();
    m_textures[stage] = texture;
    // Rebound even under the same name: a released texture's name can come back for another.
    m_textureUnitsDirty |= 1u << stage;
    return D3D_OK;
}

HRESULT GLDevice::GetRenderState(D3DRENDERSTATETYPE state, uint32_t* value)
{
    if (!value || state >= 256)
        return D3DERR_INVALIDCALL;
    *value = m_renderStates[state];
    return D3D_OK;
}

// Samplers beyond the sixteen of a pixel shader can never hold a texture here.
HRESULT GLDevice::GetTexture(uint32_t stage, IDirect3DBaseTexture9** texture)
{
    if (!texture)
        return D3DERR_INVALIDCALL;
    *texture = stage < kSamplerCount ? m_textures[stage] : nullptr;
    if (*texture)
        (*texture)->AddRef();
    return D3D_OK;
}

namespace
{
// Hands out one new reference to what is bound (null when nothing is).
template <typename T>
HRESULT GetBound(T* bound, T** out)
{
    if (!out)
        return D3DERR_INVALIDCALL;
    *out = bound;
    if (bound)
        bound->AddRef();
    return D3D_OK;
}

// Replaces a reference-counted binding. The new object is referenced first, so binding the object
// that is already there cannot bring its count to zero in between. Null unbinds.
template <typename T>
void Rebind(T*& bound, T* object)
{
    if (object)
        object->AddRef();
    if (bound)
        bound->Release();
    bound = object;
}
} // namespace

HRESULT GLDevice::GetVertexShader(IDirect3DVertexShader9** shader)
{
    return GetBound(m_vertexShader, shader);
}
HRESULT GLDevice::GetPixelShader(IDirect3DPixelShader9** shader)
{
    return GetBound(m_pixelShader, shader);
}
HRESULT GLDevice::GetVertexDeclaration(IDirect3DVertexDeclaration9** declaration)
{
    return GetBound(m_declaration, declaration);
}
HRESULT GLDevice::GetIndices(IDirect3DIndexBuffer9** buffer)
{
    return GetBound(m_indices, buffer);
}

HRESULT GLDevice::GetStreamSource(uint32_t stream, IDirect3DVertexBuffer9** buffer, uint32_t* offset, uint32_t* stride)
{
    if (stream >= kStreamCount || !offset || !stride)
        return D3DERR_INVALIDCALL;
    *offset = m_streams[stream].offset;
    *stride = m_streams[stream].stride;
    // The offset and stride are written even when the buffer pointer is null and the call then
    // fails. A returned buffer carries a new reference that the caller must release.
    return GetBound(m_streams[stream].buffer, buffer);
}

HRESULT GLDevice::SetStreamSourceFreq(uint32_t stream, uint32_t frequency)
{
    // The low 30 bits hold the count and the top two say whether the stream is indexed or instance
    // data. A count of zero would mean no instances or a division by zero, so it is refused
    // whatever the flags.
    if (stream >= kStreamCount || (frequency & 0x3FFFFFFFu) == 0)
        return D3DERR_INVALIDCALL;
    m_streams[stream].frequency = frequency;
    return D3D_OK;
}

HRESULT GLDevice::GetStreamSourceFreq(uint32_t stream, uint32_t* frequency)
{
    if (stream >= kStreamCount || !frequency)
        return D3DERR_INVALIDCALL;
    *frequency = m_streams[stream].frequency;
    return D3D_OK;
}

HRESULT GLDevice::GetSamplerState(uint32_t sampler, D3DSAMPLERSTATETYPE type, uint32_t* value)
{
    if (!value || sampler >= kSamplerCount || type >= 16)
        return D3DERR_INVALIDCALL;
    *value = m_samplerStates[sampler][type];
    return D3D_OK;
}

HRESULT GLDevice::GetTextureStageState(uint32_t stage, D3DTEXTURESTAGESTATETYPE type, uint32_t* value)
{
    if (!value || stage >= 8 || type >= 32)
        return D3DERR_INVALIDCALL;
    *value = m_stageStates[stage][type];
    return D3D_OK;
}

// Copies all levels from one texture to another of the same size, format and level count, through
// the two textures' own locks, so the destination learns of the change as from any other write.
// Anything but two distinct 2D textures is refused.
HRESULT GLDevice::UpdateTexture(IDirect3DBaseTexture9* source, IDirect3DBaseTexture9* destination)
{
    auto* from = dynamic_cast<IDirect3DTexture9*>(source);
    auto* to = dynamic_cast<IDirect3DTexture9*>(destination);
    if (!from || !to || from == to || from->GetLevelCount() != to->GetLevelCount())
        return D3DERR_INVALIDCALL;
    for (uint32_t level = 0; level < from->GetLevelCount(); ++level)
    {
        D3DSURFACE_DESC a{}, b{};
        if (FAILED(from->GetLevelDesc(level, &a)) || FAILED(to->GetLevelDesc(level, &b)) || a.Width != b.Width ||
            a.Height != b.Height || a.Format != b.Format)
            return D3DERR_INVALIDCALL;
        D3DLOCKED_RECT in{}, out{};
        if (FAILED(from->LockRect(level, &in, nullptr, D3DLOCK_READONLY)))
            return D3DERR_INVALIDCALL;
        // The source level is already locked when the second lock fails, and has to be unlocked
        // before leaving.
        if (FAILED(to->LockRect(level, &out, nullptr, 0)))
        {
            from->UnlockRect(level);
            return D3DERR_INVALIDCALL;
        }
        // Each texture may pad its rows in its own way, so the shorter pitch is copied and each
        // side steps by its own.
        const uint32_t rowBytes = uint32_t(std::min(in.Pitch, out.Pitch));
        // The DXT formats store rows of 4 by 4 blocks, rounded up: a level 10 high has (10 + 3) /
        // 4 = 3 rows and one 2 high still has 1.
        const uint32_t rows = (a.Format == D3DFMT_DXT1 || a.Format == D3DFMT_DXT3 || a.Format == D3DFMT_DXT5)
                                  ? (a.Height + 3) / 4
                                  : a.Height;
        for (uint32_t row = 0; row < rows; ++row)
            std::memcpy(static_cast<uint8_t*>(out.pBits) + size_t(row) * uint32_t(out.Pitch),
                        static_cast<const uint8_t*>(in.pBits) + size_t(row) * uint32_t(in.Pitch), rowBytes);
        to->UnlockRect(level);
        from->UnlockRect(level);
    }
    return D3D_OK;
}

HRESULT GLDevice::SetFVF(uint32_t fvf)
{
    m_fvf = fvf;
    // CurrentElements prefers a declaration over the FVF, so one left bound would hide the new
    // format. Setting an FVF of 0 leaves the declaration alone.
    if (fvf)
        Rebind(m_declaration, static_cast<IDirect3DVertexDeclaration9*>(nullptr));
    return D3D_OK;
}

HRESULT GLDevice::GetFVF(uint32_t* fvf)
{
    if (!fvf)
        return D3DERR_INVALIDCALL;
    *fvf = m_fvf;
    return D3D_OK;
}

HRESULT GLDevice::SetVertexShader(IDirect3DVertexShader9* shader)
{
    Rebind(m_vertexShader, shader);
    return D3D_OK;
}

// Setting a declaration replaces the FVF, as on Direct3D.
HRESULT GLDevice::SetVertexDeclaration(IDirect3DVertexDeclaration9* declaration)
{
    Rebind(m_declaration, declaration);
    if (declaration)
        m_fvf = 0;
    return D3D_OK;
}

HRESULT GLDevice::SetPixelShader(IDirect3DPixelShader9* shader)
{
    Rebind(m_pixelShader, shader);
    return D3D_OK;
}

HRESULT GLDevice::SetStreamSource(uint32_t stream, IDirect3DVertexBuffer9* buffer, uint32_t offset, uint32_t stride)
{
    if (stream >= kStreamCount)
        return D3DERR_INVALIDCALL;
    Rebind(m_streams[stream].buffer, buffer);
    m_streams[stream].offset = offset;
    m_streams[stream].stride = stride;
    return D3D_OK;
}

HRESULT GLDevice::SetIndices(IDirect3DIndexBuffer9* buffer)
{
    Rebind(m_indices, buffer);
    return D3D_OK;
}

HRESULT GLDevice::SetTransform(D3DTRANSFORMSTATETYPE type, const D3DMATRIX* matrix)
{
    if (!matrix)
        return D3DERR_INVALIDCALL;
    // The fixed-function program has one world matrix, so the further ones used for vertex
    // blending end in the refusal, as do transforms outside the listed ranges.
    if (type == D3DTS_WORLD)
        m_world = *matrix;
    else if (type == D3DTS_VIEW)
        m_view = *matrix;
    else if (type == D3DTS_PROJECTION)
        m_projection = *matrix;
    else if (type >= D3DTS_TEXTURE0 && type <= D3DTS_TEXTURE7)
        m_textureTransforms[type - D3DTS_TEXTURE0] = *matrix;
    else
    {
        Warn("transform", type);
        return D3DERR_INVALIDCALL;
    }
    m_uniformsDirty |= kUniformTransforms;
    return D3D_OK;
}

HRESULT GLDevice::SetMaterial(const D3DMATERIAL9* material)
{
    if (!material)
        return D3DERR_INVALIDCALL;
    m_material = *material;
    m_uniformsDirty |= kUniformMaterial;
    return D3D_OK;
}

HRESULT GLDevice::SetLight(uint32_t index, const D3DLIGHT9* light)
{
    if (!light)
        return D3DERR_INVALIDCALL;
    // The entry is made if the index is new. Any index is accepted, since lights are kept by
    // number and only enabled ones use one of the kLightCount places when a draw needs them.
    m_lights[index].light = *light;
    m_uniformsDirty |= kUniformLights;
    return D3D_OK;
}

HRESULT GLDevice::LightEnable(uint32_t index, BOOL enable)
{
    auto it = m_lights.find(index);
    if (it == m_lights.end())
    {
        // Direct3D enables an unset light with its default: a white directional light along +z.
        Light l;
        // This also happens when the unset light is being disabled, so the index has an entry from
        // here on either way.
        l.light.Type = D3DLIGHT_DIRECTIONAL;
        l.light.Diffuse = {1, 1, 1, 0};
        l.light.Direction = {0, 0, 1};
        it = m_lights.emplace(index, l).first;
    }
    it->second.enabled = enable != 0;
    m_uniformsDirty |= kUniformLights;
    return D3D_OK;
}

namespace
{
// Copies count registers of `width` values from a caller's array into a constant bank.
template <typename T, size_t N, size_t W>
bool CopyConstants(T (&bank)[N][W], uint32_t start, uint32_t count, const std::type_identity_t<T>* from)
{
    // The second test subtracts, as start + count could wrap. In a bank of 256 registers, start
    // 250 with count 7 is refused because 7 > 6; a start beyond N is caught before N - start could
    // wrap itself.
    if (!from || start > N || count > N - start)
        return false;
    std::memcpy(&bank[start][0], from, sizeof(T) * W * count);
    return true;
}

// Copies count registers of `width` values from a constant bank into a caller's array.
template <typename T, size_t N, size_t W>
bool ReadConstants(const T (&bank)[N][W], uint32_t start, uint32_t count, std::type_identity_t<T>* to)
{
    if (!to || start > N || count > N - start)
        return false;
    std::memcpy(to, &bank[start][0], sizeof(T) * W * count);
    return true;
}

template <typename T, size_t N>
bool CopyConstants(T (&bank)[N], uint32_t start, uint32_t count, const T* from)
{
    if (!from || start > N || count > N - start)
        return false;
    std::memcpy(&bank[start], from, sizeof(T) * count);
    return true;
}

// A setter's result: a stored change must reach the programs before the next draw.
HRESULT Stored(bool ok, bool& dirty)
{
    // The dirty flag is raised only for a call that stored something. Arguments are evaluated
    // before the call, so the copy into the bank has already been tried by now.
    if (!ok)
        return D3DERR_INVALIDCALL;
    dirty = true;
    return D3D_OK;
}
} // namespace

HRESULT GLDevice::SetVertexShaderConstantF(uint32_t start, const float* data, uint32_t count)
{
    return Stored(CopyConstants(m_vertexConstF, start, count, data), m_constantsDirty);
}

HRESULT GLDevice::SetPixelShaderConstantF(uint32_t start, const float* data, uint32_t count)
{
    return Stored(CopyConstants(m_pixelConstF, start, count, data), m_constantsDirty);
}

HRESULT GLDevice::GetVertexShaderConstantF(uint32_t start, float* data, uint32_t count)
{
    return ReadConstants(m_vertexConstF, start, count, data) ? D3D_OK : D3DERR_INVALIDCALL;
}

HRESULT GLDevice::GetPixelShaderConstantF(uint32_t start, float* data, uint32_t count)
{
    return ReadConstants(m_pixelConstF, start, count, data) ? D3D_OK : D3DERR_INVALIDCALL;
}

HRESULT GLDevice::SetVertexShaderConstantI(uint32_t start, const int32_t* data, uint32_t count)
{
    return Stored(CopyConstants(m_vertexConstI, start, count, data), m_constantsDirty);
}

HRESULT GLDevice::SetPixelShaderConstantI(uint32_t start, const int32_t* data, uint32_t count)
{
    return Stored(CopyConstants(m_pixelConstI, start, count, data), m_constantsDirty);
}

HRESULT GLDevice::SetVertexShaderConstantB(uint32_t start, const BOOL* data, uint32_t count)
{
    return Stored(CopyConstants(m_vertexConstB, start, count, data), m_constantsDirty);
}

HRESULT GLDevice::SetPixelShaderConstantB(uint32_t start, const BOOL* data, uint32_t count)
{
    return Stored(CopyConstants(m_pixelConstB, start, count, data), m_constantsDirty);
}

// Rewrites the whole fixed GL state from the render states whenever any of it may have changed,
// with no comparison by state. That lets Clear, StretchRect and the presents alter GL freely, so
// long as they set m_rasterDirty.
void GLDevice::ApplyRasterState()
{
    const uint32_t* rs = m_renderStates;
    if (rs[D3DRS_ZENABLE])
    {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(CompareFunc(rs[D3DRS_ZFUNC]));
    }
    else
        glDisable(GL_DEPTH_TEST);
    // With the depth test disabled GL writes no depth whatever this mask says, which matches
    // Direct3D with ZENABLE off.
    glDepthMask(rs[D3DRS_ZWRITEENABLE] ? GL_TRUE : GL_FALSE);
    if (rs[D3DRS_ALPHABLENDENABLE])
    {
        glEnable(GL_BLEND);
        glBlendFunc(BlendFactor(rs[D3DRS_SRCBLEND]), BlendFactor(rs[D3DRS_DESTBLEND]));
        glBlendEquation(BlendEquation(rs[D3DRS_BLENDOP]));
    }
    else
        glDisable(GL_BLEND);
    // The back buffer is stored top row first, so GL sees Direct3D's screen coordinates with y
    // read upwards: a face clockwise on the Direct3D screen is counter-clockwise to GL. GL's front
    // faces are always Direct3D's clockwise ones, which two-sided stencil counts as front too.
    glFrontFace(GL_CCW);
    const uint32_t cull = rs[D3DRS_CULLMODE];
    if (cull == D3DCULL_CW || cull == D3DCULL_CCW)
    {
        glEnable(GL_CULL_FACE);
        // D3DCULL_CW removes the clockwise faces, which are GL's front ones here, so the two names
        // do not swap. Direct3D's default of D3DCULL_CCW culls GL's back faces.
        glCullFace(cull == D3DCULL_CW ? GL_FRONT : GL_BACK);
    }
    else
        glDisable(GL_CULL_FACE);
    const uint32_t fill = rs[D3DRS_FILLMODE];
    glPolygonMode(GL_FRONT_AND_BACK, fill == D3DFILL_POINT ? GL_POINT : fill == D3DFILL_WIREFRAME ? GL_LINE : GL_FILL);
    const uint32_t cw = rs[D3DRS_COLORWRITEENABLE];
    // The bits are red 1, green 2, blue 4 and alpha 8, so 0xF writes all channels and 7 leaves
    // alpha as it was.
    glColorMask((cw & 1) != 0, (cw & 2) != 0, (cw & 4) != 0, (cw & 8) != 0);
    ApplyStencilState();
    ApplyDepthBias();
    ApplyScissor();
    m_rasterDirty = false;
}

void GLDevice::ApplyStencilState()
{
    const uint32_t* rs = m_renderStates;
    if (!rs[D3DRS_STENCILENABLE])
    {
        glDisable(GL_STENCIL_TEST);
        glStencilMask(rs[D3DRS_STENCILWRITEMASK]);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    // Direct3D has one reference value and one pair of masks for both kinds of face, so the back
    // faces below share them in two-sided mode too.
    const GLint ref = GLint(rs[D3DRS_STENCILREF]);
    const uint32_t mask = rs[D3DRS_STENCILMASK];
    glStencilFuncSeparate(GL_FRONT, CompareFunc(rs[D3DRS_STENCILFUNC]), ref, mask);
    glStencilOpSeparate(GL_FRONT, StencilOp(rs[D3DRS_STENCILFAIL]), StencilOp(rs[D3DRS_STENCILZFAIL]),
                        StencilOp(rs[D3DRS_STENCILPASS]));
    // Without two-sided mode the counter-clockwise faces follow the clockwise faces' states.
    const bool twoSided = rs[D3DRS_TWOSIDEDSTENCILMODE] != 0;
    const uint32_t func = twoSided ? rs[D3DRS_CCW_STENCILFUNC] : rs[D3DRS_STENCILFUNC];
    const uint32_t fail = twoSided ? rs[D3DRS_CCW_STENCILFAIL] : rs[D3DRS_STENCILFAIL];
    const uint32_t zfail = twoSided ? rs[D3DRS_CCW_STENCILZFAIL] : rs[D3DRS_STENCILZFAIL];
    const uint32_t pass = twoSided ? rs[D3DRS_CCW_STENCILPASS] : rs[D3DRS_STENCILPASS];
    glStencilFuncSeparate(GL_BACK, CompareFunc(func), ref, mask);
    glStencilOpSeparate(GL_BACK, StencilOp(fail), StencilOp(zfail), StencilOp(pass));
    glStencilMask(rs[D3DRS_STENCILWRITEMASK]);
}

// Direct3D's depth bias is a distance in depth; GL's offset units are steps of a size each
// driver chooses, so the constant part moves the vertices' depth instead (see u_depthBias) and
// only the slope-scaled part, which GL defines alike, is a polygon offset.
void GLDevice::ApplyDepthBias()
{
    // The state holds float bits. A slope of zero switches the offset off altogether. GL has a
    // separate switch for filled, line and point polygons, and all three are set because the fill
    // mode can choose any of them.
    const float slope = BitsFloat(m_renderStates[D3DRS_SLOPESCALEDEPTHBIAS]);
    if (slope == 0.0f)
    {
        glDisable(GL_POLYGON_OFFSET_FILL);
        glDisable(GL_POLYGON_OFFSET_LINE);
        glDisable(GL_POLYGON_OFFSET_POINT);
        return;
    }
    glEnable(GL_POLYGON_OFFSET_FILL);
    glEnable(GL_POLYGON_OFFSET_LINE);
    glEnable(GL_POLYGON_OFFSET_POINT);
    glPolygonOffset(slope, 0.0f);
}

// Sends the groups of fixed-function uniforms marked dirty. The program must already be current,
// because glUniform writes to the current program. Uniform values belong to a program, so
// PrepareDraw marks every group when it changes programs; the flags then describe just the program
// in use.
void GLDevice::ApplyUniforms(const ShaderProgram& program)
{
    const FixedFunctionUniforms& u = program.ff;
    const uint32_t* rs = m_renderStates;
    const uint32_t dirty = m_uniformsDirty;
    m_uniformsDirty = 0;
    if (dirty & kUniformTransforms)
    {
        // In a perspective projection this element copies the eye depth into w; in an orthographic
        // one it is 0 and w says nothing of distance.
        glUniform1i(u.wFog, m_projection.m[2][3] != 0.0f);
        // The matrices go up untransposed. Direct3D stores rows for row vectors and GL reads the
        // same memory as columns, so what the shader sees is the transpose, and its matrix times
        // vector equals Direct3D's vector times matrix.
        glUniformMatrix4fv(u.world, 1, GL_FALSE, &m_world.m[0][0]);
        glUniformMatrix4fv(u.view, 1, GL_FALSE, &m_view.m[0][0]);
        glUniformMatrix4fv(u.projection, 1, GL_FALSE, &m_projection.m[0][0]);
        float normalMatrix[9];
        NormalMatrix(m_world, m_view, normalMatrix, m_singularWorldView);
        glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, normalMatrix);
        for (int s = 0; s < kStageCount; ++s)
            glUniformMatrix4fv(u.texMatrix[s], 1, GL_FALSE, &m_textureTransforms[s].m[0][0]);
    }
    if (dirty & kUniformViewport)
    {
        glUniform4f(u.viewportSize, float(m_viewport.X), float(m_viewport.Y), float(m_viewport.Width),
                    float(m_viewport.Height));
        // The viewport spans 2 units of normalised device coordinates, so 1/width is half a pixel:
        // for 800 pixels, 0.00125 where a whole pixel is 0.0025. Direct3D 9 puts pixel centres on
        // whole coordinates and GL on halves, which is where the half pixel comes from.
        glUniform2f(u.pixelOffset, 1.0f / float(m_viewport.Width), -1.0f / float(m_viewport.Height));
    }
    if (dirty & kUniformMaterial)
    {
        glUniform4fv(u.materialDiffuse, 1, &m_material.Diffuse.r);
        glUniform4fv(u.materialAmbient, 1, &m_material.Ambient.r);
        glUniform4fv(u.materialSpecular, 1, &m_material.Specular.r);
        glUniform4fv(u.materialEmissive, 1, &m_material.Emissive.r);
        glUniform1f(u.materialPower, m_material.Power);
    }
    if (dirty & kUniformLights)
        ApplyLightUniforms(u);
    if (dirty & kUniformRenderStates)
    {
        glUniform1i(u.lighting, rs[D3DRS_LIGHTING] != 0);
        glUniform1i(u.colorVertex, rs[D3DRS_COLORVERTEX] != 0);
        glUniform1i(u.diffuseSource, GLint(rs[D3DRS_DIFFUSEMATERIALSOURCE]));
        glUniform1i(u.ambientSource, GLint(rs[D3DRS_AMBIENTMATERIALSOURCE]));
        glUniform1i(u.specularSource, GLint(rs[D3DRS_SPECULARMATERIALSOURCE]));
        glUniform1i(u.emissiveSource, GLint(rs[D3DRS_EMISSIVEMATERIALSOURCE]));
        float c[4];
        ColorToFloats(rs[D3DRS_AMBIENT], c);
        glUniform4fv(u.ambient, 1, c);
        glUniform1i(u.specularEnable, rs[D3DRS_SPECULARENABLE] != 0);
        glUniform1i(u.localViewer, rs[D3DRS_LOCALVIEWER] != 0);
        ApplyFogUniforms(u);
        ColorToFloats(rs[D3DRS_TEXTUREFACTOR], c);
        glUniform4fv(u.textureFactor, 1, c);
        glUniform1i(u.alphaTest, rs[D3DRS_ALPHATESTENABLE] != 0);
        glUniform1i(u.alphaFunc, GLint(rs[D3DRS_ALPHAFUNC]));
        glUniform1i(u.alphaRef, GLint(rs[D3DRS_ALPHAREF] & 0xFF));
        glUniform1i(u.flatShade, rs[D3DRS_SHADEMODE] == D3DSHADE_FLAT);
    }
    // Two groups decide this one: the caller's state, and the flag NormalMatrix left in
    // m_singularWorldView. It comes after the transforms block so that the flag is the new one.
    if (dirty & (kUniformRenderStates | kUniformTransforms))
        glUniform1i(u.normalize, rs[D3DRS_NORMALIZENORMALS] != 0 || m_singularWorldView);
    if (dirty & (kUniformRenderStates | kUniformViewport))
    {
        // The bias is a depth after the viewport's depth range; the vertex stage adds it before.
        const float range = m_viewport.MaxZ - m_viewport.MinZ;
        // With a viewport depth range of 0 to 0.5 and a bias of 0.001, 0.002 is sent, and the
        // range's halving brings it back to 0.001. A range of zero width puts all depths in one
        // place, and sending 0 avoids dividing by it.
        glUniform1f(u.depthBias, range != 0.0f ? BitsFloat(rs[D3DRS_DEPTHBIAS]) / range : 0.0f);
    }
    if (dirty & kUniformStages)
        for (int s = 0; s < kStageCount; ++s)
        {
            const uint32_t* t = m_stageStates[s];
            glUniform1i(u.colorOp[s], GLint(t[D3DTSS_COLOROP]));
            glUniform1i(u.colorArg1[s], GLint(t[D3DTSS_COLORARG1]));
            glUniform1i(u.colorArg2[s], GLint(t[D3DTSS_COLORARG2]));
            glUniform1i(u.alphaOp[s], GLint(t[D3DTSS_ALPHAOP]));
            glUniform1i(u.alphaArg1[s], GLint(t[D3DTSS_ALPHAARG1]));
            glUniform1i(u.alphaArg2[s], GLint(t[D3DTSS_ALPHAARG2]));
            glUniform1i(u.colorArg0[s], GLint(t[D3DTSS_COLORARG0]));
            glUniform1i(u.alphaArg0[s], GLint(t[D3DTSS_ALPHAARG0]));
            glUniform1i(u.resultArg[s], GLint(t[D3DTSS_RESULTARG]));
            // One state holds two things: the low half is the coordinate set to read and the high
            // half the way to generate coordinates, 0 for none.
            glUniform1i(u.texCoordIndex[s], GLint(t[D3DTSS_TEXCOORDINDEX] & 0xFFFF));
            glUniform1i(u.texGen[s], GLint(t[D3DTSS_TEXCOORDINDEX] >> 16));
            glUniform1i(u.texTransformFlags[s], GLint(t[D3DTSS_TEXTURETRANSFORMFLAGS]));
        }
    if (dirty & kUniformTextureBound)
        for (int s = 0; s < kStageCount; ++s)
            glUniform1i(u.texBound[s], m_textures[s] != nullptr);
}

// Packs the enabled lights into the program's kLightCount places, in the order m_lights gives
// them, and sends whole arrays. Places left over stay zeroed and disabled, so a light switched off
// leaves nothing of itself in the program.
void GLDevice::ApplyLightUniforms(const FixedFunctionUniforms& u)
{
    GLint enabled[kLightCount] = {}, type[kLightCount] = {};
    float diffuse[kLightCount][4] = {}, specular[kLightCount][4] = {}, ambient[kLightCount][4] = {};
    float position[kLightCount][3] = {}, direction[kLightCount][3] = {}, range[kLightCount] = {},
          attenuation[kLightCount][3] = {}, spot[kLightCount][3] = {};
    int n = 0;
    for (const auto& [index, l] : m_lights)
    {
        // Enabled lights beyond the last place are dropped. CurrentFixedFunctionKey walks the same
        // container under the same limit, so the light type it records for a place is the type
        // sent here; the two loops have to change together.
        if (!l.enabled || n == kLightCount)
            continue;
        const D3DLIGHT9& d = l.light;
        enabled[n] = 1;
        type[n] = GLint(d.Type);
        std::memcpy(diffuse[n], &d.Diffuse, sizeof(float) * 4);
        std::memcpy(specular[n], &d.Specular, sizeof(float) * 4);
        std::memcpy(ambient[n], &d.Ambient, sizeof(float) * 4);
        std::memcpy(position[n], &d.Position, sizeof(float) * 3);
        std::memcpy(direction[n], &d.Direction, sizeof(float) * 3);
        range[n] = d.Range;
        attenuation[n][0] = d.Attenuation0;
        attenuation[n][1] = d.Attenuation1;
        attenuation[n][2] = d.Attenuation2;
        // An inner cone wider than the outer one would make the cone's width between them negative:
        // it is held inside the outer one.
        spot[n][1] = std::cos(d.Phi / 2);
        // The cosine falls as the angle grows. With an inner cone of 60 degrees and an outer one
        // of 40, cos 30 = 0.866 is raised to cos 20 = 0.940, and both edges then lie at the outer
        // cone.
        spot[n][0] = std::max(std::cos(d.Theta / 2), spot[n][1]);
        spot[n][2] = d.Falloff;
        ++n;
    }
    glUniform1iv(u.lightEnabled, kLightCount, enabled);
    glUniform1iv(u.lightType, kLightCount, type);
    glUniform4fv(u.lightDiffuse, kLightCount, &diffuse[0][0]);
    glUniform4fv(u.lightSpecular, kLightCount, &specular[0][0]);
    glUniform4fv(u.lightAmbient, kLightCount, &ambient[0][0]);
    glUniform3fv(u.lightPosition, kLightCount, &position[0][0]);
    glUniform3fv(u.lightDirection, kLightCount, &direction[0][0]);
    glUniform1fv(u.lightRange, kLightCount, range);
    glUniform3fv(u.lightAttenuation, kLightCount, &attenuation[0][0]);
    glUniform3fv(u.lightSpot, kLightCount, &spot[0][0]);
}

namespace
{
// The three fog settings as the program takes them. The uniforms and the variant key are both
// filled from this one place, so that a variant and the general program agree on the fog they
// compute.
struct FogModes
{
    GLint fogMode, vertexFogMode, fogPixel;
};

FogModes FogModesOf(const uint32_t* rs)
{
    const bool fog = rs[D3DRS_FOGENABLE] != 0;
    const uint32_t tableMode = rs[D3DRS_FOGTABLEMODE];
    // With both modes none, fog still applies the vertex's own factor.
    constexpr GLint kVertexFog = 4;
    // The mode sent is 0 for no fog, the table mode 1 to 3, or 4 for the factor computed per
    // vertex. Table fog wins when both are set: fog on with table none and vertex mode 3 gives 4,
    // 3, 0, and with table mode 3 it gives 3, 0, 1 whatever the vertex mode.
    const GLint fogMode = !fog ? 0 : (tableMode != D3DFOG_NONE ? GLint(tableMode) : kVertexFog);
    return {fogMode, tableMode != D3DFOG_NONE ? 0 : GLint(rs[D3DRS_FOGVERTEXMODE]), tableMode != D3DFOG_NONE};
}
} // namespace

void GLDevice::ApplyFogUniforms(const FixedFunctionUniforms& u)
{
    const uint32_t* rs = m_renderStates;
    const FogModes modes = FogModesOf(rs);
    glUniform1i(u.fogMode, modes.fogMode);
    glUniform1i(u.vertexFogMode, modes.vertexFogMode);
    glUniform1i(u.fogPixel, modes.fogPixel);
    // Range fog is a vertex fog; table fog measures depth, or the eye distance (w) where the
    // projection is a perspective one.
    glUniform1i(u.rangeFog, rs[D3DRS_RANGEFOGENABLE] != 0);
    // ApplyUniforms sends the same value with the transforms, since it depends on the projection
    // matrix and not on a render state.
    glUniform1i(u.wFog, m_projection.m[2][3] != 0.0f);
    glUniform1f(u.fogStart, BitsFloat(rs[D3DRS_FOGSTART]));
    glUniform1f(u.fogEnd, BitsFloat(rs[D3DRS_FOGEND]));
    glUniform1f(u.fogDensity, BitsFloat(rs[D3DRS_FOGDENSITY]));
    float c[4];
    ColorToFloats(rs[D3DRS_FOGCOLOR], c);
    glUniform4fv(u.fogColor, 1, c);
}

// Collects the states that m_variants.Find uses to pick a fixed-function variant. It reads
// m_elements, so CurrentElements must have filled that for this draw first, which PrepareDraw
// does. A state that changes what the fixed-function program computes but is missing here would
// let two different draws share a variant.
FixedFunctionKey GLDevice::CurrentFixedFunctionKey() const
{
    const uint32_t* rs = m_renderStates;
    FixedFunctionKey key;
    FixedFunctionPixelKey& p = key.pixel;
    FixedFunctionVertexKey& v = key.vertex;
    for (int s = 0; s < kStageCount; ++s)
    {
        const uint32_t* t = m_stageStates[s];
        p.colorOp[s] = GLint(t[D3DTSS_COLOROP]);
        p.colorArg0[s] = GLint(t[D3DTSS_COLORARG0]);
        p.colorArg1[s] = GLint(t[D3DTSS_COLORARG1]);
        p.colorArg2[s] = GLint(t[D3DTSS_COLORARG2]);
        p.alphaOp[s] = GLint(t[D3DTSS_ALPHAOP]);
        p.alphaArg0[s] = GLint(t[D3DTSS_ALPHAARG0]);
        p.alphaArg1[s] = GLint(t[D3DTSS_ALPHAARG1]);
        p.alphaArg2[s] = GLint(t[D3DTSS_ALPHAARG2]);
        p.resultArg[s] = GLint(t[D3DTSS_RESULTARG]);
        p.texTransformFlags[s] = v.texTransformFlags[s] = GLint(t[D3DTSS_TEXTURETRANSFORMFLAGS]);
        // Only the presence of a texture enters the key; which texture it is stays a matter of
        // binding.
        p.texBound[s] = m_textures[s] != nullptr;
        v.texGen[s] = GLint(t[D3DTSS_TEXCOORDINDEX] >> 16);
    }
    const FogModes fog = FogModesOf(rs);
    p.fogMode = fog.fogMode;
    p.fogPixel = fog.fogPixel;
    p.alphaTest = rs[D3DRS_ALPHATESTENABLE] != 0;
    p.alphaFunc = GLint(rs[D3DRS_ALPHAFUNC]);
    p.specularEnable = v.specularEnable = rs[D3DRS_SPECULARENABLE] != 0;
    v.localViewer = rs[D3DRS_LOCALVIEWER] != 0;
    p.flatShade = rs[D3DRS_SHADEMODE] == D3DSHADE_FLAT;
    // A vertex counts as pretransformed when its elements hold a POSITIONT with index 0, whether
    // they came from a declaration or from an FVF.
    for (const D3DVERTEXELEMENT9& e : m_elements)
        v.pretransformed = v.pretransformed || (e.Usage == D3DDECLUSAGE_POSITIONT && e.UsageIndex == 0);
    v.lighting = rs[D3DRS_LIGHTING] != 0;
    v.vertexFogMode = fog.vertexFogMode;
    for (const auto& [index, l] : m_lights)
        if (l.enabled && v.lightCount < kLightCount)
            v.lightType[v.lightCount++] = GLint(l.light.Type);
    return key;
}

namespace
{
// FNV-1a, over 32-bit words.
class StateHash
{
public:
    // Order counts: the xor and the multiplication are applied word by word, so the same words in
    // another order give another value. FixedFunctionStates must therefore add its fields in a
    // fixed order.
    void Add(uint32_t word) { m_hash = (m_hash ^ word) * 0x100000001B3ull; }
    uint64_t Value() const { return m_hash; }

private:
    uint64_t m_hash = 0xCBF29CE484222325ull;
};
} // namespace

// Hashes the draw states outside the key: blending, masks, depth and stencil, the formats and
// samplers of the stages' textures, the vertex layout and the target formats. PrepareDraw pays for
// it only when m_variants.ReadsStates() asks. Groups that are switched off add just their switch,
// so changing the functions of a disabled test does not make a new signature.
uint64_t GLDevice::FixedFunctionStates() const
{
    const uint32_t* rs = m_renderStates;
    StateHash h;
    // The driver ignores the functions of a test or blend that is off.
    h.Add(rs[D3DRS_ALPHABLENDENABLE]);
    if (rs[D3DRS_ALPHABLENDENABLE])
        for (uint32_t s : {D3DRS_SRCBLEND, D3DRS_DESTBLEND, D3DRS_BLENDOP})
            h.Add(rs[s]);
    h.Add(rs[D3DRS_COLORWRITEENABLE]);
    h.Add(rs[D3DRS_ZENABLE]);
    if (rs[D3DRS_ZENABLE])
        for (uint32_t s : {D3DRS_ZFUNC, D3DRS_ZWRITEENABLE})
            h.Add(rs[s]);
    h.Add(rs[D3DRS_STENCILENABLE]);
    if (rs[D3DRS_STENCILENABLE])
        for (uint32_t s : {D3DRS_STENCILFUNC, D3DRS_STENCILFAIL, D3DRS_STENCILZFAIL, D3DRS_STENCILPASS,
                           D3DRS_STENCILMASK, D3DRS_STENCILWRITEMASK, D3DRS_TWOSIDEDSTENCILMODE, D3DRS_CCW_STENCILFUNC,
                           D3DRS_CCW_STENCILFAIL, D3DRS_CCW_STENCILZFAIL, D3DRS_CCW_STENCILPASS})
            h.Add(rs[s]);
    h.Add(rs[D3DRS_SRGBWRITEENABLE]);
    for (int s = 0; s < kStageCount; ++s)
    {
        auto* texture = static_cast<GLTexture*>(static_cast<IDirect3DTexture9*>(m_textures[s]));
        if (!texture)
        {
            // A stage without a texture adds a single 0 and leaves out its sampler states, which
            // have no effect then.
            h.Add(0);
            continue;
        }
        D3DSURFACE_DESC desc{};
        texture->GetLevelDesc(0, &desc);
        const auto powerOfTwo = [](uint32_t n) { return n && !(n & (n - 1)); };
        // What is added is the texture's shape and not its identity: the format, whether both
        // sides are powers of two and whether it has mipmaps. Two textures alike in these give the
        // same value, so 256 by 128 and 64 by 64 count as the same and 100 by 64 does not.
        h.Add(uint32_t(texture->Format()));
        h.Add(uint32_t(powerOfTwo(desc.Width) && powerOfTwo(desc.Height)));
        h.Add(texture->GetLevelCount() > 1);
        const uint32_t* p = m_samplerStates[s];
        for (uint32_t k : {D3DSAMP_ADDRESSU, D3DSAMP_ADDRESSV, D3DSAMP_ADDRESSW, D3DSAMP_MAGFILTER, D3DSAMP_MINFILTER,
                           D3DSAMP_MIPFILTER, D3DSAMP_MAXMIPLEVEL, D3DSAMP_MAXANISOTROPY})
            h.Add(p[k]);
        h.Add(p[D3DSAMP_MIPMAPLODBIAS] != 0);
    }
    for (const D3DVERTEXELEMENT9& e : m_elements)
        for (uint32_t word :
             {uint32_t(e.Stream), uint32_t(e.Offset), uint32_t(e.Type), uint32_t(e.Usage), uint32_t(e.UsageIndex)})
            h.Add(word);
    D3DSURFACE_DESC target{};
    // The surface descriptions start zeroed, so a draw without a depth target adds a format of 0.
    if (m_colorTarget)
        m_colorTarget->GetDesc(&target);
    h.Add(uint32_t(target.Format));
    D3DSURFACE_DESC depth{};
    if (m_depthTarget)
        m_depthTarget->GetDesc(&depth);
    h.Add(uint32_t(depth.Format));
    return h.Value();
}

// Brings the texture units and sampler objects in line with the stored states. Name() is asked of
// each bound texture, even on units that are not dirty, so a texture that returns another name
// than last time is bound again.
void GLDevice::ApplyTextures()
{
    bool switchedUnit = false;
    for (uint32_t s = 0; s < kSamplerCount; ++s)
    {
        const uint32_t bit = 1u << s;
        auto* texture = static_cast<GLTexture*>(static_cast<IDirect3DTexture9*>(m_textures[s]));
        const GLuint name = texture ? texture->Name() : 0;
        if ((m_textureUnitsDirty & bit) || name != m_boundTextures[s])
        {
            glActiveTexture(GLenum(GL_TEXTURE0 + s));
            glBindTexture(GL_TEXTURE_2D, name);
            m_boundTextures[s] = name;
            // Only a bind on another unit moves the active unit for good. Unit 0 is made active
            // again afterwards, so that code binding a texture without choosing a unit finds unit
            // 0.
            switchedUnit = switchedUnit || s != 0;
        }
        if (m_samplersDirty & bit)
            ApplySampler(s);
    }
    if (switchedUnit)
        glActiveTexture(GL_TEXTURE0);
    m_textureUnitsDirty = m_samplersDirty = 0;
    // Taken after all the names have been asked for. PrepareDraw compares it with the current
    // value and runs this function again when they differ, even with no dirty bit set.
    m_preparedWrites = GLTexture::PendingWrites();
}

// Writes all of one sampler's states into its GL sampler object and binds it to the unit of the
// same number. Sampler objects keep the filters apart from the textures, so one texture can be
// read with different filters on two units. The W address mode is not sent, as only 2D textures
// exist here.
void GLDevice::ApplySampler(uint32_t s)
{
    const uint32_t* p = m_samplerStates[s];
    const GLuint sampler = m_samplers[s];
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GLint(AddressMode(p[D3DSAMP_ADDRESSU])));
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GLint(AddressMode(p[D3DSAMP_ADDRESSV])));
    float border[4];
    ColorToFloats(p[D3DSAMP_BORDERCOLOR], border);
    glSamplerParameterfv(sampler, GL_TEXTURE_BORDER_COLOR, border);
    // The filters are numbered point, linear, anisotropic and up, so this comparison makes an
    // anisotropic filter linear, with the anisotropy added below.
    const bool magLinear = p[D3DSAMP_MAGFILTER] >= D3DTEXF_LINEAR;
    const bool minLinear = p[D3DSAMP_MINFILTER] >= D3DTEXF_LINEAR;
    const uint32_t mip = p[D3DSAMP_MIPFILTER];
    GLenum minFilter;
    // GL joins the minification and mipmap filters in one value. With no mipmap filter the base
    // level alone is read, even when the texture has more of them.
    if (mip == D3DTEXF_NONE)
        minFilter = minLinear ? GL_LINEAR : GL_NEAREST;
    else if (mip == D3DTEXF_POINT)
        minFilter = minLinear ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
    else
        minFilter = minLinear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_LINEAR;
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GLint(minFilter));
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, magLinear ? GL_LINEAR : GL_NEAREST);
    glSamplerParameterf(sampler, GL_TEXTURE_LOD_BIAS, BitsFloat(p[D3DSAMP_MIPMAPLODBIAS]));
    // Direct3D's maximum mip level is the index of the largest level it may use, which is GL's
    // smallest level of detail: 2 keeps levels 0 and 1 from being read.
    glSamplerParameterf(sampler, GL_TEXTURE_MIN_LOD, float(p[D3DSAMP_MAXMIPLEVEL]));
    if (m_anisotropy)
    {
        const bool aniso = p[D3DSAMP_MINFILTER] == D3DTEXF_ANISOTROPIC || p[D3DSAMP_MAGFILTER] == D3DTEXF_ANISOTROPIC;
        // GL refuses a value below 1, and 16 is what FillCaps reports, so the caller's number is
        // held between them. Writing 1 when the filter is not anisotropic undoes an earlier
        // setting on the same object.
        glSamplerParameterf(sampler, kMaxAnisotropy,
                            aniso ? float(std::clamp(p[D3DSAMP_MAXANISOTROPY], 1u, 16u)) : 1.0f);
    }
    glBindSampler(GLuint(s), sampler);
}

namespace
{
struct ElementFormat
{
    GLint components;
    GLenum type;
    GLboolean normalised;
    uint32_t bytes;
};

// The GL form of a declaration element type; false for a type the layer does not read.
bool ElementFormatOf(uint8_t type, ElementFormat& f)
{
    switch (type)
    {
    case D3DDECLTYPE_FLOAT1: f = {1, GL_FLOAT, GL_FALSE, 4}; return true;
    case D3DDECLTYPE_FLOAT2: f = {2, GL_FLOAT, GL_FALSE, 8}; return true;
    case D3DDECLTYPE_FLOAT3: f = {3, GL_FLOAT, GL_FALSE, 12}; return true;
    case D3DDECLTYPE_FLOAT4: f = {4, GL_FLOAT, GL_FALSE, 16}; return true;
    // GL_BGRA stands where the component count goes. It tells GL that the four bytes lie as blue,
    // green, red, alpha, which is how a D3DCOLOR lies in little-endian memory, and it requires
    // normalised unsigned bytes.
    case D3DDECLTYPE_D3DCOLOR: f = {GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, 4}; return true;
    case D3DDECLTYPE_UBYTE4: f = {4, GL_UNSIGNED_BYTE, GL_FALSE, 4}; return true;
    case D3DDECLTYPE_SHORT2: f = {2, GL_SHORT, GL_FALSE, 4}; return true;
    case D3DDECLTYPE_SHORT4: f = {4, GL_SHORT, GL_FALSE, 8}; return true;
    case D3DDECLTYPE_UBYTE4N: f = {4, GL_UNSIGNED_BYTE, GL_TRUE, 4}; return true;
    case D3DDECLTYPE_SHORT2N: f = {2, GL_SHORT, GL_TRUE, 4}; return true;
    case D3DDECLTYPE_SHORT4N: f = {4, GL_SHORT, GL_TRUE, 8}; return true;
    case D3DDECLTYPE_USHORT2N: f = {2, GL_UNSIGNED_SHORT, GL_TRUE, 4}; return true;
    case D3DDECLTYPE_USHORT4N: f = {4, GL_UNSIGNED_SHORT, GL_TRUE, 8}; return true;
    case D3DDECLTYPE_FLOAT16_2: f = {2, GL_HALF_FLOAT, GL_FALSE, 4}; return true;
    case D3DDECLTYPE_FLOAT16_4: f = {4, GL_HALF_FLOAT, GL_FALSE, 8}; return true;
    default: return false;
    }
}

// The fixed-function vertex stage's attribute for an element; -1 for one it does not read.
int FixedFunctionLocation(const D3DVERTEXELEMENT9& e)
{
    // The program reads one position, one normal, two colours and two coordinate sets. Other
    // elements, such as a point size or a third coordinate set, give -1, and BindVertexInputs
    // passes over them while their bytes still count in the stride.
    if ((e.Usage == D3DDECLUSAGE_POSITION || e.Usage == D3DDECLUSAGE_POSITIONT) && e.UsageIndex == 0)
        return kAttrPosition;
    if (e.Usage == D3DDECLUSAGE_NORMAL && e.UsageIndex == 0)
        return kAttrNormal;
    if (e.Usage == D3DDECLUSAGE_COLOR && e.UsageIndex < 2)
        return e.UsageIndex == 0 ? kAttrDiffuse : kAttrSpecular;
    if (e.Usage == D3DDECLUSAGE_TEXCOORD && e.UsageIndex < 2)
        return e.UsageIndex == 0 ? kAttrTex0 : kAttrTex1;
    return -1;
}

// A vertex shader's input register for an element; -1 when the shader declares none.
int ShaderLocation(const ShaderTranslation& t, const D3DVERTEXELEMENT9& e)
{
    // An exact match of usage and index comes first. Only when there is none does a pretransformed
    // position look for a plain position input, so a shader that declares POSITIONT itself gets
    // it.
    for (const ShaderInput& in : t.inputs)
        if (in.usage == e.Usage && in.usageIndex == e.UsageIndex)
            return int(in.reg);
    // A pre-transformed position feeds a shader's position input.
    if (e.Usage == D3DDECLUSAGE_POSITIONT)
        for (const ShaderInput& in : t.inputs)
            if (in.usage == D3DDECLUSAGE_POSITION && in.usageIndex == e.UsageIndex)
                return int(in.reg);
    return -1;
}

constexpr uint32_t kFrequencyCount = 0x3FFFFFFFu;
constexpr GLuint kAttributeSlots = 16;
} // namespace

// Gives the draw's vertex layout: the declaration's own elements if one is bound, otherwise a list
// built from the FVF, whose fields lie in one fixed order in stream 0. It fails for an FVF whose
// position is neither XYZ nor XYZRHW, which includes 0, the state with nothing set.
bool GLDevice::CurrentElements(std::vector<D3DVERTEXELEMENT9>& elements, uint32_t& fvfStride)
{
    elements.clear();
    fvfStride = 0;
    if (m_declaration)
    {
        elements = static_cast<GLVertexDeclaration*>(m_declaration)->Elements();
        return true;
    }
    const uint32_t fvf = m_fvf;
    uint16_t offset = 0;
    // Appends a field at the running offset and moves on by its size. XYZ, a diffuse colour and
    // one two-float coordinate set land at 0, 12 and 16, with a stride of 24.
    auto add = [&](uint8_t type, uint8_t usage, uint8_t index, uint16_t size) {
        elements.push_back({0, offset, type, D3DDECLMETHOD_DEFAULT, usage, index});
        offset = uint16_t(offset + size);
    };
    const uint32_t position = fvf & D3DFVF_POSITION_MASK;
    if (position == D3DFVF_XYZ)
        add(D3DDECLTYPE_FLOAT3, D3DDECLUSAGE_POSITION, 0, 12);
    else if (position == D3DFVF_XYZRHW)
        add(D3DDECLTYPE_FLOAT4, D3DDECLUSAGE_POSITIONT, 0, 16);
    else
    {
        Warn("vertex format", fvf);
        return false;
    }
    if (fvf & D3DFVF_NORMAL)
        add(D3DDECLTYPE_FLOAT3, D3DDECLUSAGE_NORMAL, 0, 12);
    if (fvf & D3DFVF_PSIZE)
        add(D3DDECLTYPE_FLOAT1, D3DDECLUSAGE_PSIZE, 0, 4);
    if (fvf & D3DFVF_DIFFUSE)
        add(D3DDECLTYPE_D3DCOLOR, D3DDECLUSAGE_COLOR, 0, 4);
    if (fvf & D3DFVF_SPECULAR)
        add(D3DDECLTYPE_D3DCOLOR, D3DDECLUSAGE_COLOR, 1, 4);
    const uint32_t texCount = (fvf & D3DFVF_TEXCOUNT_MASK) >> D3DFVF_TEXCOUNT_SHIFT;
    static constexpr uint8_t kTypes[4] = {D3DDECLTYPE_FLOAT2, D3DDECLTYPE_FLOAT3, D3DDECLTYPE_FLOAT4,
                                          D3DDECLTYPE_FLOAT1};
    static constexpr uint16_t kSizes[4] = {8, 12, 16, 4};
    for (uint32_t i = 0; i < texCount; ++i)
    {
        // Two bits for each coordinate set, from bit 16 up, give its size in Direct3D's own order:
        // 0 is two floats, 1 three, 2 four and 3 one. The tables above follow it, so an FVF
        // without size bits gets two floats.
        const uint32_t code = (fvf >> (16 + 2 * i)) & 3;
        add(kTypes[code], D3DDECLUSAGE_TEXCOORD, uint8_t(i), kSizes[code]);
    }
    fvfStride = offset;
    return true;
}

// Works out where each vertex input comes from, checks the ranges it can, and sends the attributes
// if they differ from the last draw's. Everything is collected in a local VertexInputs first, so a
// draw refused half way leaves GL and m_inputs as they were.
bool GLDevice::BindVertexInputs(const char* call, const ShaderProgram& program,
                                const std::vector<D3DVERTEXELEMENT9>& elements, const DrawSource& source,
                                uint32_t instances)
{
    const ShaderTranslation* shader = program.vertex ? &program.vertex->translation : nullptr;
    VertexInputs inputs;
    inputs.program = &program;
    bool pretransformed = false;
    uint32_t fvfStride = 0;
    if (!m_declaration)
        for (const D3DVERTEXELEMENT9& e : elements)
        {
            // An FVF vertex has no gaps, so the furthest end of a field is its size. It replaces a
            // stride of zero on a stream that holds FVF vertices.
            ElementFormat f{};
            ElementFormatOf(e.Type, f);
            fvfStride = std::max(fvfStride, uint32_t(e.Offset) + f.bytes);
        }
    for (const D3DVERTEXELEMENT9& e : elements)
    {
        ElementFormat f{};
        if (!ElementFormatOf(e.Type, f) || e.Stream >= kStreamCount)
        {
            Warn("vertex element type", e.Type);
            return false;
        }
        const int location = shader ? ShaderLocation(*shader, e) : FixedFunctionLocation(e);
        // Elements the program does not read are skipped before their stream is examined, so one
        // that names a stream without a buffer does not stop the draw.
        if (location < 0 || uint32_t(location) >= kAttributeSlots)
            continue;
        // User memory replaces stream 0 alone; elements of the other streams still read their
        // buffers.
        const bool user = source.userBuffer && e.Stream == 0;
        const Stream& stream = m_streams[e.Stream];
        const uint32_t stride = user ? source.userStride : (stream.stride ? stream.stride : fvfStride);
        const uint32_t end = uint32_t(e.Offset) + f.bytes;
        if (stride < end && !(stride == 0 && m_declaration))
        {
            platform::LogLine("gfx: %s reads vertices wider than their stride\n", call);
            return false;
        }
        GLuint name = source.userBuffer;
        uintptr_t base = 0;
        uint32_t divisor = 0;
        if (!user)
        {
            if (!stream.buffer)
            {
                platform::LogLine("gfx: %s reads stream %u, which has no vertex buffer\n", call, uint32_t(e.Stream));
                return false;
            }
            const GLBuffer& buffer = static_cast<GLVertexBuffer*>(stream.buffer)->Buffer();
            name = buffer.Name();
            base = stream.offset;
            if ((stream.frequency & D3DSTREAMSOURCE_INSTANCEDATA) && instances > 1)
                divisor = std::max(stream.frequency & kFrequencyCount, 1u);
            uint64_t last = 0;
            bool check = false;
            if (divisor)
            {
                // This is the last element the instances reach, with the division rounded up: 10
                // instances at a divisor of 4 give (10 + 3) / 4 - 1 = 2, so elements 0 to 2 are
                // read.
                last = (uint64_t(instances) + divisor - 1) / divisor - 1;
                check = true;
            }
            else if (source.vertexCount)
            {
                last = uint64_t(source.firstVertex) + source.vertexCount - 1;
                check = true;
            }
            // The last vertex needs to reach only the end of this element, not a whole stride, so
            // a buffer cut off right after its last used field passes. The sum is made in 64 bits.
            if (check && uint64_t(stream.offset) + last * stride + end > buffer.Size())
            {
                platform::LogLine("gfx: %s reads past its vertex buffer\n", call);
                return false;
            }
            if (check)
                static_cast<GLVertexBuffer*>(stream.buffer)
                    ->CoverStorage(uint64_t(stream.offset) + last * stride + end);
        }
        // The attribute is indexed by the program's input slot, not by the element's place in the
        // list, so two layouts that feed the slots alike compare as equal.
        inputs.attributes[location] = {name,    f.components, f.type, f.normalised, GLsizei(stride), base + e.Offset,
                                       divisor, true};
        pretransformed = pretransformed || (location == kAttrPosition && e.Usage == D3DDECLUSAGE_POSITIONT);
        inputs.hasNormal = inputs.hasNormal || (!shader && location == kAttrNormal);
        inputs.hasDiffuse = inputs.hasDiffuse || (!shader && location == kAttrDiffuse);
        inputs.hasSpecular = inputs.hasSpecular || (!shader && location == kAttrSpecular);
    }
    // With a vertex shader the fog factor comes from its fog output, as from pre-transformed
    // vertices.
    inputs.pretransformed = shader ? true : pretransformed;
    // Draws in a row mostly read the same layout from the same buffers: nothing to send.
    if (inputs == m_inputs)
        return true;
    for (GLuint slot = 0; slot < kAttributeSlots; ++slot)
    {
        const VertexAttribute& a = inputs.attributes[slot];
        // The vertex array keeps its attributes between draws, so slots this draw does not use
        // have to be switched off, or GL would go on reading the old buffers.
        if (!a.enabled)
        {
            glDisableVertexAttribArray(slot);
            // Inputs without an element read Direct3D's defaults.
            glVertexAttrib4f(slot, 0.0f, 0.0f, 0.0f, 1.0f);
            continue;
        }
        // glVertexAttribPointer records the buffer bound to GL_ARRAY_BUFFER at the time of the
        // call, so the bind comes before it.
        glBindBuffer(GL_ARRAY_BUFFER, a.buffer);
        glEnableVertexAttribArray(slot);
        glVertexAttribPointer(slot, a.components, a.type, a.normalised, a.stride,
                              reinterpret_cast<const void*>(a.pointer));
        glVertexAttribDivisor(slot, a.divisor);
    }
    const FixedFunctionUniforms& u = program.ff;
    // These uniforms follow the layout and not a dirty flag. They reach a new program because
    // PrepareDraw empties m_inputs on a change of program, so the comparison above fails.
    glUniform1i(u.pretransformed, inputs.pretransformed);
    glUniform1i(u.hasDiffuse, inputs.hasDiffuse);
    glUniform1i(u.hasSpecular, inputs.hasSpecular);
    glUniform1i(u.hasNormal, inputs.hasNormal);
    m_inputs = inputs;
    return true;
}

// Brings GL to the state of the next draw, and returns false, with nothing to be drawn, when the
// layout, the program or the buffers do not allow it. On success `instances` holds how often the
// geometry repeats. A caller that gets true draws and then calls m_variants.EndDraw().
bool GLDevice::PrepareDraw(const char* call, const DrawSource& source, uint32_t& instances)
{
    uint32_t fvfStride = 0;
    // This goes first because the key and the state hash below both read m_elements.
    if (!CurrentElements(m_elements, fvfStride))
        return false;
    const CompiledShader* vertex = m_vertexShader ? &static_cast<GLVertexShader*>(m_vertexShader)->Compiled() : nullptr;
    const CompiledShader* pixel = m_pixelShader ? &static_cast<GLPixelShader*>(m_pixelShader)->Compiled() : nullptr;
    // Variants serve draws with neither shader bound. When Find has none to give, the shader cache
    // is asked instead, with m_program for the fixed-function part, so the draw goes ahead without
    // the variant.
    const ShaderProgram* program =
        !vertex && !pixel
            ? m_variants.Find(CurrentFixedFunctionKey(), m_variants.ReadsStates() ? FixedFunctionStates() : 0)
            : nullptr;
    if (!program)
        program = m_shaderCache.Program(vertex, pixel, m_program);
    if (!program)
        return false;
    instances = 1;
    // Instancing repeats indexed geometry only, as on Direct3D.
    if (source.indexed && (m_streams[0].frequency & D3DSTREAMSOURCE_INDEXEDDATA))
        instances = std::max(m_streams[0].frequency & kFrequencyCount, 1u);
    // Uniforms live in the program object, so after a switch the new one may hold old values from
    // whenever it was last used. All groups, constants and inputs are therefore sent again.
    // Clearing m_lastProgram elsewhere forces this path, which binds the vertex array as well.
    if (program != m_lastProgram)
    {
        glUseProgram(program->program);
        glBindVertexArray(m_vao);
        m_uniformsDirty = kUniformAll;
        m_constantsDirty = true;
        m_inputs = {};
        m_lastProgram = program;
    }
    if (m_rasterDirty)
        ApplyRasterState();
    // The last test catches textures whose contents changed while their binding did not, which
    // raises no dirty bit.
    if (m_textureUnitsDirty || m_samplersDirty || m_preparedWrites != GLTexture::PendingWrites())
        ApplyTextures();
    if (m_uniformsDirty)
        ApplyUniforms(*program);
    if (m_constantsDirty)
        ApplyConstants(*program);
    if (!BindVertexInputs(call, *program, m_elements, source, instances))
        return false;
    // The vertex shader is tested apart because BindVertexInputs reports pretransformed for each
    // shader draw as well, for the sake of the fog. What a vertex shader outputs still goes
    // through the viewport's depth range.
    const bool rawDepth = !vertex && m_inputs.pretransformed;
    if (rawDepth != m_rawDepthRange)
        ApplyDepthRange(rawDepth);
    // Reached only when the program, raster state, textures, constants and vertex inputs are all
    // in place, so what is noted is the state the draw really uses.
    m_variants.NoteDrawState();
    return true;
}

namespace
{
// Uploads the first `count` registers of a bank, with the constants a shader defines in its own
// code laid over the caller's. The overlay is made in a copy, so the device's bank keeps the
// caller's values for the next shader and for the getters.
template <size_t W, typename T, typename D>
void UploadBank(GLint location, uint32_t count, const T (*values)[W], const D& defines,
                void (*upload)(GLint, GLsizei, const T*))
{
    // GL gives -1 for a uniform the linked program does not use, and there is nothing to send to
    // it.
    if (location < 0 || count == 0)
        return;
    std::vector<T> data(size_t(count) * W);
    std::memcpy(data.data(), values, data.size() * sizeof(T));
    for (const auto& [reg, value] : defines)
        if (reg < count)
            for (size_t k = 0; k < W; ++k)
                data[reg * W + k] = T(value[k]);
    upload(location, GLsizei(count), data.data());
}

void Upload4f(GLint l, GLsizei n, const float* v)
{
    glUniform4fv(l, n, v);
}
void Upload4i(GLint l, GLsizei n, const int32_t* v)
{
    glUniform4iv(l, n, v);
}
void Upload1i(GLint l, GLsizei n, const int32_t* v)
{
    glUniform1iv(l, n, v);
}

// A BOOL can hold any non-zero value for true; each is brought to 0 or 1 before it goes up as an
// integer. The definitions are rewrapped as arrays of one value, the form UploadBank reads.
template <typename D>
void UploadBools(GLint location, uint32_t count, const BOOL* values, const D& defines)
{
    int32_t flags[16][1] = {};
    for (uint32_t k = 0; k < 16; ++k)
        flags[k][0] = values[k] != 0;
    std::vector<std::pair<uint32_t, std::array<int32_t, 1>>> defs;
    for (const auto& [reg, value] : defines)
        defs.push_back({reg, {value ? 1 : 0}});
    UploadBank<1>(location, count, flags, defs, Upload1i);
}
} // namespace

// Sends only as many registers as the shader's translation asks for. The limits keep the copy
// inside the banks: kVertexConstCount and kPixelConstCount for floats, 16 for integers and
// booleans. With no programmable shader there is nothing to send, and the flag is cleared all the
// same.
void GLDevice::ApplyConstants(const ShaderProgram& program)
{
    if (program.vertex)
    {
        const ShaderTranslation& t = program.vertex->translation;
        UploadBank<4>(program.vc, std::min(t.floatConstants, kVertexConstCount), m_vertexConstF, t.defFloat, Upload4f);
        UploadBank<4>(program.vi, std::min(t.intConstants, 16u), m_vertexConstI, t.defInt, Upload4i);
        UploadBools(program.vb, std::min(t.boolConstants, 16u), m_vertexConstB, t.defBool);
    }
    if (program.pixel)
    {
        const ShaderTranslation& t = program.pixel->translation;
        UploadBank<4>(program.pc, std::min(t.floatConstants, kPixelConstCount), m_pixelConstF, t.defFloat, Upload4f);
        UploadBank<4>(program.pi, std::min(t.intConstants, 16u), m_pixelConstI, t.defInt, Upload4i);
        UploadBools(program.pb, std::min(t.boolConstants, 16u), m_pixelConstB, t.defBool);
        if (t.bumpEnvironment)
            UploadBumpEnvironment(program);
    }
    m_constantsDirty = false;
}

// Sends the bump matrix and luminance values of all eight stages to a pixel shader that uses them.
// The states hold float bits. Either uniform can be missing from the linked program, so each is
// tested by itself.
void GLDevice::UploadBumpEnvironment(const ShaderProgram& program)
{
    float matrix[8][4];
    float luminance[8][2];
    for (size_t s = 0; s < 8; ++s)
    {
        const uint32_t* t = m_stageStates[s];
        for (uint32_t k = 0; k < 4; ++k)
            matrix[s][k] = BitsFloat(t[kStageBumpMatrix00 + k]);
        luminance[s][0] = BitsFloat(t[kStageBumpLuminanceScale]);
        luminance[s][1] = BitsFloat(t[kStageBumpLuminanceScale + 1]);
    }
    if (program.bumpMatrix >= 0)
        glUniform4fv(program.bumpMatrix, 8, &matrix[0][0]);
    if (program.bumpLuminance >= 0)
        glUniform2fv(program.bumpLuminance, 8, &luminance[0][0]);
}

HRESULT GLDevice::DrawPrimitive(D3DPRIMITIVETYPE type, uint32_t startVertex, uint32_t primitiveCount)
{
    GLenum mode;
    uint32_t count;
    if (!PrimitiveMode(type, primitiveCount, mode, count))
        return D3DERR_INVALIDCALL;
    // The source names the exact range of vertices, which lets BindVertexInputs check it against
    // the buffers before GL reads it.
    DrawSource source;
    source.firstVertex = startVertex;
    source.vertexCount = count;
    uint32_t instances = 1;
    if (!PrepareDraw("DrawPrimitive", source, instances))
        return D3DERR_INVALIDCALL;
    glDrawArrays(mode, GLint(startVertex), GLsizei(count));
    m_variants.EndDraw();
    return D3D_OK;
}

void GLDevice::CoverIndexedRange(int64_t vertexEnd)
{
    // The vertices the caller says its indices reach; instance data is not indexed.
    if (vertexEnd <= 0)
        return;
    for (const Stream& stream : m_streams)
        if (stream.buffer && stream.stride && !(stream.frequency & D3DSTREAMSOURCE_INSTANCEDATA))
            static_cast<GLVertexBuffer*>(stream.buffer)
                ->CoverStorage(uint64_t(stream.offset) + uint64_t(vertexEnd) * stream.stride);
}

HRESULT GLDevice::DrawIndexedPrimitive(D3DPRIMITIVETYPE type, int32_t baseVertex, uint32_t minIndex,
                                       uint32_t vertexCount, uint32_t startIndex, uint32_t primitiveCount)
{
    GLenum mode;
    uint32_t count;
    if (!PrimitiveMode(type, primitiveCount, mode, count) || !m_indices)
        return D3DERR_INVALIDCALL;
    const auto* ib = static_cast<GLIndexBuffer*>(m_indices);
    const uint32_t indexSize = ib->Format() == D3DFMT_INDEX32 ? 4 : 2;
    if (uint64_t(startIndex + count) * indexSize > ib->Buffer().Size())
    {
        platform::LogLine("gfx: DrawIndexedPrimitive reads past its index buffer\n");
        return D3DERR_INVALIDCALL;
    }
    // The sum is made in 64 bits because the base vertex may be negative: a base of -10 with
    // minIndex 10 and 4 vertices ends at 4. It runs before PrepareDraw, so the storage is covered
    // by the time the buffers are bound.
    CoverIndexedRange(int64_t(baseVertex) + minIndex + vertexCount);
    DrawSource source;
    source.indexed = true;
    uint32_t instances = 1;
    if (!PrepareDraw("DrawIndexedPrimitive", source, instances))
        return D3DERR_INVALIDCALL;
    // The element buffer binding belongs to the bound vertex array, so it is set after
    // PrepareDraw, which may have just bound m_vao.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ib->Buffer().Name());
    const GLenum indexType = indexSize == 4 ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT;
    // With an element buffer bound, GL takes the pointer argument as a byte offset into it: start
    // index 6 of 16-bit indices is offset 12.
    const void* first = reinterpret_cast<const void*>(uintptr_t(startIndex) * indexSize);
    if (instances > 1)
        glDrawElementsInstancedBaseVertex(mode, GLsizei(count), indexType, first, GLsizei(instances), baseVertex);
    else
        glDrawElementsBaseVertex(mode, GLsizei(count), indexType, first, baseVertex);
    m_variants.EndDraw();
    return D3D_OK;
}

namespace
{
// A ring's first storage: room for the quads of an interface frame or two. Drivers clear new
// buffer storage whole, so a ring made far larger than its draws costs that memory for nothing.
constexpr uint64_t kStreamRingStartBytes = 64u << 10;
// The most a ring doubles to: a frame that streams more renews it more than once, and a long run of
// draws with no present between them (a loading screen) does not make it grow without end.
constexpr uint64_t kStreamRingMostBytes = 4u << 20;
} // namespace

// A ring filled again within the frame that last renewed it doubles, so that it comes to hold a
// frame of draws from user memory and takes new storage about once a frame or less.
void GLDevice::RenewStreamRing(StreamRing& ring, uint64_t bytes)
{
    if (ring.capacity && ring.renewedAtFrame == m_frames && ring.capacity < kStreamRingMostBytes)
        ring.capacity *= 2;
    // From here the capacity grows to hold this one request. 200000 bytes take a new ring from
    // 65536 through 131072 to 262144. The upper limit applies only to the growth from repeated
    // renewals, so one large draw can pass it.
    ring.capacity = std::max(ring.capacity, kStreamRingStartBytes);
    while (ring.capacity < bytes)
        ring.capacity *= 2;
    ring.renewedAtFrame = m_frames;
    ring.used = 0;
    if (m_persistentStreams)
    {
        // A new buffer each time: GL frees the old one once the draws that read it are done.
        constexpr GLbitfield kFlags = GL_MAP_WRITE_BIT | GL_MAP_PERSISTENT_BIT | GL_MAP_COHERENT_BIT;
        if (ring.name)
            glDeleteBuffers(1, &ring.name);
        glGenBuffers(1, &ring.name);
        glBindBuffer(ring.target, ring.name);
        // Storage made this way cannot be resized or orphaned, which is why this branch makes a
        // new buffer where the other calls glBufferData on the old one. The coherent flag lets
        // later draws see what is written through the pointer without a flush.
        glBufferStorage(ring.target, GLsizeiptr(ring.capacity), nullptr, kFlags);
        ring.mapped = glMapBufferRange(ring.target, 0, GLsizeiptr(ring.capacity), kFlags);
        if (ring.mapped)
            return;
        // The device gives up on lasting mappings for good, for both rings, and goes on with the
        // path below. ring.mapped is null then, which is what sends StreamUserData to mapping per
        // write.
        platform::LogLine("gfx: a stream buffer cannot stay mapped; streams are written per draw\n");
        m_persistentStreams = false;
        glDeleteBuffers(1, &ring.name);
        ring.name = 0;
    }
    if (!ring.name)
        glGenBuffers(1, &ring.name);
    glBindBuffer(ring.target, ring.name);
    // Passing no data for a buffer already in use gives it fresh storage, while the draws in
    // flight keep the old one, so there is no waiting.
    glBufferData(ring.target, GLsizeiptr(ring.capacity), nullptr, GL_STREAM_DRAW);
}

// Copies a caller's array into a ring and returns its byte offset there. The space is only ever
// appended to between renewals, because earlier draws may still be reading what lies before. After
// a renewal the ring can have another name, so callers read ring.name after this call.
uint64_t GLDevice::StreamUserData(StreamRing& ring, const void* data, uint64_t bytes, uint32_t alignment)
{
    // Rounded up to a multiple of the alignment, which need not be a power of two: with 100 bytes
    // used and vertices of 24, the data starts at 120.
    uint64_t at = (ring.used + alignment - 1) / alignment * alignment;
    if (ring.capacity == 0 || at + bytes > ring.capacity)
    {
        RenewStreamRing(ring, bytes);
        at = 0;
    }
    ring.used = at + bytes;
    if (ring.mapped)
    {
        std::memcpy(static_cast<uint8_t*>(ring.mapped) + at, data, bytes);
        return at;
    }
    // Nothing drawn since the storage was new reads this range, so no wait is needed.
    glBindBuffer(ring.target, ring.name);
    void* into = glMapBufferRange(ring.target, GLintptr(at), GLsizeiptr(bytes),
                                  GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_RANGE_BIT | GL_MAP_UNSYNCHRONIZED_BIT);
    if (into)
    {
        std::memcpy(into, data, bytes);
        glUnmapBuffer(ring.target);
    }
    else
        glBufferSubData(ring.target, GLintptr(at), GLsizeiptr(bytes), data);
    return at;
}

// Draws vertices from the caller's memory by way of the vertex ring, so the memory is free to
// change as soon as the call returns.
HRESULT GLDevice::DrawPrimitiveUP(D3DPRIMITIVETYPE type, uint32_t primitiveCount, const void* vertices, uint32_t stride)
{
    GLenum mode;
    uint32_t count;
    if (!vertices || stride == 0 || !PrimitiveMode(type, primitiveCount, mode, count))
        return D3DERR_INVALIDCALL;
    // Stream 0 is unbound after a draw from user memory, as on Direct3D.
    SetStreamSource(0, nullptr, 0, 0);
    // The data starts at a multiple of the stride, so the offset can be given to GL as a first
    // vertex: 120 / 24 = 5. The attribute pointers then stay the same from draw to draw, and
    // BindVertexInputs finds nothing to send.
    const uint64_t first = StreamUserData(m_streamVertices, vertices, uint64_t(count) * stride, stride) / stride;
    DrawSource source;
    source.userBuffer = m_streamVertices.name;
    source.userStride = stride;
    uint32_t instances = 1;
    if (!PrepareDraw("DrawPrimitiveUP", source, instances))
        return D3DERR_INVALIDCALL;
    glDrawArrays(mode, GLint(first), GLsizei(count));
    m_variants.EndDraw();
    return D3D_OK;
}

HRESULT GLDevice::DrawIndexedPrimitiveUP(D3DPRIMITIVETYPE type, uint32_t minIndex, uint32_t vertexCount,
                                         uint32_t primitiveCount, const void* indices, D3DFORMAT indexFormat,
                                         const void* vertices, uint32_t stride)
{
    GLenum mode;
    uint32_t count;
    if (!vertices || !indices || stride == 0 || !PrimitiveMode(type, primitiveCount, mode, count))
        return D3DERR_INVALIDCALL;
    const uint32_t indexSize = indexFormat == D3DFMT_INDEX32 ? 4 : 2;
    SetStreamSource(0, nullptr, 0, 0);
    SetIndices(nullptr);
    // Indices count from the start of the caller's array, so the vertices before minIndex are
    // copied too, though they are not drawn. For minIndex 4 and 8 vertices, 12 go into the ring,
    // and the indices need no change beyond the base vertex.
    const uint64_t first =
        StreamUserData(m_streamVertices, vertices, (uint64_t(minIndex) + vertexCount) * stride, stride) / stride;
    DrawSource source;
    source.userBuffer = m_streamVertices.name;
    source.userStride = stride;
    uint32_t instances = 1;
    if (!PrepareDraw("DrawIndexedPrimitiveUP", source, instances))
        return D3DERR_INVALIDCALL;
    // This may bind or replace the index buffer, which is state of the bound vertex array, so it
    // waits until PrepareDraw has bound the right one.
    const uint64_t offset = StreamUserData(m_streamIndices, indices, uint64_t(count) * indexSize, indexSize);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_streamIndices.name);
    glDrawElementsBaseVertex(mode, GLsizei(count), indexSize == 4 ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT,
                             reinterpret_cast<const void*>(uintptr_t(offset)), GLint(first));
    m_variants.EndDraw();
    return D3D_OK;
}

HRESULT GLDevice::CreateTexture(uint32_t width, uint32_t height, uint32_t levels, uint32_t usage, D3DFORMAT format,
                                D3DPOOL pool, IDirect3DTexture9** texture, void*)
{
    if (!texture || width == 0 || height == 0)
        return D3DERR_INVALIDCALL;
    if (width > uint32_t(m_maxTextureSize) || height > uint32_t(m_maxTextureSize))
        return D3DERR_INVALIDCALL;
    // A texture the device cannot make is an invalid call, as Direct3D answers it (whether the
    // device could make it is CheckDeviceFormat's question).
    if (usage & D3DUSAGE_DEPTHSTENCIL)
    {
        Warn("texture usage", usage);
        return D3DERR_INVALIDCALL;
    }
    // A format must be known, and one asked for as a render target must also be one that can be
    // drawn into. The object is made only once all checks have passed, and on failure the caller's
    // pointer is not written.
    const TextureFormat* f = FindTextureFormat(format);
    if (!f || ((usage & D3DUSAGE_RENDERTARGET) && !IsRenderTargetFormat(*f)))
    {
        Warn("texture format", format);
        return D3DERR_INVALIDCALL;
    }
    *texture = new GLTexture(width, height, levels, usage, *f, pool);
    return D3D_OK;
}

HRESULT GLDevice::CreateVertexBuffer(uint32_t length, uint32_t usage, uint32_t fvf, D3DPOOL pool,
                                     IDirect3DVertexBuffer9** buffer, void*)
{
    if (!buffer || length == 0)
        return D3DERR_INVALIDCALL;
    *buffer = new GLVertexBuffer(length, usage, fvf, pool);
    return D3D_OK;
}

HRESULT GLDevice::CreateIndexBuffer(uint32_t length, uint32_t usage, D3DFORMAT format, D3DPOOL pool,
                                    IDirect3DIndexBuffer9** buffer, void*)
{
    if (!buffer || length == 0 || (format != D3DFMT_INDEX16 && format != D3DFMT_INDEX32))
        return D3DERR_INVALIDCALL;
    *buffer = new GLIndexBuffer(length, usage, format, pool);
    return D3D_OK;
}

namespace
{
// Streams handed over without their length are walked to their end token; a stream that has
// none within this many words is refused.
constexpr size_t kUnsizedStreamLimit = size_t(1) << 20;
} // namespace

// Compiles the tokens through the shader cache and wraps the result in the object for its kind.
// The output is nulled first, so a failure leaves null there and no stale pointer. `count` is the
// most words that may be read.
HRESULT GLDevice::CreateShader(const uint32_t* function, size_t count, bool vertex, IUnknownObject** shader)
{
    if (!shader)
        return D3DERR_INVALIDCALL;
    *shader = nullptr;
    if (!function)
        return D3DERR_INVALIDCALL;
    std::shared_ptr<const CompiledShader> compiled = m_shaderCache.Compile(function, count, vertex);
    if (!compiled)
        return D3DERR_INVALIDCALL;
    if (vertex)
        *shader = new GLVertexShader(std::move(compiled));
    else
        *shader = new GLPixelShader(std::move(compiled));
    return D3D_OK;
}

HRESULT GLDevice::CreateVertexShader(const uint32_t* function, IDirect3DVertexShader9** shader)
{
    return CreateVertexShaderFromTokens(function, kUnsizedStreamLimit, shader);
}

HRESULT GLDevice::CreatePixelShader(const uint32_t* function, IDirect3DPixelShader9** shader)
{
    return CreatePixelShaderFromTokens(function, kUnsizedStreamLimit, shader);
}

HRESULT GLDevice::CreateVertexShaderFromTokens(const uint32_t* function, size_t count, IDirect3DVertexShader9** shader)
{
    // The static_cast is right only because CreateShader was told to make this kind of object; the
    // flag and the cast must agree. On failure `created` is null and the caller gets null.
    IUnknownObject* created = nullptr;
    const HRESULT hr = CreateShader(function, count, true, &created);
    if (shader)
        *shader = static_cast<GLVertexShader*>(created);
    return hr;
}

HRESULT GLDevice::CreatePixelShaderFromTokens(const uint32_t* function, size_t count, IDirect3DPixelShader9** shader)
{
    IUnknownObject* created = nullptr;
    const HRESULT hr = CreateShader(function, count, false, &created);
    if (shader)
        *shader = static_cast<GLPixelShader*>(created);
    return hr;
}

HRESULT GLDevice::CreateVertexDeclaration(const D3DVERTEXELEMENT9* elements, IDirect3DVertexDeclaration9** declaration)
{
    constexpr size_t kMaxElements = 64;
    if (!declaration)
        return D3DERR_INVALIDCALL;
    *declaration = nullptr;
    if (!elements)
        return D3DERR_INVALIDCALL;
    std::vector<D3DVERTEXELEMENT9> list;
    // The list ends at the element whose stream is 0xFF, and no length is passed. Each element is
    // checked before it is stored, and a list of more than 64 elements is refused at the 65th, so
    // a missing end does not run on.
    for (size_t k = 0; elements[k].Stream != 0xFF; ++k)
    {
        if (k == kMaxElements || elements[k].Stream >= kStreamCount || elements[k].Type >= D3DDECLTYPE_UNUSED)
            return D3DERR_INVALIDCALL;
        list.push_back(elements[k]);
    }
    *declaration = new GLVertexDeclaration(std::move(list));
    return D3D_OK;
}

bool GLDevice::ReadBackBuffer(std::vector<uint32_t>& argb, uint32_t& width, uint32_t& height)
{
    width = m_backWidth;
    height = m_backHeight;
    argb.resize(size_t(width) * height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    // This pair of format and type yields words with alpha in the top byte on any byte order, the
    // same layout as a D3DCOLOR. The buffer holds its top row first, so the first row read is the
    // top one and nothing has to be turned over.
    glReadPixels(0, 0, GLsizei(width), GLsizei(height), GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, argb.data());
    return glGetError() == GL_NO_ERROR;
}

HRESULT GLDevice::CreateDepthStencilSurface(uint32_t width, uint32_t height, D3DFORMAT format,
                                            D3DMULTISAMPLE_TYPE multiSample, uint32_t, BOOL,
                                            IDirect3DSurface9** surface, void*)
{
    if (!surface)
        return D3DERR_INVALIDCALL;
    *surface = nullptr;
    if (width == 0 || height == 0 || width > uint32_t(m_maxTextureSize) || height > uint32_t(m_maxTextureSize) ||
        multiSample != D3DMULTISAMPLE_NONE)
        return D3DERR_INVALIDCALL;
    GLSurface* created = GLSurface::CreateDepthBuffer(width, height, format);
    if (!created)
    {
        // A format that CreateDepthBuffer does not make is answered as not available, apart from
        // the invalid calls above, so a caller can tell it may try another.
        Warn("depth-stencil format", format);
        return D3DERR_NOTAVAILABLE;
    }
    *surface = created;
    return D3D_OK;
}

HRESULT GLDevice::GetBackBuffer(uint32_t swapChain, uint32_t index, IDirect3DSurface9** surface)
{
    if (!surface || swapChain != 0 || index != 0)
        return D3DERR_INVALIDCALL;
    m_backColor->AddRef();
    *surface = m_backColor;
    return D3D_OK;
}

HRESULT GLDevice::GetRenderTarget(uint32_t index, IDirect3DSurface9** surface)
{
    if (!surface || index != 0)
        return D3DERR_INVALIDCALL;
    m_colorTarget->AddRef();
    *surface = m_colorTarget;
    return D3D_OK;
}

// Only the back buffer's colour and texture levels can be drawn into, and Direct3D does not allow
// target 0 to be null, so m_colorTarget stays set once ResetTargets has run.
HRESULT GLDevice::SetRenderTarget(uint32_t index, IDirect3DSurface9* surface)
{
    auto* target = static_cast<GLSurface*>(surface);
    if (index != 0 || !target ||
        (target->GetKind() != GLSurface::Kind::BackBufferColor && target->GetKind() != GLSurface::Kind::TextureLevel))
        return D3DERR_INVALIDCALL;
    target->AddRef();
    m_colorTarget->Release();
    m_colorTarget = target;
    // The order matters: BindTargets finds the new target's size and CoverTarget spreads the
    // viewport and scissor over it.
    BindTargets();
    CoverTarget();
    return D3D_OK;
}

HRESULT GLDevice::GetDepthStencilSurface(IDirect3DSurface9** surface)
{
    if (!surface)
        return D3DERR_INVALIDCALL;
    *surface = m_depthTarget;
    if (!m_depthTarget)
        return D3DERR_NOTFOUND;
    m_depthTarget->AddRef();
    return D3D_OK;
}

HRESULT GLDevice::SetDepthStencilSurface(IDirect3DSurface9* surface)
{
    auto* depth = static_cast<GLSurface*>(surface);
    // Null is accepted and means drawing without depth. The viewport stays as it is, since the
    // colour target decides the size.
    if (depth && depth->GetKind() != GLSurface::Kind::BackBufferDepth &&
        depth->GetKind() != GLSurface::Kind::DepthBuffer)
        return D3DERR_INVALIDCALL;
    if (depth)
        depth->AddRef();
    if (m_depthTarget)
        m_depthTarget->Release();
    m_depthTarget = depth;
    BindTargets();
    return D3D_OK;
}

// Releases whatever is bound and binds the back buffer's surfaces, each with a reference of its
// own. It changes only the records; CreateBackBuffer, which follows in both callers, binds the
// framebuffer.
void GLDevice::ResetTargets()
{
    for (IDirect3DSurface9** bound : {&m_colorTarget, &m_depthTarget})
        if (*bound)
            (*bound)->Release();
    m_backColor->AddRef();
    m_colorTarget = m_backColor;
    m_backDepth->AddRef();
    m_depthTarget = m_backDepth;
}

// Binds a framebuffer made of the current colour and depth targets and notes its size. The back
// buffer's own pair has a framebuffer ready; all other combinations share m_targetFbo, whose
// attachments are replaced each time.
void GLDevice::BindTargets()
{
    const auto* color = static_cast<GLSurface*>(m_colorTarget);
    const auto* depth = static_cast<GLSurface*>(m_depthTarget);
    if (color == m_backColor && depth == m_backDepth)
    {
        glBindFramebuffer(GL_FRAMEBUFFER, m_fbo);
        m_targetWidth = m_backWidth;
        m_targetHeight = m_backHeight;
        return;
    }
    if (!m_targetFbo)
        glGenFramebuffers(1, &m_targetFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, m_targetFbo);
    // With another depth target the back buffer's colour texture is attached here too, so the back
    // buffer can be drawn with a depth surface of the caller's.
    if (color->GetKind() == GLSurface::Kind::TextureLevel)
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color->Texture()->Name(),
                               GLint(color->Level()));
    else
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_colorTexture, 0);
    // Both attachment points are emptied first. A depth-only surface may replace a depth-stencil
    // one, and the old stencil part would otherwise stay attached.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
    if (depth && depth->GetKind() == GLSurface::Kind::DepthBuffer)
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, depth->DepthAttachment(), GL_RENDERBUFFER, depth->Renderbuffer());
    else if (depth)
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_depthBuffer);
    // A combination the driver will not draw into is only logged, and the size is still recorded,
    // so the callers carry on and report success.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        platform::LogLine("gfx: the render target cannot be drawn into\n");
    m_targetWidth = color->Width();
    m_targetHeight = color->Height();
}

HRESULT GLDevice::StretchRect(IDirect3DSurface9* source, const RECT* sourceRect, IDirect3DSurface9* dest,
                              const RECT* destRect, D3DTEXTUREFILTERTYPE filter)
{
    // Copies between two colour surfaces, scaling if the rectangles differ. A copy within one
    // surface is refused, as a GL blit between overlapping areas of one image is undefined.
    auto* from = static_cast<GLSurface*>(source);
    auto* to = static_cast<GLSurface*>(dest);
    auto isColor = [](const GLSurface* s) {
        return s && (s->GetKind() == GLSurface::Kind::BackBufferColor || s->GetKind() == GLSurface::Kind::TextureLevel);
    };
    if (!isColor(from) || !isColor(to) || from == to)
        return D3DERR_INVALIDCALL;
    const RECT src = sourceRect ? *sourceRect : RECT{0, 0, int32_t(from->Width()), int32_t(from->Height())};
    const RECT dst = destRect ? *destRect : RECT{0, 0, int32_t(to->Width()), int32_t(to->Height())};
    auto inside = [](const RECT& r, const GLSurface* s) {
        // Left and top are tested before the casts, so a negative right or bottom is already
        // excluded by being greater than them. Empty and reversed rectangles fail as well, so this
        // copy cannot mirror.
        return r.left >= 0 && r.top >= 0 && r.left < r.right && r.top < r.bottom && uint32_t(r.right) <= s->Width() &&
               uint32_t(r.bottom) <= s->Height();
    };
    if (!inside(src, from) || !inside(dst, to))
        return D3DERR_INVALIDCALL;
    // Both surfaces hold their top row first, so the rectangles copy without a flip.
    auto attach = [this](GLenum target, GLuint& fbo, const GLSurface* s) {
        if (s->GetKind() == GLSurface::Kind::BackBufferColor)
        {
            glBindFramebuffer(target, m_fbo);
            return;
        }
        if (!fbo)
            glGenFramebuffers(1, &fbo);
        glBindFramebuffer(target, fbo);
        glFramebufferTexture2D(target, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, s->Texture()->Name(), GLint(s->Level()));
    };
    // The copy has framebuffers of its own for reading and writing, so the attachments of
    // m_targetFbo are left alone and BindTargets can bring the draw state back afterwards.
    attach(GL_READ_FRAMEBUFFER, m_readFbo, from);
    attach(GL_DRAW_FRAMEBUFFER, m_drawFbo, to);
    // A blit is cut off by the scissor rectangle, which belongs to the caller's draws and not to
    // this copy.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glBlitFramebuffer(src.left, src.top, src.right, src.bottom, dst.left, dst.top, dst.right, dst.bottom,
                      GL_COLOR_BUFFER_BIT, filter == D3DTEXF_NONE || filter == D3DTEXF_POINT ? GL_NEAREST : GL_LINEAR);
    m_rasterDirty = true;
    BindTargets();
    return glGetError() == GL_NO_ERROR ? D3D_OK : D3DERR_INVALIDCALL;
}

void GLDevice::SetGammaRamp(uint32_t swapChain, uint32_t, const D3DGAMMARAMP* ramp)
{
    if (swapChain != 0 || !ramp)
        return;
    // The ramp is kept in windowed mode too, so GetGammaRamp returns what was set even where it
    // had no visible effect.
    m_gamma = *ramp;
    // Direct3D applies a swap chain's gamma only in full-screen mode; a window leaves the
    // desktop's gamma alone.
    if (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN)
        SDL_SetWindowGammaRamp(m_window, m_gamma.red, m_gamma.green, m_gamma.blue);
}

void GLDevice::GetGammaRamp(uint32_t, D3DGAMMARAMP* ramp)
{
    if (ramp)
        *ramp = m_gamma;
}
} // namespace platform::gl
