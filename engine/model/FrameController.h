#pragma once

#include <cstdint>

// Counts the frames of a flip-book animation (the geometry frames of an effect mesh, or the
// textures of one of its sub-meshes) against elapsed seconds, with optional looping.
class CFrameController
{
public:
    // Frames a single update may advance, however long it was.
    static constexpr int kMaxStepsPerUpdate = 20;

    CFrameController() = default;
    virtual ~CFrameController() = default;

    void Init();
    void Update(float elapsedTime);

    void SetActive(bool active) { m_isActive = active ? 1 : 0; }
    void SetCurrentFrame(uint32_t frame) { m_currentFrame = frame; }
    void SetLoopCount(int32_t count) { m_loopCount = count; }
    void SetLoopFlag(bool loop) { m_isLoop = loop ? 1 : 0; }
    void SetMaxFrame(uint32_t maxFrame) { m_maxFrame = maxFrame; }
    void SetStartFrame(uint32_t frame) { m_startFrame = frame; }
    // Sets both the frame time and the time left in the current frame.
    void SetFrameTime(float seconds);

    uint8_t GetCurrentFrame() const { return uint8_t(m_currentFrame); }
    // 0 while frame is below the start frame, else the active value.
    int32_t IsActive(uint32_t frame = 0) const;
    int32_t GetLoopCount() const { return m_loopCount; }

private:
    void Finish();

    int32_t m_isActive = 1;
    uint32_t m_currentFrame = 0;
    float m_remainingTime = 0.0f;
    int32_t m_loopCount = 0;
    int32_t m_isLoop = 0;
    uint32_t m_maxFrame = 0;
    float m_frameTime = 0.0f;
    uint32_t m_startFrame = 0;
};
