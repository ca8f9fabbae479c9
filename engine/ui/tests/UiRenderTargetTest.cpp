/*
 * Checks a window that draws the texture of an indexed render target: binding, margins, failed
 * binding and clean-up on destruction. Window() builds the window under test, SetRenderTarget()
 * binds it to an index that m_manager looks up or creates, and Fill() colours the texture so that
 * captured pixels reveal where it was drawn. The fixture also installs a model factory whose
 * models count themselves in m_models, which lets a test see a model being released. The window
 * has to go before the manager, because its destruction still acts on the bound target.
 */
#include "ui/UiRenderTarget.h"

#include "RecordingHost.h"
#include "graphics/RenderTargetManager.h"
#include "graphics/tests/DeviceFixture.h"
#include "pack/CRC32.h"

#include <gmock/gmock.h>

#include <limits>
#include <memory>

namespace
{
constexpr uint32_t kGreen = 0xFF00FF00u;
constexpr uint32_t kBlack = 0xFF000000u;

// A model that only says whether it still exists.
class CCountedModel : public IRenderTargetModel
{
public:
    // Holds the fixture's counter by reference, so a model must not outlive the fixture that made
    // it.
    explicit CCountedModel(int& alive) : m_alive(alive) { ++m_alive; }
    ~CCountedModel() override { --m_alive; }
    bool Create(uint32_t race, uint8_t) override
    {
        m_race = race;
        return true;
    }
    uint32_t GetRace() const override { return m_race; }
    void SetPixelPosition(const TPixelPosition&) override {}
    void SetPreviewInstance(bool) override {}
    void SetRotation(float) override {}
    bool HasActor() const override { return false; }
    float GetActorHeight() const override { return 0.0f; }
    void SetFixedLODLevel(bool) override {}
    void ClearAffects() override {}
    void Update() override {}
    void Deform() override {}
    void Transform() override {}
    void Render() override {}
    void RenderAttachedEffects() override {}
    void RotationProcess() override {}

private:
    int& m_alive;
    uint32_t m_race = 0;
};

class UiRenderTargetTest : public CDeviceFixture
{
protected:
    void SetUp() override
    {
        CDeviceFixture::SetUp();
        CRenderTarget::SetModelFactory([this] { return std::make_unique<CCountedModel>(m_models); });
    }
    void TearDown() override
    {
        // The window goes first because destroying it clears the model of its bound target. The
        // factory captures this fixture, so it is removed before the fixture ends.
        m_window.reset();
        m_manager.reset();
        CRenderTarget::SetModelFactory(nullptr);
        CDeviceFixture::TearDown();
    }

    // A second call destroys the earlier window, so references returned before it dangle.
    UI::CUiRenderTarget& Window(int32_t x, int32_t y, int32_t width, int32_t height)
    {
        m_window = std::make_unique<UI::CUiRenderTarget>(nullptr);
        m_window->SetSize(width, height);
        m_window->SetPosition(x, y);
        m_window->Show();
        return *m_window;
    }

    // Fills the target's texture with one colour.
    void Fill(int32_t index, uint32_t color)
    {
        // The target must already exist, since the lookup result is dereferenced unchecked.
        CGraphicRenderTargetTexture& texture = m_manager->GetRenderTarget(index)->GetTexture();
        texture.SetRenderTarget();
        CGraphicBase::GetDevice()->Clear(0, nullptr, D3DCLEAR_TARGET, color, 1.0f, 0);
        texture.ResetRenderTarget();
    }

