/*
 * Gives one placed, animated copy of a shared CGrannyModel its own pose, mesh matrices, materials
 * and motion control, and draws it. In a frame, AdvanceTime moves the local clock,
 * UpdateModelClock passes it to Granny, and UpdatePose or Deform samples the pose and derives the
 * mesh matrices that the draw methods read. Deform also skins the deformable meshes into a vertex
 * buffer that is either the instance's own or shared. An instance may borrow the pose of a
 * skeleton owner or hang from a parent's bone, and then the other instance has to be sampled
 * first. Models named as flags get corrected matrices, wider bounds and separately drawn cloth.
 */
#include "model/GrannyModelInstance.h"

#include "base/LogFile.h"
#include "base/Timer.h"
#include "graphics/StateManager.h"
#include "model/StackPool.h"
#include "platform/memory/SlotPool.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <strings.h>

namespace
{
// Scratch list of bone boxes, built on first use and shared by all Intersect calls, each of which
// empties it before filling it.
stl_stack_pool<CGrannyModelInstance::SBoundBox>& BoundBoxPool()
{
    static stl_stack_pool<CGrannyModelInstance::SBoundBox> pool(1024);
    return pool;
}

const D3DXMATRIX* AsMatrix(const float* m)
{
    // A D3DXMATRIX is sixteen consecutive floats, so Granny's 4x4 arrays can be read in place
    // without a copy.
    return reinterpret_cast<const D3DXMATRIX*>(m);
}

void Grow(D3DXVECTOR3* minimum, D3DXVECTOR3* maximum, const D3DXVECTOR3& p)
{
    // The caller must start with a minimum above and a maximum below any real point, so that the
    // first point sets both.
    minimum->x = std::min(minimum->x, p.x), minimum->y = std::min(minimum->y, p.y),
    minimum->z = std::min(minimum->z, p.z);
    maximum->x = std::max(maximum->x, p.x), maximum->y = std::max(maximum->y, p.y),
    maximum->z = std::max(maximum->z, p.z);
}

// Constant initialisation makes the pool usable even by code that runs during the start-up of
// other static objects.
constinit platform::CSlotPool gModelInstanceSlots{sizeof(CGrannyModelInstance), alignof(CGrannyModelInstance), 256,
                                                  platform::CSlotPool::EBlocks::LARGE_PAGES};
} // namespace

CGrannyModelInstance::~CGrannyModelInstance()
{
    Clear();
}

void* CGrannyModelInstance::operator new(std::size_t size)
{
    return gModelInstanceSlots.Take(size);
}

void CGrannyModelInstance::operator delete(void* at, std::size_t size)
{
    gModelInstanceSlots.Give(at, size);
}

CGrannyModelInstance* CGrannyModelInstance::New()
{
    CGrannyModelInstance* instance = ms_pool.Alloc();
    // The lists of the instance handed out next, kept through its reuse: its record came in at
    // an earlier take, the blocks it owns did not.
    if (const CGrannyModelInstance* next = ms_pool.Peek(1))
    {
        platform::PrefetchStorage(next->m_meshMatrices);
        platform::PrefetchStorage(next->m_vct_pgrnMeshBinding);
        next->m_kMtrlPal.PrefetchStorage();
    }
    return instance;
}

void CGrannyModelInstance::Delete(CGrannyModelInstance* instance)
{
    if (!instance)
        return;
    // The pool keeps the object for reuse, so everything it holds must be let go here, not in the
    // destructor. The vectors are only emptied and keep their memory for the next user.
    instance->Clear();
    ms_pool.Free(instance);
}

void CGrannyModelInstance::DestroySystem()
{
    ms_pool.Destroy();
    ms_localPose.Destroy();
}

void CGrannyModelInstance::CreateFromModel(CGrannyModel* model, CGraphicVertexBuffer* sharedDeformBuffer)
{
    // With no skeleton owner the instance allocates and samples a world pose of its own.
    CreateFromModel(model, sharedDeformBuffer, nullptr);
}

