#include "platform/gfx/GLResources.h"

#include "platform/file/LogLine.h"
#include "platform/memory/SlotPool.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

namespace platform::gl
{
namespace
{
constexpr GLenum kCompressedDxt1 = 0x83F1; // COMPRESSED_RGBA_S3TC_DXT1
constexpr GLenum kCompressedDxt3 = 0x83F2;
constexpr GLenum kCompressedDxt5 = 0x83F3;

const TextureFormat kFormats[] = {
    {D3DFMT_A8R8G8B8, GL_RGBA8, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, 4, false, {GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA}},
    {D3DFMT_X8R8G8B8, GL_RGB8, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, 4, false, {GL_RED, GL_GREEN, GL_BLUE, GL_ONE}},
    {D3DFMT_A8B8G8R8, GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, 4, false, {GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA}},
    {D3DFMT_R5G6B5, GL_RGB8, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, 2, false, {GL_RED, GL_GREEN, GL_BLUE, GL_ONE}},
    {D3DFMT_X1R5G5B5, GL_RGB5, GL_BGRA, GL_UNSIGNED_SHORT_1_5_5_5_REV, 2, false, {GL_RED, GL_GREEN, GL_BLUE, GL_ONE}},
    {D3DFMT_A1R5G5B5,
     GL_RGB5_A1,
     GL_BGRA,
     GL_UNSIGNED_SHORT_1_5_5_5_REV,
     2,
     false,
     {GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA}},
    {D3DFMT_A4R4G4B4,
     GL_RGBA4,
     GL_BGRA,
     GL_UNSIGNED_SHORT_4_4_4_4_REV,
     2,
     false,
     {GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA}},
    {D3DFMT_X4R4G4B4, GL_RGB4, GL_BGRA, GL_UNSIGNED_SHORT_4_4_4_4_REV, 2, false, {GL_RED, GL_GREEN, GL_BLUE, GL_ONE}},
    {D3DFMT_A8, GL_R8, GL_RED, GL_UNSIGNED_BYTE, 1, false, {GL_ZERO, GL_ZERO, GL_ZERO, GL_RED}},
    {D3DFMT_L8, GL_R8, GL_RED, GL_UNSIGNED_BYTE, 1, false, {GL_RED, GL_RED, GL_RED, GL_ONE}},
    {D3DFMT_A8L8, GL_RG8, GL_RG, GL_UNSIGNED_BYTE, 2, false, {GL_RED, GL_RED, GL_RED, GL_GREEN}},
    // Direct3D reads the missing channels of a one-channel float texture as 1.
    {D3DFMT_R32F, GL_R32F, GL_RED, GL_FLOAT, 4, false, {GL_RED, GL_ONE, GL_ONE, GL_ONE}},
    {D3DFMT_DXT1, kCompressedDxt1, 0, 0, 8, true, {GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA}},
    {D3DFMT_DXT3, kCompressedDxt3, 0, 0, 16, true, {GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA}},
    {D3DFMT_DXT5, kCompressedDxt5, 0, 0, 16, true, {GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA}},
};

GLenum BufferUsage(uint32_t usage)
{
    return (usage & D3DUSAGE_DYNAMIC) ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
}
} // namespace

bool HasS3tc()
{
    // Without a current context the answer cannot be known; Mesa and every desktop driver have it.
    if (!SDL_GL_GetCurrentContext())
        return true;
    return epoxy_has_gl_extension("GL_EXT_texture_compression_s3tc");
}

bool IsRenderTargetFormat(const TextureFormat& format)
{
    return !format.compressed && format.d3d != D3DFMT_A8 && format.d3d != D3DFMT_A8L8;
}

const TextureFormat* FindTextureFormat(D3DFORMAT format)
{
    for (const TextureFormat& f : kFormats)
        if (f.d3d == format)
            return (f.compressed && !HasS3tc()) ? nullptr : &f;
    return nullptr;
}

namespace
{
// A channel of a one-channel format as a texture read gives it: the stored value, 0 or 1.
uint32_t SwizzledChannel(GLint swizzle, uint8_t red)
{
    return swizzle == GL_RED ? red : swizzle == GL_ONE ? 0xFFu : 0u;
}
} // namespace

void ReadTarget(const TextureFormat& format, uint32_t width, uint32_t height, std::vector<uint32_t>& argb)
{
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    if (format.format != GL_RED)
    {
        glReadPixels(0, 0, GLsizei(width), GLsizei(height), GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, argb.data());
        return;
    }
    // GL reads a one-channel target as red alone; Direct3D reads it as its texture does.
    std::vector<uint8_t> red(size_t(width) * height);
    glReadPixels(0, 0, GLsizei(width), GLsizei(height), GL_RED, GL_UNSIGNED_BYTE, red.data());
    const GLint* sw = format.swizzle;
    for (size_t i = 0; i < red.size(); ++i)
        argb[i] = SwizzledChannel(sw[3], red[i]) << 24 | SwizzledChannel(sw[0], red[i]) << 16 |
                  SwizzledChannel(sw[1], red[i]) << 8 | SwizzledChannel(sw[2], red[i]);
}

namespace
{
// The buffer objects released in the current context, kept for the next buffers made in it: a
// crowd's deform makes and releases thousands of buffers, and each new object is an allocation
// and a name-table entry in the driver. A kept object has no storage (it goes with the buffer
// released, as before), so what is held is the objects alone, up to the capacity. Fixed and
// trivially destroyed: buffers are released from other static objects at exit.
struct SSpareBufferNames
{
    static constexpr size_t kCapacity = 16384;
    SDL_GLContext context = nullptr;
    size_t count = 0;
    GLuint names[kCapacity] = {};
};
constinit SSpareBufferNames gSpareBufferNames;

GLuint TakeBufferName()
{
    SSpareBufferNames& spare = gSpareBufferNames;
    if (spare.count > 0 && spare.context == SDL_GL_GetCurrentContext())
        return spare.names[--spare.count];
    GLuint name = 0;
    glGenBuffers(1, &name);
    return name;
}

// Expects the name bound to GL_COPY_WRITE_BUFFER and not mapped.
void GiveBufferName(GLuint name)
{
    SSpareBufferNames& spare = gSpareBufferNames;
    SDL_GLContext context = SDL_GL_GetCurrentContext();
    if (spare.context != context)
    {
        // Names of another context are not this one's to hand out; that context deletes them.
        spare.context = context;
        spare.count = 0;
    }
    if (spare.count == SSpareBufferNames::kCapacity)
    {
        glDeleteBuffers(1, &name);
        return;
    }
    glBufferData(GL_COPY_WRITE_BUFFER, 0, nullptr, GL_STREAM_DRAW);
    spare.names[spare.count++] = name;
}
} // namespace

void ForgetSpareBufferNames()
{
    SSpareBufferNames& spare = gSpareBufferNames;
    if (spare.count > 0 && spare.context == SDL_GL_GetCurrentContext())
        glDeleteBuffers(GLsizei(spare.count), spare.names);
    spare.count = 0;
    spare.context = nullptr;
}

GLBuffer::GLBuffer(uint32_t size, uint32_t usage)
    : m_size(size), m_grows((usage & D3DUSAGE_WRITEONLY) != 0), m_glUsage(BufferUsage(usage))
{
    m_context = SDL_GL_GetCurrentContext();
    m_name = TakeBufferName();
    glBindBuffer(GL_COPY_WRITE_BUFFER, m_name);
    if (m_grows)
        return;
    m_cpu = std::make_unique<uint8_t[]>(size);
    m_copySize = m_storageSize = size;
    glBufferData(GL_COPY_WRITE_BUFFER, size, nullptr, m_glUsage);
}

GLBuffer::~GLBuffer()
{
    // A resource released after its device has no context left to give its object back to (the
    // GL objects went with it), and none of its name in another context.
    if (!m_name || !m_context || SDL_GL_GetCurrentContext() != m_context)
        return;
    glBindBuffer(GL_COPY_WRITE_BUFFER, m_name);
    if (m_locked && m_lockMapped)
        glUnmapBuffer(GL_COPY_WRITE_BUFFER);
    GiveBufferName(m_name);
}

void GLBuffer::GrowCopy(uint32_t end, uint32_t writtenFrom)
{
    if (end <= m_copySize)
        return;
    auto grown = std::make_unique_for_overwrite<uint8_t[]>(end);
    if (m_copySize)
        std::memcpy(grown.get(), m_cpu.get(), m_copySize);
    if (writtenFrom > m_copySize)
        std::memset(grown.get() + m_copySize, 0, writtenFrom - m_copySize);
    m_cpu = std::move(grown);
    m_copySize = end;
}

void GLBuffer::GrowStorage(uint32_t end)
{
    if (!m_copyDropped)
        end = std::max(end, m_copySize);
    if (end <= m_storageSize)
        return;
    auto grown = std::make_unique<uint8_t[]>(end);
    if (!m_copyDropped && m_copySize)
        std::memcpy(grown.get(), m_cpu.get(), m_copySize);
    else if (m_copyDropped && m_storageSize)
        glGetBufferSubData(GL_COPY_WRITE_BUFFER, 0, GLsizeiptr(m_storageSize), grown.get());
    m_storageSize = end;
    glBufferData(GL_COPY_WRITE_BUFFER, GLsizeiptr(m_storageSize), grown.get(), m_glUsage);
}

void GLBuffer::TakeBackCopy()
{
    if (!m_copyDropped)
        return;
    m_copyDropped = false;
    m_cpu = std::make_unique<uint8_t[]>(m_storageSize);
    m_copySize = m_storageSize;
    if (!m_storageSize)
        return;
    glBindBuffer(GL_COPY_WRITE_BUFFER, m_name);
    glGetBufferSubData(GL_COPY_WRITE_BUFFER, 0, GLsizeiptr(m_storageSize), m_cpu.get());
}

void* GLBuffer::MapStorage(uint32_t offset, uint32_t size)
{
    GrowStorage(offset + size);
    // No invalidation: the bytes the caller leaves unwritten keep what the storage held. The
    // driver waits only for draws still reading this buffer, as an upload into it would.
    void* mapped = glMapBufferRange(GL_COPY_WRITE_BUFFER, GLintptr(offset), GLsizeiptr(size), GL_MAP_WRITE_BIT);
    if (!mapped)
        return nullptr;
    m_cpu.reset();
    m_copySize = 0;
    m_copyDropped = true;
    return mapped;
}

void GLBuffer::CoverStorage(uint64_t end)
{
    end = std::min<uint64_t>(end, m_size);
    // A locked buffer keeps its place until the unlock; a draw from it reads what storage it has,
    // and draws nothing while a partial lock has that storage mapped.
    if (!m_grows || m_locked || end <= m_storageSize)
        return;
    glBindBuffer(GL_COPY_WRITE_BUFFER, m_name);
    if (m_copyDropped)
    {
        GrowStorage(uint32_t(end));
        return;
    }
    GrowCopy(uint32_t(end), uint32_t(end));
    m_storageSize = m_copySize;
    glBufferData(GL_COPY_WRITE_BUFFER, GLsizeiptr(m_storageSize), m_cpu.get(), m_glUsage);
}

HRESULT GLBuffer::Lock(uint32_t offset, uint32_t size, void** data, uint32_t flags)
{
    if (!data || m_locked || offset > m_size)
        return D3DERR_INVALIDCALL;
    if (size == 0)
        size = m_size - offset;
    if (size > m_size - offset)
        return D3DERR_INVALIDCALL;
    const bool readOnly = (flags & D3DLOCK_READONLY) != 0;
    const bool whole = !readOnly && ((flags & D3DLOCK_DISCARD) || (offset == 0 && size == m_size));
    // A write-only buffer rewritten in part every frame (a body's deformed vertices) is written
    // straight into its storage, so that its bytes cross memory once rather than through the copy.
    if (m_grows && !readOnly && !whole && size != 0)
    {
        glBindBuffer(GL_COPY_WRITE_BUFFER, m_name);
        if (void* mapped = MapStorage(offset, size))
        {
            m_locked = m_lockMapped = true;
            *data = mapped;
            return D3D_OK;
        }
    }
    TakeBackCopy();
    // A read sees zeros where nothing was written; a write fills its own range.
    GrowCopy(offset + size, readOnly ? offset + size : offset);
    m_locked = true;
    m_lockOffset = offset;
    m_lockSize = readOnly ? 0 : size;
    m_lockWhole = whole;
    *data = m_cpu.get() + offset;
    return D3D_OK;
}

HRESULT GLBuffer::Unlock()
{
    if (!m_locked)
        return D3DERR_INVALIDCALL;
    m_locked = false;
    if (m_lockMapped)
    {
        m_lockMapped = false;
        glBindBuffer(GL_COPY_WRITE_BUFFER, m_name);
        if (!glUnmapBuffer(GL_COPY_WRITE_BUFFER))
            platform::LogLine("gfx: a buffer's storage was lost while it was written\n");
        return D3D_OK;
    }
    if (!m_lockSize)
        return D3D_OK;
    glBindBuffer(GL_COPY_WRITE_BUFFER, m_name);
    if (m_lockWhole || m_lockOffset + m_lockSize > m_storageSize)
    {
        // New storage holds the whole copy: what was written before, zeros between.
        m_storageSize = m_copySize;
        glBufferData(GL_COPY_WRITE_BUFFER, GLsizeiptr(m_storageSize), m_cpu.get(), m_glUsage);
    }
    else
        glBufferSubData(GL_COPY_WRITE_BUFFER, m_lockOffset, m_lockSize, m_cpu.get() + m_lockOffset);
    return D3D_OK;
}

namespace
{
constinit CSlotPool gVertexBufferSlots{sizeof(GLVertexBuffer), alignof(GLVertexBuffer), 256};
} // namespace

GLVertexBuffer::GLVertexBuffer(uint32_t size, uint32_t usage, uint32_t fvf, D3DPOOL pool)
    : m_buffer(size, usage), m_usage(usage), m_fvf(fvf), m_pool(pool)
{
}

void* GLVertexBuffer::operator new(std::size_t size)
{
    return gVertexBufferSlots.Take(size);
}

void GLVertexBuffer::operator delete(void* at, std::size_t size)
{
    gVertexBufferSlots.Give(at, size);
}

HRESULT GLVertexBuffer::GetDesc(D3DVERTEXBUFFER_DESC* desc)
{
    if (!desc)
        return D3DERR_INVALIDCALL;
    *desc = {D3DFMT_UNKNOWN, D3DRTYPE_VERTEXBUFFER, m_usage, m_pool, m_buffer.Size(), m_fvf};
    return D3D_OK;
}

GLIndexBuffer::GLIndexBuffer(uint32_t size, uint32_t usage, D3DFORMAT format, D3DPOOL pool)
    : m_buffer(size, usage), m_usage(usage), m_format(format), m_pool(pool)
{
}

HRESULT GLIndexBuffer::GetDesc(D3DINDEXBUFFER_DESC* desc)
{
    if (!desc)
        return D3DERR_INVALIDCALL;
    *desc = {m_format, D3DRTYPE_INDEXBUFFER, m_usage, m_pool, m_buffer.Size()};
    return D3D_OK;
}

GLTexture::GLTexture(uint32_t width, uint32_t height, uint32_t levels, uint32_t usage, const TextureFormat& format,
                     D3DPOOL pool)
    : m_format(format), m_usage(usage), m_pool(pool)
{
    uint32_t w = width, h = height;
    while (true)
    {
        Level level;
        level.width = w;
        level.height = h;
        if (format.compressed)
        {
            level.pitch = std::max(1u, (w + 3) / 4) * format.bytesPerPixel;
            level.rows = std::max(1u, (h + 3) / 4);
        }
        else
        {
            level.pitch = w * format.bytesPerPixel;
            level.rows = h;
        }
        level.data = ZeroedBuffer<uint8_t>(size_t(level.pitch) * level.rows);
        m_levels.push_back(std::move(level));
        if ((levels && m_levels.size() >= levels) || (w == 1 && h == 1))
            break;
        w = std::max(1u, w / 2);
        h = std::max(1u, h / 2);
    }
}

GLuint GLTexture::Prepare()
{
    if (m_written)
        UploadWritten();
    else
        MakeStorage();
    return m_name;
}

// The GL texture is made when it is first bound, attached or read, not with the object or its
// first write: a texture not drawn yet (a font's first page before any glyph, the picture of a
// hidden window) holds no driver memory. The active unit is left as it was, as a caller may be binding units when it
// asks for the name.
bool GLTexture::MakeStorage()
{
    if (m_name)
        return false;
    GLint activeUnit = GL_TEXTURE0;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &activeUnit);
    glActiveTexture(kUploadUnit);
    glGenTextures(1, &m_name);
    glBindTexture(GL_TEXTURE_2D, m_name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, GLint(m_levels.size() - 1));
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, m_format.swizzle);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    // Plain formats get their storage without data: a new texture's content is undefined in
    // Direct3D, every written level is uploaded whole from the copy, and sending the zeroed copy
    // here cost as much as the upload of the real picture that follows.
    for (uint32_t i = 0; i < m_levels.size(); ++i)
    {
        const Level& l = m_levels[i];
        if (m_format.compressed)
            glCompressedTexImage2D(GL_TEXTURE_2D, GLint(i), m_format.internalFormat, GLsizei(l.width),
                                   GLsizei(l.height), 0, GLsizei(l.data.size()), l.data.data());
        else
            glTexImage2D(GL_TEXTURE_2D, GLint(i), GLint(m_format.internalFormat), GLsizei(l.width), GLsizei(l.height),
                         0, m_format.format, m_format.type, nullptr);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GLenum(activeUnit));
    return true;
}

