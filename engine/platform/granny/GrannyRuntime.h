#pragma once

// The model runtime: reads model and animation files, poses skeletons and skins meshes, with
// the operations the model layer calls. Files are glTF 2.0 binary containers (recognised by
// their "glTF" magic whatever their name); nothing outside the bytes handed over is ever
// opened and pictures are not decoded (a texture is its file name).
//
// How a file maps onto the runtime's objects:
// - A model is a root node of the file's default scene (or of its node tree when there is no
//   scene) whose subtree holds at least one mesh. Its skeleton is that subtree, parents before
//   children; bone names are the node names ("node<index>" for unnamed nodes).
// - Each glTF mesh met in the subtree is one runtime mesh; its primitives (triangle lists)
//   share one vertex array and become the mesh's triangle groups, one material binding per
//   distinct material. A mesh on a node with a skin is deformable (bone bindings = the skin's
//   joints); any other mesh is rigid, bound to its own node, its vertices kept in model space.
// - Materials: the base-colour texture is texture type 2, the texture named by the material's
//   extras member "secondTexture" is type 5; the image's uri is the texture's file name. The
//   extras member "maps" (a list of material indices) gives the material's maps; glTF's
//   doubleSided gives the extended-data member "Two-sided" (1 or 0).
// - Animations: one track per animated node, bound to skeleton bones by name; the duration is
//   the last key time.
//
// Matrices are 4x4 floats in row-vector order (a point is transformed as p x M), which is also
// the memory order of glTF's column-major matrices. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using granny_real32 = float;
using granny_int32 = int32_t;
using granny_uint32 = uint32_t;
using granny_int32x = int32_t;
using granny_bool32 = int32_t;

struct granny_transform
{
    float Position[3] = {0.0f, 0.0f, 0.0f};
    float Orientation[4] = {0.0f, 0.0f, 0.0f, 1.0f}; // x, y, z, w
    float Scale[3] = {1.0f, 1.0f, 1.0f};
};

enum granny_member_type : int32_t
{
    GrannyEndMember = 0,
    GrannyReal32Member = 1,
    GrannyUInt8Member = 2,
};

// One member of a vertex layout; a list ends with a GrannyEndMember record.
struct granny_data_type_definition
{
    granny_member_type Type = GrannyEndMember;
    const char* Name = nullptr;
    int32_t ArrayWidth = 0;
};

// 32-byte vertices: position, normal, one texture pair.
extern const granny_data_type_definition GrannyPNT332VertexType[];

struct granny_bone
{
    std::string Name;
    int32_t ParentIndex = -1;
    granny_transform LocalTransform;
    float InverseWorld4x4[16] = {};
};

struct granny_skeleton
{
    std::string Name;
    std::vector<granny_bone> Bones;
    int32_t BoneCount() const { return static_cast<int32_t>(Bones.size()); }
};

struct granny_texture
{
    std::string FromFileName;
};

struct granny_material;

struct granny_material_map
{
    std::string Usage;
    granny_material* Material = nullptr;
};

// A named integer of a material's extended data.
struct granny_variant_member
{
    std::string Name;
    int32_t Value = 0;
};

struct granny_material
{
    std::string Name;
    std::vector<granny_material_map> Maps;
    granny_texture* DiffuseTexture = nullptr; // type 2
    granny_texture* SecondTexture = nullptr;  // type 5
    std::vector<granny_variant_member> ExtendedData;
};

struct granny_bone_binding
{
    std::string BoneName;
    float OBBMin[3] = {0.0f, 0.0f, 0.0f};
    float OBBMax[3] = {0.0f, 0.0f, 0.0f};
};

struct granny_material_binding
{
    granny_material* Material = nullptr;
};

struct granny_tri_material_group
{
    int32_t MaterialIndex = 0;
    int32_t TriFirst = 0;
    int32_t TriCount = 0;
};

// The runtime's own vertex record; mesh vertex types describe which members are meaningful.
struct granny_vertex
{
    float Position[3] = {};
    float Normal[3] = {};
    float UV0[2] = {};
    float UV1[2] = {};
    float BoneWeights[4] = {};
    uint8_t BoneIndices[4] = {};
};

