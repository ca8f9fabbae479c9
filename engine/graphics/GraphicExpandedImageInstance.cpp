/*
 * Draws an image as a textured quad that can be scaled, rotated, widened or cropped, and blended
 * in several ways. OnRender picks the cull mode, has MakeQuad fill four vertices, sets the blend
 * factors for the mode, draws, and puts the states back. MakeQuad either builds an upright quad,
 * which can be clipped, or turns the corners about a centre. Instances are taken from and returned
 * to one shared pool.
 */
#include "graphics/GraphicExpandedImageInstance.h"

#include "graphics/StateManager.h"

#include <cmath>

namespace
{
constexpr float kDegreesToRadians = 0.0174533f;

CDynamicPool<CGraphicExpandedImageInstance>& ExpandedPool()
{
    static CDynamicPool<CGraphicExpandedImageInstance> pool;
    return pool;
}
} // namespace

uint32_t CGraphicExpandedImageInstance::Type()
{
    static const uint32_t type = CResource::StringToType("CGraphicExpandedImageInstance");
    return type;
}

CGraphicExpandedImageInstance* CGraphicExpandedImageInstance::New()
{
    return ExpandedPool().Alloc();
}

void CGraphicExpandedImageInstance::Delete(CGraphicExpandedImageInstance* instance)
{
    if (!instance)
        return;
    // Reset before the slot is returned, so no scale, rotation or blend mode from this use stays
    // in the pool.
    instance->Destroy();
    ExpandedPool().Free(instance);
}

void CGraphicExpandedImageInstance::DestroyPool()
{
    ExpandedPool().Destroy();
}

void CGraphicExpandedImageInstance::SetOriginCenter()
{
    m_v2Origin = {GetWidth() / 2.0f, GetHeight() / 2.0f};
}

void CGraphicExpandedImageInstance::SetRenderingRect(float left, float top, float right, float bottom)
{
    if (IsEmpty())
        return;
    const float width = static_cast<float>(GetWidth());
    const float height = static_cast<float>(GetHeight());
    // The casts cut toward zero: a left of 0.5 on an image 33 pixels wide gives 16. OnSetImage
    // does not recompute these pixels for a new image.
    m_renderingRect = {static_cast<int32_t>(width * left), static_cast<int32_t>(height * top),
                       static_cast<int32_t>(width * right), static_cast<int32_t>(height * bottom)};
}

void CGraphicExpandedImageInstance::OnSetImage()
{
    // Overwrites an origin given through SetOrigin, so a custom origin has to be set again after
    // this hook has run.
    if (!IsEmpty())
        m_v2Origin = {GetWidth() / 2.0f, GetHeight() / 2.0f};
}

bool CGraphicExpandedImageInstance::OnIsType(uint32_t type) const
{
    // Also answers to the base type, so a check for a plain image instance accepts this one.
    return type == Type() || type == CGraphicImageInstance::Type();
}

void CGraphicExpandedImageInstance::Destroy()
{
    CGraphicImageInstance::Destroy();
    m_v2Origin = D3DXVECTOR2();
    m_v2Scale = D3DXVECTOR2(1.0f, 1.0f);
    m_fRotation = 0.0f;
    m_renderingRect = {0, 0, 0, 0};
    m_iRenderingMode = RENDERING_MODE_NORMAL;
}

