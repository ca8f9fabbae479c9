#pragma once

#include "ui/Window.h"

namespace UI
{
// One of the window manager's five layers: a window without handler that is not a window for
// GetRoot (the climb stops below it) and is never itself the result of picking.
class CLayer : public CWindow
{
public:
    CLayer() : CWindow(nullptr) {}
    ~CLayer() override = default;

    bool IsType(uint32_t type) const override { return type == Type(); }
    bool IsWindow() const override { return false; }

    static uint32_t Type();
};
} // namespace UI
