/*
 * Finds fonts through fontconfig, loads them with FreeType and draws single characters into 32-bit
 * bitmaps. Create turns a description into a sorted list of fonts and fixes the pixel size from
 * the first one; the fallback faces are opened when a character first needs them. Measuring and
 * drawing both go through TImpl::Load, which picks the face, loads the glyph and adds missing bold
 * or italic styling. Drawing then hands each covered pixel to a callback, which either stores the
 * coverage or blends a colour. Loading a glyph changes state inside the face, so even the
 * measuring calls are not read-only.
 */
#include "platform/font/Font.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <strings.h>
#include <vector>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

namespace platform
{
namespace
{
// The libraries live for the whole process and are released at exit, so that leak checks
// see every font allocation returned.
class CLibraries
{
public:
    CLibraries()
    {
        if (FT_Init_FreeType(&m_freeType) != 0)
            m_freeType = nullptr;
        // Returns a configuration of our own instead of setting fontconfig's current one, so it
        // must be passed to each call and destroyed here.
        m_config = FcInitLoadConfigAndFonts();
    }
    ~CLibraries()
    {
        // Our configuration goes before FcFini shuts fontconfig down. Fonts must be gone by this
        // time: FT_Done_FreeType frees the faces that are still open, and ~TImpl would then free
        // them a second time.
        if (m_config)
            FcConfigDestroy(m_config);
        FcFini();
        if (m_freeType)
            FT_Done_FreeType(m_freeType);
    }

    FT_Library FreeType() const { return m_freeType; }
    FcConfig* Config() const { return m_config; }

private:
    FT_Library m_freeType = nullptr;
    FcConfig* m_config = nullptr;
};

// Built on the first call. A library that failed to start stays null for good, which Create tests
// for.
CLibraries& Libraries()
{
    static CLibraries libraries;
    return libraries;
}

FT_Library Library()
{
    return Libraries().FreeType();
}

FcConfig* Config()
{
    return Libraries().Config();
}

// Fontconfig's language tag for a Windows code page. Null means that no language is asked for, as
// with 1252.
const char* LanguageOfCodePage(unsigned codePage)
{
    switch (codePage)
    {
    case 874: return "th";
    case 932: return "ja";
    case 936: return "zh-cn";
    case 949: return "ko";
    case 950: return "zh-tw";
    case 1250: return "pl";
    case 1251: return "ru";
    case 1253: return "el";
    case 1254: return "tr";
    case 1255: return "he";
    case 1256: return "ar";
    case 1257: return "lt";
    case 1258: return "vi";
    default: return nullptr;
    }
}

struct TPatternDeleter
{
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct TFontSetDeleter
{
    void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};
using PatternPtr = std::unique_ptr<FcPattern, TPatternDeleter>;
using FontSetPtr = std::unique_ptr<FcFontSet, TFontSetDeleter>;

// The two substitution steps at the end must run before FcFontSort: they apply the user's
// configuration rules and fill in the properties left open here. An empty face name leaves the
// choice of family to them.
PatternPtr MakePattern(const TFontDescription& description)
{
    PatternPtr pattern(FcPatternCreate());
    if (!pattern)
        return pattern;
    if (!description.face.empty())
        FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(description.face.c_str()));
    if (const char* language = LanguageOfCodePage(description.codePage))
        FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>(language));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, description.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, description.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    FcConfigSubstitute(Config(), pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    return pattern;
}

// One opened face of the sorted list, with the styles it must have synthesised.
struct TFace
{
    FT_Face face = nullptr;
    bool embolden = false;
    bool oblique = false;
};

// The caller owns the returned face. Faces without outlines are refused, because sizing and
// synthetic styles need a scalable one.
FT_Face OpenFace(FcPattern* pattern)
{
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetString(pattern, FC_FILE, 0, &file) != FcResultMatch)
        return nullptr;
    FcPatternGetInteger(pattern, FC_INDEX, 0, &index);
    FT_Face face = nullptr;
    if (FT_New_Face(Library(), reinterpret_cast<const char*>(file), index, &face) != 0)
        return nullptr;
    if (!FT_IS_SCALABLE(face))
    {
        FT_Done_Face(face);
        return nullptr;
    }
    // Characters are looked up by their Unicode value, so this map has to be the active one.
    FT_Select_Charmap(face, FT_ENCODING_UNICODE);
    return face;
}

// GDI sizes a font by its Windows ascent and descent; other fonts by their typographic ones.
void CellMetrics(FT_Face face, int* ascentUnits, int* descentUnits)
{
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    // FreeType marks a missing OS/2 table with version 0xFFFF. In the other branch the descender
    // is negative below the baseline, so its sign is turned to give a positive depth.
    if (os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0)
    {
        *ascentUnits = os2->usWinAscent;
        *descentUnits = os2->usWinDescent;
        return;
    }
    *ascentUnits = face->ascender;
    *descentUnits = -face->descender;
}
} // namespace

