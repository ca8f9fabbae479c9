#pragma once

#include "graphics/CharacterInfo.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Turns a tagged byte string into glyphs: code-page tags ("@dddd"), colour, hyperlink and
// emoticon tags, password masking, and under code page 1256 Arabic shaping with right-to-left
// runs. Knows nothing of devices: glyphs and emoticon images come through the callbacks.
struct TTextHyperlink
{
    int16_t sx = 0; // pixels from the text's start
    int16_t ex = 0;
    std::u16string text;
};

struct TTextLayout
{
    std::vector<const TCharacterInfo*> glyphs;
    std::vector<uint32_t> colors; // one per glyph
    std::vector<TTextHyperlink> hyperlinks;
    uint16_t width = 0;
    uint16_t height = 0;
};

struct TTextLayoutContext
{
    // The glyph of a character in a code page; null when the font cannot make it.
    std::function<const TCharacterInfo*(unsigned codePage, char16_t ch)> getGlyph;
    // Places the named emoticon at x; returns the image width, or -1 when there is no image.
    std::function<int(const std::u16string& name, int x)> addEmoticon;
    unsigned defaultCodePage = 0;
    uint32_t textColor = 0xFFFFFFFF;
    bool secret = false;
};

void LayoutText(const std::string& text, const TTextLayoutContext& context, TTextLayout* layout);

// The colour of a "|c" tag's eight digits AARRGGBB (either case); white when any is no digit.
uint32_t ParseTagColor(const std::u16string& digits);
