// The presence texts, and the records the phase changes build (no chat program runs here, so
// nothing leaves the process).
#include "SessionFixture.h"

#include "net/RichPresence.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace
{
// Checks the presence texts as plain functions first, then as the record the network stream builds
// when its phase changes. The text tests hand map names, races, empires and a player state
// straight to the RichPresence functions. The phase test fills in the player, initializes the
// presence on the stream, feeds phase records through the receive path and reads
// GetLastRichPresence after each step. A full record carries the character's texts, while a short
// one leaves them empty and keeps the start time and button.
struct MapCase
{
    const char* mapName;
    const char* displayName;
};

class RichPresencePhases : public SessionFixture
{
protected:
    // Moves the stream by a received record instead of a setter, so the receive path is covered
    // too. A failed ASSERT_TRUE leaves only this helper, not the calling test.
    void FeedPhase(uint8_t phase)
    {
        const uint8_t bytes[] = {HEADER_GC_PHASE, phase};
        ASSERT_TRUE(stream.PushRecvBytes(bytes, sizeof(bytes)));
        // Pushing only fills the receive buffer; the phase changes when this step reads the
        // record.
        stream.RunPhaseProcess();
    }
};
} // namespace

TEST(RichPresenceText, MapDisplayNames)
{
    // "season2/varek2_map_snow_peak" loses the folder and "varek2_map_", and "snow_peak" becomes
    // "Snow Peak". The upper-case row keeps its prefix, so prefixes are matched by case as well.
    const MapCase cases[] = {
        {"varek2_map_a1", "Kırmızı Bayrak 1. Köy"},
        {"varek2_map_monkey_dungeon3", "Maymun Zindanı"},
        {"Varek2_map_CapeDragonHead", "Ejderha Ateşi Burnu"},
        // Not in the table: prefixes go, blanks for underscores, words capitalised.
        {"season2/varek2_map_snow_peak", "Snow Peak"},
        {"mordavin_old_town2", "Old Town2"},
        {"varek2_x1_y", "X1 Y"},
        {"season1/green_map", "Green Map"},
        // Case matters in the table.
        {"VAREK2_MAP_A1", "VAREK2 MAP A1"},
        {"", ""},
    };
    for (const MapCase& c : cases)
        EXPECT_EQ(RichPresence::MapDisplayName(c.mapName), c.displayName) << c.mapName;
}

TEST(RichPresenceText, DetailsRaceAndEmpire)
{
    // An empty guild name drops the brackets too.
    EXPECT_EQ(RichPresence::DetailsLine("Ann", 75, ""), "Ann Lv. 75");
    EXPECT_EQ(RichPresence::DetailsLine("Ann", 75, "Wolves"), "Ann Lv. 75 (Wolves)");

    // Races four apart share a text, such as 1 and 5. Race 8, past those pairs, gives the text of
    // race 0.
    const std::pair<uint32_t, const char*> races[] = {{0, "Savaşçı"}, {1, "Ninja"},   {5, "Ninja"},
                                                      {2, "Sura"},    {6, "Sura"},    {3, "Şaman"},
                                                      {7, "Şaman"},   {4, "Savaşçı"}, {8, "Savaşçı"}};
    for (const auto& [race, text] : races)
        EXPECT_EQ(RichPresence::RaceText(race), text) << race;
    // The key keeps the race number itself, although 4 and 0 share a text.
    EXPECT_EQ(RichPresence::RaceKey(4), "race_4");

    EXPECT_EQ(RichPresence::EmpireKey(1), "empire_1");
    EXPECT_EQ(RichPresence::EmpireText(1), "Kırmızı");
    EXPECT_EQ(RichPresence::EmpireText(2), "Sarı");
    EXPECT_EQ(RichPresence::EmpireText(3), "Mavi");
    // Empire 0 lies outside 1 to 3 and reads like empire 1.
    EXPECT_EQ(RichPresence::EmpireText(0), "Kırmızı");
}

TEST(RichPresenceText, ShortAndFullRecords)
{
    RichPresence::SPlayerState state;
    state.mapName = "varek2_map_a1";
    state.playerName = "Ann";
    state.level = 75;
    state.race = 4;
    state.empire = 1;

    // The state is filled in, so the empty texts below come from the false flag alone.
    const auto brief = RichPresence::BuildActivity(false, state, 1000, "https://example.org");
    EXPECT_EQ(brief.startTimestamp, 1000);
    EXPECT_EQ(brief.buttonLabel, "Oyuna Katil!");
    EXPECT_EQ(brief.buttonUrl, "https://example.org");
    EXPECT_TRUE(brief.state.empty());
    EXPECT_TRUE(brief.details.empty());
    EXPECT_TRUE(brief.largeImageKey.empty());

    const auto full = RichPresence::BuildActivity(true, state, 1000, "https://example.org");
    EXPECT_EQ(full.state, "Konum: Kırmızı Bayrak 1. Köy");
    EXPECT_EQ(full.details, "Ann Lv. 75");
    EXPECT_EQ(full.largeImageKey, "race_4");
    EXPECT_EQ(full.largeImageText, "Savaşçı");
    EXPECT_EQ(full.smallImageKey, "empire_1");
    EXPECT_EQ(full.smallImageText, "Kırmızı");

    // Without the player's own character, race and empire stay empty.
    state.race.reset();
    state.empire.reset();
    const auto noCharacter = RichPresence::BuildActivity(true, state, 1000, "https://example.org");
    EXPECT_TRUE(noCharacter.largeImageKey.empty());
    EXPECT_TRUE(noCharacter.smallImageText.empty());
}

TEST(RichPresenceText, SettingsComeFromTheirFile)
{
    const auto file =
        std::filesystem::temp_directory_path() / ("presence-settings-test-" + std::to_string(::getpid()) + ".cfg");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before LoadSettings opens it.
    std::ofstream(file) << "[RICH_PRESENCE]\nAPPLICATION_ID=998877\nWEB_ADDRESS=https://example.org/play\n";
    const RichPresence::SSettings settings = RichPresence::LoadSettings(file.c_str());
    EXPECT_EQ(settings.applicationId, "998877");
    EXPECT_EQ(settings.webAddress, "https://example.org/play");
    std::filesystem::remove(file);

    // A file that does not exist yields empty settings, not an error.
    const RichPresence::SSettings missing = RichPresence::LoadSettings("no-such-presence.cfg");
    EXPECT_TRUE(missing.applicationId.empty());
}

TEST_F(RichPresencePhases, SelectSendsTheShortRecordAndGameTheFullOne)
{
    player.SetName("Ann");
    player.SetStatus(1, 75);
    stream.InitializeRichPresence(RichPresence::SSettings{"", "https://example.org"});
    EXPECT_EQ(stream.GetLastRichPresence().buttonUrl, "https://example.org");
    EXPECT_NE(stream.GetLastRichPresence().startTimestamp, 0);

    FeedPhase(5);
    EXPECT_EQ(stream.GetLastRichPresence().details, "Ann Lv. 75");
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(stream.GetLastRichPresence().state.rfind("Konum: ", 0), 0u);

    // The short record must replace the full one, not leave its details behind.
    FeedPhase(3);
    EXPECT_TRUE(stream.GetLastRichPresence().details.empty());
    EXPECT_EQ(stream.GetLastRichPresence().buttonLabel, "Oyuna Katil!");

    // Going back to the game fills the details again; otherwise they would already be empty before
    // the offline step.
    FeedPhase(5);
    stream.SetOffLinePhase();
    EXPECT_TRUE(stream.GetLastRichPresence().details.empty());
}
