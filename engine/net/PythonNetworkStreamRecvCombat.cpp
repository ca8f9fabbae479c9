// Game phase receivers of fights, duels, projectiles, the target board and character states.
#include "net/PythonNetworkStream.h"
#include "net/PacketCombat.h"

#include "actor/ActorInstance.h"
#include "actor/FlyTarget.h"
#include "actor/FlyingManager.h"
#include "actor/InstanceBase.h"
#include "actor/PythonCharacterManager.h"
#include "base/LogFile.h"
#include "gamedata/PythonPlayer.h"
#include "interface/AbstractGameMap.h"
#include "script/PythonUtils.h"
#include "world/PythonBackground.h"

namespace
{
// A projectile aimed at the ground stands this far above the terrain.
constexpr float kFlyTargetGroundOffset = 60.0f;

// A missing manager gives null just like a failed lookup, so receivers need a single test.
CInstanceBase* FindInstance(uint32_t vid)
{
    CPythonCharacterManager* characters = CPythonCharacterManager::InstancePtr();
    return characters ? characters->GetInstancePtr(vid) : nullptr;
}

// Receivers compare this pointer with FindInstance results to recognise the player's own
// character, and test for null where they use it directly.
CInstanceBase* MainInstance()
{
    CPythonCharacterManager* characters = CPythonCharacterManager::InstancePtr();
    return characters ? characters->GetMainInstancePtr() : nullptr;
}

// The projectile target of a targeting record: the target character when it is known,
// otherwise the point on the ground (local coordinates).
CFlyTarget FlyTargetOf(const TPacketGCFlyTargeting& record)
{
    if (record.targetVid != 0)
    {
        // A target id that cannot be found falls through to the coordinates of the record instead
        // of failing.
        if (CInstanceBase* target = FindInstance(record.targetVid))
            return CFlyTarget(&target->GetGraphicThingInstanceRef());
    }
    int32_t x = record.x;
    int32_t y = record.y;
    // The record carries global coordinates, while the height lookup and the fly target work in
    // local ones. With no background the values are used as received.
    if (CPythonBackground* background = CPythonBackground::InstancePtr())
        background->GlobalPositionToLocalPosition(x, y);
    IAbstractGameMap* map = IAbstractGameMap::GetSingletonPtr();
    const float height = map ? map->GetHeight(static_cast<float>(x), static_cast<float>(y)) : 0.0f;
    // The height is looked up with y as it is, but the target point takes y negated. Local (1200,
    // 800) on terrain of height 150 becomes (1200, -800, 210).
    return CFlyTarget(D3DXVECTOR3(static_cast<float>(x), -static_cast<float>(y), height + kFlyTargetGroundOffset));
}
} // namespace

bool CPythonNetworkStream::RecvStunPacket()
{
    TPacketGCVID record{};
    if (!Recv(sizeof(record), &record))
    {
        Tracen("CPythonNetworkStream::RecvStunPacket Error");
        return false;
    }
    CInstanceBase* instance = FindInstance(record.vid);
    // An unknown character is no error: the record has already been read, so the receiver reports
    // success. The other receivers here that look up a character mostly follow the same rule.
    if (!instance)
        return true;
    // The player's own character goes through Die() here, and every other character through
    // Stun().
    if (instance == MainInstance())
        instance->Die();
    else
        instance->Stun();
    return true;
}

bool CPythonNetworkStream::RecvDeadPacket()
{
    TPacketGCVID record{};
    if (!Recv(sizeof(record), &record))
    {
        Tracen("CPythonNetworkStream::RecvDeadPacket Error");
        return false;
    }
    CInstanceBase* instance = FindInstance(record.vid);
    if (!instance)
        return true;
    // Own death has extra steps before the shared Die() call: the game window hears of it only
    // outside a duel, while the player object is notified in both cases.
    if (instance == MainInstance())
    {
        Tracen("On MainActor");
        // The mode comes from RecvDuelStartPacket; during a duel OnGameOver is not called.
        if (instance->GetDuelMode() == DUEL_MODE_NONE)
            CallPhaseWindow(PHASE_WINDOW_GAME, "OnGameOver");
        if (CPythonPlayer* player = CPythonPlayer::InstancePtr())
            player->NotifyDeadMainCharacter();
    }
    instance->Die();
    return true;
}

