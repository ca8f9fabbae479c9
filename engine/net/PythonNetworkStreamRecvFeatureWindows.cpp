// Game phase receivers of the feature windows: fishing, the boss damage ranking, the sash
// window, the crafting cube, the battle pass, the ranking lists, the kill feed, the territory
// and PvP tournament boards and the treasure hunt.
#include "net/PythonNetworkStream.h"

#include "actor/InstanceBase.h"
#include "base/LogFile.h"
#include "gamedata/PythonAcce.h"
#include "gamedata/PythonCubeRenewal.h"
#include "gamedata/PythonPlayer.h"
#include "interface/AbstractApplication.h"
#include "interface/AbstractCharacterManager.h"
#include "interface/AbstractPlayer.h"
#include "net/RecordReader.h"
#include "script/PythonUtils.h"
#include "tables/ItemData.h"
#include "tables/ItemManager.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace
{
#pragma pack(push, 1)
// Seven packed bytes, read whole for each sub-header. The vid names a character except in the
// catch notice, so its meaning has to be settled from the sub-header before any lookup.
struct TPacketGCFishing
{
    uint8_t header;
    uint8_t subheader;
    uint32_t vid; // an item vnum for the catch notice
    // Used by the start sub-header alone, which multiplies it by 5, so 18 on the wire becomes
    // 90.0.
    uint8_t direction;
};
static_assert(sizeof(TPacketGCFishing) == 7);

// One row of the damage table. An id of 0 marks the end of the filled rows, and the id
// kBossEntrySpecial is the one that lets the special field through to the script.
struct TBossDamageEntry
{
    uint32_t id;
    char name[25];
    uint16_t value0;
    uint8_t value1;
    int64_t damage;
    uint32_t special;
};
static_assert(sizeof(TBossDamageEntry) == 44);

// The record has a fixed size with all eight rows in it, 6 + 8 * 44 = 358 bytes, whatever count
// says. Changing the row or its number changes how many bytes are taken from the stream.
struct TPacketGCBossDamageTable
{
    uint8_t header;
    uint32_t bossVid;
    uint8_t count;
    TBossDamageEntry entries[8];
};
static_assert(sizeof(TPacketGCBossDamageTable) == 358);

// One layout serves all sub-headers, and each case of RecvAccePacket reads just the fields it
// needs. The size check also ties TItemPos to 3 bytes, as the other fields take 20.
struct TPacketGCAcce
{
    uint8_t header;
    uint8_t subheader;
    uint8_t value;
    uint32_t price;
    uint8_t slot;
    TItemPos pos;
    // Passed together to SetResultItem when slot 1 is filled. After a refinement the first one
    // decides whether the material in slot 0 is removed as well.
    uint32_t results[3];
};
static_assert(sizeof(TPacketGCAcce) == 23);

// The recipe travels with every sub-header, including those that ignore it. The assert fixes
// TCubeRenewalDate at 257 bytes, so a change to that type has to match the wire.
struct TPacketGCCubeRenewal
{
    uint8_t header;
    uint8_t subheader;
    TCubeRenewalDate recipe;
};
static_assert(sizeof(TPacketGCCubeRenewal) == 259);

struct TBattlePassReward
{
    uint8_t type;
    int32_t value0;
    int32_t value1;
};

// A mission has room for exactly six rewards, 14 + 6 * 9 = 68 bytes. Missions follow each other
// without a count, so this size alone tells where the next one starts.
struct TBattlePassMission
{
    uint8_t value0;
    uint8_t value1;
    int32_t value2;
    int32_t value3;
    int32_t value4;
    TBattlePassReward rewards[6];
};
static_assert(sizeof(TBattlePassMission) == 68);

struct TPacketGCBattlePassUpdate
{
    uint8_t header;
    uint8_t value0;
    uint8_t value1;
    int32_t value2;
};
static_assert(sizeof(TPacketGCBattlePassUpdate) == 7);

struct TRankListEntry
{
    char name[25];
    uint8_t value;
    uint64_t points;
};
static_assert(sizeof(TRankListEntry) == 34);

// Ten rows of 34 bytes and then the player's own position and points: 340 + 12 = 352 bytes. Behind
// the 4 leading bytes a record therefore needs at least 356.
struct TRankList
{
    TRankListEntry entries[10];
    uint32_t playerPosition;
    uint64_t playerPoints;
};
static_assert(sizeof(TRankList) == 352);

struct TPacketGCKillInfo
{
    uint8_t header;
    uint8_t value0;
    uint8_t value1;
    uint8_t value2;
    char killer[25];
    char victim[25];
};
static_assert(sizeof(TPacketGCKillInfo) == 54);

// A 28 byte row. The rows have no count or index on the wire, and the receiver numbers them by
// their order.
struct TRevadiEntry
{
    uint32_t value0;
    int64_t value1;
    uint32_t value2;
    uint32_t value3;
    int64_t value4;
};
static_assert(sizeof(TRevadiEntry) == 28);

// Read in pairs, one for each side of an arena. An id of 0 on either side means that the arena has
// no match to show.
struct TPvPTournamentFighter
{
    uint32_t id;
    uint8_t race;
    char name[25];
    uint8_t value0;
    int64_t hp;
    int64_t maxHp;
    uint8_t score;
    uint8_t value1;
};
static_assert(sizeof(TPvPTournamentFighter) == 49);

// Carries the same four values, in the same order, as the fighter record hands to
// SetPvPTournamentHP, so both paths feed one script method.
struct TPvPTournamentHP
{
    uint8_t value0;
    int64_t hp;
    int64_t maxHp;
    uint8_t value1;
};
static_assert(sizeof(TPvPTournamentHP) == 18);
#pragma pack(pop)

// The values follow from the position, starting at 0, and are compared with the sub-header byte.
// An entry put in the middle would shift the meaning of those after it.
enum
{
    FISHING_SUBHEADER_GC_START,
    FISHING_SUBHEADER_GC_STOP,
    FISHING_SUBHEADER_GC_REACT,
    FISHING_SUBHEADER_GC_SUCCESS,
    FISHING_SUBHEADER_GC_FAIL,
    FISHING_SUBHEADER_GC_FISH,
};

// Numbered from 0 by position like the fishing list. These are wire values and differ from the
// action numbers 1 to 4 that the script gets.
enum
{
    ACCE_SUBHEADER_GC_OPEN,
    ACCE_SUBHEADER_GC_CLOSE,
    ACCE_SUBHEADER_GC_ADDED,
    ACCE_SUBHEADER_GC_REMOVED,
    ACCE_SUBHEADER_GC_REFINED,
};

enum
{
    CUBE_RENEWAL_SUBHEADER_GC_OPEN,
    CUBE_RENEWAL_SUBHEADER_GC_CLEAR_DATES,
    CUBE_RENEWAL_SUBHEADER_GC_DATES,
    CUBE_RENEWAL_SUBHEADER_GC_DATES_LOADING,
};

constexpr uint8_t kItemTypeFish = 12;
// The largest 32-bit value, so it has to be compared with the unsigned id before any conversion to
// int.
constexpr uint32_t kBossEntrySpecial = 4294967295u;
// Arenas 1 to 8 on the wire, 0 to 7 for the script.
constexpr int kTournamentArenas = 8;

// Gives null both when the character manager does not exist and when it finds no instance for the
// vid, so callers need a single check.
CInstanceBase* FindCharacter(uint32_t vid)
{
    IAbstractCharacterManager* characters = IAbstractCharacterManager::GetSingletonPtr();
    return characters ? characters->GetInstancePtr(vid) : nullptr;
}

// Null while there is no player object or no main instance. Callers compare the result or test it
// before use.
CInstanceBase* MainCharacter()
{
    IAbstractPlayer* player = IAbstractPlayer::GetSingletonPtr();
    return player ? player->GetMainInstance() : nullptr;
}

// A little-endian field at an offset of a record whose size has been checked.
template <typename T>
T At(const std::vector<uint8_t>& record, std::size_t offset)
{
    T value;
    // Copied byte by byte because the offsets, 5 or 19 for example, are not aligned for the wider
    // types. The offset is not checked here, so the caller must know that the whole field lies
    // inside the record.
    std::memcpy(&value, record.data() + offset, sizeof(value));
    return value;
}

// Turns rows of 8 bytes into a list of tuples: a 32-bit value, a 16-bit value at +4 and two bytes
// at +6 and +7. The caller receives a new reference and must have checked that count rows fit.
PyObject* TreasureHuntEntries(const std::vector<uint8_t>& record, std::size_t offset, int count)
{
    PyObject* list = PyList_New(0);
    for (int i = 0; i < count; ++i, offset += 8)
    {
        PyObject* entry = Py_BuildValue("(iiii)", At<int32_t>(record, offset), int(At<uint16_t>(record, offset + 4)),
                                        int(record[offset + 6]), int(record[offset + 7]));
        PyList_Append(list, entry);
        // PyList_Append takes its own reference, so the one from Py_BuildValue has to be released
        // here or each row would leak.
        Py_XDECREF(entry);
    }
    return list;
}

// Reads ten groups of fixed size from byte 6 on: 6 + 10 * 182 = 1826, the size demanded for
// sub-header 3. Unused rows still take up space, so group 1 starts at 188 however short group 0
// is.
PyObject* TreasureHuntGroups(const std::vector<uint8_t>& record)
{
    constexpr std::size_t kGroupSize = 182;
    constexpr int kGroupEntryMax = 15;
    PyObject* groups = PyList_New(0);
    for (int group = 0; group < 10; ++group)
    {
        const std::size_t base = 6 + group * kGroupSize;
        // A group holds 2 + 15 * 12 = 182 bytes. The limit keeps a count of, say, 200 from reading
        // into the following groups and past the end of the last one.
        const int count = std::min<int>(record[base], kGroupEntryMax);
        PyObject* entries = PyList_New(0);
        for (int i = 0; i < count; ++i)
        {
            const std::size_t at = base + 2 + i * 12;
            PyObject* entry = Py_BuildValue("(iiiii)", At<int32_t>(record, at), int(At<uint16_t>(record, at + 4)),
                                            int(record[at + 6]), int(record[at + 7]), At<int32_t>(record, at + 8));
            PyList_Append(entries, entry);
            Py_XDECREF(entry);
        }
        // The N format hands the reference to entries over to the tuple, which is why entries is
        // not released here while the tuple itself is.
        PyObject* value = Py_BuildValue("(iN)", int(record[base + 1]), entries);
        PyList_Append(groups, value);
        Py_XDECREF(value);
    }
    return groups;
}

// The values of a treasure-hunt record whose size matches its sub-header.
PyObject* TreasureHuntValues(uint8_t subheader, const std::vector<uint8_t>& record)
{
    // Each case reads fixed offsets without checks and leans on the exact size test in
    // RecvTreasureHuntPacket. The order of the tuple is the contract with the script.
    switch (subheader)
    {
    case 0: return Py_BuildValue("(iii)", int(record[4]), int(record[5]), At<int32_t>(record, 6));
    case 1:
        // The head ends at 19 + 4 = 23, and 25 rows of 8 bytes bring the record to 223 bytes.
        return Py_BuildValue("(iiiiiiiiiiN)", int(record[4]), At<int32_t>(record, 5), At<int32_t>(record, 9),
                             int(record[13]), int(record[14]), int(record[15]), int(record[16]), int(record[17]),
                             int(record[18]), At<int32_t>(record, 19), TreasureHuntEntries(record, 23, 25));
    case 2:
        // The tuple does not follow the order of the record: bytes 7 and 9 are placed between the
        // 32-bit values, and byte 8 is not passed on. The last value ends at 26 + 4 = 30.
        return Py_BuildValue("(iiiiiiiiii)", int(record[4]), int(record[5]), int(record[6]), At<int32_t>(record, 10),
                             At<int32_t>(record, 14), int(record[7]), At<int32_t>(record, 18), int(record[9]),
                             At<int32_t>(record, 22), At<int32_t>(record, 26));
    case 3: return Py_BuildValue("(iiN)", int(record[4]), int(record[5]), TreasureHuntGroups(record));
    default:
        // Reached for sub-header 5, the one remaining entry of kSizes, with 12 bytes. A kind added
        // to that table without a case of its own would be read with these offsets.
        return Py_BuildValue("(iiii)", int(record[4]), At<int32_t>(record, 5), int(At<uint16_t>(record, 9)),
                             int(record[11]));
    }
}
} // namespace

