// The native player settings: the playable races with their intro motions, the character
// effects and indexed fly data, and per job the modes, weighted motion variants, skill motions,
// combos and bones, checked on a race manager over motion files the tests write themselves.
#include "actor/PythonPlayerSettings.h"

#include "actor/ActorInstance.h"
#include "actor/FlyingData.h"
#include "actor/FlyingInstance.h"
#include "actor/FlyingManager.h"
#include "actor/InstanceBase.h"
#include "actor/RaceData.h"
#include "actor/RaceManager.h"
#include "actor/RaceMotionData.h"
#include "gamedata/PythonPlayer.h"
#include "model/EffectManager.h"
#include "model/GraphicThing.h"

#include "RaceFileFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

namespace
{
// A whole effect script made of one Light group, so an effect can load here without naming a mesh
// or a texture. The tests write it under the effect paths they expect to find registered.
const char kLightEffect[] = "Group Light\n{\nDuration 0.05\nAmbientColor 1 1 1 1\nDiffuseColor 1 1 1 1\nMaxRange 100\n"
                            "Attenuation0 0\nAttenuation1 0.1\nAttenuation2 0\n}\n";

constexpr uint16_t GENERAL = CInstanceBase::MOTION_MODE_GENERAL;

// Takes its text by value and changes that copy, so callers can pass temporaries and keep their
// own strings as they were.
std::string Lower(std::string text)
{
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// The model a motion file names: the motion file's own name with ".gr2" for ".msa".
std::string ModelOf(const std::string& motionFile)
{
    // Cutting four characters relies on the name ending in a four-character extension:
    // ".../wait.msa" gives ".../wait.gr2". The result is lower-cased, so "shaman/Bell/" and
    // "shaman/bell/" name the same model.
    return Lower(motionFile.substr(0, motionFile.size() - 4) + ".gr2");
}

// A registered motion variant reduced to plain values, so whole lists can be compared without
// holding pointers into the race data.
struct SVariant
{
    // Lower case on both sides of a comparison: ModelOf() lowers the expected name and Variants()
    // the one read back.
    std::string model;
    int weight;
    // Lets std::vector compare element by element. The order of the variants therefore counts as
    // well as their content.
    bool operator==(const SVariant&) const = default;
};

// Lets gtest print a readable name and weight when a comparison fails. It stands in the same
// namespace as SVariant so that argument-dependent lookup finds it.
std::ostream& operator<<(std::ostream& out, const SVariant& variant)
{
    return out << variant.model << " " << variant.weight;
}

// Holds the three managers the registrations write into and the helpers that read the result back
// as plain values. A test writes its files first, creates the races where the loader does not,
// runs the loader and then queries.
class PlayerSettingsTest : public CRaceFileFixture
{
protected:
    void SetUp() override
    {
        // The base set-up runs first and its tear-down last, so the managers live entirely inside
        // what the base provides.
        CRaceFileFixture::SetUp();
        m_races = std::make_unique<CRaceManager>();
        m_effects = std::make_unique<CEffectManager>();
        m_flying = std::make_unique<CFlyingManager>();
    }

    // Releases the managers in the reverse order of SetUp. The static pools of the flying and
    // effect systems are destroyed only after the manager that goes with them is gone.
    void TearDown() override
    {
        m_flying.reset();
        CFlyingInstance::DestroySystem();
        CFlyingManager::DestroyDataPool();
        m_effects.reset();
        CEffectManager::DestroySystem();
        m_races.reset();
        CRaceFileFixture::TearDown();
    }

    // The motion script names a model derived from its own path, which makes the model name a
    // fingerprint: reading it back through Variants() shows which file was registered. Only the
    // script is written here, not the model.
    static void WriteMotion(const std::string& file)
    {
        WriteFile(file, "MotionFileName \"" + ModelOf(file) + "\"\nMotionDuration 1\n");
    }

    // The folder and the name are joined as they stand, so the folder has to end in a slash.
    static void WriteMotions(const std::string& folder, const std::vector<std::string>& names)
    {
        for (const std::string& name : names)
            WriteMotion(folder + name);
    }

    // Runs a registration with its error lines (the files a test does not write) kept out of the output.
    template <typename TRun>
    static void Quietly(TRun run)
    {
        ::testing::internal::CaptureStderr();
        // gtest allows one stderr capture at a time, so the callable must not itself call
        // Quietly() or CreateRaces().
        run();
        ::testing::internal::GetCapturedStderr();
    }

    // Turns the manager's success flag and output pointer into one pointer that is null for an
    // unknown race. Tests can then compare it directly, and the helpers below need a single check.
    CRaceData* Race(uint32_t race)
    {
        CRaceData* data = nullptr;
        return m_races->GetRaceDataPointer(race, &data) ? data : nullptr;
    }

    // Gives an empty list both for an unknown race and for a motion without registration. A case
    // that expects an empty list therefore doesn't tell these two apart.
    std::vector<SVariant> Variants(uint32_t race, uint16_t mode, uint16_t motion)
    {
        std::vector<SVariant> variants;
        const CRaceData::TMotionVector* motions = nullptr;
        CRaceData* data = Race(race);
        if (!data || !data->GetMotionVector(mode, motion, &motions))
            return variants;
        // Keeps the order in which the race holds the variants, so the expected lists have to be
        // written in registration order.
        for (const CRaceData::SMotionVariant& variant : *motions)
            variants.push_back({Lower(variant.pMotionData->GetMotionFileName()), variant.byPercentage});
        return variants;
    }

    // Returns a copy of the combo's motion numbers, or an empty list if the race or the combo is
    // missing. No real combo checked here is empty, so the two can't be confused.
    std::vector<uint32_t> Combo(uint32_t race, uint16_t mode, uint16_t type)
    {
        const CRaceData::TComboData* combo = nullptr;
        CRaceData* data = Race(race);
        if (!data || !data->GetComboDataPointer(mode, type, &combo))
            return {};
        return *combo;
    }

    std::string Bone(uint32_t race, uint32_t part)
    {
        const char* bone = nullptr;
        CRaceData* data = Race(race);
        return data && data->GetAttachingBoneName(part, &bone) ? bone : "<none>";
    }

    // The job loaders register only into races that already exist, so tests call this before them.
    // The error lines for race files that a test did not write are swallowed.
    void CreateRaces(std::initializer_list<uint32_t> races)
    {
        Quietly([&] {
            for (const uint32_t race : races)
                m_races->CreateRace(race);
        });
    }

    // The managers are held by pointer so that SetUp and TearDown decide when each one begins and
    // ends, with the static clean-up calls in between.
    std::unique_ptr<CRaceManager> m_races;
    std::unique_ptr<CEffectManager> m_effects;
    std::unique_ptr<CFlyingManager> m_flying;
};

TEST_F(PlayerSettingsTest, InitDataCreatesThePlayableRacesWithTheirIntroMotions)
{
    // Only two race scripts are written, and they are read back below as races 0 and 7. The other
    // six races are still expected to exist.
    WriteFile("#warrior_m.msm", "BaseModelFileName \"d:/quor vuva/pc/warrior/warrior_m.gr2\"\n");
    WriteFile("#shaman_m.msm", "BaseModelFileName \"d:/quor vuva/pc2/shaman/shaman_m.gr2\"\n");
    const std::string intro = "d:/quor vuva/pc/warrior/intro/";
    WriteMotions(intro, {"wait.msa", "selected.msa", "not_selected.msa"});
    WriteMotion("d:/quor vuva/pc2/shaman/intro/wait.msa");
    for (const char* effect : {"d:/quor vuva/effect/etc/stun/stun.mse", "d:/quor vuva/effect/etc/click/click.mse",
                               "season1/effect/paymessage_decide.mse"})
        WriteFile(effect, kLightEffect);
    // Declared before the load, so a player object exists while the registration runs and until
    // the test ends.
    CPythonPlayer player;

    Quietly(playersettings::LoadInitData);

    for (const uint32_t race : {0u, 1u, 2u, 3u, 4u, 5u, 6u, 7u})
        EXPECT_NE(Race(race), nullptr) << race;
    EXPECT_STREQ(Race(0)->GetBaseModelFileName(), "d:/quor vuva/pc/warrior/warrior_m.gr2");
    EXPECT_STREQ(Race(7)->GetBaseModelFileName(), "d:/quor vuva/pc2/shaman/shaman_m.gr2");
    // A motion with a single file carries the full weight of 100. Each intro motion has its own
    // number: 22 waits, 23 is selected and 24 is not selected.
    EXPECT_EQ(Variants(0, GENERAL, 22), (std::vector<SVariant>{{ModelOf(intro + "wait.msa"), 100}}));
    EXPECT_EQ(Variants(0, GENERAL, 23), (std::vector<SVariant>{{ModelOf(intro + "selected.msa"), 100}}));
    EXPECT_EQ(Variants(0, GENERAL, 24), (std::vector<SVariant>{{ModelOf(intro + "not_selected.msa"), 100}}));
    EXPECT_EQ(Variants(7, GENERAL, 22),
              (std::vector<SVariant>{{ModelOf("d:/quor vuva/pc2/shaman/intro/wait.msa"), 100}}));

    // Intro motions stay in the static cache.
    const CRaceData::TMotionVector* waits = nullptr;
    ASSERT_TRUE(Race(0)->GetMotionVector(GENERAL, 22, &waits));
    // Asserted, not just expected, because the next line dereferences the pointer.
    ASSERT_NE(waits->front().pMotion, nullptr);
    // No character plays this motion, so the single reference comes from the cache. The assassin
    // test shows the contrast with a count of 0 for an emotion.
    EXPECT_EQ(waits->front().pMotion->GetReferenceCount(), 1);

    EXPECT_EQ(CInstanceBase::GetRegisteredEffectID(1),
              CEffectManager::GetEffectID("d:/quor vuva/effect/etc/stun/stun.mse"));
    EXPECT_EQ(CInstanceBase::GetRegisteredEffectID(336),
              CEffectManager::GetEffectID("season1/effect/paymessage_decide.mse"));
    // The click effect is looked up in the effect manager itself, as this check is about the data
    // being loaded and not about a number in the effect table.
    CEffectData* pick = nullptr;
    EXPECT_TRUE(
        m_effects->GetEffectData(CEffectManager::GetEffectID("d:/quor vuva/effect/etc/click/click.mse"), &pick));
}

// Samples entries spread over the effect table instead of checking it whole. The paths differ in
// folder and in the case of the drive letter, and each is looked up by the spelling it was written
// with.
TEST_F(PlayerSettingsTest, GameEffectsFillTheEffectTableAndTheIndexedFlies)
{
    const std::vector<std::pair<uint32_t, std::string>> effects = {
        {9, "d:/quor vuva/effect/etc/appear_die/monster_appear.mse"},
        {60, "d:/quor vuva/pc/warrior/effect/gyeokgongjang_loop.mse"},
        {85, "d:/quor vuva/effect/tag/sira_9.mse"},
        {274, "D:/quor vuva/pc/common/effect/sword/sword_7_s.mse"},
        {133, "d:/quor vuva/effect/etc/emoticon/!_mix_back.mse"},
        {348, "d:/quor vuva/effect/vuld/varek_loop_effect/queue_effect_purple.mse"},
    };
    for (const auto& [type, file] : effects)
        WriteFile(file, kLightEffect);
    // The indexed flies come from fly scripts, not effect scripts, so they need files of their own
    // with a start speed and a range.
    WriteFile("d:/quor vuva/pc/sura/effect/muyeong_fly.msf", "InitialVelocity 600\nRange 2000\n");
    WriteFile("d:/quor vuva/effect/etc/firecracker/firecracker_xmas.msf", "InitialVelocity 300\nRange 900\n");

    Quietly(playersettings::LoadGameEffect);

    for (const auto& [type, file] : effects)
        EXPECT_EQ(CInstanceBase::GetRegisteredEffectID(type), CEffectManager::GetEffectID(file.c_str())) << type;
    // Type 43 names the same file as 60, which this test did not write.
    EXPECT_EQ(CInstanceBase::GetRegisteredEffectID(61), 0u);

    const CFlyingManager::SIndexFlyData* muyeong = m_flying->GetIndexFlyData(16);
    // A missing entry is reported as null, and the following lines read through the pointer, so
    // the test has to stop here.
    ASSERT_NE(muyeong, nullptr);
    EXPECT_EQ(muyeong->type, CFlyingManager::INDEX_FLY_TYPE_AUTO_FIRE);
    EXPECT_EQ(muyeong->dataId, CFlyingManager::GetFlyingDataID("d:/quor vuva/pc/sura/effect/muyeong_fly.msf"));
    const CFlyingManager::SIndexFlyData* xmas = m_flying->GetIndexFlyData(13);
    ASSERT_NE(xmas, nullptr);
    // The two flies sampled have different types, which shows that the type is stored per index
    // and is not one value for all.
    EXPECT_EQ(xmas->type, CFlyingManager::INDEX_FLY_TYPE_FIRE_CRACKER);
    EXPECT_EQ(m_flying->GetIndexFlyData(1), nullptr);
}

// Covers both assassin races, 1 and 5, whose files lie under pc and pc2. Few files are written, so
// the expected lists also show what happens to a variant whose file is missing.
TEST_F(PlayerSettingsTest, AssassinRegistersWeightedMotionsSkillsCombosAndBones)
{
    const std::string pc = "d:/quor vuva/pc/assassin/";
    const std::string pc2 = "d:/quor vuva/pc2/assassin/";
    WriteMotions(pc + "general/", {"wait.msa", "wait_1.msa", "attack.msa", "attack_1.msa"});
    WriteMotions(pc + "skill/", {"amseup.msa", "amseup_4.msa", "dokgigung_3.msa", "guild_jumunsul.msa"});
    WriteMotions(pc + "dualhand_sword/", {"wait.msa", "wait_1.msa", "combo_08.msa"});
    WriteMotions(pc + "horse_bow/", {"wait.msa", "wait_1.msa", "wait_2.msa", "run.msa", "walk.msa"});
    WriteMotions(pc + "action/", {"clap.msa"});
    // The second race gets wait.msa but no wait_1.msa. Its list below therefore holds one variant
    // of weight 70: the missing 30 is dropped, and the remaining weight isn't scaled up to 100.
    WriteMotion(pc2 + "general/wait.msa");
    CreateRaces({1, 5});

    Quietly(playersettings::LoadGameAssassin);

    // Skill motions are numbered in steps of 25 per grade, counted from the skill's first number.
    // The fourth file of the skill at 51 lands on 51 + 25 * 3 = 126, and the third file of the
    // skill at 70 on 70 + 25 * 2 = 120.
    const struct
    {
        uint32_t race;
        uint16_t mode;
        uint16_t motion;
        std::vector<SVariant> variants;
    } cases[] = {
        {1, GENERAL, 1, {{ModelOf(pc + "general/wait.msa"), 70}, {ModelOf(pc + "general/wait_1.msa"), 30}}},
        {1, GENERAL, 14, {{ModelOf(pc + "general/attack.msa"), 50}, {ModelOf(pc + "general/attack_1.msa"), 50}}},
        {1, GENERAL, 51, {{ModelOf(pc + "skill/amseup.msa"), 100}}},
        {1, GENERAL, 51 + 25 * 3, {{ModelOf(pc + "skill/amseup_4.msa"), 100}}},
        {1, GENERAL, 70 + 25 * 2, {{ModelOf(pc + "skill/dokgigung_3.msa"), 100}}},
        {1, GENERAL, 156, {{ModelOf(pc + "skill/guild_jumunsul.msa"), 100}}},
        {1, GENERAL, 306, {{ModelOf(pc + "action/clap.msa"), 100}}},
        {1, CInstanceBase::MOTION_MODE_WEDDING_DRESS, 306, {{ModelOf(pc + "action/clap.msa"), 100}}},
        {1,
         CInstanceBase::MOTION_MODE_DUALHAND_SWORD,
         1,
         {{ModelOf(pc + "dualhand_sword/wait.msa"), 70}, {ModelOf(pc + "dualhand_sword/wait_1.msa"), 30}}},
        {1, CInstanceBase::MOTION_MODE_DUALHAND_SWORD, 21, {{ModelOf(pc + "dualhand_sword/combo_08.msa"), 100}}},
        {1,
         CInstanceBase::MOTION_MODE_HORSE_BOW,
         1,
         {{ModelOf(pc + "horse_bow/wait.msa"), 90},
          {ModelOf(pc + "horse_bow/wait_1.msa"), 9},
          {ModelOf(pc + "horse_bow/wait_2.msa"), 1}}},
        // The mounted bow has no walk, even when a file for it exists.
        {1, CInstanceBase::MOTION_MODE_HORSE_BOW, 2, {}},
        {5, GENERAL, 1, {{ModelOf(pc2 + "general/wait.msa"), 70}}},
    };
    // The table runs through EXPECT so that one wrong entry doesn't hide the others; the streamed
    // race, mode and motion tell which one failed.
    for (const auto& c : cases)
        EXPECT_EQ(Variants(c.race, c.mode, c.motion), c.variants)
            << "race " << c.race << " mode " << c.mode << " motion " << c.motion;

    // A combo lists motion numbers in the order they are played. This one holds just 14, the plain
    // attack registered in the table above.
    EXPECT_EQ(Combo(1, GENERAL, 0), (std::vector<uint32_t>{14}));
    EXPECT_EQ(Combo(1, CInstanceBase::MOTION_MODE_ONEHAND_SWORD, 2), (std::vector<uint32_t>{14, 15, 16, 18, 19, 17}));
    EXPECT_EQ(Combo(1, CInstanceBase::MOTION_MODE_DUALHAND_SWORD, 1), (std::vector<uint32_t>{14, 15, 16, 18, 20}));
    // The last step, 21, is the motion under which combo_08.msa is registered for this mode above.
    // The same combo type ends in 17 for the one-handed sword, so the lists can't be shared
    // between modes.
    EXPECT_EQ(Combo(1, CInstanceBase::MOTION_MODE_DUALHAND_SWORD, 2), (std::vector<uint32_t>{14, 15, 16, 18, 19, 21}));
    EXPECT_EQ(Combo(5, CInstanceBase::MOTION_MODE_HORSE_DUALHAND_SWORD, 0), (std::vector<uint32_t>{14, 15, 16}));
    EXPECT_EQ(Combo(5, CInstanceBase::MOTION_MODE_HORSE_BOW, 0), (std::vector<uint32_t>{14}));

    for (const uint32_t race : {1u, 5u})
    {
        EXPECT_EQ(Bone(race, CActorInstance::PART_WEAPON), "equip_right");
        EXPECT_EQ(Bone(race, CActorInstance::PART_WEAPON_LEFT), "equip_left");
        EXPECT_EQ(Bone(race, CActorInstance::PART_ACCE), "Bip01 Spine2");
        EXPECT_EQ(Bone(race, CActorInstance::PART_WING), "Bip01 Spine2");
    }

    // Skill motions stay cached; emotions do not.
    const CRaceData::TMotionVector* motions = nullptr;
    ASSERT_TRUE(Race(1)->GetMotionVector(GENERAL, 51, &motions));
    EXPECT_EQ(motions->front().pMotion->GetReferenceCount(), 1);
    // The pointer from the skill check is reused, and the lookup has to succeed again before
    // front() may be called on it.
    ASSERT_TRUE(Race(1)->GetMotionVector(GENERAL, 306, &motions));
    EXPECT_EQ(motions->front().pMotion->GetReferenceCount(), 0);
}

// Picks out what differs between the warrior, the sura and the shaman, where copying one job's
// registration to another would go wrong.
TEST_F(PlayerSettingsTest, JobSpecificMotionsOfTheOtherJobs)
{
    const std::string warrior = "d:/quor vuva/pc/warrior/";
    const std::string sura = "d:/quor vuva/pc/sura/";
    const std::string shaman = "d:/quor vuva/pc/shaman/";
    WriteMotions(warrior + "twohand_sword/", {"wait.msa", "wait_1.msa"});
    WriteMotions(warrior + "wedding/", {"walk.msa"});
    WriteMotions(warrior + "horse_twohand_sword/", {"skill_splash.msa"});
    // The warrior's skill_splash.msa is written on purpose although the table expects no motion
    // 173 in horse mode. The empty result then comes from the registration and not from a missing
    // file.
    WriteMotions(warrior + "horse/", {"skill_charge.msa", "skill_splash.msa"});
    // The table expects three variants for motion 5: damage.msa at 100, then damage.msa and
    // damage_1.msa at 50 each. Later registrations for a motion are added to the earlier ones, so
    // weights may total more than 100.
    WriteMotions(sura + "onehand_sword/", {"damage.msa", "damage_1.msa"});
    WriteMotions(sura + "horse/", {"skill_splash.msa"});
    // The first grade of these two skills is the file ending in "_target", while the higher grades
    // end in their number, as in "_2" and "_4".
    WriteMotions(shaman + "skill/", {"hosin_target.msa", "hosin_2.msa", "jeungryeok_target.msa", "jeungryeok_4.msa"});
    // Written with a capital B while the table says "bell/"; the lower-casing in ModelOf() makes
    // them equal.
    WriteMotions(shaman + "Bell/", {"combo_07.msa"});
    CreateRaces({0, 2, 3});

    Quietly([] {
        playersettings::LoadGameWarrior();
        playersettings::LoadGameSura();
        playersettings::LoadGameShaman();
    });

    const uint16_t horse = CInstanceBase::MOTION_MODE_HORSE;
    const struct
    {
        uint32_t race;
        uint16_t mode;
        uint16_t motion;
        std::vector<SVariant> variants;
    } cases[] = {
        {0,
         CInstanceBase::MOTION_MODE_TWOHAND_SWORD,
         1,
         {{ModelOf(warrior + "twohand_sword/wait.msa"), 70}, {ModelOf(warrior + "twohand_sword/wait_1.msa"), 30}}},
        // The wedding dress walks when it runs.
        {0, CInstanceBase::MOTION_MODE_WEDDING_DRESS, 2, {{ModelOf(warrior + "wedding/walk.msa"), 100}}},
        {0, CInstanceBase::MOTION_MODE_WEDDING_DRESS, 3, {{ModelOf(warrior + "wedding/walk.msa"), 100}}},
        {0,
         CInstanceBase::MOTION_MODE_HORSE_TWOHAND_SWORD,
         173,
         {{ModelOf(warrior + "horse_twohand_sword/skill_splash.msa"), 100}}},
        {0, horse, 172, {{ModelOf(warrior + "horse/skill_charge.msa"), 100}}},
        // The warrior's horse mode has no splash; the sura's has.
        {0, horse, 173, {}},
        {2, horse, 173, {{ModelOf(sura + "horse/skill_splash.msa"), 100}}},
        {2,
         CInstanceBase::MOTION_MODE_ONEHAND_SWORD,
         5,
         {{ModelOf(sura + "onehand_sword/damage.msa"), 100},
          {ModelOf(sura + "onehand_sword/damage.msa"), 50},
          {ModelOf(sura + "onehand_sword/damage_1.msa"), 50}}},
        {3, GENERAL, 54, {{ModelOf(shaman + "skill/hosin_target.msa"), 100}}},
        {3, GENERAL, 54 + 25, {{ModelOf(shaman + "skill/hosin_2.msa"), 100}}},
        {3, GENERAL, 71, {{ModelOf(shaman + "skill/jeungryeok_target.msa"), 100}}},
        {3, GENERAL, 71 + 25 * 3, {{ModelOf(shaman + "skill/jeungryeok_4.msa"), 100}}},
        {3, CInstanceBase::MOTION_MODE_BELL, 20, {{ModelOf(shaman + "bell/combo_07.msa"), 100}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Variants(c.race, c.mode, c.motion), c.variants)
            << "race " << c.race << " mode " << c.mode << " motion " << c.motion;

    EXPECT_EQ(Combo(0, CInstanceBase::MOTION_MODE_TWOHAND_SWORD, 0), (std::vector<uint32_t>{14, 15, 16, 17}));
    EXPECT_EQ(Combo(3, CInstanceBase::MOTION_MODE_FAN, 1), (std::vector<uint32_t>{14, 15, 16, 18, 20}));
    // The warrior's weapon bone has another name than the assassin's "equip_right", and the
    // warrior and the sura have no bone for the left hand.
    EXPECT_EQ(Bone(0, CActorInstance::PART_WEAPON), "equip_right_hand");
    EXPECT_EQ(Bone(0, CActorInstance::PART_WEAPON_LEFT), "<none>");
    EXPECT_EQ(Bone(2, CActorInstance::PART_WEAPON_LEFT), "<none>");
    EXPECT_EQ(Bone(3, CActorInstance::PART_WEAPON_LEFT), "equip_left");
    // Races that were not created (4, 6, 7) are skipped.
    Quietly([&] { EXPECT_EQ(Race(4), nullptr); });
}

// Checks the guard of the job loaders twice: first with no race selected at all, then with a
// selection left over from a different job.
TEST_F(PlayerSettingsTest, JobsRegisterNothingWithoutTheirRaces)
{
    // The motion files exist, so an empty result can't be put down to failed loading.
    WriteMotions("d:/quor vuva/pc/assassin/general/", {"wait.msa", "walk.msa"});
    WriteMotions("d:/quor vuva/pc2/assassin/general/", {"wait.msa", "walk.msa"});

    Quietly(playersettings::LoadGameAssassin);
    EXPECT_EQ(m_races->GetSelectRaceDataPointer(), nullptr);

    // Another race selected before keeps its own motions: the assassin's do not land in it.
    CreateRaces({0});
    // Leaves race 0 selected, which is where motions would end up if the loader registered into
    // the current selection after failing to select its own race.
    m_races->SelectRace(0);
    Quietly(playersettings::LoadGameAssassin);
    const CRaceData::SMotionModeData* general = nullptr;
    // Not even the mode itself may have been created. An empty motion list alone would not show
    // that.
    EXPECT_FALSE(Race(0)->GetMotionModeData(GENERAL, &general));
    EXPECT_EQ(Bone(0, CActorInstance::PART_WEAPON), "<none>");
}
} // namespace
