// Body and defending spheres: how they follow the actor and its bones, the push-outs and
// blocking rules between actors, picking, and the actor's fly targets.
#include "ActorFixture.h"

#include "base/Capsule.h"
#include "model/AttributeData.h"

namespace
{
// Body sphere: radius 30 at the model origin raised by 50, not on a bone. Defending sphere:
// radius 40 on the "arm" bone, which stands 100 units up.
const char kShape[] = R"(ScriptType RaceDataScript
BaseModelFileName "body.gr2"
Group AttachingData
{
    AttachingDataCount 2
    Group AttachingData00
    {
        AttachingDataType 1
        isAttaching 0
        AttachingModelIndex 0
        AttachingBoneName ""
        CollisionType 1
        SphereDataCount 1
        Group SphereData00
        {
            Radius 30
            Position 0 0 50
        }
    }
    Group AttachingData01
    {
        AttachingDataType 1
        isAttaching 1
        AttachingModelIndex 0
        AttachingBoneName "arm"
        CollisionType 3
        SphereDataCount 1
        Group SphereData00
        {
            Radius 40
            Position 0 0 0
        }
    }
}
)";

// Gives the tests the sphere lists the race binding fills.
class CTestActor : public CActorInstance
{
public:
    // The public accessor is used for reading only; this one lets a test damage an entry on
    // purpose.
    TCollisionPointInstanceList& Body() { return m_BodyPointInstanceList; }
};

class ActorCollisionTest : public CActorFixture
{
protected:
    void SetUp() override
    {
        CActorFixture::SetUp();
        WriteText("race/shape.msm", kShape);
        m_race = MakeRace();
        // Motion 1 is used as the waiting motion and motion 2 as the walk; tests that need more
        // add them themselves.
        AddMotion(m_race, kGeneral, 1, 1.0f);
        AddMotion(m_race, kGeneral, 2, 1.0f);
    }

    CActorInstance* Place(float x, float y, uint32_t type = CActorInstance::TYPE_PC)
    {
        CActorInstance* actor = MakeActor();
        actor->SetActorType(type);
        TPixelPosition p;
        p.x = x;
        // Turns the world y the tests use into the pixel y, which has the opposite sign.
        p.y = -y;
        actor->SetPixelPosition(p);
        actor->SetLoopMotion(2); // walking: body spheres block
        // The spheres are placed from the transform, so this order matters.
        actor->TransformProcess();
        actor->UpdatePointInstances();
        return actor;
    }

    // Expects a race with a body sphere, as SetUp provides; on an empty list front() would be
    // undefined. The reference shows later updates, so a test that needs an old value has to copy
    // it.
    static const SMovingSphere& FirstBody(const CActorInstance& actor)
    {
        return actor.GetBodyPointInstances().front().SphereInstanceVector.front();
    }

    static const SMovingSphere& FirstDefending(const CActorInstance& actor)
    {
        return actor.GetDefendingPointInstances().front().SphereInstanceVector.front();
    }

    CRaceData* m_race = nullptr;
};
} // namespace

TEST_F(ActorCollisionTest, RaceDataBuildsBothSphereLists)
{
    CActorInstance* actor = Place(0.0f, 0.0f);
    ASSERT_EQ(actor->GetBodyPointInstances().size(), 1u);
    ASSERT_EQ(actor->GetDefendingPointInstances().size(), 1u);
    const CActorInstance::SCollisionPointInstance& body = actor->GetBodyPointInstances().front();
    EXPECT_FALSE(body.isAttached);
    EXPECT_FLOAT_EQ(body.SphereInstanceVector.front().radius, 30.0f);
    const CActorInstance::SCollisionPointInstance& defending = actor->GetDefendingPointInstances().front();
    EXPECT_TRUE(defending.isAttached);
    int arm = -1;
    ASSERT_TRUE(actor->FindBoneIndex(0, "arm", &arm));
    // An attached point stores the bone by index, so the name in the shape file must have been
    // resolved against the model.
    EXPECT_EQ(defending.dwBoneIndex, uint32_t(arm));
}

