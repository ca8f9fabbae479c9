"""The checkout the tests run from, and the sources of its script modules, which lie in the family
folders of rootlib/ and uiscript/ (a module's file name is its name, whatever folder holds it)."""
import os

CHECKOUT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
# Folders of tests and their fixtures, which hold no script module.
TEST_FOLDERS = ("tests", "testsupport", "__pycache__")


def scriptSources(folder):
    """Every module source of the checkout's `folder` ("rootlib", "uiscript") by module name."""
    sources = {}
    for root, dirs, files in os.walk(os.path.join(CHECKOUT, folder)):
        dirs[:] = sorted(name for name in dirs if name not in TEST_FOLDERS)
        for name in sorted(files):
            if name.endswith(".py"):
                sources.setdefault(name[:-3], os.path.join(root, name))
    return sources


def scriptSource(folder, name):
    """The path of the module `name` of the checkout's `folder`."""
    return scriptSources(folder)[name]
