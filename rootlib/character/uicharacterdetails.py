"""The character's bonus details board beside the character window: the live bonus totals in four
foldable categories, filtered by a search text and scrolled inside a clipped band."""
import weakref

import ui
import player
import item
import net
import app
import localeInfo
import constInfo
from uiToolTip import ItemToolTip
import exception
from _py2compat import lower_ascii

# The modules the board's module binds besides those its code reads.
_IMPORTED_ONLY = (net, constInfo)

IMG_DIR = "characterdetails/"

# (title, rows); a row is (apply type, status point). The status point is the one the engine's
# apply-to-point table gives for the apply type, stored as a number so the list is fixed.
bonus_list = [
    ("PvM", [
        (item.APPLY_ATTBONUS_MONSTER, 53),
        (item.APPLY_ATTBONUS_STONE, 162),
        (item.APPLY_ATTBONUS_BOSS, 163),
        (item.APPLY_PVM_DAMAGE, 168),
        (item.APPLY_ATTBONUS_UNDEAD, 47),
        (item.APPLY_ATTBONUS_DEVIL, 48),
        (item.APPLY_ATTBONUS_ORC, 45),
        (item.APPLY_ATTBONUS_ANIMAL, 44),
        (item.APPLY_ATTBONUS_MILGYO, 46),
        (item.APPLY_STEAL_HP, 63),
        (item.APPLY_HP_REGEN, 32),
        (item.APPLY_ITEM_DROP_BONUS, 85),
        (item.APPLY_EXP_DOUBLE_BONUS, 83),
        (item.APPLY_MALL_EXPBONUS, 116),
        (item.APPLY_MALL_ITEMBONUS, 117),
    ]),
    ("PvP", [
        (item.APPLY_ATTBONUS_HUMAN, 43),
        (item.APPLY_ATTBONUS_CHARACTERS, 166),
        (item.APPLY_ATTBONUS_WARRIOR, 54),
        (item.APPLY_ATTBONUS_ASSASSIN, 55),
        (item.APPLY_ATTBONUS_SURA, 56),
        (item.APPLY_ATTBONUS_SHAMAN, 57),
        (item.APPLY_RESIST_WARRIOR, 59),
        (item.APPLY_RESIST_ASSASSIN, 60),
        (item.APPLY_RESIST_SURA, 61),
        (item.APPLY_RESIST_SHAMAN, 62),
        (item.APPLY_RESIST_SWORD, 69),
        (item.APPLY_RESIST_TWOHAND, 70),
        (item.APPLY_RESIST_DAGGER, 71),
        (item.APPLY_RESIST_BELL, 72),
        (item.APPLY_RESIST_FAN, 73),
        (item.APPLY_RESIST_BOW, 74),
        (item.APPLY_RESIST_MAGIC, 77),
    ]),
    (localeInfo.SALDIRI_BONUSLARI, [
        (item.APPLY_SKILL_DAMAGE_BONUS, 121),
        (item.APPLY_NORMAL_HIT_DAMAGE_BONUS, 122),
        (item.APPLY_ATT_GRADE_BONUS, 95),
        (item.APPLY_MELEE_MAGIC_ATTBONUS_PER, 132),
        (item.APPLY_CRITICAL_PCT, 40),
        (item.APPLY_PENETRATE_PCT, 41),
        (item.APPLY_POISON_PCT, 37),
        (item.APPLY_SLOW_PCT, 39),
        (item.APPLY_STUN_PCT, 38),
        (item.APPLY_CAST_SPEED, 21),
        (item.APPLY_MALL_DEFBONUS, 115),
    ]),
    (localeInfo.SAVUNMA_BONUSLARI, [
        (item.APPLY_ENCHANT_CHARACTERS, 167),
        (item.APPLY_BLOCK, 67),
        (item.APPLY_REFLECT_MELEE, 79),
        (item.APPLY_DODGE, 68),
        (item.APPLY_POISON_REDUCE, 81),
    ]),
]

# Labels wider than this are cut in steps of two characters and end in "..".
_LABEL_WIDTH = 134
_LABEL_CUT_STEPS = 100
_DIGITS = "0123456789"


