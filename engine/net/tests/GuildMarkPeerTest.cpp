// The client's mark connections against the protocol peer's mark server: the guild leader in the
// world uploads a mark through the real uploader, and another client's download puts it into
// its own mark manager's atlas, byte for byte as uploaded.
#include "SessionFixture.h"

#include "GamePort.h"
#include "PlayableSession.h"
#include "SocialCircle.h"
#include "base/Timer.h"
#include "base/tests/TestFolder.h"
#include "gamedata/GuildMarkManager.h"
#include "net/GuildMarkDownloader.h"
#include "net/GuildMarkUploader.h"
#include "pack/LZO.h"
#include "platform/gfx/ImageFile.h"
#include "platform/time/Clock.h"

#include <filesystem>
#include <optional>

using namespace protocolpeer;

namespace
{
class GuildMarkPeer : public SessionFixture
{
protected:
    GuildMarkPeer() : session(0, 0, 0), port(session) { manager.emplace(); }

    void SetUp() override
    {
        ASSERT_TRUE(port.Listen(0));
        stream.SetMarkServer("127.0.0.1", port.Port());
    }

    // The client's frame step (game connection, uploader, downloader) and the peer's game port,
    // which serves the game and both mark connections.
    void Pump() override
    {
        stream.Process();
        uploader.Process();
        downloader.Process();
        port.Pump(platform::MillisecondClock());
    }

    // The sample account's leader of "Heroes", in the world.
    void EnterTheWorld()
    {
        stream.SetLoginInfo("hero", "secret", "", "");
        ASSERT_TRUE(stream.Connect("127.0.0.1", port.Port()));
        ASSERT_TRUE(PumpUntilTrue([&] { return stream.GetPhaseName() == "Select"; }));
        ASSERT_TRUE(stream.SendSelectCharacterPacket(0));
        ASSERT_TRUE(PumpUntilTrue([&] { return stream.GetPhaseName() == "Loading"; }));
        ASSERT_TRUE(stream.SendEnterGamePacket());
        ASSERT_TRUE(PumpUntilTrue([&] { return stream.GetGuildID() == SocialCircle::kGuildId; }));
    }

    // A 16 x 12 picture whose pixels all differ; the mark's bytes as the uploader sends them
    // (blue, green, red, alpha).
    static std::vector<uint8_t> WriteMark(const char* name)
    {
        std::vector<uint32_t> pixels(16 * 12);
        for (std::size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = 0xFF000000u | static_cast<uint32_t>(i * 0x010305u);
        std::filesystem::create_directories("Data/upload");
        EXPECT_TRUE(platform::SaveImageToFile(name, platform::EImageFileFormat::Png, pixels.data(), 16, 12));
        std::vector<uint8_t> bytes(GuildMarks::kMarkBytes);
        std::memcpy(bytes.data(), pixels.data(), bytes.size());
        return bytes;
    }

    // The first mark's rows in the peer's block 0 of atlas 0.
    std::vector<uint8_t> MarkAtThePeer()
    {
        const std::vector<uint8_t> block = session.Marks().BlockPixels(0, 0);
        std::vector<uint8_t> mark;
        for (std::size_t row = 0; row < 12; ++row)
            mark.insert(mark.begin() + std::ptrdiff_t(mark.size()), block.begin() + std::ptrdiff_t(row * 64 * 4),
                        block.begin() + std::ptrdiff_t(row * 64 * 4 + 16 * 4));
        return mark;
    }

    TestFolder folder;
    CTimer timer;
    CLZO lzo;
    std::optional<CGuildMarkManager> manager;
    CGuildMarkDownloader downloader;
    CGuildMarkUploader uploader;
    PlayableSession session;
    GamePort port;
};
} // namespace

TEST_F(GuildMarkPeer, TheLeadersUploadedMarkReachesAnotherClientsAtlas)
{
    EnterTheWorld();
    const std::vector<uint8_t> uploaded = WriteMark("Data/upload/mark.png");
    EXPECT_EQ(stream.UploadMark("Data/upload/mark.png"), 7) << "no mark for the guild in this client's index yet";
    ASSERT_TRUE(PumpUntilTrue([&] { return session.Marks().MarkId(SocialCircle::kGuildId) == 0; }));
    EXPECT_EQ(MarkAtThePeer(), uploaded) << "the peer keeps the mark as the uploader sent it";
    // The download that the upload started is done (it may have asked before the upload was in).
    ASSERT_TRUE(PumpUntilTrue([&] { return !downloader.IsOpen() && !uploader.IsOpen(); }));

    // Another client: a mark manager of its own, without atlas files, logged in with the values
    // of a game login.
    manager.reset();
    std::filesystem::remove_all("Data/mark");
    manager.emplace();
    const auto [handle, randomKey] = session.LoginValues();
    ASSERT_TRUE(downloader.Connect(stream.GetMarkServerAddress(), handle, randomKey));
    ASSERT_TRUE(PumpUntilTrue([&] { return downloader.GetState() == CGuildMarkDownloader::STATE_CONNECTED; }));
    ASSERT_TRUE(PumpUntilTrue([&] { return !downloader.IsOpen(); }));
    EXPECT_EQ(manager->GetMarkID(SocialCircle::kGuildId), 0);

    std::string atlasFile;
    ASSERT_TRUE(manager->GetMarkImageFilename(0, &atlasFile));
    CGuildMarkImage atlas;
    ASSERT_TRUE(atlas.Load(atlasFile.c_str())) << "the downloaded atlas was written";
    std::vector<uint8_t> shown(GuildMarks::kMarkBytes);
    ASSERT_TRUE(atlas.GetData(0, 0, 16, 12, shown.data()));
    EXPECT_EQ(shown, uploaded);
    EXPECT_TRUE(stream.IsOnline()) << "the game connection stayed up throughout";
}

TEST_F(GuildMarkPeer, AMarkLoginWithoutAGameLoginGetsNothing)
{
    ASSERT_TRUE(downloader.Connect(stream.GetMarkServerAddress(), 1, 2));
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(PumpUntilTrue([&] { return downloader.GetState() == CGuildMarkDownloader::STATE_CONNECTED; }));
    ASSERT_TRUE(PumpUntilTrue([&] { return !downloader.IsOpen(); }));
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("a mark login with values no game login was given"),
              std::string::npos);
    EXPECT_EQ(manager->GetMarkID(SocialCircle::kGuildId), -1);
}
