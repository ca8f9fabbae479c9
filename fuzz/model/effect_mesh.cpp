// Parses arbitrary bytes as a mesh effect file (".mde", both forms) and walks every frame.
#include "model/EffectMesh.h"

#include <cstdint>

namespace
{
// Loads the input as a mesh effect and, when that succeeds, reads two fields of every vertex in
// every frame of every mesh.
class FuzzMesh : public CEffectMesh
{
public:
    FuzzMesh() : CEffectMesh("fuzz.mde") {}
    using CEffectMesh::OnClear;
    using CEffectMesh::OnLoad;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    {
        FuzzMesh mesh;
        if (mesh.OnLoad(static_cast<uint32_t>(size), data))
        {
            float sum = 0.0f;
            for (int32_t i = 0; i < mesh.GetMeshCount(); ++i)
                for (const CEffectMesh::SEffectFrameData& frame :
                     mesh.GetMeshDataPointer(uint32_t(i))->EffectFrameDataVector)
                    for (const CEffectMesh::TEffectMeshVertex& vertex : frame.vertices)
                        sum += vertex.x + vertex.v;
            (void)sum;
        }
        // Runs after a refused load as well, to clear what a partial one left.
        mesh.OnClear();
    }
    // Comes after the inner block, so the mesh is destroyed first.
    CEffectMesh::SEffectMeshData::DestroySystem();
    return 0;
}
