// Whole-file reads for the sound library, through the engine's callbacks or from the disk.
#include "platform/file/File.h"
#include "platform/sound/SoundLibrary.h"

#include <algorithm>
#include <limits>
#include <string_view>

namespace platform::sound
{
namespace
{
// Sound files larger than this are refused rather than read (no sound file comes near it).
constexpr uint32_t kMaxSoundFileSize = 256u * 1024u * 1024u;

FileCallbacks g_callbacks;

bool ReadThroughCallbacks(const char* name, std::vector<uint8_t>& out)
{
    const int handle = g_callbacks.open(name);
    if (handle < 0)
        return false;
    const uint32_t size = g_callbacks.seek(handle, 0, 2);
    g_callbacks.seek(handle, 0, 0);
    bool ok = size > 0 && size <= kMaxSoundFileSize;
    if (ok)
    {
        out.resize(size);
        ok = g_callbacks.read(handle, out.data(), size) == size;
    }
    g_callbacks.close(handle);
    return ok;
}

// Without callbacks names are read from the disk relative to the working folder, never from
// an absolute path or through a ".." step.
bool StaysInWorkingFolder(std::string_view name)
{
    if (name.empty() || name[0] == '/' || name[0] == '\\')
        return false;
    std::size_t start = 0;
    while (start <= name.size())
    {
        const std::size_t end = std::min(name.find_first_of("/\\", start), name.size());
        if (name.substr(start, end - start) == "..")
            return false;
        start = end + 1;
    }
    return true;
}

bool ReadFromDisk(const char* name, std::vector<uint8_t>& out)
{
    if (!StaysInWorkingFolder(name))
        return false;
    const NativeFile file = OpenFile(name, FileOpenMode::ReadExisting);
    if (file == kNoFile)
        return false;
    const int64_t size = GetFileSize(file);
    bool ok = size > 0 && size <= kMaxSoundFileSize;
    if (ok)
    {
        out.resize(static_cast<std::size_t>(size));
        ok = ReadFile(file, out.data(), out.size());
    }
    CloseFile(file);
    return ok;
}
} // namespace

void SetFileCallbacks(const FileCallbacks& callbacks)
{
    g_callbacks = callbacks;
}

bool ReadSoundFile(const char* name, std::vector<uint8_t>& out)
{
    out.clear();
    if (!name || !*name)
        return false;
    const bool hasCallbacks = g_callbacks.open && g_callbacks.close && g_callbacks.seek && g_callbacks.read;
    const bool ok = hasCallbacks ? ReadThroughCallbacks(name, out) : ReadFromDisk(name, out);
    if (!ok)
        out.clear();
    return ok;
}
} // namespace platform::sound