// Everything behind one font. The sizes are whole pixels except emSize, and the two tops count
// rows down from the top of the character cell.
struct CFont::TImpl
{
    TFontDescription description;
    FontSetPtr sorted;
    // A map keeps its elements in place, so a TFace pointer stays valid when further faces are
    // added.
    std::map<int, TFace> faces; // by position in the sorted list
    std::string family;
    FT_F26Dot6 emSize = 0; // 26.6 pixels
    int cellHeight = 0;
    int ascent = 0;
    int underlineTop = 0;
    int underlineThickness = 1;
    int strikeTop = 0;
    int strikeThickness = 1;

    ~TImpl()
    {
        for (auto& [index, face] : faces)
            if (face.face)
                FT_Done_Face(face.face);
    }

    // Opens a face on first use. An entry is stored even when opening fails, so a broken file is
    // tried just once.
    TFace* FaceAt(int index)
    {
        if (const auto it = faces.find(index); it != faces.end())
            return it->second.face ? &it->second : nullptr;
        TFace& entry = faces[index];
        FcPattern* pattern = sorted->fonts[index];
        entry.face = OpenFace(pattern);
        if (!entry.face)
            return nullptr;
        int weight = FC_WEIGHT_REGULAR;
        int slant = FC_SLANT_ROMAN;
        FcPatternGetInteger(pattern, FC_WEIGHT, 0, &weight);
        FcPatternGetInteger(pattern, FC_SLANT, 0, &slant);
        // A style is synthesised only where the font found lacks it: a regular face (weight 80)
        // asked to be bold is thickened, while a real bold one (200) lies above the demi-bold
        // limit (180) and is left alone. A pattern without these values counts as regular and
        // upright.
        entry.embolden = description.bold && weight < FC_WEIGHT_DEMIBOLD;
        entry.oblique = description.italic && slant == FC_SLANT_ROMAN;
        // At 72 dpi one point is one pixel, so emSize can be passed as it is. The width of 0 means
        // the same as the height.
        FT_Set_Char_Size(entry.face, 0, emSize, 72, 72);
        return &entry;
    }

    // The face that holds the character: the first of the sorted list whose character set has
    // it, else the first face (which draws its missing-glyph box).
    TFace* FaceFor(char16_t ch)
    {
        for (int i = 0; i < sorted->nfont; ++i)
        {
            FcCharSet* charset = nullptr;
            if (FcPatternGetCharSet(sorted->fonts[i], FC_CHARSET, 0, &charset) != FcResultMatch ||
                !FcCharSetHasChar(charset, ch))
                continue;
            // A face that has the character but cannot be opened is passed over for the next in
            // the list.
            if (TFace* face = FaceAt(i))
                return face;
        }
        return FaceAt(0);
    }

    // The slot belongs to the face and is overwritten by the next glyph loaded from it, so callers
    // must finish with it before they call Load again.
    FT_GlyphSlot Load(char16_t ch)
    {
        TFace* face = FaceFor(ch);
        if (!face)
            return nullptr;
        const FT_UInt index = FT_Get_Char_Index(face->face, ch);
        const FT_Int32 target = description.monochrome ? FT_LOAD_TARGET_MONO : FT_LOAD_TARGET_NORMAL;
        // Embedded bitmaps are skipped so that there is an outline to slant, thicken and render.
        if (FT_Load_Glyph(face->face, index, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP | target) != 0)
            return nullptr;
        FT_GlyphSlot slot = face->face->glyph;
        if (slot->format == FT_GLYPH_FORMAT_OUTLINE)
        {
            if (face->oblique)
                FT_GlyphSlot_Oblique(slot);
            // Emboldening also widens the advance in the slot. As measuring and drawing share this
            // method, their widths agree.
            if (face->embolden)
                FT_GlyphSlot_Embolden(slot);
        }
        return slot;
    }
};

