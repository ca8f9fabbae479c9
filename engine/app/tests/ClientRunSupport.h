#pragma once

// Running the built client as a child process on a sample data set in a test folder: the
// pieces the client run tests share.
#include "base/tests/TestFolder.h"

#include "platform/process/ChildProcess.h"
#include "platform/window/ScreenCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace clientrun
{
using namespace std::chrono_literals;

inline std::string UniqueTitle()
{
    std::random_device random;
    return "SOREL105 run test " + std::to_string(random());
}

// The tools a run needs (the sample data writer, the pack tool) run to their end however long a
// busy machine makes them: a limit of their own failed runs whose tool was only slow (the data
// writer took over a minute with every core busy), and a tool that hangs is still ended by the
// test's own limit in ctest, which names the test.
constexpr int kUntilTheToolEnds = std::numeric_limits<int>::max();

// Runs a tool to its end; its output on failure.
inline void RunTool(const std::vector<std::string>& argv)
{
    platform::ChildProcess tool;
    ASSERT_TRUE(tool.Start(argv, ""));
    int exitCode = -1;
    ASSERT_TRUE(tool.Wait(kUntilTheToolEnds, exitCode));
    ASSERT_EQ(exitCode, 0) << tool.Output();
}

// The sample data set of the run command, written by our own tool.
inline void WriteSampleData(const TestFolder& folder, int frames, const std::string& title)
{
    RunTool({CLIENT_PYTHON, "-I", CLIENT_SAMPLEDATA_TOOL, "--packtool", CLIENT_PACKTOOL, "--out",
             folder.path().string(), "--library", CLIENT_SCRIPT_LIBRARY_DIR, "--frames", std::to_string(frames),
             "--title", title, "--screen", "800x600"});
}

// Replaces the sample's main script (the root pack's "standin_main.py") with source.
inline void WriteMainScript(const TestFolder& folder, const std::string& source)
{
    const std::filesystem::path scripts = folder.path() / "main-script-source";
    std::filesystem::remove_all(scripts);
    TestFolder::Write(scripts / "standin_main.py", source);
    const std::filesystem::path root = folder.path() / "pack" / "root";
    std::filesystem::remove(root.string() + ".eix");
    std::filesystem::remove(root.string() + ".qel");
    RunTool({CLIENT_PACKTOOL, "create", root.string(), scripts.string()});
    std::filesystem::remove_all(scripts);
}

// The lock folder of the instance limit and the user's state folder, private to the test.
inline std::string LockFolder(const TestFolder& folder)
{
    const auto path = folder.path() / "locks";
    std::filesystem::create_directories(path);
    return path.string();
}

inline std::filesystem::path StateFolder(const TestFolder& folder)
{
    return folder.path() / "state";
}

// Where the client records its message boxes instead of showing them (one box a line: the
// caption, a tab and the text with its line breaks written "\n").
inline std::filesystem::path BoxRecord(const TestFolder& folder)
{
    return folder.path() / "message-boxes.txt";
}

// The boxes the run recorded, one entry a box.
inline std::vector<std::string> RecordedBoxes(const TestFolder& folder)
{
    std::vector<std::string> boxes;
    const std::string text = TestFolder::Read(BoxRecord(folder));
    for (std::size_t start = 0; start < text.size();)
    {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        boxes.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return boxes;
}

// Fails the test on every recorded box that holds none of the expected texts.
inline void ExpectOnlyBoxes(const TestFolder& folder, const std::vector<std::string>& expected = {})
{
    for (const std::string& box : RecordedBoxes(folder))
    {
        const bool known = std::any_of(expected.begin(), expected.end(),
                                       [&](const std::string& part) { return box.find(part) != std::string::npos; });
        EXPECT_TRUE(known) << "the client showed a box the test did not expect: " << box;
    }
}

// The environment of a run: the test's own lock and state folders, Mesa's software renderer
// and OpenAL's null output, as the run command sets them under a virtual display. Message
// boxes are recorded, not shown, so no run waits for a click (a test that wants the real box
// passes "CLIENT_MESSAGE_BOX_RECORD=" in extra).
inline std::vector<std::string> ClientEnvironment(const TestFolder& folder, std::vector<std::string> extra = {})
{
    std::vector<std::string> environment = {
        "XDG_RUNTIME_DIR=" + LockFolder(folder), "XDG_STATE_HOME=" + StateFolder(folder).string(),
        "LIBGL_ALWAYS_SOFTWARE=1", "ALSOFT_DRIVERS=null", "CLIENT_MESSAGE_BOX_RECORD=" + BoxRecord(folder).string()};
    environment.insert(environment.end(), extra.begin(), extra.end());
    return environment;
}

inline bool WaitForWindow(platform::ChildProcess& client, const std::string& title)
{
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    while (std::chrono::steady_clock::now() < deadline)
    {
        if (platform::IsWindowWithTitleShown(title.c_str()))
            return true;
        if (!client.IsRunning())
            return false;
        std::this_thread::sleep_for(50ms);
    }
    return false;
}

inline std::string ErrorLog(const TestFolder& folder, const std::string& name = "syserr.txt")
{
    return TestFolder::Read(folder.path() / "Temp" / name);
}

// A sanitizer's report or a crash report: what no run may leave.
inline bool HasFaultReport(const std::string& text)
{
    for (const char* mark : {"AddressSanitizer", "LeakSanitizer", "UndefinedBehaviorSanitizer",
                             "runtime error:", "crash report", "Assertion"})
        if (text.find(mark) != std::string::npos)
            return true;
    return false;
}

inline bool HasCrashDump(const TestFolder& folder)
{
    std::error_code error;
    const std::filesystem::path logs = folder.path() / "Temp" / "logs";
    return std::filesystem::exists(logs, error) && !std::filesystem::is_empty(logs, error);
}

// The start and warp positions (global x and y) of the sample world, as its map writer gives
// them to the run command's local server.
struct SWorldPositions
{
    int32_t startX = 0, startY = 0, warpX = 0, warpY = 0;
};

// Four numbers the map writer prints for the option.
inline std::vector<int32_t> SampleWorldNumbers(const char* option)
{
    platform::ChildProcess tool;
    const std::string script = (std::filesystem::path(CLIENT_SAMPLEDATA_TOOL).parent_path() / "map_data.py").string();
    std::vector<int32_t> numbers(4, 0);
    int exitCode = -1;
    if (!tool.Start({CLIENT_PYTHON, "-I", script, option}, "") || !tool.Wait(kUntilTheToolEnds, exitCode) ||
        exitCode != 0)
    {
        ADD_FAILURE() << "map_data.py " << option << ": " << tool.Output();
        return numbers;
    }
    std::istringstream(tool.Output()) >> numbers[0] >> numbers[1] >> numbers[2] >> numbers[3];
    return numbers;
}

inline SWorldPositions SampleWorldPositions()
{
    const std::vector<int32_t> numbers = SampleWorldNumbers("--positions");
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

// The blocked wall along the town's north edge (global coordinates, y growing southwards).
struct SWorldWall
{
    int32_t left = 0, top = 0, right = 0, bottom = 0;
};

inline SWorldWall SampleWorldWall()
{
    const std::vector<int32_t> numbers = SampleWorldNumbers("--wall");
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

// The local server's arguments that place the hero at the sample world's start.
inline std::vector<std::string> SampleWorldPeerArguments()
{
    const SWorldPositions positions = SampleWorldPositions();
    return {"--x",      std::to_string(positions.startX), "--y",      std::to_string(positions.startY),
            "--warp-x", std::to_string(positions.warpX),  "--warp-y", std::to_string(positions.warpY)};
}

// The saved account "hero" in slot 0 of the user's registry under `config` (stored in plain text
// as an older client left it), and the login file that picks the sample server's first channel
// and logs in with that slot: the client goes through the login and the selection by itself.
inline void WriteAutomaticLogin(const TestFolder& folder, const std::filesystem::path& config)
{
    // The sample server's name as the server list shows it (in its colour).
    constexpr const char* kServerName = "|cfffff0a0|hSOREL2|r";
    const std::filesystem::path registry = config / "sorel105" / "registry";
    std::string text = "SOREL105 USER REGISTRY 1\nK\tSOFTWARE\\\\Varek2\n";
    for (const auto& [name, value] :
         {std::pair{"slot00_id", "hero"}, std::pair{"slot00_pwd", "secret"}, std::pair{"slot00_pin", "1234"}})
        text += std::string("V\tSOFTWARE\\\\Varek2\t") + name + "\t" + value + "\n";
    TestFolder::Write(registry, text);
    std::filesystem::permissions(registry.parent_path(), std::filesystem::perms::owner_all);
    std::filesystem::permissions(registry, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    TestFolder::Write(folder.path() / "loginInfo.xml",
                      std::string("<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<logininfo name=\"") +
                          kServerName +
                          "\" channel_idx=\"1\"><account_slot>0</account_slot><auto_login>1</auto_login>"
                          "</logininfo>\n");
}

using Record = std::vector<uint8_t>;

// The records the local server took from the client so far (its record file: one line of hex
// digits each).
inline std::vector<Record> PeerRecords(const std::filesystem::path& file)
{
    std::vector<Record> records;
    std::ifstream stream(file);
    std::string line;
    while (std::getline(stream, line))
    {
        Record record;
        for (std::size_t i = 0; i + 1 < line.size(); i += 2)
            record.push_back(uint8_t(std::stoul(line.substr(i, 2), nullptr, 16)));
        records.push_back(record);
    }
    return records;
}

// The account and game ports the local server says it listens on, once it says so.
inline bool PeerPorts(platform::ChildProcess& peer, unsigned& account, unsigned& game)
{
    // IsRunning also collects what the peer wrote so far.
    while (peer.IsRunning())
    {
        const std::size_t line = peer.Output().find("protocolpeer: account ");
        if (line != std::string::npos &&
            std::sscanf(peer.Output().c_str() + line, "protocolpeer: account %u, game %u", &account, &game) == 2)
            return true;
        std::this_thread::sleep_for(50ms);
    }
    return false;
}

// Every file of the generator's shader module (shaders, ground-cover tufts, reliefs) under its
// pack name, written into the folder first.
inline std::map<std::string, std::vector<uint8_t>> SampleShaderDataFiles(const TestFolder& folder)
{
    const std::string tools = std::filesystem::path(CLIENT_SAMPLEDATA_TOOL).parent_path().string();
    const std::filesystem::path out = folder.path() / "shaderdata";
    std::filesystem::create_directories(out);
    clientrun::RunTool({CLIENT_PYTHON, "-I", "-c",
                        "import os, sys; sys.path.insert(0, sys.argv[1]); import shader_data\n"
                        "names = []\n"
                        "for index, (name, data) in enumerate(shader_data.files(sys.argv[2]).items()):\n"
                        "    open(os.path.join(sys.argv[3], str(index)), 'wb').write(data)\n"
                        "    names.append('%d\\t%s' % (index, name))\n"
                        "open(os.path.join(sys.argv[3], 'names.txt'), 'w').write('\\n'.join(names))\n",
                        tools, CLIENT_SHADERASM, out.string()});
    std::map<std::string, std::vector<uint8_t>> files;
    std::ifstream names(out / "names.txt");
    for (std::string line; std::getline(names, line);)
    {
        const size_t tab = line.find('\t');
        std::ifstream in(out / line.substr(0, tab), std::ios::binary);
        files[line.substr(tab + 1)] =
            std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return files;
}

// The shader files by the last part of their names, as token words.
inline std::map<std::string, std::vector<uint32_t>> SampleShaders(const TestFolder& folder)
{
    std::map<std::string, std::vector<uint32_t>> shaders;
    for (const auto& [name, bytes] : SampleShaderDataFiles(folder))
    {
        if (!name.ends_with(".vsc") && !name.ends_with(".psc"))
            continue;
        std::vector<uint32_t> words(bytes.size() / 4);
        std::memcpy(words.data(), bytes.data(), words.size() * 4);
        shaders[name.substr(name.rfind('/') + 1)] = words;
    }
    return shaders;
}

inline bool HasDisplay()
{
    const char* display = std::getenv("DISPLAY");
    return display && *display;
}
} // namespace clientrun
