"""The two item upgrade dialogs: the classic one that confirms a scroll used on an item, and the
server-driven one that shows the offer with its materials, cost, chance and boost."""
import app
import net
import player
import item
import ui
import uiToolTip
import mouseModule
import localeInfo
import uiCommon
import constInfo
import chr
import chat

import _py2compat

# Bound for the modules that reach them through this one; the dialogs use neither.
_IMPORTED_ONLY = (mouseModule, chat)

if app.QEL_ENABLE_REFINE_RENEWAL:
    TOOLTIP_DATA = {"materials": [], "slot_count": 0}

_SLOT_IMAGE = "d:/quor vuva/ui/public/slot_base.sub"
_ITEM_SLOT_BASE = "d:/quor vuva/ui/public/Slot_Base.sub"
_CANCEL_POSITION = 255
_CANCEL_TYPE = 255
_TYPE_NO_QUESTION = 5
_COLOR_TEXT = 0xFFDDDDDD
_COLOR_ENOUGH = 0xFF00CE7A
_COLOR_MISSING = 0xFFFF4040
_ROW_STEP = 34


def _passiveBonus():
    # The passive skill's bonus arrives as the text of a number from a server command: a text
    # that is no number counts as no bonus rather than breaking the dialog.
    try:
        return int(constInfo.REFINEPROB)
    except (TypeError, ValueError):
        import dbg
        dbg.TraceError("uirefine: passive refine bonus is not a number: %r" % (constInfo.REFINEPROB,))
        return 0


def _shownChance(percentage):
    if not app.QEL_ENABLE_PASSIVE_SKILL:
        return percentage
    bonus = _passiveBonus()
    if bonus > 0:
        return min(percentage + bonus, 100)
    return percentage


def _isGameMaster():
    return chr.IsGameMaster(player.GetMainCharacterIndex())


def _boostCaption():
    return localeInfo.S105("S105_SANS_ARTTIR", "Sans Arttir")


def _emptyAutoRefineData():
    return {"ITEM": [-1, -1], "NPC": [0, -1, -1, 0]}