CFont::CFont(std::unique_ptr<TImpl> impl) : m_impl(std::move(impl)) {}
// Defined here because the unique_ptr needs the complete TImpl to delete it.
CFont::~CFont() = default;

// Runs in a fixed order: the list is sorted, the first face is measured, emSize is derived from
// it, and only then is a face opened through FaceAt, which applies that size. Null when any of
// these steps fails.
std::unique_ptr<CFont> CFont::Create(const TFontDescription& requested)
{
    if (!Library() || !Config())
        return nullptr;
    auto impl = std::make_unique<TImpl>();
    impl->description = requested;
    // Clamped before anything is derived from it, so the cell height may differ from the one
    // requested.
    impl->description.height = std::clamp(requested.height, kMinHeight, kMaxHeight);

    const PatternPtr pattern = MakePattern(impl->description);
    if (!pattern)
        return nullptr;
    FcResult result = FcResultNoMatch;
    // FcTrue trims the list: fonts that add no characters to those before them are dropped.
    impl->sorted.reset(FcFontSort(Config(), pattern.get(), FcTrue, nullptr, &result));
    if (!impl->sorted || impl->sorted->nfont == 0)
        return nullptr;

    // The size comes from the first face; the fallback faces are drawn at the same size.
    FT_Face first = OpenFace(impl->sorted->fonts[0]);
    // This face is opened apart from the cache because FaceAt would size it with an emSize that is
    // not known yet.
    if (!first)
        return nullptr;
    int ascentUnits = 0;
    int descentUnits = 0;
    CellMetrics(first, &ascentUnits, &descentUnits);
    const int cellUnits = std::max(1, ascentUnits + descentUnits);
    const int height = impl->description.height;
    // The cell, not the em, gets the requested height. For height 16, ascent 1854, descent 434 and
    // an em of 2048 units, the scale is 16 / 2288, which gives an emSize of 917 (about 14.3
    // pixels) and an ascent of 13.
    const double scale = static_cast<double>(height) / cellUnits; // pixels per font unit
    impl->emSize = std::max<FT_F26Dot6>(1, std::lround(first->units_per_EM * scale * 64.0));
    impl->cellHeight = height;
    impl->ascent = std::clamp(static_cast<int>(std::lround(ascentUnits * scale)), 0, height);

    impl->underlineThickness = std::max(1, static_cast<int>(std::lround(first->underline_thickness * scale)));
    // Font positions count upwards from the baseline and rows count downwards, hence the
    // subtraction. In the example above, a position of -150 rounds to -1 pixel and gives row 14.
    impl->underlineTop = impl->ascent - static_cast<int>(std::lround(first->underline_position * scale));
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(first, FT_SFNT_OS2));
    // Without strikeout data the bar sits a quarter em above the baseline: 512 units round to 4
    // pixels in the example, so row 9.
    const double strikeUnits = os2 && os2->yStrikeoutSize > 0 ? os2->yStrikeoutPosition : first->units_per_EM * 0.25;
    impl->strikeThickness = os2 && os2->yStrikeoutSize > 0
                                ? std::max(1, static_cast<int>(std::lround(os2->yStrikeoutSize * scale)))
                                : impl->underlineThickness;
    impl->strikeTop = impl->ascent - static_cast<int>(std::lround(strikeUnits * scale));
    FT_Done_Face(first);

    FcChar8* family = nullptr;
    if (FcPatternGetString(impl->sorted->fonts[0], FC_FAMILY, 0, &family) == FcResultMatch)
        impl->family = reinterpret_cast<const char*>(family);
    // FaceFor falls back on face 0, so a font is handed out only when that one opens.
    if (!impl->FaceAt(0))
        return nullptr;
    return std::unique_ptr<CFont>(new CFont(std::move(impl)));
}

