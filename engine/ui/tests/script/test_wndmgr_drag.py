"""wndMgr: an inventory built by a script, an icon dragged between slots with the mouse, and the
drawn slots checked on a screenshot."""
import os
import shutil
import tempfile
import unittest

import grp
import grp_fixture as fx
import wndMgr
import wndMgrTest


def setUpModule():
    fx.start()


def tearDownModule():
    wndMgrTest.Update()
    fx.stop()


class SlotOwner:
    """The script side of a slot window: records its events; picks items up as the mouse
    controller would."""

    def __init__(self, name, events, slot_type=1):
        self.name = name
        self.events = events
        self.slot_type = slot_type
        self.items = {}

    def record(self, event, *args):
        self.events.append((self.name, event) + args)

    def OnSelectItemSlot(self, slot):
        self.record("OnSelectItemSlot", slot)
        if not wndMgr.IsDragging():
            wndMgr.AttachIcon(self.slot_type, self.items[slot], slot, 1, 1)

    def OnSelectEmptySlot(self, slot):
        self.record("OnSelectEmptySlot", slot)

    def OnOverInItem(self, slot):
        self.record("OnOverInItem", slot)

    def OnOverOutItem(self):
        self.record("OnOverOutItem")

    def OnOverEmptySlot(self, slot):
        self.record("OnOverEmptySlot", slot)

    def OnUseSlot(self, slot):
        self.record("OnUseSlot", slot)

    def OnUnselectItemSlot(self, slot):
        self.record("OnUnselectItemSlot", slot)


class MouseController:
    def __init__(self, events):
        self.events = events

    def DeattachObject(self):
        self.events.append(("mouse", "DeattachObject"))


def centre(x0, y0, column, row):
    return x0 + column * 32 + 16, y0 + row * 32 + 16


class DragTest(unittest.TestCase):
    def setUp(self):
        wndMgr.SetScreenSize(fx.WIDTH, fx.HEIGHT)
        wndMgrTest.SetResolution(fx.WIDTH, fx.HEIGHT)
        self.events = []
        self.mouse = MouseController(self.events)
        wndMgr.SetMouseHandler(self.mouse)

        self.inventory_owner = SlotOwner("inventory", self.events)
        self.inventory = wndMgr.RegisterGridSlotWindow(self.inventory_owner, "UI")
        wndMgr.ArrangeSlot(self.inventory, 0, 2, 2, 32, 32, 0, 0)
        wndMgr.SetSlotType(self.inventory, 1)
        wndMgr.SetWindowPosition(self.inventory, 0, 0)
        wndMgr.Show(self.inventory)

        self.belt_owner = SlotOwner("belt", self.events)
        self.belt = wndMgr.RegisterSlotWindow(self.belt_owner, "UI")
        wndMgr.SetWindowPosition(self.belt, 64, 0)
        wndMgr.SetWindowSize(self.belt, 64, 32)
        wndMgr.AppendSlot(self.belt, 0, 0, 0, 32, 32)
        wndMgr.AppendSlot(self.belt, 1, 32, 0, 32, 32)
        wndMgr.Show(self.belt)

        self.inventory_owner.items[0] = 27001
        wndMgr.SetSlot(self.inventory, 0, 27001, 1, 1, 0)
        wndMgr.RefreshSlot(self.inventory)

    def tearDown(self):
        wndMgr.DeattachIcon()
        wndMgr.SetMouseHandler(None)
        wndMgr.Destroy(self.inventory)
        wndMgr.Destroy(self.belt)
        wndMgrTest.Update()

    def press_and_drag(self, start, end):
        wndMgrTest.MouseMove(*start)
        wndMgrTest.LeftButtonDown(*start)
        wndMgrTest.MouseMove(*end)
        wndMgrTest.LeftButtonUp(*end)

    def test_icon_dragged_from_the_inventory_to_the_belt(self):
        self.press_and_drag(centre(0, 0, 0, 0), centre(64, 0, 1, 0))
        self.assertIn(("inventory", "OnSelectItemSlot", 0), self.events)
        self.assertEqual([e for e in self.events if e[1] == "OnSelectEmptySlot"], [("belt", "OnSelectEmptySlot", 1)])
        self.assertEqual(wndMgr.IsDragging(), 1)

        # The belt's owner takes the item: the icon is dropped and the belt slot filled.
        wndMgr.SetSlot(self.belt, 1, 27001, 1, 1, 0)
        wndMgr.ClearSlot(self.inventory, 0)
        wndMgr.DeattachIcon()
        self.assertEqual(self.events[-1], ("mouse", "DeattachObject"))
        wndMgr.SelectSlot(self.belt, 1)
        self.assertEqual(wndMgr.IsSelectedSlot(self.belt, 1), 1)

    def test_release_over_no_slot_drops_the_icon(self):
        # Inside the inventory window, below its last row of slots.
        wndMgr.SetWindowSize(self.inventory, 64, 80)
        self.press_and_drag(centre(0, 0, 0, 0), (40, 75))
        self.assertEqual(self.events[-1], ("mouse", "DeattachObject"))

    def test_hover_and_double_click(self):
        wndMgrTest.MouseMove(*centre(0, 0, 0, 0))
        wndMgrTest.MouseMove(*centre(0, 0, 1, 0))
        wndMgrTest.LeftButtonDoubleClick(*centre(0, 0, 1, 0))
        wndMgrTest.MouseMove(*centre(0, 0, 0, 0))
        wndMgrTest.LeftButtonDoubleClick(*centre(0, 0, 0, 0))
        inventory = [e[1:] for e in self.events if e[0] == "inventory"]
        self.assertEqual(inventory, [("OnOverInItem", 0), ("OnOverOutItem",), ("OnOverEmptySlot", 1),
                                     ("OnOverInItem", 0), ("OnUseSlot", 0)])

    def test_owner_dropped_by_the_script_takes_its_window_along(self):
        owner = SlotOwner("gone", self.events)
        handle = wndMgr.RegisterSlotWindow(owner, "UI")
        wndMgr.AppendSlot(handle, 0, 0, 0, 32, 32)
        wndMgr.SetWindowPosition(handle, 0, 64)
        wndMgr.SetWindowSize(handle, 32, 32)
        wndMgr.Show(handle)
        del owner
        wndMgrTest.MouseMove(16, 80)
        wndMgrTest.LeftButtonDown(16, 80)
        wndMgrTest.Update()
        self.assertEqual([e for e in self.events if e[0] == "gone"], [])
        self.assertIsNone(wndMgr.GetSlotCount(handle))


