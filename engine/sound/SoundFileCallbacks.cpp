/*
 * Gives the sound library file access through small integer handles, each an index into a fixed
 * table of mapped files. RegisterSoundFileCallbacks empties the table and installs the functions;
 * an open then claims a free slot, read and seek move that file's position, and close frees the
 * slot. Read, seek and close look the handle up through FindSlot first.
 */
#include "sound/SoundFileCallbacks.h"

#include "base/LogFile.h"
#include "config/ClientPath.h"

#include "pack/LumoPackManager.h"
#include "pack/MappedFile.h"
#include "platform/sound/SoundLibrary.h"

#include <array>
#include <cstring>

namespace
{
constexpr int kSlotCount = 5;

struct SSoundFileSlot
{
    CMappedFile file;
    bool inUse = false;
};

std::array<SSoundFileSlot, kSlotCount> g_slots;

// The range test comes before the array access, so the -1 of a failed open can be passed in and
// gives null.
SSoundFileSlot* FindSlot(int handle)
{
    if (handle < 0 || handle >= kSlotCount || !g_slots[static_cast<std::size_t>(handle)].inUse)
        return nullptr;
    return &g_slots[static_cast<std::size_t>(handle)];
}
// Sound names come from scripts and data files: one that would leave the client's folders
// (absolute, a drive, "..") is served from the packs only, never from the disk.
bool OpenInto(CLumoPackManager& packs, CMappedFile& file, const char* fileName, const void** data)
{
    if (IsClientRelativePath(fileName))
        return packs.Get(file, fileName, data);
    if (packs.GetFromPack(file, fileName, data))
        return true;
    TraceError("SoundFileOpen: %s is outside the client folder and not in a pack", fileName);
    return false;
}
} // namespace

void RegisterSoundFileCallbacks()
{
    for (SSoundFileSlot& slot : g_slots)
    {
        // Handles given out before this call stop working here.
        slot.file.Destroy();
        slot.inUse = false;
    }
    platform::sound::FileCallbacks callbacks;
    callbacks.open = &SoundFileOpen;
    callbacks.close = &SoundFileClose;
    callbacks.read = &SoundFileRead;
    callbacks.seek = &SoundFileSeek;
    platform::sound::SetFileCallbacks(callbacks);
}

int SoundFileOpen(const char* fileName)
{
    CLumoPackManager* packs = CLumoPackManager::InstancePtr();
    if (!packs || !fileName)
        return -1;
    for (int i = 0; i < kSlotCount; ++i)
    {
        SSoundFileSlot& slot = g_slots[static_cast<std::size_t>(i)];
        if (slot.inUse)
            continue;
        const void* data = nullptr;
        if (!OpenInto(*packs, slot.file, fileName, &data))
        {
            // inUse is still false, so the slot stays free for the next open.
            slot.file.Destroy();
            return -1;
        }
        slot.inUse = true;
        return i;
    }
    // Reached only when all five slots are in use.
    return -1;
}

void SoundFileClose(int handle)
{
    SSoundFileSlot* slot = FindSlot(handle);
    if (!slot)
        return;
    slot->file.Destroy();
    slot->inUse = false;
}

uint32_t SoundFileRead(int handle, void* buffer, uint32_t count)
{
    SSoundFileSlot* slot = FindSlot(handle);
    if (!slot)
        return 0;
    // Relies on the position staying within the size, or the unsigned subtraction would wrap. With
    // size 100, position 90 and count 32, left is 10 and 10 bytes are copied.
    const uint32_t left = slot->file.Size() - slot->file.GetPosition();
    const uint32_t n = count < left ? count : left;
    if (n == 0)
        return 0;
    std::memcpy(buffer, slot->file.GetCurrentSeekPoint(), n);
    // memcpy does not move the position; without this the next read would return the same bytes.
    slot->file.Seek(n, CMappedFile::SEEK_TYPE_CURRENT);
    return n;
}

uint32_t SoundFileSeek(int handle, int32_t offset, int origin)
{
    SSoundFileSlot* slot = FindSlot(handle);
    if (!slot)
        return 0;
    return slot->file.Seek(offset, origin);
}
