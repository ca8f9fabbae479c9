"""The confirmation for setting a socket stone into an item: the item as it is and as it would
be with the stone, side by side. Yes sends the use-item-on-item request; whether the stone is
set is the server's decision."""
import dbg
import player
import item
import net
import snd
import ui
import uiToolTip
import localeInfo
import app


class AttachVarekDialog(ui.ScriptWindow):
    def __init__(self):
        ui.ScriptWindow.__init__(self)
        self.__LoadScript()
        if app.QEL_ENABLE_ANIMATED_WINDOW:
            self.AddFlag("animate_left")
        self.varekItemPos = 0
        self.targetItemPos = 0
        if app.QEL_ENABLE_SPECIAL_STORAGE:
            self.varekInv = 0

    def __LoadScript(self):
        try:
            ui.PythonScriptLoader().LoadScriptFile(self, "uiscript/attachstonedialog.py")
        except BaseException:
            import exception
            exception.Abort("AttachStoneDialog.__LoadScript.LoadObject")
        try:
            self.board = self.GetChild("Board")
            self.titleBar = self.GetChild("TitleBar")
            self.varekImage = self.GetChild("VarekImage")
            self.GetChild("AcceptButton").SetEvent(ui.__mem_func__(self.Accept))
            self.GetChild("CancelButton").SetEvent(ui.__mem_func__(self.Close))
        except BaseException:
            import exception
            exception.Abort("AttachStoneDialog.__LoadScript.BindObject")

        self.oldToolTip = self.__CreateToolTip(15, 38)
        self.newToolTip = self.__CreateToolTip(290, 38)
        self.titleBar.SetCloseEvent(ui.__mem_func__(self.Close))

    def __CreateToolTip(self, x, y):
        toolTip = uiToolTip.ItemToolTip()
        toolTip.SetParent(self)
        toolTip.SetPosition(x, y)
        toolTip.SetFollow(False)
        toolTip.Show()
        return toolTip

    def __del__(self):
        ui.ScriptWindow.__del__(self)

    @ui.WindowDestroy
    def Destroy(self):
        self.ClearDictionary()
        self.board = None
        self.titleBar = None
        self.varekImage = None
        self.oldToolTip = None
        self.newToolTip = None

    if app.QEL_ENABLE_SPECIAL_STORAGE:
        def SetVarekInv(self, varekInv):
            self.varekInv = varekInv

    def __ReadSockets(self):
        return [player.GetItemVarekSocket(self.targetItemPos, i) for i in range(player.VAREK_SOCKET_MAX_NUM)]

    def Open(self, varekItemPos, targetItemPos):
        self.varekItemPos = varekItemPos
        self.targetItemPos = targetItemPos

        if app.QEL_ENABLE_SPECIAL_STORAGE:
            varekIndex = player.GetItemIndex(self.varekInv, varekItemPos)
        else:
            varekIndex = player.GetItemIndex(varekItemPos)
        itemIndex = player.GetItemIndex(targetItemPos)

        self.oldToolTip.ClearToolTip()
        self.newToolTip.ClearToolTip()

        item.SelectItem(varekIndex)
        try:
            self.varekImage.LoadImage(item.GetIconImageFileName())
        except BaseException:
            dbg.TraceError("AttachVarekDialog.Open.LoadImage - Failed to find item data")

        self.oldToolTip.AddItemData(itemIndex, self.__ReadSockets())

        # Filling a tooltip selects other item prototypes.
        item.SelectItem(varekIndex)
        varekSubType = item.GetItemSubType()

        sockets = self.__ReadSockets()
        for i, value in enumerate(sockets):
            if self.CanAttachVarek(value, varekSubType):
                sockets[i] = varekIndex
                break
        self.newToolTip.AddItemData(itemIndex, sockets)

        self.UpdateDialog()
        self.SetTop()
        self.Show()

    def CanAttachVarek(self, slot, varek):
        if varek == item.VAREK_NORMAL:
            return slot in (player.VAREK_SOCKET_TYPE_SILVER, player.VAREK_SOCKET_TYPE_GOLD)
        if varek == item.VAREK_GOLD:
            return slot == player.VAREK_SOCKET_TYPE_GOLD
        return False

    def UpdateDialog(self):
        newWidth = self.newToolTip.GetWidth() + 230 + 15 + 20 + 40
        newHeight = self.newToolTip.GetHeight() + 98 + 40

        if localeInfo.IsARABIC():
            self.board.SetPosition(newWidth, 0)
            (x, y) = self.titleBar.GetLocalPosition()
            self.titleBar.SetPosition(newWidth - 15, y)

        self.board.SetSize(newWidth, newHeight)
        self.titleBar.SetWidth(newWidth - 15)
        self.SetSize(newWidth, newHeight)

        (x, y) = self.GetLocalPosition()
        self.SetPosition(x, y)

    def Accept(self):
        if app.QEL_ENABLE_SPECIAL_STORAGE:
            net.SendItemUseToItemPacket(self.varekInv, self.varekItemPos, player.INVENTORY, self.targetItemPos)
        else:
            net.SendItemUseToItemPacket(self.varekItemPos, self.targetItemPos)
        snd.PlaySound("sound/ui/varekstone_insert.wav")
        self.Close()

    def OnPressEscapeKey(self):
        self.Close()
        return True

    def Close(self):
        self.Hide()
