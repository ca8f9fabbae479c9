"""The socket stone dialog: loading and binding, the preview of the stone set into the first
socket that takes it, the stone's icon, sizing around the second tooltip, the request Yes sends
and the ways it closes. Items and sockets come from the real player module's inventory."""
import os
import unittest

import app
import rootlib
import sampletexts


def _writeLocaleFiles():
    """The sample data set's locale files in the test's own folder, so that the real locale
    module loads them with its formatters."""
    textBytes = rootlib.moduleImport("_py2compat").text_bytes
    os.makedirs(app.GetLocalePath(), exist_ok=True)
    files = (("locale_game.txt", ["%s\t%s\t%s\n" % entry for entry in sampletexts.SAMPLE_TEXTS.LOCALE_GAME]),
             ("locale_interface.txt", ["%s\t%s\n" % entry for entry in sampletexts.SAMPLE_TEXTS.LOCALE_INTERFACE]))
    for name, lines in files:
        with open(os.path.join(app.GetLocalePath(), name), "wb") as stream:
            stream.write(textBytes("".join(lines)))


_writeLocaleFiles()

import configfixture  # noqa: E402
import dbg  # noqa: E402
import item  # noqa: E402
import player  # noqa: E402
import sysdialogfixture as sx  # noqa: E402
import gamedatafixture as gd  # noqa: E402
from sysdialogfixture import overridden, localeInfo  # noqa: E402
from gamefixture import recordedEngineModule  # noqa: E402

import uiAttachVarek  # noqa: E402

SWORD = 10
STONE = 28030
GOLD_STONE = 28130
ODD_STONE = 28230
SILVER = player.VAREK_SOCKET_TYPE_SILVER
GOLD = player.VAREK_SOCKET_TYPE_GOLD
STONE_CELL = 3
TARGET_CELL = 5


def setUpModule():
    sx.startDevice()
    gd.loadItems([
        gd.itemRecord(SWORD, "Sword", item.ITEM_TYPE_WEAPON, item.WEAPON_SWORD),
        gd.itemRecord(STONE, "Stone", item.ITEM_TYPE_VAREK, item.VAREK_NORMAL),
        gd.itemRecord(GOLD_STONE, "Gold stone", item.ITEM_TYPE_VAREK, item.VAREK_GOLD),
        gd.itemRecord(ODD_STONE, "Odd stone", item.ITEM_TYPE_VAREK, 7),
    ])


def tearDownModule():
    sx.stopDevice()


class Net(object):
    def __init__(self):
        self.sent = []

    def SendItemUseToItemPacket(self, *args):
        self.sent.append(args)


