// Arbitrary bytes as a character's loot filter settings ("data/looting/<name>", JSON), read by the
// looting window's own settings load and handed to the engine's ground items as their filter.
// Content that is no settings record is refused with a log line and the defaults stand; nothing
// is raised out of the load.
#include "FuzzScriptHost.h"

namespace
{
constexpr const char* kHarness = R"(
import types

import uilootingsystem

_NAME = "fuzzer"
# The settings are the main character's: a character of a plain name.
uilootingsystem.player = types.SimpleNamespace(GetName=lambda: _NAME)
_load = uilootingsystem.LootingSystem._LootingSystem__LoadSettings


def _read(data):
    window = uilootingsystem.LootingSystem.__new__(uilootingsystem.LootingSystem)
    window.topic_dict = []
    window.filter_dict = {}
    _load(window)


def fuzz_one(data):
    write_file("data/looting/" + _NAME, data)
    return run(_read, data)
)";
} // namespace

FUZZ_SCRIPT_READER_TARGET(kHarness)
