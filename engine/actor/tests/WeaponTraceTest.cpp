// Weapon traces: the curves through the sampled weapon points, the ribbon's fading, how
// samples age and stop when hidden, and drawing through the state cache.
#include "actor/WeaponTrace.h"

#include "base/Timer.h"
#include "graphics/StateManager.h"
#include "model/GraphicThingInstance.h"
#include "model/tests/ModelFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{
// Builds a track from pairs of age in seconds and position, youngest sample first, which is the
// order the curve code reads.
CWeaponTrace::TTrack Track(std::initializer_list<STracePoint> points)
{
    return CWeaponTrace::TTrack(points);
}

// The top byte of the packed colour is its alpha.
uint32_t Alpha(const STraceVertex& v)
{
    return v.color >> 24;
}
} // namespace

TEST(WeaponTraceStrip, NeedsTwoSamplesPerTrack)
{
    std::vector<STraceVertex> strip;
    const auto one = Track({{0.0f, D3DXVECTOR3(0, 0, 0)}});
    // The numbers are the lifetime and the sampling step, both in seconds. A curve needs two
    // samples, so one gives false and no vertices.
    EXPECT_FALSE(CWeaponTrace::BuildStrip(one, one, 0.18f, 0.003f, strip));
    EXPECT_TRUE(strip.empty());
}

TEST(WeaponTraceStrip, SamplesEveryStepUpToTheEndTime)
{
    const auto root = Track({{0.0f, D3DXVECTOR3(0, 0, 0)}, {0.1f, D3DXVECTOR3(10, 0, 0)}});
    const auto tip = Track({{0.0f, D3DXVECTOR3(0, 0, 100)}, {0.1f, D3DXVECTOR3(10, 0, 100)}});
    std::vector<STraceVertex> strip;
    // The last sample has age 0.1, so steps 0 to 33 fit and the next one, 0.102, does not. That
    // makes 34 steps with two vertices each.
    ASSERT_TRUE(CWeaponTrace::BuildStrip(root, tip, 0.18f, 0.003f, strip));
    ASSERT_EQ(strip.size(), 68u); // s = 0, 0.003, ..., 0.099
    // Vertices come in pairs for one age, the tip first and the root second, so the loop advances
    // by two.
    for (std::size_t i = 0; i < strip.size(); i += 2)
    {
        const STraceVertex& t = strip[i];
        const STraceVertex& r = strip[i + 1];
        EXPECT_FLOAT_EQ(t.v, 0.0f);
        EXPECT_FLOAT_EQ(r.v, 1.0f);
        EXPECT_FLOAT_EQ(t.u, r.u);
        EXPECT_EQ(Alpha(r), 0u) << i; // the root edge is always transparent
        EXPECT_EQ(r.color & 0xFFFFFF, 0x4DCCFFu);
        EXPECT_FLOAT_EQ(t.z, 100.0f);
        EXPECT_FLOAT_EQ(r.z, 0.0f);
    }
    EXPECT_EQ(Alpha(strip[0]), 77u);
    // The u coordinate is the age divided by the lifetime, not by the length of the track.
    EXPECT_FLOAT_EQ(strip[2].u, 0.003f / 0.18f);
    // Pair 30 is the first with no alpha left on the tip edge; pair 29, at 0.087, is still faintly
    // visible.
    EXPECT_EQ(Alpha(strip[60]), 0u); // s = 0.09, half the lifetime
    EXPECT_GT(Alpha(strip[58]), 0u);
}

