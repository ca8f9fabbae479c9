#include "PlayableSession.h"

#include "ByteWriter.h"
#include "GameRecordsMap.h"
#include "InventoryGrid.h"
#include "RecordReader.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace protocolpeer
{
namespace
{
using wire::ReadText;
using wire::ReadU32;

constexpr uint8_t kShopNotEnoughMoney = 5;
constexpr int64_t kSellShare = 5; // the shopkeeper pays a fifth of his price
constexpr uint8_t kTypeNpc = 1;
constexpr uint8_t kTypePlayer = 6;
constexpr uint32_t kHeroRace = 0;
constexpr uint32_t kShopkeeperRace = 9001;
constexpr uint8_t kEmpire = 1;
constexpr uint32_t kLoopbackNetOrder = 0x0100007f; // 127.0.0.1 as the connect routine stores it
constexpr uint16_t kInventoryCells = 180;
constexpr uint32_t kTraderArmor = 11209;
constexpr uint32_t kTraderWeapon = 19;
constexpr std::size_t kChatHeadSize = 4; // header, length, type
constexpr std::size_t kWhisperNameSize = 25;
constexpr std::size_t kWhisperHeadSize = 3 + kWhisperNameSize; // header, length, partner

// Values only the client told them knows: the login's random key and the guild's upload values.
uint32_t Scrambled(uint32_t value)
{
    value ^= value >> 16;
    value *= 0x7FEB352Du;
    value ^= value >> 15;
    value *= 0x846CA68Bu;
    return value ^ (value >> 16);
}

struct StartItem
{
    uint32_t vnum;
    uint32_t count;
    std::array<std::pair<uint8_t, int16_t>, 7> attrs{};
    std::array<int32_t, 4> sockets{};
};
// The sword carries a bonus for its tooltip (500 maximum HP, apply type 1), a spirit stone in
// its first socket and an empty second one (1).
constexpr uint32_t kSwordStone = 28030;
const StartItem kStartItems[] = {{19, 1, {{{1, 500}}}, {int32_t(kSwordStone), ItemActions::kEmptySocket, 0, 0}},
                                 {11209, 1},
                                 {27001, 50},
                                 {27004, 20}};

// The wheel of fortune: every wheel costs one red potion a spin and offers the same four items;
// a spin puts them on the wheel and stops on segment 2, and the report that the spin has been
// shown brings the prize of that segment. The texts reach the client as server commands.
constexpr uint8_t kChatTypeCommand = 5;
constexpr const char* kWheelContents = "MultiWheelData open#27001#1#19#1#27001#5#27004#3#11209#1#";
constexpr const char* kWheelSpinItems = "MultiWheelData data#19|1#27001|5#27004|3#11209|1#19|1#27001|5#27004|3#"
                                        "11209|1#19|1#27001|5#";
constexpr const char* kWheelSegment = "MultiWheelData wheel#2";
constexpr const char* kWheelPrize = "MultiWheelData gift#27004#3";

std::vector<std::vector<uint8_t>> AnswerWheel(const std::string& text)
{
    if (text.rfind("/multi_wheel wheel open ", 0) == 0)
        return {records::Chat(kChatTypeCommand, 0, kWheelContents)};
    if (text.rfind("/multi_wheel wheel start ", 0) == 0)
        return {records::Chat(kChatTypeCommand, 0, kWheelSpinItems), records::Chat(kChatTypeCommand, 0, kWheelSegment)};
    if (text == "/multi_wheel wheel done")
        return {records::Chat(kChatTypeCommand, 0, kWheelPrize)};
    return {};
}

// The crafting cube of any NPC makes two results; asked for the list, the peer sends it, and
// asked for their materials, the materials of both, as the cube's server commands.
constexpr const char* kCubeResults = "cube r_list 0 2 27004,1/11209,1";
constexpr const char* kCubeMaterials = "cube m_info 0 2 27001,5&19,1|11209,1@27004,3";

std::vector<std::vector<uint8_t>> AnswerCube(const std::string& text)
{
    if (text == "/cube r_info")
        return {records::Chat(kChatTypeCommand, 0, kCubeResults)};
    if (text == "/cube r_info 0 2")
        return {records::Chat(kChatTypeCommand, 0, kCubeMaterials)};
    return {};
}
} // namespace

PlayableSession::PlayableSession(int32_t x, int32_t y, uint16_t gamePort)
    : m_x(x), m_y(y), m_startX(x), m_startY(y), m_warpX(x),
      m_warpY(y), m_shopItems{{27001, 1, 50}, {27004, 1, 100}, {19, 1, 1000}, {kSwordStone, 1, 500}}, m_purse(kHeroVid),
      m_tradePartner(Inventory(), m_purse), m_offlineshops(Inventory(), m_purse), m_itemShop(Inventory()),
      m_mall(Inventory()), m_safebox(Inventory()), m_combat(Inventory(), kHeroVid, m_purse),
      m_items(
          m_inventory, m_combat, m_purse,
          [this](uint32_t armor, uint32_t weapon) {
              records::Actor hero = HeroActor();
              hero.armor = armor;
              hero.weapon = weapon;
              return records::CharacterUpdate(hero);
          },
          kShopkeeperVid),
      m_social(kHeroVid, TradePartner::kVid, TradePartner::kName)
{
    SetGamePort(gamePort);
    // Until a character is selected, the world is entered as the sample account's.
    m_hero.name = "Hero";
    m_hero.level = 1;
}

void PlayableSession::SetWarpPosition(int32_t x, int32_t y)
{
    m_warpX = x;
    m_warpY = y;
}

std::vector<PlayableSession::Record> PlayableSession::Tick(uint32_t now)
{
    m_now = now;
    if (m_entryWaiting && !EntryGateClosed())
    {
        m_entryWaiting = false;
        return EnterWorld();
    }
    if (!m_inWorld)
        return {};
    CountPlayTime(now);
    if (m_enteredAt && now - *m_enteredAt >= kEntryWarpDelayMs)
    {
        const uint16_t port = m_entryWarpPort;
        m_enteredAt.reset();
        m_entryWarpPort = 0;
        m_inWorld = false;
        return {records::Warp(m_x, m_y, kLoopbackNetOrder, port)};
    }
    return m_combat.Tick(now);
}

void PlayableSession::CountPlayTime(uint32_t now)
{
    constexpr uint32_t kMinuteMs = 60000;
    const uint32_t minutes = (now - m_playCountedTo) / kMinuteMs;
    if (minutes == 0)
        return;
    m_playCountedTo += minutes * kMinuteMs;
    m_hero.playMinutes += minutes;
    if (m_account && m_account->slots[m_slot] && m_account->slots[m_slot]->id == m_hero.id)
        m_account->slots[m_slot]->playMinutes = m_hero.playMinutes;
}

void PlayableSession::SetChannelPort(uint8_t channel, uint16_t port)
{
    if (channel >= 1 && channel <= kChannels)
        m_channelPorts[channel - 1] = port;
}

uint16_t PlayableSession::ChannelPort(uint8_t channel) const
{
    if (channel < 1 || channel > kChannels || m_channelPorts[channel - 1] == 0)
        return m_channelPorts[0];
    return m_channelPorts[channel - 1];
}

std::vector<uint16_t> PlayableSession::ChannelPorts() const
{
    std::vector<uint16_t> ports;
    for (uint8_t channel = 1; channel <= kChannels; ++channel)
        ports.push_back(ChannelPort(channel));
    return ports;
}

void PlayableSession::SetChannel(uint8_t channel)
{
    if (channel >= 1 && channel <= kChannels)
        m_channel = channel;
}

std::vector<PlayableSession::Record> PlayableSession::Greeting(uint32_t now) const
{
    return {records::Phase(1), records::Handshake(1, now, 0)};
}

records::Actor PlayableSession::Actor(uint32_t vid, const std::string& name, uint8_t type, uint32_t race, int32_t dx,
                                      int32_t dy) const
{
    records::Actor actor;
    actor.vid = vid;
    actor.name = name;
    actor.type = type;
    actor.race = race;
    actor.x = m_x + dx;
    actor.y = m_y + dy;
    actor.empire = kEmpire;
    actor.level = 1;
    return actor;
}

records::Actor PlayableSession::HeroActor() const
{
    records::Actor hero = Actor(kHeroVid, m_hero.name, kTypePlayer, m_hero.race, 0, 0);
    hero.guild = SocialCircle::kGuildId;
    hero.pkMode = m_settings.PkMode();
    return hero;
}

records::Item PlayableSession::PlaceInInventory(uint32_t vnum, uint32_t count)
{
    records::Item item;
    item.vnum = vnum;
    item.count = count;
    const uint16_t cell = InventoryGrid::FirstFree(m_inventory, vnum).value_or(kInventoryCells);
    item.cell = cell;
    m_inventory[cell] = item;
    return item;
}

InventoryView PlayableSession::Inventory()
{
    return {[this](uint8_t window, uint16_t cell) { return FindInInventory(window, cell); },
            [this](uint32_t vnum, uint32_t count) { return PlaceInInventory(vnum, count); },
            [this](uint8_t window, uint16_t cell) { return TakeFromInventory(window, cell); }};
}

std::optional<records::Item> PlayableSession::FindInInventory(uint8_t window, uint16_t cell) const
{
    const auto found = m_inventory.find(cell);
    if (window != 1 || found == m_inventory.end())
        return std::nullopt;
    return found->second;
}

PlayableSession::Record PlayableSession::TakeFromInventory(uint8_t window, uint16_t cell)
{
    records::Item empty;
    empty.window = window;
    empty.cell = cell;
    m_inventory.erase(cell);
    return records::ItemSetNew(empty);
}

uint32_t PlayableSession::IssueLoginKey()
{
    m_loginKeys.insert(m_nextLoginKey);
    return m_nextLoginKey++;
}

std::vector<PlayableSession::Record> PlayableSession::AnswerLogin(const Record& record)
{
    // Both logins begin with the header and the login id (31); a login by key has the key next,
    // and only a key the account server handed out is taken.
    constexpr std::size_t kLoginAt = 1;
    constexpr std::size_t kKeyAt = kLoginAt + 31;
    if (record[0] == 236 && (record.size() < kKeyAt + 4 || !m_loginKeys.count(ReadU32(record, kKeyAt))))
    {
        std::fprintf(stderr, "protocolpeer: a login with a key the account server did not hand out is refused\n");
        return {records::LoginFailure("BESAMEKEY")};
    }
    if (record.size() < kKeyAt)
        return {};
    m_account = &m_accounts.Open(ReadText(record, kLoginAt, 31));
    m_inWorld = false;
    ++m_logins;
    m_loginValues = {m_logins, Scrambled(m_logins)};
    m_marks.AddLogin(m_loginValues.first, m_loginValues.second);
    std::vector<Record> out;
    if (m_account->empire != 0)
        out.push_back(records::Empire(m_account->empire));
    out.push_back(LoginSuccess());
    out.push_back(records::Phase(3));
    return out;
}

records::Character PlayableSession::Listed(const records::Character& character) const
{
    records::Character listed = character;
    listed.addressNetOrder = kLoopbackNetOrder;
    listed.port = ChannelPort(m_channel);
    return listed;
}

PlayableSession::Record PlayableSession::LoginSuccess() const
{
    return records::LoginSuccess(CharacterList(), true, {}, {}, m_loginValues.first, m_loginValues.second);
}

std::vector<records::Character> PlayableSession::CharacterList() const
{
    std::vector<records::Character> list(AccountBook::kSlots);
    for (std::size_t i = 0; m_account && i < list.size(); ++i)
        if (m_account->slots[i])
            list[i] = Listed(*m_account->slots[i]);
    return list;
}

std::vector<PlayableSession::Record> PlayableSession::AnswerEmpire(const Record& record)
{
    constexpr uint8_t kEmpires = 3;
    if (!m_account || record.size() < 2 || record[1] < 1 || record[1] > kEmpires)
    {
        std::fprintf(stderr, "protocolpeer: an empire choice outside a login or of no empire is ignored\n");
        return {};
    }
    m_account->empire = record[1];
    return {records::Empire(m_account->empire)};
}

// Header, slot, name (25), race (16-bit), shape, four start values.
std::vector<PlayableSession::Record> PlayableSession::AnswerCreate(const Record& record)
{
    constexpr std::size_t kRaceAt = 27;
    constexpr uint16_t kRaces = 8;
    if (!m_account || record.size() < kRaceAt + 2)
    {
        std::fprintf(stderr, "protocolpeer: a character creation outside a login is refused\n");
        return {records::CreateFailure(AccountBook::kCreateRefused)};
    }
    const uint8_t slot = record[1];
    const uint16_t race = uint16_t(record[kRaceAt] | record[kRaceAt + 1] << 8);
    const std::optional<uint8_t> refusal =
        race < kRaces ? m_accounts.Create(*m_account, slot, ReadText(record, 2, 25), uint8_t(race))
                      : std::optional<uint8_t>(AccountBook::kCreateRefused);
    if (refusal)
        return {records::CreateFailure(*refusal)};
    return {records::PlayerCreateSuccess(slot, Listed(*m_account->slots[slot]))};
}

// Header, slot, private code (8).
std::vector<PlayableSession::Record> PlayableSession::AnswerDelete(const Record& record)
{
    if (!m_account || record.size() < 10 || !m_accounts.Delete(*m_account, record[1], ReadText(record, 2, 8)))
        return {records::DeleteFailure()};
    return {records::DeleteSuccess(record[1])};
}

// Header, slot, new name (25).
std::vector<PlayableSession::Record> PlayableSession::AnswerRename(const Record& record)
{
    if (!m_account || record.size() < 27)
        return {records::CreateFailure(AccountBook::kCreateRefused)};
    const uint8_t slot = record[1];
    if (const std::optional<uint8_t> refusal = m_accounts.Rename(*m_account, slot, ReadText(record, 2, 25)))
        return {records::CreateFailure(*refusal)};
    return {records::ChangeName(m_account->slots[slot]->id, m_account->slots[slot]->name)};
}

void PlayableSession::TakeBelongings()
{
    const std::pair<uint32_t, std::string> hero{m_hero.id, m_hero.name};
    if (m_belongingsOf == hero)
        return;
    m_belongingsOf = hero;
    m_purse.Reset();
    m_inventory.clear();
    for (const StartItem& start : kStartItems)
    {
        records::Item& item = m_inventory[PlaceInInventory(start.vnum, start.count).cell];
        item.attrs = start.attrs;
        item.sockets = start.sockets;
    }
}

std::vector<PlayableSession::Record> PlayableSession::AnswerSelect(const Record& record)
{
    if (!m_account || record.size() < 2 || record[1] >= AccountBook::kSlots || !m_account->slots[record[1]])
    {
        std::fprintf(stderr, "protocolpeer: the selection of an empty slot is ignored\n");
        return {};
    }
    m_slot = record[1];
    m_hero = *m_account->slots[m_slot];
    m_settings.Reset();
    TakeBelongings();
    m_itemShop.Reset(m_hero.name);
    m_inWorld = false;
    m_combat.Reset(m_x, m_y, m_hero.level, m_hero.name);
    return {records::Phase(4),
            records::MainCharacter4(kHeroVid, m_hero.race, m_hero.name, "", 1.0f, m_x, m_y, 0, m_account->empire, 0),
            records::Points(m_combat.HeroPoints())};
}

// The character goes to the other place of the map: the client connects again to this
// channel's port and enters the world there through the loading phase.
std::vector<PlayableSession::Record> PlayableSession::AnswerWarp()
{
    const bool atStart = m_x == m_startX && m_y == m_startY;
    m_x = atStart ? m_warpX : m_startX;
    m_y = atStart ? m_warpY : m_startY;
    m_inWorld = false;
    return {records::Warp(m_x, m_y, kLoopbackNetOrder, ChannelPort(m_channel))};
}

std::vector<PlayableSession::Record> PlayableSession::HeroAdd(int32_t x, int32_t y) const
{
    records::Actor hero = HeroActor();
    hero.x = x;
    hero.y = y;
    return {records::CharacterAdd(hero), records::CharacterAdditionalInfo(hero)};
}

// Back to life where the character fell, or at the place it entered the world.
std::vector<PlayableSession::Record> PlayableSession::AnswerRestart(bool town)
{
    const int32_t x = town ? m_x : m_combat.HeroX();
    const int32_t y = town ? m_y : m_combat.HeroY();
    std::vector<Record> out = HeroAdd(x, y);
    if (!m_combat.Revive(x, y, &out))
    {
        std::fprintf(stderr, "protocolpeer: a restart of a living character is ignored\n");
        return {};
    }
    out.push_back(records::Chat(kChatTypeCommand, 0, "CloseRestartWindow"));
    // A trade the character died in is over: the client's trade window closes with it.
    for (Record& end : m_tradePartner.Close())
        out.push_back(std::move(end));
    return out;
}

// The records of the game phase go only to a client in the world: a client in the selection
// would not take them.
bool PlayableSession::InWorld(const Record& record) const
{
    if (!m_inWorld)
        std::fprintf(stderr, "protocolpeer: request %u outside the world is ignored\n", record[0]);
    return m_inWorld;
}

std::vector<PlayableSession::Record> PlayableSession::AnswerFight(const Record& record)
{
    std::vector<Record> out = m_combat.Answer(record, m_now);
    // A level reached stays with the character.
    m_hero.level = uint8_t(m_combat.HeroPoints()[1]);
    if (m_account && m_account->slots[m_slot] && m_account->slots[m_slot]->id == m_hero.id)
        m_account->slots[m_slot]->level = m_hero.level;
    return out;
}

std::vector<PlayableSession::Record> PlayableSession::AnswerChannelChange(const std::string& text) const
{
    const std::string number = text.substr(text.find(' ') + 1);
    const bool valid = number.size() == 1 && number[0] >= '1' && number[0] < char('1' + kChannels);
    if (!valid || number[0] - '0' == m_channel)
    {
        std::fprintf(stderr, "protocolpeer: a change to no other channel is ignored\n");
        return {};
    }
    // The client connects to the other channel's port and enters the same character there.
    return {records::Warp(m_x, m_y, kLoopbackNetOrder, ChannelPort(uint8_t(number[0] - '0')))};
}

bool PlayableSession::EntryGateClosed() const
{
    std::error_code error;
    return !m_entryGate.empty() && !std::filesystem::exists(m_entryGate, error);
}

std::vector<PlayableSession::Record> PlayableSession::EnterWorld()
{
    std::vector<Record> out{records::Phase(5)};
    // The guild first: the name tails of the characters that come next show its name.
    m_social.Reset(m_hero.id, m_hero.name);
    for (const Record& social : m_social.WorldRecords())
        out.push_back(social);
    // The leader may upload the guild's mark with these.
    ++m_entries;
    m_markUploadValues = {m_entries, Scrambled(m_entries ^ SocialCircle::kGuildId)};
    m_marks.AllowUpload(SocialCircle::kGuildId, m_markUploadValues.first, m_markUploadValues.second);
    out.push_back(records::MarkUploadValues(m_markUploadValues.first, m_markUploadValues.second));
    // The trading partner comes dressed in the plate armour and with the sword, so that a player
    // sees what the equipment looks like before wearing it.
    records::Actor trader = Actor(TradePartner::kVid, TradePartner::kName, kTypePlayer, kHeroRace, -300, 0);
    trader.armor = kTraderArmor;
    trader.weapon = kTraderWeapon;
    std::vector<records::Actor> actors{HeroActor(),
                                       Actor(kShopkeeperVid, "Shopkeeper", kTypeNpc, kShopkeeperRace, 300, 0), trader};
    // The client holds back an NPC or a player until its additional record names it; any other
    // character (a monster) is added at once under its race's name and takes no such record.
    for (const records::Actor& actor : actors)
    {
        out.push_back(records::CharacterAdd(actor));
        if (actor.type == kTypeNpc || actor.type == kTypePlayer)
            out.push_back(records::CharacterAdditionalInfo(actor));
    }
    m_combat.Reset(m_x, m_y, m_hero.level, m_hero.name);
    // A trade or a switchbot left running when the client went away (or back to the selection)
    // would refuse the next trade request and keep its slot busy: the new entry starts without.
    m_tradePartner.Close();
    m_switchbot.Reset();
    for (const Record& monster : m_combat.MonsterAdds())
        out.push_back(monster);
    m_inWorld = true;
    m_playCountedTo = m_now;
    if (m_entryWarpPort != 0 && !m_enteredAt)
        m_enteredAt = m_now;
    TakeBelongings();
    for (const auto& [cell, item] : m_inventory)
        out.push_back(records::ItemSetNew(item));
    out.push_back(records::QuestBegin(SocialCircle::kLetterQuest, "A letter for Hero", "scroll_open.tga"));
    out.push_back(records::CurrentChannel(m_channel));
    return out;
}

// What "/help" tells the player: the commands this server takes from the chat line.
std::vector<PlayableSession::Record> PlayableSession::Help()
{
    static constexpr const char* kLines[] = {
        "Commands of this server:",
        "/quit - leave the game, /logout - back to the login, /phase_select - back to the selection",
        "/change_channel N - move to channel 1 to 4, /warp - travel to the warp point",
        "/restart_here, /restart_town - come back to life after a fall",
        "/safebox_password X - open the storage, /safebox_close - close it",
        "/otosat baslat, /otosat durdur, /otosat temizle - start, stop or clear the automatic sale",
    };
    constexpr uint8_t kChatTypeInfo = 1;
    std::vector<Record> out;
    for (const char* line : kLines)
        out.push_back(records::Chat(kChatTypeInfo, 0, line));
    return out;
}

std::vector<PlayableSession::Record> PlayableSession::AnswerChat(const Record& record, bool* close)
{
    if (record.size() <= kChatHeadSize)
        return {};
    const uint8_t type = record[3];
    std::string text(record.begin() + kChatHeadSize, record.end());
    const std::size_t zero = text.find('\0');
    if (zero != std::string::npos)
        text.resize(zero);
    // Ending the game: the server tells the client to quit, and the client closes the
    // connection itself. Logging out closes it here, which takes the client back to the login.
    if (text == "/quit")
        return {records::Chat(kChatTypeCommand, 0, "quit")};
    if (text == "/logout")
    {
        // The world is left with the connection: the next connection is greeted and logs in
        // before it hears of the field again.
        m_inWorld = false;
        *close = true;
        return {};
    }
    if (text == "/phase_select")
    {
        m_inWorld = false;
        return {records::Phase(3), LoginSuccess()};
    }
    if (text.rfind("/change_channel ", 0) == 0)
        return InWorld(record) ? AnswerChannelChange(text) : std::vector<Record>{};
    if (text == "/warp")
        return InWorld(record) ? AnswerWarp() : std::vector<Record>{};
    if (text == "/restart_here" || text == "/restart_town")
        return InWorld(record) ? AnswerRestart(text == "/restart_town") : std::vector<Record>{};
    if (ItemShop::Handles(text))
        return m_itemShop.Answer(text);
    if (PlayerSettings::Handles(text))
        return InWorld(record) ? m_settings.Answer(text, HeroActor()) : std::vector<Record>{};
    if (AutoPlay::Handles(text))
        return m_autoPlay.Answer(text);
    if (Safebox::Handles(text))
        return m_safebox.AnswerCommand(text);
    if (ItemMall::Handles(text))
        return InWorld(record) ? m_mall.AnswerCommand(text) : std::vector<Record>{};
    if (text.rfind("/multi_wheel ", 0) == 0)
        return AnswerWheel(text);
    if (text.rfind("/cube r_info", 0) == 0)
        return AnswerCube(text);
    if (text == "/help")
        return Help();
    if (text.empty() || text[0] == '/')
        return {};
    // The echo stays within what a chat record of the server carries.
    constexpr std::size_t kEchoMax = 8192;
    return {records::Chat(type, kHeroVid, (m_hero.name + " : " + text).substr(0, kEchoMax))};
}

std::vector<PlayableSession::Record> PlayableSession::AnswerWhisper(const Record& record) const
{
    if (record.size() <= kWhisperHeadSize)
        return {};
    const auto nameBegin = record.begin() + 3;
    const std::string partner(nameBegin, std::find(nameBegin, nameBegin + kWhisperNameSize, uint8_t(0)));
    std::string text(record.begin() + kWhisperHeadSize, record.end());
    text.resize(std::min(text.find('\0'), text.size()));
    if (partner.empty() || text.empty())
        return {};
    // The partner is always online and says the same words back, as a normal whisper.
    constexpr std::size_t kEchoMax = 8192;
    return {records::Whisper(0, partner, text.substr(0, kEchoMax))};
}

std::vector<PlayableSession::Record> PlayableSession::AnswerShop(const Record& record)
{
    // Only a shop being visited answers: the client's own end of a visit the server ended is
    // not answered again.
    if (record.size() < 2 || !m_shopOpen)
        return {};
    if (record[1] == 0)
    {
        m_shopOpen = false;
        return {records::ShopEnd()};
    }
    // Buying: header, sub-header, count, slot. The price leaves the purse; without enough money
    // the shop says so.
    if (record[1] == 1 && record.size() >= 4 && record[3] < m_shopItems.size())
    {
        const records::ShopItem& bought = m_shopItems[record[3]];
        const std::optional<Record> paid = m_purse.Pay(bought.price);
        if (!paid)
            return {records::ShopError(kShopNotEnoughMoney)};
        return {*paid, records::ItemSetNew(PlaceInInventory(bought.vnum, bought.count))};
    }
    // Selling: header, sub-header, cell (2); header, sub-header, window, cell, count (3). The
    // shopkeeper takes whatever the cell holds: it comes back empty.
    if (record[1] == 2 && record.size() >= 3)
        return Sell(1, record[2]);
    if (record[1] == 3 && record.size() >= 4)
        return Sell(record[2], record[3]);
    return {};
}

std::vector<PlayableSession::Record> PlayableSession::Sell(uint8_t window, uint16_t cell)
{
    // The shopkeeper pays a fifth of his own price for each piece of what he sells too, nothing
    // for anything else.
    const std::optional<records::Item> sold = FindInInventory(window, cell);
    if (!sold)
        return {};
    int64_t price = 0;
    for (const records::ShopItem& offered : m_shopItems)
        if (offered.vnum == sold->vnum)
            price = offered.price / kSellShare * sold->count;
    std::vector<Record> out{TakeFromInventory(window, cell)};
    if (price > 0)
        out.push_back(m_purse.Receive(price));
    return out;
}

std::vector<PlayableSession::Record> PlayableSession::Answer(const Record& record, bool* close)
{
    *close = false;
    if (record.empty())
        return {};
    switch (record[0])
    {
    case 255: return {records::Phase(2)};
    case 1:
    case 236: return AnswerLogin(record);
    case 4: return AnswerCreate(record);
    case 5: return AnswerDelete(record);
    case 6: return AnswerSelect(record);
    case 90: return AnswerEmpire(record);
    case 106: return AnswerRename(record);
    case 11:
    case 13:
    case 16:
    case 17:
    case 18:
    case 21:
    case 22:
    case 83:
    case 60:
    case 96: return InWorld(record) ? m_items.Answer(record) : std::vector<Record>{};
    case 29:
    case 66:
    case 67:
    case 72:
    case 73:
    case 74:
    case 75:
    case 76:
    case 78:
    case 80: return InWorld(record) ? m_social.Answer(record) : std::vector<Record>{};
    case 2:
    case 7:
    case 8:
    case 15:
    case 51:
    case 52:
    case 54:
    case 61: return InWorld(record) ? AnswerFight(record) : std::vector<Record>{};
    case 10:
        if (EntryGateClosed())
        {
            std::fprintf(stderr, "protocolpeer: entering the world waits for %s\n", m_entryGate.c_str());
            m_entryWaiting = true;
            return {};
        }
        return EnterWorld();
    case 3: return AnswerChat(record, close);
    case 19: return AnswerWhisper(record);
    case 26:
        if (record.size() >= 5 &&
            uint32_t(record[1] | record[2] << 8 | record[3] << 16 | uint32_t(record[4]) << 24) == kShopkeeperVid)
        {
            m_shopOpen = true;
            return {records::ShopStart(kShopkeeperVid, m_shopItems)};
        }
        return {};
    case 27: return m_tradePartner.Answer(record);
    case 70:
    case 71:
    case 77: return m_safebox.Answer(record);
    case 69: return InWorld(record) ? m_mall.Answer(record) : std::vector<Record>{};
    case 50: return AnswerShop(record);
    case 119: return m_offlineshops.Answer(record);
    case 233: return m_treasureHunt.Answer(record);
    case 120: return InWorld(record) ? m_switchbot.Answer(record) : std::vector<Record>{};
    default: return {};
    }
}
} // namespace protocolpeer
