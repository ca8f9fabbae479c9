// Every header of the game phase's dispatch table reaches a receiver that takes exactly its
// record: one record per header as the game-server peer builds it, checked against the client's
// header map, delivered whole and one byte at a time over the state the receivers fill.
#include "RecordFeedFixture.h"

#include "GameRecords.h"
#include "GameRecordsCombat.h"
#include "GameRecordsFeatureWindows.h"
#include "GameRecordsMap.h"
#include "GameRecordsOfflineshop.h"
#include "GameRecordsPoints.h"
#include "GameRecordsQuest.h"
#include "GameRecordsSocial.h"
#include "GameRecordsTrade.h"
#include "base/RepeatedTextFilter.h"
#include "gamedata/PythonChangeLook.h"
#include "gamedata/PythonExchange.h"
#include "gamedata/PythonGuild.h"
#include "gamedata/PythonSafeBox.h"
#include "gamedata/PythonShop.h"
#include "gamedata/PythonSwitchbot.h"
#include "gamedata/PythonZubrakShop.h"
#include "interface/AbstractChat.h"
#include "net/PacketHeaderMap.h"
#include "tables/ItemData.h"
#include "tables/ItemManager.h"
#include "tables/PythonNonPlayer.h"

#include <algorithm>
#include <array>
#include <random>
#include <set>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's own count of live allocations (its interface header does not come with
// the compiler).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace rec = protocolpeer::records;
using protocolpeer::ByteWriter;

