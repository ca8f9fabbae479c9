// Game phase receivers of the characters around the player: they fill network actor records
// and hand them to the network actor manager, which creates, moves and removes the instances.
// The main character's own records also update the player state.
#include "net/PythonNetworkStream.h"

#include "actor/InstanceBase.h"
#include "actor/PythonCharacterManager.h"
#include "base/LogFile.h"
#include "gamedata/PythonGuild.h"
#include "gamedata/PythonPlayer.h"
#include "net/RecordReader.h"
#include "script/PythonUtils.h"
#include "tables/ItemData.h"
#include "tables/ItemManager.h"
#include "tables/ItemTable.h"
#include "tables/PythonNonPlayer.h"
#include "world/PythonBackground.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace
{
// Characters of these races are never shown from the add records.
constexpr uint32_t kSpecialRaces[] = {20025, 20038, 20039};
// On this map AppendNetworkActor shows the map name each time the main character is added, even if
// its instance already exists.
constexpr const char* kDevilTowerMap = "varek2_map_deviltower1";
// The costume weapon stands in for the weapon in this equipment cell.
constexpr uint8_t kCostumeType = 28;
constexpr uint8_t kCostumeWeaponSubType = 4;
// Read only when the item worn as weapon is a costume weapon.
constexpr uint16_t kWeaponCell = 184;

bool IsSpecialRace(uint32_t race)
{
    return std::find(std::begin(kSpecialRaces), std::end(kSpecialRaces), race) != std::end(kSpecialRaces);
}

// The conversion works in place, so the outputs are filled with the global values first. Without a
// background they stay that way, and the caller gets global coordinates.
void ToLocal(int32_t x, int32_t y, int32_t* localX, int32_t* localY)
{
    *localX = x;
    *localY = y;
    if (CPythonBackground* background = CPythonBackground::InstancePtr())
        background->GlobalPositionToLocalPosition(*localX, *localY);
}

// The three little-endian affect words of a packed record, read as bytes (the words of a packed
// record need not be aligned).
template <typename TRecord>
void SetAffectWords(CAffectFlagContainer& flags, const TRecord& record)
{
    uint8_t bytes[sizeof(record.dwAffectFlag)];
    // The address is worked out from the start of the record and the field's offset, so no pointer
    // to a possibly misaligned word is ever formed.
    std::memcpy(bytes, reinterpret_cast<const uint8_t*>(&record) + offsetof(TRecord, dwAffectFlag), sizeof(bytes));
    // Emptied first, so that no flag set earlier survives outside the copied range.
    flags.Clear();
    flags.CopyBits(0, sizeof(bytes), bytes);
}

// The fields both character-add records share: where the character stands (local map
// coordinates, not moving), what it is and how fast, its state and affect flags.
template <typename TRecord>
void SetActorHead(SNetworkActorData& data, const TRecord& record)
{
    data.m_dwVID = record.dwVID;
    data.m_fRot = record.angle;
    ToLocal(record.x, record.y, &data.m_lCurX, &data.m_lCurY);
    // Source and destination are set equal to the current position, which leaves the actor no
    // distance to cover.
    data.m_lSrcX = data.m_lDstX = data.m_lCurX;
    data.m_lSrcY = data.m_lDstY = data.m_lCurY;
    data.m_bType = record.bType;
    data.m_dwRace = record.dwRace;
    data.m_dwMovSpd = record.bMovingSpeed;
    data.m_dwAtkSpd = record.bAttackSpeed;
    data.m_dwStateFlags = record.bStateFlag;
    SetAffectWords(data.m_kAffectFlags, record);
}

// The weapon's attack and magic values for the player state; a costume weapon stands for the
// weapon in the weapon cell, anything that is not a weapon gives zeros.
void SetWeaponPower(uint32_t weaponVnum)
{
    CPythonPlayer* player = CPythonPlayer::InstancePtr();
    CItemManager* items = CItemManager::InstancePtr();
    if (!player || !items)
        return;
    CItemData* item = nullptr;
    // A real weapon skips this block and keeps its own data. Anything else is either replaced by
    // the item in the weapon cell or dropped.
    if (items->GetItemDataPointer(weaponVnum, &item) && item && item->GetType() != ITEM_TYPE_WEAPON)
    {
        const bool costume = item->GetType() == kCostumeType && item->GetSubType() == kCostumeWeaponSubType;
        TItemPos cell;
        cell.cell = kWeaponCell;
        // The cell is looked up only for a costume weapon, and the lookup overwrites the costume's
        // data. For example, type 28 with subtype 4 leads to the item in cell 184, whereas type 28
        // with another subtype ends with null and so with zeros.
        if (!costume || !items->GetItemDataPointer(player->GetItemIndex(cell), &item))
            item = nullptr;
    }
    // The type is tested again because the item found in the cell need not be a weapon either.
    if (!item || item->GetType() != ITEM_TYPE_WEAPON)
    {
        player->SetWeaponPower(0, 0, 0, 0, 0);
        return;
    }
    player->SetWeaponPower(item->GetValue(3), item->GetValue(4), item->GetValue(1), item->GetValue(2),
                           item->GetValue(5));
}

// False as long as there is no player state. The index compared here is the one SetMainCharacter
// stores, so that has to come before the character's own add record for the special steps to run.
bool IsMainCharacter(uint32_t vid)
{
    CPythonPlayer* player = CPythonPlayer::InstancePtr();
    return player && player->IsMainCharacterIndex(vid);
}
} // namespace

