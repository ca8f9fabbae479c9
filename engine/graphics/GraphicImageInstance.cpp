/*
 * Draws a shared image as one textured quad and recycles the drawing objects through a pool.
 * SetImage attaches the image, Render turns away an empty one, and OnRender makes corners from
 * position, scale and the image's rectangle, clips them and submits four vertices. Destroy
 * restores the defaults, which Delete relies on before pooling an instance.
 */
#include "graphics/GraphicImageInstance.h"

CDynamicPool<CGraphicImageInstance>& CGraphicImageInstance::Pool()
{
    static CDynamicPool<CGraphicImageInstance> pool;
    return pool;
}

uint32_t CGraphicImageInstance::Type()
{
    static const uint32_t type = CResource::StringToType("CGraphicImageInstance");
    return type;
}

CGraphicImageInstance* CGraphicImageInstance::New()
{
    return Pool().Alloc();
}

void CGraphicImageInstance::Delete(CGraphicImageInstance* instance)
{
    if (!instance)
        return;
    // Drops the image reference now, so an instance waiting in the pool holds no image.
    instance->Destroy();
    Pool().Free(instance);
}

void CGraphicImageInstance::DestroyPool()
{
    Pool().Destroy();
}

void CGraphicImageInstance::ReservePool(uint32_t count)
{
    Pool().Create(count);
}

void CGraphicImageInstance::SetImage(CGraphicImage* image)
{
    m_roImage.SetPointer(image);
    // Runs after the pointer is stored, so an override sees the new image. A null image gets here
    // too.
    OnSetImage();
}

void CGraphicImageInstance::ReloadImage(CGraphicImage* image)
{
    if (m_roImage.IsNull())
    {
        SetImage(image);
        return;
    }
    // The argument plays no part here. The shared image itself reloads, which reaches every
    // instance holding it.
    m_roImage->Reload();
}

CGraphicTexture* CGraphicImageInstance::GetTexture() const
{
    return m_roImage.IsNull() ? nullptr : m_roImage->GetTexturePointer();
}

const CGraphicTexture& CGraphicImageInstance::GetTextureRef() const
{
    // Needs an attached image, as the pointer is used without a test; GetTexture gives null
    // instead.
    return m_roImage->GetTextureRef();
}

int CGraphicImageInstance::GetWidth() const
{
    return IsEmpty() ? 0 : m_roImage->GetWidth();
}

int CGraphicImageInstance::GetHeight() const
{
    return IsEmpty() ? 0 : m_roImage->GetHeight();
}

bool CGraphicImageInstance::IsEmpty() const
{
    return m_roImage.IsNull() || m_roImage->IsEmpty();
}

void CGraphicImageInstance::SetDiffuseColor(float r, float g, float b, float a)
{
    m_diffuse[0] = r;
    m_diffuse[1] = g;
    m_diffuse[2] = b;
    m_diffuse[3] = a;
}

uint32_t CGraphicImageInstance::DiffuseColor() const
{
    return PackDiffuseColor(m_diffuse[0], m_diffuse[1], m_diffuse[2], m_diffuse[3]);
}

void CGraphicImageInstance::Render(const RECT* clip)
{
    if (IsEmpty())
        return;
    OnRender(clip);
}

void CGraphicImageInstance::OnRender(const RECT* clip)
{
    CGraphicImage* image = m_roImage.GetPointer();
    const CGraphicTexture& texture = image->GetTextureRef();
    const float tw = static_cast<float>(texture.GetWidth());
    const float th = static_cast<float>(texture.GetHeight());
    if (tw <= 0.0f || th <= 0.0f)
        return;
    const RECT& rect = image->GetRect();
    const float w = static_cast<float>(image->GetWidth()) * m_v2Scale.x;
    const float h = static_cast<float>(image->GetHeight()) * m_v2Scale.y;

    // Half a pixel back lines texels up with pixel centres, which Direct3D 9 puts at whole
    // coordinates. A 32 x 16 picture at (100, 50) with scale 2 spans 99.5 to 163.5 across and 49.5
    // to 81.5 down. A rectangle from 16 to 48 in a texture 64 wide gives u from 0.25 to 0.75.
    TClippedQuad quad = {m_v2Position.x - 0.5f,     m_v2Position.y - 0.5f, m_v2Position.x + w - 0.5f,
                         m_v2Position.y + h - 0.5f, rect.left / tw,        rect.top / th,
                         rect.right / tw,           rect.bottom / th};
    if (clip && !ClipQuadToRect(*clip, quad))
        return;
    PDTVertex vertices[4];
    MakeQuadVertices(quad, DiffuseColor(), m_isLeftRightReverse || m_isScalePivotCenter, vertices);
    DrawTexturedQuad(texture.GetD3DTexture(), vertices);
}

void CGraphicImageInstance::Destroy()
{
    m_roImage.Clear();
    SetDiffuseColor(1.0f, 1.0f, 1.0f, 1.0f);
    m_v2Position = D3DXVECTOR2();
    m_v2Scale = D3DXVECTOR2(1.0f, 1.0f);
    m_isScalePivotCenter = false;
    m_isLeftRightReverse = false;
}
