// Game phase dispatch: whole records go to their receivers, window refreshes are batched.
#include "net/PythonNetworkStream.h"

#include "net/PacketChat.h"
#include "net/PacketCombat.h"
#include "net/PacketItem.h"
#include "net/PacketOfflineshop.h"
#include "net/PacketPoints.h"

#include "actor/InstanceBase.h"
#include "actor/PythonCharacterManager.h"
#include "base/LogFile.h"
#include "base/Timer.h"
#include "config/PythonSystem.h"
#include "gamedata/PythonItem.h"
#include "gamedata/PythonPlayer.h"
#include "gamedata/PythonZubrakShop.h"
#include "net/GameRecordHeaders.h"
#include "script/PythonUtils.h"

#include <algorithm>

namespace
{
// The first two numbers work together in GamePhase: a pass may stop after seven records, but only
// once fewer than 8192 bytes are waiting. Raising kRecordsPerPass does more work in one pass;
// raising kBacklogBytes lets a larger backlog wait for the next one.
constexpr int kRecordsPerPass = 7;
constexpr int kBacklogBytes = 8192;
// Shortest gap in milliseconds between two batches of window refreshes. RunDeferredRefresh adds it
// to the time of the batch it has just run.
constexpr uint32_t kRefreshIntervalMs = 300;
} // namespace

// Enters the game phase by installing GamePhase as the pass handler and LeaveGamePhase as its
// teardown, then hands the character manager and the player what they need. m_mainActorVid must
// already hold the player's own actor, because it is copied to the player here and not looked up
// again in this method.
void CPythonNetworkStream::SetGamePhase()
{
    // GamePhase compares m_phaseName with this same string "Game" before it applies its record
    // limit, so a renamed phase has to be changed in both places.
    SwitchPhase("Game", "## Network - Game Phase ##", &CPythonNetworkStream::GamePhase,
                &CPythonNetworkStream::LeaveGamePhase);
    m_stepDeadline.Done(CConnectionStepDeadline::EStep::EnteringGame);
    if (CPythonCharacterManager* characters = CPythonCharacterManager::InstancePtr())
    {
        // If there is no system object, the dynamic field of view is applied as off and the
        // pointer is not followed.
        const CPythonSystem* system = CPythonSystem::InstancePtr();
        characters->ApplyDynamicFieldOfView(system && system->GetDynamicFieldOfView());
    }
    if (CPythonPlayer* player = CPythonPlayer::InstancePtr())
        player->SetMainCharacterIndex(m_mainActorVid);
    // Leaves one flag raised, so the first pass that reaches RunDeferredRefresh has work even if
    // no record asked for a refresh. The window call itself waits for that pass.
    RequestRefresh(REFRESH_STATUS);
}

// Drops what belongs to the game session when the phase is left. The three singletons are tested
// because any of them may be absent at this point, whereas m_actorManager is used without a test
// and must exist for as long as this handler can be called.
void CPythonNetworkStream::LeaveGamePhase()
{
    CInstanceBase::ClearPVPKeySystem();
    m_actorManager->Destroy();
    // This flag lives in the stream and not in the destroyed managers, so it has to be reset by
    // hand or it would carry over into the next game phase.
    m_comboSkillFlag = false;
    if (CPythonCharacterManager* characters = CPythonCharacterManager::InstancePtr())
        characters->Destroy();
    if (CPythonItem* items = CPythonItem::InstancePtr())
        items->Destroy();
    if (CPythonZubrakShop* shops = CPythonZubrakShop::InstancePtr())
        shops->DeleteShopInstances();
}