CompiledShader::~CompiledShader()
{
    if (name && SDL_GL_GetCurrentContext())
        glDeleteShader(name);
}

GLTexture::~GLTexture()
{
    if (m_name && SDL_GL_GetCurrentContext())
        glDeleteTextures(1, &m_name);
}

HRESULT GLTexture::GetLevelDesc(uint32_t level, D3DSURFACE_DESC* desc)
{
    if (!desc || level >= m_levels.size())
        return D3DERR_INVALIDCALL;
    *desc = {m_format.d3d,          D3DRTYPE_SURFACE,      m_usage, m_pool, D3DMULTISAMPLE_NONE, 0,
             m_levels[level].width, m_levels[level].height};
    return D3D_OK;
}

HRESULT GLTexture::LockRect(uint32_t level, D3DLOCKED_RECT* locked, const RECT* rect, uint32_t)
{
    if (!locked || level >= m_levels.size() || m_levels[level].locked)
        return D3DERR_INVALIDCALL;
    Level& l = m_levels[level];
    size_t offset = 0;
    if (rect)
    {
        if (rect->left < 0 || rect->top < 0 || rect->right <= rect->left || rect->bottom <= rect->top ||
            uint32_t(rect->right) > l.width || uint32_t(rect->bottom) > l.height)
            return D3DERR_INVALIDCALL;
        if (m_format.compressed)
            offset = size_t(rect->top / 4) * l.pitch + size_t(rect->left / 4) * m_format.bytesPerPixel;
        else
            offset = size_t(rect->top) * l.pitch + size_t(rect->left) * m_format.bytesPerPixel;
    }
    l.locked = true;
    locked->Pitch = int32_t(l.pitch);
    locked->pBits = l.data.data() + offset;
    return D3D_OK;
}