// False is returned just when Recv does not deliver the record. Once it has been taken, an unknown
// character or sub-header still counts as handled.
bool CPythonNetworkStream::RecvFishing()
{
    TPacketGCFishing record{};
    if (!Recv(sizeof(record), &record))
        return false;
    // Tested before the character lookup, because here the vid field holds an item vnum and would
    // find no character or a wrong one.
    if (record.subheader == FISHING_SUBHEADER_GC_FISH)
    {
        NotifyFishingCatch(record.vid);
        return true;
    }
    CInstanceBase* character = FindCharacter(record.vid);
    if (!character)
        return true;
    switch (record.subheader)
    {
    case FISHING_SUBHEADER_GC_START: character->StartFishing(float(record.direction) * 5.0f); break;
    case FISHING_SUBHEADER_GC_STOP:
        // Stopping and reacting apply just while the character is in the waiting motion; a record
        // that arrives in another motion is dropped.
        if (character->IsFishingWaitMotion())
            character->StopFishing();
        break;
    case FISHING_SUBHEADER_GC_REACT:
        if (character->IsFishingWaitMotion())
            character->ReactFishing();
        break;
    case FISHING_SUBHEADER_GC_SUCCESS: character->CatchSuccess(); break;
    case FISHING_SUBHEADER_GC_FAIL:
        character->CatchFail();
        // CatchFail runs for whichever character the vid names, but the window hears of the
        // failure only if it was the player's own.
        if (character == MainCharacter())
            CallPhaseWindow(PHASE_WINDOW_GAME, "OnFishingFailure");
        break;
    default: break;
    }
    return true;
}