// --- The common add step ----------------------------------------------------------------------------

void CPythonNetworkStream::SetGuildID(uint32_t guildId)
{
    // An unchanged guild ends here, so the name lookup and the slot search run only on a real
    // change.
    if (guildId == m_guildId)
        return;
    // Stored before the player is looked up, so the id is kept even when the slots cannot be
    // updated.
    m_guildId = guildId;
    CPythonPlayer* player = CPythonPlayer::InstancePtr();
    if (!player)
        return;
    // The guild's name as far as the guild state knows it; empty otherwise.
    std::string guildName;
    // Cleared again when the lookup fails, so nothing it may have written is taken for a name.
    if (const CPythonGuild* guilds = CPythonGuild::InstancePtr(); !guilds || !guilds->GetGuildName(guildId, &guildName))
        guildName.clear();
    const std::string name = player->GetName();
    // The main character's slot is found by name, as no slot number is at hand here. The search
    // does not stop at the first match, and the guild arrays are indexed in step with m_players.
    for (std::size_t slot = 0; slot < m_players.size(); ++slot)
    {
        if (ReadTextField(m_players[slot].szName) != name)
            continue;
        m_guildIds[slot] = guildId;
        m_guildNames[slot] = guildName;
    }
}

void CPythonNetworkStream::ShowMapName(int32_t x, int32_t y)
{
    PyObject* window = GetPhaseWindow(PHASE_WINDOW_GAME);
    if (!window)
        return;
    CPythonBackground* background = CPythonBackground::InstancePtr();
    // Without a background the window still gets the call, with an empty map name.
    const std::string name = background ? background->GetCurrentMapNameString() : std::string();
    PyCallObjectMethodVoid(window, "ShowMapName", Py_BuildValue("(Nii)", Py_BuildText(name), x, y));
}

