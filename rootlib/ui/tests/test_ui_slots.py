"""Slot windows, grid slot windows and slot bars over the real window manager and drawing
device: slots are laid out, filled with real icons, drawn, picked with the mouse, and an icon is
dragged from one slot to another."""
import gc
import os
import sys
import types
import unittest
import weakref

import skill
import wndMgr
import wndMgrTest
import controlfixture as fx
from uifixture import ui, freshUi, overridden

DEVICE_WIDTH, DEVICE_HEIGHT = 200, 140
SKILL_RED, SKILL_GREEN = 200, 201


def writeSkill(index, name, colour):
    # Skill icons live under the asset root; the test's working folder stands for it.
    folder = "d:/quor vuva/ui/skill"
    os.makedirs(folder, exist_ok=True)
    fx.plainPicture("%s/%s.tga" % (folder, name), 32, 32, colour)
    os.makedirs("skill", exist_ok=True)
    with open("skill/%s.txt" % name, "w") as stream:
        stream.write("type\tSUPPORT\nname\t%s\niconfilename\tskill/%s.tga\n" % (name, name))
    skill.RegisterSkill(index, "%s.txt" % name)


def subPicture(name, width, height, colour):
    """A ".sub" sprite over a picture of its own, as the interface packs hold them."""
    folder, base = os.path.split(name)
    os.makedirs(folder, exist_ok=True)
    image = base.replace(".sub", ".tga")
    fx.plainPicture(os.path.join(folder, image), width, height, colour)
    with open(name, "w") as stream:
        stream.write("title subimage\nversion 2.0\nimage %s\nleft 0\ntop 0\nright %d\nbottom %d\n" %
                     (image, width, height))


def setUpModule():
    fx.startDevice(DEVICE_WIDTH, DEVICE_HEIGHT)
    for number, colour in ((1, fx.BLUE), (2, fx.CYAN), (3, fx.MAGENTA), (4, fx.GREY)):
        subPicture("d:/quor vuva/ui/public/slot_cover_button_0%d.sub" % number, 32, 32, colour)
    subPicture("d:/quor vuva/ui/public/slotbutton.sub", 12, 10, fx.YELLOW)
    skill.SetPathName("skill/")
    writeSkill(SKILL_RED, "red", fx.RED)
    writeSkill(SKILL_GREEN, "green", fx.GREEN)


def tearDownModule():
    gc.collect()
    fx.stopDevice()


def icon(skillIndex):
    return skill.GetIconImage(skillIndex)


class ItemStandIn:
    """The item data for a few prototypes: a red icon one cell wide and two high."""

    def __init__(self, known=(1,)):
        self.known = known
        self.selected = []

    def SelectItem(self, vnum):
        self.selected.append(vnum)
        self.current = vnum

    def GetIconImage(self):
        self.check()
        return icon(SKILL_RED)

    def GetItemSize(self):
        self.check()
        return (1, 2)

    def check(self):
        if self.current not in self.known:
            raise RuntimeError("no selected item data")


def grid(columns=5, rows=3, start=0):
    window = ui.GridSlotWindow()
    window.ArrangeSlot(start, columns, rows, 32, 32, 0, 0)
    window.SetPosition(0, 0)
    window.Show()
    return window


def slotAt(window, x, y):
    """The slot number the window reports for a left press at (x, y), or None."""
    pressed = []
    window.SetSelectEmptySlotEvent(lambda n: pressed.append(n))
    window.SetSelectItemSlotEvent(lambda n: pressed.append(n))
    fx.click(x, y)
    fx.moveAway()
    return pressed[0] if pressed else None


