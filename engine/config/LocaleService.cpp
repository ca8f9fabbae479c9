/*
 * Keeps the client's current locale (name, folder and code page) and answers lookups that depend
 * on it. The name and folder live in one static state, the code page in the platform layer.
 * Loading the config file keeps the previous value for what it cannot accept and records a
 * problem; the caller can then fetch that problem as a log line and ask for a fallback to a locale
 * whose texts are installed. Guild experience and localized strings follow the current locale.
 */
#include "config/LocaleService.h"

#include "config/ClientPath.h"

#include "base/LogFile.h"
#include "platform/ini/IniFile.h"
#include "platform/text/CodePage.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <strings.h>

namespace
{
// Has to match the width in the "%255s" of the line parser; buffers add one for the terminating
// NUL.
constexpr std::size_t kMaxLocaleText = 255;

struct LocaleState
{
    int firstNumber = 10000; // read from the file, used by nothing
    std::string name = "quor";
    std::string path = "locale/quor";
    bool radevir = false;
    std::string problem;       // why the last file was not taken as it stands
    bool fileNotTaken = false; // the last file was not taken as it stands
};

// The locales the login window's language bar offers, in its order, with their code pages.
struct OfferedLocale
{
    const char* name;
    int codePage;
};
// The fallback tries these from the top and takes the first that fits, so the order is also its
// preference.
constexpr std::array<OfferedLocale, 11> kOfferedLocales = {{{"tr", 1254},
                                                            {"en", 1252},
                                                            {"ro", 1250},
                                                            {"de", 1252},
                                                            {"pl", 1250},
                                                            {"cz", 1250},
                                                            {"es", 1252},
                                                            {"fr", 1252},
                                                            {"hu", 1250},
                                                            {"it", 1252},
                                                            {"pt", 1252}}};

// The presence of this file is what decides whether a locale counts as installed.
std::string GameTextsOf(const std::string& path)
{
    return path + "/locale_game.txt";
}

LocaleState& State()
{
    static LocaleState state;
    return state;
}

constexpr const char* kServiceName = "EUROPE";

constexpr std::array<int, 22> kGuildExperienceQuor = {
    0,       15000,   45000,   90000,   160000,  235000,  325000,  430000,  550000,   685000,   835000,
    1000000, 1500000, 2100000, 2800000, 3600000, 4500000, 6500000, 8000000, 10000000, 42000000, 0};
// Each value is two fifths of the one at the same level in the table above, such as 6000 against
// 15000 at level 1.
constexpr std::array<int, 22> kGuildExperienceOther = {
    0,      6000,   18000,  36000,   64000,   94000,   130000,  172000,  220000,  274000,   334000,
    400000, 600000, 840000, 1120000, 1440000, 1800000, 2600000, 3200000, 4000000, 16800000, 0};
constexpr std::array<int, 50> kSkillPower = {0,  5,  6,  8,  10, 12, 14, 16, 18,  20,  22,  24,  26,  28,
                                             30, 32, 34, 36, 38, 40, 50, 52, 54,  56,  58,  60,  63,  66,
                                             69, 72, 82, 85, 88, 91, 94, 98, 102, 106, 110, 115, 125, 125};

// The position is the id, so inserting or reordering entries changes what existing ids return.
constexpr std::array<const char*, 8> kResourceStrings = {
    "",
    "Varek 2",
    "'s",
    "IDS_WARN_BAD_DRIVER",
    "IDS_WARN_NO_TNL",
    "Cannot read %s file",
    "File '%s' is not latest version. Please launch patcher.",
    "Please run patcher.",
};

// The name becomes one folder below "locale/", so it may hold no separator or drive colon and may
// not be the parent step.
bool IsSafeLocaleName(std::string_view name)
{
    return !name.empty() && name.find_first_of("/\\:") == std::string_view::npos && name != "..";
}
} // namespace

namespace
{
void ReadConfigFile(const char* fileName);
} // namespace

