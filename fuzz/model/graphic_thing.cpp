// Loads arbitrary bytes as a model or motion resource (".gr2") through the model layer: the
// resource's own load (its models, meshes, materials and motions), then every mesh of every
// model built again on its own and copied, indexed and skinned into memory of the sizes the
// mesh states, as the device buffers would be filled. No device exists here: the buffer
// creation of the resource's own load refuses, and the copies above stand in for its fills.
#include "graphics/GraphicImage.h"
#include "model/GrannyMaterialPalette.h"
#include "model/GrannyMesh.h"
#include "model/GrannyModel.h"
#include "model/GrannyMotion.h"
#include "model/GraphicThing.h"
#include "resource/ResourceManager.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

namespace
{
// The resource's load is protected: the cache calls it with the file's bytes.
class CFuzzThing : public CGraphicThing
{
public:
    using CGraphicThing::CGraphicThing;
    bool Load(const uint8_t* data, size_t size) { return OnLoad(uint32_t(size), size ? data : nullptr); }
};

void CopyMesh(const granny_skeleton* skeleton, const granny_mesh* runtimeMesh)
{
    CGrannyMaterialPalette palette;
    CGrannyMesh mesh;
    if (!mesh.CreateFromRuntimeMesh(skeleton, runtimeMesh, 0, 0, palette))
        return;
    const int32_t stride = GrannyGetTotalTypeSize(mesh.GetOutputVertexType());
    std::vector<uint8_t> vertices(size_t(mesh.GetVertexCount()) * size_t(stride > 32 ? stride : 32));
    std::vector<uint16_t> indices(size_t(mesh.GetIndexCount()));
    mesh.CopyVertices(vertices.data());
    mesh.CopyIndices(indices.data());
    for (int type = 0; type < 2; ++type)
        for (const auto* node = mesh.GetTriGroupNodeList(type); node; node = node->pNextTriGroupNode)
            (void)node;
    if (!mesh.CanDeform() || !mesh.GetMeshBinding())
        return;
    std::vector<float> matrices(size_t(skeleton->BoneCount() > 0 ? skeleton->BoneCount() : 1) * 16, 0.0f);
    for (size_t bone = 0; bone < matrices.size() / 16; ++bone)
        for (size_t i = 0; i < 4; ++i)
            matrices[bone * 16 + i * 5] = 1.0f;
    mesh.Deform(vertices.data(), matrices.data(), GrannyGetMeshBindingToBoneIndices(mesh.GetMeshBinding()));
}
} // namespace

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
        for (const char* extension : {"tga", "png", "dds", "bmp", "jpg"})
            resources.RegisterResourceNewFunctionPointer(
                extension, [](const char* name) { return std::make_unique<CGraphicImage>(name); });
        return true;
    }();
    (void)registered;
    if (size > (1u << 22))
        return 0;
    {
        CFuzzThing thing("d:/quor vuva/fuzz/thing.gr2");
        if (!thing.Load(data, size))
            return 0;
        volatile float sink = 0.0f;
        for (int i = 0; i < thing.GetMotionCount(); ++i)
            if (const CGrannyMotion* motion = thing.GetMotionPointer(i))
                sink = sink + motion->GetDuration();
        (void)sink;
    }
    // The textures the materials named stay cached by name; one input's names go with it.
    resources.__DestroyDeletingResourceMap();
    resources.__DestroyResourceMap();

    granny_file* file = GrannyReadEntireFileFromMemory(uint32_t(size), data);
    if (!file)
        return 0;
    if (const granny_file_info* info = GrannyGetFileInfo(file))
        for (const granny_model* model : info->Models)
            for (const granny_mesh* mesh : model->Meshes)
                CopyMesh(model->Skeleton, mesh);
    GrannyFreeFile(file);
    return 0;
}
