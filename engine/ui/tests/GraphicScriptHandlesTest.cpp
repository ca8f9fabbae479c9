/*
 * Checks that handles to images, texts, text bars and image resources resolve only while they are
 * registered, and that removing one gives up the object correctly. The tests add an object, look
 * it up by its handle, delete it and look again. The handle table and the pools are shared by all
 * the tests, so TearDown empties them after each one.
 */
#include "ui/GraphicScriptHandles.h"

#include "graphics/GraphicExpandedImageInstance.h"
#include "graphics/GraphicTextInstance.h"
#include "graphics/TextBar.h"
#include "graphics/tests/ImageFixtures.h"
#include "graphics/tests/ResourceFixture.h"

#include <gtest/gtest.h>

namespace
{
class GraphicScriptHandlesTest : public CResourceFixture
{
protected:
    void TearDown() override
    {
        // The handles go before the pools their instances came from, so no handle outlives its
        // instance; the base fixture is taken down last.
        CGraphicScriptHandles::Clear();
        CGraphicImageInstance::DestroyPool();
        CGraphicExpandedImageInstance::DestroyPool();
        CGraphicTextInstance::DestroyPool();
        CResourceFixture::TearDown();
    }
};

TEST_F(GraphicScriptHandlesTest, HandlesAreNeverReusedAndStaleOnesFindNothing)
{
    const int32_t first = CGraphicScriptHandles::AddImage(CGraphicImageInstance::New());
    ASSERT_NE(first, 0);
    EXPECT_NE(CGraphicScriptHandles::FindImage(first), nullptr);
    EXPECT_TRUE(CGraphicScriptHandles::DeleteImage(first));
    EXPECT_EQ(CGraphicScriptHandles::FindImage(first), nullptr);
    // A second delete of the same handle answers false instead of freeing the image again.
    EXPECT_FALSE(CGraphicScriptHandles::DeleteImage(first));
    const int32_t second = CGraphicScriptHandles::AddImage(CGraphicImageInstance::New());
    // A script that still holds the first number must not reach the new image through it.
    EXPECT_NE(second, first);
    EXPECT_EQ(CGraphicScriptHandles::FindImage(0), nullptr);
    EXPECT_EQ(CGraphicScriptHandles::AddImage(nullptr), 0);
}

TEST_F(GraphicScriptHandlesTest, ExpandedImageGoesBackToItsOwnPool)
{
    CGraphicExpandedImageInstance* expanded = CGraphicExpandedImageInstance::New();
    const int32_t handle = CGraphicScriptHandles::AddImage(expanded);
    // AddImage takes plain and expanded images alike, so the deletion has to tell them apart to
    // choose the pool.
    EXPECT_TRUE(CGraphicScriptHandles::DeleteImage(handle));
    // The expanded pool hands the same object out again; the plain pool never sees it.
    EXPECT_EQ(CGraphicExpandedImageInstance::New(), expanded);
    CGraphicExpandedImageInstance::Delete(expanded);
}

TEST_F(GraphicScriptHandlesTest, TextsAndTextBarsAreFreedByTheirHandles)
{
    const int32_t text = CGraphicScriptHandles::AddText(CGraphicTextInstance::New());
    const int32_t bar = CGraphicScriptHandles::AddTextBar(std::make_unique<CTextBar>(12, false));
    EXPECT_NE(CGraphicScriptHandles::FindText(text), nullptr);
    EXPECT_NE(CGraphicScriptHandles::FindTextBar(bar), nullptr);
    // A handle of one kind finds nothing when looked up as another kind.
    EXPECT_EQ(CGraphicScriptHandles::FindTextBar(text), nullptr);
    EXPECT_TRUE(CGraphicScriptHandles::DeleteText(text));
    EXPECT_TRUE(CGraphicScriptHandles::DeleteTextBar(bar));
    EXPECT_EQ(CGraphicScriptHandles::FindTextBar(bar), nullptr);
}

TEST_F(GraphicScriptHandlesTest, ImageResourceKeepsOneHandleAndOneReference)
{
    WriteFile("icon.tga", fixtures::MakeTGA(2, 2, std::vector<uint32_t>(4, 0xFFFF0000u), false));
    CGraphicImage* image = Resource("icon.tga");
    ASSERT_NE(image, nullptr);
    // Taken as a baseline, since loading may already hold references; the checks below count the
    // difference.
    const int32_t before = image->GetReferenceCount();
    const int32_t handle = CGraphicScriptHandles::RegisterImageResource(image);
    // Registering again adds no second reference, so the single release in Clear balances the
    // count.
    EXPECT_EQ(CGraphicScriptHandles::RegisterImageResource(image), handle);
    EXPECT_EQ(image->GetReferenceCount(), before + 1);
    EXPECT_EQ(CGraphicScriptHandles::FindImageResource(handle), image);
    CGraphicScriptHandles::Clear();
    EXPECT_EQ(CGraphicScriptHandles::FindImageResource(handle), nullptr);
    EXPECT_EQ(image->GetReferenceCount(), before);
    EXPECT_EQ(CGraphicScriptHandles::RegisterImageResource(nullptr), 0);
}
} // namespace