// A written level reaches the driver when the texture is next bound, attached or read, not at
// the unlock: most pictures of an interface belong to windows that are hidden when it is built,
// and a picture that is never drawn then costs neither GL storage nor an upload. A level written
// several times before that is uploaded once, with its last contents. A render target's levels
// go at once, as the device draws into it after the unlock and a later upload of the copy would
// overwrite that drawing.
HRESULT GLTexture::UnlockRect(uint32_t level)
{
    if (level >= m_levels.size() || !m_levels[level].locked)
        return D3DERR_INVALIDCALL;
    m_levels[level].locked = false;
    m_levels[level].written = true;
    m_written = true;
    ++s_pendingWrites;
    if (m_usage & D3DUSAGE_RENDERTARGET)
        UploadWritten();
    return D3D_OK;
}

// Levels go up in order, so that a written level below the top of a chain that makes its own
// mipmaps replaces the generated one, as it would had it been uploaded at its unlock after the
// top level.
void GLTexture::UploadWritten()
{
    m_written = false;
    // A compressed texture made now took every level from the copies.
    if (MakeStorage() && m_format.compressed)
    {
        for (Level& l : m_levels)
            l.written = false;
        return;
    }
    GLint activeUnit = GL_TEXTURE0;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &activeUnit);
    glActiveTexture(kUploadUnit);
    glBindTexture(GL_TEXTURE_2D, m_name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    for (uint32_t level = 0; level < m_levels.size(); ++level)
    {
        if (!m_levels[level].written)
            continue;
        m_levels[level].written = false;
        Upload(level);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GLenum(activeUnit));
}

