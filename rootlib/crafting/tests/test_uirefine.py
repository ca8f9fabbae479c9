"""The upgrade dialogs: the classic scroll confirmation (chance from the target's sockets, the
question below 100 %, the use-item request) and the server-driven dialog (offer, material rows,
boost, question by kind, upgrade and cancel requests, the automatic upgrade)."""
import contextlib
import unittest

import app
import chr
import item
import player

import configfixture
from configfixture import overridden, localeInfo
import sysdialogfixture as sx
import gamedatafixture as gd
from gamefixture import recordedEngineModule, RecordingStandIn
import constInfo  # noqa: E402

import uiRefine

SWORD, SWORD_NEXT, TALL_ARMOUR, ORE, SCROLL = 12347, 12348, 11200, 30000, 25040


def setUpModule():
    sx.startDevice()
    gd.loadItems([gd.itemRecord(SWORD, "Sword+7", item.ITEM_TYPE_WEAPON, item.WEAPON_SWORD, size=2),
                  gd.itemRecord(SWORD_NEXT, "Sword+8", item.ITEM_TYPE_WEAPON, item.WEAPON_SWORD, size=2),
                  gd.itemRecord(TALL_ARMOUR, "Plate+0", item.ITEM_TYPE_ARMOR, item.ARMOR_BODY, size=3),
                  gd.itemRecord(ORE, "Ore"),
                  gd.itemRecord(SCROLL, "Blessing scroll")])


def tearDownModule():
    sx.stopDevice()


class Seeded(object):
    """Inventory cells seeded through the real player module, emptied again afterwards."""

    def __init__(self):
        self.cells = set()

    def item(self, cell, vnum, count=1, sockets=()):
        player.SetItemData(cell, vnum, count)
        for index, value in enumerate(sockets):
            player.SetItemVarekSocket(player.INVENTORY, cell, index, value)
        self.cells.add(cell)

    def clear(self):
        for cell in self.cells:
            for index in range(player.VAREK_SOCKET_MAX_NUM):
                player.SetItemVarekSocket(player.INVENTORY, cell, index, 0)
            player.SetItemData(cell, 0, 0)


class DialogCase(unittest.TestCase):
    def setUp(self):
        self.stack = contextlib.ExitStack()
        self.stack.enter_context(sx.pictures())
        # Without the show and hide animation, so that a hidden window reads hidden at once.
        self.stack.enter_context(overridden(app, QEL_ENABLE_ANIMATED_WINDOW=0))
        self.stack.enter_context(overridden(constInfo, REFINEPROB=0, IS_AUTO_REFINE=False, AUTO_REFINE_TYPE=0,
                                            AUTO_REFINE_DATA={"ITEM": [-1, -1], "NPC": [0, -1, -1, 0]}))
        self.net = self.stack.enter_context(recordedEngineModule(uiRefine, "net"))
        self.seeded = Seeded()
        self.stack.callback(self.seeded.clear)

    def tearDown(self):
        self.stack.close()