namespace
{
struct SHeaderCase
{
    int header;
    std::vector<uint8_t> record;
};

rec::Actor Monster()
{
    rec::Actor actor;
    actor.vid = 50;
    actor.name = "Wolf";
    actor.type = CInstanceBase::INSTANCE_TYPE_ENEMY;
    actor.race = 101;
    return actor;
}

// The records of the trade-side windows, as small as they come.
std::vector<SHeaderCase> TradeFamilyCases()
{
    rec::RefineDialog refine;
    refine.cell = 7;
    refine.resultVnum = 1234;
    rec::RefineDialog refineNew = refine;
    refineNew.type = 3;
    return {
        {39, rec::ShopSign(50, "Sign")},
        {42, rec::Exchange(0, false, 50)},
        {95, rec::RefineInformation(refine)},
        {99, rec::EquipmentView(50, {})},
        {119, rec::RefineInformationNew(refineNew)},
        {163, rec::Switchbot(9, {1})},
        {234, rec::ExchangeLog(7, {1})},
        {235, rec::ItemShopMainPage(500, 3, {}, 9999)},
        {239, rec::ChangeLook(0, 25000, 0, 0, 0)},
    };
}

std::vector<SHeaderCase> PeerCases()
{
    const rec::Actor monster = Monster();
    rec::Item item;
    item.cell = 4;
    item.vnum = 11;
    item.count = 1;
    const std::array<int16_t, 7> noAffects{};
    return {
        {1, rec::CharacterAdd(monster)},
        {2, rec::CharacterDelete(60)},
        {3, rec::CharacterMove(50, 0, 0, 0, 100, 100, 0, 0)},
        {4, rec::Chat(0, 0, "hello")},
        {5, rec::MoveActors(15, {{40, 900, 901}})},
        {13, rec::VidRecord(13, 60)},
        {14, rec::VidRecord(14, 60)},
        {16, rec::Points({0, 10})},
        {17, rec::PointChange(0, 1, 0, 5)},
        {18, rec::Speed(50)},
        {19, rec::CharacterUpdate(monster)},
        {20, rec::ItemSet(item)},
        {21, rec::ItemSetNew(item)},
        {22, rec::ItemUse(1, 4)},
        {25, rec::ItemUpdate(item)},
        {26, rec::ItemGroundAdd({})},
        {27, rec::ItemGroundDel(1)},
        {28, rec::QuickSlotAdd(1, 1, 4)},
        {29, rec::QuickSlotDel(1)},
        {30, rec::QuickSlotSwap(1, 2)},
        {31, rec::ItemOwnership(1, "Owner")},
        {34, rec::Whisper(0, "Ann", "hi")},
        {36, rec::VidPair(50, 60)},
        {38, rec::ShopStart(50, {{27001, 1, 50}})},
        {40, rec::DuelStart({50})},
        {41, rec::PVP(50, 60, 1)},
        {43, rec::VidNotice(50)},
        {45, rec::Script(0, "[ENTER]")},
        {46, rec::QuestConfirm("Sure?", 10, 5)},
        {61, rec::Mount(50)},
        {62, rec::ActorPosition(50, 3)},
        {63, rec::Target(50, 50, 10, 20, "")},
        {69, rec::FlyTargeting(69, 50, 60, 0, 0)},
        {70, rec::CreateFly(1, 50, 60)},
        {71, rec::FlyTargeting(71, 50, 60, 0, 0)},
        {72, rec::SkillLevel({{1, 10}})},
        {74, rec::MessengerList(0, {{1, "Ann"}})},
        {75, rec::Guild(5, ByteWriter().U32(1).Bytes())},
        {76, rec::SkillLevelNew({})},
        {77, rec::PartyInvite(60)},
        {78, rec::PartyAdd(11, "Friend")},
        {79, rec::PartyUpdate(11, 1, 50, noAffects)},
        {80, rec::PartyRemove(11)},
        {81, rec::QuestInfo(1, 0)},
        {82, rec::RequestMakeGuild()},
        {83, rec::PartyParameter(1)},
        {84, rec::SafeboxMoney(5)},
        {85, rec::ItemSetNew(item, 85)},
        {86, rec::ByteRecord(86, 1)},
        {87, rec::ByteRecord(87, 0)},
        {88, rec::ByteRecord(88, 1)},
        {89, rec::Fishing(0, 60, 18)},
        {91, rec::PartyLink(11, 60)},
        {92, rec::PartyUnlink(11, 60)},
        {106, rec::Time(1000)},
        {110, rec::Compass(0)},
        {111, rec::WalkMode(50, 0)},
        {112, rec::ChangeSkillGroup(1)},
        {114, rec::SpecialEffect(9, 999)},
        {115, rec::NPCPositions({{1, "Smith", 7, 8}})},
        {120, rec::CharacterAdd2(monster)},
        {121, rec::CurrentChannel(1)},
        {122, rec::ByteRecord(122, 1)},
        {123, rec::TargetUpdate(1, 0, 0)},
        {124, rec::TargetDelete(1)},
        {125, rec::TargetCreate(1, "Goal", 0, 0)},
        {126, rec::AffectAdd({1, 2, 3, 4, 5, 6})},
        {127, rec::AffectRemove(1, 2)},
        {128, rec::ItemSetNew(item, 128)},
        {129, rec::ByteRecord(129, 1)},
        {130, rec::GuildAreaList({})},
        {131, rec::LoverInfo("Beloved", 88)},
        {132, rec::LovePointUpdate(5)},
        {134, rec::DigMotion(50, 60, 3)},
        {135, rec::DamageInfo(50, 1, 10)},
        {136, rec::CharacterAdditionalInfo(monster)},
        {139, rec::BulkWhisper("everyone")},
        {155, rec::SkillChoose(1)},
        {160, rec::TargetDropInfo(50, 1, 2, 3)},
        {161, rec::MarkUploadValues(1, 2)},
        {208, rec::SpecialEffectFile(999, "fx/a.mse")},
        {209, rec::DragonSoulRefine(0, 0, 0)},
        {210, rec::BossDamageTable(50, 1, {{1, "Hero", 3, 4, 5000, 0}})},
        {211, rec::Biolog({})},
        {214, rec::Offlineshop(2, {})},
        {215, rec::Acce(0, 1, 0, 0, 0, 0)},
        {216, rec::CubeRenewal(1)},
        {221, rec::EventCalendar(1000, {})},
        {222, rec::BattlePassOpen()},
        {223, rec::BattlePassMissions({})},
        {224, rec::BattlePassUpdate(1, 2, -3)},
        {225, rec::RankList({}, 1, 2)},
        {227, rec::KillInfo(1, 2, 3, "Killer", "Victim")},
        {236, rec::Revadi({})},
        {237, rec::PvPTournament(0, ByteWriter().U8(0).Bytes())},
        {238, rec::Reward({})},
        {240, rec::GuildWarRank(0, "Knights", 5, 1, 300, 2, 3, 4)},
        {241, rec::CharacterAdditionalInfo(monster, true)},
        {247, rec::TreasureHunt(0, ByteWriter().U8(1).U8(2).I32(-3).Bytes())},
    };
}

std::vector<SHeaderCase> AllCases()
{
    std::vector<SHeaderCase> cases = PeerCases();
    for (SHeaderCase& c : TradeFamilyCases())
        cases.push_back(std::move(c));
    return cases;
}

// The table's headers that end a connection step rather than carry game state: the ping (the
// feed's own end mark), the warp (it leaves for another server), the handshakes, the phase
// change and the pack keys. Their own tests cover them.
const std::set<int> kConnectionHeaders = {44, 65, 152, 153, 252, 253, 255};

// The size the client's header map gives the record, read from the record as the framing does.
::testing::AssertionResult MatchesHeaderMap(const SHeaderCase& c)
{
    TPacketHeaderInfo info;
    if (c.record.empty() || c.record[0] != c.header)
        return ::testing::AssertionFailure() << "the record does not start with its header";
    if (!CMainPacketHeaderMap::Get().Get(c.header, &info))
        return ::testing::AssertionFailure() << "the header map does not know the header";
    // A fixed record has the map's size; a sized record carries its own length after the header.
    std::size_t declared = static_cast<std::size_t>(info.iPacketSize);
    std::size_t head = 1;
    if (info.iSizeKind == PACKET_SIZE_DYNAMIC16 && c.record.size() >= 3)
    {
        declared = c.record[1] | (c.record[2] << 8);
        head = 3;
    }
    if (info.iSizeKind == PACKET_SIZE_DYNAMIC32 && c.record.size() >= 5)
    {
        declared = c.record[1] | (c.record[2] << 8) | (c.record[3] << 16) | (std::size_t{c.record[4]} << 24);
        head = 5;
    }
    if (declared != c.record.size() || c.record.size() < head)
        return ::testing::AssertionFailure()
               << "record of " << c.record.size() << " bytes, its framing says " << declared;
    return ::testing::AssertionSuccess();
}

class CDiscardingChat : public IAbstractChat
{
public:
    void AppendChat(int, const char*) override {}
};

class GameDispatchTable : public RecordFeedFixture
{
protected:
    void SetUp() override
    {
        RecordFeedFixture::SetUp();
        m_items = std::make_unique<CItemManager>();
        // The duel and a few others need the own character.
        SetMain(MakePlayer(7));
        m_pythonPlayer.SetMainCharacterIndex(7);
    }

