/*
 * Keeps one local socket to the chat program and sends framed JSON over it. Update drives the
 * work: it drains what has come in, connects and shakes hands when there is no socket, then builds
 * and sends the command. The methods share m_socket, where -1 means not connected. A failed send
 * or read can leave the stream in the middle of a frame, so the callers answer it with Close and a
 * later Update starts on a fresh connection. Initialize has to come first, since Update gives up
 * at once without an application id.
 */
#include "platform/presence/PresenceClient.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform::presence
{
namespace
{
// A reply larger than this is not one the client waits for; the connection is dropped.
constexpr uint32_t kMaxFramePayload = 64 * 1024;
constexpr int kHandshakeTimeoutMs = 500;
constexpr int kWriteTimeoutMs = 200;
constexpr int kSocketCount = 10;

// The first variable that is set and not empty wins, whether or not its folder exists. With
// XDG_RUNTIME_DIR set to an empty text and TMPDIR=/var/tmp the result is /var/tmp.
std::string SocketFolder()
{
    for (const char* name : {"XDG_RUNTIME_DIR", "TMPDIR", "TMP", "TEMP"})
    {
        const char* value = std::getenv(name);
        if (value && *value)
            return value;
    }
    return "/tmp";
}

void PutLittleEndian32(uint32_t value, uint8_t* out)
{
    // Shifting makes the byte order independent of the machine: 0x0102 is stored as 02 01 00 00.
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<uint8_t>(value >> (8 * i));
}

uint32_t GetLittleEndian32(const uint8_t* in)
{
    // Each byte is widened before its shift; otherwise a top byte of 0x80 or more would be shifted
    // into the sign bit of an int.
    return uint32_t(in[0]) | (uint32_t(in[1]) << 8) | (uint32_t(in[2]) << 16) | (uint32_t(in[3]) << 24);
}

// Hang-up and error count as ready, so that the send or receive that follows reports them instead
// of the caller waiting out its time. A timeout of 0 only asks for the present state.
bool WaitFor(int socket, short events, int timeoutMs)
{
    pollfd entry{socket, events, 0};
    const int ready = ::poll(&entry, 1, timeoutMs);
    return ready > 0 && (entry.revents & (events | POLLHUP | POLLERR)) != 0;
}

// Writes all bytes or fails; never raises SIGPIPE.
bool WriteAll(int socket, const uint8_t* data, std::size_t size)
{
    while (size > 0)
    {
        const ssize_t sent = ::send(socket, data, size, MSG_NOSIGNAL);
        if (sent > 0)
        {
            // A stream socket may take only part of the data; the rest goes out in the next round.
            data += sent;
            size -= static_cast<std::size_t>(sent);
            continue;
        }
        if (sent < 0 && errno == EINTR)
            continue;
        // The send buffer is full: wait for room and try again. On failure some bytes may be out
        // already, so the connection cannot be used for another frame.
        if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && WaitFor(socket, POLLOUT, kWriteTimeoutMs))
            continue;
        return false;
    }
    return true;
}

// Reads exactly size bytes within the time limit; false on timeout, error or end of stream.
bool ReadAll(int socket, uint8_t* data, std::size_t size, int timeoutMs)
{
    // A size of 0 succeeds without touching the socket, which is how a frame with an empty payload
    // is read.
    while (size > 0)
    {
        const ssize_t got = ::recv(socket, data, size, 0);
        if (got > 0)
        {
            data += got;
            size -= static_cast<std::size_t>(got);
            continue;
        }
        // As size is above 0 here, a result of 0 can only mean that the peer has closed its end.
        if (got == 0)
            return false;
        if (errno == EINTR)
            continue;
        if ((errno == EAGAIN || errno == EWOULDBLOCK) && timeoutMs > 0 && WaitFor(socket, POLLIN, timeoutMs))
            continue;
        return false;
    }
    return true;
}

// The name is stored by reference and must outlive the document, which string literals do. The
// text is copied into the allocator, so the activity may go away afterwards.
void AddText(rapidjson::Value& object, const char* name, const std::string& text,
             rapidjson::Document::AllocatorType& allocator)
{
    if (text.empty())
        return;
    object.AddMember(rapidjson::StringRef(name), rapidjson::Value(text.c_str(), allocator), allocator);
}
} // namespace

