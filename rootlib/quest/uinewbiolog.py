import ui
import app
import uiToolTip
import net
import item
import localeInfo
import chat
import constInfo
import uiCommon

import exception
import dbg

from _py2compat import div

# The module's own imports, bound for the code that reaches these modules through it.
_IMPORTED_ONLY = (uiToolTip,)

BIOLOG_IMAGE_LEVEL_TITLEBAR = "biolog_manager/bonus_title.png"
BIOLOG_IMAGE_LEVEL_VALUE_BG_PATTERN = "biolog_manager/bonus_%d.png"
BONUS_LINE_HEIGHT = 22
BONUS_BOX_PADDING = 5
LEVEL_BOARD_GAP = -3

# The mission list comes from the server; this many records are kept.
_MAX_MISSIONS = 256

_SELECT_BUTTON_PATH = "d:/quor vuva/ui/game/myshop_deco/"
_LEVEL_BUTTON_PATH = "d:/quor vuva/ui/game/belt_inventory/"


def _ChoiceCount(parent):
    affArr = getattr(parent, "affArr", None)
    if not affArr:
        return 0
    return min(len(affArr), 3)


class BiyologBonusSelectDialog(ui.ScriptWindow):
    def __init__(self, parent):
        ui.ScriptWindow.__init__(self)
        self.Buttons = {}
        self.bonusTexts = {}
        self.selectButton = -1
        self.acceptButton = None
        self.parent = parent
        self.questionDialog = None

    def __del__(self):
        ui.ScriptWindow.__del__(self)

    def LoadWindow(self):
        try:
            pyScrLoader = ui.PythonScriptLoader()
            pyScrLoader.LoadScriptFile(self, "uiscript/biyolog_bonusselect_dialog.py")
        except Exception:
            exception.Abort("BiyologWindow.LoadWindow.LoadObject")
            return

        try:
            self.GetChild("TitleBar").SetCloseEvent(ui.__mem_func__(self.Close))
            self.acceptButton = self.GetChild("AcceptButton")
        except Exception:
            try:
                self.acceptButton = self.GetChild("board").GetChild("AcceptButton")
            except Exception:
                self.acceptButton = None

        if self.acceptButton:
            self.acceptButton.SetEvent(ui.__mem_func__(self.__OnAccept))

    def MakeButton(self, mission):
        for position in (0, 1, 2):
            if position in self.Buttons:
                self.Buttons[position] = None
        self.bonusTexts = {}

        count = _ChoiceCount(self.parent)
        if count <= 0:
            self.selectButton = -1
            return

        for i in range(count):
            button = ui.MakeButton(self, 16, 37 + 28 * i, "", _SELECT_BUTTON_PATH,
                                   "select_btn_01.sub", "select_btn_02.sub", "select_btn_03.sub")
            text = self.parent.GetChild("odulOzellik_%d" % i).GetText()
            button.SetText(text)
            button.SetEvent(ui.__mem_func__(self.__SelectBonus), i)
            button.Show()
            self.Buttons[i] = button
            self.bonusTexts[i] = text

        self.selectButton = -1

    def __SelectBonus(self, index):
        if index < 0 or index >= _ChoiceCount(self.parent):
            return

        self.selectButton = index
        for position, button in self.Buttons.items():
            if button is None:
                continue
            if position == index:
                button.SetUpVisual(_SELECT_BUTTON_PATH + "select_btn_03.sub")
                button.SetOverVisual(_SELECT_BUTTON_PATH + "select_btn_03.sub")
                button.SetDownVisual(_SELECT_BUTTON_PATH + "select_btn_03.sub")
            else:
                button.SetUpVisual(_SELECT_BUTTON_PATH + "select_btn_01.sub")
                button.SetOverVisual(_SELECT_BUTTON_PATH + "select_btn_02.sub")
                button.SetDownVisual(_SELECT_BUTTON_PATH + "select_btn_03.sub")
                button.SetUp()

    def __CloseQuestion(self):
        if self.questionDialog:
            self.questionDialog.Close()
            self.questionDialog = None

    def __OnAccept(self):
        if self.selectButton == -1:
            chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.NEW_BIYOLOG_6)
            return

        index = self.selectButton
        text = self.bonusTexts.get(index, "")
        self.__CloseQuestion()

        questionDialog = uiCommon.QuestionDialog()
        self.questionDialog = questionDialog
        questionDialog.SetText(localeInfo.NEW_BIYOLOG_CONFIRM_TEXT % text)
        questionDialog.SetWidth(380)
        questionDialog.SetAcceptEvent(lambda arg=index, proxy=ui.__mem_func__(self.__OnConfirmBonus): proxy(arg))
        questionDialog.SetCancelEvent(ui.__mem_func__(self.__OnCancelBonus))
        questionDialog.Open()

    def __OnConfirmBonus(self, index):
        self.__CloseQuestion()
        if index < 0 or index >= _ChoiceCount(self.parent):
            return
        net.SendChatPacket("/slct_sppp %d" % index)
        self.Close()

    def __OnCancelBonus(self):
        self.__CloseQuestion()

    def Accept(self):
        self.__OnAccept()

    def Open(self):
        self.SetTop()
        self.SetCenterPosition()
        ui.ScriptWindow.Show(self)

    def Close(self):
        self.__CloseQuestion()
        self.Hide()
        return True

    def OnPressEscapeKey(self):
        self.Close()
        return True

    def Destroy(self):
        self.__CloseQuestion()
        self.ClearDictionary()
        self.Buttons = {}
        self.bonusTexts = {}
        self.selectButton = -1
        self.acceptButton = None


