#pragma once

#include "platform/sound/SoundLibrary.h"

#include <cstdint>
#include <memory>
#include <string>

class CSoundData;

// Base of the sound library classes: the library itself, its start count and the sound data
// cache shared by the 2D, 3D and stream managers. Main thread only.
class CSoundBase
{
public:
    virtual ~CSoundBase() = default;

    // The library every sound class talks to: the OpenAL one unless a test installed another.
    static platform::sound::ISoundLibrary& Library();
    // Installs a library (null: back to the OpenAL one). Only while no manager is initialised.
    static void SetLibrary(platform::sound::ISoundLibrary* library);

    static int GetStartCount() { return ms_startCount; }
    static std::size_t GetCachedDataCount();

protected:
    // The first start starts the library and empties the provider choice and the data cache;
    // the last stop deletes every cached sound and shuts the library down.
    static void StartSoundLibrary();
    static void StopSoundLibrary();
    // The cached data of a file name, created (not yet loaded) on first use.
    static CSoundData* GetSoundData(const char* fileName);

    static inline int ms_startCount = 0;
    static inline std::string ms_provider;
    static inline uint32_t ms_counter2D = 0;
    static inline uint32_t ms_counter3D = 0;

private:
    static inline platform::sound::ISoundLibrary* ms_library = nullptr;
};
