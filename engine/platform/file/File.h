#pragma once

#include <cstddef>
#include <cstdint>

// Plain file handles and read-only memory mappings. The engine's names may carry "\\"
// separators; they are opened as "/".
namespace platform
{
using NativeFile = int;
inline constexpr NativeFile kNoFile = -1;

enum class FileOpenMode
{
    ReadExisting,      // read only; the file must exist
    ReadWriteOrCreate, // read and write; created when missing
};

enum class FileSeekOrigin
{
    Begin,
    Current,
    End,
};

// kNoFile on failure.
NativeFile OpenFile(const char* name, FileOpenMode mode);
// False when the file was not open or the close failed.
bool CloseFile(NativeFile file);
// True only when all count bytes were read (an end of file before that is a failure).
bool ReadFile(NativeFile file, void* buffer, std::size_t count);
// True only when all count bytes were written.
bool WriteFile(NativeFile file, const void* buffer, std::size_t count);
// New position, or -1 on failure (a position before the beginning is a failure).
int64_t SeekFile(NativeFile file, int64_t distance, FileSeekOrigin origin);
// Size in bytes, or -1 on failure.
int64_t GetFileSize(NativeFile file);

// A view must start at a multiple of this.
std::size_t GetAllocationGranularity();

struct FileView
{
    void* base = nullptr;
    std::size_t length = 0;
};

// Maps length bytes from offset (a multiple of the granularity) read-only. An empty view on
// failure; LastFileError() then tells why. The view stays valid after the file is closed.
FileView MapFileView(NativeFile file, uint64_t offset, std::size_t length);
bool UnmapFileView(const FileView& view);

// The system's error number of the last failed call on this thread.
unsigned long LastFileError();
} // namespace platform
