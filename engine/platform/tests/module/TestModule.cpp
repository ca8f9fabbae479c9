// A module as the program's modules are made: one entry giving its table for one version.
#include "platform/tests/module/TestModule.h"

namespace
{
int Twice(int value)
{
    return 2 * value;
}

const TestModuleApi s_api{&Twice};
} // namespace

extern "C" __attribute__((visibility("default"))) const void* ClientModuleApi(uint32_t version)
{
    return version == TestModuleApi::kVersion ? &s_api : nullptr;
}
