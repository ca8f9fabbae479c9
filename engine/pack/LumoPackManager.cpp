/*
 * Finds a file by name in the registered packs, on disk or in a memory cache, and passes received
 * keys on to the packs. Registering a pack lets it write its records into m_fileDict; a lookup
 * normalises the name, hashes it and follows the dictionary to the pack that decodes the entry.
 * Names without a separator belong to the root pack, which is held apart from m_packMap. The packs
 * are owned by m_packMap, while the dictionary and the mount containers hold plain pointers to
 * them. Lookups and registration share m_lock, which one thread may need to take twice.
 */
#include "pack/LumoPackManager.h"

#include "base/FileBase.h"
#include "base/LogFile.h"
#include "pack/CRC32.h"
#include "pack/MappedFile.h"
#include "pack/PackBuildLog.h"
#include "pack/PackSecrets.h"

#include <cstring>

namespace
{
uint32_t ReadU32(const uint8_t* p)
{
    return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24);
}

// Lowest byte first, whatever the machine's own order: 0x0102 is appended as 02 01 00 00.
void AppendU32(std::vector<uint8_t>& out, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(value >> (i * 8)));
}

// Overwrites four bytes that must already be there; used for counts and lengths known only after
// the data behind them has been written.
void PutU32(std::vector<uint8_t>& out, std::size_t offset, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out[offset + i] = static_cast<uint8_t>(value >> (i * 8));
}

// A name that stays inside its folder: not empty, no absolute path, drive, "." or "..".
bool IsPlainRelativeName(std::string_view name)
{
    if (name.empty() || name[0] == '/' || name.find(':') != std::string_view::npos)
        return false;
    std::size_t start = 0;
    // The test includes the end position so that a trailing slash yields one last, empty part:
    // "a/" is refused, while "a/b" passes.
    while (start <= name.size())
    {
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..")
            return false;
        start = end + 1;
    }
    return true;
}
} // namespace

CLumoPackManager::CLumoPackManager()
{
    // Packs fetch their index and entry keys from CPackSecrets, so this has to come before the
    // first pack is opened.
    CPackSecrets::LoadFromEnvironment();
    m_normalisedName.reserve(512);
}

CLumoPackManager::~CLumoPackManager()
{
    const std::lock_guard guard(m_lock);
    // Everything that points into a pack is cleared before m_packMap, whose clearing destroys the
    // packs.
    m_memoryCache.clear();
    m_fileDict.clear();
    m_mountMap.clear();
    m_mountedPacks.clear();
    m_packMap.clear();
}

// Returns the number of separators, which callers use to tell root pack names from the rest:
// "Data\UI\A.tga" becomes "data/ui/a.tga" and gives 2, "A.tga" gives 0. The name must not be null.
int CLumoPackManager::NormaliseName(const char* name, std::string& out)
{
    out.assign(name);
    int separators = 0;
    for (char& c : out)
    {
        if (c == '\\')
            c = '/';
        else if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c == '/')
            ++separators;
    }
    return separators;
}

bool CLumoPackManager::Get(CMappedFile& file, const char* name, const void** data)
{
    if (!name)
        return false;
    switch (m_searchMode)
    {
    case SEARCH_PACK_FIRST:
        if (GetFromPack(file, name, data))
            return true;
        // With packs first, a name that starts with a drive is not tried on disk after a miss.
        // Testing name[0] first keeps an empty name from being read past its end.
        if (name[0] && name[1] == ':')
            return false;
        return GetFromFile(file, name, data);
    case SEARCH_FILE_FIRST:
        if (GetFromFile(file, name, data))
            return true;
        return GetFromPack(file, name, data);
    default: return false;
    }
}

