#pragma once

#include "base/Singleton.h"
#include "resource/ResourceManager.h"

// Owns the engine's resource cache and, at shutdown, releases the cached resources in the
// order that keeps nothing referring to a released resource. A member of the application
// object. Main thread only.
//
// The constructor tells the cache which resource class to make for each file extension:
// sub-images, images and fonts (models, effect meshes and attribute data join with the model
// layer).
class CPythonResource : public CSingleton<CPythonResource>
{
public:
    CPythonResource();
    ~CPythonResource() override = default;

    // Releases the pooled instances that refer to resources, then empties the cache: first the
    // resources already waiting for deletion, then all. A second call finds nothing left to do.
    void Destroy();

    CResourceManager& GetResourceManager() { return m_resourceManager; }

private:
    CResourceManager m_resourceManager;
};
