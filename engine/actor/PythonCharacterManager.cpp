/*
 * Keeps the characters of the scene in two containers: a map by VID for the living and a list for
 * those fading out. Update runs each living instance, moves those beyond the view range to the
 * fading list, applies map collision and transforms, releases finished fades and then chooses the
 * character under the cursor. Deform and Render handle both containers, and the remaining methods
 * look up one instance or walk the living ones. The main, picked and selected pointers do not own
 * what they name; they are cleared when that instance is released, so removals have to go through
 * the release path here.
 */
#include "actor/PythonCharacterManager.h"

#include "actor/ActorInstance.h"
#include "base/LogFile.h"
#include "config/PythonSystem.h"
#include "graphics/CameraManager.h"
#include "graphics/Screen.h"
#include "graphics/ShaderFx.h"
#include "graphics/StateManager.h"
#include "interface/AbstractGameMap.h"
#include "interface/AbstractPhysicsWorld.h"
#include "interface/AbstractPlayer.h"
#include "model/EffectManager.h"
#include "platform/memory/Prefetch.h"
#include "tables/PythonNonPlayer.h"
#include "world/PythonBackground.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace
{
constexpr uint32_t kDogRace = 101;
constexpr uint8_t kDogModeMaxRank = 4;
constexpr int32_t kViewRangeSlack = 10;
// Added to the view range before a character is dropped, so one standing right at the edge is
// kept.
constexpr int32_t kDynamicFieldOfViewDivisor = 5;
constexpr float kClaimRange = 1500.0f;

// Height is ignored: two characters above one another are at distance 0.
float Distance2D(const TPixelPosition& a, const TPixelPosition& b)
{
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

TPixelPosition PositionOf(CInstanceBase& instance)
{
    TPixelPosition position;
    instance.GetPixelPosition(&position);
    return position;
}

bool IsMonster(const CInstanceBase& instance)
{
    return instance.IsEnemy() || instance.IsStone();
}

// A true GetPetShow hides pets, and the mount setting below works the same way.
// __UpdateSettingVisibility reads both settings in this sense, so the two places have to agree.
bool IsPetHiddenBySetting(const CInstanceBase& instance, const CPythonSystem* system)
{
    return system && instance.IsPet() && system->GetPetShow();
}

bool IsMountHiddenBySetting(const CInstanceBase& instance, const CPythonSystem* system)
{
    return system && instance.IsMount() && system->GetMountShow();
}

// A character as the map's collision check sees it.
class CInstanceCollisionCharacter : public CMapManager::ICollisionCharacter
{
public:
    // Holds a reference and owns nothing. __CheckMapCollision builds it on the stack for one
    // check, so it must not be kept beyond the life of the instance.
    explicit CInstanceCollisionCharacter(CInstanceBase& instance) : m_instance(instance) {}

    void GetBoundingSphere(D3DXVECTOR3& centre, float& radius) override
    {
        m_instance.GetGraphicThingInstanceRef().GetBoundingSphere(centre, radius);
    }
    const CGraphicObjectInstance* GetSceneObject() const override { return m_instance.GetGraphicThingInstancePtr(); }
    bool AdjustCollisionWith(CGraphicObjectInstance& object) override { return m_instance.AdjustCollisionWith(object); }
    bool TestCollisionWith(CGraphicObjectInstance& object) override { return m_instance.TestCollisionWith(object); }
    void CancelFrameMovement() override { m_instance.ClearRootMovement(); }

private:
    CInstanceBase& m_instance;
};
} // namespace

CPythonCharacterManager::CPythonCharacterManager()
{
    Initialize();
}

CPythonCharacterManager::~CPythonCharacterManager()
{
    Destroy();
}

// Resets the special pointers, the pick position, the effect ids and the view range, but leaves
// the containers alone. Destroy therefore empties them first; otherwise living characters would
// remain without a main instance.
void CPythonCharacterManager::Initialize()
{
    m_pointEffectIds.fill(0);
    m_mainInstance = nullptr;
    m_pickedInstance = nullptr;
    m_selectedInstance = nullptr;
    m_pickedScreenX = 0.0f;
    m_pickedScreenY = 0.0f;
    m_viewRange = kDefaultViewRange;
}

// The instances are released before DestroySystem runs, since releasing hands each one back
// through CInstanceBase::Delete. Initialize comes last and leaves the manager ready for use again.
void CPythonCharacterManager::Destroy()
{
    DeleteAllInstances();
    CInstanceBase::DestroySystem();
    Initialize();
}

// --- Registry -------------------------------------------------------------------------------------

CInstanceBase* CPythonCharacterManager::GetInstancePtr(uint32_t vid)
{
    // The place may be that of the next higher VID, hence the key comparison. Characters that are
    // fading out have left this map and are not found.
    const auto found = __PlaceOf(vid);
    return found == m_aliveInstances.end() || found->first != vid ? nullptr : found->second;
}

bool CPythonCharacterManager::IsRegisteredVID(uint32_t vid) const
{
    const auto found = __PlaceOf(vid);
    return found != m_aliveInstances.end() && found->first == vid;
}

// Gives the entry of the VID or, if there is none, the place where it belongs. With VIDs 5 and 9
// registered, 7 gives the entry of 9 and 12 gives the end. Callers have to compare the key before
// they use the entry.
CPythonCharacterManager::TCharacterInstanceMap::const_iterator CPythonCharacterManager::__PlaceOf(uint32_t vid) const
{
    // The server hands out rising VIDs, so a new character's usually lies past the last one:
    // that is answered without walking the registry.
    if (m_aliveInstances.empty() || m_aliveInstances.rbegin()->first < vid)
        return m_aliveInstances.end();
    return m_aliveInstances.lower_bound(vid);
}

bool CPythonCharacterManager::GetVirtualNumber(uint32_t vid, uint32_t* vnum)
{
    const CInstanceBase* instance = GetInstancePtr(vid);
    if (!instance)
        return false;
    *vnum = instance->GetVirtualNumber();
    return true;
}

// Gives null for a VID that is already registered, when no instance can be had, or when Create
// fails. A main character also becomes the selected one here, but m_mainInstance is set by
// SetMainInstance alone.
CInstanceBase* CPythonCharacterManager::CreateInstance(const CInstanceBase::SCreateData& data)
{
    const auto place = __PlaceOf(data.m_dwVID);
    if (place != m_aliveInstances.end() && place->first == data.m_dwVID)
    {
        TraceError("CPythonCharacterManager::CreateInstance: VID[%d] - ALREADY EXIST\n", data.m_dwVID);
        return nullptr;
    }

    CInstanceBase* instance = __RegisterAt(place, data.m_dwVID);
    if (!instance)
        return nullptr;
    // The instance is already registered while Create runs, so a failure has to take it out of the
    // map again and release it.
    if (!instance->Create(data))
    {
        TraceError("CPythonCharacterManager::CreateInstance VID[%d] Race[%d]", data.m_dwVID, data.m_dwRace);
        DeleteCharacterInstance(data.m_dwVID);
        return nullptr;
    }
    if (data.m_isMain)
        SelectCharacterInstance(data.m_dwVID);
    return instance;
}

// Registers an instance without calling Create on it; a VID already in use gives null and leaves
// the existing character untouched.
CInstanceBase* CPythonCharacterManager::RegisterInstance(uint32_t vid)
{
    const auto place = __PlaceOf(vid);
    if (place != m_aliveInstances.end() && place->first == vid)
        return nullptr;
    return __RegisterAt(place, vid);
}

// The place has to come from __PlaceOf for the same VID, with no change to the map in between. A
// fresh map node is allocated only when no spare one is left.
CInstanceBase* CPythonCharacterManager::__RegisterAt(TCharacterInstanceMap::const_iterator place, uint32_t vid)
{
    CInstanceBase* instance = CInstanceBase::New();
    if (!instance)
        return nullptr;
    // The place found by the caller's one walk is where the entry goes: no second walk.
    if (m_spareInstanceNodes.empty())
    {
        m_aliveInstances.emplace_hint(place, vid, instance);
        return instance;
    }
    TCharacterInstanceMap::node_type node = std::move(m_spareInstanceNodes.back());
    m_spareInstanceNodes.pop_back();
    // The node a few characters from now is asked into the cache, as the pools do theirs.
    constexpr size_t kPrefetchAhead = 4;
    // The spare nodes are taken from the back. With 10 left after the pop, index 6 is asked for,
    // which is the fourth node to be taken from now. With fewer than four left nothing is fetched.
    if (m_spareInstanceNodes.size() >= kPrefetchAhead)
        platform::PrefetchOwned(m_spareInstanceNodes[m_spareInstanceNodes.size() - kPrefetchAhead]);
    // A map key can be changed only while its node is outside the map, so both fields are
    // overwritten before the node goes back in.
    node.key() = vid;
    node.mapped() = instance;
    m_aliveInstances.insert(place, std::move(node));
    return instance;
}

// Takes the entry out without releasing the instance. The iterator is invalid afterwards while
// iterators to other entries stay valid, so callers read the instance pointer first and then pass
// it on to be faded or released.
void CPythonCharacterManager::__ForgetInstance(TCharacterInstanceMap::iterator at)
{
    // The node is kept for the next character: a crowd coming and going allocates none.
    m_spareInstanceNodes.push_back(m_aliveInstances.extract(at));
}

// Releases the character at once, without a fade and without telling the player object.
// DeleteInstanceByFade is the gradual way.
void CPythonCharacterManager::DeleteCharacterInstance(uint32_t vid)
{
    const auto found = m_aliveInstances.find(vid);
    if (found == m_aliveInstances.end())
    {
        Tracef("DeleteCharacterInstance: no vid by %d\n", vid);
        return;
    }
    CInstanceBase* instance = found->second;
    __ForgetInstance(found);
    __ReleaseInstance(instance);
}

// The VID is free as soon as this returns, while the instance lives on in the fading list. A new
// character may therefore take the same VID during the fade.
void CPythonCharacterManager::DeleteInstanceByFade(uint32_t vid)
{
    const auto found = m_aliveInstances.find(vid);
    if (found == m_aliveInstances.end())
        return;
    CInstanceBase* instance = found->second;
    __ForgetInstance(found);
    __DeleteBlendOutInstance(instance);
}

// The caller has already taken the instance out of the map. From here the fading list holds it
// until __UpdateDeadInstances or DestroyDeadInstances releases it, and until then the main and
// selected pointers may still name it.
void CPythonCharacterManager::__DeleteBlendOutInstance(CInstanceBase* instance)
{
    instance->PrepareDelete();
    m_deadInstances.push_back(instance);
    if (IAbstractPlayer* player = IAbstractPlayer::GetSingletonPtr())
        player->NotifyDeletingCharacterInstance(instance->GetVirtualID());
}

void CPythonCharacterManager::__ReleaseInstance(CInstanceBase* instance)
{
    // A released instance goes back to the pool and is reset there; no special pointer may
    // keep naming it, whichever road (delete, fade end, full reset) released it.
    if (m_mainInstance == instance)
        m_mainInstance = nullptr;
    if (m_pickedInstance == instance)
        m_pickedInstance = nullptr;
    if (m_selectedInstance == instance)
        m_selectedInstance = nullptr;
    CInstanceBase::Delete(instance);
}

void CPythonCharacterManager::DeleteAllInstances()
{
    // The map is emptied before each release so that nothing released can be found by VID.
    while (!m_aliveInstances.empty())
    {
        const auto first = m_aliveInstances.begin();
        CInstanceBase* instance = first->second;
        __ForgetInstance(first);
        __ReleaseInstance(instance);
    }
    DestroyDeadInstances();
}

// Releases fading characters straight away, however far their fade has come. Each one leaves the
// list before its release, so the list does not hold a released pointer.
void CPythonCharacterManager::DestroyDeadInstances()
{
    while (!m_deadInstances.empty())
    {
        CInstanceBase* instance = m_deadInstances.front();
        m_deadInstances.pop_front();
        __ReleaseInstance(instance);
    }
}

// Walks the map in VID order, so the lowest VID wins when several characters share a name. A null
// name finds nothing.
CInstanceBase* CPythonCharacterManager::GetInstancePtrByName(const char* name)
{
    if (!name)
        return nullptr;
    for (const auto& [vid, instance] : m_aliveInstances)
    {
        if (instance->GetNameString() == name)
            return instance;
    }
    return nullptr;
}

// An unknown VID clears the main instance and gives false. SelectCharacterInstance differs: it
// keeps the earlier selection when the VID is unknown.
bool CPythonCharacterManager::SetMainInstance(uint32_t vid)
{
    m_mainInstance = GetInstancePtr(vid);
    return m_mainInstance != nullptr;
}

void CPythonCharacterManager::SelectCharacterInstance(uint32_t vid)
{
    CInstanceBase* instance = GetInstancePtr(vid);
    if (!instance)
    {
        Tracef("SelectCharacterInstance: no vid by %d\n", vid);
        return;
    }
    m_selectedInstance = instance;
}

// With nothing picked, the output is left as it was.
bool CPythonCharacterManager::GetPickedVID(uint32_t* vid) const
{
    if (!m_pickedInstance)
        return false;
    *vid = m_pickedInstance->GetVirtualID();
    return true;
}

// Dead here means being in the fading list, not having died in play: a corpse that is still
// registered gives false.
bool CPythonCharacterManager::IsDeadVID(uint32_t vid) const
{
    return std::any_of(m_deadInstances.begin(), m_deadInstances.end(),
                       [vid](CInstanceBase* instance) { return instance->GetVirtualID() == vid; });
}

// A VID of -1 stands for the selected instance, which may be null, so callers have to check the
// result. ShowPointEffect reads -1 as the main instance instead.
CInstanceBase* CPythonCharacterManager::__GetInstanceOrSelected(int32_t vid)
{
    return vid == -1 ? m_selectedInstance : GetInstancePtr(static_cast<uint32_t>(vid));
}

// --- Update ----------------------------------------------------------------------------------------

void CPythonCharacterManager::Update()
{
    CInstanceBase::ResetPerformanceCounter();

    // In camera mode characters still update, but their visibility settings are not applied and
    // none is dropped for distance. The passes after the loop run either way.
    const IAbstractPlayer* player = IAbstractPlayer::GetSingletonPtr();
    const bool cameraMode = player && player->GetCameraMode();

    // The iterator moves on before an instance is handled: the handling may erase its entry.
    for (auto it = m_aliveInstances.begin(); it != m_aliveInstances.end();)
    {
        const auto current = it++;
        CInstanceBase* instance = current->second;
        instance->Update();
        if (cameraMode)
            continue;

        __UpdateSettingVisibility(*instance);
        __UpdateAttachingEffectVisibility(*instance);
        if (__IsOutOfViewRange(*instance))
        {
            __ForgetInstance(current);
            __DeleteBlendOutInstance(instance);
        }
    }

    // The order matters: range removal is done before these walks, so a character that has just
    // been dropped is neither transformed as a living one nor picked. It gets its first
    // UpdateDeleting in this same frame.
    __TransformPass();
    __UpdateDeadInstances();
    __UpdatePick();
}

// Sets the state anew on each update, so a changed setting takes effect on the next one.
// Characters that are neither pet nor mount return early, which leaves a Hide or Show made
// elsewhere in force.
void CPythonCharacterManager::__UpdateSettingVisibility(CInstanceBase& instance)
{
    const CPythonSystem* system = CPythonSystem::InstancePtr();
    if (!system)
        return;
    CActorInstance& actor = instance.GetGraphicThingInstanceRef();
    bool hide = false;
    if (instance.IsPet())
        hide = system->GetPetShow();
    else if (instance.IsMount())
        hide = system->GetMountShow();
    else
        return;
    if (hide)
        actor.Hide();
    else
        actor.Show();
}

// For non-monsters, effect level 1 hides the effects, level 2 leaves them to the main instance,
// and other levels show them. Monsters ignore the level and follow the mob effect setting. Without
// a main instance, level 2 shows them on everyone.
void CPythonCharacterManager::__UpdateAttachingEffectVisibility(CInstanceBase& instance)
{
    const CPythonSystem* system = CPythonSystem::InstancePtr();
    const bool monster = IsMonster(instance);

    bool wanted = true;
    if (!monster && system)
    {
        switch (system->GetEffectLevel())
        {
        case 1: wanted = false; break;
        case 2: wanted = !m_mainInstance || m_mainInstance == &instance; break;
        default: break;
        }
    }
    if (monster && system && !system->GetMobEffect())
        wanted = false;

    const bool hidden = IsPetHiddenBySetting(instance, system) || IsMountHiddenBySetting(instance, system) || !wanted;
    CActorInstance& actor = instance.GetGraphicThingInstanceRef();
    // Does nothing if the effects are already in the wanted state, so the hide and show calls are
    // made on a change and not on every frame.
    if (hidden == !actor.IsAttachingEffectShown())
        return;
    if (hidden)
        actor.HideAllAttachingEffect();
    else
        actor.ShowAllAttachingEffect();
}

// Without a main instance there is nothing to measure from, so nobody is dropped. The exempt kinds
// stay at any distance.
bool CPythonCharacterManager::__IsOutOfViewRange(CInstanceBase& instance)
{
    if (!m_mainInstance)
        return false;
    if (instance.IsAffect(CInstanceBase::AFFECT_SHOW_ALWAYS) || instance.IsObject() || instance.IsBuilding() ||
        instance.GetGraphicThingInstanceRef().IsActorType4())
        return false;
    // The fraction is cut off before the comparison. With a view range of 1000, a distance of
    // 1010.9 counts as 1010 and stays, while 1011 is out. The main instance is at distance 0 from
    // itself and so stays.
    const auto distance = static_cast<int32_t>(Distance2D(PositionOf(instance), PositionOf(*m_mainInstance)));
    return distance > m_viewRange + kViewRangeSlack;
}

// Advancing and map collision are settled before the first Transform, and the check can clear an
// instance's root movement through CancelFrameMovement. Apart from the main instance, only pushed
// characters are checked against the map. Without a main instance both steps are skipped and the
// characters are just transformed.
void CPythonCharacterManager::__TransformPass()
{
    if (m_mainInstance)
    {
        for (const auto& [vid, instance] : m_aliveInstances)
        {
            instance->CheckAdvancing();
            if (instance->GetGraphicThingInstanceRef().IsPushed())
                __CheckMapCollision(*instance);
        }
        __CheckMapCollision(*m_mainInstance);
    }
    for (const auto& [vid, instance] : m_aliveInstances)
        instance->Transform();
}

void CPythonCharacterManager::__CheckMapCollision(CInstanceBase& instance)
{
    CPythonBackground* background = CPythonBackground::InstancePtr();
    if (!background)
        return;
    CInstanceCollisionCharacter character(instance);
    background->CheckCharacterCollision(character);
}

// UpdateDeleting gives true while the fade still runs. Once it gives false the entry is erased
// first, which also yields the next iterator, and then the instance is released.
void CPythonCharacterManager::__UpdateDeadInstances()
{
    for (auto it = m_deadInstances.begin(); it != m_deadInstances.end();)
    {
        CInstanceBase* instance = *it;
        if (instance->UpdateDeleting())
        {
            ++it;
            continue;
        }
        it = m_deadInstances.erase(it);
        __ReleaseInstance(instance);
    }
}

// --- Picking ---------------------------------------------------------------------------------------

bool CPythonCharacterManager::__IsPickRayHit(CInstanceBase& instance)
{
    // Tests the actor's defending sphere, which is coarser than the mesh test in
    // __PickFromCandidates.
    D3DXVECTOR3 origin;
    D3DXVECTOR3 direction;
    CScreen::GetPickRay(&origin, &direction);
    return instance.GetGraphicThingInstanceRef().IntersectDefendingSphere(origin, direction);
}

// Collects the targetable characters whose sphere the ray hits and tries them nearest first: once
// with the mesh test, then by the sphere alone, so a near miss of the mesh still picks something.
// The main instance is taken only when both tries fail.
void CPythonCharacterManager::__UpdatePick()
{
    m_pickCandidates.clear();
    for (const auto& [vid, instance] : m_aliveInstances)
    {
        if (instance->IsTargetableInstance() && __IsPickRayHit(*instance))
            m_pickCandidates.push_back(instance);
    }

    // Without a current camera the distances are measured from the world origin.
    D3DXVECTOR3 eye(0.0f, 0.0f, 0.0f);
    if (CCameraManager* cameras = CCameraManager::InstancePtr(); cameras && cameras->GetCurrentCamera())
        eye = cameras->GetCurrentCamera()->GetEye();
    auto squaredDistanceToEye = [&eye](CInstanceBase* instance) {
        D3DXVECTOR3 position;
        instance->GetGraphicThingInstanceRef().GetPosition(&position);
        const D3DXVECTOR3 delta = position - eye;
        return D3DXVec3LengthSq(&delta);
    };
    // The living come before the dead, whatever the distance: a living one 500 away beats a corpse
    // at 200. Within each group the nearer comes first, and equal distances keep VID order because
    // the sort is stable.
    std::stable_sort(m_pickCandidates.begin(), m_pickCandidates.end(),
                     [&squaredDistanceToEye](CInstanceBase* a, CInstanceBase* b) {
                         if (a->IsDead() != b->IsDead())
                             return !a->IsDead();
                         return squaredDistanceToEye(a) < squaredDistanceToEye(b);
                     });

    if (__PickFromCandidates(true) || __PickFromCandidates(false))
        return;

    const bool mainIsCandidate = m_mainInstance && std::find(m_pickCandidates.begin(), m_pickCandidates.end(),
                                                             m_mainInstance) != m_pickCandidates.end();
    if (mainIsCandidate && m_mainInstance->IsTargetableInstance())
    {
        __SetPickedInstance(m_mainInstance);
        return;
    }
    // Nothing is under the cursor, so the old pick loses its select effect before the pointer is
    // dropped.
    if (m_pickedInstance)
        m_pickedInstance->DetachSelectEffect();
    m_pickedInstance = nullptr;
}

// Takes the first acceptable candidate in sorted order, so the result depends on the sort in
// __UpdatePick. False means that the caller may try a looser test.
bool CPythonCharacterManager::__PickFromCandidates(bool meshTest)
{
    for (CInstanceBase* candidate : m_pickCandidates)
    {
        if (candidate == m_mainInstance)
            continue;
        float distance = 0.0f;
        if (meshTest && !candidate->GetGraphicThingInstanceRef().Intersect(&distance))
            continue;
        // The old pick loses its select effect before the pointer moves on, because afterwards
        // nothing here would remember which character carried it.
        if (m_pickedInstance && m_pickedInstance != candidate)
            m_pickedInstance->DetachSelectEffect();
        if (!candidate->IsTargetableInstance())
            continue;
        m_pickedInstance = candidate;
        candidate->AttachSelectEffect();
        return true;
    }
    return false;
}

// The instance must not be null. Picking the same one again does not detach its effect first.
void CPythonCharacterManager::__SetPickedInstance(CInstanceBase* instance)
{
    if (m_pickedInstance && m_pickedInstance != instance)
        m_pickedInstance->DetachSelectEffect();
    m_pickedInstance = instance;
    instance->AttachSelectEffect();
}

// Gives the lowest VID whose sphere the ray hits, not the nearest character. Untargetable ones and
// the main instance count too, and -1 means no hit.
int32_t CPythonCharacterManager::PickAll()
{
    for (const auto& [vid, instance] : m_aliveInstances)
    {
        if (__IsPickRayHit(*instance))
            return static_cast<int32_t>(vid);
    }
    return -1;
}

// --- Deform and render -------------------------------------------------------------------------------

void CPythonCharacterManager::Deform()
{
    for (const auto& [vid, instance] : m_aliveInstances)
        instance->Deform();
    for (CInstanceBase* instance : m_deadInstances)
        instance->Deform();
}

void CPythonCharacterManager::Render()
{
    // Stage 0 multiplies the texture by the incoming colour and takes alpha from the texture
    // alone; stage 1 is switched off so that a state left by earlier drawing does not blend in.
    // These states are not restored afterwards.
    if (CStateManager* states = CStateManager::InstancePtr())
    {
        states->SetTexture(0, nullptr);
        states->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
        states->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_CURRENT);
        states->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
        states->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
        states->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
        states->SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
        states->SetTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
        states->SetTexture(1, nullptr);
    }

    // With this frame's shadow maps the characters are drawn inside the character pass: each
    // actor finds it open and draws itself through the pass shaders, so the sun's shadow of the
    // buildings and of the other characters falls on it.
    const bool shaderPass = ShaderFx::GetPassType() == 0 && ShaderFx::BeginPass(2);
    const auto passStart = std::chrono::steady_clock::now();
    // The map stays in VID order, so the pointers are copied out to be sorted for drawing. Both
    // scratch vectors are members, which lets them keep their capacity from frame to frame.
    m_renderScratch.clear();
    for (const auto& [vid, instance] : m_aliveInstances)
        m_renderScratch.push_back(instance);
    __RenderSorted(m_renderScratch, true);

    // Fading characters are drawn after the living ones and without traces, but still inside the
    // pass.
    m_deadRenderScratch.assign(m_deadInstances.begin(), m_deadInstances.end());
    __RenderSorted(m_deadRenderScratch, false);
    // The pass is closed only if this call opened it. The timing covers the sorting and drawing of
    // both groups.
    if (shaderPass)
    {
        ShaderFx::EndPass();
        ShaderFx::AddTiming(
            5, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - passStart).count());
    }

    // Done after the drawing; with nothing picked, the last screen position stays in place.
    if (m_pickedInstance)
    {
        D3DXVECTOR3 position;
        m_pickedInstance->GetGraphicThingInstanceRef().GetPosition(&position);
        CScreen::ProjectPosition(position.x, position.y, position.z, &m_pickedScreenX, &m_pickedScreenY);
    }
    __RenderHuntingRangeCircle();
}

