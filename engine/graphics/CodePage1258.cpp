/*
 * Converts Vietnamese text between single bytes with separate tone marks and UTF-16 with
 * precomposed letters. Towards UTF-16, a letter is held back until the next character shows
 * whether a tone mark has to be merged into it; towards bytes, the letter is looked up in the same
 * composition table and split again. Both directions rely on one tone order shared by kToneMarks,
 * kToneBytes and the table's columns. Both can also measure, counting the result without writing
 * it. Nothing is kept between calls.
 */
#include "graphics/CodePage1258.h"

#include <array>
#include <cstring>

namespace
{
// Bytes 0x80 to 0xFF; the undefined bytes stand for the code point of the same number.
constexpr std::array<char16_t, 128> kHighBytes = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x02C6, 0x2030, 0x008A, 0x2039, 0x0152, 0x008D, 0x008E, 0x008F, // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x02DC, 0x2122, 0x009A, 0x203A, 0x0153, 0x009D, 0x009E, 0x0178, // 98
    0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7, // A0
    0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF, // A8
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7, // B0
    0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF, // B8
    0x00C0, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x00C5, 0x00C6, 0x00C7, // C0
    0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x0300, 0x00CD, 0x00CE, 0x00CF, // C8
    0x0110, 0x00D1, 0x0309, 0x00D3, 0x00D4, 0x01A0, 0x00D6, 0x00D7, // D0
    0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x01AF, 0x0303, 0x00DF, // D8
    0x00E0, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x00E5, 0x00E6, 0x00E7, // E0
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x0301, 0x00ED, 0x00EE, 0x00EF, // E8
    0x0111, 0x00F1, 0x0323, 0x00F3, 0x00F4, 0x01A1, 0x00F6, 0x00F7, // F0
    0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x01B0, 0x20AB, 0x00FF, // F8
};

// Tone marks in the column order of kCompositions, with their bytes.
constexpr std::array<char16_t, 5> kToneMarks = {0x0300, 0x0301, 0x0303, 0x0309, 0x0323};
// Has to run parallel to kToneMarks: kHighBytes maps 0xCC to 0x0300, 0xEC to 0x0301 and so on.
constexpr std::array<unsigned char, 5> kToneBytes = {0xCC, 0xEC, 0xDE, 0xD2, 0xF2};

// One base letter and its five toned forms; the index from ToneIndex picks the column directly, so
// the column order must not change alone.
struct TComposition
{
    char16_t base;
    std::array<char16_t, 5> withTone; // grave, acute, tilde, hook above, dot below
};

// Letters with a breve, circumflex or horn are bases of their own, because the code page holds
// them as single bytes and adds only the tone as a second one.
constexpr std::array<TComposition, 24> kCompositions = {{
    {0x0041, {0x00C0, 0x00C1, 0x00C3, 0x1EA2, 0x1EA0}}, {0x0061, {0x00E0, 0x00E1, 0x00E3, 0x1EA3, 0x1EA1}},
    {0x0102, {0x1EB0, 0x1EAE, 0x1EB4, 0x1EB2, 0x1EB6}}, {0x0103, {0x1EB1, 0x1EAF, 0x1EB5, 0x1EB3, 0x1EB7}},
    {0x00C2, {0x1EA6, 0x1EA4, 0x1EAA, 0x1EA8, 0x1EAC}}, {0x00E2, {0x1EA7, 0x1EA5, 0x1EAB, 0x1EA9, 0x1EAD}},
    {0x0045, {0x00C8, 0x00C9, 0x1EBC, 0x1EBA, 0x1EB8}}, {0x0065, {0x00E8, 0x00E9, 0x1EBD, 0x1EBB, 0x1EB9}},
    {0x00CA, {0x1EC0, 0x1EBE, 0x1EC4, 0x1EC2, 0x1EC6}}, {0x00EA, {0x1EC1, 0x1EBF, 0x1EC5, 0x1EC3, 0x1EC7}},
    {0x0049, {0x00CC, 0x00CD, 0x0128, 0x1EC8, 0x1ECA}}, {0x0069, {0x00EC, 0x00ED, 0x0129, 0x1EC9, 0x1ECB}},
    {0x004F, {0x00D2, 0x00D3, 0x00D5, 0x1ECE, 0x1ECC}}, {0x006F, {0x00F2, 0x00F3, 0x00F5, 0x1ECF, 0x1ECD}},
    {0x00D4, {0x1ED2, 0x1ED0, 0x1ED6, 0x1ED4, 0x1ED8}}, {0x00F4, {0x1ED3, 0x1ED1, 0x1ED7, 0x1ED5, 0x1ED9}},
    {0x01A0, {0x1EDC, 0x1EDA, 0x1EE0, 0x1EDE, 0x1EE2}}, {0x01A1, {0x1EDD, 0x1EDB, 0x1EE1, 0x1EDF, 0x1EE3}},
    {0x0055, {0x00D9, 0x00DA, 0x0168, 0x1EE6, 0x1EE4}}, {0x0075, {0x00F9, 0x00FA, 0x0169, 0x1EE7, 0x1EE5}},
    {0x01AF, {0x1EEA, 0x1EE8, 0x1EEE, 0x1EEC, 0x1EF0}}, {0x01B0, {0x1EEB, 0x1EE9, 0x1EEF, 0x1EED, 0x1EF1}},
    {0x0059, {0x1EF2, 0x00DD, 0x1EF8, 0x1EF6, 0x1EF4}}, {0x0079, {0x1EF3, 0x00FD, 0x1EF9, 0x1EF7, 0x1EF5}},
}};

