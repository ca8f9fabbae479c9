"""The change-look window over the real window manager, item table and player item data, with
the engine's change-look state and requests in a small stand-in: its layout, opening, the cost
text, the material requests and the server's answers, the distance watch and closing."""
import contextlib
import gc
import unittest

import configfixture
import sysdialogfixture as sx
from sysdialogfixture import ui, overridden
from gamedatafixture import itemRecord, loadItems
from gamefixture import RecordingStandIn, recordedEngineModule

import changelook  # noqa: E402
import item  # noqa: E402
import player  # noqa: E402
import uiChangeLook  # noqa: E402

# The real locale module over the sample data set's texts, loaded before the window modules.
L = localeInfo = configfixture.localeInfo
SCROLL, SWORD, POTION = 72326, 19, 27001


def setUpModule():
    sx.startDevice()
    loadItems([itemRecord(SCROLL, "Look scroll"), itemRecord(SWORD, "Sword+9", itemType=item.ITEM_TYPE_WEAPON, size=3),
               itemRecord(POTION, "Potion")])


def tearDownModule():
    sx.stopDevice()


class ChangeLook(RecordingStandIn):
    """The engine's change-look state (material index -> inventory cell, cost) and its requests."""
    WINDOW_MAX_MATERIALS = changelook.WINDOW_MAX_MATERIALS
    SCROLL_VNUM = changelook.SCROLL_VNUM

    def __init__(self):
        RecordingStandIn.__init__(self, attached={}, cost=0)

    def GetAttachedItem(self, index):
        if index in self.attached:
            return (player.INVENTORY, self.attached[index])
        return (0, 0)

    def GetCost(self):
        return self.cost


class Position(object):
    def __init__(self):
        self.x, self.y, self.z = 5000.0, 7000.0, 100.0

    def __call__(self):
        return (self.x, self.y, self.z)


