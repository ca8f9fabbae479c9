"""The sash absorption and combination windows: loading and binding, opening, the range check,
drops and removals turned into sash requests, redrawing from the sash state, the price line,
the tooltips and destruction. The sash state is a stand-in holding what the server's answers
would have put there; item numbers come from the real player module's inventory."""
import unittest

import acce
import player
import item
import sysdialogfixture as sx
import gamedatafixture as gd
from sysdialogfixture import ui, overridden, localeInfo

import uiAcce

SASH = 85001
ARMOUR = 11900
RESULT = 85002
MAX = acce.WINDOW_MAX_MATERIALS


def setUpModule():
    sx.startDevice()
    gd.loadItems([gd.itemRecord(SASH, "Sash", item.ITEM_TYPE_COSTUME, item.COSTUME_TYPE_ACCE),
                  gd.itemRecord(RESULT, "Sash+", item.ITEM_TYPE_COSTUME, item.COSTUME_TYPE_ACCE),
                  gd.itemRecord(ARMOUR, "Plate", item.ITEM_TYPE_ARMOR, item.ARMOR_BODY)])


def tearDownModule():
    sx.stopDevice()


class SashState(object):
    """The engine's sash state as the server's answers leave it, with the requests recorded."""
    WINDOW_MAX_MATERIALS = acce.WINDOW_MAX_MATERIALS
    LIMIT_RANGE = acce.LIMIT_RANGE

    def __init__(self):
        self.requests = []
        self.attached = {}
        self.result = (0, 0, 0)
        self.price = 0

    def GetAttachedItem(self, slot):
        return self.attached.get(slot, (0, 0))

    def GetResultItem(self):
        return self.result

    def GetPrice(self):
        return self.price

    def Clear(self):
        self.requests.append(("Clear",))
        self.attached, self.result, self.price = {}, (0, 0, 0), 0

    def Add(self, windowType, cell, slot):
        self.requests.append(("Add", windowType, cell, slot))

    def Remove(self, slot):
        self.requests.append(("Remove", slot))

    def SendRefineRequest(self):
        self.requests.append(("SendRefineRequest",))

    def SendCloseRequest(self):
        self.requests.append(("SendCloseRequest",))


class Position(object):
    """The player module with the main character's position under the test's control."""

    def __init__(self):
        self.position = (5000, 7000, 0)

    def GetMainCharacterPosition(self):
        return self.position

    def __getattr__(self, name):
        return getattr(player, name)


class Mouse(object):
    """What hangs on the mouse, and whether the window dropped it."""

    def __init__(self, slotType=None, slotNumber=0):
        self.attached = slotType is not None
        self.slotType = slotType
        self.slotNumber = slotNumber
        self.dropped = 0

    def isAttached(self):
        return self.attached

    def GetAttachedType(self):
        return self.slotType

    def GetAttachedSlotNumber(self):
        return self.slotNumber

    def DeattachObject(self):
        self.dropped += 1
        self.attached = False


class ToolTip(object):
    def __init__(self):
        self.calls = []

    def __getattr__(self, name):
        return lambda *args: self.calls.append((name,) + args)


