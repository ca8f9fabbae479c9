#pragma once

#include "ui/Window.h"

namespace UI
{
// An outlined box over the window rectangle in one colour (opaque black until set).
class CBox : public CWindow
{
public:
    explicit CBox(PyObject* handler) : CWindow(handler) {}
    ~CBox() override = default;

    void OnRender() override;
    void SetColor(uint32_t color) override { m_color = color; }
    uint32_t GetColor() const { return m_color; }
    bool IsType(uint32_t type) const override { return type == Type(); }
    static uint32_t Type();

private:
    uint32_t m_color = 0xFF000000;
};
} // namespace UI
