"""The skill-book reader: the player picks one skill, sees its training item and the page's other
reading items with the counts held, and asks the game server to start or stop reading them
automatically; the buttons follow the status the server reports."""
import app
import chat
import constInfo
import dbg
import localeInfo
import net
import player
import ui
import wndMgr

from _py2compat import py2_int

SKILL_MASTER = 0
SKILL_GRAND_MASTER = 1
SKILL_PERFECT_MASTER = 2
USE_QUOR_50300_SKILLBOOK = True
ZEN_BEAN_VNUM = 70102
BLUE_SOUL_STONE_VNUM = 50525

_COMMON_SKILL_BOOK = 50300
_SOUL_STONE = 50513
_SLOT_BASE = "d:/quor vuva/ui/public/slot_base.sub"
# A model file given as a picture shows this icon instead.
_MODEL_ICON = "icon/item/27995.tga"
_HIGHLIGHT = (8.0 / 255.0, 159.0 / 255.0, 205.0 / 255.0)
_GRADED_BOOKS = {121: (50301, 50302, 50303), 129: (50314, 50315, 50316)}


def _Pages():
    pages = {0: {"name": localeInfo.SKILL_READER_4, "exorcism": 71001, "concentrated": 76034,
                 "slots": {1: [14, 100], 2: [50, 100], 3: [86, 100], 4: [122, 100], 5: [158, 100], 6: [194, 100]}}}
    if app.QEL_ENABLE_PASSIVE_SKILL:
        slots = {143: [14, 100], 144: [50, 100], 146: [86, 100], 147: [122, 100], 148: [158, 100], 149: [194, 100]}
    else:
        slots = {122: [17, 80], 121: [53, 80], 124: [89, 80], 129: [125, 80]}
    pages[1] = {"name": localeInfo.SKILL_READER_5, "exorcism": 71001, "concentrated": 76034, "slots": slots}
    return pages


