// The sample world as the run command's data set holds it, written by our own tools and read by
// the engine's own loaders: the atlas places the map where the local server starts the hero and
// warps it, the map loads with its environment and without a complaint, and its ground has what
// a new user walks on: flat open ground at both positions, hills, a slope, a wall that blocks and
// a lake; and the characters standing on it have bodies that walk, strike and can be clicked.
#include "ClientRunSupport.h"
#include "KeptPicture.h"

#include "actor/ActorInstance.h"
#include "actor/InstanceBase.h"
#include "actor/PythonCharacterManager.h"
#include "actor/PythonPlayerSettings.h"
#include "actor/RaceData.h"
#include "actor/RaceManager.h"
#include "actor/RaceMotionData.h"
#include "app/ClientStartUp.h"
#include "app/PythonApplication.h"
#include "app/SystemSettingsApplier.h"
#include "base/Timer.h"
#include "config/PythonSystem.h"
#include "graphics/BaseCollisionInstance.h"
#include "graphics/CullingManager.h"
#include "graphics/GraphicImage.h"
#include "graphics/Screen.h"
#include "graphics/ShaderFx.h"
#include "model/AttributeData.h"
#include "model/EffectManager.h"
#include "model/GrannyModelInstance.h"
#include "model/GraphicThing.h"
#include "model/GraphicThingInstance.h"
#include "pack/LumoPackManager.h"
#include "pack/MappedFile.h"
#include "platform/sound/SoundLibrary.h"
#include "platform/time/Clock.h"
#include "platform/window/MessageBox.h"
#include "resource/TextFileLoader.h"
#include "sound/SoundManager.h"
#include "tables/RaceDataRecords.h"
#include "ui/PythonGraphic.h"
#include "world/Area.h"
#include "world/MonsterAreaInfoFile.h"
#include "world/PythonBackground.h"
#include "world/WetGround.h"
#include "world/tests/TerrainFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>

namespace
{
constexpr uint8_t kBlock = 0x01;
constexpr uint8_t kWater = 0x02;

class SampleWorld : public CTerrainFixture
{
protected:
    // The generator takes a while: the set is written once for all the tests.
    static void SetUpTestSuite()
    {
        s_folder = new TestFolder;
        clientrun::RunTool({CLIENT_PYTHON, "-I", CLIENT_SAMPLEDATA_TOOL, "--packtool", CLIENT_PACKTOOL, "--out",
                            s_folder->path().string()});
        s_positions = clientrun::SampleWorldPositions();
    }

    static void TearDownTestSuite()
    {
        delete s_folder;
        s_folder = nullptr;
    }

    void SetUp() override
    {
        CTerrainFixture::SetUp();
        std::filesystem::current_path(s_folder->path());
        platform::SetMessageBoxHandler(
            [this](const std::string& text, const std::string&, platform::NativeWindow*) { m_boxes.push_back(text); });
        ASSERT_TRUE(PackInitialize("pack"));
        m_resources->RegisterResourceNewFunctionPointer(
            "gr2", [](const char* name) { return std::make_unique<CGraphicThing>(name); });
        m_resources->RegisterResourceNewFunctionPointer(
            "mdatr", [](const char* name) { return std::make_unique<CAttributeData>(name); });
        m_timer = std::make_unique<CTimer>();
        m_timer->UseFixedStep();
        m_timer->Advance();
        m_effects = std::make_unique<CEffectManager>();
    }

    void TearDown() override
    {
        ShaderFx::Shutdown();
        ShaderFx::DestroyStates();
        platform::SetMillisecondClockOffset(0);
        ReleaseActors();
        m_background.reset();
        platform::SetMessageBoxHandler(nullptr);
        // The pack start-up keeps the files it reads; nothing of this set may outlive the test.
        CTextFileLoader::DestroySystem();
        platform::sound::SetFileCallbacks({});
        CTilingSwitch::Use(true);
        CArea::DestroySystem();
        CRaceData::DestroySystem();
        DeleteAllCollisionData();
        CRaceMotionData::DestroySystem();
        CGraphicThingInstance::DestroySystem();
        CGrannyModelInstance::DestroySystem();
        CBaseCollisionInstance::DestroySystem();
        CTerrainFixture::TearDown();
    }

    // The warp sequence of the network layer, to a global position; what it logged.
    std::string WarpTo(int32_t x, int32_t y)
    {
        if (!m_background)
            m_background = std::make_unique<CPythonBackground>();
        ::testing::internal::CaptureStderr();
        m_background->Destroy();
        m_background->Initialize();
        m_background->Warp(x, y);
        return ::testing::internal::GetCapturedStderr();
    }

    // Map coordinates of a global position.
    D3DXVECTOR2 Local(int32_t x, int32_t y) const
    {
        m_background->GlobalPositionToLocalPosition(x, y);
        return D3DXVECTOR2(float(x), float(y));
    }

    float Height(const D3DXVECTOR2& at) { return m_background->GetTerrainHeight(at.x, at.y); }

    // The states the game's render step draws the world with, each frame after the shadow maps:
    // the device's own depth test and back-face culling, which the test device's interface
    // preset turns off (without the depth test the terrain, drawn after the buildings, covers
    // them), and the game's preset.
    void SetGameStates()
    {
        CStateManager& states = CStateManager::Instance();
        states.SetRenderState(D3DRS_ZENABLE, 1);
        states.SetRenderState(D3DRS_CULLMODE, D3DCULL_CW);
        m_graphic.SetGameRenderState();
    }

    // One frame of the town around the first house north of the start, seen from the south-east
    // above, in the order of the game's render step: the shadow maps, the sky, the map with its
    // buildings and terrain, the end of the scene. The frame before it lets the map gather what
    // it draws around the camera; once it has, one frame shows what a setting changed.
    std::vector<uint32_t> DrawTown(CCullingManager& culling, int frames = 2)
    {
        return DrawView(culling, {20500.0f, 22800.0f}, D3DXVECTOR3(1800.0f, -3200.0f, 2600.0f), frames);
    }

    // The ground of the town square close up, seen from the south-east, in the sun.
    std::vector<uint32_t> DrawSquare(CCullingManager& culling, int frames = 2)
    {
        return DrawView(culling, {22000.0f, 24000.0f}, D3DXVECTOR3(160.0f, -360.0f, 240.0f), frames);
    }

    // Whether an area around the camera has objects left to make: each makes as many a frame as
    // its time budget allows, so on a busy machine a frame can end before the areas are done.
    bool AreasUnfinished()
    {
        auto* map = static_cast<CMapOutdoor*>(m_background->GetMapOutdoorPtr());
        bool unfinished = false;
        for (uint8_t i = 0; i < 9; ++i)
        {
            CArea* area = nullptr;
            unfinished = (map->GetAreaPointer(i, &area) && area && area->IsUnfinished()) || unfinished;
        }
        return unfinished;
    }

    // The frame's update of the map around the point, again at the frame's own time until the
    // areas have made every object it reaches, so that a frame shows the same world however long
    // the making takes.
    void UpdateTheMap(const D3DXVECTOR3& at)
    {
        for (int pass = 0; pass < 2000; ++pass)
        {
            m_background->Update(at.x, at.y, at.z);
            if (!AreasUnfinished())
                return;
        }
        ADD_FAILURE() << "the areas never finished making their objects";
    }

