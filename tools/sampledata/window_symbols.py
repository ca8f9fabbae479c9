"""Drawn symbols and short words painted onto the interface pictures that stand for one but are
plain squares in the sample set: the close, scroll, belt and intro arrow buttons, plus and minus,
the character window's tab strip, its stat icons and bar icons, the dungeon window's page bar,
the battle pass's mission icons and completion button, the race faces, the inventory's side
buttons, the task bar's mouse buttons, chat button, item-shop coin, experience switch and
calendar, the game window's big buttons, the wheel of fortune's icon, the costume eye, the
search buttons and the affect row's icons. Each picture keeps its size and its
face (every state of a button keeps its shade) and gets the symbol in the middle. Each entry maps
a pack file name to its bytes and replaces the plain picture of the same name. The skill icons,
which have no plain picture, are drawn whole with the skill table (game_phase_data)."""
from button_labels import picture_of
from drawing import Canvas, GLYPH_HEIGHT, shade, state_names, text_width
from game_phase_data import SKILL_BUFFS, initials, skill_name

SYMBOL = 0xFFF0E0B0
SHADOW = 0xFF000000

WINDOWS = "d:/quor vuva/ui/game/windows/"
PUBLIC = "d:/quor vuva/ui/public/"
INTRO = "d:/quor vuva/ui/intro/"
BELT = "d:/quor vuva/ui/game/belt_inventory/"

NUMBERED = ("01", "02", "03")
NAMED = ("up", "over", "down")


def _scroll_buttons(kind, direction):
    return state_names(PUBLIC + "scrollbar_%s%s_button_%%s.sub" % (kind, direction), NUMBERED)


# The pictures of each element and what it shows: ("close",), ("arrow", direction), ("plus",),
# ("minus",), ("eye",), ("magnifier",), ("swap",), ("bubble", width: a speech bubble over the
# picture's left columns only), ("word", text), ("caption", text, width: the word over the
# picture's left columns only) or ("captions", ((word, centre column), ...), top), with the layout
# elements or scripts that use them.
SYMBOLS = (
    (state_names(PUBLIC + "close_button_%s.sub", NUMBERED), ("close",)),  # every board's close button
    (_scroll_buttons("", "up"), ("arrow", "up")),  # ScrollBar
    (_scroll_buttons("", "down"), ("arrow", "down")),
    (_scroll_buttons("thin_", "up"), ("arrow", "up")),  # ThinScrollBar
    (_scroll_buttons("thin_", "down"), ("arrow", "down")),
    (_scroll_buttons("small_thin_", "up"), ("arrow", "up")),  # SmallThinScrollBar
    (_scroll_buttons("small_thin_", "down"), ("arrow", "down")),
    (state_names(INTRO + "select/left_button_%s.sub", NUMBERED), ("arrow", "left")),  # left_button
    (state_names(INTRO + "select/right_button_%s.sub", NUMBERED), ("arrow", "right")),  # right_button
    # The belt opens to the left of the bag and folds back to the right.
    (state_names(BELT + "btn_expand_%s.tga", ("normal", "over", "down")), ("arrow", "left")),  # expandBtn
    (state_names(BELT + "btn_minimize_%s.tga", ("normal", "over", "down")), ("arrow", "right")),  # MinimizeBtn
    (state_names(WINDOWS + "btn_plus_%s.sub", NAMED), ("plus",)),  # HTH_Plus ... sungma_*_plus
    (state_names(WINDOWS + "btn_minus_%s.sub", NAMED), ("minus",)),  # HTH_Minus ...
    # The character window's stat icons, left of their values.
    ((WINDOWS + "char_info_con.sub",), ("word", "VIT")),  # HTH_IMG
    ((WINDOWS + "char_info_int.sub",), ("word", "INT")),  # INT_IMG
    ((WINDOWS + "char_info_str.sub",), ("word", "STR")),  # STR_IMG
    ((WINDOWS + "char_info_dex.sub",), ("word", "DEX")),  # DEX_IMG
    ((WINDOWS + "char_info_hp.sub",), ("word", "HP")),  # HEL_IMG
    ((WINDOWS + "char_info_sp.sub",), ("word", "SP")),  # SP_IMG
    ((WINDOWS + "char_info_att.sub",), ("word", "ATK")),  # ATT_IMG
    ((WINDOWS + "char_info_def.sub",), ("word", "DEF")),  # DEF_IMG
    ((WINDOWS + "char_info_movespeed.sub",), ("word", "MOV")),  # MSPD_IMG
    ((WINDOWS + "char_info_attspeed.sub",), ("word", "ASPD")),  # ASPD_IMG
    ((WINDOWS + "char_info_magspeed.sub",), ("word", "CSPD")),  # CSPD_IMG
    ((WINDOWS + "char_info_magatt.sub",), ("word", "MATK")),  # MATT_IMG
    ((WINDOWS + "char_info_magdef.sub",), ("word", "MDEF")),  # MDEF_IMG
    ((WINDOWS + "char_info_hitpct.sub",), ("word", "HIT")),  # ER_IMG
    ((WINDOWS + "char_info_sungma_str.sub",), ("word", "STR")),  # SUNGMA_STR_IMG
    ((WINDOWS + "char_info_sungma_hp.sub",), ("word", "HP")),  # SUNGMA_HP_IMG
    ((WINDOWS + "char_info_sungma_move.sub",), ("word", "MOV")),  # SUNGMA_MOVE_IMG
    ((WINDOWS + "char_info_sungma_immune.sub",), ("word", "IMM")),  # SUNGMA_IMMUNE_IMG
    # The title bars' icons of the support skills and of the emotion page's three rows.
    ((WINDOWS + "support_skill_bar_icon.sub",), ("plus",)),  # Support_Skill_ToolTip
    ((WINDOWS + "action_bar_img.sub",), ("word", "A")),  # Action_Bar_Img
    ((WINDOWS + "reaction_bar_img.sub",), ("word", "R")),  # Reaction_Bar_Img
    ((WINDOWS + "special_action_bar_img.sub",), ("word", "S")),  # Special_Action_Bar_Img
    # The captions of the level and experience bar (over the level and the experience tooltip
    # areas). The bar behind the second block of stats (status_extent_bar) carries no word: that
    # block's icons and values stand over it from its fifth row down and would cut a word in half.
    ((WINDOWS + "level_exp_info.sub",), ("captions", (("LEVEL", 27), ("EXPERIENCE", 140)), 9)),  # Lv_Exp_BackImg
    # The value row's caption and the free points' caption, left of the value field laid over it.
    ((WINDOWS + "char_info_status_img.sub",), ("word", "STATUS")),  # Char_Info_Status_img
    ((WINDOWS + "char_info_status_plus_img.sub",), ("caption", "PT", 19)),  # Status_Plus_Label
)

