#include "sound/SoundManager2D.h"

#include "base/LogFile.h"
#include "sound/SoundData.h"

bool CSoundManager2D::Initialize()
{
    StartSoundLibrary();
    if (!Library().IsDeviceOpen())
        Library().OpenDevice();
    // Also when the stream manager opened the device first, so the pool always has samples.
    for (CSoundInstance2D& instance : m_instances)
        instance.Initialize();
    return true;
}

void CSoundManager2D::Destroy()
{
    for (CSoundInstance2D& instance : m_instances)
        instance.Destroy();
    if (Library().IsDeviceOpen())
        Library().CloseDevice();
    StopSoundLibrary();
}

ISoundInstance* CSoundManager2D::GetInstance(const char* fileName)
{
    CSoundData* data = GetSoundData(fileName);
    const uint32_t start = ms_counter2D++;
    for (uint32_t i = 0; i < kInstanceCount; ++i)
    {
        CSoundInstance2D& instance = m_instances[(start + i) % kInstanceCount];
        if (!instance.IsDone())
            continue;
        // A file that cannot be loaded is reported at its first use only.
        if (!instance.SetSound(data) && (data->IsLoaded() || data->IsFirstFailedUse()))
            TraceError("CSoundManager2D::GetInstance (filename: %s)", fileName);
        return &instance;
    }
    return nullptr;
}
