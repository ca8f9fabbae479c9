"""The mouse controller: attaching items, skills, emotions, quick-slot entries and money, their
icon and count under the cursor, the drop call-backs, and the cursor shapes in software and
hardware cursor mode. Engine calls the controller makes for icons go to recording stand-ins;
the cursor images are real pictures loaded by the engine."""
import gc
import unittest

import app
import grpImage
import player
import controlfixture as fx
import phasefixture as px
from uifixture import ui, overridden

import mouseModule


class IconEngine(object):
    """The item, skill, image and window-manager calls of the controller: icons are numbered
    handles of a given size; released handles are recorded."""

    def __init__(self, iconSize=(32, 32), itemSize=(1, 2)):
        self.calls = px.Calls()
        self.iconSize = iconSize
        self.itemSize = itemSize
        self.nextHandle = 100
        self.released = []
        self.failing = set()

    def newHandle(self, kind):
        if kind in self.failing:
            raise RuntimeError("Cannot get icon image by 7")
        self.nextHandle += 1
        self.calls.calls.append(("icon", kind, self.nextHandle))
        return self.nextHandle

    # item
    def SelectItem(self, index):
        self.calls.calls.append(("SelectItem", index))

    def GetIconInstance(self):
        return 0 if "empty item" in self.failing else self.newHandle("item")

    def GetItemSize(self):
        return self.itemSize

    def DeleteIconInstance(self, handle):
        self.released.append(handle)

    # skill
    def GetIconInstanceNew(self, index, grade):
        self.calls.calls.append(("GetIconInstanceNew", index, grade))
        return self.newHandle("skill")

    # grpImage
    def GenerateFromHandle(self, image):
        return self.newHandle("emotion")

    def Generate(self, name):
        self.calls.calls.append(("Generate", name))
        return self.newHandle("image")

    def GetWidth(self, handle):
        return self.iconSize[0]

    def GetHeight(self, handle):
        return self.iconSize[1]

    def Delete(self, handle):
        self.released.append(handle)

    def SetDiffuseColor(self, handle, *colour):
        self.calls.calls.append(("SetDiffuseColor", handle) + colour)

    def SetPosition(self, handle, x, y):
        self.calls.calls.append(("SetPosition", handle, x, y))

    def Render(self, handle):
        self.calls.calls.append(("Render", handle))

    # wndMgr
    def AttachIcon(self, *args):
        self.calls.calls.append(("AttachIcon",) + args)

    def SetAttachingFlag(self, flag):
        self.calls.calls.append(("SetAttachingFlag", flag))


class PlayerStandIn(object):
    """The slot constants of the real player module and the slot queries the controller asks."""

    def __init__(self, quickSlots=None):
        self.quickSlots = quickSlots or {}

    def __getattr__(self, name):
        return getattr(player, name)

    def GetSkillGrade(self, slot):
        return 2

    def GetSkillIndex(self, slot):
        return 40 + slot

    def GetEmotionIconImage(self, emotion):
        return 900 + emotion

    def GetItemIndex(self, position):
        return 27001

    def GetGlobalQuickSlot(self, slot):
        return self.quickSlots.get(slot, (player.SLOT_TYPE_NONE, 0))


class CountLine(object):
    def __init__(self):
        self.number = None
        self.shown = False
        self.position = None

    def SetNumber(self, number):
        self.number = number

    def Show(self):
        self.shown = True

    def Hide(self):
        self.shown = False

    def SetPosition(self, x, y):
        self.position = (x, y)