// Gives false and leaves both outputs untouched when the circle is not shown or there is no main
// instance. The points come as a closed strip that follows the ground.
bool CPythonCharacterManager::GetHuntingRangeCircle(std::vector<D3DXVECTOR3>& points, uint32_t& colour)
{
    if (!m_huntingRange.shown || !m_mainInstance)
        return false;
    // While hunting the circle stays where the hunt began (red); before, it follows the player
    // (green).
    D3DXVECTOR3 centre;
    if (m_huntingRange.running)
    {
        // The stored centre has y in the opposite direction to the drawing space, so it is negated
        // here and turned back for the GetHeight call below.
        centre = D3DXVECTOR3(m_huntingRange.centre.x, -m_huntingRange.centre.y, 0.0f);
        colour = CScreen::MakeARGB(1.0f, 0.2f, 0.2f, 1.0f);
    }
    else
    {
        m_mainInstance->GetGraphicThingInstanceRef().GetPosition(&centre);
        colour = CScreen::MakeARGB(0.2f, 1.0f, 0.2f, 1.0f);
    }
    // The radius has a lower bound of 250: a range of 10 would give 200 and is raised to 250,
    // while a range of 20 gives 400.
    const float radius = std::max(250.0f, m_huntingRange.range * 20.0f);
    IAbstractGameMap* map = IAbstractGameMap::GetSingletonPtr();
    points.clear();
    constexpr int kSegments = 80;
    constexpr float kStep = 0.07853982f; // 2 pi / 80
    // The loop includes kSegments, giving 81 points for 80 segments; the last lies a full turn
    // after the first and closes the circle.
    for (int i = 0; i <= kSegments; ++i)
    {
        const float angle = kStep * float(i);
        const float x = centre.x + radius * std::cos(angle);
        const float y = centre.y + radius * std::sin(angle);
        const float ground = map ? map->GetHeight(x, -y) : 0.0f;
        // Raised by 20 above the ground so that the line does not sink into it. Without a map the
        // ground counts as 0.
        points.emplace_back(x, y, ground + 20.0f);
    }
    return true;
}

