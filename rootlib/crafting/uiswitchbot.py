"""The switchbot: the player puts up to five items into its item tabs, describes for each the
bonuses it should end up with (two alternatives of five wanted bonuses), starts and stops the
server's attribute switching per item, and saves, loads and deletes named sets of wanted bonuses
in "Temp/switchbot.inf". The server does the rolling; the wanted bonuses live in the engine's
switchbot store."""
import dbg
import constInfo
import app
import ime
import item
import grp
import net
import ui
from uiToolTip import ItemToolTip
import player
import mouseModule
import uiCommon
import localeInfo
import wndMgr
import pickle
import switchbot

import io
import os

import exception
import _py2compat

# The saved sets are written and read through the plain-data helpers, never by pickle.load.
_IMPORTED_ONLY = (pickle,)

Adress = "switchbot/"

COLOR_INACTIVE = grp.GenerateColor(1.0, 0.0, 0.0, 0.2)
COLOR_ACTIVE = grp.GenerateColor(1.0, 0.6, 0.1, 0.2)
COLOR_FINISHED = grp.GenerateColor(0.0, 1.0, 0.0, 0.2)
COLOR_SELECTED = grp.GenerateColor(1.0, 1.0, 1.0, 1.0)

SKILL_DAMAGE_BONUS_MAX = 30
NORMAL_HIT_DAMAGE_BONUS_MAX = 61
# The search list offers the two add-on bonuses in this order: normal hit damage, then skill damage.
ADDON_TYPES = {
    item.APPLY_NORMAL_HIT_DAMAGE_BONUS: NORMAL_HIT_DAMAGE_BONUS_MAX,
    item.APPLY_SKILL_DAMAGE_BONUS: SKILL_DAMAGE_BONUS_MAX,
}

BOARD_WIDTH = 400
INPUT_HEIGHT = 27
BORDER_SPACE = 8
BORDER_SPACE_TOP = 30
ITEM_TAB_NAME_BOX_HEIGHT = 20
ITEM_TAB_SPACE = 2
ITEM_TAB_WIDTH = (BOARD_WIDTH - BORDER_SPACE * 2) // switchbot.SLOT_COUNT + 1 - ITEM_TAB_SPACE
TOP_PANEL_HEIGHT = BORDER_SPACE * 2 + 96 + ITEM_TAB_NAME_BOX_HEIGHT
TOP_PANEL_WIDTH = BOARD_WIDTH - BORDER_SPACE * 2
MAIN_PANEL_WIDTH = BOARD_WIDTH - BORDER_SPACE * 2
MAIN_PANEL_HEIGHT = INPUT_HEIGHT * 6
BOT_PANEL_HEIGHT = 40
BOT_PANEL_WIDTH = BOARD_WIDTH - BORDER_SPACE * 2
ATTR_SLOT_COUNT = 5
BOARD_HEIGHT = BORDER_SPACE_TOP + TOP_PANEL_HEIGHT + MAIN_PANEL_HEIGHT + BOT_PANEL_HEIGHT + BORDER_SPACE

# The saved configurations: one pickled dictionary, read only as plain data and only up to this
# size; a save replaces the whole file at once.
_CONFIGURATION_FILE = "Temp/switchbot.inf"
_CONFIGURATION_FILE_LIMIT = 256 * 1024

_PUBLIC = "d:/quor vuva/ui/public/"


def GetAffectString(affectType, affectValue):
    if not affectType:
        return None
    try:
        return ItemToolTip.AFFECT_DICT[affectType](affectValue)
    except TypeError:
        return "UNKNOWN_VALUE[{}] {}".format(affectType, affectValue)
    except KeyError:
        return "UNKNOWN_TYPE[{}] {}".format(affectType, affectValue)


def _SetImages(button, stem, disabled):
    button.SetUpVisual(Adress + stem + "_01.sub")
    button.SetOverVisual(Adress + stem + "_02.sub")
    button.SetDownVisual(Adress + stem + "_03.sub")
    button.SetDisableVisual(Adress + stem + disabled)


def _Child(kind, parent, x=0, y=0, width=None, height=None):
    widget = kind()
    widget.SetParent(parent)
    if width is not None:
        widget.SetSize(width, height)
    widget.SetPosition(x, y)
    return widget


def _FitListToScrollbar(window, count, view, itemHeight):
    """Sizes the window's list container and items to leave room for the scroll bar while the
    count of items exceeds the view, and shows the scroll bar then, sized to the visible share."""
    if count > view:
        width = window.GetWidth() - 2 * BORDER_SPACE - 20
    else:
        width = window.GetWidth() - 2 * BORDER_SPACE
    window.container.SetSize(width, window.container.GetHeight())
    window.listBox.SetItemSize(width - 4, itemHeight)
    if count > view:
        window.scrollBar.SetMiddleBarSize(min(1.0, float(view) / count))
        window.scrollBar.Show()
    else:
        window.scrollBar.Hide()


def _AddonTypeOf(slot):
    return player.GetItemAttribute(player.SWITCHBOT, slot, 0)[0]


