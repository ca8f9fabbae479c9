"""The switchbot over the real window manager, item table and the engine's switchbot store (its
wanted bonuses), with the server's run state and bonus tables given by the test: the module's
constants and bonus texts, the window's layout, slots, alternatives and buttons, starting and
stopping (the forced start too), the bonus rows, the attribute search list, the item tabs and
the saved configurations in "Temp/switchbot.inf" (read as plain data only, size-capped,
replaced whole)."""
import contextlib
import gc
import os
import pickle
import unittest

import configfixture
import controlfixture as fx
import sysdialogfixture as sx
from sysdialogfixture import overridden
from gamedatafixture import itemRecord, loadItems
from gamefixture import CarryingMouse, RecordingStandIn, recordedEngineModule
from interfacefixture import EngineView
from itemcellsfixture import ItemCells
from uifixture import workingFolder

import app
import constInfo
import dbg
import ime
import item
import player
import switchbot
import uiswitchbot

L = configfixture.localeInfo
SB, INV = player.SWITCHBOT, player.INVENTORY
SWORD, RING = 19, 40001
HP, DEX, INT = item.APPLY_MAX_HP, item.APPLY_DEX, item.APPLY_INT
SKILL, NORMAL = item.APPLY_SKILL_DAMAGE_BONUS, item.APPLY_NORMAL_HIT_DAMAGE_BONUS


def setUpModule():
    sx.startDevice()
    ime.Enable()
    loadItems([itemRecord(SWORD, "Sword", itemType=item.ITEM_TYPE_WEAPON, size=2), itemRecord(RING, "Ring")])


def tearDownModule():
    ime.Disable()
    sx.stopDevice()


class SwitchbotCase(unittest.TestCase):
    def setUp(self):
        self.stack = contextlib.ExitStack()
        self.folder = self.stack.enter_context(workingFolder())
        os.makedirs("Temp")
        # The placeholder picture of every image name, in this working folder too.
        fx.framedPicture(sx.PLACEHOLDER, 60, 21, fx.GREY, fx.WHITE)
        self.stack.enter_context(sx.pictures())
        for slot in range(6):
            switchbot.ClearSlot(slot)
            for alternative in range(2):
                for row in range(5):
                    switchbot.SetAttribute(slot, alternative, row, 0, 0)
        self.active, self.finished = set(), set()
        self.sets = {}
        self.maxima = {}
        self.requests = []
        self.store = EngineView(switchbot, IsActive=lambda slot: int(slot in self.active),
                                IsFinished=lambda slot: int(slot in self.finished),
                                GetAttributesForSet=lambda slot: list(self.sets.get(slot, [])),
                                GetAttributeMaxValue=lambda slot, kind: self.maxima.get((slot, kind), 0),
                                Start=lambda *args: self.requests.append(("Start",) + args),
                                Stop=lambda *args: self.requests.append(("Stop",) + args))
        self.cells = ItemCells()
        self.mouse = CarryingMouse(results={"isAttached": 0})
        self.errors = []
        self.mousePosition = (500, 400)
        self.cursor = app.NORMAL
        self.keys = set()
        self.stack.enter_context(overridden(uiswitchbot, switchbot=self.store, player=self.cells))
        self.stack.enter_context(overridden(uiswitchbot.mouseModule, mouseController=self.mouse))
        self.stack.enter_context(overridden(dbg, TraceError=self.errors.append))
        self.stack.enter_context(overridden(app, QEL_ENABLE_ANIMATED_WINDOW=0, GetCursor=lambda: self.cursor,
                                            IsPressed=lambda key: int(key in self.keys)))
        self.stack.enter_context(overridden(uiswitchbot.wndMgr, GetMousePosition=lambda: self.mousePosition))
        self.net = self.stack.enter_context(recordedEngineModule(uiswitchbot, "net"))
        self.ime = self.stack.enter_context(recordedEngineModule(uiswitchbot, "ime"))
        self.tooltip = RecordingStandIn()
        self.window = uiswitchbot.SwitchbotWindow()
        self.window.SetItemToolTip(self.tooltip)

    def tearDown(self):
        constInfo.SET_ITEM_QUESTION_DIALOG_STATUS(0)
        self.window.Close()
        self.window.Destroy()
        self.window = None
        ime.SetText("")
        gc.collect()
        self.stack.close()
        uiswitchbot.ConfigurationWindow.listItems.clear()

    def item(self, slot, vnum=SWORD, count=1, attributes=((HP, 500), (DEX, 5), (INT, 3))):
        self.cells.put(SB, slot, vnum, count, attributes=attributes)

    def private(self, name):
        return getattr(self.window, "_SwitchbotWindow__" + name)

    def buttons(self):
        """Whether the start and the stop button show pressed."""
        return (self.window.startButton.IsDown(), self.window.stopButton.IsDown())