bool CPythonNetworkStream::RecvSpeedPacket()
{
    // Reading takes the record off the stream; its values are not applied to any character here.
    TPacketGCSpeed record{};
    if (!Recv(sizeof(record), &record))
    {
        Tracen("Recv Speed Packet Error");
        return false;
    }
    return true;
}

bool CPythonNetworkStream::RecvVIDPairPacket()
{
    TPacketGCVIDPair record{};
    return Recv(sizeof(record), &record);
}

bool CPythonNetworkStream::RecvVIDNoticePacket()
{
    TPacketGCVIDNotice record{};
    return Recv(sizeof(record), &record);
}

bool CPythonNetworkStream::RecvMountPacket()
{
    TPacketGCMount record{};
    if (!Recv(sizeof(record), &record))
    {
        Tracen("Recv Mount Packet Error");
        return false;
    }
    return true;
}

// Handles a record of variable length: a fixed head followed by the ids of the opponents. The keys
// and the mode are set before the name tails are refreshed, so the refresh works from the new
// state.
bool CPythonNetworkStream::RecvDuelStartPacket()
{
    std::vector<uint8_t> record;
    if (!RecvSizedRecord(record))
        return false;
    CInstanceBase* main = MainInstance();
    // The own id is one half of every duel key, so without a main character nothing can be
    // registered and the receiver fails.
    if (!main)
    {
        TraceError("CPythonNetworkStream::RecvDuelStartPacket - MainCharacter is Null");
        return false;
    }
    const uint32_t ownVid = main->GetVirtualID();
    // The number of ids follows from the record length: 16 bytes after the head give 4 ids. A
    // remainder shorter than one id is ignored by the division.
    const std::size_t count = (record.size() - sizeof(TPacketGCDuelStart)) / sizeof(uint32_t);
    for (std::size_t index = 0; index < count; ++index)
    {
        uint32_t vid = 0;
        // The ids lie in a plain byte buffer, and copying them avoids reading through a pointer
        // that may not be aligned.
        std::memcpy(&vid, record.data() + sizeof(TPacketGCDuelStart) + index * sizeof(uint32_t), sizeof(vid));
        CInstanceBase::InsertDUELKey(ownVid, vid);
    }
    // An empty list means the duel is still waiting; one id or more means fighting.
    main->SetDuelMode(count > 0 ? DUEL_MODE_FIGHTING : DUEL_MODE_WAITING);
    CallPhaseWindow(PHASE_WINDOW_GAME, "CloseTargetBoard");
    if (CPythonCharacterManager* characters = CPythonCharacterManager::InstancePtr())
        characters->RefreshAllPCTextTail();
    return true;
}

// Keeps two records of a pair in step: the character manager's PVP key, present only while the
// mode is fight, and the player's marks on opponents, which concern only pairs that include the
// own character.
bool CPythonNetworkStream::RecvPVPPacket()
{
    TPacketGCPVP record{};
    if (!Recv(sizeof(record), &record))
        return false;
    CPythonCharacterManager* characters = CPythonCharacterManager::InstancePtr();
    CPythonPlayer* player = CPythonPlayer::InstancePtr();
    const uint32_t a = record.vidSrc;
    const uint32_t b = record.vidDst;
    // False when there is no player object, so the branches below may use player right after this
    // test without checking it again.
    const auto isOwn = [player](uint32_t vid) { return player && player->IsMainCharacterIndex(vid); };
    const auto clearMarks = [player, a, b] {
        if (player)
        {
            player->ForgetInstance(a);
            player->ForgetInstance(b);
        }
    };
    switch (record.mode)
    {
    case PVP_MODE_NONE:
        if (characters)
            characters->RemovePVPKey(a, b);
        clearMarks();
        break;
    // The two sides are marked differently. With source 7 and destination 12, player 12 remembers
    // 7 as a challenger, while player 7 marks 12 as one that cannot be fought yet.
    case PVP_MODE_AGREE:
        if (characters)
            characters->RemovePVPKey(a, b);
        if (isOwn(b))
            player->RememberChallengeInstance(a);
        if (isOwn(a))
            player->RememberCantFightInstance(b);
        break;
    // The open fight replaces earlier challenge or revenge marks, so both ids are forgotten after
    // the key is inserted.
    case PVP_MODE_FIGHT:
        if (characters)
            characters->InsertPVPKey(a, b);
        clearMarks();
        break;
    // Works like the agree case, except that the destination side remembers the source for
    // revenge.
    case PVP_MODE_REVENGE:
        if (characters)
            characters->RemovePVPKey(a, b);
        if (isOwn(b))
            player->RememberRevengeInstance(a);
        if (isOwn(a))
            player->RememberCantFightInstance(b);
        break;
    default: break;
    }
    // Both ids are refreshed whatever the mode, because either one may be on the target board.
    CallPhaseWindow(PHASE_WINDOW_GAME, "RefreshTargetBoardByVID", "(I)", a);
    CallPhaseWindow(PHASE_WINDOW_GAME, "RefreshTargetBoardByVID", "(I)", b);
    return true;
}

