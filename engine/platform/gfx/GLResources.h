#pragma once

// OpenGL objects behind the layer's buffers and textures. Each keeps a CPU copy that Lock
// hands out. A buffer's Unlock uploads the locked range (a discard or whole-buffer lock orphans
// the GL storage first, so the driver never waits for draws still using the old contents); a
// write-only buffer's partial lock is the exception: it hands out the mapped GL storage itself.
// A texture's written levels are uploaded when it is next bound, attached or read.

#include "platform/gfx/D3DInterfaces.h"
#include "platform/gfx/ShaderTranslator.h"
#include "platform/memory/ZeroedBuffer.h"

#include <epoxy/gl.h>

#include <cstddef>
#include <memory>
#include <vector>

namespace platform::gl
{
class GLBuffer
{
public:
    GLBuffer(uint32_t size, uint32_t usage);
    ~GLBuffer();
    HRESULT Lock(uint32_t offset, uint32_t size, void** data, uint32_t flags);
    HRESULT Unlock();
    GLuint Name() const { return m_name; }
    uint32_t Size() const { return m_size; }

    // Bytes of the CPU copy and of the GL storage made so far (the whole size but for a
    // write-only buffer, whose storage grows to the furthest byte written, and whose copy is
    // dropped while its partial locks write the storage directly).
    uint32_t CopySize() const { return m_copySize; }
    uint32_t StorageSize() const { return m_storageSize; }
    // A draw about to read up to this byte: storage that does not reach it grows, zero-filled.
    void CoverStorage(uint64_t end);

private:
    void GrowCopy(uint32_t end, uint32_t writtenFrom);
    // The GL storage of [offset, offset + size), grown first if it does not reach that far; null
    // when the driver gives no mapping. Expects the buffer bound to GL_COPY_WRITE_BUFFER.
    void* MapStorage(uint32_t offset, uint32_t size);
    // Storage up to this byte holding what it held before and zeros after it.
    void GrowStorage(uint32_t end);
    // Makes the CPU copy again from the storage after direct writes dropped it.
    void TakeBackCopy();

