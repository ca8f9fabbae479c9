/*
 * Turns stored Arabic letters into the codes that join up on screen, and classifies characters for
 * text layout. ArabicShape walks the text once in stored order: for a letter it finds the nearest
 * characters on both sides that are not transparent marks, asks whether they join towards it, and
 * picks a column of the form table. Lam followed by an alef is handled before that choice, because
 * the pair shrinks to one character. Nothing is reordered here and no state is kept between calls.
 */
#include "graphics/ArabicShaping.h"

#include <array>
#include <vector>

namespace
{
constexpr char16_t kFirstLetter = 0x0621;
constexpr char16_t kLastLetter = 0x064A;
constexpr char16_t kLam = 0x0644;
constexpr char16_t kTatweel = 0x0640;

// The values are column indexes into kForms, so their order must match the order of its columns.
enum EForm
{
    FORM_ISOLATED,
    FORM_INITIAL,
    FORM_MEDIAL,
    FORM_FINAL,
};

// Presentation Forms-B per letter from U+0621: isolated, initial, medial, final (0: none).
constexpr std::array<std::array<char16_t, 4>, kLastLetter - kFirstLetter + 1> kForms = {{
    {0xFE80, 0x0000, 0x0000, 0x0000}, // 0621
    {0xFE81, 0x0000, 0x0000, 0xFE82}, // 0622
    {0xFE83, 0x0000, 0x0000, 0xFE84}, // 0623
    {0xFE85, 0x0000, 0x0000, 0xFE86}, // 0624
    {0xFE87, 0x0000, 0x0000, 0xFE88}, // 0625
    {0xFE89, 0xFE8B, 0xFE8C, 0xFE8A}, // 0626
    {0xFE8D, 0x0000, 0x0000, 0xFE8E}, // 0627
    {0xFE8F, 0xFE91, 0xFE92, 0xFE90}, // 0628
    {0xFE93, 0x0000, 0x0000, 0xFE94}, // 0629
    {0xFE95, 0xFE97, 0xFE98, 0xFE96}, // 062A
    {0xFE99, 0xFE9B, 0xFE9C, 0xFE9A}, // 062B
    {0xFE9D, 0xFE9F, 0xFEA0, 0xFE9E}, // 062C
    {0xFEA1, 0xFEA3, 0xFEA4, 0xFEA2}, // 062D
    {0xFEA5, 0xFEA7, 0xFEA8, 0xFEA6}, // 062E
    {0xFEA9, 0x0000, 0x0000, 0xFEAA}, // 062F
    {0xFEAB, 0x0000, 0x0000, 0xFEAC}, // 0630
    {0xFEAD, 0x0000, 0x0000, 0xFEAE}, // 0631
    {0xFEAF, 0x0000, 0x0000, 0xFEB0}, // 0632
    {0xFEB1, 0xFEB3, 0xFEB4, 0xFEB2}, // 0633
    {0xFEB5, 0xFEB7, 0xFEB8, 0xFEB6}, // 0634
    {0xFEB9, 0xFEBB, 0xFEBC, 0xFEBA}, // 0635
    {0xFEBD, 0xFEBF, 0xFEC0, 0xFEBE}, // 0636
    {0xFEC1, 0xFEC3, 0xFEC4, 0xFEC2}, // 0637
    {0xFEC5, 0xFEC7, 0xFEC8, 0xFEC6}, // 0638
    {0xFEC9, 0xFECB, 0xFECC, 0xFECA}, // 0639
    {0xFECD, 0xFECF, 0xFED0, 0xFECE}, // 063A
    {0x0000, 0x0000, 0x0000, 0x0000}, // 063B
    {0x0000, 0x0000, 0x0000, 0x0000}, // 063C
    {0x0000, 0x0000, 0x0000, 0x0000}, // 063D
    {0x0000, 0x0000, 0x0000, 0x0000}, // 063E
    {0x0000, 0x0000, 0x0000, 0x0000}, // 063F
    {0x0000, 0x0000, 0x0000, 0x0000}, // 0640
    {0xFED1, 0xFED3, 0xFED4, 0xFED2}, // 0641
    {0xFED5, 0xFED7, 0xFED8, 0xFED6}, // 0642
    {0xFED9, 0xFEDB, 0xFEDC, 0xFEDA}, // 0643
    {0xFEDD, 0xFEDF, 0xFEE0, 0xFEDE}, // 0644
    {0xFEE1, 0xFEE3, 0xFEE4, 0xFEE2}, // 0645
    {0xFEE5, 0xFEE7, 0xFEE8, 0xFEE6}, // 0646
    {0xFEE9, 0xFEEB, 0xFEEC, 0xFEEA}, // 0647
    {0xFEED, 0x0000, 0x0000, 0xFEEE}, // 0648
    {0xFEEF, 0x0000, 0x0000, 0xFEF0}, // 0649
    {0xFEF1, 0xFEF3, 0xFEF4, 0xFEF2}, // 064A
}};

// The ligature of lam with one kind of alef. Two forms are enough because an alef does not join to
// what follows it.
struct TLamAlef
{
    char16_t alef;
    char16_t isolated;
    char16_t final;
};

constexpr std::array<TLamAlef, 4> kLamAlef = {{
    {0x0622, 0xFEF5, 0xFEF6},
    {0x0623, 0xFEF7, 0xFEF8},
    {0x0625, 0xFEF9, 0xFEFA},
    {0x0627, 0xFEFB, 0xFEFC},
}};

// `letter` must lie in U+0621 to U+064A, as the index is not checked; callers test Arabic_IsLetter
// first. U+0628 gives row 7, whose medial column holds 0xFE92.
char16_t Form(char16_t letter, EForm form)
{
    return kForms[letter - kFirstLetter][form];
}

const TLamAlef* FindLamAlef(char16_t alef)
{
    for (const TLamAlef& entry : kLamAlef)
        if (entry.alef == alef)
            return &entry;
    return nullptr;
}

// Index of the nearest character before (step -1) or after (step 1) `i` that is not a
// transparent mark, or -1.
int Neighbour(const char16_t* text, int length, int i, int step)
{
    for (int j = i + step; j >= 0 && j < length; j += step)
        if (!Arabic_IsTransparent(text[j]))
            return j;
    return -1;
}

// An initial or medial form is what lets a letter connect to the one after it. Beh (0628) has
// both; alef (0627) has neither, so the letter after an alef starts a new joined group.
bool JoinsForward(char16_t ch)
{
    return Arabic_IsLetter(ch) && (Form(ch, FORM_INITIAL) || Form(ch, FORM_MEDIAL));
}

// The opposite side: a letter connects to the one before it through a medial or final form. Hamza
// (0621) has neither and breaks the join. Tatweel needs its own test because its table row is all
// zeros.
bool JoinsBackward(char16_t ch)
{
    return ch == kTatweel || (Arabic_IsLetter(ch) && (Form(ch, FORM_MEDIAL) || Form(ch, FORM_FINAL)));
}

// Each joining case also requires that the letter has that form, otherwise the next case is tried.
// An alef between two joining letters has no medial form and so gets its final one, 0xFE8E.
char16_t ChooseForm(char16_t letter, bool hasPrevious, bool hasNext)
{
    const char16_t medial = Form(letter, FORM_MEDIAL);
    const char16_t final = Form(letter, FORM_FINAL);
    char16_t chosen = 0;
    if (hasPrevious && hasNext && medial)
        chosen = medial;
    else if (hasPrevious && final)
        chosen = final;
    else if (hasNext && Form(letter, FORM_INITIAL))
        chosen = Form(letter, FORM_INITIAL);
    else
        chosen = Form(letter, FORM_ISOLATED);
    // Letters without presentation forms (tatweel and the later additions) stay as they are.
    return chosen ? chosen : letter;
}
} // namespace

