"""The server's notices on the game screen: the tip boards near the top (a scrolling strip, or
the newer board that types each notice in), the big notice board, and the text surfaces they
draw on."""
import ui
import grp
import app
import wndMgr


class TextBar(ui.Window):
    def __init__(self, width, height):
        ui.Window.__init__(self)
        self.handle = grp.CreateTextBar(width, height)

    def __del__(self):
        ui.Window.__del__(self)
        # During the runtime's shutdown the engine modules may be gone already.
        if grp is not None:
            grp.DestroyTextBar(self.handle)

    def ClearBar(self):
        grp.ClearTextBar(self.handle)

    def SetClipRect(self, x1, y1, x2, y2):
        grp.SetTextBarClipRect(self.handle, x1, y1, x2, y2)

    def TextOut(self, x, y, text):
        grp.TextBarTextOut(self.handle, x, y, text)

    def OnRender(self):
        x, y = self.GetGlobalPosition()
        grp.RenderTextBar(self.handle, x, y)

    def SetTextColor(self, r, g, b):
        grp.TextBarSetTextColor(self.handle, r, g, b)

    def GetTextExtent(self, text):
        return grp.TextBarGetTextExtent(self.handle, text)


class TipBoard(ui.Bar):
    SCROLL_WAIT_TIME = 3.0
    TIP_DURATION = 5.0
    STEP_HEIGHT = 17

    def __init__(self):
        ui.Bar.__init__(self)
        self.AddFlag("not_pick")
        self.tipList = []
        self.curPos = 0
        self.dstPos = 0
        self.nextScrollTime = 0
        self.SetPosition(0, 70)
        self.SetSize(370, 20)
        self.SetColor(grp.GenerateColor(0.0, 0.0, 0.0, 0.5))
        self.SetWindowHorizontalAlignCenter()
        self.__CreateTextBar()

    def __del__(self):
        ui.Bar.__del__(self)

    def __CreateTextBar(self):
        x, y = self.GetGlobalPosition()
        self.textBar = TextBar(370, 300)
        self.textBar.SetParent(self)
        self.textBar.SetPosition(3, 5)
        self.textBar.SetClipRect(0, y, wndMgr.GetScreenWidth(), y + 18)
        self.textBar.Show()

    def __CleanOldTip(self):
        now = app.GetTime()
        self.tipList = [tip for tip in self.tipList if now - tip[0] <= self.TIP_DURATION]
        if not self.tipList:
            self.textBar.ClearBar()
            self.Hide()
        else:
            self.__RefreshBoard()

    def __RefreshBoard(self):
        self.textBar.ClearBar()
        for index, (madeTime, text) in enumerate(self.tipList):
            self.textBar.TextOut(0, index * self.STEP_HEIGHT, text)

    def SetTip(self, text):
        if not app.IsVisibleNotice():
            return
        self.tipList.append((app.GetTime(), text))
        self.__RefreshBoard()
        self.nextScrollTime = app.GetTime() + 1.0
        if self.IsShow():
            return
        self.curPos = -self.STEP_HEIGHT
        self.dstPos = -self.STEP_HEIGHT
        self.textBar.SetPosition(3, 5 - self.curPos)
        self.Show()

    def OnUpdate(self):
        if not self.tipList:
            self.Hide()
            return
        if app.GetTime() > self.nextScrollTime:
            self.nextScrollTime = app.GetTime() + self.SCROLL_WAIT_TIME
            self.dstPos = self.curPos + self.STEP_HEIGHT
        if self.dstPos > self.curPos:
            self.curPos += 1
            self.textBar.SetPosition(3, 5 - self.curPos)
            if self.curPos > len(self.tipList) * self.STEP_HEIGHT:
                self.curPos = -self.STEP_HEIGHT
                self.dstPos = -self.STEP_HEIGHT
                self.__CleanOldTip()


class BigTextBar(TextBar):
    def __init__(self, width, height, fontSize):
        ui.Window.__init__(self)
        self.handle = grp.CreateBigTextBar(width, height, fontSize)