# The task bar's mouse buttons show the picture of the mode chosen for each button in the mode
# windows above them, which share one picture per mode between the left and the right button: each
# picture names its mode (the skill mode's is hidden under the chosen skill's icon once one is
# chosen). The chat log's button beside the quick slots shows a speech bubble in the columns the
# second quick slot row, laid over its right part, leaves free.
TASKBAR = "d:/quor vuva/ui/game/taskbar/"
MOUSE_MODES = (("Move", "MOVE"), ("Attack", "ATK"), ("Auto_Attack", "AUTO"), ("Camera", "CAM"), ("Skill", "SKILL"))
SYMBOLS += tuple((state_names(TASKBAR + "Mouse_Button_%s_%%s.sub" % mode, NUMBERED), ("word", word))
                 for mode, word in MOUSE_MODES)
# The button stands at 128 in the quick slot board, the second row from 142.
CHAT_BUTTON_FREE = 142 - 128
SYMBOLS += ((state_names(TASKBAR + "Chat_Button_%s.sub", NUMBERED), ("bubble", CHAT_BUTTON_FREE)),)  # ExpandButton

# The inventory's side buttons 1 to 11 and the windows they open: automatic hunting, shop search,
# switchbot, trade log, rewards, arena, automatic selling, encyclopedia, remote shop, TV and
# treasure hunt.
SIDE_BUTTON_WORDS = ("HUNT", "FIND", "BONUS", "LOG", "GIFT", "ARENA", "SELL", "WIKI", "NPC", "TV", "DIG")
SYMBOLS += tuple((state_names("inventory/menu/btn-%d-%%s.png" % number, "nhd"), ("word", word))
                 for number, word in enumerate(SIDE_BUTTON_WORDS, 1))

