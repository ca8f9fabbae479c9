"""Placeholder images of the sample data set: plain pictures in the size their windows draw
them, and ".sub" sprites over a picture of their own, as the interface packs hold them. Each
entry maps a pack file name to its bytes."""
import os
import struct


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
    for part in ("left", "center", "right"):
        files[PATTERN + "titlebar_%s.tga" % part] = tga(32, 23, 0xFF6A2020)
    for state, fill in ((1, 0xFF803030), (2, 0xFFA04040), (3, 0xFF602020)):
        files.update(_framed_sprite(PUBLIC + "close_button_0%d.sub" % state, 17, 17, fill, 0xFFE0E0E0))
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
_DIALOG_BUTTONS = {"small_button": (43, 21), "large_button": (88, 21), "xlarge_button": (180, 25),
                   "xlarge_thin_button": (180, 21)}


def system_dialog_pictures():
    """The pictures the restart, channel, music, help, maintenance, skill choice and option
    windows name."""
    files = {}
    for stem, (width, height) in _DIALOG_BUTTONS.items():
        for state, argb in ((1, 0xFF505050), (2, 0xFF707070), (3, 0xFF303030)):
            files.update(sub_sprite("%s%s_0%d.sub" % (PUBLIC, stem, state), width, height, argb))
    for state, argb in ((1, 0xFF405060), (2, 0xFF607080), (3, 0xFF304050)):
        files.update(sub_sprite("d:/quor vuva/ui/game/myshop_deco/select_btn_0%d.sub" % state, 148, 25, argb))
    for state, argb in (("n", 0xFF306030), ("h", 0xFF409040), ("d", 0xFF204020)):
        files["button/accept_%s.png" % state] = png(61, 21, argb)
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
    """The chat window's buttons, sizing bar and auto-chat button, the chat log window's title bar,
    tabs and close button, and the candidate windows' frames and row numbers."""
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
    files[ingame + "deco_l_top.png"] = png(28, 8, 0xFF806040)
    files[ingame + "deco_r_top.png"] = png(28, 8, 0xFF806040)
    files[ingame + "chat_deco.tga"] = tga(120, 10, 0xFF806040)
    public = "d:/quor vuva/ui/public/"
    _button_states(files, public + "close_button_0%d.sub", 16, 16, (0xFFA03030, 0xFFC04040, 0xFF802020))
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
    for name, size in (("large_button_0%d.sub", (88, 21)), ("small_thin_button_0%d.sub", (43, 18)),
                       ("minimize_button_0%d.sub", (14, 14)), ("xlarge_thin_button_0%d.sub", (60, 18))):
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
# the emoji of the wear lines: the sexes and the four classes, each a colour of its own.
_TOOLTIP_EMOJI = ("female", "male", "warrior_m", "assassin_w", "sura_m", "shaman_w")


def item_tooltip_pictures():
    files = {}
    files.update(_framed_sprite(WINDOWS + "varek_slot_silver.sub", 32, 32, 0xFF303038, 0xFFC0C0C8))
    files.update(_framed_sprite(WINDOWS + "varek_slot_gold.sub", 32, 32, 0xFF383020, 0xFFFFC800))
    for index, name in enumerate(_TOOLTIP_EMOJI):
        files["icon/emoji/%s.png" % name] = png(16, 16, _colour(20 + index))
    return files


# Every icon the affect row names, by file stem under "affect/": skill buffs, potions, mall
# bonuses, the lover grades, the horse states and the multi-farm mark.
_AFFECT_ICONS = (["s%d" % number for number in range(1, 17)]
                 + [str(number) for number in (0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 19, 20, 21,
                                               23, 24, 26, 28, 29, 31)]
                 + [str(number) for number in range(39, 56)] + [str(number) for number in range(57, 71)]
                 + ["c%d" % number for number in range(1, 6)] + ["h%d" % number for number in range(1, 14)])


def affect_pictures():
    """The affect row's icons (24 x 24, each a colour of its own), the refine buff sprite and the
    hide button's two looks."""
    files = {}
    for index, stem in enumerate(_AFFECT_ICONS):
        files["affect/%s.png" % stem] = png(24, 24, _colour(index))
    files.update(sub_sprite("d:/quor vuva/ui/skill/common/affect/treasure_hunt_refine_buff.sub", 24, 24, 0xFFC08030))
    for look, argb in (("show", 0xFF40A040), ("hide", 0xFFA04040)):
        files["hidecostume/button_%s_0.tga" % look] = framed_tga(17, 15, argb, 0xFFE0E0E0)
        files["hidecostume/button_%s_1.tga" % look] = framed_tga(17, 15, argb | 0x00303030, 0xFFFFFFFF)
    return files
def target_board_pictures():
    """The target board's information, drop, auto-farm and costume-eye buttons, its right-to-left
    action buttons, the element icons, the information board's separator and the drop grid's
    cell."""
    files = {}
    for stem, argb in (("xl_info_1_", 0xFF3060C0), ("share_", 0xFF30A060), ("click_", 0xFFC09030)):
        for state, shade in zip((1, 2, 3), (0, 0x202020, -0x101010)):
            files["target_button/%s%d.png" % (stem, state)] = png(16, 16, argb + shade)
    files["target_button/xl_eye_1.png"] = png(16, 16, 0xFFE0E0E0)
    _button_states(files, "d:/quor vuva/ui/public/Small_Button_0%d.sub", 43, 18, _BUTTON_COLOURS)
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


