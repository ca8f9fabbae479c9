#pragma once

// A virtual display of the run's own: an Xvfb server that names the display it took (-displayfd,
// so that runs starting together never race for a number) and lets in only who holds its cookie.
// The run's pointer and keys then reach the client it drives alone, and no other test's windows
// stand in their way or in its screenshots: the runs need not wait for each other or for the rest
// of the tests.
#include "ScopedEnvironmentVariable.h"

#include "platform/file/PrivateFile.h"
#include "platform/process/ChildProcess.h"

#include <X11/Xauth.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <thread>

namespace clientrun
{
class ClientRunDisplay
{
public:
    static constexpr const char* kServer = "/usr/bin/Xvfb";

    static bool Installed() { return std::filesystem::exists(kServer); }

    ClientRunDisplay() = default;
    ClientRunDisplay(const ClientRunDisplay&) = delete;
    ClientRunDisplay& operator=(const ClientRunDisplay&) = delete;

    // Ended with SIGTERM and waited for, so that it takes its socket and lock file with it.
    ~ClientRunDisplay()
    {
        m_display.reset();
        m_authority.reset();
        int exitCode = 0;
        if (m_server.SendSignal(SIGTERM))
            static_cast<void>(m_server.Wait(30000, exitCode));
    }

    // Starts the server with a new cookie in `folder` and waits, as long as it runs, until it
    // names its display; the test process then talks to that display (DISPLAY and XAUTHORITY
    // name it until the display ends), and so do the programs it starts.
    bool Start(const std::filesystem::path& folder)
    {
        const std::filesystem::path cookie = folder / "display-cookie";
        if (!WriteCookie(cookie))
            return false;
        // The same screen as the test command's display gives the other tests.
        if (!m_server.Start({kServer, "-displayfd", "1", "-auth", cookie.string(), "-screen", "0", "1280x1024x24",
                             "-nolisten", "tcp"},
                            ""))
            return false;
        while (m_server.IsRunning())
        {
            m_name = DisplayNumberLine(m_server.Output());
            if (!m_name.empty())
            {
                m_authority = std::make_unique<ScopedEnvironmentVariable>("XAUTHORITY", cookie.string());
                m_display = std::make_unique<ScopedEnvironmentVariable>("DISPLAY", m_name);
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    const std::string& Name() const { return m_name; }
    // What the server wrote (its display number, its warnings).
    const std::string& Output() const { return m_server.Output(); }

    // ":N" for the first whole line of only digits in the server's output (its standard error,
    // which shares the pipe, puts warnings first when a number is already taken), empty before one.
    static std::string DisplayNumberLine(const std::string& output)
    {
        std::size_t begin = 0;
        for (std::size_t end = output.find('\n'); end != std::string::npos; end = output.find('\n', begin))
        {
            const std::string line = output.substr(begin, end - begin);
            if (!line.empty() && std::all_of(line.begin(), line.end(),
                                             [](const char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
                return ":" + line;
            begin = end + 1;
        }
        return {};
    }

    // One authority entry for any display (the wild family, no address, no number) holding a
    // new random cookie: the server takes the cookie from it, and the clients find it for the
    // display whatever number the server takes. The file is readable by its owner alone from
    // the moment it has the cookie in it.
    static bool WriteCookie(const std::filesystem::path& file)
    {
        std::random_device random;
        std::string cookie;
        for (int i = 0; i < 16; ++i)
            cookie += char(random() & 0xFF);
        char name[] = "MIT-MAGIC-COOKIE-1";
        char empty[] = "";
        Xauth entry{};
        entry.family = FamilyWild;
        entry.address = empty;
        entry.number = empty;
        entry.name = name;
        entry.name_length = static_cast<unsigned short>(sizeof(name) - 1);
        entry.data = cookie.data();
        entry.data_length = static_cast<unsigned short>(cookie.size());
        char* bytes = nullptr;
        std::size_t size = 0;
        FILE* memory = ::open_memstream(&bytes, &size);
        if (!memory)
            return false;
        const bool made = XauWriteAuth(memory, &entry) == 1;
        const bool closed = std::fclose(memory) == 0;
        const std::unique_ptr<char, decltype(&std::free)> owned(bytes, &std::free);
        return made && closed && platform::WritePrivateFileAtomically(file.string(), std::string_view(bytes, size));
    }

private:
    platform::ChildProcess m_server;
    std::string m_name;
    std::unique_ptr<ScopedEnvironmentVariable> m_authority, m_display;
};
} // namespace clientrun