class SlotWindowTest(unittest.TestCase):
    def tearDown(self):
        fx.moveAway()
        wndMgr.DeattachIcon()
        gc.collect()

    def test_new_slot_window(self):
        window = ui.SlotWindow()
        self.assertFalse(window.IsShow())
        events = ["eventSelectEmptySlot", "eventSelectItemSlot", "eventUnselectEmptySlot", "eventUnselectItemSlot",
                  "eventUseSlot", "eventOverInItem", "eventOverOutItem", "eventOverEmptySlot",
                  "eventPressedSlotButton"]
        self.assertEqual([getattr(window, name) for name in events], [None] * len(events))
        self.assertEqual((window.GetStartIndex(), window.StartIndex, window.GetSlotCount()), (0, 0, 0))
        window.AppendSlot(7, 0, 0, 32, 32)
        self.assertEqual((window.HasSlot(7), window.HasSlot(8), window.GetSlotCount()), (1, 0, 1))
        window.ClearAllSlot()
        self.assertEqual(window.GetSlotCount(), 0)
        window.SetSlot(7, SKILL_RED, 1, 1, icon(SKILL_RED))
        self.assertEqual(window.HasSlot(7), 0)

    def test_tooltip_switch_leaves_out_the_over_empty_event(self):
        with freshUi({"QEL_ENABLE_INVENTORY_SLOT_TOOLTIP": 0}) as module:
            self.assertFalse(hasattr(module.SlotWindow, "SetOverEmptySlotEvent"))
            self.assertFalse(hasattr(module.SlotWindow, "OnOverEmptySlot"))
            self.assertFalse(hasattr(module.SlotWindow(), "eventOverEmptySlot"))

    def test_appended_slots_are_picked_where_they_lie(self):
        window = ui.SlotWindow()
        window.SetSize(120, 40)
        for number, x in ((4, 0), (9, 40), (2, 80)):
            window.AppendSlot(number, x, 4, 32, 32)
        window.SetPosition(0, 0)
        window.Show()
        self.assertEqual([slotAt(window, x, 10) for x in (5, 45, 85, 36)], [4, 9, 2, None])

    def test_grid_layout(self):
        cases = [
            # arguments, window size, slot and its top-left corner
            ((10, 5, 3, 32, 32, 0, 0), (160, 96), [(10, 0, 0), (11, 32, 0), (15, 0, 32), (24, 128, 64)]),
            ((0, 4, 2, 32, 32, 2, 3), (136, 70), [(0, 0, 0), (5, 34, 35), (7, 102, 35)]),
        ]
        for arguments, size, slots in cases:
            with self.subTest(arguments=arguments):
                window = ui.GridSlotWindow()
                self.assertEqual(window.GetStartIndex(), 0)
                window.ArrangeSlot(*arguments)
                window.SetPosition(0, 0)
                window.Show()
                self.assertEqual((window.GetWidth(), window.GetHeight()), size)
                self.assertEqual(window.GetStartIndex(), arguments[0])
                self.assertEqual(window.GetSlotCount(), arguments[1] * arguments[2])
                for number, x, y in slots:
                    self.assertEqual(slotAt(window, x + 1, y + 1), number)
                    self.assertEqual(slotAt(window, x + 30, y + 30), number)

    def test_arranging_again_replaces_the_grid(self):
        window = grid(5, 3, start=10)
        window.SetSlotBaseImage("d:/quor vuva/ui/skill/green.tga", 1.0, 1.0, 1.0, 1.0)
        window.ArrangeSlot(0, 2, 1, 32, 32, 0, 0)
        self.assertEqual((window.GetSlotCount(), window.HasSlot(10), window.HasSlot(1)), (2, 0, 1))
        fx.frame()
        self.assertTrue(fx.near(fx.pixel(10, 10), fx.BLACK), "the base image went with the old grid")
        window.ArrangeSlot(3, 0, 4, 32, 32, 0, 0)
        self.assertEqual((window.GetSlotCount(), window.GetStartIndex()), (0, 3))

    def test_base_image_is_drawn_under_shown_slots(self):
        window = grid(2, 1)
        window.SetSlotBaseImage("d:/quor vuva/ui/skill/green.tga", 1.0, 1.0, 1.0, 1.0)
        window.ShowSlotBaseImage(1)
        fx.frame()
        self.assertTrue(fx.near(fx.pixel(40, 10), fx.GREEN))
        window.HideSlotBaseImage(1)
        fx.frame()
        self.assertFalse(fx.near(fx.pixel(40, 10), fx.GREEN))

    def test_skill_slots(self):
        window = grid(3, 1)
        window.SetSkillSlot(1, SKILL_RED, 0)
        window.SetSkillSlot(2, 99, 4)
        fx.frame()
        self.assertTrue(fx.near(fx.pixel(40, 10), fx.RED))
        self.assertFalse(fx.near(fx.pixel(72, 10), fx.RED))
        self.assertEqual(slotAt(window, 72, 10), 2)

        selected = []
        window.SetSelectItemSlotEvent(selected.append)
        window.SetSkillSlot(1, 99, 3)
        fx.click(40, 10)
        self.assertEqual(selected, [], "an unknown skill clears the slot")
        window.SetSkillSlot(1, SKILL_GREEN, 2)
        window.SetSkillSlotNew(2, 99, 5, 1)
        fx.frame()
        self.assertTrue(fx.near(fx.pixel(40, 10), fx.GREEN))
        fx.click(40, 10)
        self.assertEqual(selected, [1])

    def test_item_slots(self):
        window = grid(3, 2)
        standIn = ItemStandIn()
        with overridden(ui, item=standIn):
            window.SetItemSlot(1, 1, 3)
            self.assertEqual(standIn.selected, [1, 1])
            fx.frame()
            self.assertTrue(fx.near(fx.pixel(40, 10), fx.RED))
            for count, empty in enumerate((0, None, False), 1):
                window.SetItemSlot(0, 1)
                window.SetItemSlot(0, empty)
                self.assertEqual(standIn.selected, [1, 1] + [1, 1] * count)
            fx.frame()
            self.assertFalse(fx.near(fx.pixel(10, 10), fx.RED))

            # A server item number the item data cannot answer for empties the slot.
            window.SetItemSlot(1, 55)
            fx.frame()
            self.assertFalse(fx.near(fx.pixel(40, 10), fx.RED))

    def test_filling_clears_the_lock(self):
        window = grid(2, 1)
        calls = fx.Recorder()
        window.SetSelectEmptySlotEvent(calls.callback("empty"))
        window.SetSelectItemSlotEvent(calls.callback("item"))
        window.SetSkillSlot(0, SKILL_RED, 1)
        window.LockSlot(0)
        fx.click(10, 10)
        window.SetSkillSlot(0, SKILL_RED, 1)
        fx.click(10, 10)
        window.LockSlot(0)
        window.UnlockSlot(0)
        fx.click(10, 10)
        self.assertEqual(calls.calls, [("empty", 0), ("item", 0), ("item", 0)])

    def test_activation_and_cool_time(self):
        window = grid(2, 1)
        self.assertEqual(window.GetSlotCoolTime(9), (0.0, 0.0))
        window.SetSkillSlot(0, SKILL_RED, 1)
        window.ActivateSlot(0)
        self.assertEqual((window.IsActivatedSlot(0), window.IsActivatedSlot(1)), (1, 0))
        window.DeactivateSlot(0)
        self.assertEqual(window.IsActivatedSlot(0), 0)
        window.SetSlotCoolTime(0, 5.0, 1.5)
        self.assertEqual(window.GetSlotCoolTime(0), (5.0, 1.5))
        window.SetSlotCoolTime(1, 4.0)
        self.assertEqual(window.GetSlotCoolTime(1)[1], 0.0)

    def test_emotion_slots(self):
        window = grid(2, 1)
        standIn = types.ModuleType("player")
        standIn.GetEmotionIconImage = lambda index: icon(SKILL_GREEN) if index == 3 else 0
        saved = sys.modules.get("player")
        sys.modules["player"] = standIn
        try:
            window.SetEmotionSlot(0, 3)
            window.SetEmotionSlot(1, 4)
            fx.frame()
            self.assertTrue(fx.near(fx.pixel(10, 10), fx.GREEN))
            self.assertFalse(fx.near(fx.pixel(40, 10), fx.GREEN))
        finally:
            if saved is None:
                del sys.modules["player"]
            else:
                sys.modules["player"] = saved

    def test_emotion_slot_without_an_icon_is_cleared(self):
        window = grid(2, 1)
        window.SetSkillSlot(0, SKILL_RED, 1)
        window.SetEmotionSlot(0, 3)
        fx.frame()
        self.assertFalse(fx.near(fx.pixel(10, 10), fx.RED))

    def test_slot_bar_is_a_sunken_bar(self):
        bar = ui.SlotBar()
        bar.SetSize(40, 20)
        self.assertFalse(bar.IsShow())
        self.assertEqual((bar.GetWidth(), bar.GetHeight()), (40, 20))
        self.assertTrue(bar.hWnd)


