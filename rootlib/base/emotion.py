"""The emotions a player's character performs: their numbers, names and chat commands, their
icons, and the motion files that play them, registered with the player module (icons) and the
character manager (motions, once for each race model)."""
import localeInfo
import player
import chrmgr
import chr
import app

EMOTION_VERSION = 2

EMOTION_CLAP = 1
EMOTION_CONGRATULATION = 2
EMOTION_FORGIVE = 3
EMOTION_ANGRY = 4
EMOTION_ATTRACTIVE = 5
EMOTION_SAD = 6
EMOTION_SHY = 7
EMOTION_CHEERUP = 8
EMOTION_BANTER = 9
EMOTION_JOY = 10
EMOTION_CHEERS_1 = 11
EMOTION_CHEERS_2 = 12
EMOTION_DANCE_1 = 13
EMOTION_DANCE_2 = 14
EMOTION_DANCE_3 = 15
EMOTION_DANCE_4 = 16
EMOTION_DANCE_5 = 17
EMOTION_DANCE_6 = 18
# Pair emotions, performed with another player.
EMOTION_KISS = 51
EMOTION_FRENCH_KISS = 52
EMOTION_SLAP = 53

EMOTION_DICT = {
    EMOTION_CLAP: {"name": localeInfo.EMOTION_CLAP, "command": "/clap"},
    EMOTION_CONGRATULATION: {"name": localeInfo.EMOTION_CONGRATULATION, "command": "/congratulation"},
    EMOTION_FORGIVE: {"name": localeInfo.EMOTION_FORGIVE, "command": "/forgive"},
    EMOTION_ANGRY: {"name": localeInfo.EMOTION_ANGRY, "command": "/angry"},
    EMOTION_ATTRACTIVE: {"name": localeInfo.EMOTION_ATTRACTIVE, "command": "/attractive"},
    EMOTION_SAD: {"name": localeInfo.EMOTION_SAD, "command": "/sad"},
    EMOTION_SHY: {"name": localeInfo.EMOTION_SHY, "command": "/shy"},
    EMOTION_CHEERUP: {"name": localeInfo.EMOTION_CHEERUP, "command": "/cheerup"},
    EMOTION_BANTER: {"name": localeInfo.EMOTION_BANTER, "command": "/banter"},
    EMOTION_JOY: {"name": localeInfo.EMOTION_JOY, "command": "/joy"},
    EMOTION_CHEERS_1: {"name": localeInfo.EMOTION_CHEERS_1, "command": "/cheer1"},
    EMOTION_CHEERS_2: {"name": localeInfo.EMOTION_CHEERS_2, "command": "/cheer2"},
    EMOTION_DANCE_1: {"name": localeInfo.EMOTION_DANCE_1, "command": "/dance1"},
    EMOTION_DANCE_2: {"name": localeInfo.EMOTION_DANCE_2, "command": "/dance2"},
    EMOTION_DANCE_3: {"name": localeInfo.EMOTION_DANCE_3, "command": "/dance3"},
    EMOTION_DANCE_4: {"name": localeInfo.EMOTION_DANCE_4, "command": "/dance4"},
    EMOTION_DANCE_5: {"name": localeInfo.EMOTION_DANCE_5, "command": "/dance5"},
    EMOTION_DANCE_6: {"name": localeInfo.EMOTION_DANCE_6, "command": "/dance6"},
    EMOTION_KISS: {"name": localeInfo.EMOTION_CLAP_KISS, "command": "/kiss"},
    EMOTION_FRENCH_KISS: {"name": localeInfo.EMOTION_FRENCH_KISS, "command": "/french_kiss"},
    EMOTION_SLAP: {"name": localeInfo.EMOTION_SLAP, "command": "/slap"},
}

ICON_DICT = {
    EMOTION_CLAP: "d:/quor vuva/ui/game/windows/emotion_clap.sub",
    EMOTION_CHEERS_1: "d:/quor vuva/ui/game/windows/emotion_cheers_1.sub",
    EMOTION_CHEERS_2: "d:/quor vuva/ui/game/windows/emotion_cheers_2.sub",
    EMOTION_DANCE_1: "icon/action/dance1.tga",
    EMOTION_DANCE_2: "icon/action/dance2.tga",
    EMOTION_DANCE_3: "icon/action/dance3.tga",
    EMOTION_DANCE_4: "icon/action/dance4.tga",
    EMOTION_DANCE_5: "icon/action/dance5.tga",
    EMOTION_DANCE_6: "icon/action/dance6.tga",
    EMOTION_CONGRATULATION: "icon/action/congratulation.tga",
    EMOTION_FORGIVE: "icon/action/forgive.tga",
    EMOTION_ANGRY: "icon/action/angry.tga",
    EMOTION_ATTRACTIVE: "icon/action/attractive.tga",
    EMOTION_SAD: "icon/action/sad.tga",
    EMOTION_SHY: "icon/action/shy.tga",
    EMOTION_CHEERUP: "icon/action/cheerup.tga",
    EMOTION_BANTER: "icon/action/banter.tga",
    EMOTION_JOY: "icon/action/joy.tga",
    EMOTION_KISS: "d:/quor vuva/ui/game/windows/emotion_kiss.sub",
    EMOTION_FRENCH_KISS: "d:/quor vuva/ui/game/windows/emotion_french_kiss.sub",
    EMOTION_SLAP: "d:/quor vuva/ui/game/windows/emotion_slap.sub",
}

