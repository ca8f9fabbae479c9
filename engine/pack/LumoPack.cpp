/*
 * Opens one pack, turns its index into records and hands out entries decoded by storage type.
 * Create maps the index file and passes it to LoadIndexFromMemory, which fills m_indexData and,
 * through RegisterRecord, the pack's own CRC map and the shared dictionary. A read arrives at Get,
 * which finds the stored bytes and passes them to DecodeStoredBytes, unless the entry is raw and
 * lies in the kept mapping. The maps and free lists hold plain pointers into m_indexData, so its
 * records must not move. A pack key given in masked form has to go through UnmaskKey before Panama
 * entries can be read.
 */
#include "pack/LumoPack.h"

#include "base/FileBase.h"
#include "base/LogFile.h"
#include "pack/CRC32.h"
#include "pack/LZO.h"
#include "pack/LZObject.h"
#include "pack/MappedFile.h"
#include "pack/PackSecrets.h"

#include <cstring>

namespace
{
// Names as the pack stores them: "\\" turned into "/", ASCII upper case lowered.
std::string NormalisePackEntryName(std::string_view name)
{
    std::string normalised(name);
    // "Data\Icon.TGA" becomes "data/icon.tga". Bytes outside A to Z and the backslash pass
    // unchanged, so the result does not depend on the locale.
    for (char& c : normalised)
    {
        if (c == '\\')
            c = '/';
        else if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return normalised;
}

// Builds a little-endian word byte by byte, so p needs no alignment: 01 02 00 00 gives 513. The
// top byte is widened to unsigned first, because 0x80 or more shifted by 24 does not fit an int.
uint32_t ReadU32(const uint8_t* p)
{
    return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24);
}

// Gives entries of stored size 0 a real address to point at instead of null.
const uint8_t kEmptyEntry[1] = {0};
} // namespace

CLumoPack::CLumoPack() : m_keyStore(std::make_unique<CHybridCryptKeyStore>()) {}

CLumoPack::~CLumoPack() = default;

void CLumoPack::Clear()
{
    m_indexCount = 0;
    m_isEncryptedIndex = false;
    m_isIndexBroken = false;
    m_indexData.clear();
    m_fragmentSize = 0;
    m_putCounts.clear();
    m_ownIndex.clear();
    for (auto& list : m_freeLists)
        list.clear();
    m_keptDataView.reset();
}

bool CLumoPack::Create(TLumoPackFileDict* dictionary, const char* packFileName, const char* mountPath, bool readOnly,
                       const uint8_t* packKey)
{
    // Runs before the first check, so a refused Create leaves the pack empty rather than with the
    // records of an earlier one.
    Clear();
    if (!packFileName || std::strlen(packFileName) > kMaxPackFileNameLength)
    {
        TraceError("CLumoPack::Create: pack file name too long");
        return false;
    }
    // The key is stored as handed over and counted as still masked; UnmaskKey may then change it
    // once.
    if (packKey)
    {
        m_packKey.assign(reinterpret_cast<const char*>(packKey), kPackKeySize);
        m_isKeyUnmasked = false;
    }
    m_mountPath = mountPath ? mountPath : "";
    m_packFileName = packFileName;
    m_indexFileName = m_packFileName + ".eix";
    m_dataFileName = m_packFileName + ".qel";
    m_isReadOnly = readOnly;

    CFileBase indexFile;
    // A missing index ends the call for a read-only pack, while a writable one starts a new file.
    if (!indexFile.Create(m_indexFileName.c_str(), CFileBase::FILEMODE_READ))
    {
        if (readOnly)
            return false;
        if (!indexFile.Create(m_indexFileName.c_str(), CFileBase::FILEMODE_WRITE) || !WriteIndexCount(indexFile))
            return false;
    }
    indexFile.Destroy();

    CFileBase dataFile;
    if (!dataFile.Create(m_dataFileName.c_str(), CFileBase::FILEMODE_READ))
    {
        if (readOnly || !dataFile.Create(m_dataFileName.c_str(), CFileBase::FILEMODE_WRITE))
            return false;
    }
    // Record checks need the real length of the data file, which is 0 when it has just been
    // created.
    const uint64_t dataFileSize = dataFile.Size();
    dataFile.Destroy();

    CMappedFile mappedIndex;
    const void* indexBytes = nullptr;
    if (!mappedIndex.Create(m_indexFileName.c_str(), &indexBytes, 0, 0))
    {
        TraceError("Cannot open pack index file! %s", m_packFileName.c_str());
        m_isIndexBroken = true;
    }
    else
    {
        // A pack with a bad index still counts as opened: the flag is set and Create returns true.
        // Callers that care have to ask IsIndexBroken.
        m_isIndexBroken = !LoadIndexFromMemory(static_cast<const uint8_t*>(indexBytes), mappedIndex.Size(),
                                               dataFileSize, dictionary, packKey != nullptr);
    }
    // Let go before WritePlainIndex runs, so the index is not mapped here while it is being
    // rewritten.
    mappedIndex.Destroy();

    if (!readOnly && m_isEncryptedIndex)
        WritePlainIndex();
    return true;
}

