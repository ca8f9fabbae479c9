/*
 * Keeps several instances of a model, one per detail level, and passes motion, pose and draw calls
 * to the current one, while materials and device objects go to all of them. AddModel fills the
 * list, UpdateLODLevel picks from it by distance, and SetCurrentModelInstance carries the motion
 * over and renews the attachments. Controllers attached to each other are linked by plain pointers
 * in both directions, which Clear cuts before the instances go. The levels share one deform
 * buffer, which comes from a static pool sorted by size and returns there on Reset.
 */
#include "model/GrannyLODController.h"

#include "base/LogFile.h"
#include "base/ReferencePointer.h"
#include "base/Timer.h"
#include "model/GraphicThing.h"

#include <algorithm>
#include <cmath>

namespace
{
const D3DXMATRIX kIdentity(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
} // namespace

CGrannyLODController::~CGrannyLODController()
{
    Reset();
}

void CGrannyLODController::Reset()
{
    // Clear comes first: it still needs the parent pointer to detach, and it gives up the
    // instances before the buffer they deform into is released.
    Clear();
    ReleaseDeformBuffer(m_pkSharedDeformableVertexBuffer);
    m_pkSharedDeformableVertexBuffer = nullptr;
    m_pParentLODController = nullptr;
    m_fLODLimit = 0.0f;
    m_dwUpdateFrequency = 120;
}

void CGrannyLODController::AddModel(CGraphicThing* thing, int modelIndex, CGrannyLODController* skeletonController)
{
    if (!thing || (skeletonController && skeletonController->m_que_pkModelInst.empty()))
        return;
    // Holds a reference until return, so the thing can't go away while its model is in use here.
    CReferencePointer<CGraphicThing> hold(thing);
    if (modelIndex < 0 || modelIndex >= thing->GetModelCount())
        return;
    CGrannyModel* model = thing->GetModelPointer(modelIndex);
    if (!model || !model->GetRuntimeModel())
        return;

    CGrannyModelInstance* instance = CGrannyModelInstance::New();
    // The buffer must be ready before CreateFromModel receives it. The new instance isn't in the
    // list yet, so the loop in EnsureDeformBuffer doesn't reach it.
    EnsureDeformBuffer(uint32_t(std::max(model->GetDeformVertexCount(), 0)));
    // Passes the address of the other controller's current pointer rather than the instance, so
    // that a later change of level there can be seen through it.
    instance->CreateFromModel(model, m_pkSharedDeformableVertexBuffer,
                              skeletonController ? &skeletonController->m_pCurrentModelInstance : nullptr);
    instance->UpdatePose(kIdentity);
    // Just the first model becomes current and sets the distance limit. A box of 300 x 200 x 450
    // has extent 450 and gets 5000; an extent of 500 or more gets 25000.
    if (!m_pCurrentModelInstance)
    {
        m_pCurrentModelInstance = instance;
        D3DXVECTOR3 minimum, maximum;
        instance->GetBoundBox(&minimum, &maximum);
        const float extent = std::max({maximum.x - minimum.x, maximum.y - minimum.y, maximum.z - minimum.z});
        m_fLODLimit = extent < 500.0f ? 5000.0f : 25000.0f;
    }
    // Each model goes in front, so adding A, B, C gives C, B, A. The highest level is the first
    // one added, and it is used close up: add models from finest to coarsest.
    m_que_pkModelInst.insert(m_que_pkModelInst.begin(), instance);
}

void CGrannyLODController::Clear()
{
    // Has to run while this controller still has its instance, because DetachModelInstance returns
    // at once for a source without one.
    if (m_pParentLODController)
        m_pParentLODController->DetachModelInstance(this);
    m_pCurrentModelInstance = nullptr;
    // Instances hanging from ours must not keep pointing at instances that go back to the pool.
    for (TAttachingModelData& attached : m_AttachedModelDataVector)
    {
        if (CGrannyModelInstance* child = attached.pkLODController->GetModelInstance())
            child->SetParent(nullptr, 0);
        // Without this the child would later call into a controller that no longer lists it, or no
        // longer exists.
        attached.pkLODController->m_pParentLODController = nullptr;
    }
    m_AttachedModelDataVector.clear();
    for (CGrannyModelInstance* instance : m_que_pkModelInst)
        CGrannyModelInstance::Delete(instance);
    m_que_pkModelInst.clear();
    m_bLODLevel = 0;
}

void CGrannyLODController::UpdateLODLevel(float targetDistance, float eyeDistance)
{
    const size_t count = m_que_pkModelInst.size();
    // With fewer than two levels there is nothing to choose, and the update frequency stays as it
    // was.
    if (count < 2)
        return;
    CGrannyModelInstance* chosen = nullptr;
    // Near the target the finest level is used wherever the camera is, and ms_isMinLODMode isn't
    // consulted.
    if (targetDistance <= 500.0f)
    {
        m_dwUpdateFrequency = 120;
        SetLODLevel(uint32_t(count - 1));
        chosen = m_que_pkModelInst.back();
    }
    else
    {
        const float limit = m_fLODLimit;
        // The distance left before the limit, from 0 to limit. The inner max keeps the upper bound
        // from dropping below 0, which std::clamp doesn't allow.
        const float h = std::clamp(limit - eyeDistance, 0.0f, std::max(limit, 0.0f));
        // Falls from 120 at the eye to 30 at the limit, in steps of 10. With limit 5000 and eye
        // distance 2000, h is 3000, and 54 + 30 = 84 becomes 80.
        m_dwUpdateFrequency = limit == 0.0f ? 30 : uint32_t(h * 90.0f / limit + 30.0f) / 10 * 10;
        uint32_t level = 0;
        // Small models use fixed bands counted down from the finest level: four levels at distance
        // 1800 give band 2, so level 1. Large ones split the limit evenly: with 25000, four levels
        // and distance 10000, 15000 / 6250 gives level 2.
        if (limit <= 5000.0f)
        {
            const uint32_t band = eyeDistance < 500.0f ? 0 : eyeDistance < 1500.0f ? 1 : eyeDistance < 2500.0f ? 2 : 3;
            level = uint32_t(count - 1) - std::min<uint32_t>(band, uint32_t(count - 1));
        }
        else
            level = uint32_t(h / (limit / float(count)));
        if (ms_isMinLODMode)
            level = 0;
        SetLODLevel(level);
        // Reads the stored level, not level: at eye distance 0 the division yields 4 for four
        // levels, which SetLODLevel has cut to 3.
        chosen = m_que_pkModelInst[m_bLODLevel];
    }
    // Switching copies motion and renews attachments, so it is done just when the choice changes.
    if (chosen != m_pCurrentModelInstance)
        SetCurrentModelInstance(chosen);
}

void CGrannyLODController::SetLODLevel(uint32_t level)
{
    if (m_que_pkModelInst.empty())
        return;
    m_bLODLevel = uint8_t(std::min<uint32_t>(level, uint32_t(m_que_pkModelInst.size() - 1)));
}

void CGrannyLODController::SetCurrentModelInstance(CGrannyModelInstance* instance)
{
    // The copy must come before the pointer is replaced, as the old instance is its source. The
    // other levels aren't advanced by UpdateTime and catch up here.
    if (instance && m_pCurrentModelInstance)
        instance->CopyMotion(m_pCurrentModelInstance, true);
    m_pCurrentModelInstance = instance;
    // Both directions need renewing: children have to hang from the new instance, and the new
    // instance from the parent's.
    RefreshAttachedModelInstance();
    if (m_pParentLODController)
        m_pParentLODController->RefreshAttachedModelInstance();
}

void CGrannyLODController::RefreshAttachedModelInstance()
{
    if (!m_pCurrentModelInstance)
        return;
    for (size_t i = 0; i < m_AttachedModelDataVector.size(); ++i)
    {
        const TAttachingModelData& attached = m_AttachedModelDataVector[i];
        CGrannyModelInstance* child = attached.pkLODController->GetModelInstance();
        if (!child)
        {
            Tracenf("CGrannyLODController::RefreshAttachedModelInstance : "
                    "m_AttachedModelDataVector[%d]->pkLODController->GetModelIntance()==nullptr",
                    int(i));
            // The entry stays in the list, so a later refresh attaches the child once it has an
            // instance.
            continue;
        }
        child->AttachTo(m_pCurrentModelInstance, attached.strBoneName.c_str());
    }
}

void CGrannyLODController::RemoveAttached(CGrannyLODController* source)
{
    m_AttachedModelDataVector.erase(
        std::remove_if(m_AttachedModelDataVector.begin(), m_AttachedModelDataVector.end(),
                       [source](const TAttachingModelData& d) { return d.pkLODController == source; }),
        m_AttachedModelDataVector.end());
}

void CGrannyLODController::AttachModelInstance(CGrannyLODController* source, const char* boneName)
{
    if (!source || source == this || !source->GetModelInstance() || !boneName)
        return;
    // Without an instance here the entry is still recorded below, for a later
    // RefreshAttachedModelInstance to act on.
    if (m_pCurrentModelInstance)
        source->GetModelInstance()->AttachTo(m_pCurrentModelInstance, boneName);
    source->m_pParentLODController = this;
    // Removing first leaves one entry per source, so attaching again with another bone replaces
    // the old one.
    RemoveAttached(source);
    m_AttachedModelDataVector.push_back({source, boneName});
}

void CGrannyLODController::DetachModelInstance(CGrannyLODController* source)
{
    if (!source || !source->GetModelInstance())
        return;
    if (m_pCurrentModelInstance)
        source->GetModelInstance()->SetParent(nullptr, 0);
    RemoveAttached(source);
    source->m_pParentLODController = nullptr;
}

void CGrannyLODController::UpdateTime(float step)
{
    if (!m_pCurrentModelInstance)
        return;
    // Uses the frequency chosen by the last UpdateLODLevel, so distant models can be updated less
    // often.
    m_pCurrentModelInstance->UpdateModelClock(m_dwUpdateFrequency);
    m_pCurrentModelInstance->AdvanceTime(step);
}

void CGrannyLODController::PlayMotion(const CGrannyMotion* motion, int loopCount, float speed)
{
    if (m_pCurrentModelInstance)
        m_pCurrentModelInstance->PlayMotion(motion, loopCount, speed);
}

void CGrannyLODController::BlendMotion(const CGrannyMotion* motion, float blendSeconds, int loopCount, float speed)
{
    if (m_pCurrentModelInstance)
        m_pCurrentModelInstance->BlendMotion(motion, blendSeconds, loopCount, speed);
}

void CGrannyLODController::SetMotionAtEnd()
{
    if (m_pCurrentModelInstance)
        m_pCurrentModelInstance->SetMotionAtEnd();
}

void CGrannyLODController::SetLocalTime(float seconds)
{
    if (m_pCurrentModelInstance)
        m_pCurrentModelInstance->SetLocalTime(seconds);
}

void CGrannyLODController::ResetLocalTime()
{
    if (m_pCurrentModelInstance)
        m_pCurrentModelInstance->ResetLocalTime();
}

void CGrannyLODController::Deform(const D3DXMATRIX& world)
{
    if (m_pCurrentModelInstance)
        m_pCurrentModelInstance->Deform(world);
}

void CGrannyLODController::UpdatePose(const D3DXMATRIX& world)
{
    if (m_pCurrentModelInstance)
        m_pCurrentModelInstance->UpdatePose(world);
}

void CGrannyLODController::GetBoundBox(D3DXVECTOR3* minimum, D3DXVECTOR3* maximum) const
{
    if (m_pCurrentModelInstance)
        m_pCurrentModelInstance->GetBoundBox(minimum, maximum);
}

// Without a current instance the result is false and distance is left untouched.
bool CGrannyLODController::Intersect(const D3DXMATRIX& world, float* distance) const
{
    return m_pCurrentModelInstance && m_pCurrentModelInstance->Intersect(world, distance);
}

void CGrannyLODController::DeformAllLevels(const D3DXMATRIX& world)
{
    for (CGrannyModelInstance* instance : m_que_pkModelInst)
        instance->Deform(world);
}

// Goes to all levels so that a switch doesn't change the look. Settings aren't kept here, so a
// model added afterwards doesn't receive them.
void CGrannyLODController::SetMaterialData(const char* textureFileName, const SModelMaterialData& data)
{
    for (CGrannyModelInstance* instance : m_que_pkModelInst)
        instance->SetMaterialData(textureFileName, data);
}

void CGrannyLODController::SetMaterialImagePointer(const char* textureFileName, CGraphicImage* image)
{
    for (CGrannyModelInstance* instance : m_que_pkModelInst)
        instance->SetMaterialImagePointer(textureFileName, image);
}

void CGrannyLODController::SetSpecularInfo(const char* textureFileName, bool enabled, float power)
{
    for (CGrannyModelInstance* instance : m_que_pkModelInst)
        instance->SetSpecularInfo(textureFileName, enabled, power);
}

void CGrannyLODController::CreateDeviceObjects()
{
    for (CGrannyModelInstance* instance : m_que_pkModelInst)
        instance->CreateDeviceObjects();
}

void CGrannyLODController::DestroyDeviceObjects()
{
    for (CGrannyModelInstance* instance : m_que_pkModelInst)
        instance->DestroyDeviceObjects();
}

// The four list draws follow two choices: opaque takes the one-texture lists and blended the
// two-texture lists, while the TwoTextures forms call the Bound version of each.
void CGrannyLODController::DrawOpaque()
{
    if (m_pCurrentModelInstance)
        m_pCurrentModelInstance->DrawOneTextureLists();
}

void CGrannyLODController::DrawOpaqueTwoTextures()
{
    if (m_pCurrentModelInstance)
        m_pCurrentModelInstance->DrawOneTextureListsBound();
}

void CGrannyLODController::DrawBlended()
{
    if (m_pCurrentModelInstance)
        m_pCurrentModelInstance->DrawTwoTextureLists();
}

void CGrannyLODController::DrawBlendedTwoTextures()
{
    if (m_pCurrentModelInstance)
        m_pCurrentModelInstance->DrawTwoTextureListsBound();
}

void CGrannyLODController::DrawUntextured()
{
    if (m_pCurrentModelInstance)
        m_pCurrentModelInstance->DrawUntextured();
}

void CGrannyLODController::EnsureDeformBuffer(uint32_t vertexCount)
{
    // The buffer grows but doesn't shrink. Old contents aren't copied into a larger one, so the
    // current instance has to be deformed again before drawing.
    if (m_pkSharedDeformableVertexBuffer && m_pkSharedDeformableVertexBuffer->GetVertexCount() >= vertexCount)
        return;
    ReleaseDeformBuffer(m_pkSharedDeformableVertexBuffer);
    m_pkSharedDeformableVertexBuffer = AcquireDeformBuffer(vertexCount);
    // Every level deforms into the one shared buffer: the earlier levels move to the new one.
    for (CGrannyModelInstance* instance : m_que_pkModelInst)
        instance->SetSharedDeformBuffer(m_pkSharedDeformableVertexBuffer);
}

CGraphicVertexBuffer* CGrannyLODController::AcquireDeformBuffer(uint32_t vertexCount)
{
    if (vertexCount == 0)
        return &ms_emptyDeformBuffer;
    if (ms_preallocationPending)
        FillDeformBufferPool();
    // Subtracting 1 keeps an exact multiple in the lower class: kDeformBufferStep vertices give
    // class 0, one more gives class 1.
    const uint32_t bufferClass = (vertexCount - 1) / kDeformBufferStep;
    if (bufferClass < kDeformBufferClasses && !ms_freeDeformBuffers[bufferClass].empty())
    {
        // Ownership is taken out before pop_back, which would otherwise destroy the buffer along
        // with its list entry.
        CGraphicVertexBuffer* buffer = ms_freeDeformBuffers[bufferClass].back().release();
        ms_freeDeformBuffers[bufferClass].pop_back();
        return buffer;
    }
    if (!ms_hasCreatedBuffer)
    {
        ms_hasCreatedBuffer = true;
        ms_firstBufferTime = TimerGetMSec();
    }
    // Rounded up to the top of its class, so the buffer can later serve any request of that class.
    const uint32_t size = (bufferClass + 1) * kDeformBufferStep;
    auto buffer = std::make_unique<CGraphicVertexBuffer>();
    // A failure is logged, and the object is returned all the same, so callers don't get null
    // here.
    if (!buffer->Create(size, CGrannyModelInstance::kDeformVertexFormat, D3DUSAGE_DYNAMIC | D3DUSAGE_WRITEONLY,
                        D3DPOOL_DEFAULT))
        TraceError("NEW_ERROR %8d: %d(%d)", int((TimerGetMSec() - ms_firstBufferTime) / 1000), int(size),
                   int(vertexCount));
    return buffer.release();
}

void CGrannyLODController::ReleaseDeformBuffer(CGraphicVertexBuffer* buffer)
{
    // The empty buffer is a shared static object and must not be deleted or pooled.
    if (!buffer || buffer == &ms_emptyDeformBuffer)
        return;
    // From here each early return deletes the buffer, which is how sizes outside the pool's
    // classes are dropped.
    std::unique_ptr<CGraphicVertexBuffer> owned(buffer);
    const uint32_t count = owned->GetVertexCount();
    // Counts from 1, unlike in AcquireDeformBuffer: twice the step gives 2 and goes to list 1,
    // where a request of that size looks.
    const uint32_t bufferClass = count / kDeformBufferStep;
    if (count == 0 || count % kDeformBufferStep != 0 || bufferClass == 0 || bufferClass > kDeformBufferClasses)
        return;
    ms_freeDeformBuffers[bufferClass - 1].push_back(std::move(owned));
}

void CGrannyLODController::PreallocateDeformBuffers()
{
    // Just sets a flag; the buffers are made at the first request for a nonzero vertex count.
    ms_preallocationPending = true;
}

void CGrannyLODController::FillDeformBufferPool()
{
    // Cleared first because AcquireDeformBuffer calls this method while the flag is set, which
    // would recurse without end.
    ms_preallocationPending = false;
    const struct
    {
        uint32_t vertices;
        int count;
    } sets[] = {{500, 40}, {1000, 20}, {1500, 20}, {2000, 40}, {3000, 20}};
    for (const auto& set : sets)
    {
        // All buffers of a set are acquired before any is released. Released one by one, the same
        // buffer would come back each time and the pool would gain one instead of, say, 40.
        std::vector<CGraphicVertexBuffer*> made;
        for (int i = 0; i < set.count; ++i)
            made.push_back(AcquireDeformBuffer(set.vertices));
        for (CGraphicVertexBuffer* buffer : made)
            ReleaseDeformBuffer(buffer);
    }
}

void CGrannyLODController::DestroyDeformBufferPool()
{
    // Also cancels a pending fill. Buffers in use aren't in the lists and stay alive, to be pooled
    // again when released.
    ms_preallocationPending = false;
    for (auto& list : ms_freeDeformBuffers)
        list.clear();
}

size_t CGrannyLODController::GetFreeDeformBufferCount(int bufferClass)
{
    return bufferClass >= 0 && bufferClass < kDeformBufferClasses ? ms_freeDeformBuffers[bufferClass].size() : 0;
}
