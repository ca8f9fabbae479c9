"""The evolution dialog over the real window manager, item table and player item data: its
refusals, the preview at the next level, the chance and cost texts, the material rows and their
slots, the sizes, the confirmation and the command it sends, and the material slots' tooltip and
clicks with modifier keys."""
import contextlib
import gc
import types
import unittest

import configfixture
import sysdialogfixture as sx
from sysdialogfixture import overridden
from gamedatafixture import itemRecord, loadItems
from gamefixture import RecordingStandIn

import app  # noqa: E402
import constInfo  # noqa: E402
import item  # noqa: E402
import player  # noqa: E402
import uiAttachEvolution  # noqa: E402

# The real locale module over the sample data set's texts, loaded before the window modules.
L = localeInfo = configfixture.localeInfo
SWORD, DAGGER, SPEAR, ORE, CHEST, STONE = 19, 1009, 3009, 30001, 50011, 28030
CELL, ORE_CELL = 5, 9
DATA = {
    0: {"cost": 100000, "prob": 60, "atk_bonus": 1, "skill_bonus": 1, "materials": [(ORE, 3), (CHEST, 1)]},
    6: {"cost": 5000000, "prob": 100, "atk_bonus": 7, "skill_bonus": 7, "materials": []},
}


def setUpModule():
    sx.startDevice()
    loadItems([itemRecord(SWORD, "Sword", itemType=item.ITEM_TYPE_WEAPON, size=2),
               itemRecord(DAGGER, "Dagger", itemType=item.ITEM_TYPE_WEAPON, size=1),
               itemRecord(SPEAR, "Spear", itemType=item.ITEM_TYPE_WEAPON, size=3),
               itemRecord(ORE, "Ore"), itemRecord(CHEST, "Chest", itemType=item.ITEM_TYPE_GIFTBOX),
               itemRecord(STONE, "Stone")])


def tearDownModule():
    sx.stopDevice()


class Items(types.ModuleType):
    """The item module with the chest-drop lists answered from a set of (vnum, isChest)."""

    def __init__(self, lists):
        super().__init__("item")
        self.lists = lists

    def __getattr__(self, name):
        return getattr(item, name)

    def HasDropInfo(self, vnum, isChest):
        return (vnum, bool(isChest)) in self.lists


class EvolutionCase(unittest.TestCase):
    def setUp(self):
        self.stack = contextlib.ExitStack()
        self.stack.enter_context(sx.pictures())
        self.net = RecordingStandIn()
        self.chat = RecordingStandIn(CHAT_TYPE_INFO=1)
        self.chr = RecordingStandIn(results={"IsGameMaster": 0})
        self.interface = RecordingStandIn()
        self.pressed = set()
        self.stack.enter_context(overridden(uiAttachEvolution, net=self.net, chat=self.chat, chr=self.chr,
                                            item=Items({(CHEST, True), (ORE, False)})))
        self.stack.enter_context(overridden(constInfo, QEL_EVOLUTION_DATA=dict(DATA),
                                            GetInterfaceInstance=lambda: self.interface))
        self.stack.enter_context(overridden(app, IsPressed=lambda key: key in self.pressed,
                                            QEL_ENABLE_ANIMATED_WINDOW=0))
        self.stack.enter_context(overridden(player, GetMainCharacterIndex=lambda: 1))
        player.SetItemData(ORE_CELL, ORE, 3)
        self.seed(SWORD, level=0)
        self.dialog = uiAttachEvolution.AttachEvolutionDialog()
        self.dialog.Hide()

    def tearDown(self):
        self.dialog.Close()
        self.dialog.Destroy()
        self.dialog = None
        self.seed(0, fifth=0, level=0)
        player.SetItemData(ORE_CELL, 0, 0)
        gc.collect()
        self.stack.close()

    def seed(self, vnum, fifth=1, level=0):
        player.SetItemData(CELL, vnum, 1 if vnum else 0)
        for index in range(player.ATTRIBUTE_SLOT_MAX_NUM):
            player.SetItemAttribute(player.INVENTORY, CELL, index, 0, 0)
        for index in range(4):
            player.SetItemAttribute(player.INVENTORY, CELL, index, item.APPLY_MAX_HP, 100)
        player.SetItemAttribute(player.INVENTORY, CELL, 4, fifth, 50 if fifth else 0)
        if level:
            player.SetItemAttribute(player.INVENTORY, CELL, 6, item.APPLY_EVOLUTION, level)

    def rowTexts(self):
        return [child.GetText() for child in self.dialog.children if isinstance(child, uiAttachEvolution.ui.TextLine)]

    def materialSlots(self):
        return [child for child in self.dialog.children if isinstance(child, uiAttachEvolution.ui.SlotWindow)]


