/*
 * Turns a mesh's stored vertices and indices into the layouts a caller asks for, and skins
 * vertices on the CPU with bone matrices. A layout is an array of named members closed by an end
 * marker; it is first reduced to a plan, and the plan then drives the writing of each vertex,
 * whether plainly copied or deformed. For skinning, a binding maps the mesh's own bone numbers to
 * those of a target skeleton, and its table is what the deformer takes along with the matrices.
 * Bindings are recycled through a pool, while deformers are allocated and deleted individually.
 * The remaining functions are null-tolerant lookups on meshes and materials.
 */
#include "platform/granny/GrannyInternal.h"
#include "platform/granny/GrannySparePool.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace
{
// Each character binds its meshes to its skeleton: the bindings given back are bound again.
granny_internal::CGrannySparePool<std::unique_ptr<granny_mesh_binding>>& SpareBindings()
{
    // Built on first use and shared by GrannyNewMeshBinding and GrannyFreeMeshBinding, so a
    // binding given back by one body can serve another.
    static granny_internal::CGrannySparePool<std::unique_ptr<granny_mesh_binding>> pool;
    return pool;
}

// Bytes the member takes in a packed vertex: a Real32 member of width 3 takes 12, a UInt8 member
// of width 4 takes 4. Types other than these two count as 0 and so take no room in the stride or
// in the output.
int32_t MemberSize(const granny_data_type_definition& member)
{
    return member.Type == GrannyReal32Member  ? 4 * member.ArrayWidth
           : member.Type == GrannyUInt8Member ? member.ArrayWidth
                                              : 0;
}

using granny_internal::TMemberPlan;

// Resolves member names to sources once, so that the per-vertex loop compares no strings. The plan
// keeps the layout's order, because WriteVertex finds each member's offset by adding up the sizes
// before it.
std::vector<TMemberPlan> PlanLayout(const granny_data_type_definition* layout)
{
    std::vector<TMemberPlan> plan;
    for (const granny_data_type_definition* member = layout; member->Type != GrannyEndMember; ++member)
    {
        TMemberPlan m;
        m.size = MemberSize(*member);
        int32_t width = 0;
        if (std::strcmp(member->Name, "Position") == 0)
            m.source = TMemberPlan::POSITION, width = 3;
        else if (std::strcmp(member->Name, "Normal") == 0)
            m.source = TMemberPlan::NORMAL, width = 3;
        else if (std::strcmp(member->Name, "TextureCoordinates0") == 0)
            m.source = TMemberPlan::UV0, width = 2;
        else if (std::strcmp(member->Name, "TextureCoordinates1") == 0)
            m.source = TMemberPlan::UV1, width = 2;
        // The sources are floats, so a member with a known name but another type is zero-filled
        // rather than given raw float bytes.
        if (member->Type != GrannyReal32Member)
            m.source = TMemberPlan::NONE;
        // The smaller width wins, so neither the source is overread nor the member overrun. A
        // Position of width 4 has size 16 and floats 3: 12 bytes are copied and the last 4 zeroed.
        // With width 2, just x and y are copied.
        m.floats = m.source == TMemberPlan::NONE ? 0 : std::min(width, member->ArrayWidth);
        plan.push_back(m);
    }
    return plan;
}

// Writes the planned members of one vertex; unknown members are zero.
void WriteVertex(const std::vector<TMemberPlan>& plan, const float* position, const float* normal,
                 const granny_vertex& v, unsigned char* out)
{
    for (const TMemberPlan& m : plan)
    {
        const float* source = m.source == TMemberPlan::POSITION ? position
                              : m.source == TMemberPlan::NORMAL ? normal
                              : m.source == TMemberPlan::UV0    ? v.UV0
                              : m.source == TMemberPlan::UV1    ? v.UV1
                                                                : nullptr;
        const size_t copied = size_t(m.floats) * sizeof(float);
        if (source)
            std::memcpy(out, source, copied);
        // Most members are copied whole: no call for an empty rest.
        if (size_t(m.size) > copied)
            std::memset(out + copied, 0, size_t(m.size) - copied);
        // Advances by the full member size even when nothing was copied, which keeps later members
        // at their offsets.
        out += m.size;
    }
}
} // namespace

// Decided by the vertex type alone: a mesh is skinned if its type has a member named BoneWeights,
// whatever the weights hold. A null mesh or a missing type counts as rigid.
bool GrannyMeshIsRigid(const granny_mesh* mesh)
{
    if (!mesh || !mesh->VertexType)
        return true;
    for (const granny_data_type_definition* member = mesh->VertexType; member->Type != GrannyEndMember; ++member)
        if (std::strcmp(member->Name, "BoneWeights") == 0)
            return false;
    return true;
}

