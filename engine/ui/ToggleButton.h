#pragma once

#include "ui/Button.h"

namespace UI
{
// A button that goes down on one press ("OnToggleDown") and up on the next ("OnToggleUp").
class CToggleButton : public CButton
{
public:
    explicit CToggleButton(PyObject* handler) : CButton(handler) {}
    ~CToggleButton() override = default;

    void OnMouseOverIn() override { OverInKeepingDown(); }
    void OnMouseOverOut() override { OverOutKeepingDown(); }
    bool OnMouseLeftButtonDown() override;
    bool OnMouseLeftButtonUp() override { return true; }
    bool IsType(uint32_t type) const override { return type == Type(); }
    static uint32_t Type();
};
} // namespace UI
