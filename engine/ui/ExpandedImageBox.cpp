/*
 * Replaces the image instance of the base box with an expanded one and forwards the transform
 * settings to it. The setters do nothing while there is no instance, and the settings live in the
 * instance, so creating a new one loses them.
 */
#include "ui/ExpandedImageBox.h"

#include "graphics/GraphicExpandedImageInstance.h"

namespace UI
{
CExpandedImageBox::~CExpandedImageBox()
{
    // Virtual calls in a destructor do not reach derived classes, so the class is named outright.
    // The instance goes back through the expanded Delete before the base part is destroyed.
    CExpandedImageBox::OnDestroyInstance();
}

uint32_t CExpandedImageBox::Type()
{
    static const uint32_t type = MakeType("CExpandedImageBox");
    return type;
}

CGraphicExpandedImageInstance* CExpandedImageBox::Expanded() const
{
    // The cast relies on OnCreateInstance, which puts nothing but expanded instances into
    // m_instance.
    return static_cast<CGraphicExpandedImageInstance*>(m_instance);
}

void CExpandedImageBox::OnCreateInstance()
{
    OnDestroyInstance();
    m_instance = CGraphicExpandedImageInstance::New();
}

void CExpandedImageBox::OnDestroyInstance()
{
    if (!m_instance)
        return;
    CGraphicExpandedImageInstance::Delete(Expanded());
    m_instance = nullptr;
}

void CExpandedImageBox::SetScale(float x, float y)
{
    if (!m_instance)
        return;
    Expanded()->SetScale(x, y);
    // Fractions are dropped: a width of 65 at scale 0.5 gives 32.
    SetSize(static_cast<int32_t>(float(m_instance->GetWidth()) * x),
            static_cast<int32_t>(float(m_instance->GetHeight()) * y));
}

void CExpandedImageBox::SetOrigin(float x, float y)
{
    if (m_instance)
        Expanded()->SetOrigin(x, y);
}

void CExpandedImageBox::SetRotation(float degrees)
{
    if (m_instance)
        Expanded()->SetRotation(degrees);
}

void CExpandedImageBox::SetRenderingRect(float left, float top, float right, float bottom)
{
    if (m_instance)
        Expanded()->SetRenderingRect(left, top, right, bottom);
}

void CExpandedImageBox::SetRenderingMode(int32_t mode)
{
    if (m_instance)
        Expanded()->SetRenderingMode(mode);
}
} // namespace UI
