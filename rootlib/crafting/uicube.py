"""The slot-based crafting cube: the server opens the window and fills its result and material
lists through server commands; the player puts inventory items into the 8 x 3 grid, each
placement and removal reported at once with "/cube add" and "/cube del", and asks for the craft
with "/cube make". The small result window shows one crafted item."""
import exception
import grp
import item
import localeInfo
import mouseModule
import net
import player
import snd
import ui
import uiScriptLocale

_MATERIAL_COLUMN_COUNT = 5
_ENOUGH_COLOUR = (0.5411, 0.7254, 0.5568, 1.0)
_MISSING_COLOUR = (0.9, 0.4745, 0.4627, 1.0)


class CubeWindow(ui.ScriptWindow):
    def __init__(self):
        ui.ScriptWindow.__init__(self)
        self.xShopStart = 0
        self.yShopStart = 0
        self.isUsable = False

    def __del__(self):
        ui.ScriptWindow.__del__(self)

    def LoadWindow(self):
        try:
            pyScrLoader = ui.PythonScriptLoader()
            pyScrLoader.LoadScriptFile(self, "UIScript/CubeWindow.py")
        except Exception:
            exception.Abort("CubeWindow.LoadDialog.LoadScript")
        try:
            if localeInfo.IsARABIC():
                self.board = self.GetChild("board")
                self.board.SetScale(-1.0, 1.0)
                self.board.SetRenderingRect(-1.0, 0.0, 1.0, 0.0)
            self.titleBar = self.GetChild("TitleBar")
            self.btnAccept = self.GetChild("AcceptButton")
            self.btnCancel = self.GetChild("CancelButton")
            self.cubeSlot = self.GetChild("CubeSlot")
            self.needMoney = self.GetChild("NeedMoney")
            self.contentScrollbar = self.GetChild("contentScrollbar")
            self.resultSlots = [self.GetChild("result%d" % (row + 1)) for row in range(3)]
            self.materialSlots = [[self.GetChild("material%d%d" % (row + 1, column + 1))
                                   for column in range(_MATERIAL_COLUMN_COUNT)] for row in range(3)]
            overInMaterial = ui.__mem_func__(self.__OverInMaterialSlot)
            selectMaterial = ui.__mem_func__(self.__OnSelectMaterialSlot)
            overOut = ui.__mem_func__(self.__OverOutMaterialSlot)
            for row, columns in enumerate(self.materialSlots):
                for column, slot in enumerate(columns):
                    slot.SetOverInItemEvent(lambda trash, row=row, column=column: overInMaterial(trash, row, column))
                    slot.SetSelectItemSlotEvent(
                        lambda trash, row=row, column=column: selectMaterial(trash, row, column))
                    slot.SetOverOutItemEvent(lambda: overOut())
            overInResult = ui.__mem_func__(self.__OverInCubeResultSlot)
            for row, slot in enumerate(self.resultSlots):
                slot.SetOverInItemEvent(lambda trash, row=row: overInResult(trash, row))
                slot.SetOverOutItemEvent(lambda: overOut())
        except Exception:
            exception.Abort("CubeWindow.LoadDialog.BindObject")

        self.contentScrollbar.SetScrollStep(0.15)
        self.contentScrollbar.SetScrollEvent(ui.__mem_func__(self.OnScrollResultList))
        self.cubeSlot.SetSelectEmptySlotEvent(ui.__mem_func__(self.__OnSelectEmptySlot))
        self.cubeSlot.SetSelectItemSlotEvent(ui.__mem_func__(self.__OnSelectItemSlot))
        self.cubeSlot.SetOverInItemEvent(ui.__mem_func__(self.__OnOverInItem))
        self.cubeSlot.SetOverOutItemEvent(ui.__mem_func__(self.__OnOverOutItem))
        self.titleBar.SetCloseEvent(ui.__mem_func__(self.__OnCloseButtonClick))
        self.btnCancel.SetEvent(ui.__mem_func__(self.__OnCloseButtonClick))
        self.btnAccept.SetEvent(ui.__mem_func__(self.__OnAcceptButtonClick))

        self.cubeItemInfo = {}
        self.cubeResultInfos = []
        self.cubeMaterialInfos = {}
        self.tooltipItem = None
        self.firstSlotIndex = 0
        self.RESULT_SLOT_COUNT = len(self.resultSlots)
        self.SLOT_SIZEX = 32
        self.SLOT_SIZEY = 32
        self.CUBE_SLOT_COUNTX = 8
        self.CUBE_SLOT_COUNTY = 3

    def SetItemToolTip(self, itemTooltip):
        self.tooltipItem = itemTooltip

    def GetResultCount(self):
        return len(self.cubeResultInfos)

    def OnScrollResultList(self):
        count = self.GetResultCount()
        scrollLineCount = max(count - self.RESULT_SLOT_COUNT, 0)
        startIndex = int(scrollLineCount * self.contentScrollbar.GetPos())
        if startIndex != self.firstSlotIndex:
            self.firstSlotIndex = startIndex
            self.Refresh()

    def AddCubeResultItem(self, itemVnum, count):
        self.cubeResultInfos.append((itemVnum, count))

    def AddMaterialInfo(self, itemIndex, orderIndex, itemVnum, itemCount):
        if itemIndex not in self.cubeMaterialInfos:
            self.cubeMaterialInfos[itemIndex] = [[] for _ in range(_MATERIAL_COLUMN_COUNT)]
        self.cubeMaterialInfos[itemIndex][orderIndex].append((itemVnum, itemCount))

    def ClearCubeResultItem(self):
        self.cubeResultInfos = []
        self.Refresh()

    def Destroy(self):
        self.ClearDictionary()
        self.titleBar = None
        self.btnAccept = None
        self.btnCancel = None
        self.cubeSlot = None
        self.tooltipItem = None
        self.needMoney = None

    # Grid and material slots

    def __ItemHeight(self, itemVnum):
        item.SelectItem(itemVnum)
        return item.GetItemSize()[1]

    def __OnSelectEmptySlot(self, selectedSlotPos):
        controller = mouseModule.mouseController
        if not controller.isAttached():
            return
        attachedSlotType = controller.GetAttachedType()
        attachedSlotPos = controller.GetAttachedSlotNumber()
        controller.DeattachObject()
        if attachedSlotType != player.SLOT_TYPE_INVENTORY:
            return
        for cell, invenPos in list(self.cubeItemInfo.items()):
            if invenPos == attachedSlotPos:
                del self.cubeItemInfo[cell]
        self.cubeItemInfo[selectedSlotPos] = attachedSlotPos
        net.SendChatPacket("/cube add %d %d" % (selectedSlotPos, attachedSlotPos))
        self.Refresh()

    def __OnSelectItemSlot(self, selectedSlotPos):
        if mouseModule.mouseController.isAttached():
            snd.PlaySound("sound/ui/loginfail.wav")
            mouseModule.mouseController.DeattachObject()
            return
        if selectedSlotPos not in self.cubeItemInfo:
            return
        snd.PlaySound("sound/ui/drop.wav")
        net.SendChatPacket("/cube del %d " % selectedSlotPos)
        del self.cubeItemInfo[selectedSlotPos]
        self.Refresh()

    def __CellHeight(self, cell):
        return self.__ItemHeight(player.GetItemIndex(self.cubeItemInfo[cell]))

    def __AcceptsCell(self, cell, height):
        """The placement rule of a material of that height at a free grid cell."""
        X = self.CUBE_SLOT_COUNTX
        row, column = cell // X, cell % X
        if column in self.cubeItemInfo and self.__CellHeight(column) == 3:
            return False
        upper = -1
        if row > 0 and cell - X in self.cubeItemInfo:
            upper = self.__CellHeight(cell - X)
        if height == 1:
            return row != 1 or upper == 1
        if height == 2:
            if row == 0:
                return column + X not in self.cubeItemInfo
            if row == 1:
                return upper == 1 and column + 2 * X not in self.cubeItemInfo
            return False
        return all(column + k * X not in self.cubeItemInfo for k in range(3))

    def __FindCell(self, height):
        for cell in range(self.cubeSlot.GetSlotCount()):
            if cell not in self.cubeItemInfo and self.__AcceptsCell(cell, height):
                return cell
        return -1

    def __OnSelectMaterialSlot(self, trash, resultIndex, materialIndex):
        resultIndex += self.firstSlotIndex
        if resultIndex not in self.cubeMaterialInfos:
            return
        alternatives = self.cubeMaterialInfos[resultIndex][materialIndex]
        for (itemVnum, itemCount) in alternatives:
            height = self.__ItemHeight(itemVnum)
            if player.GetItemCountByVnum(itemVnum) < itemCount:
                continue
            placed = set(self.cubeItemInfo.values())
            for i in range(player.INVENTORY_SLOT_COUNT):
                number, count = player.GetItemIndex(i), player.GetItemCount(i)
                if number != itemVnum or count < itemCount or i in placed:
                    continue
                cell = self.__FindCell(height)
                if cell < 0:
                    continue
                self.cubeItemInfo[cell] = i
                self.cubeSlot.SetItemSlot(cell, number, count)
                net.SendChatPacket("/cube add %d %d" % (cell, i))
                return

    def __OverInMaterialSlot(self, trash, resultIndex, col):
        self.tooltipItem.ClearToolTip()
        self.tooltipItem.SetCannotUseItemForceSetDisableColor(False)
        resultIndex += self.firstSlotIndex
        if resultIndex not in self.cubeMaterialInfos:
            return
        alternatives = self.cubeMaterialInfos[resultIndex][col]
        for k, (itemVnum, count) in enumerate(alternatives):
            item.SelectItem(itemVnum)
            colour = _ENOUGH_COLOUR if player.GetItemCountByVnum(itemVnum) >= count else _MISSING_COLOUR
            self.tooltipItem.AppendTextLine("%s" % item.GetItemName(), grp.GenerateColor(*colour)).SetFeather()
            if k < len(alternatives) - 1:
                self.tooltipItem.AppendTextLine(uiScriptLocale.CUBE_REQUIRE_MATERIAL_OR)
        self.tooltipItem.Show()

    def __OverInCubeResultSlot(self, trash, resultIndex):
        self.tooltipItem.ClearToolTip()
        self.tooltipItem.SetCannotUseItemForceSetDisableColor(True)
        index = resultIndex + self.firstSlotIndex
        # A row may still show an item of an earlier, longer list: nothing to describe then.
        if index >= len(self.cubeResultInfos):
            return
        sockets = [0] * player.VAREK_SOCKET_MAX_NUM
        attributes = [(0, 0)] * player.ATTRIBUTE_SLOT_MAX_NUM
        (itemVnum, itemCount) = self.cubeResultInfos[index]
        self.tooltipItem.AddItemData(itemVnum, sockets, attributes)

    def __OverOutMaterialSlot(self):
        self.tooltipItem.SetCannotUseItemForceSetDisableColor(True)
        self.tooltipItem.HideToolTip()

    def __OnOverInItem(self, slotIndex):
        if self.tooltipItem and slotIndex in self.cubeItemInfo:
            self.tooltipItem.SetInventoryItem(self.cubeItemInfo[slotIndex])

    def __OnOverOutItem(self):
        if self.tooltipItem:
            self.tooltipItem.HideToolTip()

    # Opening, refreshing and closing

    def Open(self):
        self.cubeItemInfo = {}
        self.cubeResultInfos = []
        self.cubeMaterialInfos = {}
        self.Refresh()
        self.Show()
        self.isUsable = True
        (self.xShopStart, self.yShopStart, z) = player.GetMainCharacterPosition()

    def UpdateInfo(self, gold, itemVnum, count):
        if self.needMoney:
            self.needMoney.SetText(localeInfo.NumberToMoneyString(gold))
        self.Refresh()

    def OnPressEscapeKey(self):
        self.__OnCloseButtonClick()
        return True

    def Close(self):
        if self.tooltipItem:
            self.tooltipItem.HideToolTip()
        self.Hide()
        self.cubeItemInfo = {}
        self.cubeMaterialInfos = {}
        self.cubeResultInfos = []
        self.firstSlotIndex = 0
        self.contentScrollbar.SetPos(0)
        if self.needMoney:
            self.needMoney.SetText("0")

    def Clear(self):
        self.Refresh()

    def __PlaceForHeight(self, slot):
        (sizeX, sizeY) = item.GetItemSize()
        (localX, localY) = slot.GetLocalPosition()
        slot.SetSize(self.SLOT_SIZEX, self.SLOT_SIZEY * sizeY)
        adjustLocalY = 0
        if sizeY < 3:
            adjustLocalY = 32 // sizeY
        slot.SetPosition(localX, adjustLocalY)

    def Refresh(self):
        for s in range(self.cubeSlot.GetSlotCount()):
            if s not in self.cubeItemInfo:
                self.cubeSlot.ClearSlot(s)
                continue
            invenPos = self.cubeItemInfo[s]
            count = player.GetItemCount(invenPos)
            if count > 0:
                self.cubeSlot.SetItemSlot(s, player.GetItemIndex(invenPos), count)
            else:
                del self.cubeItemInfo[s]
                self.cubeSlot.ClearSlot(s)

        for row, (itemVnum, count) in enumerate(self.cubeResultInfos[self.firstSlotIndex:][:3]):
            slot = self.resultSlots[row]
            item.SelectItem(itemVnum)
            slot.SetItemSlot(0, itemVnum, count)
            slot.Show()
            self.__PlaceForHeight(slot)

        if self.firstSlotIndex in self.cubeMaterialInfos:
            for row in range(self.RESULT_SLOT_COUNT):
                record = self.cubeMaterialInfos.get(self.firstSlotIndex + row)
                if record is None:
                    continue
                column = 0
                for alternatives in record:
                    if not alternatives:
                        continue
                    slot = self.materialSlots[row][column]
                    (itemVnum, itemCount) = alternatives[0]
                    slot.SetItemSlot(0, itemVnum, itemCount)
                    column += 1
                    item.SelectItem(itemVnum)
                    self.__PlaceForHeight(slot)
                for k in range(column, _MATERIAL_COLUMN_COUNT):
                    self.materialSlots[row][k].ClearSlot(0)

        self.cubeSlot.RefreshSlot()

    def __OnCloseButtonClick(self):
        if self.isUsable:
            self.isUsable = False
            print("cube close")
            net.SendChatPacket("/cube close")
        self.Close()

    def __OnAcceptButtonClick(self):
        if not self.cubeItemInfo:
            return
        print("cube make")
        net.SendChatPacket("/cube make")

    def OnUpdate(self):
        USE_SHOP_LIMIT_RANGE = 1000
        (x, y, z) = player.GetMainCharacterPosition()
        if abs(x - self.xShopStart) > USE_SHOP_LIMIT_RANGE or abs(y - self.yShopStart) > USE_SHOP_LIMIT_RANGE:
            self.__OnCloseButtonClick()


