// Party, duel bookkeeping, affects, quick slots and the smaller main-character features.
#include "gamedata/PythonPlayer.h"

#include "actor/InstanceBase.h"
#include "actor/PythonCharacterManager.h"
#include "base/LogFile.h"
#include "base/Timer.h"
#include "model/EffectManager.h"

#include <string_view>

#include <algorithm>
#include <cstring>

// --- Party ---

namespace
{
// A party member's name tag takes the party colour: it is rebuilt when membership changes.
void RefreshTextTailOf(uint32_t vid)
{
    // Several callers can pass 0 here: a member who was never linked, or one whose link
    // UnlinkPartyMember cleared, has no character to refresh. A vid with no matching instance is
    // skipped as well.
    CPythonCharacterManager* characters = CPythonCharacterManager::InstancePtr();
    if (vid == 0 || !characters)
        return;
    if (CInstanceBase* instance = characters->GetInstancePtr(vid))
        instance->RefreshTextTail();
}
} // namespace

// The first entry for a pid wins. Appending the same pid again changes nothing, so a member's
// existing name, vid, state and affects survive a repeated call. To replace the name, remove the
// member first.
void CPythonPlayer::AppendPartyMember(uint32_t pid, const char* name)
{
    if (m_partyMembers.contains(pid))
        return;
    TPartyMemberInfo member;
    member.dwPID = pid;
    // A null name is stored as an empty string, because building a std::string from a null pointer
    // is undefined.
    member.strName = name ? name : "";
    m_partyMembers.emplace(pid, std::move(member));
}

// Ties a party member, known by pid, to the character on the map, known by vid. The member must
// already have been appended; otherwise the call is logged and dropped.
void CPythonPlayer::LinkPartyMember(uint32_t pid, uint32_t vid)
{
    const auto it = m_partyMembers.find(pid);
    if (it == m_partyMembers.end())
    {
        TraceError(" CPythonPlayer::LinkPartyMember(dwPID=%u, dwVID=%u) - Failed to find party member", pid, vid);
        return;
    }
    // The vid is stored before the tag is rebuilt, so a membership lookup by vid made during the
    // rebuild already finds this member.
    it->second.dwVID = vid;
    RefreshTextTailOf(vid);
}

// Clears only the vid and keeps the member in the party with name, state, HP and affects.
// Afterwards PartyMemberPIDToVID still succeeds for this pid but yields 0.
void CPythonPlayer::UnlinkPartyMember(uint32_t pid)
{
    const auto it = m_partyMembers.find(pid);
    if (it == m_partyMembers.end())
    {
        TraceError(" CPythonPlayer::UnlinkPartyMember(dwPID=%u) - Failed to find party member", pid);
        return;
    }
    it->second.dwVID = 0;
}

// Works on linked and unlinked members alike, since the lookup is by pid. Both values overwrite
// the old ones without a range check.
void CPythonPlayer::UpdatePartyMemberInfo(uint32_t pid, uint8_t state, uint8_t hpPercentage)
{
    const auto it = m_partyMembers.find(pid);
    if (it == m_partyMembers.end())
    {
        TraceError(" CPythonPlayer::UpdatePartyMemberInfo(dwPID=%u, byState=%d, byHPPercentage=%d) - Failed to find "
                   "character",
                   pid, state, hpPercentage);
        return;
    }
    it->second.byState = state;
    it->second.byHPPercentage = hpPercentage;
}

void CPythonPlayer::UpdatePartyMemberAffect(uint32_t pid, uint8_t affectSlot, int16_t affect)
{
    // The slot is checked before the member is looked up because it later indexes the fixed
    // sAffects array, where a larger value would write past the end.
    if (affectSlot >= TPartyMemberInfo::AFFECT_SLOT_COUNT)
    {
        TraceError(
            " CPythonPlayer::UpdatePartyMemberAffect(dwPID=%u, byAffectSlotIndex=%d, sAffectNumber=%d) - Strange "
            "affect slot index",
            pid, affectSlot, affect);
        return;
    }
    const auto it = m_partyMembers.find(pid);
    if (it == m_partyMembers.end())
    {
        TraceError(" CPythonPlayer::UpdatePartyMemberAffect(dwPID=%u, byAffectSlotIndex=%d, sAffectNumber=%d) - Failed "
                   "to find character",
                   pid, affectSlot, affect);
        return;
    }
    it->second.sAffects[affectSlot] = affect;
}

