"""Every locale text a script module reads (an attribute of localeInfo or uiScriptLocale that
the module itself does not define) is a key of the sample data set's locale texts."""
import ast
import os
import unittest

import sampletexts

FOLDERS = ("rootlib", "uiscript")
TEXT_MODULES = {"localeInfo": ("rootlib/localeInfo.py", sampletexts.GAME_TEXTS),
                "uiScriptLocale": ("rootlib/uiscriptlocale.py", sampletexts.INTERFACE_TEXTS)}


def parse(relative):
    with open(os.path.join(sampletexts.CHECKOUT, relative), encoding="utf-8") as stream:
        return ast.parse(stream.read(), relative)


def definedNames(relative):
    """The names a text module defines itself: functions, classes, assignments and imports."""
    names = set()
    for node in ast.walk(parse(relative)):
        if isinstance(node, (ast.FunctionDef, ast.ClassDef)):
            names.add(node.name)
        elif isinstance(node, (ast.Assign, ast.AugAssign, ast.AnnAssign)):
            targets = node.targets if isinstance(node, ast.Assign) else [node.target]
            names.update(n.id for target in targets for n in ast.walk(target) if isinstance(n, ast.Name))
        elif isinstance(node, (ast.Import, ast.ImportFrom)):
            names.update((alias.asname or alias.name).split(".")[0] for alias in node.names)
    return names


def textReads():
    """(module file, text module, key) for every attribute read of a text module."""
    for folder in FOLDERS:
        for name in sorted(os.listdir(os.path.join(sampletexts.CHECKOUT, folder))):
            if not name.endswith(".py"):
                continue
            relative = folder + "/" + name
            for node in ast.walk(parse(relative)):
                if (isinstance(node, ast.Attribute) and isinstance(node.value, ast.Name)
                        and node.value.id in TEXT_MODULES):
                    yield relative, node.value.id, node.attr


class LocaleKeyTest(unittest.TestCase):
    def test_every_text_a_script_reads_is_in_the_sample_data_set(self):
        own = {module: definedNames(path) for module, (path, texts) in TEXT_MODULES.items()}
        missing = sorted({(relative, module, key) for relative, module, key in textReads()
                          if key not in own[module] and key not in TEXT_MODULES[module][1]})
        self.assertEqual(missing, [])

    def test_the_check_sees_the_reads(self):
        reads = {(module, key) for relative, module, key in textReads() if relative == "rootlib/uimaintenance.py"}
        self.assertIn(("uiScriptLocale", "MAINTENANCE_ERR_NUMBER"), reads)
        self.assertNotIn("MAINTENANCE_NO_SUCH_TEXT", sampletexts.INTERFACE_TEXTS)


if __name__ == "__main__":
    unittest.main()
