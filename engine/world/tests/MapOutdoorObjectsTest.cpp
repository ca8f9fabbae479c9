#include "AreaModelFixture.h"
#include "TerrainFixture.h"

#include "base/Timer.h"
#include "graphics/CullingManager.h"
#include "graphics/LightManager.h"
#include "graphics/StateManager.h"
#include "model/EffectManager.h"
#include "resource/ResourceManager.h"
#include "world/MapOutdoor.h"
#include "world/SpeedTreeDirectX.h"

#include <gtest/gtest.h>

namespace
{
using namespace terrainfiles;

constexpr uint32_t kHouse = 100;
constexpr float kCell = 25600.0f;

// A map one cell wide and three long whose third cell holds a big red house on white ground,
// seen from above.
class MapOutdoorObjectsTest : public CAreaModelFixture
{
protected:
    void SetUp() override
    {
        // Before the fixture's property manager: a map manager brings its own for a moment.
        CTilingSwitch::Use(false);
        CAreaModelFixture::SetUp();
        m_timer.UseFixedStep();
        m_lights.Initialize();
        m_effects = std::make_unique<CEffectManager>();
        m_culling = std::make_unique<CCullingManager>();
        WriteFile("house.gr2", modelwriter::WriteModel(BoxScene("house", 400.0f, false)));
        AddProperties({{kHouse, BuildingKeys("house.gr2")}});

        TFiles files{
            {"map\\Setting.txt", "ScriptType MapSetting\nCellScale 200\nHeightScale 1\nViewRadius 128\nMapSize 1 3\n"
                                 "TextureSet textureset\\white.txt\n"},
            {"textureset\\white.txt", "TextureSet\nTextureCount 1\nStart Texture001\n \"white.tga\" 1 1 0 0 1 0 0\n"
                                      "End Texture001\n"}};
        for (uint16_t y = 0; y < 3; ++y)
        {
            const std::string folder = CMapOutdoor::GetCellFolder("map", 0, y);
            files[folder + "AreaProperty.txt"] = "ScriptType AreaProperty\nAreaName field\n";
            const TBytes height = HeightFile([](int, int) { return uint16_t(0); });
            const TBytes tile = TileFile([](int, int) { return uint8_t(1); });
            files[folder + "height.raw"] = std::string(height.begin(), height.end());
            files[folder + "tile.raw"] = std::string(tile.begin(), tile.end());
        }
        AddPack(files);
        AddObjects({"12800 -64000 0 100 0#0#0 0"});
    }

    void TearDown() override
    {
        m_map.reset();
        m_culling.reset();
        m_effects.reset();
        CEffectManager::DestroySystem();
        CTerrain::DestroySystem();
        CTerrainImpl::SetTextureSet(nullptr);
        CTilingSwitch::Use(true);
        CAreaModelFixture::TearDown();
    }

    void LoadAndLookDown()
    {
        CScreen::SetPerspective(60.0f, float(kWidth) / float(kHeight), 100.0f, 100000.0f);
        m_cameras.GetCurrentCamera()->SetViewParams(D3DXVECTOR3(12800.0f, -64000.0f, 3000.0f),
                                                    D3DXVECTOR3(12800.0f, -64000.0f, 0.0f),
                                                    D3DXVECTOR3(0.0f, 1.0f, 0.0f));
        CScreen::SetViewMatrixFromCamera();
        m_map = std::make_unique<CMapOutdoor>();
        m_map->SetName("map");
        ::testing::internal::CaptureStderr();
        ASSERT_TRUE(m_map->Load(12800.0f, -64000.0f, 0.0f));
        // The area creates its objects within a time budget per update.
        for (int i = 0; i < 50; ++i)
            m_map->Update(12800.0f, -64000.0f, 0.0f);
        ::testing::internal::GetCapturedStderr();
        m_map->SetReady();
    }

    uint32_t DrawCentre()
    {
        CScreen::SetClearColor(0, 0, 0, 1);
        CScreen::Clear();
        CScreen::ClearDepthBuffer();
        // The game's 3D state: depth tested and written.
        CStateManager::Instance().SetRenderState(D3DRS_ZENABLE, 1);
        CStateManager::Instance().SetRenderState(D3DRS_ZFUNC, D3DCMP_LESSEQUAL);
        m_map->Render();
        Capture();
        return At(kWidth / 2, kHeight / 2);
    }

