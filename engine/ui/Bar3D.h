#pragma once

#include "ui/Window.h"

namespace UI
{
// A bevelled bar: a centre fill edged in the
// left colour (top and left lines) and the right colour (bottom and right lines).
class CBar3D : public CWindow
{
public:
    explicit CBar3D(PyObject* handler) : CWindow(handler) {}
    ~CBar3D() override = default;

    void OnRender() override;
    using CWindow::SetColor;
    void SetColor(uint32_t left, uint32_t right, uint32_t center)
    {
        m_leftColor = left;
        m_rightColor = right;
        m_centerColor = center;
    }
    bool IsType(uint32_t type) const override { return type == Type(); }
    static uint32_t Type();

private:
    uint32_t m_leftColor = 0xFF333333;
    uint32_t m_rightColor = 0xFFB3B3B3;
    uint32_t m_centerColor = 0xFF000000;
};
} // namespace UI
