/*
 * Starts and stops the sound library by a shared count and caches sound data by file name. The
 * first start and the last stop empty the cache, which ends the life of the objects GetSoundData
 * has handed out.
 */
#include "sound/SoundBase.h"

#include "pack/CRC32.h"
#include "sound/SoundData.h"

#include <cstring>
#include <map>

namespace
{
// Declared before the cache so that it outlives the cached sounds at exit.
std::unique_ptr<platform::sound::ISoundLibrary> g_openALLibrary;
// From GetCRC32 of the unchanged file name; owns its entries.
std::map<uint32_t, std::unique_ptr<CSoundData>> ms_dataCache;

platform::sound::ISoundLibrary& OpenALLibrary()
{
    if (!g_openALLibrary)
        g_openALLibrary = platform::sound::CreateOpenALSoundLibrary();
    return *g_openALLibrary;
}
} // namespace

std::size_t CSoundBase::GetCachedDataCount()
{
    return ms_dataCache.size();
}

platform::sound::ISoundLibrary& CSoundBase::Library()
{
    return ms_library ? *ms_library : OpenALLibrary();
}

void CSoundBase::SetLibrary(platform::sound::ISoundLibrary* library)
{
    ms_library = library;
}

void CSoundBase::StartSoundLibrary()
{
    if (ms_startCount++ > 0)
        return;
    Library().Startup();
    ms_provider.clear();
    ms_dataCache.clear();
}

void CSoundBase::StopSoundLibrary()
{
    // With a count of 2 a stop merely lowers it to 1; with 1 or 0 it goes on to the shutdown, so
    // the count cannot fall below 0.
    if (ms_startCount > 1)
    {
        --ms_startCount;
        return;
    }
    ms_startCount = 0;
    ms_dataCache.clear();
    Library().Shutdown();
}

CSoundData* CSoundBase::GetSoundData(const char* fileName)
{
    const uint32_t key = GetCRC32(fileName, std::strlen(fileName));
    // Looking up a new key adds an empty entry, filled just below; later calls with the same name
    // get the same object.
    std::unique_ptr<CSoundData>& data = ms_dataCache[key];
    if (!data)
        data = std::make_unique<CSoundData>(fileName);
    return data.get();
}
