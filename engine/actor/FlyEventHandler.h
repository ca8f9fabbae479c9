#pragma once

#include <cstdint>

// Callbacks around a projectile: the launching character reports a new aim and a shot; the
// flying object reports how its flight ended. Every callback does nothing unless overridden.
class IFlyEventHandler
{
public:
    IFlyEventHandler() = default;
    virtual ~IFlyEventHandler() = default;

    virtual void OnSetFlyTarget() {}
    virtual void OnShoot(uint32_t skill) {}
    virtual void OnRangeExhausted() {}
    virtual void OnHitBackground() {}
    virtual void OnHitOtherCharacter(uint32_t skill, uint32_t vid) {}
    virtual void OnHitTarget(uint32_t skill) {}
};