class EvolutionDialogTest(EvolutionCase):
    def test_refusals_name_their_reason_and_show_nothing(self):
        cases = [
            (dict(fifth=0, level=3), L.EVOLUTION_NEED_ENCHANT),
            (dict(fifth=1, level=7), L.EVOLUTION_MAX_LEVEL),
            (dict(fifth=0, level=7), L.EVOLUTION_NEED_ENCHANT),
            (dict(fifth=1, level=3), "Evolution data not loaded."),
        ]
        for seeded, line in cases:
            with self.subTest(seeded=seeded):
                self.chat.calls[:] = []
                self.seed(SWORD, **seeded)
                self.dialog.EvolutionQuestion(player.INVENTORY, CELL)
                self.assertEqual(self.chat.calls, [("AppendChat", 1, line)])
                self.assertFalse(self.dialog.IsShow())

    def test_open_previews_the_next_level_with_chance_cost_and_rows(self):
        drawn, colours = [], {}
        TextLine = uiAttachEvolution.ui.TextLine
        realColour = TextLine.SetPackedFontColor

        def colour(line, value):
            colours[id(line)] = value
            return realColour(line, value)
        with overridden(TextLine, SetPackedFontColor=colour):
            self.dialog.EvolutionQuestion(player.INVENTORY, CELL)
        self.assertTrue(self.dialog.IsShow())
        rows = [child for child in self.dialog.children if isinstance(child, TextLine)]
        self.assertEqual([colours[id(row)] for row in rows], [0xFF00CE7A, 0xFFFF4040])
        real = self.dialog.toolTip.AddRefineItemData
        self.dialog.toolTip.AddRefineItemData = lambda *args: (drawn.append(args), real(*args))
        self.dialog.EvolutionQuestion(player.INVENTORY, CELL)
        attributes = drawn[0][2]
        self.assertEqual(drawn[0][0], SWORD)
        self.assertEqual(tuple(attributes[6]), (item.APPLY_EVOLUTION, 1))
        self.assertEqual(tuple(attributes[4]), (1, 50))
        self.assertEqual(self.dialog.probText.GetText(), L.REFINE_SUCCESS_PROBALITY % 60)
        self.assertEqual(self.dialog.costText.GetText(), L.REFINE_COST_NEW + L.NumberToMoneyStringNew2(100000))
        self.assertEqual(uiAttachEvolution.EVOLUTION_TOOLTIP_DATA["materials"], [(ORE, 3), (CHEST, 1)])
        self.assertEqual(self.rowTexts(), ["Ore x3 (3)", "Chest x1 (0)"])
        slots = self.materialSlots()
        self.assertEqual([slot.HasSlot(index) for index, slot in enumerate(slots)], [1, 1])
        self.assertEqual([tuple(slot.GetLocalPosition())[0] for slot in slots], [15, 15])
        top = self.dialog.toolTip.GetHeight() + 39
        self.assertEqual([tuple(slot.GetLocalPosition())[1] for slot in slots], [top, top + 34])
        self.assertEqual((self.dialog.GetWidth(), self.dialog.GetHeight()),
                         (self.dialog.toolTip.GetWidth() + 61, top + 2 * 34 + 68))
        self.assertEqual(self.dialog.titleBar.GetWidth(), self.dialog.GetWidth() - 15)
        self.assertEqual(tuple(self.dialog.toolTip.GetLocalPosition()), (50, 34))

    def test_the_layout_places_the_root_by_screen_size(self):
        for (width, height), position in (((1024, 768), (527, 70)), ((1920, 1080), (1423, 50))):
            with self.subTest(size=(width, height)):
                with overridden(uiAttachEvolution.ui.wndMgr, GetScreenWidth=lambda: width,
                                GetScreenHeight=lambda: height):
                    dialog = uiAttachEvolution.AttachEvolutionDialog()
                    dialog.Open(CELL, 0)
                self.assertEqual(tuple(dialog.GetLocalPosition()), position)
                dialog.Close()
                dialog.Destroy()

    def test_level_6_opens_with_its_own_data_and_no_rows(self):
        self.seed(SWORD, level=6)
        self.dialog.EvolutionQuestion(player.INVENTORY, CELL)
        self.assertTrue(self.dialog.IsShow())
        self.assertEqual(self.rowTexts(), [])
        self.assertEqual(self.dialog.GetHeight(), self.dialog.toolTip.GetHeight() + 39 + 68)

    def test_a_second_opening_replaces_the_rows(self):
        self.dialog.EvolutionQuestion(player.INVENTORY, CELL)
        self.seed(SWORD, level=6)
        self.dialog.EvolutionQuestion(player.INVENTORY, CELL)
        self.assertEqual((self.rowTexts(), uiAttachEvolution.EVOLUTION_TOOLTIP_DATA["materials"]), ([], []))
        self.seed(SWORD, level=0)
        self.dialog.EvolutionQuestion(player.INVENTORY, CELL)
        self.assertEqual([slot.HasSlot(index) for index, slot in enumerate(self.materialSlots())], [1, 1])

    def test_slot_images_stack_by_item_height(self):
        for vnum, offsets in ((DAGGER, [0]), (SWORD, [-16, 16]), (SPEAR, [-32, 0, 32])):
            with self.subTest(vnum=vnum):
                self.seed(vnum)
                self.dialog.EvolutionQuestion(player.INVENTORY, CELL)
                shown = [image for image in self.dialog.slotList if image.IsShow()]
                self.assertEqual([tuple(image.GetLocalPosition())[0] for image in shown], [-35] * len(offsets))
                # Vertically centred in the tooltip: the position is the offset from its middle.
                self.assertEqual([tuple(image.GetLocalPosition())[1] for image in shown], offsets)

    def test_a_sure_step_sends_at_once(self):
        self.seed(SWORD, level=6)
        self.dialog.EvolutionQuestion(player.INVENTORY, CELL)
        sx.clickAt(self.dialog.GetChild("AcceptButton"), 2, 2)
        self.assertEqual(self.net.calls, [("SendChatPacket", "/evolution 1 %d" % CELL)])
        self.assertFalse(self.dialog.IsShow())

    def test_the_confirmation_cancels_alone_and_accepts_once(self):
        self.dialog.EvolutionQuestion(player.INVENTORY, CELL)
        self.dialog.OpenQuestionDialog()
        question = self.dialog.dlgQuestion
        self.assertTrue(question.IsShow())
        self.assertEqual(self.net.calls, [])
        question.OnPressEscapeKey()
        self.assertFalse(question.IsShow())
        self.assertTrue(self.dialog.IsShow())
        self.dialog.OpenQuestionDialog()
        question = self.dialog.dlgQuestion
        self.dialog.Accept()
        self.assertEqual(self.net.calls, [("SendChatPacket", "/evolution 1 %d" % CELL)])
        self.assertFalse(question.IsShow())
        self.assertFalse(self.dialog.IsShow())
        self.assertIsNone(self.dialog.dlgQuestion)

    def test_escape_cancel_and_the_title_bar_close_without_sending(self):
        for close in (self.dialog.OnPressEscapeKey, lambda: sx.clickAt(self.dialog.GetChild("CancelButton"), 2, 2),
                      lambda: sx.clickAt(self.dialog.titleBar.btnClose, 2, 2)):
            self.dialog.EvolutionQuestion(player.INVENTORY, CELL)
            self.dialog.OpenQuestionDialog()
            question = self.dialog.dlgQuestion
            close()
            self.assertFalse(self.dialog.IsShow())
            self.assertFalse(question.IsShow())
        self.assertIs(self.dialog.OnPressEscapeKey(), True)
        self.assertEqual(self.net.calls, [])

    def test_the_material_tooltip_lines(self):
        self.dialog.EvolutionQuestion(player.INVENTORY, CELL)
        tooltip = self.dialog.tooltipItem
        for slot, gm, present, absent in ((0, 0, [L.ZUBRAK_INFO], [L.GM_DROP_TOOLTIP, L.CHEST_DROP_INFO_2]),
                                          (1, 1, [L.GM_DROP_TOOLTIP, L.CHEST_DROP_INFO, L.ZUBRAK_INFO],
                                           [L.CHEST_DROP_INFO_2])):
            with self.subTest(slot=slot):
                self.chr.results["IsGameMaster"] = gm
                self.dialog.OverInItem(slot)
                self.assertTrue(tooltip.IsShow())
                lines = [line.GetText() for line in tooltip.childrenList if hasattr(line, "GetText")]
                for text in present:
                    self.assertIn(text, lines)
                for text in absent:
                    self.assertNotIn(text, lines)
                self.dialog.OverOutItem()
                self.assertFalse(tooltip.IsShow())
        self.dialog.OverInItem(2)
        self.assertFalse(tooltip.IsShow())
        self.assertTrue(self.dialog.toolTip.IsShow())

    def test_a_game_masters_left_click_sends_the_item_command(self):
        self.dialog.EvolutionQuestion(player.INVENTORY, CELL)
        self.dialog.OnClickItemSlot(0)
        self.assertEqual(self.net.calls, [])
        self.chr.results["IsGameMaster"] = 1
        self.dialog.OnClickItemSlot(0)
        self.dialog.OnClickItemSlot(5)
        self.assertEqual(self.net.calls, [("SendChatPacket", "/i %d 3" % ORE)])

    def test_right_clicks_with_modifier_keys(self):
        alt, control, shift = app.DIK_LALT, app.DIK_LCONTROL, app.DIK_LSHIFT
        cases = [((), 1, []), ((control,), 1, []), ((shift,), 1, []),
                 ((alt,), 1, [("OpenChestDropWindow", CHEST, True)]),
                 ((alt, control), 1, [("OpenChestDropWindow", CHEST, True)]),
                 ((alt,), 0, []),
                 ((control, shift), 0, [("OpenChestDropWindow", ORE, False)]),
                 ((alt, control, shift), 0, [("OpenChestDropWindow", ORE, False)]),
                 ((alt, control, shift), 1, []),
                 ((alt, shift), 0, [("InstantSearch", "Ore")]),
                 ((alt, shift), 7, [])]
        self.dialog.EvolutionQuestion(player.INVENTORY, CELL)
        for keys, slot, calls in cases:
            with self.subTest(keys=keys, slot=slot):
                self.interface.calls[:] = []
                self.pressed = set(keys)
                self.dialog.OnRightClickItemSlot(slot)
                self.assertEqual(self.interface.calls, calls)


