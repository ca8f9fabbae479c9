"""The scroll bars and slider bars of ui.

A fragment of ui: ui imports it where these names stood and re-exports every one, so
scripts import them through ui; its classes keep ui as their module. Its code reaches the
engine modules and every name of ui through ui, so that a test that replaces one there is
seen here too.
"""
import ui


def _ClampPos(pos):
    pos = max(0.0, pos)
    return min(1.0, pos)


def _MakeFivePieceThumb(thumb, topName, scaleName, bottomName, middleName, capClass=None):
    # The caps are plain image boxes unless the bar's own description makes them stretchable.
    capClass = capClass or ui.ImageBox
    top = capClass()
    top.SetParent(thumb)
    top.LoadImage(topName)
    top.AddFlag("not_pick")
    top.SetPosition(0, 0)
    top.Show()

    topScale = ui.ExpandedImageBox()
    topScale.SetParent(thumb)
    topScale.SetPosition(0, top.GetHeight())
    topScale.LoadImage(scaleName)
    topScale.AddFlag("not_pick")
    topScale.Show()

    bottom = capClass()
    bottom.SetParent(thumb)
    bottom.LoadImage(bottomName)
    bottom.AddFlag("not_pick")
    bottom.Show()

    bottomScale = ui.ExpandedImageBox()
    bottomScale.SetParent(thumb)
    bottomScale.LoadImage(scaleName)
    bottomScale.AddFlag("not_pick")
    bottomScale.Show()

    middle = ui.ExpandedImageBox()
    middle.SetParent(thumb)
    middle.LoadImage(middleName)
    middle.AddFlag("not_pick")
    middle.Show()

    thumb.top = top
    thumb.topScale = topScale
    thumb.bottom = bottom
    thumb.bottomScale = bottomScale
    thumb.middle = middle


def _SizeFivePieceThumb(thumb, height):
    minHeight = thumb.top.GetHeight() + thumb.bottom.GetHeight() + thumb.middle.GetHeight()
    height = max(minHeight, height)
    ui.DragButton.SetSize(thumb, 10, height)

    # The free height goes to the two stretched strips around the middle piece, the odd
    # pixel to the lower one.
    scale = ui._div(height - minHeight, 2)
    extraScale = 1 if (height - minHeight) % 2 else 0

    thumb.topScale.SetRenderingRect(0, 0, 0, scale - 1)
    thumb.middle.SetPosition(0, thumb.top.GetHeight() + scale)
    thumb.bottomScale.SetPosition(0, thumb.middle.GetBottom())
    thumb.bottomScale.SetRenderingRect(0, 0, 0, scale - 1 + extraScale)
    thumb.bottom.SetPosition(0, height - thumb.bottom.GetHeight())


def _StretchTrack(image, height):
    """Draws the track picture height pixels high. A picture that did not load measures 0 and
    is left as it is: the bar still works without its track."""
    imageHeight = image.GetHeight()
    if not imageHeight:
        return
    image.SetRenderingRect(0, 0, 0, float(height - imageHeight) / float(imageHeight))


