/*
 * Opens, clears, closes and presents frames, keeps the shared view and pick-ray state, and draws
 * simple shapes. The camera setters store the view matrix and its inverse; SetCursorPosition
 * combines that inverse with the projection into a pick ray, which the cursor queries then
 * intersect with large planes. So the camera has to be set before the cursor, and the cursor
 * before a query. The shapes go through the dynamic vertex stream and the state manager, mostly in
 * the current diffuse colour, and are skipped when the stream cannot be filled.
 */
#include "graphics/Screen.h"

#include "base/LogFile.h"
#include "base/Timer.h"
#include "graphics/CameraManager.h"
#include "graphics/D3DInfo.h"
#include "graphics/GraphicDevice.h"
#include "graphics/StateManager.h"

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

namespace
{
constexpr float kPickLength = 51200.0f;
// Half the side of the square that stands in for an endless plane in the cursor queries.
constexpr float kCursorPlaneHalfSize = 90000000.0f;

CStateManager& States()
{
    return CStateManager::Instance();
}

CCamera* CurrentCamera()
{
    // Gives null when there is no camera manager, so the callers test the result and leave the
    // view untouched.
    CCameraManager* cameras = CCameraManager::InstancePtr();
    return cameras ? cameras->GetCurrentCamera() : nullptr;
}

PDTVertex Vertex(float x, float y, float z, uint32_t color, float u = 0.0f, float v = 0.0f)
{
    PDTVertex p;
    p.position = D3DXVECTOR3(x, y, z);
    p.diffuse = color;
    p.texCoord = D3DXVECTOR2(u, v);
    return p;
}
} // namespace

bool CScreen::Begin()
{
    // The face count covers one frame, so it restarts here, even when the scene then fails to
    // begin.
    ResetFaceCount();
    if (!States().BeginScene())
    {
        Tracenf("BeginScene FAILED\n");
        return false;
    }
    return true;
}

void CScreen::End()
{
    States().EndScene();
}

void CScreen::Clear()
{
    // The stencil value is passed but has no effect, because the flags name only the colour target
    // and the depth buffer.
    if (IDirect3DDevice9Ex* device = GetDevice())
        device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, ms_clearColor, ms_clearDepth, ms_clearStencil);
}

void CScreen::ClearDepthBuffer()
{
    // Keeps the colours already drawn, so that something can be drawn over them without being
    // hidden by older depths. RenderModel in the render target relies on this to keep its
    // background.
    if (IDirect3DDevice9Ex* device = GetDevice())
        device->Clear(0, nullptr, D3DCLEAR_ZBUFFER, ms_clearColor, ms_clearDepth, ms_clearStencil);
}

void CScreen::SetClearColor(float r, float g, float b, float a)
{
    ms_clearColor = MakeARGB(r, g, b, a);
}

void CScreen::Show(HWND window)
{
    if (!GetDevice())
        return;
    if (CGraphicDevice::IsCopySwapMode())
    {
        // Only the parts of the back buffer around the embedded page reach the window.
        const RECT& r = CGraphicDevice::GetCopySwapRect();
        const int32_t w = int32_t(ms_presentParams.BackBufferWidth), h = int32_t(ms_presentParams.BackBufferHeight);
        // Full-width strips above and below the page, then the pieces left and right of it. For an
        // 800x600 buffer and a page at (100, 50)-(700, 550) they are (0, 0)-(800, 50), (0,
        // 550)-(800, 600), (0, 50)-(100, 550) and (700, 50)-(800, 550). A page touching an edge
        // makes that strip empty, and it is skipped.
        const RECT strips[4] = {
            {0, 0, w, r.top}, {0, r.bottom, w, h}, {0, r.top, r.left, r.bottom}, {r.right, r.top, w, r.bottom}};
        for (const RECT& s : strips)
            if (s.right > s.left && s.bottom > s.top)
                ms_device->PresentEx(&s, &s, window, nullptr, 0);
        return;
    }
    const HRESULT hr = ms_device->PresentEx(nullptr, nullptr, window, nullptr, 0);
    const bool windowed = ms_presentParams.Windowed != 0;
    if (hr == S_OK)
    {
        ms_occluded = false;
        // Lets at most one frame queue up ahead of the display, which keeps the delay between
        // input and picture short.
        if (windowed)
            ms_device->SetMaximumFrameLatency(1);
    }
    else if (hr == S_PRESENT_MODE_CHANGED)
    {
        if (windowed)
            ms_device->SetMaximumFrameLatency(1);
    }
    else if (hr == S_PRESENT_OCCLUDED)
        ms_occluded = true;
    else if (hr == D3DERR_DEVICELOST)
        RestoreDevice();
}

