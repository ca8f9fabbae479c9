// A script harness whose reader fails on one input, for "scripts/fuzz.sh --self-test" only: the
// run must stop on it and leave the input as a "crash-*" file, as a real harness's failure must.
#include "FuzzScriptHost.h"

namespace
{
constexpr const char* kHarness = R"(
def fuzz_one(data):
    if data == b"script-fault":
        return "a planted script fault"
    return None
)";
} // namespace

FUZZ_SCRIPT_READER_TARGET(kHarness)
