// The page window's place in the main window, drawn on a real device (Mesa under Xvfb in CI):
// a dark panel over the page's rectangle with the notice in the default font.

#include "app/WebBrowser.h"
#include "app/WebPageMode.h"
#include "base/Charset.h"
#include "graphics/DefaultFont.h"
#include "graphics/GraphicText.h"
#include "graphics/tests/ResourceFixture.h"
#include "platform/shell/ShellOpen.h"

#include <gtest/gtest.h>

namespace
{
class WebPageWindowRender : public CResourceFixture
{
protected:
    void SetUp() override
    {
        CResourceFixture::SetUp();
        m_resources->RegisterResourceNewFunctionPointer(
            "fnt", [](const char* name) { return std::make_unique<CGraphicText>(name); });
        m_previousCodePage = GetDefaultCodePage();
        SetDefaultCodePage(1252);
        SetDefaultFontName("DejaVu Sans:12");
        platform::SetBrowserOpener("true");
        SetWebPageNoticeHandler([](const char*) {});
    }

    void TearDown() override
    {
        m_mode.reset();
        ReleaseDefaultFonts();
        SetWebPageNoticeHandler(nullptr);
        platform::SetBrowserOpener("xdg-open");
        SetDefaultCodePage(m_previousCodePage);
        CResourceFixture::TearDown();
    }

    // Draws the frame and returns the pixels of the notice colour's family (bright, yellowish)
    // between rows y1 and y2.
    int DrawAndCountNoticeInk(int y1 = 20, int y2 = 80)
    {
        CScreen::Clear();
        m_mode->RenderPageWindow();
        Capture();
        int ink = 0;
        for (int y = y1; y < y2; ++y)
            for (int x = 10; x < 118; ++x)
                ink += ((At(x, y) >> 16) & 0xFF) > 0x80;
        return ink;
    }

    uint32_t m_previousCodePage = 0;
    std::unique_ptr<CWebPageMode> m_mode = std::make_unique<CWebPageMode>();
};

TEST_F(WebPageWindowRender, PanelAndNoticeCoverThePageRectangleOnly)
{
    EXPECT_EQ(DrawAndCountNoticeInk(), 0) << "no page: nothing drawn";

    m_mode->ShowWebPage("https://shop.example/", RECT{10, 20, 118, 80});
    const int openedInk = DrawAndCountNoticeInk();
    EXPECT_GT(openedInk, 10) << "the notice is written";
    EXPECT_GT(DrawAndCountNoticeInk(20, 45), 10) << "wrapped to the page's width: lines above the middle";
    EXPECT_GT(DrawAndCountNoticeInk(55, 80), 10) << "and below it";
    EXPECT_EQ(At(5, 50), 0xFF000000u) << "left of the page";
    EXPECT_EQ(At(64, 85), 0xFF000000u) << "below the page";
    EXPECT_NE(At(12, 22), 0xFF000000u) << "the panel";
    const std::vector<uint32_t> opened = m_pixels;

    // A page that could not be opened says so instead.
    m_mode->HideWebPage();
    m_mode->ShowWebPage("http://shop.example/", RECT{10, 20, 118, 80});
    EXPECT_EQ(GetWebPageNavigateResult(), WEBPAGE_NAVIGATE_REFUSED_ADDRESS);
    EXPECT_GT(DrawAndCountNoticeInk(), 10);
    EXPECT_NE(m_pixels, opened);

    m_mode->HideWebPage();
    EXPECT_EQ(DrawAndCountNoticeInk(), 0);
}
} // namespace
