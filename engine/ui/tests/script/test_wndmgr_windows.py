"""wndMgr: constants, registration, handles and the methods of every window."""
import gc
import sys
import unittest

import wndMgr


def read_error_log():
    sys.stderr.flush()
    with open("Temp/syserr.txt", "rb") as f:
        return f.read()


class Owner:
    """A script owner of a native window."""


class WindowCase(unittest.TestCase):
    def setUp(self):
        wndMgr.SetScreenSize(800, 600)
        self.owners = []
        self.handles = []

    def tearDown(self):
        for handle in self.handles:
            wndMgr.Destroy(handle)

    def make(self, register=wndMgr.Register, layer="UI", x=0, y=0, width=0, height=0):
        owner = Owner()
        handle = register(owner, layer)
        self.assertIsInstance(handle, int)
        self.assertNotEqual(handle, 0)
        self.owners.append(owner)
        self.handles.append(handle)
        wndMgr.SetWindowPosition(handle, x, y)
        wndMgr.SetWindowSize(handle, width, height)
        return handle


class ConstantsTest(unittest.TestCase):
    def test_constants(self):
        expected = {
            "SLOT_STYLE_NONE": 0, "SLOT_STYLE_PICK_UP": 1, "SLOT_STYLE_SELECT": 2,
            "TEXT_HORIZONTAL_ALIGN_LEFT": 1, "TEXT_HORIZONTAL_ALIGN_RIGHT": 3, "TEXT_HORIZONTAL_ALIGN_CENTER": 2,
            "TEXT_VERTICAL_ALIGN_TOP": 16, "TEXT_VERTICAL_ALIGN_BOTTOM": 48, "TEXT_VERTICAL_ALIGN_CENTER": 32,
            "HORIZONTAL_ALIGN_LEFT": 0, "HORIZONTAL_ALIGN_CENTER": 1, "HORIZONTAL_ALIGN_RIGHT": 2,
            "VERTICAL_ALIGN_TOP": 0, "VERTICAL_ALIGN_CENTER": 1, "VERTICAL_ALIGN_BOTTOM": 2,
            "RENDERING_MODE_MODULATE": 3,
            "COLOR_TYPE_ORANGE": 0, "COLOR_TYPE_WHITE": 1, "COLOR_TYPE_RED": 2, "COLOR_TYPE_GREEN": 3,
            "COLOR_TYPE_YELLOW": 4, "COLOR_TYPE_SKY": 5, "COLOR_TYPE_PINK": 6,
            "HILIGHTSLOT_ACCE": 0, "HILIGHTSLOT_CHANGE_LOOK": 1, "HILIGHTSLOT_AURA": 2, "HILIGHTSLOT_CUBE": 3,
            "HILIGHTSLOT_MAX": 4,
        }
        for name, value in expected.items():
            with self.subTest(name=name):
                self.assertEqual(getattr(wndMgr, name), value)


class RegistrationTest(WindowCase):
    def test_unknown_layer_gives_no_window(self):
        self.assertIsNone(wndMgr.Register(Owner(), "NOWHERE"))
        self.assertEqual(wndMgr.RegisterSlotWindow(Owner(), "NOWHERE"), 0)

    def test_handles_are_never_reused(self):
        first = self.make()
        wndMgr.Destroy(first)
        second = self.make()
        self.assertNotEqual(first, second)
        # The destroyed handle names nothing, even though a new window exists.
        self.assertIsNone(wndMgr.GetWindowWidth(first))
        self.assertIn(b"is not a live window handle", read_error_log())

    def test_destroying_unknown_or_destroyed_handles_is_a_no_op(self):
        handle = self.make()
        wndMgr.Destroy(handle)
        for stale in (handle, 0, 123456789, -5):
            with self.subTest(handle=stale):
                self.assertIsNone(wndMgr.Destroy(stale))

    def test_window_goes_with_its_owner(self):
        owner = Owner()
        handle = wndMgr.Register(owner, "UI")
        self.assertEqual(wndMgr.GetWindowWidth(handle), 0)
        del owner
        gc.collect()
        self.assertIsNone(wndMgr.GetWindowWidth(handle))

    def test_owner_in_a_cycle_is_collected_with_its_window(self):
        owner = Owner()
        owner.me = owner
        owner.hWnd = wndMgr.Register(owner, "UI")
        handle = owner.hWnd
        del owner
        gc.collect()
        self.assertIsNone(wndMgr.IsShow(handle))

    def test_owners_that_cannot_be_watched_are_kept_until_destroyed(self):
        owner = ("a", "tuple")  # no weak references to tuples
        before = sys.getrefcount(owner)
        handle = wndMgr.Register(owner, "UI")
        self.assertEqual(sys.getrefcount(owner), before + 1)
        wndMgr.Destroy(handle)
        self.assertEqual(sys.getrefcount(owner), before)
        plain = wndMgr.Register(None, "UI")
        self.assertEqual(wndMgr.IsShow(plain), 0)
        wndMgr.Destroy(plain)

    def test_bad_window_arguments_answer_none(self):
        handle = self.make(width=10, height=10)
        for call in (
            lambda: wndMgr.GetWindowWidth(0),
            lambda: wndMgr.GetWindowWidth("x"),
            lambda: wndMgr.GetWindowWidth(),
            lambda: wndMgr.SetWindowSize(handle, "a", 1),
            lambda: wndMgr.SetWindowSize(handle, 5),
        ):
            with self.subTest(call=call):
                self.assertIsNone(call())
        self.assertEqual(wndMgr.GetWindowWidth(handle), 10)

    def test_slot_methods_refuse_plain_windows(self):
        handle = self.make()
        self.assertIsNone(wndMgr.AppendSlot(handle, 0, 0, 0, 32, 32))
        self.assertIsNone(wndMgr.GetSlotCount(handle))


