/*
 * Runs a drawable object made of numbered slots, each with a level-of-detail controller that holds
 * the slot's model instance. Setup goes in order: reserve the slots, register the model files,
 * then SetModelInstance builds a slot from them. In each frame OnUpdate chooses the detail level
 * and advances time, a deform call poses the slots, and the render calls draw them. Slot 0 is the
 * body: height, bounding sphere, picking and the placing of the two back slots all read it.
 * Cleared instances hand their controllers to a pool shared by all instances.
 */
#include "model/GraphicThingInstance.h"

#include "base/LogFile.h"
#include "base/Timer.h"
#include "graphics/CameraManager.h"
#include "model/AttributeInstance.h"
#include "platform/granny/GrannySparePool.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace
{
// The two back slots map to entries 0 and 1 of m_backSlots by subtracting kBackSlotFirst, so the
// two numbers must stay adjacent.
constexpr int kBackSlotFirst = 5;
constexpr int kBackSlotSecond = 6;

D3DXVECTOR3 Transform(const D3DXVECTOR3& p, const D3DXMATRIX& m)
{
    D3DXVECTOR3 out;
    D3DXVec3TransformCoord(&out, &p, &m);
    return out;
}

// The level-of-detail controllers of cleared instances, reset: a crowd's bodies take one or two
// each, and the next body takes them with their lists' capacity.
granny_internal::CGrannySparePool<std::unique_ptr<CGrannyLODController>>& SpareControllers()
{
    static granny_internal::CGrannySparePool<std::unique_ptr<CGrannyLODController>> pool;
    return pool;
}

void GiveBackControllers(std::vector<std::unique_ptr<CGrannyLODController>>& controllers)
{
    // In order, as clearing the list destroys them: a parent lets its children go first.
    for (std::unique_ptr<CGrannyLODController>& controller : controllers)
    {
        // Reset comes before Give, so a controller waiting in the pool carries nothing over from
        // the body that used it.
        controller->Reset();
        SpareControllers().Give(std::move(controller));
    }
    controllers.clear();
}
} // namespace

CGraphicThingInstance::CGraphicThingInstance()
{
    // A virtual call made in a constructor stays in this class, so a derived class has to set up
    // its own fields.
    OnInitialize();
}

CGraphicThingInstance::~CGraphicThingInstance()
{
    OnClear();
}

CGraphicThingInstance* CGraphicThingInstance::New()
{
    return ms_pool.Alloc();
}

void CGraphicThingInstance::Delete(CGraphicThingInstance* instance)
{
    if (!instance)
        return;
    // The instance is emptied before it goes back to the pool, since New may hand the same object
    // out again.
    instance->Clear();
    ms_pool.Free(instance);
}

void CGraphicThingInstance::DestroySystem()
{
    ms_pool.Destroy();
}

void CGraphicThingInstance::Initialize()
{
    CGraphicObjectInstance::Initialize();
    OnInitialize();
}

void CGraphicThingInstance::OnInitialize()
{
    m_bDeformed = false;
    m_fLastLocalTime = m_fLocalTime = m_fDelay = m_fSecondElapsed = 0.0f;
    // Starting value, in seconds, for the running average that OnUpdate keeps.
    m_fAverageSecondElapsed = 0.03f;
    // A radius of zero or less means that the sphere has not been computed; GetBoundingSphere then
    // measures the body on its next call.
    m_fRadius = -1.0f;
    m_v3Center = D3DXVECTOR3(0.0f, 0.0f, 0.0f);
    ResetLocalTime();
}

CGrannyLODController* CGraphicThingInstance::GetLODControllerPointer(int slot) const
{
    return CheckModelInstanceIndex(slot) ? m_LODControllerVector[size_t(slot)].get() : nullptr;
}

CGrannyModelInstance* CGraphicThingInstance::GetModelInstance(int slot) const
{
    CGrannyLODController* controller = GetLODControllerPointer(slot);
    return controller ? controller->GetModelInstance() : nullptr;
}

void CGraphicThingInstance::OnRender()
{
    // Nothing is drawn until one of the deform calls has run since the last OnInitialize, because
    // the slots have no pose for this body before that.
    if (!m_bDeformed)
        return;
    for (auto& controller : m_LODControllerVector)
        if (controller->HasModelInstance())
            controller->DrawOpaque();
}

