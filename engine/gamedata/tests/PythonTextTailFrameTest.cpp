#include "TextTailFixture.h"

#include "interface/tests/StubApplication.h"

#include <cmath>

namespace
{
constexpr D3DCOLORVALUE kWhite{1.0f, 1.0f, 1.0f, 1.0f};

class TextTailFrameTest : public CTextTailFixture
{
protected:
    // An item name whose owner stands at the world point.
    CPythonTextTail::STextTail& Item(uint32_t vid, float x, float y, float z = 0.0f, const char* name = "Item")
    {
        CActorInstance* model = MakeActor();
        model->SetPosition(x, y, z);
        m_tails->RegisterItemTextTail(vid, name, model);
        return m_tails->Item(vid);
    }

    static void Place(CPythonTextTail::STextTail& tail, float x, float y)
    {
        tail.x = x;
        tail.y = y;
    }

    // Pixels of a rectangle brighter than the blue background in red.
    int Ink(int x1, int y1, int x2, int y2) const
    {
        int count = 0;
        for (int y = std::max(0, y1); y < std::min(kHeight, y2); ++y)
            for (int x = std::max(0, x1); x < std::min(kWidth, x2); ++x)
                count += ((At(x, y) >> 16) & 0xFF) > 0x80;
        return count;
    }
};

TEST_F(TextTailFrameTest, ProjectionFloorsThePointAndPushesFarTailsBack)
{
    auto& tail = Item(1, 30.7f, 40.2f, -100.0f);
    m_tails->ShowItemTextTail(1);
    m_tails->UpdateShowingTextTail();
    EXPECT_EQ(std::make_pair(tail.x, tail.y), std::make_pair(30.0f, 40.0f));
    EXPECT_EQ(tail.z, 0.0f);

    // From 1300 on, the depth of the anchor (the owner's z plus the height, -10) decides.
    float x = 0.0f, y = 0.0f, depth = 0.0f;
    CScreen::ProjectPositionWithDepth(30.7f, 40.2f, -110.0f, &x, &y, &depth);
    ASSERT_GT(depth, 0.1f);
    tail.fDistanceFromPlayer = 1299.9f;
    m_tails->UpdateShowingTextTail();
    EXPECT_EQ(tail.z, 0.0f);
    tail.fDistanceFromPlayer = 1300.0f;
    m_tails->UpdateShowingTextTail();
    EXPECT_FLOAT_EQ(tail.z, 10.0f - 1000.0f * depth);

    // A tail never shown is never projected.
    auto& hidden = Item(2, 5.0f, 5.0f);
    m_tails->UpdateShowingTextTail();
    EXPECT_EQ(std::make_pair(hidden.x, hidden.y), std::make_pair(-100.0f, -100.0f));
}

// Each name is tested against every other shown name: earlier ones where they were moved to,
// later ones where they were projected. Names at one place end stacked without overlap.
TEST_F(TextTailFrameTest, OverlappingItemNamesAreMovedBelowEachOther)
{
    std::vector<CPythonTextTail::STextTail*> tails;
    for (uint32_t vid = 1; vid <= 3; ++vid)
    {
        tails.push_back(&Item(vid, 0.0f, 0.0f));
        m_tails->ShowItemTextTail(vid);
        Place(*tails.back(), 50.0f, 30.0f);
    }
    m_tails->ArrangeTextTail();
    const float step = tails[0]->yEnd + 5.0f;
    // The first goes below the second (still at its place), the second below the third and
    // then below the first; the third stays.
    EXPECT_EQ(tails[0]->y, 30.0f + step);
    EXPECT_EQ(tails[1]->y, 30.0f + 2.0f * step);
    EXPECT_EQ(tails[2]->y, 30.0f);
    EXPECT_EQ(tails[1]->pTextInstance->GetPosition().y, tails[1]->y);

    // A name that is not in the way stays.
    auto& apart = Item(4, 0.0f, 0.0f);
    m_tails->ShowItemTextTail(4);
    Place(apart, 50.0f + 2.0f * apart.xEnd + 40.0f, 30.0f);
    m_tails->ArrangeTextTail();
    EXPECT_EQ(apart.y, 30.0f);
}

TEST_F(TextTailFrameTest, AnItemNameIsPushedAtMostTwentyTimes)
{
    std::vector<CPythonTextTail::STextTail*> tails;
    for (uint32_t vid = 1; vid <= 22; ++vid)
    {
        tails.push_back(&Item(vid, 0.0f, 0.0f));
        m_tails->ShowItemTextTail(vid);
        Place(*tails.back(), 50.0f, 0.0f);
    }
    m_tails->ArrangeTextTail();
    const float step = tails[0]->yEnd + 5.0f;
    // The k-th name needs k pushes (below the one after it, then below each earlier one).
    EXPECT_EQ(tails[19]->y, 20.0f * step);
    // The 21st would need 21 and stays where the 20th push left it, on the 20th.
    EXPECT_EQ(tails[20]->y, tails[19]->y);
    EXPECT_EQ(tails[21]->y, 0.0f);
}

TEST_F(TextTailFrameTest, TheOwnerLineSitsAboveTheItemName)
{
    auto& tail = Item(1, 0.0f, 0.0f);
    m_tails->SetItemTextTailOwner(1, "Kim");
    m_tails->ShowItemTextTail(1);
    Place(tail, 60.0f, 20.0f);
    m_tails->ArrangeTextTail();
    EXPECT_EQ(tail.pOwnerTextInstance->GetPosition(), D3DXVECTOR3(60.0f, 20.0f, 0.0f));
    EXPECT_EQ(tail.pTextInstance->GetPosition(), D3DXVECTOR3(60.0f, 35.0f, 0.0f));
}

TEST_F(TextTailFrameTest, ASpeakingCharacterIsShownAboveItsChatBubble)
{
    SetMainPlayer(Character(MakePlayer(1), 0.0f, 0.0f));
    Character(MakeMob(2), 40.0f, 0.0f);
    Character(MakeMob(3), 80.0f, 0.0f);
    for (uint32_t vid : {2u, 3u})
        m_tails->RegisterCharacterTextTail(0, vid, kWhite, 10.0f);
    m_tails->RegisterChatTail(2, "hello");
    m_tails->RegisterInfoTail(3, "notice");

    m_tails->UpdateAllTextTail();
    ASSERT_EQ(m_tails->GetCharacterShowingList().size(), 1u);
    EXPECT_EQ(m_tails->GetCharacterShowingList().front()->dwVirtualID, 2u);

    m_tails->ShowCharacterTextTail(3);
    m_tails->UpdateShowingTextTail();
    EXPECT_EQ(m_tails->Character(2).y, m_tails->Bubble(2).y - 17.0f);
    EXPECT_EQ(m_tails->Character(2).x, 40.0f);
    // Under an information bubble the name keeps its projected place.
    const auto& mob = m_tails->Character(3);
    const D3DXVECTOR3& position = mob.pOwner->GetPosition();
    EXPECT_EQ(mob.y, std::floor(position.y));
}

struct SCharacterLayoutCase
{
    uint32_t codePage;
    bool title;
    // Expected x of the title and level lines and the name, relative to the tail's x, in terms
    // of the half name width h, title width t and level width l.
    float (*titleX)(float h, float t, float l);
    float (*levelX)(float h, float t, float l);
    float nameShift;
};

TEST_F(TextTailFrameTest, TitleAndLevelLinesFollowTheReadingDirection)
{
    const SCharacterLayoutCase cases[] = {
        {1252, true, [](float h, float, float) { return -h + 4.0f; }, [](float h, float t, float) { return -h - t; },
         8.0f},
        {1256, true, [](float h, float t, float) { return -h - t - 4.0f; },
         [](float h, float t, float l) { return -h - l - t - 8.0f; }, 8.0f},
        {1252, false, nullptr, [](float h, float, float) { return -h - 2.0f; }, 4.0f},
        {1256, false, nullptr, [](float h, float, float l) { return -h - l - 4.0f; }, 4.0f},
    };
    Character(MakePlayer(1));
    for (const SCharacterLayoutCase& test : cases)
    {
        SCOPED_TRACE(testing::Message() << test.codePage << (test.title ? " with title" : " without title"));
        m_tails->RegisterCharacterTextTail(0, 1, kWhite, 0.0f);
        if (test.title)
            m_tails->AttachTitle(1, "Knight", kWhite);
        m_tails->AttachLevel(1, "Lv 12", kWhite);
        m_tails->ShowCharacterTextTail(1);
        auto& tail = m_tails->Character(1);
        Place(tail, 64.0f, 50.0f);
        SetDefaultCodePage(test.codePage);
        m_tails->ArrangeTextTail();
        SetDefaultCodePage(1252);

        const float h = float(Width(tail.pTextInstance) / 2);
        const float t = test.title ? float(Width(tail.pTitleTextInstance)) : 0.0f;
        const float l = float(Width(tail.pLevelTextInstance));
        if (test.title)
        {
            EXPECT_EQ(tail.pTitleTextInstance->GetPosition().x, 64.0f + test.titleX(h, t, l));
        }
        EXPECT_EQ(tail.pLevelTextInstance->GetPosition(), D3DXVECTOR3(64.0f + test.levelX(h, t, l), 50.0f, 0.0f));
        EXPECT_EQ(tail.pTextInstance->GetPosition(), D3DXVECTOR3(64.0f + test.nameShift, 50.0f, 0.0f));
        m_tails->DeleteCharacterTextTail(1);
    }
}

TEST_F(TextTailFrameTest, GuildAndRankTitleLinesStandAboveTheName)
{
    Character(MakePlayer(1));
    Character(MakePlayer(2));
    m_tails->RegisterCharacterTextTail(7, 1, kWhite, 0.0f);
    m_tails->RegisterCharacterTextTail(0, 2, kWhite, 0.0f);
    for (uint32_t vid : {1u, 2u})
    {
        m_tails->AttachRankTitle(vid, "General");
        m_tails->ShowCharacterTextTail(vid);
        Place(m_tails->Character(vid), 60.0f, 70.0f);
    }
    m_tails->ArrangeTextTail();

    // Without a mark image the mark is 0 wide: the guild name moves by 0 / 2 + 1.
    const auto& guild = m_tails->Character(1);
    EXPECT_EQ(guild.pGuildNameTextInstance->GetPosition(), D3DXVECTOR3(61.0f, 55.0f, 0.0f));
    EXPECT_EQ(guild.pRankTitleTextInstance->GetPosition(), D3DXVECTOR3(60.0f, 40.0f, 0.0f));
    EXPECT_EQ(m_tails->Character(2).pRankTitleTextInstance->GetPosition(), D3DXVECTOR3(60.0f, 55.0f, 0.0f));
}

TEST_F(TextTailFrameTest, BubblesExpireAtTheFirstArrangementAfterTheirLivingTime)
{
    Character(MakePlayer(1));
    m_tails->RegisterChatTail(1, "hello");
    const uint32_t expiry = m_tails->Bubble(1).LivingTime;
    while (m_timer.GetCurrentMillisecond() <= expiry)
    {
        m_tails->ArrangeTextTail();
        ASSERT_TRUE(m_tails->IsChatTextTail(1)) << m_timer.GetCurrentMillisecond();
        m_timer.Advance();
    }
    m_tails->ArrangeTextTail();
    EXPECT_FALSE(m_tails->IsChatTextTail(1));

    SetTextTailLivingTime(100);
    m_tails->RegisterInfoTail(1, "short");
    EXPECT_EQ(m_tails->Bubble(1).LivingTime, m_timer.GetCurrentMillisecond() + 100);
    SetTextTailLivingTime(5000);
}

TEST_F(TextTailFrameTest, PickFindsItemNamesShownOrNotAndSelectsThem)
{
    EXPECT_EQ(m_tails->Pick(10, 10), -1);
    auto& shown = Item(3, 0.0f, 0.0f);
    auto& unshown = Item(9, 0.0f, 0.0f);
    m_tails->ShowItemTextTail(3);
    Place(shown, 20.0f, 20.0f);
    Place(unshown, 100.0f, 20.0f);
    m_tails->ArrangeTextTail();

    EXPECT_EQ(m_tails->Pick(100 + int(unshown.xEnd), 20 + int(unshown.yEnd)), 9);
    EXPECT_EQ(m_tails->Pick(100 + int(unshown.xEnd) + 1, 20), -1);
    EXPECT_EQ(m_tails->Pick(20, 19), 3);
    EXPECT_NE(shown.pTextInstance->GetColor(), 0xFFFFFFFFu);
    // The stored colour comes back with the next arrangement.
    m_tails->ArrangeTextTail();
    EXPECT_EQ(shown.pTextInstance->GetColor(), 0xFFFFFFFFu);
}

TEST_F(TextTailFrameTest, APickedShopNameTurnsRedAndStaysRed)
{
    CStubApplication application;
    CActorInstance* model = MakeActor();
    m_tails->RegisterShopTextTail(5, "Shop", model);
    m_tails->RegisterShopTextTail(6, "Closed", model);
    auto& shop = m_tails->Shop(5);
    Place(shop, 40.0f, 40.0f);
    Place(m_tails->Shop(6), 40.0f, 40.0f);
    m_tails->SetShopTextTailVisible(6, 0);

    uint32_t id = 99;
    application.mouseX = 40 + int(shop.xEnd) + 11;
    application.mouseY = 40;
    EXPECT_FALSE(m_tails->PickShopTextTail(&id));
    EXPECT_EQ(id, 0u);

    application.mouseX = 40 + int(shop.xEnd) + 10;
    application.mouseY = 40 + int(shop.yEnd) + 10;
    ASSERT_TRUE(m_tails->PickShopTextTail(&id));
    EXPECT_EQ(id, 5u);
    m_tails->ArrangeTextTail();
    m_tails->ArrangeTextTail();
    EXPECT_EQ(shop.pTextInstance->GetColor(), 0xFFFF0000u);
}

TEST_F(TextTailFrameTest, RenderDrawsShownTailsAndSkipsHiddenOwners)
{
    CInstanceBase* gone = Character(MakePlayer(1));
    CInstanceBase* hidden = Character(MakePlayer(2));
    m_tails->RegisterCharacterTextTail(0, 1, kWhite, 0.0f);
    m_tails->RegisterCharacterTextTail(0, 2, kWhite, 0.0f);
    m_tails->RegisterChatTail(2, "MMMM");
    m_tails->ShowCharacterTextTail(1);
    m_tails->ShowCharacterTextTail(2);
    Place(m_tails->Character(1), 30.0f, 30.0f);
    Place(m_tails->Character(2), 30.0f, 80.0f);
    Place(m_tails->Bubble(2), 90.0f, 80.0f);
    auto& item = Item(5, 0.0f, 0.0f, 0.0f, "MMM");
    m_tails->ShowItemTextTail(5);
    Place(item, 90.0f, 30.0f);
    m_tails->ArrangeTextTail();

    // The first character left the registry: its name still draws while it is shown.
    m_characters->instances.erase(gone->GetVirtualID());
    hidden->GetGraphicThingInstanceRef().Hide();
    CScreen::SetClearColor(0.0f, 0.0f, 0.5f, 1.0f);
    CScreen::Clear();
    m_tails->Render();
    Capture();

    EXPECT_GT(Ink(0, 10, 64, 40), 0) << "the name of a character the registry no longer has";
    EXPECT_EQ(Ink(0, 60, 64, 90), 0) << "a hidden character";
    EXPECT_EQ(Ink(64, 60, 128, 90), 0) << "the bubble of a hidden character";
    EXPECT_GT(Ink(64, 25, 128, 50), 0) << "the item name";
    // The item's box darkens the background around the name.
    const uint32_t box = At(90 + int(item.xStart) + 1, 30);
    EXPECT_LT(box & 0xFF, 0x7Fu);
}
} // namespace
