#pragma once

#include "sound/SoundInstance2D.h"

#include <array>

// The pool of four 2D samples. Initialize opens the output device (success is reported even
// without one); Destroy closes it.
class CSoundManager2D : public CSoundBase
{
public:
    static constexpr int kInstanceCount = 4;

    ~CSoundManager2D() override = default;

    bool Initialize();
    void Destroy();
    // A free instance with the file's sound attached, taken in turn from a rotating start;
    // null when all four are playing (the sound is dropped).
    ISoundInstance* GetInstance(const char* fileName);

private:
    std::array<CSoundInstance2D, kInstanceCount> m_instances;
};
