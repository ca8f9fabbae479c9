"""The change-look window: the player puts items into three material slots and asks the server
to move one item's look onto another. The server opens, fills, prices and closes the window;
every action of the player only becomes a request, and the slots change on the server's answer."""
import app
import changelook
import item
import localeInfo
import mouseModule
import player
import ui
import uiScriptLocale
import exception

# The window asks the server to close once the character strays this far from where it opened
# the window, on either axis.
_MAX_DISTANCE = 1000
# The material slot whose item makes the change free of charge.
_FREE_MATERIAL = 2

if app.QEL_ENABLE_CHANGELOOK_SYSTEM:
    class ChangeLookWindow(ui.ScriptWindow):

        def __init__(self):
            ui.ScriptWindow.__init__(self)
            self.isLoaded = 0
            self.tooltipItem = None
            self.isOpen = False
            self.titleBar = None
            self.titleName = None
            self.accept = None
            self.cancel = None
            self.costText = None
            self.slot = None
            self.xStart = 0
            self.yStart = 0

        def __del__(self):
            ui.ScriptWindow.__del__(self)

        def Destroy(self):
            self.ClearDictionary()
            self.titleBar = None
            self.titleName = None
            self.accept = None
            self.cancel = None
            self.slot = None
            self.costText = None
            self.isOpen = False
            self.isLoaded = 0

        def SetItemToolTip(self, tooltip):
            self.tooltipItem = tooltip

        def LoadWindow(self):
            if self.isLoaded:
                return
            self.isLoaded = 1

            try:
                pyScrLoader = ui.PythonScriptLoader()
                pyScrLoader.LoadScriptFile(self, "uiscript/changelookwindow.py")
            except BaseException:
                exception.Abort("ChangeLookWindow.LoadWindow.LoadScript")

            try:
                self.titleBar = self.GetChild("TitleBar")
                self.titleName = self.GetChild("TitleName")
                self.accept = self.GetChild("AcceptButton")
                self.cancel = self.GetChild("CancelButton")
                self.costText = self.GetChild("Cost")
                self.slot = self.GetChild("ChangeLookSlot")
            except BaseException:
                exception.Abort("ChangeLookWindow.LoadWindow.BindObject")

            self.titleBar.SetCloseEvent(ui.__mem_func__(self.OnClose))
            self.cancel.SetEvent(ui.__mem_func__(self.OnClose))
            self.accept.SetEvent(ui.__mem_func__(self.__OnRefine))
            self.slot.SetSelectEmptySlotEvent(ui.__mem_func__(self.__OnSelectEmptySlot))
            self.slot.SetUnselectItemSlotEvent(ui.__mem_func__(self.__OnSelectItemSlot))
            self.slot.SetUseSlotEvent(ui.__mem_func__(self.__OnSelectItemSlot))
            self.slot.SetOverInItemEvent(ui.__mem_func__(self.__OnOverInItem))
            self.slot.SetOverOutItemEvent(ui.__mem_func__(self.__OnOverOutItem))

        def Open(self):
            self.LoadWindow()
            (self.xStart, self.yStart, z) = player.GetMainCharacterPosition()
            self.__UpdateCostText()
            self.__ClearSlots()
            self.Show()
            self.isOpen = True

        def OnClose(self):
            # The server closes the window with its answer; until then it stays as it is.
            changelook.SendCloseRequest()

        def Close(self):
            if self.tooltipItem:
                self.tooltipItem.HideToolTip()
            self.isOpen = False
            self.Hide()

        def OnUpdate(self):
            if not self.isOpen:
                return
            (x, y, z) = player.GetMainCharacterPosition()
            if abs(x - self.xStart) > _MAX_DISTANCE or abs(y - self.yStart) > _MAX_DISTANCE:
                self.OnClose()

        def __ClearSlots(self):
            for index in range(changelook.WINDOW_MAX_MATERIALS):
                self.slot.ClearSlot(index)

        def __UpdateCostText(self):
            if not self.costText:
                return
            (present, cell) = changelook.GetAttachedItem(_FREE_MATERIAL)
            if present:
                text = uiScriptLocale.CHANGELOOK_COST_FREE
            elif changelook.GetCost() == 0:
                item.SelectItem(changelook.SCROLL_VNUM)
                text = uiScriptLocale.CHANGELOOK_COST % item.GetItemName()
            else:
                text = uiScriptLocale.CHANGELOOK_COST % localeInfo.NumberToMoneyString(changelook.GetCost())
            self.costText.SetText(text)

        def __OnSelectEmptySlot(self, slotIndex):
            controller = mouseModule.mouseController
            if not controller.isAttached():
                return
            attachedType = controller.GetAttachedType()
            attachedSlot = controller.GetAttachedSlotNumber()
            if attachedType == player.SLOT_TYPE_INVENTORY:
                changelook.Add(player.INVENTORY, attachedSlot, slotIndex)
            controller.DeattachObject()

        def __OnSelectItemSlot(self, slotIndex):
            if mouseModule.mouseController.isAttached():
                return
            changelook.Remove(slotIndex)

        def __OnOverInItem(self, slotIndex):
            if not self.tooltipItem:
                return
            (present, cell) = changelook.GetAttachedItem(slotIndex)
            if present:
                self.tooltipItem.SetInventoryItem(cell)

        def __OnOverOutItem(self):
            if self.tooltipItem:
                self.tooltipItem.HideToolTip()

        def __OnRefine(self):
            changelook.SendRefineRequest()

        def AddMaterial(self, bPos):
            if not self.slot:
                return
            (present, cell) = changelook.GetAttachedItem(bPos)
            if present:
                vnum = player.GetItemIndex(cell)
                count = player.GetItemCount(cell)
                if vnum != 0:
                    self.slot.SetItemSlot(bPos, vnum, count)
                if self.tooltipItem:
                    self.tooltipItem.SetInventoryItem(cell)
            self.__UpdateCostText()

        def RemoveMaterial(self, bPos):
            if not self.slot:
                return
            if self.tooltipItem:
                self.tooltipItem.HideToolTip()
            if bPos >= changelook.WINDOW_MAX_MATERIALS:
                self.__ClearSlots()
            else:
                self.slot.ClearSlot(bPos)
            self.__UpdateCostText()

        def RefineSuccess(self):
            if not self.slot:
                return
            if self.tooltipItem:
                self.tooltipItem.HideToolTip()
            self.__ClearSlots()
            self.__UpdateCostText()

        def OnPressEscapeKey(self):
            self.OnClose()
            return True
