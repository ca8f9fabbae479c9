// Binds arbitrary bytes as a text file and splits every line with each splitter.
#include "base/MemoryTextFileLoader.h"

#include <climits>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > INT_MAX)
        return 0;
    CMemoryTextFileLoader loader;
    loader.Bind(static_cast<int>(size), data);
    TTokenVector tokens;
    for (std::size_t i = 0; i < loader.GetLineCount(); ++i)
    {
        loader.SplitLineWithStatus(i, tokens, " \t");
        loader.SplitLine(i, tokens, "\t");
        loader.SplitLineByTab(i, tokens);
    }
    return 0;
}
