// Trails behind flying effects: points expire after the trail's length, segments become
// camera-facing strips whose width follows the shape setting, and drawing leaves the render
// states as it found them.
#include "actor/FlyTrace.h"
#include "actor/FlyingData.h"

#include "base/Timer.h"
#include "graphics/Camera.h"
#include "graphics/CameraManager.h"
#include "graphics/StateManager.h"
#include "graphics/tests/RecordingDevice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace
{
// A trace is fed positions under a stepped clock, and the tests check which points it keeps, the
// quads it builds from them and the device calls its rendering makes. FlyTraceTest passes camera,
// frustum and time to BuildQuads itself and needs no device; FlyTraceRenderTest adds a recording
// device and a state manager, and a camera only on request. With the eye at y = -500 looking at
// the origin, the depth of a point is its y plus 500.
const D3DXVECTOR3 kEye(0.0f, -500.0f, 0.0f);

// Used between the two vertices on either side of a trail point, so the result is the width of the
// strip there.
float Distance(const CFlyTrace::SVertex& a, const CFlyTrace::SVertex& b)
{
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}

// The view of the camera must be set before this call. The projection angle is given in radians,
// 0.785398, and again as 45 degrees to the frustum; the near and far planes, 1 and 10000, must
// also agree in both calls.
void BuildFrustum(const CCamera& camera, Frustum& frustum)
{
    D3DXMATRIX projection;
    D3DXMatrixPerspectiveFovRH(&projection, 0.78539816f, 4.0f / 3.0f, 1.0f, 10000.0f);
    D3DXMATRIX viewProjection;
    D3DXMatrixMultiply(&viewProjection, &camera.GetViewMatrix(), &projection);
    frustum.BuildViewFrustum(viewProjection, 1.0f, 10000.0f, 45.0f, 4.0f / 3.0f, camera.GetEye(), camera.GetView());
}

class FlyTraceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // With fixed steps the ages of the points depend on the number of Advance calls and not on
        // how fast the test runs.
        m_timer.UseFixedStep();
        m_timer.Advance();
        m_camera.SetViewParams(kEye, D3DXVECTOR3(0.0f, 0.0f, 0.0f), D3DXVECTOR3(0.0f, 0.0f, 1.0f));
        BuildFrustum(m_camera, m_frustum);
        m_trace = CFlyTrace::New();
    }

    void TearDown() override
    {
        // The trace is given back before the system that handed it out is destroyed.
        CFlyTrace::Delete(m_trace);
        CFlyTrace::DestroySystem();
    }

    // The colour is the same for each trail, and the width test expects it back unchanged in the
    // vertices.
    void Create(bool rect, float size, float length)
    {
        SFlyAttachment attachment;
        attachment.tailColor = 0x80FF4020;
        attachment.tailSize = size;
        attachment.tailLength = length;
        attachment.tailRectShape = rect;
        m_trace->Create(attachment);
    }

    // Moves the game clock forward by at least ms milliseconds.
    void Wait(uint32_t ms)
    {
        // The loop ends on the first step at or past this time, so a wait can overshoot by part of
        // a step. Tests that need an exact age measure it instead of assuming ms.
        const uint32_t until = m_timer.GetCurrentMillisecond() + ms;
        while (m_timer.GetCurrentMillisecond() < until)
            m_timer.Advance();
    }

    // Ages are taken at the moment of this call, so the clock must not move between computing an
    // expected width and building the quads.
    std::vector<CFlyTrace::SQuad> Quads()
    {
        std::vector<CFlyTrace::SQuad> quads;
        m_trace->BuildQuads(m_camera, m_frustum, m_timer.GetCurrentSecond(), quads);
        return quads;
    }

    CTimer m_timer;
    CCamera m_camera;
    Frustum m_frustum;
    CFlyTrace* m_trace = nullptr;
};

