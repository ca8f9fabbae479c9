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
struct SEffect
{
    uint32_t type;
    const char* bone;
    const char* file;
};

// The effects every character may show from the first frame on; kept in the effect cache.
constexpr SEffect kCachedEffectsBeforePick[] = {
    {0, "", "d:/quor vuva/effect/etc/dust/dust.mse"},
    {260, "", "d:/quor vuva/effect/etc/dust/running_dust.mse"},
    {2, "", "d:/quor vuva/effect/hit/blow_1/blow_1_low.mse"},
    {13, "", "d:/quor vuva/effect/etc/recuperation/drugup_red.mse"},
    {14, "", "d:/quor vuva/effect/etc/recuperation/drugup_blue.mse"},
    {15, "", "d:/quor vuva/effect/etc/recuperation/drugup_green.mse"},
    {16, "", "d:/quor vuva/effect/etc/recuperation/drugup_purple.mse"},
    {340, "", "d:/quor vuva/effect/etc/recuperation/autodrugup_red.mse"},
    {341, "", "d:/quor vuva/effect/etc/recuperation/autodrugup_blue.mse"},
    {342, "", "d:/quor vuva/effect/etc/buff/buff_item1.mse"},
    {343, "", "d:/quor vuva/effect/etc/buff/buff_item2.mse"},
    {344, "", "d:/quor vuva/effect/etc/buff/buff_item3.mse"},
    {345, "", "d:/quor vuva/effect/etc/buff/buff_item4.mse"},
    {349, "", "d:/quor vuva/effect/etc/buff/buff_item6.mse"},
    {350, "", "d:/quor vuva/effect/etc/buff/buff_item7.mse"},
    {18, "Bip01", "d:/quor vuva/effect/hit/gwantong.mse"},
    {21, "", "d:/quor vuva/effect/etc/firecracker/newyear_firecracker.mse"},
    {22, "", "d:/quor vuva/effect/etc/firecracker/paing_i.mse"},
    {253, "", "d:/quor vuva/effect/etc/click/click_select.mse"},
    {254, "", "d:/quor vuva/effect/etc/click/click_glow_select.mse"},
    {1, "Bip01 Head", "d:/quor vuva/effect/etc/stun/stun.mse"},
    {17, "Bip01 R Hand", "d:/quor vuva/effect/hit/critical.mse"},
};

constexpr uint32_t kPlayerPickEffect = 0;
constexpr const char* kPlayerPickEffectFile = "d:/quor vuva/effect/etc/click/click.mse";

constexpr SEffect kCachedEffectsAfterPick[] = {
    {324, "", "d:/quor vuva/effect/affect/damagevalue/target.mse"},
    {325, "", "d:/quor vuva/effect/affect/damagevalue/nontarget.mse"},
    {326, "", "d:/quor vuva/effect/affect/damagevalue/damage.mse"},
    {327, "", "d:/quor vuva/effect/affect/damagevalue/damage_1.mse"},
    {328, "", "d:/quor vuva/effect/affect/damagevalue/poison.mse"},
    {329, "", "d:/quor vuva/effect/affect/damagevalue/miss.mse"},
    {330, "", "d:/quor vuva/effect/affect/damagevalue/target_miss.mse"},
    {331, "", "d:/quor vuva/effect/affect/damagevalue/critical.mse"},
    {335, "", "season1/effect/paymessage_warning.mse"},
    {336, "", "season1/effect/paymessage_decide.mse"},
    {337, "", "d:/quor vuva/effect/hit/percent_damage1.mse"},
    {338, "", "d:/quor vuva/effect/hit/percent_damage2.mse"},
    {339, "", "d:/quor vuva/effect/hit/percent_damage3.mse"},
};

struct SPlayableRace
{
    uint32_t race;
    const char* raceDataFile;
    const char* motionRoot;
};

constexpr SPlayableRace kPlayableRaces[] = {
    {0, "#warrior_m.msm", "d:/quor vuva/pc/warrior/"},   {4, "#warrior_w.msm", "d:/quor vuva/pc2/warrior/"},
    {1, "#assassin_w.msm", "d:/quor vuva/pc/assassin/"}, {5, "#assassin_m.msm", "d:/quor vuva/pc2/assassin/"},
    {2, "#sura_m.msm", "d:/quor vuva/pc/sura/"},         {6, "#sura_w.msm", "d:/quor vuva/pc2/sura/"},
    {3, "#shaman_w.msm", "d:/quor vuva/pc/shaman/"},     {7, "#shaman_m.msm", "d:/quor vuva/pc2/shaman/"},
};

