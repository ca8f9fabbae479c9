// The start-up registration (dust gaps, cached effects, the playable races with their intro
// motions) and the game's character effect table, indexed fly data and emoticons.
#include "actor/PythonPlayerSettings.h"

#include "actor/FlyingManager.h"
#include "actor/InstanceBase.h"
#include "actor/RaceManager.h"
#include "interface/AbstractPlayer.h"

#include <cstdint>

namespace playersettings
{
namespace
{
using enum CInstanceBase::EAffect;
using enum CInstanceBase::EEffect;

// One row of an effect table. RegisterEffects hands its three values unchanged to
// CInstanceBase::RegisterEffect, so adding an effect means adding a row, with no count or end
// marker to keep in step. The character pointers refer to string literals, which live as long as
// the program, so a row owns nothing and needs no cleanup.
struct SEffect
{
    // The key the effect is registered under. It is a plain number so that a row can use an
    // enumerator, an offset such as EFFECT_EMPIRE + 2 for empire_B.mse, the result of
    // AffectEffect, or a bare number such as 71. Since the tables are constexpr, each form has to
    // be computable at compile time, and a negative value does not compile inside the braces.
    uint32_t type;
    // The attachment name, passed on as written. Spelling and spaces count: "Bip01 Head" and
    // "Bip01 R Hand" are single names.
    const char* bone;
    // The effect file. Most rows give a full path, but a few, such as
    // "season1/effect/paymessage_warning.mse", have no drive, so no common prefix may be added
    // when registering.
    const char* file;
};

// The effects every character may show from the first frame on; kept in the effect cache.
constexpr SEffect kCachedEffectsBeforePick[] = {
    {EFFECT_DUST, "", "d:/quor vuva/effect/etc/dust/dust.mse"},
    {EFFECT_HORSE_DUST, "", "d:/quor vuva/effect/etc/dust/running_dust.mse"},
    {EFFECT_HIT, "", "d:/quor vuva/effect/hit/blow_1/blow_1_low.mse"},
    {EFFECT_HPUP_RED, "", "d:/quor vuva/effect/etc/recuperation/drugup_red.mse"},
    {EFFECT_SPUP_BLUE, "", "d:/quor vuva/effect/etc/recuperation/drugup_blue.mse"},
    {EFFECT_SPEEDUP_GREEN, "", "d:/quor vuva/effect/etc/recuperation/drugup_green.mse"},
    {EFFECT_DXUP_PURPLE, "", "d:/quor vuva/effect/etc/recuperation/drugup_purple.mse"},
    {EFFECT_AUTO_HPUP, "", "d:/quor vuva/effect/etc/recuperation/autodrugup_red.mse"},
    {EFFECT_AUTO_SPUP, "", "d:/quor vuva/effect/etc/recuperation/autodrugup_blue.mse"},
    {EFFECT_RAMADAN_RING_EQUIP, "", "d:/quor vuva/effect/etc/buff/buff_item1.mse"},
    {EFFECT_HALLOWEEN_CANDY_EQUIP, "", "d:/quor vuva/effect/etc/buff/buff_item2.mse"},
    {EFFECT_HAPPINESS_RING_EQUIP, "", "d:/quor vuva/effect/etc/buff/buff_item3.mse"},
    {EFFECT_LOVE_PENDANT_EQUIP, "", "d:/quor vuva/effect/etc/buff/buff_item4.mse"},
    {EFFECT_ACCE_SUCESS_ABSORB, "", "d:/quor vuva/effect/etc/buff/buff_item6.mse"},
    {EFFECT_ACCE_EQUIP, "", "d:/quor vuva/effect/etc/buff/buff_item7.mse"},
    {EFFECT_PENETRATE, "Bip01", "d:/quor vuva/effect/hit/gwantong.mse"},
    {EFFECT_FIRECRACKER, "", "d:/quor vuva/effect/etc/firecracker/newyear_firecracker.mse"},
    {EFFECT_SPIN_TOP, "", "d:/quor vuva/effect/etc/firecracker/paing_i.mse"},
    {EFFECT_SELECT, "", "d:/quor vuva/effect/etc/click/click_select.mse"},
    {EFFECT_TARGET, "", "d:/quor vuva/effect/etc/click/click_glow_select.mse"},
    {EFFECT_STUN, "Bip01 Head", "d:/quor vuva/effect/etc/stun/stun.mse"},
    {EFFECT_CRITICAL, "Bip01 R Hand", "d:/quor vuva/effect/hit/critical.mse"},
};

// This number goes to the player's own RegisterEffect and not to CInstanceBase, which is why the
// pick effect stands apart from the SEffect tables and has no bone.
constexpr uint32_t kPlayerPickEffect = 0;
// Registered with the cache flag set, like the tables on either side of it.
constexpr const char* kPlayerPickEffectFile = "d:/quor vuva/effect/etc/click/click.mse";

// The second half of the cached table, split off so that the pick effect can be registered between
// the two halves. These rows do not depend on the player: they are registered even when there is
// none to take the pick effect.
constexpr SEffect kCachedEffectsAfterPick[] = {
    {EFFECT_DAMAGE_TARGET, "", "d:/quor vuva/effect/affect/damagevalue/target.mse"},
    {EFFECT_DAMAGE_NOT_TARGET, "", "d:/quor vuva/effect/affect/damagevalue/nontarget.mse"},
    {EFFECT_DAMAGE_SELFDAMAGE, "", "d:/quor vuva/effect/affect/damagevalue/damage.mse"},
    {EFFECT_DAMAGE_SELFDAMAGE2, "", "d:/quor vuva/effect/affect/damagevalue/damage_1.mse"},
    {EFFECT_DAMAGE_POISON, "", "d:/quor vuva/effect/affect/damagevalue/poison.mse"},
    {EFFECT_DAMAGE_MISS, "", "d:/quor vuva/effect/affect/damagevalue/miss.mse"},
    {EFFECT_DAMAGE_TARGETMISS, "", "d:/quor vuva/effect/affect/damagevalue/target_miss.mse"},
    {EFFECT_DAMAGE_CRITICAL, "", "d:/quor vuva/effect/affect/damagevalue/critical.mse"},
    {EFFECT_LEVELUP_ON_14_FOR_GERMANY, "", "season1/effect/paymessage_warning.mse"},
    {EFFECT_LEVELUP_UNDER_15_FOR_GERMANY, "", "season1/effect/paymessage_decide.mse"},
    {EFFECT_PERCENT_DAMAGE1, "", "d:/quor vuva/effect/hit/percent_damage1.mse"},
    {EFFECT_PERCENT_DAMAGE2, "", "d:/quor vuva/effect/hit/percent_damage2.mse"},
    {EFFECT_PERCENT_DAMAGE3, "", "d:/quor vuva/effect/hit/percent_damage3.mse"},
};

// What LoadInitData needs to set up one race: the number to create and select, the data file to
// load, and the folder its motions are found under.
struct SPlayableRace
{
    // Used twice, first to create the race and then to select it through the registrar, so both
    // steps are sure to mean the same race.
    uint32_t race;
    // Given to LoadRaceData as it stands; motionRoot is not joined to it here.
    const char* raceDataFile;
    // Must end with a slash, because the registrar joins it directly to the sub-folder: "d:/quor
    // vuva/pc/warrior/" and "intro/" give "d:/quor vuva/pc/warrior/intro/", where wait.msa is then
    // looked up.
    const char* motionRoot;
};

// Each line pairs a race of the "pc" folder with the race four numbers higher in "pc2": 0 with 4,
// 1 with 5, 2 with 6, 3 with 7. The order matters when something goes wrong, since LoadInitData
// stops at the first race it cannot select and leaves the later rows untouched.
constexpr SPlayableRace kPlayableRaces[] = {
    {0, "#warrior_m.msm", "d:/quor vuva/pc/warrior/"},   {4, "#warrior_w.msm", "d:/quor vuva/pc2/warrior/"},
    {1, "#assassin_w.msm", "d:/quor vuva/pc/assassin/"}, {5, "#assassin_m.msm", "d:/quor vuva/pc2/assassin/"},
    {2, "#sura_m.msm", "d:/quor vuva/pc/sura/"},         {6, "#sura_w.msm", "d:/quor vuva/pc2/sura/"},
    {3, "#shaman_w.msm", "d:/quor vuva/pc/shaman/"},     {7, "#shaman_m.msm", "d:/quor vuva/pc2/shaman/"},
};

// The character effect table, in registration order.
constexpr SEffect kGameEffects[] = {
    {EFFECT_SPAWN_APPEAR, "Bip01", "d:/quor vuva/effect/etc/appear_die/monster_appear.mse"},
    {EFFECT_SPAWN_DISAPPEAR, "Bip01", "d:/quor vuva/effect/etc/appear_die/monster_die.mse"},
    {EFFECT_FLAME_ATTACK, "equip_right_hand", "d:/quor vuva/effect/hit/blow_flame/flame_3_weapon.mse"},
    {EFFECT_FLAME_HIT, "", "d:/quor vuva/effect/hit/blow_flame/flame_3_blow.mse"},
    {EFFECT_FLAME_ATTACH, "", "d:/quor vuva/effect/hit/blow_flame/flame_3_body.mse"},
    {EFFECT_ELECTRIC_ATTACK, "equip_right", "d:/quor vuva/effect/hit/blow_electric/light_1_weapon.mse"},
    {EFFECT_ELECTRIC_HIT, "", "d:/quor vuva/effect/hit/blow_electric/light_1_blow.mse"},
    {EFFECT_ELECTRIC_ATTACH, "", "d:/quor vuva/effect/hit/blow_electric/light_1_body.mse"},
    {EFFECT_LEVELUP, "", "d:/quor vuva/effect/etc/levelup_1/level_up.mse"},
    {EFFECT_SKILLUP, "", "d:/quor vuva/effect/etc/skillup/skillup_1.mse"},
    {EFFECT_EMPIRE + 1, "Bip01", "d:/quor vuva/effect/etc/empire/empire_A.mse"},
    {EFFECT_EMPIRE + 2, "Bip01", "d:/quor vuva/effect/etc/empire/empire_B.mse"},
    {EFFECT_EMPIRE + 3, "Bip01", "d:/quor vuva/effect/etc/empire/empire_C.mse"},
    {EFFECT_WEAPON + 1, "equip_right_hand", "d:/quor vuva/pc/warrior/effect/geom_sword_loop.mse"},
    {EFFECT_WEAPON + 2, "equip_right_hand", "d:/quor vuva/pc/warrior/effect/geom_spear_loop.mse"},
    {CInstanceBase::AffectEffect(AFFECT_QUOR), "Bip01", "locale/common/effect/gm.mse"},
    {CInstanceBase::AffectEffect(AFFECT_POISON), "Bip01", "d:/quor vuva/effect/hit/blow_poison/poison_loop.mse"},
    {CInstanceBase::AffectEffect(AFFECT_SLOW), "", "d:/quor vuva/effect/affect/slow.mse"},
    {CInstanceBase::AffectEffect(AFFECT_STUN), "Bip01 Head", "d:/quor vuva/effect/etc/stun/stun_loop.mse"},
    {CInstanceBase::AffectEffect(AFFECT_DUNGEON_READY), "", "d:/quor vuva/effect/etc/ready/ready.mse"},
    {CInstanceBase::AffectEffect(AFFECT_CHEONGEUN), "", "d:/quor vuva/pc/warrior/effect/gyeokgongjang_loop.mse"},
    {CInstanceBase::AffectEffect(AFFECT_GYEONGGONG), "", "d:/quor vuva/pc/assassin/effect/gyeonggong_loop.mse"},
    {CInstanceBase::AffectEffect(AFFECT_GWIGEOM), "Bip01 R Finger2", "d:/quor vuva/pc/sura/effect/gwigeom_loop.mse"},
    {CInstanceBase::AffectEffect(AFFECT_GONGPO), "", "d:/quor vuva/pc/sura/effect/fear_loop.mse"},
    {CInstanceBase::AffectEffect(AFFECT_JUMAGAP), "", "d:/quor vuva/pc/sura/effect/jumagap_loop.mse"},
    {CInstanceBase::AffectEffect(AFFECT_HOSIN), "", "d:/quor vuva/pc/shaman/effect/3hosin_loop.mse"},
    {CInstanceBase::AffectEffect(AFFECT_BOHO), "", "d:/quor vuva/pc/shaman/effect/boho_loop.mse"},
    {CInstanceBase::AffectEffect(AFFECT_KWAESOK), "", "d:/quor vuva/pc/shaman/effect/10kwaesok_loop.mse"},
    {CInstanceBase::AffectEffect(AFFECT_HEUKSIN), "", "d:/quor vuva/pc/sura/effect/heuksin_loop.mse"},
    {CInstanceBase::AffectEffect(AFFECT_MUYEONG), "", "d:/quor vuva/pc/sura/effect/muyeong_loop.mse"},
    {CInstanceBase::AffectEffect(AFFECT_FIRE), "Bip01", "d:/quor vuva/effect/hit/blow_flame/flame_loop.mse"},
    {CInstanceBase::AffectEffect(AFFECT_GICHEON), "Bip01 R Hand", "d:/quor vuva/pc/shaman/effect/6gicheon_hand.mse"},
    {CInstanceBase::AffectEffect(AFFECT_JEUNGRYEOK), "Bip01 L Hand",
     "d:/quor vuva/pc/shaman/effect/jeungryeok_hand.mse"},
    {CInstanceBase::AffectEffect(AFFECT_PABEOP), "Bip01 Head", "d:/quor vuva/pc/sura/effect/pabeop_loop.mse"},
    {CInstanceBase::AffectEffect(AFFECT_FALLEN_CHEONGEUN), "", "d:/quor vuva/pc/warrior/effect/gyeokgongjang_loop.mse"},
    {CInstanceBase::AffectEffect(AFFECT_WAR_FLAG1), "", "d:/quor vuva/effect/etc/guild_war_flag/flag_red.mse"},
    {CInstanceBase::AffectEffect(AFFECT_WAR_FLAG2), "", "d:/quor vuva/effect/etc/guild_war_flag/flag_blue.mse"},
    {CInstanceBase::AffectEffect(AFFECT_WAR_FLAG3), "", "d:/quor vuva/effect/etc/guild_war_flag/flag_yellow.mse"},
    {CInstanceBase::AffectEffect(AFFECT_AUTO_HUNT_FLAG), "Bip01", "auto_hunt/effect/affect.mse"},
    {71, "Bip01", "d:/quor vuva/effect/tag/youtube.mse"},
    {72, "Bip01", "d:/quor vuva/effect/tag/twitch.mse"},
    {73, "Bip01", "d:/quor vuva/effect/tag/tiktok_oyuncu.mse"},
    {74, "Bip01", "d:/quor vuva/effect/tag/kick.mse"},
    {75, "Bip01", "d:/quor vuva/effect/tag/kral_oyuncu.mse"},
    {76, "Bip01", "d:/quor vuva/effect/tag/kral_lonca.mse"},
    {77, "Bip01", "d:/quor vuva/effect/tag/revadi_hukumdari.mse"},
    {78, "Bip01", "d:/quor vuva/effect/tag/sira_0.mse"},
    {79, "Bip01", "d:/quor vuva/effect/tag/sira_1.mse"},
    {80, "Bip01", "d:/quor vuva/effect/tag/sira_2.mse"},
    {81, "Bip01", "d:/quor vuva/effect/tag/sira_3.mse"},
    {82, "Bip01", "d:/quor vuva/effect/tag/sira_4.mse"},
    {83, "Bip01", "d:/quor vuva/effect/tag/sira_5.mse"},
    {84, "Bip01", "d:/quor vuva/effect/tag/sira_6.mse"},
    // sira_7 and sira_8 have no effect type.
    {85, "Bip01", "d:/quor vuva/effect/tag/sira_9.mse"},
    {86, "Bip01", "d:/quor vuva/effect/tag/sira_10.mse"},
    {87, "Bip01", "d:/quor vuva/effect/tag/sira_11.mse"},
    {88, "Bip01", "d:/quor vuva/effect/tag/sira_12.mse"},
    {89, "Bip01", "d:/quor vuva/effect/tag/sira_13.mse"},
    {90, "Bip01", "d:/quor vuva/effect/tag/sira_14.mse"},
    {91, "Bip01", "d:/quor vuva/effect/tag/sira_15.mse"},
    {92, "Bip01", "d:/quor vuva/effect/tag/sira_16.mse"},
    {93, "Bip01", "d:/quor vuva/effect/tag/sira_17.mse"},
    {94, "Bip01", "d:/quor vuva/effect/tag/sira_18.mse"},
    {95, "Bip01", "d:/quor vuva/effect/tag/sira_19.mse"},
    {96, "Bip01", "d:/quor vuva/effect/tag/sira_20.mse"},
    {97, "Bip01", "d:/quor vuva/effect/tag/sira_21.mse"},
    {98, "Bip01", "d:/quor vuva/effect/tag/sira_22.mse"},
    // "PART_WEAPON" and "PART_WEAPON_LEFT" attach to the weapon model rather than a bone.
    {262, "PART_WEAPON", "D:/quor vuva/pc/common/effect/sword/sword_7.mse"},
    {263, "PART_WEAPON", "D:/quor vuva/pc/common/effect/sword/sword_8.mse"},
    {264, "PART_WEAPON", "D:/quor vuva/pc/common/effect/sword/sword_9.mse"},
    {265, "PART_WEAPON_LEFT", "D:/quor vuva/pc/common/effect/sword/sword_7_b.mse"},
    {266, "PART_WEAPON_LEFT", "D:/quor vuva/pc/common/effect/sword/sword_8_b.mse"},
    {267, "PART_WEAPON_LEFT", "D:/quor vuva/pc/common/effect/sword/sword_9_b.mse"},
    {268, "PART_WEAPON", "D:/quor vuva/pc/common/effect/sword/sword_7_f.mse"},
    {269, "PART_WEAPON", "D:/quor vuva/pc/common/effect/sword/sword_8_f.mse"},
    {270, "PART_WEAPON", "D:/quor vuva/pc/common/effect/sword/sword_9_f.mse"},
    {271, "PART_WEAPON", "D:/quor vuva/pc/common/effect/sword/sword_7_s.mse"},
    {272, "PART_WEAPON", "D:/quor vuva/pc/common/effect/sword/sword_8_s.mse"},
    {273, "PART_WEAPON", "D:/quor vuva/pc/common/effect/sword/sword_9_s.mse"},
    {274, "PART_WEAPON_LEFT", "D:/quor vuva/pc/common/effect/sword/sword_7_s.mse"},
    {275, "PART_WEAPON_LEFT", "D:/quor vuva/pc/common/effect/sword/sword_8_s.mse"},
    {276, "PART_WEAPON_LEFT", "D:/quor vuva/pc/common/effect/sword/sword_9_s.mse"},
    {277, "Bip01", "D:/quor vuva/pc/common/effect/armor/armor_7.mse"},
    {278, "Bip01", "D:/quor vuva/pc/common/effect/armor/armor_8.mse"},
    {279, "Bip01", "D:/quor vuva/pc/common/effect/armor/armor_9.mse"},
    {280, "Bip01", "D:/quor vuva/pc/common/effect/armor/armor-4-2-1.mse"},
    {281, "Bip01", "D:/quor vuva/pc/common/effect/armor/armor-4-2-2.mse"},
    {282, "Bip01", "D:/quor vuva/pc/common/effect/armor/armor-5-1.mse"},
    {283, "PART_WEAPON", "D:/quor vuva/item/sword_sv1.mse"},
    {284, "PART_WEAPON", "D:/quor vuva/item/dagger_sv1.mse"},
    {285, "PART_WEAPON_LEFT", "D:/quor vuva/item/dagger_sv1.mse"},
    {286, "PART_WEAPON", "D:/quor vuva/item/fan_sv1.mse"},
    {287, "PART_WEAPON_LEFT", "D:/quor vuva/item/bow_sv1.mse"},
    {288, "PART_WEAPON", "D:/quor vuva/item/sword_sv2.mse"},
    {289, "PART_WEAPON", "D:/quor vuva/item/sword_sv3.mse"},
    {290, "PART_WEAPON", "D:/quor vuva/item/dagger_sv2.mse"},
    {291, "PART_WEAPON", "D:/quor vuva/item/dagger_sv3.mse"},
    {292, "PART_WEAPON_LEFT", "D:/quor vuva/item/dagger_sv2.mse"},
    {293, "PART_WEAPON_LEFT", "D:/quor vuva/item/dagger_sv3.mse"},
    {294, "PART_WEAPON", "D:/quor vuva/item/fan_sv2.mse"},
    {295, "PART_WEAPON", "D:/quor vuva/item/fan_sv3.mse"},
    {296, "PART_WEAPON_LEFT", "D:/quor vuva/item/bow_sv2.mse"},
    {297, "PART_WEAPON_LEFT", "D:/quor vuva/item/bow_sv3.mse"},
    {298, "PART_WEAPON", "D:/quor vuva/item/sword_blue.mse"},
    {299, "PART_WEAPON", "D:/quor vuva/item/sword_orange.mse"},
    {300, "PART_WEAPON", "D:/quor vuva/item/sword_purple.mse"},
    {301, "PART_WEAPON", "D:/quor vuva/item/sword_yellow.mse"},
    {302, "PART_WEAPON", "D:/quor vuva/item/sword_green.mse"},
    {303, "PART_WEAPON", "D:/quor vuva/item/dagger_sv2.mse"},
    {304, "PART_WEAPON", "D:/quor vuva/item/dagger_sv3.mse"},
    {305, "PART_WEAPON", "D:/quor vuva/item/dagger_sv2.mse"},
    {306, "PART_WEAPON", "D:/quor vuva/item/dagger_sv3.mse"},
    {307, "PART_WEAPON", "D:/quor vuva/item/dagger_sv2.mse"},
    {308, "PART_WEAPON_LEFT", "D:/quor vuva/item/dagger_sv2.mse"},
    {309, "PART_WEAPON_LEFT", "D:/quor vuva/item/dagger_sv3.mse"},
    {310, "PART_WEAPON_LEFT", "D:/quor vuva/item/dagger_sv2.mse"},
    {311, "PART_WEAPON_LEFT", "D:/quor vuva/item/dagger_sv3.mse"},
    {312, "PART_WEAPON_LEFT", "D:/quor vuva/item/dagger_sv2.mse"},
    {313, "PART_WEAPON", "D:/quor vuva/item/fan_sv2.mse"},
    {314, "PART_WEAPON", "D:/quor vuva/item/fan_sv3.mse"},
    {315, "PART_WEAPON", "D:/quor vuva/item/fan_sv2.mse"},
    {316, "PART_WEAPON", "D:/quor vuva/item/fan_sv3.mse"},
    {317, "PART_WEAPON", "D:/quor vuva/item/fan_sv2.mse"},
    {318, "PART_WEAPON_LEFT", "D:/quor vuva/item/bow_sv2.mse"},
    {319, "PART_WEAPON_LEFT", "D:/quor vuva/item/bow_sv3.mse"},
    {320, "PART_WEAPON_LEFT", "D:/quor vuva/item/bow_sv2.mse"},
    {321, "PART_WEAPON_LEFT", "D:/quor vuva/item/bow_sv3.mse"},
    {322, "PART_WEAPON_LEFT", "D:/quor vuva/item/bow_sv2.mse"},
    {EFFECT_ACCE_BACK, "Bip01", "D:/quor vuva/pc/common/effect/armor/acc_01.mse"},
    {EFFECT_BOSS, "", "d:/quor vuva/effect/etc/boss_eff/boss_icon.mse"},
    {EFFECT_STONE_QUQUE, "", "d:/quor vuva/effect/vuld/varek_loop_effect/queue_effect_purple.mse"},
};

// One row of the indexed fly table, passed field by field to CFlyingManager::RegisterIndexFlyData.
struct SIndexFly
{
    // The number the fly data is registered under. It is written out in each row and not taken
    // from the position, so moving a row does not renumber it.
    uint32_t index;
    // One of the three kFly constants below.
    uint8_t type;
    // The fly file, a string literal that the row only points to.
    const char* file;
};

// One-byte copies of the manager's constants, matching the width of SIndexFly::type and keeping
// the rows short. The values still come from CFlyingManager, so a change there carries over on the
// next build.
constexpr uint8_t kFlyNormal = CFlyingManager::INDEX_FLY_TYPE_NORMAL;
// Used by the rows 7 to 13.
constexpr uint8_t kFlyFireCracker = CFlyingManager::INDEX_FLY_TYPE_FIRE_CRACKER;
// Used by row 16 alone.
constexpr uint8_t kFlyAutoFire = CFlyingManager::INDEX_FLY_TYPE_AUTO_FIRE;

// The indexes run from 1 to 17 without a gap or a repeat; there is no row 0. A new row should take
// an unused index, because the table itself does nothing to detect two rows with the same one.
constexpr SIndexFly kIndexFlies[] = {
    {1, kFlyNormal, "d:/quor vuva/effect/etc/gathering/ga_piece_yellow_small2.msf"},
    {2, kFlyNormal, "d:/quor vuva/effect/etc/gathering/ga_piece_red_small.msf"},
    {3, kFlyNormal, "d:/quor vuva/effect/etc/gathering/ga_piece_red_big.msf"},
    {4, kFlyNormal, "d:/quor vuva/effect/etc/gathering/ga_piece_blue_warrior_small.msf"},
    {5, kFlyNormal, "d:/quor vuva/effect/etc/gathering/ga_piece_blue_small.msf"},
    {6, kFlyNormal, "d:/quor vuva/effect/etc/gathering/ga_piece_blue_big.msf"},
    {7, kFlyFireCracker, "d:/quor vuva/effect/etc/firecracker/firecracker_1.msf"},
    {8, kFlyFireCracker, "d:/quor vuva/effect/etc/firecracker/firecracker_2.msf"},
    {9, kFlyFireCracker, "d:/quor vuva/effect/etc/firecracker/firecracker_3.msf"},
    {10, kFlyFireCracker, "d:/quor vuva/effect/etc/firecracker/firecracker_4.msf"},
    {11, kFlyFireCracker, "d:/quor vuva/effect/etc/firecracker/firecracker_5.msf"},
    {12, kFlyFireCracker, "d:/quor vuva/effect/etc/firecracker/firecracker_6.msf"},
    {13, kFlyFireCracker, "d:/quor vuva/effect/etc/firecracker/firecracker_xmas.msf"},
    {14, kFlyNormal, "d:/quor vuva/pc/shaman/effect/pokroe.msf"},
    {15, kFlyNormal, "d:/quor vuva/effect/etc/gathering/ga_piece_red_smallest.msf"},
    {16, kFlyAutoFire, "d:/quor vuva/pc/sura/effect/muyeong_fly.msf"},
    {17, kFlyNormal, "d:/quor vuva/pc/assassin/effect/arrow_02.msf"},
};

// The emoticon's number is its offset from EFFECT_EMOTICON, from 0 for sweat.mse to 11 for
// fish.mse, so the twelve types form one unbroken block. Changing an offset changes which picture
// belongs to that number, so new emoticons belong at the end, provided the next type is free in
// the enum.
constexpr SEffect kEmoticonEffects[] = {
    {EFFECT_EMOTICON, "", "d:/quor vuva/effect/etc/emoticon/sweat.mse"},
    {EFFECT_EMOTICON + 1, "", "d:/quor vuva/effect/etc/emoticon/money.mse"},
    {EFFECT_EMOTICON + 2, "", "d:/quor vuva/effect/etc/emoticon/happy.mse"},
    {EFFECT_EMOTICON + 3, "", "d:/quor vuva/effect/etc/emoticon/love_s.mse"},
    {EFFECT_EMOTICON + 4, "", "d:/quor vuva/effect/etc/emoticon/love_l.mse"},
    {EFFECT_EMOTICON + 5, "", "d:/quor vuva/effect/etc/emoticon/angry.mse"},
    {EFFECT_EMOTICON + 6, "", "d:/quor vuva/effect/etc/emoticon/aha.mse"},
    {EFFECT_EMOTICON + 7, "", "d:/quor vuva/effect/etc/emoticon/gloom.mse"},
    {EFFECT_EMOTICON + 8, "", "d:/quor vuva/effect/etc/emoticon/sorry.mse"},
    {EFFECT_EMOTICON + 9, "", "d:/quor vuva/effect/etc/emoticon/!_mix_back.mse"},
    {EFFECT_EMOTICON + 10, "", "d:/quor vuva/effect/etc/emoticon/question.mse"},
    {EFFECT_EMOTICON + 11, "", "d:/quor vuva/effect/etc/emoticon/fish.mse"},
};

// Takes the table by reference to an array, so the compiler deduces N and the loop knows where the
// table ends. A plain pointer parameter would lose the length. The cache flag holds for the whole
// table, which is why cached and uncached effects are kept in separate tables.
template <std::size_t N>
void RegisterEffects(const SEffect (&effects)[N], bool cache)
{
    // Rows are registered from top to bottom, and nothing is reported back to the caller, so a row
    // cannot stop the ones after it by returning a failure.
    for (const SEffect& effect : effects)
        CInstanceBase::RegisterEffect(effect.type, effect.bone, effect.file, cache);
}

// Adds the three intro motions to the race that reg has selected. The caller must have checked
// Ready() first; this function does not check it again. It works for each playable race because
// the file names are the same everywhere and only the registrar's root differs.
void RegisterIntroMotions(CMotionRegistrar& reg)
{
    // Has to come before the motions: it sets both the folder their file names are relative to and
    // the mode they are added to.
    reg.BeginMode(CInstanceBase::MOTION_MODE_GENERAL, "intro/");
    // No weights are given, so each motion gets the default of 100 from SMotionFile.
    reg.Cached({{CInstanceBase::MOTION_INTRO_WAIT, "wait.msa"},
                {CInstanceBase::MOTION_INTRO_SELECTED, "selected.msa"},
                {CInstanceBase::MOTION_INTRO_NOT_SELECTED, "not_selected.msa"}});
}
} // namespace

// Registers the effects first and the races second, so a missing race manager or a race that
// cannot be selected still leaves the common effects in place. There is no return value: a caller
// cannot tell from the call whether all eight races were set up.
void LoadInitData()
{
    // Both gaps are static settings of CInstanceBase, shared by all characters, so they can be set
    // before any race or character exists.
    CInstanceBase::SetDustGap(250.0f);
    // Twice the gap used on foot.
    CInstanceBase::SetHorseDustGap(500.0f);

    // True puts these effects in the cache, unlike the tables LoadGameEffect registers.
    RegisterEffects(kCachedEffectsBeforePick, true);
    // Without a player only the pick effect is left out; the function carries on with the
    // remaining effects and the races.
    if (IAbstractPlayer* player = IAbstractPlayer::GetSingletonPtr())
        player->RegisterEffect(kPlayerPickEffect, kPlayerPickEffectFile, true);
    // Outside the player check on purpose of order only: it runs whether or not the pick effect
    // was registered.
    RegisterEffects(kCachedEffectsAfterPick, true);

    // Everything from here on needs the race manager. Returning without one skips the races but
    // keeps the effects registered above.
    CRaceManager* races = CRaceManager::InstancePtr();
    if (!races)
        return;
    // Each pass finishes one race completely, from creation to intro motions, before the next
    // begins.
    for (const SPlayableRace& playable : kPlayableRaces)
    {
        // Creation must come before the registrar, which can only select a race that exists. The
        // outcome is not examined here; the Ready() check below covers it.
        races->CreateRace(playable.race);
        // A fresh registrar for each race, so no folder or mode carries over from the previous
        // one. It copies the root into its own string but only refers to the race manager, which
        // must outlive it.
        CMotionRegistrar reg(*races, playable.race, playable.motionRoot);
        // This leaves the function and does not merely skip the race. If race 5, the fourth row,
        // cannot be selected, races 0, 4 and 1 are complete while 5, 2, 6, 3 and 7 get no data or
        // motions.
        if (!reg.Ready())
            return;
        // The bool result is not used, so a race whose data file fails to load still receives its
        // intro motions and the loop goes on.
        reg.LoadRaceData(playable.raceDataFile);
        RegisterIntroMotions(reg);
    }
}

// Independent of the races: it uses only CInstanceBase and the flying manager, so it does not need
// LoadInitData to have got through its race list.
void LoadGameEffect()
{
    // False keeps this long table out of the effect cache; the same goes for the emoticons below.
    RegisterEffects(kGameEffects, false);
    // The loop is the whole body of this check. With no flying manager the fly data is skipped,
    // and the emoticons after it are still registered.
    if (CFlyingManager* flying = CFlyingManager::InstancePtr())
        for (const SIndexFly& fly : kIndexFlies)
            flying->RegisterIndexFlyData(fly.index, fly.type, fly.file);
    RegisterEffects(kEmoticonEffects, false);
}
} // namespace playersettings
