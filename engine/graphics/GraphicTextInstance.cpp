/*
 * Lays out a tagged string once and draws it from then on as textured quads from a font atlas.
 * SetText marks the layout stale, Update rebuilds the glyph, colour, hyperlink and emoticon lists,
 * and Render does nothing until Update has succeeded. The instance pool, the input cursor query
 * and the mouse state are shared by all instances. For links the order is SetMousePosition,
 * Render, GetHyperlink, because the hit test runs while drawing.
 */
#include "graphics/GraphicTextInstance.h"

#include "base/Charset.h"
#include "base/LogFile.h"
#include "graphics/ClipQuad.h"
#include "graphics/CodePageConversion.h"
#include "graphics/GraphicImageInstance.h"
#include "graphics/Screen.h"
#include "graphics/StateManager.h"
#include "graphics/TextTag.h"
#include "resource/ResourceManager.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace
{
constexpr float kDefaultLimitWidth = 1600.0f;
// ARGB with alpha 0x7F, about half, so the text under the composition bar still shows through.
constexpr uint32_t kCompositionColor = 0x7FFFFFFF;
constexpr uint32_t kCaretColor = 0xFFFFFFFF;
constexpr uint32_t kAttributeColor = 0xFFFF0000;

CDynamicPool<CGraphicTextInstance>& Pool()
{
    static CDynamicPool<CGraphicTextInstance> pool;
    return pool;
}

CGraphicTextInstance::TInputCursorQuery& InputCursorQuery()
{
    static CGraphicTextInstance::TInputCursorQuery query;
    return query;
}

// One mouse state for all texts: a Render that finds the mouse over a link writes it here, and
// SetMousePosition empties it.
struct TMouse
{
    float x = 0.0f;
    float y = 0.0f;
    std::u16string hyperlink;
};

TMouse& Mouse()
{
    static TMouse mouse;
    return mouse;
}

bool IsRightToLeftLocale()
{
    // 1256 is the Windows code page for Arabic.
    return GetDefaultCodePage() == 1256;
}

// An emoticon names a picture inside the emoticon folders, perhaps in a sub-folder of them
// ("kill_bar/sword"): no root, no drive, no backslash, and no part that is empty or starts
// with a dot, so no name reaches a parent folder.
bool IsConfinedName(const std::string& name)
{
    // A backslash is refused here, so AddEmoticon turns them into slashes first. The names "a//b",
    // "/a" and "a/" each have an empty part and fail, as does "../a" by its leading dot.
    if (name.empty() || name.find_first_of("\\:") != std::string::npos)
        return false;
    size_t start = 0;
    while (true)
    {
        const size_t end = name.find('/', start);
        const size_t length = (end == std::string::npos ? name.size() : end) - start;
        if (length == 0 || name[start] == '.')
            return false;
        if (end == std::string::npos)
            return true;
        start = end + 1;
    }
}

bool EndsWith(const std::string& text, const char* suffix)
{
    const size_t length = std::strlen(suffix);
    return text.size() >= length && text.compare(text.size() - length, length, suffix) == 0;
}

// The picture an emoticon name stands for, or an empty name when none exists.
std::string FindEmoticonFile(const std::string& name)
{
    CResourceManager* resources = CResourceManager::InstancePtr();
    if (!resources)
        return {};
    const bool hasExtension = EndsWith(name, ".png") || EndsWith(name, ".tga");
    for (const char* folder : {"icon/", "icon/emoji/", ""})
    {
        if (hasExtension)
        {
            const std::string file = folder + name;
            if (resources->IsFileExist(file.c_str()))
                return file;
            continue;
        }
        std::string found;
        // There is no break, so within one folder a .tga wins over a .png of the same name; across
        // folders the first one with a match wins.
        for (const char* extension : {".png", ".tga"})
        {
            const std::string file = folder + name + extension;
            if (resources->IsFileExist(file.c_str()))
                found = file;
        }
        if (!found.empty())
            return found;
    }
    return {};
}
} // namespace

