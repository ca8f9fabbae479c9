"""The bonus changer window: a bonus-changer item dropped onto a weapon or a piece of armour
shows that item's full tooltip; every press of accept asks the server to use the changer on it,
and the window redraws whenever the item's bonuses change."""
import chat
import constInfo
import item
import localeInfo
import net
import player
import ui
import uiScriptLocale
import uiToolTip
import exception

_ACCEPTED_TYPES = (item.ITEM_TYPE_WEAPON, item.ITEM_TYPE_ARMOR)


def _CallHook(name):
    # Optional configuration hooks: an absent or failing one must not stop the window.
    try:
        getattr(constInfo, name)()
    except Exception:
        pass


def _InvalidTargetText():
    text = getattr(uiScriptLocale, "CHANGER_INVALID_TARGET", None)
    if text is not None:
        return text
    return localeInfo.S105("S105_BONUS_HEDEF_GECERSIZ", "Hedef gecerli degil.")


class ChangerWindow(ui.ScriptWindow):

    def __init__(self):
        ui.ScriptWindow.__init__(self)
        self.Inv1 = 0
        self.srcSlotPos = 0
        self.Inv2 = 0
        self.dstSlotPos = 0
        self.srcItemVID = 0
        self.ChangerPosition = None
        self.ItemPosition = None
        self.lastTooltipKey = None
        self.board = None
        self.titleBar = None
        self.ChangeBonusButton = None
        self.newToolTip = None

    def __del__(self):
        ui.ScriptWindow.__del__(self)

    def LoadWindow(self):
        try:
            pyScrLoader = ui.PythonScriptLoader()
            pyScrLoader.LoadScriptFile(self, "UIScript/bonuschanger.py")
        except BaseException:
            exception.Abort("ChangerWindow.LoadDialog.LoadObject")

        try:
            self.board = self.GetChild("Board")
            self.titleBar = self.GetChild("TitleBar")
            self.ChangeBonusButton = self.GetChild("AcceptButton")
            self.GetChild("CancelButton").SetEvent(ui.__mem_func__(self.Close))
        except BaseException:
            exception.Abort("ChangerWindow.LoadDialog.BindObject")

        self.ChangeBonusButton.SetEvent(ui.__mem_func__(self.ChangeBonus))

        tooltip = uiToolTip.ItemToolTip()
        tooltip.SetParent(self.board)
        tooltip.SetPosition(10, 33)
        tooltip.SetFollow(False)
        # The tooltip sits inside the window: raising itself when it shows would lift it out.
        tooltip.SetTop = lambda: None
        tooltip.Show()
        self.newToolTip = tooltip

        self.titleBar.SetCloseEvent(ui.__mem_func__(self.Close))

    def __ReadTarget(self):
        vnum = player.GetItemIndex(self.Inv2, self.dstSlotPos)
        sockets = [player.GetItemVarekSocket(self.Inv2, self.ItemPosition, index)
                   for index in range(player.VAREK_SOCKET_MAX_NUM)]
        attributes = [tuple(player.GetItemAttribute(self.Inv2, self.ItemPosition, index))
                      for index in range(player.ATTRIBUTE_SLOT_MAX_NUM)]
        return vnum, sockets, attributes

    def __DrawTarget(self, vnum, sockets, attributes):
        self.newToolTip.ClearToolTip()
        item.SelectItem(vnum)
        self.newToolTip.AddRefineItemData(vnum, sockets, attributes)

    def AddItems(self, inv1, srcSlotPos, inv2, dstSlotPos, srcItemVID):
        self.Inv1 = inv1
        self.srcSlotPos = srcSlotPos
        self.Inv2 = inv2
        self.dstSlotPos = dstSlotPos
        self.srcItemVID = srcItemVID

        item.SelectItem(player.GetItemIndex(inv2, dstSlotPos))
        if item.GetItemType() not in _ACCEPTED_TYPES:
            chat.AppendChat(chat.CHAT_TYPE_INFO, _InvalidTargetText())
            return

        self.ItemPosition = dstSlotPos
        self.ChangerPosition = srcSlotPos

        vnum, sockets, attributes = self.__ReadTarget()
        self.__DrawTarget(vnum, sockets, attributes)

        self.UpdateDialog()
        self.SetCenterPosition()
        self.SetTop()
        self.Open()

    def ChangeBonus(self):
        if self.ChangerPosition is None or self.ItemPosition is None:
            return
        net.SendItemUseToItemPacket(self.Inv1, self.srcSlotPos, self.Inv2, self.dstSlotPos)

    def OnUpdate(self):
        if self.ItemPosition is None:
            return
        vnum, sockets, attributes = self.__ReadTarget()
        # A copy taken before the tooltip is filled: the tooltip may change the list it is given.
        key = (vnum, tuple(sockets), tuple(attributes))
        if key == self.lastTooltipKey:
            return
        self.lastTooltipKey = key
        self.__DrawTarget(vnum, sockets, attributes)
        self.UpdateDialog()

    def UpdateDialog(self):
        width = self.newToolTip.GetWidth() + 20
        height = self.newToolTip.GetHeight() + 70
        self.board.SetSize(width, height)
        self.titleBar.SetWidth(width - 16)
        self.SetSize(width, height)
        # Setting the position again lets the window grow and shrink from its top-left corner.
        x, y = self.GetLocalPosition()
        self.SetPosition(x, y)

    def Open(self):
        if getattr(constInfo, "QEL_ENABLE_BONUS_CHANGER", False):
            constInfo.IS_BONUS_CHANGER = True
        _CallHook("EfsunVurgula")
        self.Show()

    def Close(self):
        if not self.IsShow():
            return
        self.ChangerPosition = None
        self.ItemPosition = None
        self.lastTooltipKey = None
        if getattr(constInfo, "QEL_ENABLE_BONUS_CHANGER", False):
            constInfo.IS_BONUS_CHANGER = False
        _CallHook("EfsunVurguKapat")
        self.Hide()

    def OnPressEscapeKey(self):
        self.Close()
        return True

    def Destroy(self):
        self.board = None
        self.titleBar = None
        self.newToolTip = None
        self.Close()
