/*
 * Feeds race scripts and direct registration calls to a CRaceData object and checks what its
 * getters return and what it logs on failure. The fixture takes a fresh object from New before
 * each test and hands it back through Delete afterwards. Script tests pass text to Load, which
 * writes it to disk and parses it into that object, while the others fill the same object through
 * its registration methods. Failure paths run inside Captured, so the text written to stderr can
 * be matched along with the return value.
 */
#include "actor/RaceData.h"
#include "actor/RaceMotionData.h"

#include "RaceFileFixture.h"

#include "model/EffectManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
const char kLightEffect[] = "Group Light\n{\nDuration 0.05\nAmbientColor 1 1 1 1\nDiffuseColor 1 1 1 1\nMaxRange 100\n"
                            "Attenuation0 0\nAttenuation1 0.1\nAttenuation2 0\n}\n";

// The text holds no motion type, so the type checked in MotionVariantsAndWeights has to come from
// outside it.
const char kMotion[] = "MotionFileName \"d:/quor vuva/pc/warrior/wait.gr2\"\nMotionDuration 1\n";

class RaceDataTest : public CRaceFileFixture
{
protected:
    void SetUp() override
    {
        CRaceFileFixture::SetUp();
        m_race = CRaceData::New();
    }
    // Undoes SetUp in reverse: the race goes back while the effect manager, if the test made one,
    // is still alive, and the base fixture is torn down last.
    void TearDown() override
    {
        CRaceData::Delete(m_race);
        m_effects.reset();
        CRaceFileFixture::TearDown();
    }

    // Each call overwrites the same file and parses into the same m_race, with no Delete and New
    // in between. The parser's result is returned unchecked, so tests can also expect a refusal.
    bool Load(const std::string& text)
    {
        WriteFile("race/shape.msm", text);
        return m_race->LoadRaceData("race/shape.msm");
    }

    CRaceData* m_race = nullptr;
    // Stays empty except in the smoke tests, which create it before they call Load.
    std::unique_ptr<CEffectManager> m_effects;
};

// GoogleTest allows one stderr capture at a time, so run must not call Captured itself.
std::string Captured(const std::function<void()>& run)
{
    ::testing::internal::CaptureStderr();
    run();
    return ::testing::internal::GetCapturedStderr();
}

TEST_F(RaceDataTest, ReadsTheTopLevelKeys)
{
    ASSERT_TRUE(
        Load("ScriptType RaceDataScript\nBaseModelFileName \"d:/quor vuva/pc/warrior/warrior.gr2\"\n"
             "TreeFileName \"D:\\Tree\\Oak.SPT\"\nAttributeFileName \"warrior.mdatr\"\nSmokeBoneName \"Bip01\"\n"
             "MotionListFileName \"motions.txt\"\n"));
    EXPECT_STREQ(m_race->GetBaseModelFileName(), "d:/quor vuva/pc/warrior/warrior.gr2");
    // The tree path comes back in lower case with forward slashes. The other strings are expected
    // exactly as written, such as Bip01 with its capital.
    EXPECT_STREQ(m_race->GetTreeFileName(), "d:/tree/oak.spt");
    EXPECT_TRUE(m_race->IsTree());
    EXPECT_STREQ(m_race->GetAttributeFileName(), "warrior.mdatr");
    EXPECT_STREQ(m_race->GetSmokeBoneName(), "Bip01");
    EXPECT_STREQ(m_race->GetMotionListFileName(), "motions.txt");
    // The attribute file does not exist, so there is no attribute data.
    EXPECT_EQ(m_race->GetAttributeDataPointer(), nullptr);
    EXPECT_NE(m_race->GetBaseModelThing(), nullptr);
    // Asking twice must give the same object, not a second one.
    EXPECT_EQ(m_race->GetBaseModelThing(), m_race->GetBaseModelThing());
    EXPECT_EQ(m_race->GetLODModelThing(), nullptr);
}

TEST_F(RaceDataTest, MissingFileIsRefused)
{
    // Calls LoadRaceData directly, because Load would create the file first.
    EXPECT_FALSE(m_race->LoadRaceData("race/none.msm"));
    EXPECT_STREQ(m_race->GetMotionListFileName(), "motlist.txt");
}

