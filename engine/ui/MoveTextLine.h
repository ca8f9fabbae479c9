#pragma once

#include "ui/MoveMotion.h"
#include "ui/TextLine.h"

namespace UI
{
// A text line that glides in a straight line to a target point, a fixed distance per update,
// and tells its handler "OnEndMove" on arrival.
class CMoveTextLine : public CTextLine
{
public:
    explicit CMoveTextLine(PyObject* handler) : CTextLine(handler) {}
    ~CMoveTextLine() override = default;

    void OnUpdate() override;
    void OnRender() override;
    bool IsType(uint32_t type) const override { return type == Type(); }
    static uint32_t Type();
    virtual void OnEndMove();

    void SetMovePosition(float x, float y);
    void SetMoveSpeed(float speed) { m_path.speed = speed; }
    void MoveStart() { m_path.Start(); }
    void MoveStop() { m_path.moving = false; }
    bool GetMove() const { return m_path.moving; }

private:
    CMoveMotion m_path;
};
} // namespace UI