CPresenceClient::~CPresenceClient()
{
    Close();
}

void CPresenceClient::Initialize(const std::string& applicationId)
{
    // The open connection was greeted with the former id, so it is dropped; the next Update shakes
    // hands with the new one.
    Close();
    m_applicationId = applicationId;
}

void CPresenceClient::Shutdown()
{
    Close();
    m_applicationId.clear();
}

bool CPresenceClient::Update(const SActivity& activity)
{
    if (m_applicationId.empty())
        return false;
    // Draining comes before the connection test: if it finds that the peer has closed, IsConnected
    // turns false and this same call connects again.
    if (IsConnected())
        DrainIncoming();
    if (!IsConnected() && !Connect())
        return false;
    // The nonce counts up for each command tried, also for one that fails, and goes on counting
    // across reconnects.
    if (SendFrame(OPCODE_FRAME, BuildSetActivity(activity, static_cast<int>(::getpid()), ++m_nonce)))
        return true;
    Close();
    return false;
}

// Builds the tree from the inside out, because AddMember moves a value into its parent and leaves
// the source null. Each object must therefore be complete before it is added.
std::string CPresenceClient::BuildSetActivity(const SActivity& activity, int processId, uint32_t nonce)
{
    rapidjson::Document document(rapidjson::kObjectType);
    auto& allocator = document.GetAllocator();

    rapidjson::Value body(rapidjson::kObjectType);
    AddText(body, "state", activity.state, allocator);
    AddText(body, "details", activity.details, allocator);
    if (activity.startTimestamp != 0)
    {
        rapidjson::Value timestamps(rapidjson::kObjectType);
        timestamps.AddMember("start", activity.startTimestamp, allocator);
        body.AddMember("timestamps", timestamps, allocator);
    }
    rapidjson::Value assets(rapidjson::kObjectType);
    AddText(assets, "large_image", activity.largeImageKey, allocator);
    AddText(assets, "large_text", activity.largeImageText, allocator);
    AddText(assets, "small_image", activity.smallImageKey, allocator);
    AddText(assets, "small_text", activity.smallImageText, allocator);
    // Checked after the four texts were offered, so an activity without images has no "assets"
    // member at all rather than an empty object.
    if (assets.MemberCount() > 0)
        body.AddMember("assets", assets, allocator);
    // A button needs both its label and its address; with only one of them it is left out.
    if (!activity.buttonLabel.empty() && !activity.buttonUrl.empty())
    {
        rapidjson::Value button(rapidjson::kObjectType);
        AddText(button, "label", activity.buttonLabel, allocator);
        AddText(button, "url", activity.buttonUrl, allocator);
        rapidjson::Value buttons(rapidjson::kArrayType);
        buttons.PushBack(button, allocator);
        body.AddMember("buttons", buttons, allocator);
    }
    body.AddMember("instance", false, allocator);

    rapidjson::Value arguments(rapidjson::kObjectType);
    arguments.AddMember("pid", processId, allocator);
    arguments.AddMember("activity", body, allocator);

    document.AddMember("cmd", "SET_ACTIVITY", allocator);
    document.AddMember("args", arguments, allocator);
    // The number is sent as text. It has to be copied into the allocator because the temporary
    // string ends with this statement.
    document.AddMember("nonce", rapidjson::Value(std::to_string(nonce).c_str(), allocator), allocator);

    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    document.Accept(writer);
    return buffer.GetString();
}

// Tries the sockets 0 to 9 in order and keeps the first that completes the handshake. An index
// that refuses the connection or answers wrongly only moves the search on.
bool CPresenceClient::Connect()
{
    const std::string folder = SocketFolder();
    for (int index = 0; index < kSocketCount; ++index)
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string path = folder + "/discord-ipc-" + std::to_string(index);
        // The path must fit with its terminating zero, hence >=. Since each index is a single
        // digit, the paths are equally long and trying the others would be pointless.
        if (path.size() >= sizeof(address.sun_path))
            return false;
        std::memcpy(address.sun_path, path.c_str(), path.size() + 1);

        // Non-blocking, so that send and recv return at once and the waiting is done in WaitFor
        // under a time limit. SOCK_CLOEXEC keeps the descriptor out of programs started later.
        const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (socket < 0)
            return false;
        if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0)
        {
            ::close(socket);
            continue;
        }
        // Set before the handshake, because SendFrame and ReadFrame work on m_socket.
        m_socket = socket;
        if (Handshake())
            return true;
        Close();
    }
    return false;
}

