#pragma once

#include "base/Dir.h"

class CPropertyManager;

// Walks a property folder and its sub-folders, registering every property file (and the
// reserved id list "property/reserve") with the manager. Folders nest at most kMaxDepth deep.
class CPropertyLoader : public CDir
{
public:
    static constexpr int kMaxDepth = 32;

    CPropertyLoader() = default;
    ~CPropertyLoader() override = default;

    void SetPropertyManager(CPropertyManager* manager) { m_manager = manager; }

protected:
    bool OnFolder(const char* filter, const char* path, const char* name) override;
    bool OnFile(const char* path, const char* name) override;

private:
    CPropertyManager* m_manager = nullptr;
    int m_depth = 0;
};
