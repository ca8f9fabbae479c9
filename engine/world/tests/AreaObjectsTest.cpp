/*
 * Loads small cells of buildings, dungeon blocks and effects, lets an area create them and checks
 * what it lists, draws and gives back. Every test calls Load, which writes the object lines and
 * reads the cell, and then CreateAll, which updates the area at the origin until nothing is left
 * to do. Slot then finds the object made for a property number. Several tests finish by updating
 * from 900000 units away, which makes the area remove its objects, and look at the free counts of
 * the static pools.
 */
#include "AreaModelFixture.h"

#include "base/Timer.h"
#include "graphics/LightManager.h"
#include "graphics/StateManager.h"
#include "model/AttributeInstance.h"
#include "model/EffectInstance.h"
#include "model/EffectManager.h"
#include "world/DungeonBlock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace
{
// The object lines in the tests spell these numbers out as their fourth token, so a changed value
// has to be changed there too.
constexpr uint32_t kHouse = 100;
constexpr uint32_t kDungeonHouse = 101;
constexpr uint32_t kWalledHouse = 102;
constexpr uint32_t kAnimated = 103;
constexpr uint32_t kBlock = 200;
constexpr uint32_t kFlash = 300;
constexpr uint32_t kMissingEffect = 301;

// One light with a very short duration, so the effect ends well within the 60 steps that the
// effect test allows it.
const char* const kFlashEffect =
    "Group Light\n{\nDuration 0.05\nAmbientColor 1 1 1 1\nDiffuseColor 1 1 1 1\nMaxRange 100\n"
    "Attenuation0 0\nAttenuation1 0.1\nAttenuation2 0\n}\n";

class AreaObjectsTest : public CAreaModelFixture
{
protected:
    void SetUp() override
    {
        CAreaModelFixture::SetUp();
        // With a fixed step each Advance moves the time by the same amount, so the moment an
        // effect ends does not depend on the speed of the machine.
        m_timer.UseFixedStep();
        m_lights.Initialize();
        m_effects = std::make_unique<CEffectManager>();
        std::filesystem::create_directories("map/dungeon");
        WriteFile("house.gr2", modelwriter::WriteModel(BoxScene("house", 50.0f, false)));
        WriteFile("map/walled.gr2", modelwriter::WriteModel(BoxScene("walled", 50.0f, false)));
        WriteFile("animated.gr2", modelwriter::WriteModel(modelwriter::MakeSkinnedModel("hero", "red.tga")));
        WriteFile("block.gr2", modelwriter::WriteModel(BoxScene("block", 20.0f, true)));
        // The same box as house.gr2 in another folder, so any difference in how the two are
        // treated comes from the path.
        WriteFile("map/dungeon/house.gr2", modelwriter::WriteModel(BoxScene("house", 50.0f, false)));
        std::filesystem::create_directories("effect");
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete before anything reads it. The folder has to exist by now, as a stream does not
        // create one.
        std::ofstream("effect/flash.mse") << kFlashEffect;
        // Only kHouse has the shadow flag set. The file named by kMissingEffect is never written,
        // so that effect cannot be registered.
        AddProperties(
            {{kHouse, BuildingKeys("house.gr2", 1)},
             {kDungeonHouse, BuildingKeys("map/dungeon/house.gr2")},
             {kWalledHouse, BuildingKeys("map/walled.gr2")},
             {kAnimated, BuildingKeys("animated.gr2")},
             {kBlock, DungeonKeys("block.gr2")},
             {kFlash, {{"PropertyType", "Effect"}, {"PropertyName", "flash"}, {"EffectFile", "effect/flash.mse"}}},
             {kMissingEffect,
              {{"PropertyType", "Effect"}, {"PropertyName", "none"}, {"EffectFile", "effect/missing.mse"}}}});
        // Has the path of map/walled.gr2 with another extension, which is how the building comes
        // to its shapes. No other model here has such an entry.
        AddPack({{"map/walled.mdatr", AttributeFile("wall", true, 40.0f)}});
    }

    void TearDown() override
    {
        // The area is a member and outlives TearDown, so it has to give its objects back here,
        // while the effects and the pools they came from still exist.
        m_area.Clear();
        m_effects.reset();
        CEffectManager::DestroySystem();
        CAreaModelFixture::TearDown();
    }

    void Load(const std::vector<std::string>& objects)
    {
        // The cell gets no ambience file, so loading logs an error each time. Capturing it keeps
        // the test output readable, and m_log keeps it for tests that look for a message.
        AddObjects(objects);
        ::testing::internal::CaptureStderr();
        m_area.Load(kCell);
        m_log = ::testing::internal::GetCapturedStderr();
    }

    // Creates everything near the origin (the default far clip reaches every test object).
    void CreateAll()
    {
        ::testing::internal::CaptureStderr();
        // Update tells whether it changed something, and a pass can also stop early when its time
        // is used up. Only when both answers are false has each slot within reach been filled.
        while (m_area.Update(D3DXVECTOR3(0, 0, 0)) || m_area.IsUnfinished())
        {
        }
        m_log += ::testing::internal::GetCapturedStderr();
    }

    // A record and its slot share one index. Returns the first match, and null both when no record
    // has the number and when its slot is empty, so the tests use each property only once per
    // cell.
    const CArea::SObjectInstance* Slot(uint32_t crc) const
    {
        for (uint32_t i = 0; i < m_area.GetSlotCount(); ++i)
        {
            const TAreaObjectRecord* record = nullptr;
            const CArea::SObjectInstance* instance = nullptr;
            if (m_area.GetRecord(i, &record) && record->dwCRC == crc && m_area.GetSlotInstance(i, &instance))
                return instance;
        }
        return nullptr;
    }

    CTimer m_timer;
    CLightManager m_lights;
    std::unique_ptr<CEffectManager> m_effects;
    CArea m_area;
    std::string m_log;
};

TEST_F(AreaObjectsTest, ABuildingIsPlacedListedAndGivenADummyBoxWithoutAttributeFile)
{
    // The tokens are position 1000 2000 30, property 100, a rotation with the roll last, a height
    // bias of 5 and the portal ids 7 and 9.
    Load({"1000 2000 30 100 0#0#90 5 7 9"});
    CreateAll();
    const CArea::SObjectInstance* instance = Slot(kHouse);
    ASSERT_NE(instance, nullptr);
    ASSERT_EQ(instance->dwType, PROPERTY_TYPE_BUILDING);
    CGraphicThingInstance* thing = instance->pThingInstance;
    ASSERT_NE(thing, nullptr);
    // The height of 35 is the record's z of 30 plus its bias of 5.
    EXPECT_EQ(thing->GetPosition(), D3DXVECTOR3(1000, 2000, 35));
    EXPECT_EQ(thing->GetRoll(), 90.0f);
    EXPECT_EQ(thing->GetPortal(0), 7);
    EXPECT_EQ(thing->GetPortal(1), 9);
    EXPECT_TRUE(thing->IsShow());

    EXPECT_EQ(m_area.GetThingList(), std::vector<CGraphicThingInstance*>{thing});
    EXPECT_EQ(m_area.GetShadowThingList(), std::vector<CGraphicThingInstance*>{thing});
    EXPECT_TRUE(m_area.GetAnimatedThingList().empty());
    std::vector<CGraphicObjectInstance*> opaque, blended;
    m_area.CollectRenderingObject(opaque);
    m_area.CollectBlendedThings(blended);
    EXPECT_EQ(opaque, std::vector<CGraphicObjectInstance*>{thing});
    EXPECT_TRUE(blended.empty());

    // Exactly one box around the model, turned as the building is.
    ASSERT_NE(instance->pAttributeInstance, nullptr);
    const std::vector<SCollisionShapeRecord>& shapes =
        instance->pAttributeInstance->GetObjectPointer()->GetCollisionDataVector();
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_STREQ(shapes[0].name, "DummyCollisionOBB");
    EXPECT_EQ(shapes[0].type, 5u);
    // The dimensions are half sizes: the model was made with a half size of 50 and is 100 wide.
    EXPECT_NEAR(shapes[0].dimensions[0], 50.0f, 0.01f);
    EXPECT_NEAR(shapes[0].dimensions[2], 50.0f, 0.01f);
    // The centre stays at the model's own 50 and not at 85, so the position leaves out the height
    // of the building, while the rotation below does include its turn.
    EXPECT_NEAR(shapes[0].position[2], 50.0f, 0.01f);
    // A turn of 90 degrees about z as a quaternion: half the angle is 45 degrees, or a quarter of
    // pi, so z and w both come to about 0.7071.
    EXPECT_NEAR(shapes[0].rotation[2], std::sin(0.25f * 3.14159265f), 1e-4f);
    EXPECT_NEAR(shapes[0].rotation[3], std::cos(0.25f * 3.14159265f), 1e-4f);
    EXPECT_EQ(thing->GetCollisionInstanceCount(), 1u);
    EXPECT_TRUE(thing->HasHeightInstance());

    // Walking away gives everything back.
    EXPECT_TRUE(m_area.Update(D3DXVECTOR3(900000, 0, 0)));
    EXPECT_TRUE(m_area.GetThingList().empty());
    EXPECT_TRUE(m_area.GetShadowThingList().empty());
    EXPECT_EQ(Slot(kHouse), nullptr);
    // Equal counts mean that no object is still lent out, however many the pool has made so far.
    EXPECT_EQ(CArea::GetFreeObjectInstanceCount(), CArea::GetPooledObjectInstanceCount());
    EXPECT_EQ(CArea::GetFreeAttributeInstanceCount(), 1u);
}

TEST_F(AreaObjectsTest, AttributeFilesGiveTheirShapesAndDungeonFoldersGetNoDummyBox)
{
    Load({"0 0 0 101", "0 0 0 102", "0 0 0 200"});
    CreateAll();

    const CArea::SObjectInstance* dungeonHouse = Slot(kDungeonHouse);
    ASSERT_NE(dungeonHouse, nullptr);
    EXPECT_EQ(dungeonHouse->dwType, PROPERTY_TYPE_BUILDING);
    // There is no attribute file for this model either, but unlike the house in the test above it
    // gets no box in its place.
    EXPECT_EQ(dungeonHouse->pAttributeInstance, nullptr);
    EXPECT_EQ(dungeonHouse->pThingInstance->GetCollisionInstanceCount(), 0u);

    const CArea::SObjectInstance* walled = Slot(kWalledHouse);
    ASSERT_NE(walled, nullptr);
    ASSERT_NE(walled->pAttributeInstance, nullptr);
    const std::vector<SCollisionShapeRecord>& shapes =
        walled->pAttributeInstance->GetObjectPointer()->GetCollisionDataVector();
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_STREQ(shapes[0].name, "wall");
    float height = 0.0f;
    // The building stands at the origin, so (10, 10) lies under the height triangle of its
    // attribute file. The answer is that triangle's 40 and not the top of the model, which is at
    // 100.
    ASSERT_TRUE(walled->pThingInstance->GetObjectHeight(10.0f, 10.0f, &height));
    EXPECT_FLOAT_EQ(height, 40.0f);

    // A dungeon block without an attribute file gets no box either.
    const CArea::SObjectInstance* block = Slot(kBlock);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->dwType, PROPERTY_TYPE_DUNGEON_BLOCK);
    EXPECT_EQ(block->pAttributeInstance, nullptr);
    EXPECT_EQ(block->pDungeonBlock->GetCollisionInstanceCount(), 0u);
}