    // A write-only buffer's contents are undefined until written, and a pooled deform buffer is
    // made for the largest body of its class while most bodies write a small part of it: its
    // copy and storage are made up to the bytes locked so far, never cleared twice, so a crowd
    // of small bodies does not pay for empty vertices. Bytes skipped by a lock read as zero.
    std::unique_ptr<uint8_t[]> m_cpu;
    uint32_t m_size = 0;
    uint32_t m_copySize = 0;
    uint32_t m_storageSize = 0;
    bool m_grows = false;
    // The context the name belongs to.
    void* m_context = nullptr;
    GLuint m_name = 0;
    bool m_locked = false;
    uint32_t m_lockOffset = 0;
    uint32_t m_lockSize = 0;
    bool m_lockWhole = false;
    // The current lock writes the mapped storage; the copy is then dropped until a lock that
    // needs it reads the storage back.
    bool m_lockMapped = false;
    bool m_copyDropped = false;
    GLenum m_glUsage;
};

class GLVertexBuffer final : public IDirect3DVertexBuffer9
{
public:
    GLVertexBuffer(uint32_t size, uint32_t usage, uint32_t fvf, D3DPOOL pool);
    // Every character's deform makes one: they come from a slot pool of their own.
    static void* operator new(std::size_t size);
    static void operator delete(void* at, std::size_t size);
    HRESULT Lock(uint32_t offset, uint32_t size, void** data, uint32_t flags) override
    {
        return m_buffer.Lock(offset, size, data, flags);
    }
    HRESULT Unlock() override { return m_buffer.Unlock(); }
    HRESULT GetDesc(D3DVERTEXBUFFER_DESC* desc) override;
    const GLBuffer& Buffer() const { return m_buffer; }
    void CoverStorage(uint64_t end) { m_buffer.CoverStorage(end); }

private:
    GLBuffer m_buffer;
    uint32_t m_usage;
    uint32_t m_fvf;
    D3DPOOL m_pool;
};

class GLIndexBuffer final : public IDirect3DIndexBuffer9
{
public:
    GLIndexBuffer(uint32_t size, uint32_t usage, D3DFORMAT format, D3DPOOL pool);
    HRESULT Lock(uint32_t offset, uint32_t size, void** data, uint32_t flags) override
    {
        return m_buffer.Lock(offset, size, data, flags);
    }
    HRESULT Unlock() override { return m_buffer.Unlock(); }
    HRESULT GetDesc(D3DINDEXBUFFER_DESC* desc) override;
    const GLBuffer& Buffer() const { return m_buffer; }
    D3DFORMAT Format() const { return m_format; }

private:
    GLBuffer m_buffer;
    uint32_t m_usage;
    D3DFORMAT m_format;
    D3DPOOL m_pool;
};

struct TextureFormat
{
    D3DFORMAT d3d;
    GLenum internalFormat;
    GLenum format;
    GLenum type;
    uint32_t bytesPerPixel; // bytes per 4x4 block for compressed formats
    bool compressed;
    GLint swizzle[4];
};

// Deletes the buffer objects kept for reuse in the current context; the device calls it before
// its context goes, so no name of a deleted context is handed out in a later one.
void ForgetSpareBufferNames();

// The GL description of a texture format; null when the layer cannot hold it.
const TextureFormat* FindTextureFormat(D3DFORMAT format);
bool HasS3tc();
// Whether drawing into the format keeps Direct3D's channels: GL writes its red output into a
// one-channel target, which is right for luminance and R32F but not for an alpha channel.
bool IsRenderTargetFormat(const TextureFormat& format);
// Reads the bound read framebuffer's colour, of the format, as ARGB rows.
void ReadTarget(const TextureFormat& format, uint32_t width, uint32_t height, std::vector<uint32_t>& argb);

class GLTexture final : public IDirect3DTexture9
{
public:
    // levels 0 = the whole chain down to 1x1.
    GLTexture(uint32_t width, uint32_t height, uint32_t levels, uint32_t usage, const TextureFormat& format,
              D3DPOOL pool);
    ~GLTexture() override;
    uint32_t GetLevelCount() override { return uint32_t(m_levels.size()); }
    HRESULT GetLevelDesc(uint32_t level, D3DSURFACE_DESC* desc) override;
    HRESULT LockRect(uint32_t level, D3DLOCKED_RECT* locked, const RECT* rect, uint32_t flags) override;
    HRESULT UnlockRect(uint32_t level) override;
    HRESULT GetSurfaceLevel(uint32_t level, IDirect3DSurface9** surface) override;
    // The GL texture, made on the first call, holding every level written so far.
    GLuint Name()
    {
        if (m_name && !m_written)
            return m_name;
        return Prepare();
    }
    bool HasStorage() const { return m_name != 0; }
    D3DFORMAT Format() const { return m_format.d3d; }
    const TextureFormat& Description() const { return m_format; }
    // Counts the writes that wait for a texture's next use: a device whose bound textures were
    // prepared at another count prepares them again before it draws.
    static uint64_t PendingWrites() { return s_pendingWrites; }

private:
    struct Level
    {
        uint32_t width, height, pitch, rows;
        // Zero until written: a page that is never locked (a font page no glyph reached) keeps
        // its copy unbacked.
        ZeroedBuffer<uint8_t> data;
        bool locked = false;
        // Unlocked since the driver last took the copy.
        bool written = false;
    };
    GLuint Prepare();
    void UploadWritten();
    void Upload(uint32_t level);
    // True when it made the GL texture now.
    bool MakeStorage();

