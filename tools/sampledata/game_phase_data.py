"""The locale tables the game phase reads beside the item and monster tables: the skill
descriptions of every skill the skill registration names ("locale/en/SkillDesc.txt"), each with an
English name and an icon of its own, and the common tables without entries (skill table, item and
wing scales, mob specular). Without them the client's locale data stops loading and the character
window finds no skill."""
from drawing import Canvas, GLYPH_HEIGHT, shade, text_width

# Skill numbers by description kind: every number the registration's skill sets name.
_ACTIVE_SKILLS = {
    "WARRIOR": tuple(range(1, 7)) + tuple(range(16, 22)),
    "ASSASSIN": tuple(range(31, 37)) + tuple(range(46, 52)),
    "SURA": tuple(range(61, 67)) + tuple(range(76, 82)),
    "SHAMAN": tuple(range(91, 97)) + tuple(range(106, 112)),
    "PASSIVE": tuple(range(170, 176)),
}
_OTHER_SKILLS = {
    "SUPPORT": (121, 122, 123, 124, 125, 126, 127, 128, 129, 130, 131, 143, 144, 146, 147, 148, 149),
    "HORSE": (137, 138, 139, 140),
    "GUILD": tuple(range(151, 158)),
}


# Each class's two skill groups and the passive, support, horse and guild skills, in the order of
# their numbers above: short English names of our own.
_SKILL_NAMES = {
    "WARRIOR": ("Sword Sweep", "Whirlwind", "Berserk", "Aura Blade", "Dash", "Life Force",
                "Shield Bash", "Iron Skin", "Stomp", "Power Strike", "War Cry", "Ground Slam"),
    "ASSASSIN": ("Ambush", "Quick Stab", "Blade Rush", "Stealth", "Poison Edge", "Shadow Step",
                 "Fire Arrow", "Light Foot", "Poison Arrow", "Zap Shot", "Rain of Arrows", "Feather Walk"),
    "SURA": ("Finger Strike", "Dragon Swirl", "Enchant Blade", "Fear", "Enchant Armour", "Dispel",
             "Dark Blow", "Flame Wave", "Fire Ghost", "Night Shield", "Spirit Orb", "Dark Orb"),
    "SHAMAN": ("Flying Talisman", "Dragon Shot", "Dragon Roar", "Blessing", "Reflect", "Dragon Aid",
               "Lightning Throw", "Summon Storm", "Lightning Claw", "Cure", "Swiftness", "Attack Up"),
    "PASSIVE": ("Iron Will", "Sharp Eye", "Deep Breath", "Thick Skin", "Keen Edge", "Calm Mind"),
    "SUPPORT": ("Leadership", "Combo", "Fishing", "Mining", "Polymorph", "Tongue", "Language",
                "Baking", "Riding", "Mount Care", "First Aid", "Hunting", "Crafting", "Trading",
                "Gathering", "Digging", "Sewing"),
    "HORSE": ("Horse Charge", "Horse Stomp", "Horse Wave", "Horse Arrow"),
    "GUILD": ("Guild Blood", "Guild Aura", "Guild Shield", "Guild Haste", "Guild Fury", "Guild Wisdom",
              "Guild Return"),
}
# The folders the client reads each kind's icons from, under its interface root.
SKILL_ICON_ROOT = "d:/quor vuva/ui/skill/"
_SKILL_FOLDERS = {"WARRIOR": "warrior", "ASSASSIN": "assassin", "SURA": "sura", "SHAMAN": "shaman",
                  "PASSIVE": "passive", "SUPPORT": "common/support", "HORSE": "common/horse",
                  "GUILD": "common/guild"}
# The skill the client reads from the support folder with grade icons (riding).
RIDING_SKILL = 130
SKILL_ICON_SIZE = 32
_SKILL_COLOURS = {"WARRIOR": 0xFFB03030, "ASSASSIN": 0xFF308030, "SURA": 0xFF6030A0, "SHAMAN": 0xFF3060B0,
                  "PASSIVE": 0xFF806020, "SUPPORT": 0xFF406870, "HORSE": 0xFF805030, "GUILD": 0xFF505080}
# The grades' rims: normal, master and grand master.
_GRADE_RIMS = (0xFFB09060, 0xFFD0D0E0, 0xFFFFD040)


def skills():
    """(number, kind, name) of every skill in the tables."""
    found = []
    for table in (_ACTIVE_SKILLS, _OTHER_SKILLS):
        for kind, numbers in table.items():
            found.extend((number, kind, name) for number, name in zip(numbers, _SKILL_NAMES[kind]))
    return found