void CGraphicThingInstance::OnBlendRender()
{
    if (!m_bDeformed)
        return;
    for (auto& controller : m_LODControllerVector)
        if (controller->HasModelInstance())
            controller->DrawBlended();
}

void CGraphicThingInstance::OnRenderUntextured()
{
    if (!m_bDeformed)
        return;
    for (auto& controller : m_LODControllerVector)
        if (controller->HasModelInstance())
            controller->DrawUntextured();
}

void CGraphicThingInstance::OnRenderAnyState()
{
    // Unlike OnRender this does not look at m_bDeformed, so it also draws an instance that has not
    // been deformed yet.
    for (auto& controller : m_LODControllerVector)
        if (controller->HasModelInstance())
            controller->DrawOpaque();
}

void CGraphicThingInstance::OnRenderAnyStateSecond()
{
    OnRenderAnyState();
}

void CGraphicThingInstance::OnClear()
{
    // The controllers go first, while the things whose models they were built from are still held
    // by the lists below.
    GiveBackControllers(m_LODControllerVector);
    m_motionThings.clear();
    m_sharedMotionThings.reset();
    // The slots' lists are kept, emptied, for the next body this pooled instance becomes.
    for (std::vector<TThingHolder>& things : m_modelThingSetVector)
    {
        things.clear();
        m_spareThingLists.push_back(std::move(things));
    }
    m_modelThingSetVector.clear();
}

void CGraphicThingInstance::ReserveModelInstance(int count)
{
    // The old controllers are given back, not kept, so the slots come out empty and
    // SetModelInstance has to fill them again. A negative count gives no slots.
    GiveBackControllers(m_LODControllerVector);
    m_LODControllerVector.reserve(size_t(std::max(count, 0)));
    for (int i = 0; i < count; ++i)
    {
        std::unique_ptr<CGrannyLODController> controller = SpareControllers().Take();
        // Take may come back empty, and then a new controller is made. With three slots and one
        // spare, one is reused and two are created. No entry is ever null, which is why the loops
        // over this list use the pointers untested.
        m_LODControllerVector.push_back(controller ? std::move(controller) : std::make_unique<CGrannyLODController>());
    }
}

void CGraphicThingInstance::ReserveModelThing(int count)
{
    // Slots that already exist keep their things here, unlike in ReserveModelInstance. Growing
    // from 2 to 5 with two spare lists gives those to slots 2 and 3, and slot 4 starts with a new
    // list.
    const size_t kept = m_modelThingSetVector.size();
    m_modelThingSetVector.resize(size_t(std::max(count, 0)));
    for (size_t slot = kept; slot < m_modelThingSetVector.size() && !m_spareThingLists.empty(); ++slot)
    {
        m_modelThingSetVector[slot] = std::move(m_spareThingLists.back());
        m_spareThingLists.pop_back();
    }
}

void CGraphicThingInstance::PrefetchOwnedLists() const
{
    // Changes no state; it only asks for the lists' storage to be brought near before it is used.
    platform::PrefetchStorage(m_LODControllerVector);
    platform::PrefetchStorage(m_modelThingSetVector);
    platform::PrefetchStorage(m_spareThingLists);
}

bool CGraphicThingInstance::CheckModelInstanceIndex(int slot) const
{
    return slot >= 0 && size_t(slot) < m_LODControllerVector.size();
}

bool CGraphicThingInstance::CheckModelThingIndex(int slot) const
{
    return slot >= 0 && size_t(slot) < m_modelThingSetVector.size();
}

bool CGraphicThingInstance::CheckMotionThingIndex(uint32_t key) const
{
    return FindMotionThing(key) != nullptr;
}

const CGraphicThingInstance::TThingHolder* CGraphicThingInstance::FindMotionThing(uint32_t key) const
{
    // The instance's own motions are searched before the shared set, so an own entry wins if a key
    // is in both.
    if (const TThingHolder* own = ::FindMotionThing(m_motionThings, key))
        return own;
    return m_sharedMotionThings ? ::FindMotionThing(*m_sharedMotionThings, key) : nullptr;
}