class Window(ui.BoardWithTitleBar):

    def __init__(self):
        ui.BoardWithTitleBar.__init__(self)
        self.openMode = "normal"
        self.__LoadWindow()

    def Destroy(self):
        self.__children = {}

    def __LoadWindow(self):
        self.Destroy()
        if app.QEL_ENABLE_ANIMATED_WINDOW:
            self.AddFlag("animate")
        for flag in ("movable", "float", "attach"):
            self.AddFlag(flag)
        self.SetTitleName(localeInfo.SKILL_READER_1)
        self.SetCloseEvent(self.Close)
        self.SetSize(261, 251)
        self.SetCenterPosition()

        children = self.__children
        board = children["board"] = CreateWindow(ui.ThinBoardCircle(), self, (10, 55), windowSize=(240, 185))
        children["text1"] = CreateWindow(ui.TextLine(), board, (120, 10), localeInfo.SKILL_READER_2,
                                         "horizontal:center")
        children["text2"] = CreateWindow(ui.TextLine(), board, (120, 26), localeInfo.SKILL_READER_3,
                                         "horizontal:center")
        children["data"] = _Pages()

        pages = sorted(children["data"].items())
        for key, page in pages:
            for slot, (x, y) in page["slots"].items():
                children["slotImg%d%d" % (key, slot)] = self.__CreateSlot(board, x, y)
            slotWindow = CreateWindow(ui.SlotWindow(), board, (0, 0), windowSize=(board.GetWidth(), 148))
            slotWindow.SetSelectItemSlotEvent(ui.__mem_func__(self.__OnSelectItemSlot))
            slotWindow.SetUnselectItemSlotEvent(ui.__mem_func__(self.__OnSelectItemSlot))
            slotWindow.SetSlotStyle(wndMgr.SLOT_STYLE_NONE)
            slotWindow.SetOverInItemEvent(ui.__mem_func__(self.OverInSkill))
            slotWindow.SetOverOutItemEvent(ui.__mem_func__(self.OverOutSkill))
            for slot, (x, y) in page["slots"].items():
                slotWindow.AppendSlot(slot, x, y, 32, 32)
            children["slotWindow%d" % key] = slotWindow

        for index in range(4):
            children["defaultslotImg%d" % index] = self.__CreateSlot(board, 50 + 36 * index, 55)
        itemSlots = CreateWindow(ui.SlotWindow(), board, (50, 54), windowSize=(140, 32))
        for index in range(4):
            itemSlots.AppendSlot(index, 36 * index, 0, 32, 32)
        itemSlots.SetSlotStyle(wndMgr.SLOT_STYLE_NONE)
        itemSlots.SetSelectItemSlotEvent(ui.__mem_func__(self.__OnSelectItem))
        itemSlots.SetOverInItemEvent(ui.__mem_func__(self.OverInItem))
        itemSlots.SetOverOutItemEvent(ui.__mem_func__(self.OverOutItem))
        children["defaultSlotWindow"] = itemSlots
        children["botStatus"] = 0

        middle = ["d:/quor vuva/ui/public/middle_button_0%d.sub" % state for state in (1, 2, 3)]
        for position, (key, page) in enumerate(pages):
            # The factory gives a button no content: its caption is set on the button itself.
            button = CreateWindow(self.__Button(middle), self, (10 + 60 * position, 33))
            button.SetText(page["name"])
            button.SAFE_SetEvent(self.__SetPage, position)
            children["categoryBtn%d" % key] = button
        large = ["d:/quor vuva/ui/public/large_button_0%d.sub" % state for state in (1, 2, 3)]
        for key, x, text, status in (("startBtn", 41, localeInfo.SWITCHBOT_START, 1),
                                     ("stopBtn", 131, localeInfo.SWITCHBOT_STOP, 0)):
            button = CreateWindow(self.__Button(large), self, (x, 207))
            button.SetText(text)
            button.SAFE_SetEvent(self.__SetStatus, status)
            children[key] = button
        self.__SetPage(0)

    @staticmethod
    def __Button(images):
        button = ui.RadioButton()
        button.SetUpVisual(images[0])
        button.SetOverVisual(images[1])
        button.SetDownVisual(images[2])
        return button

    # --- Status ---------------------------------------------------------------------------------

    def ServerSetStatus(self, status):
        # The status is the server's decimal text, read as Python 2's int read it.
        try:
            value = py2_int(status)
        except (TypeError, ValueError):
            dbg.TraceError("uiautoskillreader.Window.ServerSetStatus - the status %r is no number" % (status,))
            return
        self.__children["botStatus"] = value != 0
        self.Refresh()

    def __SetStatus(self, status):
        if self.__children.get("botStatus", 0) == bool(status):
            self.Refresh()
            return
        self.Refresh()
        selection = self.__children.get("selectedSkill", 0)
        if status:
            if selection == 0:
                chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.SKILL_READER_7)
                return
            if self.__SkillToBook(selection) == 0:
                chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.SKILL_READER_8)
                return
        useBlueSoulStone = 1 if self.openMode == "blue_soul_stone" else 0
        selection = self.__children.get("selectedSkill", 0)
        skillArg = player.GetSkillIndex(selection) if 1 <= selection <= 6 else selection
        net.SendChatPacket("/auto_skill_reader status {} {} {}".format(skillArg, int(status), useBlueSoulStone))

    def __SkillToBook(self, skillIdx):
        if 1 <= skillIdx <= 6:
            grade = player.GetSkillGrade(skillIdx)
            if grade == 1:
                if USE_QUOR_50300_SKILLBOOK:
                    return [_COMMON_SKILL_BOOK, player.GetSkillIndex(skillIdx)]
                return 50400 + player.GetSkillIndex(skillIdx)
            if grade == 2:
                return BLUE_SOUL_STONE_VNUM if self.openMode == "blue_soul_stone" else _SOUL_STONE
            return 0
        if skillIdx == 122:
            return 0 if player.GetSkillLevelNew(122) >= 2 else 50304
        if skillIdx == 124:
            return 50600
        if app.QEL_ENABLE_PASSIVE_SKILL and 143 <= skillIdx <= 150:
            return 88800 + (skillIdx - 143)
        if skillIdx in _GRADED_BOOKS:
            grade = player.GetSkillGradeNew(skillIdx)
            books = _GRADED_BOOKS[skillIdx]
            if grade in (SKILL_MASTER, SKILL_GRAND_MASTER, SKILL_PERFECT_MASTER):
                return books[grade]
            return 0
        return 0

    # --- Selection ------------------------------------------------------------------------------

    def __OnSelectItem(self, selectedSlotPos):
        if self.__children.get("botStatus", 0):
            return None
        self.__children["selectedSkill"] = 0
        self.Refresh()
        return True

    def __OnSelectItemSlot(self, selectedSlotPos):
        if self.__children.get("botStatus", 0):
            return None
        if self.__children.get("selectedSkill") == selectedSlotPos:
            self.__children["selectedSkill"] = 0
        else:
            self.__children["selectedSkill"] = selectedSlotPos
        self.Refresh()
        return True

    # --- Drawing --------------------------------------------------------------------------------

    def Refresh(self):
        children = self.__children
        pages = sorted(children.get("data", {}).items())
        current = children["currentPage"]
        selection = children.get("selectedSkill", 0)
        for position, (key, page) in enumerate(pages):
            slotWindow = children["slotWindow%d" % key]
            if position != current:
                for slot in page["slots"]:
                    children["slotImg%d%d" % (key, slot)].Hide()
                children["categoryBtn%d" % key].SetUp()
                slotWindow.Hide()
                continue
            for slot in page["slots"]:
                children["slotImg%d%d" % (key, slot)].Show()
            children["categoryBtn%d" % key].Down()
            for slot in page["slots"]:
                if current == 0:
                    grade = player.GetSkillGrade(slot)
                    level = player.GetSkillLevel(slot)
                    slotWindow.SetSkillSlotNew(slot, player.GetSkillIndex(slot), grade, level)
                else:
                    grade = player.GetSkillGradeNew(slot)
                    level = player.GetSkillLevelNew(slot)
                    slotWindow.SetSkillSlot(slot, slot, level)
                slotWindow.SetSlotCountNew(slot, grade, level)
                if slot == selection:
                    slotWindow.ActivateSlot(slot, *_HIGHLIGHT)
                else:
                    slotWindow.DeactivateSlot(slot)
            slotWindow.RefreshSlot()
            slotWindow.Show()
            self.__RefreshItems(page, current, selection)
        if children["botStatus"]:
            children["stopBtn"].SetUp()
            children["startBtn"].Down()
        else:
            children["startBtn"].SetUp()
            children["stopBtn"].Down()

    def __RefreshItems(self, page, current, selection):
        children = self.__children
        itemSlots = children["defaultSlotWindow"]
        count = 4 if current == 0 else 3
        left = 50 if current == 0 else 68
        itemSlots.SetPosition(left, 54)
        itemSlots.SetSize(36 * count - 4, 32)
        for index in range(4):
            image = children["defaultslotImg%d" % index]
            if index < count:
                image.SetPosition(left + 36 * index, 54)
                image.Show()
            else:
                image.Hide()

        book = self.__SkillToBook(selection)
        if isinstance(book, list):
            shown, bookCount = book[0], player.GetItemCountByVnumNew(book[0], book[1])
        else:
            shown, bookCount = book, player.GetItemCountByVnum(book)
        self.__ShowItem(0, shown, bookCount)
        for index, name in ((1, "exorcism"), (2, "concentrated")):
            vnum = page.get(name, 0)
            self.__ShowItem(index, vnum, player.GetItemCountByVnum(vnum))
        if current == 0:
            self.__ShowItem(3, ZEN_BEAN_VNUM, player.GetItemCountByVnum(ZEN_BEAN_VNUM))
        else:
            itemSlots.SetItemSlot(3, 0, 0)
            itemSlots.DisableSlot(3)
        itemSlots.RefreshSlot()

    def __ShowItem(self, slot, vnum, count):
        itemSlots = self.__children["defaultSlotWindow"]
        itemSlots.SetItemSlot(slot, vnum, count)
        if count != 0:
            itemSlots.EnableSlot(slot)
        else:
            itemSlots.DisableSlot(slot)

    # --- Tooltips -------------------------------------------------------------------------------

    def __ToolTip(self, name):
        interface = constInfo.GetInterfaceInstance()
        if interface is None:
            return None
        return getattr(interface, name, None)

    def OverInItem(self, slotNumber):
        tooltip = self.__ToolTip("tooltipItem")
        if tooltip is None:
            return
        current = self.__children["currentPage"]
        pages = sorted(self.__children.get("data", {}).items())
        if not 0 <= current < len(pages):
            return
        page = pages[current][1]
        if slotNumber == 1:
            vnum = page.get("exorcism", 0)
        elif slotNumber == 2:
            vnum = page.get("concentrated", 0)
        elif slotNumber == 3:
            if current != 0:
                return
            vnum = ZEN_BEAN_VNUM
        else:
            vnum = 0
            selection = self.__children.get("selectedSkill", 0)
            if selection != 0:
                book = self.__SkillToBook(selection)
                if isinstance(book, list):
                    tooltip.ClearToolTip()
                    sockets = [0] * player.VAREK_SOCKET_MAX_NUM
                    sockets[0] = book[1]
                    tooltip.AddItemData(book[0], sockets, [(0, 0)] * player.ATTRIBUTE_SLOT_MAX_NUM)
                    return
                vnum = book
        if vnum != 0:
            tooltip.SetItemToolTip(vnum)

    def OverOutItem(self):
        tooltip = self.__ToolTip("tooltipItem")
        if tooltip is not None:
            tooltip.HideToolTip()

    def OverOutSkill(self):
        tooltip = self.__ToolTip("tooltipSkill")
        if tooltip is not None:
            tooltip.HideToolTip()

    def OverInSkill(self, slotNumber):
        tooltip = self.__ToolTip("tooltipSkill")
        if tooltip is None:
            return
        if self.__children["currentPage"] == 0:
            skill = player.GetSkillIndex(slotNumber)
            level = player.GetSkillLevel(slotNumber)
            grade = player.GetSkillGrade(slotNumber)
        else:
            skill = slotNumber
            level = player.GetSkillLevelNew(slotNumber)
            grade = player.GetSkillGradeNew(slotNumber)
        tooltip.SetSkillNew(slotNumber, skill, grade, level)

    # --- Pages and showing ----------------------------------------------------------------------

    def __SetPage(self, pageIdx):
        self.__children["currentPage"] = pageIdx
        self.__children["selectedSkill"] = 0
        self.Refresh()

    def __CreateSlot(self, parent, x, y):
        return CreateWindow(ui.ImageBox(), parent, (x, y), _SLOT_BASE)

    def Open(self, mode="normal", page=0):
        self.openMode = mode
        self.__SetPage(page)
        self.Refresh()
        self.Show()

    def Close(self):
        self.Hide()
        return True

    def OnPressEscapeKey(self):
        self.Close()
        return True


