"""The dragon soul, crafting cube, renewed cube and switchbot windows in the
form the interface and the game window use: built over the real `ui` module and window manager,
driven with the calls those callers make, with chosen engine answers where the engine's state
for them cannot be seeded here."""
import unittest

from interfacefixture import EngineView
import sysdialogfixture as sx
from uifixture import overridden

import app
import cube_renewal
import dbg
import item
import localeInfo
import player
import switchbot
import ui

import uicube
import uicuberenewal
import uidragonsoul
import uiswitchbot

def setUpModule():
    sx.startDevice()


def tearDownModule():
    sx.stopDevice()


class Errors(object):
    """Collects the error log lines written while it is active."""

    def __init__(self):
        self.lines = []
        self.context = overridden(dbg, TraceError=self.lines.append)

    def __enter__(self):
        self.context.__enter__()
        return self.lines

    def __exit__(self, *args):
        self.context.__exit__(*args)


class ToolTip(object):
    def __init__(self):
        self.calls = []

    def HideToolTip(self):
        self.calls.append("HideToolTip")

    def SetInventoryItem(self, slot, window):
        self.calls.append(("SetInventoryItem", slot, window))


class DragonSoulTest(unittest.TestCase):
    def test_decks_highlights_and_links(self):
        window = uidragonsoul.DragonSoulWindow()
        refine = uidragonsoul.DragonSoulRefineWindow()
        window.SetDragonSoulRefineWindow(refine)
        refine.SetInventoryWindows("inventory", window)
        self.assertIsNone(window.GetActivatedDeck())
        window.ActivateDragonSoulByExtern(1)
        self.assertEqual(window.GetActivatedDeck(), 1)
        window.DeactivateDragonSoul()
        self.assertIsNone(window.GetActivatedDeck())
        for slot in (4, 9, 4):
            window.HighlightSlot(slot)
        self.assertEqual(window.highlightedSlots, [4, 9])
        window.RefreshItemSlot()
        window.RefreshStatus()

        tooltip = ToolTip()
        window.SetItemToolTip(tooltip)
        window.Show()
        window.Close()
        self.assertFalse(window.IsShow())
        self.assertEqual(tooltip.calls, ["HideToolTip"])
        # The refine window is held weakly: it goes with its owner.
        self.assertEqual(window.wndDragonSoulRefine.IsShow(), refine.IsShow())
        window.Destroy()
        refine.Destroy()

    def test_refine_answers_reset_the_refine_slots(self):
        refine = uidragonsoul.DragonSoulRefineWindow()
        refine.refineItemInfo = {0: (player.DRAGON_SOUL_INVENTORY, 3, 1)}
        refine.RefineFail(2, player.DRAGON_SOUL_INVENTORY, 3)
        self.assertEqual(refine.GetLastResult(), ("fail", 2, player.DRAGON_SOUL_INVENTORY, 3))
        self.assertEqual(refine.refineItemInfo, {})
        refine.refineItemInfo = {0: (player.DRAGON_SOUL_INVENTORY, 5, 1)}
        refine.RefineSucceed(player.DRAGON_SOUL_INVENTORY, 8)
        self.assertEqual(refine.GetLastResult(), ("success", player.DRAGON_SOUL_INVENTORY, 8))
        self.assertEqual(refine.refineItemInfo, {})
        refine.Show()
        refine.Close()
        self.assertFalse(refine.IsShow())
        refine.Destroy()


