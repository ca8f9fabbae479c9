// Arbitrary bytes as the NPC list, read by the loading phase's script through the script
// host's open; its names go to the character manager. A line that is no race number, or lacks its
// names, shows a box and the load goes on; only an unreadable list ends it (with a box first).
// Anything else raised out of the reader is a fault.
#include "FuzzScriptHost.h"

namespace
{
constexpr const char* kHarness = R"(
import playersettingmodule

_load = getattr(playersettingmodule, "__LoadGameNPC")


def _read(data):
    before = boxes()
    try:
        _load()
    except OSError:
        if boxes() == before:
            raise


def fuzz_one(data):
    write_file(playersettingmodule.NPC_LIST_FILE_NAME, data)
    return run(_read, data)
)";
} // namespace

FUZZ_SCRIPT_READER_TARGET(kHarness)
