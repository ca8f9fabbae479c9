"""Sample data of the special storage, loot filter and automatic play windows: the loot
filter's interface texts and the auto-sell list's game texts, and the pictures their layouts and
widgets load (title bars, check boxes, the range box, the message strip, the help mark, the
storage category buttons, the auto hunt window's background and buttons)."""
from sample_images import PATTERN, PUBLIC, _BUTTON_COLOURS, _button_states, _framed_sprite, png, sub_sprite, tga

LOOTING = "d:/quor vuva/ui/game/looting/"

_TOPICS = (("WEAPON", "Weapons"), ("ARMOR", "Armour"), ("HEAD", "Helmets"), ("COMMON", "Accessories"),
           ("COSTUME", "Costumes"), ("DS", "Dragon stones"), ("UNIQUE", "Unique items"), ("REFINE", "Upgrade items"),
           ("POTION", "Potions"), ("FISH_MINING", "Fishing and mining"), ("SKILL_BOOK", "Skill books"),
           ("ETC", "Other items"), ("EVENT", "Event items"))

_OPTIONS = {
    "JOB": (("WARRIOR", "Warrior"), ("SURA", "Sura"), ("ASSASSIN", "Ninja"), ("SHAMAN", "Shaman"),
            ("WOLFMAN", "Lycan"), ("PUBLIC", "All classes")),
    "COMMON": (("FOOTS", "Shoes"), ("BELT", "Belt"), ("WRIST", "Bracelet"), ("NECK", "Necklace"),
               ("EAR", "Earrings"), ("SHIELD", "Shield"), ("GLOVE", "Gloves"), ("PENDANT", "Talisman"),
               ("ROD", "Fishing rod"), ("PICK", "Pickaxe")),
    "COSTUME": (("WEAPON", "Weapon"), ("ARMOR", "Armour"), ("HAIR", "Hair"), ("ACCE", "Sash"), ("AURA", "Aura"),
                ("ETC", "Other")),
    "DS": (("DS", "Dragon stones"), ("ETC", "Other")),
    "UNIQUE": (("ABILITY", "Ability"), ("ETC", "Other")),
    "REFINE": (("MATERIAL", "Material"), ("STONE", "Stones"), ("ETC", "Other")),
    "POTION": (("ABILITY", "Ability"), ("HAIRDYE", "Hair dye"), ("ETC", "Other")),
    "FISH_MINING": (("FOOD", "Fish"), ("STONE", "Ore"), ("ETC", "Other")),
    "MOUNT_PET": (("CHARGED_PET", "Premium pet"), ("MOUNT", "Mounts and pets"), ("FREE_PET", "Pet"),
                  ("EGG", "Egg")),
    "ETC": (("GIFTBOX", "Gift boxes"), ("MATRIMONY", "Wedding"), ("SEAL", "Seals"), ("PARTY", "Group"),
            ("POLYMORPH", "Polymorph"), ("RECIPE", "Recipes"), ("WEAPON_ARROW", "Arrows"), ("ETC", "Other")),
}

_CATEGORIES = (("COMMON", "Kind"), ("COSTUME", "Kind"), ("DS", "Kind"), ("UNIQUE", "Kind"), ("REFINE", "Kind"),
               ("POTION", "Kind"), ("FISH_MINING", "Kind"), ("MOUNT_PET", "Kind"), ("ETC", "Kind"))


def interface_texts():
    """The window's interface texts the shared list does not hold yet: key and text."""
    texts = [("LOOTING_SYSTEM_WEARING_LEVEL", "Level")]
    texts += [("LOOTING_SYSTEM_" + key, text) for key, text in _TOPICS]
    texts += [("LOOTING_SYSTEM_QUESTION_" + key, "Which %s are picked up" % text.lower()) for key, text in _TOPICS]
    texts.append(("LOOTING_SYSTEM_QUESTION_MOUNT_PET", "Which mounts and pets are picked up"))
    texts += [("LOOTING_SYSTEM_CATEGORY_" + key, text) for key, text in _CATEGORIES]
    for category, options in _OPTIONS.items():
        texts += [("LOOTING_SYSTEM_CATEGORY_%s_%s" % (category, key), text) for key, text in options]
    return texts


