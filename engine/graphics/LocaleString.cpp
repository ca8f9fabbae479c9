/*
 * Scans byte strings one character at a time, so that the second byte of a double-byte character
 * is not mistaken for a blank or a delimiter. CharacterLength sets the step for searching and
 * trimming, and the overloads without a code page pass on the default one.
 */
#include "graphics/LocaleString.h"

#include "base/Charset.h"
#include "base/LogFile.h"
#include "platform/text/WideConversion.h"

namespace
{
constexpr int kMaxSkipSteps = 9216;

int CharacterLength(unsigned codePage, const char* text, int at, int length)
{
    // A lead byte in the last position counts as one byte, so a step cannot run past the length.
    if (at + 1 < length && platform::IsDBCSLeadByteEx(codePage, static_cast<uint8_t>(text[at])))
        return 2;
    return 1;
}
} // namespace

bool LocaleString_IsBlank(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n';
}

const char* FindSingleByteCharacter(unsigned codePage, const char* text, int length, char ch)
{
    if (!text)
        return nullptr;
    for (int i = 0; i < length;)
    {
        const int step = CharacterLength(codePage, text, i, length);
        if (step == 1 && text[i] == ch)
            return text + i;
        i += step;
    }
    return nullptr;
}

int TrimRightBlanks(unsigned codePage, const char* text, int length)
{
    if (!text)
        return 0;
    // The scan runs forwards because a byte seen from the end could be either half of a character.
    // The end moves only past non-blanks: "a b  " gives 3, and a text of blanks gives 0.
    int end = 0;
    for (int i = 0; i < length;)
    {
        const int step = CharacterLength(codePage, text, i, length);
        if (step > 1 || !LocaleString_IsBlank(text[i]))
            end = i + step;
        i += step;
    }
    return end;
}

const char* LocaleString_Skip(unsigned codePage, const char* text)
{
    if (!text)
        return text;
    const char* p = text;
    for (int steps = 0; *p && LocaleString_IsBlank(*p); ++steps)
    {
        if (steps >= kMaxSkipSteps)
        {
            TraceError("Infinite loop in LocaleString_Skip [%s]", text);
            break;
        }
        p = platform::CharNextExA(codePage, p);
    }
    return p;
}

void TrimRightLocale(unsigned codePage, std::string& text)
{
    text.resize(TrimRightBlanks(codePage, text.data(), static_cast<int>(text.size())));
}

const char* FindSingleByteCharacter(const char* text, int length, char ch)
{
    return FindSingleByteCharacter(GetDefaultCodePage(), text, length, ch);
}

int TrimRightBlanks(const char* text, int length)
{
    return TrimRightBlanks(GetDefaultCodePage(), text, length);
}

void TrimRightLocale(std::string& text)
{
    TrimRightLocale(GetDefaultCodePage(), text);
}
