"""The encyclopedia's engine state for the script tests: the sample data set's encyclopedia
tables, guide article, pictures, item table (with its refine ladder, chest and costume) and
monster table, written into the working folder by our own writers and loaded through the
client's own locale data load, as a deployment's files are."""
import os
import sys

import app
import tabletest

import gamedatafixture as gd
from sampletexts import CHECKOUT

sys.path.insert(0, os.path.join(CHECKOUT, "tools", "sampledata"))
import item_data  # noqa: E402
import wiki_data  # noqa: E402

SWORD_TOP = wiki_data.SWORD_BASE + 9
CHEST = wiki_data.CHEST
COSTUME = wiki_data.COSTUME_ITEM
WOLF, BEAR, STONE, KING = wiki_data.WOLF, wiki_data.BEAR, wiki_data.STONE, wiki_data.KING


def writeFiles(files):
    """Pack file names as the packs hold them: pictures are looked up lower-cased."""
    for name, data in files.items():
        path = name.lower() if name.startswith("d:") else name
        os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
        with open(path, "wb") as stream:
            stream.write(data if isinstance(data, bytes) else data.encode("cp1252"))


def loadTables():
    """Writes the sample encyclopedia set and loads it. The encyclopedia tables are read once
    per process, so a test module calls this once."""
    localePath = app.GetLocalePath()
    writeFiles({**item_data.files(), **wiki_data.files(localePath), item_data.ITEM_LIST: item_data.item_list()})
    records = item_data.records() + gd.itemRecord(gd.FALLBACK_ITEM, "Fallback item")
    if not tabletest.WriteItemProto(localePath + "/item_proto", records):
        raise RuntimeError("could not write the item table")
    if not tabletest.WriteMobProto(localePath + "/mob_proto", wiki_data.mob_records()):
        raise RuntimeError("could not write the monster table")
    # The load stops at the first file the set does not hold (the skill texts); the item and
    # monster tables and the encyclopedia tables come before it.
    app.LoadLocaleData(localePath)
