"""The battle pass: a window with four mission categories and one scrolling column of mission
cards, each showing its progress as text and gauge, up to three item rewards, its bonus rewards
and a completion button. The server sends the missions, their rewards and their progress; the
cards send the player's requests back as chat commands."""
from weakref import proxy

import app
import chr
import grp
import item
import net
import nonplayer
import player
import snd
import ui
import wndMgr

import _py2compat
import constInfo
import exception
import localeInfo
import uiScriptLocale
import uiToolTip

BATTLEPASS_REWARD_NONE = 0
BATTLEPASS_REWARD_ITEM = 1
BATTLEPASS_REWARD_AFFECT = 2

MISSION_CATEGORIES = {
    uiScriptLocale.BATTLE_PASS_CATEGORY_COMMON: list(range(0, 5)),
    uiScriptLocale.BATTLE_PASS_CATEGORY_STONE: [index for index in range(5, 26) if index != 14],
    uiScriptLocale.BATTLE_PASS_CATEGORY_MONSTER: list(range(26, 47)),
    uiScriptLocale.BATTLE_PASS_CATEGORY_OTHER: [],
}
CATEGORY_ORDER = [uiScriptLocale.BATTLE_PASS_CATEGORY_COMMON, uiScriptLocale.BATTLE_PASS_CATEGORY_STONE,
                  uiScriptLocale.BATTLE_PASS_CATEGORY_MONSTER, uiScriptLocale.BATTLE_PASS_CATEGORY_OTHER]

GAUGE_PATH = "battlepass/gauges/"
I3C_PATH = "battlepass/"

_ICON_PATH = "battlepass/icon/"
_TYPE_ICONS = {3: "time", 4: "level", 5: "fish", 6: "mining", 7: "delete", 8: "passive_skill", 9: "skill",
               10: "shop"}
_MISSION_ROW_HEIGHT = 62
_VISIBLE_CARDS = 6
_LIST_WIDTH = 453
_LIST_HEIGHT = 369
_SCROLL_BAR_X = 457
_REWARD_SLOTS = 3


def SplitDescription(desc, limit):
    lines = []
    line = []
    length = 0
    for word in desc.split():
        length += len(word)
        if len(line) + length > limit:
            lines.append(" ".join(line))
            length = len(word)
            line = [word]
        else:
            line.append(word)
    if line:
        lines.append(" ".join(line))
    return lines


def _IsGameMaster():
    return chr.IsGameMaster(player.GetMainCharacterIndex())