    CTimer m_timer;
    CLightManager m_lights;
    std::unique_ptr<CEffectManager> m_effects;
    std::unique_ptr<CCullingManager> m_culling;
    std::unique_ptr<CMapOutdoor> m_map;
};

TEST_F(MapOutdoorObjectsTest, TheHouseStandsOnTheGroundUntilTheObjectPartIsHidden)
{
    LoadAndLookDown();
    const uint32_t withHouse = DrawCentre();
    ASSERT_FALSE(m_map->GetRenderedObjects().empty());
    EXPECT_NE(withHouse, 0xFF000000u);
    // The statistics count what the object pass drew: the house, and no shadow receiver
    // without a character's shadow.
    int32_t receivers = -1;
    int32_t objects = -1;
    EXPECT_TRUE(m_map->GetRenderedGraphicThingInstanceNum(&receivers, &objects).empty());
    EXPECT_EQ(objects, int32_t(m_map->GetRenderedObjects().size()));
    EXPECT_EQ(receivers, 0);
    DrawCentre();
    m_map->GetRenderedGraphicThingInstanceNum(&receivers, &objects);
    EXPECT_EQ(objects, int32_t(m_map->GetRenderedObjects().size())) << "counted anew each pass";

    m_map->SetVisiblePart(CMapOutdoor::PART_OBJECT, false);
    const uint32_t ground = DrawCentre();
    EXPECT_NE(ground, withHouse);
    EXPECT_EQ(ground, 0xFFFFFFFFu); // the white ground alone

    // The terrain hidden as well: nothing at all.
    m_map->SetVisiblePart(CMapOutdoor::PART_TERRAIN, false);
    EXPECT_EQ(DrawCentre(), 0xFF000000u);
}
} // namespace

namespace
{
TEST_F(MapOutdoorObjectsTest, AHouseBetweenTheCameraAndTheCharacterBlocksTheView)
{
    LoadAndLookDown();
    struct Case
    {
        float eyeY;    // the camera south or north of the house (at y -64000)
        float centreY; // the character on the other side, or between the camera and the house
        bool blocks;
    };
    const Case cases[] = {
        {-64000.0f - 1500.0f, -64000.0f + 1500.0f, true},
        {-64000.0f + 4000.0f, -64000.0f + 1500.0f, false},
    };
    for (const Case& c : cases)
    {
        m_cameras.GetCurrentCamera()->SetViewParams(D3DXVECTOR3(12800.0f, c.eyeY, 400.0f),
                                                    D3DXVECTOR3(12800.0f, c.centreY, 100.0f),
                                                    D3DXVECTOR3(0.0f, 0.0f, 1.0f));
        m_culling->Update();
        m_map->Update(12800.0f, c.centreY, 0.0f);
        EXPECT_EQ(m_map->GetPCBlockers().size(), c.blocks ? 1u : 0u) << c.eyeY;
    }

    // A hidden object part lets nothing block.
    m_map->SetVisiblePart(CMapOutdoor::PART_OBJECT, false);
    m_cameras.GetCurrentCamera()->SetViewParams(D3DXVECTOR3(12800.0f, cases[0].eyeY, 400.0f),
                                                D3DXVECTOR3(12800.0f, cases[0].centreY, 100.0f),
                                                D3DXVECTOR3(0.0f, 0.0f, 1.0f));
    m_culling->Update();
    m_map->Update(12800.0f, cases[0].centreY, 0.0f);
    EXPECT_TRUE(m_map->GetPCBlockers().empty());
}

// A character body standing in the scene tree with one collision sphere: of the building kind
// (a guild building stands as a character) or of another kind.
class CCharacterBody final : public CGraphicThingInstance
{
public:
    CCharacterBody(bool building, const D3DXVECTOR3& position) : m_building(building)
    {
        CGraphicThing* model =
            dynamic_cast<CGraphicThing*>(CResourceManager::Instance().GetResourcePointer("house.gr2"));
        ReserveModelThing(1);
        ReserveModelInstance(1);
        RegisterModelThing(0, model);
        SetModelInstance(0, 0, 0, -1);
        SetPosition(position.x, position.y, position.z);
        UpdateTransform();
        RegisterBoundingSphere();
        SCollisionShapeRecord sphere;
        sphere.type = COLLISION_SHAPE_SPHERE;
        sphere.position[2] = 200.0f;
        sphere.dimensions[0] = 300.0f;
        D3DXMATRIX world;
        D3DXMatrixTranslation(&world, position.x, position.y, position.z);
        AddCollision(sphere, world);
    }
    ~CCharacterBody() override { Clear(); }