TEST_F(RaceDataTest, SmokeEffectsAreRegistered)
{
    m_effects = std::make_unique<CEffectManager>();
    WriteFile("d:/quor vuva/effect/smoke.mse", kLightEffect);
    // Arguments come in pairs of smoke number and effect file. Numbers 0 and 3 name the same file
    // here, so both must end up with the same ID.
    ASSERT_TRUE(Load("SmokeFileName 0 \"d:/quor vuva/effect/smoke.mse\" 3 \"d:/quor vuva/effect/smoke.mse\"\n"));
    EXPECT_EQ(m_race->GetSmokeEffectID(0), CEffectManager::GetEffectID("d:/quor vuva/effect/smoke.mse"));
    EXPECT_EQ(m_race->GetSmokeEffectID(3), m_race->GetSmokeEffectID(0));
    EXPECT_EQ(m_race->GetSmokeEffectID(1), 0u);
    // An unused number such as 1 and an out-of-range one such as 4 both give 0, but the second is
    // also logged.
    const std::string log = Captured([&] { EXPECT_EQ(m_race->GetSmokeEffectID(4), 0u); });
    EXPECT_NE(log.find("CRaceData::GetSmokeEffectID(eSmoke=4)"), std::string::npos) << log;
}

TEST_F(RaceDataTest, BadSmokeEntriesAreRefused)
{
    m_effects = std::make_unique<CEffectManager>();
    // The first line has three arguments, and 3 % 2 leaves 1, so the last number has no file. The
    // numbers 4 and -1 lie just outside 0 to 3. The last line is well formed and fails on its
    // effect file.
    const struct
    {
        const char* text;
        const char* message;
    } cases[] = {
        {"SmokeFileName 0 \"a.mse\" 1\n", "SmokeFileName ArgCount[3]%2==0"},
        {"SmokeFileName 4 \"a.mse\"\n", "SmokeFileName SmokeNum[4] OUT OF RANGE"},
        {"SmokeFileName -1 \"a.mse\"\n", "SmokeFileName SmokeNum[-1] OUT OF RANGE"},
        {"SmokeFileName 2 \"d:/quor vuva/effect/missing.mse\"\n",
         "CRaceData::RegisterEffect2(d:/quor vuva/effect/missing.mse) ERROR"},
    };
    for (const auto& c : cases)
    {
        const std::string log = Captured([&] { EXPECT_FALSE(Load(c.text)) << c.text; });
        EXPECT_NE(log.find(c.message), std::string::npos) << log;
        // Number 2 is the one the last case tries to set, so this shows that a failed registration
        // leaves no ID behind.
        EXPECT_EQ(m_race->GetSmokeEffectID(2), 0u);
    }
}

// Shape entry 02 lacks an index, 03 has an index but no model, and 09 lies beyond the count of 4.
// Hair entry 01 lacks an index too. Of the attached entries, 00 is an effect and 01 a collision
// sphere.
const char kShapesAndHair[] = R"(
Group ShapeData
{
    PathName "p/"
    ShapeDataCount 4
    Group ShapeData00
    {
        SpecialPath "q/"
        ShapeIndex 10
        Model "body.gr2"
        SourceSkin "a.dds"
        TargetSkin "b.dds"
    }
    Group ShapeData01
    {
        ShapeIndex 11
        Local_Model "x/local.gr2"
        Local_SourceSkin "d/src.dds"
        Local_TargetSkin "dst.dds"
        Local_SourceSkin3 "src3.dds"
        Local_TargetSkin3 "dst3.dds"
        SourceSkin2 "s2.dds"
        TargetSkin2 "t2.dds"
    }
    Group ShapeData02
    {
        Model "skipped.gr2"
    }
    Group ShapeData03
    {
        ShapeIndex 13
    }
    Group ShapeData09
    {
        ShapeIndex 19
        Model "beyond-count.gr2"
    }
}
Group HairData
{
    PathName "h/"
    HairDataCount 2
    Group HairData00
    {
        HairIndex 1
        Model "hair.gr2"
        SourceSkin "hs.dds"
        TargetSkin "ht.dds"
        Local_Model "local_hair.gr2"
        Local_SourceSkin "ls.dds"
        Local_TargetSkin "lt.dds"
    }
    Group HairData01
    {
        Model "no-index.gr2"
    }
}
Group AttachingData
{
    AttachingDataCount 2
    Group AttachingData00
    {
        AttachingDataType 2
        isAttaching 0
        AttachingModelIndex 0
        AttachingBoneName "Bip01"
        EffectScriptName "glow.mse"
        EffectPosition 0 0 0
    }
    Group AttachingData01
    {
        AttachingDataType 1
        isAttaching 0
        AttachingModelIndex 0
        AttachingBoneName "Bip01"
        CollisionType 1
        SphereDataCount 1
        Group SphereData00
        {
            Radius 50
            Position 0 0 0
        }
    }
}
)";

