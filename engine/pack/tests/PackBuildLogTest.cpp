#include "pack/PackBuildLog.h"

#include "PackTestSupport.h"

namespace
{
using PackBuildLogTest = PackTestBase;

TEST_F(PackBuildLogTest, WritesNothingWithoutANameThenAppends)
{
    CPackBuildLog& log = CPackBuildLog::Instance();
    log.SetFileName("");
    log.Write("lost");
    log.SetFileName(Path("build").c_str());
    log.Write("ab");
    log.Writef("Write[type:%u] %s\n", 4u, "d:/x");
    log.Writenf("n%d", 1);
    log.WriteError("bad");
    log.WriteErrornf("e%d", 2);
    log.SetFileName("");
    const std::string expected = std::string("ab") + '\0' + "Write[type:4] d:/x\nn1\n";
    const std::vector<uint8_t> written = ReadFile("build.log");
    EXPECT_EQ(std::string(written.begin(), written.end()), expected);
    const std::vector<uint8_t> errors = ReadFile("build.err");
    EXPECT_EQ(std::string(errors.begin(), errors.end()), std::string("bad") + '\0' + "e2\n");
}
} // namespace
