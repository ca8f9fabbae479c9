/*
 * Checks which files the pack module serves to scripts and how the launcher finds a script to run.
 * The fixture writes a small pack, registers it with a new manager and puts one more file on disk
 * only. That extra file separates the two routes: Exist and Get look in packs alone, while RunFile
 * also reaches the disk.
 */
#include "PythonEnvironment.h"
#include "base/tests/TestFolder.h"

#include "pack/LumoPack.h"
#include "pack/LumoPackManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
class PackModule : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestLauncher();
        std::filesystem::create_directories("pack");
        {
            // The inner block destroys the writer before the pack is registered, so the reader
            // does not open it while it is still being written.
            CLumoPack writer;
            ASSERT_TRUE(writer.Create(nullptr, "pack/scripts", "", false));
            for (const auto& [name, bytes] : m_entries)
                ASSERT_TRUE(writer.Put(name.c_str(), bytes.data(), static_cast<uint32_t>(bytes.size()), 0)) << name;
        }
        m_packs = std::make_unique<CLumoPackManager>();
        ASSERT_TRUE(m_packs->RegisterPack("pack/scripts", ""));
        TestFolder::Write("disk_only.py", "x = 1\n");
        ASSERT_TRUE(TestLauncher().RunLine("import pack"));
    }
    void TearDown() override { m_packs.reset(); }

    // The Python value of an expression, as its repr.
    std::string Repr(const std::string& expression)
    {
        PyObject* value = Eval(expression.c_str());
        PyObject* repr = value ? PyObject_Repr(value) : nullptr;
        // The null checks turn a failed expression into "<error>", and the text is copied before
        // its owner is released.
        const std::string text = repr ? PyUnicode_AsUTF8(repr) : "<error>";
        Py_XDECREF(repr);
        Py_XDECREF(value);
        return text;
    }

    TestFolder m_folder;
    // The explicit length 4 keeps the zero byte in the middle of zero.txt; 0xFE is not valid
    // UTF-8, so the entry also shows that Get does no decoding.
    const std::vector<std::pair<std::string, std::string>> m_entries = {
        {"scripts/hello.py", "pack_hello = 'from pack'\r\nif pack_hello:\r\n    pack_seen = 3\r\n"},
        {"locale/tr/zero.txt", std::string("a\0b\xFE", 4)},
        {"data/table.json", "{}"},
        {"scripts/compiled.pyc", "not served"},
        {"uiscript/new_game_options/game_option_1", "window = {}\n"},
    };
    std::unique_ptr<CLumoPackManager> m_packs;
};

TEST_F(PackModule, ExistLooksInThePacksOnly)
{
    // Letter case and backslashes do not matter: after C++ and Python escapes the second name is
    // SCRIPTS\Hello.py, and it finds scripts/hello.py. A leading slash or a parent step does not
    // match.
    const struct
    {
        const char* name;
        const char* result;
    } cases[] = {
        {"scripts/hello.py", "1"}, {"SCRIPTS\\\\Hello.py", "1"}, {"disk_only.py", "0"},
        {"missing.py", "0"},       {"../scripts/hello.py", "0"}, {"/scripts/hello.py", "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Repr(std::string("pack.Exist('") + c.name + "')"), c.result) << c.name;
}

TEST_F(PackModule, GetServesSourcesAndTextsAsBytes)
{
    // The entries for .json and .pyc are in the pack, yet Get answers None for them. A name
    // without extension can be served, as game_option_1 is; game_option_2 is simply not in the
    // pack.
    const struct
    {
        const char* name;
        const char* result;
    } cases[] = {
        {"scripts/hello.PY", "b\"pack_hello = 'from pack'\\r\\nif pack_hello:\\r\\n    pack_seen = 3\\r\\n\""},
        {"locale/tr/zero.txt", "b'a\\x00b\\xfe'"},
        {"data/table.json", "None"},
        {"scripts/compiled.pyc", "None"},
        {"UIScript/New_game_options/game_option_1", "b'window = {}\\n'"},
        {"UIScript/New_game_options/game_option_2", "None"},
        {"noextension", "None"},
        {"missing.txt", "None"},
        {"locale/../../etc/passwd.txt", "None"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Repr(std::string("pack.Get('") + c.name + "')"), c.result) << c.name;
    EXPECT_EQ(Repr("pack.Get(5)"), "None");
    EXPECT_EQ(Repr("pack.Exist()"), "None");
}

TEST_F(PackModule, RunFileReadsThroughThePackManager)
{
    EXPECT_TRUE(TestLauncher().RunFile("scripts/hello.py"));
    // The value 3 shows that the packed source ran in __main__ despite its CRLF line ends.
    EXPECT_EQ(Repr("pack_seen"), "3");
    EXPECT_TRUE(TestLauncher().RunFile("disk_only.py"));
    EXPECT_FALSE(TestLauncher().RunFile("scripts/missing.py"));
}
} // namespace