void CGrannyModelInstance::CreateFromModel(CGrannyModel* model, CGraphicVertexBuffer* sharedDeformBuffer,
                                           CGrannyModelInstance** skeletonOwner)
{
    Clear();
    if (!model || !model->GetRuntimeModel())
        return;
    m_pModel = model;
    // This reference is paired with the Release in Clear, so the model outlives everything built
    // from it below.
    m_pModel->AddReference();

    // A shared buffer takes precedence and is not owned: Clear only forgets the pointer. A local
    // buffer is created only when there is no shared one and the model has deformable vertices.
    if (sharedDeformBuffer)
        m_pkSharedDeformableVertexBuffer = sharedDeformBuffer;
    else if (model->GetDeformVertexCount() > 0)
        m_kLocalDeformableVertexBuffer.Create(uint32_t(model->GetDeformVertexCount()), kDeformVertexFormat,
                                              D3DUSAGE_DYNAMIC | D3DUSAGE_WRITEONLY, D3DPOOL_DEFAULT);

    const granny_model* runtimeModel = model->GetRuntimeModel();
    m_pgrnModelInstance = GrannyInstantiateModel(runtimeModel);

    // Mesh bindings translate a mesh's bones into indices of the target skeleton. The target must
    // be the skeleton whose pose will be read, so a borrower binds to its owner's skeleton instead
    // of its own.
    const granny_skeleton* target = runtimeModel->Skeleton;
    if (skeletonOwner && *skeletonOwner)
    {
        // What is stored is the address of the caller's pointer, not the instance it points to.
        // That pointer variable must outlive this instance; setting it to null later makes
        // GetWorldPose return null rather than a stale pose.
        m_ppkSkeletonInst = skeletonOwner;
        CGrannyModel* ownerModel = (*skeletonOwner)->GetModel();
        if (ownerModel && ownerModel->GetRuntimeModel())
            target = ownerModel->GetRuntimeModel()->Skeleton;
    }
    else
        m_pgrnWorldPoseReal = GrannyNewWorldPose(GrannyGetSourceSkeleton(m_pgrnModelInstance)->BoneCount());

    const int meshCount = model->GetMeshCount();
    // The bindings are in mesh order, which DeformVertices and GetMeshBindingBoneIndices both
    // depend on.
    for (int i = 0; i < meshCount; ++i)
        m_vct_pgrnMeshBinding.push_back(
            GrannyNewMeshBinding(runtimeModel->Meshes[size_t(i)], runtimeModel->Skeleton, target));
    // Identity matrices stand in until the first pose update. The size of this vector also decides
    // IsEmpty, so a model without meshes counts as empty.
    if (meshCount > 0)
        m_meshMatrices.assign(size_t(meshCount), D3DXMATRIX(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1));
    // Clear leaves the clock alone, so a reused instance needs it reset here.
    m_fLocalTime = 0.0f;
    m_kMtrlPal.CopyFrom(model->GetMaterialPalette());
}

void CGrannyModelInstance::Clear()
{
    m_kMtrlPal.Clear();
    m_kLocalDeformableVertexBuffer.Destroy();
    m_pkSharedDeformableVertexBuffer = nullptr;
    // Bindings, model instance and world pose were all built from the model's data, so they are
    // freed before the reference to the model is given up.
    for (granny_mesh_binding* binding : m_vct_pgrnMeshBinding)
        GrannyFreeMeshBinding(binding);
    m_vct_pgrnMeshBinding.clear();
    m_meshMatrices.clear();
    if (m_pgrnModelInstance)
        GrannyFreeModelInstance(m_pgrnModelInstance);
    m_pgrnModelInstance = nullptr;
    if (m_pgrnWorldPoseReal)
        GrannyFreeWorldPose(m_pgrnWorldPoseReal);
    m_pgrnWorldPoseReal = nullptr;
    if (m_pModel)
        m_pModel->Release();
    m_pModel = nullptr;
    m_pParent = nullptr;
    m_parentBoneIndex = 0;
    m_pgrnCtrl = nullptr;
    m_pgrnAni = nullptr;
    m_dwOldUpdateFrame = 0;
    m_kMaterialData = SModelMaterialData();
    m_ppkSkeletonInst = nullptr;
}

bool CGrannyModelInstance::IsEmpty() const
{
    // A model with a skeleton but no meshes is empty as well, so UpdatePose does not sample it and
    // the draw methods skip it.
    return !m_pModel || m_meshMatrices.empty();
}

bool CGrannyModelInstance::CreateDeviceObjects()
{
    if (!m_pModel || m_pModel->GetDeformVertexCount() <= 0)
        return true;
    // DestroyDeviceObjects has dropped any shared buffer by now, so even an instance that used one
    // continues with a local buffer of its own.
    m_kLocalDeformableVertexBuffer.Destroy();
    return m_kLocalDeformableVertexBuffer.Create(uint32_t(m_pModel->GetDeformVertexCount()), kDeformVertexFormat,
                                                 D3DUSAGE_DYNAMIC | D3DUSAGE_WRITEONLY, D3DPOOL_DEFAULT);
}

void CGrannyModelInstance::DestroyDeviceObjects()
{
    m_kLocalDeformableVertexBuffer.Destroy();
    m_pkSharedDeformableVertexBuffer = nullptr;
}

CGraphicVertexBuffer* CGrannyModelInstance::GetDeformBuffer() const
{
    if (m_pkSharedDeformableVertexBuffer)
        return m_pkSharedDeformableVertexBuffer;
    // The method is const, yet Deform has to lock the buffer it returns, hence the cast.
    return const_cast<CGraphicVertexBuffer*>(&m_kLocalDeformableVertexBuffer);
}

IDirect3DVertexBuffer9* CGrannyModelInstance::GetDeformableD3DVertexBuffer() const
{
    return GetDeformBuffer()->GetD3DVertexBuffer();
}

const int32_t* CGrannyModelInstance::GetMeshBindingBoneIndices(int mesh) const
{
    // Callers treat a null result as a mesh without bones: the bounds skip it and
    // UpdateMeshMatrices falls back to the world matrix.
    if (mesh < 0 || size_t(mesh) >= m_vct_pgrnMeshBinding.size())
        return nullptr;
    return GrannyGetMeshBindingToBoneIndices(m_vct_pgrnMeshBinding[size_t(mesh)]);
}

