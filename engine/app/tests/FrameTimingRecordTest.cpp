// The per-frame timing record on clocks the test moves: one line a step after the header, the
// wait between steps left out, the shares of the step and its other threads' time in its own
// line; without a file name nothing is recorded, and a file that cannot be written is logged and
// records nothing.
#include "base/tests/ScopedErrorLog.h"
#include "base/tests/TestFolder.h"

#include "app/FrameTimingRecord.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace std::chrono_literals;

namespace
{
std::chrono::nanoseconds g_wall{0};
std::chrono::nanoseconds g_processor{0};
std::chrono::nanoseconds g_otherThreads{0};

std::chrono::nanoseconds WallClock()
{
    return g_wall;
}

std::chrono::nanoseconds ProcessorClock()
{
    return g_processor;
}

std::chrono::nanoseconds ProcessClock()
{
    return g_processor + g_otherThreads;
}

void Spend(std::chrono::nanoseconds wall, std::chrono::nanoseconds processor,
           std::chrono::nanoseconds otherThreads = std::chrono::nanoseconds(0))
{
    g_wall += wall;
    g_processor += processor;
    g_otherThreads += otherThreads;
}

const CFrameTimingRecord::SClocks kTestClocks{&ProcessorClock, &WallClock, &ProcessClock};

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
        // The main thread waits on the renderer's threads, which work meanwhile.
        Spend(300ms, 1500us, 900ms);
        record.EndStep({8, "Game", true, false});
        // The renderer's threads work on during the wait; the next step counts only its own.
        Spend(16ms, 0ms, 20ms);
        record.StartStep();
        Spend(5ms, 5ms);
        record.EndStep({9, "Game", false, true});
    }
    EXPECT_EQ(TestFolder::Read("frames.txt"), std::string(CFrameTimingRecord::kHeader) +
                                                  "7\tLoading\t0\t1\t60000\t50000\t12000\t8000\t0\n"
                                                  "8\tGame\t1\t0\t300000\t1500\t0\t0\t900000\n"
                                                  "9\tGame\t0\t1\t5000\t5000\t0\t0\t0\n");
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
    const ScopedErrorLog errorLog;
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