class RefineDialog(ui.ScriptWindow):
    makeSocketSuccessPercentage = (100, 33, 20, 15, 10, 5, 0)

    def __init__(self):
        ui.ScriptWindow.__init__(self)
        self.__LoadScript()
        if app.QEL_ENABLE_ANIMATED_WINDOW:
            self.AddFlag("animate_right")
        self.scrollItemPos = 0
        self.targetItemPos = 0

    def __LoadScript(self):
        self.__LoadQuestionDialog()

        try:
            pyScrLoader = ui.PythonScriptLoader()
            pyScrLoader.LoadScriptFile(self, "uiscript/refinedialog.py")
        except BaseException:
            import exception
            exception.Abort("RefineDialog.__LoadScript.LoadObject")

        try:
            self.board = self.GetChild("Board")
            self.titleBar = self.GetChild("TitleBar")
            self.successPercentage = self.GetChild("SuccessPercentage")
            self.GetChild("AcceptButton").SetEvent(self.OpenQuestionDialog)
            self.GetChild("CancelButton").SetEvent(self.Close)
        except BaseException:
            import exception
            exception.Abort("RefineDialog.__LoadScript.BindObject")

        if constInfo.ENABLE_REFINE_PCT:
            self.successPercentage.Show()
        elif _isGameMaster():
            self.successPercentage.Show()
        else:
            self.successPercentage.Hide()

        toolTip = uiToolTip.ItemToolTip()
        toolTip.SetParent(self)
        toolTip.SetPosition(15, 34)
        toolTip.SetFollow(False)
        toolTip.Show()
        self.toolTip = toolTip

        self.titleBar.SetCloseEvent(ui.__mem_func__(self.Close))

    def __del__(self):
        ui.ScriptWindow.__del__(self)

    def __LoadQuestionDialog(self):
        self.dlgQuestion = ui.ScriptWindow()

        try:
            pyScrLoader = ui.PythonScriptLoader()
            pyScrLoader.LoadScriptFile(self.dlgQuestion, "uiscript/questiondialog2.py")
        except BaseException:
            import exception
            exception.Abort("RefineDialog.__LoadQuestionDialog.LoadScript")

        try:
            GetObject = self.dlgQuestion.GetChild
            GetObject("message1").SetText(localeInfo.REFINE_DESTROY_WARNING)
            GetObject("message2").SetText(localeInfo.REFINE_WARNING2)
            GetObject("accept").SetEvent(ui.__mem_func__(self.Accept))
            GetObject("cancel").SetEvent(ui.__mem_func__(self.dlgQuestion.Hide))
        except BaseException:
            import exception
            exception.Abort("RefineDialog.__LoadQuestionDialog.BindObject")

    @ui.WindowDestroy
    def Destroy(self):
        self.ClearDictionary()
        self.board = 0
        self.successPercentage = 0
        self.titleBar = 0
        self.toolTip = 0
        self.dlgQuestion = 0

    def GetRefineSuccessPercentage(self, scrollSlotIndex, itemSlotIndex):
        socketIndex = 0
        for socketIndex in range(player.VAREK_SOCKET_MAX_NUM + 1):
            if 0 == player.GetItemVarekSocket(itemSlotIndex, socketIndex):
                break
        return self.makeSocketSuccessPercentage[socketIndex]

    def Open(self, scrollItemPos, targetItemPos):
        self.scrollItemPos = scrollItemPos
        self.targetItemPos = targetItemPos

        percentage = self.GetRefineSuccessPercentage(scrollItemPos, targetItemPos)
        if 0 == percentage:
            return
        self.successPercentage.SetText(localeInfo.REFINE_SUCCESS_PROBALITY % _shownChance(percentage))

        itemIndex = player.GetItemIndex(targetItemPos)
        self.toolTip.ClearToolTip()
        sockets = [player.GetItemVarekSocket(targetItemPos, i) for i in range(player.VAREK_SOCKET_MAX_NUM)]
        self.toolTip.AddItemData(itemIndex, sockets)

        self.UpdateDialog()
        self.SetTop()
        self.Show()

    def UpdateDialog(self):
        newWidth = self.toolTip.GetWidth() + 30
        newHeight = self.toolTip.GetHeight() + 98
        self.board.SetSize(newWidth, newHeight)
        self.titleBar.SetWidth(newWidth - 15)
        self.SetSize(newWidth, newHeight)

        (x, y) = self.GetLocalPosition()
        self.SetPosition(x, y)

    def OpenQuestionDialog(self):
        percentage = self.GetRefineSuccessPercentage(-1, self.targetItemPos)
        if 100 == percentage:
            self.Accept()
            return
        self.dlgQuestion.SetTop()
        self.dlgQuestion.Show()

    def Accept(self):
        net.SendItemUseToItemPacket(self.scrollItemPos, self.targetItemPos)
        self.Close()

    def Close(self):
        self.dlgQuestion.Hide()
        self.Hide()

    def OnPressEscapeKey(self):
        self.Close()
        return True