class SlotEventTest(unittest.TestCase):
    def setUp(self):
        self.window = grid(3, 1)
        self.window.SetSkillSlot(0, SKILL_RED, 1)
        self.window.SetSkillSlot(1, SKILL_GREEN, 1)
        # The grid learns which cells its contents cover when it is refreshed.
        self.window.RefreshSlot()
        self.calls = fx.Recorder()
        window, calls = self.window, self.calls
        window.SetSelectEmptySlotEvent(calls.callback("selectEmpty"))
        window.SetSelectItemSlotEvent(calls.callback("selectItem"))
        window.SetUnselectEmptySlotEvent(calls.callback("unselectEmpty"))
        window.SetUnselectItemSlotEvent(calls.callback("unselectItem"))
        window.SetUseSlotEvent(calls.callback("use"))
        window.SetOverInItemEvent(calls.callback("overIn"))
        window.SetOverOutItemEvent(calls.callback("overOut"))
        window.SetOverEmptySlotEvent(calls.callback("overEmpty"))
        window.SetPressedSlotButtonEvent(calls.callback("pressedButton"))
        fx.moveAway()

    def tearDown(self):
        fx.moveAway()
        wndMgr.DeattachIcon()
        self.window = None
        gc.collect()

    def test_buttons(self):
        for x in (10, 72):
            fx.click(x, 10)
            wndMgrTest.RightButtonDown(x, 10)
        wndMgrTest.LeftButtonDoubleClick(10, 10)
        wndMgrTest.LeftButtonDoubleClick(72, 10)
        fx.moveAway()
        self.assertEqual([call for call in self.calls.calls if not call[0].startswith("over")],
                         [("selectItem", 0), ("unselectItem", 0), ("selectEmpty", 2), ("unselectEmpty", 2),
                          ("use", 0)])

    def test_mouse_over(self):
        for x in (5, 20, 40, 72, 100, 150, 170):
            fx.move(x, 10)
        self.assertEqual(self.calls.calls, [("overIn", 0), ("overIn", 1), ("overOut",), ("overEmpty", 2),
                                            ("overOut",)])

    def test_refresh_repeats_the_over_events(self):
        fx.move(10, 10)
        self.window.RefreshSlot()
        self.assertEqual(self.calls.calls, [("overIn", 0), ("overOut",), ("overIn", 0)])

    def test_switched_off_events_call_nothing(self):
        self.window.SetUseSlotEvent(None)
        self.window.SetOverOutItemEvent(0)
        wndMgrTest.LeftButtonDoubleClick(10, 10)
        self.window.OnOverOutItem()
        with self.assertRaises(TypeError):
            self.window.OnOverOutItem(3)
        self.assertEqual(self.calls.calls, [])

    def test_drag_an_icon_to_another_slot(self):
        window = self.window
        picked = []

        def pickUp(slotNumber):
            # What the mouse controller does for a picked-up item.
            wndMgr.AttachIcon(0, SKILL_RED, slotNumber, 1, 1)
            picked.append(slotNumber)
            self.calls.calls.append(("pickUp", slotNumber))

        def putDown(slotNumber):
            window.SetSkillSlot(slotNumber, SKILL_RED, 1)
            window.ClearSlot(picked[-1])
            window.RefreshSlot()
            wndMgr.DeattachIcon()
            self.calls.calls.append(("putDown", slotNumber))

        window.SetSelectItemSlotEvent(pickUp)
        window.SetSelectEmptySlotEvent(putDown)
        fx.press(10, 10)
        fx.move(80, 12)
        fx.release(80, 12)
        self.assertEqual(self.calls.calls, [("overIn", 0), ("pickUp", 0), ("overOut",), ("overOut",),
                                            ("overEmpty", 2), ("overOut",), ("overIn", 2), ("putDown", 2)])
        fx.moveAway()
        fx.frame()
        self.assertFalse(fx.near(fx.pixel(10, 10), fx.RED))
        self.assertTrue(fx.near(fx.pixel(80, 12), fx.RED))

    def test_cover_button_with_its_defaults(self):
        window = self.window
        window.SetCoverButton(0)
        fx.frame()
        self.assertTrue(fx.near(fx.pixel(10, 10), fx.BLUE))
        # The left button passes through to the slot.
        fx.click(10, 10)
        self.assertIn(("selectItem", 0), self.calls.calls)
        window.DisableCoverButton(0)
        self.calls.calls.clear()
        fx.click(10, 10)
        self.assertNotIn(("selectItem", 0), self.calls.calls)
        window.EnableCoverButton(0)
        fx.click(10, 10)
        self.assertIn(("selectItem", 0), self.calls.calls)

    def test_slot_buttons(self):
        window = self.window
        window.AppendSlotButton(
            "d:/quor vuva/ui/public/slotbutton.sub",
            "d:/quor vuva/ui/public/slotbutton.sub",
            "d:/quor vuva/ui/public/slotbutton.sub")
        window.ShowSlotButton(1)
        fx.frame()
        self.assertTrue(fx.near(fx.pixel(32 + 5, 19 + 5), fx.YELLOW))
        self.assertFalse(fx.near(fx.pixel(5, 19 + 5), fx.YELLOW))
        fx.click(32 + 5, 19 + 5)
        self.assertIn(("pressedButton", 1), self.calls.calls)
        window.HideAllSlotButton()
        fx.frame()
        self.assertFalse(fx.near(fx.pixel(32 + 5, 19 + 5), fx.YELLOW))

    def test_slot_buttons_go_only_to_slots_that_exist(self):
        window = ui.SlotWindow()
        window.SetSize(80, 40)
        window.AppendSlotButton(
            "d:/quor vuva/ui/public/slotbutton.sub",
            "d:/quor vuva/ui/public/slotbutton.sub",
            "d:/quor vuva/ui/public/slotbutton.sub")
        window.AppendSlot(0, 0, 0, 32, 32)
        window.ShowSlotButton(0)
        window.SetPosition(0, 0)
        window.Show()
        fx.frame()
        self.assertFalse(fx.near(fx.pixel(5, 19 + 5), fx.YELLOW))

    def test_safe_button_event(self):
        cases = [
            ("LEFT", "EMPTY", ["eventSelectEmptySlot"]),
            ("LEFT", "EXIST", ["eventSelectItemSlot"]),
            ("LEFT", "ALWAYS", ["eventSelectEmptySlot", "eventSelectItemSlot"]),
            ("RIGHT", "EMPTY", ["eventUnselectEmptySlot"]),
            ("RIGHT", "EXIST", ["eventUnselectItemSlot"]),
            ("RIGHT", "ALWAYS", ["eventUnselectEmptySlot", "eventUnselectItemSlot"]),
            ("LEFT", "always", []),
            ("left", "EMPTY", []),
            ("MIDDLE", "EMPTY", []),
        ]
        names = ["eventSelectEmptySlot", "eventSelectItemSlot", "eventUnselectEmptySlot", "eventUnselectItemSlot"]
        owner = fx.Recorder()
        for button, state, expected in cases:
            with self.subTest(button=button, state=state):
                window = ui.SlotWindow()
                window.SAFE_SetButtonEvent(button, state, owner.Method)
                self.assertEqual([name for name in names if getattr(window, name) is not None], expected)
                if len(expected) == 2:
                    self.assertIsNot(getattr(window, expected[0]), getattr(window, expected[1]))

    def test_safe_button_event_does_not_keep_the_owner(self):
        owner = fx.Recorder()
        self.window.SAFE_SetButtonEvent("LEFT", "ALWAYS", owner.Method)
        fx.click(10, 10)
        fx.click(72, 10)
        self.assertEqual(owner.calls, [("Method", 0), ("Method", 2)])
        alive = weakref.ref(owner)
        del owner
        gc.collect()
        self.assertIsNone(alive())


if __name__ == "__main__":
    unittest.main()