bool CGraphicExpandedImageInstance::MakeQuad(const RECT* clip, PDTVertex vertices[4]) const
{
    const CGraphicImage* image = GetImage();
    const CGraphicTexture& texture = image->GetTextureRef();
    const float tw = static_cast<float>(texture.GetWidth());
    const float th = static_cast<float>(texture.GetHeight());
    if (tw <= 0.0f || th <= 0.0f)
        return false;
    const RECT& rect = image->GetRect();
    const RECT& r = m_renderingRect;
    const float w = static_cast<float>(image->GetWidth()) * m_v2Scale.x;
    const float h = static_cast<float>(image->GetHeight()) * m_v2Scale.y;
    // The rectangle moves texture coordinates and corners by the same pixels. With an image at 10
    // to 42 in a 256-wide texture and 4 on both sides, u runs from 6/256 to 46/256, and at scale 1
    // the upright quad grows from 32 to 40 pixels.
    TClippedQuad quad = {0,
                         0,
                         0,
                         0,
                         (rect.left - r.left) / tw,
                         (rect.top - r.top) / th,
                         (rect.right + r.right) / tw,
                         (rect.bottom + r.bottom) / th};
    const uint32_t color = DiffuseColor();
    // Direct3D 9 puts pixel centres at whole coordinates, so the half-pixel shift lines texels up
    // with pixels.
    const float x = m_v2Position.x - 0.5f;
    const float y = m_v2Position.y - 0.5f;

    if (m_fRotation == 0.0f)
    {
        quad.x1 = x - r.left;
        quad.y1 = y - r.top;
        quad.x2 = x + w + r.right;
        quad.y2 = y + h + r.bottom;
        if (clip && !ClipQuadToRect(*clip, quad))
            return false;
        MakeQuadVertices(quad, color, false, vertices);
        return true;
    }

    // A rotated quad is not clipped: with a clip rectangle it is not drawn at all.
    if (clip)
        return false;
    // Called for the colour and texture coordinates only: the quad's corners are still zero here,
    // and the loop below replaces the positions.
    MakeQuadVertices(quad, color, false, vertices);
    const float radians = m_fRotation * kDegreesToRadians;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    const D3DXVECTOR2 centre(x + m_v2Origin.x, y + m_v2Origin.y);
    const float corners[4][2] = {{-w, -h}, {w, -h}, {-w, h}, {w, h}};
    for (int i = 0; i < 4; ++i)
    {
        const float dx = corners[i][0];
        const float dy = corners[i][1];
        // With y pointing down, positive angles turn clockwise: at 90 degrees an offset of (10, 0)
        // becomes (0, 10), below the centre.
        vertices[i].position = D3DXVECTOR3(centre.x + dx * c - dy * s, centre.y + dx * s + dy * c, 0.0f);
    }
    return true;
}

void CGraphicExpandedImageInstance::OnRender(const RECT* clip)
{
    CStateManager* states = CStateManager::InstancePtr();
    if (!states)
        return;
    // One negative scale reverses the winding of the quad, which would then be culled; two
    // negative scales cancel out and need no change.
    const bool mirroredOnce = (m_v2Scale.x > 0.0f && m_v2Scale.y < 0.0f) || (m_v2Scale.x < 0.0f && m_v2Scale.y > 0.0f);
    if (m_fRotation == 0.0f && mirroredOnce)
        states->SetRenderState(D3DRS_CULLMODE, D3DCULL_CCW);

    PDTVertex vertices[4];
    if (!MakeQuad(clip, vertices))
    {
        // The cull mode may already have been switched above, so this exit has to set it back too.
        states->SetRenderState(D3DRS_CULLMODE, D3DCULL_CW);
        return;
    }

    // Must cover exactly the modes that save blend states below, so that each save is matched by a
    // restore.
    const bool blends = m_iRenderingMode >= RENDERING_MODE_SCREEN && m_iRenderingMode <= RENDERING_MODE_MODULATE;
    if (m_iRenderingMode == RENDERING_MODE_SCREEN || m_iRenderingMode == RENDERING_MODE_COLOR_DODGE)
    {
        // Gives source * (1 - destination) + destination: 0.5 over 0.5 becomes 0.75, so the result
        // only brightens.
        states->SaveRenderState(D3DRS_SRCBLEND, D3DBLEND_INVDESTCOLOR);
        states->SaveRenderState(D3DRS_DESTBLEND, D3DBLEND_ONE);
    }
    else if (m_iRenderingMode == RENDERING_MODE_MODULATE)
    {
        // Gives source * destination: 0.5 over 0.5 becomes 0.25.
        states->SaveRenderState(D3DRS_SRCBLEND, D3DBLEND_ZERO);
        states->SaveRenderState(D3DRS_DESTBLEND, D3DBLEND_SRCCOLOR);
    }
    DrawTexturedQuad(GetImage()->GetTextureRef().GetD3DTexture(), vertices);
    if (blends)
    {
        states->RestoreRenderState(D3DRS_SRCBLEND);
        states->RestoreRenderState(D3DRS_DESTBLEND);
    }
    states->SetRenderState(D3DRS_CULLMODE, D3DCULL_CW);
}
