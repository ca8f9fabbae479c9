/*
 * Draws one cell of a sheet image as a textured quad. Load, or SetImage directly, attaches the
 * sheet; Render checks that it is usable, and OnRender turns the index into a column and row, then
 * into texture coordinates and screen corners. Instances come from a pool private to this code and
 * are reset before they go back to it.
 */
#include "graphics/GraphicMarkInstance.h"

#include "base/LogFile.h"
#include "graphics/ClipQuad.h"
#include "resource/ResourceManager.h"

namespace
{
CDynamicPool<CGraphicMarkInstance>& Pool()
{
    static CDynamicPool<CGraphicMarkInstance> pool;
    return pool;
}
} // namespace

uint32_t CGraphicMarkInstance::Type()
{
    static const uint32_t type = CResource::StringToType("CGraphicMarkInstance");
    return type;
}

CGraphicMarkInstance* CGraphicMarkInstance::New()
{
    return Pool().Alloc();
}

void CGraphicMarkInstance::Delete(CGraphicMarkInstance* instance)
{
    if (!instance)
        return;
    // Releases the sheet before pooling, so an unused instance does not keep it referenced.
    instance->Destroy();
    Pool().Free(instance);
}

void CGraphicMarkInstance::DestroyPool()
{
    Pool().Destroy();
}

void CGraphicMarkInstance::Load()
{
    if (m_imageFileName.empty())
        return;
    CResourceManager* resources = CResourceManager::InstancePtr();
    CResource* resource = resources ? resources->GetResourcePointer(m_imageFileName.c_str()) : nullptr;
    if (!resource)
    {
        TraceError("CGraphicMarkinstance::Load - [%s] NOT EXIST", m_imageFileName.c_str());
        return;
    }
    // The type test guards the static_cast. A resource of another type is ignored and the image
    // already attached stays.
    if (resource->IsType(CGraphicImage::Type()))
        SetImage(static_cast<CGraphicImage*>(resource));
}

CGraphicTexture* CGraphicMarkInstance::GetTexture() const
{
    return m_roImage.IsNull() ? nullptr : m_roImage->GetTexturePointer();
}

void CGraphicMarkInstance::SetDiffuseColor(float r, float g, float b, float a)
{
    m_diffuse[0] = r;
    m_diffuse[1] = g;
    m_diffuse[2] = b;
    m_diffuse[3] = a;
}

void CGraphicMarkInstance::Render(const RECT* clip)
{
    if (IsEmpty())
        return;
    OnRender(clip);
}

void CGraphicMarkInstance::OnRender(const RECT* clip)
{
    const CGraphicImage* image = m_roImage.GetPointer();
    const CGraphicTexture& texture = image->GetTextureRef();
    const int perRow = image->GetWidth() / kMarkWidth;
    const float tw = static_cast<float>(texture.GetWidth());
    const float th = static_cast<float>(texture.GetHeight());
    // A sheet narrower than one cell gives perRow 0, which would divide by zero below.
    if (perRow <= 0 || m_uIndex < 0 || tw <= 0.0f || th <= 0.0f)
        return;
    // In a sheet 512 wide there are 32 cells per row, so index 70 is column 6, row 2: pixels 96 to
    // 112 across and 24 to 36 down, counted from the texture's top left corner.
    const int column = m_uIndex % perRow;
    const int row = m_uIndex / perRow;
    const float x = m_v2Position.x;
    const float y = m_v2Position.y;
    TClippedQuad quad = {x - 0.5f,
                         y - 0.5f,
                         x + kMarkWidth * m_fScale - 0.5f,
                         y + kMarkHeight * m_fScale - 0.5f,
                         column * kMarkWidth / tw,
                         row * kMarkHeight / th,
                         (column * kMarkWidth + kMarkWidth) / tw,
                         (row * kMarkHeight + kMarkHeight) / th};
    if (clip && !ClipQuadToRect(*clip, quad))
        return;
    PDTVertex vertices[4];
    MakeQuadVertices(quad, PackDiffuseColor(m_diffuse[0], m_diffuse[1], m_diffuse[2], m_diffuse[3]), false, vertices);
    DrawTexturedQuad(texture.GetD3DTexture(), vertices);
}

void CGraphicMarkInstance::Destroy()
{
    // The file name is not reset, so a Load after this asks for the same name unless
    // SetImageFileName is called first.
    m_roImage.Clear();
    SetDiffuseColor(1.0f, 1.0f, 1.0f, 1.0f);
    m_v2Position = D3DXVECTOR2();
    m_uIndex = 0;
    m_fScale = 1.0f;
}