const granny_world_pose* CGrannyModelInstance::GetWorldPose() const
{
    // An own pose wins over a borrowed one. Borrowing goes one level deep, because the owner's own
    // pose is read directly, so an owner that itself borrows yields null.
    if (m_pgrnWorldPoseReal)
        return m_pgrnWorldPoseReal;
    if (!m_ppkSkeletonInst || !*m_ppkSkeletonInst || *m_ppkSkeletonInst == this)
        return nullptr;
    return (*m_ppkSkeletonInst)->m_pgrnWorldPoseReal;
}

void CGrannyModelInstance::SamplePose()
{
    if (!m_pgrnModelInstance)
        return;
    // A borrower does not sample; it reads what its owner sampled. The owner therefore has to be
    // updated earlier in the same frame, or the borrower shows the previous pose.
    if (m_ppkSkeletonInst && *m_ppkSkeletonInst != this)
        return;
    granny_world_pose* pose = m_pgrnWorldPoseReal;
    if (!pose)
        return;
    const int32_t boneCount = GrannyGetSourceSkeleton(m_pgrnModelInstance)->BoneCount();
    // The local pose is scratch memory shared by all instances, so two of them must not be sampled
    // at the same time.
    ms_localPose.Reserve(boneCount);
    // The parent's bone matrix becomes the root offset of this pose, which is how an attached
    // model follows the bone. The parent must have been sampled first for the offset to be
    // current.
    const D3DXMATRIX* offset = m_pParent ? m_pParent->GetBoneMatrixPointer(m_parentBoneIndex) : nullptr;
    GrannySampleModelAnimationsAccelerated(m_pgrnModelInstance, boneCount, offset ? &offset->_11 : nullptr,
                                           ms_localPose.Get(), pose);
    // Finished controls are removed after sampling, so they do not pile up on the model instance.
    GrannyFreeCompletedModelControls(m_pgrnModelInstance);
}

void CGrannyModelInstance::UpdateMeshMatrices(const D3DXMATRIX& world)
{
    const granny_world_pose* pose = GetWorldPose();
    for (int i = 0; i < m_pModel->GetMeshCount() && size_t(i) < m_meshMatrices.size(); ++i)
    {
        const CGrannyMesh* mesh = m_pModel->GetMeshPointer(i);
        if (mesh->CanDeform())
        {
            // Deform has already moved these vertices by their bones, so applying a bone matrix
            // here would move them twice.
            m_meshMatrices[size_t(i)] = world;
            continue;
        }
        const int32_t* bones = GetMeshBindingBoneIndices(i);
        // A rigid mesh follows the single bone of its first binding. Without a pose, bone indices
        // or bindings it is placed by the world matrix alone.
        const float* composite = pose && bones && !mesh->GetRuntimeMesh()->BoneBindings.empty()
                                     ? GrannyGetWorldPoseComposite4x4(pose, bones[0])
                                     : nullptr;
        // With row vectors the left factor acts first: the vertex is moved by the bone, then into
        // the world.
        if (composite)
            D3DXMatrixMultiply(&m_meshMatrices[size_t(i)], AsMatrix(composite), &world);
        else
            m_meshMatrices[size_t(i)] = world;
    }
}

void CGrannyModelInstance::UpdatePose(const D3DXMATRIX& world)
{
    if (IsEmpty())
        return;
    // The matrices of rigid meshes are built from the pose, so sampling has to come first.
    SamplePose();
    UpdateMeshMatrices(world);
}

void CGrannyModelInstance::Deform(const D3DXMATRIX& world)
{
    if (IsEmpty())
        return;
    // This runs for purely rigid models too, so callers of Deform need no separate UpdatePose;
    // such models stop at the next check.
    UpdatePose(world);
    if (!m_pModel->CanDeform())
        return;
    const granny_world_pose* pose = GetWorldPose();
    CGraphicVertexBuffer* buffer = GetDeformBuffer();
    void* vertices = nullptr;
    // A buffer smaller than the model's deformable vertices would be overrun: refused like a
    // failed lock.
    if (!pose || !buffer->IsCreated() || buffer->GetVertexCount() < uint32_t(m_pModel->GetDeformVertexCount()) ||
        !buffer->LockRange(uint32_t(m_pModel->GetDeformVertexCount()), &vertices))
    {
        // One message covers four cases: no pose, a buffer not created, a buffer too small and a
        // failed lock. The mesh matrices are already updated, but the vertices keep their previous
        // contents.
        TraceError("GRANNY DEFORM DYNAMIC BUFFER LOCK ERROR");
        return;
    }
    // The pose may belong to the skeleton owner; the bindings still fit because they were made
    // against that owner's skeleton.
    m_pModel->DeformVertices(vertices, GrannyGetWorldPoseComposite4x4Array(pose), m_vct_pgrnMeshBinding.data());
    buffer->Unlock();
}

void CGrannyModelInstance::UpdateTransform(D3DXMATRIX* matrix, float seconds)
{
    if (!m_pgrnModelInstance)
    {
        TraceError("CGrannyModelIstance::UpdateTransform - m_pgrnModelInstance = Null");
        return;
    }
    if (!matrix)
        return;
    // The result goes into a separate matrix so that the call does not overwrite the input it is
    // reading.
    D3DXMATRIX updated;
    GrannyUpdateModelMatrix(m_pgrnModelInstance, seconds, &matrix->_11, &updated._11);
    *matrix = updated;
}