// Reports a catch to the game window. A vnum of 0 is announced as unknown; any other one needs its
// item data and the main character, and without either nothing is reported.
void CPythonNetworkStream::NotifyFishingCatch(uint32_t vnum)
{
    if (vnum == 0)
    {
        CallPhaseWindow(PHASE_WINDOW_GAME, "OnFishingNotifyUnknown");
        return;
    }
    CItemManager* items = CItemManager::InstancePtr();
    CItemData* item = nullptr;
    CInstanceBase* main = MainCharacter();
    if (!items || !items->GetItemDataPointer(vnum, &item) || !main)
        return;
    // The same notice has two meanings, told apart by the motion at the moment it arrives: while
    // the main character still waits it is a hint, afterwards it is the success.
    const char* method = main->IsFishingWaitMotion() ? "OnFishingNotify" : "OnFishingSuccess";
    // The first argument is 1 for an item of type 12 and 0 for others. N passes the new text
    // object on to the tuple without an extra reference.
    CallGameWindow(method,
                   Py_BuildValue("(iN)", item->GetType() == kItemTypeFish ? 1 : 0, Py_BuildText(item->GetName())));
}

bool CPythonNetworkStream::RecvBossDamageTablePacket()
{
    TPacketGCBossDamageTable record{};
    if (!Recv(sizeof(record), &record))
        return false;
    CInstanceBase* boss = FindCharacter(record.bossVid);
    // The title of the table is the name of the live instance, so a table for a boss that is not
    // present is dropped after it has been read.
    if (!boss)
        return true;
    PyObject* list = PyList_New(0);
    // The count comes from the wire and is held to the size of the array: 20 becomes 8.
    const int count = std::min<int>(record.count, std::size(record.entries));
    // An id of 0 ends the rows early. With a count of 5 and the ids 7, 9, 0, 4, 6 the script gets
    // two rows.
    for (int i = 0; i < count && record.entries[i].id != 0; ++i)
    {
        const TBossDamageEntry& entry = record.entries[i];
        // The special field reaches the script just for the reserved id; other rows show 0 in that
        // place. Damage goes through L to keep its 64 bits.
        PyObject* value =
            Py_BuildValue("(NLiii)", Py_BuildText(ReadTextField(entry.name)), static_cast<long long>(entry.damage),
                          int(entry.value0), int(entry.value1), entry.id == kBossEntrySpecial ? int(entry.special) : 0);
        PyList_Append(list, value);
        Py_XDECREF(value);
    }
    CallGameWindow("BINARY_BOSS_DAMAGE_TABLE", Py_BuildValue("(NN)", Py_BuildText(boss->GetNameString()), list));
    return true;
}

