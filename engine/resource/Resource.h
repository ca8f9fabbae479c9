#pragma once

#include "base/ReferenceObject.h"

#include <cstdint>
#include <string>

// A lazily loaded, file-backed resource: created empty for a file name by the resource
// manager, it reads its file when it gets its first reference and is cleared some time after
// its last reference goes (the manager keeps the object for a later reload). Kinds implement
// OnLoad, OnClear, OnIsEmpty and OnIsType. Main thread only.
class CResource : public CReferenceObject
{
public:
    enum EState
    {
        STATE_EMPTY = 0,
        STATE_ERROR = 1,
        STATE_EXIST = 2,
    };

    explicit CResource(const char* fileName);
    ~CResource() override = default;

    void Load();
    void Reload();
    void Clear();
    bool IsEmpty() const { return OnIsEmpty(); }
    bool IsLoadAttempted() const { return m_state != STATE_EMPTY; }
    bool IsType(uint32_t type) const { return OnIsType(type); }
    EState GetState() const { return m_state; }
    const char* GetFileName() const { return m_fileName.c_str(); }
    int32_t GetLoadTime() const { return m_loadTime; }

    virtual bool CreateDeviceObjects() { return true; }
    virtual void DestroyDeviceObjects() {}

    static uint32_t Type();
    static uint32_t StringToType(const char* className);
    static void SetDeleteImmediately(bool deleteImmediately);

protected:
    // The manager applies files read ahead by the loader thread through OnLoad.
    friend class CResourceManager;

    // The first reference loads the file.
    void OnConstruct() override { Load(); }
    // The last release schedules the clearing instead of deleting.
    void OnSelfDestruct() override;

    // Builds the resource from the file's bytes; size 0 and no data when the file is missing.
    virtual bool OnLoad(uint32_t size, const void* data) = 0;
    virtual void OnClear() = 0;
    virtual bool OnIsEmpty() const = 0;
    // Subclasses answer their own type, then call their base's.
    virtual bool OnIsType(uint32_t type) const;

private:
    std::string m_fileName;
    int32_t m_loadTime = 0;
    EState m_state = STATE_EMPTY;
};
