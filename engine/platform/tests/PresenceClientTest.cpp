/*
 * Plays the chat program's side of a Unix socket and checks what the presence client sends to it.
 * Each message is a frame: an opcode and a payload length, four bytes each with the lowest byte
 * first, then JSON text. FakeChatProgram listens in a temporary folder and points XDG_RUNTIME_DIR
 * at it, so it has to exist before the client's first Update. Update waits for the answer to its
 * handshake, so the serving side runs on a second thread, which is joined before the frames it
 * read are checked. The JSON builder is also tested alone, without a socket.
 */
#include "platform/presence/PresenceClient.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

using platform::presence::CPresenceClient;
using platform::presence::SActivity;

namespace
{
struct SFrame
{
    uint32_t opcode = 0;
    std::string payload;
};

// A stream socket may deliver a frame in pieces, so this keeps receiving until all bytes are
// there. Zero from recv means the other side has closed, which counts as failure just as an error
// does. A size of zero succeeds without reading, which suits a frame with no payload.
bool ReadExactly(int socket, void* data, std::size_t size)
{
    auto* bytes = static_cast<uint8_t*>(data);
    while (size > 0)
    {
        const ssize_t got = ::recv(socket, bytes, size, 0);
        if (got <= 0)
            return false;
        bytes += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

bool ReadFrame(int socket, SFrame* frame)
{
    std::array<uint8_t, 8> header{};
    if (!ReadExactly(socket, header.data(), header.size()))
        return false;
    // The lowest byte comes first. The top byte is widened to unsigned before the shift, because a
    // value of 0x80 or more would not fit a signed int there.
    frame->opcode = header[0] | (header[1] << 8) | (header[2] << 16) | (uint32_t(header[3]) << 24);
    // Built the same way: the bytes 2C 01 00 00 give a length of 300.
    const uint32_t length = header[4] | (header[5] << 8) | (header[6] << 16) | (uint32_t(header[7]) << 24);
    frame->payload.assign(length, '\0');
    return ReadExactly(socket, frame->payload.data(), length);
}

// The reverse of ReadFrame: one pass fills byte i of the opcode and byte i of the length. A
// payload of 300 bytes is announced as 2C 01 00 00.
void WriteFrame(int socket, uint32_t opcode, const std::string& payload)
{
    std::string bytes(8, '\0');
    for (int i = 0; i < 4; ++i)
    {
        bytes[i] = static_cast<char>(opcode >> (8 * i));
        bytes[4 + i] = static_cast<char>(payload.size() >> (8 * i));
    }
    bytes += payload;
    // With MSG_NOSIGNAL a closed connection makes send fail and the check report it. Without the
    // flag the SIGPIPE signal would end the whole test program.
    ASSERT_EQ(::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
}

// The chat program's side of the socket, in a folder of its own that the client is pointed at.
class FakeChatProgram
{
public:
    explicit FakeChatProgram(const std::string& name)
    {
        // The process id keeps test programs running side by side apart, and the name does so for
        // the tests within one program.
        m_folder = std::filesystem::temp_directory_path() / ("presence-" + name + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_folder);
        // The socket is bound and listening when the constructor returns, so the client may
        // connect before the serving thread has reached accept.
        m_listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string path = (m_folder / "discord-ipc-0").string();
        std::strcpy(address.sun_path, path.c_str());
        ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        ::listen(m_listener, 4);
        ::setenv("XDG_RUNTIME_DIR", m_folder.c_str(), 1);
    }
    ~FakeChatProgram()
    {
        if (m_connection >= 0)
            ::close(m_connection);
        ::close(m_listener);
        // Closing a Unix socket leaves its file in place, so the folder is removed with it.
        std::filesystem::remove_all(m_folder);
        ::unsetenv("XDG_RUNTIME_DIR");
    }

    // Accepts the client and answers its handshake with READY (or closes it when refuse is set).
    void ServeHandshake(bool refuse, SFrame* handshake)
    {
        // Blocks until the client connects, so it must run on a different thread from Update.
        m_connection = ::accept(m_listener, nullptr, nullptr);
        ASSERT_GE(m_connection, 0);
        ASSERT_TRUE(ReadFrame(m_connection, handshake));
        if (refuse)
            WriteFrame(m_connection, CPresenceClient::OPCODE_CLOSE, R"({"code":4000,"message":"Invalid Client ID"})");
        else
            WriteFrame(m_connection, CPresenceClient::OPCODE_FRAME, R"({"cmd":"DISPATCH","evt":"READY","data":{}})");
    }

    int Connection() const { return m_connection; }
    void DropConnection()
    {
        ::close(m_connection);
        // Marks the connection as closed so the destructor does not close the same number again,
        // which by then could belong to another descriptor.
        m_connection = -1;
    }

private:
    std::filesystem::path m_folder;
    int m_listener = -1;
    int m_connection = -1;
};

// Sets no small image, so the tests can check that its key is missing from the message. The large
// image text has letters outside ASCII to show that UTF-8 arrives unchanged.
SActivity SampleActivity()
{
    SActivity activity;
    activity.state = "Konum: Map";
    activity.details = "Ann Lv. 75";
    activity.startTimestamp = 1700000000;
    activity.largeImageKey = "race_4";
    activity.largeImageText = "Savaşçı";
    activity.buttonLabel = "Oyuna Katil!";
    activity.buttonUrl = "https://example.org";
    return activity;
}
} // namespace

TEST(PresenceClientTest, SetActivityLeavesEmptyFieldsOut)
{
    SActivity activity;
    activity.startTimestamp = 42;
    activity.buttonLabel = "Oyuna Katil!";
    activity.buttonUrl = "https://example.org";
    rapidjson::Document document;
    // The process id is 77 and the command number 3. The number is sent as the string "3", while
    // the process id stays a number.
    document.Parse(CPresenceClient::BuildSetActivity(activity, 77, 3).c_str());
    ASSERT_TRUE(document.IsObject());
    EXPECT_STREQ(document["cmd"].GetString(), "SET_ACTIVITY");
    EXPECT_STREQ(document["nonce"].GetString(), "3");
    EXPECT_EQ(document["args"]["pid"].GetInt(), 77);
    const auto& body = document["args"]["activity"];
    EXPECT_FALSE(body.HasMember("state"));
    EXPECT_FALSE(body.HasMember("details"));
    // With no image set the whole assets object is missing, not merely empty.
    EXPECT_FALSE(body.HasMember("assets"));
    EXPECT_EQ(body["timestamps"]["start"].GetInt64(), 42);
    EXPECT_STREQ(body["buttons"][0]["label"].GetString(), "Oyuna Katil!");
    EXPECT_STREQ(body["buttons"][0]["url"].GetString(), "https://example.org");
}

TEST(PresenceClientTest, HandshakeThenActivityReachTheChatProgram)
{
    FakeChatProgram program("ok");
    CPresenceClient client;
    client.Initialize("123456");

    SFrame handshake;
    SFrame command;
    // Update sends the handshake and waits for READY. On a single thread nobody would accept the
    // connection or answer, and the call could not succeed.
    std::thread server([&] {
        program.ServeHandshake(false, &handshake);
        ReadFrame(program.Connection(), &command);
    });
    const bool updated = client.Update(SampleActivity());
    // The join also makes `handshake` and `command` ready to read here, since the thread fills
    // them without a lock.
    server.join();

    EXPECT_TRUE(updated);
    EXPECT_TRUE(client.IsConnected());
    EXPECT_EQ(handshake.opcode, CPresenceClient::OPCODE_HANDSHAKE);
    rapidjson::Document hello;
    hello.Parse(handshake.payload.c_str());
    EXPECT_EQ(hello["v"].GetInt(), 1);
    EXPECT_STREQ(hello["client_id"].GetString(), "123456");

    EXPECT_EQ(command.opcode, CPresenceClient::OPCODE_FRAME);
    rapidjson::Document sent;
    sent.Parse(command.payload.c_str());
    const auto& body = sent["args"]["activity"];
    EXPECT_STREQ(body["state"].GetString(), "Konum: Map");
    EXPECT_STREQ(body["details"].GetString(), "Ann Lv. 75");
    EXPECT_STREQ(body["assets"]["large_image"].GetString(), "race_4");
    EXPECT_STREQ(body["assets"]["large_text"].GetString(), "Savaşçı");
    EXPECT_FALSE(body["assets"].HasMember("small_image"));
}

TEST(PresenceClientTest, PingIsAnsweredAndALostConnectionReopensOnTheNextUpdate)
{
    FakeChatProgram program("reopen");
    CPresenceClient client;
    client.Initialize("1");

    SFrame handshake;
    SFrame command;
    std::thread first([&] {
        program.ServeHandshake(false, &handshake);
        ReadFrame(program.Connection(), &command);
    });
    ASSERT_TRUE(client.Update(SampleActivity()));
    first.join();

    // A ping waiting on the socket is answered before the next activity goes out.
    WriteFrame(program.Connection(), CPresenceClient::OPCODE_PING, "{\"n\":1}");
    SFrame pong;
    SFrame second;
    // The two reads expect the pong first and the activity second, so answering the ping after
    // sending would swap the frames and fail the opcode checks.
    std::thread answer([&] {
        ReadFrame(program.Connection(), &pong);
        ReadFrame(program.Connection(), &second);
    });
    ASSERT_TRUE(client.Update(SampleActivity()));
    answer.join();
    EXPECT_EQ(pong.opcode, CPresenceClient::OPCODE_PONG);
    // The pong carries the ping's payload back unchanged.
    EXPECT_EQ(pong.payload, "{\"n\":1}");
    EXPECT_EQ(second.opcode, CPresenceClient::OPCODE_FRAME);

    // The chat program restarts: the next update shakes hands again.
    program.DropConnection();
    // Serves a fresh connection, because the old one is gone for good and the client has to start
    // with a new handshake.
    std::thread again([&] {
        program.ServeHandshake(false, &handshake);
        ReadFrame(program.Connection(), &command);
    });
    // A single call has to notice the lost connection, open a new one and deliver the activity.
    EXPECT_TRUE(client.Update(SampleActivity()));
    again.join();
    EXPECT_EQ(handshake.opcode, CPresenceClient::OPCODE_HANDSHAKE);
}

TEST(PresenceClientTest, RefusedHandshakeOrNoProgramOrNoIdReportsFalse)
{
    {
        // The braces destroy this program before the next case begins. Its destructor unsets
        // XDG_RUNTIME_DIR, which would undo the value that the next case sets.
        FakeChatProgram program("refused");
        CPresenceClient client;
        client.Initialize("bad");
        SFrame handshake;
        std::thread server([&] { program.ServeHandshake(true, &handshake); });
        EXPECT_FALSE(client.Update(SampleActivity()));
        server.join();
        EXPECT_FALSE(client.IsConnected());
    }
    {
        // The folder exists but holds no socket, so connecting fails at once and no serving thread
        // is needed.
        const auto empty = std::filesystem::temp_directory_path() / ("presence-none-" + std::to_string(::getpid()));
        std::filesystem::create_directories(empty);
        ::setenv("XDG_RUNTIME_DIR", empty.c_str(), 1);
        CPresenceClient client;
        client.Initialize("1");
        EXPECT_FALSE(client.Update(SampleActivity()));
        ::unsetenv("XDG_RUNTIME_DIR");
        std::filesystem::remove_all(empty);
    }
    CPresenceClient off;
    off.Initialize("");
    EXPECT_FALSE(off.Update(SampleActivity()));
}