// Returns the receiver's result; *endPass is set for the records after which the pass ends at
// once (no refresh step).
bool CPythonNetworkStream::DispatchGameRecord(uint8_t header, bool* endPass)
{
    *endPass = false;
    // Each header leads to one receiver, and the receiver's result decides how the pass goes on:
    // true lets GamePhase take the next record, while false makes it call RecvNotHandledPacket and
    // stop reading. A new record type needs its own case here, otherwise it ends up in the default
    // branch.
    switch (header)
    {
    case HEADER_GC_PLAYER_POINTS: return RecvMainCharacterPointsPacket();
    case HEADER_GC_CHARACTER_ADD: return RecvCharacterAppendPacket();
    case HEADER_GC_CHARACTER_ADD2: return RecvCharacterAppendPacketNew();
    // Both headers share one receiver, which is called without the header and so is not told by
    // this switch which of the two arrived.
    case HEADER_GC_CHAR_ADDITIONAL_INFO:
    case HEADER_GC_CHAR_ADDITIONAL_INFO2: return RecvCharacterAdditionalInfoPacket();
    case HEADER_GC_CHARACTER_DEL: return RecvCharacterDeletePacket();
    case HEADER_GC_MOVE: return RecvCharacterMovePacket();
    case HEADER_GC_MOVE_ACTORS: return RecvMoveActorsPacket();
    case HEADER_GC_ACTOR_POSITION: return RecvActorPositionPacket();
    case HEADER_GC_CHARACTER_UPDATE: return RecvCharacterUpdatePacket();
    case HEADER_GC_PING: return RecvPingPacket();
    case HEADER_GC_SHOP: return RecvShopPacket();
    case HEADER_GC_SHOP_SIGN: return RecvShopSignPacket();
    case HEADER_GC_EXCHANGE: return RecvExchangePacket();
    case HEADER_GC_SWITCHBOT: return RecvSwitchbotPacket();
    case HEADER_GC_CHANGE_LOOK: return RecvChangeLookPacket();
    case HEADER_GC_REFINE_INFORMATION: return RecvRefineInformationPacket();
    case HEADER_GC_REFINE_INFORMATION_NEW: return RecvRefineInformationPacketNew();
    case HEADER_GC_EQUIPMENT_VIEW: return RecvEquipmentViewPacket();
    case HEADER_GC_EXCHANGE_LOG: return RecvExchangeLogPacket();
    case HEADER_GC_ITEM_SHOP: return RecvItemShopPacket();
    // Party, guild, messenger, marriage, quests, events, rewards, map, time, warp and the
    // feature windows.
    case HEADER_GC_SCRIPT: return RecvScriptPacket();
    case HEADER_GC_QUEST_CONFIRM: return RecvQuestConfirmPacket();
    case HEADER_GC_QUEST_INFO: return RecvQuestInfoPacket();
    case HEADER_GC_EVENT_MANAGER: return RecvEventManagerPacket();
    case HEADER_GC_REWARD: return RecvRewardPacket();
    case HEADER_GC_WARP: return RecvWarpPacket();
    case HEADER_GC_TIME: return RecvTimePacket();
    case HEADER_GC_COMPASS: return RecvCompassPacket();
    case HEADER_GC_NPC_POSITION: return RecvNPCPositionPacket();
    case HEADER_GC_CURRENT_CHANNEL: return RecvCurrentChannelPacket();
    case HEADER_GC_TARGET_UPDATE: return RecvTargetUpdatePacket();
    case HEADER_GC_TARGET_DELETE: return RecvTargetDeletePacket();
    case HEADER_GC_TARGET_CREATE: return RecvTargetCreatePacket();
    case HEADER_GC_MARK_UPLOAD_VALUES: return RecvMarkUploadValuesPacket();
    case HEADER_GC_MESSENGER: return RecvMessenger();
    case HEADER_GC_GUILD: return RecvGuild();
    case HEADER_GC_PARTY_INVITE: return RecvPartyInvite();
    case HEADER_GC_PARTY_ADD: return RecvPartyAdd();
    case HEADER_GC_PARTY_UPDATE: return RecvPartyUpdate();
    case HEADER_GC_PARTY_REMOVE: return RecvPartyRemove();
    case HEADER_GC_REQUEST_MAKE_GUILD: return RecvRequestMakeGuild();
    case HEADER_GC_PARTY_PARAMETER: return RecvPartyParameter();
    case HEADER_GC_PARTY_LINK: return RecvPartyLink();
    case HEADER_GC_PARTY_UNLINK: return RecvPartyUnlink();
    case HEADER_GC_GUILD_AREA_LIST: return RecvGuildAreaListPacket();
    case HEADER_GC_LOVER_INFO: return RecvLoverInfoPacket();
    case HEADER_GC_LOVE_POINT_UPDATE: return RecvLovePointUpdatePacket();
    case HEADER_GC_GUILD_WAR_RANK: return RecvGuildWarRankPacket();
    case HEADER_GC_FISHING: return RecvFishing();
    case HEADER_GC_BOSS_DAMAGE_TABLE: return RecvBossDamageTablePacket();
    case HEADER_GC_ACCE: return RecvAccePacket();
    case HEADER_GC_CUBE_RENEWAL: return RecvCubeRenewalPacket();
    case HEADER_GC_BATTLE_PASS_OPEN: return RecvBattlePassOpenPacket();
    case HEADER_GC_BATTLE_PASS_MISSIONS: return RecvBattlePassMissionsPacket();
    case HEADER_GC_BATTLE_PASS_UPDATE: return RecvBattlePassUpdatePacket();
    case HEADER_GC_RANK_LIST: return RecvRankListPacket();
    case HEADER_GC_KILL_INFO: return RecvKillInfoPacket();
    case HEADER_GC_REVADI: return RecvRevadiPacket();
    case HEADER_GC_PVP_TOURNAMENT: return RecvPvPTournamentPacket();
    case HEADER_GC_TREASURE_HUNT: return RecvTreasureHuntPacket();
    // Chat, whispers and bulk whispers.
    case HEADER_GC_CHAT: return RecvChatPacket();
    case HEADER_GC_WHISPER: return RecvWhisperPacket();
    case HEADER_GC_BULK_WHISPER: return RecvBulkWhisperPacket();
    // Status points, skills, affects and the collection quest.
    case HEADER_GC_PLAYER_POINT_CHANGE: return RecvPointChange();
    case HEADER_GC_SKILL_LEVEL: return RecvSkillLevel();
    case HEADER_GC_SKILL_LEVEL_NEW: return RecvSkillLevelNew();
    case HEADER_GC_CHANGE_SKILL_GROUP: return RecvChangeSkillGroupPacket();
    case HEADER_GC_AFFECT_ADD: return RecvAffectAddPacket();
    case HEADER_GC_AFFECT_REMOVE: return RecvAffectRemovePacket();
    case HEADER_GC_SKILL_CHOOSE: return RecvSkillChoosePacket();
    case HEADER_GC_BIOLOG_ACTION: return RecvBiologActionPacket();
    // Item and quick slots, ground items, safebox, mall, dragon-soul refining and effects.
    case HEADER_GC_ITEM_SET: return RecvItemSetPacket();
    case HEADER_GC_ITEM_SET_NEW: return RecvItemSetNewPacket();
    case HEADER_GC_ITEM_USE: return RecvItemUsePacket();
    case HEADER_GC_ITEM_UPDATE: return RecvItemUpdatePacket();
    case HEADER_GC_ITEM_GROUND_ADD: return RecvItemGroundAddPacket();
    case HEADER_GC_ITEM_GROUND_DEL: return RecvItemGroundDelPacket();
    case HEADER_GC_ITEM_OWNERSHIP: return RecvItemOwnershipPacket();
    case HEADER_GC_QUICKSLOT_ADD: return RecvQuickSlotAddPacket();
    case HEADER_GC_QUICKSLOT_DEL: return RecvQuickSlotDelPacket();
    case HEADER_GC_QUICKSLOT_SWAP: return RecvQuickSlotMovePacket();
    case HEADER_GC_SAFEBOX_MONEY_CHANGE: return RecvSafeBoxMoneyChangePacket();
    case HEADER_GC_SAFEBOX_SET: return RecvSafeBoxSetPacket();
    case HEADER_GC_SAFEBOX_DEL: return RecvSafeBoxDelPacket();
    case HEADER_GC_SAFEBOX_WRONG_PASSWORD: return RecvSafeBoxWrongPasswordPacket();
    case HEADER_GC_SAFEBOX_SIZE: return RecvSafeBoxSizePacket();
    case HEADER_GC_MALL_OPEN: return RecvMallOpenPacket();
    case HEADER_GC_MALL_SET: return RecvMallItemSetPacket();
    case HEADER_GC_MALL_DEL: return RecvMallItemDelPacket();
    case HEADER_GC_SPECIAL_EFFECT: return RecvSpecialEffectPacket();
    case HEADER_GC_SPECIAL_EFFECT_FILE: return RecvSpecialEffectFilePacket();
    case HEADER_GC_DRAGON_SOUL_REFINE: return RecvDragonSoulRefinePacket();
    // Fights, duels, projectiles, the target board and character states.
    case HEADER_GC_STUN: return RecvStunPacket();
    case HEADER_GC_DEAD: return RecvDeadPacket();
    case HEADER_GC_SPEED: return RecvSpeedPacket();
    case HEADER_GC_VID_PAIR: return RecvVIDPairPacket();
    case HEADER_GC_DUEL_START: return RecvDuelStartPacket();
    case HEADER_GC_PVP: return RecvPVPPacket();
    case HEADER_GC_VID_NOTICE: return RecvVIDNoticePacket();
    case HEADER_GC_MOUNT: return RecvMountPacket();
    case HEADER_GC_TARGET: return RecvTargetPacket();
    // The two fly targeting headers are easy to mix up: the ADD form goes to
    // RecvFlyTargetingPacket, the plain form to RecvSetFlyTargetPacket.
    case HEADER_GC_ADD_FLY_TARGETING: return RecvFlyTargetingPacket();
    case HEADER_GC_CREATE_FLY: return RecvCreateFlyPacket();
    case HEADER_GC_FLY_TARGETING: return RecvSetFlyTargetPacket();
    case HEADER_GC_WALK_MODE: return RecvWalkModePacket();
    case HEADER_GC_DIG_MOTION: return RecvDigMotionPacket();
    case HEADER_GC_DAMAGE_INFO: return RecvDamageInfoPacket();
    case HEADER_GC_TARGET_DROP_INFO: return RecvTargetDropInfoPacket();
    // Offline shops, auctions and the shop search.
    case HEADER_GC_OFFLINESHOP: return RecvOfflineshopPacket();
    // For this record and the four below, endPass is set before the receiver runs, so the pass
    // ends whatever the receiver returns. Records behind them in the buffer are left for a later
    // pass, and a false result does not reach RecvNotHandledPacket.
    case HEADER_GC_HYBRIDCRYPT_KEYS: *endPass = true; return RecvHybridCryptKeysPacket();
    case HEADER_GC_HYBRIDCRYPT_SDB: *endPass = true; return RecvHybridCryptSDBPacket();
    case HEADER_GC_HANDSHAKE_OK: *endPass = true; return RecvHandshakeOKPacket();
    case HEADER_GC_PHASE: *endPass = true; return RecvPhasePacket();
    case HEADER_GC_HANDSHAKE: *endPass = true; return RecvHandshakePacket();
    // The header is passed along because this receiver serves every value without a case. Its
    // result is treated like any other, so true keeps the pass going.
    default: return RecvUnknownPacket(header);
    }
}

