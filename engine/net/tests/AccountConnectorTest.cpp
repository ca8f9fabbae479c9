// Login through the authentication server peer, then by key at the game server peer.
#include "SessionFixture.h"

#include "config/LocaleService.h"
#include "platform/file/TempFile.h"
#include "platform/time/Clock.h"

#include <cryptopp/aes.h>
#include <cryptopp/filters.h>
#include <cryptopp/hex.h>
#include <cryptopp/modes.h>

#include <cstdio>
#include <cstring>
#include <fstream>

using namespace protocolpeer;
namespace rec = protocolpeer::records;

namespace
{
// Test values only: the real ones are settings shared with the authentication server.
const std::array<uint8_t, 32> kTestKey = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                                          17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32};
const std::array<uint8_t, 16> kTestIv = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6};
// Fifteen characters, so "hero:" plus the suffix is 20 bytes, which padding brings to 32 bytes of
// cipher text, or exactly 64 hex digits. A longer suffix would change the lengths the tests below
// count on.
const std::string kTestSuffix = "TESTSUFFIX12345";

// Undoes EncryptLoginField with the test key and IV, so a test can read the plaintext back rather
// than compare cipher text alone.
std::string Decrypt(const std::string& hex)
{
    std::string plain;
    CryptoPP::CBC_Mode<CryptoPP::AES>::Decryption decryption(kTestKey.data(), kTestKey.size(), kTestIv.data());
    // With true as its second argument the source pumps everything in its constructor, so plain is
    // complete on the next line. Each filter owns the one attached to it, but decryption is only
    // referenced and must be declared before the source so that it outlives it.
    CryptoPP::StringSource source(hex, true,
                                  new CryptoPP::HexDecoder(new CryptoPP::StreamTransformationFilter(
                                      decryption, new CryptoPP::StringSink(plain))));
    return plain;
}

// Runs the connector against two peers, the account server here and the game server from the base
// fixture. The cipher is static state of CAccountConnector, shared by every test in the process,
// so the constructor sets it and the destructor clears it again.
class AccountLogin : public SessionFixture
{
protected:
    AccountLogin() : account(PeerRole::Account)
    {
        CAccountConnector::SetLoginFieldCipher(kTestKey, kTestIv, kTestSuffix);
        connector.SetHandler(accountHandler.Object());
    }
    ~AccountLogin() override { CAccountConnector::ClearLoginFieldCipher(); }

    void SetUp() override
    {
        SessionFixture::SetUp();
        ASSERT_TRUE(account.Listen());
    }

    // One turn has to move the connector, the account peer and the base's own connection. A wait
    // that left one of them out could not see a login pass from the account server to the game
    // server.
    void Pump() override
    {
        connector.Process();
        account.Pump();
        SessionFixture::Pump();
    }

    // Connects and answers the handshake; returns the login request record.
    std::vector<uint8_t> ReachLoginRequest()
    {
        connector.SetLoginInfo("hero", "secret", "third", "fourth");
        // EXPECT is used throughout this helper because gtest's ASSERT macros only compile in
        // functions that return void, and this one returns the record.
        EXPECT_TRUE(connector.Connect("127.0.0.1", game.Port(), "127.0.0.1", account.Port()));
        EXPECT_TRUE(PumpUntilTrue([&] { return account.IsConnected() && connector.GetState() == 1; }));
        account.Send(rec::Phase(1));
        // Sent one byte at a time, so the connector has to keep a partial record until the rest
        // arrives.
        account.Send(rec::Handshake(3, 1000, 5), Delivery::ByteByByte);
        // The answer repeats the 3, moves the time on by twice the delta (1000 + 5 + 5 = 1010) and
        // returns a delta of 0.
        EXPECT_EQ(NextRecord(account), ByteWriter().U8(255).U32(3).U32(1010).I32(0).Bytes());
        // The connector sends its login request only after this phase change, so the next record
        // read is the request.
        account.Send(rec::Phase(10));
        return NextRecord(account);
    }

    CAccountConnector connector;
    ScriptRecorder accountHandler;
    ProtocolPeer account;
};
} // namespace

