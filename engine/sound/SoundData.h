#pragma once

#include "platform/sound/SoundLibrary.h"

#include <cstdint>
#include <string>

// One sound file: loaded and decoded on first use through the library, kept until the sound
// library stops. Instances hold a use count while the data is attached to them.
class CSoundData
{
public:
    explicit CSoundData(const char* fileName);
    ~CSoundData();

    CSoundData(const CSoundData&) = delete;
    CSoundData& operator=(const CSoundData&) = delete;

    // Use: counts the user, loads the data when it is not loaded yet and returns the library's
    // sound. 0 when the file cannot be read or decoded: it is not tried again (a file of the
    // packs does not change while they are mounted), so a sound played at every click costs
    // one try and one report.
    platform::sound::Handle Get();
    // The use that found the file unloadable is the first: its failure is the one reported.
    bool IsFirstFailedUse() const { return m_failedUses == 1; }
    void Release();

    const std::string& GetFileName() const { return m_fileName; }
    int GetUseCount() const { return m_useCount; }
    uint32_t GetLastAccessTime() const { return m_lastAccessTime; }
    uint32_t GetLastPlayTime() const { return m_lastPlayTime; }
    void SetLastPlayTime(uint32_t ms)
    {
        m_lastPlayTime = ms;
        m_hasPlayed = true;
    }
    bool HasPlayed() const { return m_hasPlayed; }
    uint32_t GetSize() const { return m_size; }
    bool IsLoaded() const { return m_sound != 0; }

private:
    bool Load();

    std::string m_fileName;
    int m_useCount = 0;
    uint32_t m_lastAccessTime = 0;
    uint32_t m_lastPlayTime = 0;
    bool m_hasPlayed = false;
    uint32_t m_size = 0;
    platform::sound::Handle m_sound = 0;
    bool m_loadFailed = false;
    uint32_t m_failedUses = 0;
};
