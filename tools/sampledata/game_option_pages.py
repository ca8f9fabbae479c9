"""The page layouts of the categorised game options window: one file per category and the
search page, each a column of rows; a row is a window named "<row>_window" holding a label and
the buttons or slider the window binds by name. The search page holds every row that a search
binds (all but the screen filters and the advanced graphics)."""

PAGE_FOLDER = "UIScript/New_game_options/"
PAGE_X = 180
PAGE_Y = 8
PAGE_WIDTH = 370
ROW_HEIGHT = 28
LABEL_WIDTH = 110
BUTTON_STEP = 64
PUBLIC = "d:/quor vuva/ui/public/"


def _row(name, label, buttons=(), kind="radio_button", slider=None):
    return {"name": name, "label": label, "buttons": tuple(buttons), "kind": kind, "slider": slider}


def _pairs(name, label, on, off, kind="radio_button"):
    return _row(name, label, ((on, "On"), (off, "Off")), kind)


def _numbered(name, label, pattern, values, texts=None):
    return _row(name, label, [(pattern % value, (texts or {}).get(value, str(value))) for value in values])


PLAY_ROWS = [
    _row("pvp_window", "PvP mode", (("pvp_peace", "Peace"), ("pvp_revenge", "Revenge"), ("pvp_guild", "Guild"),
                                    ("pvp_free", "Free"))),
    _row("block_window", "Block", (("block_exchange_button", "Trade"), ("block_party_button", "Group"),
                                   ("block_guild_button", "Guild")), "toggle_button"),
    _row("block_more_window", "Block more", (("block_whisper_button", "Whisper"), ("block_friend_button", "Friend"),
                                             ("block_party_request_button", "Invite")), "toggle_button"),
    _row("level_text_window", "Level text", (("ChLevelText_0", "Show"), ("ChLevelText_1", "Hide"))),
    _row("camera_window", "Camera", (("camera_short", "Short"), ("camera_middle", "Middle"),
                                     ("camera_long", "Long"))),
    _pairs("auto_pickup_window", "Auto pickup", "auto_pickup_on", "auto_pickup_off"),
    _pairs("zave_chat_window", "Money chat", "zave_chat_on", "zave_chat_off"),
]

INTERFACE_ROWS = [
    _pairs("animated_window", "Window animation", "animated_on_button", "animated_off_button"),
    _pairs("render_target_preview_window", "Model preview", "render_target_preview_on_button",
           "render_target_preview_off_button"),
    _pairs("premium_window", "Premium icons", "premium_on", "premium_off"),
    _pairs("view_chat_window", "Chat over heads", "view_chat_on_button", "view_chat_off_button"),
]

VIEW_ROWS = [
    _row("object_window", "Objects", (("Shadow_settings", "Shadow"), ("Tree_settings", "Trees"),
                                      ("Structure_settings", "Buildings")), "toggle_button"),
    _row("model_window", "Models", (("Model_Pet_settings", "Pets"), ("Model_Mount_settings", "Mounts")),
         "toggle_button"),
    _row("dynamic_window", "Dynamic view", (("Dynamic_0", "Off"), ("Dynamic_1", "On"))),
    _row("dog_mode_window", "Dog mode", (("dog_mode_open", "On"), ("dog_mode_close", "Off"))),
    _pairs("always_show_name_window", "Always show names", "always_show_name_on_button",
           "always_show_name_off_button"),
    _row("name_outline_window", "Name outline", (("name_outline_show_button", "Show"),
                                                 ("name_outline_hide_button", "Hide"))),
]

EFFECT_ROWS = [
    _row("character_effect_window", "Character effects", (("character_effect_on", "All"),
                                                          ("character_effect_off", "Off"),
                                                          ("character_effect_only", "Own"))),
    _pairs("mob_effect_window", "Monster effects", "mob_effect_effect_on", "mob_effect_effect_off"),
    _pairs("mob_hit_effect_window", "Monster hit effect", "mob_hit_effect_on", "mob_hit_effect_off"),
    _pairs("hit_effect_mob_window", "Hits on monsters", "hit_effect_mob_on", "hit_effect_mob_off"),
    _pairs("hit_effect_pc_window", "Hits on players", "hit_effect_pc_on", "hit_effect_pc_off"),
]

SCREEN_ROWS = [
    _pairs("fog_window", "Fog", "fog_on", "fog_off"),
    _row("damage_scale_window", "Damage size", slider="damage_scale_controller"),
    _row("stone_scale_window", "Stone size", slider="stone_scale_controller"),
    _row("camera_perspective_window", "Perspective", slider="camera_perspective_controller"),
    _row("shop_scale_window", "Shop range", slider="shop_scale_controller"),
    _pairs("salestext_window", "Shop texts", "salestext_on_button", "salestext_off_button"),
]

