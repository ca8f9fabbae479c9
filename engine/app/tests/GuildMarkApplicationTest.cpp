/*
 * Checks how the application and the guild mark objects fit together: their lifetime, their share
 * of a frame and the file name a script sets. Constructing CPythonApplication makes the manager,
 * downloader and uploader reachable as singletons, so each test creates it before using them.
 * Server replies are pushed into the connections as bytes, and one call of the pump stands for a
 * frame.
 */
#include "PythonEnvironment.h"
#include "base/tests/TestFolder.h"

#include "app/NetworkConnectionPump.h"
#include "app/PythonApplication.h"
#include "gamedata/GuildMarkManager.h"
#include "net/GuildMarkDownloader.h"
#include "net/GuildMarkUploader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

TEST(GuildMarkApplicationTest, TheApplicationOwnsTheMarkObjects)
{
    TestFolder folder;
    {
        // The inner block ends the application's life, so that the checks after it can expect null
        // from the same three accessors.
        CPythonApplication app;
        EXPECT_NE(CGuildMarkManager::InstancePtr(), nullptr);
        EXPECT_NE(CGuildMarkDownloader::InstancePtr(), nullptr);
        EXPECT_NE(CGuildMarkUploader::InstancePtr(), nullptr);
        EXPECT_TRUE(std::filesystem::is_directory("Data/mark"));
    }
    EXPECT_EQ(CGuildMarkManager::InstancePtr(), nullptr);
    EXPECT_EQ(CGuildMarkDownloader::InstancePtr(), nullptr);
    EXPECT_EQ(CGuildMarkUploader::InstancePtr(), nullptr);
}

TEST(GuildMarkApplicationTest, EachFrameDrivesBothMarkConnections)
{
    TestFolder folder;
    CPythonApplication app;
    CGuildMarkDownloader& downloader = CGuildMarkDownloader::Instance();
    CGuildMarkUploader& uploader = CGuildMarkUploader::Instance();
    CNetworkConnectionPump pump(CPythonNetworkStream::Instance(), uploader, downloader, CAccountConnector::Instance());

    // An empty mark index finishes a download; the next frame closes and resets it.
    const std::vector<uint8_t> emptyIndex = {102, 7, 0, 0, 0, 0, 0};
    ASSERT_TRUE(downloader.PushRecvBytes(emptyIndex.data(), static_cast<int>(emptyIndex.size())));
    // The downloader replays its record now and is complete before the frame starts. The uploader
    // further down is replayed first and given its bytes afterwards, which leaves them for the
    // pump to read.
    ASSERT_TRUE(downloader.ReplayBufferedRecords(CGuildMarkDownloader::JOB_RECV_MARK));
    ASSERT_EQ(downloader.GetState(), CGuildMarkDownloader::STATE_COMPLETE);

    // A ready uploader sends its mark when the server's phase record arrives.
    ASSERT_TRUE(uploader.ReplayBufferedRecords(CGuildMarkUploader::SEND_TYPE_MARK));
    const std::vector<uint8_t> ready = {253, 2};
    ASSERT_TRUE(uploader.PushRecvBytes(ready.data(), static_cast<int>(ready.size())));

    pump.ProcessConnections();
    EXPECT_EQ(downloader.GetState(), CGuildMarkDownloader::STATE_OFFLINE);
    EXPECT_EQ(uploader.GetState(), CGuildMarkUploader::STATE_COMPLETE);
    EXPECT_EQ(uploader.GetSendPendingSize(), 781);
}

TEST(GuildMarkApplicationTest, ScriptsNameTheMarkFiles)
{
    TestFolder folder;
    CPythonApplication app;
    TestLauncher();
    struct Case
    {
        std::string argument;
        std::string word;
    };
    // The cases run in order on one manager: the two refused names expect the 255 characters left
    // by the case before them, so reordering breaks them. That case also shows the cut from 300
    // characters to 255.
    const std::vector<Case> cases = {
        {"'test'", "test"},
        {"'10.tga'", "10"},
        {"'mark.tga.tga'", "mark"},
        {"'x' * 300", std::string(255, 'x')},
        {"'../escape'", std::string(255, 'x')}, // refused: the word stays
        {"'a/b.tga'", std::string(255, 'x')},
    };
    for (const Case& c : cases)
    {
        // The argument is pasted in as Python source, which is why 'x' * 300 can stand as an
        // expression.
        const std::string line = "import app\napp.SetGuildMarkPath(" + c.argument + ")\n";
        ASSERT_TRUE(TestLauncher().RunLine(line.c_str()));
        EXPECT_EQ(CGuildMarkManager::Instance().GetMarkPath(), c.word) << c.argument;
    }
}
