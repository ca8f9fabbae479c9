/*
 * Starts the library for music and puts opened streams into fixed slots. Initialize opens the
 * device when nobody has yet, but Destroy only stops the slots and gives back its start; it does
 * not close the device.
 */
#include "sound/SoundManagerStream.h"

bool CSoundManagerStream::Initialize()
{
    StartSoundLibrary();
    if (!Library().IsDeviceOpen())
        Library().OpenDevice();
    for (CSoundInstanceStream& instance : m_instances)
        instance.Initialize();
    return true;
}

void CSoundManagerStream::Destroy()
{
    for (CSoundInstanceStream& instance : m_instances)
        instance.Stop();
    StopSoundLibrary();
}

CSoundInstanceStream* CSoundManagerStream::GetInstanceByIndex(int index)
{
    if (index < 0 || index >= kInstanceCount)
        return nullptr;
    return &m_instances[static_cast<std::size_t>(index)];
}

bool CSoundManagerStream::OpenStream(int index, const char* fileName)
{
    CSoundInstanceStream* instance = GetInstanceByIndex(index);
    if (!instance)
        return false;
    // Opened only after the index is known to be good, so that no handle is left without a slot to
    // own it.
    const platform::sound::Handle stream = Library().OpenStream(fileName);
    if (!stream)
        return false;
    instance->SetStream(stream);
    return true;
}