bool CLumoPackManager::GetFromPack(CMappedFile& file, const char* name, const void** data)
{
    if (!name)
        return false;
    const std::lock_guard guard(m_lock);
    // Decided before the cache and the dictionary are consulted, so names without a folder come
    // from the root pack only. The shared m_normalisedName buffer may be used only under the lock.
    if (NormaliseName(name, m_normalisedName) == 0)
        return m_rootPack.Get(file, m_normalisedName.c_str(), data);

    const uint32_t crc = GetCRC32(m_normalisedName.data(), m_normalisedName.size());
    const auto cached = m_memoryCache.find(crc);
    if (cached != m_memoryCache.end())
    {
        file.Destroy();
        // The file gets the address of the cached bytes. Entries are not erased before the
        // destructor, so that address holds for the manager's life.
        file.SetData(static_cast<uint32_t>(cached->second.size()), cached->second.data());
        *data = cached->second.data();
        return true;
    }
    const auto found = m_fileDict.find(crc);
    if (found == m_fileDict.end() || !found->second.pack || !found->second.index)
        return false;
    // A matching CRC does not prove a matching name, so the stored name has the final word.
    if (m_normalisedName != found->second.index->fileName)
        return false;
    return found->second.pack->Get(file, m_normalisedName, found->second.index, data);
}

bool CLumoPackManager::GetFromFile(CMappedFile& file, const char* name, const void** data)
{
    // The disk name is used exactly as given, without changing case or separators, and no lock is
    // needed.
    return name && file.Create(name, data, 0, 0);
}

bool CLumoPackManager::IsExistInPack(const char* name)
{
    if (!name)
        return false;
    // A local string rather than m_normalisedName, which lets the name be prepared before the lock
    // is taken.
    std::string normalised;
    const int separators = NormaliseName(name, normalised);
    const std::lock_guard guard(m_lock);
    if (separators == 0)
        return m_rootPack.IsExist(normalised);
    const auto found = m_fileDict.find(GetCRC32(normalised.data(), normalised.size()));
    if (found == m_fileDict.end() || !found->second.pack || !found->second.index)
        return false;
    if (normalised != found->second.index->fileName)
        return false;
    return found->second.pack->IsExist(normalised);
}

bool CLumoPackManager::RegisterPack(const char* packFileName, const char* mountPath, const uint8_t* packKey)
{
    if (!packFileName)
        return false;
    const std::lock_guard guard(m_lock);
    CLumoPack* pack = nullptr;
    const auto found = m_packMap.find(packFileName);
    if (found != m_packMap.end())
    {
        // A second registration under the same file name reuses the open pack and can only add a
        // mount path; the key passed with it is not applied.
        pack = found->second.get();
    }
    else
    {
        auto created = std::make_unique<CLumoPack>();
        // Create returns false only before it reads the index, so destroying the new pack here
        // leaves no dictionary entry pointing into it.
        if (!created->Create(&m_fileDict, packFileName, mountPath, true, packKey))
            return false;
        pack = created.get();
        m_packMap.emplace(packFileName, std::move(created));
    }
    // A pack without a mount path, or with one that starts with '*', is reachable through the
    // dictionary but not through FindPackByPath.
    if (!mountPath || mountPath[0] == '*')
        return true;
    // The first pack on a mount path keeps it.
    if (m_mountMap.find(mountPath) == m_mountMap.end())
    {
        m_mountedPacks.push_back(pack);
        m_mountMap.emplace(mountPath, pack);
    }
    return true;
}

bool CLumoPackManager::RegisterRootPack(const char* packFileName)
{
    const std::lock_guard guard(m_lock);
    // The empty mount path is only stored in the pack. The root pack enters neither m_packMap nor
    // m_mountMap, so FindPack and UnmaskPackKeys do not reach it.
    if (!packFileName || !m_rootPack.Create(&m_fileDict, packFileName, "", true))
    {
        TraceError("%s: Pack file does not exist", packFileName ? packFileName : "");
        return false;
    }
    return true;
}

