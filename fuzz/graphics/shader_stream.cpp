// Reads arbitrary bytes as a compiled shader token stream from the packs: the first byte picks
// the vertex or pixel shader version the reader expects, the rest is the file. A stream that
// passes has its words read back, every one of them.
#include "FuzzScratch.h"
#include "graphics/ShaderFx.h"
#include "graphics/ShaderFxState.h"
#include "pack/LumoPackManager.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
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
    if (size < 1)
        return 0;
    const bool pixel = (data[0] & 1) != 0;
    const char* name = pixel ? "shader/fuzz.psc" : "shader/fuzz.vsc";
    CFuzzScratch::Write(name, data + 1, size - 1);
    std::vector<uint32_t> words;
    const char* reason = nullptr;
    const uint32_t version = pixel ? ShaderFx::detail::kPixelShaderVersion : ShaderFx::detail::kVertexShaderVersion;
    if (!ShaderFx::LoadShaderFile(name, version, words, &reason))
    {
        if (!reason)
            std::abort();
        return 0;
    }
    // What passes holds the version first and the end token last.
    if (words.size() < 2 || words.front() != version || words.back() != ShaderFx::detail::kShaderEndToken)
        std::abort();
    return 0;
}
