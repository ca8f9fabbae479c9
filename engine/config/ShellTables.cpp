/*
 * Answers small lookups for the shell from constant tables and one changeable folder name. Rank
 * titles are converted to code page 1254 on the first request and then kept, so later lookups only
 * search the map. The guild symbol folder is one string shared by its setter and both getters; a
 * file name built before a change keeps the old folder.
 */
#include "config/ShellTables.h"

#include "base/LogFile.h"
#include "platform/text/CodePage.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <map>

namespace
{
// Written here in UTF-8; the engine keeps them in code page 1254.
constexpr std::array<const char*, 9> kRankTitlesUtf8 = {
    "|Eemoji/rank_1|e|cFFFFA500 Canavar Avcısı", "|Eemoji/rank_1|e|cFFFFA500 Varek Avcısı",
    "|Eemoji/rank_1|e|cFFFFA500 Patron Avcısı",  "|Eemoji/rank_1|e|cFFFFA500 Farm Ustası",
    "|Eemoji/rank_1|e|cFFFFA500 General",        "|Eemoji/rank_1|e|cFFFFA500 Şampiyon",
    "|Eemoji/rank_1|e|cFFFFA500 Gladyatör",      "|Eemoji/rank_1|e|cFFFFA500 Şövalye",
    "|Eemoji/rank_1|e|cFFFFA500 İnsan Avcısı",
};

const std::map<uint8_t, std::string>& RankTitles()
{
    static const std::map<uint8_t, std::string> titles = [] {
        std::map<uint8_t, std::string> table;
        // Ranks start at 1 and the array at 0, so index 0 is stored under rank 1 and index 8 under
        // rank 9.
        for (std::size_t i = 0; i < kRankTitlesUtf8.size(); ++i)
            platform::Utf8ToCodePage(1254, kRankTitlesUtf8[i], table[static_cast<uint8_t>(i + 1)]);
        return table;
    }();
    return titles;
}

std::string& GuildSymbolFolder()
{
    static std::string folder = "Data/mark/10/";
    return folder;
}

constexpr std::array<int, 19> kSlotTypeToInvenType = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 7, 8, 9, 10, 11, 12, 0};
} // namespace

const char* GetRankTitle(uint8_t rank)
{
    const auto& titles = RankTitles();
    const auto it = titles.find(rank);
    return it == titles.end() ? nullptr : it->second.c_str();
}

bool SetGuildSymbolPath(const char* name)
{
    const std::string text = name ? name : "";
    // Null has already become an empty string here. Only the exact name ".." is matched, so "a..b"
    // passes.
    if (text.empty() || text.find_first_of("/\\:") != std::string::npos || text == "..")
    {
        TraceError("SetGuildSymbolPath: folder name %s refused", text.c_str());
        return false;
    }
    GuildSymbolFolder() = "Data/mark/" + text + "/";
    return true;
}

// The reference is to the shared string itself, so a caller that keeps it sees later folder
// changes.
const std::string& GetGuildSymbolPath()
{
    return GuildSymbolFolder();
}

std::string GetGuildSymbolFileName(uint32_t guildId)
{
    char name[32];
    // Guild 7 gives "007.jpg" and guild 12345 gives "12345.jpg"; ten digits, the most a uint32_t
    // needs, still fit the buffer.
    std::snprintf(name, sizeof(name), "%03u.jpg", guildId);
    return GuildSymbolFolder() + name;
}

int SlotTypeToInvenType(uint8_t slotType)
{
    return slotType < kSlotTypeToInvenType.size() ? kSlotTypeToInvenType[slotType] : 0;
}