// The result speaks for the header and the record count only. A single bad record is logged and
// skipped, and the load still succeeds.
bool CLumoPack::LoadIndexFromMemory(const uint8_t* bytes, std::size_t size, uint64_t dataFileSize,
                                    TLumoPackFileDict* dictionary, bool replace)
{
    if (!bytes || size < PackIndexFormat::kHeaderSize)
    {
        TraceError("Pack index file header error! %s", m_packFileName.c_str());
        return false;
    }
    // Declared outside the branch because body may point into its buffer until the last record is
    // copied.
    LZObject decoded;
    const uint8_t* body = bytes;
    std::size_t bodySize = size;
    if (std::memcmp(bytes, PackIndexFormat::kCompressedFourCC, 4) == 0)
    {
        m_isEncryptedIndex = true;
        CLZO* lzo = CLZO::InstancePtr();
        if (!lzo || !lzo->Decompress(decoded, bytes, size, CPackSecrets::GetIndexKey().data()))
            return false;
        if (decoded.GetSize() < PackIndexFormat::kHeaderSize)
            return false;
        // From here on the decompressed bytes take the place of the file's own, so version, count
        // and records are read the same way for both forms.
        body = decoded.GetBuffer();
        bodySize = decoded.GetSize();
    }
    else if (std::memcmp(bytes, PackIndexFormat::kFourCC, 4) != 0)
    {
        TraceError("Pack index file fourcc error! %s", m_packFileName.c_str());
        return false;
    }
    if (ReadU32(body + 4) != PackIndexFormat::kVersion)
    {
        TraceError("Pack index file version error! %s", m_packFileName.c_str());
        return false;
    }
    const uint32_t count = ReadU32(body + 8);
    // Worked out in 64 bits so that a large count cannot wrap: with records of 200 bytes, a count
    // of 30,000,000 needs 6,000,000,000 bytes, which no longer fits 32 bits.
    if (uint64_t(count) * PackIndexFormat::kRecordSize + PackIndexFormat::kHeaderSize > bodySize)
    {
        TraceError("Pack index file size error! %s, indexCount %d", m_packFileName.c_str(), static_cast<int>(count));
        return false;
    }

    m_indexCount = static_cast<int32_t>(count);
    const uint8_t* recordBytes = body + PackIndexFormat::kHeaderSize;
    for (uint32_t i = 0; i < count; ++i)
    {
        // A deque leaves existing elements in place when it grows at the end, which keeps the
        // pointers handed out below valid. The bytes are copied because a record in the buffer
        // need not be aligned.
        TLumoPackIndex& record = m_indexData.emplace_back();
        std::memcpy(&record, recordBytes + std::size_t(i) * PackIndexFormat::kRecordSize, sizeof(record));
    }
    std::string reason;
    for (uint32_t i = 0; i < count; ++i)
    {
        TLumoPackIndex& record = m_indexData[i];
        if (!PackIndexFormat::ValidateRecord(record, i, dataFileSize, reason))
        {
            TraceError("Pack index file record error! %s, record %u: %s", m_packFileName.c_str(), i, reason.c_str());
            // The rejected record keeps its position, so later ones still match their place in the
            // index, but it enters neither a map nor a free list.
            continue;
        }
        if (record.IsFree())
        {
            // Free slots are grouped by size class and count as fragment space in full.
            m_freeLists[PackIndexFormat::GetFreeListClass(record.slotSize)].push_back(&record);
            m_fragmentSize += record.slotSize;
            continue;
        }
        // Only the unused tail of an occupied slot is fragment space: a slot of 512 bytes holding
        // 300 adds 212.
        if (record.slotSize > record.storedSize)
            m_fragmentSize += record.slotSize - record.storedSize;
        RegisterRecord(record, dictionary, replace);
    }
    return true;
}

