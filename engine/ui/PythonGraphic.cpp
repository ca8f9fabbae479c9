/*
 * Keeps the device state that scripts and the interface pass share, and draws a few interface
 * shapes. The constructor registers the object as the drawing service of render targets and the
 * destructor takes it back. PushState and PopState bracket changes to the view and projection
 * matrices, while SetViewport and RestoreViewport do the same for one viewport. The two
 * render-state presets switch between flat, blended drawing and lit, filtered drawing. The
 * cool-time sweep and the button frames rely on the current preset, above all on its alpha
 * blending and projection. Calls that need the device do nothing or report failure when there is
 * none.
 */
#include "ui/PythonGraphic.h"

#include "base/LogFile.h"
#include "graphics/RenderTarget.h"
#include "graphics/StateManager.h"
#include "platform/gfx/D3DXSurface.h"

#include <algorithm>
#include <cmath>

namespace
{
D3DXMATRIX IdentityMatrix()
{
    D3DXMATRIX matrix;
    D3DXMatrixIdentity(&matrix);
    return matrix;
}

// 1 or more gives 255, 0 or less gives 0, else value x 255 rounded.
uint32_t ColorChannel(float value)
{
    if (value >= 1.0f)
        return 255;
    if (value <= 0.0f)
        return 0;
    return uint32_t(value * 255.0f + 0.5f);
}

D3DCOLORVALUE Color(float r, float g, float b, float a)
{
    return D3DCOLORVALUE{r, g, b, a};
}

// Unit steps from the centre to the corners and edge midpoints of a square, with y pointing down.
// They run counter-clockwise from the upper left corner and end at the top midpoint, which is also
// where the sweep starts.
constexpr float kCoolTimeDirections[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}};
} // namespace

CPythonGraphic::CPythonGraphic()
    : m_lightColor(MakeARGB(1.0f, 1.0f, 1.0f, 1.0f)), m_darkColor(MakeARGB(0.0f, 0.0f, 0.0f, 1.0f))
{
    CRenderTarget::SetDrawingService(this);
}

CPythonGraphic::~CPythonGraphic()
{
    // Clears the registration only if it is still this object's, so that a service registered
    // later stays in place.
    if (CRenderTarget::GetDrawingService() == this)
        CRenderTarget::SetDrawingService(nullptr);
    Tracef("Python Graphic Clear\n");
}

void CPythonGraphic::PushState()
{
    // Copies only view and projection; the world matrix is not saved.
    m_stateStack.push_back(SState{ms_matView, ms_matProj});
}

void CPythonGraphic::PopState()
{
    if (m_stateStack.empty())
        return;
    // This is a reference into the stack, so the entry may be popped only after both matrices have
    // been copied out.
    const SState& state = m_stateStack.back();
    ms_matView = state.view;
    ms_matProj = state.projection;
    UpdatePipelineMatrices();
    m_stateStack.pop_back();
}

void CPythonGraphic::SetInterfaceRenderState()
{
    CStateManager& states = CStateManager::Instance();
    const D3DXMATRIX identity = IdentityMatrix();
    states.SetTransform(D3DTS_PROJECTION, &identity);
    states.SetTransform(D3DTS_VIEW, &identity);
    states.SetTransform(D3DTS_WORLD, &identity);
    states.SetSamplerState(0, D3DSAMP_MINFILTER, D3DTEXF_NONE);
    states.SetSamplerState(0, D3DSAMP_MAGFILTER, D3DTEXF_NONE);
    states.SetSamplerState(0, D3DSAMP_MIPFILTER, D3DTEXF_NONE);
    states.SetRenderState(D3DRS_ALPHABLENDENABLE, 1);
    states.SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    states.SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    SetDefaultTextureStages();
    // Has to follow the identity transforms above, which would otherwise replace the projection it
    // sets up.
    SetOrtho2D(float(ms_screenWidth), float(ms_screenHeight), m_orthoDepth);
    states.SetRenderState(D3DRS_LIGHTING, 0);
    states.SetRenderState(D3DRS_MULTISAMPLEANTIALIAS, 0);
}

// Reverses the filters, blending switch, lighting and multisampling of the interface preset.
// Matrices, blend factors and texture stages stay as they were, so a 3D camera has to be set
// separately.
void CPythonGraphic::SetGameRenderState()
{
    CStateManager& states = CStateManager::Instance();
    states.SetSamplerState(0, D3DSAMP_MINFILTER, D3DTEXF_LINEAR);
    states.SetSamplerState(0, D3DSAMP_MAGFILTER, D3DTEXF_LINEAR);
    states.SetSamplerState(0, D3DSAMP_MIPFILTER, D3DTEXF_LINEAR);
    states.SetRenderState(D3DRS_ALPHABLENDENABLE, 0);
    states.SetRenderState(D3DRS_LIGHTING, 1);
    states.SetRenderState(D3DRS_MULTISAMPLEANTIALIAS, 1);
}

