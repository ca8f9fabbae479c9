"""The frames of ui: the title and horizontal bars, Gauge, the boards and the render target
view.

A fragment of ui: ui imports it where these names stood and re-exports every one, so
scripts import them through ui; its classes keep ui as their module. Its code reaches the
engine modules and every name of ui through ui, so that a test that replaces one there is
seen here too.
"""
import ui


class TitleBar(ui.Window):
    __module__ = "ui"

    BLOCK_WIDTH = 32
    BLOCK_HEIGHT = 23

    def __init__(self):
        ui.Window.__init__(self)
        self.AddFlag("attach")

    def __del__(self):
        ui.Window.__del__(self)

    def MakeTitleBar(self, width, color):
        # The colour is part of the layout format but every title bar looks the same.
        width = max(64, width)

        imgLeft = ui.ImageBox()
        imgCenter = ui.ExpandedImageBox()
        imgRight = ui.ImageBox()
        imgLeft.AddFlag("not_pick")
        imgCenter.AddFlag("not_pick")
        imgRight.AddFlag("not_pick")
        imgLeft.SetParent(self)
        imgCenter.SetParent(self)
        imgRight.SetParent(self)

        if ui.localeInfo.IsARABIC():
            imgLeft.LoadImage("locale/ae/ui/pattern/titlebar_left.tga")
            imgCenter.LoadImage("locale/ae/ui/pattern/titlebar_center.tga")
            imgRight.LoadImage("locale/ae/ui/pattern/titlebar_right.tga")
        else:
            imgLeft.LoadImage("d:/quor vuva/ui/pattern/titlebar_left.tga")
            imgCenter.LoadImage("d:/quor vuva/ui/pattern/titlebar_center.tga")
            imgRight.LoadImage("d:/quor vuva/ui/pattern/titlebar_right.tga")

        imgLeft.Show()
        imgCenter.Show()
        imgRight.Show()

        btnClose = ui.Button()
        btnClose.SetParent(self)
        btnClose.SetUpVisual("d:/quor vuva/ui/public/close_button_01.sub")
        btnClose.SetOverVisual("d:/quor vuva/ui/public/close_button_02.sub")
        btnClose.SetDownVisual("d:/quor vuva/ui/public/close_button_03.sub")
        btnClose.SetToolTipText(ui.localeInfo.UI_CLOSE, 0, -23)
        btnClose.Show()

        self.imgLeft = imgLeft
        self.imgCenter = imgCenter
        self.imgRight = imgRight
        self.btnClose = btnClose

        self.SetWidth(width)

    def SetWidth(self, width):
        self.imgCenter.SetRenderingRect(
            0.0,
            0.0,
            float(
                width -
                self.BLOCK_WIDTH *
                2 -
                self.BLOCK_WIDTH) /
            self.BLOCK_WIDTH,
            0.0)
        self.imgCenter.SetPosition(self.BLOCK_WIDTH, 0)
        self.imgRight.SetPosition(width - self.BLOCK_WIDTH, 0)

        if ui.localeInfo.IsARABIC():
            self.btnClose.SetPosition(3, 3)
        else:
            self.btnClose.SetPosition(width - self.btnClose.GetWidth() - 3, 3)

        self.SetSize(width, self.BLOCK_HEIGHT)

    def SetCloseEvent(self, event):
        self.btnClose.SetEvent(event)

    def CloseButtonHide(self):
        if ui.localeInfo.IsARABIC():
            self.imgLeft.LoadImage("d:/quor vuva/ui/pattern/titlebar_left.tga")
        else:
            self.imgRight.LoadImage("d:/quor vuva/ui/pattern/titlebar_right_02.tga")
        self.btnClose.Hide()


