/*
 * Checks the chain of decorators that changes a particle over its life. A test fills the property
 * block by hand, BuildDecorator turns it into a chain hanging on the particle, and Run walks that
 * chain with a chosen age and elapsed time. The results are read from the particle's fields.
 * Decorators take themselves out once they have nothing left to do, so the chain's length is
 * checked as well. Properties must be set before the chain is built.
 */
#include "model/EffectUpdateDecorator.h"
#include "model/ParticleInstance.h"
#include "model/ParticleSystemData.h"

#include <gtest/gtest.h>

using namespace NEffectUpdateDecorator;

namespace
{
// A particle system data whose particle property a test fills by hand, and one particle.
class EffectUpdateDecoratorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_data = CParticleSystemData::New();
        m_data->Clear();
        m_particle = CParticleInstance::New();
        // The particle points into the data object and owns no copy, so the data must outlive it;
        // TearDown releases them in that order.
        m_particle->m_pParticleProperty = &Property();
    }
    void TearDown() override
    {
        m_particle->DeleteThis();
        CParticleSystemData::Delete(m_data);
    }

    CParticleProperty& Property() { return *m_data->GetParticlePropertyPointer(); }

    void Build() { m_data->BuildDecorator(m_particle); }
    // Age and elapsed time are separate inputs: tables are looked up by age, while motion,
    // rotation and texture animation go by elapsed time. Tests may therefore combine them freely.
    void Run(float age, float elapsed, CParticleInstance* particle = nullptr)
    {
        TDecoratorContext context;
        context.fTime = age;
        context.fElapsedTime = elapsed;
        context.pInstance = particle ? particle : m_particle;
        CBaseDecorator::RunChain(context.pInstance->m_pDecorator, context);
    }
    // Counts the header and the tail too, so a chain with no work left has length 2.
    static int ChainLength(const CParticleInstance* particle)
    {
        int n = 0;
        for (const CBaseDecorator* d = particle->m_pDecorator; d; d = d->GetNext())
            ++n;
        return n;
    }

    CParticleSystemData* m_data = nullptr;
    CParticleInstance* m_particle = nullptr;
};
} // namespace

TEST_F(EffectUpdateDecoratorTest, ScaleTableBlendsAndLeavesTheChainAtItsEnd)
{
    Property().m_TimeEventScaleX = {{0.0f, 1.0f}, {0.5f, 2.0f}, {1.0f, 1.0f}};
    Build();
    // header, scale y (empty), scale x, colour (empty), tail
    EXPECT_EQ(ChainLength(m_particle), 5);
    // 0.25 is half way from the entry at 0 (1.0) to the one at 0.5 (2.0), hence 1.5. The second
    // run, at 0.75, is half way back down and gives 1.5 again.
    Run(0.25f, 0.1f);
    EXPECT_FLOAT_EQ(m_particle->m_fScaleX, 1.5f);
    EXPECT_FLOAT_EQ(m_particle->m_fScaleY, 0.0f); // an empty table writes 0
    EXPECT_EQ(ChainLength(m_particle), 3);        // the empty tables removed themselves
    Run(0.75f, 0.1f);
    EXPECT_FLOAT_EQ(m_particle->m_fScaleX, 1.5f);
    Run(1.0f, 0.1f);
    EXPECT_FLOAT_EQ(m_particle->m_fScaleX, 1.0f);
    // At the time of its last entry the table writes the final value and leaves, so only the
    // header and the tail remain.
    EXPECT_EQ(ChainLength(m_particle), 2);
}

TEST_F(EffectUpdateDecoratorTest, SingleEntryTableWritesOnceAndLeaves)
{
    Property().m_TimeEventScaleY = {{0.0f, 3.0f}};
    Build();
    Run(0.0f, 0.1f);
    EXPECT_FLOAT_EQ(m_particle->m_fScaleY, 3.0f);
    // One entry cannot change any more, so its decorator leaves in the same run that wrote the
    // value, just as the empty tables do.
    EXPECT_EQ(ChainLength(m_particle), 2);
}

