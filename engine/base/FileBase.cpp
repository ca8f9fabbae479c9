/*
 * Wraps one native file handle and caches the file's size. Create opens the handle and reads the
 * size, Write refreshes it, and SeekTo uses it as its limit. Operations on a closed file fail or
 * return 0 without reaching the platform calls.
 */
#include "base/FileBase.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace
{
uint32_t ClampToU32(int64_t value)
{
    // A negative value, such as a failed seek, becomes 0, and anything beyond 32 bits becomes the
    // maximum.
    return static_cast<uint32_t>(std::clamp<int64_t>(value, 0, std::numeric_limits<uint32_t>::max()));
}
} // namespace

CFileBase::~CFileBase()
{
    Destroy();
}

bool CFileBase::Create(const char* fileName, int mode)
{
    Close();
    if (!fileName)
        return false;
    // Always terminated: a name of 260 characters or more is cut at 259.
    std::strncpy(m_fileName, fileName, sizeof(m_fileName) - 1);
    m_fileName[sizeof(m_fileName) - 1] = '\0';

    const auto openMode =
        mode == FILEMODE_READ ? platform::FileOpenMode::ReadExisting : platform::FileOpenMode::ReadWriteOrCreate;
    // Opens the full name; only the stored copy is cut.
    m_handle = platform::OpenFile(fileName, openMode);
    if (m_handle == platform::kNoFile)
        return false;
    ReadFileSize();
    m_openMode = mode;
    return true;
}

bool CFileBase::Close()
{
    if (m_handle == platform::kNoFile)
        return false;
    const bool closed = platform::CloseFile(m_handle);
    // Reset even when closing failed, so the handle is not closed twice.
    m_handle = platform::kNoFile;
    return closed;
}

void CFileBase::Destroy()
{
    Close();
    // Close leaves the cached size alone, so Size still answers after it; Destroy clears it.
    m_fileSize = 0;
}

bool CFileBase::Write(const void* buffer, uint32_t count)
{
    if (!IsOpen() || !platform::WriteFile(m_handle, buffer, count))
        return false;
    // Without this, SeekTo could not reach data that was just appended.
    ReadFileSize();
    return true;
}

bool CFileBase::Read(void* buffer, uint32_t count)
{
    return IsOpen() && platform::ReadFile(m_handle, buffer, count);
}

uint32_t CFileBase::SeekTo(uint32_t offset)
{
    if (!IsOpen())
        return 0;
    return ClampToU32(platform::SeekFile(m_handle, std::min(offset, m_fileSize), platform::FileSeekOrigin::Begin));
}

uint32_t CFileBase::SeekCurrent(int32_t distance)
{
    if (!IsOpen())
        return 0;
    const int64_t position = platform::SeekFile(m_handle, distance, platform::FileSeekOrigin::Current);
    // A refused move reports the current position instead of 0.
    return position < 0 ? GetPosition() : ClampToU32(position);
}

uint32_t CFileBase::GetPosition() const
{
    if (!IsOpen())
        return 0;
    return ClampToU32(platform::SeekFile(m_handle, 0, platform::FileSeekOrigin::Current));
}

void CFileBase::ReadFileSize()
{
    m_fileSize = ClampToU32(platform::GetFileSize(m_handle));
}