class HorizontalBar(ui.Window):
    __module__ = "ui"

    BLOCK_WIDTH = 32
    BLOCK_HEIGHT = 17

    def __init__(self):
        ui.Window.__init__(self)
        self.AddFlag("attach")

    def __del__(self):
        ui.Window.__del__(self)

    def Create(self, width):
        width = max(96, width)

        imgLeft = ui.ImageBox()
        imgLeft.SetParent(self)
        imgLeft.AddFlag("not_pick")
        imgLeft.LoadImage("d:/quor vuva/ui/pattern/horizontalbar_left.tga")
        imgLeft.Show()

        imgCenter = ui.ExpandedImageBox()
        imgCenter.SetParent(self)
        imgCenter.AddFlag("not_pick")
        imgCenter.LoadImage("d:/quor vuva/ui/pattern/horizontalbar_center.tga")
        imgCenter.Show()

        imgRight = ui.ImageBox()
        imgRight.SetParent(self)
        imgRight.AddFlag("not_pick")
        imgRight.LoadImage("d:/quor vuva/ui/pattern/horizontalbar_right.tga")
        imgRight.Show()

        self.imgLeft = imgLeft
        self.imgCenter = imgCenter
        self.imgRight = imgRight
        self.SetWidth(width)

    def SetWidth(self, width):
        self.imgCenter.SetRenderingRect(0.0, 0.0, float(width - self.BLOCK_WIDTH * 3) / self.BLOCK_WIDTH, 0.0)
        self.imgCenter.SetPosition(self.BLOCK_WIDTH, 0)
        self.imgRight.SetPosition(width - self.BLOCK_WIDTH, 0)
        self.SetSize(width, self.BLOCK_HEIGHT)


class Gauge(ui.Window):
    __module__ = "ui"

    SLOT_WIDTH = 16
    SLOT_HEIGHT = 7

    GAUGE_TEMPORARY_PLACE = 12
    GAUGE_WIDTH = 16

    def __init__(self):
        ui.Window.__init__(self)
        self.width = 0
        if ui.constInfo.QEL_ENABLE_POISON_GAUGE_EFFECT:
            self.minValue = 0
            self.curValue = 0
            self.preVaule = 0
            self.targetID = 0

    def __del__(self):
        ui.Window.__del__(self)

    def MakeGauge(self, width, color):
        self.width = max(48, width)

        imgSlotLeft = ui.ImageBox()
        imgSlotLeft.SetParent(self)
        imgSlotLeft.LoadImage("d:/quor vuva/ui/pattern/gauge_slot_left.tga")
        imgSlotLeft.Show()

        imgSlotRight = ui.ImageBox()
        imgSlotRight.SetParent(self)
        imgSlotRight.LoadImage("d:/quor vuva/ui/pattern/gauge_slot_right.tga")
        imgSlotRight.Show()
        imgSlotRight.SetPosition(width - self.SLOT_WIDTH, 0)

        imgSlotCenter = ui.ExpandedImageBox()
        imgSlotCenter.SetParent(self)
        imgSlotCenter.LoadImage("d:/quor vuva/ui/pattern/gauge_slot_center.tga")
        imgSlotCenter.Show()
        imgSlotCenter.SetRenderingRect(
            0.0,
            0.0,
            float(
                (width -
                 self.SLOT_WIDTH *
                 2) -
                self.SLOT_WIDTH) /
            self.SLOT_WIDTH,
            0.0)
        imgSlotCenter.SetPosition(self.SLOT_WIDTH, 0)

        poison = ui.constInfo.QEL_ENABLE_POISON_GAUGE_EFFECT
        if poison:
            aniGauge = ui.Bar()
            aniGauge.SetParent(self)
            aniGauge.SetPosition(self.GAUGE_TEMPORARY_PLACE, 0)
            aniGauge.Hide()

        imgGauge = ui.ExpandedImageBox()
        imgGauge.SetParent(self)
        imgGauge.LoadImage("d:/quor vuva/ui/pattern/gauge_" + color + ".tga")
        imgGauge.Show()
        imgGauge.SetRenderingRect(0.0, 0.0, 0.0, 0.0)
        imgGauge.SetPosition(self.GAUGE_TEMPORARY_PLACE, 0)

        imgSlotLeft.AddFlag("attach")
        imgSlotCenter.AddFlag("attach")
        imgSlotRight.AddFlag("attach")

        self.imgLeft = imgSlotLeft
        self.imgCenter = imgSlotCenter
        self.imgRight = imgSlotRight
        if poison:
            self.aniGauge = aniGauge
        self.imgGauge = imgGauge

        self.SetSize(width, self.SLOT_HEIGHT)

    def SetPercentage(self, curValue, maxValue):
        if maxValue > 0.0:
            percentage = min(1.0, float(curValue) / float(maxValue))
        else:
            percentage = 0.0

        gaugeSize = -1.0 + float(self.width - self.GAUGE_TEMPORARY_PLACE * 2) * percentage / self.GAUGE_WIDTH
        if ui.constInfo.QEL_ENABLE_POISON_GAUGE_EFFECT:
            self.preVaule = curValue
        self.imgGauge.SetRenderingRect(0.0, 0.0, gaugeSize, 0.0)

    if ui.constInfo.QEL_ENABLE_POISON_GAUGE_EFFECT:
        def SetGaugeColor(self, color):
            if self.imgGauge:
                self.imgGauge.LoadImage("d:/quor vuva/ui/pattern/gauge_" + color + ".tga")

        def SetDMGPercentage(self, targetID, minValue, curValue, maxValue, color=0x55ff0000):
            if self.curValue < self.minValue:
                self.curValue = self.minValue

            if not self.targetID or self.targetID != targetID:
                self.targetID = targetID
                self.aniGauge.Hide()
                return

            span = float(maxValue - self.GAUGE_TEMPORARY_PLACE * 2)
            minPx = span * minValue / 100
            curPx = curValue * span / 100
            self.minValue = minPx
            self.curValue = (curPx - minPx) + minPx

            self.aniGauge.SetColor(color)
            self.aniGauge.SetSize(self.curValue, 7)
            self.aniGauge.Show()
            if self.curValue <= 0.0:
                self.aniGauge.Hide()

        def OnUpdate(self):
            if not self.curValue or not self.aniGauge.IsShow():
                return
            if self.curValue <= self.minValue:
                return
            if self.curValue > self.minValue * 2:
                self.curValue -= 1.5
            else:
                self.curValue -= 0.3
            self.aniGauge.SetSize(self.curValue, 7)

        def GetPrevalue(self):
            return self.preVaule


