"""The sash windows: absorption (a sash takes over the bonuses of a second item) and combination
(two sashes become one). Both only mirror the engine's sash state and turn mouse and button
actions into sash requests; the server's answers change the state and make the interface owner
refresh them."""
import ui
import acce
import player
import mouseModule
import localeInfo


class _AcceWindow(ui.ScriptWindow):
    """What both sash windows share: slots 0 and 1 hold the materials, slot
    acce.WINDOW_MAX_MATERIALS the result."""

    _LAYOUT = ""
    _ABORT_TAG = ""
    _BINDINGS = ()

    def __init__(self):
        ui.ScriptWindow.__init__(self)
        self.isLoaded = 0
        self.PositionOut = 0
        self.PositionStartX = 0
        self.PositionStartY = 0
        # The interface owner loads the window right after constructing it; the tooltip
        # handlers must still be safe before that.
        self.tooltipItem = None

    def __del__(self):
        ui.ScriptWindow.__del__(self)

    def LoadWindow(self):
        if self.isLoaded:
            return
        self.isLoaded = 1
        try:
            ui.PythonScriptLoader().LoadScriptFile(self, self._LAYOUT)
        except BaseException:
            import exception
            exception.Abort(self._ABORT_TAG + ".LoadDialog.LoadScript")
        try:
            for attribute, child in self._BINDINGS:
                setattr(self, attribute, self.GetChild(child))
        except BaseException:
            import exception
            exception.Abort(self._ABORT_TAG + ".LoadDialog.BindObject")

        self.acceSlot.SetSelectEmptySlotEvent(ui.__mem_func__(self.OnSelectEmptySlot))
        self.acceSlot.SetUnselectItemSlotEvent(ui.__mem_func__(self.OnSelectItemSlot))
        self.acceSlot.SetUseSlotEvent(ui.__mem_func__(self.OnSelectItemSlot))
        self.acceSlot.SetOverInItemEvent(ui.__mem_func__(self.OnOverInItem))
        self.acceSlot.SetOverOutItemEvent(ui.__mem_func__(self.OnOverOutItem))
        self.titleBar.SetCloseEvent(ui.__mem_func__(self.OnClose))
        self.btnCancel.SetEvent(ui.__mem_func__(self.OnClose))
        self.btnAccept.SetEvent(ui.__mem_func__(self.OnAccept))
        self.tooltipItem = None

    def SetItemToolTip(self, itemTooltip):
        self.tooltipItem = itemTooltip

    def IsOpened(self):
        return bool(self.IsShow() and self.isLoaded)

    def _StartOpening(self):
        self.PositionOut = 0
        (self.PositionStartX, self.PositionStartY, z) = player.GetMainCharacterPosition()

    def _ClearSlots(self):
        for i in range(acce.WINDOW_MAX_MATERIALS + 1):
            self.acceSlot.ClearSlot(i)

    def Close(self):
        if self.tooltipItem:
            self.tooltipItem.HideToolTip()
        self.Hide()

    def OnClose(self):
        acce.SendCloseRequest()

    def OnPressEscapeKey(self):
        self.OnClose()
        return True

    def OnAccept(self):
        acce.SendRefineRequest()

    def OnUpdate(self):
        LIMIT_RANGE = acce.LIMIT_RANGE
        (x, y, z) = player.GetMainCharacterPosition()
        if abs(x - self.PositionStartX) < LIMIT_RANGE and abs(y - self.PositionStartY) < LIMIT_RANGE:
            return
        # One close request per opening, however long the character stays away.
        if self.PositionOut == 0:
            self.PositionOut += 1
            self.OnClose()

    def OnSelectEmptySlot(self, selectedSlotPos):
        isAttached = mouseModule.mouseController.isAttached()
        if not isAttached or selectedSlotPos == acce.WINDOW_MAX_MATERIALS:
            return
        attachedSlotType = mouseModule.mouseController.GetAttachedType()
        attachedSlotPos = mouseModule.mouseController.GetAttachedSlotNumber()
        attachedInvenType = player.SlotTypeToInvenType(attachedSlotType)
        mouseModule.mouseController.DeattachObject()
        if attachedSlotType == player.SLOT_TYPE_INVENTORY and attachedInvenType == player.INVENTORY:
            acce.Add(attachedInvenType, attachedSlotPos, selectedSlotPos)

    def OnSelectItemSlot(self, selectedSlotPos):
        if selectedSlotPos == acce.WINDOW_MAX_MATERIALS:
            return
        mouseModule.mouseController.DeattachObject()
        acce.Remove(selectedSlotPos)

    def OnOverInItem(self, selectedSlotPos):
        if not self.tooltipItem:
            return
        if selectedSlotPos == acce.WINDOW_MAX_MATERIALS:
            self._ShowResultToolTip()
            return
        (isHere, iCell) = acce.GetAttachedItem(selectedSlotPos)
        if isHere:
            self.tooltipItem.SetInventoryItem(iCell)

    def OnOverOutItem(self):
        if self.tooltipItem:
            self.tooltipItem.HideToolTip()

    def Refresh(self, iAct):
        self.acceSlot.ClearSlot(acce.WINDOW_MAX_MATERIALS)
        for i in range(acce.WINDOW_MAX_MATERIALS):
            self.acceSlot.ClearSlot(i)
            (isHere, iCell) = acce.GetAttachedItem(i)
            if not isHere:
                continue
            self.acceSlot.SetItemSlot(i, player.GetItemIndex(iCell), 0)
            if i == acce.WINDOW_MAX_MATERIALS - 1:
                (itemVnum, MinAbs, MaxAbs) = acce.GetResultItem()
                if itemVnum:
                    self.acceSlot.SetItemSlot(i + 1, itemVnum, 0)

    def _DropChildren(self):
        self.ClearDictionary()
        for attribute, child in self._BINDINGS:
            setattr(self, attribute, None)
        self.PositionOut = 0
        self.PositionStartX = 0
        self.PositionStartY = 0


