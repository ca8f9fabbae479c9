"""Scripts are never loaded from compiled files."""
import importlib.util
import marshal
import os
import sys
import unittest


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def compiled_module(source, name, mtime=0, size=0):
    # A compiled file as the runtime writes one: magic, flags, the source's modification time
    # and size, marshalled code. With the source's own time and size the runtime would take it.
    code = compile(source, name, "exec")
    header = importlib.util.MAGIC_NUMBER + (0).to_bytes(4, "little")
    header += (mtime & 0xFFFFFFFF).to_bytes(4, "little") + (size & 0xFFFFFFFF).to_bytes(4, "little")
    return header + marshal.dumps(code)


class SourceOnlyTest(unittest.TestCase):
    def setUp(self):
        sys.path.insert(0, "pylib")
        sys.path_importer_cache.clear()

    def tearDown(self):
        sys.path.remove("pylib")
        for name in ("only_compiled", "with_cache"):
            sys.modules.pop(name, None)

    def test_compiled_file_without_source_is_not_imported(self):
        write("pylib/only_compiled.pyc", compiled_module("VALUE = 'from pyc'", "only_compiled.py"))
        with self.assertRaises(ModuleNotFoundError):
            import only_compiled  # noqa: F401

    def test_source_wins_over_its_cached_compiled_file(self):
        source = b"VALUE = 'from source'\n"
        write("pylib/with_cache.py", source)
        mtime = int(os.stat("pylib/with_cache.py").st_mtime)
        tag = sys.implementation.cache_tag
        write(f"pylib/__pycache__/with_cache.{tag}.pyc",
              compiled_module("VALUE = 'from pyc'", "with_cache.py", mtime, len(source)))
        import with_cache
        self.assertEqual(with_cache.VALUE, "from source")


if __name__ == "__main__":
    unittest.main()