class Board(ui.Window):
    __module__ = "ui"

    CORNER_WIDTH = 32
    CORNER_HEIGHT = 32
    LINE_WIDTH = 128
    LINE_HEIGHT = 128
    LT = 0
    LB = 1
    RT = 2
    RB = 3
    L = 0
    R = 1
    T = 2
    B = 3

    def __init__(self):
        ui.Window.__init__(self)
        self.MakeBoard("d:/quor vuva/ui/pattern/Board_Corner_", "d:/quor vuva/ui/pattern/Board_Line_")
        self.MakeBase()

    def MakeBoard(self, cornerPath, linePath):
        CornerFileNames = [cornerPath + dir + ".tga" for dir in ("LeftTop", "LeftBottom", "RightTop", "RightBottom")]
        LineFileNames = [linePath + dir + ".tga" for dir in ("Left", "Right", "Top", "Bottom")]

        self.Corners = []
        for fileName in CornerFileNames:
            Corner = ui.ExpandedImageBox()
            Corner.AddFlag("not_pick")
            Corner.LoadImage(fileName)
            Corner.SetParent(self)
            Corner.SetPosition(0, 0)
            Corner.Show()
            self.Corners.append(Corner)

        self.Lines = []
        for fileName in LineFileNames:
            Line = ui.ExpandedImageBox()
            Line.AddFlag("not_pick")
            Line.LoadImage(fileName)
            Line.SetParent(self)
            Line.SetPosition(0, 0)
            Line.Show()
            self.Lines.append(Line)

        self.Lines[self.L].SetPosition(0, self.CORNER_HEIGHT)
        self.Lines[self.T].SetPosition(self.CORNER_WIDTH, 0)

    def MakeBase(self):
        self.Base = ui.ExpandedImageBox()
        self.Base.AddFlag("not_pick")
        self.Base.LoadImage("d:/quor vuva/ui/pattern/Board_Base.tga")
        self.Base.SetParent(self)
        self.Base.SetPosition(self.CORNER_WIDTH, self.CORNER_HEIGHT)
        self.Base.Show()

    def __del__(self):
        ui.Window.__del__(self)

    def SetSize(self, width, height):
        width = max(self.CORNER_WIDTH * 2, width)
        height = max(self.CORNER_HEIGHT * 2, height)
        ui.Window.SetSize(self, width, height)

        self.Corners[self.LB].SetPosition(0, height - self.CORNER_HEIGHT)
        self.Corners[self.RT].SetPosition(width - self.CORNER_WIDTH, 0)
        self.Corners[self.RB].SetPosition(width - self.CORNER_WIDTH, height - self.CORNER_HEIGHT)
        self.Lines[self.R].SetPosition(width - self.CORNER_WIDTH, self.CORNER_HEIGHT)
        self.Lines[self.B].SetPosition(self.CORNER_WIDTH, height - self.CORNER_HEIGHT)

        verticalShowingPercentage = float(height - self.CORNER_HEIGHT * 2 - self.LINE_HEIGHT) / self.LINE_HEIGHT
        horizontalShowingPercentage = float(width - self.CORNER_WIDTH * 2 - self.LINE_WIDTH) / self.LINE_WIDTH
        self.Lines[self.L].SetRenderingRect(0, 0, 0, verticalShowingPercentage)
        self.Lines[self.R].SetRenderingRect(0, 0, 0, verticalShowingPercentage)
        self.Lines[self.T].SetRenderingRect(0, 0, horizontalShowingPercentage, 0)
        self.Lines[self.B].SetRenderingRect(0, 0, horizontalShowingPercentage, 0)

        if self.Base:
            self.Base.SetRenderingRect(0, 0, horizontalShowingPercentage, verticalShowingPercentage)