TEST_F(AccountLogin, SendsTheLoginRequestThenLogsInByKey)
{
    const std::vector<uint8_t> request = ReachLoginRequest();
    // The head is 1 + 31 + 17 + 16 + 17 + 19 + 17 = 118 bytes, then come 64 hex digits and one
    // closing zero: 118 + 64 + 1 = 183.
    ASSERT_EQ(request.size(), 183u);
    // This points at the game stream's own key rather than a copy. The connector's request must
    // carry the same four words, and the login by key is compared with them again at the end.
    const uint32_t* clientKey = stream.GetClientKey();
    ByteWriter head;
    head.U8(111).Text("hero", 31).Text("secret", 17);
    for (int i = 0; i < 4; ++i)
        head.U32(clientKey[i]);
    head.Text("third", 17).Text(CAccountConnector::GetMacAddressText(), 19).Text("fourth", 17);
    EXPECT_EQ(std::vector<uint8_t>(request.begin(), request.begin() + 118), head.Bytes());
    // The login field: the first 64 hex digits of AES-256-CBC("hero:" + suffix).
    const std::string field(reinterpret_cast<const char*>(request.data()) + 118, 64);
    EXPECT_EQ(request[182], 0);
    EXPECT_EQ(field, CAccountConnector::EncryptLoginField("hero").substr(0, 64));
    EXPECT_EQ(Decrypt(CAccountConnector::EncryptLoginField("hero")), "hero:" + kTestSuffix);
    // The password is no longer held once the request has gone out.
    EXPECT_FALSE(connector.HasPassword());
    EXPECT_EQ(connector.GetState(), 2);

    // A ping that arrives while the login answer is awaited must be answered without disturbing
    // the login.
    account.Send(rec::Ping());
    EXPECT_EQ(NextRecord(account), std::vector<uint8_t>{254});

    // Success hands the key to the game connection, which connects and logs in by key.
    stream.SetLoginInfo("hero", "secret", "", "");
    account.Send(rec::AuthSuccess(0x5151, 1));
    ASSERT_TRUE(PumpUntilTrue([&] { return game.IsConnected() && stream.IsOnline(); }));
    // After handing over the key the connector closes by itself; the test never calls Disconnect.
    EXPECT_EQ(connector.GetState(), 0);
    EXPECT_FALSE(connector.IsOpen());
    game.Send(rec::Phase(2));
    const std::vector<uint8_t> loginByKey = NextRecord();
    // The login key lies at offset 32 and the 16 bytes of the client key at 36 to 51, which leaves
    // one last byte at 52.
    ASSERT_EQ(loginByKey.size(), 53u);
    EXPECT_EQ(loginByKey[0], 236);
    uint32_t key = 0;
    std::memcpy(&key, loginByKey.data() + 32, 4);
    EXPECT_EQ(key, 0x5151u);
    EXPECT_EQ(std::memcmp(loginByKey.data() + 36, clientKey, 16), 0);
}

TEST_F(AccountLogin, ClientKeyDiffersBetweenConnections)
{
    ReachLoginRequest();
    // Copied by value, because the second connection writes its key into the same storage of the
    // stream.
    const std::vector<uint32_t> first(stream.GetClientKey(), stream.GetClientKey() + 4);
    connector.Disconnect();
    // The peer's side is closed as well, so that the next ReachLoginRequest does not take the old
    // connection for the new one.
    account.CloseClient();
    ReachLoginRequest();
    const std::vector<uint32_t> second(stream.GetClientKey(), stream.GetClientKey() + 4);
    EXPECT_NE(first, second);
}

TEST_F(AccountLogin, FailuresReachTheHandler)
{
    struct Case
    {
        std::vector<uint8_t> answer;
        const char* call;
    };
    // Three ways to fail: a success record whose second argument is 0 becomes 'BESAMEKEY', a
    // refusal passes its own text on, and a record starting with 99 ends as 'TIMEOUT'.
    const std::vector<Case> cases = {
        {rec::AuthSuccess(0, 0), "('OnLoginFailure', 'BESAMEKEY')"},
        {rec::LoginFailure("WRONGPWD"), "('OnLoginFailure', 'WRONGPWD')"},
        {ByteWriter().U8(99).Zeros(4).Bytes(), "('OnLoginFailure', 'TIMEOUT')"},
    };
    for (const Case& c : cases)
    {
        accountHandler.Forget();
        ReachLoginRequest();
        account.Send(c.answer);
        EXPECT_TRUE(PumpUntilTrue([&] { return accountHandler.Received(c.call); })) << c.call;
        connector.Disconnect();
        account.CloseClient();
        // Waits until the peer has seen the close; otherwise the next case's check for a
        // connection could pass on this one.
        EXPECT_TRUE(PumpUntilTrue([&] { return !account.IsConnected(); }));
    }
}

