"""The script window base: native window ownership, forwarders, event dispatch, weak method
references, the destroy decorator with the object cleaner, named children and the leak registry,
against the real window manager."""
import gc
import os
import sys
import unittest
import weakref

import wndMgr
import wndMgrTest
from uifixture import ui, freshUi, overridden, workingFolder, isDestroyedHandle


class Recorder:
    """An owner whose methods record their calls."""

    def __init__(self):
        self.calls = []

    def NoArguments(self):
        self.calls.append(())

    def OneArgument(self, value):
        self.calls.append((value,))
        return value * 2

    def Variadic(self, *args):
        self.calls.append(args)

    def Forget(self):
        return "ran without the receiver"


class DestroyCounting(ui.Window):
    def __init__(self):
        ui.Window.__init__(self)

    @ui.WindowDestroy
    def Destroy(self):
        DestroyCounting.log.append(self)
        return "ignored"

    log = []


class WindowConstructionTest(unittest.TestCase):
    def test_new_window_is_registered_hidden_and_named(self):
        window = ui.Window()
        self.assertIsInstance(window.hWnd, int)
        self.assertNotEqual(window.hWnd, 0)
        self.assertFalse(window.IsShow())
        self.assertEqual(window.GetWindowName(), "NONAME_Window")
        self.assertEqual((window.parentWindow, window.exPos, window.sortIndex), (0, (0, 0), 0))
        self.assertIsNone(window.onMouseWheelEvent)
        self.assertEqual((window.baseX, window.baseY), (0, 0))
        window.Show()
        self.assertTrue(window.IsShow())
        self.assertEqual(window.GetWindowHandle(), window.hWnd)

    def test_handles_are_not_reused(self):
        first = ui.Window()
        handle = first.hWnd
        del first
        second = ui.Window()
        self.assertNotEqual(second.hWnd, handle)

    def test_position_and_size(self):
        parent = ui.Window()
        parent.SetSize(200, 100)
        parent.SetPosition(50, 60)
        window = ui.Window()
        window.SetParent(parent)
        window.SetSize(30, 20)
        window.SetPosition(10, 5)
        self.assertEqual(window.exPos, (0, 0))
        self.assertEqual((window.GetWidth(), window.GetHeight()), (30, 20))
        self.assertEqual(window.GetLocalPosition(), (10, 5))
        self.assertEqual(window.GetGlobalPosition(), (60, 65))
        self.assertEqual((window.GetLeft(), window.GetTop(), window.GetRight(), window.GetBottom()), (10, 5, 40, 25))
        self.assertEqual((window.GetGlobalLeft(), window.GetGlobalTop()), (60, 65))
        self.assertEqual(parent.GetChildCount(), 1)
        for flag in (True, 1):
            window.SetPosition(7, 8, flag)
            self.assertEqual(window.exPos, (7, 8))
        window.SetLeft(3)
        self.assertEqual(window.GetLocalPosition(), (3, 8))

    def test_center_position_rounds_down(self):
        width = wndMgr.GetScreenWidth()
        for windowWidth in (301, width + 1):
            window = ui.Window()
            window.SetSize(windowWidth, 10)
            window.SetCenterPosition()
            self.assertEqual(window.GetLeft(), (width - windowWidth) // 2)

    def test_is_in_position_includes_left_and_top_edges_only(self):
        window = ui.Window()
        window.SetSize(30, 20)
        window.SetPosition(100, 200)
        window.Show()
        cases = [((100, 200), True), ((129, 219), True), ((130, 200), False), ((100, 220), False), ((99, 210), False)]
        for (x, y), expected in cases:
            with self.subTest(x=x, y=y):
                wndMgrTest.MouseMove(x, y)
                self.assertEqual(bool(window.IsInPosition()), expected)

    def test_tolerant_parent_and_proxy(self):
        parent = ui.Window()
        window = ui.Window()
        window.SetParent(parent)
        window.SetParent(None)
        self.assertEqual(parent.GetChildCount(), 1)
        self.assertEqual(window.GetParentProxy(), 0)
        window.SetParentProxy(parent)
        self.assertEqual(window.GetParentProxy().hWnd, parent.hWnd)
        self.assertIsNone(window.SetVisible(1))
        self.assertTrue(window.IsShow())
        window.SetVisible(0)
        self.assertFalse(window.IsShow())
        with self.assertRaises(NotImplementedError):
            window.SetAttachParent(parent)
        with self.assertRaises(AttributeError):
            window.SetParent(object())

    def test_parent_proxy_does_not_keep_the_parent(self):
        parent = ui.Window()
        window = ui.Window()
        window.SetParentProxy(parent)
        watcher = weakref.ref(parent)
        del parent
        self.assertIsNone(watcher())


class DispatchTest(unittest.TestCase):
    def test_dispatchers_call_their_slots(self):
        owner = Recorder()
        window = ui.Window()
        cases = [
            (lambda: window.SetMouseLeftButtonDownEvent(owner.Variadic, 1, 2), window.OnMouseLeftButtonDown, (1, 2)),
            (lambda: window.SetOnMouseLeftButtonUpEvent(owner.Variadic), window.OnMouseLeftButtonUp, ()),
            (lambda: window.SetMouseLeftButtonDoubleClickEvent(owner.Variadic), window.OnMouseLeftButtonDoubleClick,
             ()),
            (lambda: window.SetMouseRightButtonDownEvent(owner.Variadic, "r"), window.OnMouseRightButtonDown, ("r",)),
            (lambda: window.SetMouseRightButtonUpEvent(owner.Variadic, 3), window.OnMouseRightButtonUp, (3,)),
            (lambda: window.SetOverInEvent(owner.Variadic, 1, 2), window.OnMouseOverIn, (1, 2)),
            (lambda: window.SAFE_SetOverInEvent(owner.OneArgument, 4), window.OnMouseOverIn, (4,)),
            (lambda: window.SAFE_SetOverInEvent(owner.Variadic, 4), window.OnMouseOverIn, ()),
            (lambda: window.SetOverOutEvent(owner.Variadic, 5), window.OnMouseOverOut, (5,)),
            (lambda: window.SAFE_SetOverOutEvent(owner.Variadic), window.OnMouseOverOut, ()),
            (lambda: window.SAFE_SetRenderEvent(owner.OneArgument, 6), window.OnRender, (6,)),
        ]
        for setter, dispatcher, expected in cases:
            with self.subTest(dispatcher=dispatcher.__name__):
                owner.calls.clear()
                setter()
                self.assertIsNone(dispatcher())
                self.assertEqual(owner.calls, [expected])

    def test_slots_set_on_one_window_are_its_own(self):
        owner = Recorder()
        window = ui.Window()
        window.SetMouseRightButtonUpEvent(owner.Variadic, 1)
        window.SAFE_SetRenderEvent(owner.Variadic, 2)
        window.SetOverOutEvent(owner.Variadic, 3)
        other = ui.Window()
        for dispatcher in (other.OnMouseRightButtonUp, other.OnRender, other.OnMouseOverOut):
            self.assertIsNone(dispatcher())
        self.assertEqual(owner.calls, [])
        self.assertEqual((other.renderArgs, other.overOutArgs, other.mouseRightButtonUpArgs), (None, None, None))
        window.Destroy()
        self.assertIsNone(window.renderEvent)
        window.OnRender()
        self.assertEqual(owner.calls, [])

    def test_empty_slots_do_nothing(self):
        window = ui.Window()
        for dispatcher in (window.OnMouseLeftButtonDown, window.OnMouseLeftButtonUp, window.OnMouseRightButtonUp,
                           window.OnMouseLeftButtonDoubleClick, window.OnMouseOverIn, window.OnRender):
            self.assertIsNone(dispatcher())
        self.assertIsNone(window.OnMoveWindow(1, 2))
        self.assertIs(window.OnMouseWheel(120), False)
        window.SetMouseWheelEvent(lambda delta: delta > 0)
        self.assertIs(window.OnMouseWheel(120), True)
        window.SetMoveWindowEvent(lambda x, y: calls.append((x, y)))
        calls = []
        window.OnMoveWindow(3, 4)
        self.assertEqual(calls, [(3, 4)])

    def test_mouse_over_setters_do_not_feed_the_dispatchers(self):
        owner = Recorder()
        window = ui.Window()
        window.SetMouseOverInEvent(owner.Variadic, 1)
        window.SetMouseOverOutEvent(owner.Variadic, 2)
        window.SetMouseLeftButtonUpEvent(owner.Variadic, 3)
        window.OnMouseOverIn()
        window.OnMouseOverOut()
        window.OnMouseLeftButtonUp()
        self.assertEqual(owner.calls, [])
        self.assertEqual(window.mouseOverInArgs, (1,))

    def test_clear_render_event(self):
        owner = Recorder()
        window = ui.Window()
        window.SAFE_SetRenderEvent(owner.NoArguments)
        window.ClearRenderEvent()
        self.assertIsNone(window.renderEvent)
        self.assertIsNone(window.renderArgs)
        window.OnRender()
        self.assertEqual(owner.calls, [])

    def test_click_through_the_window_manager(self):
        clicks = []
        window = ui.Window()
        window.SetSize(50, 50)
        window.SetPosition(10, 10)
        window.Show()
        window.SetMouseLeftButtonDownEvent(clicks.append, "down")
        window.SetOnMouseLeftButtonUpEvent(lambda: clicks.append("up"))
        wndMgrTest.MouseMove(20, 20)
        wndMgrTest.LeftButtonDown(20, 20)
        wndMgrTest.LeftButtonUp(20, 20)
        self.assertEqual(clicks, ["down", "up"])


class MemFuncTest(unittest.TestCase):
    def test_argument_passing_follows_the_declared_arguments(self):
        owner = Recorder()
        cases = [(owner.NoArguments, (1, 2), None, [()]), (owner.OneArgument, (5,), 10, [(5,)]),
                 (owner.Variadic, (1, 2), None, [()])]
        for method, arguments, result, calls in cases:
            with self.subTest(method=method.__name__):
                owner.calls.clear()
                self.assertEqual(ui.__mem_func__(method)(*arguments), result)
                self.assertEqual(owner.calls, calls)
        self.assertIsInstance(ui.__mem_func__(owner.OneArgument).call, ui.__mem_func__.__arg_call__)
        self.assertIsInstance(ui.__mem_func__(owner.NoArguments).call, ui.__mem_func__.__noarg_call__)
        with self.assertRaises(TypeError):
            ui.__mem_func__(owner.OneArgument)(5, 6)
        with self.assertRaises(TypeError):
            ui.__mem_func__(owner.OneArgument)(value=5)

    def test_only_bound_methods(self):
        for value in (len, lambda: None, [].append, Recorder.NoArguments):
            with self.subTest(value=value), self.assertRaises(AttributeError):
                ui.__mem_func__(value)

    def test_does_not_keep_its_owner(self):
        owner = Recorder()
        callback = ui.__mem_func__(owner.OneArgument)
        watcher = weakref.ref(owner)
        del owner
        self.assertIsNone(watcher())
        with self.assertRaises(ReferenceError):
            callback(1)

    def test_dead_owner_method_that_ignores_its_receiver_still_runs(self):
        owner = Recorder()
        callback = ui.__mem_func__(owner.Forget)
        del owner
        self.assertEqual(callback(), "ran without the receiver")

    def test_safe_render_event_does_not_keep_a_window_owner(self):
        class Dialog(ui.Window):
            def __init__(self):
                ui.Window.__init__(self)
                self.board = ui.Window()
                self.board.SAFE_SetRenderEvent(self.Draw)

            def Draw(self):
                return self.hWnd

        dialog = Dialog()
        board = dialog.board
        handle = dialog.hWnd
        del dialog
        self.assertTrue(isDestroyedHandle(handle))
        with self.assertRaises(ReferenceError):
            board.OnRender()


class LifetimeTest(unittest.TestCase):
    def test_freeing_destroys_the_native_window(self):
        window = ui.Window()
        handle = window.hWnd
        self.assertFalse(isDestroyedHandle(handle))
        del window
        self.assertTrue(isDestroyedHandle(handle))

    def test_cycles_are_collected(self):
        window = ui.Window()
        window.me = window
        window.children = [ui.Window(), {"again": window}]
        handles = [window.hWnd, window.children[0].hWnd]
        del window
        gc.collect()
        self.assertTrue(all(isDestroyedHandle(handle) for handle in handles))

    def test_finaliser_clears_the_handle_and_tolerates_a_second_run(self):
        window = ui.Window()
        handle = window.hWnd
        window.__del__()
        self.assertIsNone(window.hWnd)
        self.assertTrue(isDestroyedHandle(handle))
        window.__del__()
        self.assertIsNone(wndMgr.Destroy(handle))

    def test_failed_construction_is_finalised_quietly(self):
        class Broken(ui.Window):
            def RegisterWindow(self, layer):
                raise RuntimeError("no window")

        with self.assertRaises(RuntimeError):
            Broken()
        gc.collect()

    def test_finaliser_does_nothing_while_the_engine_shuts_down(self):
        window = ui.Window()
        handle = window.hWnd
        with overridden(ui, _IsShuttingDown=lambda: True):
            window.__del__()
        self.assertEqual(window.hWnd, handle)
        self.assertFalse(isDestroyedHandle(handle))
        window.__del__()
        self.assertTrue(isDestroyedHandle(handle))

    def test_destroy_hides_and_clears_but_keeps_the_native_window(self):
        window = ui.Window()
        window.Show()
        window.SetOverInEvent(print)
        handle = window.hWnd
        self.assertIsNone(window.Destroy())
        self.assertFalse(window.IsShow())
        self.assertIsNone(window.overInEvent)
        self.assertEqual(window.exPos, (0, 0))
        self.assertEqual(window.hWnd, handle)
        self.assertFalse(isDestroyedHandle(handle))

    def test_destroy_twice(self):
        DestroyCounting.log.clear()
        parent = DestroyCounting()
        parent.child = DestroyCounting()
        child = parent.child
        parent.Destroy()
        parent.Destroy()
        self.assertEqual(DestroyCounting.log, [child, parent, parent])
        self.assertIsNone(parent.child)
        self.assertFalse(isDestroyedHandle(parent.hWnd))

    def test_destroy_from_its_own_callback(self):
        class Dialog(ui.Window):
            def __init__(self):
                ui.Window.__init__(self)
                self.button = ui.Window()
                self.button.SetOnMouseLeftButtonUpEvent(ui.__mem_func__(self.Close))

            def Close(self):
                self.Destroy()

        dialog = Dialog()
        button = dialog.button
        button.OnMouseLeftButtonUp()
        self.assertIsNone(dialog.button)
        self.assertIsNone(button.onMouseLeftButtonUpEvent)
        button.OnMouseLeftButtonUp()
        handle = dialog.hWnd
        del dialog
        self.assertTrue(isDestroyedHandle(handle))

    def test_destroy_returns_none_and_no_window_is_destroyable(self):
        self.assertIsNone(DestroyCounting().Destroy())
        holder = ui.NoWindow()
        holder.value = 3
        self.assertIsNone(holder.Destroy())
        self.assertIsNone(holder.value)


class ObjectCleanerTest(unittest.TestCase):
    def setUp(self):
        DestroyCounting.log.clear()

    def test_attributes_are_torn_down(self):
        owner = ui.Window()
        child = DestroyCounting()
        held = [DestroyCounting(), [DestroyCounting()], {"key": DestroyCounting()}]
        inner = held[1][0]
        keyWindow = DestroyCounting()
        group = ui.NoWindow()
        owner.__dict__.update(child=child, held=held, number=3, text="x", callback=print, bound=owner.Show,
                              group=group, keyed={keyWindow: 1}, Children=[5], windowName="n")
        ui.WindowObjectCleaner(owner)
        self.assertIsNone(owner.child)
        self.assertIs(owner.held, held)
        self.assertEqual([owner.number, owner.text, owner.callback, owner.bound, owner.group], [None] * 5)
        self.assertEqual((owner.Children, owner.windowName), ([5], "n"))
        self.assertEqual(sorted(map(id, DestroyCounting.log)), sorted(map(id, [child, held[0], inner, held[2]["key"]])))
        self.assertNotIn(keyWindow, DestroyCounting.log)
        self.assertTrue(group.WocIsDestroyed)
        self.assertFalse(child.IsShow())

    def test_every_plain_value_is_cleared_and_windows_among_plain_values_destroyed(self):
        class Count(int):
            pass

        owner = ui.Window()
        values = {"nothing": None, "zero": 0, "count": 7, "share": 0.5, "shown": True, "empty": "", "name": "x",
                  "raw": b"\x01", "subclassed": Count(2)}
        for name, value in values.items():
            setattr(owner, name, value)
        first, last = DestroyCounting(), DestroyCounting()
        owner.row = [first] + list(range(100)) + ["text", None, (2.5, last)]
        owner.table = {index: index * 2 for index in range(100)}
        ui.WindowObjectCleaner(owner)
        for name in values:
            self.assertIsNone(getattr(owner, name), name)
        self.assertEqual(DestroyCounting.log, [first, last])
        self.assertEqual(len(owner.row), 104)
        self.assertEqual(owner.table[99], 198)

    def test_a_window_held_twice_is_destroyed_once(self):
        owner = ui.Window()
        shared = DestroyCounting()
        owner.first = shared
        owner.again = [shared, (shared,)]
        ui.WindowObjectCleaner(owner)
        self.assertEqual(DestroyCounting.log, [shared])

    def test_containers_holding_themselves(self):
        owner = ui.Window()
        loop = [DestroyCounting()]
        loop.append(loop)
        mapping = {"self": None, "window": DestroyCounting()}
        mapping["self"] = mapping
        owner.loop = loop
        owner.mapping = mapping
        ui.WindowObjectCleaner(owner)
        self.assertEqual(len(DestroyCounting.log), 2)

    def test_weak_proxies_are_let_go_without_destroying(self):
        owner = ui.Window()
        named = DestroyCounting()
        named.Show()
        gone = DestroyCounting()
        owner.link = weakref.proxy(named)
        owner.links = [weakref.proxy(named), {"dead": weakref.proxy(gone)}]
        owner.dead = weakref.proxy(gone)
        del gone
        gc.collect()
        ui.WindowObjectCleaner(owner)
        self.assertEqual((owner.link, owner.dead), (None, None))
        self.assertEqual(DestroyCounting.log, [])
        self.assertTrue(named.IsShow())

    def test_a_failing_child_stops_the_tear_down(self):
        class Failing(ui.Window):
            def Destroy(self):
                raise RuntimeError("child failed")

        owner = DestroyCounting()
        owner.first = 1
        owner.failing = Failing()
        owner.last = 2
        with self.assertRaises(RuntimeError):
            owner.Destroy()
        self.assertIsNone(owner.first)
        self.assertEqual(owner.last, 2)
        self.assertEqual(DestroyCounting.log, [])

    def test_recursive_cleaner_marks_cleaned_objects(self):
        with overridden(ui, WOC_ENABLE_RECURSIVE_CLEANER=True):
            owner = ui.Window()
            owner.child = DestroyCounting()
            grandchild = owner.child.grandchild = ui.Window()
            grandchild.value = 1
            child = owner.child
            ui.WindowObjectCleaner(owner)
            self.assertTrue(owner.WocIsCleaned and child.WocIsCleaned)
            self.assertIsNone(grandchild.value)
            owner.value = 4
            ui.WindowObjectCleaner(owner)
            self.assertEqual(owner.value, 4)

    def test_debug_switches_still_tear_down(self):
        with overridden(ui, WOC_ENABLE_PRINT_DEBUG=True, WOC_ENABLE_PRINT_DEL_DEBUG=True, WOC_ENABLE_FORCE_HIDE=False):
            owner = DestroyCounting()
            owner.Show()
            owner.items = [ui.Window()]
            owner.Destroy()
            self.assertTrue(owner.IsShow())
            self.assertEqual(DestroyCounting.log, [owner])


class ScriptWindowTest(unittest.TestCase):
    def test_named_children(self):
        window = ui.ScriptWindow()
        first, second = ui.Window(), ui.Window()
        self.assertEqual((window.Children, window.ElementDictionary), ([], {}))
        window.InsertChild("board", first)
        window.InsertChild("board", second)
        self.assertIs(window.GetChild("board"), second)
        self.assertTrue(window.IsChild("board"))
        self.assertEqual(window.Children, [])
        with self.assertRaises(KeyError):
            window.GetChild("missing")
        self.assertIsNone(window.GetChild2("missing"))
        self.assertFalse(window.IsChild("missing"))

    def test_clear_dictionary_destroys_children_with_the_switch_on(self):
        DestroyCounting.log.clear()
        window = ui.ScriptWindow()
        children = [DestroyCounting(), 7, DestroyCounting()]
        window.Children = list(children)
        window.InsertChild("a", children[0])
        window.ClearDictionary()
        self.assertEqual(DestroyCounting.log, [children[0], children[2]])
        self.assertEqual((window.Children, window.ElementDictionary), ([], {}))

    def test_clear_dictionary_with_the_switch_off_or_without_children(self):
        DestroyCounting.log.clear()
        window = ui.ScriptWindow()
        window.Children = [DestroyCounting()]
        with overridden(ui, ENABLE_RECURSIVE_UI_DESTROY=False):
            window.ClearDictionary()
        self.assertEqual(DestroyCounting.log, [])
        del window.Children
        window.ClearDictionary()
        self.assertEqual((window.Children, window.ElementDictionary), ([], {}))

    def test_destroyed_script_window_keeps_its_containers(self):
        window = ui.ScriptWindow()
        window.Children = [ui.Window()]
        window.Destroy()
        self.assertEqual(len(window.Children), 1)


class LeakRegistryTest(unittest.TestCase):
    def test_registry_counts_names_and_dumps(self):
        with freshUi() as fresh:
            fresh.WOC_ENABLE_PRINT_REGISTERS = True
            fresh.WOC_ENABLE_PRINT_STACK = True
            fresh._InstallLeakRegistry()
            freed = fresh.Window()
            alive = fresh.Window()
            alive.SetWindowName("alive")
            freedKey = "Window[{}]".format(id(freed))
            aliveKey = "Window[{}]".format(id(alive))
            del freed
            self.assertEqual(fresh.WocWindowRegister[freedKey], 0)
            self.assertEqual(fresh.WocWindowRegister[aliveKey], 1)
            self.assertEqual(fresh.WocWindowNames[aliveKey], "alive")
            stack = fresh.WocWindowStack[aliveKey]
            self.assertLessEqual(len(stack), 10)
            self.assertIn("__init__", [name for _, _, name in stack])
            with workingFolder() as folder:
                fresh.WocDumpRegisters()
                with open(os.path.join(folder, "windowRegisters.txt")) as dump:
                    lines = dump.read().splitlines()
            self.assertIn("window {} count 1 name alive".format(aliveKey), lines)
            index = lines.index("window {} count 1 name alive".format(aliveKey))
            self.assertTrue(lines[index + 1].startswith("\tfile "))
            freedLine = [line for line in lines if line.startswith("window {} ".format(freedKey))]
            self.assertEqual(len(freedLine), 1)
            self.assertTrue(freedLine[0].startswith("window {} count 0 name ".format(freedKey)))
            del alive

    def test_stack_list_stops_at_the_outermost_frame(self):
        with freshUi() as fresh:
            fresh.WOC_ENABLE_PRINT_REGISTERS = True
            fresh._InstallLeakRegistry()
            depth = 0
            frame = sys._getframe(0)
            while frame is not None:
                depth += 1
                frame = frame.f_back
            self.assertEqual(len(fresh.WocGetStackList()), min(10, depth + 1))

    def test_switch_turned_on_after_import_finds_no_registry(self):
        with overridden(ui, WOC_ENABLE_PRINT_REGISTERS=True):
            window = ui.Window()
            window.SetWindowName("late")
            del window
        self.assertFalse(hasattr(ui, "WocWindowRegister"))


if __name__ == "__main__":
    unittest.main()
