#pragma once

#include "AccountBook.h"
#include "CombatField.h"
#include "GameRecords.h"
#include "GameRecordsAutoPlay.h"
#include "GameRecordsFeatureWindows.h"
#include "GuildMarks.h"
#include "ItemActions.h"
#include "ItemMall.h"
#include "ItemShop.h"
#include "OfflineshopMarket.h"
#include "PlayerSettings.h"
#include "Safebox.h"
#include "ServerRecords.h"
#include "SocialCircle.h"
#include "SwitchbotService.h"
#include "TradePartner.h"
#include "TreasureHuntEvent.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace protocolpeer
{
// The game server's side of a small session to play by hand: one character ("Hero") led into
// a field with a few monsters and a shopkeeper around it, an inventory with items, a quest
// letter, chat lines echoed back, whispers answered by their partner with the same words, and
// the shopkeeper's shop (opened by clicking him, buying puts the item into the next free
// inventory cell, selling empties the cell), and any player's offline shop (opened by the
// offline-shop request, holding one sword; buying it takes it out of the shop), a search that
// finds that sword, and any player's auction of it (a bid comes back as its newest offer), and
// the treasure-hunt event (TreasureHuntEvent), a character to trade with (TradePartner) and the
// player's safebox (Safebox).
class PlayableSession
{
public:
    using Record = std::vector<uint8_t>;

    static constexpr uint32_t kHeroVid = 1000;
    static constexpr uint32_t kShopkeeperVid = 2000;
    static constexpr uint32_t kFirstMonsterVid = CombatField::kFirstMonsterVid;
    static constexpr int kMonsterCount = CombatField::kMonsterCount;

    static constexpr std::size_t kChannels = 4;

    // x, y: the hero's place in global map coordinates; the others stand around it. gamePort is
    // the port the character list names, that of every channel.
    PlayableSession(int32_t x, int32_t y, uint16_t gamePort);
    // The port is known once the game server listens: every channel is served there.
    void SetGamePort(uint16_t gamePort) { m_channelPorts.fill(gamePort); }
    // The game port of a channel (1 to 4) served on a port of its own; a channel without one is
    // served on channel 1's.
    void SetChannelPort(uint8_t channel, uint16_t port);
    uint16_t ChannelPort(uint8_t channel) const;
    // Every channel's game port, channel 1 first.
    std::vector<uint16_t> ChannelPorts() const;
    // The channel (1 to 4) of the game connection the player is on.
    void SetChannel(uint8_t channel);
    void SetPrivateCode(std::string code) { m_accounts.SetPrivateCode(std::move(code)); }

    // The other place of the map that "/warp" takes the character to (and back from).
    void SetWarpPosition(int32_t x, int32_t y);
    // How far south of the character the monsters stand when it enters the world.
    void SetFieldDistance(int32_t distance) { m_combat.SetFieldDistance(distance); }
    // Whether the monsters stand at their places until hit.
    void SetStillMonsters(bool still) { m_combat.SetStillMonsters(still); }
    // How far apart they stand.
    void SetFieldSpacing(int32_t spacing) { m_combat.SetFieldSpacing(spacing); }
    // The map's blocked cells, which the monsters keep out of.
    void SetBlockedCells(BlockedCells cells) { m_combat.SetBlockedCells(std::move(cells)); }
    // The first entry into the world is followed, after kEntryWarpDelayMs, by a warp to this port
    // on loopback (one where nothing listens shows the client's way back from a failed warp).
    void SetEntryWarpPort(uint16_t port) { m_entryWarpPort = port; }
    static constexpr uint32_t kEntryWarpDelayMs = 2000;
    // While the file does not exist, entering the world waits: the client stays in its loading
    // window, which a test can look at for as long as it needs, then creates the file.
    void HoldEntryUntil(std::string file) { m_entryGate = std::move(file); }
    // The session's clock moves on to now (milliseconds); what happens on the field up to then.
    std::vector<Record> Tick(uint32_t now);
    const CombatField& Combat() const { return m_combat; }

    // What the server sends when a client connects.
    std::vector<Record> Greeting(uint32_t now) const;
    // The answer to one client record; *close becomes true when the client asked to leave.
    std::vector<Record> Answer(const Record& record, bool* close);

    const std::vector<records::ShopItem>& ShopItems() const { return m_shopItems; }
    const OfflineshopMarket& Offlineshops() const { return m_offlineshops; }
    const SwitchbotService& Switchbot() const { return m_switchbot; }
    const TradePartner& Trade() const { return m_tradePartner; }
    // The guild-mark server's marks, which take logins and uploads by the values this session
    // hands out: each login's handle and random key (in its login success record) and, on each
    // entry into the world, the upload values of the character's guild (record 161).
    GuildMarks& Marks() { return m_marks; }
    // The handle and random key of the current login.
    std::pair<uint32_t, uint32_t> LoginValues() const { return m_loginValues; }
    std::pair<uint32_t, uint32_t> MarkUploadValues() const { return m_markUploadValues; }
    // A login key for the account server to hand out; a login by key must bring one of these.
    uint32_t IssueLoginKey();

private:
    std::vector<Record> AnswerLogin(const Record& record);
    std::vector<Record> AnswerEmpire(const Record& record);
    std::vector<Record> AnswerCreate(const Record& record);
    std::vector<Record> AnswerDelete(const Record& record);
    std::vector<Record> AnswerRename(const Record& record);
    std::vector<Record> AnswerSelect(const Record& record);
    // The character in play's bag and money: the start's for a character other than the last.
    void TakeBelongings();
    std::vector<Record> AnswerChannelChange(const std::string& text) const;
    std::vector<Record> AnswerWarp();
    std::vector<Record> AnswerRestart(bool town);
    std::vector<Record> AnswerFight(const Record& record);
    bool InWorld(const Record& record) const;
    std::vector<Record> HeroAdd(int32_t x, int32_t y) const;
    // The character in play as the add and update records show it (in the sample guild).
    records::Actor HeroActor() const;
    std::vector<records::Character> CharacterList() const;
    // The character list with the current login's values.
    Record LoginSuccess() const;
    records::Character Listed(const records::Character& character) const;
    std::vector<Record> EnterWorld();
    bool EntryGateClosed() const;
    std::vector<Record> AnswerChat(const Record& record, bool* close);
    static std::vector<Record> Help();
    std::vector<Record> AnswerWhisper(const Record& record) const;
    std::vector<Record> AnswerShop(const Record& record);
    std::vector<Record> Sell(uint8_t window, uint16_t cell);
    records::Actor Actor(uint32_t vid, const std::string& name, uint8_t type, uint32_t race, int32_t dx,
                         int32_t dy) const;
    records::Item PlaceInInventory(uint32_t vnum, uint32_t count);
    std::optional<records::Item> FindInInventory(uint8_t window, uint16_t cell) const;
    InventoryView Inventory();
    // Adds the whole minutes spent in the world up to now to the character's play time.
    void CountPlayTime(uint32_t now);
    // The record that empties the cell; the cell is free again.
    Record TakeFromInventory(uint8_t window, uint16_t cell);

    int32_t m_x; // where the character enters the world
    int32_t m_y;
    int32_t m_startX;
    int32_t m_startY;
    int32_t m_warpX;
    int32_t m_warpY;
    uint32_t m_now = 0;
    bool m_inWorld = false;
    uint32_t m_playCountedTo = 0;        // the time up to which the play time in the world is counted
    uint16_t m_entryWarpPort = 0;        // 0: no warp after the entry
    std::optional<uint32_t> m_enteredAt; // when the pending entry warp's entry happened
    std::string m_entryGate;
    bool m_entryWaiting = false; // an entry was asked for while the gate was closed
    std::array<uint16_t, kChannels> m_channelPorts;
    uint8_t m_channel = 1;
    AccountBook m_accounts;
    AccountBook::Account* m_account = nullptr; // the logged-in account
    records::Character m_hero;                 // the character in play
    std::size_t m_slot = 0;                    // its slot
    std::vector<records::ShopItem> m_shopItems;
    std::map<uint16_t, records::Item> m_inventory; // the inventory's filled cells and what they hold
    // The character (id and name) whose bag and money m_inventory and m_purse hold: they are its
    // own from its first selection on, and a later entry (a channel change, a warp, the selection
    // again) finds them as it left them.
    std::optional<std::pair<uint32_t, std::string>> m_belongingsOf;
    bool m_shopOpen = false;
    uint32_t m_nextLoginKey = 0x1234567;
    std::set<uint32_t> m_loginKeys;
    GuildMarks m_marks;
    uint32_t m_logins = 0;
    std::pair<uint32_t, uint32_t> m_loginValues;
    uint32_t m_entries = 0;
    std::pair<uint32_t, uint32_t> m_markUploadValues;
    AutoPlay m_autoPlay;
    TreasureHuntEvent m_treasureHunt;
    SwitchbotService m_switchbot;
    Purse m_purse;
    TradePartner m_tradePartner;
    OfflineshopMarket m_offlineshops;
    ItemShop m_itemShop;
    ItemMall m_mall;
    Safebox m_safebox;
    CombatField m_combat;
    ItemActions m_items;
    SocialCircle m_social;
    PlayerSettings m_settings;
};
} // namespace protocolpeer
