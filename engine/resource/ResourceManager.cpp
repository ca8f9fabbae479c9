/*
 * Finds or creates resources by the CRC of their normalised name and owns them in m_resourceMap;
 * the other containers hold only raw pointers or names. Released resources wait in m_deletingMap
 * for their deadline. Names to read ahead go from m_requestMap to the loader thread and stay in
 * m_waitingMap until their bytes come back. Update drives both paths and has to be called
 * regularly, or nothing is cleared and no read-ahead data is applied.
 */
#include "resource/ResourceManager.h"

#include "base/LogFile.h"
#include "base/Timer.h"
#include "pack/CRC32.h"
#include "pack/LumoPackManager.h"

#include <cstring>

namespace
{
uint32_t Crc(const std::string& text)
{
    return GetCRC32(text.data(), text.size());
}

// True when the deadline has come: the 32-bit clock may wrap.
bool IsDue(uint32_t deadline, uint32_t now)
{
    // The signed difference stays right across a wrap: with deadline 0x10 and now 0xFFFFFFF0 it is
    // -32, so not yet due. This holds while the two are less than 2^31 ms apart.
    return static_cast<int32_t>(now - deadline) >= 0;
}
} // namespace

CResourceManager::CResourceManager() : m_clock(TimerGetMSec)
{
    m_loader.Create();
}

CResourceManager::~CResourceManager()
{
    // The loader is shut down before the resources are destroyed.
    m_loader.Shutdown();
    __DestroyResourceMap();
}