TEST(WeaponTraceStrip, CurveFollowsEvenlySpacedSamplesExactly)
{
    // Points moving evenly along x: the fitted curve is the straight line through them.
    const auto track = Track({{0.0f, D3DXVECTOR3(0, 0, 0)},
                              {0.05f, D3DXVECTOR3(5, 0, 0)},
                              {0.1f, D3DXVECTOR3(10, 0, 0)},
                              {0.15f, D3DXVECTOR3(15, 0, 0)}});
    std::vector<STraceVertex> strip;
    // Ages 0 to 0.15 in steps of 0.01 give 16 pairs. The points move 5 units per 0.05 s, so x is
    // 100 times the age, and the age is recovered from u times the lifetime.
    ASSERT_TRUE(CWeaponTrace::BuildStrip(track, track, 0.18f, 0.01f, strip));
    ASSERT_EQ(strip.size(), 32u);
    for (std::size_t i = 0; i < strip.size(); i += 2)
        EXPECT_NEAR(strip[i].x, 100.0f * strip[i].u * 0.18f, 1e-3f) << i;
}

TEST(WeaponTraceStrip, CurvePassesThroughBentSamples)
{
    const auto track = Track({{0.0f, D3DXVECTOR3(0, 0, 0)},
                              {0.04f, D3DXVECTOR3(4, 3, 0)},
                              {0.08f, D3DXVECTOR3(0, 8, 1)},
                              {0.12f, D3DXVECTOR3(-6, 2, 0)}});
    std::vector<STraceVertex> strip;
    // The step equals the spacing of the samples, so the four pairs fall exactly on the four
    // samples and can be compared with them directly.
    ASSERT_TRUE(CWeaponTrace::BuildStrip(track, track, 0.18f, 0.04f, strip));
    ASSERT_EQ(strip.size(), 8u);
    const float expected[4][3] = {{0, 0, 0}, {4, 3, 0}, {0, 8, 1}, {-6, 2, 0}};
    for (int k = 0; k < 4; ++k)
    {
        EXPECT_NEAR(strip[2 * k].x, expected[k][0], 1e-3f) << k;
        EXPECT_NEAR(strip[2 * k].y, expected[k][1], 1e-3f) << k;
        EXPECT_NEAR(strip[2 * k].z, expected[k][2], 1e-3f) << k;
    }
}

// The first two samples have the same age. Dividing by their zero interval would put infinities or
// NaNs into the vertices.
TEST(WeaponTraceStrip, SamplesOfOneFrameGiveFinitePositions)
{
    const auto track =
        Track({{0.0f, D3DXVECTOR3(1, 0, 0)}, {0.0f, D3DXVECTOR3(2, 0, 0)}, {0.05f, D3DXVECTOR3(3, 0, 0)}});
    std::vector<STraceVertex> strip;
    ASSERT_TRUE(CWeaponTrace::BuildStrip(track, track, 0.18f, 0.01f, strip));
    ASSERT_FALSE(strip.empty());
    for (const STraceVertex& v : strip)
        EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
}

namespace
{
// Gives each test a trace and an owner whose slot 1 holds a sword model; slot 0 stays empty for
// the attach test. The timer uses a fixed step, so the ages do not depend on how fast the test
// runs.
class WeaponTraceTest : public CModelFixture
{
protected:
    void SetUp() override
    {
        CModelFixture::SetUp();
        m_timer.UseFixedStep();
        m_timer.Advance();
        m_model = Load(modelwriter::MakeSkinnedModel("sword", "sword.dds"));
        m_owner = CGraphicThingInstance::New();
        m_owner->Initialize();
        m_owner->ReserveModelInstance(2);
        m_owner->ReserveModelThing(2);
        m_owner->RegisterModelThing(1, m_model.get());
        ASSERT_TRUE(m_owner->SetModelInstance(1, 1, 0));
        m_trace = CWeaponTrace::New();
    }

    void TearDown() override
    {
        // The order follows the references: the trace points to its owner, and the owner uses the
        // model registered with it.
        CWeaponTrace::Delete(m_trace);
        CGraphicThingInstance::Delete(m_owner);
        m_model.reset();
        CModelFixture::TearDown();
    }