void CPythonCharacterManager::__RenderHuntingRangeCircle()
{
    uint32_t colour = 0;
    CStateManager* states = CStateManager::InstancePtr();
    if (!states || !GetHuntingRangeCircle(m_huntingCirclePoints, colour))
        return;
    CScreen::SetDiffuseColor(colour);
    D3DXMATRIX identity;
    D3DXMatrixIdentity(&identity);
    // Each saved state has its restore at the end, in reverse order. A state added here needs one
    // too, or it would leak into later drawing. The two texture slots are cleared and not
    // restored.
    states->SaveTransform(D3DTS_WORLD, &identity);
    states->SaveTextureStageState(0, D3DTSS_COLORARG1, D3DTA_DIFFUSE);
    states->SaveTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
    states->SaveTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_DIFFUSE);
    states->SaveTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
    states->SaveRenderState(D3DRS_LIGHTING, 0);
    states->SaveRenderState(D3DRS_ZENABLE, 1);
    states->SetTexture(0, nullptr);
    states->SetTexture(1, nullptr);
    // Writing i + 1 < size keeps an empty vector from wrapping round, as size() - 1 would on an
    // unsigned type.
    for (std::size_t i = 0; i + 1 < m_huntingCirclePoints.size(); ++i)
    {
        const D3DXVECTOR3& a = m_huntingCirclePoints[i];
        const D3DXVECTOR3& b = m_huntingCirclePoints[i + 1];
        CScreen::RenderLine3d(a.x, a.y, a.z, b.x, b.y, b.z);
    }
    states->RestoreRenderState(D3DRS_ZENABLE);
    states->RestoreRenderState(D3DRS_LIGHTING);
    states->RestoreTextureStageState(0, D3DTSS_ALPHAOP);
    states->RestoreTextureStageState(0, D3DTSS_ALPHAARG1);
    states->RestoreTextureStageState(0, D3DTSS_COLOROP);
    states->RestoreTextureStageState(0, D3DTSS_COLORARG1);
    states->RestoreTransform(D3DTS_WORLD);
}

