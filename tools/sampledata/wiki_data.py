"""The encyclopedia's part of the sample data set: the encyclopedia tables the client reads
from "general/wikipedia/" (refine sets, chest contents, monster drops, cube recipes and the
list file of chests and dungeon monsters), the guide article in the article mark-up, a small
monster table, the items the pages show (a refine ladder, a chest, a costume) and a placeholder
picture for every picture the encyclopedia windows name.

The tables are tab-separated text in the forms the client's encyclopedia reader takes; the
monster table is built here as records and written by our table writer, like the item table."""
import os
import struct
import subprocess
import tempfile

from login_layout import png
from sample_images import framed_tga, tga

TABLE_FOLDER = "general/wikipedia/"
IMG_DIR = "d:/quor vuva/ui/game/wiki/"
ARTICLE = "wiki/basic_guide.txt"
MOB_PROTO = "mob_proto"
MOB_RECORD_SIZE = 307
NAME_SIZE = 49

# Item types and subtypes as the client reads them.
WEAPON, ARMOR, MATERIAL, GIFTBOX, COSTUME = 1, 2, 5, 23, 28
SWORD = 0
COSTUME_BODY = 0
WEAR_WEAPON = 0x10
STACKABLE = 0x4

SWORD_BASE = 10
CHEST = 50011
COSTUME_ITEM = 41001
UNKNOWN_ITEM = 60001
REFINE_SET = 101
WOLF, BEAR, STONE, KING = 101, 102, 8001, 691

# Extra rows of the sample item table, in its own row form (vnum, name, type, subtype, size,
# flags, wear flags, level, buy price, values, icon colour): the sword's refine ladder below
# the table's "Sword+9" (vnum 19), a chest and a body costume.
ITEMS = tuple(
    (SWORD_BASE + level, "Sword+%d" % level, WEAPON, SWORD, 2, 0, WEAR_WEAPON, 1, 1000, (0, 0, 0, 15, 19, level),
     0xFFB0B8C0) for level in range(9)) + (
    (CHEST, "Silver Chest", GIFTBOX, 0, 1, 0, 0, 0, 500, (), 0xFFC0C0D0),
    (COSTUME_ITEM, "Festive Gown", COSTUME, COSTUME_BODY, 2, 0, 0, 0, 800, (), 0xFFC040A0),
    # The item the client shows in place of a number its table lacks.
    (UNKNOWN_ITEM, "Unknown item", MATERIAL, 0, 1, 0, 0, 0, 0, (), 0xFF808080),
)
# Refined item and refine set of the ladder's items: +k refines into +(k + 1); the top one
# refines into nothing but still names its refine set.
REFINES = dict((SWORD_BASE + level, (SWORD_BASE + level + 1 if level < 9 else 0, REFINE_SET + level))
               for level in range(10))

# id, then five (material, count) pairs, cost (column 11), two unread columns, probability.
REFINE_TABLE = tuple(
    (REFINE_SET + level, 30010, level + 1, 30011 if level >= 3 else 0, 2 if level >= 3 else 0,
     30012 if level >= 6 else 0, 1 if level >= 6 else 0, 0, 0, 0, 0, 1000 * (level + 1) ** 3, 0, 0,
     100 - 5 * level) for level in range(10))
# Chest contents and monster drops: group vnum, then (item, count) rows.
SPECIAL_ITEM_GROUPS = ((CHEST, ((27001, 5), (27004, 5), (30010, 12), (SWORD_BASE, 1))),)
MOB_DROPS = ((WOLF, ((30010, 2), (27001, 1), (CHEST, 1))), (KING, ((SWORD_BASE, 1), (11209, 1), (CHEST, 3))),
             (STONE, ((30012, 4),)))
# Cube recipes: npc, materials, reward, gold, gem, percent.
CUBE = ((20016, ((30010, 10), (30011, 5)), (27002, 1), 5000000, 1500, 80),
        (20016, ((30012, 3),), (27005, 1), 250, 12000, 100))
# The chests of each chest list: (list, chest, the monster it drops from).
CHESTS = ((1, CHEST, KING),)

