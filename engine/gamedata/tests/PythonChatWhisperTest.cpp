#include "PythonChatTestSupport.h"

namespace
{
class WhisperFixture : public ChatFixture
{
protected:
    CWhisper& Whisper(const char* name = "Kara")
    {
        CWhisper* whisper = nullptr;
        EXPECT_TRUE(m_chat->FindWhisper(name, &whisper));
        return *whisper;
    }

    void AppendWhispers(int count, const char* text = "X")
    {
        for (int i = 0; i < count; ++i)
            m_chat->AppendWhisper(CWhisper::WHISPER_TYPE_CHAT, "Kara", text);
    }

    void Draw(float x = 0.0f, float y = 0.0f)
    {
        CScreen::Clear();
        Whisper().Render(x, y);
        Capture();
    }
};
} // namespace

TEST_F(WhisperFixture, AppendingMakesTheWhisperWithItsInitialBox)
{
    m_chat->AppendWhisper(CWhisper::WHISPER_TYPE_GM, "Kara", "hello");
    CWhisper& whisper = Whisper();
    EXPECT_EQ(whisper.GetBoxWidth(), 300.0f);
    EXPECT_EQ(whisper.GetBoxHeight(), 120.0f);
    EXPECT_EQ(whisper.GetLineStep(), 15.0f);
    EXPECT_EQ(whisper.GetPosition(), 1.0f);
    ASSERT_EQ(whisper.GetLineCount(), 1u);
    EXPECT_EQ(whisper.GetLineInstance(0).GetText(), "hello");
    EXPECT_FALSE(whisper.GetLineInstance(0).GetGlyphs().empty()) << "laid out at once";
    EXPECT_EQ(m_chat->CreateWhisper("Kara"), &whisper);
}

TEST_F(WhisperFixture, LineColoursFollowTheWhisperType)
{
    const struct
    {
        int type;
        uint32_t color;
    } cases[] = {{0, 0xFFFFFFFF}, {5, 0xFFFFA100}, {255, 0xFFFFC8C8}, {7, 0xFFFFFFFF}};
    for (const auto& c : cases)
    {
        m_chat->AppendWhisper(c.type, "Kara", "a");
        const CGraphicTextInstance& line = Whisper().GetLineInstance(Whisper().GetLineCount() - 1);
        ASSERT_FALSE(line.GetColors().empty());
        EXPECT_EQ(line.GetColors().front(), c.color) << c.type;
    }
}

TEST_F(WhisperFixture, TheNewestLinesFillTheBoxFromTheBottom)
{
    // A 120 x 60 box with step 15: three visible lines. Position 1 starts at the newest line
    // and fills all four steps (the topmost line cut by the clip); position 0 starts at line 2
    // and leaves the top step empty.
    AppendWhispers(20);
    Whisper().SetBoxSize(120.0f, 60.0f);
    Draw();
    for (int band = 0; band < 4; ++band)
        EXPECT_TRUE(HasInk(band * 15, band * 15 + 15)) << band;
    EXPECT_FALSE(HasInk(61, kHeight));

    Whisper().SetPosition(0.0f);
    Draw();
    EXPECT_FALSE(HasInk(0, 15));
    for (int band = 1; band < 4; ++band)
        EXPECT_TRUE(HasInk(band * 15, band * 15 + 15)) << band;
}

TEST_F(WhisperFixture, AScrollPositionOutsideTheBarStaysWithinTheLines)
{
    AppendWhispers(20);
    Whisper().SetBoxSize(120.0f, 60.0f);
    Whisper().SetPosition(1.0f);
    Draw();
    const std::vector<uint32_t> newest = m_pixels;
    Whisper().SetPosition(0.0f);
    Draw();
    const std::vector<uint32_t> oldest = m_pixels;

    Whisper().SetPosition(5.0f);
    Draw();
    EXPECT_EQ(m_pixels, newest) << "beyond the end: the newest line is the first drawn";
    Whisper().SetPosition(std::nanf(""));
    Draw();
    EXPECT_EQ(m_pixels, oldest) << "NaN counts as the top";
    Whisper().SetPosition(-3.0f);
    Draw();
    EXPECT_FALSE(HasInk(0, kHeight)) << "before the first line: nothing to draw";
}

TEST_F(WhisperFixture, AWrappedLineTakesOneStepPerLine)
{
    m_chat->AppendWhisper(CWhisper::WHISPER_TYPE_CHAT, "Kara", "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX");
    m_chat->AppendWhisper(CWhisper::WHISPER_TYPE_CHAT, "Kara", "X");
    Whisper().SetBoxSize(100.0f, 90.0f);
    Whisper().SetPosition(1.0f); // lays the lines out again at the new width
    ASSERT_EQ(Whisper().GetLineInstance(0).GetLineCount(), 3);
    Draw();
    // The short line sits at 75, the wrapped one at 30 and takes 45 pixels.
    EXPECT_FALSE(HasInk(0, 30));
    EXPECT_TRUE(HasInk(30, 45));
    EXPECT_TRUE(HasInk(45, 60));
    EXPECT_TRUE(HasInk(60, 75));
    EXPECT_TRUE(HasInk(75, 90));
}

TEST_F(WhisperFixture, UnderTheArabicCodePageTheBoxGrowsToTheLeft)
{
    m_chat->CreateWhisper("Kara");
    const RECT plain = Whisper().GetRenderClip(400.0f, 20.0f);
    EXPECT_EQ(plain.left, 400);
    EXPECT_EQ(plain.right, 700);
    EXPECT_EQ(plain.top, 20);
    EXPECT_EQ(plain.bottom, 140);
    SetDefaultCodePage(1256);
    const RECT arabic = Whisper().GetRenderClip(400.0f, 20.0f);
    EXPECT_EQ(arabic.left, 105);
    EXPECT_EQ(arabic.right, 405);
    EXPECT_EQ(arabic.bottom, 140);
}

TEST_F(WhisperFixture, ClearingForgetsOneWhisperAndItsLines)
{
    AppendWhispers(3);
    Whisper().SetBoxSize(50.0f, 50.0f);
    m_chat->AppendWhisper(CWhisper::WHISPER_TYPE_CHAT, "Bora", "b");
    m_chat->ClearWhisper("Kara");
    m_chat->ClearWhisper("Nobody");
    CWhisper* whisper = nullptr;
    EXPECT_FALSE(m_chat->FindWhisper("Kara", &whisper));
    ASSERT_TRUE(m_chat->FindWhisper("Bora", &whisper));
    EXPECT_EQ(whisper->GetLineCount(), 1u);

    // A whisper made afresh for the name starts empty, with the initial box.
    m_chat->AppendWhisper(CWhisper::WHISPER_TYPE_CHAT, "Kara", "again");
    EXPECT_EQ(Whisper().GetLineCount(), 1u);
    EXPECT_EQ(Whisper().GetBoxHeight(), 120.0f);
}
