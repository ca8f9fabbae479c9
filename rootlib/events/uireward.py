import ui
import app
import grp
import net
import chat
import item
import wndMgr
import nonplayer
import localeInfo
import constInfo
import dbg
from _py2compat import round_half_away

IMG_DIR = "reward_info/"
IMG_ICON_DIR = "reward_info/icons/"
ITEM_HEIGHT = 82
VIEW_COUNT = 4

# The server sends its whole list in one message; a list longer than any game has is cut here
# rather than grown without end.
_MAX_REWARDS = 256

REWARD_NONE = 0
REWARD_REFINE = 1
REWARD_PASSIVE_SKILL = 2
REWARD_COMPLETE_SKILL = 3
REWARD_LEVEL_WARRIOR = 4
REWARD_LEVEL_ASSASSIN = 5
REWARD_LEVEL_SURA = 6
REWARD_LEVEL_SHAMAN = 7
REWARD_ALIGNMENT = 8
REWARD_BOSS_DEAD = 9
REWARD_STONE_DEAD = 10
REWARD_AVERAGE = 11
REWARD_SKILL_AVG = 12

reward_type_names = {
    REWARD_REFINE: localeInfo.REWARD_REFINE_NAME,
    REWARD_PASSIVE_SKILL: localeInfo.REWARD_PASSIVE_SKILL_NAME,
    REWARD_COMPLETE_SKILL: localeInfo.REWARD_COMPLETE_SKILL_NAME,
    REWARD_LEVEL_WARRIOR: localeInfo.REWARD_LEVEL_WARRIOR_NAME,
    REWARD_LEVEL_ASSASSIN: localeInfo.REWARD_LEVEL_ASSASSIN_NAME,
    REWARD_LEVEL_SURA: localeInfo.REWARD_LEVEL_SURA_NAME,
    REWARD_LEVEL_SHAMAN: localeInfo.REWARD_LEVEL_SHAMAN_NAME,
    REWARD_ALIGNMENT: localeInfo.REWARD_ALIGNMENT_NAME,
    REWARD_BOSS_DEAD: localeInfo.REWARD_BOSS_DEAD_NAME,
    REWARD_STONE_DEAD: localeInfo.REWARD_STONE_DEAD_NAME,
    REWARD_AVERAGE: localeInfo.REWARD_AVERAGE_NAME,
    REWARD_SKILL_AVG: localeInfo.REWARD_SKILL_AVG_NAME,
}

COLOR_UNCLAIMED = grp.GenerateColor(0.9412, 0.8392, 0.1765, 1.0)
COLOR_CLAIMED = grp.GenerateColor(0.9412, 0.8392, 0.1765, 1.0)

_SLOT_BASE_IMAGE = "d:/quor vuva/ui/public/Slot_Base.sub"
_PLACEHOLDER_IMAGE = "d:/quor vuva/ui/pet/skill_button/skill_enable_button.sub"
_LEVEL_KINDS = (REWARD_LEVEL_WARRIOR, REWARD_LEVEL_ASSASSIN, REWARD_LEVEL_SURA, REWARD_LEVEL_SHAMAN, REWARD_AVERAGE,
                REWARD_SKILL_AVG)


def GetRewardName(rewardType, value, count):
    nameStr = reward_type_names.get(rewardType, "")
    if not nameStr:
        return ""
    try:
        if value > 0:
            if rewardType == REWARD_REFINE:
                item.SelectItem(value)
                return nameStr % item.GetItemName()
            if rewardType in (REWARD_BOSS_DEAD, REWARD_STONE_DEAD):
                return nameStr % (localeInfo.NumberToString(count), nonplayer.GetMonsterName(value))
            if rewardType == REWARD_ALIGNMENT:
                return nameStr % localeInfo.NumberToString(value)
            if rewardType in _LEVEL_KINDS:
                return nameStr % value
        else:
            if rewardType == REWARD_BOSS_DEAD:
                return localeInfo.REWARD_BOSS_DEAD_ALL_NAME % localeInfo.NumberToString(count)
            if rewardType == REWARD_STONE_DEAD:
                return localeInfo.REWARD_STONE_DEAD_ALL_NAME % localeInfo.NumberToString(count)
    except Exception:
        # Locale texts come from the packs: a placeholder that cannot take these values (a "%c"
        # of a large number, a named key) leaves the name as it is written.
        pass
    return nameStr