TEST_F(EffectUpdateDecoratorTest, ColourBlendsThePackedChannels)
{
    Property().m_TimeEventColor = {{0.0f, 0xFF000000u}, {1.0f, 0xFFFFFFFFu}};
    Build();
    // 255 x 128 / 256 is 127.5, cut to 0x7F. Alpha gets that from both ends, 127 + 127 = 0xFE,
    // while the colour channels get 0 from the black end.
    Run(0.5f, 0.1f);
    // 8-bit weights of 128 each: the halves are truncated per channel
    EXPECT_EQ(m_particle->m_dcColor, 0xFE7F7F7Fu);
}

TEST_F(EffectUpdateDecoratorTest, AirResistanceAndGravityActOnVelocity)
{
    Property().m_TimeEventAirResistance = {{0.0f, 0.1f}};
    Property().m_TimeEventGravity = {{0.0f, 10.0f}};
    Build();
    m_particle->m_v3Velocity = D3DXVECTOR3(10.0f, 0.0f, 0.0f);
    Run(0.0f, 0.5f);
    // gravity first, then air resistance: (10, 0, -5) x 0.9
    EXPECT_FLOAT_EQ(m_particle->m_v3Velocity.x, 9.0f);
    EXPECT_FLOAT_EQ(m_particle->m_v3Velocity.z, -4.5f);
    Run(0.1f, 0.01f);
    // 9 x 0.9 = 8.1, although the elapsed time was only 0.01 s: the resistance factor applies once
    // per run and is not scaled by time.
    EXPECT_FLOAT_EQ(m_particle->m_v3Velocity.x, 8.1f);
}

TEST_F(EffectUpdateDecoratorTest, TextureAnimationDirections)
{
    struct Case
    {
        uint8_t type;
        uint8_t startFrame;
        float elapsed;
        uint8_t expected;
    };
    // With a delay of 0.1 s, 0.25 s makes two whole steps, 0.15 s one and 0.05 s none. CW counts
    // up and wraps from 3 to 0; CCW counts down and wraps from 0 to 3.
    const Case cases[] = {
        {CParticleProperty::TEXTURE_ANIMATION_TYPE_CW, 0, 0.25f, 2},
        {CParticleProperty::TEXTURE_ANIMATION_TYPE_CW, 3, 0.15f, 0},
        {CParticleProperty::TEXTURE_ANIMATION_TYPE_CCW, 0, 0.15f, 3},
        {CParticleProperty::TEXTURE_ANIMATION_TYPE_CCW, 2, 0.25f, 0},
        {CParticleProperty::TEXTURE_ANIMATION_TYPE_CW, 1, 0.05f, 1},
    };
    Property().m_fTexAniDelay = 0.1f;
    Property().m_ImageVector.assign(4, nullptr); // only the count matters to the chain
    for (const Case& c : cases)
    {
        CParticleInstance* particle = CParticleInstance::New();
        particle->m_pParticleProperty = &Property();
        // Type and start frame are set before the chain is built, because building it depends on
        // the particle's animation type.
        particle->m_byTextureAnimationType = c.type;
        particle->m_byFrameIndex = c.startFrame;
        m_data->BuildDecorator(particle);
        Run(0.0f, c.elapsed, particle);
        EXPECT_EQ(particle->m_byFrameIndex, c.expected) << int(c.type) << " from " << int(c.startFrame);
        particle->DeleteThis();
    }
    Property().m_ImageVector.clear();
}