bool CGraphicThingInstance::RegisterModelThing(int slot, CGraphicThing* thing)
{
    if (!CheckModelThingIndex(slot))
    {
        TraceError("CGraphicThingInstance::RegisterModelThing(iModelThing=%d, pModelThing=%s)\n", slot,
                   thing ? thing->GetFileName() : "(null)");
        return false;
    }
    std::vector<TThingHolder>& things = m_modelThingSetVector[size_t(slot)];
    // Replaces whatever the slot held, so this must come before RegisterLODThing, which appends
    // further levels. A null thing just leaves the slot empty, and SetModelInstance then clears
    // its target and adds no model.
    things.clear();
    if (thing)
        things.emplace_back(thing);
    return true;
}

bool CGraphicThingInstance::RegisterLODThing(int slot, CGraphicThing* thing)
{
    if (!CheckModelThingIndex(slot))
        return false;
    m_modelThingSetVector[size_t(slot)].emplace_back(thing);
    return true;
}

bool CGraphicThingInstance::RegisterMotionThing(uint32_t key, CGraphicThing* thing)
{
    // A key that the shared set already holds is refused, and the motion is not added to the
    // instance's own list.
    if (m_sharedMotionThings && ::FindMotionThing(*m_sharedMotionThings, key))
        return false;
    return AddMotionThing(m_motionThings, key, thing);
}

bool CGraphicThingInstance::SetModelInstance(int targetSlot, int thingSlot, int modelIndex, int skeletonSlot)
{
    // All indices are checked before the target is cleared, so a call with a bad slot leaves the
    // model that was there in place.
    if (!CheckModelInstanceIndex(targetSlot) || !CheckModelThingIndex(thingSlot))
    {
        TraceError("CGraphicThingInstance::SetModelInstance(iDstModelInstance=%d, pModelThing=%d, iSrcModel=%d)\n",
                   targetSlot, thingSlot, modelIndex);
        return false;
    }
    CGrannyLODController* target = m_LODControllerVector[size_t(targetSlot)].get();
    CGrannyLODController* skeleton = nullptr;
    // With -1 the target is built without another slot's skeleton; any other value must be a valid
    // slot, whose controller is passed on as the skeleton's owner.
    if (skeletonSlot != -1)
    {
        if (!CheckModelInstanceIndex(skeletonSlot))
        {
            TraceError("CGraphicThingInstance::SetModelInstanceByOtherSkeletonInstance(iSkelInstance=%d, "
                       "iDstModelInstance=%d, pModelThing=%d, iSrcModel=%d)\n",
                       skeletonSlot, targetSlot, thingSlot, modelIndex);
            return false;
        }
        skeleton = m_LODControllerVector[size_t(skeletonSlot)].get();
    }
    target->Clear();
    // The levels are added in the order in which they were registered. An empty holder ends the
    // call with false, and the levels before it stay added.
    for (const TThingHolder& holder : m_modelThingSetVector[size_t(thingSlot)])
    {
        if (!holder)
            return false;
        target->AddModel(holder.GetPointer(), modelIndex, skeleton);
    }
    return true;
}

void CGraphicThingInstance::AttachModelInstance(int targetSlot, const char* boneName, CGraphicThingInstance& other,
                                                int sourceSlot)
{
    if (!CheckModelInstanceIndex(targetSlot) || !other.CheckModelInstanceIndex(sourceSlot))
    {
        TraceError(
            "CGraphicThingInstance::AttachModelInstance(iDstModelInstance=%d, c_szBoneName=%s, iSrcModelInstance=%d)",
            targetSlot, boneName ? boneName : "", sourceSlot);
        return;
    }
    // Only a plain pointer is passed: the source controller stays owned by its own slot in the
    // other object.
    m_LODControllerVector[size_t(targetSlot)]->AttachModelInstance(
        other.m_LODControllerVector[size_t(sourceSlot)].get(), boneName);
}

void CGraphicThingInstance::AttachModelInstance(int targetSlot, const char* boneName, int sourceSlot)
{
    AttachModelInstance(targetSlot, boneName, *this, sourceSlot);
}

void CGraphicThingInstance::DetachModelInstance(int targetSlot, CGraphicThingInstance& other, int sourceSlot)
{
    // A bad slot is passed over without a trace here, unlike in AttachModelInstance.
    if (!CheckModelInstanceIndex(targetSlot) || !other.CheckModelInstanceIndex(sourceSlot))
        return;
    m_LODControllerVector[size_t(targetSlot)]->DetachModelInstance(
        other.m_LODControllerVector[size_t(sourceSlot)].get());
}