TEST_F(RaceDataTest, ShapesHairAndAttachingData)
{
    ASSERT_TRUE(Load(kShapesAndHair));

    const CRaceData::SShapeData* shape = m_race->GetShapeData(10);
    ASSERT_NE(shape, nullptr);
    // SpecialPath "q/" takes the place of PathName "p/", so body.gr2 becomes q/body.gr2.
    EXPECT_EQ(shape->strModelFileName, "q/body.gr2");
    ASSERT_EQ(shape->m_kVct_kSkin.size(), 1u);
    // Source skin names are stored with backslashes, while target names keep their forward
    // slashes.
    EXPECT_EQ(shape->m_kVct_kSkin[0].strSrc, "q\\a.dds");
    EXPECT_EQ(shape->m_kVct_kSkin[0].strDst, "q/b.dds");

    // The special path of entry 0 holds for entry 1 as well.
    shape = m_race->GetShapeData(11);
    ASSERT_NE(shape, nullptr);
    // Names given by Local_ keys are used without any path in front.
    EXPECT_EQ(shape->strModelFileName, "x/local.gr2");
    // The pairs are the Local_ one, the Local_ one numbered 3, then the plain one numbered 2, so a
    // position in the vector is not the number in the key. Only the last pair gets the "q/" path.
    ASSERT_EQ(shape->m_kVct_kSkin.size(), 3u);
    EXPECT_EQ(shape->m_kVct_kSkin[0].strSrc, "d\\src.dds");
    EXPECT_EQ(shape->m_kVct_kSkin[0].strDst, "dst.dds");
    EXPECT_EQ(shape->m_kVct_kSkin[1].strSrc, "src3.dds");
    EXPECT_EQ(shape->m_kVct_kSkin[2].strSrc, "q\\s2.dds");
    EXPECT_EQ(shape->m_kVct_kSkin[2].strDst, "q/t2.dds");

    EXPECT_EQ(m_race->GetShapeData(13), nullptr);
    EXPECT_EQ(m_race->GetShapeData(19), nullptr);

    const CRaceData::SShapeData* hair = m_race->GetHairData(1);
    ASSERT_NE(hair, nullptr);
    // With both Model and Local_Model present the local one wins, but the skins of both kinds are
    // kept, the plain pair first.
    EXPECT_EQ(hair->strModelFileName, "local_hair.gr2");
    ASSERT_EQ(hair->m_kVct_kSkin.size(), 2u);
    EXPECT_EQ(hair->m_kVct_kSkin[0].strSrc, "h\\hs.dds");
    EXPECT_EQ(hair->m_kVct_kSkin[0].strDst, "h/ht.dds");
    EXPECT_EQ(hair->m_kVct_kSkin[1].strSrc, "ls.dds");

    ASSERT_EQ(m_race->GetAttachingDataCount(), 2u);
    const NRaceData::SAttachingData* attaching = nullptr;
    EXPECT_TRUE(m_race->GetAttachingData(1, &attaching));
    // Valid indices are 0 and 1, so an index equal to the count is refused.
    EXPECT_FALSE(m_race->GetAttachingData(2, &attaching));
    EXPECT_FALSE(m_race->GetCollisionDataPointer(0, &attaching));
    ASSERT_TRUE(m_race->GetCollisionDataPointer(1, &attaching));
    EXPECT_EQ(attaching->pCollisionData->iCollisionType, 1);
    const NRaceData::SAttachingData* first = nullptr;
    // The search has to pass over entry 0, which is an effect, and return the very record that
    // index 1 gives.
    ASSERT_TRUE(m_race->GetFirstCollisionData(&first));
    EXPECT_EQ(first, attaching);
}

TEST_F(RaceDataTest, HugeEntryCountsOnlyVisitTheEntriesPresent)
{
    // A loop up to this count would make four billion lookups, and the value does not fit a signed
    // 32-bit integer. The single entry, number 100, must still be found.
    ASSERT_TRUE(Load("Group ShapeData\n{\nPathName \"p/\"\nShapeDataCount 4000000000\n"
                     "Group ShapeData100\n{\nShapeIndex 5\nLocal_Model \"m.gr2\"\n}\n}\n"));
    ASSERT_NE(m_race->GetShapeData(5), nullptr);
    EXPECT_EQ(m_race->GetShapeData(5)->strModelFileName, "m.gr2");
}

