// Game phase receivers of the player's status points, skills, affects and the collection
// quest.
#include "net/PythonNetworkStream.h"
#include "net/PacketPoints.h"

#include "actor/InstanceBase.h"
#include "actor/PythonCharacterManager.h"
#include "base/LogFile.h"
#include "gamedata/PythonPlayer.h"
#include "interface/AbstractApplication.h"

namespace
{
// Point types this receiver treats specially; the remaining ones it needs come from CPythonPlayer.
enum : uint32_t
{
    POINT_LEVEL = 1,
    POINT_EXP = 3,
    POINT_GOLD = 11,
    POINT_HT = 13,
    POINT_SKILL = 27,
    POINT_SUB_SKILL = 28,
    POINT_HORSE_SKILL = 113,
    // A timed point and the end time (server seconds) it runs to.
    POINT_TIMED = 128,
    POINT_TIMED_END = 129,
};

enum : uint32_t
{
    // The affect whose start and end move the player's mode byte.
    AFFECT_MODE_SWITCH = 706,
    MODE_BYTE_AFFECT_ON = 8,
    MODE_BYTE_AFFECT_OFF = 3,
    SKILL_SLOT_SUPPORT_A = 7,
    SKILL_SLOT_SUPPORT_B = 8,
};

// False when there is no character manager or no main character yet, so a record that arrives then
// is handled as one for another character.
bool IsOwnCharacter(uint32_t vid)
{
    CPythonCharacterManager* characters = CPythonCharacterManager::InstancePtr();
    CInstanceBase* main = characters ? characters->GetMainInstancePtr() : nullptr;
    return main && main->GetVirtualID() == vid;
}
} // namespace

bool CPythonNetworkStream::RecvPointChange()
{
    TPacketGCPointChange record{};
    if (!Recv(sizeof(record), &record))
    {
        Tracen("Recv Point Change Packet Error");
        return false;
    }
    CPythonCharacterManager* characters = CPythonCharacterManager::InstancePtr();
    // The effect is requested for whichever character the record names, before own and other
    // characters are told apart.
    if (characters)
        characters->ShowPointEffect(record.type, static_cast<int32_t>(record.vid));

    CPythonPlayer* player = CPythonPlayer::InstancePtr();
    if (player && IsOwnCharacter(record.vid))
    {
        // The new value is stored before any refresh or window call, so whatever those trigger
        // reads the current status.
        player->SetStatus(record.type, record.value);
        switch (record.type)
        {
        // Level and these attributes refresh the skill page as well as the status page; a type not
        // listed in this switch refreshes the status only.
        case POINT_LEVEL:
        case CPythonPlayer::POINT_ST:
        case POINT_HT:
        case CPythonPlayer::POINT_DX:
        case CPythonPlayer::POINT_IQ:
            RequestRefresh(REFRESH_STATUS);
            RequestRefresh(REFRESH_SKILL);
            break;
        case POINT_SKILL:
        case POINT_SUB_SKILL:
        case POINT_HORSE_SKILL: RequestRefresh(REFRESH_SKILL); break;
        case POINT_TIMED:
            // A value of 0 also clears the end time. Any other value leaves it alone, because
            // RecvAffectAddPacket sets it from the affect's duration.
            if (record.value == 0)
                player->SetStatus(POINT_TIMED_END, 0);
            RequestRefresh(REFRESH_STATUS);
            break;
        default: RequestRefresh(REFRESH_STATUS); break;
        }
        // value is the new total and amount the change. A gain of 500 gold calls OnPickMoney with
        // 500; spending 500 gives a negative amount and calls nothing.
        if (record.type == POINT_GOLD && record.amount > 0)
            CallPhaseWindow(PHASE_WINDOW_GAME, "OnPickMoney", "(L)", static_cast<long long>(record.amount));
        else if (record.type == POINT_EXP && record.amount > 0)
            CallPhaseWindow(PHASE_WINDOW_GAME, "OnPickExp", "(L)", static_cast<long long>(record.amount));
        return true;
    }

    // For other characters only the level matters: it is set on the instance and on its text tail,
    // so the two agree. Other point types end here without effect.
    CInstanceBase* instance = characters ? characters->GetInstancePtr(record.vid) : nullptr;
    if (instance && record.type == POINT_LEVEL)
    {
        const uint32_t level = static_cast<uint32_t>(record.value);
        instance->SetLevel(level);
        instance->UpdateTextTailLevel(level);
    }
    return true;
}

bool CPythonNetworkStream::RecvSkillLevel()
{
    TPacketGCSkillLevel record{};
    if (!Recv(sizeof(record), &record))
    {
        Tracen("CPythonNetworkStream::RecvSkillLevel - RecvError");
        return false;
    }
    if (CPythonPlayer* player = CPythonPlayer::InstancePtr())
    {
        for (uint32_t skill = 0; skill < SKILL_LEVEL_RECORD_COUNT; ++skill)
        {
            uint32_t slot = 0;
            // The record is indexed by skill number but the player stores levels by slot, so each
            // index is translated first. A skill without a slot is skipped.
            if (player->GetSkillSlotIndex(skill, &slot))
                player->SetSkillRawLevel(slot, record.levels[skill]);
        }
    }
    RequestRefresh(REFRESH_SKILL);
    RequestRefresh(REFRESH_STATUS);
    Tracef(" >> RecvSkillLevel\n");
    return true;
}