    void TearDown() override
    {
        m_shops.DeleteShopInstances();
        m_items.reset();
        CItemData::DestroySystem();
        RecordFeedFixture::TearDown();
    }

    // Feeds one record as the delivery asks; the log must name no unknown or refused header.
    ::testing::AssertionResult Dispatches(const SHeaderCase& c, bool byteByByte)
    {
        ::testing::internal::CaptureStderr();
        const bool whole = byteByByte ? FeedByteByByte(c.record) : Feed(c.record);
        const std::string log = ::testing::internal::GetCapturedStderr();
        if (!whole)
            return ::testing::AssertionFailure() << "the record was not taken whole: " << log;
        for (const char* refusal : {"Unprocessed packet header", "does not handle this header"})
            if (log.find(refusal) != std::string::npos)
                return ::testing::AssertionFailure() << log;
        return ::testing::AssertionSuccess();
    }

    CPythonSafeBox m_safebox;
    CPythonShop m_shop;
    CPythonExchange m_exchange;
    CPythonSwitchbot m_switchbot;
    CPythonChangeLook m_changeLook;
    CPythonGuild m_guild;
    CPythonNonPlayer m_mobs;
    CDiscardingChat m_chat;
    CPythonZubrakShop m_shops;
    std::unique_ptr<CItemManager> m_items;
};
} // namespace

