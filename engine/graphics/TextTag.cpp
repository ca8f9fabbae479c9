/*
 * Recognises the inline tags of displayed text and answers questions about visible characters and
 * cursor steps. One classifier decides what stands at a position and how many units it covers;
 * counting, stripping and index lookup share a single walk built on it. The cursor functions
 * search for tag pairs directly, and the code page decides which pair they look for.
 */
#include "graphics/TextTag.h"

#include "base/Charset.h"

namespace
{
// "|c" and eight digits.
constexpr int kColorTagLength = 10;

// Code page 1256 steps over whole links instead of colour spans.
char16_t OpeningLetter(unsigned codePage)
{
    return codePage == 1256 ? u'h' : u'c';
}

char16_t ClosingLetter(unsigned codePage)
{
    return codePage == 1256 ? u'h' : u'r';
}

bool IsPair(const char16_t* at, char16_t letter)
{
    // Reads two units, so the caller must make sure both exist.
    return at[0] == u'|' && at[1] == letter;
}

// Walks the text calling visit(position, unit) for each visible character, with the
// position of an open colour span's "|c" (or -1) as the third argument.
template <typename Visit>
void ForEachVisible(const char16_t* text, int length, Visit visit)
{
    // One flag serves links and emoticons. In "|Hx|hAB|h" the first "|h" reveals A and B, and the
    // second changes nothing.
    bool hidden = false;
    int colorStart = -1;
    for (int i = 0; i < length;)
    {
        int tagLength = 1;
        const int kind = TextTag_Classify(text + i, length - i, &tagLength);
        switch (kind)
        {
        case TEXT_TAG_PLAIN:
        case TEXT_TAG_TAG:
            if (!hidden)
                visit(i, kind == TEXT_TAG_TAG ? u'|' : text[i], colorStart);
            break;
        case TEXT_TAG_COLOR: colorStart = i; break;
        case TEXT_TAG_RESTORE_COLOR: colorStart = -1; break;
        case TEXT_TAG_HYPERLINK_START:
        case TEXT_TAG_EMOTICON_START: hidden = true; break;
        case TEXT_TAG_HYPERLINK_END:
        case TEXT_TAG_EMOTICON_END: hidden = false; break;
        default: break;
        }
        i += tagLength;
    }
}
} // namespace

int TextTag_Classify(const char16_t* text, int length, int* tagLength, std::u16string* extra)
{
    int dummy = 0;
    int& tagLen = tagLength ? *tagLength : dummy;
    // A length of at least 1 is set on every path, so a loop that advances by it always moves on.
    tagLen = 1;
    if (!text || length < 2 || text[0] != u'|')
        return TEXT_TAG_PLAIN;

    tagLen = 2;
    switch (text[1])
    {
    case u'|': return TEXT_TAG_TAG;
    case u'H': return TEXT_TAG_HYPERLINK_START;
    case u'h': return TEXT_TAG_HYPERLINK_END;
    case u'r': return TEXT_TAG_RESTORE_COLOR;
    case u'E': return TEXT_TAG_EMOTICON_START;
    case u'e': return TEXT_TAG_EMOTICON_END;
    case u'c':
        // A colour tag cut short by the end of the text is plain: "|cFF" counts as four visible
        // characters.
        if (length >= kColorTagLength)
        {
            tagLen = kColorTagLength;
            if (extra)
                extra->assign(text + 2, text + kColorTagLength);
            return TEXT_TAG_COLOR;
        }
        break;
    default: break;
    }
    tagLen = 1;
    return TEXT_TAG_PLAIN;
}

int TextTag_CountVisible(const char16_t* text, int length)
{
    int count = 0;
    ForEachVisible(text, length, [&](int, char16_t, int) { ++count; });
    return count;
}

std::u16string TextTag_StripTags(const char16_t* text, int length)
{
    std::u16string visible;
    ForEachVisible(text, length, [&](int, char16_t unit, int) { visible.push_back(unit); });
    return visible;
}

int TextTag_VisibleIndexToPosition(const char16_t* text, int length, int index)
{
    int position = 0;
    int visibleIndex = 0;
    bool found = false;
    ForEachVisible(text, length, [&](int at, char16_t, int colorStart) {
        if (found)
            return;
        // In "|cFF00FF00AB|rC" the indices 0 and 1 both give position 0, and index 2 gives 14. The
        // position is updated until the index matches, so an index that is never reached ends at
        // the last one.
        position = colorStart >= 0 ? colorStart : at;
        found = visibleIndex++ == index;
    });
    return position;
}

int TextTag_GetSkipLength(const char16_t* text, int remaining, unsigned codePage)
{
    if (!text || remaining < 2 || text[0] != u'|')
        return 0;
    // Under code page 1256 both letters are "h", so a skip runs from one "|h" to another.
    const char16_t opening = OpeningLetter(codePage);
    const char16_t closing = ClosingLetter(codePage);
    if (remaining > 3 && text[1] == opening)
    {
        for (int i = 2; i + 1 < remaining; ++i)
            if (IsPair(text + i, closing))
                return i + 1;
        // An opening tag that is never closed is not skipped.
        return 0;
    }
    return text[1] == u'|' ? 1 : 0;
}

int TextTag_GetSkipLengthBackward(const char16_t* text, int cursor, unsigned codePage)
{
    if (!text || cursor <= 1)
        return 0;
    const char16_t opening = OpeningLetter(codePage);
    const char16_t closing = ClosingLetter(codePage);
    // The cursor is at least 2 here, so both units before it can be read.
    if (IsPair(text + cursor - 2, closing))
    {
        // The "|" may be the second half of an escaped "||", in which case no opening tag is
        // searched for.
        if (cursor >= 3 && text[cursor - 3] == u'|')
            return 1;
        for (int i = cursor - 3; i >= 0; --i)
            if (IsPair(text + i, opening))
                return cursor - (i + 1);
        // Without an opening tag the skip reaches back to the start of the text.
        return cursor;
    }
    return IsPair(text + cursor - 2, u'|') ? 1 : 0;
}

int TextTag_GetSkipLength(const char16_t* text, int remaining)
{
    // The default code page is read at each call, so a change of it takes effect at once.
    return TextTag_GetSkipLength(text, remaining, GetDefaultCodePage());
}

int TextTag_GetSkipLengthBackward(const char16_t* text, int cursor)
{
    return TextTag_GetSkipLengthBackward(text, cursor, GetDefaultCodePage());
}
