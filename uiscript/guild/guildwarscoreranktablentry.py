def _cell(x, width, name, text):
    return {"type": "window", "x": x, "y": 2, "width": width, "height": 14, "children": (
        {"name": name, "type": "text", "x": -1, "y": 0, "text_horizontal_align": "center", "all_align": "center",
         "text": text},)}


window = {
    "name": "GuildWarScoreRankTableEntry",
    "x": 0,
    "y": 0,
    "width": 470,
    "height": 20,
    "children": (
        {
            "name": "backgroun_image",
            "type": "thinboard_circle",
            "x": 0,
            "y": 0,
            "width": 470,
            "height": 20,
            "children": (
                {"name": "character_icon", "type": "image", "x": 33, "y": 0, "image": "icon/emoji/warrior_m.tga"},
                {"name": "rank_text", "type": "text", "x": 7, "y": 2, "text": "1."},
                {"name": "name_text", "type": "text", "x": 91, "y": 2, "text": "Noname"},
                _cell(172, 50, "kill_text", "0"),
                _cell(224, 50, "death_text", "0"),
                _cell(274, 50, "asist_text", "0"),
                _cell(324, 100, "damage_text", "0"),
                _cell(429, 36, "kda_text", "0.0"),
            ),
        },
    ),
}
