// Modules of the program: found in their folders only, loaded once, refused with a log line.

#include "platform/process/ProgramModule.h"
#include "platform/movie/MovieDecoder.h"
#include "platform/process/ChildProcess.h"
#include "platform/process/ProgramPath.h"
#include "platform/tests/module/TestModule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace
{
// Reads the process's memory map afresh at each call, so it shows what is loaded at that moment.
// The name is matched as a part of the line: a leading slash ties it to the start of a file name,
// and leaving off the ending lets versioned library names match.
bool IsMapped(const std::string& libraryName)
{
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find(libraryName) != std::string::npos)
            return true;
    return false;
}

TEST(ProgramModule, LoadsOnceAndServesItsTable)
{
    const TestModuleApi* api = platform::FindModuleApi<TestModuleApi>("client_test_module.so");
    ASSERT_NE(api, nullptr);
    EXPECT_EQ(api->twice(21), 42);
    // Asking again must return the very same table, so pointers kept by earlier callers and later
    // ones agree.
    EXPECT_EQ(platform::FindModuleApi<TestModuleApi>("client_test_module.so"), api);
    EXPECT_TRUE(IsMapped("/client_test_module.so"));
}

TEST(ProgramModule, FoldersAreBesideTheProgramThenTheBuilds)
{
    const std::vector<std::string> folders = platform::ModuleFolders();
    ASSERT_FALSE(folders.empty());
    // The order matters because the folder beside the program has to come before the others.
    EXPECT_EQ(folders.front(), std::filesystem::path(platform::GetProgramPath()).parent_path().string() + "/modules");
    // A relative folder would depend on the current directory, and modules could then be loaded
    // from wherever the program was started.
    for (const std::string& folder : folders)
        EXPECT_TRUE(std::filesystem::path(folder).is_absolute()) << folder;
}

// A request that must fail, with a part of the log text it leaves and the number of lines that two
// requests write together.
struct Refusal
{
    const char* file;
    uint32_t version;
    const char* logged;
    int lines; // for two asks
};

class ProgramModuleRefusal : public testing::TestWithParam<Refusal>
{
};

TEST_P(ProgramModuleRefusal, GivesNothingWithOneLogLine)
{
    const Refusal& refusal = GetParam();
    testing::internal::CaptureStderr();
    // Asked twice on purpose. A module that was looked for and failed is logged the first time
    // only, while a bad file name is logged at each request, which is why some cases expect two
    // lines.
    EXPECT_EQ(platform::FindModuleApi(refusal.file, refusal.version), nullptr);
    EXPECT_EQ(platform::FindModuleApi(refusal.file, refusal.version), nullptr);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find(refusal.logged), std::string::npos) << log;
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), refusal.lines) << log;
}

// The second case expects version 8 in the log for kVersion + 1, so that text has to change
// together with kVersion.
INSTANTIATE_TEST_SUITE_P(Cases, ProgramModuleRefusal,
                         // A module that cannot serve is said once, however often it is asked for.
                         testing::Values(Refusal{"client_missing_module.so", 1, "is in none of the module folders", 1},
                                         Refusal{"client_test_module.so", TestModuleApi::kVersion + 1,
                                                 "does not serve interface version 8", 1},
                                         Refusal{"client_entryless_module.so", 1, "has no entry ClientModuleApi", 1},
                                         // Only file names: no folder step can lead out of the module folders.
                                         Refusal{"../modules/client_test_module.so", TestModuleApi::kVersion,
                                                 "is not a plain module file name", 2},
                                         Refusal{"/tmp/client_test_module.so", TestModuleApi::kVersion,
                                                 "is not a plain module file name", 2},
                                         Refusal{"..", TestModuleApi::kVersion, "is not a plain module file name", 2},
                                         Refusal{"", TestModuleApi::kVersion, "is not a plain module file name", 2}));

// Run alone in a child process (below), so no earlier test has opened a movie.
TEST(ProgramModuleProbe, DISABLED_FfmpegIsMappedOnlyOnceAMovieIsUsed)
{
    // Must hold before the decoder is used, or finding the library mapped at the end would prove
    // nothing.
    ASSERT_FALSE(IsMapped("libavformat"));
    platform::MovieDecoder decoder;
    // The open fails because the file is missing, yet the attempt alone is enough to bring the
    // libraries in.
    EXPECT_FALSE(decoder.OpenFile("/nonexistent/movie.avi"));
    EXPECT_TRUE(IsMapped("libavformat"));
}

TEST(ProgramModule, TheMovieLibrariesWaitForTheFirstMovie)
{
    platform::ChildProcess probe;
    // Starts this same test program again with only the probe selected. The probe's DISABLED_
    // prefix keeps it out of ordinary runs, so the first flag is needed to let it run at all.
    ASSERT_TRUE(probe.Start({platform::GetProgramPath(), "--gtest_also_run_disabled_tests",
                             "--gtest_filter=ProgramModuleProbe.DISABLED_FfmpegIsMappedOnlyOnceAMovieIsUsed"},
                            ""));
    int exitCode = -1;
    ASSERT_TRUE(probe.Wait(60000, exitCode));
    EXPECT_EQ(exitCode, 0) << probe.Output();
    // An exit code of 0 is not enough, since a filter that matches no test can end that way too.
    // The summary line proves that the probe ran, for instance after someone renames it.
    EXPECT_NE(probe.Output().find("[  PASSED  ] 1 test"), std::string::npos) << probe.Output();
}
} // namespace
