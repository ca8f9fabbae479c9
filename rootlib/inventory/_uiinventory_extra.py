"""The inventory's brave cape window and its page buttons.

A fragment of uiinventory: uiinventory imports it where these names stood and re-exports every one, so
scripts import them through uiinventory; its classes keep uiinventory as their module. Its code reaches the
engine modules and every name of uiinventory through the alias inv, so that a test that replaces one there is
seen here too.
"""
import uiinventory as inv


if inv.app.QEL_ENABLE_NEW_BRAVE_CAPE:
    def _CreateWindow(classPtr, parent, pos):
        classPtr.SetParent(parent)
        classPtr.SetPosition(*pos)
        classPtr.Show()
        return classPtr

    def _RoundedRange(value):
        return int(inv._py2compat.round_half_away(float(value) / 500.0)) * 500

    class BraveCapeButtonWindow(inv.ui.Window):
        __module__ = "uiinventory"

        def __init__(self, inventoryWindow, wnd):
            inv.ui.Window.__init__(self)
            self.Inventory = inventoryWindow
            self.wnd = wnd
            self.__children = {}
            if inv.app.QEL_ENABLE_ANIMATED_WINDOW:
                self.AddFlag("animate_right")
            self.__LoadWindow()

        def Destroy(self):
            self.__children = {}

        def CreateWindow(self, classPtr, parent, pos):
            return inv._CreateWindow(classPtr, parent, pos)

        def __LoadWindow(self):
            self.Destroy()
            self.AddFlag("attach")
            self.AddFlag("float")
            self.SetSize(10, 140)
            self.SetTop()
            expandBtn = self.CreateWindow(inv.ui.Button(), self, (0, 32))
            expandBtn.SetUpVisual(inv.IMG_DIR + "btn_expand_normal.tga")
            expandBtn.SetOverVisual(inv.IMG_DIR + "btn_expand_over.tga")
            expandBtn.SetDownVisual(inv.IMG_DIR + "btn_expand_down.tga")
            expandBtn.SAFE_SetEvent(self.Close2)
            self.__children["expandBtn"] = expandBtn

        def Open(self):
            if self.wnd.IsShow():
                self.Hide()
            elif self.Inventory.IsShow():
                self.Show()

        def Close2(self):
            interface = inv.constInfo.GetInterfaceInstance()
            if interface and getattr(interface, "wndInventory", None):
                interface.SetTopInventory()
                interface.wndInventory.wndBraveCape.Open()
            self.Hide()

        def Close(self):
            self.Hide()

        def GetBasePosition(self):
            x, y = self.Inventory.GetGlobalPosition()
            return x - 7, y + 410

        def AdjustPosition(self):
            self.SetPosition(*self.GetBasePosition())

    class BraveCapeWindow(inv.ui.BoardWithTitleBar):
        # Each window keeps its children in a table of its own: a table shared by the class
        # would keep every window's widgets alive after Destroy, until the program ends.
        __module__ = "uiinventory"

        __children = {}

        @inv.ui._ShareSliderBody
        class SliderBarNew(inv.ui.Window):
            __module__ = "uiinventory"

            TRACK_IMAGE = inv.IMG_DIR + "slider_bg.tga"
            CURSOR_IMAGE = inv.IMG_DIR + "drag.tga"
            CURSOR_DOWN_IMAGE = inv.IMG_DIR + "drag.tga"
            INSET = 0
            CURSOR_Y = 0
            AREA_HEIGHT = 0

        def __init__(self):
            inv.ui.BoardWithTitleBar.__init__(self)
            self.__children = {}
            self.SetSize(151, 167)
            self.AddFlag("attach")
            self.AddFlag("float")
            self.SetTitleName(inv.localeInfo.BRAVE_CAPE_TITLE)
            self.titleBar.CloseButtonHide()
            if inv.app.QEL_ENABLE_ANIMATED_WINDOW:
                self.AddFlag("animate_right")
            inv.item.SelectItem(inv.BRAVE_CAPE_ITEM_IDX)
            self.__Build()
            self.__children["second"] = inv.constInfo.brave_cape_second
            self.__children["range"] = inv.constInfo.brave_cape_range
            self.SetStatus(0)
            self.Refresh()

        def __del__(self):
            inv.ui.BoardWithTitleBar.__del__(self)
            self.__children = {}

        def Destroy(self):
            self.__children = {}

        def CreateWindow(self, classPtr, parent, pos):
            return inv._CreateWindow(classPtr, parent, pos)

        def __Image(self, parent, pos, name):
            image = self.CreateWindow(inv.ui.ImageBox(), parent, pos)
            image.LoadImage(inv.IMG_DIR + name)
            return image

        def __Text(self, parent, pos, text, centred=False):
            line = self.CreateWindow(inv.ui.TextLine(), parent, pos)
            line.SetText(text)
            if centred:
                line.SetHorizontalAlignCenter()
                line.SetVerticalAlignCenter()
                line.SetWindowHorizontalAlignCenter()
                line.SetWindowVerticalAlignCenter()
            return line

        def __Button(self, parent, pos, images, caption=None):
            button = self.CreateWindow(inv.ui.Button(), parent, pos)
            button.SetUpVisual(inv.IMG_DIR + images[0])
            button.SetOverVisual(inv.IMG_DIR + images[1])
            button.SetDownVisual(inv.IMG_DIR + images[2])
            if len(images) > 3:
                button.SetDisableVisual(inv.IMG_DIR + images[3])
            if caption is not None:
                button.SetText(caption)
            return button

        def __Build(self):
            children = self.__children
            withRange = inv.BRAVE_CAPE_ENABLE_RANGE
            children["bgImg"] = bgImg = self.__Image(self, (8, 31), "bg.png")
            icon = self.CreateWindow(inv.ui.ImageBox(), bgImg, (87, 19))
            try:
                icon.LoadImage(inv.item.GetIconImageFileName())
            except RuntimeError:
                # An item table without the cape leaves the icon empty; the window still works.
                inv.dbg.TraceError(
                    "BraveCapeWindow: item %d is not in the item table" %
                    inv.BRAVE_CAPE_ITEM_IDX)
            icon.SAFE_SetStringEvent("MOUSE_OVER_IN", self.__OverInItem, inv.BRAVE_CAPE_ITEM_IDX)
            icon.SAFE_SetStringEvent("MOUSE_OVER_OUT", self.__OverOutItem)
            children["itemIcon"] = icon
            children["timeTextVisual"] = self.__Text(bgImg, (8, 5) if withRange else (22, 6),
                                                     inv.localeInfo.BRAVE_CAPE_TEXT1)
            children["timeBg"] = self.__Image(bgImg, (42, 6) if withRange else (16, 39),
                                              "input_output.png" if withRange else "input_output.tga")
            children["timeText"] = self.__Text(children["timeBg"], (0, -1), "0", True)
            children["timeSlider"] = self.CreateWindow(self.SliderBarNew(), bgImg, (8, 26) if withRange else (8, 25))
            children["timeSlider"].SetEvent(inv.ui.__mem_func__(self.OnChangeTimeSlider))
            children["rangeTextVisual"] = self.__Text(bgImg, (8, 37), inv.localeInfo.BRAVE_CAPE_TEXT2)
            children["rangeBg"] = self.__Image(bgImg, (42, 37), "input_output.png")
            children["rangeText"] = self.__Text(children["rangeBg"], (0, -1), "", True)
            children["rangeSlider"] = self.CreateWindow(self.SliderBarNew(), bgImg, (8, 57))
            children["rangeSlider"].SetEvent(inv.ui.__mem_func__(self.OnChangeRangeSlider))
            if not withRange:
                for key in ("rangeTextVisual", "rangeBg", "rangeSlider"):
                    children[key].Hide()
            images = ("btn_0.png", "btn_1.png", "btn_2.png", "btn_2.png")
            children["startBtn"] = self.__Button(bgImg, (6, 73), images, inv.localeInfo.BRAVE_CAPE_TEXT3)
            children["startBtn"].SAFE_SetEvent(self.__ClickStatusBtn, "ACTIVE")
            children["stopBtn"] = self.__Button(bgImg, (69, 73), images, inv.localeInfo.BRAVE_CAPE_TEXT4)
            children["stopBtn"].SAFE_SetEvent(self.__ClickStatusBtn, "DEACTIVE")
            children["attackToggleState"] = False
            children["attackBtn"] = self.__Button(bgImg, (6, 99), ("atak-n.png", "atak-h.png", "atak-d.png"),
                                                  inv.localeInfo.BRAVE_CAPE_SPACE)
            children["attackBtn"].SAFE_SetEvent(self.__ToggleAttack)
            children["expandBtn"] = self.__Button(self, (-5, 32), ("btn_minimize_normal.tga",
                                                                   "btn_minimize_over.tga",
                                                                   "btn_minimize_down.tga"))
            children["expandBtn"].SAFE_SetEvent(self.Close2)

        def Open(self):
            self.Show()

        def Close(self):
            self.Hide()

        def Close2(self):
            interface = inv.constInfo.GetInterfaceInstance()
            if interface and getattr(interface, "wndInventory", None):
                interface.wndInventory.wndBraveCapeButton.Show()
                interface.SetTopInventory()
            self.Hide()

        def AdjustPosition(self, x, y):
            self.SetPosition(x + 10 - self.GetWidth() - 8, y + 408)

        def Refresh(self):
            children = self.__children
            second = min(children["second"], 800)
            distance = children["range"]
            if distance < 1000:
                distance = 1000
            elif distance > inv.DISTANCE:
                distance = inv.DISTANCE
            distance = inv._RoundedRange(distance)
            children["timeText"].SetText(str(second // 100 + 2))
            children["rangeText"].SetText(str(distance))
            children["timeSlider"].SetSliderPos(0.00125 * second)
            children["rangeSlider"].SetSliderPos(float(distance - 1000) / float(inv.DISTANCE - 1000))
            children["second"] = inv.constInfo.brave_cape_second = second
            children["range"] = inv.constInfo.brave_cape_range = distance

        def SetStatus(self, status):
            running = int(status) == 1
            self.__children["status"] = running
            if running:
                self.__children["startBtn"].Disable()
                self.__children["stopBtn"].Enable()
            else:
                self.__children["stopBtn"].Disable()
                self.__children["startBtn"].Enable()
            self.Refresh()

        def OnChangeTimeSlider(self):
            second = int(self.__children["timeSlider"].GetSliderPos() * 800)
            self.__children["second"] = inv.constInfo.brave_cape_second = second
            self.Refresh()

        def OnChangeRangeSlider(self):
            distance = 1000 + int(self.__children["rangeSlider"].GetSliderPos() * (inv.DISTANCE - 1000))
            distance = inv._RoundedRange(distance)
            if distance < 1000:
                distance = 1000
            elif distance > inv.DISTANCE:
                distance = inv.DISTANCE
            self.__children["range"] = inv.constInfo.brave_cape_range = distance
            self.Refresh()

        def __ClickStatusBtn(self, type):
            if type == "ACTIVE":
                if not inv.constInfo.brave_cape_affect:
                    inv.chat.AppendChat(inv.chat.CHAT_TYPE_INFO, inv.localeInfo.BRAVE_CAPE_NO_AFFECT)
                    return
                inv.net.SendChatPacket("/brave_cape active {} {}".format(self.__children["second"] // 100 + 2,
                                                                         self.__children["range"]))
            elif type == "DEACTIVE":
                inv.net.SendChatPacket("/brave_cape deactive")

        def __ToggleAttack(self):
            if not inv.constInfo.brave_cape_affect:
                inv.chat.AppendChat(inv.chat.CHAT_TYPE_INFO, inv.localeInfo.BRAVE_CAPE_NO_AFFECT)
                return
            state = not self.__children["attackToggleState"]
            self.__children["attackToggleState"] = state
            button = self.__children["attackBtn"]
            if state:
                for setter in (button.SetUpVisual, button.SetOverVisual, button.SetDownVisual):
                    setter(inv.IMG_DIR + "atak-d.png")
            else:
                button.SetUpVisual(inv.IMG_DIR + "atak-n.png")
                button.SetOverVisual(inv.IMG_DIR + "atak-h.png")
                button.SetDownVisual(inv.IMG_DIR + "atak-d.png")
            inv.constInfo.brave_cape_attack_toggle = state
            inv.player.SetAttackKeyState(state)

        def __OverInItem(self, itemIdx):
            interface = inv.constInfo.GetInterfaceInstance()
            if not interface or not interface.tooltipItem:
                return
            interface.tooltipItem.SetItemToolTip(itemIdx)
            if interface.tooltipItem.childrenList:
                interface.tooltipItem.childrenList[0].SetText(inv.localeInfo.BRAVE_CAPE_ITEM_NAME)

        def __OverOutItem(self):
            interface = inv.constInfo.GetInterfaceInstance()
            if interface and interface.tooltipItem:
                interface.tooltipItem.HideToolTip()


if inv.constInfo.QEL_ENABLE_INVENTORY_PAGES:
    class InventoryTabsWindow(inv.ui.ScriptWindow):
        __module__ = "uiinventory"

        def __init__(self, inventory):
            inv.ui.ScriptWindow.__init__(self)
            if inv.app.QEL_ENABLE_ANIMATED_WINDOW:
                self.AddFlag("animate_right")
            self.inventory = inventory
            self.isLoaded = 0
            self.InventoryTabs = []
            self.__LoadWindow()
            self.__BindEvents()

        def __del__(self):
            inv.ui.ScriptWindow.__del__(self)
            self.inventory = None

        def __LoadWindow(self):
            if self.isLoaded == 1:
                return
            self.isLoaded = 1
            try:
                inv.ui.PythonScriptLoader().LoadScriptFile(self, "UIScript/InventoryTabsWindow.py")
                self.SetTop()
                for page in range(5):
                    self.InventoryTabs.append(self.GetChild("Inventory_Tab_%02d" % (page + 1)))
            except Exception:
                import exception
                exception.Abort("InventoryTabsWindow.__LoadWindow.LoadObject")

        def __BindEvents(self):
            for page, tab in enumerate(self.InventoryTabs):
                tab.SetEvent(self.__PageEvent(page))
            self.InventoryTabs[0].Down()

        def __PageEvent(self, page):
            # The owner is read at the click, so a destroyed strip reaches no window; the tab
            # holds the strip weakly, as every other event of the module does.
            import weakref
            strip = weakref.ref(self)

            def event(arg=page):
                owner = strip()
                if owner is not None and owner.inventory:
                    owner.inventory.SetEquipmentPage(arg)
            return event

        def Show(self):
            self.__LoadWindow()
            inv.ui.ScriptWindow.Show(self)
            self.UpdatePosition()
            self.SetTop()

        def Close(self):
            self.Hide()

        def UpdatePosition(self):
            if self.inventory:
                x, y = self.inventory.GetGlobalPosition()
                self.SetPosition(x - 26, y + 32)

        def Destroy(self):
            self.ClearDictionary()
            self.inventory = None
            self.InventoryTabs = []
