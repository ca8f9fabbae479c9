"""The encyclopedia's crafting entry over the sample set: its cost row reads as captions over
values. The money and gem values, even at their widest, stay inside the entry's picture, clear
of each other and of the chance line, and below the captions the sample picture draws over
their columns."""
import gc
import sys
import unittest

import configfixture
import sysdialogfixture as sx
import wikifixture as wf
from uifixture import workingFolder

import ui
import uiwiki

_LOADED_FOR_ITS_BODY = (configfixture,)
_contexts = []
window_symbols = wf.SAMPLE.window_symbols
# The tools' drawing module, loaded with the generator.
drawing = sys.modules["drawing"]


def setUpModule():
    context = workingFolder()
    context.__enter__()
    _contexts.append(context)
    wf.loadTables()
    sx.startDevice()


def tearDownModule():
    gc.collect()
    wf.unloadTables()
    sx.stopDevice()
    _contexts.pop().__exit__(None, None, None)


def text_rectangle(line, origin):
    """left, top, right, bottom of a centred text line, relative to origin."""
    x, y = line.GetGlobalPosition()
    width, height = line.GetTextSize()
    left = x - width // 2 - origin[0]
    return left, y - origin[1], left + width, y - origin[1] + height


def overlap(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


class CubeRowTest(unittest.TestCase):
    def test_the_widest_costs_stay_in_their_columns_under_their_captions(self):
        # A money cost of 2.1 billion and a gem cost of 999.999 are the widest the row shows.
        for money, gems in ((250, 12000), (2100000000, 999999)):
            with self.subTest(money=money, gems=gems):
                entry = uiwiki.ListBoxCube(0, wf.SAMPLE.wiki_data.CUBE[0][2][0], wf.SAMPLE.wiki_data.CUBE[0][0],
                                           money, gems, 100)
                entry.Show()
                entry.LoadItemInfos()
                origin = entry.GetGlobalPosition()
                lines = {line.GetText(): line for line in entry.children if isinstance(line, ui.TextLine)}
                values = [text_rectangle(lines[uiwiki._MoneyText(value)], origin) for value in (money, gems)]
                values.append(text_rectangle(lines[uiwiki.localeInfo.WIKI_CUBE_PERCENT.format("100")], origin))
                for index, value in enumerate(values):
                    self.assertTrue(0 <= value[0] and value[2] <= entry.GetWidth(), value)
                    self.assertTrue(value[3] <= entry.GetHeight(), value)
                    for other in values[index + 1:]:
                        self.assertFalse(overlap(value, other), (value, other))
                for (word, centre), value in zip(window_symbols.CUBE_CAPTIONS, values):
                    width = drawing.text_width(word)
                    caption = (centre - width // 2, window_symbols.CAPTION_TOP, centre - width // 2 + width,
                               window_symbols.CAPTION_TOP + drawing.GLYPH_HEIGHT + 1)
                    for other in values:
                        self.assertFalse(overlap(caption, other), (word, caption, other))
                    self.assertLess(abs((value[0] + value[2]) // 2 - centre), 2, word)
                entry.Hide()
                entry.Destroy()
                gc.collect()


if __name__ == "__main__":
    unittest.main()