class AttachedObjectTest(unittest.TestCase):
    def setUp(self):
        self.engine = IconEngine()
        self.player = PlayerStandIn({3: (player.SLOT_TYPE_INVENTORY, 5), 4: (player.SLOT_TYPE_SKILL, 1),
                                     6: (player.SLOT_TYPE_EMOTION, 2)})
        self.stack = [overridden(mouseModule, item=self.engine, skill=self.engine, grpImage=self.engine,
                                 wndMgr=self.engine, player=self.player)]
        for context in self.stack:
            context.__enter__()
        self.controller = mouseModule.CMouseController()
        self.controller.countNumberLine = CountLine()
        del self.engine.calls.calls[:]

    def tearDown(self):
        for context in reversed(self.stack):
            context.__exit__(None, None, None)

    def test_a_new_controller_holds_nothing(self):
        controller = self.controller
        self.assertEqual((controller.isAttached(), controller.AttachedType, controller.AttachedItemIndex,
                          controller.AttachedSlotNumber, controller.AttachedIconHandle), (False, -1, -1, -1, 0))
        self.assertEqual((controller.GetAttachedType(), controller.GetAttachedSlotNumber(),
                          controller.GetAttachedItemIndex(
        ), controller.GetAttachedItemCount(), controller.GetAttachedOwner()), (player.SLOT_TYPE_NONE, 0, 0, 0, 0))
        self.assertFalse(controller.IsAttachedMoney())
        self.assertEqual(controller.GetAttachedMoneyAmount(), 0)
        self.assertEqual(controller.curCursorImage, 0)
        self.assertFalse(hasattr(controller, "GetAttachedChequeAmount"))

    def test_each_slot_type_makes_its_icon(self):
        cases = [
            (player.SLOT_TYPE_INVENTORY, 9, 27002, ("icon", "item"), (1, 2)),
            (player.SLOT_TYPE_SAFEBOX, 9, 27002, ("icon", "item"), (1, 2)),
            (player.SLOT_TYPE_DRAGON_SOUL_INVENTORY, 9, 27002, ("icon", "item"), (1, 2)),
            (player.SLOT_TYPE_BOOK_INVENTORY, 9, 27002, ("icon", "item"), (1, 2)),
            (player.SLOT_TYPE_SWITCHBOT, 9, 27002, ("icon", "item"), (1, 2)),
            (player.SLOT_TYPE_OFFLINESHOP, 9, 27002, ("icon", "item"), (1, 2)),
            (player.SLOT_TYPE_SKILL, 9, 33, ("icon", "skill"), (1, 1)),
            (player.SLOT_TYPE_EMOTION, 9, 2, ("icon", "emotion"), (1, 1)),
            (player.SLOT_TYPE_QUICK_SLOT, 3, 77, ("icon", "item"), (1, 2)),
            (player.SLOT_TYPE_QUICK_SLOT, 4, 77, ("icon", "skill"), (1, 1)),
            (player.SLOT_TYPE_QUICK_SLOT, 6, 77, ("icon", "emotion"), (1, 1)),
        ]
        for slotType, slot, index, icon, size in cases:
            with self.subTest(slotType=slotType, slot=slot):
                del self.engine.calls.calls[:]
                self.controller.AttachObject("owner", slotType, slot, index, 3)
                self.assertTrue(self.controller.isAttached())
                made = [call[:2] for call in self.engine.calls.calls if call[0] == "icon"]
                self.assertEqual(made, [icon])
                # The window manager gets the caller's numbers, not the quick slot's.
                self.assertEqual(self.engine.calls.named("AttachIcon"), [(slotType, index, slot) + size])
                self.assertEqual(self.controller.GetAttachedItemCount(), 3)
                self.controller.DeattachObject()

    def test_the_skill_icon_takes_the_grade_of_its_slot(self):
        self.controller.AttachObject(None, player.SLOT_TYPE_SKILL, 9, 33)
        self.assertEqual(self.engine.calls.named("GetIconInstanceNew"), [(33, 2)])
        self.controller.DeattachObject()
        self.controller.AttachObject(None, player.SLOT_TYPE_QUICK_SLOT, 4, 0)
        self.assertEqual(self.engine.calls.named("GetIconInstanceNew")[-1], (41, 2))

    def test_without_an_icon_the_controller_detaches_at_once(self):
        cases = [(player.SLOT_TYPE_QUICK_SLOT, 8), (player.SLOT_TYPE_EXCHANGE_OWNER, 1)]
        for slotType, slot in cases:
            with self.subTest(slotType=slotType):
                del self.engine.calls.calls[:]
                self.controller.AttachObject(None, slotType, slot, 5)
                self.assertFalse(self.controller.isAttached())
                self.assertEqual(self.engine.calls.named("SetAttachingFlag"), [(False,)])
                self.assertEqual(self.engine.calls.named("AttachIcon"), [])

    def test_an_item_without_an_icon_handle_detaches_before_its_size_is_read(self):
        self.engine.failing.add("empty item")
        self.engine.itemSize = None
        self.controller.AttachObject(None, player.SLOT_TYPE_INVENTORY, 2, 11)
        self.assertFalse(self.controller.isAttached())

    def test_the_count_shows_from_two_on(self):
        for count, shown, number in ((0, False, ""), (1, False, ""), (2, True, "2"), (500, True, "500")):
            with self.subTest(count=count):
                self.controller.AttachObject(None, player.SLOT_TYPE_INVENTORY, 1, 11, count)
                line = self.controller.countNumberLine
                self.assertEqual((line.shown, line.number), (shown, number))
                self.controller.DeattachObject()
                self.assertFalse(line.shown)

    def test_the_icon_follows_the_mouse_at_half_opacity_with_the_count_above(self):
        for iconSize, iconAt, countAt in (((32, 32), (84, 184), (100, 181)), ((33, 32), (84, 184), (100, 181)),
                                          ((31, 45), (85, 178), (100, 175))):
            with self.subTest(iconSize=iconSize):
                self.engine.iconSize = iconSize
                self.controller.AttachObject(None, player.SLOT_TYPE_INVENTORY, 1, 11, 2)
                handle = self.controller.AttachedIconHandle
                del self.engine.calls.calls[:]
                self.controller.Update(100, 200)
                self.assertEqual(self.engine.calls.calls, [("SetDiffuseColor", handle, 1.0, 1.0, 1.0, 0.5),
                                                           ("SetPosition", handle) + iconAt])
                self.assertEqual(self.controller.countNumberLine.position, countAt)
                self.controller.Render()
                self.assertEqual(self.engine.calls.named("Render"), [(handle,)])
                self.controller.DeattachObject()

    def test_nothing_attached_update_only_stores_the_position(self):
        self.controller.Update(7, 9)
        self.controller.Render()
        self.assertEqual(self.engine.calls.calls, [])
        self.assertEqual((self.controller.x, self.controller.y), (7, 9))

    def test_every_icon_is_released_once(self):
        # A detach, a second attach over the first and a failed attach each release the icon.
        self.controller.AttachObject(None, player.SLOT_TYPE_INVENTORY, 1, 11)
        first = self.controller.AttachedIconHandle
        self.controller.AttachObject(None, player.SLOT_TYPE_SKILL, 2, 33)
        second = self.controller.AttachedIconHandle
        self.controller.DeattachObject()
        self.controller.DeattachObject()
        self.assertEqual(self.engine.released, [first, second])
        self.controller.AttachMoney(None, player.SLOT_TYPE_INVENTORY, 10)
        money = self.controller.AttachedIconHandle
        self.controller.AttachObject(None, player.SLOT_TYPE_EMOTION, 1, 2)
        emotion = self.controller.AttachedIconHandle
        self.controller.AttachObject(None, player.SLOT_TYPE_QUICK_SLOT, 8, 2)
        self.assertEqual(self.engine.released[2:], [money, emotion])

    def test_money(self):
        self.controller.AttachMoney("inventory", player.SLOT_TYPE_INVENTORY, 500)
        self.assertEqual(self.engine.calls.named("Generate"), [("icon/item/money.tga",)])
        self.assertEqual(
            self.engine.calls.named("AttachIcon"), [
                (player.SLOT_TYPE_INVENTORY, player.ITEM_MONEY, -1, 1, 1)])
        self.assertTrue(self.controller.IsAttachedMoney())
        self.assertEqual((self.controller.GetAttachedMoneyAmount(), self.controller.GetAttachedSlotNumber(),
                          self.controller.GetAttachedOwner()), (500, -1, "inventory"))
        self.assertEqual(self.controller.countNumberLine.number, "500")
        # A single coin shows no count, not the one shown before.
        self.controller.AttachMoney("inventory", player.SLOT_TYPE_INVENTORY, 1)
        self.assertFalse(self.controller.countNumberLine.shown)
        self.controller.DeattachObject()
        self.assertFalse(self.controller.IsAttachedMoney())
        self.assertEqual(self.controller.AttachedItemIndex, player.ITEM_MONEY)

    def test_the_cheque_system_adds_the_cheque_methods_and_icon(self):
        with overridden(app, ENABLE_CHEQUE_SYSTEM=1):
            module = reloadedMouseModule()
        with overridden(app, ENABLE_CHEQUE_SYSTEM=1), \
                overridden(module, item=self.engine, skill=self.engine, grpImage=self.engine, wndMgr=self.engine,
                           player=self.player):
            controller = module.CMouseController()
            controller.AttachMoney(None, player.SLOT_TYPE_INVENTORY, 0, 3)
            self.assertEqual(self.engine.calls.named("Generate")[-2:],
                             [("icon/item/money.tga",), ("icon/item/80020.tga",)])
            self.assertEqual((controller.GetAttachedChequeAmount(), controller.GetAttachedChequeCount(),
                              controller.GetAttachedMoneyAmount(), controller.GetAttachedSlotNumber()), (3, 3, 0, -1))
            controller.AttachMoney(None, player.SLOT_TYPE_INVENTORY, 500, 3)
            self.assertEqual(self.engine.calls.named("Generate")[-1], ("icon/item/money.tga",))
            controller.DeattachObject()
            self.assertEqual(controller.GetAttachedChequeAmount(), 0)

    def test_the_last_attached_slot_number(self):
        controller = self.controller
        controller.AttachObject(None, player.SLOT_TYPE_INVENTORY, 5, 11)
        controller.DeattachObject()
        self.assertEqual(controller.GetLastAttachedSlotNumber(), 5)
        controller.AttachObject(None, player.SLOT_TYPE_INVENTORY, 5, 11)
        controller.AttachObject(None, player.SLOT_TYPE_INVENTORY, 7, 11)
        self.assertEqual(controller.GetLastAttachedSlotNumber(), 5)
        controller.DeattachObject()
        controller.AttachObject(None, player.SLOT_TYPE_INVENTORY, 5, 11)
        controller.DeattachObject()
        controller.AttachObject(None, player.SLOT_TYPE_INVENTORY, 7, 11)
        self.assertEqual(controller.GetLastAttachedSlotNumber(), -1)

    def test_call_backs(self):
        controller, runs = self.controller, []
        controller.SetCallBack("INVENTORY", lambda: runs.append("drop"))
        controller.AttachObject(None, player.SLOT_TYPE_SHOP, 1, 11)
        controller.RunCallBack("INVENTORY", "ignored", 5)
        self.assertEqual(runs, ["drop"])
        self.assertTrue(controller.isAttached())
        controller.DeattachObject()
        controller.AttachObject(None, player.SLOT_TYPE_SHOP, 1, 11)
        controller.RunCallBack("INVENTORY")
        self.assertEqual(runs, ["drop"])
        self.assertFalse(controller.isAttached())
        controller.AttachObject(None, player.SLOT_TYPE_SHOP, 1, 11)
        controller.SetCallBack("INVENTORY")
        controller.RunCallBack("INVENTORY")
        self.assertTrue(controller.isAttached())
        with self.assertRaises(TypeError):
            controller.callbackDict["INVENTORY"](key=1)

    def test_destroy_drops_the_call_backs_and_the_count_line(self):
        self.controller.AttachObject(None, player.SLOT_TYPE_INVENTORY, 1, 11)
        self.controller.SetCallBack("INVENTORY")
        self.controller.Destroy()
        self.assertEqual((self.controller.callbackDict, self.controller.countNumberLine), ({}, None))


