"""Sample data of the treasure-hunt windows: the event window's and the round reward list's
pictures (buttons, arrows, the chest and its lock, gold and key icons, the claim glow), the
pictures of the two layout modules that nothing loads, the reward table and description files,
and the windows' game and interface texts."""
from sample_images import framed_tga, png, sub_sprite, _framed_sprite

LEYLA = "d:/quor vuva/ui/game/treasure_hunt/leyla/"
FATAL_FURY = "d:/quor vuva/ui/game/fatal_fury/"
EVENT = "d:/quor vuva/ui/game/treasure_hunt/event/"
REWARD_LIST = EVENT + "reward_list/"
GIRIS_BOARD = "d:/quor vuva/ui/login_ui/gorunum_2/girisboard_"

# Button kinds: the board's set, search and reset buttons and the round list's claim button.
_BUTTON_SIZES = {"n": (114, 34), "p": (142, 34), "k": (80, 34), "g": (298, 34)}
_BUTTON_FACES = (0xFF6A4A22, 0xFF8A6432, 0xFF4A3416, 0xFF3A3632)


def _png_button(files, pattern, size, faces):
    for state, argb in enumerate(faces):
        files[pattern % state] = png(size[0], size[1], argb)


def pictures():
    files = {}
    for kind, size in _BUTTON_SIZES.items():
        _png_button(files, LEYLA + "dugme_" + kind + "_%d.png", size, _BUTTON_FACES)
    for direction in ("sol", "sag"):
        _png_button(files, LEYLA + "ok_" + direction + "_%d.png", (24, 24), _BUTTON_FACES)
    files[LEYLA + "sandik_zemin.png"] = png(216, 216, 0xFF2A2016)
    files[LEYLA + "tur_zemin.png"] = png(216, 128, 0xFF2A2016)
    files[LEYLA + "kilit_kucuk.png"] = png(14, 16, 0xFFB0B0B0)
    files[LEYLA + "altin.png"] = png(32, 32, 0xFFE0B040)
    files[LEYLA + "anahtar.png"] = png(32, 32, 0xFFC0C0C0)
    files[LEYLA + "tik.png"] = png(16, 16, 0xFF70CC5C)
    files[LEYLA + "parilti_g.png"] = png(304, 40, 0x80FFD060)
    files[FATAL_FURY + "sorel2_baslik.png"] = png(301, 40, 0xFF5A3A1A)
    files[FATAL_FURY + "lock.png"] = png(32, 36, 0xFFB0B0B0)
    for state, argb in enumerate((0xFF802020, 0xFFA03030, 0xFF601010)):
        files[FATAL_FURY + "gui_close_btn_%d.png" % state] = png(16, 16, argb)
    # The decorated board both windows are drawn on: 7-pixel corners and edges.
    for part in ("LeftTop", "LeftBottom", "RightTop", "RightBottom", "Left", "Right", "Top", "Bottom"):
        files[GIRIS_BOARD + part + ".png"] = png(7, 7, 0xFF8A6A3A)
    # The blessing icon's fallback when the affect sprite cannot be loaded.
    files["icon/item/25040.tga"] = framed_tga(32, 32, 0xFFC08030, 0xFF603010)
    files.update(layout_pictures())
    return files


def layout_pictures():
    """The pictures of the two treasure-hunt layout modules."""
    files = {}
    for name, size in (("main_title.sub", (160, 24)), ("reward_slot.sub", (162, 162)),
                       ("gold_count_bg.sub", (110, 24)), ("gold_icon.sub", (20, 20)), ("gold_text_bg.sub", (39, 18)),
                       ("accumulate_count_bg.sub", (110, 24)), ("main_bg_line.sub", (2, 200)),
                       ("key_icon.sub", (18, 18)), ("key_count_text_bg.sub", (35, 18))):
        files.update(sub_sprite(EVENT + name, size[0], size[1], 0xFF3A3020))
    for name, size in (("slots_bg.sub", (226, 136)), ("accumulate_count_bg.sub", (110, 24)),
                       ("accumulate_count_text_bg.sub", (40, 22))):
        files.update(sub_sprite(REWARD_LIST + name, size[0], size[1], 0xFF3A3020))
    for name in ("accumulate_count_prev_default", "accumulate_count_prev_over", "accumulate_count_prev_down",
                 "accumulate_count_next_default", "accumulate_count_next_over", "accumulate_count_next_down",
                 "accumulate_reward_list_prev_default", "accumulated_reward_list_prev_down",
                 "accumulate_reward_list_next_default", "accumulate_reward_list_next_down"):
        files.update(_framed_sprite(REWARD_LIST + name + ".sub", 20, 20, 0xFF6A4A22, 0xFFE0C080))
    for name in ("reward_on_btn_default", "reward_on_btn_over", "reward_on_btn_down", "reward_off_btn_default"):
        files.update(_framed_sprite(REWARD_LIST + name + ".sub", 110, 22, 0xFF6A4A22, 0xFFE0C080))
    return files


REWARD_TABLE = """# The treasure-hunt board's rewards: slot, item number, count.
Group event_reward
{
\t0\t27001\t5
\t1\t27004\t5
\t2\t70618\t1
\t3\t27001\t20
\t4\t19\t1
}
"""

DESCRIPTION = """Collect Leyla gold by hunting in the village.[ENTER]
Open a reward board for gold, search it for rewards[ENTER]and finish rounds to earn the round rewards.
"""


def files(locale_folder):
    """The reward table the board reads first, and the event's description in the locale folder."""
    return {"locale/common/treasure_hunt.txt": REWARD_TABLE, locale_folder + "/treasure_hunt_desc.txt": DESCRIPTION}