TEST_F(RaceDataTest, FailingAttachingDataFailsTheFile)
{
    // The count promises one entry but no AttachingData00 group follows. The load fails, yet the
    // model name read before it stays, so a failed load is not rolled back.
    EXPECT_FALSE(Load("BaseModelFileName \"kept.gr2\"\nGroup AttachingData\n{\nAttachingDataCount 1\n}\n"));
    EXPECT_STREQ(m_race->GetBaseModelFileName(), "kept.gr2");
}

TEST_F(RaceDataTest, CollisionRecordCutShortIsNotACollision)
{
    EXPECT_FALSE(
        Load("Group AttachingData\n{\nAttachingDataCount 1\nGroup AttachingData00\n{\nAttachingDataType 1\n}\n}\n"));
    // The entry still counts although its collision fields are absent, so both collision lookups
    // have to refuse it.
    ASSERT_EQ(m_race->GetAttachingDataCount(), 1u);
    const NRaceData::SAttachingData* attaching = nullptr;
    EXPECT_FALSE(m_race->GetCollisionDataPointer(0, &attaching));
    EXPECT_FALSE(m_race->GetFirstCollisionData(&attaching));
}

TEST_F(RaceDataTest, ShapeAndHairRegistration)
{
    // Appending a skin to an unknown shape creates that shape, with an empty model name.
    m_race->AppendShapeSkin(3, 1, "a/b/c.dds", "d/e.dds");
    const CRaceData::SShapeData* shape = m_race->GetShapeData(3);
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->strModelFileName, "");
    EXPECT_EQ(shape->m_kVct_kSkin[0].iModelIndex, 1);
    EXPECT_EQ(shape->m_kVct_kSkin[0].strSrc, "a\\b\\c.dds");
    EXPECT_EQ(shape->m_kVct_kSkin[0].strDst, "d/e.dds");

    // A missing hair 0 is silent, while any other missing number, here 5, is logged.
    std::string log = Captured([&] { EXPECT_EQ(m_race->GetHairData(0), nullptr); });
    EXPECT_EQ(log.find("Hair number"), std::string::npos) << log;
    log = Captured([&] { EXPECT_EQ(m_race->GetHairData(5), nullptr); });
    EXPECT_NE(log.find("Hair number 5 is not exist."), std::string::npos) << log;
}

TEST_F(RaceDataTest, FirstBoneNameAndNormalAttackStay)
{
    m_race->RegisterAttachingBoneName(2, "first");
    // The first name for an index wins and the second is dropped without replacing it. Normal
    // attacks below follow the same rule, so 14 does not displace 13.
    m_race->RegisterAttachingBoneName(2, "second");
    const char* bone = nullptr;
    ASSERT_TRUE(m_race->GetAttachingBoneName(2, &bone));
    EXPECT_STREQ(bone, "first");
    EXPECT_FALSE(m_race->GetAttachingBoneName(3, &bone));

    m_race->RegisterNormalAttack(1, 13);
    m_race->RegisterNormalAttack(1, 14);
    uint16_t motion = 0;
    ASSERT_TRUE(m_race->GetNormalAttackIndex(1, &motion));
    EXPECT_EQ(motion, 13);
    EXPECT_FALSE(m_race->GetNormalAttackIndex(2, &motion));
}

TEST_F(RaceDataTest, Combos)
{
    const CRaceData::TComboData* combo = nullptr;
    // Without a prior ReserveComboAttack there is no slot to fill, so this call leaves no combo
    // behind.
    m_race->RegisterCombo(2, 0, 0, 14);
    EXPECT_FALSE(m_race->GetComboDataPointer(2, 0, &combo));

    m_race->ReserveComboAttack(2, 0, 3);
    // The second reservation changes nothing: the combo keeps three slots, as the final comparison
    // with {0, 15, 0} shows.
    m_race->ReserveComboAttack(2, 0, 5);
    m_race->RegisterCombo(2, 0, 1, 15);
    // With three slots the last index is 2, so 3 is the first one refused.
    const std::string log = Captured([&] { m_race->RegisterCombo(2, 0, 3, 16); });
    EXPECT_NE(log.find("CRaceData::RegisterCombo - Strange combo index!"), std::string::npos) << log;
    ASSERT_TRUE(m_race->GetComboDataPointer(2, 0, &combo));
    EXPECT_EQ(*combo, (CRaceData::TComboData{0, 15, 0}));
    EXPECT_FALSE(m_race->GetComboDataPointer(2, 1, &combo));
}

