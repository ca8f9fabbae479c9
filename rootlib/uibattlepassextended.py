"""The battle pass: the window that lists the player's missions of the chosen category with
their progress and rewards. The server sends the missions one by one and then the open signal;
the window sorts them into the four categories by mission index."""
import item
import localeInfo
import nonplayer
import ui

import uiScriptLocale

BATTLEPASS_REWARD_NONE = 0
BATTLEPASS_REWARD_ITEM = 1
BATTLEPASS_REWARD_AFFECT = 2

MISSION_CATEGORIES = {
    uiScriptLocale.BATTLE_PASS_CATEGORY_COMMON: list(range(0, 5)),
    uiScriptLocale.BATTLE_PASS_CATEGORY_STONE: [index for index in range(5, 26) if index != 14],
    uiScriptLocale.BATTLE_PASS_CATEGORY_MONSTER: list(range(26, 47)),
    uiScriptLocale.BATTLE_PASS_CATEGORY_OTHER: [],
}
CATEGORY_ORDER = (uiScriptLocale.BATTLE_PASS_CATEGORY_COMMON, uiScriptLocale.BATTLE_PASS_CATEGORY_STONE,
                  uiScriptLocale.BATTLE_PASS_CATEGORY_MONSTER, uiScriptLocale.BATTLE_PASS_CATEGORY_OTHER)

MISSION_TYPE_COUNT = 10
TYPE_ICONS = {3: "time", 4: "level", 5: "fish", 6: "mining", 7: "delete", 8: "passive_skill", 9: "skill",
              10: "shop"}
ICON_PATH = "battlepass/icon/%s.png"
ROW_HEIGHT = 62
LIST_SIZE = (453, 369)
LIST_POSITION = (16, 72)
SCROLL_BAR_X = 457
VISIBLE_ROWS = 6
ROW_COLOR = 0xFF1E1E1E
DONE_COLOR = 0xFF1E3A1E


def _TypeName(missionType):
    return getattr(uiScriptLocale, "BATTLE_PASS_TYPENAME_%d" % missionType, None)


def GetTitleTextInfo(missionType, condition, totalValue):
    if missionType == 3:
        return localeInfo.SecondToDHMS(totalValue * 60)
    if missionType == 4:
        return str(totalValue)
    if missionType == 7:
        if condition <= 0:
            return ""
        item.SelectItem(condition)
        return item.GetItemName()
    if missionType == 1:
        if condition == 0:
            return uiScriptLocale.BATTLE_PASS_NONE_COND_TITLE_MOB
        return nonplayer.GetMonsterName(condition)
    return None


def _MissionIcon(missionType, infoValue):
    if missionType in (1, 2) and infoValue > 0:
        return ICON_PATH % infoValue
    return ICON_PATH % TYPE_ICONS.get(missionType, "chat")


class Mission(object):
    """One listed mission: its row widgets, its progress and its rewards."""

    def __init__(self, index, missionType, name, infoValue, icon):
        self.index = index
        self.type = missionType
        self.name = name
        self.infoValue = infoValue
        self.icon = icon
        self.current = 0
        self.total = 0
        self.rewards = []
        self.row = None

    def IsDone(self):
        return self.total > 0 and self.current >= self.total


