/*
 * Takes model instances through their life: creation, playing and blending motions, posing,
 * sharing a pose, attaching to a bone, bounding boxes, the deform buffer and the return to the
 * pool. Most tests use the skinned hero model and its first motion, which SetUp loads anew for
 * each test. Time moves in two steps, since the runtime clock takes over the local time only at
 * the next clock update, and many tests therefore add a frame of zero length before they read a
 * control. Instances made through the fixture are deleted in TearDown before the models they refer
 * to.
 */
#include "ModelFixture.h"

#include "model/GrannyModelInstance.h"

#include <cmath>
#include <memory>
#include <set>

namespace
{
const D3DXMATRIX kIdentity(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);

class GrannyModelInstance : public CModelFixture
{
protected:
    void SetUp() override
    {
        CModelFixture::SetUp();
        m_hero = Load(modelwriter::MakeSkinnedModel("hero", "hero.dds"));
        // Points into m_hero, so it is valid only until TearDown resets that.
        m_motion = m_hero->GetMotionPointer(0);
    }

    void TearDown() override
    {
        // Instances refer to the hero and to the kept models, so they are deleted while those
        // still exist.
        for (CGrannyModelInstance* instance : m_instances)
            CGrannyModelInstance::Delete(instance);
        m_hero.reset();
        m_things.clear();
        CModelFixture::TearDown();
    }

    // The owner is passed as the address of a pointer, not as an instance, so a test can change
    // the pointer later and see the borrower follow. Without one, the instance has a pose of its
    // own.
    CGrannyModelInstance* Make(CGrannyModel* model, CGrannyModelInstance** owner = nullptr)
    {
        CGrannyModelInstance* instance = CGrannyModelInstance::New();
        instance->CreateFromModel(model, nullptr, owner);
        m_instances.push_back(instance);
        return instance;
    }

    CGrannyModel* Hero() { return m_hero->GetModelPointer(0); }

    // A further model file kept until the instances are gone.
    CGrannyModel* Keep(const modelwriter::SScene& scene)
    {
        // The vector holds pointers, so a model handed out earlier stays valid when more files are
        // added.
        m_things.push_back(Load(scene));
        return m_things.back()->GetModelPointer(0);
    }

    // Runs one frame the way the LOD controller does: clock, then time.
    static void Frame(CGrannyModelInstance* instance, float step, uint32_t frequency = 120)
    {
        // The clock is updated before the time advances, so a step reaches the runtime clock one
        // frame late. After Frame(instance, 0.5f) the local time is 0.5 but the runtime clock is
        // still at the old value; a following Frame(instance, 0.0f) brings it up.
        instance->UpdateModelClock(frequency);
        instance->AdvanceTime(step);
    }

    std::unique_ptr<CTestThing> m_hero;
    CGrannyMotion* m_motion = nullptr;
    std::vector<CGrannyModelInstance*> m_instances;
    std::vector<std::unique_ptr<CTestThing>> m_things;
};
} // namespace

// Instances live in slots of large pages beside each other: one made where another was
// destroyed is a new instance, with nothing of the model the other held.
TEST_F(GrannyModelInstance, AnInstanceInAReusedSlotStartsAsNew)
{
    auto first = std::make_unique<CGrannyModelInstance>();
    first->CreateFromModel(Hero(), nullptr, nullptr);
    ASSERT_FALSE(first->IsEmpty());
    // Kept only to compare addresses; it is not followed once the instance is gone.
    const void* slot = first.get();
    first.reset();

    auto second = std::make_unique<CGrannyModelInstance>();
    // If the address differed, the checks below would say nothing about reuse, because fresh
    // memory could pass them too.
    EXPECT_EQ(static_cast<const void*>(second.get()), slot);
    EXPECT_TRUE(second->IsEmpty());
    EXPECT_EQ(second->GetModel(), nullptr);
    EXPECT_EQ(second->GetMeshMatrices(), nullptr);
}