TEST_F(ActorCollisionTest, SpheresFollowTheActorAndItsBones)
{
    CActorInstance* actor = Place(100.0f, 20.0f);
    EXPECT_FLOAT_EQ(FirstDefending(*actor).position.x, 100.0f);
    EXPECT_FLOAT_EQ(FirstDefending(*actor).position.y, 20.0f);
    // The height comes from the arm bone's matrix, hence the tolerance.
    EXPECT_NEAR(FirstDefending(*actor).position.z, 100.0f, 1e-3f);

    // The movement is only pending: the body sphere runs from the actor's place at 100 to where
    // the step would take it, 105. The collision tests below rely on this look ahead.
    actor->AddMovement(5.0f, 0.0f, 0.0f);
    actor->UpdateAdvancingPointInstance();
    // Each body sphere spans this frame's step.
    EXPECT_FLOAT_EQ(FirstBody(*actor).lastPosition.x, 100.0f);
    EXPECT_FLOAT_EQ(FirstBody(*actor).position.x, 105.0f);
    EXPECT_FLOAT_EQ(FirstBody(*actor).position.z, 50.0f);
}

TEST_F(ActorCollisionTest, BadModelSlotIsLoggedAndSkipped)
{
    // Created directly, since MakeActor returns plain actors without the accessor. That is why
    // race and shape are set by hand here.
    auto actor = std::make_unique<CTestActor>();
    ASSERT_TRUE(actor->SetRace(kRace));
    actor->SetShape(0);
    actor->RefreshActorInstance();
    CActorInstance::SCollisionPointInstance& point = actor->Body().front();
    // A body sphere that is not attached needs no model, so the point is first marked as attached
    // to make the update look at the bad index.
    point.isAttached = 1;
    point.dwModelIndex = 9;
    // A copy, so that it keeps the old position through the update.
    const SMovingSphere before = point.SphereInstanceVector.front();
    actor->AddMovement(5.0f, 0.0f, 0.0f);
    const std::string log = Captured([&] { actor->UpdateAdvancingPointInstance(); });
    // The text includes the number of model slots, so a change from 7 shows up here.
    EXPECT_NE(log.find("CActorInstance::UpdateAdvancingPointInstance - rInstance.dwModelIndex=9 >= "
                       "m_LODControllerVector.size()=7"),
              std::string::npos)
        << log;
    EXPECT_EQ(point.SphereInstanceVector.front().position, before.position);
}

// Two body spheres of radius 30 touch at 60 units. The stone is 50 away and the step leads further
// in; unlike with a character, the whole movement is dropped.
TEST_F(ActorCollisionTest, WalkingIntoAStoneStopsDead)
{
    CActorInstance* walker = Place(0.0f, 0.0f);
    CActorInstance* stone = Place(50.0f, 0.0f, CActorInstance::TYPE_STONE);
    walker->AddMovement(10.0f, 0.0f, 0.0f);
    walker->UpdateAdvancingPointInstance();
    walker->AdjustCollisionWithActor(*stone);
    EXPECT_FALSE(walker->HasMovement());
}

TEST_F(ActorCollisionTest, WalkingIntoACharacterSlidesAlongIt)
{
    CActorInstance* walker = Place(0.0f, 0.0f);
    // At the start the centres are 58.9 units apart, after the step of 8 only 51.0, both less than
    // the 60 at which the spheres touch. The offset of 10 in y gives the push a sideways
    // direction.
    CActorInstance* other = Place(58.0f, 10.0f);
    other->UpdateAdvancingPointInstance();
    walker->AddMovement(8.0f, 0.0f, 0.0f);
    walker->UpdateAdvancingPointInstance();
    walker->AdjustCollisionWithActor(*other);
    const D3DXVECTOR3& movement = walker->GetMovement();
    EXPECT_TRUE(walker->HasMovement());
    EXPECT_LE(D3DXVec3Length(&movement), 5.0f + 1e-4f); // limited per frame
    EXPECT_LT(movement.y, 0.0f);                        // pushed away sideways from the other's centre
}

// All three stand 55 units away, within the 60 at which body spheres touch, so the different
// answers come from the actor types and not from the distance.
TEST_F(ActorCollisionTest, BlockingRules)
{
    CActorInstance* walker = Place(0.0f, 0.0f);
    CActorInstance* npc = Place(55.0f, 0.0f, CActorInstance::TYPE_NPC);
    CActorInstance* player = Place(55.0f, 0.0f);
    CActorInstance* enemy = Place(55.0f, 0.0f, CActorInstance::TYPE_ENEMY);
    for (CActorInstance* other : {npc, player, enemy})
        other->UpdateAdvancingPointInstance();
    walker->AddMovement(10.0f, 0.0f, 0.0f);
    walker->UpdateAdvancingPointInstance();
    EXPECT_FALSE(walker->IsBlockedBy(*npc));
    EXPECT_TRUE(walker->IsBlockedBy(*player));
    EXPECT_FALSE(walker->IsBlockedBy(*enemy)); // not attacking

    // Walking away is never blocked.
    walker->ClearMovement();
    walker->AddMovement(-10.0f, 0.0f, 0.0f);
    walker->UpdateAdvancingPointInstance();
    EXPECT_FALSE(walker->IsBlockedBy(*player));
}

