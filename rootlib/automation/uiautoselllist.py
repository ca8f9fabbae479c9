"""The auto-sell list window: the item numbers the game server sells automatically for the
character, drawn as icons on a 14 x 12 grid. The list lives on the server; the window keeps a
copy, adds and removes numbers with "/otosat" chat commands and merges what the server's
"autosell_list" command brings back."""
import chat
import dbg
import exception
import grid
import item
import localeInfo
import mouseModule
import net
import player
import ui

GRID_X = 14
GRID_Y = 12
MAX_SLOT = GRID_X * GRID_Y
# The server's answers add to the list; more numbers than this are refused, the grid shows far fewer.
_VNUM_LIMIT = 1000


class AutoSellListWindow(ui.ScriptWindow):

    def __init__(self):
        ui.ScriptWindow.__init__(self)
        self.vnumList = []
        self.slotToVnum = {}
        self.grid = None
        self.tooltipItem = None
        self.itemSlot = None
        self.titlebar = None
        self.LoadWindow()

    def __del__(self):
        ui.ScriptWindow.__del__(self)

    def LoadWindow(self):
        try:
            ui.PythonScriptLoader().LoadScriptFile(self, "UIScript/AutoSellListWindow.py")
        except BaseException:
            exception.Abort("AutoSellListWindow.LoadWindow.LoadObject")

        try:
            self.itemSlot = self.GetChild("ItemSlot")
            self.titlebar = self.GetChild("TitleBar")
            self.btnStart = self.GetChild("StartButton")
            self.btnStop = self.GetChild("StopButton")
            self.btnClear = self.GetChild("ClearButton")
        except BaseException:
            exception.Abort("AutoSellListWindow.LoadWindow.BindObject")

        self.titlebar.SetCloseEvent(ui.__mem_func__(self.Close))
        self.itemSlot.SetSelectEmptySlotEvent(ui.__mem_func__(self.OnSelectEmptySlot))
        self.itemSlot.SetSelectItemSlotEvent(ui.__mem_func__(self.OnSelectItemSlot))
        self.itemSlot.SetOverInItemEvent(ui.__mem_func__(self.OnOverInItem))
        self.itemSlot.SetOverOutItemEvent(ui.__mem_func__(self.OnOverOutItem))
        self.btnStart.SetEvent(ui.__mem_func__(self.OnClickStart))
        self.btnStop.SetEvent(ui.__mem_func__(self.OnClickStop))
        self.btnClear.SetEvent(ui.__mem_func__(self.OnClickClear))

    def Open(self):
        self.vnumList = []
        self.Refresh()
        self.SetCenterPosition()
        self.SetTop()
        self.Show()
        net.SendChatPacket("/otosat list")

    def Close(self):
        self.Hide()

    def OnPressEscapeKey(self):
        self.Close()
        return True

    def Destroy(self):
        self.vnumList = []
        self.slotToVnum = {}
        self.grid = None
        self.itemSlot = None
        self.titlebar = None
        self.tooltipItem = None

    def SetItemToolTip(self, tooltipItem):
        self.tooltipItem = tooltipItem

    def AddVnums(self, vnums):
        for vnum in vnums:
            if not vnum or vnum in self.vnumList:
                continue
            if len(self.vnumList) >= _VNUM_LIMIT:
                dbg.TraceError("AutoSellListWindow.AddVnums: list full at %d, refused %d" % (_VNUM_LIMIT, vnum))
                break
            self.vnumList.append(vnum)
        self.Refresh()

    def Refresh(self):
        if self.itemSlot is None:
            return
        self.grid = grid.Grid(GRID_X, GRID_Y)
        self.slotToVnum = {}
        for slot in range(MAX_SLOT):
            self.itemSlot.ClearSlot(slot)
        for vnum in self.vnumList:
            item.SelectItem(vnum)
            (width, height) = item.GetItemSize()
            pos = self.grid.find_blank(width, height)
            if pos == -1:
                continue
            self.grid.put(pos, width, height)
            self.slotToVnum[pos] = vnum
            self.itemSlot.SetItemSlot(pos, vnum, 0)
        self.itemSlot.RefreshSlot()

    def OnClickStart(self):
        net.SendChatPacket("/otosat baslat")

    def OnClickStop(self):
        net.SendChatPacket("/otosat durdur")

    def OnClickClear(self):
        net.SendChatPacket("/otosat temizle")
        net.SendChatPacket("/otosat list")

    def OnSelectEmptySlot(self, selectedSlotPos):
        controller = mouseModule.mouseController
        if not controller.isAttached():
            return
        slotType = controller.GetAttachedType()
        slotNumber = controller.GetAttachedSlotNumber()
        controller.DeattachObject()
        if slotType != player.SLOT_TYPE_INVENTORY:
            return
        vnum = player.GetItemIndex(player.SlotTypeToInvenType(slotType), slotNumber)
        if vnum == 0:
            return
        if vnum in self.vnumList:
            chat.AppendChat(chat.CHAT_TYPE_INFO,
                            localeInfo.S105("S105_OTOSAT_ZATEN", "Bu item zaten oto-satis listende."))
            return
        net.SendChatPacket("/otosat %d" % vnum)
        self.vnumList.append(vnum)
        self.Refresh()

    def OnSelectItemSlot(self, selectedSlotPos):
        controller = mouseModule.mouseController
        if controller.isAttached():
            controller.DeattachObject()
            return
        if selectedSlotPos not in self.slotToVnum:
            return
        vnum = self.slotToVnum[selectedSlotPos]
        net.SendChatPacket("/otosat %d" % vnum)
        if vnum in self.vnumList:
            self.vnumList.remove(vnum)
        self.Refresh()
        chat.AppendChat(chat.CHAT_TYPE_INFO,
                        localeInfo.S105("S105_OTOSAT_CIKARILDI", "Item oto-satis listesinden cikarildi."))

    def OnOverInItem(self, slotIndex):
        if not self.tooltipItem or slotIndex not in self.slotToVnum:
            return
        try:
            self.tooltipItem.ClearToolTip()
            self.tooltipItem.AddItemData(self.slotToVnum[slotIndex], [0] * player.VAREK_SOCKET_MAX_NUM)
            self.tooltipItem.ShowToolTip()
        except Exception:
            pass

    def OnOverOutItem(self):
        if self.tooltipItem:
            self.tooltipItem.HideToolTip()