class ConstantsTest(unittest.TestCase):
    def test_sizes_and_tables(self):
        self.assertEqual((uiswitchbot.ITEM_TAB_WIDTH, uiswitchbot.TOP_PANEL_HEIGHT, uiswitchbot.BOARD_HEIGHT),
                         (75, 132, 372))
        self.assertEqual((uiswitchbot.ConfigurationWindow.BOARD_WIDTH, uiswitchbot.BOARD_WIDTH), (250, 400))
        self.assertEqual(list(uiswitchbot.ADDON_TYPES.items()), [(NORMAL, 61), (SKILL, 30)])
        self.assertEqual(uiswitchbot.Adress, "switchbot/")

    def test_affect_texts(self):
        for affectType, value, expected in ((0, 5, None), (None, 5, None), (200, 15, "UNKNOWN_TYPE[200] 15"),
                                            (HP, 500, uiswitchbot.ItemToolTip.AFFECT_DICT[HP](500))):
            with self.subTest(affectType=affectType):
                self.assertEqual(uiswitchbot.GetAffectString(affectType, value), expected)
        with overridden(uiswitchbot.ItemToolTip, AFFECT_DICT={7: lambda value: "%d%d" % value}):
            self.assertEqual(uiswitchbot.GetAffectString(7, 3), "UNKNOWN_VALUE[7] 3")