void CLumoPack::RegisterRecord(TLumoPackIndex& record, TLumoPackFileDict* dictionary, bool replace)
{
    // emplace does not overwrite, so the first record with a given CRC stays the one this pack
    // finds by name.
    m_ownIndex.emplace(record.fileNameCrc, &record);
    if (!dictionary)
        return;
    // Without replace, whichever pack registered a CRC first keeps it in the shared dictionary.
    const auto [node, inserted] = dictionary->emplace(record.fileNameCrc, TLumoPackDictEntry{this, &record});
    if (inserted || !replace)
        return;
    TLumoPackDictEntry& entry = node->second;
    // Two different names can share a CRC. The older entry then stays, since replacing it would
    // make another file unreachable.
    if (entry.index && std::strcmp(entry.index->fileName, record.fileName) != 0)
    {
        TraceError("NAME_COLLISION: OLD: %s NEW: %s", entry.index->fileName, record.fileName);
        return;
    }
    entry = TLumoPackDictEntry{this, &record};
}

TLumoPackIndex* CLumoPack::FindIndex(std::string_view name) const
{
    const std::string normalised = NormalisePackEntryName(name);
    // Searches this pack's own map, so the answer is the same even when another pack holds the
    // name in the shared dictionary.
    const auto found = m_ownIndex.find(GetCRC32(normalised.data(), normalised.size()));
    return found == m_ownIndex.end() ? nullptr : found->second;
}

bool CLumoPack::Get(CMappedFile& file, const char* name, const void** data)
{
    if (!name)
        return false;
    const TLumoPackIndex* record = FindIndex(name);
    if (!record)
        return false;
    // The decoders take the name as an input, so it has to be passed on in normalised form.
    return Get(file, NormalisePackEntryName(name), record, data);
}

bool CLumoPack::Get(CMappedFile& file, std::string_view normalisedName, const TLumoPackIndex* record, const void** data)
{
    if (!record)
        return false;
    const void* stored = kEmptyEntry;
    // Nothing is mapped for an empty entry; its one placeholder byte is presented with length 0.
    if (record->storedSize == 0)
    {
        file.Destroy();
        file.SetData(0, kEmptyEntry);
    }
    else if (record->storageType == PACK_STORAGE_RAW && KeptDataView(*record))
    {
        // Raw bytes need no decoding and are shown in place. The file shares ownership of the
        // mapping, so they stay valid even after Clear drops the pack's own reference. When
        // KeptDataView gives null, the branch below maps just this entry.
        const auto* bytes = static_cast<const uint8_t*>(m_keptDataView->base) + record->dataOffset;
        file.SetSharedData(m_keptDataView, static_cast<uint32_t>(record->storedSize), bytes);
        *data = file.GetData();
        return true;
    }
    else if (!file.Create(m_dataFileName.c_str(), &stored, static_cast<uint32_t>(record->dataOffset),
                          static_cast<uint32_t>(record->storedSize)))
    {
        return false;
    }
    return DecodeStoredBytes(file, normalisedName, *record, static_cast<const uint8_t*>(stored), data);
}

namespace
{
// A mapping unmade when its last user lets it go (the pack, or a file still presenting an entry).
struct TUnmappedAtEnd
{
    explicit TUnmappedAtEnd(const platform::FileView& mapped) : view(mapped) {}
    // A copy would unmap the same view a second time.
    TUnmappedAtEnd(const TUnmappedAtEnd&) = delete;
    TUnmappedAtEnd& operator=(const TUnmappedAtEnd&) = delete;
    ~TUnmappedAtEnd() { platform::UnmapFileView(view); }

    platform::FileView view;
};
} // namespace