CGraphicTextInstance* CGraphicTextInstance::New()
{
    return Pool().Alloc();
}

// Destroy comes before Free so that the emoticon instances and the font reference are given up
// before the slot goes back to the pool.
void CGraphicTextInstance::Delete(CGraphicTextInstance* instance)
{
    if (!instance)
        return;
    instance->Destroy();
    Pool().Free(instance);
}

void CGraphicTextInstance::DestroyPool()
{
    Pool().Destroy();
}

void CGraphicTextInstance::ReservePool(uint32_t count)
{
    Pool().Create(count);
}

void CGraphicTextInstance::SetInputCursorQuery(TInputCursorQuery query)
{
    InputCursorQuery() = std::move(query);
}

void CGraphicTextInstance::SetMousePosition(float x, float y)
{
    Mouse().x = x;
    Mouse().y = y;
    // A link found at the old position must not outlive the move; the next Render sets it again if
    // the mouse is still over one.
    Mouse().hyperlink.clear();
}

// Returns the bytes written without the terminator, or 0 when no link is hovered. The first
// conversion only measures, the second fills the string; a 40-byte link in a buffer of 16 is cut
// to 15 bytes plus the terminator.
int CGraphicTextInstance::GetHyperlink(char* buffer, int size)
{
    const std::u16string& link = Mouse().hyperlink;
    if (!buffer || size <= 0 || link.empty())
        return 0;
    const unsigned codePage = GetDefaultCodePage();
    const int needed = ConvertToNarrow(codePage, 0, link.data(), static_cast<int>(link.size()), nullptr, 0);
    std::string bytes(static_cast<size_t>(std::max(0, needed)), '\0');
    bytes.resize(static_cast<size_t>(
        std::max(0, ConvertToNarrow(codePage, 0, link.data(), static_cast<int>(link.size()), bytes.data(), needed))));
    const int written = std::min(static_cast<int>(bytes.size()), size - 1);
    std::memcpy(buffer, bytes.data(), static_cast<size_t>(written));
    buffer[written] = '\0';
    return written;
}

CGraphicTextInstance::CGraphicTextInstance()
{
    Initialize();
}

CGraphicTextInstance::~CGraphicTextInstance()
{
    Destroy();
}

void CGraphicTextInstance::Initialize()
{
    m_roText.Clear();
    m_dwOutLineColor = 0xFF000000;
    m_textWidth = 0;
    m_textHeight = 0;
    m_hAlign = HORIZONTAL_ALIGN_LEFT;
    m_vAlign = VERTICAL_ALIGN_TOP;
    m_dwMax = 0;
    m_fLimitWidth = kDefaultLimitWidth;
    m_isCursor = m_isSecret = m_isMultiLine = m_isOutline = m_isUpdate = false;
    m_fFeather = 0.5f;
    m_v3Position = D3DXVECTOR3();
}

// The emoticon instances come from CGraphicImageInstance::New and belong to this text, so they are
// deleted before their list is cleared. The glyph pointers are borrowed from the atlas and just
// dropped.
void CGraphicTextInstance::ClearLists()
{
    m_glyphs.clear();
    m_colors.clear();
    m_hyperlinks.clear();
    for (TEmoticon& emoticon : m_emoticons)
        CGraphicImageInstance::Delete(emoticon.instance);
    m_emoticons.clear();
}

void CGraphicTextInstance::Destroy()
{
    m_stText.clear();
    ClearLists();
    Initialize();
}

void CGraphicTextInstance::SetText(const char* text)
{
    SetText(std::string(text ? text : ""));
}

void CGraphicTextInstance::SetText(const std::string& text)
{
    if (text == m_stText)
        return;
    m_stText = text;
    m_isUpdate = false;
}

void CGraphicTextInstance::SetFont(CGraphicText* font)
{
    m_roText.SetPointer(font);
}