void CGraphicThingInstance::SetMaterialData(int slot, const char* textureFileName, const SModelMaterialData& data)
{
    if (slot < 0 || size_t(slot) >= m_LODControllerVector.size())
    {
        TraceError("CGraphicThingInstance::SetMaterialData(ePart(%d)<uPartCount(%d)) - ePart OUT OF RANGE", slot,
                   GetLODControllerCount());
        return;
    }
    if (!m_LODControllerVector[size_t(slot)])
    {
        TraceError("CGraphicThingInstance::SetMaterialData(ePart(%d)) - ePart Data is Null", slot);
        return;
    }
    m_LODControllerVector[size_t(slot)]->SetMaterialData(textureFileName, data);
}

void CGraphicThingInstance::SetMaterialImagePointer(int slot, const char* textureFileName, CGraphicImage* image)
{
    // These two names serve the traces only and are made printable up front; the controller is
    // given the original arguments, null or not.
    const char* imageName = image ? image->GetFileName() : "(null)";
    const char* textureName = textureFileName ? textureFileName : "(null)";
    if (slot < 0 || size_t(slot) >= m_LODControllerVector.size())
    {
        TraceError("CGraphicThingInstance::SetMaterialImagePointer(ePart(%d)<uPartCount(%d), c_szImageName=%s, "
                   "pImage=%s) - ePart OUT OF RANGE",
                   slot, GetLODControllerCount(), textureName, imageName);
        return;
    }
    if (!m_LODControllerVector[size_t(slot)])
    {
        TraceError("CGraphicThingInstance::SetMaterialImagePointer(ePart(%d), c_szImageName=%s, pImage=%s) - ePart "
                   "Data is Null",
                   slot, textureName, imageName);
        return;
    }
    m_LODControllerVector[size_t(slot)]->SetMaterialImagePointer(textureFileName, image);
}

void CGraphicThingInstance::SetSpecularInfo(int slot, const char* textureFileName, bool enabled, float power)
{
    if (slot < 0 || size_t(slot) >= m_LODControllerVector.size())
    {
        TraceError("CGraphicThingInstance::SetSpecularInfo(ePart(%d)<uPartCount(%d)) - ePart OUT OF RANGE", slot,
                   GetLODControllerCount());
        return;
    }
    if (!m_LODControllerVector[size_t(slot)])
    {
        TraceError("CGraphicThingInstance::SetSpecularInfo(ePart(%d)) - ePart Data is Null", slot);
        return;
    }
    m_LODControllerVector[size_t(slot)]->SetSpecularInfo(textureFileName, enabled, power);
}

void CGraphicThingInstance::SetBackSlot(int slot, const D3DXVECTOR3& scale, bool keepPosition)
{
    // Other slots are ignored. For the two back slots the values are only stored, and they show
    // once UpdateBackMatrix runs in the next deform call.
    if (slot != kBackSlotFirst && slot != kBackSlotSecond)
        return;
    SBackSlot& back = m_backSlots[slot - kBackSlotFirst];
    back.scale = scale;
    back.keepPosition = keepPosition;
}

const CGraphicThingInstance::SBackSlot* CGraphicThingInstance::GetBackSlot(int slot) const
{
    return slot == kBackSlotFirst || slot == kBackSlotSecond ? &m_backSlots[slot - kBackSlotFirst] : nullptr;
}

bool CGraphicThingInstance::SetMotion(uint32_t key, float blendSeconds, int loopCount, float speed)
{
    CGraphicThing* thing = nullptr;
    // Three cases are refused: an unknown key, a key registered with a null thing, and a file
    // without animations. Only the first animation of a file is ever played.
    if (!GetMotionThingPointer(key, &thing) || !thing || !thing->CheckMotionIndex(0))
        return false;
    const CGrannyMotion* motion = thing->GetMotionPointer(0);
    for (int slot = 0; slot < GetLODControllerCount(); ++slot)
    {
        // The hair, the second weapon and the two back slots keep their own motion.
        if (slot == 1 || slot == 3 || slot == kBackSlotFirst || slot == kBackSlotSecond)
            continue;
        m_LODControllerVector[size_t(slot)]->BlendMotion(motion, blendSeconds, loopCount, speed);
    }
    return true;
}