bool CGrannyModelInstance::FindBoneIndex(const char* boneName, int* boneIndex) const
{
    if (!m_pgrnModelInstance)
        return false;
    // The index refers to this instance's own source skeleton. When the name is not found, the
    // caller's variable keeps its value.
    int32_t index = 0;
    if (!GrannyFindBoneByName(GrannyGetSourceSkeleton(m_pgrnModelInstance), boneName, &index))
        return false;
    if (boneIndex)
        *boneIndex = index;
    return true;
}

const D3DXMATRIX* CGrannyModelInstance::GetBoneMatrixPointer(int bone) const
{
    // This is the bone's placement itself, suited to attached models and to boxes given in bone
    // space. The pointer leads into the pose, so its contents change with the next sampling and it
    // is invalid after Clear.
    const float* m = GrannyGetWorldPose4x4(GetWorldPose(), bone);
    return m ? AsMatrix(m) : nullptr;
}

const D3DXMATRIX* CGrannyModelInstance::GetCompositeBoneMatrixPointer(int bone) const
{
    // The composite matrix also undoes the bind pose, so it takes a mesh vertex as modelled to its
    // animated position.
    const float* m = GrannyGetWorldPoseComposite4x4(GetWorldPose(), bone);
    return m ? AsMatrix(m) : nullptr;
}

void CGrannyModelInstance::SetParent(CGrannyModelInstance* parent, int boneIndex)
{
    // The parent is held without a reference. It must stay alive as long as it is set here,
    // because SamplePose reads its bone matrix.
    m_pParent = parent;
    m_parentBoneIndex = boneIndex;
}

bool CGrannyModelInstance::AttachTo(CGrannyModelInstance* parent, const char* boneName)
{
    int boneIndex = 0;
    // On failure the previous parent stays in place. The name is looked up in the parent's
    // skeleton, not in this one.
    if (!parent || !parent->FindBoneIndex(boneName, &boneIndex))
        return false;
    SetParent(parent, boneIndex);
    return true;
}

void CGrannyModelInstance::SetMaterialData(const char* textureFileName, const SModelMaterialData& data)
{
    m_kMtrlPal.SetMaterialData(textureFileName, data);
    // The palette gets the data for one texture, while this copy holds the latest data for the
    // whole instance; DrawMesh reads its specular values.
    m_kMaterialData = data;
}

void CGrannyModelInstance::SetMaterialImagePointer(const char* textureFileName, CGraphicImage* image)
{
    m_kMtrlPal.SetMaterialImagePointer(textureFileName, image);
}

void CGrannyModelInstance::SetSpecularInfo(const char* textureFileName, bool enabled, float power)
{
    m_kMtrlPal.SetSpecularInfo(textureFileName, enabled, power);
}

bool CGrannyModelInstance::IsFlag(const char* name) const
{
    // The comparison ignores case and uses the model's name, so the flag handling depends on how
    // the model is named in its data.
    return m_pModel && strcasecmp(m_pModel->GetName(), name) == 0;
}

D3DXMATRIX CGrannyModelInstance::FlagCorrection(const D3DXMATRIX& matrix) const
{
    D3DXMATRIX correction, out;
    // The correction is the left factor below, so it works in the space of the mesh before the
    // matrix places it. A point at height 100 moves to 134.5665 in "flag_e" and to 200 in
    // "flag_w".
    if (IsFlag("flag_e"))
        D3DXMatrixScaling(&correction, 1.0f, 1.0f, 1.345665f);
    else if (IsFlag("flag_w"))
        D3DXMatrixTranslation(&correction, 0.0f, 0.0f, 100.0f);
    else
        return matrix;
    D3DXMatrixMultiply(&out, &correction, &matrix);
    return out;
}

