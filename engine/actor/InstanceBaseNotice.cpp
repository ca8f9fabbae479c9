// What a character shows around its model besides the model: name colours, alignment and rank
// titles, emoticon bubbles, floating damage numbers and the tournament marker.

#include "actor/InstanceBase.h"

#include "base/LogFile.h"
#include "base/Timer.h"
#include "config/PythonSystem.h"
#include "graphics/Camera.h"
#include "graphics/CameraManager.h"
#include "interface/AbstractPlayer.h"
#include "interface/AbstractTextTail.h"
#include "model/EffectManager.h"

#include <cmath>
#include <cstdio>

namespace
{
// Plain white: the fallback for a title grade or name colour index outside its table, and the
// colour a name tail is registered with until RefreshTextTail sets the real one.
constexpr D3DCOLORVALUE kDefaultColor{1.0f, 1.0f, 1.0f, 1.0f};
// Players marked in the team arena stand out in red.
constexpr D3DCOLORVALUE kArenaMarkColor{1.0f, 0.1f, 0.1f, 1.0f};
// Number of consecutive effect slots from EFFECT_EMOTICON on. It bounds both the scan in
// IsPossibleEmoticon and the index SetEmoticon accepts, so valid indices are 0 to 127.
constexpr uint32_t kEmoticonCount = 128;
// Counts glyph files, dots included, not digits. Three digits and a dot make four files, so 18
// files hold 14 digits and 4 dots; the higher digits of a longer number are left out.
constexpr int kMaxGlyphSteps = 18;

// The rank titles in code page 1254 (with the text renderer's emoji and colour tags).
const char* const kRankTitles[] = {
    "",
    "|Eemoji/rank_1|e|cFFFFA500 Canavar Avc\xFDs\xFD",
    "|Eemoji/rank_1|e|cFFFFA500 Varek Avc\xFDs\xFD",
    "|Eemoji/rank_1|e|cFFFFA500 Patron Avc\xFDs\xFD",
    "|Eemoji/rank_1|e|cFFFFA500 Farm Ustas\xFD",
    "|Eemoji/rank_1|e|cFFFFA500 General",
    "|Eemoji/rank_1|e|cFFFFA500 \336ampiyon",
    "|Eemoji/rank_1|e|cFFFFA500 Gladyat\xF6r",
    "|Eemoji/rank_1|e|cFFFFA500 \xDE\xF6valye",
    "|Eemoji/rank_1|e|cFFFFA500 \xDDnsan Avc\xFDs\xFD",
};

// Maps 0..255 to 0..1, so 51 becomes 0.2, and makes the colour opaque. Nothing is clamped: a
// channel above 255 comes out above 1.0.
D3DCOLORVALUE ColorFromBytes(uint32_t r, uint32_t g, uint32_t b)
{
    return D3DCOLORVALUE{static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
                         1.0f};
}
} // namespace

// --- Tables ------------------------------------------------------------------------------------

void CInstanceBase::RegisterNameColor(uint32_t index, uint32_t r, uint32_t g, uint32_t b)
{
    if (index >= kNameColorCount)
        return;
    ms_kNameColor[index] = ColorFromBytes(r, g, b);
}

void CInstanceBase::RegisterTitleColor(uint32_t grade, uint32_t r, uint32_t g, uint32_t b)
{
    if (grade >= kTitleColorCount)
        return;
    ms_kTitleColor[grade] = ColorFromBytes(r, g, b);
}

// emplace does not overwrite, so the first name registered for a grade stays. A null name is
// stored as an empty string, which GetTitleName returns as "" and not as null.
void CInstanceBase::RegisterTitleName(int grade, const char* name)
{
    ms_kMap_iTitleName.emplace(grade, name ? name : "");
}

// Null means that no name was registered for the grade. Otherwise the pointer refers to the string
// inside the table and must not be freed or kept beyond that entry.
const char* CInstanceBase::GetTitleName(int grade)
{
    const auto found = ms_kMap_iTitleName.find(grade);
    return found == ms_kMap_iTitleName.end() ? nullptr : found->second.c_str();
}

// Rank 0 gives the empty string, 1 to 9 give a title, and 10 or more gives null.
const char* CInstanceBase::GetRankTitleText(uint8_t rank)
{
    return rank < std::size(kRankTitles) ? kRankTitles[rank] : nullptr;
}

