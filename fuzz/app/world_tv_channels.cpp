// Arbitrary bytes as the world TV's channel list ("sorel_tv_channels.txt", JSON) or, by the first
// byte, as one of its page scripts handed to the engine's TV view, read by the world TV module's
// own readers. The channel reader gives a list of at most 40 channel records and raises nothing;
// the page scripts are handed over or refused with a log line.
#include "FuzzScriptHost.h"

namespace
{
constexpr const char* kHarness = R"(
import sorel_world_tv

# The module's own reading: its channel list and page-script files, and the most channels it keeps.
_CHANNEL_FILE = "sorel_tv_channels.txt"
_CHANNEL_LIMIT = 40
_ASSET_FILES = ("sorel_hls_js.txt", "sorel_radio_card_js.txt")


def _channels(data):
    write_file(_CHANNEL_FILE, data)
    channels = sorel_world_tv.channels()
    if not (isinstance(channels, list) and len(channels) <= _CHANNEL_LIMIT
            and all(isinstance(channel, dict) for channel in channels)):
        raise AssertionError("the channel list reads as %r" % (channels,))


def _asset(index):
    def load(data):
        write_file(_ASSET_FILES[index], data)
        sorel_world_tv._assets_loaded = False
        sorel_world_tv.load_assets()
    return load


_READERS = (_channels, _asset(0), _asset(1))


def fuzz_one(data):
    if not data:
        return None
    return run(_READERS[data[0] % len(_READERS)], data[1:])
)";
} // namespace

FUZZ_SCRIPT_READER_TARGET(kHarness)
