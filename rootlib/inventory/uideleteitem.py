"""The bulk delete and sell window: the player gathers inventory items on an 11 x 9 grid, sees
their summed sale value and, after one question, asks the server to destroy or to sell every one
of them. Until then the window only holds references (window type and position) to the items."""
import app
import chat
import constInfo
import dbg
import grid
import item
import localeInfo
import mouseModule
import net
import player
import ui
import uiCommon
import exception

_GRID_WIDTH = 11
_GRID_HEIGHT = 9
_CELL_COUNT = _GRID_WIDTH * _GRID_HEIGHT
# Items the server never lets go of this way.
_REFUSED_VNUMS = (72726, 72730)
_ACTION_DELETE = "DELETE"
_ACTION_SELL = "SELL"


def _AcceptedSlotTypes():
    if app.QEL_ENABLE_SPECIAL_STORAGE:
        return (player.SLOT_TYPE_INVENTORY, player.SLOT_TYPE_DRAGON_SOUL_INVENTORY,
                player.SLOT_TYPE_GIFTBOX_INVENTORY, player.SLOT_TYPE_UPGRADE_INVENTORY,
                player.SLOT_TYPE_BOOK_INVENTORY, player.SLOT_TYPE_CHANGE_INVENTORY,
                player.SLOT_TYPE_STONE_INVENTORY)
    return (player.SLOT_TYPE_INVENTORY, player.SLOT_TYPE_DRAGON_SOUL_INVENTORY)


def _CountText(text, count):
    # The question's text comes from the locale files: one without its number placeholder is
    # shown as it stands rather than failing the question.
    try:
        return text % count
    except (TypeError, ValueError):
        dbg.TraceError("uiDeleteItem: the question text %r takes no item count" % text)
        return text