class ListBoxMissions(ui.Window):
    """The column of mission cards: unfinished ones above finished ones, filtered by category,
    moved by the window's scroll offset."""

    class Item(ui.Window):
        """One mission card."""

        def __init__(self, mission_index, mission_type, missionImage):
            ui.Window.__init__(self)
            self.SetWindowName("ListBoxMissions_Item")
            self.bIsSelected = False
            self.missionIndex = mission_index
            self.missionId = mission_type
            self.percentActual = 0
            self.percentTotal = 0
            self.rewardCount = 0
            self.missionInfo1 = 0
            self.xBase = 0
            self.yBase = 0
            self.tooltipItem = uiToolTip.ItemToolTip()
            self.tooltipItem.Hide()
            self.listImages = []
            self.rewardList = [[0, 0, 0] for _ in range(_REWARD_SLOTS)]
            self.rewardSlotWindow = None
            self.rewardPlaceholders = []
            self.applyRewards = []
            self.applyTooltip = None

            self.bgImage = self.__Image(self, 0, 0, I3C_PATH + "list-n.png")
            self.bgGauge = self.__Image(self.bgImage, 56, 45, GAUGE_PATH + "large_background.png")
            self.bgGaugeFull = self.__Image(self.bgGauge, 8, 2, GAUGE_PATH + "large_green.png")
            self.bgGaugeFull.SetWindowName("gaugeFull")

            completeButton = ui.Button()
            completeButton.SetParent(self)
            completeButton.SetPosition(418, 16)
            completeButton.SetUpVisual(I3C_PATH + "btn2-n.png")
            completeButton.SetOverVisual(I3C_PATH + "btn2-h.png")
            completeButton.SetDownVisual(I3C_PATH + "btn2-d.png")
            completeButton.SetToolTipText(uiScriptLocale.BATTLE_PASS_ITEM)
            completeButton.SAFE_SetEvent(self.__OnClickComplete)
            completeButton.Show()
            self.completeButton = completeButton

            slotWindow = ui.GridSlotWindow()
            slotWindow.SetParent(self)
            slotWindow.SetPosition(283, 14)
            slotWindow.ArrangeSlot(0, _REWARD_SLOTS, 1, 32, 32, 0, 0)
            slotWindow.SetSlotStyle(wndMgr.SLOT_STYLE_NONE)
            slotWindow.SetOverInItemEvent(ui.__mem_func__(self.OverInItem))
            slotWindow.SetOverOutItemEvent(ui.__mem_func__(self.OverOutItem))
            slotWindow.SetSelectItemSlotEvent(ui.__mem_func__(self.SelectItemSlot))
            if app.QEL_ENABLE_CHEST_DROP_INFO:
                slotWindow.SetUnselectItemSlotEvent(ui.__mem_func__(self.UnselectItemSlot))
            slotWindow.Show()
            self.rewardSlotWindow = slotWindow
            for i in range(_REWARD_SLOTS):
                placeholder = ui.ExpandedImageBox()
                placeholder.SetParent(slotWindow)
                placeholder.SetPosition(32 * i, 0)
                placeholder.LoadImage("d:/quor vuva/ui/pet/skill_button/skill_enable_button.sub")
                placeholder.Show()
                self.rewardPlaceholders.append(placeholder)

            applyIcon = ui.ImageBox()
            applyIcon.SetParent(self)
            applyIcon.SetPosition(385, 16)
            applyIcon.LoadImage("battlepass/efsun_n.png")
            applyIcon.SAFE_SetStringEvent("MOUSE_OVER_IN", self.__ShowApplyTooltip)
            applyIcon.SAFE_SetStringEvent("MOUSE_OVER_OUT", self.__HideApplyTooltip)
            applyIcon.Hide()
            self.applyIcon = applyIcon

            self.overlayImage = self.__Image(self, 0, 0, "battlepass/mission_overlay.png")
            self.overlayImage.Hide()
            self.listImages = [self.bgImage, self.bgGauge, self.bgGaugeFull, self.overlayImage]

            self.missionName = self.__Text(65, 6)
            self.missionName.SetPackedFontColor(grp.GenerateColor(0.949, 0.9058, 0.7568, 1.0))
            self.progressText = self.__Text(65, 26)

            self.itemImage = ui.ExpandedImageBox()
            self.itemImage.SetParent(self.bgImage)
            self.itemImage.SetPosition(0, 0)
            self.itemImage.LoadImage(missionImage)
            # The toolkit logs a picture it cannot load and leaves the box empty instead of
            # raising, so an empty box is the failed load that takes the fallback icon.
            if self.itemImage.GetWidth() == 0:
                self.itemImage.LoadImage(_ICON_PATH + "image.png")
            self.itemImage.Show()

        @staticmethod
        def __Image(parent, x, y, path):
            image = ui.ExpandedImageBox()
            image.SetParent(parent)
            image.AddFlag("not_pick")
            image.SetPosition(x, y)
            image.LoadImage(path)
            image.Show()
            return image

        def __Text(self, x, y):
            text = ui.TextLine()
            text.SetParent(self.bgImage)
            text.SetPosition(x, y)
            text.SetOutline()
            text.SetText("")
            text.Show()
            return text

        def __del__(self):
            ui.Window.__del__(self)
            self.bIsSelected = False
            self.missionId = self.missionIndex = self.percentActual = self.percentTotal = 0
            self.rewardCount = self.missionInfo1 = self.xBase = self.yBase = 0
            self.missionName = self.progressText = self.tooltipItem = self.itemImage = None
            self.completeButton = self.applyIcon = self.applyTooltip = None
            self.applyRewards = []
            self.listImages = []
            self.rewardList = [[0, 0, 0] for _ in range(_REWARD_SLOTS)]
            self.rewardSlotWindow = None
            self.rewardPlaceholders = []

        def __OnClickComplete(self):
            if self.percentActual < self.percentTotal:
                net.SendChatPacket("/complate_misson {} {}".format(self.missionIndex, self.percentTotal))

        def __ShowApplyTooltip(self):
            self.applyIcon.LoadImage("battlepass/efsun_h.png")
            tooltip = uiToolTip.ToolTip()
            tooltip.SetTitle(uiScriptLocale.BATTLE_PASS_BONUS)
            gap = 6
            for x, (affect, value) in enumerate(self.applyRewards):
                if int(affect) <= 0 and int(value) <= 0:
                    continue
                bonusText = uiToolTip.ItemToolTip.AFFECT_DICT.get(int(affect))
                if bonusText is None:
                    continue
                if x > 0:
                    gap = 2
                tooltip.AppendSpace(gap)
                tooltip.AutoAppendTextLine("|cFFB0DFB4" + bonusText(int(value)))
            tooltip.AlignHorizonalCenter()
            tooltip.SetTop()
            tooltip.Show()
            self.applyTooltip = tooltip

        def __HideApplyTooltip(self):
            self.applyIcon.LoadImage("battlepass/efsun_n.png")
            if self.applyTooltip is not None and self.applyTooltip.IsShow():
                self.applyTooltip.Hide()
            self.applyTooltip = None

        def UpdateProgressText(self):
            if self.missionId == 3:
                current = localeInfo.SecondToDHMS(self.percentActual * 60)
                total = localeInfo.SecondToDHMS(self.percentTotal * 60)
            else:
                current = localeInfo.NumberToString(self.percentActual)
                total = localeInfo.NumberToString(self.percentTotal)
            self.progressText.SetText(uiScriptLocale.BATTLE_PASS_MISSION_INFORMATION_COUNT % (current, total))

        def __ItemReward(self, slotIndex):
            if slotIndex >= len(self.rewardList):
                return None
            reward = self.rewardList[slotIndex]
            if reward[0] != BATTLEPASS_REWARD_ITEM or reward[1] == 0:
                return None
            return reward

        def OverInItem(self, slotIndex):
            tooltip = self.tooltipItem
            if tooltip is None:
                return
            tooltip.ClearToolTip()
            reward = self.__ItemReward(slotIndex)
            if reward is None:
                return
            vnum = reward[1]
            tooltip.AddItemData(vnum, varekSlot=[0] * player.VAREK_SOCKET_MAX_NUM)
            if app.QEL_ENABLE_CHEST_DROP_INFO:
                item.SelectItem(vnum)
                if item.GetItemType() in (item.ITEM_TYPE_GIFTBOX, item.ITEM_TYPE_GACHA) and \
                        item.HasDropInfo(vnum, True):
                    tooltip.AppendSpace(10)
                    tooltip.AppendTextLine(localeInfo.CHEST_DROP_INFO, tooltip.NORMAL_COLOR)
                if item.HasDropInfo(vnum, False):
                    tooltip.AppendSpace(10)
                    tooltip.AppendTextLine(localeInfo.CHEST_BASE_DROP_INFO, tooltip.NORMAL_COLOR)
            if app.ENABLE_ZUBSHOP_RENEWAL:
                tooltip.AppendSpace(5)
                tooltip.AppendTextLine(localeInfo.ZUBRAK_INFO)
            if _IsGameMaster():
                item.SelectItem(vnum)
                if item.GetItemType() != item.ITEM_TYPE_VAREK:
                    tooltip.AppendSpace(5)
                    tooltip.AppendTextLine(localeInfo.GM_DROP_TOOLTIP)
            tooltip.ShowToolTip()

        def OverOutItem(self):
            if self.tooltipItem is not None:
                self.tooltipItem.HideToolTip()

        def UnselectItemSlot(self, slotIndex):
            reward = self.__ItemReward(slotIndex)
            if reward is None:
                return
            vnum = reward[1]
            interface = constInfo.GetInterfaceInstance()
            if not interface:
                return
            alt = app.IsPressed(app.DIK_LALT)
            shift = app.IsPressed(app.DIK_LSHIFT)
            control = app.IsPressed(app.DIK_LCONTROL)
            if app.QEL_ENABLE_CHEST_DROP_INFO:
                if alt and not shift:
                    if item.HasDropInfo(vnum, True):
                        interface.OpenChestDropWindow(vnum, True)
                    return
                if control and shift:
                    if item.HasDropInfo(vnum, False):
                        interface.OpenChestDropWindow(vnum, False)
                    return
            if app.ENABLE_ZUBSHOP_RENEWAL and alt and shift:
                item.SelectItem(vnum)
                interface.InstantSearch(item.GetItemName())

        def SelectItemSlot(self, slotIndex):
            if not _IsGameMaster():
                return
            reward = self.__ItemReward(slotIndex)
            if reward is None:
                return
            vnum, count = reward[1], reward[2]
            item.SelectItem(vnum)
            if item.GetItemType() != item.ITEM_TYPE_VAREK:
                net.SendChatPacket("/i {} {}".format(vnum, count))

        def SetBasePosition(self, x, y):
            self.xBase = x
            self.yBase = y

        def GetBasePosition(self):
            return (self.xBase, self.yBase)

        def GetMissionIndex(self):
            return self.missionIndex

        def GetMissionId(self):
            return self.missionId

        def OnMouseLeftButtonUp(self):
            snd.PlaySound("sound/ui/click.wav")
            self.Select()

        def Select(self):
            self.bIsSelected = True
            self.parent.SetSelectedMission(self.missionIndex, self.missionId)
            if self.listImages:
                self.listImages[0].LoadImage(I3C_PATH + "list-n.png")

        def Deselect(self):
            self.bIsSelected = False
            if self.listImages:
                self.listImages[0].LoadImage(I3C_PATH + "list-n.png")

        def SetProgress(self, progressActual, pregressTotal):
            self.percentActual = progressActual
            self.percentTotal = pregressTotal
            self.UpdateGauge()
            self.UpdateProgressText()

        def UpdateProgress(self, newProgress):
            self.percentActual = newProgress
            self.UpdateGauge()
            self.UpdateProgressText()
            return self.IsCompleted()

        def UpdateGauge(self):
            done = self.percentActual >= self.percentTotal
            for image in self.listImages:
                if image.GetWindowName() != "gaugeFull":
                    continue
                if done:
                    image.LoadImage(GAUGE_PATH + "large_green.png")
                elif self.percentActual <= self.percentTotal // 2:
                    image.LoadImage(GAUGE_PATH + "large_blue.png")
                else:
                    image.LoadImage(GAUGE_PATH + "large_yellow.png")
            if done:
                self.listImages[3].Show()
                self.completeButton.Hide()
            else:
                self.listImages[3].Hide()
                self.completeButton.Show()

        def IsCompleted(self):
            return self.percentActual >= self.percentTotal

        def SetMissionName(self, missionName):
            if self.missionName:
                self.missionName.SetText(missionName)

        def SetMissionInfo1(self, missionInfo):
            self.missionInfo1 = missionInfo

        def GetMissionInfo(self):
            return (self.missionName.GetText(), self.missionInfo1, self.percentActual, self.percentTotal)

        def AddMissionReward(self, rewardType, value1, value2):
            if rewardType == BATTLEPASS_REWARD_ITEM and value1 > 0 and value2 > 0:
                if 0 <= self.rewardCount < _REWARD_SLOTS:
                    self.rewardSlotWindow.SetItemSlot(self.rewardCount, value1, value2)
                    self.rewardList[self.rewardCount] = [rewardType, value1, value2]
                    self.rewardPlaceholders[self.rewardCount].Hide()
                    self.rewardCount += 1
                    self.rewardSlotWindow.RefreshSlot()
            elif rewardType == BATTLEPASS_REWARD_AFFECT and value1 > 0:
                self.applyRewards.append((value1, value2))
                self.applyIcon.Show()

        def Show(self):
            ui.Window.Show(self)

        def SetParent(self, parent):
            ui.Window.SetParent(self, parent)
            self.parent = proxy(parent)
            if app.__KW_CLIP_MASK__:
                self.__ApplyClipMask(parent)

        def __ApplyClipMask(self, maskWindow):
            try:
                self.SetClippingMaskWindow(maskWindow)
                for image in self.listImages:
                    image.SetClippingMaskWindow(maskWindow)
                for part in (self.itemImage, self.missionName, self.progressText, self.completeButton,
                             self.rewardSlotWindow):
                    if part:
                        part.SetClippingMaskWindow(maskWindow)
                for placeholder in self.rewardPlaceholders:
                    placeholder.SetClippingMaskWindow(maskWindow)
                if self.applyIcon:
                    self.applyIcon.SetClippingMaskWindow(maskWindow)
            except Exception:
                # Clipping is drawing only: a part left unmasked must not stop the card.
                return

        def OnUpdate(self):
            pass

        def OnRender(self):
            if app.__KW_CLIP_MASK__:
                for image in self.listImages:
                    if image.GetWindowName() == "gaugeFull" and image.IsShow():
                        percentage = min(float(self.percentActual) / max(self.percentTotal, 1), 1.0)
                        image.SetRenderingRect(0, 0, percentage - 1.0, 0)
                return
            self.__RenderClipped()

        def __RenderClipped(self):
            xList, yList = self.parent.GetGlobalPosition()
            listRight = xList + self.parent.GetWidth()
            listBottom = yList + self.parent.GetHeight()
            for image in self.listImages:
                if not image.IsShow():
                    continue
                if image.GetWindowName() == "gaugeFull":
                    if self.percentTotal == 0:
                        self.percentTotal = 1
                    percentage = min(float(self.percentActual) / self.percentTotal, 1.0)
                    self.itemImage.SetClipRect(xList, yList, listRight, listBottom)
                    image.SetClipRect(0.0, yList, percentage - 1.0, listBottom, True)
                else:
                    self.itemImage.SetClipRect(xList, yList, listRight, listBottom)
                    image.SetClipRect(xList, yList, listRight, listBottom)
            for text in (self.missionName, self.progressText):
                if text:
                    self.__ShowInside(text, text.GetTextSize()[1], yList, listBottom)
            if self.completeButton and self.percentActual < self.percentTotal:
                self.__ShowInside(self.completeButton, self.completeButton.GetHeight(), yList, listBottom)
            if self.applyIcon and self.applyRewards:
                self.__ShowInside(self.applyIcon, self.applyIcon.GetHeight(), yList, listBottom)
            if self.rewardSlotWindow:
                self.__ShowInside(self.rewardSlotWindow, 32, yList, listBottom)

        @staticmethod
        def __ShowInside(part, height, top, bottom):
            y = part.GetGlobalPosition()[1]
            if y + height <= top or y >= bottom:
                part.Hide()
            else:
                part.Show()

    def __init__(self):
        ui.Window.__init__(self)
        self.SetWindowName("ListBoxMissions")
        self.missions = []
        self.selectedMission = -1
        self.filteredIndices = None
        self.globalParent = None

    def __del__(self):
        ui.Window.__del__(self)
        self.missions = []
        self.selectedMission = -1
        self.filteredIndices = None
        self.globalParent = None

    def _IsVisible(self, mission):
        return self.filteredIndices is None or mission.GetMissionIndex() in self.filteredIndices

    def __Visible(self):
        return [mission for mission in self.missions if self._IsVisible(mission)]

    def SetFilter(self, missionIndices):
        self.filteredIndices = None if missionIndices is None else set(missionIndices)
        self._RepositionMissions()

    def _RepositionMissions(self):
        y = 0
        for mission in self.missions:
            if self._IsVisible(mission):
                mission.SetPosition(0, y)
                mission.SetBasePosition(0, y)
                mission.Show()
                y += mission.GetHeight()
            else:
                mission.Hide()

    def GetScrollableHeight(self):
        return sum(mission.GetHeight() for mission in self.__Visible()) - self.GetHeight()

    def GetFirstVisibleItemHeight(self):
        visible = self.__Visible()
        return visible[0].GetHeight() if visible else 0

    def GetVisibleMissionCount(self):
        return len(self.__Visible())

    def SelectMissionByPage(self):
        target = self.selectedMission
        visible = self.__Visible()
        if not visible:
            return
        if target == -1 or not any(mission.GetMissionIndex() == target for mission in visible):
            target = visible[0].GetMissionIndex()
        for mission in self.missions:
            if self._IsVisible(mission) and mission.GetMissionIndex() == target:
                mission.Select()
            else:
                mission.Deselect()

    def SetSelectedMission(self, missionIndex, missionId):
        self.selectedMission = missionIndex
        for mission in self.missions:
            if mission.GetMissionIndex() != missionIndex:
                mission.Deselect()

    def GetSelectedMission(self):
        return self.selectedMission

    def __Find(self, missionIndex):
        for mission in self.missions:
            if mission.GetMissionIndex() == missionIndex:
                return mission
        return None

    def HaveMission(self, missionIndex, missionId):
        return self.__Find(missionIndex) is not None

    def GetMissionInfo(self, mission_index):
        mission = self.__Find(mission_index)
        return mission.GetMissionInfo() if mission else (0, 0, 0, 0)

    def GetMissionType(self, mission_index):
        mission = self.__Find(mission_index)
        return mission.GetMissionId() if mission else -1

    def GetMissionCount(self):
        return len(self.missions)

    def SetProgress(self, missionIndex, progressActual, pregressTotal):
        mission = self.__Find(missionIndex)
        if mission:
            mission.SetProgress(progressActual, pregressTotal)
            self.SortMissionsByCompletion()

    def UpdateProgress(self, missionIndex, newProgress):
        mission = self.__Find(missionIndex)
        if mission and mission.UpdateProgress(newProgress):
            self.SortMissionsByCompletion()

    def SortMissionsByCompletion(self):
        self.missions.sort(key=lambda mission: (mission.IsCompleted(), mission.GetMissionIndex()))
        self._RepositionMissions()

    def AddMissionReward(self, missionIndex, rewardType, value1, value2):
        for mission in self.missions:
            if mission.GetMissionIndex() == missionIndex:
                mission.AddMissionReward(rewardType, value1, value2)

    def SetGlobalParent(self, parent):
        self.globalParent = proxy(parent)

    def OnMouseWheel(self, nLen):
        if self.globalParent is not None:
            return self.globalParent.OnMouseWheel(nLen)
        return False

    def OnScrollPixel(self, pixelOffset):
        for mission in self.__Visible():
            xBase, yBase = mission.GetBasePosition()
            mission.SetPosition(xBase, yBase - pixelOffset)

    def AppendMission(self, itemHeight, mission_index, mission_type, missionName, missionInfo1, missionImage):
        card = self.Item(mission_index, mission_type, missionImage)
        card.SetParent(self)
        card.SetSize(self.GetWidth() - 3, itemHeight)
        card.SetMissionName(missionName)
        card.SetMissionInfo1(missionInfo1)
        if not self.missions:
            y = 0
        else:
            last = self.missions[-1]
            y = last.GetLocalPosition()[1] + last.GetHeight()
        card.SetPosition(0, y)
        card.SetBasePosition(0, y)
        self.missions.append(card)

    def ShowAllMissions(self):
        self._RepositionMissions()

    def ClearAll(self):
        self.missions = []
        self.selectedMission = -1