struct granny_mesh
{
    std::string Name;
    const granny_data_type_definition* VertexType = nullptr;
    std::vector<granny_vertex> Vertices;
    std::vector<uint16_t> Indices;
    std::vector<granny_tri_material_group> Groups;
    std::vector<granny_material_binding> MaterialBindings;
    std::vector<granny_bone_binding> BoneBindings;
};

struct granny_model
{
    std::string Name;
    granny_skeleton* Skeleton = nullptr;
    std::vector<granny_mesh*> Meshes;
};

struct granny_curve
{
    std::vector<float> Times;
    std::vector<float> Values; // 3 or 4 per key
    bool Step = false;
};

struct granny_track
{
    std::string Name;
    granny_curve Position;
    granny_curve Orientation;
    granny_curve Scale;
};

struct granny_animation
{
    std::string Name;
    float Duration = 0.0f;
    std::vector<granny_track> Tracks;
};

struct granny_file_info
{
    std::vector<granny_model*> Models;
    std::vector<granny_animation*> Animations;
};

struct granny_file;
struct granny_model_instance;
struct granny_world_pose;
struct granny_local_pose;
struct granny_mesh_binding;
struct granny_mesh_deformer;
struct granny_control;

using granny_log_callback = void (*)(const char* message, void* userData);

// Messages of failed reads go to the callback (nowhere until one is set).
void GrannySetLogCallback(granny_log_callback callback, void* userData);

// Files.
granny_file* GrannyReadEntireFileFromMemory(uint32_t size, const void* bytes);
granny_file_info* GrannyGetFileInfo(granny_file* file);
// Sections 1, 2, 4 and 5 hold the file's source document, which the built models no longer
// need; the parsed models, meshes and animations stay.
void GrannyFreeFileSection(granny_file* file, int32_t section);
void GrannyFreeFile(granny_file* file);

// Meshes and vertex layouts.
bool GrannyMeshIsRigid(const granny_mesh* mesh);
int32_t GrannyGetMeshVertexCount(const granny_mesh* mesh);
int32_t GrannyGetMeshIndexCount(const granny_mesh* mesh);
const granny_data_type_definition* GrannyGetMeshVertexType(const granny_mesh* mesh);
const void* GrannyGetMeshVertices(const granny_mesh* mesh);
// Byte size of one vertex of the layout.
int32_t GrannyGetTotalTypeSize(const granny_data_type_definition* type);
// Writes every vertex in the given layout (members matched by name: "Position", "Normal",
// "TextureCoordinates0", "TextureCoordinates1"; others are zero-filled).
void GrannyCopyMeshVertices(const granny_mesh* mesh, const granny_data_type_definition* layout, void* destination);
void GrannyCopyMeshIndices(const granny_mesh* mesh, int32_t bytesPerIndex, void* destination);
int32_t GrannyGetMeshTriangleGroupCount(const granny_mesh* mesh);
const granny_tri_material_group* GrannyGetMeshTriangleGroups(const granny_mesh* mesh);

// Bindings from a mesh's bones to a skeleton (by bone name; unknown names bind to bone 0).
granny_mesh_binding* GrannyNewMeshBinding(const granny_mesh* mesh, const granny_skeleton* from,
                                          const granny_skeleton* to);
const int32_t* GrannyGetMeshBindingToBoneIndices(const granny_mesh_binding* binding);
void GrannyFreeMeshBinding(granny_mesh_binding* binding);

enum granny_deformation_type : int32_t
{
    GrannyDeformPosition = 1,
    GrannyDeformPositionNormal = 2,
};

granny_mesh_deformer* GrannyNewMeshDeformer(const granny_data_type_definition* input,
                                            const granny_data_type_definition* output, int32_t deformationType,
                                            int32_t allowUncopiedTail);
// Skins count source vertices (a mesh's vertices) with the composite matrices of the bones
// named by boneIndices, writing the deformer's output layout.
void GrannyDeformVertices(const granny_mesh_deformer* deformer, const int32_t* boneIndices, const float* matrices4x4,
                          int32_t count, const void* sourceVertices, void* destination);
void GrannyFreeMeshDeformer(granny_mesh_deformer* deformer);

