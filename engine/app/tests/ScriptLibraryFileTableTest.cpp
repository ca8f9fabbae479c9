/*
 * Walks the script library's file table and compares each row with the file it names in the build:
 * the size and CRC32 must match the bytes on disk. Compiled .pyc files must not be listed, and two
 * known modules must be.
 */
#include "app/ScriptLibraryFileTable.h"
#include "pack/CRC32.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// The build's lib folder: the one the client's install folder gets a copy of.
TEST(ScriptLibraryFileTable, RecordsTheFilesOfTheLibFolder)
{
    const auto files = GetScriptLibraryFileTable();
    ASSERT_FALSE(files.empty());
    // CLIENT_SCRIPT_LIBRARY_DIR is the lib folder itself, while table names already start with
    // "lib/", so paths are built from its parent.
    const std::string buildFolder = std::filesystem::path(CLIENT_SCRIPT_LIBRARY_DIR).parent_path().string();
    bool hasTraceback = false;
    bool hasImportlibUtil = false;
    for (const SScriptLibraryFile& file : files)
    {
        const std::string name = file.name;
        ASSERT_EQ(name.rfind("lib/", 0), 0u) << name;
        const std::string path = buildFolder + "/" + name;
        EXPECT_EQ(GetFileSizeByName(path.c_str()), file.size) << path;
        EXPECT_EQ(GetFileCRC32(path.c_str()), file.crc32) << path;
        EXPECT_EQ(name.find(".pyc"), std::string::npos) << name;
        hasTraceback = hasTraceback || name == "lib/traceback.py";
        hasImportlibUtil = hasImportlibUtil || name == "lib/importlib/util.py";
    }
    EXPECT_TRUE(hasTraceback);
    EXPECT_TRUE(hasImportlibUtil);
    EXPECT_STREQ(GetScriptLibraryFolder(), ".");
}