void CPythonGraphic::SetViewport(float x, float y, float width, float height)
{
    IDirect3DDevice9Ex* device = GetDevice();
    if (!device)
        return;
    // Read before anything is checked, so after a rejected request RestoreViewport simply puts
    // back the viewport that is still active.
    device->GetViewport(&m_savedViewport);
    const int ix = int(x), iy = int(y), iw = int(width), ih = int(height);
    const D3DVIEWPORT9 viewport{uint32_t(ix), uint32_t(iy), uint32_t(iw), uint32_t(ih), 0.0f, 1.0f};
    // The sign checks come first and short-circuit the device call: a negative int would have
    // become a huge unsigned value in the structure. On failure the old viewport stays active.
    if (ix < 0 || iy < 0 || iw <= 0 || ih <= 0 || FAILED(device->SetViewport(&viewport)))
        Tracef("CPythonGraphic::SetViewport(%d, %d, %d, %d) - Error", ix, iy, iw, ih);
}

void CPythonGraphic::RestoreViewport()
{
    if (IDirect3DDevice9Ex* device = GetDevice())
        device->SetViewport(&m_savedViewport);
}

void CPythonGraphic::BuildGammaRamp(float factor, D3DGAMMARAMP* ramp)
{
    for (uint32_t i = 0; i < 256; ++i)
    {
        const float value = float(i) * factor * 255.0f;
        uint16_t entry = 0;
        // Compared as floats first: a huge factor must not overflow the integer conversion.
        if (value >= 65534.0f)
            entry = 65535;
        else if (value > 0.0f)
        {
            const int a = int(value);
            // Values above 32767 come out one higher. With factor 1, entry 128 is 32640 and stays
            // so, while entry 255 is 65025 and becomes 65026. Values from 65534 up were handled
            // above, so the sum fits 16 bits.
            entry = a <= 32767 ? uint16_t(a) : uint16_t(32768 + std::min(a - 32767, 32767));
        }
        ramp->red[i] = ramp->green[i] = ramp->blue[i] = entry;
    }
}

void CPythonGraphic::SetGamma(float factor)
{
    IDirect3DDevice9Ex* device = GetDevice();
    D3DCAPS9 caps{};
    if (!device || FAILED(device->GetDeviceCaps(&caps)) || !(caps.Caps2 & D3DCAPS2_FULLSCREENGAMMA))
        return;
    D3DGAMMARAMP ramp{};
    BuildGammaRamp(factor, &ramp);
    device->SetGammaRamp(0, D3DSGR_NO_CALIBRATION, &ramp);
}

void CPythonGraphic::SetOmniLight()
{
    IDirect3DDevice9Ex* device = GetDevice();
    if (!device)
        return;
    D3DMATERIAL9 material{};
    material.Diffuse = Color(1.0f, 1.0f, 1.0f, 1.0f);
    material.Ambient = Color(0.3f, 0.3f, 0.3f, 1.0f);
    material.Emissive = Color(0.1f, 0.1f, 0.1f, 1.0f);
    CStateManager::Instance().SetMaterial(&material);

    // The spot's inner cone is 30 degrees and its outer cone 45, given in radians. Brightness is
    // divided by 0.005 x distance, so it is unchanged at 200 units and halved at 400. The lights
    // show only while lighting is on, as SetGameRenderState leaves it.
    D3DLIGHT9 light{};
    light.Type = D3DLIGHT_SPOT;
    light.Diffuse = Color(1.0f, 1.0f, 1.0f, 1.0f);
    light.Ambient = Color(1.0f, 1.0f, 1.0f, 1.0f);
    light.Position = D3DVECTOR{50.0f, 150.0f, 350.0f};
    light.Direction = D3DVECTOR{-0.15f, -0.3f, -0.9f};
    light.Range = 500.0f;
    light.Falloff = 1.0f;
    light.Attenuation0 = 0.0f;
    light.Attenuation1 = 0.005f;
    light.Attenuation2 = 0.0f;
    light.Theta = 0.5235988f;
    light.Phi = 0.7853982f;
    device->SetLight(0, &light);
    device->LightEnable(0, 1);

    // Reuses the structure, so colours and range carry over from the spot; a point light ignores
    // direction and cone.
    light.Type = D3DLIGHT_POINT;
    light.Position = D3DVECTOR{0.0f, 200.0f, 200.0f};
    light.Attenuation0 = 0.1f;
    light.Attenuation1 = 0.01f;
    device->SetLight(1, &light);
    device->LightEnable(1, 1);
}

bool CPythonGraphic::SaveScreenShot(const char* path)
{
    IDirect3DDevice9Ex* device = GetDevice();
    if (!device)
        return false;
    IDirect3DSurface9* surface = nullptr;
    HRESULT result = device->GetRenderTarget(0, &surface);
    if (FAILED(result) || !surface)
    {
        TraceError("Failed to get render target (0x%08x)", uint32_t(result));
        return false;
    }
    result = D3DXSaveSurfaceToFileA(path, D3DXIFF_JPG, surface, nullptr, nullptr);
    // GetRenderTarget added a reference, so the surface is released before the result is checked,
    // on success and failure alike.
    surface->Release();
    if (FAILED(result))
    {
        TraceError("Failed to save screenshot (0x%08x)", uint32_t(result));
        return false;
    }
    return true;
}

