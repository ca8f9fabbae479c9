"""The switchbot window: the items put into the switchbot, one tab each, with the attribute rows
of every alternative of the selected item and its run state, redrawn from the `switchbot` engine
module and the player's switchbot window."""
import item
import localeInfo
import player
import switchbot
import ui

ATTR_SLOT_COUNT = 5
SKILL_DAMAGE_BONUS_MAX = 30
NORMAL_HIT_DAMAGE_BONUS_MAX = 61

# The two add-on bonus types carry their own wanted maximum; the engine's table is not asked.
ADDON_TYPES = {
    item.APPLY_NORMAL_HIT_DAMAGE_BONUS: NORMAL_HIT_DAMAGE_BONUS_MAX,
    item.APPLY_SKILL_DAMAGE_BONUS: SKILL_DAMAGE_BONUS_MAX,
}

SLOT_SIZE = 32
BORDER = 10
TITLE_HEIGHT = 32
ROW_HEIGHT = 16
ALTERNATIVE_WIDTH = 150


class SwitchbotWindow(ui.BoardWithTitleBar):
    WIDTH = BORDER * 2 + ALTERNATIVE_WIDTH * 2

    def __init__(self):
        ui.BoardWithTitleBar.__init__(self)
        self.tooltipItem = None
        self.selectedSlot = 0
        self.itemTab = None
        self.attributeTab = None
        self.attributeRows = []
        self.stateText = None
        self.__Build()

    def __del__(self):
        ui.BoardWithTitleBar.__del__(self)

    def __Build(self):
        self.AddFlag("movable")
        self.AddFlag("float")
        self.SetTitleName(localeInfo.SWITCHBOT_TITLE)
        self.SetCloseEvent(ui.__mem_func__(self.Close))

        itemTab = ui.GridSlotWindow()
        itemTab.SetParent(self)
        itemTab.SetPosition(BORDER, TITLE_HEIGHT)
        itemTab.ArrangeSlot(0, switchbot.SLOT_COUNT, 1, SLOT_SIZE, SLOT_SIZE, 0, 0)
        itemTab.SetSelectItemSlotEvent(ui.__mem_func__(self.__SelectItemTab))
        itemTab.SetOverInItemEvent(ui.__mem_func__(self.__OverInItem))
        itemTab.SetOverOutItemEvent(ui.__mem_func__(self.__OverOutItem))
        itemTab.Show()
        self.itemTab = itemTab

        attributeTab = ui.Window()
        attributeTab.SetParent(self)
        attributeTab.SetPosition(BORDER, TITLE_HEIGHT + SLOT_SIZE + BORDER)
        attributeTab.SetSize(ALTERNATIVE_WIDTH * 2, ROW_HEIGHT * (ATTR_SLOT_COUNT + 1))
        attributeTab.Show()
        self.attributeTab = attributeTab

        self.attributeRows = []
        for alternative in range(switchbot.ALTERNATIVE_COUNT):
            rows = []
            for index in range(ATTR_SLOT_COUNT):
                row = ui.TextLine()
                row.SetParent(attributeTab)
                row.SetPosition(alternative * ALTERNATIVE_WIDTH, index * ROW_HEIGHT)
                row.Show()
                rows.append(row)
            self.attributeRows.append(rows)

        stateText = ui.TextLine()
        stateText.SetParent(attributeTab)
        stateText.SetPosition(0, ATTR_SLOT_COUNT * ROW_HEIGHT)
        stateText.Show()
        self.stateText = stateText

        self.SetSize(self.WIDTH, TITLE_HEIGHT + SLOT_SIZE + BORDER * 3 + ROW_HEIGHT * (ATTR_SLOT_COUNT + 1))

    def Destroy(self):
        # Dropping the last reference destroys each native child window.
        self.attributeRows = []
        self.stateText = None
        self.attributeTab = None
        self.itemTab = None
        self.tooltipItem = None

    def SetItemToolTip(self, tooltipItem):
        self.tooltipItem = tooltipItem

    def Open(self):
        self.SetCenterPosition()
        self.Show()
        self.SetTop()
        self.RefreshSwitchbotWindow()

    def Close(self):
        self.__OverOutItem()
        self.Hide()

    def OnPressEscapeKey(self):
        self.Close()
        return True

    def GetSelectedSlot(self):
        return self.selectedSlot

    def __SelectItemTab(self, slot):
        if slot == self.selectedSlot:
            return
        self.selectedSlot = slot
        self.RefreshSwitchbotWindow()

    def __OverInItem(self, slot):
        if not self.tooltipItem:
            return
        if player.GetItemIndex(player.SWITCHBOT, slot):
            self.tooltipItem.SetInventoryItem(slot, player.SWITCHBOT)

    def __OverOutItem(self):
        if self.tooltipItem:
            self.tooltipItem.HideToolTip()

    def __RefreshItemTab(self, slot):
        if not self.itemTab:
            return
        vnum = player.GetItemIndex(player.SWITCHBOT, slot)
        count = player.GetItemCount(player.SWITCHBOT, slot)
        self.itemTab.SetItemSlot(slot, vnum, count if count > 1 else 0)

    def __RefreshAttributeTab(self):
        if not self.stateText:
            return
        slot = self.selectedSlot
        for alternative, rows in enumerate(self.attributeRows):
            for index, row in enumerate(rows):
                (applyType, value) = switchbot.GetAttribute(slot, alternative, index)
                row.SetText("%d: %d" % (applyType, value) if applyType else localeInfo.SWITCHBOT_EMPTY_ATTR)
        if switchbot.IsActive(slot):
            self.stateText.SetText(localeInfo.SWITCHBOT_ACTIVE)
        else:
            self.stateText.SetText(localeInfo.SWITCHBOT_STOP)

    def GetAttributeRowTexts(self, alternative):
        return [row.GetText() for row in self.attributeRows[alternative]]

    def GetStateText(self):
        return self.stateText.GetText() if self.stateText else ""

    def RefreshSwitchbotWindow(self):
        for slot in range(switchbot.SLOT_COUNT):
            self.__RefreshItemTab(slot)
        if self.itemTab:
            self.itemTab.RefreshSlot()
        self.__RefreshAttributeTab()

    def RefreshSwitchbotItem(self, slot):
        self.__RefreshAttributeTab()
        self.__RefreshItemTab(slot)
        if self.itemTab:
            self.itemTab.RefreshSlot()