TEST_F(ActorCollisionTest, RangeSphereTestsAndPicking)
{
    CActorInstance* a = Place(0.0f, 0.0f);
    CActorInstance* b = Place(200.0f, 0.0f);
    // The defending sphere hangs 100 units up, so its centre is sqrt(200 * 200 + 100 * 100) =
    // 223.6 away. Less the radius of 40 that is 183.6, which lies between the two ranges tried.
    EXPECT_TRUE(a->IsInRangeOf(*b, 200.0f)); // 223.6 to the sphere centre, radius 40
    EXPECT_FALSE(a->IsInRangeOf(*b, 180.0f));

    b->UpdateAdvancingPointInstance();
    SMovingSphere probe;
    // The centre of the body sphere, which has radius 30. The second probe is 100 units to the
    // side, well past the 31 at which the two would touch.
    probe.position = glm::vec3(200.0f, 0.0f, 50.0f);
    probe.lastPosition = probe.position;
    probe.radius = 1.0f;
    EXPECT_TRUE(b->TestCollisionWithSphere(probe));
    probe.position = probe.lastPosition = glm::vec3(200.0f, 100.0f, 50.0f);
    EXPECT_FALSE(b->TestCollisionWithSphere(probe));

    const D3DXVECTOR3 down(0.0f, 0.0f, -1.0f);
    // A ray straight down at x = 210 passes 10 units from the defending sphere's axis and hits; at
    // 260 it passes 60 units away, more than the radius of 40.
    EXPECT_TRUE(b->IntersectDefendingSphere(D3DXVECTOR3(210.0f, 0.0f, 500.0f), down));
    EXPECT_FALSE(b->IntersectDefendingSphere(D3DXVECTOR3(260.0f, 0.0f, 500.0f), down));
}

TEST_F(ActorCollisionTest, FlyTargetsAndTheReserveQueue)
{
    CActorInstance* shooter = Place(0.0f, 0.0f);
    CActorInstance* target = Place(300.0f, 400.0f);
    shooter->AddFlyTarget(CFlyTarget(target));
    EXPECT_TRUE(shooter->IsFlyTargetObject()); // no valid target yet: set, not queued
    EXPECT_EQ(shooter->GetReservedFlyTargetCount(), 0u);
    // The first target is still valid, so this one has to wait in the queue.
    shooter->AddFlyTarget(CFlyTarget(D3DXVECTOR3(1.0f, 1.0f, 0.0f)));
    EXPECT_EQ(shooter->GetReservedFlyTargetCount(), 1u);

    D3DXVECTOR3 aim;
    shooter->GetFlyTargetPosition(&aim);
    EXPECT_NEAR(aim.x, 300.0f, 1e-2f);
    // Offsets of 300 and 400 make a distance of 500.
    EXPECT_NEAR(shooter->GetFlyTargetDistance(), 500.0f, 1.0f);
    shooter->LookAtFlyTarget();
    // Turning is blended over time, so an end time still ahead shows that a turn has begun.
    EXPECT_GT(shooter->GetRotationBlendEndTime(), shooter->GetLocalTime());

    // The target goes away: the shot continues to where it was.
    target->Destroy();
    EXPECT_FALSE(shooter->IsFlyTargetObject());
    shooter->GetFlyTargetPosition(&aim);
    EXPECT_NEAR(aim.x, 300.0f, 1e-2f);

    shooter->ClearFlyTarget();
    EXPECT_EQ(shooter->GetReservedFlyTargetCount(), 0u);
    shooter->GetFlyTargetPosition(&aim);
    // Clearing also forgets the remembered position, and the aim falls back to zero.
    EXPECT_EQ(aim.x, 0.0f);
}

