/*
 * Checks how motion events are created from a type number, read from script text and written back.
 * CreateMotionEventData picks the class, Load fills it from a text loader and returns false when a
 * required key is missing, and Save writes keys that Load can read again. The tests make their
 * loaders with LoadText and capture Save output with WrittenText; the last test joins the two, so
 * what one object writes fills a second, fresh one. Failed loads are checked as well, because they
 * keep what was read before the failure.
 */
#include "actor/MotionEventData.h"

#include "pack/CRC32.h"

#include "base/tests/RecordText.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

namespace
{
using namespace NMotionEvent;

TEST(MotionEventData, TypeNumbersSelectTheClass)
{
    struct Case
    {
        int32_t type;
        const std::type_info* type_info;
    };
    // Covers each number from -1 to 11, so the gaps at 0 and 3 and both ends of the range are
    // checked for giving no object.
    const Case cases[] = {
        {0, nullptr},
        {1, &typeid(SMotionEventDataEffect)},
        {2, &typeid(SMotionEventDataScreenWaving)},
        {3, nullptr},
        {4, &typeid(SMotionEventDataAttack)},
        {5, &typeid(SMotionEventDataSound)},
        {6, &typeid(SMotionEventDataFly)},
        {7, &typeid(SMotionEventDataCharacterShow)},
        {8, &typeid(SMotionEventDataCharacterHide)},
        {9, &typeid(SMotionEventDataWarp)},
        {10, &typeid(SMotionEventDataEffectToTarget)},
        {11, nullptr},
        {-1, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.type);
        std::unique_ptr<SMotionEventData> event = CreateMotionEventData(c.type);
        if (!c.type_info)
        {
            EXPECT_EQ(event, nullptr);
            // No object is the right answer for this number, so there is nothing further to look
            // at.
            continue;
        }
        ASSERT_NE(event, nullptr);
        // typeid gives the dynamic type only for an expression of the polymorphic class itself,
        // hence the reference. Applied to the unique_ptr it would name the pointer type and be the
        // same for each event.
        const SMotionEventData& object = *event;
        EXPECT_EQ(typeid(object), *c.type_info);
        // A new event starts with its frame and times at zero, before a Load has run.
        EXPECT_EQ(event->dwFrame, 0u);
        EXPECT_EQ(event->fStartingTime, 0.0f);
        EXPECT_EQ(event->fDurationTime, 0.0f);
    }
    // Events without keys of their own read nothing and succeed.
    auto loader = LoadText("Anything 1\n");
    EXPECT_TRUE(CreateMotionEventData(MOTION_EVENT_TYPE_WARP)->Load(*loader));
}

TEST(MotionEventData, EffectKeysAndFileName)
{
    SMotionEventDataEffect effect;
    // The escapes put single backslashes in the text. Independence and following are not mentioned
    // in it, so their zeros below are defaults.
    ASSERT_TRUE(effect.Load(*LoadText("AttachingEnable 1\nAttachingBoneName \"Bip01 R Hand\"\n"
                                      "EffectFileName \"D:\\Quor Vuva\\Effect\\Hit.MSE\"\nEffectPosition 1 2 3\n")));
    EXPECT_EQ(effect.isAttaching, 1u);
    EXPECT_EQ(effect.isIndependent, 0u);
    EXPECT_EQ(effect.isFollowing, 0u);
    EXPECT_EQ(effect.strAttachingBoneName, "Bip01 R Hand");
    EXPECT_EQ(effect.v3EffectPosition, D3DXVECTOR3(1, 2, 3));
    // Load turns the name to lower case with forward slashes; the space inside it stays.
    EXPECT_EQ(effect.strEffectFileName, "d:/quor vuva/effect/hit.mse");
    // The index is the checksum of the name after that change, so different spellings of one path
    // lead to the same effect.
    EXPECT_EQ(effect.dwEffectIndex, GetCaseCRC32(effect.strEffectFileName.data(), effect.strEffectFileName.size()));

    struct Case
    {
        const char* name;
        const char* text;
    };
    // Each text breaks one required key and leaves the others valid, so the named key is what
    // makes the load fail.
    const Case failures[] = {
        {"no bone name, even when not attaching", "AttachingEnable 0\nEffectFileName a.mse\nEffectPosition 0 0 0\n"},
        {"position of two numbers",
         "AttachingEnable 0\nAttachingBoneName b\nEffectFileName a.mse\nEffectPosition 1 2\n"},
        {"no file name", "AttachingEnable 0\nAttachingBoneName b\nEffectPosition 0 0 0\n"},
    };
    for (const Case& c : failures)
    {
        SCOPED_TRACE(c.name);
        SMotionEventDataEffect failed;
        // The flag is put in front of each text so that there is a valid key to find stored after
        // the failure.
        EXPECT_FALSE(failed.Load(*LoadText(std::string("IndependentFlag 1\n") + c.text)));
        // Keys read before the failing one stay stored.
        EXPECT_EQ(failed.isIndependent, 1u);
    }
}

TEST(MotionEventData, OptionalKeysKeepTheirDefaults)
{
    SMotionEventDataScreenWaving waving;
    ASSERT_TRUE(waving.Load(*LoadText("DuringTime 0.5\nPower 7\n")));
    EXPECT_EQ(waving.fDurationTime, 0.5f);
    EXPECT_EQ(waving.iPower, 7);
    // The range is left out of the text and keeps its 0, and the load still succeeds. The next
    // load leaves out the power instead and fails, so that key is required.
    EXPECT_EQ(waving.iAffectingRange, 0);
    SMotionEventDataScreenWaving noPower;
    EXPECT_FALSE(noPower.Load(*LoadText("DuringTime 0.5\nAffectingRange 3\n")));

    SMotionEventDataAttack attack;
    ASSERT_TRUE(attack.Load(
        *LoadText("DuringTime 0.25\nHittingType 1\nStiffenTime 0.1\nInvisibleTime 0.2\nExternalForce 3\n"
                  "CollisionType 2\nSphereDataCount 1\nGroup SphereData00\n{\nRadius 50\nPosition 0 0 100\n}\n")));
    // The text has no key for this, and the default is on. The second attack below therefore has
    // to give 0 explicitly to switch it off.
    EXPECT_EQ(attack.isEnableHitProcess, 1u);
    EXPECT_EQ(attack.fDurationTime, 0.25f);
    EXPECT_EQ(attack.AttackData.fExternalForce, 3.0f);
    EXPECT_EQ(attack.CollisionData.iCollisionType, 2);
    ASSERT_EQ(attack.CollisionData.SphereDataVector.size(), 1u);
    EXPECT_EQ(attack.CollisionData.SphereDataVector[0].GetData().center, glm::vec3(0, 0, 100));
    SMotionEventDataAttack noSpheres;
    // Has the attack keys but no collision type or spheres, which is enough to make the load fail.
    EXPECT_FALSE(noSpheres.Load(*LoadText("DuringTime 0.25\nEnableHitProcess 0\nHittingType 1\nStiffenTime 0.1\n"
                                          "InvisibleTime 0.2\nExternalForce 3\n")));
    // Already stored as 0 when the load failed, so this key is read before the collision data.
    EXPECT_EQ(noSpheres.isEnableHitProcess, 0u);

    SMotionEventDataEffectToTarget target;
    ASSERT_TRUE(target.Load(*LoadText("EffectFileName Fish\\Splash.mse\nEffectPosition 0 0 5\nFishingEffectFlag 1\n")));
    // Effect names are put into the same form here as in the plain effect event.
    EXPECT_EQ(target.strEffectFileName, "fish/splash.mse");
    EXPECT_EQ(target.isFollowing, 0u);
    EXPECT_EQ(target.isFishingEffect, 1u);
}

TEST(MotionEventData, SoundIsWrittenAtItsIndent)
{
    SMotionEventDataSound sound;
    sound.strSoundFileName = "sound/hit.wav";
    // One indent level is four spaces. The event starts with a line holding the indent alone, and
    // the key is padded so that its value begins 21 characters after the indent.
    EXPECT_EQ(WrittenText([&](FILE* f) { sound.Save(f, 1); }), "    \n    SoundFileName        \"sound/hit.wav\"\n");
    SMotionEventDataWarp warp;
    // An event without keys of its own writes nothing, not even the line with the indent.
    EXPECT_EQ(WrittenText([&](FILE* f) { warp.Save(f, 2); }), "");
}

TEST(MotionEventData, WrittenEventsReadBack)
{
    SMotionEventDataEffect effect;
    // The flags are set to 1 because an event read without them has 0; a flag lost in writing
    // would show.
    effect.isAttaching = 1;
    effect.isFollowing = 1;
    effect.isIndependent = 1;
    effect.strAttachingBoneName = "Bip01 Spine";
    effect.strEffectFileName = "effect/aura.mse";
    effect.v3EffectPosition = {1.5f, -2, 30};
    SMotionEventDataEffect effectRead;
    ASSERT_TRUE(effectRead.Load(*LoadText(WrittenText([&](FILE* f) { effect.Save(f, 0); }))));
    EXPECT_EQ(effectRead.isAttaching, 1u);
    EXPECT_EQ(effectRead.isFollowing, 1u);
    EXPECT_EQ(effectRead.isIndependent, 1u);
    EXPECT_EQ(effectRead.strAttachingBoneName, "Bip01 Spine");
    EXPECT_EQ(effectRead.strEffectFileName, "effect/aura.mse");
    EXPECT_EQ(effectRead.v3EffectPosition, D3DXVECTOR3(1.5f, -2, 30));

    SMotionEventDataFly fly;
    fly.isAttaching = 1;
    fly.strAttachingBoneName = "equip_right";
    fly.strFlyFileName = "fly/arrow.msf";
    fly.v3FlyPosition = {0, 10, 120};
    SMotionEventDataFly flyRead;
    // Written two levels deep, while the effect above used none: the indent makes no difference to
    // reading.
    ASSERT_TRUE(flyRead.Load(*LoadText(WrittenText([&](FILE* f) { fly.Save(f, 2); }))));
    EXPECT_EQ(flyRead.strFlyFileName, "fly/arrow.msf");
    // The index was not set on the object that was saved, so Load has to work it out from the
    // name; 13 is the length of that name.
    EXPECT_EQ(flyRead.dwFlyIndex, GetCaseCRC32("fly/arrow.msf", 13));
    EXPECT_EQ(flyRead.v3FlyPosition, D3DXVECTOR3(0, 10, 120));

    SMotionEventDataAttack attack;
    attack.fDurationTime = 0.5f;
    // Set to 0 because 1 is the default, so the value read back must have come from the text.
    attack.isEnableHitProcess = 0;
    attack.AttackData.iHittingType = 2;
    attack.AttackData.fExternalForce = 7.25f;
    attack.CollisionData.SphereDataVector.resize(2);
    // Only the second sphere gets this radius, so reading it back at index 1 shows that both the
    // count and the order are kept.
    attack.CollisionData.SphereDataVector[1].GetData().radius = 80;
    SMotionEventDataAttack attackRead;
    ASSERT_TRUE(attackRead.Load(*LoadText(WrittenText([&](FILE* f) { attack.Save(f, 1); }))));
    EXPECT_EQ(attackRead.fDurationTime, 0.5f);
    EXPECT_EQ(attackRead.isEnableHitProcess, 0u);
    EXPECT_EQ(attackRead.AttackData.iHittingType, 2);
    EXPECT_EQ(attackRead.AttackData.fExternalForce, 7.25f);
    ASSERT_EQ(attackRead.CollisionData.SphereDataVector.size(), 2u);
    EXPECT_EQ(attackRead.CollisionData.SphereDataVector[1].GetData().radius, 80.0f);

    SMotionEventDataScreenWaving waving;
    waving.fDurationTime = 1;
    waving.iPower = 3;
    waving.iAffectingRange = 500;
    SMotionEventDataScreenWaving wavingRead;
    ASSERT_TRUE(wavingRead.Load(*LoadText(WrittenText([&](FILE* f) { waving.Save(f, 0); }))));
    // The range may be missing from a text without failing the load, so its value is checked and
    // not just the success of Load.
    EXPECT_EQ(wavingRead.iAffectingRange, 500);

    SMotionEventDataEffectToTarget target;
    target.strEffectFileName = "effect/target.mse";
    target.isFollowing = 1;
    target.isFishingEffect = 1;
    SMotionEventDataEffectToTarget targetRead;
    // No bone name or position is set here, and the text that Save writes from the starting values
    // is still complete enough to load.
    ASSERT_TRUE(targetRead.Load(*LoadText(WrittenText([&](FILE* f) { target.Save(f, 0); }))));
    EXPECT_EQ(targetRead.isFollowing, 1u);
    EXPECT_EQ(targetRead.isFishingEffect, 1u);
}
} // namespace
