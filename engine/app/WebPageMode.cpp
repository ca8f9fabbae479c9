/*
 * Ties the page window to the game: showing and hiding a page also switches the cursor through the
 * application's hooks, and RenderPageWindow paints a panel with a notice where the page would be.
 * Whether a page is open is asked of the page window functions each time, not stored here. The
 * hooks should be set before the first page is shown; without them the parent is null and the
 * cursor stays as it is.
 */
#include "app/WebPageMode.h"

#include "app/WebBrowser.h"
#include "config/PythonSystem.h"
#include "graphics/DefaultFont.h"
#include "graphics/GraphicTextInstance.h"
#include "graphics/Screen.h"
#include "graphics/StateManager.h"

#include <algorithm>

// Defined here, like the destructor, because the header only forward-declares
// CGraphicTextInstance, which the unique_ptr needs complete to delete.
CWebPageMode::CWebPageMode() = default;

CWebPageMode::~CWebPageMode()
{
    CloseWebPageWindow();
}

void CWebPageMode::ShowWebPage(const char* address, const RECT& rect)
{
    // A second request is dropped whole: the open page keeps its address and rectangle.
    if (IsWebPageOpen())
        return;
    const HWND parent = m_hooks.mainWindow ? m_hooks.mainWindow() : nullptr;
    // No system window is created for the page, so opening cannot fail once no page is open.
    CreateWebPageWindow(parent, address, rect.left, rect.top, rect.right, rect.bottom);
    SetCursorMode(0);
}

void CWebPageMode::MoveWebPage(const RECT& rect)
{
    if (IsWebPageOpen())
        MoveWebPageWindow(rect.left, rect.top, rect.right, rect.bottom);
}

void CWebPageMode::HideWebPage()
{
    // Without this test, a call with no page open would still reset the cursor mode.
    if (!IsWebPageOpen())
        return;
    CloseWebPageWindow();
    const CPythonSystem* system = CPythonSystem::InstancePtr();
    // Without a settings object the system cursor stays.
    SetCursorMode(system && system->IsSoftwareCursor() ? 1 : 0);
}

bool CWebPageMode::IsWebPageMode() const
{
    return IsWebPageOpen();
}

void CWebPageMode::SetCursorMode(int mode) const
{
    if (m_hooks.setCursorMode)
        m_hooks.setCursorMode(mode);
}

void CWebPageMode::RenderPageWindow()
{
    if (!IsWebPageOpen() || !CStateManager::InstancePtr())
        return;
    const RECT rect = GetWebPageRect();
    if (rect.right <= rect.left || rect.bottom <= rect.top)
        return;
    CScreen::SetDiffuseOperation();
    CScreen::SetDiffuseColor(kPanelColour);
    CScreen::RenderBar2d(float(rect.left), float(rect.top), float(rect.right), float(rect.bottom));

    CGraphicText* font = GetDefaultFontResource();
    // The panel is already drawn, so a missing font costs only the text.
    if (!font)
        return;
    const char* text =
        GetWebPageNavigateResult() == WEBPAGE_NAVIGATE_OK ? kWebPageOpenedOutsideNotice : kWebPageNotOpenedNotice;
    // Wrapped to the page's width inside a margin, the lines centred as a block.
    constexpr int32_t kMargin = 8;
    // A rectangle 400 wide gives 384; one 20 wide would give 4 and is raised to 16.
    const float lineWidth = float(std::max<int32_t>(rect.right - rect.left - 2 * kMargin, 16));
    // The text is laid out again only when notice, font or width changes. Comparing pointers is
    // enough for the text, since it is one of two constants. A move that keeps the width only
    // changes the position set below.
    if (m_noticeText != text || m_noticeFont != font || m_noticeWidth != lineWidth)
    {
        m_noticeText = text;
        m_noticeFont = font;
        m_noticeWidth = lineWidth;
        m_notice = std::make_unique<CGraphicTextInstance>();
        m_notice->SetMultiLine(true);
        m_notice->SetLimitWidth(lineWidth);
        m_notice->SetFont(font);
        m_notice->SetColor(kNoticeColour);
        m_notice->SetText(text);
        m_notice->Update();
    }
    int width = 0, lineHeight = 0;
    m_notice->GetTextSize(&width, &lineHeight);
    const float blockHeight = float(lineHeight * m_notice->GetLineCount());
    // With top 50, bottom 350 and three lines of 16, the block is 48 high and starts at (400 - 48)
    // / 2 = 176, which centres it on 200.
    m_notice->SetPosition(float(rect.left + kMargin), (float(rect.top + rect.bottom) - blockHeight) / 2.0f);
    m_notice->Render(&rect);
}