bool CGraphicThingInstance::SetMotionImmediately(uint32_t key, int loopCount, float speed)
{
    CGraphicThing* thing = nullptr;
    if (!GetMotionThingPointer(key, &thing) || !thing || !thing->CheckMotionIndex(0))
        return false;
    const CGrannyMotion* motion = thing->GetMotionPointer(0);
    // No slot is left out here: the hair, the second weapon and the back slots that SetMotion
    // skips start this motion as well.
    for (auto& controller : m_LODControllerVector)
        controller->PlayMotion(motion, loopCount, speed);
    return true;
}

void CGraphicThingInstance::SetMotionAtEnd()
{
    for (auto& controller : m_LODControllerVector)
        controller->SetMotionAtEnd();
}

bool CGraphicThingInstance::GetMotionThingPointer(uint32_t key, CGraphicThing** thing) const
{
    // True means only that the key is registered. The thing written out may still be null, so
    // callers test both.
    const TThingHolder* found = FindMotionThing(key);
    if (!found)
        return false;
    if (thing)
        *thing = found->GetPointer();
    return true;
}

void CGraphicThingInstance::SetLocalTime(float seconds)
{
    // The time before the jump is kept: going from 0.5 to 2 leaves 0.5 as the last time and 2 as
    // the current one. ResetLocalTime sets both to zero instead.
    m_fLastLocalTime = m_fLocalTime;
    m_fLocalTime = seconds;
    for (auto& controller : m_LODControllerVector)
        controller->SetLocalTime(seconds);
}

void CGraphicThingInstance::ResetLocalTime()
{
    m_fLastLocalTime = 0.0f;
    m_fLocalTime = 0.0f;
    for (auto& controller : m_LODControllerVector)
        controller->ResetLocalTime();
}

void CGraphicThingInstance::UpdateTransform(int slot, D3DXMATRIX* matrix, float seconds)
{
    if (CGrannyModelInstance* instance = GetModelInstance(slot))
        instance->UpdateTransform(matrix, seconds);
}

void CGraphicThingInstance::UpdateLODLevel()
{
    CCamera* camera = CCameraManager::InstancePtr() ? CCameraManager::Instance().GetCurrentCamera() : nullptr;
    if (!camera)
    {
        TraceError("CGraphicThingInstance::UpdateLODLevel - GetCurrentCamera() == Null");
        return;
    }
    const D3DXVECTOR3& target = camera->GetTarget();
    const D3DXVECTOR3& eye = camera->GetEye();
    // The distance to the camera's target is measured on the ground plane, without height, while
    // the one to the eye uses all three axes. With the object at the origin, a target at (300,
    // 400, 900) is 500 away.
    const float dx = target.x - m_position.x, dy = target.y - m_position.y;
    const float targetDistance = std::sqrt(dx * dx + dy * dy);
    const D3DXVECTOR3 toEye = eye - m_position;
    const float eyeDistance = D3DXVec3Length(&toEye);
    for (auto& controller : m_LODControllerVector)
        if (controller->HasModelInstance())
            controller->UpdateLODLevel(targetDistance, eyeDistance);
}

void CGraphicThingInstance::OnUpdate()
{
    // The level is chosen before time advances, so the step below goes to controllers that have
    // already settled on this frame's level.
    UpdateLODLevel();
    const float elapsed = CTimer::InstancePtr() ? CTimer::Instance().GetElapsedSecond() : 0.0f;
    float step = 0.0f;
    // The delay is used up first and only the rest of the frame moves the animation. With a delay
    // of 0.05 and frames of 0.03, the first frame steps 0 and leaves 0.02, and the second steps
    // 0.01.
    if (m_fDelay > elapsed)
        m_fDelay -= elapsed;
    else
    {
        step = elapsed - m_fDelay;
        m_fDelay = 0.0f;
    }
    m_fLastLocalTime = m_fLocalTime;
    m_fSecondElapsed = step;
    m_fLocalTime += step;
    // A running average in which the newest step weighs a quarter: from 0.03, a step of 0.07 gives
    // 0.04.
    m_fAverageSecondElapsed += (step - m_fAverageSecondElapsed) * 0.25f;
    for (auto& controller : m_LODControllerVector)
        if (controller->HasModelInstance())
            controller->UpdateTime(step);
}

