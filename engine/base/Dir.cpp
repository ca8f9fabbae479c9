/*
 * Lists a folder in one go, then passes its entries to the subclass callbacks until one returns
 * false.
 */
#include "base/Dir.h"

CDir::~CDir()
{
    Destroy();
}

void CDir::Destroy()
{
    m_entries.clear();
    m_current = 0;
}

bool CDir::Create(const char* filter, const char* path)
{
    Destroy();

    std::string folder(path ? path : "");
    if (!folder.empty() && folder.back() != '\\')
        folder += '\\';

    // A folder that cannot be listed counts as a finished walk, since false is reserved for a
    // callback's stop.
    if (!platform::ListDirectory(folder.c_str(), m_entries))
        return true;

    for (m_current = 0; m_current < m_entries.size(); ++m_current)
    {
        // This refers into m_entries, so a callback must not call Create or Destroy on this same
        // walker.
        const platform::DirectoryEntry& entry = m_entries[m_current];
        if (entry.name.empty() || entry.name[0] == '.')
            continue;

        if (entry.isFolder)
        {
            if (!OnFolder(filter, folder.c_str(), entry.name.c_str()))
                return false;
            continue;
        }
        if (entry.name.find('.') == std::string::npos)
            continue;
        if (!OnFile(folder.c_str(), entry.name.c_str()))
            return false;
    }
    return true;
}