TEST_F(GameDispatchTable, TheCasesNameEveryGameHeaderOnce)
{
    std::set<int> headers = kConnectionHeaders;
    for (const SHeaderCase& c : AllCases())
        EXPECT_TRUE(headers.insert(c.header).second) << "header " << c.header << " twice";
    EXPECT_EQ(headers.size(), 115u);
    // A header the map knows but the game phase does not is not among them.
    for (int other : {6, 7, 8, 9, 10, 11, 15, 32, 73, 90, 107, 113, 118, 137, 138, 150})
        EXPECT_EQ(headers.count(other), 0u) << other;
}

TEST_F(GameDispatchTable, EveryRecordAgreesWithTheHeaderMap)
{
    for (const SHeaderCase& c : AllCases())
        EXPECT_TRUE(MatchesHeaderMap(c)) << "header " << c.header;
}

TEST_F(GameDispatchTable, EveryHeaderIsTakenWholeByItsReceiver)
{
    for (const SHeaderCase& c : AllCases())
        EXPECT_TRUE(Dispatches(c, false)) << "header " << c.header;
}

TEST_F(GameDispatchTable, EveryHeaderIsTakenOneByteAtATime)
{
    for (const SHeaderCase& c : AllCases())
        EXPECT_TRUE(Dispatches(c, true)) << "header " << c.header;
}