D3DCOLORVALUE CInstanceBase::GetTitleColor(int grade)
{
    // The grade is signed, so negative values have to be caught here, before the cast below would
    // turn them into huge indices.
    if (grade < 0 || grade >= static_cast<int>(kTitleColorCount))
        return kDefaultColor;
    return ms_kTitleColor[static_cast<uint32_t>(grade)];
}

// Rewrites slots 0 to 5, the ones GetNameColorIndex picks for enemies (0), NPCs (1) and players (2
// plus the empire). Colours are copied, so the source slots must be registered before this call,
// and a later change to them shows only after another call.
void CInstanceBase::SetEmpireNameMode(bool on)
{
    ms_isEmpireNameMode = on;
    if (on)
    {
        ms_kNameColor[0] = ms_kNameColor[14];
        ms_kNameColor[1] = ms_kNameColor[15];
        // Slot 2, empire 0, takes slot 9 in both modes; only empires 1 to 3 gain colours of their
        // own here.
        ms_kNameColor[2] = ms_kNameColor[9];
        ms_kNameColor[3] = ms_kNameColor[17];
        ms_kNameColor[4] = ms_kNameColor[18];
        ms_kNameColor[5] = ms_kNameColor[19];
        return;
    }
    ms_kNameColor[0] = ms_kNameColor[7];
    ms_kNameColor[1] = ms_kNameColor[8];
    // With the mode off, empires 0 to 3 all share the colour of slot 9.
    for (uint32_t slot = 2; slot <= 5; ++slot)
        ms_kNameColor[slot] = ms_kNameColor[9];
}

D3DCOLORVALUE CInstanceBase::GetIndexedNameColor(uint32_t index)
{
    return index < kNameColorCount ? ms_kNameColor[index] : kDefaultColor;
}

// --- Name colour -------------------------------------------------------------------------------

int CInstanceBase::GetNameColorIndex()
{
    // The first match wins, so the order of the tests in this method is the priority of the
    // colours.
    if (!IsPC())
    {
        if (IsNPC() || IsMount())
            return 1;
        if (IsEnemy() || IsPoly())
            return 0;
        // No table slot fits; GetNameColor turns -1 into white.
        return -1;
    }
    // These two states come before the main character is looked up, so they also hold when there
    // is none, and they apply to the main character itself.
    if (IsPKFlag())
        return 22;
    if (m_isExempt)
        return 27;

    CInstanceBase* main = __GetMainInstancePtr();
    if (!main)
    {
        TraceError("CInstanceBase::GetNameColorIndex - MainInstance is Null");
        return 2;
    }
    // The tests in this block compare the character with the player's own one, so they are skipped
    // when both are the same.
    if (main != this)
    {
        // The main character's duel mode settles the colour before map, empire, guild war and
        // party are considered. Mode 1 gives the plain empire colour, for example slot 4 for
        // empire 2; mode 2 gives 23 only to those paired with the main character in a duel.
        const uint32_t duel = main->GetDuelMode();
        if (duel == 1)
            return 2 + static_cast<int>(m_dwEmpireID);
        if (duel == 2)
            return FindDUELKey(main->GetVirtualID(), GetVirtualID()) ? 23 : 2 + static_cast<int>(m_dwEmpireID);
        // The std::string makes this a comparison of text, not of pointers. On this map a
        // different guild ID is enough for 23; equal IDs go on to the tests below.
        if (std::string(__GetCurrentMapName()) == "revadi_map" && main->m_dwGuildID != m_dwGuildID)
            return 23;
        // Tested before the party, so a party member with a PVP key against the main character
        // still gets 23 and not 24.
        if (!main->IsSameEmpire(*this) || FindPVPKey(main->GetVirtualID(), GetVirtualID()) ||
            FindGVGKey(main->m_dwGuildID, m_dwGuildID))
            return 23;
    }

    IAbstractPlayer* player = IAbstractPlayer::GetSingletonPtr();
    if (player && player->IsPartyMemberByVID(GetVirtualID()))
        return 24;
    return 2 + static_cast<int>(m_dwEmpireID);
}

// The arena mark overrides whatever GetNameColorIndex would choose, but only for players.
D3DCOLORVALUE CInstanceBase::GetNameColor()
{
    const IAbstractPlayer* player = IAbstractPlayer::GetSingletonPtr();
    if (IsPC() && player && player->IsFFMarked(GetVirtualID()))
        return kArenaMarkColor;
    const int index = GetNameColorIndex();
    return index < 0 ? kDefaultColor : GetIndexedNameColor(static_cast<uint32_t>(index));
}