bool CResourceManager::NormaliseName(const char* fileName, std::string& out)
{
    const std::size_t length = std::strlen(fileName);
    if (length > kMaxNameLength)
        return false;
    out.assign(fileName, length);
    for (char& c : out)
    {
        // Only ASCII letters change, so the result, and the CRC taken from it, does not depend on
        // the locale.
        if (c == '/')
            c = '\\';
        else if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return true;
}

void CResourceManager::RegisterResourceNewFunctionPointer(const char* extension, TFactory factory)
{
    // Lookups use the lower-case text after the last dot, cut to 8 characters, so the extension
    // must be registered in that form, without the dot. Registering it again replaces the factory.
    m_factories[extension] = std::move(factory);
}

CResource* CResourceManager::GetResourcePointer(const char* fileName)
{
    if (!fileName || !*fileName)
    {
        TraceError("CResourceManager::GetResourcePointer: filename error!");
        return nullptr;
    }
    std::string normalised;
    if (!NormaliseName(fileName, normalised))
    {
        TraceError("CResourceManager::GetResourcePointer: filename error!");
        return nullptr;
    }
    const uint32_t crc = Crc(normalised);
    if (CResource* found = FindResourcePointer(crc))
        return found;
    const std::size_t dot = normalised.rfind('.');
    if (dot != std::string::npos)
    {
        const auto factory = m_factories.find(normalised.substr(dot + 1, 8));
        if (factory != m_factories.end())
        {
            std::unique_ptr<CResource> resource = factory->second(normalised.c_str());
            if (resource)
                return InsertResourcePointer(crc, std::move(resource));
        }
    }
    TraceError("ResourceManager::GetResourcePointer: NOT SUPPORT FILE %s", normalised.c_str());
    return nullptr;
}

CResource* CResourceManager::GetTypeResourcePointer(const char* fileName, int kind)
{
    if (!fileName || !*fileName)
        return nullptr;
    if (kind != -1)
    {
        const auto factory = m_factoriesByKind.find(kind);
        if (factory == m_factoriesByKind.end())
            return nullptr;
    }
    return GetResourcePointer(fileName);
}

CResource* CResourceManager::FindResourcePointer(uint32_t crc) const
{
    const auto found = m_resourceMap.find(crc);
    return found == m_resourceMap.end() ? nullptr : found->second.get();
}

CResource* CResourceManager::InsertResourcePointer(uint32_t crc, std::unique_ptr<CResource> resource)
{
    const auto found = m_resourceMap.find(crc);
    // The first object registered under a CRC wins; the new one is destroyed on return and the
    // caller gets the existing one.
    if (found != m_resourceMap.end())
    {
        TraceError("CResource::InsertResourcePointer: %s is already registered\n", resource->GetFileName());
        return found->second.get();
    }
    CResource* raw = resource.get();
    m_resourceMap.emplace(crc, std::move(resource));
    return raw;
}

bool CResourceManager::IsLoadAttempted(uint32_t crc) const
{
    const CResource* resource = FindResourcePointer(crc);
    return resource && resource->IsLoadAttempted();
}

bool CResourceManager::IsStoredAndTried(uint32_t crc) const
{
    return IsLoadAttempted(crc);
}

bool CResourceManager::IsFileExist(const char* fileName) const
{
    CLumoPackManager* manager = CLumoPackManager::InstancePtr();
    return manager && manager->IsExistInPack(fileName);
}

void CResourceManager::LoadStaticCache(const char* fileName)
{
    CResource* resource = GetResourcePointer(fileName);
    if (!resource)
    {
        TracenfAtLevel(1, "CResourceManager::LoadStaticCache %s - FAILED", fileName ? fileName : "");
        return;
    }
    const uint32_t crc = GetCRC32(fileName, std::strlen(fileName));
    if (m_staticCache.find(crc) != m_staticCache.end())
        return;
    // The first reference loads the file, and this one is held until __DestroyDeletingResourceMap
    // releases it.
    resource->AddReference();
    m_staticCache.emplace(crc, resource);
}

void CResourceManager::PushBackgroundLoadingSet(const std::set<std::string>& fileNames)
{
    for (const std::string& name : fileNames)
    {
        std::string normalised;
        if (!NormaliseName(name.c_str(), normalised))
            continue;
        const uint32_t crc = Crc(normalised);
        if (IsStoredAndTried(crc))
            continue;
        // Keyed by the normalised CRC, so different spellings of one name make a single request.
        m_requestMap.emplace(crc, name);
    }
}

void CResourceManager::ReserveDeletingResource(CResource* resource)
{
    // The sum may wrap past 32 bits, which IsDue allows for. At clock 1000 the deadline is 31000.
    m_deletingMap.emplace(resource, m_clock() + kDeletingDelay);
}

void CResourceManager::Update()
{
    uint32_t now = m_clock();
    int cleared = 0;
    // The map is ordered by pointer, not by deadline, so an entry that is not due is stepped over
    // instead of ending the loop. Only removed entries count towards the limit of 30.
    for (auto it = m_deletingMap.begin(); it != m_deletingMap.end() && cleared < kMaxClearsPerStep;)
    {
        if (!IsDue(it->second, now))
        {
            ++it;
            continue;
        }
        // A resource taken again since its release keeps its data and just loses its place in the
        // map.
        if (it->first->CanDestroy())
            it->first->Clear();
        it = m_deletingMap.erase(it);
        ++cleared;
    }

    for (const auto& [crc, name] : m_requestMap)
    {
        // A name already sent to the loader is not sent twice while its answer is outstanding.
        if (IsStoredAndTried(crc) || m_waitingMap.find(crc) != m_waitingMap.end())
            continue;
        m_loader.Request(name);
        m_waitingMap.emplace(crc, name);
    }
    m_requestMap.clear();

    now = m_clock();
    std::unique_ptr<CFileLoaderThread::TData> item;
    while (m_loader.Fetch(item))
    {
        CResource* resource = GetResourcePointer(item->fileName.c_str());
        // The resource may have been loaded directly while the thread was reading; the bytes are
        // then dropped.
        if (resource && resource->IsEmpty())
        {
            resource->OnLoad(item->size, item->data.get());
            // Paired with the Release in the loop below, once the hold has run out.
            resource->AddReferenceOnly();
            m_readAheadHolds.emplace_back(resource, now);
        }
        std::string normalised;
        // Done even when no resource took the data, so that the name can be requested again.
        if (NormaliseName(item->fileName.c_str(), normalised))
            m_waitingMap.erase(Crc(normalised));
        item.reset();
    }

    for (auto it = m_readAheadHolds.begin(); it != m_readAheadHolds.end();)
    {
        // Unsigned subtraction gives the right age across a clock wrap. A hold of exactly 30000 ms
        // is still kept.
        if (m_clock() - it->second > kReadAheadHold)
        {
            // If this is the last reference, the resource goes into m_deletingMap, not into the
            // vector being walked, and its data lasts for another deleting delay.
            it->first->Release();
            it = m_readAheadHolds.erase(it);
        }
        else
        {
            ++it;
        }
    }
}

void CResourceManager::__DestroyDeletingResourceMap()
{
    // Set first so that a last Release below clears its resource at once instead of adding it to
    // m_deletingMap. The flag stays set afterwards.
    CResource::SetDeleteImmediately(true);
    for (auto& [crc, resource] : m_staticCache)
        resource->Release();
    m_staticCache.clear();
    Tracenf("CResourceManager::__DestroyDeletingResourceMap %d", static_cast<int>(m_deletingMap.size()));
    for (auto& [resource, deadline] : m_deletingMap)
        resource->Clear();
    m_deletingMap.clear();
}

void CResourceManager::__DestroyResourceMap()
{
    Tracenf("CResourceManager::__DestroyResourceMap %d", static_cast<int>(m_resourceMap.size()));
    // Every resource is cleared while all the objects still exist. The containers of raw pointers
    // are then emptied before m_resourceMap deletes what they point to.
    for (auto& [crc, resource] : m_resourceMap)
        resource->Clear();
    m_deletingMap.clear();
    m_readAheadHolds.clear();
    m_staticCache.clear();
    m_resourceMap.clear();
}