# vnum, shown name, internal name, type (0 monster, 2 stone), rank (4 boss), level, race flags,
# gold range, experience, hit points, damage range, the eleven resistances.
MOBS = (
    (WOLF, "Wild Wolf", "wolf", 0, 0, 5, 0x1, (10, 20), 50, 300, (8, 12), (0, 5, 10, 0, 0, 20, -10, 0, 0, 0, 5)),
    (BEAR, "Brown Bear", "bear", 0, 0, 12, 0x1 | 0x1000, (30, 60), 140, 900, (20, 28), (10,) * 11),
    (KING, "Wolf King", "wolfking", 0, 4, 40, 0x1 | 0x8000, (500, 900), 4000, 25000, (120, 160), (25,) * 11),
    (STONE, "Stone of Sorrow", "stone_sorrow", 2, 0, 15, 0, (0, 0), 300, 5000, (0, 0), (0,) * 11),
    (20016, "Baker Rose", "baker", 1, 0, 1, 0, (0, 0), 0, 100, (0, 0), (0,) * 11),
)

GUIDE = """[banner_img=d:/quor vuva/ui/game/wiki/category/guide.png]
[img=d:/quor vuva/ui/game/wiki/guide_title.png;center_align;y=10]

[color=ffb96d;font_size=16]Welcome to the guide
* Open a category on the left to list its entries.
* Type a name in the search field to find I19 or M101 there.
[link=item;linkindex=19;linktext=open the sword;x=5;y=120]
[link=mob;linkindex=101;linktext=the wild wolf;y=140]
[rendertarget=101;width=120;height=150;right_align;y=60]
[x_padding=20]Wolves roam the fields near the villages.
"""


def _table(rows):
    return "".join("\t".join(str(value) for value in row) + "\n" for row in rows)


def _groups(header, groups):
    rows = []
    for vnum, entries in groups:
        rows.append((header, vnum))
        rows.extend(("item", item, count) for item, count in entries)
    return _table(rows)


def _cube():
    rows = []
    for npc, materials, (reward, count), gold, gem, percent in CUBE:
        rows += [("section",), ("npc", npc)]
        rows += [("item", item, amount) for item, amount in materials]
        rows += [("reward", reward, count), ("gold", gold), ("gem", gem), ("percent", percent), ("end",)]
    return _table(rows)


def table_files():
    """The five encyclopedia tables by pack file name."""
    return {
        TABLE_FOLDER + "refine_table.txt": _table(REFINE_TABLE),
        TABLE_FOLDER + "special_item_group.txt": _groups("Vnum", SPECIAL_ITEM_GROUPS),
        TABLE_FOLDER + "mob_drop_item.txt": _groups("Mob", MOB_DROPS),
        TABLE_FOLDER + "cube.txt": _cube(),
        TABLE_FOLDER + "wiki_tables.txt": _table(("chest",) + row for row in CHESTS),
    }


def article_files(locale_folder):
    return {locale_folder + "/" + ARTICLE: GUIDE}


def _name(text):
    data = text.encode("cp1252")[:NAME_SIZE - 1]
    return data + b"\0" * (NAME_SIZE - len(data))


def mob_record(vnum, name, internal, mob_type, rank, level, race_flags, gold, exp, hp, damage, resists):
    data = bytearray(MOB_RECORD_SIZE)
    struct.pack_into("<I", data, 0, vnum)
    data[4:4 + NAME_SIZE] = _name(internal)
    data[53:53 + NAME_SIZE] = _name(name)
    data[102], data[103], data[105] = mob_type, rank, level
    struct.pack_into("<IIIQ", data, 107, gold[0], gold[1], exp, hp)
    struct.pack_into("<I", data, 135, race_flags)
    struct.pack_into("<II", data, 147, damage[0], damage[1])
    struct.pack_into("<11b", data, 170, *resists)
    return bytes(data)


def mob_records():
    return b"".join(mob_record(*mob) for mob in MOBS)


