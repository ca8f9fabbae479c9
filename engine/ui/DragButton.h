#pragma once

#include "ui/Button.h"

namespace UI
{
// A button the player drags inside a restricted area (scroll-bar thumbs); the window manager
// captures it like any window. While pressed, every move tells the handler "OnMove".
class CDragButton : public CButton
{
public:
    explicit CDragButton(PyObject* handler);
    ~CDragButton() override = default;

    void OnChangePosition() override;
    void OnMouseOverIn() override;
    void OnMouseOverOut() override;
    bool IsType(uint32_t type) const override { return type == Type(); }
    static uint32_t Type();

    void SetRestrictMovementArea(int32_t x, int32_t y, int32_t width, int32_t height);
    const RECT& GetRestrictMovementArea() const { return m_area; }

private:
    RECT m_area{};
};
} // namespace UI
