#pragma once

#include "base/DynamicPool.h"
#include "base/ReferencePointer.h"
#include "graphics/GraphicText.h"
#include "graphics/TextLayout.h"

#include <functional>
#include <string>
#include <vector>

class CGraphicImageInstance;

// One piece of on-screen text: tagged bytes in the default code page laid out with a font into
// glyphs (each with its colour), hyperlinks and emoticon images, and drawn as textured quads.
// Instances come from a pool. Main thread only; the mouse position and the hovered link are
// process-wide.
class CGraphicTextInstance
{
public:
    enum
    {
        HORIZONTAL_ALIGN_LEFT = 0x01,
        HORIZONTAL_ALIGN_CENTER = 0x02,
        HORIZONTAL_ALIGN_RIGHT = 0x03,
        VERTICAL_ALIGN_TOP = 0x10,
        VERTICAL_ALIGN_CENTER = 0x20,
        VERTICAL_ALIGN_BOTTOM = 0x30,
    };
    static constexpr uint32_t kMaxVertices = 10240;
    static constexpr size_t kMaxEmoticonName = 1023;

    // What the input method reports for the edit cursor: the caret in visible characters, the
    // length of the composition after it and the composition's attribute range.
    struct TInputCursor
    {
        int caret = 0;
        int compositionLength = 0;
        int attributeStart = 0;
        int attributeEnd = 0;
    };
    using TInputCursorQuery = std::function<TInputCursor()>;

    static CGraphicTextInstance* New();
    static void Delete(CGraphicTextInstance* instance);
    static void DestroyPool();
    static void ReservePool(uint32_t count);

    // The input method installs its query; without one no cursor is drawn.
    static void SetInputCursorQuery(TInputCursorQuery query);
    // Called every frame with the mouse position; clears the hovered link.
    static void SetMousePosition(float x, float y);
    // The hovered link's text in the default code page (zero-terminated, cut to the buffer);
    // returns its byte count, 0 when no link is hovered.
    static int GetHyperlink(char* buffer, int size);

    CGraphicTextInstance();
    virtual ~CGraphicTextInstance();

    CGraphicTextInstance(const CGraphicTextInstance&) = delete;
    CGraphicTextInstance& operator=(const CGraphicTextInstance&) = delete;

    void Initialize();
    void Destroy();
    void Update();
    void Render(const RECT* clip = nullptr);

    void SetText(const char* text);
    void SetText(const std::string& text);
    const std::string& GetText() const { return m_stText; }
    void SetFont(CGraphicText* font);
    void SetColor(uint32_t color);
    void SetColorRGBA(float r, float g, float b, float a);
    void SetOutLineColor(float r, float g, float b, float a);
    void SetPosition(float x, float y, float z = 0.0f);
    const D3DXVECTOR3& GetPosition() const { return m_v3Position; }
    uint32_t GetColor() const { return m_dwTextColor; }
    bool IsOutline() const { return m_isOutline; }
    int GetVerticalAlign() const { return m_vAlign; }
    void SetHorizontalAlign(int align) { m_hAlign = static_cast<uint8_t>(align); }
    void SetVerticalAlign(int align) { m_vAlign = static_cast<uint8_t>(align); }
    int GetHorizontalAlign() const { return m_hAlign; }
    void SetLimitWidth(float width) { m_fLimitWidth = width; }
    void SetMax(int max) { m_dwMax = static_cast<uint16_t>(max); }
    int GetMax() const { return m_dwMax; }
    void SetMultiLine(bool on) { m_isMultiLine = on; }
    void SetSecret(bool on) { m_isSecret = on; }
    void SetOutline(bool on) { m_isOutline = on; }
    void SetFeather(bool on) { m_fFeather = on ? 0.5f : 0.0f; }
    void ShowCursor() { m_isCursor = true; }
    void HideCursor() { m_isCursor = false; }

    void GetTextSize(int* width, int* height) const;
    int PixelPositionToCharacterPosition(int x) const;
    int GetLineCount() const;
    void GetCharacterPosition(int count, int* x, int* y) const;

    // What the layout produced (for tests and tools).
    const std::vector<const TCharacterInfo*>& GetGlyphs() const { return m_glyphs; }
    const std::vector<uint32_t>& GetColors() const { return m_colors; }
    const std::vector<TTextHyperlink>& GetHyperlinks() const { return m_hyperlinks; }
    size_t GetEmoticonCount() const { return m_emoticons.size(); }

private:
    struct TEmoticon
    {
        int16_t x = 0;
        CGraphicImageInstance* instance = nullptr;
    };
    struct TQuad
    {
        float x1, y1, x2, y2;
        const TCharacterInfo* glyph;
        uint32_t color;
    };

    void ClearLists();
    int AddEmoticon(const std::u16string& name, int x);
    // The glyph quads at their drawn positions, wrapped or cut at the limit width.
    std::vector<TQuad> PlaceGlyphs(float startX, float startY) const;
    void DrawQuads(const std::vector<TQuad>& quads, const RECT* clip, float offsetX, float offsetY,
                   const uint32_t* color);
    void RenderCursor(float startY, const RECT* clip);
    void HoverHyperlinks();

    uint32_t m_dwTextColor = 0xFFFFFFFF;
    uint32_t m_dwOutLineColor = 0xFF000000;
    uint16_t m_textWidth = 0;
    uint16_t m_textHeight = 0;
    uint8_t m_hAlign = HORIZONTAL_ALIGN_LEFT;
    uint8_t m_vAlign = VERTICAL_ALIGN_TOP;
    uint16_t m_dwMax = 0;
    float m_fLimitWidth = 1600.0f;
    bool m_isCursor = false;
    bool m_isSecret = false;
    bool m_isMultiLine = false;
    bool m_isOutline = false;
    bool m_isUpdate = false;
    float m_fFeather = 0.5f;
    std::string m_stText;
    D3DXVECTOR3 m_v3Position;
    CReferencePointer<CGraphicText> m_roText;
    std::vector<const TCharacterInfo*> m_glyphs;
    std::vector<uint32_t> m_colors;
    std::vector<TTextHyperlink> m_hyperlinks;
    std::vector<TEmoticon> m_emoticons;
};