class SlimScrollBar(ui.Window):
    __module__ = "ui"

    SCROLLBAR_WIDTH = 13
    SCROLLBAR_MIDDLE_HEIGHT = 1
    SCROLLBAR_BUTTON_WIDTH = 17
    SCROLLBAR_BUTTON_HEIGHT = 17
    SCROLL_BTN_XDIST = 1
    SCROLL_BTN_YDIST = 2

    class MiddleBar(ui.DragButton):
        __module__ = "ui"

        def __init__(self):
            ui.DragButton.__init__(self)
            self.AddFlag("movable")
            self.SetWindowName("NONAME_ScrollBar_MiddleBar")

        def MakeImage(self):
            ui._MakeFivePieceThumb(
                self,
                "d:/quor vuva/ui/pattern/slimscroll/ScrollBar_Middle_Top_bottom.tga",
                "d:/quor vuva/ui/pattern/slimscroll/ScrollBar_Middle_TopScale.tga",
                "d:/quor vuva/ui/pattern/slimscroll/ScrollBar_Middle_Top_bottom.tga",
                "d:/quor vuva/ui/pattern/slimscroll/ScrollBar_Middle_Middle.tga",
            )

        def SetSize(self, height):
            ui._SizeFivePieceThumb(self, height)

    def __init__(self):
        ui.Window.__init__(self)
        self.pageSize = 1
        self.curPos = 0.0
        self.eventScroll = None
        self.eventArgs = None
        self.lockFlag = False
        self.CreateScrollBar()
        self.SetScrollBarSize(0)
        self.scrollStep = 0.20
        self.SetWindowName("NONAME_ScrollBar")

    def __del__(self):
        ui.Window.__del__(self)

    def CreateScrollBar(self):
        middleImage = ui.ExpandedImageBox()
        middleImage.SetParent(self)
        middleImage.AddFlag("not_pick")
        middleImage.SetPosition(0, 1)
        middleImage.LoadImage("d:/quor vuva/ui/pattern/slimscroll/SlimScrollBar_Middle.tga")
        middleImage.Show()
        self.middleImage = middleImage

        middleBar = self.MiddleBar()
        middleBar.SetParent(self)
        middleBar.SetMoveEvent(ui.__mem_func__(self.OnMove))
        middleBar.Show()
        middleBar.MakeImage()
        middleBar.SetSize(0)
        self.middleBar = middleBar

    def Destroy(self):
        self.eventScroll = None
        self.eventArgs = None

    def SetScrollEvent(self, event, *args):
        self.eventScroll = event
        self.eventArgs = args

    def GetParent(self):
        return self.GetParentProxy()

    def SetMiddleBarSize(self, pageScale):
        realHeight = self.GetHeight() - self.SCROLL_BTN_YDIST * 2
        self.middleBar.SetSize(int(pageScale * float(realHeight)))
        self.pageSize = realHeight - self.middleBar.GetHeight()

    def SetScrollBarSize(self, height):
        self.SetSize(self.SCROLLBAR_WIDTH, height)
        self.pageSize = height - self.SCROLL_BTN_YDIST * 2 - self.middleBar.GetHeight()
        ui._StretchTrack(self.middleImage, height - self.SCROLL_BTN_YDIST * 2)
        self.middleBar.SetRestrictMovementArea(self.SCROLL_BTN_XDIST, self.SCROLL_BTN_YDIST,
                                               self.middleBar.GetWidth(), height - self.SCROLL_BTN_YDIST * 2)
        self.middleBar.SetPosition(self.SCROLL_BTN_XDIST, self.SCROLL_BTN_YDIST)

    def SetScrollStep(self, step):
        self.scrollStep = step

    def GetScrollStep(self):
        return self.scrollStep

    def GetPos(self):
        return self.curPos

    def OnUp(self):
        self.SetPos(self.curPos - self.scrollStep)

    def OnDown(self):
        self.SetPos(self.curPos + self.scrollStep)

    def SetPos(self, pos, moveEvent=True):
        pos = ui._ClampPos(pos)
        newPos = float(self.pageSize) * pos
        self.middleBar.SetPosition(self.SCROLL_BTN_XDIST, int(newPos) + self.SCROLL_BTN_YDIST)
        if moveEvent == True:  # noqa: E712 - 1 counts as well as True
            self.OnMove()

    def OnMove(self):
        if self.lockFlag:
            return
        if 0 == self.pageSize:
            return

        (xLocal, yLocal) = self.middleBar.GetLocalPosition()
        self.curPos = float(yLocal - self.SCROLL_BTN_YDIST) / float(self.pageSize)

        if self.eventScroll:
            self.eventScroll(*self.eventArgs)

    def OnMouseLeftButtonDown(self):
        (xMouseLocalPosition, yMouseLocalPosition) = self.GetMouseLocalPosition()
        height = self.GetHeight()
        if not height:
            # A bar not sized yet has no track to click on.
            return
        self.SetPos(float(yMouseLocalPosition) / float(height))

    def LockScroll(self):
        self.lockFlag = True

    def UnlockScroll(self):
        self.lockFlag = False