// Recolours the laid-out glyphs in place, with no new layout. Only glyphs in the old text colour
// change, so colours given by tags stay, unless a tag used that very colour.
void CGraphicTextInstance::SetColor(uint32_t color)
{
    if (color == m_dwTextColor)
        return;
    for (uint32_t& glyphColor : m_colors)
        if (glyphColor == m_dwTextColor)
            glyphColor = color;
    m_dwTextColor = color;
}

void CGraphicTextInstance::SetColorRGBA(float r, float g, float b, float a)
{
    SetColor(PackDiffuseColor(r, g, b, a));
}

void CGraphicTextInstance::SetOutLineColor(float r, float g, float b, float a)
{
    m_dwOutLineColor = PackDiffuseColor(r, g, b, a);
}

void CGraphicTextInstance::SetPosition(float x, float y, float z)
{
    m_v3Position = D3DXVECTOR3(x, y, z);
}

void CGraphicTextInstance::GetTextSize(int* width, int* height) const
{
    if (width)
        *width = m_textWidth;
    if (height)
        *height = m_textHeight;
}

// m_isUpdate is set only at the end, so a missing or empty font leaves the text pending and a
// later call tries again.
void CGraphicTextInstance::Update()
{
    if (m_isUpdate)
        return;
    if (m_roText.IsNull())
    {
        Tracef("CGraphicTextInstance::Update - Font has not been set\n");
        return;
    }
    if (m_roText->IsEmpty())
        return;
    CGraphicFontTexture* atlas = m_roText->GetFontTexturePointer();
    // Has to precede LayoutText, which adds to m_emoticons through the callback while it runs.
    ClearLists();

    TTextLayoutContext context;
    context.getGlyph = [atlas](unsigned codePage, char16_t ch) -> const TCharacterInfo* {
        return atlas->GetCharacterInfo(static_cast<uint16_t>(codePage), ch);
    };
    context.addEmoticon = [this](const std::u16string& name, int x) { return AddEmoticon(name, x); };
    context.defaultCodePage = GetDefaultCodePage();
    context.textColor = m_dwTextColor;
    context.secret = m_isSecret;
    TTextLayout layout;
    LayoutText(m_stText, context, &layout);

    m_glyphs = std::move(layout.glyphs);
    m_colors = std::move(layout.colors);
    m_hyperlinks = std::move(layout.hyperlinks);
    m_textWidth = layout.width;
    m_textHeight = layout.height;
    // Runs after the layout, whose glyph lookups go to this atlas, and before m_isUpdate lets
    // Render draw from it.
    atlas->UploadPage();
    m_isUpdate = true;
}

// Called back during LayoutText; returns the picture's width in pixels, or -1 when the name is
// refused or no image is found. A name that converts to nothing becomes empty and is refused by
// IsConfinedName.
int CGraphicTextInstance::AddEmoticon(const std::u16string& wideName, int x)
{
    char bytes[kMaxEmoticonName + 1] = {};
    const int length = ConvertToNarrow(GetDefaultCodePage(), 0, wideName.data(), static_cast<int>(wideName.size()),
                                       bytes, static_cast<int>(kMaxEmoticonName));
    std::string name(bytes, static_cast<size_t>(std::clamp(length, 0, static_cast<int>(kMaxEmoticonName))));
    // Script names are written with either separator ("icon\\emoji\\key_lclick.png"); they
    // are checked and looked up in one form.
    std::replace(name.begin(), name.end(), '\\', '/');
    if (!IsConfinedName(name))
    {
        TraceError("CGraphicTextInstance::AddEmoticon - emoticon name outside the emoticon folders: %s", name.c_str());
        return -1;
    }
    const std::string file = FindEmoticonFile(name);
    if (file.empty())
        return -1;
    CResource* resource = CResourceManager::Instance().GetResourcePointer(file.c_str());
    if (!resource || !resource->IsType(CGraphicImage::Type()))
        return -1;
    CGraphicImageInstance* instance = CGraphicImageInstance::New();
    instance->SetImage(static_cast<CGraphicImage*>(resource));
    m_emoticons.push_back({static_cast<int16_t>(x), instance});
    return instance->GetWidth();
}