class SashWindowTest(unittest.TestCase):
    WINDOWS = (uiAcce.AbsorbWindow, uiAcce.CombineWindow)

    def setUp(self):
        self.state = SashState()
        self.position = Position()
        self.contexts = [sx.pictures(), overridden(uiAcce, acce=self.state, player=self.position)]
        for context in self.contexts:
            context.__enter__()
        self.slotCalls = []
        player.SetItemData(4, SASH, 1)
        player.SetItemData(6, ARMOUR, 1)

    def tearDown(self):
        player.SetItemData(4, 0, 0)
        player.SetItemData(6, 0, 0)
        for context in reversed(self.contexts):
            context.__exit__(None, None, None)

    def load(self, cls):
        window = cls()
        window.LoadWindow()
        window.Hide()
        slot = window.acceSlot
        for name in ("ClearSlot", "SetItemSlot"):
            original = getattr(slot, name)

            def record(*args, name=name, original=original):
                self.slotCalls.append((name,) + args)
                return original(*args)
            setattr(slot, name, record)
        self.addCleanup(window.Hide)
        return window

    def test_loading_binds_the_children_once(self):
        for cls, extra in ((uiAcce.AbsorbWindow, ()), (uiAcce.CombineWindow, ("needMoney", "Result"))):
            with self.subTest(window=cls.__name__):
                window = cls()
                self.assertFalse(window.IsOpened())
                window.Show()
                # Shown but not loaded does not count as opened.
                self.assertFalse(window.IsOpened())
                window.LoadWindow()
                slot = window.acceSlot
                for name in ("titleBar", "btnAccept", "btnCancel", "acceSlot") + extra:
                    self.assertIsNotNone(getattr(window, name), name)
                self.assertIsNone(window.tooltipItem)
                window.LoadWindow()
                self.assertIs(window.acceSlot, slot)
                self.assertTrue(window.IsOpened())
                window.Hide()
                self.assertFalse(window.IsOpened())

    def test_a_missing_layout_aborts_with_the_window_tag(self):
        for cls, tag in ((uiAcce.AbsorbWindow, "Acce_AbsorbtionWindow.LoadDialog.LoadScript"),
                         (uiAcce.CombineWindow, "Acce_CombineWindow.LoadDialog.LoadScript")):
            with self.subTest(window=cls.__name__):
                aborted = []

                class Abort(Exception):
                    pass

                def abort(text):
                    aborted.append(text)
                    raise Abort()
                import exception
                with overridden(exception, Abort=abort), overridden(cls, _LAYOUT="uiscript/no_such_layout.py"):
                    with self.assertRaises(Abort):
                        cls().LoadWindow()
                self.assertEqual(aborted, [tag])

    def test_opening_clears_the_slots_and_centres(self):
        absorb = self.load(uiAcce.AbsorbWindow)
        self.state.price = 0
        absorb.Open()
        self.assertTrue(absorb.IsOpened())
        self.assertEqual(self.slotCalls, [("ClearSlot", 0), ("ClearSlot", 1), ("ClearSlot", 2)])
        # The absorption window leaves the engine's state to the server's opening answer.
        self.assertEqual(self.state.requests, [])

        self.slotCalls.clear()
        combine = self.load(uiAcce.CombineWindow)
        self.state.price = 0
        combine.Open()
        self.assertEqual(combine.needMoney.GetText(), localeInfo.ACCE_REFINE_COST % 0)
        self.assertEqual(self.state.requests, [("Clear",)])
        self.assertEqual(self.slotCalls, [("ClearSlot", 0), ("ClearSlot", 1), ("ClearSlot", 2)])
        (x, y) = combine.GetGlobalPosition()
        self.assertEqual((x, y), ((ui.wndMgr.GetScreenWidth() - combine.GetWidth()) // 2,
                                  (ui.wndMgr.GetScreenHeight() - combine.GetHeight()) // 2))

    def test_the_range_check_asks_once_per_opening(self):
        window = self.load(uiAcce.AbsorbWindow)
        window.Open()
        cases = [((5999, 7999, 50), 0), ((4001, 6001, 0), 0), ((6000, 7000, 0), 1), ((9000, 9000, 0), 1),
                 ((5000, 8000, 0), 1)]
        for position, closes in cases:
            with self.subTest(position=position):
                self.position.position = position
                window.OnUpdate()
                self.assertEqual(self.state.requests.count(("SendCloseRequest",)), closes)
        self.position.position = (5000, 7000, 0)
        window.Open()
        self.position.position = (3999, 7000, 0)
        window.OnUpdate()
        self.assertEqual(self.state.requests.count(("SendCloseRequest",)), 2)

    def test_drops_become_add_requests_only_from_the_inventory(self):
        window = self.load(uiAcce.CombineWindow)
        window.Open()
        self.state.requests.clear()
        cases = [
            # (what hangs on the mouse, target slot, request, dropped)
            (Mouse(player.SLOT_TYPE_INVENTORY, 4), 0, [("Add", player.INVENTORY, 4, 0)], 1),
            (Mouse(player.SLOT_TYPE_INVENTORY, 6), 1, [("Add", player.INVENTORY, 6, 1)], 1),
            (Mouse(player.SLOT_TYPE_QUICK_SLOT, 3), 0, [], 1),
            (Mouse(player.SLOT_TYPE_INVENTORY, 4), MAX, [], 0),
            (Mouse(), 0, [], 0),
        ]
        for mouse, slot, requests, dropped in cases:
            with self.subTest(slot=slot, type=mouse.slotType):
                self.state.requests.clear()
                with overridden(uiAcce.mouseModule, mouseController=mouse):
                    window.OnSelectEmptySlot(slot)
                self.assertEqual(self.state.requests, requests)
                self.assertEqual(mouse.dropped, dropped)

    def test_removals_skip_the_result_slot(self):
        window = self.load(uiAcce.AbsorbWindow)
        for slot, requests, dropped in ((0, [("Remove", 0)], 1), (1, [("Remove", 1)], 1), (MAX, [], 0)):
            with self.subTest(slot=slot):
                self.state.requests.clear()
                mouse = Mouse(player.SLOT_TYPE_INVENTORY, 9)
                with overridden(uiAcce.mouseModule, mouseController=mouse):
                    window.OnSelectItemSlot(slot)
                self.assertEqual(self.state.requests, requests)
                self.assertEqual(mouse.dropped, dropped)

    def test_buttons_escape_and_accept_send_requests(self):
        window = self.load(uiAcce.AbsorbWindow)
        window.Open()
        window.btnAccept.CallEvent()
        window.btnCancel.CallEvent()
        self.assertTrue(window.OnPressEscapeKey())
        self.assertEqual(self.state.requests, [("SendRefineRequest",), ("SendCloseRequest",), ("SendCloseRequest",)])
        # The window waits for the server's close answer.
        self.assertTrue(window.IsShow())
        tip = ToolTip()
        window.SetItemToolTip(tip)
        window.Close()
        self.assertFalse(window.IsShow())
        self.assertEqual(tip.calls, [("HideToolTip",)])

    def test_refresh_draws_what_the_engine_holds(self):
        cases = [
            # (attached slots, result number, slot calls after the clears)
            ({0: (1, 4)}, RESULT, [("SetItemSlot", 0, SASH, 0)]),
            ({0: (1, 4), 1: (1, 6)}, RESULT,
             [("SetItemSlot", 0, SASH, 0), ("SetItemSlot", 1, ARMOUR, 0), ("SetItemSlot", 2, RESULT, 0)]),
            ({0: (1, 4), 1: (1, 6)}, 0, [("SetItemSlot", 0, SASH, 0), ("SetItemSlot", 1, ARMOUR, 0)]),
            ({1: (1, 6)}, RESULT, [("SetItemSlot", 1, ARMOUR, 0), ("SetItemSlot", 2, RESULT, 0)]),
            ({}, RESULT, []),
        ]
        window = self.load(uiAcce.AbsorbWindow)
        for attached, result, drawn in cases:
            with self.subTest(attached=attached, result=result):
                self.state.attached, self.state.result = attached, (result, 5, 25)
                self.slotCalls.clear()
                window.Refresh(3)
                self.assertEqual([call for call in self.slotCalls if call[0] == "SetItemSlot"], drawn)
                self.assertEqual([call for call in self.slotCalls if call[0] == "ClearSlot"],
                                 [("ClearSlot", 2), ("ClearSlot", 0), ("ClearSlot", 1)])

    def test_the_combination_price_follows_every_refresh(self):
        window = self.load(uiAcce.CombineWindow)
        window.Open()
        for price in (250000, 0, 1999999999):
            with self.subTest(price=price):
                self.state.price = price
                window.Refresh(4)
                self.assertEqual(window.needMoney.GetText(), localeInfo.ACCE_REFINE_COST % price)

    def test_result_tooltips(self):
        cases = [
            (uiAcce.AbsorbWindow, {0: (1, 4), 1: (1, 6)},
             [("ClearToolTip",), ("SetInventoryItem", 4), ("SetAcceResultAbsItem", 4, 6)]),
            (uiAcce.AbsorbWindow, {0: (1, 4)}, []),
            (uiAcce.CombineWindow, {0: (1, 4)},
             [("ClearToolTip",), ("SetInventoryItem", 4), ("SetAcceResultItem", 4)]),
            (uiAcce.CombineWindow, {1: (1, 6)}, []),
        ]
        for cls, attached, calls in cases:
            with self.subTest(window=cls.__name__, attached=attached):
                window = self.load(cls)
                tip = ToolTip()
                window.SetItemToolTip(tip)
                self.state.attached = attached
                window.OnOverInItem(MAX)
                self.assertEqual(tip.calls, calls)
                tip.calls.clear()
                window.OnOverInItem(0)
                self.assertEqual(tip.calls, [("SetInventoryItem", 4)] if 0 in attached else [])
                tip.calls.clear()
                window.OnOverOutItem()
                self.assertEqual(tip.calls, [("HideToolTip",)])
        # Without a tooltip the handlers do nothing.
        window = self.load(uiAcce.AbsorbWindow)
        window.OnOverInItem(MAX)
        window.OnOverOutItem()

    def test_destroying_drops_the_children(self):
        absorb = self.load(uiAcce.AbsorbWindow)
        absorb.Open()
        absorb.Destroy()
        for name in ("titleBar", "btnAccept", "btnCancel", "acceSlot"):
            self.assertIsNone(getattr(absorb, name))
        self.assertEqual((absorb.PositionOut, absorb.PositionStartX, absorb.PositionStartY), (0, 0, 0))
        self.assertEqual(self.state.requests, [])

        combine = self.load(uiAcce.CombineWindow)
        combine.Open()
        self.state.requests.clear()
        self.state.attached = {0: (1, 4)}
        combine.Destroy()
        # The combination window leaves the engine's sash state reset, and sends nothing.
        self.assertEqual(self.state.requests, [("Clear",)])
        for name in ("needMoney", "Result", "acceSlot"):
            self.assertIsNone(getattr(combine, name))


if __name__ == "__main__":
    unittest.main()
