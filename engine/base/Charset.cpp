/*
 * Maps code pages to character sets and holds the process-wide default code page and font face.
 * The defaults are plain unlocked variables, 0 and empty until set.
 */
#include "base/Charset.h"

#include "base/StringUtil.h"

namespace
{
uint32_t s_defaultCodePage = 0;
std::string s_defaultFontFace;

struct CodePageCharset
{
    uint16_t codePage;
    uint8_t charset;
};

constexpr CodePageCharset kCharsets[] = {
    {874, 222},  {932, 128},  {936, 134},  {949, 129},  {950, 136},  {1250, 238}, {1251, 204},
    {1253, 161}, {1254, 162}, {1255, 177}, {1256, 178}, {1257, 186}, {1258, 163},
};
constexpr uint8_t kDefaultCharset = 1;
} // namespace

uint8_t GetCharsetFromCodePage(uint32_t codePage)
{
    // Only the low 16 bits count: 66468 (65536 + 932) is looked up as 932 and gives 128.
    const auto wanted = static_cast<uint16_t>(codePage);
    for (const CodePageCharset& entry : kCharsets)
        if (entry.codePage == wanted)
            return entry.charset;
    return kDefaultCharset;
}

void SetDefaultCodePage(uint32_t codePage)
{
    s_defaultCodePage = codePage;
}

uint32_t GetDefaultCodePage()
{
    return s_defaultCodePage;
}

void SetDefaultFontFace(const std::string& faceName)
{
    s_defaultFontFace = faceName;
}

const char* GetDefaultFontFace()
{
    // The pointer refers to the stored string, so a later SetDefaultFontFace may invalidate it.
    return s_defaultFontFace.c_str();
}

int EnumFontFaceCallback(const char* enumeratedFace, const char* wantedFace)
{
    if (!enumeratedFace || !wantedFace)
        return 1;
    for (; *enumeratedFace && *wantedFace; ++enumeratedFace, ++wantedFace)
        if (CharToLower(*enumeratedFace) != CharToLower(*wantedFace))
            return 1;
    // Equal only if both names ended together: "Arial" against "Arial Black" returns 1.
    return (*enumeratedFace == *wantedFace) ? 0 : 1;
}