def _loadIcon(image, iconName):
    """The reward's own icon, or the empty one when the packs lack it."""
    if not image.LoadImageOrFail(IMG_ICON_DIR + iconName + ".png"):
        image.LoadImageOrFail(IMG_ICON_DIR + "bos.png")


class _IconBox(ui.ImageBox):
    """An image box that says whether its picture loaded, so that a missing icon can fall back."""

    def LoadImageOrFail(self, name):
        self.name = name
        try:
            wndMgr.LoadImage(self.hWnd, name)
        except RuntimeError:
            return False
        return True


class Grid(object):
    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.reset()

    def reset(self):
        self.grid = [False] * (self.width * self.height)

    def get_size(self):
        return self.width * self.height

    def is_empty(self, pos, width, height):
        if pos < 0:
            return False
        row = pos // self.width
        if row + height > self.height:
            return False
        if pos + width > row * self.width + self.width:
            return False
        for y in range(height):
            start = pos + y * self.width
            if self.grid[start]:
                return False
            for x in range(1, width):
                if self.grid[start + x]:
                    return False
        return True

    def put(self, pos, width, height):
        if not self.is_empty(pos, width, height):
            return False
        for y in range(height):
            start = pos + y * self.width
            self.grid[start] = True
            for x in range(1, width):
                self.grid[start + x] = True
        return True

    def find_blank(self, width, height):
        if width > self.width or height > self.height:
            return -1
        for row in range(self.height):
            for col in range(self.width):
                index = row * self.width + col
                if self.is_empty(index, width, height):
                    return index
        return -1