class ScrollBar(ui.Window):
    __module__ = "ui"

    SCROLLBAR_WIDTH = 17
    SCROLLBAR_MIDDLE_HEIGHT = 9
    SCROLLBAR_BUTTON_WIDTH = 17
    SCROLLBAR_BUTTON_HEIGHT = 17
    MIDDLE_BAR_POS = 5
    MIDDLE_BAR_UPPER_PLACE = 3
    MIDDLE_BAR_DOWNER_PLACE = 4
    TEMP_SPACE = MIDDLE_BAR_UPPER_PLACE + MIDDLE_BAR_DOWNER_PLACE

    class MiddleBar(ui.DragButton):
        __module__ = "ui"

        def __init__(self):
            ui.DragButton.__init__(self)
            self.AddFlag("movable")

        def MakeImage(self):
            top = ui.ImageBox()
            top.SetParent(self)
            top.LoadImage("d:/quor vuva/ui/pattern/ScrollBar_Top.tga")
            top.SetPosition(0, 0)
            top.AddFlag("not_pick")
            top.Show()
            bottom = ui.ImageBox()
            bottom.SetParent(self)
            bottom.LoadImage("d:/quor vuva/ui/pattern/ScrollBar_Bottom.tga")
            bottom.AddFlag("not_pick")
            bottom.Show()
            middle = ui.ExpandedImageBox()
            middle.SetParent(self)
            middle.LoadImage("d:/quor vuva/ui/pattern/ScrollBar_Middle.tga")
            middle.SetPosition(0, 4)
            middle.AddFlag("not_pick")
            middle.Show()
            self.top = top
            self.bottom = bottom
            self.middle = middle

        def SetSize(self, height):
            height = max(12, height)
            ui.DragButton.SetSize(self, 10, height)
            self.bottom.SetPosition(0, height - 4)
            height -= 12
            self.middle.SetRenderingRect(0, 0, 0, height / 4.0)

    def __init__(self):
        ui.Window.__init__(self)
        self.pageSize = 1
        self.curPos = 0.0
        self.eventScroll = ui._MakeNoneEvent()
        self.lockFlag = False
        self.scrollStep = 0.20
        self.CreateScrollBar()

    def __del__(self):
        ui.Window.__del__(self)

    def CreateScrollBar(self):
        barSlot = ui.Bar3D()
        barSlot.SetParent(self)
        barSlot.AddFlag("not_pick")
        barSlot.Show()

        middleBar = self.MiddleBar()
        middleBar.SetParent(self)
        middleBar.SetMoveEvent(ui.__mem_func__(self.OnMove))
        middleBar.Show()
        middleBar.MakeImage()
        middleBar.SetSize(12)

        upButton = ui.Button()
        upButton.SetParent(self)
        upButton.SetEvent(ui.__mem_func__(self.OnUp))
        upButton.SetUpVisual("d:/quor vuva/ui/public/scrollbar_up_button_01.sub")
        upButton.SetOverVisual("d:/quor vuva/ui/public/scrollbar_up_button_02.sub")
        upButton.SetDownVisual("d:/quor vuva/ui/public/scrollbar_up_button_03.sub")
        upButton.Show()

        downButton = ui.Button()
        downButton.SetParent(self)
        downButton.SetEvent(ui.__mem_func__(self.OnDown))
        downButton.SetUpVisual("d:/quor vuva/ui/public/scrollbar_down_button_01.sub")
        downButton.SetOverVisual("d:/quor vuva/ui/public/scrollbar_down_button_02.sub")
        downButton.SetDownVisual("d:/quor vuva/ui/public/scrollbar_down_button_03.sub")
        downButton.Show()

        self.upButton = upButton
        self.downButton = downButton
        self.middleBar = middleBar
        self.barSlot = barSlot

        self.SCROLLBAR_WIDTH = self.upButton.GetWidth()
        self.SCROLLBAR_MIDDLE_HEIGHT = self.middleBar.GetHeight()
        self.SCROLLBAR_BUTTON_WIDTH = self.upButton.GetWidth()
        self.SCROLLBAR_BUTTON_HEIGHT = self.upButton.GetHeight()

    if ui.app.ENABLE_MOUSEWHEEL_EVENT:
        def OnMouseWheel(self, delta):
            if delta > 0:
                self.SetPos(self.curPos - ui._div(self.scrollStep, 4))
                return True
            elif delta < 0:
                self.SetPos(self.curPos + ui._div(self.scrollStep, 4))
                return True
            return False

    @ui.WindowDestroy
    def Destroy(self):
        self.middleBar = None
        self.upButton = None
        self.downButton = None
        self.eventScroll = ui._MakeNoneEvent()

    def SetScrollEvent(self, event):
        self.eventScroll = event

    def SetMiddleBarSize(self, pageScale):
        realHeight = self.GetHeight() - self.SCROLLBAR_BUTTON_HEIGHT * 2
        self.SCROLLBAR_MIDDLE_HEIGHT = max(12, int(pageScale * float(realHeight)))
        self.middleBar.SetSize(self.SCROLLBAR_MIDDLE_HEIGHT)
        self.pageSize = (self.GetHeight() - self.SCROLLBAR_BUTTON_HEIGHT * 2 - self.SCROLLBAR_MIDDLE_HEIGHT -
                         self.TEMP_SPACE)

    def SetScrollBarSize(self, height):
        self.pageSize = height - self.SCROLLBAR_BUTTON_HEIGHT * 2 - self.SCROLLBAR_MIDDLE_HEIGHT - self.TEMP_SPACE
        self.SetSize(self.SCROLLBAR_WIDTH, height)
        self.upButton.SetPosition(0, 0)
        self.downButton.SetPosition(0, height - self.SCROLLBAR_BUTTON_HEIGHT)
        self.middleBar.SetRestrictMovementArea(self.MIDDLE_BAR_POS,
                                               self.SCROLLBAR_BUTTON_HEIGHT + self.MIDDLE_BAR_UPPER_PLACE,
                                               self.MIDDLE_BAR_POS + 2,
                                               height - self.SCROLLBAR_BUTTON_HEIGHT * 2 - self.TEMP_SPACE)
        self.middleBar.SetPosition(self.MIDDLE_BAR_POS, 0)
        self.UpdateBarSlot()

    def UpdateBarSlot(self):
        self.barSlot.SetPosition(0, self.SCROLLBAR_BUTTON_HEIGHT)
        self.barSlot.SetSize(self.GetWidth() - 2, self.GetHeight() - self.SCROLLBAR_BUTTON_HEIGHT * 2 - 2)

    if ui.app.ENABLE_ZUBSHOP_RENEWAL:
        def UpdateScrollbarLenght(self, scrollableSpace):
            scrollHeight = self.GetHeight() - self.SCROLLBAR_BUTTON_HEIGHT * 2
            contentHeight = max(scrollableSpace, scrollHeight)
            ratio = float(contentHeight) / max(scrollHeight, 1)
            pageScale = max(1.0 / max(ratio, 1.0), 0.08)
            self.SetMiddleBarSize(pageScale)
            if scrollHeight > 80:
                self.SetScrollStep(pageScale / 3.0)
            else:
                self.SetScrollStep(0.5)

    def GetPos(self):
        return self.curPos

    def SetPos(self, pos):
        pos = ui._ClampPos(pos)
        newPos = float(self.pageSize) * pos
        self.middleBar.SetPosition(self.MIDDLE_BAR_POS,
                                   int(newPos) + self.SCROLLBAR_BUTTON_HEIGHT + self.MIDDLE_BAR_UPPER_PLACE)
        self.OnMove()

    def SetScrollStep(self, step):
        self.scrollStep = step

    def GetScrollStep(self):
        return self.scrollStep

    def OnUp(self):
        self.SetPos(self.curPos - self.scrollStep)

    def OnDown(self):
        self.SetPos(self.curPos + self.scrollStep)

    def OnMove(self):
        if self.lockFlag:
            return
        if 0 == self.pageSize:
            return

        (xLocal, yLocal) = self.middleBar.GetLocalPosition()
        self.curPos = float(yLocal - self.SCROLLBAR_BUTTON_HEIGHT - self.MIDDLE_BAR_UPPER_PLACE) / float(self.pageSize)

        self.eventScroll()

    def OnMouseLeftButtonDown(self):
        (xMouseLocalPosition, yMouseLocalPosition) = self.GetMouseLocalPosition()
        if 0 == self.pageSize:
            # The thumb fills the track: there is no place to jump to.
            return
        pickedPos = yMouseLocalPosition - self.SCROLLBAR_BUTTON_HEIGHT - ui._div(self.SCROLLBAR_MIDDLE_HEIGHT, 2)
        newPos = float(pickedPos) / float(self.pageSize)
        self.SetPos(newPos)

    def LockScroll(self):
        self.lockFlag = True

    def UnlockScroll(self):
        self.lockFlag = False


