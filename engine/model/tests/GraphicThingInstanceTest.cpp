/*
 * Exercises a body that shows several model slots at once: registering things as detail levels,
 * finding and playing motions, timing, bounding, drawing, picking and reuse. The path is the same
 * throughout: reserve slots, register a thing for each, set the model instance, and then animate,
 * transform, deform and draw. The body holds a reference on the things it registers, so several
 * tests compare the hero's reference count before and after. Timer, camera, cursor and face count
 * live outside the body, and a test sets them up before asking the body for a result.
 */
#include "ModelFixture.h"

#include "base/Timer.h"
#include "model/GraphicThingInstance.h"

#include <cmath>

namespace
{
class GraphicThingInstance : public CModelFixture
{
protected:
    void SetUp() override
    {
        CModelFixture::SetUp();
        m_hero = Load(modelwriter::MakeSkinnedModel("hero", "hero.dds"));
        modelwriter::SScene second = modelwriter::MakeSkinnedModel("hero", "hero.dds");
        // Without its last node and its meshes the scene loads as a thing with a motion and no
        // model.
        second.nodes.pop_back();
        second.meshes.clear();
        second.animations[0].name = "wave";
        m_wave = Load(second);
        m_instance = CGraphicThingInstance::New();
        m_instance->Initialize();
    }

    void TearDown() override
    {
        // The instance goes first because it still holds references to the things released below.
        CGraphicThingInstance::Delete(m_instance);
        m_things.clear();
        m_hero.reset();
        m_wave.reset();
        CModelFixture::TearDown();
    }

    // Every slot shows the hero, registered with levels things.
    void Fill(int slots, int levels = 1)
    {
        // Both reservations come first, since registering a thing for a slot that was not reserved
        // is refused.
        m_instance->ReserveModelInstance(slots);
        m_instance->ReserveModelThing(slots);
        for (int slot = 0; slot < slots; ++slot)
        {
            m_instance->RegisterModelThing(slot, m_hero.get());
            // RegisterModelThing already made the first level, so the loop starts at 1: levels = 3
            // adds two more.
            for (int level = 1; level < levels; ++level)
                m_instance->RegisterLODThing(slot, m_hero.get());
            // A failed ASSERT in a helper leaves only Fill; the calling test runs on with the
            // slots filled so far.
            ASSERT_TRUE(m_instance->SetModelInstance(slot, slot, 0));
        }
    }

    int Controls(int slot) const
    {
        // A playing or fading motion has a control on the Granny instance, so the count tells
        // whether a slot took a new motion.
        return GrannyGetModelControlCount(m_instance->GetModelInstance(slot)->GetRuntimeInstance());
    }

    std::unique_ptr<CTestThing> m_hero;
    std::unique_ptr<CTestThing> m_wave;
    std::vector<std::unique_ptr<CTestThing>> m_things;
    CGraphicThingInstance* m_instance = nullptr;
};
} // namespace

TEST_F(GraphicThingInstance, RegisteredThingsBecomeLevels)
{
    Fill(1, 3);
    CGrannyLODController* controller = m_instance->GetLODControllerPointer(0);
    ASSERT_EQ(controller->GetLODLevelCount(), 3u);
    // With three levels and no UpdateLODLevel yet, the current instance is the last one
    // registered, index 2.
    EXPECT_EQ(controller->GetModelInstance(), controller->GetLODInstance(2));
    EXPECT_EQ(m_instance->GetType(), 0xADF21F13u);

    // Fill(1, 3) reserved slot 0 alone, so the other slot numbers below are refused with false or
    // a null pointer.
    EXPECT_FALSE(m_instance->SetModelInstance(1, 0, 0));
    EXPECT_FALSE(m_instance->SetModelInstance(0, 0, 0, 4));
    EXPECT_FALSE(m_instance->RegisterModelThing(3, m_hero.get()));
    EXPECT_EQ(m_instance->GetLODControllerPointer(5), nullptr);
    EXPECT_FALSE(m_instance->FindBoneIndex(9, "arm", nullptr));
}

