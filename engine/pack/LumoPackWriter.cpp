// The writing half of CLumoPack: putting entries, freeing and reusing records, and the tools
// that rewrite or extract a whole pack.
#include "pack/LumoPack.h"

#include "base/FileBase.h"
#include "base/LogFile.h"
#include "pack/CRC32.h"
#include "pack/LZO.h"
#include "pack/LZObject.h"
#include "pack/MappedFile.h"
#include "pack/PackBuildLog.h"
#include "pack/PackSecrets.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>

namespace
{
// The name a record stores: at most 160 characters, "\\" to "/", ASCII lower case.
std::string MakeRecordName(const char* name)
{
    // A longer name is cut at the limit and not refused, so names that differ only beyond it share
    // one record name.
    std::string stored(name, strnlen(name, TLumoPackIndex::kMaxNameLength));
    for (char& c : stored)
    {
        if (c == '\\')
            c = '/';
        else if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return stored;
}

void AppendU32(std::vector<uint8_t>& out, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(value >> (i * 8)));
}

bool WriteZeros(CFileBase& file, uint32_t count)
{
    static const uint8_t zeros[4096] = {};
    while (count > 0)
    {
        const uint32_t chunk = count < sizeof(zeros) ? count : sizeof(zeros);
        if (!file.Write(zeros, chunk))
            return false;
        count -= chunk;
    }
    return true;
}

// A path below root for an entry name: a drive prefix ("d:/") is dropped; names that are empty,
// absolute or climb out with ".." are refused.
bool MakeExtractPath(const std::filesystem::path& root, const std::string& name, std::filesystem::path& out)
{
    std::string relative = name;
    if (relative.size() > 2 && relative[1] == ':' && relative[2] == '/')
        relative.erase(0, 3);
    if (relative.empty() || relative[0] == '/')
        return false;
    const std::filesystem::path path(relative);
    for (const auto& part : path)
        if (part == ".." || part == "." || part.empty())
            return false;
    out = root / path;
    return true;
}
} // namespace

// A file shorter than the header gets all 12 bytes; otherwise just the count at offset 8 is
// replaced. In the first case the position ends right behind the header, which WritePlainIndex
// relies on.
bool CLumoPack::WriteIndexCount(CFileBase& indexFile)
{
    std::vector<uint8_t> header(PackIndexFormat::kFourCC, PackIndexFormat::kFourCC + 4);
    AppendU32(header, PackIndexFormat::kVersion);
    AppendU32(header, static_cast<uint32_t>(m_indexCount));
    if (indexFile.Size() < PackIndexFormat::kHeaderSize)
        return indexFile.SeekTo(0) == 0 && indexFile.Write(header.data(), static_cast<uint32_t>(header.size()));
    return indexFile.SeekTo(8) == 8 && indexFile.Write(header.data() + 8, 4);
}

// Records lie in the index file by id, so one can be rewritten in place: id 3 starts three record
// sizes behind the header. The count goes out with each record, so m_indexCount must already
// include a new one.
bool CLumoPack::WriteRecord(CFileBase& indexFile, const TLumoPackIndex& record)
{
    if (!WriteIndexCount(indexFile))
        return false;
    indexFile.SeekTo(static_cast<uint32_t>(PackIndexFormat::kHeaderSize + PackIndexFormat::kRecordSize * record.id));
    return indexFile.Write(&record, sizeof(record));
}

bool CLumoPack::WritePlainIndex()
{
    // FILEMODE_WRITE keeps what a file holds, as the in-place writes in Put need, so the old index
    // is removed first. WriteIndexCount then meets an empty file, and the records follow its
    // header in m_indexData order, which must be the order of their ids.
    std::remove(m_indexFileName.c_str());
    CFileBase indexFile;
    if (!indexFile.Create(m_indexFileName.c_str(), CFileBase::FILEMODE_WRITE) || !WriteIndexCount(indexFile))
        return false;
    for (const TLumoPackIndex& record : m_indexData)
        if (!indexFile.Write(&record, sizeof(record)))
            return false;
    m_isEncryptedIndex = false;
    return true;
}