class ScreenshotTest(unittest.TestCase):
    GREEN = 0xFF00FF00

    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="wndmgr-pictures-")
        os.environ["XDG_PICTURES_DIR"] = self.folder
        fx.write_tga("slotbase.tga", 32, 32, self.GREEN)
        wndMgr.SetScreenSize(fx.WIDTH, fx.HEIGHT)
        self.owner = SlotOwner("shot", [])
        self.grid = wndMgr.RegisterGridSlotWindow(self.owner, "UI")
        wndMgr.ArrangeSlot(self.grid, 0, 3, 1, 32, 32, 0, 0)
        wndMgr.SetWindowPosition(self.grid, 16, 16)
        wndMgr.SetSlotBaseImage(self.grid, "slotbase.tga", 1.0, 1.0, 1.0, 1.0)
        wndMgr.HideSlotBaseImage(self.grid, 2)
        wndMgr.SetSlot(self.grid, 1, 27001, 1, 1, 0)
        wndMgr.DisableSlot(self.grid, 1)
        wndMgr.Show(self.grid)

    def tearDown(self):
        del os.environ["XDG_PICTURES_DIR"]
        shutil.rmtree(self.folder, ignore_errors=True)
        wndMgr.Destroy(self.grid)
        wndMgrTest.Update()

    def test_slots_are_drawn(self):
        import grpTestDevice
        grpTestDevice.Clear()
        wndMgrTest.Update()
        wndMgrTest.Render()
        saved, path = grp.SaveScreenShotToPath("slots_")
        self.assertEqual(saved, 1)
        shot = lambda x, y: grpTestDevice.ReadPicturePixel(path, x, y)
        # Slot 0: the base image; slot 1: the base image under the red bar of a disabled
        # item; slot 2: no base image; outside the window: nothing.
        self.assertTrue(fx.near(shot(32, 32), self.GREEN, 24), hex(shot(32, 32)))
        self.assertTrue(fx.near(shot(64, 32), 0xFF4DB300, 24), hex(shot(64, 32)))
        self.assertTrue(fx.near(shot(96, 32), fx.BLACK, 24), hex(shot(96, 32)))
        self.assertTrue(fx.near(shot(8, 70), fx.BLACK, 24), hex(shot(8, 70)))