class WindowTest(SwitchbotCase):
    def test_layout(self):
        window = self.window
        self.assertEqual((window.GetWidth(), window.GetHeight()), (401, 373))
        self.assertEqual([window.itemTabs[slot].GetLocalPosition()[0] for slot in range(5)], [0, 77, 154, 231, 308])
        self.assertEqual([window.attrDict[row].GetLocalPosition()[1] for row in range(5)], [27, 54, 81, 108, 135])
        self.assertEqual(window.attrTab.GetLocalPosition(), (342, 0))
        self.assertEqual(window.attrTab.GetSlotNum(), 5)
        width = window.alternativeButtons[0].GetWidth()
        self.assertEqual([window.alternativeButtons[n].GetLocalPosition()[0] for n in range(2)], [80, 80 + width + 2])
        self.assertEqual(window.GetSelectedSlot(), 0)
        self.assertTrue(window.itemTabs[0].selectButton.IsDown())

    def test_what_a_slot_shows(self):
        window = self.window
        window.Open()
        self.assertFalse(window.alternativePanel.IsShow())
        self.assertEqual(self.buttons(), (False, False))
        self.item(3)
        window.SelectAlternative(1)
        window.SelectSlot(3)
        self.assertEqual(window.alternative, 0)
        self.assertTrue(window.alternativePanel.IsShow())
        self.assertEqual([window.attrDict[row].IsShow() for row in range(5)], [True, True, True, False, False])
        switchbot.SetAttribute(3, 1, 0, HP, 100)
        window.RefreshSwitchbotWindow()
        self.assertEqual(self.buttons(), (False, True))
        self.active.add(3)
        window.RefreshSwitchbotWindow()
        self.assertEqual(self.buttons(), (True, False))
        self.assertTrue(window.OnPressEscapeKey())
        self.assertFalse(window.IsShow())

    def test_one_cell_report_redraws_that_cells_tab_only(self):
        window = self.window
        redrawn = []
        for (slot, tab) in list(window.itemTabs.items()) + [(5, window.attrTab)]:
            tab.RefreshItemSlot = lambda slot=slot: redrawn.append(slot)
        for row in window.attrDict.values():
            row.RefreshAttributeRow = lambda *args: redrawn.append(("row",) + args)
        window.startButton.Enable = lambda: redrawn.append("buttons")
        # The attribute cell answers to its number in any form; the item tabs only to the key itself.
        for (slot, expected) in ((0, [0]), (4, [4]), (5, [5]), ("5", [5]), (7, []), ("2", [])):
            with self.subTest(slot=slot):
                del redrawn[:]
                window.RefreshSwitchbotItem(slot)
                self.assertEqual(redrawn, expected)

    def test_closing_closes_the_windows_opened_over_it(self):
        window = self.window
        (search, saved, popup, question) = children = [RecordingStandIn() for _ in range(4)]
        (window.attributeSearchWindow, window.configurationSaveWindow, window.wndPopupDialog,
         window.questionDialog) = children
        window.forceStartSlot = 3
        window.Open()
        window.Close()
        self.assertEqual([child.calls for child in children], [[("Close",)]] * 4)
        self.assertFalse(window.IsShow())
        self.assertIs(window.wndPopupDialog, popup)
        self.assertEqual((window.questionDialog, window.forceStartSlot), (None, 3))

    def test_destroy_lets_go_of_every_part(self):
        window = uiswitchbot.SwitchbotWindow()
        destroyed = []
        for (slot, tab) in window.itemTabs.items():
            tab.Destroy = lambda slot=slot: destroyed.append(("tab", slot))
        window.attrTab.Destroy = lambda: destroyed.append(("tab", 5))
        for (index, row) in window.attrDict.items():
            row.Destroy = lambda index=index: destroyed.append(("row", index))
        window.attributeSearchWindow = RecordingStandIn()
        dropped = [RecordingStandIn() for _ in range(3)]
        (window.configurationSaveWindow, window.wndPopupDialog, window.questionDialog) = dropped
        (window.selectedSlot, window.alternative, window.attrSearchIdx, window.forceStartSlot) = (3, 1, 2, 4)
        window.Destroy()
        # The board's own destruction may already reach the parts; each is destroyed all the same.
        self.assertEqual(set(destroyed), {("tab", slot) for slot in range(6)} | {("row", index) for index in range(5)})
        self.assertEqual([child.named("Close") for child in dropped], [[]] * 3)
        self.assertEqual((window.itemTabs, window.attrTab, window.attrDict, window.alternativeButtons),
                         ({}, None, {}, {}))
        self.assertEqual((window.selectedSlot, window.alternative, window.attrSearchIdx, window.forceStartSlot),
                         (0, 0, 0, -1))
        for name in ("attributeSearchWindow", "configurationSaveWindow", "topPanel", "mainPanel", "alternativePanel",
                     "alternativeTextLine", "botPanel", "saveButton", "startButton", "stopButton"):
            with self.subTest(name=name):
                self.assertEqual(getattr(window, name), 0)
        self.assertEqual((window.wndPopupDialog, window.questionDialog), (None, None))

    def test_start_stop_and_forced_start(self):
        window = self.window
        self.item(2)
        window.SelectSlot(2)
        switchbot.SetAttribute(2, 0, 0, DEX, 5)
        switchbot.SetAttribute(2, 0, 1, HP, 600)
        window.SetActive(False)
        window.SetActive(True)
        self.assertEqual(self.requests, [("Start", 2)])
        self.active.add(2)
        window.SetActive(True)
        window.SetActive(False)
        self.assertEqual(self.requests[1:], [("Stop", 2)])
        self.active.clear()
        del self.requests[:]
        switchbot.SetAttribute(2, 1, 0, HP, 450)
        window.SetActive(True)
        self.assertTrue(window.questionDialog.IsShow())
        self.assertEqual(self.requests, [])
        window.SelectSlot(0)
        self.private("OnAcceptForceStart")()
        self.assertEqual((self.requests, window.forceStartSlot, window.questionDialog), ([("Start", 2, 1)], -1, None))
        window.SelectSlot(2)
        window.SetActive(True)
        self.private("OnCancelForceStart")()
        self.assertEqual((self.requests[1:], window.forceStartSlot), ([], -1))

    def test_already_matching(self):
        check = self.private("CheckItemAlreadyMatches")
        self.item(1, attributes=((HP, 500), (DEX, 5), (INT, 3), (0, 0), (0, 0), (HP, 9999)))
        cases = (([], False), ([(0, HP, 500)], True), ([(0, HP, 501)], False), ([(0, HP, 0)], False),
                 ([(0, HP, 400), (1, HP, 300)], True), ([(0, DEX, 5), (1, INT, 4)], False))
        for wanted, expected in cases:
            with self.subTest(wanted=wanted):
                for row in range(5):
                    switchbot.SetAttribute(1, 0, row, 0, 0)
                for row, kind, value in wanted:
                    switchbot.SetAttribute(1, 0, row, kind, value)
                self.assertEqual(check(1), expected)

    def test_attribute_search(self):
        window = self.window
        self.item(0, attributes=((NORMAL, 20), (HP, 100)))
        self.sets[0] = [(HP, 2000), (DEX, 12), (INT, 12)]
        self.maxima[(0, DEX)] = 12
        switchbot.SetAttribute(0, 0, 1, INT, 5)
        window.SelectSlot(0)
        self.private("OnSearchAttribute")(0)
        search = window.attributeSearchWindow
        self.assertEqual(search.GetLocalPosition(), (370, 270))
        self.assertEqual(sorted(search.listItems), sorted([NORMAL, SKILL, HP, DEX]))
        self.assertEqual(search.listItems[SKILL]["value"], uiswitchbot.GetAffectString(SKILL, 30))
        self.private("OnAcceptSearch")(DEX, "Dex")
        self.assertEqual(switchbot.GetAttribute(0, 0, 0), (DEX, 12))
        self.assertEqual(window.attrDict[0].valueEditLine.GetText(), "12")
        window.attrSearchIdx = 1
        self.private("OnAcceptSearch")(SKILL, "Skill")
        self.assertEqual(switchbot.GetAttribute(0, 0, 1), (SKILL, 30))
        for mouse, expected in (((10, 10), (0, 0)), ((795, 595), (800 - 260, 600 - 260))):
            self.mousePosition = mouse
            self.private("OnSearchAttribute")(2)
            self.assertEqual(window.attributeSearchWindow.GetLocalPosition(), expected)
        self.assertFalse(search.IsShow())
        window.attrSearchIdx = -1
        self.private("OnAcceptSearch")(HP, "Hp")
        self.assertEqual(switchbot.GetAttribute(0, 0, 2), (0, 0))

    def test_what_the_search_offers_by_slot_and_alternative(self):
        window = self.window
        window.SelectSlot(4)
        self.private("OnSearchAttribute")(0)
        search = window.attributeSearchWindow
        self.assertEqual((search.listItems, search.IsShow(), search.titleName.GetText()),
                         ({}, True, L.SWITCHBOT_SELECT_ATTR))
        self.item(4, attributes=((SKILL, 10), (HP, 100)))
        self.sets[4] = [(HP, 2000), (DEX, 12)]
        switchbot.SetAttribute(4, 0, 2, DEX, 5)
        switchbot.SetAttribute(4, 0, 3, SKILL, 30)
        for alternative, offered in ((0, [NORMAL, SKILL, HP]), (1, [NORMAL, SKILL, HP, DEX])):
            with self.subTest(alternative=alternative):
                window.alternative = alternative
                self.private("OnSearchAttribute")(0)
                self.assertEqual(list(window.attributeSearchWindow.listItems), offered)

    def test_saved_rows_keep_to_what_the_item_takes(self):
        window = self.window
        self.item(1)
        self.sets[1] = [(HP, 2000)]
        window.SetSavedAttribute(1, 0, 0, HP, 3000)
        self.assertEqual(switchbot.GetAttribute(1, 0, 0), (HP, 3000))
        window.SetSavedAttribute(1, 0, 1, DEX, 5)
        self.assertEqual(switchbot.GetAttribute(1, 0, 1), (0, 0))
        window.SetSavedAttribute(1, 0, 5, HP, 1)
        self.active.add(1)
        window.SetSavedAttribute(1, 0, 2, HP, 1)
        self.assertEqual(switchbot.GetAttribute(1, 0, 2), (0, 0))


