"""The background music of the intro phases and the field music the player chose, which is
remembered from one run to the next in "Data/BGM/lastplay.inf" (on disk, never in the packs)."""
import builtins

import rootlib

_py2compat = rootlib.moduleImport("_py2compat")

VAREK2THEMA = "V2BG.mp3"

loginMusic = "login_window.mp3"
createMusic = "characterselect.mp3"
selectMusic = "characterselect.mp3"
fieldMusic = VAREK2THEMA

_LAST_PLAY_FILE = "Data/BGM/lastplay.inf"


def _DiskOpen(mode):
    # The bootstrap keeps the disk open as old_open; the name is stored exactly as the engine
    # holds it, in the code page.
    diskOpen = getattr(builtins, "old_open", builtins.open)
    return diskOpen(_LAST_PLAY_FILE, mode, encoding=_py2compat.codec_name(), errors="surrogateescape", newline="")


def SaveLastPlayFieldMusic():
    try:
        lastPlayFile = _DiskOpen("w")
    except IOError:
        return

    with lastPlayFile:
        lastPlayFile.write(fieldMusic)


def LoadLastPlayFieldMusic():
    global fieldMusic

    try:
        lastPlayFile = _DiskOpen("r")
    except IOError:
        return

    with lastPlayFile:
        fieldMusic = lastPlayFile.read()