// An unknown pid is ignored without a log entry, unlike in the update methods, so removing a
// member twice is harmless.
void CPythonPlayer::RemovePartyMember(uint32_t pid)
{
    const auto it = m_partyMembers.find(pid);
    if (it == m_partyMembers.end())
        return;
    // The vid is copied out first because erase destroys the entry. The tag is refreshed only
    // after the erase, when lookups by vid no longer find the member.
    const uint32_t vid = it->second.dwVID;
    m_partyMembers.erase(it);
    RefreshTextTailOf(vid);
}

void CPythonPlayer::ExitParty()
{
    // The list is emptied before the refresh so that no tag is rebuilt against the old membership.
    // The members' vids are lost with it, which is why all player tags are refreshed instead of
    // selected ones.
    m_partyMembers.clear();
    if (CPythonCharacterManager* characters = CPythonCharacterManager::InstancePtr())
        characters->RefreshAllPCTextTail();
}

// Hands out a pointer into the map itself, so writes through it change the stored member. It stays
// valid while other members come and go, but dangles once this member is removed or ExitParty
// runs. On failure *member is left untouched.
bool CPythonPlayer::GetPartyMemberPtr(uint32_t pid, TPartyMemberInfo** member)
{
    const auto it = m_partyMembers.find(pid);
    if (it == m_partyMembers.end())
        return false;
    *member = &it->second;
    return true;
}

// True means only that the pid is in the party. The vid can still be 0 when the member is not
// linked to a character, so callers that need the character must test for that too.
bool CPythonPlayer::PartyMemberPIDToVID(uint32_t pid, uint32_t* vid) const
{
    const auto it = m_partyMembers.find(pid);
    if (it == m_partyMembers.end())
        return false;
    *vid = it->second.dwVID;
    return true;
}

// The map is keyed by pid, so a search by vid walks the entries in ascending pid order and returns
// the first match, or end() if there is none.
std::map<uint32_t, TPartyMemberInfo>::const_iterator CPythonPlayer::FindPartyMemberByVID(uint32_t vid) const
{
    return std::find_if(m_partyMembers.begin(), m_partyMembers.end(),
                        [vid](const auto& entry) { return entry.second.dwVID == vid; });
}

bool CPythonPlayer::PartyMemberVIDToPID(uint32_t vid, uint32_t* pid)
{
    const auto it = FindPartyMemberByVID(vid);
    if (it == m_partyMembers.end())
        return false;
    *pid = it->second.dwPID;
    return true;
}

bool CPythonPlayer::IsPartyMemberByVID(uint32_t vid)
{
    return FindPartyMemberByVID(vid) != m_partyMembers.end();
}

// True when both vids belong to linked members of the main character's own party. It says nothing
// about parties formed by others, and passing the same member twice also gives true.
bool CPythonPlayer::IsSamePartyMember(uint32_t vid1, uint32_t vid2)
{
    return IsPartyMemberByVID(vid1) && IsPartyMemberByVID(vid2);
}

bool CPythonPlayer::IsPartyMemberByName(const char* name) const
{
    // The string_view makes the comparison below go by content, not by pointer. A null name is
    // searched as an empty one, matching how AppendPartyMember stores it.
    const std::string_view wanted = name ? name : "";
    return std::any_of(m_partyMembers.begin(), m_partyMembers.end(),
                       [wanted](const auto& entry) { return entry.second.strName == wanted; });
}

// --- Duel and revenge bookkeeping ---

void CPythonPlayer::RememberChallengeInstance(uint32_t vid)
{
    // A vid is kept in at most one of the challenge and revenge sets by these two methods: each
    // erases it from the other set before inserting, so the latest call decides.
    m_revengeInstances.erase(vid);
    m_challengeInstances.insert(vid);
}

void CPythonPlayer::RememberRevengeInstance(uint32_t vid)
{
    m_challengeInstances.erase(vid);
    m_revengeInstances.insert(vid);
}

void CPythonPlayer::RememberCantFightInstance(uint32_t vid)
{
    // This set is independent of the other two, so a vid can be here and in the challenge or
    // revenge set at once.
    m_cantFightInstances.insert(vid);
}

void CPythonPlayer::ForgetInstance(uint32_t vid)
{
    // Erasing a key that is absent does nothing, so the vid need not be in any of the three sets.
    m_challengeInstances.erase(vid);
    m_revengeInstances.erase(vid);
    m_cantFightInstances.erase(vid);
}

// --- Affects ---

