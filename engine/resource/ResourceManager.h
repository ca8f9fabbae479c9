#pragma once

#include "base/Singleton.h"
#include "resource/FileLoaderThread.h"
#include "resource/Resource.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

// The cache of file-backed resources: one object per normalised file name (lower case, "\\"
// separators), created by the factory registered for its extension. Data released by its
// last holder is cleared 30 seconds later (at most 30 per step) unless taken again; files can
// be read ahead of use by the background loader, which the manager starts at construction and
// joins at destruction. Main thread only; the loader is reached through its queues.
class CResourceManager : public CSingleton<CResourceManager>
{
public:
    using TFactory = std::function<std::unique_ptr<CResource>(const char* normalisedName)>;
    using TClock = std::function<uint32_t()>;

    static constexpr uint32_t kDeletingDelay = 30000;
    static constexpr int kMaxClearsPerStep = 30;
    static constexpr uint32_t kReadAheadHold = 30000;
    static constexpr std::size_t kMaxNameLength = 259;

    CResourceManager();
    ~CResourceManager() override;

    void RegisterResourceNewFunctionPointer(const char* extension, TFactory factory);
    CResource* GetResourcePointer(const char* fileName);
    CResource* GetTypeResourcePointer(const char* fileName, int kind = -1);
    CResource* FindResourcePointer(uint32_t crc) const;
    CResource* InsertResourcePointer(uint32_t crc, std::unique_ptr<CResource> resource);
    bool IsLoadAttempted(uint32_t crc) const;
    bool IsFileExist(const char* fileName) const;
    void LoadStaticCache(const char* fileName);
    void PushBackgroundLoadingSet(const std::set<std::string>& fileNames);
    void ReserveDeletingResource(CResource* resource);
    void Update();

    void __DestroyDeletingResourceMap();
    void __DestroyResourceMap();

    // Lower case, "/" turned into "\\"; false (out untouched) for names longer than 259.
    static bool NormaliseName(const char* fileName, std::string& out);

    // The millisecond clock the deadlines are taken from (TimerGetMSec unless a test injects one).
    void SetClock(TClock clock) { m_clock = std::move(clock); }
    std::size_t GetDeletingCount() const { return m_deletingMap.size(); }
    std::size_t GetWaitingCount() const { return m_waitingMap.size(); }
    CFileLoaderThread& GetLoader() { return m_loader; }

private:
    bool IsStoredAndTried(uint32_t crc) const;

    std::map<uint32_t, CResource*> m_staticCache;
    std::map<uint32_t, std::unique_ptr<CResource>> m_resourceMap;
    std::map<std::string, TFactory> m_factories;
    std::map<int, TFactory> m_factoriesByKind;
    std::map<CResource*, uint32_t> m_deletingMap;
    std::map<uint32_t, std::string> m_requestMap;
    std::map<uint32_t, std::string> m_waitingMap;
    std::vector<std::pair<CResource*, uint32_t>> m_readAheadHolds;
    TClock m_clock;
    CFileLoaderThread m_loader;
};
