// The actor's frame: identity and type rules, pixel positions, rotation blending, fading,
// the event-handler notifications, height caching, movement and the render modes.
#include "ActorFixture.h"

#include "graphics/GraphicBase.h"
#include "graphics/StateManager.h"

#include <cmath>

// An unbound actor suffices here: no race, model or device is needed, because type, polymorph
// state and effect visibility are answered from the actor's own fields.
TEST(ActorInstanceIdentity, TypeRules)
{
    CActorInstance actor;
    EXPECT_EQ(actor.GetType(), 0x29A76C24u);
    EXPECT_EQ(actor.GetActorType(), uint32_t(CActorInstance::TYPE_PC));
    EXPECT_EQ(CActorInstance::IEventHandler::GetEmptyPtr(), CActorInstance::IEventHandler::GetEmptyPtr());

    struct Case
    {
        uint32_t type;
        bool poly;
    };
    // Polymorph: type 7, or a player character whose race is not one of the eight jobs.
    for (const Case& c : {Case{7, true}, Case{6, false}, Case{0, false}})
    {
        actor.SetActorType(c.type);
        EXPECT_EQ(actor.IsPoly(), c.poly) << c.type;
    }
    // The hide request is made while the type is 0, left by the last case above. Changing the type
    // to NPC is enough to make the effects count as shown again, with no call that shows them.
    actor.HideAllAttachingEffect();
    EXPECT_FALSE(actor.IsAttachingEffectShown());
    actor.SetActorType(CActorInstance::TYPE_NPC);
    EXPECT_TRUE(actor.IsAttachingEffectShown());
    EXPECT_TRUE(actor.IsNPC());
    EXPECT_FALSE(actor.IsMiningNPC()); // race 0
}

// Pixel and world positions differ only in the sign of y: pixel (100, 250, 7) is stored as world
// (100, -250, 7), and reading the pixel position negates y again to give 250. Code that mixes the
// two getters ends up mirrored about the x axis.
TEST(ActorInstancePosition, PixelPositionsNegateY)
{
    CActorInstance actor;
    TPixelPosition pixel;
    pixel.x = 100.0f;
    pixel.y = 250.0f;
    pixel.z = 7.0f;
    actor.SetPixelPosition(pixel);
    D3DXVECTOR3 world;
    actor.GetPosition(&world);
    EXPECT_FLOAT_EQ(world.x, 100.0f);
    EXPECT_FLOAT_EQ(world.y, -250.0f);
    EXPECT_FLOAT_EQ(world.z, 7.0f);
    const TPixelPosition& back = actor.GetPixelPosition();
    EXPECT_FLOAT_EQ(back.y, 250.0f);

    actor.AddMovement(1.0f, 2.0f, 0.0f);
    EXPECT_TRUE(actor.HasMovement());
    actor.ClearMovement();
    EXPECT_FALSE(actor.HasMovement());

    CActorInstance mount;
    // Mounting hands the rider's position to the mount at once, so the fresh mount reports pixel y
    // 250 without a frame having run. The rider's own movement was cleared above, so the last
    // check can only be satisfied by the mount's.
    actor.SetRide(&mount);
    EXPECT_TRUE(actor.IsRiding());
    EXPECT_FLOAT_EQ(mount.GetPixelPosition().y, 250.0f);
    mount.AddMovement(0.0f, 0.0f, 1.0f);
    EXPECT_TRUE(actor.HasMovement()); // the mount's movement counts
}

TEST(ActorInstanceRotation, RiderTurnsItsMount)
{
    CActorInstance rider, mount;
    rider.SetRide(&mount);
    // SetRotation writes the current and the target rotation together, leaving nothing to blend
    // towards, and both arrive at the mount. The advancing rotation is forwarded separately.
    rider.SetRotation(90.0f);
    EXPECT_FLOAT_EQ(mount.GetRotation(), 90.0f);
    EXPECT_FLOAT_EQ(mount.GetTargetRotation(), 90.0f);
    rider.SetAdvancingRotation(45.0f);
    EXPECT_FLOAT_EQ(mount.GetAdvancingRotation(), 45.0f);
}

