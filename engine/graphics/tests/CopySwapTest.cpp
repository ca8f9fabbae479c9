#include "RecordingDevice.h"
#include "graphics/GraphicDevice.h"
#include "graphics/Screen.h"

#include <gtest/gtest.h>

namespace
{
// Puts a recording device and a back-buffer size into the shared graphics state.
struct DeviceScope : CGraphicBase
{
    DeviceScope(IDirect3DDevice9Ex* device, uint32_t width, uint32_t height)
    {
        ms_device = device;
        ms_presentParams = {};
        ms_presentParams.BackBufferWidth = width;
        ms_presentParams.BackBufferHeight = height;
        ms_presentParams.Windowed = 1;
        ms_presentParams.SwapEffect = D3DSWAPEFFECT_DISCARD;
    }
    ~DeviceScope() override
    {
        ms_device = nullptr;
        ms_presentParams = {};
    }
};

bool Overlaps(const RECT& a, const RECT& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TEST(CopySwap, PresentLeavesTheEmbeddedPageAlone)
{
    auto* device = new RecordingDevice();
    {
        CGraphicDevice graphics; // starts by clearing the shared state, so it comes first
        DeviceScope scope(device, 800, 600);
        const RECT page{100, 50, 500, 400};
        graphics.EnterCopySwapMode(page);
        ASSERT_TRUE(CGraphicDevice::IsCopySwapMode());
        EXPECT_EQ(device->Count("ResetEx"), 1u);
        CScreen::Show(nullptr);
        ASSERT_EQ(device->presented.size(), 4u);
        long covered = 0;
        for (const RECT& r : device->presented)
        {
            EXPECT_FALSE(Overlaps(r, page)) << r.left << "," << r.top << "," << r.right << "," << r.bottom;
            covered += long(r.right - r.left) * long(r.bottom - r.top);
        }
        // The four strips cover everything around the page.
        EXPECT_EQ(covered, 800L * 600L - 400L * 350L);

        graphics.LeaveCopySwapMode();
        EXPECT_FALSE(CGraphicDevice::IsCopySwapMode());
        device->presented.clear();
        CScreen::Show(nullptr);
        ASSERT_EQ(device->presented.size(), 1u);
        // Leaving again without entering changes nothing.
        graphics.LeaveCopySwapMode();
        EXPECT_EQ(device->Count("ResetEx"), 2u);
    }
    device->Release();
}
} // namespace