class FailingAttachTest(unittest.TestCase):
    def test_a_failing_icon_query_is_logged_and_leaves_the_object_attached_without_icon(self):
        engine = IconEngine()
        engine.failing.add("skill")
        errors = []
        with overridden(mouseModule, item=engine, skill=engine, grpImage=engine, wndMgr=engine,
                        player=PlayerStandIn()), \
                overridden(mouseModule.dbg, TraceError=errors.append):
            controller = mouseModule.CMouseController()
            controller.AttachObject(None, player.SLOT_TYPE_SKILL, 1, 33)
            self.assertTrue(controller.isAttached())
            self.assertEqual(controller.AttachedIconHandle, 0)
            self.assertEqual(errors, ["mouseModule.py: AttachObject : Cannot get icon image by 7"])
            self.assertEqual(engine.calls.named("AttachIcon"), [])
            controller.Update(5, 5)
            controller.Render()
            self.assertEqual(engine.calls.named("Render"), [])


class WindowManagerDetachTest(unittest.TestCase):
    def test_the_window_manager_dropping_the_icon_detaches_the_controller(self):
        import wndMgr
        engine = IconEngine()
        with overridden(mouseModule, item=engine, skill=engine, grpImage=engine, player=PlayerStandIn()):
            controller = mouseModule.CMouseController()
            wndMgr.SetMouseHandler(controller)
            try:
                controller.SetCallBack("INVENTORY")
                controller.AttachObject(None, player.SLOT_TYPE_INVENTORY, 4, 11)
                self.assertTrue(controller.isAttached())
                wndMgr.DeattachIcon()
                self.assertFalse(controller.isAttached())
                self.assertEqual((controller.callbackDict, controller.GetLastAttachedSlotNumber()), ({}, 4))
                self.assertEqual(len(engine.released), 1)
            finally:
                wndMgr.SetMouseHandler(None)


