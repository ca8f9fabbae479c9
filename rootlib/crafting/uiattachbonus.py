"""The bonus attach dialog: the player picks up to four new bonuses for a target item from the
bonus list window and sends them with the bonus-adding item as one chat command. The server does
the work; the dialog changes no item. With an average-damage or skill-damage bonus in the
target's first two attribute slots only two bonuses can be chosen, for attribute slots 2 and 3."""
import player
import item
import net
import snd
import ui
import chat
import uiToolTip
import uiAttachBonusList
import app
import localeInfo

import rootlib

_py2compat = rootlib.moduleImport("_py2compat")

_COMMAND_FORMAT = "/add_new_attribute %s %s %s %s %s %s %s %s"

_BUTTON_COUNT = 4
_FOUR_SLOT_POSITIONS = ((0, 133), (0, 113), (0, 93), (0, 73))
_TWO_SLOT_POSITIONS = ((0, 93), (0, 73))

# (choice index, attribute slot index) in checking order.
_FOUR_SLOT_PAIRS = ((0, 0), (1, 1), (2, 2), (3, 3))
_TWO_SLOT_PAIRS = ((0, 2), (1, 3))

_EXTRA_HEIGHT = 175
_TWO_SLOT_EXTRA_HEIGHT = _EXTRA_HEIGHT - 40
_TOOLTIP_GAP = 10