class AttributeRowTest(SwitchbotCase):
    def setUp(self):
        SwitchbotCase.setUp(self)
        self.item(0)
        self.window.SelectSlot(0)
        self.row = self.window.attrDict[0]
        self.updates = []
        self.row.SetAttributeUpdateEvent(self.updates.append)

    def type(self, text):
        self.row.valueEditLine.SetFocus()
        ime.SetText(text)
        self.row.valueEditLine.OnIMEUpdate()

    def test_typing_clamps_to_the_items_maximum(self):
        switchbot.SetAttribute(0, 0, 0, HP, 100)
        self.maxima[(0, HP)] = 12
        self.type("9999")
        self.assertEqual((switchbot.GetAttribute(0, 0, 0), self.row.valueEditLine.GetText(), self.updates),
                         ((HP, 12), "12", [0]))
        self.type("12")
        self.type("")
        self.assertEqual(self.updates, [0])
        switchbot.SetAttribute(0, 0, 0, SKILL, 10)
        self.maxima[(0, SKILL)] = 5
        self.type("45")
        self.assertEqual(switchbot.GetAttribute(0, 0, 0), (SKILL, 45))

    def test_input_that_is_no_decimal_number_stores_nothing(self):
        switchbot.SetAttribute(0, 0, 0, HP, 100)
        # Superscript digits are letters of the client's code page that count as digits in Unicode.
        for text in ("", "12a", "\u00b2", "1\u00b3", " 12"):
            with self.subTest(text=text):
                self.type(text)
                self.assertEqual((switchbot.GetAttribute(0, 0, 0), self.updates), ((HP, 100), []))

    def test_unclamped_values_and_a_line_without_a_bonus(self):
        for kind, maximum, typed, stored in ((HP, 0, "900", 900), (SKILL, 30, "45", 45), (0, 0, "0012", 12)):
            with self.subTest(kind=kind):
                switchbot.SetAttribute(0, 0, 0, kind, 1)
                self.row.RefreshAttributeRow(0, 0, 0)
                self.maxima[(0, kind)] = maximum
                del self.updates[:]
                self.type(typed)
                self.assertEqual((switchbot.GetAttribute(0, 0, 0), self.updates), ((kind, stored), [0]))
        self.assertEqual(self.row.typeTextLine.GetText(), L.SWITCHBOT_EMPTY_ATTR)

    def test_a_fresh_row_what_is_shown_and_the_focus(self):
        row = uiswitchbot.SwitchbotAttribute()
        row.Create(300, 2)
        self.addCleanup(row.Destroy)
        self.assertEqual((row.typeTextLine.GetText(), row.valueEditLine.GetText(), row.selectedSlot, row.GetIndex()),
                         (L.SWITCHBOT_EMPTY_ATTR, "0", -1, 2))
        switchbot.SetAttribute(0, 0, 0, HP, 100)
        self.row.SetAttribute("shown only", 7)
        self.assertEqual(switchbot.GetAttribute(0, 0, 0), (HP, 100))
        self.row.RefreshAttributeRow(0, 0, 0)
        self.assertEqual((self.row.typeTextLine.GetText(), self.row.valueEditLine.GetText()),
                         (uiswitchbot.GetAffectString(HP, 100), "100"))
        self.row.valueEditLine.SetFocus()
        self.row.Hide()
        self.assertFalse(self.row.valueEditLine.IsFocus())

    def test_clear_and_refresh(self):
        switchbot.SetAttribute(0, 0, 0, HP, 100)
        self.row._SwitchbotAttribute__OnClickClearButton()
        self.assertEqual((switchbot.GetAttribute(0, 0, 0), self.row.typeTextLine.GetText(), self.updates),
                         ((0, 0), L.SWITCHBOT_EMPTY_ATTR, [0]))
        switchbot.SetAttribute(0, 0, 0, HP, 100)
        self.active.add(0)
        self.row.RefreshAttributeRow(0, 0, 0)
        self.assertFalse(self.row.valueEditLine.IsShow())
        self.assertEqual(self.row.typeTextLine.GetText(), uiswitchbot.GetAffectString(HP, 100))
        self.active.clear()
        self.row.RefreshAttributeRow(0, 0, 0)
        self.assertTrue(self.row.valueEditLine.IsShow())


