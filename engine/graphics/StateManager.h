#pragma once

#include "base/Singleton.h"
#include "platform/gfx/D3DX.h"

#include <cstdint>
#include <vector>

// The single path by which drawing code changes device state. It mirrors what it last sent
// and forwards a state, texture, shader, stream or index setting only when it differs; each
// entry has one saved slot so that a drawer can set a state and put the old value back
// (Save/Restore pairs, no stack). Main thread only. Callers keep indexes inside the block
// (render states < 256, stages and samplers < 8, their types < 128, transforms < 300,
// streams < 16, lights < 8, vertex registers < 96, pixel registers < 224); out-of-range
// indexes are refused here rather than written past the block.
class CStateManager : public CSingleton<CStateManager>
{
public:
    static constexpr uint32_t kRenderStates = 256;
    static constexpr uint32_t kStages = 8;
    static constexpr uint32_t kStageStates = 128;
    static constexpr uint32_t kTransforms = 300;
    static constexpr uint32_t kStreams = 16;
    static constexpr uint32_t kLights = 8;
    static constexpr uint32_t kVertexConstants = 96;
    static constexpr uint32_t kPixelConstants = 224;
    // Marks a state whose device value was never sent through the cache.
    static constexpr uint32_t kUnset = 0x7FFFFFFF;

    explicit CStateManager(IDirect3DDevice9Ex* device);
    ~CStateManager() override;

    void SetDefaultState();

    bool BeginScene();
    void EndScene();

    void SetRenderState(D3DRENDERSTATETYPE state, uint32_t value);
    uint32_t GetRenderState(D3DRENDERSTATETYPE state) const;
    void SaveRenderState(D3DRENDERSTATETYPE state, uint32_t value);
    void RestoreRenderState(D3DRENDERSTATETYPE state);

    void SetTextureStageState(uint32_t stage, D3DTEXTURESTAGESTATETYPE type, uint32_t value);
    void GetTextureStageState(uint32_t stage, D3DTEXTURESTAGESTATETYPE type, uint32_t* value) const;
    void SaveTextureStageState(uint32_t stage, D3DTEXTURESTAGESTATETYPE type, uint32_t value);
    void RestoreTextureStageState(uint32_t stage, D3DTEXTURESTAGESTATETYPE type);

    void SetSamplerState(uint32_t sampler, D3DSAMPLERSTATETYPE type, uint32_t value);
    void GetSamplerState(uint32_t sampler, D3DSAMPLERSTATETYPE type, uint32_t* value) const;
    void SaveSamplerState(uint32_t sampler, D3DSAMPLERSTATETYPE type, uint32_t value);
    void RestoreSamplerState(uint32_t sampler, D3DSAMPLERSTATETYPE type);

    void SetTexture(uint32_t stage, IDirect3DBaseTexture9* texture);
    void GetTexture(uint32_t stage, IDirect3DBaseTexture9** texture) const;

    void SetFVF(uint32_t fvf);
    uint32_t GetFVF() const { return m_current.fvf; }
    void SaveFVF(uint32_t fvf);
    void RestoreFVF();

    void SetVertexShader(IDirect3DVertexShader9* shader);
    IDirect3DVertexShader9* GetVertexShader() const { return m_current.vertexShader; }
    void SetVertexDeclaration(IDirect3DVertexDeclaration9* declaration);
    void SetPixelShader(IDirect3DPixelShader9* shader);
    IDirect3DPixelShader9* GetPixelShader() const { return m_current.pixelShader; }

    void SetStreamSource(uint32_t stream, IDirect3DVertexBuffer9* buffer, uint32_t stride);
    void SetIndices(IDirect3DIndexBuffer9* buffer, uint32_t baseVertexIndex);

    void SetTransform(D3DTRANSFORMSTATETYPE type, const D3DMATRIX* matrix);
    void GetTransform(D3DTRANSFORMSTATETYPE type, D3DMATRIX* matrix) const;
    void SaveTransform(D3DTRANSFORMSTATETYPE type, const D3DMATRIX* matrix);
    void RestoreTransform(D3DTRANSFORMSTATETYPE type);

    void SetMaterial(const D3DMATERIAL9* material);
    void GetMaterial(D3DMATERIAL9* material) const;
    void SetLight(uint32_t index, const D3DLIGHT9* light);
    void GetLight(uint32_t index, D3DLIGHT9* light) const;

    void SetVertexShaderConstant(uint32_t start, const void* data, uint32_t count);
    void SetPixelShaderConstant(uint32_t start, const void* data, uint32_t count);

