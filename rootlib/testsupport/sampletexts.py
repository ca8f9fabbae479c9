"""The sample data set's locale texts put on the text modules: the test host has no locale
files, so a window or layout reads the texts the sample set gives, and a key the sample set
lacks fails in a test as it would in the client."""
import os
import sys

CHECKOUT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def _sampleTexts():
    path = os.path.join(CHECKOUT, "tools", "sampledata")
    sys.path.insert(0, path)
    try:
        import locale_texts
    finally:
        sys.path.remove(path)
    return locale_texts


SAMPLE_TEXTS = _sampleTexts()
GAME_TEXTS = {entry[0]: entry[1] for entry in SAMPLE_TEXTS.LOCALE_GAME}
# The keys whose text a formatter of that kind serves, as the locale files type them.
GAME_FORMATTERS = {entry[0]: entry[2] for entry in SAMPLE_TEXTS.LOCALE_GAME if entry[2]}
INTERFACE_TEXTS = {entry[0]: entry[1] for entry in SAMPLE_TEXTS.LOCALE_INTERFACE}


def _formatter(text):
    """What the locale loader makes of a typed text: a function that puts its value in."""
    def format(value):
        return text % value
    return format


def install():
    """Sets every sample text that the module does not define yet."""
    import localeInfo
    import uiScriptLocale

    for module, texts in ((localeInfo, GAME_TEXTS), (uiScriptLocale, INTERFACE_TEXTS)):
        for key, text in texts.items():
            if not hasattr(module, key):
                formatted = module is localeInfo and key in GAME_FORMATTERS
                setattr(module, key, _formatter(text) if formatted else text)
    if not hasattr(localeInfo, "S105"):
        localeInfo.S105 = lambda key, text: GAME_TEXTS.get(key, text)
    if not hasattr(localeInfo, "HarfDuzelt"):
        # The stand-in's texts are those of a code page 1254 client: nothing to convert.
        localeInfo.HarfDuzelt = lambda text: text
