#pragma once

#include <cstdint>

// The table of the modules the program-module tests load.
struct TestModuleApi
{
    static constexpr uint32_t kVersion = 7;
    int (*twice)(int value);
};
