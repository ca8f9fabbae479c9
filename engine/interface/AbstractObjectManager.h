#pragma once

#include "interface/AbstractSingleton.h"

class CActorInstance;

// The character manager's collision service for pushed characters: stops a knock-back that
// would run into another character. One implementation; main thread only.
class IAbstractObjectManager : public TAbstractSingleton<IAbstractObjectManager>
{
public:
    ~IAbstractObjectManager() override = default;

    virtual void AdjustCollisionWithOtherObjects(CActorInstance* actor) = 0;
};