// --- An account server that takes the connection and then stays silent ---

namespace
{
struct SSilentAccountStep
{
    const char* name;
    bool loginSent; // the server called for the login and was sent it
    uint32_t limitMs;
    const char* logged; // what the server did not send
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of the struct.
// Without it a failure message would show the struct as raw bytes.
void PrintTo(const SSilentAccountStep& value, std::ostream* out)
{
    *out << value.name;
}

// Serves both TEST_P and TEST_F. GetParam is valid only in the former, so the shared helpers take
// what they need as arguments.
class SilentAccountServer : public AccountLogin, public ::testing::WithParamInterface<SSilentAccountStep>
{
protected:
    void TearDown() override
    {
        // The held clock and its offset belong to the process, not to the fixture, and would carry
        // over into later tests if left set.
        platform::HoldMillisecondClock(false);
        platform::SetMillisecondClockOffset(0);
        connector.Disconnect();
        AccountLogin::TearDown();
    }

    // Connects as the login window does and goes on to the step; the clock is held from then.
    void ReachStep(bool loginSent)
    {
        // Starting from offset 0 with the clock held makes every later AdvanceTo value the time
        // since this point, however slow the machine is.
        platform::SetMillisecondClockOffset(0);
        platform::HoldMillisecondClock(true);
        if (loginSent)
        {
            ReachLoginRequest();
            ASSERT_TRUE(PumpUntilTrue([&] { return connector.GetState() == CAccountConnector::STATE_AUTH; }));
            return;
        }
        // Here the peer accepts the connection and sends nothing, so the connector is left waiting
        // for the greeting.
        connector.SetLoginInfo("hero", "secret", "third", "fourth");
        ASSERT_TRUE(connector.Connect("127.0.0.1", game.Port(), "127.0.0.1", account.Port()));
        ASSERT_TRUE(PumpUntilTrue([&] { return account.IsConnected() && connector.GetState() == 1; }));
    }

