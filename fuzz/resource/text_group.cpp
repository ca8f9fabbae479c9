// Parses arbitrary bytes as a text group file and walks the whole tree, reading every kind of
// value from each node.
#include "resource/TextFileLoader.h"

#include <cstdint>
#include <string>

namespace
{
void Walk(CTextFileLoader& loader, int depth)
{
    std::string text;
    int32_t integer = 0;
    float x = 0, y = 0, z = 0, w = 0;
    const TTokenVector* tokens = nullptr;
    for (const char* key : {"scripttype", "name", "count", "list", "k", "a"})
    {
        loader.GetTokenString(key, &text);
        loader.GetTokenInteger(key, &integer);
        loader.GetTokenColor(key, &x, &y, &z, &w);
        loader.GetTokenVector(key, &tokens);
    }
    loader.GetCurrentNodeName(&text);
    const uint32_t count = loader.GetChildNodeCount();
    for (uint32_t i = 0; i < count; ++i)
    {
        if (!loader.SetChildNodeByIndex(i))
            continue;
        Walk(loader, depth + 1);
        loader.SetParentNode();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    {
        CTextFileLoader loader;
        loader.LoadFromMemory("fuzz.txt", data, static_cast<uint32_t>(size));
        loader.SetTop();
        Walk(loader, 0);
    }
    // The node pool keeps its nodes until the application's shutdown does this.
    CTextFileLoader::DestroySystem();
    return 0;
}
