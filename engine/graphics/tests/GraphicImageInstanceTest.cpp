/*
 * Draws small generated pictures through plain, expanded and mark image instances and compares the
 * resulting pixels. A test gives an instance its image and position, calls Render, then Capture,
 * and reads the picture with At and Span; checks before Capture concern the instance or the render
 * state. Plain instances are kept in m_instances and deleted in TearDown, while the tests delete
 * their expanded and mark instances themselves, before the pools are destroyed.
 */
#include "graphics/GraphicImageInstance.h"
#include "graphics/GraphicExpandedImageInstance.h"
#include "graphics/GraphicMarkInstance.h"

#include "ImageFixtures.h"
#include "ResourceFixture.h"

namespace
{
using namespace fixtures;

constexpr uint32_t kRed = 0xFFFF0000u;
constexpr uint32_t kGreen = 0xFF00FF00u;
constexpr uint32_t kBlue = 0xFF0000FFu;
constexpr uint32_t kBlack = 0xFF000000u;

class ImageInstance : public CResourceFixture
{
protected:
    void SetUp() override
    {
        CResourceFixture::SetUp();
        // 8 x 4: red left half, green right half.
        std::vector<uint32_t> pixels(32);
        for (int i = 0; i < 32; ++i)
            pixels[i] = (i % 8) < 4 ? kRed : kGreen;
        WriteFile("halves.tga", MakeTGA(8, 4, pixels, false));
    }

    void TearDown() override
    {
        // Instances go back to their pool before it is destroyed, and the pools go before the base
        // fixture takes down what the images rest on.
        for (CGraphicImageInstance* instance : m_instances)
            CGraphicImageInstance::Delete(instance);
        CGraphicImageInstance::DestroyPool();
        CGraphicExpandedImageInstance::DestroyPool();
        CGraphicMarkInstance::DestroyPool();
        CResourceFixture::TearDown();
    }

    CGraphicImageInstance* Instance(const char* file)
    {
        CGraphicImageInstance* instance = CGraphicImageInstance::New();
        instance->SetImage(Resource(file));
        m_instances.push_back(instance);
        return instance;
    }

    // The colour of every pixel of a row between x1 and x2 (exclusive) when they agree, else 0.
    uint32_t Span(int x1, int x2, int y) const
    {
        // Returning 0 cannot be mistaken for a colour: the four constants all carry an alpha of
        // 0xFF.
        const uint32_t first = At(x1, y);
        for (int x = x1; x < x2; ++x)
            if (At(x, y) != first)
                return 0;
        return first;
    }