void LocaleService_LoadConfig(const char* fileName)
{
    ReadConfigFile(fileName);
    LocaleState& state = State();
    // Kept apart from the problem text, because fetching that text clears it while the fallback
    // still has to know that the file was not taken.
    state.fileNotTaken = !state.problem.empty();
}

namespace
{
void ReadConfigFile(const char* fileName)
{
    LocaleState& state = State();
    state.problem.clear();
    std::error_code error;
    // Opening a folder for reading can succeed on Linux and fail only at the read, so it is told
    // apart here to give a clear message.
    if (std::filesystem::is_directory(fileName, error))
    {
        state.problem = std::string(fileName) + " is a folder";
        return;
    }
    FILE* fp = std::fopen(fileName, "rt");
    if (!fp)
    {
        state.problem = std::string(fileName) + " cannot be read (" + std::strerror(errno) + ")";
        return;
    }
    char line[256] = {};
    // Only the first line counts; whatever follows it in the file is ignored.
    const bool read = std::fgets(line, 255, fp) != nullptr;
    static_cast<void>(std::fclose(fp));
    if (!read)
    {
        state.problem = std::string(fileName) + " holds no line";
        return;
    }
    LocaleService_ParseConfigLine(line);
    // The parser clears the problem and sets its own, so the file name can only be added
    // afterwards.
    if (!state.problem.empty())
        state.problem = std::string(fileName) + ": " + state.problem;
}
} // namespace

// Takes each field that was read on its own merits. For "10002 1252 de" the code page becomes
// 1252, if supported, and the path "locale/de"; for "10002 1252" the code page is still taken, the
// name stays as it was and a problem is recorded.
void LocaleService_ParseConfigLine(const char* line)
{
    int firstNumber = 0;
    int codePage = 0;
    char name[kMaxLocaleText + 1] = {};
    const int read = std::sscanf(line, "%d %d %255s", &firstNumber, &codePage, name);
    LocaleState& state = State();
    state.problem.clear();
    if (read < 3)
    {
        // The line end is cut off so the problem stays on one log line.
        std::string text(line);
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.pop_back();
        state.problem = "the line \"" + text + "\" is not \"<number> <code page> <locale name>\"";
    }
    if (read >= 1)
        state.firstNumber = firstNumber;
    if (read >= 2)
    {
        // An unsupported code page leaves the active one in place, and the name after it is still
        // considered.
        if (platform::IsCodePageSupported(codePage))
            platform::SetActiveCodePage(codePage);
        else
            state.problem = "code page " + std::to_string(codePage) + " is not supported";
    }
    if (read >= 3)
    {
        if (IsSafeLocaleName(name))
            state.name = name;
        else
            state.problem = std::string("locale name ") + name + " refused (it leaves the locale folder)";
    }
    // Rebuilt even when the name was kept, so a path forced earlier does not outlive a parsed
    // line.
    state.path = "locale/" + state.name;
}

// Hands the problem out once: the next call returns an empty string until another load or parse
// records one. The text names the locale and code page in force at the time of the call.
std::string LocaleService_TakeConfigProblem()
{
    LocaleState& state = State();
    if (state.problem.empty())
        return {};
    const std::string line = "LocaleService_LoadConfig: " + state.problem + "; the locale " + state.name +
                             " (code page " + std::to_string(platform::GetActiveCodePage()) + ") is used";
    state.problem.clear();
    return line;
}

// Acts only when the last file was not taken as it stands and the current locale has no texts; a
// locale properly chosen by the file is never replaced. An empty result means nothing had to
// change, otherwise it is a line for the log.
std::string LocaleService_FallBackToHeldLocale(const std::function<bool(const std::string&)>& holds)
{
    LocaleState& state = State();
    if (!state.fileNotTaken || holds(GameTextsOf(state.path)))
        return {};
    // Built before the loop, which overwrites the name.
    const std::string missing = "LocaleService: the install holds no texts of the locale " + state.name;
    for (const OfferedLocale& offered : kOfferedLocales)
    {
        const std::string path = std::string("locale/") + offered.name;
        if (!platform::IsCodePageSupported(offered.codePage) || !holds(GameTextsOf(path)))
            continue;
        // The code page changes together with the name and path, since the texts are read in it.
        platform::SetActiveCodePage(offered.codePage);
        state.name = offered.name;
        state.path = path;
        state.fileNotTaken = false;
        return missing + "; the locale " + offered.name + " (code page " + std::to_string(offered.codePage) +
               ") is used";
    }
    // The state is untouched here, so a later call searches again.
    return missing + " nor of any locale the language bar offers";
}

