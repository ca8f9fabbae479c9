"""The chest drop information window: what a chest can give or, the other way round, which
chests can give an item, on a grid of item slots; the chest it was opened for can be opened
from here, one at a time or the whole stack at once."""
import app
import chat
import chr
import item
import localeInfo
import net
import player
import ui
import uiToolTip
import exception

# The chest whose list gains extra entries here: two fixed items and one by the character's job.
_EXTRA_CHEST_VNUM = 200154
_EXTRA_ITEMS = ((71153, 1), (27887, 1))
_JOB_ITEMS = {0: 99902, 1: 99901, 2: 99903, 3: 99908}


class ChestDropInfoWindow(ui.ScriptWindow):
    DROP_SLOT_SIZE = 80
    ITEM = 0
    COUNT = 1

    def __init__(self):
        ui.ScriptWindow.__init__(self)
        self.IsLoaded = False
        self.ItemVnum = -1
        self.PageCount = 0
        self.ScrollPos = 0
        self.slotWindow = player.INVENTORY
        self.slotIndex = -1
        self.DropDict = {}
        self.MainItemSlot = None
        self.MainItemName = None
        self.DropItemSlot = None
        self.ToolTipItem = uiToolTip.ItemToolTip()

    def __del__(self):
        ui.ScriptWindow.__del__(self)
        self.ScrollPos = 0
        self.DropDict = None
        self.MainItemSlot = None
        self.MainItemName = None
        self.DropItemSlot = None
        self.ToolTipItem = None

    def __LoadWindow(self):
        if app.QEL_ENABLE_ANIMATED_WINDOW:
            self.AddFlag("animate")
        if self.IsLoaded:
            return
        self.IsLoaded = True

        self.__LoadScript("UIScript/ChestDropInfoWindow.py")
        try:
            self.__BindObject()
        except BaseException:
            exception.Abort("ChestDropInfoWindow.__LoadWindow.__BindObject")
        try:
            self.__BindEvent()
        except BaseException:
            exception.Abort("ChestDropInfoWindow.__LoadWindow.__BindEvent")

    def __LoadScript(self, fileName):
        try:
            pyScrLoader = ui.PythonScriptLoader()
            pyScrLoader.LoadScriptFile(self, fileName)
        except BaseException:
            exception.Abort("ChestDropInfoWindow.__LoadWindow.__LoadScript")

    def __BindObject(self):
        self.MainItemSlot = self.GetChild("main_item_slot")
        self.MainItemName = self.GetChild("main_item_name")
        self.DropItemSlot = self.GetChild("drop_item_slot")

    def __BindEvent(self):
        self.GetChild("board").SetCloseEvent(ui.__mem_func__(self.Close))
        self.MainItemSlot.SetOverInItemEvent(ui.__mem_func__(self.OverInMainItemSlot))
        self.MainItemSlot.SetOverOutItemEvent(ui.__mem_func__(self.OverOutItem))
        self.DropItemSlot.SetOverInItemEvent(ui.__mem_func__(self.OverInDropItemSlot))
        self.DropItemSlot.SetOverOutItemEvent(ui.__mem_func__(self.OverOutItem))
        self.DropItemSlot.SetSelectItemSlotEvent(ui.__mem_func__(self.OnClickDropItemSlot))
        self.DropItemSlot.SetUnselectItemSlotEvent(ui.__mem_func__(self.OnRightClickDropItemSlot))
        self.GetChild("open_chest_1").SAFE_SetEvent(self.OnClickOpenChest)
        if app.QEL_ENABLE_MULTI_CHEST:
            self.GetChild("open_chest_2").SAFE_SetEvent(self.OnClickOpenChestAll)

    def Open(self, itemVnum, isMain, slotWindow=player.INVENTORY, slotIndex=-1):
        self.__LoadWindow()
        self.slotWindow = slotWindow
        self.slotIndex = slotIndex
        self.SetUp(itemVnum, isMain)
        self.SetCenterPosition()
        self.SetTop()
        self.Show()

    def SetUp(self, itemVnum, isMain):
        self.ItemVnum = itemVnum
        if isMain:
            self.MainItemSlot.SetItemSlot(0, self.ItemVnum, 0)
            self.MainItemSlot.RefreshSlot()
            self.MainItemSlot.Show()
        else:
            self.MainItemSlot.ClearSlot(0)
            self.MainItemSlot.RefreshSlot()
            self.MainItemSlot.Hide()

        item.SelectItem(self.ItemVnum)
        self.MainItemName.SetText(item.GetItemName())

        (self.PageCount, entries) = item.GetDropInfo(self.ItemVnum, isMain)
        self.DropDict = {page: {} for page in range(self.PageCount + 1)}
        for page, position, vnum, count in entries:
            self.DropDict.setdefault(page, {})[position] = (vnum, count)

        if self.ItemVnum == _EXTRA_CHEST_VNUM:
            self.__AppendExtraEntries()

        self.ScrollPos = 0
        self.UpdateItems()

    def __AppendExtraEntries(self):
        try:
            extras = list(_EXTRA_ITEMS)
            jobItem = _JOB_ITEMS.get(chr.RaceToJob(player.GetRace()), 0)
            if jobItem != 0:
                extras.append((jobItem, 1))
            for entry in extras:
                self.__AppendEntry(entry)
        except Exception:
            # The extras are a courtesy of the list: the entries stored so far stay.
            pass

    def __AppendEntry(self, entry):
        page = self.PageCount
        positions = self.DropDict.setdefault(page, {})
        position = max(positions) + 1 if positions else 0
        if position >= self.DROP_SLOT_SIZE:
            page += 1
            self.PageCount = page
            self.DropDict[page] = {}
            position = 0
        self.DropDict[page][position] = entry

    def UpdateItems(self):
        for position in range(self.DROP_SLOT_SIZE):
            self.DropItemSlot.ClearSlot(position)
        for position, (vnum, count) in self.DropDict.get(self.ScrollPos, {}).items():
            self.DropItemSlot.SetItemSlot(position, vnum, count)
        self.DropItemSlot.RefreshSlot()

    def __ReadSlot(self):
        if app.QEL_ENABLE_SPECIAL_STORAGE:
            return (player.GetItemIndex(self.slotWindow, self.slotIndex),
                    player.GetItemCount(self.slotWindow, self.slotIndex))
        return player.GetItemIndex(self.slotIndex), player.GetItemCount(self.slotIndex)

    def __CheckSlot(self):
        """The count of the remembered chest stack, or None when nothing may be opened."""
        if self.slotIndex < 0:
            return None
        (vnum, count) = self.__ReadSlot()
        if vnum != self.ItemVnum:
            chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.CHEST_OPEN_SLOT_CHANGED)
            self.slotIndex = -1
            return None
        return count

    def OnClickOpenChest(self):
        count = self.__CheckSlot()
        if count is None:
            return
        if app.QEL_ENABLE_SPECIAL_STORAGE:
            net.SendItemUsePacket(self.slotWindow, self.slotIndex)
        else:
            net.SendItemUsePacket(self.slotIndex)
        if count <= 1:
            self.Close()

    if app.QEL_ENABLE_MULTI_CHEST:
        def OnClickOpenChestAll(self):
            count = self.__CheckSlot()
            if count is None:
                return
            if app.QEL_ENABLE_SPECIAL_STORAGE:
                net.SendInstantChestOpenPacket(self.slotWindow, self.slotIndex)
            else:
                net.SendInstantChestOpenPacket(self.slotIndex)
            if count <= app.QEL_MULTI_CHEST_MAX_LIMIT:
                self.Close()

    def __Entry(self, slotIndex):
        return self.DropDict.get(self.ScrollPos, {}).get(slotIndex)

    def OnClickDropItemSlot(self, slotIndex):
        entry = self.__Entry(slotIndex)
        if entry is None:
            return
        if chr.IsGameMaster(player.GetMainCharacterIndex()):
            net.SendChatPacket("/i {} {}".format(entry[self.ITEM], entry[self.COUNT]))

    def OnRightClickDropItemSlot(self, slotIndex):
        entry = self.__Entry(slotIndex)
        if entry is None:
            return
        vnum = entry[self.ITEM]
        if app.IsPressed(app.DIK_LALT):
            if item.HasDropInfo(vnum, True):
                self.SetUp(vnum, True)
        elif app.IsPressed(app.DIK_LCONTROL) and app.IsPressed(app.DIK_LSHIFT):
            if item.HasDropInfo(vnum, False):
                self.SetUp(vnum, False)

    def OverInMainItemSlot(self, slotIndex):
        if self.ToolTipItem:
            self.ToolTipItem.SetItemToolTip(self.ItemVnum)

    def OverInDropItemSlot(self, slotIndex):
        if not self.ToolTipItem:
            return
        entry = self.__Entry(slotIndex)
        if entry is None:
            return
        vnum = entry[self.ITEM]
        tooltip = self.ToolTipItem
        tooltip.SetItemToolTip(vnum)
        if item.HasDropInfo(vnum, True):
            tooltip.AppendSpace(5)
            tooltip.AppendTextLine(localeInfo.CHEST_DROP_INFO, tooltip.NORMAL_COLOR)
        if item.HasDropInfo(vnum, False):
            tooltip.AppendSpace(5)
            tooltip.AppendTextLine(localeInfo.CHEST_BASE_DROP_INFO, tooltip.NORMAL_COLOR)
        if chr.IsGameMaster(player.GetMainCharacterIndex()):
            tooltip.AppendSpace(5)
            tooltip.AppendTextLine(localeInfo.GM_DROP_TOOLTIP)

    def OverOutItem(self):
        if self.ToolTipItem:
            self.ToolTipItem.HideToolTip()
            self.ToolTipItem.ClearToolTip()

    def Close(self):
        self.OverOutItem()
        self.Hide()

    def OnPressEscapeKey(self):
        self.Close()
        return True
