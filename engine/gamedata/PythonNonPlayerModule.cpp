// The nonplayer script module: the mob prototype table by mob number, and the constants of the
// table's coded fields. An unknown number gives 0, an empty text or (0, 0); unreadable
// arguments give None, except for GetMobsByName, which raises the bad-argument error.
// The queries by character VID find the character's mob number through the character
// registry; without such a character, or without a record for its number, they answer -1.
#include "gamedata/GameDataModules.h"

#include "base/StringUtil.h"
#include "interface/AbstractCharacterManager.h"
#include "script/PythonUtils.h"
#include "script/ScriptArguments.h"
#include "tables/PythonNonPlayer.h"

#include <string>

namespace
{
using scriptbind::BindOrNone;
using scriptbind::BindOrRaise;

// Answers script questions about mobs from one shared prototype table, which the getter below
// looks up; if the table doesn't exist, the getter sets a Python runtime error and returns null.
// Queries by mob number go straight to the table after a sign conversion. Queries by VID take a
// first step through the character registry to get the mob number, then most read one field of the
// record found under it. A name search walks the whole table, and a load call fills it from a
// file.
CPythonNonPlayer* NonPlayer()
{
    CPythonNonPlayer* nonPlayer = CPythonNonPlayer::InstancePtr();
    if (!nonPlayer)
        Py_RaiseRuntimeError("nonplayer: the mob table does not exist");
    return nonPlayer;
}

// Scripts pass signed integers while the table is keyed by unsigned ones. A negative number is not
// rejected but wraps, so -1 is looked up as 4294967295.
uint32_t Vnum(int vnum)
{
    return static_cast<uint32_t>(vnum);
}

std::string GetMonsterName(CPythonNonPlayer& table, int vnum)
{
    return table.GetMonsterName(Vnum(vnum));
}

uint32_t GetMonsterLevel(CPythonNonPlayer& table, int vnum)
{
    return table.GetMonsterLevel(Vnum(vnum));
}

uint32_t GetMonsterExp(CPythonNonPlayer& table, int vnum)
{
    return table.GetMonsterExp(Vnum(vnum));
}

// The result is 64 bits wide, so a total above 4294967295 is not cut on its way to the script.
int64_t GetMonsterMaxHP(CPythonNonPlayer& table, int vnum)
{
    return static_cast<int64_t>(table.GetMonsterMaxHP(Vnum(vnum)));
}

// Gives the pair (minimum, maximum), the same numbers that GetMobGoldMin and GetMobGoldMax return
// one at a time.
PyObject* GetMonsterPrice(CPythonNonPlayer& table, int vnum)
{
    return Py_BuildValue("(kk)", table.GetMobGoldMin(Vnum(vnum)), table.GetMobGoldMax(Vnum(vnum)));
}

uint32_t GetMobGoldMin(CPythonNonPlayer& table, int vnum)
{
    return table.GetMobGoldMin(Vnum(vnum));
}

uint32_t GetMobGoldMax(CPythonNonPlayer& table, int vnum)
{
    return table.GetMobGoldMax(Vnum(vnum));
}

// Gives the pair (minimum, maximum) from two separate lookups of the same number.
PyObject* GetMonsterDamage(CPythonNonPlayer& table, int vnum)
{
    return Py_BuildValue("(kk)", table.GetMonsterDamageMin(Vnum(vnum)), table.GetMonsterDamageMax(Vnum(vnum)));
}

float GetMonsterDamageMultiply(CPythonNonPlayer& table, int vnum)
{
    return table.GetMonsterDamageMultiply(Vnum(vnum));
}

uint32_t GetMonsterST(CPythonNonPlayer& table, int vnum)
{
    return table.GetMonsterST(Vnum(vnum));
}

uint32_t GetMonsterDX(CPythonNonPlayer& table, int vnum)
{
    return table.GetMonsterDX(Vnum(vnum));
}

// Reads the record itself, so an unknown number must be caught here; its 0 looks the same as a mob
// with no race flags set.
uint32_t GetMonsterRaceFlag(CPythonNonPlayer& table, int vnum)
{
    const TMobTable* mob = table.GetTable(Vnum(vnum));
    return mob ? mob->raceFlags : 0;
}

// The index is taken as a byte, as the table's callers pass it.
int GetMonsterResist(CPythonNonPlayer& table, int vnum, int index)
{
    return table.GetMonsterResist(Vnum(vnum), static_cast<uint8_t>(index));
}

// Narrows the index as GetMonsterResist does: 257 asks for entry 1 and -1 for entry 255.
int GetResist(CPythonNonPlayer& table, int vnum, int index)
{
    return table.GetResist(Vnum(vnum), static_cast<uint8_t>(index));
}

uint32_t GetMobRegenCycle(CPythonNonPlayer& table, int vnum)
{
    return table.GetMobRegenCycle(Vnum(vnum));
}

uint32_t GetMobRegenPercent(CPythonNonPlayer& table, int vnum)
{
    return table.GetMobRegenPercent(Vnum(vnum));
}

uint32_t GetEventType(CPythonNonPlayer& table, int vnum)
{
    return table.GetEventType(Vnum(vnum));
}

bool IsMonsterStone(CPythonNonPlayer& table, int vnum)
{
    return table.IsMonsterStone(Vnum(vnum));
}

// Only the name is lowered here, so the caller must pass text that is already lower case or
// capitals in it will never match. The name is copied first because StringToLower works in place.
// \"Wild Dog\" becomes \"wild dog\", in which \"dog\" is found; an empty text is found in every
// name.
bool Contains(std::string_view name, const std::string& text)
{
    std::string lower(name);
    StringToLower(lower);
    return lower.find(text) != std::string::npos;
}

// Returns a list of mob numbers in the table's own order, empty when nothing matches. An empty
// search text lists every monster and stone. The text is taken by value so that it can be lowered
// once, before the loop, instead of for each mob.
PyObject* GetMobsByName(CPythonNonPlayer& table, std::string text)
{
    StringToLower(text);
    PyObject* list = PyList_New(0);
    // A null return tells Python that an exception is set, which PyList_New has already done when
    // it fails.
    if (!list)
        return nullptr;
    for (const auto& [vnum, mob] : table.GetMobTable())
    {
        // Other types, whatever their names, never reach the list.
        if (mob->type != TMobTable::TYPE_MONSTER && mob->type != TMobTable::TYPE_STONE)
            continue;
        // A match in either the locale name or the plain name is enough, and a mob that matches in
        // both is still added once.
        if (!Contains(mob->GetLocaleName(), text) && !Contains(mob->GetName(), text))
            continue;
        PyObject* item = PyLong_FromUnsignedLong(vnum);
        // The test order matters, since PyList_Append may only run on an item that was made. Item
        // may therefore be null in this branch, which is why it is released with Py_XDECREF;
        // releasing the list also frees the numbers gathered so far.
        if (!item || PyList_Append(list, item) < 0)
        {
            Py_XDECREF(item);
            Py_DECREF(list);
            return nullptr;
        }
        // PyList_Append takes a reference of its own, so the one from creating the number has to
        // be dropped or each match would leak an object.
        Py_DECREF(item);
    }
    return list;
}

void LoadNonPlayerData(CPythonNonPlayer& table, std::string fileName)
{
    table.LoadNonPlayerData(fileName.c_str());
}

// --- By character VID ---

constexpr int64_t kNoCharacter = -1;

// False means there is no registry or no such character, and vnum must then not be used. The null
// test comes first, so a missing registry is never called.
bool VnumOfVID(int vid, uint32_t* vnum)
{
    IAbstractCharacterManager* characters = IAbstractCharacterManager::GetSingletonPtr();
    return characters && characters->GetVirtualNumber(static_cast<uint32_t>(vid), vnum);
}

// Null covers two cases that callers can't tell apart: no character with this VID, or a character
// whose number has no record in the table.
const TMobTable* RecordOfVID(CPythonNonPlayer& table, int vid)
{
    uint32_t vnum = 0;
    return VnumOfVID(vid, &vnum) ? table.GetTable(vnum) : nullptr;
}

// Needs only the character, not a record, so it can answer a number that the table doesn't know.
// The 64-bit result keeps every 32-bit number apart from the -1 for no character.
int64_t GetVnumByVID(int vid)
{
    uint32_t vnum = 0;
    return VnumOfVID(vid, &vnum) ? int64_t{vnum} : kNoCharacter;
}

// A field of the record behind a VID, or -1. The records are packed: fields are read by name,
// never through a member pointer.
template <auto Field>
int64_t FieldByVID(CPythonNonPlayer& table, int vid)
{
    const TMobTable* mob = RecordOfVID(table, vid);
    // The field is widened to 64 bits before it is returned, so an unsigned 32-bit field of
    // 4294967295 stays distinct from -1. A 0 thus means that the record exists and holds 0.
    return mob ? static_cast<int64_t>(Field(*mob)) : kNoCharacter;
}

// Makes a small function that copies one named field out of a record. Each use is a separate
// lambda and so gives FieldByVID its own instance, with the field fixed at compile time. Lambdas
// as template arguments need C++20.
#define MOB_FIELD(name) [](const TMobTable& mob) { return mob.name; }

// Passes the VID to the table instead of going through RecordOfVID. The result is unsigned, so the
// table's answer is returned as it comes and kNoCharacter plays no part.
uint32_t GetEventTypeByVID(CPythonNonPlayer& table, int vid)
{
    return table.GetEventTypeByVID(static_cast<uint32_t>(vid));
}

// Two entries differ from the rest: GetMobsByName is bound with BindOrRaise, and GetVnumByVID has
// no table getter because it asks only the registry. Some script names differ from the field they
// read: GetGradeByVID reads rank, GetConByVID ht and GetIntByVID iq. GetRaceNumByVID reads the
// number stored in the record, so it needs one, unlike GetVnumByVID. The null entry must stay
// last.
PyMethodDef s_methods[] = {
    {"GetEventType", BindOrNone<GetEventType, NonPlayer>, METH_VARARGS, nullptr},
    {"GetMonsterName", BindOrNone<GetMonsterName, NonPlayer>, METH_VARARGS, nullptr},
    {"GetMonsterLevel", BindOrNone<GetMonsterLevel, NonPlayer>, METH_VARARGS, nullptr},
    {"GetMonsterExp", BindOrNone<GetMonsterExp, NonPlayer>, METH_VARARGS, nullptr},
    {"GetMonsterMaxHP", BindOrNone<GetMonsterMaxHP, NonPlayer>, METH_VARARGS, nullptr},
    {"GetMonsterPrice", BindOrNone<GetMonsterPrice, NonPlayer>, METH_VARARGS, nullptr},
    {"GetMobGoldMin", BindOrNone<GetMobGoldMin, NonPlayer>, METH_VARARGS, nullptr},
    {"GetMobGoldMax", BindOrNone<GetMobGoldMax, NonPlayer>, METH_VARARGS, nullptr},
    {"GetMonsterDamage", BindOrNone<GetMonsterDamage, NonPlayer>, METH_VARARGS, nullptr},
    {"GetMonsterDamageMultiply", BindOrNone<GetMonsterDamageMultiply, NonPlayer>, METH_VARARGS, nullptr},
    {"GetMonsterST", BindOrNone<GetMonsterST, NonPlayer>, METH_VARARGS, nullptr},
    {"GetMonsterDX", BindOrNone<GetMonsterDX, NonPlayer>, METH_VARARGS, nullptr},
    {"GetMonsterRaceFlag", BindOrNone<GetMonsterRaceFlag, NonPlayer>, METH_VARARGS, nullptr},
    {"GetMonsterResist", BindOrNone<GetMonsterResist, NonPlayer>, METH_VARARGS, nullptr},
    {"GetResist", BindOrNone<GetResist, NonPlayer>, METH_VARARGS, nullptr},
    {"GetMobRegenCycle", BindOrNone<GetMobRegenCycle, NonPlayer>, METH_VARARGS, nullptr},
    {"GetMobRegenPercent", BindOrNone<GetMobRegenPercent, NonPlayer>, METH_VARARGS, nullptr},
    {"IsMonsterStone", BindOrNone<IsMonsterStone, NonPlayer>, METH_VARARGS, nullptr},
    {"GetMobsByName", BindOrRaise<GetMobsByName, NonPlayer>, METH_VARARGS, nullptr},
    {"LoadNonPlayerData", BindOrNone<LoadNonPlayerData, NonPlayer>, METH_VARARGS, nullptr},
    {"GetVnumByVID", BindOrNone<GetVnumByVID>, METH_VARARGS, nullptr},
    {"GetRaceNumByVID", BindOrNone<FieldByVID<MOB_FIELD(vnum)>, NonPlayer>, METH_VARARGS, nullptr},
    {"GetLevelByVID", BindOrNone<FieldByVID<MOB_FIELD(level)>, NonPlayer>, METH_VARARGS, nullptr},
    {"GetGradeByVID", BindOrNone<FieldByVID<MOB_FIELD(rank)>, NonPlayer>, METH_VARARGS, nullptr},
    {"GetExpByVID", BindOrNone<FieldByVID<MOB_FIELD(exp)>, NonPlayer>, METH_VARARGS, nullptr},
    {"GetGoldMinByVID", BindOrNone<FieldByVID<MOB_FIELD(goldMin)>, NonPlayer>, METH_VARARGS, nullptr},
    {"GetGoldMaxByVID", BindOrNone<FieldByVID<MOB_FIELD(goldMax)>, NonPlayer>, METH_VARARGS, nullptr},
    {"GetMaxHPByVID", BindOrNone<FieldByVID<MOB_FIELD(maxHP)>, NonPlayer>, METH_VARARGS, nullptr},
    {"GetDefByVID", BindOrNone<FieldByVID<MOB_FIELD(defence)>, NonPlayer>, METH_VARARGS, nullptr},
    {"GetAIFlagByVID", BindOrNone<FieldByVID<MOB_FIELD(aiFlags)>, NonPlayer>, METH_VARARGS, nullptr},
    {"GetRaceFlagByVID", BindOrNone<FieldByVID<MOB_FIELD(raceFlags)>, NonPlayer>, METH_VARARGS, nullptr},
    {"GetImmuneFlagByVID", BindOrNone<FieldByVID<MOB_FIELD(immuneFlags)>, NonPlayer>, METH_VARARGS, nullptr},
    {"GetStrByVID", BindOrNone<FieldByVID<MOB_FIELD(st)>, NonPlayer>, METH_VARARGS, nullptr},
    {"GetDexByVID", BindOrNone<FieldByVID<MOB_FIELD(dx)>, NonPlayer>, METH_VARARGS, nullptr},
    {"GetConByVID", BindOrNone<FieldByVID<MOB_FIELD(ht)>, NonPlayer>, METH_VARARGS, nullptr},
    {"GetIntByVID", BindOrNone<FieldByVID<MOB_FIELD(iq)>, NonPlayer>, METH_VARARGS, nullptr},
    {"GetDamageRangeMinByVID", BindOrNone<FieldByVID<MOB_FIELD(damageMin)>, NonPlayer>, METH_VARARGS, nullptr},
    {"GetDamageRangeMaxByVID", BindOrNone<FieldByVID<MOB_FIELD(damageMax)>, NonPlayer>, METH_VARARGS, nullptr},
    {"GetEventTypeByVID", BindOrNone<GetEventTypeByVID, NonPlayer>, METH_VARARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};
#undef MOB_FIELD

// Python keeps using this definition and the method table it points to, so both are static. The -1
// declares that the module has no per-module state.
PyModuleDef s_module = {PyModuleDef_HEAD_INIT, "nonplayer", nullptr, -1, s_methods, nullptr, nullptr, nullptr, nullptr};

using scriptbind::SConstant;

// The AIFLAG_, IMMUNE_ and RACE_FLAG_ values are single bits to be tested with a mask: flags of
// 0x81 mean AIFLAG_AGGRESSIVE and AIFLAG_BERSERK together. The rank, event and resist values are
// plain numbers to be compared whole. Ranks and MOB_RESIST_MAX_NUM follow the TMobTable
// enumerators, but the others are written out here and must be kept in step by hand with the data
// they describe.
const SConstant kConstants[] = {
    {"ON_CLICK_EVENT_NONE", 0},
    {"ON_CLICK_EVENT_BATTLE", 1},
    {"ON_CLICK_EVENT_SHOP", 2},
    {"ON_CLICK_EVENT_TALK", 3},
    {"ON_CLICK_EVENT_VEHICLE", 4},
    {"PAWN", TMobTable::RANK_PAWN},
    {"S_PAWN", TMobTable::RANK_S_PAWN},
    {"KNIGHT", TMobTable::RANK_KNIGHT},
    {"S_KNIGHT", TMobTable::RANK_S_KNIGHT},
    {"BOSS", TMobTable::RANK_BOSS},
    {"KING", TMobTable::RANK_KING},
    {"MOB_RESIST_SWORD", 0},
    {"MOB_RESIST_TWOHAND", 1},
    {"MOB_RESIST_DAGGER", 2},
    {"MOB_RESIST_BELL", 3},
    {"MOB_RESIST_FAN", 4},
    {"MOB_RESIST_BOW", 5},
    {"MOB_RESIST_FIRE", 6},
    {"MOB_RESIST_ELECT", 7},
    {"MOB_RESIST_MAGIC", 8},
    {"MOB_RESIST_WIND", 9},
    {"MOB_RESIST_POISON", 10},
    {"MOB_RESIST_MAX_NUM", TMobTable::RESIST_MAX_NUM},
    {"AIFLAG_AGGRESSIVE", 0x1},
    {"AIFLAG_NOMOVE", 0x2},
    {"AIFLAG_COWARD", 0x4},
    {"AIFLAG_NOATTACKRED", 0x8},
    {"AIFLAG_NOATTACKBLUE", 0x10},
    {"AIFLAG_NOATTACKYELLOW", 0x20},
    {"AIFLAG_ATTACKMOB", 0x40},
    {"AIFLAG_BERSERK", 0x80},
    {"AIFLAG_STONESKIN", 0x100},
    {"AIFLAG_GODSPEED", 0x200},
    {"AIFLAG_DEATHBLOW", 0x400},
    {"AIFLAG_REVIVE", 0x800},
    {"IMMUNE_STUN", 0x1},
    {"IMMUNE_SLOW", 0x2},
    {"IMMUNE_FALL", 0x4},
    {"IMMUNE_CURSE", 0x8},
    {"IMMUNE_POISON", 0x10},
    {"IMMUNE_TERROR", 0x20},
    {"IMMUNE_REFLECT", 0x40},
    {"RACE_FLAG_ANIMAL", 0x1},
    {"RACE_FLAG_UNDEAD", 0x2},
    {"RACE_FLAG_DEVIL", 0x4},
    {"RACE_FLAG_HUMAN", 0x8},
    {"RACE_FLAG_ORC", 0x10},
    {"RACE_FLAG_MILGYO", 0x20},
    {"RACE_FLAG_INSECT", 0x40},
    {"RACE_FLAG_FIRE", 0x80},
    {"RACE_FLAG_ICE", 0x100},
    {"RACE_FLAG_DESERT", 0x200},
    {"RACE_FLAG_TREE", 0x400},
    {"RACE_FLAG_ATT_ELEC", 0x800},
    {"RACE_FLAG_ATT_FIRE", 0x1000},
    {"RACE_FLAG_ATT_ICE", 0x2000},
    {"RACE_FLAG_ATT_WIND", 0x4000},
    {"RACE_FLAG_ATT_EARTH", 0x8000},
    {"RACE_FLAG_ATT_DARK", 0x10000},
};
} // namespace

// Has external linkage, unlike the tables above it, so the program's start-up code can reach it.
// Each call passes the same static definition and constants.
PyObject* initnonplayer()
{
    return scriptbind::CreateModuleWithConstants(s_module, kConstants);
}