class SwitchbotItemTab(ui.ThinBoardCircle):
    def __init__(self, slot_num, isAttrSlot=False):
        ui.ThinBoardCircle.__init__(self)
        self.slot_num = slot_num
        self.isAttrSlot = isAttrSlot
        self.__Initialize()
        self.__LoadItemTab()
        self.__BindEvents()

    def __del__(self):
        ui.ThinBoardCircle.__del__(self)

    def __Initialize(self):
        self.tooltipItem = None
        self.onSelectEvent = None
        self.statusBar = None
        self.itemSlot = None
        self.selectButton = None
        self.lastSelectAlpha = 255
        self.lastSelectAlphaDir = 1

    def __LoadItemTab(self):
        if self.isAttrSlot:
            self.SetSize(42, 40)
            bar, box = (38, 36), (40, 40)
        else:
            self.SetSize(ITEM_TAB_WIDTH, TOP_PANEL_HEIGHT)
            bar, box = (ITEM_TAB_WIDTH - 4, TOP_PANEL_HEIGHT - 4), (ITEM_TAB_WIDTH - 2, TOP_PANEL_HEIGHT - 2)
        self.statusBar = _Child(ui.Bar, self, 2, 2, *bar)
        self.selectBox = _Child(ui.Box, self, 1, 1, *box)
        self.selectBox.SetColor(COLOR_SELECTED)

        if not self.isAttrSlot:
            self.selectButton = _Child(ui.RadioButton, self, 0, 5)
            _SetImages(self.selectButton, "btn_small", "_01.sub")
            self.selectButton.SetWindowHorizontalAlignCenter()
            self.selectButton.SetText(str(self.slot_num + 1))
            self.selectButton.Show()

        self.itemSlot = ui.GridSlotWindow()
        self.itemSlot.SetParent(self)
        if self.isAttrSlot:
            self.itemSlot.ArrangeSlot(0, 1, 1, 32, 32, 0, 0)
            self.itemSlot.SetPosition(5, 4)
        else:
            self.itemSlot.ArrangeSlot(0, 1, 3, 32, 32, 0, 0)
            self.itemSlot.SetWindowHorizontalAlignCenter()
            self.itemSlot.SetPosition(0, 30)
        self.itemSlot.SetSlotBaseImage(_PUBLIC + "slot_base.sub", 1.0, 1.0, 1.0, 1.0)
        self.itemSlot.Show()

    def __BindEvents(self):
        self.itemSlot.SetOverInItemEvent(ui.__mem_func__(self.OverInItem))
        self.itemSlot.SetOverOutItemEvent(ui.__mem_func__(self.OverOutItem))
        self.itemSlot.SetUnselectItemSlotEvent(ui.__mem_func__(self.UseItemSlot))
        self.itemSlot.SetUseSlotEvent(ui.__mem_func__(self.UseItemSlot))
        if not self.isAttrSlot:
            self.itemSlot.SetSelectEmptySlotEvent(ui.__mem_func__(self.SelectEmptySlot))
            self.itemSlot.SetSelectItemSlotEvent(ui.__mem_func__(self.SelectItemSlot))
            self.selectButton.SetEvent(ui.__mem_func__(self.__OnSelectButtonClick))

    def Destroy(self):
        self.tooltipItem = 0
        self.onSelectEvent = 0
        self.statusBar = 0
        self.itemSlot = 0
        self.selectButton = 0
        self.lastSelectAlpha = 0
        self.lastSelectAlphaDir = 0
        self.selectBox = 0
        ui.ThinBoardCircle.Destroy(self)

    def SetItemToolTip(self, tooltipItem):
        self.tooltipItem = tooltipItem

    def OnPlacedItem(self, slot_num):
        pass

    def OverOutItem(self):
        self.itemSlot.SetUsableItem(False)
        if self.tooltipItem:
            self.tooltipItem.HideToolTip()

    def OverInItem(self, overSlotPos):
        self.itemSlot.SetUsableItem(True)
        if self.IsEmpty():
            return
        if self.tooltipItem:
            self.tooltipItem.ClearToolTip()
        vnum = player.GetItemIndex(player.SWITCHBOT, self.slot_num)
        if not self.isAttrSlot and self.IsActive() and self.tooltipItem:
            self.tooltipItem.SetSwitchBotItem(vnum)
            self.tooltipItem.ShowToolTip()
            return
        sockets = [player.GetItemVarekSocket(player.SWITCHBOT, self.slot_num, i)
                   for i in range(player.VAREK_SOCKET_MAX_NUM)]
        attributes = [player.GetItemAttribute(player.SWITCHBOT, self.slot_num, i)
                      for i in range(player.ATTRIBUTE_SLOT_MAX_NUM)]
        if self.tooltipItem:
            if self.isAttrSlot:
                item.SelectItem(vnum)
                self.tooltipItem.AddItemData_Offline(vnum, item.GetItemDescription(), item.GetItemSummary(),
                                                     sockets, attributes)
            else:
                self.tooltipItem.AddItemData(vnum, sockets, attributes)
            self.tooltipItem.ShowToolTip()

    def SelectEmptySlot(self, selectedSlotPos):
        if constInfo.GET_ITEM_QUESTION_DIALOG_STATUS() == 1:
            return
        controller = mouseModule.mouseController
        if player.GetItemIndex(player.SWITCHBOT, self.slot_num) != 0:
            controller.DeattachObject()
            return
        if not controller.isAttached():
            return
        slotType = controller.GetAttachedType()
        cell = controller.GetAttachedSlotNumber()
        count = controller.GetAttachedItemCount()
        window = player.SlotTypeToInvenType(slotType)
        (attrType, attrValue) = player.GetItemAttribute(window, cell, 0)
        if attrType == 0 and attrValue == 0:
            controller.DeattachObject()
            return
        if window == player.INVENTORY and player.IsEquipmentSlot(cell):
            controller.DeattachObject()
            return
        if slotType == player.SLOT_TYPE_INVENTORY:
            net.SendItemMovePacket(player.INVENTORY, cell, player.SWITCHBOT, self.slot_num, count)
        elif slotType == player.SLOT_TYPE_SWITCHBOT:
            net.SendItemMovePacket(player.SWITCHBOT, cell, player.SWITCHBOT, self.slot_num, count)
        controller.DeattachObject()
        self.OnPlacedItem(self.slot_num)

    def SelectItemSlot(self, itemSlotIndex):
        if constInfo.GET_ITEM_QUESTION_DIALOG_STATUS() == 1:
            return
        if switchbot.IsActive(self.slot_num):
            return
        controller = mouseModule.mouseController
        if controller.isAttached():
            controller.DeattachObject()
            return
        if app.IsPressed(app.DIK_LALT):
            ime.PasteString(player.GetItemLink(player.SWITCHBOT, self.slot_num))
            return
        controller.AttachObject(self, player.SLOT_TYPE_SWITCHBOT, self.slot_num,
                                player.GetItemIndex(player.SWITCHBOT, self.slot_num),
                                player.GetItemCount(player.SWITCHBOT, self.slot_num))

    def UseItemSlot(self, slotIndex):
        if app.GetCursor() == app.SELL:
            return
        if constInfo.GET_ITEM_QUESTION_DIALOG_STATUS() == 1:
            return
        if self.IsActive():
            return
        net.SendItemUsePacket(player.SWITCHBOT, self.slot_num)
        mouseModule.mouseController.DeattachObject()
        self.OverOutItem()

    def RefreshItemSlot(self):
        if self.IsEmpty():
            switchbot.ClearSlot(self.slot_num)
            self.itemSlot.ClearSlot(0)
            self.statusBar.Hide()
        else:
            count = player.GetItemCount(player.SWITCHBOT, self.slot_num)
            index = player.GetItemIndex(player.SWITCHBOT, self.slot_num)
            if count == 1 or (self.isAttrSlot and self.IsActive()):
                count = 0
            self.itemSlot.SetItemSlot(0, index, count)
            self.statusBar.Show()
            if self.IsActive():
                self.itemSlot.ActivateSlot(0)
                if not self.isAttrSlot:
                    self.statusBar.SetColor(COLOR_ACTIVE)
            else:
                self.itemSlot.DeactivateSlot(0)
                if self.isAttrSlot or self.IsFinished():
                    self.statusBar.SetColor(COLOR_FINISHED)
                else:
                    self.statusBar.SetColor(COLOR_INACTIVE)
        self.itemSlot.RefreshSlot()

    def IsEmpty(self):
        return player.GetItemIndex(player.SWITCHBOT, self.slot_num) == 0

    def IsActive(self):
        if self.isAttrSlot:
            return any(switchbot.IsActive(i) for i in range(switchbot.SLOT_COUNT))
        return bool(switchbot.IsActive(self.slot_num))

    def IsFinished(self):
        if self.isAttrSlot:
            return not any(switchbot.IsActive(i) for i in range(switchbot.SLOT_COUNT))
        return bool(switchbot.IsFinished(self.slot_num))

    def GetSlotNum(self):
        return self.slot_num

    def SetOnSelectEvent(self, event):
        self.onSelectEvent = event

    def __OnSelectButtonClick(self):
        if self.onSelectEvent:
            self.onSelectEvent(self.slot_num)

    def SetUp(self):
        if self.isAttrSlot:
            return
        self.selectButton.SetUp()
        self.selectBox.Hide()

    def Down(self):
        if self.isAttrSlot:
            return
        self.selectButton.Down()
        self.lastSelectAlpha = 255
        self.selectBox.Show()

    def OnUpdate(self):
        if not self.selectBox or not self.selectBox.IsShow():
            return
        self.lastSelectAlpha -= 3 * self.lastSelectAlphaDir
        if self.lastSelectAlpha <= 0:
            self.lastSelectAlpha = 0
            self.lastSelectAlphaDir = -1
        elif self.lastSelectAlpha >= 255:
            self.lastSelectAlpha = 255
            self.lastSelectAlphaDir = 1
        self.selectBox.SetColor(grp.GenerateColor(0.5, 0.5, 0.5, self.lastSelectAlpha / 255.0))