// Last step of the add receivers. For the main character, race, weapon values and surroundings are
// brought up to date before the actor is added, while the updates of actor state, combo flag and
// guild follow it. For any other character only the add itself takes place.
void CPythonNetworkStream::AppendNetworkActor(const SNetworkActorData& data)
{
    const bool isMain = IsMainCharacter(data.m_dwVID);
    if (isMain)
    {
        if (CPythonPlayer* player = CPythonPlayer::InstancePtr())
            player->SetRace(data.m_dwRace);
        SetWeaponPower(data.m_dwWeapon);

        CPythonCharacterManager* characters = CPythonCharacterManager::InstancePtr();
        CPythonBackground* background = CPythonBackground::InstancePtr();
        // An existing main instance means the character is being added again: the background is
        // moved to the new position and the characters are updated before the add. Without one,
        // this is a first appearance, and the map name is shown.
        if (characters && characters->GetMainInstancePtr())
        {
            if (background)
                background->Update(static_cast<float>(data.m_lCurX), static_cast<float>(data.m_lCurY), 0.0f);
            characters->Update();
            if (background && background->GetCurrentMapNameString() == kDevilTowerMap)
                ShowMapName(data.m_lCurX, data.m_lCurY);
        }
        else
        {
            ShowMapName(data.m_lCurX, data.m_lCurY);
        }
    }

    m_actorManager->AppendActor(data);

    if (!isMain)
        return;
    // Must follow AppendActor, which puts the new data of the main actor in place.
    if (CPythonPlayer* player = CPythonPlayer::InstancePtr())
        player->UpdateMainActorState(0, true);
    // Only a flag that is set is passed on; 0 leaves the player's value as it is.
    if (m_comboSkillFlag)
        if (CPythonPlayer* player = CPythonPlayer::InstancePtr())
            player->SetComboSkillFlag(m_comboSkillFlag);
    SetGuildID(data.m_dwGuildID);
}

// --- Receivers ------------------------------------------------------------------------------------

bool CPythonNetworkStream::RecvCharacterAppendPacket()
{
    TPacketGCCharacterAdd record{};
    if (!Recv(sizeof(record), &record))
        return false;

    SNetworkActorData data;
    SetActorHead(data, record);
    data.m_isExempt = record.bExempt;

    // Players, NPCs and mounts wait for their additional record.
    if (data.m_bType == CInstanceBase::INSTANCE_TYPE_NPC || data.m_bType == CInstanceBase::INSTANCE_TYPE_PLAYER ||
        data.m_bType == CActorInstance::TYPE_HORSE)
    {
        // There is room for one waiting actor, so the additional record has to arrive before the
        // next add of this kind, which overwrites it. Nothing is shown until then.
        m_pendingActor = data;
        return true;
    }
    // The other types get no additional record, so their name comes from the monster table by
    // race.
    if (const CPythonNonPlayer* mobs = CPythonNonPlayer::InstancePtr())
        data.m_stName = mobs->GetMonsterName(data.m_dwRace);
    AppendNetworkActor(data);
    return true;
}

// Head and appearance come in one record here, so the actor is added at once and m_pendingActor is
// not touched.
bool CPythonNetworkStream::RecvCharacterAppendPacketNew()
{
    TPacketGCCharacterAdd2 record{};
    if (!Recv(sizeof(record), &record))
        return false;
    TraceError("TPacketGCCharacterAdd2 is packet that doesn't write.");
    // Tested after the whole record has been read, so leaving here drops the character but keeps
    // the stream in step.
    if (IsSpecialRace(record.dwRace))
        return true;

    SNetworkActorData data;
    SetActorHead(data, record);
    data.m_stName = ReadTextField(record.name);
    data.m_dwArmor = record.dwArmor;
    data.m_dwWeapon = record.dwWeapon;
    data.m_dwHair = record.dwHair;
    data.m_dwAcce = record.dwAcce;
    data.m_dwWing = record.dwWing;
    data.m_dwEmpireID = record.bEmpire;
    data.m_dwGuildID = record.dwGuildID;
    data.m_dwLevel = record.dwLevel;
    data.m_lAlignment = record.lAlignment;
    data.m_byPKMode = record.bPKMode;
    data.m_dwMountVnum = record.dwMountVnum;
    data.m_dwArrow = record.dwArrow;
    data.m_isExempt = record.bExempt;
    data.m_byRankTitle = record.bRankTitle;
    AppendNetworkActor(data);
    return true;
}

