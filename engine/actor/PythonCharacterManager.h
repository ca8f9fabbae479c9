#pragma once

// The registry of every character instance the client knows (players, monsters, NPCs, stones,
// buildings, mounts and pets), keyed by the server's virtual id (VID). It remembers the main
// instance (the player's own character), the picked instance under the cursor and the selected
// instance the `chr` script module works on, and runs the per-frame passes over all instances:
// update (with the view-range cut and picking), deform and render. Removed instances fade out
// on a dead list before they go back to the instance pool.
//
// Ownership: the manager owns every registered and fading instance; they come from and return
// to the CInstanceBase pool. The three special pointers point at a registered or fading
// instance or are null; they are cleared whenever the instance they name goes back to the pool.
// One per process (a member of the application object). Main thread only, no locks.

#include "base/Singleton.h"
#include "interface/AbstractCharacterManager.h"
#include "interface/AbstractObjectManager.h"

#include "actor/InstanceBase.h"

#include <array>
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <vector>

class CActorInstance;

class CPythonCharacterManager : public CSingleton<CPythonCharacterManager>,
                                public IAbstractCharacterManager,
                                public IAbstractObjectManager
{
public:
    using TCharacterInstanceMap = std::map<uint32_t, CInstanceBase*>;
    using TCharacterInstanceList = std::list<CInstanceBase*>;

    static constexpr uint32_t kPointEffectCount = 255;
    static constexpr int32_t kDefaultViewRange = 20000;
    static constexpr uint32_t kPointEffectLevelUp = 1;
    static constexpr uint32_t kPointEffectSkillUp = 25;
    static constexpr uint32_t kEffectLevelUp = 11;
    static constexpr uint32_t kEffectSkillUp = 12;

    CPythonCharacterManager();
    ~CPythonCharacterManager() override;

    CPythonCharacterManager(const CPythonCharacterManager&) = delete;
    CPythonCharacterManager& operator=(const CPythonCharacterManager&) = delete;

    // --- IAbstractCharacterManager / IAbstractObjectManager ------------------------------------------
    // Releases every instance, empties the instance pool and runs Initialize.
    void Destroy() override;
    CInstanceBase* GetInstancePtr(uint32_t vid) override;
    bool GetVirtualNumber(uint32_t vid, uint32_t* vnum) override;
    // Ends the knock-back of a pushed player actor that would run into a blocking character.
    void AdjustCollisionWithOtherObjects(CActorInstance* actor) override;

    // Clears the point effects, the special pointers and the projected position; resets the
    // view range.
    void Initialize();

    // --- Registry ------------------------------------------------------------------------------
    // Null (and a log line) when the VID is registered or the instance cannot be built; a
    // failed build leaves no entry. A record with the main flag also becomes the selection.
    CInstanceBase* CreateInstance(const CInstanceBase::SCreateData& data);
    // A pooled instance registered under the VID but not built; null when the VID is taken.
    CInstanceBase* RegisterInstance(uint32_t vid);
    // Releases the VID's instance at once and clears every special pointer naming it.
    void DeleteCharacterInstance(uint32_t vid);
    // Moves the VID's instance to the dead list, where it fades out; silent for an unknown VID.
    void DeleteInstanceByFade(uint32_t vid);
    // Releases every registered and fading instance.
    void DeleteAllInstances();
    // Releases the instances that are fading out, at once.
    void DestroyDeadInstances();

    CInstanceBase* GetMainInstancePtr() const { return m_mainInstance; }
    CInstanceBase* GetSelectedInstancePtr() const { return m_selectedInstance; }
    CInstanceBase* GetPickedInstancePtr() const { return m_pickedInstance; }
    // The first instance in VID order whose name equals the bytes exactly.
    CInstanceBase* GetInstancePtrByName(const char* name);
    // Points the main pointer at the VID's instance (null for an unknown VID); true when found.
    bool SetMainInstance(uint32_t vid);
    // The main instance is being destroyed (it clears itself here).
    void ClearMainInstance() { m_mainInstance = nullptr; }
    void SelectCharacterInstance(uint32_t vid);
    bool GetPickedVID(uint32_t* vid) const;
    bool IsRegisteredVID(uint32_t vid) const;
    bool IsAliveVID(uint32_t vid) const { return IsRegisteredVID(vid); }
    bool IsDeadVID(uint32_t vid) const;

    const TCharacterInstanceMap& GetAliveInstances() const { return m_aliveInstances; }
    std::size_t GetDeadInstanceCount() const { return m_deadInstances.size(); }

    // --- Per frame -----------------------------------------------------------------------------
    void Update();
    void Deform();
    void Render();
    void RenderCollision();
    void RenderShadowAllInstances() override;
    void RenderShadowMainInstance() override;
    // The picked instance's screen position of the last Render.
    void GetPickedScreenPosition(float* x, float* y) const;

    // The automatic play's hunting range as the minimap holds it: the range-circle flag, the
    // running flag, the stored range (the setting plus 40) and the hunting centre (pixel y).
    struct SHuntingRange
    {
        bool shown = false;
        bool running = false;
        float range = 0.0f;
        TPixelPosition centre{};
    };
    void SetHuntingRange(const SHuntingRange& range) { m_huntingRange = range; }
    // The circle Render draws on the ground: 81 points (the first again at the end) and its
    // colour; false while the circle is off or there is no main instance.
    bool GetHuntingRangeCircle(std::vector<D3DXVECTOR3>& points, uint32_t& colour);

    // --- Queries and broadcasts ----------------------------------------------------------------
    void UpdateAllInstanceHeights() override;
    // The position of a VID's instance (world y negated, as actors keep it); false without one.
    bool GetInstancePixelPosition(uint32_t vid, float* x, float* y, float* z);
    // Name tails: every player's, every player's guild mark, the players of two guilds.
    void RefreshAllPCTextTail();
    void RefreshAllGuildMark();
    // Every guild flag takes its guild's symbol again (a symbol arrived or the guild land changed).
    void ChangeAllGuildFlagTextures(const CInstanceBase::TGuildAreaLookup& areaGuild);
    void RefreshGuildTextTails(uint32_t guildA, uint32_t guildB);
    // The fight pair of two VIDs; both name tails show the change.
    void InsertPVPKey(uint32_t vidA, uint32_t vidB);
    void RemovePVPKey(uint32_t vidA, uint32_t vidB);
    void SetDogMode(bool on);
    void ApplyDynamicFieldOfView(bool on);
    int32_t GetViewRange() const { return m_viewRange; }
    // False for an index above 254; otherwise registers the effect file and keeps its id.
    bool RegisterPointEffect(uint32_t index, const char* fileName);
    uint32_t GetPointEffectID(uint32_t index) const { return index < kPointEffectCount ? m_pointEffectIds[index] : 0; }
    // vid -1 means the main instance; type 1 shows the level-up effect, 25 the skill-up one.
    void ShowPointEffect(uint32_t type, int32_t vid);
    // vid -1 means the selected instance in these three.
    void SetAffect(int32_t vid, uint32_t affect, bool on);
    void SetEmoticon(int32_t vid, uint32_t emoticon);
    bool IsPossibleEmoticon(int32_t vid);
    bool IsClaimedByOtherPlayer(CInstanceBase* target, CInstanceBase* self);
    // The nearest stone to the centre for automatic play, or null.
    CInstanceBase* FindNearestStoneInstance(bool withinRange, CInstanceBase* self, float range,
                                            const TPixelPosition& centre);
    void GetInfo(std::string* text) const;
    // The VID of the first instance in VID order whose defending spheres the pick ray hits, or -1.
    int32_t PickAll();

private:
    void __DeleteBlendOutInstance(CInstanceBase* instance);
    // Clears the special pointers that name the instance, then returns it to the pool.
    void __ReleaseInstance(CInstanceBase* instance);
    CInstanceBase* __GetInstanceOrSelected(int32_t vid);
    void __RefreshTextTail(uint32_t vid);

    void __UpdateSettingVisibility(CInstanceBase& instance);
    void __UpdateAttachingEffectVisibility(CInstanceBase& instance);
    bool __IsOutOfViewRange(CInstanceBase& instance);
    void __TransformPass();
    // The map's collision check against world objects; cancels the frame's movement on a hit.
    static void __CheckMapCollision(CInstanceBase& instance);
    void __UpdateDeadInstances();
    void __UpdatePick();
    bool __PickFromCandidates(bool meshTest);
    void __SetPickedInstance(CInstanceBase* instance);
    void __RenderSorted(std::vector<CInstanceBase*>& instances, bool withTraces);
    void __RenderHuntingRangeCircle();

    static bool __IsPickRayHit(CInstanceBase& instance);
    void __ForgetInstance(TCharacterInstanceMap::iterator at);
    // The first entry whose VID is not below the given one (end() when none).
    TCharacterInstanceMap::const_iterator __PlaceOf(uint32_t vid) const;
    // A pooled instance entered at the place __PlaceOf gave for the free VID.
    CInstanceBase* __RegisterAt(TCharacterInstanceMap::const_iterator place, uint32_t vid);

    CInstanceBase* m_mainInstance = nullptr;
    CInstanceBase* m_pickedInstance = nullptr;
    CInstanceBase* m_selectedInstance = nullptr;
    float m_pickedScreenX = 0.0f;
    float m_pickedScreenY = 0.0f;
    TCharacterInstanceMap m_aliveInstances;
    std::vector<TCharacterInstanceMap::node_type> m_spareInstanceNodes;
    TCharacterInstanceList m_deadInstances;
    std::vector<CInstanceBase*> m_pickCandidates;
    std::array<uint32_t, kPointEffectCount> m_pointEffectIds{};
    int32_t m_viewRange = kDefaultViewRange;

    // Scratch vectors of the render pass, kept for the whole program.
    SHuntingRange m_huntingRange;
    std::vector<D3DXVECTOR3> m_huntingCirclePoints;
    std::vector<CInstanceBase*> m_renderScratch;
    std::vector<CInstanceBase*> m_deadRenderScratch;
};
