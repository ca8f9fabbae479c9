/*
 * Presents bytes to readers through one pointer, one size and one seek position, wherever the
 * bytes come from. Map, SetSharedData, the Bind methods and AppendDataBlock store the holder of
 * the memory and pass its bytes to SetData, while Read and Seek work on the presented range alone.
 * Destroy lets go of the holders and closes the file; Open and SetSharedData call it first, so the
 * object can be refilled.
 */
#include "pack/MappedFile.h"

#include "base/LogFile.h"
#include "pack/LZObject.h"

#include <algorithm>
#include <cstring>

CMappedFile::CMappedFile() = default;

CMappedFile::~CMappedFile()
{
    Destroy();
}

// An empty file fails here because Map returns 0 for it, and the file stays open until Destroy.
bool CMappedFile::Create(const char* fileName, const void** data, uint32_t offset, uint32_t size)
{
    if (!Open(fileName))
        return false;
    return Map(data, offset, size) > 0;
}

bool CMappedFile::Open(const char* fileName)
{
    Destroy();
    return CFileBase::Create(fileName, FILEMODE_READ);
}

uint32_t CMappedFile::Map(const void** data, uint32_t offset, uint32_t size)
{
    m_mapOffset = offset;
    // The base class must be named: this class's own Size() gives the presented bytes, not the
    // file's length.
    if (size == 0)
        size = CFileBase::Size();
    m_mapSize = size;

    // In 64 bits: offset + size must not wrap past the file's end.
    if (uint64_t(CFileBase::Size()) < uint64_t(offset) + size)
        return 0;
    if (!IsOpen() || size == 0)
    {
        Trace("CMappedFile::Map !m_hFM\n");
        return 0;
    }

    // A view has to start at a multiple of the granularity. With 65536 and an offset of 70000,
    // slack is 4464: the view starts at 65536, is 4464 bytes longer than asked, and m_viewData
    // skips those bytes.
    const std::size_t granularity = platform::GetAllocationGranularity();
    const uint32_t slack = static_cast<uint32_t>(offset % granularity);
    Unmap();
    m_view = platform::MapFileView(Handle(), offset - slack, std::size_t(size) + slack);
    if (!m_view.base)
    {
        TraceError("CMappedFile::Map !m_lpMapData %lu", platform::LastFileError());
        return 0;
    }

    m_viewData = static_cast<const uint8_t*>(m_view.base) + slack;
    if (data)
        *data = m_viewData;
    m_seekPosition = 0;
    SetData(size, m_viewData);
    return size;
}

void CMappedFile::Unmap()
{
    if (m_view.base && !platform::UnmapFileView(m_view))
        TraceError("CMappedFile::Unmap - Error");
    m_view = {};
    m_viewData = nullptr;
}

void CMappedFile::Destroy()
{
    m_lzObject.reset();
    Unmap();
    m_sharedView.reset();
    m_ownedBuffer.reset();
    m_ownedBufferSize = 0;
    m_data = nullptr;
    m_dataSize = 0;
    m_seekPosition = 0;
    m_mapOffset = 0;
    m_mapSize = 0;
    CFileBase::Destroy();
}

// Copies nothing and leaves the seek position alone; Map and Destroy are what set it to 0.
void CMappedFile::SetData(uint32_t size, const void* data)
{
    m_data = static_cast<const uint8_t*>(data);
    m_dataSize = size;
}

void CMappedFile::SetSharedData(std::shared_ptr<const platform::FileView> view, uint32_t size, const void* data)
{
    // view is held by value, so the mapping outlives Destroy even when this object was already
    // sharing it.
    Destroy();
    m_sharedView = std::move(view);
    SetData(size, data);
}

void CMappedFile::BindLZObject(std::unique_ptr<LZObject> object)
{
    m_lzObject = std::move(object);
    if (m_lzObject)
        SetData(m_lzObject->GetSize(), m_lzObject->GetBuffer());
}

void CMappedFile::BindLZObjectBuffer(std::unique_ptr<LZObject> object)
{
    m_lzObject = std::move(object);
    if (m_lzObject)
        SetData(m_lzObject->GetBufferSize(), m_lzObject->GetBuffer());
}

const uint8_t* CMappedFile::AppendDataBlock(const void* bytes, uint32_t count)
{
    if (uint64_t(m_dataSize) + count > UINT32_MAX)
    {
        TraceError("CMappedFile::AppendDataBlock - size overflow (%u + %u)", m_dataSize, count);
        return nullptr;
    }
    const uint32_t newSize = m_dataSize + count;
    // The current bytes may lie in m_ownedBuffer, so they are copied before it is replaced. At
    // least one byte is allocated, and the seek position is kept.
    auto buffer = std::make_unique<uint8_t[]>(std::max<uint32_t>(newSize, 1));
    if (m_dataSize > 0)
        std::memcpy(buffer.get(), m_data, m_dataSize);
    if (count > 0)
        std::memcpy(buffer.get() + m_dataSize, bytes, count);
    m_ownedBuffer = std::move(buffer);
    m_ownedBufferSize = newSize;
    SetData(newSize, m_ownedBuffer.get());
    return m_ownedBuffer.get();
}

bool CMappedFile::Read(void* buffer, uint32_t count)
{
    // With 10 bytes and position 8, a count of 2 succeeds and a count of 3 fails, leaving the
    // position at 8.
    if (uint64_t(m_seekPosition) + count > m_dataSize)
        return false;
    if (count > 0)
        std::memcpy(buffer, m_data + m_seekPosition, count);
    m_seekPosition += count;
    return true;
}

uint32_t CMappedFile::Seek(int64_t offset, int origin)
{
    // In 64 bits and clamped, so a distance larger than the data cannot wrap the position.
    constexpr int64_t kFar = int64_t(1) << 40;
    // No 32-bit size comes near 2^40, so this cut does not change the result; it keeps the sums
    // below from overflowing.
    offset = std::clamp(offset, -kFar, kFar);
    int64_t target;
    switch (origin)
    {
    case SEEK_TYPE_BEGIN: target = offset; break;
    case SEEK_TYPE_CURRENT: target = int64_t(m_seekPosition) + offset; break;
    // Counts back from the end: 10 in 100 bytes gives 90, and a negative offset is clamped to 100.
    case SEEK_TYPE_END: target = int64_t(m_dataSize) - offset; break;
    default: return m_seekPosition;
    }
    m_seekPosition = static_cast<uint32_t>(std::clamp<int64_t>(target, 0, m_dataSize));
    return m_seekPosition;
}
