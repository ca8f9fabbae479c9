"""Placeholder images of the sample data set: plain pictures in the size their windows draw
them, and ".sub" sprites over a picture of their own, as the interface packs hold them. Each
entry maps a pack file name to its bytes."""
import math
import os
import struct

import layout_sources
from drawing import Canvas
from drawing import shade as lighter


def tga(width, height, argb):
    """An uncompressed 32-bit picture of one colour, rows top-down."""
    header = struct.pack("<BBBHHBHHHHBB", 0, 0, 2, 0, 0, 0, 0, 0, width, height, 32, 0x28)
    pixel = bytes((argb & 0xFF, (argb >> 8) & 0xFF, (argb >> 16) & 0xFF, (argb >> 24) & 0xFF))
    return header + pixel * (width * height)


def sub_sprite(name, width, height, argb):
    """The sprite file and the picture beside it that it cuts whole."""
    folder, base = os.path.split(name)
    image = base.rsplit(".", 1)[0] + ".tga"
    sprite = "title subimage\nversion 2.0\nimage %s\nleft 0\ntop 0\nright %d\nbottom %d\n" % (image, width, height)
    return {name: sprite.encode("ascii"), folder + "/" + image: tga(width, height, argb)}


# The emotion icons the emotion module registers (32 x 32, the character window's slot size),
# each a colour of its own so the slots tell them apart.
_EMOTION_SPRITES = ("clap", "cheers_1", "cheers_2", "kiss", "french_kiss", "slap")
_EMOTION_PICTURES = ("dance1", "dance2", "dance3", "dance4", "dance5", "dance6", "congratulation", "forgive", "angry",
                     "attractive", "sad", "shy", "cheerup", "banter", "joy")


def _colour(index):
    return 0xFF000000 | ((40 + 37 * index) % 256) << 16 | ((90 + 71 * index) % 256) << 8 | (150 + 23 * index) % 256


def emotion_icons():
    files = {}
    for index, name in enumerate(_EMOTION_SPRITES):
        files.update(sub_sprite("d:/quor vuva/ui/game/windows/emotion_%s.sub" % name, 32, 32, _colour(index)))
    for index, name in enumerate(_EMOTION_PICTURES, len(_EMOTION_SPRITES)):
        files["icon/action/%s.tga" % name] = tga(32, 32, _colour(index))
    return files


def framed_tga(width, height, fill, frame):
    """A filled picture with a one-pixel frame, recognisable as a button face."""
    header = struct.pack("<BBBHHBHHHHBB", 0, 0, 2, 0, 0, 0, 0, 0, width, height, 32, 0x28)
    rows = bytearray()
    for y in range(height):
        for x in range(width):
            argb = frame if x in (0, width - 1) or y in (0, height - 1) else fill
            rows += bytes((argb & 0xFF, (argb >> 8) & 0xFF, (argb >> 16) & 0xFF, (argb >> 24) & 0xFF))
    return header + bytes(rows)


# The face frame lies over the race face (the face 4 pixels in from the frame's edge): only its
# rim is drawn, so the face shows through its middle.
FACE_FRAME_SIZE, FACE_FRAME_RIM = 50, 4


def _face_frame(name, argb):
    files = sub_sprite(name, FACE_FRAME_SIZE, FACE_FRAME_SIZE, argb)
    folder, base = os.path.split(name)
    rim, size = FACE_FRAME_RIM, FACE_FRAME_SIZE
    header = struct.pack("<BBBHHBHHHHBB", 0, 0, 2, 0, 0, 0, 0, 0, size, size, 32, 0x28)
    rows = bytearray()
    for y in range(size):
        for x in range(size):
            inside = rim <= x < size - rim and rim <= y < size - rim
            pixel = 0 if inside else argb
            rows += bytes((pixel & 0xFF, (pixel >> 8) & 0xFF, (pixel >> 16) & 0xFF, (pixel >> 24) & 0xFF))
    files[folder + "/" + base.rsplit(".", 1)[0] + ".tga"] = header + bytes(rows)
    return files


def _framed_sprite(name, width, height, fill, frame):
    files = sub_sprite(name, width, height, fill)
    folder, base = os.path.split(name)
    files[folder + "/" + base.rsplit(".", 1)[0] + ".tga"] = framed_tga(width, height, fill, frame)
    return files


# The in-game reminder buttons (big "plus" faces, 32 x 32, one shade per state), the currency
# icons beside the money dialog's fields, and the title bar with its close button that the
# input and money dialogs' boards carry.
WINDOWS = "d:/quor vuva/ui/game/windows/"
PATTERN = "d:/quor vuva/ui/pattern/"
PUBLIC = "d:/quor vuva/ui/public/"


def common_dialog_pictures():
    files = {}
    # The right end without the close button's notch, for title bars whose close button is hidden.
    for part in ("left", "center", "right", "right_02"):
        files[PATTERN + "titlebar_%s.tga" % part] = tga(32, 23, 0xFF6A2020)
    # Every board's close button: 14 pixels leave the whisper dialog's minimise button beside it.
    for state, fill in ((1, 0xFF802020), (2, 0xFFB03030), (3, 0xFF601818)):
        files.update(sub_sprite(PUBLIC + "close_button_0%d.sub" % state, 14, 14, fill))
    for state, fill in (("up", 0xFF2A6A2A), ("over", 0xFF3A8A3A), ("down", 0xFF1A4A1A)):
        files.update(_framed_sprite(WINDOWS + "btn_bigplus_%s.sub" % state, 32, 32, fill, 0xFFE0E0E0))
    files.update(_framed_sprite(WINDOWS + "money_icon.sub", 16, 14, 0xFFD0A020, 0xFF604000))
    files.update(_framed_sprite(WINDOWS + "cheque_icon.sub", 16, 14, 0xFF40A0D0, 0xFF004060))
    return files