    // The frames of the game's render step looking at a map position from an offset above it.
    std::vector<uint32_t> DrawView(CCullingManager& culling, const D3DXVECTOR2& at, const D3DXVECTOR3& eye, int frames)
    {
        const D3DXVECTOR3 target(at.x, -at.y, Height(at));
        CScreen::SetPerspective(45.0f, float(kWidth) / float(kHeight), 100.0f, 50000.0f);
        m_cameras.GetCurrentCamera()->SetViewParams(target + eye, target, D3DXVECTOR3(0.0f, 0.0f, 1.0f));
        CScreen::SetViewMatrixFromCamera();
        for (int frame = 0; frame < frames; ++frame)
        {
            // The culling tree takes in what moved once per frame time.
            m_frameClock += 33;
            platform::SetMillisecondClockOffset(m_frameClock);
            TimerUpdateFrameMSec();
            culling.Update();
            UpdateTheMap(target);
            if (m_characters)
                m_characters->Update();
            culling.Process();
            CScreen::SetClearColor(0, 0, 0, 1);
            CScreen::Clear();
            if (m_characters)
                m_characters->Deform();
            m_background->RenderCharacterShadowToTexture();
            SetGameStates();
            m_background->RenderSky();
            m_background->BeginEnvironment();
            m_background->Render();
            if (m_characters)
            {
                m_background->SetCharacterDirLight();
                m_characters->Render();
                m_background->SetBackgroundDirLight();
            }
            m_background->EndEnvironment();
            m_background->RenderAfterLensFlare();
        }
        Capture();
        return keptpicture::Opaque(m_pixels);
    }
    // The sky from high above a map position, looking north and `pitch` degrees up, in the order
    // of the game's render step with the cloud layer after the sky (the lens flare's passes
    // around it), the map drawn after them.
    std::vector<uint32_t> DrawSky(CCullingManager& culling, const D3DXVECTOR2& at, float pitch, int frames = 2)
    {
        const D3DXVECTOR3 eye(at.x, -at.y, Height(at) + 3000.0f);
        const float radians = pitch * float(M_PI) / 180.0f;
        const D3DXVECTOR3 target = eye + D3DXVECTOR3(0.0f, 10000.0f * std::cos(radians), 10000.0f * std::sin(radians));
        CScreen::SetPerspective(45.0f, float(kWidth) / float(kHeight), 100.0f, 50000.0f);
        m_cameras.GetCurrentCamera()->SetViewParams(eye, target, D3DXVECTOR3(0.0f, 0.0f, 1.0f));
        CScreen::SetViewMatrixFromCamera();
        for (int frame = 0; frame < frames; ++frame)
        {
            m_frameClock += 33;
            platform::SetMillisecondClockOffset(m_frameClock);
            TimerUpdateFrameMSec();
            culling.Update();
            UpdateTheMap(eye);
            culling.Process();
            CScreen::SetClearColor(0, 0, 0, 1);
            CScreen::Clear();
            SetGameStates();
            m_background->RenderSky();
            m_background->RenderBeforeLensFlare();
            m_background->RenderCloud();
            m_background->BeginEnvironment();
            m_background->Render();
            m_background->EndEnvironment();
            m_background->RenderAfterLensFlare();
        }
        Capture();
        return keptpicture::Opaque(m_pixels);
    }

    bool Attribute(const D3DXVECTOR2& at, uint8_t flag) { return m_background->isAttrOn(at.x, at.y, flag); }

    // The objects of the cells around the start, once every area has finished making them.
    void ExpectTheAreasAroundTheStart()
    {
        const std::string log = WarpTo(s_positions.startX, s_positions.startY);
        ASSERT_TRUE(m_background->IsMapReady()) << log;
        EXPECT_THAT(m_boxes, ::testing::IsEmpty());
        auto* map = static_cast<CMapOutdoor*>(m_background->GetMapOutdoorPtr());
        const D3DXVECTOR2 start = Local(s_positions.startX, s_positions.startY);
        UpdateTheMap(D3DXVECTOR3(start.x, start.y, 0.0f));
        std::size_t things = 0, solid = 0, trees = 0, ambiences = 0;
        for (uint8_t i = 0; i < 9; ++i)
        {
            CArea* area = nullptr;
            if (!map->GetAreaPointer(i, &area) || !area)
                continue;
            things += area->GetThingList().size();
            for (CGraphicThingInstance* thing : area->GetThingList())
                solid += thing->GetCollisionInstanceCount() > 0 ? 1 : 0;
            trees += area->GetTreeList().size();
            ambiences += area->GetAmbienceList().size();
        }
        // Houses, the tower, the well, the stall, crates and the twelve pieces of the wall.
        EXPECT_GE(things, 18u) << log;
        EXPECT_EQ(solid, things);
        EXPECT_GE(trees, 40u) << log;
        EXPECT_EQ(ambiences, 2u) << log;
        for (const char* complaint : {"ERROR", "Failed", "cannot", "not an attribute file"})
            EXPECT_THAT(log, ::testing::Not(::testing::HasSubstr(complaint))) << log;
    }

    // The race list of the root pack, as the loading phase registers it: the monsters and the
    // shopkeeper.
    static void RegisterRaceNames(CRaceManager& races)
    {
        CMappedFile file;
        const void* bytes = nullptr;
        ASSERT_TRUE(CLumoPackManager::Instance().Get(file, "npclist.txt", &bytes));
        std::istringstream list(std::string(static_cast<const char*>(bytes), file.Size()));
        for (std::string line; std::getline(list, line);)
        {
            std::istringstream fields(line);
            uint32_t race = 0;
            std::string name;
            if (fields >> race >> name && race != 0)
                races.RegisterRaceName(race, name.c_str());
        }
    }

    // The races as the loading phase registers them: the race list, and the playable races by
    // the native registration.
    static void RegisterRaces(CRaceManager& races)
    {
        RegisterRaceNames(races);
        playersettings::LoadInitData();
        playersettings::LoadGameWarrior();
        playersettings::LoadGameAssassin();
        playersettings::LoadGameSura();
        playersettings::LoadGameShaman();
    }

    // The player's Hero, a warrior in its first shape, made the main instance at a map position;
    // null (with the failure reported) when it cannot be made.
    static CInstanceBase* MainHero(CPythonCharacterManager& characters, const D3DXVECTOR2& at)
    {
        CInstanceBase::SCreateData data;
        data.m_bType = CInstanceBase::INSTANCE_TYPE_PLAYER;
        data.m_dwVID = 1000;
        data.m_dwRace = 0;
        data.m_dwMovSpd = 100;
        data.m_dwAtkSpd = 100;
        data.m_lPosX = int32_t(at.x);
        data.m_lPosY = int32_t(at.y);
        data.m_isMain = 1;
        data.m_stName = "Hero";
        CInstanceBase* hero = characters.RegisterInstance(data.m_dwVID);
        EXPECT_NE(hero, nullptr);
        if (!hero)
            return nullptr;
        const bool created = hero->Create(data);
        EXPECT_TRUE(created);
        const bool main = created && characters.SetMainInstance(data.m_dwVID);
        EXPECT_TRUE(main);
        return main ? hero : nullptr;
    }

