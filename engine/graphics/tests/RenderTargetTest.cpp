#include "graphics/RenderTargetManager.h"

#include "base/LogFile.h"
#include "graphics/Camera.h"
#include "graphics/GraphicImageInstance.h"

#include "ImageFixtures.h"
#include "ResourceFixture.h"

#include <gmock/gmock.h>

#include <cmath>

namespace
{
using namespace fixtures;

constexpr uint32_t kRed = 0xFFFF0000u;
constexpr uint32_t kGreen = 0xFF00FF00u;
constexpr uint32_t kBlack = 0xFF000000u;

// What the character layer will provide; here it records the calls the target makes.
struct TModelLog
{
    // Counts `Create` calls, including those that return false.
    int created = 0;
    int destroyed = 0;
    int renders = 0;
    int effects = 0;
    int clearedAffects = 0;
    int rotationSteps = 0;
    std::vector<float> rotations;
};

// Call counts go to the shared log and not into the model, because several tests look at them
// after the model has been destroyed. The type, preview and LOD values stay in the model and are
// read through a cast of `GetModel`, so they can only be checked while it lives.
class CRecordingModel : public IRenderTargetModel
{
public:
    CRecordingModel(TModelLog& log, float height) : m_log(log), m_height(height) {}
    ~CRecordingModel() override { ++m_log.destroyed; }

    bool Create(uint32_t race, uint8_t type) override
    {
        m_race = race;
        m_type = type;
        ++m_log.created;
        return race != 99; // race 99 has no data
    }
    uint32_t GetRace() const override { return m_race; }
    void SetPixelPosition(const TPixelPosition&) override {}
    void SetPreviewInstance(bool on) override { m_preview = on; }
    void SetRotation(float degrees) override { m_log.rotations.push_back(degrees); }
    bool HasActor() const override { return true; }
    float GetActorHeight() const override { return m_height; }
    void SetFixedLODLevel(bool on) override { m_fixedLod = on; }
    void ClearAffects() override { ++m_log.clearedAffects; }
    void Update() override {}
    void Deform() override {}
    void Transform() override {}
    void Render() override { ++m_log.renders; }
    void RenderAttachedEffects() override { ++m_log.effects; }
    void RotationProcess() override { ++m_log.rotationSteps; }

    uint8_t m_type = 0;
    bool m_preview = false;
    bool m_fixedLod = false;

private:
    TModelLog& m_log;
    float m_height;
    uint32_t m_race = 0;
};

// The interface drawing service as far as render targets need it: a 2D pass over the bound
// target and a one-level saved viewport.
class CTestDrawing : public IRenderTargetDrawing, public CScreen
{
public:
    // Sizes the projection from the viewport bound at the time of the call, so one unit is one
    // pixel on the screen or on a target. It must therefore run after the target is bound.
    void SetInterfaceRenderState() override
    {
        D3DVIEWPORT9 viewport{};
        GetDevice()->GetViewport(&viewport);
        SetOrtho2D(float(viewport.Width), float(viewport.Height), 400.0f);
        Identity();
    }
    // Saves the current viewport before replacing it. There is a single slot, so a second call
    // before `RestoreViewport` would overwrite the outer viewport. The casts drop fractions and
    // need non-negative values.
    void SetViewport(float x, float y, float width, float height) override
    {
        GetDevice()->GetViewport(&m_saved);
        const D3DVIEWPORT9 viewport{uint32_t(x), uint32_t(y), uint32_t(width), uint32_t(height), 0.0f, 1.0f};
        GetDevice()->SetViewport(&viewport);
    }
    // Relies on an earlier `SetViewport`; before that the saved viewport is all zeros.
    void RestoreViewport() override { GetDevice()->SetViewport(&m_saved); }
    void PushState() override { ++pushes; }
    void PopState() override { ++pops; }