    uint32_t GetType() const override { return 0x5A5A0001; }
    bool IsBuildingCharacter() const override { return m_building; }

private:
    bool m_building;
};

TEST_F(MapOutdoorObjectsTest, ABuildingCharacterBetweenTheCameraAndTheCharacterBlocksTheViewOthersDoNot)
{
    LoadAndLookDown();
    // Far to the east of the area's house, which stays out of the way.
    const float x = 12800.0f + 6000.0f;
    const D3DXVECTOR3 eye(x, -64000.0f - 1500.0f, 400.0f);
    const D3DXVECTOR3 centre(x, -64000.0f + 1500.0f, 100.0f);
    for (const bool building : {true, false})
    {
        CCharacterBody body(building, D3DXVECTOR3(x, -64000.0f, 0.0f));
        m_cameras.GetCurrentCamera()->SetViewParams(eye, centre, D3DXVECTOR3(0.0f, 0.0f, 1.0f));
        m_culling->Update();
        m_map->Update(centre.x, centre.y, 0.0f);
        const std::vector<CGraphicObjectInstance*> expected =
            building ? std::vector<CGraphicObjectInstance*>{&body} : std::vector<CGraphicObjectInstance*>{};
        EXPECT_EQ(m_map->GetPCBlockers(), expected) << building;

        // A hidden object part hides the building character too.
        m_map->SetVisiblePart(CMapOutdoor::PART_OBJECT, false);
        m_map->Update(centre.x, centre.y, 0.0f);
        EXPECT_TRUE(m_map->GetPCBlockers().empty());
        m_map->SetVisiblePart(CMapOutdoor::PART_OBJECT, true);
    }
}

TEST(MapOutdoorSegmentBox, OnlyThingsAreTestedAgainstTheirBox)
{
    // Objects that are not models always count as hit.
    class CPlain final : public CGraphicObjectInstance
    {
    public:
        uint32_t GetType() const override { return 1; }
        void GetBoundingSphere(D3DXVECTOR3& centre, float& radius) override
        {
            centre = D3DXVECTOR3(0, 0, 0);
            radius = 1.0f;
        }
        void OnRender() override {}
        void OnBlendRender() override {}
        void OnRenderToShadowMap() override {}
        void OnRenderShadow() override {}
        void OnRenderPCBlocker() override {}
        void OnUpdateCollisionData(const std::vector<SCollisionShapeRecord>*) override {}
        void OnUpdateHeightInstance(CAttributeData*) override {}
        bool OnGetObjectHeight(float, float, float*) override { return false; }
    } plain;
    EXPECT_TRUE(CMapOutdoor::IsSegmentHittingObjectBox(&plain, D3DXVECTOR3(0, 0, 0), D3DXVECTOR3(1, 1, 1)));
}
} // namespace

namespace
{
float FarClipOfOneThousand()
{
    return 1000.0f;
}

// The update around the centre: shadow receivers and view blockers are collected from the
// culling tree before the areas move their objects, so an object an area gives back in the
// same update leaves both lists.
class MapOutdoorUpdateTest : public MapOutdoorObjectsTest
{
protected:
    void SetUp() override
    {
        MapOutdoorObjectsTest::SetUp();
        // The house carries a floor at its roof, 400 up.
        const std::string attributes = AttributeFile("house", true, 400.0f);
        WriteFile("house.mdatr", std::vector<uint8_t>(attributes.begin(), attributes.end()));
    }

    void TearDown() override
    {
        CArea::SetFrameSource({});
        MapOutdoorObjectsTest::TearDown();
    }

