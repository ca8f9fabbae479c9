/*
 * Lays out a tagged byte string as a row of glyphs with colours, link ranges and a total size. The
 * text is first cut at its code-page tags; each piece is converted to UTF-16 and then masked, laid
 * out left to right, or shaped and walked from its end. All three ways end in the same step, which
 * appends a glyph and widens the layout, so the current width serves as the pen position for links
 * and emoticons.
 */
#include "graphics/TextLayout.h"

#include "graphics/ArabicShaping.h"
#include "graphics/CodePageConversion.h"
#include "graphics/TextTag.h"

#include <algorithm>
#include <array>
#include <bitset>

namespace
{
constexpr int kDefaultHeight = 12;
constexpr char16_t kSecretCharacter = u'*';
// Characters below this are looked up once per layout and code page.
constexpr char16_t kRememberedGlyphs = 128;

// Lays out the segments of one text into the layout.
class CTextLayouter
{
public:
    CTextLayouter(const TTextLayoutContext& context, TTextLayout& layout) : m_context(context), m_layout(layout) {}

    void Run(const std::string& text)
    {
        unsigned codePage = m_context.defaultCodePage;
        // The space of the default code page sets the starting height, also for empty text, and
        // later measures the padding under emoticons.
        m_space = Glyph(codePage, u' ');
        m_layout.height = m_space ? static_cast<uint16_t>(std::max<int16_t>(0, m_space->height)) : kDefaultHeight;

        const char* begin = text.data();
        const char* end = begin + text.size();
        const char* segment = begin;
        // segment marks where the pending text begins and search where to look for the next tag.
        // An unknown tag moves only search, so its characters stay in the pending text.
        for (const char* search = begin; search < end;)
        {
            const char* tag = FindCodePageTag(search, end);
            const unsigned tagged = tag == end ? 0 : ReadCodePageTag(tag);
            if (tag != end && tagged == 0)
            {
                search = tag + 1; // no code page we know: plain text
                continue;
            }
            Segment(codePage, segment, tag);
            if (tag == end)
                return;
            codePage = tagged;
            // A tag is "@" and four digits. In "ab@1256cd", with 1256 known, "ab" uses the default
            // code page and "cd" uses 1256.
            segment = search = tag + 5;
        }
        // Reached when the text is empty, ends in a known tag or has an unknown one at its last
        // byte; an empty segment adds nothing.
        Segment(codePage, segment, end);
    }

private:
    // A line repeats few characters many times: each is asked of the font once.
    const TCharacterInfo* Glyph(unsigned codePage, char16_t ch)
    {
        if (!m_context.getGlyph)
            return nullptr;
        if (ch >= kRememberedGlyphs)
            return m_context.getGlyph(codePage, ch);
        // The table serves one code page at a time, so a change of code page empties it.
        if (codePage != m_rememberedCodePage)
        {
            m_remembered.reset();
            m_rememberedCodePage = codePage;
        }
        if (!m_remembered.test(ch))
        {
            // A null answer is remembered too, so a missing glyph is not asked for again.
            m_rememberedGlyphs[ch] = m_context.getGlyph(codePage, ch);
            m_remembered.set(ch);
        }
        return m_rememberedGlyphs[ch];
    }

    int X() const { return m_layout.width; }

    // Appends one glyph and its colour together, keeping the two lists the same length. A
    // character without a glyph adds nothing and returns 0; otherwise the advance is returned,
    // which the right-to-left path uses to move links.
    int AddCharacter(unsigned codePage, char16_t ch, uint32_t color)
    {
        const TCharacterInfo* glyph = Glyph(codePage, ch);
        if (!glyph)
            return 0;
        const int advance = static_cast<int>(glyph->advance);
        m_layout.glyphs.push_back(glyph);
        m_layout.colors.push_back(color);
        // The sum is formed as int and clamped, so a very long line stops at 65535 instead of
        // wrapping round.
        m_layout.width = static_cast<uint16_t>(std::clamp(m_layout.width + advance, 0, 0xFFFF));
        m_layout.height = static_cast<uint16_t>(std::max<int>(m_layout.height, glyph->height));
        return advance;
    }

    void Segment(unsigned codePage, const char* begin, const char* end)
    {
        if (begin >= end)
            return;
        const std::u16string wide = ToWide(codePage, begin, static_cast<int>(end - begin));
        if (wide.empty())
            return;
        m_layout.glyphs.reserve(m_layout.glyphs.size() + wide.size());
        m_layout.colors.reserve(m_layout.colors.size() + wide.size());

        // One asterisk stands for each UTF-16 unit, and inline tags are not interpreted: "|r"
        // shows as two. Code-page tags were already cut out.
        if (m_context.secret)
        {
            for (size_t i = 0; i < wide.size(); ++i)
                AddCharacter(codePage, kSecretCharacter, m_context.textColor);
            return;
        }
        // The direction follows the default code page, not that of the segment.
        if (m_context.defaultCodePage == 1256)
            RightToLeft(codePage, wide);
        else
            LeftToRight(codePage, wide.data(), static_cast<int>(wide.size()));
    }

