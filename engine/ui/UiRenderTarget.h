#pragma once

#include "ui/Window.h"

#include <cstdint>

namespace UI
{
// The window that shows a render target (an off-screen model preview, addressed by index in
// the render-target manager): every frame it tells the target where on screen to draw, its own
// rectangle widened by the margins, and draws the target's texture there. Main thread only.
class CUiRenderTarget : public CWindow
{
public:
    explicit CUiRenderTarget(PyObject* handler);
    // Resets the bound target's model; the target itself stays in the manager.
    ~CUiRenderTarget() override;

    static uint32_t Type();
    bool IsType(uint32_t type) const override;

    // Binds the window to the target of that index, creating it with the window's size when
    // there is none (an existing one is reused whatever its size). False, with the index kept,
    // when the target cannot be created.
    bool SetRenderTarget(int32_t index);
    int32_t GetRenderTargetIndex() const { return m_renderTargetIndex; }
    // Margins as fractions of the window size, truncated toward zero.
    void SetRenderingRect(float left, float top, float right, float bottom);
    RECT GetMargins() const { return RECT{m_marginLeft, m_marginTop, m_marginRight, m_marginBottom}; }

protected:
    // Draws the texture; does not call the handler's "OnRender".
    void OnRender() override;

private:
    int32_t m_marginLeft = 0;
    int32_t m_marginTop = 0;
    int32_t m_marginRight = 0;
    int32_t m_marginBottom = 0;
    int32_t m_renderTargetIndex = -1;
};
} // namespace UI
