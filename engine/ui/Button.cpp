/*
 * Keeps four images and a pointer to the one being shown, which mouse events and the enabled and
 * pressed flags move between them. A click is a press that sets m_isPressed followed by a release
 * that finds it still set; only then does the handler get "CallEvent". The position is applied to
 * the current image alone, so a change of image has to go through SetCurrentVisual to land in the
 * right place.
 */
#include "ui/Button.h"

#include "graphics/GraphicImage.h"
#include "platform/time/Clock.h"
#include "resource/ResourceManager.h"

namespace UI
{
namespace
{
constexpr uint32_t kFlashHalfPeriodMs = 500;
}

CButton::CButton(PyObject* handler) : CWindow(handler)
{
    AddFlag(FLAG_NOT_CAPTURE);
}

uint32_t CButton::Type()
{
    static const uint32_t type = MakeType("CButton");
    return type;
}

bool CButton::SetVisual(CGraphicImageInstance& visual, const char* fileName)
{
    CResourceManager* resources = CResourceManager::InstancePtr();
    CResource* resource = resources && fileName ? resources->GetResourcePointer(fileName) : nullptr;
    if (!resource || !resource->IsType(CGraphicImage::Type()))
        return false;
    visual.SetImage(static_cast<CGraphicImage*>(resource));
    if (visual.IsEmpty())
        return false;
    // Each successful load resizes the window, so with images of different sizes the last one
    // loaded decides the size.
    SetSize(visual.GetWidth(), visual.GetHeight());
    return true;
}

std::string CButton::FileNameOf(const CGraphicImageInstance& visual)
{
    const CGraphicImage* image = visual.GetImage();
    return image ? image->GetFileName() : "";
}

bool CButton::SetUpVisual(const char* fileName)
{
    if (!SetVisual(m_upVisual, fileName))
        return false;
    // Only the up image becomes current on loading; the others wait for the state that shows them.
    SetCurrentVisual(&m_upVisual);
    return true;
}

bool CButton::SetOverVisual(const char* fileName)
{
    return SetVisual(m_overVisual, fileName);
}

bool CButton::SetDownVisual(const char* fileName)
{
    return SetVisual(m_downVisual, fileName);
}

bool CButton::SetDisableVisual(const char* fileName)
{
    return SetVisual(m_disableVisual, fileName);
}

void CButton::SetCurrentVisual(CGraphicImageInstance* visual)
{
    // The pointer is not owned. Within this class it refers to one of the four member images,
    // which live as long as the button.
    m_currentVisual = visual;
    if (visual)
        visual->SetPosition(float(GetRect().left), float(GetRect().top));
}

void CButton::SetHoverVisual()
{
    SetCurrentVisual(IsIn() ? &m_overVisual : &m_upVisual);
}

void CButton::SetUp()
{
    SetCurrentVisual(&m_upVisual);
    m_isPressed = 0;
    CallVoid("OnMouseOverOut");
}

void CButton::Down()
{
    m_isPressed = 1;
    SetCurrentVisual(&m_downVisual);
    CallVoid("DownEvent");
}

void CButton::Enable()
{
    // SetUp also clears a press left from before the button was disabled, and its handler call
    // runs while IsEnable is still false.
    SetUp();
    m_isEnabled = 1;
}

void CButton::Disable()
{
    // A disabled button ignores the mouse leaving it: a tool tip it showed, as when its own
    // click disables it, would stay on the screen until the button was enabled again.
    if (m_isEnabled && m_isToolTipShown)
        HideToolTip();
    m_isEnabled = 0;
    // Without a disabled image the button keeps the image it had.
    if (!m_disableVisual.IsEmpty())
        SetCurrentVisual(&m_disableVisual);
}

void CButton::LeftRightReverse()
{
    for (CGraphicImageInstance* visual : {&m_upVisual, &m_overVisual, &m_downVisual, &m_disableVisual})
        visual->SetLeftRightReverse(true);
}

void CButton::OnRender()
{
    if (!IsShow())
        return;
    if (m_currentVisual)
    {
        // A flashing button blinks while the mouse is away from it.
        if (m_isFlash && !IsIn() && (platform::MillisecondClock() / kFlashHalfPeriodMs) % 2 == 1)
            return;
        m_currentVisual->Render(IsClippingMask() ? &GetClippingMaskRect() : nullptr);
    }
    CallRenderMethod();
}

void CButton::OnUpdate()
{
    RefreshClippingMask();
}

void CButton::OnChangePosition()
{
    if (m_currentVisual)
        m_currentVisual->SetPosition(float(GetRect().left), float(GetRect().top));
}

void CButton::OnMouseOverIn()
{
    if (!m_isEnabled)
        return;
    SetCurrentVisual(&m_overVisual);
    CallVoid("OnMouseOverIn");
    ShowToolTip();
}

void CButton::OnMouseOverOut()
{
    if (!m_isEnabled)
        return;
    // SetUp clears m_isPressed, so leaving the button cancels the click and a later release sends
    // no "CallEvent".
    SetUp();
    HideToolTip();
}

void CButton::OverInKeepingDown()
{
    if (!m_isEnabled)
        return;
    if (!m_isPressed)
        SetCurrentVisual(&m_overVisual);
    ShowToolTip();
}

void CButton::OverOutKeepingDown()
{
    if (!m_isEnabled)
        return;
    if (!m_isPressed)
        SetCurrentVisual(&m_upVisual);
    HideToolTip();
}

void CButton::ShowToolTip()
{
    m_isToolTipShown = true;
    CallVoid("ShowToolTip");
}

void CButton::HideToolTip()
{
    m_isToolTipShown = false;
    CallVoid("HideToolTip");
}

bool CButton::OnMouseLeftButtonDown()
{
    if (m_isEnabled)
    {
        m_isPressed = 1;
        Down();
    }
    return true;
}

bool CButton::OnMouseLeftButtonUp()
{
    // A release whose press began elsewhere finds m_isPressed at 0 and does nothing.
    if (m_isEnabled && m_isPressed)
    {
        // State and image are settled before the handler runs, so a handler that disables the
        // button or changes its image has the last word.
        m_isPressed = 0;
        SetHoverVisual();
        CallVoid("CallEvent");
    }
    return true;
}

bool CButton::OnMouseLeftButtonDoubleClick()
{
    // The second press of a double click counts as an ordinary press, so its release sends
    // "CallEvent" again.
    if (m_isEnabled)
        OnMouseLeftButtonDown();
    return true;
}
} // namespace UI
