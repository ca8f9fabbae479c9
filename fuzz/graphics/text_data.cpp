// Key/value data files and the launcher's command-line token come from outside.
#include "graphics/CommandLineToken.h"
#include "graphics/TextData.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TTokenVectorMap map;
    LoadMultipleTextDataFromMemory(data, static_cast<int>(size), map);
    std::map<std::string, std::string> pairs;
    LoadTextDataFromMemory(data, static_cast<int>(size), pairs);
    DecodeCommandLineToken(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
