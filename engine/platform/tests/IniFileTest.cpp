/*
 * Looks up values in a small ini text held in memory, then tries a file that does not exist. The
 * results must ignore case, trim blanks and keep those inside quotes.
 */
#include "platform/ini/IniFile.h"

#include <gtest/gtest.h>

TEST(IniFile, LooksUpKeysBySectionWithoutCase)
{
    // A key above the first section cannot be reached, not even with an empty section name. The
    // unclosed header's APP_NAME must not replace the one in [en].
    const char* text = "; comment\n"
                       "top=ignored\n"
                       "[Quor]\r\n"
                       "  APP_NAME =  Varek Two  \r\n"
                       "quoted=\"  spaced  \"\n"
                       "[en]\n"
                       "APP_NAME=English\n"
                       "noequals\n"
                       "[broken\n"
                       "APP_NAME=in broken section\n";
    const struct
    {
        const char* section;
        const char* key;
        const char* value;
    } cases[] = {
        {"quor", "app_name", "Varek Two"}, {"QUOR", "quoted", "  spaced  "},
        {"en", "APP_NAME", "English"},     {"en", "missing", ""},
        {"none", "APP_NAME", ""},          {"", "top", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::ReadIniStringFromText(text, c.section, c.key), c.value) << c.section << "/" << c.key;
    // The last argument limits the length, so "Varek Two" is cut to five characters.
    EXPECT_EQ(platform::ReadIniStringFromText(text, "quor", "APP_NAME", 5), "Varek");
    EXPECT_EQ(platform::ReadIniString("/nonexistent/file.ini", "quor", "APP_NAME"), "");
}
