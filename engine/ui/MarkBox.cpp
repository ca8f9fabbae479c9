/*
 * Draws a mark through one instance that SetImageFileName creates, loads and measures. Index,
 * colour and scale go straight to that instance and are not kept here, so they are set after the
 * file name; without an instance they are ignored.
 */
#include "ui/MarkBox.h"

#include "graphics/GraphicMarkInstance.h"

namespace UI
{
CMarkBox::~CMarkBox()
{
    CMarkBox::OnDestroyInstance();
}

uint32_t CMarkBox::Type()
{
    static const uint32_t type = MakeType("CMarkBox");
    return type;
}

void CMarkBox::OnCreateInstance()
{
    OnDestroyInstance();
    m_instance = CGraphicMarkInstance::New();
}

void CMarkBox::OnDestroyInstance()
{
    if (!m_instance)
        return;
    CGraphicMarkInstance::Delete(m_instance);
    m_instance = nullptr;
}

void CMarkBox::SetImageFileName(const char* fileName)
{
    // Starts from a new instance even when the name is the same; the name must be set before Load,
    // and the size is read after it.
    OnCreateInstance();
    m_instance->SetImageFileName(fileName);
    m_instance->Load();
    SetSize(m_instance->GetWidth(), m_instance->GetHeight());
    UpdateRect();
}

void CMarkBox::SetIndex(int32_t index)
{
    if (m_instance)
        m_instance->SetIndex(index);
}

void CMarkBox::SetDiffuseColor(float r, float g, float b, float a)
{
    if (m_instance)
        m_instance->SetDiffuseColor(r, g, b, a);
}

// The window keeps the size taken in SetImageFileName; nothing here resizes it to the scale.
void CMarkBox::SetScale(float scale)
{
    if (m_instance)
        m_instance->SetScale(scale);
}

void CMarkBox::OnChangePosition()
{
    if (m_instance)
        m_instance->SetPosition(float(GetRect().left), float(GetRect().top));
}

void CMarkBox::OnUpdate()
{
    if (m_instance && IsShow())
        RefreshClippingMask();
}

void CMarkBox::OnRender()
{
    if (!m_instance || !IsShow())
        return;
    m_instance->Render(IsClippingMask() ? &GetClippingMaskRect() : nullptr);
}
} // namespace UI