def png(width, height, argb):
    """A 32-bit PNG of one colour, for the pictures the layouts name with a ".png" extension."""
    import zlib

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    pixel = bytes(((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF, (argb >> 24) & 0xFF))
    rows = b"".join(b"\0" + pixel * width for _ in range(height))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")


# Buttons of the small system dialogs, by file stem: size and the colour of the first state (the
# mouse-over and pressed states are lighter and darker).
_DIALOG_BUTTONS = {"small_button": (43, 21), "large_button": (88, 21), "xlarge_button": (180, 25)}


def system_dialog_pictures():
    """The pictures the restart, channel, music, help, maintenance, skill choice and option
    windows name."""
    files = {}
    for stem, (width, height) in _DIALOG_BUTTONS.items():
        for state, argb in ((1, 0xFF505050), (2, 0xFF707070), (3, 0xFF303030)):
            files.update(sub_sprite("%s%s_0%d.sub" % (PUBLIC, stem, state), width, height, argb))
    for state, argb in (("n", 0xFF306030), ("h", 0xFF409040), ("d", 0xFF204020)):
        files["skill/btn-%s.png" % state] = png(131, 25, argb)
    for index, job in enumerate(("warrior", "assassin", "sura", "shaman")):
        files["skill/%s.png" % job] = png(269, 118, _colour(index))
    files["d:/quor vuva/ui/sorel_maintenance/panel.tga"] = tga(256, 106, 0xE0201810)
    files["minimap/sorel2_logo.png"] = png(64, 64, 0xFFC09040)
    files["d:/quor vuva/ui/pattern/help_stick.tga"] = tga(2, 96, 0xFFE0E0E0)
    for colour, argb in (("red", 0xFFD02020), ("lime", 0xFF80FF00)):
        files["d:/quor vuva/ui/pattern/gauge_%s.tga" % colour] = tga(16, 7, argb)
    for part in ("left", "center", "right"):
        files["d:/quor vuva/ui/pattern/gauge_slot_%s.tga" % part] = tga(16, 7, 0xFF101010)
    files.update(sub_sprite("d:/quor vuva/ui/game/windows/sliderbar.sub", 100, 8, 0xFF303050))
    files.update(sub_sprite("d:/quor vuva/ui/game/windows/sliderbar_cursor.sub", 10, 8, 0xFFC0C0C0))
    return files


# The button states of the model previews: up, over (and down), disabled.
_PREVIEW_STATES = (0xFF405060, 0xFF6080A0, 0xFF303030)


def render_preview_pictures():
    """The model previews' pictures under "render/": race and gender buttons, the motion
    drop-down, replay and search buttons, the view's background and the search rows' frame."""
    files = {"render/preview_back.tga": tga(64, 64, 0xFF202830),
             "render/class_image.tga": framed_tga(120, 18, 0xFF101010, 0xFF808080),
             "render/board/base.tga": tga(7, 7, 0xFF101418)}
    for state, fill in enumerate(_PREVIEW_STATES):
        for race in range(4):
            files["render/face/race_%d_%d.tga" % (race, state)] = framed_tga(45, 45, fill, _colour(race))
        for gender in range(2):
            files["render/gender/%d_%d.tga" % (gender, state)] = framed_tga(42, 42, fill, _colour(4 + gender))
        files["render/refresh_%d.tga" % state] = framed_tga(22, 22, fill, 0xFFC0C0C0)
        files["render/search_btn_%d.tga" % state] = framed_tga(17, 17, fill, 0xFFC0C0C0)
    for side in ("left_top", "left_bottom", "right_top", "right_bottom"):
        files["render/board/corner_%s.tga" % side] = tga(7, 7, 0xFF8090A0)
    for side in ("left", "right", "top", "bottom"):
        files["render/board/%s.tga" % side] = tga(7, 7, 0xFF607080)
    return files


def _button_states(files, pattern, width, height, colours):
    for state, argb in zip((1, 2, 3), colours):
        files.update(sub_sprite(pattern % state, width, height, argb))


_BUTTON_COLOURS = (0xFF505050, 0xFF707070, 0xFF303030)


def chat_pictures():
    """The chat window's buttons, sizing bar and auto-chat button, the chat log window's title bar
    and tabs (its close button and the bar's corner marks are every board's), and the candidate
    windows' frames and row numbers."""
    files = {}
    taskbar = "d:/quor vuva/ui/game/taskbar/"
    for name in ("Send_Whisper_Button_0%d.sub", "Open_Chat_Log_Button_0%d.sub", "Send_Chat_Button_0%d.sub"):
        _button_states(files, taskbar + name, 20, 20, _BUTTON_COLOURS)
    for state, argb in zip(("normal", "hover", "down"), _BUTTON_COLOURS):
        files["d:/quor vuva/ui/chat/stop_chat_%s.png" % state] = png(20, 20, argb)
    for state, argb in zip("nhd", _BUTTON_COLOURS):
        files["taskbar/pm-%s.png" % state] = png(20, 20, argb)
    pattern = "d:/quor vuva/ui/pattern/"
    for part in ("left", "right", "middle"):
        files[pattern + "chat_bar_%s.tga" % part] = tga(64, 22, 0xFF604830)
        files[pattern + "chatlogwindow_titlebar_%s.tga" % part] = tga(32, 22, 0xFF403020)
    for part in ("left", "center", "right"):
        files["locale/ae/ui/pattern/titlebar_%s.tga" % part] = tga(32, 22, 0xFF403020)
    ingame = "d:/quor vuva/ui/ingame/"
    files[ingame + "chat_deco.tga"] = tga(120, 10, 0xFF806040)
    public = "d:/quor vuva/ui/public/"
    _button_states(files, public + "xsmall_button_0%d.sub", 43, 17, _BUTTON_COLOURS)
    files.update(sub_sprite(public + "HorizontalCandidateBoard.sub", 155, 25, 0xFF202020))
    ime = pattern + "ime/"
    for corner in ("LeftTop", "LeftBottom", "RightTop", "RightBottom"):
        files[ime + "corner_%s.tga" % corner] = tga(3, 3, 0xFF808080)
    for line in ("Left", "Right", "Top", "Bottom"):
        files[ime + "bar_%s.tga" % line] = tga(16, 16, 0xFF808080)
    for number in range(1, 11):
        files[ime + "%d.tga" % number] = tga(8, 8, _colour(number))
    return files


def whisper_pictures():
    """The whisper dialog's buttons, name slot and game-master mark, its thin board and thin
    scroll bars, and the bulk whisper window's buttons."""
    files = {}
    public = "d:/quor vuva/ui/public/"
    for name, size in (("large_button_0%d.sub", (88, 21)), ("minimize_button_0%d.sub", (14, 14)),
                       ("xlarge_thin_button_0%d.sub", (60, 18))):
        _button_states(files, public + name, size[0], size[1], _BUTTON_COLOURS)
    for kind in ("thin", "small_thin"):
        for part in ("middle", "up", "down"):
            _button_states(files, public + "scrollbar_%s_%s_button_0%%d.sub" % (kind, part), 10, 10, _BUTTON_COLOURS)
    files.update(sub_sprite(public + "Parameter_Slot_05.sub", 130, 18, 0xFF101010))
    files["locale/common/effect/quorred.tga"] = tga(150, 60, 0xFFC02020)
    for state, argb in zip("nhd", _BUTTON_COLOURS):
        files["button/block_%s.png" % state] = png(20, 20, argb)
        files["button/add_friend_%s.png" % state] = png(20, 20, argb)
    _button_states(files, "d:/quor vuva/ui/game/myshop_deco/select_btn_0%d.sub", 130, 25, _BUTTON_COLOURS)
    pattern = "d:/quor vuva/ui/pattern/"
    for corner in ("LeftTop", "LeftBottom", "RightTop", "RightBottom"):
        files[pattern + "ThinBoard_Corner_%s.tga" % corner] = tga(16, 16, 0xFF909090)
    for line in ("Left", "Right", "Top", "Bottom"):
        files[pattern + "ThinBoard_Line_%s.tga" % line] = tga(16, 16, 0xFF909090)
    return files


def messenger_pictures():
    """The messenger window's list icons and its five action buttons with their disabled look."""
    files = {}
    windows = "d:/quor vuva/ui/game/windows/"
    for name, argb in (("online", 0xFF30C030), ("offline", 0xFF606060), ("open", 0xFFC0C0C0), ("close", 0xFF808080)):
        files.update(sub_sprite(windows + "messenger_list_%s.sub" % name, 14, 14, argb))
    for stem in ("add_friend", "whisper", "delete", "block", "guild"):
        _button_states(files, windows + "messenger_%s_0%%d.sub" % stem, 28, 28, _BUTTON_COLOURS)
        files.update(sub_sprite(windows + "messenger_%s_04.sub" % stem, 28, 28, 0xFF202020))
    return files


def party_pictures():
    """The party member board's state buttons and bonus icons, the leader's role row and the
    party menu's buttons and toggle."""
    files = {}
    windows = "d:/quor vuva/ui/game/windows/"
    for name in ("party_state_normal", "party_state_leader", "party_state_attacker", "party_state_berserker",
                 "party_state_tanker", "party_state_defender", "party_state_buffer", "party_state_skill_master",
                 "party_skill_warp", "party_expel"):
        _button_states(files, windows + name + "_0%d.sub", 20, 20, _BUTTON_COLOURS)
    for index, name in enumerate(("experience", "attackgrade", "defencegrade", "timebonus", "regenbonus",
                                  "increasearea_150", "increasearea_200")):
        files.update(sub_sprite(windows + "party_affect_%s.sub" % name, 10, 10, _colour(index)))
    for name in ("Party_Skill_Heal", "Party_Disband", "Party_Exit"):
        _button_states(files, windows + name + "_0%d.sub", 32, 32, _BUTTON_COLOURS)
    for name in ("Party_Menu_Open", "Party_Menu_Close"):
        _button_states(files, windows + name + "_0%d.sub", 30, 14, _BUTTON_COLOURS)
    return files


def notice_pictures():
    """The big notice board's three frame pieces."""
    files = {}
    for index in range(3):
        files.update(sub_sprite("season1/interface/oxevent/frame_%d.sub" % index, 256, 79, 0xFF806040))
    return files


def game_option_pictures():
    """The frame of the categorised game options window: its content background, the search
    field and its buttons, and the sky box choices."""
    files = {"new_game_options/bg.tga": framed_tga(560, 400, 0xFF181410, 0xFF806040),
             "new_game_options/search_bg.png": png(160, 24, 0xFF101010)}
    for state, argb in ((1, 0xFF405060), (2, 0xFF607080), (3, 0xFF304050)):
        files["new_game_options/btn_search_%d.png" % state] = png(24, 24, argb)
        files["new_game_options/search_btn_x_%d.png" % (state - 1)] = png(14, 14, argb)
    for number in range(1, 24):
        base = "new_game_options/skybox/sky%d" % number
        for suffix, argb in (("", _colour(number)), ("_1", 0xFF808080), ("_2", 0xFFE0C040)):
            files[base + suffix + ".png"] = png(56, 21, argb)
    return files


# The item tooltip's socket frames (silver and gold, 32 x 32 as the socket rows draw them) and
# the emoji its lines show inline: the sexes as their signs, the four classes as their initials
# on a coin of their colour, and the keys of the split hint as a Shift key and a mouse with its
# left button pressed.
_CLASS_EMOJI = (("warrior_m", "W", 0xFFB03030), ("assassin_w", "A", 0xFF308030), ("sura_m", "S", 0xFF6030A0),
                ("shaman_w", "H", 0xFF3060B0))
_KEY_FACE, _KEY_EDGE, _KEY_MARK = 0xFFE8E8E8, 0xFF505050, 0xFF202020


def _sex_emoji(female):
    canvas = Canvas(16, 16)
    colour = 0xFFF070A0 if female else 0xFF60A0F0
    canvas.circle(7, 6, 4.5, colour)
    # A ring: the middle cleared again (a transparent fill would blend into the colour).
    for y in range(16):
        for x in range(16):
            if (x - 7) ** 2 + (y - 6) ** 2 <= 2.5 * 2.5:
                canvas.pixels[y * 16 + x] = 0
    if female:
        canvas.line(7, 10, 7, 15, colour, 2)
        canvas.line(4, 13, 10, 13, colour, 2)
    else:
        canvas.line(10, 3, 14, -1, colour, 2)
        canvas.line(11, 1, 15, 1, colour, 2)
        canvas.line(14, 1, 14, 5, colour, 2)
    return canvas.png()


def _class_emoji(letter, colour):
    canvas = Canvas(16, 16)
    canvas.circle(7.5, 7.5, 7.5, colour)
    canvas.text(6 - 1, 4, letter, 0xFFFFFFFF)
    return canvas.png()


def _shift_key_emoji():
    canvas = Canvas(16, 16)
    canvas.rect(0, 0, 16, 16, _KEY_FACE)
    canvas.frame(0, 0, 16, 16, _KEY_EDGE)
    # The Shift key's upward arrow.
    canvas.polygon([(8, 2), (14, 8), (11, 8), (11, 14), (5, 14), (5, 8), (2, 8)], _KEY_MARK)
    return canvas.png()


def _left_click_emoji():
    canvas = Canvas(16, 16)
    canvas.rect(3, 1, 13, 15, _KEY_FACE)
    canvas.frame(3, 1, 13, 15, _KEY_EDGE)
    # The left button pressed, the line between the buttons and the wheel.
    canvas.rect(4, 2, 8, 7, 0xFFE04020)
    canvas.rect(8, 1, 9, 7, _KEY_EDGE)
    canvas.rect(3, 7, 13, 8, _KEY_EDGE)
    return canvas.png()


def item_tooltip_pictures():
    files = {}
    files.update(_framed_sprite(WINDOWS + "varek_slot_silver.sub", 32, 32, 0xFF303038, 0xFFC0C0C8))
    files.update(_framed_sprite(WINDOWS + "varek_slot_gold.sub", 32, 32, 0xFF383020, 0xFFFFC800))
    files["icon/emoji/female.png"] = _sex_emoji(True)
    files["icon/emoji/male.png"] = _sex_emoji(False)
    for name, letter, colour in _CLASS_EMOJI:
        files["icon/emoji/%s.png" % name] = _class_emoji(letter, colour)
    files["icon/emoji/key_shift.png"] = _shift_key_emoji()
    files["icon/emoji/key_lclick.png"] = _left_click_emoji()
    return files


# Every icon the affect row names, by file stem under "affect/": skill buffs, potions, mall
# bonuses, the lover grades, the horse states and the multi-farm mark.
_AFFECT_ICONS = (["s%d" % number for number in range(1, 17)]
                 + [str(number) for number in (0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 19, 20, 21,
                                               23, 24, 26, 28, 29, 31)]
                 + [str(number) for number in range(39, 56)] + [str(number) for number in range(57, 71)]
                 + ["c%d" % number for number in range(1, 6)] + ["h%d" % number for number in range(1, 14)])


def affect_pictures():
    """The affect row's icons (24 x 24, each a colour of its own, its word drawn over it by the
    window symbols), the refine buff sprite and the hide button's two looks, which the costume
    windows' hide toggles show too (17 x 15, the affect button's window)."""
    files = {}
    for index, stem in enumerate(_AFFECT_ICONS):
        files["affect/%s.png" % stem] = png(24, 24, _colour(index))
    files.update(sub_sprite("d:/quor vuva/ui/skill/common/affect/treasure_hunt_refine_buff.sub", 24, 24, 0xFFC08030))
    for look, argb in (("show", 0xFF40A040), ("hide", 0xFFA04040)):
        files["hidecostume/button_%s_0.tga" % look] = framed_tga(17, 15, argb, 0xFFE0E0E0)
        files["hidecostume/button_%s_1.tga" % look] = framed_tga(17, 15, argb | 0x00303030, 0xFFFFFFFF)
    return files


def target_board_pictures():
    """The target board's information, drop, auto-farm and costume-eye buttons, its action buttons
    (left-to-right and right-to-left), the element icons, the information board's separator and
    the drop grid's cell."""
    files = {}
    for stem, argb in (("xl_info_1_", 0xFF3060C0), ("share_", 0xFF30A060), ("click_", 0xFFC09030)):
        for state, shade in zip((1, 2, 3), (0, 0x202020, -0x101010)):
            files["target_button/%s%d.png" % (stem, state)] = png(16, 16, argb + shade)
    files["target_button/xl_eye_1.png"] = png(16, 16, 0xFFE0E0E0)
    _button_states(files, "d:/quor vuva/ui/public/small_thin_button_0%d.sub", 61, 18, _BUTTON_COLOURS)
    for index, word in enumerate(("elect", "fire", "ice", "wind", "earth", "dark")):
        files.update(sub_sprite("d:/quor vuva/ui/game/12zi/element/%s.sub" % word, 22, 22, _colour(index)))
    files["d:/quor vuva/ui/seperator.tga"] = _separator_tga(300, 20, 0xFF806040)
    files.update(sub_sprite("d:/quor vuva/ui/public/Slot_Base.sub", 32, 32, 0xFF202020))
    return files


def _separator_tga(width, height, argb):
    """A clear picture with a two-pixel line near its bottom: boards overlap it upwards."""
    header = struct.pack("<BBBHHBHHHHBB", 0, 0, 2, 0, 0, 0, 0, 0, width, height, 32, 0x28)
    line = bytes((argb & 0xFF, (argb >> 8) & 0xFF, (argb >> 16) & 0xFF, (argb >> 24) & 0xFF)) * width
    clear = bytes(4 * width)
    return header + b"".join(line if row in (height - 3, height - 2) else clear for row in range(height))


_MAP_NAME_PICTURES = ("a1", "a2", "a3", "b1", "b2", "b3", "c1", "c2", "c3", "a4", "b4", "c4", "snow1", "snow2",
                      "devil1_title", "frame1", "frame2", "desert1", "desert2", "milgyo", "monkey1", "monkey2",
                      "monkey3", "guild1", "guild2", "guild3", "trent", "trent02", "trent_a", "trent02_a", "a2_2",
                      "skipia", "devil_basement", "bay", "thunder", "dawn", "cape", "sd01", "sd02", "sd03",
                      "spider1", "wl", "nusluck")


def _shaded(argb, delta):
    """The colour with each of red, green and blue moved by delta, kept within 0 to 255."""
    channels = [min(255, max(0, ((argb >> shift) & 0xFF) + delta)) for shift in (16, 8, 0)]
    return (argb & 0xFF000000) | channels[0] << 16 | channels[1] << 8 | channels[2]


# The minimap draws the map first and its frame over it: the frame is clear over the round map
# (the map window at (4, 5), 128 x 128, cut to a circle of radius 62 by the minimap's filter).
MINIMAP_FRAME_SIZE = (136, 137)
MINIMAP_HOLE_CENTRE = (4 + 63.5, 5 + 63.5)
MINIMAP_HOLE_RADIUS = 62
MINIMAP_FRAME_FILL, MINIMAP_FRAME_EDGE = 0xFF203028, 0xFFA08050


def minimap_frame():
    """The minimap's frame: a board with a bevelled ring round the clear map circle."""
    width, height = MINIMAP_FRAME_SIZE
    c = Canvas(width, height, MINIMAP_FRAME_FILL)
    c.frame(0, 0, width, height, MINIMAP_FRAME_EDGE)
    cx, cy = MINIMAP_HOLE_CENTRE
    for y in range(height):
        for x in range(width):
            distance = math.hypot(x - cx, y - cy)
            if distance <= MINIMAP_HOLE_RADIUS:
                c.pixels[y * width + x] = 0
            elif distance <= MINIMAP_HOLE_RADIUS + 3:
                # A sunken well lit from the top left: its upper left rim in shadow.
                shadowed = (x - cx) + (y - cy) < 0
                c.pixels[y * width + x] = lighter(MINIMAP_FRAME_EDGE, -60 if shadowed else 40)
    return c


# The minimap's feature buttons sit on the rim of the round map: small round faces with a drawn
# symbol (a word does not fit in them), clear around the face so that the map shows between them.
MINIMAP_FEATURE_BUTTON_SIZE = 16
MINIMAP_FEATURE_SYMBOL = 0xFFF0E0B0
# (picture stem, symbol) of Button_1 to Button_5: ranking, battle pass, biologist, dungeon timer,
# events.
MINIMAP_FEATURE_BUTTONS = (("btn_ranking_%s", "podium"), ("btn_battlepass_%s", "star"), ("btn_bio_%s", "flask"),
                           ("btn_timer_%s", "clock"), ("event_%s", "exclamation"))


def _minimap_symbol(c, symbol, argb, face):
    if symbol == "podium":
        for left, right, top in ((2, 5, 8), (6, 10, 4), (11, 14, 6)):
            c.rect(left, top, right, 12, argb)
    elif symbol == "star":
        points = []
        for k in range(10):
            radius = 5.5 if k % 2 == 0 else 2.3
            angle = math.pi * k / 5 - math.pi / 2
            points.append((8 + radius * math.cos(angle), 8.5 + radius * math.sin(angle)))
        c.polygon(points, argb)
    elif symbol == "flask":
        c.rect(7, 2, 9, 7, argb)
        c.rect(6, 2, 10, 3, argb)
        c.polygon([(7, 6), (9, 6), (13, 13), (3, 13)], argb)
    elif symbol == "clock":
        c.circle(7.5, 7.5, 5.2, argb)
        c.circle(7.5, 7.5, 3.8, face)
        c.rect(7, 4, 8, 8, argb)
        c.rect(7, 7, 11, 8, argb)
    elif symbol == "exclamation":
        c.rect(7, 3, 9, 9, argb)
        c.rect(7, 10, 9, 12, argb)


def minimap_feature_button(face, symbol):
    """A round button face of the minimap's size with its symbol; clear outside the circle."""
    size = MINIMAP_FEATURE_BUTTON_SIZE
    c = Canvas(size, size, 0)
    centre = (size - 1) / 2.0
    c.circle(centre, centre, size / 2.0 - 0.5, MINIMAP_FRAME_EDGE)
    c.circle(centre, centre, size / 2.0 - 1.5, face)
    _minimap_symbol(c, symbol, MINIMAP_FEATURE_SYMBOL, face)
    return c


def minimap_pictures(locale_folder):
    """The minimap frame, its zoom, collapse, atlas and open buttons, the five feature buttons,
    the class and weapon icons of the kill bar, and one map name banner per banner file name
    (the locale's "milgyo2.TGA" keeps its upper-case extension)."""
    files = {}
    root = "d:/quor vuva/ui/minimap/"
    files.update(sub_sprite(root + "minimap.sub", 136, 137, 0))
    files[root + "minimap.tga"] = minimap_frame().tga()
    for stem, size in (("minimap_scaleup", 17), ("minimap_scaledown", 17), ("minimap_close", 16), ("atlas_open", 22)):
        for state, argb in zip(("default", "over", "down"), _BUTTON_COLOURS):
            files.update(_framed_sprite(root + "%s_%s.sub" % (stem, state), size, size, argb, 0xFFE0C080))
    files.update(_framed_sprite(root + "minimap_open_default.sub", 32, 32, 0xFF506050, 0xFFE0C080))
    for index, (stem, symbol) in enumerate(MINIMAP_FEATURE_BUTTONS):
        states = (1, 2, 3) if stem.startswith("event") else ("normal", "hover", "down")
        for state, shade in zip(states, (0, 32, -16)):
            face = _shaded(_colour(index), shade)
            files["minimap/" + stem % state + ".png"] = minimap_feature_button(face, symbol).png()
    for index, race in enumerate(("warrior_m", "assassin_w", "sura_m", "shaman_w", "warrior_w", "assassin_m",
                                  "sura_w", "shaman_m")):
        files["icon/emoji/%s.tga" % race] = tga(16, 16, _colour(10 + index))
    for index, weapon in enumerate(("fist", "sword", "dagger", "bow", "twohand", "bell", "fan")):
        files["icon/kill_bar/%s.tga" % weapon] = tga(16, 16, _colour(20 + index))
    for index, stem in enumerate(_MAP_NAME_PICTURES):
        files["%s/ui/mapname/%s.tga" % (locale_folder, stem)] = framed_tga(256, 48, _colour(index), 0xFFE0C080)
    files["%s/ui/mapname/milgyo2.TGA" % locale_folder] = framed_tga(256, 48, _colour(50), 0xFFE0C080)
    return files


# The world TV remote's key pictures: style and size, as the remote names them.
_REMOTE_KEYS = (("red", 42, 34), ("key", 42, 34), ("key", 44, 33), ("key", 54, 33), ("key", 48, 30),
                ("key", 44, 34), ("category", 72, 29))


def scroll_bar_and_board_pictures():
    """The widget pieces the character, details, biologist and encyclopedia windows show through
    the ui module: the classic scroll bar (its thumb pieces and arrow buttons), the new-style and
    the slim scroll bars (track and thumb), the horizontal bar and the round-cornered thin board."""
    files = {}
    pattern = "d:/quor vuva/ui/pattern/"
    for piece, height in (("Top", 4), ("Middle", 1), ("Bottom", 4)):
        files[pattern + "ScrollBar_%s.tga" % piece] = tga(10, height, 0xFF808080)
    for direction in ("up", "down"):
        _button_states(files, "d:/quor vuva/ui/public/scrollbar_%s_button_0%%d.sub" % direction, 17, 17,
                       _BUTTON_COLOURS)
    for piece in ("left", "center", "right"):
        files[pattern + "horizontalbar_%s.tga" % piece] = tga(32, 17, 0xFF403828)
    for piece, height in (("top", 4), ("scale", 1), ("bottom", 4)):
        files["scrollbar_ex/scrollbar_%s.tga" % piece] = tga(10, height, 0xFF909090)
    for piece, height in (("top", 4), ("bottom", 4)):
        files["scrollbar_ex/scroll_%s.tga" % piece] = tga(10, height, 0xFF303030)
    # The slim scroll bar of the encyclopedia and the lists: a dark track and a lighter thumb
    # with a grip line in its middle.
    files[pattern + "slimscroll/SlimScrollBar_Middle.tga"] = tga(13, 1, 0xFF282420)
    files[pattern + "slimscroll/ScrollBar_Middle_Top_bottom.tga"] = tga(10, 3, 0xFFA09070)
    files[pattern + "slimscroll/ScrollBar_Middle_TopScale.tga"] = tga(10, 1, 0xFF8A7A5A)
    files[pattern + "slimscroll/ScrollBar_Middle_Middle.tga"] = framed_tga(10, 4, 0xFF8A7A5A, 0xFFD0C090)
    for corner in ("LeftTop", "LeftBottom", "RightTop", "RightBottom"):
        files[pattern + "thinboardcircle/ThinBoard_Corner_%s_Circle.tga" % corner] = tga(4, 4, 0xC0202020)
    for line in ("Left", "Right", "Top", "Bottom"):
        files[pattern + "thinboardcircle/ThinBoard_Line_%s_Circle.tga" % line] = tga(4, 4, 0xC0202020)
    return files


def world_tv_pictures(layout_folder):
    """The world TV remote (its body and keys in three states), the catalog's entry keys, and the web
    page window's layout, read from the locale layout folder."""
    files = {"sorel_remote_body.tga": framed_tga(176, 520, 0xFF202428, 0xFF707880)}
    for style, width, height in _REMOTE_KEYS:
        fill = 0xFF902020 if style == "red" else 0xFF304050 if style == "category" else 0xFF404448
        for state, frame in enumerate((0xFF909090, 0xFFE0E0E0, 0xFF606060)):
            files["sorel_remote_%s_%dx%d_%d.tga" % (style, width, height, state)] = framed_tga(width, height, fill,
                                                                                               frame)
    for state, frame in enumerate((0xFF909090, 0xFFE0E0E0, 0xFF606060)):
        files["sorel_catalog_%d.tga" % state] = framed_tga(356, 25, 0xFF282420, frame)
    with open(layout_sources.layout_path("webwindow"), "rb") as source:
        files[layout_folder + "WebWindow.py"] = source.read()
    return files


def _canvas_sprite(name, canvas):
    """The sprite file and the drawn picture beside it that it cuts whole."""
    files = sub_sprite(name, canvas.width, canvas.height, 0)
    folder, base = os.path.split(name)
    files[folder + "/" + base.rsplit(".", 1)[0] + ".tga"] = canvas.tga()
    return files


# The experience board's four orbs: each fills from the bottom as a quarter of the level's
# experience is gained; the board shows their empty wells where they stand (the layout's places).
EXPERIENCE_BOARD_SIZE = (105, 37)
EXPERIENCE_ORB_SIZE = 20
EXPERIENCE_ORB_PLACES = ((5, 9), (30, 9), (55, 9), (80, 9))
EXPERIENCE_BOARD, EXPERIENCE_WELL, EXPERIENCE_RIM = 0xFF403020, 0xFF1A120A, 0xFF806040
EXPERIENCE_GOLD, EXPERIENCE_GLOW = 0xFFD8A020, 0xFFFFF0A0


def experience_board():
    width, height = EXPERIENCE_BOARD_SIZE
    c = Canvas(width, height, EXPERIENCE_BOARD)
    radius = EXPERIENCE_ORB_SIZE / 2.0
    for x, y in EXPERIENCE_ORB_PLACES:
        c.circle(x + radius - 0.5, y + radius - 0.5, radius + 0.5, EXPERIENCE_RIM)
        c.circle(x + radius - 0.5, y + radius - 0.5, radius - 1.0, EXPERIENCE_WELL)
    return c


def experience_orb():
    """A round golden orb lit from the top left, clear around it so that the well's rim shows."""
    size = EXPERIENCE_ORB_SIZE
    c = Canvas(size, size, 0)
    centre, radius = (size - 1) / 2.0, size / 2.0 - 1.0
    light_x, light_y = centre - radius * 0.4, centre - radius * 0.4
    for y in range(size):
        for x in range(size):
            if math.hypot(x - centre, y - centre) > radius:
                continue
            # Brighter towards the light, darker towards the far edge.
            glow = max(0.0, 1.0 - math.hypot(x - light_x, y - light_y) / (radius * 1.6))
            c.pixels[y * size + x] = _mixed(EXPERIENCE_GOLD, EXPERIENCE_GLOW, glow * glow)
    return c


def _mixed(a, b, t):
    return 0xFF000000 | sum(int(((a >> s) & 0xFF) * (1 - t) + ((b >> s) & 0xFF) * t) << s for s in (0, 8, 16))


def taskbar_pictures():
    """The task bar: its background, gauge and experience boards, the animated gauges and coin,
    the mode, menu and quick-page buttons, the slot key labels and page numbers, the mode pop-ups'
    buttons, the experience-lock buttons, the slot base and cover, and the pictures of the
    pack-held expanded task bar, gift box and energy bar layouts."""
    files = {"d:/quor vuva/ui/pattern/TaskBar_Base.tga": tga(256, 37, 0xFF302820)}
    game = "d:/quor vuva/ui/game/taskbar/"
    files.update(sub_sprite(game + "gauge.sub", 158, 47, 0xFF403020))
    files.update(_canvas_sprite(game + "exp_gauge.sub", experience_board()))
    files.update(_canvas_sprite(game + "EXP_Gauge_Point.sub", experience_orb()))
    files.update(sub_sprite(game + "QuickSlot_Button_Board.sub", 9, 10, 0xFF202020))
    for gauge, argb in (("HPGauge", 0xFFC02020), ("HPPoisonGauge", 0xFF40A040), ("SPGauge", 0xFF2040C0),
                        ("STGauge", 0xFFC0C040)):
        for frame in range(1, 8):
            files["d:/quor vuva/ui/pattern/%s/%02d.tga" % (gauge, frame)] = tga(
                95, 13 if gauge != "STGauge" else 6, argb
            )
    # Every animation starts at a random frame: one colour per animation keeps pictures of it stable.
    for frame in list(range(0, 10)) + list(range(11, 17)):
        files.update(sub_sprite("locale/common/ui/mall/coin_%04d.sub" % frame, 40, 40, 0xFFE0B020))
    # The task bar's floating camera picture is the camera mode's own: names are looked up
    # regardless of case, so a second picture under a lower-case name would stand for it unseen.
    for name in ("Mouse_Button_Move", "Mouse_Button_Attack", "Mouse_Button_Auto_Attack", "Mouse_Button_Camera",
                 "Mouse_Button_Skill", "Character_Button", "Inventory_Button", "Community_Button", "System_Button",
                 "Chat_Button"):
        _button_states(files, game + name + "_0%d.sub", 32, 32, _BUTTON_COLOURS)
    for name in ("QuickSlot_UpButton", "QuickSlot_DownButton"):
        _button_states(files, game + name + "_0%d.sub", 9, 6, _BUTTON_COLOURS)
    for label in ("f1", "f2", "f3", "f4"):
        files.update(sub_sprite(game + label + ".sub", 7, 7, 0xFFE0E0E0))
    for state, argb in zip((1, 2, 3), _BUTTON_COLOURS):
        files["taskbar/varek_queue_%d.png" % state] = png(32, 32, argb)
        files["event_calendar/calendario_%d.tga" % state] = tga(32, 32, argb)
    for number, argb in enumerate((0xFF20A020, 0xFF40C040, 0xFF108010, 0xFFA02020, 0xFFC04040, 0xFF801010)):
        files["taskbar/tec%d.png" % number] = png(16, 16, argb)
    public = "d:/quor vuva/ui/public/"
    files.update(sub_sprite(public + "slot_base.sub", 32, 32, 0xFF202020))
    for state in range(1, 5):
        files.update(sub_sprite(public + "slot_cover_button_0%d.sub" % state, 32, 32, 0x40FFFFFF))
    expanded = "d:/quor vuva/ui/game/expanded_taskbar/"
    files.update(sub_sprite(expanded + "board.sub", 372, 37, 0xFF403020))
    _button_states(files, expanded + "menu_button_0%d.sub", 32, 32, _BUTTON_COLOURS)
    files.update(sub_sprite("d:/quor vuva/ui/game/giftbox/gift.sub", 32, 32, 0xFFE04080))
    energy = "d:/quor vuva/ui/game/energy/"
    files.update(sub_sprite(energy + "board.sub", 48, 48, 0xFF403020))
    for state, argb in (("empty", 0xFF404040), ("hungry", 0xFFC08020), ("full", 0xFF20C040)):
        files.update(sub_sprite(energy + "gauge_%s.sub" % state, 32, 32, argb))
    return files


def quest_biolog_pictures():
    """The quest board's pictures and the biologist windows' art: background, buttons, check
    boxes and the level board's title and bonus boxes (its toggles are the belt inventory's)."""
    files = {}
    board = "d:/quor vuva/ui/game/questboard/"
    files[board + "sample_face.tga"] = tga(160, 200, 0xFF806040)
    files[board + "sample_top.tga"] = tga(350, 120, 0xFF406080)
    files[board + "sample_background.tga"] = tga(256, 333, 0xFF302820)
    biolog = "biolog_manager/"
    files[biolog + "bg.png"] = png(252, 272, 0xFF302818)
    for stem in ("btn1", "btn2"):
        for state, argb in zip(("n", "h", "d"), _BUTTON_COLOURS):
            files[biolog + "%s-%s.png" % (stem, state)] = png(72, 25, argb)
    for name, argb in (("check_red.png", 0xFF802020), ("check_accept.png", 0xFF20A020)):
        files[biolog + name] = png(16, 16, argb)
    for name, argb in zip(("norm.png", "hover.png", "down.png"), _BUTTON_COLOURS):
        files[biolog + name] = png(64, 25, argb)
    files[biolog + "bonus_title.png"] = png(225, 23, 0xFF604020)
    for lines in range(1, 5):
        files[biolog + "bonus_%d.png" % lines] = png(225, 5 + 22 * lines, 0xFF201810)
    for state, argb in zip(("n", "h", "d"), _BUTTON_COLOURS):
        files["button/accept_%s.png" % state] = png(88, 25, argb)
    return files


def item_dialog_pictures():
    # The split-all box of the stack split dialog: a dark box and a green tick square over it.
    files = {}
    refine = "d:/quor vuva/ui/game/refine/"
    files[refine + "checkbox.png"] = png(16, 16, 0xFF303030)
    files[refine + "checked.png"] = png(16, 16, 0xFF40E040)
    # The bulk delete window's row under its grid comes with the item windows.
    return files


def _dds(width, height, argb):
    """An uncompressed 32-bit DDS picture of one colour."""
    pixel_format = struct.pack("<II4sIIIII", 32, 0x41, b"\0\0\0\0", 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000)
    header = struct.pack("<IIIIIII44x", 124, 0x100F, height, width, width * 4, 0, 0) + pixel_format
    header += struct.pack("<IIII4x", 0x1000, 0, 0, 0)
    pixel = bytes((argb & 0xFF, (argb >> 8) & 0xFF, (argb >> 16) & 0xFF, (argb >> 24) & 0xFF))
    return b"DDS " + header + pixel * (width * height)


LANGUAGE_FLAGS = ("tr", "en", "ro", "de", "pl", "cz", "es", "fr", "hu", "it", "pt")


def login_extra_pictures(locale_folder):
    """The language bar's flags (normal, mouse-over and pressed) and the loading gauge of the
    locale's layout folder."""
    files = {}
    for index, code in enumerate(LANGUAGE_FLAGS):
        colour = _colour(index)
        for state, shade in (("n", 0), ("h", 40), ("d", -40)):
            files["locale/common/ui/bayrak/%s_%s.png" % (code, state)] = png(38, 26, _shaded(colour, shade))
    # The loading window reads its gauge from the common layout folder when the locale shares
    # it, else from the locale's own.
    for loading in (locale_folder + "/ui/loading/", "locale/common/ui/loading/"):
        files[loading + "gauge_empty.dds"] = _dds(320, 16, 0xFF303030)
        files[loading + "gauge_full.dds"] = _dds(320, 16, 0xFFC0A020)
    return files


def character_window_pictures():
    """The character window: its tab strip (one picture per selected tab), the value frames, the
    face frame and race faces, the stat icons, the plus and minus buttons, the level switch
    buttons, the skill page's boards and group tabs, the emotion page's bar icons and the quest
    slots (the details panel's expand and minimise buttons are the belt inventory's)."""
    root = "d:/quor vuva/ui/game/windows/"
    public = "d:/quor vuva/ui/public/"
    files = {}
    for tab in range(1, 5):
        files.update(sub_sprite(root + "char_tab_0%d.sub" % tab, 250, 31, _colour(tab)))
    for name, width in (("Parameter_Slot_00", 40), ("Parameter_Slot_01", 52)):
        files.update(sub_sprite(public + name + ".sub", width, 18, 0xFF202020))
    files.update(sub_sprite(public + "Slot_Base.sub", 32, 32, 0xFF202020))
    files.update(_face_frame(root + "box_face.sub", 0xFF605040))
    for job in ("warrior", "assassin", "sura", "shaman"):
        files.update(sub_sprite(root + "face_%s.sub" % job, 44, 44, 0xFFC0A080))
    for race in ("warrior_m", "warrior_w", "assassin_m", "assassin_w", "sura_m", "sura_w", "shaman_m", "shaman_w",
                 "wolfman_m"):
        files["icon/face/%s.tga" % race] = tga(44, 44, 0xFFC0A080)
    for name, width, height in (("level_exp_info", 232, 25), ("base_info_bar", 232, 20),
                                ("char_info_status_img", 60, 16), ("char_info_status_plus_img", 50, 16),
                                ("char_info_status_value_img", 24, 16), ("status_extent_bar", 223, 20),
                                ("support_skill_bar_icon", 16, 16), ("skill_board", 223, 110),
                                ("action_bar_img", 16, 16), ("reaction_bar_img", 16, 16),
                                ("special_action_bar_img", 16, 16)):
        files.update(sub_sprite(root + name + ".sub", width, height, 0xFF403828))
    for index, icon in enumerate(("con", "int", "str", "dex", "sungma_str", "sungma_hp", "sungma_move",
                                  "sungma_immune", "hp", "sp", "att", "def", "movespeed", "attspeed", "magspeed",
                                  "magatt", "magdef", "hitpct")):
        files.update(sub_sprite(root + "char_info_%s.sub" % icon, 24, 24, _colour(index)))
    for sign in ("plus", "minus"):
        for state, argb in zip(("up", "over", "down"), _BUTTON_COLOURS):
            files.update(sub_sprite(root + "btn_%s_%s.sub" % (sign, state), 16, 16, argb))
    _button_states(files, root + "passive_expanded_button_0%d.sub", 70, 18, _BUTTON_COLOURS)
    _button_states(files, root + "skill_tab_button_0%d.sub", 45, 19, _BUTTON_COLOURS)
    for stem in ("old_level_btn", "new_level_btn"):
        for state, argb in ((1, 0xFF808040), (3, 0xFF505050)):
            files.update(sub_sprite(root + "%s_0%d.sub" % (stem, state), 78, 18, argb))
    quest = "d:/quor vuva/ui/game/quest/"
    files.update(sub_sprite(quest + "slot_base.sub", 32, 32, 0xFF202020))
    _button_states(files, quest + "slot_button_0%d.sub", 32, 32, (0x40FFFFFF, 0x60FFFFFF, 0x30FFFFFF))
    return files


def character_details_pictures():
    """The bonus details board: the framed pattern of its content area, the search board's nine
    pieces, the search button's states, the category bar and bonus row backgrounds, and the
    alignment bonus board's block pictures."""
    pattern = "d:/quor vuva/ui/pattern/"
    files = {}
    for piece in ("left_top", "right_top", "left_bottom", "right_bottom", "top", "left", "right", "bottom"):
        files[pattern + "border_A_%s.tga" % piece] = tga(16, 16, 0xFF6A5A40)
    files[pattern + "border_A_center.tga"] = tga(16, 16, 0xFF201810)
    board = "characterdetails/board/"
    for piece in ("corner_left_top", "corner_left_bottom", "corner_right_top", "corner_right_bottom",
                  "left", "right", "top", "bottom"):
        files[board + piece + ".tga"] = tga(7, 7, 0xFF8A7A50)
    files[board + "base.tga"] = tga(7, 7, 0xFF100C08)
    for state, argb in zip((1, 2, 3), _BUTTON_COLOURS):
        files["characterdetails/btn_search_%d.png" % state] = png(16, 16, argb)
    files["characterdetails/category_item.png"] = png(208, 22, 0xFF5A3A20)
    files["characterdetails/bonus_item.png"] = png(200, 20, 0xFF30281C)
    # The alignment bonus board's box for five lines; its title bar and the boxes for one to four
    # lines are the biolog's, which shares the folder.
    files["biolog_manager/bonus_5.png"] = png(225, 5 + 23 * 5, 0xFF30281C)
    return files


def old_character_window_pictures(locale_folder):
    """The earlier character window's own pictures: the middle value slot, the face frame, the
    quest slot base and cover buttons, and the locale's page tabs and labels. The other value
    slots, the face, the stat buttons, the skill tabs and the skill board are the character
    window's, at the sizes both layouts place them by."""
    public = "d:/quor vuva/ui/public/"
    windows = "d:/quor vuva/ui/game/windows/"
    quest = "d:/quor vuva/ui/game/quest/"
    files = {}
    files.update(sub_sprite(public + "Parameter_Slot_01.sub", 52, 18, 0xFF101010))
    files.update(_face_frame(windows + "box_face.sub", 0xFF6A5A40))
    files.update(sub_sprite(quest + "slot_base.sub", 32, 32, 0xFF202020))
    _button_states(files, quest + "slot_button_0%d.sub", 32, 32, _BUTTON_COLOURS)
    labels = locale_folder + "/ui/windows/"
    for tab, argb in zip(range(1, 5), (0xFF604020, 0xFF206040, 0xFF204060, 0xFF602040)):
        files.update(sub_sprite(labels + "tab_%d.sub" % tab, 250, 31, argb))
    for name, width, height in (("label_level", 37, 42), ("label_cur_exp", 87, 42), ("label_last_exp", 87, 42),
                                ("label_std", 100, 14), ("label_uppt", 70, 16), ("label_std_item1", 30, 90),
                                ("label_std_item2", 45, 90), ("label_ext", 100, 14), ("label_ext_item1", 55, 70),
                                ("label_ext_item2", 55, 70)):
        files.update(sub_sprite(labels + name + ".sub", width, height, 0xFF403020))
    return files


def item_window_pictures():
    """The item modification windows: the pictures of the equipment view, the change-look window,
    the chest drop window and the bulk delete window, and the buttons of the bonus changer and
    the bonus list."""
    files = {}
    files["inventory/equipment_bg_without_ring.tga"] = tga(156, 188, 0xFF302820)
    files["d:/quor vuva/ui/game/changelook/ingame_convert.tga"] = tga(188, 170, 0xFF283040)
    files["chest/image.png"] = png(321, 55, 0xFF403018)
    for state, argb in zip("nhd", _BUTTON_COLOURS):
        files["chest/btn-%s.png" % state] = png(158, 25, argb)
    files["deleteitem/price.png"] = png(190, 26, 0xFF101010)
    delete_buttons = ((("sell_n", "sell_h", "sell_d"), 48), (("destroy_n", "destroy_h", "destroy_d"), 35),
                      (("btn_norm", "btn_hover", "btn_down"), 68))
    for names, width in delete_buttons:
        for name, argb in zip(names, _BUTTON_COLOURS):
            files["deleteitem/%s.png" % name] = png(width, 26, argb)
    public = "d:/quor vuva/ui/public/"
    _button_states(files, public + "small_button_0%d.sub", 43, 21, _BUTTON_COLOURS)
    accept_colours = (0xFF208040, 0xFF30A050, 0xFF106030)
    cancel_colours = (0xFF802020, 0xFFA03030, 0xFF601010)
    for state in range(3):
        files.update(sub_sprite(public + "acceptbutton0%d.sub" % state, 61, 21, accept_colours[state]))
        files.update(sub_sprite(public + "canclebutton0%d.sub" % state, 61, 21, cancel_colours[state]))
    return files


def attach_dialog_pictures():
    """The sash windows' backgrounds, the bonus attach dialog's accept and cancel buttons and the
    socket stone dialog's arrow."""
    files = {"d:/quor vuva/ui/acce/Acce_absorb.tga": framed_tga(187, 195, 0xFF282018, 0xFF806040),
             "d:/quor vuva/ui/acce/acce_combine.tga": framed_tga(197, 180, 0xFF282018, 0xFF806040)}
    for stem in ("acceptbutton", "canclebutton"):
        for state, argb in zip((0, 1, 2), _BUTTON_COLOURS):
            files.update(sub_sprite(PUBLIC + "%s0%d.sub" % (stem, state), 61, 21, argb))
    files.update(sub_sprite(WINDOWS + "attach_varek_arrow.sub", 40, 16, 0xFFC0A040))
    return files


def inventory_pictures():
    """The inventory window and its side windows: the five equipment panel pages, the tabs, the
    sort and shortcut buttons, the money and cheque fields, the belt inventory's
    background and buttons, the costume window's background, the side-button column, the page
    tab strip, the shop notification marker and the bravery cape window's pictures."""
    windows = WINDOWS
    files = {}
    for page, argb in zip(range(1, 6), (0xFF302820, 0xFF282830, 0xFF283028, 0xFF302830, 0xFF303028)):
        files["inventory/inventory_%d.png" % page] = framed_tga(156, 188, argb, 0xFF806040)
    files.update(sub_sprite(windows + "equipment_base.sub", 156, 188, 0xFF302820))
    for stem, width, height in (("tab_button_small_0%d.sub", 32, 16), ("tab_button_large_0%d.sub", 78, 19),
                                ("tab_button_large_half_0%d.sub", 39, 19)):
        _button_states(files, windows + stem, width, height, _BUTTON_COLOURS)
    for name, width in (("gold_slot", 90), ("cheque_slot", 40)):
        files.update(sub_sprite(PUBLIC + name + ".sub", width, 18, 0xFF202020))
    files.update(sub_sprite(PUBLIC + "Slot_Base.sub", 32, 32, 0xFF202020))
    files.update(sub_sprite(PUBLIC + "slot_base.sub", 32, 32, 0xFF202020))
    for state, argb in zip("nhd", _BUTTON_COLOURS):
        files["inventory/yenile_%s.png" % state] = png(24, 20, argb)
    buttons = (("d:/quor vuva/ui/dragonsoul/dss_inventory_button_0%d.tga", 32, 32),
               ("inventory/private_button_0%d.png", 32, 32),
               ("d:/quor vuva/ui/game/TaskBar/Mall_Button_0%d.tga", 32, 32),
               ("d:/quor vuva/ui/game/taskbar/costume_Button_0%d.tga", 32, 32))
    for pattern, width, height in buttons:
        for state, argb in zip((1, 2, 3), _BUTTON_COLOURS):
            name = pattern % state
            files[name] = png(width, height, argb) if name.endswith(".png") else tga(width, height, argb)
    belt = "d:/quor vuva/ui/game/belt_inventory/"
    files[belt + "bg.tga"] = framed_tga(148, 139, 0xFF282018, 0xFF806040)
    for stem in ("btn_minimize", "btn_expand"):
        for state, argb in zip(("normal", "over", "down", "disabled"), _BUTTON_COLOURS + (0xFF202020,)):
            files[belt + "%s_%s.tga" % (stem, state)] = tga(10, 30, argb)
    files[belt + "slot_disabled.tga"] = tga(32, 32, 0xC0101010)
    files["inventory/costume/new_costume_bg.png"] = framed_tga(119, 293, 0xFF282030, 0xFF806040)
    for n in range(1, 12):
        for state, argb in zip("nhd", _BUTTON_COLOURS):
            files["inventory/menu/btn-%d-%s.png" % (n, state)] = png(34, 34, _colour(n) if state == "n"
                                                                     else argb)
    files["inventory/side_button.png"] = png(22, 22, 0xFF505050)
    cape = "bravery_cape/"
    files[cape + "bg.png"] = png(135, 128, 0xFF282018)
    files[cape + "input_output.png"] = png(60, 18, 0xFF101010)
    files[cape + "input_output.tga"] = tga(60, 18, 0xFF101010)
    files[cape + "slider_bg.tga"] = tga(120, 8, 0xFF404040)
    files[cape + "drag.tga"] = tga(10, 10, 0xFFC0C0C0)
    for state, argb in zip(range(3), _BUTTON_COLOURS):
        files[cape + "btn_%d.png" % state] = png(60, 21, argb)
    for state, argb in zip("nhd", _BUTTON_COLOURS):
        files[cape + "atak-%s.png" % state] = png(123, 21, argb)
    for stem in ("btn_minimize", "btn_expand"):
        for state, argb in zip(("normal", "over", "down"), _BUTTON_COLOURS):
            files[cape + "%s_%s.tga" % (stem, state)] = tga(10, 100, argb)
    return files


def shop_pictures():
    """The trade, shop, storage and remote NPC windows: the accept lamps, the separator bar, the
    wide money field, the page tabs and the service buttons (the buttons and slots they share
    come with the other dialogs)."""
    files = {}
    files.update(sub_sprite(WINDOWS + "accept_button_off.sub", 18, 18, 0xFF402020))
    files.update(sub_sprite(WINDOWS + "accept_button_on.sub", 18, 18, 0xFF20C040))
    files.update(sub_sprite(WINDOWS + "middlebar.sub", 4, 128, 0xFF605040))
    files.update(_framed_sprite(PUBLIC + "parameter_slot_04.sub", 114, 18, 0xFF101010, 0xFF606060))
    # The safebox's page tabs and the remote NPC window's service buttons.
    _button_states(files, WINDOWS + "tab_button_middle_0%d.sub", 52, 19, _BUTTON_COLOURS)
    for stem in ("btn-1", "btn-2", "btn-3", "btn-4", "btn-5", "btn-6", "alternative/btn-10"):
        for state, argb in zip("nhd", _BUTTON_COLOURS):
            files["range_npc/%s-%s.png" % (stem, state)] = png(242, 44, argb)
    # The trade log's row background, content area and selection marks.
    files["exchange_log/row.png"] = png(400, 33, 0xFF201810)
    files["exchange_log/content.png"] = png(362, 33, 0xFF282018)
    files["exchange_log/selected.png"] = png(16, 16, 0xFF40C040)
    files["exchange_log/not_selected.png"] = png(16, 16, 0xFF404040)
    # The currency exchange window's two tab strips.
    for name, argb in (("tab_21.sub", 0xFF604020), ("tab_22.sub", 0xFF206040)):
        files.update(sub_sprite("d:/quor vuva/ui/game/wonexchange/" + name, 196, 36, argb))
    return files


QUEST_ICONS = "d:/quor vuva/ui/game/quest/questicon/"


def interface_owner_pictures():
    """The interface owner's button columns: the whisper notification's mail button and the
    quest notification's closed and open letters, and the open letter as the quest list's icon
    of the sample quest (the server names its icon inside the quest icon folder)."""
    files = sub_sprite("d:/quor vuva/ui/game/windows/btn_mail_up.sub", 32, 32, 0xFFE0C040)
    files["season1/icon/scroll_close.tga"] = framed_tga(32, 32, 0xFFC0A060, 0xFF604020)
    files["season1/icon/scroll_open.tga"] = framed_tga(32, 32, 0xFFE0C080, 0xFF604020)
    files[QUEST_ICONS + "scroll_open.tga"] = framed_tga(32, 32, 0xFFE0C080, 0xFF604020)
    return files


def feature_window_pictures():
    """The wheel of fortune icon's ten animation frames and its button face (40 x 50), and the
    battle pass mission icons by mission kind (48 x 48)."""
    files = {}
    wheel = "wheel_of_fortune/button/animation/"
    for frame in range(10):
        files[wheel + "%d.png" % frame] = png(40, 50, _colour(frame))
    files[wheel + "bg.png"] = png(40, 50, 0x40FFFFFF)
    for stem in ("time", "level", "fish", "mining", "delete", "passive_skill", "skill", "shop", "chat"):
        files["battlepass/icon/%s.png" % stem] = png(48, 48, 0xFF406080)
    return files


def game_window_pictures():
    """The game window's happy-hour button face (one picture for all three states)."""
    return {"happy_hour.tga": framed_tga(48, 48, 0xFFE0A020, 0xFF603000)}
