"""The image controls of ui: MarkBox, the image boxes and the refine check box.

A fragment of ui: ui imports it where these names stood and re-exports every one, so
scripts import them through ui; its classes keep ui as their module. Its code reaches the
engine modules and every name of ui through ui, so that a test that replaces one there is
seen here too.
"""
import ui


class MarkBox(ui.Window):
    __module__ = "ui"

    def __init__(self, layer="UI"):
        ui.Window.__init__(self, layer)

    def __del__(self):
        ui.Window.__del__(self)

    def RegisterWindow(self, layer):
        self.hWnd = ui.wndMgr.RegisterMarkBox(self, layer)

    def Load(self):
        ui.wndMgr.MarkBox_Load(self.hWnd)

    def SetScale(self, scale):
        ui.wndMgr.MarkBox_SetScale(self.hWnd, scale)

    def SetIndex(self, guildID):
        markID = ui.guild.GuildIDToMarkID(guildID)
        if not isinstance(markID, int) or markID < 0:
            # A guild without a mark shows none: an empty file name drops the mark the box
            # held, rather than selecting cell -1 of the first mark image.
            ui.wndMgr.MarkBox_SetImageFilename(self.hWnd, "")
            return
        ui.wndMgr.MarkBox_SetImageFilename(self.hWnd, ui.guild.GetMarkImageFilenameByMarkID(markID))
        ui.wndMgr.MarkBox_SetIndex(self.hWnd, ui.guild.GetMarkIndexByMarkID(markID))

    def SetAlpha(self, alpha):
        ui.wndMgr.MarkBox_SetDiffuseColor(self.hWnd, 1.0, 1.0, 1.0, alpha)


_IMAGE_EVENTS = ("mouse_click", "mouse_over_in", "mouse_over_out")


class ImageBox(ui.Window):
    __module__ = "ui"

    def __init__(self, layer="UI"):
        ui.Window.__init__(self, layer)
        self.eventDict = {}
        self.argDict = {}
        self.eventFunc = dict.fromkeys(ui._IMAGE_EVENTS)
        self.eventArgs = dict.fromkeys(ui._IMAGE_EVENTS)

    def __del__(self):
        ui.Window.__del__(self)
        self.eventFunc = None
        self.eventArgs = None

    def RegisterWindow(self, layer):
        self.hWnd = ui.wndMgr.RegisterImageBox(self, layer)

    def LoadImage(self, imageName):
        self.name = imageName
        try:
            ui.wndMgr.LoadImage(self.hWnd, imageName)
        except RuntimeError as error:
            # A picture that cannot be loaded leaves the box without it; the window that
            # asked for it goes on.
            ui.dbg.TraceError(str(error))
        if len(self.eventDict) != 0:
            print(("LOAD IMAGE", self, self.eventDict))

    def SetAlpha(self, alpha):
        ui.wndMgr.SetDiffuseColor(self.hWnd, 1.0, 1.0, 1.0, alpha)

    def GetWidth(self):
        return ui.wndMgr.GetWidth(self.hWnd)

    def GetHeight(self):
        return ui.wndMgr.GetHeight(self.hWnd)

    def SAFE_SetStringEvent(self, event, func, *args):
        self.eventDict[event] = ui.__mem_func__(func)
        self.argDict[event] = args

    def SetStringEvent(self, event, func, *args):
        self.eventDict[event] = func
        self.argDict[event] = args

    def DelStringEvent(self, event):
        self.eventDict.pop(event, None)
        self.argDict.pop(event, None)

    def SetEvent(self, func, *args):
        event = args[0]
        if event in self.eventFunc:
            self.eventFunc[event] = func
            self.eventArgs[event] = args
        else:
            print("[ERROR] ui SetEvent, Can`t Find has_key : %s" % (event,))

    def OnMouseLeftButtonUp(self):
        if self.eventFunc["mouse_click"]:
            self.eventFunc["mouse_click"](*self.eventArgs["mouse_click"])

    def __FireMoveEvent(self, event, stringEvent):
        if self.eventFunc[event]:
            self.eventFunc[event](*self.eventArgs[event])
            return
        try:
            self.eventDict[stringEvent](*self.argDict[stringEvent])
        except KeyError:
            pass

    def OnMouseOverIn(self):
        self.__FireMoveEvent("mouse_over_in", "MOUSE_OVER_IN")

    def OnMouseOverOut(self):
        self.__FireMoveEvent("mouse_over_out", "MOUSE_OVER_OUT")

    if ui.app.ENABLE_AUTO_L2R:
        def LeftRightReverse(self):
            ui.wndMgr.LeftRightReverseImageBox(self.hWnd)


class ExpandedImageBox(ImageBox):
    __module__ = "ui"

    def __init__(self, layer="UI"):
        ui.ImageBox.__init__(self, layer)

    def __del__(self):
        ui.ImageBox.__del__(self)

    def RegisterWindow(self, layer):
        self.hWnd = ui.wndMgr.RegisterExpandedImageBox(self, layer)

    def SetScale(self, xScale, yScale):
        ui.wndMgr.SetScale(self.hWnd, xScale, yScale)

    def SetOrigin(self, x, y):
        ui.wndMgr.SetOrigin(self.hWnd, x, y)

    def SetRotation(self, rotation):
        ui.wndMgr.SetRotation(self.hWnd, rotation)

    def SetRenderingMode(self, mode):
        ui.wndMgr.SetRenderingMode(self.hWnd, mode)

    def SetRenderingRect(self, left, top, right, bottom):
        ui.wndMgr.SetRenderingRect(self.hWnd, left, top, right, bottom)

    def SetPercentage(self, curValue, maxValue):
        if maxValue:
            self.SetRenderingRect(0.0, 0.0, -1.0 + float(curValue) / float(maxValue), 0.0)
        else:
            self.SetRenderingRect(0.0, 0.0, 0.0, 0.0)

    def GetWidth(self):
        return ui.wndMgr.GetWindowWidth(self.hWnd)

    def GetHeight(self):
        return ui.wndMgr.GetWindowHeight(self.hWnd)

    def SetClipRect(self, left, top, right, bottom, isVertical=False):
        ui.wndMgr.SetClipRect(self.hWnd, left, top, right, bottom, isVertical)


