#include "PythonChatTestSupport.h"

#include "tables/tests/GameDataTestSupport.h"

#include <cmath>

namespace
{
using Chat = CPythonChat;

std::vector<std::string> Texts(int from, int to)
{
    std::vector<std::string> texts;
    for (int i = from; i <= to; ++i)
        texts.push_back(std::to_string(i));
    return texts;
}

float AlphaIn(const Chat::SChatSet& set, int id, std::size_t index)
{
    auto it = set.ShowingChatLineList.begin();
    std::advance(it, index);
    return (*it)->ColorOfSet(id).a;
}
} // namespace

TEST_F(ChatFixture, StartsWithTheChatAndLogSetsAndTheDefaultColours)
{
    for (const int id : {Chat::CHAT_SET_CHAT_WINDOW, Chat::CHAT_SET_LOG_WINDOW})
    {
        const Chat::SChatSet* set = m_chat->FindChatSet(id);
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->iStep, 15);
        EXPECT_EQ(set->iHeight, 0);
        EXPECT_EQ(set->fEndPos, 1.0f);
        EXPECT_EQ(set->iBoardState, Chat::BOARD_STATE_VIEW);
        EXPECT_EQ(m_chat->GetLineCount(id), 0);
    }
    EXPECT_EQ(m_chat->FindChatSet(2), nullptr);

    const uint32_t expected[] = {0xFFFFFFFF, 0xFFFFC8C8, 0xFFFFE6BA, 0xFF8AFFF2, 0xFFE7D8FF, 0xFFA8FFD5, 0xFFA8FFD5,
                                 0xFF4AE14A, 0xFFFFE6BA, 0xFFFFE6BA, 0xFFCC00CC, 0xFFFFC8C8, 0xFFFFC8C8, 0xFFFFC8C8};
    for (int type = 0; type < Chat::CHAT_TYPE_MAX_NUM; ++type)
        EXPECT_EQ(m_chat->GetChatColor(type), expected[type]) << type;
    EXPECT_EQ(m_chat->GetChatColor(-1), 0xFF0000FFu);
    EXPECT_EQ(m_chat->GetChatColor(14), 0xFF0000FFu);
}

TEST_F(ChatFixture, SetsWithoutASetAnswerZeroAndIgnoreSetters)
{
    m_chat->SetHeight(7, 100);
    m_chat->SetBoardState(7, Chat::BOARD_STATE_LOG);
    m_chat->Update(7);
    m_chat->Render(7);
    EXPECT_EQ(m_chat->GetLineCount(7), 0);
    EXPECT_EQ(m_chat->GetVisibleLineCount(7), 0);
    EXPECT_EQ(m_chat->GetLineStep(7), 0);
    EXPECT_EQ(m_chat->FindChatSet(7), nullptr);
}

TEST_F(ChatFixture, AHistoryKeepsTheNewest300Lines)
{
    AppendLines(301);
    EXPECT_EQ(m_chat->GetLineCount(0), 300);
    EXPECT_EQ(m_chat->GetLineCount(1), 300);
    EXPECT_EQ(m_chat->GetHistory(0)->front()->text, "1");
    EXPECT_EQ(m_chat->GetHistory(0)->back()->text, "300");
    // One line object per set: the sets never share one.
    EXPECT_NE(m_chat->GetHistory(0)->back(), m_chat->GetHistory(1)->back());
}

TEST_F(ChatFixture, TheDefaultSetShowsExactlyTheNewestLine)
{
    AppendLines(3);
    EXPECT_EQ(Showing(0), std::vector<std::string>{"2"});
    EXPECT_EQ(m_chat->GetVisibleLineCount(0), 1);
}

TEST_F(ChatFixture, ArrangementFollowsHeightStepAndEndPosition)
{
    struct
    {
        float endPos;
        std::vector<std::string> shown;
    } cases[] = {
        // L = 5: start 9; acc 12, 27, 42, 57, 72 take lines 9-5, at 87 the room of 75 is used up.
        {1.0f, Texts(5, 9)},
        // The top: start at index L and down from there.
        {0.0f, Texts(1, 5)},
        {0.5f, Texts(3, 7)},
    };
    AppendLines(10);
    m_chat->SetHeight(0, 60);
    for (const auto& c : cases)
    {
        m_chat->SetEndPos(0, c.endPos);
        m_chat->ArrangeShowingChat(0);
        EXPECT_EQ(Showing(0), c.shown) << c.endPos;
    }
    // The end position is clamped and re-arranges only when it changes.
    m_chat->SetEndPos(0, 7.0f);
    EXPECT_EQ(m_chat->FindChatSet(0)->fEndPos, 1.0f);
    EXPECT_EQ(Showing(0), Texts(5, 9));
}

