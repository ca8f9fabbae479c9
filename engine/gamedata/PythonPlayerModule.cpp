// The player script module: the scripts' view of the main character (status points, skills,
// quick slots, party, target, mouse modes, arena-team marks) and its constants. The item
// functions are in PythonPlayerModuleItem.cpp. A missing or ill-typed argument changes nothing
// and answers None, except in the functions bound with BindOrRaise, which raise the
// bad-argument error.
#include "gamedata/PythonPlayerModule.h"
#include "gamedata/GameDataModules.h"
#include "gamedata/PlayerScriptGameWindow.h"

#include "actor/InstanceBase.h"
#include "actor/PythonCharacterManager.h"
#include "config/ApplicationSwitches.h"
#include "gamedata/PythonGuild.h"
#include "gamedata/PythonTextTail.h"
#include "graphics/GraphicBase.h"
#include "graphics/GraphicImage.h"
#include "resource/ResourceManager.h"
#include "ui/GraphicScriptHandles.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace
{
using namespace playermodule;

constexpr uint32_t kPointExp = 3;
constexpr uint32_t kPointElk = 11;
constexpr uint32_t kPointAttackSpeed = 17;
constexpr uint32_t kWeaponTwoHanded = 3;
constexpr uint32_t kPartyStateLeader = 1;
constexpr int kAlignmentGradeWithoutInstance = 4;

CPlayerScriptGameWindow s_gameWindow;
// Emotion number to its icon's script handle, which keeps the image loaded. Asking for an
// emotion that has none keeps the number with no image (0), and the first entry of a number
// stays: the loading phase registers every icon before any window asks.
std::map<int, int32_t> s_emotionIcons;

CInstanceBase* MainInstance(CPythonPlayer& player)
{
    return player.GetMainInstance();
}

CInstanceBase* InstanceOf(uint32_t vid)
{
    CPythonCharacterManager* characters = CPythonCharacterManager::InstancePtr();
    return characters ? characters->GetInstancePtr(vid) : nullptr;
}

// --- Main character and other characters ---

uint32_t GetMainCharacterIndex(CPythonPlayer& player)
{
    return player.GetMainCharacterIndex();
}

void SetMainCharacterIndex(CPythonPlayer& player, int vid)
{
    player.SetMainCharacterIndex(static_cast<uint32_t>(vid));
    if (CPythonCharacterManager* characters = CPythonCharacterManager::InstancePtr())
        characters->SetMainInstance(static_cast<uint32_t>(vid));
}

bool IsMainCharacterIndex(CPythonPlayer& player, int vid)
{
    return player.IsMainCharacterIndex(static_cast<uint32_t>(vid));
}

std::string GetName(CPythonPlayer& player)
{
    return player.GetName();
}

PyObject* GetMainCharacterPosition(CPythonPlayer& player)
{
    TPixelPosition position;
    player.GetMainCharacterPosition(&position);
    return Py_BuildValue("(fff)", position.x, position.y, position.z);
}

uint32_t GetMainCharacterPart(CPythonPlayer& player, int part)
{
    constexpr int kLastPart = 6;
    CInstanceBase* main = MainInstance(player);
    return main && part >= 0 && part <= kLastPart ? main->GetPart(static_cast<uint32_t>(part)) : 0;
}

int GetRace(CPythonPlayer& player)
{
    return static_cast<int>(player.GetRace());
}
int GetJob(CPythonPlayer& player)
{
    return static_cast<int>(player.GetRace() % 4);
}
int GetPlayTime(CPythonPlayer& player)
{
    return static_cast<int>(player.GetPlayTime());
}
void SetPlayTime(CPythonPlayer& player, int minutes)
{
    player.SetPlayTime(static_cast<uint32_t>(minutes));
}

int GetGuildID(CPythonPlayer& player)
{
    CInstanceBase* main = MainInstance(player);
    return main ? static_cast<int>(main->GetGuildID()) : 0;
}

std::string GetGuildName(CPythonPlayer& player)
{
    CInstanceBase* main = MainInstance(player);
    CPythonGuild* guilds = CPythonGuild::InstancePtr();
    std::string name;
    if (!main || !guilds || !guilds->GetGuildName(main->GetGuildID(), &name))
        return "";
    return name;
}

PyObject* GetAlignmentData(CPythonPlayer& player)
{
    CInstanceBase* main = MainInstance(player);
    if (!main)
        return Py_BuildValue("(Li)", 0LL, kAlignmentGradeWithoutInstance);
    return Py_BuildValue("(Li)", static_cast<long long>(main->GetAlignment()), main->GetAlignmentGrade());
}

int GetPKMode(CPythonPlayer& player)
{
    return player.GetPKMode();
}

bool IsInSafeArea(CPythonPlayer& player)
{
    CInstanceBase* main = MainInstance(player);
    return main && main->IsInSafeArea();
}

bool IsMountingHorse(CPythonPlayer& player)
{
    CInstanceBase* main = MainInstance(player);
    return main && main->IsMountingHorse();
}

bool IsActingEmotion(CPythonPlayer& player)
{
    CInstanceBase* main = MainInstance(player);
    return main && main->GetGraphicThingInstanceRef().IsActEmotion();
}

bool IsObserverMode(CPythonPlayer& player)
{
    return player.IsObserverMode();
}
bool IsOpenPrivateShop(CPythonPlayer& player)
{
    return player.IsOpenPrivateShop();
}

void ShowPlayer(CPythonPlayer& player)
{
    if (CInstanceBase* main = MainInstance(player))
        main->GetGraphicThingInstanceRef().Show();
}

void HidePlayer(CPythonPlayer& player)
{
    if (CInstanceBase* main = MainInstance(player))
        main->GetGraphicThingInstanceRef().Hide();
}

// A test of the main instance against the instance of a VID; false when either is missing.
template <bool (CInstanceBase::*Test)(CInstanceBase&)>
bool MainAgainst(CPythonPlayer& player, int vid)
{
    CInstanceBase* main = MainInstance(player);
    CInstanceBase* other = InstanceOf(static_cast<uint32_t>(vid));
    return main && other && (main->*Test)(*other);
}

template <bool (CPythonPlayer::*Test)(uint32_t) const>
bool PlayerTest(CPythonPlayer& player, int vid)
{
    return (player.*Test)(static_cast<uint32_t>(vid));
}

float GetCharacterDistance(CPythonPlayer& player, int vid)
{
    CInstanceBase* main = MainInstance(player);
    CInstanceBase* other = InstanceOf(static_cast<uint32_t>(vid));
    return main && other ? main->GetDistance(*other) : -1.0f;
}

uint32_t GetTargetVID(CPythonPlayer& player)
{
    return player.GetTargetVID();
}
void SetTarget(CPythonPlayer& player, int vid)
{
    player.SetTarget(static_cast<uint32_t>(vid), true);
}
void ClearTarget(CPythonPlayer& player)
{
    player.SetTarget(0, true);
}
int HasMobilePhoneNumber()
{
    return 0;
}

// --- The main character's control: clicks, keys, mouse, camera, skills and quick slots ---

void OpenCharacterMenu(CPythonPlayer& player, int vid)
{
    player.OpenCharacterMenu(static_cast<uint32_t>(vid));
}
void SendClickItemPacket(CPythonPlayer& player, int itemVid)
{
    player.SendClickItemPacket(static_cast<uint32_t>(itemVid));
}
void PickCloseItem(CPythonPlayer& player)
{
    player.PickCloseItem();
}
void ClickSkillSlot(CPythonPlayer& player, int slot)
{
    player.ClickSkillSlot(static_cast<uint32_t>(slot));
}
void ChangeCurrentSkillNumberOnly(CPythonPlayer& player, int slot)
{
    player.ChangeCurrentSkillNumberOnly(static_cast<uint32_t>(slot));
}
void UseGuildSkill(CPythonPlayer& player, int slot)
{
    player.UseGuildSkill(static_cast<uint32_t>(slot));
}
void RequestAddLocalQuickSlot(CPythonPlayer& player, int local, int type, int position)
{
    player.RequestAddLocalQuickSlot(static_cast<uint32_t>(local), static_cast<uint32_t>(type),
                                    static_cast<uint32_t>(position));
}
void RequestAddToEmptyLocalQuickSlot(CPythonPlayer& player, int type, int position)
{
    player.RequestAddToEmptyLocalQuickSlot(static_cast<uint32_t>(type), static_cast<uint32_t>(position));
}
void RequestDeleteGlobalQuickSlot(CPythonPlayer& player, int global)
{
    player.RequestDeleteGlobalQuickSlot(static_cast<uint32_t>(global));
}
void RequestMoveGlobalQuickSlotToLocalQuickSlot(CPythonPlayer& player, int global, int local)
{
    player.RequestMoveGlobalQuickSlotToLocalQuickSlot(static_cast<uint32_t>(global), static_cast<uint32_t>(local));
}
void RequestUseLocalQuickSlot(CPythonPlayer& player, int local)
{
    player.RequestUseLocalQuickSlot(static_cast<uint32_t>(local));
}
void RemoveQuickSlotByValue(CPythonPlayer& player, int type, int position)
{
    player.RemoveQuickSlotByValue(static_cast<uint32_t>(type), static_cast<uint32_t>(position));
}
void SetMouseState(CPythonPlayer& player, int button, int state)
{
    player.SetMouseState(static_cast<uint32_t>(button), static_cast<uint32_t>(state));
}
void SetMouseMiddleButtonState(CPythonPlayer& player, int state)
{
    player.SetMouseMiddleButtonState(static_cast<uint32_t>(state));
}
void EndKeyWalkingImmediately(CPythonPlayer& player)
{
    player.NEW_Stop();
}
void ComboAttack(CPythonPlayer& player)
{
    player.NEW_Attack();
}
void SetAutoCameraRotationSpeed(CPythonPlayer& player, float speed)
{
    player.SetAutoCameraRotationSpeed(speed);
}
void ResetCameraRotation(CPythonPlayer& player)
{
    player.ResetCameraRotation();
}
void SetQuickCameraMode(CPythonPlayer& player, int on)
{
    player.SetQuickCameraMode(on != 0);
}
void ActEmotion(CPythonPlayer& player, int emotion)
{
    player.ActEmotion(static_cast<uint32_t>(emotion));
}

// These two name the missing argument in their log line.
PyObject* SetAttackKeyState(TArgs args)
{
    int pressed = 0;
    if (!PyTuple_GetInteger(args.tuple, 0, &pressed))
        return Py_RaiseRuntimeError("playerSetAttackKeyState(isPressed) - There is no first argument");
    if (CPythonPlayer* player = Player())
        player->SetAttackKeyState(pressed != 0);
    return Py_BuildNone();
}

PyObject* SetSingleDIKKeyState(TArgs args)
{
    int key = 0;
    int pressed = 0;
    if (!PyTuple_GetInteger(args.tuple, 0, &key))
        return Py_RaiseRuntimeError("playerSetSingleDIKKeyState(eDIK, isPressed) - There is no first argument");
    if (!PyTuple_GetInteger(args.tuple, 1, &pressed))
        return Py_RaiseRuntimeError("playerSetSingleDIKKeyState(eDIK, isPressed) - There is no second argument");
    if (CPythonPlayer* player = Player())
        player->SetSingleDIKKeyState(key, pressed != 0);
    return Py_BuildNone();
}

// --- Status points and affects ---

int64_t GetStatus(CPythonPlayer& player, int point)
{
    const int64_t value = player.GetStatus(static_cast<uint32_t>(point));
    if (point != static_cast<int>(kPointAttackSpeed))
        return value;
    CInstanceBase* main = MainInstance(player);
    if (!main || main->GetWeaponType() != kWeaponTwoHanded)
        return value;
    return value - GetApplicationSwitches().twoHandedWeaponAttackSpeedDecrease;
}

void SetStatus(CPythonPlayer& player, int point, long long value)
{
    player.SetStatus(static_cast<uint32_t>(point), value);
}

int GetEXP(CPythonPlayer& player)
{
    return static_cast<int>(player.GetStatus(kPointExp));
}
// The conqueror level is not kept by this client: its experience always reads 0.
int GetConquerorEXP(CPythonPlayer&)
{
    return 0;
}
int64_t GetElk(CPythonPlayer& player)
{
    return player.GetStatus(kPointElk);
}

PyObject* CheckAffect(CPythonPlayer& player, uint32_t type, TByte applyOn)
{
    return PyBool_FromLong(player.GetAffectDataIndex(type, applyOn.value) >= 0);
}

int AffectIndexToSkillIndex(CPythonPlayer& player, int affect)
{
    uint32_t skill = 0;
    return player.AffectIndexToSkillIndex(static_cast<uint32_t>(affect), &skill) ? static_cast<int>(skill) : 0;
}

// --- Skills ---

uint32_t Slot(int slot)
{
    return static_cast<uint32_t>(slot);
}

void SetSkill(CPythonPlayer& player, int slot, int skill)
{
    player.SetSkill(Slot(slot), static_cast<uint32_t>(skill));
}
int GetSkillIndex(CPythonPlayer& player, int slot)
{
    return static_cast<int>(player.GetSkillIndex(Slot(slot)));
}

PyObject* GetSkillSlotIndex(CPythonPlayer& player, int skill)
{
    uint32_t slot = 0;
    if (!player.GetSkillSlotIndex(static_cast<uint32_t>(skill), &slot))
        return Py_RaiseRuntimeError(nullptr);
    return PyLong_FromUnsignedLong(slot);
}

int GetSkillGrade(CPythonPlayer& player, int slot)
{
    return player.GetSkillGrade(Slot(slot));
}
int GetSkillLevel(CPythonPlayer& player, int slot)
{
    return player.GetSkillLevel(Slot(slot));
}
int GetSkillGradeNew(CPythonPlayer& player, int skill)
{
    return player.GetSkillGradeNew(static_cast<uint32_t>(skill));
}
int GetSkillLevelNew(CPythonPlayer& player, int skill)
{
    return player.GetSkillLevelNew(static_cast<uint32_t>(skill));
}

float GetSkillCurrentEfficientPercentage(CPythonPlayer& player, int slot)
{
    return player.GetSkillCurrentEfficientPercentage(Slot(slot));
}

float GetSkillNextEfficientPercentage(CPythonPlayer& player, int slot)
{
    return player.GetSkillNextEfficientPercentage(Slot(slot));
}

PyObject* GetSkillCoolTime(CPythonPlayer& player, int slot)
{
    return Py_BuildValue("(ff)", player.GetSkillCoolTime(Slot(slot)), player.GetSkillElapsedCoolTime(Slot(slot)));
}

bool IsSkillCoolTime(CPythonPlayer& player, int slot)
{
    return player.IsSkillCoolTime(Slot(slot));
}
bool IsSkillActive(CPythonPlayer& player, int slot)
{
    return player.IsSkillActive(Slot(slot));
}
void ClearSkillDict(CPythonPlayer& player)
{
    player.ClearSkillDict();
}
bool ToggleCoolTime(CPythonPlayer& player)
{
    return player.ToggleCoolTime();
}
bool ToggleLevelLimit(CPythonPlayer& player)
{
    return player.ToggleLevelLimit();
}

// --- Quick slots ---

uint32_t LocalQuickSlotIndexToGlobalQuickSlotIndex(CPythonPlayer& player, int local)
{
    return player.LocalQuickSlotIndexToGlobalQuickSlotIndex(static_cast<uint32_t>(local));
}

uint32_t GetQuickPage(CPythonPlayer& player)
{
    return player.GetQuickPage();
}
void SetQuickPage(CPythonPlayer& player, int page)
{
    player.SetQuickPage(page);
}

PyObject* GetLocalQuickSlot(CPythonPlayer& player, int local)
{
    uint32_t type = 0;
    uint32_t position = 0;
    player.GetLocalQuickSlot(static_cast<uint32_t>(local), &type, &position);
    return Py_BuildValue("(ii)", int(type), int(position));
}

PyObject* GetGlobalQuickSlot(CPythonPlayer& player, int global)
{
    uint32_t type = 0;
    uint32_t position = 0;
    player.GetGlobalQuickSlot(static_cast<uint32_t>(global), &type, &position);
    return Py_BuildValue("(ii)", int(type), int(position));
}

// --- Party ---

const TPartyMemberInfo* PartyMember(CPythonPlayer& player, uint32_t pid)
{
    TPartyMemberInfo* member = nullptr;
    return player.GetPartyMemberPtr(pid, &member) ? member : nullptr;
}

bool IsPartyMember(CPythonPlayer& player, int vid)
{
    return player.IsPartyMemberByVID(static_cast<uint32_t>(vid));
}

bool IsPartyLeaderByPID(CPythonPlayer& player, int pid)
{
    const TPartyMemberInfo* member = PartyMember(player, static_cast<uint32_t>(pid));
    return member && member->byState == kPartyStateLeader;
}

bool IsPartyLeader(CPythonPlayer& player, int vid)
{
    uint32_t pid = 0;
    return player.PartyMemberVIDToPID(static_cast<uint32_t>(vid), &pid) && IsPartyLeaderByPID(player, int(pid));
}

int GetPartyMemberHPPercentage(CPythonPlayer& player, int pid)
{
    const TPartyMemberInfo* member = PartyMember(player, static_cast<uint32_t>(pid));
    return member ? member->byHPPercentage : 0;
}

int GetPartyMemberState(CPythonPlayer& player, int pid)
{
    const TPartyMemberInfo* member = PartyMember(player, static_cast<uint32_t>(pid));
    return member ? member->byState : 0;
}

PyObject* GetPartyMemberAffects(CPythonPlayer& player, int pid)
{
    const TPartyMemberInfo* member = PartyMember(player, static_cast<uint32_t>(pid));
    if (!member)
        return PyLong_FromLong(0);
    const auto& a = member->sAffects;
    return Py_BuildValue("(iiiiiii)", a[0], a[1], a[2], a[3], a[4], a[5], a[6]);
}

void RemovePartyMember(CPythonPlayer& player, int pid)
{
    player.RemovePartyMember(static_cast<uint32_t>(pid));
}
void ExitParty(CPythonPlayer& player)
{
    player.ExitParty();
}

// --- Input, camera and frame ---

void SetMouseFunc(CPythonPlayer& player, int button, int function)
{
    player.SetMouseFunc(static_cast<uint32_t>(button), static_cast<uint32_t>(function));
}

int GetMouseFunc(CPythonPlayer& player, int button)
{
    return static_cast<int>(player.GetMouseFunc(static_cast<uint32_t>(button)));
}
int GetCameraMode(CPythonPlayer& player)
{
    return player.GetCameraMode() ? 1 : 0;
}
void SetCameraMode(CPythonPlayer& player, int on)
{
    player.SetCameraMode(on != 0);
}

void SetGameWindow(CPythonPlayer& player, TObject window)
{
    s_gameWindow.Set(window.object == Py_None ? nullptr : window.object);
    player.SetGameWindow(&s_gameWindow);
}

void Update(CPythonPlayer& player)
{
    player.Update();
}
void Clear(CPythonPlayer& player)
{
    player.Clear();
}
void SetWeaponAttackBonusFlag(int) {}

// --- Emotions, effects and automatic potions ---

void RegisterEmotionIcon(int emotion, std::string fileName)
{
    if (s_emotionIcons.contains(emotion))
        return;
    CResourceManager* resources = CResourceManager::InstancePtr();
    CResource* resource = resources ? resources->GetResourcePointer(fileName.c_str()) : nullptr;
    s_emotionIcons[emotion] = CGraphicScriptHandles::RegisterImageResource(dynamic_cast<CGraphicImage*>(resource));
}

int GetEmotionIconImage(int emotion)
{
    return s_emotionIcons[emotion];
}

template <bool Cache>
PyObject* RegisterEffect(CPythonPlayer& player, int index, std::string fileName)
{
    if (!player.RegisterEffect(static_cast<uint32_t>(index), fileName.c_str(), Cache))
        return Py_RaiseRuntimeError("CPythonPlayer::RegisterEffect(eEft=%d, szFileName=%s", index, fileName.c_str());
    return Py_BuildNone();
}

PyObject* GetAutoPotionInfo(CPythonPlayer& player, int type)
{
    CPythonPlayer::SAutoPotionInfo info;
    if (type < 0 || !player.GetAutoPotionInfo(static_cast<uint32_t>(type), &info))
        return Py_BadArgument();
    return Py_BuildValue("(Niii)", PyBool_FromLong(info.bActivated), info.currentAmount, info.totalAmount,
                         info.inventorySlotIndex);
}

PyObject* SetAutoPotionInfo(CPythonPlayer& player, int type, int on, long long current, long long total, long long slot)
{
    if (type < 0 || type >= CPythonPlayer::AUTO_POTION_TYPE_NUM)
        return Py_BadArgument();
    CPythonPlayer::SAutoPotionInfo info;
    info.bActivated = on != 0;
    info.currentAmount = static_cast<int32_t>(current);
    info.totalAmount = static_cast<int32_t>(total);
    info.inventorySlotIndex = static_cast<int32_t>(slot);
    player.SetAutoPotionInfo(static_cast<uint32_t>(type), info);
    return Py_BuildNone();
}

// --- Arena-team marks ---

void SetFFTeamIndex(CPythonPlayer& player, int vid, int team, std::optional<int> teamMode)
{
    player.SetFFTeamIndex(static_cast<uint32_t>(vid), team, teamMode.value_or(0) != 0);
    if (CPythonTextTail* tails = CPythonTextTail::InstancePtr())
        tails->SetTeamIndex(static_cast<uint32_t>(vid), static_cast<uint8_t>(team > 0 ? team : 0));
}

int GetFFTeamIndex(CPythonPlayer& player, int vid)
{
    return static_cast<int>(player.GetFFTeamIndex(static_cast<uint32_t>(vid)));
}
void ClearFFTeamIndex(CPythonPlayer& player)
{
    player.ClearFFTeamIndex();
}

void SetFFMarked(CPythonPlayer& player, int vid, std::optional<int> mark)
{
    player.SetFFMarked(static_cast<uint32_t>(vid), mark.value_or(1) != 0);
}

bool IsFFMarked(CPythonPlayer& player, int vid)
{
    return player.IsFFMarked(static_cast<uint32_t>(vid));
}
void ClearFFMarked(CPythonPlayer& player)
{
    player.ClearFFMarked();
}

void SetFFRefreshTextailPC(CPythonPlayer& player)
{
    if (CPythonCharacterManager* characters = CPythonCharacterManager::InstancePtr())
    {
        for (const auto& [vid, instance] : characters->GetAliveInstances())
        {
            if (!instance->IsPC())
                continue;
            instance->RefreshTextTail();
            instance->SetFFMarkEffect(player.IsFFMarked(vid));
        }
    }
    if (CPythonTextTail* tails = CPythonTextTail::InstancePtr())
        tails->UpdateAllTextTail();
}

const PyMethodDef kMethods[] = {
    {"GetMainCharacterIndex", BindOrNone<GetMainCharacterIndex, Player>, METH_VARARGS, nullptr},
    {"SetMainCharacterIndex", BindOrNone<SetMainCharacterIndex, Player>, METH_VARARGS, nullptr},
    {"IsMainCharacterIndex", BindOrNone<IsMainCharacterIndex, Player>, METH_VARARGS, nullptr},
    {"GetMainCharacterName", BindOrNone<GetName, Player>, METH_VARARGS, nullptr},
    {"GetName", BindOrNone<GetName, Player>, METH_VARARGS, nullptr},
    {"GetMainCharacterPosition", BindOrNone<GetMainCharacterPosition, Player>, METH_VARARGS, nullptr},
    {"GetMainCharacterPart", BindOrRaise<GetMainCharacterPart, Player>, METH_VARARGS, nullptr},
    {"GetRace", BindOrNone<GetRace, Player>, METH_VARARGS, nullptr},
    {"GetJob", BindOrNone<GetJob, Player>, METH_VARARGS, nullptr},
    {"GetPlayTime", BindOrNone<GetPlayTime, Player>, METH_VARARGS, nullptr},
    {"SetPlayTime", BindOrNone<SetPlayTime, Player>, METH_VARARGS, nullptr},
    {"GetGuildID", BindOrNone<GetGuildID, Player>, METH_VARARGS, nullptr},
    {"GetGuildName", BindOrNone<GetGuildName, Player>, METH_VARARGS, nullptr},
    {"GetAlignmentData", BindOrNone<GetAlignmentData, Player>, METH_VARARGS, nullptr},
    {"GetPKMode", BindOrNone<GetPKMode, Player>, METH_VARARGS, nullptr},
    {"IsInSafeArea", BindOrNone<IsInSafeArea, Player>, METH_VARARGS, nullptr},
    {"IsMountingHorse", BindOrNone<IsMountingHorse, Player>, METH_VARARGS, nullptr},
    {"IsActingEmotion", BindOrNone<IsActingEmotion, Player>, METH_VARARGS, nullptr},
    {"IsObserverMode", BindOrNone<IsObserverMode, Player>, METH_VARARGS, nullptr},
    {"IsOpenPrivateShop", BindOrNone<IsOpenPrivateShop, Player>, METH_VARARGS, nullptr},
    {"ShowPlayer", BindOrNone<ShowPlayer, Player>, METH_VARARGS, nullptr},
    {"HidePlayer", BindOrNone<HidePlayer, Player>, METH_VARARGS, nullptr},
    {"CanAttackInstance", BindOrNone<MainAgainst<&CInstanceBase::IsAttackableInstance>, Player>, METH_VARARGS, nullptr},
    {"IsPVPInstance", BindOrNone<MainAgainst<&CInstanceBase::IsPVPInstance>, Player>, METH_VARARGS, nullptr},
    {"IsSameEmpire", BindOrNone<MainAgainst<&CInstanceBase::IsSameEmpire>, Player>, METH_VARARGS, nullptr},
    {"IsChallengeInstance", BindOrNone<PlayerTest<&CPythonPlayer::IsChallengeInstance>, Player>, METH_VARARGS, nullptr},
    {"IsRevengeInstance", BindOrNone<PlayerTest<&CPythonPlayer::IsRevengeInstance>, Player>, METH_VARARGS, nullptr},
    {"IsCantFightInstance", BindOrNone<PlayerTest<&CPythonPlayer::IsCantFightInstance>, Player>, METH_VARARGS, nullptr},
    {"GetCharacterDistance", BindOrNone<GetCharacterDistance, Player>, METH_VARARGS, nullptr},
    {"GetTargetVID", BindOrNone<GetTargetVID, Player>, METH_VARARGS, nullptr},
    {"SetTarget", BindOrNone<SetTarget, Player>, METH_VARARGS, nullptr},
    {"ClearTarget", BindOrNone<ClearTarget, Player>, METH_VARARGS, nullptr},
    {"HasMobilePhoneNumber", BindOrNone<HasMobilePhoneNumber>, METH_VARARGS, nullptr},
    {"OpenCharacterMenu", BindOrNone<OpenCharacterMenu, Player>, METH_VARARGS, nullptr},
    {"SendClickItemPacket", BindOrNone<SendClickItemPacket, Player>, METH_VARARGS, nullptr},
    {"PickCloseItem", BindOrNone<PickCloseItem, Player>, METH_VARARGS, nullptr},

    {"GetStatus", BindOrNone<GetStatus, Player>, METH_VARARGS, nullptr},
    {"SetStatus", BindOrNone<SetStatus, Player>, METH_VARARGS, nullptr},
    {"GetEXP", BindOrNone<GetEXP, Player>, METH_VARARGS, nullptr},
    {"GetConquerorEXP", BindOrNone<GetConquerorEXP, Player>, METH_VARARGS, nullptr},
    {"GetElk", BindOrNone<GetElk, Player>, METH_VARARGS, nullptr},
    {"GetMoney", BindOrNone<GetElk, Player>, METH_VARARGS, nullptr},
    {"CheckAffect", BindOrRaise<CheckAffect, Player>, METH_VARARGS, nullptr},
    {"AffectIndexToSkillIndex", BindOrNone<AffectIndexToSkillIndex, Player>, METH_VARARGS, nullptr},

    {"SetSkill", BindOrNone<SetSkill, Player>, METH_VARARGS, nullptr},
    {"GetSkillIndex", BindOrNone<GetSkillIndex, Player>, METH_VARARGS, nullptr},
    {"GetSkillSlotIndex", BindOrNone<GetSkillSlotIndex, Player>, METH_VARARGS, nullptr},
    {"GetSkillGrade", BindOrNone<GetSkillGrade, Player>, METH_VARARGS, nullptr},
    {"GetSkillLevel", BindOrNone<GetSkillLevel, Player>, METH_VARARGS, nullptr},
    {"GetSkillGradeNew", BindOrNone<GetSkillGradeNew, Player>, METH_VARARGS, nullptr},
    {"GetSkillLevelNew", BindOrNone<GetSkillLevelNew, Player>, METH_VARARGS, nullptr},
    {"GetSkillCurrentEfficientPercentage", BindOrNone<GetSkillCurrentEfficientPercentage, Player>, METH_VARARGS,
     nullptr},
    {"GetSkillNextEfficientPercentage", BindOrNone<GetSkillNextEfficientPercentage, Player>, METH_VARARGS, nullptr},
    {"GetSkillCoolTime", BindOrNone<GetSkillCoolTime, Player>, METH_VARARGS, nullptr},
    {"IsSkillCoolTime", BindOrNone<IsSkillCoolTime, Player>, METH_VARARGS, nullptr},
    {"IsSkillActive", BindOrNone<IsSkillActive, Player>, METH_VARARGS, nullptr},
    {"ClearSkillDict", BindOrNone<ClearSkillDict, Player>, METH_VARARGS, nullptr},
    {"ToggleCoolTime", BindOrNone<ToggleCoolTime, Player>, METH_VARARGS, nullptr},
    {"ToggleLevelLimit", BindOrNone<ToggleLevelLimit, Player>, METH_VARARGS, nullptr},
    {"ClickSkillSlot", BindOrRaise<ClickSkillSlot, Player>, METH_VARARGS, nullptr},
    {"ChangeCurrentSkillNumberOnly", BindOrRaise<ChangeCurrentSkillNumberOnly, Player>, METH_VARARGS, nullptr},
    {"UseGuildSkill", BindOrNone<UseGuildSkill, Player>, METH_VARARGS, nullptr},

    {"LocalQuickSlotIndexToGlobalQuickSlotIndex", BindOrNone<LocalQuickSlotIndexToGlobalQuickSlotIndex, Player>,
     METH_VARARGS, nullptr},
    {"GetQuickPage", BindOrNone<GetQuickPage, Player>, METH_VARARGS, nullptr},
    {"SetQuickPage", BindOrNone<SetQuickPage, Player>, METH_VARARGS, nullptr},
    {"GetLocalQuickSlot", BindOrNone<GetLocalQuickSlot, Player>, METH_VARARGS, nullptr},
    {"GetGlobalQuickSlot", BindOrNone<GetGlobalQuickSlot, Player>, METH_VARARGS, nullptr},
    {"RequestAddLocalQuickSlot", BindOrNone<RequestAddLocalQuickSlot, Player>, METH_VARARGS, nullptr},
    {"RequestAddToEmptyLocalQuickSlot", BindOrNone<RequestAddToEmptyLocalQuickSlot, Player>, METH_VARARGS, nullptr},
    {"RequestDeleteGlobalQuickSlot", BindOrNone<RequestDeleteGlobalQuickSlot, Player>, METH_VARARGS, nullptr},
    {"RequestMoveGlobalQuickSlotToLocalQuickSlot", BindOrNone<RequestMoveGlobalQuickSlotToLocalQuickSlot, Player>,
     METH_VARARGS, nullptr},
    {"RequestUseLocalQuickSlot", BindOrNone<RequestUseLocalQuickSlot, Player>, METH_VARARGS, nullptr},
    {"RemoveQuickSlotByValue", BindOrNone<RemoveQuickSlotByValue, Player>, METH_VARARGS, nullptr},

    {"IsPartyMember", BindOrNone<IsPartyMember, Player>, METH_VARARGS, nullptr},
    {"IsPartyLeader", BindOrNone<IsPartyLeader, Player>, METH_VARARGS, nullptr},
    {"IsPartyLeaderByPID", BindOrNone<IsPartyLeaderByPID, Player>, METH_VARARGS, nullptr},
    {"GetPartyMemberHPPercentage", BindOrNone<GetPartyMemberHPPercentage, Player>, METH_VARARGS, nullptr},
    {"GetPartyMemberState", BindOrNone<GetPartyMemberState, Player>, METH_VARARGS, nullptr},
    {"GetPartyMemberAffects", BindOrNone<GetPartyMemberAffects, Player>, METH_VARARGS, nullptr},
    {"RemovePartyMember", BindOrNone<RemovePartyMember, Player>, METH_VARARGS, nullptr},
    {"ExitParty", BindOrNone<ExitParty, Player>, METH_VARARGS, nullptr},

    {"SetMouseFunc", BindOrNone<SetMouseFunc, Player>, METH_VARARGS, nullptr},
    {"GetMouseFunc", BindOrNone<GetMouseFunc, Player>, METH_VARARGS, nullptr},
    {"StartMouseWalking", BindOrNone<NoEffect>, METH_VARARGS, nullptr},
    {"EndMouseWalking", BindOrNone<NoEffect>, METH_VARARGS, nullptr},
    {"SetMouseState", BindOrNone<SetMouseState, Player>, METH_VARARGS, nullptr},
    {"SetMouseMiddleButtonState", BindOrNone<SetMouseMiddleButtonState, Player>, METH_VARARGS, nullptr},
    {"SetAttackKeyState", BindOrNone<SetAttackKeyState>, METH_VARARGS, nullptr},
    {"SetSingleDIKKeyState", BindOrNone<SetSingleDIKKeyState>, METH_VARARGS, nullptr},
    {"EndKeyWalkingImmediately", BindOrNone<EndKeyWalkingImmediately, Player>, METH_VARARGS, nullptr},
    {"ComboAttack", BindOrNone<ComboAttack, Player>, METH_VARARGS, nullptr},
    {"SetAutoCameraRotationSpeed", BindOrNone<SetAutoCameraRotationSpeed, Player>, METH_VARARGS, nullptr},
    {"ResetCameraRotation", BindOrNone<ResetCameraRotation, Player>, METH_VARARGS, nullptr},
    {"SetQuickCameraMode", BindOrRaise<SetQuickCameraMode, Player>, METH_VARARGS, nullptr},
    {"GetCameraMode", BindOrNone<GetCameraMode, Player>, METH_VARARGS, nullptr},
    {"SetCameraMode", BindOrRaise<SetCameraMode, Player>, METH_VARARGS, nullptr},
    {"SetGameWindow", BindOrRaise<SetGameWindow, Player>, METH_VARARGS, nullptr},
    {"Update", BindOrNone<Update, Player>, METH_VARARGS, nullptr},
    {"Render", BindOrNone<NoEffect>, METH_VARARGS, nullptr},
    {"Clear", BindOrNone<Clear, Player>, METH_VARARGS, nullptr},
    {"SetWeaponAttackBonusFlag", BindOrNone<SetWeaponAttackBonusFlag>, METH_VARARGS, nullptr},

    {"RegisterEmotionIcon", BindOrNone<RegisterEmotionIcon>, METH_VARARGS, nullptr},
    {"GetEmotionIconImage", BindOrNone<GetEmotionIconImage>, METH_VARARGS, nullptr},
    {"ActEmotion", BindOrNone<ActEmotion, Player>, METH_VARARGS, nullptr},
    {"RegisterEffect", BindOrRaise<RegisterEffect<false>, Player>, METH_VARARGS, nullptr},
    {"RegisterCacheEffect", BindOrRaise<RegisterEffect<true>, Player>, METH_VARARGS, nullptr},
    {"GetAutoPotionInfo", BindOrRaise<GetAutoPotionInfo, Player>, METH_VARARGS, nullptr},
    {"SetAutoPotionInfo", BindOrRaise<SetAutoPotionInfo, Player>, METH_VARARGS, nullptr},

    {"SetFFTeamIndex", BindOrNone<SetFFTeamIndex, Player>, METH_VARARGS, nullptr},
    {"GetFFTeamIndex", BindOrNone<GetFFTeamIndex, Player>, METH_VARARGS, nullptr},
    {"ClearFFTeamIndex", BindOrNone<ClearFFTeamIndex, Player>, METH_VARARGS, nullptr},
    {"SetFFMarked", BindOrNone<SetFFMarked, Player>, METH_VARARGS, nullptr},
    {"IsFFMarked", BindOrNone<IsFFMarked, Player>, METH_VARARGS, nullptr},
    {"ClearFFMarked", BindOrNone<ClearFFMarked, Player>, METH_VARARGS, nullptr},
    {"SetFFRefreshTextailPC", BindOrNone<SetFFRefreshTextailPC, Player>, METH_VARARGS, nullptr},
};

// The module's own functions and the item functions, with the closing entry.
std::vector<PyMethodDef>& MethodTable()
{
    static std::vector<PyMethodDef> table = [] {
        std::vector<PyMethodDef> all(std::begin(kMethods), std::end(kMethods));
        const std::span<const PyMethodDef> items = ItemMethods();
        all.insert(all.end(), items.begin(), items.end());
        all.push_back({nullptr, nullptr, 0, nullptr});
        return all;
    }();
    return table;
}

PyModuleDef s_module = {PyModuleDef_HEAD_INIT, "player", nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr};

const SConstant kConstants[] = {
    // Status points.
    {"LEVEL", 1},
    {"VOICE", 2},
    {"EXP", 3},
    {"NEXT_EXP", 4},
    {"HP", 5},
    {"MAX_HP", 6},
    {"SP", 7},
    {"MAX_SP", 8},
    {"STAMINA", 9},
    {"MAX_STAMINA", 10},
    {"ELK", 11},
    {"ST", 12},
    {"HT", 13},
    {"DX", 14},
    {"IQ", 15},
    {"ATT_POWER", 16},
    {"ATT_SPEED", 17},
    {"EVADE_RATE", 18},
    {"MOVING_SPEED", 19},
    {"DEF_GRADE", 20},
    {"CASTING_SPEED", 21},
    {"MAG_ATT", 22},
    {"MAG_DEF", 23},
    {"EMPIRE_POINT", 24},
    {"STAT", 26},
    {"SKILL_PASSIVE", 27},
    {"SKILL_SUPPORT", 27},
    {"SKILL_ACTIVE", 28},
    {"ATT_MIN", 29},
    {"ATT_MAX", 30},
    {"PLAYTIME", 31},
    {"BOW_DISTANCE", 34},
    {"HP_RECOVERY", 35},
    {"SP_RECOVERY", 36},
    {"POINT_CRITICAL_PCT", 40},
    {"POINT_PENETRATE_PCT", 41},
    {"ATTACKER_BONUS", 91},
    {"POINT_ATT_BONUS", 93},
    {"ATT_BONUS", 95},
    {"DEF_BONUS", 96},
    {"SKILL_HORSE", 113},
    {"POINT_MALL_ATTBONUS", 114},
    {"POINT_MALL_DEFBONUS", 115},
    {"POINT_MALL_EXPBONUS", 116},
    {"POINT_MALL_ITEMBONUS", 117},
    {"POINT_MALL_GOLDBONUS", 118},
    {"POINT_MAX_HP_PCT", 119},
    {"POINT_MAX_SP_PCT", 120},
    {"POINT_SKILL_DAMAGE_BONUS", 121},
    {"POINT_NORMAL_HIT_DAMAGE_BONUS", 122},
    {"POINT_SKILL_DEFEND_BONUS", 123},
    {"POINT_NORMAL_HIT_DEFEND_BONUS", 124},
    {"POINT_PC_BANG_EXP_BONUS", 125},
    {"POINT_PC_BANG_DROP_BONUS", 126},
    {"ENERGY", 128},
    {"ENERGY_END_TIME", 129},
    {"MIN_MAGIC_WEP", CPythonPlayer::POINT_MIN_MAGIC_WEP},
    {"MAX_MAGIC_WEP", CPythonPlayer::POINT_MAX_MAGIC_WEP},
    {"MAX_NUM", CPythonPlayer::POINT_MAX_NUM},
    // The conqueror points are not kept by this client: they name the empty point 0, which always reads 0.
    {"CONQUEROR_LEVEL", 0},
    {"CONQUEROR_EXP", 0},
    {"CONQUEROR_NEXT_EXP", 0},
    {"CONQUEROR_POINT", 0},
    {"SUNGMA_STR", 0},
    {"SUNGMA_HP", 0},
    {"SUNGMA_MOVE", 0},
    {"SUNGMA_INMUNE", 0},
    // Races.
    {"MAIN_RACE_WARRIOR_M", 0},
    {"MAIN_RACE_ASSASSIN_W", 1},
    {"MAIN_RACE_SURA_M", 2},
    {"MAIN_RACE_SHAMAN_W", 3},
    {"MAIN_RACE_WARRIOR_W", 4},
    {"MAIN_RACE_ASSASSIN_M", 5},
    {"MAIN_RACE_SURA_W", 6},
    {"MAIN_RACE_SHAMAN_M", 7},
    {"MAIN_RACE_MAX_NUM", 8},
    // Skills.
    {"SKILL_GRADE_NORMAL", SKILL_GRADE_NORMAL},
    {"SKILL_GRADE_MASTER", SKILL_GRADE_MASTER},
    {"SKILL_GRADE_GRAND_MASTER", SKILL_GRADE_GRAND_MASTER},
    {"SKILL_GRADE_PERFECT_MASTER", SKILL_GRADE_PERFECT_MASTER},
    {"CATEGORY_ACTIVE", 1},
    {"CATEGORY_PASSIVE", 2},
    {"SKILL_SLOT_COUNT", SKILL_SLOT_COUNT},
    {"SKILL_INDEX_TONGSOL", 121},
    {"SKILL_INDEX_COMBO", 122},
    {"SKILL_INDEX_FISHING", 123},
    {"SKILL_INDEX_MINING", 124},
    {"SKILL_INDEX_MAKING", 125},
    {"SKILL_INDEX_LANGUAGE1", 126},
    {"SKILL_INDEX_LANGUAGE2", 127},
    {"SKILL_INDEX_LANGUAGE3", 128},
    {"SKILL_INDEX_POLYMORPH", 129},
    {"SKILL_INDEX_RIDING", 130},
    {"SKILL_INDEX_SUMMON", 131},
    {"SKILL_INDEX_PASSIVE_1", 143},
    {"SKILL_INDEX_PASSIVE_2", 144},
    {"SKILL_INDEX_PASSIVE_3", 145},
    {"SKILL_INDEX_PASSIVE_4", 146},
    {"SKILL_INDEX_PASSIVE_5", 147},
    {"SKILL_INDEX_PASSIVE_6", 148},
    {"SKILL_INDEX_PASSIVE_7", 149},
    {"SKILL_INDEX_PASSIVE_8", 150},
    // Inventory layout.
    {"INVENTORY_PAGE_COLUMN", INVENTORY_PAGE_COLUMN},
    {"INVENTORY_PAGE_ROW", INVENTORY_PAGE_ROW},
    {"INVENTORY_PAGE_SIZE", INVENTORY_PAGE_SIZE},
    {"INVENTORY_PAGE_COUNT", INVENTORY_PAGE_COUNT},
    {"INVENTORY_SLOT_COUNT", INVENTORY_SLOT_COUNT},
    {"EQUIPMENT_SLOT_START", EQUIPMENT_SLOT_START},
    {"EQUIPMENT_PAGE_COUNT", EQUIPMENT_PAGE_COUNT},
    {"NEW_EQUIPMENT_SLOT_START", NEW_EQUIPMENT_SLOT_START},
    {"NEW_EQUIPMENT_SLOT_COUNT", NEW_EQUIPMENT_SLOT_COUNT},
    {"DRAGON_SOUL_PAGE_SIZE", DRAGON_SOUL_PAGE_SIZE},
    {"DRAGON_SOUL_PAGE_COUNT", DRAGON_SOUL_PAGE_COUNT},
    {"DRAGON_SOUL_STEP_COUNT", DRAGON_SOUL_STEP_COUNT},
    {"DRAGON_SOUL_SLOT_COUNT", DRAGON_SOUL_SLOT_COUNT},
    {"DRAGON_SOUL_EQUIPMENT_SLOT_START", DRAGON_SOUL_EQUIPMENT_SLOT_START},
    {"DRAGON_SOUL_EQUIPMENT_PAGE_COUNT", DRAGON_SOUL_EQUIPMENT_PAGE_COUNT},
    {"DRAGON_SOUL_EQUIPMENT_FIRST_SIZE", DRAGON_SOUL_EQUIPMENT_FIRST_SIZE},
    {"SPECIAL_PAGE_SIZE", SPECIAL_PAGE_SIZE},
    {"SPECIAL_PAGE_COUNT", SPECIAL_PAGE_COUNT},
    {"SPECIAL_SLOT_COUNT", SPECIAL_SLOT_COUNT},
    // Mouse.
    {"MBF_SMART", CPythonPlayer::MBF_SMART},
    {"MBF_MOVE", CPythonPlayer::MBF_MOVE},
    {"MBF_CAMERA", CPythonPlayer::MBF_CAMERA},
    {"MBF_ATTACK", CPythonPlayer::MBF_ATTACK},
    {"MBF_SKILL", CPythonPlayer::MBF_SKILL},
    {"MBF_AUTO", CPythonPlayer::MBF_AUTO},
    {"MBF_QUEUE", CPythonPlayer::MBF_QUEUE},
    {"MBS_CLICK", 0},
    {"MBS_PRESS", 1},
    {"MBT_LEFT", CPythonPlayer::MBT_LEFT},
    {"MBT_RIGHT", CPythonPlayer::MBT_RIGHT},
    // Slot types.
    {"SLOT_TYPE_NONE", SLOT_TYPE_NONE},
    {"SLOT_TYPE_INVENTORY", SLOT_TYPE_INVENTORY},
    {"SLOT_TYPE_SKILL", SLOT_TYPE_SKILL},
    {"SLOT_TYPE_EMOTION", SLOT_TYPE_EMOTION},
    {"SLOT_TYPE_SHOP", SLOT_TYPE_SHOP},
    {"SLOT_TYPE_EXCHANGE_OWNER", SLOT_TYPE_EXCHANGE_OWNER},
    {"SLOT_TYPE_EXCHANGE_TARGET", SLOT_TYPE_EXCHANGE_TARGET},
    {"SLOT_TYPE_QUICK_SLOT", SLOT_TYPE_QUICK_SLOT},
    {"SLOT_TYPE_SAFEBOX", SLOT_TYPE_SAFEBOX},
    {"SLOT_TYPE_PRIVATE_SHOP", SLOT_TYPE_PRIVATE_SHOP},
    {"SLOT_TYPE_MALL", SLOT_TYPE_MALL},
    {"SLOT_TYPE_DRAGON_SOUL_INVENTORY", SLOT_TYPE_DRAGON_SOUL_INVENTORY},
    {"SLOT_TYPE_UPGRADE_INVENTORY", SLOT_TYPE_UPGRADE_INVENTORY},
    {"SLOT_TYPE_BOOK_INVENTORY", SLOT_TYPE_BOOK_INVENTORY},
    {"SLOT_TYPE_STONE_INVENTORY", SLOT_TYPE_STONE_INVENTORY},
    {"SLOT_TYPE_CHANGE_INVENTORY", SLOT_TYPE_CHANGE_INVENTORY},
    {"SLOT_TYPE_GIFTBOX_INVENTORY", SLOT_TYPE_GIFTBOX_INVENTORY},
    {"SLOT_TYPE_SWITCHBOT", SLOT_TYPE_SWITCHBOT},
    {"SLOT_TYPE_OFFLINESHOP", SLOT_TYPE_OFFLINESHOP},
    // Window types.
    {"RESERVED_WINDOW", RESERVED_WINDOW},
    {"INVENTORY", INVENTORY},
    {"EQUIPMENT", EQUIPMENT},
    {"SAFEBOX", SAFEBOX},
    {"MALL", MALL},
    {"DRAGON_SOUL_INVENTORY", DRAGON_SOUL_INVENTORY},
    {"UPGRADE_INVENTORY", UPGRADE_INVENTORY},
    {"BOOK_INVENTORY", BOOK_INVENTORY},
    {"STONE_INVENTORY", STONE_INVENTORY},
    {"CHANGE_INVENTORY", CHANGE_INVENTORY},
    {"GIFTBOX_INVENTORY", GIFTBOX_INVENTORY},
    {"SWITCHBOT", SWITCHBOT},
    {"GROUND", GROUND},
    {"ZUBSHOP_OFFLINESHOP", ZUBSHOP_OFFLINESHOP},
    {"ZUBSHOP_SAFEBOX", ZUBSHOP_SAFEBOX},
    {"ZUBSHOP_AUCTION", ZUBSHOP_AUCTION},
    // Items.
    {"ITEM_MONEY", -1},
    {"EFFECT_PICK", 0},
    {"VAREK_SOCKET_TYPE_NONE", 0},
    {"VAREK_SOCKET_TYPE_SILVER", 1},
    {"VAREK_SOCKET_TYPE_GOLD", 2},
    {"VAREK_SOCKET_MAX_NUM", VAREK_SOCKET_MAX_NUM},
    {"ATTRIBUTE_SLOT_NORM_NUM", ATTRIBUTE_SLOT_NORM_NUM},
    {"ATTRIBUTE_SLOT_RARE_NUM", ATTRIBUTE_SLOT_RARE_NUM},
    {"ATTRIBUTE_SLOT_NORM_START", ATTRIBUTE_SLOT_NORM_START},
    {"ATTRIBUTE_SLOT_NORM_END", ATTRIBUTE_SLOT_NORM_END},
    {"ATTRIBUTE_SLOT_RARE_START", ATTRIBUTE_SLOT_RARE_START},
    {"ATTRIBUTE_SLOT_RARE_END", ATTRIBUTE_SLOT_RARE_END},
    {"ATTRIBUTE_SLOT_MAX_NUM", ATTRIBUTE_SLOT_MAX_NUM},
    // Item rule answers.
    {"REFINE_CANT", REFINE_CANT},
    {"REFINE_OK", REFINE_OK},
    {"REFINE_ALREADY_MAX_SOCKET_COUNT", REFINE_ALREADY_MAX_SOCKET_COUNT},
    {"REFINE_NEED_MORE_GOOD_SCROLL", REFINE_NEED_MORE_GOOD_SCROLL},
    {"REFINE_CANT_MAKE_SOCKET_ITEM", REFINE_CANT_MAKE_SOCKET_ITEM},
    {"REFINE_NOT_NEXT_GRADE_ITEM", REFINE_NOT_NEXT_GRADE_ITEM},
    {"REFINE_CANT_REFINE_VAREK_TO_EQUIPMENT", REFINE_CANT_REFINE_VAREK_TO_EQUIPMENT},
    {"REFINE_CANT_REFINE_ROD", REFINE_CANT_REFINE_ROD},
    {"ATTACH_VAREK_CANT", ATTACH_VAREK_CANT},
    {"ATTACH_VAREK_OK", ATTACH_VAREK_OK},
    {"ATTACH_VAREK_NOT_MATCHABLE_ITEM", ATTACH_VAREK_NOT_MATCHABLE_ITEM},
    {"ATTACH_VAREK_NO_MATCHABLE_SOCKET", ATTACH_VAREK_NO_MATCHABLE_SOCKET},
    {"ATTACH_VAREK_NOT_EXIST_GOLD_SOCKET", ATTACH_VAREK_NOT_EXIST_GOLD_SOCKET},
    {"ATTACH_VAREK_CANT_ATTACH_TO_EQUIPMENT", ATTACH_VAREK_CANT_ATTACH_TO_EQUIPMENT},
    {"DETACH_VAREK_CANT", DETACH_VAREK_CANT},
    {"DETACH_VAREK_OK", DETACH_VAREK_OK},
    // Party.
    {"PARTY_STATE_NORMAL", 0},
    {"PARTY_STATE_LEADER", kPartyStateLeader},
    {"PARTY_STATE_ATTACKER", 2},
    {"PARTY_STATE_TANKER", 3},
    {"PARTY_STATE_BUFFER", 4},
    {"PARTY_STATE_SKILL_MASTER", 5},
    {"PARTY_STATE_BERSERKER", 6},
    {"PARTY_STATE_DEFENDER", 7},
    {"PARTY_STATE_MAX_NUM", 8},
    {"PARTY_EXP_NON_DISTRIBUTION", 0},
    {"PARTY_EXP_DISTRIBUTION_PARITY", 1},
    // Combat modes and blocks.
    {"PK_MODE_PEACE", 0},
    {"PK_MODE_REVENGE", 1},
    {"PK_MODE_FREE", 2},
    {"PK_MODE_PROTECT", 3},
    {"PK_MODE_GUILD", 4},
    {"PK_MODE_MAX_NUM", 5},
    {"BLOCK_EXCHANGE", 1},
    {"BLOCK_PARTY", 2},
    {"BLOCK_GUILD", 4},
    {"BLOCK_WHISPER", 8},
    {"BLOCK_FRIEND", 16},
    {"BLOCK_PARTY_REQUEST", 32},
    // Emotions.
    {"EMOTION_CLAP", 1},
    {"EMOTION_CHEERS_1", 2},
    {"EMOTION_CHEERS_2", 3},
    {"EMOTION_DANCE_1", 4},
    {"EMOTION_DANCE_2", 5},
    {"EMOTION_DANCE_3", 6},
    {"EMOTION_DANCE_4", 7},
    {"EMOTION_DANCE_5", 8},
    {"EMOTION_DANCE_6", 9},
    {"EMOTION_CONGRATULATION", 10},
    {"EMOTION_FORGIVE", 11},
    {"EMOTION_ANGRY", 12},
    {"EMOTION_ATTRACTIVE", 13},
    {"EMOTION_SAD", 14},
    {"EMOTION_SHY", 15},
    {"EMOTION_CHEERUP", 16},
    {"EMOTION_BANTER", 17},
    {"EMOTION_JOY", 18},
    {"EMOTION_KISS", 51},
    {"EMOTION_FRENCH_KISS", 52},
    {"EMOTION_SLAP", 53},
    // Automatic potions.
    {"AUTO_POTION_TYPE_HP", CPythonPlayer::AUTO_POTION_TYPE_HP},
    {"AUTO_POTION_TYPE_SP", CPythonPlayer::AUTO_POTION_TYPE_SP},
    // Dragon soul refine.
    {"DRAGON_SOUL_REFINE_CLOSE", 1},
    {"DS_SUB_HEADER_DO_UPGRADE", 2},
    {"DS_SUB_HEADER_DO_IMPROVEMENT", 3},
    {"DS_SUB_HEADER_DO_REFINE", 4},
    // Server events.
    {"BONUS_EVENT", 1},
    {"DOUBLE_BOSS_EVENT", 2},
    {"DOUBLE_VAREK_EVENT", 3},
    {"EXP_EVENT", 4},
    {"DROP_EVENT", 5},
    // Team arena.
    {"FATAL_FURY_STAGE_NONE", 0},
    {"FATAL_FURY_STAGE_MAP_CREATE", 1},
    {"FATAL_FURY_STAGE_MAP_WAIT_PLAYER", 2},
    {"FATAL_FURY_STAGE_MAP_FIGHT", 3},
    {"FATAL_FURY_STAGE_MAP_DONE", 4},
    {"FATAL_FURY_STAGE_MAP_CLOSE", 5},
    {"FATAL_FURY_STAGE_MAP_DELETE", 6},
    {"FATAL_FURY_RANK_TOTAL_WIN", 0},
    {"FATAL_FURY_RANK_TOTAL_LOSE", 1},
    {"FATAL_FURY_RANK_TOTAL_KILL", 2},
    {"FATAL_FURY_RANK_TOTAL_DEATH", 3},
};
} // namespace

PyObject* initplayer()
{
    s_module.m_methods = MethodTable().data();
    return CreateModuleWithConstants(s_module, kConstants);
}

void ReleasePlayerModuleScriptObjects()
{
    s_gameWindow.Release();
}
