/*
 * Loads small text files that name a parent picture and a rectangle in it, and checks what an
 * image instance then shows. SetUp registers the loader for the extension and writes the parent
 * picture; each test adds its own description files before asking for the resources.
 */
#include "graphics/GraphicSubImage.h"
#include "graphics/GraphicImageInstance.h"

#include "ImageFixtures.h"
#include "ResourceFixture.h"

#include <string>

namespace
{
using namespace fixtures;

class SubImage : public CResourceFixture
{
protected:
    void SetUp() override
    {
        CResourceFixture::SetUp();
        m_resources->RegisterResourceNewFunctionPointer(
            "sub", [](const char* name) { return std::make_unique<CGraphicSubImage>(name); });
        // Columns 0 to 3 are red and 4 to 7 green, so a wrong rectangle shows as a wrong colour.
        std::vector<uint32_t> pixels(32);
        for (int i = 0; i < 32; ++i)
            pixels[i] = (i % 8) < 4 ? 0xFFFF0000u : 0xFF00FF00u;
        WriteFile("halves.tga", MakeTGA(8, 4, pixels, false));
    }

    void TearDown() override
    {
        CGraphicImageInstance::DestroyPool();
        CResourceFixture::TearDown();
    }

    static std::vector<uint8_t> Text(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }
};

TEST_F(SubImage, ShowsARectangleOfItsParent)
{
    WriteFile("right.sub", Text("title SubImage\nversion 2.0\nimage halves.tga\nleft 4\ntop 0\nright 8\nbottom 4\n"));
    CGraphicImageInstance* instance = CGraphicImageInstance::New();
    instance->SetImage(Resource("right.sub"));
    ASSERT_FALSE(instance->IsEmpty());
    EXPECT_EQ(instance->GetWidth(), 4);
    EXPECT_EQ(instance->GetHeight(), 4);
    EXPECT_TRUE(instance->GetImage()->IsType(CGraphicSubImage::Type()));
    EXPECT_TRUE(instance->GetImage()->IsType(CGraphicImage::Type()));
    instance->SetPosition(10, 10);
    instance->Render();
    Capture();
    for (int x = 10; x < 14; ++x)
        EXPECT_EQ(At(x, 12), 0xFF00FF00u) << x;
    // The rectangle from 4 to 8 is four pixels wide and covers 10 to 13 on screen; 14 is
    // background again.
    EXPECT_EQ(At(14, 12), 0xFF000000u);
    CGraphicImageInstance::Delete(instance);
}

TEST_F(SubImage, LoadsWithoutAParentButStaysEmpty)
{
    WriteFile("orphan.sub", Text("title subimage\nversion 2.0\nimage absent.tga\n"));
    WriteFile("wrongtitle.sub", Text("title image\nimage halves.tga\n"));
    WriteFile("prefixed.sub", Text("title subimage\nimage halves.tga\n"));
    // Without a version line the image name is looked up under this static path, so prefixed.sub
    // misses halves.tga.
    CGraphicSubImage::SetRootPath("nowhere/");
    for (const char* name : {"orphan.sub", "wrongtitle.sub", "prefixed.sub"})
    {
        CGraphicImageInstance* instance = CGraphicImageInstance::New();
        instance->SetImage(Resource(name));
        EXPECT_TRUE(instance->IsEmpty()) << name;
        CGraphicImageInstance::Delete(instance);
    }
    // A missing parent leaves the file itself loaded; a wrong title is an error.
    EXPECT_EQ(Resource<CGraphicSubImage>("orphan.sub")->GetState(), CResource::STATE_EXIST);
    EXPECT_EQ(Resource<CGraphicSubImage>("wrongtitle.sub")->GetState(), CResource::STATE_ERROR);
    CGraphicSubImage::SetRootPath("D:/Quor Vuva/UI/");
}
} // namespace
