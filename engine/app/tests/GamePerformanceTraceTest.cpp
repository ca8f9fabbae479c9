// The game step's timing trace: the first block of a run replaces an old file, later blocks
// follow it, and every block is on disk as soon as it is written.
#include "base/tests/TestFolder.h"

#include "app/GamePerformanceTrace.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace
{
std::string ReadAll(const char* name)
{
    std::ifstream file(name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(GamePerformanceTraceTest, TheFirstBlockReplacesAnOldFileAndEachBlockIsWrittenAtOnce)
{
    TestFolder folder;
    TestFolder::Write("perf_game_update.txt", "from an earlier run\n");
    CGamePerformanceTrace trace("perf_game_update.txt");
    EXPECT_EQ(ReadAll("perf_game_update.txt"), "from an earlier run\n") << "nothing happens before a block";
    trace.WriteBlock("GU.Total 7 (Time 100)\n");
    EXPECT_EQ(ReadAll("perf_game_update.txt"), "GU.Total 7 (Time 100)\n");
    trace.WriteBlock("GU.Total 9 (Time 200)\n");
    EXPECT_EQ(ReadAll("perf_game_update.txt"), "GU.Total 7 (Time 100)\nGU.Total 9 (Time 200)\n");
}

TEST(GamePerformanceTraceTest, AFileThatCannotBeOpenedDropsTheBlocks)
{
    TestFolder folder;
    CGamePerformanceTrace trace("no/such/folder/perf_game_render.txt");
    trace.WriteBlock("GR.Total 3 (Time 1)\n");
    trace.WriteBlock("GR.Total 4 (Time 2)\n");
    EXPECT_EQ(ReadAll("no/such/folder/perf_game_render.txt"), "");
}
} // namespace
