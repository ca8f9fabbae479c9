#include "GamePort.h"
#include "GameRecordsMap.h"
#include "RawClient.h"
#include "ServerRecords.h"
#include "SessionRequests.h"
#include "SideServers.h"

#include "platform/time/Clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

using namespace protocolpeer;
using protocolpeer::testing::RawClient;

namespace
{
constexpr std::size_t kGreetingSize = 2 + 13; // phase 1, handshake

class GamePortTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(port.Listen(0));
        // The values of kMarkLogin, as a game login would have handed them out.
        session.Marks().AddLogin(1, 2);
    }

    bool PumpUntil(const std::function<bool()>& done)
    {
        const uint32_t start = platform::MillisecondClock();
        while (!done())
        {
            if (platform::MillisecondClock() - start > 5000)
                return false;
            port.Pump(platform::MillisecondClock());
            platform::SleepMilliseconds(1);
        }
        return true;
    }

    // Waits for the greeting and answers it with the record given; the bytes after the greeting.
    std::vector<uint8_t> Answer(RawClient& client, const std::vector<uint8_t>& answer, std::size_t expected)
    {
        if (!PumpUntil([&] { return client.Received().size() >= kGreetingSize; }))
            return {};
        const std::vector<uint8_t> greeting = client.Received();
        EXPECT_EQ(std::vector<uint8_t>(greeting.begin(), greeting.begin() + 2), records::Phase(1));
        EXPECT_EQ(greeting[2], 255);
        client.Send(answer);
        PumpUntil([&] { return client.Received().size() >= kGreetingSize + expected; });
        const std::vector<uint8_t> all = client.Received();
        return std::vector<uint8_t>(all.begin() + kGreetingSize, all.end());
    }

    PlayableSession session{0, 0, 0};
    GamePort port{session};
};

const std::vector<uint8_t> kHandshakeAnswer{255, 1, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0};
const std::vector<uint8_t> kMarkLogin{100, 1, 0, 0, 0, 2, 0, 0, 0};
} // namespace

TEST_F(GamePortTest, AStateQueryIsAnsweredWithoutAGreetingAndClosed)
{
    RawClient checker(port.Port());
    checker.Send({206});
    ASSERT_TRUE(PumpUntil([&] { return checker.Received(), checker.Closed(); }));
    EXPECT_EQ(checker.Received(), ChannelStateAnswer({port.Port()}));
}

// The selection's mark download stays connected while the start opens the next game connection:
// both are served at once.
TEST_F(GamePortTest, GameAndMarkConnectionsAreServedAtOnce)
{
    RawClient game(port.Port());
    EXPECT_EQ(Answer(game, kHandshakeAnswer, 2), records::Phase(2));

    RawClient mark(port.Port());
    EXPECT_EQ(Answer(mark, kMarkLogin, 2), records::Phase(2));
    mark.Send({104});
    const std::vector<uint8_t> index = records::MarkIndex({});
    ASSERT_TRUE(PumpUntil([&] { return mark.Received().size() >= kGreetingSize + 2 + index.size(); }));
    const std::vector<uint8_t> received = mark.Received();
    EXPECT_EQ(std::vector<uint8_t>(received.end() - std::ptrdiff_t(index.size()), received.end()), index);

    RawClient next(port.Port());
    EXPECT_EQ(Answer(next, kHandshakeAnswer, 2), records::Phase(2));
    EXPECT_FALSE(mark.Closed());
}

TEST_F(GamePortTest, AnUploadEndsTheMarkConnection)
{
    RawClient uploader(port.Port());
    EXPECT_EQ(Answer(uploader, kMarkLogin, 2), records::Phase(2));
    std::vector<uint8_t> upload(781, 0);
    upload[0] = 102;
    uploader.Send(upload);
    EXPECT_TRUE(PumpUntil([&] { return uploader.Received(), uploader.Closed(); }));
}

TEST_F(GamePortTest, AMarkLoginWithValuesNoGameLoginWasGivenIsClosed)
{
    RawClient stranger(port.Port());
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(Answer(stranger, {100, 1, 0, 0, 0, 3, 0, 0, 0}, 0).empty());
    EXPECT_TRUE(PumpUntil([&] { return stranger.Received(), stranger.Closed(); }));
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("a mark login with values no game login was given"),
              std::string::npos);
}

// The two record files of a game connection: what it took from the client and what it sent, one
// record a line in hex digits.
TEST_F(GamePortTest, AGameConnectionWritesTheRecordsItTakesAndSendsToTheirFiles)
{
    const auto lines = [](std::FILE* file) {
        std::rewind(file);
        std::string text;
        for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file))
            text.push_back(char(c));
        return text;
    };
    std::unique_ptr<std::FILE, decltype(&std::fclose)> taken(std::tmpfile(), &std::fclose);
    std::unique_ptr<std::FILE, decltype(&std::fclose)> sent(std::tmpfile(), &std::fclose);
    ASSERT_TRUE(taken && sent);
    port.SetRecordLog(taken.get());
    port.SetSentLog(sent.get());
    RawClient game(port.Port());
    EXPECT_EQ(Answer(game, kHandshakeAnswer, 2), records::Phase(2));
    const auto hex = [](const std::vector<uint8_t>& record) {
        std::string text;
        for (const uint8_t byte : record)
        {
            char digits[3];
            std::snprintf(digits, sizeof digits, "%02x", byte);
            text += digits;
        }
        return text + "\n";
    };
    EXPECT_EQ(lines(taken.get()), hex(kHandshakeAnswer));
    // The greeting comes before the connection is known to be a game connection.
    EXPECT_EQ(lines(sent.get()), hex(records::Phase(2)));
}