# Motion number to its file in a race model's "action/" folder; the same for every race.
ANI_DICT = {
    chr.MOTION_CLAP: "clap.msa",
    chr.MOTION_CHEERS_1: "cheers_1.msa",
    chr.MOTION_CHEERS_2: "cheers_2.msa",
    chr.MOTION_DANCE_1: "dance_1.msa",
    chr.MOTION_DANCE_2: "dance_2.msa",
    chr.MOTION_DANCE_3: "dance_3.msa",
    chr.MOTION_DANCE_4: "dance_4.msa",
    chr.MOTION_DANCE_5: "dance_5.msa",
    chr.MOTION_DANCE_6: "dance_6.msa",
    chr.MOTION_CONGRATULATION: "congratulation.msa",
    chr.MOTION_FORGIVE: "forgive.msa",
    chr.MOTION_ANGRY: "angry.msa",
    chr.MOTION_ATTRACTIVE: "attractive.msa",
    chr.MOTION_SAD: "sad.msa",
    chr.MOTION_SHY: "shy.msa",
    chr.MOTION_CHEERUP: "cheerup.msa",
    chr.MOTION_BANTER: "banter.msa",
    chr.MOTION_JOY: "joy.msa",
    chr.MOTION_KISS_WITH_WARRIOR: "kiss_with_warrior.msa",
    chr.MOTION_KISS_WITH_ASSASSIN: "kiss_with_assassin.msa",
    chr.MOTION_KISS_WITH_SURA: "kiss_with_sura.msa",
    chr.MOTION_KISS_WITH_SHAMAN: "kiss_with_shaman.msa",
    chr.MOTION_FRENCH_KISS_WITH_WARRIOR: "french_kiss_with_warrior.msa",
    chr.MOTION_FRENCH_KISS_WITH_ASSASSIN: "french_kiss_with_assassin.msa",
    chr.MOTION_FRENCH_KISS_WITH_SURA: "french_kiss_with_sura.msa",
    chr.MOTION_FRENCH_KISS_WITH_SHAMAN: "french_kiss_with_shaman.msa",
    chr.MOTION_SLAP_HIT_WITH_WARRIOR: "slap_hit.msa",
    chr.MOTION_SLAP_HIT_WITH_ASSASSIN: "slap_hit.msa",
    chr.MOTION_SLAP_HIT_WITH_SURA: "slap_hit.msa",
    chr.MOTION_SLAP_HIT_WITH_SHAMAN: "slap_hit.msa",
    chr.MOTION_SLAP_HURT_WITH_WARRIOR: "slap_hurt.msa",
    chr.MOTION_SLAP_HURT_WITH_ASSASSIN: "slap_hurt.msa",
    chr.MOTION_SLAP_HURT_WITH_SURA: "slap_hurt.msa",
    chr.MOTION_SLAP_HURT_WITH_SHAMAN: "slap_hurt.msa",
}

if app.ENABLE_WOLFMAN_CHARACTER:
    # The character module has these motions only in a build with the fifth class.
    ANI_DICT.update({
        getattr(chr, "MOTION_FRENCH_KISS_WITH_WOLFMAN"): "french_kiss_with_wolfman.msa",
        getattr(chr, "MOTION_KISS_WITH_WOLFMAN"): "kiss_with_wolfman.msa",
        getattr(chr, "MOTION_SLAP_HIT_WITH_WOLFMAN"): "slap_hit.msa",
        getattr(chr, "MOTION_SLAP_HURT_WITH_WOLFMAN"): "slap_hurt.msa",
    })


def RegisterEmotionAnis(path):
    actionPath = path + "action/"
    weddingPath = path + "wedding/"

    __RegisterSharedEmotionAnis(chr.MOTION_MODE_GENERAL, actionPath)
    # The wedding dress plays the same emotions, from the same folder.
    __RegisterSharedEmotionAnis(chr.MOTION_MODE_WEDDING_DRESS, actionPath)

    chrmgr.SetPathName(weddingPath)
    chrmgr.RegisterMotionMode(chr.MOTION_MODE_WEDDING_DRESS)
    chrmgr.RegisterMotionData(chr.MOTION_MODE_WEDDING_DRESS, chr.MOTION_WAIT, "wait.msa")
    chrmgr.RegisterMotionData(chr.MOTION_MODE_WEDDING_DRESS, chr.MOTION_WALK, "walk.msa")
    # Running in the wedding dress plays the walk.
    chrmgr.RegisterMotionData(chr.MOTION_MODE_WEDDING_DRESS, chr.MOTION_RUN, "walk.msa")


def __RegisterSharedEmotionAnis(mode, path):
    chrmgr.SetPathName(path)
    chrmgr.RegisterMotionMode(mode)

    for key, val in ANI_DICT.items():
        chrmgr.RegisterMotionData(mode, key, val)


def RegisterEmotionIcons():
    for key, val in ICON_DICT.items():
        player.RegisterEmotionIcon(key, val)
