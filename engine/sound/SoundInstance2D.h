#pragma once

#include "sound/SoundSampleInstance.h"

// A sample that plays on the listener (interface sounds).
class CSoundInstance2D : public CSoundSampleInstance
{
public:
    CSoundInstance2D() : CSoundSampleInstance(false) {}

    void SetPosition(float, float, float) override {}
    void SetOrientation(float, float, float, float, float, float) override {}
    void SetVelocity(float, float, float, float) override {}
};
