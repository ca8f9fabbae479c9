"""The dragon soul refine window over the real window manager, layout loader and item table,
with the sample data set's refine layout in the packs: modes and locked slots, placing stones
by mouse and by hand-off with the recipe checks and their messages, the counts reserved in the
inventory and given back, the previews, the refine and close requests and the server's
answers."""
import contextlib
import gc
import unittest

import configfixture
import sysdialogfixture as sx
from sysdialogfixture import overridden
from bootstrapfixture import SAMPLE
import dragonsoulfixture as dsx
from gamedatafixture import itemRecord, loadItems
from gamefixture import CarryingMouse, RecordingStandIn, recordedEngineModule
from itemcellsfixture import ItemCells

import constInfo
import dbg
import item
import net
import player
import ui
import uidragonsoul

L = configfixture.localeInfo
DS, INV = player.DRAGON_SOUL_INVENTORY, player.INVENTORY
Refine = uidragonsoul.DragonSoulRefineWindow
# Stones by type, grade, step and strength; the refine stones by material sub-type.
G0S0 = 110000
G0S1 = 110100
G1S0 = 111000
G4S0 = 115000  # a grade past the end of the grade tables
G0S0_MAX = 110020  # strength 2 reaches the table's maximum for grade 0, step 0
NORMAL_STONE, BLESSED_STONE, PLAIN_MATERIAL, SPECIAL_DS, POTION = 100300, 100310, 100320, 116000, 27001
UNKNOWN_KIND = 170000


_contexts = contextlib.ExitStack()


def setUpModule():
    sx.startDevice()
    _contexts.enter_context(dsx.layoutsFromFolder())
    stones = [itemRecord(vnum, "Stone %d" % vnum, itemType=item.ITEM_TYPE_DS)
              for vnum in (G0S0, G0S1, G1S0, G4S0, G0S0_MAX, UNKNOWN_KIND)]
    loadItems(stones + [
        itemRecord(NORMAL_STONE, "Refine stone", itemType=item.ITEM_TYPE_MATERIAL,
                   subType=item.MATERIAL_DS_REFINE_NORMAL),
        itemRecord(BLESSED_STONE, "Blessed stone", itemType=item.ITEM_TYPE_MATERIAL,
                   subType=item.MATERIAL_DS_REFINE_BLESSED),
        itemRecord(PLAIN_MATERIAL, "Plain material", itemType=item.ITEM_TYPE_MATERIAL),
        itemRecord(SPECIAL_DS, "Special", itemType=item.ITEM_TYPE_SPECIAL_DS),
        itemRecord(POTION, "Potion")])


def tearDownModule():
    _contexts.close()
    sx.stopDevice()


class RefineCase(unittest.TestCase):
    def setUp(self):
        self.stack = contextlib.ExitStack()
        self.stack.enter_context(sx.pictures())
        self.cells = ItemCells()
        self.mouse = CarryingMouse(results={"isAttached": 0})
        self.chat = sx.Chat()
        self.errors = []
        self.building = False
        self.stack.enter_context(overridden(uidragonsoul, player=self.cells, chat=self.chat))
        self.stack.enter_context(overridden(uidragonsoul.mouseModule, mouseController=self.mouse))
        self.stack.enter_context(overridden(uidragonsoul.uiPrivateShopBuilder,
                                            IsBuildingPrivateShop=lambda: self.building))
        self.stack.enter_context(overridden(dbg, TraceError=self.errors.append))
        self.requests = []
        self.stack.enter_context(overridden(self.cells, SendDragonSoulRefine=lambda *args: self.requests.append(args)))
        self.wnd = self.stack.enter_context(recordedEngineModule(ui, "wndMgr"))
        self.tooltip = RecordingStandIn()
        self.window = Refine()
        self.window.SetItemToolTip(self.tooltip)
        self.window.Show()

    def tearDown(self):
        constInfo.SET_ITEM_QUESTION_DIALOG_STATUS(0)
        self.window.Destroy()
        self.window = None
        self.stack.close()
        gc.collect()

    def private(self, name):
        return getattr(self.window, "_DragonSoulRefineWindow__" + name)

    def drop(self, window, position, slot, count=1):
        slotType = player.SLOT_TYPE_DRAGON_SOUL_INVENTORY if window == DS else player.SLOT_TYPE_INVENTORY
        self.mouse.carry(slotType, position, count)
        self.private("SelectRefineEmptySlot")(slot)

    def mode(self, refineType):
        # A click presses the button, then runs its toggle-down event.
        button = self.window.refineChoiceButtonDict[refineType]
        button.Down()
        button.OnToggleDown()

    def popup(self):
        dialog = self.window.wndPopupDialog
        text = dialog.GetChild("message").GetText() if dialog.IsShow() else None
        dialog.Close()
        return text

    def fee(self):
        return self.window.wndMoney.GetText()

    def baseImages(self):
        shown = {}
        for name, args in self.wnd.calls:
            if name in ("ShowSlotBaseImage", "HideSlotBaseImage") and args[0] == self.window.wndRefineSlot.hWnd:
                shown[args[1]] = name == "ShowSlotBaseImage"
        return shown


