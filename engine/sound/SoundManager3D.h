#pragma once

#include "sound/SoundInstance3D.h"

#include <array>

// The pool of thirty-two 3D samples and the listener. The listener stays at the origin; the
// sound manager places sounds relative to it.
class CSoundManager3D : public CSoundBase
{
public:
    static constexpr int kInstanceCount = 32;

    ~CSoundManager3D() override = default;

    // False when the library offers no positional provider (no output device).
    bool Initialize();
    void Destroy();
    bool IsInitialized() const { return m_initialized; }

    // Index 0..31 of a free instance with the file's sound attached; -1 when none is free or
    // the sound cannot be played.
    int GetInstance(const char* fileName);
    // Null for an index outside 0..31.
    ISoundInstance* GetInstanceByIndex(int index);

    void SetListenerPosition(float x, float y, float z);
    void SetListenerOrientation(float fx, float fy, float fz, float ux, float uy, float uz);

private:
    std::array<CSoundInstance3D, kInstanceCount> m_instances;
    bool m_initialized = false;
};