// CPythonAcce is updated first and the script called afterwards, so a window that reads the
// materials in its callback finds the new state. The action numbers are 1 open, 2 close, 3 added,
// and 4 for both removed and refined.
bool CPythonNetworkStream::RecvAccePacket()
{
    TPacketGCAcce record{};
    if (!Recv(sizeof(record), &record))
        return false;
    CPythonAcce* acce = CPythonAcce::InstancePtr();
    const int value = record.value;
    switch (record.subheader)
    {
    case ACCE_SUBHEADER_GC_OPEN:
    case ACCE_SUBHEADER_GC_CLOSE:
        // Cleared on opening as well as on closing, so materials of an earlier session do not show
        // up in the next one.
        if (acce)
            acce->Clear();
        CallPhaseWindow(PHASE_WINDOW_GAME, "ActAcce", "(ib)", record.subheader == ACCE_SUBHEADER_GC_OPEN ? 1 : 2,
                        value);
        break;
    case ACCE_SUBHEADER_GC_ADDED:
        if (acce)
            acce->AddMaterial(record.price, record.slot, record.pos);
        // Filling slot 1 brings the result along. It is stored and AlertAcce is called before the
        // general ActAcce that follows for either slot.
        if (record.slot == 1)
        {
            if (acce)
                acce->SetResultItem(record.results[0], record.results[1], record.results[2]);
            CallPhaseWindow(PHASE_WINDOW_GAME, "AlertAcce", "(b)", value);
        }
        CallPhaseWindow(PHASE_WINDOW_GAME, "ActAcce", "(ib)", 3, value);
        break;
    case ACCE_SUBHEADER_GC_REMOVED:
        if (acce)
        {
            acce->RemoveMaterial(record.price, record.slot);
            // Taking out the material of slot 0 takes slot 1 with it, while removing slot 1 leaves
            // slot 0 in place.
            if (record.slot == 0)
                acce->RemoveMaterial(record.price, 1);
        }
        CallPhaseWindow(PHASE_WINDOW_GAME, "ActAcce", "(ib)", 4, value);
        break;
    case ACCE_SUBHEADER_GC_REFINED:
        if (acce)
        {
            // Slot 1 is emptied after every refinement. Slot 0 is emptied just if the first result
            // is not 0; with 0 its material stays.
            if (record.results[0] != 0)
                acce->RemoveMaterial(0, 0);
            acce->RemoveMaterial(0, 1);
        }
        CallPhaseWindow(PHASE_WINDOW_GAME, "ActAcce", "(ib)", 4, value);
        break;
    // The record has already been read in full, so an unknown sub-header is logged and the stream
    // goes on with the next one.
    default: TraceError("CPythonNetworkStream::RecvAccePacket: unknown subheader %d\n.", int(record.subheader)); break;
    }
    return true;
}