TEST_F(GrannyModelInstance, CreationCopiesThePaletteAndMakesAPose)
{
    CGrannyModelInstance* instance = Make(Hero());
    EXPECT_FALSE(instance->IsEmpty());
    EXPECT_EQ(instance->GetModel(), Hero());
    EXPECT_EQ(instance->GetVertexCount(), 24);
    EXPECT_NE(instance->GetWorldPose(), nullptr);
    // The palette is copied but its entries are the model's own material pointers; an entry
    // becomes separate only when an image in it is replaced by name.
    EXPECT_EQ(instance->GetMaterialPalette().GetMaterial(0), Hero()->GetMaterialPalette().GetMaterial(0));
    // No shared buffer was passed, so the instance makes its own, just large enough for its 24
    // vertices.
    EXPECT_TRUE(instance->GetDeformBuffer()->IsCreated());
    EXPECT_EQ(instance->GetDeformBuffer()->GetVertexCount(), 24u);
    int bone = -1;
    EXPECT_TRUE(instance->FindBoneIndex("arm", &bone));
    EXPECT_EQ(bone, 2);
    EXPECT_FALSE(instance->FindBoneIndex("tail", &bone));

    // After Clear the instance has to behave like a new one, including the calls that come each
    // frame.
    instance->Clear();
    EXPECT_TRUE(instance->IsEmpty());
    EXPECT_EQ(instance->GetWorldPose(), nullptr);
    instance->UpdatePose(kIdentity); // ignored when empty
    instance->Deform(kIdentity);
}

TEST_F(GrannyModelInstance, PlayingStartsThreeTenthsIn)
{
    CGrannyModelInstance* instance = Make(Hero());
    Frame(instance, 0.0f);
    instance->PlayMotion(m_motion, 0, 1.0f);
    ASSERT_NE(instance->GetControl(), nullptr);
    // PlayMotion does not begin at the motion's start but 0.3 seconds into it.
    EXPECT_NEAR(GrannyGetControlRawLocalClock(instance->GetControl()), 0.3f, 1e-5f);
    EXPECT_TRUE(instance->IsMotionPlaying());

    // A second play in the same frame leaves only the second control.
    instance->PlayMotion(m_motion, 0, 2.0f);
    EXPECT_EQ(GrannyGetModelControlCount(instance->GetRuntimeInstance()), 1);
    // The two plays differ only in speed, so the 2.0 tells which control is left.
    EXPECT_FLOAT_EQ(GrannyGetControlSpeed(instance->GetControl()), 2.0f);
}

TEST_F(GrannyModelInstance, BlendingWithZeroSecondsStartsAtTheCurrentTime)
{
    CGrannyModelInstance* instance = Make(Hero());
    instance->PlayMotion(m_motion, 0, 1.0f);
    Frame(instance, 0.5f);
    Frame(instance, 0.0f); // the runtime clock catches up with local time 0.5
    granny_control* previous = instance->GetControl();
    instance->BlendMotion(m_motion, 0.0f, 0, 1.0f);
    granny_control* current = instance->GetControl();
    ASSERT_NE(current, previous);
    // Unlike PlayMotion, a blend starts the new motion at its beginning, with no 0.3 second lead.
    EXPECT_NEAR(GrannyGetControlRawLocalClock(current), 0.0f, 1e-6f);
    EXPECT_FALSE(GrannyControlIsLive(previous)); // completed at once and freed
    // With no blend time there is no fade in, so the new control carries the whole pose at once.
    EXPECT_FLOAT_EQ(GrannyGetControlEffectiveWeight(current), 1.0f);
}