def _RowLabel(applyType):
    bonusText = ItemToolTip.AFFECT_DICT[applyType](0)
    return "".join(ch for ch in bonusText if ch not in "%+" and ch not in _DIGITS)


def _ShortenLabel(textLine):
    shortened = None
    for _ in range(_LABEL_CUT_STEPS):
        if textLine.GetTextSize()[0] <= _LABEL_WIDTH:
            break
        text = textLine.GetText()[:-2]
        shortened = text + ".."
        textLine.SetText(text)
    if shortened is not None:
        textLine.SetText(shortened)


# The search board: its size while the text is empty, the margin around the text, the board's
# distance from the content window's right edge at its widest, and the text's maximum length.
_SEARCH_BOARD_WIDTH = 129
_SEARCH_BOARD_HEIGHT = 23
_SEARCH_TEXT_MARGIN = 25
_SEARCH_SIDE_MARGIN = 15
_SEARCH_MAX_LENGTH = 40
# The clipped band of the list inside the content window.
_LIST_TOP = 44
_LIST_BOTTOM_MARGIN = 5


class CharacterDetailsUI(ui.ScriptWindow):
    def __del__(self):
        ui.ScriptWindow.__del__(self)

    @ui.WindowDestroy
    def Destroy(self):
        self.ClearDictionary()
        self.btnIndex = 0

    def Show(self):
        ui.ScriptWindow.Show(self)
        self.SetTop()
        self.Refresh()

    def RefreshLabel(self):
        self.Refresh()

    def Close(self):
        self.Hide()

    def AdjustPosition(self, x, y):
        self.SetPosition(x, y)

    def __init__(self, parent):
        ui.ScriptWindow.__init__(self)
        self.btnIndex = 0
        self.Destroy()
        self.__LoadScript()
        # Held weakly: the window cleaner of Destroy would otherwise destroy the owner too.
        self.uiCharacterStatus = weakref.proxy(parent) if parent is not None else None

    def __LoadScript(self):
        try:
            ui.PythonScriptLoader().LoadScriptFile(self, "UIScript/CharacterDetailsWindow")
        except BaseException:
            exception.Abort("CharacterDetailsUI.__LoadScript")
            return

        titleBar = self.GetChild("Details_TitleBar")
        if hasattr(titleBar, "SetCloseEvent"):
            titleBar.SetCloseEvent(ui.__mem_func__(self.Close))

        content = self.GetChild("bonus_window")
        self.__MakeSearch(content)

        scrollBar = ui.ScrollBarBrown()
        scrollBar.SetParent(content)
        scrollBar.SetPosition(content.GetWidth() - scrollBar.GetWidth() - 3, 3)
        scrollBar.SetScrollBarSize(content.GetHeight() - 6)
        scrollBar.SetScrollEvent(ui.__mem_func__(self.Refresh))
        scrollBar.Show()
        self.ElementDictionary["scrollBar"] = scrollBar

        if app.__KW_CLIP_MASK__:
            viewport = ui.Window()
            viewport.SetParent(content)
            viewport.SetPosition(0, _LIST_TOP)
            viewport.SetSize(content.GetWidth(), content.GetHeight() - _LIST_TOP - _LIST_BOTTOM_MARGIN)
            viewport.AddFlag("not_pick")
            viewport.Show()
            self.bonusViewport = viewport

        self.__MakeRows(content)
        self.__ShowBonusPage()

    def __MakeSearch(self, content):
        board = SearchSlotBoard()
        board.SetParent(content)
        board.SetPosition(content.GetWidth() // 2 - 64, 12)
        board.SetSize(_SEARCH_BOARD_WIDTH, _SEARCH_BOARD_HEIGHT)
        board.Show()
        self.ElementDictionary["searchBoard"] = board

        searchLine = ui.EditLine()
        searchLine.SetParent(board)
        searchLine.SetMax(_SEARCH_MAX_LENGTH)
        searchLine.SetPosition(5, 5)
        searchLine.SetSize(board.GetWidth(), board.GetHeight())
        searchLine.OnIMEUpdate = ui.__mem_func__(self.__OnValueUpdate)
        searchLine.Show()
        self.ElementDictionary["itemSearch"] = searchLine

        button = ui.Button()
        button.SetParent(board)
        button.SetUpVisual(IMG_DIR + "btn_search_1.png")
        button.SetOverVisual(IMG_DIR + "btn_search_2.png")
        button.SetDownVisual(IMG_DIR + "btn_search_3.png")
        button.SetEvent(self.__OnValueUpdate)
        button.SetPosition(searchLine.GetWidth() - button.GetWidth() - 2, 2)
        button.Show()
        self.ElementDictionary["searchBtn"] = button

    def __MakeRows(self, content):
        for i, (title, rows) in enumerate(bonus_list):
            category = ui.ExpandedImageBox()
            category.SetParent(content)
            category.LoadImage(IMG_DIR + "category_item.png")
            category.buttonStatus = 1
            category.SetEvent(ui.__mem_func__(self.SetBonusCategory), "mouse_click", i)
            category.Show()
            self.ElementDictionary["%d_category" % i] = category

            categoryText = ui.TextLine()
            categoryText.SetParent(category)
            categoryText.SetPosition(8, 4)
            categoryText.SetHorizontalAlignLeft()
            categoryText.SetText(title)
            categoryText.Show()
            self.ElementDictionary["%d_categoryText" % i] = categoryText

            for j, (applyType, _point) in enumerate(rows):
                image = ui.ExpandedImageBox()
                image.SetParent(content)
                image.LoadImage(IMG_DIR + "bonus_item.png")
                image.Show()
                self.ElementDictionary["%d_%d_image" % (i, j)] = image

                name = self.__MakeRowText(image, 76)
                name.SetText(_RowLabel(applyType))
                _ShortenLabel(name)
                self.ElementDictionary["%d_%d_name" % (i, j)] = name

                value = self.__MakeRowText(image, 174)
                value.SetText("0")
                self.ElementDictionary["%d_%d_value" % (i, j)] = value

    @staticmethod
    def __MakeRowText(image, x):
        text = ui.TextLine()
        text.SetParent(image)
        text.AddFlag("not_pick")
        text.SetPosition(x, 2)
        text.SetHorizontalAlignCenter()
        text.SetFontName("Tahoma:12")
        text.Show()
        return text

    def __ShowBonusPage(self):
        self.GetChild("bonus_window").Show()
        self.Refresh()

    def OnMouseWheel(self, nLen):
        if self.btnIndex != 0 or "scrollBar" not in self.ElementDictionary:
            return False
        scrollBar = self.ElementDictionary["scrollBar"]
        hidden = not scrollBar.IsShow()
        if hidden:
            scrollBar.Show()
        if nLen > 0:
            scrollBar.OnUp()
        else:
            scrollBar.OnDown()
        if hidden:
            scrollBar.Hide()
        return True

    def __OnValueUpdate(self):
        searchLine = self.ElementDictionary["itemSearch"]
        ui.EditLine.OnIMEUpdate(searchLine)
        content = self.GetChild("bonus_window")
        totalWidth = _SEARCH_BOARD_WIDTH
        if len(searchLine.GetText()) > 0:
            self.ElementDictionary["scrollBar"].SetPos(0, True)
            totalWidth = _SEARCH_BOARD_WIDTH - _SEARCH_TEXT_MARGIN
            limit = content.GetWidth() - _SEARCH_SIDE_MARGIN
            textWidth = searchLine.GetTextSize()[0]
            if textWidth >= totalWidth:
                totalWidth = limit if textWidth >= limit else textWidth
            totalWidth += _SEARCH_TEXT_MARGIN
            if totalWidth >= limit:
                totalWidth = limit

        board = self.ElementDictionary["searchBoard"]
        board.SetSize(totalWidth, _SEARCH_BOARD_HEIGHT)
        searchLine.SetSize(totalWidth, _SEARCH_BOARD_HEIGHT)
        board.SetPosition(content.GetWidth() // 2 - board.GetWidth() // 2, 11)
        button = self.ElementDictionary["searchBtn"]
        button.SetPosition(searchLine.GetWidth() - button.GetWidth() - 2, 2)
        self.Refresh()

    def SetBonusCategory(self, emptyArg, categoryIndex):
        category = self.ElementDictionary["%d_category" % categoryIndex]
        category.buttonStatus = not category.buttonStatus
        self.ElementDictionary["%d_categoryText" % categoryIndex].SetText(bonus_list[categoryIndex][0])
        self.Refresh()

    def Refresh(self):
        if self.btnIndex != 0:
            return

        CONTENT_START_Y = 44
        X_POS = 6
        BONUS_X = 13
        CATEGORY_Y_RANGE = 25
        CATEGORY_ROW_HEIGHT = 29
        BONUS_ROW_SPACING = 24

        elements = self.ElementDictionary
        content = self.GetChild("bonus_window")
        scrollBar = elements["scrollBar"]
        windowHeight = content.GetHeight() - CONTENT_START_Y - 5
        basePos = 0
        searchText = lower_ascii(elements["itemSearch"].GetText())

        maxHeight = 0
        if searchText:
            for i, (_title, rows) in enumerate(bonus_list):
                for j in range(len(rows)):
                    if searchText in lower_ascii(elements["%d_%d_name" % (i, j)].GetText()):
                        maxHeight += BONUS_ROW_SPACING
        else:
            for i, (_title, rows) in enumerate(bonus_list):
                category = elements.get("%d_category" % i)
                if category is None:
                    continue
                if category.buttonStatus == 0:
                    maxHeight += CATEGORY_Y_RANGE
                else:
                    maxHeight += CATEGORY_ROW_HEIGHT + BONUS_ROW_SPACING * len(rows)

        if maxHeight > windowHeight:
            scrollLen = maxHeight - windowHeight
            basePos = int(scrollBar.GetPos() * scrollLen)
            stepSize = 1.0 / (scrollLen / 100.0)
            scrollBar.SetScrollStep(stepSize)
            scrollBar.SetMiddleBarSize(float(windowHeight) / float(maxHeight))
            scrollBar.Show()
        else:
            scrollBar.Hide()

        textLines = []
        images = []
        _wy = content.GetGlobalPosition()[1] + CONTENT_START_Y
        Y_POS = 44

        def placeRow(i, j, point):
            image = elements["%d_%d_image" % (i, j)]
            image.Show()
            image.SetPosition(BONUS_X, Y_POS - basePos)
            value = elements["%d_%d_value" % (i, j)]
            value.SetText(str(player.GetStatus(point)))
            images.append(image)
            textLines.append(elements["%d_%d_name" % (i, j)])
            textLines.append(value)

        for i, (_title, rows) in enumerate(bonus_list):
            category = elements.get("%d_category" % i)
            if searchText:
                if category is not None:
                    category.Hide()
                for j, (_applyType, point) in enumerate(rows):
                    if searchText in lower_ascii(elements["%d_%d_name" % (i, j)].GetText()):
                        placeRow(i, j, point)
                        Y_POS += BONUS_ROW_SPACING
                    else:
                        elements["%d_%d_image" % (i, j)].Hide()
                continue

            if category is None:
                continue
            category.SetPosition(X_POS, Y_POS - basePos)
            category.Show()
            images.append(category)
            textLines.append(elements["%d_categoryText" % i])
            if category.buttonStatus == 0:
                Y_POS += CATEGORY_Y_RANGE
                for j in range(len(rows)):
                    elements["%d_%d_image" % (i, j)].Hide()
                continue
            Y_POS += CATEGORY_ROW_HEIGHT
            for j, (_applyType, point) in enumerate(rows):
                placeRow(i, j, point)
                Y_POS += BONUS_ROW_SPACING

        self.__ClipTexts(textLines, _wy, windowHeight)
        self.__ClipImages(images, _wy, windowHeight)

    def __ClipTexts(self, textLines, _wy, windowHeight):
        for text in textLines:
            (_x, y) = text.GetGlobalPosition()
            height = text.GetHeight()
            if height <= 0:
                height = 20
            if y + height <= _wy or y >= _wy + windowHeight:
                text.Hide()
                continue
            text.Show()
            if app.__KW_CLIP_MASK__:
                try:
                    text.SetClippingMaskWindow(self.bonusViewport)
                except Exception:
                    # An element that cannot take the mask stays shown, unclipped.
                    pass

    @staticmethod
    def __ClipImages(images, _wy, windowHeight):
        bottomLimit = _wy + windowHeight - 4
        for image in images:
            height = image.GetHeight()
            y = image.GetGlobalPosition()[1]
            if y < _wy:
                image.SetRenderingRect(0, ui.calculateRect(height - abs(y - _wy), height), 0, 0)
            elif y + height > bottomLimit:
                cut = (y + height) - bottomLimit
                image.SetRenderingRect(0, 0, 0, ui.calculateRect(height - abs(cut), height))
            else:
                image.SetRenderingRect(0, 0, 0, 0)

    def OnUpdate(self):
        self.Refresh()

    def OnScroll(self):
        pass

    def OnPressEscapeKey(self):
        self.Close()
        return True


class SearchSlotBoard(ui.Window):
    CORNER_WIDTH = 7
    CORNER_HEIGHT = 7
    LINE_WIDTH = 7
    LINE_HEIGHT = 7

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
        self.MakeBoard()
        self.MakeBase()

    def MakeBoard(self):
        folder = IMG_DIR + "board/"
        cornerFiles = [folder + "corner_" + side + ".tga"
                       for side in ("left_top", "left_bottom", "right_top", "right_bottom")]
        lineFiles = [folder + side + ".tga" for side in ("left", "right", "top", "bottom")]
        self.Corners = [self.__MakePiece(name) for name in cornerFiles]
        self.Lines = [self.__MakePiece(name) for name in lineFiles]
        self.Lines[self.L].SetPosition(0, self.CORNER_HEIGHT)
        self.Lines[self.T].SetPosition(self.CORNER_WIDTH, 0)

    def MakeBase(self):
        self.Base = self.__MakePiece(IMG_DIR + "board/base.tga")
        self.Base.SetPosition(self.CORNER_WIDTH, self.CORNER_HEIGHT)

    def __MakePiece(self, fileName):
        piece = ui.ExpandedImageBox()
        piece.AddFlag("not_pick")
        piece.LoadImage(fileName)
        piece.SetParent(self)
        piece.SetPosition(0, 0)
        piece.Show()
        return piece

    def __del__(self):
        ui.Window.__del__(self)

    @ui.WindowDestroy
    def Destroy(self):
        self.Base = 0
        self.Corners = 0
        self.Lines = 0
        for name in ("CORNER_WIDTH", "CORNER_HEIGHT", "LINE_WIDTH", "LINE_HEIGHT",
                     "LT", "LB", "RT", "RB", "L", "R", "T", "B"):
            setattr(self, name, 0)

    def SetSize(self, width, height):
        width = max(width, self.CORNER_WIDTH * 2)
        height = max(height, self.CORNER_HEIGHT * 2)
        ui.Window.SetSize(self, width, height)

        right = width - self.CORNER_WIDTH
        bottom = height - self.CORNER_HEIGHT
        self.Corners[self.LB].SetPosition(0, bottom)
        self.Corners[self.RT].SetPosition(right, 0)
        self.Corners[self.RB].SetPosition(right, bottom)
        self.Lines[self.R].SetPosition(right, self.CORNER_HEIGHT)
        self.Lines[self.B].SetPosition(self.CORNER_WIDTH, bottom)

        verticalRatio = float(height - self.CORNER_HEIGHT * 2 - self.LINE_HEIGHT) / self.LINE_HEIGHT
        horizontalRatio = float(width - self.CORNER_WIDTH * 2 - self.LINE_WIDTH) / self.LINE_WIDTH
        self.Lines[self.L].SetRenderingRect(0, 0, 0, verticalRatio)
        self.Lines[self.R].SetRenderingRect(0, 0, 0, verticalRatio)
        self.Lines[self.T].SetRenderingRect(0, 0, horizontalRatio, 0)
        self.Lines[self.B].SetRenderingRect(0, 0, horizontalRatio, 0)
        if self.Base:
            self.Base.SetRenderingRect(0, 0, horizontalRatio, verticalRatio)