void GLTexture::Upload(uint32_t level)
{
    const Level& l = m_levels[level];
    if (m_format.compressed)
        glCompressedTexSubImage2D(GL_TEXTURE_2D, GLint(level), 0, 0, GLsizei(l.width), GLsizei(l.height),
                                  m_format.internalFormat, GLsizei(l.data.size()), l.data.data());
    else
        glTexSubImage2D(GL_TEXTURE_2D, GLint(level), 0, 0, GLsizei(l.width), GLsizei(l.height), m_format.format,
                        m_format.type, l.data.data());
    if (level == 0 && (m_usage & D3DUSAGE_AUTOGENMIPMAP) && m_levels.size() > 1 && !m_format.compressed)
        glGenerateMipmap(GL_TEXTURE_2D);
}

HRESULT GLTexture::GetSurfaceLevel(uint32_t level, IDirect3DSurface9** surface)
{
    if (!surface)
        return D3DERR_INVALIDCALL;
    *surface = nullptr;
    if (level >= m_levels.size())
        return D3DERR_INVALIDCALL;
    // Surfaces exist to be drawn into or read; a plain texture is written through LockRect.
    if (!(m_usage & D3DUSAGE_RENDERTARGET))
    {
        if (!std::exchange(m_surfaceRefused, true))
            platform::LogLine("gfx: surface of a texture that is not a render target is not supported by the OpenGL "
                              "layer\n");
        return D3DERR_INVALIDCALL;
    }
    *surface = GLSurface::ForTextureLevel(this, level, m_levels[level].width, m_levels[level].height);
    return D3D_OK;
}