class ModesAndSlotsTest(RefineCase):
    def test_layout_and_first_state(self):
        window = self.window
        self.assertEqual(window.wndRefineSlot.GetSlotCount(), SAMPLE.dragon_soul_cube_data.REFINE_SLOT_COUNT)
        self.assertEqual((window.currentRefineType, window.refineSlotLockStartIndex), (Refine.REFINE_TYPE_GRADE, 1))
        self.assertEqual([button.IsDown() for button in window.refineChoiceButtonDict.values()], [True, False, False])
        self.assertEqual(self.fee(), L.NumberToMoneyString(0))
        self.assertEqual(self.baseImages(), {0: False, 1: True, 2: True, 3: True, 4: True})
        self.assertEqual(Refine.DS_SUB_HEADER_DIC, {0: 2, 1: 3, 2: 4})

    def test_mode_switch_gives_pieces_back_and_show_returns_to_grade(self):
        self.cells.put(DS, 3, G0S0, 2)
        self.drop(DS, 3, 0, 2)
        self.assertEqual(self.cells.GetItemCount(DS, 3), 0)
        self.mode(Refine.REFINE_TYPE_STRENGTH)
        self.assertEqual(self.cells.GetItemCount(DS, 3), 2)
        self.assertEqual(self.window.refineItemInfo, {})
        self.assertEqual(self.window.refineSlotLockStartIndex, 2)
        self.assertEqual([button.IsDown() for button in self.window.refineChoiceButtonDict.values()],
                         [False, False, True])
        # The pressed mode's button stays pressed when it is clicked again.
        self.window.refineChoiceButtonDict[Refine.REFINE_TYPE_STRENGTH].OnToggleUp()
        self.assertTrue(self.window.refineChoiceButtonDict[Refine.REFINE_TYPE_STRENGTH].IsDown())
        setSlot = [args[1:6] for name, args in self.wnd.calls if name == "SetSlot"]
        self.assertIn((0, 0, 1, 1), [args[:4] for args in setSlot])
        self.window.Show()
        self.assertEqual(self.window.currentRefineType, Refine.REFINE_TYPE_GRADE)
        self.assertEqual([button.IsDown() for button in self.window.refineChoiceButtonDict.values()],
                         [True, False, False])

    def test_close_gives_back_and_tells_the_server_hide_keeps(self):
        self.cells.put(DS, 3, G0S0, 1)
        self.drop(DS, 3, 0)
        self.window.Hide()
        self.assertEqual((self.cells.GetItemCount(DS, 3), self.requests), (0, []))
        self.window.Show()
        self.assertIn(0, self.window.refineItemInfo)
        self.assertTrue(self.window.OnPressEscapeKey())
        self.assertEqual(self.cells.GetItemCount(DS, 3), 1)
        self.assertEqual(self.requests, [(player.DRAGON_SOUL_REFINE_CLOSE,)])
        self.assertFalse(self.window.IsShow())

    def test_server_answers(self):
        self.cells.put(DS, 3, G0S0, 1)
        self.cells.put(DS, 4, G0S0, 1)
        self.cells.put(DS, 9, G1S0, 1)
        self.drop(DS, 3, 0)
        self.drop(DS, 4, 1)
        for reason in range(
            net.DS_SUB_HEADER_REFINE_FAIL_MAX_REFINE, net.DS_SUB_HEADER_REFINE_FAIL_TOO_MUCH_MATERIAL + 1
        ):
            self.window.RefineFail(reason, DS, 9)
            self.assertEqual(sorted(self.window.refineItemInfo), [0, 1])
            self.assertEqual(self.window.resultItemInfo, {})
        self.window.RefineSucceed(DS, 9)
        self.assertEqual(self.window.refineItemInfo, {})
        self.assertEqual((self.cells.GetItemCount(DS, 3), self.cells.GetItemCount(DS, 4)), (0, 0))
        self.assertEqual(self.window.resultItemInfo, {0: (DS, 9, 1)})
        self.private("OverInResultItem")(0)
        self.assertEqual(self.tooltip.named("SetInventoryItem"), [(9, DS)])
        self.window.RefineFail(net.DS_SUB_HEADER_REFINE_FAIL, DS, 10)
        self.assertEqual(self.window.resultItemInfo, {})

    def test_a_vanished_or_locked_record_is_dropped_at_the_next_redraw(self):
        self.cells.put(DS, 3, G0S0, 1)
        self.cells.put(DS, 4, G0S0, 3)
        self.drop(DS, 3, 0)
        self.drop(DS, 4, 1, 2)
        self.window.refineSlotLockStartIndex = 1
        self.window.Refresh()
        self.assertEqual(self.cells.GetItemCount(DS, 4), 3)
        self.cells.cells.pop((DS, 3))
        self.window.Refresh()
        self.assertEqual(self.window.refineItemInfo, {})
        self.assertEqual(self.window.currentRecipe, {})
        self.assertEqual(self.fee(), L.NumberToMoneyString(0))


