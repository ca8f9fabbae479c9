#pragma once

#include <cstdint>
#include <memory>
#include <string>

// Glyph rasterising in the shape the engine's font atlas uses GDI: a font made from a face
// name, a cell height in pixels and style flags for one code page, asked for one character's
// extent and a/b/c widths, and drawn white on black into a 32-bit memory bitmap. Faces are
// matched through fontconfig (a face that is not installed gets fontconfig's substitute;
// characters the face lacks come from the fallback faces fontconfig sorts after it). Bold and
// italic are synthesised when the matched face has no such style. Main thread only.
namespace platform
{
struct TFontDescription
{
    std::string face; // UTF-8
    int height = 12;  // cell height in pixels (ascent + descent), as GDI takes a positive height
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    unsigned codePage = 0; // chooses the script the match should cover
    // Bi-level glyphs hinted for it, as GDI draws a face whose size table asks for no grey at
    // that size. For a caller that turns every touched pixel into a full one: grey edges would
    // thicken each stroke by a pixel and run close strokes together.
    bool monochrome = false;
};

// Writable view of a 32-bit top-down bitmap (B, G, R, X bytes per pixel).
struct TBitmapView
{
    uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0; // in pixels
};

struct TPixelRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

struct TCharacterWidths
{
    float a = 0.0f; // from the pen to the glyph's left edge
    float b = 0.0f; // the glyph's ink width
    float c = 0.0f; // from the glyph's right edge to the next pen position
};

class CFont
{
public:
    static constexpr int kMinHeight = 1;
    static constexpr int kMaxHeight = 256;

    // Null when no face can be opened at all. Heights are clamped into [kMinHeight, kMaxHeight].
    static std::unique_ptr<CFont> Create(const TFontDescription& description);
    ~CFont();

    CFont(const CFont&) = delete;
    CFont& operator=(const CFont&) = delete;

    int GetCellHeight() const;
    int GetAscent() const;
    // The family fontconfig chose (for logs and tests).
    const std::string& GetFamilyName() const;

    // Width (the advance, whole pixels) and height (the cell height) of one character.
    bool GetTextExtent(char16_t ch, int* width, int* height);
    bool GetCharacterWidths(char16_t ch, TCharacterWidths* widths);

    // Draws the character with its cell's top-left corner at (x, y), white on black: the clip
    // rectangle is first filled black, then the glyph, underline and strike-out are written
    // as grey levels (only 0 and 255 for a monochrome font). Nothing is written outside the
    // clip rectangle or the bitmap.
    bool DrawCharacter(char16_t ch, int x, int y, const TBitmapView& bitmap, const TPixelRect& clip);
    // Draws the character over what the bitmap holds, in the colour 0x00RRGGBB blended by the
    // glyph's coverage, with its cell's top-left corner at (x, y); clipped like DrawCharacter.
    // Returns the advance in pixels (0 when the glyph cannot be made).
    int BlendCharacter(char16_t ch, int x, int y, const TBitmapView& bitmap, const TPixelRect& clip, uint32_t rgb);

private:
    struct TImpl;
    template <typename Write>
    bool Render(char16_t ch, int x, int y, int* advance, Write write);
    explicit CFont(std::unique_ptr<TImpl> impl);
    std::unique_ptr<TImpl> m_impl;
};

// Whether a font family of exactly that name (ignoring case) is installed with glyphs for the
// code page's script; no substitution is counted.
bool IsFontFamilyInstalled(const std::string& face, unsigned codePage);
} // namespace platform
