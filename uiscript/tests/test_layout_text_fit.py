"""Every text a layout shows fits the element that holds it: each built-in layout module and
each layout file of the sample data set loads, at both reference screen sizes, over the sample
pack (its pictures give the buttons and boards their sizes) with the sample data set's locale
texts; the width of every text line and button caption is the engine's own text layout with
the client's fonts. Loading them names no picture the sample pack lacks."""
import builtins
import gc
import importlib
import os
import re
import sys
import unittest

import chr
import packtest

# The layout table's test module puts the script tests' shared fixtures on the path.
import test_layout_table as table
import configfixture  # noqa: E402
import controlfixture  # noqa: E402
from bootstrapfixture import SAMPLE  # noqa: E402
from uifixture import ui, overridden, workingFolder, SCREEN_WIDTH, SCREEN_HEIGHT  # noqa: E402

_LOADED_FOR_ITS_BODY = (configfixture,)
SIZES = ((800, 600), (1024, 768))
# The engine's error log, in the folder the runner started in.
ERROR_LOG = os.path.join(os.getcwd(), "Temp", "syserr.txt")
MISSING_PICTURE = re.compile(r"Failed to load image \(filename: (.*)\)")


def text_extent(description, window):
    """Where a text element's or a button caption's text lies on the screen, (anchor, left,
    right), as the engine lays it out: its width from the engine's text layout, its anchor the
    window's global position, its alignment the one the layout asks for. None when it shows no
    text."""
    if description.get("type") == "text":
        line = window
        align = "center" if "all_align" in description else description.get("text_horizontal_align", "left")
    elif "text" in description and getattr(window, "ButtonText", None):
        line = window.ButtonText
        align = "left" if "text_x" in description else "center"
    else:
        return None
    if not line.GetText():
        return None
    width = line.GetTextSize()[0]
    x = line.GetGlobalPosition()[0]
    if align == "center":
        return x, x - width // 2, x + width - width // 2
    if align == "right":
        return x, x - width, x
    return x, x, x + width


def holder(window, anchor):
    """The element a text belongs to: the window itself or the nearest one above it that has a
    width and spans the text's anchor. A label set beside a slot or a picture belongs to the
    board around both."""
    while isinstance(window, ui.Window):
        left = window.GetGlobalPosition()[0]
        if window.GetWidth() > 0 and left <= anchor <= left + window.GetWidth():
            return window
        window = window.GetParentProxy()
    return None


def locale_texts():
    """Every text of the sample set's locale files: the texts a layout shows from them must fit;
    the sample numbers the layouts themselves write ("999") stand in for values the windows set."""
    return {entry[1] for entry in SAMPLE.locale_texts.LOCALE_INTERFACE + SAMPLE.locale_texts.LOCALE_GAME}


def overflowing_texts(description, window, layout, found, texts=None):
    """Every locale text of a loaded layout that runs past the element holding it (a caption's
    button, a text line's parent or the board around it), as lines that say which, how wide it
    is and how wide its element."""
    texts = locale_texts() if texts is None else texts
    for child, element in zip(getattr(window, "Children", ()), description.get("children", ())):
        if not isinstance(child, ui.Window):
            continue
        extent = text_extent(element, child)
        if extent is not None and element.get("text") in texts:
            text = element.get("type") == "text"
            box = holder(window, extent[0]) if text else child
            left = box.GetGlobalPosition()[0] if box is not None else 0
            if box is not None and (extent[1] < left or extent[2] > left + box.GetWidth()):
                line = child if text else child.ButtonText
                found.append("%s: %s %r is %d wide, %s holds %d" % (
                    layout, element.get("name"), line.GetText(), extent[2] - extent[1], box.GetWindowName(),
                    box.GetWidth()))
        overflowing_texts(element, child, layout, found, texts)
    return found


# The kinds of element that draw over what lies under them: a text shown before one of them,
# where it stands, is cut off on the screen by it.
COVERING = {"image", "expanded_image", "ani_image", "gauge", "slot", "grid_table", "bar", "button",
            "radio_button", "toggle_button", "thinboard", "board"}


