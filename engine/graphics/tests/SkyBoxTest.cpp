/*
 * Checks the sky box at three depths: colour and vertex arithmetic on its own, geometry and
 * transitions read back from the faces, and pixels drawn on a device. A typical test sets render
 * mode, gradient levels and scale, calls Refresh to build the quads, hands over colours, calls
 * StartTransition, and then Update works out the current colours and matrices. Refresh comes
 * before the colours because they are written into quads that already exist. Time comes from a
 * millisecond clock whose offset the tests move, or from a fixed-step timer for the clouds, so no
 * test waits.
 */
#include "ImageFixtures.h"
#include "ResourceFixture.h"

#include "base/Timer.h"
#include "graphics/SkyBox.h"
#include "graphics/StateManager.h"
#include "platform/time/Clock.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Colours go in as floats in r, g, b, a order but are read back packed as ARGB, so kRed shows up
// as 0xFFFF0000 and kBlue as 0xFF0000FF.
constexpr D3DCOLORVALUE kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr D3DCOLORVALUE kGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr D3DCOLORVALUE kBlue{0.0f, 0.0f, 1.0f, 1.0f};
constexpr D3DCOLORVALUE kWhite{1.0f, 1.0f, 1.0f, 1.0f};

TEST(SkyCornerColor, BlendsFromStartToEndAndStops)
{
    CSkyObjectQuad::CornerColor color;
    color.start = {0.0f, 0.0f, 0.0f, 0.0f};
    color.end = kWhite;
    color.duration = 1000;
    color.startTime = 5000;
    color.active = true;

    struct Case
    {
        uint32_t now;
        uint32_t argb;
        bool changing;
    };
    // The cases run in order on one object. At 5000 nothing has elapsed yet, but the corner still
    // counts as changing; at 6000 the full 1000 ms have passed, so the end colour is reached and
    // Update returns false. The 9000 case then shows that a resting corner keeps its colour.
    const Case cases[] = {
        {5000, 0x00000000u, true},
        {5500, 0x7F7F7F7Fu, true}, // 127.5 truncated
        {6000, 0xFFFFFFFFu, false},
        {9000, 0xFFFFFFFFu, false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(color.Update(c.now), c.changing) << c.now;
        EXPECT_EQ(color.current, c.argb) << c.now;
    }
    EXPECT_FALSE(color.active) << "a corner that reached its end colour rests";
}

TEST(SkyCornerColor, ZeroDurationJumpsToTheEndColour)
{
    CSkyObjectQuad::CornerColor color;
    color.start = kRed;
    color.end = kBlue;
    color.duration = 0;
    color.active = true;
    // Elapsed time over duration would be 0 / 0 here, so a zero duration has to count as finished
    // on the first call.
    EXPECT_FALSE(color.Update(0));
    EXPECT_EQ(color.current, 0xFF0000FFu);
}

// The corner-to-vertex map turns corner order into triangle-strip order.
TEST(SkyQuad, CornersLandInStripOrder)
{
    // Each corner carries its own number as x, so reading x back tells which corner landed in
    // which slot: corners 1 and 2 swap places, 0 and 3 stay.
    CSkyObjectQuad quad;
    for (uint32_t corner = 0; corner < 4; ++corner)
        quad.SetVertex(corner, PDTVertex{D3DXVECTOR3(float(corner), 0.0f, 0.0f), 0, D3DXVECTOR2()});
    const auto& v = quad.GetVertices();
    EXPECT_EQ(v[0].position.x, 0.0f);
    EXPECT_EQ(v[1].position.x, 2.0f);
    EXPECT_EQ(v[2].position.x, 1.0f);
    EXPECT_EQ(v[3].position.x, 3.0f);
}

TEST(SkyBoxFaces, GradientModeBuildsOneQuadPerBand)
{
    CSkyBox sky;
    sky.SetRenderMode(CSkyObject::SKY_RENDER_MODE_DIFFUSE);
    sky.SetGradientLevel(3, 2);
    sky.Refresh();
    // Three upper and two lower bands make five quads on each side face, while the caps and the
    // cloud layer keep one. The assert stops the test before the indexing below could run past the
    // end.
    for (uint32_t face = CSkyBox::FACE_FRONT; face <= CSkyBox::FACE_RIGHT; ++face)
        ASSERT_EQ(sky.GetFace(face).quads.size(), 5u) << face;
    EXPECT_EQ(sky.GetFace(CSkyBox::FACE_TOP).quads.size(), 1u);
    EXPECT_EQ(sky.GetFace(CSkyBox::FACE_BOTTOM).quads.size(), 1u);
    EXPECT_EQ(sky.GetCloudFace().quads.size(), 1u);

    const auto& front = sky.GetFace(CSkyBox::FACE_FRONT).quads;
    // Band 0's upper edge is the top of the box; the last lower band ends at its bottom.
    EXPECT_EQ(front[0].GetCornerVertex(1).position, D3DXVECTOR3(1, -1, 1));
    EXPECT_EQ(front[0].GetCornerVertex(3).position, D3DXVECTOR3(-1, -1, 1));
    // The upper half runs from z = 1 down to 0 in three equal bands, so band 0 ends at 1 - 1/3 =
    // 2/3. Corners 0 and 2 lie on a band's lower edge, corners 1 and 3 on its upper edge.
    EXPECT_NEAR(front[0].GetCornerVertex(0).position.z, 2.0f / 3.0f, 1e-6f);
    EXPECT_EQ(front[2].GetCornerVertex(0).position.z, 0.0f) << "the upper bands end at the horizon";
    // Lower bands follow the upper ones in the same list, so index 3 is the first below the
    // horizon and starts where index 2 ended.
    EXPECT_EQ(front[3].GetCornerVertex(1).position.z, 0.0f);
    EXPECT_EQ(front[4].GetCornerVertex(0).position, D3DXVECTOR3(1, -1, -1));
    EXPECT_EQ(front[4].GetCornerVertex(2).position, D3DXVECTOR3(-1, -1, -1));
    EXPECT_EQ(sky.GetFace(CSkyBox::FACE_LEFT).quads[0].GetCornerVertex(3).position, D3DXVECTOR3(-1, 1, 1));
}

TEST(SkyBoxFaces, GradientWithoutLevelsBuildsNothing)
{
    CSkyBox sky;
    // No render mode is set: a new sky box already builds from gradient levels, as the colour
    // tests below rely on too.
    sky.SetGradientLevel(0, 0);
    sky.Refresh();
    for (uint32_t face = 0; face < CSkyBox::FACE_COUNT; ++face)
        EXPECT_TRUE(sky.GetFace(face).quads.empty());
    EXPECT_TRUE(sky.GetCloudFace().quads.empty()) << "not even the cloud layer";
}

TEST(SkyBoxFaces, TexturedModeBuildsOneQuadPerFace)
{
    CSkyBox sky;
    sky.SetRenderMode(CSkyObject::SKY_RENDER_MODE_TEXTURE);
    sky.Refresh();
    for (uint32_t face = 0; face < CSkyBox::FACE_COUNT; ++face)
        ASSERT_EQ(sky.GetFace(face).quads.size(), 1u);
    EXPECT_EQ(sky.GetFace(CSkyBox::FACE_FRONT).name, "front");
    EXPECT_EQ(sky.GetFace(CSkyBox::FACE_BOTTOM).name, "bottom");
    const CSkyObjectQuad& top = sky.GetFace(CSkyBox::FACE_TOP).quads[0];
    EXPECT_EQ(top.GetCornerVertex(0).position, D3DXVECTOR3(1, -1, 1));
    // Pairs are u, v by corner. Corners 0 and 2 take v = 1 and corners 1 and 3 take v = 0, while u
    // changes between the corner pairs 0-1 and 2-3.
    const float texCoords[4][2] = {{0, 1}, {0, 0}, {1, 1}, {1, 0}};
    for (uint32_t corner = 0; corner < 4; ++corner)
    {
        EXPECT_EQ(top.GetCornerVertex(corner).texCoord.x, texCoords[corner][0]) << corner;
        EXPECT_EQ(top.GetCornerVertex(corner).texCoord.y, texCoords[corner][1]) << corner;
    }
}

TEST(SkyBoxColors, GradientRecordsColourTheBandsAndCaps)
{
    CSkyBox sky;
    sky.SetGradientLevel(1, 1);
    sky.Refresh();
    // One record per band, from the top down: the first colour is the band's upper edge, the
    // second its lower edge. The top cap repeats the very first colour and the bottom cap the very
    // last. Start and end lists are the same, so the expected colours do not depend on how far the
    // transition has run.
    const CSkyBox::TGradientColor records[] = {{kRed, kGreen}, {kBlue, kWhite}};
    sky.SetSkyColor(records, records);
    // All four cloud corners take the first entry, so kBlue appears nowhere in the result.
    const D3DCOLORVALUE cloud[] = {kGreen, kBlue};
    sky.SetCloudColor(cloud, cloud);
    sky.StartTransition();
    EXPECT_TRUE(sky.IsTransitionRunning());
    // StartTransition only marks the corners as running; it takes an Update to finish them. The
    // offset goes back to 0 straight after, so later tests do not inherit a shifted clock.
    platform::SetMillisecondClockOffset(1000);
    sky.Update();
    platform::SetMillisecondClockOffset(0);
    EXPECT_FALSE(sky.IsTransitionRunning()) << "every corner reached its colour";

    const auto& back = sky.GetFace(CSkyBox::FACE_BACK).quads;
    EXPECT_EQ(back[0].GetCornerVertex(1).diffuse, 0xFFFF0000u) << "upper edge: first colour";
    EXPECT_EQ(back[0].GetCornerVertex(0).diffuse, 0xFF00FF00u) << "lower edge: second colour";
    EXPECT_EQ(back[1].GetCornerVertex(3).diffuse, 0xFF0000FFu);
    EXPECT_EQ(back[1].GetCornerVertex(2).diffuse, 0xFFFFFFFFu);
    for (uint32_t corner = 0; corner < 4; ++corner)
    {
        EXPECT_EQ(sky.GetFace(CSkyBox::FACE_TOP).quads[0].GetCornerVertex(corner).diffuse, 0xFFFF0000u);
        EXPECT_EQ(sky.GetFace(CSkyBox::FACE_BOTTOM).quads[0].GetCornerVertex(corner).diffuse, 0xFFFFFFFFu);
        EXPECT_EQ(sky.GetCloudFace().quads[0].GetCornerVertex(corner).diffuse, 0xFF00FF00u);
    }
}

TEST(SkyBoxColors, BandsAndCloudsTurnFromTheirFirstToTheirSecondColours)
{
    CSkyBox sky;
    sky.SetGradientLevel(1, 1);
    sky.Refresh();
    const CSkyBox::TGradientColor from[] = {{kRed, kRed}, {kRed, kRed}};
    const CSkyBox::TGradientColor to[] = {{kBlue, kBlue}, {kBlue, kBlue}};
    // Long enough that the real time the test itself takes does not show in the colours.
    sky.SetSkyColor(from, to, 100000);
    const D3DCOLORVALUE cloudFrom[] = {kWhite};
    const D3DCOLORVALUE cloudTo[] = {kGreen};
    sky.SetCloudColor(cloudFrom, cloudTo, 100000);
    sky.StartTransition();
    sky.Update();
    const uint32_t start = sky.GetFace(CSkyBox::FACE_TOP).quads[0].GetCornerVertex(0).diffuse;
    // One colour step lasts 100000 / 255, about 392 ms. Fractions are cut off, so red already
    // reads 254 a few milliseconds after the start, which the tolerance of 1 allows.
    EXPECT_NEAR(int((start >> 16) & 0xFF), 0xFF, 1) << "starts at the first colour";
    EXPECT_NEAR(int(start & 0xFF), 0x00, 1);

    platform::SetMillisecondClockOffset(50000);
    sky.Update();
    const uint32_t half = sky.GetFace(CSkyBox::FACE_FRONT).quads[0].GetCornerVertex(1).diffuse;
    // Half of 255 is 127.5, cut to 127, which is within 1 of 0x80. Red would drop to 126 only some
    // 196 ms later, and that is the room this check leaves for a slow run.
    EXPECT_NEAR(int((half >> 16) & 0xFF), 0x80, 1) << "half-way red";
    EXPECT_NEAR(int(half & 0xFF), 0x80, 1) << "half-way blue";
    EXPECT_TRUE(sky.IsTransitionRunning());

    platform::SetMillisecondClockOffset(200000);
    sky.Update();
    platform::SetMillisecondClockOffset(0);
    EXPECT_FALSE(sky.IsTransitionRunning());
    EXPECT_EQ(sky.GetFace(CSkyBox::FACE_BOTTOM).quads[0].GetCornerVertex(2).diffuse, 0xFF0000FFu);
    EXPECT_EQ(sky.GetCloudFace().quads[0].GetCornerVertex(3).diffuse, 0xFF00FF00u);
}

TEST(SkyBoxColors, FewerRecordsThanBandsLeaveTheRestAlone)
{
    CSkyBox sky;
    sky.SetGradientLevel(2, 2);
    sky.Refresh();
    // Four bands but one record: only band 0 gets a colour, and the last band, index 3, keeps a
    // diffuse of 0. The empty lists that follow must neither fail nor undo the colour already set.
    const CSkyBox::TGradientColor records[] = {{kRed, kRed}};
    sky.SetSkyColor(records, records);
    sky.SetSkyColor({}, {});
    sky.SetCloudColor({}, {});
    sky.StartTransition();
    sky.Update();
    const auto& front = sky.GetFace(CSkyBox::FACE_FRONT).quads;
    EXPECT_EQ(front[0].GetCornerVertex(0).diffuse, 0xFFFF0000u);
    EXPECT_EQ(front[3].GetCornerVertex(0).diffuse, 0u);
}

// The sky is never handed a camera: Update finds the current one by itself. The manager is
// declared before the sky, so it is built first and destroyed last.
class SkyBoxCamera : public ::testing::Test
{
protected:
    CCameraManager m_cameras;
    CSkyBox m_sky;

    void MoveEye(float x, float y, float z)
    {
        m_cameras.GetCurrentCamera()->SetViewParams(D3DXVECTOR3(x, y, z), D3DXVECTOR3(x, y + 100.0f, z),
                                                    D3DXVECTOR3(0, 0, 1));
    }
};

TEST_F(SkyBoxCamera, FollowsTheEyeAndKeepsTheCloudsAbove)
{
    m_sky.SetScale(10.0f, 20.0f, 30.0f);
    m_sky.SetCloudScale(4.0f, 5.0f);
    m_sky.SetCloudHeight(700.0f);
    MoveEye(100.0f, 200.0f, 300.0f);
    m_sky.Update();
    const D3DXMATRIX& sky = m_sky.GetSkyMatrix();
    EXPECT_EQ(D3DXVECTOR3(sky._41, sky._42, sky._43), D3DXVECTOR3(100, 200, 300));
    EXPECT_EQ(D3DXVECTOR3(sky._11, sky._22, sky._33), D3DXVECTOR3(10, 20, 30));
    const D3DXMATRIX& cloud = m_sky.GetCloudMatrix();
    // The cloud layer sits at eye height plus cloud height, 300 + 700 = 1000. Cloud scale covers x
    // and y only, so _33 stays 1.
    EXPECT_EQ(D3DXVECTOR3(cloud._41, cloud._42, cloud._43), D3DXVECTOR3(100, 200, 1000));
    EXPECT_EQ(D3DXVECTOR3(cloud._11, cloud._22, cloud._33), D3DXVECTOR3(4, 5, 1));

    // A new scale rebuilds the matrix; the next update puts it back at the unmoved eye.
    m_sky.SetScale(2.0f, 2.0f, 2.0f);
    EXPECT_EQ(m_sky.GetSkyMatrix()._41, 0.0f);
    m_sky.Update();
    EXPECT_EQ(m_sky.GetSkyMatrix()._41, 100.0f);
    MoveEye(-5.0f, 0.0f, 0.0f);
    m_sky.Update();
    EXPECT_EQ(m_sky.GetSkyMatrix()._41, -5.0f);
}

// The sky box drawn on the OpenGL device with the camera in its centre.
class SkyBoxDrawing : public CResourceFixture
{
protected:
    void SetUp() override
    {
        CResourceFixture::SetUp();
        CScreen::SetPerspective(60.0f, float(kWidth) / float(kHeight), 10.0f, 100000.0f);
        CStateManager::Instance().SetRenderState(D3DRS_ZFUNC, D3DCMP_LESSEQUAL);
        // The element type is deduced from the first entry alone, which is why only that one
        // spells out std::pair. Each picture is 4 x 4, hence 16 pixels of one colour.
        for (const auto& [name, argb] :
             {std::pair{"red.tga", 0xFFFF0000u}, {"green.tga", 0xFF00FF00u}, {"blue.tga", 0xFF0000FFu}})
            WriteFile(name, fixtures::MakeTGA(4, 4, fixtures::Solid(16, argb), true));
        // Faces end up 1000 units from the eye, well between the near plane at 10 and the far
        // plane at 100000.
        m_sky.SetScale(1000.0f, 1000.0f, 1000.0f);
    }

    void TearDown() override
    {
        // Members are destroyed only after TearDown has returned, so the sky has to let go of its
        // resources here, before the base fixture takes its own down.
        m_sky.Destroy();
        CResourceFixture::TearDown();
    }

    // Draws the sky seen from the origin towards a direction on the horizon and reads the
    // centre pixel.
    uint32_t Look(float dx, float dy, int y = kHeight / 2)
    {
        // Opaque black is the background, so a result of 0xFF000000 means that no face covered the
        // pixel.
        CScreen::SetClearColor(0, 0, 0, 1);
        CScreen::Clear();
        CScreen::SetEyeCamera(0, 0, 0, dx * 100.0f, dy * 100.0f, 0, 0, 0, 1);
        // Update must follow the camera change and precede Render, since it moves the box to the
        // eye and advances the colours.
        m_sky.Update();
        m_sky.Render();
        Capture();
        return At(kWidth / 2, y);
    }

    CSkyBox m_sky;
};

TEST_F(SkyBoxDrawing, TexturedFacesStopAtTheFirstFaceWithoutPicture)
{
    m_sky.SetRenderMode(CSkyObject::SKY_RENDER_MODE_TEXTURE);
    m_sky.SetFaceTexture("red.tga", CSkyBox::FACE_FRONT);
    m_sky.SetFaceTexture("green.tga", CSkyBox::FACE_LEFT); // the back face is never set
    m_sky.SetFaceTexture("blue.tga", 6);                   // no such face
    m_sky.Refresh();
    EXPECT_EQ(Look(0, -1), 0xFFFF0000u) << "front";
    EXPECT_EQ(Look(1, 0), 0xFF000000u) << "left comes after the missing back face";
    EXPECT_EQ(m_sky.FindTexture("blue.tga"), nullptr);
}

TEST_F(SkyBoxDrawing, FacesSharingAPictureAllDrawIt)
{
    m_sky.SetRenderMode(CSkyObject::SKY_RENDER_MODE_TEXTURE);
    m_sky.SetFaceTexture("red.tga", CSkyBox::FACE_FRONT);
    m_sky.SetFaceTexture("red.tga", CSkyBox::FACE_BACK);
    // Front, back and left are consecutive faces. Left can only show green if the back face, which
    // reuses the front's picture, counts as having one.
    m_sky.SetFaceTexture("green.tga", CSkyBox::FACE_LEFT);
    m_sky.Refresh();
    EXPECT_EQ(m_sky.GetFace(CSkyBox::FACE_BACK).textureFileName, "red.tga");
    EXPECT_EQ(Look(0, 1), 0xFFFF0000u) << "back";
    EXPECT_EQ(Look(1, 0), 0xFF00FF00u) << "left";

    m_sky.ReleaseTextures();
    EXPECT_EQ(Look(0, -1), 0xFF000000u) << "without pictures nothing is drawn";
}

TEST_F(SkyBoxDrawing, GradientBandsShowTheirVertexColours)
{
    m_sky.SetGradientLevel(1, 1);
    m_sky.Refresh();
    const CSkyBox::TGradientColor records[] = {{kRed, kRed}, {kBlue, kBlue}};
    m_sky.SetSkyColor(records, records);
    m_sky.StartTransition();
    // The view is 60 degrees high, so its top edge meets the front wall at about 1000 * tan(30) =
    // 577, below the wall's upper edge at 1000. Rows near the top and bottom of the screen
    // therefore still show the front bands and not the caps.
    EXPECT_EQ(Look(0, -1, 10), 0xFFFF0000u) << "above the horizon";
    EXPECT_EQ(Look(0, -1, kHeight - 10), 0xFF0000FFu) << "below the horizon";
    uint32_t colorOp = 0;
    CStateManager::Instance().GetTextureStageState(0, D3DTSS_COLOROP, &colorOp);
    EXPECT_EQ(colorOp, uint32_t(D3DTOP_MODULATE)) << "the stage operation is put back";
    EXPECT_EQ(CStateManager::Instance().GetRenderState(D3DRS_ZENABLE), 0u);
}

TEST_F(SkyBoxDrawing, CloudOffsetsScrollAndWrapToZero)
{
    // The timer is not passed to the sky; RenderCloud picks up its time, so it has to exist before
    // the first cloud pass.
    CTimer timer;
    timer.UseFixedStep();
    m_sky.SetCloudTexture("green.tga");
    m_sky.SetCloudScrollSpeed(40.0f, 0.0f);
    m_sky.SetCloudTextureScale(3.0f, 4.0f);
    m_sky.SetCloudHeight(500.0f);
    m_sky.SetRenderMode(CSkyObject::SKY_RENDER_MODE_TEXTURE);
    m_sky.Refresh();

    m_sky.RenderCloud(); // time 0
    EXPECT_EQ(m_sky.GetCloudScrollOffset().x, 0.0f);
    timer.Advance(); // +17 ms
    m_sky.RenderCloud();
    // 40 per second over 17 ms is 0.68. The next 16 ms add 0.64, and the sum of 1.32 passes 1,
    // which resets the offset to 0 instead of keeping the 0.32 left over.
    EXPECT_NEAR(m_sky.GetCloudScrollOffset().x, 0.68f, 1e-5f);
    timer.Advance(); // +16 ms: 1.32 wraps to exactly 0
    m_sky.RenderCloud();
    EXPECT_EQ(m_sky.GetCloudScrollOffset().x, 0.0f);
    const D3DXMATRIX& texture = m_sky.GetCloudTextureMatrix();
    // A two-component texture coordinate takes its shift from the matrix's third row, so _31 is
    // the x scroll. RenderCloud builds this matrix before it advances the offset, so it still
    // holds 0.68 while the offset is already 0.
    EXPECT_NEAR(texture._31, 0.68f, 1e-5f) << "the frame draws the offset it started with";
    EXPECT_EQ(texture._11, 3.0f);
    EXPECT_EQ(texture._22, 4.0f);

    D3DMATRIX projection{};
    CStateManager::Instance().GetTransform(D3DTS_PROJECTION, &projection);
    D3DXMATRIX expected;
    // The factor 0.017453292 turns degrees into radians. _11 is cot(30 degrees) over the aspect
    // ratio, so it shows whether the camera's view angle is in place again.
    D3DXMatrixPerspectiveFovRH(&expected, 60.0f * 0.017453292f, float(kWidth) / float(kHeight), 10.0f, 100000.0f);
    EXPECT_NEAR(projection._11, expected._11, 1e-4f) << "the camera projection is put back";
    // Blending remains on after the cloud pass, so whatever is drawn next starts with these
    // states.
    EXPECT_EQ(CStateManager::Instance().GetRenderState(D3DRS_ALPHABLENDENABLE), 1u);
    EXPECT_EQ(CStateManager::Instance().GetRenderState(D3DRS_DESTBLEND), uint32_t(D3DBLEND_INVSRCALPHA));
}
} // namespace