// The character effect table, in registration order.
constexpr SEffect kGameEffects[] = {
    {9, "Bip01", "d:/quor vuva/effect/etc/appear_die/monster_appear.mse"},
    {10, "Bip01", "d:/quor vuva/effect/etc/appear_die/monster_die.mse"},
    {3, "equip_right_hand", "d:/quor vuva/effect/hit/blow_flame/flame_3_weapon.mse"},
    {4, "", "d:/quor vuva/effect/hit/blow_flame/flame_3_blow.mse"},
    {5, "", "d:/quor vuva/effect/hit/blow_flame/flame_3_body.mse"},
    {6, "equip_right", "d:/quor vuva/effect/hit/blow_electric/light_1_weapon.mse"},
    {7, "", "d:/quor vuva/effect/hit/blow_electric/light_1_blow.mse"},
    {8, "", "d:/quor vuva/effect/hit/blow_electric/light_1_body.mse"},
    {11, "", "d:/quor vuva/effect/etc/levelup_1/level_up.mse"},
    {12, "", "d:/quor vuva/effect/etc/skillup/skillup_1.mse"},
    {256, "Bip01", "d:/quor vuva/effect/etc/empire/empire_A.mse"},
    {257, "Bip01", "d:/quor vuva/effect/etc/empire/empire_B.mse"},
    {258, "Bip01", "d:/quor vuva/effect/etc/empire/empire_C.mse"},
    {24, "equip_right_hand", "d:/quor vuva/pc/warrior/effect/geom_sword_loop.mse"},
    {25, "equip_right_hand", "d:/quor vuva/pc/warrior/effect/geom_spear_loop.mse"},
    {27, "Bip01", "locale/common/effect/gm.mse"},
    {30, "Bip01", "d:/quor vuva/effect/hit/blow_poison/poison_loop.mse"},
    {31, "", "d:/quor vuva/effect/affect/slow.mse"},
    {32, "Bip01 Head", "d:/quor vuva/effect/etc/stun/stun_loop.mse"},
    {33, "", "d:/quor vuva/effect/etc/ready/ready.mse"},
    {43, "", "d:/quor vuva/pc/warrior/effect/gyeokgongjang_loop.mse"},
    {44, "", "d:/quor vuva/pc/assassin/effect/gyeonggong_loop.mse"},
    {46, "Bip01 R Finger2", "d:/quor vuva/pc/sura/effect/gwigeom_loop.mse"},
    {47, "", "d:/quor vuva/pc/sura/effect/fear_loop.mse"},
    {48, "", "d:/quor vuva/pc/sura/effect/jumagap_loop.mse"},
    {49, "", "d:/quor vuva/pc/shaman/effect/3hosin_loop.mse"},
    {50, "", "d:/quor vuva/pc/shaman/effect/boho_loop.mse"},
    {51, "", "d:/quor vuva/pc/shaman/effect/10kwaesok_loop.mse"},
    {52, "", "d:/quor vuva/pc/sura/effect/heuksin_loop.mse"},
    {53, "", "d:/quor vuva/pc/sura/effect/muyeong_loop.mse"},
    {55, "Bip01", "d:/quor vuva/effect/hit/blow_flame/flame_loop.mse"},
    {56, "Bip01 R Hand", "d:/quor vuva/pc/shaman/effect/6gicheon_hand.mse"},
    {57, "Bip01 L Hand", "d:/quor vuva/pc/shaman/effect/jeungryeok_hand.mse"},
    {59, "Bip01 Head", "d:/quor vuva/pc/sura/effect/pabeop_loop.mse"},
    {60, "", "d:/quor vuva/pc/warrior/effect/gyeokgongjang_loop.mse"},
    {62, "", "d:/quor vuva/effect/etc/guild_war_flag/flag_red.mse"},
    {63, "", "d:/quor vuva/effect/etc/guild_war_flag/flag_blue.mse"},
    {64, "", "d:/quor vuva/effect/etc/guild_war_flag/flag_yellow.mse"},
    {70, "Bip01", "auto_hunt/effect/affect.mse"},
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
    {351, "Bip01", "D:/quor vuva/pc/common/effect/armor/acc_01.mse"},
    {347, "", "d:/quor vuva/effect/etc/boss_eff/boss_icon.mse"},
    {348, "", "d:/quor vuva/effect/vuld/varek_loop_effect/queue_effect_purple.mse"},
};

