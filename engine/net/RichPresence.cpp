/*
 * Turns the player's game state into the texts and image keys of a presence record. BuildActivity
 * is where it comes together: it fills in the start time and button, then, for a full record,
 * calls the text and key helpers for the map, player, race and empire. Map names go through a
 * fixed table first and are tidied by rule when the table lacks them. Nothing is kept between
 * calls, and only LoadSettings reads from outside its arguments.
 */
#include "net/RichPresence.h"

#include "platform/ini/IniFile.h"

#include <fmt/format.h>

#include <array>
#include <string_view>
#include <utility>

namespace RichPresence
{
namespace
{
constexpr const char* kButtonLabel = "Oyuna Katil!";

// Map name -> display name; case matters.
constexpr std::array<std::pair<std::string_view, std::string_view>, 44> kMapDisplayNames{{
    {"map_n_snowm_01", "Hollin Dağı"},
    {"map_n_threeway", "Ironvale Vadisi"},
    {"varek2_map_a1", "Kırmızı Bayrak 1. Köy"},
    {"varek2_map_a3", "Kırmızı Bayrak 2. Köy"},
    {"varek2_map_b1", "Sarı Bayrak 1. Köy"},
    {"varek2_map_b3", "Sarı Bayrak 2. Köy"},
    {"varek2_map_c1", "Mavi Bayrak 1. Köy"},
    {"varek2_map_c3", "Mavi Bayrak 2. Köy"},
    {"varek2_map_devilcatacomb", "Katakomb"},
    {"varek2_map_deviltower1", "Şeytan Kulesi"},
    {"varek2_map_milgyo", "Hwang Tapınağı"},
    {"varek2_map_monkey_dungeon_11", "Maymun Zindanı"},
    {"varek2_map_monkey_dungeon_12", "Maymun Zindanı"},
    {"varek2_map_monkey_dungeon_13", "Maymun Zindanı"},
    {"varek2_map_monkey_dungeon2", "Maymun Zindanı"},
    {"varek2_map_monkey_dungeon3", "Maymun Zindanı"},
    {"varek2_map_n_desert_01", "Ghalesh Çölü"},
    {"varek2_map_n_flame_01", "Jarrowfire"},
    {"varek2_map_nusluck01", "Devler Diyarı"},
    {"varek2_map_oxevent", "Ox Haritası"},
    {"varek2_map_pvp_duel", "PvP Arenası"},
    {"varek2_map_skipia_dungeon_01", "Sürgün Mağarası 1. Kat"},
    {"varek2_map_skipia_dungeon_02", "Sürgün Mağarası 2. Kat"},
    {"varek2_map_skipia_dungeon_boss", "Mavi Ejderha Zindanı"},
    {"varek2_map_spiderdungeon", "Örümcek Zindanı 1. Kat"},
    {"varek2_map_spiderdungeon_02", "Örümcek Zindanı 2. Kat"},
    {"varek2_map_spiderdungeon_03", "Örümcek Zindanı 3. Kat"},
    {"varek2_map_t3", "Lonca Arenası"},
    {"varek2_map_trent", "Hayalet Orman"},
    {"varek2_map_trent02", "Kızıl Orman"},
    {"varek2_map_wedding_01", "Düğün Salonu"},
    {"varek2_map_orclabyrinth", "Ork Labirenti"},
    {"harlowen_spider_3", "Barones'in İni"},
    {"rezorev_dungeon", "Kırmızı Ejderha Kalesi"},
    {"dadozu_dungeon", "Dadozu Gözlemevi"},
    {"revadi_map", "Revadi Haritası"},
    {"Varek2_map_CapeDragonHead", "Ejderha Ateşi Burnu"},
    {"varek2_map_dawnmistwood", "Gautama Uçurumu"},
    {"varek2_map_dawnmist_dungeon_01", "Büyülü Orman"},
    {"varek2_map_defensewave", "Gemi Savunması"},
    {"alune_dungeon_3", "Tosika'nın İni"},
    {"varek2_map_BayBlackSand", "Nefrit Körfezi"},
    {"varek2_map_Mt_Thunder", "Yıldırım Dağları"},
    {"green_map", "Screenshot"},
}};

// Returns the first exact match, or null when there is none. The pointer leads into the constant
// table, so it stays valid for the whole run.
const std::string_view* FindDisplayName(std::string_view mapName)
{
    // The binding must stay a reference: with a copy, the address returned below would point at a
    // local that is gone after the return.
    for (const auto& [name, display] : kMapDisplayNames)
    {
        if (name == mapName)
            return &display;
    }
    return nullptr;
}

// Cuts out every match, wherever it stands in the text. After a cut the search resumes at the same
// position, so a repeat that has just moved up is found too. The part must not be empty, since an
// empty match erases nothing and the loop would never end.
void RemoveAll(std::string& text, std::string_view part)
{
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
}

// Compares ranges instead of calling isalpha, so the result does not depend on the locale and
// negative char values are harmless. Bytes of multi-byte UTF-8 letters count as non-letters.
bool IsAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
} // namespace

SSettings LoadSettings(const char* fileName)
{
    SSettings settings;
    settings.applicationId = platform::ReadIniString(fileName, "RICH_PRESENCE", "APPLICATION_ID");
    settings.webAddress = platform::ReadIniString(fileName, "RICH_PRESENCE", "WEB_ADDRESS");
    return settings;
}

std::string MapDisplayName(const std::string& mapName)
{
    // The raw name has to be looked up before any clean-up, because most table keys contain the
    // very prefixes and underscores that are stripped below.
    if (const auto* display = FindDisplayName(mapName))
        return std::string(*display);

    std::string name = mapName;
    // Order matters: "varek2_map_" must go before the shorter "varek2_", or "varek2_map_x" would
    // keep a stray "map_". For example, "season2/varek2_map_ice_cave" becomes "ice_cave" here and
    // "Ice Cave" after the two loops below.
    for (const std::string_view prefix : {"season1/", "season2/", "varek2_map_", "varek2_", "mordavin_"})
        RemoveAll(name, prefix);
    for (char& c : name)
    {
        if (c == '_')
            c = ' ';
    }
    bool wordStart = true;
    for (char& c : name)
    {
        const bool letter = IsAsciiLetter(c);
        if (letter && wordStart && c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        // Any non-letter starts a new word, digits included, so "hall2b" becomes "Hall2B". Letters
        // that are already upper case stay as they are.
        wordStart = !letter;
    }

    if (const auto* display = FindDisplayName(name))
        return std::string(*display);
    return name;
}

std::string DetailsLine(const std::string& playerName, int64_t level, const std::string& guildName)
{
    // Without a guild the brackets are left out as well, giving "Name Lv. 35" instead of "Name Lv.
    // 35 ()".
    if (guildName.empty())
        return fmt::format("{} Lv. {}", playerName, level);
    return fmt::format("{} Lv. {} ({})", playerName, level, guildName);
}

// The number goes into the key unchanged, so races 1 and 5 have separate image keys although
// RaceText gives both the same text.
std::string RaceKey(uint32_t race)
{
    return "race_" + std::to_string(race);
}

// Races 1 to 3 share their text with the race 4 higher. The default covers 0 and 4, and also any
// number outside the known range, so the text is never empty.
std::string RaceText(uint32_t race)
{
    switch (race)
    {
    case 1:
    case 5: return "Ninja";
    case 2:
    case 6: return "Sura";
    case 3:
    case 7: return "Şaman";
    default: return "Savaşçı";
    }
}

std::string EmpireKey(uint32_t empire)
{
    return "empire_" + std::to_string(empire);
}

// Empire 1 has no case of its own and takes the default, as do 0 and any unknown number.
std::string EmpireText(uint32_t empire)
{
    switch (empire)
    {
    case 2: return "Sarı";
    case 3: return "Mavi";
    default: return "Kırmızı";
    }
}

platform::presence::SActivity BuildActivity(bool full, const SPlayerState& state, int64_t startTime,
                                            const std::string& webAddress)
{
    platform::presence::SActivity activity;
    activity.startTimestamp = startTime;
    activity.buttonLabel = kButtonLabel;
    activity.buttonUrl = webAddress;
    // A short record leaves before state is read, so the caller may pass an empty SPlayerState for
    // it.
    if (!full)
        return activity;

    activity.state = "Konum: " + MapDisplayName(state.mapName);
    activity.details = DetailsLine(state.playerName, state.level, state.guildName);
    // Tests whether a race is present, not whether it is non-zero: race 0 still yields "race_0"
    // and its text. Race and empire are checked separately, so a record can carry one image
    // without the other.
    if (state.race)
    {
        activity.largeImageKey = RaceKey(*state.race);
        activity.largeImageText = RaceText(*state.race);
    }
    if (state.empire)
    {
        activity.smallImageKey = EmpireKey(*state.empire);
        activity.smallImageText = EmpireText(*state.empire);
    }
    return activity;
}
} // namespace RichPresence