def reloadedMouseModule():
    """The module body run anew, so that its class reads the switches set now."""
    import importlib
    import sys
    saved = {name: module for name, module in sys.modules.items() if name.lower() == "mousemodule"}
    for name in saved:
        del sys.modules[name]
    try:
        return importlib.import_module("mouseModule")
    finally:
        for name in [name for name in sys.modules if name.lower() == "mousemodule"]:
            del sys.modules[name]
        sys.modules.update(saved)


class CursorTest(unittest.TestCase):
    """Real cursor pictures; the application's cursor functions answer from a stand-in."""

    @classmethod
    def setUpClass(cls):
        fx.startDevice(64, 64)
        px.drawCursorPictures(missing=("cursor_door",))

    @classmethod
    def tearDownClass(cls):
        gc.collect()
        fx.stopDevice()

    def controller(self, software, shown=1, liar=0):
        self.appCalls = px.Calls({"IsShowCursor": lambda: shown, "IsLiarCursorOn": lambda: liar})
        self.stack = [overridden(mouseModule.systemSetting, IsSoftwareCursor=lambda: software),
                      overridden(app, SetCursor=self.appCalls.SetCursor, IsShowCursor=self.appCalls.IsShowCursor,
                                 IsLiarCursorOn=self.appCalls.IsLiarCursorOn)]
        for context in self.stack:
            context.__enter__()
        self.addCleanup(lambda: [context.__exit__(None, None, None) for context in reversed(self.stack)])
        controller = mouseModule.CMouseController()
        self.assertTrue(controller.Create())
        self.addCleanup(controller.Destroy)
        return controller

    def test_create_loads_fifteen_images_and_asks_for_the_normal_cursor(self):
        controller = self.controller(software=1)
        self.assertEqual(sorted(controller.cursorDict), list(range(15)))
        self.assertEqual(len({id(image) for image in controller.cursorDict.values()}), 15)
        self.assertEqual(controller.cursorPosDict[app.HVSIZE], (-16, -16))
        self.assertEqual(self.appCalls.named("SetCursor"), [(app.NORMAL,)])
        self.assertIsInstance(controller.countNumberLine, ui.NumberLine)
        self.assertFalse(controller.countNumberLine.IsShow())

    def test_shapes_and_offsets(self):
        controller = self.controller(software=1)
        files = {cursorNum: name for cursorNum, name, offset in mouseModule._CURSOR_TABLE}
        self.assertEqual((files[app.MAGIC], files[app.TARGET]), (files[app.CHAIR], files[app.ATTACK]))
        cases = [(app.HSIZE, app.HSIZE, (84, 184)), (app.TALK, app.TALK, (100, 200)),
                 (app.MAGIC, app.MAGIC, (100, 200)), (app.TARGET, app.TARGET, (100, 200)),
                 # The door picture is missing: the normal image at the door's offset.
                 (app.DOOR, app.NORMAL, (100, 200))]
        for cursorNum, shownAs, position in cases:
            with self.subTest(cursor=cursorNum):
                controller.ChangeCursor(cursorNum)
                self.assertEqual(grpImage.GetWidth(controller.curCursorImage.handle), 32)
                self.assertIs(controller.curCursorImage, controller.cursorDict[shownAs])
                self.assertEqual(
                    (controller.x + controller.cursorPosX + 100, controller.y + controller.cursorPosY + 200), position
                )

    def test_an_unknown_cursor_number_shows_the_normal_image_and_keeps_the_offset(self):
        controller = self.controller(software=1)
        errors = []
        controller.ChangeCursor(app.VSIZE)
        with overridden(mouseModule.dbg, TraceError=errors.append):
            controller.ChangeCursor(99)
        self.assertEqual(errors, ["mouseModule.MouseController.SetCursor [99]"])
        self.assertIs(controller.curCursorImage, controller.cursorDict[app.NORMAL])
        self.assertEqual((controller.cursorPosX, controller.cursorPosY), (-16, -16))

    def test_the_cursor_is_drawn_by_mode(self):
        cases = [
            # software, shown, substitute cursor on: drawn
            (1, 1, 0, True), (1, 0, 0, False), (0, 1, 0, False), (0, 0, 1, True), (0, 0, 0, False),
        ]
        for software, shown, liar, drawn in cases:
            with self.subTest(software=software, shown=shown, liar=liar):
                controller = self.controller(software, shown, liar)
                controller.ChangeCursor(app.HSIZE)
                rendered = []
                image = controller.curCursorImage
                with overridden(image, Render=lambda: rendered.append(image.handle)):
                    controller.Update(100, 200)
                    controller.Render()
                self.assertEqual(rendered != [], drawn)

    def test_a_missing_picture_leaves_an_image_without_handle_released_once(self):
        errors = []
        with overridden(mouseModule.dbg, TraceError=errors.append):
            image = mouseModule.CursorImage("d:/quor vuva/ui/cursor/nothing.sub")
        self.assertFalse(image.IsImage())
        self.assertEqual(len(errors), 1)
        self.assertIn("nothing.sub", errors[0])
        image.SetPosition(1, 2)
        image.Render()
        loaded = mouseModule.CursorImage(px.CURSOR + "cursor.sub")
        handle = loaded.handle
        loaded.DeleteImage()
        loaded.DeleteImage()
        self.assertEqual(loaded.handle, 0)
        del loaded
        gc.collect()
        with self.assertRaises(Exception):
            grpImage.GetWidth(handle)


if __name__ == "__main__":
    unittest.main()