// --- Emoticons ---------------------------------------------------------------------------------

bool CInstanceBase::IsPossibleEmoticon()
{
    if (CEffectManager* effects = CEffectManager::InstancePtr())
        for (uint32_t type = EFFECT_EMOTICON; type < EFFECT_EMOTICON + kEmoticonCount; ++type)
            if (effects->IsAliveEffect(ms_adwCRCAffectEffect[type]))
                return false;
    // At least 1000 ms must lie between two emoticons of the same character; an earlier request is
    // traced and refused.
    if (TimerGetMSec() - m_dwEmoticonTime > 999)
        return true;
    TraceError("ELTimer_GetMSec() - m_dwEmoticonTime");
    return false;
}

// Returns true only when the emoticon was actually requested from the model; a bad index or a
// character that is not ready yet gives false and changes nothing.
bool CInstanceBase::SetEmoticon(uint32_t index)
{
    if (index >= kEmoticonCount)
    {
        TraceError("CInstanceBase::SetEmoticon - index %d >= %d", index, kEmoticonCount);
        return false;
    }
    if (!IsPossibleEmoticon())
        return false;
    const D3DXVECTOR3 offset(0.0f, 0.0f, m_GraphicThingInstance.GetHeight() + GetBaseHeight());
    m_GraphicThingInstance.AttachEffectByID(CActorInstance::PART_MAIN, nullptr,
                                            ms_adwCRCAffectEffect[EFFECT_EMOTICON + index], &offset);
    // The time is set only on this path, so refused requests do not prolong the wait.
    m_dwEmoticonTime = TimerGetMSec();
    return true;
}

// --- Damage numbers ----------------------------------------------------------------------------

void CInstanceBase::AddDamageEffect(int64_t damage, uint8_t flag, bool self, bool target)
{
    // This method only queues; ProcessDamage draws later, one record per call. With the display
    // option off the hit is dropped, not kept for when the option comes back on.
    CPythonSystem* system = CPythonSystem::InstancePtr();
    if (!system || !system->IsShowDamage())
        return;
    SEffectDamage record;
    record.m_llDamage = damage;
    record.m_byFlag = flag;
    record.m_isSelf = self ? 1 : 0;
    record.m_isTarget = target ? 1 : 0;
    m_DamageQueue.push_back(record);
}

// Lists the glyphs from the lowest digit up: 1234 with "damage_" gives damage_4, damage_3,
// damage_2, damage_dot, damage_1. Zero or negative damage gives an empty list, and so no number.
std::vector<std::string> CInstanceBase::GetDamageGlyphFiles(int64_t damage, const char* prefix)
{
    std::vector<std::string> files;
    const std::string folder = std::string("d:/quor vuva/effect/affect/damagevalue/") + prefix;
    int digits = 0;
    while (damage > 0)
    {
        if (static_cast<int>(files.size()) >= kMaxGlyphSteps)
        {
            TraceError("ProcessDamage Possibility of endless loop");
            break;
        }
        char name[32];
        std::snprintf(name, sizeof(name), "%d.dds", static_cast<int>(damage % 10));
        files.push_back(folder + name);
        damage /= 10;
        // damage has already been divided here, so a dot is added only if more digits follow: 123
        // gets none, 1234 gets one.
        if (++digits % 3 == 0 && damage > 0)
            files.push_back(folder + "dot.dds");
    }
    return files;
}