int32_t GrannyGetMeshVertexCount(const granny_mesh* mesh)
{
    return mesh ? int32_t(mesh->Vertices.size()) : 0;
}

int32_t GrannyGetMeshIndexCount(const granny_mesh* mesh)
{
    return mesh ? int32_t(mesh->Indices.size()) : 0;
}

const granny_data_type_definition* GrannyGetMeshVertexType(const granny_mesh* mesh)
{
    return mesh ? mesh->VertexType : nullptr;
}

// The pointer is into the mesh's own storage: the caller must not free it, and it is good only as
// long as the mesh and its vertex array are.
const void* GrannyGetMeshVertices(const granny_mesh* mesh)
{
    return mesh ? mesh->Vertices.data() : nullptr;
}

// The stride of a packed vertex, with no padding between members. Real32 members of widths 3, 3
// and 2 give 12 + 12 + 8 = 32. A null type gives 0.
int32_t GrannyGetTotalTypeSize(const granny_data_type_definition* type)
{
    int32_t size = 0;
    for (; type && type->Type != GrannyEndMember; ++type)
        size += MemberSize(*type);
    return size;
}

// Writes the undeformed vertices back to back. The destination must hold the vertex count times
// GrannyGetTotalTypeSize(layout) bytes.
void GrannyCopyMeshVertices(const granny_mesh* mesh, const granny_data_type_definition* layout, void* destination)
{
    if (!mesh || !layout || !destination)
        return;
    const int32_t stride = GrannyGetTotalTypeSize(layout);
    const std::vector<TMemberPlan> plan = PlanLayout(layout);
    auto* out = static_cast<unsigned char*>(destination);
    for (const granny_vertex& v : mesh->Vertices)
    {
        WriteVertex(plan, v.Position, v.Normal, v, out);
        out += stride;
    }
}

void GrannyCopyMeshIndices(const granny_mesh* mesh, int32_t bytesPerIndex, void* destination)
{
    if (!mesh || !destination)
        return;
    // Indices are stored as 16-bit values, so this width is a straight copy. Any other width takes
    // the path below and is written as 32-bit, so the destination then needs four bytes per index.
    if (bytesPerIndex == 2)
    {
        std::memcpy(destination, mesh->Indices.data(), mesh->Indices.size() * sizeof(uint16_t));
        return;
    }
    auto* out = static_cast<uint32_t*>(destination);
    for (uint16_t index : mesh->Indices)
        *out++ = index;
}

int32_t GrannyGetMeshTriangleGroupCount(const granny_mesh* mesh)
{
    return mesh ? int32_t(mesh->Groups.size()) : 0;
}

const granny_tri_material_group* GrannyGetMeshTriangleGroups(const granny_mesh* mesh)
{
    return mesh ? mesh->Groups.data() : nullptr;
}

granny_mesh_binding* GrannyNewMeshBinding(const granny_mesh* mesh, const granny_skeleton* from,
                                          const granny_skeleton* to)
{
    if (!mesh || !to)
        return nullptr;
    std::unique_ptr<granny_mesh_binding> binding = SpareBindings().Take();
    if (!binding)
        binding = std::make_unique<granny_mesh_binding>();
    // A recycled binding still holds its former bone list. Clearing drops the entries but keeps
    // the capacity, so refilling it often needs no allocation.
    binding->ToBoneIndices.clear();
    // The bone list of the binding the next mesh takes: its record came in at an earlier take.
    if (const std::unique_ptr<granny_mesh_binding>* next = SpareBindings().Peek(1))
        platform::PrefetchStorage((*next)->ToBoneIndices);
    for (const granny_bone_binding& bone : mesh->BoneBindings)
    {
        int32_t index = 0;
        // A bone the target skeleton lacks falls back to bone 0. An entry is pushed regardless,
        // since vertices address this table by position and a skipped one would shift all that
        // follow.
        if (!GrannyFindBoneByName(to, bone.BoneName.c_str(), &index))
            index = 0;
        binding->ToBoneIndices.push_back(index);
    }
    return binding.release();
}

const int32_t* GrannyGetMeshBindingToBoneIndices(const granny_mesh_binding* binding)
{
    return binding ? binding->ToBoneIndices.data() : nullptr;
}

// Takes ownership back from the caller and hands the binding to the pool, whose next takers may
// refill it; the caller must not use the pointer or its index table afterwards.
void GrannyFreeMeshBinding(granny_mesh_binding* binding)
{
    SpareBindings().Give(std::unique_ptr<granny_mesh_binding>(binding));
}

