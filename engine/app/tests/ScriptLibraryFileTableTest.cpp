#include "app/ScriptLibraryFileTable.h"
#include "base/CRC32.h"

#include <gtest/gtest.h>

#include <string>

TEST(ScriptLibraryFileTable, RecordsTheFilesTheBootstrapLoads)
{
    const auto files = GetScriptLibraryFileTable();
    ASSERT_FALSE(files.empty());
    bool hasImportlibUtil = false;
    for (const SScriptLibraryFile& file : files)
    {
        const std::string path = std::string(GetScriptLibraryFolder()) + "/" + file.name;
        EXPECT_EQ(GetFileSizeByName(path.c_str()), file.size) << path;
        EXPECT_EQ(GetFileCRC32(path.c_str()), file.crc32) << path;
        hasImportlibUtil = hasImportlibUtil || std::string(file.name) == "importlib/util.py";
    }
    EXPECT_TRUE(hasImportlibUtil);
}
