#pragma once

#include "ui/MoveImageBox.h"

namespace UI
{
// A moving image box that grows towards a maximum scale on the first part of its way and
// shrinks back to its base scale on the rest.
class CMoveScaleImageBox : public CMoveImageBox
{
public:
    explicit CMoveScaleImageBox(PyObject* handler) : CMoveImageBox(handler) {}
    ~CMoveScaleImageBox() override = default;

    void OnUpdate() override;
    bool IsType(uint32_t type) const override { return type == Type(); }
    static uint32_t Type();

    void SetMaxScale(float scale) { m_maxScale = scale; }
    // The share of the way (of its squared length) spent growing; computes the scale step.
    void SetMaxScaleRate(float rate);
    void SetScalePivotCenter(bool center);

private:
    float m_maxScale = 1.0f;
    float m_maxScaleRate = 1.0f;
    float m_turnDistanceSquared = 0.0f;
    float m_scaleStep = 0.0f;
    float m_baseScaleX = 1.0f;
    float m_baseScaleY = 1.0f;
};
} // namespace UI
