"""The sample data set's dragon soul and cube layout files in the working folder, for the tests
that build those windows from the layouts the sample set writes."""
import contextlib
import os

import pack
import uiScriptLocale

from bootstrapfixture import SAMPLE
from uifixture import overridden


def _folderFile(name):
    with open(name.lower(), "rb") as stream:
        return stream.read()


@contextlib.contextmanager
def layoutsFromFolder():
    """Writes the layout files into the working folder's locale layout path; inside, the pack
    module finds and reads every file from the working folder (names ignoring case)."""
    for name, text in SAMPLE.dragon_soul_cube_data.layout_files().items():
        name = (uiScriptLocale.LOCALE_UISCRIPT_PATH + os.path.basename(name)).lower()
        os.makedirs(os.path.dirname(name), exist_ok=True)
        with open(name, "w", encoding=SAMPLE.CODE_PAGE) as stream:
            stream.write(text)
    with overridden(pack, Exist=lambda name: int(os.path.isfile(name.lower())), Get=_folderFile):
        yield
