#pragma once

#include "ui/Window.h"

namespace UI
{
// A filled bar over the window rectangle, cut to the clipping mask when one is on.
class CBar : public CWindow
{
public:
    explicit CBar(PyObject* handler) : CWindow(handler) {}
    ~CBar() override = default;

    void OnRender() override;
    void OnUpdate() override;
    void SetColor(uint32_t color) override { m_color = color; }
    uint32_t GetColor() const { return m_color; }
    static int32_t ClampEdge(int32_t value, int32_t low, int32_t high);
    bool IsType(uint32_t type) const override { return type == Type(); }
    static uint32_t Type();

private:
    uint32_t m_color = 0xFF000000;
};
} // namespace UI