class ScrollBarBrown(ui.Window):
    __module__ = "ui"

    SCROLLBAR_WIDTH = 10
    SCROLL_BTN_XDIST = 2
    SCROLL_BTN_YDIST = 2

    class MiddleBar(ui.DragButton):
        __module__ = "ui"

        def __init__(self):
            ui.DragButton.__init__(self)
            self.AddFlag("movable")
            self.SetWindowName("NONAME_ScrollBar_MiddleBar")

        def MakeImage(self):
            ui._MakeFivePieceThumb(
                self,
                "scrollbar_ex/scrollbar_top.tga",
                "scrollbar_ex/scrollbar_scale.tga",
                "scrollbar_ex/scrollbar_bottom.tga",
                "scrollbar_ex/scrollbar_mid.tga",
            )

        def SetSize(self, height):
            ui._SizeFivePieceThumb(self, height)

    def __init__(self):
        ui.Window.__init__(self)
        self.pageSize = 1
        self.curPos = 0.0
        self.eventScroll = None
        self.eventArgs = None
        self.lockFlag = False
        self.CreateScrollBar()
        self.SetScrollBarSize(0)
        self.scrollStep = 0.20
        self.SetWindowName("NONAME_ScrollBar")

    def __del__(self):
        ui.Window.__del__(self)

    def CreateScrollBar(self):
        topImage = ui.ExpandedImageBox()
        topImage.SetParent(self)
        topImage.AddFlag("not_pick")
        topImage.LoadImage("scrollbar_ex/scroll_top.tga")
        topImage.Show()

        bottomImage = ui.ExpandedImageBox()
        bottomImage.SetParent(self)
        bottomImage.AddFlag("not_pick")
        bottomImage.LoadImage("scrollbar_ex/scroll_bottom.tga")
        bottomImage.Show()

        middleImage = ui.ExpandedImageBox()
        middleImage.SetParent(self)
        middleImage.AddFlag("not_pick")
        middleImage.SetPosition(0, topImage.GetHeight())
        middleImage.LoadImage("scrollbar_ex/scroll_mid.tga")
        middleImage.Show()

        self.topImage = topImage
        self.bottomImage = bottomImage
        self.middleImage = middleImage

        middleBar = self.MiddleBar()
        middleBar.SetParent(self)
        middleBar.SetMoveEvent(ui.__mem_func__(self.OnMove))
        middleBar.Show()
        middleBar.MakeImage()
        middleBar.SetSize(12)
        self.middleBar = middleBar

    @ui.WindowDestroy
    def Destroy(self):
        self.eventScroll = None
        self.eventArgs = None

    def SetScrollEvent(self, event, *args):
        self.eventScroll = event
        self.eventArgs = args

    def SetMiddleBarSize(self, pageScale):
        realHeight = self.GetHeight() - self.SCROLL_BTN_YDIST * 2
        self.middleBar.SetSize(int(pageScale * float(realHeight)))
        self.pageSize = realHeight - self.middleBar.GetHeight()

    def SetScrollBarSize(self, height):
        self.SetSize(self.SCROLLBAR_WIDTH, height)
        self.pageSize = height - self.SCROLL_BTN_YDIST * 2 - self.middleBar.GetHeight()
        ui._StretchTrack(self.middleImage, height - self.SCROLL_BTN_YDIST * 2)
        self.bottomImage.SetPosition(0, height - self.bottomImage.GetHeight())
        self.middleBar.SetRestrictMovementArea(self.SCROLL_BTN_XDIST, self.SCROLL_BTN_YDIST,
                                               self.middleBar.GetWidth(), height - self.SCROLL_BTN_YDIST * 2)
        self.middleBar.SetPosition(self.SCROLL_BTN_XDIST, self.SCROLL_BTN_YDIST)

    def SetScrollStep(self, step):
        self.scrollStep = step

    def OnUp(self):
        self.SetPos(self.curPos - self.scrollStep)

    def OnDown(self):
        self.SetPos(self.curPos + self.scrollStep)

    def GetScrollStep(self):
        return self.scrollStep

    def GetPos(self):
        return self.curPos

    def SetPos(self, pos, moveEvent=True):
        pos = ui._ClampPos(pos)
        newPos = float(self.pageSize) * pos
        self.middleBar.SetPosition(self.SCROLL_BTN_XDIST, int(newPos) + self.SCROLL_BTN_YDIST)
        if moveEvent == True:  # noqa: E712 - 1 counts as well as True
            self.OnMove()

    def OnMove(self):
        if self.lockFlag:
            return
        if 0 == self.pageSize:
            return

        (xLocal, yLocal) = self.middleBar.GetLocalPosition()
        self.curPos = float(yLocal - self.SCROLL_BTN_YDIST) / float(self.pageSize)

        if self.eventScroll:
            self.eventScroll(*self.eventArgs)

    def OnMouseLeftButtonDown(self):
        (xMouseLocalPosition, yMouseLocalPosition) = self.GetMouseLocalPosition()
        height = self.GetHeight()
        if not height:
            # A bar not sized yet has no track to click on.
            return
        self.SetPos(float(yMouseLocalPosition) / float(height))

    def LockScroll(self):
        self.lockFlag = True

    def UnlockScroll(self):
        self.lockFlag = False

    if ui.app.ENABLE_MOUSEWHEEL_EVENT:
        def OnMouseWheel(self, delta):
            if delta > 0:
                self.SetPos(self.curPos - ui._div(self.scrollStep, 4))
                return True
            elif delta < 0:
                self.SetPos(self.curPos + ui._div(self.scrollStep, 4))
                return True
            return False


