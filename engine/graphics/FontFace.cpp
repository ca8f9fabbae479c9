/*
 * Chooses a font face for a code page from a small table and can make it the process default.
 * Candidates are converted to UTF-8 only to ask the platform whether they are installed; the face
 * that is returned and stored keeps its original bytes.
 */
#include "graphics/FontFace.h"

#include "base/Charset.h"
#include "graphics/CodePageConversion.h"
#include "platform/font/Font.h"
#include "platform/text/WideConversion.h"

#include <algorithm>

namespace
{
struct TFaceChoice
{
    unsigned codePage;
    const char* first;
    const char* second;
};

constexpr TFaceChoice kFaces[] = {
    {874, "Tahoma", "Tahoma"},
    {932, "\x82\x6C\x82\x72\x20\x82\x6F\x83\x53\x83\x56\x83\x62\x83\x4E", "MS PGothic"},
    {936, "\xCB\xCE\xCC\xE5", "SimSun"},
    {949, "\xB1\xBC\xB8\xB2\xC3\xBC", "GulimChe"},
    {950, "\xB2\xD3\xA9\xFA\xC5\xE9", "MingLiU"},
    {1256, "Tahoma", "Tahoma"},
    {1258, "Tahoma", "Tahoma"},
};
// Used when no row matches, so code page 1252, for example, tries Arial.
constexpr TFaceChoice kOtherFaces = {0, "Arial", "Arial"};

const TFaceChoice& ChoiceFor(unsigned codePage)
{
    for (const TFaceChoice& choice : kFaces)
        if (choice.codePage == codePage)
            return choice;
    return kOtherFaces;
}
} // namespace

// Goes through UTF-16, calling each conversion twice: once without a buffer to get the length,
// then to fill it. An empty face, or one that cannot be converted, is returned unchanged.
std::string FontFaceToUtf8(const std::string& face, unsigned codePage)
{
    const int length = static_cast<int>(face.size());
    const int units = ConvertToWide(codePage, 0, face.data(), length, nullptr, 0);
    if (units <= 0)
        return face;
    std::u16string wide(units, u'\0');
    // Cuts the string to the units really written; the lower bound keeps a negative result from
    // becoming a huge size.
    wide.resize(std::max(0, ConvertToWide(codePage, 0, face.data(), length, wide.data(), units)));
    const int bytes =
        platform::WideCharToMultiByte(platform::kCodePageUtf8, wide.data(), static_cast<int>(wide.size()), nullptr, 0);
    std::string utf8(bytes, '\0');
    platform::WideCharToMultiByte(platform::kCodePageUtf8, wide.data(), static_cast<int>(wide.size()), utf8.data(),
                                  bytes);
    return utf8;
}

std::string GetFontFaceFromCodePage(unsigned codePage)
{
    const TFaceChoice& choice = ChoiceFor(codePage);
    for (const char* face : {choice.first, choice.second})
        if (platform::IsFontFamilyInstalled(FontFaceToUtf8(face, codePage), codePage))
            return face;
    return GetDefaultFontFace();
}

bool SetDefaultCodePageAndFontFace(unsigned codePage)
{
    // The code page is stored before the search, so it stays changed even when no face is found
    // and the result is false.
    SetDefaultCodePage(codePage);
    const std::string face = GetFontFaceFromCodePage(codePage);
    if (face.empty())
        return false;
    SetDefaultFontFace(face);
    return true;
}
