#pragma once

#include "graphics/Frustum.h"
#include "graphics/GraphicCollisionObject.h"

// The frame and its immediate-mode primitives: scene begin and end, clear, present and lost
// device repair, camera placement, the view-derived matrices, the mouse pick ray, projection of
// world points and the line, box, bar, circle, cube, mesh and textured-quad drawers. All state
// is static; classes derive from it to reach these operations. Main thread only.
class CScreen : public CGraphicCollisionObject
{
public:
    struct SPickSegment
    {
        D3DXVECTOR3 origin;
        D3DXVECTOR3 end;
        D3DXVECTOR3 direction;
        float length;
    };

    CScreen() = default;
    ~CScreen() override = default;

    static bool Begin();
    static void End();
    static void Clear();
    static void ClearDepthBuffer();
    static void SetClearColor(float r, float g, float b, float a);
    static void Show(HWND window);
    static bool IsLostDevice();
    static bool RestoreDevice();

    static void SetViewMatrixFromCamera();
    static void UpdatePipelineMatrices();
    static void SetPositionCamera(float x, float y, float z, float distance, float pitch, float rotation);
    static void SetAroundCamera(float distance, float pitch, float rotation, float targetHeight);
    static void SetEyeCamera(float eyeX, float eyeY, float eyeZ, float targetX, float targetY, float targetZ, float upX,
                             float upY, float upZ);
    static void Identity();
    static void BuildViewFrustum();
    static Frustum& GetFrustum() { return ms_frustum; }

    static void ProjectPosition(float x, float y, float z, float* screenX, float* screenY);
    static void ProjectPositionWithDepth(float x, float y, float z, float* screenX, float* screenY, float* depth);
    static void SetCursorPosition(int32_t x, int32_t y, int32_t width, int32_t height);
    static bool GetCursorXYPosition(float* x, float* y);
    static bool GetCursorZPosition(float* z);
    static bool GetCursorPosition(float* x, float* y, float* z);
    static const SPickSegment& GetPickSegment() { return ms_pickSegment; }
    static void GetPickRay(D3DXVECTOR3* origin, D3DXVECTOR3* direction);
    // Forgets the cursor's pick ray and segment: a new device's view has not been picked through.
    static void ClearPickRay();
    static bool IsOccluded() { return ms_occluded; }

    static void SetDiffuseColor(uint32_t argb) { ms_diffuseColor = argb; }
    static void SetDiffuseColorRGBA(float r, float g, float b, float a) { ms_diffuseColor = MakeARGB(r, g, b, a); }
    static uint32_t GetDiffuseColor() { return ms_diffuseColor; }
    static void SetDefaultTextureStages();
    static void SetDiffuseTextureStages();
    static void SetDiffuseOperation();

    static void RenderLine3d(float sx, float sy, float sz, float ex, float ey, float ez);
    static void RenderLine2d(float x1, float y1, float x2, float y2, float z = 0.0f);
    static void RenderBox3d(float x1, float y1, float z1, float x2, float y2, float z2);
    static void RenderBox2d(float x1, float y1, float x2, float y2, float z = 0.0f);
    static void RenderBar3d(float x1, float y1, float z1, float x2, float y2, float z2);
    static void RenderBar2d(float x1, float y1, float x2, float y2, float z = 0.0f);
    static void RenderQuad(const D3DXVECTOR3 corners[4]);
    static void RenderGradationBar3d(float x1, float y1, float z1, float x2, float y2, float z2, uint32_t color1,
                                     uint32_t color2);
    static void RenderGradationBar2d(float x1, float y1, float x2, float y2, uint32_t color1, uint32_t color2,
                                     float z = 0.0f);
    static void RenderTextureBox(float x1, float y1, float x2, float y2, float z, float u1, float v1, float u2,
                                 float v2);
    static void RenderCircle2d(float x, float y, float z, float radius, int32_t segments);
    static void RenderCircle3d(float x, float y, float z, float radius, int32_t segments);
    static void RenderCube(float x1, float y1, float z1, float x2, float y2, float z2);
    static void RenderOrientedBox(const D3DXVECTOR3& min, const D3DXVECTOR3& max, const D3DXMATRIX& orientation);
    static void RenderSphere(const D3DXMATRIX* matrix, float x, float y, float z, float radius, uint32_t fillMode);
    static void RenderCylinder(const D3DXMATRIX* matrix, float x, float y, float z, float radius, float length,
                               uint32_t fillMode);
    static void RenderD3DXMesh(ID3DXMesh* mesh, const D3DXMATRIX* matrix, float x, float y, float z, float scale,
                               uint32_t fillMode);

private:
    static void RenderCubeCorners(const D3DXVECTOR3 corners[8]);
    static void UnbindTextures();
    static void StoreWorldView();

    static inline uint32_t ms_diffuseColor = 0xFFFFFFFFu;
    static inline uint32_t ms_clearColor = 0;
    static inline float ms_clearDepth = 1.0f;
    static inline uint32_t ms_clearStencil = 0;
    static inline bool ms_occluded = false;
    static inline SPickSegment ms_pickSegment{{}, {}, {}, 51200.0f};
    static inline Frustum ms_frustum{};
};

// Sets the device up for drawing a D3DX mesh in the texture-factor colour with a fill mode and
// world transform, and puts everything back when it goes out of scope.
class CD3DXMeshRenderingOption : public CScreen
{
public:
    CD3DXMeshRenderingOption(uint32_t fillMode, const D3DXMATRIX& world);
    ~CD3DXMeshRenderingOption() override;

private:
    uint32_t m_savedFVF = 0;
};
