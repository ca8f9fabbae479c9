/*
 * Forwards playback calls to the library for the one stream handle it holds; SetStream supplies
 * the handle, and Stop closes it and sets it to 0, so playing again needs a new SetStream.
 */
#include "sound/SoundInstanceStream.h"

#include <algorithm>

CSoundInstanceStream::~CSoundInstanceStream()
{
    Destroy();
}

void CSoundInstanceStream::Destroy()
{
    Stop();
}

void CSoundInstanceStream::SetStream(platform::sound::Handle stream)
{
    // Closes the old stream before its handle is overwritten.
    Stop();
    m_stream = stream;
}

void CSoundInstanceStream::Play(int loopCount, uint32_t)
{
    if (m_stream)
        Library().PlayStream(m_stream, loopCount);
}

void CSoundInstanceStream::Pause()
{
    if (m_stream)
        Library().PauseStream(m_stream, true);
}

void CSoundInstanceStream::Resume()
{
    if (m_stream)
        Library().PauseStream(m_stream, false);
}

void CSoundInstanceStream::Stop()
{
    if (m_stream)
        Library().CloseStream(m_stream);
    // A second Stop then closes nothing.
    m_stream = 0;
}

float CSoundInstanceStream::GetVolume()
{
    return m_stream ? Library().StreamVolume(m_stream) : 0.0f;
}

void CSoundInstanceStream::SetVolume(float volume)
{
    if (m_stream)
        Library().SetStreamVolume(m_stream, std::clamp(volume, 0.0f, 1.0f));
}

bool CSoundInstanceStream::IsDone()
{
    // No stream counts as done.
    return !m_stream || Library().IsStreamDone(m_stream);
}
