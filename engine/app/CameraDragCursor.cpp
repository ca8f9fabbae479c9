/*
 * Turns reported cursor positions into the camera's kept point plus the last move; Begin must come
 * before Step.
 */
#include "app/CameraDragCursor.h"

void CCameraDragCursor::Begin(int32_t x, int32_t y)
{
    m_dragging = true;
    m_lastX = x;
    m_lastY = y;
}

void CCameraDragCursor::Step(int32_t x, int32_t y, int32_t keptX, int32_t keptY, int32_t* outX, int32_t* outY)
{
    *outX = keptX + (x - m_lastX);
    *outY = keptY + (y - m_lastY);
    m_lastX = x;
    m_lastY = y;
}
