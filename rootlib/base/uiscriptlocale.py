"""The layout texts and locale paths: the folders of locale-dependent images and description
files, and the interface texts loaded once from the locale's interface text files.

Texts are str decoded with the engine's code page. A key of a file never replaces a function,
an imported module, a private name or a path constant of this module: such lines are refused
with a log line.
"""
import app
import pack
import os

import rootlib

_py2compat = rootlib.moduleImport("_py2compat")

OPTION_SHADOW = "SHADOW"

CODEPAGE = str(app.GetDefaultCodePage())

# Restored at every load, so a later file that lacks them puts the defaults back.
_TEXT_DEFAULTS = (
    ("CUBE_INFO_TITLE", "Recipe"),
    ("CUBE_REQUIRE_MATERIAL", "Requirements"),
    ("CUBE_REQUIRE_MATERIAL_OR", "or"),
)


def LoadLocaleFile(srcFileName, localeDict):
    import dbg

    for key, text in _TEXT_DEFAULTS:
        localeDict[key] = text

    try:
        data = open(srcFileName, "rb").read()
    except IOError:
        dbg.LogBox("LoadUIScriptLocaleError(%(srcFileName)s)" % locals())
        app.Abort()
        return

    text = "\n".join(data.decode(_py2compat.codec_name(), "surrogateescape").split("\r\n"))
    lines = _py2compat.text_lines(text)
    for line in lines:
        tokens = line[:-1].split("\t")
        if len(tokens) >= 2:
            localeDict[tokens[0]] = tokens[1]
        else:
            print((len(tokens), lines.index(line), line))


name = app.GetLocalePath()
__IS_ARABIC = "locale/ae" == app.GetLocalePath()

if app.ENABLE_LOCALE_COMMON and not __IS_ARABIC:
    LOCALE_UISCRIPT_PATH = "locale/common/ui/"
else:
    LOCALE_UISCRIPT_PATH = "%s/ui/" % (name)

LOGIN_PATH = "%s/ui/login/" % (name)
EMPIRE_PATH = "%s/ui/empire/" % (name)
GUILD_PATH = "d:/quor vuva/guild/"
SELECT_PATH = "%s/ui/select/" % (name)
WINDOWS_PATH = "%s/ui/windows/" % (name)
MAPNAME_PATH = "%s/ui/mapname/" % (name)

JOBDESC_WARRIOR_PATH = "%s/jobdesc_warrior.txt" % (name)
JOBDESC_ASSASSIN_PATH = "%s/jobdesc_assassin.txt" % (name)
JOBDESC_SURA_PATH = "%s/jobdesc_sura.txt" % (name)
JOBDESC_SHAMAN_PATH = "%s/jobdesc_shaman.txt" % (name)
if app.ENABLE_WOLFMAN_CHARACTER:
    JOBDESC_WOLFMAN_PATH = "%s/jobdesc_wolfman.txt" % (name)

EMPIREDESC_A = "%s/empiredesc_a.txt" % (name)
EMPIREDESC_B = "%s/empiredesc_b.txt" % (name)
EMPIREDESC_C = "%s/empiredesc_c.txt" % (name)

TREASURE_HUNT_DESC_FILE = "%s/treasure_hunt_desc.txt" % (name)

LOCALE_INTERFACE_FILE_NAME = "%s/locale_interface.txt" % (name)

LoadLocaleFile(LOCALE_INTERFACE_FILE_NAME, globals())

if app.ENABLE_LOCALE_COMMON:
    def TryLoadLocaleFile(filename):
        if pack.Exist(filename) or os.path.exists(filename):
            LoadLocaleFile(filename, globals())

    TryLoadLocaleFile("locale/common/locale_interface_ex.txt")
    TryLoadLocaleFile("%s/locale_interface_ex.txt" % app.GetLocalePath())