const D3DXMATRIX& CGraphicThingInstance::UpdateBackMatrix(int slot)
{
    // The slot must be one of the two back slots; it is not checked here, and another number would
    // index outside m_backSlots.
    SBackSlot& back = m_backSlots[slot - kBackSlotFirst];
    CGrannyModelInstance* body = GetModelInstance(0);
    // Without a body there is no spine to follow, so the matrix from the last call is returned
    // unchanged.
    if (!body)
        return back.result;
    int bone = 0;
    // The index is preset to 0 because the result of the search is not tested.
    body->FindBoneIndex("Bip01 Spine2", &bone);
    if (const D3DXMATRIX* spine = body->GetBoneMatrixPointer(bone))
    {
        D3DXVECTOR3 p(spine->_41, spine->_42, spine->_43);
        // Unless the position is kept, the pivot moves 18 units along x from the spine, while y is
        // set to a fixed -40 whatever the bone's own y is.
        if (!back.keepPosition)
        {
            p.x -= 18.0f;
            p.y = -40.0f;
        }
        // Scales about the pivot instead of the origin, so the pivot itself stays where it is.
        // With the pivot at x = 10 and a scale of 2, a point at x = 12 goes to 2, then 4, then 14.
        D3DXMATRIX toOrigin, scaling, back_;
        D3DXMatrixTranslation(&toOrigin, -p.x, -p.y, -p.z);
        D3DXMatrixScaling(&scaling, back.scale.x, back.scale.y, back.scale.z);
        D3DXMatrixTranslation(&back_, p.x, p.y, p.z);
        back.local = toOrigin * scaling * back_;
    }
    // Matrices apply from left to right: the extra transform, the scaling about the spine, then
    // the object's rotation. The position is added afterwards to the translation row, so it is not
    // rotated.
    back.result = back.extra * back.local * m_rotationMatrix;
    back.result._41 += m_position.x;
    back.result._42 += m_position.y;
    back.result._43 += m_position.z;
    return back.result;
}

void CGraphicThingInstance::DeformSlot(int slot, bool allLevels)
{
    CGrannyLODController& controller = *m_LODControllerVector[size_t(slot)];
    if (!controller.HasModelInstance())
        return;
    // The second back slot deforms all its levels whatever the flag says; the first one follows
    // the flag. Both are placed by their back matrix in place of the world matrix.
    if (slot == kBackSlotSecond)
        controller.DeformAllLevels(UpdateBackMatrix(slot));
    else if (slot == kBackSlotFirst)
        allLevels ? controller.DeformAllLevels(UpdateBackMatrix(slot)) : controller.Deform(UpdateBackMatrix(slot));
    else
        allLevels ? controller.DeformAllLevels(m_worldMatrix) : controller.Deform(m_worldMatrix);
}

void CGraphicThingInstance::OnDeform()
{
    m_bDeformed = true;
    // Slots go in rising order, so the body in slot 0 has had its turn before the back slots read
    // its spine bone.
    for (int slot = 0; slot < GetLODControllerCount(); ++slot)
        DeformSlot(slot, false);
}

void CGraphicThingInstance::DeformAllLevels()
{
    m_bDeformed = true;
    for (int slot = 0; slot < GetLODControllerCount(); ++slot)
        DeformSlot(slot, true);
}

void CGraphicThingInstance::Deform()
{
    m_bDeformed = true;
    for (int slot = 0; slot < GetLODControllerCount(); ++slot)
    {
        CGrannyLODController& controller = *m_LODControllerVector[size_t(slot)];
        if (!controller.HasModelInstance())
            continue;
        // The other slots only have their pose updated in this variant, but the second back slot
        // is still deformed in full.
        if (slot == kBackSlotSecond)
            controller.DeformAllLevels(UpdateBackMatrix(slot));
        else if (slot == kBackSlotFirst)
            controller.UpdatePose(UpdateBackMatrix(slot));
        else
            controller.UpdatePose(m_worldMatrix);
    }
}

void CGraphicThingInstance::OnUpdateCollisionData(const std::vector<SCollisionShapeRecord>* records)
{
    if (!records)
        return;
    // The shapes are placed with the world matrix as it is now, so that has to be up to date
    // before this call.
    for (const SCollisionShapeRecord& record : *records)
        AddCollision(record, m_worldMatrix);
}

