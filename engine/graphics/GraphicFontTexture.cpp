/*
 * Builds glyph pages on demand for text drawing. GetCharacterInfo looks a glyph up and, on a miss,
 * draws it into the shared bitmap at a cursor that moves right, then down, then on to a new page.
 * The bitmap stands for the last page only, and UploadPage copies it there when something has
 * changed. A new glyph's record is therefore ready before its texels are: call UploadPage before
 * drawing with it, and BindPage to select the page named in the record.
 */
#include "graphics/GraphicFontTexture.h"

#include "base/Charset.h"
#include "graphics/FontFace.h"
#include "platform/font/Font.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
constexpr int kDibSide = 512;
constexpr int kSmallDibSide = 256;
constexpr char16_t kBackspace = 8;
} // namespace

CGraphicFontTexture::CGraphicFontTexture() = default;

CGraphicFontTexture::~CGraphicFontTexture()
{
    Destroy();
}

void CGraphicFontTexture::Destroy()
{
    // The base texture only points at a page; it holds no reference of its own.
    m_lpd3dTexture = nullptr;
    CGraphicTexture::Destroy();
    m_dib.Destroy();
    m_pages.clear();
    m_glyphs.Clear();
    m_fontMap.clear();
    m_x = m_y = m_step = m_drawnRows = 0;
    m_isDirty = false;
    m_italic = m_bold = m_underline = m_strikeOut = false;
}

bool CGraphicFontTexture::Create(const char* faceName, int height, bool italic, bool bold, bool underline,
                                 bool strikeOut)
{
    // Has to precede the assignments below, because it clears the style flags.
    Destroy();
    m_faceName = std::string(faceName ? faceName : "").substr(0, kMaxFaceLength);
    m_height = std::clamp(height, 1, kMaxHeight);
    m_italic = italic;
    m_bold = bold;
    m_underline = underline;
    m_strikeOut = strikeOut;

    // A limit of 0 counts as unknown and gets the large side. A limit of 512 gives 256, and one of
    // 1024 gives 512.
    const int width = ms_caps.MaxTextureWidth != 0 && ms_caps.MaxTextureWidth <= 512 ? kSmallDibSide : kDibSide;
    const int side = ms_caps.MaxTextureHeight != 0 && ms_caps.MaxTextureHeight <= 512 ? kSmallDibSide : kDibSide;
    if (!m_dib.Create(nullptr, width, side))
        return false;
    if (!GetFontForCodePage(static_cast<uint16_t>(GetDefaultCodePage())))
        return false;
    if (!AddPage())
    {
        // The font made above would otherwise keep IsEmpty false for an atlas without a page.
        Destroy();
        return false;
    }
    return true;
}

bool CGraphicFontTexture::AddPage()
{
    auto page = std::make_unique<CGraphicImageTexture>();
    if (!page->Create(static_cast<uint32_t>(m_dib.GetWidth()), static_cast<uint32_t>(m_dib.GetHeight()),
                      D3DFMT_A4R4G4B4, 3))
        return false;
    m_pages.push_back(std::move(page));
    return true;
}

platform::CFont* CGraphicFontTexture::GetFontForCodePage(uint16_t codePage)
{
    // Only successful fonts are kept, so a code page that failed is tried again on the next call.
    if (const auto it = m_fontMap.find(codePage); it != m_fontMap.end())
        return it->second.get();
    platform::TFontDescription description;
    description.face = FontFaceToUtf8(m_faceName, GetDefaultCodePage());
    description.height = m_height;
    description.bold = m_bold;
    description.italic = m_italic;
    description.underline = m_underline;
    description.strikeOut = m_strikeOut;
    description.codePage = codePage;
    // The cells are made two-valued, so the glyphs are drawn bi-level as the interface faces
    // are at these sizes: grey edges turned opaque would thicken every stroke.
    description.monochrome = true;
    std::unique_ptr<platform::CFont> font = platform::CFont::Create(description);
    if (!font)
        return nullptr;
    return m_fontMap.emplace(codePage, std::move(font)).first->second.get();
}