class RewardWindow(ui.BoardWithTitleBar):
    ITEM_START_Y = 37

    class RewardItem(ui.ImageBox):
        def __init__(self):
            ui.ImageBox.__init__(self)
            self.LoadImage(IMG_DIR + "item.png")
            self.Destroy()

        def __del__(self):
            ui.ImageBox.__del__(self)

        def Destroy(self):
            self.children = {}
            self.rewardIndex = 0
            self.rewardType = 0
            self.rewardItems = []

        def LoadReward(self, rewardIndex, rewardType, value, count, items):
            self.rewardIndex = rewardIndex
            self.rewardType = rewardType
            self.rewardItems = items

            icon = _IconBox()
            icon.SetParent(self)
            icon.SetPosition(8, 12)
            icon.LoadImageOrFail(IMG_ICON_DIR + "bos.png")
            icon.Show()
            self.children["rewardImage"] = icon

            name = ui.TextLine()
            name.SetParent(self)
            name.SetHorizontalAlignLeft()
            name.SetText(GetRewardName(rewardType, value, count))
            name.SetPosition(103, 16)
            name.Show()
            self.children["rewardName"] = name

            winner = ui.TextLine()
            winner.SetParent(self)
            winner.SetHorizontalAlignLeft()
            winner.SetText("-")
            winner.SetPosition(103, 44)
            winner.SetPackedFontColor(COLOR_UNCLAIMED)
            winner.Show()
            self.children["rewardPlayer"] = winner

            grid = Grid(3, 2)
            grid.reset()

            slots = ui.GridSlotWindow()
            slots.SetParent(self)
            slots.SetPosition(316, 6)
            slots.SetSlotStyle(wndMgr.SLOT_STYLE_NONE)
            slots.SetOverInItemEvent(ui.__mem_func__(self.OverInItem))
            slots.SetOverOutItemEvent(ui.__mem_func__(self.OverOutItem))
            slots.ArrangeSlot(0, 3, 2, 32, 32, 0, 0)
            slots.SetSlotBaseImage(_SLOT_BASE_IMAGE, 1.0, 1.0, 1.0, 1.0)

            placeholders = []
            for row in range(2):
                for col in range(3):
                    placeholder = ui.ExpandedImageBox()
                    placeholder.SetParent(slots)
                    placeholder.LoadImage(_PLACEHOLDER_IMAGE)
                    placeholder.SetPosition(32 * col, 32 * row)
                    placeholder.Show()
                    placeholders.append(placeholder)

            for pair in items:
                (vnum, itemCount) = (pair[0], pair[1])
                if vnum <= 0:
                    continue
                item.SelectItem(vnum)
                (width, height) = item.GetItemSize()
                pos = grid.find_blank(width, height)
                if pos >= 0:
                    grid.put(pos, width, height)
                    slots.SetItemSlot(pos, vnum, itemCount)
                    placeholders[pos].Hide()

            slots.RefreshSlot()
            slots.Show()
            self.children["rewardItems"] = slots
            self.children["placeholders"] = placeholders

        def SetRewardPlayer(self, playerName, iconName=""):
            winner = self.children["rewardPlayer"]
            winner.SetPackedFontColor(COLOR_CLAIMED)
            winner.SetText(playerName)
            if iconName:
                icon = self.children.get("rewardImage")
                if icon:
                    _loadIcon(icon, iconName)

        def OverInItem(self, index):
            interface = constInfo.GetInterfaceInstance()
            if not interface or not getattr(interface, "tooltipItem", None):
                return
            if index < len(self.rewardItems) and self.rewardItems[index][0] > 0:
                interface.tooltipItem.SetItemToolTip(self.rewardItems[index][0])

        def OverOutItem(self):
            interface = constInfo.GetInterfaceInstance()
            if interface and getattr(interface, "tooltipItem", None):
                interface.tooltipItem.HideToolTip()

    def __init__(self):
        ui.BoardWithTitleBar.__init__(self)
        self.itemList = []
        self.boardImage = None
        self.titleImg1 = None
        self.titleImg2 = None
        self.titleText1 = None
        self.titleText2 = None
        self.scrollBar = None
        self.lastOpenTime = 0
        self.scrollIndex = 0
        self.LoadWindow()
        if app.QEL_ENABLE_ANIMATED_WINDOW:
            self.AddFlag("animate_right")

    def __del__(self):
        ui.BoardWithTitleBar.__del__(self)

    def Destroy(self):
        for entry in self.itemList:
            entry.Destroy()
            entry.Hide()
        self.itemList = []
        self.titleImg1 = None
        self.titleImg2 = None
        self.titleText1 = None
        self.titleText2 = None
        self.boardImage = None
        self.scrollBar = None
        self.lastOpenTime = 0
        self.scrollIndex = 0

    def LoadWindow(self):
        self.AddFlag("movable")
        self.AddFlag("attach")
        self.AddFlag("float")
        self.SetTitleName(localeInfo.REWARD_TITLE)
        self.SetCloseEvent(ui.__mem_func__(self.Close))

        board = ui.ThinBoard()
        board.SetParent(self)
        board.AddFlag("not_pick")
        board.SetSize(454, 367)
        board.SetPosition(9, 32)
        board.Show()
        self.boardImage = board

        (self.titleImg1, self.titleText1) = self.__MakeHeader((8, 8), "title_1.png", (155, 11),
                                                              localeInfo.REWARD_TITLE_MISSIONS)
        (self.titleImg2, self.titleText2) = self.__MakeHeader((325, 8), "title_2.png", (51, 11),
                                                              localeInfo.REWARD_TITLE_REWARDS)

        self.SetSize(473, 409)
        self.SetCenterPosition()

        scrollBar = ui.ScrollBarBrown()
        scrollBar.SetParent(self)
        scrollBar.SetPosition(444, 40)
        scrollBar.SetScrollEvent(ui.__mem_func__(self.OnScroll))
        scrollBar.SetScrollBarSize(352)
        scrollBar.SetMiddleBarSize(1.0)
        scrollBar.Show()
        self.scrollBar = scrollBar

    def __MakeHeader(self, place, picture, textPlace, text):
        image = ui.ImageBox()
        image.SetParent(self.boardImage)
        image.SetPosition(*place)
        image.AddFlag("not_pick")
        image.LoadImage(IMG_DIR + picture)
        image.Show()

        line = ui.TextLine()
        line.SetParent(image)
        line.SetPosition(*textPlace)
        line.SetHorizontalAlignCenter()
        line.SetVerticalAlignCenter()
        line.SetText(text)
        line.Show()
        return (image, line)

    def Open(self):
        curTime = app.GetGlobalTimeStamp()
        remaining = 3 - (curTime - self.lastOpenTime)
        if remaining > 0:
            chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.COOLDOWN_TEXT % remaining)
            return
        self.lastOpenTime = curTime
        self.scrollIndex = 0
        if self.scrollBar:
            self.scrollBar.SetPos(0, False)
        net.SendChatPacket("/update_reward_system")
        self.Show()

    def Close(self):
        self.Hide()

    def OnPressEscapeKey(self):
        self.Close()
        return True

    def ClearRewards(self):
        for entry in self.itemList:
            entry.Destroy()
            entry.Hide()
        self.itemList = []
        self.scrollIndex = 0

    def AddReward(self, index, rewardType, playerName, iconName, value, count, items):
        if len(self.itemList) >= _MAX_REWARDS:
            dbg.TraceError("RewardWindow.AddReward: more than %d rewards, reward %d refused" % (_MAX_REWARDS, index))
            return
        entry = self.RewardItem()
        entry.LoadReward(index, rewardType, value, count, items)
        if playerName and playerName.strip():
            entry.SetRewardPlayer(playerName, iconName)
        elif iconName:
            icon = entry.children.get("rewardImage")
            if icon:
                _loadIcon(icon, iconName)
        self.itemList.append(entry)

    def RefreshRewards(self):
        if self.scrollBar:
            totalItems = max(len(self.itemList), VIEW_COUNT)
            self.scrollBar.SetMiddleBarSize(float(VIEW_COUNT) / totalItems)
        self.__ApplyScroll()
        self.__UpdateScrollBarPos()

    def OnScroll(self):
        maxIndex = self.__GetMaxScrollIndex()
        if maxIndex <= 0:
            return
        self.scrollIndex = int(round_half_away(self.scrollBar.GetPos() * maxIndex))
        self.__ApplyScroll()

    def OnMouseWheel(self, nLen):
        if not self.scrollBar or not self.scrollBar.IsShow():
            return False
        maxIndex = self.__GetMaxScrollIndex()
        if maxIndex <= 0:
            return True
        if nLen > 0:
            self.scrollIndex = max(self.scrollIndex - 1, 0)
        else:
            self.scrollIndex = min(self.scrollIndex + 1, maxIndex)
        self.__ApplyScroll()
        self.__UpdateScrollBarPos()
        return True

    def __GetMaxScrollIndex(self):
        return max(len(self.itemList) - VIEW_COUNT, 0)

    def __ApplyScroll(self):
        maxIndex = self.__GetMaxScrollIndex()
        self.scrollIndex = max(min(self.scrollIndex, maxIndex), 0)
        for i, entry in enumerate(self.itemList):
            localIndex = i - self.scrollIndex
            if 0 <= localIndex < VIEW_COUNT:
                entry.SetParent(self.boardImage)
                entry.SetPosition(8, self.ITEM_START_Y + localIndex * ITEM_HEIGHT)
                entry.Show()
            else:
                entry.Hide()

    def __UpdateScrollBarPos(self):
        maxIndex = self.__GetMaxScrollIndex()
        if maxIndex > 0:
            self.scrollBar.SetPos(float(self.scrollIndex) / maxIndex, False)
