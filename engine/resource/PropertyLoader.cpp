/*
 * Feeds a folder tree to the property manager: OnFile registers a file or loads the reserved ids,
 * and OnFolder descends by running a new loader on the sub-folder.
 */
#include "resource/PropertyLoader.h"

#include "base/FilePath.h"
#include "base/LogFile.h"
#include "resource/PropertyManager.h"

#include <string>

bool CPropertyLoader::OnFolder(const char* filter, const char* path, const char* name)
{
    if (m_depth >= kMaxDepth)
    {
        TraceError("CPropertyLoader: folder %s%s nested too deep; skipped", path, name);
        return true;
    }
    // Each level has its own loader, so the manager and the depth must be handed down; the depth
    // grows by one until kMaxDepth stops the descent.
    CPropertyLoader loader;
    loader.SetPropertyManager(m_manager);
    loader.m_depth = m_depth + 1;
    loader.Create(filter, (std::string(path) + name).c_str());
    return true;
}

bool CPropertyLoader::OnFile(const char* path, const char* name)
{
    if (!m_manager)
        return false;
    std::string fullName;
    NormalizePath((std::string(path) + name).c_str(), fullName);
    if (fullName == CPropertyManager::kReserveFileName)
        m_manager->LoadReservedCRC(fullName.c_str());
    else
        m_manager->Register(fullName.c_str());
    return true;
}