void CGrannyModelInstance::GetBoundBox(D3DXVECTOR3* minimum, D3DXVECTOR3* maximum) const
{
    *minimum = D3DXVECTOR3(100000.0f, 100000.0f, 100000.0f);
    *maximum = D3DXVECTOR3(-100000.0f, -100000.0f, -100000.0f);
    // With nothing to measure, the minimum stays above the maximum, which is how a caller can
    // recognise an empty box.
    if (!m_pgrnModelInstance || !m_pModel)
        return;
    const bool flagE = IsFlag("flag_e");
    const bool flagW = IsFlag("flag_w");
    for (int i = 0; i < m_pModel->GetMeshCount(); ++i)
    {
        const granny_mesh* mesh = m_pModel->GetMeshPointer(i)->GetRuntimeMesh();
        const int32_t* bones = GetMeshBindingBoneIndices(i);
        for (size_t b = 0; bones && b < mesh->BoneBindings.size(); ++b)
        {
            // The boxes are stored relative to their bones, so the plain bone matrix is used here
            // and not the composite one. The result is in the space of the pose, without a world
            // matrix.
            const D3DXMATRIX* bone = GetBoneMatrixPointer(bones[b]);
            if (!bone)
                continue;
            const granny_bone_binding& binding = mesh->BoneBindings[b];
            if (!flagE && !flagW)
            {
                for (const float* corner : {binding.OBBMin, binding.OBBMax})
                {
                    D3DXVECTOR3 p(corner[0], corner[1], corner[2]), out;
                    D3DXVec3TransformCoord(&out, &p, bone);
                    Grow(minimum, maximum, out);
                }
                continue;
            }
            // Flags get at least a fixed extent: a binding that ends at x 300 is widened to 525,
            // while one that ends at 600 keeps its size.
            const float lo[3] = {std::min(binding.OBBMin[0], -26.0f), std::min(binding.OBBMin[1], -27.0f),
                                 std::min(binding.OBBMin[2], 0.0f)};
            const float hi[3] = {std::max(binding.OBBMax[0], 525.0f), std::max(binding.OBBMax[1], 27.0f),
                                 std::max(binding.OBBMax[2], flagE ? 445.0f : 552.0f)};
            // The height correction applies to the bounds as well, so they match what is drawn. An
            // upper limit of 445 becomes about 598.8 for "flag_e", and 552 becomes 652 for
            // "flag_w".
            const D3DXMATRIX corrected = FlagCorrection(*bone);
            // The three bits of c choose the low or high side of x, y and z. For example, c = 5
            // takes high x, low y and high z.
            for (int c = 0; c < 8; ++c)
            {
                D3DXVECTOR3 p((c & 1) ? hi[0] : lo[0], (c & 2) ? hi[1] : lo[1], (c & 4) ? hi[2] : lo[2]), out;
                D3DXVec3TransformCoord(&out, &p, &corrected);
                Grow(minimum, maximum, out);
            }
        }
    }
}

bool CGrannyModelInstance::Intersect(const D3DXMATRIX& world, float* distance) const
{
    if (!m_pgrnModelInstance || !m_pModel || !distance)
        return false;
    stl_stack_pool<SBoundBox>& pool = BoundBoxPool();
    // The pool still holds the boxes of the previous call, possibly from another instance.
    pool.clear();
    D3DXVECTOR3 minimum(1.0e7f, 1.0e7f, 1.0e7f), maximum(-1.0e7f, -1.0e7f, -1.0e7f);
    *distance = 1.0e8f;
    for (int i = 0; i < m_pModel->GetMeshCount(); ++i)
    {
        const granny_mesh* mesh = m_pModel->GetMeshPointer(i)->GetRuntimeMesh();
        const int32_t* bones = GetMeshBindingBoneIndices(i);
        for (size_t b = 0; bones && b < mesh->BoneBindings.size(); ++b)
        {
            const D3DXMATRIX* bone = GetBoneMatrixPointer(bones[b]);
            if (!bone)
                continue;
            const granny_bone_binding& binding = mesh->BoneBindings[b];
            D3DXVECTOR3 s(binding.OBBMin[0], binding.OBBMin[1], binding.OBBMin[2]),
                e(binding.OBBMax[0], binding.OBBMax[1], binding.OBBMax[2]);
            D3DXVECTOR3 ts, te;
            D3DXVec3TransformCoord(&ts, &s, bone);
            D3DXVec3TransformCoord(&te, &e, bone);
            SBoundBox* box = pool.alloc();
            box->sx = ts.x, box->sy = ts.y, box->sz = ts.z;
            box->ex = te.x, box->ey = te.y, box->ez = te.z;
            box->meshIndex = i;
            // This is the position in the mesh's binding list, not the bone's index in the
            // skeleton.
            box->boneIndex = int32_t(b);
            Grow(&minimum, &maximum, ts);
            Grow(&minimum, &maximum, te);
        }
    }
    // The test uses one box around all bones, in pose space, and the world matrix is passed along
    // with it. The distance was preset to a large value, so the caller's old value is lost even
    // when nothing is hit.
    const float bounds[6] = {minimum.x, minimum.y, minimum.z, maximum.x, maximum.y, maximum.z};
    float hitX = 0.0f, hitY = 0.0f;
    return IntersectCube(world, bounds, &hitX, &hitY, distance);
}

void CGrannyModelInstance::PlayMotion(const CGrannyMotion* motion, int loopCount, float speed)
{
    if (!m_pgrnModelInstance || !motion)
        return;
    // Both controls use a time 0.3 seconds back, so the switch is a hard cut. At local time 2.0
    // the old motion is completed as of 1.7, already past, and the new one starts from 1.7, so it
    // is already under way when first sampled.
    const float t = m_fLocalTime - 0.3f;
    if (m_pgrnCtrl)
    {
        GrannySetControlEaseIn(m_pgrnCtrl, false);
        GrannySetControlEaseOut(m_pgrnCtrl, false);
        GrannyCompleteControlAt(m_pgrnCtrl, t);
        GrannyFreeControlIfComplete(m_pgrnCtrl);
    }
    m_pgrnAni = motion->GetRuntimeAnimation();
    m_pgrnCtrl = GrannyPlayControlledAnimation(t, m_pgrnAni, m_pgrnModelInstance);
    if (!m_pgrnCtrl)
        return;
    GrannySetControlSpeed(m_pgrnCtrl, speed);
    GrannySetControlLoopCount(m_pgrnCtrl, loopCount);
    GrannySetControlEaseIn(m_pgrnCtrl, false);
    GrannySetControlEaseOut(m_pgrnCtrl, false);
    // From here Granny frees the control by itself once it has finished, so this comes after all
    // settings are made.
    GrannyFreeControlOnceUnused(m_pgrnCtrl);
}