    // Converts in one pass: no code page gives more units than bytes, so a buffer of the byte
    // count takes every text; the size is asked for only if a converter ever disagrees.
    static std::u16string ToWide(unsigned codePage, const char* bytes, int length)
    {
        std::u16string wide(static_cast<size_t>(length), u'\0');
        int converted = ConvertToWide(codePage, 0, bytes, length, wide.data(), length);
        if (converted <= 0)
        {
            const int needed = ConvertToWide(codePage, 0, bytes, length, nullptr, 0);
            if (needed <= 0)
                return {};
            wide.assign(static_cast<size_t>(needed), u'\0');
            converted = ConvertToWide(codePage, 0, bytes, length, wide.data(), needed);
        }
        // Four bytes forming two double-byte characters give two units, so the unused rest of the
        // buffer is cut off.
        wide.resize(static_cast<size_t>(std::max(0, converted)));
        return wide;
    }

    void LeftToRight(unsigned codePage, const char16_t* text, int length)
    {
        // Colour, link and emoticon state start afresh with each call, so none carries over a
        // code-page tag or from one left-to-right run to the next.
        uint32_t color = m_context.textColor;
        // "|H" leads to LINK_HIDDEN, the first "|h" to LINK_VISIBLE and the second back to PLAIN.
        // "|Hitem:1|h[Sword]|h" records the text "item:1" with the pixel range of "[Sword]".
        enum
        {
            PLAIN,
            LINK_HIDDEN,
            LINK_VISIBLE
        } link = PLAIN;
        bool inEmoticon = false;
        std::u16string linkText;
        std::u16string emoticon;
        int linkStart = 0;
        std::u16string digits;
        for (int i = 0; i < length;)
        {
            int tagLength = 1;
            const int kind =
                text[i] == u'|' ? TextTag_Classify(text + i, length - i, &tagLength, &digits) : int(TEXT_TAG_PLAIN);
            switch (kind)
            {
            case TEXT_TAG_PLAIN:
            case TEXT_TAG_TAG: {
                const char16_t ch = kind == TEXT_TAG_TAG ? u'|' : text[i];
                // Hidden link text is tested first, so characters of an emoticon name inside it go
                // to the link text.
                if (link == LINK_HIDDEN)
                    linkText.push_back(ch);
                else if (inEmoticon)
                    emoticon.push_back(ch);
                else
                    AddCharacter(codePage, ch, color);
                break;
            }
            case TEXT_TAG_COLOR: color = ParseTagColor(digits); break;
            case TEXT_TAG_RESTORE_COLOR: color = m_context.textColor; break;
            case TEXT_TAG_HYPERLINK_START:
                link = LINK_HIDDEN;
                linkText.clear();
                break;
            // A "|h" without a "|H" before it does nothing, and a link is recorded only at its
            // second "|h".
            case TEXT_TAG_HYPERLINK_END:
                if (link == LINK_HIDDEN)
                {
                    link = LINK_VISIBLE;
                    linkStart = X();
                }
                else if (link == LINK_VISIBLE)
                {
                    m_layout.hyperlinks.push_back(
                        {static_cast<int16_t>(linkStart), static_cast<int16_t>(X()), linkText});
                    link = PLAIN;
                }
                break;
            case TEXT_TAG_EMOTICON_START:
                inEmoticon = true;
                emoticon.clear();
                break;
            case TEXT_TAG_EMOTICON_END:
                if (inEmoticon)
                {
                    inEmoticon = false;
                    AddEmoticon(codePage, emoticon, color);
                }
                break;
            default: break;
            }
            i += tagLength;
        }
    }

    void AddEmoticon(unsigned codePage, const std::u16string& name, uint32_t color)
    {
        if (!m_context.addEmoticon)
            return;
        const int imageWidth = m_context.addEmoticon(name, X());
        if (imageWidth < 0 || !m_space)
            return;
        // A space cell one pixel wide would divide by zero: count such spaces as one pixel.
        const int step = std::max(1, m_space->width - 1);
        // Spaces reserve room for the image, and a remainder of one pixel is ignored. With a step
        // of 4, a width of 18 gives 5 spaces and a width of 17 gives 4.
        const int spaces = imageWidth / step + (imageWidth % step > 1 ? 1 : 0);
        for (int i = 0; i < spaces; ++i)
            AddCharacter(codePage, u' ', color);
    }

