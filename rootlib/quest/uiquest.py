import ui
import dbg
import app
import grp
import grpImage
import event
import time
import wndMgr
import net
import sys

import item
import grpText
import localeInfo
import uiToolTip

from _py2compat import div

# The module's own imports, bound for the code that reaches these modules through it.
_IMPORTED_ONLY = (grpImage, sys)

QUEST_BOARD_IMAGE_DIR = "d:/quor vuva/ui/game/questboard/"

cur_questpage_number = 1
entire_questbutton_number = 0
entire_questpage_number = 1


class ToolTipImageBox(ui.ImageBox):
    def __init__(self):
        ui.ImageBox.__init__(self)
        self.DestroyToolTip()

    def __del__(self):
        ui.ImageBox.__del__(self)

    def CreateToolTip(self, parent, title, desc, x, y):
        toolTip = uiToolTip.ToolTip()
        toolTip.SetWindowHorizontalAlignCenter()
        toolTip.SetFollow(False)
        toolTip.SetTitle(title)
        toolTip.SetPosition(x, y)
        for piece in desc.replace("|", "/").split("/"):
            toolTip.AutoAppendTextLine(piece)
        toolTip.ResizeToolTip()
        toolTip.Hide()
        self.toolTip = toolTip

    def DestroyToolTip(self):
        self.toolTip = None

    def OnMouseOverIn(self):
        if self.toolTip:
            self.toolTip.SetTop()
            self.toolTip.Show()

    def OnMouseOverOut(self):
        if self.toolTip:
            self.toolTip.Hide()


class QuestCurtain(ui.Window):
    CURTAIN_SPEED = 200
    BarHeight = 60
    OnDoneEventList = []

    def __init__(self, layer="TOP_MOST"):
        ui.Window.__init__(self, layer)
        self.TopBar = ui.Bar("TOP_MOST")
        self.BottomBar = ui.Bar("TOP_MOST")
        self.TopBar.Show()
        self.BottomBar.Show()
        self.TopBar.SetColor(0xFF000000)
        self.BottomBar.SetColor(0xFF000000)
        screenWidth = wndMgr.GetScreenWidth()
        screenHeight = wndMgr.GetScreenHeight()
        self.TopBar.SetPosition(0, -self.BarHeight)
        self.TopBar.SetSize(screenWidth, self.BarHeight)
        self.BottomBar.SetPosition(0, screenHeight)
        self.BottomBar.SetSize(screenWidth, self.BarHeight)
        self.CurtainMode = 0
        self.lastclock = time.perf_counter()

    def Close(self):
        self.CurtainMode = 0
        self.TopBar.SetPosition(0, -self.BarHeight - 1)
        self.BottomBar.SetPosition(0, wndMgr.GetScreenHeight() + 1)
        for f in QuestCurtain.OnDoneEventList:
            f(self)
        QuestCurtain.OnDoneEventList = []

    def OnUpdate(self):
        dt = time.perf_counter() - self.lastclock
        step = dt * self.CURTAIN_SPEED
        screenHeight = wndMgr.GetScreenHeight()
        if self.CurtainMode > 0:
            topY = self.TopBar.GetGlobalPosition()[1]
            bottomY = self.BottomBar.GetGlobalPosition()[1]
            self.TopBar.SetPosition(0, int(topY + step))
            self.BottomBar.SetPosition(0, int(bottomY - step))
            if self.TopBar.GetGlobalPosition()[1] > 0:
                self.TopBar.SetPosition(0, 0)
                self.BottomBar.SetPosition(0, screenHeight - self.BarHeight)
                self.CurtainMode = 0
        elif self.CurtainMode < 0:
            topY = self.TopBar.GetGlobalPosition()[1]
            bottomY = self.BottomBar.GetGlobalPosition()[1]
            self.TopBar.SetPosition(0, int(topY - step))
            self.BottomBar.SetPosition(0, int(bottomY + step))
            if self.TopBar.GetGlobalPosition()[1] < -self.BarHeight:
                self.TopBar.SetPosition(0, -self.BarHeight - 1)
                self.BottomBar.SetPosition(0, screenHeight + 1)
                self.Close()
        self.lastclock = time.perf_counter()