TEST_F(EffectUpdateDecoratorTest, TinyDelayAfterALongPauseEnds)
{
    Property().m_fTexAniDelay = 0.00001f;
    Property().m_ImageVector.assign(3, nullptr);
    m_particle->m_byTextureAnimationType = CParticleProperty::TEXTURE_ANIMATION_TYPE_CW;
    Build();
    // 100000 s at 0.00001 s per frame is ten billion steps, more than 32 bits can count and too
    // many to take one by one. The test asks only that the run ends with a valid index.
    Run(0.0f, 100000.0f);
    EXPECT_LT(m_particle->m_byFrameIndex, 3);
    Property().m_ImageVector.clear();
}

TEST_F(EffectUpdateDecoratorTest, NoTextureAnimationWithoutDelayOrFrames)
{
    m_particle->m_byTextureAnimationType = CParticleProperty::TEXTURE_ANIMATION_TYPE_CW;
    Property().m_fTexAniDelay = 0.0f;
    Property().m_ImageVector.assign(4, nullptr);
    Build();
    // 5 is the bare chain of header, two scale tables, colour and tail, so no animation was added.
    // A single image, tested below, has nothing to change to and gives the same.
    EXPECT_EQ(ChainLength(m_particle), 5);
    // The first chain is destroyed before Build puts a new one on the same particle.
    CBaseDecorator::DestroyChain(m_particle->m_pDecorator);

    Property().m_fTexAniDelay = 0.1f;
    Property().m_ImageVector.assign(1, nullptr);
    Build();
    EXPECT_EQ(ChainLength(m_particle), 5);
    Property().m_ImageVector.clear();
}

TEST_F(EffectUpdateDecoratorTest, ConstantRotation)
{
    Property().m_byRotationType = CParticleProperty::ROTATION_TYPE_CW;
    Property().m_fRotationSpeed = 90.0f;
    Build();
    // Four quarter seconds at 90 degrees per second make 90 degrees. The age stays 0, so the
    // rotation depends on elapsed time alone.
    for (int i = 0; i < 4; ++i)
        Run(0.0f, 0.25f);
    EXPECT_FLOAT_EQ(m_particle->m_fRotation, 90.0f);

    CParticleInstance* still = CParticleInstance::New();
    still->m_pParticleProperty = &Property();
    Property().m_fRotationSpeed = 0.0f;
    m_data->BuildDecorator(still);
    // A speed of 0 adds no rotation decorator, even though the type asks for clockwise.
    EXPECT_EQ(ChainLength(still), 5);
    Run(0.0f, 1.0f, still);
    EXPECT_FLOAT_EQ(still->m_fRotation, 0.0f);
    still->DeleteThis();
}

TEST_F(EffectUpdateDecoratorTest, CloneTargetsTheNewParticle)
{
    Property().m_TimeEventScaleX = {{0.0f, 1.0f}, {1.0f, 3.0f}};
    Property().m_TimeEventGravity = {{0.0f, 10.0f}};
    Build();
    CParticleInstance* copy = CParticleInstance::New();
    copy->m_pParticleProperty = &Property();
    // Cloning needs both particles: whatever in the chain refers to the old particle has to refer
    // to the new one, or the copy would go on changing the original.
    copy->m_pDecorator = CBaseDecorator::CloneChain(m_particle->m_pDecorator, m_particle, copy);
    EXPECT_EQ(ChainLength(copy), ChainLength(m_particle));
    // The copy has its gravity before its chain has run for the first time.
    EXPECT_FLOAT_EQ(copy->m_fGravity, 10.0f);

    // Half way through the table the scale is 2. Gravity takes 10 x 0.1 = 1 from the copy's z
    // velocity, and the original's fields stay as they were.
    Run(0.5f, 0.1f, copy);
    EXPECT_FLOAT_EQ(copy->m_fScaleX, 2.0f);
    EXPECT_FLOAT_EQ(m_particle->m_fScaleX, 1.0f);
    EXPECT_FLOAT_EQ(copy->m_v3Velocity.z, -1.0f);
    EXPECT_FLOAT_EQ(m_particle->m_v3Velocity.z, 0.0f);
    copy->DeleteThis();
}