bool CGraphicThingInstance::OnGetObjectHeight(float x, float y, float* height)
{
    // An object without height data answers false and leaves the output untouched.
    return m_heightInstance && m_heightInstance->GetHeight(x, y, height);
}

bool CGraphicThingInstance::IntersectHeightData(const D3DXVECTOR3& origin, const D3DXVECTOR3& direction, float* x,
                                                float* y) const
{
    return m_heightInstance && m_heightInstance->GetPickingPoint(origin, direction, x, y);
}

void CGraphicThingInstance::GetBoundBox(D3DXVECTOR3* minimum, D3DXVECTOR3* maximum) const
{
    *minimum = D3DXVECTOR3(100000.0f, 100000.0f, 100000.0f);
    *maximum = D3DXVECTOR3(-100000.0f, -100000.0f, -100000.0f);
    // The box starts inside out, so the first slot with a model replaces both corners. If no slot
    // has one, the minimum stays above the maximum. No world matrix is applied here.
    for (const auto& controller : m_LODControllerVector)
    {
        if (!controller->HasModelInstance())
            continue;
        D3DXVECTOR3 lo, hi;
        controller->GetBoundBox(&lo, &hi);
        minimum->x = std::min(minimum->x, lo.x), minimum->y = std::min(minimum->y, lo.y),
        minimum->z = std::min(minimum->z, lo.z);
        maximum->x = std::max(maximum->x, hi.x), maximum->y = std::max(maximum->y, hi.y),
        maximum->z = std::max(maximum->z, hi.z);
    }
}

bool CGraphicThingInstance::GetModelBoundBox(int slot, D3DXVECTOR3* minimum, D3DXVECTOR3* maximum) const
{
    CGrannyLODController* controller = GetLODControllerPointer(slot);
    // On false the two outputs are left as they were, which UpdateBoundingSphere relies on to keep
    // its last box.
    if (!controller || !controller->HasModelInstance())
        return false;
    controller->GetBoundBox(minimum, maximum);
    return true;
}

float CGraphicThingInstance::GetHeight() const
{
    D3DXVECTOR3 minimum, maximum;
    if (!GetModelBoundBox(0, &minimum, &maximum))
        return 0.0f;
    // The size along z of the body's box, without the scale of the world matrix.
    return std::fabs(maximum.z - minimum.z);
}

void CGraphicThingInstance::UpdateBoundingSphere()
{
    if (!GetModelBoundBox(0, &m_v3Min, &m_v3Max))
        return;
    m_v3Center = (m_v3Min + m_v3Max) * 0.5f;
    const D3DXVECTOR3 diagonal = m_v3Max - m_v3Min;
    // Half the box's diagonal plus a margin of 50: a box of 60 by 80 by 0 has a diagonal of 100
    // and gets a radius of 100.
    m_fRadius = D3DXVec3Length(&diagonal) * 0.5f + 50.0f;
}

void CGraphicThingInstance::GetBoundingSphere(D3DXVECTOR3& centre, float& radius)
{
    if (m_fRadius <= 0.0f)
        UpdateBoundingSphere();
    centre = Transform(m_v3Center, m_worldMatrix);
    // The first three rows of the matrix are the transformed axes, and their lengths are the
    // scales. The largest is taken so that the sphere still covers a body scaled unevenly: scales
    // of 1, 1 and 2 turn a radius of 100 into 200.
    float scale = 0.0f;
    for (int row = 0; row < 3; ++row)
    {
        const D3DXVECTOR3 axis(m_worldMatrix.m[row][0], m_worldMatrix.m[row][1], m_worldMatrix.m[row][2]);
        scale = std::max(scale, D3DXVec3Length(&axis));
    }
    radius = m_fRadius * scale;
}

