"""The item part of the sample data set: a small item prototype table (weapons, armour, potions,
a few materials, the bravery cape the inventory's cape window shows, the items the interface's
windows show at every entry, and every item the protocol peer's playable session hands the hero
or sells), the item list that gives each its icon, a
placeholder icon for every item and the default icon, and an empty chest drop table.

The prototype records are built here; the table file is written by our table writer (the
protowriter program, or the script test host's tabletest module), which compresses and
enciphers them as the client reads them."""
import os
import struct
import subprocess
import tempfile

import item_icons
import weapon_models

# The record layout of "item_proto": 212 bytes, little-endian.
RECORD_SIZE = 212
NAME_SIZE = 49
ITEM_PROTO = "item_proto"
ITEM_LIST = "item_list.txt"
CHEST_DROP = "locale/common/chest_drop"
ICON_FOLDER = "icon/item/"
# The icon the client falls back on for an item without one of its own.
DEFAULT_ICON_VNUM = 27995

# Item types, subtypes and flags as the client reads them.
WEAPON, ARMOR, USE, MATERIAL, STONE = 1, 2, 3, 5, 10
SWORD, DAGGER, BOW = 0, 1, 2
BODY, HEAD, SHIELD, FEET = 0, 1, 2, 4
POTION = 0
STACKABLE = 0x4
WEAR_BODY, WEAR_HEAD, WEAR_FEET, WEAR_WEAPON, WEAR_SHIELD = 0x1, 0x2, 0x4, 0x10, 0x100
LIMIT_LEVEL = 1
APPLY_MAX_HP = 1

# The body shape the plate armour dresses its wearer in (race_data's plate look).
PLATE_SHAPE = 2