    // Plays one frame. The timer moves first, because Update is given only the reach and not the
    // elapsed time.
    void Frame(float reach = 1.0f)
    {
        m_timer.Advance();
        m_trace->Update(reach);
    }

    CTimer m_timer;
    std::unique_ptr<CTestThing> m_model;
    CGraphicThingInstance* m_owner = nullptr;
    CWeaponTrace* m_trace = nullptr;
};
} // namespace

TEST_F(WeaponTraceTest, AttachMeasuresTheWeapon)
{
    EXPECT_FALSE(m_trace->AttachToModel(m_owner, 0)); // empty slot: no box
    // A failed attach must not leave an owner behind.
    EXPECT_EQ(m_trace->GetOwner(), nullptr);
    ASSERT_TRUE(m_trace->AttachToModel(m_owner, 1));
    EXPECT_EQ(m_trace->GetOwner(), m_owner);
    EXPECT_EQ(m_trace->GetModelSlot(), 1);
    D3DXVECTOR3 minimum, maximum;
    // The weapon length is the distance from the bone to the farther of the two box corners, so
    // the expected value is worked out from the same box.
    ASSERT_TRUE(m_owner->GetModelBoundBox(1, &minimum, &maximum));
    // Bone 0 stands at the model origin.
    const float expected = std::sqrt(std::max(D3DXVec3LengthSq(&minimum), D3DXVec3LengthSq(&maximum)));
    EXPECT_NEAR(m_trace->GetWeaponLength(), expected, 1e-3f);
    EXPECT_GT(m_trace->GetWeaponLength(), 100.0f);
}

TEST_F(WeaponTraceTest, SamplesRootAndTipWhileShown)
{
    ASSERT_TRUE(m_trace->AttachToModel(m_owner, 1));
    m_trace->SetOwnerPosition(100.0f, 200.0f, 10.0f);
    Frame();
    EXPECT_TRUE(m_trace->GetTipTrack().empty()); // not shown yet
    m_trace->Show();
    // The reach multiplies the weapon length: with 2 and the owner at height 10, the tip is at 10
    // plus twice the length, while the root stays at the owner's position.
    Frame(2.0f);
    ASSERT_EQ(m_trace->GetRootTrack().size(), 1u);
    ASSERT_EQ(m_trace->GetTipTrack().size(), 1u);
    const STracePoint& root = m_trace->GetRootTrack().front();
    const STracePoint& tip = m_trace->GetTipTrack().front();
    EXPECT_NEAR(root.position.x, 100.0f, 1e-3f);
    EXPECT_NEAR(root.position.y, 200.0f, 1e-3f);
    EXPECT_NEAR(root.position.z, 10.0f, 1e-3f);
    EXPECT_NEAR(tip.position.z, 10.0f + 2.0f * m_trace->GetWeaponLength(), 1e-2f);
    // A sample taken in this frame starts with age zero.
    EXPECT_FLOAT_EQ(tip.time, 0.0f);
}

TEST_F(WeaponTraceTest, OwnerOnTheGroundLeavesNoTrace)
{
    ASSERT_TRUE(m_trace->AttachToModel(m_owner, 1));
    m_trace->Show();
    // The other tests also use x and y of zero but a height of 10, and they do get samples. The
    // zero height is what stops the sampling here.
    m_trace->SetOwnerPosition(0.0f, 0.0f, 0.0f);
    for (int i = 0; i < 3; ++i)
        Frame();
    EXPECT_TRUE(m_trace->GetRootTrack().empty());
}

