// Game phase dispatch: whole records go to their receivers, window refreshes are batched.
#include "net/PythonNetworkStream.h"

#include "actor/InstanceBase.h"
#include "actor/PythonCharacterManager.h"
#include "config/PythonSystem.h"
#include "script/PythonUtils.h"
#include "base/LogFile.h"
#include "base/Timer.h"
#include "gamedata/PythonItem.h"
#include "gamedata/PythonPlayer.h"
#include "gamedata/PythonZubrakShop.h"
#include "net/GameRecordHeaders.h"

namespace
{
constexpr int kRecordsPerPass = 7;
constexpr int kBacklogBytes = 8192;
constexpr uint32_t kRefreshIntervalMs = 300;

// Shared by every stream instance; set at the first pass that reaches the refresh step.
bool g_nextRefreshTimeSet = false;
uint32_t g_nextRefreshTime = 0;
} // namespace

void CPythonNetworkStream::SetGamePhase()
{
    SwitchPhase("Game", "## Network - Game Phase ##", &CPythonNetworkStream::GamePhase,
                &CPythonNetworkStream::LeaveGamePhase);
    if (CPythonCharacterManager* characters = CPythonCharacterManager::InstancePtr())
    {
        const CPythonSystem* system = CPythonSystem::InstancePtr();
        characters->ApplyDynamicFieldOfView(system && system->GetDynamicFieldOfView());
    }
    if (CPythonPlayer* player = CPythonPlayer::InstancePtr())
        player->SetMainCharacterIndex(m_mainActorVid);
    RequestRefresh(REFRESH_STATUS);
}