class WindowMethodsTest(WindowCase):
    def test_name_and_visibility(self):
        handle = self.make()
        wndMgr.SetName(handle, "inventory")
        self.assertEqual(wndMgr.GetName(handle), "inventory")
        self.assertEqual(wndMgr.IsShow(handle), 0)
        wndMgr.Show(handle)
        self.assertEqual(wndMgr.IsShow(handle), 1)
        wndMgr.Hide(handle)
        self.assertEqual(wndMgr.IsShow(handle), 0)

    def test_add_flag(self):
        handle = self.make()
        wndMgr.AddFlag(handle, "Rtl")
        self.assertEqual(wndMgr.IsRTL(handle), 1)
        wndMgr.AddFlag(handle, "LTR")
        self.assertEqual(wndMgr.IsRTL(handle), 0)
        before = read_error_log()
        wndMgr.AddFlag(handle, "")
        self.assertEqual(read_error_log(), before)
        wndMgr.AddFlag(handle, "sparkly")
        self.assertIn(b"Unknown window flag sparkly", read_error_log())

    def test_geometry(self):
        parent = self.make(x=100, y=50, width=300, height=200)
        child = self.make(x=0, y=0, width=30, height=20)
        wndMgr.SetParent(child, parent)
        self.assertEqual(wndMgr.GetChildCount(parent), 1)
        wndMgr.UpdateRect(child)
        self.assertEqual(wndMgr.GetWindowRect(child), (100, 50, 30, 20))
        wndMgr.SetWindowPosition(child, 10, 5)
        self.assertEqual(wndMgr.GetWindowLocalPosition(child), (10, 5))
        self.assertEqual(wndMgr.GetWindowGlobalPosition(child), (110, 55))
        wndMgr.SetWindowHorizontalAlign(child, wndMgr.HORIZONTAL_ALIGN_RIGHT)
        self.assertEqual(wndMgr.GetWindowGlobalPosition(child), (100 + 300 - 10, 55))
        self.assertEqual((wndMgr.GetWindowWidth(child), wndMgr.GetWindowHeight(child)), (30, 20))

    def test_focus(self):
        first = self.make()
        second = self.make()
        wndMgr.SetFocus(first)
        self.assertEqual(wndMgr.IsFocus(first), 1)
        wndMgr.KillFocus(second)
        self.assertEqual(wndMgr.IsFocus(first), 1)
        wndMgr.KillFocus(first)
        self.assertEqual(wndMgr.IsFocus(first), 0)
        wndMgr.SetFocus(second)
        wndMgr.KillFocus()
        self.assertEqual(wndMgr.IsFocus(second), 0)

    def test_screen_and_mouse(self):
        self.assertEqual((wndMgr.GetScreenWidth(), wndMgr.GetScreenHeight()), (800, 600))
        self.assertIsInstance(wndMgr.GetAspect(), float)
        self.assertEqual(len(wndMgr.GetMousePosition()), 2)
        self.assertEqual(wndMgr.IsDragging(), 0)
        self.assertEqual(wndMgr.GetHyperlink(), "")

    def test_lock_and_unlock(self):
        handle = self.make()
        wndMgr.Lock(handle)
        wndMgr.Unlock()
        self.assertIsNone(wndMgr.SetPickAlways(handle))
        self.assertIsNone(wndMgr.SetWheelTopWindow(handle))
        self.assertIsNone(wndMgr.ClearWheelTopWindow())


if __name__ == "__main__":
    unittest.main()