SCREEN_FILTER_ROWS = [
    _numbered("sharpen_window", "Sharpen", "sharpen_%d_button", range(4)),
    _numbered("deathgray_window", "Death gray", "deathgray_%d_button", range(2), {0: "Off", 1: "On"}),
    _numbered("dungeonlight_window", "Dungeon light", "dungeonlight_%d_button", range(2), {0: "Off", 1: "On"}),
    _numbered("grass_window", "Grass", "grass_%d_button", range(4)),
]

WORLD_ROWS = [
    _numbered("skybox_window", "Sky", "showNight_%d_button", range(1, 6)),
    _row("texture_window", "Terrain", (("texture_classic", "Classic"), ("texture_green", "Green"))),
]

GRAFIK_ROWS = [
    _numbered("rain_window", "Rain", "rain_%d_button", range(4)),
    _numbered("aniso_window", "Anisotropy", "aniso_%d_button", (4, 8, 16)),
    _row("glow_window", "Others' glow", (("glow_show_button", "Show"), ("glow_hide_button", "Hide"))),
    _numbered("wind_window", "Wind", "wind_%d_button", range(4)),
    _numbered("shadow_window", "Shadow level", "shadow_%d_button", range(3)),
    _numbered("far_window", "Far view", "far_%d_button", range(2), {0: "Off", 1: "On"}),
    _numbered("treelight_window", "Tree light", "treelight_%d_button", range(2), {0: "Off", 1: "On"}),
    _numbered("terrainsky_window", "Terrain sky", "terrainsky_%d_button", range(2), {0: "Off", 1: "On"}),
    _numbered("normalfull_window", "Normal maps", "normalfull_%d_button", range(2), {0: "Off", 1: "On"}),
    _numbered("wet_window", "Wet ground", "wet_%d_button", range(2), {0: "Off", 1: "On"}),
    _numbered("terraintile_window", "Terrain tiling", "terraintile_%d_button", range(2), {0: "Off", 1: "On"}),
    _numbered("shadowfine_window", "Fine shadows", "shadowfine_%d_button", range(2), {0: "Off", 1: "On"}),
]

SOUND_ROWS = [
    _row("sound_window", "Sound", slider="sound_volume_controller"),
    _row("music_window", "Music", slider="music_volume_controller"),
]

PAGES = {
    0: PLAY_ROWS,
    1: INTERFACE_ROWS,
    2: VIEW_ROWS,
    3: EFFECT_ROWS,
    4: SCREEN_ROWS + SCREEN_FILTER_ROWS,
    5: WORLD_ROWS,
    6: SOUND_ROWS,
    7: GRAFIK_ROWS,
}

FILTER_ROWS = PLAY_ROWS + INTERFACE_ROWS + VIEW_ROWS + EFFECT_ROWS + SCREEN_ROWS + WORLD_ROWS + SOUND_ROWS


def _element(row, y):
    children = ['{"name": "%s_label", "type": "text", "x": 0, "y": 6, "text": "%s"}' % (row["name"], row["label"])]
    for index, (name, text) in enumerate(row["buttons"]):
        children.append(
            '{"name": "%s", "type": "%s", "x": %d, "y": 2, "text": "%s", '
            '"default_image": "%smiddle_button_01.sub", "over_image": "%smiddle_button_02.sub", '
            '"down_image": "%smiddle_button_03.sub"}'
            % (name, row["kind"], LABEL_WIDTH + index * BUTTON_STEP, text, PUBLIC, PUBLIC, PUBLIC))
    if row["slider"]:
        children.append('{"name": "%s", "type": "sliderbar", "x": %d, "y": 8}' % (row["slider"], LABEL_WIDTH))
    return ('        {"name": "%s", "type": "window", "x": 0, "y": %d, "width": %d, "height": %d,\n'
            '         "children": (\n             %s,\n         )},\n'
            % (row["name"], y, PAGE_WIDTH, ROW_HEIGHT, ",\n             ".join(children)))


def layout(name, rows):
    """The layout file of one page: its rows one under another."""
    elements = "".join(_element(row, index * ROW_HEIGHT) for index, row in enumerate(rows))
    return ('window = {\n    "name": "%s",\n    "x": %d,\n    "y": %d,\n    "width": %d,\n    "height": %d,\n'
            '    "children": (\n%s    ),\n}\n'
            % (name, PAGE_X, PAGE_Y, PAGE_WIDTH, ROW_HEIGHT * len(rows), elements))


def page_files():
    """File name to layout text, for every page and the search page."""
    files = {PAGE_FOLDER + "game_option_%d" % index: layout("GameOptionPage%d" % index, rows)
             for index, rows in PAGES.items()}
    files[PAGE_FOLDER + "game_option_filter"] = layout("GameOptionFilter", FILTER_ROWS)
    return files
