/*
 * Checks the library modules that are built into the interpreter as frozen code. The first test
 * walks the frozen table and ties each entry to a source file in the script library's file table.
 * The second asks the running interpreter where its loaded modules came from, through Python
 * expressions evaluated to text.
 */
#include "app/ScriptLibraryFrozenTable.h"
#include "app/ScriptLibraryFileTable.h"

#include "PythonEnvironment.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace
{
// Turns a dotted module name into its file table name: "json.decoder" gives "lib/json/decoder.py",
// and "json" as a package gives "lib/json/__init__.py".
std::string LibraryFileOf(const std::string& module, bool package)
{
    std::string path = "lib/" + module;
    for (char& c : path)
        if (c == '.')
            c = '/';
    return path + (package ? "/__init__.py" : ".py");
}

// The UTF-8 text belongs to the Python object, so it is copied into the result before the
// reference is dropped. A failed expression or a value that is not a string gives an empty string.
std::string EvalText(const char* expression)
{
    PyObject* value = Eval(expression);
    const char* text = value ? PyUnicode_AsUTF8(value) : nullptr;
    std::string result = text ? text : "";
    Py_XDECREF(value);
    return result;
}
} // namespace

TEST(ScriptLibraryFrozenTable, HoldsLibraryModulesAndPackagesButNoImportSystemModule)
{
    std::set<std::string> libraryFiles;
    for (const SScriptLibraryFile& file : GetScriptLibraryFileTable())
        libraryFiles.insert(file.name);
    std::set<std::string> names;
    // The table has no count: an entry with a null name ends it.
    for (const _frozen* entry = GetScriptLibraryFrozenModules(); entry->name; ++entry)
    {
        const std::string name = entry->name;
        // The insert fails on a name seen before, so a duplicate entry is caught here.
        EXPECT_TRUE(names.insert(name).second) << name;
        EXPECT_GT(entry->size, 0) << name;
        EXPECT_EQ(libraryFiles.count(LibraryFileOf(name, entry->is_package != 0)), 1u) << name;
        if (name == "json" || name == "encodings" || name == "collections")
        {
            EXPECT_EQ(entry->is_package, 1) << name;
        }
    }
    EXPECT_EQ(names.count("traceback"), 1u);
    EXPECT_EQ(names.count("json.decoder"), 1u);
    EXPECT_EQ(names.count("json"), 1u);
    EXPECT_EQ(names.count("encodings"), 1u);
    // The codec the start looks up.
    EXPECT_EQ(names.count("encodings.ascii"), 1u);
    EXPECT_EQ(names.count("importlib._bootstrap"), 0u);
    EXPECT_EQ(names.count("importlib._bootstrap_external"), 0u);
}

TEST(ScriptLibraryFrozenTable, TheInterpreterImportsThemWithoutTheirSources)
{
    // Importing json.decoder also loads its package json, whose origin is checked below.
    PyObject* imported = Eval("__import__('json.decoder') and __import__('traceback')");
    Py_XDECREF(imported);
    EXPECT_EQ(EvalText("__import__('sys').modules['traceback'].__spec__.origin"), "frozen");
    EXPECT_EQ(EvalText("__import__('sys').modules['json.decoder'].__spec__.origin"), "frozen");
    // A frozen package keeps its library folder as its path, which still serves the submodules
    // that are not frozen.
    EXPECT_EQ(EvalText("__import__('sys').modules['json'].__spec__.origin"), "frozen");
    EXPECT_EQ(EvalText("__import__('sys').modules['encodings'].__spec__.origin"), "frozen");
    EXPECT_EQ(EvalText("__import__('encodings').__path__[0]"),
              EvalText("__import__('sys')._stdlib_dir + '/encodings'"));
    // The lookup imports encodings.cp949, which must come from the library folder through the
    // frozen package's path.
    EXPECT_EQ(EvalText("__import__('codecs').lookup('cp949').name"), "cp949");
    EXPECT_NE(EvalText("__import__('sys').modules['encodings.cp949'].__spec__.origin"), "frozen");
    EXPECT_EQ(EvalText("__import__('json').dumps({'a': [1, 2]})"), "{\"a\": [1, 2]}");
}