// Sorts the caller's vector in place. The traces get a second walk, so that they are drawn after
// all the bodies and not between them. Hidden actors are skipped in both walks.
void CPythonCharacterManager::__RenderSorted(std::vector<CInstanceBase*>& instances, bool withTraces)
{
    std::stable_sort(instances.begin(), instances.end(),
                     [](CInstanceBase* a, CInstanceBase* b) { return a->LessRenderOrder(b); });
    for (CInstanceBase* instance : instances)
    {
        if (instance->GetGraphicThingInstanceRef().IsShow())
            instance->Render();
    }
    if (!withTraces)
        return;
    for (CInstanceBase* instance : instances)
    {
        if (instance->GetGraphicThingInstanceRef().IsShow())
            instance->RenderTrace();
    }
}

void CPythonCharacterManager::GetPickedScreenPosition(float* x, float* y) const
{
    *x = m_pickedScreenX;
    *y = m_pickedScreenY;
}

void CPythonCharacterManager::RenderCollision()
{
    // Colour comes from the texture factor alone, with lighting and the second stage off. These
    // states stay set after the call.
    if (CStateManager* states = CStateManager::InstancePtr())
    {
        states->SetTexture(0, nullptr);
        states->SetTexture(1, nullptr);
        states->SetRenderState(D3DRS_LIGHTING, 0);
        states->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
        states->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TFACTOR);
        states->SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
    }
    for (const auto& [vid, instance] : m_aliveInstances)
        instance->RenderCollision();
}