def CreateWindow(window, parent, windowPos, windowArgument="", windowPositionRule="", windowSize=(-1, -1),
                 windowFontName=-1):
    window.SetParent(parent)
    window.SetPosition(windowPos[0], windowPos[1])
    if windowSize != (-1, -1):
        window.SetSize(windowSize[0], windowSize[1])
    if windowPositionRule:
        _Align(window, windowPositionRule)
    if windowArgument:
        if isinstance(window, ui.TextLine):
            if windowFontName != -1:
                window.SetFontName(windowFontName)
            window.SetText(windowArgument)
        elif isinstance(window, ui.NumberLine):
            window.SetNumber(windowArgument)
        elif isinstance(window, (ui.ExpandedImageBox, ui.ImageBox)):
            window.LoadImage(_MODEL_ICON if "gr2" in windowArgument else windowArgument)
    window.Show()
    return window


_TEXT_ALIGNMENTS = {
    ("horizontal", "center"): "SetHorizontalAlignCenter", ("horizontal", "right"): "SetHorizontalAlignRight",
    ("horizontal", "left"): "SetHorizontalAlignLeft", ("vertical", "center"): "SetVerticalAlignCenter",
    ("vertical", "top"): "SetVerticalAlignTop", ("vertical", "bottom"): "SetVerticalAlignBottom",
}
_WINDOW_ALIGNMENTS = {key: name.replace("Set", "SetWindow", 1) for key, name in _TEXT_ALIGNMENTS.items()}


def _Align(window, rule):
    parts = rule.split(":")
    if len(parts) != 2:
        return
    table = _TEXT_ALIGNMENTS if isinstance(window, ui.TextLine) else _WINDOW_ALIGNMENTS
    name = table.get((parts[0], parts[1]))
    if name:
        getattr(window, name)()