TEST_F(GraphicThingInstance, MotionsPlayOnTheRightSlots)
{
    Fill(7);
    EXPECT_TRUE(m_instance->RegisterMotionThing(1, m_hero.get()));
    EXPECT_TRUE(m_instance->RegisterMotionThing(2, m_wave.get()));
    EXPECT_FALSE(m_instance->RegisterMotionThing(2, m_hero.get())); // the first thing stays
    CGraphicThing* thing = nullptr;
    ASSERT_TRUE(m_instance->GetMotionThingPointer(2, &thing));
    EXPECT_EQ(thing, m_wave.get());
    // Key 9 was never registered, so neither way of starting a motion accepts it.
    EXPECT_FALSE(m_instance->SetMotion(9));
    EXPECT_FALSE(m_instance->SetMotionImmediately(9));

    // This leaves exactly one control on each slot, the baseline for the counts after the blend.
    ASSERT_TRUE(m_instance->SetMotionImmediately(1));
    for (int slot = 0; slot < 7; ++slot)
        EXPECT_EQ(Controls(slot), 1) << slot;
    ASSERT_TRUE(m_instance->SetMotion(2, 0.5f));
    for (int slot = 0; slot < 7; ++slot)
    {
        // Slots 0, 2 and 4 take the blended motion and go from one control to two; SetMotion
        // passes over 1, 3, 5 and 6, which stay at one.
        const bool kept = slot == 1 || slot == 3 || slot == 5 || slot == 6;
        EXPECT_EQ(Controls(slot), kept ? 1 : 2) << slot; // blending keeps the old control until it fades
    }
}

// A list of motions many bodies share is found beside the motions a body registers itself, holds
// one reference per motion however many bodies share it, and is let go when a body is cleared:
// a reused body finds none of it.
TEST_F(GraphicThingInstance, SharedMotionsSitBesideTheOwnOnesUntilCleared)
{
    const int32_t heroReferences = m_hero->GetReferenceCount();
    auto shared = std::make_shared<TMotionThings>();
    EXPECT_TRUE(AddMotionThing(*shared, 30, m_hero.get()));
    EXPECT_TRUE(AddMotionThing(*shared, 10, m_wave.get()));
    EXPECT_FALSE(AddMotionThing(*shared, 30, m_wave.get())); // the first thing stays
    ASSERT_EQ(shared->size(), 2u);
    // The list is ordered by key, not by insertion: 30 went in first, yet 10 is at the front.
    EXPECT_EQ(shared->front().first, 10u);
    EXPECT_EQ(m_hero->GetReferenceCount(), heroReferences + 1);

    CGraphicThingInstance* other = CGraphicThingInstance::New();
    m_instance->ShareMotionThings(shared);
    other->ShareMotionThings(shared);
    EXPECT_EQ(m_hero->GetReferenceCount(), heroReferences + 1);
    EXPECT_TRUE(m_instance->HasMotionThing());

    // Key 10 is taken by the shared list, so the body cannot register its own. Key 20 is free and
    // belongs to this body alone, which is why the other one does not find it below.
    EXPECT_FALSE(m_instance->RegisterMotionThing(10, m_hero.get()));
    EXPECT_TRUE(m_instance->RegisterMotionThing(20, m_hero.get()));
    const struct
    {
        uint32_t key;
        CGraphicThing* mine;
        CGraphicThing* others;
    } cases[] = {
        {10, m_wave.get(), m_wave.get()},
        {20, m_hero.get(), nullptr},
        {30, m_hero.get(), m_hero.get()},
        {40, nullptr, nullptr},
    };
    for (const auto& c : cases)
    {
        CGraphicThing* thing = nullptr;
        EXPECT_EQ(m_instance->GetMotionThingPointer(c.key, &thing), c.mine != nullptr) << c.key;
        EXPECT_EQ(thing, c.mine) << c.key;
        // Reset between the lookups: for key 20 the first one stores the hero, and the second must
        // end with null.
        thing = nullptr;
        EXPECT_EQ(other->GetMotionThingPointer(c.key, &thing), c.others != nullptr) << c.key;
        EXPECT_EQ(thing, c.others) << c.key;
    }

    CGraphicThingInstance::Delete(other);
    m_instance->Clear();
    EXPECT_FALSE(m_instance->HasMotionThing());
    EXPECT_FALSE(m_instance->CheckMotionThingIndex(10));
    // The same key was refused while the list was shared; accepting it now shows that Clear
    // dropped the link.
    EXPECT_TRUE(m_instance->RegisterMotionThing(10, m_hero.get()));
    m_instance->Clear();
    // With the other body deleted and this one cleared, the test's pointer is the last owner, so
    // the reset below frees the list and its reference on the hero.
    EXPECT_EQ(shared.use_count(), 1);
    shared.reset();
    EXPECT_EQ(m_hero->GetReferenceCount(), heroReferences);
}