    // A character of the race in its first shape, waiting on the ground at a map position and
    // facing south (its front is the negative world y axis).
    CActorInstance* Stand(uint32_t race, const D3DXVECTOR2& at)
    {
        m_actors.push_back(std::make_unique<CActorInstance>());
        CActorInstance* actor = m_actors.back().get();
        actor->SetEventHandler(CActorInstance::IEventHandler::GetEmptyPtr());
        EXPECT_TRUE(actor->SetRace(race)) << race;
        actor->SetShape(0);
        actor->RefreshActorInstance();
        actor->SetActorType(CActorInstance::TYPE_ENEMY);
        actor->SetPixelPosition(TPixelPosition{at.x, at.y, m_background ? Height(at) : 0.0f});
        EXPECT_TRUE(actor->InterceptLoopMotion(kWait)) << race;
        Frame(*actor);
        return actor;
    }

    // One game step of a character, in the order the character instance runs them.
    void Frame(CActorInstance& actor)
    {
        m_timer->Advance();
        Process(actor);
    }

    // The same step of two characters on one clock.
    void Frame(CActorInstance& one, CActorInstance& other)
    {
        m_timer->Advance();
        Process(one);
        Process(other);
    }

    static void Process(CActorInstance& actor)
    {
        actor.PhysicsProcess();
        actor.RotationProcess();
        actor.ComboProcess();
        actor.MovementProcess();
        actor.MotionEventProcess(true);
        actor.TransformProcess();
        actor.UpdatePointInstances();
    }

    void ReleaseActors()
    {
        m_actors.clear();
        m_effects.reset();
        CEffectManager::DestroySystem();
        m_timer.reset();
    }

    static constexpr uint16_t kGeneral = 1;
    static constexpr uint16_t kWait = 1;
    static constexpr uint16_t kWalk = 2;
    static constexpr uint16_t kDamage = 5;
    static constexpr uint16_t kComboAttack1 = 14;

    static TestFolder* s_folder;
    static clientrun::SWorldPositions s_positions;
    CPythonGraphic m_graphic;
    std::unique_ptr<CPythonBackground> m_background;
    // The characters the frames draw, when a test has them.
    CPythonCharacterManager* m_characters = nullptr;
    uint32_t m_frameClock = 0;
    std::vector<std::string> m_boxes;
    std::unique_ptr<CTimer> m_timer;
    std::unique_ptr<CEffectManager> m_effects;
    std::vector<std::unique_ptr<CActorInstance>> m_actors;
};

TestFolder* SampleWorld::s_folder = nullptr;
clientrun::SWorldPositions SampleWorld::s_positions;
} // namespace

TEST_F(SampleWorld, TheMapLoadsAtTheStartWithItsEnvironmentAndWithoutAComplaint)
{
    const std::string log = WarpTo(s_positions.startX, s_positions.startY);
    ASSERT_TRUE(m_background->IsMapReady()) << log;
    EXPECT_STREQ(m_background->GetCurrentMapName(), "map_sample");
    EXPECT_THAT(m_boxes, ::testing::IsEmpty());
    for (const char* complaint : {"NOT_FOUND", "Failed", "FAILED", "ERROR", "Error", "cannot", "Null"})
        EXPECT_THAT(log, ::testing::Not(::testing::HasSubstr(complaint))) << log;

    const EnvironmentData* environment = m_background->GetCurrentEnvironmentData();
    ASSERT_NE(environment, nullptr);
    EXPECT_TRUE(environment->bFogEnable);
    EXPECT_TRUE(environment->bDirLightsEnable[EnvironmentData::ENV_DIRLIGHT_BACKGROUND]);
    EXPECT_EQ(environment->SkyBoxGradientColorVector.size(), 5u);
    EXPECT_EQ(environment->bLensFlareEnable, 1);
    // Five terrain textures after the set's empty entry.
    EXPECT_EQ(CTerrainImpl::GetTextureSet()->GetTextureCount(), 6u);
    // The baked shadow map is lit, not the white of a missing file.
    const D3DXVECTOR2 start = Local(s_positions.startX, s_positions.startY);
    EXPECT_NE(m_background->GetShadowMapColor(start.x, start.y), -1);
}

// The hero, the characters the server places beside it (300 units east and west, the monsters
// 500 units south) and the warp's arrival all stand on open, flat ground.
// The sun shadows of the town's buildings through the sample set's own shaders, at graphics
// levels 1 and 2, against their kept pictures; each differs from the fixed-function frame, and
// with the effects off again the frame is the fixed-function one.
TEST_F(SampleWorld, TheTownsSunShadowsAtEachGraphicsLevelMatchTheirPictures)
{
    CTilingSwitch::Use(false);
    // The objects are seen through the culling tree, made before the map places them.
    CCullingManager& culling = m_graphic.GetCullingManager();
    const std::string log = WarpTo(s_positions.startX, s_positions.startY);
    ASSERT_TRUE(m_background->IsMapReady()) << log;
    const std::vector<uint32_t> plain = DrawTown(culling);
    EXPECT_EQ(keptpicture::Compare(plain, kWidth, kHeight, "town_effects_off.png"), "");
    struct Case
    {
        int level;
        const char* picture;
    };
    for (const Case& c : {Case{1, "town_shadows_level1.png"}, Case{2, "town_shadows_level2.png"}})
    {
        ::testing::internal::CaptureStderr();
        ShaderFx::SetGraphicsLevel(c.level);
        const std::vector<uint32_t> shaded = DrawTown(culling);
        const std::string effects = ::testing::internal::GetCapturedStderr();
        ASSERT_TRUE(ShaderFx::AreShadersLoaded()) << effects;
        EXPECT_EQ(effects.find("QelGrafik: 3B sahne"), std::string::npos) << effects;
        EXPECT_EQ(keptpicture::Compare(shaded, kWidth, kHeight, c.picture), "");
        EXPECT_EQ(keptpicture::MissesWithoutTheEffect(plain, kWidth, kHeight, c.picture), "");
    }
    ShaderFx::SetGraphicsLevel(0);
    EXPECT_EQ(keptpicture::Difference(DrawTown(culling), plain, kWidth), "") << "effects off: the fixed-function frame";
}

// The buildings are drawn before the terrain: the house north of the start stands over the
// ground in the town frame, its plaster walls lit, not covered by the ground drawn after it.
TEST_F(SampleWorld, TheTownFrameShowsTheHouseOverTheGround)
{
    CCullingManager& culling = m_graphic.GetCullingManager();
    const std::string log = WarpTo(s_positions.startX, s_positions.startY);
    ASSERT_TRUE(m_background->IsMapReady()) << log;
    const std::vector<uint32_t> frame = DrawTown(culling);
    // The plaster's light, warm colour (0xD8C8A8 in its texture): neither ground, grass, roof
    // nor the grey stone wall.
    const auto plaster = [](uint32_t pixel) {
        const int r = int((pixel >> 16) & 0xFF), g = int((pixel >> 8) & 0xFF), b = int(pixel & 0xFF);
        return r >= 150 && r > g && g > b && r - b < 90;
    };
    EXPECT_GE(std::count_if(frame.begin(), frame.end(), plaster), 100);
}

