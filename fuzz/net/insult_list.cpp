// Reads arbitrary bytes as the insult list from the packs, then filters and checks a few
// texts (words at the start, middle and end, in the multi-byte code pages too) against it.
#include "FuzzScratch.h"
#include "net/InsultChecker.h"
#include "pack/LumoPackManager.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (FILE* sink = std::fopen("/dev/null", "w"))
        stderr = sink;
    // The pack manager reads names relative to the working folder.
    CFuzzScratch::Enter();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static CLumoPackManager packs;
    CFuzzScratch::Write("insult.txt", data, size);
    CInsultChecker checker;
    if (!checker.LoadInsultList("insult.txt"))
        return 0;
    for (const char* sample : {"hello world", "a", "", "\xB0\xA1\xB0\xA2 text \xB0\xA3", "word word word word"})
    {
        std::string text = sample;
        checker.IsInsultIn(text.c_str(), text.size());
        checker.FilterInsult(text.data(), text.size());
    }
    // The list's own first word, which it must find.
    const std::string first(reinterpret_cast<const char*>(data),
                            strnlen(reinterpret_cast<const char*>(data), std::min<size_t>(size, 64)));
    std::string copy = first + " tail";
    checker.IsInsultIn(copy.c_str(), copy.size());
    checker.FilterInsult(copy.data(), copy.size());
    return 0;
}