class RefineDialogTest(DialogCase):
    def setUp(self):
        super().setUp()
        self.dialog = uiRefine.RefineDialog()
        self.stack.callback(self.dialog.Destroy)
        self.stack.callback(self.dialog.Close)

    def test_chance_by_the_first_empty_socket(self):
        cases = [((), 100), ((1,), 33), ((1, 2), 20), ((1, 2, 3), 15), ((1, 2, 3, 4), 10)]
        for sockets, chance in cases:
            with self.subTest(sockets=sockets):
                self.seeded.clear()
                self.seeded.item(4, SWORD, sockets=sockets)
                self.assertEqual(self.dialog.GetRefineSuccessPercentage(-1, 4), chance)
                self.dialog.Open(2, 4)
                self.assertTrue(self.dialog.IsShow())
                self.assertEqual(self.dialog.successPercentage.GetText(), localeInfo.REFINE_SUCCESS_PROBALITY % chance)

    def test_a_sure_upgrade_is_sent_at_once(self):
        self.seeded.item(4, SWORD)
        self.dialog.Open(2, 4)
        self.assertEqual(self.dialog.GetWidth(), self.dialog.toolTip.GetWidth() + 30)
        self.assertEqual(self.dialog.GetHeight(), self.dialog.toolTip.GetHeight() + 98)
        sx.clickAt(self.dialog.GetChild("AcceptButton"))
        self.assertEqual(self.net.called("SendItemUseToItemPacket"), [(2, 4)])
        self.assertFalse(self.dialog.IsShow() or self.dialog.dlgQuestion.IsShow())

    def test_a_risky_upgrade_asks_first(self):
        self.seeded.item(4, SWORD, sockets=(1,))
        self.dialog.Open(2, 4)
        self.dialog.OpenQuestionDialog()
        self.assertTrue(self.dialog.dlgQuestion.IsShow())
        self.assertEqual(self.dialog.dlgQuestion.GetChild("message1").GetText(), localeInfo.REFINE_DESTROY_WARNING)
        sx.clickAt(self.dialog.dlgQuestion.GetChild("cancel"))
        self.assertFalse(self.dialog.dlgQuestion.IsShow())
        self.assertTrue(self.dialog.IsShow())
        self.assertEqual(self.net.called("SendItemUseToItemPacket"), [])
        self.dialog.OpenQuestionDialog()
        sx.clickAt(self.dialog.dlgQuestion.GetChild("accept"))
        self.assertEqual(self.net.called("SendItemUseToItemPacket"), [(2, 4)])
        self.assertFalse(self.dialog.IsShow())

    def test_the_passive_bonus_changes_only_the_text(self):
        for bonus, sockets, shown in (("5", (1,), 38), ("5", (), 100), (0, (1,), 33)):
            with self.subTest(bonus=bonus, sockets=sockets), overridden(constInfo, REFINEPROB=bonus):
                self.seeded.clear()
                self.seeded.item(4, SWORD, sockets=sockets)
                self.dialog.Open(2, 4)
                self.assertEqual(self.dialog.successPercentage.GetText(), localeInfo.REFINE_SUCCESS_PROBALITY % shown)
        self.dialog.OpenQuestionDialog()
        self.assertTrue(self.dialog.dlgQuestion.IsShow())

    def test_a_bonus_that_is_no_number_counts_as_none(self):
        import dbg
        traced = []
        self.seeded.item(4, SWORD, sockets=(1,))
        with overridden(constInfo, REFINEPROB="5x"), overridden(dbg, TraceError=traced.append):
            self.dialog.Open(2, 4)
        self.assertEqual(self.dialog.successPercentage.GetText(), localeInfo.REFINE_SUCCESS_PROBALITY % 33)
        self.assertEqual(len(traced), 1)
        self.assertTrue(self.dialog.IsShow())

    def test_escape_closes_both_windows(self):
        self.seeded.item(4, SWORD, sockets=(1,))
        self.dialog.Open(2, 4)
        self.dialog.OpenQuestionDialog()
        self.assertIs(self.dialog.OnPressEscapeKey(), True)
        self.assertFalse(self.dialog.IsShow() or self.dialog.dlgQuestion.IsShow())

    def test_destroy_leaves_zeros(self):
        dialog = uiRefine.RefineDialog()
        dialog.Destroy()
        self.assertEqual((dialog.board, dialog.successPercentage, dialog.titleBar, dialog.toolTip, dialog.dlgQuestion),
                         (0, 0, 0, 0, 0))