class BattlePassWindow(ui.BoardWithTitleBar):
    def __init__(self):
        ui.BoardWithTitleBar.__init__(self)
        self.activeCategory = CATEGORY_ORDER[0]
        self.categoryButtons = {}
        self.missions = []
        self.loaded = False
        self.scrollIndex = 0
        self.AddFlag("movable")
        self.AddFlag("float")
        self.SetSize(LIST_POSITION[0] * 2 + SCROLL_BAR_X + 20, LIST_POSITION[1] + LIST_SIZE[1] + 16)
        self.SetTitleName(uiScriptLocale.BATTLE_PASS_TITLE)
        self.SetCloseEvent(ui.__mem_func__(self.Close))
        for position, category in enumerate(CATEGORY_ORDER):
            button = ui.Button()
            button.SetParent(self)
            button.SetPosition(LIST_POSITION[0] + position * 112, 38)
            button.SetUpVisual("d:/quor vuva/ui/public/large_button_01.sub")
            button.SetOverVisual("d:/quor vuva/ui/public/large_button_02.sub")
            button.SetDownVisual("d:/quor vuva/ui/public/large_button_03.sub")
            button.SetDisableVisual("d:/quor vuva/ui/public/large_button_03.sub")
            button.SetText(category)
            button.SetEvent(ui.__mem_func__(self.__OnCategoryClick), category)
            button.Show()
            self.categoryButtons[category] = button
        self.missionArea = ui.Window()
        self.missionArea.SetParent(self)
        self.missionArea.SetPosition(*LIST_POSITION)
        self.missionArea.SetSize(*LIST_SIZE)
        self.missionArea.Show()
        self.scrollBar = ui.ScrollBar()
        self.scrollBar.SetParent(self)
        self.scrollBar.SetPosition(LIST_POSITION[0] + SCROLL_BAR_X, LIST_POSITION[1])
        self.scrollBar.SetScrollBarSize(LIST_SIZE[1])
        self.scrollBar.SetScrollEvent(ui.__mem_func__(self.OnScroll))
        self.__SetButtons()
        self.SetCenterPosition()
        self.Hide()

    def __del__(self):
        ui.BoardWithTitleBar.__del__(self)

    @ui.WindowDestroy
    def Destroy(self):
        self.missions = []
        self.categoryButtons = {}
        self.missionArea = None
        self.scrollBar = None
        self.loaded = False

    def Close(self):
        self.Hide()

    def OnPressEscapeKey(self):
        self.Close()
        return True

    def __SetButtons(self):
        for category, button in self.categoryButtons.items():
            if category == self.activeCategory:
                button.Disable()
            else:
                button.Enable()

    def __OnCategoryClick(self, category):
        self.activeCategory = category
        self.__SetButtons()
        self.scrollIndex = 0
        if self.scrollBar:
            self.scrollBar.SetPos(0.0)
        self.__Layout()

    def VisibleMissions(self):
        """The missions of the active category: unfinished ones first, each group in index order."""
        indices = set(MISSION_CATEGORIES.get(self.activeCategory, []))
        visible = [mission for mission in self.missions if mission.index in indices]
        return sorted(visible, key=lambda mission: (mission.IsDone(), mission.index))

    def RefreshBattlePass(self):
        self.loaded = True
        self.scrollIndex = 0
        if self.scrollBar:
            self.scrollBar.SetPos(0.0)
        self.__Layout()

    def __Layout(self):
        if not self.missionArea:
            return
        visible = self.VisibleMissions()
        for mission in self.missions:
            if mission.row:
                mission.row.Hide()
        for position, mission in enumerate(visible[self.scrollIndex:self.scrollIndex + VISIBLE_ROWS]):
            self.__DrawRow(mission, position)
        if len(visible) > VISIBLE_ROWS:
            self.scrollBar.SetMiddleBarSize(float(VISIBLE_ROWS) / len(visible))
            self.scrollBar.Show()
        else:
            self.scrollBar.Hide()

    def __DrawRow(self, mission, position):
        if not mission.row:
            row = ui.Bar()
            row.SetParent(self.missionArea)
            row.SetSize(LIST_SIZE[0], ROW_HEIGHT - 2)
            row.iconImage = ui.ImageBox()
            row.iconImage.SetParent(row)
            row.iconImage.SetPosition(6, 6)
            row.iconImage.LoadImage(mission.icon)
            row.iconImage.Show()
            row.nameText = ui.TextLine()
            row.nameText.SetParent(row)
            row.nameText.SetPosition(64, 10)
            row.nameText.Show()
            row.progressText = ui.TextLine()
            row.progressText.SetParent(row)
            row.progressText.SetPosition(64, 32)
            row.progressText.Show()
            mission.row = row
        row = mission.row
        row.SetColor(DONE_COLOR if mission.IsDone() else ROW_COLOR)
        row.nameText.SetText(mission.name)
        row.progressText.SetText("%d / %d" % (min(mission.current, mission.total), mission.total))
        row.SetPosition(0, position * ROW_HEIGHT)
        row.Show()

    def OnScroll(self):
        visible = len(self.VisibleMissions())
        if visible <= VISIBLE_ROWS or not self.scrollBar:
            return
        self.scrollIndex = int(self.scrollBar.GetPos() * (visible - VISIBLE_ROWS) + 0.5)
        self.__Layout()

    def __Find(self, missionIndex, missionType):
        for mission in self.missions:
            if mission.index == missionIndex and mission.type == missionType:
                return mission
        return None

    def AddMission(self, missionIndex, missionType, missionInfo1, missionInfo2, missionInfo3):
        mission = self.__Find(missionIndex, missionType)
        if mission:
            mission.current, mission.total = missionInfo2, missionInfo3
            return
        titleText = GetTitleTextInfo(missionType, missionInfo1, missionInfo2)
        name = _TypeName(missionType) if 1 <= missionType <= MISSION_TYPE_COUNT else None
        if name is None:
            name = "Unknown"
        elif titleText:
            name = name % titleText if "%s" in name else name
        mission = Mission(missionIndex, missionType, name, missionInfo1, _MissionIcon(missionType, missionInfo1))
        mission.current, mission.total = missionInfo2, missionInfo3
        self.missions.append(mission)

    def UpdateMission(self, missionIndex, missionType, newProgress):
        mission = self.__Find(missionIndex, missionType)
        if not mission:
            return
        mission.current = newProgress
        if self.IsShow():
            self.__Layout()

    def AddMissionReward(self, missionIndex, missionType, rewardType, value1, value2):
        for mission in self.missions:
            if mission.index == missionIndex:
                mission.rewards.append((rewardType, value1, value2))
                return
