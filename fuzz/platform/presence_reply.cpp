// Feeds arbitrary bytes to the rich-presence client as everything the chat program answers on
// its socket: the reply to the handshake, then what the client finds waiting at its next update
// (pings, closes, frames of any length). The chat program's side is a socket in the scratch
// folder served by a thread that writes the input, closes its sending half and reads until the
// client goes; it is gone before the second update, so the client's reconnect fails at once.
#include "FuzzScratch.h"
#include "platform/presence/PresenceClient.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <future>
#include <string>
#include <thread>

namespace
{
// Below the socket's buffer, so the serving thread never waits on the client to write it all.
constexpr size_t kMaxReply = 32 * 1024;

int Listen(const std::string& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof(address.sun_path))
        std::abort();
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    ::unlink(path.c_str());
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener < 0 || ::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(listener, 1) != 0)
        std::abort();
    return listener;
}

void Serve(int listener, const uint8_t* data, size_t size, std::promise<void>& written)
{
    const int peer = ::accept(listener, nullptr, nullptr);
    if (peer < 0)
    {
        written.set_value();
        return;
    }
    for (size_t offset = 0; offset < size;)
    {
        const ssize_t sent = ::send(peer, data + offset, size - offset, MSG_NOSIGNAL);
        if (sent <= 0)
            break;
        offset += static_cast<size_t>(sent);
    }
    ::shutdown(peer, SHUT_WR);
    written.set_value();
    char sink[4096];
    while (::recv(peer, sink, sizeof(sink), 0) > 0)
    {
    }
    ::close(peer);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The client looks for the chat program's socket here first.
    ::setenv("XDG_RUNTIME_DIR", CFuzzScratch::Folder().c_str(), 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > kMaxReply)
        return 0;
    const std::string path = (CFuzzScratch::Folder() / "discord-ipc-0").string();
    const int listener = Listen(path);
    std::promise<void> written;
    std::future<void> done = written.get_future();
    std::thread server([&] { Serve(listener, data, size, written); });

    platform::presence::CPresenceClient client;
    client.Initialize("1234567890");
    platform::presence::SActivity activity;
    activity.state = "fuzz";
    activity.details = "replies";
    client.Update(activity);
    // The client has connected and finished its handshake, whatever the answer was; a thread
    // still waiting to accept (a handshake that gave up first) is woken by the shutdown.
    ::shutdown(listener, SHUT_RDWR);
    ::unlink(path.c_str());
    done.wait();
    ::close(listener);
    client.Update(activity);
    client.Shutdown();
    server.join();
    return 0;
}