bool CLumoPackManager::AddPack(const char* packFileName, const char* mountPath, std::unique_ptr<CLumoPack> pack)
{
    if (!packFileName || !pack)
        return false;
    const std::lock_guard guard(m_lock);
    // Replacing a registered pack would leave the dictionary pointing into a deleted one.
    if (m_packMap.find(packFileName) != m_packMap.end())
    {
        TraceError("CLumoPackManager::AddPack: %s is already registered", packFileName);
        return false;
    }
    // Taken before the move, which leaves pack empty.
    CLumoPack* raw = pack.get();
    m_packMap[packFileName] = std::move(pack);
    m_mountedPacks.push_back(raw);
    // Unlike RegisterPack, this takes the mount path over from an earlier pack.
    m_mountMap[mountPath ? mountPath : ""] = raw;
    return true;
}

CLumoPack* CLumoPackManager::FindPackByPath(const char* name)
{
    if (!name)
        return nullptr;
    std::string normalised;
    if (NormaliseName(name, normalised) == 0)
        return &m_rootPack;
    const std::lock_guard guard(m_lock);
    for (const auto& [mountPath, pack] : m_mountMap)
        if (normalised.size() > mountPath.size() && normalised.compare(0, mountPath.size(), mountPath) == 0)
            return pack;
    return nullptr;
}

CLumoPack* CLumoPackManager::FindPack(const char* packFileName)
{
    if (!packFileName)
        return nullptr;
    const std::lock_guard guard(m_lock);
    // Compares the exact spelling used at registration; nothing is normalised.
    const auto found = m_packMap.find(packFileName);
    return found == m_packMap.end() ? nullptr : found->second.get();
}

void CLumoPackManager::SetPackList(const std::string& folder, const std::vector<std::string>& archiveNames)
{
    const std::lock_guard guard(m_lock);
    m_packFolder = folder;
    m_listedArchives.clear();
    for (const std::string& name : archiveNames)
    {
        // The helper splits at '/' only, so a backslash is refused separately. The accepted names
        // are the ones RegisterNetworkPack may open later.
        if (!IsPlainRelativeName(name) || name.find('\\') != std::string::npos)
        {
            TraceError("CLumoPackManager::SetPackList: archive name %s leaves the pack folder; ignored", name.c_str());
            continue;
        }
        m_listedArchives.push_back(name);
    }
}

bool CLumoPackManager::RegisterNetworkPack(std::string_view name, const uint8_t* packKey)
{
    if (!packKey)
        return false;
    // Cuts at the first NUL, so a name from a padded fixed-size field compares equal to the plain
    // one; without a NUL the whole view is taken.
    std::string wanted(name.substr(0, name.find('\0')));
    for (char& c : wanted)
        if (c == '\\')
            c = '/';
    std::string packFileName;
    {
        const std::lock_guard guard(m_lock);
        const std::string folderPrefix = m_packFolder + "/";
        // The name may come with or without the folder: for the folder "pack", both "pack/item"
        // and "item" are looked up as "item".
        if (!m_packFolder.empty() && wanted.size() > folderPrefix.size() &&
            wanted.compare(0, folderPrefix.size(), folderPrefix) == 0)
            wanted.erase(0, folderPrefix.size());
        // The path to open is built from the listed name, never from the received text, and a name
        // that is not listed leaves it empty.
        for (const std::string& listed : m_listedArchives)
            if (listed == wanted)
                packFileName = m_packFolder.empty() ? listed : m_packFolder + "/" + listed;
    }
    if (packFileName.empty())
    {
        TraceError("CLumoPackManager::RegisterNetworkPack: refused pack name %s (not in the pack list)",
                   wanted.c_str());
        return false;
    }
    // "*" keeps the pack unmounted. The non-null key makes its entries replace those of earlier
    // packs in the dictionary.
    return RegisterPack(packFileName.c_str(), "*", packKey);
}

void CLumoPackManager::SetSearchMode(bool packFirst)
{
    m_searchMode = packFirst ? SEARCH_PACK_FIRST : SEARCH_FILE_FIRST;
}

void CLumoPackManager::SetCacheMode()
{
    m_isCacheMode = true;
}