    int pushes = 0;
    int pops = 0;

private:
    D3DVIEWPORT9 m_saved{};
};

class RenderTargets : public CResourceFixture
{
protected:
    // The base comes first because it sets up the device and the resource managers. The factory
    // reads `m_modelHeight` when a model is made, so a test can change the height up to the moment
    // it selects a race.
    void SetUp() override
    {
        CResourceFixture::SetUp();
        CRenderTarget::SetDrawingService(&m_drawing);
        CRenderTarget::SetModelFactory([this] { return std::make_unique<CRecordingModel>(m_log, m_modelHeight); });
    }

    // The manager goes first, while the device, the hooks and the log its models write to still
    // exist. The hooks are static and would otherwise point into a destroyed fixture during the
    // next test. The base comes last because it takes down the resource managers and the device.
    void TearDown() override
    {
        m_manager.reset();
        CRenderTarget::SetModelFactory(nullptr);
        CRenderTarget::SetDrawingService(nullptr);
        CGraphicImageInstance::DestroyPool();
        CResourceFixture::TearDown();
    }

    // The reference stays valid only while the manager or another holder keeps the target. Each
    // index can be used once per test, since creating an existing index fails.
    CRenderTarget& Target(int32_t index = 1, int width = 64, int height = 32)
    {
        EXPECT_TRUE(m_manager->CreateRenderTarget(index, width, height));
        return *m_manager->GetRenderTarget(index);
    }