TEST(ActorInstanceColour, DiffuseKeepsItsAlphaAndAddColourIsOpaque)
{
    CActorInstance actor;
    // The top byte given, 0x12, is replaced by 0xFF while 345678 passes through. The add colour
    // below is treated alike: its alpha goes in as 0 and reads back as 1.
    actor.SetDiffuseRGB(0x12345678);
    EXPECT_EQ(actor.GetDiffuseColor(), 0xFF345678u);
    actor.SetAddColor(D3DCOLORVALUE{0.5f, 0.25f, 1.0f, 0.0f});
    EXPECT_FLOAT_EQ(actor.GetAddColor().a, 1.0f);
}

namespace
{
class ActorInstanceTest : public CActorFixture
{
protected:
    void SetUp() override
    {
        CActorFixture::SetUp();
        m_race = MakeRace();
        // Motions are registered before the actor is made, so that they exist when it binds to the
        // race.
        AddMotion(m_race, kGeneral, 1, 1.0f); // wait
        AddMotion(m_race, kGeneral, 2, 1.0f); // walk
        m_actor = MakeActor();
        // The recorder replaces the empty handler only after MakeActor, so reports made while the
        // race and shape are set stay out of calls and tests can count from calls[0]. The actors
        // are cleared in TearDown, before this member is destroyed.
        m_actor->SetEventHandler(&m_events);
    }

    CRaceData* m_race = nullptr;
    CActorInstance* m_actor = nullptr;
    CRecordingEventHandler m_events;
};
} // namespace

TEST_F(ActorInstanceTest, BlendRotationInterpolatesAndSkipsTheCurrentValue)
{
    // Blending to the rotation already held is ignored, which shows in the end time staying 0.
    m_actor->SetRotation(350.0f);
    m_actor->BlendRotation(350.0f, 0.5f);
    EXPECT_FLOAT_EQ(m_actor->GetRotationBlendEndTime(), 0.0f); // no blend started

    // From 350 to 10 is 20 degrees through 0, or 100 degrees per second over 0.2 s. The long way
    // round would pass near 180 at half time.
    m_actor->BlendRotation(10.0f, 0.2f);
    const float end = m_actor->GetRotationBlendEndTime();
    EXPECT_NEAR(end, m_actor->GetLocalTime() + 0.2f, 1e-5f);
    Run(*m_actor, 0.1f);
    // Half-way from 350 to 10 the short way across 0.
    const float r = m_actor->GetRotation();
    EXPECT_TRUE(r > 355.0f || r < 5.0f) << r;
    EXPECT_FLOAT_EQ(m_actor->GetAdvancingRotation(), r);
    // Together 0.25 s have now run, more than the 0.2 s blend, so the rotation must sit exactly on
    // the target and not overshoot it.
    Run(*m_actor, 0.15f);
    EXPECT_FLOAT_EQ(m_actor->GetRotation(), 10.0f);
    EXPECT_FLOAT_EQ(m_actor->GetRoll(), 10.0f); // the scene object turns about z
}

TEST_F(ActorInstanceTest, FadesEndInTheRightRenderMode)
{
    struct Case
    {
        int startMode;
        float target;
        int endMode;
    };
    // A fade to full alpha gives back the mode it started from, here MODULATE. One that stops at
    // 0.5 has to stay in BLEND, or the actor would lose its partial transparency.
    const Case cases[] = {{CActorInstance::RENDER_MODE_MODULATE, 1.0f, CActorInstance::RENDER_MODE_MODULATE},
                          {CActorInstance::RENDER_MODE_NORMAL, 0.5f, CActorInstance::RENDER_MODE_BLEND}};
    for (const Case& c : cases)
    {
        m_actor->SetRenderMode(c.startMode);
        // Each case starts from alpha 0, not from the value the previous fade left behind.
        m_actor->SetAlphaValue(0.0f);
        m_actor->BlendAlphaValue(c.target, 0.2f);
        // Half-way through, the mode is BLEND whatever the starting mode was, and alpha lies
        // strictly between the ends, near 0.5 and 0.25 for the two cases.
        Run(*m_actor, 0.1f);
        EXPECT_EQ(m_actor->GetRenderMode(), int(CActorInstance::RENDER_MODE_BLEND));
        EXPECT_GT(m_actor->GetAlphaValue(), 0.0f);
        EXPECT_LT(m_actor->GetAlphaValue(), c.target);
        Run(*m_actor, 0.15f);
        EXPECT_FALSE(m_actor->IsFading());
        EXPECT_EQ(m_actor->GetRenderMode(), c.endMode);
        EXPECT_FLOAT_EQ(m_actor->GetAlphaValue(), c.target);
    }
}