// A recipe list is spread over several records: one that clears, one for each recipe to append,
// and one that notifies about loading. This method keeps no state between them and relies on their
// order of arrival.
bool CPythonNetworkStream::RecvCubeRenewalPacket()
{
    TPacketGCCubeRenewal record{};
    if (!Recv(sizeof(record), &record))
        return false;
    CPythonCubeRenewal* cube = CPythonCubeRenewal::InstancePtr();
    switch (record.subheader)
    {
    case CUBE_RENEWAL_SUBHEADER_GC_OPEN: CallPhaseWindow(PHASE_WINDOW_GAME, "BINARY_CUBE_RENEWAL_OPEN"); break;
    case CUBE_RENEWAL_SUBHEADER_GC_CLEAR_DATES:
        if (cube)
            cube->ClearDates();
        break;
    case CUBE_RENEWAL_SUBHEADER_GC_DATES:
        if (cube)
            cube->AppendDate(record.recipe);
        break;
    case CUBE_RENEWAL_SUBHEADER_GC_DATES_LOADING:
        if (cube)
            cube->NotifyLoading();
        break;
    default: break;
    }
    return true;
}

bool CPythonNetworkStream::RecvBattlePassOpenPacket()
{
    uint8_t header;
    if (!Recv(sizeof(header), &header))
        return false;
    // The same script method ends RecvBattlePassMissionsPacket, so the window can be opened with
    // or without new missions.
    CallPhaseWindow(PHASE_WINDOW_GAME, "BINARY_ExtOpenBattlePass");
    return true;
}