    test::CRecordingHost m_host;
    std::unique_ptr<CRenderTargetManager> m_manager = std::make_unique<CRenderTargetManager>();
    std::unique_ptr<UI::CUiRenderTarget> m_window;
    int m_models = 0;
};

TEST_F(UiRenderTargetTest, AnswersOnlyForItsOwnKind)
{
    UI::CUiRenderTarget& window = Window(0, 0, 10, 10);
    // 15 is the length of the class name, as the checksum takes an explicit count.
    EXPECT_TRUE(window.IsType(GetCRC32("CUiRenderTarget", 15)));
    EXPECT_FALSE(window.IsType(UI::CWindow::Type()));
    EXPECT_EQ(window.GetRenderTargetIndex(), -1);
}

TEST_F(UiRenderTargetTest, MarginsWidenTheDrawnRectangle)
{
    UI::CUiRenderTarget& window = Window(30, 30, 40, 20);
    ASSERT_TRUE(window.SetRenderTarget(1));
    EXPECT_EQ(m_manager->GetRenderTarget(1)->GetTexture().GetWidth(), 40);
    Fill(1, kGreen);
    // The fractions apply to the window's own size: 0.1 of 40 is 4 columns and 0.1 of 20 is 2
    // rows.
    window.SetRenderingRect(0.1f, 0.1f, 0.1f, 0.1f);
    const RECT margins = window.GetMargins();
    EXPECT_EQ(margins.left, 4);
    EXPECT_EQ(margins.top, 2);
    window.Render();
    Capture();
    // The window covers x 30 to 70 and y 30 to 50, so the widened rectangle runs from (26, 28) up
    // to but excluding (74, 52). These are its first and last pixels; the black ones lie just
    // outside.
    EXPECT_EQ(At(26, 28), kGreen);
    EXPECT_EQ(At(73, 51), kGreen);
    EXPECT_EQ(At(25, 28), kBlack);
    EXPECT_EQ(At(74, 51), kBlack);
    EXPECT_EQ(At(50, 27), kBlack);
    EXPECT_EQ(At(50, 52), kBlack);
}

TEST_F(UiRenderTargetTest, UnboundWindowDrawsNothing)
{
    UI::CUiRenderTarget& window = Window(0, 0, 40, 20);
    window.Render();
    Capture();
    EXPECT_EQ(At(5, 5), kBlack);
}

TEST_F(UiRenderTargetTest, ExistingTargetIsReusedWhateverItsSize)
{
    ASSERT_TRUE(m_manager->CreateRenderTarget(3, 16, 16));
    UI::CUiRenderTarget& window = Window(0, 0, 100, 50);
    ASSERT_TRUE(window.SetRenderTarget(3));
    EXPECT_EQ(m_manager->GetRenderTarget(3)->GetTexture().GetWidth(), 16);
    EXPECT_EQ(m_manager->GetRenderTargetCount(), 1u);
}

TEST_F(UiRenderTargetTest, FailedCreationKeepsThePreviousIndex)
{
    UI::CUiRenderTarget& window = Window(0, 0, 40, 20);
    ASSERT_TRUE(window.SetRenderTarget(2));
    ::testing::internal::CaptureStderr();
    // Index 0 is refused here, and the message carries the window's size as the size asked for.
    EXPECT_FALSE(window.SetRenderTarget(0));
    EXPECT_THAT(::testing::internal::GetCapturedStderr(),
                ::testing::HasSubstr("CRenderTargetManager could not create the texture. w 40 h 20"));
    EXPECT_EQ(window.GetRenderTargetIndex(), 2);
}

TEST_F(UiRenderTargetTest, DestroyedWindowLeavesTheTargetWithoutAModel)
{
    UI::CUiRenderTarget& window = Window(0, 0, 40, 20);
    ASSERT_TRUE(window.SetRenderTarget(5));
    // Goes through the factory, which raises the counter to 1.
    m_manager->GetRenderTarget(5)->SelectModel(1);
    EXPECT_EQ(m_models, 1);
    m_window.reset();
    // The manager keeps the target itself; just its model is released with the window.
    ASSERT_NE(m_manager->GetRenderTarget(5), nullptr);
    EXPECT_EQ(m_manager->GetRenderTarget(5)->GetModel(), nullptr);
    EXPECT_EQ(m_models, 0);
}

TEST_F(UiRenderTargetTest, MarginsFromUnusableFractionsStayDefined)
{
    UI::CUiRenderTarget& window = Window(0, 0, 40, 20);
    // Products beyond the integer range must land near its limits, and NaN must give 0. The last
    // fraction is ordinary: -0.99 of 20 is -19.8, which is cut towards zero to -19.
    window.SetRenderingRect(std::numeric_limits<float>::quiet_NaN(), 1e30f, -1e30f, -0.99f);
    const RECT margins = window.GetMargins();
    EXPECT_EQ(margins.left, 0);
    EXPECT_GT(margins.top, 2000000000);
    EXPECT_LT(margins.right, -2000000000);
    EXPECT_EQ(margins.bottom, -19);
}
} // namespace