TEST_F(ChatFixture, AStepOfZeroShowsNothingInsteadOfDividingByIt)
{
    AppendLines(4);
    m_chat->SetStep(0, 0);
    m_chat->ArrangeShowingChat(0);
    EXPECT_EQ(m_chat->GetVisibleLineCount(0), 0);
    m_chat->SetBoardState(0, Chat::BOARD_STATE_EDIT);
    m_chat->Update(0);
    EXPECT_EQ(m_chat->GetLineStep(0), 0);
}

TEST_F(ChatFixture, FiltersArePerSetAndPerType)
{
    AppendLines(2, Chat::CHAT_TYPE_TALKING);
    AppendLines(3, Chat::CHAT_TYPE_INFO);
    AppendLines(1, 14); // stored, but no set shows or counts it

    m_chat->DisableChatMode(1, Chat::CHAT_TYPE_INFO);
    EXPECT_EQ(m_chat->GetLineCount(1), 2);
    EXPECT_EQ(m_chat->GetLineCount(0), 5);
    EXPECT_EQ(m_chat->GetHistory(1)->size(), 6u);

    m_chat->EnableChatMode(1, Chat::CHAT_TYPE_INFO);
    EXPECT_EQ(m_chat->GetLineCount(1), 5);
    m_chat->ToggleChatMode(1, Chat::CHAT_TYPE_TALKING);
    EXPECT_EQ(m_chat->GetLineCount(1), 3);
    m_chat->ToggleChatMode(1, Chat::CHAT_TYPE_TALKING);
    EXPECT_EQ(m_chat->GetLineCount(1), 5);

    for (const int type : {-1, 14, 1000})
    {
        m_chat->ToggleChatMode(1, type);
        m_chat->DisableChatMode(1, type);
    }
    EXPECT_EQ(m_chat->GetLineCount(1), 5);
}

TEST_F(ChatFixture, ChatColoursApplyToLinesAppendedAfterwards)
{
    AppendLines(1, Chat::CHAT_TYPE_WHISPER);
    m_chat->SetChatColor(Chat::CHAT_TYPE_WHISPER, 0, 255, 0);
    m_chat->SetChatColor(14, 1, 2, 3);
    AppendLines(1, Chat::CHAT_TYPE_WHISPER);
    AppendLines(1, Chat::CHAT_TYPE_TALKING);

    EXPECT_EQ(m_chat->GetChatColor(Chat::CHAT_TYPE_WHISPER), 0xFF00FF00u);
    const Chat::TChatLineDeque& history = *m_chat->GetHistory(0);
    EXPECT_NEAR(history[0]->aColor[0].r, 74.0f / 255.0f, 1e-6);
    EXPECT_EQ(history[1]->aColor[0].r, 0.0f);
    EXPECT_EQ(history[1]->aColor[2].g, 1.0f);
    EXPECT_EQ(history[2]->aColor[1].r, 1.0f);
}

TEST_F(ChatFixture, InViewStateOldLinesFadeAndLeaveAtThe22ndFadingUpdate)
{
    AppendLines(1);
    m_application.now = 4.9f;
    m_chat->Update(0);
    EXPECT_EQ(AlphaIn(*m_chat->FindChatSet(0), 0, 0), 1.0f) << "younger than five seconds";

    m_application.now = 5.0f;
    for (int update = 1; update <= 21; ++update)
    {
        m_chat->Update(0);
        ASSERT_EQ(m_chat->GetVisibleLineCount(0), 1) << update;
    }
    EXPECT_NEAR(AlphaIn(*m_chat->FindChatSet(0), 0, 0), std::pow(0.9f, 21.0f), 1e-4);
    m_chat->Update(0);
    EXPECT_EQ(m_chat->GetVisibleLineCount(0), 0);
    EXPECT_EQ(m_chat->GetLineCount(0), 1) << "the history keeps it";
    // The log set, in its own colour slot, was not touched.
    EXPECT_EQ(m_chat->GetHistory(0)->front()->ColorOfSet(1).a, 1.0f);
}

TEST_F(ChatFixture, InViewStateOnlyTheFourNewestShownLinesStayBright)
{
    m_chat->SetHeight(0, 60);
    AppendLines(5);
    m_chat->Update(0);
    const Chat::SChatSet& set = *m_chat->FindChatSet(0);
    ASSERT_EQ(set.ShowingChatLineList.size(), 5u);
    EXPECT_NEAR(AlphaIn(set, 0, 0), 0.9f, 1e-6);
    for (std::size_t i = 1; i < 5; ++i)
        EXPECT_EQ(AlphaIn(set, 0, i), 1.0f) << i;
}