def text_rectangle(description, window):
    """Where a text element's text lies on the screen, (left, top, right, bottom), or None."""
    extent = text_extent(description, window)
    if extent is None or description.get("type") != "text":
        return None
    height = window.GetTextSize()[1]
    top = window.GetGlobalPosition()[1]
    if "all_align" in description or description.get("text_vertical_align") == "center":
        top -= height // 2
    elif description.get("text_vertical_align") == "bottom":
        top -= height
    return extent[1], top, extent[2], top + height


def rectangle(window):
    left, top = window.GetGlobalPosition()
    return left, top, left + window.GetWidth(), top + window.GetHeight()


def overlap(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def covered_texts(description, window, layout, found, texts=None):
    """Every locale text of a loaded layout that an element drawn after it covers (one of its own
    children or a later sibling: the game draws a window's children after it, in their order), as
    lines that say which text and which element."""
    texts = locale_texts() if texts is None else texts
    pairs = [(child, element) for child, element in zip(getattr(window, "Children", ()),
                                                        description.get("children", ()))
             if isinstance(child, ui.Window)]
    for index, (child, element) in enumerate(pairs):
        box = text_rectangle(element, child) if element.get("text") in texts else None
        if box is not None:
            own = zip(getattr(child, "Children", ()), element.get("children", ()))
            later = pairs[index + 1:] + [pair for pair in own if isinstance(pair[0], ui.Window)]
            for cover, cover_element in later:
                if cover_element.get("type") in COVERING and cover.IsShow() and overlap(box, rectangle(cover)):
                    found.append("%s: %s %r (%d to %d) lies under %s (%d to %d)" % (
                        layout, element.get("name"), child.GetText(), box[0], box[2], cover_element.get("name"),
                        rectangle(cover)[0], rectangle(cover)[2]))
        covered_texts(element, child, layout, found, texts)
    return found


def write_folder(folder, files, locale_folder):
    """The files under folder; the sample set's locale folder becomes the one of this run."""
    for name, data in files.items():
        if name.startswith(SAMPLE.LOCALE_FOLDER + "/"):
            name = locale_folder + name[len(SAMPLE.LOCALE_FOLDER):]
        path = os.path.join(folder, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as stream:
            stream.write(data if isinstance(data, bytes) else data.encode(SAMPLE.CODE_PAGE))


def setUpModule():
    global _contexts
    _contexts = [workingFolder(), overridden(builtins, QEL_ENABLE_EXTRA_CYTHON=1)]
    for context in _contexts:
        context.__enter__()
    import app
    write_folder("sample", SAMPLE.sample_pack_files(), app.GetLocalePath())
    os.makedirs("pack", exist_ok=True)
    if not packtest.CreatePack("pack/sample", "sample") or not packtest.RegisterPack("pack/sample", "*"):
        raise RuntimeError("could not mount the sample pack")
    controlfixture.startDevice(SCREEN_WIDTH, SCREEN_HEIGHT)


def tearDownModule():
    import wndMgr
    wndMgr.SetScreenSize(SCREEN_WIDTH, SCREEN_HEIGHT)
    gc.collect()
    controlfixture.stopDevice()
    for context in reversed(_contexts):
        context.__exit__(None, None, None)


def built_in(name, width, height):
    builtins.SCREEN_WIDTH, builtins.SCREEN_HEIGHT = width, height
    builtins.PLAYER_NAME_MAX_LEN = chr.PLAYER_NAME_MAX_LEN
    try:
        sys.modules.pop(name, None)
        return importlib.import_module(name).window
    finally:
        del builtins.SCREEN_WIDTH, builtins.SCREEN_HEIGHT, builtins.PLAYER_NAME_MAX_LEN


def packed(text, width, height):
    values = {"SCREEN_WIDTH": width, "SCREEN_HEIGHT": height, "PLAYER_NAME_MAX_LEN": chr.PLAYER_NAME_MAX_LEN}
    exec(text, values)
    return values["window"]


def overflows(name, description, width, height):
    import wndMgr
    wndMgr.SetScreenSize(width, height)
    window = ui.ScriptWindow()
    ui.PythonScriptLoader().LoadScriptFile(window, name)
    found = overflowing_texts(description, window, "%s at %dx%d" % (name, width, height), [])
    found = covered_texts(description, window, "%s at %dx%d" % (name, width, height), found)
    window.Hide()
    window.ClearDictionary()
    return found


class LayoutTextFitTest(unittest.TestCase):
    def test_every_text_of_every_built_in_layout_fits_its_element(self):
        found = []
        for width, height in SIZES:
            for name in table.present_layouts():
                found += overflows("uiscript/%s.py" % name, built_in(name, width, height), width, height)
        self.assertEqual(found, [], "\n" + "\n".join(found))

    def test_every_text_of_every_layout_of_the_sample_set_fits_its_element(self):
        files = table.sample_data_layouts()
        self.assertTrue(files)
        found = []
        for width, height in SIZES:
            for name, text in sorted(files.items()):
                found += overflows(name, packed(text, width, height), width, height)
        self.assertEqual(found, [], "\n" + "\n".join(found))

    def test_every_picture_the_layouts_name_is_in_the_sample_set(self):
        sys.stderr.flush()
        start = os.path.getsize(ERROR_LOG) if os.path.exists(ERROR_LOG) else 0
        width, height = SIZES[-1]
        for name in table.present_layouts():
            overflows("uiscript/%s.py" % name, built_in(name, width, height), width, height)
        for name, text in sorted(table.sample_data_layouts().items()):
            overflows(name, packed(text, width, height), width, height)
        sys.stderr.flush()
        with open(ERROR_LOG, "rb") as log:
            log.seek(start)
            lines = log.read().decode("latin-1").splitlines()
        missing = sorted({match.group(1) for match in map(MISSING_PICTURE.search, lines) if match})
        self.assertEqual(missing, [], "\n" + "\n".join(missing))

    def test_a_text_wider_than_its_button_or_board_is_found(self):
        description = {"name": "root", "children": [
            {"name": "board", "type": "window", "x": 0, "y": 0, "width": 40, "height": 20, "children": [
                {"name": "fits", "type": "text", "x": 2, "y": 2, "text": "ok"},
                {"name": "long", "type": "text", "x": 2, "y": 2, "text": "a text much wider than forty"},
                {"name": "centred", "type": "text", "x": 20, "y": 2, "text_horizontal_align": "center",
                 "text": "centred past both edges"}]}]}
        window = ui.ScriptWindow()
        window.SetSize(100, 100)
        loader = ui.PythonScriptLoader()
        loader.InsertFunction = window.InsertChild
        loader.LoadChildren(window, description)
        found = overflowing_texts(description, window, "fixture", [], {"ok", "a text much wider than forty",
                                                                       "centred past both edges"})
        self.assertEqual([line.split(" ")[1] for line in found], ["long", "centred"])
        window.ClearDictionary()

    def test_a_text_under_a_picture_drawn_after_it_is_found(self):
        gauge = {"name": "gauge", "type": "bar", "x": 30, "y": 0, "width": 60, "height": 12, "color": 0xFF000000}
        description = {"name": "root", "children": [
            {"name": "covered", "type": "text", "x": 2, "y": 2, "text": "a label past thirty", "children": [gauge]},
            {"name": "clear", "type": "text", "x": 2, "y": 30, "text": "ok", "children": [dict(gauge)]},
            {"name": "under", "type": "text", "x": 2, "y": 60, "text": "a label past thirty"},
            dict(gauge, name="later", y=60),
            dict(gauge, name="earlier", y=90),
            {"name": "over", "type": "text", "x": 2, "y": 90, "text": "a label past thirty"}]}
        window = ui.ScriptWindow()
        window.SetSize(200, 200)
        loader = ui.PythonScriptLoader()
        loader.InsertFunction = window.InsertChild
        loader.LoadChildren(window, description)
        found = covered_texts(description, window, "fixture", [], {"ok", "a label past thirty"})
        self.assertEqual([line.split(" ")[1] for line in found], ["covered", "under"])
        window.ClearDictionary()


if __name__ == "__main__":
    unittest.main()