class BigBoard(ui.Bar):
    SCROLL_WAIT_TIME = 5.0
    TIP_DURATION = 10.0
    FONT_HEIGHT = 18
    LINE_WIDTH = 500
    LINE_HEIGHT = FONT_HEIGHT + 5
    STEP_HEIGHT = LINE_HEIGHT * 2
    LINE_CHANGE_LIMIT_WIDTH = 350

    FRAME_IMAGE_FILE_NAME_LIST = [
        "season1/interface/oxevent/frame_0.sub",
        "season1/interface/oxevent/frame_1.sub",
        "season1/interface/oxevent/frame_2.sub",
    ]
    FRAME_IMAGE_STEP = 256
    FRAME_BASE_X = -20
    FRAME_BASE_Y = -12

    def __init__(self):
        ui.Bar.__init__(self)
        self.AddFlag("not_pick")
        self.tipList = []
        self.curPos = 0
        self.dstPos = 0
        self.nextScrollTime = 0
        self.SetPosition(0, 150)
        self.SetSize(512, 55)
        self.SetColor(grp.GenerateColor(0.0, 0.0, 0.0, 0.5))
        self.SetWindowHorizontalAlignCenter()
        self.__CreateTextBar()
        self.__LoadFrameImages()

    def __LoadFrameImages(self):
        x = self.FRAME_BASE_X
        y = self.FRAME_BASE_Y
        self.imgList = []
        for fileName in self.FRAME_IMAGE_FILE_NAME_LIST:
            self.imgList.append(self.__LoadImage(x, y, fileName))
            x += self.FRAME_IMAGE_STEP

    def __LoadImage(self, x, y, fileName):
        image = ui.ImageBox()
        image.SetParent(self)
        image.AddFlag("not_pick")
        image.LoadImage(fileName)
        image.SetPosition(x, y)
        image.Show()
        return image

    def __del__(self):
        ui.Bar.__del__(self)

    def __CreateTextBar(self):
        x, y = self.GetGlobalPosition()
        self.textBar = BigTextBar(self.LINE_WIDTH, 300, self.FONT_HEIGHT)
        self.textBar.SetParent(self)
        self.textBar.SetPosition(6, 8)
        self.textBar.SetTextColor(242, 231, 193)
        self.textBar.SetClipRect(0, y + 8, wndMgr.GetScreenWidth(), y + 8 + self.STEP_HEIGHT)
        self.textBar.Show()

    def __CleanOldTip(self):
        curTime = app.GetTime()
        self.tipList = [tip for tip in self.tipList if curTime - tip[0] <= self.TIP_DURATION]
        if not self.tipList:
            self.textBar.ClearBar()
            self.Hide()
        else:
            self.__RefreshBoard()

    def __RefreshBoard(self):
        self.textBar.ClearBar()
        if len(self.tipList) == 1:
            text = self.tipList[0][1]
            w, h = self.textBar.GetTextExtent(text)
            self.textBar.TextOut((500 - w) // 2, (self.STEP_HEIGHT - 8 - h) // 2, text)
            return
        for index, (madeTime, text) in enumerate(self.tipList):
            w, h = self.textBar.GetTextExtent(text)
            self.textBar.TextOut((500 - w) // 2, index * self.LINE_HEIGHT, text)

    def SetTip(self, text):
        if not app.IsVisibleNotice():
            return
        curTime = app.GetTime()
        self.__AppendText(curTime, text)
        self.__RefreshBoard()
        self.nextScrollTime = curTime + 1.0
        if self.IsShow():
            return
        self.curPos = -self.STEP_HEIGHT
        self.dstPos = -self.STEP_HEIGHT
        self.textBar.SetPosition(3, 8 - self.curPos)
        self.Show()

    def __AppendText(self, curTime, text):
        start = 0
        while True:
            space = text.find(" ", start)
            if space < 0:
                self.tipList.append((curTime, text))
                return
            width, height = self.textBar.GetTextExtent(text[:space])
            if width > self.LINE_CHANGE_LIMIT_WIDTH:
                self.tipList.append((curTime, text[:start]))
                self.tipList.append((curTime, text[start:]))
                return
            start = space + 1

    def OnUpdate(self):
        if not self.tipList:
            self.Hide()
            return
        if app.GetTime() > self.nextScrollTime:
            self.nextScrollTime = app.GetTime() + self.SCROLL_WAIT_TIME
            self.dstPos = self.curPos + self.STEP_HEIGHT
        if self.dstPos > self.curPos:
            self.curPos += 1
            self.textBar.SetPosition(3, 8 - self.curPos)
            if self.curPos > len(self.tipList) * self.LINE_HEIGHT:
                self.curPos = -self.STEP_HEIGHT
                self.dstPos = -self.STEP_HEIGHT
                self.__CleanOldTip()


if app.QEL_ENABLE_RENEWAL_NOTICE:
    class TipBoardNew(ui.ThinBoard):
        def __del__(self):
            ui.ThinBoard.__del__(self)

        def Destroy(self):
            self.__tipList = []
            self.__min_width = 0
            self.__process_duration = 0.0
            self.__text_duration = 0.0
            self.__sleepTime = 0.0
            self.__currentTip = ""
            self.__textBar = None
            self.processType = False
            self.__open_max_duration = 0.0
            self.__open_text_duration = 0.0
            self.__close_max_duration = 0.0
            self.__close_text_duration = 0.0
            self.__click_close_max_duration = 0.0
            self.__click_close_text_duration = 0.0

        def __init__(self):
            ui.ThinBoard.__init__(self)
            self.SetWindowHorizontalAlignCenter()
            self.Destroy()
            self.__min_width = 40
            self.__min_height = 30
            self.__yPos = 70
            self.processType = True
            self.__open_max_duration = 5.0
            self.__open_text_duration = 0.3
            self.__close_max_duration = 1.0
            self.__close_text_duration = 0.1
            self.__click_close_max_duration = 0.7
            self.__click_close_text_duration = 0.05
            self.__process_text = 0.0

            textBar = ui.TextLine()
            textBar.SetParent(self)
            textBar.AddFlag("not_pick")
            textBar.SetOutline()
            textBar.SetHorizontalAlignCenter()
            textBar.SetVerticalAlignCenter()
            textBar.SetWindowHorizontalAlignCenter()
            textBar.SetWindowVerticalAlignCenter()
            textBar.SetPosition(0, -1)
            self.__textBar = textBar

            self.AddFlag("attach")
            self.AddFlag("movable")
            self.AddFlag("float")
            self.SetMouseOverInEvent(ui.__mem_func__(self.OnMouseOverIn))
            self.SetMouseOverOutEvent(ui.__mem_func__(self.OnMouseOverOut))
            if app.QEL_ENABLE_SEND_TARGET_INFO:
                self.SetMouseLeftButtonUpEvent(ui.__mem_func__(self.OnMouseClick))
            else:
                self.SetOnMouseLeftButtonUpEvent(ui.__mem_func__(self.OnMouseClick))

        def OnMouseClick(self):
            self.processType = False
            self.__process_duration = app.GetTime() + self.__click_close_max_duration
            self.__text_duration = self.__click_close_text_duration / len(self.__currentTip)

        def SetYPos(self, globalY):
            self.__yPos = globalY

        def OnMouseOverIn(self):
            self.SetAlpha(0.5)

        def OnMouseOverOut(self):
            self.SetAlpha(1.0)

        def SetDefaultData(self):
            self.__sleepTime = 0.0
            self.__text_duration = 0.0
            self.__process_text = 0.0
            self.__process_duration = 0.0
            self.__currentTip = ""

        def SetNewTipHideData(self):
            self.__process_text = 0.0
            self.__process_duration = app.GetTime() + self.__close_max_duration
            self.__text_duration = self.__close_text_duration / len(self.__currentTip)
            self.processType = False

        def __Place(self):
            self.SetSize(self.__min_width + self.__textBar.GetTextSize()[0], self.__min_height)
            self.SetPosition(0, self.__yPos)

        def SetNewTipOpenData(self, tipMessage):
            self.__textBar.SetText("")
            self.__process_text = 0.0
            self.__process_duration = app.GetTime() + self.__open_max_duration
            self.__currentTip = tipMessage
            self.__text_duration = self.__open_text_duration / len(self.__currentTip)
            self.processType = True
            self.SetPosition(0, self.__yPos)
            if self.__textBar.IsShow():
                return
            self.__textBar.Show()
            self.__textBar.SetTop()
            self.__Place()

        def __StartFade(self):
            # Half a second before the fade, which then steps by a sixtieth every hundredth second.
            self.__sleepTime = app.GetTime() + 0.5
            self.__alpha_duration = 0.0
            self.__alphaValue = 0.0
            self.__alpha = 1.0 / 60

        def SetTip(self, newTip):
            # An empty notice has no characters to type or erase: it would leave a phase
            # running that never ends, and every later notice would only be queued.
            if not newTip:
                return
            if self.__process_duration != 0.0:
                self.__tipList.append(newTip)
                return
            self.__StartFade()
            self.SetNewTipOpenData(newTip)
            self.Show()

        def __Fade(self):
            if app.GetTime() >= self.__alpha_duration:
                self.__alphaValue += self.__alpha
                self.__alpha_duration = app.GetTime() + 0.01
                if self.processType:
                    self.SetAlpha(0.5 + self.__alphaValue)
                else:
                    self.SetAlpha(1.0 - self.__alphaValue)

        def OnUpdate(self):
            if self.__sleepTime >= app.GetTime():
                self.__Fade()
                return
            if self.__process_duration == 0:
                return
            lastDuration = self.__process_duration - app.GetTime()
            if self.processType:
                if app.GetTime() > self.__process_text:
                    self.__process_text = app.GetTime() + self.__text_duration
                    text = self.__textBar.GetText()
                    nextChar = len(text)
                    if nextChar < len(self.__currentTip):
                        self.__textBar.SetText(text + self.__currentTip[nextChar])
                    if lastDuration <= 0.0:
                        self.SetNewTipHideData()
            else:
                if app.GetTime() > self.__process_text:
                    self.__process_text = app.GetTime() + self.__text_duration
                    text = self.__textBar.GetText()
                    nextChar = len(text)
                    if nextChar > 0:
                        self.__textBar.SetText(text[:nextChar - 1])
                        if not self.__textBar.GetText():
                            if self.__tipList:
                                lastDuration = 0
                            else:
                                self.__StartFade()
                    else:
                        lastDuration = 0.0
                if lastDuration <= 0.0:
                    if self.__tipList:
                        self.SetNewTipOpenData(self.__tipList.pop(0))
                        return
                    self.SetDefaultData()
                    self.Hide()
            self.__Place()