def mob_proto(protowriter):
    """The monster table file, written by the table writer program at that path."""
    if not os.path.isfile(protowriter):
        raise SystemExit("wiki_data: the table writer %s is missing (build the protowriter target)" % protowriter)
    with tempfile.TemporaryDirectory() as folder:
        source = os.path.join(folder, "records")
        target = os.path.join(folder, MOB_PROTO)
        with open(source, "wb") as stream:
            stream.write(mob_records())
        subprocess.run([protowriter, "mob", source, target], check=True, stdout=subprocess.DEVNULL)
        with open(target, "rb") as stream:
            return stream.read()


def _button(files, stem, width, height, frame):
    for state, fill in enumerate((0xFF40342A, 0xFF5A4A3A, 0xFF2A2018)):
        files[IMG_DIR + "%s_%d.png" % (stem, state)] = _png_framed(width, height, fill, frame)


def _png_framed(width, height, fill, frame):
    return png(width, height, lambda x, y: frame if x in (0, width - 1) or y in (0, height - 1) else fill)


def pictures():
    """A placeholder for every picture the encyclopedia windows name, in the size they are
    drawn at: the board's column and slots, the category rows, the buttons, the entry
    backgrounds, the scroll bars, the category banners and the article's pictures."""
    files = {
        IMG_DIR + "background_image.png": _png_framed(170, 500, 0xFF1A1410, 0xFF6A5A40),
        IMG_DIR + "search_slot.png": _png_framed(170, 32, 0xFF100C08, 0xFF806A48),
        IMG_DIR + "kategori.png": _png_framed(164, 29, 0xFF3A2A1A, 0xFFB09060),
        IMG_DIR + "altkategori.png": _png_framed(158, 24, 0xFF2A2018, 0xFF6A5A40),
        IMG_DIR + "altkategori2.png": _png_framed(158, 24, 0xFF3A3020, 0xFF9A8A60),
        IMG_DIR + "altkategori3.png": _png_framed(158, 24, 0xFF4A3420, 0xFFFFB96D),
        IMG_DIR + "cubebg.png": _png_framed(540, 175, 0xFF181410, 0xFF6A5A40),
        IMG_DIR + "guide_title.png": _png_framed(240, 40, 0xFF30406A, 0xFFC0C8E0),
        IMG_DIR + "slot/slot.tga": framed_tga(540, 90, 0xFF181410, 0xFF6A5A40),
        IMG_DIR + "slot/special_slot.tga": framed_tga(540, 190, 0xFF181410, 0xFF6A5A40),
        IMG_DIR + "slot/special_single.tga": framed_tga(132, 147, 0xFF201810, 0xFF806A48),
        IMG_DIR + "slot/monster_stats.png": _png_framed(540, 340, 0xFF141210, 0xFF6A5A40),
        IMG_DIR + "slot/article_bg.png": _png_framed(535, 375, 0xFF141210, 0xFF6A5A40),
        "d:/quor vuva/ui/game/render/preview_back.tga": tga(64, 64, 0xFF202830),
        "d:/quor vuva/ui/link_icon.tga": framed_tga(10, 10, 0xFF4080FF, 0xFFFFFFFF),
        "icon/others/e_wiki.tga": tga(8, 8, 0xFFFFB96D),
    }
    for slots, height in ((2, 150), (3, 190), (4, 240), (5, 290)):
        files[IMG_DIR + "slot/slot_%d.tga" % slots] = framed_tga(540, height, 0xFF181410, 0xFF6A5A40)
    for job in range(4):
        for state, fill in enumerate((0xFF30302A, 0xFF50504A, 0xFF6A5030)):
            files[IMG_DIR + "character4/%d_%d.png" % (job, state)] = _png_framed(128, 36, fill, 0xFFB09060)
    _button(files, "search_btn_s", 24, 20, 0xFFC0C0C0)
    _button(files, "change_btn_s", 24, 20, 0xFF80C0FF)
    banners = ("equipments", "weapon_skins", "body_costumes", "hair_styles", "acce_system", "acce_costumes",
               "aura", "mounts", "pets", "chests", "bosses", "varek_stones", "crafting", "guide")
    for index, name in enumerate(banners):
        colour = 0xFF000000 | ((60 + 23 * index) % 256) << 16 | ((40 + 51 * index) % 256) << 8 | 90
        files[IMG_DIR + "category/%s.png" % name] = _png_framed(165, 110, colour, 0xFFFFB96D)
    scroll = IMG_DIR + "scrollbar_ex/"
    for name, width, height in (("scroll_top", 7, 4), ("scroll_bottom", 7, 4), ("scroll_mid", 7, 1),
                                ("scrollbar_top", 7, 4), ("scrollbar_bottom", 7, 4), ("scrollbar_scale", 7, 1),
                                ("scrollbar_mid", 7, 6), ("horizontal_scrollbar_left_new", 4, 10),
                                ("horizontal_scrollbar_right_new", 4, 10),
                                ("horizontal_scrollbar_middle_new", 10, 10)):
        files[scroll + name + ".tga"] = tga(width, height, 0xFF8A7A5A)
    return files


