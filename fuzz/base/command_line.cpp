// The program's command line and the script's quoted argument text: any bytes must split
// without a fault, and every argument must be a terminated string inside the block.
#include "base/CommandLine.h"
#include "base/StringUtil.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);

    int count = 0;
    const CommandLineArgs args = SplitCommandLine(text.c_str(), &count);
    if (!args)
        std::abort();
    std::size_t total = 0;
    for (int i = 0; i < count; ++i)
        total += std::strlen(args[i]);
    if (total > size || args[count] != nullptr)
        std::abort();

    std::vector<std::string> tokens;
    SplitQuotedString(text, " \t", tokens);
    SplitByString(text, "--", tokens, true);
    return 0;
}