void CLumoPackManager::CacheFile(const char* name)
{
    if (!m_isCacheMode || !name)
        return;
    std::string normalised;
    NormaliseName(name, normalised);
    const uint32_t crc = GetCRC32(normalised.data(), normalised.size());
    // Held across Get, which locks again in GetFromPack, so m_lock has to allow the same thread in
    // twice.
    const std::lock_guard guard(m_lock);
    if (m_memoryCache.find(crc) != m_memoryCache.end())
        return;
    CMappedFile file;
    const void* data = nullptr;
    // Follows the current search mode, so the cached bytes may come from disk as well as from a
    // pack.
    if (!Get(file, name, &data))
        return;
    const auto* bytes = static_cast<const uint8_t*>(data);
    // Copied because file, and with it the address in data, ends with this function.
    m_memoryCache.emplace(crc, std::vector<uint8_t>(bytes, bytes + file.Size()));
}

bool CLumoPackManager::UnmaskPackKeys(uint32_t mask)
{
    const std::lock_guard guard(m_lock);
    // Packs without a key, or with one already unmasked, are left unchanged. A repeated call
    // therefore affects only packs added since.
    for (auto& [name, pack] : m_packMap)
        pack->UnmaskKey(mask);
    return true;
}

std::string CLumoPackManager::GetPackBaseName(const std::string& packFileName)
{
    const std::size_t separator = packFileName.find_last_of("/\\");
    // "pack/item" gives "item". A name whose only separator is its first character is returned
    // whole.
    if (separator == std::string::npos || separator == 0)
        return packFileName;
    return packFileName.substr(separator + 1);
}

// Hashes the base name of each pack in turn until one matches. It takes no lock itself, so the
// caller must hold m_lock.
CLumoPack* CLumoPackManager::FindPackByBaseNameHash(uint32_t hash, std::string* baseName)
{
    for (auto& [name, pack] : m_packMap)
    {
        std::string base = GetPackBaseName(name);
        if (GetPackNameHash(base) != hash)
            continue;
        if (baseName)
            *baseName = std::move(base);
        return pack.get();
    }
    return nullptr;
}

// Reads a count, then records made of a size, a pack name hash and key bytes, where the size
// covers the hash and the keys. Returns how many bytes were used; after a bad record that is the
// offset where it starts.
uint32_t CLumoPackManager::RetrieveHybridCryptPackKeys(const uint8_t* buffer, std::size_t length)
{
    if (!buffer || length < 4)
        return 0;
    const int32_t count = static_cast<int32_t>(ReadU32(buffer));
    std::size_t offset = 4;
    // The count is read as signed, so values from 0x80000000 up are negative and end here too.
    if (count < 1)
        return static_cast<uint32_t>(offset);
    const std::lock_guard guard(m_lock);
    for (int32_t i = 0; i < count; ++i)
    {
        if (length - offset < 8)
        {
            TraceError("CLumoPackManager::RetrieveHybridCryptPackKeys: record %d of %d is cut off", i, count);
            break;
        }
        const uint32_t recordSize = ReadU32(buffer + offset);
        // Keeps offset from passing length, so the unsigned subtractions cannot wrap.
        if (recordSize < 4 || recordSize > length - offset - 4)
        {
            TraceError("CLumoPackManager::RetrieveHybridCryptPackKeys: record %d of %d has a bad size %u", i, count,
                       recordSize);
            break;
        }
        const uint32_t hash = ReadU32(buffer + offset + 4);
        std::string baseName;
        if (CLumoPack* pack = FindPackByBaseNameHash(hash, &baseName))
        {
            const uint32_t keyBlockSize = recordSize - 4;
            const uint32_t consumed = pack->GetKeyStore().ReadKeys(buffer + offset + 8, keyBlockSize);
            // A mismatch is only logged. The step to the next record uses the declared size, so
            // the rest still parses.
            if (consumed != keyBlockSize)
                TraceError("CLumoPackManager::RetrieveHybridCryptPackKeys\tcryptokey length of file(%s) is not "
                           "matched. received(%d) != haved(%d)",
                           baseName.c_str(), static_cast<int>(keyBlockSize), static_cast<int>(consumed));
        }
        // A size of 20 means 4 bytes of hash and 16 of keys, and moves on by 24 with the size
        // field. Records for unknown packs are stepped over the same way.
        offset += std::size_t(recordSize) + 4;
    }
    return static_cast<uint32_t>(offset);
}