def files(locale_folder):
    """The sample pack's encyclopedia entries: tables, article and pictures."""
    return {**table_files(), **article_files(locale_folder), **pictures()}


def game_texts():
    """The encyclopedia's locale texts: the ones the general list does not hold, and the
    resistance texts, which the monster statistics fill with the value."""
    labels = (
        ("WIKI_TITLE", "Encyclopedia"), ("WIKI_ITEM_NAME", "Item name"), ("WIKI_MOB_NAME", "Monster name"),
        ("WIKI_CHANGE_SEARCH_BTN", "Search"), ("WIKI_CHANGE_SEARCH_TYPE", "Switch between items and monsters"),
        ("WIKI_EQUIPMENT", "Equipment"), ("WIKI_EQUIPMENT_WEAPONS", "Weapons"), ("WIKI_EQUIPMENT_ARMOR", "Armour"),
        ("WIKI_EQUIPMENT_HELMET", "Helmets"), ("WIKI_EQUIPMENT_SHIELD", "Shields"),
        ("WIKI_EQUIPMENT_EARRING", "Earrings"), ("WIKI_EQUIPMENT_BRACELET", "Bracelets"),
        ("WIKI_EQUIPMENT_NECKLACE", "Necklaces"), ("WIKI_EQUIPMENT_SHOES", "Shoes"),
        ("WIKI_EQUIPMENT_BELT", "Belts"), ("WIKI_EQUIPMENT_TALISMAN", "Talismans"),
        ("WIKI_EQUIPMENT_GLOVE", "Gloves"), ("WIKI_COSTUMES", "Costumes"), ("WIKI_WEAPON_SKIN", "Weapon skins"),
        ("WIKI_BODY_COSTUME", "Body costumes"), ("WIKI_HAIR_COSTUME", "Hair styles"), ("WIKI_SASH", "Sashes"),
        ("WIKI_SASH_COSTUME", "Sash costumes"), ("WIKI_AURA_COSTUME", "Auras"), ("WIKI_MOUNT", "Mounts and pets"),
        ("WIKI_MOUNT_ITEM", "Mounts"), ("WIKI_PET_ITEM", "Pets"), ("WIKI_CHESTS_DUNGEON", "Dungeon chests"),
        ("WIKI_CHESTS_OTHER", "Other chests"), ("WIKI_CHESTS_EVENT", "Event chests"),
        ("WIKI_VAREKSTONE", "Stones"), ("WIKI_1_75", "Level 1 - 75"), ("WIKI_76_100", "Level 76 - 100"),
        ("WIKI_BOSSES", "Bosses"), ("WIKI_DUNGEON", "Dungeons"), ("WIKI_DUNGEON_VAREK", "Dungeon stones"),
        ("WIKI_DUNGEON_MINI_BOSS", "Mini bosses"), ("WIKI_DUNGEON_BOSS", "Dungeon bosses"),
        ("WIKI_CUBE_PERCENT", "Chance: {}%"),
        ("TARGET_INFO_RACE_ZODIAC", "Zodiac"),
    )
    resists = ("SWORD", "TWOHAND", "DAGGER", "BELL", "FAN", "BOW", "FIRE", "ELECT", "MAGIC", "WIND", "POISON")
    texts = [(key, text, "") for key, text in labels]
    texts += [("TARGET_INFO_RESIST_%s" % name, "%s resistance: %%s%%%%" % name.capitalize(), "")
              for name in resists]
    return texts