def game_texts():
    """The auto-sell list and auto hunt windows' game texts: key, text and formatter kind (none:
    the windows put their values in themselves)."""
    return [("S105_OTOSAT_BASLIK", "My auto-sell list", ""),
            ("S105_OTOSAT_ACIKLAMA", "Drag an item in to add it, click it to remove it", ""),
            ("S105_OTOSAT_BASLAT", "Start", ""), ("S105_OTOSAT_DURDUR", "Stop", ""),
            ("S105_OTOSAT_TEMIZLE", "Clear", ""),
            ("S105_OTOSAT_ZATEN", "This item is on your auto-sell list already.", ""),
            ("S105_OTOSAT_CIKARILDI", "The item was taken off your auto-sell list.", ""),
            ("S105_OTOAV_HARITA_YOK", "Automatic hunting cannot be used on this map.", ""),
            ("S105_OTOAV_SURESIZ", "Time left: unlimited", ""),
            ("S105_OTOAV_KALAN", "Time left: %d days %02d:%02d", ""),
            ("S105_OTOAV_SURE_YOK", "You have no automatic hunting time", ""),
            ("S105_OTOAV_MENZIL", "< Range: %d >", ""),
            ("S105_OTOAV_MENZIL_KAPALI", "< Range: %d (off) >", "")]


def pictures():
    files = {}
    for index, stem in enumerate(("item", "book", "stone", "enchant", "chest")):
        for state, argb in zip("nhd", _BUTTON_COLOURS):
            files["specialstorage/%s_%s.png" % (stem, state)] = png(
                30, 22, argb if state != "n" else 0xFF000000 | (0x30 + 0x20 * index) << 16 | 0x4040
            )
    files["auto_hunt/tek-bg.png"] = png(254, 250, 0xFF201810)
    files["auto_hunt/slider_bg.png"] = png(230, 10, 0xFF303030)
    files["auto_hunt/slider.png"] = png(12, 10, 0xFFD0A040)
    for state, argb in zip("nhd", _BUTTON_COLOURS):
        files["auto_hunt/%s.png" % state] = png(55, 20, argb)
        files["auto_hunt/btn-%s.png" % state] = png(119, 28, argb)
    for name, width, height, fill in (("main_topic_title_bg", 220, 23, 0xFF3A3020),
                                      ("select_title_bg", 262, 16, 0xFF302818),
                                      ("select_sub_title_bg", 125, 16, 0xFF282018),
                                      ("sub_topic_title_bg", 130, 16, 0xFF282018),
                                      ("range_value_bg", 90, 18, 0xFF101010),
                                      ("message_bg", 280, 18, 0xFF201810)):
        files.update(_framed_sprite(LOOTING + name + ".sub", width, height, fill, 0xFF806040))
    files.update(sub_sprite(LOOTING + "check_box.sub", 14, 14, 0xFF40A040))
    files.update(sub_sprite(LOOTING + "uncheck_box.sub", 14, 14, 0xFF404040))
    for piece in ("left_top", "right_top", "left_bottom", "right_bottom", "top", "left", "right", "bottom"):
        files[PATTERN + "border_A_%s.tga" % piece] = tga(16, 16, 0xFF6A5A40)
    files[PATTERN + "border_A_center.tga"] = tga(16, 16, 0xFF201810)
    _button_states(files, PUBLIC + "small_button_0%d.sub", 43, 21, _BUTTON_COLOURS)
    _button_states(files, PUBLIC + "large_button_0%d.sub", 88, 21, _BUTTON_COLOURS)
    return files
