// The built client in the game against the local server, without a hand at the display: an
// automatic login (the account saved in slot 0, stored in plain text as an older client left it)
// leads through the login window and the selection into the game. What a run there must
// survive: a warp to a server that refuses the connection, and (by request: a long run) ten
// minutes of the server's traffic with flat memory, descriptors, threads and log.
#include "ClientRunSupport.h"

#include "platform/net/Socket.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>

using namespace clientrun;

namespace
{
constexpr uint8_t kLoginByKey = 236;
constexpr uint8_t kEnterGame = 10;

std::size_t CountHeader(const std::vector<Record>& records, uint8_t header)
{
    return std::size_t(
        std::count_if(records.begin(), records.end(), [&](const Record& r) { return !r.empty() && r[0] == header; }));
}

// What the soak watches of the running client, from /proc.
struct SProcessFigures
{
    long rssKb = 0;
    std::size_t descriptors = 0;
    std::size_t threads = 0;
    std::uintmax_t logBytes = 0;
};

std::size_t CountEntries(const std::filesystem::path& folder)
{
    std::error_code error;
    std::size_t count = 0;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        ++count;
    return count;
}

SProcessFigures Measure(int pid, const std::filesystem::path& log)
{
    const std::filesystem::path proc = "/proc/" + std::to_string(pid);
    SProcessFigures figures;
    std::ifstream status(proc / "status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            figures.rssKb = std::atol(line.c_str() + 6);
    figures.descriptors = CountEntries(proc / "fd");
    figures.threads = CountEntries(proc / "task");
    std::error_code error;
    figures.logBytes = std::filesystem::file_size(log, error);
    return figures;
}

class ClientGameRun : public testing::Test
{
protected:
    void SetUp() override
    {
        if (!HasDisplay())
            GTEST_SKIP() << "needs a display (the tests run under Xvfb in CI)";
        std::filesystem::remove_all(m_folder.path() / "Temp");
    }

    void TearDown() override
    {
        if (HasDisplay())
            ExpectOnlyBoxes(m_folder);
    }

    std::filesystem::path Config() const { return m_folder.path() / "config"; }
    std::filesystem::path Records() const { return m_folder.path() / "records.txt"; }

    // The sample data set, the local server on ports of its own choosing, and the client logging
    // in to it.
    void StartPeerAndClient(std::vector<std::string> peerArguments, std::vector<std::string> environment = {})
    {
        RunTool({CLIENT_PYTHON, "-I", CLIENT_SAMPLEDATA_TOOL, "--packtool", CLIENT_PACKTOOL, "--out",
                 m_folder.path().string(), "--library", CLIENT_SCRIPT_LIBRARY_DIR, "--title", UniqueTitle()});
        ASSERT_FALSE(HasFatalFailure());
        WriteAutomaticLogin(m_folder, Config());
        std::vector<std::string> argv = {CLIENT_PROTOCOLPEER, "--account", "0",      "--game", "0",
                                         "--channel",         "0",         "--mark", "0",      "--records",
                                         Records().string()};
        argv.insert(argv.end(), peerArguments.begin(), peerArguments.end());
        ASSERT_TRUE(m_peer.Start(argv, m_folder.path().string()));
        unsigned accountPort = 0;
        unsigned gamePort = 0;
        ASSERT_TRUE(PeerPorts(m_peer, accountPort, gamePort)) << m_peer.Output();
        environment.insert(environment.end(),
                           {"CLIENT_SERVER_HOST=127.0.0.1", "CLIENT_AUTH_PORT=" + std::to_string(accountPort),
                            "CLIENT_GAME_PORT=" + std::to_string(gamePort), "XDG_CONFIG_HOME=" + Config().string(),
                            "HOME=" + m_folder.path().string()});
        ASSERT_TRUE(
            m_client.Start({CLIENT_PROGRAM}, m_folder.path().string(), ClientEnvironment(m_folder, environment)));
    }

    // Waits, for as long as the client runs, until the peer's records satisfy the condition.
    bool WaitForRecords(const std::function<bool(const std::vector<Record>&)>& holds)
    {
        while (m_client.IsRunning())
        {
            if (holds(PeerRecords(Records())))
                return true;
            std::this_thread::sleep_for(100ms);
        }
        return false;
    }

    bool WaitForLog(const std::string& line)
    {
        while (m_client.IsRunning())
        {
            if (ErrorLog(m_folder).find(line) != std::string::npos)
                return true;
            std::this_thread::sleep_for(100ms);
        }
        return false;
    }

    // Ends the client with a quit signal: it ends in order, without a fault report.
    void EndTheClient()
    {
        ASSERT_TRUE(m_client.SendSignal(SIGTERM));
        int exitCode = -1;
        ASSERT_TRUE(m_client.Wait(120000, exitCode));
        EXPECT_EQ(exitCode, 128 + SIGTERM) << Diagnosis();
        EXPECT_FALSE(HasFaultReport(ErrorLog(m_folder) + m_client.Output()));
        EXPECT_FALSE(HasCrashDump(m_folder)) << CrashDumps();
    }

    // The crash reports the run left, whole.
    std::string CrashDumps() const
    {
        std::string text;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder.path() / "Temp" / "logs", error))
            text += entry.path().string() + ":\n" + TestFolder::Read(entry.path()) + "\n";
        return text;
    }

    std::string Diagnosis()
    {
        return ErrorLog(m_folder) + "\n--- client\n" + m_client.Output() + "\n--- peer\n" + m_peer.Output();
    }

    TestFolder m_folder;
    platform::ChildProcess m_peer;
    platform::ChildProcess m_client;
};
} // namespace

