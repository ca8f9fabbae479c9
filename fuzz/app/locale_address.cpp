// Reads arbitrary bytes as the locale-address file from the packs. The input is the file's
// deciphered form (stated length, then the text); the harness enciphers it with the build's key
// (padded to whole blocks unless the first byte asks for the bytes as they are), so the decoder
// gets past deciphering to the length check and the text.
#include "FuzzScratch.h"
#include "app/LocaleAddressFile.h"
#include "pack/LumoPackManager.h"
#include "pack/MappedFile.h"
#include "pack/Xtea.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (FILE* sink = std::fopen("/dev/null", "w"))
        stderr = sink;
    CFuzzScratch::Enter();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static CLumoPackManager packs;
    if (size < 1 || size > (1u << 20))
        return 0;
    const bool asIs = (data[0] & 1) != 0;
    std::vector<uint8_t> file(data + 1, data + size);
    if (!asIs)
    {
        file.resize((file.size() + 7) / 8 * 8);
        if (!file.empty())
            XteaEncryptBuffer(file.data(), file.data(), CLocaleAddressFile::Key().data(), uint32_t(file.size()));
    }
    CFuzzScratch::Write("locale/addr", file.data(), file.size());

    CMappedFile mapped;
    const void* bytes = nullptr;
    if (!packs.Get(mapped, "locale/addr", &bytes))
        return 0;
    std::string text;
    volatile std::size_t sink = 0;
    if (CLocaleAddressFile::Decode(bytes, mapped.Size(), text) == CLocaleAddressFile::EResult::Ok)
        for (const char c : text)
            sink = sink + static_cast<unsigned char>(c);
    (void)sink;
    return 0;
}