class BiyologLevelBonusBoard(ui.ScriptWindow):
    BLOCK_TITLE_HEIGHT = 23
    TITLE_BONUS_GAP = 5
    BLOCK_BOX_HEIGHT = 93
    BLOCK_GAP = 2
    CONTENT_WIDTH = 225
    CONTENT_Y = 34

    def __init__(self, parent):
        ui.ScriptWindow.__init__(self)
        self.parent = parent
        self.board = None
        self.scrollBar = None
        self.contentArea = None
        self.innerContent = None
        self.totalHeight = 0
        self.blockList = []

    def __del__(self):
        ui.ScriptWindow.__del__(self)

    def Destroy(self):
        self.ClearMissionBlocks()
        self.scrollBar = None
        self.contentArea = None
        self.innerContent = None
        ui.ScriptWindow.Destroy(self)

    def LoadWindow(self):
        try:
            pyScrLoader = ui.PythonScriptLoader()
            pyScrLoader.LoadScriptFile(self, "uiscript/biolog_level_bonus_board.py")
        except Exception:
            exception.Abort("BiyologLevelBonusBoard.LoadWindow")
            return

        try:
            self.board = self.GetChild("board")
            self.board.SetCloseEvent(ui.__mem_func__(self.Close))
            self.scrollBar = self.GetChild("ScrollBar")
            self.contentArea = self.GetChild("Content")
        except Exception:
            exception.Abort("BiyologLevelBonusBoard.BindObject")
            return

        self.innerContent = ui.Window()
        self.innerContent.SetParent(self.contentArea)
        self.innerContent.SetPosition(0, 0)
        self.innerContent.SetSize(self.CONTENT_WIDTH, 0)
        if app.__KW_CLIP_MASK__:
            try:
                self.innerContent.SetClippingMaskWindow(self.contentArea)
            except (TypeError, AttributeError):
                pass
        self.innerContent.Show()

        self.scrollBar.SetScrollEvent(ui.__mem_func__(self.__OnScroll))
        self.board.SetMouseWheelEvent(ui.__mem_func__(self.__OnMouseWheel))
        self.contentArea.SetMouseWheelEvent(ui.__mem_func__(self.__OnMouseWheel))

    def _GetViewHeight(self):
        if self.contentArea and self.contentArea.GetHeight() > 0:
            return self.contentArea.GetHeight()
        return 373

    def _SetClipToContentArea(self, wnd):
        if not wnd or not self.contentArea or not app.__KW_CLIP_MASK__:
            return
        try:
            wnd.SetClippingMaskWindow(self.contentArea)
        except (TypeError, AttributeError):
            pass

    def _ApplySameRect(self, child, show, left, top, right, bottom):
        if not child:
            return
        try:
            if show:
                child.Show()
                if hasattr(child, "SetRenderingRect"):
                    child.SetRenderingRect(left, top, right, bottom)
            else:
                child.Hide()
        except (TypeError, AttributeError):
            pass

    def __UpdateVisibleRect(self):
        if not self.contentArea or not self.blockList or not self.board:
            return

        try:
            bx, by = self.board.GetGlobalPosition()
            viewTop = by + self.CONTENT_Y
            viewH = self.contentArea.GetHeight()
            viewBottom = viewTop + viewH
        except (TypeError, AttributeError):
            return

        for block in self.blockList:
            if block is None:
                continue
            try:
                wy = block.GetGlobalPosition()[1]
                wh = block.GetHeight()
            except (TypeError, AttributeError):
                wy, wh = 0, 20

            titleText = getattr(block, "bonusTitleText", None)
            if wy > viewBottom or wy + wh <= viewTop:
                block.Hide()
                self._ApplySameRect(titleText, False, 0, 0, 0, 0)
                continue

            block.Show()
            if not hasattr(block, "SetRenderingRect"):
                if app.__KW_CLIP_MASK__:
                    self._ApplySameRect(titleText, True, 0, 0, 0, 0)
                elif wy < viewTop or wy + wh > viewBottom:
                    block.Hide()
                    self._ApplySameRect(titleText, False, 0, 0, 0, 0)
                continue

            if wy < viewTop:
                visibleFromTop = wh - abs(wy - viewTop)
                if visibleFromTop <= 0:
                    block.Hide()
                    self._ApplySameRect(titleText, False, 0, 0, 0, 0)
                    continue
                block.SetRenderingRect(0, ui.calculateRect(visibleFromTop, wh), 0, 0)
            elif wy + wh > viewBottom:
                visibleH = viewBottom - wy
                block.SetRenderingRect(0, 0, 0, ui.calculateRect(visibleH, wh))
            else:
                block.SetRenderingRect(0, 0, 0, 0)
            self._ApplySameRect(titleText, True, 0, 0, 0, 0)

    def ClearMissionBlocks(self):
        for block in self.blockList:
            if block is not None:
                block.Hide()
        self.blockList = []
        self.totalHeight = 0
        if self.innerContent:
            self.innerContent.SetSize(self.CONTENT_WIDTH, 0)
            self.innerContent.SetPosition(0, 0)
        if self.scrollBar:
            self.scrollBar.SetPos(0)
            try:
                self.scrollBar.SetMiddleBarSize(1.0)
            except (AttributeError, TypeError):
                pass

    def __MakeTitleLine(self, parent, x, y, height, text):
        line = ui.TextLine()
        line.SetParent(parent)
        line.SetPosition(x, y)
        line.SetSize(self.CONTENT_WIDTH, height)
        line.SetLimitWidth(self.CONTENT_WIDTH)
        line.SetHorizontalAlignCenter()
        line.SetWindowHorizontalAlignCenter()
        line.SetVerticalAlignCenter()
        line.SetWindowVerticalAlignCenter()
        line.SetText(text)
        self._SetClipToContentArea(line)
        line.Show()
        return line

    def AppendMission(self, itemName, bonusLines, level=None):
        if not self.innerContent or not self.scrollBar:
            return

        if level is not None:
            title = "%s (Lv. %d)" % (itemName, level)
        else:
            title = itemName

        y0 = self.totalHeight
        if BIOLOG_IMAGE_LEVEL_TITLEBAR:
            titleImage = ui.ExpandedImageBox()
            titleImage.SetParent(self.innerContent)
            titleImage.SetPosition(0, y0)
            titleImage.LoadImage(BIOLOG_IMAGE_LEVEL_TITLEBAR)
            titleImage.SetSize(self.CONTENT_WIDTH, self.BLOCK_TITLE_HEIGHT)
            self._SetClipToContentArea(titleImage)
            titleImage.Show()
            titleImage.bonusTitleText = None
            self.blockList.append(titleImage)
            titleImage.bonusTitleText = self.__MakeTitleLine(
                titleImage, div(self.CONTENT_WIDTH, 2), 8, self.BLOCK_TITLE_HEIGHT - 5, title)
        else:
            self.blockList.append(self.__MakeTitleLine(self.innerContent, 0, y0, self.BLOCK_TITLE_HEIGHT, title))

        y = y0 + self.BLOCK_TITLE_HEIGHT + self.TITLE_BONUS_GAP
        count = max(1, min(4, len(bonusLines)))
        boxHeight = BONUS_BOX_PADDING + count * BONUS_LINE_HEIGHT

        try:
            box = ui.ExpandedImageBox()
            box.SetParent(self.innerContent)
            box.SetPosition(0, y)
            box.LoadImage(BIOLOG_IMAGE_LEVEL_VALUE_BG_PATTERN % count)
            box.SetSize(self.CONTENT_WIDTH, boxHeight)
            self._SetClipToContentArea(box)
            box.Show()
        except Exception:
            box = ui.ThinBoard()
            box.SetParent(self.innerContent)
            box.SetPosition(0, y)
            box.SetSize(self.CONTENT_WIDTH - 10, boxHeight)
            self._SetClipToContentArea(box)
            box.Show()
        self.blockList.append(box)

        for i, entry in enumerate(bonusLines[:4]):
            line = ui.TextLine()
            line.SetParent(self.innerContent)
            line.SetPosition(div(self.CONTENT_WIDTH, 2), y + BONUS_BOX_PADDING + i * BONUS_LINE_HEIGHT)
            line.SetSize(self.CONTENT_WIDTH, 20)
            line.SetLimitWidth(self.CONTENT_WIDTH)
            line.SetHorizontalAlignCenter()
            line.SetWindowHorizontalAlignCenter()
            line.SetText(str(entry))
            self._SetClipToContentArea(line)
            line.Show()
            self.blockList.append(line)

        self.totalHeight = y + boxHeight + self.BLOCK_GAP
        self.innerContent.SetSize(self.CONTENT_WIDTH, self.totalHeight)

        viewH = self._GetViewHeight()
        try:
            if self.totalHeight > viewH:
                self.scrollBar.SetMiddleBarSize(float(viewH) / float(self.totalHeight))
            else:
                self.scrollBar.SetMiddleBarSize(1.0)
        except (AttributeError, TypeError):
            pass

    def __BonusLines(self, toolTip, pairs):
        lines = []
        for affectType, affectValue in pairs:
            if affectType == 0 and affectValue == 0:
                continue
            if toolTip:
                lines.append(toolTip.GetAffectString(affectType, affectValue))
            else:
                lines.append("-")
        return lines or ["-"]

    def RefreshFromCurrentMission(self):
        self.ClearMissionBlocks()
        if not self.parent or not self.parent.ToolTip:
            return

        iconVnum = self.parent.iconVnum
        pairs = self.parent.affArr
        if iconVnum == 0 and not pairs:
            return

        item.SelectItem(iconVnum)
        itemName = item.GetItemName()
        lines = self.__BonusLines(self.parent.ToolTip, list(pairs)[:4])
        self.AppendMission(itemName, lines, self.parent.missionLevel)

    def RefreshFromAllMissions(self):
        self.ClearMissionBlocks()
        if not self.parent:
            return

        toolTip = self.parent.ToolTip
        for record in self.parent.allMissions:
            if len(record) < 11:
                continue
            item.SelectItem(record[1])
            itemName = item.GetItemName()
            pairs = [(record[3 + 2 * i], record[4 + 2 * i]) for i in range(4)]
            self.AppendMission(itemName, self.__BonusLines(toolTip, pairs), record[0])

    def __OnScroll(self):
        viewH = self._GetViewHeight()
        if not self.scrollBar or not self.innerContent or self.totalHeight <= viewH:
            return

        scrollLen = self.totalHeight - viewH
        innerY = int(-self.scrollBar.GetPos() * scrollLen)
        if innerY >= 0:
            innerY = 0
        self.innerContent.SetPosition(0, innerY)
        self.__UpdateVisibleRect()

    def __OnMouseWheel(self, delta):
        if not self.scrollBar or self.totalHeight <= self._GetViewHeight() or not self.scrollBar.IsShow():
            return False

        if delta > 0:
            self.scrollBar.OnUp()
        else:
            self.scrollBar.OnDown()
        self.__OnScroll()
        return True

    def OnUpdate(self):
        if self.IsShow() and self.blockList and self.contentArea:
            self.__UpdateVisibleRect()

    def Open(self, skip_center=False):
        missions = self.parent.allMissions if self.parent else None
        if missions:
            self.RefreshFromAllMissions()
        else:
            self.RefreshFromCurrentMission()
            if self.parent:
                net.SendChatPacket("/get_biolog_list")

        self.SetTop()
        if not skip_center:
            self.SetCenterPosition()
        ui.ScriptWindow.Show(self)
        self.__UpdateVisibleRect()

    def Close(self):
        self.Hide()
        return True

    def OnPressEscapeKey(self):
        self.Close()
        return True