# The game window's big buttons (help, quest, stat and skill points, each with its word below),
# the task bar's item-shop coin, experience switch and event calendar, the wheel of fortune's
# icon frames, the costume eye and the search field's buttons of the game options and the
# character details.
SYMBOLS += (
    (state_names(WINDOWS + "btn_bigplus_%s.sub", NAMED), ("plus",)),  # HelpButton, QuestButton ...
    (tuple("locale/common/ui/mall/coin_%04d.sub" % frame for frame in list(range(0, 10)) + list(range(11, 17))),
     ("word", "MALL")),  # RampageGauge, RampageGauge2
    (tuple("taskbar/tec%d.png" % number for number in range(6)), ("word", "XP")),  # exp_true, exp_false
    (state_names("event_calendar/calendario_%s.tga", "123"), ("word", "CAL")),  # CalendarButton
    (tuple("wheel_of_fortune/button/animation/%d.png" % frame for frame in range(10)), ("word", "SPIN")),
    (state_names("hidecostume/button_%s.tga", ("show_0", "show_1", "hide_0", "hide_1")), ("eye",)),
    (state_names("new_game_options/btn_search_%s.png", "123"), ("magnifier",)),  # searchButton
    (state_names("new_game_options/search_btn_x_%s.png", "012"), ("close",)),
)

# The messenger's action buttons (every state and the disabled look): add and remove a friend,
# whisper, block and the guild page.
MESSENGER_STATES = ("01", "02", "03", "04")
SYMBOLS += (
    (state_names(WINDOWS + "messenger_add_friend_%s.sub", MESSENGER_STATES), ("plus",)),  # AddFriendButton
    (state_names(WINDOWS + "messenger_delete_%s.sub", MESSENGER_STATES), ("minus",)),  # RemoveButton
    (state_names(WINDOWS + "messenger_whisper_%s.sub", MESSENGER_STATES), ("bubble", 28)),  # WhisperButton
    (state_names(WINDOWS + "messenger_block_%s.sub", MESSENGER_STATES), ("word", "BAN")),  # BlockFriendButton
    (state_names(WINDOWS + "messenger_guild_%s.sub", MESSENGER_STATES), ("word", "GLD")),  # GuildButton
)

# The sample quest's icon in the character window's quest list: the letter it brings.
SYMBOLS += ((("d:/quor vuva/ui/game/quest/questicon/scroll_open.tga",), ("word", "MAIL")),)

# The battle pass's mission icons by mission kind (the kill and gather missions' icons are named by
# the number of their monster or item) and its cards' completion button.
BATTLE_PASS_ICONS = (("time", "TIME"), ("level", "LEVEL"), ("fish", "FISH"), ("mining", "MINE"),
                     ("delete", "DEL"), ("passive_skill", "PASSIVE"), ("skill", "SKILL"), ("shop", "SHOP"),
                     ("chat", "CHAT"), ("image", "?"), ("101", "KILL"), ("27001", "ITEM"))
SYMBOLS += tuple((("battlepass/icon/%s.png" % stem,), ("word", word)) for stem, word in BATTLE_PASS_ICONS)
SYMBOLS += ((state_names("battlepass/btn2-%s.png", "nhd"), ("word", "OK")),)