int CFont::GetCellHeight() const
{
    return m_impl->cellHeight;
}

int CFont::GetAscent() const
{
    return m_impl->ascent;
}

const std::string& CFont::GetFamilyName() const
{
    return m_impl->family;
}

bool CFont::GetTextExtent(char16_t ch, int* width, int* height)
{
    const FT_GlyphSlot slot = m_impl->Load(ch);
    if (!slot)
        return false;
    // Rounds 26.6 fixed point to the nearest pixel: 467 (about 7.3) gives 7 and 480 (7.5) gives 8.
    if (width)
        *width = static_cast<int>((slot->metrics.horiAdvance + 32) >> 6);
    if (height)
        *height = m_impl->cellHeight;
    return true;
}

bool CFont::GetCharacterWidths(char16_t ch, TCharacterWidths* widths)
{
    const FT_GlyphSlot slot = m_impl->Load(ch);
    if (!slot || !widths)
        return false;
    const float advance = slot->metrics.horiAdvance / 64.0f;
    widths->a = slot->metrics.horiBearingX / 64.0f;
    widths->b = slot->metrics.width / 64.0f;
    // The three parts add up to the advance: 8 with a bearing of 1 and a width of 6 leaves 1. A
    // glyph that reaches past its advance gets a negative c.
    widths->c = advance - widths->a - widths->b;
    return true;
}

namespace
{
// Writes coverage values into a clipped bitmap through `write(pixel, coverage)`.
class CCoverageWriter
{
public:
    // The clip is cut down to the bitmap here, so the later bounds tests need no second check. An
    // empty overlap leaves nothing to write.
    CCoverageWriter(const TBitmapView& bitmap, const TPixelRect& clip)
        : m_bitmap(bitmap), m_left(std::max(clip.left, 0)), m_top(std::max(clip.top, 0)),
          m_right(std::min(clip.right, bitmap.width)), m_bottom(std::min(clip.bottom, bitmap.height))
    {
    }

    bool IsValid() const
    {
        // The pitch counts pixels, not bytes, as it indexes a uint32_t array.
        return m_bitmap.pixels && m_bitmap.width > 0 && m_bitmap.height > 0 && m_bitmap.pitch >= m_bitmap.width;
    }

    uint32_t* At(int x, int y) const
    {
        if (x < m_left || x >= m_right || y < m_top || y >= m_bottom)
            return nullptr;
        return &m_bitmap.pixels[static_cast<size_t>(y) * m_bitmap.pitch + x];
    }

    void FillClip(uint32_t value) const
    {
        for (int y = m_top; y < m_bottom; ++y)
            for (int x = m_left; x < m_right; ++x)
                m_bitmap.pixels[static_cast<size_t>(y) * m_bitmap.pitch + x] = value;
    }

private:
    // A reference, so the view must outlive the writer.
    const TBitmapView& m_bitmap;
    int m_left, m_top, m_right, m_bottom;
};
} // namespace

// The callback gets positions that are not clipped, and must drop those outside its target itself.
template <typename Write>
bool CFont::Render(char16_t ch, int x, int y, int* advance, Write write)
{
    const FT_GlyphSlot slot = m_impl->Load(ch);
    if (!slot)
        return false;
    *advance = static_cast<int>((slot->metrics.horiAdvance + 32) >> 6);
    const FT_Render_Mode mode = m_impl->description.monochrome ? FT_RENDER_MODE_MONO : FT_RENDER_MODE_NORMAL;
    if (FT_Render_Glyph(slot, mode) != 0)
        return false;

    const FT_Bitmap& glyph = slot->bitmap;
    const int originX = x + slot->bitmap_left;
    // bitmap_top is the height of the glyph's top row above the baseline: with y 0, ascent 13 and
    // bitmap_top 10, drawing starts at row 3.
    const int originY = y + m_impl->ascent - slot->bitmap_top;
    for (unsigned row = 0; row < glyph.rows; ++row)
    {
        // FreeType's pitch is signed, so the row is made signed too; an unsigned product would
        // wrap for a negative pitch.
        const unsigned char* line = glyph.buffer + static_cast<ptrdiff_t>(row) * glyph.pitch;
        for (unsigned column = 0; column < glyph.width; ++column)
        {
            uint8_t value = 0;
            // Eight pixels to a byte, the leftmost in the highest bit: column 10 is mask 0x20 of
            // byte 1. Coverage becomes all or nothing.
            if (glyph.pixel_mode == FT_PIXEL_MODE_MONO)
                value = (line[column / 8] & (0x80 >> (column % 8))) ? 0xFF : 0;
            else if (glyph.pixel_mode == FT_PIXEL_MODE_GRAY)
                value = line[column];
            if (value)
                write(originX + static_cast<int>(column), originY + static_cast<int>(row), value);
        }
    }

    auto bar = [&](int barTop, int thickness) {
        for (int py = barTop; py < barTop + thickness; ++py)
            for (int px = x; px < x + *advance; ++px)
                write(px, py, 0xFF);
    };
    if (m_impl->description.underline)
        bar(m_impl->underlineTop, m_impl->underlineThickness);
    if (m_impl->description.strikeOut)
        bar(m_impl->strikeTop, m_impl->strikeThickness);
    return true;
}