granny_mesh_deformer* GrannyNewMeshDeformer(const granny_data_type_definition* input,
                                            const granny_data_type_definition* output, int32_t deformationType,
                                            int32_t allowUncopiedTail)
{
    if (!output)
        return nullptr;
    auto deformer = std::make_unique<granny_mesh_deformer>();
    // Only the pointer is kept, and GrannyDeformVertices walks the layout again for its stride, so
    // the layout must outlive the deformer.
    deformer->Output = output;
    deformer->Plan = PlanLayout(output);
    deformer->DeformationType = deformationType;
    return deformer.release();
}

// Blends each vertex over up to four weighted bones and writes it in the deformer's output layout.
// The source must be an array of granny_vertex, and the destination must hold count times the
// output stride.
void GrannyDeformVertices(const granny_mesh_deformer* deformer, const int32_t* boneIndices, const float* matrices4x4,
                          int32_t count, const void* sourceVertices, void* destination)
{
    if (!deformer || !boneIndices || !matrices4x4 || !sourceVertices || !destination)
        return;
    const auto* source = static_cast<const granny_vertex*>(sourceVertices);
    const int32_t stride = GrannyGetTotalTypeSize(deformer->Output);
    const std::vector<TMemberPlan>& plan = deformer->Plan;
    auto* out = static_cast<unsigned char*>(destination);
    for (int32_t i = 0; i < count; ++i)
    {
        const granny_vertex& v = source[i];
        glm::vec3 position(0.0f), normal(0.0f);
        float total = 0.0f;
        const glm::vec4 p(v.Position[0], v.Position[1], v.Position[2], 1.0f);
        // With w at 0 the matrix's translation drops out, so normals are rotated and scaled but
        // not moved; positions use w = 1.
        const glm::vec4 n(v.Normal[0], v.Normal[1], v.Normal[2], 0.0f);
        for (int k = 0; k < 4; ++k)
        {
            const float weight = v.BoneWeights[k];
            if (weight <= 0.0f)
                continue;
            // Two lookups: the vertex's bone number picks an entry of boneIndices, and that entry
            // picks a matrix of 16 floats. If the entry is 7, the matrix starts at float 112.
            const glm::mat4 m = granny_internal::FromData(matrices4x4 + 16 * boneIndices[v.BoneIndices[k]]);
            position += weight * glm::vec3(m * p);
            normal += weight * glm::vec3(m * n);
            total += weight;
        }
        // A vertex without positive weights follows the first bone of the binding rigidly instead
        // of collapsing to the origin. Otherwise the sum is divided by the total weight: two
        // weights of 0.25 on x positions 2 and 4 sum to 1.5, and 1.5 / 0.5 gives 3.
        if (total <= 0.0f)
        {
            const glm::mat4 m = granny_internal::FromData(matrices4x4 + 16 * boneIndices[0]);
            position = glm::vec3(m * p);
            normal = glm::vec3(m * n);
        }
        else if (total != 1.0f)
            position /= total;
        // Other deformation types pass the source normal through unchanged. A blended normal is
        // brought back to unit length, which also makes dividing it by the total needless; a zero
        // one is left alone, as normalizing it would divide by zero.
        if (deformer->DeformationType != GrannyDeformPositionNormal)
            normal = glm::vec3(n);
        else if (glm::length(normal) > 0.0f)
            normal = glm::normalize(normal);
        const float positionOut[3] = {position.x, position.y, position.z};
        const float normalOut[3] = {normal.x, normal.y, normal.z};
        WriteVertex(plan, positionOut, normalOut, v, out);
        out += stride;
    }
}

void GrannyFreeMeshDeformer(granny_mesh_deformer* deformer)
{
    std::unique_ptr<granny_mesh_deformer> owned(deformer);
}

granny_texture* GrannyGetMaterialTextureByType(const granny_material* material, int32_t type)
{
    if (!material)
        return nullptr;
    if (type == GrannyDiffuseColorTexture)
        return material->DiffuseTexture;
    if (type == GrannySecondTexture)
        return material->SecondTexture;
    return nullptr;
}

// Returns the first member whose name matches exactly, case included. The result points into the
// material's own list and must not outlive it.
const granny_variant_member* GrannyFindMatchingMember(const granny_material* material, const char* name)
{
    if (!material || !name)
        return nullptr;
    for (const granny_variant_member& member : material->ExtendedData)
        if (member.Name == name)
            return &member;
    return nullptr;
}

// Null gives 0, so a failed GrannyFindMatchingMember can be passed straight in; the result alone
// does not tell a missing member from a stored 0.
int32_t GrannyConvertSingleObjectToInt32(const granny_variant_member* member)
{
    return member ? member->Value : 0;
}