// The server warps the character to a game server whose port refuses every connection (bound,
// never listening): the client logs why and goes back to the login window, which logs in again
// by itself (the automatic login), so the server sees a second login after the failed warp.
TEST_F(ClientGameRun, AWarpToAServerThatRefusesGoesBackToTheLogin)
{
    const platform::net::SocketHandle refusing = platform::net::BindLoopback(0);
    ASSERT_NE(refusing, platform::net::kInvalidSocket);
    const unsigned refusingPort = platform::net::LocalPort(refusing);
    ASSERT_NE(refusingPort, 0u);
    StartPeerAndClient({"--warp-on-entry", std::to_string(refusingPort)});
    ASSERT_FALSE(HasFatalFailure());
    std::size_t loginsToEnter = 0;
    ASSERT_TRUE(WaitForRecords([&](const auto& records) {
        loginsToEnter = CountHeader(records, kLoginByKey);
        return CountHeader(records, kEnterGame) >= 1;
    })) << Diagnosis();
    ASSERT_TRUE(WaitForLog("the game server at 127.0.0.1:" + std::to_string(refusingPort) +
                           " cannot be reached; back to the login window"))
        << Diagnosis();
    // The failed warp entered nothing: the second entry comes from the login window's own login.
    ASSERT_TRUE(WaitForRecords([&](const auto& records) {
        return CountHeader(records, kLoginByKey) >= 2 * loginsToEnter && CountHeader(records, kEnterGame) >= 2;
    })) << Diagnosis();
    EXPECT_EQ(CountHeader(PeerRecords(Records()), kEnterGame), 2u);
    EndTheClient();
    platform::net::CloseSocket(refusing);
}

// The soak (scripts/soak.sh; skipped unless CLIENT_SOAK_SECONDS gives its length): the client
// stays in the game while the local server pings it and its monsters wander and sync. After a
// warm-up (a fifth of the run, at least a minute: the caches, pools and the leak checker's
// quarantine fill), the figures stay flat: no more threads or descriptors than at its end, the
// resident memory within 5 % of it, and the log grows by no line that repeats (a line a frame or
// a ping would).
TEST_F(ClientGameRun, MemoryDescriptorsThreadsAndTheLogStayFlatInTheGame)
{
    const char* soak = std::getenv("CLIENT_SOAK_SECONDS");
    const int seconds = soak ? std::atoi(soak) : 0;
    if (seconds <= 0)
        GTEST_SKIP() << "a long run: set CLIENT_SOAK_SECONDS (scripts/soak.sh)";
    // A small quarantine fills within the warm-up; the default one would grow for many minutes.
    const char* asan = std::getenv("ASAN_OPTIONS");
    StartPeerAndClient(
        {}, {std::string("ASAN_OPTIONS=") + (asan ? std::string(asan) + ":" : "") + "quarantine_size_mb=16"});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(WaitForRecords([](const auto& records) { return CountHeader(records, kEnterGame) >= 1; }))
        << Diagnosis();
    const auto entered = std::chrono::steady_clock::now();
    const auto warmUp = std::chrono::seconds(std::max(60, seconds / 5));
    const std::filesystem::path log = m_folder.path() / "Temp" / "syserr.txt";
    while (m_client.IsRunning() && std::chrono::steady_clock::now() - entered < warmUp)
        std::this_thread::sleep_for(1s);
    ASSERT_TRUE(m_client.IsRunning()) << Diagnosis();
    const SProcessFigures start = Measure(m_client.Pid(), log);
    const std::string logAtStart = ErrorLog(m_folder);
    SProcessFigures most = start;
    SProcessFigures last = start;
    std::ostringstream samples;
    const auto sample = [&](const SProcessFigures& figures) {
        samples << std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - entered).count()
                << " s: rss " << figures.rssKb << " kB, descriptors " << figures.descriptors << ", threads "
                << figures.threads << ", log " << figures.logBytes << " bytes\n";
    };
    sample(start);
    while (m_client.IsRunning() && std::chrono::steady_clock::now() - entered < std::chrono::seconds(seconds))
    {
        std::this_thread::sleep_for(10s);
        last = Measure(m_client.Pid(), log);
        most.rssKb = std::max(most.rssKb, last.rssKb);
        most.descriptors = std::max(most.descriptors, last.descriptors);
        most.threads = std::max(most.threads, last.threads);
        sample(last);
    }
    ASSERT_TRUE(m_client.IsRunning()) << Diagnosis();
    std::cout << "soak figures from the end of the warm-up (" << warmUp.count() << " s in the game):\n"
              << samples.str();
    const std::string grown = ErrorLog(m_folder).substr(std::min(logAtStart.size(), ErrorLog(m_folder).size()));
    std::cout << "log lines after the warm-up:\n" << grown;

    EXPECT_LE(most.threads, start.threads) << samples.str();
    EXPECT_LE(last.descriptors, start.descriptors) << samples.str();
    EXPECT_LE(most.descriptors, start.descriptors + 2) << samples.str();
    EXPECT_LE(last.rssKb, start.rssKb + start.rssKb / 20) << samples.str();
    // Every line stamped "MMDD HH:MM:SSmmm :: text": the same text twice is a repeat.
    std::istringstream lines(grown);
    std::map<std::string, int> texts;
    for (std::string line; std::getline(lines, line);)
    {
        const std::size_t text = line.find(" :: ");
        ++texts[text == std::string::npos ? line : line.substr(text + 4)];
    }
    for (const auto& [text, count] : texts)
        EXPECT_EQ(count, 1) << text;
    EndTheClient();
}
