// The offline-shop caches are JSON files under "data/shop": the first byte picks the file (search
// history, either price cache, the notifications), the rest is its content.
#include "FuzzScratch.h"
#include "gamedata/PythonPlayer.h"
#include "gamedata/PythonZubrakShop.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace
{
struct SFuzzEnvironment
{
    // Every run works in a folder of its own, so the caches never touch a real client folder.
    SFuzzEnvironment()
    {
        const std::filesystem::path& folder = CFuzzScratch::Folder();
        std::filesystem::create_directories(folder / "data" / "shop");
        CFuzzScratch::Enter();
        player.SetName("Fuzz");
    }

    CPythonPlayer player;
};

constexpr const char* kFiles[] = {
    CPythonZubrakShop::kSearchHistoryFile,
    CPythonZubrakShop::kPriceHistoryVnumFile,
    CPythonZubrakShop::kPriceHistoryHashFile,
    "data/shop/notifications_Fuzz.json",
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static SFuzzEnvironment environment;
    if (size < 1)
        return 0;
    for (const char* file : kFiles)
        std::filesystem::remove(file);
    std::ofstream(kFiles[data[0] % 4], std::ios::binary)
        .write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));

    CPythonZubrakShop shop;
    shop.LoadNotifications();
    int64_t price = 0;
    shop.GetItemPriceCache(1, 1, 3, &price);
    if (!shop.GetFilterHistoryEntries().empty())
        shop.RegisterFilterHistory(shop.GetFilterHistoryEntries().front());
    return 0;
}
