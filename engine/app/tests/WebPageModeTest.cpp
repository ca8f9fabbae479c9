// The web page window opened from the application: the page goes to the browser (a recorder
// program stands in for xdg-open), the page window keeps its state and rectangle.

#include "app/WebPageMode.h"
#include "app/WebBrowser.h"
#include "base/tests/TestFolder.h"
#include "config/PythonSystem.h"
#include "platform/shell/ShellOpen.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

namespace
{
// Joins a CWebPageMode to a recorder script and two lists, so a test can see which addresses left
// the program, which cursor modes were asked for and which notices were shown.
class WebPageModeTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_record = m_folder.path() / "opened.txt";
        const std::filesystem::path opener = m_folder.path() / "opener";
        // The script appends each argument on a line of its own, so an address split into several
        // arguments would show up as extra lines.
        TestFolder::Write(opener, "#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"" + m_record.string() + "\"\n");
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
        platform::SetBrowserOpener(opener.string());
        // The first hook supplies the parent window, the second receives cursor modes. Both read
        // fixture members, so they are valid for the life of the fixture.
        m_mode.SetHooks({[this] { return m_mainWindow; }, [this](int mode) { m_cursorModes.push_back(mode); }});
        SetWebPageNoticeHandler([this](const char* text) { m_notices.emplace_back(text); });
    }

    // Hiding comes first, while the notice handler and the hooks still work. The handler and the
    // opener are set outside the fixture and would otherwise reach the next test.
    void TearDown() override
    {
        m_mode.HideWebPage();
        SetWebPageNoticeHandler(nullptr);
        platform::SetBrowserOpener("xdg-open");
    }

    // Returns the record as soon as it holds the wanted number of full lines, or whatever it holds
    // at the deadline, so the caller's comparison reports what is missing.
    std::string WaitForRecord(size_t lines)
    {
        // The deadline only guards against a hang: the opener is another process.
        std::string text;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < deadline)
        {
            text = TestFolder::Read(m_record);
            if (size_t(std::count(text.begin(), text.end(), '\n')) >= lines)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return text;
    }

    TestFolder m_folder;
    std::filesystem::path m_record;
    HWND m_mainWindow = reinterpret_cast<HWND>(0x1234);
    CWebPageMode m_mode;
    std::vector<int> m_cursorModes;
    std::vector<std::string> m_notices;
};

TEST_F(WebPageModeTest, ShowOpensThePageOutsideOnceAndHideClosesIt)
{
    // The "&" and "$(id)" would be changed or run by a shell; the record must hold them unaltered.
    const std::string shop = "https://shop.example/item?session=abc&x=$(id)";
    m_mode.ShowWebPage(shop.c_str(), RECT{10, 20, 310, 420});
    EXPECT_TRUE(m_mode.IsWebPageMode());
    EXPECT_TRUE(IsWebPageOpen());
    EXPECT_EQ(GetWebPageParent(), m_mainWindow);
    EXPECT_EQ(GetWebPageRect().right, 310);
    EXPECT_EQ(m_cursorModes, std::vector<int>{0});
    EXPECT_EQ(m_notices, std::vector<std::string>{kWebPageOpenedOutsideNotice});
    EXPECT_EQ(WaitForRecord(1), shop + "\n");

    // A second page while one is open does nothing.
    m_mode.ShowWebPage("https://other.example/", RECT{0, 0, 5, 5});
    EXPECT_EQ(GetWebPageRect().left, 10);
    EXPECT_EQ(m_notices.size(), 1u);

    m_mode.MoveWebPage(RECT{30, 40, 330, 440});
    EXPECT_EQ(GetWebPageRect().top, 40);
    EXPECT_EQ(GetWebPageRect().bottom, 440);

    m_mode.HideWebPage();
    EXPECT_FALSE(m_mode.IsWebPageMode());
    EXPECT_EQ(m_cursorModes, (std::vector<int>{0, 0})) << "no settings: the system cursor stays";

    // Closed: moving and hiding again change nothing.
    m_mode.MoveWebPage(RECT{1, 2, 3, 4});
    m_mode.HideWebPage();
    // The closed window's rectangle reads as zero, not as the last place of the page.
    EXPECT_EQ(GetWebPageRect().left, 0);
    EXPECT_EQ(m_cursorModes.size(), 2u);
    EXPECT_EQ(WaitForRecord(1), shop + "\n") << "the second page never opened";
}

TEST_F(WebPageModeTest, HideRestoresTheSoftwareCursorSetting)
{
    CPythonSystem system;
    // The page mode is not handed this object, yet picks up its cursor setting when hiding: 1 is
    // sent instead of 0.
    system.GetConfig()->is_software_cursor = true;
    m_mode.ShowWebPage("https://help.example/", RECT{0, 0, 100, 100});
    m_mode.HideWebPage();
    EXPECT_EQ(m_cursorModes, (std::vector<int>{0, 1}));
}

TEST_F(WebPageModeTest, RefusedAddressLeavesAnEmptyPageAndStartsNothing)
{
    // Covers other schemes, leading dashes that an opener could take for options, a blank, a
    // missing host and an empty text.
    const char* refused[] = {"http://shop.example/",
                             "-https://shop.example/",
                             "--version",
                             "file:///etc/passwd",
                             "https://shop.example/a b",
                             "https://",
                             "javascript:alert(1)",
                             ""};
    for (const char* address : refused)
    {
        m_mode.ShowWebPage(address, RECT{0, 0, 100, 100});
        EXPECT_TRUE(m_mode.IsWebPageMode()) << address;
        // The page mode is on even for a refused address, so the result is about the address and
        // not about a missing window.
        EXPECT_EQ(NavigateWebPage(address), WEBPAGE_NAVIGATE_REFUSED_ADDRESS) << address;
        m_mode.HideWebPage();
    }
    // A null address also opens an empty page. It stays open, and the accepted address below is
    // sent from it.
    m_mode.ShowWebPage(nullptr, RECT{0, 0, 100, 100});
    EXPECT_TRUE(m_notices.empty());
    // Gives an opener started by mistake time to write its record. The check must come before the
    // accepted address, which creates the file.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(std::filesystem::exists(m_record));
    EXPECT_EQ(NavigateWebPage("https://shop.example/"), WEBPAGE_NAVIGATE_OK);
    EXPECT_EQ(WaitForRecord(1), "https://shop.example/\n");
    m_mode.HideWebPage();
    // The same address that worked a moment ago now fails, because the window is gone.
    EXPECT_EQ(NavigateWebPage("https://shop.example/"), WEBPAGE_NAVIGATE_NO_WINDOW);
}

TEST_F(WebPageModeTest, BrowserThatCannotStartIsReported)
{
    platform::SetBrowserOpener("/nonexistent/opener");
    m_mode.ShowWebPage("https://shop.example/", RECT{0, 0, 100, 100});
    EXPECT_TRUE(m_mode.IsWebPageMode());
    // The page window stays open, but the notice that the page was opened outside is not given.
    EXPECT_EQ(NavigateWebPage("https://shop.example/"), WEBPAGE_NAVIGATE_NO_BROWSER);
    EXPECT_TRUE(m_notices.empty());
}
} // namespace
