// Quest and event dialog scripts come from the server: the parser must refuse bad input
// without reading outside it, under single- and double-byte code pages.
#include "graphics/EventScriptParser.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    static constexpr unsigned kCodePages[] = {1252, 932, 949, 936};
    CEventScriptParser parser(kCodePages[data[0] % 4]);
    parser.Parse(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    TEventScriptCommand command;
    while (parser.GetCommand(command))
    {
    }
    return 0;
}
