// Game phase receivers of the player's item and quick slots, ground items, the safebox, the
// item mall, dragon-soul refining and the effects the server plays on characters.
#include "net/PythonNetworkStream.h"
#include "net/PacketItem.h"

#include "actor/InstanceBase.h"
#include "actor/PythonCharacterManager.h"
#include "base/LogFile.h"
#include "config/PythonSystem.h"
#include "gamedata/PythonItem.h"
#include "gamedata/PythonPlayer.h"
#include "gamedata/PythonSafeBox.h"
#include "world/PythonBackground.h"

#include <cstring>
#include <iterator>
#include <string>

namespace
{
// The inventory, safebox and mall set receivers build their items through this one function, so a
// field added to the record needs copying only here to reach those three stores.
TItemData ItemFromSlotRecord(const TPacketGCItemSetNew& record)
{
    TItemData item;
    item.vnum = record.vnum;
    item.count = record.count;
    item.flags = record.flags;
    item.anti_flags = record.anti_flags;
    // The byte counts come from the destination arrays, so the record's arrays must be at least as
    // long and hold elements of the same layout. A shorter source array would be read past its
    // end.
    std::memcpy(item.alSockets, record.alSockets, sizeof(item.alSockets));
    std::memcpy(item.aAttr, record.aAttr, sizeof(item.aAttr));
    item.transmutation = record.transmutation;
    return item;
}

// One row of the table in FindSpecialEffect, and the answer it hands to RecvSpecialEffectPacket.
struct SSpecialEffect
{
    uint32_t effect;
    // True leads to AttachSpecialEffect on the character, false to CreateEffectAtInstance.
    bool attach;
};

// The health and mana potion effects (types 1 and 2) are heard only on the own character.
void PlayPotionSoundOnMainCharacter(uint8_t type, uint32_t vid)
{
    constexpr uint8_t kHealthPotion = 1;
    constexpr uint8_t kManaPotion = 2;
    if (type != kHealthPotion && type != kManaPotion)
        return;
    CPythonPlayer* player = CPythonPlayer::InstancePtr();
    CPythonItem* items = CPythonItem::InstancePtr();
    // The sound needs both singletons. With either one absent the potion stays silent, and the
    // visual effect is still handled by the caller.
    if (player && items && player->IsMainCharacterIndex(vid))
        items->PlayUsePotionSound();
}

// Effect number and mode of a special-effect type (1..26); false for any other type.
bool FindSpecialEffect(uint8_t type, SSpecialEffect* found)
{
    // The row index is the type minus one, so the order of the rows is part of the protocol: a row
    // inserted in the middle would shift the types after it. Type 5 reads row 4 and gives effect
    // 17, attached; type 11 reads row 10 and gives effect 332, not attached.
    static constexpr SSpecialEffect kEffects[] = {
        {13, true},   {14, true},  {15, true},  {16, true},   {17, true},  {18, true},   {19, true},
        {20, true},   {21, false}, {22, false}, {332, false}, {333, true}, {334, false}, {335, false},
        {336, false}, {337, true}, {338, true}, {339, true},  {340, true}, {341, true},  {342, true},
        {343, true},  {344, true}, {345, true}, {349, true},  {350, true},
    };
    // Type 0 has to be refused before the subtraction below, which would otherwise index row -1.
    // On false the caller's struct is left unwritten, so it must not be read.
    if (type < 1 || type > std::size(kEffects))
        return false;
    *found = kEffects[type - 1];
    return true;
}

// The effect file comes from the server: only a relative name inside the data folders.
bool IsDataRelativeName(const std::string& name)
{
    // An empty name, a leading slash of either kind and a colon anywhere, as in a drive prefix,
    // are refused before the name is split into parts.
    if (name.empty() || name.front() == '/' || name.front() == '\\' || name.find(':') != std::string::npos)
        return false;
    // Walks the name part by part, with both slash kinds as separators. For "effect/../x" the
    // first part is "effect" (start 0, end 6) and the second is ".." (start 7, end 9, length 2),
    // which refuses the name.
    std::size_t start = 0;
    // Start may equal the size when the name ends in a slash. That last, empty part still goes
    // through the loop, and compare accepts a start at the size but throws for one beyond it.
    while (start <= name.size())
    {
        const std::size_t end = name.find_first_of("/\\", start);
        const std::size_t length = (end == std::string::npos ? name.size() : end) - start;
        // The whole part has to be two dots. Dots inside a longer part, as in "a..b", do not
        // refuse the name.
        if (name.compare(start, length, "..") == 0 && length == 2)
            return false;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return true;
}

// Hit effects follow the player's settings: between players the PC switch, otherwise the mob
// switch, and monsters and stones also the mob-hit switch.
bool IsHitEffectShown(CInstanceBase& instance)
{
    // Without the settings object there is no switch to consult, and the effect is shown.
    const CPythonSystem* system = CPythonSystem::InstancePtr();
    if (!system)
        return true;
    if (instance.IsPC())
    {
        // Becomes true only when the instance is the main character and its current target is a
        // PC. Another player's character, or a main character with no target, therefore falls
        // under the mob switch.
        bool betweenPlayers = false;
        CPythonPlayer* player = CPythonPlayer::InstancePtr();
        CPythonCharacterManager* characters = CPythonCharacterManager::InstancePtr();
        if (player && characters && instance.IsMainInstance())
        {
            CInstanceBase* target = characters->GetInstancePtr(player->GetTargetVID());
            betweenPlayers = target && target->IsPC();
        }
        if (!(betweenPlayers ? system->GetHitEffectPC() : system->GetHitEffectMob()))
            return false;
    }
    // The two switches above are read only for a PC, so for an instance that is not one this is
    // the single check, and one that is neither enemy nor stone passes.
    if ((instance.IsEnemy() || instance.IsStone()) && !system->GetMobHitEffect())
        return false;
    return true;
}
} // namespace

// The switchbot window is refreshed by its own script function. Other window types share the
// inventory refresh request.
void CPythonNetworkStream::RefreshItemWindow(uint8_t windowType)
{
    if (windowType == SWITCHBOT_WINDOW_TYPE)
        CallPhaseWindow(PHASE_WINDOW_GAME, "RefreshSwitchbotWindow");
    else
        RequestRefresh(REFRESH_INVENTORY);
}

// The receivers in this file follow one contract: false means that the record could not be read,
// true that it was taken from the stream, even if its content was then ignored or refused.
bool CPythonNetworkStream::RecvItemSetPacket()
{
    TPacketGCItemSet record{};
    if (!Recv(sizeof(record), &record))
        return false;
    // This record fills vnum, count, sockets and attributes only. Flags, anti-flags and
    // transmutation are not assigned here and keep whatever a new TItemData holds, unlike in
    // RecvItemSetNewPacket.
    TItemData item;
    item.vnum = record.vnum;
    item.count = record.count;
    std::memcpy(item.alSockets, record.alSockets, sizeof(item.alSockets));
    std::memcpy(item.aAttr, record.aAttr, sizeof(item.aAttr));
    if (CPythonPlayer* player = CPythonPlayer::InstancePtr())
        player->SetItemData(record.pos, item);
    RefreshItemWindow(record.pos.window_type);
    return true;
}

bool CPythonNetworkStream::RecvItemSetNewPacket()
{
    TPacketGCItemSetNew record{};
    if (!Recv(sizeof(record), &record))
        return false;
    if (CPythonPlayer* player = CPythonPlayer::InstancePtr())
        player->SetItemData(record.pos, ItemFromSlotRecord(record));
    // Runs after the item is stored, so a script handler that looks up this window and cell finds
    // the new item rather than the previous one.
    if (record.highlight)
        CallPhaseWindow(PHASE_WINDOW_GAME, "BINARY_Highlight_Item", "(ii)", record.pos.window_type, record.pos.cell);
    RefreshItemWindow(record.pos.window_type);
    return true;
}

// Changes an item already in its slot, field by field. The slot's vnum is not touched here; a
// different item arrives through the set receivers.
bool CPythonNetworkStream::RecvItemUpdatePacket()
{
    TPacketGCItemUpdate record{};
    if (!Recv(sizeof(record), &record))
        return false;
    CPythonPlayer* player = CPythonPlayer::InstancePtr();
    // A position outside the player's windows is a record gone wrong: it is logged and refused
    // (no refresh either), where the setters below would each pass it over without a word.
    if (player && !player->GetItemData(record.pos))
    {
        TraceError("CPythonNetworkStream::RecvItemUpdatePacket(window_type : %d, dwSlotIndex=%d) - Strange slot index",
                   record.pos.window_type, record.pos.cell);
        // The record was read in full, so the stream stands at the next one and receiving can go
        // on.
        return true;
    }
    if (player)
    {
        player->SetItemCount(record.pos, record.count);
        for (uint32_t socket = 0; socket < VAREK_SOCKET_MAX_NUM; ++socket)
            player->SetItemVarekSocket(record.pos, socket, record.alSockets[socket]);
        for (uint32_t attr = 0; attr < ATTRIBUTE_SLOT_MAX_NUM; ++attr)
            player->SetItemAttribute(record.pos, attr, record.aAttr[attr].bType, record.aAttr[attr].sValue);
        // The flags are changed by copying the whole item, editing the copy and storing it back.
        // The copy must be taken after the count, socket and attribute setters, since storing an
        // earlier one would put the old values back.
        if (const TItemData* slot = player->GetItemData(record.pos))
        {
            TItemData item = *slot;
            item.anti_flags = record.anti_flags;
            item.flags = record.flags;
            player->SetItemData(record.pos, item);
        }
        player->SetItemTransmutation(record.pos, record.transmutation);
    }
    RequestRefresh(REFRESH_INVENTORY);
    return true;
}

// No field of the record is applied. Reading it moves the stream on, and the inventory is then
// asked to redraw.
bool CPythonNetworkStream::RecvItemUsePacket()
{
    TPacketGCItemUse record{};
    if (!Recv(sizeof(record), &record))
        return false;
    RequestRefresh(REFRESH_INVENTORY);
    return true;
}

bool CPythonNetworkStream::RecvItemGroundAddPacket()
{
    TPacketGCItemGroundAdd record{};
    if (!Recv(sizeof(record), &record))
        return false;
    CPythonItem* items = CPythonItem::InstancePtr();
    if (!items)
        return true;
    float x = static_cast<float>(record.x);
    float y = static_cast<float>(record.y);
    // The server sends global map coordinates, while the item is placed in local ones. The
    // conversion rewrites its arguments in place, hence the integer copies. Only x and y are
    // converted; z goes through as sent, and without a background x and y do too.
    if (CPythonBackground* background = CPythonBackground::InstancePtr())
    {
        int32_t localX = record.x;
        int32_t localY = record.y;
        background->GlobalPositionToLocalPosition(localX, localY);
        x = static_cast<float>(localX);
        y = static_cast<float>(localY);
    }
    // Mind the crossing: valuesB fills the sockets and valuesA fills alValues. As above, the
    // destination arrays set the byte counts.
    CPythonItem::SValues values;
    std::memcpy(values.alSockets, record.valuesB, sizeof(values.alSockets));
    values.lValue = record.value;
    values.byValue = record.byteValue;
    std::memcpy(values.alValues, record.valuesA, sizeof(values.alValues));
    items->CreateItem(record.vid, record.vnum, x, y, static_cast<float>(record.z), true, static_cast<int>(record.count),
                      values);
    return true;
}

bool CPythonNetworkStream::RecvItemGroundDelPacket()
{
    TPacketGCItemGroundDel record{};
    if (!Recv(sizeof(record), &record))
        return false;
    // The vid is the same key that RecvItemGroundAddPacket passed to CreateItem.
    if (CPythonItem* items = CPythonItem::InstancePtr())
        items->DeleteItem(record.vid);
    return true;
}

bool CPythonNetworkStream::RecvItemOwnershipPacket()
{
    TPacketGCItemOwnership record{};
    if (!Recv(sizeof(record), &record))
        return false;
    // The string is a temporary that lives until the end of this statement, so the pointer is good
    // only during the call.
    if (CPythonItem* items = CPythonItem::InstancePtr())
        items->SetOwnership(record.vid, ReadTextField(record.name).c_str());
    return true;
}

// The quick slot receivers change the player's slots first and then request the inventory refresh,
// which serves quick slots as well as items.
bool CPythonNetworkStream::RecvQuickSlotAddPacket()
{
    TPacketGCQuickSlotAdd record{};
    if (!Recv(sizeof(record), &record))
        return false;
    if (CPythonPlayer* player = CPythonPlayer::InstancePtr())
        player->SetQuickSlot(record.pos, record.type, record.slotPos);
    RequestRefresh(REFRESH_INVENTORY);
    return true;
}

bool CPythonNetworkStream::RecvQuickSlotDelPacket()
{
    TPacketGCQuickSlotDel record{};
    if (!Recv(sizeof(record), &record))
        return false;
    if (CPythonPlayer* player = CPythonPlayer::InstancePtr())
        player->DelQuickSlot(record.pos);
    RequestRefresh(REFRESH_INVENTORY);
    return true;
}

bool CPythonNetworkStream::RecvQuickSlotMovePacket()
{
    TPacketGCQuickSlotSwap record{};
    if (!Recv(sizeof(record), &record))
        return false;
    if (CPythonPlayer* player = CPythonPlayer::InstancePtr())
        player->MoveQuickSlot(record.pos, record.changePos);
    RequestRefresh(REFRESH_INVENTORY);
    return true;
}

bool CPythonNetworkStream::RecvSafeBoxMoneyChangePacket()
{
    TPacketGCSafeboxMoneyChange record{};
    if (!Recv(sizeof(record), &record))
        return false;
    // The sum is stored before the script call, so a window that reads it back while refreshing
    // gets the new amount.
    if (CPythonSafeBox* safebox = CPythonSafeBox::InstancePtr())
        safebox->SetMoney(record.money);
    CallPhaseWindow(PHASE_WINDOW_GAME, "RefreshSafeboxMoney");
    return true;
}

// Uses the same record as RecvItemSetNewPacket, but only the cell of the position counts: the
// window type and the highlight mark are ignored.
bool CPythonNetworkStream::RecvSafeBoxSetPacket()
{
    TPacketGCItemSetNew record{};
    if (!Recv(sizeof(record), &record))
        return false;
    if (CPythonSafeBox* safebox = CPythonSafeBox::InstancePtr())
        safebox->SetItemData(record.pos.cell, ItemFromSlotRecord(record));
    RequestRefresh(REFRESH_SAFEBOX);
    return true;
}

// The record's single value is a slot here and in RecvMallItemDelPacket, while the two opening
// receivers pass it on as the argument for opening the storage.
bool CPythonNetworkStream::RecvSafeBoxDelPacket()
{
    TPacketGCStorageByte record{};
    if (!Recv(sizeof(record), &record))
        return false;
    if (CPythonSafeBox* safebox = CPythonSafeBox::InstancePtr())
        safebox->DelItemData(record.value);
    RequestRefresh(REFRESH_SAFEBOX);
    return true;
}

// The record is nothing but its header byte. It still has to be read, or it would stay in the
// stream ahead of the next record.
bool CPythonNetworkStream::RecvSafeBoxWrongPasswordPacket()
{
    uint8_t header = 0;
    if (!Recv(sizeof(header), &header))
        return false;
    CallPhaseWindow(PHASE_WINDOW_GAME, "OnSafeBoxError");
    return true;
}

bool CPythonNetworkStream::RecvSafeBoxSizePacket()
{
    TPacketGCStorageByte record{};
    if (!Recv(sizeof(record), &record))
        return false;
    // The storage is opened before the script opens the window, so the window finds it ready.
    // RecvMallOpenPacket keeps the same order.
    if (CPythonSafeBox* safebox = CPythonSafeBox::InstancePtr())
        safebox->OpenSafeBox(record.value);
    CallPhaseWindow(PHASE_WINDOW_GAME, "OpenSafeboxWindow", "(i)", record.value);
    return true;
}

bool CPythonNetworkStream::RecvMallOpenPacket()
{
    TPacketGCStorageByte record{};
    if (!Recv(sizeof(record), &record))
        return false;
    if (CPythonSafeBox* safebox = CPythonSafeBox::InstancePtr())
        safebox->OpenMall(record.value);
    CallPhaseWindow(PHASE_WINDOW_GAME, "OpenMallWindow", "(i)", record.value);
    return true;
}

// Mall items have their own store and refresh request inside the safebox object, so the same cell
// number can be in use in both.
bool CPythonNetworkStream::RecvMallItemSetPacket()
{
    TPacketGCItemSetNew record{};
    if (!Recv(sizeof(record), &record))
        return false;
    if (CPythonSafeBox* safebox = CPythonSafeBox::InstancePtr())
        safebox->SetMallItemData(record.pos.cell, ItemFromSlotRecord(record));
    RequestRefresh(REFRESH_MALL);
    return true;
}

bool CPythonNetworkStream::RecvMallItemDelPacket()
{
    TPacketGCStorageByte record{};
    if (!Recv(sizeof(record), &record))
        return false;
    if (CPythonSafeBox* safebox = CPythonSafeBox::InstancePtr())
        safebox->DelMallItemData(record.value);
    RequestRefresh(REFRESH_MALL);
    Tracef(" >> CPythonNetworkStream::RecvMallItemDelPacket\n");
    return true;
}

// The type is looked up first, then the character, then the player's settings, and a miss at any
// of these steps ends the work with true. Type 5, for example, becomes effect 17, passes
// IsHitEffectShown and is attached to the character.
bool CPythonNetworkStream::RecvSpecialEffectPacket()
{
    TPacketGCSpecialEffect record{};
    if (!Recv(sizeof(record), &record))
        return false;
    SSpecialEffect effect;
    if (!FindSpecialEffect(record.type, &effect))
    {
        TraceError("%d is not a special effect number. TPacketGCSpecialEffect", record.type);
        return true;
    }
    // Comes before the character lookup, so the player's own potion is heard even when no instance
    // is found for the vid.
    PlayPotionSoundOnMainCharacter(record.type, record.vid);
    CPythonCharacterManager* characters = CPythonCharacterManager::InstancePtr();
    CInstanceBase* instance = characters ? characters->GetInstancePtr(record.vid) : nullptr;
    if (!instance)
        return true;
    // Effects 17 and 18 are those of types 5 and 6 in the table; no other effect is subject to the
    // settings.
    const bool isHitEffect = effect.effect == 17 || effect.effect == 18;
    if (isHitEffect && !IsHitEffectShown(*instance))
        return true;
    if (effect.attach)
        instance->AttachSpecialEffect(effect.effect);
    else
        instance->CreateEffectAtInstance(effect.effect);
    return true;
}

bool CPythonNetworkStream::RecvSpecialEffectFilePacket()
{
    TPacketGCSpecialEffectFile record{};
    if (!Recv(sizeof(record), &record))
        return false;
    CPythonCharacterManager* characters = CPythonCharacterManager::InstancePtr();
    CInstanceBase* instance = characters ? characters->GetInstancePtr(record.vid) : nullptr;
    if (!instance)
        return true;
    const std::string fileName = ReadTextField(record.fileName);
    // The check must precede RegisterEffect, which is handed the server's name as it is.
    if (!IsDataRelativeName(fileName))
    {
        TraceError("CPythonNetworkStream::RecvSpecialEffectFilePacket - "
                   "effect file outside the data folders refused: %s",
                   fileName.c_str());
        return true;
    }
    // File effects share one slot number, so each name is registered immediately before it is
    // attached. Attaching first would use whatever the slot held from an earlier record.
    CInstanceBase::RegisterEffect(SPECIAL_EFFECT_FILE_SLOT, "", fileName.c_str(), false);
    instance->AttachSpecialEffect(SPECIAL_EFFECT_FILE_SLOT);
    return true;
}

// A subheader that matches no branch is dropped without a log line.
bool CPythonNetworkStream::RecvDragonSoulRefinePacket()
{
    TPacketGCDragonSoulRefine record{};
    if (!Recv(sizeof(record), &record))
        return false;
    if (record.subheader == DS_SUB_HEADER_OPEN)
        CallPhaseWindow(PHASE_WINDOW_GAME, "BINARY_DragonSoulRefineWindow_Open");
    else if (record.subheader >= DS_SUB_HEADER_REFINE_FAIL &&
             record.subheader <= DS_SUB_HEADER_REFINE_FAIL_TOO_MUCH_MATERIAL)
        CallPhaseWindow(PHASE_WINDOW_GAME, "BINARY_DragonSoulRefineWindow_RefineFail", "(iii)", record.subheader,
                        record.pos.window_type, record.pos.cell);
    else if (record.subheader == DS_SUB_HEADER_REFINE_SUCCEED)
        CallPhaseWindow(PHASE_WINDOW_GAME, "BINARY_DragonSoulRefineWindow_RefineSucceed", "(ii)",
                        record.pos.window_type, record.pos.cell);
    return true;
}
