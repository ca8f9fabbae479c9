#pragma once

// The OpenGL 3.3 core device behind IDirect3DDevice9Ex. It mirrors the Direct3D states it is
// given and turns them, at draw time and only where they changed, into GL state and the
// uniforms of the fixed-function program. The back buffer is a framebuffer object of the
// presentation size; presenting copies it to the window, so resizing the back buffer never
// depends on the window system. Shader token streams are translated into GLSL (vertex and pixel
// shaders up to model 3.0); either half may be the fixed-function stage, as on Direct3D 9.

#include "platform/gfx/D3DInterfaces.h"
#include "platform/gfx/FixedFunctionProgram.h"
#include "platform/gfx/FixedFunctionVariants.h"
#include "platform/gfx/GLShaderCache.h"
#include "platform/gfx/PresentProgram.h"

#include <epoxy/gl.h>

#include <map>
#include <set>
#include <vector>

struct SDL_Window;

namespace platform::gl
{
class GLSurface;

constexpr uint32_t kSamplerCount = 16;
constexpr uint32_t kStreamCount = 16;
constexpr uint32_t kVertexConstCount = 256;
constexpr uint32_t kPixelConstCount = 224;

class GLDevice final : public IDirect3DDevice9Ex
{
public:
    // Null when the window has no OpenGL support or the context cannot be made.
    static GLDevice* Create(HWND window, const D3DPRESENT_PARAMETERS& params, uint32_t behaviour);
    // What every GL device offers (the adapter reports it too); a created device knows its
    // driver's texture limits as well.
    static void FillCaps(D3DCAPS9* caps);
    // Whether the renderer named by GL_RENDERER keeps the cost of an anisotropic lookup within
    // its sample limit. Mesa's software rasteriser walks the whole footprint of a pixel, so a
    // texture seen edge-on can take minutes a frame there: it is offered linear filtering only.
    static bool AnisotropyIsBounded(const char* renderer);

    HRESULT TestCooperativeLevel() override;
    HRESULT CheckDeviceState(HWND window) override;
    HRESULT ResetEx(D3DPRESENT_PARAMETERS* params, D3DDISPLAYMODEEX* fullScreenMode) override;
    HRESULT PresentEx(const RECT* source, const RECT* dest, HWND window, const void* dirty, uint32_t flags) override;
    HRESULT SetMaximumFrameLatency(uint32_t) override { return D3D_OK; }
    uint32_t GetAvailableTextureMem() override;
    HRESULT GetDeviceCaps(D3DCAPS9* caps) override;
    HRESULT GetViewport(D3DVIEWPORT9* viewport) override;
    HRESULT SetViewport(const D3DVIEWPORT9* viewport) override;
    HRESULT BeginScene() override;
    HRESULT EndScene() override;
    HRESULT Clear(uint32_t count, const RECT* rects, uint32_t flags, D3DCOLOR color, float z,
                  uint32_t stencil) override;
    HRESULT SetSoftwareVertexProcessing(BOOL) override { return D3D_OK; }

