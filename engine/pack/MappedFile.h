#pragma once

#include "base/FileBase.h"
#include "platform/file/File.h"

#include <cstdint>
#include <memory>

class LZObject;

// A read-only view of bytes with a seek position: a mapped range of a disk file, memory handed
// over with SetData (not owned; it must outlive the use), the buffer of a compressed object, or
// a buffer this object owns. One thread at a time. Destroy() may be called at any time and
// leaves an empty object that can be filled again.
class CMappedFile : public CFileBase
{
public:
    enum ESeekType
    {
        SEEK_TYPE_BEGIN = 0,
        SEEK_TYPE_CURRENT = 1,
        SEEK_TYPE_END = 2,
    };

    CMappedFile();
    ~CMappedFile() override;

    // Open(name), then Map(); true only when both succeed and something was mapped.
    bool Create(const char* fileName, const void** data, uint32_t offset, uint32_t size);
    bool Open(const char* fileName);
    // Maps [offset, offset + size) of the open file (size 0: the whole file) and presents it.
    // Returns the mapped size, 0 on failure.
    uint32_t Map(const void** data, uint32_t offset = 0, uint32_t size = 0);
    void Unmap();
    void Destroy();

    void SetData(uint32_t size, const void* data);
    // Presents bytes inside a view shared with other objects (a pack's kept mapping); the view
    // stays alive while this object presents them.
    void SetSharedData(std::shared_ptr<const platform::FileView> view, uint32_t size, const void* data);
    // Takes the object over and presents its decoded data (LZObject::GetSize bytes).
    void BindLZObject(std::unique_ptr<LZObject> object);
    // Takes the object over and presents its whole allocated buffer.
    void BindLZObjectBuffer(std::unique_ptr<LZObject> object);
    // Presents a new owned buffer holding the current data followed by the given bytes.
    const uint8_t* AppendDataBlock(const void* bytes, uint32_t count);

    // Copies count bytes from the position and advances; false (and nothing changes) past the end.
    bool Read(void* buffer, uint32_t count);
    // Moves within [0, Size()]; another origin leaves the position as it is.
    uint32_t Seek(int64_t offset, int origin = SEEK_TYPE_BEGIN);
    uint32_t Size() const { return m_dataSize; }
    const void* GetData() const { return m_data; }
    const uint8_t* GetCurrentSeekPoint() const { return m_data + m_seekPosition; }
    uint32_t GetPosition() const { return m_seekPosition; }

private:
    const uint8_t* m_data = nullptr;
    uint32_t m_dataSize = 0;
    std::unique_ptr<uint8_t[]> m_ownedBuffer;
    uint32_t m_ownedBufferSize = 0;
    uint32_t m_seekPosition = 0;
    uint32_t m_mapOffset = 0;
    uint32_t m_mapSize = 0;
    platform::FileView m_view;
    std::shared_ptr<const platform::FileView> m_sharedView;
    const uint8_t* m_viewData = nullptr;
    std::unique_ptr<LZObject> m_lzObject;
};