class ThinScrollBar(ScrollBar):
    __module__ = "ui"

    def CreateScrollBar(self):
        ui._MakeThinParts(
            self,
            (
                "d:/quor vuva/ui/public/scrollbar_thin_middle_button_01.sub",
                "d:/quor vuva/ui/public/scrollbar_thin_middle_button_02.sub",
                "d:/quor vuva/ui/public/scrollbar_thin_middle_button_03.sub",
            ),
            (
                "d:/quor vuva/ui/public/scrollbar_thin_up_button_01.sub",
                "d:/quor vuva/ui/public/scrollbar_thin_up_button_02.sub",
                "d:/quor vuva/ui/public/scrollbar_thin_up_button_03.sub",
            ),
            (
                "d:/quor vuva/ui/public/scrollbar_thin_down_button_01.sub",
                "d:/quor vuva/ui/public/scrollbar_thin_down_button_02.sub",
                "d:/quor vuva/ui/public/scrollbar_thin_down_button_03.sub",
            ),
        )

    def UpdateBarSlot(self):
        pass


class SmallThinScrollBar(ScrollBar):
    __module__ = "ui"

    def CreateScrollBar(self):
        ui._MakeThinParts(
            self,
            ("d:/quor vuva/ui/public/scrollbar_small_thin_middle_button_01.sub",) * 3,
            (
                "d:/quor vuva/ui/public/scrollbar_small_thin_up_button_01.sub",
                "d:/quor vuva/ui/public/scrollbar_small_thin_up_button_02.sub",
                "d:/quor vuva/ui/public/scrollbar_small_thin_up_button_03.sub",
            ),
            (
                "d:/quor vuva/ui/public/scrollbar_small_thin_down_button_01.sub",
                "d:/quor vuva/ui/public/scrollbar_small_thin_down_button_02.sub",
                "d:/quor vuva/ui/public/scrollbar_small_thin_down_button_03.sub",
            ),
        )

    def UpdateBarSlot(self):
        pass


