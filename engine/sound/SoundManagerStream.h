#pragma once

#include "sound/SoundInstanceStream.h"

#include <array>

// The three music streams, one per music channel.
class CSoundManagerStream : public CSoundBase
{
public:
    static constexpr int kInstanceCount = 3;

    ~CSoundManagerStream() override = default;

    bool Initialize();
    void Destroy();
    // Null for an index outside 0..2.
    CSoundInstanceStream* GetInstanceByIndex(int index);
    // Opens the file into the instance of that index; false for a bad index or a file that
    // cannot be opened (the instance keeps what it had then).
    bool OpenStream(int index, const char* fileName);

private:
    std::array<CSoundInstanceStream, kInstanceCount> m_instances;
};