class CombineWindow(_AcceWindow):
    _LAYOUT = "uiscript/acce_combinewindow.py"
    _ABORT_TAG = "Acce_CombineWindow"
    _BINDINGS = (("titleBar", "TitleBar"), ("btnAccept", "AcceptButton"), ("btnCancel", "CancelButton"),
                 ("needMoney", "NeedMoney"), ("Result", "Result"), ("acceSlot", "AcceSlot"))

    def ClearAllSlots(self):
        acce.Clear()
        if getattr(self, "acceSlot", None):
            self._ClearSlots()

    def __ShowPrice(self):
        self.needMoney.SetText(localeInfo.ACCE_REFINE_COST % acce.GetPrice())

    def Open(self):
        self._StartOpening()
        self.__ShowPrice()
        self.ClearAllSlots()
        self.SetCenterPosition()
        self.Show()

    def _ShowResultToolTip(self):
        (isHere, iCell) = acce.GetAttachedItem(0)
        if not isHere:
            return
        self.tooltipItem.ClearToolTip()
        self.tooltipItem.SetInventoryItem(iCell)
        self.tooltipItem.SetAcceResultItem(iCell)

    def Refresh(self, iAct):
        self.__ShowPrice()
        _AcceWindow.Refresh(self, iAct)

    @ui.WindowDestroy
    def Destroy(self):
        self.ClearAllSlots()
        self._DropChildren()


class AbsorbWindow(_AcceWindow):
    _LAYOUT = "uiscript/acce_absorbwindow.py"
    _ABORT_TAG = "Acce_AbsorbtionWindow"
    _BINDINGS = (("titleBar", "TitleBar"), ("btnAccept", "AcceptButton"), ("btnCancel", "CancelButton"),
                 ("acceSlot", "AcceSlot"))

    def Open(self):
        # The server's opening answer has already cleared the engine's sash state.
        self._StartOpening()
        self._ClearSlots()
        self.SetCenterPosition()
        self.Show()

    def _ShowResultToolTip(self):
        (isHere1, iCell1) = acce.GetAttachedItem(0)
        (isHere2, iCell2) = acce.GetAttachedItem(1)
        if not (isHere1 and isHere2):
            return
        self.tooltipItem.ClearToolTip()
        self.tooltipItem.SetInventoryItem(iCell1)
        self.tooltipItem.SetAcceResultAbsItem(iCell1, iCell2)

    @ui.WindowDestroy
    def Destroy(self):
        self._DropChildren()
