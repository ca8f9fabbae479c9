#pragma once

#include "ui/ImageBox.h"
#include "ui/MoveMotion.h"

namespace UI
{
// An image box whose image glides to a target point, a fixed distance per update, and tells
// its handler "OnEndMove" on arrival.
class CMoveImageBox : public CImageBox
{
public:
    explicit CMoveImageBox(PyObject* handler) : CImageBox(handler) {}
    ~CMoveImageBox() override = default;

    void OnUpdate() override;
    void OnRender() override;
    bool IsType(uint32_t type) const override { return type == Type(); }
    static uint32_t Type();
    virtual void OnEndMove();

    virtual void SetMovePosition(float x, float y);
    void SetMoveSpeed(float speed) { m_motion.speed = speed; }
    void MoveStart() { m_motion.Start(); }
    void MoveStop() { m_motion.moving = false; }
    bool GetMove() const { return m_motion.moving; }

protected:
    void PlaceAtCurrent();

    CMoveMotion m_motion;
};
} // namespace UI
