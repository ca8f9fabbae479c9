"""The locale tables the game phase reads beside the item tables: the mob prototypes of the
local server's monsters and shopkeeper ("locale/en/mob_proto", written by the table writer),
the skill descriptions of every skill the skill registration names ("locale/en/SkillDesc.txt"),
and the common tables without entries (skill table, item and wing scales, mob specular)."""
import struct

import item_data

MOB_PROTO = "mob_proto"
MOB_RECORD_SIZE = 307
TYPE_MONSTER = 0
TYPE_NPC = 1
# The on-click kind of a shopkeeper: clicking him asks the server for his shop.
ON_CLICK_SHOP = 1

# vnum, name, type, level, maximum HP, on-click kind: the local server's wild dogs and its
# shopkeeper (tools/protocolpeer/PlayableSession).
MOBS = (
    (101, "Wild Dog", TYPE_MONSTER, 1, 100, 0),
    (9001, "Shopkeeper", TYPE_NPC, 1, 1, ON_CLICK_SHOP),
)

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


def mob_record(vnum, name, kind, level, max_hp, on_click):
    """One 307-byte mob prototype record (little-endian): number, names, type, level, HP and the
    on-click kind; everything else 0."""
    record = bytearray(MOB_RECORD_SIZE)
    struct.pack_into("<I", record, 0, vnum)
    encoded = name.encode("ascii")[:48]
    record[4:4 + len(encoded)] = encoded
    record[53:53 + len(encoded)] = encoded
    record[102] = kind
    record[105] = level
    struct.pack_into("<Q", record, 119, max_hp)
    record[190] = on_click
    return bytes(record)


def mob_proto(protowriter):
    return item_data.table_file(protowriter, "mob", b"".join(mob_record(*mob) for mob in MOBS))


def skill_desc():
    """Tab-separated rows: number, kind, name, two grade names (empty: the name), description."""
    rows = []
    for table in (_ACTIVE_SKILLS, _OTHER_SKILLS):
        for kind, numbers in table.items():
            rows.extend("%d\t%s\tSkill %d\t\t\tSample skill %d\n" % (number, kind, number, number)
                        for number in numbers)
    return "".join(rows)


def proto_name(locale_folder):
    return locale_folder + "/" + MOB_PROTO


def files(locale_folder):
    """The text tables by pack file name (the mob prototypes need the table writer: mob_proto)."""
    return {
        locale_folder + "/SkillDesc.txt": skill_desc(),
        "locale/common/SkillTable.txt": "\n",
        "locale/common/item_scale.txt": "\n",
        "locale/common/item_wing_scale.txt": "\n",
        "locale/common/mob_specular.txt": "\n",
    }
