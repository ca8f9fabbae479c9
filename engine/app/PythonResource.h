#pragma once

#include "base/ResourceManager.h"
#include "base/Singleton.h"

// Owns the engine's resource cache and, at shutdown, releases the cached resources in the
// order that keeps nothing referring to a released resource. A member of the application
// object. Main thread only.
//
// The resource kinds the cache creates by file extension (images, sub-images, fonts, models,
// effect meshes, attribute data) register themselves here as their subsystems are built; the
// pools of those subsystems are released by Destroy before the cache is emptied.
class CPythonResource : public CSingleton<CPythonResource>
{
public:
    CPythonResource() = default;
    ~CPythonResource() override = default;

    // Empties the cache: first the resources already waiting for deletion, then all. A second
    // call finds nothing left to do.
    void Destroy();

    CResourceManager& GetResourceManager() { return m_resourceManager; }

private:
    CResourceManager m_resourceManager;
};