GLSurface::GLSurface(Kind kind, D3DFORMAT format, uint32_t width, uint32_t height)
    : m_kind(kind), m_format(format), m_width(width), m_height(height)
{
}

GLSurface::~GLSurface()
{
    if (m_texture)
        m_texture->Release();
    if (m_renderbuffer && SDL_GL_GetCurrentContext())
        glDeleteRenderbuffers(1, &m_renderbuffer);
}

GLSurface* GLSurface::ForBackBuffer(Kind kind, IDirect3DDevice9Ex* device)
{
    auto* surface = new GLSurface(kind, kind == Kind::BackBufferColor ? D3DFMT_A8R8G8B8 : D3DFMT_D24S8, 0, 0);
    surface->m_device = device;
    return surface;
}

GLSurface* GLSurface::ForTextureLevel(GLTexture* texture, uint32_t level, uint32_t width, uint32_t height)
{
    auto* surface = new GLSurface(Kind::TextureLevel, texture->Format(), width, height);
    texture->AddRef();
    surface->m_texture = texture;
    surface->m_level = level;
    return surface;
}

GLSurface* GLSurface::CreateDepthBuffer(uint32_t width, uint32_t height, D3DFORMAT format)
{
    GLenum internalFormat;
    GLenum attachment = GL_DEPTH_ATTACHMENT;
    switch (format)
    {
    case D3DFMT_D16: internalFormat = GL_DEPTH_COMPONENT16; break;
    case D3DFMT_D24X8: internalFormat = GL_DEPTH_COMPONENT24; break;
    case D3DFMT_D32: internalFormat = GL_DEPTH_COMPONENT32; break;
    case D3DFMT_D24S8:
        internalFormat = GL_DEPTH24_STENCIL8;
        attachment = GL_DEPTH_STENCIL_ATTACHMENT;
        break;
    default: return nullptr;
    }
    auto* surface = new GLSurface(Kind::DepthBuffer, format, width, height);
    surface->m_depthAttachment = attachment;
    glGenRenderbuffers(1, &surface->m_renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, surface->m_renderbuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, internalFormat, GLsizei(width), GLsizei(height));
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    return surface;
}