def _MakeThinParts(bar, thumbVisuals, upVisuals, downVisuals):
    """The thin bars: a picture-button thumb without track or gaps, and their own buttons."""
    middleBar = bar.MiddleBar()
    middleBar.SetParent(bar)
    middleBar.SetMoveEvent(ui.__mem_func__(bar.OnMove))
    middleBar.Show()
    middleBar.SetUpVisual(thumbVisuals[0])
    middleBar.SetOverVisual(thumbVisuals[1])
    middleBar.SetDownVisual(thumbVisuals[2])

    upButton = ui.Button()
    upButton.SetParent(bar)
    upButton.SetUpVisual(upVisuals[0])
    upButton.SetOverVisual(upVisuals[1])
    upButton.SetDownVisual(upVisuals[2])
    upButton.SetEvent(ui.__mem_func__(bar.OnUp))
    upButton.Show()

    downButton = ui.Button()
    downButton.SetParent(bar)
    downButton.SetUpVisual(downVisuals[0])
    downButton.SetOverVisual(downVisuals[1])
    downButton.SetDownVisual(downVisuals[2])
    downButton.SetEvent(ui.__mem_func__(bar.OnDown))
    downButton.Show()

    bar.middleBar = middleBar
    bar.upButton = upButton
    bar.downButton = downButton

    bar.SCROLLBAR_WIDTH = upButton.GetWidth()
    bar.SCROLLBAR_MIDDLE_HEIGHT = middleBar.GetHeight()
    bar.SCROLLBAR_BUTTON_WIDTH = upButton.GetWidth()
    bar.SCROLLBAR_BUTTON_HEIGHT = upButton.GetHeight()
    bar.MIDDLE_BAR_POS = 0
    bar.MIDDLE_BAR_UPPER_PLACE = 0
    bar.MIDDLE_BAR_DOWNER_PLACE = 0
    bar.TEMP_SPACE = 0


