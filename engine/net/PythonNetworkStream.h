#pragma once

#include "base/Singleton.h"
#include "gamedata/OfflineshopRecords.h"
#include "interface/AbstractGameRequests.h"
#include "interface/AbstractNetworkStream.h"
#include "net/ConnectionStepDeadline.h"
#include "net/FuncObject.h"
#include "net/InsultChecker.h"
#include "net/NetworkActorManager.h"
#include "net/NetworkStream.h"
#include "net/Packet.h"
#include "net/PacketHeaderMap.h"
#include "net/RichPresence.h"
#include "platform/presence/PresenceClient.h"
#include "script/ScriptObject.h"
#include "script/ScriptObjectHolder.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct TPixelPosition;
class CPythonZubrakShop;
class CRecordReader;

// The connection to the game server and the session state between the login screen and the
// world. The server leads it through the phases OffLine, HandShake, Login, Select, Loading and
// Game; each phase has a process function that reads records and a leave function. Script
// objects registered through the net module are called by method name (borrowed pointers).
// Main thread only.
class CPythonNetworkStream : public CNetworkStream,
                             public CSingleton<CPythonNetworkStream>,
                             public IAbstractGameRequests,
                             public IAbstractNetworkStream
{
public:
    enum
    {
        PHASE_WINDOW_LOGO,
        PHASE_WINDOW_LOGIN,
        PHASE_WINDOW_SELECT,
        PHASE_WINDOW_CREATE,
        PHASE_WINDOW_LOAD,
        PHASE_WINDOW_GAME,
        PHASE_WINDOW_EMPIRE,
        PHASE_WINDOW_NUM,
    };

    enum
    {
        ACCOUNT_CHARACTER_SLOT_ID,
        ACCOUNT_CHARACTER_SLOT_NAME,
        ACCOUNT_CHARACTER_SLOT_RACE,
        ACCOUNT_CHARACTER_SLOT_LEVEL,
        ACCOUNT_CHARACTER_SLOT_STR,
        ACCOUNT_CHARACTER_SLOT_DEX,
        ACCOUNT_CHARACTER_SLOT_HTH,
        ACCOUNT_CHARACTER_SLOT_INT,
        ACCOUNT_CHARACTER_SLOT_PLAYTIME,
        ACCOUNT_CHARACTER_SLOT_FORM,
        ACCOUNT_CHARACTER_SLOT_ADDR,
        ACCOUNT_CHARACTER_SLOT_PORT,
        ACCOUNT_CHARACTER_SLOT_GUILD_ID,
        ACCOUNT_CHARACTER_SLOT_GUILD_NAME,
        ACCOUNT_CHARACTER_SLOT_CHANGE_NAME_FLAG,
        ACCOUNT_CHARACTER_SLOT_HAIR,
        ACCOUNT_CHARACTER_SLOT_ACCE,
        ACCOUNT_CHARACTER_SLOT_WING,
    };

    enum
    {
        EMOTICON_STRING_MAX = 128,
        RECV_BUFFER_MIN_SIZE = 614400,
    };

    CPythonNetworkStream();
    ~CPythonNetworkStream() override;

    // Connects to log in (the login window's connect): the server's greeting, the answer to the
    // login and the entry into the game then each have a deadline, past which the client logs
    // why and goes back to the login window.
    bool ConnectToServer(const char* host, int port);

    // Phase switches.
    void SetOffLinePhase();
    void SetHandShakePhase();
    void SetLoginPhase();
    void SetSelectPhase();
    void SetLoadingPhase();
    void SetGamePhase();
    const std::string& GetPhaseName() const { return m_phaseName; }

    // Runs the current phase's process function once (what OnProcess does after its own
    // steps); used to replay recorded streams.
    void RunPhaseProcess();
    // The running pass's clock (TimerGetMSec), read by its first caller in the pass; outside a
    // pass, the clock itself.
    uint32_t PassClock();

    // Framing: true when one whole record is buffered; *header receives its header byte and
    // nothing is consumed. A length field that cannot be framed, or a header no table knows,
    // closes the connection through the remote-close path. Inline: it runs once per record.
    bool CheckPacket(uint8_t* header);

    // Script objects.
    void SetHandler(PyObject* handler) { m_handler.Set(handler); }
    void SetPhaseWindow(int index, PyObject* window);
    void ClearPhaseWindow(int index, PyObject* window);
    PyObject* GetPhaseWindow(int index) const;
    void SetServerCommandParserWindow(PyObject* window) { m_serverCommandParserWindow.Set(window); }
    PyObject* GetServerCommandParserWindow() const { return m_serverCommandParserWindow.Get(); }
    // Drops every script object the connection holds (before the interpreter is finalised).
    void ReleaseScriptObjects();

    // Login data.
    void SetLoginInfo(const char* id, const char* password, const char* text3, const char* text4);
    // Wipes and empties the password and the third and fourth texts (the id stays).
    void ClearLoginSecrets();
    const std::string& GetLoginId() const { return m_loginId; }
    bool HasPassword() const { return !m_password.empty(); }
    void SetLoginKey(uint32_t key) { m_loginKey = key; }
    uint32_t GetLoginKey() const { return m_loginKey; }
    void SetClientKey(const uint32_t key[4]);
    const uint32_t* GetClientKey() const { return m_clientKey.data(); }

    // Operations behind the net module.
    bool DirectEnter(int slot);
    void StartGame() { m_enterGameRequested = true; }
    void SetDirectEnterMode(int slot);
    bool IsDirectEnter() const { return m_directEnter; }
    uint32_t GetEmpireID() const { return m_empireId; }
    uint32_t GetGuildID() const { return m_guildId; }
    // The own guild; the account slot of the main character takes it too. Nothing when unchanged.
    void SetGuildID(uint32_t guildId);
    uint32_t GetMainActorVID() const { return m_mainActorVid; }
    uint32_t GetMainActorRace() const { return m_mainActorRace; }
    uint32_t GetMainActorEmpire() const { return m_mainActorEmpire; }
    uint32_t GetMainActorSkillGroup() const { return m_mainActorSkillGroup; }
    // Loads the map holding the global position and moves the main character there; for the
    // next frames UpdateAfterWarp (a game-update step) takes every character's height again.
    void Warp(int32_t x, int32_t y);
    void UpdateAfterWarp();
    // The skill group shown for the main character; the skill slots are rebuilt for it.
    void SetSkillGroupFake(uint32_t group);
    uint32_t GetHandle() const { return m_handle; }
    uint32_t GetRandomKey() const { return m_randomKey; }
    int64_t GetAccountCharacterSlotDataInteger(int slot, int field) const;
    std::string GetAccountCharacterSlotDataString(int slot, int field) const;
    const TSimplePlayer& GetAccountCharacterSlot(int slot) const { return m_players[slot]; }
    int GetBettingGuildWarValue(const char* key) const;
    bool RegisterEmoticonString(const char* text);
    bool SendEmoticon(int index);
    void SetMarkServer(const char* host, int port);
    const CNetworkAddress& GetMarkServerAddress() const { return m_markServerAddress; }
    void SetEmpireLanguageMode(bool flag) { m_empireLanguageMode = flag; }
    bool IsEmpireLanguageMode() const { return m_empireLanguageMode; }
    void EnableChatInsultFilter(bool switchOff) { m_chatInsultFilterOff = switchOff; }
    bool IsChatInsultFilterOff() const { return m_chatInsultFilterOff; }

    // The desktop chat program's presence: started with the main window (settings from
    // "Settings/presence.cfg"), updated on the phase changes, shut down with the application.
    void InitializeRichPresence();
    void InitializeRichPresence(const RichPresence::SSettings& settings);
    void UpdateRichPresence(bool full);
    void ShutdownRichPresence();
    // The record the last update built (tests).
    const platform::presence::SActivity& GetLastRichPresence() const { return m_lastPresence; }

    // The characters the server reports in the game phase.
    CNetworkActorManager& GetNetworkActorManager() { return *m_actorManager; }

    // Insult filter.
    bool IsInsultIn(const char* text) const;
    // False while the chat filter is switched off.
    bool IsChatInsultIn(const char* text) const;
    bool LoadInsultList(const char* fileName) { return m_insultChecker.LoadInsultList(fileName); }
    void FilterInsult(char* text, std::size_t length) const { m_insultChecker.FilterInsult(text, length); }
    CInsultChecker& GetInsultChecker() { return m_insultChecker; }

    // Guild marks. A mark download starts at most once per 180 s (an upload clears the wait);
    // the uploads answer the net module's error constants.
    void DownloadGuildMarks();
    void DownloadGuildSymbols(const std::vector<uint32_t>& guildIds);
    int UploadMark(const char* fileName);
    int UploadSymbol(const char* fileName);
    void SetMarkUploadValues(uint64_t value);
    void SetLoginValues(uint32_t handle, uint32_t randomKey)
    {
        m_handle = handle;
        m_randomKey = randomKey;
    }

    void SetFieldMusic(const char* fileName);
    void SetFieldMusic(const char* fileName, float volume);
    const std::string& GetFieldMusicFileName() const { return m_fieldMusicFileName; }
    float GetFieldMusicVolume() const { return m_fieldMusicVolume; }

    // The two values of the client report record.
    void SetClientBuildIdentifier(const char* text) { m_clientBuildIdentifier = text ? text : ""; }

    // Handshake and login (records to the server).
    bool SendLoginPacket(const char* id, const char* password);
    bool SendLoginKeyPacket(const char* id);
    static uint8_t LanguageCode(const char* localeName);

    // Select phase requests.
    bool SendSelectEmpirePacket(uint32_t empire);
    bool SendCreateCharacterPacket(uint32_t slot, const char* name, uint32_t race, uint32_t shape, uint32_t value1,
                                   uint32_t value2, uint32_t value3, uint32_t value4);
    bool SendDestroyCharacterPacket(uint32_t slot, const char* privateCode);
    bool SendSelectCharacterPacket(uint32_t slot);
    bool SendChangeNamePacket(uint32_t slot, const char* name);
    bool SendEnterGamePacket();

    // Requests of the game.
    bool SendChatPacket(const char* text, uint8_t type = 0) override;
    bool SendWhisperPacket(const char* name, const char* text);
    bool SendBulkWhisperPacket(const char* text);
    bool SendCharacterPositionPacket(uint8_t position);
    bool SendOnClickPacket(uint32_t vid) override;
    bool SendTargetPacket(uint32_t vid) override;
    bool SendUseSkillPacket(uint32_t skillIndex, uint32_t targetVid) override;
    bool SendShootPacket(uint8_t type) override;
    bool SendFishingPacket(int rotation) override;
    bool SendGiveItemPacket(uint32_t vid, TItemPos item, uint32_t count);
    bool SendRefinePacket(uint8_t cell, uint8_t type, uint8_t third = 0);
    bool SendSelectItemPacket(uint32_t value);
    bool SendTargetInfoLoad(uint32_t vid);
    bool SendDungeonDropInfoLoad(uint32_t value);
    bool SendSkillChooseInfo(uint32_t choice);
    bool SendClientReportPacket();

    // Requests of the main character. Those behind the gate (movement, attack, the trade
    // requests, the battle-pass action) are dropped, answering true, while the main character is
    // missing or cannot act. Positions are local; the records carry global ones.
    bool CanActMainInstance();
    bool SendCharacterStatePacket(float x, float y, float rotation, uint32_t func, uint32_t arg) override;
    bool SendAttackPacket(uint32_t type, uint32_t victimVid) override;
    bool SendFlyTargetingPacket(uint32_t targetVid, const TPixelPosition& target) override;
    bool SendSyncPositionElementPacket(uint32_t vid, float x, float y);
    bool SendExchangeStartPacket(uint32_t vid);
    // A display position of -1 lets the server choose the place.
    bool SendExchangeItemAddPacket(TItemPos item, int displayPos);
    bool SendExchangeElkAddPacket(uint64_t amount);
    bool SendExchangeAcceptPacket();
    bool SendExchangeExitPacket();
    bool SendExtBattlePassAction(uint8_t action);
    // The movement rate limit and the duplicate memory, and the deferred refreshes' next time,
    // shared by every stream of the process; tests start them afresh.
    static void ResetMoveLimits();
    static void ResetRefreshTime();

    // Private shop, switchbot, change look and dragon-soul refining. The private shop refuses a
    // stock of more than 255 entries (its count is one byte).
    bool SendBuildPrivateShopPacket(const char* sign, const std::vector<TShopItemTable>& items) override;
    bool SendSwitchbotStartPacket(uint8_t slot, const std::vector<TSwitchbotAttributeAlternative>& alternatives,
                                  bool force) override;
    bool SendSwitchbotStopPacket(uint8_t slot) override;
    bool SendChangeLookAddPacket(TItemPos pos, uint8_t slot) override;
    bool SendChangeLookRemovePacket(uint8_t slot) override;
    bool SendChangeLookClosePacket() override;
    bool SendChangeLookRefinePacket() override;
    bool SendScriptAnswerPacket(int answer) override;
    bool SendScriptButtonPacket(unsigned int questIndex) override;
    bool SendAcceAddPacket(TItemPos pos, uint8_t slot) override;
    bool SendAcceRemovePacket(uint8_t slot) override;
    bool SendAcceClosePacket() override;
    bool SendAcceRefinePacket() override;
    bool CubeRenewalMakeItem(int recipeIndex, int count) override;
    bool CubeRenewalClose() override;
    bool SendDragonSoulRefinePacket(uint8_t subheader, const TDragonSoulRefineGrid& grid) override;

    // The main character's control (PythonNetworkStreamSendPlayer.cpp). The movement, combat,
    // targeting, skill, fishing, click and chat senders above, and the item, quick-slot and
    // guild senders below, serve the same interface.
    bool SendAddFlyTargetingPacket(uint32_t targetVid, const TPixelPosition& target) override;
    bool SendSyncPositionPacket(const std::vector<SSyncPositionElement>& elements) override;

    // Offline-shop requests (header 119, then a 16-bit total size and the sub-header; the
    // payload follows as a second piece). A piece the send buffer refuses is logged and lost.
    // The three board-close requests go out only in the Game phase.
    void SendOfflineshopShopCreate();
    void SendOfflineshopForceCloseShop();
    void SendOfflineshopSubheader2();
    void SendOfflineshopOpenShop(uint32_t ownerId);
    void SendOfflineshopOpenShopOwner();
    void SendOfflineshopBuyItem(uint32_t ownerId, uint32_t itemId, uint8_t flag, int64_t price);
    void SendOfflineshopAddItem(uint8_t window, uint16_t slot, int32_t shopCell, int64_t price);
    void SendOfflineshopRemoveItem(uint32_t itemId);
    void SendOfflineshopEditItem(uint32_t itemId, int64_t price);
    void SendOfflineshopFilterRequest(const TOfflineshopFilter& filter);
    void SendOfflineshopRandomSearchFillRequest();
    void SendOfflineshopOfferCreate(const TOfflineshopOffer& offer);
    void SendOfflineshopOfferAccept(uint32_t offerId);
    void SendOfflineshopOfferCancel(uint32_t offerId, uint32_t ownerId);
    void SendOfflineshopOfferListRequest();
    void SendOfflineshopSafeboxOpen();
    void SendOfflineshopSafeboxGetItem(uint32_t itemId);
    void SendOfflineshopSafeboxGetValutes();
    void SendOfflineshopSafeboxClose();
    void SendOfflineshopAuctionListRequest();
    void SendOfflineshopAuctionOpenAuction(uint32_t ownerId);
    void SendOfflineshopMyAuctionOpen();
    void SendOfflineshopMyAuctionClose();
    void SendOfflineshopMyAuctionCancel();
    void SendOfflineshopAuctionCreate(uint8_t window, uint16_t slot, int64_t startingPrice);
    void SendOfflineshopAuctionAddOffer(uint32_t ownerId, int64_t price);
    void SendOfflineshopAuctionExitFrom(uint32_t ownerId);
    void SendOfflineshopCloseMyShopBoard();
    void SendOfflineshopOffersListClose();
    void SendOfflineshopCloseShopGuestBoard();
    void SendOfflineshopOpenShopVID(uint32_t vid) override;
    void SendOfflineshopMoveShopEntity();
    void SendOfflineshopNotificationListRequest();
    void SendOfflineshopNotificationListClose();
    void SendOfflineshopPriceAverageRequest(uint32_t vnum, uint32_t count);
    void SendOfflineshopShopDecorationUse(int32_t decoration);
    void SendOfflineshopShopMoveItem(int32_t sourceCell, int32_t destinationCell);

    // Item, safebox, mall, NPC shop and quick-slot requests. The item, quick-slot and shop
    // requests are dropped (answering true) while the main character cannot act; moving or using
    // an equipped item is refused with a notice while a trade or an NPC shop is open.
    bool SendItemMovePacket(TItemPos source, TItemPos target, uint32_t count);
    bool SendItemUsePacket(TItemPos pos) override;
    bool SendItemUseToItemPacket(TItemPos source, TItemPos target);
    bool SendInstantChestOpenPacket(TItemPos pos);
    bool SendItemDestroyPacket(TItemPos pos);
    bool SendItemSellPacket(TItemPos pos);
    bool SendItemPickUpPacket(uint32_t vid) override;
    bool SendMallCheckoutPacket(uint8_t mallSlot, TItemPos target, uint8_t value);
    bool SendSafeboxCheckinPacket(TItemPos source, uint8_t safeboxSlot, uint8_t value);
    bool SendSafeboxCheckoutPacket(uint8_t safeboxSlot, TItemPos target, uint8_t value);
    bool SendSafeboxItemMovePacket(uint16_t sourceSlot, uint16_t targetSlot, uint32_t count);
    bool SendQuickSlotAddPacket(uint8_t index, uint8_t type, uint8_t position) override;
    bool SendQuickSlotDelPacket(uint8_t index) override;
    bool SendQuickSlotSwapPacket(uint8_t index, uint8_t otherIndex) override;
    bool SendShopEndPacket();
    bool SendShopBuyPacket(uint8_t slot);
    bool SendShopSellPacket(uint8_t slot);
    bool SendShopSellPacketNew(uint8_t first, uint8_t second, uint32_t third);

    // Guild, friend list, party, quest dialog, ranking and treasure-hunt requests. Families with
    // a sub-header go out in pieces (head, then each field); a full send buffer can leave the
    // first pieces queued.
    bool SendAnswerMakeGuildPacket(const char* name);
    bool SendGuildAddMemberPacket(uint32_t vid);
    bool SendGuildRemoveMemberPacket(uint32_t pid);
    bool SendGuildChangeGradeNamePacket(uint8_t grade, const char* name);
    bool SendGuildChangeGradeAuthorityPacket(uint8_t grade, uint8_t authority);
    bool SendGuildOfferPacket(uint32_t experience);
    // A comment whose length does not fit the record's length byte is refused.
    bool SendGuildPostCommentPacket(const char* comment);
    bool SendGuildDeleteCommentPacket(uint32_t index);
    // At most one refresh per second; the argument only goes to the trace.
    bool SendGuildRefreshCommentsPacket(uint32_t highestIndex);
    bool SendGuildChangeMemberGradePacket(uint32_t pid, uint8_t grade);
    bool SendGuildUseSkillPacket(uint32_t skill, uint32_t targetVid) override;
    bool SendGuildChangeMemberGeneralPacket(uint32_t pid, uint8_t flag);
    bool SendGuildInviteAnswerPacket(uint32_t guildId, uint8_t answer);
    bool SendGuildChargeGSPPacket(int64_t amount);
    bool SendGuildDepositMoneyPacket(int64_t amount);
    bool SendGuildWithdrawMoneyPacket(int64_t amount);
    bool SendMessengerAddByVIDPacket(uint32_t vid);
    bool SendMessengerAddByNamePacket(const char* name);
    // The removal requests then have the game window refresh the target board of refreshName.
    bool SendMessengerRemovePacket(const char* name, const char* refreshName);
    bool SendMessengerAddBlockByVIDPacket(uint32_t vid);
    bool SendMessengerAddBlockByNamePacket(const char* name);
    bool SendMessengerRemoveBlockPacket(const char* name, const char* refreshName);
    bool SendPartyInvitePacket(uint32_t vid);
    bool SendPartyInviteAnswerPacket(uint32_t leaderVid, uint8_t accept);
    bool SendPartyRemovePacket(uint32_t pid);
    // The party member PID of the VID (the main character's for the exit); nothing is sent
    // when the player state knows none.
    bool SendPartyRemovePacketVID(uint32_t vid);
    bool SendPartyExitPacket();
    bool SendPartySetStatePacket(uint32_t pid, uint8_t role, uint8_t flag);
    bool SendPartyUseSkillPacket(uint8_t skill, uint32_t targetVid);
    bool SendPartyParameterPacket(uint8_t distributeMode);
    bool SendQuestInputStringPacket(const char* text);
    bool SendQuestConfirmPacket(uint8_t answer, uint32_t requestPid);
    bool SendLoadRankingPacket(uint8_t kind);
    bool SendRankingRewardPacket(uint8_t kind);
    // Every request but the goblin's arrival needs a main character able to act; the arrival
    // goes at most once per 800 ms.
    bool SendTreasureHuntPacket(uint8_t subheader);
    void NotifyTreasureHuntGoblinArrived() override;

private:
    // Item and social requests: one piece of a record sent in pieces.
    struct SPiece
    {
        const void* data;
        int size;
    };
    static int PiecesSize(std::initializer_list<SPiece> pieces);
    // Appends the pieces in order when all of them fit, nothing otherwise; then the sequence.
    bool SendPieces(std::initializer_list<SPiece> pieces);
    static constexpr int kShopFieldsMax = 6;
    bool SendShopRecord(uint8_t subheader, const void* fields, int fieldsSize, const char* headLine,
                        const char* fieldsLine);
    bool IsEquipChangeRefused(TItemPos source, bool touchesEquipment);
    void CallGameWindowWithText(const char* method, const char* text);
    bool SendGuildPieces(uint8_t subheader, std::initializer_list<SPiece> payload);
    bool SendMessengerName(uint8_t subheader, const char* name);
    bool SendMessengerVid(uint8_t subheader, uint32_t vid);
    bool SendRankingPacket(uint8_t subheader, uint8_t kind);
    // When the last board refresh and goblin arrival went out (none yet: the next one goes).
    std::optional<uint32_t> m_lastBoardRefresh;
    std::optional<uint32_t> m_lastGoblinArrived;

protected:
    void OnConnectSuccess() override;
    void OnConnectFailure() override;
    void OnRemoteDisconnect() override;
    void OnDisconnect() override {}
    bool OnProcess() override;

private:
    // A connection the client makes to log in or to follow a warp: its steps have deadlines.
    bool ConnectAwaitingGreeting(uint32_t address, int port);
    void AwaitStep(CConnectionStepDeadline::EStep step);
    void CheckStepDeadline();
    void SwitchPhase(const char* name, const char* banner, void (CPythonNetworkStream::*process)(),
                     void (CPythonNetworkStream::*leave)());
    void CallPhaseWindow(int index, const char* method);
    // Calls the method with the arguments of the Py_BuildValue format; the arguments are built
    // only when the window is registered (no text arguments: those go through Py_BuildText).
    void CallPhaseWindow(int index, const char* method, const char* format, ...);
    void CallHandler(const char* method);
    void ClearAccountSlots();
    void ClearAccountSlot(int slot);

    // Closes the connection for a record that cannot be framed or read; the player returns
    // to the login screen through the remote-close path.
    void ProtocolError(const char* what, int header, long long value);

    // Framing's rare branches: zero bytes before a header (false when nothing follows them), a
    // header no table knows, and a size-prefixed record (false until it is whole; *recordSize
    // then receives its length).
    bool SkipZeroBytes(uint8_t* byte);
    void RefuseUnknownHeader(uint8_t header);
    bool FrameSizePrefixed(uint8_t header, int sizeKind, int* recordSize);

    // Phase process functions.
    void OffLinePhase();
    void HandShakePhase();
    void LoginPhase();
    void SelectPhase();
    void LoadingPhase();
    void GamePhase();
    void LeaveGamePhase();

    // A record one phase receives: its receiver, and whether a false answer (the record is not
    // whole or is refused) is reported as not handled.
    struct SPhaseRecord
    {
        uint8_t header;
        bool (CPythonNetworkStream::*receive)();
        bool reportFailure;
    };
    // Runs the receiver of header from records; false when header is not among them.
    bool DispatchPhaseRecord(uint8_t header, std::span<const SPhaseRecord> records);
    // The records every phase after the handshake receives alike: ping, pack keys, phase change.
    static std::span<const SPhaseRecord> SessionRecords();

    bool DispatchGameRecord(uint8_t header, bool* endPass);
    void RunDeferredRefresh();

    // Receivers of every phase.
    bool RecvPhasePacket();
    bool RecvPingPacket();
    bool RecvUnknownPacket(uint8_t header);
    bool RecvNotHandledPacket(uint8_t header);
    bool RecvHybridCryptKeysPacket();
    bool RecvHybridCryptSDBPacket();
    bool RecvHybridCryptPacket(bool keys);

    // HandShake and Login.
    bool RecvHandshakeInHandShakePhase();
    bool RecvHandshakePacket();
    bool RecvHandshakeOKPacket();
    bool RecvLoginSuccessPacket3();
    bool RecvLoginSuccessPacket5();
    template <int Slots>
    bool RecvLoginSuccessPacket();
    bool RecvLoginFailurePacket();
    bool RecvEmpirePacket();
    bool RecvLoginKeyPacket();

    // Select.
    bool RecvPlayerCreateSuccessPacket();
    bool RecvCreateFailurePacket();
    bool RecvDeleteSuccessPacket();
    bool RecvDeleteFailurePacket();
    bool RecvChangeNamePacket();
    bool RecvPointChangeInSelectPhase();

    // Loading.
    bool RecvMainCharacterPacket();
    bool RecvMainCharacterPointsPacket();
    void SetMainCharacter(uint32_t vid, uint32_t race, uint32_t empire, uint32_t skillGroup, const char* name, int x,
                          int y);

    // Game: the characters around the player.
    bool RecvCharacterAppendPacket();
    bool RecvCharacterAppendPacketNew();
    bool RecvCharacterAdditionalInfoPacket();
    bool RecvCharacterDeletePacket();
    bool RecvCharacterMovePacket();
    bool RecvMoveActorsPacket();
    bool RecvActorPositionPacket();
    bool RecvCharacterUpdatePacket();
    void AppendNetworkActor(const SNetworkActorData& data);
    void ShowMapName(int32_t x, int32_t y);

    // Game: shop, trade, switchbot and change look. A record whose body is shorter than its
    // contents need is logged and dropped whole.
    bool RecvShopPacket();
    bool RecvShopSignPacket();
    bool RecvExchangePacket();
    bool RecvSwitchbotPacket();
    bool RecvChangeLookPacket();
    bool RecvRefineInformationPacket();
    bool RecvRefineInformationPacketNew();
    bool RecvEquipmentViewPacket();
    bool RecvExchangeLogPacket();
    bool RecvItemShopPacket();
    // Reads the whole framed record whose head (header and 16-bit size) is buffered; false
    // when it is not whole yet.
    bool RecvSizedRecord(std::vector<uint8_t>& record);

    bool SendRecord(int size, const void* record, const char* errorLine);
    bool SendChangeLookPacket(uint8_t subheader, uint8_t slot, TItemPos pos);
    // One offline-shop request: the head, then the payload when there is one. A one-piece
    // request logs a refused payload as a refused head.
    void SendOfflineshopPacket(uint8_t subheader, const void* payload = nullptr, uint16_t size = 0,
                               bool onePieceLog = false);
    bool SendAccePacket(uint8_t subheader, uint8_t slot, TItemPos pos);
    bool SendExchangeRecord(uint8_t subheader, uint64_t argument, uint8_t displayPos, TItemPos item, uint8_t autoPos,
                            const char* errorText);

    // --- Game phase receivers: chat, points and skills, items, combat, offline shop ---
public:
    // The emoticon number of a registered emoticon string (same bytes, same length).
    bool FindEmoticonString(const char* text, uint32_t* index) const;
    // An empire's speech conversion table (letters, then the two-byte characters); an empty
    // table leaves that empire's speech as it was said, a table of another size is refused.
    void SetEmpireTextTable(uint32_t empire, std::vector<uint8_t> table);
    // Converts the text in place with the empire's table; nothing for other empires.
    void ConvertEmpireText(uint32_t empire, char* text) const;
    // The VID of the character the last target record showed (0: none).
    uint32_t GetTargetVID() const { return m_targetVid; }

private:
    void CallGameWindowWithText(const char* method, const std::string& text);
    void RefreshItemWindow(uint8_t windowType);
    bool ReadOfflineshopRecord(uint8_t subheader, CRecordReader& reader);
    static void ApplyOfflineshopId(CPythonZubrakShop& shops, uint8_t subheader, uint32_t id);

    bool RecvChatPacket();
    bool RecvWhisperPacket();
    bool RecvBulkWhisperPacket();

    bool RecvPointChange();
    bool RecvSkillLevel();
    bool RecvSkillLevelNew();
    bool RecvChangeSkillGroupPacket();
    bool RecvAffectAddPacket();
    bool RecvAffectRemovePacket();
    bool RecvSkillChoosePacket();
    bool RecvBiologActionPacket();

    bool RecvItemSetPacket();
    bool RecvItemSetNewPacket();
    bool RecvItemUsePacket();
    bool RecvItemUpdatePacket();
    bool RecvItemGroundAddPacket();
    bool RecvItemGroundDelPacket();
    bool RecvItemOwnershipPacket();
    bool RecvQuickSlotAddPacket();
    bool RecvQuickSlotDelPacket();
    bool RecvQuickSlotMovePacket();
    bool RecvSafeBoxMoneyChangePacket();
    bool RecvSafeBoxSetPacket();
    bool RecvSafeBoxDelPacket();
    bool RecvSafeBoxWrongPasswordPacket();
    bool RecvSafeBoxSizePacket();
    bool RecvMallOpenPacket();
    bool RecvMallItemSetPacket();
    bool RecvMallItemDelPacket();
    bool RecvSpecialEffectPacket();
    bool RecvSpecialEffectFilePacket();
    bool RecvDragonSoulRefinePacket();

    bool RecvStunPacket();
    bool RecvDeadPacket();
    bool RecvSpeedPacket();
    bool RecvVIDPairPacket();
    bool RecvDuelStartPacket();
    bool RecvPVPPacket();
    bool RecvVIDNoticePacket();
    bool RecvMountPacket();
    bool RecvTargetPacket();
    bool RecvFlyTargetingPacket();
    bool RecvCreateFlyPacket();
    bool RecvSetFlyTargetPacket();
    bool RecvWalkModePacket();
    bool RecvDigMotionPacket();
    bool RecvDamageInfoPacket();
    bool RecvTargetDropInfoPacket();

    bool RecvOfflineshopPacket();

    // Kept as a VID, not a pointer: the character may be gone when the next damage arrives.
    uint32_t m_targetVid = 0;
    std::array<std::vector<uint8_t>, 3> m_empireTextTables;
    // --- end of the game phase receivers ---

public:
    // --- Server commands, and the receivers of party, guild, messenger, marriage, quest,
    // event, reward, map, time, warp and the feature windows ---

    // A command line of the server (the command chat type): the game window's script (or the
    // server-command parser window) sees it first; a true answer ends it, otherwise the
    // engine's own commands handle it.
    void ServerCommand(const char* line);
    // Blank-separated words; a word that starts with a double quote runs to the next one.
    // False for a text without words or with an unclosed quote.
    static bool SplitServerCommand(const std::string& text, std::vector<std::string>* words, const char* separators);
    bool IsComboSkillFlag() const { return m_comboSkillFlag; }
    void GetMarkUploadValues(uint32_t* low, uint32_t* high) const
    {
        *low = m_markUploadValueLow;
        *high = m_markUploadValueHigh;
    }

private:
    bool RunScriptServerCommand(const char* line);
    void CubeServerCommand(const char* line, const std::vector<std::string>& words);
    // Calls a game window method with a built argument tuple (owned; released when no window).
    void CallGameWindow(const char* method, PyObject* args);

    bool RecvScriptPacket();
    bool RecvQuestConfirmPacket();
    bool RecvQuestInfoPacket();
    bool RecvEventManagerPacket();
    bool RecvRewardPacket();

    bool RecvWarpPacket();
    bool RecvTimePacket();
    bool RecvCompassPacket();
    bool RecvNPCPositionPacket();
    bool RecvCurrentChannelPacket();
    bool RecvTargetUpdatePacket();
    bool RecvTargetDeletePacket();
    bool RecvTargetCreatePacket();
    bool RecvMarkUploadValuesPacket();

    bool RecvMessenger();
    bool RecvGuild();
    bool RecvPartyInvite();
    bool RecvPartyAdd();
    bool RecvPartyUpdate();
    bool RecvPartyRemove();
    bool RecvRequestMakeGuild();
    bool RecvPartyParameter();
    bool RecvPartyLink();
    bool RecvPartyUnlink();
    bool RecvGuildAreaListPacket();
    bool RecvLoverInfoPacket();
    bool RecvLovePointUpdatePacket();
    bool RecvGuildWarRankPacket();
    // False when a piece of the body runs past the record.
    bool ReadGuildBody(uint8_t subheader, CRecordReader& reader);
    bool ReadGuildMemberList(CRecordReader& reader);
    void RemoveGuildMember(uint32_t pid);
    void GuildWarChanged(uint32_t self, uint32_t opponent, uint8_t type, uint8_t state, const int32_t (&values)[3],
                         const uint8_t (&flags)[4]);

    bool RecvFishing();
    bool RecvBossDamageTablePacket();
    bool RecvAccePacket();
    bool RecvCubeRenewalPacket();
    bool RecvBattlePassOpenPacket();
    bool RecvBattlePassMissionsPacket();
    bool RecvBattlePassUpdatePacket();
    bool RecvRankListPacket();
    bool RecvKillInfoPacket();
    bool RecvRevadiPacket();
    bool RecvPvPTournamentPacket();
    bool RecvTreasureHuntPacket();
    void NotifyFishingCatch(uint32_t vnum);
    bool ReadPvPTournamentBody(uint8_t subheader, CRecordReader& reader);

public:
    // Deferred window refreshes of the game phase (consumed by the dispatch pass).
    enum ERefreshFlag
    {
        REFRESH_STATUS,
        REFRESH_CHARACTER,
        REFRESH_EQUIPMENT,
        REFRESH_INVENTORY,
        REFRESH_EXCHANGE,
        REFRESH_SKILL,
        REFRESH_SAFEBOX,
        REFRESH_MALL,
        REFRESH_MESSENGER,
        REFRESH_GUILD_INFO_PAGE,
        REFRESH_GUILD_BOARD_PAGE,
        REFRESH_GUILD_MEMBER_PAGE,
        REFRESH_GUILD_MEMBER_PAGE_GRADE_COMBO_BOX,
        REFRESH_GUILD_SKILL_PAGE,
        REFRESH_GUILD_GRADE_PAGE,
        REFRESH_FLAG_NUM,
    };
    void RequestRefresh(ERefreshFlag flag) { m_refreshFlags[flag] = true; }
    bool IsRefreshRequested(ERefreshFlag flag) const { return m_refreshFlags[flag]; }

private:
    uint32_t m_phaseStartTime = 0;
    // The login or warp connection whose steps the client waits on, and the step awaited.
    bool m_stepsHaveDeadlines = false;
    CConnectionStepDeadline m_stepDeadline;
    uint32_t m_mainActorVid = 0;
    uint32_t m_mainActorRace = 0;
    uint32_t m_mainActorEmpire = 0;
    uint32_t m_mainActorSkillGroup = 0;
    uint32_t m_warpHeightUpdateFrames = 0;
    // The player, NPC or mount of the last header 1, completed by the additional record.
    SNetworkActorData m_pendingActor;
    bool m_enterGameRequested = false;
    uint32_t m_guildId = 0;
    uint32_t m_empireId = 0;
    uint32_t m_handshakeServerTime = 0;
    uint32_t m_handshakeSendTime = 0;
    uint32_t m_lastPingTime = 0;
    // Pings answered in the running pass; the pass stamps the last ping time once at its end.
    bool m_pingAnsweredInPass = false;
    // The clock as first read by a record of the running pass: a pass lasts well under a
    // millisecond, so its records share one reading.
    bool m_inPass = false;
    bool m_passClockRead = false;
    uint32_t m_passClock = 0;
    std::string m_loginId;
    std::string m_password;
    std::string m_loginText3;
    std::string m_loginText4;
    std::string m_phaseName;
    CFuncObject<CPythonNetworkStream> m_processFunction;
    CFuncObject<CPythonNetworkStream> m_leaveFunction;
    CScriptObjectHolder m_handler;
    std::array<CScriptObjectHolder, PHASE_WINDOW_NUM> m_phaseWindows;
    CScriptObjectHolder m_serverCommandParserWindow;
    uint32_t m_loginKey = 0;
    std::array<uint32_t, 4> m_clientKey{};
    std::array<TSimplePlayer, PLAYER_PER_ACCOUNT5> m_players{};
    std::array<uint32_t, PLAYER_PER_ACCOUNT5> m_guildIds{};
    std::array<std::string, PLAYER_PER_ACCOUNT5> m_guildNames;
    std::vector<std::string> m_emoticonStrings;
    CNetworkAddress m_markServerAddress;
    platform::presence::CPresenceClient m_presence;
    platform::presence::SActivity m_lastPresence;
    std::string m_presenceWebAddress;
    int64_t m_presenceStartTime = 0;
    uint32_t m_handle = 0;
    uint32_t m_randomKey = 0;
    bool m_directEnter = false;
    int m_directEnterSlot = 0;
    bool m_chatInsultFilterOff = false;
    CInsultChecker m_insultChecker;
    // Created with the stream, its only owner.
    std::unique_ptr<CNetworkActorManager> m_actorManager = std::make_unique<CNetworkActorManager>();
    uint32_t m_nextMarkDownloadTime = 0;
    uint32_t m_markUploadValueLow = 0;
    uint32_t m_markUploadValueHigh = 0;
    bool m_empireLanguageMode = true;
    uint32_t m_observerCount = 0;
    uint32_t m_bettingMoney = 0;
    bool m_comboSkillFlag = false;
    std::array<bool, REFRESH_FLAG_NUM> m_refreshFlags{};
    std::string m_lastChatCommand;
    std::string m_clientBuildIdentifier;

    // The record CheckPacket framed last: its size and the unread byte count when it was
    // framed, so that a record nobody handles is skipped whole.
    int m_currentRecordSize = 0;
    int m_currentRecordStartUnread = 0;
    // The last accepted header and the one before it; they serve only the error lines.
    int m_lastHeader = 0;
    int m_headerBeforeLast = 0;

    // The music of the current map, as the main character's record named it.
    std::string m_fieldMusicFileName;
    float m_fieldMusicVolume = 1.0f;

    // The deferred refreshes wait for this time; set at the first pass that has one to make.
    // Shared by every stream, as the server's view of the client is one.
    static inline bool ms_nextRefreshTimeSet = false;
    static inline uint32_t ms_nextRefreshTime = 0;

    // The movement rate limit's window and the last state sent, which a duplicate repeats.
    struct SMoveLimits
    {
        uint32_t windowStart = 0;
        uint32_t windowCount = 0;
        float lastX = 0.0f;
        float lastY = 0.0f;
        uint32_t lastFunc = 0;
        uint32_t lastTime = 0;
    };
    // Process-wide: a new connection does not open a fresh window of moves.
    static SMoveLimits ms_moveLimits;
};

inline bool CPythonNetworkStream::CheckPacket(uint8_t* header)
{
    *header = 0;
    uint8_t byte = 0;
    if (!Peek(1, &byte) || (byte == 0 && !SkipZeroBytes(&byte)))
        return false;
    TPacketHeaderInfo info;
    if (!CMainPacketHeaderMap::Get().Get(byte, &info))
    {
        RefuseUnknownHeader(byte);
        return false;
    }
    int recordSize = info.iPacketSize;
    if (info.iSizeKind != PACKET_SIZE_FIXED)
    {
        if (!FrameSizePrefixed(byte, info.iSizeKind, &recordSize))
            return false;
    }
    else if (!HasRecvBytes(recordSize))
    {
        return false;
    }
    *header = byte;
    m_headerBeforeLast = m_lastHeader;
    m_lastHeader = byte;
    m_currentRecordSize = recordSize;
    m_currentRecordStartUnread = GetRecvBufferSize();
    return true;
}