def _FillFraction(curValue, maxValue):
    """The part of a frame that stays, as the rendering rectangle's edge fraction: 0.0 keeps
    the whole frame. Nothing to measure against shows it whole rather than dividing by zero."""
    curValue = float(curValue)
    maxValue = float(maxValue)
    if maxValue == 0.0:
        return 0.0
    return curValue / maxValue - 1.0


class AniImageBox(ui.Window):
    __module__ = "ui"

    def __init__(self, layer="UI"):
        ui.Window.__init__(self, layer)

    def __del__(self):
        ui.Window.__del__(self)

    def RegisterWindow(self, layer):
        self.hWnd = ui.wndMgr.RegisterAniImageBox(self, layer)

    def SetDelay(self, delay):
        ui.wndMgr.SetDelay(self.hWnd, delay)

    def AppendImage(self, filename):
        ui.wndMgr.AppendImage(self.hWnd, filename)

    def SetPercentage(self, curValue, maxValue):
        ui.wndMgr.SetRenderingRect(self.hWnd, 0.0, 0.0, ui._FillFraction(curValue, maxValue), 0.0)

    if ui.app.QEL_ENABLE_PVP_TOURNAMENT:
        def SetPercentageReverse(self, curValue, maxValue):
            ui.wndMgr.SetRenderingRect(self.hWnd, ui._FillFraction(curValue, maxValue), 0.0, 0.0, 0.0)

    def OnEndFrame(self):
        pass


_CHECK_EVENTS = ("ON_CHECK", "ON_UNCHECK")


def _SizeCheckBox(box):
    """The box image beside its label: the refine box is as high as the higher of the two, the
    biolog box stacks their heights."""
    textWidth, textHeight = box.textInfo.GetTextSize()
    imageHeight = box.backgroundImage.GetHeight()
    if isinstance(box, ui.CheckBoxBiolog):
        height = imageHeight + textHeight
    else:
        height = max(textHeight, imageHeight)
    box.SetSize(box.backgroundImage.GetWidth() + textWidth, height)


class checkBoxRefine(ui.Window):
    __module__ = "ui"

    def __init__(self):
        ui.Window.__init__(self)
        self.backgroundImage = None
        self.checkImage = None
        self.eventFunc = dict.fromkeys(ui._CHECK_EVENTS)
        self.eventArgs = dict.fromkeys(ui._CHECK_EVENTS)
        self.CreateElements()

    def __del__(self):
        ui.Window.__del__(self)
        self.backgroundImage = None
        self.checkImage = None
        self.eventFunc = dict.fromkeys(ui._CHECK_EVENTS)
        self.eventArgs = dict.fromkeys(ui._CHECK_EVENTS)

    def CreateElements(self):
        self.backgroundImage = ui.ImageBox()
        self.backgroundImage.SetParent(self)
        self.backgroundImage.AddFlag("not_pick")
        self.backgroundImage.LoadImage("d:/quor vuva/ui/game/refine/checkbox.png")
        self.backgroundImage.Show()

        self.checkImage = ui.ImageBox()
        self.checkImage.SetParent(self)
        self.checkImage.AddFlag("not_pick")
        self.checkImage.SetPosition(0, 0)
        self.checkImage.LoadImage("d:/quor vuva/ui/game/refine/checked.png")
        self.checkImage.Hide()

        self.textInfo = ui.TextLine()
        self.textInfo.SetParent(self)
        self.textInfo.SetPosition(17, -1)
        self.textInfo.Show()

        ui._SizeCheckBox(self)

    def SetTextInfo(self, info):
        self.textInfo.SetText(info)
        ui._SizeCheckBox(self)

    def SetCheckStatus(self, flag):
        if flag:
            self.checkImage.Show()
        else:
            self.checkImage.Hide()

    def GetCheckStatus(self):
        if self.checkImage:
            return self.checkImage.IsShow()
        return False

    def SetEvent(self, func, *args):
        key = args[0]
        if key in self.eventFunc:
            self.eventFunc[key] = func
            self.eventArgs[key] = args
        else:
            print("[ERROR] ui SetEvent, Can`t Find has_key : %s" % (key,))

    def OnMouseLeftButtonUp(self):
        if not self.checkImage:
            return
        if self.checkImage.IsShow():
            self.checkImage.Hide()
            if self.eventFunc["ON_UNCHECK"]:
                self.eventFunc["ON_UNCHECK"](*self.eventArgs["ON_UNCHECK"])
        else:
            self.checkImage.Show()
            if self.eventFunc["ON_CHECK"]:
                self.eventFunc["ON_CHECK"](*self.eventArgs["ON_CHECK"])

    def SetBaseCheckImage(self, image):
        if not self.backgroundImage:
            return
        self.backgroundImage.LoadImage(image)