class BattlePassWindow(ui.ScriptWindow):
    def __init__(self):
        self.scrollBarPos = 0.0
        self.scrollIndex = 0
        self.activeCategory = CATEGORY_ORDER[0]
        self.categoryButtons = {}
        ui.ScriptWindow.__init__(self)
        self.__LoadWindow()

    def __del__(self):
        ui.ScriptWindow.__del__(self)

    def Show(self):
        ui.ScriptWindow.Show(self)

    def Close(self):
        self.Hide()

    def Destroy(self):
        ui.ScriptWindow.__del__(self)
        self.__ClearAll()

    def __LoadWindow(self):
        if app.QEL_ENABLE_ANIMATED_WINDOW:
            self.AddFlag("animate_up")
        try:
            ui.PythonScriptLoader().LoadScriptFile(self, "UIScript/BattlePassExtendedWindow.py")
        except Exception:
            exception.Abort("uiBattlePassExtended.Open.BattlePassExtendedWindow.py")
            return
        try:
            board = self.GetChild("board")
            board.SetCloseEvent(ui.__mem_func__(self.Close))
            board.SetTitleName(uiScriptLocale.BATTLE_PASS_TITLE)
            self.missionNameDict = {n: {"name": getattr(uiScriptLocale, "BATTLE_PASS_TYPENAME_%d" % n)}
                                    for n in range(1, 11)}
            for i, category in enumerate(CATEGORY_ORDER):
                button = self.GetChild("btn_category_%d" % i)
                button.SetEvent(ui.__mem_func__(self.__OnCategoryClick), category)
                self.categoryButtons[category] = button
            self.categoryButtons[self.activeCategory].Disable()
            border = self.GetChild("BorderMissions")
            scrollBar = ui.ScrollBarBrown()
            scrollBar.SetParent(border)
            scrollBar.SetScrollEvent(ui.__mem_func__(self.OnScroll))
            scrollBar.SetScrollBarSize(_LIST_HEIGHT)
            scrollBar.SetMiddleBarSize(0.5263157894736842)
            scrollBar.SetPosition(_SCROLL_BAR_X, 0)
            scrollBar.Show()
            self.scrollBar = scrollBar
            missionList = ListBoxMissions()
            missionList.SetParent(border)
            missionList.SetGlobalParent(self)
            missionList.SetPosition(0, 0)
            missionList.SetSize(_LIST_WIDTH, _LIST_HEIGHT)
            missionList.Show()
            self.missionList = missionList
        except Exception:
            exception.Abort("uiBattlePassExtended.LoadWindow.BindObject")

    def __SetButtons(self, category):
        for text, button in self.categoryButtons.items():
            if text == category:
                button.Disable()
            else:
                button.Enable()

    def __ShowScrollBarForCount(self):
        if self.missionList.GetVisibleMissionCount() <= _VISIBLE_CARDS:
            self.scrollBar.Hide()
        else:
            self.scrollBar.Show()

    def __OnCategoryClick(self, category):
        self.activeCategory = category
        self.__SetButtons(category)
        self.missionList.SetFilter(MISSION_CATEGORIES.get(category, []))
        self.scrollIndex = 0
        self.scrollBar.SetPos(0.0)
        self.__ShowScrollBarForCount()

    def RefreshBattlePass(self):
        self.missionList.SetFilter(MISSION_CATEGORIES.get(self.activeCategory, []))
        self.__ShowScrollBarForCount()
        self.scrollBar.SetPos(self.scrollBarPos)
        self.missionList.SelectMissionByPage()

    def GetTitleTextInfo(self, mission_type, mission_condition, total_value):
        if mission_type == 3:
            return localeInfo.SecondToDHMS(total_value * 60)
        if mission_type == 4:
            return str(total_value)
        if mission_type == 7:
            if mission_condition > 0:
                item.SelectItem(mission_condition)
                return item.GetItemName()
            return ""
        if mission_type == 1:
            if mission_condition != 0:
                return nonplayer.GetMonsterName(mission_condition)
            return uiScriptLocale.BATTLE_PASS_NONE_COND_TITLE_MOB
        return None

    @staticmethod
    def __MissionIcon(mission_type, info_value):
        if mission_type in (1, 2) and info_value > 0:
            return _ICON_PATH + "%d.png" % info_value
        if mission_type in _TYPE_ICONS:
            return _ICON_PATH + _TYPE_ICONS[mission_type] + ".png"
        return _ICON_PATH + "chat.png"

    def AddMission(self, mission_index, mission_type, info_value, current_value, total_value):
        if self.missionList.HaveMission(mission_index, mission_type):
            self.missionList.SetProgress(mission_index, total_value, current_value)
            return
        titleText = self.GetTitleTextInfo(mission_type, info_value, current_value)
        if mission_type in self.missionNameDict:
            name = self.missionNameDict[mission_type]["name"]
            if titleText:
                name = name % titleText
        else:
            name = "Unknown"
        self.missionList.AppendMission(_MISSION_ROW_HEIGHT, mission_index, mission_type, name, info_value,
                                       self.__MissionIcon(mission_type, info_value))
        self.missionList.SetProgress(mission_index, total_value, current_value)

    def AddMissionReward(self, missionIndex, missionType, rewardType, value1, value2):
        if self.missionList:
            self.missionList.AddMissionReward(missionIndex, rewardType, value1, value2)

    def UpdateMission(self, missionIndex, mission_type, current_value):
        if self.missionList.HaveMission(missionIndex, mission_type):
            self.missionList.UpdateProgress(missionIndex, current_value)

    def __ClearAll(self):
        if self.missionList:
            self.missionList.ClearAll()
        self.scrollBarPos = 0.0
        self.scrollIndex = 0
        self.activeCategory = CATEGORY_ORDER[0]
        self.__SetButtons(self.activeCategory)

    def __GetMaxScrollIndex(self):
        step = self.missionList.GetFirstVisibleItemHeight()
        if step <= 0:
            return 0
        scrollable = self.missionList.GetScrollableHeight()
        if scrollable <= 0:
            return 0
        return scrollable // step

    def __ApplyScroll(self):
        step = self.missionList.GetFirstVisibleItemHeight()
        offset = self.scrollIndex * step
        self.missionList.OnScrollPixel(offset)
        scrollable = self.missionList.GetScrollableHeight()
        if scrollable > 0:
            self.scrollBar.SetPos(float(offset) / scrollable)

    def OnScroll(self):
        missionList = getattr(self, "missionList", None)
        if not missionList:
            return
        scrollable = missionList.GetScrollableHeight()
        step = missionList.GetFirstVisibleItemHeight()
        if scrollable <= 0 or step <= 0:
            return
        pixel = self.scrollBar.GetPos() * scrollable
        index = int(_py2compat.round_half_away(pixel / step))
        index = max(0, min(index, self.__GetMaxScrollIndex()))
        self.scrollIndex = index
        missionList.OnScrollPixel(self.scrollIndex * step)

    def OnMouseWheel(self, nLen):
        if not self.scrollBar or not self.scrollBar.IsShow():
            return False
        maxIndex = self.__GetMaxScrollIndex()
        if maxIndex > 0:
            if nLen > 0:
                self.scrollIndex = max(0, self.scrollIndex - 1)
            else:
                self.scrollIndex = min(self.scrollIndex + 1, maxIndex)
            self.__ApplyScroll()
        return True

    def OnPressEscapeKey(self):
        self.Close()
        return True
