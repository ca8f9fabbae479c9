/*
 * Checks a web address and starts a separate program with it. OpenInSystemBrowser runs the check
 * first, then spawns the opener by name or by path and leaves a detached thread to wait for the
 * child. The opener's name is shared state, read and replaced under g_openerLock.
 */
#include "platform/shell/ShellOpen.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <fcntl.h>
#include <mutex>
#include <thread>

extern char** environ;

namespace platform
{
namespace
{
std::mutex g_openerLock;
std::string g_opener = "xdg-open";

std::string Opener()
{
    std::lock_guard<std::mutex> lock(g_openerLock);
    return g_opener;
}

// Only the text is folded, so the prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
            return false;
    return true;
}

struct SpawnActions
{
    posix_spawn_file_actions_t actions;
    bool ready = false;
    SpawnActions()
    {
        ready = posix_spawn_file_actions_init(&actions) == 0;
        // The opener gets no terminal input of ours.
        if (ready)
            posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    }
    ~SpawnActions()
    {
        if (ready)
            posix_spawn_file_actions_destroy(&actions);
    }
};
} // namespace

bool IsBrowserAddress(std::string_view address)
{
    constexpr std::string_view kScheme = "https://";
    if (address.size() > kMaxBrowserAddressLength || !StartsWithNoCase(address, kScheme))
        return false;
    // Bytes above ASCII fail one of the two tests whether char is signed or not.
    for (const char c : address)
        if (c < '!' || c > '~')
            return false;
    const std::string_view rest = address.substr(kScheme.size());
    const size_t hostEnd = rest.find_first_of("/?#");
    return (hostEnd == std::string_view::npos ? rest.size() : hostEnd) > 0;
}

bool OpenInSystemBrowser(const std::string& address)
{
    if (!IsBrowserAddress(address))
        return false;
    // A copy, so a later SetBrowserOpener cannot change it; argv also needs writable characters.
    std::string program = Opener();
    SpawnActions actions;
    if (!actions.ready)
        return false;
    char* argv[] = {program.data(), const_cast<char*>(address.c_str()), nullptr};
    pid_t child = 0;
    const int started = program.find('/') == std::string::npos
                            ? posix_spawnp(&child, program.c_str(), &actions.actions, nullptr, argv, environ)
                            : posix_spawn(&child, program.c_str(), &actions.actions, nullptr, argv, environ);
    if (started != 0)
        return false;
    // Waiting in this thread would block the caller until the opener exits.
    std::thread([child] {
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR)
        {
        }
    }).detach();
    return true;
}

void SetBrowserOpener(const std::string& program)
{
    std::lock_guard<std::mutex> lock(g_openerLock);
    g_opener = program;
}
} // namespace platform