// Second half of the add begun in RecvCharacterAppendPacket: it joins name, equipment and ranks to
// the position, race and speeds kept in m_pendingActor and then adds the actor.
bool CPythonNetworkStream::RecvCharacterAdditionalInfoPacket()
{
    uint8_t header = 0;
    if (!Peek(1, &header))
        return false;
    // Header 241 carries one more byte that nothing reads.
    uint8_t bytes[sizeof(TPacketGCCharacterAdditionalInfo) + 1];
    // The buffer is sized for the longer form, and the header decides how much is taken. The extra
    // byte must be consumed, or it would be read as the next header.
    const int size =
        header == HEADER_GC_CHAR_ADDITIONAL_INFO2 ? int(sizeof(bytes)) : int(sizeof(TPacketGCCharacterAdditionalInfo));
    if (!Recv(size, bytes))
        return false;
    TPacketGCCharacterAdditionalInfo record;
    std::memcpy(&record, bytes, sizeof(record));

    // A copy is completed, so the waiting head itself stays unchanged whether the record fits or
    // not.
    SNetworkActorData data = m_pendingActor;
    // Comes before the vid comparison, so a waiting actor of a special race is dropped without a
    // log line.
    if (IsSpecialRace(data.m_dwRace))
        return true;
    const std::string name = ReadTextField(record.name);
    // The record belongs to another character than the one waiting. Joining them would give one
    // character's looks to another, so the record is dropped; it counts as handled because its
    // bytes are gone.
    if (record.dwVID != data.m_dwVID)
    {
        TraceError("TPacketGCCharacterAdditionalInfo name=%s vid=%d race=%d Error", LogSafeText(name).c_str(),
                   static_cast<int>(record.dwVID), static_cast<int>(data.m_dwRace));
        return true;
    }
    data.m_stName = name;
    data.m_dwArmor = record.dwArmor;
    data.m_dwWeapon = record.dwWeapon;
    data.m_dwHair = record.dwHair;
    data.m_dwAcce = record.dwAcce;
    data.m_dwWing = record.dwWing;
    data.m_dwEmpireID = record.bEmpire;
    data.m_dwGuildID = record.dwGuildID;
    data.m_dwLevel = record.dwLevel;
    data.m_lAlignment = record.lAlignment;
    data.m_dwReserved = record.dwReserved;
    data.m_byPKMode = record.bPKMode;
    data.m_dwMountVnum = record.dwMountVnum;
    data.m_dwArrow = record.dwArrow;
    // Replaces the value the first record had put into the waiting actor.
    data.m_isExempt = record.bExempt;
    data.m_byRankTitle = record.bRankTitle;
    data.m_dwWeaponEffectVariant = record.dwWeaponEffectVariant;
    data.m_dwWeaponEffectItem = record.dwWeaponEffectItem;
    data.m_dwBodyEffectItem = record.dwBodyEffectItem;
    AppendNetworkActor(data);
    return true;
}

bool CPythonNetworkStream::RecvCharacterDeletePacket()
{
    TPacketGCCharacterDelete record{};
    if (!Recv(sizeof(record), &record))
    {
        TraceError("CPythonNetworkStream::RecvCharacterDeletePacket - Recv Error");
        return false;
    }
    m_actorManager->RemoveActor(record.dwVID);
    CallPhaseWindow(PHASE_WINDOW_GAME, "BINARY_PrivateShop_Disappear", "(I)", record.dwVID);
    return true;
}

bool CPythonNetworkStream::RecvCharacterMovePacket()
{
    TPacketGCMove record{};
    if (!Recv(sizeof(record), &record))
    {
        Tracen("CPythonNetworkStream::RecvCharacterMovePacket - PACKET READ ERROR");
        return false;
    }
    SNetworkMoveActorData move;
    move.m_dwVID = record.dwVID;
    ToLocal(record.lX, record.lY, &move.m_lPosX, &move.m_lPosY);
    // The rotation travels in one byte as steps of five, so 18 becomes 90.0.
    move.m_fRot = static_cast<float>(record.bRot) * 5.0f;
    move.m_dwFunc = record.bFunc;
    move.m_dwArg = record.bArg;
    move.m_dwTime = record.dwTime;
    move.m_dwDuration = record.dwDuration;
    m_actorManager->MoveActor(move);
    return true;
}