// The options window's graphics buttons go through the settings (systemSetting's setters) to
// the renderer: the first frame after each click draws with the new setting, shadows come and
// go without a restart, and the fine shadows remake the maps at their new size.
TEST_F(SampleWorld, TheSettingsSwitchTheTownsShadowsFromTheNextFrameOn)
{
    CTilingSwitch::Use(false);
    const std::string saved = TestFolder::Read(CPythonSystem::kConfigFile);
    CPythonSystem settings;
    CSystemSettingsApplier applier(settings);
    CCullingManager& culling = m_graphic.GetCullingManager();
    const std::string log = WarpTo(s_positions.startX, s_positions.startY);
    ASSERT_TRUE(m_background->IsMapReady()) << log;
    const std::vector<uint32_t> plain = DrawTown(culling);
    ASSERT_EQ(keptpicture::Compare(plain, kWidth, kHeight, "town_effects_off.png"), "");
    if (!keptpicture::Updating())
    {
        ::testing::internal::CaptureStderr();
        struct Step
        {
            int level;
            const char* picture;
        };
        for (const Step& step : {Step{1, "town_shadows_level1.png"}, Step{2, "town_shadows_level2.png"},
                                 Step{0, "town_effects_off.png"}, Step{1, "town_shadows_level1.png"}})
        {
            settings.SetGraphicsLevel(step.level);
            EXPECT_EQ(settings.GetGraphicsLevel(), step.level);
            EXPECT_EQ(keptpicture::Compare(DrawTown(culling, 1), kWidth, kHeight, step.picture), "")
                << "level " << step.level;
            EXPECT_EQ(ShaderFx::AreShadersLoaded(), step.level > 0) << "level " << step.level;
            EXPECT_EQ(ShaderFx::GetCascadeSize(0), step.level > 0 ? 1024.0f : 0.0f) << "level " << step.level;
        }
        settings.SetShadowFine(1);
        const std::vector<uint32_t> fine = DrawTown(culling, 1);
        EXPECT_EQ(ShaderFx::GetCascadeSize(0), 2048.0f);
        EXPECT_EQ(keptpicture::MissesWithoutTheEffect(fine, kWidth, kHeight, "town_effects_off.png"), "");
        settings.SetShadowFine(0);
        settings.SetGraphicsLevel(0);
        EXPECT_EQ(keptpicture::Difference(DrawTown(culling, 1), plain, kWidth), "") << "shadows off again";
        EXPECT_EQ(ShaderFx::GetCascadeSize(0), 0.0f) << "the maps are released with the shadows";
        const std::string effects = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(effects.find("golgelendirici yuklenemedi"), std::string::npos) << effects;
    }
    TestFolder::Write(CPythonSystem::kConfigFile, saved);
}

// The relief textures of graphics level 2 on the town square's ground, against their kept
// picture; at level 1 every layer has the flat normal, and that frame must not pass for it.
TEST_F(SampleWorld, TheSquaresReliefTexturesMatchTheirPicture)
{
    CTilingSwitch::Use(false);
    CCullingManager& culling = m_graphic.GetCullingManager();
    const std::string log = WarpTo(s_positions.startX, s_positions.startY);
    ASSERT_TRUE(m_background->IsMapReady()) << log;
    ShaderFx::SetGraphicsLevel(1);
    const std::vector<uint32_t> flat = DrawSquare(culling);
    ASSERT_TRUE(ShaderFx::AreShadersLoaded());
    ShaderFx::SetGraphicsLevel(2);
    const std::vector<uint32_t> relief = DrawSquare(culling);
    EXPECT_EQ(keptpicture::Compare(relief, kWidth, kHeight, "square_relief.png"), "");
    EXPECT_EQ(keptpicture::MissesWithoutTheEffect(flat, kWidth, kHeight, "square_relief.png"), "");
}

// Rain wets the town square's ground through the weather (the settings' rain level, seventy-five
// seconds to the wettest), against its kept picture; the same rain with the wet-ground option
// off must not pass for it.
TEST_F(SampleWorld, TheSquaresWetGroundInRainMatchesItsPicture)
{
    CTilingSwitch::Use(false);
    CCullingManager& culling = m_graphic.GetCullingManager();
    const std::string log = WarpTo(s_positions.startX, s_positions.startY);
    ASSERT_TRUE(m_background->IsMapReady()) << log;
    ShaderFx::SetGraphicsLevel(1);
    const auto rain = [&](bool wetGround) {
        m_background->SetSettingsSource([wetGround] {
            CPythonBackground::SSystemSettings settings;
            settings.weather.rainLevel = 3;
            settings.weather.wetGround = wetGround;
            return settings;
        });
        ShaderFx::Settings().wetGround = wetGround;
        for (int step = 0; step < 160; ++step)
        {
            m_frameClock += 500;
            platform::SetMillisecondClockOffset(m_frameClock);
            TimerUpdateFrameMSec();
            m_background->UpdateWeather(3);
        }
        return DrawSquare(culling);
    };
    const std::vector<uint32_t> wet = rain(true);
    EXPECT_FLOAT_EQ(GetWetGroundLevel(), 1.0f);
    const std::vector<uint32_t> dry = rain(false);
    EXPECT_EQ(GetWetGroundLevel(), 0.0f);
    EXPECT_EQ(keptpicture::Compare(wet, kWidth, kHeight, "square_wet_rain.png"), "");
    EXPECT_EQ(keptpicture::MissesWithoutTheEffect(dry, kWidth, kHeight, "square_wet_rain.png"), "");
    ShaderFx::Settings().wetGround = 1;
    m_background->SetSettingsSource({});
    UpdateWetGround(0, false, false, 0);
}

// A wolf standing on the town square casts its sun shadow on the ground through the character
// manager's shadow-map step at graphics levels 1 and 2, against their kept pictures; the same
// frame with no shadow casters must not pass for either.
TEST_F(SampleWorld, AWolfsSunShadowOnTheSquareMatchesItsPicture)
{
    CTilingSwitch::Use(false);
    CRaceManager races;
    RegisterRaceNames(races);
    CPythonCharacterManager characters;
    m_characters = &characters;
    CCullingManager& culling = m_graphic.GetCullingManager();
    const std::string log = WarpTo(s_positions.startX, s_positions.startY);
    ASSERT_TRUE(m_background->IsMapReady()) << log;
    CInstanceBase::SCreateData wolf;
    wolf.m_bType = CInstanceBase::INSTANCE_TYPE_ENEMY;
    wolf.m_dwVID = 5000;
    wolf.m_dwRace = 101;
    wolf.m_dwMovSpd = 100;
    wolf.m_dwAtkSpd = 100;
    wolf.m_lPosX = 22000;
    wolf.m_lPosY = 24000;
    ASSERT_NE(characters.CreateInstance(wolf), nullptr);
    // Characters cast within reach of the player's own, for which the wolf stands here.
    ASSERT_TRUE(characters.SetMainInstance(wolf.m_dwVID));
    const struct
    {
        int level;
        const char* picture;
    } cases[] = {{1, "square_wolf_shadow_level1.png"}, {2, "square_wolf_shadow_level2.png"}};
    for (const auto& c : cases)
    {
        ShaderFx::SetGraphicsLevel(c.level);
        // A second of frames: the wolf has faded in (and the level's maps are made).
        const std::vector<uint32_t> shaded = DrawSquare(culling, 40);
        ASSERT_TRUE(ShaderFx::AreShadersLoaded()) << c.level;
        // The same frame with no shadow casters: the wolf and the lit ground without its shadow.
        ShaderFx::Settings().shadowCasterLevel = 0;
        const std::vector<uint32_t> unshaded = DrawSquare(culling);
        ShaderFx::Settings().shadowCasterLevel = 2;
        EXPECT_EQ(keptpicture::Compare(shaded, kWidth, kHeight, c.picture), "") << c.level;
        EXPECT_EQ(keptpicture::MissesWithoutTheEffect(unshaded, kWidth, kHeight, c.picture), "") << c.level;
    }
    characters.DeleteAllInstances();
    m_characters = nullptr;
}

