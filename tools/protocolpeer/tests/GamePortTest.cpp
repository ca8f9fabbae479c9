#include "GamePort.h"
#include "RawClient.h"
#include "ServerRecords.h"
#include "SideServers.h"

#include "platform/time/Clock.h"

#include <gtest/gtest.h>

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