class EvolutionDialogVariantTest(EvolutionCase):
    """The chance line without the shown-chance setting, and the dialog of a build without the
    renewed upgrade, loaded afresh."""

    def test_who_sees_the_chance(self):
        # shown-chance setting, game master -> chance shown, cost line above the bottom
        for setting, gm, shown, costY in ((True, 0, True, 51), (False, 1, True, 51), (False, 0, False, 56)):
            with self.subTest(setting=setting, gm=gm), overridden(constInfo, ENABLE_REFINE_PCT=setting), \
                    overridden(self.chr, results={"IsGameMaster": gm}):
                dialog = uiAttachEvolution.AttachEvolutionDialog()
                try:
                    dialog.Open(CELL, 0)
                    self.assertEqual(dialog.probText.IsShow(), shown)
                    self.assertEqual(dialog.costText.GetLocalPosition()[1], costY)
                finally:
                    dialog.Close()
                    dialog.Destroy()

    def test_without_the_renewal_the_rows_are_icons_with_the_count(self):
        renewalMethods = ("_AttachEvolutionDialog__MakeItemSlot", "_AttachEvolutionDialog__InitializeOpen",
                          "OverInItem", "OverOutItem", "OnClickItemSlot", "OnRightClickItemSlot")
        with configfixture.freshModule("uiAttachEvolution", QEL_ENABLE_REFINE_RENEWAL=0) as module, \
                overridden(module, net=self.net, chat=self.chat, chr=self.chr):
            self.assertFalse(hasattr(module, "EVOLUTION_TOOLTIP_DATA"))
            for name in renewalMethods:
                with self.subTest(name=name):
                    self.assertFalse(hasattr(module.AttachEvolutionDialog, name))
            colours = {}
            realColour = module.ui.TextLine.SetPackedFontColor

            def colour(line, value):
                colours.setdefault(id(line), []).append(value)
                return realColour(line, value)
            dialog = module.AttachEvolutionDialog()
            try:
                with overridden(module.ui.TextLine, SetPackedFontColor=colour):
                    dialog.EvolutionQuestion(player.INVENTORY, CELL)
                self.assertFalse(hasattr(dialog, "tooltipItem"))
                rows = [child for child in dialog.children if isinstance(child, module.ui.TextLine)]
                self.assertEqual([row.GetText() for row in rows], ["Ore x 03", "Chest x 01"])
                self.assertEqual([colours[id(row)] for row in rows], [[0xFFDDDDDD], [0xFFDDDDDD]])
                self.assertEqual([child for child in dialog.children if isinstance(child, module.ui.SlotWindow)], [])
                top = dialog.toolTip.GetHeight() + 39
                self.assertEqual((dialog.GetWidth(), dialog.GetHeight()),
                                 (dialog.toolTip.GetWidth() + 60, top + 2 * 34 + 53))
                dialog.Accept()
                self.assertEqual(self.net.calls, [("SendChatPacket", "/evolution 1 %d" % CELL)])
                self.assertFalse(dialog.IsShow())
            finally:
                dialog.Close()
                dialog.Destroy()


if __name__ == "__main__":
    unittest.main()