# vnum, name, type, subtype, size in cells, flags, wear flags, level, buy price, values,
# icon colour. The values are the ones tooltips read (weapon: magic and physical attack in
# 1 to 4; armour: defence in 1, the body's look in 3; potion: the points it gives in 0).
ITEMS = (
    (10, "Sword+0", WEAPON, SWORD, 2, 0, WEAR_WEAPON, 1, 300, (0, 0, 0, 10, 13, 0), 0xFFA0A8B0),
    (11, "Sword+1", WEAPON, SWORD, 2, 0, WEAR_WEAPON, 1, 400, (0, 0, 0, 11, 14, 1), 0xFFA4ACB4),
    (19, "Sword+9", WEAPON, SWORD, 2, 0, WEAR_WEAPON, 1, 1000, (0, 0, 0, 15, 19, 9), 0xFFB0B8C0),
    # The encyclopedia reads an item's level limit from the first step of its ladder (+0).
    (1000, "Dagger+0", WEAPON, DAGGER, 1, 0, WEAR_WEAPON, 1, 200, (0, 0, 0, 7, 9, 0), 0xFF8890A0),
    (1009, "Dagger+9", WEAPON, DAGGER, 1, 0, WEAR_WEAPON, 1, 900, (0, 0, 0, 11, 14, 9), 0xFF9098A8),
    (2000, "Bow+0", WEAPON, BOW, 2, 0, WEAR_WEAPON, 1, 250, (0, 0, 0, 8, 11, 0), 0xFF986838),
    (2009, "Bow+9", WEAPON, BOW, 2, 0, WEAR_WEAPON, 1, 950, (0, 0, 0, 12, 16, 9), 0xFFA07040),
    (11200, "Plate Armour+0", ARMOR, BODY, 2, 0, WEAR_BODY, 9, 400, (0, 15, 0, PLATE_SHAPE, 0, 0), 0xFF80603F),
    (11209, "Plate Armour+9", ARMOR, BODY, 2, 0, WEAR_BODY, 9, 1200, (0, 24, 0, PLATE_SHAPE, 0, 9), 0xFF8A6A4A),
    (12200, "Iron Helmet+0", ARMOR, HEAD, 1, 0, WEAR_HEAD, 9, 250, (0, 6, 0, 0, 0, 0), 0xFF687078),
    (12209, "Iron Helmet+9", ARMOR, HEAD, 1, 0, WEAR_HEAD, 9, 800, (0, 10, 0, 0, 0, 9), 0xFF707880),
    (13000, "Round Shield+0", ARMOR, SHIELD, 1, 0, WEAR_SHIELD, 9, 200, (0, 4, 0, 0, 0, 0), 0xFF604828),
    (13009, "Round Shield+9", ARMOR, SHIELD, 1, 0, WEAR_SHIELD, 9, 700, (0, 8, 0, 0, 0, 9), 0xFF6A5030),
    (15000, "Leather Shoes+0", ARMOR, FEET, 1, 0, WEAR_FEET, 9, 150, (0, 2, 0, 0, 0, 0), 0xFF503828),
    (15009, "Leather Shoes+9", ARMOR, FEET, 1, 0, WEAR_FEET, 9, 500, (0, 5, 0, 0, 0, 9), 0xFF5A4030),
    (27001, "Red Potion (S)", USE, POTION, 1, STACKABLE, 0, 0, 50, (50,), 0xFFD03030),
    (27002, "Red Potion (M)", USE, POTION, 1, STACKABLE, 0, 0, 150, (150,), 0xFFA01818),
    (27004, "Blue Potion (S)", USE, POTION, 1, STACKABLE, 0, 0, 100, (50,), 0xFF3050D0),
    (27005, "Blue Potion (M)", USE, POTION, 1, STACKABLE, 0, 0, 300, (150,), 0xFF1830A0),
    (30010, "Wolf Fang", MATERIAL, 0, 1, STACKABLE, 0, 0, 20, (), 0xFFE0D8C0),
    (30011, "Bear Hide", MATERIAL, 0, 1, STACKABLE, 0, 0, 30, (), 0xFF6A4A2A),
    (30012, "Iron Ore", MATERIAL, 0, 1, STACKABLE, 0, 0, 40, (), 0xFF585860),
    (199999, "Bravery Cape", USE, 0, 1, STACKABLE, 0, 0, 500, (), 0xFF9030A0),
    # The spirit stone the local server sells and sets into the hero's sword.
    (28030, "Spirit Stone", STONE, 0, 1, STACKABLE, WEAR_WEAPON, 0, 500, (), 0xFF50C0C0),
    # The items the interface shows at every entry: the skill reader's scrolls and bean, the
    # biologist's extras, and the first weapon of the start slots.
    (1, "Wooden Sword", WEAPON, SWORD, 2, 0, WEAR_WEAPON, 0, 10, (0, 0, 0, 4, 6, 0), 0xFFA07848),
    (71001, "Exorcism Scroll", USE, 0, 1, STACKABLE, 0, 0, 3000, (), 0xFFE0C070),
    (76034, "Concentration Scroll", USE, 0, 1, STACKABLE, 0, 0, 3000, (), 0xFF70B0E0),
    (70102, "Zen Bean", USE, 0, 1, STACKABLE, 0, 0, 2000, (), 0xFF60A040),
    (71035, "Research Elixir", USE, 0, 1, STACKABLE, 0, 0, 2500, (), 0xFFB060D0),
    (70022, "Soul Lantern", USE, 0, 1, STACKABLE, 0, 0, 2500, (), 0xFFE09030),
)
# The encyclopedia's items (a sword's refine ladder, a chest, a costume) join the table.
from wiki_data import ITEMS as _WIKI_ITEMS, REFINES as _WIKI_REFINES  # noqa: E402
ITEMS = ITEMS + _WIKI_ITEMS


def icon_name(vnum):
    return ICON_FOLDER + "%05d.tga" % vnum


def _name(text):
    data = text.encode("cp1252")[:NAME_SIZE - 1]
    return data + b"\0" * (NAME_SIZE - len(data))


