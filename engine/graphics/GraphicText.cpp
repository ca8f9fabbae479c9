/*
 * Turns a resource name into a font texture: ParseFontName splits the name into face, height and
 * style, and OnLoad passes these to the font texture, ignoring the data it is given.
 */
#include "graphics/GraphicText.h"

#include <cstdlib>

namespace
{
// Seven digits, at most 9999999, keep atoi within the range of int.
constexpr size_t kMaxHeightDigits = 7;
}

CGraphicText::CGraphicText(const char* fileName) : CResource(fileName) {}

uint32_t CGraphicText::Type()
{
    static const uint32_t type = CResource::StringToType("CGraphicText");
    return type;
}

// The last colon ends the face. In "tahoma:14b.fnt" the digits give 14 and the rest, "b.fnt", sets
// bold; the style search covers the extension too, so its letters count. A colon with no digits
// after it gives height 0.
CGraphicText::TFontName CGraphicText::ParseFontName(const std::string& name)
{
    TFontName font;
    const size_t colon = name.rfind(':');
    if (colon == std::string::npos)
    {
        // Without a colon the height stays 12; a name with no dot either gives an empty face.
        const size_t dot = name.rfind('.');
        font.face = dot == std::string::npos ? std::string()
                                             : name.substr(0, dot).substr(0, CGraphicFontTexture::kMaxFaceLength);
        return font;
    }
    font.face = name.substr(0, colon).substr(0, CGraphicFontTexture::kMaxFaceLength);
    size_t at = colon + 1;
    std::string digits;
    while (at < name.size() && name[at] >= '0' && name[at] <= '9' && digits.size() < kMaxHeightDigits)
        digits += name[at++];
    font.height = digits.empty() ? 0 : std::atoi(digits.c_str());
    const std::string rest = name.substr(at);
    font.italic = rest.find('i') != std::string::npos;
    font.bold = rest.find('b') != std::string::npos;
    font.underline = rest.find('u') != std::string::npos;
    font.strikeOut = rest.find('s') != std::string::npos;
    return font;
}

bool CGraphicText::OnLoad(uint32_t, const void*)
{
    const TFontName font = ParseFontName(GetFileName());
    return m_fontTexture.Create(font.face.c_str(), font.height, font.italic, font.bold, font.underline, font.strikeOut);
}

void CGraphicText::OnClear()
{
    m_fontTexture.Destroy();
}

bool CGraphicText::OnIsEmpty() const
{
    return m_fontTexture.IsEmpty();
}

bool CGraphicText::OnIsType(uint32_t type) const
{
    return type == Type() || CResource::OnIsType(type);
}
