// Arbitrary bytes as a locale text file of the game texts or of the interface texts (the first
// byte picks), read by the locale module's own loader through the script host's open into a copy of
// the module's namespace. A line the loader cannot take may end the load, but only after a box
// that names it; anything raised without one is a fault.
#include "FuzzScriptHost.h"

namespace
{
constexpr const char* kHarness = R"(
import localeInfo
import uiScriptLocale

_LOADERS = (localeInfo.LoadLocaleFile, uiScriptLocale.LoadLocaleFile)
_FILE = "locale/fuzz/locale_texts.txt"


def _read(data):
    loader = _LOADERS[data[0] % len(_LOADERS)]
    write_file(_FILE, data[1:])
    before = boxes()
    try:
        loader(_FILE, dict(loader.__globals__))
    except Exception:
        if boxes() == before:
            raise


def fuzz_one(data):
    if not data:
        return None
    return run(_read, data)
)";
} // namespace

FUZZ_SCRIPT_READER_TARGET(kHarness)