bool CPythonNetworkStream::RecvBattlePassMissionsPacket()
{
    std::vector<uint8_t> record;
    if (!RecvSizedRecord(record))
        return false;
    // The body begins after the header byte and the 16-bit size. The unsigned subtraction needs a
    // record of at least 3 bytes from RecvSizedRecord.
    CRecordReader reader(record.data() + 3, record.size() - 3);
    TBattlePassMission mission{};
    // There is no count; missions are read until no whole one is left. A body of 136 bytes gives
    // two missions and twelve reward calls.
    while (reader.Read(&mission))
    {
        CallPhaseWindow(PHASE_WINDOW_GAME, "BINARY_ExtBattlePassAddMission", "(iiiii)", int(mission.value0),
                        int(mission.value1), mission.value2, mission.value3, mission.value4);
        // All six places are passed on, filled or not. Each call repeats value0 and value1 of the
        // mission, so the script can tell which one the reward belongs to.
        for (const TBattlePassReward& reward : mission.rewards)
            CallPhaseWindow(PHASE_WINDOW_GAME, "BINARY_ExtBattlePassAddMissionReward", "(iiiii)", int(mission.value0),
                            int(mission.value1), int(reward.type), reward.value0, reward.value1);
    }
    // A tail shorter than a mission does not refuse the record: 140 bytes give two missions, and
    // the other 4 are just logged.
    if (reader.Remaining() != 0)
        TraceError("CPythonNetworkStream::RecvBattlePassMissionsPacket: %zu bytes after the last whole mission are "
                   "ignored",
                   reader.Remaining());
    // Called last, so the window opens with the missions and rewards already in it.
    CallPhaseWindow(PHASE_WINDOW_GAME, "BINARY_ExtOpenBattlePass");
    return true;
}

bool CPythonNetworkStream::RecvBattlePassUpdatePacket()
{
    TPacketGCBattlePassUpdate record{};
    if (!Recv(sizeof(record), &record))
        return false;
    CallPhaseWindow(PHASE_WINDOW_GAME, "BINARY_ExtBattlePassUpdate", "(iii)", int(record.value0), int(record.value1),
                    record.value2);
    return true;
}

bool CPythonNetworkStream::RecvRankListPacket()
{
    std::vector<uint8_t> record;
    if (!RecvSizedRecord(record))
        return false;
    // Needed before record[3] is read, as a sized record may consist of its 3 leading bytes alone.
    if (record.size() < 4)
    {
        TraceError("CPythonNetworkStream::RecvRankListPacket: a record of %zu bytes has no sub-header", record.size());
        return false;
    }
    // Lists of another kind are accepted and dropped without a log line.
    if (record[3] != 0)
        return true;
    CRecordReader reader(record.data() + 4, record.size() - 4);
    TRankList list{};
    // The list has a fixed size, so a short one is refused as a whole and no row reaches the
    // script. Bytes after the 352 are not looked at.
    if (!reader.Read(&list))
    {
        TraceError("CPythonNetworkStream::RecvRankListPacket: the list runs past the record of %zu bytes",
                   record.size());
        return false;
    }
    // The script gets positions 0 to 9, including rows whose name is empty, so each call
    // overwrites the older content of its row.
    for (int position = 0; position < 10; ++position)
    {
        const TRankListEntry& entry = list.entries[position];
        // Points use K, the unsigned 64-bit format, so large totals do not turn negative.
        CallGameWindow("BINARY_UpdateRankList",
                       Py_BuildValue("(BNBK)", static_cast<unsigned char>(position),
                                     Py_BuildText(ReadTextField(entry.name)), static_cast<unsigned char>(entry.value),
                                     static_cast<unsigned long long>(entry.points)));
    }
    CallPhaseWindow(PHASE_WINDOW_GAME, "BINARY_UpdatePlayerRank", "(iK)", static_cast<int>(list.playerPosition),
                    static_cast<unsigned long long>(list.playerPoints));
    return true;
}

bool CPythonNetworkStream::RecvKillInfoPacket()
{
    TPacketGCKillInfo record{};
    if (!Recv(sizeof(record), &record))
        return false;
    // The order differs from the record: value0 comes first, then value2, and value1 last.
    CallGameWindow("AddKillInfo", Py_BuildValue("(NNiii)", Py_BuildText(ReadTextField(record.killer)),
                                                Py_BuildText(ReadTextField(record.victim)), int(record.value0),
                                                int(record.value2), int(record.value1)));
    return true;
}

bool CPythonNetworkStream::RecvRevadiPacket()
{
    std::vector<uint8_t> record;
    if (!RecvSizedRecord(record))
        return false;
    CRecordReader reader(record.data() + 3, record.size() - 3);
    // Cleared before the first row, so a shorter list leaves no old rows behind and an empty body
    // leaves an empty board.
    CallPhaseWindow(PHASE_WINDOW_GAME, "BINARY_RevadiUpdateClear");
    TRevadiEntry entry{};
    // The index is the place in the record, counted from 0: a body of 56 bytes gives rows 0 and 1.
    for (int index = 0; reader.Read(&entry); ++index)
        CallPhaseWindow(PHASE_WINDOW_GAME, "BINARY_RevadiUpdateInfo", "(iiLiiL)", index, int(entry.value0),
                        static_cast<long long>(entry.value1), int(entry.value2), int(entry.value3),
                        static_cast<long long>(entry.value4));
    if (reader.Remaining() != 0)
        TraceError("CPythonNetworkStream::RecvRevadiPacket: %zu bytes after the last whole entry are ignored",
                   reader.Remaining());
    return true;
}