bool CPythonNetworkStream::RecvSkillLevelNew()
{
    TPacketGCSkillLevelNew record{};
    if (!Recv(sizeof(record), &record))
    {
        Tracen("CPythonNetworkStream::RecvSkillLevelNew - RecvError");
        return false;
    }
    if (CPythonPlayer* player = CPythonPlayer::InstancePtr())
    {
        // Both support slots are emptied first; otherwise a support skill whose level has gone
        // back to 0 would stay in its slot.
        player->SetSkill(SKILL_SLOT_SUPPORT_A, 0);
        player->SetSkill(SKILL_SLOT_SUPPORT_B, 0);
        for (uint32_t skill = 0; skill < SKILL_LEVEL_RECORD_COUNT; ++skill)
        {
            const TPlayerSkillLevel& entry = record.skills[skill];
            // Skills 112 to 115 share one slot and the loop runs upwards, so the highest learned
            // one wins: with 112 and 114 both above level 0 the slot ends up with 114.
            if (skill >= 112 && skill <= 115 && entry.level != 0)
                player->SetSkill(SKILL_SLOT_SUPPORT_A, skill);
            // The same rule fills the second support slot from skills 116 to 119.
            if (skill >= 116 && skill <= 119 && entry.level != 0)
                player->SetSkill(SKILL_SLOT_SUPPORT_B, skill);
            // Here the skill number is used directly, without the slot lookup of RecvSkillLevel,
            // and grade and level come as separate fields.
            player->SetSkillLevel(skill, entry.grade, entry.level);
        }
    }
    RequestRefresh(REFRESH_SKILL);
    RequestRefresh(REFRESH_STATUS);
    return true;
}

bool CPythonNetworkStream::RecvChangeSkillGroupPacket()
{
    TPacketGCChangeSkillGroup record{};
    if (!Recv(sizeof(record), &record))
        return false;
    // The new group is stored before the player's skill slots are cleared and before the refresh
    // is requested, so code run by either sees the new group.
    m_mainActorSkillGroup = record.skillGroup;
    if (CPythonPlayer* player = CPythonPlayer::InstancePtr())
        player->ClearSkillSlots(false);
    RequestRefresh(REFRESH_CHARACTER);
    return true;
}

bool CPythonNetworkStream::RecvAffectAddPacket()
{
    TPacketGCAffectAdd record{};
    if (!Recv(sizeof(record), &record))
        return false;
    const TAffectData& affect = record.affect;
    CPythonPlayer* player = CPythonPlayer::InstancePtr();
    // This affect sets the mode byte to 8 when it starts; RecvAffectRemovePacket sets it to 3 when
    // it ends. The two must be changed together.
    if (player && affect.dwType == AFFECT_MODE_SWITCH)
        player->SetModeByte(MODE_BYTE_AFFECT_ON);
    if (player && affect.bApplyOn == POINT_TIMED)
    {
        IAbstractApplication* application = IAbstractApplication::GetSingletonPtr();
        const int64_t now = application ? application->GetServerTimeStamp() : 0;
        // The duration is relative and the stored end is absolute: at server time 1000 a duration
        // of 600 gives 1600. The sum is made in 64 bits.
        player->SetStatus(POINT_TIMED_END, now + affect.lDuration);
        RequestRefresh(REFRESH_STATUS);
    }
    CallPhaseWindow(PHASE_WINDOW_GAME, "BINARY_NEW_AddAffect", "(iiii)", affect.dwType, affect.bApplyOn,
                    affect.lApplyValue, affect.lDuration);
    // The player takes the affect after the window call, so a handler of BINARY_NEW_AddAffect that
    // asks the player does not find it yet.
    if (player)
        player->AddAffect(affect);
    return true;
}

bool CPythonNetworkStream::RecvAffectRemovePacket()
{
    TPacketGCAffectRemove record{};
    if (!Recv(sizeof(record), &record))
        return false;
    CPythonPlayer* player = CPythonPlayer::InstancePtr();
    if (player && record.type == AFFECT_MODE_SWITCH)
        player->SetModeByte(MODE_BYTE_AFFECT_OFF);
    // An affect is named by its type and the point it applies to, here and in the player. The end
    // time of the timed point is not touched here; RecvPointChange clears it when that point
    // becomes 0.
    CallPhaseWindow(PHASE_WINDOW_GAME, "BINARY_NEW_RemoveAffect", "(ii)", record.type, record.applyOn);
    if (player)
        player->RemoveAffect(record.type, record.applyOn);
    return true;
}

bool CPythonNetworkStream::RecvSkillChoosePacket()
{
    TPacketGCSkillChoose record{};
    if (!Recv(sizeof(record), &record))
        return false;
    CallPhaseWindow(PHASE_WINDOW_GAME, "BINARY_SkillChoose", "(i)", record.value);
    return true;
}

bool CPythonNetworkStream::RecvBiologActionPacket()
{
    TPacketGCBiologAction record{};
    if (!Recv(sizeof(record), &record))
    {
        Tracenf("Recv tBiologGCAction Packet Error");
        return false;
    }
    // The window gets a fixed sequence: one reset, one update per affect slot, then the general
    // values. The reset has to come first so that it does not follow the updates belonging to this
    // record.
    CallPhaseWindow(PHASE_WINDOW_GAME, "Binary_BioAffReset");
    for (int index = 0; index < BIOLOG_AFFECT_COUNT; ++index)
        CallPhaseWindow(PHASE_WINDOW_GAME, "Binary_BioAffUpdate", "(ii)", record.applyOn[index],
                        record.applyValue[index]);
    // The seven arguments do not follow the numbering in the field names: byte10 goes last, after
    // value25. The script handler receives them by position, so the order must stay as it is.
    CallPhaseWindow(PHASE_WINDOW_GAME, "Binary_BioUpdate", "(iiiiiii)", record.firstValue, record.secondValue,
                    record.byte9, record.byte11, record.byte24, record.value25, record.byte10);
    return true;
}