namespace
{
// A field's extremes over `width` bytes: zero, every bit set (-1 and the unsigned maximum), the
// signed minimum ("00 00 00 80" little-endian) and the signed maximum.
std::array<uint32_t, 4> Extremes(std::size_t width)
{
    const uint32_t lowest = uint32_t{1} << (8 * width - 1);
    return {0, 0xFFFFFFFFu, lowest, lowest - 1};
}

// Writes the low `width` bytes of the value little-endian at `at`.
void Place(std::vector<uint8_t>& record, std::size_t at, std::size_t width, uint32_t value)
{
    for (std::size_t i = 0; i < width; ++i)
        record[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

// The bytes of a record after its header and size, where its fields lie.
std::size_t FieldsStart(const SHeaderCase& c)
{
    TPacketHeaderInfo info;
    if (!CMainPacketHeaderMap::Get().Get(c.header, &info))
        return 1;
    if (info.iSizeKind == PACKET_SIZE_DYNAMIC16)
        return 3;
    if (info.iSizeKind == PACKET_SIZE_DYNAMIC32)
        return 5;
    return 1;
}
} // namespace

// A hostile server may put anything in any field: every 1-, 2- and 4-byte field of every game
// record, at every offset (so whatever the record's layout), takes each extreme in turn. No
// receiver may halt the client (the sanitizer build stops at the first overflow), and after each
// record the connection still answers a ping.
TEST_F(GameDispatchTable, EveryFieldAtItsExtremesIsTakenWithoutAHalt)
{
    // Nothing takes the answers off the connection: room for every ping's and every request's.
    m_stream.SetSendBufferSize(1 << 24);
    for (const SHeaderCase& c : AllCases())
    {
        // One capture a record, not one a case: each capture is a file of its own.
        std::string unanswered;
        ::testing::internal::CaptureStderr();
        for (std::size_t width : {1u, 2u, 4u})
        {
            for (std::size_t at = FieldsStart(c); at + width <= c.record.size() && unanswered.empty(); ++at)
            {
                for (const uint32_t value : Extremes(width))
                {
                    std::vector<uint8_t> record = c.record;
                    Place(record, at, width, value);
                    Feed(record);
                    m_stream.ClearRecvBuffer();
                    if (!Feed({}))
                        unanswered = std::to_string(width) + " bytes at " + std::to_string(at);
                }
            }
        }
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_TRUE(unanswered.empty()) << "header " << c.header << ", " << unanswered << ": "
                                        << log.substr(log.size() > 4000 ? log.size() - 4000 : 0);
    }
}

// --- The other hostile-server families, in a short form: truncations, unknown headers in each
// phase, floods and random streams, all through the real dispatch ---

namespace
{
// The bytes the process has allocated and not freed: the sanitizer's count in its build, the C
// library's otherwise.
std::size_t AllocatedBytes()
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

// The lines of a captured log without their time stamps, as the log's repeat filter compares them.
std::vector<std::string> LogLines(const std::string& log)
{
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < log.size())
    {
        std::size_t end = log.find('\n', at);
        if (end == std::string::npos)
            end = log.size();
        std::string line = log.substr(at, end - at);
        const std::size_t stamp = line.find(" :: ");
        if (stamp != std::string::npos && stamp < 24)
            line.erase(0, stamp + 4);
        if (!line.empty())
            lines.push_back(line);
        at = end + 1;
    }
    return lines;
}

// What the error log would hold of these lines once its repeat filter has folded them.
std::size_t FoldedLineCount(const std::string& log)
{
    CRepeatedTextFilter filter("error line");
    std::size_t written = 0;
    for (const std::string& line : LogLines(log))
        written += filter.Submit(line).size();
    return written + filter.Flush().size();
}

bool IsSizePrefixed(int header, std::size_t* head)
{
    TPacketHeaderInfo info;
    if (!CMainPacketHeaderMap::Get().Get(header, &info))
        return false;
    *head = info.iSizeKind == PACKET_SIZE_DYNAMIC16 ? 3 : info.iSizeKind == PACKET_SIZE_DYNAMIC32 ? 5 : 1;
    return *head > 1;
}

// The record's length field, when it has one, rewritten to say the record ends at `size`.
void SetDeclaredSize(std::vector<uint8_t>& record, std::size_t head, std::size_t size)
{
    for (std::size_t i = 1; i < head; ++i)
        record[i] = static_cast<uint8_t>(size >> (8 * (i - 1)));
}
} // namespace

class HostileServer : public GameDispatchTable
{
protected:
    void SetUp() override
    {
        GameDispatchTable::SetUp();
        // Nothing takes the answers off the connection: room for every ping's and every request's.
        m_stream.SetSendBufferSize(1 << 24);
    }