class CubeResultWindow(ui.ScriptWindow):
    def __init__(self):
        ui.ScriptWindow.__init__(self)
        self.tooltipItem = None
        self.eventClose = 0

    def __del__(self):
        ui.ScriptWindow.__del__(self)

    def LoadWindow(self):
        try:
            pyScrLoader = ui.PythonScriptLoader()
            pyScrLoader.LoadScriptFile(self, "UIScript/CubeResultWindow.py")
        except Exception:
            exception.Abort("CubeResultWindow.LoadDialog.LoadScript")
        try:
            self.titleBar = self.GetChild("TitleBar")
            self.btnClose = self.GetChild("CloseButton")
            self.cubeSlot = self.GetChild("CubeSlot")
        except Exception:
            exception.Abort("CubeResultWindow.LoadDialog.BindObject")
        self.cubeSlot.SetOverInItemEvent(ui.__mem_func__(self.__OnOverInItem))
        self.cubeSlot.SetOverOutItemEvent(ui.__mem_func__(self.__OnOverOutItem))
        self.titleBar.SetCloseEvent(ui.__mem_func__(self.__OnCloseButtonClick))
        self.btnClose.SetEvent(ui.__mem_func__(self.__OnCloseButtonClick))
        self.itemVnum = 0

    @ui.WindowDestroy
    def Destroy(self):
        self.ClearDictionary()
        self.titleBar = None
        self.btnClose = None
        self.cubeSlot = None
        self.tooltipItem = None
        self.itemVnum = 0

    def SetItemToolTip(self, tooltipItem):
        self.tooltipItem = tooltipItem

    def SetCubeResultItem(self, itemVnum, count):
        self.itemVnum = itemVnum
        if count == 0:
            count = 1
        self.cubeSlot.SetItemSlot(0, itemVnum, count)

    def Open(self):
        self.Show()

    def Close(self):
        self.Hide()

    def __OnCloseButtonClick(self):
        self.Close()

    def __OnOverInItem(self, slotIndex):
        if self.tooltipItem and self.itemVnum != 0:
            self.tooltipItem.SetItemToolTip(self.itemVnum)

    def __OnOverOutItem(self):
        if self.tooltipItem:
            self.tooltipItem.HideToolTip()

    def OnPressEscapeKey(self):
        if self.eventClose != 0:
            self.eventClose()
        return True
