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
    finally:
        article.Destroy()


def fuzz_one(data):
    write_file(_PAGE_FILE, data)
    return run(_read, data)
)";
} // namespace

FUZZ_SCRIPT_READER_TARGET(kHarness)