// Materials.
enum granny_material_texture_type : int32_t
{
    GrannyDiffuseColorTexture = 2,
    GrannySecondTexture = 5,
};
granny_texture* GrannyGetMaterialTextureByType(const granny_material* material, int32_t type);
// The extended-data member of that name, null when absent.
const granny_variant_member* GrannyFindMatchingMember(const granny_material* material, const char* name);
int32_t GrannyConvertSingleObjectToInt32(const granny_variant_member* member);

// Instances and poses.
granny_model_instance* GrannyInstantiateModel(const granny_model* model);
void GrannyFreeModelInstance(granny_model_instance* instance);
const granny_skeleton* GrannyGetSourceSkeleton(const granny_model_instance* instance);
granny_world_pose* GrannyNewWorldPose(int32_t boneCount);
void GrannyFreeWorldPose(granny_world_pose* pose);
int32_t GrannyGetWorldPoseBoneCount(const granny_world_pose* pose);
granny_local_pose* GrannyNewLocalPose(int32_t boneCount);
void GrannyFreeLocalPose(granny_local_pose* pose);
int32_t GrannyGetLocalPoseBoneCount(const granny_local_pose* pose);
// Blends the instance's controls into the local pose (the rest pose where none plays) and
// builds the world pose from it, the root bones placed by the offset matrix when given.
void GrannySampleModelAnimationsAccelerated(granny_model_instance* instance, int32_t boneCount, const float* offset4x4,
                                            granny_local_pose* local, granny_world_pose* world);
// Null for a bone outside the pose.
const float* GrannyGetWorldPose4x4(const granny_world_pose* pose, int32_t bone);
const float* GrannyGetWorldPoseComposite4x4(const granny_world_pose* pose, int32_t bone);
const float* GrannyGetWorldPoseComposite4x4Array(const granny_world_pose* pose);
bool GrannyFindBoneByName(const granny_skeleton* skeleton, const char* name, int32_t* boneIndex);
// Moves the model matrix by the root motion of the playing controls over the last seconds:
// the root bone's displacement in its animation, turned by the matrix.
void GrannyUpdateModelMatrix(const granny_model_instance* instance, float seconds, const float* in4x4, float* out4x4);
void GrannySetModelClock(granny_model_instance* instance, float seconds);
float GrannyGetModelClock(const granny_model_instance* instance);
void GrannyFreeCompletedModelControls(granny_model_instance* instance);
int32_t GrannyGetModelControlCount(const granny_model_instance* instance);

// Controls. A control handle stays safe to pass after its control is freed: every call on a
// freed control does nothing (queries answer 0 or true for "complete").
granny_control* GrannyPlayControlledAnimation(float startSeconds, const granny_animation* animation,
                                              granny_model_instance* instance);
void GrannySetControlSpeed(granny_control* control, float speed);
float GrannyGetControlSpeed(const granny_control* control);
void GrannySetControlLoopCount(granny_control* control, int32_t loopCount);
int32_t GrannyGetControlLoopCount(const granny_control* control);
void GrannySetControlEaseIn(granny_control* control, bool on);
void GrannySetControlEaseOut(granny_control* control, bool on);
void GrannySetControlEaseInCurve(granny_control* control, float startSeconds, float endSeconds, float v0, float v1,
                                 float v2, float v3);
void GrannySetControlEaseOutCurve(granny_control* control, float startSeconds, float endSeconds, float v0, float v1,
                                  float v2, float v3);
void GrannyCompleteControlAt(granny_control* control, float seconds);
void GrannyFreeControlIfComplete(granny_control* control);
void GrannyFreeControlOnceUnused(granny_control* control);
void GrannyFreeControl(granny_control* control);
bool GrannyControlIsComplete(const granny_control* control);
bool GrannyControlIsLive(const granny_control* control);
float GrannyGetControlLocalDuration(const granny_control* control);
void GrannySetControlRawLocalClock(granny_control* control, float seconds);
float GrannyGetControlRawLocalClock(const granny_control* control);
// The control's weight at its model's clock (ease curves and completion applied).
float GrannyGetControlEffectiveWeight(const granny_control* control);