HRESULT GLSurface::GetDesc(D3DSURFACE_DESC* desc)
{
    if (!desc)
        return D3DERR_INVALIDCALL;
    const bool depth = m_kind == Kind::BackBufferDepth || m_kind == Kind::DepthBuffer;
    *desc = {m_format,
             D3DRTYPE_SURFACE,
             depth ? D3DUSAGE_DEPTHSTENCIL : D3DUSAGE_RENDERTARGET,
             D3DPOOL_DEFAULT,
             D3DMULTISAMPLE_NONE,
             0,
             m_width,
             m_height};
    return D3D_OK;
}

bool GLSurface::ReadPixels(std::vector<uint32_t>& argb, uint32_t& width, uint32_t& height)
{
    if (m_kind == Kind::BackBufferColor)
        return m_device && m_device->ReadBackBuffer(argb, width, height);
    if (m_kind != Kind::TextureLevel)
        return false;
    width = m_width;
    height = m_height;
    argb.resize(size_t(width) * height);
    // Only the read binding changes, so the device's drawing target stays bound.
    GLint previous = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture->Name(), GLint(m_level));
    const bool complete = glCheckFramebufferStatus(GL_READ_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete)
        ReadTarget(m_texture->Description(), width, height, argb);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(previous));
    glDeleteFramebuffers(1, &framebuffer);
    return complete && glGetError() == GL_NO_ERROR;
}
} // namespace platform::gl
