// Arbitrary bytes as a saved-account slot file of the file store (a JSON array of protected
// texts), read by the login window's store through the engine's data protection. The reader gives a
// record of texts of the slot's length (empty ones when the file holds no such record); only an
// unreadable file, or a JSON number, true, false or null as the whole file, raises (its caller
// handles those). Anything else is a fault.
#include "FuzzScriptHost.h"

namespace
{
constexpr const char* kHarness = R"(
import app
import constInfo

# The slot files live in the application-data folder: inside the client folder here.
os.environ["APPDATA"] = os.path.join(os.getcwd(), "appdata")
_FIELDS = 3 if app.QEL_ENABLE_PIN_SYSTEM else 2
_SLOT = 3


def _read(data):
    record = constInfo.GetJsonSABData(_SLOT)
    if not (isinstance(record, tuple) and len(record) == _FIELDS and all(isinstance(field, str) for field in record)):
        raise AssertionError("the slot reads as %r" % (record,))


def fuzz_one(data):
    write_file(constInfo.GetSABDataFile(_SLOT), data)
    return run(_read, data, (OSError, TypeError))
)";
} // namespace

FUZZ_SCRIPT_READER_TARGET(kHarness)