TEST_F(ChatFixture, CloseMakesEveryShownLineFadeAtTheNextViewUpdate)
{
    m_chat->SetHeight(0, 60);
    m_application.now = 100.0f;
    AppendLines(2);
    m_chat->Close();
    m_chat->Update(0);
    const Chat::SChatSet& set = *m_chat->FindChatSet(0);
    EXPECT_NEAR(AlphaIn(set, 0, 0), 0.9f, 1e-6);
    EXPECT_NEAR(AlphaIn(set, 0, 1), 0.9f, 1e-6);
}

TEST_F(ChatFixture, EditStateBringsFadedLinesBack)
{
    m_chat->SetHeight(0, 60);
    AppendLines(1);
    m_application.now = 10.0f;
    for (int i = 0; i < 22; ++i)
        m_chat->Update(0);
    ASSERT_EQ(m_chat->GetVisibleLineCount(0), 0);

    // The re-arrange of the state change brings the line back with its faded alpha.
    m_chat->SetBoardState(0, Chat::BOARD_STATE_EDIT);
    ASSERT_EQ(m_chat->GetVisibleLineCount(0), 1);
    const float faded = AlphaIn(*m_chat->FindChatSet(0), 0, 0);
    m_chat->Update(0);
    EXPECT_NEAR(AlphaIn(*m_chat->FindChatSet(0), 0, 0), faded + 0.05f, 1e-6);
    for (int i = 0; i < 30; ++i)
        m_chat->Update(0);
    EXPECT_EQ(AlphaIn(*m_chat->FindChatSet(0), 0, 0), 1.0f);
}

TEST_F(ChatFixture, EditStateKeepsTheOldestLinesOfAnOverfullListFaded)
{
    // Four lines are shown at height 45; the height then drops to 30 without a re-arrange:
    // F = 3, so k = 3 lines fade towards the targets 0, 1/3 and 2/3 and the newest comes in.
    m_chat->SetHeight(0, 45);
    AppendLines(4);
    Chat::SChatSet& set = *m_chat->FindChatSet(0);
    set.iBoardState = Chat::BOARD_STATE_EDIT;
    set.iHeight = 30;
    ASSERT_EQ(set.ShowingChatLineList.size(), 4u);
    m_chat->Update(0);
    EXPECT_NEAR(AlphaIn(set, 0, 0), 1.0f + (0.0f - 1.0f) / 10.0f, 1e-6);
    EXPECT_NEAR(AlphaIn(set, 0, 1), 1.0f + (1.0f / 3.0f - 1.0f) / 10.0f, 1e-6);
    EXPECT_NEAR(AlphaIn(set, 0, 2), 1.0f + (2.0f / 3.0f - 1.0f) / 10.0f, 1e-6);
    EXPECT_NEAR(AlphaIn(set, 0, 3), 1.0f, 1e-6);
}

TEST_F(ChatFixture, ANewSetStartsWithCopiesOfTheChatWindowLines)
{
    AppendLines(20, Chat::CHAT_TYPE_GUILD);
    m_chat->SetChatColor(Chat::CHAT_TYPE_GUILD, 255, 0, 0);
    EXPECT_EQ(m_chat->CreateChatSet(5), 5);
    const Chat::TChatLineDeque& copied = *m_chat->GetHistory(5);
    ASSERT_EQ(copied.size(), 20u);
    EXPECT_EQ(copied.front()->text, "0");
    EXPECT_NE(copied.front(), m_chat->GetHistory(0)->front());
    EXPECT_EQ(copied.front()->aColor[0].g, 0.0f) << "coloured by the current table";
    EXPECT_EQ(m_chat->GetVisibleLineCount(5), 1);

    // An existing id changes nothing.
    m_chat->SetHeight(5, 90);
    EXPECT_EQ(m_chat->CreateChatSet(5), 5);
    EXPECT_EQ(m_chat->FindChatSet(5)->iHeight, 90);
    EXPECT_EQ(m_chat->GetHistory(5)->size(), 20u);
}

TEST_F(ChatFixture, DelayedLinesArriveWhenDueInDueOrder)
{
    SetMillisecond(1000);
    m_chat->AppendChatWithDelay(Chat::CHAT_TYPE_INFO, "late", 500);
    m_chat->AppendChatWithDelay(Chat::CHAT_TYPE_INFO, "early", 100);
    m_chat->AppendChatWithDelay(Chat::CHAT_TYPE_INFO, "now", 0);

    m_chat->Update(0);
    EXPECT_EQ(m_chat->GetLineCount(0), 0) << "due at 1000: not yet below the clock";
    SetMillisecond(1001);
    m_chat->Update(0);
    SetMillisecond(1101);
    m_chat->Update(1);
    SetMillisecond(1501);
    m_chat->Update(0);

    std::vector<std::string> order;
    for (const Chat::SChatLine* line : *m_chat->GetHistory(0))
        order.push_back(line->text);
    EXPECT_EQ(order, (std::vector<std::string>{"now", "early", "late"}));
    EXPECT_EQ(m_chat->GetDelayedChatCount(), 0u);
}

