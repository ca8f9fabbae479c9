/*
 * Builds the surroundings a character instance needs and lets a test steer them through plain
 * public fields. MakeData fills a creation record, Make registers an instance for its VID and
 * creates it from that record, and SetMain names one instance as main to both the manager and the
 * player double. The player and map doubles answer the code under test from their fields, so a
 * test changes a field and the next query sees it. SetUp builds the base fixture, the races, the
 * pool and then the manager; TearDown releases the manager before the pool and the base fixture
 * last.
 */
#pragma once

// Character instances over the actor fixture: a race with the wait, walk, run and spawn motions,
// the instance pool and the character manager that registers the instances and names the main
// one, an effect manager, a player object that knows the main instance and the party, and a map
// whose heights, attributes and name the test chooses.

#include "actor/InstanceBase.h"
#include "actor/PythonCharacterManager.h"
#include "interface/AbstractGameMap.h"
#include "interface/AbstractPlayer.h"
#include "model/EffectManager.h"

#include "ActorFixture.h"

#include <map>
#include <set>

// Setters and most notifications are ignored, so what a getter returns depends on the public
// fields or is fixed. A test sets up a situation by writing those fields directly.
class CTestPlayer : public IAbstractPlayer
{
public:
    uint32_t GetMainCharacterIndex() override { return main ? main->GetVirtualID() : 0; }
    void SetMainCharacterIndex(uint32_t) override {}
    // Without a main instance this is false for every VID, including the 0 that
    // GetMainCharacterIndex returns in that case.
    bool IsMainCharacterIndex(uint32_t vid) override { return main && main->GetVirtualID() == vid; }
    int64_t GetStatus(uint32_t) override { return 0; }
    const char* GetName() override { return ""; }
    void SetRace(uint32_t) override {}
    void StartStaminaConsume(uint32_t, uint32_t) override {}
    void StopStaminaConsume(uint32_t) override {}
    bool IsPartyMemberByVID(uint32_t vid) override { return party.count(vid) != 0; }
    // The PID comes from partyPids and membership from party, and the two are filled separately: a
    // VID listed in party alone is a member whose PID lookup fails. On failure *pid is left
    // untouched.
    bool PartyMemberVIDToPID(uint32_t vid, uint32_t* pid) override
    {
        const auto found = partyPids.find(vid);
        if (found == partyPids.end())
            return false;
        *pid = found->second;
        return true;
    }
    // There is a single party, so two VIDs share it when both are in the set.
    bool IsSamePartyMember(uint32_t a, uint32_t b) override { return party.count(a) && party.count(b); }
    void SetItemData(TItemPos, const TItemData&) override {}
    void SetItemCount(TItemPos, uint32_t) override {}
    void SetItemVarekSocket(TItemPos, uint32_t, int32_t) override {}
    void SetItemAttribute(TItemPos, uint32_t, uint8_t, int16_t) override {}
    uint32_t GetItemIndex(TItemPos) override { return 0; }
    uint32_t GetItemFlags(TItemPos) override { return 0; }
    uint32_t GetItemCount(TItemPos) override { return 0; }
    void SetItemTransmutation(TItemPos, uint32_t) override {}
    uint32_t GetItemTransmutation(TItemPos) override { return 0; }
    bool IsEquipItem(TItemPos pos) override
    {
        const uint16_t cell = pos.cell; // the record is packed: no reference to its field
        return equippedCells.count(cell) != 0;
    }
    void SetQuickSlot(uint32_t, uint32_t, uint32_t) override {}
    void DelQuickSlot(uint32_t) override {}
    void MoveQuickSlot(uint32_t, uint32_t) override {}
    void SetWeaponPower(int32_t, int32_t, int32_t, int32_t, int32_t) override {}
    void SetTarget(uint32_t, bool) override {}
    void NotifyCharacterUpdate(uint32_t) override {}
    void NotifyDeletingCharacterInstance(uint32_t) override {}
    void NotifyCharacterDead(uint32_t) override {}
    // Counted, so that a test can tell how often the notice was sent.
    void NotifyChangePKMode() override { ++pkModeNotices; }
    void SetObserverMode(bool) override {}
    void SetComboSkillFlag(bool) override {}
    void StartEmotionProcess() override {}
    void EndEmotionProcess() override {}
    CInstanceBase* GetMainInstance() override { return main; }
    bool GetCameraMode() const override { return false; }
    void SetCameraMode(bool) override {}
    void SetMainInstanceName(const char*) override {}
    uint32_t GetTargetVID() const override { return 0; }
    bool RegisterEffect(uint32_t, const char*, bool) override { return false; }
    std::vector<std::pair<uint32_t, int64_t>>& GetAutoHuntIgnoreList() override { return autoHuntIgnore; }
    bool IsAutoHuntActive() const override { return autoHunt; }
    bool IsObserverMode() const override { return observer; }
    // 0 stands for a VID without a team entry.
    uint32_t GetFFTeamIndex(uint32_t vid) const override
    {
        const auto found = teams.find(vid);
        return found == teams.end() ? 0 : found->second;
    }
    bool IsFFTeamMode() const override { return teamMode; }
    bool IsFFMarked(uint32_t vid) const override { return marked.count(vid) != 0; }

    // Not owned. SetMain keeps it equal to the manager's main instance; writing it directly would
    // let the two disagree.
    CInstanceBase* main = nullptr;
    std::vector<std::pair<uint32_t, int64_t>> autoHuntIgnore;
    std::set<uint32_t> party;
    std::map<uint32_t, uint32_t> partyPids; // VID -> PID
    std::set<uint16_t> equippedCells;
    int pkModeNotices = 0;
    bool autoHunt = false;
    bool observer = false;
    bool teamMode = false;
    std::map<uint32_t, uint32_t> teams; // VID -> arena team
    std::set<uint32_t> marked;
};

