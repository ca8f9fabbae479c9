/*
 * Draws code-page text into a bitmap bar with a platform font. OnCreate prepares the bitmap and
 * installs a callback on its device context; TextOut then goes through the bitmap to that
 * callback, which widens the bytes and blends one character after another. Measuring uses the same
 * widening and font, without drawing. The callback holds this object and a bare pointer to its
 * font, so it must not outlive either.
 */
#include "graphics/TextBar.h"

#include "base/Charset.h"
#include "graphics/CodePageConversion.h"
#include "graphics/FontFace.h"
#include "platform/font/Font.h"

#include <algorithm>
#include <cstring>

CTextBar::CTextBar(int fontHeight, bool bold) : m_fontHeight(fontHeight), m_isBold(bold) {}

CTextBar::~CTextBar()
{
    // The bitmap belongs to the base class and is destroyed after m_font, so the callback is taken
    // off first.
    if (HDC dc = m_dib.GetDCHandle())
        dc->drawText = nullptr;
}

void CTextBar::OnCreate()
{
    m_dib.SetBkMode(platform::kBkTransparent);
    CreateFont();
}

std::u16string CTextBar::Widen(const char* text) const
{
    if (!text)
        return {};
    const unsigned codePage = GetDefaultCodePage();
    const int length = static_cast<int>(std::strlen(text));
    // The first call only asks for the length, the second fills the buffer. A failure in either
    // leaves an empty string.
    const int needed = ConvertToWide(codePage, 0, text, length, nullptr, 0);
    std::u16string wide(static_cast<size_t>(std::max(0, needed)), u'\0');
    wide.resize(static_cast<size_t>(std::max(0, ConvertToWide(codePage, 0, text, length, wide.data(), needed))));
    return wide;
}

void CTextBar::CreateFont()
{
    const unsigned codePage = GetDefaultCodePage();
    platform::TFontDescription description;
    description.face = FontFaceToUtf8(GetFontFaceFromCodePage(codePage), codePage);
    description.height = m_fontHeight;
    description.bold = m_isBold;
    description.codePage = codePage;
    m_font = platform::CFont::Create(description);
    HDC dc = m_dib.GetDCHandle();
    if (!m_font || !dc)
        return;
    // Selecting the font makes the bitmap's text output draw with it.
    platform::CFont* font = m_font.get();
    dc->drawText = [this, font](platform::MemoryDC& target, int x, int y, const char* text, size_t length) {
        // The copy ends the text with a null, as Widen measures with strlen.
        const std::u16string wide = Widen(std::string(text, length).c_str());
        const platform::TBitmapView view = {target.pixels, target.width, target.height, target.width};
        const platform::TPixelRect page = {0, 0, target.width, target.height};
        // The DC keeps GDI's 0x00BBGGRR; the font blends 0x00RRGGBB.
        const uint32_t c = target.textColor;
        // Swaps red and blue: 0x00332211 becomes 0x00112233.
        const uint32_t rgb = (c & 0xFF) << 16 | (c & 0xFF00) | ((c >> 16) & 0xFF);
        for (const char16_t ch : wide)
        {
            // Opaque mode fills the character's cell, clipped to the bitmap, before the glyph is
            // blended over it.
            if (target.backgroundMode == platform::kBkOpaque)
            {
                int advance = 0, height = 0;
                if (font->GetTextExtent(ch, &advance, &height))
                    for (int py = std::max(0, y); py < std::min(target.height, y + height); ++py)
                        for (int px = std::max(0, x); px < std::min(target.width, x + advance); ++px)
                            target.pixels[static_cast<size_t>(py) * target.width + px] = target.backgroundColor;
            }
            x += font->BlendCharacter(ch, x, y, view, page, rgb);
        }
    };
}

void CTextBar::TextOut(int x, int y, const char* text)
{
    m_dib.TextOut(x, y, text);
    Invalidate();
}

void CTextBar::SetTextColor(int r, int g, int b)
{
    // Red goes into the lowest byte: (255, 128, 0) is stored as 0x000080FF. Each component keeps
    // its low eight bits, so 256 counts as 0.
    if (HDC dc = m_dib.GetDCHandle())
        dc->textColor = static_cast<uint32_t>(r & 0xFF) | static_cast<uint32_t>(g & 0xFF) << 8 |
                        static_cast<uint32_t>(b & 0xFF) << 16;
}

void CTextBar::GetTextExtent(const char* text, int* width, int* height)
{
    int total = 0;
    // The height is the font's cell height, even for empty text; without a font both results are
    // 0.
    int tallest = m_font ? m_font->GetCellHeight() : 0;
    if (m_font)
        for (const char16_t ch : Widen(text))
        {
            int advance = 0;
            if (m_font->GetTextExtent(ch, &advance, nullptr))
                total += advance;
        }
    if (width)
        *width = total;
    if (height)
        *height = tallest;
}

void CTextBar::ClearBar()
{
    if (uint32_t* pixels = m_dib.GetPointer())
        std::memset(pixels, 0, static_cast<size_t>(m_dib.GetWidth()) * m_dib.GetHeight() * 4);
    Invalidate();
}