// Treats the text as one line and adds up glyph widths. With three glyphs 8 wide, x = 10 passes
// the first sum, 8, and stops at 16, giving index 1; from x = 24 on, or with no glyphs, the result
// is -1.
int CGraphicTextInstance::PixelPositionToCharacterPosition(int x) const
{
    int sum = 0;
    for (size_t i = 0; i < m_glyphs.size(); ++i)
    {
        sum += m_glyphs[i]->width;
        if (sum > x)
            return static_cast<int>(i);
    }
    return -1;
}

// Wraps before a glyph that would cross the limit. With a limit of 100 and glyphs 30 wide and 30
// in advance, the fourth would end at 120, so three fit on a line and seven take three lines.
// Empty text counts as one line.
int CGraphicTextInstance::GetLineCount() const
{
    int lines = 1;
    float x = 0.0f;
    for (const TCharacterInfo* glyph : m_glyphs)
    {
        if (glyph->width + x > m_fLimitWidth)
        {
            ++lines;
            x = 0.0f;
        }
        x += glyph->advance;
    }
    return lines;
}

// Gives the pen position after the first count glyphs, relative to the text origin; count is
// clamped to the glyphs there are. With a limit of 100 and glyphs 30 wide, 30 in advance and 12
// high, count 4 wraps at the last glyph and yields x = 30, y = 12.
void CGraphicTextInstance::GetCharacterPosition(int count, int* outX, int* outY) const
{
    float x = 0.0f;
    int y = 0;
    int tallest = 0;
    const size_t n = std::min(m_glyphs.size(), static_cast<size_t>(std::max(0, count)));
    for (size_t i = 0; i < n; ++i)
    {
        const TCharacterInfo* glyph = m_glyphs[i];
        tallest = std::max<int>(tallest, glyph->height);
        if (glyph->width + x > m_fLimitWidth)
        {
            x = 0.0f;
            y += tallest;
        }
        x += glyph->advance;
    }
    if (outX)
        *outX = static_cast<int>(x);
    if (outY)
        *outY = y;
}

std::vector<CGraphicTextInstance::TQuad> CGraphicTextInstance::PlaceGlyphs(float startX, float startY) const
{
    std::vector<TQuad> quads;
    quads.reserve(m_glyphs.size());
    float x = startX;
    float y = startY;
    for (size_t i = 0; i < m_glyphs.size(); ++i)
    {
        const TCharacterInfo* glyph = m_glyphs[i];
        // At the limit, single-line text drops the remaining glyphs, while multi-line text goes
        // back to startX and moves down by the height of the glyph that wraps.
        if (glyph->width + x - m_v3Position.x > m_fLimitWidth)
        {
            if (!m_isMultiLine)
                break;
            x = startX;
            y += glyph->height;
        }
        // m_colors runs parallel to m_glyphs, so the layout must fill both to the same length. The
        // half-pixel shift lines texels up with pixels in Direct3D 9.
        quads.push_back({x - 0.5f, y - 0.5f, x - 0.5f + glyph->width, y - 0.5f + glyph->height, glyph, m_colors[i]});
        x += glyph->advance;
    }
    return quads;
}

