#pragma once

// What the scene graph and the flying objects know of a character's body: a thing instance with
// the character type tag, a sphere test and a virtual id. CActorInstance is the one
// implementation.

#include "model/GraphicThingInstance.h"

#include <cstdint>

struct SMovingSphere;

class IActorInstance : public CGraphicThingInstance
{
public:
    // The type tag of every character body in the scene graph.
    static constexpr uint32_t kActorType = 0x29A76C24;

    IActorInstance() = default;
    ~IActorInstance() override = default;

    uint32_t GetType() const override { return kActorType; }

    virtual bool TestCollisionWithSphere(const SMovingSphere& sphere) = 0;
    virtual uint32_t GetVirtualID() = 0;
};