// A server can add targets far faster than the actor shoots: those past the bound are refused
// with a line in the log, and the ones waiting keep their order.
TEST_F(ActorCollisionTest, TheReserveQueueOfFlyTargetsIsBounded)
{
    CActorInstance* shooter = Place(0.0f, 0.0f);
    // Becomes the current target at once, so that everything sent afterwards goes to the queue.
    shooter->AddFlyTarget(CFlyTarget(D3DXVECTOR3(1.0f, 1.0f, 0.0f)));
    ::testing::internal::CaptureStderr();
    // Three times the bound: with 64 places, 64 targets are kept and 128 refused.
    for (std::size_t sent = 0; sent < 3 * CActorInstance::kMaxReservedFlyTargets; ++sent)
        shooter->AddFlyTarget(CFlyTarget(D3DXVECTOR3(2.0f, 2.0f, 0.0f)));
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(shooter->GetReservedFlyTargetCount(), CActorInstance::kMaxReservedFlyTargets);
    // The bound is spelled out in this text, so changing the constant means changing the message
    // here as well.
    EXPECT_NE(log.find("CActorInstance::AddFlyTarget - 64 targets are waiting already; the new one is dropped"),
              std::string::npos)
        << log;
}

TEST_F(ActorCollisionTest, ShotDamagePlaysTheDamageMotionOrKills)
{
    // Motion 5 is the damage motion and 11 the death motion. SetUp does not register them, and
    // without them there would be nothing to play.
    AddMotion(m_race, kGeneral, 5, 0.5f);
    AddMotion(m_race, kGeneral, 11, 0.5f);
    CActorInstance* actor = Place(0.0f, 0.0f);
    // Place leaves the actor walking, so it is put into the waiting motion before the shot.
    actor->InterceptLoopMotion(1);
    actor->OnShootDamage();
    EXPECT_EQ(actor->GetCurrentMotionIndex(), 5);
    // One motion waits behind the damage motion, so the actor does not stay in it.
    EXPECT_EQ(actor->GetReservedMotionCount(), 1u);

    actor->SetKnockedOut();
    actor->OnShootDamage();
    EXPECT_TRUE(actor->IsDead());
    EXPECT_EQ(actor->GetCurrentMotionIndex(), 11);
}

TEST_F(ActorCollisionTest, SceneObjectsStopOrDeflectTheWalk)
{
    CActorInstance* walker = Place(0.0f, 0.0f);
    CGraphicThingInstance* pillar = CGraphicThingInstance::New();
    pillar->Initialize();
    SCollisionShapeRecord sphere;
    sphere.type = COLLISION_SHAPE_SPHERE;
    // With both radii at 30, contact starts at 60 units. The walker is 60.8 away at first and 52.9
    // after its step of 8, so only the step brings them together.
    sphere.position[0] = 60.0f;
    sphere.position[1] = 10.0f;
    sphere.position[2] = 50.0f;
    sphere.dimensions[0] = 30.0f;
    D3DXMATRIX identity;
    D3DXMatrixIdentity(&identity);
    pillar->AddCollision(sphere, identity);

    // An actor never collides with itself.
    EXPECT_FALSE(walker->TestCollisionWith(*walker));
    EXPECT_FALSE(walker->TestCollisionWith(*pillar)); // standing still
    walker->AddMovement(8.0f, 0.0f, 0.0f);
    walker->UpdateAdvancingPointInstance();
    EXPECT_TRUE(walker->TestCollisionWith(*pillar));
    // The flag makes the adjustment do nothing; once it is cleared, the same step is deflected.
    walker->SetNoCollision();
    EXPECT_FALSE(walker->AdjustCollisionWith(*pillar));
    walker->ClearNoCollision();
    ASSERT_TRUE(walker->AdjustCollisionWith(*pillar));
    const D3DXVECTOR3& movement = walker->GetMovement();
    EXPECT_LE(D3DXVec3Length(&movement), 5.0f + 1e-4f);
    // The pillar's centre lies at y = 10, so the walker is pushed towards negative y.
    EXPECT_LT(movement.y, 0.0f);

    // The test added the shape itself and takes it off again before the instance goes back to the
    // pool.
    pillar->ClearCollision();
    CGraphicThingInstance::Delete(pillar);
}

