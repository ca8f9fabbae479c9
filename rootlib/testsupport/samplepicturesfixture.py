"""The sample data set's pack written into a client folder, with the render device started over
it, for the tests that build windows over the sample pictures; and the pictures a window asks
the window manager for that the folder lacks (the resource manager reads a back slash as a
folder separator and ignores case)."""
import builtins
import contextlib
import gc
import os

import app
import configfixture
import controlfixture as fx
import sysdialogfixture as sx
from bootstrapfixture import SAMPLE
from uifixture import overridden, workingFolder, SCREEN_WIDTH, SCREEN_HEIGHT

import wndMgr  # noqa: E402
import wndMgrTest  # noqa: E402

_LOADED_FOR_THEIR_BODIES = (configfixture,)

_contexts = []


def writeSamplePack():
    files = SAMPLE.sample_pack_files()
    # The locale's own pictures, under the locale folder this run reads.
    files.update(SAMPLE.sample_images.old_character_window_pictures(app.GetLocalePath()))
    for name, data in files.items():
        name = name.lower()
        if os.path.dirname(name):
            os.makedirs(os.path.dirname(name), exist_ok=True)
        if isinstance(data, str):
            data = data.encode(SAMPLE.CODE_PAGE)
        if name.endswith(".sub"):
            data = data.lower()
        with open(name, "wb") as stream:
            stream.write(data)


@contextlib.contextmanager
def missingPictures():
    missing = set()

    def watched(function):
        def load(hWnd, name, *args):
            if not os.path.exists(name.replace("\\", "/").lower()):
                missing.add(name)
            return function(hWnd, name, *args)
        return load
    with overridden(wndMgr, **{name: watched(getattr(wndMgr, name)) for name in sx.PICTURE_FUNCTIONS}):
        yield missing


def setUpModule():
    _contexts.append(workingFolder())
    _contexts[-1].__enter__()
    os.makedirs("Settings", exist_ok=True)
    writeSamplePack()
    fx.startDevice(SCREEN_WIDTH, SCREEN_HEIGHT)
    # Layouts come from the built-in layout modules, as the client runs them.
    _contexts.append(overridden(builtins, QEL_ENABLE_EXTRA_CYTHON=1))
    _contexts[-1].__enter__()


def tearDownModule():
    gc.collect()
    wndMgrTest.Update()
    fx.stopDevice()
    while _contexts:
        _contexts.pop().__exit__(None, None, None)
