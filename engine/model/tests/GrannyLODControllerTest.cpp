/*
 * Tests a controller that holds several detail levels of a model and keeps one of them current. It
 * covers choosing the level and update rate by distance, and what must survive a switch: the
 * motion's phase, attached controllers and borrowed skeletons. The last tests deal with the vertex
 * buffers for deformed models, which come from a static pool shared by all controllers. The
 * fixture owns the models and the controllers, and helpers return plain pointers into it.
 */
#include "ModelFixture.h"

namespace
{
class GrannyLODController : public CModelFixture
{
protected:
    // Controllers hold instances of the models in the things, so they are cleared first.
    void TearDown() override
    {
        m_controllers.clear();
        m_things.clear();
        CModelFixture::TearDown();
    }

    CGraphicThing* Thing(const modelwriter::SScene& scene)
    {
        m_things.push_back(Load(scene));
        return m_things.back().get();
    }

    // A controller with levels levels of the same model.
    ::CGrannyLODController* Controller(CGraphicThing* thing, int levels, ::CGrannyLODController* skeleton = nullptr)
    {
        // Held by unique_ptr so that pointers returned earlier stay valid when the vector grows.
        m_controllers.push_back(std::make_unique<::CGrannyLODController>());
        for (int i = 0; i < levels; ++i)
            m_controllers.back()->AddModel(thing, 0, skeleton);
        return m_controllers.back().get();
    }

    std::vector<std::unique_ptr<CTestThing>> m_things;
    std::vector<std::unique_ptr<::CGrannyLODController>> m_controllers;
};
} // namespace

TEST_F(GrannyLODController, TheFirstModelIsCurrentAndFullDetail)
{
    CGraphicThing* thing = Thing(modelwriter::MakeBoxModel("crate", 50.0f, "crate.dds"));
    ::CGrannyLODController* controller = Controller(thing, 3);
    ASSERT_EQ(controller->GetLODLevelCount(), 3u);
    // The highest index is the most detailed level, and that is the model added first. Level 0 is
    // the coarsest.
    EXPECT_EQ(controller->GetModelInstance(), controller->GetLODInstance(2));
    EXPECT_FLOAT_EQ(controller->GetLODLimit(), 5000.0f);

    ::CGrannyLODController* empty = Controller(nullptr, 1);
    // Adding a null thing is accepted and adds no level.
    EXPECT_FALSE(empty->HasModelInstance());
    empty->AddModel(thing, 5, nullptr); // no such model
    EXPECT_FALSE(empty->HasModelInstance());
    ::CGrannyLODController* skinless = Controller(thing, 1, empty); // its skeleton controller has no level
    EXPECT_FALSE(skinless->HasModelInstance());
}

TEST_F(GrannyLODController, LevelsAndRatesFollowTheDistances)
{
    CGraphicThing* small = Thing(modelwriter::MakeBoxModel("crate", 50.0f, "crate.dds"));
    CGraphicThing* large = Thing(modelwriter::MakeBoxModel("tower", 300.0f, "tower.dds"));
    const struct
    {
        CGraphicThing* thing;
        int levels;
        // These are distances to the view target and to the eye. The second picks level and rate,
        // unless the first is small: at 400 from the target the crate keeps full detail even with
        // the eye at 9000.
        float target, eye;
        uint8_t level;
        uint32_t frequency;
    } cases[] = {
        {small, 1, 1000.0f, 1000.0f, 0, 120}, // one level never switches
        {small, 3, 1000.0f, 1000.0f, 1, 100}, // truncate(4000 x 90 / 5000 + 30) = 102
        {small, 3, 3000.0f, 3000.0f, 0, 60},   {small, 2, 2000.0f, 2000.0f, 0, 80},
        {small, 3, 400.0f, 9000.0f, 2, 120},   // near the view target: full detail
        {large, 4, 20000.0f, 20000.0f, 0, 40}, // truncate(5000 / 6250) = 0
        {large, 4, 1000.0f, 1000.0f, 3, 110},  // truncate(24000 / 6250) = 3
    };
    for (const auto& c : cases)
    {
        ::CGrannyLODController* controller = Controller(c.thing, c.levels);
        controller->UpdateLODLevel(c.target, c.eye);
        EXPECT_EQ(controller->GetLODLevel(), c.level) << c.levels << " levels at " << c.eye;
        // The computed rate is cut down to a multiple of ten: 102 becomes 100, 84 becomes 80 and
        // 66 becomes 60.
        EXPECT_EQ(controller->GetUpdateFrequency(), c.frequency) << c.levels << " levels at " << c.eye;
        EXPECT_EQ(controller->GetModelInstance(), controller->GetLODInstance(c.level));
    }

    ::CGrannyLODController::SetMinLODMode(true);
    ::CGrannyLODController* minimal = Controller(small, 3);
    // Minimum mode holds the model at the coarsest level, even this close. The switch is static
    // and affects all controllers, so it is turned off again afterwards.
    minimal->UpdateLODLevel(1000.0f, 600.0f);
    EXPECT_EQ(minimal->GetLODLevel(), 0);
    ::CGrannyLODController::SetMinLODMode(false);
}

