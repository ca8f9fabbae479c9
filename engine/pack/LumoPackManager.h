#pragma once

#include "base/Singleton.h"
#include "pack/LumoPack.h"

#include <boost/unordered_map.hpp>

#include <atomic>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

class CMappedFile;

// The client's virtual file system: every game file is read through Get, from a disk file or
// from an entry of a registered pack, in the order the search mode gives. Holds the packs, the
// root pack (names without a folder), one dictionary from name CRC to (pack, record), and the
// keys the servers send for enciphered entries.
//
// Threads: the main thread and the background loader read through Get at the same time. One
// lock serialises every pack read, registration, key store change and dictionary lookup, so
// registering packs and filling keys from the network is safe while the loader reads.
// GetFromFile takes no lock. CMappedFile objects handed out must be released before the
// manager is destroyed.
//
// The secrets shared with the pack tools (built-in keys, unmask multiplier) are read at
// construction from the key file named by CPackSecrets::kEnvironmentVariable, when set.
class CLumoPackManager : public CSingleton<CLumoPackManager>
{
public:
    enum ESearchMode
    {
        SEARCH_FILE_FIRST = 0,
        SEARCH_PACK_FIRST = 1,
    };

    CLumoPackManager();
    ~CLumoPackManager() override;

    bool Get(CMappedFile& file, const char* name, const void** data);
    bool GetFromPack(CMappedFile& file, const char* name, const void** data);
    bool GetFromFile(CMappedFile& file, const char* name, const void** data);
    bool IsExistInPack(const char* name);

    // Opens a pack once per file name (a later call reuses it and ignores its key). A mount
    // path that is null or starts with "*" is not recorded in the mount map.
    bool RegisterPack(const char* packFileName, const char* mountPath, const uint8_t* packKey = nullptr);
    bool RegisterRootPack(const char* packFileName);
    // Registers a pack object opened elsewhere (tools); the manager takes ownership. False
    // (the object is dropped) when a pack of that file name is registered already.
    bool AddPack(const char* packFileName, const char* mountPath, std::unique_ptr<CLumoPack> pack);
    CLumoPack* FindPackByPath(const char* name);
    // The pack registered under that file name; null when none.
    CLumoPack* FindPack(const char* packFileName);

    // The pack folder and the archive names its list holds. A pack named by the network can
    // only be one of these, opened inside that folder.
    void SetPackList(const std::string& folder, const std::vector<std::string>& archiveNames);
    // Packet 151: registers a listed pack with its 32-byte key. name is the archive name or
    // folder + "/" + archive name; anything else is refused with a log line.
    bool RegisterNetworkPack(std::string_view name, const uint8_t* packKey);

    void SetSearchMode(bool packFirst);
    int GetSearchMode() const { return m_searchMode; }
    void SetCacheMode();
    void CacheFile(const char* name);

    // Network key material. Each reads at most length bytes and returns the offset reached.
    bool UnmaskPackKeys(uint32_t mask);
    uint32_t RetrieveHybridCryptPackKeys(const uint8_t* buffer, std::size_t length);
    uint32_t RetrieveHybridCryptPackBlocks(const uint8_t* buffer, std::size_t length);
    // Tools: the key and block stores of all packs in one file.
    bool WriteHybridCryptPackInfo(const char* fileName);

    // The part of a pack file name after its last separator (the whole name when there is none
    // or the only one is the first character).
    static std::string GetPackBaseName(const std::string& packFileName);

private:
    // "\\" to "/", ASCII lower case; returns the number of separators.
    static int NormaliseName(const char* name, std::string& out);
    CLumoPack* FindPackByBaseNameHash(uint32_t hash, std::string* baseName);

    bool m_isCacheMode = false;
    std::atomic<int> m_searchMode = SEARCH_FILE_FIRST;
    TLumoPackFileDict m_fileDict;
    CLumoPack m_rootPack;
    std::list<CLumoPack*> m_mountedPacks;
    boost::unordered_map<std::string, std::unique_ptr<CLumoPack>> m_packMap;
    boost::unordered_map<std::string, CLumoPack*> m_mountMap;
    boost::unordered_map<uint32_t, std::vector<uint8_t>> m_memoryCache;
    std::recursive_mutex m_lock;
    std::string m_normalisedName;
    std::string m_packFolder;
    std::vector<std::string> m_listedArchives;
};
