#pragma once

#include "platform/file/Directory.h"

#include <cstddef>
#include <string>
#include <vector>

// Walks the entries of one folder and hands each to the subclass. Recursion is the
// subclass's choice: it creates another walker and calls Create with path + name.
class CDir
{
public:
    CDir() = default;
    virtual ~CDir();

    CDir(const CDir&) = delete;
    CDir& operator=(const CDir&) = delete;

    // filter is not used for matching; it is handed on to OnFolder. Names beginning with "."
    // and files without a "." in their name are skipped. Returns false when a callback asked
    // to stop, true otherwise (also when the folder does not exist).
    bool Create(const char* filter, const char* path);
    // Forgets the listing of the last walk.
    void Destroy();

protected:
    // path is the walked folder with a trailing "\\"; returning false stops the walk.
    virtual bool OnFolder(const char* filter, const char* path, const char* name) = 0;
    virtual bool OnFile(const char* path, const char* name) = 0;

private:
    std::vector<platform::DirectoryEntry> m_entries; // the open listing, empty when idle
    std::size_t m_current = 0;                       // the entry being visited
};