// The sky above the horizon changes smoothly from row to row: the gradient's bands and the cloud
// layer over them, whose quad ends about 8.5 degrees above the horizon (200,000 units out at a
// height of 30,000), show no edge there. Looking 20 degrees up, the frame reaches from 2.5
// degrees below the horizon to 42.5 above; the rows from 5 degrees up are sky alone.
TEST_F(SampleWorld, TheSkyAboveTheHorizonHasNoEdge)
{
    CCullingManager& culling = m_graphic.GetCullingManager();
    const std::string log = WarpTo(s_positions.startX, s_positions.startY);
    ASSERT_TRUE(m_background->IsMapReady()) << log;
    constexpr float kPitch = 20.0f;
    const std::vector<uint32_t> frame = DrawSky(culling, Local(s_positions.startX, s_positions.startY), kPitch);
    const float halfHeight = std::tan(22.5f * float(M_PI) / 180.0f);
    int lastSkyRow = 0;
    for (int y = 0; y < kHeight; ++y)
    {
        const float up = std::atan((1.0f - 2.0f * (float(y) + 0.5f) / float(kHeight)) * halfHeight);
        if (kPitch + up * 180.0f / float(M_PI) > 5.0f)
            lastSkyRow = y;
    }
    ASSERT_GT(lastSkyRow, kHeight / 2);
    // An edge across the sky is a step in the colour of a whole row: the cloud layer's far edge,
    // drawn white over the blue, steps by a hundred. A band's colours change by a few levels a
    // row, and the clouds, thicker towards the layer's far edge as they are seen flatter, by
    // about ten.
    constexpr float kLargestStep = 16.0f;
    const auto rowColour = [&](int y, int shift) {
        float sum = 0.0f;
        for (int x = 0; x < kWidth; ++x)
            sum += float((frame[size_t(y) * kWidth + x] >> shift) & 0xFF);
        return sum / float(kWidth);
    };
    float worst = 0.0f;
    int worstRow = 0;
    for (int y = 0; y < lastSkyRow; ++y)
        for (int shift : {0, 8, 16})
        {
            const float step = std::abs(rowColour(y, shift) - rowColour(y + 1, shift));
            if (step > worst)
                std::tie(worst, worstRow) = std::tie(step, y);
        }
    EXPECT_LE(worst, kLargestStep) << "between rows " << worstRow << " and " << worstRow + 1;
    if (const char* keep = std::getenv("CLIENT_RUN_SCREENSHOTS"))
        keptpicture::WritePicture(std::filesystem::path(keep) / "sky.png", frame, kWidth, kHeight);
}

TEST_F(SampleWorld, TheStartAndTheWarpPositionLieOnOpenFlatGround)
{
    for (const auto& [x, y] :
         {std::pair{s_positions.startX, s_positions.startY}, {s_positions.warpX, s_positions.warpY}})
    {
        const std::string log = WarpTo(x, y);
        ASSERT_TRUE(m_background->IsMapReady()) << log;
        const D3DXVECTOR2 centre = Local(x, y);
        const float ground = Height(centre);
        EXPECT_GT(ground, 0.0f);
        for (const D3DXVECTOR2 offset :
             {D3DXVECTOR2(0, 0), D3DXVECTOR2(300, 0), D3DXVECTOR2(-300, 0), D3DXVECTOR2(0, 500), D3DXVECTOR2(0, -500),
              D3DXVECTOR2(800, 800), D3DXVECTOR2(-800, -800)})
        {
            const D3DXVECTOR2 at(centre.x + offset.x, centre.y + offset.y);
            EXPECT_NEAR(Height(at), ground, 1.0f) << x << " " << y << " + " << offset.x << " " << offset.y;
            EXPECT_FALSE(Attribute(at, kBlock)) << at.x << " " << at.y;
            EXPECT_FALSE(Attribute(at, kWater)) << at.x << " " << at.y;
        }
    }
}

TEST_F(SampleWorld, TheGroundHasHillsASlopeAWallAndALake)
{
    WarpTo(s_positions.startX, s_positions.startY);
    ASSERT_TRUE(m_background->IsMapReady());
    const float town = Height(Local(s_positions.startX, s_positions.startY));

    // The hills in the north rise and fall along a line across them.
    float lowest = 1e9f, highest = -1e9f;
    for (float x = 2000.0f; x < 30000.0f; x += 400.0f)
    {
        lowest = std::min(lowest, Height({x, 6000.0f}));
        highest = std::max(highest, Height({x, 6000.0f}));
    }
    EXPECT_GT(highest - lowest, 800.0f);
    // The slope in the north-east climbs towards the east edge.
    EXPECT_GT(Height({48000.0f, 12000.0f}), Height({38000.0f, 12000.0f}) + 1000.0f);
    EXPECT_GT(Height({38000.0f, 12000.0f}), town);
    // The wall along the town's north edge blocks, the ground on either side of it does not.
    EXPECT_TRUE(Attribute({22000.0f, 19150.0f}, kBlock));
    EXPECT_TRUE(m_background->isPhysicalCollision(D3DXVECTOR3(22000.0f, -19150.0f, town)));
    EXPECT_FALSE(Attribute({22000.0f, 18700.0f}, kBlock));
    EXPECT_FALSE(Attribute({22000.0f, 19600.0f}, kBlock));
    // The map's border blocks all round.
    EXPECT_TRUE(Attribute({100.0f, 25000.0f}, kBlock));
    EXPECT_TRUE(Attribute({51100.0f, 25000.0f}, kBlock));
    // The lake in the south-west: water over ground below it.
    const D3DXVECTOR2 lake(8000.0f, 42000.0f);
    EXPECT_TRUE(Attribute(lake, kWater));
    int32_t water = 0;
    ASSERT_TRUE(m_background->GetWaterHeight(int32_t(lake.x), int32_t(lake.y), &water));
    EXPECT_GT(float(water), Height(lake));
    EXPECT_FALSE(m_background->GetWaterHeight(22000, 26000, &water));
}

// The objects of the cells around the start are made from the properties of the property pack:
// buildings and the wall with their collision boxes, the forest, the ambience sounds.
TEST_F(SampleWorld, TheAreasPlaceBuildingsTreesAndAmbiencesFromThePropertyPack)
{
    ExpectTheAreasAroundTheStart();
}

// An application made and ended before the world (as in a test program running its tests in one
// process) takes its hooks along: the areas measure with their own far clip and place the forest.
class SampleWorldAfterAnApplication : public SampleWorld
{
protected:
    static void SetUpTestSuite()
    {
        SampleWorld::SetUpTestSuite();
        TestFolder folder;
        const CPythonApplication application;
    }
};

TEST_F(SampleWorldAfterAnApplication, TheAreasStillPlaceTheWholeForest)
{
    ExpectTheAreasAroundTheStart();
}