class EventCurtain(ui.Bar):
    DEFAULT_FADE_SPEED = 0.035
    # A script's speed below this would keep the waiting script paused for hours.
    _MIN_FADE_SPEED = 0.001

    STATE_WAIT = 0
    STATE_OUT = 1
    STATE_IN = 2

    def __init__(self, index):
        print("NEW EVENT CURTAIN  " + "-" * 76)
        ui.Bar.__init__(self, "CURTAIN")
        self.SetWindowName("EventCurtain")
        self.AddFlag("float")
        self.SetSize(wndMgr.GetScreenWidth(), wndMgr.GetScreenHeight())
        self.Hide()

        self.fadeColor = 1.0
        self.curAlpha = 0.0
        self.state = self.STATE_WAIT
        self.speed = 1.0
        self.eventIndex = index

    def __del__(self):
        print("-" * 76 + " DELETE EVENT CURTAIN")
        ui.Bar.__del__(self)

    def SetAlpha(self, alpha):
        color = grp.GenerateColor(self.fadeColor, self.fadeColor, self.fadeColor, alpha)
        self.SetColor(color)

    def FadeOut(self, speed):
        self.curAlpha = 0.0
        self.__StartFade(self.STATE_OUT, 0.0, speed)

    def FadeIn(self, speed):
        self.curAlpha = 1.0
        self.__StartFade(self.STATE_IN, 0.0, speed)

    def WhiteOut(self, speed):
        self.curAlpha = 0.0
        self.__StartFade(self.STATE_OUT, 1.0, speed)

    def WhiteIn(self, speed):
        self.curAlpha = 1.0
        self.__StartFade(self.STATE_IN, 1.0, speed)

    def __StartFade(self, state, color, speed):
        self.state = state
        self.fadeColor = color
        self.Show()

        self.speed = self.DEFAULT_FADE_SPEED
        if speed != 0:
            # A negative step would never reach the end, and the script would wait forever.
            self.speed = max(abs(speed), self._MIN_FADE_SPEED)

    def __EndFade(self):
        event.EndEventProcess(self.eventIndex)

    def OnUpdate(self):
        if self.STATE_OUT == self.state:
            self.curAlpha += self.speed
            if self.curAlpha >= 1.0:
                self.state = self.STATE_WAIT
                self.curAlpha = 1.0
                self.__EndFade()
        elif self.STATE_IN == self.state:
            self.curAlpha -= self.speed
            if self.curAlpha <= 0.0:
                self.state = self.STATE_WAIT
                self.curAlpha = 0.0
                self.__EndFade()
                self.Hide()
        self.SetAlpha(self.curAlpha)


class BarButton(ui.Button):
    ColorUp = 0x40999999
    ColorDown = 0x40AAAACC
    ColorOver = 0x40DDDDFF

    UP = 0
    DOWN = 1
    OVER = 2

    def __init__(self, layer="UI", aColorUp=ColorUp, aColorDown=ColorDown, aColorOver=ColorOver):
        ui.Button.__init__(self, layer)
        self.state = self.UP
        self.colortable = (aColorUp, aColorDown, aColorOver)

    def OnRender(self):
        x, y = self.GetGlobalPosition()
        grp.SetColor(self.colortable[self.state])
        grp.RenderBar(x, y, self.GetWidth(), self.GetHeight())

    def CallEvent(self):
        self.state = self.UP
        ui.Button.CallEvent(self)

    def DownEvent(self):
        self.state = self.DOWN

    def ShowToolTip(self):
        self.state = self.OVER

    def HideToolTip(self):
        self.state = self.UP


class DescriptionWindow(ui.Window):
    def __init__(self, idx):
        ui.Window.__init__(self, "TOP_MOST")
        self.descIndex = idx

    def __del__(self):
        ui.Window.__del__(self)

    def OnRender(self):
        event.RenderEventSet(self.descIndex)