def record(vnum, name, item_type, sub_type, size, flags, wear_flags, level, price, values):
    """One prototype record; the shown name is the internal one."""
    data = bytearray(RECORD_SIZE)
    struct.pack_into("<II", data, 0, vnum, 0)
    data[8:8 + NAME_SIZE] = _name(name)
    data[57:57 + NAME_SIZE] = _name(name)
    data[106], data[107], data[109] = item_type, sub_type, size
    struct.pack_into("<III", data, 110, 0, flags, wear_flags)
    struct.pack_into("<qq", data, 126, price, price // 5)
    if level:
        struct.pack_into("<Bi", data, 142, LIMIT_LEVEL, level)
    struct.pack_into("<6i", data, 167, *(tuple(values) + (0,) * (6 - len(values))))
    # The refined item and the refine set, for the items of a refine ladder.
    struct.pack_into("<IH", data, 203, *_WIKI_REFINES.get(vnum, (0, 0)))
    return bytes(data)


def records():
    """Every prototype record, back to back, as the table writer takes them."""
    return b"".join(record(*entry[:-1]) for entry in ITEMS)


def item_list():
    """vnum, kind and icon of every item, tab-separated, and the model a weapon is held as; the
    kind is not read by the client."""
    kinds = {WEAPON: "WEAPON", ARMOR: "ARMOR", USE: "ETC", MATERIAL: "ETC"}
    lines = []
    for entry in ITEMS:
        fields = [str(entry[0]), kinds.get(entry[2], "ETC"), icon_name(entry[0])]
        model = weapon_models.model_name(entry[3]) if entry[2] == WEAPON else None
        if model:
            fields.append(model)
        lines.append("\t".join(fields) + "\n")
    return "".join(lines)


def icons():
    """An icon of 32 x 32 pixels per cell the item takes, drawn as the item, and the default
    icon."""
    files = {icon_name(entry[0]): item_icons.icon(entry) for entry in ITEMS}
    files[icon_name(DEFAULT_ICON_VNUM)] = item_icons.default_icon()
    return files


# The slot counts are drawn with the number pictures of the task bar's folder (which also
# labels its quick slots 1 to 4): a 5 x 7 glyph per digit, white with a dark outline so that it
# reads over any icon.
NUMBER_FOLDER = "d:/quor vuva/ui/game/taskbar/"
DIGITS = {
    "0": ("01110", "10001", "10011", "10101", "11001", "10001", "01110"),
    "1": ("00100", "01100", "00100", "00100", "00100", "00100", "01110"),
    "2": ("01110", "10001", "00001", "00010", "00100", "01000", "11111"),
    "3": ("11110", "00001", "00001", "01110", "00001", "00001", "11110"),
    "4": ("00010", "00110", "01010", "10010", "11111", "00010", "00010"),
    "5": ("11111", "10000", "11110", "00001", "00001", "10001", "01110"),
    "6": ("00110", "01000", "10000", "11110", "10001", "10001", "01110"),
    "7": ("11111", "00001", "00010", "00100", "01000", "01000", "01000"),
    "8": ("01110", "10001", "10001", "01110", "10001", "10001", "01110"),
    "9": ("01110", "10001", "10001", "01111", "00001", "00010", "01100"),
}
DIGIT_WIDTH, DIGIT_HEIGHT = 7, 9


def _digit(rows):
    def lit(x, y):
        return 0 <= y - 1 < len(rows) and 0 <= x - 1 < len(rows[0]) and rows[y - 1][x - 1] == "1"
    header = struct.pack("<BBBHHBHHHHBB", 0, 0, 2, 0, 0, 0, 0, 0, DIGIT_WIDTH, DIGIT_HEIGHT, 32, 0x28)
    pixels = bytearray()
    for y in range(DIGIT_HEIGHT):
        for x in range(DIGIT_WIDTH):
            if lit(x, y):
                argb = 0xFFFFFFFF
            elif any(lit(x + dx, y + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1)):
                argb = 0xFF000000
            else:
                argb = 0
            pixels += bytes((argb & 0xFF, (argb >> 8) & 0xFF, (argb >> 16) & 0xFF, (argb >> 24) & 0xFF))
    return header + bytes(pixels)


def count_digits():
    files = {}
    for digit, rows in DIGITS.items():
        files[NUMBER_FOLDER + digit + ".tga"] = _digit(rows)
        files[NUMBER_FOLDER + digit + ".sub"] = ("title subimage\nversion 2.0\nimage %s.tga\nleft 0\ntop 0\nright %d\n"
                                                 "bottom %d\n" % (digit, DIGIT_WIDTH, DIGIT_HEIGHT))
    return files


def chest_drop():
    """The chest contents: no chest (a count of 0)."""
    return struct.pack("<I", 0)


def files():
    """The sample pack's entries with a folder: the icons, the count digits, the chest drop
    table and the weapon models. The prototype table needs the table writer: see item_proto."""
    return {**icons(), **count_digits(), CHEST_DROP: chest_drop(), **weapon_models.files()}


def root_files():
    """The entries without a folder, which live in the root pack."""
    return {ITEM_LIST: item_list()}


def proto_name(locale_folder):
    return locale_folder + "/" + ITEM_PROTO


def item_proto(protowriter):
    """The prototype table file, written by the table writer program at that path."""
    return table_file(protowriter, "item", records())


def table_file(protowriter, kind, table_records):
    """A prototype table file of that kind ("item" or "mob") holding the records, written by the
    table writer program at that path."""
    if not os.path.isfile(protowriter):
        raise SystemExit("item_data: the table writer %s is missing (build the protowriter target)" % protowriter)
    with tempfile.TemporaryDirectory() as folder:
        source = os.path.join(folder, "records")
        target = os.path.join(folder, "table")
        with open(source, "wb") as stream:
            stream.write(table_records)
        subprocess.run([protowriter, kind, source, target], check=True, stdout=subprocess.DEVNULL)
        with open(target, "rb") as stream:
            return stream.read()