// Runs one pass over the receive buffer, then gives the windows a chance to refresh. The pass ends
// when CheckPacket finds no record to take, when the limit is met, when a receiver returns false,
// or when a record sets endPass; only the last skips the refresh.
void CPythonNetworkStream::GamePhase()
{
    int count = 0;
    while (true)
    {
        // All three conditions must hold to stop here. With seven records done and 9000 bytes
        // waiting, the loop goes on; if the eighth record takes 900 bytes, 8100 remain, which is
        // below 8192, and the pass stops. If a receiver has changed the phase name, the limit no
        // longer applies and the loop runs until another exit is met.
        if (count >= kRecordsPerPass && GetRecvBufferSize() < kBacklogBytes && m_phaseName == "Game")
            break;
        uint8_t header;
        if (!CheckPacket(&header))
            break;
        bool endPass = false;
        const bool handled = DispatchGameRecord(header, &endPass);
        // Returns past RunDeferredRefresh, so flags raised earlier in this pass stay raised until
        // a later pass gets there.
        if (endPass)
            return;
        ++count;
        if (!handled)
        {
            RecvNotHandledPacket(header);
            break;
        }
    }
    // Reached from each break, including the one after an unhandled record, so refreshes requested
    // by the records before it are not held back.
    RunDeferredRefresh();
}