bool Arabic_IsLetter(char16_t ch)
{
    return ch >= kFirstLetter && ch <= kLastLetter;
}

bool Arabic_IsTransparent(char16_t ch)
{
    return (ch >= 0x064B && ch <= 0x0655) || ch == 0x0670 || (ch >= 0x06D6 && ch <= 0x06DC) ||
           (ch >= 0x06DF && ch <= 0x06E4) || ch == 0x06E7 || ch == 0x06E8 || (ch >= 0x06EA && ch <= 0x06ED);
}

// Meant for shaped text: a plain letter such as U+0628 lies outside these ranges and gives false
// until ArabicShape has replaced it.
bool Arabic_IsRightToLeft(char16_t ch)
{
    return (ch >= 0xFB50 && ch <= 0xFDFF) || (ch >= 0xFE70 && ch <= 0xFEFE) || ch == 8;
}

bool Arabic_IsNeutralPunctuation(char16_t ch)
{
    return (ch >= 0x20 && ch <= 0x2F) || (ch >= 0x3A && ch <= 0x40) || (ch >= 0x5B && ch <= 0x60) ||
           (ch >= 0x7B && ch <= 0x7E);
}

bool Arabic_IsBlank(char16_t ch)
{
    return ch == ' ' || ch == '\t';
}

char16_t MirrorBracket(char16_t ch)
{
    switch (ch)
    {
    case '(': return ')';
    case ')': return '(';
    case '<': return '>';
    case '>': return '<';
    case '[': return ']';
    case ']': return '[';
    case '{': return '}';
    case '}': return '{';
    default: return ch;
    }
}

// `out` must not overlap `text`: neighbours are read from `text` after earlier output is written,
// and a letter already replaced would no longer count as one. A null pointer or a length of 0 or
// less writes nothing and returns 0.
int ArabicShape(const char16_t* text, int length, char16_t* out)
{
    if (!text || !out || length <= 0)
        return 0;
    // Marks may stand between lam and its alef, so the alef cannot be dropped by skipping one
    // index. It is flagged here and passed over when the loop reaches it, while the marks between
    // are still copied.
    std::vector<bool> consumed(length, false);
    int written = 0;
    for (int i = 0; i < length; ++i)
    {
        if (consumed[i])
            continue;
        const char16_t ch = text[i];
        if (!Arabic_IsLetter(ch))
        {
            out[written++] = ch;
            continue;
        }
        const int previous = i > 0 ? Neighbour(text, length, i, -1) : -1;
        const int next = Neighbour(text, length, i, 1);
        const bool hasPrevious = previous >= 0 && JoinsForward(text[previous]);
        const bool hasNext = next >= 0 && JoinsBackward(text[next]);

        // Beh, lam, alef (0628 0644 0627) gives 0xFE91, then 0xFEFC, the final ligature, because
        // beh joins forward. The letter after the pair still finds the alef as its neighbour in
        // `text`, so it does not join to the ligature.
        if (ch == kLam && next >= 0)
            if (const TLamAlef* ligature = FindLamAlef(text[next]))
            {
                out[written++] = hasPrevious ? ligature->final : ligature->isolated;
                consumed[next] = true;
                continue;
            }
        out[written++] = ChooseForm(ch, hasPrevious, hasNext);
    }
    return written;
}
