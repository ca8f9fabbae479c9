/*
 * Reads a sound file, checks its type and hands the bytes to the library once, at the first Get;
 * later calls reuse the handle or the recorded failure.
 */
#include "sound/SoundData.h"

#include "base/Timer.h"
#include "sound/SoundBase.h"

#include <vector>

using platform::sound::FileType;

CSoundData::CSoundData(const char* fileName) : m_fileName(fileName), m_lastAccessTime(TimerGetMSec()) {}

CSoundData::~CSoundData()
{
    if (m_sound)
        CSoundBase::Library().FreeSound(m_sound);
}

platform::sound::Handle CSoundData::Get()
{
    // The count rises even when Get returns 0.
    ++m_useCount;
    m_lastAccessTime = TimerGetMSec();
    if (!m_sound && !m_loadFailed)
        m_loadFailed = !Load();
    // Stops at 2, so IsFirstFailedUse holds from the first failed Get until the second: 0, 1, 2,
    // 2.
    if (m_loadFailed && m_failedUses < 2)
        ++m_failedUses;
    return m_sound;
}

void CSoundData::Release()
{
    --m_useCount;
    m_lastAccessTime = TimerGetMSec();
}

bool CSoundData::Load()
{
    std::vector<uint8_t> bytes;
    if (!platform::sound::ReadSoundFile(m_fileName.c_str(), bytes))
        return false;
    switch (platform::sound::SniffFileType(bytes.data(), bytes.size()))
    {
    case FileType::PcmWave:
    case FileType::AdpcmWave:
    case FileType::MpegLayer1:
    case FileType::MpegLayer2:
    case FileType::MpegLayer3: break;
    default: return false;
    }
    m_sound = CSoundBase::Library().LoadSound(bytes.data(), bytes.size());
    if (!m_sound)
        return false;
    // The size of the file's bytes, not of decoded samples.
    m_size = static_cast<uint32_t>(bytes.size());
    return true;
}
