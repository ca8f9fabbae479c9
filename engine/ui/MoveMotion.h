#pragma once

#include "platform/gfx/D3DX.h"

namespace UI
{
// The straight glide shared by the moving text line and the moving image boxes: a fixed
// distance (speed) per update from a start point to a destination.
class CMoveMotion
{
public:
    // Aims from the window's (left, top) to (x, y). True when the current point was off the
    // start and has been re-placed: a glide already under way keeps the distance it travelled,
    // now measured along the new direction from the new start. Nothing changes for the same
    // target from the same start.
    bool Aim(float left, float top, float x, float y);
    void Start()
    {
        moving = true;
        current = start;
    }
    // One update's motion. True when the destination was reached in this update.
    bool Step();
    float TravelledSquared() const { return travelled.x * travelled.x + travelled.y * travelled.y; }

    D3DXVECTOR2 start{0.0f, 0.0f};
    D3DXVECTOR2 destination{0.0f, 0.0f};
    D3DXVECTOR2 current{0.0f, 0.0f};
    D3DXVECTOR2 direction{0.0f, 0.0f};
    D3DXVECTOR2 travelled{0.0f, 0.0f};
    float distanceSquared = 0.0f;
    float speed = 10.0f;
    bool moving = false;
};
} // namespace UI
