#pragma once

#include "graphics/CharacterInfo.h"
#include "graphics/GlyphTable.h"
#include "graphics/GraphicDib.h"
#include "graphics/GraphicImageTexture.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform
{
class CFont;
}

// A glyph atlas: glyphs are drawn on demand into a memory bitmap, one font per code page
// (same face and size), made two-valued and copied into 16-bit pages. Glyphs are keyed by code
// page and character and never evicted, so their records stay valid while the atlas lives.
// Main thread only.
class CGraphicFontTexture : public CGraphicTexture
{
public:
    static constexpr int kMaxHeight = 128;
    static constexpr size_t kMaxFaceLength = 31;

    CGraphicFontTexture();
    ~CGraphicFontTexture() override;

    // Face bytes are in the default code page; the height is clamped into [1, kMaxHeight].
    bool Create(const char* faceName, int height, bool italic, bool bold, bool underline, bool strikeOut);
    void Destroy();
    bool IsEmpty() const override { return m_fontMap.empty(); }

    // The glyph record, drawing the glyph first when needed; null when it cannot be made.
    TCharacterInfo* GetCharacterInfo(uint16_t codePage, char16_t ch);
    // Copies the bitmap into the last page when glyphs were drawn since the last upload.
    bool UploadPage();
    // Makes the page the texture that SetTextureStage binds.
    void BindPage(int index);
    bool IsPageIndexValid(int index) const { return index >= 0 && static_cast<size_t>(index) < m_pages.size(); }
    size_t GetPageCount() const { return m_pages.size(); }
    platform::CFont* GetFontForCodePage(uint16_t codePage);

    const std::string& GetFaceName() const { return m_faceName; }
    int GetFontHeight() const { return m_height; }
    bool IsBold() const { return m_bold; }
    bool IsItalic() const { return m_italic; }
    bool IsUnderline() const { return m_underline; }
    bool IsStrikeOut() const { return m_strikeOut; }
    int GetDibWidth() const { return m_dib.GetWidth(); }
    int GetDibHeight() const { return m_dib.GetHeight(); }

private:
    bool AddPage();
    void ClearCell(int x, int y, int width, int height, bool twoValued);

    CGraphicDib m_dib;
    std::vector<std::unique_ptr<CGraphicImageTexture>> m_pages;
    CGlyphTable m_glyphs;
    std::map<uint16_t, std::unique_ptr<platform::CFont>> m_fontMap;
    int m_x = 0;
    int m_y = 0;
    int m_step = 0;
    // The rows of the bitmap any glyph has been drawn in since Create, counted from the top: the
    // rows below hold zeros, as does a new page, so an upload leaves them as they are.
    int m_drawnRows = 0;
    bool m_isDirty = false;
    std::string m_faceName;
    int m_height = 0;
    bool m_italic = false;
    bool m_bold = false;
    bool m_underline = false;
    bool m_strikeOut = false;
};
