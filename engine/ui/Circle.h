#pragma once

#include "ui/Window.h"

namespace UI
{
// A circle of radius width / 2 in the window's top-left square; the height is not used.
class CCircle : public CWindow
{
public:
    explicit CCircle(PyObject* handler) : CWindow(handler) {}
    ~CCircle() override = default;

    void OnRender() override;
    void SetColor(uint32_t color) override { m_color = color; }
    uint32_t GetColor() const { return m_color; }
    static constexpr int32_t kSegments = 50;
    bool IsType(uint32_t type) const override { return type == Type(); }
    static uint32_t Type();

private:
    uint32_t m_color = 0xFF000000;
};
} // namespace UI