bool CPythonNetworkStream::RecvTargetPacket()
{
    TPacketGCTarget record{};
    if (!Recv(sizeof(record), &record))
    {
        Tracen("Recv Target Packet Error");
        return false;
    }
    CInstanceBase* main = MainInstance();
    CInstanceBase* target = FindInstance(record.vid);
    if (!main || !target)
    {
        CallPhaseWindow(PHASE_WINDOW_GAME, "CloseTargetBoard");
        return true;
    }
    // A dead target changes neither the board nor the remembered target id.
    if (target->IsDead())
        return true;
    PyObject* window = GetPhaseWindow(PHASE_WINDOW_GAME);
    // Player characters and buildings show name and health without an attackable test; other
    // targets get a health board only if the main character can attack them.
    if (target->IsPC() || target->IsBuilding())
    {
        // The "L" format reads a long long from the variable arguments, so the health values must
        // be cast to that width.
        if (window)
            PyCallObjectMethodVoid(window, "SetPCTargetBoard",
                                   Py_BuildValue("(iNiLL)", record.vid, Py_BuildText(target->GetNameString()),
                                                 record.hpPercent, static_cast<long long>(record.hp),
                                                 static_cast<long long>(record.maxHp)));
        // The costume text is sent after the board is set, and for player characters only;
        // buildings skip it.
        if (window && target->IsPC())
            PyCallObjectMethodVoid(window, "SetHideCostumeTargetBoard",
                                   Py_BuildValue("(iN)", record.vid, Py_BuildText(ReadTextField(record.costumeText))));
    }
    else if (main->IsAttackableInstance(*target))
    {
        CallPhaseWindow(PHASE_WINDOW_GAME, "SetHPTargetBoard", "(iiLL)", record.vid, record.hpPercent,
                        static_cast<long long>(record.hp), static_cast<long long>(record.maxHp));
    }
    else
    {
        CallPhaseWindow(PHASE_WINDOW_GAME, "CloseTargetBoard");
    }
    // RecvDamageInfoPacket compares this id to tell hits on the current target from others. It is
    // also stored when the target was not attackable and the board was closed.
    m_targetVid = record.vid;
    return true;
}

bool CPythonNetworkStream::RecvFlyTargetingPacket()
{
    TPacketGCFlyTargeting record{};
    if (!Recv(sizeof(record), &record))
        return false;
    Tracef("VID [%d] Added to target settings\n", record.shooterVid);
    CInstanceBase* shooter = FindInstance(record.shooterVid);
    if (!shooter)
    {
        TraceError("CPythonNetworkStream::RecvFlyTargetingPacket() - dwShooterVID[%d] NOT EXIST", record.shooterVid);
        return true;
    }
    // Adds a target to the shooter, while RecvSetFlyTargetPacket sets one; both derive it through
    // FlyTargetOf, so a record without a known target aims at the ground.
    shooter->GetGraphicThingInstanceRef().AddFlyTarget(FlyTargetOf(record));
    return true;
}

bool CPythonNetworkStream::RecvSetFlyTargetPacket()
{
    TPacketGCFlyTargeting record{};
    if (!Recv(sizeof(record), &record))
        return false;
    CInstanceBase* shooter = FindInstance(record.shooterVid);
    if (!shooter)
        return true;
    shooter->GetGraphicThingInstanceRef().SetFlyTarget(FlyTargetOf(record));
    return true;
}