TEST_F(AreaObjectsTest, AnimatedBuildingsPlayTheirFirstMotion)
{
    Load({"0 0 0 103"});
    CreateAll();
    const CArea::SObjectInstance* instance = Slot(kAnimated);
    ASSERT_NE(instance, nullptr);
    // The skinned model brings a motion, which the box models do not, and that puts the thing on
    // this list.
    EXPECT_EQ(m_area.GetAnimatedThingList(), std::vector<CGraphicThingInstance*>{instance->pThingInstance});
    EXPECT_TRUE(m_area.GetShadowThingList().empty());
    m_area.Update(D3DXVECTOR3(900000, 0, 0));
    EXPECT_TRUE(m_area.GetAnimatedThingList().empty());
}

TEST_F(AreaObjectsTest, DungeonBlocksAreListedAndDrawnByTheArea)
{
    // After the property come rotation 0, bias 0 and the ids 4, 0 and 6. The x and y are those of
    // the pixel read further down.
    Load({"64 48 -150 200 0 0 4 0 6"});
    CreateAll();
    const CArea::SObjectInstance* instance = Slot(kBlock);
    ASSERT_NE(instance, nullptr);
    CDungeonBlock* block = instance->pDungeonBlock;
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(m_area.GetDungeonBlockList(), std::vector<CDungeonBlock*>{block});
    EXPECT_EQ(block->GetModelInstanceCount(), 1u);
    EXPECT_EQ(block->GetPortal(0), 4);
    // A 0 between two ids is kept in its place; it ends the list only when the portal filter reads
    // it.
    EXPECT_EQ(block->GetPortal(1), 0);
    EXPECT_EQ(block->GetPortal(2), 6);

    CStateManager::Instance().SetRenderState(D3DRS_ALPHABLENDENABLE, 0);
    CGraphicBase::ResetFaceCount();
    m_area.DrawDungeonBlocks();
    // A box has six sides of two triangles each. The counter was reset just before, so it holds
    // only what this call drew.
    EXPECT_EQ(CGraphicBase::GetFaceCount(), 12u);
    // The block is drawn with two textures, so the second stage has to be off again afterwards;
    // otherwise it would also act on whatever is drawn next.
    uint32_t stage1 = 0;
    CStateManager::Instance().GetTextureStageState(1, D3DTSS_COLOROP, &stage1);
    EXPECT_EQ(stage1, uint32_t(D3DTOP_DISABLE));
    Capture();
    EXPECT_EQ(At(64, 48), 0xFFFF0000u);

    // Removed: the block goes back to its pool holding nothing.
    m_area.Update(D3DXVECTOR3(900000, 0, 0));
    EXPECT_TRUE(m_area.GetDungeonBlockList().empty());
    EXPECT_EQ(CArea::GetFreeDungeonBlockCount(), 1u);
    // The pointer can still be read after the removal because the block lives on in the pool.
    EXPECT_EQ(block->GetModelThing(), nullptr);
}

