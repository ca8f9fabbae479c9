// Skill formulas come from data tables: any text must analyse and evaluate without a fault.
#include "base/Poly.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    CPoly poly;
    poly.SetStr(text);
    if (!poly.Analyze())
        return 0;
    for (int i = 0; i < poly.GetVarCount(); ++i)
        poly.SetVar(poly.GetVarName(i), 1.5 * (i + 1));
    for (int mode : {CPoly::RANDOM_MODE_RANDOM, CPoly::RANDOM_MODE_LOWER, CPoly::RANDOM_MODE_UPPER})
    {
        poly.SetRandomMode(mode);
        poly.Eval();
    }
    return 0;
}