bool CScreen::IsLostDevice()
{
    if (!ms_device)
        return true;
    // Full screen and windowed mode ask the device in different ways, and RestoreDevice makes the
    // same choice.
    if (!ms_presentParams.Windowed)
        return FAILED(ms_device->TestCooperativeLevel());
    const HRESULT hr = ms_device->CheckDeviceState(ms_window);
    // A covered window is not a lost device: it is only noted in ms_occluded, and the caller is
    // told that the device is usable.
    if (hr == S_PRESENT_OCCLUDED)
    {
        ms_occluded = true;
        return false;
    }
    return FAILED(hr);
}

bool CScreen::RestoreDevice()
{
    if (!ms_device)
        return false;
    const bool windowed = ms_presentParams.Windowed != 0;
    const HRESULT state = windowed ? ms_device->CheckDeviceState(ms_window) : ms_device->TestCooperativeLevel();
    if (SUCCEEDED(state))
        return true;
    // The device cannot be reset yet, so the caller has to try again later. Only
    // D3DERR_DEVICENOTRESET leads on to the reset below.
    if (state == D3DERR_DEVICELOST)
        return false;
    if (state != D3DERR_DEVICENOTRESET)
        return true;
    if (!SD3DInfo::Instance().GetAdapter(ms_adapterIndex))
        return false;
    D3DDISPLAYMODEEX desktop{};
    // Direct3D expects the structure's own size here: six fields of 4 bytes make 24.
    desktop.Size = 24;
    if (!ms_d3d || FAILED(ms_d3d->GetAdapterDisplayModeEx(ms_adapterIndex, &desktop)))
        return false;
    // The desktop format may have changed since the device was created, so the back buffer takes
    // the present one before the reset.
    ms_presentParams.BackBufferFormat = desktop.Format;
    D3DDISPLAYMODEEX fullScreen{24,
                                ms_presentParams.BackBufferWidth,
                                ms_presentParams.BackBufferHeight,
                                ms_presentParams.FullScreen_RefreshRateInHz,
                                desktop.Format,
                                D3DSCANLINEORDERING_PROGRESSIVE};
    // ResetEx wants a display mode for full screen and a null pointer for a window.
    if (FAILED(ms_device->ResetEx(&ms_presentParams, windowed ? nullptr : &fullScreen)))
        return false;
    if (windowed)
        ms_device->SetMaximumFrameLatency(1);
    ms_occluded = false;
    // Drawing starts again from the default states, whatever was set before the reset.
    States().SetDefaultState();
    return true;
}

void CScreen::SetViewMatrixFromCamera()
{
    CCamera* camera = CurrentCamera();
    if (!camera)
        return;
    ms_matView = camera->GetViewMatrix();
    States().SetTransform(D3DTS_VIEW, &ms_matView);
    // The inverse is null for a view matrix that cannot be inverted; the identity then keeps the
    // pick ray and the billboards on finite values.
    if (!D3DXMatrixInverse(&ms_matInverseView, nullptr, &ms_matView))
        D3DXMatrixIdentity(&ms_matInverseView);
    D3DXMatrixIdentity(&ms_matBillboard);
    // Takes over only the x and y parts of the camera's right and up axes. The third row and
    // column stay those of the identity, so the z axis is not turned.
    ms_matBillboard._11 = ms_matInverseView._11;
    ms_matBillboard._12 = ms_matInverseView._12;
    ms_matBillboard._21 = ms_matInverseView._21;
    ms_matBillboard._22 = ms_matInverseView._22;
}

