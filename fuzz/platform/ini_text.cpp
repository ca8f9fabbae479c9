// Looks keys up in arbitrary INI text.
#include "platform/ini/IniFile.h"

#include <cstdint>
#include <string_view>

// Both lookups view the input in place, with no terminating zero promised, and drop their results;
// only a crash shows a failure.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    platform::ReadIniStringFromText(text, "quor", "APP_NAME");
    platform::ReadIniStringFromText(text, "en", "WARN_NO_TNL", 8);
    return 0;
}