TEST_F(ActorInstanceTest, HeightIsMeasuredOnceAndCached)
{
    // The first call measures the model and stores the result with the race manager under the race
    // number, so later calls and other actors of the race can share it.
    const float height = m_actor->GetHeight();
    EXPECT_GT(height, 100.0f);
    EXPECT_FLOAT_EQ(m_races->GetRaceHeight(kRace), height);
    m_races->SetRaceHeight(kRace, 1.0f); // the first value stays
    EXPECT_FLOAT_EQ(m_actor->GetHeight(), height);
}

TEST_F(ActorInstanceTest, MovingReportsAClippedDestination)
{
    TPixelPosition here;
    here.x = 1000.0f;
    here.y = 2000.0f;
    m_actor->SetPixelPosition(here);
    TPixelPosition far = here;
    far.x += 3000.0f;
    far.y += 4000.0f; // 5000 away
    // The distance is 5000 and the direction (0.6, 0.8). The report is clipped to 1000 units,
    // giving 1000 + 600 = 1600 and 2000 + 800 = 2800.
    m_actor->SetDestinationPixelPosition(far);
    m_actor->__OnMoving();
    ASSERT_EQ(m_events.calls.size(), 1u);
    const TPixelPosition& reported = m_events.calls[0].state.position;
    EXPECT_NEAR(reported.x, 1600.0f, 1e-2f);
    EXPECT_NEAR(reported.y, 2800.0f, 1e-2f);

    // A destination 30 units away lies inside the limit and is reported unchanged.
    TPixelPosition near = here;
    near.x += 30.0f;
    m_actor->SetDestinationPixelPosition(near);
    m_actor->__OnMoving();
    EXPECT_FLOAT_EQ(m_events.calls[1].state.position.x, 1030.0f);
}

TEST_F(ActorInstanceTest, UseSkillMarksMovingSkills)
{
    m_actor->SetAdvancingRotation(30.0f);
    // A moving skill is marked by adding 0x10 to the argument: 3 becomes 0x13, while the second
    // call passes 3 through. The reported rotation is the advancing one.
    m_actor->__OnUseSkill(55, 3, true);
    m_actor->__OnUseSkill(55, 3, false);
    ASSERT_EQ(m_events.Count("UseSkill"), 2u);
    EXPECT_EQ(m_events.calls[0].b, 0x13u);
    EXPECT_EQ(m_events.calls[1].b, 3u);
    EXPECT_FLOAT_EQ(m_events.calls[0].state.rotation, 30.0f);
}

TEST_F(ActorInstanceTest, MovementIsAppliedUnlessFrozen)
{
    // Movement is in world units, so y is added as it stands, without the negation of pixel
    // positions. TransformProcess moves the position and rebuilds the matrix in the same call.
    m_actor->AddMovement(10.0f, -5.0f, 0.0f);
    m_actor->TransformProcess();
    D3DXVECTOR3 position;
    m_actor->GetPosition(&position);
    EXPECT_FLOAT_EQ(position.x, 10.0f);
    EXPECT_FLOAT_EQ(position.y, -5.0f);
    EXPECT_FLOAT_EQ(m_actor->GetTransform()._41, 10.0f);

    // A frozen actor discards its pending movement instead of saving it, so it does not jump when
    // it is released.
    m_actor->SetFrozen(true);
    m_actor->AddMovement(10.0f, 0.0f, 0.0f);
    m_actor->TransformProcess();
    m_actor->GetPosition(&position);
    EXPECT_FLOAT_EQ(position.x, 10.0f);
    EXPECT_FALSE(m_actor->HasMovement());
}