TEST_F(GrannyLODController, SwitchingLevelsKeepsTheMotionPhase)
{
    CGraphicThing* hero = Thing(modelwriter::MakeSkinnedModel("hero", "hero.dds"));
    ::CGrannyLODController* controller = Controller(hero, 2);
    controller->PlayMotion(hero->GetMotionPointer(0), 0, 1.0f);
    controller->UpdateTime(0.25f);
    controller->UpdateTime(0.0f);
    CGrannyModelInstance* before = controller->GetModelInstance();
    // Read before the switch, because afterwards the old instance has no control to ask.
    const float phase = GrannyGetControlRawLocalClock(before->GetControl());
    // At this distance a two-level controller drops from level 1 to level 0, so a different
    // instance becomes current and has to take over the motion.
    controller->UpdateLODLevel(3000.0f, 3000.0f);
    CGrannyModelInstance* after = controller->GetModelInstance();
    ASSERT_NE(after, before);
    EXPECT_EQ(before->GetControl(), nullptr);
    ASSERT_NE(after->GetControl(), nullptr);
    EXPECT_NEAR(GrannyGetControlRawLocalClock(after->GetControl()), phase, 1e-5f);
}

TEST_F(GrannyLODController, AttachedControllersFollowLevelSwitches)
{
    CGraphicThing* hero = Thing(modelwriter::MakeSkinnedModel("hero", "hero.dds"));
    CGraphicThing* sword = Thing(modelwriter::MakeBoxModel("sword", 5.0f, "sword.dds"));
    ::CGrannyLODController* body = Controller(hero, 2);
    ::CGrannyLODController* weapon = Controller(sword, 1);
    body->AttachModelInstance(weapon, "arm");
    body->AttachModelInstance(weapon, "arm"); // once only
    EXPECT_EQ(body->GetAttachedModelData().size(), 1u);
    EXPECT_EQ(weapon->GetParentController(), body);
    EXPECT_EQ(weapon->GetModelInstance()->GetParent(), body->GetModelInstance());
    // The bone name was resolved to its index in the body's skeleton.
    EXPECT_EQ(weapon->GetModelInstance()->GetParentBoneIndex(), 2);

    body->UpdateLODLevel(3000.0f, 3000.0f);
    // The body now has another current instance, and the weapon must hang on that one, not on the
    // level it was attached to.
    EXPECT_EQ(weapon->GetModelInstance()->GetParent(), body->GetModelInstance());

    body->DetachModelInstance(weapon);
    EXPECT_EQ(weapon->GetModelInstance()->GetParent(), nullptr);
    EXPECT_EQ(weapon->GetParentController(), nullptr);

    body->AttachModelInstance(weapon, "arm");
    // Clearing the body has to release what is attached to it, or the weapon would keep pointers
    // to a controller and an instance that no longer apply.
    body->Clear();
    EXPECT_EQ(weapon->GetParentController(), nullptr);
    EXPECT_EQ(weapon->GetModelInstance()->GetParent(), nullptr);
    EXPECT_TRUE(body->GetAttachedModelData().empty());
}

TEST_F(GrannyLODController, BorrowedSkeletonsFollowTheOwnersCurrentLevel)
{
    CGraphicThing* hero = Thing(modelwriter::MakeSkinnedModel("hero", "hero.dds"));
    ::CGrannyLODController* body = Controller(hero, 2);
    ::CGrannyLODController* armour = Controller(hero, 1, body);
    EXPECT_EQ(armour->GetModelInstance()->GetWorldPose(), body->GetModelInstance()->GetWorldPose());
    body->UpdateLODLevel(3000.0f, 3000.0f);
    // The armour has no pose of its own. When the body changes level, the borrowed pose must
    // change with it, although the armour itself was not updated.
    EXPECT_EQ(armour->GetModelInstance()->GetWorldPose(), body->GetModelInstance()->GetWorldPose());
}

