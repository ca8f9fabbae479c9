/*
 * Resources are requested by name through the manager that CPythonResource provides, to check how
 * names become cache keys, how the extension picks the type and how the default fonts are held.
 * The manager is also the global instance, which the default font functions use without being
 * handed it. Default font state lives outside the fixtureless tests, so it is released or
 * forgotten explicitly.
 */
#include "base/tests/TestFolder.h"

#include "app/PythonResource.h"
#include "graphics/DefaultFont.h"
#include "graphics/GraphicImage.h"
#include "graphics/GraphicSubImage.h"
#include "graphics/GraphicText.h"
#include "model/AttributeData.h"
#include "pack/CRC32.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
// A resource without a file format of its own: it accepts whatever data is not null and never
// reports itself empty, so the cache test depends on no real loader.
class CCountedResource : public CResource
{
public:
    explicit CCountedResource(const char* fileName) : CResource(fileName) {}

protected:
    bool OnLoad(uint32_t size, const void* data) override { return data != nullptr; }
    void OnClear() override {}
    bool OnIsEmpty() const override { return false; }
};

// Builds the key under which the manager files a resource: the CRC of the normalised name, without
// the terminating zero. Hashing the raw name would miss entries requested with other capitals.
uint32_t NameKey(const char* name)
{
    std::string normalised;
    CResourceManager::NormaliseName(name, normalised);
    return GetCRC32(normalised.data(), normalised.size());
}

TEST(PythonResource, DestroyEmptiesTheCacheOnce)
{
    TestFolder folder;
    TestFolder::Write("data/a.tst", "bytes");
    CPythonResource resources;
    CResourceManager& manager = resources.GetResourceManager();
    EXPECT_EQ(&CResourceManager::Instance(), &manager);
    manager.RegisterResourceNewFunctionPointer(
        "tst", [](const char* name) { return std::make_unique<CCountedResource>(name); });

    ASSERT_NE(manager.GetResourcePointer("Data/A.tst"), nullptr);
    // This file is never written, yet an entry is made: a registered extension is enough, and
    // loading need not succeed.
    ASSERT_NE(manager.GetResourcePointer("data/b.tst"), nullptr);
    EXPECT_EQ(manager.GetResourcePointer("data/c.unregistered"), nullptr);

    // The entry was requested as Data/A.tst; both spellings normalise to one key.
    EXPECT_NE(manager.FindResourcePointer(NameKey("data/a.tst")), nullptr);

    resources.Destroy();
    EXPECT_EQ(manager.FindResourcePointer(NameKey("data/a.tst")), nullptr);
    EXPECT_EQ(manager.FindResourcePointer(NameKey("data/b.tst")), nullptr);
    // Destroy leaves nothing waiting for a delayed delete either.
    EXPECT_EQ(manager.GetDeletingCount(), 0u);
    resources.Destroy();
    EXPECT_EQ(manager.FindResourcePointer(NameKey("data/a.tst")), nullptr);
}

TEST(PythonResource, FactoryFollowsTheNormalisedExtension)
{
    TestFolder folder;
    CPythonResource resources;
    CResourceManager& manager = resources.GetResourceManager();
    // None of these files exists, so the type can come only from the name, whatever the capitals
    // in its extension.
    const struct
    {
        const char* name;
        uint32_t type;
    } cases[] = {
        {"ui/frame.sub", CGraphicSubImage::Type()},  {"ui/a.MSE", CGraphicImage::Type()},
        {"ui/b.dds", CGraphicImage::Type()},         {"ui/c.jpg", CGraphicImage::Type()},
        {"ui/d.png", CGraphicImage::Type()},         {"ui/e.Tga", CGraphicImage::Type()},
        {"ui/f.bmp", CGraphicImage::Type()},         {"DejaVu Sans:12.fnt", CGraphicText::Type()},
        {"map/house.MDATR", CAttributeData::Type()},
    };
    for (const auto& c : cases)
    {
        CResource* resource = manager.GetResourcePointer(c.name);
        ASSERT_NE(resource, nullptr) << c.name;
        EXPECT_TRUE(resource->IsType(c.type)) << c.name;
    }
    EXPECT_EQ(manager.GetResourcePointer("ui/g.unknown"), nullptr);
    resources.Destroy();
}

TEST(PythonResource, DefaultFontsAreHeldByReference)
{
    TestFolder folder;
    CPythonResource resources;
    SetDefaultFontName("DejaVu Sans:12");

    CGraphicText* font = GetDefaultFontResource();
    ASSERT_NE(font, nullptr);
    // The one reference is the default font's own hold; GetDefaultFontResource adds none, so
    // callers that keep the pointer longer must take their own.
    EXPECT_EQ(font->GetReferenceCount(), 1);
    EXPECT_EQ(font->GetFileName(), std::string("dejavu sans:12.fnt"));
    ASSERT_NE(GetDefaultItalicFontResource(), nullptr);
    // The italic font is the same name with an i before the extension.
    EXPECT_EQ(GetDefaultItalicFontResource()->GetFileName(), std::string("dejavu sans:12i.fnt"));
    EXPECT_EQ(GetDefaultFontResource(), font);

    // The same name again: the font is taken anew before the old hold goes, so it survives.
    SetDefaultFontName("DejaVu Sans:12");
    EXPECT_EQ(GetDefaultFontResource(), font);
    EXPECT_EQ(font->GetReferenceCount(), 1);

    SetDefaultFontName("DejaVu Sans:14");
    CGraphicText* larger = GetDefaultFontResource();
    ASSERT_NE(larger, nullptr);
    EXPECT_NE(larger, font);
    // The old font is still readable at count 0, because losing its last hold does not delete it
    // at once.
    EXPECT_EQ(font->GetReferenceCount(), 0);

    ReleaseDefaultFonts();
    EXPECT_EQ(larger->GetReferenceCount(), 0);
    ReleaseDefaultFonts();
    resources.Destroy();
}

TEST(PythonResource, DefaultFontAbsentWithoutResourceManager)
{
    // Clears what earlier tests left. With no CPythonResource alive there is no manager to load a
    // font from, so the result is null.
    ForgetDefaultFont();
    SetDefaultFontName("DejaVu Sans:12");
    EXPECT_EQ(GetDefaultFontResource(), nullptr);
}
} // namespace