class RulesTest(RefineCase):
    def test_vnum_codec(self):
        self.assertEqual(self.private("GetDragonSoulTypeInfo")(123450), -1)
        with overridden(uidragonsoul.item, GetItemType=lambda: item.ITEM_TYPE_DS, SelectItem=lambda vnum: None):
            self.assertEqual(self.private("GetDragonSoulTypeInfo")(123450), (12, 3, 4, 5))
            self.assertEqual(self.private("GetDragonSoulTypeInfo")(123459), (12, 3, 4, 5))
        self.assertEqual(self.private("MakeDragonSoulVnum")(12, 3, 4, 5), 123450)

    def test_grade_mode(self):
        cells = self.cells
        for position, vnum in ((1, G0S0), (2, G0S1), (3, G1S0), (4, POTION), (5, G4S0), (6, SPECIAL_DS)):
            cells.put(DS, position, vnum, 1)
        self.drop(DS, 1, 1)
        self.assertEqual((self.window.refineItemInfo, self.mouse.results["isAttached"]), ({}, 1))
        self.drop(DS, 1, 0)
        self.assertEqual(self.window.refineSlotLockStartIndex, 2)
        self.assertEqual(self.fee(), L.NumberToMoneyString(30000))
        self.drop(DS, 3, 1)
        self.assertEqual(self.popup(), L.DRAGON_SOUL_INVALID_DRAGON_SOUL)
        self.drop(DS, 2, 1)
        self.assertEqual(sorted(self.window.refineItemInfo), [0, 1])
        self.window.Close()
        for position, message in ((4, L.DRAGON_SOUL_IS_NOT_DRAGON_SOUL), (6, L.DRAGON_SOUL_IS_NOT_DRAGON_SOUL),
                                  (5, L.DRAGON_SOUL_CANNOT_REFINE)):
            with self.subTest(position=position):
                self.drop(DS, position, 0)
                self.assertEqual(self.popup(), message)
                self.assertEqual(self.window.refineItemInfo, {})
                self.assertFalse(self.window.currentRecipe)

    def test_step_mode_needs_the_same_step(self):
        self.mode(Refine.REFINE_TYPE_STEP)
        self.cells.put(DS, 1, G0S0, 1)
        self.cells.put(DS, 2, G0S1, 1)
        self.drop(DS, 1, 0)
        self.assertEqual(self.fee(), L.NumberToMoneyString(20000))
        self.drop(DS, 2, 1)
        self.assertEqual(self.popup(), L.DRAGON_SOUL_INVALID_DRAGON_SOUL)

    def test_strength_mode(self):
        self.mode(Refine.REFINE_TYPE_STRENGTH)
        cells = self.cells
        for position, vnum in ((1, G0S0), (2, NORMAL_STONE), (3, BLESSED_STONE), (4, G0S0_MAX), (5, PLAIN_MATERIAL)):
            cells.put(DS if vnum < 100000 or vnum >= 110000 else INV, position, vnum, 1)
        self.drop(DS, 1, 0)
        self.assertEqual(list(self.window.refineItemInfo), [Refine.DRAGON_SOUL_SLOT])
        self.drop(INV, 2, 1)
        self.assertEqual(self.window.refineItemInfo[Refine.REFINE_STONE_SLOT], (INV, 2, 1))
        self.assertEqual(self.fee(), L.NumberToMoneyString(10000))
        self.drop(INV, 3, 0)
        self.assertEqual((self.popup(), self.window.refineItemInfo[0]), (None, (INV, 2, 1)))
        self.drop(INV, 3, 2)
        self.assertEqual(sorted(self.window.refineItemInfo), [0, 1])
        self.assertEqual(self.mouse.results["isAttached"], 1)
        self.mouse.DeattachObject()
        # Taking the refine stone out clears the recipe; another may go in.
        self.private("SelectRefineItemSlot")(0)
        self.assertEqual((self.window.currentRecipe, self.fee()), ({}, L.NumberToMoneyString(0)))
        self.assertEqual(self.cells.GetItemCount(INV, 2), 1)
        self.drop(INV, 3, 0)
        self.assertEqual(self.fee(), L.NumberToMoneyString(20000))
        self.window.Close()
        self.drop(DS, 4, 1)
        self.assertEqual(self.popup(), L.DRAGON_SOUL_CANNOT_REFINE_MORE)
        self.drop(INV, 5, 0)
        self.assertEqual(self.popup(), L.DRAGON_SOUL_NOT_DRAGON_SOUL_REFINE_STONE)

    def test_refused_drops(self):
        self.cells.put(DS, 1, G0S0, 5)
        self.cells.put(INV, 190, G0S0, 1)
        self.drop(DS, 1, 0, 6)
        self.assertEqual(self.errors, ["Exception : __SelectRefineEmptySlot, Invalid attachedItemCount(6). "
                                       "(base pos (5, 1), base itemCount(5))"])
        self.assertEqual(self.cells.GetItemCount(DS, 1), 5)
        self.drop(INV, 190, 0)
        self.mouse.carry(player.SLOT_TYPE_SAFEBOX, 1)
        self.private("SelectRefineEmptySlot")(0)
        self.building = True
        self.drop(DS, 1, 0)
        self.assertEqual(self.window.refineItemInfo, {})
        self.assertEqual(self.chat.lines, [(1, L.MOVE_ITEM_FAILURE_PRIVATE_SHOP)])
        self.building = False
        constInfo.SET_ITEM_QUESTION_DIALOG_STATUS(1)
        self.drop(DS, 1, 0)
        self.assertEqual((self.window.refineItemInfo, self.mouse.results["isAttached"]), ({}, 1))

    def test_a_whole_stack_and_taking_it_back(self):
        self.cells.put(DS, 1, G0S0, 5)
        self.drop(DS, 1, 0, 5)
        self.assertEqual(self.cells.GetItemCount(DS, 1), 0)
        self.mouse.carry(player.SLOT_TYPE_DRAGON_SOUL_INVENTORY, 7)
        self.private("SelectRefineItemSlot")(0)
        self.assertIn(0, self.window.refineItemInfo)
        self.mouse.DeattachObject()
        self.private("SelectRefineItemSlot")(0)
        self.assertEqual(self.cells.GetItemCount(DS, 1), 5)
        self.assertEqual((self.window.refineItemInfo, self.window.refineSlotLockStartIndex), ({}, 1))

    def test_hand_off_and_the_refine_request(self):
        for position in (1, 2, 3):
            self.cells.put(DS, position, G0S0, 1)
        self.window.AutoSetItem((DS, 1), 1)
        self.private("PressDoRefineButton")()
        self.assertEqual((self.popup(), self.requests), (L.DRAGON_SOUL_NOT_ENOUGH_MATERIAL, []))
        self.window.AutoSetItem((DS, 2), 1)
        self.window.AutoSetItem((DS, 3), 1)
        self.assertEqual(sorted(self.window.refineItemInfo), [0, 1])
        self.assertEqual(self.cells.GetItemCount(DS, 3), 1)
        self.private("PressDoRefineButton")()
        self.assertEqual(self.requests, [(player.DS_SUB_HEADER_DO_UPGRADE, {0: (DS, 1, 1), 1: (DS, 2, 1)})])
        # Clicking a filled slot with an item on the cursor changes nothing.
        self.mouse.carry(player.SLOT_TYPE_DRAGON_SOUL_INVENTORY, 3)
        self.private("SelectRefineItemSlot")(1)
        self.assertEqual(sorted(self.window.refineItemInfo), [0, 1])

    def test_previews_follow_the_recipe(self):
        self.cells.put(DS, 1, G0S0, 1)
        del self.wnd.calls[:]
        self.window.Refresh()
        self.assertEqual([args for name, args in self.wnd.calls if name == "SetSlot"], [])
        self.drop(DS, 1, 0)
        previews = [(args[1], args[2], args[-1]) for name, args in self.wnd.calls
                    if name == "SetSlot" and args[0] == self.window.wndRefineSlot.hWnd]
        self.assertIn((1, 0, uidragonsoul._PREVIEW_COLOUR), previews)
        self.private("OverInRefineItem")(1)
        self.private("OverInRefineItem")(0)
        self.assertEqual(self.tooltip.named("SetInventoryItem"), [(1, DS)])


if __name__ == "__main__":
    unittest.main()