TEST_F(AreaObjectsTest, PortalFilterShowsOnlyObjectsWithAVisibleId)
{
    // Ids 1; 2 then 3; 0 then 5 (the 0 ends the list); none.
    Load({"0 0 0 100 0 0 1", "0 0 0 102 0 0 2 3", "0 0 0 200 0 0 0 5", "0 0 0 103"});
    CreateAll();
    CGraphicThingInstance* house = Slot(kHouse)->pThingInstance;
    CGraphicThingInstance* walled = Slot(kWalledHouse)->pThingInstance;
    CGraphicThingInstance* animated = Slot(kAnimated)->pThingInstance;
    // Three, not four: the dungeon block has a list of its own.
    ASSERT_EQ(m_area.GetThingList().size(), 3u);

    m_area.SetPortalFilter(true);
    m_area.AddVisiblePortal(3);
    m_area.AddVisiblePortal(5);
    m_area.RebuildVisibleLists();
    // The walled house matches through its second id, 3. The 5 of the block stands behind a 0 and
    // is not reached, the plain house has only 1, and the animated building has no id at all, so
    // the filter hides these three.
    EXPECT_EQ(m_area.GetThingList(), std::vector<CGraphicThingInstance*>{walled});
    EXPECT_TRUE(m_area.GetDungeonBlockList().empty());
    // The animated and shadow lists are left as they were.
    EXPECT_EQ(m_area.GetAnimatedThingList(), std::vector<CGraphicThingInstance*>{animated});
    EXPECT_EQ(m_area.GetShadowThingList(), std::vector<CGraphicThingInstance*>{house});

    m_area.ClearVisiblePortals();
    m_area.AddVisiblePortal(1);
    m_area.RebuildVisibleLists();
    EXPECT_EQ(m_area.GetThingList(), std::vector<CGraphicThingInstance*>{house});

    // Without the filter every live object is listed whatever the showing set holds.
    m_area.SetPortalFilter(false);
    // The set still holds id 1 from above, yet it no longer limits the lists.
    m_area.RebuildVisibleLists();
    EXPECT_EQ(m_area.GetThingList().size(), 3u);
    EXPECT_EQ(m_area.GetDungeonBlockList().size(), 1u);
}