TEST_F(ActorInstanceTest, RenderModesDrawOrSkip)
{
    m_actor->TransformProcess();
    // The qualified name calls the base version directly, without virtual dispatch. The pose is
    // deformed once, before the loop, and drawn by each case.
    m_actor->CGraphicObjectInstance::Deform();
    struct Case
    {
        int mode;
        float alpha;
        bool draws;
    };
    // Alpha decides only in BLEND, where 0 skips the draw; NORMAL, ADD and MODULATE draw even at
    // alpha 0. An unknown mode such as 7 draws nothing.
    const Case cases[] = {{CActorInstance::RENDER_MODE_NORMAL, 0.0f, true},
                          {CActorInstance::RENDER_MODE_BLEND, 1.0f, true},
                          {CActorInstance::RENDER_MODE_BLEND, 0.5f, true},
                          {CActorInstance::RENDER_MODE_BLEND, 0.0f, false},
                          {CActorInstance::RENDER_MODE_ADD, 0.0f, true},
                          {CActorInstance::RENDER_MODE_MODULATE, 0.0f, true},
                          {7, 1.0f, false}};
    CStateManager& states = CStateManager::Instance();
    for (const Case& c : cases)
    {
        m_actor->SetRenderMode(c.mode);
        m_actor->SetAlphaValue(c.alpha);
        // The states are sampled anew for each case, because OnRender must leave culling and
        // blending as it found them, whether it drew or not.
        const uint32_t cull = states.GetRenderState(D3DRS_CULLMODE);
        const uint32_t blend = states.GetRenderState(D3DRS_ALPHABLENDENABLE);
        // The face count is static and accumulates, so it is cleared right before the draw it
        // measures.
        CGraphicBase::ResetFaceCount();
        m_actor->OnRender();
        EXPECT_EQ(CGraphicBase::GetFaceCount() > 0, c.draws) << c.mode << " " << c.alpha;
        EXPECT_EQ(states.GetRenderState(D3DRS_CULLMODE), cull);
        EXPECT_EQ(states.GetRenderState(D3DRS_ALPHABLENDENABLE), blend);
        D3DMATERIAL9 material;
        states.GetMaterial(&material);
        EXPECT_FLOAT_EQ(material.Diffuse.r, 1.0f);
    }
}

TEST_F(ActorInstanceTest, DestroyReturnsToANewActor)
{
    // Type, id, motion and death are all changed first, so that the checks after Destroy see real
    // resets and not untouched defaults.
    m_actor->SetActorType(CActorInstance::TYPE_ENEMY);
    m_actor->SetVirtualID(77);
    m_actor->InterceptLoopMotion(1);
    m_actor->Die();
    m_actor->Destroy();
    EXPECT_EQ(m_actor->GetRaceData(), nullptr);
    EXPECT_EQ(m_actor->GetRace(), 0u);
    EXPECT_EQ(m_actor->GetActorType(), uint32_t(CActorInstance::TYPE_PC));
    EXPECT_EQ(m_actor->GetVirtualID(), 0u);
    EXPECT_FALSE(m_actor->IsDead());
    // The handler ends up null, not the shared empty one, so a reused actor needs its handler set
    // again, as MakeActor does for a new one.
    EXPECT_EQ(m_actor->GetEventHandler(), nullptr);
    EXPECT_EQ(m_actor->GetLODControllerCount(), 0);
    EXPECT_EQ(m_actor->GetMotionMode(), 1);
    // It binds again like a new one.
    EXPECT_TRUE(m_actor->SetRace(kRace));
}

TEST_F(ActorInstanceTest, ShadowChainStopsAtAFadedActor)
{
    m_actor->TransformProcess();
    m_actor->CGraphicObjectInstance::Deform();
    CGraphicBase::ResetFaceCount();
    m_actor->RenderShadowChain();
    EXPECT_GT(CGraphicBase::GetFaceCount(), 0u);

    // The opaque draw above proves that the chain produces faces at all; at alpha 0.3 in BLEND it
    // produces none, although OnRender still draws a half-faded body.
    m_actor->SetRenderMode(CActorInstance::RENDER_MODE_BLEND);
    m_actor->SetAlphaValue(0.3f);
    CGraphicBase::ResetFaceCount();
    m_actor->RenderShadowChain();
    EXPECT_EQ(CGraphicBase::GetFaceCount(), 0u);
}

TEST_F(ActorInstanceTest, DirectionLinesLeaveTheStatesAsFound)
{
    m_actor->TransformProcess();
    m_actor->CGraphicObjectInstance::Deform();
    CStateManager& states = CStateManager::Instance();
    const uint32_t lighting = states.GetRenderState(D3DRS_LIGHTING);
    const uint32_t depth = states.GetRenderState(D3DRS_ZENABLE);
    // The switch is static and shared by all actors, so it is turned off again straight after the
    // draw to keep the lines out of other tests.
    CActorInstance::ShowDirectionLine(true);
    EXPECT_TRUE(CActorInstance::IsDirectionLineShown());
    m_actor->OnRender();
    CActorInstance::ShowDirectionLine(false);
    EXPECT_EQ(states.GetRenderState(D3DRS_LIGHTING), lighting);
    EXPECT_EQ(states.GetRenderState(D3DRS_ZENABLE), depth);
}