// Motions come in whatever order a race lists them: each key finds its own thing, a key between
// or beyond them finds none, and a key registered twice keeps its first thing and one reference.
TEST_F(GraphicThingInstance, MotionsAreFoundByKeyInAnyRegistrationOrder)
{
    const int32_t heroReferences = m_hero->GetReferenceCount();
    const int32_t waveReferences = m_wave->GetReferenceCount();
    const struct
    {
        uint32_t key;
        CGraphicThing* thing;
    } motions[] = {{50, m_hero.get()}, {10, m_wave.get()}, {90, m_hero.get()}, {30, m_wave.get()}, {70, m_hero.get()}};
    for (const auto& motion : motions)
        EXPECT_TRUE(m_instance->RegisterMotionThing(motion.key, motion.thing)) << motion.key;
    EXPECT_FALSE(m_instance->RegisterMotionThing(30, m_hero.get()));
    // Keys 50, 90 and 70 hold the hero, 10 and 30 the wave, and the refused second try for 30 adds
    // nothing: plus three and plus two.
    EXPECT_EQ(m_hero->GetReferenceCount(), heroReferences + 3);
    EXPECT_EQ(m_wave->GetReferenceCount(), waveReferences + 2);

    for (const auto& motion : motions)
    {
        CGraphicThing* thing = nullptr;
        ASSERT_TRUE(m_instance->GetMotionThingPointer(motion.key, &thing)) << motion.key;
        EXPECT_EQ(thing, motion.thing) << motion.key;
    }
    // 0 lies below the smallest key, 20 and 60 fall between neighbours and 91 lies past the
    // largest.
    for (uint32_t missing : {0u, 20u, 60u, 91u})
        EXPECT_FALSE(m_instance->GetMotionThingPointer(missing, nullptr)) << missing;

    m_instance->Clear();
    EXPECT_FALSE(m_instance->HasMotionThing());
    EXPECT_EQ(m_hero->GetReferenceCount(), heroReferences);
    EXPECT_EQ(m_wave->GetReferenceCount(), waveReferences);
}

TEST_F(GraphicThingInstance, StartDelayHoldsTheClock)
{
    CTimer timer;
    timer.UseFixedStep();
    Fill(1);
    m_instance->SetStartDelay(0.04f); // frames of 17, 16, 17 ms
    std::vector<float> times;
    for (int frame = 0; frame < 4; ++frame)
    {
        // The timer has to move on before OnUpdate, which takes the frame's time from it.
        timer.Advance();
        m_instance->OnUpdate();
        times.push_back(m_instance->GetLocalTime());
    }
    EXPECT_FLOAT_EQ(times[0], 0.0f);
    EXPECT_FLOAT_EQ(times[1], 0.0f);
    // Two frames use up 33 ms of the 40 ms delay. The third makes 50 ms, and the 10 ms beyond the
    // delay already count as play time; the fourth adds 16 ms, giving 26.
    EXPECT_NEAR(times[2], 0.010f, 1e-4f);
    EXPECT_NEAR(times[3], 0.026f, 1e-4f);
    EXPECT_NEAR(m_instance->GetFrameStep(), 0.016f, 1e-4f);
    EXPECT_NEAR(m_instance->GetModelInstance(0)->GetLocalTime(), 0.026f, 1e-4f);
}

