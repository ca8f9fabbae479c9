/*
 * Checks Arabic shaping on plain UTF-16 text, with no font or device. Shape wraps the buffer
 * interface into a string-in, string-out call, and a table of inputs and expected forms runs
 * through it. Bracket mirroring and the character classes are called directly.
 */
#include "graphics/ArabicShaping.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
std::u16string Shape(const std::u16string& text)
{
    // One unit of room per input unit is enough here. Lam and alef fold into one glyph, so the
    // returned count cuts the string to its real length.
    std::u16string out(text.size(), u'\0');
    out.resize(ArabicShape(text.data(), static_cast<int>(text.size()), out.data()));
    return out;
}

struct TCase
{
    const char* name;
    std::u16string text;
    std::u16string shaped;
};

TEST(ArabicShaping, ChoosesJoiningForms)
{
    // Three behs show the contextual forms: the first becomes U+FE91 (initial), the second U+FE92
    // (medial), the last U+FE90 (final).
    const TCase cases[] = {
        {"lam alef alone", u"\u0644\u0627", u"\uFEFB"},
        {"lam alef after a joining letter", u"\u0628\u0644\u0627", u"\uFE91\uFEFC"},
        {"lam alef madda", u"\u0644\u0622", u"\uFEF5"},
        {"beh alone", u"\u0628", u"\uFE8F"},
        {"beh beh beh", u"\u0628\u0628\u0628", u"\uFE91\uFE92\uFE90"},
        {"alef does not join forward", u"\u0627\u0628", u"\uFE8D\uFE8F"},
        {"marks are skipped", u"\u0628\u064E\u0628", u"\uFE91\u064E\uFE90"},
        {"tatweel joins", u"\u0628\u0640", u"\uFE91\u0640"},
        {"latin untouched", u"a(\u0628)", u"a(\uFE8F)"},
        {"hamza does not join backward", u"\u0628\u0621", u"\uFE8F\uFE80"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Shape(c.text), c.shaped) << c.name;
}

TEST(ArabicShaping, MirrorsBrackets)
{
    const std::u16string from = u"()<>[]{}a";
    const std::u16string to = u")(><][}{a";
    for (size_t i = 0; i < from.size(); ++i)
        EXPECT_EQ(MirrorBracket(from[i]), to[i]);
}

TEST(ArabicShaping, ClassifiesCharacters)
{
    EXPECT_TRUE(Arabic_IsRightToLeft(0xFEFB));
    EXPECT_TRUE(Arabic_IsRightToLeft(8));
    EXPECT_FALSE(Arabic_IsRightToLeft(0x0628));
    EXPECT_TRUE(Arabic_IsNeutralPunctuation(u' '));
    EXPECT_TRUE(Arabic_IsNeutralPunctuation(u'|'));
    EXPECT_FALSE(Arabic_IsNeutralPunctuation(u'5'));
    EXPECT_TRUE(Arabic_IsTransparent(0x0670));
    EXPECT_FALSE(Arabic_IsTransparent(0x0656));
}
} // namespace
