/*
 * Exercises the locale service: loading its file, reporting why a file was not taken, falling back
 * to a held locale, setting a locale directly, and the number and text lookups. The service keeps
 * its state between calls, so the fixture loads known defaults before and after each test, and the
 * tests that load one file per table row restore them for each row too. Such a row runs in a fixed
 * order: restore, create the files in a fresh TestFolder, load, then compare.
 */
#include "base/tests/TestFolder.h"

#include "config/LocaleService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace
{
// Each test starts from the defaults and puts them back afterwards: the locale is
// process-wide and other tests read the code page.
class LocaleService : public ::testing::Test
{
protected:
    void SetUp() override { Restore(); }
    void TearDown() override { Restore(); }

    // Resets by loading a well-formed file, so the defaults arrive through the same loader the
    // tests exercise. A fault in reading a good line would therefore upset the other tests as
    // well.
    static void Restore()
    {
        TestFolder folder;
        TestFolder::Write("default.cfg", "10000 949 quor\n");
        LocaleService_LoadConfig("default.cfg");
    }
};

TEST_F(LocaleService, MissingFileKeepsTheDefaults)
{
    TestFolder folder;
    // No file was written into this folder, so the values expected below are those Restore left
    // behind.
    LocaleService_LoadConfig("Settings/locale.cfg");
    EXPECT_EQ(LocaleService_GetCodePage(), 949);
    EXPECT_STREQ(LocaleService_GetName(), "quor");
    EXPECT_STREQ(LocaleService_GetPath(), "locale/quor");
    EXPECT_STREQ(LocaleService_GetServiceName(), "EUROPE");
    EXPECT_TRUE(LocaleService_IsQuor());
}

TEST_F(LocaleService, ConfigLineSetsCodePageAndName)
{
    // The number, code page and name are judged separately: "1 1250 a/b" still switches to code
    // page 1250 although its name is refused and "quor" stays.
    const struct
    {
        const char* line;
        int codePage;
        const char* name;
    } cases[] = {
        {"10000 1254 tr\n", 1254, "tr"},      {"10000 1252\n", 1252, "quor"}, // a missing name keeps the previous one
        {"garbage\n", 949, "quor"},                                           // nothing readable keeps everything
        {"1 1250 ../../etc\n", 1250, "quor"},                                 // a name leading outside is refused
        {"1 1250 a/b\n", 1250, "quor"},
    };
    for (const auto& c : cases)
    {
        // Needed for each row because unread fields keep their previous value: without it the row
        // "10000 1252" would still find the name "tr" from the row before.
        Restore();
        TestFolder folder;
        TestFolder::Write("Settings/locale.cfg", c.line);
        LocaleService_LoadConfig("Settings/locale.cfg");
        EXPECT_EQ(LocaleService_GetCodePage(), c.codePage) << c.line;
        EXPECT_STREQ(LocaleService_GetName(), c.name) << c.line;
        EXPECT_EQ(std::string(LocaleService_GetPath()), std::string("locale/") + c.name) << c.line;
    }
}

// Why a locale file was not taken is kept for the log, which opens after the file is read.
TEST_F(LocaleService, AFileNotTakenAsItStandsSaysWhyAndWhichLocaleIsUsed)
{
    const struct
    {
        const char* name;
        const char* content; // nullptr: no file; "<folder>": a folder in its place
        const char* problem; // the part after "LocaleService_LoadConfig: "
    } cases[] = {
        {"Missing", nullptr,
         "Settings/locale.cfg cannot be read (No such file or directory); the locale quor (code page 949)"},
        {"Folder", "<folder>", "Settings/locale.cfg is a folder; the locale quor (code page 949)"},
        {"Empty", "", "Settings/locale.cfg holds no line; the locale quor (code page 949)"},
        {"Malformed", "de 1252\n",
         "Settings/locale.cfg: the line \"de 1252\" is not \"<number> <code page> <locale name>\"; the locale quor"},
        {"UnknownCodePage", "10000 4242 de\n",
         "Settings/locale.cfg: code page 4242 is not supported; the locale de (code page 949)"},
        {"NameOutside", "10000 1252 ..\n",
         "locale name .. refused (it leaves the locale folder); the locale quor (code page 1252)"},
        {"Good", "10000 1252 en\n", ""},
    };
    for (const auto& c : cases)
    {
        Restore();
        // Drops any reason left by an earlier load, so the text read below belongs to this row.
        LocaleService_TakeConfigProblem();
        TestFolder folder;
        // The null check has to come first, since building a std::string from null is undefined.
        // An empty string is not null and still creates an empty file, which keeps the "Empty" row
        // apart from "Missing".
        if (c.content && std::string(c.content) == "<folder>")
            std::filesystem::create_directories("Settings/locale.cfg");
        else if (c.content)
            TestFolder::Write("Settings/locale.cfg", c.content);
        LocaleService_LoadConfig("Settings/locale.cfg");
        const std::string problem = LocaleService_TakeConfigProblem();
        // An empty expectation needs its own branch: searching for an empty string succeeds in any
        // text, so the find below would accept a wrong message.
        if (*c.problem == '\0')
        {
            EXPECT_EQ(problem, "") << c.name;
            continue;
        }
        // Searching backwards from position 0 can match at the start only, which makes this a
        // prefix check. The row's text is then sought anywhere, so a row may leave out the end of
        // the message, as "Malformed" does with the code page.
        EXPECT_EQ(problem.rfind("LocaleService_LoadConfig: ", 0), 0u) << c.name << ": " << problem;
        EXPECT_NE(problem.find(c.problem), std::string::npos) << c.name << ": " << problem;
        EXPECT_EQ(LocaleService_TakeConfigProblem(), "") << "taken once";
    }
}

// Without a locale file the default locale is one a real deployment may not hold: the language
// bar's first locale whose texts the install holds is taken instead, and the log says so.
TEST_F(LocaleService, WithoutItsFileTheClientTakesALocaleTheInstallHolds)
{
    const struct
    {
        const char* name;
        const char* file; // the text of Settings/locale.cfg; nullptr for none
        // The files the install is said to hold. The set sorts "de" before "tr", yet the row with
        // both expects "tr", so the choice must follow the language bar's order and not the order
        // of this set.
        std::set<std::string> held;
        const char* locale; // the locale used afterwards
        int codePage;
        const char* line;
    } cases[] = {
        {"missing, en held",
         nullptr,
         {"locale/en/locale_game.txt"},
         "en",
         1252,
         "LocaleService: the install holds no texts of the locale quor; the locale en (code page 1252) is used"},
        {"missing, two held: the bar's order",
         nullptr,
         {"locale/de/locale_game.txt", "locale/tr/locale_game.txt"},
         "tr",
         1254,
         "LocaleService: the install holds no texts of the locale quor; the locale tr (code page 1254) is used"},
        {"damaged, en held",
         "no numbers here\n",
         {"locale/en/locale_game.txt"},
         "en",
         1252,
         "LocaleService: the install holds no texts of the locale quor; the locale en (code page 1252) is used"},
        {"missing, quor held", nullptr, {"locale/quor/locale_game.txt", "locale/en/locale_game.txt"}, "quor", 949, ""},
        {"missing, none held",
         nullptr,
         {},
         "quor",
         949,
         "LocaleService: the install holds no texts of the locale quor nor of any locale the language bar offers"},
        // A file that was taken names what the player chose: it is never replaced.
        {"taken, not held", "10002 1250 ro\n", {"locale/en/locale_game.txt"}, "ro", 1250, ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Restore();
        TestFolder folder;
        if (c.file)
            TestFolder::Write("Settings/locale.cfg", c.file);
        LocaleService_LoadConfig("Settings/locale.cfg");
        // The reason for the failed load is not under test here; taking it keeps it from staying
        // behind for a later reader.
        static_cast<void>(LocaleService_TakeConfigProblem());
        // Has to follow the load, because the outcome depends on whether the file was taken: the
        // "ro" row keeps its locale without held texts, while the damaged file gives way to "en".
        // The lambda stands in for the install and is asked with names such as
        // "locale/en/locale_game.txt".
        const std::string line =
            LocaleService_FallBackToHeldLocale([&](const std::string& name) { return c.held.count(name) != 0; });
        EXPECT_EQ(line, c.line);
        EXPECT_STREQ(LocaleService_GetName(), c.locale);
        EXPECT_EQ(LocaleService_GetPath(), std::string("locale/") + c.locale);
        EXPECT_EQ(LocaleService_GetCodePage(), c.codePage);
    }
}

TEST_F(LocaleService, ForceSetLocaleRefusesPathsOutsideTheClient)
{
    EXPECT_TRUE(LocaleService_ForceSetLocale("de", "locale/de"));
    EXPECT_STREQ(LocaleService_GetName(), "de");
    EXPECT_FALSE(LocaleService_IsQuor());
    // The accepted call above set "locale/de", a value other than the default, so a refused path
    // that changed or reset the stored one would show.
    for (const char* path : {"/etc", "../locale", "locale/../../x", "c:/x"})
    {
        EXPECT_FALSE(LocaleService_ForceSetLocale("x", path)) << path;
        EXPECT_STREQ(LocaleService_GetPath(), "locale/de") << path;
    }
}

TEST_F(LocaleService, NumberTables)
{
    // Positions past the end of a table, and negative ones for guild experience, give 0 instead of
    // reading outside it.
    EXPECT_EQ(LocaleService_GetSkillPower(50), 0);
    EXPECT_EQ(LocaleService_GetSkillPower(41), 125);
    EXPECT_EQ(LocaleService_GetSkillPower(20), 50);
    EXPECT_EQ(LocaleService_GetGuildExperience(20), 42000000);
    EXPECT_EQ(LocaleService_GetGuildExperience(22), 0);
    EXPECT_EQ(LocaleService_GetGuildExperience(-1), 0);
    // Guild experience depends on the locale: the same level 20 drops from 42000000 under the
    // default to 16800000 under "tr".
    LocaleService_ForceSetLocale("tr", "locale/tr");
    EXPECT_EQ(LocaleService_GetGuildExperience(20), 16800000);
}

TEST_F(LocaleService, LocalizedStringFallsBackInOrder)
{
    TestFolder folder;
    // APP_NAME stands in both sections and string resource 1 is "Varek 2", so getting "Varek Zwei"
    // shows that the locale's own section wins. The two sections also write the equals sign with
    // and without blanks, and both forms must be read.
    TestFolder::Write("varek2client.dat", "[de]\nAPP_NAME = Varek Zwei\n[en]\nGREETING=Hello\nAPP_NAME=Varek EN\n");
    LocaleService_ForceSetLocale("de", "LOCALE/de");
    const struct
    {
        uint32_t id;
        const char* key;
        const char* text;
    } cases[] = {
        {1, "APP_NAME", "Varek Zwei"},         // the locale's section
        {5, "MISSING", "Cannot read %s file"}, // the string resource
        {100, "GREETING", "Hello"},            // section "en"
        {101, "NOWHERE", "NOWHERE"},           // the key itself
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetLocalizedString(c.id, c.key), c.text) << c.key;
    EXPECT_EQ(GetResourceString(1), "Varek 2");
    EXPECT_EQ(GetResourceString(99), "");
}

TEST_F(LocaleService, SmallTextHelpers)
{
    EXPECT_EQ(IsHighBitSet(0x80), 1);
    EXPECT_EQ(IsHighBitSet(0x7F), 0);
    // The count limits the comparison: the first three letters differ in case only, while the
    // fourth pair, x and y, makes the texts unequal.
    EXPECT_EQ(CompareTextNoCase("ABCx", "abcy", 3), 0);
    EXPECT_NE(CompareTextNoCase("ABCx", "abcy", 4), 0);
}
} // namespace