struct SIndexFly
{
    uint32_t index;
    uint8_t type;
    const char* file;
};

constexpr uint8_t kFlyNormal = CFlyingManager::INDEX_FLY_TYPE_NORMAL;
constexpr uint8_t kFlyFireCracker = CFlyingManager::INDEX_FLY_TYPE_FIRE_CRACKER;
constexpr uint8_t kFlyAutoFire = CFlyingManager::INDEX_FLY_TYPE_AUTO_FIRE;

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

constexpr SEffect kEmoticonEffects[] = {
    {124, "", "d:/quor vuva/effect/etc/emoticon/sweat.mse"},
    {125, "", "d:/quor vuva/effect/etc/emoticon/money.mse"},
    {126, "", "d:/quor vuva/effect/etc/emoticon/happy.mse"},
    {127, "", "d:/quor vuva/effect/etc/emoticon/love_s.mse"},
    {128, "", "d:/quor vuva/effect/etc/emoticon/love_l.mse"},
    {129, "", "d:/quor vuva/effect/etc/emoticon/angry.mse"},
    {130, "", "d:/quor vuva/effect/etc/emoticon/aha.mse"},
    {131, "", "d:/quor vuva/effect/etc/emoticon/gloom.mse"},
    {132, "", "d:/quor vuva/effect/etc/emoticon/sorry.mse"},
    {133, "", "d:/quor vuva/effect/etc/emoticon/!_mix_back.mse"},
    {134, "", "d:/quor vuva/effect/etc/emoticon/question.mse"},
    {135, "", "d:/quor vuva/effect/etc/emoticon/fish.mse"},
};

template <std::size_t N>
void RegisterEffects(const SEffect (&effects)[N], bool cache)
{
    for (const SEffect& effect : effects)
        CInstanceBase::RegisterEffect(effect.type, effect.bone, effect.file, cache);
}

// Motion numbers of the chr module's intro motions.
constexpr uint16_t kIntroWait = 22;
constexpr uint16_t kIntroSelected = 23;
constexpr uint16_t kIntroNotSelected = 24;

void RegisterIntroMotions(CMotionRegistrar& reg)
{
    reg.BeginMode(CInstanceBase::MOTION_MODE_GENERAL, "intro/");
    reg.Cached({{kIntroWait, "wait.msa"}, {kIntroSelected, "selected.msa"}, {kIntroNotSelected, "not_selected.msa"}});
}
} // namespace

void LoadInitData()
{
    CInstanceBase::SetDustGap(250.0f);
    CInstanceBase::SetHorseDustGap(500.0f);

    RegisterEffects(kCachedEffectsBeforePick, true);
    if (IAbstractPlayer* player = IAbstractPlayer::GetSingletonPtr())
        player->RegisterEffect(kPlayerPickEffect, kPlayerPickEffectFile, true);
    RegisterEffects(kCachedEffectsAfterPick, true);

    CRaceManager* races = CRaceManager::InstancePtr();
    if (!races)
        return;
    for (const SPlayableRace& playable : kPlayableRaces)
    {
        races->CreateRace(playable.race);
        CMotionRegistrar reg(*races, playable.race, playable.motionRoot);
        if (!reg.Ready())
            return;
        reg.LoadRaceData(playable.raceDataFile);
        RegisterIntroMotions(reg);
    }
}

void LoadGameEffect()
{
    RegisterEffects(kGameEffects, false);
    if (CFlyingManager* flying = CFlyingManager::InstancePtr())
        for (const SIndexFly& fly : kIndexFlies)
            flying->RegisterIndexFlyData(fly.index, fly.type, fly.file);
    RegisterEffects(kEmoticonEffects, false);
}
} // namespace playersettings