bool CPythonNetworkStream::RecvPvPTournamentPacket()
{
    std::vector<uint8_t> record;
    if (!RecvSizedRecord(record))
        return false;
    // The sub-header is byte 5, after the 3 leading bytes and two more that are not read, so 6
    // bytes are the least that can be handled.
    if (record.size() < 6)
    {
        TraceError("CPythonNetworkStream::RecvPvPTournamentPacket: a record of %zu bytes has no sub-header",
                   record.size());
        return false;
    }
    CRecordReader reader(record.data() + 6, record.size() - 6);
    if (!ReadPvPTournamentBody(record[5], reader))
    {
        TraceError("CPythonNetworkStream::RecvPvPTournamentPacket: sub-header %d runs past the record of %zu bytes",
                   int(record[5]), record.size());
        return false;
    }
    return true;
}

// False means that the body ended too early. An unknown sub-header or arena returns true and costs
// just that update. Script calls made before a short read are not taken back.
bool CPythonNetworkStream::ReadPvPTournamentBody(uint8_t subheader, CRecordReader& reader)
{
    // Arenas are numbered from 1 on the wire and from 0 for the script.
    const auto arenaIndex = [](uint8_t arena, int* index) {
        *index = int(arena) - 1;
        // Arena 1 gives index 0 and 8 gives 7. Arena 0 gives -1 and 9 gives 8; both are logged and
        // refused, so the script does not see an index outside the board.
        if (*index >= 0 && *index < kTournamentArenas)
            return true;
        TraceError("CPythonNetworkStream::RecvPvPTournamentPacket: arena %d is not one of the %d arenas", int(arena),
                   kTournamentArenas);
        return false;
    };
    const auto clearAll = [this] {
        for (int arena = 0; arena < kTournamentArenas; ++arena)
            CallPhaseWindow(PHASE_WINDOW_GAME, "SetPvPTournamentClear", "(i)", arena);
    };
    uint8_t arena = 0;
    int index = 0;

    switch (subheader)
    {
    case 0: {
        uint8_t count = 0;
        if (!reader.Read(&count))
            return false;
        // A record with exactly one match updates that arena and leaves the others alone. A count
        // of 0 or of 2 and more describes the whole board, which is emptied first.
        if (count == 0 || count > 1)
            clearAll();
        for (int i = 0; i < count; ++i)
        {
            uint32_t startTime = 0;
            std::array<TPvPTournamentFighter, 2> fighters;
            // The whole match, 1 + 4 + 2 * 49 = 103 bytes, is read before the arena is checked.
            // This way a skipped match leaves the reader at the start of the next one.
            if (!reader.Read(&arena) || !reader.Read(&startTime) || !reader.Read(&fighters))
                return false;
            if (!arenaIndex(arena, &index))
                continue;
            // Both fighters have to be there; with one missing, the arena is shown as empty
            // instead of half filled.
            if (fighters[0].id == 0 || fighters[1].id == 0)
            {
                CallPhaseWindow(PHASE_WINDOW_GAME, "SetPvPTournamentClear", "(i)", index);
                continue;
            }
            CallPhaseWindow(PHASE_WINDOW_GAME, "SetPvPTournamentStartTime", "(iI)", index, startTime);
            for (int side = 0; side < 2; ++side)
            {
                const TPvPTournamentFighter& fighter = fighters[side];
                CallPhaseWindow(PHASE_WINDOW_GAME, "SetPvPTournamentRace", "(iii)", index, side, int(fighter.race));
                CallPhaseWindow(PHASE_WINDOW_GAME, "SetPvPTournamentScore", "(iii)", index, side, int(fighter.score));
                // The name needs Py_BuildText, so the arguments are built as a tuple here, while
                // the purely numeric calls pass a format.
                CallGameWindow("SetPvPTournamentName",
                               Py_BuildValue("(iiN)", index, side, Py_BuildText(ReadTextField(fighter.name))));
                CallPhaseWindow(PHASE_WINDOW_GAME, "SetPvPTournamentHP", "(iiiLLi)", index, side, int(fighter.value0),
                                static_cast<long long>(fighter.hp), static_cast<long long>(fighter.maxHp),
                                int(fighter.value1));
            }
        }
        return true;
    }
    // Refreshes the hit points of both sides in one arena, leaving names, race and score as they
    // were. The body takes 1 + 2 * 18 = 37 bytes.
    case 1: {
        std::array<TPvPTournamentHP, 2> sides;
        if (!reader.Read(&arena) || !reader.Read(&sides))
            return false;
        // The body was complete, so a bad arena number, logged by arenaIndex, is not reported as a
        // short record.
        if (!arenaIndex(arena, &index))
            return true;
        for (int side = 0; side < 2; ++side)
            CallPhaseWindow(PHASE_WINDOW_GAME, "SetPvPTournamentHP", "(iiiLLi)", index, side, int(sides[side].value0),
                            static_cast<long long>(sides[side].hp), static_cast<long long>(sides[side].maxHp),
                            int(sides[side].value1));
        return true;
    }
    case 2: {
        std::array<uint8_t, 2> scores;
        if (!reader.Read(&arena) || !reader.Read(&scores))
            return false;
        if (!arenaIndex(arena, &index))
            return true;
        for (int side = 0; side < 2; ++side)
            CallPhaseWindow(PHASE_WINDOW_GAME, "SetPvPTournamentScore", "(iii)", index, side, int(scores[side]));
        return true;
    }
    case 3:
        if (!reader.Read(&arena))
            return false;
        // Arena 0 stands for all arenas here. It has to be tested before arenaIndex, which would
        // log and refuse it.
        if (arena == 0)
            clearAll();
        else if (arenaIndex(arena, &index))
            CallPhaseWindow(PHASE_WINDOW_GAME, "SetPvPTournamentClear", "(i)", index);
        return true;
    case 4: {
        uint32_t time = 0;
        if (!reader.Read(&arena) || !reader.Read(&time))
            return false;
        if (arenaIndex(arena, &index))
            CallPhaseWindow(PHASE_WINDOW_GAME, "SetPvPTournamentStartTime", "(iI)", index, time);
        return true;
    }
    // Has no body and does not touch the board: it stops what the player is doing and resets the
    // camera, each just if its singleton exists.
    case 5:
        if (CPythonPlayer* player = CPythonPlayer::InstancePtr())
            player->StopAndClearActions();
        if (IAbstractApplication* application = IAbstractApplication::GetSingletonPtr())
            application->SetDefaultCamera();
        return true;
    default: return true;
    }
}