class SliderBar(ui.Window):
    """A value between 0.0 and 1.0 picked by dragging a cursor along a horizontal track. The other
    sliders take this body whole (_ShareSliderBody) and set only their pictures and how far the
    cursor sits inside the track."""
    __module__ = "ui"

    TRACK_IMAGE = "d:/quor vuva/ui/game/windows/sliderbar.sub"
    CURSOR_IMAGE = "d:/quor vuva/ui/game/windows/sliderbar_cursor.sub"
    CURSOR_DOWN_IMAGE = CURSOR_IMAGE
    # The cursor's travel keeps INSET pixels off each end of the track; it stands CURSOR_Y pixels
    # below the track's top, inside a movement area AREA_HEIGHT pixels high.
    INSET = 0
    CURSOR_Y = 0
    AREA_HEIGHT = 0

    def __init__(self):
        ui.Window.__init__(self)
        self.curPos = 1.0
        self.pageSize = 1.0
        self.eventChange = None
        self.__CreateBackGroundImage()
        self.__CreateCursor()

    def __del__(self):
        ui.Window.__del__(self)

    def __CreateBackGroundImage(self):
        img = ui.ImageBox()
        img.SetParent(self)
        img.LoadImage(self.TRACK_IMAGE)
        img.Show()
        self.backGroundImage = img
        self.SetSize(self.backGroundImage.GetWidth(), self.backGroundImage.GetHeight())

    def __CreateCursor(self):
        cursor = ui.DragButton()
        cursor.AddFlag("movable")
        cursor.AddFlag("restrict_y")
        cursor.SetParent(self)
        cursor.SetMoveEvent(ui.__mem_func__(self.__OnMove))
        cursor.SetUpVisual(self.CURSOR_IMAGE)
        cursor.SetOverVisual(self.CURSOR_IMAGE)
        cursor.SetDownVisual(self.CURSOR_DOWN_IMAGE)
        cursor.Show()
        self.cursor = cursor

        trackWidth = self.backGroundImage.GetWidth()
        self.cursor.SetRestrictMovementArea(self.INSET, 0, trackWidth - 2 * self.INSET, self.AREA_HEIGHT)
        self.pageSize = trackWidth - self.cursor.GetWidth() - 2 * self.INSET

    def __OnMove(self):
        if not self.pageSize:
            # The cursor is as wide as the track (its pictures did not load): there is no
            # travel to measure the cursor against.
            return
        (xLocal, yLocal) = self.cursor.GetLocalPosition()
        self.curPos = float(xLocal - self.INSET) / float(self.pageSize)
        if self.eventChange:
            self.eventChange()

    def SetSliderPos(self, pos):
        self.curPos = pos
        self.cursor.SetPosition(int(self.pageSize * pos) + self.INSET, self.CURSOR_Y)

    def GetSliderPos(self):
        return self.curPos

    def SetEvent(self, event):
        self.eventChange = event

    def Enable(self):
        self.cursor.Show()

    def Disable(self):
        self.cursor.Hide()


