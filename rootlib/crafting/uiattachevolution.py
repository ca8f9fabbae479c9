"""The evolution dialog: the weapon as it will be one evolution level higher, the success
chance, the cost and one row per material; on confirmation the evolution command goes to the
server, which decides the outcome."""
import app
import chat
import chr
import constInfo
import item
import localeInfo
import net
import player
import ui
import uiCommon
import uiToolTip
import exception

# The seventh attribute slot carries the evolution level; without a fifth bonus a weapon cannot evolve.
_EVOLUTION_ATTR_SLOT = 6
_REQUIRED_ATTR_SLOT = 4
_MAX_EVOLUTION_LEVEL = 7
_SLOT_IMAGE_COUNT = 3
_ROW_STEP = 34
_SLOT_BASE = "d:/quor vuva/ui/public/slot_base.sub"

if app.QEL_ENABLE_REFINE_RENEWAL:
    # The material rows shown, in row order: a row's slot number indexes this list.
    EVOLUTION_TOOLTIP_DATA = {"materials": []}


class AttachEvolutionDialog(ui.ScriptWindow):

    def __init__(self):
        ui.ScriptWindow.__init__(self)
        self.__Initialize()
        self.isLoaded = False
        if app.QEL_ENABLE_ANIMATED_WINDOW:
            self.AddFlag("animate_down")

    def __del__(self):
        ui.ScriptWindow.__del__(self)

    def __Initialize(self):
        self.children = []
        self.targetWindowType = player.INVENTORY
        self.targetItemPos = 0
        self.dialogHeight = 0
        self.cost = 0
        self.percentage = 100
        self.dlgQuestion = None

    if app.QEL_ENABLE_REFINE_RENEWAL:
        def __InitializeOpen(self):
            EVOLUTION_TOOLTIP_DATA["materials"] = []
            self.children = []
            self.targetItemPos = 0
            self.dialogHeight = 0
            self.cost = 0
            self.percentage = 100
            self.dlgQuestion = None

    @ui.WindowDestroy
    def Destroy(self):
        self.ClearDictionary()
        self.board = 0
        self.probText = 0
        self.costText = 0
        self.titleBar = 0
        self.toolTip = 0
        self.dlgQuestion = None
        self.successPercentage = None
        self.slotList = []
        self.children = []

    def __LoadScript(self):
        try:
            pyScrLoader = ui.PythonScriptLoader()
            pyScrLoader.LoadScriptFile(self, "uiscript/evolutiondialog.py")
        except BaseException:
            exception.Abort("EvolutionDialog.__LoadScript.LoadObject")

        try:
            self.board = self.GetChild("Board")
            self.titleBar = self.GetChild("TitleBar")
            self.probText = self.GetChild("SuccessPercentage")
            self.costText = self.GetChild("Cost")
            self.successPercentage = self.GetChild("SuccessPercentage")
            self.GetChild("AcceptButton").SetEvent(self.OpenQuestionDialog)
            self.GetChild("CancelButton").SetEvent(self.Close)
        except BaseException:
            exception.Abort("EvolutionDialog.__LoadScript.BindObject")

        if constInfo.ENABLE_REFINE_PCT:
            self.successPercentage.Show()
        elif chr.IsGameMaster(player.GetMainCharacterIndex()):
            self.successPercentage.Show()
        else:
            self.successPercentage.Hide()
            if self.costText:
                (x, y) = self.costText.GetLocalPosition()
                self.costText.SetPosition(x, y + 5)

        toolTip = uiToolTip.ItemToolTip()
        toolTip.SetParent(self)
        toolTip.SetPosition(15, 34)
        toolTip.SetFollow(False)
        toolTip.Show()
        self.toolTip = toolTip

        self.slotList = []
        for _ in range(_SLOT_IMAGE_COUNT):
            slotImage = self.__MakeSlot()
            slotImage.SetParent(toolTip)
            slotImage.SetWindowVerticalAlignCenter()
            self.slotList.append(slotImage)

        itemImage = self.__MakeItemImage()
        itemImage.SetParent(toolTip)
        itemImage.SetWindowVerticalAlignCenter()
        itemImage.SetPosition(-35, 0)
        self.itemImage = itemImage

        self.titleBar.SetCloseEvent(ui.__mem_func__(self.Close))

        if app.QEL_ENABLE_REFINE_RENEWAL:
            self.tooltipItem = uiToolTip.ItemToolTip()
            self.tooltipItem.Hide()

        self.isLoaded = True

    def __MakeSlot(self):
        slotImage = ui.ImageBox()
        slotImage.LoadImage(_SLOT_BASE)
        slotImage.Show()
        self.children.append(slotImage)
        return slotImage

    def __MakeItemImage(self):
        itemImage = ui.ImageBox()
        itemImage.Show()
        self.children.append(itemImage)
        return itemImage

    def __MakeThinBoard(self):
        thinBoard = ui.ThinBoard()
        thinBoard.SetParent(self)
        thinBoard.Show()
        self.children.append(thinBoard)
        return thinBoard

    def EvolutionQuestion(self, targetWindowType, targetItemPos):
        self.targetWindowType = targetWindowType
        self.targetItemPos = targetItemPos

        attributes = [player.GetItemAttribute(targetItemPos, index) for index in range(player.ATTRIBUTE_SLOT_MAX_NUM)]
        if attributes[_REQUIRED_ATTR_SLOT][0] == 0:
            chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.EVOLUTION_NEED_ENCHANT)
            return
        level = attributes[_EVOLUTION_ATTR_SLOT][1]
        if level >= _MAX_EVOLUTION_LEVEL:
            chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.EVOLUTION_MAX_LEVEL)
            return
        self.Open(targetItemPos, level)

    def Open(self, targetItemPos, level=0):
        if not self.isLoaded:
            self.__LoadScript()
        if app.QEL_ENABLE_REFINE_RENEWAL:
            self.__InitializeOpen()
        else:
            self.__Initialize()
        self.targetItemPos = targetItemPos

        data = constInfo.QEL_EVOLUTION_DATA.get(level)
        if not data:
            chat.AppendChat(chat.CHAT_TYPE_INFO, "Evolution data not loaded.")
            return

        self.cost = data["cost"]
        self.percentage = data["prob"]
        self.probText.SetText(localeInfo.REFINE_SUCCESS_PROBALITY % self.percentage)
        self.costText.SetText(localeInfo.REFINE_COST_NEW + localeInfo.NumberToMoneyStringNew2(self.cost))

        self.toolTip.ClearToolTip()
        itemIndex = player.GetItemIndex(self.targetWindowType, targetItemPos)
        sockets = [player.GetItemVarekSocket(targetItemPos, index) for index in range(player.VAREK_SOCKET_MAX_NUM)]
        attributes = [player.GetItemAttribute(targetItemPos, index) for index in range(player.ATTRIBUTE_SLOT_MAX_NUM)]
        attributes[_EVOLUTION_ATTR_SLOT] = (item.APPLY_EVOLUTION, level + 1)
        self.toolTip.AddRefineItemData(itemIndex, sockets, attributes)

        item.SelectItem(itemIndex)
        self.itemImage.LoadImage(item.GetIconImageFileName())
        height = item.GetItemSize()[1]
        for slotImage in self.slotList:
            slotImage.Hide()
        for index in range(min(height, _SLOT_IMAGE_COUNT)):
            self.slotList[index].SetPosition(-35, index * 32 - (height - 1) * 16)
            self.slotList[index].Show()

        self.dialogHeight = self.toolTip.GetHeight() + 39
        for vnum, count in data["materials"]:
            self.AppendMaterial(vnum, count)

        self.UpdateDialog()
        self.SetTop()
        self.Show()

    def AppendMaterial(self, vnum, count):
        y = self.dialogHeight
        if app.QEL_ENABLE_REFINE_RENEWAL:
            materials = EVOLUTION_TOOLTIP_DATA["materials"]
            slotIndex = len(materials)
            itemSlot = self.__MakeItemSlot(slotIndex)
            itemSlot.SetPosition(15, y)
            itemSlot.SetItemSlot(slotIndex, vnum, count)
            item.SelectItem(vnum)
            materials.append((vnum, count))
        else:
            slotImage = self.__MakeSlot()
            slotImage.SetParent(self)
            slotImage.SetPosition(15, y)
            itemImage = self.__MakeItemImage()
            itemImage.SetParent(slotImage)
            item.SelectItem(vnum)
            itemImage.LoadImage(item.GetIconImageFileName())

        thinBoard = self.__MakeThinBoard()
        thinBoard.SetPosition(50, y)
        thinBoard.SetSize(220, 20)

        textLine = ui.TextLine()
        textLine.SetParent(thinBoard)
        textLine.SetFontName(localeInfo.UI_DEF_FONT)
        textLine.SetPackedFontColor(0xFFDDDDDD)
        if app.QEL_ENABLE_REFINE_RENEWAL:
            held = player.GetItemCountByVnum(vnum)
            textLine.SetText("%s x%d (%d)" % (item.GetItemName(), count, held))
        else:
            textLine.SetText("%s x %02d" % (item.GetItemName(), count))
        textLine.SetOutline()
        textLine.SetFeather(False)
        textLine.SetWindowVerticalAlignCenter()
        textLine.SetVerticalAlignCenter()
        if localeInfo.IsARABIC():
            (width, height) = textLine.GetTextSize()
            textLine.SetPosition(width, 0)
        else:
            textLine.SetPosition(15, -1)
        if app.QEL_ENABLE_REFINE_RENEWAL:
            textLine.SetPackedFontColor(0xFF00CE7A if held >= count else 0xFFFF4040)
        textLine.Show()
        self.children.append(textLine)

        self.dialogHeight += _ROW_STEP
        self.UpdateDialog()

    def UpdateDialog(self):
        if app.QEL_ENABLE_REFINE_RENEWAL:
            newWidth = self.toolTip.GetWidth() + 61
            newHeight = self.dialogHeight + 76
        else:
            newWidth = self.toolTip.GetWidth() + 60
            newHeight = self.dialogHeight + 61
        newHeight -= 8

        if localeInfo.IsARABIC():
            self.board.SetPosition(newWidth, 0)
            (x, y) = self.titleBar.GetLocalPosition()
            self.titleBar.SetPosition(newWidth - 15, y)

        self.board.SetSize(newWidth, newHeight)
        self.toolTip.SetPosition(50, 34)
        self.titleBar.SetWidth(newWidth - 15)
        self.SetSize(newWidth, newHeight)

        # Setting the position again re-applies it after the resize.
        (x, y) = self.GetLocalPosition()
        self.SetPosition(x, y)

    def OpenQuestionDialog(self):
        if self.percentage == 100:
            self.Accept()
            return

        dlgQuestion = uiCommon.QuestionDialog2()
        dlgQuestion.SetText2(localeInfo.EVOLUTION_WARNING)
        dlgQuestion.SetText1(localeInfo.REFINE_DESTROY_WARNING_WITH_BONUS_PERCENT_1)
        dlgQuestion.SetAcceptEvent(ui.__mem_func__(self.Accept))
        dlgQuestion.SetCancelEvent(ui.__mem_func__(dlgQuestion.Close))
        dlgQuestion.Open()
        self.dlgQuestion = dlgQuestion

    def Accept(self):
        if self.dlgQuestion:
            self.dlgQuestion.Close()
            self.dlgQuestion = None
        net.SendChatPacket("/evolution 1 %d" % self.targetItemPos)
        self.Close()

    def Close(self):
        if self.dlgQuestion:
            self.dlgQuestion.Close()
            self.dlgQuestion = None
        self.Hide()

    def OnPressEscapeKey(self):
        self.Close()
        return True

    if app.QEL_ENABLE_REFINE_RENEWAL:
        def __MakeItemSlot(self, slotIndex):
            itemSlot = ui.SlotWindow()
            itemSlot.SetParent(self)
            itemSlot.SetSize(32, 32)
            itemSlot.SetSlotBaseImage("d:/quor vuva/ui/public/Slot_Base.sub", 1.0, 1.0, 1.0, 1.0)
            itemSlot.AppendSlot(slotIndex, 0, 0, 32, 32)
            itemSlot.SetOverInItemEvent(ui.__mem_func__(self.OverInItem))
            itemSlot.SetOverOutItemEvent(ui.__mem_func__(self.OverOutItem))
            itemSlot.SetSelectItemSlotEvent(ui.__mem_func__(self.OnClickItemSlot))
            itemSlot.SetUnselectItemSlotEvent(ui.__mem_func__(self.OnRightClickItemSlot))
            itemSlot.RefreshSlot()
            itemSlot.Show()
            self.children.append(itemSlot)
            return itemSlot

        def __Material(self, slotIndex):
            materials = EVOLUTION_TOOLTIP_DATA["materials"]
            if slotIndex < 0 or slotIndex >= len(materials):
                return None
            return materials[slotIndex]

        def OverInItem(self, slotIndex):
            material = self.__Material(slotIndex)
            if material is None or not self.tooltipItem:
                return
            (vnum, count) = material
            tooltip = self.tooltipItem
            tooltip.ClearToolTip()
            tooltip.AddItemData(vnum, 0, 0, 0, 0)
            if chr.IsGameMaster(player.GetMainCharacterIndex()):
                tooltip.AppendSpace(5)
                tooltip.AppendTextLine(localeInfo.GM_DROP_TOOLTIP)
            if app.QEL_ENABLE_CHEST_DROP_INFO:
                item.SelectItem(vnum)
                if item.GetItemType() in (item.ITEM_TYPE_GIFTBOX, item.ITEM_TYPE_GACHA):
                    if item.HasDropInfo(vnum, True):
                        tooltip.AppendSpace(5)
                        tooltip.AppendTextLine(localeInfo.CHEST_DROP_INFO, tooltip.NORMAL_COLOR)
                    if item.HasDropInfo(vnum, False):
                        tooltip.AppendSpace(5)
                        tooltip.AppendTextLine(localeInfo.CHEST_DROP_INFO_2, tooltip.NORMAL_COLOR)
            if app.ENABLE_ZUBSHOP_RENEWAL:
                tooltip.AppendSpace(5)
                tooltip.AppendTextLine(localeInfo.ZUBRAK_INFO)
            tooltip.AlignHorizonalCenter()
            tooltip.ShowToolTip()

        def OverOutItem(self):
            if self.tooltipItem:
                self.tooltipItem.HideToolTip()

        def OnClickItemSlot(self, slotIndex):
            if not chr.IsGameMaster(player.GetMainCharacterIndex()):
                return
            material = self.__Material(slotIndex)
            if material is None:
                return
            (vnum, count) = material
            if vnum != 0:
                net.SendChatPacket("/i {} {}".format(vnum, count))

        def __OpenChestDropWindow(self, vnum, isMain):
            if not item.HasDropInfo(vnum, isMain):
                return
            interface = constInfo.GetInterfaceInstance()
            if interface:
                interface.OpenChestDropWindow(vnum, isMain)

        def OnRightClickItemSlot(self, slotIndex):
            material = self.__Material(slotIndex)
            if material is None:
                return
            vnum = material[0]
            if vnum == 0:
                return
            alt = app.IsPressed(app.DIK_LALT)
            control = app.IsPressed(app.DIK_LCONTROL)
            shift = app.IsPressed(app.DIK_LSHIFT)
            if app.QEL_ENABLE_CHEST_DROP_INFO:
                if alt and not shift:
                    self.__OpenChestDropWindow(vnum, True)
                    return
                if control and shift:
                    self.__OpenChestDropWindow(vnum, False)
                    return
            if app.ENABLE_ZUBSHOP_RENEWAL and alt and shift:
                item.SelectItem(vnum)
                interface = constInfo.GetInterfaceInstance()
                if interface:
                    interface.InstantSearch(item.GetItemName())