TCharacterInfo* CGraphicFontTexture::GetCharacterInfo(uint16_t codePage, char16_t ch)
{
    if (TCharacterInfo* stored = m_glyphs.Find(codePage, ch))
        return stored;
    if (m_pages.empty())
        return nullptr;
    platform::CFont* font = GetFontForCodePage(codePage);
    if (!font)
        return nullptr;

    // Backspace is measured and drawn as a space, but its record is still stored under its own
    // code.
    const char16_t drawn = ch == kBackspace ? u' ' : ch;
    int extent = 0;
    int cellHeight = 0;
    platform::TCharacterWidths widths;
    if (!font->GetTextExtent(drawn, &extent, &cellHeight) || !font->GetCharacterWidths(drawn, &widths))
        return nullptr;
    // Positive side bearings widen the cell, while negative ones only shorten the advance. With a
    // = 1.2, b = 7 and c = -0.5 the cell is 7 + 2 + 0 + 1 = 10 wide and the advance is ceil(7.7) =
    // 8.
    const int cellWidth = static_cast<int>(widths.b) + (widths.a > 0 ? static_cast<int>(std::ceil(widths.a)) : 0) +
                          (widths.c > 0 ? static_cast<int>(std::ceil(widths.c)) : 0) + 1;
    const float advance = std::ceil(widths.a + widths.b + widths.c);

    const int dibWidth = m_dib.GetWidth();
    const int dibHeight = m_dib.GetHeight();
    // In a 512-wide bitmap a cell 10 wide still fits at x = 500, but at x = 501 it reaches 511 and
    // starts a new row.
    if (m_x + cellWidth >= dibWidth - 1)
    {
        m_y += m_step + 1;
        m_step = 0;
        m_x = 0;
    }
    if (m_y + cellHeight >= dibHeight - 1)
    {
        // The upload must come first: UploadPage writes to the last page, so adding one beforehand
        // would send the finished glyphs to the wrong page.
        if (!UploadPage() || !AddPage())
            return nullptr;
        m_y = 0;
    }

    const platform::TBitmapView view = {m_dib.GetPointer(), dibWidth, dibHeight, dibWidth};
    font->DrawCharacter(drawn, m_x, m_y, view, {m_x, m_y, m_x + cellWidth, m_y + cellHeight});
    ClearCell(m_x, m_y, cellWidth, cellHeight, true);
    m_drawnRows = std::max(m_drawnRows, std::min(m_y + cellHeight, dibHeight));

    TCharacterInfo& info = m_glyphs.Store(codePage, ch);
    // The bitmap always belongs to the newest page, so that is the page the glyph will appear on.
    info.index = static_cast<int16_t>(m_pages.size() - 1);
    info.width = static_cast<int16_t>(cellWidth);
    info.height = static_cast<int16_t>(cellHeight);
    // Coordinates are fractions of the bitmap, which has the size of a page: x = 128 in a width of
    // 512 gives 0.25.
    info.left = static_cast<float>(m_x) / dibWidth;
    info.top = static_cast<float>(m_y) / dibHeight;
    info.right = static_cast<float>(m_x + cellWidth) / dibWidth;
    info.bottom = static_cast<float>(m_y + cellHeight) / dibHeight;
    info.advance = advance;

    // Two columns stay free between cells: after a cell 10 wide at 0, the next starts at 12. The
    // row step follows the tallest cell, so with height 16 the next row begins 19 lines lower.
    m_x += cellWidth + 2;
    m_step = std::max(m_step, cellHeight + 2);
    m_isDirty = true;
    return &info;
}

// Every touched pixel of the cell becomes opaque white once uploaded (0x0000FFFF), every other
// one transparent.
void CGraphicFontTexture::ClearCell(int x, int y, int width, int height, bool twoValued)
{
    uint32_t* pixels = m_dib.GetPointer();
    const int dibWidth = m_dib.GetWidth();
    // The bounds are cut to the bitmap, so a cell reaching past an edge never writes outside it.
    for (int py = std::max(0, y); py < std::min(m_dib.GetHeight(), y + height); ++py)
        for (int px = std::max(0, x); px < std::min(dibWidth, x + width); ++px)
        {
            uint32_t& pixel = pixels[static_cast<size_t>(py) * dibWidth + px];
            // Only the low byte decides. The low 16 bits are already a finished A4R4G4B4 pixel,
            // 0xFFFF or 0, which lets UploadPage copy by plain truncation.
            pixel = twoValued && (pixel & 0xFF) != 0 ? 0x0000FFFFu : 0u;
        }
}

bool CGraphicFontTexture::UploadPage()
{
    // Nothing new to copy counts as success, so callers may call this before every draw.
    if (!m_isDirty)
        return true;
    m_isDirty = false;
    if (m_pages.empty())
        return false;
    CGraphicImageTexture& page = *m_pages.back();
    int pitch = 0;
    void* bits = nullptr;
    if (!page.Lock(0, &pitch, &bits))
        return false;
    // The whole bitmap is the page's content; the rows no glyph reached are zero in both, and a
    // page's copy costs memory only where it is written.
    const uint32_t* pixels = m_dib.GetPointer();
    const int width = m_dib.GetWidth();
    for (int y = 0; y < m_drawnRows; ++y)
    {
        // Rows are found through the pitch, in bytes, because a locked texture's rows can be
        // longer than its visible width.
        auto* row = reinterpret_cast<uint16_t*>(static_cast<uint8_t*>(bits) + static_cast<size_t>(y) * pitch);
        for (int x = 0; x < width; ++x)
            row[x] = static_cast<uint16_t>(pixels[static_cast<size_t>(y) * width + x]);
    }
    page.Unlock(0);
    return true;
}

void CGraphicFontTexture::BindPage(int index)
{
    // An invalid index leaves the previously bound page in place.
    if (!IsPageIndexValid(index))
        return;
    m_lpd3dTexture = m_pages[static_cast<size_t>(index)]->GetD3DTexture();
}