class BoardWithTitleBar(Board):
    __module__ = "ui"

    def __init__(self):
        ui.Board.__init__(self)

        titleBar = ui.TitleBar()
        titleBar.SetParent(self)
        titleBar.MakeTitleBar(0, "red")
        titleBar.SetPosition(8, 8)
        titleBar.Show()

        titleName = ui.TextLine()
        titleName.SetParent(titleBar)
        titleName.SetPosition(0, 3)
        titleName.SetWindowHorizontalAlignCenter()
        titleName.SetHorizontalAlignCenter()
        titleName.Show()

        self.titleBar = titleBar
        self.titleName = titleName

        self.SetCloseEvent(self.Hide)

    def __del__(self):
        ui.Board.__del__(self)
        self.titleBar = None
        self.titleName = None

    def SetSize(self, width, height):
        self.titleBar.SetWidth(width - 16)
        ui.Board.SetSize(self, width, height)
        self.titleName.UpdateRect()

    def SetTitleColor(self, color):
        self.titleName.SetPackedFontColor(color)

    def SetTitleName(self, name):
        self.titleName.SetText(name)

    def SetCloseEvent(self, event):
        self.titleBar.SetCloseEvent(event)


def _CerceveStiliOku():
    try:
        styleFile = ui._DiskOpen("Data/cerceve_stili.cfg", "r")
        try:
            style = styleFile.read().strip().lower()
        finally:
            styleFile.close()
        return style != "eski"
    except Exception:
        return True


CERCEVE_YENI = _CerceveStiliOku()


def _BuildFlatFrame(board, cornerPrefix, linePrefix, suffix):
    """Corner and edge images around a translucent bar, as the small flat boards draw them."""
    board.Corners = []
    for dir in ("LeftTop", "LeftBottom", "RightTop", "RightBottom"):
        Corner = ui.ExpandedImageBox()
        Corner.AddFlag("attach")
        Corner.AddFlag("not_pick")
        Corner.LoadImage(cornerPrefix + dir + suffix)
        Corner.SetParent(board)
        Corner.SetPosition(0, 0)
        Corner.Show()
        board.Corners.append(Corner)

    board.Lines = []
    for dir in ("Left", "Right", "Top", "Bottom"):
        Line = ui.ExpandedImageBox()
        Line.AddFlag("attach")
        Line.AddFlag("not_pick")
        Line.LoadImage(linePrefix + dir + suffix)
        Line.SetParent(board)
        Line.SetPosition(0, 0)
        Line.Show()
        board.Lines.append(Line)

    Base = ui.Bar()
    Base.SetParent(board)
    Base.AddFlag("attach")
    Base.AddFlag("not_pick")
    Base.SetPosition(board.CORNER_WIDTH, board.CORNER_HEIGHT)
    Base.SetColor(board.BOARD_COLOR)
    Base.Show()
    board.Base = Base


def _LayOutFlatFrame(board, width, height):
    board.Corners[board.LB].SetPosition(0, height - board.CORNER_HEIGHT)
    board.Corners[board.RT].SetPosition(width - board.CORNER_WIDTH, 0)
    board.Corners[board.RB].SetPosition(width - board.CORNER_WIDTH, height - board.CORNER_HEIGHT)
    board.Lines[board.R].SetPosition(width - board.CORNER_WIDTH, board.CORNER_HEIGHT)
    board.Lines[board.B].SetPosition(board.CORNER_WIDTH, height - board.CORNER_HEIGHT)

    verticalShowingPercentage = float(height - board.CORNER_HEIGHT * 2 - board.LINE_HEIGHT) / board.LINE_HEIGHT
    horizontalShowingPercentage = float(width - board.CORNER_WIDTH * 2 - board.LINE_WIDTH) / board.LINE_WIDTH
    board.Lines[board.L].SetRenderingRect(0, 0, 0, verticalShowingPercentage)
    board.Lines[board.R].SetRenderingRect(0, 0, 0, verticalShowingPercentage)
    board.Lines[board.T].SetRenderingRect(0, 0, horizontalShowingPercentage, 0)
    board.Lines[board.B].SetRenderingRect(0, 0, horizontalShowingPercentage, 0)


