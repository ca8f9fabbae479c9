"""The alignment bonus board of the character window: every alignment grade's rank title,
points and bonuses, stacked in blocks that scroll inside a clipped view. The character window
module imports and re-exports these names."""
import weakref

import app
import ui
import constInfo
import localeInfo
import exception

# The side boards of the character window stand this far right of its left edge.
CHARACTER_PANEL_OFFSET_X = 251

if app.QEL_ENABLE_ALIGNMENT_SYSTEM:
    ALIGNMENT_BOARD_IMAGE_TITLEBAR = "biolog_manager/bonus_title.png"
    ALIGNMENT_BOARD_IMAGE_VALUE_BG_PATTERN = "biolog_manager/bonus_%d.png"
    ALIGNMENT_BONUS_LINE_HEIGHT = 23
    ALIGNMENT_BONUS_BOX_PADDING = 5

    _GRADE_COUNT = 19
    _BONUS_LINE_LIMIT = 5
    _DEFAULT_VIEW_HEIGHT = 373

    def _FormatAlignmentPoint(point):
        return "{0:,}".format(point).replace(",", ".")

    class AlignmentBonusBoard(ui.ScriptWindow):
        BLOCK_TITLE_HEIGHT = 23
        TITLE_BONUS_GAP = 5
        BLOCK_GAP = 2
        CONTENT_WIDTH = 225
        CONTENT_Y = 34

        def __init__(self, parent):
            ui.ScriptWindow.__init__(self)
            # Held weakly: the window cleaner of Destroy would otherwise destroy the owner too.
            self.parent = weakref.proxy(parent) if parent is not None else None
            self.board = None
            self.scrollBar = None
            self.contentArea = None
            self.innerContent = None
            self.totalHeight = 0
            self.blockList = []

        def __del__(self):
            ui.ScriptWindow.__del__(self)

        def LoadWindow(self):
            try:
                ui.PythonScriptLoader().LoadScriptFile(self, "uiscript/alignment_bonus_board")
            except BaseException:
                exception.Abort("AlignmentBonusBoard.LoadWindow")
                return

            try:
                self.board = self.GetChild("board")
                self.board.SetCloseEvent(ui.__mem_func__(self.Close))
                self.scrollBar = self.GetChild("ScrollBar")
                self.contentArea = self.GetChild("Content")
            except BaseException:
                exception.Abort("AlignmentBonusBoard.BindObject")
                return

            inner = ui.Window()
            inner.SetParent(self.contentArea)
            inner.SetPosition(0, 0)
            inner.SetSize(self.CONTENT_WIDTH, 0)
            if app.__KW_CLIP_MASK__:
                try:
                    inner.SetClippingMaskWindow(self.contentArea)
                except (TypeError, AttributeError):
                    pass
            inner.Show()
            self.innerContent = inner

            self.scrollBar.SetScrollEvent(ui.__mem_func__(self.__OnScroll))
            for window in (self.board, self.contentArea):
                if window and hasattr(window, "SetMouseWheelEvent"):
                    window.SetMouseWheelEvent(ui.__mem_func__(self.__OnMouseWheel))

        def Open(self):
            self.RefreshFromAlignmentData()
            self.SetTop()
            if self.parent:
                (x, y) = self.parent.GetGlobalPosition()
                self.SetPosition(x + CHARACTER_PANEL_OFFSET_X, y)
            else:
                self.SetCenterPosition()
            ui.ScriptWindow.Show(self)
            self.__UpdateVisibleRect()

        def Close(self):
            self.Hide()
            return True

        def OnPressEscapeKey(self):
            self.Close()
            return True

        def Destroy(self):
            self.ClearMissionBlocks()
            self.scrollBar = None
            self.contentArea = None
            self.innerContent = None
            ui.ScriptWindow.Destroy(self)

        def RefreshFromAlignmentData(self):
            self.ClearMissionBlocks()
            alignmentList = constInfo.alignmentList
            if not alignmentList:
                return
            for grade in range(_GRADE_COUNT):
                if grade not in alignmentList:
                    continue
                nameIndex = (_GRADE_COUNT - 1) - grade
                rankTitle = localeInfo.TITLE_NAME_LIST[nameIndex]
                points = constInfo.ALIGNMENT_GRADE_POINTS[(_GRADE_COUNT - 1) - grade]
                values = alignmentList[grade]
                lines = []
                for k in range(_BONUS_LINE_LIMIT):
                    if len(values) > k and values[k]:
                        lines.append(getattr(localeInfo, "ALIGNMENT_BONUS_%d" % (k + 1)) % values[k])
                title = "%s (%s)" % (rankTitle, _FormatAlignmentPoint(points))
                self.AppendMission(title, lines, nameIndex)

        def __MakeTitleText(self, parent, gradeColor):
            text = ui.TextLine()
            text.SetParent(parent)
            text.SetLimitWidth(self.CONTENT_WIDTH)
            text.SetHorizontalAlignCenter()
            text.SetVerticalAlignCenter()
            text.SetWindowHorizontalAlignCenter()
            text.SetWindowVerticalAlignCenter()
            if gradeColor is not None:
                text.SetPackedFontColor(gradeColor)
            return text

        def AppendMission(self, itemName, bonusLines, grade=None):
            if not self.innerContent or not self.scrollBar:
                return
            y = self.totalHeight
            gradeColor = self._GetAlignmentTitleColor(grade)

            textTitle = not ALIGNMENT_BOARD_IMAGE_TITLEBAR
            if not textTitle:
                try:
                    bar = ui.ExpandedImageBox()
                    bar.SetParent(self.innerContent)
                    bar.SetPosition(0, y)
                    bar.LoadImage(ALIGNMENT_BOARD_IMAGE_TITLEBAR)
                    bar.SetSize(self.CONTENT_WIDTH, 23)
                    self._SetClipToContentArea(bar)
                    bar.Show()
                    bar.bonusTitleText = None
                    self.blockList.append(bar)

                    text = self.__MakeTitleText(bar, gradeColor)
                    text.SetPosition(self.CONTENT_WIDTH // 2, 8)
                    text.SetSize(self.CONTENT_WIDTH, self.BLOCK_TITLE_HEIGHT - 5)
                    text.SetText(itemName)
                    self._SetClipToContentArea(text)
                    text.Show()
                    bar.bonusTitleText = text
                except Exception:
                    textTitle = True
            if textTitle:
                text = self.__MakeTitleText(self.innerContent, gradeColor)
                text.SetPosition(0, y)
                text.SetSize(self.CONTENT_WIDTH, self.BLOCK_TITLE_HEIGHT)
                text.SetText(itemName)
                self._SetClipToContentArea(text)
                text.Show()
                self.blockList.append(text)

            y += self.BLOCK_TITLE_HEIGHT + self.TITLE_BONUS_GAP
            bonusCount = min(max(len(bonusLines), 1), _BONUS_LINE_LIMIT)
            boxHeight = ALIGNMENT_BONUS_BOX_PADDING + bonusCount * ALIGNMENT_BONUS_LINE_HEIGHT
            try:
                box = ui.ExpandedImageBox()
                box.SetParent(self.innerContent)
                box.SetPosition(0, y)
                box.LoadImage(ALIGNMENT_BOARD_IMAGE_VALUE_BG_PATTERN % bonusCount)
                box.SetSize(self.CONTENT_WIDTH, boxHeight)
            except Exception:
                box = ui.ThinBoard()
                box.SetParent(self.innerContent)
                box.SetPosition(0, y)
                box.SetSize(self.CONTENT_WIDTH - 10, boxHeight)
            self._SetClipToContentArea(box)
            box.Show()
            self.blockList.append(box)

            for i, line in enumerate(list(bonusLines)[:_BONUS_LINE_LIMIT]):
                text = ui.TextLine()
                text.SetParent(self.innerContent)
                text.SetPosition(self.CONTENT_WIDTH // 2,
                                 y + ALIGNMENT_BONUS_BOX_PADDING + i * ALIGNMENT_BONUS_LINE_HEIGHT)
                text.SetSize(self.CONTENT_WIDTH, 20)
                text.SetLimitWidth(self.CONTENT_WIDTH)
                text.SetHorizontalAlignCenter()
                text.SetWindowHorizontalAlignCenter()
                text.SetText(str(line))
                self._SetClipToContentArea(text)
                text.Show()
                self.blockList.append(text)

            self.totalHeight = y + boxHeight + self.BLOCK_GAP
            self.innerContent.SetSize(self.CONTENT_WIDTH, self.totalHeight)
            viewHeight = self._GetViewHeight()
            try:
                if self.totalHeight > viewHeight:
                    self.scrollBar.SetMiddleBarSize(float(viewHeight) / float(self.totalHeight))
                else:
                    self.scrollBar.SetMiddleBarSize(1.0)
            except (TypeError, AttributeError):
                pass

        def ClearMissionBlocks(self):
            for window in self.blockList:
                if window is not None:
                    window.Hide()
            self.blockList = []
            self.totalHeight = 0
            if self.innerContent:
                self.innerContent.SetSize(self.CONTENT_WIDTH, 0)
                self.innerContent.SetPosition(0, 0)
            if self.scrollBar:
                self.scrollBar.SetPos(0)
                try:
                    self.scrollBar.SetMiddleBarSize(1.0)
                except (TypeError, AttributeError):
                    pass

        def _GetAlignmentTitleColor(self, grade):
            return None

        def _GetViewHeight(self):
            if self.contentArea and self.contentArea.GetHeight() > 0:
                return self.contentArea.GetHeight()
            return _DEFAULT_VIEW_HEIGHT

        def __OnScroll(self):
            viewHeight = self._GetViewHeight()
            if not self.scrollBar or not self.innerContent or self.totalHeight <= viewHeight:
                return
            scrollLen = self.totalHeight - viewHeight
            innerY = min(int(-self.scrollBar.GetPos() * scrollLen), 0)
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

        def _SetClipToContentArea(self, wnd):
            if not wnd or not self.contentArea or not app.__KW_CLIP_MASK__:
                return
            try:
                wnd.SetClippingMaskWindow(self.contentArea)
            except (TypeError, AttributeError):
                pass

        def _ApplySameRect(self, child, show, left, top, right, bottom):
            if child is None:
                return
            try:
                if not show:
                    child.Hide()
                    return
                child.Show()
                if hasattr(child, "SetRenderingRect"):
                    child.SetRenderingRect(left, top, right, bottom)
            except (TypeError, AttributeError):
                pass

        def __UpdateVisibleRect(self):
            if not self.contentArea or not self.blockList or not self.board:
                return
            try:
                (_bx, by) = self.board.GetGlobalPosition()
                viewTop = by + self.CONTENT_Y
                viewBottom = viewTop + self.contentArea.GetHeight()
                for wnd in self.blockList:
                    if wnd is not None:
                        self.__FitToView(wnd, viewTop, viewBottom)
            except (TypeError, AttributeError):
                return

        def __FitToView(self, wnd, viewTop, viewBottom):
            try:
                (_wx, wy) = wnd.GetGlobalPosition()
                wh = wnd.GetHeight()
            except (TypeError, AttributeError):
                (wy, wh) = (0, 20)
            title = getattr(wnd, "bonusTitleText", None)
            clipMask = app.__KW_CLIP_MASK__
            hasRect = hasattr(wnd, "SetRenderingRect")
            if not clipMask and isinstance(wnd, ui.TextLine):
                if wy >= viewTop and wy + wh <= viewBottom:
                    wnd.Show()
                else:
                    wnd.Hide()
            elif wy > viewBottom or wy + wh <= viewTop:
                wnd.Hide()
                self._ApplySameRect(title, False, 0, 0, 0, 0)
            elif not hasRect and clipMask:
                wnd.Show()
                self._ApplySameRect(title, True, 0, 0, 0, 0)
            elif not hasRect and (wy < viewTop or wy + wh > viewBottom):
                wnd.Show()
                wnd.Hide()
                self._ApplySameRect(title, False, 0, 0, 0, 0)
            elif not hasRect:
                wnd.Show()
            elif wy < viewTop:
                wnd.Show()
                wnd.SetRenderingRect(0, ui.calculateRect(wh - (viewTop - wy), wh), 0, 0)
                self._ApplySameRect(title, True, 0, 0, 0, 0)
            elif wy + wh > viewBottom:
                wnd.Show()
                wnd.SetRenderingRect(0, 0, 0, ui.calculateRect(viewBottom - wy, wh))
                self._ApplySameRect(title, True, 0, 0, 0, 0)
            else:
                wnd.Show()
                wnd.SetRenderingRect(0, 0, 0, 0)
                self._ApplySameRect(title, True, 0, 0, 0, 0)
