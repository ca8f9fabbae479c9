#pragma once

#include "pack/HybridCryptKeyStore.h"
#include "pack/PackIndex.h"
#include "platform/file/File.h"

#include <boost/unordered_map.hpp>

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CFileBase;
class CMappedFile;
class CLumoPack;
class LZObject;

struct TLumoPackDictEntry
{
    CLumoPack* pack = nullptr;
    TLumoPackIndex* index = nullptr;
};
// Name CRC -> (pack, record): the pack manager's file dictionary, filled by the packs.
using TLumoPackFileDict = boost::unordered_map<uint32_t, TLumoPackDictEntry>;

// One pack: an index file (name + ".eix") and a data file (name + ".qel"). Reads entries
// into CMappedFile objects and decodes them by storage type; writes entries when opened
// writable. Keeps no file open between operations (a read-only pack keeps a mapping of its
// data file for raw entries).
//
// Reads are serialised by the pack manager's lock; a pack being written must not be read
// through the manager at the same time. Record pointers stay valid for the pack's life.
class CLumoPack
{
public:
    static constexpr std::size_t kMaxPackFileNameLength = 255;

    CLumoPack();
    virtual ~CLumoPack();

    CLumoPack(const CLumoPack&) = delete;
    CLumoPack& operator=(const CLumoPack&) = delete;

    // Opens (or, when writable, creates) both files, reads the index and registers its entries
    // in the dictionary (may be null). A pack key of 32 bytes makes its entries replace those of
    // earlier packs in the dictionary. False when a read-only pack's files are missing.
    bool Create(TLumoPackFileDict* dictionary, const char* packFileName, const char* mountPath, bool readOnly,
                const uint8_t* packKey = nullptr);

    // Reads one entry, decoded, into file; data points at its first byte. An entry of stored
    // size 0 is an empty file.
    bool Get(CMappedFile& file, std::string_view normalisedName, const TLumoPackIndex* record, const void** data);
    bool Get(CMappedFile& file, const char* name, const void** data);

    // Normalises the name ("\\" to "/", lower case) and looks its CRC up; null when absent.
    TLumoPackIndex* FindIndex(std::string_view name) const;
    bool IsExist(std::string_view name) const { return FindIndex(name) != nullptr; }

    bool Delete(TLumoPackIndex* record);
    bool Delete(const char* name);

    // Pack writer. Put stores bytes under a name with a storage type; PutFromFile reads a disk
    // file (the entry name itself when diskPath is null) and prepares types 4 and 5.
    bool Put(const char* name, const void* bytes, uint32_t size, uint8_t storageType);
    bool PutFromFile(const char* name, const char* diskPath, uint8_t storageType, const char* storedName = "");

    // Tools. Extract writes every entry, decoded, below outputFolder (names that would leave it
    // are refused).
    bool Extract(const char* outputFolder);
    bool EncryptIndex();
    int DeleteUnreferenced();
    void GetFileNameList(std::vector<std::string>& names) const;
    bool ReadData(CFileBase& dataFile, const TLumoPackIndex* record, void* buffer, uint32_t bufferSize) const;

    // Keys (network): unmasks the 32-byte pack key once; false when the pack has none.
    bool UnmaskKey(uint32_t mask);
    // XORs the eight little-endian words of a 32-byte key with mask + i x the unmask
    // multiplier: unmasks a masked key, and masks a plain one (tools, tests).
    static void ApplyKeyMask(uint8_t key[kPackKeySize], uint32_t mask);
    bool PanamaDecrypt(std::string_view name, const uint8_t* in, uint32_t size, LZObject& out) const;
    bool PanamaEncrypt(std::string_view name, const uint8_t* in, uint32_t size, LZObject& out) const;

    // Turns stored bytes of an entry into its content inside file. Used by Get; exposed for
    // the decoders' fuzz targets. The stored bytes must outlive file when type is raw.
    bool DecodeStoredBytes(CMappedFile& file, std::string_view name, const TLumoPackIndex& record,
                           const uint8_t* stored, const void** data) const;

    // Parses an index held in memory ("EPKD" or "MCOZ") and registers its records. Exposed for
    // the index fuzz target; Create calls it with the mapped index file.
    bool LoadIndexFromMemory(const uint8_t* bytes, std::size_t size, uint64_t dataFileSize,
                             TLumoPackFileDict* dictionary, bool replace);

    const char* GetPackFileName() const { return m_packFileName.c_str(); }
    const std::string& GetMountPath() const { return m_mountPath; }
    int64_t GetFragmentSize() const { return m_fragmentSize; }
    int32_t GetIndexCount() const { return m_indexCount; }
    bool IsIndexEncrypted() const { return m_isEncryptedIndex; }
    // Create kept the pack registered but could not read its index (one of the index errors
    // was logged); the pack then holds no entries.
    bool IsIndexBroken() const { return m_isIndexBroken; }
    CHybridCryptKeyStore& GetKeyStore() { return *m_keyStore; }
    const CHybridCryptKeyStore& GetKeyStore() const { return *m_keyStore; }
    const boost::unordered_map<uint32_t, TLumoPackIndex*>& GetIndexMap() const { return m_ownIndex; }

private:
    void Clear();
    bool BuildIndex(TLumoPackFileDict* dictionary, bool replace);
    void RegisterRecord(TLumoPackIndex& record, TLumoPackFileDict* dictionary, bool replace);
    void FreeRecord(TLumoPackIndex& record);
    TLumoPackIndex* AllocateRecord(const std::string& name, int32_t size);
    bool WriteRecord(CFileBase& indexFile, const TLumoPackIndex& record);
    bool WriteIndexCount(CFileBase& indexFile);
    bool WritePlainIndex();
    // The read-only pack's data file, mapped whole on the first raw read and kept: raw entries
    // are presented inside it instead of a mapping made and unmade per read. Null when the
    // pack is writable (its free space is reused) or the record lies past the mapped length.
    const std::shared_ptr<const platform::FileView>& KeptDataView(const TLumoPackIndex& record);
    bool EncodeForPut(const char* name, const uint8_t* bytes, uint32_t size, uint8_t storageType, LZObject& encoded,
                      const uint8_t** out, uint32_t* outSize) const;

    int32_t m_indexCount = 0;
    bool m_isEncryptedIndex = false;
    bool m_isIndexBroken = false;
    std::string m_packFileName;
    std::string m_indexFileName;
    std::deque<TLumoPackIndex> m_indexData;
    int64_t m_fragmentSize = 0;
    bool m_isReadOnly = true;
    bool m_isKeyUnmasked = false;
    boost::unordered_map<uint32_t, uint32_t> m_putCounts;
    boost::unordered_map<uint32_t, TLumoPackIndex*> m_ownIndex;
    std::array<std::vector<TLumoPackIndex*>, PackIndexFormat::kFreeListCount> m_freeLists;
    std::string m_dataFileName;
    std::shared_ptr<const platform::FileView> m_keptDataView;
    std::string m_mountPath;
    std::unique_ptr<CHybridCryptKeyStore> m_keyStore;
    std::string m_packKey;
};