TEST_F(AreaObjectsTest, EffectsRunUntilTheyFinishAndLeaveTheAreaOnce)
{
    // The first line is the flash, turned by 90; the second names the effect whose file does not
    // exist.
    Load({"10 20 30 300 90", "0 0 0 301"});
    CreateAll();
    EXPECT_NE(m_log.find("CArea::SetEffect effect register error effect/missing.mse"), std::string::npos) << m_log;
    const CArea::SObjectInstance* missing = Slot(kMissingEffect);
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->dwType, PROPERTY_TYPE_EFFECT);
    // The failed effect still fills its slot with an object of the effect type. Only the id and
    // the empty pointer show that nothing plays.
    EXPECT_EQ(missing->dwEffectID, CArea::kNoEffect);
    EXPECT_EQ(missing->pEffectInstance, nullptr);

    const CArea::SObjectInstance* flash = Slot(kFlash);
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->dwEffectID, CEffectManager::GetEffectID("effect/flash.mse"));
    CEffectInstance* effect = flash->pEffectInstance;
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(m_area.GetEffectSet().count(effect), 1u);
    // The matrix holds the translation in its fourth row, so _41 is the x and _43 the z of the
    // record.
    EXPECT_FLOAT_EQ(effect->GetGlobalMatrix()._41, 10.0f);
    EXPECT_FLOAT_EQ(effect->GetGlobalMatrix()._43, 30.0f);
    EXPECT_EQ(m_area.GetEffectRenderList(), std::vector<CEffectInstance*>{effect});

    // A finished effect leaves the set and its record no longer points at it; removing the
    // record afterwards releases nothing twice.
    for (int i = 0; i < 60 && !m_area.GetEffectSet().empty(); ++i)
    {
        // Time moves first, and the area notices the end of the effect in the Update that follows.
        // The limit of 60 steps makes an effect that never ends fail the checks below and not hang
        // the test.
        m_timer.Advance();
        m_area.Update(D3DXVECTOR3(0, 0, 0));
    }
    EXPECT_TRUE(m_area.GetEffectSet().empty());
    EXPECT_TRUE(m_area.GetEffectRenderList().empty());
    // The object itself stays in its slot; only its effect pointer is cleared.
    EXPECT_EQ(Slot(kFlash)->pEffectInstance, nullptr);
    EXPECT_TRUE(m_area.Update(D3DXVECTOR3(900000, 0, 0)));
    EXPECT_EQ(CArea::GetFreeObjectInstanceCount(), CArea::GetPooledObjectInstanceCount());
}

