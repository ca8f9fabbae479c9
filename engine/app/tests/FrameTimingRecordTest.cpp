// The per-frame timing record on clocks the test moves: one line a step after the header, the
// wait between steps left out, the shares of the step in its own line; without a file name
// nothing is recorded, and a file that cannot be written is logged and records nothing.
#include "base/tests/TestFolder.h"

#include "app/FrameTimingRecord.h"
#include "base/LogFile.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace std::chrono_literals;

namespace
{
std::chrono::nanoseconds g_wall{0};
std::chrono::nanoseconds g_processor{0};

std::chrono::nanoseconds WallClock()
{
    return g_wall;
}

std::chrono::nanoseconds ProcessorClock()
{
    return g_processor;
}

void Spend(std::chrono::nanoseconds wall, std::chrono::nanoseconds processor)
{
    g_wall += wall;
    g_processor += processor;
}

const CFrameTimingRecord::SClocks kTestClocks{&ProcessorClock, &WallClock};

TEST(FrameTimingRecord, EachStepWritesItsTimesAndSharesWithoutTheWait)
{
    TestFolder folder;
    {
        CFrameTimingRecord record;
        record.Open("frames.txt", kTestClocks);
        ASSERT_TRUE(record.IsOpen());
        Spend(40ms, 30ms);
        {
            const CFrameTimeShares::CScope script(CFrameTimeShares::EShare::Script);
            Spend(12ms, 12ms);
            const CFrameTimeShares::CScope texture(CFrameTimeShares::EShare::Texture);
            Spend(8ms, 8ms);
        }
        record.EndStep({7, "Loading", false, true});
        // The wait for the frame time belongs to no step.
        Spend(16ms, 0ms);
        record.StartStep();
        Spend(2ms, 1500us);
        record.EndStep({8, "Game", true, false});
    }
    EXPECT_EQ(TestFolder::Read("frames.txt"), std::string(CFrameTimingRecord::kHeader) +
                                                  "7\tLoading\t0\t1\t60000\t50000\t12000\t8000\n"
                                                  "8\tGame\t1\t0\t2000\t1500\t0\t0\n");
    EXPECT_FALSE(CFrameTimeShares::IsEnabled()) << "the sums end with the record";
}

TEST(FrameTimingRecord, WithoutAFileNameNothingIsRecorded)
{
    for (const char* name : {static_cast<const char*>(nullptr), ""})
    {
        CFrameTimingRecord record;
        record.Open(name, kTestClocks);
        EXPECT_FALSE(record.IsOpen());
        EXPECT_FALSE(CFrameTimeShares::IsEnabled());
        record.EndStep({1, "Game", false, true});
    }
}

TEST(FrameTimingRecord, AFileThatCannotBeWrittenIsLoggedAndRecordsNothing)
{
    TestFolder folder;
    OpenLogFile(false);
    CFrameTimingRecord record;
    record.Open("no/such/folder/frames.txt", kTestClocks);
    EXPECT_FALSE(record.IsOpen());
    EXPECT_FALSE(CFrameTimeShares::IsEnabled());
    std::fflush(stderr);
    EXPECT_NE(TestFolder::Read("Temp/syserr.txt")
                  .find("CLIENT_FRAME_TIMING_RECORD no/such/folder/frames.txt cannot be written: no frame timing "
                        "is recorded"),
              std::string::npos)
        << TestFolder::Read("Temp/syserr.txt");
}
} // namespace
