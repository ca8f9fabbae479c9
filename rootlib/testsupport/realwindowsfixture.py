"""The interface owner's windows over the sample data set's pack layouts: the layouts written
where the pack lookups of a test find them, the render device, and the window modules the
interface still meets as stand-ins."""
import os

import sysdialogfixture as sx
from bootstrapfixture import SAMPLE

import uiScriptLocale

# The window modules the interface still meets as stand-ins besides the missing ones.
STAND_INS = set()


def packFile(name):
    with open(name.lower(), "rb") as stream:
        return stream.read()


def setUpModule():
    sx.startDevice()
    writePackLayouts()


def writePackLayouts():
    """The layouts the sample data packs hold, where the pack lookups of a test find them; the
    locale folder's layouts go to the locale folder of this run."""
    localeFolder = os.path.dirname(uiScriptLocale.LOCALE_UISCRIPT_PATH.rstrip("/"))
    for name, data in SAMPLE.sample_pack_files().items():
        if not name.lower().endswith(".py"):
            continue
        if name.startswith(SAMPLE.LOCALE_FOLDER + "/"):
            name = localeFolder + name[len(SAMPLE.LOCALE_FOLDER):]
        name = name.lower()
        if os.path.dirname(name):
            os.makedirs(os.path.dirname(name), exist_ok=True)
        with open(name, "wb") as stream:
            stream.write(data if isinstance(data, bytes) else data.encode(SAMPLE.CODE_PAGE))


def tearDownModule():
    sx.stopDevice()
