"""The window in which the player answers a server request by choosing one socket stone; the
chosen stone's cell goes back to the server, closing without a choice sends 0."""
import ui
import player
import item
import wndMgr
import net
import app


_MAX_LISTED = 55
_MAX_GRADE = 2
_COLUMNS = 5
_SLOT_SIZE = 32


def _itemPosition(cell):
    # The stones come from the special stone storage where the build has one.
    if app.QEL_ENABLE_SPECIAL_STORAGE:
        return (player.STONE_INVENTORY, cell)
    return (cell,)


def _scanRange():
    if app.QEL_ENABLE_SPECIAL_STORAGE:
        return range(player.SPECIAL_PAGE_SIZE)
    return range(player.INVENTORY_PAGE_SIZE * player.INVENTORY_PAGE_COUNT)


def _rowCount(listed):
    if listed < 15:
        return 3
    rows = 3 + (listed - 15) // 5
    if listed % 5:
        rows += 1
    return rows


class SelectItemWindow(ui.ScriptWindow):
    def __init__(self):
        ui.ScriptWindow.__init__(self)
        self.tooltipItem = None
        self.inventorySlotPosDict = {}
        self.LoadWindow()

    def __del__(self):
        ui.ScriptWindow.__del__(self)

    def LoadWindow(self):
        try:
            pyScrLoader = ui.PythonScriptLoader()
            pyScrLoader.LoadScriptFile(self, "UIScript/selectitemwindow.py")
        except BaseException:
            import exception
            exception.Abort("ItemSelectWindow.LoadDialog.LoadObject")

        try:
            self.board = self.GetChild("board")
            self.titleBar = self.GetChild("TitleBar")
            self.itemSlot = self.GetChild("ItemSlot")
            self.btnExit = self.GetChild("ExitButton")
        except BaseException:
            import exception
            exception.Abort("ItemSelectWindow.LoadDialog.BindObject")

        self.titleBar.SetCloseEvent(ui.__mem_func__(self.Close))
        self.btnExit.SetEvent(ui.__mem_func__(self.Close))
        self.itemSlot.SetSlotStyle(wndMgr.SLOT_STYLE_NONE)
        self.itemSlot.SAFE_SetButtonEvent("LEFT", "EXIST", self.SelectItemSlot)
        self.itemSlot.SetOverInItemEvent(ui.__mem_func__(self.OverInItem))
        self.itemSlot.SetOverOutItemEvent(ui.__mem_func__(self.OverOutItem))

    def SetItemToolTip(self, tooltipItem):
        self.tooltipItem = tooltipItem

    def Open(self):
        self.RefreshSlot()
        self.Show()

    def Close(self):
        wndMgr.OnceIgnoreMouseLeftButtonUpEvent()
        net.SendSelectItemPacket(0)
        self.Hide()

    def SelectItemSlot(self, slotPos):
        wndMgr.OnceIgnoreMouseLeftButtonUpEvent()
        cell = self.inventorySlotPosDict[slotPos]
        net.SendSelectItemPacket(cell)
        self.Hide()

    def SetTableSize(self, size):
        self.itemSlot.ArrangeSlot(0, _COLUMNS, size, _SLOT_SIZE, _SLOT_SIZE, 0, 0)
        self.itemSlot.RefreshSlot()
        self.itemSlot.SetSlotBaseImage("d:/quor vuva/ui/public/Slot_Base.sub", 1.0, 1.0, 1.0, 1.0)
        height = 76 + _SLOT_SIZE * size
        self.board.SetSize(self.board.GetWidth(), height)
        self.SetSize(self.board.GetWidth(), height)
        self.UpdateRect()

    def RefreshSlot(self):
        self.inventorySlotPosDict = {}
        listed = 0
        for cell in _scanRange():
            position = _itemPosition(cell)
            vnum = player.GetItemIndex(*position)
            if not vnum:
                continue
            if not item.IsVarek(vnum):
                continue
            grade = player.GetItemGrade(*position)
            if grade is None or grade > _MAX_GRADE:
                continue
            self.inventorySlotPosDict[listed] = cell
            listed += 1
            if listed >= _MAX_LISTED:
                break

        self.SetTableSize(_rowCount(len(self.inventorySlotPosDict)))

        for slot, cell in self.inventorySlotPosDict.items():
            position = _itemPosition(cell)
            vnum = player.GetItemIndex(*position)
            count = player.GetItemCount(*position)
            if count <= 1:
                count = 0
            self.itemSlot.SetItemSlot(slot, vnum, count)
        self.itemSlot.RefreshSlot()

    def OverInItem(self, slotIndex):
        if self.tooltipItem is None:
            return
        cell = self.inventorySlotPosDict[slotIndex]
        if app.QEL_ENABLE_SPECIAL_STORAGE:
            self.tooltipItem.SetInventoryItem(cell, player.STONE_INVENTORY)
        else:
            self.tooltipItem.SetInventoryItem(cell)

    def OverOutItem(self):
        if self.tooltipItem is not None:
            self.tooltipItem.HideToolTip()