class QuestDialog(ui.ScriptWindow):
    TITLE_STATE_NONE = 0
    TITLE_STATE_APPEAR = 1
    TITLE_STATE_SHOW = 2
    TITLE_STATE_DISAPPEAR = 3

    SKIN_NONE = 0
    SKIN_CINEMA = 5

    QUEST_BUTTON_MAX_NUM = 11

    def __init__(self, skin, idx):
        ui.ScriptWindow.__init__(self)
        self.SetWindowName("quest dialog")

        self.focusIndex = 0
        self.board = None
        self.sx = 0
        self.sy = 0
        self.skin = skin

        if skin == 3:
            event.SetRestrictedCount(idx, 36)
        else:
            event.SetRestrictedCount(idx, 60)

        screenWidth = wndMgr.GetScreenWidth()
        screenHeight = wndMgr.GetScreenHeight()
        barHeight = div(screenHeight - div(screenWidth * 9, 16), 2)
        if barHeight < 0:
            barHeight = 50
        QuestCurtain.BarHeight = barHeight

        if not hasattr(QuestDialog, "QuestCurtain"):
            QuestDialog.QuestCurtain = QuestCurtain()
            QuestDialog.QuestCurtain.Show()

        if skin:
            QuestDialog.QuestCurtain.CurtainMode = 1
            self.nextCurtainMode = 0
            self.LoadDialog(skin)
        else:
            QuestDialog.QuestCurtain.CurtainMode = -1
            self.nextCurtainMode = -1

        self.descIndex = idx
        self.descWindow = DescriptionWindow(idx)
        self.descWindow.Show()
        self.eventCurtain = EventCurtain(idx)
        event.SetEventHandler(idx, self)

        self.OnCloseEvent = None
        self.btnAnswer = None
        self.btnNext = None
        self.imgLeft = None
        self.imgTop = None
        self.imgBackground = None
        self.imgTitle = None
        self.titleState = self.TITLE_STATE_NONE
        self.titleShowTime = 0
        self.images = []
        self.prevbutton = None
        self.nextbutton = None
        self.needInputString = False
        self.editSlot = None
        self.editLine = None

    def __del__(self):
        ui.ScriptWindow.__del__(self)

    def LoadDialog(self, skin):
        try:
            pyScrLoader = ui.PythonScriptLoader()
            pyScrLoader.LoadScriptFile(self, "uiscript/questdialog.py")
        except RuntimeError:
            dbg.TraceError("QuestDialog.LoadDialog")

        try:
            self.board = self.GetChild("board")
        except RuntimeError:
            dbg.TraceError("QuestDialog.BindObject")

        self.SetCenterPosition()
        # A board that failed to bind was logged above; the dialog goes on without it.
        if self.SKIN_CINEMA == skin and self.board:
            self.board.Hide()

    def OnCancel(self):
        self.nextCurtainMode = -1
        self.CloseSelf()

    def CloseSelf(self):
        if hasattr(QuestDialog, "QuestCurtain"):
            QuestDialog.QuestCurtain.CurtainMode = self.nextCurtainMode

        self.btnNext = None
        self.descWindow = None
        self.btnAnswer = None
        self.ClearDestroy()
        if self.descIndex is not None:
            event.ClearEventSet(self.descIndex)
            self.descIndex = None

        self.focusIndex = 0

    def ClearDestroy(self):
        self.ClearDictionary()
        if self.OnCloseEvent:
            self.OnCloseEvent()
            self.OnCloseEvent = None

            if self.needInputString and self.editLine:
                net.SendQuestInputStringPacket(self.editLine.GetText())

        self.imgTitle = None
        self.images = None
        self.eventCurtain = None
        self.board = None

    @ui.WindowDestroy
    def Destroy(self):
        self.ClearDestroy()

    def OnUpdate(self):
        if self.skin == self.SKIN_CINEMA:
            event.UpdateEventSet(self.descIndex, 50, -(wndMgr.GetScreenHeight() - 44))
        elif self.skin == 3:
            if self.board:
                x, y = self.board.GetGlobalPosition()
                event.UpdateEventSet(self.descIndex, x + 20 + self.sx, -y - 20 - self.sy)
                event.SetEventSetWidth(self.descIndex, self.board.GetWidth() - 40)
        elif self.skin:
            if self.board:
                x, y = self.board.GetGlobalPosition()
                event.UpdateEventSet(self.descIndex, x + 20, -y - 20)
                event.SetEventSetWidth(self.descIndex, self.board.GetWidth() - 40)
        else:
            event.UpdateEventSet(self.descIndex, 0, 0)

        self.__UpdateTitle()

    def __UpdateTitle(self):
        if self.TITLE_STATE_NONE == self.titleState:
            return

        curTime = app.GetTime()
        elapsedTime = curTime - self.titleShowTime

        if self.TITLE_STATE_APPEAR == self.titleState:
            self.imgTitle.SetAlpha(elapsedTime * 2)
            if elapsedTime > 0.5:
                self.titleState = self.TITLE_STATE_SHOW
                self.titleShowTime = curTime
        elif self.TITLE_STATE_SHOW == self.titleState:
            if elapsedTime > 1.0:
                self.titleState = self.TITLE_STATE_DISAPPEAR
                self.titleShowTime = curTime
        elif self.TITLE_STATE_DISAPPEAR == self.titleState:
            self.imgTitle.SetAlpha(1.0 - elapsedTime * 2)
            if elapsedTime > 0.5:
                self.titleState = self.TITLE_STATE_NONE
                self.titleShowTime = curTime

    def AddOnCloseEvent(self, f):
        if self.OnCloseEvent:
            previous = self.OnCloseEvent

            def chained(first=previous, second=f):
                first()
                second()
            self.OnCloseEvent = chained
        else:
            self.OnCloseEvent = f

    def AddOnDoneEvent(self, f):
        QuestCurtain.OnDoneEventList.append(f)

    def SetOnCloseEvent(self, f):
        self.OnCloseEvent = f

    def SetEventSetPosition(self, x, y):
        self.sx = x
        self.sy = y

    def AdjustEventSetPosition(self, x, y):
        self.sx += x
        self.sy += y

    # Answers, pages and the bottom button.

    def MakeNextButton(self, button_type):
        if self.SKIN_NONE == self.skin:
            return

        yPos = event.GetEventSetLocalYPosition(self.descIndex)

        b = BarButton()
        b.SetParent(self.board)
        b.SetSize(100, 26)
        b.SetPosition(self.sx + div(self.board.GetWidth(), 2) - 50, self.sy + yPos)

        self.nextButtonType = button_type
        if event.BUTTON_TYPE_CANCEL == button_type:
            b.SetEvent(ui.__mem_func__(self.__OnCancelButton))
            b.SetText(localeInfo.UI_CANCEL)
        elif event.BUTTON_TYPE_DONE == button_type:
            b.SetEvent(ui.__mem_func__(self.CloseSelf))
            b.SetText(localeInfo.UI_OK)
        elif event.BUTTON_TYPE_NEXT == button_type:
            b.SetEvent(ui.__mem_func__(self.__OnNextButton))
            b.SetText(localeInfo.UI_NEXT)

        b.Show()
        b.SetTextColor(0xFFFFFFFF)
        self.btnNext = b

    def __OnCancelButton(self):
        event.SelectAnswer(self.descIndex, 254)
        self.OnCancel()

    def __OnNextButton(self):
        event.SelectAnswer(self.descIndex, 254)
        self.CloseSelf()

    def MakeQuestion(self, n):
        global cur_questpage_number
        global entire_questpage_number
        global entire_questbutton_number

        entire_questpage_number = div(n + self.QUEST_BUTTON_MAX_NUM - 1, self.QUEST_BUTTON_MAX_NUM)
        entire_questbutton_number = n

        if not self.board:
            return

        self.btnAnswer = [self.MakeEachButton(i) for i in range(n)]

        width = self.board.GetWidth()
        height = self.board.GetHeight()

        self.prevbutton = self.MakeNextPrevPageButton()
        self.prevbutton.SetPosition(self.sx + div(width, 2) - 164, div(height, 2) - 16)
        self.prevbutton.SetText(localeInfo.UI_PREVPAGE)
        self.prevbutton.SetEvent(ui.__mem_func__(self.PrevQuestPageEvent), 1, n)

        self.nextbutton = self.MakeNextPrevPageButton()
        self.nextbutton.SetPosition(self.sx + div(width, 2) + 112, div(height, 2) - 16)
        self.nextbutton.SetText(localeInfo.UI_NEXTPAGE)
        self.nextbutton.SetEvent(ui.__mem_func__(self.NextQuestPageEvent), 1, n)

        cur_questpage_number = 1

    def MakeEachButton(self, i):
        lineCount = event.GetLineCount(self.descIndex)
        half = div(self.board.GetWidth(), 2)
        if self.skin == 3:
            button = BarButton("TOP_MOST", 0x50000000, 0x50404040, 0x50606060)
            button.SetParent(self.board)
            button.SetSize(106, 26)
            button.SetPosition(self.sx + half + 56 * (2 * i - 1) - 56, self.sy + 16 * lineCount + 20 + 5)
            button.SetText("a")
            button.SetTextColor(0xFF000000)
        else:
            row = i % self.QUEST_BUTTON_MAX_NUM
            button = BarButton("TOP_MOST")
            button.SetParent(self.board)
            button.SetSize(200, 26)
            button.SetPosition(self.sx + half - 100, self.sy + 16 * (lineCount + 2 * row) + 20 + 5)
            button.SetText("a")
            button.SetTextColor(0xFFFFFFFF)
        return button

    def MakeNextPrevPageButton(self):
        button = BarButton("TOP_MOST")
        button.SetParent(self.board)
        button.SetSize(52, 26)
        button.SetText("a")
        button.SetTextColor(0xFFFFFFFF)
        return button

    def __IsOnCurrentPage(self, index):
        first = (cur_questpage_number - 1) * self.QUEST_BUTTON_MAX_NUM
        return first <= index < first + self.QUEST_BUTTON_MAX_NUM

    def RefreshQuestPage(self, n):
        for i in range(n):
            if self.__IsOnCurrentPage(i):
                self.btnAnswer[i].Show()
            else:
                self.btnAnswer[i].Hide()

        if cur_questpage_number == 1:
            self.prevbutton.Hide()
            self.nextbutton.Show()
        elif cur_questpage_number == entire_questpage_number:
            self.prevbutton.Show()
            self.nextbutton.Hide()
        else:
            self.prevbutton.Show()
            self.nextbutton.Show()

    def NextQuestPageEvent(self, one, n):
        global cur_questpage_number
        cur_questpage_number += one
        self.RefreshQuestPage(n)

    def PrevQuestPageEvent(self, one, n):
        global cur_questpage_number
        cur_questpage_number -= one
        self.RefreshQuestPage(n)

    def ClickAnswerEvent(self, ai):
        event.SelectAnswer(self.descIndex, ai)
        self.nextbutton = None
        self.prevbutton = None
        self.CloseSelf()

    def AppendQuestion(self, name, idx):
        if not self.btnAnswer:
            return

        button = self.btnAnswer[idx]
        button.SetText(name)
        button.SetEvent(ui.__mem_func__(self.ClickAnswerEvent), idx)

        if self.__IsOnCurrentPage(idx):
            button.Show()
        else:
            button.Hide()

        if entire_questbutton_number > self.QUEST_BUTTON_MAX_NUM:
            self.nextbutton.Show()

        self.AdjustWindowSize(len(self.btnAnswer))

    def AdjustWindowSize(self, button_count):
        height = 300 + 64 if button_count >= 10 else 300
        self.board.SetSize(self.board.GetWidth(), height)
        self.board.UpdateRect()

    # Pictures and fades.

    def FadeOut(self, speed):
        self.eventCurtain.FadeOut(speed)

    def FadeIn(self, speed):
        self.eventCurtain.FadeIn(speed)

    def WhiteOut(self, speed):
        self.eventCurtain.WhiteOut(speed)

    def WhiteIn(self, speed):
        self.eventCurtain.WhiteIn(speed)

    def DoneEvent(self):
        self.nextCurtainMode = -1
        if self.SKIN_NONE == self.skin or self.SKIN_CINEMA == self.skin:
            self.CloseSelf()

    def __GetQuestImageFileName(self, filename):
        if len(filename) > 1 and filename[1] != ":":
            return QUEST_BOARD_IMAGE_DIR + filename
        return filename

    def OnKeyDown(self, key):
        if self.btnAnswer is None:
            if self.btnNext is not None:
                if app.DIK_RETURN == key:
                    self.OnPressEscapeKey()
                if app.DIK_UP == key or app.DIK_DOWN == key:
                    self.btnNext.ShowToolTip()
            return True

        count = len(self.btnAnswer)
        # A question of no answers (the server's script) has no button to focus or activate.
        if count == 0:
            return True

        lastIndex = self.focusIndex
        index = lastIndex
        if app.DIK_DOWN == key:
            index += 1
        if app.DIK_UP == key:
            index -= 1
        if index < 0:
            index = count - 1
        if index >= count:
            index = 0
        self.focusIndex = index

        if index != lastIndex:
            self.btnAnswer[index].ShowToolTip()
            self.btnAnswer[lastIndex].HideToolTip()

        if app.DIK_RETURN == key:
            self.btnAnswer[index].CallEvent()

        return True

    def OnPressEscapeKey(self):
        if self.btnNext is not None:
            if event.BUTTON_TYPE_CANCEL == self.nextButtonType:
                event.SelectAnswer(self.descIndex, 254)
                self.OnCancel()
            elif event.BUTTON_TYPE_DONE == self.nextButtonType:
                self.CloseSelf()
            elif event.BUTTON_TYPE_NEXT == self.nextButtonType:
                event.SelectAnswer(self.descIndex, 254)
                self.CloseSelf()
        else:
            event.SelectAnswer(self.descIndex, entire_questbutton_number - 1)
            self.nextbutton = None
            self.prevbutton = None
            self.CloseSelf()
        return True

    def OnIMEReturn(self):
        if self.needInputString:
            self.CloseSelf()
            return True
        return None

    def OnIMEUpdate(self):
        if self.needInputString and self.editLine:
            self.editLine.OnIMEUpdate()

    def OnInput(self):
        self.needInputString = True

        event.AddEventSetLocalYPosition(self.descIndex, 15)
        yPos = event.GetEventSetLocalYPosition(self.descIndex)

        self.editSlot = ui.SlotBar()
        self.editSlot.SetSize(200, 18)
        self.editSlot.SetPosition(0, yPos)
        self.editSlot.SetParent(self.board)
        self.editSlot.SetWindowHorizontalAlignCenter()
        self.editSlot.Show()

        self.editLine = ui.EditLine()
        self.editLine.SetParent(self.editSlot)
        self.editLine.SetPosition(3, 3)
        self.editLine.SetSize(200, 17)
        self.editLine.SetMax(30)
        self.editLine.SetFocus()
        self.editLine.Show()

        event.AddEventSetLocalYPosition(self.descIndex, 35)

        self.MakeNextButton(event.BUTTON_TYPE_DONE)

        self.editLine.UpdateRect()
        self.editSlot.UpdateRect()
        self.board.UpdateRect()

    def OnImage(self, x, y, filename, desc=""):
        filename = self.__GetQuestImageFileName(filename)
        try:
            img = ui.MakeImageBox(self.board, filename, x, y)
            self.images.append(img)
        except RuntimeError:
            pass

    def OnInsertItemIcon(self, type, idx, title, desc, index=0, total=1):
        if "item" != type:
            return

        item.SelectItem(idx)
        filename = item.GetIconImageFileName()

        underTitle = title
        if not title and not desc:
            title = item.GetItemName()
            text = item.GetItemDescription()
            count = grpText.GetSplitingTextLineCount(text, 25)
            desc = "/".join(grpText.GetSplitingTextLine(text, 25, i) for i in range(count))

        self.OnInsertImage(filename, underTitle, title, desc, index, total)

    def OnInsertImage(self, filename, underTitle, title, desc, index=0, total=1):
        if index == 0:
            event.AddEventSetLocalYPosition(self.descIndex, 24)

        yPos = event.GetEventSetLocalYPosition(self.descIndex)
        xBoard, yBoard = self.board.GetGlobalPosition()
        width = self.board.GetWidth()
        center = div(width * (index + 1), total + 1)

        img = None
        try:
            img = ToolTipImageBox()
            img.SetParent(self.board)
            img.LoadImage(filename)
            img.SetPosition(center - div(img.GetWidth(), 2), yPos)
            img.DestroyToolTip()
            if title and desc:
                img.CreateToolTip(self.board, title, desc, 0, yBoard + yPos + img.GetHeight())
            img.Show()
            self.images.append(img)
        except RuntimeError:
            pass

        event.AddEventSetLocalYPosition(self.descIndex, img.GetHeight() - 20)

        if underTitle:
            event.AddEventSetLocalYPosition(self.descIndex, 3)
            event.InsertTextInline(self.descIndex, underTitle, center)
            if index != total - 1:
                event.AddEventSetLocalYPosition(self.descIndex, -19)
        elif index == total - 1:
            event.AddEventSetLocalYPosition(self.descIndex, 4)

        if index != total - 1:
            event.AddEventSetLocalYPosition(self.descIndex, -(img.GetHeight() - 20))

    def OnSize(self, width, height):
        self.board.SetSize(width, height)

    def OnTitleImage(self, filename):
        img = ui.ImageBox("TOP_MOST")
        try:
            img.SetWindowHorizontalAlignCenter()
            img.LoadImage(filename)
            img.SetPosition(0, wndMgr.GetScreenHeight() - 37 - 16)
            img.SetAlpha(0.0)
            img.Show()
        except RuntimeError:
            dbg.TraceError("QuestDialog.OnTitleImage(%s)" % filename)
            img.Hide()

        self.imgTitle = img
        self.titleState = self.TITLE_STATE_APPEAR
        self.titleShowTime = app.GetTime()

    def OnLeftImage(self, imgfile):
        imgfile = self.__GetQuestImageFileName(imgfile)
        if not self.imgLeft:
            self.imgLeft = ui.ExpandedImageBox("TOP_MOST")
            self.imgLeft.SetParent(self)
            self.imgLeft.SetPosition(0, 0)
            bx, by = self.board.GetLocalPosition()
            self.board.SetPosition(160, by)
            if self.imgTop:
                tx, ty = self.imgTop.GetLocalPosition()
                self.imgTop.SetPosition(160, ty)

        try:
            self.imgLeft.LoadImage(imgfile)
            self.imgLeft.SetSize(400, 450)
            self.imgLeft.SetOrigin(div(self.imgLeft.GetWidth(), 2), div(self.imgLeft.GetHeight(), 2))
            self.imgLeft.Show()
        except RuntimeError:
            dbg.TraceError("QuestDialog.OnLeftImage(%s)" % imgfile)
            self.imgLeft.Hide()

    def OnTopImage(self, imgfile):
        imgfile = self.__GetQuestImageFileName(imgfile)
        bx, by = self.board.GetLocalPosition()
        if not self.imgTop:
            self.imgTop = ui.ExpandedImageBox("TOP_MOST")
            self.imgTop.SetParent(self)
            self.board.SetPosition(bx, 190)
            self.imgTop.SetPosition(bx, 10)

        try:
            self.imgTop.LoadImage(imgfile)
            h = self.imgTop.GetHeight()
            if h > 170:
                # A picture of 420 pixels or more would leave the board no height at all.
                self.board.SetPosition(bx, 20 + h)
                self.board.SetSize(350, max(0, 420 - h))
                self.imgTop.SetSize(350, h)
            else:
                self.imgTop.SetSize(350, 170)
                self.board.SetPosition(bx, 190)
                self.board.SetSize(350, 250)
            self.imgTop.SetOrigin(div(self.imgTop.GetWidth(), 2), div(self.imgTop.GetHeight(), 2))
            self.imgTop.Show()
        except RuntimeError:
            dbg.TraceError("QuestDialog.OnTopImage(%s)" % imgfile)
            self.imgTop.Hide()

    def OnBackgroundImage(self, imgfile):
        imgfile = self.__GetQuestImageFileName(imgfile)
        w, h = self.board.GetWidth(), self.board.GetHeight()
        if not self.imgBackground:
            self.imgBackground = ui.ExpandedImageBox("TOP_MOST")
            self.imgBackground.SetParent(self.board)
            self.imgBackground.SetPosition(0, 0)

        self.imgBackground.LoadImage(imgfile)
        iw, ih = self.imgBackground.GetWidth(), self.imgBackground.GetHeight()
        if self.skin == 3:
            iw, ih = 256, 333
            self.imgBackground.SetSize(256, 333)

        w = max(w, iw)
        h = max(h, ih)
        if self.skin == 3:
            w, h = 256, 333
            self.sx = 0
            self.sy = 100

        self.board.SetSize(w, h)
        self.board.HideInternal()
        self.board.SetWindowHorizontalAlignCenter()
        self.board.SetWindowVerticalAlignCenter()
        if self.skin == 3:
            self.board.SetPosition(-190, 0)
        else:
            self.board.SetPosition(0, 0)

        self.imgBackground.SetWindowHorizontalAlignCenter()
        self.imgBackground.SetWindowVerticalAlignCenter()
        self.imgBackground.SetPosition(0, 0)
        self.imgBackground.Show()