// Handles one queued record per call and returns true only if digits were drawn. False does not
// mean that the queue is empty: a miss, or a record that concerns neither self nor target, is also
// consumed with false.
bool CInstanceBase::ProcessDamage()
{
    if (m_DamageQueue.empty())
        return false;
    // Taken as a copy, because pop_front destroys the element that front refers to.
    const SEffectDamage record = m_DamageQueue.front();
    m_DamageQueue.pop_front();

    CEffectManager* effects = CEffectManager::InstancePtr();
    if (!effects)
        return false;

    D3DXVECTOR3 position;
    m_GraphicThingInstance.GetPosition(&position);
    position.z += m_GraphicThingInstance.GetHeight();

    // Either of bits 2 and 3 (values 4 and 8) makes this a miss: one effect is shown and the
    // amount is ignored.
    if (record.m_byFlag & ((1u << 2) | (1u << 3)))
    {
        const uint32_t type = record.m_isSelf ? EFFECT_DAMAGE_MISS : EFFECT_DAMAGE_TARGETMISS;
        effects->CreateEffectByID(ms_adwCRCAffectEffect[type], position, D3DXVECTOR3(0.0f, 0.0f, 0.0f));
        return false;
    }

    const char* prefix = nullptr;
    uint32_t type = 0;
    if (record.m_isSelf)
    {
        prefix = "damage_";
        type = m_isDamageStyleToggle ? EFFECT_DAMAGE_SELFDAMAGE2 : EFFECT_DAMAGE_SELFDAMAGE;
        // Flipped on each self-damage record that reaches this point, so successive numbers
        // alternate between the two effects.
        m_isDamageStyleToggle = !m_isDamageStyleToggle;
    }
    else if (record.m_isTarget)
    {
        prefix = "target_";
        type = EFFECT_DAMAGE_TARGET;
    }
    else
    {
        return false;
    }

    CPythonSystem* system = CPythonSystem::InstancePtr();
    const float scale = system ? system->GetConfig()->fDamageScale : 1.0f;
    // Distance between neighbouring glyphs, rounded up to a whole unit: scale 1.0 gives 60, 0.75
    // gives 45, 0.33 gives 20.
    const float step = std::ceil(60.0f * scale);

    // Stays the identity if there is no camera, so the number is still placed but not turned
    // towards the view.
    D3DXMATRIX billboard;
    D3DXMatrixIdentity(&billboard);
    if (CCameraManager* cameras = CCameraManager::InstancePtr())
        if (CCamera* camera = cameras->GetCurrentCamera())
            billboard = camera->GetBillboardMatrix();
    D3DXMATRIX translation;
    D3DXMatrixTranslation(&translation, position.x, position.y, position.z);
    D3DXMATRIX placed;
    // D3DX applies the left matrix first: turn to the camera, then move above the head. The other
    // order would swing the position around the world origin.
    D3DXMatrixMultiply(&placed, &billboard, &translation);

    const uint32_t effectID = ms_adwCRCAffectEffect[type];
    const std::vector<std::string> files = GetDamageGlyphFiles(record.m_llDamage, prefix);
    for (std::size_t n = 0; n < files.size(); ++n)
    {
        // The texture is set on the effect ID that all glyphs of this number share, not on an
        // instance, so it has to be set before this glyph's instance is created.
        effects->SetEffectTextures(effectID, {files[n]}, 1.0f, 1.0f);
        D3DXMATRIX sideways;
        D3DXMatrixTranslation(&sideways, static_cast<float>(n) * step, 0.0f, 0.0f);
        D3DXMATRIX world;
        // The sideways step comes before the billboard turn, so the row of digits turns with the
        // camera instead of running along the world's x axis.
        D3DXMatrixMultiply(&world, &sideways, &placed);
        const uint32_t index = effects->GetEmptyIndex();
        effects->CreateEffectInstance(index, effectID);
        // The matrix goes to the currently selected instance, so it is set only if selecting the
        // new one succeeded.
        if (effects->SelectEffectInstance(index))
            effects->SetEffectInstanceGlobalMatrix(world);
    }
    return !files.empty();
}

// --- Tournament marker -------------------------------------------------------------------------

void CInstanceBase::SetDirectionMarker(bool show)
{
    CEffectManager* effects = CEffectManager::InstancePtr();
    if (!effects)
        return;
    // A zero ID means not registered yet; the first call registers the effect for all characters.
    if (!ms_adwCRCAffectEffect[EFFECT_DIRECTION])
    {
        RegisterEffect(EFFECT_DIRECTION, "", "d:/quor vuva/effect/etc/direction/direction_land.mse", true);
    }
    // An effect that has ended by itself leaves a stale handle; clearing it lets the code below
    // attach a new marker.
    if (m_dwDirectionEffect && !effects->IsAliveEffect(m_dwDirectionEffect))
        m_dwDirectionEffect = 0;

    // A dead character is treated as if show were false, so its marker is removed. Repeated calls
    // with show reuse the attached effect and only set its matrix again.
    if (show && !IsDead())
    {
        if (!m_dwDirectionEffect)
            m_dwDirectionEffect = __AttachEffect(EFFECT_DIRECTION);
        D3DXMATRIX scale;
        D3DXMatrixScaling(&scale, 0.5f, 0.5f, 0.5f);
        D3DXMATRIX lift;
        D3DXMatrixTranslation(&lift, 0.0f, 0.0f, 125.0f);
        D3DXMATRIX local;
        // Scale first, then lift, so the marker sits the full 125 units up; the reverse order
        // would halve that to 62.5.
        D3DXMatrixMultiply(&local, &scale, &lift);
        if (m_dwDirectionEffect)
            m_GraphicThingInstance.SetAttachingEffectMatrix(m_dwDirectionEffect, local);
        return;
    }
    DetachEffect(m_dwDirectionEffect);
    m_dwDirectionEffect = 0;
}