    std::vector<Level> m_levels;
    const TextureFormat& m_format;
    uint32_t m_usage;
    D3DPOOL m_pool;
    GLuint m_name = 0;
    bool m_written = false;
    bool m_surfaceRefused = false; // GetSurfaceLevel's refusal is logged once
    static inline uint64_t s_pendingWrites = 0;
};

// A surface of the GL device: the back buffer's colour or depth (owned by the device, which
// keeps their size current), a level of a render-target texture (holding a reference to the
// texture), or a depth-stencil renderbuffer of its own.
class GLSurface final : public IDirect3DSurface9
{
public:
    enum class Kind
    {
        BackBufferColor,
        BackBufferDepth,
        TextureLevel,
        DepthBuffer,
    };

    // The device outlives the surfaces it hands out for its back buffer; they hold no reference
    // to it, so that the device's own references to them make no cycle.
    static GLSurface* ForBackBuffer(Kind kind, IDirect3DDevice9Ex* device);
    static GLSurface* ForTextureLevel(GLTexture* texture, uint32_t level, uint32_t width, uint32_t height);
    // Null for a format that is not a depth format.
    static GLSurface* CreateDepthBuffer(uint32_t width, uint32_t height, D3DFORMAT format);

    HRESULT GetDesc(D3DSURFACE_DESC* desc) override;
    bool ReadPixels(std::vector<uint32_t>& argb, uint32_t& width, uint32_t& height) override;

    Kind GetKind() const { return m_kind; }
    GLTexture* Texture() const { return m_texture; }
    uint32_t Level() const { return m_level; }
    GLuint Renderbuffer() const { return m_renderbuffer; }
    // The framebuffer attachment point of a depth buffer (depth-stencil or depth only).
    GLenum DepthAttachment() const { return m_depthAttachment; }
    uint32_t Width() const { return m_width; }
    uint32_t Height() const { return m_height; }
    void SetSize(uint32_t width, uint32_t height)
    {
        m_width = width;
        m_height = height;
    }

protected:
    ~GLSurface() override;

private:
    GLSurface(Kind kind, D3DFORMAT format, uint32_t width, uint32_t height);

    Kind m_kind;
    D3DFORMAT m_format;
    uint32_t m_width;
    uint32_t m_height;
    IDirect3DDevice9Ex* m_device = nullptr;
    GLTexture* m_texture = nullptr;
    uint32_t m_level = 0;
    GLuint m_renderbuffer = 0;
    GLenum m_depthAttachment = GL_DEPTH_STENCIL_ATTACHMENT;
};

// A translated shader compiled into a GL shader object. One exists per distinct token stream;
// the shader objects made from that stream share it.
struct CompiledShader
{
    ShaderTranslation translation;
    GLuint name = 0;
    CompiledShader() = default;
    CompiledShader(const CompiledShader&) = delete;
    CompiledShader& operator=(const CompiledShader&) = delete;
    ~CompiledShader();
};

class GLVertexShader final : public IDirect3DVertexShader9
{
public:
    explicit GLVertexShader(std::shared_ptr<const CompiledShader> compiled) : m_compiled(std::move(compiled)) {}
    const CompiledShader& Compiled() const { return *m_compiled; }

private:
    std::shared_ptr<const CompiledShader> m_compiled;
};

class GLPixelShader final : public IDirect3DPixelShader9
{
public:
    explicit GLPixelShader(std::shared_ptr<const CompiledShader> compiled) : m_compiled(std::move(compiled)) {}
    const CompiledShader& Compiled() const { return *m_compiled; }

private:
    std::shared_ptr<const CompiledShader> m_compiled;
};

// The elements of a vertex declaration, without the end marker.
class GLVertexDeclaration final : public IDirect3DVertexDeclaration9
{
public:
    explicit GLVertexDeclaration(std::vector<D3DVERTEXELEMENT9> elements) : m_elements(std::move(elements)) {}
    const std::vector<D3DVERTEXELEMENT9>& Elements() const { return m_elements; }

private:
    std::vector<D3DVERTEXELEMENT9> m_elements;
};

// Texture unit used for uploads, past the sixteen samplers a pixel shader can read, so that the
// stage bindings of the device stay untouched.
constexpr GLenum kUploadUnit = GL_TEXTURE0 + 16;
} // namespace platform::gl