TEST_F(GrannyModelInstance, BlendingCrossFadesOverTheBlendTime)
{
    CGrannyModelInstance* instance = Make(Hero());
    instance->BlendMotion(m_motion, 0.2f, 0, 1.0f); // first motion: no fade in
    granny_control* first = instance->GetControl();
    EXPECT_FLOAT_EQ(GrannyGetControlEffectiveWeight(first), 1.0f);
    instance->BlendMotion(m_motion, 0.2f, 0, 1.0f);
    granny_control* second = instance->GetControl();
    // Half of the 0.2 second blend: the old control has faded to 0.5 while the new one has risen
    // to 0.5, so the weights still add up to 1.
    Frame(instance, 0.1f);
    Frame(instance, 0.0f);
    EXPECT_NEAR(GrannyGetControlEffectiveWeight(first), 0.5f, 1e-4f);
    EXPECT_NEAR(GrannyGetControlEffectiveWeight(second), 0.5f, 1e-4f);
    Frame(instance, 0.1f);
    Frame(instance, 0.0f);
    // Complete does not yet mean freed: the first control has run out here but is only removed by
    // a later clock update, which the next frames bring about.
    EXPECT_TRUE(GrannyControlIsComplete(first));
    EXPECT_FLOAT_EQ(GrannyGetControlEffectiveWeight(second), 1.0f);
    Frame(instance, 0.1f); // the next clock update frees the completed control
    Frame(instance, 0.0f);
    EXPECT_FALSE(GrannyControlIsLive(first));
    EXPECT_EQ(GrannyGetModelControlCount(instance->GetRuntimeInstance()), 1);
}

TEST_F(GrannyModelInstance, ThirtyHertzMovesTheClockEveryFourthFrame)
{
    CGrannyModelInstance* instance = Make(Hero());
    std::vector<int> changed;
    float last = GrannyGetModelClock(instance->GetRuntimeInstance());
    for (int frame = 1; frame <= 16; ++frame)
    {
        // The half frame puts the time in the middle of a frame, so float rounding cannot move it
        // into a neighbour. Frame 8, for example, is 8.5 / 120.
        instance->SetLocalTime((float(frame) + 0.5f) / 120.0f);
        instance->UpdateModelClock(30);
        const float clock = GrannyGetModelClock(instance->GetRuntimeInstance());
        // The first four frames are left out, so only the regular steps after the start are
        // compared.
        if (clock != last && frame > 4)
            changed.push_back(frame);
        last = clock;
    }
    // At 30 Hz the clock moves once in 120 / 30 = 4 frames: it changes at frame 8, holds through
    // 9, 10 and 11, and changes again at 12.
    EXPECT_EQ(changed, (std::vector<int>{8, 12, 16}));
}

TEST_F(GrannyModelInstance, MotionAtEndAndWithoutControl)
{
    CGrannyModelInstance* instance = Make(Hero());
    instance->SetMotionAtEnd(); // no control: nothing happens
    EXPECT_EQ(instance->GetControl(), nullptr);
    EXPECT_FALSE(instance->IsMotionPlaying());
    instance->PlayMotion(m_motion, 1, 1.0f);
    instance->SetMotionAtEnd();
    // The end of this motion is at one second of local time.
    EXPECT_FLOAT_EQ(GrannyGetControlRawLocalClock(instance->GetControl()), 1.0f);
    instance->UpdatePose(kIdentity);
    // The arm has turned its full 90 degrees: its y axis now points along z.
    const D3DXMATRIX* arm = instance->GetBoneMatrixPointer(2);
    ASSERT_NE(arm, nullptr);
    // The second row of the matrix is where the y axis goes, so _23 is its z part: 1 after the
    // full turn and 0 at rest. Later tests use the same element to tell the two poses apart.
    EXPECT_NEAR(arm->_23, 1.0f, 1e-4f);
}

TEST_F(GrannyModelInstance, CopyingMotionKeepsThePhase)
{
    CGrannyModelInstance* source = Make(Hero());
    CGrannyModelInstance* target = Make(Hero());
    source->PlayMotion(m_motion, 0, 1.5f);
    Frame(source, 0.2f);
    Frame(source, 0.0f);
    // Read before the copy, because the source has no control left afterwards.
    const float phase = GrannyGetControlRawLocalClock(source->GetControl());
    // With true as the second argument the motion moves instead of being duplicated: the source
    // loses its control, and the target goes on at the same local time and speed.
    target->CopyMotion(source, true);
    EXPECT_EQ(source->GetControl(), nullptr);
    ASSERT_NE(target->GetControl(), nullptr);
    EXPECT_NEAR(GrannyGetControlRawLocalClock(target->GetControl()), phase, 1e-5f);
    EXPECT_FLOAT_EQ(GrannyGetControlSpeed(target->GetControl()), 1.5f);
}