void CScreen::UpdatePipelineMatrices()
{
    UpdateProjectionMatrix();
    SetViewMatrixFromCamera();
}

void CScreen::StoreWorldView()
{
    D3DMATRIX world;
    // Reads the world matrix back from the state manager, so it picks up whatever was set there
    // last. The view must already be stored, as the product uses ms_matView. SetPositionCamera and
    // SetAroundCamera call this last for that reason.
    States().GetTransform(D3DTS_WORLD, &world);
    ms_matWorld = world;
    ms_matWorldView = ms_matWorld * ms_matView;
}

void CScreen::SetPositionCamera(float x, float y, float z, float distance, float pitch, float rotation)
{
    const uint32_t now = CTimer::InstancePtr() ? CTimer::Instance().GetCurrentMillisecond() : TimerGetMSec();
    // The test for a power above 0 also protects the remainder below from a division by zero.
    if (now < ms_shakeEndTime && ms_shakePower > 0)
    {
        // Adds a new random offset on each axis at each call: a power of 50 gives 0 to 4.9 units,
        // in steps of 0.1.
        x += float(std::rand() % ms_shakePower) / 10.0f;
        y += float(std::rand() % ms_shakePower) / 10.0f;
        z += float(std::rand() % ms_shakePower) / 10.0f;
    }
    CCamera* camera = CurrentCamera();
    if (!camera)
        return;
    // The camera is first set up around the origin, at the given distance along -y with z up. The
    // rotation is applied there and only then is the camera moved to the position, so the angles
    // do not depend on where that is.
    camera->SetViewParams(D3DXVECTOR3(0, -distance, 0), D3DXVECTOR3(0, 0, 0), D3DXVECTOR3(0, 0, 1));
    // Pitch is held between -80 and 80 degrees, which keeps the line of sight away from the
    // vertical up vector. A pitch of 95 becomes 80.
    camera->RotateEyeAroundTarget(std::fmax(-80.0f, std::fmin(80.0f, pitch)), rotation);
    camera->Move(D3DXVECTOR3(x, y, z));
    SetViewMatrixFromCamera();
    StoreWorldView();
}

void CScreen::SetAroundCamera(float distance, float pitch, float rotation, float targetHeight)
{
    CCamera* camera = CurrentCamera();
    if (!camera)
        return;
    camera->SetViewParams(D3DXVECTOR3(0, -distance, 0), D3DXVECTOR3(0, 0, 0), D3DXVECTOR3(0, 0, 1));
    camera->RotateEyeAroundTarget(pitch, rotation);
    const D3DXVECTOR3& target = camera->GetTarget();
    // Changes only the height of the target, and only after the rotation, so the orbit itself is
    // computed around the origin.
    camera->SetTarget(D3DXVECTOR3(target.x, target.y, targetHeight));
    SetViewMatrixFromCamera();
    StoreWorldView();
}

void CScreen::SetEyeCamera(float eyeX, float eyeY, float eyeZ, float targetX, float targetY, float targetZ, float upX,
                           float upY, float upZ)
{
    CCamera* camera = CurrentCamera();
    if (!camera)
        return;
    camera->SetViewParams(D3DXVECTOR3(eyeX, eyeY, eyeZ), D3DXVECTOR3(targetX, targetY, targetZ),
                          D3DXVECTOR3(upX, upY, upZ));
    SetViewMatrixFromCamera();
}

void CScreen::Identity()
{
    D3DXMATRIX identity;
    D3DXMatrixIdentity(&identity);
    // Changes the transform only in the state manager. ms_matWorld, which ProjectPosition uses,
    // keeps its value until StoreWorldView runs.
    States().SetTransform(D3DTS_WORLD, &identity);
}

void CScreen::BuildViewFrustum()
{
    CCamera* camera = CurrentCamera();
    if (!camera)
        return;
    // Row vectors are multiplied from the left, so the view comes before the projection. Both
    // matrices have to be current, which UpdatePipelineMatrices takes care of.
    const D3DXMATRIX viewProjection = ms_matView * ms_matProj;
    ms_frustum.BuildViewFrustum(viewProjection, ms_near, ms_far, ms_fov, ms_aspect, camera->GetEye(),
                                camera->GetView());
}