namespace
{
// Whether the bytes hold a move record (3) of one of the field's monsters from `from` on.
bool HoldsAMonsterMove(const std::vector<uint8_t>& bytes, std::size_t from)
{
    for (std::size_t i = from; i + 8 <= bytes.size(); ++i)
    {
        const uint32_t vid = uint32_t(bytes[i + 4]) | uint32_t(bytes[i + 5]) << 8 | uint32_t(bytes[i + 6]) << 16 |
                             uint32_t(bytes[i + 7]) << 24;
        if (bytes[i] == 3 && vid >= CombatField::kFirstMonsterVid &&
            vid < CombatField::kFirstMonsterVid + CombatField::kMonsterCount)
            return true;
    }
    return false;
}

// Where the phase record first comes in the bytes from `from` on (their size when it does not).
std::size_t FindPhase(const std::vector<uint8_t>& bytes, uint8_t phase, std::size_t from = 0)
{
    const std::vector<uint8_t> record = records::Phase(phase);
    const auto found = std::search(bytes.begin() + std::ptrdiff_t(from), bytes.end(), record.begin(), record.end());
    return std::size_t(found - bytes.begin());
}
} // namespace

// After a channel change the client opens its next game connection while the character still
// stands in the world of the last one: that connection goes through its handshake and login
// before it enters, and hears of the field only from its entry on (a record of the game phase in
// the handshake is one the client cannot take).
TEST_F(GamePortTest, ANewConnectionHearsOfTheFieldOnlyOnceItHasEnteredTheGame)
{
    // The port's clock, held by the test: a millisecond a round of pumping, and the monsters'
    // wandering steps every few seconds of it.
    uint32_t now = 1000;
    const auto pumpUntil = [&](const std::function<bool()>& done) {
        for (int round = 0; round < 5000 && !done(); ++round)
        {
            port.Pump(++now);
            platform::SleepMilliseconds(1);
        }
        return done();
    };
    const auto greet = [&](RawClient& client) {
        ASSERT_TRUE(pumpUntil([&] { return client.Received().size() >= kGreetingSize; }));
        client.Send(kHandshakeAnswer);
        ASSERT_TRUE(pumpUntil([&] { return FindPhase(client.Received(), 2) < client.Received().size(); }));
    };
    const auto enter = [&](RawClient& client) {
        client.Send(protocolpeer::testing::Login("hero"));
        ASSERT_TRUE(pumpUntil([&] { return FindPhase(client.Received(), 3) < client.Received().size(); }));
        client.Send({6, 0});
        ASSERT_TRUE(pumpUntil([&] { return FindPhase(client.Received(), 4) < client.Received().size(); }));
        client.Send({10});
        ASSERT_TRUE(pumpUntil([&] { return FindPhase(client.Received(), 5) < client.Received().size(); }));
    };

    auto first = std::make_unique<RawClient>(port.Port());
    greet(*first);
    ASSERT_FALSE(HasFatalFailure());
    enter(*first);
    ASSERT_FALSE(HasFatalFailure());
    now += CombatField::kWanderIntervalMs;
    ASSERT_TRUE(pumpUntil([&] { return HoldsAMonsterMove(first->Received(), FindPhase(first->Received(), 5)); }))
        << "the field goes to the connection in the world";
    // The channel change: the warp, after which the client leaves this connection.
    first->Send(protocolpeer::testing::ChatCommand("/change_channel 2"));
    // 127.0.0.1 as the client's connect routine stores it.
    constexpr uint32_t kLoopback = 0x0100007f;
    const std::vector<uint8_t> warp = records::Warp(0, 0, kLoopback, port.Port());
    ASSERT_TRUE(pumpUntil([&] {
        const std::vector<uint8_t> bytes = first->Received();
        return std::search(bytes.begin(), bytes.end(), warp.begin(), warp.end()) != bytes.end();
    }));
    first.reset();

    RawClient next(port.Port());
    greet(next);
    ASSERT_FALSE(HasFatalFailure());
    // Many wandering steps' time in the handshake's login phase: the port pings the connection (a
    // record of every phase, sent after what the field did in the same pump), and nothing else
    // comes after the handshake's answer.
    const std::size_t afterHandshake = FindPhase(next.Received(), 2) + 2;
    for (int step = 0; step < 5; ++step)
    {
        now += CombatField::kWanderIntervalMs;
        port.Pump(now);
    }
    constexpr uint8_t kPing = 44;
    ASSERT_TRUE(pumpUntil([&] { return next.Received().size() > afterHandshake; }));
    const std::vector<uint8_t> bytes = next.Received();
    EXPECT_EQ(std::count(bytes.begin() + std::ptrdiff_t(afterHandshake), bytes.end(), kPing),
              std::ptrdiff_t(bytes.size() - afterHandshake))
        << "the field reached a connection in its login phase";

    next.Send(protocolpeer::testing::Login("hero"));
    ASSERT_TRUE(pumpUntil([&] { return FindPhase(next.Received(), 3) < next.Received().size(); }));
    // Once in the world the new connection hears of the field.
    next.Send({6, 0});
    ASSERT_TRUE(pumpUntil([&] { return FindPhase(next.Received(), 4) < next.Received().size(); }));
    next.Send({10});
    ASSERT_TRUE(pumpUntil([&] { return FindPhase(next.Received(), 5) < next.Received().size(); }));
    now += CombatField::kWanderIntervalMs;
    EXPECT_TRUE(pumpUntil([&] { return HoldsAMonsterMove(next.Received(), FindPhase(next.Received(), 5)); }));
}
