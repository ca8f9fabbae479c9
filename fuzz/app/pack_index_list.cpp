// Reads arbitrary bytes as the pack list "pack/Index" at start-up: "PACK" or "FILE", then pairs
// of lines naming a mount path and an archive. The pack folder holds two real packs ("data"
// and "root", made by our pack writer), so the pairs that name them mount them; the packs'
// entries are then read through the manager the list set up.
#include "FuzzScratch.h"
#include "app/ClientStartUp.h"
#include "pack/LZO.h"
#include "pack/LumoPack.h"
#include "pack/LumoPackManager.h"
#include "pack/MappedFile.h"
#include "platform/window/MessageBox.h"
#include "resource/TextFileLoader.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace
{
constexpr char kEntryName[] = "d:/quor vuva/fuzz/entry.txt";
constexpr char kEntryText[] = "an entry in a pack the list mounts\n";

void WritePack(const char* name, uint8_t storageType)
{
    CLumoPack pack;
    const std::string base = CFuzzScratch::Path(std::string("pack/") + name).string();
    if (pack.Create(nullptr, base.c_str(), "", false))
        pack.Put(kEntryName, kEntryText, sizeof(kEntryText) - 1, storageType);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (FILE* sink = std::fopen("/dev/null", "w"))
        stderr = sink;
    platform::SetMessageBoxHandler([](const std::string&, const std::string&, HWND) {});
    CFuzzScratch::Enter();
    static CLZO lzo;
    WritePack("data", 1);
    WritePack("root", 0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CFuzzScratch::Write("pack/Index", data, size);
    {
        CLumoPackManager packs;
        if (PackInitialize("pack"))
        {
            CMappedFile file;
            const void* bytes = nullptr;
            volatile std::size_t sink = 0;
            if (packs.Get(file, kEntryName, &bytes))
                sink = sink + file.Size();
            (void)sink;
        }
    }
    CTextFileLoader::DestroySystem();
    return 0;
}