TEST_F(GrannyModelInstance, BorrowersUseTheOwnersPose)
{
    CGrannyModelInstance* owner = Make(Hero());
    CGrannyModelInstance* place = owner;
    CGrannyModelInstance* borrower = Make(Hero(), &place);
    // The same pointer, not an equal pose: the borrower has no pose of its own.
    EXPECT_EQ(borrower->GetWorldPose(), owner->GetWorldPose());

    borrower->BlendMotion(m_motion, 0.1f, 0, 1.0f); // ignored: the skeleton is not its own
    EXPECT_EQ(borrower->GetControl(), nullptr);
    borrower->PlayMotion(m_motion, 0, 1.0f); // obeyed
    EXPECT_NE(borrower->GetControl(), nullptr);

    owner->PlayMotion(m_motion, 1, 1.0f);
    owner->SetMotionAtEnd();
    // The owner is posed first, since the borrower reads its bones from that pose. The borrower
    // then shows the owner's turned arm.
    owner->UpdatePose(kIdentity);
    borrower->UpdatePose(kIdentity);
    EXPECT_NEAR(borrower->GetBoneMatrixPointer(2)->_23, 1.0f, 1e-4f);

    // After the owner's place switches to another instance, the borrower follows that one.
    CGrannyModelInstance* other = Make(Hero());
    other->UpdatePose(kIdentity);
    // Only the pointer changes and the borrower is not told; it looks through the pointer again at
    // each use. The other instance was posed at rest, so _23 goes back to 0.
    place = other;
    EXPECT_EQ(borrower->GetWorldPose(), other->GetWorldPose());
    EXPECT_NEAR(borrower->GetBoneMatrixPointer(2)->_23, 0.0f, 1e-4f);
}

TEST_F(GrannyModelInstance, AttachedInstancesHangFromTheParentBone)
{
    CGrannyModelInstance* parent = Make(Hero());
    CGrannyModelInstance* child = Make(Keep(modelwriter::MakeBoxModel("sword", 5.0f, "sword.dds")));
    // A bone name the parent lacks makes the attach fail and leaves the child without a parent.
    EXPECT_FALSE(child->AttachTo(parent, "tail"));
    EXPECT_EQ(child->GetParent(), nullptr);
    ASSERT_TRUE(child->AttachTo(parent, "arm"));

    parent->PlayMotion(m_motion, 1, 1.0f);
    parent->SetMotionAtEnd();
    // The parent has to be posed before the child, whose root is placed from the parent's bone
    // matrix.
    parent->UpdatePose(kIdentity);
    child->UpdatePose(kIdentity);
    // The sword's root sits on the arm bone and turns with it.
    const D3DXMATRIX* root = child->GetBoneMatrixPointer(0);
    // The arm bone sits 100 up the z axis, and the sword's root moves there from its own origin.
    EXPECT_NEAR(root->_43, 100.0f, 1e-3f);
    EXPECT_NEAR(root->_23, 1.0f, 1e-4f);
    // Its rigid mesh is drawn with the bone's composite matrix.
    EXPECT_NEAR(child->GetMeshMatrices()[0]._23, 1.0f, 1e-4f);
}

TEST_F(GrannyModelInstance, RigidModelsHaveNoDeformBuffer)
{
    CGrannyModelInstance* instance = Make(Keep(modelwriter::MakeBoxModel("crate", 50.0f, "crate.dds")));
    EXPECT_FALSE(instance->GetDeformBuffer()->IsCreated());
    // There is nothing to deform in a rigid model, and the call has to cope without a buffer.
    instance->Deform(kIdentity);
    D3DXVECTOR3 minimum, maximum;
    instance->GetBoundBox(&minimum, &maximum);
    // The size is a half width in x and y, while the box stands on z 0: 50 gives -50 to 50 across
    // and 0 to 100 in height.
    EXPECT_FLOAT_EQ(minimum.x, -50.0f);
    EXPECT_FLOAT_EQ(minimum.z, 0.0f);
    EXPECT_FLOAT_EQ(maximum.y, 50.0f);
    EXPECT_FLOAT_EQ(maximum.z, 100.0f);
}

