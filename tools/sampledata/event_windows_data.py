"""The event calendar, team arena and battle pass windows' sample data: the calendar's month board,
day backgrounds and event icons in both sizes; the arena's title, page, panel, queue and question
buttons, rank category buttons and loading wheel, the match display's panel, clock, header row
and team badges, the decorated question frame and the thin scroll bar; the battle pass window's
header, category buttons, card background, gauges, completion button, bonus icon, overlay and
mission icons; and the locale texts these windows format or show on their own."""
from sample_images import png, tga, _colour, _dds

CALENDAR = "event_calendar/"
CALENDAR_ICON_NAMES = ("bonus_event", "x2_boss_event", "x2_stone_event", "exp_event", "drop_event", "50011",
                       "balik_event", "lolipop_event", "50096", "bulmaca_event", "okey_event", "altigen_event",
                       "leyla_event", "arena_event", "kacak_event")
ARENA = "d:/quor vuva/ui/game/fatal_fury/"
BATTLE_PASS = "battlepass/"
# The mission pictures of kill and gather missions are named by the number the server gives.
BATTLE_PASS_MISSION_PICTURES = (101, 27001)
_STATES = (0, 0x202020, -0x101010)


def calendar_pictures():
    # The grid takes 8 cells of 61 pixels from x 10 and four rows from y 107.
    files = {CALENDAR + "base.png": png(508, 356, 0xFF201810)}
    for name, argb in (("today_bg2", 0xFF406020), ("blue_bg", 0xFF203050), ("black_bg", 0xFF101010)):
        files[CALENDAR + name + ".png"] = png(58, 58, argb)
    for index, name in enumerate(CALENDAR_ICON_NAMES):
        files[CALENDAR + "icons/ui_icon/" + name + ".png"] = png(32, 32, _colour(index))
        files[CALENDAR + "icons/" + name + ".png"] = png(48, 48, _colour(index))
    return files


def _arena_states(files, stem, width, height, argb, count=3):
    for state in range(count):
        files[ARENA + "%s_%d.png" % (stem, state)] = png(width, height, argb + _STATES[state])


def arena_pictures():
    files = {ARENA + "queue_0.png": png(90, 26, 0xFF305070),
             ARENA + "queue_1.png": png(90, 26, 0xFF406080)}
    _arena_states(files, "gui_close_btn", 16, 16, 0xFF802020)
    _arena_states(files, "home_page", 50, 30, 0xFF705030)
    _arena_states(files, "rank_btn", 50, 30, 0xFF507030)
    _arena_states(files, "btn", 90, 26, 0xFF806020)
    _arena_states(files, "close_btn", 16, 16, 0xFF802020)
    _arena_states(files, "queue_btn", 90, 26, 0xFF306050)
    for team in range(1, 5):
        files[ARENA + "team_%d_mini.dds" % team] = _dds(16, 16, _colour(team))
    for state in range(3):
        files[ARENA + "rank/category_button_%d.png" % state] = png(96, 30, 0xFF504030 + _STATES[state])
    files[ARENA + "rank/loading.tga"] = tga(32, 32, 0xC0E0C080)
    panel = ARENA + "war_panel/"
    files[panel + "bg.png"] = png(330, 260, 0xC0100C08)
    files[panel + "text_marker_logo.png"] = png(120, 60, 0xFF806030)
    files[panel + "clock.png"] = png(24, 24, 0xFFE0C080)
    files[panel + "title_bg.png"] = png(270, 20, 0xFF302418)
    # The decorated frame of the arena's questions and main window.
    frame = "d:/quor vuva/ui/login_ui/gorunum_2/girisboard_"
    for side in ("LeftTop", "LeftBottom", "RightTop", "RightBottom", "Left", "Right", "Top", "Bottom"):
        files[frame + side + ".png"] = png(7, 7, 0xFFA08050)
    scroll = "d:/quor vuva/ui/pattern/new_scroll/"
    files[scroll + "base_scroll.tga"] = tga(10, 276, 0xFF302820)
    files[scroll + "scrollbar_middle.tga"] = tga(10, 12, 0xFFA08050)
    return files


# The battle pass's header picture: the layout centres the caption 51 pixels below the picture's
# middle, so a picture of this height leaves the caption between it and the category buttons.
BATTLE_PASS_HEADER_SIZE = (464, 36)


def battle_pass_pictures():
    files = {BATTLE_PASS + "img.png": png(*BATTLE_PASS_HEADER_SIZE, 0xFF302010),
             BATTLE_PASS + "list-n.png": png(450, 62, 0xFF282018),
             BATTLE_PASS + "efsun_n.png": png(26, 26, 0xFF4080C0),
             BATTLE_PASS + "efsun_h.png": png(26, 26, 0xFF60A0E0),
             BATTLE_PASS + "mission_overlay.png": png(450, 62, 0x8040A040),
             BATTLE_PASS + "icon/image.png": png(48, 48, 0xFF606060),
             BATTLE_PASS + "gauges/large_background.png": png(220, 12, 0xFF101010)}
    for state, shade in zip("nhd", _STATES):
        files[BATTLE_PASS + "btn-%s.png" % state] = png(110, 40, 0xFF705030 + shade)
        files[BATTLE_PASS + "btn2-%s.png" % state] = png(26, 26, 0xFF507030 + shade)
    for colour, argb in (("green", 0xFF40C040), ("blue", 0xFF4060E0), ("yellow", 0xFFE0C040)):
        files[BATTLE_PASS + "gauges/large_%s.png" % colour] = png(204, 8, argb)
    for number in BATTLE_PASS_MISSION_PICTURES:
        files[BATTLE_PASS + "icon/%d.png" % number] = png(48, 48, 0xFF805040)
    return files


def pictures():
    return {**calendar_pictures(), **arena_pictures(), **battle_pass_pictures()}


_INFO_BODIES = (
    "Teams of five queue alone or as a party; four teams meet on one map.",
    "Every kill in the first stage scores points for the killer's team.",
    "In chaos mode kills are worth more points, so the ranking can turn quickly.",
    "In the marked hunt one player of each team is marked; killing a marked player scores many points.",
    "The mark keeps passing to other players until the match ends.",
    "The team with the most points at the end wins the match.",
    "Wins, losses, kills and deaths are counted on the ranking page.",
)

# Entries here replace those of the same key in the locale lists.
LOCALE_GAME = [
    ('NORMAL_EVENT_TIME', '%s - %s', ''),
    ('EXP_EVENT', 'Experience event x%s', ''),
    ('FATAL_FURY_IN_QUEUE', 'In queue', ''),
    ('FATAL_FURY_MATCH_FOUND', 'Match found', ''),
    ('FATAL_FURY_SOLO_DESC', 'Join the arena queue on your own and fight with four other players.', ''),
    ('FATAL_FURY_PARTY_DESC', 'The party leader queues the whole party as one team.', ''),
] + [entry for n, body in enumerate(_INFO_BODIES, 1)
     for entry in (('FATAL_FURY_INFO_T%d' % n, 'Rule %d' % n, ''), ('FATAL_FURY_INFO_B%d' % n, body, ''))]

LOCALE_INTERFACE = [
    ('BATTLE_PASS_MISSION_INFORMATION_COUNT', '%s / %s'),
]