class AttachBonusDialog(ui.ScriptWindow):
    def __init__(self):
        ui.ScriptWindow.__init__(self)
        self.attrButtonList = []
        self.sourceItemPos = 0
        self.targetItemPos = 0
        self.sourceItemWindowType = player.INVENTORY
        self.targetItemWindowType = player.INVENTORY
        self.bonusListDlg = 0
        self.curItemType = 0
        self.curItemSubType = 0
        self.bonusType0 = 0
        self.bonusType1 = 0
        self.bonusType2 = 0
        self.bonusType3 = 0
        self.OpenVnum = 0
        self.inventoryRef = None
        self.IsAllMax = False
        self.lastTooltipKey = None
        self.__LoadScript()

    def __LoadScript(self):
        try:
            ui.PythonScriptLoader().LoadScriptFile(self, "UIScript/attachbonusdialog.py")
        except BaseException:
            import exception
            exception.Abort("AttachBonusDialog.__LoadScript.LoadObject")
        try:
            self.board = self.GetChild("Board")
            self.titleBar = self.GetChild("TitleBar")
            self.GetChild("AcceptButton").SetEvent(ui.__mem_func__(self.Accept))
            self.GetChild("CancelButton").SetEvent(ui.__mem_func__(self.Close))
            for index in range(_BUTTON_COUNT):
                self.attrButtonList.append(self.GetChild("SelectBonusButton%d" % index))
        except BaseException:
            import exception
            exception.Abort("AttachBonusDialog.__LoadScript.BindObject")

        for index, button in enumerate(self.attrButtonList):
            button.SetEvent(ui.__mem_func__(self.__OnClickChangeMusicButton), index)

        self.newToolTip = uiToolTip.ItemToolTip()
        self.newToolTip.SetParent(self.board)
        self.newToolTip.SetPosition(15, 38)
        self.newToolTip.SetFollow(False)
        # The tooltip raises itself when shown; embedded, it keeps the dialog's stacking order.
        self.newToolTip.SetTop = lambda: None
        self.newToolTip.Show()

        self.titleBar.SetCloseEvent(ui.__mem_func__(self.Close))
        self.SetCenterPosition()

    def __del__(self):
        ui.ScriptWindow.__del__(self)

    @ui.WindowDestroy
    def Destroy(self):
        self.ClearDictionary()
        self.board = 0
        self.titleBar = 0
        self.OpenVnum = 0
        self.sourceItemWindowType = player.INVENTORY
        self.targetItemWindowType = player.INVENTORY
        self.IsAllMax = False

    def __ReadSockets(self):
        return [player.GetItemVarekSocket(self.targetItemWindowType, self.targetItemPos, i)
                for i in range(player.VAREK_SOCKET_MAX_NUM)]

    def __ReadAttributes(self):
        return [player.GetItemAttribute(self.targetItemWindowType, self.targetItemPos, i)
                for i in range(player.ATTRIBUTE_SLOT_MAX_NUM)]

    def __CheckItemKind(self):
        """Choices made for an earlier target of the same type and sub-type are kept."""
        if self.curItemSubType != item.GetItemSubType() or self.curItemType != item.GetItemType():
            self.ResetAllValues()
        self.curItemType = item.GetItemType()
        self.curItemSubType = item.GetItemSubType()

    def Open(self, sourceItemPos, targetItemPos, sourceWindowType=player.INVENTORY,
             targetWindowType=player.INVENTORY):
        self.hideSecond = False
        self.IsAllMax = False
        self.lastTooltipKey = None
        self.sourceItemPos = sourceItemPos
        self.targetItemPos = targetItemPos
        self.sourceItemWindowType = sourceWindowType
        self.targetItemWindowType = targetWindowType

        itemIndex = player.GetItemIndex(targetWindowType, targetItemPos)
        self.OpenVnum = int(itemIndex)
        self.newToolTip.ClearToolTip()
        item.SelectItem(itemIndex)
        self.CheckAddonType(targetItemPos, itemIndex)
        self.__CheckItemKind()

        self.newToolTip.AddRefineItemData(itemIndex, self.__ReadSockets(), self.__ReadAttributes())
        self.UpdateDialog()
        self.SetCenterPosition()
        self.SetTop()
        self.Show()

    def Update(self):
        self.hideSecond = False
        itemIndex = player.GetItemIndex(self.targetItemWindowType, self.targetItemPos)
        if int(self.OpenVnum) != int(itemIndex):
            self.Close()
            return

        item.SelectItem(itemIndex)
        self.CheckAddonType(self.targetItemPos, itemIndex)
        self.__CheckItemKind()

        sockets = self.__ReadSockets()
        attributes = self.__ReadAttributes()
        key = (itemIndex, tuple(sockets), tuple(tuple(attribute) for attribute in attributes))
        if key == self.lastTooltipKey:
            return
        self.lastTooltipKey = key
        self.newToolTip.ClearToolTip()
        self.newToolTip.AddRefineItemData(itemIndex, sockets, attributes)
        self.UpdateDialog()

    def UpdateDialog(self):
        (posX, posY) = self.GetGlobalPosition()
        oldW = self.GetWidth()
        oldH = self.GetHeight()
        centerX = posX + _py2compat.div(oldW, 2)
        centerY = posY + _py2compat.div(oldH, 2)

        extraHeight = _TWO_SLOT_EXTRA_HEIGHT if getattr(self, "hideSecond", False) else _EXTRA_HEIGHT
        newWidth = self.newToolTip.GetWidth() + 30
        newHeight = self.newToolTip.GetHeight() + extraHeight
        self.board.SetSize(newWidth, newHeight)
        self.SetSize(newWidth, newHeight)
        self.titleBar.SetWidth(newWidth - 15)

        try:
            # A new size leaves the bottom-aligned buttons where the old height put them.
            self.board.UpdateRect()
            (tipX, tipY) = self.newToolTip.GetGlobalPosition()
            tipBottom = tipY + self.newToolTip.GetHeight()
            (buttonX, buttonY) = self.attrButtonList[0].GetGlobalPosition()
            if buttonY < tipBottom + _TOOLTIP_GAP:
                newHeight += tipBottom + _TOOLTIP_GAP - buttonY
                self.board.SetSize(newWidth, newHeight)
                self.SetSize(newWidth, newHeight)
                self.board.UpdateRect()
        except Exception:
            pass

        if oldW > 0 and oldH > 0:
            self.SetPosition(centerX - _py2compat.div(newWidth, 2), centerY - _py2compat.div(newHeight, 2))

    def __OnClickChangeMusicButton(self, curSlotID):
        if not self.bonusListDlg:
            self.bonusListDlg = uiAttachBonusList.AttachBonusList()
            self.bonusListDlg.SAFE_SetSelectEvent(self.__OnChangeMusic)
        self.bonusListDlg.Open(curSlotID, self.targetItemPos, self, self.targetItemWindowType)

    def __OnChangeMusic(self, bonusID, bonusText, curSlotID):
        self.attrButtonList[curSlotID].SetText(bonusText)
        setattr(self, "bonusType%d" % curSlotID, bonusID)

    def CheckAddonType(self, itemPos, itemIndex):
        self.hideSecond = False
        try:
            addonTypes = (item.APPLY_NORMAL_HIT_DAMAGE_BONUS, item.APPLY_SKILL_DAMAGE_BONUS)
            first = player.GetItemAttribute(self.targetItemWindowType, itemPos, 0)[0]
            second = player.GetItemAttribute(self.targetItemWindowType, itemPos, 1)[0]
            if first in addonTypes or second in addonTypes:
                self.hideSecond = True
        except Exception:
            self.hideSecond = False

        positions = _TWO_SLOT_POSITIONS if self.hideSecond else _FOUR_SLOT_POSITIONS
        try:
            for button, (x, y) in zip(self.attrButtonList, positions):
                button.SetPosition(x, y)
        except Exception:
            pass
        for button in self.attrButtonList[len(_TWO_SLOT_POSITIONS):]:
            if self.hideSecond:
                button.Hide()
            else:
                button.Show()

    def OnPressEscapeKey(self):
        self.Close()
        return True

    def CheckAllAttr(self):
        if self.IsAllMax:
            chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.NEW_ATTRIBUTE_TEXT_5)
            return False
        return True

    def __AreAllChosenAtMaximum(self):
        """True only when every chosen bonus already stands, with its type, at its maximum in
        the attribute slot it goes to. A failure after the first comparison leaves the answer
        True, so that the request is refused rather than sent blindly."""
        result = False
        try:
            import switchbot
            import uiSwitchbot
            itemIndex = player.GetItemIndex(self.targetItemWindowType, self.targetItemPos)
            attributes = self.__ReadAttributes()
            choices = (self.bonusType0, self.bonusType1, self.bonusType2, self.bonusType3)
            result = True
            seen = False
            for choiceIndex, slotIndex in (_TWO_SLOT_PAIRS if getattr(self, "hideSecond", False) else _FOUR_SLOT_PAIRS):
                choice = choices[choiceIndex]
                if not choice:
                    continue
                seen = True
                (applyType, value) = attributes[slotIndex][:2]
                if int(choice) != int(applyType):
                    result = False
                    break
                if int(applyType) in uiSwitchbot.ADDON_TYPES:
                    continue
                maxValue = switchbot.GetVnumAttributeMaxValue(int(itemIndex), int(applyType))
                if int(value) != int(maxValue):
                    result = False
                    break
            if not seen:
                result = False
        except Exception:
            pass
        return result

    def Accept(self):
        self.IsAllMax = self.__AreAllChosenAtMaximum() if app.QEL_ENABLE_SWITCHBOT else False
        if not self.CheckAllAttr():
            return

        if getattr(self, "hideSecond", False):
            chosen = (self.bonusType0, self.bonusType1)
        else:
            chosen = (self.bonusType0, self.bonusType1, self.bonusType2, self.bonusType3)
        if 0 in chosen:
            chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.NEW_ATTRIBUTE_TEXT_1)
            return

        fields = (self.sourceItemWindowType, self.sourceItemPos, self.targetItemWindowType, self.targetItemPos,
                  self.bonusType0, self.bonusType1, self.bonusType2, self.bonusType3)
        net.SendChatPacket(_COMMAND_FORMAT % tuple("%d" % int(field) for field in fields))
        snd.PlaySound("sound/ui/pickup_item_in_inventory.wav")

    def ResetAllValues(self):
        self.bonusType0 = 0
        self.bonusType1 = 0
        self.bonusType2 = 0
        self.bonusType3 = 0
        for button in self.attrButtonList:
            button.SetText(localeInfo.NEW_ATTRIBUTE_TEXT_2)

    def Close(self):
        self.lastTooltipKey = None
        self.Hide()