class ItemTabTest(SwitchbotCase):
    def test_placing_items(self):
        tab = self.window.itemTabs[3]
        self.cells.put(INV, 5, SWORD, attributes=((HP, 10),))
        self.cells.put(INV, 6, SWORD)
        self.cells.put(INV, 185, SWORD, attributes=((HP, 10),))
        self.cells.put(SB, 1, SWORD, attributes=((HP, 10),))
        for slotType, cell, expected in ((player.SLOT_TYPE_INVENTORY, 6, []),
                                         (player.SLOT_TYPE_INVENTORY, 185, []),
                                         (player.SLOT_TYPE_INVENTORY, 5, [("SendItemMovePacket", (INV, 5, SB, 3, 1))]),
                                         (player.SLOT_TYPE_SWITCHBOT, 1, [("SendItemMovePacket", (SB, 1, SB, 3, 1))])):
            with self.subTest(cell=cell):
                del self.net.calls[:]
                self.mouse.carry(slotType, cell)
                tab.SelectEmptySlot(0)
                self.assertEqual(self.net.calls, expected)
                self.assertEqual(self.mouse.results["isAttached"], 0)
        self.assertEqual(self.window.GetSelectedSlot(), 3)
        self.item(3)
        self.mouse.carry(player.SLOT_TYPE_INVENTORY, 5)
        del self.net.calls[:]
        tab.SelectEmptySlot(0)
        self.assertEqual(self.net.calls, [])

    def test_another_slot_type_is_dropped_unsent_and_an_open_question_blocks_every_click(self):
        tab = self.window.itemTabs[2]
        placed = []
        tab.OnPlacedItem = placed.append
        self.cells.put(player.DRAGON_SOUL_INVENTORY, 4, SWORD, attributes=((HP, 10),))
        self.mouse.carry(player.SLOT_TYPE_DRAGON_SOUL_INVENTORY, 4)
        tab.SelectEmptySlot(0)
        self.assertEqual((self.net.calls, self.mouse.results["isAttached"], placed), ([], 0, [2]))
        self.item(2)
        constInfo.SET_ITEM_QUESTION_DIALOG_STATUS(1)
        self.mouse.carry(player.SLOT_TYPE_INVENTORY, 5)
        tab.SelectEmptySlot(0)
        tab.SelectItemSlot(0)
        tab.UseItemSlot(0)
        self.assertEqual((self.net.calls, self.mouse.results["isAttached"], self.mouse.named("AttachObject")),
                         ([], 1, []))

    def test_the_count_shown_and_the_attribute_tab_number(self):
        tab, attrTab = self.window.itemTabs[0], self.window.attrTab
        self.assertEqual(attrTab.GetSlotNum(), 5)
        shown = []
        for target, cell, count, active, expected in ((tab, 0, 1, False, 0), (tab, 0, 5, False, 5),
                                                      (attrTab, 5, 5, False, 5), (attrTab, 5, 5, True, 0)):
            with self.subTest(cell=cell, count=count, active=active):
                self.active.clear()
                if active:
                    self.active.add(3)
                self.item(cell, count=count)
                with overridden(target.itemSlot, SetItemSlot=lambda *args: shown.append(args)):
                    target.RefreshItemSlot()
                self.assertEqual(shown[-1], (0, SWORD, expected))

    def test_the_selection_frame_fades_out_and_in_and_a_down_restarts_it(self):
        tab = self.window.itemTabs[4]
        tab.Down()
        alphas = []
        for frame in range(172):
            tab.OnUpdate()
            alphas.append(tab.lastSelectAlpha)
        self.assertEqual(alphas[:2] + alphas[83:88] + alphas[168:], [252, 249, 3, 0, 3, 6, 9, 252, 255, 252, 249])
        for frame in range(90):
            tab.OnUpdate()
        self.assertEqual((tab.lastSelectAlpha, tab.lastSelectAlphaDir), (21, -1))
        tab.Down()
        tab.OnUpdate()
        self.assertEqual((tab.lastSelectAlpha, tab.lastSelectAlphaDir), (255, 1))
        tab.SetUp()
        tab.OnUpdate()
        self.assertEqual(tab.lastSelectAlpha, 255)

    def test_picking_linking_and_giving_back(self):
        tab = self.window.itemTabs[1]
        self.item(1, count=3)
        tab.SelectItemSlot(0)
        self.assertEqual(self.mouse.named("AttachObject"), [(tab, player.SLOT_TYPE_SWITCHBOT, 1, SWORD, 3)])
        self.mouse.DeattachObject()
        self.keys.add(app.DIK_LALT)
        tab.SelectItemSlot(0)
        self.assertEqual(len(self.ime.called("PasteString")), 1)
        tab.UseItemSlot(0)
        self.cursor = app.SELL
        tab.UseItemSlot(0)
        self.cursor = app.NORMAL
        self.active.add(1)
        tab.UseItemSlot(0)
        self.window.attrTab.UseItemSlot(0)
        self.assertEqual(self.net.called("SendItemUsePacket"), [(SB, 1)])

    def test_refresh_colours_and_the_selection_pulse(self):
        tab, attrTab = self.window.itemTabs[0], self.window.attrTab
        switchbot.SetAttribute(0, 0, 0, HP, 10)
        tab.RefreshItemSlot()
        self.assertEqual((switchbot.GetAttribute(0, 0, 0), tab.statusBar.IsShow()), ((0, 0), False))
        self.item(0)
        self.cells.put(SB, 5, RING, 4)
        colours = []
        with overridden(tab.statusBar, SetColor=colours.append), overridden(attrTab.statusBar, SetColor=colours.append):
            tab.RefreshItemSlot()
            self.finished.add(0)
            tab.RefreshItemSlot()
            self.active.add(0)
            tab.RefreshItemSlot()
            attrTab.RefreshItemSlot()
            self.active.clear()
            attrTab.RefreshItemSlot()
        self.assertEqual(colours, [uiswitchbot.COLOR_INACTIVE, uiswitchbot.COLOR_FINISHED, uiswitchbot.COLOR_ACTIVE,
                                   uiswitchbot.COLOR_FINISHED])
        tab.lastSelectAlpha, tab.lastSelectAlphaDir = 3, 1
        tab.OnUpdate()
        tab.OnUpdate()
        self.assertEqual((tab.lastSelectAlpha, tab.lastSelectAlphaDir), (3, -1))
        tab.Down()
        self.assertEqual(tab.lastSelectAlpha, 255)

    def test_tooltips(self):
        tab = self.window.itemTabs[0]
        tab.OverInItem(0)
        self.assertEqual(self.tooltip.calls, [])
        self.item(0)
        tab.OverInItem(0)
        self.assertEqual(self.tooltip.named("AddItemData")[0][0], SWORD)
        self.active.add(0)
        tab.OverInItem(0)
        self.assertEqual(self.tooltip.named("SetSwitchBotItem"), [(SWORD,)])
        self.cells.put(SB, 5, RING)
        self.window.attrTab.OverInItem(0)
        self.assertEqual(self.tooltip.named("AddItemData_Offline")[0][0], RING)