// Draws the quads page by page, as triangle lists; `color` (when given) replaces the glyphs'.
void CGraphicTextInstance::DrawQuads(const std::vector<TQuad>& quads, const RECT* clip, float offsetX, float offsetY,
                                     const uint32_t* color)
{
    CGraphicFontTexture* atlas = m_roText->GetFontTexturePointer();
    // Vertices are grouped by atlas page so that each page needs one bind and one draw call,
    // however the pages alternate in the text.
    std::map<int, std::vector<PDTVertex>> pages;
    uint32_t vertexCount = 0;
    for (const TQuad& q : quads)
    {
        // Counts four corners for each quad that survives clipping; once the next quad would pass
        // kMaxVertices, the rest of the text is left out.
        if (vertexCount + 4 > kMaxVertices)
        {
            TraceError("Buffer is too small.");
            break;
        }
        const TCharacterInfo* g = q.glyph;
        TClippedQuad clipped = {q.x1 + offsetX, q.y1 + offsetY, q.x2 + offsetX, q.y2 + offsetY,
                                g->left,        g->top,         g->right,       g->bottom};
        if (clip && !ClipQuadToRect(*clip, clipped))
            continue;
        PDTVertex corners[4];
        MakeQuadVertices(clipped, color ? *color : q.color, false, corners);
        for (PDTVertex& corner : corners)
            corner.position.z = m_v3Position.z;
        std::vector<PDTVertex>& vertices = pages[g->index];
        for (const int corner : {0, 2, 1, 1, 2, 3})
            vertices.push_back(corners[corner]);
        vertexCount += 4;
    }
    CStateManager& states = CStateManager::Instance();
    for (const auto& [page, vertices] : pages)
    {
        if (!atlas->IsPageIndexValid(page))
            continue;
        atlas->BindPage(page);
        atlas->SetTextureStage(0);
        states.DrawBatchedTriangles(vertices.data(), static_cast<uint32_t>(vertices.size()), sizeof(PDTVertex));
    }
}

void CGraphicTextInstance::Render(const RECT* clip)
{
    if (!m_isUpdate || m_roText.IsNull() || m_roText->IsEmpty())
        return;
    CStateManager* states = CStateManager::InstancePtr();
    if (!states)
        return;
    const bool rightToLeft = IsRightToLeftLocale();
    float startX = m_v3Position.x;
    float startY = m_v3Position.y + 1.0f;
    const float width = static_cast<float>(m_textWidth);
    const float halfWidth = static_cast<float>(m_textWidth / 2);
    // Left and right swap their shift in a right-to-left locale. At x = 100 with width 40, left
    // starts at 100 and right at 60; right-to-left, left starts at 60 and right at 100. Centre
    // starts at 80 in both.
    switch (m_hAlign)
    {
    case HORIZONTAL_ALIGN_LEFT: startX -= rightToLeft ? width : 0.0f; break;
    case HORIZONTAL_ALIGN_CENTER: startX -= halfWidth; break;
    case HORIZONTAL_ALIGN_RIGHT: startX -= rightToLeft ? 0.0f : width; break;
    default: break;
    }
    if (m_vAlign == VERTICAL_ALIGN_CENTER)
        startY -= static_cast<float>(m_textHeight / 2);
    else if (m_vAlign == VERTICAL_ALIGN_BOTTOM)
        startY -= static_cast<float>(m_textHeight);

    // The early returns are all above this point, so each saved state reaches its restore below. A
    // state added here needs a matching entry in the restore lists.
    states->SaveRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    states->SaveRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    states->SaveRenderState(D3DRS_FOGENABLE, 0);
    states->SaveRenderState(D3DRS_LIGHTING, 0);
    states->SetFVF(D3DFVF_PDT);
    states->SaveTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    states->SaveTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    states->SaveTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
    states->SaveTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    states->SaveTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
    states->SaveTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_MODULATE);

    const std::vector<TQuad> quads = PlaceGlyphs(startX, startY);
    // The outline is four copies shifted by one pixel in one flat colour, drawn first so that the
    // glyphs cover their middle.
    if (m_isOutline)
        for (const auto& [dx, dy] : {std::pair{-1.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, -1.0f}, {0.0f, 1.0f}})
            DrawQuads(quads, clip, dx, dy, &m_dwOutLineColor);
    DrawQuads(quads, clip, 0.0f, 0.0f, nullptr);
    if (m_isCursor)
        RenderCursor(startY, clip);

    for (const D3DTEXTURESTAGESTATETYPE type :
         {D3DTSS_COLORARG1, D3DTSS_COLORARG2, D3DTSS_COLOROP, D3DTSS_ALPHAARG1, D3DTSS_ALPHAARG2, D3DTSS_ALPHAOP})
        states->RestoreTextureStageState(0, type);
    for (const D3DRENDERSTATETYPE state : {D3DRS_SRCBLEND, D3DRS_DESTBLEND, D3DRS_FOGENABLE, D3DRS_LIGHTING})
        states->RestoreRenderState(state);

    HoverHyperlinks();
    for (const TEmoticon& emoticon : m_emoticons)
    {
        // Centres the picture 7 pixels below startY: with startY 50 and height 20 the top is at 47
        // and the middle at 57.
        emoticon.instance->SetPosition(startX + emoticon.x, startY + 7.0f - emoticon.instance->GetHeight() / 2);
        emoticon.instance->Render(clip);
    }
}

