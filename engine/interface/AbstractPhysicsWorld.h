#pragma once

#include "interface/AbstractSingleton.h"
#include "platform/gfx/D3DX.h"

// The map manager's collision query for knock-back paths: true when a world position collides
// with terrain or scenery. No instance means no test. Main thread only.
class IAbstractPhysicsWorld : public TAbstractSingleton<IAbstractPhysicsWorld>
{
public:
    ~IAbstractPhysicsWorld() override = default;

    virtual bool isPhysicalCollision(const D3DXVECTOR3& position) = 0;
};
