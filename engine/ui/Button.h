#pragma once

#include "graphics/GraphicImageInstance.h"
#include "ui/Window.h"

#include <string>

namespace UI
{
// A window drawn with one of four images (up, over, down, disabled) that reacts to the mouse
// and tells its handler about presses ("DownEvent") and releases ("CallEvent"). Buttons are
// never the window manager's left capture.
class CButton : public CWindow
{
public:
    explicit CButton(PyObject* handler);
    ~CButton() override = default;

    void OnRender() override;
    void OnUpdate() override;
    void OnChangePosition() override;
    void OnMouseOverIn() override;
    void OnMouseOverOut() override;
    bool OnMouseLeftButtonDown() override;
    bool OnMouseLeftButtonUp() override;
    bool OnMouseLeftButtonDoubleClick() override;
    bool IsType(uint32_t type) const override { return type == Type(); }
    static uint32_t Type();

    // False, size kept, unless the file is an image that is not empty.
    bool SetUpVisual(const char* fileName);
    bool SetOverVisual(const char* fileName);
    bool SetDownVisual(const char* fileName);
    bool SetDisableVisual(const char* fileName);
    std::string GetUpVisualFileName() const { return FileNameOf(m_upVisual); }
    std::string GetOverVisualFileName() const { return FileNameOf(m_overVisual); }
    std::string GetDownVisualFileName() const { return FileNameOf(m_downVisual); }

    void SetUp();
    void Down();
    void Enable();
    void Disable();
    bool IsDown() const { return m_isPressed != 0; }
    bool IsEnable() const { return m_isEnabled != 0; }
    void Flash() { m_isFlash = 1; }
    void LeftRightReverse();

    const CGraphicImageInstance* GetCurrentVisual() const { return m_currentVisual; }
    // Makes the visual current and places it at the window's top-left corner.
    void SetCurrentVisual(CGraphicImageInstance* visual);

protected:
    // The over image when the mouse is over the button, else the up image.
    void SetHoverVisual();
    // Hovering of the buttons that stay down: only the image of a released button changes.
    void OverInKeepingDown();
    void OverOutKeepingDown();
    void ShowToolTip();
    void HideToolTip();

    int32_t m_isEnabled = 1;
    int32_t m_isPressed = 0;
    int32_t m_isFlash = 0;
    // The handler was told to show its tool tip and not yet to hide it.
    bool m_isToolTipShown = false;
    CGraphicImageInstance* m_currentVisual = nullptr;
    CGraphicImageInstance m_upVisual;
    CGraphicImageInstance m_overVisual;
    CGraphicImageInstance m_downVisual;
    CGraphicImageInstance m_disableVisual;

private:
    bool SetVisual(CGraphicImageInstance& visual, const char* fileName);
    static std::string FileNameOf(const CGraphicImageInstance& visual);
};
} // namespace UI
