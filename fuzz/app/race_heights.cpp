// Arbitrary bytes as the race height file, read by the loading phase's script through the
// script host's open and handed to the character manager. The load may stop at a line that is
// no race and height (an index or value error, which the loading phase handles); anything else
// it raises is a fault.
#include "FuzzScriptHost.h"

namespace
{
constexpr const char* kHarness = R"(
import playersettingmodule

_load = getattr(playersettingmodule, "__LoadRaceHeight")


def fuzz_one(data):
    write_file(playersettingmodule.RACE_HEIGHT_FILE_NAME, data)
    return run(lambda data: _load(), data, (IndexError, ValueError))
)";
} // namespace

FUZZ_SCRIPT_READER_TARGET(kHarness)