bool CPythonNetworkStream::RecvCreateFlyPacket()
{
    TPacketGCCreateFly record{};
    if (!Recv(sizeof(record), &record))
        return false;
    CInstanceBase* start = FindInstance(record.startVid);
    CInstanceBase* end = FindInstance(record.endVid);
    CFlyingManager* flying = CFlyingManager::InstancePtr();
    // A flight needs both end points as live characters; if either is missing, no projectile is
    // created and the record still counts as handled.
    if (!start || !end || !flying)
        return true;
    flying->CreateIndexedFly(record.type, &start->GetGraphicThingInstanceRef(), &end->GetGraphicThingInstanceRef());
    return true;
}

bool CPythonNetworkStream::RecvWalkModePacket()
{
    TPacketGCWalkMode record{};
    if (!Recv(sizeof(record), &record))
        return false;
    CInstanceBase* instance = FindInstance(record.vid);
    if (!instance)
        return true;
    // Only zero selects walking; any other value means running.
    if (record.mode == 0)
        instance->SetWalkMode();
    else
        instance->SetRunMode();
    return true;
}

bool CPythonNetworkStream::RecvDigMotionPacket()
{
    TPacketGCDigMotion record{};
    if (!Recv(sizeof(record), &record))
        return false;
    CInstanceBase* digger = FindInstance(record.vid);
    if (!digger)
        return true;
    // The digger turns before the motions are queued. An unknown target leaves the direction
    // alone, and the digging still plays.
    if (CInstanceBase* target = FindInstance(record.targetVid))
        digger->LookAtInstance(*target);
    // Queues one dig motion per count, so 3 gives three in a row and 0 gives none.
    for (int motion = 0; motion < record.count; ++motion)
        digger->GetGraphicThingInstanceRef().PushLoopMotion(MOTION_DIG, 0.1f, 1.0f);
    return true;
}

bool CPythonNetworkStream::RecvDamageInfoPacket()
{
    TPacketGCDamageInfo record{};
    if (!Recv(sizeof(record), &record))
    {
        Tracen("Recv Target Packet Error");
        return false;
    }
    CInstanceBase* instance = FindInstance(record.vid);
    if (!instance)
        return true;
    // Only negative values stop here; a damage of 0 still reaches the effect.
    if (record.damage < 0)
    {
        Tracen("Damage is equal or below 0.");
        return true;
    }
    const bool isOwn = instance == MainInstance();
    // A remembered id of 0 stands for no target, so it never marks a hit as one on the target.
    const bool isTarget = m_targetVid != 0 && record.vid == m_targetVid;
    instance->AddDamageEffect(record.damage, record.flag, isOwn, isTarget);
    return true;
}

bool CPythonNetworkStream::RecvTargetDropInfoPacket()
{
    TPacketGCTargetDropInfo record{};
    if (!Recv(sizeof(record), &record))
    {
        Tracen("Recv Info Target Packet Error");
        return false;
    }
    // With id 0 the values are added without looking up a character and without a refresh; the
    // refresh comes only with a record that names a living enemy or stone.
    if (record.vid == 0)
    {
        CallPhaseWindow(PHASE_WINDOW_GAME, "BINARY_AddTargetMonsterDropInfo", "(iii)", record.values[0],
                        record.values[1], record.values[2]);
        return true;
    }
    CInstanceBase* main = MainInstance();
    CInstanceBase* instance = FindInstance(record.vid);
    if (main && instance)
    {
        // A target that has died leaves the board as it is, whereas an unknown character or one of
        // another kind closes it below.
        if (instance->IsDead())
            return true;
        if (instance->IsEnemy() || instance->IsStone())
        {
            CallPhaseWindow(PHASE_WINDOW_GAME, "BINARY_AddTargetMonsterDropInfo", "(iii)", record.values[0],
                            record.values[1], record.values[2]);
            // The values are added first, so the refresh for the same first value finds them in
            // place.
            CallPhaseWindow(PHASE_WINDOW_GAME, "BINARY_RefreshTargetMonsterDropInfo", "(i)", record.values[0]);
            return true;
        }
    }
    CallPhaseWindow(PHASE_WINDOW_GAME, "CloseTargetBoard");
    return true;
}