void CGraphicTextInstance::RenderCursor(float startY, const RECT* clip)
{
    const TInputCursorQuery& query = InputCursorQuery();
    if (!query)
        return;
    const TInputCursor cursor = query();
    const float offsetX = m_v3Position.x - (IsRightToLeftLocale() ? m_textWidth : 0);
    const float lineHeight = static_cast<float>(m_textHeight);
    // Draws a bar between two glyph indices, on the line of the first. minimumWidth keeps the
    // caret visible, where both ends are equal: at x = 37 it spans 37 to 39. A bar clipped to
    // nothing is skipped.
    auto bar = [&](int from, int to, float top, float height, uint32_t color, float minimumWidth) {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        GetCharacterPosition(from, &x1, &y1);
        GetCharacterPosition(to, &x2, &y2);
        float left = offsetX + x1;
        float right = std::max(offsetX + x2, left + minimumWidth);
        float barTop = top + y1;
        float barBottom = barTop + height;
        if (clip)
        {
            left = std::max(left, static_cast<float>(clip->left));
            right = std::min(right, static_cast<float>(clip->right));
            barTop = std::max(barTop, static_cast<float>(clip->top));
            barBottom = std::min(barBottom, static_cast<float>(clip->bottom));
            if (left >= right || barTop >= barBottom)
                return;
        }
        CScreen::SetDiffuseColor(color);
        CScreen::RenderBar2d(left, barTop, right, barBottom);
    };
    const float top = startY - 1.0f;
    // With no texture bound the bars show their plain diffuse colour, not a glyph page left bound
    // by DrawQuads.
    CStateManager::Instance().SetTexture(0, nullptr);
    CScreen::SetDiffuseOperation();
    if (cursor.compositionLength > 0)
        bar(cursor.caret, cursor.caret + cursor.compositionLength, top, lineHeight, kCompositionColor, 0.0f);
    else
        bar(cursor.caret, cursor.caret, top, lineHeight, kCaretColor, 2.0f);
    // The attribute range counts from the caret, and its two-pixel bar lies right under the line.
    // Equal start and end draw nothing.
    if (cursor.attributeStart < cursor.attributeEnd)
        bar(cursor.caret + cursor.attributeStart, cursor.caret + cursor.attributeEnd, top + lineHeight, 2.0f,
            kAttributeColor, 0.0f);
}

void CGraphicTextInstance::HoverHyperlinks()
{
    if (m_hyperlinks.empty())
        return;
    TMouse& mouse = Mouse();
    float x = mouse.x - m_v3Position.x;
    float y = mouse.y - m_v3Position.y;
    if (IsRightToLeftLocale())
    {
        // Right-to-left text extends to the left of the position, so x is mirrored: mouse at 370
        // and position at 400 give -30, then 30.
        x = -x;
        y = m_textHeight - y;
    }
    if (x < 0 || y < 0 || x >= m_textWidth || y >= m_textHeight)
        return;
    // The range is half open, so where two links touch only the later one matches. With no hit the
    // stored link stays as it is, since another text may have set it.
    for (const TTextHyperlink& link : m_hyperlinks)
        if (link.sx <= x && x < link.ex)
        {
            mouse.hyperlink = link.text;
            return;
        }
}
