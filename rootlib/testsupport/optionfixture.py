"""Recording stand-ins for what the option dialogs read and set: the client's configuration, the
player's settings and the sound volumes; and the packs holding the option dialog's layout, which
is game data and not built in."""
import contextlib

import pack
import player
from bootstrapfixture import SAMPLE
from uifixture import overridden

OPTION_LAYOUT_NAME = "uiscript/optiondialog.py"
OPTION_LAYOUT = SAMPLE.layout_sources.data_layout_files()[OPTION_LAYOUT_NAME]


@contextlib.contextmanager
def packedOptionLayout(text=OPTION_LAYOUT):
    """The packs hold the option dialog's layout (the sample data set's, or the text given);
    every other name is looked up as before."""
    data = text.encode(SAMPLE.CODE_PAGE)
    exist, get = pack.Exist, pack.Get
    with overridden(pack, Exist=lambda name: 1 if name.lower() == OPTION_LAYOUT_NAME else exist(name),
                    Get=lambda name: data if name.lower() == OPTION_LAYOUT_NAME else get(name)):
        yield


class Config(object):
    """The configuration module's view settings and PvP switches."""
    PVPMODE_PROTECTED_LEVEL = 15

    def __init__(self, fog=0, camera=2, nameColor=0, targetBoard=1):
        self.values = {"FOG": fog, "CAMERA": camera, "NAME": nameColor, "TARGET": targetBoard}
        self.calls = []
        self.PVPMODE_ENABLE = 1

    def _set(self, key):
        def setter(value):
            self.calls.append((key, value))
            self.values[key] = value
        return setter

    def __getattr__(self, name):
        keys = {"FOG_LEVEL_INDEX": "FOG", "CAMERA_MAX_DISTANCE_INDEX": "CAMERA", "CHRNAME_COLOR_INDEX": "NAME",
                "VIEW_OTHER_EMPIRE_PLAYER_TARGET_BOARD": "TARGET"}
        kind, _, rest = name.partition("_")
        if rest in keys and kind == "SET":
            return self._set(keys[rest])
        if rest in keys and kind == "GET":
            return lambda: self.values[keys[rest]]
        raise AttributeError(name)


class Player(object):
    """The player state the dialog reads: level, guild and PK mode, with the real constants."""

    def __init__(self, level=20, guild=0, mode=0):
        self.level, self.guild, self.mode = level, guild, mode
        for name in dir(player):
            if name.startswith(("PK_MODE_", "BLOCK_")) or name == "LEVEL":
                setattr(self, name, getattr(player, name))

    def GetStatus(self, type):
        assert type == player.LEVEL
        return self.level

    def GetGuildID(self):
        return self.guild

    def GetPKMode(self):
        return self.mode


class Settings(object):
    def __init__(self, music=0.5, sound=3):
        self.music, self.sound = music, sound

    def GetMusicVolume(self):
        return self.music

    def GetSoundVolume(self):
        return self.sound

    def SetMusicVolume(self, volume):
        self.music = volume

    def SetSoundVolumef(self, volume):
        self.sound = int(volume * 5)


class Sound(object):
    def __init__(self):
        self.music, self.effects = None, None

    def SetMusicVolume(self, volume):
        self.music = volume

    def SetSoundVolumef(self, volume):
        self.effects = volume
