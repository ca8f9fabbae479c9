#pragma once

#include "graphics/GraphicTextInstance.h"
#include "ui/Window.h"

#include <string>

namespace UI
{
// One laid-out text placed at the window rectangle (at its right edge in code page 1256).
// Edit lines use it too, with a cursor, a maximum length and a secret mode. The handler's
// "OnUpdate" is not called.
class CTextLine : public CWindow
{
public:
    explicit CTextLine(PyObject* handler);
    ~CTextLine() override = default;

    void OnRender() override;
    void OnUpdate() override;
    void OnChangePosition() override;
    bool IsType(uint32_t type) const override { return type == Type(); }
    static uint32_t Type();
    virtual void SetText(const char* text);

    const std::string& GetText() const { return m_instance.GetText(); }
    void GetTextSize(int* width, int* height) const { m_instance.GetTextSize(width, height); }
    // Loads "<name>.fnt"; a name that is no font leaves the current one.
    void SetFontName(const char* name);
    void SetFontColor(uint32_t color) { m_instance.SetColor(color); }
    // Alignment of the text inside the line (the text instance's values), not of the window.
    void SetHorizontalAlign(int32_t align) { m_instance.SetHorizontalAlign(align); }
    void SetVerticalAlign(int32_t align) { m_instance.SetVerticalAlign(align); }
    void SetLimitWidth(float width) { m_instance.SetLimitWidth(width); }
    void SetMax(int32_t max) { m_instance.SetMax(max); }
    void SetMultiLine(bool on) { m_instance.SetMultiLine(on); }
    void SetOutline(bool on) { m_instance.SetOutline(on); }
    void SetSecret(bool on) { m_instance.SetSecret(on); }
    void SetFeather(bool on) { m_instance.SetFeather(on); }
    void ShowCursor() { m_instance.ShowCursor(); }
    void HideCursor() { m_instance.HideCursor(); }
    int GetCursorPosition() const;

    CGraphicTextInstance& GetInstance() { return m_instance; }

protected:
    CGraphicTextInstance m_instance;
};
} // namespace UI