class CTestMap : public IAbstractGameMap
{
public:
    // The third argument is ignored, so a character at (100, 200) gets 10 + 2 = 12 whatever height
    // is passed in.
    float GetCharacterHeight(float x, float y, float) override { return GetHeight(x, y); }
    // A slope, so that the point a height was taken at can be told from the result.
    float GetHeight(float x, float y) override { return x / 10.0f + y / 100.0f; }
    // Coordinates are cut to whole numbers and divided by 100, so (250, 99) falls in cell {2, 0}.
    // Both steps round towards zero, which puts -50 in cell 0 together with 50. A flag of several
    // bits matches when one of them is set, and a cell without an entry has none.
    bool isAttrOn(float x, float y, uint8_t flag) override
    {
        const auto found = attributes.find({static_cast<int>(x) / 100, static_cast<int>(y) / 100});
        return found != attributes.end() && (found->second & flag) != 0;
    }
    uint32_t GetShadowMapColor(float, float) override { return 0xFFFFFFFF; }
    bool GetWaterHeight(int32_t, int32_t, int32_t*) override { return false; }
    const char* GetCurrentMapName() override { return mapName.c_str(); }

    // Attribute flags by 100-unit cell.
    std::map<std::pair<int, int>, uint8_t> attributes;
    std::string mapName = "test_map";
};

class CInstanceFixture : public CActorFixture
{
protected:
    static constexpr uint32_t kPlayerRace = 2;
    static constexpr uint32_t kMobRace = 101;

    void SetUp() override
    {
        CActorFixture::SetUp();
        // Both races get the same motions in the general mode. A test that needs another mode,
        // such as the mounted one, has to add its motions itself.
        for (uint32_t race : {kPlayerRace, kMobRace})
        {
            CRaceData* data = MakeRace(race);
            for (uint16_t motion : {1, 2, 3, 25})
                AddMotion(data, kGeneral, motion, 1.0f);
        }
        // The pool is set up before the manager that registers instances, and it has to outlive
        // that manager in TearDown.
        CInstanceBase::CreateSystem(4);
        m_manager = std::make_unique<CPythonCharacterManager>();
    }

    void TearDown() override
    {
        // Instances a test took itself are unknown to the manager, so they are given back here
        // while the pool still exists.
        for (CInstanceBase* instance : m_instances)
            CInstanceBase::Delete(instance);
        m_instances.clear();
        // The manager owns the registered instances, so it goes before the pool they live in.
        m_manager.reset();
        CInstanceBase::DestroySystem();
        // This state belongs to the class and not to an instance, so it would otherwise carry over
        // into the next test.
        CInstanceBase::ClearPVPKeySystem();
        m_effects.reset();
        CEffectManager::DestroySystem();
        CActorFixture::TearDown();
    }

    // Both speeds are 100 and the name follows the VID: 7 gives "name7". Fields not set here keep
    // what SCreateData starts with.
    static CInstanceBase::SCreateData MakeData(uint32_t vid, uint32_t race, uint8_t type)
    {
        CInstanceBase::SCreateData data;
        data.m_bType = type;
        data.m_dwVID = vid;
        data.m_dwRace = race;
        data.m_dwMovSpd = 100;
        data.m_dwAtkSpd = 100;
        data.m_stName = "name" + std::to_string(vid);
        return data;
    }

    // Registered with the character manager, which owns it.
    CInstanceBase* Make(const CInstanceBase::SCreateData& data)
    {
        // A failed registration is recorded as a test failure but does not end the test, and the
        // caller then receives null.
        CInstanceBase* instance = m_manager->RegisterInstance(data.m_dwVID);
        EXPECT_NE(instance, nullptr) << data.m_dwVID;
        if (instance)
        {
            // A failed Create is also just recorded; the instance is returned all the same.
            EXPECT_TRUE(instance->Create(data));
        }
        return instance;
    }

    // Makes a registered instance (or nobody) the main instance of the manager and the player.
    void SetMain(CInstanceBase* instance)
    {
        if (instance)
        {
            // The manager finds the instance by its VID, so it has to be one that Make registered.
            EXPECT_TRUE(m_manager->SetMainInstance(instance->GetVirtualID()));
        }
        else
            m_manager->ClearMainInstance();
        m_player.main = instance;
    }

    CInstanceBase* MakePlayer(uint32_t vid, uint32_t empire = 1)
    {
        CInstanceBase::SCreateData data = MakeData(vid, kPlayerRace, CInstanceBase::INSTANCE_TYPE_PLAYER);
        data.m_dwEmpireID = empire;
        return Make(data);
    }

    CInstanceBase* MakeMob(uint32_t vid) { return Make(MakeData(vid, kMobRace, CInstanceBase::INSTANCE_TYPE_ENEMY)); }

    CTestPlayer m_player;
    CTestMap m_map;
    // Built together with the fixture object, so it already exists when SetUp runs, but it is
    // released by hand in TearDown ahead of DestroySystem.
    std::unique_ptr<CEffectManager> m_effects = std::make_unique<CEffectManager>();
    // Instances taken from the pool by a test itself; the fixture deletes them.
    std::vector<CInstanceBase*> m_instances;
    std::unique_ptr<CPythonCharacterManager> m_manager;
};
