// Arbitrary bytes as an encyclopedia article, read by the encyclopedia window's page through
// the script host's open: its mark-up lines become real text lines, pictures, item icons and
// links on a real list box. A line whose values the mark-up cannot take ends the article with a
// log line; anything raised out of the reader is a fault.
#include "FuzzScriptHost.h"

namespace
{
constexpr const char* kHarness = R"(
import uiwiki

_ARTICLE = 0
_PAGE_FILE = uiwiki.ArticleGUI.GetFileName(None, _ARTICLE)


def _read(data):
    article = uiwiki.ArticleGUI(_ARTICLE)
    try:
        article.LoadItemInfos()
    except RuntimeError as error:
        # This host loads no item table: an item icon of a number the table lacks selects no item,
        # not even the stand-in 60001, and the item module raises as its getters do when nothing
        # was ever selected. A running client has its table and has selected items long before.
        if str(error) != "no selected item data":
            raise
    finally:
        article.Destroy()


def fuzz_one(data):
    write_file(_PAGE_FILE, data)
    return run(_read, data)
)";
} // namespace

FUZZ_SCRIPT_READER_TARGET(kHarness)