    HRESULT SetRenderState(D3DRENDERSTATETYPE state, uint32_t value) override;
    HRESULT SetTextureStageState(uint32_t stage, D3DTEXTURESTAGESTATETYPE type, uint32_t value) override;
    HRESULT SetSamplerState(uint32_t sampler, D3DSAMPLERSTATETYPE type, uint32_t value) override;
    HRESULT SetTexture(uint32_t stage, IDirect3DBaseTexture9* texture) override;
    HRESULT SetFVF(uint32_t fvf) override;
    HRESULT GetFVF(uint32_t* fvf) override;
    HRESULT SetVertexShader(IDirect3DVertexShader9* shader) override;
    HRESULT SetVertexDeclaration(IDirect3DVertexDeclaration9* declaration) override;
    HRESULT SetPixelShader(IDirect3DPixelShader9* shader) override;
    HRESULT SetStreamSource(uint32_t stream, IDirect3DVertexBuffer9* buffer, uint32_t offset, uint32_t stride) override;
    HRESULT SetIndices(IDirect3DIndexBuffer9* buffer) override;
    HRESULT SetTransform(D3DTRANSFORMSTATETYPE type, const D3DMATRIX* matrix) override;
    HRESULT SetMaterial(const D3DMATERIAL9* material) override;
    HRESULT SetLight(uint32_t index, const D3DLIGHT9* light) override;
    HRESULT LightEnable(uint32_t index, BOOL enable) override;
    HRESULT SetVertexShaderConstantF(uint32_t start, const float* data, uint32_t count) override;
    HRESULT SetPixelShaderConstantF(uint32_t start, const float* data, uint32_t count) override;
    HRESULT SetVertexShaderConstantI(uint32_t start, const int32_t* data, uint32_t count) override;
    HRESULT SetVertexShaderConstantB(uint32_t start, const BOOL* data, uint32_t count) override;
    HRESULT SetPixelShaderConstantI(uint32_t start, const int32_t* data, uint32_t count) override;
    HRESULT SetPixelShaderConstantB(uint32_t start, const BOOL* data, uint32_t count) override;
    HRESULT GetVertexShaderConstantF(uint32_t start, float* data, uint32_t count) override;
    HRESULT GetPixelShaderConstantF(uint32_t start, float* data, uint32_t count) override;
    HRESULT SetStreamSourceFreq(uint32_t stream, uint32_t frequency) override;
    HRESULT GetStreamSourceFreq(uint32_t stream, uint32_t* frequency) override;
    HRESULT GetStreamSource(uint32_t stream, IDirect3DVertexBuffer9** buffer, uint32_t* offset,
                            uint32_t* stride) override;
    HRESULT GetVertexDeclaration(IDirect3DVertexDeclaration9** declaration) override;
    HRESULT GetIndices(IDirect3DIndexBuffer9** buffer) override;
    HRESULT GetSamplerState(uint32_t sampler, D3DSAMPLERSTATETYPE type, uint32_t* value) override;
    HRESULT GetTextureStageState(uint32_t stage, D3DTEXTURESTAGESTATETYPE type, uint32_t* value) override;
    HRESULT CreateVertexDeclaration(const D3DVERTEXELEMENT9* elements,
                                    IDirect3DVertexDeclaration9** declaration) override;
    HRESULT StretchRect(IDirect3DSurface9* source, const RECT* sourceRect, IDirect3DSurface9* dest,
                        const RECT* destRect, D3DTEXTUREFILTERTYPE filter) override;
    HRESULT SetScissorRect(const RECT* rect) override;
    HRESULT GetScissorRect(RECT* rect) override;

    HRESULT DrawPrimitive(D3DPRIMITIVETYPE type, uint32_t startVertex, uint32_t primitiveCount) override;
    HRESULT DrawIndexedPrimitive(D3DPRIMITIVETYPE type, int32_t baseVertex, uint32_t minIndex, uint32_t vertexCount,
                                 uint32_t startIndex, uint32_t primitiveCount) override;
    HRESULT DrawPrimitiveUP(D3DPRIMITIVETYPE type, uint32_t primitiveCount, const void* vertices,
                            uint32_t stride) override;
    HRESULT DrawIndexedPrimitiveUP(D3DPRIMITIVETYPE type, uint32_t minIndex, uint32_t vertexCount,
                                   uint32_t primitiveCount, const void* indices, D3DFORMAT indexFormat,
                                   const void* vertices, uint32_t stride) override;

    HRESULT CreateTexture(uint32_t width, uint32_t height, uint32_t levels, uint32_t usage, D3DFORMAT format,
                          D3DPOOL pool, IDirect3DTexture9** texture, void* shared) override;
    HRESULT CreateVertexBuffer(uint32_t length, uint32_t usage, uint32_t fvf, D3DPOOL pool,
                               IDirect3DVertexBuffer9** buffer, void* shared) override;
    HRESULT CreateIndexBuffer(uint32_t length, uint32_t usage, D3DFORMAT format, D3DPOOL pool,
                              IDirect3DIndexBuffer9** buffer, void* shared) override;
    HRESULT CreateVertexShader(const uint32_t* function, IDirect3DVertexShader9** shader) override;
    HRESULT CreatePixelShader(const uint32_t* function, IDirect3DPixelShader9** shader) override;
    HRESULT CreateVertexShaderFromTokens(const uint32_t* function, size_t count,
                                         IDirect3DVertexShader9** shader) override;
    HRESULT CreatePixelShaderFromTokens(const uint32_t* function, size_t count,
                                        IDirect3DPixelShader9** shader) override;

    bool ReadBackBuffer(std::vector<uint32_t>& argb, uint32_t& width, uint32_t& height) override;

