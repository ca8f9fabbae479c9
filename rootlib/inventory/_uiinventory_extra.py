"""The inventory's brave cape window and its page buttons.

A fragment of uiinventory: uiinventory imports it where these names stood and re-exports every one, so
scripts import them through uiinventory; its classes keep uiinventory as their module. Its code reaches the
engine modules and every name of uiinventory through uiinventory, so that a test that replaces one there is
seen here too.
"""
import uiinventory


if uiinventory.app.QEL_ENABLE_NEW_BRAVE_CAPE:
    def _CreateWindow(classPtr, parent, pos):
        classPtr.SetParent(parent)
        classPtr.SetPosition(*pos)
        classPtr.Show()
        return classPtr

    def _RoundedRange(value):
        return int(uiinventory._py2compat.round_half_away(float(value) / 500.0)) * 500

    class BraveCapeButtonWindow(uiinventory.ui.Window):
        __module__ = "uiinventory"

        def __init__(self, inv, wnd):
            uiinventory.ui.Window.__init__(self)
            self.Inventory = inv
            self.wnd = wnd
            self.__children = {}
            if uiinventory.app.QEL_ENABLE_ANIMATED_WINDOW:
                self.AddFlag("animate_right")
            self.__LoadWindow()

        def Destroy(self):
            self.__children = {}

        def CreateWindow(self, classPtr, parent, pos):
            return uiinventory._CreateWindow(classPtr, parent, pos)

        def __LoadWindow(self):
            self.Destroy()
            self.AddFlag("attach")
            self.AddFlag("float")
            self.SetSize(10, 140)
            self.SetTop()
            expandBtn = self.CreateWindow(uiinventory.ui.Button(), self, (0, 32))
            expandBtn.SetUpVisual(uiinventory.IMG_DIR + "btn_expand_normal.tga")
            expandBtn.SetOverVisual(uiinventory.IMG_DIR + "btn_expand_over.tga")
            expandBtn.SetDownVisual(uiinventory.IMG_DIR + "btn_expand_down.tga")
            expandBtn.SAFE_SetEvent(self.Close2)
            self.__children["expandBtn"] = expandBtn

        def Open(self):
            if self.wnd.IsShow():
                self.Hide()
            elif self.Inventory.IsShow():
                self.Show()

        def Close2(self):
            interface = uiinventory.constInfo.GetInterfaceInstance()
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

    class BraveCapeWindow(uiinventory.ui.BoardWithTitleBar):
        # Each window keeps its children in a table of its own: a table shared by the class
        # would keep every window's widgets alive after Destroy, until the program ends.
        __module__ = "uiinventory"

        __children = {}

        class SliderBarNew(uiinventory.ui.Window):
            __module__ = "uiinventory"

            def __init__(self):
                uiinventory.ui.Window.__init__(self)
                self.curPos = 1.0
                self.pageSize = 1.0
                self.eventChange = None
                self.__Load()

            def __Load(self):
                image = uiinventory.ui.ImageBox()
                image.SetParent(self)
                image.LoadImage(uiinventory.IMG_DIR + "slider_bg.tga")
                image.Show()
                self.backGroundImage = image
                self.SetSize(image.GetWidth(), image.GetHeight())
                cursor = uiinventory.ui.DragButton()
                cursor.AddFlag("movable")
                cursor.AddFlag("restrict_y")
                cursor.SetParent(self)
                cursor.SetMoveEvent(uiinventory.ui.__mem_func__(self.__OnMove))
                cursor.SetUpVisual(uiinventory.IMG_DIR + "drag.tga")
                cursor.SetOverVisual(uiinventory.IMG_DIR + "drag.tga")
                cursor.SetDownVisual(uiinventory.IMG_DIR + "drag.tga")
                cursor.Show()
                self.cursor = cursor
                self.cursor.SetRestrictMovementArea(0, 0, self.backGroundImage.GetWidth(), 0)
                self.pageSize = self.backGroundImage.GetWidth() - self.cursor.GetWidth()

            def __OnMove(self):
                x, y = self.cursor.GetLocalPosition()
                self.curPos = float(x) / float(self.pageSize)
                if self.eventChange:
                    self.eventChange()

            def SetSliderPos(self, pos):
                self.curPos = pos
                self.cursor.SetPosition(int(self.pageSize * pos), 0)

            def GetSliderPos(self):
                return self.curPos

            def SetEvent(self, event):
                self.eventChange = event

            def Enable(self):
                self.cursor.Show()

            def Disable(self):
                self.cursor.Hide()

        def __init__(self):
            uiinventory.ui.BoardWithTitleBar.__init__(self)
            self.__children = {}
            self.SetSize(151, 167)
            self.AddFlag("attach")
            self.AddFlag("float")
            self.SetTitleName(uiinventory.localeInfo.BRAVE_CAPE_TITLE)
            self.titleBar.CloseButtonHide()
            if uiinventory.app.QEL_ENABLE_ANIMATED_WINDOW:
                self.AddFlag("animate_right")
            uiinventory.item.SelectItem(uiinventory.BRAVE_CAPE_ITEM_IDX)
            self.__Build()
            self.__children["second"] = uiinventory.constInfo.brave_cape_second
            self.__children["range"] = uiinventory.constInfo.brave_cape_range
            self.SetStatus(0)
            self.Refresh()

        def __del__(self):
            uiinventory.ui.BoardWithTitleBar.__del__(self)
            self.__children = {}

        def Destroy(self):
            self.__children = {}

        def CreateWindow(self, classPtr, parent, pos):
            return uiinventory._CreateWindow(classPtr, parent, pos)

        def __Image(self, parent, pos, name):
            image = self.CreateWindow(uiinventory.ui.ImageBox(), parent, pos)
            image.LoadImage(uiinventory.IMG_DIR + name)
            return image

        def __Text(self, parent, pos, text, centred=False):
            line = self.CreateWindow(uiinventory.ui.TextLine(), parent, pos)
            line.SetText(text)
            if centred:
                line.SetHorizontalAlignCenter()
                line.SetVerticalAlignCenter()
                line.SetWindowHorizontalAlignCenter()
                line.SetWindowVerticalAlignCenter()
            return line

        def __Button(self, parent, pos, images, caption=None):
            button = self.CreateWindow(uiinventory.ui.Button(), parent, pos)
            button.SetUpVisual(uiinventory.IMG_DIR + images[0])
            button.SetOverVisual(uiinventory.IMG_DIR + images[1])
            button.SetDownVisual(uiinventory.IMG_DIR + images[2])
            if len(images) > 3:
                button.SetDisableVisual(uiinventory.IMG_DIR + images[3])
            if caption is not None:
                button.SetText(caption)
            return button

        def __Build(self):
            children = self.__children
            withRange = uiinventory.BRAVE_CAPE_ENABLE_RANGE
            children["bgImg"] = bgImg = self.__Image(self, (8, 31), "bg.png")
            icon = self.CreateWindow(uiinventory.ui.ImageBox(), bgImg, (87, 19))
            try:
                icon.LoadImage(uiinventory.item.GetIconImageFileName())
            except RuntimeError:
                # An item table without the cape leaves the icon empty; the window still works.
                uiinventory.dbg.TraceError(
                    "BraveCapeWindow: item %d is not in the item table" %
                    uiinventory.BRAVE_CAPE_ITEM_IDX)
            icon.SAFE_SetStringEvent("MOUSE_OVER_IN", self.__OverInItem, uiinventory.BRAVE_CAPE_ITEM_IDX)
            icon.SAFE_SetStringEvent("MOUSE_OVER_OUT", self.__OverOutItem)
            children["itemIcon"] = icon
            children["timeTextVisual"] = self.__Text(bgImg, (8, 5) if withRange else (22, 6),
                                                     uiinventory.localeInfo.BRAVE_CAPE_TEXT1)
            children["timeBg"] = self.__Image(bgImg, (42, 6) if withRange else (16, 39),
                                              "input_output.png" if withRange else "input_output.tga")
            children["timeText"] = self.__Text(children["timeBg"], (0, -1), "0", True)
            children["timeSlider"] = self.CreateWindow(self.SliderBarNew(), bgImg, (8, 26) if withRange else (8, 25))
            children["timeSlider"].SetEvent(uiinventory.ui.__mem_func__(self.OnChangeTimeSlider))
            children["rangeTextVisual"] = self.__Text(bgImg, (8, 37), uiinventory.localeInfo.BRAVE_CAPE_TEXT2)
            children["rangeBg"] = self.__Image(bgImg, (42, 37), "input_output.png")
            children["rangeText"] = self.__Text(children["rangeBg"], (0, -1), "", True)
            children["rangeSlider"] = self.CreateWindow(self.SliderBarNew(), bgImg, (8, 57))
            children["rangeSlider"].SetEvent(uiinventory.ui.__mem_func__(self.OnChangeRangeSlider))
            if not withRange:
                for key in ("rangeTextVisual", "rangeBg", "rangeSlider"):
                    children[key].Hide()
            images = ("btn_0.png", "btn_1.png", "btn_2.png", "btn_2.png")
            children["startBtn"] = self.__Button(bgImg, (6, 73), images, uiinventory.localeInfo.BRAVE_CAPE_TEXT3)
            children["startBtn"].SAFE_SetEvent(self.__ClickStatusBtn, "ACTIVE")
            children["stopBtn"] = self.__Button(bgImg, (69, 73), images, uiinventory.localeInfo.BRAVE_CAPE_TEXT4)
            children["stopBtn"].SAFE_SetEvent(self.__ClickStatusBtn, "DEACTIVE")
            children["attackToggleState"] = False
            children["attackBtn"] = self.__Button(bgImg, (6, 99), ("atak-n.png", "atak-h.png", "atak-d.png"),
                                                  uiinventory.localeInfo.BRAVE_CAPE_SPACE)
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
            interface = uiinventory.constInfo.GetInterfaceInstance()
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
            elif distance > uiinventory.DISTANCE:
                distance = uiinventory.DISTANCE
            distance = uiinventory._RoundedRange(distance)
            children["timeText"].SetText(str(second // 100 + 2))
            children["rangeText"].SetText(str(distance))
            children["timeSlider"].SetSliderPos(0.00125 * second)
            children["rangeSlider"].SetSliderPos(float(distance - 1000) / float(uiinventory.DISTANCE - 1000))
            children["second"] = uiinventory.constInfo.brave_cape_second = second
            children["range"] = uiinventory.constInfo.brave_cape_range = distance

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
            self.__children["second"] = uiinventory.constInfo.brave_cape_second = second
            self.Refresh()

        def OnChangeRangeSlider(self):
            distance = 1000 + int(self.__children["rangeSlider"].GetSliderPos() * (uiinventory.DISTANCE - 1000))
            distance = uiinventory._RoundedRange(distance)
            if distance < 1000:
                distance = 1000
            elif distance > uiinventory.DISTANCE:
                distance = uiinventory.DISTANCE
            self.__children["range"] = uiinventory.constInfo.brave_cape_range = distance
            self.Refresh()

        def __ClickStatusBtn(self, type):
            if type == "ACTIVE":
                if not uiinventory.constInfo.brave_cape_affect:
                    uiinventory.chat.AppendChat(
                        uiinventory.chat.CHAT_TYPE_INFO,
                        uiinventory.localeInfo.BRAVE_CAPE_NO_AFFECT)
                    return
                uiinventory.net.SendChatPacket("/brave_cape active {} {}".format(self.__children["second"] // 100 + 2,
                                                                                 self.__children["range"]))
            elif type == "DEACTIVE":
                uiinventory.net.SendChatPacket("/brave_cape deactive")

        def __ToggleAttack(self):
            if not uiinventory.constInfo.brave_cape_affect:
                uiinventory.chat.AppendChat(
                    uiinventory.chat.CHAT_TYPE_INFO,
                    uiinventory.localeInfo.BRAVE_CAPE_NO_AFFECT)
                return
            state = not self.__children["attackToggleState"]
            self.__children["attackToggleState"] = state
            button = self.__children["attackBtn"]
            if state:
                for setter in (button.SetUpVisual, button.SetOverVisual, button.SetDownVisual):
                    setter(uiinventory.IMG_DIR + "atak-d.png")
            else:
                button.SetUpVisual(uiinventory.IMG_DIR + "atak-n.png")
                button.SetOverVisual(uiinventory.IMG_DIR + "atak-h.png")
                button.SetDownVisual(uiinventory.IMG_DIR + "atak-d.png")
            uiinventory.constInfo.brave_cape_attack_toggle = state
            uiinventory.player.SetAttackKeyState(state)

        def __OverInItem(self, itemIdx):
            interface = uiinventory.constInfo.GetInterfaceInstance()
            if not interface or not interface.tooltipItem:
                return
            interface.tooltipItem.SetItemToolTip(itemIdx)
            if interface.tooltipItem.childrenList:
                interface.tooltipItem.childrenList[0].SetText(uiinventory.localeInfo.BRAVE_CAPE_ITEM_NAME)

        def __OverOutItem(self):
            interface = uiinventory.constInfo.GetInterfaceInstance()
            if interface and interface.tooltipItem:
                interface.tooltipItem.HideToolTip()


if uiinventory.constInfo.QEL_ENABLE_INVENTORY_PAGES:
    class InventoryTabsWindow(uiinventory.ui.ScriptWindow):
        __module__ = "uiinventory"

        def __init__(self, inventory):
            uiinventory.ui.ScriptWindow.__init__(self)
            if uiinventory.app.QEL_ENABLE_ANIMATED_WINDOW:
                self.AddFlag("animate_right")
            self.inventory = inventory
            self.isLoaded = 0
            self.InventoryTabs = []
            self.__LoadWindow()
            self.__BindEvents()

        def __del__(self):
            uiinventory.ui.ScriptWindow.__del__(self)
            self.inventory = None

        def __LoadWindow(self):
            if self.isLoaded == 1:
                return
            self.isLoaded = 1
            try:
                uiinventory.ui.PythonScriptLoader().LoadScriptFile(self, "UIScript/InventoryTabsWindow.py")
                self.SetTop()
                for page in range(5):
                    self.InventoryTabs.append(self.GetChild("Inventory_Tab_%02d" % (page + 1)))
            except Exception:
                uiinventory.exception.Abort("InventoryTabsWindow.__LoadWindow.LoadObject")

        def __BindEvents(self):
            for page, tab in enumerate(self.InventoryTabs):
                tab.SetEvent(self.__PageEvent(page))
            self.InventoryTabs[0].Down()

        def __PageEvent(self, page):
            # The owner is read at the click, so a destroyed strip reaches no window; the tab
            # holds the strip weakly, as every other event of the module does.
            strip = uiinventory.weakref.ref(self)

            def event(arg=page):
                owner = strip()
                if owner is not None and owner.inventory:
                    owner.inventory.SetEquipmentPage(arg)
            return event

        def Show(self):
            self.__LoadWindow()
            uiinventory.ui.ScriptWindow.Show(self)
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