class ChangeLookTest(unittest.TestCase):
    def setUp(self):
        self.stack = contextlib.ExitStack()
        self.stack.enter_context(sx.pictures())
        self.engine = ChangeLook()
        self.position = Position()
        self.stack.enter_context(overridden(uiChangeLook, changelook=self.engine))
        self.stack.enter_context(overridden(uiChangeLook.player, GetMainCharacterPosition=self.position))
        self.mouse = RecordingStandIn(results={"isAttached": 0})
        self.stack.enter_context(overridden(uiChangeLook.mouseModule, mouseController=self.mouse))
        self.tooltip = RecordingStandIn()
        self.wnd = self.stack.enter_context(recordedEngineModule(ui, "wndMgr"))
        for cell, vnum, count in ((4, SWORD, 1), (6, POTION, 7), (9, 0, 0)):
            player.SetItemData(cell, vnum, count)
        self.window = uiChangeLook.ChangeLookWindow()
        self.window.SetItemToolTip(self.tooltip)

    def tearDown(self):
        self.window.Destroy()
        self.window = None
        # The recorded window manager calls name the window: they go before it can be released.
        self.wnd = None
        for cell in (4, 6, 9):
            player.SetItemData(cell, 0, 0)
        gc.collect()
        self.stack.close()

    def requests(self):
        return [call for call in self.engine.calls if call[0] in ("SendCloseRequest", "SendRefineRequest", "Add",
                                                                  "Remove")]

    def shownSlots(self):
        """Which of the three material slots are empty, replayed from the slot calls."""
        hWnd, shown = self.window.slot.hWnd, {}
        for name, args in self.wnd.calls:
            if not args or args[0] != hWnd:
                continue
            if name == "SetSlot":
                shown[args[1]] = args[2]
            elif name == "ClearSlot":
                shown[args[1]] = 0
            elif name == "ClearAllSlot":
                shown = {}
        return [not shown.get(index) for index in range(3)]

    def test_construction_loads_nothing_and_open_loads_the_layout(self):
        self.assertEqual((self.window.isLoaded, self.window.isOpen, self.window.slot), (0, False, None))
        self.assertFalse(self.window.IsShow())
        self.window.Open()
        self.assertEqual((self.window.isLoaded, self.window.isOpen), (1, True))
        self.assertTrue(self.window.IsShow())
        self.assertEqual((self.window.xStart, self.window.yStart), (5000.0, 7000.0))
        self.assertEqual(self.window.titleName.GetText(), uiChangeLook.uiScriptLocale.CHANGELOOK_TITLE)
        self.assertEqual(self.window.accept.GetText(), uiChangeLook.uiScriptLocale.CHANGELOOK_REFINE)
        self.assertEqual(self.window.cancel.GetText(), uiChangeLook.uiScriptLocale.CHANGELOOK_CANCEL)
        self.assertEqual((self.window.GetWidth(), self.window.GetHeight()), (206, 264))
        # Left of the inventory, which an 800 x 600 screen has stand left of the minimap.
        self.assertEqual(tuple(self.window.GetLocalPosition()), (sx.SCREEN_WIDTH - 473 - 136, sx.SCREEN_HEIGHT - 562))
        self.assertEqual([self.window.slot.HasSlot(index) for index in (0, 1, 2, 3)], [1, 1, 1, 0])

    def test_open_after_destroy_loads_and_binds_again(self):
        self.window.Open()
        self.window.Destroy()
        self.assertEqual((self.window.isLoaded, self.window.isOpen, self.window.slot), (0, False, None))
        self.window.AddMaterial(0)
        self.window.RemoveMaterial(0)
        self.window.RefineSuccess()
        self.window.Open()
        self.assertIsNotNone(self.window.slot)
        self.assertTrue(self.window.isOpen)

    def test_the_cost_text(self):
        cost = uiChangeLook.uiScriptLocale.CHANGELOOK_COST
        cases = [({2: 6}, 500000, uiChangeLook.uiScriptLocale.CHANGELOOK_COST_FREE),
                 ({}, 0, cost % "Look scroll"),
                 ({0: 4}, 250000, cost % L.NumberToMoneyString(250000))]
        self.window.Open()
        for attached, money, text in cases:
            with self.subTest(attached=attached, money=money):
                self.engine.attached, self.engine.cost = attached, money
                self.window.RemoveMaterial(1)
                self.assertEqual(self.window.costText.GetText(), text)

    def test_the_servers_answers_fill_and_clear_the_slots(self):
        self.window.Open()
        self.engine.attached = {0: 4, 1: 6, 2: 9}
        for index in range(5):
            self.window.AddMaterial(index)
        self.assertEqual(self.shownSlots(), [False, False, True])
        self.assertEqual(self.tooltip.named("SetInventoryItem"), [(4,), (6,), (9,)])
        self.window.RemoveMaterial(0)
        self.assertEqual(self.shownSlots(), [True, False, True])
        self.window.AddMaterial(0)
        self.window.RemoveMaterial(3)
        self.assertEqual(self.shownSlots(), [True, True, True])
        self.window.AddMaterial(0)
        self.window.AddMaterial(1)
        self.engine.attached, self.engine.cost = {}, 0
        self.window.RefineSuccess()
        self.assertEqual(self.shownSlots(), [True, True, True])
        self.assertEqual(self.window.costText.GetText(), uiChangeLook.uiScriptLocale.CHANGELOOK_COST % "Look scroll")
        self.assertTrue(self.window.IsShow())

    def test_the_slots_keep_their_icons_until_the_next_open(self):
        self.window.Open()
        self.engine.attached = {0: 4}
        self.window.AddMaterial(0)
        self.window.Close()
        self.assertEqual(self.shownSlots(), [False, True, True])
        self.assertFalse(self.window.isOpen)
        self.assertEqual(self.tooltip.calls[-1], ("HideToolTip",))
        self.window.Open()
        self.assertEqual(self.shownSlots(), [True, True, True])
        self.assertEqual(self.requests(), [])

    def test_a_dropped_inventory_item_becomes_an_add_request(self):
        self.window.Open()
        cases = [(0, None, []), (1, player.SLOT_TYPE_INVENTORY, [("Add", player.INVENTORY, 6, 1)]),
                 (1, player.SLOT_TYPE_INVENTORY + 100, [])]
        for attached, slotType, sent in cases:
            with self.subTest(attached=attached, slotType=slotType):
                self.mouse.calls[:], self.engine.calls[:] = [], []
                self.mouse.results.update(isAttached=attached, GetAttachedType=slotType, GetAttachedSlotNumber=6)
                self.window._ChangeLookWindow__OnSelectEmptySlot(1)
                self.assertEqual(self.requests(), sent)
                self.assertEqual(self.mouse.named("DeattachObject"), [()] if attached else [])
        self.assertEqual(self.shownSlots(), [True, True, True])

    def test_a_filled_slot_becomes_a_remove_request_unless_carrying(self):
        self.window.Open()
        self.mouse.results["isAttached"] = 1
        self.window._ChangeLookWindow__OnSelectItemSlot(0)
        self.assertEqual((self.requests(), self.mouse.named("DeattachObject")), ([], []))
        self.mouse.results["isAttached"] = 0
        self.window._ChangeLookWindow__OnSelectItemSlot(0)
        self.assertEqual(self.requests(), [("Remove", 0)])

    def test_accept_refines_and_the_close_controls_only_ask_the_server(self):
        self.window.Open()
        sx.clickAt(self.window.accept, 2, 2)
        self.assertEqual(self.requests(), [("SendRefineRequest",)])
        sx.clickAt(self.window.cancel, 2, 2)
        sx.clickAt(self.window.titleBar.btnClose, 2, 2)
        self.assertIs(self.window.OnPressEscapeKey(), True)
        self.assertEqual(self.requests()[1:], [("SendCloseRequest",)] * 3)
        self.assertTrue(self.window.IsShow())

    def test_the_distance_watch(self):
        self.window.OnUpdate()
        self.assertEqual(self.requests(), [])
        self.window.Open()
        cases = [((6000.0, 8000.0, 100.0), 0), ((4000.0, 6000.0, 9000.0), 0), ((6000.5, 7000.0, 100.0), 1),
                 ((5000.0, 5999.0, 100.0), 1)]
        for (x, y, z), closes in cases:
            with self.subTest(position=(x, y, z)):
                self.engine.calls[:] = []
                self.position.x, self.position.y, self.position.z = x, y, z
                self.window.OnUpdate()
                self.assertEqual(self.requests(), [("SendCloseRequest",)] * closes)

    def test_the_tooltip_follows_the_mouse_over_filled_slots(self):
        self.window.Open()
        self.engine.attached = {1: 6}
        self.window._ChangeLookWindow__OnOverInItem(0)
        self.window._ChangeLookWindow__OnOverInItem(1)
        self.window._ChangeLookWindow__OnOverOutItem()
        self.assertEqual(self.tooltip.calls, [("SetInventoryItem", 6), ("HideToolTip",)])


if __name__ == "__main__":
    unittest.main()