TEST_F(GrannyLODController, DeformBuffersComeFromThePool)
{
    // A request for no vertices still returns an object, but one without a device buffer behind
    // it.
    CGraphicVertexBuffer* empty = ::CGrannyLODController::AcquireDeformBuffer(0);
    EXPECT_FALSE(empty->IsCreated());
    ::CGrannyLODController::ReleaseDeformBuffer(empty); // ignored

    CGraphicVertexBuffer* big = ::CGrannyLODController::AcquireDeformBuffer(4501);
    // Sizes are rounded up to a multiple of 500. 5000 is beyond the largest pooled size, so this
    // buffer is made for the one request.
    EXPECT_EQ(big->GetVertexCount(), 5000u);
    ::CGrannyLODController::ReleaseDeformBuffer(big); // destroyed, not pooled
    for (int k = 0; k < ::CGrannyLODController::kDeformBufferClasses; ++k)
        EXPECT_EQ(::CGrannyLODController::GetFreeDeformBufferCount(k), 0u) << k;

    CGraphicVertexBuffer* small = ::CGrannyLODController::AcquireDeformBuffer(501);
    EXPECT_EQ(small->GetVertexCount(), 1000u);
    ::CGrannyLODController::ReleaseDeformBuffer(small);
    // Class k holds buffers of 500 x (k + 1) vertices, so 1000 belongs to class 1.
    EXPECT_EQ(::CGrannyLODController::GetFreeDeformBufferCount(1), 1u);
    // 501 and 1000 fall into the same class, so the very buffer just released comes back.
    EXPECT_EQ(::CGrannyLODController::AcquireDeformBuffer(1000), small);
    ::CGrannyLODController::ReleaseDeformBuffer(small);

    // Start-up only arms the pool: nothing is made before a model deforms, and an empty request
    // makes nothing either.
    ::CGrannyLODController::PreallocateDeformBuffers();
    EXPECT_EQ(::CGrannyLODController::GetFreeDeformBufferCount(0), 0u);
    EXPECT_EQ(::CGrannyLODController::GetFreeDeformBufferCount(1), 1u);
    ::CGrannyLODController::AcquireDeformBuffer(0);
    EXPECT_EQ(::CGrannyLODController::GetFreeDeformBufferCount(0), 0u);

    // The first real request fills the pool and is served from it.
    CGraphicVertexBuffer* first = ::CGrannyLODController::AcquireDeformBuffer(300);
    EXPECT_EQ(first->GetVertexCount(), 500u);
    // One of the 40 buffers in this class is the one just handed out; releasing it below brings
    // the count back to 40.
    EXPECT_EQ(::CGrannyLODController::GetFreeDeformBufferCount(0), 39u);
    EXPECT_EQ(::CGrannyLODController::GetFreeDeformBufferCount(1), 20u);
    EXPECT_EQ(::CGrannyLODController::GetFreeDeformBufferCount(3), 40u);
    EXPECT_EQ(::CGrannyLODController::GetFreeDeformBufferCount(5), 20u);
    ::CGrannyLODController::ReleaseDeformBuffer(first);
    EXPECT_EQ(::CGrannyLODController::GetFreeDeformBufferCount(0), 40u);

    // Filled once: later requests take from it without making another set.
    ::CGrannyLODController::ReleaseDeformBuffer(::CGrannyLODController::AcquireDeformBuffer(2000));
    // 2000 vertices are class 3. The buffer was taken and given back, so the count is unchanged; a
    // second filling would have raised it.
    EXPECT_EQ(::CGrannyLODController::GetFreeDeformBufferCount(3), 40u);
}

TEST_F(GrannyLODController, AnArmedPoolIsNotFilledAfterShutdown)
{
    ::CGrannyLODController::PreallocateDeformBuffers();
    ::CGrannyLODController::DestroyDeformBufferPool();
    // Destroying the pool also cancels the pending fill. The request is still served, with a
    // buffer made for it alone, and the free lists stay empty. That buffer is then released and
    // the pool destroyed once more, so that nothing is left over.
    CGraphicVertexBuffer* buffer = ::CGrannyLODController::AcquireDeformBuffer(100);
    for (int k = 0; k < ::CGrannyLODController::kDeformBufferClasses; ++k)
        EXPECT_EQ(::CGrannyLODController::GetFreeDeformBufferCount(k), 0u) << k;
    ::CGrannyLODController::ReleaseDeformBuffer(buffer);
    ::CGrannyLODController::DestroyDeformBufferPool();
}

TEST_F(GrannyLODController, AllLevelsShareOneBufferLargeEnoughForEach)
{
    modelwriter::SScene bigScene = modelwriter::MakeSkinnedModel("giant", "giant.dds");
    modelwriter::SMesh& mesh = bigScene.meshes[0];
    // 600 deformable vertices: more than the first level's 500-vertex buffer holds.
    while (mesh.vertices.size() < 600)
        mesh.vertices.push_back(mesh.vertices[mesh.vertices.size() % 24]);
    CGraphicThing* hero = Thing(modelwriter::MakeSkinnedModel("hero", "hero.dds"));
    CGraphicThing* giant = Thing(bigScene);

    m_controllers.push_back(std::make_unique<::CGrannyLODController>());
    ::CGrannyLODController* controller = m_controllers.back().get();
    controller->AddModel(hero, 0, nullptr);
    EXPECT_EQ(controller->GetSharedDeformBuffer()->GetVertexCount(), 500u);
    controller->AddModel(giant, 0, nullptr);
    // Fetched again after the second model was added, because the 500-vertex buffer is too small
    // for 600 and was replaced. 600 rounds up to 1000.
    CGraphicVertexBuffer* shared = controller->GetSharedDeformBuffer();
    EXPECT_EQ(shared->GetVertexCount(), 1000u);
    // The level added first must have moved to the new buffer as well, not kept the one it started
    // with.
    for (size_t level = 0; level < controller->GetLODLevelCount(); ++level)
        EXPECT_EQ(controller->GetLODInstance(level)->GetDeformBuffer(), shared) << level;
    const D3DXMATRIX identity(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
    // Each level writes its vertices into the shared buffer, so this would overrun it if it were
    // sized for the first model only.
    controller->DeformAllLevels(identity);
}