void CScreen::ProjectPosition(float x, float y, float z, float* screenX, float* screenY)
{
    float depth = 0.0f;
    ProjectPositionWithDepth(x, y, z, screenX, screenY, &depth);
}

void CScreen::ProjectPositionWithDepth(float x, float y, float z, float* screenX, float* screenY, float* depth)
{
    const D3DXVECTOR3 in(x, y, z);
    D3DXVECTOR3 out;
    // The point passes through the stored world, view and projection matrices and then the
    // viewport, so x and y come out in pixels and z as a depth within the viewport's range.
    D3DXVec3Project(&out, &in, &ms_viewport, &ms_matProj, &ms_matView, &ms_matWorld);
    *screenX = out.x;
    *screenY = out.y;
    *depth = out.z;
}

void CScreen::SetCursorPosition(int32_t x, int32_t y, int32_t width, int32_t height)
{
    // A zero size or a projection that is not set up would divide by zero below, so the previous
    // ray is kept.
    if (width <= 0 || height <= 0 || ms_matProj._11 == 0.0f || ms_matProj._22 == 0.0f)
        return;
    // The vector points away from the scene, opposite to the cursor. With x = 600 of 800, y = 150
    // of 600 and both projection factors 1 it is (-0.5, -0.5, 1), and negated it is (0.5, 0.5,
    // -1): right, up and forwards in a right-handed view.
    const D3DXVECTOR3 v(-(2.0f * float(x) / float(width) - 1.0f) / ms_matProj._11,
                        (2.0f * float(y) / float(height) - 1.0f) / ms_matProj._22, 1.0f);
    const D3DXMATRIX& m = ms_matInverseView;
    // Only the 3x3 part of the inverse view is applied, because a direction must not be shifted by
    // the camera position. The fourth row, used for the origin, is that position.
    ms_pickRayDirection = D3DXVECTOR3(v.x * m._11 + v.y * m._21 + v.z * m._31, v.x * m._12 + v.y * m._22 + v.z * m._32,
                                      v.x * m._13 + v.y * m._23 + v.z * m._33);
    ms_pickRayOrigin = D3DXVECTOR3(m._41, m._42, m._43);

    ms_pickSegment.origin = ms_pickRayOrigin;
    // The segment runs into the scene, so it takes the negated direction, normalized so that
    // kPickLength is a true distance. ms_pickRayDirection itself is neither negated nor
    // normalized.
    const D3DXVECTOR3 into = -ms_pickRayDirection;
    D3DXVec3Normalize(&ms_pickSegment.direction, &into);
    ms_pickSegment.length = kPickLength;
    ms_pickSegment.end = ms_pickSegment.origin + ms_pickSegment.direction * kPickLength;
}

void CScreen::ClearPickRay()
{
    ms_pickRayOrigin = D3DXVECTOR3(0.0f, 0.0f, 0.0f);
    ms_pickRayDirection = D3DXVECTOR3(0.0f, 0.0f, 0.0f);
    // The length stays at kPickLength although the origin, direction and end are zero.
    ms_pickSegment = SPickSegment{{}, {}, {}, kPickLength};
}

void CScreen::GetPickRay(D3DXVECTOR3* origin, D3DXVECTOR3* direction)
{
    *origin = ms_pickRayOrigin;
    *direction = ms_pickRayDirection;
}

bool CScreen::GetCursorXYPosition(float* x, float* y)
{
    const float s = kCursorPlaneHalfSize;
    const float cx = ms_matInverseView._41, cy = ms_matInverseView._42;
    // A square in the plane z = 0, centred below or above the camera, tested as two triangles that
    // share the diagonal from k[1] to k[2]. The outputs are written only on a hit.
    const D3DXVECTOR3 k[4] = {{cx - s, cy - s, 0}, {cx + s, cy - s, 0}, {cx - s, cy + s, 0}, {cx + s, cy + s, 0}};
    float hx, hy, t;
    if (IntersectTriangle(ms_pickRayOrigin, ms_pickRayDirection, k[0], k[2], k[1], &hx, &hy, &t) ||
        IntersectTriangle(ms_pickRayOrigin, ms_pickRayDirection, k[2], k[3], k[1], &hx, &hy, &t))
    {
        *x = hx;
        *y = hy;
        return true;
    }
    return false;
}