class RefineDialogNew(ui.ScriptWindow):
    def __init__(self):
        ui.ScriptWindow.__init__(self)
        self.__Initialize()
        self.isLoaded = False
        if app.QEL_ENABLE_ANIMATED_WINDOW:
            self.AddFlag("animate_down")

    def __Initialize(self):
        self.dlgQuestion = None
        self.children = []
        self.vnum = 0
        self.targetItemPos = 0
        self.dialogHeight = 0
        self.cost = 0
        self.percentage = 0
        self.type = 0

    def __LoadScript(self):
        try:
            pyScrLoader = ui.PythonScriptLoader()
            pyScrLoader.LoadScriptFile(self, "uiscript/refinedialog.py")
        except BaseException:
            import exception
            exception.Abort("RefineDialogNew.__LoadScript.LoadObject")

        try:
            self.board = self.GetChild("Board")
            self.titleBar = self.GetChild("TitleBar")
            self.probText = self.GetChild("SuccessPercentage")
            self.costText = self.GetChild("Cost")
            self.successPercentage = self.GetChild("SuccessPercentage")
            self.GetChild("AcceptButton").SetEvent(self.OpenQuestionDialog)
            self.GetChild("CancelButton").SetEvent(self.CancelRefine)
        except BaseException:
            import exception
            exception.Abort("RefineDialogNew.__LoadScript.BindObject")

        if constInfo.ENABLE_REFINE_PCT:
            self.successPercentage.Show()
        elif _isGameMaster():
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
        for _ in range(3):
            slotImage = self.__MakeSlot()
            slotImage.SetParent(toolTip)
            slotImage.SetWindowVerticalAlignCenter()
            self.slotList.append(slotImage)

        itemImage = self.__MakeItemImage()
        itemImage.SetParent(toolTip)
        itemImage.SetWindowVerticalAlignCenter()
        itemImage.SetPosition(-35, 0)
        self.itemImage = itemImage

        self.titleBar.SetCloseEvent(ui.__mem_func__(self.CancelRefine))

        if app.QEL_ENABLE_REFINE_RENEWAL:
            self.tooltipItem = uiToolTip.ItemToolTip()
            self.tooltipItem.Hide()

            self.checkBoxRefine = ui.checkBoxRefine()
            self.checkBoxRefine.SetParent(self)
            if constInfo.ENABLE_REFINE_PCT or _isGameMaster():
                self.checkBoxRefine.SetPosition(0, 78)
            else:
                self.checkBoxRefine.SetPosition(0, 73)
            self.checkBoxRefine.SetWindowHorizontalAlignCenter()
            self.checkBoxRefine.SetWindowVerticalAlignBottom()
            self.checkBoxRefine.SetEvent(ui.__mem_func__(self.AutoRefine), "ON_CHECK", True)
            self.checkBoxRefine.SetEvent(ui.__mem_func__(self.AutoRefine), "ON_UNCHECK", False)
            self.checkBoxRefine.SetCheckStatus(constInfo.IS_AUTO_REFINE)
            self.checkBoxRefine.SetTextInfo(localeInfo.OTO_REFINE)
            self.checkBoxRefine.Show()

        self.boostValue = 0
        self.maxBoostPerc = 10
        self.boostGoldMult = 10

        self.boostBoard = ui.ThinBoard()
        self.boostBoard.SetParent(self)
        self.boostBoard.SetSize(180, 42)
        self.boostBoard.SetWindowHorizontalAlignCenter()
        self.boostBoard.SetWindowVerticalAlignBottom()
        self.boostBoard.SetPosition(0, 124)
        self.boostBoard.Show()

        self.boostTitle = ui.TextLine()
        self.boostTitle.SetParent(self.boostBoard)
        self.boostTitle.SetWindowHorizontalAlignCenter()
        self.boostTitle.SetHorizontalAlignCenter()
        self.boostTitle.SetPosition(0, 6)
        self.boostTitle.SetText("%0.0 " + _boostCaption())
        self.boostTitle.Show()

        self.boostSlider = ui.SliderBar()
        self.boostSlider.SetParent(self.boostBoard)
        self.boostSlider.SetWindowHorizontalAlignCenter()
        self.boostSlider.SetPosition(0, 23)
        self.boostSlider.SetSliderPos(0)
        self.boostSlider.SetEvent(ui.__mem_func__(self.OnBoostChange))
        self.boostSlider.Show()

        self.isLoaded = True

    def __del__(self):
        ui.ScriptWindow.__del__(self)

    def __MakeSlot(self):
        slotImage = ui.ImageBox()
        slotImage.LoadImage(_SLOT_IMAGE)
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

    @ui.WindowDestroy
    def Destroy(self):
        self.ClearDictionary()
        self.dlgQuestion = None
        self.board = 0
        self.probText = 0
        self.costText = 0
        self.titleBar = 0
        self.toolTip = 0
        self.successPercentage = None
        self.slotList = []
        self.children = []

    def Open(self, targetItemPos, nextGradeItemVnum, cost, prob, type):
        if False == self.isLoaded:
            self.__LoadScript()

        if app.QEL_ENABLE_REFINE_RENEWAL:
            self.__InitializeOpen()
        else:
            self.__Initialize()

        self.targetItemPos = targetItemPos
        self.vnum = nextGradeItemVnum
        self.cost = cost
        self.percentage = prob
        self.type = type

        if hasattr(self, "boostSlider"):
            self.boostValue = 0
            self.boostSlider.SetSliderPos(0)
            self.boostTitle.SetText("%0.0 " + _boostCaption())

        self.probText.SetText(localeInfo.REFINE_SUCCESS_PROBALITY % _shownChance(self.percentage))
        self.costText.SetText(localeInfo.REFINE_COST_NEW + localeInfo.NumberToMoneyStringNew2(cost))

        self.toolTip.ClearToolTip()
        sockets = [player.GetItemVarekSocket(targetItemPos, i) for i in range(player.VAREK_SOCKET_MAX_NUM)]
        attributes = [player.GetItemAttribute(targetItemPos, i) for i in range(player.ATTRIBUTE_SLOT_MAX_NUM)]
        if app.QEL_ENABLE_REFINE_RENEWAL:
            self.toolTip.AddRefineItemData(nextGradeItemVnum, sockets)
        else:
            self.toolTip.AddRefineItemData(nextGradeItemVnum, sockets, attributes)

        item.SelectItem(nextGradeItemVnum)
        self.itemImage.LoadImage(item.GetIconImageFileName())
        (width, height) = item.GetItemSize()
        for slotImage in self.slotList:
            slotImage.Hide()
        for i in range(min(height, 3)):
            slotImage = self.slotList[i]
            slotImage.SetPosition(-35, i * 32 - (height - 1) * 16)
            slotImage.Show()

        self.dialogHeight = self.toolTip.GetHeight() + 39
        self.UpdateDialog()

        if app.QEL_ENABLE_REFINE_RENEWAL and 2 == constInfo.AUTO_REFINE_TYPE:
            self.checkBoxRefine.Show()

        self.SetTop()
        self.Show()

    def Close(self):
        self.dlgQuestion = None
        self.Hide()

    def AppendMaterial(self, vnum, count):
        if app.QEL_ENABLE_REFINE_RENEWAL:
            slotIndex = len(TOOLTIP_DATA["materials"])
            itemSlot = self.__MakeItemSlot(slotIndex)
            itemSlot.SetPosition(15, self.dialogHeight)
            itemSlot.SetItemSlot(slotIndex, vnum, count)
            TOOLTIP_DATA["materials"].append((vnum, count))
        else:
            slotImage = self.__MakeSlot()
            slotImage.SetParent(self)
            slotImage.SetPosition(15, self.dialogHeight)
            itemImage = self.__MakeItemImage()
            itemImage.SetParent(slotImage)
            item.SelectItem(vnum)
            itemImage.LoadImage(item.GetIconImageFileName())

        thinBoard = self.__MakeThinBoard()
        thinBoard.SetPosition(50, self.dialogHeight)
        thinBoard.SetSize(220, 20)

        textLine = ui.TextLine()
        textLine.SetParent(thinBoard)
        textLine.SetFontName(localeInfo.UI_DEF_FONT)
        textLine.SetPackedFontColor(_COLOR_TEXT)
        if app.QEL_ENABLE_REFINE_RENEWAL:
            textLine.SetText("%s x%d (%d)" % (item.GetItemName(), count, player.GetItemCountByVnum(vnum)))
        else:
            textLine.SetText("%s x %02d" % (item.GetItemName(), count))
        textLine.SetOutline()
        textLine.SetFeather(False)
        textLine.SetWindowVerticalAlignCenter()
        textLine.SetVerticalAlignCenter()

        if localeInfo.IsARABIC():
            (textWidth, textHeight) = textLine.GetTextSize()
            textLine.SetPosition(textWidth, 0)
        else:
            textLine.SetPosition(15, -1)

        if app.QEL_ENABLE_REFINE_RENEWAL:
            if player.GetItemCountByVnum(vnum) >= count:
                textLine.SetPackedFontColor(_COLOR_ENOUGH)
            else:
                textLine.SetPackedFontColor(_COLOR_MISSING)

        textLine.Show()
        self.children.append(textLine)

        self.dialogHeight += _ROW_STEP
        self.UpdateDialog()

    def UpdateDialog(self):
        if app.QEL_ENABLE_REFINE_RENEWAL:
            newWidth = self.toolTip.GetWidth() + 61
            newHeight = self.dialogHeight + 90 + 48
        else:
            newWidth = self.toolTip.GetWidth() + 60
            newHeight = self.dialogHeight + 75 + 48
        newHeight -= 8

        if localeInfo.IsARABIC():
            self.board.SetPosition(newWidth, 0)
            (x, y) = self.titleBar.GetLocalPosition()
            self.titleBar.SetPosition(newWidth - 15, y)

        self.board.SetSize(newWidth, newHeight)
        self.toolTip.SetPosition(50, 34)
        self.titleBar.SetWidth(newWidth - 15)
        self.SetSize(newWidth, newHeight)

        (x, y) = self.GetLocalPosition()
        self.SetPosition(x, y)

    def OpenQuestionDialog(self):
        if 100 == self.percentage:
            self.Accept()
            return

        if _TYPE_NO_QUESTION == self.type:
            self.Accept()
            return

        dlgQuestion = uiCommon.QuestionDialog2()
        dlgQuestion.SetText2(localeInfo.REFINE_WARNING2)
        dlgQuestion.SetAcceptEvent(ui.__mem_func__(self.Accept))
        dlgQuestion.SetCancelEvent(ui.__mem_func__(dlgQuestion.Close))

        if 3 == self.type:
            dlgQuestion.SetText1(localeInfo.REFINE_DESTROY_WARNING_WITH_BONUS_PERCENT_1)
            dlgQuestion.SetText2(localeInfo.REFINE_DESTROY_WARNING_WITH_BONUS_PERCENT_2)
        elif 2 == self.type:
            dlgQuestion.SetText1(localeInfo.REFINE_DOWN_GRADE_WARNING)
        else:
            dlgQuestion.SetText1(localeInfo.REFINE_DESTROY_WARNING)

        dlgQuestion.Open()
        self.dlgQuestion = dlgQuestion

    def OnBoostChange(self):
        pos = self.boostSlider.GetSliderPos()
        pos = _py2compat.round_half_away(pos * 20) / 20.0
        if pos < 0:
            pos = 0.0
        if pos > 1:
            pos = 1.0

        self.boostValue = int(_py2compat.round_half_away(pos * 100))
        self.boostTitle.SetText("%" + ("%.1f" % (pos * self.maxBoostPerc)) + " " + _boostCaption())
        self.__RefreshBoostCost()

    def __RefreshBoostCost(self):
        boostPoints = self.boostValue * self.maxBoostPerc // 100
        chance = min(getattr(self, "percentage", 0) + boostPoints, 100)
        self.probText.SetText(localeInfo.REFINE_SUCCESS_PROBALITY % chance)

        baseCost = getattr(self, "cost", 0)
        boostCost = baseCost * self.boostGoldMult * self.boostValue // 100
        self.costText.SetText(localeInfo.REFINE_COST_NEW + localeInfo.NumberToMoneyString(baseCost + boostCost))

    def Accept(self):
        net.SendRefinePacket(self.targetItemPos, self.type, getattr(self, "boostValue", 0))
        if not app.QEL_ENABLE_REFINE_RENEWAL:
            self.Close()

    def CancelRefine(self):
        net.SendRefinePacket(_CANCEL_POSITION, _CANCEL_TYPE)
        self.Close()
        if app.QEL_ENABLE_REFINE_RENEWAL:
            constInfo.AUTO_REFINE_TYPE = 0
            constInfo.AUTO_REFINE_DATA = _emptyAutoRefineData()

    def OnPressEscapeKey(self):
        self.CancelRefine()
        return True

    if app.QEL_ENABLE_REFINE_RENEWAL:
        def __MakeItemSlot(self, slotIndex):
            itemSlot = ui.SlotWindow()
            itemSlot.SetParent(self)
            itemSlot.SetSize(32, 32)
            itemSlot.SetSlotBaseImage(_ITEM_SLOT_BASE, 1.0, 1.0, 1.0, 1.0)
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
            materials = TOOLTIP_DATA["materials"]
            if slotIndex >= len(materials):
                return None
            return materials[slotIndex]

        def OnRightClickItemSlot(self, slotIndex):
            material = self.__Material(slotIndex)
            if material is None:
                return
            vnum = material[0]
            if 0 == vnum:
                return

            alt = app.IsPressed(app.DIK_LALT)
            shift = app.IsPressed(app.DIK_LSHIFT)
            control = app.IsPressed(app.DIK_LCONTROL)

            if app.QEL_ENABLE_CHEST_DROP_INFO:
                if alt and not shift:
                    if item.HasDropInfo(vnum, True):
                        interface = constInfo.GetInterfaceInstance()
                        if interface:
                            interface.OpenChestDropWindow(vnum, True)
                    return
                if control and shift:
                    if item.HasDropInfo(vnum, False):
                        interface = constInfo.GetInterfaceInstance()
                        if interface:
                            interface.OpenChestDropWindow(vnum, False)
                    return

            if app.ENABLE_ZUBSHOP_RENEWAL and alt and shift:
                item.SelectItem(vnum)
                interface = constInfo.GetInterfaceInstance()
                if interface:
                    interface.InstantSearch(item.GetItemName())

        def OverInItem(self, slotIndex):
            material = self.__Material(slotIndex)
            if material is None:
                return
            if not self.tooltipItem:
                return

            self.tooltipItem.ClearToolTip()
            vnum = material[0]
            self.tooltipItem.AddItemData(vnum, 0, 0, 0, 0)

            if _isGameMaster():
                self.tooltipItem.AppendSpace(5)
                self.tooltipItem.AppendTextLine(localeInfo.GM_DROP_TOOLTIP)

            if app.QEL_ENABLE_CHEST_DROP_INFO:
                item.SelectItem(vnum)
                if item.GetItemType() in (item.ITEM_TYPE_GIFTBOX, item.ITEM_TYPE_GACHA):
                    if item.HasDropInfo(vnum, True):
                        self.tooltipItem.AppendSpace(5)
                        self.tooltipItem.AppendTextLine(localeInfo.CHEST_DROP_INFO, self.tooltipItem.NORMAL_COLOR)
                    if item.HasDropInfo(vnum, False):
                        self.tooltipItem.AppendSpace(5)
                        self.tooltipItem.AppendTextLine(localeInfo.CHEST_DROP_INFO_2, self.tooltipItem.NORMAL_COLOR)

            if app.ENABLE_ZUBSHOP_RENEWAL:
                self.tooltipItem.AppendSpace(5)
                self.tooltipItem.AppendTextLine(localeInfo.ZUBRAK_INFO)

            self.tooltipItem.AlignHorizonalCenter()
            self.tooltipItem.ShowToolTip()

        def OverOutItem(self):
            if self.tooltipItem:
                self.tooltipItem.HideToolTip()

        def __InitializeOpen(self):
            TOOLTIP_DATA["materials"] = []
            TOOLTIP_DATA["slot_count"] = 0
            self.children = []
            self.vnum = 0
            self.targetItemPos = 0
            self.dialogHeight = 0
            self.cost = 0
            self.percentage = 0
            self.type = 0

        def AutoRefine(self, checkType, autoFlag):
            constInfo.IS_AUTO_REFINE = autoFlag

        def CheckRefine(self, isFail):
            if constInfo.IS_AUTO_REFINE != True:  # noqa: E712  (a stored 1 is not the switch)
                self.Close()
                return

            if 1 == constInfo.AUTO_REFINE_TYPE:
                (scrollPos, itemPos) = constInfo.AUTO_REFINE_DATA["ITEM"][:2]
                if -1 == scrollPos or -1 == itemPos:
                    return
                if 0 == player.GetItemIndex(scrollPos):
                    self.Close()
                    return
                if 8 == player.GetItemIndex(itemPos) % 10 and not isFail:
                    self.Close()
                    return
                net.SendItemUseToItemPacket(scrollPos, itemPos)
                return

            if 2 == constInfo.AUTO_REFINE_TYPE:
                (npcVid, windowType, position, count) = constInfo.AUTO_REFINE_DATA["NPC"][:4]
                if 0 == npcVid or -1 == windowType or -1 == position or 0 == count:
                    return
                if isFail or 8 == player.GetItemIndex(windowType, position) % 10:
                    self.Close()
                    return
                net.SendGiveItemPacket(npcVid, windowType, position, count)
                return

            self.Close()

        def OnClickItemSlot(self, slotIndex):
            if not _isGameMaster():
                return
            material = self.__Material(slotIndex)
            if material is None:
                return
            (vnum, count) = material
            if 0 == vnum:
                return
            net.SendChatPacket("/i {} {}".format(vnum, count))
