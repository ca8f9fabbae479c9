"""Engine-state seeding for the script tests: item and mob prototype tables written in the
client's own file form (through the test host's tabletest module) and loaded through the real
item.LoadItemTable and nonplayer.LoadNonPlayerData, as a deployment's tables are."""
import struct

import item
import nonplayer
import rootlib
import tabletest

rootlib.moduleImport("_importorder").install()
from _py2compat import text_bytes  # noqa: E402

ITEM_RECORD_SIZE = 212
MOB_RECORD_SIZE = 307
NAME_SIZE = 49

# The item the item module selects when asked for one its table lacks.
FALLBACK_ITEM = 60001


def _name(text):
    encoded = text_bytes(text)[:NAME_SIZE - 1]
    return encoded + b"\0" * (NAME_SIZE - len(encoded))


def itemRecord(vnum, name, itemType=0, subType=0, antiFlags=0, values=(), size=1, wearFlags=0, limits=(),
               applies=()):
    """One item_proto record: the number, the shown name, type and subtype, anti-flags, up to
    six values, the wear flags and up to two limit and three bonus pairs (type, value)."""
    record = bytearray(ITEM_RECORD_SIZE)
    struct.pack_into("<II", record, 0, vnum, 0)
    record[8:8 + NAME_SIZE] = _name(name)
    record[57:57 + NAME_SIZE] = _name(name)
    record[106], record[107], record[109] = itemType, subType, size
    struct.pack_into("<I", record, 110, antiFlags)
    struct.pack_into("<I", record, 118, wearFlags)
    for offset, pairs, count in ((142, limits, 2), (152, applies, 3)):
        for index, (pairType, pairValue) in enumerate(tuple(pairs)[:count]):
            struct.pack_into("<Bi", record, offset + 5 * index, pairType, pairValue)
    struct.pack_into("<6i", record, 167, *(tuple(values) + (0,) * (6 - len(values))))
    return bytes(record)


def mobRecord(vnum, localeName, name="", mobType=0):
    """One mob_proto record: the number, the shown name, the second name and the kind byte."""
    record = bytearray(MOB_RECORD_SIZE)
    struct.pack_into("<I", record, 0, vnum)
    record[4:4 + NAME_SIZE] = _name(name)
    record[53:53 + NAME_SIZE] = _name(localeName)
    record[102] = mobType
    return bytes(record)


def loadItems(records, fileName="item_proto"):
    """Writes the records (and the fallback item unless given) and loads them."""
    records = list(records)
    if not any(struct.unpack_from("<I", record)[0] == FALLBACK_ITEM for record in records):
        records.append(itemRecord(FALLBACK_ITEM, "Fallback item"))
    if not tabletest.WriteItemProto(fileName, b"".join(records)):
        raise RuntimeError("could not write %s" % fileName)
    item.LoadItemTable(fileName)


def loadMobs(records, fileName="mob_proto"):
    if not tabletest.WriteMobProto(fileName, b"".join(records)):
        raise RuntimeError("could not write %s" % fileName)
    nonplayer.LoadNonPlayerData(fileName)