    HRESULT CreateDepthStencilSurface(uint32_t width, uint32_t height, D3DFORMAT format,
                                      D3DMULTISAMPLE_TYPE multiSample, uint32_t quality, BOOL discard,
                                      IDirect3DSurface9** surface, void* shared) override;
    HRESULT GetRenderTarget(uint32_t index, IDirect3DSurface9** surface) override;
    HRESULT SetRenderTarget(uint32_t index, IDirect3DSurface9* surface) override;
    HRESULT GetDepthStencilSurface(IDirect3DSurface9** surface) override;
    HRESULT SetDepthStencilSurface(IDirect3DSurface9* surface) override;
    void SetGammaRamp(uint32_t swapChain, uint32_t flags, const D3DGAMMARAMP* ramp) override;
    HRESULT GetRenderState(D3DRENDERSTATETYPE state, uint32_t* value) override;
    HRESULT GetBackBuffer(uint32_t swapChain, uint32_t index, IDirect3DSurface9** surface) override;
    HRESULT GetTexture(uint32_t stage, IDirect3DBaseTexture9** texture) override;
    HRESULT GetVertexShader(IDirect3DVertexShader9** shader) override;
    HRESULT GetPixelShader(IDirect3DPixelShader9** shader) override;
    HRESULT UpdateTexture(IDirect3DBaseTexture9* source, IDirect3DBaseTexture9* destination) override;
    void GetGammaRamp(uint32_t swapChain, D3DGAMMARAMP* ramp) override;

protected:
    ~GLDevice() override;

private:
    struct Light
    {
        D3DLIGHT9 light{};
        bool enabled = false;
    };
    struct Stream
    {
        IDirect3DVertexBuffer9* buffer = nullptr;
        uint32_t offset = 0, stride = 0, frequency = 1;
    };
    // What a draw reads its vertices from: the bound streams, or user memory as stream 0.
    struct DrawSource
    {
        GLuint userBuffer = 0;
        uint32_t userStride = 0;
        uint32_t firstVertex = 0, vertexCount = 0; // checked against the buffers; 0: not checked
        bool indexed = false;
    };
    // One vertex input as sent to GL; the device keeps the last set sent and sends a new one
    // only when it differs.
    struct VertexAttribute
    {
        GLuint buffer = 0;
        GLint components = 0;
        GLenum type = 0;
        GLboolean normalised = GL_FALSE;
        GLsizei stride = 0;
        uintptr_t pointer = 0;
        GLuint divisor = 0;
        bool enabled = false;
        bool operator==(const VertexAttribute&) const = default;
    };
    struct VertexInputs
    {
        const ShaderProgram* program = nullptr; // null: nothing sent yet
        VertexAttribute attributes[16];
        bool pretransformed = false, hasDiffuse = false, hasSpecular = false, hasNormal = false;
        bool operator==(const VertexInputs&) const = default;
    };
    // A buffer that draws from user memory fill one after another; when full it is given new
    // storage (the draws already made keep the old) and filled again from the start. Where the
    // driver can, the storage stays mapped, so filling it is a copy and no GL call.
    struct StreamRing
    {
        GLuint name = 0;
        GLenum target = 0;
        uint64_t capacity = 0, used = 0;
        void* mapped = nullptr;
        uint64_t renewedAtFrame = 0;
    };
    // The groups of fixed-function uniforms a state change leaves stale.
    enum : uint32_t
    {
        kUniformTransforms = 1u << 0,
        kUniformViewport = 1u << 1,
        kUniformRenderStates = 1u << 2,
        kUniformMaterial = 1u << 3,
        kUniformLights = 1u << 4,
        kUniformStages = 1u << 5,
        kUniformTextureBound = 1u << 6,
        kUniformAll = (1u << 7) - 1,
    };
    static constexpr uint32_t kAllUnits = (1u << kSamplerCount) - 1;

    GLDevice(SDL_Window* window, void* context, const D3DPRESENT_PARAMETERS& params);
    bool Initialise();
    bool CreateBackBuffer(uint32_t width, uint32_t height);
    void DestroyBackBuffer();
    void SetDefaultStates();
    void ApplyViewport();
    void ApplyDepthRange(bool raw);
    void UploadBumpEnvironment(const ShaderProgram& program);
    // A new target (or back buffer) is drawn whole: the viewport and the scissor cover it.
    void CoverTarget();
    void ApplyScissor();
    // Copies the back buffer's `source` rectangle into the window's `dest` rectangle of the same
    // size, top row first, leaving out what lies outside either; then the device's own states
    // are stale.
    void CopyToWindow(const RECT& source, const RECT& dest, int windowWidth, int windowHeight);
    void ApplyRasterState();
    void ApplyStencilState();
    void ApplyDepthBias();
    void ApplyUniforms(const ShaderProgram& program);
    void ApplyLightUniforms(const FixedFunctionUniforms& u);
    void ApplyFogUniforms(const FixedFunctionUniforms& u);
    // The states of the current draw that pick its fixed-function variant.
    FixedFunctionKey CurrentFixedFunctionKey() const;
    // Names the states besides the key that a software rasteriser generates a draw's code for.
    uint64_t FixedFunctionStates() const;
    void ApplySampler(uint32_t sampler);
    // Copies user vertices or indices into the ring at a multiple of `alignment`; returns the
    // byte offset they start at.
    uint64_t StreamUserData(StreamRing& ring, const void* data, uint64_t bytes, uint32_t alignment);
    void RenewStreamRing(StreamRing& ring, uint64_t bytes);
    void ApplyConstants(const ShaderProgram& program);
    void ApplyTextures();
    // Chooses and prepares the program and the vertex inputs; false (with a log line) when the
    // draw cannot run. `instances` is the repetition count of stream 0 (1 without instancing).
    bool PrepareDraw(const char* call, const DrawSource& source, uint32_t& instances);
    // Write-only buffers hold storage up to what was written: an indexed draw makes its
    // streams' storage reach the vertices it names.
    void CoverIndexedRange(int64_t vertexEnd);
    bool BindVertexInputs(const char* call, const ShaderProgram& program,
                          const std::vector<D3DVERTEXELEMENT9>& elements, const DrawSource& source, uint32_t instances);
    // The elements of the vertex format: the declaration's, or those the FVF implies.
    bool CurrentElements(std::vector<D3DVERTEXELEMENT9>& elements, uint32_t& fvfStride);
    HRESULT CreateShader(const uint32_t* function, size_t count, bool vertex, IUnknownObject** shader);
    // Binds the framebuffer of the current colour and depth targets.
    void BindTargets();
    void ResetTargets();
    void Warn(const char* what, uint32_t value);