// --- Text tail ---------------------------------------------------------------------------------

namespace
{
// This race never shows a name tail.
constexpr uint32_t kRaceWithoutTextTail = 20999;
constexpr D3DCOLORVALUE kLevelColor{152.0f / 255.0f, 1.0f, 51.0f / 255.0f, 1.0f};
constexpr int kNeutralAlignmentGrade = 19;
} // namespace

// Allowed once until DetachTextTail clears the flag; a second call is traced and ignored. The tail
// starts white and without titles, which RefreshTextTail supplies.
void CInstanceBase::AttachTextTail()
{
    if (m_dwRace == kRaceWithoutTextTail)
        return;
    if (m_isTextTail)
    {
        TraceError("CInstanceBase::AttachTextTail - VID [%d] ALREADY EXIST", GetVirtualID());
        return;
    }
    m_isTextTail = 1;
    if (IAbstractTextTail* tails = IAbstractTextTail::GetSingletonPtr())
        tails->RegisterCharacterTextTail(m_dwGuildID, GetVirtualID(), kDefaultColor, GetBaseHeight() + 10.0f);
    // Comes after the registration because the level text belongs to that tail. Level 0 gets no
    // text.
    if (m_dwLevel)
        UpdateTextTailLevel(m_dwLevel);
}

void CInstanceBase::DetachTextTail()
{
    IAbstractTextTail* tails = IAbstractTextTail::GetSingletonPtr();
    if (!m_isTextTail)
    {
        // A character without a name tail (hidden, or of the nameless race) may still have a
        // chat bubble that points at this body: it goes with the body.
        if (tails && tails->IsChatTextTail(GetVirtualID()))
            tails->DeleteCharacterTextTail(GetVirtualID());
        return;
    }
    m_isTextTail = 0;
    if (tails)
        tails->DeleteCharacterTextTail(GetVirtualID());
}

void CInstanceBase::RefreshTextTail()
{
    IAbstractTextTail* tails = IAbstractTextTail::GetSingletonPtr();
    if (!tails)
        return;
    const uint32_t vid = GetVirtualID();
    tails->SetCharacterTextTailColor(vid, GetNameColor());

    const int grade = GetAlignmentGrade();
    // The neutral grade removes the title, a grade with a registered name replaces it, and a grade
    // without one leaves it untouched.
    if (grade == kNeutralAlignmentGrade)
        tails->DetachTitle(vid);
    else if (const char* title = GetTitleName(grade))
        tails->AttachTitle(vid, title, GetTitleColor(grade));

    if (!IsPC())
        return;
    // Rank 0 and ranks beyond the title table both end as null, which removes the rank title.
    const char* rankTitle = m_byRankTitle ? GetRankTitleText(m_byRankTitle) : nullptr;
    if (rankTitle)
        tails->AttachRankTitle(vid, rankTitle);
    else
        tails->DetachRankTitle(vid);
}

// Does not look at the option for level texts; RefreshLevelText does that for players before
// calling here.
void CInstanceBase::UpdateTextTailLevel(uint32_t level)
{
    if (!IsPC() && !IsEnemy() && !IsStone())
        return;
    IAbstractTextTail* tails = IAbstractTextTail::GetSingletonPtr();
    if (!tails)
        return;
    char text[32];
    std::snprintf(text, sizeof(text), "Lv %d", static_cast<int>(level));
    tails->AttachLevel(GetVirtualID(), text, kLevelColor);
}

void CInstanceBase::RefreshLevelText()
{
    if (!IsPC())
        return;
    CPythonSystem* system = CPythonSystem::InstancePtr();
    IAbstractTextTail* tails = IAbstractTextTail::GetSingletonPtr();
    if (system && system->GetLevelTextIsShow())
        UpdateTextTailLevel(m_dwLevel);
    else if (tails)
        tails->DetachLevel(GetVirtualID());
}
