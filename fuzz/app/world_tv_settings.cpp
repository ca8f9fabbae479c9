// Arbitrary text as the world TV settings file: every kept value is printable ASCII (names may
// hold blanks) and no list grows past its bound.
#include "app/WorldTV.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace
{
void Check(bool condition)
{
    if (!condition)
        std::abort();
}

void CheckValue(const std::string& value, bool blanks)
{
    for (const char c : value)
        Check((c >= '!' && c <= '~') || (blanks && c == ' '));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const SorelWorldTV::SSettings s =
        SorelWorldTV::ParseSettingsText(std::string_view(reinterpret_cast<const char*>(data), size));
    Check(s.allowedHosts.size() <= SorelWorldTV::kMaxSettingsEntries &&
          s.requestBlockList.size() <= SorelWorldTV::kMaxSettingsEntries &&
          s.directRadioStreams.size() <= SorelWorldTV::kMaxSettingsEntries);
    for (const auto& host : s.allowedHosts)
        CheckValue(host, false);
    for (const auto& radio : s.directRadioStreams)
    {
        CheckValue(radio.address, false);
        CheckValue(radio.displayName, true);
    }
    for (const std::string* value :
         {&s.watchPagePrefix, &s.newsPageAddress, &s.newsPlaylistAddress, &s.musicPageAddress, &s.sportsSiteAddress})
        CheckValue(*value, false);
    return 0;
}
