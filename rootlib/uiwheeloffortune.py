"""The wheel of fortune: the window that shows the rewards of the chosen wheel, puts the items of
a spin on the wheel, stops on the prize the server chose and reports the spin done, the message
window that announces the prize, and the small screen icon that opens the window. The server
feeds the window through its wheel commands; the window asks for its contents as chat
commands."""
import math

import dbg
import item
import net
import ui

import constInfo
import localeInfo

WHEEL_ITEM_COUNT = 10
WHEEL_RADIUS = 110
WHEEL_CENTRE = (170, 180)
SLOT_SIZE = 32
WINDOW_SIZE = (340, 380)
MARK_COLOR = 0xFFE8C040


def _Int(text):
    try:
        return int(text)
    except (TypeError, ValueError):
        return None


class MessageWindow(ui.BoardWithTitleBar):
    """Announces the prize of a spin: the item's name and count."""

    def __init__(self):
        ui.BoardWithTitleBar.__init__(self)
        self.AddFlag("float")
        self.SetSize(210, 120)
        self.SetTitleName(localeInfo.WHEEL_REWARD_TITLE)
        self.SetCloseEvent(ui.__mem_func__(self.Close))
        self.itemText = ui.TextLine()
        self.itemText.SetParent(self)
        self.itemText.SetPosition(0, 60)
        self.itemText.SetWindowHorizontalAlignCenter()
        self.itemText.SetHorizontalAlignCenter()
        self.itemText.Show()
        self.Hide()

    def __del__(self):
        ui.BoardWithTitleBar.__del__(self)

    @ui.WindowDestroy
    def Destroy(self):
        self.itemText = None

    def LoadMessage(self, itemVnum, itemCount):
        vnum, count = _Int(itemVnum), _Int(itemCount)
        if vnum is None or count is None:
            dbg.TraceError("uiwheeloffortune.MessageWindow: refused gift %r %r" % (itemVnum, itemCount))
            return False
        item.SelectItem(vnum)
        name = item.GetItemName()
        self.itemText.SetText("%s x%d" % (name, count) if count > 1 else name)
        self.Show()
        self.SetTop()
        self.SetCenterPosition()
        return True

    def Close(self):
        self.Hide()