bool LocaleService_ForceSetLocale(const char* name, const char* path)
{
    // Copies are made first, so the arguments may point into the current state, as the getters'
    // results do. A null counts as empty, and an empty path is then refused. The cut comes before
    // the check, so the path checked is the one stored; the code page is not changed.
    const std::string newName = std::string(name ? name : "").substr(0, kMaxLocaleText);
    const std::string newPath = std::string(path ? path : "").substr(0, kMaxLocaleText);
    if (!IsClientRelativePath(newPath))
    {
        TraceError("LocaleService_ForceSetLocale: locale path %s refused (it leaves the client folder)",
                   newPath.c_str());
        return false;
    }
    State().name = newName;
    State().path = newPath;
    return true;
}

int LocaleService_GetCodePage()
{
    return platform::GetActiveCodePage();
}

const char* LocaleService_GetName()
{
    // The pointer is into the stored string and is good only until the name is next changed; the
    // same holds for the path below.
    return State().name.c_str();
}

const char* LocaleService_GetPath()
{
    return State().path.c_str();
}

const char* LocaleService_GetServiceName()
{
    return kServiceName;
}

bool LocaleService_IsQuor()
{
    // The service name is a fixed "EUROPE", so in effect the locale name decides, in any letter
    // case.
    return strcasecmp(kServiceName, "QUOR") == 0 || strcasecmp(State().name.c_str(), "quor") == 0;
}

void LocaleService_SetRADEVIR(bool flag)
{
    State().radevir = flag;
}

bool LocaleService_GetRADEVIR()
{
    return State().radevir;
}

int LocaleService_GetGuildExperience(int level)
{
    if (level < 0 || level >= static_cast<int>(kGuildExperienceQuor.size()))
        return 0;
    // Level 3, for example, gives 90000 in the quor locale and 36000 in others; levels outside the
    // table gave 0 above.
    return LocaleService_IsQuor() ? kGuildExperienceQuor[level] : kGuildExperienceOther[level];
}

int LocaleService_GetSkillPower(unsigned int level)
{
    // The level is unsigned, so a negative number passed in turns into a huge one and gives 0.
    return level < kSkillPower.size() ? kSkillPower[level] : 0;
}

std::string GetResourceString(uint32_t id)
{
    return id < kResourceStrings.size() ? kResourceStrings[id] : "";
}

// Looks in four places and returns the first text that is not empty: the locale's own section, the
// built-in string for the id, the "en" section, and last the key itself, so a missing translation
// shows up as its key.
std::string GetLocalizedString(uint32_t id, const char* key)
{
    const std::string file = (std::filesystem::current_path() / "varek2client.dat").string();
    std::string section = State().path;
    // Sections are named without the folder: "locale/de" reads section "de". A path outside
    // "locale/" is used whole.
    if (section.size() >= 7 && strncasecmp(section.c_str(), "locale/", 7) == 0)
        section = section.substr(7);

    std::string text = platform::ReadIniString(file, section, key);
    if (text.empty())
        text = GetResourceString(id);
    if (text.empty())
        text = platform::ReadIniString(file, "en", key);
    if (text.empty())
        text = key;
    return text;
}

int IsHighBitSet(unsigned char byte)
{
    // True for bytes outside ASCII: 0x41 gives 0, 0xE4 gives 1.
    return (byte & 0x80) ? 1 : 0;
}

int CompareTextNoCase(const char* a, const char* b, std::size_t n)
{
    // Compares at most n bytes and stops early at a NUL; 0 means equal, and the sign gives the
    // order.
    return strncasecmp(a, b, n);
}