std::vector<TAffectData>::const_iterator CPythonPlayer::FindAffect(uint32_t type, uint8_t applyOn) const
{
    // An applyOn of 0 is a wildcard that accepts the first entry of the type. With entries (5, 1)
    // and (5, 2) stored in that order, a search for (5, 0) finds the first and (5, 2) finds the
    // second.
    return std::find_if(m_affects.begin(), m_affects.end(), [type, applyOn](const TAffectData& affect) {
        return affect.dwType == type && (applyOn == 0 || affect.bApplyOn == applyOn);
    });
}

// Replaces a matching affect in place, so its index does not change, and appends otherwise. An
// affect whose own bApplyOn is 0 replaces the first entry of its type, whatever that entry applies
// on.
void CPythonPlayer::AddAffect(const TAffectData& affect)
{
    const auto found = FindAffect(affect.dwType, affect.bApplyOn);
    if (found == m_affects.end())
    {
        m_affects.push_back(affect);
        return;
    }
    // FindAffect returns a const iterator, which cannot be written through, so its offset is used
    // to reach the writable element.
    m_affects[static_cast<size_t>(found - m_affects.begin())] = affect;
}

// Removes one entry at most, even with the applyOn wildcard. Entries behind it move down by one,
// so indexes obtained earlier from GetAffectDataIndex must be fetched again.
void CPythonPlayer::RemoveAffect(uint32_t type, uint8_t applyOn)
{
    const auto found = FindAffect(type, applyOn);
    if (found != m_affects.end())
        m_affects.erase(found);
}

int32_t CPythonPlayer::GetAffectDataIndex(uint32_t type, uint8_t applyOn) const
{
    const auto found = FindAffect(type, applyOn);
    if (found == m_affects.end())
        return -1;
    return static_cast<int32_t>(found - m_affects.begin());
}

// Returns a copy, or a default-constructed TAffectData when nothing matches. GetAffectDataIndex
// tells the two cases apart by returning -1.
TAffectData CPythonPlayer::GetAffectData(uint32_t type, uint8_t applyOn) const
{
    const auto found = FindAffect(type, applyOn);
    return found == m_affects.end() ? TAffectData{} : *found;
}

bool CPythonPlayer::AffectIndexToSkillIndex(uint32_t affect, uint32_t* skillIndex) const
{
    const auto it = m_affectToSkill.find(affect);
    if (it == m_affectToSkill.end())
        return false;
    *skillIndex = it->second;
    return true;
}

// --- Quick slots ---

void CPythonPlayer::SetQuickSlot(uint32_t index, uint32_t slotType, uint32_t position)
{
    if (index >= QUICKSLOT_MAX_NUM)
    {
        TraceError("CPythonPlayer::SetQuickSlot(nIndex=%u) - Strange slot index", index);
        return;
    }
    // Type and position are kept in one byte each, so both must lie within 0 to 255; higher bits
    // are dropped by the casts.
    m_state.quickSlots[index].type = static_cast<uint8_t>(slotType);
    m_state.quickSlots[index].position = static_cast<uint8_t>(position);
}

void CPythonPlayer::DelQuickSlot(uint32_t index)
{
    if (index >= QUICKSLOT_MAX_NUM)
    {
        TraceError("CPythonPlayer::DelQuickSlot(nIndex=%u) - Strange slot index", index);
        return;
    }
    m_state.quickSlots[index] = TQuickSlot{};
}

void CPythonPlayer::MoveQuickSlot(uint32_t source, uint32_t target)
{
    if (source >= QUICKSLOT_MAX_NUM || target >= QUICKSLOT_MAX_NUM)
    {
        TraceError("CPythonPlayer::MoveQuickSlot(nSrcIndex=%u, nDstIndex=%u) - Strange slot index", source, target);
        return;
    }
    // Because the contents are exchanged, moving onto an occupied slot loses nothing, and moving
    // onto an empty one leaves the source empty.
    std::swap(m_state.quickSlots[source], m_state.quickSlots[target]);
}

void CPythonPlayer::SetQuickPage(int32_t page)
{
    // -1..-4 wrap to 3..0 and larger pages keep their low two bits; any other value wraps the
    // same way, so the page always addresses one of the four.
    m_state.quickSlotPage = static_cast<uint32_t>(page) & (QUICKSLOT_PAGE_COUNT - 1);
    // The refresh comes after the page is stored, so local slots read during it resolve to the new
    // page.
    RefreshInventory();
}