bool CScreen::GetCursorZPosition(float* z)
{
    const float s = kCursorPlaneHalfSize;
    const float cx = ms_matInverseView._41, cz = ms_matInverseView._43;
    // The same test on the upright plane y = 0, centred on the camera's x and z.
    const D3DXVECTOR3 k[4] = {{cx - s, 0, cz - s}, {cx + s, 0, cz - s}, {cx - s, 0, cz + s}, {cx + s, 0, cz + s}};
    float hx, hy, t;
    if (IntersectTriangle(ms_pickRayOrigin, ms_pickRayDirection, k[0], k[2], k[1], &hx, &hy, &t) ||
        IntersectTriangle(ms_pickRayOrigin, ms_pickRayDirection, k[2], k[3], k[1], &hx, &hy, &t))
    {
        *z = ms_pickRayOrigin.z + ms_pickRayDirection.z * t;
        return true;
    }
    return false;
}

bool CScreen::GetCursorPosition(float* x, float* y, float* z)
{
    // The height is looked up only after the ground hit succeeded, so on a false result x and y
    // may already have been written while z has not.
    return GetCursorXYPosition(x, y) && GetCursorZPosition(z);
}

void CScreen::SetDefaultTextureStages()
{
    CStateManager& s = States();
    s.SetTexture(0, nullptr);
    s.SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    // In stage 0 the current colour is the diffuse colour, so the texture is multiplied by the
    // vertex colour here as well.
    s.SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_CURRENT);
    s.SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
    s.SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    s.SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_CURRENT);
    s.SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
    s.SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
    s.SetTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
}

void CScreen::SetDiffuseTextureStages()
{
    CStateManager& s = States();
    s.SetTexture(0, nullptr);
    // Names the diffuse colour directly and sets only the colour operation of stage 0; its alpha
    // settings stay as they were.
    s.SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    s.SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    s.SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
    s.SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
    s.SetTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
}

void CScreen::SetDiffuseOperation()
{
    CStateManager& s = States();
    s.SetTexture(0, nullptr);
    // Takes the colour from the vertices alone, so shapes without a texture show in their own
    // colour.
    s.SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_DIFFUSE);
    s.SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
    s.SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
    s.SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
    s.SetTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
}

void CScreen::UnbindTextures()
{
    States().SetTexture(0, nullptr);
    States().SetTexture(1, nullptr);
}

void CScreen::RenderLine3d(float sx, float sy, float sz, float ex, float ey, float ez)
{
    if (CGraphicDevice::IsSIS())
        return;
    const PDTVertex v[2] = {Vertex(sx, sy, sz, ms_diffuseColor), Vertex(ex, ey, ez, ms_diffuseColor)};
    // A texture left over from earlier drawing would otherwise tint the line through the texture
    // stages.
    UnbindTextures();
    if (!FillDynamicVertexStream(v, 2))
        return;
    States().SetFVF(D3DFVF_PDT);
    States().DrawPrimitive(D3DPT_LINELIST, 0, 1);
}

void CScreen::RenderLine2d(float x1, float y1, float x2, float y2, float z)
{
    RenderLine3d(x1, y1, z, x2, y2, z);
}

void CScreen::RenderBox3d(float x1, float y1, float z1, float x2, float y2, float z2)
{
    if (CGraphicDevice::IsSIS())
        return;
    const uint32_t c = ms_diffuseColor;
    // Top, left, right, bottom; the bottom edge runs one unit further to fill the corner pixel.
    const PDTVertex v[8] = {Vertex(x1, y1, z1, c), Vertex(x2, y1, z1, c),       Vertex(x1, y1, z1, c),
                            Vertex(x1, y2, z2, c), Vertex(x2, y1, z1, c),       Vertex(x2, y2, z2, c),
                            Vertex(x1, y2, z2, c), Vertex(x2 + 1.0f, y2, z2, c)};
    UnbindTextures();
    if (!FillDynamicVertexStream(v, 8))
        return;
    States().SetFVF(D3DFVF_PDT);
    States().DrawPrimitive(D3DPT_LINELIST, 0, 4);
}