class SearchListTest(SwitchbotCase):
    def make(self, entries):
        window = uiswitchbot.SearchListWindow()
        window.MakeWindow(260, 260)
        self.addCleanup(window.Destroy)
        self.chosen = []
        window.SetAcceptArgsType("KEY_VALUE")
        window.SetAcceptEvent(lambda *args: self.chosen.append(args))
        for key, value in entries:
            window.AppendItem(key, value)
        return window

    def rows(self, window):
        return [row.GetText() for row in window.listBox.GetItems()]

    def test_filter_selection_and_accept(self):
        window = self.make([(3, "Max HP 500"), (1, "Strength +5"), (2, "")])
        self.assertEqual(self.rows(window), ["Strength +5", "2", "Max HP 500"])
        window.Open()
        window._SearchListWindow__OnAccept()
        self.assertEqual(self.chosen, [])
        ime.SetText("hp")
        window.searchEditLine.OnIMEUpdate()
        self.assertEqual(self.rows(window), ["Max HP 500"])
        window._SearchListWindow__OnAccept()
        self.assertEqual((self.chosen, window.IsShow()), ([(3, "Max HP 500")], False))
        rows = window.listBox.GetItems()
        rows[0].OnMouseLeftButtonUp()
        self.assertEqual(window.GetSelectedItem(), rows[0])

    def test_clicks_keep_one_row_selected(self):
        window = self.make([(1, "a"), (2, "b")])
        (a, b) = window.listBox.GetItems()
        a.OnMouseLeftButtonUp()
        b.OnMouseLeftButtonUp()
        self.assertEqual((a.IsDown(), b.IsDown()), (False, True))

    def test_scroll_bar(self):
        window = self.make([(n, "entry %d" % n) for n in range(14)])
        self.assertFalse(window.scrollBar.IsShow())
        self.assertFalse(window.OnMouseWheel(1))
        window.AppendItem(14, "entry 14")
        self.assertTrue(window.scrollBar.IsShow())
        self.assertEqual(window.container.GetWidth(), 224)
        self.assertTrue(window.OnMouseWheel(-1))

    def test_the_bar_share_and_the_row_widths_follow_the_count(self):
        window = self.make([(n, "entry %d" % n) for n in range(14)])
        self.assertEqual({row.GetWidth() for row in window.listBox.GetItems()}, {240})
        scales = []
        self.stack.enter_context(overridden(window.scrollBar, SetMiddleBarSize=scales.append))
        window.AppendItem(14, "entry 14")
        self.assertEqual(scales, [14.0 / 15])
        window.AppendItem(15, "entry 15")
        self.assertEqual({row.GetWidth() for row in window.listBox.GetItems()}, {220})

    def test_the_filter_finds_the_text_anywhere_without_ascii_case_and_never_the_key(self):
        window = self.make([(3, "Max HP 500"), (1, "Strength +5"), (12, "Critical hit")])
        for text, rows in (("", ["Strength +5", "Max HP 500", "Critical hit"]), ("hp", ["Max HP 500"]),
                           ("HIT", ["Critical hit"]), ("12", [])):
            with self.subTest(text=text):
                window.searchEditLine.SetText(text)
                window._SearchListWindow__RefreshListBox()
                self.assertEqual(self.rows(window), rows)

    def test_the_accepted_entry_goes_out_as_the_token_says(self):
        for token, chosen in (("VALUE", [("b",)]), ("KEY", [(2,)]), ("KEY_VALUE", [(2, "b")]), ("OTHER", [])):
            with self.subTest(token=token):
                window = self.make([(1, "a"), (2, "b")])
                window.SetAcceptArgsType(token)
                window.Open()
                window.listBox.GetItems()[1].OnMouseLeftButtonUp()
                window._SearchListWindow__OnAccept()
                self.assertEqual((self.chosen, window.IsShow()), (chosen, False))

    def test_a_click_on_the_selected_row_or_typing_changes_the_selection_as_given(self):
        window = self.make([(1, "a"), (2, "b")])
        window.Open()
        clicks = []
        (a, b) = window.listBox.GetItems()
        b.OnMouseLeftButtonUp()
        b.onClickEvent = lambda *args: clicks.append(args)
        b.OnMouseLeftButtonUp()
        self.assertEqual((a.IsDown(), b.IsDown(), clicks), (False, True, []))
        ime.SetText("b")
        window.searchEditLine.OnIMEUpdate()
        self.assertIsNone(window.GetSelectedItem())

    def test_a_window_never_built_is_destroyed_without_error(self):
        window = uiswitchbot.SearchListWindow()
        window.Destroy()
        self.assertEqual((window.container, window.listBox), (0, 0))

    def test_cancel_and_escape(self):
        window = self.make([(1, "a")])
        cancelled = []
        window.SetCancelEvent(lambda: cancelled.append(1))
        window.Open()
        window._SearchListWindow__OnCancel()
        window.Open()
        self.assertTrue(window.OnPressEscapeKey())
        self.assertEqual(cancelled, [1])