    CTestDrawing m_drawing;
    TModelLog m_log;
    float m_modelHeight = 200.0f;
    std::unique_ptr<CRenderTargetManager> m_manager = std::make_unique<CRenderTargetManager>();
};

TEST_F(RenderTargets, ManagerKeepsTargetsByIndexFromOne)
{
    // Zero and negative indices are refused. A second create at index 5 fails too and leaves the
    // first target as it was: the width is still 64 and the count still 1.
    EXPECT_FALSE(m_manager->CreateRenderTarget(0, 64, 32));
    EXPECT_FALSE(m_manager->CreateRenderTarget(-3, 64, 32));
    EXPECT_TRUE(m_manager->CreateRenderTarget(5, 64, 32));
    EXPECT_FALSE(m_manager->CreateRenderTarget(5, 16, 16));
    EXPECT_EQ(m_manager->GetRenderTarget(5)->GetTexture().GetWidth(), 64);
    EXPECT_EQ(m_manager->GetRenderTarget(6), nullptr);
    EXPECT_EQ(m_manager->GetRenderTargetCount(), 1u);
}

TEST_F(RenderTargets, TargetWhoseTextureFailsIsNotStored)
{
    ::testing::internal::CaptureStderr();
    // Two sizes that must fail: a width of zero and a width of 1048576.
    EXPECT_FALSE(m_manager->CreateRenderTarget(2, 0, 32));
    EXPECT_FALSE(m_manager->CreateRenderTarget(3, 1 << 20, 32));
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(m_manager->GetRenderTarget(2), nullptr);
    EXPECT_EQ(m_manager->GetRenderTargetCount(), 0u);
    // The "0x32" in the message is a size, width 0 by height 32, and not a hexadecimal number. It
    // matches the first failed call only, as the second has a width of 1048576.
    EXPECT_THAT(
        log, ::testing::HasSubstr("CRenderTarget::CRenderTarget: Could not create CGraphicRenderTargetTexture 0x32"));
}

TEST_F(RenderTargets, RemovedTargetStaysAliveForItsHolder)
{
    CRenderTarget& target = Target(4);
    target.SelectModel(1);
    // The shared pointer has to be taken before the removal, because `target` is a bare reference
    // and does not keep the object alive.
    const CRenderTargetManager::TRenderTargetPtr held = m_manager->GetRenderTarget(4);
    m_manager->RemoveRenderTarget(4);
    EXPECT_EQ(m_manager->GetRenderTarget(4), nullptr);
    // Removal drops the model at once, even though the target itself lives on: its affects are
    // cleared once and it is destroyed once.
    EXPECT_EQ(held->GetModel(), nullptr);
    EXPECT_EQ(m_log.clearedAffects, 1);
    EXPECT_EQ(m_log.destroyed, 1);
}

TEST_F(RenderTargets, DrawingIntoTheTargetShowsOnScreenUnscaled)
{
    CRenderTarget& target = Target(1, 64, 32);
    CGraphicRenderTargetTexture& texture = target.GetTexture();
    texture.SetRenderTarget();
    CGraphicBase::GetDevice()->Clear(0, nullptr, D3DCLEAR_TARGET, kRed, 1.0f, 0);
    // Called with the target bound, so the projection becomes 64 by 32 and the bar lands on target
    // pixels. That is why the screen-sized projection has to be set again before the texture is
    // drawn.
    m_drawing.SetInterfaceRenderState();
    CScreen::SetDiffuseOperation();
    CScreen::SetDiffuseColor(kGreen);
    CScreen::RenderBar2d(0, 0, 10, 10);
    texture.ResetRenderTarget();

    std::vector<uint32_t> pixels;
    uint32_t w = 0, h = 0;
    ASSERT_TRUE(texture.GetRenderSurface()->ReadPixels(pixels, w, h));
    // Pixels are stored row by row, so x 5, y 5 is at 5 * w + 5. Or-ing with black fills the alpha
    // byte, which leaves only the colour to compare.
    EXPECT_EQ(pixels.at(5 * w + 5) | kBlack, kGreen);
    EXPECT_EQ(pixels.at(5 * w + 40) | kBlack, kRed);

    // A 20 x 12 rectangle shows the texture's top-left 20 x 12 pixels, one to one.
    CScreen::SetOrtho2D(float(kWidth), float(kHeight), 400.0f);
    CScreen::Identity();
    CScreen::SetDefaultTextureStages();
    target.SetRenderingRect(RECT{30, 40, 50, 52});
    ASSERT_TRUE(target.RenderTexture());
    Capture();
    // Screen 32,42 is 2,2 from the rectangle's corner, inside the 10 by 10 green bar. 45,42 is 15
    // across and 32,51 is 11 down, both past the bar and so red. Columns 29 and 50 lie just
    // outside, as the right edge is exclusive.
    EXPECT_EQ(At(32, 42), kGreen);
    EXPECT_EQ(At(45, 42), kRed);
    EXPECT_EQ(At(32, 51), kRed);
    EXPECT_EQ(At(29, 42), kBlack);
    EXPECT_EQ(At(50, 42), kBlack);
}

TEST_F(RenderTargets, BackgroundIsSetOnceAndFillsTheTarget)
{
    WriteFile("bg.tga", MakeTGA(4, 4, std::vector<uint32_t>(16, kGreen), false));
    WriteFile("other.tga", MakeTGA(4, 4, std::vector<uint32_t>(16, kRed), false));
    CRenderTarget& target = Target(1, 64, 32);
    // A failed load must not use up the single chance to set a background, so the valid file is
    // still accepted after it, while a second valid one is refused.
    EXPECT_FALSE(target.SetBackground("missing.tga", 64, 32));
    EXPECT_FALSE(target.HasBackground());
    ASSERT_TRUE(target.SetBackground("bg.tga", 64, 32));
    EXPECT_FALSE(target.SetBackground("other.tga", 64, 32));

    target.SetRenderingRect(RECT{0, 0, 64, 32});
    target.RenderBackground();
    std::vector<uint32_t> pixels;
    uint32_t w = 0, h = 0;
    ASSERT_TRUE(target.GetTexture().GetRenderSurface()->ReadPixels(pixels, w, h));
    // The picture is only 4 by 4, so green at 60,16 as well as at 2,2 shows that it was stretched
    // over the target.
    EXPECT_EQ(pixels.at(16 * w + 60) | kBlack, kGreen);
    EXPECT_EQ(pixels.at(2 * w + 2) | kBlack, kGreen);
}

TEST_F(RenderTargets, WithoutTheModelLayerNothingIsSelected)
{
    // Takes away the factory that the fixture installed, so selecting a race has nothing to make a
    // model with.
    CRenderTarget::SetModelFactory(nullptr);
    CRenderTarget& target = Target();
    target.SelectModel(1);
    target.SetVisibility(true);
    target.SetRenderingRect(RECT{0, 0, 64, 32});
    target.UpdateModel();
    target.RenderModel();
    EXPECT_EQ(target.GetModel(), nullptr);
    // No push means that rendering gave up before it touched the drawing state.
    EXPECT_EQ(m_drawing.pushes, 0);
}

TEST_F(RenderTargets, SelectingTheShownRaceKeepsTheModelUnlessForced)
{
    CRenderTarget& target = Target();
    target.SelectModel(2);
    IRenderTargetModel* first = target.GetModel();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(static_cast<CRecordingModel*>(first)->m_type, 6);
    EXPECT_TRUE(static_cast<CRecordingModel*>(first)->m_preview);
    EXPECT_TRUE(static_cast<CRecordingModel*>(first)->m_fixedLod);
    target.SelectModel(2);
    // The same pointer proves that no new model was made. After the forced selection below,
    // `first` points to a destroyed model and must not be used.
    EXPECT_EQ(target.GetModel(), first);
    target.SelectModel(2, true);
    // Two creations: the first selection and the forced one. The plain repeat adds none, and the
    // only destruction is that of the replaced model.
    EXPECT_EQ(m_log.created, 2);
    EXPECT_EQ(m_log.destroyed, 1);

    target.SelectModel(99); // no data: the model is reset
    EXPECT_EQ(target.GetModel(), nullptr);
}

TEST_F(RenderTargets, CameraFollowsTheRaceAndScale)
{
    CRenderTarget& target = Target();
    target.SelectModel(3);
    EXPECT_EQ(target.GetEye(), D3DXVECTOR3(0, -1200, 720));
    EXPECT_EQ(target.GetTarget(), D3DXVECTOR3(0, 0, 95));

    target.SelectModel(101);
    EXPECT_EQ(static_cast<CRecordingModel*>(target.GetModel())->m_type, 1);
    EXPECT_EQ(target.GetEye(), D3DXVECTOR3(0, -2100, 0)); // height 200
    target.SetVisibility(true);
    target.SetScale(2.0f);
    // Doubling the scale halves the eye's distance: -2100 / 2 = -1050.
    EXPECT_EQ(target.GetEye(), D3DXVECTOR3(0, -1050, 0));
    EXPECT_EQ(target.GetTarget(), D3DXVECTOR3(0, 0, 50));

    // Zero and NaN are both ignored, so the scale stays at 2.
    target.SetScale(0.0f);
    target.SetScale(std::nanf(""));
    EXPECT_EQ(target.GetScale(), 2.0f);
}

TEST_F(RenderTargets, ZoomMovesTheEyeAlongTheLineToTheTarget)
{
    CRenderTarget& target = Target();
    target.SetModelV3Target(0, 0, 100);
    target.SetModelV3Eye(0, -1000, 100);
    target.Zoom(1.0f);
    EXPECT_EQ(target.GetEye(), D3DXVECTOR3(0, -1000, 100));
    // The eye's offset from the target is multiplied by the factor: -1000 * 0.5 = -500. Height
    // does not change because both points are at 100. A factor of 1 leaves the eye where it was.
    target.Zoom(0.5f);
    EXPECT_EQ(target.GetEye(), D3DXVECTOR3(0, -500, 100));
}

TEST_F(RenderTargets, RotationRunsToAFullTurnThenRestarts)
{
    CRenderTarget& target = Target();
    target.SelectModel(1);
    target.SetVisibility(true);
    // Selecting a model already logs one rotation, which would shift the indices used below.
    m_log.rotations.clear();
    for (int i = 0; i < 482; ++i)
        target.UpdateModel();
    // Entry i holds (i + 1) * 0.75, so entry 479 is 480 * 0.75 = 360. The full turn is still
    // passed to the model and the next update starts again at 0. Steps of 0.75 are exact in binary
    // floating point, so comparing for equality works.
    EXPECT_EQ(m_log.rotations[0], 0.75f);
    EXPECT_EQ(m_log.rotations[1], 1.5f);
    EXPECT_EQ(m_log.rotations[479], 360.0f);
    EXPECT_EQ(m_log.rotations[480], 0.0f);
    EXPECT_EQ(m_log.rotations[481], 0.75f);
    EXPECT_EQ(m_log.rotationSteps, 482);

    // Without rotation the model faces 0 and the stored angle waits.
    target.SetRotation(false);
    target.UpdateModel();
    EXPECT_EQ(m_log.rotations.back(), 0.0f);
    EXPECT_EQ(target.GetRotationAngle(), 0.75f);
    EXPECT_EQ(m_log.rotationSteps, 482);
    // Turning resumes from the stored angle: 0.75 + 0.75 = 1.5.
    target.SetRotation(true);
    target.UpdateModel();
    EXPECT_EQ(m_log.rotations.back(), 1.5f);
}

TEST_F(RenderTargets, HiddenOrModellessTargetsAreSkipped)
{
    CRenderTarget& target = Target();
    target.SetRenderingRect(RECT{0, 0, 64, 32});
    target.SelectModel(1);
    // The target has a model and a rectangle but has not been made visible, so neither call may
    // reach the model.
    m_manager->UpdateModels();
    m_manager->RenderModels();
    EXPECT_EQ(m_log.renders, 0);
    EXPECT_TRUE(m_log.rotations.size() == 1); // the placement at selection only

    target.SetVisibility(true);
    m_manager->RenderModels();
    EXPECT_EQ(m_log.renders, 1);
    EXPECT_EQ(m_log.effects, 1);
    EXPECT_EQ(m_drawing.pushes, 1);
    EXPECT_EQ(m_drawing.pops, 1);

    // Switches off the model's own drawing only; its attached effects are still rendered, which
    // takes their count to 2.
    target.SetModelRender(false);
    m_manager->RenderModels();
    EXPECT_EQ(m_log.renders, 1);
    EXPECT_EQ(m_log.effects, 2);
}

TEST_F(RenderTargets, DeviceLossAndResetLeaveTargetsDrawable)
{
    CRenderTarget& target = Target(1, 64, 32);
    target.SelectModel(1);
    target.SetVisibility(true);
    target.SetRenderingRect(RECT{0, 0, 64, 32});

    // Only the textures go. The model and the visibility survive, so rendering works again later
    // without selecting the race a second time.
    m_manager->ReleaseRenderTargetTextures();
    EXPECT_FALSE(target.RenderTexture());
    m_manager->RenderModels(); // skipped while the textures are gone
    EXPECT_EQ(m_log.renders, 0);

    m_manager->CreateRenderTargetTextures();
    target.SetRenderingRect(RECT{0, 0, 64, 32});
    EXPECT_TRUE(target.RenderTexture());
    m_manager->RenderModels();
    EXPECT_EQ(m_log.renders, 1);
}

TEST_F(RenderTargets, EmptyRenderingRectangleDrawsNothingOffScreen)
{
    // The target is visible and has a model, but `SetRenderingRect` is never called, and that
    // alone must keep the model from being rendered.
    CRenderTarget& target = Target();
    target.SelectModel(1);
    target.SetVisibility(true);
    m_manager->RenderModels();
    EXPECT_EQ(m_log.renders, 0);
}
} // namespace
