"""The checkout's layout modules, which the sample data set packs as the client's own: each lies in
a family folder of uiscript/ under its module name."""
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