// The characters the local server places beside the hero that are not players: the shopkeeper
// and both monsters have a body (a model with a mesh) and the motions they wait, walk, run,
// attack, take hits, fall and die with.
TEST_F(SampleWorld, TheShopkeeperAndTheMonstersHaveAModelAndTheirMotions)
{
    CRaceManager races;
    RegisterRaceNames(races);
    ::testing::internal::CaptureStderr();
    for (const uint32_t race : {9001u, 101u, 102u})
    {
        CRaceData* data = nullptr;
        ASSERT_TRUE(races.GetRaceDataPointer(race, &data)) << race;
        CGraphicThing* model = data->GetBaseModelThing();
        ASSERT_NE(model, nullptr) << race;
        model->Load();
        EXPECT_EQ(model->GetState(), CResource::STATE_EXIST) << race;
        EXPECT_GT(model->GetModelCount(), 0) << race;
        for (const uint16_t motion :
             {uint16_t(1), uint16_t(2), uint16_t(3), uint16_t(13), uint16_t(5), uint16_t(11), uint16_t(6), uint16_t(7)})
        {
            CRaceMotionData* motionData = nullptr;
            EXPECT_TRUE(data->GetMotionData(kGeneral, motion, 0, &motionData)) << race << " motion " << motion;
        }
    }
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_THAT(log, ::testing::Not(::testing::HasSubstr("ERROR"))) << log;
}

// The map's regeneration list places wolves and bears (monsters 101 and 102) in areas of the map.
TEST_F(SampleWorld, TheRegenerationListPlacesWolvesAndBears)
{
    WarpTo(s_positions.startX, s_positions.startY);
    ASSERT_TRUE(m_background->IsMapReady());
    auto* map = static_cast<CMapOutdoor*>(m_background->GetMapOutdoorPtr());
    std::vector<CMonsterAreaInfo*> areas;
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(LoadMonsterAreaInfoFile(GetMonsterAreaInfoFileName(map->GetName(), map->GetParentMapName()).c_str(),
                                        [&](int32_t x, int32_t y, int32_t sx, int32_t sy) {
                                            CMonsterAreaInfo* area = map->AddMonsterAreaInfo(x, y, sx, sy);
                                            areas.push_back(area);
                                            return area;
                                        }));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    ASSERT_EQ(areas.size(), 3u);
    std::set<uint32_t> monsters;
    for (const CMonsterAreaInfo* area : areas)
    {
        monsters.insert(area->GetMonsterID());
        EXPECT_GT(area->GetMonsterCount(), 0);
        // Each area lies inside the map (counted in cells of 100 units).
        EXPECT_GE(area->GetLeft(), 0);
        EXPECT_LE(area->GetRight(), 512);
    }
    EXPECT_EQ(monsters, (std::set<uint32_t>{101, 102}));
}

// The minimap's atlas holds the map under the same name and rectangle.
// A building between the camera and the Hero is drawn through the map's see-through mask, laid
// over the screen: without it the building stays solid and hides the Hero.
TEST_F(SampleWorld, TheSeeThroughMaskOfBuildingsBeforeTheHeroLoads)
{
    auto* mask =
        dynamic_cast<CGraphicImage*>(m_resources->GetResourcePointer("d:/quor Vuva/special/PCBlockerAlpha.dds"));
    ASSERT_NE(mask, nullptr);
    mask->Load();
    EXPECT_FALSE(mask->IsEmpty());
    EXPECT_EQ(mask->GetWidth(), 64);
    EXPECT_EQ(mask->GetHeight(), 64);
}

TEST_F(SampleWorld, TheAtlasHoldsBothPositions)
{
    m_background = std::make_unique<CPythonBackground>();
    for (const auto& [x, y] :
         {std::pair{s_positions.startX, s_positions.startY}, {s_positions.warpX, s_positions.warpY}})
    {
        const CMapManager::TMapInfo* info = m_background->GlobalPositionToMapInfo(x, y);
        ASSERT_NE(info, nullptr) << x << " " << y;
        EXPECT_EQ(info->m_strName, "map_sample");
    }
}

// Every playable race, both genders of each class, is registered from the sample packs with
// both body shapes of the creation window, the motions of standing, walking, running, being
// hit, falling, getting up, dying, the first blow and the intro; each motion has its animation,
// the walk its footsteps, the blow the hit data that lets it touch a victim; and the walk
// carries the character forward.
TEST_F(SampleWorld, EveryPlayableRaceHasBothShapesAndPlaysItsMotions)
{
    CRaceManager races;
    ::testing::internal::CaptureStderr();
    RegisterRaces(races);
    const std::string log = ::testing::internal::GetCapturedStderr();
    for (const char* complaint : {"ERROR", "Failed", "FAILED", "cannot", "not exist"})
        EXPECT_THAT(log, ::testing::Not(::testing::HasSubstr(complaint))) << log;

    for (uint32_t race = 0; race < 8; ++race)
    {
        SCOPED_TRACE("race " + std::to_string(race));
        CRaceData* data = nullptr;
        ASSERT_TRUE(races.GetRaceDataPointer(race, &data));
        std::set<std::string> shapeModels;
        for (uint32_t shape : {0u, 1u})
        {
            const CRaceData::SShapeData* entry = data->GetShapeData(shape);
            ASSERT_NE(entry, nullptr) << shape;
            shapeModels.insert(entry->strModelFileName);
            auto* model =
                dynamic_cast<CGraphicThing*>(m_resources->GetResourcePointer(entry->strModelFileName.c_str()));
            ASSERT_NE(model, nullptr);
            model->Load();
            EXPECT_EQ(model->GetState(), CResource::STATE_EXIST) << entry->strModelFileName;
            EXPECT_EQ(model->GetModelCount(), 1) << entry->strModelFileName;
        }
        EXPECT_EQ(shapeModels.size(), 2u);

        for (const uint16_t motion : {1, 2, 3, 5, 6, 7, 8, 11, 14, 22, 23, 24})
        {
            const CRaceData::TMotionVector* variants = nullptr;
            ASSERT_TRUE(data->GetMotionVector(kGeneral, motion, &variants)) << motion;
            ASSERT_FALSE(variants->empty()) << motion;
            CGraphicThing* thing = variants->front().pMotion;
            ASSERT_NE(thing, nullptr) << motion;
            thing->Load();
            EXPECT_EQ(thing->GetMotionCount(), 1) << motion;
        }
        CRaceMotionData* walk = nullptr;
        ASSERT_TRUE(data->GetMotionData(kGeneral, kWalk, 0, &walk));
        ASSERT_EQ(walk->GetEventCount(), 2u);
        const NMotionEvent::SMotionEventData* step = nullptr;
        ASSERT_TRUE(walk->GetEventDataPointer(0, &step));
        ASSERT_EQ(step->iType, NMotionEvent::MOTION_EVENT_TYPE_SOUND);
        const auto* sound = static_cast<const NMotionEvent::SMotionEventDataSound*>(step);
        EXPECT_TRUE(CLumoPackManager::Instance().IsExistInPack(sound->strSoundFileName.c_str()))
            << sound->strSoundFileName;
        CRaceMotionData* blow = nullptr;
        ASSERT_TRUE(data->GetMotionData(kGeneral, kComboAttack1, 0, &blow));
        EXPECT_TRUE(blow->IsAttackingMotion());
        EXPECT_FALSE(blow->GetMotionAttackDataPointer()->HitDataContainer.empty());
        // The bare-handed blow is the first step of a combo: it takes the next input in its
        // window, so an input before then leaves it running.
        EXPECT_TRUE(blow->IsComboInputEnable());
        EXPECT_LT(blow->GetPreInputTime(), blow->GetDirectInputTime());
        EXPECT_LT(blow->GetDirectInputTime(), blow->GetInputLimitTime());
        EXPECT_LE(blow->GetInputLimitTime(), blow->GetMotionDuration());

        // A cycle of the walk moves the character 150 units forward, to the south.
        CActorInstance* walker = Stand(race, D3DXVECTOR2(1000.0f, 1000.0f));
        ASSERT_TRUE(walker->InterceptLoopMotion(kWalk));
        const TPixelPosition from = walker->GetPixelPosition();
        const float until = walker->GetLocalTime() + 1.0f;
        while (walker->GetLocalTime() < until)
            Frame(*walker);
        const TPixelPosition to = walker->GetPixelPosition();
        EXPECT_NEAR(to.y - from.y, 150.0f, 20.0f);
        EXPECT_NEAR(to.x, from.x, 1.0f);
    }
}