    std::vector<CGraphicImageInstance*> m_instances;
};

TEST_F(ImageInstance, DrawsTheImageAtItsPosition)
{
    CGraphicImageInstance* image = Instance("halves.tga");
    EXPECT_EQ(image->GetWidth(), 8);
    EXPECT_EQ(image->GetHeight(), 4);
    image->SetPosition(10, 20);
    image->Render();
    Capture();
    // The 8 x 4 image covers columns 10 to 17 and rows 20 to 23; the four black probes sit one
    // pixel outside each edge.
    EXPECT_EQ(Span(10, 14, 21), kRed);
    EXPECT_EQ(Span(14, 18, 21), kGreen);
    EXPECT_EQ(At(9, 21), kBlack);
    EXPECT_EQ(At(18, 21), kBlack);
    EXPECT_EQ(At(12, 19), kBlack);
    EXPECT_EQ(At(12, 24), kBlack);
}

TEST_F(ImageInstance, ScalesMirrorsAndColours)
{
    CGraphicImageInstance* mirrored = Instance("halves.tga");
    mirrored->SetPosition(10, 10);
    mirrored->SetLeftRightReverse(true);
    mirrored->Render();
    CGraphicImageInstance* scaled = Instance("halves.tga");
    scaled->SetPosition(30, 10);
    scaled->SetScale(2, 2);
    scaled->SetDiffuseColor(1, 1, 1, 1);
    scaled->Render();
    CGraphicImageInstance* tinted = Instance("halves.tga");
    tinted->SetPosition(60, 10);
    tinted->SetDiffuseColor(0, 1, 1, 1); // no red: the red half goes black
    tinted->Render();
    Capture();
    EXPECT_EQ(Span(10, 14, 11), kGreen);
    EXPECT_EQ(Span(14, 18, 11), kRed);
    EXPECT_EQ(Span(30, 38, 17), kRed);
    EXPECT_EQ(Span(38, 46, 17), kGreen);
    EXPECT_EQ(Span(60, 64, 11), kBlack);
    EXPECT_EQ(Span(64, 68, 11), kGreen);
}

TEST_F(ImageInstance, ClipRectangleCutsTheQuad)
{
    // right is exclusive: columns 10 to 13 remain. They stay wholly red, which shows that the
    // image is cut and not squeezed into the rectangle.
    const RECT leftHalf = {0, 0, 14, kHeight};
    CGraphicImageInstance* cut = Instance("halves.tga");
    cut->SetPosition(10, 10);
    cut->Render(&leftHalf);
    const RECT elsewhere = {100, 0, 120, kHeight};
    CGraphicImageInstance* hidden = Instance("halves.tga");
    hidden->SetPosition(40, 10);
    hidden->Render(&elsewhere);
    Capture();
    EXPECT_EQ(Span(10, 14, 11), kRed);
    EXPECT_EQ(Span(14, 18, 11), kBlack);
    EXPECT_EQ(Span(40, 48, 11), kBlack);
}

TEST_F(ImageInstance, MissingOrBrokenImagesDrawNothing)
{
    // Three bytes are less than a TGA header. This file, a name with no file and an instance
    // without an image must all behave the same: empty, and nothing drawn.
    WriteFile("broken.tga", {1, 2, 3});
    CGraphicImageInstance* none = CGraphicImageInstance::New();
    m_instances.push_back(none);
    EXPECT_TRUE(none->IsEmpty());
    EXPECT_EQ(none->GetWidth(), 0);
    none->Render();
    for (const char* file : {"broken.tga", "absent.tga"})
    {
        CGraphicImageInstance* instance = Instance(file);
        EXPECT_TRUE(instance->IsEmpty()) << file;
        EXPECT_EQ(instance->GetHeight(), 0) << file;
        instance->SetPosition(10, 10);
        instance->Render();
    }
    Capture();
    EXPECT_EQ(Span(0, kWidth, 11), kBlack);
}

TEST_F(ImageInstance, DrawsEachDDSCompression)
{
    const struct
    {
        const char* name;
        const char* fourCC;
        uint16_t rgb565;
        uint32_t color;
    } cases[] = {
        {"red.dds", "DXT1", 0xF800, kRed}, {"green.dds", "DXT3", 0x07E0, kGreen}, {"blue.dds", "DXT5", 0x001F, kBlue}};
    float x = 10;
    for (const auto& c : cases)
    {
        // 8 x 8 pixels make four 4 x 4 blocks, hence the repeat. Each 565 value fills one channel:
        // 0xF800 the top five bits, 0x07E0 the middle six, 0x001F the low five.
        WriteFile(c.name, MakeDDS(c.fourCC, 8, 8, 0, Repeat(SolidBlock(c.fourCC, c.rgb565), 4)));
        CGraphicImageInstance* instance = Instance(c.name);
        ASSERT_FALSE(instance->IsEmpty()) << c.name;
        instance->SetPosition(x, 10);
        instance->Render();
        x += 20;
    }
    Capture();
    EXPECT_EQ(Span(10, 18, 13), kRed);
    EXPECT_EQ(Span(30, 38, 13), kGreen);
    EXPECT_EQ(Span(50, 58, 13), kBlue);
}

TEST_F(ImageInstance, ExpandedInstanceCropsRotatesAndRestoresCulling)
{
    CGraphicExpandedImageInstance* cropped = CGraphicExpandedImageInstance::New();
    cropped->SetImage(Resource("halves.tga"));
    // The edges are moved by fractions of the image size: -0.5 of the width 8 gives -4, so columns
    // 10 to 13 are left.
    cropped->SetRenderingRect(0, 0, -0.5f, 0);
    EXPECT_EQ(cropped->GetRenderingRect().right, -4);
    cropped->SetPosition(10, 10);
    cropped->Render();

    CGraphicExpandedImageInstance* flipped = CGraphicExpandedImageInstance::New();
    flipped->SetImage(Resource("halves.tga"));
    // A negative scale on one axis turns the quad's winding round, so it takes a different cull
    // mode to be seen; the check below wants D3DCULL_CW in place after Render.
    flipped->SetScale(-1, 1);
    flipped->SetPosition(40, 10);
    flipped->Render();
    EXPECT_EQ(CStateManager::Instance().GetRenderState(D3DRS_CULLMODE), uint32_t(D3DCULL_CW));

    CGraphicExpandedImageInstance* turned = CGraphicExpandedImageInstance::New();
    turned->SetImage(Resource("halves.tga")); // origin at the centre (4, 2)
    turned->SetRotation(90);
    turned->SetPosition(80, 40);
    turned->Render();
    // The rectangle spans the whole picture, so the quad is missing because a clip was given at
    // all, not because it lies outside.
    const RECT clip = {0, 0, kWidth, kHeight};
    turned->SetPosition(80, 70);
    turned->Render(&clip); // rotated and clipped: not drawn
    Capture();

    EXPECT_EQ(Span(10, 14, 11), kRed);
    EXPECT_EQ(At(15, 11), kBlack);
    // Rotated a quarter turn about (84, 42), reaching 4 across and 8 down each way.
    EXPECT_NE(At(84, 36), kBlack);
    EXPECT_NE(At(84, 48), kBlack);
    EXPECT_EQ(At(84, 52), kBlack);
    EXPECT_EQ(At(89, 42), kBlack);
    EXPECT_EQ(At(84, 72), kBlack);

    CGraphicExpandedImageInstance::Delete(cropped);
    CGraphicExpandedImageInstance::Delete(flipped);
    CGraphicExpandedImageInstance::Delete(turned);
    EXPECT_TRUE(turned->IsType(CGraphicImageInstance::Type()));
}

TEST_F(ImageInstance, MarkShowsOneCellOfTheSheet)
{
    // 64 x 24: cells of row 1 are blue, row 0 red; column 1 of row 1 green.
    std::vector<uint32_t> sheet(64 * 24, kRed);
    for (int y = 12; y < 24; ++y)
        for (int x = 0; x < 64; ++x)
            sheet[y * 64 + x] = (x >= 16 && x < 32) ? kGreen : kBlue;
    WriteFile("marks.tga", MakeTGA(64, 24, sheet, false));
    WriteFile("narrow.tga", MakeTGA(15, 12, Solid(15 * 12, kRed), false));

    CGraphicMarkInstance* mark = CGraphicMarkInstance::New();
    mark->SetImageFileName("marks.tga");
    mark->Load();
    EXPECT_EQ(mark->GetWidth(), 16);
    // A 64-pixel sheet holds four cells of 16 x 12 per row, so index 5 is row 5 / 4 = 1, column 5
    // % 4 = 1: x 16 to 31, y 12 to 23, the green cell.
    mark->SetIndex(5);
    mark->SetPosition(10, 10);
    mark->Render();
    CGraphicMarkInstance* narrow = CGraphicMarkInstance::New();
    narrow->SetImageFileName("narrow.tga");
    narrow->Load();
    // At 15 pixels the sheet is narrower than one cell and has no column to show, so rendering
    // draws nothing.
    narrow->SetPosition(40, 10);
    narrow->Render();
    Capture();
    EXPECT_EQ(Span(10, 26, 15), kGreen);
    EXPECT_EQ(At(27, 15), kBlack);
    EXPECT_EQ(Span(40, 56, 15), kBlack);
    CGraphicMarkInstance::Delete(mark);
    CGraphicMarkInstance::Delete(narrow);
}
} // namespace