class WheelFortuneWindow(ui.BoardWithTitleBar):
    """The wheel window: the ticket and reward lists of the chosen wheel (`spinType`), the ten
    item positions around the wheel and the marker on the won position."""

    def __init__(self):
        ui.BoardWithTitleBar.__init__(self)
        self.spinType = 0
        self.wheelStep = 0
        self.prizeIndex = -1
        self.refreshTime = -1
        self.questionDialog = None
        self.wheel_random_items = []
        self.wheel_items = []
        self.wheel_ticket_items = []
        self.wheelSlots = [None] * WHEEL_ITEM_COUNT
        self.children = {}
        self.AddFlag("movable")
        self.AddFlag("float")
        self.SetSize(*WINDOW_SIZE)
        self.SetTitleName(localeInfo.WHEEL_TITLE_TEXT_1)
        self.SetCloseEvent(ui.__mem_func__(self.Close))
        self.__MakeWheel()
        self.SetCenterPosition()
        self.Hide()

    def __del__(self):
        ui.BoardWithTitleBar.__del__(self)

    def __MakeWheel(self):
        centreX, centreY = WHEEL_CENTRE
        icons = []
        for position in range(WHEEL_ITEM_COUNT):
            angle = 2.0 * math.pi * position / WHEEL_ITEM_COUNT
            icon = ui.ImageBox()
            icon.SetParent(self)
            icon.SetPosition(int(centreX + WHEEL_RADIUS * math.sin(angle)) - SLOT_SIZE // 2,
                             int(centreY - WHEEL_RADIUS * math.cos(angle)) - SLOT_SIZE // 2)
            icons.append(icon)
        marker = ui.Bar()
        marker.SetParent(self)
        marker.SetSize(SLOT_SIZE, 3)
        marker.SetColor(MARK_COLOR)
        epCoinText = ui.TextLine()
        epCoinText.SetParent(self)
        epCoinText.SetPosition(16, WINDOW_SIZE[1] - 28)
        self.children.update(wheelItems=icons, marker=marker, epCoinText=epCoinText)

    @ui.WindowDestroy
    def Destroy(self):
        self.CloseMessageWindow()
        if self.questionDialog:
            self.questionDialog.Close()
            self.questionDialog = None
        self.children = {}
        self.wheel_random_items = []
        self.wheel_items = []
        self.wheel_ticket_items = []
        self.wheelSlots = [None] * WHEEL_ITEM_COUNT
        self.wheelStep = 0
        self.refreshTime = -1

    def Open(self):
        if self.questionDialog:
            self.questionDialog.Close()
            self.questionDialog = None
        self.refreshTime = -1
        self.wheel_random_items = []
        self.wheel_items = []
        self.wheel_ticket_items = []
        net.SendChatPacket("/do_refresh_coin")
        net.SendChatPacket("/multi_wheel wheel open {}".format(self.spinType))
        self.Show()
        self.SetTop()

    def Close(self):
        self.CloseMessageWindow()
        if self.questionDialog:
            self.questionDialog.Close()
            self.questionDialog = None
        if self.wheelStep > 0:
            self.__FinishSpin()
        self.Hide()

    def OnPressEscapeKey(self):
        self.Close()
        return True

    def CloseMessageWindow(self):
        message = self.children.pop("message_window", None)
        if message:
            message.Close()
            message.Destroy()

    def SendServerDone(self):
        net.SendChatPacket("/multi_wheel wheel done")

    def SetOpenMultiWheelData(self, cmd):
        fields = cmd.split("#")
        self.wheel_random_items = []
        self.wheel_items = []
        self.wheel_ticket_items = []
        for i in range(1, len(fields) - 1, 2):
            vnum, count = _Int(fields[i]), _Int(fields[i + 1])
            if vnum is None or count is None:
                continue
            pair = [vnum, count]
            if i < 2:
                self.wheel_ticket_items.append(pair)
            else:
                self.wheel_random_items.append(pair)
                self.wheel_items.append(pair)
        self.wheel_items.sort(key=lambda pair: pair[0], reverse=True)

    def SetWheelItemData(self, data):
        self.refreshTime = 0
        icons = self.children.get("wheelItems") or []
        for icon in icons:
            icon.Hide()
        self.wheelSlots = [None] * WHEEL_ITEM_COUNT
        position = 0
        for field in data.split("#")[1:-1]:
            parts = field.split("|")
            vnum, count = (_Int(parts[0]), _Int(parts[1])) if len(parts) == 2 else (None, None)
            if vnum is not None and count is not None:
                item.SelectItem(vnum)
                self.wheelSlots[position] = (vnum, count)
                if position < len(icons):
                    icons[position].LoadImage(item.GetIconImageFileName())
                    icons[position].Show()
                position += 1
            if position >= WHEEL_ITEM_COUNT:
                break

    def OnSetWheel(self, index):
        prize = _Int(index)
        if prize is None or not 0 <= prize < WHEEL_ITEM_COUNT:
            dbg.TraceError("uiwheeloffortune.OnSetWheel: refused prize %r" % (index,))
            return
        # The wheel stops on the prize at once; the server learns the spin has been shown.
        self.prizeIndex = prize
        self.wheelStep = 1
        self.__FinishSpin()

    def __FinishSpin(self):
        self.wheelStep = 0
        icons = self.children.get("wheelItems") or []
        marker = self.children.get("marker")
        if marker and 0 <= self.prizeIndex < len(icons):
            x, y = icons[self.prizeIndex].GetLocalPosition()
            marker.SetPosition(x, y + SLOT_SIZE + 2)
            marker.Show()
        self.SendServerDone()

    def GetWheelGiftData(self, itemVnum, itemCount):
        self.CloseMessageWindow()
        message = MessageWindow()
        self.children["message_window"] = message
        message.LoadMessage(itemVnum, itemCount)

    def SetDragonCoin(self, dragonCoinValue):
        epCoinText = self.children.get("epCoinText")
        if not epCoinText:
            return
        epCoinText.SetText("%s |cffF8BE47%s" % (localeInfo.MoneyFormat(max(0, dragonCoinValue)),
                                                localeInfo.ITEMSHOP_PRICE_NEW_TEXT))


ICON_FOLDER = "wheel_of_fortune/button/animation/"
ICON_FRAMES = 10
ICON_FRAME_DELAY = 5


class WheelFortuneIcon(ui.Window):
    """The small animated screen icon: a click opens or closes the wheel window."""

    def __init__(self):
        ui.Window.__init__(self)
        self.children = {}
        self.Icon = None
        self.SetSize(40, 50)
        self.AddFlag("movable")
        self.AddFlag("attach")
        self.AddFlag("float")
        self.__LoadWindow()

    def __LoadWindow(self):
        icon = ui.AniImageBox()
        icon.SetParent(self)
        icon.SetPosition(0, 0)
        icon.SetDelay(ICON_FRAME_DELAY)
        for frame in range(ICON_FRAMES):
            icon.AppendImage(ICON_FOLDER + "{}.png".format(frame))
        icon.Show()
        self.Icon = icon
        button = ui.Button()
        button.SetParent(self)
        button.SetPosition(0, 0)
        button.SetUpVisual(ICON_FOLDER + "bg.png")
        button.SetOverVisual(ICON_FOLDER + "bg.png")
        button.SetDownVisual(ICON_FOLDER + "bg.png")
        button.SetEvent(ui.__mem_func__(self.ClickIcon))
        button.Show()
        self.children["wheelIconBtn"] = button

    def ClickIcon(self):
        interface = constInfo.GetInterfaceInstance()
        if interface:
            interface.SetMultiWheelWindow()

    def Close(self):
        self.Hide()

    def Destroy(self):
        self.children = {}
        self.Icon = None
