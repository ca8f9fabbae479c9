"""The checkout's layout modules, which the sample data set packs as the client's own: each lies in
a family folder of uiscript/ under its module name. Layouts that are game data rather than part
of the client lie in layouts/ beside this file and go into the packs only."""
import os

CHECKOUT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
# Folders of tests and their fixtures, which hold no layout module.
_TEST_FOLDERS = ("tests", "testsupport", "__pycache__")


def layout_path(name):
    """The source file of the layout module `name`."""
    for root, dirs, files in os.walk(os.path.join(CHECKOUT, "uiscript")):
        dirs[:] = sorted(folder for folder in dirs if folder not in _TEST_FOLDERS)
        if name + ".py" in files:
            return os.path.join(root, name + ".py")
    raise FileNotFoundError("no layout module %s in %s" % (name, os.path.join(CHECKOUT, "uiscript")))


# Game-data layouts: the pack file name of each, and its file in layouts/.
DATA_LAYOUTS = {"uiscript/optiondialog.py": "optiondialog.py"}


def data_layout_files():
    """The game-data layouts by pack file name, as the packs hold them."""
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "layouts")
    files = {}
    for name, source in DATA_LAYOUTS.items():
        with open(os.path.join(folder, source), encoding="utf-8") as stream:
            files[name] = stream.read()
    return files