# The minimap's hide and atlas buttons, the info buttons of the ranking, treasure hunt and looting
# windows, the ranking's claim button, the target board's buttons (information, drop list,
# automatic hunting, costume eye) and the encyclopedia's search, mode, link and banner pictures.
MINIMAP = "d:/quor vuva/ui/minimap/"
WIKI = "d:/quor vuva/ui/game/wiki/"
SYMBOLS += (
    (state_names(MINIMAP + "minimap_close_%s.sub", ("default", "over", "down")), ("close",)),  # MiniMapHideButton
    (state_names(MINIMAP + "atlas_open_%s.sub", ("default", "over", "down")), ("word", "MAP")),  # AtlasShowButton
    (state_names("d:/quor vuva/ui/pattern/q_mark_%s.tga", ("01", "02")), ("word", "?")),  # InfoButton, info_btn
    (state_names("ranking/btn-%s.png", "nhd"), ("arrow", "right")),  # RewardButton, pointing at the reward
    (state_names("target_button/xl_info_1_%s.png", "123"), ("word", "?")),  # infoButton
    (state_names("target_button/share_%s.png", "123"), ("word", "D")),  # dropButton
    (state_names("target_button/click_%s.png", "123"), ("word", "A")),  # autoFarmBtn
    (("target_button/xl_eye_1.png",), ("eye",)),  # HideCostume
    (state_names(WIKI + "search_btn_s_%s.png", "012"), ("magnifier",)),  # search buttons
    (state_names(WIKI + "change_btn_s_%s.png", "012"), ("swap",)),  # mode-switch buttons
    (("d:/quor vuva/ui/link_icon.tga",), ("arrow", "right")),  # article links
    ((WIKI + "guide_title.png",), ("word", "GAME GUIDE")),  # the guide article's title picture
)
# The captions of the encyclopedia's crafting entries over the values the entry centres at x 174
# (the money cost) and 272 (the gem cost) from y 155: each word centred on its value's column,
# its top at CAPTION_TOP. The chance value carries its own word.
CUBE_CAPTIONS = (("COST", 174), ("GEMS", 272))
CAPTION_TOP = 143
SYMBOLS += (((WIKI + "cubebg.png",), ("captions", CUBE_CAPTIONS, CAPTION_TOP)),)  # ListBoxCube
# The encyclopedia's category banners, by file stem.
WIKI_BANNERS = (("equipments", "EQUIPMENT"), ("weapon_skins", "SKINS"), ("body_costumes", "COSTUMES"),
                ("hair_styles", "HAIR"), ("acce_system", "SASHES"), ("acce_costumes", "SASH LOOKS"),
                ("aura", "AURAS"), ("mounts", "MOUNTS"), ("pets", "PETS"), ("chests", "CHESTS"),
                ("bosses", "BOSSES"), ("varek_stones", "STONES"), ("crafting", "CRAFTING"), ("guide", "GUIDE"))
SYMBOLS += tuple(((WIKI + "category/%s.png" % stem,), ("word", word)) for stem, word in WIKI_BANNERS)

# The affect row's icons (24 x 24), by file stem under "affect/": each names its affect in at most
# four letters. The skill buffs carry the initials of the skill that casts them, as its skill icon
# does.
AFFECT_WORDS = tuple((stem, initials(skill_name(skill))) for _, stem, skill in SKILL_BUFFS) + (
    ("21", "AHP"), ("20", "ASP"),  # the automatic health and mana potions
    ("1", "HP+"), ("2", "ATK+"), ("3", "SP+"), ("4", "DEF+"),  # the mall bonuses
    ("5", "PIER"), ("6", "CRIT"),
    ("29", "BOOK"), ("28", "READ"),  # skill books teach more, read at once
    ("54", "HUNT"), ("24", "POLY"), ("23", "CAPE"), ("26", "PICK"), ("17", "ARCH"), ("55", "0SP"),
    ("57", "TITL"), ("31", "SHOP"), ("16", "FARM"),
    ("9", "RED"), ("10", "ORNG"), ("14", "YEL"), ("13", "GRN"), ("11", "BLUE"), ("12", "WHT"),  # the dews
    ("46", "STON"), ("47", "BOSS"), ("48", "MOB"),
    ("49", "HNT1"), ("50", "HNT2"), ("51", "HNT3"), ("52", "HNT4"),  # the hunt dews, small to legendary
    ("40", "SWT"), ("41", "PNCH"), ("39", "WIS"), ("8", "GPOT"), ("7", "PPOT"), ("19", "WIND"),
    ("53", "COOL"),
    # The grilled fish, and the ring of experience.
    ("42", "POND"), ("43", "BASS"), ("44", "ROCK"), ("45", "SNAL"), ("58", "GOLD"), ("59", "BONI"),
    ("60", "TNCH"), ("61", "PRCH"), ("62", "SNAK"), ("63", "FROG"), ("64", "CRAB"), ("65", "CRAY"),
    ("66", "CARP"), ("67", "GRAS"), ("68", "GAR"), ("69", "ANCH"), ("70", "EXP"),
    # The lover's grades (0 the fallback) and the horse's states: "H" with its health and, while it
    # lives, its stamina.
    ("0", "LOVE"), ("c1", "LOV1"), ("c2", "LOV2"), ("c3", "LOV3"), ("c4", "LOV4"), ("c5", "LOV5"),
    ("h1", "H0")) + tuple(("h%d" % (2 + health * 4 + stamina), "H%d%d" % (health + 1, stamina))
                          for health in range(3) for stamina in range(4))