void CPythonCharacterManager::RenderShadowAllInstances()
{
    for (const auto& [vid, instance] : m_aliveInstances)
    {
        if (instance->GetGraphicThingInstanceRef().IsShow())
            instance->RenderShadow();
    }
}

void CPythonCharacterManager::RenderShadowMainInstance()
{
    if (m_mainInstance)
        m_mainInstance->RenderShadow();
}

// --- Queries and broadcasts ------------------------------------------------------------------------

void CPythonCharacterManager::UpdateAllInstanceHeights()
{
    IAbstractGameMap* map = IAbstractGameMap::GetSingletonPtr();
    for (const auto& [vid, instance] : m_aliveInstances)
    {
        // Without a map the height stays as it was, but the position is still set again.
        TPixelPosition position = PositionOf(*instance);
        if (map)
            position.z = map->GetCharacterHeight(position.x, position.y, position.z);
        // Set three times, the middle one slightly off, so that the actor takes the position as
        // a move and rebuilds what depends on it.
        instance->SetPixelPosition(position);
        TPixelPosition nudged = position;
        nudged.x += 0.01f;
        instance->SetPixelPosition(nudged);
        instance->SetPixelPosition(position);
    }
}

bool CPythonCharacterManager::GetInstancePixelPosition(uint32_t vid, float* x, float* y, float* z)
{
    // For an unknown VID the three outputs are left untouched.
    CInstanceBase* instance = GetInstancePtr(vid);
    if (!instance)
        return false;
    const TPixelPosition position = PositionOf(*instance);
    *x = position.x;
    *y = position.y;
    *z = position.z;
    return true;
}