void CScreen::RenderBox2d(float x1, float y1, float x2, float y2, float z)
{
    RenderBox3d(x1, y1, z, x2, y2, z);
}

void CScreen::RenderBar3d(float x1, float y1, float z1, float x2, float y2, float z2)
{
    const uint32_t c = ms_diffuseColor;
    // Strip order is zigzag, (x1, y1), (x1, y2), (x2, y1), (x2, y2), so that two triangles cover
    // the rectangle. The z values belong to the y edges: z1 goes with y1 and z2 with y2.
    const PDTVertex v[4] = {Vertex(x1, y1, z1, c), Vertex(x1, y2, z2, c), Vertex(x2, y1, z1, c), Vertex(x2, y2, z2, c)};
    UnbindTextures();
    if (!FillDynamicVertexStream(v, 4))
        return;
    States().SetFVF(D3DFVF_PDT);
    States().DrawPrimitive(D3DPT_TRIANGLESTRIP, 0, 2);
}

void CScreen::RenderBar2d(float x1, float y1, float x2, float y2, float z)
{
    RenderBar3d(x1, y1, z, x2, y2, z);
}

void CScreen::RenderQuad(const D3DXVECTOR3 corners[4])
{
    PDTVertex v[4];
    // The corners are drawn as a strip, so the caller passes them in zigzag order and not around
    // the outline.
    for (int i = 0; i < 4; ++i)
        v[i] = Vertex(corners[i].x, corners[i].y, corners[i].z, ms_diffuseColor);
    UnbindTextures();
    if (!FillDynamicVertexStream(v, 4))
        return;
    States().SetFVF(D3DFVF_PDT);
    States().DrawPrimitive(D3DPT_TRIANGLESTRIP, 0, 2);
}

void CScreen::RenderGradationBar3d(float x1, float y1, float z1, float x2, float y2, float z2, uint32_t color1,
                                   uint32_t color2)
{
    // A bar without width or height has no area, so the vertex upload is spared.
    if (x1 == x2 || y1 == y2)
        return;
    // The y1 edge gets color1 and the y2 edge color2; the device blends between them.
    const PDTVertex v[4] = {Vertex(x1, y1, z1, color1), Vertex(x2, y1, z1, color1), Vertex(x1, y2, z2, color2),
                            Vertex(x2, y2, z2, color2)};
    UnbindTextures();
    if (!FillDynamicVertexStream(v, 4))
        return;
    States().SetFVF(D3DFVF_PDT);
    States().DrawPrimitive(D3DPT_TRIANGLESTRIP, 0, 2);
}

void CScreen::RenderGradationBar2d(float x1, float y1, float x2, float y2, uint32_t color1, uint32_t color2, float z)
{
    RenderGradationBar3d(x1, y1, z, x2, y2, z, color1, color2);
}

void CScreen::RenderTextureBox(float x1, float y1, float x2, float y2, float z, float u1, float v1, float u2, float v2)
{
    const uint32_t c = ms_diffuseColor;
    // The texture is not unbound here, unlike in the plain bars, because the caller's bound
    // texture is what gets drawn. The corner order has to match the shared rectangle index buffer,
    // whose two triangles use these four vertices.
    const PDTVertex v[4] = {Vertex(x1, y1, z, c, u1, v1), Vertex(x2, y1, z, c, u2, v1), Vertex(x1, y2, z, c, u1, v2),
                            Vertex(x2, y2, z, c, u2, v2)};
    if (!FillDynamicVertexStream(v, 4))
        return;
    SetDefaultIndexBuffer(DEFAULT_IB_FILL_RECT);
    States().SetFVF(D3DFVF_PDT);
    States().DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 4, 0, 2);
}

