// Arbitrary bytes as the switchbot's saved sets ("Temp/switchbot.inf", a pickled dictionary read as
// plain data only), read by the configuration window's own reader; then every set is applied as the
// window applies a chosen one, to a switchbot that takes the bonuses. Unreadable content is
// refused with a log line and a damaged set with another; nothing is raised out of either.
#include "FuzzScriptHost.h"

namespace
{
constexpr const char* kHarness = R"(
import types

import uiswitchbot

_read = uiswitchbot.ConfigurationWindow._ConfigurationWindow__ReadConfigurations
_apply = uiswitchbot.ConfigurationWindow._ConfigurationWindow__OnApplyConfiguration


class _Switchbot(object):
    def GetSelectedSlot(self):
        return 0

    def SetSavedAttribute(self, slot, alternative, index, attrType, attrValue):
        for value in (slot, alternative, index, attrType, attrValue):
            if type(value) is not int:
                raise AssertionError("a saved bonus reaches the switchbot as %r" % (value,))


def _load(data):
    configurations = _read(None)
    if configurations is None:
        return
    if not isinstance(configurations, dict):
        raise AssertionError("the saved sets read as %r" % (configurations,))
    window = types.SimpleNamespace(dict=configurations, wndSwitchbot=_Switchbot())
    for key in list(configurations):
        _apply(window, key)


def fuzz_one(data):
    write_file(uiswitchbot._CONFIGURATION_FILE, data)
    return run(_load, data)
)";
} // namespace

FUZZ_SCRIPT_READER_TARGET(kHarness)