void CPythonCharacterManager::RefreshAllPCTextTail()
{
    for (const auto& [vid, instance] : m_aliveInstances)
    {
        if (instance->IsPC())
            instance->RefreshTextTail();
    }
}

void CPythonCharacterManager::RefreshAllGuildMark()
{
    for (const auto& [vid, instance] : m_aliveInstances)
    {
        if (!instance->IsPC())
            continue;
        // Storing the guild again attaches the tail anew, with the mark that may have arrived.
        instance->ChangeGuild(instance->GetGuildID());
        instance->RefreshTextTail();
    }
}

void CPythonCharacterManager::ChangeAllGuildFlagTextures(const CInstanceBase::TGuildAreaLookup& areaGuild)
{
    for (const auto& [vid, instance] : m_aliveInstances)
        instance->ChangeGuildFlagTexture(areaGuild);
}

// Both ids are tested in one condition, so an instance is refreshed once even if they are equal.
void CPythonCharacterManager::RefreshGuildTextTails(uint32_t guildA, uint32_t guildB)
{
    for (const auto& [vid, instance] : m_aliveInstances)
    {
        const uint32_t guild = instance->GetGuildID();
        if (guild == guildA || guild == guildB)
            instance->RefreshTextTail();
    }
}

void CPythonCharacterManager::__RefreshTextTail(uint32_t vid)
{
    if (CInstanceBase* instance = GetInstancePtr(vid))
        instance->RefreshTextTail();
}