void CScreen::RenderCircle2d(float x, float y, float z, float radius, int32_t segments)
{
    if (segments <= 0)
        return;
    std::vector<D3DXVECTOR3> points(static_cast<size_t>(segments));
    for (int32_t i = 0; i < segments; ++i)
    {
        // Spreads the points evenly over the full circle: 4 segments give 0, 90, 180 and 270
        // degrees, in radians.
        const float a = float(i) * 2.0f * std::numbers::pi_v<float> / float(segments);
        points[size_t(i)] = D3DXVECTOR3(x + radius * std::cos(a), y + radius * std::sin(a), z);
    }
    for (int32_t i = 0; i < segments; ++i)
    {
        const D3DXVECTOR3& a = points[size_t(i)];
        // The remainder leads the last point back to the first and closes the outline: with 4
        // segments, point 3 is joined to point 0.
        const D3DXVECTOR3& b = points[size_t((i + 1) % segments)];
        RenderLine3d(a.x, a.y, a.z, b.x, b.y, b.z);
    }
}

void CScreen::RenderCircle3d(float x, float y, float z, float radius, int32_t segments)
{
    if (segments <= 0)
        return;
    CCamera* camera = CurrentCamera();
    D3DXMATRIX billboard;
    // Turns the circle towards the camera. Without a camera the identity leaves it flat in the xy
    // plane.
    if (camera)
        billboard = camera->GetBillboardMatrix();
    else
        D3DXMatrixIdentity(&billboard);
    std::vector<D3DXVECTOR3> points(static_cast<size_t>(segments));
    for (int32_t i = 0; i < segments; ++i)
    {
        const float a = float(i) * 2.0f * std::numbers::pi_v<float> / float(segments);
        const D3DXVECTOR3 p(radius * std::cos(a), radius * std::sin(a), 0.0f);
        D3DXVec3TransformCoord(&points[size_t(i)], &p, &billboard);
        // The centre is added after the turn, so the circle is rotated about its own middle and
        // not about the world origin.
        points[size_t(i)] += D3DXVECTOR3(x, y, z);
    }
    for (int32_t i = 0; i < segments; ++i)
    {
        const D3DXVECTOR3& a = points[size_t(i)];
        const D3DXVECTOR3& b = points[size_t((i + 1) % segments)];
        RenderLine3d(a.x, a.y, a.z, b.x, b.y, b.z);
    }
}

void CScreen::RenderCubeCorners(const D3DXVECTOR3 corners[8])
{
    PDTVertex v[8];
    for (int i = 0; i < 8; ++i)
        v[i] = Vertex(corners[i].x, corners[i].y, corners[i].z, ms_diffuseColor);
    UnbindTextures();
    // The corners are in the space of the matrix stack's top, which becomes the world transform
    // and stays set after the draw. Without a stack the current world transform applies.
    if (ms_matrixStack)
        States().SetTransform(D3DTS_WORLD, ms_matrixStack->GetTop());
    if (!FillDynamicVertexStream(v, 8))
        return;
    SetDefaultIndexBuffer(DEFAULT_IB_FILL_CUBE);
    States().SetFVF(D3DFVF_PDT);
    // Two triangles for each of the six faces make 12, drawn from 8 shared vertices.
    States().DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 8, 0, 12);
}

void CScreen::RenderCube(float x1, float y1, float z1, float x2, float y2, float z2)
{
    // x changes fastest, then y, then z. RenderOrientedBox keeps the same order, since both feed
    // the same cube index buffer.
    const D3DXVECTOR3 corners[8] = {{x1, y1, z1}, {x2, y1, z1}, {x1, y2, z1}, {x2, y2, z1},
                                    {x1, y1, z2}, {x2, y1, z2}, {x1, y2, z2}, {x2, y2, z2}};
    RenderCubeCorners(corners);
}

