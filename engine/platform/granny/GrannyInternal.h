#pragma once

// Objects of the model runtime shared by its sources; nothing outside platform/granny
// includes this header.

#include "platform/granny/GrannyRuntime.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct granny_file
{
    granny_file_info Info;
    std::vector<std::unique_ptr<granny_skeleton>> Skeletons;
    std::vector<std::unique_ptr<granny_mesh>> Meshes;
    std::vector<std::unique_ptr<granny_material>> Materials;
    std::vector<std::unique_ptr<granny_texture>> Textures;
    std::vector<std::unique_ptr<granny_model>> Models;
    std::vector<std::unique_ptr<granny_animation>> Animations;
    // Sections released by GrannyFreeFileSection (bit per section number below 32).
    uint32_t FreedSections = 0;
};

namespace granny_internal
{
struct SControl;

// A control of an instance: its handle and the control itself, so that sampling every body every
// frame reaches its controls without looking their handles up.
struct SControlEntry
{
    uintptr_t id = 0;
    SControl* control = nullptr;
};
} // namespace granny_internal

struct granny_model_instance
{
    const granny_model* Model = nullptr;
    float Clock = 0.0f;
    // The instance's controls, oldest first.
    std::vector<granny_internal::SControlEntry> Controls;
};

struct granny_world_pose
{
    // The world matrices of every bone, then their composites, in one block: a new body's pose
    // is one run of lines that sampling fills front to back, not two blocks apart on the heap.
    // (Aligning the block to lines cost more in a crowd's frame than the lines it saved: the
    // aligned allocations left the heap in pieces.)
    std::vector<glm::mat4> Matrices;
    size_t BoneCount = 0;

    glm::mat4& World(size_t bone) { return Matrices[bone]; }
    const glm::mat4& World(size_t bone) const { return Matrices[bone]; }
    glm::mat4& Composite(size_t bone) { return Matrices[BoneCount + bone]; }
    const glm::mat4& Composite(size_t bone) const { return Matrices[BoneCount + bone]; }
};

struct granny_local_pose
{
    std::vector<granny_transform> Transforms;
};

struct granny_mesh_binding
{
    std::vector<int32_t> ToBoneIndices;
};

namespace granny_internal
{
// What one member of an output layout is written from: read from the layout's names once, when
// the deformer is made, not for every deformation.
struct TMemberPlan
{
    enum ESource : uint8_t
    {
        NONE,
        POSITION,
        NORMAL,
        UV0,
        UV1
    } source = NONE;
    int32_t size = 0;   // bytes in the layout
    int32_t floats = 0; // floats copied from the source; the rest of the member is zero
};
} // namespace granny_internal

struct granny_mesh_deformer
{
    const granny_data_type_definition* Output = nullptr;
    std::vector<granny_internal::TMemberPlan> Plan;
    int32_t DeformationType = GrannyDeformPositionNormal;
};

namespace granny_internal
{
void Log(const std::string& message);

// Matrices: glm's column-major storage equals the row-vector 4x4 layout the runtime hands out.
glm::mat4 TransformToMatrix(const granny_transform& transform);
inline const float* Data(const glm::mat4& m)
{
    return &m[0][0];
}
inline glm::mat4 FromData(const float* data)
{
    glm::mat4 m;
    for (int i = 0; i < 16; ++i)
        (&m[0][0])[i] = data[i];
    return m;
}

// Samples one track at a local time, starting from the bone's rest transform for missing curves.
granny_transform SampleTrack(const granny_track& track, float seconds, const granny_transform& rest);

// Frees every control of an instance (the instance is going).
void FreeInstanceControls(granny_model_instance* instance);
} // namespace granny_internal