TEST_F(GraphicThingInstance, DrawingWaitsForADeformation)
{
    Fill(1);
    // The face count is static, not part of the body, so it is set to zero before drawing is
    // measured.
    CGraphicBase::ResetFaceCount();
    m_instance->OnRender();
    EXPECT_EQ(CGraphicBase::GetFaceCount(), 0u);
    m_instance->OnDeform();
    m_instance->OnRender();
    EXPECT_EQ(CGraphicBase::GetFaceCount(), 12u);
    // OnInitialize takes the body back to the undeformed state, so the three passes below draw
    // nothing.
    m_instance->OnInitialize();
    CGraphicBase::ResetFaceCount();
    m_instance->OnRender();
    m_instance->OnBlendRender();
    m_instance->OnRenderUntextured();
    EXPECT_EQ(CGraphicBase::GetFaceCount(), 0u);
    m_instance->OnRenderAnyState(); // the area passes draw whether deformed or not
    EXPECT_EQ(CGraphicBase::GetFaceCount(), 12u);
}

TEST_F(GraphicThingInstance, TheBoxCoversEverySlot)
{
    m_things.push_back(Load(modelwriter::MakeBoxModel("spear", 60.0f, "spear.dds")));
    m_instance->ReserveModelInstance(2);
    m_instance->ReserveModelThing(2);
    m_instance->RegisterModelThing(0, m_hero.get());
    m_instance->RegisterModelThing(1, m_things.back().get());
    m_instance->SetModelInstance(0, 0, 0);
    m_instance->SetModelInstance(1, 1, 0);
    // The spear in slot 1 now follows the arm bone of slot 0, so the bone places it and not the
    // body's origin.
    m_instance->AttachModelInstance(0, "arm", 1);
    m_instance->SetPosition(0, 0, 0);
    m_instance->UpdateTransform();
    m_instance->Deform();

    D3DXVECTOR3 body0, body1, all0, all1;
    ASSERT_TRUE(m_instance->GetModelBoundBox(0, &body0, &body1));
    // GetModelBoundBox measures slot 0 alone, while GetBoundBox joins both slots: the spear raises
    // the top from 200 to 220, and its half width of 60 sets the x limit.
    m_instance->GetBoundBox(&all0, &all1);
    EXPECT_FLOAT_EQ(body1.z, 200.0f);
    EXPECT_FLOAT_EQ(all1.z, 220.0f); // the spear, 120 high, hangs from the arm bone at 100
    EXPECT_FLOAT_EQ(all1.x, 60.0f);
    // The height comes from the body alone; the raised spear does not make it 220.
    EXPECT_FLOAT_EQ(m_instance->GetHeight(), 200.0f);

    D3DXVECTOR3 centre;
    float radius = 0.0f;
    m_instance->SetPosition(1000.0f, 0, 0);
    m_instance->UpdateTransform();
    m_instance->GetBoundingSphere(centre, radius);
    EXPECT_FLOAT_EQ(centre.x, 1000.0f);
    EXPECT_FLOAT_EQ(centre.z, 100.0f);
    // The sphere is built on the body's 20 by 20 by 200 box: half the diagonal is about 101, and a
    // margin of 50 makes about 151.
    EXPECT_NEAR(radius, std::sqrt(20.0f * 20.0f * 2 + 200.0f * 200.0f) * 0.5f + 50.0f, 1e-3f);

    m_instance->OnUpdateWorldBoundBox();
    // The world box includes the attached spear and moves with the body: 1000 + 60 = 1060.
    EXPECT_FLOAT_EQ(m_instance->GetWorldBoundBoxMaximum().x, 1060.0f);
    EXPECT_FLOAT_EQ(m_instance->GetBoundBoxCorners()[7].z, 220.0f);
}

