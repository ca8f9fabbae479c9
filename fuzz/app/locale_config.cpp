// Reads arbitrary text as the first line of the locale settings; the locale path must stay a
// client-relative folder.
#include "config/ClientPath.h"
#include "config/LocaleService.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string line(reinterpret_cast<const char*>(data), size < 255 ? size : 254);
    LocaleService_ParseConfigLine(line.c_str());
    if (!IsClientRelativePath(LocaleService_GetPath()))
        std::abort();
    return 0;
}