void CGrannyModelInstance::BlendMotion(const CGrannyMotion* motion, float blendSeconds, int loopCount, float speed)
{
    // Blending needs a pose that this instance samples itself; a borrower's control would not show
    // in the pose it reads.
    if (!m_pgrnModelInstance || !motion || !OwnsWorldPose())
        return;
    const float s = m_fLocalTime;
    const float e = s + blendSeconds;
    // Remembered now because m_pgrnCtrl is replaced below, and the ease-in depends on whether
    // there was a motion to blend from.
    const bool hadControl = m_pgrnCtrl != nullptr;
    if (m_pgrnCtrl)
    {
        // The old motion fades from full weight to none over the blend. With local time 2.0 and a
        // blend of 0.25 seconds it reaches zero at 2.25, the moment at which it is also completed.
        GrannySetControlEaseOutCurve(m_pgrnCtrl, s, e, 1.0f, 1.0f, 0.0f, 0.0f);
        GrannySetControlEaseIn(m_pgrnCtrl, false);
        GrannySetControlEaseOut(m_pgrnCtrl, true);
        GrannyCompleteControlAt(m_pgrnCtrl, e);
        GrannyFreeControlIfComplete(m_pgrnCtrl);
    }
    m_pgrnAni = motion->GetRuntimeAnimation();
    m_pgrnCtrl = GrannyPlayControlledAnimation(s, m_pgrnAni, m_pgrnModelInstance);
    if (!m_pgrnCtrl)
        return;
    GrannySetControlSpeed(m_pgrnCtrl, speed);
    GrannySetControlLoopCount(m_pgrnCtrl, loopCount);
    // Without a previous motion there is nothing to fade from, so the new one has full weight at
    // once.
    if (!hadControl)
    {
        GrannySetControlEaseIn(m_pgrnCtrl, false);
        GrannySetControlEaseOut(m_pgrnCtrl, false);
    }
    else
    {
        GrannySetControlEaseIn(m_pgrnCtrl, true);
        GrannySetControlEaseOut(m_pgrnCtrl, false);
        // Mirrors the fade-out over the same interval, so the old weight falls as the new one
        // rises. A blend of zero length sets no curve.
        if (blendSeconds > 0.0f)
            GrannySetControlEaseInCurve(m_pgrnCtrl, s, e, 0.0f, 0.0f, 1.0f, 1.0f);
    }
    GrannyFreeControlOnceUnused(m_pgrnCtrl);
}

void CGrannyModelInstance::CopyMotion(CGrannyModelInstance* source, bool freeSourceControl)
{
    if (!m_pgrnModelInstance || !source || source == this)
        return;
    if (source->IsMotionPlaying())
    {
        // The old motion ends at once, without a fade. When the source is not playing, this
        // instance keeps its current motion.
        if (m_pgrnCtrl)
            GrannyFreeControl(m_pgrnCtrl);
        m_pgrnAni = source->m_pgrnAni;
        m_pgrnCtrl = GrannyPlayControlledAnimation(m_fLocalTime, m_pgrnAni, m_pgrnModelInstance);
        if (!m_pgrnCtrl)
            return;
        GrannySetControlSpeed(m_pgrnCtrl, GrannyGetControlSpeed(source->m_pgrnCtrl));
        GrannySetControlLoopCount(m_pgrnCtrl, GrannyGetControlLoopCount(source->m_pgrnCtrl));
        GrannySetControlEaseIn(m_pgrnCtrl, true);
        GrannySetControlEaseOut(m_pgrnCtrl, false);
        // Taking over the source's clock, besides its speed and loop count, puts both instances at
        // the same point of the animation. It has to happen before the source's control may be
        // freed below.
        GrannySetControlRawLocalClock(m_pgrnCtrl, GrannyGetControlRawLocalClock(source->m_pgrnCtrl));
        GrannyFreeControlOnceUnused(m_pgrnCtrl);
    }
    if (freeSourceControl && source->m_pgrnCtrl)
    {
        GrannyFreeControl(source->m_pgrnCtrl);
        source->m_pgrnCtrl = nullptr;
    }
}

bool CGrannyModelInstance::IsMotionPlaying() const
{
    return m_pgrnModelInstance && m_pgrnCtrl && !GrannyControlIsComplete(m_pgrnCtrl);
}

void CGrannyModelInstance::SetMotionAtEnd()
{
    if (!m_pgrnModelInstance || !m_pgrnCtrl)
        return;
    // The control's clock jumps to the length of the animation, so the next sampling shows its
    // final pose.
    GrannySetControlRawLocalClock(m_pgrnCtrl, GrannyGetControlLocalDuration(m_pgrnCtrl));
}

