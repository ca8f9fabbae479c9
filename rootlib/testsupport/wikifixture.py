"""The encyclopedia's engine state for the script tests: the sample data set's packs (its
encyclopedia tables, guide article and pictures, the item table with its refine ladder, chest
and costume, and the monster table), made with our pack tool and table writer, mounted and
loaded through the client's own locale data load, as a deployment's packs are."""
import os

import app
import packtest
import tabletest

from bootstrapfixture import SAMPLE

ITEM_DATA = SAMPLE.item_data
WIKI_DATA = SAMPLE.wiki_data

SWORD_TOP = WIKI_DATA.SWORD_BASE + 9
CHEST = WIKI_DATA.CHEST
COSTUME = WIKI_DATA.COSTUME_ITEM
WOLF, BEAR, STONE, KING = WIKI_DATA.WOLF, WIKI_DATA.BEAR, WIKI_DATA.STONE, WIKI_DATA.KING


def writeFolder(folder, files):
    for name, data in files.items():
        path = os.path.join(folder, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as stream:
            stream.write(data if isinstance(data, bytes) else data.encode(SAMPLE.CODE_PAGE))


def loadTables():
    """Makes and mounts the sample packs and loads their tables. The encyclopedia tables are
    read once per process, so a test module calls this once, in its working folder."""
    localePath = app.GetLocalePath()
    files = SAMPLE.sample_pack_files()
    # The test host's locale folder holds the guide too, where the article page looks for it;
    # the host's open reads the disk (the client's reads the packs first).
    files.update(WIKI_DATA.article_files(localePath))
    writeFolder("sample", files)
    writeFolder(".", WIKI_DATA.article_files(localePath))
    for folder in {SAMPLE.LOCALE_FOLDER, localePath}:
        if not tabletest.WriteItemProto(os.path.join("sample", ITEM_DATA.proto_name(folder)), ITEM_DATA.records()):
            raise RuntimeError("could not write the item table")
        if not tabletest.WriteMobProto(os.path.join("sample", folder, WIKI_DATA.MOB_PROTO), WIKI_DATA.mob_records()):
            raise RuntimeError("could not write the monster table")
    writeFolder("root", ITEM_DATA.root_files())
    os.makedirs("pack", exist_ok=True)
    for name in ("sample", "root"):
        if not packtest.CreatePack("pack/" + name, name):
            raise RuntimeError("could not make the %s pack" % name)
    if not packtest.RegisterPack("pack/sample", "*") or not packtest.RegisterRootPack("pack/root"):
        raise RuntimeError("could not mount the sample packs")
    # The load stops at the first file the set does not hold (the skill texts); the item,
    # encyclopedia and monster tables come before it.
    app.LoadLocaleData(localePath)


def unloadTables():
    """The item table holds its icons' images, which the device's resource manager owns: a
    locale without tables empties it while that manager is still there."""
    app.LoadLocaleData("locale/none")