TEST_F(RaceDataTest, MotionVariantsAndWeights)
{
    WriteFile("d:/quor vuva/pc/warrior/damage.msa", kMotion);
    m_race->RegisterMotionMode(1);
    // Registering the same motion index again adds a variant, even for the same file, so three
    // calls give sub-indices 0 to 2.
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(m_race->RegisterMotionData(1, 5, "d:/quor vuva/pc/warrior/damage.msa", 30), nullptr);

    const CRaceData::TMotionVector* variants = nullptr;
    ASSERT_TRUE(m_race->GetMotionVector(1, 5, &variants));
    ASSERT_EQ(variants->size(), 3u);
    // Weights are kept as given: three of 30 add up to 90, and this one still reads 30.
    EXPECT_EQ((*variants)[2].byPercentage, 30);

    CRaceMotionData* data = nullptr;
    ASSERT_TRUE(m_race->GetMotionData(CRaceData::MakeMotionKey(1, 5, 2), &data));
    EXPECT_EQ(data, (*variants)[2].pMotionData);
    EXPECT_EQ(data->GetType(), CRaceMotionData::MOTION_TYPE_DAMAGE);
    EXPECT_FALSE(m_race->GetMotionData(1, 5, 3, &data));

    EXPECT_TRUE(m_race->SetMotionRandomWeight(1, 5, 1, 70));
    // The pointer fetched earlier shows the new weight, so GetMotionVector hands out the live
    // vector and not a copy.
    EXPECT_EQ((*variants)[1].byPercentage, 70);
    // Refusals cover each part of the address in turn: variant 3 is past the end, mode 2 was not
    // registered, and motion 6 is unknown in mode 1.
    EXPECT_FALSE(m_race->SetMotionRandomWeight(1, 5, 3, 70));
    EXPECT_FALSE(m_race->SetMotionRandomWeight(2, 5, 0, 70));
    const std::string log = Captured([&] { EXPECT_FALSE(m_race->SetMotionRandomWeight(1, 6, 0, 70)); });
    EXPECT_NE(log.find("CRaceData::SetMotionRandomWeight(wMotionModeIndex=1, wMotionIndex=6, wMotionSubIndex=0, "
                       "byPercentage=70) - "
                       "Find Motion(wMotionIndex=6) FAILED"),
              std::string::npos)
        << log;

    // A mode registered again keeps its motions.
    m_race->RegisterMotionMode(1);
    EXPECT_TRUE(m_race->GetMotionVector(1, 5, &variants));
}

TEST_F(RaceDataTest, FailedMotionRegistrationsChangeNothing)
{
    WriteFile("d:/quor vuva/pc/warrior/wait.msa", kMotion);
    // The motion file exists, so the unregistered mode is what makes this fail. The next attempt
    // reverses that, with the mode present and the file missing.
    std::string log =
        Captured([&] { EXPECT_EQ(m_race->RegisterMotionData(1, 1, "d:/quor vuva/pc/warrior/wait.msa"), nullptr); });
    EXPECT_NE(log.find("Failed getting motion mode data!"), std::string::npos) << log;

    m_race->RegisterMotionMode(1);
    log = Captured([&] { EXPECT_EQ(m_race->RegisterMotionData(1, 1, "missing.msa"), nullptr); });
    EXPECT_NE(log.find("CRaceData::RegisterMotionData - LoadMotionData(c_szFileName=missing.msa) ERROR"),
              std::string::npos)
        << log;
    const CRaceData::TMotionVector* variants = nullptr;
    // The failed load must not leave an empty variant list behind for motion 1.
    EXPECT_FALSE(m_race->GetMotionVector(1, 1, &variants));

    log = Captured([&] { m_race->RegisterMotion(4, 1, "wait.gr2"); });
    EXPECT_NE(log.find("Failed getting motion mode data!"), std::string::npos) << log;

    m_race->RegisterMotion(1, 2, "walk.gr2", 40);
    ASSERT_TRUE(m_race->GetMotionVector(1, 2, &variants));
    EXPECT_NE((*variants)[0].pMotion, nullptr);
    CRaceMotionData* data = nullptr;
    // RegisterMotion stores a motion without motion data, so the variant exists but a lookup of
    // its data fails.
    EXPECT_FALSE(m_race->GetMotionData(1, 2, 0, &data));
}