bool CPythonNetworkStream::RecvMoveActorsPacket()
{
    TPacketGCMoveActors head{};
    if (!Recv(sizeof(head), &head))
        return false;
    // The size in the head counts the head too. A size that is too small gives an empty body
    // instead of a subtraction that wraps to a huge count.
    const std::size_t body = head.wSize > sizeof(head) ? head.wSize - sizeof(head) : 0;
    // Whole elements only. If an element took 12 bytes, a body of 30 would give two elements and
    // leave 6 bytes for the step after the loop.
    const std::size_t count = body / sizeof(TPacketGCMoveActorsElement);
    for (std::size_t i = 0; i < count; ++i)
    {
        TPacketGCMoveActorsElement element{};
        if (!Recv(sizeof(element), &element))
            return false;
        int32_t x = 0;
        int32_t y = 0;
        ToLocal(element.lX, element.lY, &x, &y);
        m_actorManager->SyncActor(element.dwVID, x, y);
    }
    // A length that is not head plus whole elements: the odd bytes belong to this record and
    // are dropped with it, so that the next record is read from its own start.
    const std::size_t rest = body % sizeof(TPacketGCMoveActorsElement);
    if (rest != 0)
    {
        TraceError("CPythonNetworkStream::RecvMoveActorsPacket - size %d is not whole elements; %d bytes dropped",
                   static_cast<int>(head.wSize), static_cast<int>(rest));
        // The rest of a division by the element size is smaller than one element, so this buffer
        // is large enough.
        uint8_t dropped[sizeof(TPacketGCMoveActorsElement)];
        if (!Recv(static_cast<int>(rest), dropped))
            return false;
    }
    return true;
}

bool CPythonNetworkStream::RecvActorPositionPacket()
{
    TPacketGCActorPosition record{};
    if (!Recv(sizeof(record), &record))
        return false;
    // No coordinates are involved here: the record sets a single value on the actor with this vid.
    m_actorManager->SetActorValue(record.dwVID, record.dwValue);
    return true;
}

// Serves the loading phase as well as the game phase. Actors get new looks, speeds and flags but
// no position, and the main character's record also refreshes guild, weapon values and windows.
bool CPythonNetworkStream::RecvCharacterUpdatePacket()
{
    TPacketGCCharacterUpdate record{};
    if (!Recv(sizeof(record), &record))
        return false;

    SNetworkUpdateActorData update;
    update.m_dwVID = record.dwVID;
    update.m_dwGuildID = record.dwGuildID;
    update.m_dwArmor = record.dwArmor;
    update.m_dwWeapon = record.dwWeapon;
    update.m_dwUnusedPart = record.dwUnusedPart;
    update.m_dwHair = record.dwHair;
    update.m_dwAcce = record.dwAcce;
    update.m_dwWing = record.dwWing;
    update.m_dwStateFlags = record.bStateFlag;
    update.m_dwMovSpd = record.bMovingSpeed;
    update.m_dwAtkSpd = record.bAttackSpeed;
    update.m_dwLevel = record.dwLevel;
    update.m_lAlignment = record.lAlignment;
    update.m_byPKMode = record.bPKMode;
    update.m_dwReserved = record.dwReserved;
    update.m_dwArrow = record.dwArrow;
    update.m_isExempt = record.bExempt;
    update.m_byRankTitle = record.bRankTitle;
    update.m_dwWeaponEffectVariant = record.dwWeaponEffectVariant;
    update.m_dwWeaponEffectItem = record.dwWeaponEffectItem;
    update.m_dwBodyEffectItem = record.dwBodyEffectItem;
    SetAffectWords(update.m_kAffectFlags, record);
    m_actorManager->UpdateActor(update);

    if (IsMainCharacter(record.dwVID))
    {
        // Also brings the guild of the matching account slot up to date, if the id has changed.
        SetGuildID(record.dwGuildID);
        // Recomputed from the weapon in the record; for a costume weapon the values come from the
        // item the player state holds in the weapon cell at this moment.
        SetWeaponPower(record.dwWeapon);
        RequestRefresh(REFRESH_STATUS);
        RequestRefresh(REFRESH_EQUIPMENT);
        RequestRefresh(REFRESH_INVENTORY);
        CallPhaseWindow(PHASE_WINDOW_GAME, "RefreshAlignment");
    }
    // Runs for every character, not just the main one, and after UpdateActor, so the actor manager
    // has already been given the new data.
    if (CPythonPlayer* player = CPythonPlayer::InstancePtr())
        player->NotifyCharacterUpdate(record.dwVID);
    return true;
}