TEST_F(FlyTraceTest, PointsExpireAfterTheTrailLength)
{
    Create(false, 10.0f, 0.5f);
    for (int i = 0; i < 20; ++i)
    {
        m_trace->UpdateNewPosition(D3DXVECTOR3(static_cast<float>(i), 0.0f, 0.0f));
        Wait(100);
    }
    m_trace->UpdateNewPosition(D3DXVECTOR3(20.0f, 0.0f, 0.0f));
    const auto& points = m_trace->GetPoints();
    // Points are about 0.1 s apart, so a 0.5 s trail holds the ages 0, 0.1 and so on up to 0.5,
    // which makes six. Overshooting waits can push the oldest past the limit and leave five.
    ASSERT_GE(points.size(), 5u);
    EXPECT_LE(points.size(), 6u);
    EXPECT_FLOAT_EQ(points.front().position.x, 20.0f);
    const float now = m_timer.GetCurrentSecond();
    for (const SFlyTracePoint& point : points)
        EXPECT_LE(now - point.time, 0.5f + 1e-4f);
}

TEST_F(FlyTraceTest, APointExactlyOneLengthOldStays)
{
    Create(false, 10.0f, 0.0f);
    m_trace->UpdateNewPosition(D3DXVECTOR3(0.0f, 0.0f, 0.0f));
    // Both points get the same time, so their age of 0 does not exceed the length of 0.
    m_trace->UpdateNewPosition(D3DXVECTOR3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(m_trace->GetPoints().size(), 2u);
    m_timer.Advance();
    m_trace->UpdateNewPosition(D3DXVECTOR3(2.0f, 0.0f, 0.0f));
    // One step later both earlier points are older than 0 and go, leaving the new one.
    EXPECT_EQ(m_trace->GetPoints().size(), 1u);
}

TEST_F(FlyTraceTest, WidthFollowsTheShape)
{
    struct Case
    {
        bool rect;
        float olderWidth;
    };
    // The older point is 0.25 s old on a 1 s trail.
    const Case cases[] = {{true, 20.0f}, {false, 15.0f}};
    for (const Case& c : cases)
    {
        // Each shape starts without points, so that two updates give exactly one segment.
        m_trace->Clear();
        Create(c.rect, 10.0f, 1.0f);
        m_trace->UpdateNewPosition(D3DXVECTOR3(-50.0f, 0.0f, 0.0f));
        Wait(250);
        // Read before the second update, while the older point is still at the front of the list.
        const float olderAge = m_timer.GetCurrentSecond() - m_trace->GetPoints().front().time;
        m_trace->UpdateNewPosition(D3DXVECTOR3(0.0f, 0.0f, 0.0f));
        const auto quads = Quads();
        ASSERT_EQ(quads.size(), 1u);
        const auto& v = quads[0].vertices;
        // The newest point has age 0, so both shapes have the full width there: twice the size of
        // 10.
        EXPECT_NEAR(Distance(v[1], v[2]), 20.0f, 1e-3f) << c.rect;
        // The trail lasts 1 s, so the age is also the fraction of width lost: at 0.25 s the
        // tapered strip is 20 * 0.75 = 15 wide.
        const float expectedOlder = c.rect ? 20.0f : 20.0f * (1.0f - olderAge);
        EXPECT_NEAR(Distance(v[3], v[4]), expectedOlder, 1e-3f) << c.rect;
        // The tolerance of 0.5 allows the wait to overshoot by 25 ms, since 20 * 0.025 = 0.5.
        EXPECT_NEAR(expectedOlder, c.olderWidth, 0.5f);
        // The ends point along the flight: vertex 0 ahead of the newest point, 5 behind the oldest.
        EXPECT_NEAR(v[0].x, 10.0f, 1e-3f);
        // Each end reaches out by half the width at its point: at 0.25 s the tapered tail ends at
        // -57.5, the rectangular one at -60.
        EXPECT_NEAR(v[5].x, -50.0f - expectedOlder / 2.0f, 1e-3f);
        // Across the trail and facing the camera.
        EXPECT_NEAR(v[1].y, 0.0f, 1e-3f);
        // The flight runs along x and the view along y, so the strip spreads along z. Which side
        // vertex 1 lies on is left open.
        EXPECT_NEAR(std::fabs(v[1].z), 10.0f, 1e-3f);
        for (const CFlyTrace::SVertex& vertex : v)
            EXPECT_EQ(vertex.color, 0x80FF4020u);
    }
}

TEST_F(FlyTraceTest, SegmentsAreSortedByDepthAndCulled)
{
    Create(true, 5.0f, 10.0f);
    // The depths are -2500, -2400, 500, 600 and 700. The first segment has both ends behind the
    // eye; the second crosses it and is kept because its newer point is in front.
    m_trace->UpdateNewPosition(D3DXVECTOR3(0.0f, -3000.0f, 0.0f));
    m_trace->UpdateNewPosition(D3DXVECTOR3(10.0f, -2900.0f, 0.0f));
    m_trace->UpdateNewPosition(D3DXVECTOR3(60.0f, 0.0f, 0.0f));
    m_trace->UpdateNewPosition(D3DXVECTOR3(30.0f, 100.0f, 0.0f));
    m_trace->UpdateNewPosition(D3DXVECTOR3(0.0f, 200.0f, 0.0f));
    // The segment wholly behind the camera is skipped; the rest come nearest first, keyed by
    // the depth of their newer point.
    const auto quads = Quads();
    ASSERT_EQ(quads.size(), 3u);
    // The points are stored newest first, so walking them unsorted would give 700, 600, 500.
    EXPECT_NEAR(quads[0].key, 500.0f, 1e-3f);
    EXPECT_NEAR(quads[1].key, 600.0f, 1e-3f);
    EXPECT_NEAR(quads[2].key, 700.0f, 1e-3f);
}

TEST_F(FlyTraceTest, ClearAndThePoolResetTheTrace)
{
    Create(true, 5.0f, 1.0f);
    m_trace->UpdateNewPosition(D3DXVECTOR3(0.0f, 0.0f, 0.0f));
    m_trace->UpdateNewPosition(D3DXVECTOR3(1.0f, 0.0f, 0.0f));
    CFlyTrace::Delete(m_trace);
    m_trace = CFlyTrace::New();
    // Whichever trace New hands out, nothing of the earlier flight may be left in it.
    EXPECT_TRUE(m_trace->GetPoints().empty());
    m_trace->UpdateNewPosition(D3DXVECTOR3(0.0f, 0.0f, 0.0f));
    Wait(20);
    // A cleared trace has length 0: older points go at once.
    m_trace->UpdateNewPosition(D3DXVECTOR3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(m_trace->GetPoints().size(), 1u);
}

// The camera manager is not made in SetUp, so that a test can also render without one.
class FlyTraceRenderTest : public FlyTraceTest
{
protected:
    void SetUp() override
    {
        FlyTraceTest::SetUp();
        m_device = new RecordingDevice();
        m_states = std::make_unique<CStateManager>(m_device);
        Create(false, 10.0f, 1.0f);
    }

    void TearDown() override
    {
        // The device is released only after the state manager built on it is gone.
        m_cameras.reset();
        m_states.reset();
        m_device->Release();
        FlyTraceTest::TearDown();
    }

    // Render takes no arguments, so the current camera and the shared CScreen frustum must both be
    // set, and to the same view.
    void UseCamera()
    {
        m_cameras = std::make_unique<CCameraManager>();
        m_cameras->GetCurrentCamera()->SetViewParams(kEye, D3DXVECTOR3(0.0f, 0.0f, 0.0f),
                                                     D3DXVECTOR3(0.0f, 0.0f, 1.0f));
        BuildFrustum(*m_cameras->GetCurrentCamera(), CScreen::GetFrustum());
    }

    RecordingDevice* m_device = nullptr;
    std::unique_ptr<CStateManager> m_states;
    std::unique_ptr<CCameraManager> m_cameras;
};

TEST_F(FlyTraceRenderTest, OnePointDrawsNothing)
{
    UseCamera();
    m_trace->UpdateNewPosition(D3DXVECTOR3(0.0f, 0.0f, 0.0f));
    // Setup calls are dropped from the record, so whatever is left comes from Render.
    m_device->Clear();
    m_trace->Render();
    // One point makes no segment, and then not even a render state is touched.
    EXPECT_TRUE(m_device->calls.empty());
}

TEST_F(FlyTraceRenderTest, DrawsEachSegmentAsAStripAndRestoresTheStates)
{
    UseCamera();
    m_trace->UpdateNewPosition(D3DXVECTOR3(-100.0f, 0.0f, 0.0f));
    m_trace->UpdateNewPosition(D3DXVECTOR3(-50.0f, 0.0f, 0.0f));
    m_trace->UpdateNewPosition(D3DXVECTOR3(0.0f, 0.0f, 0.0f));
    const uint32_t zFunc = m_states->GetRenderState(D3DRS_ZFUNC);
    const uint32_t destBlend = m_states->GetRenderState(D3DRS_DESTBLEND);
    const uint32_t alphaFunc = m_states->GetRenderState(D3DRS_ALPHAFUNC);
    m_device->Clear();
    m_trace->Render();
    // Three points make two segments, with one strip each.
    EXPECT_EQ(m_device->Count("DrawPrimitiveUP", D3DPT_TRIANGLESTRIP), 2u);
    const RecordingDevice::Call* draw = m_device->Last("DrawPrimitiveUP");
    ASSERT_NE(draw, nullptr);
    // Four triangles in a strip take six vertices, the six of a quad; the next value is the vertex
    // stride in bytes.
    EXPECT_EQ(draw->b, 4u);
    EXPECT_EQ(draw->c, 24u);
    EXPECT_EQ(m_device->Count("SetFVF", CFlyTrace::kFVF), 1u);
    EXPECT_EQ(m_states->GetRenderState(D3DRS_ZFUNC), zFunc);
    EXPECT_EQ(m_states->GetRenderState(D3DRS_DESTBLEND), destBlend);
    EXPECT_EQ(m_states->GetRenderState(D3DRS_ALPHAFUNC), alphaFunc);
}

TEST_F(FlyTraceRenderTest, WithoutACameraNothingIsDrawnAndSavedStatesComeBack)
{
    m_trace->UpdateNewPosition(D3DXVECTOR3(-50.0f, 0.0f, 0.0f));
    m_trace->UpdateNewPosition(D3DXVECTOR3(0.0f, 0.0f, 0.0f));
    const D3DRENDERSTATETYPE saved[] = {D3DRS_ZFUNC,           D3DRS_CULLMODE,  D3DRS_ALPHABLENDENABLE,
                                        D3DRS_SRCBLEND,        D3DRS_DESTBLEND, D3DRS_BLENDOP,
                                        D3DRS_ALPHATESTENABLE, D3DRS_ALPHAFUNC, D3DRS_ALPHAREF};
    std::vector<uint32_t> before;
    for (const D3DRENDERSTATETYPE state : saved)
        before.push_back(m_states->GetRenderState(state));
    // Lighting is not among the restored states. It is switched on here so that the 0 found at the
    // end must come from Render, which turns it off even when it draws nothing.
    m_states->SetRenderState(D3DRS_LIGHTING, 1);
    m_device->Clear();
    m_trace->Render();
    EXPECT_EQ(m_device->Count("DrawPrimitiveUP"), 0u);
    for (std::size_t i = 0; i < std::size(saved); ++i)
        EXPECT_EQ(m_states->GetRenderState(saved[i]), before[i]) << saved[i];
    EXPECT_EQ(m_states->GetRenderState(D3DRS_LIGHTING), 0u);
}
} // namespace