def skill_name(number):
    """The English name of the skill of that number."""
    return next(name for found, _, name in skills() if found == number)


# The skill buffs of the affect row: the locale text that names each, its icon's stem under
# "affect/" and the skill that casts it (the player module's affect-to-skill table). A buff reads
# as the skill that casts it, and its icon carries the same initials as the skill's icon.
SKILL_BUFFS = (
    ("SKILL_GEOMGYEONG", "s1", 4), ("SKILL_JEONGWI", "s3", 3), ("SKILL_CHEONGEUN", "s2", 19),
    ("SKILL_GYEONGGONG", "s10", 49), ("SKILL_EUNHYEONG", "s11", 34), ("SKILL_GWIGEOM", "s4", 63),
    ("SKILL_GONGPO", "s6", 64), ("SKILL_JUMAGAP", "s7", 65), ("SKILL_HEUKSIN", "s8", 79),
    ("SKILL_MUYEONG", "s9", 78), ("SKILL_HOSIN", "s14", 94), ("SKILL_BOHO", "s12", 95),
    ("SKILL_GICHEON", "s13", 96), ("SKILL_KWAESOK", "s15", 110), ("SKILL_JEUNGRYEOK", "s16", 111),
    ("SKILL_PABEOP", "s5", 66),
)


def skill_icon_name(number):
    return "skill_%d" % number


def initials(name):
    """The first letters of the name's first two words (the first two letters of a single word)."""
    words = name.replace("-", " ").split()
    return (words[0][0] + words[1][0] if len(words) > 1 else words[0][:2]).upper()


def skill_icon(kind, name, grade):
    """A square of the kind's colour with a bevel, the name's initials large in the middle and a
    rim of the grade's colour."""
    size = SKILL_ICON_SIZE
    c = Canvas(size, size, _SKILL_COLOURS[kind])
    c.rect(1, 1, size - 1, size // 2, shade(_SKILL_COLOURS[kind], 30))
    c.frame(0, 0, size, size, _GRADE_RIMS[grade], 2)
    letters = initials(name)
    c.text((size - text_width(letters, 2)) // 2, (size - GLYPH_HEIGHT * 2) // 2, letters, 0xFFFFFFFF, 2,
           0xFF000000)
    return c.tga()


def _sprite(name, picture):
    image = name.rsplit("/", 1)[1][:-len(".sub")] + ".tga"
    return {name: ("title subimage\nversion 2.0\nimage %s\nleft 0\ntop 0\nright %d\nbottom %d\n"
                   % (image, SKILL_ICON_SIZE, SKILL_ICON_SIZE)).encode("ascii"),
            name.rsplit("/", 1)[0] + "/" + image: picture}


def skill_icon_files():
    """The icon sprites the client reads for each skill: three grade icons ("_01" to "_03") for
    the active kinds and riding, one icon for the other kinds."""
    files = {}
    for number, kind, name in skills():
        graded = kind in _ACTIVE_SKILLS or number == RIDING_SKILL
        folder = SKILL_ICON_ROOT + _SKILL_FOLDERS[kind] + "/" + skill_icon_name(number)
        if graded:
            for grade in range(3):
                files.update(_sprite(folder + "_%02d.sub" % (grade + 1), skill_icon(kind, name, grade)))
        else:
            files.update(_sprite(folder + ".sub", skill_icon(kind, name, 0)))
    return files


def skill_desc():
    """Tab-separated rows: number, kind, name, two grade names (empty: the name), description, then
    the columns up to the icon's name (the twelfth after the number) left empty."""
    row = "%d\t%s\t%s\t\t\t%s\t\t\t\t\t\t\t%s\n"
    return "".join(row % (number, kind, name, _description(kind, name), skill_icon_name(number))
                   for number, kind, name in skills())


def _description(kind, name):
    word = kind.lower()
    return "%s, %s %s skill." % (name, "an" if word[0] in "aeiou" else "a", word)


def files(locale_folder):
    """The text tables by pack file name."""
    return {
        locale_folder + "/SkillDesc.txt": skill_desc(),
        **skill_icon_files(),
        "locale/common/SkillTable.txt": "\n",
        "locale/common/item_scale.txt": "\n",
        "locale/common/item_wing_scale.txt": "\n",
        "locale/common/mob_specular.txt": "\n",
    }
