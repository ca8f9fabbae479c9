#pragma once

#include "platform/file/File.h"

#include <cstdint>

// A plain file handle, for reading and for writing (pack writer, temporary files).
// One thread at a time.
class CFileBase
{
public:
    enum EFileMode
    {
        FILEMODE_READ = 1,  // existing files only, read access
        FILEMODE_WRITE = 2, // read and write access; created when missing
    };

    CFileBase() = default;
    virtual ~CFileBase();

    CFileBase(const CFileBase&) = delete;
    CFileBase& operator=(const CFileBase&) = delete;

    // Closes any open handle first. False (and no handle) when the file cannot be opened.
    bool Create(const char* fileName, int mode = FILEMODE_READ);
    // False when nothing was open.
    bool Close();
    void Destroy();

    // Writes at the current position; on failure false and the size is unchanged.
    virtual bool Write(const void* buffer, uint32_t count);
    // True only when all count bytes were read.
    bool Read(void* buffer, uint32_t count);
    // Moves to min(offset, size) from the beginning; returns the new position.
    uint32_t SeekTo(uint32_t offset);
    // Moves by a signed distance (not before the beginning); returns the new position.
    uint32_t SeekCurrent(int32_t distance);
    uint32_t GetPosition() const;
    uint32_t Size() const { return m_fileSize; }
    // The name passed to Create, cut at 259 characters.
    const char* GetFileName() const { return m_fileName; }

protected:
    bool IsOpen() const { return m_handle != platform::kNoFile; }
    platform::NativeFile Handle() const { return m_handle; }

private:
    void ReadFileSize();

    int m_openMode = 0;
    char m_fileName[260] = {};
    platform::NativeFile m_handle = platform::kNoFile;
    uint32_t m_fileSize = 0;
};