TEST_F(GraphicThingInstance, BackSlotsDeformAllTheirLevels)
{
    m_instance->ReserveModelInstance(7);
    m_instance->ReserveModelThing(7);
    // Slots 1 to 5 stay without a thing, so the transform and deform below also run over empty
    // slots.
    for (int slot : {0, 6})
    {
        m_instance->RegisterModelThing(slot, m_hero.get());
        m_instance->RegisterLODThing(slot, m_hero.get());
        m_instance->SetModelInstance(slot, slot, 0);
    }
    m_instance->SetBackSlot(6, D3DXVECTOR3(2.0f, 2.0f, 2.0f), true);
    m_instance->SetPosition(300.0f, 0, 0);
    m_instance->UpdateTransform();
    m_instance->OnDeform();
    CGrannyLODController* back = m_instance->GetLODControllerPointer(6);
    // The hero has no "Bip01 Spine2": bone 0 (at the origin) is the centre of the scaling.
    for (size_t level = 0; level < back->GetLODLevelCount(); ++level)
    {
        // Levels other than the current one are checked too; they would lack the scale if only the
        // current one were deformed.
        const D3DXMATRIX& matrix = back->GetLODInstance(level)->GetMeshMatrices()[0];
        EXPECT_FLOAT_EQ(matrix._11, 2.0f) << level;
        // Scaling about a centre at the body's own origin leaves the translation alone: x stays
        // 300 and is not doubled to 600.
        EXPECT_FLOAT_EQ(matrix._41, 300.0f) << level;
    }
}

TEST_F(GraphicThingInstance, LevelsFollowTheCamera)
{
    Fill(1, 3);
    // UpdateLODLevel works from the current camera, so one has to exist and be selected first.
    m_cameras.AddCamera(1);
    m_cameras.SetCurrentCamera(1);
    CCamera* camera = m_cameras.GetCurrentCamera();
    ASSERT_NE(camera, nullptr);
    camera->SetViewParams(D3DXVECTOR3(0, -3000, 0), D3DXVECTOR3(0, -2000, 0), D3DXVECTOR3(0, 0, 1));
    m_instance->UpdateLODLevel();
    EXPECT_EQ(m_instance->GetLODControllerPointer(0)->GetLODLevel(), 0);
    camera->SetViewParams(D3DXVECTOR3(0, -800, 0), D3DXVECTOR3(0, -100, 0), D3DXVECTOR3(0, 0, 1));
    m_instance->UpdateLODLevel();
    // From 3000 units away level 0 is chosen, from 800 the last of the three: the index grows as
    // the camera comes nearer.
    EXPECT_EQ(m_instance->GetLODControllerPointer(0)->GetLODLevel(), 2);
}

TEST_F(GraphicThingInstance, MaterialCallsReachEveryLevel)
{
    Fill(1, 2);
    // The setting has to reach the palette of both levels, or the shine would change whenever the
    // level does.
    m_instance->SetSpecularInfo(0, "hero.dds", true, 0.5f);
    CGrannyLODController* controller = m_instance->GetLODControllerPointer(0);
    for (size_t level = 0; level < 2; ++level)
        EXPECT_TRUE(controller->GetLODInstance(level)->GetMaterialPalette().GetMaterial(0)->IsSpecularEnabled())
            << level;
    m_instance->SetSpecularInfo(4, "hero.dds", true, 0.5f); // out of range: logged only
    m_instance->SetMaterialData(4, nullptr, SModelMaterialData());
    EXPECT_FALSE(m_instance->HaveBlendThing());
}

TEST_F(GraphicThingInstance, DeletingReturnsAnEmptyInstance)
{
    Fill(2);
    m_instance->RegisterMotionThing(1, m_hero.get());
    const int32_t references = m_hero->GetReferenceCount();
    CGraphicThingInstance::Delete(m_instance);
    EXPECT_EQ(m_hero->GetReferenceCount(), references - 3); // two slot holders and one motion holder
    // m_instance must point to a live instance again before the test ends, because TearDown
    // deletes it.
    m_instance = CGraphicThingInstance::New();
    EXPECT_EQ(m_instance->GetLODControllerCount(), 0);
    EXPECT_FALSE(m_instance->HasMotionThing());
}