const std::shared_ptr<const platform::FileView>& CLumoPack::KeptDataView(const TLumoPackIndex& record)
{
    // The function returns a reference, so "no view" needs an object that outlives the call.
    static const std::shared_ptr<const platform::FileView> kNone;
    if (!m_isReadOnly)
        return kNone;
    if (!m_keptDataView)
    {
        // A failed attempt is not remembered; the next raw read tries again.
        const platform::NativeFile dataFile =
            platform::OpenFile(m_dataFileName.c_str(), platform::FileOpenMode::ReadExisting);
        if (dataFile == platform::kNoFile)
            return kNone;
        const int64_t size = platform::GetFileSize(dataFile);
        const platform::FileView view =
            size > 0 ? platform::MapFileView(dataFile, 0, static_cast<std::size_t>(size)) : platform::FileView{};
        // The mapping stays usable after the file handle is closed, so no handle has to be kept.
        platform::CloseFile(dataFile);
        if (!view.base)
        {
            TraceError("CLumoPack: cannot map %s (%lu)", m_dataFileName.c_str(), platform::LastFileError());
            return kNone;
        }
        const auto kept = std::make_shared<const TUnmappedAtEnd>(view);
        // The aliasing constructor yields a pointer to the view that shares ownership of the
        // TUnmappedAtEnd around it, so the last holder to let go triggers the unmapping.
        m_keptDataView = std::shared_ptr<const platform::FileView>(kept, &kept->view);
    }
    // Negative values are ruled out before the casts would turn them into huge ones. With 1000
    // mapped bytes, offset 900 and size 100 just fit, and size 101 does not.
    if (record.dataOffset < 0 || record.storedSize < 0 ||
        uint64_t(record.dataOffset) + uint64_t(record.storedSize) > m_keptDataView->length)
        return kNone;
    return m_keptDataView;
}

bool CLumoPack::DecodeStoredBytes(CMappedFile& file, std::string_view name, const TLumoPackIndex& record,
                                  const uint8_t* stored, const void** data) const
{
    const uint32_t size = static_cast<uint32_t>(record.storedSize);
    // For these two types the CRC covers the bytes as stored, so a damaged entry is turned away
    // before any decoding.
    if (record.storageType == PACK_STORAGE_LZO_ENCRYPTED || record.storageType == PACK_STORAGE_PANAMA)
    {
        if (GetCRC32(stored, size) != record.dataCrc)
            return false;
    }

    // Decoding goes into a separate object and is bound to file only on success, because stored
    // may point into the mapping that file itself holds.
    auto decoded = std::make_unique<LZObject>();
    const std::string nameText(name);
    switch (record.storageType)
    {
    case PACK_STORAGE_LZO:
    case PACK_STORAGE_LZO_ENCRYPTED: {
        const bool encrypted = record.storageType == PACK_STORAGE_LZO_ENCRYPTED;
        CLZO* lzo = CLZO::InstancePtr();
        // A null key asks for plain decompression; both LZO types share the rest of the path.
        const uint32_t* key = encrypted ? CPackSecrets::GetEntryKey().data() : nullptr;
        if (!lzo || !lzo->Decompress(*decoded, stored, size, key))
        {
            TraceError(encrypted ? "Failed to decrypt : %s" : "Failed to decompress : %s", nameText.c_str());
            return false;
        }
        file.BindLZObject(std::move(decoded));
        break;
    }
    case PACK_STORAGE_PANAMA:
        if (!PanamaDecrypt(name, stored, size, *decoded))
            return false;
        file.BindLZObjectBuffer(std::move(decoded));
        break;
    case PACK_STORAGE_HYBRID:
    case PACK_STORAGE_HYBRID_WITH_BLOCK: {
        if (!m_keyStore->Decrypt(name, stored, size, *decoded))
            return false;
        if (record.storageType == PACK_STORAGE_HYBRID)
        {
            file.BindLZObjectBuffer(std::move(decoded));
            break;
        }
        // Part of the content is kept apart from the pack, in the key store, under the hash of the
        // lower-case name. It is looked up before file is bound, so a block that has not arrived
        // fails the read without a partial result. When found, it follows the decrypted bytes.
        const uint8_t* block = nullptr;
        uint32_t blockSize = 0;
        if (!m_keyStore->FindBlock(GetPackNameHash(LowerAscii(name)), &block, &blockSize))
            return false;
        file.BindLZObjectBuffer(std::move(decoded));
        file.AppendDataBlock(block, blockSize);
        break;
    }
    // Raw entries, and type numbers without a case above, are presented as stored.
    default: file.SetData(size, stored); break;
    }
    *data = file.GetData();
    return true;
}

bool CLumoPack::UnmaskKey(uint32_t mask)
{
    if (m_packKey.size() != kPackKeySize)
        return false;
    // Masking is an XOR, so a second pass would undo the first. Once the key is unmasked, later
    // masks are ignored and the call still succeeds.
    if (m_isKeyUnmasked)
        return true;
    ApplyKeyMask(reinterpret_cast<uint8_t*>(m_packKey.data()), mask);
    m_isKeyUnmasked = true;
    return true;
}