void CGraphicThingInstance::OnUpdateWorldBoundBox()
{
    GetBoundBox(&m_localBoxMin, &m_localBoxMax);
    const D3DXVECTOR3& lo = m_localBoxMin;
    const D3DXVECTOR3& hi = m_localBoxMax;
    // All eight corners are needed, since after a rotation any of them may be the outermost. A box
    // of 2 by 1 turned a quarter about z becomes 1 by 2, which two transformed corners would not
    // show in general.
    const D3DXVECTOR3 corners[8] = {{lo.x, lo.y, lo.z}, {lo.x, hi.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z},
                                    {lo.x, lo.y, hi.z}, {lo.x, hi.y, hi.z}, {hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}};
    for (int i = 0; i < 8; ++i)
    {
        const D3DXVECTOR3& c = corners[i];
        const D3DXMATRIX& m = m_worldMatrix;
        D3DXVECTOR4& out = m_boxCorners[i];
        out.x = c.x * m._11 + c.y * m._21 + c.z * m._31 + m._41;
        out.y = c.x * m._12 + c.y * m._22 + c.z * m._32 + m._42;
        out.z = c.x * m._13 + c.y * m._23 + c.z * m._33 + m._43;
        out.w = c.x * m._14 + c.y * m._24 + c.z * m._34 + m._44;
        // The first corner starts the world box, so nothing remains of the box from an earlier
        // update.
        if (i == 0)
            m_worldBoxMin = m_worldBoxMax = D3DXVECTOR3(out.x, out.y, out.z);
        m_worldBoxMin.x = std::min(m_worldBoxMin.x, out.x), m_worldBoxMin.y = std::min(m_worldBoxMin.y, out.y);
        m_worldBoxMin.z = std::min(m_worldBoxMin.z, out.z);
        m_worldBoxMax.x = std::max(m_worldBoxMax.x, out.x), m_worldBoxMax.y = std::max(m_worldBoxMax.y, out.y);
        m_worldBoxMax.z = std::max(m_worldBoxMax.z, out.z);
    }
}

bool CGraphicThingInstance::GetBoundBoxAndCentre(D3DXVECTOR3* minimum, D3DXVECTOR3* maximum)
{
    if (GetModelBoundBox(0, &m_v3Min, &m_v3Max))
        m_v3Center = (m_v3Min + m_v3Max) * 0.5f;
    *minimum = m_v3Min;
    *maximum = m_v3Max;
    m_v3Center = Transform(m_v3Center, m_worldMatrix);
    return true;
}

bool CGraphicThingInstance::FindBoneIndex(int slot, const char* boneName, int* boneIndex) const
{
    CGrannyModelInstance* instance = GetModelInstance(slot);
    // An empty or invalid slot gives false without writing the index.
    return instance && instance->FindBoneIndex(boneName, boneIndex);
}

bool CGraphicThingInstance::GetBoneMatrixPointer(int slot, int bone, const D3DXMATRIX** matrix) const
{
    CGrannyModelInstance* instance = GetModelInstance(slot);
    if (!instance)
        return false;
    *matrix = instance->GetBoneMatrixPointer(bone);
    // Without an instance the output is not written; with one it is, and may be null, which also
    // returns false.
    return *matrix != nullptr;
}

bool CGraphicThingInstance::GetCompositeBoneMatrixPointer(int slot, int bone, const D3DXMATRIX** matrix) const
{
    CGrannyModelInstance* instance = GetModelInstance(slot);
    if (!instance)
        return false;
    *matrix = instance->GetCompositeBoneMatrixPointer(bone);
    return *matrix != nullptr;
}

bool CGraphicThingInstance::Intersect(float* distance) const
{
    // A hidden object, or one not deformed yet, cannot be picked, and only the body in slot 0 is
    // tested, not what it wears or carries.
    if (!IsShow() || !m_bDeformed)
        return false;
    CGrannyLODController* controller = GetLODControllerPointer(0);
    return controller && controller->Intersect(m_worldMatrix, distance);
}

bool CGraphicThingInstance::HaveBlendThing() const
{
    for (const auto& controller : m_LODControllerVector)
    {
        CGrannyModelInstance* instance = controller->GetModelInstance();
        // One slot with a two-sided model is enough to answer true for the whole object.
        if (instance && instance->GetModel() && instance->GetModel()->IsTwoSide())
            return true;
    }
    return false;
}

void CGraphicThingInstance::CreateDeviceObjects()
{
    // Slots without a model are skipped, here and in DestroyDeviceObjects.
    for (auto& controller : m_LODControllerVector)
        if (controller->HasModelInstance())
            controller->CreateDeviceObjects();
}

void CGraphicThingInstance::DestroyDeviceObjects()
{
    for (auto& controller : m_LODControllerVector)
        if (controller->HasModelInstance())
            controller->DestroyDeviceObjects();
}