class DeleteItem(ui.ScriptWindow):

    def __init__(self):
        ui.ScriptWindow.__init__(self)
        self.itemStock = {}
        self.money = 0
        self.grid = None
        self.tooltipItem = None
        self.questionDialog = None
        self.interface = None
        self.itemSlot = None
        self.btnDelete = None
        self.btnSell = None
        self.btnClear = None
        self.totalPriceText = None
        self.titlebar = None
        constInfo.ITEM_DELETE_LIST = {}
        if app.QEL_ENABLE_ANIMATED_WINDOW:
            self.AddFlag("animate_down")
        self.LoadWindow()

    def __del__(self):
        ui.ScriptWindow.__del__(self)

    def LoadWindow(self):
        try:
            pyScrLoader = ui.PythonScriptLoader()
            pyScrLoader.LoadScriptFile(self, "UIScript/DeleteItemWindow.py")
        except BaseException:
            exception.Abort("DeleteItemWindow.LoadWindow.LoadObject")

        try:
            self.itemSlot = self.GetChild("ItemSlot")
            self.btnDelete = self.GetChild("DeleteButton")
            self.btnSell = self.GetChild("SellButton")
            self.btnClear = self.GetChild("ClearButton")
            self.totalPriceText = self.GetChild("TotalPriceText")
            self.titlebar = self.GetChild("TitleBar")
        except BaseException:
            exception.Abort("DeleteItemWindow.LoadWindow.BindObject")

        self.btnDelete.SetEvent(ui.__mem_func__(self.OnDeleteRequest))
        self.btnSell.SetEvent(ui.__mem_func__(self.OnSellRequest))
        self.btnClear.SetEvent(ui.__mem_func__(self.ClearAll))
        self.titlebar.SetCloseEvent(ui.__mem_func__(self.Close))
        self.itemSlot.SetSelectEmptySlotEvent(ui.__mem_func__(self.OnSelectEmptySlot))
        self.itemSlot.SetSelectItemSlotEvent(ui.__mem_func__(self.OnSelectItemSlot))
        self.itemSlot.SetUnselectItemSlotEvent(ui.__mem_func__(self.OnSelectItemSlot))
        self.itemSlot.SetOverInItemEvent(ui.__mem_func__(self.OnOverInItem))
        self.itemSlot.SetOverOutItemEvent(ui.__mem_func__(self.OnOverOutItem))

    def Destroy(self):
        self.ClearAll()
        self.ClearDictionary()
        self.itemSlot = None
        self.btnDelete = None
        self.btnSell = None
        self.btnClear = None
        self.totalPriceText = None
        self.titlebar = None
        self.questionDialog = None

    def BindInterface(self, interface):
        self.interface = interface

    def SetItemToolTip(self, tooltipItem):
        self.tooltipItem = tooltipItem

    def Open(self):
        self.ClearAll()
        self.SetCenterPosition()
        self.Refresh()
        self.Show()

    def Close(self):
        self.itemStock = {}
        self.money = 0
        constInfo.ITEM_DELETE_LIST = {}
        self.Hide()

    def ClearAll(self):
        self.itemStock = {}
        self.grid = grid.Grid(_GRID_WIDTH, _GRID_HEIGHT)
        self.money = 0
        constInfo.ITEM_DELETE_LIST = {}
        self.Refresh()

    def Refresh(self):
        if not self.itemSlot:
            return
        for index in range(_CELL_COUNT):
            held = self.itemStock.get(index)
            if held is None:
                self.itemSlot.ClearSlot(index)
                continue
            count = player.GetItemCount(*held)
            self.itemSlot.SetItemSlot(index, player.GetItemIndex(*held), count if count > 1 else 0)
        self.itemSlot.RefreshSlot()

    def __ItemPrice(self, itemVnum, invenType, invenPos):
        item.SelectItem(itemVnum)
        return item.GetISellItemPrice() * player.GetItemCount(invenType, invenPos)

    def __IsHeld(self, invenType, invenPos):
        return (invenType, invenPos) in self.itemStock.values()

    def __Store(self, cell, width, height, invenType, invenPos, itemVnum):
        self.grid.put(cell, width, height)
        self.itemStock[cell] = (invenType, invenPos)
        constInfo.ITEM_DELETE_LIST[cell] = (invenType, invenPos)
        self.money += self.__ItemPrice(itemVnum, invenType, invenPos)
        self.Refresh()

    def OnSelectEmptySlot(self, selectedSlotPos):
        controller = mouseModule.mouseController
        if not controller.isAttached():
            return
        slotType = controller.GetAttachedType()
        slotPos = controller.GetAttachedSlotNumber()
        controller.DeattachObject()

        if slotType not in _AcceptedSlotTypes():
            return
        if selectedSlotPos in self.itemStock:
            return

        invenType = player.SlotTypeToInvenType(slotType)
        itemVnum = player.GetItemIndex(invenType, slotPos)
        if not self.__CanProcessItem(itemVnum, invenType, slotPos):
            return

        item.SelectItem(itemVnum)
        (width, height) = item.GetItemSize()
        if self.__IsHeld(invenType, slotPos):
            return
        if not self.grid.is_empty(selectedSlotPos, width, height):
            return
        self.__Store(selectedSlotPos, width, height, invenType, slotPos, itemVnum)

    def AddItemWithoutMouse(self, inven_type, inven_pos):
        itemVnum = player.GetItemIndex(inven_type, inven_pos)
        if itemVnum == 0:
            return
        if not self.__CanProcessItem(itemVnum, inven_type, inven_pos):
            return

        item.SelectItem(itemVnum)
        (width, height) = item.GetItemSize()
        if self.__IsHeld(inven_type, inven_pos):
            return
        cell = self.grid.find_blank(width, height)
        if cell == -1:
            return
        self.__Store(cell, width, height, inven_type, inven_pos, itemVnum)

    def __CanProcessItem(self, itemVnum, invenType, invenPos):
        equipmentStart = getattr(player, "EQUIPMENT_SLOT_START", 180)
        if invenType == player.INVENTORY and invenPos >= equipmentStart:
            chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.DELETE_ITEM_ERROR_1)
            return False
        if itemVnum in _REFUSED_VNUMS:
            chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.DELETE_ITEM_ERROR_4)
            return False
        return True

    def OnSelectItemSlot(self, selectedSlotPos):
        controller = mouseModule.mouseController
        if controller.isAttached():
            controller.DeattachObject()
            return
        held = self.itemStock.get(selectedSlotPos)
        if held is None:
            return

        itemVnum = player.GetItemIndex(*held)
        item.SelectItem(itemVnum)
        (width, height) = item.GetItemSize()
        self.money = max(0, self.money - self.__ItemPrice(itemVnum, *held))

        del self.itemStock[selectedSlotPos]
        constInfo.ITEM_DELETE_LIST.pop(selectedSlotPos, None)
        self.grid.clear(selectedSlotPos, width, height)
        self.Refresh()

    def GetAttributeCount(self, slotType, slotPos):
        count = 0
        for index in range(player.ATTRIBUTE_SLOT_MAX_NUM):
            (attrType, value) = player.GetItemAttribute(slotType, slotPos, index)
            if attrType != 0:
                count += 1
        return count

    def __Ask(self, action, emptyText, checkText):
        if not self.itemStock:
            chat.AppendChat(chat.CHAT_TYPE_INFO, emptyText)
            return
        questionDialog = uiCommon.QuestionDialog()
        questionDialog.SetText(_CountText(checkText, len(self.itemStock)))
        questionDialog.SetAcceptEvent(lambda: self.ExecuteAction(True, action))
        questionDialog.SetCancelEvent(lambda: self.ExecuteAction(False, action))
        questionDialog.Open()
        self.questionDialog = questionDialog

    def OnDeleteRequest(self):
        self.__Ask(_ACTION_DELETE, localeInfo.DELETE_ITEM_ERROR_3, localeInfo.DELETE_ITEM_DELETE_CHECK)

    def OnSellRequest(self):
        self.__Ask(_ACTION_SELL, localeInfo.DELETE_ITEM_ERROR_2, localeInfo.DELETE_ITEM_SELL_CHECK)

    def ExecuteAction(self, answer, type):
        if not self.questionDialog:
            return
        if answer:
            send = {_ACTION_DELETE: net.SendItemDestroyPacket, _ACTION_SELL: net.SendItemSellPacket}.get(type)
            if send:
                for (invenType, invenPos) in list(self.itemStock.values()):
                    send(invenPos, invenType)
            self.ClearAll()
        self.questionDialog.Close()
        self.questionDialog = None

    def OnPressEscapeKey(self):
        self.Close()
        return True

    def OnOverInItem(self, slotIndex):
        if not self.tooltipItem:
            return
        held = self.itemStock.get(slotIndex)
        if held is None:
            return
        self.tooltipItem.SetDeleteItem(held[0], held[1], slotIndex)

    def OnOverOutItem(self):
        if self.tooltipItem:
            self.tooltipItem.HideToolTip()

    def OnUpdate(self):
        if self.totalPriceText:
            self.totalPriceText.SetText(localeInfo.NumberToMoneyStringNew2(self.money))
