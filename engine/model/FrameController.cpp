/*
 * Turns elapsed seconds into frame steps: Update spends the time on frames and, on reaching the
 * frame limit, either wraps to 0 or calls Finish, which switches the controller off.
 */
#include "model/FrameController.h"

void CFrameController::Init()
{
    m_isActive = 1;
    m_currentFrame = 0;
    m_remainingTime = 0.0f;
}

void CFrameController::SetFrameTime(float seconds)
{
    m_frameTime = seconds;
    m_remainingTime = seconds;
}

int32_t CFrameController::IsActive(uint32_t frame) const
{
    if (frame < m_startFrame)
        return 0;
    return m_isActive;
}

void CFrameController::Finish()
{
    m_loopCount = 1;
    m_currentFrame = 0;
    m_isActive = 0;
}

void CFrameController::Update(float elapsedTime)
{
    // With a frame time of 0.1, 0.02 left and 0.25 elapsed, this gives -0.23, and three steps
    // bring it back to 0.07.
    m_remainingTime -= elapsedTime;
    if (m_remainingTime >= 0.0f)
        return;

    for (int step = 0; step < kMaxStepsPerUpdate; ++step)
    {
        ++m_currentFrame;
        m_remainingTime += m_frameTime;
        if (m_currentFrame >= m_maxFrame)
        {
            if (!m_isLoop)
            {
                Finish();
                return;
            }
            --m_loopCount;
            if (m_loopCount == 0)
            {
                Finish();
                return;
            }
            // A loop count of 0 becomes -1 and is put back to 0, so it loops without end; a count
            // of 3 plays three times.
            if (m_loopCount < 0)
                m_loopCount = 0;
            m_currentFrame = 0;
        }
        if (m_remainingTime >= 0.0f)
            return;
    }
}
