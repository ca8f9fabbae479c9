// Loads arbitrary bytes as a tree file through the tree wrapper, as the forest does for each
// tree kind: the runtime's load and compute under the wrapper's lighting and wind settings, the
// texture names (taken relative to the file's folder), the part buffers (refused here, without
// a device), then an instance placed in the world with its bounds and collision shapes.
#include "graphics/BaseCollisionInstance.h"
#include "graphics/GraphicImage.h"
#include "resource/ResourceManager.h"
#include "world/SpeedTreeWrapper.h"

#include <cstdint>
#include <cstdio>
#include <memory>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (FILE* sink = std::fopen("/dev/null", "w"))
        stderr = sink;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static CResourceManager resources;
    static const bool registered = [] {
        for (const char* extension : {"tga", "dds"})
            resources.RegisterResourceNewFunctionPointer(
                extension, [](const char* name) { return std::make_unique<CGraphicImage>(name); });
        return true;
    }();
    (void)registered;
    if (size < 1 || size > 0x100000)
        return 0;
    // The first byte chooses whether the trees light their own leaves.
    CSpeedTreeWrapper::SetTreeLight(data[0] & 1);
    {
        CSpeedTreeWrapper tree;
        if (tree.LoadFromFile("d:/quor vuva/tree/fuzz.spt", data + 1, uint32_t(size - 1)))
        {
            tree.SetPosition(100.0f, 200.0f, 0.0f);
            tree.UpdateBoundBox();
            if (CSpeedTreeWrapper* instance = tree.NewInstance())
            {
                instance->SetPosition(-50.0f, 25.0f, 10.0f);
                instance->UpdateBoundBox();
                instance->OnUpdateCollisionData(nullptr);
                D3DXVECTOR3 centre;
                float radius = 0.0f;
                instance->GetBoundingSphere(centre, radius);
                tree.RemoveInstance(instance);
            }
            tree.OnUpdateCollisionData(nullptr);
        }
    }
    resources.__DestroyDeletingResourceMap();
    resources.__DestroyResourceMap();
    // The collision shapes went back to their pools with the trees; the pools go as at shutdown.
    CBaseCollisionInstance::DestroySystem();
    return 0;
}
