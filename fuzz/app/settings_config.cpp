// Reads arbitrary text as the settings file; every ranged setting must stay in its range.
#include "config/PythonSystem.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CPythonSystem::TConfig config;
    // Zero passes each check below and also terminates SaveID, so a field the parser leaves
    // untouched cannot cause an abort.
    std::memset(&config, 0, sizeof(config));
    CPythonSystem::ParseConfigText(std::string_view(reinterpret_cast<const char*>(data), size), config);
    // Anisotropy is a set, not a span: 2 fails although it lies between 0 and 16. A SaveID text
    // filling its whole array fails too.
    const bool inRange =
        config.iRainLevel >= 0 && config.iRainLevel <= 3 && config.iGrass >= 0 && config.iGrass <= 3 &&
        config.iEffectLevel >= 0 && config.iEffectLevel <= 2 &&
        (config.iAnisotropy == 0 || config.iAnisotropy == 4 || config.iAnisotropy == 8 || config.iAnisotropy == 16) &&
        config.SaveID[sizeof(config.SaveID) - 1] == '\0';
    if (!inRange)
        std::abort();
    return 0;
}