// A click on the trading partner (a player of the hero's race 300 units west of the start) or
// on a wolf south of it: the pick ray from the camera through the character meets its
// defending spheres, which the character pick looks for, before it reaches the ground behind;
// a ray beside the character meets only the ground.
TEST_F(SampleWorld, APickRayThroughTheTradingPartnerOrAMonsterMeetsItBeforeTheGround)
{
    const std::string warp = WarpTo(s_positions.startX, s_positions.startY);
    ASSERT_TRUE(m_background->IsMapReady()) << warp;
    CRaceManager races;
    RegisterRaces(races);
    const D3DXVECTOR2 start = Local(s_positions.startX, s_positions.startY);
    constexpr uint32_t kHeroRace = 0;
    constexpr uint32_t kWolf = 101;
    for (const auto& [race, offset] :
         {std::pair{kHeroRace, D3DXVECTOR2(-300.0f, 0.0f)}, std::pair{kWolf, D3DXVECTOR2(0.0f, 500.0f)}})
    {
        SCOPED_TRACE("race " + std::to_string(race));
        const D3DXVECTOR2 at(start.x + offset.x, start.y + offset.y);
        CActorInstance* character = Stand(race, at);
        const float ground = Height(at);
        // The camera stands south-east of the character and above it, as the game's does.
        const D3DXVECTOR3 eye(at.x + 300.0f, -(at.y + 700.0f), ground + 600.0f);
        for (const float aside : {0.0f, 300.0f})
        {
            const D3DXVECTOR3 target(at.x + aside, -at.y, ground + 60.0f);
            D3DXVECTOR3 direction = target - eye;
            const float toTarget = D3DXVec3Length(&direction);
            D3DXVec3Normalize(&direction, &direction);
            D3DXVECTOR3 point;
            ASSERT_TRUE(m_background->GetPickingPointWithRay(CMapOutdoor::SRay(eye, direction, 100000.0f), &point));
            const D3DXVECTOR3 toGround = point - eye;
            EXPECT_GT(D3DXVec3Length(&toGround), toTarget);
            EXPECT_EQ(character->IntersectDefendingSphere(eye, direction), aside == 0.0f) << aside;
        }
    }
}

// A warrior's first blow at a wolf standing in front of it hits the wolf, which flinches; a
// wolf farther away is not touched.
// The hero walks up the slope of the north-east, as the game moves the player's own character
// (the character instance's frame update on the loaded map): with every step its feet stay on
// the ground, which rises under it.
TEST_F(SampleWorld, TheHeroWalkingUpTheSlopeKeepsItsFeetOnTheGround)
{
    const std::string warp = WarpTo(s_positions.startX, s_positions.startY);
    ASSERT_TRUE(m_background->IsMapReady()) << warp;
    const D3DXVECTOR2 foot(38000.0f, 12000.0f);
    const D3DXVECTOR2 up(41000.0f, 12000.0f);
    ASSERT_GT(Height(up), Height(foot) + 200.0f) << "the slope rises eastwards";
    CRaceManager races;
    RegisterRaces(races);
    CInstanceBase::CreateSystem(1);
    {
        CPythonCharacterManager characters;
        CInstanceBase* hero = MainHero(characters, foot);
        ASSERT_NE(hero, nullptr);
        TPixelPosition at;
        hero->GetPixelPosition(&at);
        EXPECT_NEAR(at.z, Height(foot), 1.0f);
        ASSERT_TRUE(hero->MoveToDestPixelPosition(TPixelPosition{up.x, up.y, Height(up)}));
        float highest = at.z;
        for (int frame = 0; frame < 2000 && hero->IsWalking(); ++frame)
        {
            m_timer->Advance();
            // The frame's update puts the feet on the ground where the walk has taken them; the
            // transform after it moves the character on.
            hero->Update();
            hero->GetPixelPosition(&at);
            hero->Transform();
            ASSERT_NEAR(at.z, Height({at.x, at.y}), 1.0f) << "frame " << frame << " at " << at.x << ", " << at.y;
            highest = std::max(highest, at.z);
        }
        EXPECT_FALSE(hero->IsWalking());
        EXPECT_NEAR(at.x, up.x, 50.0f);
        EXPECT_NEAR(at.y, up.y, 50.0f);
        EXPECT_GT(highest, Height(foot) + 200.0f);
        characters.Destroy();
    }
    CInstanceBase::DestroySystem();
}

TEST_F(SampleWorld, AWarriorsBlowHitsTheWolfInFrontOfIt)
{
    const std::string warp = WarpTo(s_positions.startX, s_positions.startY);
    ASSERT_TRUE(m_background->IsMapReady()) << warp;
    CRaceManager races;
    RegisterRaces(races);
    const D3DXVECTOR2 start = Local(s_positions.startX, s_positions.startY);
    CActorInstance* warrior = Stand(0, start);
    CActorInstance* wolf = Stand(101, D3DXVECTOR2(start.x, start.y + 110.0f));
    CActorInstance* far = Stand(101, D3DXVECTOR2(start.x, start.y + 450.0f));
    ASSERT_TRUE(warrior->InterceptOnceMotion(kComboAttack1));
    bool hit = false, farHit = false;
    const float until = warrior->GetLocalTime() + 0.8f;
    while (warrior->GetLocalTime() < until && !hit)
    {
        Frame(*warrior);
        farHit = warrior->TestHitTarget(*far) || farHit;
        hit = warrior->TestHitTarget(*wolf);
    }
    EXPECT_TRUE(hit);
    EXPECT_FALSE(farHit);
    EXPECT_EQ(wolf->GetCurrentMotionIndex(), kDamage);
}

