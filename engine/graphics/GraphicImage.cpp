/*
 * Loads a picture's bytes into the texture member and answers the resource hooks for clearing,
 * emptiness and type. The rectangle is set only once the texture exists, so width and height stay
 * 0 until a load succeeds.
 */
#include "graphics/GraphicImage.h"

#include "base/LogFile.h"

CGraphicImage::CGraphicImage(const char* fileName, uint32_t filter) : CResource(fileName), m_filter(filter) {}

uint32_t CGraphicImage::Type()
{
    static const uint32_t type = CResource::StringToType("CGraphicImage");
    return type;
}

bool CGraphicImage::CreateDeviceObjects()
{
    return m_imageTexture.CreateDeviceObjects();
}

void CGraphicImage::DestroyDeviceObjects()
{
    m_imageTexture.DestroyDeviceObjects();
}

bool CGraphicImage::OnLoad(uint32_t size, const void* data)
{
    if (!data)
        return false;
    // The name is stored before creation so that CreateDeviceObjects can later read the same file
    // again.
    m_imageTexture.SetFileName(GetFileName());
    if (!m_imageTexture.CreateFromMemoryFile(size, data, D3DFMT_UNKNOWN, m_filter))
    {
        TraceError("CGraphicImage::OnLoad: CreateFromMemoryFile: texture not found(%s)", GetFileName());
        return false;
    }
    m_rect = {0, 0, m_imageTexture.GetWidth(), m_imageTexture.GetHeight()};
    return true;
}

void CGraphicImage::OnClear()
{
    m_imageTexture.Destroy();
    m_rect = {0, 0, 0, 0};
}

bool CGraphicImage::OnIsEmpty() const
{
    return m_imageTexture.IsEmpty();
}

bool CGraphicImage::OnIsType(uint32_t type) const
{
    return type == Type() || CResource::OnIsType(type);
}