    SDL_Window* m_window;
    void* m_context;
    D3DPRESENT_PARAMETERS m_params;
    FixedFunctionProgram m_program;
    FixedFunctionVariants m_variants;
    PresentProgram m_present;
    // The back buffer's colour is a texture, so that a present can read it in a draw.
    GLuint m_vao = 0, m_fbo = 0, m_colorTexture = 0, m_depthBuffer = 0;
    StreamRing m_streamVertices{0, GL_ARRAY_BUFFER}, m_streamIndices{0, GL_ELEMENT_ARRAY_BUFFER};
    // Presents so far: a stream ring tells by it whether it filled within one frame.
    uint64_t m_frames = 0;
    GLuint m_samplers[kSamplerCount] = {};
    GLuint m_readFbo = 0, m_drawFbo = 0;
    uint32_t m_backWidth = 0, m_backHeight = 0;
    bool m_anisotropy = false;
    bool m_persistentStreams = false;
    GLint m_maxTextureSize = 0;
    GLint m_maxViewport[2] = {};

    uint32_t m_renderStates[256] = {};
    uint32_t m_stageStates[8][32] = {};
    uint32_t m_samplerStates[kSamplerCount][16] = {};
    IDirect3DBaseTexture9* m_textures[kSamplerCount] = {};
    Stream m_streams[kStreamCount];
    IDirect3DIndexBuffer9* m_indices = nullptr;
    uint32_t m_fvf = 0;
    IDirect3DVertexDeclaration9* m_declaration = nullptr;
    IDirect3DVertexShader9* m_vertexShader = nullptr;
    IDirect3DPixelShader9* m_pixelShader = nullptr;
    float m_vertexConstF[kVertexConstCount][4] = {};
    float m_pixelConstF[kPixelConstCount][4] = {};
    int32_t m_vertexConstI[16][4] = {}, m_pixelConstI[16][4] = {};
    BOOL m_vertexConstB[16] = {}, m_pixelConstB[16] = {};
    GLShaderCache m_shaderCache;
    const ShaderProgram* m_lastProgram = nullptr;
    D3DMATRIX m_world{}, m_view{}, m_projection{}, m_textureTransforms[8]{};
    // The world-view matrix has no inverse: its normals are normalised whatever the state says.
    bool m_singularWorldView = false;
    D3DMATERIAL9 m_material{};
    std::map<uint32_t, Light> m_lights;
    D3DVIEWPORT9 m_viewport{};
    bool m_rawDepthRange = false;
    RECT m_scissor{};
    bool m_inScene = false;

    // Off-screen targets: the back buffer's own surfaces and the bound ones (one reference each).
    GLSurface* m_backColor = nullptr;
    GLSurface* m_backDepth = nullptr;
    IDirect3DSurface9* m_colorTarget = nullptr;
    IDirect3DSurface9* m_depthTarget = nullptr;
    GLuint m_targetFbo = 0;
    uint32_t m_targetWidth = 0, m_targetHeight = 0;
    D3DGAMMARAMP m_gamma{};

    bool m_rasterDirty = true, m_constantsDirty = true;
    uint32_t m_uniformsDirty = kUniformAll;
    uint32_t m_textureUnitsDirty = kAllUnits, m_samplersDirty = kAllUnits; // a bit per unit
    GLuint m_boundTextures[kSamplerCount] = {};
    // The textures' write count when the bound ones were last prepared: a texture written while
    // bound is uploaded before the next draw reads it.
    uint64_t m_preparedWrites = 0;
    VertexInputs m_inputs;
    std::vector<D3DVERTEXELEMENT9> m_elements; // the current draw's, kept for its storage
    std::set<uint64_t> m_warned;
};
} // namespace platform::gl