    void Look(float eyeY, float centreY)
    {
        m_cameras.GetCurrentCamera()->SetViewParams(
            D3DXVECTOR3(12800.0f, eyeY, 400.0f), D3DXVECTOR3(12800.0f, centreY, 100.0f), D3DXVECTOR3(0.0f, 0.0f, 1.0f));
        m_culling->Update();
    }
};

TEST_F(MapOutdoorUpdateTest, TheRoofUnderTheCharacterReceivesItsShadow)
{
    LoadAndLookDown();
    Look(-64000.0f - 3000.0f, -64000.0f);
    m_map->Update(12800.0f, -64000.0f, 0.0f);
    ASSERT_EQ(m_map->GetShadowReceivers().size(), 1u);
    EXPECT_TRUE(m_map->isShadowReceiver(m_map->GetShadowReceivers().front()));
    // A receiver is never also drawn see-through.
    EXPECT_TRUE(m_map->GetPCBlockers().empty());

    // Far from the house nothing is under the character.
    Look(-64000.0f + 8000.0f - 3000.0f, -64000.0f + 8000.0f);
    m_map->Update(12800.0f, -64000.0f + 8000.0f, 0.0f);
    EXPECT_TRUE(m_map->GetShadowReceivers().empty());
}

TEST_F(MapOutdoorUpdateTest, AShapeTheShadowsSweepTouchesReceivesIt)
{
    // Without a floor the house is found only by its collision box (10 above its foot, 5 each
    // way), which the shadow's sweep along the light must touch.
    const std::string attributes = AttributeFile("house");
    WriteFile("house.mdatr", std::vector<uint8_t>(attributes.begin(), attributes.end()));
    LoadAndLookDown();
    const D3DXVECTOR3 light(21.650595f, 12.500343f, -43.30119f);
    const D3DXVECTOR3 box(12800.0f, -64000.0f, 10.0f);
    struct SCase
    {
        float offsetX;
        bool receives;
    };
    // The character stands where the sweep from 1 to 2 light lengths passes through the box,
    // or 300 units west of it, where the sweep misses it (the house is still in range).
    for (const SCase c : {SCase{0.0f, true}, SCase{-300.0f, false}})
    {
        const D3DXVECTOR3 centre = box - 1.5f * light + D3DXVECTOR3(c.offsetX, 0.0f, 0.0f);
        // Seen from the south: the house lies beyond the character, so it never blocks the view.
        Look(centre.y - 3000.0f, centre.y);
        m_map->Update(centre.x, centre.y, centre.z);
        EXPECT_TRUE(m_map->GetPCBlockers().empty()) << c.offsetX;
        ASSERT_EQ(m_map->GetShadowReceivers().size(), c.receives ? 1u : 0u) << c.offsetX;
    }
}

TEST_F(MapOutdoorUpdateTest, AnObjectTheAreaGivesBackLeavesTheLists)
{
    LoadAndLookDown();
    // The house stands between the camera and a character 26000 units away: the culling tree
    // still reports it, but the area lets it go in the same update (streaming radius 25600).
    CArea::SetFrameSource({&FarClipOfOneThousand, nullptr, nullptr});
    Look(-64000.0f - 500.0f, -64000.0f + 26000.0f);
    ::testing::internal::CaptureStderr();
    m_map->Update(12800.0f, -64000.0f + 26000.0f, 0.0f);
    ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(m_map->GetPCBlockers().empty());
    EXPECT_TRUE(m_map->GetShadowReceivers().empty());
}

TEST_F(MapOutdoorUpdateTest, TheTreeClockFollowsTheGameClock)
{
    CSpeedTreeDirectX forest;
    LoadAndLookDown();
    m_map->Update(12800.0f, -64000.0f, 0.0f);
    const float before = CSpeedTreeRT::GetTime();
    for (int i = 0; i < 3; ++i)
        m_timer.Advance();
    m_map->Update(12800.0f, -64000.0f, 0.0f);
    EXPECT_NEAR(CSpeedTreeRT::GetTime() - before, 0.05f, 1e-4f) << "three steps of 16 or 17 ms";
}
} // namespace