// Turns the caller's bytes into the bytes the data file will hold. *out points into encoded or at
// the caller's own bytes, so both must live until the write is done.
bool CLumoPack::EncodeForPut(const char* name, const uint8_t* bytes, uint32_t size, uint8_t storageType,
                             LZObject& encoded, const uint8_t** out, uint32_t* outSize) const
{
    CLZO* lzo = CLZO::InstancePtr();
    switch (storageType)
    {
    case PACK_STORAGE_LZO:
        if (!lzo || !lzo->CompressMemory(encoded, bytes, size))
            return false;
        break;
    case PACK_STORAGE_LZO_ENCRYPTED:
        if (!lzo || !lzo->CompressEncryptedMemory(encoded, bytes, size, CPackSecrets::GetEntryKey().data()))
            return false;
        break;
    // Unlike the LZO types, this one reports the input size and not the size of the encoded
    // object.
    case PACK_STORAGE_PANAMA:
        if (!PanamaEncrypt(name, bytes, size, encoded))
            return false;
        *out = encoded.GetBuffer();
        *outSize = size;
        return true;
    // PutFromFile calls GenerateKey for the same name before it gets here through Put. An empty
    // entry passes on the caller's pointer instead of the encoded buffer.
    case PACK_STORAGE_HYBRID:
    case PACK_STORAGE_HYBRID_WITH_BLOCK:
        if (!m_keyStore->Encrypt(name, bytes, size, encoded))
            return false;
        *out = size ? encoded.GetBuffer() : bytes;
        *outSize = size;
        return true;
    default:
        *out = bytes;
        *outSize = size;
        return true;
    }
    *out = encoded.GetBuffer();
    *outSize = encoded.GetSize();
    return true;
}