class RefineDialogNewTest(DialogCase):
    def setUp(self):
        super().setUp()
        self.dialog = uiRefine.RefineDialogNew()
        self.stack.callback(self.dialog.Destroy)
        self.stack.callback(self.dialog.Hide)
        self.seeded.item(4, SWORD)

    def offer(self, prob=40, type=0, cost=1000000, vnum=SWORD_NEXT):
        self.dialog.Open(4, vnum, cost, prob, type)

    def test_a_new_dialog_is_not_loaded_and_destroys_cleanly(self):
        dialog = uiRefine.RefineDialogNew()
        self.assertFalse(dialog.isLoaded or hasattr(dialog, "board"))
        dialog.Destroy()
        self.assertEqual((dialog.children, dialog.slotList), ([], []))

    def test_open_shows_the_offer(self):
        with overridden(constInfo, REFINEPROB=10):
            for prob, shown in ((95, 100), (40, 50)):
                self.offer(prob=prob)
                self.assertEqual(self.dialog.probText.GetText(), localeInfo.REFINE_SUCCESS_PROBALITY % shown)
        self.assertTrue(self.dialog.isLoaded and self.dialog.IsShow())
        self.assertEqual(self.dialog.costText.GetText(),
                         localeInfo.REFINE_COST_NEW + localeInfo.NumberToMoneyStringNew2(1000000))
        self.assertEqual(self.dialog.dialogHeight, self.dialog.toolTip.GetHeight() + 39)
        self.assertEqual(self.dialog.GetWidth(), self.dialog.toolTip.GetWidth() + 61)
        self.assertEqual(self.dialog.GetHeight(), self.dialog.dialogHeight + 130)
        self.assertEqual(self.dialog.boostTitle.GetText()[:5], "%0.0 ")

    def test_slot_images_follow_the_item_height(self):
        for vnum, shown in ((SWORD_NEXT, [-16, 16]), (TALL_ARMOUR, [-32, 0, 32])):
            with self.subTest(vnum=vnum):
                self.offer(vnum=vnum)
                images = [image for image in self.dialog.slotList if image.IsShow()]
                self.assertEqual([image.GetLocalPosition()[1] for image in images], shown)

    def test_material_rows_with_the_stock_colour(self):
        self.seeded.item(10, ORE, 5)
        self.offer()
        startHeight = self.dialog.dialogHeight
        colours = []
        original = uiRefine.ui.TextLine.SetPackedFontColor

        def record(line, colour):
            colours.append(colour)
            return original(line, colour)
        with overridden(uiRefine.ui.TextLine, SetPackedFontColor=record):
            self.dialog.AppendMaterial(ORE, 5)
            self.dialog.AppendMaterial(ORE, 6)
        self.assertEqual(colours, [0xFFDDDDDD, 0xFF00CE7A, 0xFFDDDDDD, 0xFFFF4040])
        self.assertEqual(uiRefine.TOOLTIP_DATA["materials"], [(ORE, 5), (ORE, 6)])
        self.assertEqual(self.dialog.dialogHeight, startHeight + 68)
        self.assertEqual(self.dialog.GetHeight(), self.dialog.dialogHeight + 130)
        texts = [child for child in self.dialog.children if isinstance(child, uiRefine.ui.TextLine)]
        self.assertEqual([text.GetText() for text in texts], ["Ore x5 (5)", "Ore x6 (5)"])
        self.offer()
        self.assertEqual(uiRefine.TOOLTIP_DATA["materials"], [])
        self.assertEqual(self.dialog.children, [])

    def test_boost_snaps_and_prices(self):
        self.offer(prob=40, cost=1000000)
        cases = [(0.02, 0, 40, 1000000, "%0.0 "), (0.03, 5, 40, 1500000, "%0.5 "),
                 (0.5, 50, 45, 6000000, "%5.0 "), (1.0, 100, 50, 11000000, "%10.0 ")]
        for pos, value, chance, cost, title in cases:
            with self.subTest(pos=pos):
                self.dialog.boostSlider.SetSliderPos(pos)
                self.dialog.OnBoostChange()
                self.assertEqual(self.dialog.boostValue, value)
                self.assertTrue(self.dialog.boostTitle.GetText().startswith(title))
                self.assertEqual(self.dialog.probText.GetText(), localeInfo.REFINE_SUCCESS_PROBALITY % chance)
                self.assertEqual(self.dialog.costText.GetText(),
                                 localeInfo.REFINE_COST_NEW + localeInfo.NumberToMoneyString(cost))
        self.dialog.OpenQuestionDialog()
        sx.clickAt(self.dialog.dlgQuestion.acceptButton)
        self.assertEqual(self.net.called("SendRefinePacket"), [(4, 0, 100)])
        self.assertTrue(self.dialog.IsShow())

    def test_the_question_by_kind(self):
        for prob, type, lines in ((100, 0, None), (40, 5, None),
                                  (40, 3, (localeInfo.REFINE_DESTROY_WARNING_WITH_BONUS_PERCENT_1,
                                           localeInfo.REFINE_DESTROY_WARNING_WITH_BONUS_PERCENT_2)),
                                  (40, 2, (localeInfo.REFINE_DOWN_GRADE_WARNING, localeInfo.REFINE_WARNING2)),
                                  (40, 4, (localeInfo.REFINE_DESTROY_WARNING, localeInfo.REFINE_WARNING2))):
            with self.subTest(prob=prob, type=type):
                del self.net.calls[:]
                self.offer(prob=prob, type=type)
                self.dialog.OpenQuestionDialog()
                if lines is None:
                    self.assertEqual(self.net.called("SendRefinePacket"), [(4, type, 0)])
                    self.assertIsNone(self.dialog.dlgQuestion)
                else:
                    question = self.dialog.dlgQuestion
                    self.assertEqual((question.textLine1.GetText(), question.textLine2.GetText()), lines)
                    self.assertEqual(self.net.called("SendRefinePacket"), [])
                    self.dialog.Close()

    def test_cancel_ways_send_the_cancel_request_and_clear_the_start(self):
        for cancel in (self.dialog.OnPressEscapeKey, lambda: sx.clickAt(self.dialog.GetChild("CancelButton")),
                       lambda: sx.clickAt(self.dialog.titleBar.btnClose)):
            with self.subTest():
                del self.net.calls[:]
                constInfo.IS_AUTO_REFINE = True
                constInfo.AUTO_REFINE_TYPE = 1
                constInfo.AUTO_REFINE_DATA = {"ITEM": [2, 4], "NPC": [0, -1, -1, 0]}
                self.offer()
                cancel()
                self.assertEqual(self.net.called("SendRefinePacket"), [(255, 255)])
                self.assertFalse(self.dialog.IsShow())
                self.assertEqual(constInfo.AUTO_REFINE_TYPE, 0)
                self.assertEqual(constInfo.AUTO_REFINE_DATA, {"ITEM": [-1, -1], "NPC": [0, -1, -1, 0]})
                self.assertIs(constInfo.IS_AUTO_REFINE, True)

    def test_the_automatic_upgrade(self):
        self.seeded.item(2, SCROLL, 3)
        self.seeded.item(6, SWORD_NEXT)
        cases = [
            (False, 1, {"ITEM": [2, 4]}, False, "close"),
            (True, 1, {"ITEM": [-1, 4]}, False, "stay"),
            (True, 1, {"ITEM": [3, 4]}, True, "close"),
            (True, 1, {"ITEM": [2, 6]}, False, "close"),
            (True, 1, {"ITEM": [2, 6]}, True, ("SendItemUseToItemPacket", (2, 6))),
            (True, 1, {"ITEM": [2, 4]}, False, ("SendItemUseToItemPacket", (2, 4))),
            (True, 2, {"NPC": [0, 1, 4, 1]}, False, "stay"),
            (True, 2, {"NPC": [77, 1, 4, 1]}, True, "close"),
            (True, 2, {"NPC": [77, 1, 6, 1]}, False, "close"),
            (True, 2, {"NPC": [77, 1, 4, 1]}, False, ("SendGiveItemPacket", (77, 1, 4, 1))),
            (True, 0, {}, False, "close"),
        ]
        for auto, startType, data, isFail, expected in cases:
            with self.subTest(auto=auto, startType=startType, data=data, isFail=isFail):
                del self.net.calls[:]
                self.offer()
                start = {"ITEM": [-1, -1], "NPC": [0, -1, -1, 0]}
                start.update(data)
                with overridden(constInfo, IS_AUTO_REFINE=auto, AUTO_REFINE_TYPE=startType, AUTO_REFINE_DATA=start):
                    self.dialog.CheckRefine(isFail)
                sent = [call for call in self.net.calls if call[0] in ("SendItemUseToItemPacket", "SendGiveItemPacket")]
                if expected == "close":
                    self.assertFalse(self.dialog.IsShow())
                    self.assertEqual(sent, [])
                elif expected == "stay":
                    self.assertTrue(self.dialog.IsShow())
                    self.assertEqual(sent, [])
                else:
                    self.assertTrue(self.dialog.IsShow())
                    self.assertEqual(sent, [expected])

    def test_the_check_box_switches_the_automatic_upgrade(self):
        self.offer()
        self.dialog.checkBoxRefine.OnMouseLeftButtonUp()
        self.assertIs(constInfo.IS_AUTO_REFINE, True)
        self.dialog.checkBoxRefine.OnMouseLeftButtonUp()
        self.assertIs(constInfo.IS_AUTO_REFINE, False)

    def test_material_slot_handlers(self):
        self.offer()
        self.dialog.AppendMaterial(ORE, 2)
        interface = RecordingStandIn()
        pressed = set()
        with overridden(constInfo, _interface_instance=interface), \
                overridden(app, IsPressed=lambda key: int(key in pressed)):
            for gm, expected in ((False, []), (True, [("/i 30000 2",)])):
                with overridden(chr, IsGameMaster=lambda vid, gm=gm: gm):
                    del self.net.calls[:]
                    self.dialog.OnClickItemSlot(0)
                    self.dialog.OnClickItemSlot(1)
                    self.assertEqual([call[1][:1] for call in self.net.calls if call[0] == "SendChatPacket"],
                                     expected)
            pressed.update((app.DIK_LALT, app.DIK_LSHIFT))
            self.dialog.OnRightClickItemSlot(0)
            self.dialog.OnRightClickItemSlot(1)
            self.assertEqual(interface.calls, [("InstantSearch", "Ore")])
            pressed.add(app.DIK_LCONTROL)
            with overridden(item, HasDropInfo=lambda vnum, own: not own):
                self.dialog.OnRightClickItemSlot(0)
            self.assertEqual(interface.calls[1:], [("OpenChestDropWindow", ORE, False)])

    def test_material_tooltip(self):
        self.offer()
        self.dialog.AppendMaterial(ORE, 2)
        self.dialog.OverInItem(0)
        self.assertTrue(self.dialog.tooltipItem.IsShow())
        self.dialog.OverOutItem()
        self.assertFalse(self.dialog.tooltipItem.IsShow())
        self.dialog.OverInItem(1)
        self.assertFalse(self.dialog.tooltipItem.IsShow())