// A warrior fighting a wolf that bites it again and again: its hit reaction does not hold off its
// next blow, which it asks for a few times a second whenever it may attack, so that its blows go on
// landing between the bites (four of them take the wolf's hundred points on the local server). The
// local server's wolf bites once a second of its own clock; on a client whose frames come slowly
// that second is fewer steps of the game clock, so the bites come faster in game time too.
TEST_F(SampleWorld, AWarriorBittenAgainAndAgainGoesOnHittingTheWolf)
{
    const std::string warp = WarpTo(s_positions.startX, s_positions.startY);
    ASSERT_TRUE(m_background->IsMapReady()) << warp;
    CRaceManager races;
    RegisterRaces(races);
    const D3DXVECTOR2 start = Local(s_positions.startX, s_positions.startY);
    for (const float biteInterval : {1.0f, 0.5f, 0.3f})
    {
        SCOPED_TRACE("a bite every " + std::to_string(biteInterval) + " s");
        CActorInstance* warrior = Stand(0, start);
        CActorInstance* wolf = Stand(101, D3DXVECTOR2(start.x, start.y + 110.0f));
        const float facingWarrior = std::fmod(warrior->GetRotation() + 180.0f, 360.0f);
        wolf->SetRotation(facingWarrior);

        constexpr float kAskInterval = 0.25f, kFight = 10.0f;
        const float begin = warrior->GetLocalTime();
        // The warrior first waits for a bite to set off its hit reaction, then fights back.
        float nextBite = begin + 0.3f, nextAsk = begin;
        int blows = 0, bites = 0;
        bool reacted = false;
        while (warrior->GetLocalTime() < begin + kFight)
        {
            const float now = warrior->GetLocalTime();
            if (now >= nextBite)
            {
                wolf->NormalAttack(facingWarrior, 0.1f);
                nextBite += biteInterval;
            }
            if (reacted && now >= nextAsk)
            {
                // As the player's input asks: only a warrior free to attack is given the blow.
                if (warrior->CanAttack())
                    warrior->InputComboAttackCommand(warrior->GetRotation());
                nextAsk += kAskInterval;
            }
            Frame(*warrior, *wolf);
            blows += warrior->TestHitTarget(*wolf) ? 1 : 0;
            bites += wolf->TestHitTarget(*warrior) ? 1 : 0;
            if (!reacted && warrior->GetCurrentMotionIndex() == kDamage)
            {
                reacted = true;
                nextAsk = now;
            }
        }
        const std::string fight = std::to_string(blows) + " blows, " + std::to_string(bites) + " bites";
        EXPECT_TRUE(reacted) << fight;
        EXPECT_GE(bites, 3) << fight;
        EXPECT_GE(blows, 4) << fight;
    }
}

// A Hero without a weapon under the task bar's automatic attack, which asks for the next blow
// every frame whether or not one is running: the bare-handed blow's combo window lets each blow
// run to its end instead of starting it afresh, so every swing lands on the wolf in front of it.
TEST_F(SampleWorld, ABareHandedHeroUnderTheAutomaticAttackLandsItsBlows)
{
    const std::string warp = WarpTo(s_positions.startX, s_positions.startY);
    ASSERT_TRUE(m_background->IsMapReady()) << warp;
    CRaceManager races;
    RegisterRaces(races);
    const D3DXVECTOR2 start = Local(s_positions.startX, s_positions.startY);
    CActorInstance* wolf = Stand(101, D3DXVECTOR2(start.x, start.y + 110.0f));
    TPixelPosition wolfAt;
    wolf->GetPixelPosition(&wolfAt);
    CInstanceBase::CreateSystem(1);
    {
        CPythonCharacterManager characters;
        CInstanceBase* hero = MainHero(characters, start);
        ASSERT_NE(hero, nullptr);
        CActorInstance& body = hero->GetGraphicThingInstanceRef();
        ASSERT_EQ(body.GetMotionMode(), kGeneral) << "no weapon in hand";

        constexpr float kFight = 10.0f;
        const float begin = body.GetLocalTime();
        int swings = 0, blows = 0;
        float lastElapsed = 0.0f;
        bool swinging = false;
        while (body.GetLocalTime() < begin + kFight)
        {
            hero->InputAttackTowards(wolfAt);
            m_timer->Advance();
            hero->Update();
            hero->Transform();
            Process(*wolf);
            // A swing starts when the blow comes on, or when a running one starts again.
            const bool blow = body.GetCurrentMotionIndex() == kComboAttack1;
            const float elapsed = body.GetAttackingElapsedTime();
            swings += blow && (!swinging || elapsed < lastElapsed) ? 1 : 0;
            swinging = blow;
            lastElapsed = elapsed;
            blows += body.TestHitTarget(*wolf) ? 1 : 0;
        }
        const std::string fight = std::to_string(swings) + " swings, " + std::to_string(blows) + " blows";
        CRaceData* race = nullptr;
        ASSERT_TRUE(races.GetRaceDataPointer(0, &race));
        CRaceMotionData* punch = nullptr;
        ASSERT_TRUE(race->GetMotionData(kGeneral, kComboAttack1, 0, &punch));
        // A blow, the way back to waiting and the next blow: at least one swing every two blow
        // lengths, and each but perhaps the last one cut off by the end of the fight lands.
        EXPECT_GE(swings, int(kFight / (2.0f * punch->GetMotionDuration()))) << fight;
        EXPECT_GE(blows, swings - 1) << fight;
        characters.Destroy();
    }
    CInstanceBase::DestroySystem();
}

// The login, selection and field music the phases play: each opens through the client's sound
// files from the pack and decodes as MPEG audio to a few seconds of sound, and the sound
// manager's music stream plays it (OpenAL Soft's null output, which the test program chooses).
TEST_F(SampleWorld, TheMusicOfEveryPhaseOpensDecodesAndPlays)
{
    CSoundManager sound;
    ASSERT_TRUE(sound.Create());
    for (const char* name : {"Data/BGM/login_window.mp3", "Data/BGM/characterselect.mp3", "Data/BGM/V2BG.mp3"})
    {
        SCOPED_TRACE(name);
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(platform::sound::ReadSoundFile(name, bytes));
        EXPECT_EQ(platform::sound::SniffFileType(bytes.data(), bytes.size()), platform::sound::FileType::MpegLayer3);
        platform::sound::PcmSound pcm;
        std::string error;
        ASSERT_TRUE(platform::sound::DecodeSound(bytes.data(), bytes.size(), pcm, &error)) << error;
        EXPECT_EQ(pcm.channels, 1);
        EXPECT_EQ(pcm.sampleRate, 22050);
        EXPECT_GT(pcm.samples.size(), 5u * 22050u) << "a tune of several seconds";
        const auto [low, high] = std::minmax_element(pcm.samples.begin(), pcm.samples.end());
        EXPECT_GT(*high - *low, 4000) << "not silence";

        ::testing::internal::CaptureStderr();
        sound.FadeInMusic(name, 0.25f);
        const std::string errors = ::testing::internal::GetCapturedStderr();
        const CSoundManager::SMusicInfo* music = sound.GetMusicInfo(0);
        EXPECT_EQ(music->MusicState, CSoundManager::MUSIC_STATE_FADE_IN) << errors;
        for (int i = 0; i < 4; ++i)
            sound.Update();
        EXPECT_EQ(music->MusicState, CSoundManager::MUSIC_STATE_PLAY);
        sound.FadeOutMusic(name, 1.0f);
        for (int i = 0; i < 2; ++i)
            sound.Update();
        EXPECT_EQ(music->MusicState, CSoundManager::MUSIC_STATE_OFF);
    }
    sound.Destroy();
}