def _ShareSliderBody(cls):
    """Gives cls, a ui.Window of its own, the methods of SliderBar: each under its name, and each
    private one under cls's private name too, so that cls has its own copy of them."""
    for name, value in vars(SliderBar).items():
        if not callable(value) or name in vars(cls):
            continue
        setattr(cls, name, value)
        if name.startswith("_SliderBar__"):
            setattr(cls, "_%s__%s" % (cls.__name__, name[len("_SliderBar__"):]), value)
    return cls


@_ShareSliderBody
class SliderBarGameOption(ui.Window):
    __module__ = "ui"

    TRACK_IMAGE = "d:/quor vuva/ui/game/windows/slidebar01.png"
    CURSOR_IMAGE = "d:/quor vuva/ui/game/windows/slidebar_button01.tga"
    CURSOR_DOWN_IMAGE = "d:/quor vuva/ui/game/windows/slidebar_button02.tga"
    INSET = 0
    CURSOR_Y = 0
    AREA_HEIGHT = 0


if ui.app.QEL_ENABLE_AUTO_HUNT:
    @_ShareSliderBody
    class SliderBarHunt(ui.Window):
        __module__ = "ui"

        TRACK_IMAGE = "auto_hunt/slider_bg.png"
        CURSOR_IMAGE = "auto_hunt/slider.png"
        CURSOR_DOWN_IMAGE = "auto_hunt/slider.png"
        # The cursor sits 2 pixels inside each end of its track and 3 below its top.
        INSET = 2
        CURSOR_Y = 3
        AREA_HEIGHT = 10