    // The offset is absolute, not a step: 20000 followed by 30001 means 30001 ms in all. One
    // Process call then lets the connector check its deadline.
    void AdvanceTo(uint32_t ms)
    {
        platform::SetMillisecondClockOffset(ms);
        connector.Process();
    }
};
} // namespace

TEST_P(SilentAccountServer, EachAwaitedStepEndsAtItsDeadlineWithALogLine)
{
    const SSilentAccountStep& c = GetParam();
    ReachStep(c.loginSent);
    // The limit itself still counts as in time: at 10000 ms the connector stays online, and at
    // 10001 ms it gives up.
    AdvanceTo(c.limitMs);
    EXPECT_TRUE(connector.IsOnline()) << "still within the time";
    EXPECT_FALSE(accountHandler.Received("('OnConnectFailure',)"));

    // Capture starts only now, so the line found below must come from the step past the limit.
    testing::internal::CaptureStderr();
    AdvanceTo(c.limitMs + 1);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(connector.IsOnline());
    EXPECT_EQ(connector.GetState(), CAccountConnector::STATE_NONE);
    EXPECT_NE(log.find("CAccountConnector - the server at 127.0.0.1:" + std::to_string(account.Port()) + " sent no " +
                       c.logged + " within " + std::to_string(c.limitMs / 1000) + " seconds; back to the login window"),
              std::string::npos)
        << log;
    EXPECT_TRUE(accountHandler.Received("('OnConnectFailure',)")) << accountHandler.Calls();
    EXPECT_FALSE(game.IsConnected()) << "no game connection after a login that never ended";
}

INSTANTIATE_TEST_SUITE_P(Steps, SilentAccountServer,
                         testing::Values(SSilentAccountStep{"Greeting", false, 10000, "greeting"},
                                         SSilentAccountStep{"LoginAnswer", true, 30000, "answer to the login"}),
                         [](const testing::TestParamInfo<SSilentAccountStep>& info) {
                             // gtest accepts only letters, digits and underscores here, so the
                             // names in the table must keep to that.
                             return std::string(info.param.name);
                         });

// The server's handshake and pings are not its answer: the login's wait goes on through them,
// counted from the login request.
TEST_F(SilentAccountServer, PingsDoNotStretchTheLoginAnswersTime)
{
    ReachStep(true);
    AdvanceTo(20000);
    account.Send(rec::Ping());
    EXPECT_EQ(NextRecord(account), ByteWriter().U8(254).Bytes());
    // If the ping at 20000 had restarted the wait, it would run until 50000 and the connector
    // would still be online here.
    AdvanceTo(30001);
    EXPECT_FALSE(connector.IsOnline());
    EXPECT_TRUE(accountHandler.Received("('OnConnectFailure',)")) << accountHandler.Calls();
}

// A refusal is the server's answer: nothing more is awaited, and the login window shows the
// refusal alone.
TEST_F(SilentAccountServer, ARefusedLoginAwaitsNothingMore)
{
    ReachStep(true);
    account.Send(rec::LoginFailure("WRONGPWD"));
    ASSERT_TRUE(PumpUntilTrue([&] { return accountHandler.Received("('OnLoginFailure', 'WRONGPWD')"); }));
    // Nearly 28 hours, far beyond both the greeting's and the login answer's limits.
    AdvanceTo(100000000u);
    EXPECT_FALSE(accountHandler.Received("('OnConnectFailure',)")) << accountHandler.Calls();
}

TEST(LoginFieldCipher, LengthsFollowThePlaintext)
{
    CAccountConnector::SetLoginFieldCipher(kTestKey, kTestIv, kTestSuffix);
    // 30 + 1 + 15 = 46 bytes of plaintext -> 48 bytes of cipher text -> 96 hex digits.
    const std::string cipher = CAccountConnector::EncryptLoginField(std::string(30, 'x'));
    EXPECT_EQ(cipher.size(), 96u);
    EXPECT_EQ(cipher.find_first_not_of("0123456789abcdef"), std::string::npos);
    // An empty account name gives an empty field, not the encryption of ":" and the suffix.
    EXPECT_EQ(CAccountConnector::EncryptLoginField(""), "");
    CAccountConnector::ClearLoginFieldCipher();
    EXPECT_EQ(CAccountConnector::EncryptLoginField("hero"), "");
}

TEST(LoginFieldCipher, SettingsFileIsReadAndMalformedOnesAreRefused)
{
    std::string path;
    ASSERT_TRUE(platform::CreateUniqueTempFile("net", path));
    {
        // The inner block closes the stream, so the text is on disk before the file is loaded.
        std::ofstream out(path);
        // The hex digits spell out kTestKey and kTestIv, 0x20 being the final 32, so that Decrypt
        // can read the result.
        out << "[LOGIN_FIELD]\nKEY=0102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f20\n"
               "IV=09080706050403020100010203040506\nSUFFIX=TESTSUFFIX12345\n";
    }
    ASSERT_TRUE(CAccountConnector::LoadLoginFieldCipher(path.c_str()));
    EXPECT_EQ(Decrypt(CAccountConnector::EncryptLoginField("abc")), "abc:TESTSUFFIX12345");
    {
        std::ofstream out(path);
        // Eight hex digits are only 4 bytes of key where 32 are needed.
        out << "[LOGIN_FIELD]\nKEY=01020304\nIV=09080706050403020100010203040506\nSUFFIX=TESTSUFFIX12345\n";
    }
    // Clears the cipher left by the successful load, so the empty field below shows that the
    // refused file set nothing.
    CAccountConnector::ClearLoginFieldCipher();
    EXPECT_FALSE(CAccountConnector::LoadLoginFieldCipher(path.c_str()));
    EXPECT_EQ(CAccountConnector::EncryptLoginField("abc"), "");
    std::remove(path.c_str());
}

TEST(MacAddressText, FirstAddressThatIsNotAllZeros)
{
    EXPECT_EQ(CAccountConnector::ChooseMacAddressText({"00:00:00:00:00:00"}, true), "FATAL-ERROR");
    EXPECT_EQ(
        CAccountConnector::ChooseMacAddressText({"00:00:00:00:00:00", "0A:1B:2C:3D:4E:5F", "11:11:11:11:11:11"}, true),
        "0A:1B:2C:3D:4E:5F");
    // With false as the second argument even a usable address in the list is passed over.
    EXPECT_EQ(CAccountConnector::ChooseMacAddressText({"0A:1B:2C:3D:4E:5F"}, false), "FATAL-ERROR");
    // The result depends on the machine, so only its form is checked: six pairs of digits and five
    // separators make 17 characters.
    EXPECT_EQ(std::string(CAccountConnector::GetMacAddressText()).size() == 17 ||
                  std::string(CAccountConnector::GetMacAddressText()) == "FATAL-ERROR",
              true);
}
