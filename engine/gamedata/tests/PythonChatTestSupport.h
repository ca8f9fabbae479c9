#pragma once

// A device and a resource manager that makes fonts, with the default font set, a game clock in
// fixed steps and an application whose frame time the test sets: what the chat state needs to
// lay out and draw its lines.
#include "base/Charset.h"
#include "base/Timer.h"
#include "gamedata/PythonChat.h"
#include "graphics/DefaultFont.h"
#include "graphics/GraphicText.h"
#include "graphics/tests/ResourceFixture.h"

#include "PlayerTestSupport.h"

#include <memory>

class CClockApplication : public CStubApplication
{
public:
    float GetGlobalTime() override { return now; }

    float now = 0.0f;
};

class ChatFixture : public CResourceFixture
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
        m_timer.UseFixedStep();
        m_chat = std::make_unique<CPythonChat>();
    }

    void TearDown() override
    {
        // The lines hold the font: they go before the resources.
        m_chat.reset();
        ReleaseDefaultFonts();
        SetDefaultCodePage(m_previousCodePage);
        CResourceFixture::TearDown();
    }

    // Moves the millisecond clock to ms.
    void SetMillisecond(uint32_t ms) { m_timer.Adjust(int32_t(ms - m_timer.GetCurrentMillisecond())); }

    void AppendLines(int count, int type = CPythonChat::CHAT_TYPE_TALKING)
    {
        for (int i = 0; i < count; ++i)
            m_chat->AppendChat(type, std::to_string(m_appended++).c_str());
    }

    // The texts of a set's showing list, oldest first.
    std::vector<std::string> Showing(int id) const
    {
        std::vector<std::string> texts;
        if (const CPythonChat::SChatSet* set = m_chat->FindChatSet(id))
            for (const CPythonChat::SChatLine* line : set->ShowingChatLineList)
                texts.push_back(line->text);
        return texts;
    }

    // Rows [top, bottom) hold some bright pixel.
    bool HasInk(int top, int bottom, int left = 0, int right = kWidth)
    {
        for (int y = std::max(top, 0); y < std::min(bottom, kHeight); ++y)
            for (int x = std::max(left, 0); x < std::min(right, kWidth); ++x)
                if ((At(x, y) & 0x00FFFFFF) != 0)
                    return true;
        return false;
    }

    uint32_t m_previousCodePage = 0;
    CTimer m_timer;
    CClockApplication m_application;
    std::unique_ptr<CPythonChat> m_chat;
    int m_appended = 0;
};
