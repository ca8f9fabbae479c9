#pragma once

#include <cstdint>

// The camera turns by how far the cursor has gone from where its drag began, and expects the
// cursor to be put back there after every move. The system cursor is left where the user moves
// it, so the positions it reports are turned into those such a cursor would report: the point
// the camera keeps plus the move since the last position.
class CCameraDragCursor
{
public:
    // Where the drag begins: the cursor's position when the camera starts dragging.
    void Begin(int32_t x, int32_t y);
    // Forgets the drag: the next position is taken as the start of the next one.
    void End() { m_dragging = false; }
    bool IsDragging() const { return m_dragging; }

    // The position to hand the camera for the cursor at (x, y), the camera keeping (keptX, keptY).
    void Step(int32_t x, int32_t y, int32_t keptX, int32_t keptY, int32_t* outX, int32_t* outY);

private:
    bool m_dragging = false;
    int32_t m_lastX = 0;
    int32_t m_lastY = 0;
};