class PickingHighlightTest(unittest.TestCase):
    def setUp(self):
        import grpTestDevice
        self.device = grpTestDevice
        wndMgr.SetScreenSize(fx.WIDTH, fx.HEIGHT)
        wndMgrTest.SetResolution(fx.WIDTH, fx.HEIGHT)
        self.owner = SlotOwner("grid", [])
        self.grid = wndMgr.RegisterGridSlotWindow(self.owner, "UI")
        wndMgr.ArrangeSlot(self.grid, 0, 3, 1, 32, 32, 0, 0)
        wndMgr.SetWindowPosition(self.grid, 16, 16)
        wndMgr.SetSlotType(self.grid, 1)
        wndMgr.SetSlot(self.grid, 0, 100, 1, 1, 0)
        wndMgr.SetSlot(self.grid, 1, 200, 1, 1, 0)
        wndMgr.RefreshSlot(self.grid)
        wndMgr.Show(self.grid)
        wndMgr.AttachIcon(1, 100, 0, 1, 1)

    def tearDown(self):
        wndMgr.SetAttachingFlag(0)
        wndMgr.Destroy(self.grid)
        wndMgrTest.Update()

    def drawn_at(self, column):
        x, y = centre(16, 16, column, 0)
        wndMgrTest.MouseMove(x, y)
        self.device.Clear()
        wndMgrTest.Render()
        return fx.pixel(x, y)

    def test_free_and_own_cells_are_white_taken_cells_red(self):
        grey, dark_red = 0xFF808080, 0xFF800000
        self.assertTrue(fx.near(self.drawn_at(2), grey, 12), hex(self.drawn_at(2)))
        self.assertTrue(fx.near(self.drawn_at(0), grey, 12), hex(self.drawn_at(0)))
        self.assertTrue(fx.near(self.drawn_at(1), dark_red, 12), hex(self.drawn_at(1)))

    def test_use_mode_marks_the_item_under_the_icon(self):
        wndMgr.SetUseMode(self.grid, 1)
        self.assertTrue(fx.near(self.drawn_at(1), 0xFF800000, 12), hex(self.drawn_at(1)))
        wndMgr.SetUsableItem(self.grid, 1)
        self.assertTrue(fx.near(self.drawn_at(1), 0xFF808000, 12), hex(self.drawn_at(1)))


class WidgetOnDeviceTest(unittest.TestCase):
    """Widget methods whose effect needs pictures or drawing."""

    def setUp(self):
        import grpTestDevice
        self.device = grpTestDevice
        wndMgr.SetScreenSize(fx.WIDTH, fx.HEIGHT)
        self.owner = SlotOwner("widgets", [])
        self.handles = []

    def tearDown(self):
        for handle in self.handles:
            wndMgr.Destroy(handle)
        wndMgrTest.Update()

    def make(self, register, x=20, y=20, width=20, height=20):
        handle = register(self.owner, "UI")
        self.handles.append(handle)
        wndMgr.SetWindowPosition(handle, x, y)
        wndMgr.SetWindowSize(handle, width, height)
        wndMgr.Show(handle)
        return handle

    def centre_after_render(self):
        self.device.Clear()
        wndMgrTest.Render()
        return fx.pixel(30, 30)

    def test_image_box_loads_and_measures(self):
        fx.write_tga("box.tga", 12, 7, fx.RED)
        box = self.make(wndMgr.RegisterImageBox)
        self.assertEqual(wndMgr.GetWidth(box), 0)
        wndMgr.LoadImage(box, "box.tga")
        self.assertEqual((wndMgr.GetWidth(box), wndMgr.GetHeight(box)), (12, 7))
        button = self.make(wndMgr.RegisterButton)
        wndMgr.SetUpVisual(button, "box.tga")
        self.assertEqual(wndMgr.GetUpVisualFileName(button), "box.tga")

    def test_bar3d_needs_three_colours(self):
        bar = self.make(wndMgr.RegisterBar3D)
        self.assertIsNone(wndMgr.SetColor(bar, fx.GREEN))
        self.assertTrue(fx.near(self.centre_after_render(), fx.BLACK, 8))
        wndMgr.SetColor(bar, fx.WHITE, fx.WHITE, fx.RED)
        self.assertTrue(fx.near(self.centre_after_render(), fx.RED, 8))
        wndMgr.Hide(bar)

        plain_bar = self.make(wndMgr.RegisterBar)
        wndMgr.SetColor(plain_bar, fx.BLUE)
        self.assertTrue(fx.near(self.centre_after_render(), fx.BLUE, 8))


if __name__ == "__main__":
    unittest.main()