void CPythonNetworkStream::LeaveGamePhase()
{
    CInstanceBase::ClearPVPKeySystem();
    m_actorManager->Destroy();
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
    switch (header)
    {
    case HEADER_GC_PLAYER_POINTS:
        return RecvMainCharacterPointsPacket();
    case HEADER_GC_CHARACTER_ADD:
        return RecvCharacterAppendPacket();
    case HEADER_GC_CHARACTER_ADD2:
        return RecvCharacterAppendPacketNew();
    case HEADER_GC_CHAR_ADDITIONAL_INFO:
    case HEADER_GC_CHAR_ADDITIONAL_INFO2:
        return RecvCharacterAdditionalInfoPacket();
    case HEADER_GC_CHARACTER_DEL:
        return RecvCharacterDeletePacket();
    case HEADER_GC_MOVE:
        return RecvCharacterMovePacket();
    case HEADER_GC_MOVE_ACTORS:
        return RecvMoveActorsPacket();
    case HEADER_GC_ACTOR_POSITION:
        return RecvActorPositionPacket();
    case HEADER_GC_CHARACTER_UPDATE:
        return RecvCharacterUpdatePacket();
    case HEADER_GC_PING:
        return RecvPingPacket();
    case HEADER_GC_SHOP:
        return RecvShopPacket();
    case HEADER_GC_SHOP_SIGN:
        return RecvShopSignPacket();
    case HEADER_GC_EXCHANGE:
        return RecvExchangePacket();
    case HEADER_GC_SWITCHBOT:
        return RecvSwitchbotPacket();
    case HEADER_GC_CHANGE_LOOK:
        return RecvChangeLookPacket();
    case HEADER_GC_REFINE_INFORMATION:
        return RecvRefineInformationPacket();
    case HEADER_GC_REFINE_INFORMATION_NEW:
        return RecvRefineInformationPacketNew();
    case HEADER_GC_EQUIPMENT_VIEW:
        return RecvEquipmentViewPacket();
    case HEADER_GC_EXCHANGE_LOG:
        return RecvExchangeLogPacket();
    case HEADER_GC_ITEM_SHOP:
        return RecvItemShopPacket();
    // Party, guild, messenger, marriage, quests, events, rewards, map, time, warp and the
    // feature windows.
    case HEADER_GC_SCRIPT:
        return RecvScriptPacket();
    case HEADER_GC_QUEST_CONFIRM:
        return RecvQuestConfirmPacket();
    case HEADER_GC_QUEST_INFO:
        return RecvQuestInfoPacket();
    case HEADER_GC_EVENT_MANAGER:
        return RecvEventManagerPacket();
    case HEADER_GC_REWARD:
        return RecvRewardPacket();
    case HEADER_GC_WARP:
        return RecvWarpPacket();
    case HEADER_GC_TIME:
        return RecvTimePacket();
    case HEADER_GC_COMPASS:
        return RecvCompassPacket();
    case HEADER_GC_NPC_POSITION:
        return RecvNPCPositionPacket();
    case HEADER_GC_CURRENT_CHANNEL:
        return RecvCurrentChannelPacket();
    case HEADER_GC_TARGET_UPDATE:
        return RecvTargetUpdatePacket();
    case HEADER_GC_TARGET_DELETE:
        return RecvTargetDeletePacket();
    case HEADER_GC_TARGET_CREATE:
        return RecvTargetCreatePacket();
    case HEADER_GC_MARK_UPLOAD_VALUES:
        return RecvMarkUploadValuesPacket();
    case HEADER_GC_MESSENGER:
        return RecvMessenger();
    case HEADER_GC_GUILD:
        return RecvGuild();
    case HEADER_GC_PARTY_INVITE:
        return RecvPartyInvite();
    case HEADER_GC_PARTY_ADD:
        return RecvPartyAdd();
    case HEADER_GC_PARTY_UPDATE:
        return RecvPartyUpdate();
    case HEADER_GC_PARTY_REMOVE:
        return RecvPartyRemove();
    case HEADER_GC_REQUEST_MAKE_GUILD:
        return RecvRequestMakeGuild();
    case HEADER_GC_PARTY_PARAMETER:
        return RecvPartyParameter();
    case HEADER_GC_PARTY_LINK:
        return RecvPartyLink();
    case HEADER_GC_PARTY_UNLINK:
        return RecvPartyUnlink();
    case HEADER_GC_GUILD_AREA_LIST:
        return RecvGuildAreaListPacket();
    case HEADER_GC_LOVER_INFO:
        return RecvLoverInfoPacket();
    case HEADER_GC_LOVE_POINT_UPDATE:
        return RecvLovePointUpdatePacket();
    case HEADER_GC_GUILD_WAR_RANK:
        return RecvGuildWarRankPacket();
    case HEADER_GC_FISHING:
        return RecvFishing();
    case HEADER_GC_BOSS_DAMAGE_TABLE:
        return RecvBossDamageTablePacket();
    case HEADER_GC_ACCE:
        return RecvAccePacket();
    case HEADER_GC_CUBE_RENEWAL:
        return RecvCubeRenewalPacket();
    case HEADER_GC_BATTLE_PASS_OPEN:
        return RecvBattlePassOpenPacket();
    case HEADER_GC_BATTLE_PASS_MISSIONS:
        return RecvBattlePassMissionsPacket();
    case HEADER_GC_BATTLE_PASS_UPDATE:
        return RecvBattlePassUpdatePacket();
    case HEADER_GC_RANK_LIST:
        return RecvRankListPacket();
    case HEADER_GC_KILL_INFO:
        return RecvKillInfoPacket();
    case HEADER_GC_REVADI:
        return RecvRevadiPacket();
    case HEADER_GC_PVP_TOURNAMENT:
        return RecvPvPTournamentPacket();
    case HEADER_GC_TREASURE_HUNT:
        return RecvTreasureHuntPacket();
    case HEADER_GC_HYBRIDCRYPT_KEYS:
        *endPass = true;
        return RecvHybridCryptKeysPacket();
    case HEADER_GC_HYBRIDCRYPT_SDB:
        *endPass = true;
        return RecvHybridCryptSDBPacket();
    case HEADER_GC_HANDSHAKE_OK:
        *endPass = true;
        return RecvHandshakeOKPacket();
    case HEADER_GC_PHASE:
        *endPass = true;
        return RecvPhasePacket();
    case HEADER_GC_HANDSHAKE:
        *endPass = true;
        return RecvHandshakePacket();
    default:
        return RecvUnknownPacket(header);
    }
}

void CPythonNetworkStream::GamePhase()
{
    int count = 0;
    while (true)
    {
        if (count >= kRecordsPerPass && GetRecvBufferSize() < kBacklogBytes && m_phaseName == "Game")
            break;
        uint8_t header;
        if (!CheckPacket(&header))
            break;
        bool endPass = false;
        const bool handled = DispatchGameRecord(header, &endPass);
        if (endPass)
            return;
        ++count;
        if (!handled)
        {
            RecvNotHandledPacket(header);
            break;
        }
    }
    RunDeferredRefresh();
}

void CPythonNetworkStream::RunDeferredRefresh()
{
    struct Refresh
    {
        ERefreshFlag flag;
        const char* method;
    };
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
    if (!g_nextRefreshTimeSet)
    {
        g_nextRefreshTime = TimerGetMSec();
        g_nextRefreshTimeSet = true;
    }
    const uint32_t now = TimerGetMSec();
    if (g_nextRefreshTime > now)
        return;
    for (const Refresh& refresh : kOrder)
    {
        if (!m_refreshFlags[refresh.flag])
            continue;
        m_refreshFlags[refresh.flag] = false;
        CallPhaseWindow(PHASE_WINDOW_GAME, refresh.method);
        g_nextRefreshTime = now + kRefreshIntervalMs;
    }
}
