// The motion registration of the four jobs, each for its "pc" race and then its "pc2" race.
#include "actor/PythonPlayerSettings.h"

#include "actor/ActorInstance.h"
#include "actor/InstanceBase.h"
#include "actor/RaceManager.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace playersettings
{
namespace
{
// Motion numbers of the chr module.
enum EMotion : uint16_t
{
    // The numbers are laid out in bands that must not overlap: basic motions and combos up to 21,
    // fishing from 26, skills from 50, mounted skills from 171 and emotions from 306.
    WAIT = 1,
    WALK = 2,
    RUN = 3,
    DAMAGE = 5,
    DAMAGE_FLYING = 6,
    STAND_UP = 7,
    DAMAGE_BACK = 8,
    DAMAGE_FLYING_BACK = 9,
    STAND_UP_BACK = 10,
    DEAD = 11,
    COMBO_ATTACK_1 = 14,
    COMBO_ATTACK_2 = 15,
    COMBO_ATTACK_3 = 16,
    COMBO_ATTACK_4 = 17,
    COMBO_ATTACK_5 = 18,
    COMBO_ATTACK_6 = 19,
    COMBO_ATTACK_7 = 20,
    COMBO_ATTACK_8 = 21,
    FISHING_THROW = 26,
    FISHING_WAIT = 27,
    FISHING_STOP = 28,
    FISHING_REACT = 29,
    FISHING_CATCH = 30,
    FISHING_FAIL = 31,
    // Base of the skill motions rather than a motion of its own: SkillBlock adds a slot and a
    // grade to it, so the numbers above it are taken even though the enum does not name them.
    SKILL = 50,
    CLAP = 306,
    CHEERS_1 = 307,
    CHEERS_2 = 308,
    KISS_WITH_WARRIOR = 309,
    KISS_WITH_ASSASSIN = 310,
    KISS_WITH_SURA = 311,
    KISS_WITH_SHAMAN = 312,
    FRENCH_KISS_WITH_WARRIOR = 313,
    FRENCH_KISS_WITH_ASSASSIN = 314,
    FRENCH_KISS_WITH_SURA = 315,
    FRENCH_KISS_WITH_SHAMAN = 316,
    SLAP_HIT_WITH_WARRIOR = 317,
    SLAP_HIT_WITH_ASSASSIN = 318,
    SLAP_HIT_WITH_SURA = 319,
    SLAP_HIT_WITH_SHAMAN = 320,
    SLAP_HURT_WITH_WARRIOR = 321,
    SLAP_HURT_WITH_ASSASSIN = 322,
    SLAP_HURT_WITH_SURA = 323,
    SLAP_HURT_WITH_SHAMAN = 324,
    DIG = 325,
    DANCE_1 = 326,
    DANCE_2 = 327,
    DANCE_3 = 328,
    DANCE_4 = 329,
    DANCE_5 = 330,
    DANCE_6 = 331,
    CONGRATULATION = 343,
    FORGIVE = 344,
    ANGRY = 345,
    ATTRACTIVE = 346,
    SAD = 347,
    SHY = 348,
    CHEERUP = 349,
    BANTER = 350,
    JOY = 351,
    HORSE_WILDATTACK = 171,
    HORSE_CHARGE = 172,
    HORSE_SPLASH = 173,
};

using M = CInstanceBase::EMotionMode;
using CR = CMotionRegistrar;

// Both parts are held as uint32_t, the type in which CMotionRegistrar::Bone takes its part.
constexpr uint32_t kPartWeapon = CActorInstance::PART_WEAPON;
constexpr uint32_t kPartWeaponLeft = CActorInstance::PART_WEAPON_LEFT;

// One skill of a job's list. The name is only the stem of the motion file; SkillBlock adds the
// grade suffix and the extension, so neither belongs in the lists.
struct SSkill
{
    uint16_t slot;
    const char* name;
};
using TSkillList = std::vector<SSkill>;

// Opens a mode and leaves it current, together with its folder. GeneralAttack relies on that and
// has to follow before another block switches the mode.
void GeneralBlock(CR& reg, uint16_t mode, const char* folder)
{
    reg.BeginMode(mode, folder);
    // DAMAGE and DAMAGE_BACK get two files each, at equal weights of 50. The numbering of the
    // files runs across both motions: damage_2 and damage_3 belong to the hits from behind.
    reg.Cached({{WAIT, "wait.msa"},
                {WALK, "walk.msa"},
                {RUN, "run.msa"},
                {DAMAGE, "damage.msa", 50},
                {DAMAGE, "damage_1.msa", 50},
                {DAMAGE_BACK, "damage_2.msa", 50},
                {DAMAGE_BACK, "damage_3.msa", 50},
                {DAMAGE_FLYING, "damage_flying.msa"},
                {STAND_UP, "falling_stand.msa"},
                {DAMAGE_FLYING_BACK, "back_damage_flying.msa"},
                {STAND_UP_BACK, "back_falling_stand.msa"},
                {DEAD, "dead.msa"},
                {DIG, "dig.msa"}});
}

// Names neither mode nor folder: the files go to whichever mode the last BeginMode or UseFolder
// set, so a caller has to open its weapon mode first.
void DamageMotions(CR& reg)
{
    reg.Cached({{DAMAGE, "damage.msa", 50},
                {DAMAGE, "damage_1.msa", 50},
                {DAMAGE_BACK, "damage_2.msa", 50},
                {DAMAGE_BACK, "damage_3.msa", 50}});
}

// Works on the current mode, like DamageMotions. COMBO_ATTACK_8 is left out because only the
// assassin's dual-hand sword has a file for it, which AssassinDualhandSword adds itself.
void ComboAttackMotions(CR& reg)
{
    reg.Cached({{COMBO_ATTACK_1, "combo_01.msa"},
                {COMBO_ATTACK_2, "combo_02.msa"},
                {COMBO_ATTACK_3, "combo_03.msa"},
                {COMBO_ATTACK_4, "combo_04.msa"},
                {COMBO_ATTACK_5, "combo_05.msa"},
                {COMBO_ATTACK_6, "combo_06.msa"},
                {COMBO_ATTACK_7, "combo_07.msa"}});
}

// Waits of a weapon mode: one file, or two with their weights.
void WeaponWaits(CR& reg, bool twoWaits, uint8_t first, uint8_t second)
{
    // With a single wait the two weights are not used, which is why the shaman's calls of
    // WeaponBlock can leave them at their defaults.
    if (!twoWaits)
    {
        reg.Cached(WAIT, "wait.msa");
        return;
    }
    reg.Cached(WAIT, "wait.msa", first);
    reg.Cached(WAIT, "wait_1.msa", second);
}

// The whole set of a weapon on foot. BeginMode has to come first, since the steps after it
// register into the current mode and folder. Callers with two waits pass weights that add up to
// 100, such as 70 and 30. The combo chains are not included; they follow in ComboBlock or in a
// list of the job's own.
void WeaponBlock(CR& reg, uint16_t mode, const char* folder, bool twoWaits, uint8_t first = 100, uint8_t second = 100)
{
    reg.BeginMode(mode, folder);
    WeaponWaits(reg, twoWaits, first, second);
    reg.Cached({{WALK, "walk.msa"}, {RUN, "run.msa"}});
    DamageMotions(reg);
    ComboAttackMotions(reg);
}

// Registers the chains of combo types 0, 1 and 2 with four, five and six steps. The numbers refer
// to motions that ComboAttackMotions registered for the same mode. The order inside a chain is the
// order of its steps, not of the motion numbers: type 1 goes from the fifth attack to the seventh,
// and type 2 closes with the fourth. The mode is passed on explicitly here, unlike in the file
// registrations.
void ComboBlock(CR& reg, uint16_t mode)
{
    reg.Combo(mode, 0, {COMBO_ATTACK_1, COMBO_ATTACK_2, COMBO_ATTACK_3, COMBO_ATTACK_4});
    reg.Combo(mode, 1, {COMBO_ATTACK_1, COMBO_ATTACK_2, COMBO_ATTACK_3, COMBO_ATTACK_5, COMBO_ATTACK_7});
    reg.Combo(mode, 2,
              {COMBO_ATTACK_1, COMBO_ATTACK_2, COMBO_ATTACK_3, COMBO_ATTACK_5, COMBO_ATTACK_6, COMBO_ATTACK_4});
}

// Emotions are registered without being put into the static resource cache, unlike the movement
// and combat motions.
void EmotionBlock(CR& reg, uint16_t mode, const char* folder)
{
    reg.BeginMode(mode, folder);
    // A kiss has one file for each job of the partner. The slaps also have one motion number per
    // partner job, but all four share a single file, so the number can be chosen in the same way
    // for every emotion with a partner.
    reg.Uncached({{CLAP, "clap.msa"},
                  {CHEERS_1, "cheers_1.msa"},
                  {CHEERS_2, "cheers_2.msa"},
                  {DANCE_1, "dance_1.msa"},
                  {DANCE_2, "dance_2.msa"},
                  {DANCE_3, "dance_3.msa"},
                  {DANCE_4, "dance_4.msa"},
                  {DANCE_5, "dance_5.msa"},
                  {DANCE_6, "dance_6.msa"},
                  {CONGRATULATION, "congratulation.msa"},
                  {FORGIVE, "forgive.msa"},
                  {ANGRY, "angry.msa"},
                  {ATTRACTIVE, "attractive.msa"},
                  {SAD, "sad.msa"},
                  {SHY, "shy.msa"},
                  {CHEERUP, "cheerup.msa"},
                  {BANTER, "banter.msa"},
                  {JOY, "joy.msa"},
                  {FRENCH_KISS_WITH_WARRIOR, "french_kiss_with_warrior.msa"},
                  {FRENCH_KISS_WITH_ASSASSIN, "french_kiss_with_assassin.msa"},
                  {FRENCH_KISS_WITH_SURA, "french_kiss_with_sura.msa"},
                  {FRENCH_KISS_WITH_SHAMAN, "french_kiss_with_shaman.msa"},
                  {KISS_WITH_WARRIOR, "kiss_with_warrior.msa"},
                  {KISS_WITH_ASSASSIN, "kiss_with_assassin.msa"},
                  {KISS_WITH_SURA, "kiss_with_sura.msa"},
                  {KISS_WITH_SHAMAN, "kiss_with_shaman.msa"},
                  {SLAP_HIT_WITH_WARRIOR, "slap_hit.msa"},
                  {SLAP_HIT_WITH_ASSASSIN, "slap_hit.msa"},
                  {SLAP_HIT_WITH_SURA, "slap_hit.msa"},
                  {SLAP_HIT_WITH_SHAMAN, "slap_hit.msa"},
                  {SLAP_HURT_WITH_WARRIOR, "slap_hurt.msa"},
                  {SLAP_HURT_WITH_ASSASSIN, "slap_hurt.msa"},
                  {SLAP_HURT_WITH_SURA, "slap_hurt.msa"},
                  {SLAP_HURT_WITH_SHAMAN, "slap_hurt.msa"}});
}

// Registers the emotions once for the general mode and once for the wedding dress, because motions
// are kept per mode. It leaves the wedding dress as the current mode, so whatever still has to go
// into the general mode must run before it or set the mode again, as SkillBlock does.
void ActionBlock(CR& reg)
{
    EmotionBlock(reg, M::MOTION_MODE_GENERAL, "action/");
    EmotionBlock(reg, M::MOTION_MODE_WEDDING_DRESS, "action/");
    // The mode stays the same and only the folder changes: the emotions came from "action/", while
    // the movement of the dress lies in "wedding/".
    reg.BeginMode(M::MOTION_MODE_WEDDING_DRESS, "wedding/");
    // The wedding dress has no running motion of its own.
    reg.Uncached({{WAIT, "wait.msa"}, {WALK, "walk.msa"}, {RUN, "walk.msa"}});
}

void FishingBlock(CR& reg)
{
    reg.BeginMode(M::MOTION_MODE_FISHING, "fishing/");
    // WAIT is standing with the rod, while FISHING_WAIT is a separate motion with a file of its
    // own. FISHING_STOP takes the file named fishing_cancel.
    reg.Cached({{WAIT, "wait.msa"},
                {WALK, "walk.msa"},
                {RUN, "run.msa"},
                {FISHING_THROW, "throw.msa"},
                {FISHING_WAIT, "fishing_wait.msa"},
                {FISHING_STOP, "fishing_cancel.msa"},
                {FISHING_REACT, "fishing_react.msa"},
                {FISHING_CATCH, "fishing_catch.msa"},
                {FISHING_FAIL, "fishing_fail.msa"}});
}

// Three waits of the current mode whose weights add up to 100, so the first one dominates by 90 to
// 9 to 1. The file names are the same for "horse/" and "horse_bow/"; the current folder tells them
// apart.
void HorseWaits(CR& reg)
{
    reg.Cached({{WAIT, "wait.msa", 90}, {WAIT, "wait_1.msa", 9}, {WAIT, "wait_2.msa", 1}});
}

// Riding without regard to a weapon. The splash flag places HORSE_SPLASH: the sura and the shaman
// have it here and pass false to HorseWeaponBlock, while the warrior and the assassin do the
// reverse.
void HorseBlock(CR& reg, bool splash)
{
    reg.BeginMode(M::MOTION_MODE_HORSE, "horse/");
    HorseWaits(reg);
    // One damage file serves hits from the front and from behind, so both motion numbers have to
    // be listed.
    reg.Cached({{WALK, "walk.msa"},
                {RUN, "run.msa"},
                {DAMAGE, "damage.msa"},
                {DAMAGE_BACK, "damage.msa"},
                {DEAD, "dead.msa"},
                {HORSE_CHARGE, "skill_charge.msa"}});
    if (splash)
        reg.Cached(HORSE_SPLASH, "skill_splash.msa");
}

// Adds only the attacks of a mounted weapon; waiting, walking and damage are registered by
// HorseBlock under the plain horse mode. The single chain, type 0, has three steps, matching the
// three combo files.
void HorseWeaponBlock(CR& reg, uint16_t mode, const char* folder, bool splash)
{
    reg.BeginMode(mode, folder);
    reg.Cached({{COMBO_ATTACK_1, "combo_01.msa"}, {COMBO_ATTACK_2, "combo_02.msa"}, {COMBO_ATTACK_3, "combo_03.msa"}});
    reg.Combo(mode, 0, {COMBO_ATTACK_1, COMBO_ATTACK_2, COMBO_ATTACK_3});
    reg.Cached(HORSE_WILDATTACK, "skill_wildattack.msa");
    if (splash)
        reg.Cached(HORSE_SPLASH, "skill_splash.msa");
}

// Runs in the job's skill folder, which the skill block set.
void GuildSkillBlock(CR& reg)
{
    // These numbers lie above the highest one SkillBlock can give with the lists here: slot 21 at
    // grade 3 is 50 + 21 + 75 = 146.
    reg.Cached({{151, "guild_yongsinuipi.msa"},
                {152, "guild_yongsinuichukbok.msa"},
                {153, "guild_seonghwigap.msa"},
                {154, "guild_gasokhwa.msa"},
                {155, "guild_yongsinuibunno.msa"},
                {156, "guild_jumunsul.msa"}});
}

// Grade g of slot k is motion 50 + k + 25·g, in "<name>.msa" for the first grade and
// "<name>_<g + 1>.msa" above it.
void SkillBlock(CR& reg, const TSkillList& skills, int firstGrade, int lastGrade)
{
    // UseFolder instead of BeginMode: GeneralBlock has already registered the general mode, so
    // only the folder and the current mode need to be set. This also makes the block independent
    // of the mode an earlier block left behind.
    reg.UseFolder(M::MOTION_MODE_GENERAL, "skill/");
    for (int grade = firstGrade; grade <= lastGrade; ++grade)
    {
        // Stays empty for grade 0, so the first grade's file has no number. Grade 3 gives "_4".
        char suffix[16] = "";
        if (grade != 0)
            std::snprintf(suffix, sizeof(suffix), "_%d", grade + 1);
        for (const SSkill& skill : skills)
        {
            const std::string file = std::string(skill.name) + suffix + ".msa";
            // For example, "tanhwan" in slot 5 at grade 2 becomes motion 50 + 5 + 50 = 105 from
            // "tanhwan_3.msa". Slots have to stay at 25 or below: slot 26 at grade 0 would get the
            // number 76, which is slot 1 at grade 1.
            reg.Cached(static_cast<uint16_t>(SKILL + skill.slot + 25 * grade), file.c_str());
        }
    }
}

// Names the skeleton bones to which the equipment is attached. A null left bone means that the job
// has no left-hand weapon part to attach, as with the warrior and the sura.
void BoneBlock(CR& reg, const char* right, const char* left)
{
    reg.Bone(kPartWeapon, right);
    if (left)
        reg.Bone(kPartWeaponLeft, left);
    reg.Bone(CActorInstance::PART_ACCE, "Bip01 Spine2");
    reg.Bone(CActorInstance::PART_WING, "Bip01 Spine2");
}

// The general attack of the warrior and the assassin: a second wait and two attack files.
void GeneralAttack(CR& reg, bool secondWait)
{
    // Variant 0 is the wait that GeneralBlock registered. It is lowered to 70 before the second
    // wait joins with 30, so GeneralBlock must have run and its mode must still be current. The
    // sura and the shaman pass false and keep a single wait.
    if (secondWait)
    {
        reg.SetRandomWeight(WAIT, 0, 70);
        reg.Cached(WAIT, "wait_1.msa", 30);
    }
    // Both files share COMBO_ATTACK_1 at equal weights, so the one-step chain of
    // SingleGeneralCombo covers them both.
    reg.Cached({{COMBO_ATTACK_1, "attack.msa", 50}, {COMBO_ATTACK_1, "attack_1.msa", 50}});
}

// A chain of one step, for modes that have a plain attack and no combo: the general mode, the bow
// and the mounted bow.
void SingleGeneralCombo(CR& reg, uint16_t mode)
{
    reg.Combo(mode, 0, {COMBO_ATTACK_1});
}

// Slots 1 to 5 and 16 to 20 are in use; the gap between them simply leaves motion numbers free.
// Each name needs a file for all four grades, since the job registers grades 0 to 3.
const TSkillList kWarriorSkills = {{1, "samyeon"},    {2, "palbang"},     {3, "jeongwi"},   {4, "geomgyeong"},
                                   {5, "tanhwan"},    {16, "gigongcham"}, {17, "gyeoksan"}, {18, "daejin"},
                                   {19, "cheongeun"}, {20, "geompung"}};
const TSkillList kAssassinSkills = {{1, "amseup"},      {2, "gungsin"},   {3, "charyun"},    {4, "eunhyeong"},
                                    {5, "sangong"},     {16, "yeonsa"},   {17, "gwangyeok"}, {18, "hwajo"},
                                    {19, "gyeonggong"}, {20, "dokgigung"}};
// Twelve skills, in slots 1 to 6 and 16 to 21; the warrior and the assassin have ten.
const TSkillList kSuraSkills = {{1, "swaeryeong"}, {2, "yonggwon"}, {3, "gwigeom"},   {4, "gongpo"},
                                {5, "jumagap"},    {6, "pabeop"},   {16, "maryeong"}, {17, "hwayeom"},
                                {18, "muyeong"},   {19, "heuksin"}, {20, "tusok"},    {21, "mahwan"}};
// Serves only the grades above the first; the first comes from kShamanFirstGrade. Both lists must
// keep the same slots, or a skill would lack a motion at some grade.
const TSkillList kShamanSkills = {{1, "bipabu"},  {2, "yongpa"},    {3, "paeryong"}, {4, "hosin"},
                                  {5, "boho"},    {6, "gicheon"},   {16, "noejeon"}, {17, "byeorak"},
                                  {18, "pokroe"}, {19, "jeongeop"}, {20, "kwaesok"}, {21, "jeungryeok"}};
// The shaman's first grade of its protection skills plays the motions aimed at a target.
const TSkillList kShamanFirstGrade = {{1, "bipabu"},           {2, "yongpa"},          {3, "paeryong"},
                                      {4, "hosin_target"},     {5, "boho_target"},     {6, "gicheon_target"},
                                      {16, "noejeon"},         {17, "byeorak"},        {18, "pokroe"},
                                      {19, "jeongeop_target"}, {20, "kwaesok_target"}, {21, "jeungryeok_target"}};

// Two places depend on order: GeneralAttack needs the mode that GeneralBlock opened, and
// GuildSkillBlock needs the "skill/" folder that SkillBlock set directly before it. The weapon,
// fishing and horse blocks open their own modes.
void RegisterWarrior(CR& reg)
{
    GeneralBlock(reg, M::MOTION_MODE_GENERAL, "general/");
    GeneralAttack(reg, true);
    SkillBlock(reg, kWarriorSkills, 0, 3);
    GuildSkillBlock(reg);
    SingleGeneralCombo(reg, M::MOTION_MODE_GENERAL);
    ActionBlock(reg);
    WeaponBlock(reg, M::MOTION_MODE_ONEHAND_SWORD, "onehand_sword/", true, 50, 50);
    ComboBlock(reg, M::MOTION_MODE_ONEHAND_SWORD);
    WeaponBlock(reg, M::MOTION_MODE_TWOHAND_SWORD, "twohand_sword/", true, 70, 30);
    ComboBlock(reg, M::MOTION_MODE_TWOHAND_SWORD);
    FishingBlock(reg);
    HorseBlock(reg, false);
    HorseWeaponBlock(reg, M::MOTION_MODE_HORSE_ONEHAND_SWORD, "horse_onehand_sword/", true);
    HorseWeaponBlock(reg, M::MOTION_MODE_HORSE_TWOHAND_SWORD, "horse_twohand_sword/", true);
    BoneBlock(reg, "equip_right_hand", nullptr);
}

// Has its own chains because type 2 ends with COMBO_ATTACK_8 here, where ComboBlock ends with
// COMBO_ATTACK_4. The eighth attack is registered right after WeaponBlock, while that mode and
// folder are still current.
void AssassinDualhandSword(CR& reg)
{
    const uint16_t mode = M::MOTION_MODE_DUALHAND_SWORD;
    WeaponBlock(reg, mode, "dualhand_sword/", true, 70, 30);
    reg.Cached(COMBO_ATTACK_8, "combo_08.msa");
    reg.Combo(mode, 0, {COMBO_ATTACK_1, COMBO_ATTACK_2, COMBO_ATTACK_3, COMBO_ATTACK_4});
    reg.Combo(mode, 1, {COMBO_ATTACK_1, COMBO_ATTACK_2, COMBO_ATTACK_3, COMBO_ATTACK_5, COMBO_ATTACK_7});
    reg.Combo(mode, 2,
              {COMBO_ATTACK_1, COMBO_ATTACK_2, COMBO_ATTACK_3, COMBO_ATTACK_5, COMBO_ATTACK_6, COMBO_ATTACK_8});
}

// Not built with WeaponBlock, because the bow has a single attack file instead of the seven combo
// files.
void AssassinBow(CR& reg)
{
    reg.BeginMode(M::MOTION_MODE_BOW, "bow/");
    reg.Cached({{WAIT, "wait.msa", 70}, {WAIT, "wait_1.msa", 30}, {WALK, "walk.msa"}, {RUN, "run.msa"}});
    DamageMotions(reg);
    reg.Cached(COMBO_ATTACK_1, "attack.msa");
    SingleGeneralCombo(reg, M::MOTION_MODE_BOW);
}

// The mounted bow has no walking motion.
void AssassinHorseBow(CR& reg)
{
    reg.BeginMode(M::MOTION_MODE_HORSE_BOW, "horse_bow/");
    HorseWaits(reg);
    reg.Cached({{RUN, "run.msa"},
                {DAMAGE, "damage.msa"},
                {DEAD, "dead.msa"},
                {COMBO_ATTACK_1, "attack.msa"},
                {HORSE_WILDATTACK, "skill_wildattack.msa"},
                {HORSE_SPLASH, "skill_splash.msa"}});
    SingleGeneralCombo(reg, M::MOTION_MODE_HORSE_BOW);
}

// The only job here with a dual-hand sword and a bow, each on foot and mounted. It is also one of
// the two jobs that name a left-hand bone, which the second blade needs.
void RegisterAssassin(CR& reg)
{
    GeneralBlock(reg, M::MOTION_MODE_GENERAL, "general/");
    GeneralAttack(reg, true);
    SingleGeneralCombo(reg, M::MOTION_MODE_GENERAL);
    SkillBlock(reg, kAssassinSkills, 0, 3);
    GuildSkillBlock(reg);
    ActionBlock(reg);
    WeaponBlock(reg, M::MOTION_MODE_ONEHAND_SWORD, "onehand_sword/", true, 70, 30);
    ComboBlock(reg, M::MOTION_MODE_ONEHAND_SWORD);
    AssassinDualhandSword(reg);
    AssassinBow(reg);
    FishingBlock(reg);
    HorseBlock(reg, false);
    HorseWeaponBlock(reg, M::MOTION_MODE_HORSE_ONEHAND_SWORD, "horse_onehand_sword/", true);
    HorseWeaponBlock(reg, M::MOTION_MODE_HORSE_DUALHAND_SWORD, "horse_dualhand_sword/", true);
    AssassinHorseBow(reg);
    BoneBlock(reg, "equip_right", "equip_left");
}

// The sura's one-handed sword registers its first damage file twice, the first time alone.
void SuraOnehandSword(CR& reg)
{
    reg.BeginMode(M::MOTION_MODE_ONEHAND_SWORD, "onehand_sword/");
    reg.Cached({{WAIT, "wait.msa"}, {WALK, "walk.msa"}, {RUN, "run.msa"}, {DAMAGE, "damage.msa"}});
    DamageMotions(reg);
    ComboAttackMotions(reg);
    ComboBlock(reg, M::MOTION_MODE_ONEHAND_SWORD);
}

// The sword is the only weapon mode of this job, on foot and mounted. The splash skill goes with
// the plain horse mode, so the mounted sword is registered without it.
void RegisterSura(CR& reg)
{
    GeneralBlock(reg, M::MOTION_MODE_GENERAL, "general/");
    GeneralAttack(reg, false);
    SingleGeneralCombo(reg, M::MOTION_MODE_GENERAL);
    SkillBlock(reg, kSuraSkills, 0, 3);
    GuildSkillBlock(reg);
    ActionBlock(reg);
    SuraOnehandSword(reg);
    FishingBlock(reg);
    HorseBlock(reg, true);
    HorseWeaponBlock(reg, M::MOTION_MODE_HORSE_ONEHAND_SWORD, "horse_onehand_sword/", false);
    BoneBlock(reg, "equip_right", nullptr);
}

void RegisterShaman(CR& reg)
{
    GeneralBlock(reg, M::MOTION_MODE_GENERAL, "general/");
    GeneralAttack(reg, false);
    SingleGeneralCombo(reg, M::MOTION_MODE_GENERAL);
    ActionBlock(reg);
    WeaponBlock(reg, M::MOTION_MODE_FAN, "fan/", false);
    ComboBlock(reg, M::MOTION_MODE_FAN);
    WeaponBlock(reg, M::MOTION_MODE_BELL, "Bell/", false);
    ComboBlock(reg, M::MOTION_MODE_BELL);
    // The first grade comes from its own list: slot 4 plays "hosin_target.msa" as motion 54, and
    // the next call gives "hosin_2.msa" as motion 79. Together the two calls cover grades 0 to 3
    // without overlap. ActionBlock ran earlier and left another mode current, which SkillBlock
    // resets.
    SkillBlock(reg, kShamanFirstGrade, 0, 0);
    SkillBlock(reg, kShamanSkills, 1, 3);
    GuildSkillBlock(reg);
    FishingBlock(reg);
    HorseBlock(reg, true);
    HorseWeaponBlock(reg, M::MOTION_MODE_HORSE_FAN, "horse_fan/", false);
    HorseWeaponBlock(reg, M::MOTION_MODE_HORSE_BELL, "horse_bell/", false);
    BoneBlock(reg, "equip_right", "equip_left");
}

using TJobRegistration = void (*)(CR&);

// Runs one registration function for both races of a job, so they get the same motion numbers and
// file names and differ only in the root folder.
void RegisterJob(TJobRegistration registration, std::pair<uint32_t, const char*> pcRace,
                 std::pair<uint32_t, const char*> pc2Race)
{
    CRaceManager* races = CRaceManager::InstancePtr();
    if (!races)
        return;
    for (const auto& [race, root] : {pcRace, pc2Race})
    {
        // Constructing the registrar selects the race in the manager. Its methods use the selected
        // race without checking it, so a registrar that is not ready is skipped; the other race is
        // still registered.
        CR reg(*races, race, root);
        if (reg.Ready())
            registration(reg);
    }
}
} // namespace

// The second race of a job has the number of the first plus 4, here 0 and 4. Each root has to end
// with a slash, because the subfolder is appended to it directly.
void LoadGameWarrior()
{
    RegisterJob(RegisterWarrior, {0, "d:/quor vuva/pc/warrior/"}, {4, "d:/quor vuva/pc2/warrior/"});
}

void LoadGameAssassin()
{
    RegisterJob(RegisterAssassin, {1, "d:/quor vuva/pc/assassin/"}, {5, "d:/quor vuva/pc2/assassin/"});
}

void LoadGameSura()
{
    RegisterJob(RegisterSura, {2, "d:/quor vuva/pc/sura/"}, {6, "d:/quor vuva/pc2/sura/"});
}

void LoadGameShaman()
{
    RegisterJob(RegisterShaman, {3, "d:/quor vuva/pc/shaman/"}, {7, "d:/quor vuva/pc2/shaman/"});
}
} // namespace playersettings
