/*
 * Keeps one process-wide record of the two default font file names, the changed flag and the fonts
 * held for them. Setting a name touches only the names and the flag; the fonts themselves are
 * swapped by ReloadDefaultFonts, which the getters call when needed. Each held pointer owns one
 * reference, given back by ReleaseFont.
 */
#include "graphics/DefaultFont.h"

#include "base/LogFile.h"
#include "graphics/GraphicText.h"
#include "platform/text/CodePage.h"
#include "resource/ResourceManager.h"

namespace
{
std::string InCodePage949(const char* utf8)
{
    std::string bytes;
    platform::Utf8ToCodePage(949, utf8, bytes);
    return bytes;
}

struct FontNames
{
    std::string normal = InCodePage949("굴림체:12.fnt");
    std::string italic = InCodePage949("굴림체:12i.fnt");
    bool changed = false;
    CGraphicText* held = nullptr;
    CGraphicText* heldItalic = nullptr;
};

// The record is built on the first call, so the code page conversion of the initial names does not
// run during static initialisation.
FontNames& Fonts()
{
    static FontNames fonts;
    return fonts;
}
} // namespace

void SetDefaultFontName(const char* name)
{
    FontNames& fonts = Fonts();
    const std::string base = name ? name : "";
    fonts.normal = base + ".fnt";
    // "Arial:14" gives "Arial:14.fnt" and "Arial:14i.fnt", while "Arial" gives "Arial.fnt" for
    // both. A null name counts as an empty one.
    fonts.italic = base + (base.find(':') != std::string::npos ? "i" : "") + ".fnt";
    fonts.changed = true;
}

const std::string& GetDefaultFontFileName()
{
    return Fonts().normal;
}

const std::string& GetDefaultItalicFontFileName()
{
    return Fonts().italic;
}

bool IsDefaultFontChanged()
{
    return Fonts().changed;
}

void ClearDefaultFontChanged()
{
    Fonts().changed = false;
}

namespace
{
// A font resource with a reference taken, or null when the name does not make a font.
CGraphicText* AcquireFont(const std::string& fileName)
{
    if (!CResourceManager::InstancePtr())
        return nullptr;
    CResource* resource = CResourceManager::Instance().GetResourcePointer(fileName.c_str());
    // The type check must come before the static_cast below, since the manager returns the base
    // resource type.
    if (!resource || !resource->IsType(CGraphicText::Type()))
    {
        TraceError("ReloadDefaultFonts: %s is not a font", fileName.c_str());
        return nullptr;
    }
    resource->AddReference();
    return static_cast<CGraphicText*>(resource);
}

void ReleaseFont(CGraphicText*& font)
{
    if (font)
        font->Release();
    font = nullptr;
}
} // namespace

bool ReloadDefaultFonts()
{
    FontNames& fonts = Fonts();
    fonts.changed = false;
    CGraphicText* normal = AcquireFont(fonts.normal);
    CGraphicText* italic = AcquireFont(fonts.italic);
    ReleaseFont(fonts.held);
    ReleaseFont(fonts.heldItalic);
    fonts.held = normal;
    fonts.heldItalic = italic;
    return true;
}

CGraphicText* GetDefaultFontResource()
{
    FontNames& fonts = Fonts();
    // A failed load leaves the held font null, so the next request tries again.
    if (!fonts.held || fonts.changed)
        ReloadDefaultFonts();
    return fonts.held;
}

CGraphicText* GetDefaultItalicFontResource()
{
    FontNames& fonts = Fonts();
    if (!fonts.held || fonts.changed)
        ReloadDefaultFonts();
    return fonts.heldItalic;
}

void ReleaseDefaultFonts()
{
    ReleaseFont(Fonts().held);
    ReleaseFont(Fonts().heldItalic);
}

void ForgetDefaultFont()
{
    Fonts().held = nullptr;
    Fonts().heldItalic = nullptr;
}