TEST_F(ActorCollisionTest, PushedPathIsTestedAgainstOtherActors)
{
    CActorInstance* pushed = Place(0.0f, 0.0f);
    CActorInstance* wall = Place(100.0f, 0.0f);
    CActorInstance* behind = Place(-100.0f, 0.0f);
    for (CActorInstance* actor : {pushed, wall, behind})
        actor->UpdateAdvancingPointInstance();
    // The end of the push is 20 units from the wall, far inside the 60 at which body spheres
    // touch. The actor behind starts 100 units away, and the push only widens that.
    pushed->SetPhysicsDestination(D3DXVECTOR3(80.0f, 0.0f, 0.0f), 1.0f);
    EXPECT_TRUE(pushed->IsBlockedByWhilePushed(*wall));
    EXPECT_FALSE(pushed->IsBlockedByWhilePushed(*behind));
    // A dead actor no longer stands in the way.
    wall->Die();
    EXPECT_FALSE(pushed->IsBlockedByWhilePushed(*wall));
}

TEST_F(ActorCollisionTest, RootMovementIsTheMountsWhileRiding)
{
    CActorInstance* rider = Place(0.0f, 0.0f);
    CActorInstance* mount = Place(0.0f, 0.0f);
    // From here the rider's root movement is read from, and cleared on, the mount.
    rider->SetRide(mount);
    mount->AddMovement(3.0f, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(rider->GetRootMovement().x, 3.0f);
    rider->ClearRootMovement();
    EXPECT_FALSE(mount->HasMovement());
    // Undoes the link before the fixture takes the actors down, so neither refers to the other by
    // then.
    rider->SetRide(nullptr);
}

namespace
{
// An attribute file with one sphere of radius 30, 50 units up.
std::vector<uint8_t> BuildingAttributes()
{
    std::vector<uint8_t> bytes;
    auto put = [&](const void* data, std::size_t size) {
        const auto* p = static_cast<const uint8_t*>(data);
        bytes.insert(bytes.end(), p, p + size);
    };
    // Thirteen letters and the terminating zero, which belongs to the signature.
    put("AttributeData", 14);
    const uint32_t counts[2] = {1, 0};
    put(counts, sizeof(counts));
    const uint32_t type = COLLISION_SHAPE_SPHERE;
    put(&type, sizeof(type));
    // The name field has a fixed 32 bytes; the initializer fills the rest with zeros.
    char name[32] = "wall";
    put(name, sizeof(name));
    // The first four numbers are the centre and the radius of the sphere.
    const float values[] = {0.0f, 0.0f, 50.0f, 30.0f, 0.0f, 0.0f, 0.0f, 1.0f};
    put(values, sizeof(values));
    return bytes;
}
} // namespace

// Hands the attribute data to the actor as the race binding does for a race with an attribute
// file in the packs.
class CTestBuilding : public CActorInstance
{
public:
    void Attach(CAttributeData* data) { __CreateAttributeInstance(data); }
};

TEST_F(ActorCollisionTest, BuildingsCarryTheirAttributeShapes)
{
    // The loader for this extension has to be registered before the first such file is requested.
    m_resources->RegisterResourceNewFunctionPointer(
        "mdatr", [](const char* name) { return std::make_unique<CAttributeData>(name); });
    WriteFile("building.mdatr", BuildingAttributes());

    CTestBuilding building;
    building.SetActorType(CActorInstance::TYPE_BUILDING);
    ASSERT_TRUE(building.SetRace(kRace));
    building.SetShape(0);
    building.Attach(dynamic_cast<CAttributeData*>(m_resources->GetResourcePointer("missing.mdatr")));
    EXPECT_EQ(building.GetAttributeInstance(), nullptr); // empty data is not kept
    building.Attach(dynamic_cast<CAttributeData*>(m_resources->GetResourcePointer("building.mdatr")));
    ASSERT_NE(building.GetAttributeInstance(), nullptr);

    TPixelPosition p;
    p.x = 500.0f;
    building.SetPixelPosition(p);
    // Carries the shape along to the new position, so that its sphere is centred at x = 500.
    building.TransformProcess();
    EXPECT_EQ(building.GetCollisionInstanceCount(), 1u);
    EXPECT_TRUE(building.HasHeightInstance());
    float height = 0.0f;
    EXPECT_FALSE(building.GetObjectHeight(500.0f, 0.0f, &height)); // actors answer no height queries

    // A walker heading into it is deflected.
    CActorInstance* walker = Place(440.0f, 0.0f);
    walker->AddMovement(8.0f, 0.0f, 0.0f);
    walker->UpdateAdvancingPointInstance();
    EXPECT_TRUE(walker->TestCollisionWith(building));

    // Binding the race again releases the attribute instance.
    ASSERT_TRUE(building.SetRace(kRace));
    EXPECT_EQ(building.GetAttributeInstance(), nullptr);
    building.ClearCollision();
}