def minimap_pictures(locale_folder):
    """The minimap frame, its zoom, collapse, atlas and open buttons, the five feature buttons,
    the class and weapon icons of the kill bar, and one map name banner per banner file name
    (the locale's "milgyo2.TGA" keeps its upper-case extension)."""
    files = {}
    root = "d:/quor vuva/ui/minimap/"
    files.update(_framed_sprite(root + "minimap.sub", 136, 137, 0xFF203028, 0xFFA08050))
    for stem, size in (("minimap_scaleup", 17), ("minimap_scaledown", 17), ("minimap_close", 16), ("atlas_open", 22)):
        for state, argb in zip(("default", "over", "down"), _BUTTON_COLOURS):
            files.update(_framed_sprite(root + "%s_%s.sub" % (stem, state), size, size, argb, 0xFFE0C080))
    files.update(_framed_sprite(root + "minimap_open_default.sub", 32, 32, 0xFF506050, 0xFFE0C080))
    for index, stem in enumerate(("btn_ranking_%s", "btn_battlepass_%s", "btn_bio_%s", "btn_timer_%s")):
        for state, shade in zip(("normal", "hover", "down"), (0, 32, -16)):
            files["minimap/" + stem % state + ".png"] = png(24, 24, _shaded(_colour(index), shade))
    for state, shade in zip((1, 2, 3), (0, 32, -16)):
        files["minimap/event_%d.png" % state] = png(24, 24, _shaded(_colour(4), shade))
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


def world_tv_pictures(locale_folder):
    """The world TV remote (its body and keys in three states), the catalog's entry keys, and the web page window's layout, read from the locale
    folder."""
    files = {"sorel_remote_body.tga": framed_tga(176, 520, 0xFF202428, 0xFF707880)}
    for style, width, height in _REMOTE_KEYS:
        fill = 0xFF902020 if style == "red" else 0xFF304050 if style == "category" else 0xFF404448
        for state, frame in enumerate((0xFF909090, 0xFFE0E0E0, 0xFF606060)):
            files["sorel_remote_%s_%dx%d_%d.tga" % (style, width, height, state)] = framed_tga(width, height, fill,
                                                                                               frame)
    for state, frame in enumerate((0xFF909090, 0xFFE0E0E0, 0xFF606060)):
        files["sorel_catalog_%d.tga" % state] = framed_tga(356, 25, 0xFF282420, frame)
    layout = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "uiscript", "webwindow.py")
    with open(layout, "rb") as source:
        files[locale_folder + "/ui/WebWindow.py"] = source.read()
    return files


def taskbar_pictures():
    """The task bar: its background, gauge and experience boards, the animated gauges and coin,
    the mode, menu and quick-page buttons, the slot key labels and page numbers, the mode pop-ups'
    buttons, the experience-lock buttons, the slot base and cover, and the pictures of the
    pack-held expanded task bar, gift box and energy bar layouts."""
    files = {"d:/quor vuva/ui/pattern/TaskBar_Base.tga": tga(256, 37, 0xFF302820)}
    game = "d:/quor vuva/ui/game/taskbar/"
    files.update(sub_sprite(game + "gauge.sub", 158, 47, 0xFF403020))
    files.update(sub_sprite(game + "exp_gauge.sub", 105, 37, 0xFF403020))
    files.update(sub_sprite(game + "EXP_Gauge_Point.sub", 20, 20, 0xFFE0C040))
    files.update(sub_sprite(game + "QuickSlot_Button_Board.sub", 9, 10, 0xFF202020))
    for gauge, argb in (("HPGauge", 0xFFC02020), ("HPPoisonGauge", 0xFF40A040), ("SPGauge", 0xFF2040C0),
                        ("STGauge", 0xFFC0C040)):
        for frame in range(1, 8):
            files["d:/quor vuva/ui/pattern/%s/%02d.tga" % (gauge, frame)] = tga(95, 13 if gauge != "STGauge" else 6,
                                                                               argb)
    # Every animation starts at a random frame: one colour per animation keeps pictures of it stable.
    for frame in list(range(0, 10)) + list(range(11, 17)):
        files.update(sub_sprite("locale/common/ui/mall/coin_%04d.sub" % frame, 40, 40, 0xFFE0B020))
    for name in ("Mouse_Button_Move", "Mouse_Button_Attack", "Mouse_Button_Auto_Attack", "Mouse_Button_Camera",
                 "Mouse_Button_Skill", "Character_Button", "Inventory_Button", "Community_Button", "System_Button",
                 "Chat_Button"):
        _button_states(files, game + name + "_0%d.sub", 32, 32, _BUTTON_COLOURS)
    for name in ("QuickSlot_UpButton", "QuickSlot_DownButton"):
        _button_states(files, game + name + "_0%d.sub", 9, 6, _BUTTON_COLOURS)
    for label in ("1", "2", "3", "4", "f1", "f2", "f3", "f4"):
        files.update(sub_sprite(game + label + ".sub", 7, 7, 0xFFE0E0E0))
    files.update(sub_sprite(game + "mouse_button_camera_01.sub", 32, 32, 0xFF50A0A0))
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


def item_dialog_pictures():
    """The sash windows' backgrounds, the bonus attach dialog's accept and cancel buttons and the
    socket stone dialog's arrow."""
    files = {"d:/quor vuva/ui/acce/Acce_absorb.tga": framed_tga(187, 195, 0xFF282018, 0xFF806040),
             "d:/quor vuva/ui/acce/acce_combine.tga": framed_tga(197, 180, 0xFF282018, 0xFF806040)}
    for stem in ("acceptbutton", "canclebutton"):
        for state, argb in zip((0, 1, 2), _BUTTON_COLOURS):
            files.update(sub_sprite(PUBLIC + "%s0%d.sub" % (stem, state), 61, 21, argb))
    files.update(sub_sprite(WINDOWS + "attach_varek_arrow.sub", 40, 16, 0xFFC0A040))
    return files