class ThinBoard(ui.Window):
    __module__ = "ui"

    CORNER_WIDTH = 16
    CORNER_HEIGHT = 16
    LINE_WIDTH = 16
    LINE_HEIGHT = 16
    BOARD_COLOR = ui.grp.GenerateColor(0.0, 0.0, 0.0, 0.45)
    LT = 0
    LB = 1
    RT = 2
    RB = 3
    L = 0
    R = 1
    T = 2
    B = 3

    def __init__(self, layer="UI"):
        ui.Window.__init__(self, layer)

        ui._BuildFlatFrame(self, "d:/quor vuva/ui/pattern/ThinBoard_Corner_",
                           "d:/quor vuva/ui/pattern/ThinBoard_Line_", ".tga")
        self.Lines[self.L].SetPosition(0, self.CORNER_HEIGHT)
        self.Lines[self.T].SetPosition(self.CORNER_WIDTH, 0)

        self.Deco = []
        if ui.CERCEVE_YENI:
            for fileName in ("d:/quor vuva/ui/ingame/deco_l_top.png", "d:/quor vuva/ui/ingame/deco_b_left.png",
                             "d:/quor vuva/ui/ingame/deco_b_right.png", "d:/quor vuva/ui/ingame/deco_r_top.png"):
                deco = ui.ExpandedImageBox()
                deco.AddFlag("not_pick")
                deco.LoadImage(fileName)
                deco.SetParent(self)
                deco.SetPosition(0, 0)
                deco.Show()
                self.Deco.append(deco)

    def __del__(self):
        ui.Window.__del__(self)

    def SetSize(self, width, height):
        width = max(self.CORNER_WIDTH * 2, width)
        height = max(self.CORNER_HEIGHT * 2, height)
        ui.Window.SetSize(self, width, height)

        ui._LayOutFlatFrame(self, width, height)
        self.Base.SetSize(width - self.CORNER_WIDTH * 2, height - self.CORNER_HEIGHT * 2)

        if self.Deco:
            # The decorations hang on their corners, so they follow them on every resize.
            for index, corner, x, y in ((0, self.LT, -7, -7), (1, self.LB, -7, -5),
                                        (2, self.RB, -7, -5), (3, self.RT, -7, -7)):
                self.Deco[index].SetParent(self.Corners[corner])
                self.Deco[index].SetPosition(x, y)

    if ui.app.QEL_ENABLE_SEND_TARGET_INFO:
        def ShowCorner(self, corner):
            self.Corners[corner].Show()
            self.SetSize(self.GetWidth(), self.GetHeight())

        def HideCorners(self, corner):
            self.Corners[corner].Hide()
            self.SetSize(self.GetWidth(), self.GetHeight())

        def ShowLine(self, line):
            self.Lines[line].Show()
            self.SetSize(self.GetWidth(), self.GetHeight())

        def HideLine(self, line):
            self.Lines[line].Hide()
            self.SetSize(self.GetWidth(), self.GetHeight())

    def SetAlpha(self, alpha):
        color = ui.grp.GenerateColor(0.0, 0.0, 0.0, alpha)
        self.Base.SetColor(color)

    def ShowInternal(self):
        for deco in self.Deco:
            deco.Show()
        self.Base.Show()
        for wnd in self.Lines:
            wnd.Show()
        for wnd in self.Corners:
            wnd.Show()

    def HideInternal(self):
        for deco in self.Deco:
            deco.Hide()
        self.Base.Hide()
        for wnd in self.Lines:
            wnd.Hide()
        for wnd in self.Corners:
            wnd.Hide()