// The key is stored before the tails are refreshed, so that they are rebuilt from the new
// relation. A VID that is not registered has its refresh skipped, but the key is stored all the
// same.
void CPythonCharacterManager::InsertPVPKey(uint32_t vidA, uint32_t vidB)
{
    CInstanceBase::InsertPVPKey(vidA, vidB);
    __RefreshTextTail(vidA);
    __RefreshTextTail(vidB);
}

void CPythonCharacterManager::RemovePVPKey(uint32_t vidA, uint32_t vidB)
{
    CInstanceBase::RemovePVPKey(vidA, vidB);
    __RefreshTextTail(vidA);
    __RefreshTextTail(vidB);
}

// Turns enemies below rank 4 into race 101 or back. The number they were created with is kept
// apart from the current race and is what makes the way back possible. Only characters registered
// at the time of the call are changed.
void CPythonCharacterManager::SetDogMode(bool on)
{
    if (!m_mainInstance)
        return;
    const CPythonNonPlayer* mobs = CPythonNonPlayer::InstancePtr();
    if (!mobs)
        return;
    for (const auto& [vid, instance] : m_aliveInstances)
    {
        if (instance == m_mainInstance || !instance->IsEnemy())
            continue;
        const TMobTable* table = mobs->GetTable(instance->GetVirtualNumberCopy());
        if (!table || table->rank >= kDogModeMaxRank)
            continue;

        const uint32_t createdRace = instance->GetVirtualNumberCopy();
        if (on)
        {
            // Only an enemy still in its created race is changed, so switching on twice does
            // nothing more and one that has some other race keeps it.
            if (instance->GetRace() == createdRace && createdRace != kDogRace)
                instance->ChangeRace(kDogRace, 0);
            continue;
        }
        // Skips those not wearing the dog race and those created as 101, which have nothing to
        // return to.
        if (instance->GetRace() != kDogRace || createdRace == kDogRace)
            continue;
        instance->ChangeRace(createdRace, 0);
        CActorInstance& actor = instance->GetGraphicThingInstanceRef();
        // After the race has been put back, the shape is reset, the actor refreshed and the
        // waiting motion started, in that order.
        actor.SetShape(0);
        actor.RefreshActorInstance();
        instance->RefreshMotionMode(CInstanceBase::MOTION_WAIT, true);
    }
}

// Switching on cuts the view range to a fifth, in whole numbers. The next Update outside camera
// mode then fades out characters beyond it; the slack of 10 is not reduced.
void CPythonCharacterManager::ApplyDynamicFieldOfView(bool on)
{
    m_viewRange = on ? kDefaultViewRange / kDynamicFieldOfViewDivisor : kDefaultViewRange;
}

bool CPythonCharacterManager::RegisterPointEffect(uint32_t index, const char* fileName)
{
    // The index is checked before the address of its slot is formed. The effect manager is given
    // that slot for the id.
    if (index >= kPointEffectCount)
        return false;
    CEffectManager* effects = CEffectManager::InstancePtr();
    if (!effects || !fileName)
        return false;
    effects->RegisterEffect2(fileName, &m_pointEffectIds[index]);
    return true;
}

