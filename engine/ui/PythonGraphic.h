#pragma once

#include "base/Singleton.h"
#include "graphics/CullingManager.h"
#include "graphics/RenderTargetModel.h"
#include "graphics/Screen.h"

#include <cstdint>
#include <deque>

// The drawing service behind the grp, grpImage and grpText script modules and the interface
// pass of each frame: every drawer of CScreen plus a stack of saved view and projection
// matrices, the interface and game render-state presets, a saved viewport, the gamma ramp, a
// fixed test lighting, screenshots, two-tone button frames and the cool-time sweep of slot
// windows. It owns the culling manager and serves render targets as their drawing service.
// The application creates it once, after the device; main thread only.
class CPythonGraphic : public CScreen, public CSingleton<CPythonGraphic>, public IRenderTargetDrawing
{
public:
    static constexpr float kOrthoDepth = 1000.0f;

    CPythonGraphic();
    ~CPythonGraphic() override;

    void Destroy() {}

    void PushState() override;
    // Nothing when the stack is empty.
    void PopState() override;
    size_t GetStateDepth() const { return m_stateStack.size(); }

    void SetInterfaceRenderState() override;
    void SetGameRenderState();

    // Truncates to whole pixels and keeps the viewport it replaced (one level).
    void SetViewport(float x, float y, float width, float height) override;
    void RestoreViewport() override;

    // Needs full-screen gamma support; a factor of 0 or below (or not a number) gives a black ramp.
    void SetGamma(float factor);
    // The 256 entries SetGamma sends for a factor.
    static void BuildGammaRamp(float factor, D3DGAMMARAMP* ramp);
    void SetOmniLight();

    // The back buffer as a JPEG file at the path (the caller chooses and checks the path).
    bool SaveScreenShot(const char* path);

    // time: elapsed fraction 0..1; nothing is drawn from 1 on.
    void RenderCoolTimeBox(float x, float y, float radius, float time);
    // The vertices of the sweep (centre first) and its triangle count; 0 triangles from 1 on.
    static uint32_t BuildCoolTimeVertices(float x, float y, float radius, float time, PDTVertex vertices[11]);
    void RenderUpButton(float left, float top, float right, float bottom);
    void RenderDownButton(float left, float top, float right, float bottom);

    void SetCursorPosition(int x, int y);
    uint32_t GenerateColor(float r, float g, float b, float a) { return MakeARGB(r, g, b, a); }
    uint32_t GetAvailableMemory();
    IDirect3D9Ex* GetD3D() { return ms_d3d; }
    float GetOrthoDepth() const { return m_orthoDepth; }
    CCullingManager& GetCullingManager() { return m_cullingManager; }

private:
    struct SState
    {
        D3DXMATRIX view;
        D3DXMATRIX projection;
    };

    void RenderButtonFrame(float left, float top, float right, float bottom, uint32_t topLeftColor,
                           uint32_t bottomRightColor);

    uint32_t m_lightColor;
    uint32_t m_darkColor;
    std::deque<SState> m_stateStack;
    CCullingManager m_cullingManager;
    D3DVIEWPORT9 m_savedViewport{};
    float m_orthoDepth = kOrthoDepth;
};