// Does not check local itself; GetLocalQuickSlot does so before calling. On page 2, local slot 3
// becomes two full pages plus 3.
uint32_t CPythonPlayer::LocalQuickSlotIndexToGlobalQuickSlotIndex(uint32_t local) const
{
    return m_state.quickSlotPage * QUICKSLOT_PAGE_SIZE + local;
}

void CPythonPlayer::GetGlobalQuickSlot(uint32_t global, uint32_t* type, uint32_t* position) const
{
    *type = SLOT_TYPE_NONE;
    *position = 0;
    // The outputs were already set to an empty slot, so callers get defined values for an index
    // out of range.
    if (global >= QUICKSLOT_MAX_NUM)
        return;
    *type = m_state.quickSlots[global].type;
    *position = m_state.quickSlots[global].position;
}

void CPythonPlayer::GetLocalQuickSlot(uint32_t local, uint32_t* type, uint32_t* position) const
{
    // The global range check alone would not be enough: on an early page, a local index past the
    // page end would silently read a slot of the next page.
    if (local >= QUICKSLOT_PAGE_SIZE)
    {
        *type = SLOT_TYPE_NONE;
        *position = 0;
        return;
    }
    GetGlobalQuickSlot(LocalQuickSlotIndexToGlobalQuickSlotIndex(local), type, position);
}

// --- Auto potions ---

void CPythonPlayer::SetAutoPotionInfo(uint32_t type, const SAutoPotionInfo& info)
{
    if (type >= AUTO_POTION_TYPE_NUM)
        return;
    m_autoPotions[type] = info;
}

bool CPythonPlayer::GetAutoPotionInfo(uint32_t type, SAutoPotionInfo* info) const
{
    if (type >= AUTO_POTION_TYPE_NUM)
        return false;
    *info = m_autoPotions[type];
    return true;
}

// --- Player effects ---

bool CPythonPlayer::RegisterEffect(uint32_t index, const char* fileName, bool cache)
{
    // The stored id changes only after the effect manager accepts the file, so a failed call
    // leaves the earlier registration of this index in use.
    if (index >= PLAYER_EFFECT_MAX_NUM || !fileName)
        return false;
    CEffectManager* effects = CEffectManager::InstancePtr();
    if (!effects)
        return false;
    uint32_t effectID = 0;
    if (!effects->RegisterEffect2(fileName, &effectID, cache))
        return false;
    m_playerEffectIds[index] = effectID;
    return true;
}

// Plays the effect registered under this index without rotation. The y coordinate is negated for
// the effect's world position: an input of (100, 200, 0) is placed at (100, -200, 0).
void CPythonPlayer::CreatePlayerEffect(uint32_t index, float x, float y, float z)
{
    if (index >= PLAYER_EFFECT_MAX_NUM)
        return;
    if (CEffectManager* effects = CEffectManager::InstancePtr())
        effects->CreateEffectByID(m_playerEffectIds[index], D3DXVECTOR3(x, -y, z), D3DXVECTOR3(0.0f, 0.0f, 0.0f));
}

// --- Compass ---

void CPythonPlayer::SetDestinationCompass(int32_t x, int32_t y)
{
    // Destination and active flag are set before the effect is shown, so ShowCompassEffect runs
    // with the new target in place.
    m_compassDestinationX = x;
    m_compassDestinationY = y;
    m_isCompassActive = true;
    ShowCompassEffect();
}

// --- Arena-team marks ---

void CPythonPlayer::SetFFTeamIndex(uint32_t vid, int32_t team, bool teamMode)
{
    // Only positive teams are stored; zero or a negative team removes the entry. That lets
    // GetFFTeamIndex return 0 for "no team" without ambiguity. The team mode is global and is
    // overwritten by each call, whichever vid it names.
    if (team > 0)
        m_ffTeamIndex[vid] = static_cast<uint32_t>(team);
    else
        m_ffTeamIndex.erase(vid);
    m_isFFTeamMode = teamMode;
}

void CPythonPlayer::ClearFFTeamIndex()
{
    // Clears teams and team mode only; the marks set through SetFFMarked are kept separately and
    // remain.
    m_ffTeamIndex.clear();
    m_isFFTeamMode = false;
}

void CPythonPlayer::SetFFMarked(uint32_t vid, bool marked)
{
    if (marked)
        m_ffMarked.insert(vid);
    else
        m_ffMarked.erase(vid);
}

uint32_t CPythonPlayer::GetFFTeamIndex(uint32_t vid) const
{
    const auto it = m_ffTeamIndex.find(vid);
    return it == m_ffTeamIndex.end() ? 0 : it->second;
}