SYMBOLS += tuple((("affect/%s.png" % stem,), ("word", word)) for stem, word in AFFECT_WORDS)
# The treasure hunt's refine blessing.
SYMBOLS += ((("d:/quor vuva/ui/skill/common/affect/treasure_hunt_refine_buff.sub",), ("word", "REF+")),)

# The tab strips whose tabs are buttons without a text laid over one picture per chosen tab: the
# character window's four tabs and the dungeon window's page bar. Each: the picture name pattern
# and the number of its first picture, the tabs' words with the left and width of the button
# over each, and the buttons' top and height; the chosen tab is raised.
CHARACTER_TABS = (("STATUS", 6, 53), ("SKILLS", 61, 67), ("ACTIONS", 130, 61), ("QUEST", 192, 55))
DUNGEON_PAGES = (("DUNGEONS", 14, 56), ("BOSSES", 76, 56), ("WORLD", 139, 56))
TAB_STRIPS = ((WINDOWS + "char_tab_0%d.sub", 1, CHARACTER_TABS, 5, 27),  # Tab_Button_01 ...
              ("dungeoninfo/page_%d.png", 0, DUNGEON_PAGES, 5, 28))  # page_btn_0 ...
TAB_STRIP, TAB_FACE, TAB_CHOSEN, TAB_EDGE = 0xFF201810, 0xFF3A2E22, 0xFF6A5434, 0xFFB09060

# The race faces of the character window, the duel window and the guild and boss lists: a head
# with the class's initial on its chest, or on the small ones the initial on a disc of the class's
# colour.
_CLASS_COLOURS = {"warrior": 0xFFB03030, "assassin": 0xFF308030, "sura": 0xFF6030A0, "shaman": 0xFF3060B0,
                  "wolfman": 0xFF806040}
_JOBS = ("warrior", "assassin", "sura", "shaman")
FACES = (tuple(("icon/face/%s_%s.tga" % (job, sex), job) for job in _JOBS for sex in ("m", "w"))
         + (("icon/face/wolfman_m.tga", "wolfman"),)
         + tuple((WINDOWS + "face_%s.sub" % job, job) for job in _JOBS)
         + tuple(("icon/emoji/%s_%s.tga" % (job, sex), job) for job in _JOBS for sex in ("m", "w")))
SMALL_FACE = 24


def initial(job):
    """The class's letter: the shaman's is H, as the tooltips' class signs have it."""
    return "H" if job == "shaman" else job[0].upper()


def _arrow_points(direction, cx, cy, size):
    half = size / 2.0
    tips = {"up": ((cx, cy - half), (cx + half, cy + half / 2), (cx - half, cy + half / 2)),
            "down": ((cx, cy + half), (cx - half, cy - half / 2), (cx + half, cy - half / 2)),
            "left": ((cx - half / 2 - half / 2, cy), (cx + half / 2, cy - half), (cx + half / 2, cy + half)),
            "right": ((cx + half / 2 + half / 2, cy), (cx - half / 2, cy + half), (cx - half / 2, cy - half))}
    return list(tips[direction])


def _draw_arrow(c, direction):
    # The thin scroll bars' and the belt's buttons are narrow: their arrows fill more of them.
    side = min(c.width, c.height)
    size = side * (0.55 if side >= 16 else 0.8)
    cx, cy = c.width / 2.0, c.height / 2.0
    c.polygon([(x + 1, y + 1) for x, y in _arrow_points(direction, cx, cy, size)], SHADOW)
    c.polygon(_arrow_points(direction, cx, cy, size), SYMBOL)


