/*
 * Routes text conversion by code page and reads the tags that switch it inside a text:
 * FindCodePageTag locates a tag and ReadCodePageTag turns it into a code page number.
 */
#include "graphics/CodePageConversion.h"

#include "graphics/CodePage1258.h"
#include "platform/text/WideConversion.h"

namespace
{
constexpr int kCodePageTagLength = 5;
constexpr unsigned kUtf8TagNumber = 9999;

bool IsDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}
} // namespace

int ConvertToWide(unsigned codePage, unsigned flags, const char* bytes, int length, char16_t* out, int room)
{
    if (codePage == 1258)
        return CodePage1258_ToWide(bytes, length, out, room);
    return platform::MultiByteToWideChar(codePage, bytes, length, out, room);
}

int ConvertToNarrow(unsigned codePage, unsigned flags, const char16_t* text, int length, char* out, int room,
                    const char* defaultChar, bool* usedDefault)
{
    if (codePage == 1258)
    {
        // The 1258 converter leaves out what it cannot express and uses no default character, so
        // defaultChar has no effect on this path.
        if (usedDefault)
            *usedDefault = false;
        return CodePage1258_ToNarrow(text, length, out, room);
    }
    return platform::WideCharToMultiByte(codePage, text, length, out, room, defaultChar, usedDefault);
}

const char* FindCodePageTag(const char* begin, const char* end)
{
    if (!begin || !end)
        return end;
    // The strict comparison demands a byte after the tag: "@1258" alone, five bytes long, is not
    // found.
    for (const char* p = begin; end - p > kCodePageTagLength; ++p)
        if (p[0] == '@' && IsDigit(p[1]) && IsDigit(p[2]) && IsDigit(p[3]) && IsDigit(p[4]))
            return p;
    return end;
}

unsigned ReadCodePageTag(const char* tag)
{
    // The digits are not checked again, so tag must point to a match from FindCodePageTag.
    unsigned number = 0;
    for (int i = 1; i < kCodePageTagLength; ++i)
        number = number * 10 + static_cast<unsigned>(tag[i] - '0');
    if (number == kUtf8TagNumber)
        number = platform::kCodePageUtf8;
    return platform::IsKnownCodePage(number) ? number : 0;
}