// Adds an entry or replaces the one with the same stored name. Content that fits the old slot is
// written there; otherwise it goes to the end of the data file under a free or new record, and the
// old record is freed last.
bool CLumoPack::Put(const char* name, const void* bytes, uint32_t size, uint8_t storageType)
{
    // WriteRecord patches records at fixed offsets, which a compressed and encrypted index does
    // not have.
    if (m_isEncryptedIndex)
    {
        TraceError("LumoPack::Put : Cannot put to encrypted pack (filename: %s, DB: %s)", name ? name : "",
                   m_packFileName.c_str());
        return false;
    }
    if (!name || !*name || (!bytes && size))
        return false;
    CFileBase indexFile;
    CFileBase dataFile;
    if (!indexFile.Create(m_indexFileName.c_str(), CFileBase::FILEMODE_WRITE) ||
        !dataFile.Create(m_dataFileName.c_str(), CFileBase::FILEMODE_WRITE))
        return false;

    // Keys are derived from the stored name, which is also what every reader derives them from.
    const std::string storedName = MakeRecordName(name);
    TLumoPackIndex* existing = FindIndex(storedName);

    LZObject encoded;
    const uint8_t* stored = nullptr;
    uint32_t storedSize = 0;
    if (!EncodeForPut(storedName.c_str(), static_cast<const uint8_t*>(bytes), size, storageType, encoded, &stored,
                      &storedSize))
        return false;
    // The record holds sizes as int32_t. A limit of half the maximum, 1073741823, leaves room for
    // a slot larger than the data.
    if (storedSize > static_cast<uint32_t>(std::numeric_limits<int32_t>::max() / 2))
        return false;
    // The CRC covers the stored form, after compression and encryption.
    const uint32_t crc = GetCRC32(stored, storedSize);

    // slotSize is the space set aside and storedSize the part in use: in a slot of 1000, an entry
    // of 700 can grow to 1000 without moving.
    if (existing && existing->slotSize >= static_cast<int32_t>(storedSize))
    {
        ++m_putCounts[existing->id];
        if (existing->storedSize == static_cast<int32_t>(storedSize) && existing->dataCrc == crc)
            return true;
        // Changes go into a copy, so the record in memory stays as it was when a write fails.
        TLumoPackIndex updated = *existing;
        updated.storedSize = static_cast<int32_t>(storedSize);
        updated.dataCrc = crc;
        updated.storageType = storageType;
        // Data first: a failure then leaves the old record describing the old slot.
        if (dataFile.SeekTo(static_cast<uint32_t>(updated.dataOffset)) != static_cast<uint32_t>(updated.dataOffset) ||
            !dataFile.Write(stored, storedSize) || !WriteRecord(indexFile, updated))
            return false;
        // m_fragmentSize counts unused slot bytes. Shrinking an entry from 900 to 700 adds 200 and
        // growing it back takes 200 away, hence the signed terms.
        m_fragmentSize += int64_t(existing->storedSize) - int64_t(updated.storedSize);
        *existing = updated;
        CPackBuildLog::Instance().Writef("Overwrite[type:%u] %s\n", storageType, existing->fileName);
        return true;
    }

    const int32_t slot = PackIndexFormat::MakeSlotSize(static_cast<int32_t>(storedSize));
    const uint64_t dataOffset = dataFile.Size();
    // The record holds the offset as int32_t, hence the limit. The sum is made in 64 bits so that
    // it cannot wrap.
    if (dataOffset + static_cast<uint64_t>(slot) > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
    {
        TraceError("LumoPack::Put : data file full (filename: %s, DB: %s)", name, m_packFileName.c_str());
        return false;
    }

    // Reuse the first free record of the size class that is big enough, else a new one.
    std::vector<TLumoPackIndex*>& freeList = m_freeLists[PackIndexFormat::GetFreeListClass(slot)];
    auto reused = freeList.end();
    for (auto it = freeList.begin(); it != freeList.end(); ++it)
        if ((*it)->slotSize >= static_cast<int32_t>(storedSize))
        {
            reused = it;
            break;
        }

    // A free record lends its id, and so its place in the index file, and its slot size; the data
    // is still appended at dataOffset. A new record takes the count as its id: with 7 records, ids
    // 0 to 6 exist and this one is 7.
    TLumoPackIndex record{};
    record.id = reused != freeList.end() ? (*reused)->id : static_cast<uint32_t>(m_indexCount);
    record.slotSize = reused != freeList.end() ? (*reused)->slotSize : slot;
    std::memcpy(record.fileName, storedName.data(), storedName.size());
    record.fileNameCrc = GetCRC32(storedName.data(), storedName.size());
    record.storedSize = static_cast<int32_t>(storedSize);
    record.dataCrc = crc;
    record.dataOffset = static_cast<int32_t>(dataOffset);
    record.storageType = storageType;

    // Data first, then the record: an index record never points at bytes not yet written.
    if (dataFile.SeekTo(static_cast<uint32_t>(dataOffset)) != dataOffset || !dataFile.Write(stored, storedSize) ||
        !WriteZeros(dataFile, static_cast<uint32_t>(record.slotSize) - storedSize))
        return false;
    // The slot is now filled: 700 bytes in a slot of 1000 are followed by 300 zeros, so the next
    // append starts behind it and this entry can grow inside it.
    const bool isNew = reused == freeList.end();
    // WriteRecord also writes the count, so it has to be raised before the call and taken back
    // when the call fails.
    if (isNew)
        ++m_indexCount;
    if (!WriteRecord(indexFile, record))
    {
        if (isNew)
            --m_indexCount;
        return false;
    }

    TLumoPackIndex* target = nullptr;
    if (isNew)
    {
        // m_ownIndex and the free lists keep pointers to records, so m_indexData must not move its
        // elements as it grows.
        target = &m_indexData.emplace_back(record);
    }
    else
    {
        target = *reused;
        freeList.erase(reused);
        // A free record counts as unused with its whole slot. Reusing a slot of 1000 for 700 bytes
        // takes off 1000 here and adds 300 below.
        m_fragmentSize -= target->slotSize;
        *target = record;
    }
    m_fragmentSize += target->slotSize - target->storedSize;
    // The old record is given up only after the new one is written, so an earlier failure leaves
    // the old entry in place. If the freed record cannot be written, the call logs it and still
    // succeeds.
    if (existing)
    {
        FreeRecord(*existing);
        if (!WriteRecord(indexFile, *existing))
            TraceError("LumoPack::Put : cannot free the old record of %s in %s", target->fileName,
                       m_packFileName.c_str());
    }
    // The old record had the same key, so this follows FreeRecord to leave the key on the new one.
    m_ownIndex[target->fileNameCrc] = target;
    ++m_putCounts[target->id];
    CPackBuildLog::Instance().Writef("Write[type:%u] %s\n", storageType, target->fileName);
    return true;
}

// Without diskPath, name is also the path on disk. file must stay mapped until Put returns,
// because bytes points into it.
bool CLumoPack::PutFromFile(const char* name, const char* diskPath, uint8_t storageType, const char* storedName)
{
    if (!name)
        return false;
    const char* path = diskPath ? diskPath : name;
    CMappedFile file;
    const void* mapped = nullptr;
    const uint8_t* bytes = nullptr;
    uint32_t size = 0;
    if (file.Create(path, &mapped, 0, 0))
    {
        bytes = static_cast<const uint8_t*>(mapped);
        size = file.Size();
    }
    else
    {
        // CMappedFile::Create fails for an empty file, as there is nothing to map. A plain open
        // tells that case from a missing file, and only size 0 goes on.
        CFileBase plain;
        if (!plain.Create(path, CFileBase::FILEMODE_READ) || plain.Size() != 0)
            return false;
        bytes = reinterpret_cast<const uint8_t*>("");
    }

    const std::string recordName = MakeRecordName(name);
    if (storageType == PACK_STORAGE_HYBRID || storageType == PACK_STORAGE_HYBRID_WITH_BLOCK)
        m_keyStore->GenerateKey(recordName);
    if (storageType != PACK_STORAGE_HYBRID_WITH_BLOCK)
        return Put(name, bytes, size, storageType);

    // Replacing a type-5 file replaces its held-back block too; the old one comes back when
    // the new content cannot be stored.
    const uint32_t fileHash = GetPackNameHash(recordName);
    CHybridCryptKeyStore::TBlock oldBlock;
    const bool hadBlock = m_keyStore->TakeBlock(fileHash, oldBlock);
    const uint8_t* kept = nullptr;
    uint32_t keptSize = 0;
    // GenerateBlock sets kept to the part that belongs in the pack, and Put stores just that. Put
    // is not reached when no block could be made.
    const bool ok =
        m_keyStore->GenerateBlock(recordName, storedName ? storedName : "", bytes, size, &kept, &keptSize) &&
        Put(name, kept, keptSize, storageType);
    if (!ok)
    {
        // A block generated before Put failed is taken out first, so this file ends with its old
        // block or, if it had none, without one.
        CHybridCryptKeyStore::TBlock discarded;
        m_keyStore->TakeBlock(fileHash, discarded);
        if (hadBlock)
            m_keyStore->RestoreBlock(fileHash, std::move(oldBlock));
    }
    return ok;
}

bool CLumoPack::EncryptIndex()
{
    CMappedFile indexFile;
    const void* bytes = nullptr;
    if (!indexFile.Create(m_indexFileName.c_str(), &bytes, 0, 0))
    {
        TraceError("EncryptIndex: Cannot open pack index file! %s", m_indexFileName.c_str());
        return false;
    }
    // The result is built in memory before the old file is touched, so a failed encryption leaves
    // the plain index as it was.
    LZObject encoded;
    CLZO* lzo = CLZO::InstancePtr();
    if (!lzo || !lzo->CompressEncryptedMemory(encoded, bytes, indexFile.Size(), CPackSecrets::GetIndexKey().data()))
    {
        TraceError("EncryptIndex: Cannot encrypt! %s", m_indexFileName.c_str());
        return false;
    }
    // Windows refuses to delete a file that is still mapped, so the mapping goes first; encoded
    // already holds the whole result.
    indexFile.Destroy();
    std::remove(m_indexFileName.c_str());
    CFileBase output;
    if (!output.Create(m_indexFileName.c_str(), CFileBase::FILEMODE_WRITE))
    {
        TraceError("EncryptIndex: Cannot open file for writing! %s", m_indexFileName.c_str());
        return false;
    }
    if (!output.Write(encoded.GetBuffer(), encoded.GetSize()))
    {
        TraceError("Encryptindex: Cannot write to file! %s", m_indexFileName.c_str());
        return false;
    }
    // From here on Put refuses entries until WritePlainIndex clears the flag.
    m_isEncryptedIndex = true;
    return true;
}

// Writes the entries of m_ownIndex below the folder, or below the current one for null. The first
// failure ends the run, and files written before it stay.
bool CLumoPack::Extract(const char* outputFolder)
{
    const std::filesystem::path root(outputFolder ? outputFolder : ".");
    for (const auto& [crc, record] : m_ownIndex)
    {
        std::filesystem::path target;
        if (!MakeExtractPath(root, record->fileName, target))
        {
            TraceError("CLumoPack::Extract: refused entry name %s", record->fileName);
            return false;
        }
        std::error_code error;
        std::filesystem::create_directories(target.parent_path(), error);
        std::printf("%s\n", record->fileName);

        CMappedFile entry;
        const void* data = nullptr;
        if (!Get(entry, record->fileName, record, &data))
        {
            std::printf("cannot decompress %s type %d\n", record->fileName, record->storageType);
            return false;
        }
        // FILEMODE_WRITE does not empty a file, so a longer one from an earlier run would keep its
        // tail.
        std::remove(target.c_str());
        CFileBase output;
        if (!output.Create(target.c_str(), CFileBase::FILEMODE_WRITE))
            return false;
        if (entry.Size() && !output.Write(data, entry.Size()))
            return false;
    }
    return true;
}
