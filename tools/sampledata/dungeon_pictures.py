"""The pictures of the dungeon list window, the boss damage table and the ranking window: the
dungeon window's two frames in the size its layout leaves them, its buttons, list rows, page bar
and page buttons under the dungeon folder, the ticket slot's placeholder; the damage table's
empire flags, the face of an unknown race and the orange gauge of its layout; the ranking
window's panels, category buttons, group headers, empire flags and claim button; the reward
window's entry background, column headers and empty icon; the duel tournament window's eye,
countdown and vs images and its two colours of HP gauge frames, and the admin panel's type box."""
from sample_images import png, sub_sprite, tga

DUNGEON_FOLDER = "dungeoninfo/"
# Fill colours by picture; the mouse-over and pressed states are lighter and darker.
_STATES = (("n", 0), ("h", 0x202020), ("d", -0x101010))


def _states(files, stem, width, height, argb):
    for state, shade in _STATES:
        files[DUNGEON_FOLDER + "%s-%s.png" % (stem, state)] = png(width, height, argb + shade)


def dungeon_window_pictures():
    files = {
        DUNGEON_FOLDER + "sol-thin.png": png(362, 318, 0xFF2A2418),
        DUNGEON_FOLDER + "sag-thin.png": png(256, 318, 0xFF30281C),
        DUNGEON_FOLDER + "sag-thin2.png": png(256, 318, 0xFF1C2830),
        DUNGEON_FOLDER + "page_btn.tga": tga(56, 28, 0x40FFFFFF),
    }
    _states(files, "btn", 116, 24, 0xFF705030)
    _states(files, "btn2", 240, 24, 0xFF507030)
    _states(files, "list", 329, 47, 0xFF403828)
    for page, argb in enumerate((0xFF604020, 0xFF206040, 0xFF204060)):
        files[DUNGEON_FOLDER + "page_%d.png" % page] = png(210, 38, argb)
    files.update(sub_sprite("d:/quor vuva/ui/pet/skill_button/skill_enable_button.sub", 32, 32, 0xFF606060))
    return files


def boss_damage_table_pictures():
    files = {"d:/quor vuva/ui/public/emp%d.tga" % empire: tga(20, 14, argb)
             for empire, argb in ((1, 0xFFC03030), (2, 0xFFC0C030), (3, 0xFF3050C0))}
    files["icon/item/70104_rank.png"] = png(16, 16, 0xFF909090)
    # The layout's gauges start orange until a table makes them red.
    files["d:/quor vuva/ui/pattern/gauge_orange.tga"] = tga(16, 7, 0xFFE08020)
    return files


RANKING_FOLDER = "ranking/"
# The claim button: the layout puts it at x 146 of the detail panel and the reward slot at x 158,
# so a button of this size stands left of the slot instead of over it.
RANKING_CLAIM_SIZE = (12, 20)


def ranking_window_pictures():
    files = {
        RANKING_FOLDER + "sag-panel.png": png(370, 312, 0xFF2A2418),
        RANKING_FOLDER + "detay-img.png": png(200, 56, 0xFF30281C),
        RANKING_FOLDER + "render.png": png(200, 257, 0xFF1C2830),
        RANKING_FOLDER + "menu-title.png": png(199, 21, 0xFF604020),
    }
    for state, shade in _STATES:
        files[RANKING_FOLDER + "min-btn-%s.png" % state] = png(169, 21, 0xFF403828 + shade)
        files[RANKING_FOLDER + "btn-%s.png" % state] = png(*RANKING_CLAIM_SIZE, 0xFF705030 + shade)
    for empire, argb in ((1, 0xFFC03030), (2, 0xFFC0C030), (3, 0xFF3050C0)):
        files[RANKING_FOLDER + "flag/%d.png" % empire] = png(20, 14, argb)
    for number, argb in ((1, 0xFFE0C040), (2, 0xFFF0E080)):
        files["d:/quor vuva/ui/pattern/q_mark_0%d.tga" % number] = tga(16, 16, argb)
    return files


def reward_window_pictures():
    return {
        "reward_info/item.png": png(438, 78, 0xFF30281C),
        "reward_info/title_1.png": png(310, 22, 0xFF604020),
        "reward_info/title_2.png": png(104, 22, 0xFF604020),
        "reward_info/icons/bos.png": png(80, 56, 0xFF404040),
    }


def duel_window_pictures():
    files = {
        "pvp_duel/eye.tga": tga(16, 12, 0xFFE0E0E0),
        "pvp_duel/loading.tga": tga(40, 40, 0xA0FFFFFF),
        "pvp_duel/vs.tga": tga(37, 40, 0xFFC04040),
        "d:/quor vuva/ui/pattern/select_image.tga": tga(120, 20, 0xFF303030),
    }
    for folder, argb in (("hp_red", 0xFFC03030), ("hp_green", 0xFF30C030)):
        for frame in range(1, 9):
            files["pvp_duel/%s/%02d.tga" % (folder, frame)] = tga(123, 11, argb + frame * 0x0404)
    return files


def files():
    return {**dungeon_window_pictures(), **boss_damage_table_pictures(), **ranking_window_pictures(),
            **reward_window_pictures(), **duel_window_pictures()}
