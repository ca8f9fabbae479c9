#pragma once

#include "platform/gfx/D3DX.h"

#include <cstdint>

struct SD3DInfo;

// A position in the engine's pixel space (y grows the other way from the device's).
struct TPixelPosition
{
    float x = 0.0f, y = 0.0f, z = 0.0f;

    void Clear() { x = y = z = 0.0f; }
};

// The vertex of every immediate-mode drawer: position, ARGB diffuse colour, one texture
// coordinate pair (24 bytes, FVF 322).
struct PDTVertex
{
    D3DXVECTOR3 position;
    uint32_t diffuse = 0;
    D3DXVECTOR2 texCoord;
};
static_assert(sizeof(PDTVertex) == 24);

constexpr uint32_t D3DFVF_PDT = D3DFVF_XYZ | D3DFVF_DIFFUSE | D3DFVF_TEX1;

// Root of every drawing class. It carries no data of its own: the one device of the process
// and everything belonging to it are static members, filled by CGraphicDevice when it creates
// the device and emptied when it destroys it. Main thread only.
class CGraphicBase
{
public:
    enum
    {
        DEFAULT_IB_LINE,
        DEFAULT_IB_LINE_TRI,
        DEFAULT_IB_LINE_RECT,
        DEFAULT_IB_LINE_CUBE,
        DEFAULT_IB_FILL_TRI,
        DEFAULT_IB_FILL_RECT,
        DEFAULT_IB_FILL_CUBE,
        DEFAULT_IB_NUM,
    };
    static constexpr uint32_t kDynamicVertexBufferCount = 100;
    static constexpr uint32_t kDynamicVertexBufferVertices = 16;
    static constexpr uint32_t kLargeDynamicVertexBufferVertices = 10240;

    CGraphicBase() = default;
    virtual ~CGraphicBase() = default;

    // Each channel x 255, truncated, low 8 bits: values above 1.0 wrap.
    static uint32_t MakeARGB(float r, float g, float b, float a);
    static void GetBackBufferSize(uint32_t* width, uint32_t* height);
    static float GetFOV() { return ms_fov; }
    static float GetAspect() { return ms_aspect; }
    static float GetNear() { return ms_near; }
    static float GetFar() { return ms_far; }
    // Cached for 5 seconds between device queries.
    static uint32_t GetAvailableTextureMemory();
    static uint32_t GetFaceCount() { return ms_faceCount; }
    static void ResetFaceCount() { ms_faceCount = 0; }
    static void AddFaceCount(uint32_t faces) { ms_faceCount += faces; }
    static const D3DXMATRIX& GetViewMatrix() { return ms_matView; }
    static bool IsVertexShaderUsable();
    static bool IsTLVertexClipping();
    static bool IsLowTextureMemory() { return ms_lowTextureMemory; }
    // Sends the state cache's waiting batched draw first, so direct device use keeps the order.
    static IDirect3DDevice9Ex* GetDevice();

    static void PushMatrix();
    static void PopMatrix();
    static void Rotate(float degrees, float x, float y, float z);
    static void Translate(float x, float y, float z);

    static void SetPerspective(float fov, float aspect, float nearDistance, float farDistance);
    static void SetOrtho2D(float width, float height, float farDistance);
    static void SetOrtho3D(float width, float height, float nearDistance, float farDistance);
    static void UpdateProjectionMatrix();

    // Numbers 7 and above are ignored.
    static void SetDefaultIndexBuffer(uint32_t number);
    // Fills the next of the small ring buffers (fewer than 16 vertices) and binds it as stream 0.
    static bool FillDynamicVertexStream(const PDTVertex* vertices, uint32_t count);
    // The same with the one large buffer (fewer than 10,240 vertices).
    static bool FillLargeDynamicVertexStream(const PDTVertex* vertices, uint32_t count);

    static void SetScreenShake(float seconds, int32_t power);
    static void InitScreenEffect();
    static void PixelPositionToVector(const TPixelPosition& position, D3DXVECTOR3* vector);

protected:
    static bool FillStream(IDirect3DVertexBuffer9* buffer, const PDTVertex* vertices, uint32_t count);

    static inline ID3DXMesh* ms_sphereMesh = nullptr;
    static inline ID3DXMesh* ms_cylinderMesh = nullptr;
    static inline HRESULT ms_lastResult = 0;
    static inline int32_t ms_screenWidth = 0;
    static inline int32_t ms_screenHeight = 0;
    static inline uint32_t ms_adapterIndex = 0;
    static inline uint32_t ms_deviceIndex = 0;
    static inline uint32_t ms_modeIndex = 0;
    static inline HWND ms_window = nullptr;
    static inline IDirect3D9Ex* ms_d3d = nullptr;
    static inline IDirect3DDevice9Ex* ms_device = nullptr;
    static inline ID3DXMatrixStack* ms_matrixStack = nullptr;
    static inline D3DVIEWPORT9 ms_viewport{};
    static inline uint32_t ms_faceCount = 0;
    static inline D3DCAPS9 ms_caps{};
    static inline D3DPRESENT_PARAMETERS ms_presentParams{};
    static inline uint32_t ms_behaviourFlags = 0;
    static inline uint32_t ms_ptntFVF = 0;
    static inline uint32_t ms_pnt2FVF = 0;
    static inline float ms_fov = 0.0f;
    static inline float ms_aspect = 0.0f;
    static inline float ms_near = 0.0f;
    static inline float ms_far = 0.0f;
    static inline uint32_t ms_shakeEndTime = 0;
    static inline int32_t ms_shakePower = 0;
    static inline bool ms_lowTextureMemory = false;
    static inline IDirect3DVertexBuffer9* ms_dynamicVertexBuffers[kDynamicVertexBufferCount] = {};
    static inline uint32_t ms_nextDynamicVertexBuffer = 0;
    static inline IDirect3DVertexBuffer9* ms_largeDynamicVertexBuffer = nullptr;
    static inline IDirect3DIndexBuffer9* ms_defaultIndexBuffers[DEFAULT_IB_NUM] = {};

    static inline D3DXMATRIX ms_matIdentity{};
    static inline D3DXMATRIX ms_matView{};
    static inline D3DXMATRIX ms_matProj{};
    static inline D3DXMATRIX ms_matInverseView{};
    static inline D3DXMATRIX ms_matBillboard{};
    static inline D3DXMATRIX ms_matWorld{};
    static inline D3DXMATRIX ms_matWorldView{};

    static inline D3DXVECTOR3 ms_pickRayOrigin{};
    static inline D3DXVECTOR3 ms_pickRayDirection{};

    static inline uint32_t ms_textureMemoryNextQuery = 0;
    static inline uint32_t ms_textureMemoryCached = 0;
};