class SwitchbotAttribute(ui.Window):
    VALUE_WIDTH = 50
    typeInput = None
    typeTextLine = None
    searchTypeButton = None
    deleteAttributeButton = None
    valueInput = None
    valueEditLine = None

    def __init__(self):
        ui.Window.__init__(self)
        self.__Initialize()

    def __del__(self):
        ui.Window.__del__(self)

    def __Initialize(self):
        self.selectedSlot = -1
        self.alternative = 0
        self.index = -1
        self.searchEvent = None
        self.attributeUpdateEvent = None
        self.escapeEvent = None
        self.typeInput = None
        self.typeTextLine = None
        self.searchTypeButton = None
        self.deleteAttributeButton = None
        self.valueInput = None
        self.valueEditLine = None

    def Destroy(self):
        self.typeInput = None
        self.typeTextLine = None
        self.searchTypeButton = None
        self.deleteAttributeButton = None
        self.valueInput = None
        self.valueEditLine = None
        self.searchEvent = None
        self.selectedSlot = 0
        self.alternative = 0
        self.index = 0

    def Create(self, width, index):
        self.index = index
        self.SetSize(width, INPUT_HEIGHT)

        self.typeInput = _Child(ui.ThinBoardCircle, self, 0, 0, width - self.VALUE_WIDTH, INPUT_HEIGHT)
        self.typeInput.Show()

        self.typeTextLine = _Child(ui.TextLine, self.typeInput)
        self.typeTextLine.SetText(localeInfo.SWITCHBOT_EMPTY_ATTR)
        self.typeTextLine.SetVerticalAlignCenter()
        self.typeTextLine.SetHorizontalAlignCenter()
        self.typeTextLine.SetWindowVerticalAlignCenter()
        self.typeTextLine.SetWindowHorizontalAlignCenter()
        self.typeTextLine.SetPosition(-20, -1)
        self.typeTextLine.Show()

        self.searchTypeButton = _Child(ui.Button, self.typeInput)
        _SetImages(self.searchTypeButton, "search_attr", "_03.sub")
        self.searchTypeButton.SetWindowHorizontalAlignRight()
        self.searchTypeButton.SetWindowVerticalAlignCenter()
        self.searchTypeButton.SetPosition(50, 1)
        self.searchTypeButton.SetEvent(ui.__mem_func__(self.__OnClickSearchButton))
        self.searchTypeButton.Show()

        self.deleteAttributeButton = _Child(ui.Button, self.typeInput)
        _SetImages(self.deleteAttributeButton, "delete_attr", "_03.sub")
        self.deleteAttributeButton.SetWindowHorizontalAlignRight()
        self.deleteAttributeButton.SetWindowVerticalAlignCenter()
        self.deleteAttributeButton.SetPosition(26, 1)
        self.deleteAttributeButton.SetToolTipText(localeInfo.SWITCHBOT_CLEAR_ATTR)
        self.deleteAttributeButton.SetEvent(ui.__mem_func__(self.__OnClickClearButton))
        self.deleteAttributeButton.Show()

        self.valueInput = _Child(ui.ThinBoardCircle, self, width - self.VALUE_WIDTH, 0, self.VALUE_WIDTH, INPUT_HEIGHT)
        self.valueInput.Show()

        self.valueEditLine = _Child(ui.EditLine, self.valueInput, 10, 7, self.VALUE_WIDTH, 18)
        self.valueEditLine.SetMax(4)
        self.valueEditLine.SetNumberMode()
        self.valueEditLine.SetText("0")
        self.valueEditLine.OnIMEUpdate = ui.__mem_func__(self.__OnEditLineIMEUpdate)
        self.valueEditLine.SetEscapeEvent(ui.__mem_func__(self.__OnEscapeEvent))
        self.valueEditLine.Show()

    def Hide(self):
        ui.Window.Hide(self)
        if self.valueEditLine:
            self.valueEditLine.KillFocus()

    def RefreshAttributeRow(self, slot_num, alternative, index):
        self.selectedSlot = slot_num
        self.alternative = alternative
        self.index = index
        if switchbot.IsActive(slot_num):
            self.searchTypeButton.Disable()
            self.deleteAttributeButton.Disable()
            self.valueEditLine.Hide()
        else:
            self.searchTypeButton.Enable()
            self.deleteAttributeButton.Enable()
            self.valueEditLine.Show()
        (attrType, attrValue) = switchbot.GetAttribute(slot_num, alternative, index)
        if attrType == 0:
            self.SetAttribute(localeInfo.SWITCHBOT_EMPTY_ATTR, 0)
            return
        text = GetAffectString(attrType, attrValue)
        if text:
            self.SetAttribute(text, attrValue)

    def __OnEditLineIMEUpdate(self):
        ui.EditLine.OnIMEUpdate(self.valueEditLine)
        text = self.valueEditLine.GetText()
        # Only 0-9: the code page's superscript digits pass str.isdigit but are no number.
        if not text or not (text.isascii() and text.isdigit()):
            return
        (attrType, stored) = switchbot.GetAttribute(self.selectedSlot, self.alternative, self.index)
        maximum = 0
        if attrType not in ADDON_TYPES:
            maximum = switchbot.GetAttributeMaxValue(self.selectedSlot, attrType)
        value = int(text)
        if value == stored:
            return
        if maximum != 0 and value > maximum:
            value = maximum
            self.valueEditLine.SetText(str(maximum))
        switchbot.SetAttribute(self.selectedSlot, self.alternative, self.index, attrType, value)
        text = GetAffectString(attrType, value)
        if text:
            self.typeTextLine.SetText(text)
        self.__OnAttributeUpdate()

    def SetSearchEvent(self, event):
        self.searchEvent = event

    def __OnClickSearchButton(self):
        if self.searchEvent:
            self.searchEvent(self.index)

    def SetAttributeUpdateEvent(self, event):
        self.attributeUpdateEvent = event

    def __OnAttributeUpdate(self):
        if self.attributeUpdateEvent:
            self.attributeUpdateEvent(self.index)

    def SetEscapeEvent(self, event):
        self.escapeEvent = event

    def __OnEscapeEvent(self):
        if self.escapeEvent:
            self.escapeEvent()

    def __OnClickClearButton(self):
        self.SetAttribute(localeInfo.SWITCHBOT_EMPTY_ATTR, 0)
        switchbot.SetAttribute(self.selectedSlot, self.alternative, self.index, 0, 0)
        self.__OnAttributeUpdate()

    def SetAttribute(self, applyname, maxValue):
        self.typeTextLine.SetText(applyname)
        self.valueEditLine.SetText(str(maxValue))

    def GetIndex(self):
        return self.index


