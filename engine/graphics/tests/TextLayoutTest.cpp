/*
 * Tests LayoutText without a real font or device. TFixture::Layout fills the context with two
 * callbacks: glyphs come from CFakeFont at fixed sizes, and emoticons are recorded and given a
 * settable width. The fake font remembers the code page and character of each glyph, so the glyph
 * pointers in a layout can be turned back into text and compared. Those pointers belong to the
 * fixture's font, so the fixture must outlive the layout.
 */
#include "graphics/TextLayout.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace
{
constexpr uint32_t kTextColor = 0xFFDDDDDD;

// Every character is a 10-pixel glyph (the space 5) of height 12 (capitals 14); the glyph
// records remember which code page and character they were made for.
class CFakeFont
{
public:
    // Makes a glyph on first request and returns the same pointer for the same code page and
    // character afterwards. Tests compare these pointers to tell which code page a glyph came
    // from.
    const TCharacterInfo* Get(unsigned codePage, char16_t ch)
    {
        if (ch == u'#')
            return nullptr; // a character the font cannot make
        auto& slot = m_glyphs[{codePage, ch}];
        if (!slot)
        {
            slot = std::make_unique<TCharacterInfo>();
            // The width differs from the advance on purpose of measurement: a layout that added up
            // widths would not give the totals expected below.
            slot->width = ch == u' ' ? 5 : 11;
            slot->height = ch >= u'A' && ch <= u'Z' ? 14 : 12;
            slot->advance = ch == u' ' ? 5.0f : 10.0f;
            m_owners[slot.get()] = {codePage, ch};
        }
        return slot.get();
    }

    std::u16string Text(const TTextLayout& layout) const
    {
        std::u16string text;
        // The lookup throws for a glyph that this font did not make.
        for (const TCharacterInfo* glyph : layout.glyphs)
            text.push_back(m_owners.at(glyph).second);
        return text;
    }

    unsigned CodePageOf(const TCharacterInfo* glyph) const { return m_owners.at(glyph).first; }

private:
    std::map<std::pair<unsigned, char16_t>, std::unique_ptr<TCharacterInfo>> m_glyphs;
    std::map<const TCharacterInfo*, std::pair<unsigned, char16_t>> m_owners;
};

struct TFixture
{
    CFakeFont font;
    std::vector<std::pair<std::u16string, int>> emoticons;
    int emoticonWidth = 20;

    // Recorded emoticons pile up over several calls on one fixture, and glyphs stay cached, so a
    // test that counts emoticons should do so before laying out more text.
    TTextLayout Layout(const std::string& text, unsigned codePage = 1252, bool secret = false)
    {
        TTextLayoutContext context;
        context.getGlyph = [this](unsigned cp, char16_t ch) { return font.Get(cp, ch); };
        context.addEmoticon = [this](const std::u16string& name, int x) {
            emoticons.emplace_back(name, x);
            // A negative width tells the layout that the image is missing.
            return name == u"missing" ? -1 : emoticonWidth;
        };
        context.defaultCodePage = codePage;
        context.textColor = kTextColor;
        context.secret = secret;
        TTextLayout layout;
        LayoutText(text, context, &layout);
        return layout;
    }
};

struct TCase
{
    const char* name;
    std::string text;
    unsigned codePage;
    std::u16string glyphs;
};

TEST(TextLayout, ProducesTheVisibleGlyphs)
{
    // Glyphs are expected in drawing order from left to right. In code page 1256 the order is
    // reversed, so the bracket pair looks unchanged only because each bracket is mirrored as well.
    // A Latin run keeps its own letter order, and lam followed by alef becomes a single glyph.
    const TCase cases[] = {
        {"plain", "abc", 1252, u"abc"},
        {"colour tags", "|cFFFF0000Red|r text", 1252, u"Red text"},
        {"escaped pipe", "a||b", 1252, u"a|b"},
        {"lone pipe", "a|b", 1252, u"a|b"},
        {"short colour tag is text", "|cFF00", 1252, u"|cFF00"},
        {"hyperlink shows its visible part", "|Hitem:1234|h[Sword]|h", 1252, u"[Sword]"},
        {"missing glyphs are skipped", "a#b", 1252, u"ab"},
        {"code page tag", "a@0949\xB0\xA1", 1252, u"a\uAC00"},
        {"utf-8 tag", "@9999\xE2\x82\xAC", 1252, u"\u20AC"},
        {"unknown code page tag is text", "@1234x", 1252, u"@1234x"},
        {"vietnamese", "a\xEC", 1258, u"\u00E1"},
        {"arabic brackets mirror", "(\xC8)", 1256, u"(\uFE8F)"},
        {"arabic with a latin run", "\xC8 abc", 1256, u" abc\uFE8F"},
        {"lam alef", "\xE1\xC7", 1256, u"\uFEFB"},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        TFixture fixture;
        EXPECT_EQ(fixture.font.Text(fixture.Layout(c.text, c.codePage)), c.glyphs);
    }
}

TEST(TextLayout, ColoursFollowTheTags)
{
    TFixture fixture;
    const TTextLayout layout = fixture.Layout("|cFFFF0000Re|rx|cffgg0000y");
    // The tag colours "Re", the restore tag brings "x" back to the context's text colour, and the
    // bad digits "gg" turn the last colour into opaque white.
    EXPECT_EQ(layout.colors, (std::vector<uint32_t>{0xFFFF0000, 0xFFFF0000, kTextColor, 0xFFFFFFFF}));
}

TEST(TextLayout, MeasuresWidthAndHeight)
{
    TFixture fixture;
    const TTextLayout empty = fixture.Layout("");
    EXPECT_EQ(empty.width, 0);
    EXPECT_EQ(empty.height, 12); // the space glyph's
    const TTextLayout text = fixture.Layout("aB c");
    // The advances are 10 + 10 + 5 + 10 = 35, and the capital raises the height from 12 to 14.
    EXPECT_EQ(text.width, 35);
    EXPECT_EQ(text.height, 14);
}

TEST(TextLayout, RecordsHyperlinks)
{
    TFixture fixture;
    const TTextLayout layout = fixture.Layout("ab|Hitem:1234|h[Sword]|h c");
    ASSERT_EQ(layout.hyperlinks.size(), 1u);
    // "ab" takes 20 pixels and the seven glyphs of "[Sword]" take 70, so the link runs from 20 to
    // 90. Its hidden target adds no width.
    EXPECT_EQ(layout.hyperlinks[0].sx, 20);
    EXPECT_EQ(layout.hyperlinks[0].ex, 90);
    EXPECT_EQ(layout.hyperlinks[0].text, u"item:1234");
}

TEST(TextLayout, ReservesSpaceForEmoticons)
{
    TFixture fixture;
    const TTextLayout layout = fixture.Layout("x|Esmile|ey|Emissing|e");
    // The callback also runs for the missing image, so both names are recorded although only one
    // reserves space.
    ASSERT_EQ(fixture.emoticons.size(), 2u);
    EXPECT_EQ(fixture.emoticons[0], std::make_pair(std::u16string(u"smile"), 10));
    // 20 pixels over spaces of cell 5: 20 / 4 = 5 spaces; the missing image adds none.
    EXPECT_EQ(fixture.font.Text(layout), u"x     y");
    fixture.emoticonWidth = 22; // remainder 2 adds one more space
    EXPECT_EQ(fixture.font.Text(fixture.Layout("|Ea|e")), u"      ");
}

TEST(TextLayout, SecretTextShowsAsterisks)
{
    TFixture fixture;
    EXPECT_EQ(fixture.font.Text(fixture.Layout("abc", 1252, true)), u"***");
    // Tags are not interpreted in secret text: the 10 characters of the colour tag and the "a"
    // give 11 asterisks.
    EXPECT_EQ(fixture.font.Text(fixture.Layout("|cFFFF0000a", 1252, true)), u"***********");
}

TEST(TextLayout, GlyphsComeFromTheSegmentsCodePage)
{
    TFixture fixture;
    const TTextLayout layout = fixture.Layout("a@1254a@1252a");
    ASSERT_EQ(layout.glyphs.size(), 3u);
    EXPECT_EQ(fixture.font.CodePageOf(layout.glyphs[0]), 1252u);
    EXPECT_EQ(fixture.font.CodePageOf(layout.glyphs[1]), 1254u);
    EXPECT_NE(layout.glyphs[0], layout.glyphs[1]);
    // Going back to 1252 yields the very glyph made for the first "a", while 1254 has its own for
    // the same letter.
    EXPECT_EQ(layout.glyphs[0], layout.glyphs[2]);
}

TEST(TextLayout, ParsesTagColours)
{
    EXPECT_EQ(ParseTagColor(u"FF00ff80"), 0xFF00FF80u);
    // A bad digit or too few digits give opaque white instead of an error, so callers cannot tell
    // that apart from a real white tag.
    EXPECT_EQ(ParseTagColor(u"FFGG0000"), 0xFFFFFFFFu);
    EXPECT_EQ(ParseTagColor(u"FF"), 0xFFFFFFFFu);
}
} // namespace