TEST_F(RaceDataTest, MotionKeyFallsBackToHorseOrGeneral)
{
    for (uint16_t mode : {1, 3, 9, 12})
        m_race->RegisterMotionMode(mode);
    m_race->RegisterMotion(9, 40, "ride.gr2");
    m_race->RegisterMotion(1, 41, "general.gr2");
    m_race->RegisterMotion(3, 41, "two-hand.gr2");
    // The key carries the mode where the motion was found, shifted by 24, and the motion index
    // shifted by 8. Mode 12 borrows motion 40 from mode 9, giving 0x09002800. It does not go on to
    // mode 1 for motion 41, though mode 9 itself does. Mode 3 prefers its own 41, and the
    // unregistered mode 5 gets no fallback.
    const struct
    {
        uint16_t mode;
        uint16_t motion;
        bool found;
        uint32_t key;
    } cases[] = {
        {12, 40, true, (9u << 24) | (40u << 8)},
        {3, 41, true, (3u << 24) | (41u << 8)},
        {12, 41, false, 0},
        {9, 41, true, (1u << 24) | (41u << 8)},
        {5, 41, false, 0},
    };
    for (const auto& c : cases)
    {
        uint32_t key = 0;
        EXPECT_EQ(m_race->GetMotionKey(c.mode, c.motion, &key), c.found) << c.mode << " " << c.motion;
        // The key is compared only on success, so nothing is promised about its value after a
        // failed lookup.
        if (c.found)
        {
            EXPECT_EQ(key, c.key) << c.mode << " " << c.motion;
        }
    }
    // Unlike motion 41, this one is absent from mode 3, so the lookup has to fall back to mode 1.
    m_race->RegisterMotion(1, 42, "only-general.gr2");
    uint32_t key = 0;
    EXPECT_TRUE(m_race->GetMotionKey(3, 42, &key));
    EXPECT_EQ(key, (1u << 24) | (42u << 8));
}

TEST_F(RaceDataTest, ModeIteratorVisitsEveryModeInOrder)
{
    CRaceData::TMotionModeDataIterator it;
    EXPECT_FALSE(m_race->CreateMotionModeIterator(it));
    for (uint16_t mode : {7, 1, 3})
        m_race->RegisterMotionMode(mode);
    std::vector<int> modes;
    ASSERT_TRUE(m_race->CreateMotionModeIterator(it));
    // Creating the iterator already places it on the first mode, so the body runs before the first
    // advance. On an object without modes creation returns false, and the iterator must not be
    // read.
    do
        modes.push_back(it->second->wMotionModeIndex);
    while (m_race->NextMotionModeIterator(it));
    EXPECT_EQ(modes, (std::vector<int>{1, 3, 7}));
}

TEST_F(RaceDataTest, DeleteResetsTheObjectForReuse)
{
    WriteFile("d:/quor vuva/pc/warrior/wait.msa", kMotion);
    ASSERT_TRUE(Load("BaseModelFileName \"a.gr2\"\nMotionListFileName \"other.txt\"\n"));
    // Sets state that differs from a new object's, so that anything surviving Delete would show up
    // below.
    m_race->SetRace(8);
    m_race->RegisterMotionMode(1);
    ASSERT_NE(m_race->RegisterMotionData(1, 1, "d:/quor vuva/pc/warrior/wait.msa"), nullptr);
    m_race->RegisterNormalAttack(1, 13);
    CRaceData* old = m_race;
    CRaceData::Delete(m_race);
    m_race = CRaceData::New();
    // New returns the address just released, so the checks that follow look at reused storage.
    // Assigning it to m_race also lets TearDown release the right object.
    EXPECT_EQ(m_race, old);
    EXPECT_EQ(m_race->GetRace(), 0u);
    EXPECT_STREQ(m_race->GetBaseModelFileName(), "");
    EXPECT_STREQ(m_race->GetMotionListFileName(), "motlist.txt");
    CRaceData::TMotionModeDataIterator it;
    EXPECT_FALSE(m_race->CreateMotionModeIterator(it));
    uint16_t motion = 0;
    EXPECT_FALSE(m_race->GetNormalAttackIndex(1, &motion));

    // A recycled mode object starts with an empty motion table.
    m_race->RegisterMotionMode(2);
    const CRaceData::SMotionModeData* mode = nullptr;
    ASSERT_TRUE(m_race->GetMotionModeData(2, &mode));
    EXPECT_TRUE(mode->MotionVectorMap.empty());
    // The mode registered before Delete was 1, so reading 2 shows that the index is set anew.
    EXPECT_EQ(mode->wMotionModeIndex, 2);
}
} // namespace