void CLumoPack::ApplyKeyMask(uint8_t key[kPackKeySize], uint32_t mask)
{
    const uint32_t multiplier = CPackSecrets::GetUnmaskMultiplier();
    for (uint32_t i = 0; i < 8; ++i)
    {
        // With mask 0x01020304, word 0 is XORed with the bytes 04 03 02 01. Word 1 uses mask plus
        // the multiplier, and the sum wraps at 32 bits.
        const uint32_t xorValue = mask + i * multiplier;
        for (uint32_t b = 0; b < 4; ++b)
            key[i * 4 + b] = static_cast<uint8_t>(key[i * 4 + b] ^ (xorValue >> (b * 8)));
    }
}

// Uses the key as it currently stands and does not check whether it has been unmasked. Empty input
// succeeds with an empty result.
bool CLumoPack::PanamaDecrypt(std::string_view name, const uint8_t* in, uint32_t size, LZObject& out) const
{
    if (m_packKey.size() != kPackKeySize)
        return false;
    out.AllocBuffer(size);
    if (size == 0)
        return true;
    if (!out.GetBuffer() || out.GetBufferSize() != size)
        return false;
    return PanamaCrypt(name, reinterpret_cast<const uint8_t*>(m_packKey.data()), in, out.GetBuffer(), size);
}

bool CLumoPack::PanamaEncrypt(std::string_view name, const uint8_t* in, uint32_t size, LZObject& out) const
{
    if (size == 0)
        return false;
    // The cipher call is the same in both directions; only empty input is treated differently.
    return PanamaDecrypt(name, in, size, out);
}

void CLumoPack::FreeRecord(TLumoPackIndex& record)
{
    if (!record.IsFree())
    {
        // The lookup needs the CRC, so it comes before the fields are cleared. The map entry goes
        // only if it points at this very record, since a duplicate CRC may belong to another one.
        const auto found = m_ownIndex.find(record.fileNameCrc);
        if (found != m_ownIndex.end() && found->second == &record)
            m_ownIndex.erase(found);
        record.fileNameCrc = 0;
        std::memset(record.fileName, 0, sizeof(record.fileName));
    }
    m_freeLists[PackIndexFormat::GetFreeListClass(record.slotSize)].push_back(&record);
    m_fragmentSize += record.slotSize;
}

bool CLumoPack::Delete(TLumoPackIndex* record)
{
    if (!record)
        return false;
    CFileBase indexFile;
    // Opened before anything changes in memory, so a failure here leaves the record in use.
    if (!indexFile.Create(m_indexFileName.c_str(), CFileBase::FILEMODE_WRITE))
        return false;
    FreeRecord(*record);
    return WriteRecord(indexFile, *record);
}

bool CLumoPack::Delete(const char* name)
{
    return name && Delete(FindIndex(name));
}

bool CLumoPack::ReadData(CFileBase& dataFile, const TLumoPackIndex* record, void* buffer, uint32_t bufferSize) const
{
    // Copies the bytes as stored, without decoding. The sign is checked first because the
    // comparison is made unsigned.
    if (!record || record->storedSize < 0 || bufferSize < static_cast<uint32_t>(record->storedSize))
        return false;
    if (dataFile.SeekTo(static_cast<uint32_t>(record->dataOffset)) != static_cast<uint32_t>(record->dataOffset))
        return false;
    return dataFile.Read(buffer, static_cast<uint32_t>(record->storedSize));
}

void CLumoPack::GetFileNameList(std::vector<std::string>& names) const
{
    for (const TLumoPackIndex& record : m_indexData)
        if (!record.IsFree() && m_ownIndex.count(record.fileNameCrc) && m_ownIndex.at(record.fileNameCrc) == &record)
            names.emplace_back(record.fileName);
}

int CLumoPack::DeleteUnreferenced()
{
    // Collected first because Delete erases from m_ownIndex, which must not happen while the loop
    // walks it.
    std::vector<TLumoPackIndex*> unreferenced;
    for (const auto& [crc, record] : m_ownIndex)
    {
        const auto count = m_putCounts.find(record->id);
        if (count == m_putCounts.end() || count->second == 0)
            unreferenced.push_back(record);
    }
    for (TLumoPackIndex* record : unreferenced)
    {
        // Printed before Delete, which wipes the name.
        std::printf("Unref File %s\n", record->fileName);
        Delete(record);
    }
    return static_cast<int>(unreferenced.size());
}