class ChanceLineTest(DialogCase):
    """Without the shown-chance setting only a game master sees the chance; the server-driven
    dialog then lifts its cost line into the gap and its check box with it."""

    def test_who_sees_the_chance(self):
        self.seeded.item(4, SWORD)
        # shown-chance setting, game master -> chance shown, cost line and check box above the bottom
        cases = ((True, False, True, 51, 78), (False, True, True, 51, 78), (False, False, False, 56, 73))
        for setting, gm, shown, costY, boxY in cases:
            with self.subTest(setting=setting, gm=gm), overridden(constInfo, ENABLE_REFINE_PCT=setting), \
                    overridden(chr, IsGameMaster=lambda vid, gm=gm: gm):
                classic = uiRefine.RefineDialog()
                dialog = uiRefine.RefineDialogNew()
                try:
                    dialog.Open(4, SWORD_NEXT, 1000, 40, 0)
                    self.assertEqual((classic.successPercentage.IsShow(), dialog.probText.IsShow()), (shown, shown))
                    self.assertEqual(dialog.costText.GetLocalPosition()[1], costY)
                    self.assertEqual(dialog.checkBoxRefine.GetLocalPosition()[1], boxY)
                finally:
                    dialog.Destroy()
                    classic.Destroy()


class RefineDialogNewWithoutRenewalTest(DialogCase):
    """The server-driven dialog of a build without the renewed upgrade: plain icons with the
    required count, no material handlers, and the dialog closes once the request is sent."""

    RENEWAL_METHODS = ("_RefineDialogNew__MakeItemSlot", "OnRightClickItemSlot", "OverInItem", "OverOutItem",
                       "_RefineDialogNew__InitializeOpen", "AutoRefine", "CheckRefine", "OnClickItemSlot")

    def setUp(self):
        super().setUp()
        self.seeded.item(4, SWORD)
        self.seeded.item(10, ORE, 5)
        self.module = self.stack.enter_context(configfixture.freshModule("uiRefine", QEL_ENABLE_REFINE_RENEWAL=0))
        self.net = self.stack.enter_context(recordedEngineModule(self.module, "net"))
        self.dialog = self.module.RefineDialogNew()
        self.stack.callback(self.dialog.Destroy)

    def test_the_module_has_no_renewal_parts(self):
        self.assertFalse(hasattr(self.module, "TOOLTIP_DATA"))
        for name in self.RENEWAL_METHODS:
            with self.subTest(name=name):
                self.assertFalse(hasattr(self.module.RefineDialogNew, name))
        self.dialog.Open(4, SWORD_NEXT, 1000, 40, 0)
        self.assertFalse(hasattr(self.dialog, "checkBoxRefine") or hasattr(self.dialog, "tooltipItem"))

    def test_materials_are_icons_with_the_count(self):
        colours = []
        original = self.module.ui.TextLine.SetPackedFontColor

        def record(line, colour):
            colours.append(colour)
            return original(line, colour)
        self.dialog.Open(4, SWORD_NEXT, 1000, 40, 0)
        rowY = self.dialog.dialogHeight
        with overridden(self.module.ui.TextLine, SetPackedFontColor=record):
            self.dialog.AppendMaterial(ORE, 2)
        self.assertEqual(colours, [0xFFDDDDDD])
        texts = [child for child in self.dialog.children if isinstance(child, self.module.ui.TextLine)]
        self.assertEqual([text.GetText() for text in texts], ["Ore x 02"])
        slotImage, icon = [child for child in self.dialog.children if isinstance(child, self.module.ui.ImageBox)][-2:]
        self.assertEqual(tuple(slotImage.GetLocalPosition()), (15, rowY))
        self.assertEqual(tuple(icon.GetGlobalPosition()), tuple(slotImage.GetGlobalPosition()))
        self.assertEqual(self.dialog.dialogHeight, rowY + 34)
        self.assertEqual(self.dialog.GetWidth(), self.dialog.toolTip.GetWidth() + 60)
        self.assertEqual(self.dialog.GetHeight(), self.dialog.dialogHeight + 115)
        self.dialog.Open(4, SWORD_NEXT, 1000, 40, 0)
        self.assertEqual(self.dialog.children, [])

    def test_the_request_closes_the_dialog_and_cancel_keeps_the_start(self):
        with overridden(constInfo, AUTO_REFINE_TYPE=1, AUTO_REFINE_DATA={"ITEM": [2, 4], "NPC": [0, -1, -1, 0]}):
            self.dialog.Open(4, SWORD_NEXT, 1000, 100, 0)
            self.dialog.OpenQuestionDialog()
            self.assertEqual(self.net.called("SendRefinePacket"), [(4, 0, 0)])
            self.assertFalse(self.dialog.IsShow())
            self.dialog.Open(4, SWORD_NEXT, 1000, 40, 0)
            self.dialog.CancelRefine()
            self.assertEqual(self.net.called("SendRefinePacket")[1:], [(255, 255)])
            self.assertFalse(self.dialog.IsShow())
            self.assertEqual((constInfo.AUTO_REFINE_TYPE, constInfo.AUTO_REFINE_DATA["ITEM"]), (1, [2, 4]))


class BrokenLayoutTest(unittest.TestCase):
    def test_a_missing_child_ends_the_program(self):
        for make in (uiRefine.RefineDialog, lambda: uiRefine.RefineDialogNew().Open(0, SWORD, 0, 0, 0)):
            aborted = []
            with sx.pictures(), overridden(app, Abort=lambda: aborted.append(True)), \
                    overridden(uiRefine.ui.ScriptWindow, GetChild=lambda self, name: self.ElementDictionary["x"]):
                with self.assertRaises(SystemExit):
                    make()
            self.assertEqual(aborted, [True])


if __name__ == "__main__":
    unittest.main()