class CubeTest(unittest.TestCase):
    def test_lists_open_close_and_cost(self):
        with Errors() as errors:
            window = uicube.CubeWindow()
            window.LoadWindow()
            result = uicube.CubeResultWindow()
            result.LoadWindow()
        self.assertEqual(errors, ["CubeWindow: the layout UIScript/CubeWindow.py is not available",
                                  "CubeResultWindow: the layout UIScript/CubeResultWindow.py is not available"])
        window.AddCubeResultItem(11, 1)
        window.AddMaterialInfo(0, 0, 30, 2)
        window.AddMaterialInfo(0, 4, 31, 1)
        self.assertEqual(window.cubeResultInfos, [(11, 1)])
        self.assertEqual(window.cubeMaterialInfos[0], [[(30, 2)], [], [], [], [(31, 1)]])
        with self.assertRaises(IndexError):
            window.AddMaterialInfo(0, 5, 32, 1)

        window.UpdateInfo(12345, 11, 1)
        self.assertEqual(window.GetCostText(), localeInfo.NumberToMoneyString(12345))
        window.Open()
        self.assertTrue(window.IsShow())
        self.assertEqual((window.cubeResultInfos, window.cubeMaterialInfos), ([], {}))
        window.AddCubeResultItem(12, 2)
        window.Refresh()
        window.Clear()
        window.Close()
        self.assertFalse(window.IsShow())
        self.assertEqual(window.cubeResultInfos, [])
        self.assertEqual(window.GetCostText(), localeInfo.NumberToMoneyString(0))
        window.Destroy()
        result.Destroy()

    def test_renewed_cube_registers_as_engine_handler(self):
        handlers = []
        with overridden(uicuberenewal, cube_renewal=EngineView(cube_renewal, SetCubeRenewalHandler=handlers.append)):
            with Errors() as errors:
                window = uicuberenewal.CubeRenewalWindows()
        self.assertEqual(handlers, [window])
        self.assertEqual(errors, ["CubeRenewalWindows: the layout uiscript/cuberenewalwindow.py is not available"])
        if app.QEL_ENABLE_CHEST_DROP_INFO:
            owner = ui.Window()
            window.BindInterface(owner)
            self.assertIs(window.interface(), owner)
        window.Destroy()

    def test_renewed_cube_reaches_the_real_engine_module(self):
        with Errors():
            window = uicuberenewal.CubeRenewalWindows()
        window.Hide()
        window.Destroy()


class SwitchbotTest(unittest.TestCase):
    def setUp(self):
        self.pictures = sx.pictures()
        self.pictures.__enter__()

    def tearDown(self):
        self.pictures.__exit__(None, None, None)

    def test_addon_types_map_the_two_addon_bonuses_to_their_maximum(self):
        self.assertEqual(list(uiswitchbot.ADDON_TYPES.items()),
                         [(item.APPLY_NORMAL_HIT_DAMAGE_BONUS, 61), (item.APPLY_SKILL_DAMAGE_BONUS, 30)])

    def test_redraw_from_the_engine(self):
        attributes = {(0, 0, 0): (5, 10), (0, 1, 2): (7, 3), (2, 0, 0): (9, 1)}
        active = {2}
        view = EngineView(switchbot, GetAttribute=lambda slot, alt, index: attributes.get((slot, alt, index), (0, 0)),
                          IsActive=lambda slot: int(slot in active))
        with overridden(uiswitchbot, switchbot=view):
            window = uiswitchbot.SwitchbotWindow()
            window.SetItemToolTip(ToolTip())
            window.Open()
            self.assertTrue(window.IsShow())
            empty = localeInfo.SWITCHBOT_EMPTY_ATTR
            self.assertEqual(window.GetAttributeRowTexts(0), ["5: 10", empty, empty, empty, empty])
            self.assertEqual(window.GetAttributeRowTexts(1), [empty, empty, "7: 3", empty, empty])
            self.assertEqual(window.GetStateText(), localeInfo.SWITCHBOT_STOP)
            window._SwitchbotWindow__SelectItemTab(2)
            self.assertEqual(window.GetSelectedSlot(), 2)
            self.assertEqual(window.GetAttributeRowTexts(0)[0], "9: 1")
            self.assertEqual(window.GetStateText(), localeInfo.SWITCHBOT_ACTIVE)
            attributes[(2, 0, 0)] = (9, 4)
            window.RefreshSwitchbotItem(2)
            self.assertEqual(window.GetAttributeRowTexts(0)[0], "9: 4")
        window.Close()
        self.assertFalse(window.IsShow())
        window.Destroy()

    def test_real_engine_module_with_an_empty_switchbot(self):
        window = uiswitchbot.SwitchbotWindow()
        window.Open()
        self.assertEqual(window.GetAttributeRowTexts(0), [localeInfo.SWITCHBOT_EMPTY_ATTR] * uiswitchbot.ATTR_SLOT_COUNT)
        window.RefreshSwitchbotItem(switchbot.SLOT_COUNT - 1)
        window.Close()
        window.Destroy()


if __name__ == "__main__":
    unittest.main()