// Once the record has been received the method returns true. Records of an unknown kind or a wrong
// size are dropped without refusing the stream.
bool CPythonNetworkStream::RecvTreasureHuntPacket()
{
    std::vector<uint8_t> record;
    if (!RecvSizedRecord(record))
        return false;
    if (record.size() == 3)
    {
        TraceError("RecvTreasureHuntPacket: no subheader (size %u)", 3u);
        return true;
    }
    const uint8_t subheader = record[3];
    // Sizes of whole records, including the 4 bytes up to and with the sub-header. A new kind
    // needs an entry here and a case in TreasureHuntValues; one that is not listed, such as 4, is
    // ignored.
    static constexpr std::pair<uint8_t, uint32_t> kSizes[] = {{0, 10}, {1, 223}, {2, 30}, {3, 1826}, {5, 12}};
    const auto known = std::find_if(std::begin(kSizes), std::end(kSizes),
                                    [subheader](const auto& entry) { return entry.first == subheader; });
    if (known == std::end(kSizes))
        return true;
    // The size has to match exactly, since TreasureHuntValues reads at fixed offsets and has no
    // checks of its own.
    if (record.size() != known->second)
    {
        TraceError("RecvTreasureHuntPacket: subheader %u size %u, expected %u", unsigned(subheader),
                   unsigned(record.size()), known->second);
        return true;
    }
    PyObject* window = GetPhaseWindow(PHASE_WINDOW_GAME);
    // The values are built just when there is a window to take them.
    if (window)
        PyCallObjectMethodVoid(window, "TreasureHuntProcess",
                               Py_BuildValue("(iN)", int(subheader), TreasureHuntValues(subheader, record)));
    return true;
}
