/*
 * Presents a rectangle of a parent image as an image of its own. Loading parses the file data into
 * a path and a rectangle, fetches the parent through the resource manager and shares its texture,
 * while m_roImage holds the reference to the parent.
 */
#include "graphics/GraphicSubImage.h"

#include "graphics/SubImageFile.h"
#include "resource/ResourceManager.h"

namespace
{
std::string& RootPath()
{
    static std::string root = "D:/Quor Vuva/UI/";
    return root;
}
} // namespace

CGraphicSubImage::CGraphicSubImage(const char* fileName) : CGraphicImage(fileName, 3) {}

CGraphicSubImage::~CGraphicSubImage()
{
    m_roImage.Clear();
}

uint32_t CGraphicSubImage::Type()
{
    static const uint32_t type = CResource::StringToType("CGraphicSubImage");
    return type;
}

void CGraphicSubImage::SetRootPath(const char* path)
{
    // A null path becomes an empty root, and a longer path is cut to 255 characters.
    RootPath() = std::string(path ? path : "").substr(0, kMaxRootPath);
}

const std::string& CGraphicSubImage::GetRootPath()
{
    return RootPath();
}

// On failure the previous parent and its texture stay in place.
bool CGraphicSubImage::SetImageFileName(const char* path)
{
    CResourceManager* resources = CResourceManager::InstancePtr();
    CResource* resource = resources ? resources->GetResourcePointer(path) : nullptr;
    if (!resource || !resource->IsType(CGraphicImage::Type()))
        return false;
    SetImagePointer(static_cast<CGraphicImage*>(resource));
    return true;
}

void CGraphicSubImage::SetImagePointer(CGraphicImage* image)
{
    m_roImage.SetPointer(image);
    CreateDeviceObjects();
}

// Without a parent this does nothing and still reports success.
bool CGraphicSubImage::CreateDeviceObjects()
{
    if (!m_roImage.IsNull())
        m_imageTexture.ShareTexture(m_roImage->GetTextureRef());
    return true;
}

bool CGraphicSubImage::OnLoad(uint32_t size, const void* data)
{
    TSubImageFile file;
    if (!data || !ParseSubImageFile(data, static_cast<int>(size), GetFileName(), RootPath(), &file))
        return false;
    // A parent that cannot be found does not fail the load; with none set, OnIsEmpty then reports
    // the image as empty.
    SetImageFileName(file.imagePath.c_str());
    SetRect(file.left, file.top, file.right, file.bottom);
    return true;
}

void CGraphicSubImage::OnClear()
{
    m_roImage.Clear();
    m_imageTexture.Destroy();
    m_rect = {0, 0, 0, 0};
}

bool CGraphicSubImage::OnIsEmpty() const
{
    return m_roImage.IsNull() || m_roImage->IsEmpty();
}

bool CGraphicSubImage::OnIsType(uint32_t type) const
{
    return type == Type() || CGraphicImage::OnIsType(type);
}