void CGrannyModelInstance::UpdateModelClock(uint32_t frequency)
{
    if (!m_pgrnModelInstance || frequency == 0)
        return;
    // Time is counted in 120ths of a second. A negative clock is raised to zero first, because
    // converting a negative float to an unsigned integer is undefined.
    const uint32_t n = uint32_t(std::max(m_fLocalTime, 0.0f) * 120.0f);
    // The number of 120ths per update, rounded down: 30 gives 4, while 50 gives 2 and so up to 60
    // updates a second. A frequency above 120 gives 0, and the clock is not passed on.
    const uint32_t k = 120 / frequency;
    if (k == 0)
        return;
    // Skips the update while the time is still in the same step. With k = 4, going from 120 to 122
    // stays in step 30 and is skipped; 124 enters step 31. Early times, up to k, are not skipped.
    if (n > k && m_dwOldUpdateFrame / k == n / k)
        return;
    m_dwOldUpdateFrame = n;
    GrannyFreeCompletedModelControls(m_pgrnModelInstance);
    GrannySetModelClock(m_pgrnModelInstance, m_fLocalTime);
}

void CGrannyModelInstance::AdvanceTime(float seconds)
{
    m_fSecondsElapsed = seconds;
    // Only the local clock moves here; Granny's model clock follows when UpdateModelClock is
    // called.
    m_fLocalTime += seconds;
}

namespace
{
constexpr uint32_t kModelVertexFormat = CGrannyMesh::kVertexFormat;
constexpr uint32_t kModelVertexSize = CGrannyMesh::kVertexSize;
constexpr uint32_t kTwoPairVertexSize = CGrannyMesh::kTwoPairVertexSize;
// The draw methods recognise the cloth mesh of a flag by this exact vertex count.
constexpr int32_t kFlagClothVertexCount = 630;
} // namespace

void CGrannyModelInstance::DrawDeformThenRigid(int materialType, EPass pass)
{
    if (IsEmpty())
        return;
    // Set once for both lists, since DrawLists only draws vertices in this layout.
    CStateManager::Instance().SetFVF(kModelVertexFormat);
    DrawLists(CGrannyMesh::TYPE_DEFORM, materialType, pass);
    DrawLists(CGrannyMesh::TYPE_RIGID, materialType, pass);
}

void CGrannyModelInstance::DrawOneTextureLists()
{
    DrawDeformThenRigid(0, PASS_MATERIAL);
}

void CGrannyModelInstance::DrawTwoTextureLists()
{
    DrawDeformThenRigid(1, PASS_MATERIAL);
}

void CGrannyModelInstance::DrawOneTextureListsBound()
{
    DrawDeformThenRigid(0, PASS_BOUND);
}

void CGrannyModelInstance::DrawTwoTextureListsBound()
{
    DrawDeformThenRigid(1, PASS_BOUND);
}

void CGrannyModelInstance::DrawUntextured()
{
    if (IsEmpty())
        return;
    CStateManager& states = CStateManager::Instance();
    states.SetFVF(kModelVertexFormat);
    // DrawMesh binds no textures in this pass, so both stages are emptied up front or the last
    // textures used would show.
    states.SetTexture(0, nullptr);
    states.SetTexture(1, nullptr);
    for (int kind : {CGrannyMesh::TYPE_DEFORM, CGrannyMesh::TYPE_RIGID})
        for (int type : {0, 1})
            DrawLists(kind, type, PASS_UNTEXTURED);
}

void CGrannyModelInstance::DrawMeshesTextured(int meshType, int materialType)
{
    DrawBoundLists(meshType, materialType, PASS_BOUND);
}

void CGrannyModelInstance::DrawMeshesUntextured(int meshType, int materialType)
{
    DrawBoundLists(meshType, materialType, PASS_UNTEXTURED);
}

void CGrannyModelInstance::DrawBoundLists(int meshType, int materialType, EPass pass)
{
    if (IsEmpty())
        return;
    // Neither the vertex format nor the stream source is set here, so the caller must have bound
    // both. The vertex buffer and stride below only reach the cloth drawing; the index buffer is
    // bound by DrawMesh.
    CGrannyFlagCloth::SStreams streams;
    streams.vertexBuffer = m_pModel->GetD3DVertexBuffer();
    streams.stride = m_pModel->GetVertexFormatFlags() == kModelVertexFormat ? kModelVertexSize : kTwoPairVertexSize;
    streams.indexBuffer = m_pModel->GetD3DIndexBuffer();
    for (const CGrannyModel::TMeshNode* node = m_pModel->GetMeshNodeList(meshType, materialType); node;
         node = node->pNextMesh)
        DrawMesh(*node, materialType, pass, streams);
}

void CGrannyModelInstance::DrawLists(int meshType, int materialType, EPass pass)
{
    IDirect3DVertexBuffer9* vertices = nullptr;
    // Skinned vertices belong to the instance, or to the shared buffer it was given; rigid ones
    // are common to all instances of the model.
    if (meshType == CGrannyMesh::TYPE_DEFORM)
        vertices = GetDeformableD3DVertexBuffer();
    // Rigid vertices in the 40-byte layout belong to the dungeon blocks' own pass.
    else if (m_pModel->GetVertexFormatFlags() == kModelVertexFormat)
        vertices = m_pModel->GetD3DVertexBuffer();
    const CGrannyModel::TMeshNode* node = m_pModel->GetMeshNodeList(meshType, materialType);
    if (!vertices || !node)
        return;
    CStateManager::Instance().SetStreamSource(0, vertices, kModelVertexSize);
    CGrannyFlagCloth::SStreams streams;
    streams.vertexBuffer = vertices;
    streams.stride = kModelVertexSize;
    streams.indexBuffer = m_pModel->GetD3DIndexBuffer();
    for (; node; node = node->pNextMesh)
        DrawMesh(*node, materialType, pass, streams);
}

