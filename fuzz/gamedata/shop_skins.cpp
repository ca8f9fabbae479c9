// The shop skin list "zubshop/ultimate/shop_skins.txt" comes from the packs; each input is the
// list, read afresh into an empty skin table.
#include "FuzzScratch.h"
#include "gamedata/OfflineshopEntity.h"
#include "pack/LumoPackManager.h"
#include "resource/TextFileLoader.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace
{
struct SFuzzEnvironment
{
    SFuzzEnvironment()
    {
        const std::filesystem::path& folder = CFuzzScratch::Folder();
        std::filesystem::create_directories(folder / "zubshop" / "ultimate");
        std::filesystem::create_directories(folder / "skin");
        CFuzzScratch::Enter();
        // One description that loads, so that the lines naming it reach the effect groups.
        std::ofstream("skin/shop.msm") << "BaseModelFileName \"skin/shop.gr2\"\nGroup AttachingData\n{\n"
                                          "AttachingDataCount 2\nGroup AttachingData01\n{\nAttachingDataType 2\n"
                                          "EffectScriptName \"fx.mse\"\nEffectPosition 1 2\n}\n}\n";
    }

    CLumoPackManager packs;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static SFuzzEnvironment environment;
    std::ofstream("zubshop/ultimate/shop_skins.txt", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    ResetShopSkinTable();
    LoadShopSkinTable();
    CTextFileLoader::DestroySystem();
    return 0;
}
