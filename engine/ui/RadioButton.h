#pragma once

#include "ui/Button.h"

namespace UI
{
// A button that stays down once pressed ("CallEvent" on the press); only SetUp releases it.
class CRadioButton : public CButton
{
public:
    explicit CRadioButton(PyObject* handler) : CButton(handler) {}
    ~CRadioButton() override = default;

    void OnMouseOverIn() override { OverInKeepingDown(); }
    void OnMouseOverOut() override { OverOutKeepingDown(); }
    bool OnMouseLeftButtonDown() override;
    bool OnMouseLeftButtonUp() override { return true; }
    bool IsType(uint32_t type) const override { return type == Type(); }
    static uint32_t Type();
};
} // namespace UI