TEST_F(WeaponTraceTest, HiddenRibbonAgesOut)
{
    ASSERT_TRUE(m_trace->AttachToModel(m_owner, 1));
    m_trace->SetOwnerPosition(0.0f, 0.0f, 10.0f);
    m_trace->Show();
    for (int i = 0; i < 20; ++i)
        Frame();
    // Samples of one lifetime stay, plus the first one past it, which bounds the curve.
    const auto& tip = m_trace->GetTipTrack();
    EXPECT_EQ(tip.size(), m_trace->GetRootTrack().size());
    ASSERT_GE(tip.size(), 2u);
    // The oldest sample is at the back. Removing it too would end the curve before the full
    // lifetime, so one sample beyond 0.18 s is kept.
    EXPECT_GT(tip.back().time, 0.18f);
    EXPECT_LE(tip[tip.size() - 2].time, 0.18f);

    m_trace->Hide();
    // The tip variable refers to the live track, so its size has to be copied to compare it with
    // the next frame.
    std::size_t previous = tip.size();
    for (int i = 0; i < 12; ++i)
    {
        Frame();
        EXPECT_LE(tip.size(), previous);
        previous = tip.size();
    }
    EXPECT_EQ(tip.size(), 1u); // only the over-age sample remains, which draws nothing
    std::vector<STraceVertex> strip;
    EXPECT_FALSE(CWeaponTrace::BuildStrip(m_trace->GetRootTrack(), tip, 0.18f, 0.003f, strip));
}

// The trace is attached, shown, textured and sampled before it is returned, so that a value the
// pool failed to clear would show up in the new one.
TEST_F(WeaponTraceTest, PoolReturnsClearedTraces)
{
    ASSERT_TRUE(m_trace->AttachToModel(m_owner, 1));
    m_trace->SetOwnerPosition(0.0f, 0.0f, 10.0f);
    m_trace->Show();
    m_trace->UseTexture();
    Frame();
    CWeaponTrace::Delete(m_trace);
    // Stored in the member again, so that teardown returns this trace and not the one already
    // given back.
    m_trace = CWeaponTrace::New();
    EXPECT_EQ(m_trace->GetOwner(), nullptr);
    EXPECT_TRUE(m_trace->GetTipTrack().empty());
    EXPECT_FALSE(m_trace->IsShown());
    EXPECT_FALSE(m_trace->IsTextureMode());
}

TEST_F(WeaponTraceTest, RenderBuildsTheStripAndRestoresStates)
{
    CStateManager& states = CStateManager::Instance();
    m_trace->Render(); // unattached: nothing to draw
    EXPECT_TRUE(m_trace->GetStrip().empty());

    ASSERT_TRUE(m_trace->AttachToModel(m_owner, 1));
    m_trace->SetOwnerPosition(0.0f, 0.0f, 10.0f);
    m_trace->Show();
    for (int i = 0; i < 4; ++i)
    {
        // The turn changes from frame to frame while the samples build up, and four frames leave
        // enough of them for a strip.
        m_trace->SetOwnerRotation(30.0f * static_cast<float>(i));
        Frame();
    }
    // The states are read before drawing and compared afterwards, because the state cache is
    // shared and a value left behind would affect whatever is drawn next.
    const D3DRENDERSTATETYPE saved[] = {D3DRS_CULLMODE,  D3DRS_ALPHABLENDENABLE, D3DRS_SRCBLEND,
                                        D3DRS_DESTBLEND, D3DRS_ALPHATESTENABLE,  D3DRS_ZENABLE,
                                        D3DRS_ZFUNC,     D3DRS_ZWRITEENABLE};
    std::vector<uint32_t> before;
    for (const D3DRENDERSTATETYPE state : saved)
        before.push_back(states.GetRenderState(state));
    const uint32_t fvf = states.GetFVF();

    m_trace->Render();
    // Two pairs are the least that form a surface, and an even count shows that no tip lacks its
    // root.
    EXPECT_GE(m_trace->GetStrip().size(), 4u);
    EXPECT_EQ(m_trace->GetStrip().size() % 2, 0u);
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(states.GetRenderState(saved[i]), before[i]) << saved[i];
    EXPECT_EQ(states.GetFVF(), fvf);
    EXPECT_EQ(states.GetRenderState(D3DRS_LIGHTING), 1u);
}
