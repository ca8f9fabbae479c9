/*
 * Holds one pooled image instance and passes the window's position, colour and clipping on to it.
 * LoadImage takes a fresh instance through OnCreateInstance, gives it the image and fits the
 * window to it; OnChangePosition then places it and OnRender draws it. Without an instance the
 * setters do nothing, and no setting is kept here for a later one, so colour and mirroring are set
 * after LoadImage.
 */
#include "ui/ImageBox.h"

#include "graphics/GraphicExpandedImageInstance.h"
#include "graphics/GraphicImage.h"
#include "graphics/GraphicImageInstance.h"
#include "resource/ResourceManager.h"

namespace UI
{
CImageBox::~CImageBox()
{
    // Named with its class because the derived part is already gone here: only this class's own
    // version can run.
    CImageBox::OnDestroyInstance();
}

uint32_t CImageBox::Type()
{
    static const uint32_t type = MakeType("CImageBox");
    return type;
}

void CImageBox::OnCreateInstance()
{
    OnDestroyInstance();
    m_instance = CGraphicImageInstance::New();
}

void CImageBox::OnDestroyInstance()
{
    if (!m_instance)
        return;
    CGraphicImageInstance::Delete(m_instance);
    m_instance = nullptr;
}

bool CImageBox::LoadImage(const char* fileName)
{
    if (!fileName || !*fileName)
        return false;
    // Virtual, so a derived class can choose the kind of instance; SetClipRect works only on the
    // expanded kind.
    OnCreateInstance();
    CResourceManager* resources = CResourceManager::InstancePtr();
    CResource* resource = resources ? resources->GetResourcePointer(fileName) : nullptr;
    if (!resource || !resource->IsType(CGraphicImage::Type()))
        return false;
    m_instance->SetImage(static_cast<CGraphicImage*>(resource));
    if (m_instance->IsEmpty())
        return false;
    SetSize(m_instance->GetWidth(), m_instance->GetHeight());
    UpdateRect();
    return true;
}

bool CImageBox::UnloadImage()
{
    // An instance left empty by a failed LoadImage still counts, so the result is then true.
    if (!m_instance)
        return false;
    OnDestroyInstance();
    return true;
}

void CImageBox::SetDiffuseColor(float r, float g, float b, float a)
{
    if (m_instance)
        m_instance->SetDiffuseColor(r, g, b, a);
}

void CImageBox::LeftRightReverse()
{
    if (m_instance)
        m_instance->SetLeftRightReverse(true);
}

int32_t CImageBox::GetImageWidth() const
{
    return m_instance ? m_instance->GetWidth() : 0;
}

int32_t CImageBox::GetImageHeight() const
{
    return m_instance ? m_instance->GetHeight() : 0;
}

void CImageBox::SetClipRect(float left, float top, float right, float bottom, bool keepHorizontal)
{
    if (!m_instance || !m_instance->IsType(CGraphicExpandedImageInstance::Type()))
        return;
    const float width = float(m_instance->GetWidth());
    const float height = float(m_instance->GetHeight());
    // The cuts below divide by both sizes, so an empty image has to stop here.
    if (width <= 0.0f || height <= 0.0f)
        return;
    const RECT& r = GetRect();
    // Each cut is a negative fraction of the image size, or 0 where the clip edge does not cross
    // into the window. With the window's left at 100, an image 200 wide and a clip left of 150,
    // leftCut is -(150 - 100) / 200 = -0.25.
    const float leftCut = left > float(r.left) ? -(left - float(r.left)) / width : 0.0f;
    const float topCut = top > float(r.top) ? -(top - float(r.top)) / height : 0.0f;
    const float rightCut = float(r.right) > right ? -(float(r.right) - right) / width : 0.0f;
    const float bottomCut = float(r.bottom) > bottom ? -(float(r.bottom) - bottom) / height : 0.0f;
    auto* expanded = static_cast<CGraphicExpandedImageInstance*>(m_instance);
    if (keepHorizontal)
        expanded->SetRenderingRect(left, topCut, right, bottomCut);
    else
        expanded->SetRenderingRect(leftCut, topCut, rightCut, bottomCut);
}

void CImageBox::OnChangePosition()
{
    if (m_instance)
        m_instance->SetPosition(float(GetRect().left), float(GetRect().top));
}

void CImageBox::OnUpdate()
{
    if (m_instance && IsShow())
        RefreshClippingMask();
}

void CImageBox::OnRender()
{
    if (!m_instance || !IsShow())
        return;
    m_instance->Render(IsClippingMask() ? &GetClippingMaskRect() : nullptr);
}
} // namespace UI