void CPythonCharacterManager::ShowPointEffect(uint32_t type, int32_t vid)
{
    // Here -1 means the main instance, unlike in SetAffect and the emoticon calls, where it means
    // the selected one.
    CInstanceBase* instance = vid == -1 ? m_mainInstance : GetInstancePtr(static_cast<uint32_t>(vid));
    if (!instance)
        return;
    switch (type)
    {
    case kPointEffectLevelUp: instance->AttachSpecialEffect(kEffectLevelUp); break;
    case kPointEffectSkillUp: instance->AttachSpecialEffect(kEffectSkillUp); break;
    default: break;
    }
}

void CPythonCharacterManager::SetAffect(int32_t vid, uint32_t affect, bool on)
{
    if (CInstanceBase* instance = __GetInstanceOrSelected(vid))
        instance->SetAffect(affect, on);
}

void CPythonCharacterManager::SetEmoticon(int32_t vid, uint32_t emoticon)
{
    if (CInstanceBase* instance = __GetInstanceOrSelected(vid))
        instance->SetEmoticon(emoticon);
}

bool CPythonCharacterManager::IsPossibleEmoticon(int32_t vid)
{
    CInstanceBase* instance = __GetInstanceOrSelected(vid);
    return instance && instance->IsPossibleEmoticon();
}

// A target is claimed when another player within 1500 of it, who is not waiting, stands nearer
// than self. With self at 800, a player at 600 claims it; with self at 2000, one at 1600 does not,
// being out of range.
bool CPythonCharacterManager::IsClaimedByOtherPlayer(CInstanceBase* target, CInstanceBase* self)
{
    if (!target || !self)
        return false;
    const TPixelPosition targetPosition = PositionOf(*target);
    const float selfDistance = Distance2D(PositionOf(*self), targetPosition);
    for (const auto& [vid, other] : m_aliveInstances)
    {
        if (other == self || !other->IsPC() || other->IsWaiting())
            continue;
        const float distance = Distance2D(PositionOf(*other), targetPosition);
        if (distance >= kClaimRange)
            continue;
        // Equal distances go to the lower VID, so of two players equally far away exactly one
        // gives way to the other.
        if (distance < selfDistance || (distance == selfDistance && vid < self->GetVirtualID()))
            return true;
    }
    return false;
}

// The distance is measured from centre, while self serves to rule out stones claimed by others.
// With withinRange false, the range is ignored. Gives null when no stone qualifies or there is no
// physics world.
CInstanceBase* CPythonCharacterManager::FindNearestStoneInstance(bool withinRange, CInstanceBase* self, float range,
                                                                 const TPixelPosition& centre)
{
    if (!self || !IAbstractPhysicsWorld::GetSingletonPtr())
        return nullptr;

    IAbstractPlayer* player = IAbstractPlayer::GetSingletonPtr();
    std::vector<std::pair<uint32_t, int64_t>> noIgnores;
    // This refers to the player's own list, so the expired entries erased below are gone from it
    // for good. The empty local list stands in when there is no player.
    std::vector<std::pair<uint32_t, int64_t>>& ignores = player ? player->GetAutoHuntIgnoreList() : noIgnores;
    const auto now = static_cast<int64_t>(std::time(nullptr));
    // The second value of an entry is its end time in seconds; an entry ending exactly now is
    // already dropped.
    std::erase_if(ignores, [now](const auto& entry) { return entry.second <= now; });
    const uint32_t targetVID = player ? player->GetTargetVID() : 0;

    CInstanceBase* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (const auto& [vid, candidate] : m_aliveInstances)
    {
        if (candidate == self || candidate->IsDead() || vid == targetVID || !candidate->IsStone())
            continue;
        // Each call may walk the whole registry again, so it comes after the cheap tests that sort
        // out most non-stones.
        if (IsClaimedByOtherPlayer(candidate, self))
            continue;
        const uint32_t candidateVID = vid;
        const bool ignored = std::any_of(ignores.begin(), ignores.end(),
                                         [candidateVID](const auto& entry) { return entry.first == candidateVID; });
        if (ignored)
            continue;
        const float distance = Distance2D(PositionOf(*candidate), centre);
        if (withinRange && distance >= range)
            continue;
        // The first of equal distances in VID order wins, as a stable sort would give it.
        if (!nearest || distance < nearestDistance)
        {
            nearest = candidate;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// Appends to the text without clearing it. Two ints need at most 11 characters each beside the 24
// fixed ones, so the line fits its 96 bytes.
void CPythonCharacterManager::GetInfo(std::string* text) const
{
    text->append("Actor: ");
    CInstanceBase::DumpPoolInfo(text);
    char line[96];
    std::snprintf(line, sizeof(line), "Container - Live %d, Dead %d", static_cast<int>(m_aliveInstances.size()),
                  static_cast<int>(m_deadInstances.size()));
    text->append(line);
}

// CPhysicsObject asks for this after storing a push. It acts only on player characters, and other
// players, NPCs and enemies do not block them. The first object that does block settles it: the
// actor's current position becomes its physics destination, and the rest need no test.
void CPythonCharacterManager::AdjustCollisionWithOtherObjects(CActorInstance* actor)
{
    if (!actor || !actor->IsPC())
        return;
    for (const auto& [vid, instance] : m_aliveInstances)
    {
        CActorInstance& other = instance->GetGraphicThingInstanceRef();
        if (&other == actor || other.IsPC() || other.IsNPC() || other.IsEnemy())
            continue;
        if (!actor->IsBlockedByWhilePushed(other))
            continue;
        D3DXVECTOR3 position;
        actor->GetPosition(&position);
        actor->SetPhysicsDestination(position, 1.0f);
        return;
    }
}