TEST_F(AreaObjectsTest, ClearDestroysLiveEffectsAndReturnsEveryObject)
{
    Load({"0 0 0 300", "0 0 0 100", "0 0 0 200"});
    CreateAll();
    ASSERT_EQ(m_area.GetEffectSet().size(), 1u);
    // Nothing is compared here; the call just has to get through while an effect is alive.
    m_area.DrawEffects();

    // The debug view of the collision shapes puts back what it changed and leaves lighting on.
    CStateManager& states = CStateManager::Instance();
    // Both states get a known value first, so the checks after the call can tell whether it put
    // them back.
    states.SetRenderState(D3DRS_ALPHABLENDENABLE, 1);
    states.SetRenderState(D3DRS_CULLMODE, D3DCULL_CW);
    m_area.DrawCollisionShapes();
    EXPECT_EQ(states.GetRenderState(D3DRS_ALPHABLENDENABLE), 1u);
    EXPECT_EQ(states.GetRenderState(D3DRS_CULLMODE), uint32_t(D3DCULL_CW));
    EXPECT_EQ(states.GetRenderState(D3DRS_LIGHTING), 1u);

    m_area.Clear();
    EXPECT_TRUE(m_area.GetEffectSet().empty());
    EXPECT_TRUE(m_area.GetThingList().empty());
    // Clear drops the records along with the objects, so no slots are left.
    EXPECT_EQ(m_area.GetSlotCount(), 0u);
    EXPECT_EQ(CArea::GetFreeObjectInstanceCount(), CArea::GetPooledObjectInstanceCount());
    EXPECT_EQ(CArea::GetFreeDungeonBlockCount(), 1u);
}
} // namespace