TEST_F(ChatFixture, AnUnknownBoardStateIsKeptAndStillDeliversDelayedLines)
{
    m_chat->SetBoardState(0, 7);
    EXPECT_EQ(m_chat->FindChatSet(0)->iBoardState, 7);
    SetMillisecond(10);
    m_chat->AppendChatWithDelay(Chat::CHAT_TYPE_INFO, "due", 0);
    SetMillisecond(11);
    m_chat->Update(0);
    EXPECT_EQ(m_chat->GetLineCount(0), 1);
    EXPECT_EQ(m_chat->GetDelayedChatCount(), 0u);
}

TEST_F(ChatFixture, ClearEmptiesTheSetsButKeepsIgnoreListAndDelayedLines)
{
    AppendLines(5);
    m_chat->CreateChatSet(4);
    m_chat->SetHeight(0, 45);
    m_chat->IgnoreCharacter("Kara");
    m_chat->AppendWhisper(CWhisper::WHISPER_TYPE_CHAT, "Kara", "hi");
    SetMillisecond(10);
    m_chat->AppendChatWithDelay(Chat::CHAT_TYPE_NOTICE, "later", 5);

    m_chat->Destroy();
    EXPECT_EQ(m_chat->FindChatSet(4), nullptr);
    ASSERT_NE(m_chat->FindChatSet(0), nullptr);
    EXPECT_EQ(m_chat->FindChatSet(0)->iHeight, 0);
    EXPECT_EQ(m_chat->GetLineCount(0), 0);
    EXPECT_TRUE(m_chat->IsIgnoreCharacter("Kara"));
    CWhisper* whisper = nullptr;
    EXPECT_FALSE(m_chat->FindWhisper("Kara", &whisper));

    SetMillisecond(100);
    m_chat->Update(0);
    EXPECT_EQ(m_chat->GetLineCount(0), 1);
    AppendLines(3);
    EXPECT_EQ(m_chat->GetLineCount(1), 4) << "the line pool works again after the clear";
}

TEST_F(ChatFixture, LogStatePlacesTheNewestLineOneStepAboveTheBaseline)
{
    m_chat->SetHeight(0, 45);
    m_chat->SetPosition(0, 4, 90);
    AppendLines(3);
    m_chat->SetBoardState(0, Chat::BOARD_STATE_LOG);
    m_chat->Update(0);
    m_chat->Render(0);
    Capture();
    // Lines at y 45, 60 and 75 (oldest to newest), a step each; nothing above or below them.
    EXPECT_FALSE(HasInk(0, 44));
    EXPECT_TRUE(HasInk(45, 60));
    EXPECT_TRUE(HasInk(60, 75));
    EXPECT_TRUE(HasInk(75, 90));
    EXPECT_FALSE(HasInk(91, kHeight));
}

TEST_F(ChatFixture, IgnoringTwiceRemovesTheName)
{
    EXPECT_FALSE(m_chat->IsIgnoreCharacter("Kara"));
    m_chat->IgnoreCharacter("Kara");
    EXPECT_TRUE(m_chat->IsIgnoreCharacter("Kara"));
    EXPECT_FALSE(m_chat->IsIgnoreCharacter("kara")) << "exact bytes";
    m_chat->IgnoreCharacter("Kara");
    EXPECT_FALSE(m_chat->IsIgnoreCharacter("Kara"));
}

// Without a font resource factory there is no default font.
class ChatWithoutFont : public testing::Test
{
protected:
    void SetUp() override { SetDefaultFontName("DejaVu Sans:12"); }
    void TearDown() override { ReleaseDefaultFonts(); }

    CResourceManager m_resources;
    CPythonChat m_chat;
};

TEST_F(ChatWithoutFont, LinesAreRefusedWithALogLine)
{
    const std::string errors = CaptureErrors([&] {
        m_chat.AppendChat(CPythonChat::CHAT_TYPE_TALKING, "hello");
        m_chat.AppendWhisper(CWhisper::WHISPER_TYPE_CHAT, "Kara", "hello");
    });
    EXPECT_NE(errors.find("CPythonChat::AppendChat - CANNOT_FIND_DEFAULT_FONT"), std::string::npos);
    EXPECT_NE(errors.find("CWhisper::AppendChat - CANNOT_FIND_DEFAULT_FONT"), std::string::npos);
    EXPECT_EQ(m_chat.GetLineCount(0), 0);
    CWhisper* whisper = nullptr;
    ASSERT_TRUE(m_chat.FindWhisper("Kara", &whisper)) << "the whisper itself is made";
    EXPECT_EQ(whisper->GetLineCount(), 0u);
}