class ConfigurationTest(SwitchbotCase):
    def configurations(self):
        self.window.OpenSaveConfiguration()
        return self.window.configurationSaveWindow

    def save(self, window, name):
        window.nameEditLine.SetText(name)
        window._ConfigurationWindow__OnSave()

    def stored(self):
        with open(uiswitchbot._CONFIGURATION_FILE, "rb") as stream:
            return pickle.load(stream)

    def test_save_load_apply_and_delete(self):
        window = self.configurations()
        self.assertEqual((window.dict, window.container.GetWidth(), window.scrollBar.IsShow()), ({}, 234, False))
        self.assertFalse(os.path.exists(uiswitchbot._CONFIGURATION_FILE))
        self.save(window, "")
        self.assertFalse(os.path.exists(uiswitchbot._CONFIGURATION_FILE))
        switchbot.SetAttribute(0, 0, 0, HP, 2000)
        self.save(window, "first")
        saved = self.stored()
        self.assertEqual(list(saved), [0])
        self.assertEqual(saved[0]["alternatives"][0], [(HP, 2000)] + [(0, 0)] * 6)
        self.assertEqual(os.listdir("Temp"), ["switchbot.inf"])
        for name in ("second", "third"):
            self.save(window, name)
        window._ConfigurationWindow__OnDeleteConfiguration(1)
        self.save(window, "again")
        self.assertEqual(sorted(self.stored()), [0, 1, 2])
        self.item(3)
        self.sets[3] = [(HP, 3000)]
        self.window.SelectSlot(3)
        window._ConfigurationWindow__OnApplyConfiguration(0)
        self.assertEqual(switchbot.GetAttribute(3, 0, 0), (HP, 2000))
        self.assertTrue(window.IsShow())
        self.window.OpenSaveConfiguration()
        self.assertFalse(window.IsShow())

    def test_the_window_follows_the_switchbot(self):
        window = self.configurations()
        self.window.SetPosition(400, 100)
        self.window.OnMoveWindow(400, 100)
        self.assertEqual(window.GetGlobalPosition(), (400 - 250, 100))

    def test_scroll_bar_and_unlisted_entries(self):
        with open(uiswitchbot._CONFIGURATION_FILE, "wb") as stream:
            pickle.dump({n: {"name": "set %d" % n, "alternatives": []} for n in range(11)}, stream, protocol=0)
        window = self.configurations()
        self.assertEqual((window.scrollBar.IsShow(), window.listBox.GetItemCount()), (False, 11))
        window.dict[11] = {}
        window.SaveConfigurations()
        window.LoadConfigurations()
        self.assertEqual((window.scrollBar.IsShow(), window.listBox.GetItemCount(), window.container.GetWidth()),
                         (True, 11, 214))

    def test_only_plain_data_of_a_bounded_size_is_read(self):
        class Planted(object):
            def __reduce__(self):
                return (os.remove, ("planted",))
        with open("planted", "w") as stream:
            stream.write("x")
        cases = (("a class", pickle.dumps({0: Planted()}, protocol=0)), ("a cut file", b"(dp0\nI0\n"),
                 ("no dictionary", pickle.dumps([1, 2], protocol=0)),
                 ("too large", pickle.dumps({0: {"name": "x" * uiswitchbot._CONFIGURATION_FILE_LIMIT,
                                                 "alternatives": []}}, protocol=0)))
        window = self.configurations()
        window.dict = {5: {"name": "kept", "alternatives": []}}
        for label, data in cases:
            with self.subTest(case=label):
                del self.errors[:]
                with open(uiswitchbot._CONFIGURATION_FILE, "wb") as stream:
                    stream.write(data)
                window.LoadConfigurations()
                self.assertEqual(list(window.dict), [5])
                self.assertEqual(len([line for line in self.errors if line.startswith("ConfigurationWindow")]), 1)
        self.assertTrue(os.path.exists("planted"))
        # The sets held in memory are written over the unreadable file, which reads again.
        self.save(window, "new")
        self.assertEqual(sorted(self.stored()), [0, 5])

    def test_damaged_entries_are_skipped(self):
        with open(uiswitchbot._CONFIGURATION_FILE, "wb") as stream:
            pickle.dump({0: {"alternatives": []}, 1: {"name": "ok", "alternatives": [[(HP, 5, 9)], [(HP, 7)]]}},
                        stream, protocol=0)
        window = self.configurations()
        self.assertEqual(window.listBox.GetItemCount(), 1)
        window._ConfigurationWindow__OnApplyConfiguration(1)
        self.assertEqual([line.split(":")[0] for line in self.errors if line.startswith("ConfigurationWindow")],
                         ["ConfigurationWindow"] * 2)

    def test_a_bonus_no_whole_number_holds_is_a_damaged_set(self):
        sets = {0: {"name": "infinite", "alternatives": [[(HP, float("inf"))]]},
                1: {"name": "undefined", "alternatives": [[(float("nan"), 5)]]}}
        with open(uiswitchbot._CONFIGURATION_FILE, "wb") as stream:
            pickle.dump(sets, stream, protocol=0)
        window = self.configurations()
        self.item(3)
        self.sets[3] = [(HP, 3000)]
        self.window.SelectSlot(3)
        for key in sets:
            with self.subTest(set=sets[key]["name"]):
                del self.errors[:]
                window._ConfigurationWindow__OnApplyConfiguration(key)
                self.assertEqual([line.split(":")[0] for line in self.errors], ["ConfigurationWindow"])
                self.assertEqual(switchbot.GetAttribute(3, 0, 0), (0, 0))

    def test_a_failed_write_keeps_what_memory_and_the_list_held(self):
        for action in ("save", "delete"):
            with self.subTest(action=action):
                if os.path.exists(uiswitchbot._CONFIGURATION_FILE):
                    os.remove(uiswitchbot._CONFIGURATION_FILE)
                window = self.configurations()
                for name in ("first", "second"):
                    self.save(window, name)
                # A folder where the write's temporary file goes makes the write fail.
                blocker = "%s.%d.tmp" % (uiswitchbot._CONFIGURATION_FILE, os.getpid())
                os.mkdir(blocker)
                del self.errors[:]
                if action == "save":
                    self.save(window, "third")
                    expected = [0, 1, 2]
                else:
                    window._ConfigurationWindow__OnDeleteConfiguration(0)
                    expected = [1]
                self.assertEqual([line.split(":")[0] for line in self.errors], ["ConfigurationWindow"])
                self.assertEqual(sorted(window.dict), expected)
                self.assertEqual((window.listBox.GetItemCount(), window.nameEditLine.GetText()), (2, ""))
                self.assertEqual(sorted(self.stored()), [0, 1])
                os.rmdir(blocker)
                if action == "save":
                    # The set that was not written goes out with the next save.
                    self.save(window, "fourth")
                    self.assertEqual(sorted(self.stored()), [0, 1, 2, 3])
                else:
                    # The next opening reads the unchanged file back.
                    self.window.OpenSaveConfiguration()
                    self.window.OpenSaveConfiguration()
                    self.assertEqual((sorted(window.dict), window.listBox.GetItemCount()), ([0, 1], 2))
                self.window.OpenSaveConfiguration()

    def test_keys_fill_the_first_gap_and_names_are_kept_as_typed(self):
        with open(uiswitchbot._CONFIGURATION_FILE, "wb") as stream:
            pickle.dump({0: {"name": "zero", "alternatives": []}, 2: {"name": "two", "alternatives": []}},
                        stream, protocol=0)
        window = self.configurations()
        for name in ("   ", "zero"):
            self.save(window, name)
        saved = self.stored()
        self.assertEqual([(key, saved[key]["name"]) for key in sorted(saved)],
                         [(0, "zero"), (1, "   "), (2, "two"), (3, "zero")])
        self.assertEqual(sorted(row.name for row in window.listBox.GetItems()), ["   ", "two", "zero", "zero"])
        for key in list(saved):
            window._ConfigurationWindow__OnDeleteConfiguration(key)
        self.assertEqual((self.stored(), window.listBox.GetItemCount()), ({}, 0))

    def test_twelve_sets_show_the_scroll_bar_and_the_wheel_moves_it(self):
        window = self.configurations()
        self.assertFalse(window.OnMouseWheel(1))
        scales = []
        self.stack.enter_context(overridden(window.scrollBar, SetMiddleBarSize=scales.append))
        for count, shown, rowWidth in ((11, False, 230), (12, True, 210)):
            with self.subTest(count=count):
                with open(uiswitchbot._CONFIGURATION_FILE, "wb") as stream:
                    pickle.dump({n: {"name": "set %d" % n, "alternatives": []} for n in range(count)}, stream,
                                protocol=0)
                window.LoadConfigurations()
                self.assertEqual(window.scrollBar.IsShow(), shown)
                self.assertEqual({row.GetWidth() for row in window.listBox.GetItems()}, {rowWidth})
        self.assertEqual(scales, [11.0 / 12])
        moves = []
        self.stack.enter_context(overridden(window.scrollBar, OnUp=lambda: moves.append("up"),
                                            OnDown=lambda: moves.append("down")))
        self.assertEqual([window.OnMouseWheel(delta) for delta in (1, 0, -1)], [True] * 3)
        self.assertEqual(moves, ["up", "down", "down"])

    def test_a_set_goes_to_the_slot_selected_now_as_fourteen_pairs(self):
        window = self.configurations()
        switchbot.SetAttribute(0, 1, 4, DEX, 9)
        self.save(window, "from slot 0")
        self.item(3)
        self.window.SelectSlot(3)
        pairs = []
        self.stack.enter_context(overridden(self.window, SetSavedAttribute=lambda *args: pairs.append(args)))
        window._ConfigurationWindow__OnApplyConfiguration(0)
        self.assertEqual(len(pairs), 14)
        self.assertEqual({args[0] for args in pairs}, {3})
        self.assertEqual(pairs[7 + 4], (3, 1, 4, DEX, 9))
        self.assertEqual([args[3:] for args in pairs if args[2] >= 5], [(0, 0)] * 4)

    def test_escape_in_the_name_field_closes_the_window(self):
        window = self.configurations()
        window.nameEditLine.SetText("kept")
        window.nameEditLine.SetFocus()
        self.assertTrue(window.nameEditLine.OnPressEscapeKey())
        self.assertEqual((window.IsShow(), window.nameEditLine.GetText()), (False, "kept"))


if __name__ == "__main__":
    unittest.main()