TEST_F(GrannyModelInstance, FlagModelsWidenTheirBoxWhateverTheCase)
{
    const struct
    {
        // The plain box is 2 high, so larger values come from the flag widening. The "_W" name
        // gives 652 and the "_E" name 445 * 1.345665, about 598.82; "flagpole" begins with the
        // same letters but keeps its own box.
        const char* name;
        float maxZ;
    } cases[] = {{"Flag_W", 652.0f}, {"FLAG_E", 445.0f * 1.345665f}, {"flagpole", 2.0f}};
    for (const auto& c : cases)
    {
        CGrannyModelInstance* instance = Make(Keep(modelwriter::MakeBoxModel(c.name, 1.0f, "flag.dds")));
        instance->UpdatePose(kIdentity);
        D3DXVECTOR3 minimum, maximum;
        instance->GetBoundBox(&minimum, &maximum);
        EXPECT_NEAR(maximum.z, c.maxZ, 1e-2f) << c.name;
        // Only the widened boxes exceed 2 in z, so that value also selects which x limit to
        // expect.
        EXPECT_NEAR(maximum.x, c.maxZ > 2.0f ? 525.0f : 1.0f, 1e-3f) << c.name;
    }
}

TEST_F(GrannyModelInstance, EmptyInstancesHaveTheEmptyBox)
{
    CGrannyModelInstance* instance = CGrannyModelInstance::New();
    m_instances.push_back(instance);
    D3DXVECTOR3 minimum, maximum;
    instance->GetBoundBox(&minimum, &maximum);
    // The minimum lies above the maximum, so this box contains no point; code that reads it must
    // not take it for a real extent.
    EXPECT_FLOAT_EQ(minimum.x, 100000.0f);
    EXPECT_FLOAT_EQ(maximum.z, -100000.0f);
    float distance = 0.0f;
    EXPECT_FALSE(instance->Intersect(kIdentity, &distance));
}

TEST_F(GrannyModelInstance, ASmallSharedBufferIsRefusedNotOverrun)
{
    CGraphicVertexBuffer small;
    // Room for 4 vertices where the hero needs 24.
    ASSERT_TRUE(small.Create(4, CGrannyModelInstance::kDeformVertexFormat, D3DUSAGE_DYNAMIC | D3DUSAGE_WRITEONLY,
                             D3DPOOL_DEFAULT));
    CGrannyModelInstance* instance = CGrannyModelInstance::New();
    m_instances.push_back(instance);
    instance->CreateFromModel(Hero(), &small);
    // A buffer passed in is used as it is, even when too small; the size matters only when Deform
    // wants to write.
    EXPECT_EQ(instance->GetDeformBuffer(), &small);
    instance->Deform(kIdentity); // 24 vertices do not fit in 4: logged and skipped
    // Buffers in D3DPOOL_DEFAULT have to be released before a Direct3D 9 device can be reset, and
    // made again afterwards. This pair of calls does that for the instance, and Deform has to work
    // again after it.
    instance->DestroyDeviceObjects();
    EXPECT_FALSE(instance->GetDeformBuffer()->IsCreated());
    EXPECT_TRUE(instance->CreateDeviceObjects());
    EXPECT_TRUE(instance->GetDeformBuffer()->IsCreated());
    instance->Deform(kIdentity);
}

TEST_F(GrannyModelInstance, PooledInstancesComeBackCleared)
{
    CGrannyModelInstance* instance = CGrannyModelInstance::New();
    // This instance is not put in m_instances, because it is deleted below and TearDown would
    // delete it a second time.
    instance->CreateFromModel(Hero());
    // Counted while the instance holds its reference, so deleting it must lower the number by
    // exactly one; otherwise a pooled instance would keep its model alive.
    const int32_t references = Hero()->GetReferenceCount();
    CGrannyModelInstance::Delete(instance);
    EXPECT_EQ(Hero()->GetReferenceCount(), references - 1);
    CGrannyModelInstance* again = CGrannyModelInstance::New();
    m_instances.push_back(again);
    // The pool hands the freed instance out again, so the empty state below comes from clearing
    // and not from new memory.
    EXPECT_EQ(again, instance);
    EXPECT_TRUE(again->IsEmpty());
}