class SwitchbotWindow(ui.BoardWithTitleBar):
    def __init__(self):
        ui.BoardWithTitleBar.__init__(self)
        try:
            self.__Initialize()
            self.__LoadWindow()
            self.__BindEvents()
        except Exception:
            exception.Abort("SwitchbotWindow.__init__")

    def __del__(self):
        ui.BoardWithTitleBar.__del__(self)

    def __Initialize(self):
        self.selectedSlot = 0
        self.alternative = 0
        self.alternativeButtons = {}
        self.itemTabs = {}
        self.attrDict = {}
        self.attrTab = None
        self.attributeSearchWindow = None
        self.attrSearchIdx = -1
        self.configurationSaveWindow = None
        self.topPanel = None
        self.mainPanel = None
        self.botPanel = None
        self.startButton = None
        self.stopButton = None
        self.wndPopupDialog = None
        self.questionDialog = None
        self.forceStartSlot = -1

    def Destroy(self):
        ui.BoardWithTitleBar.Destroy(self)
        for slot in range(switchbot.SLOT_COUNT):
            if slot in self.itemTabs:
                self.itemTabs[slot].Destroy()
        self.itemTabs = {}
        if self.attrTab:
            self.attrTab.Destroy()
        self.attrTab = None
        for row in range(ATTR_SLOT_COUNT):
            if row in self.attrDict:
                self.attrDict[row].Destroy()
        self.attrDict = {}
        self.selectedSlot = 0
        self.alternative = 0
        self.alternativeButtons = {}
        if self.attributeSearchWindow:
            self.attributeSearchWindow.Destroy()
        self.attributeSearchWindow = 0
        self.attrSearchIdx = 0
        self.configurationSaveWindow = 0
        self.topPanel = 0
        self.mainPanel = 0
        self.alternativePanel = 0
        self.alternativeTextLine = 0
        self.botPanel = 0
        self.saveButton = 0
        self.startButton = 0
        self.wndPopupDialog = None
        self.questionDialog = None
        self.forceStartSlot = -1
        self.stopButton = 0

    def __LoadWindow(self):
        self.AddFlag("movable")
        self.AddFlag("attach")
        self.AddFlag("float")
        if app.QEL_ENABLE_ANIMATED_WINDOW:
            self.AddFlag("animate_right")
        self.SetSize(BOARD_WIDTH + 1, BOARD_HEIGHT + 1)
        self.SetTitleName(localeInfo.SWITCHBOT_TITLE)

        self.topPanel = _Child(ui.ThinBoardCircle, self, BORDER_SPACE, BORDER_SPACE_TOP, TOP_PANEL_WIDTH,
                               TOP_PANEL_HEIGHT)
        self.topPanel.Show()
        for slot in range(switchbot.SLOT_COUNT):
            tab = SwitchbotItemTab(slot)
            tab.SetParent(self.topPanel)
            tab.SetPosition((ITEM_TAB_WIDTH + ITEM_TAB_SPACE) * slot, 0)
            tab.SetOnSelectEvent(ui.__mem_func__(self.SelectSlot))
            tab.OnPlacedItem = self.__OnPlacedItem
            tab.Show()
            self.itemTabs[slot] = tab

        self.mainPanel = _Child(ui.ThinBoardCircle, self, BORDER_SPACE, BORDER_SPACE_TOP + TOP_PANEL_HEIGHT,
                                MAIN_PANEL_WIDTH, MAIN_PANEL_HEIGHT)
        self.mainPanel.Show()
        self.alternativePanel = _Child(ui.ThinBoardCircle, self.mainPanel, 0, 0, MAIN_PANEL_WIDTH, INPUT_HEIGHT)
        self.alternativePanel.Show()
        self.alternativeTextLine = _Child(ui.TextLine, self.alternativePanel)
        self.alternativeTextLine.SetWindowVerticalAlignCenter()
        self.alternativeTextLine.SetVerticalAlignCenter()
        self.alternativeTextLine.SetPosition(6, -1)
        self.alternativeTextLine.SetText(localeInfo.SWITCHBOT_ALTERNATIF)
        self.alternativeTextLine.Show()
        for alternative in range(switchbot.ALTERNATIVE_COUNT):
            button = _Child(ui.RadioButton, self.alternativePanel)
            _SetImages(button, "btn_small", "_03.sub")
            width = button.GetWidth()
            button.SetWindowVerticalAlignCenter()
            button.SetPosition(80 + width * alternative + alternative * 2, 0)
            button.SetText(str(alternative + 1))
            button.SetEvent(lambda alternative=alternative: self.SelectAlternative(alternative))
            button.Show()
            self.alternativeButtons[alternative] = button

        for index in range(ATTR_SLOT_COUNT):
            row = SwitchbotAttribute()
            row.SetParent(self.mainPanel)
            row.Create(MAIN_PANEL_WIDTH, index)
            row.SetPosition(0, INPUT_HEIGHT + INPUT_HEIGHT * index)
            row.SetSearchEvent(ui.__mem_func__(self.__OnSearchAttribute))
            row.SetAttributeUpdateEvent(ui.__mem_func__(self.__OnAttributeUpdate))
            row.SetEscapeEvent(ui.__mem_func__(self.Close))
            row.Show()
            self.attrDict[index] = row

        self.botPanel = _Child(ui.ThinBoardCircle, self, BORDER_SPACE,
                               BORDER_SPACE_TOP + TOP_PANEL_HEIGHT + MAIN_PANEL_HEIGHT, BOT_PANEL_WIDTH,
                               BOT_PANEL_HEIGHT)
        self.botPanel.Show()
        self.saveButton = _Child(ui.Button, self.botPanel)
        _SetImages(self.saveButton, "save_attr", "_03.sub")
        self.saveButton.SetWindowVerticalAlignCenter()
        self.saveButton.SetPosition(BORDER_SPACE, 0)
        self.saveButton.SetToolTipText(localeInfo.SWITCHBOT_SAVE_BUTTON)
        self.saveButton.Show()

        self.startButton = self.__RunButton(localeInfo.SWITCHBOT_START, lambda width: (-width) // 2 - 10)
        self.stopButton = self.__RunButton(localeInfo.SWITCHBOT_STOP, lambda width: width // 2 + 20 - 25)

        self.attrTab = SwitchbotItemTab(5, True)
        self.attrTab.SetParent(self.botPanel)
        self.attrTab.SetPosition((ITEM_TAB_WIDTH + ITEM_TAB_SPACE) * 4 + 34, 0)
        self.attrTab.Show()

        self.SelectSlot(0)

    def __RunButton(self, text, x):
        button = _Child(ui.RadioButton, self.botPanel)
        _SetImages(button, "btn_big", "_03.sub")
        button.SetWindowHorizontalAlignCenter()
        button.SetWindowVerticalAlignCenter()
        button.SetPosition(x(button.GetWidth()), 0)
        button.SetText(text)
        button.Show()
        return button

    def __BindEvents(self):
        self.SetCloseEvent(ui.__mem_func__(self.Close))
        self.startButton.SetEvent(lambda active=True: self.SetActive(active))
        self.stopButton.SetEvent(lambda active=False: self.SetActive(active))
        self.saveButton.SetEvent(ui.__mem_func__(self.OpenSaveConfiguration))

    def Open(self):
        self.SetCenterPosition()
        self.Show()
        self.SetTop()
        self.RefreshSwitchbotWindow()

    def Close(self):
        if self.attributeSearchWindow:
            self.attributeSearchWindow.Close()
        if self.configurationSaveWindow:
            self.configurationSaveWindow.Close()
        self.Hide()
        if self.wndPopupDialog:
            self.wndPopupDialog.Close()
        if self.questionDialog:
            self.questionDialog.Close()
            self.questionDialog = None

    def OpenPopupDialog(self, text):
        if self.wndPopupDialog:
            self.wndPopupDialog.Close()
        self.wndPopupDialog = uiCommon.PopupDialog()
        self.wndPopupDialog.SetText(text)
        self.wndPopupDialog.Open()

    def ClosePopupDialog(self):
        if self.wndPopupDialog:
            self.wndPopupDialog.Close()

    def __OnPlacedItem(self, slot_num):
        self.SelectSlot(slot_num)

    def SelectSlot(self, selectedSlot):
        self.itemTabs[self.selectedSlot].SetUp()
        self.selectedSlot = selectedSlot
        self.itemTabs[self.selectedSlot].Down()
        self.SelectAlternative(0)

    def GetSelectedSlot(self):
        return self.selectedSlot

    def SelectAlternative(self, alternative):
        self.alternativeButtons[self.alternative].SetUp()
        self.alternative = alternative
        self.alternativeButtons[self.alternative].Down()
        self.RefreshSwitchbotWindow()

    def __CheckItemAlreadyMatches(self, slot):
        for alternative in range(switchbot.ALTERNATIVE_COUNT):
            configured = matched = 0
            for row in range(ATTR_SLOT_COUNT):
                (attrType, attrValue) = switchbot.GetAttribute(slot, alternative, row)
                if attrType == 0 or attrValue == 0:
                    continue
                configured += 1
                for index in range(ATTR_SLOT_COUNT):
                    (itemType, itemValue) = player.GetItemAttribute(player.SWITCHBOT, slot, index)
                    if itemType == attrType and itemValue >= attrValue:
                        matched += 1
                        break
            if configured > 0 and configured == matched:
                return True
        return False

    def SetActive(self, active):
        if self.selectedSlot >= switchbot.SLOT_COUNT:
            return
        if active and self.IsActiveSlot():
            return
        if not active and not self.IsActiveSlot():
            return
        if active:
            if self.__CheckItemAlreadyMatches(self.selectedSlot):
                self.__OpenForceStartQuestion()
            else:
                switchbot.Start(self.selectedSlot)
        else:
            switchbot.Stop(self.selectedSlot)

    def __CloseQuestion(self):
        if self.questionDialog:
            self.questionDialog.Close()
            self.questionDialog = None

    def __OpenForceStartQuestion(self):
        self.__CloseQuestion()
        self.forceStartSlot = self.selectedSlot
        dialog = uiCommon.QuestionDialog()
        dialog.SetText(localeInfo.SWITCHBOT_ALREADY_MATCHES)
        dialog.SetWidth(380)
        dialog.SetAcceptEvent(ui.__mem_func__(self.__OnAcceptForceStart))
        dialog.SetCancelEvent(ui.__mem_func__(self.__OnCancelForceStart))
        dialog.Open()
        self.questionDialog = dialog

    def __OnAcceptForceStart(self):
        self.__CloseQuestion()
        if self.forceStartSlot >= 0:
            switchbot.Start(self.forceStartSlot, 1)
            self.forceStartSlot = -1

    def __OnCancelForceStart(self):
        self.__CloseQuestion()
        self.forceStartSlot = -1
        self.RefreshSwitchbotWindow()

    def OpenSaveConfiguration(self):
        if not self.configurationSaveWindow:
            self.configurationSaveWindow = ConfigurationWindow(self)
        if self.configurationSaveWindow.IsShow():
            self.configurationSaveWindow.Close()
        else:
            self.configurationSaveWindow.Open()

    def SetItemToolTip(self, tooltipItem):
        for slot in range(switchbot.SLOT_COUNT):
            self.itemTabs[slot].SetItemToolTip(tooltipItem)
        self.attrTab.SetItemToolTip(tooltipItem)

    def __AnyAttributeConfigured(self):
        for alternative in range(switchbot.ALTERNATIVE_COUNT):
            for row in range(ATTR_SLOT_COUNT):
                (attrType, attrValue) = switchbot.GetAttribute(self.selectedSlot, alternative, row)
                if attrType != 0 and attrValue != 0:
                    return True
        return False

    def RefreshSwitchbotWindow(self):
        self.__RefreshItemSlots()
        self.__RefreshAlternatives()
        self.__RefreshAttributeRows()
        self.__RefreshButtons()

    def RefreshSwitchbotItem(self, slot):
        if int(slot) == 5:
            self.attrTab.RefreshItemSlot()
            return
        tab = self.itemTabs.get(slot)
        if tab:
            tab.RefreshItemSlot()

    def __RefreshItemSlots(self):
        for slot in range(switchbot.SLOT_COUNT):
            if slot in self.itemTabs:
                self.itemTabs[slot].RefreshItemSlot()
        self.attrTab.RefreshItemSlot()

    def __RefreshAlternatives(self):
        if self.IsEmptySlot():
            self.alternativePanel.Hide()
        else:
            self.alternativePanel.Show()

    def __RefreshAttributeRows(self):
        for index in range(ATTR_SLOT_COUNT):
            row = self.attrDict.get(index)
            if not row:
                continue
            (attrType, attrValue) = player.GetItemAttribute(player.SWITCHBOT, self.selectedSlot, index)
            if attrType != 0 and attrValue != 0:
                row.Show()
            else:
                row.Hide()
            row.RefreshAttributeRow(self.selectedSlot, self.alternative, index)

    def __RefreshButtons(self):
        if self.IsEmptySlot() or not self.__AnyAttributeConfigured():
            self.startButton.Disable()
            self.stopButton.Disable()
            return
        self.startButton.Enable()
        self.stopButton.Enable()
        if self.IsActiveSlot():
            self.stopButton.SetUp()
            self.startButton.Down()
        else:
            self.stopButton.Down()
            self.startButton.SetUp()

    def __ClearAttributes(self):
        for index, row in self.attrDict.items():
            for alternative in range(switchbot.ALTERNATIVE_COUNT):
                row.RefreshAttributeRow(self.selectedSlot, alternative, index)

    def __OnAttributeUpdate(self, attrIdx):
        self.__RefreshButtons()

    def __OnSearchAttribute(self, attrIdx):
        if self.attributeSearchWindow:
            self.attributeSearchWindow.Close()
            self.attributeSearchWindow = None
        self.attrSearchIdx = attrIdx
        window = SearchListWindow()
        window.MakeWindow(260, 260)
        window.SetTitleName(localeInfo.SWITCHBOT_SELECT_ATTR)
        window.SetAcceptArgsType("KEY_VALUE")
        (x, y) = wndMgr.GetMousePosition()

        def place(position, screen):
            if position + 130 > screen:
                return screen - 260
            if position - 130 < 0:
                return 0
            return position - 130
        window.SetPosition(place(x, wndMgr.GetScreenWidth()), place(y, wndMgr.GetScreenHeight()))

        if _AddonTypeOf(self.selectedSlot) in ADDON_TYPES:
            for (attrType, maximum) in ADDON_TYPES.items():
                text = GetAffectString(attrType, maximum)
                if text:
                    window.AppendItem(attrType, text)
        used = [switchbot.GetAttribute(self.selectedSlot, self.alternative, row)[0] for row in range(ATTR_SLOT_COUNT)]
        for (attrType, maximum) in switchbot.GetAttributesForSet(self.selectedSlot):
            if attrType in used:
                continue
            text = GetAffectString(attrType, maximum)
            if text:
                window.AppendItem(attrType, text)
        window.SetAcceptEvent(ui.__mem_func__(self.__OnAcceptSearch))
        window.SetCancelEvent(ui.__mem_func__(self.__OnCancelSearch))
        window.SetTop()
        window.Open()
        self.attributeSearchWindow = window

    def __OnAcceptSearch(self, key, value):
        if self.attrSearchIdx < 0 or self.attrSearchIdx >= ATTR_SLOT_COUNT:
            return
        row = self.attrDict.get(self.attrSearchIdx)
        if not row:
            return
        maximum = ADDON_TYPES.get(key, 0)
        if maximum == 0:
            maximum = switchbot.GetAttributeMaxValue(self.selectedSlot, key)
        row.SetAttribute(value, maximum)
        switchbot.SetAttribute(self.selectedSlot, self.alternative, self.attrSearchIdx, key, maximum)
        self.__RefreshButtons()

    def SetSavedAttribute(self, slot, alternative, attrIndex, attrType, attrValue):
        if attrIndex < 0 or attrIndex >= ATTR_SLOT_COUNT:
            return
        if attrIndex not in self.attrDict:
            return
        if slot >= switchbot.SLOT_COUNT:
            return
        if switchbot.IsActive(slot):
            return
        allowed = [allowedType for (allowedType, maximum) in switchbot.GetAttributesForSet(slot)]
        if _AddonTypeOf(slot) in ADDON_TYPES:
            allowed.extend(ADDON_TYPES.keys())
        if attrType in allowed:
            switchbot.SetAttribute(slot, alternative, attrIndex, attrType, attrValue)
        else:
            switchbot.SetAttribute(slot, alternative, attrIndex, 0, 0)
        self.RefreshSwitchbotWindow()

    def IsEmptySlot(self):
        tab = self.itemTabs.get(self.selectedSlot)
        if not tab:
            return True
        return tab.IsEmpty()

    def IsActiveSlot(self):
        tab = self.itemTabs.get(self.selectedSlot)
        if not tab:
            return False
        return tab.IsActive()

    def GetSlotAttributeCount(self):
        # No caller in the system; the item tab offers no such count, so none is told.
        return 0

    def OnMoveWindow(self, x, y):
        if self.configurationSaveWindow:
            self.configurationSaveWindow.AdjustPosition()

    def __OnCancelSearch(self):
        pass

    def OnPressEscapeKey(self):
        self.Close()
        return True


class SearchListWindow(ui.BoardWithTitleBar):
    class SearchListItem(ui.Window):
        LIST_ITEM_HEIGHT = 12

        def __init__(self, key, value):
            ui.Window.__init__(self)
            self.key = key
            self.value = value
            self.isDown = False
            self.onClickEvent = None
            self.textLine = ui.TextLine()
            self.textLine.AddFlag("not_pick")
            self.textLine.SetParent(self)
            self.textLine.SetVerticalAlignCenter()
            self.textLine.SetWindowVerticalAlignCenter()
            self.textLine.SetPosition(10, -1)
            self.textLine.SetText(str(value))
            self.textLine.UpdateRect()
            self.textLine.Show()

        def __del__(self):
            ui.Window.__del__(self)

        def Destroy(self):
            self.key = 0
            self.value = 0
            self.onClickEvent = 0
            self.textLine = 0

        def OnMouseLeftButtonUp(self):
            if self.isDown:
                return
            self.__OnClick()
            self.Down()

        def OnRender(self):
            if self.IsIn() or self.isDown:
                self.RenderHoverOrSelected()

        def RenderHoverOrSelected(self):
            (x, y) = self.GetGlobalPosition()
            grp.SetColor(grp.GenerateColor(0.0, 0.0, 0.7, 0.7))
            grp.RenderBar(x, y, self.GetWidth(), self.GetHeight())

        def SetUp(self):
            self.isDown = False

        def Down(self):
            self.isDown = True

        def IsDown(self):
            return self.isDown

        def GetKey(self):
            return self.key

        def GetValue(self):
            return self.value

        def GetText(self):
            return self.textLine.GetText()

        def MatchText(self, text):
            return text in self.GetText()

        def SetOnClickEvent(self, event):
            self.onClickEvent = ui.__mem_func__(event)

        def __OnClick(self):
            if self.onClickEvent:
                self.onClickEvent(self.key, self.value)

    def __init__(self):
        ui.BoardWithTitleBar.__init__(self)
        self.AddFlag("movable")
        self.AddFlag("attach")
        self.AddFlag("float")
        self.__Initialize()

    def __del__(self):
        ui.BoardWithTitleBar.__del__(self)

    def Destroy(self):
        ui.BoardWithTitleBar.Destroy(self)
        self.listItems = 0
        self.acceptEvent = 0
        self.acceptArgsType = 0
        self.cancelEvent = 0
        self.searchInput = 0
        self.searchEditLine = 0
        self.scrollBar = 0
        if getattr(self, "container", None):
            self.container.Destroy()
        self.container = 0
        if getattr(self, "listBox", None):
            self.listBox.RemoveAllItems()
        self.listBox = 0
        self.acceptButton = 0
        self.cancelButton = 0

    def __Initialize(self):
        self.listItems = {}
        self.acceptEvent = None
        self.acceptArgsType = "VALUE"
        self.cancelEvent = None
        self.container = None
        self.listBox = None

    def MakeWindow(self, width, height, maxInput=50):
        listHeight = height - (BORDER_SPACE_TOP + INPUT_HEIGHT + 30)
        spread = width // 2 - 20
        self.SetSize(width, height)
        if app.QEL_ENABLE_ANIMATED_WINDOW:
            self.AddFlag("animate_down")

        self.searchInput = _Child(ui.ThinBoardCircle, self, BORDER_SPACE, BORDER_SPACE_TOP, width - 2 * BORDER_SPACE,
                                  INPUT_HEIGHT)
        self.searchInput.Show()
        self.searchEditLine = _Child(ui.EditLine, self.searchInput, 10, 8, self.searchInput.GetWidth() - 20,
                                     self.searchInput.GetHeight() - 16)
        self.searchEditLine.SetMax(maxInput)
        self.searchEditLine.SetReturnEvent(ui.__mem_func__(self.__OnAccept))
        self.searchEditLine.SetEscapeEvent(ui.__mem_func__(self.Close))
        self.searchEditLine.OnIMEUpdate = ui.__mem_func__(self.__OnSearchIMEUpdate)
        self.searchEditLine.Show()

        self.scrollBar = ui.ScrollBar()
        self.scrollBar.SetParent(self)
        self.scrollBar.SetWindowHorizontalAlignRight()
        self.scrollBar.SetPosition(25, BORDER_SPACE_TOP + INPUT_HEIGHT + 2)
        self.scrollBar.SetScrollBarSize(listHeight - 4)

        self.container = _Child(ui.ThinBoardCircle, self, BORDER_SPACE, BORDER_SPACE_TOP + INPUT_HEIGHT,
                                width - 2 * BORDER_SPACE, listHeight)
        self.container.Show()
        self.listBox = _Child(ui.ListBoxExSwitchbot, self.container, 2, 2)
        self.listBox.SetItemStep(self.SearchListItem.LIST_ITEM_HEIGHT)
        self.listBox.SetViewItemCount(self.__GetViewItemCount())
        self.listBox.SetItemSize(self.container.GetWidth(), self.SearchListItem.LIST_ITEM_HEIGHT)
        self.listBox.SetScrollBar(self.scrollBar)
        self.listBox.Show()

        self.acceptButton = self.__Button(((-spread) // 2 - 5, 29), localeInfo.UI_ACCEPT, self.__OnAccept)
        self.cancelButton = self.__Button((spread // 2 - 5, 29), localeInfo.UI_CANCEL, self.__OnCancel)
        self.__AdjustScrollbar()

    def __Button(self, position, text, event):
        button = _Child(ui.Button, self)
        button.SetWindowVerticalAlignBottom()
        button.SetWindowHorizontalAlignCenter()
        button.SetUpVisual(_PUBLIC + "large_button_01.sub")
        button.SetOverVisual(_PUBLIC + "large_button_02.sub")
        button.SetDownVisual(_PUBLIC + "large_button_03.sub")
        button.SetDisableVisual(_PUBLIC + "large_button_03.sub")
        button.SetPosition(*position)
        button.SetText(text)
        button.SetEvent(ui.__mem_func__(event))
        button.Show()
        return button

    def __OnSearchIMEUpdate(self):
        ui.EditLine.OnIMEUpdate(self.searchEditLine)
        self.__RefreshListBox()

    def __GetViewItemCount(self):
        return self.container.GetHeight() // self.SearchListItem.LIST_ITEM_HEIGHT

    def OnMouseWheel(self, nLen):
        if getattr(self, "scrollBar", None) and self.scrollBar.IsShow():
            if nLen > 0:
                self.scrollBar.OnUp()
            else:
                self.scrollBar.OnDown()
            return True
        return False

    def __AdjustScrollbar(self):
        _FitListToScrollbar(self, self.listBox.GetItemCount(), self.__GetViewItemCount(),
                            self.SearchListItem.LIST_ITEM_HEIGHT)

    def RemoveAllItems(self):
        self.listItems = {}
        self.listBox.RemoveAllItems()

    def AppendItem(self, key, value=""):
        if key in self.listItems:
            return
        if not value:
            value = key
        self.listItems[key] = {"value": value}
        self.__RefreshListBox()

    def __RefreshListBox(self):
        self.listBox.RemoveAllItems()
        text = self.searchEditLine.GetText()
        search = _py2compat.lower_ascii(text)
        for key in sorted(self.listItems, key=_py2compat.sort_key):
            entry = self.listItems.get(key)
            if not entry:
                continue
            value = entry["value"]
            if text and search not in _py2compat.lower_ascii(str(value)):
                continue
            row = self.SearchListItem(key, value)
            row.SetOnClickEvent(self.__OnClickListItem)
            self.listBox.AppendItem(row)
        self.__AdjustScrollbar()

    def GetSelectedItem(self):
        for row in self.listBox.GetItems():
            if row.IsDown():
                return row
        return None

    def SetCancelEvent(self, event):
        self.cancelEvent = event

    def SetAcceptEvent(self, event):
        self.acceptEvent = event

    def SetAcceptArgsType(self, type):
        self.acceptArgsType = type

    def __OnClickListItem(self, key, value):
        selected = self.GetSelectedItem()
        if selected:
            selected.SetUp()

    def __OnCancel(self):
        if self.cancelEvent:
            self.cancelEvent()
        self.Close()

    def __OnAccept(self):
        selected = self.GetSelectedItem()
        if not selected:
            rows = self.listBox.GetItems()
            if len(rows) != 1:
                return
            selected = rows[0]
        if self.acceptEvent:
            if self.acceptArgsType == "VALUE":
                self.acceptEvent(selected.GetValue())
            elif self.acceptArgsType == "KEY":
                self.acceptEvent(selected.GetKey())
            elif self.acceptArgsType == "KEY_VALUE":
                self.acceptEvent(selected.GetKey(), selected.GetValue())
        self.Close()

    def OnPressEscapeKey(self):
        self.Close()
        return True

    def Open(self):
        self.Show()
        self.searchEditLine.SetFocus()

    def Close(self):
        self.searchEditLine.SetText("")
        self.searchEditLine.KillFocus()
        self.Hide()


class ConfigurationWindow(ui.BoardWithTitleBar):
    BOARD_WIDTH = 250

    class ConfigurationLine(ui.Window):
        LIST_ITEM_HEIGHT = 26
        id = 0
        name = ""
        loadEvent = None
        deleteEvent = None

        def __init__(self, width):
            ui.Window.__init__(self)
            self.SetSize(width, self.LIST_ITEM_HEIGHT)
            self.nameTextLine = _Child(ui.TextLine, self)
            self.nameTextLine.SetWindowVerticalAlignCenter()
            self.nameTextLine.SetVerticalAlignCenter()
            self.nameTextLine.SetPosition(5, -1)
            self.nameTextLine.Show()
            self.loadButton = self.__Button("load_attr", 50, localeInfo.SWITCHBOT_LOAD_CONFIGURATION,
                                            self.__OnClickLoadButton)
            self.deleteButton = self.__Button("delete_attr", 26, localeInfo.SWITCHBOT_CLEAR_CONFIGURATION,
                                              self.__OnClickDeleteButton)

        def __Button(self, stem, x, tooltip, event):
            button = _Child(ui.Button, self)
            _SetImages(button, stem, "_03.sub")
            button.SetWindowHorizontalAlignRight()
            button.SetWindowVerticalAlignCenter()
            button.SetPosition(x, 1)
            button.SetToolTipText(tooltip)
            button.SetEvent(ui.__mem_func__(event))
            button.Show()
            return button

        def __del__(self):
            ui.Window.__del__(self)

        def Destroy(self):
            self.id = 0
            self.name = 0
            self.loadEvent = 0
            self.deleteEvent = 0
            self.nameTextLine = 0
            self.loadButton = 0
            self.deleteButton = 0

        def Load(self, id, name):
            self.id = id
            self.name = name
            self.nameTextLine.SetText(name)

        def SetLoadEvent(self, event):
            self.loadEvent = event

        def SetDeleteEvent(self, event):
            self.deleteEvent = event

        def __OnClickLoadButton(self):
            if self.loadEvent:
                self.loadEvent(self.id)

        def __OnClickDeleteButton(self):
            if self.deleteEvent:
                self.deleteEvent(self.id)

    wndSwitchbot = None
    nameInput = None
    valueEditLine = None
    dict = {}
    listItems = {}

    def __init__(self, wndSwitchbot=None):
        ui.BoardWithTitleBar.__init__(self)
        if not wndSwitchbot:
            exception.Abort("ConfigurationWindow.__init__ Cannot initialize without binding to Switchbot window.")
        self.wndSwitchbot = wndSwitchbot
        self.__LoadWindow()

    def __del__(self):
        ui.BoardWithTitleBar.__del__(self)

    def Destroy(self):
        self.wndSwitchbot = None
        self.saveButton = None
        self.nameInput = None
        self.nameEditLine = None
        self.scrollBar = None
        self.container = None
        self.listBox.RemoveAllItems()
        self.listBox = None
        for row in self.listItems.values():
            if row:
                row.Destroy()
        self.dict = {}
        self.listItems = {}
        ui.BoardWithTitleBar.Destroy(self)

    def __LoadWindow(self):
        self.SetSize(self.BOARD_WIDTH, BOARD_HEIGHT)
        self.SetTitleName(localeInfo.SWITCHBOT_CONFIGURATION_TITLE)
        self.SetCloseEvent(ui.__mem_func__(self.Close))
        self.AddFlag("movable")
        self.AddFlag("attach")
        self.AddFlag("float")

        self.saveButton = _Child(ui.Button, self)
        _SetImages(self.saveButton, "btn_small", "_01.sub")
        self.saveButton.SetWindowHorizontalAlignRight()
        self.saveButton.SetPosition(self.saveButton.GetWidth() + BORDER_SPACE, BORDER_SPACE_TOP + 3)
        self.saveButton.SetText(localeInfo.SWITCHBOT_SAVE)
        self.saveButton.SetEvent(ui.__mem_func__(self.__OnSave))
        self.saveButton.Show()

        self.nameInput = _Child(ui.ThinBoardCircle, self, BORDER_SPACE, BORDER_SPACE_TOP,
                                self.BOARD_WIDTH - 2 * BORDER_SPACE - self.saveButton.GetWidth() - 3, INPUT_HEIGHT)
        self.nameInput.Show()
        self.nameEditLine = _Child(ui.EditLine, self.nameInput, 10, 7, self.nameInput.GetWidth() - 20, 18)
        self.nameEditLine.SetMax(32)
        self.nameEditLine.Show()
        self.nameEditLine.SetEscapeEvent(ui.__mem_func__(self.__OnEscapeEvent))

        listHeight = BOARD_HEIGHT - BORDER_SPACE_TOP - INPUT_HEIGHT - BORDER_SPACE
        self.scrollBar = ui.ScrollBar()
        self.scrollBar.SetParent(self)
        self.scrollBar.SetWindowHorizontalAlignRight()
        self.scrollBar.SetPosition(23, BORDER_SPACE_TOP + INPUT_HEIGHT + 2)
        self.scrollBar.SetScrollBarSize(listHeight - 4)

        self.container = ui.ThinBoardCircle()
        self.container.SetParent(self)
        self.container.SetPosition(BORDER_SPACE, BORDER_SPACE_TOP + INPUT_HEIGHT)
        self.container.SetSize(self.BOARD_WIDTH - 2 * BORDER_SPACE, listHeight)
        self.container.Show()

        self.listBox = _Child(ui.ListBoxExSwitchbot, self.container, 2, 2)
        self.listBox.SetItemStep(self.ConfigurationLine.LIST_ITEM_HEIGHT + 1)
        self.listBox.SetViewItemCount(self.__GetViewItemCount())
        self.listBox.SetItemSize(self.container.GetWidth(), self.ConfigurationLine.LIST_ITEM_HEIGHT)
        self.listBox.SetScrollBar(self.scrollBar)
        self.listBox.Show()
        self.__AdjustScrollbar()

    def OnMouseWheel(self, nLen):
        if self.scrollBar and self.scrollBar.IsShow():
            if nLen > 0:
                self.scrollBar.OnUp()
            else:
                self.scrollBar.OnDown()
            return True
        return False

    def __ReadConfigurations(self):
        """The saved sets, or None when the file holds something else than them (with a log
        line); a missing file holds none."""
        try:
            if os.path.getsize(_CONFIGURATION_FILE) > _CONFIGURATION_FILE_LIMIT:
                dbg.TraceError("ConfigurationWindow: %s is larger than %d bytes and is not read"
                               % (_CONFIGURATION_FILE, _CONFIGURATION_FILE_LIMIT))
                return None
            with open(_CONFIGURATION_FILE, "rb") as stream:
                configurations = _py2compat.load_plain(stream)
        except (IOError, OSError):
            return {}
        except Exception as error:
            dbg.TraceError("ConfigurationWindow: %s is not a saved switchbot set: %s" % (_CONFIGURATION_FILE, error))
            return None
        if not isinstance(configurations, dict):
            dbg.TraceError("ConfigurationWindow: %s holds no dictionary of saved sets" % _CONFIGURATION_FILE)
            return None
        return configurations

    def LoadConfigurations(self):
        configurations = self.__ReadConfigurations()
        # Unreadable content leaves the sets held in memory; a later save writes them over it.
        if configurations is None:
            return
        self.dict = configurations
        self.listBox.RemoveAllItems()
        width = self.listBox.GetWidth()
        if len(self.dict) > self.__GetViewItemCount():
            width -= 20
        self.__AdjustScrollbar()
        refused = 0
        for key in list(self.dict):
            value = self.dict.get(key)
            if not value:
                continue
            name = value.get("name") if isinstance(value, dict) else None
            if not isinstance(name, str):
                refused += 1
                continue
            row = self.ConfigurationLine(width)
            row.Load(key, name)
            row.SetLoadEvent(ui.__mem_func__(self.__OnApplyConfiguration))
            row.SetDeleteEvent(ui.__mem_func__(self.__OnDeleteConfiguration))
            self.listBox.AppendItem(row)
            self.listItems[key] = row
        if refused:
            dbg.TraceError("ConfigurationWindow: %d saved sets without a name are not listed" % refused)

    def SaveConfigurations(self):
        """Whether the sets were written; a failure is logged and the file keeps what it held."""
        data = io.BytesIO()
        _py2compat.dump_plain(self.dict, data)
        temporary = "%s.%d.tmp" % (_CONFIGURATION_FILE, os.getpid())
        try:
            # Protocol 0 is bytes of one byte per character: written as Latin-1 they stay as dumped.
            _py2compat.replace_file(_CONFIGURATION_FILE, data.getvalue().decode("latin-1"), temporary,
                                    encoding="latin-1")
        except OSError as error:
            dbg.TraceError("ConfigurationWindow: %s could not be written: %s" % (_CONFIGURATION_FILE, error))
            return False
        return True

    def __OnApplyConfiguration(self, key):
        configuration = self.dict.get(key)
        if not configuration:
            return
        if not self.wndSwitchbot:
            return
        slot = self.wndSwitchbot.GetSelectedSlot()
        try:
            alternatives = list(configuration["alternatives"])
            for alternative, pairs in enumerate(alternatives):
                for index, pair in enumerate(pairs):
                    (attrType, attrValue) = pair
                    self.wndSwitchbot.SetSavedAttribute(slot, alternative, index, int(attrType), int(attrValue))
        except (KeyError, TypeError, ValueError, OverflowError) as error:
            # A saved float without a whole value (infinite) is damage like any other.
            dbg.TraceError("ConfigurationWindow: the saved set %r is damaged: %s" % (key, error))

    def __OnDeleteConfiguration(self, key):
        configuration = self.dict.get(key)
        if not configuration:
            return
        self.listItems.pop(key, None)
        self.dict.pop(key, None)
        # After a failed write the list stays as it was shown; the next opening reads the file.
        if self.SaveConfigurations():
            self.LoadConfigurations()

    def Open(self):
        self.Show()
        self.LoadConfigurations()
        self.AdjustPosition()

    def Close(self):
        self.Hide()

    def AdjustPosition(self):
        if not self.wndSwitchbot:
            return
        (x, y) = self.wndSwitchbot.GetGlobalPosition()
        self.SetPosition(x - self.GetWidth(), y)

    def __GetViewItemCount(self):
        return self.container.GetHeight() // (self.ConfigurationLine.LIST_ITEM_HEIGHT + 1)

    def __AdjustScrollbar(self):
        _FitListToScrollbar(self, len(self.dict), self.__GetViewItemCount(), self.ConfigurationLine.LIST_ITEM_HEIGHT)

    def __OnEscapeEvent(self):
        self.Close()

    def __GetNewKey(self):
        key = 0
        while key in self.dict:
            key += 1
        return key

    def __BuildDict(self, slot, name):
        key = self.__GetNewKey()
        alternatives = []
        for alternative in range(switchbot.ALTERNATIVE_COUNT):
            pairs = [tuple(switchbot.GetAttribute(slot, alternative, i)) for i in range(ATTR_SLOT_COUNT)]
            pairs += [(0, 0)] * (player.ATTRIBUTE_SLOT_MAX_NUM - ATTR_SLOT_COUNT)
            alternatives.append(pairs)
        return key, {"name": name, "alternatives": alternatives}

    def __OnSave(self):
        if not self.wndSwitchbot:
            return
        slot = self.wndSwitchbot.GetSelectedSlot()
        name = self.nameEditLine.GetText()
        if not name:
            return
        (key, configuration) = self.__BuildDict(slot, name)
        self.dict[key] = configuration
        self.nameEditLine.SetText("")
        # A set that could not be written stays in memory, and the next save writes it too.
        if self.SaveConfigurations():
            self.LoadConfigurations()
