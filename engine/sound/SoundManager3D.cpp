/*
 * Hands out free positioned samples by index and passes the listener on to the library. Initialize
 * opens no output device itself, so one must be open before it for a provider to be found.
 * GetInstance only attaches a sound; the caller then reaches the slot through GetInstanceByIndex
 * to place and play it.
 */
#include "sound/SoundManager3D.h"

#include "base/LogFile.h"
#include "sound/SoundData.h"

namespace
{
// No more providers than this are looked at.
constexpr std::size_t kMaxProviders = 32;
} // namespace

bool CSoundManager3D::Initialize()
{
    StartSoundLibrary();
    if (!ms_provider.empty())
        return true;
    const std::vector<std::string> providers = Library().EnumeratePositionalProviders();
    std::string chosen;
    for (std::size_t i = 0; i < providers.size() && i < kMaxProviders; ++i)
    {
        if (providers[i] == platform::sound::kPositionalProvider)
            chosen = providers[i];
    }
    if (chosen.empty() || !Library().OpenPositionalProvider(chosen))
    {
        // Gives back the start taken above, so that a failed Initialize leaves the library's start
        // count as it was.
        StopSoundLibrary();
        return false;
    }
    ms_provider = chosen;
    Library().SetListenerPosition(0.0f, 0.0f, 0.0f);
    for (CSoundInstance3D& instance : m_instances)
        instance.Initialize();
    m_initialized = true;
    return true;
}

void CSoundManager3D::Destroy()
{
    // After a failed Initialize there is no start left to give back; going on would lower the
    // count twice.
    if (!m_initialized)
        return;
    for (CSoundInstance3D& instance : m_instances)
        instance.Destroy();
    Library().ClosePositionalProvider();
    ms_provider.clear();
    StopSoundLibrary();
    m_initialized = false;
}

int CSoundManager3D::GetInstance(const char* fileName)
{
    CSoundData* data = GetSoundData(fileName);
    const uint32_t start = ms_counter3D++;
    // The search begins one slot later at each call: with start 30 it tries 30, 31, 0, 1 and so
    // on. As 32 divides 2^32, the order holds when the counter wraps.
    for (uint32_t i = 0; i < kInstanceCount; ++i)
    {
        const int index = static_cast<int>((start + i) % kInstanceCount);
        CSoundInstance3D& instance = m_instances[static_cast<std::size_t>(index)];
        if (!instance.IsDone())
            continue;
        if (!instance.SetSound(data))
        {
            // A file that cannot be loaded is reported at its first use only.
            if (data->IsLoaded() || data->IsFirstFailedUse())
                TraceError("CSoundManager3D::GetInstance (filename: %s)", fileName);
            return -1;
        }
        return index;
    }
    return -1;
}

ISoundInstance* CSoundManager3D::GetInstanceByIndex(int index)
{
    if (index < 0 || index >= kInstanceCount)
        return nullptr;
    return &m_instances[static_cast<std::size_t>(index)];
}

void CSoundManager3D::SetListenerPosition(float x, float y, float z)
{
    // The library's z axis points the other way, so z changes sign here.
    Library().SetListenerPosition(x, y, -z);
}

void CSoundManager3D::SetListenerOrientation(float fx, float fy, float fz, float ux, float uy, float uz)
{
    Library().SetListenerOrientation(fx, fy, -fz, ux, uy, -uz);
}