class AttachVarekDialogTest(unittest.TestCase):
    def setUp(self):
        # The hide animation would keep a closed dialog shown for some frames.
        self.contexts = [sx.pictures(), overridden(app, QEL_ENABLE_ANIMATED_WINDOW=0)]
        for context in self.contexts:
            context.__enter__()
        self.dialog = uiAttachVarek.AttachVarekDialog()
        self.dialog.Hide()
        self.addCleanup(self.dialog.Hide)
        self.filled = []
        for name in ("oldToolTip", "newToolTip"):
            tip = getattr(self.dialog, name)
            original = tip.AddItemData

            def record(vnum, sockets, *args, name=name, original=original):
                self.filled.append((name, vnum, list(sockets)))
                return original(vnum, sockets, *args)
            tip.AddItemData = record

    def tearDown(self):
        for cell in (STONE_CELL, TARGET_CELL):
            player.SetItemData(cell, 0, 0)
        for socket in range(player.VAREK_SOCKET_MAX_NUM):
            player.SetItemVarekSocket(player.INVENTORY, TARGET_CELL, socket, 0)
        for context in reversed(self.contexts):
            context.__exit__(None, None, None)

    def seed(self, stone, sockets):
        player.SetItemData(STONE_CELL, stone, 1)
        player.SetItemData(TARGET_CELL, SWORD, 1)
        for socket, value in enumerate(sockets):
            player.SetItemVarekSocket(player.INVENTORY, TARGET_CELL, socket, value)

    def open(self):
        self.dialog.SetVarekInv(player.INVENTORY)
        self.dialog.Open(STONE_CELL, TARGET_CELL)

    def test_loading_binds_the_children(self):
        for name in ("board", "titleBar", "varekImage", "oldToolTip", "newToolTip"):
            self.assertIsNotNone(getattr(self.dialog, name), name)
        self.assertEqual(self.dialog.oldToolTip.GetLocalPosition(), (15, 38))
        self.assertEqual(self.dialog.newToolTip.GetLocalPosition(), (290, 38))
        self.assertEqual((self.dialog.varekItemPos, self.dialog.targetItemPos, self.dialog.varekInv), (0, 0, 0))

    def test_a_broken_layout_aborts_with_its_tag(self):
        import exception

        class Abort(Exception):
            pass

        def abort(text):
            aborted.append(text)
            raise Abort()

        def missing(window, name):
            raise KeyError(name)

        def unloadable(loader, window, path):
            raise IOError(path)
        cases = [((uiAttachVarek.ui.PythonScriptLoader, "LoadScriptFile", unloadable),
                  "AttachStoneDialog.__LoadScript.LoadObject"),
                 ((uiAttachVarek.ui.ScriptWindow, "GetChild", missing), "AttachStoneDialog.__LoadScript.BindObject")]
        for (owner, name, broken), tag in cases:
            with self.subTest(tag=tag):
                aborted = []
                with overridden(exception, Abort=abort), overridden(owner, **{name: broken}):
                    with self.assertRaises(Abort):
                        uiAttachVarek.AttachVarekDialog()
                self.assertEqual(aborted, [tag])

    def test_the_stone_goes_into_the_first_socket_that_takes_it(self):
        cases = [
            (STONE, [SILVER, GOLD, 0, 0], [STONE, GOLD, 0, 0]),
            (GOLD_STONE, [SILVER, GOLD, 0, 0], [SILVER, GOLD_STONE, 0, 0]),
            (GOLD_STONE, [SILVER, SILVER, 0, 0], [SILVER, SILVER, 0, 0]),
            (STONE, [STONE, SILVER, SILVER, 0], [STONE, STONE, SILVER, 0]),
            (ODD_STONE, [SILVER, GOLD, 0, 0], [SILVER, GOLD, 0, 0]),
        ]
        for stone, sockets, preview in cases:
            with self.subTest(stone=stone, sockets=sockets):
                self.seed(stone, sockets)
                self.filled.clear()
                self.open()
                self.assertEqual(self.filled, [("oldToolTip", SWORD, sockets), ("newToolTip", SWORD, preview)])
                self.assertTrue(self.dialog.IsShow())

    def test_which_stone_fits_which_socket(self):
        for varek, fits in ((item.VAREK_NORMAL, (SILVER, GOLD)), (item.VAREK_GOLD, (GOLD,)), (5, ())):
            for slot in (0, SILVER, GOLD, STONE):
                with self.subTest(varek=varek, slot=slot):
                    self.assertEqual(self.dialog.CanAttachVarek(slot, varek), slot in fits)

    def test_the_stone_icon_and_a_missing_one(self):
        self.seed(STONE, [SILVER, 0, 0, 0])
        loaded = []
        with overridden(self.dialog.varekImage, LoadImage=loaded.append):
            self.open()
        item.SelectItem(STONE)
        self.assertEqual(loaded, [item.GetIconImageFileName()])

        traces = []

        def fail(name):
            raise RuntimeError("no picture")
        with overridden(self.dialog.varekImage, LoadImage=fail), overridden(dbg, TraceError=traces.append):
            self.open()
        self.assertEqual(traces, ["AttachVarekDialog.Open.LoadImage - Failed to find item data"])
        self.assertTrue(self.dialog.IsShow())

    def test_sizing_follows_the_second_tooltip(self):
        tip = self.dialog.newToolTip
        self.dialog.SetPosition(40, 50)
        for arabic in (False, True):
            with self.subTest(arabic=arabic), overridden(tip, GetWidth=lambda: 200, GetHeight=lambda: 300), \
                    overridden(localeInfo, IsARABIC=lambda: arabic):
                self.dialog.UpdateDialog()
                self.assertEqual((self.dialog.GetWidth(), self.dialog.GetHeight()), (505, 438))
                self.assertEqual((self.dialog.board.GetWidth(), self.dialog.board.GetHeight()), (505, 438))
                self.assertEqual(self.dialog.titleBar.GetWidth(), 490)
                self.assertEqual(self.dialog.GetLocalPosition(), (40, 50))
                if arabic:
                    self.assertEqual(self.dialog.board.GetLocalPosition(), (505, 0))
                    self.assertEqual(self.dialog.titleBar.GetLocalPosition(), (490, 8))

    def test_yes_sends_the_stone_onto_the_target_and_closes(self):
        self.seed(STONE, [SILVER, 0, 0, 0])
        net = Net()
        with overridden(uiAttachVarek, net=net), recordedEngineModule(uiAttachVarek, "snd") as snd:
            self.dialog.SetVarekInv(player.INVENTORY)
            self.dialog.Open(STONE_CELL, TARGET_CELL)
            self.dialog.GetChild("AcceptButton").CallEvent()
            self.assertEqual(net.sent, [(player.INVENTORY, STONE_CELL, player.INVENTORY, TARGET_CELL)])
            self.assertEqual(snd.called("PlaySound"), [("sound/ui/varekstone_insert.wav",)])
        self.assertFalse(self.dialog.IsShow())

    def test_without_the_special_storage_both_slots_are_inventory_cells(self):
        self.seed(STONE, [SILVER, 0, 0, 0])
        net = Net()
        with configfixture.freshModule("uiAttachVarek", QEL_ENABLE_SPECIAL_STORAGE=0) as module, \
                overridden(module, net=net), recordedEngineModule(module, "snd"):
            self.assertFalse(hasattr(module.AttachVarekDialog, "SetVarekInv"))
            dialog = module.AttachVarekDialog()
            try:
                self.assertFalse(hasattr(dialog, "varekInv"))
                previews = []
                dialog.newToolTip.AddItemData = lambda vnum, sockets, *args: previews.append((vnum, list(sockets)))
                dialog.Open(STONE_CELL, TARGET_CELL)
                dialog.Accept()
            finally:
                dialog.Destroy()
        # The stone comes from its inventory cell into the preview, and both slots travel as cells.
        self.assertEqual(previews, [(SWORD, [STONE, 0, 0, 0])])
        self.assertEqual(net.sent, [(STONE_CELL, TARGET_CELL)])

    def test_no_close_button_and_escape_only_close(self):
        net = Net()
        with overridden(uiAttachVarek, net=net):
            closers = (
                lambda: self.dialog.GetChild("CancelButton").CallEvent(),
                lambda: self.assertTrue(self.dialog.OnPressEscapeKey()),
                lambda: self.dialog.titleBar.btnClose.CallEvent(),
            )
            for number, close in enumerate(closers):
                with self.subTest(number=number):
                    self.dialog.Show()
                    close()
                    self.assertFalse(self.dialog.IsShow())
        self.assertEqual(net.sent, [])

    def test_destroy_drops_the_children(self):
        self.dialog.Destroy()
        for name in ("board", "titleBar", "varekImage", "oldToolTip", "newToolTip"):
            self.assertIsNone(getattr(self.dialog, name))


class SwitchTest(unittest.TestCase):
    def test_the_animation_flag_follows_its_switch(self):
        added = []
        with sx.pictures(), overridden(uiAttachVarek.ui.ScriptWindow, AddFlag=lambda self, flag: added.append(flag)):
            for switch, flags in ((1, ["animate_left"]), (0, [])):
                with self.subTest(switch=switch), overridden(app, QEL_ENABLE_ANIMATED_WINDOW=switch):
                    added.clear()
                    uiAttachVarek.AttachVarekDialog().Hide()
                    self.assertEqual([flag for flag in added if flag == "animate_left"], flags)


if __name__ == "__main__":
    unittest.main()