// Builds a triangle fan that covers the time still left, so the clear part grows clockwise from
// the top. For time 0.3, n is 5.6: five whole eighths and 0.6 of the sixth, which makes six
// triangles from eight vertices. At most ten vertices are written, for example at time 0 with
// eight whole eighths.
uint32_t CPythonGraphic::BuildCoolTimeVertices(float x, float y, float radius, float time, PDTVertex vertices[11])
{
    if (time >= 1.0f)
        return 0;
    const float n = 8.0f - std::max(time, 0.0f) * 8.0f;
    const int count = int(n);
    const float part = n - float(count);
    const uint32_t color = (128u << 24) | (ColorChannel(0.0f) << 16) | (ColorChannel(0.0f) << 8) | ColorChannel(0.0f);

    uint32_t used = 0;
    auto add = [&](float px, float py) {
        vertices[used++] = PDTVertex{D3DXVECTOR3(px, py, 0.0f), color, D3DXVECTOR2(0.0f, 0.0f)};
    };
    add(x, y);
    add(x, y - radius);
    for (int k = 0; k < count; ++k)
        add(x + radius * kCoolTimeDirections[k][0], y + radius * kCoolTimeDirections[k][1]);
    uint32_t triangles = uint32_t(count);
    if (part > 0.0f)
    {
        // The last point lies between the previous outline point and the next one. With count 0
        // the index wraps to 7, the top midpoint where the fan starts. For time 0.3 it lies 0.6 of
        // the way from (1, 1) to (1, 0), at (1, 0.4).
        const float* first = kCoolTimeDirections[(count + 7) % 8];
        const float* second = kCoolTimeDirections[count % 8];
        add(((second[0] - first[0]) * part + first[0]) * radius + x,
            ((second[1] - first[1]) * part + first[1]) * radius + y);
        ++triangles;
    }
    return triangles;
}

void CPythonGraphic::RenderCoolTimeBox(float x, float y, float radius, float time)
{
    PDTVertex vertices[11];
    const uint32_t triangles = BuildCoolTimeVertices(x, y, radius, time, vertices);
    // A fan of n triangles needs n + 2 vertices.
    if (triangles == 0 || !FillDynamicVertexStream(vertices, triangles + 2))
        return;
    CStateManager& states = CStateManager::Instance();
    // Colour and alpha come from the vertices alone. These four states are put back after drawing,
    // but the cleared textures and the vertex format are not.
    states.SaveTextureStageState(0, D3DTSS_COLORARG1, D3DTA_DIFFUSE);
    states.SaveTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
    states.SaveTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_DIFFUSE);
    states.SaveTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
    states.SetTexture(0, nullptr);
    states.SetTexture(1, nullptr);
    states.SetFVF(D3DFVF_PDT);
    states.DrawPrimitive(D3DPT_TRIANGLEFAN, 0, triangles);
    states.RestoreTextureStageState(0, D3DTSS_COLORARG1);
    states.RestoreTextureStageState(0, D3DTSS_COLOROP);
    states.RestoreTextureStageState(0, D3DTSS_ALPHAARG1);
    states.RestoreTextureStageState(0, D3DTSS_ALPHAOP);
}

void CPythonGraphic::RenderButtonFrame(float left, float top, float right, float bottom, uint32_t topLeftColor,
                                       uint32_t bottomRightColor)
{
    // The box uses whatever diffuse colour the caller had set. Afterwards the diffuse colour is
    // left at bottomRightColor.
    RenderBox2d(left, top, right, bottom, 0.0f);
    SetDiffuseColor(topLeftColor);
    RenderLine2d(left, top, right, top, 0.0f);
    RenderLine2d(left, top, left, bottom, 0.0f);
    SetDiffuseColor(bottomRightColor);
    RenderLine2d(left, bottom, right, bottom, 0.0f);
    RenderLine2d(right, top, right, bottom, 0.0f);
}

void CPythonGraphic::RenderUpButton(float left, float top, float right, float bottom)
{
    // Light on the top and left edges makes the button look raised; RenderDownButton swaps the
    // colours to make it look pressed.
    RenderButtonFrame(left, top, right, bottom, m_lightColor, m_darkColor);
}

void CPythonGraphic::RenderDownButton(float left, float top, float right, float bottom)
{
    RenderButtonFrame(left, top, right, bottom, m_darkColor, m_lightColor);
}

void CPythonGraphic::SetCursorPosition(int x, int y)
{
    CScreen::SetCursorPosition(x, y, ms_screenWidth, ms_screenHeight);
}

uint32_t CPythonGraphic::GetAvailableMemory()
{
    IDirect3DDevice9Ex* device = GetDevice();
    return device ? device->GetAvailableTextureMem() : 0;
}