// The result doubles as the column in withTone; -1 marks a character that is not a tone mark.
int ToneIndex(char16_t ch)
{
    for (size_t i = 0; i < kToneMarks.size(); ++i)
        if (kToneMarks[i] == ch)
            return static_cast<int>(i);
    return -1;
}

// The precomposed letter, or 0 when the pair does not compose.
char16_t Compose(char16_t base, int tone)
{
    // Toned letters are not bases in the table, so a second tone mark after a composed letter
    // finds nothing.
    for (const TComposition& c : kCompositions)
        if (c.base == base)
            return c.withTone[tone];
    return 0;
}

// The byte that stands for the letter without its tone, or -1 when there is none.
int BaseByte(char16_t ch)
{
    // Characters below 0x100 keep their number unless listed here. Curly double quotes become the
    // plain quote, and the other cases give the byte at which kHighBytes holds that letter.
    switch (ch)
    {
    case 0x201C:
    case 0x201D: return '"';
    case 0x20AB: return 0xFE;
    case 0x0102: return 0xC3;
    case 0x0103: return 0xE3;
    case 0x0110: return 0xD0;
    case 0x0111: return 0xF0;
    case 0x01A0: return 0xD5;
    case 0x01A1: return 0xF5;
    case 0x01AF: return 0xDD;
    case 0x01B0: return 0xFD;
    default: return ch < 0x100 ? static_cast<int>(ch) : -1;
    }
}

// Output with a limit: without a buffer or room it only counts, otherwise it writes until the room
// is used up and ignores the rest, so Count() is either the size needed or the units written.
class CWideWriter
{
public:
    CWideWriter(char16_t* out, int room) : m_out(out), m_room(out ? room : 0) {}

    void Put(char16_t ch)
    {
        if (m_room <= 0)
        {
            ++m_count;
            return;
        }
        if (m_count < m_room)
            m_out[m_count++] = ch;
    }

    int Count() const { return m_count; }

private:
    char16_t* m_out;
    int m_room;
    int m_count = 0;
};
} // namespace

char16_t CodePage1258_ByteToWide(unsigned char byte)
{
    return byte < 0x80 ? byte : kHighBytes[byte - 0x80];
}

int CodePage1258_ToWide(const char* bytes, int length, char16_t* out, int room)
{
    if (!bytes)
        return 0;
    // The extra one takes the terminator through the loop as an ordinary character, so the output
    // is terminated as well if the room suffices.
    const size_t size = length < 0 ? std::strlen(bytes) + 1 : static_cast<size_t>(length);
    CWideWriter writer(out, room);
    bool hasPending = false;
    char16_t pending = 0;
    for (size_t i = 0; i < size; ++i)
    {
        const char16_t ch = CodePage1258_ByteToWide(static_cast<unsigned char>(bytes[i]));
        const int tone = ToneIndex(ch);
        // For bytes 0x61 0xEC the pending letter is 0x0061 and the tone index 1, so 0x00E1
        // replaces it. A tone mark with nothing before it falls through and is kept as a character
        // of its own.
        if (tone >= 0 && hasPending)
        {
            if (const char16_t composed = Compose(pending, tone))
                pending = composed;
            continue;
        }
        if (hasPending)
            writer.Put(pending);
        pending = ch;
        hasPending = true;
    }
    // The last letter is still held back when the input ends; empty input has none and gives 0.
    if (hasPending)
        writer.Put(pending);
    return writer.Count();
}

int CodePage1258_ToNarrow(const char16_t* text, int length, char* out, int room)
{
    if (!text)
        return 0;
    size_t units = 0;
    if (length < 0)
    {
        while (text[units] != 0)
            ++units;
        ++units;
    }
    else
        units = static_cast<size_t>(length);

    const bool measuring = !out || room <= 0;
    int count = 0;
    auto put = [&](int byte) {
        if (measuring)
            ++count;
        else if (count < room)
            out[count++] = static_cast<char>(byte);
    };
    for (size_t i = 0; i < units; ++i)
    {
        const char16_t ch = text[i];
        int base = BaseByte(ch);
        int toneByte = -1;
        // Toned letters below 0x100 must be found here too: 0x00C3 sent out by its own number
        // would read back as 0x0102. It leaves as 0x41 0xDE instead, and 0x1EA5 as 0xE2 0xEC.
        for (const TComposition& c : kCompositions)
            for (size_t t = 0; t < c.withTone.size(); ++t)
                if (c.withTone[t] == ch)
                {
                    base = BaseByte(c.base);
                    toneByte = kToneBytes[t];
                }
        if (base < 0)
            continue;
        put(base);
        // The two bytes are put separately, so if the room ends between them the letter is written
        // without its tone.
        if (toneByte >= 0)
            put(toneByte);
    }
    return count;
}