bool CFont::DrawCharacter(char16_t ch, int x, int y, const TBitmapView& bitmap, const TPixelRect& clip)
{
    const CCoverageWriter writer(bitmap, clip);
    if (!writer.IsValid())
        return false;
    // The whole clip is cleared, not just the glyph's box, so earlier content there is lost even
    // when the glyph then fails to load.
    writer.FillClip(0);
    int advance = 0;
    return Render(ch, x, y, &advance, [&](int px, int py, uint8_t value) {
        // Keeps the stronger coverage where writes overlap, and copies it to the three low bytes:
        // 0x80 becomes 0x808080, with the top byte 0.
        if (uint32_t* pixel = writer.At(px, py))
            *pixel = static_cast<uint32_t>(std::max<uint8_t>(*pixel & 0xFF, value)) * 0x010101u;
    });
}

// Returns the advance in pixels so that the caller can move on to the next character, or 0 when
// nothing could be drawn. Unlike DrawCharacter it leaves the uncovered pixels alone.
int CFont::BlendCharacter(char16_t ch, int x, int y, const TBitmapView& bitmap, const TPixelRect& clip, uint32_t rgb)
{
    const CCoverageWriter writer(bitmap, clip);
    if (!writer.IsValid())
        return 0;
    int advance = 0;
    const bool drawn = Render(ch, x, y, &advance, [&](int px, int py, uint8_t value) {
        uint32_t* pixel = writer.At(px, py);
        if (!pixel)
            return;
        // The top byte of the target is kept; only the three colour bytes are blended.
        uint32_t out = *pixel & 0xFF000000u;
        for (int shift = 0; shift <= 16; shift += 8)
        {
            const uint32_t under = (*pixel >> shift) & 0xFF;
            const uint32_t over = (rgb >> shift) & 0xFF;
            // For colour 200 over 100 at coverage 128 this is (25600 + 12700) / 255 = 150. The
            // result cannot exceed 255, so no channel spills into the next.
            out |= ((over * value + under * (255 - value)) / 255) << shift;
        }
        *pixel = out;
    });
    return drawn ? advance : 0;
}

// Lists the installed fonts instead of matching one, because a match would offer a substitute for
// a name that does not exist. With a known code page, just the fonts that support its language are
// searched.
bool IsFontFamilyInstalled(const std::string& face, unsigned codePage)
{
    if (face.empty() || !Config())
        return false;
    PatternPtr pattern(FcPatternCreate());
    if (const char* language = LanguageOfCodePage(codePage))
        FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>(language));
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    const FontSetPtr list(FcFontList(Config(), pattern.get(), objects));
    FcObjectSetDestroy(objects);
    if (!list)
        return false;
    for (int i = 0; i < list->nfont; ++i)
    {
        FcChar8* family = nullptr;
        // A font may carry several family names, for instance in different languages, so each is
        // compared, ignoring case.
        for (int n = 0; FcPatternGetString(list->fonts[i], FC_FAMILY, n, &family) == FcResultMatch; ++n)
            if (strcasecmp(reinterpret_cast<const char*>(family), face.c_str()) == 0)
                return true;
    }
    return false;
}
} // namespace platform