// Turns the flags raised by receivers into script window calls, at most one batch per interval.
// Many records that raise the same flag between two batches cost a single call.
void CPythonNetworkStream::RunDeferredRefresh()
{
    struct Refresh
    {
        ERefreshFlag flag;
        const char* method;
    };
    // Array order is call order, whatever order the flags were raised in. Each text is the method
    // name handed to the game window, so it must match the script's spelling, and a flag without a
    // row here is never cleared by this method.
    static constexpr Refresh kOrder[] = {
        {REFRESH_CHARACTER, "RefreshCharacter"},
        {REFRESH_EQUIPMENT, "RefreshEquipment"},
        {REFRESH_INVENTORY, "RefreshInventory"},
        {REFRESH_EXCHANGE, "RefreshExchange"},
        {REFRESH_SKILL, "RefreshSkill"},
        {REFRESH_SAFEBOX, "RefreshSafebox"},
        {REFRESH_MALL, "RefreshMall"},
        {REFRESH_STATUS, "RefreshStatus"},
        {REFRESH_MESSENGER, "RefreshMessenger"},
        {REFRESH_GUILD_INFO_PAGE, "RefreshGuildInfoPage"},
        {REFRESH_GUILD_BOARD_PAGE, "RefreshGuildBoardPage"},
        {REFRESH_GUILD_MEMBER_PAGE, "RefreshGuildMemberPage"},
        {REFRESH_GUILD_MEMBER_PAGE_GRADE_COMBO_BOX, "RefreshGuildMemberPageGradeComboBox"},
        {REFRESH_GUILD_SKILL_PAGE, "RefreshGuildSkillPage"},
        {REFRESH_GUILD_GRADE_PAGE, "RefreshGuildGradePage"},
    };
    // With no flag raised the step below changes nothing: a pass then reads no clock.
    if (std::none_of(m_refreshFlags.begin(), m_refreshFlags.end(), [](bool raised) { return raised; }))
        return;
    // On first use the due time is set to the present, so the first batch is not held back by the
    // interval.
    if (!ms_nextRefreshTimeSet)
    {
        ms_nextRefreshTime = TimerGetMSec();
        ms_nextRefreshTimeSet = true;
    }
    const uint32_t now = TimerGetMSec();
    // Too early: the flags are left raised and a later pass tries again. After a batch at 10000
    // the due time is 10300, so a pass at 10120 returns here and one at 10300 goes through.
    if (ms_nextRefreshTime > now)
        return;
    for (const Refresh& refresh : kOrder)
    {
        if (!m_refreshFlags[refresh.flag])
            continue;
        // Cleared before the call, so that a request for the same refresh made while the window
        // method runs survives for the next batch. Clearing it afterwards would lose that request.
        m_refreshFlags[refresh.flag] = false;
        CallPhaseWindow(PHASE_WINDOW_GAME, refresh.method);
        // Moved only when a window was really called. Every call in the batch writes the same
        // value, since now was read once before the loop.
        ms_nextRefreshTime = now + kRefreshIntervalMs;
    }
}