void CScreen::RenderOrientedBox(const D3DXVECTOR3& min, const D3DXVECTOR3& max, const D3DXMATRIX& orientation)
{
    const D3DXVECTOR3 centre = (min + max) * 0.5f;
    D3DXVECTOR3 corners[8] = {{min.x, min.y, min.z}, {max.x, min.y, min.z}, {min.x, max.y, min.z},
                              {max.x, max.y, min.z}, {min.x, min.y, max.z}, {max.x, min.y, max.z},
                              {min.x, max.y, max.z}, {max.x, max.y, max.z}};
    for (D3DXVECTOR3& c : corners)
    {
        // Turns the corner's offset from the centre, so the box rotates in place. For a box from
        // (0, 0, 0) to (2, 2, 2) the centre is (1, 1, 1), and the corner (2, 2, 2) is turned as
        // the offset (1, 1, 1). TransformNormal ignores any translation in the matrix.
        D3DXVECTOR3 offset = c - centre;
        D3DXVec3TransformNormal(&offset, &offset, &orientation);
        c = centre + offset;
    }
    RenderCubeCorners(corners);
}

void CScreen::RenderSphere(const D3DXMATRIX* matrix, float x, float y, float z, float radius, uint32_t fillMode)
{
    RenderD3DXMesh(ms_sphereMesh, matrix, x, y, z, radius, fillMode);
}

void CScreen::RenderCylinder(const D3DXMATRIX* matrix, float x, float y, float z, float radius, float,
                             uint32_t fillMode)
{
    // The unnamed length parameter is not used: the mesh is scaled by the radius on all three
    // axes.
    RenderD3DXMesh(ms_cylinderMesh, matrix, x, y, z, radius, fillMode);
}

void CScreen::RenderD3DXMesh(ID3DXMesh* mesh, const D3DXMATRIX* matrix, float x, float y, float z, float scale,
                             uint32_t fillMode)
{
    if (!mesh)
        return;
    D3DXMATRIX scaling, translation;
    D3DXMatrixScaling(&scaling, scale, scale, scale);
    D3DXMatrixTranslation(&translation, x, y, z);
    // Scaling comes first so that the position is not scaled with it. The caller's matrix is
    // applied last and therefore moves the placed mesh as a whole.
    D3DXMATRIX world = scaling * translation;
    if (matrix)
        world = world * *matrix;
    // Has to live until the draw is done, because its destructor puts the saved states back.
    CD3DXMeshRenderingOption option(fillMode, world);
    IDirect3DIndexBuffer9* indices = nullptr;
    IDirect3DVertexBuffer9* vertices = nullptr;
    // Both getters add a reference, which the Release calls at the end give back.
    mesh->GetIndexBuffer(&indices);
    mesh->GetVertexBuffer(&vertices);
    States().SetIndices(indices, 0);
    States().SetStreamSource(0, vertices, 24);
    States().SetFVF(mesh->GetFVF());
    States().DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, mesh->GetNumVertices(), 0, mesh->GetNumFaces());
    // The mesh keeps its buffers alive; the cache only compares the pointers.
    indices->Release();
    vertices->Release();
}

CD3DXMeshRenderingOption::CD3DXMeshRenderingOption(uint32_t fillMode, const D3DXMATRIX& world)
{
    CStateManager& s = States();
    // Kept by hand, as the mesh draw sets its own vertex format afterwards and the destructor puts
    // this one back.
    m_savedFVF = s.GetFVF();
    // The mesh is drawn in the device's texture factor colour, so the caller chooses the colour
    // through that render state.
    s.SaveTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TFACTOR);
    s.SaveTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
    s.SaveTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
    s.SetRenderState(D3DRS_FILLMODE, fillMode);
    s.SaveTransform(D3DTS_WORLD, &world);
    s.SetTexture(0, nullptr);
    s.SetTexture(1, nullptr);
}

CD3DXMeshRenderingOption::~CD3DXMeshRenderingOption()
{
    CStateManager& s = States();
    // Through the cache, so that it keeps knowing what the device has.
    s.SetFVF(m_savedFVF);
    s.RestoreTransform(D3DTS_WORLD);
    s.RestoreTextureStageState(0, D3DTSS_COLORARG1);
    s.RestoreTextureStageState(0, D3DTSS_COLOROP);
    s.RestoreTextureStageState(0, D3DTSS_ALPHAOP);
    // The fill mode returns to solid whatever it was before, and the two textures stay unbound.
    // Code that needs other values sets them again after the mesh.
    s.SetRenderState(D3DRS_FILLMODE, D3DFILL_SOLID);
}