uint32_t CLumoPackManager::RetrieveHybridCryptPackBlocks(const uint8_t* buffer, std::size_t length)
{
    if (!buffer || length < 4)
        return 0;
    const int32_t count = static_cast<int32_t>(ReadU32(buffer));
    std::size_t offset = 4;
    if (count < 1)
        return static_cast<uint32_t>(offset);
    const std::lock_guard guard(m_lock);
    for (int32_t i = 0; i < count; ++i)
    {
        // The first test makes sure the length byte at offset 8 exists before the second one reads
        // it.
        if (length - offset < 9 || length - offset - 9 < buffer[offset + 8])
        {
            TraceError("CLumoPackManager::RetrieveHybridCryptPackBlocks: record %d of %d is cut off", i, count);
            break;
        }
        // A length byte of 32 makes a record of 41 bytes, of which ReadBlock gets the 37 after the
        // pack hash.
        const std::size_t recordSize = 9 + std::size_t(buffer[offset + 8]);
        if (CLumoPack* pack = FindPackByBaseNameHash(ReadU32(buffer + offset), nullptr))
            pack->GetKeyStore().ReadBlock(buffer + offset + 4, recordSize - 4);
        offset += recordSize;
    }
    return static_cast<uint32_t>(offset);
}

bool CLumoPackManager::WriteHybridCryptPackInfo(const char* fileName)
{
    CFileBase file;
    if (!fileName || !file.Create(fileName, CFileBase::FILEMODE_WRITE))
        return false;
    const std::lock_guard guard(m_lock);
    // Reserves two words, the offset of the block section and the number of packs with keys; both
    // are known only after the loop.
    std::vector<uint8_t> out(8, 0);
    uint32_t keyPacks = 0;
    for (const auto& [name, pack] : m_packMap)
    {
        if (pack->GetKeyStore().IsKeysEmpty())
            continue;
        const std::string baseName = GetPackBaseName(name);
        const uint32_t hash = GetPackNameHash(baseName);
        AppendU32(out, hash);
        pack->GetKeyStore().AppendKeys(out);
        CPackBuildLog::Instance().Writef("CLumoPackManager::WriteHybridCryptPackInfo PackName : %s, Hash : %x",
                                         baseName.c_str(), hash);
        ++keyPacks;
    }
    // With one pack adding 20 key bytes this is 8 + 4 + 20 = 32; with none it is 8. The section
    // opens with its own pack count, filled in later.
    const std::size_t blockSection = out.size();
    AppendU32(out, 0);
    uint32_t blockPacks = 0;
    for (const auto& [name, pack] : m_packMap)
    {
        if (pack->GetKeyStore().IsBlocksEmpty())
            continue;
        AppendU32(out, GetPackNameHash(GetPackBaseName(name)));
        const std::size_t lengthField = out.size();
        AppendU32(out, 0);
        pack->GetKeyStore().AppendBlocks(out);
        // The length counts only what AppendBlocks added: a field at 40 and a final size of 94
        // give 94 - 40 - 4 = 50.
        PutU32(out, lengthField, static_cast<uint32_t>(out.size() - lengthField - 4));
        ++blockPacks;
    }
    PutU32(out, 0, static_cast<uint32_t>(blockSection));
    PutU32(out, 4, keyPacks);
    PutU32(out, blockSection, blockPacks);
    // Written in one piece once the reserved fields are filled; without keys or blocks it is still
    // 12 bytes.
    return file.Write(out.data(), static_cast<uint32_t>(out.size()));
}