def game_texts():
    """The treasure-hunt windows' game texts: key, text and formatter kind (none: the windows fill
    their values in themselves, with the directives their messages take)."""
    return [
        ("TREASURE_HUNT_EVENT_ON", "The treasure hunt has begun.", ""),
        ("TREASURE_HUNT_EVENT_NOTICE_CAN_GET_ACCUMULATED_REWARD", "A round reward is waiting for you.", ""),
        ("TREASURE_HUNT_EVENT_NOTICE_REMAIN_BUFF", "Round %d: %d blessings left.", ""),
        ("TREASURE_HUNT_EVENT_NOTICE_EXHAUSTED_BUFF", "No blessings are left.", ""),
        ("TREASURE_HUNT_EVENT_NOT_ENOUGH_DRAGON_SOUL_INVENTORY_SPACE", "Your dragon stone inventory is full.", ""),
        ("TREASURE_HUNT_EVENT_CANNOT_ENTER_DUNGEON_MAX_GOLD", "You cannot enter with more than %s Leyla gold.", ""),
        ("TREASURE_HUNT_DUNGEON_REMAINING_TIME", "Time left in the dungeon: %s", ""),
        ("TREASURE_HUNT_DUNGEON_OVER_TIME", "The dungeon time is over.", ""),
        ("TREASURE_HUNT_DUNGEON_FIND_TREASURE_BOX", "You found the treasure chest!", ""),
        ("TREASURE_HUNT_DUNGEON_GIVE_REWARD_GOLD", "You received %d Leyla gold.", ""),
        ("TREASURE_HUNT_DUNGEON_ESCORT_START_1", "Escort the goblin to the chest.", ""),
        ("TREASURE_HUNT_DUNGEON_ESCORT_START_2", "Keep the goblin alive.", ""),
        ("TREASURE_HUNT_DUNGEON_GET_GOLD_IN_DUNGEON_WHEN_MOB_KILL", "+%d Leyla gold", ""),
        ("TREASURE_HUNT_DUNGEON_CANNOT_GET_GOLD_IN_DUNGEON", "No Leyla gold drops in the dungeon.", ""),
        ("TREASURE_HUNT_DUNGEON_REPLAY_ESCORT", "The escort starts again.", ""),
        ("TREASURE_HUNT_DUNGEON_GIVEUP_1", "You gave up the dungeon.", ""),
        ("TREASURE_HUNT_DUNGEON_GIVEUP_2", "Your group gave up the dungeon.", ""),
        ("TREASURE_HUNT_EVENT_CANNOT_ENTER_DUNGEON_LEVEL", "Your level is too low for the dungeon.", ""),
        ("TREASURE_HUNT_EVENT_CANNOT_ENTER_DUNGEON_PARTY", "You cannot enter the dungeon in a group.", ""),
        ("TREASURE_HUNT_EVENT_CANNOT_RESET_REWARD_LIST", "The reward board cannot be reset now.", ""),
        ("TREASURE_HUNT_EVENT_CANNOT_REWARD_RESET", "Take a reward before you reset the board.", ""),
        ("TREASURE_HUNT_EVENT_INCREASE_ACCUMULATED_COUNT", "Round %d completed.", ""),
        ("TREASURE_HUNT_EVENT_NOT_ENOUGH_GOLD", "You do not have enough Leyla gold.", ""),
        ("TREASURE_HUNT_EVENT_NOT_ENOUGH_INVENTORY_SPACE", "Your inventory is full.", ""),
        ("TREASURE_HUNT_EVENT_NOT_ENOUGH_MASTER_KEY", "You have no Leyla key.", ""),
        ("TREASURE_HUNT_EVENT_CANNOT_INCREASE_ACCUMULATED_COUNT", "The round count is at its limit.", ""),
        ("TREASURE_HUNT_EVENT_CANNOT_USE_DUNGEON_TICKET_PLACE", "The ticket cannot be used here.", ""),
        ("TREASURE_HUNT_EVENT_GOLD_ICON_TOOLTIP_1", "Leyla gold from the village's monsters", ""),
        ("TREASURE_HUNT_EVENT_GOLD_ICON_TOOLTIP_2", "You can hold at most %d.", ""),
        ("TREASURE_HUNT_EVENT_SET_REWARD_BUTTON_TOOLTIP_1", "Open a reward board", ""),
        ("TREASURE_HUNT_EVENT_SET_REWARD_BUTTON_TOOLTIP_2", "Costs %d Leyla gold.", ""),
        ("TREASURE_HUNT_EVENT_REWARD_BUTTON_TOOLTIP_1", "Search the board", ""),
        ("TREASURE_HUNT_EVENT_REWARD_BUTTON_TOOLTIP_2", "The first reward is free, then one key each.", ""),
        ("TREASURE_HUNT_EVENT_RESET_BUTTON_TOOLTIP", "Reset the board for a new one.", ""),
        ("TREASURE_HUNT_EVENT_SHOW_ACCUMULATE_REWARD_BUTTON_TOOLTIP", "Show the round rewards.", ""),
    ]


def interface_texts():
    """The treasure-hunt layouts' and buttons' interface texts: key and text."""
    return [
        ("TREASURE_HUNT_EVENT_TITLE", "Treasure hunt"),
        ("TREASURE_HUNT_EVENT_REWARD_LIST", "Rewards"),
        ("TREASURE_HUNT_EVENT_GOLD", "Leyla gold"),
        ("TREASURE_HUNT_EVENT_ACCUMULATE_COUNT", "Rounds"),
        ("TREASURE_HUNT_BTN_SET_REWARD", "Open board"),
        ("TREASURE_HUNT_BTN_SEARCH", "Search"),
        ("TREASURE_HUNT_BTN_ROUND_LIST", "Round rewards"),
        ("TREASURE_HUNT_BTN_RESET", "Reset"),
    ]
