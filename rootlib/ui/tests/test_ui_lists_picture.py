"""An open combo box with a hovered and a chosen line, a two-column text list, an item list with
a selected item and a small table, drawn by the real window manager on the test device and
compared with the picture kept beside this test.

To make the kept picture anew after a deliberate change of the drawing, run this test with
CLIENT_UPDATE_PICTURES=1; it then writes the picture instead of comparing."""
import gc
import os
import unittest

import controlfixture as fx
from uifixture import ui, localeInfo, overridden
import picturefixture as pf

WIDTH, HEIGHT = 200, 136
PICTURE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "pictures", "lists.png")


def setUpModule():
    fx.startDevice(WIDTH, HEIGHT)


def tearDownModule():
    gc.collect()
    fx.stopDevice()


class ListsPictureTest(unittest.TestCase):
    def setUp(self):
        with overridden(localeInfo, UI_ITEM="Pick"):
            combo = ui.ComboBox()
        combo.SetPosition(4, 4)
        combo.SetSize(80, 18)
        for index, name in enumerate(("Red", "Green", "Blue")):
            combo.InsertItem(index, name)
        combo.Show()
        combo.SelectItem(2)
        combo.SetCurrentItem("Blue")
        fx.click(10, 10)

        columns = ui.ListBox2()
        columns.SetRowCount(2)
        columns.SetTextCenterAlign(False)
        columns.SetPosition(100, 4)
        columns.SetSize(96, 34)
        for index in range(4):
            columns.InsertItem(index, "c%d" % index)
        columns.LocateItem()
        columns.SelectItem(3)
        columns.Show()

        items = ui.ListBoxEx()
        items.SetItemStep(14)
        items.SetViewItemCount(3)
        items.SetItemSize(40, 12)
        items.SetPosition(100, 50)
        items.Show()
        for colour in (fx.RED, fx.GREEN, fx.YELLOW, fx.CYAN):
            entry = ui.ListBoxEx.Item()
            bar = ui.Bar()
            bar.SetParent(entry)
            bar.SetPosition(2, 2)
            bar.SetSize(8, 8)
            bar.SetColor(colour)
            bar.AddFlag("not_pick")
            bar.Show()
            entry.bar = bar
            items.AppendItem(entry)
        items.SetBasePos(7)
        items.SelectIndex(1)

        table = ui.Table(90, 14, (fx.WHITE, fx.GREY, fx.BLACK))
        table.SetPosition(4, 94)
        table.Show()
        table.set_columns(["A", "B"], [40, 50])
        table.add_row([1, 2.5], 14)
        table.add_row(["x", "y"], 12)
        self.windows = (combo, columns, items, table)

    def tearDown(self):
        self.windows = None
        fx.moveAway()
        gc.collect()

    def picture(self):
        return pf.screenRows(WIDTH, HEIGHT)

    def test_lists(self):
        # The mouse rests on the second line of the open drop-down.
        fx.move(20, 4 + 23 + 17 + 6)
        fx.frame()
        actual = self.picture()
        pf.assertPicture(self, PICTURE, actual)


if __name__ == "__main__":
    unittest.main()