class ThinBoardCircle(ui.Window):
    __module__ = "ui"

    CORNER_WIDTH = 4
    CORNER_HEIGHT = 4
    LINE_WIDTH = 4
    LINE_HEIGHT = 4
    BOARD_COLOR = ui.grp.GenerateColor(0.0, 0.0, 0.0, 0.45)
    LT = 0
    LB = 1
    RT = 2
    RB = 3
    L = 0
    R = 1
    T = 2
    B = 3

    def __init__(self, layer="UI"):
        ui.Window.__init__(self, layer)
        ui._BuildFlatFrame(self, "d:/quor vuva/ui/pattern/thinboardcircle/ThinBoard_Corner_",
                           "d:/quor vuva/ui/pattern/thinboardcircle/ThinBoard_Line_", "_Circle.tga")
        self.ButtonText = None
        self.BonusId = 0
        self.Lines[self.L].SetPosition(0, self.CORNER_HEIGHT)
        self.Lines[self.T].SetPosition(self.CORNER_WIDTH, 0)

    def __del__(self):
        ui.Window.__del__(self)

    def SetSize(self, width, height):
        width = max(self.CORNER_WIDTH * 2, width)
        height = max(self.CORNER_HEIGHT * 2, height)
        ui.Window.SetSize(self, width, height)
        ui._LayOutFlatFrame(self, width, height)
        self.Base.SetSize(width - self.CORNER_WIDTH * 2, height - self.CORNER_HEIGHT * 2)

    def SetText(self, text):
        if not self.ButtonText:
            textLine = ui.TextLine()
            textLine.SetParent(self)
            textLine.SetPosition(self.GetWidth() // 2, self.GetHeight() // 2)
            textLine.SetVerticalAlignCenter()
            textLine.SetHorizontalAlignCenter()
            textLine.Show()
            self.ButtonText = textLine
        self.ButtonText.SetText(text)

    def GetText(self):
        if not self.ButtonText:
            return ""
        return self.ButtonText.GetText()

    def SetBonusId(self, bnsId):
        self.BonusId = bnsId

    def GetBonusId(self):
        if self.BonusId != 0:
            return self.BonusId
        return None

    def ShowInternal(self):
        self.Base.Show()
        for wnd in self.Lines:
            wnd.Show()
        for wnd in self.Corners:
            wnd.Show()

    def HideInternal(self):
        self.Base.Hide()
        for wnd in self.Lines:
            wnd.Hide()
        for wnd in self.Corners:
            wnd.Hide()


_RENDER_TARGET_EVENTS = ("mouse_click", "mouse_rclick", "mouse_over_in", "mouse_over_out")

if ui.app.QEL_ENABLE_RENDER_TARGET_SYSTEM:
    class RenderTarget(ui.Window):
        __module__ = "ui"

        def __init__(self, layer="UI"):
            ui.Window.__init__(self, layer)
            self.eventDict = {}
            self.eventFunc = dict.fromkeys(ui._RENDER_TARGET_EVENTS)
            self.eventArgs = dict.fromkeys(ui._RENDER_TARGET_EVENTS)

        def Destroy(self):
            self.eventDict = {}
            self.eventFunc = 0
            self.eventArgs = 0

        def __del__(self):
            ui.Window.__del__(self)

        def RegisterWindow(self, layer):
            self.hWnd = ui.wndMgr.RegisterRenderTarget(self, layer)

        def SetRenderTarget(self, number):
            ui.wndMgr.SetRenderTarget(self.hWnd, number)

        def SetRenderingRect(self, left, top, right, bottom):
            ui.wndMgr.SetRenderingRect(self.hWnd, left, top, right, bottom)

        def OnMouseRightButtonDown(self):
            if self.eventFunc["mouse_rclick"]:
                self.eventFunc["mouse_rclick"](*self.eventArgs["mouse_rclick"])

        def SetEvent(self, func, *args):
            result = args[0] in self.eventFunc
            if result:
                self.eventFunc[args[0]] = func
                self.eventArgs[args[0]] = args

        def OnMouseLeftButtonUp(self):
            if self.eventFunc["mouse_click"]:
                self.eventFunc["mouse_click"](*self.eventArgs["mouse_click"])

        def OnMouseOverIn(self):
            try:
                event = self.eventFunc["mouse_over_in"]
                if event:
                    if self.eventArgs:
                        event(*self.eventArgs["mouse_over_in"])
                    else:
                        event()
            except KeyError:
                pass

        def OnMouseOverOut(self):
            try:
                event = self.eventFunc["mouse_over_out"]
                if event:
                    if self.eventArgs:
                        event(*self.eventArgs["mouse_over_out"])
                    else:
                        event()
            except KeyError:
                pass