bool CPresenceClient::Handshake()
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    writer.Key("v");
    writer.Int(1);
    writer.Key("client_id");
    writer.String(m_applicationId.c_str());
    writer.EndObject();
    if (!SendFrame(OPCODE_HANDSHAKE, buffer.GetString()))
        return false;

    // The chat program answers the handshake with a READY event, or closes with a reason.
    uint32_t opcode = 0;
    std::string payload;
    if (!ReadFrame(kHandshakeTimeoutMs, &opcode, &payload) || opcode != OPCODE_FRAME)
        return false;
    rapidjson::Document reply;
    reply.Parse(payload.c_str(), payload.size());
    if (reply.HasParseError() || !reply.IsObject())
        return false;
    // The member must be known to exist before reply["evt"], as rapidjson asserts on a missing
    // name.
    if (!reply.HasMember("evt"))
        return false;
    const rapidjson::Value& event = reply["evt"];
    return event.IsString() && std::strcmp(event.GetString(), "READY") == 0;
}

bool CPresenceClient::SendFrame(uint32_t opcode, const std::string& payload)
{
    if (!IsConnected())
        return false;
    // Header and payload go into one buffer: 4 bytes opcode, 4 bytes payload length, then the
    // text. Opcode 1 with the payload {} gives ten bytes: 01 00 00 00 02 00 00 00 7B 7D.
    std::string frame(8 + payload.size(), '\0');
    auto* bytes = reinterpret_cast<uint8_t*>(frame.data());
    PutLittleEndian32(opcode, bytes);
    PutLittleEndian32(static_cast<uint32_t>(payload.size()), bytes + 4);
    std::copy(payload.begin(), payload.end(), frame.begin() + 8);
    return WriteAll(m_socket, bytes, frame.size());
}

bool CPresenceClient::ReadFrame(int timeoutMs, uint32_t* opcode, std::string* payload)
{
    std::array<uint8_t, 8> header{};
    if (!ReadAll(m_socket, header.data(), header.size(), timeoutMs))
        return false;
    *opcode = GetLittleEndian32(header.data());
    const uint32_t length = GetLittleEndian32(header.data() + 4);
    // Checked before the allocation, since the length comes from the peer. The payload stays
    // unread in the socket, so the caller has to close after this.
    if (length > kMaxFramePayload)
        return false;
    payload->assign(length, '\0');
    return ReadAll(m_socket, reinterpret_cast<uint8_t*>(payload->data()), length, kWriteTimeoutMs);
}

void CPresenceClient::DrainIncoming()
{
    // Takes one frame per round until nothing waits. Frames other than ping and close are read and
    // dropped, which keeps replies to earlier commands from piling up.
    while (IsConnected() && WaitFor(m_socket, POLLIN, 0))
    {
        uint32_t opcode = 0;
        std::string payload;
        // A hang-up also ends the wait; the read then fails and leads to the same Close as a close
        // frame.
        if (!ReadFrame(kWriteTimeoutMs, &opcode, &payload) || opcode == OPCODE_CLOSE)
        {
            Close();
            return;
        }
        // The pong carries the ping's payload back. If it cannot be sent, Close resets m_socket
        // and the loop condition ends the loop.
        if (opcode == OPCODE_PING && !SendFrame(OPCODE_PONG, payload))
            Close();
    }
}

void CPresenceClient::Close()
{
    if (m_socket < 0)
        return;
    ::close(m_socket);
    // Makes a second Close harmless, such as the destructor's after Shutdown; the old number may
    // by then belong to another descriptor.
    m_socket = -1;
}
} // namespace platform::presence