class NewBiologWindow(ui.ScriptWindow):
    BIOLOG_ADDITIONAL_ITEMS = (71035, 70022)

    def __init__(self):
        self.levelBonusBoard = None
        self.ExpandBtn = None
        self.MinimizeBtn = None
        self._levelBoardOpenMainX = 0
        self._levelBoardOpenMainY = 0
        ui.ScriptWindow.__init__(self)
        self.LoadWindow()
        self.Initialize()
        if app.QEL_ENABLE_ANIMATED_WINDOW:
            self.AddFlag("animate_up")

    def __del__(self):
        ui.ScriptWindow.__del__(self)

    def Destroy(self):
        if self.levelBonusBoard:
            if self.levelBonusBoard.IsShow():
                self.levelBonusBoard.Hide()
            self.levelBonusBoard.Destroy()
            self.levelBonusBoard = None
        self.ClearDictionary()
        self.Initialize()

    def Initialize(self):
        self.ToolTip = None
        self.beraninKalbi = False
        self.arstOzut = False
        self.remainingTime = 0
        self.iconVnum = 0
        self.affArr = []
        self.missionLevel = None
        self.allMissions = []
        self._biologListTemp = []
        self.completed = False

    def LoadWindow(self):
        try:
            pyScrLoader = ui.PythonScriptLoader()
            pyScrLoader.LoadScriptFile(self, "UIScript/newbiolog.py")
        except Exception:
            exception.Abort("NewBiologWindow.LoadWindow.__LoadScript")
            return

        try:
            self.board = self.GetChild("board")
            self.istveadet = self.GetChild("ItemName")
            self.beraveozut = [self.GetChild("EkItem_0"), self.GetChild("EkItem_1")]
            self.checkboxs = [self.GetChild("AdditionalCheckbox_0"), self.GetChild("AdditionalCheckbox_1")]
            self.odulData = [self.GetChild("odulOzellik_%d" % i) for i in range(4)]
            self.itemIcon = self.GetChild("itemIcon")
            self.giveButton = self.GetChild("SubmitButton")
            self.LeftTime = self.GetChild("BiologCooldownInfo")
            self.reminder = self.GetChild("CheckBoxReminder")
            self.KalanAdet = self.GetChild("KalanAdet")
            self.istveadet.Hide()
        except Exception:
            exception.Abort("NewBiologWindow.LoadWindow.__BindObject")
            return

        self.board.SetCloseEvent(ui.__mem_func__(self.Close))
        for owner in (self, self.board):
            try:
                owner.GetChild("QuestionMarkButton").Hide()
            except Exception:
                pass

        self.GetChild("Shop").SetEvent(ui.__mem_func__(self.Shop))
        for index, slotWindow in enumerate(self.beraveozut):
            slotWindow.SetItemSlot(index, self.BIOLOG_ADDITIONAL_ITEMS[index], 0)
            slotWindow.SetOverInItemEvent(ui.__mem_func__(self.OnOverInEkItem))
            slotWindow.SetOverOutItemEvent(ui.__mem_func__(self.OnOverOutItem))
            slotWindow.SetUnselectItemSlotEvent(ui.__mem_func__(self.OnRightClickEkItem))
            slotWindow.SetUseSlotEvent(ui.__mem_func__(self.OnRightClickEkItem))
        for box, handler in ((self.checkboxs[0], self.BeraVerimMiAbi), (self.checkboxs[1], self.OzutVerimMiAbi)):
            box.SetEvent(ui.__mem_func__(handler), "ON_CHECK", True)
            box.SetEvent(ui.__mem_func__(handler), "ON_UNCHECK", False)
        self.reminder.SetCheckEvent(ui.__mem_func__(self.ChangeReminderStat), "ON_CHECK", True)
        self.reminder.SetCheckEvent(ui.__mem_func__(self.ChangeReminderStat), "ON_UNCHECK", False)
        self.giveButton.SetEvent(ui.__mem_func__(self.GiveBiolog))
        self.itemIcon.SetOverInItemEvent(ui.__mem_func__(self.OnOverInItem))
        self.itemIcon.SetOverOutItemEvent(ui.__mem_func__(self.OnOverOutItem))
        self.itemIcon.SetUnselectItemSlotEvent(ui.__mem_func__(self.OnRightClickMainItem))
        self.itemIcon.SetUseSlotEvent(ui.__mem_func__(self.OnRightClickMainItem))

        self.bonusSelect = BiyologBonusSelectDialog(self)
        self.bonusSelect.LoadWindow()
        self.bonusSelect.Close()

        self.levelBonusBoard = BiyologLevelBonusBoard(self)
        self.levelBonusBoard.LoadWindow()
        self.levelBonusBoard.Close()

        mainWidth, boardHeight, buttonSize = 270, 314, 24
        x = mainWidth - buttonSize + 11
        y = div(boardHeight - buttonSize, 2) - 40
        self.ExpandBtn = ui.MakeButton(self.board, x, y, "", _LEVEL_BUTTON_PATH, "btn_minimize_normal.tga",
                                       "btn_minimize_over.tga", "btn_minimize_down.tga")
        self.MinimizeBtn = ui.MakeButton(self.board, x, y, "", _LEVEL_BUTTON_PATH, "btn_expand_normal.tga",
                                         "btn_expand_over.tga", "btn_expand_down.tga")
        self.ExpandBtn.SetEvent(ui.__mem_func__(self.ToggleLevelBonusBoard))
        self.MinimizeBtn.SetEvent(ui.__mem_func__(self.ToggleLevelBonusBoard))
        self.MinimizeBtn.Hide()

        self._levelBoardOpenMainX = 0
        self._levelBoardOpenMainY = 0
        if self.levelBonusBoard.board:
            self.levelBonusBoard.board.SetCloseEvent(ui.__mem_func__(self.__OnCloseLevelBonusBoard))

    # Mission state.

    def BeraVerimMiAbi(self, checkType, autoFlag):
        self.beraninKalbi = bool(autoFlag)

    def OzutVerimMiAbi(self, checkType, autoFlag):
        self.arstOzut = bool(autoFlag)

    def ChangeReminderStat(self, checkType, autoFlag):
        net.SendChatPacket("/updt_remnder 1" if autoFlag else "/updt_remnder 0")

    def GiveBiolog(self):
        net.SendChatPacket("/give_biolog %d %d" % (1 if self.arstOzut else 0, 1 if self.beraninKalbi else 0))

    def UpdateInfo(self, needitem, soulvnum, givecount, reqcount, chance, time, state):
        for line in self.odulData:
            line.SetText("")
            line.Hide()

        if state == 1:
            item.SelectItem(soulvnum)
            self.istveadet.SetText(item.GetItemName())
            self.KalanAdet.SetText("{}/{} {}".format(0, 1, localeInfo.UI_ADDITEM_COUNT_TEXT))
        elif state == 2:
            item.SelectItem(soulvnum)
            self.istveadet.SetText(item.GetItemName())
            self.KalanAdet.SetText(localeInfo.NEW_BIYOLOG_7)
        else:
            item.SelectItem(needitem)
            self.istveadet.SetText(item.GetItemName())
            self.KalanAdet.SetText("{}/{} {}".format(givecount, reqcount, localeInfo.UI_ADDITEM_COUNT_TEXT))

        self.__ShowBonusLines()

        self.iconVnum = soulvnum if state in (1, 2) else needitem
        self.itemIcon.SetItemSlot(0, self.iconVnum, 0)
        self.remainingTime = app.GetTime() + int(time)

    def __ShowBonusLines(self):
        for index, (affectType, affectValue) in enumerate(self.affArr[:len(self.odulData)]):
            if affectType in (78, 79, 80, 81):
                self.odulData[0].SetText(localeInfo.ALL_PLAYER_RESIST.format(affectValue))
                self.odulData[0].Show()
            elif affectType in (59, 60, 61, 62):
                self.odulData[0].SetText(localeInfo.ALL_PLAYER_ATT.format(affectValue))
                self.odulData[0].Show()
            elif affectType != 0 and affectValue != 0:
                # Before the interface hands in its tooltip a bonus has no text; the rest
                # of the report (icon, cooldown) still applies.
                if not self.ToolTip:
                    continue
                self.odulData[index].SetText(self.ToolTip.GetAffectString(affectType, affectValue))
                self.odulData[index].Show()

    def BiologListClear(self):
        self._biologListTemp = []

    def BiologListMission(self, level, itemVnum, soulVnum, aff0, val0, aff1, val1, aff2, val2, aff3, val3):
        try:
            record = tuple(int(word) for word in (level, itemVnum, soulVnum, aff0, val0, aff1, val1,
                                                  aff2, val2, aff3, val3))
        except (TypeError, ValueError):
            # A record with a word that is no number is dropped; the log line names it.
            dbg.TraceError("NewBiologWindow.BiologListMission: mission record dropped, not a number in %s"
                           % " ".join(str(word) for word in (level, itemVnum, soulVnum)))
            return
        self._biologListTemp.append(record)

    def BiologListEnd(self):
        self.SetAllMissions(self._biologListTemp)

    def SetAllMissions(self, missionList):
        if not missionList:
            self.allMissions = []
        else:
            self.allMissions = list(missionList[:_MAX_MISSIONS])
        if self.levelBonusBoard and self.levelBonusBoard.IsShow():
            self.levelBonusBoard.RefreshFromAllMissions()

    # Level bonus board.

    def __OnCloseLevelBonusBoard(self):
        if self.levelBonusBoard and self.levelBonusBoard.IsShow():
            self.levelBonusBoard.Hide()
        if self.ExpandBtn:
            self.ExpandBtn.Show()
        if self.MinimizeBtn:
            self.MinimizeBtn.Hide()
        self.SetPosition(self._levelBoardOpenMainX, self._levelBoardOpenMainY)

    def ToggleLevelBonusBoard(self):
        if self.levelBonusBoard and self.levelBonusBoard.IsShow():
            self.__OnCloseLevelBonusBoard()
        else:
            self.OpenLevelBonusBoard()

    def OpenLevelBonusBoard(self):
        if not self.levelBonusBoard:
            return

        gx, gy = self.GetGlobalPosition()
        self._levelBoardOpenMainX = gx
        self._levelBoardOpenMainY = gy
        self.levelBonusBoard.SetSize(self.levelBonusBoard.GetWidth(), self.GetHeight())
        levelWidth = self.levelBonusBoard.GetWidth()
        mainWidth = self.GetWidth()
        x = gx - div(levelWidth, 2)
        self.SetPosition(x, gy)
        self.levelBonusBoard.Open(True)
        self.levelBonusBoard.SetPosition(x + mainWidth + LEVEL_BOARD_GAP, gy)
        if self.ExpandBtn:
            self.ExpandBtn.Hide()
        if self.MinimizeBtn:
            self.MinimizeBtn.Show()

    def OpenSelectDialog(self, idx):
        if not self.bonusSelect:
            return
        self.bonusSelect.MakeButton(idx)
        self.bonusSelect.Open()

    def UpdateReminder(self, flag):
        # The word comes from the server: a bad one is logged and the box keeps its state.
        try:
            value = int(flag)
        except (TypeError, ValueError):
            dbg.TraceError("NewBiologWindow.UpdateReminder: not a number: %s" % flag)
            return
        self.reminder.SetCheckStatus(value == 1)

    def UpdateAff(self, type, val):
        self.affArr.append((type, val))

    def ResetAff(self):
        del self.affArr[:]

    def OnUpdate(self):
        if self.completed:
            return

        leftTime = max(0, self.remainingTime - app.GetTime())
        if leftTime == 0:
            self.LeftTime.SetText("|cFF1EBD11|h" + localeInfo.NEW_BIYOLOG_1)
            return

        hours = int(leftTime / 60 / 60)
        minutes = int(leftTime / 60 % 60)
        seconds = int(leftTime % 60)
        self.LeftTime.SetText("|cFFDB1A1A|h %02d:%02d:%02d" % (hours, minutes, seconds))

    def SetCompletedState(self):
        self.completed = True
        self.remainingTime = 0

        def guarded(step):
            try:
                step()
            except Exception:
                pass

        def clearLine(line):
            line.SetText("")
            line.Hide()

        guarded(self.istveadet.Hide)
        guarded(self.itemIcon.Hide)
        for slotWindow in self.beraveozut:
            guarded(slotWindow.Hide)
        for box in self.checkboxs:
            guarded(box.Hide)
        for line in self.odulData:
            guarded(lambda line=line: clearLine(line))
        guarded(lambda: clearLine(self.LeftTime))
        guarded(lambda: self.reminder.SetCheckStatus(False))
        guarded(lambda: clearLine(self.KalanAdet))
        guarded(lambda: self.GetChild("Ek_itemler").Hide())

    # Opening and closing.

    def Open(self):
        self.SetTop()
        self.SetCenterPosition()
        ui.ScriptWindow.Show(self)
        if self.completed:
            self.SetCompletedState()
        net.SendChatPacket("/update_biolog")

    def Hide(self):
        if self.levelBonusBoard and self.levelBonusBoard.IsShow():
            self.levelBonusBoard.Hide()
            if self.ExpandBtn:
                self.ExpandBtn.Show()
            if self.MinimizeBtn:
                self.MinimizeBtn.Hide()
        ui.ScriptWindow.Hide(self)

    def Close(self):
        if self.ToolTip:
            self.ToolTip.HideToolTip()
        if self.levelBonusBoard and self.levelBonusBoard.IsShow():
            self.__OnCloseLevelBonusBoard()
        self.Hide()

    def OnMoveWindow(self, x, y):
        if self.levelBonusBoard and self.levelBonusBoard.IsShow():
            self.levelBonusBoard.SetPosition(x + self.GetWidth() + LEVEL_BOARD_GAP, y)

    def OnPressEscapeKey(self):
        self.Close()

    # Item slots and tooltips.

    def SetItemToolTip(self, tooltip):
        self.ToolTip = tooltip

    def __RightClickItem(self, vnum):
        if not vnum:
            return
        interface = constInfo.GetInterfaceInstance()
        if not interface:
            return

        alt = app.IsPressed(app.DIK_LALT)
        control = app.IsPressed(app.DIK_LCONTROL)
        shift = app.IsPressed(app.DIK_LSHIFT)
        if app.QEL_ENABLE_CHEST_DROP_INFO:
            if alt and not shift:
                if item.HasDropInfo(vnum, True):
                    interface.OpenChestDropWindow(vnum, True)
                return
            if control and shift:
                if item.HasDropInfo(vnum, False):
                    interface.OpenChestDropWindow(vnum, False)
                return
        if app.ENABLE_ZUBSHOP_RENEWAL and alt and shift:
            item.SelectItem(vnum)
            interface.InstantSearch(item.GetItemName())

    def OnRightClickMainItem(self, slotIndex):
        self.__RightClickItem(self.iconVnum)

    def OnRightClickEkItem(self, slotIndex):
        if slotIndex < len(self.BIOLOG_ADDITIONAL_ITEMS):
            self.__RightClickItem(self.BIOLOG_ADDITIONAL_ITEMS[slotIndex])

    def __AppendTooltipExtras(self, vnum):
        if not self.ToolTip or not vnum:
            return

        if app.QEL_ENABLE_CHEST_DROP_INFO:
            item.SelectItem(vnum)
            itemType = item.GetItemType()
            if itemType in (item.ITEM_TYPE_GIFTBOX, item.ITEM_TYPE_GACHA) and item.HasDropInfo(vnum, True):
                self.ToolTip.AppendSpace(5)
                self.ToolTip.AppendTextLine(localeInfo.CHEST_DROP_INFO, self.ToolTip.NORMAL_COLOR)
            if item.HasDropInfo(vnum, False):
                self.ToolTip.AppendSpace(5)
                self.ToolTip.AppendTextLine(localeInfo.CHEST_BASE_DROP_INFO, self.ToolTip.NORMAL_COLOR)

        if app.ENABLE_ZUBSHOP_RENEWAL:
            self.ToolTip.AppendSpace(5)
            self.ToolTip.AppendTextLine(localeInfo.ZUBRAK_INFO)

    def OnOverInItem(self, slotIndex):
        if not self.ToolTip:
            return
        self.ToolTip.ClearToolTip()
        self.ToolTip.SetItemToolTip(self.iconVnum)
        self.__AppendTooltipExtras(self.iconVnum)

    def OnOverInEkItem(self, slotIndex):
        if not self.ToolTip:
            return
        self.ToolTip.ClearToolTip()
        vnum = self.BIOLOG_ADDITIONAL_ITEMS[slotIndex]
        self.ToolTip.SetItemToolTip(vnum)
        self.__AppendTooltipExtras(vnum)

    def OnOverOutItem(self):
        if self.ToolTip:
            self.ToolTip.HideToolTip()

    def Shop(self):
        net.SendChatPacket("/open_range_npc 6")
