#pragma once

#include "platform/granny/GrannyRuntime.h"

// One animation of a loaded model or motion file. Main thread only.
class CGrannyMotion
{
public:
    CGrannyMotion() = default;
    virtual ~CGrannyMotion() = default;

    bool BindRuntimeAnimation(const granny_animation* animation);
    void Destroy() { m_pgrnAnimation = nullptr; }
    bool IsEmpty() const { return m_pgrnAnimation == nullptr; }
    // Seconds; 0 when empty.
    float GetDuration() const;
    const granny_animation* GetRuntimeAnimation() const { return m_pgrnAnimation; }

private:
    const granny_animation* m_pgrnAnimation = nullptr;
};