    // Lays out right to left: the shaped segment is walked from its end; left-to-right runs
    // inside it are laid out forwards with their tags.
    void RightToLeft(unsigned codePage, const std::u16string& segment)
    {
        std::u16string shaped(segment.size(), u'\0');
        shaped.resize(ArabicShape(segment.data(), static_cast<int>(segment.size()), shaped.data()));
        const int n = static_cast<int>(shaped.size());
        if (n == 0)
            return;
        // Links of earlier segments lie before this index and are not moved.
        const size_t firstLink = m_layout.hyperlinks.size();
        auto addMirrored = [&](char16_t ch) {
            // Each mirrored character shifts the links this segment has recorded so far by its
            // advance.
            const int advance = AddCharacter(codePage, MirrorBracket(ch), m_context.textColor);
            for (size_t k = firstLink; k < m_layout.hyperlinks.size(); ++k)
            {
                m_layout.hyperlinks[k].sx = static_cast<int16_t>(m_layout.hyperlinks[k].sx + advance);
                m_layout.hyperlinks[k].ex = static_cast<int16_t>(m_layout.hyperlinks[k].ex + advance);
            }
        };
        auto layoutRun = [&](int first, int last) {
            if (first <= last)
                LeftToRight(codePage, shaped.data() + first, last - first + 1);
        };

        // Only closing punctuation starts the walk as right-to-left. A right-to-left letter at the
        // end switches on the first pass, with an empty run before it.
        bool rightToLeft = Arabic_IsNeutralPunctuation(shaped[n - 1]);
        int runEnd = n - 1;
        for (int i = n - 1; i >= 0;)
        {
            const char16_t ch = shaped[i];
            if (rightToLeft)
            {
                if (!Arabic_IsRightToLeft(ch) && !Arabic_IsNeutralPunctuation(ch))
                {
                    // The index stays put, so the same unit is looked at again as the last one of
                    // a left-to-right run.
                    rightToLeft = false;
                    runEnd = i;
                    continue;
                }
                addMirrored(ch);
                --i;
                continue;
            }
            // With a right-to-left letter X, "Xab" passes b and a, then at X lays out "ab"
            // forwards and adds X after it.
            if (RunBeginsAfter(shaped, i))
            {
                layoutRun(i + 1, runEnd);
                addMirrored(ch);
                rightToLeft = true;
            }
            --i;
        }
        // A run that reaches the start of the text has no unit before it to end it, so it is laid
        // out here.
        if (!rightToLeft)
            layoutRun(0, runEnd);
    }

    // Tells whether the unit at i ends the left-to-right run that follows it. Right-to-left
    // letters do. Neutral punctuation does only beside right-to-left text or before a "|"; a "|"
    // itself stays in the run, which keeps tags whole.
    static bool RunBeginsAfter(const std::u16string& text, int i)
    {
        const char16_t ch = text[i];
        if (Arabic_IsRightToLeft(ch))
            return true;
        if (!Arabic_IsNeutralPunctuation(ch) || ch == u'|' || i == 0)
            return false;
        // Walks back over blanks, down to index 1; the first other unit decides.
        for (int j = i - 1; j >= 1; --j)
        {
            if (Arabic_IsBlank(text[j]))
                continue;
            if (Arabic_IsRightToLeft(text[j]))
                return true;
            break;
        }
        const int next = i + 1;
        return next < static_cast<int>(text.size()) && (Arabic_IsRightToLeft(text[next]) || text[next] == u'|');
    }

    const TTextLayoutContext& m_context;
    TTextLayout& m_layout;
    const TCharacterInfo* m_space = nullptr;
    unsigned m_rememberedCodePage = 0;
    std::bitset<kRememberedGlyphs> m_remembered;
    // Not initialised: an entry may be read only when its bit in m_remembered is set.
    std::array<const TCharacterInfo*, kRememberedGlyphs> m_rememberedGlyphs;
};

int HexValue(char16_t ch)
{
    if (ch >= u'0' && ch <= u'9')
        return ch - u'0';
    if (ch >= u'a' && ch <= u'f')
        return ch - u'a' + 10;
    if (ch >= u'A' && ch <= u'F')
        return ch - u'A' + 10;
    return -1;
}
} // namespace

uint32_t ParseTagColor(const std::u16string& digits)
{
    if (digits.size() != 8)
        return 0xFFFFFFFF;
    uint32_t color = 0;
    for (const char16_t ch : digits)
    {
        const int value = HexValue(ch);
        if (value < 0)
            return 0xFFFFFFFF;
        // Each digit shifts in four bits, so eight fill the value: "80" at the start makes 0x8,
        // then 0x80.
        color = color << 4 | static_cast<uint32_t>(value);
    }
    return color;
}

void LayoutText(const std::string& text, const TTextLayoutContext& context, TTextLayout* layout)
{
    if (!layout)
        return;
    *layout = TTextLayout();
    // The layouter only adds to the layout, hence the reset before it. It keeps references to both
    // arguments and lives for this call alone.
    CTextLayouter(context, *layout).Run(text);
}
