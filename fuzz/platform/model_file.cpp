// Reads arbitrary bytes as a model file; whatever reads must pose, skin and copy without
// touching memory outside what the file declared.
#include "platform/granny/GrannyRuntime.h"

#include <cstdint>
#include <vector>

// Each model is instantiated, given every animation in the file at once and sampled at one moment;
// its meshes are then copied out and, unless rigid, skinned with the sampled world pose. Models,
// meshes and animations are reached through the file handle, so it is freed last. Results are not
// compared, so a bad access shows only as a crash or sanitizer report.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    granny_file* file = GrannyReadEntireFileFromMemory(uint32_t(size), data);
    if (!file)
        return 0;
    granny_file_info* info = GrannyGetFileInfo(file);
    for (const granny_model* model : info->Models)
    {
        // This one count sizes both poses and the sampling call, so all three must stay in step.
        const int32_t bones = model->Skeleton->BoneCount();
        granny_model_instance* instance = GrannyInstantiateModel(model);
        granny_local_pose* local = GrannyNewLocalPose(bones);
        granny_world_pose* world = GrannyNewWorldPose(bones);
        for (const granny_animation* animation : info->Animations)
            GrannyPlayControlledAnimation(0.0f, animation, instance);
        // The animations start at 0, so this clock samples them half a second in.
        GrannySetModelClock(instance, 0.5f);
        GrannySampleModelAnimationsAccelerated(instance, bones, nullptr, local, world);
        for (const granny_mesh* mesh : model->Meshes)
        {
            std::vector<uint8_t> vertices(size_t(GrannyGetMeshVertexCount(mesh)) * 40);
            std::vector<uint16_t> indices(size_t(GrannyGetMeshIndexCount(mesh)));
            GrannyCopyMeshVertices(mesh, GrannyPNT332VertexType, vertices.data());
            // The 2 is the index size in bytes and must match the uint16_t elements.
            GrannyCopyMeshIndices(mesh, 2, indices.data());
            granny_mesh_binding* binding = GrannyNewMeshBinding(mesh, model->Skeleton, model->Skeleton);
            if (!GrannyMeshIsRigid(mesh))
            {
                granny_mesh_deformer* deformer =
                    GrannyNewMeshDeformer(GrannyGetMeshVertexType(mesh), GrannyPNT332VertexType, 2, 0);
                // Overwrites the undeformed copy in the same buffer; the binding and world pose
                // must still be alive here.
                GrannyDeformVertices(deformer, GrannyGetMeshBindingToBoneIndices(binding),
                                     GrannyGetWorldPoseComposite4x4Array(world), GrannyGetMeshVertexCount(mesh),
                                     GrannyGetMeshVertices(mesh), vertices.data());
                GrannyFreeMeshDeformer(deformer);
            }
            GrannyFreeMeshBinding(binding);
        }
        GrannyFreeWorldPose(world);
        GrannyFreeLocalPose(local);
        GrannyFreeModelInstance(instance);
    }
    GrannyFreeFile(file);
    return 0;
}
