#pragma once

#include "ui/Window.h"

namespace UI
{
// A line from the rectangle's top-left to its bottom-right corner, so the size gives its
// direction and length.
class CLine : public CWindow
{
public:
    explicit CLine(PyObject* handler) : CWindow(handler) {}
    ~CLine() override = default;

    void OnRender() override;
    void SetColor(uint32_t color) override { m_color = color; }
    uint32_t GetColor() const { return m_color; }
    bool IsType(uint32_t type) const override { return type == Type(); }
    static uint32_t Type();

private:
    uint32_t m_color = 0xFF000000;
};
} // namespace UI