// Cleared bodies give their controllers and slot lists back for the next body: each comes back
// as a new one, with no level, limit, link or thing of the last body left in it.
TEST_F(GraphicThingInstance, ClearedBodiesComeBackAsNew)
{
    const int32_t references = m_hero->GetReferenceCount();
    Fill(2, 3);
    CGrannyLODController* first = m_instance->GetLODControllerPointer(0);
    // The first controller gets a level, a limit and a link of its own, so leftovers would show up
    // after reuse.
    first->SetLODLevel(1);
    first->SetLODLimit(1.0f);
    first->AttachModelInstance(m_instance->GetLODControllerPointer(1), "arm");
    ASSERT_EQ(m_instance->GetLODControllerPointer(1)->GetParentController(), first);
    // SetLODLimit was called on the first controller only, so the second still has the default to
    // compare with.
    const float limit = m_instance->GetLODControllerPointer(1)->GetLODLimit();

    m_instance->Clear();
    EXPECT_EQ(m_hero->GetReferenceCount(), references);
    EXPECT_EQ(m_instance->GetLODControllerCount(), 0);
    // Clear drops the reservation as well: slot 0 is gone until Fill reserves it again.
    EXPECT_FALSE(m_instance->RegisterModelThing(0, m_hero.get()));

    Fill(2);
    EXPECT_EQ(m_hero->GetReferenceCount(), references + 2);
    for (int slot = 0; slot < 2; ++slot)
    {
        const CGrannyLODController* controller = m_instance->GetLODControllerPointer(slot);
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(controller->GetLODLevelCount(), 1u) << slot;
        EXPECT_EQ(controller->GetLODLevel(), 0) << slot;
        EXPECT_FLOAT_EQ(controller->GetLODLimit(), limit) << slot;
        EXPECT_EQ(controller->GetUpdateFrequency(), 120u) << slot;
        EXPECT_EQ(controller->GetParentController(), nullptr) << slot;
        EXPECT_TRUE(controller->GetAttachedModelData().empty()) << slot;
        ASSERT_NE(controller->GetSharedDeformBuffer(), nullptr);
        // The new model instance has to use the buffer of the controller it now belongs to.
        EXPECT_EQ(controller->GetModelInstance()->GetDeformBuffer(), controller->GetSharedDeformBuffer());
    }
    // One controller handed out for both slots would make them share their state.
    EXPECT_NE(m_instance->GetLODControllerPointer(0), m_instance->GetLODControllerPointer(1));
}

TEST_F(GraphicThingInstance, PickingNeedsADeformedShownObject)
{
    m_instance->ReserveModelInstance(1);
    m_instance->ReserveModelThing(1);
    m_things.push_back(Load(modelwriter::MakeBoxModel("crate", 50.0f, "crate.dds")));
    m_instance->RegisterModelThing(0, m_things.back().get());
    m_instance->SetModelInstance(0, 0, 0);
    m_instance->UpdateTransform();

    CScreen::SetPerspective(40.0f, 4.0f / 3.0f, 100.0f, 10000.0f);
    // The eye looks level at height 50, the middle of the 100 high crate, and the cursor sits at
    // the centre of the screen, so the picking ray runs straight through the crate.
    CScreen::SetEyeCamera(0, -1000, 50, 0, 0, 50, 0, 0, 1);
    CScreen::SetCursorPosition(400, 300, 800, 600);
    float distance = 0.0f;
    EXPECT_FALSE(m_instance->Intersect(&distance)); // not deformed yet
    m_instance->Deform();
    EXPECT_TRUE(m_instance->Intersect(&distance));
    // Hiding alone turns the hit off: the deformation and the cursor are unchanged.
    m_instance->Hide();
    EXPECT_FALSE(m_instance->Intersect(&distance));
    m_instance->Show();
    CScreen::SetCursorPosition(10, 10, 800, 600); // far to the side of the crate
    EXPECT_FALSE(m_instance->Intersect(&distance));
}
