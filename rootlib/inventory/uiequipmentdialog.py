"""The equipment view dialog: the worn equipment of another character as the server sent it,
with an item tooltip for each worn item under the mouse. It only displays; it sends nothing."""
import weakref

import chr
import player
import ui
import exception


class EquipmentDialog(ui.ScriptWindow):

    def __init__(self):
        print("NEW EQUIPMENT DIALOG " + "-" * 76)
        ui.ScriptWindow.__init__(self)
        self.__LoadDialog()

        self.vid = None
        self.eventClose = None
        self.itemDataDict = {}
        self.tooltipItem = None

    def __del__(self):
        print("-" * 76 + " DELETE EQUIPMENT DIALOG ")
        ui.ScriptWindow.__del__(self)

    def __LoadDialog(self):
        try:
            pyScrLoader = ui.PythonScriptLoader()
            pyScrLoader.LoadScriptFile(self, "UIScript/EquipmentDialog.py")
            self.board = self.GetChild("Board")
            self.slotWindow = self.GetChild("EquipmentSlot")
        except BaseException:
            exception.Abort("EquipmentDialog.LoadDialog.BindObject")

        self.board.SetCloseEvent(ui.__mem_func__(self.Close))
        self.slotWindow.SetOverInItemEvent(ui.__mem_func__(self.OverInItem))
        self.slotWindow.SetOverOutItemEvent(ui.__mem_func__(self.OverOutItem))

    def Open(self, vid):
        self.vid = vid
        self.itemDataDict = {}
        self.board.SetTitleName(chr.GetNameByVID(vid))
        self.SetCenterPosition()
        self.SetTop()
        self.Show()

    def Close(self):
        self.itemDataDict = {}
        self.tooltipItem = None
        self.Hide()
        if self.eventClose:
            self.eventClose(self.vid)

    @ui.WindowDestroy
    def Destroy(self):
        # Nobody is told of a close the owner itself asked for.
        self.eventClose = None
        self.Close()
        self.ClearDictionary()
        self.board = None
        self.slotWindow = None

    def SetEquipmentDialogItem(self, slotIndex, vnum, count):
        # The slot window shows every count but 0, so a single item is stored as 0 to show no number.
        if count <= 1:
            count = 0
        self.slotWindow.SetItemSlot(slotIndex, vnum, count)

        sockets = [0] * player.VAREK_SOCKET_MAX_NUM
        attributes = [(0, 0)] * player.ATTRIBUTE_SLOT_MAX_NUM
        self.itemDataDict[slotIndex] = (vnum, count, sockets, attributes)

    def SetEquipmentDialogSocket(self, slotIndex, socketIndex, value):
        record = self.itemDataDict.get(slotIndex)
        if record is None:
            return
        if socketIndex < 0 or socketIndex >= player.VAREK_SOCKET_MAX_NUM:
            return
        record[2][socketIndex] = value

    def SetEquipmentDialogAttr(self, slotIndex, attrIndex, type, value):
        record = self.itemDataDict.get(slotIndex)
        if record is None:
            return
        if attrIndex < 0 or attrIndex >= player.ATTRIBUTE_SLOT_MAX_NUM:
            return
        record[3][attrIndex] = (type, value)

    def SetItemToolTip(self, tooltipItem):
        # The tooltip is the interface's, shared by its windows: held weakly, so that the clean-up
        # of Destroy lets it go instead of destroying it for everyone.
        self.tooltipItem = weakref.proxy(tooltipItem) if tooltipItem is not None else None

    def SetCloseEvent(self, event):
        self.eventClose = event

    def OverInItem(self, slotIndex):
        if not self.tooltipItem:
            return
        record = self.itemDataDict.get(slotIndex)
        if record is None:
            return
        vnum, count, sockets, attributes = record
        if vnum == 0:
            return
        self.tooltipItem.ClearToolTip()
        self.tooltipItem.AddItemData(vnum, sockets, attributes)
        self.tooltipItem.ShowToolTip()

    def OverOutItem(self):
        if self.tooltipItem:
            self.tooltipItem.HideToolTip()

    def OnPressEscapeKey(self):
        self.Close()
        return True