void CGrannyModelInstance::DrawMesh(const CGrannyModel::TMeshNode& node, int materialType, EPass pass,
                                    const CGrannyFlagCloth::SStreams& streams)
{
    CStateManager& states = CStateManager::Instance();
    const CGrannyMesh& mesh = *node.pMesh;
    // The base vertex differs from mesh to mesh, so it goes into a copy and the streams of the
    // pass stay unchanged.
    CGrannyFlagCloth::SStreams meshStreams = streams;
    meshStreams.baseVertexIndex = uint32_t(mesh.GetVertexBasePosition());
    states.SetIndices(streams.indexBuffer, meshStreams.baseVertexIndex);
    if (size_t(node.iMesh) < m_meshMatrices.size())
    {
        const D3DXMATRIX world = FlagCorrection(m_meshMatrices[size_t(node.iMesh)]);
        states.SetTransform(D3DTS_WORLD, &world);
    }
    for (const CGrannyMesh::TTriGroupNode* group = mesh.GetTriGroupNodeList(materialType); group;
         group = group->pNextTriGroupNode)
    {
        CGraphicBase::AddFaceCount(uint32_t(group->triCount));
        // The index is looked up in the instance's palette, not the model's, so materials set on
        // this instance take effect. A group without a material is still drawn, with the current
        // state.
        CGrannyMaterial* material = m_kMtrlPal.GetMaterial(uint32_t(group->mtrlIndex));
        if (pass == PASS_UNTEXTURED || !material)
        {
            DrawGroup(mesh, group->idxPos, group->triCount);
            continue;
        }
        if (pass == PASS_BOUND)
        {
            states.SetTexture(0, material->GetD3DTexture(0));
            states.SetTexture(1, material->GetD3DTexture(1));
            const bool cloth =
                IsFlag("flag_w") && mesh.GetVertexCount() == kFlagClothVertexCount && group->triCount == 4;
            // The regular triangles are the fallback, used for other groups and whenever the cloth
            // could not be drawn.
            if (!cloth || !DrawCloth(true, meshStreams))
                DrawGroup(mesh, group->idxPos, group->triCount);
            continue;
        }
        // As long as the stored data has no image, its specular values are written into each
        // material just before use.
        if (!m_kMaterialData.pImage)
            material->SetSpecularInfo(m_kMaterialData.isSpecularEnable != 0, m_kMaterialData.fSpecularPower,
                                      m_kMaterialData.bSphereMapIndex);
        material->ApplyRenderState();
        DrawMaterialGroup(mesh, *group, meshStreams);
        // Undoes the state set by ApplyRenderState, so one material's settings do not leak into
        // the next group.
        material->RestoreRenderState();
    }
}

void CGrannyModelInstance::DrawMaterialGroup(const CGrannyMesh& mesh, const CGrannyMesh::TTriGroupNode& group,
                                             const CGrannyFlagCloth::SStreams& streams)
{
    const bool flag = (IsFlag("flag_w") || IsFlag("flag_e")) && mesh.GetVertexCount() == kFlagClothVertexCount;
    if (flag && group.triCount == 12)
    {
        // The first 8 of the 12 triangles are regular geometry and the last 4 are the cloth. If
        // the cloth is not drawn, those 4 start at index 24, since 8 triangles use 3 indices each.
        DrawGroup(mesh, group.idxPos, 8);
        if (!DrawCloth(false, streams))
            DrawGroup(mesh, group.idxPos + 24, 4);
        return;
    }
    // A group of 4 triangles is cloth only. If it cannot be drawn as such, control falls through
    // to the regular draw.
    if (flag && group.triCount == 4 && DrawCloth(true, streams))
        return;
    DrawGroup(mesh, group.idxPos, group.triCount);
}

void CGrannyModelInstance::DrawGroup(const CGrannyMesh& mesh, int32_t firstIndex, int32_t triangleCount) const
{
    // The device adds the base position to every index, so indices count from the mesh's own first
    // vertex: with base 100, index 5 reads vertex 105.
    CStateManager::Instance().DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, uint32_t(mesh.GetVertexCount()),
                                                   uint32_t(firstIndex), uint32_t(triangleCount),
                                                   mesh.GetVertexBasePosition());
}

bool CGrannyModelInstance::DrawCloth(bool fourTriangleForm, const CGrannyFlagCloth::SStreams& streams) const
{
    const bool flagW = IsFlag("flag_w");
    // The "flag_w" cloth waves on the shared clock, so every such flag shows the same phase.
    const float seconds = flagW && CTimer::InstancePtr() ? CTimer::Instance().GetCurrentSecond() : m_fLocalTime;
    // A "flag_e" cloth runs on the instance's local time instead, as does "flag_w" when no timer
    // exists. The result tells the caller whether it still has to draw the regular triangles.
    return CGrannyFlagCloth::Draw(seconds, fourTriangleForm, flagW, streams);
}