def _bar(c, horizontal):
    """One bar of a plus or a minus sign through the middle, a fifth of the picture thick."""
    length = max(4, int(min(c.width, c.height) * 0.6))
    thickness = max(2, min(c.width, c.height) // 5)
    left, top = (c.width - length) // 2, (c.height - thickness) // 2
    if horizontal:
        c.rect(left + 1, top + 1, left + length + 1, top + thickness + 1, SHADOW)
        return left, top, left + length, top + thickness
    left, top = (c.width - thickness) // 2, (c.height - length) // 2
    c.rect(left + 1, top + 1, left + thickness + 1, top + length + 1, SHADOW)
    return left, top, left + thickness, top + length


def _draw_sign(c, plus):
    bars = [_bar(c, True)] + ([_bar(c, False)] if plus else [])
    for left, top, right, bottom in bars:
        c.rect(left, top, right, bottom, SYMBOL)


def _draw_close(c):
    inset = max(2, min(c.width, c.height) // 4)
    thickness = max(1, min(c.width, c.height) // 8)
    right, bottom = c.width - 1 - inset, c.height - 1 - inset
    for offset, colour in ((1, SHADOW), (0, SYMBOL)):
        c.line(inset + offset, inset + offset, right + offset, bottom + offset, colour, thickness)
        c.line(inset + offset, bottom + offset, right + offset, inset + offset, colour, thickness)


def _draw_word(c, word, left=0, width=None):
    """The word in the middle of the columns left to left + width; a picture too small for it
    is refused, as the button labels are."""
    width = c.width - left if width is None else width
    if text_width(word) + 1 > width or GLYPH_HEIGHT + 1 > c.height:
        raise ValueError("the word %r does not fit %d x %d" % (word, width, c.height))
    scale = 2 if text_width(word, 2) + 2 <= width - 2 and GLYPH_HEIGHT * 2 + 2 <= c.height - 2 else 1
    x = left + (width - text_width(word, scale)) // 2
    y = (c.height - GLYPH_HEIGHT * scale) // 2
    c.text(x, y, word, SYMBOL, scale, SHADOW)


def _draw_eye(c):
    """An eye: a lens of the symbol's colour with a dark pupil."""
    cx, cy = (c.width - 1) / 2.0, (c.height - 1) / 2.0
    half_width, half_height = c.width * 0.45, c.height * 0.2
    points = [(cx - half_width, cy), (cx - half_width / 2, cy - half_height), (cx + half_width / 2, cy - half_height),
              (cx + half_width, cy), (cx + half_width / 2, cy + half_height), (cx - half_width / 2, cy + half_height)]
    # A dark rim keeps the lens apart from a light face.
    c.polygon([(cx + (x - cx) * 1.1, cy + (y - cy) * 1.5) for x, y in points], SHADOW)
    c.polygon(points, SYMBOL)
    c.circle(cx, cy, max(1.0, half_height * 0.6), SHADOW)


def _draw_magnifier(c):
    """A lens ring with a handle to the lower right."""
    side = min(c.width, c.height)
    cx, cy, radius = c.width / 2.0 - side * 0.1, c.height / 2.0 - side * 0.1, side * 0.28
    thickness = max(1, side // 8)
    c.line(cx + radius * 0.7, cy + radius * 0.7, cx + radius * 1.6, cy + radius * 1.6, SYMBOL, thickness + 1)
    for y in range(c.height):
        for x in range(c.width):
            distance = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
            if radius - thickness <= distance <= radius:
                c.pixels[y * c.width + x] = SYMBOL


def _draw_swap(c):
    """Two arrows, one pointing left over one pointing right."""
    side = min(c.width, c.height)
    size = side * 0.4
    for direction, cy in (("left", c.height * 0.3), ("right", c.height * 0.7)):
        c.polygon(_arrow_points(direction, c.width / 2.0, cy, size), SYMBOL)
        c.rect(c.width / 2.0 - size, cy - 1, c.width / 2.0 + size, cy + 1, SYMBOL)


def _draw_bubble(c, width):
    """A speech bubble over the picture's left columns up to width: a rounded body with its tail
    down to the lower left, three dark dots of speech in it."""
    left, right = width * 0.1, width * 0.9
    height = min(c.height * 0.42, (right - left) * 0.65)
    top = c.height * 0.45 - height / 2.0
    bottom = top + height
    radius = height / 2.0
    tail = [(left + radius * 0.6, bottom - 1), (left + radius * 1.6, bottom - 1),
            (left + radius * 0.2, bottom + height * 0.6)]
    for offset, colour in ((1, SHADOW), (0, SYMBOL)):
        c.circle(left + radius + offset, top + radius + offset, radius, colour)
        c.circle(right - radius + offset, top + radius + offset, radius, colour)
        c.rect(left + radius + offset, top + offset, right - radius + offset, bottom + offset, colour)
        c.polygon([(x + offset, y + offset) for x, y in tail], colour)
    dot = max(1, int(width // 16))
    for step in (-1, 0, 1):
        x = (left + right) / 2.0 + step * (right - left) / 4.0
        c.rect(x - dot / 2.0, top + radius - dot / 2.0, x + dot / 2.0, top + radius + dot / 2.0, SHADOW)


def drawn(data, symbol):
    """The picture with its symbol painted in its middle."""
    c = Canvas.read(data)
    kind = symbol[0]
    if kind == "arrow":
        _draw_arrow(c, symbol[1])
    elif kind in ("plus", "minus"):
        _draw_sign(c, kind == "plus")
    elif kind == "close":
        _draw_close(c)
    elif kind == "eye":
        _draw_eye(c)
    elif kind == "magnifier":
        _draw_magnifier(c)
    elif kind == "swap":
        _draw_swap(c)
    elif kind == "bubble":
        _draw_bubble(c, symbol[1])
    elif kind == "word":
        _draw_word(c, symbol[1])
    elif kind == "caption":
        _draw_word(c, symbol[1], 0, symbol[2])
    elif kind == "captions":
        for word, centre in symbol[1]:
            c.text(centre - text_width(word) // 2, symbol[2], word, SYMBOL, 1, SHADOW)
    else:
        raise ValueError("no symbol %r" % (kind,))
    return c.encode_like(data)


def tab_strip(data, tabs, top, height, chosen):
    """A tab strip with its tabs' words, the tab at index chosen raised."""
    c = Canvas.read(data)
    c.rect(0, 0, c.width, c.height, TAB_STRIP)
    bottom = min(c.height, top + height)
    for index, (word, left, width) in enumerate(tabs):
        face = TAB_CHOSEN if index == chosen else TAB_FACE
        tab_top = top - 2 if index == chosen else top
        c.rect(left, tab_top, left + width, bottom, face)
        c.frame(left, tab_top, left + width, bottom, shade(TAB_EDGE, 0 if index == chosen else -50))
        x = left + (width - text_width(word)) // 2
        c.text(x, tab_top + (bottom - tab_top - GLYPH_HEIGHT) // 2, word, SYMBOL, 1, SHADOW)
    return c.encode_like(data)


def tab_strip_names():
    """(picture name, tabs, top, height, chosen tab) of every tab strip picture."""
    return [(pattern % (first + chosen), tabs, top, height, chosen)
            for pattern, first, tabs, top, height in TAB_STRIPS for chosen in range(len(tabs))]


def face(data, job):
    """A head and shoulders in skin colour over the class's colour, its initial on the chest; a
    small face is the initial on a disc of that colour, clear around it."""
    c = Canvas.read(data)
    colour = _CLASS_COLOURS[job]
    w, h = c.width, c.height
    if min(w, h) < SMALL_FACE:
        c.pixels = [0] * (w * h)
        c.circle((w - 1) / 2.0, (h - 1) / 2.0, min(w, h) / 2.0 - 0.5, colour)
        c.text((w - text_width(initial(job))) // 2, (h - GLYPH_HEIGHT) // 2, initial(job), SYMBOL)
        return c.encode_like(data)
    c.rect(0, 0, w, h, shade(colour, -60))
    c.circle(w / 2.0, h * 0.58 + h * 0.5, h * 0.55, colour)
    c.circle(w / 2.0, h * 0.36, h * 0.22, 0xFFE0B090)
    for eye in (-1, 1):
        c.rect(w / 2.0 + eye * h * 0.09 - 1, h * 0.33, w / 2.0 + eye * h * 0.09 + 1, h * 0.33 + 2, 0xFF201008)
    c.text((w - text_width(initial(job))) // 2, h - GLYPH_HEIGHT - 2, initial(job), SYMBOL, 1, SHADOW)
    return c.encode_like(data)


def symbols(files):
    """The redrawn pictures of every element in the tables."""
    redrawn = {}
    for names, symbol in SYMBOLS:
        for name in names:
            key = picture_of(files, name)
            redrawn[key] = drawn(files[key], symbol)
    for name, tabs, top, height, chosen in tab_strip_names():
        key = picture_of(files, name)
        redrawn[key] = tab_strip(files[key], tabs, top, height, chosen)
    for name, job in FACES:
        key = picture_of(files, name)
        redrawn[key] = face(files[key], job)
    return redrawn


def symbol_names():
    """Every picture name (as the layouts may give it) that carries a drawn symbol or word."""
    names = {name.lower() for names, _ in SYMBOLS for name in names}
    names.update(name.lower() for name, _, _, _, _ in tab_strip_names())
    names.update(name.lower() for name, _ in FACES)
    return names
