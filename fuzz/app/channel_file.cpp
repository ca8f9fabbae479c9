// Arbitrary bytes as the login window's channel memory ("Data/channel.inf": region, server and
// channel of the last login), read by the window's own reader. Whatever the file holds, the reader
// gives three whole numbers (-1 for no memory) and raises nothing.
#include "FuzzScriptHost.h"

namespace
{
constexpr const char* kHarness = R"(
import intrologin

_load = intrologin.LoginWindow._LoginWindow__LoadChannelInfo


def _read(data):
    memory = _load(None)
    if not (isinstance(memory, tuple) and len(memory) == 3 and all(type(value) is int for value in memory)):
        raise AssertionError("the channel memory reads as %r" % (memory,))


def fuzz_one(data):
    write_file(intrologin.CHANNEL_INFO_FILE, data)
    return run(_read, data)
)";
} // namespace

FUZZ_SCRIPT_READER_TARGET(kHarness)
