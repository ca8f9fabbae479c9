// Arbitrary text as a world TV source and as a web page address: whatever the rules accept
// must be a video id or an https address of an allowed host made of printable characters, and
// a stream played directly never carries a quote or an angle bracket.
#include "app/WorldTV.h"
#include "platform/shell/ShellOpen.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace
{
const SorelWorldTV::SSettings& Settings()
{
    static const SorelWorldTV::SSettings settings = [] {
        SorelWorldTV::SSettings s;
        s.allowedHosts = {"live.example.tv", "cdn.example.tv", "radio.example.fm"};
        s.watchPagePrefix = "https://video.example/watch?v=";
        s.directRadioStreams = {{"https://radio.example.fm/a", "A"}, {"https://radio.example.fm/b", "B"}};
        s.newsPageAddress = "https://live.example.tv/news";
        s.newsPlaylistAddress = "https://cdn.example.tv/news.m3u8";
        return s;
    }();
    return settings;
}

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

bool Printable(std::string_view text)
{
    for (const char c : text)
        if (c < '!' || c > '~')
            return false;
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view source(reinterpret_cast<const char*>(data), size);
    if (const auto plan = SorelWorldTV::PlanSource(source, Settings()))
    {
        if (plan->videoId)
            Check(source.size() == 11 && plan->directStream.empty());
        else
        {
            Check(source.size() <= 2048 && source.substr(0, 8) == "https://" && Printable(source));
            Check(source.find('\\') == std::string_view::npos);
            const std::string_view host = source.substr(8, source.substr(8).find_first_of("/?#"));
            Check(host == "live.example.tv" || host == "cdn.example.tv" || host == "radio.example.fm");
        }
        Check(plan->directStream.find_first_of("\"'<>`") == std::string::npos);
    }
    if (platform::IsBrowserAddress(source))
        Check(Printable(source) && source.front() != '-' && source.size() <= platform::kMaxBrowserAddressLength);
    return 0;
}
