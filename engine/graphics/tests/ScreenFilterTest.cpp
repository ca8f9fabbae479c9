/*
 * Draws a screen filter over a white frame and checks both the resulting pixels and the device
 * state left behind. Every test goes through `Filter`, which clears, renders, captures and returns
 * the centre pixel; other pixels can then be read from the same capture.
 */
#include "DeviceFixture.h"

#include "graphics/ScreenFilter.h"
#include "graphics/StateManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace
{
class ScreenFilterTest : public CDeviceFixture
{
protected:
    // A white picture with the filter drawn over it; gives the centre pixel.
    uint32_t Filter()
    {
        CScreen::SetClearColor(1, 1, 1, 1);
        CScreen::Clear();
        m_filter.Render();
        Capture();
        return At(kWidth / 2, kHeight / 2);
    }

    // Half of 255 is 127.5, so rounding may go either way; two levels per channel are allowed and
    // alpha is ignored.
    static bool Near(uint32_t a, uint32_t b)
    {
        for (int shift : {0, 8, 16})
            if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 2)
                return false;
        return true;
    }

    CScreenFilter m_filter;
};

TEST_F(ScreenFilterTest, DisabledFilterDrawsNothing)
{
    // Sets a visible colour without calling `SetEnable`, which shows that a filter starts
    // disabled.
    m_filter.SetColor({0.0f, 0.0f, 0.0f, 0.5f});
    EXPECT_EQ(Filter(), 0xFFFFFFFFu);
}

TEST_F(ScreenFilterTest, HalfBlackHalvesThePictureAndBlendCodesApplyNextFrame)
{
    m_filter.SetEnable(true);
    m_filter.SetColor({0.0f, 0.0f, 0.0f, 0.5f});
    m_filter.SetBlendType(D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA);
    EXPECT_TRUE(Near(Filter(), 0xFF808080u)) << std::hex << Filter();
    EXPECT_TRUE(Near(At(0, 0), 0xFF808080u)) << "the whole screen";
    EXPECT_TRUE(Near(At(kWidth - 1, kHeight - 1), 0xFF808080u));

    // Zero times the filter plus one times the picture gives the picture, so white must come back
    // exactly.
    m_filter.SetBlendType(D3DBLEND_ZERO, D3DBLEND_ONE);
    EXPECT_EQ(Filter(), 0xFFFFFFFFu);
    EXPECT_EQ(m_filter.GetColor().a, 0.5f) << "the colour is untouched";
}

TEST_F(ScreenFilterTest, PutsBackTheStatesAndTransformsItChanged)
{
    CStateManager& states = CStateManager::Instance();
    // Blending off and a shifted view are easy to tell from what the filter sets, so a missing
    // restore would show.
    states.SetRenderState(D3DRS_ALPHABLENDENABLE, 0);
    D3DXMATRIX view;
    D3DXMatrixTranslation(&view, 1.0f, 2.0f, 3.0f);
    states.SetTransform(D3DTS_VIEW, &view);
    D3DMATRIX projection{};
    states.GetTransform(D3DTS_PROJECTION, &projection);

    m_filter.SetEnable(true);
    // Differs from the blend codes expected afterwards, so the filter's own codes would be noticed
    // if they stayed set.
    m_filter.SetBlendType(D3DBLEND_ONE, D3DBLEND_ONE);
    Filter();

    EXPECT_EQ(states.GetRenderState(D3DRS_ALPHABLENDENABLE), 0u);
    EXPECT_EQ(states.GetRenderState(D3DRS_SRCBLEND), uint32_t(D3DBLEND_SRCALPHA));
    EXPECT_EQ(states.GetRenderState(D3DRS_DESTBLEND), uint32_t(D3DBLEND_INVSRCALPHA));
    D3DMATRIX after{};
    states.GetTransform(D3DTS_VIEW, &after);
    EXPECT_EQ(std::memcmp(&after, &view, sizeof(after)), 0);
    states.GetTransform(D3DTS_PROJECTION, &after);
    EXPECT_EQ(std::memcmp(&after, &projection, sizeof(after)), 0);
}
} // namespace
