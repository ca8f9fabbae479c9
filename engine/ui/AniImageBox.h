#pragma once

#include "ui/Window.h"

#include <vector>

class CGraphicExpandedImageInstance;

namespace UI
{
// A looping sequence of frames, each shown for a number of updates; the handler hears
// "OnEndFrame" each time the sequence wraps. The handler's "OnUpdate" is not called.
class CAniImageBox : public CWindow
{
public:
    explicit CAniImageBox(PyObject* handler) : CWindow(handler) {}
    ~CAniImageBox() override;

    void OnRender() override;
    void OnUpdate() override;
    void OnChangePosition() override;
    bool IsType(uint32_t type) const override { return type == Type(); }
    static uint32_t Type();
    virtual void OnEndFrame();

    // Appends the image as a frame (files that are no image are skipped) and starts at a random
    // frame.
    void AppendImage(const char* fileName);
    void SetDelay(int32_t updates) { m_delay = static_cast<uint8_t>(updates); }
    void SetRenderingRect(float left, float top, float right, float bottom);
    void SetRenderingMode(int32_t mode);
    void SetDiffuseColor(float r, float g, float b, float a);
    void ResetFrame() { m_currentFrame = 0; }

    size_t GetFrameCount() const { return m_frames.size(); }
    uint8_t GetCurrentFrame() const { return m_currentFrame; }

private:
    uint8_t m_frameCounter = 0;
    uint8_t m_delay = 4;
    uint8_t m_currentFrame = 0;
    std::vector<CGraphicExpandedImageInstance*> m_frames;
};
} // namespace UI