    // Pushes what a hostile server sent, lets the phase take what it will and drops the rest, as a
    // refused connection would; then the connection must still answer a ping.
    ::testing::AssertionResult SurvivesThenAnswers(const std::vector<uint8_t>& bytes)
    {
        if (!m_stream.PushRecvBytes(bytes.data(), static_cast<int>(bytes.size())))
            return ::testing::AssertionFailure() << "the fixture's buffer cannot take " << bytes.size() << " bytes";
        Drain();
        m_stream.ClearRecvBuffer();
        m_game.Forget();
        if (!Feed({}))
            return ::testing::AssertionFailure() << "the connection no longer answers a ping";
        return ::testing::AssertionSuccess();
    }
};

// A record cut short at every length, its length field (if any) saying so, followed by the
// record again and a ping: whatever the framing makes of it, nothing halts and the connection
// answers after.
TEST_F(HostileServer, EveryRecordCutAtEveryLengthIsTakenWithoutAHalt)
{
    for (const SHeaderCase& c : AllCases())
    {
        std::string failure;
        ::testing::internal::CaptureStderr();
        std::size_t head = 1;
        const bool sized = IsSizePrefixed(c.header, &head);
        for (std::size_t length = 1; length < c.record.size() && failure.empty(); ++length)
        {
            std::vector<uint8_t> cut(c.record.begin(), c.record.begin() + static_cast<std::ptrdiff_t>(length));
            if (sized && length >= head)
                SetDeclaredSize(cut, head, length);
            const std::vector<uint8_t> bytes = JoinRecords({cut, c.record, protocolpeer::records::Ping()});
            if (const ::testing::AssertionResult result = SurvivesThenAnswers(bytes); !result)
                failure = "cut at " + std::to_string(length) + ": " + result.message();
        }
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_TRUE(failure.empty()) << "header " << c.header << ", " << failure << ": "
                                     << log.substr(log.size() > 4000 ? log.size() - 4000 : 0);
    }
}

namespace
{
struct SPhase
{
    const char* name;
    void (CPythonNetworkStream::*enter)();
};

constexpr SPhase kPhases[] = {
    {"OffLine", &CPythonNetworkStream::SetOffLinePhase}, {"HandShake", &CPythonNetworkStream::SetHandShakePhase},
    {"Login", &CPythonNetworkStream::SetLoginPhase},     {"Select", &CPythonNetworkStream::SetSelectPhase},
    {"Loading", &CPythonNetworkStream::SetLoadingPhase}, {"Game", &CPythonNetworkStream::SetGamePhase},
};
} // namespace

// A header the client does not know cannot be framed: in every phase it is refused with its
// number in the log and nothing of it is left to be read as the start of a record.
TEST_F(HostileServer, AnUnknownHeaderIsRefusedInEveryPhase)
{
    for (const SPhase& phase : kPhases)
    {
        for (int header = 1; header < 256; ++header)
        {
            TPacketHeaderInfo info;
            if (CMainPacketHeaderMap::Get().Get(header, &info))
                continue;
            (m_stream.*phase.enter)();
            const std::vector<uint8_t> bytes =
                JoinRecords({{static_cast<uint8_t>(header), 1, 2, 3, 4, 5, 6, 7, 8}, protocolpeer::records::Ping()});
            ::testing::internal::CaptureStderr();
            ASSERT_TRUE(m_stream.PushRecvBytes(bytes.data(), static_cast<int>(bytes.size())));
            Drain();
            const std::string log = ::testing::internal::GetCapturedStderr();
            EXPECT_NE(log.find("Unknown packet header: " + std::to_string(header)), std::string::npos)
                << phase.name << ", header " << header << ": " << log;
            EXPECT_EQ(m_stream.GetRecvBufferSize(), 0) << phase.name << ", header " << header;
            m_stream.ClearRecvBuffer();
        }
    }
    m_stream.SetGamePhase();
    EXPECT_TRUE(Feed({}));
}

// Every game record in every other phase: taken or skipped whole, never a halt.
TEST_F(HostileServer, GameRecordsInEveryOtherPhaseAreTakenWithoutAHalt)
{
    for (const SPhase& phase : kPhases)
    {
        ::testing::internal::CaptureStderr();
        std::string failure;
        for (const SHeaderCase& c : AllCases())
        {
            (m_stream.*phase.enter)();
            const std::vector<uint8_t> bytes = JoinRecords({c.record, c.record});
            ASSERT_TRUE(m_stream.PushRecvBytes(bytes.data(), static_cast<int>(bytes.size())));
            Drain();
            if (m_stream.GetRecvBufferSize() != 0 && failure.empty())
                failure = "header " + std::to_string(c.header) + " left " +
                          std::to_string(m_stream.GetRecvBufferSize()) + " bytes";
            m_stream.ClearRecvBuffer();
        }
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_TRUE(failure.empty()) << phase.name << ": " << failure << ": "
                                     << log.substr(log.size() > 4000 ? log.size() - 4000 : 0);
    }
    m_stream.SetGamePhase();
    EXPECT_TRUE(Feed({}));
}

// The same record thousands of times: what it logs folds to a few lines, and what it stores does
// not grow with the copies. The first copies may fill a table or start a pool's block, and a
// single allocation may come at any time: a store that grows with the copies grows over each of
// two floods alike, so the lesser growth of the two is what is held to the limit.
TEST_F(HostileServer, AFloodOfOneRecordNeitherFloodsTheLogNorGrowsMemory)
{
    constexpr int kWarmCopies = 1000;
    constexpr int kFloodCopies = 2000;
    // 16 bytes a copy: far less than any record kept or queued.
    constexpr std::ptrdiff_t kGrowthLimit = 16 * kFloodCopies;
    for (const SHeaderCase& c : AllCases())
    {
        const auto push = [&](int copies) {
            std::vector<uint8_t> chunk;
            for (int sent = 0; sent < copies; ++sent)
            {
                chunk.insert(chunk.end(), c.record.begin(), c.record.end());
                if (chunk.size() + c.record.size() > 32768 || sent + 1 == copies)
                {
                    EXPECT_TRUE(m_stream.PushRecvBytes(chunk.data(), static_cast<int>(chunk.size())));
                    Drain();
                    m_game.Forget();
                    chunk.clear();
                }
            }
        };
        const auto flood = [&] {
            const std::size_t before = AllocatedBytes();
            push(kFloodCopies);
            return static_cast<std::ptrdiff_t>(AllocatedBytes()) - static_cast<std::ptrdiff_t>(before);
        };
        ::testing::internal::CaptureStderr();
        push(kWarmCopies);
        const std::ptrdiff_t first = flood();
        const std::ptrdiff_t second = flood();
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(m_stream.GetRecvBufferSize(), 0) << "header " << c.header;
        EXPECT_LE(FoldedLineCount(log), 40u)
            << "header " << c.header << ": " << log.substr(log.size() > 4000 ? log.size() - 4000 : 0);
        EXPECT_LE(std::min(first, second), kGrowthLimit)
            << "header " << c.header << " grew memory by " << first << " and then " << second << " bytes";
        m_stream.ClearRecvBuffer();
        EXPECT_TRUE(Feed({})) << "header " << c.header;
    }
}

// Records of every known header, in a random order with random field values and now and then a
// run of random bytes, from a fixed seed so that a failure comes again.
TEST_F(HostileServer, ARandomStreamFromAFixedSeedIsTakenWithoutAHalt)
{
    const std::vector<SHeaderCase> cases = AllCases();
    std::mt19937 random(20261229u);
    constexpr int kRecords = 4000;
    std::vector<uint8_t> chunk;
    ::testing::internal::CaptureStderr();
    for (int sent = 0; sent < kRecords; ++sent)
    {
        const SHeaderCase& c = cases[random() % cases.size()];
        std::vector<uint8_t> record = c.record;
        if (random() % 32 == 0)
        {
            record.resize(1 + random() % 64);
            for (uint8_t& byte : record)
                byte = static_cast<uint8_t>(random());
        }
        else
        {
            for (std::size_t at = FieldsStart(c); at < record.size(); ++at)
                if (random() % 4 == 0)
                    record[at] = static_cast<uint8_t>(random());
        }
        chunk.insert(chunk.end(), record.begin(), record.end());
        // A few records a chunk: a refusal drops only what is left of its own chunk.
        if (sent % 8 != 7 && sent + 1 < kRecords)
            continue;
        ASSERT_TRUE(m_stream.PushRecvBytes(chunk.data(), static_cast<int>(chunk.size())));
        Drain();
        // A refused stream is dropped, as a closed connection's would be; the next chunk starts
        // at a record again.
        m_stream.ClearRecvBuffer();
        m_game.Forget();
        chunk.clear();
    }
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(Feed({})) << log.substr(log.size() > 4000 ? log.size() - 4000 : 0);
}