    void DrawPrimitive(D3DPRIMITIVETYPE type, uint32_t startVertex, uint32_t primitiveCount);
    void DrawIndexedPrimitive(D3DPRIMITIVETYPE type, uint32_t minIndex, uint32_t vertexCount, uint32_t startIndex,
                              uint32_t primitiveCount, int32_t baseVertexIndex = 0);
    void DrawPrimitiveUP(D3DPRIMITIVETYPE type, uint32_t primitiveCount, const void* vertices, uint32_t stride);
    void DrawIndexedPrimitiveUP(D3DPRIMITIVETYPE type, uint32_t minIndex, uint32_t vertexCount, uint32_t primitiveCount,
                                const void* indices, D3DFORMAT indexFormat, const void* vertices, uint32_t stride);

    // Triangle-list draws from user memory in the current state. Inside a batch, consecutive
    // draws of the same stride between which no state reaches the device become one draw call,
    // sent when the next state change, draw or direct device use comes (or the batch ends), so
    // the order of drawing is kept; outside a batch each is drawn at once.
    void DrawBatchedTriangles(const void* vertices, uint32_t vertexCount, uint32_t stride);
    void BeginBatch();
    void EndBatch();
    // Sends the waiting batched draw; callers that use the device directly call it first.
    void FlushBatch();

    // Draw calls sent to the device since the scene began, and in the last whole scene.
    uint32_t GetDrawCallCount() const { return m_drawCalls; }
    uint32_t GetLastFrameDrawCallCount() const { return m_lastFrameDrawCalls; }

    // A measuring tool's copy of every batched draw as it is sent (null: none kept).
    struct TBatchRecord
    {
        IDirect3DBaseTexture9* texture = nullptr;
        uint32_t stride = 0;
        std::vector<uint8_t> vertices;
    };
    void SetBatchRecord(std::vector<TBatchRecord>* record) { m_batchRecord = record; }

    void SetDefaultFiltering(uint32_t stage);
    // Remembered for every later default state; applied at once when the cache exists.
    static void SetMaxAnisotropy(uint32_t value);

    static void SetShaderWorldMatrix(bool on) { ms_shaderWorldMatrix = on; }
    IDirect3DDevice9Ex* GetDevice() const { return m_device; }

private:
    struct StreamSource
    {
        IDirect3DVertexBuffer9* buffer = nullptr;
        uint32_t stride = 0;
    };
    struct StateBlock
    {
        uint32_t renderStates[kRenderStates];
        uint32_t stageStates[kStages][kStageStates];
        uint32_t samplerStates[kStages][kStageStates];
        float vertexConstants[kVertexConstants][4];
        float pixelConstants[kPixelConstants][4];
        IDirect3DBaseTexture9* textures[kStages];
        IDirect3DVertexShader9* vertexShader;
        IDirect3DVertexDeclaration9* declaration;
        IDirect3DPixelShader9* pixelShader;
        uint32_t fvf;
        D3DMATRIX transforms[kTransforms];
        D3DMATERIAL9 material;
        StreamSource streams[kStreams];
        IDirect3DIndexBuffer9* indices;
        uint32_t baseVertexIndex;
    };

    static bool ValidStage(uint32_t stage, uint32_t type) { return stage < kStages && type < kStageStates; }
    void Invalidate(StateBlock& block);
    void ApplyMaxAnisotropy();

    struct PendingBatch
    {
        std::vector<uint8_t> vertices;
        uint32_t stride = 0;
        uint32_t vertexCount = 0;
    };

    // Every path that sends something to the device first sends the waiting batch.
    void BeforeDeviceCall()
    {
        if (m_pending.vertexCount != 0)
            FlushBatch();
    }
    void CountDraw() { ++m_drawCalls; }

    StateBlock m_current{};
    StateBlock m_saved{};
    bool m_deviceTransforms = false;
    uint32_t m_defaultMinFilter = D3DTEXF_LINEAR;
    uint32_t m_defaultMagFilter = D3DTEXF_LINEAR;
    uint32_t m_deviceMaxAnisotropy = 4;
    IDirect3DDevice9Ex* m_device = nullptr;
    PendingBatch m_pending;
    int m_batchDepth = 0;
    uint32_t m_drawCalls = 0;
    uint32_t m_lastFrameDrawCalls = 0;
    std::vector<TBatchRecord>* m_batchRecord = nullptr;

    static inline D3DLIGHT9 ms_lights[kLights] = {};
    static inline uint32_t ms_wantedAnisotropy = 4;
    static inline bool ms_shaderWorldMatrix = false;
};
