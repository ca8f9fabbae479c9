"""The wheel of fortune: the window where the player picks one of six wheels, sees its rewards,
spins with ticket items or with item-shop coins and is shown the prize; the animated screen icon
that opens it; and their widgets. The server owns every result: the window asks with chat
commands and shows what the wheel commands of the server bring back."""
import ui
import math
import constInfo
import localeInfo
import chat
import uiCommon
import app
import item
import net
import wndMgr
import nonplayer
import background
import chr
import player
import uiItemShopNew
import dbg

from _py2compat import py2_int

# Modules the wheel binds for the code that reaches them through it; the log lines need dbg.
_IMPORTED_ONLY = (math, chat, nonplayer, background)

IMG_DIR = "wheel_of_fortune/"
WHEEL_COUNT = 6
SLOT_SIZE_X = 9
SLOT_SIZE_Y = 9
SLOT_X = 404
SLOT_Y = 113
SLOT_IMAGE = "d:/quor vuva/ui/public/Slot_Base.sub"
BUTTON_X = 404
BUTTON_XS = 49
BUTTON_Y = 59
ButtonName = [localeInfo.WHEEL_TIP0, localeInfo.WHEEL_TIP1, localeInfo.WHEEL_TIP2,
              localeInfo.WHEEL_TIP3, localeInfo.WHEEL_TIP4, localeInfo.WHEEL_TIP5]
TICKET_X = 346
TICKET_Y = 326

# The paid wheel: its spins cost item-shop coins instead of ticket items.
_PAID_WHEEL = 5
_WHEEL_ITEM_COUNT = 10


def _Int(text):
    # The server's words are read as Python 2 read them.
    try:
        return py2_int(text)
    except (TypeError, ValueError):
        return None


def _ItemNameAndIcon(vnum):
    """The name and icon file of an item; both empty when the item data cannot answer for the
    number (neither the item nor the fallback item is in the table)."""
    item.SelectItem(vnum)
    try:
        return item.GetItemName(), item.GetIconImageFileName()
    except RuntimeError as error:
        dbg.TraceError("uiwheeloffortune: no data for item %d (%s)" % (vnum, error))
        return "", ""


def _ItemIcon(vnum):
    return _ItemNameAndIcon(vnum)[1]


def _Interface():
    return constInfo.GetInterfaceInstance()


def _ItemToolTip():
    interface = _Interface()
    if not interface:
        return None
    return getattr(interface, "tooltipItem", None)


def _IsGameMaster():
    return chr.IsGameMaster(player.GetMainCharacterIndex())


def _AppendItemHints(toolTip, vnum):
    """The lines under a reward's or the ticket's tooltip: what a chest holds, which chests hold
    the item, the offline-shop search and, for game masters, the item command."""
    if app.QEL_ENABLE_CHEST_DROP_INFO:
        item.SelectItem(vnum)
        if item.GetItemType() in (item.ITEM_TYPE_GIFTBOX, item.ITEM_TYPE_GACHA) and item.HasDropInfo(vnum, True):
            toolTip.AppendSpace(10)
            toolTip.AppendTextLine(localeInfo.CHEST_DROP_INFO, toolTip.NORMAL_COLOR)
        if item.HasDropInfo(vnum, False):
            toolTip.AppendSpace(10)
            toolTip.AppendTextLine(localeInfo.CHEST_BASE_DROP_INFO, toolTip.NORMAL_COLOR)
    if app.ENABLE_ZUBSHOP_RENEWAL:
        toolTip.AppendSpace(5)
        toolTip.AppendTextLine(localeInfo.ZUBRAK_INFO)
    if _IsGameMaster():
        item.SelectItem(vnum)
        if item.GetItemType() != item.ITEM_TYPE_VAREK:
            toolTip.AppendSpace(5)
            toolTip.AppendTextLine(localeInfo.GM_DROP_TOOLTIP)


def _OpenChestDrop(vnum, isMain):
    """The chest-drop window: what a chest holds (isMain) or which chests hold the item."""
    if item.HasDropInfo(vnum, isMain):
        interface = _Interface()
        if interface:
            interface.OpenChestDropWindow(vnum, isMain)


def _OpenItemLinks(vnum):
    """Right click with the left-hand modifier keys: Alt opens what a chest holds, Ctrl+Shift the
    chests that hold the item, Alt+Shift searches the offline shops for it."""
    if app.QEL_ENABLE_CHEST_DROP_INFO:
        if app.IsPressed(app.DIK_LALT) and not app.IsPressed(app.DIK_LSHIFT):
            _OpenChestDrop(vnum, True)
            return
        if app.IsPressed(app.DIK_LCONTROL) and app.IsPressed(app.DIK_LSHIFT):
            _OpenChestDrop(vnum, False)
            return
    if app.ENABLE_ZUBSHOP_RENEWAL and app.IsPressed(app.DIK_LALT) and app.IsPressed(app.DIK_LSHIFT):
        item.SelectItem(vnum)
        interface = _Interface()
        if interface:
            interface.InstantSearch(item.GetItemName())


def _SendItemCommand(vnum, count):
    """A game master's click asks the server for the item."""
    item.SelectItem(vnum)
    net.SendChatPacket("/i {} {}".format(vnum, count))


class WheelFortuneIcon(ui.Window):
    """The animated screen icon; a click opens or closes the wheel window."""

    def __init__(self):
        ui.Window.__init__(self)
        self.__children = {}
        self.Icon = None
        self.SetSize(40, 50)
        self.__LoadWindow()

    def Destroy(self):
        self.__children = {}
        self.Icon = None

    def __LoadWindow(self):
        self.AddFlag("movable")
        self.AddFlag("attach")
        self.AddFlag("float")
        self.Icon = ui.AniImageBox()
        self.Icon.SetParent(self)
        self.Icon.SetPosition(0, 0)
        self.Icon.SetDelay(5)
        for frame in range(10):
            self.Icon.AppendImage("wheel_of_fortune/button/animation/{}.png".format(frame))
        self.Icon.Show()
        button = ui.Button()
        button.SetParent(self)
        button.SetUpVisual("wheel_of_fortune/button/animation/bg.png")
        button.SetOverVisual("wheel_of_fortune/button/animation/bg.png")
        button.SetDownVisual("wheel_of_fortune/button/animation/bg.png")
        button.SetPosition(0, 0)
        button.SetEvent(ui.__mem_func__(self.ClickIcon))
        button.Show()
        self.__children["wheelIconBtn"] = button

    def ClickIcon(self):
        interface = _Interface()
        if interface:
            interface.SetMultiWheelWindow()

    def Close(self):
        self.Hide()


class WheelFortuneWindow(ui.Window):
    """The wheel window. `spinType` is the chosen wheel; `refreshTime` is -1 while the wheel's
    contents are awaited, the time of the last preview shuffle while the preview runs, and 0
    once a spin's items are on the wheel; `wheelStep` counts the rounds left of a spin."""

    # The window's layout. The earlier copy of this module lays the same window out with its
    # own numbers and pictures.
    BG_POSITION = (10, 33)
    WINDOW_WIDTH = 702
    WINDOW_EXTRA_HEIGHT = 44
    HIGHLIGHT = ("single.png", 149, 32)
    CIRCLE = ("wheel_n.png", 168, 157)
    START_BUTTON_VISUALS = ("wheel_n.png", "wheel_h.png", "wheel_d.png")
    SPIN_CHECK_POSITION = (10, 10)
    SPIN_CHECK_TEXT_POSITION = (33, 11)
    TITLE_IMAGE = "title.png"
    TITLE_POSITIONS = ((394, 0), (394, 55))
    TITLE_TEXT_POSITION = (0, 3)
    SLOT_GRID = (SLOT_X, SLOT_Y, SLOT_SIZE_X, SLOT_SIZE_Y)
    BUTTON_ROW = (BUTTON_X, BUTTON_XS, BUTTON_Y)
    BUTTON_NAMES = ButtonName
    TICKET_POSITION = (TICKET_X, TICKET_Y)
    # Top-left corners of the ten prize icons on the wallpaper, from the top clockwise.
    PRIZE_ICON_POSITIONS = ((180, 50), (244, 73), (285, 136), (286, 205), (244, 257),
                            (180, 285), (111, 262), (74, 205), (70, 136), (111, 73))
    # Position and rotation of the segment highlight, by segment.
    HIGHLIGHT_PLACEMENTS = ((149, 32, 0), (198, 48, 35), (229, 89, 70), (229, 147, 110), (201, 186, 142),
                            (149, 204, 180), (99, 188, 215), (68, 147, 250), (65, 96, 285), (98, 48, 324))
    PREVIEW_INTERVAL = 0.35
    # A spin turns by twice its rounds left times this factor, in degrees, each frame.
    TURN_FACTOR = 0.625

    def __init__(self):
        ui.Window.__init__(self)
        self.__children = {}
        self.spinType = 0
        self.refreshTime = -1
        self.skipAnimation = False
        self.wheelStep = 0
        self.circleRotation = 0.0
        self.wheelRotation = 0
        self.giftIndex = 0
        self.ticketVnum = 1
        self.ticketCount = 1
        self.wheel_random_items = []
        self.wheel_items = []
        self.wheel_ticket_items = []
        self.wheel_items_vitrin = []
        self.questionDialog = None
        self.__LoadWindow()

    def Destroy(self):
        self.__CloseQuestionDialog()
        ticketCount = self.__children.get("TicketItemCountText")
        if ticketCount is not None:
            ticketCount.Hide()
        self.__children = {}
        self.wheel_random_items = []
        self.wheel_items = []
        self.wheel_ticket_items = []
        self.wheel_items_vitrin = []
        self.wheelStep = 0
        self.circleRotation = 0.0
        self.wheelRotation = 0
        self.refreshTime = -1

    # -----------------------------------------------------------------------------------------
    # Construction

    def _NewPrizeIcon(self):
        return ImageBoxSpecial()

    def _NewMessageWindow(self):
        return MessageWindow()

    def __LoadWindow(self):
        children = self.__children
        self.AddFlag("movable")
        self.AddFlag("attach")
        self.AddFlag("float")
        if app.QEL_ENABLE_ANIMATED_WINDOW:
            self.AddFlag("animate_up")
        board = CreateWindow(ui.Board(), self, (0, 0))
        bg = children["bg"] = CreateWindow(ui.ExpandedImageBox(), self, self.BG_POSITION, IMG_DIR + "wallpaper_0.png")
        self.SetSize(self.WINDOW_WIDTH, bg.GetHeight() + self.WINDOW_EXTRA_HEIGHT)
        board.SetSize(self.WINDOW_WIDTH, bg.GetHeight() + self.WINDOW_EXTRA_HEIGHT)
        children["Board"] = board

        titleBar = children["titleBar"] = CreateWindow(ui.TitleBar(), self, (8, 8))
        titleBar.MakeTitleBar(self.GetWidth() - 16, "red")
        titleBar.SetCloseEvent(ui.__mem_func__(self.Close))
        titleName = children["titleName"] = CreateWindow(
            ui.TextLine(), titleBar, (0, 3), localeInfo.ITEMSHOP_WHEEL_NAME)
        titleName.SetWindowHorizontalAlignCenter()
        titleName.SetHorizontalAlignCenter()
        self.SetCenterPosition()

        children["fortuneImg"] = CreateWindow(ui.ExpandedImageBox(), bg, (32, 23), IMG_DIR + "fortune.png")
        image, x, y = self.HIGHLIGHT
        children["fortuneSingle"] = CreateWindow(ui.ExpandedImageBox(), bg, (x, y), IMG_DIR + image)
        image, x, y = self.CIRCLE
        children["wheelCircle"] = CreateWindow(ui.ExpandedImageBox(), bg, (x, y), IMG_DIR + image)

        spinCheck = ui.ToggleButton()
        spinCheck.SetParent(bg)
        spinCheck.SetUpVisual(IMG_DIR + "no_selected.tga")
        spinCheck.SetOverVisual(IMG_DIR + "no_selected.tga")
        spinCheck.SetDownVisual(IMG_DIR + "selected.tga")
        spinCheck.SetPosition(*self.SPIN_CHECK_POSITION)
        spinCheck.SetToggleUpEvent(ui.__mem_func__(self.SetSpinAnimation), False)
        spinCheck.SetToggleDownEvent(ui.__mem_func__(self.SetSpinAnimation), True)
        spinCheck.Show()
        children["wheelSpinCheck"] = spinCheck
        spinCheckText = ui.TextLine()
        spinCheckText.SetParent(bg)
        spinCheckText.SetHorizontalAlignLeft()
        spinCheckText.SetPosition(*self.SPIN_CHECK_TEXT_POSITION)
        spinCheckText.SetText(localeInfo.ITEMSHOP_WHEEL_SKIP_ANIMATION)
        spinCheckText.Show()
        children["wheelSpinCheckText"] = spinCheckText

        upVisual, overVisual, downVisual = self.START_BUTTON_VISUALS
        startButton = ui.Button()
        startButton.SetParent(bg)
        startButton.SetUpVisual(IMG_DIR + upVisual)
        startButton.SetOverVisual(IMG_DIR + overVisual)
        startButton.SetDownVisual(IMG_DIR + downVisual)
        startButton.SetPosition(self.CIRCLE[1], self.CIRCLE[2])
        startButton.SetEvent(ui.__mem_func__(self.StartWheel))
        startButton.Show()
        children["wheelStartBtn"] = startButton

        for i in range(len(self.PRIZE_ICON_POSITIONS)):
            icon = self._NewPrizeIcon()
            icon.SetParent(bg)
            icon.AddFlag("movable")
            icon.SetPosition(*self.PRIZE_ICON_POSITIONS[i])
            icon.SetSize(32, 32)
            icon.Show()
            children["wheelItem%d" % i] = icon

        slotX, slotY, columns, rows = self.SLOT_GRID
        children["rewardItems"] = ui.GridSlotWindow()
        rewardItems = children["rewardItems"]
        rewardItems.SetParent(self)
        rewardItems.SetPosition(slotX, slotY)
        rewardItems.SetSlotStyle(wndMgr.SLOT_STYLE_NONE)
        rewardItems.SetOverInItemEvent(ui.__mem_func__(self.OverInItem))
        rewardItems.SetOverOutItemEvent(ui.__mem_func__(self.OverOutItem))
        rewardItems.SetSelectItemSlotEvent(ui.__mem_func__(self.OnClickRewardItem))
        rewardItems.SetUnselectItemSlotEvent(ui.__mem_func__(self.OnRightClickRewardItem))
        rewardItems.ArrangeSlot(0, columns, rows, 32, 32, 0, 0)
        rewardItems.SetSlotBaseImage(SLOT_IMAGE, 1.0, 1.0, 1.0, 1.0)

        ticketIcon = _ItemIcon(self.ticketVnum)
        ticket = ui.ExpandedImageBox()
        ticket.SetParent(bg)
        ticket.SetPosition(*self.TICKET_POSITION)
        ticket.LoadImage(ticketIcon)
        self.__BindTicketEvents(ticket)
        ticket.Show()
        children["TicketItemImages"] = ticket
        children["TicketItemCountText"] = None

        epCoinText = ui.TextLine()
        epCoinText.SetParent(bg)
        epCoinText.SetPosition(378, 344)
        epCoinText.SetHorizontalAlignRight()
        epCoinText.SetFontName("Tahoma:13")
        epCoinText.SetOutline(True)
        epCoinText.SetText("0 |cffF8BE47" + localeInfo.ITEMSHOP_PRICE_NEW_TEXT)
        epCoinText.Hide()
        children["epCoinText"] = epCoinText

        buttonX, buttonStep, buttonY = self.BUTTON_ROW
        for i in range(WHEEL_COUNT):
            button = ui.RadioButton()
            button.SetParent(self)
            button.SetUpVisual(IMG_DIR + "n.png")
            button.SetOverVisual(IMG_DIR + "h.png")
            button.SetDownVisual(IMG_DIR + "d.png")
            button.SetEvent(ui.__mem_func__(self.ClickWheelChange), i)
            button.SetPosition(buttonX + buttonStep * i, buttonY)
            button.SetText("{}".format(self.BUTTON_NAMES[i]))
            button.Show()
            children["WheelChangeBtn%d" % i] = button
        children["WheelChangeBtn%d" % self.spinType].Down()

        captions = (localeInfo.WHEEL_TITLE_TEXT_1, localeInfo.WHEEL_TITLE_TEXT_2)
        for number, ((x, y), caption) in enumerate(zip(self.TITLE_POSITIONS, captions), 1):
            title = ui.ImageBox()
            title.SetParent(bg)
            title.LoadImage(IMG_DIR + self.TITLE_IMAGE)
            title.SetPosition(x, y)
            title.Show()
            children["Title_%d" % number] = title
            titleText = ui.TextLine()
            titleText.SetParent(title)
            titleText.SetWindowHorizontalAlignCenter()
            titleText.SetHorizontalAlignCenter()
            titleText.SetPosition(*self.TITLE_TEXT_POSITION)
            titleText.SetText(caption)
            titleText.Show()
            children["Title_%d_Text" % number] = titleText

    # -----------------------------------------------------------------------------------------
    # Opening, closing and choosing a wheel

    def __CloseQuestionDialog(self):
        if self.questionDialog:
            self.questionDialog.Close()
            self.questionDialog = None

    def __EmptyLists(self):
        self.wheel_random_items = []
        self.wheel_items = []
        self.wheel_ticket_items = []

    def __FinishSpin(self):
        """Shows a running spin at its end at once and reports it done."""
        self.wheelStep = 0
        self.circleRotation = float(self.wheelRotation)
        self.__children["wheelCircle"].SetRotation(self.circleRotation)
        self.UpdateSingleFortune()
        self.SendServerDone()

    def __LoadWallpaper(self):
        self.__children["bg"].LoadImage(IMG_DIR + "wallpaper_{}.png".format(self.spinType))

    def ClickWheelChange(self, index):
        self.__CloseQuestionDialog()
        if self.wheelStep > 0:
            self.__FinishSpin()
        rewardItems = self.__children["rewardItems"]
        for slot in range(len(self.wheel_items)):
            rewardItems.ClearSlot(slot)
        for i in range(_WHEEL_ITEM_COUNT):
            self.__children["wheelItem%d" % i].Clear()
        for i in range(WHEEL_COUNT):
            self.__children["WheelChangeBtn%d" % i].SetUp()
        self.__children["WheelChangeBtn%d" % index].Down()
        self.__EmptyLists()
        self.spinType = index
        self.refreshTime = -1
        net.SendChatPacket("/multi_wheel wheel open {}".format(self.spinType))
        self.__LoadWallpaper()
        if self.spinType == _PAID_WHEEL:
            self.__children["epCoinText"].Show()
            net.SendChatPacket("/do_refresh_coin")
        else:
            self.__children["epCoinText"].Hide()

    def Open(self):
        self.__CloseQuestionDialog()
        self.refreshTime = -1
        self.__EmptyLists()
        net.SendChatPacket("/do_refresh_coin")
        net.SendChatPacket("/multi_wheel wheel open {}".format(self.spinType))
        self.Show()
        self.SetTop()

    def Close(self):
        self.CloseMessageWindow()
        self.__CloseQuestionDialog()
        if self.wheelStep > 0:
            self.__FinishSpin()
        self.Hide()

    def OnPressEscapeKey(self):
        self.Close()
        return True

    # -----------------------------------------------------------------------------------------
    # Tickets

    def __BindTicketEvents(self, ticket):
        ticket.SAFE_SetStringEvent("MOUSE_OVER_IN", self.OverInItem2, self.ticketVnum)
        ticket.SAFE_SetStringEvent("MOUSE_OVER_OUT", self.OverOutItem)
        ticket.OnMouseLeftButtonUp = ui.__mem_func__(self.OnClickTicket)
        ticket.OnMouseRightButtonUp = ui.__mem_func__(self.OnRightClickTicket)

    def __DropTicketCount(self):
        ticketCount = self.__children.get("TicketItemCountText")
        if ticketCount is not None:
            ticketCount.Hide()
            self.__children["TicketItemCountText"] = None

    def __UpdateTicketDisplay(self):
        if not self.wheel_ticket_items:
            return
        self.ticketVnum = int(self.wheel_ticket_items[0][0])
        self.ticketCount = int(self.wheel_ticket_items[0][1])
        ticket = self.__children["TicketItemImages"]
        if self.spinType == _PAID_WHEEL:
            ticket.Hide()
            self.__DropTicketCount()
            return
        ticket.LoadImage(_ItemIcon(self.ticketVnum))
        self.__BindTicketEvents(ticket)
        ticket.Show()
        self.__DropTicketCount()
        ticketCount = ui.NumberLine()
        ticketCount.SetParent(ticket)
        ticketCount.SetNumber(str(player.GetItemCountByVnum(self.ticketVnum)))
        ticketCount.SetPosition(5, 22)
        ticketCount.SetHorizontalAlignRight()
        ticketCount.SetWindowHorizontalAlignRight()
        ticketCount.Show()
        self.__children["TicketItemCountText"] = ticketCount

    def OnClickTicket(self):
        if _IsGameMaster():
            _SendItemCommand(self.ticketVnum, self.ticketCount)

    def OnRightClickTicket(self):
        _OpenItemLinks(self.ticketVnum)

    # -----------------------------------------------------------------------------------------
    # The wheel's contents

    def Refresh(self):
        self.wheelStep = 0
        self.circleRotation = 0.0
        self.wheelRotation = 0
        self.__LoadWallpaper()
        self.__UpdateTicketDisplay()
        rewardItems = self.__children["rewardItems"]
        try:
            self._ShufflePreview()
            columns, rows = self.SLOT_GRID[2:]
            for slot in range(columns * rows):
                rewardItems.ClearSlot(slot)
            seen = set()
            self.wheel_items_vitrin = []
            for vnum, count in self.wheel_items:
                if vnum not in seen:
                    seen.add(vnum)
                    self.wheel_items_vitrin.append([vnum, count])
            for slot, (vnum, count) in enumerate(self.wheel_items_vitrin):
                item.SelectItem(vnum)
                rewardItems.SetItemSlot(slot, vnum, 0 if count == 1 else count)
            rewardItems.RefreshSlot()
            rewardItems.Show()
        except Exception as error:
            # The grid keeps what was filled; the reason goes to the log.
            dbg.TraceError("WheelFortuneWindow.Refresh - %s: %s" % (type(error).__name__, error))

    def SetOpenMultiWheelData(self, cmd):
        fields = cmd.split("#")
        self.__EmptyLists()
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
        for i in range(_WHEEL_ITEM_COUNT):
            self.__children["wheelItem%d" % i].Clear()
        position = 0
        for field in data.split("#")[1:-1]:
            parts = field.split("|")
            if len(parts) == 2:
                vnum, count = _Int(parts[0]), _Int(parts[1])
                if vnum is not None and count is not None:
                    self.__children["wheelItem%d" % position].LoadImage(_ItemIcon(vnum), vnum, count)
                    position += 1
            if position >= _WHEEL_ITEM_COUNT:
                break

    def SetDragonCoin(self, dragonCoinValue):
        epCoinText = self.__children.get("epCoinText")
        if epCoinText is None:
            return
        epCoinText.SetText(uiItemShopNew.NumberToMoneyFormat(dragonCoinValue) + " |cffF8BE47"
                           + localeInfo.ITEMSHOP_PRICE_NEW_TEXT)

    # -----------------------------------------------------------------------------------------
    # Spin and preview

    def _TurnPerFrame(self):
        return float(self.wheelStep * 2) * self.TURN_FACTOR

    def OnUpdate(self):
        if self.refreshTime == -1 and self.wheel_random_items and self.wheel_items and self.wheel_ticket_items:
            self.refreshTime = app.GetTime()
            self.Refresh()
        if self.refreshTime > 0 and self.wheelStep == 0:
            now = app.GetTime()
            if now - self.refreshTime >= self.PREVIEW_INTERVAL:
                self.refreshTime = now
                try:
                    self._ShufflePreview()
                except Exception:
                    # A failed draw keeps the icons it did not reach; the next one comes soon.
                    pass
        if self.wheelStep <= 0:
            return
        wheelCircle = self.__children["wheelCircle"]
        self.circleRotation += self._TurnPerFrame()
        wheelCircle.SetRotation(self.circleRotation)
        self.UpdateSingleFortune()
        if self.circleRotation >= 360.0:
            if self.wheelStep > 1:
                self.wheelStep -= 1
            self.circleRotation = 0.0
        if self.wheelStep == 1 and self.wheelRotation > 0 and self.circleRotation >= self.wheelRotation:
            self.circleRotation = float(self.wheelRotation)
            wheelCircle.SetRotation(self.circleRotation)
            self.wheelStep = 0
            self.UpdateSingleFortune()
            self.SendServerDone()

    def _ShufflePreview(self):
        if not self.wheel_random_items:
            return
        pairs = list(self.wheel_random_items)
        for i in range(len(pairs) - 1, 0, -1):
            j = app.GetRandom(0, i)
            pairs[i], pairs[j] = pairs[j], pairs[i]
        preview = []
        seen = set()
        for pair in pairs:
            if pair[0] not in seen:
                seen.add(pair[0])
                preview.append(pair)
        for i in range(_WHEEL_ITEM_COUNT):
            icon = self.__children["wheelItem%d" % i]
            if i < len(preview):
                icon.LoadImage(_ItemIcon(preview[i][0]), preview[i][0], preview[i][1])
            else:
                icon.Clear()

    def GetRotationToIndex(self, rotation):
        r = int(rotation) % 360
        if r >= 341 or r <= 20:
            return 0
        # Upper bound of segments 1 to 8; above the last lies segment 9.
        for segment, end in enumerate((58, 94, 126, 160, 196, 232, 268, 304), 1):
            if r <= end:
                return segment
        return 9

    def GetGiftRotation(self, giftIndex):
        if giftIndex == 0:
            if app.GetRandom(0, 1) == 0:
                return 341 + app.GetRandom(4, 18)
            return app.GetRandom(4, 19)
        if 0 < giftIndex < _WHEEL_ITEM_COUNT:
            # Lower bound of every segment; a stop angle lies 4 to 28 degrees past it.
            starts = (0, 20, 58, 94, 126, 160, 196, 232, 268, 304, 341)
            return starts[giftIndex] + app.GetRandom(4, 28)
        # A segment the wheel does not have stops inside segment 0, so the spin still ends.
        return app.GetRandom(4, 19)

    def UpdateSingleFortune(self):
        x, y, rotation = self.HIGHLIGHT_PLACEMENTS[self.GetRotationToIndex(self.circleRotation)]
        fortuneSingle = self.__children["fortuneSingle"]
        fortuneSingle.SetRotation(rotation)
        fortuneSingle.SetPosition(x, y)

    def OnSetWheel(self, giftIndex):
        segment = _Int(giftIndex)
        if segment is None:
            dbg.TraceError("WheelFortuneWindow.OnSetWheel(giftIndex=%r) - not a segment number, refused" % (giftIndex,))
            return
        if not 0 <= segment < _WHEEL_ITEM_COUNT:
            dbg.TraceError("WheelFortuneWindow.OnSetWheel(giftIndex=%d) - no such segment, the wheel stops on segment 0"
                           % segment)
        self.giftIndex = segment
        self.wheelRotation = self.GetGiftRotation(segment)
        if self.skipAnimation:
            self.__FinishSpin()
        else:
            self.wheelStep = app.GetRandom(10, 15)

    def SetSpinAnimation(self, flag):
        self.skipAnimation = flag

    def StartWheel(self):
        if self.spinType == _PAID_WHEEL:
            self.__OpenEPConfirmDialog()
            return
        net.SendChatPacket("/multi_wheel wheel start {}".format(self.spinType))

    # -----------------------------------------------------------------------------------------
    # Reward slots

    def OverInItem(self, index):
        toolTip = _ItemToolTip()
        if not toolTip or index >= len(self.wheel_items_vitrin):
            return
        vnum = self.wheel_items_vitrin[index][0]
        toolTip.SetItemToolTip(vnum)
        _AppendItemHints(toolTip, vnum)

    def OverInItem2(self, index):
        toolTip = _ItemToolTip()
        if not toolTip:
            return
        toolTip.SetItemToolTip(index)
        _AppendItemHints(toolTip, index)

    def OverOutItem(self):
        toolTip = _ItemToolTip()
        if toolTip:
            toolTip.HideToolTip()

    def OnClickRewardItem(self, slotIndex):
        if not _IsGameMaster() or slotIndex >= len(self.wheel_items_vitrin):
            return
        vnum, count = self.wheel_items_vitrin[slotIndex]
        _SendItemCommand(vnum, count)

    def OnRightClickRewardItem(self, slotIndex):
        if slotIndex >= len(self.wheel_items_vitrin):
            return
        vnum = self.wheel_items_vitrin[slotIndex][0]
        if vnum == 0:
            return
        _OpenItemLinks(vnum)

    # -----------------------------------------------------------------------------------------
    # Paid spin, end of a spin and the prize

    def __OpenEPConfirmDialog(self):
        self.__CloseQuestionDialog()
        self.questionDialog = uiCommon.QuestionDialog2()
        self.questionDialog.SetWidth(340)
        self.questionDialog.SetText1(localeInfo.WHEEL_EP_COST_TEXT % self.ticketCount)
        self.questionDialog.SetText2(localeInfo.WHEEL_EP_CONFIRM_TEXT)
        self.questionDialog.SetAcceptEvent(ui.__mem_func__(self.__OnAcceptEPSpin))
        self.questionDialog.SetCancelEvent(ui.__mem_func__(self.__OnCancelEPSpin))
        self.questionDialog.Open()

    def __OnAcceptEPSpin(self):
        self.__CloseQuestionDialog()
        net.SendChatPacket("/multi_wheel wheel start {}".format(self.spinType))

    def __OnCancelEPSpin(self):
        self.__CloseQuestionDialog()

    def SendServerDone(self):
        net.SendChatPacket("/multi_wheel wheel done")
        self.__UpdateTicketDisplay()

    def CloseMessageWindow(self):
        if "message_window" not in self.__children:
            return
        if self.__children["message_window"] is not None:
            self.__children["message_window"].Close()
        self.__children["message_window"] = None

    def GetWheelGiftData(self, itemVnum, itemCount):
        self.CloseMessageWindow()
        self.__children["message_window"] = self._NewMessageWindow()
        self.__children["message_window"].LoadMessage(itemVnum, itemCount)


class ImageBoxSpecial(ui.Window):
    """One prize icon with its count and tooltip; with two or three items queued it fades from
    one to the next in a loop: fade in, hold, fade out, switch."""

    def __del__(self):
        ui.Window.__del__(self)

    def __init__(self):
        ui.Window.__init__(self)
        self.imageList = []
        self.waitingTime = 2.0
        self.sleepTime = 0.0
        self.alphaValue = 0.3
        self.increaseValue = 0.05
        self.minAlpha = 0.3
        self.maxAlpha = 1.0
        self.alphaStatus = False
        self.imageIndex = 0
        self.currentVnum = 0
        self.img = None
        self.numberText = None

    def SetImage(self, folder, itemVnum, itemCount):
        x, y = 0, 0
        if self.img:
            x, y = self.img.GetLocalPosition()
        else:
            self.img = ui.ImageBox()
            self.img.SetParent(self)
            self.img.SAFE_SetStringEvent("MOUSE_OVER_OUT", self.OverOutItem)
            self.img.SAFE_SetStringEvent("MOUSE_OVER_IN", self.OverInItem)
        if self.numberText:
            self.numberText.Hide()
            self.numberText = None
        if int(itemCount) > 1:
            self.numberText = ui.NumberLine()
            self.numberText.SetParent(self.img)
            self.numberText.SetPosition(20, 20)
            self.numberText.SetNumber(str(itemCount))
            self.numberText.Show()
        self.currentVnum = itemVnum
        self.img.LoadImage(str(folder))
        self.img.SetPosition(x, y)
        self.img.Show()

    def OverOutItem(self):
        toolTip = _ItemToolTip()
        if toolTip:
            toolTip.HideToolTip()

    def OverInItem(self):
        toolTip = _ItemToolTip()
        if toolTip and self.currentVnum > 0:
            toolTip.SetItemToolTip(self.currentVnum)

    def Clear(self):
        if self.img:
            self.img.Hide()
            self.img = None
        if self.numberText:
            self.numberText.Hide()
            self.numberText = None
        self.imageList = []
        self.currentVnum = 0

    def LoadImage(self, imageFolder, itemVnum, itemCount):
        self.imageList.append([imageFolder, itemVnum, itemCount])
        if len(self.imageList) > 3:
            self.imageList = self.imageList[-3:]
            self.imageIndex = 0
        if not self.img:
            self.SetImage(imageFolder, itemVnum, itemCount)

    def GetNextImage(self, listIndex):
        if listIndex < len(self.imageList):
            return (listIndex,) + tuple(self.imageList[listIndex])
        if not self.imageList:
            return (0, "", 0, 0)
        return (0,) + tuple(self.imageList[0])

    def OnUpdate(self):
        if len(self.imageList) <= 1:
            self.imageIndex = 0
            return
        if self.sleepTime > app.GetTime():
            return
        if self.alphaStatus:
            self.alphaValue -= self.increaseValue
            if self.alphaValue < self.minAlpha:
                self.alphaValue = self.minAlpha
                self.alphaStatus = False
                index, folder, vnum, count = self.GetNextImage(self.imageIndex + 1)
                if folder != "":
                    self.SetImage(folder, vnum, count)
                self.imageIndex = index
        else:
            self.alphaValue += self.increaseValue
            if self.alphaValue > self.maxAlpha:
                self.alphaStatus = True
                self.sleepTime = app.GetTime() + self.waitingTime
        if self.img:
            self.img.SetAlpha(self.alphaValue)


def CreateWindow(window, parent, windowPos, windowArgument="", windowPositionRule="", windowSize=(-1, -1),
                 windowFontName=-1):
    """Attaches, places, sizes, aligns, fills and shows a widget in one call; returns it."""
    window.SetParent(parent)
    window.SetPosition(windowPos[0], windowPos[1])
    if tuple(windowSize) != (-1, -1):
        window.SetSize(windowSize[0], windowSize[1])
    if windowPositionRule:
        rule = windowPositionRule.split(":")
        if len(rule) == 2:
            _Align(window, rule[0], rule[1])
    if windowArgument:
        if isinstance(window, ui.TextLine):
            if windowFontName != -1:
                window.SetFontName(windowFontName)
            window.SetText(windowArgument)
        elif isinstance(window, ui.NumberLine):
            window.SetNumber(windowArgument)
        elif isinstance(window, (ui.ExpandedImageBox, ui.ImageBox)):
            # A model file is no picture: the window shows a stand-in item icon.
            window.LoadImage("icon/item/27995.tga" if "gr2" in windowArgument else windowArgument)
    window.Show()
    return window


_TEXT_ALIGNMENTS = {
    ("horizontal", "center"): "SetHorizontalAlignCenter",
    ("horizontal", "right"): "SetHorizontalAlignRight",
    ("horizontal", "left"): "SetHorizontalAlignLeft",
    ("vertical", "center"): "SetVerticalAlignCenter",
    ("vertical", "top"): "SetVerticalAlignTop",
    ("vertical", "bottom"): "SetVerticalAlignBottom",
}
_WINDOW_ALIGNMENTS = {
    ("horizontal", "center"): "SetWindowHorizontalAlignCenter",
    ("horizontal", "right"): "SetWindowHorizontalAlignRight",
    ("horizontal", "left"): "SetWindowHorizontalAlignLeft",
    ("vertical", "top"): "SetWindowVerticalAlignTop",
    ("vertical", "center"): "SetWindowVerticalAlignCenter",
    ("vertical", "bottom"): "SetWindowVerticalAlignBottom",
}


def _Align(window, kind, mode):
    table = _TEXT_ALIGNMENTS if isinstance(window, ui.TextLine) else _WINDOW_ALIGNMENTS
    method = table.get((kind, mode))
    if method:
        getattr(window, method)()


class MultiTextLine(uiItemShopNew.MultiTextLine):
    """A text cut at its line breaks into stacked text lines of one style (the item shop's
    widget, as the wheel's own class)."""


class MessageWindow(ui.BoardWithTitleBar):
    """Announces a won prize: its icon, count and name, and an OK button."""

    def __del__(self):
        ui.BoardWithTitleBar.__del__(self)

    def __init__(self):
        ui.BoardWithTitleBar.__init__(self)
        self.__children = {}

    def Destroy(self):
        self.__children = {}

    def _NewTextLines(self):
        return MultiTextLine()

    def LoadMessage(self, itemVnum, itemCount):
        vnum, count = _Int(itemVnum), _Int(itemCount)
        if vnum is None or count is None:
            # Both come from the server's prize notice; a notice without numbers shows nothing.
            dbg.TraceError("MessageWindow.LoadMessage(itemVnum=%r, itemCount=%r) - not numbers, refused"
                           % (itemVnum, itemCount))
            return
        self.SetTitleName(localeInfo.WHEEL_REWARD_TITLE % localeInfo.ITEMSHOP_WHEEL_NAME)
        self.SetCloseEvent(ui.__mem_func__(self.Close))
        self.SetSize(210, 180)
        self.AddFlag("attach")
        self.AddFlag("movable")
        self.AddFlag("float")
        self.SetCenterPosition()
        name, icon = _ItemNameAndIcon(vnum)

        multiText = self._NewTextLines()
        multiText.SetParent(self)
        multiText.SetTextType("horizontal#center")
        multiText.SetPosition(105, 45)
        if count > 1:
            text = "{}\nx{} |cffffc700[{}]|r\n{}".format(localeInfo.WHEEL_REWARD_TEXT, itemCount, name,
                                                         localeInfo.WHEEL_REWARD_TEXT_1)
        else:
            text = "{}\n|cffffc700[{}]|r\n{}".format(localeInfo.WHEEL_REWARD_TEXT, name, localeInfo.WHEEL_REWARD_TEXT_1)
        multiText.SetText(text)
        multiText.Show()
        self.__children["multiText"] = multiText

        itemIcon = ui.ImageBox()
        itemIcon.SetParent(self)
        itemIcon.LoadImage(icon)
        itemIcon.SetPosition(89, 95)
        itemIcon.Show()
        self.__children["itemIcon"] = itemIcon

        itemCountLine = ui.NumberLine()
        itemCountLine.SetParent(itemIcon)
        itemCountLine.SetNumber(str(itemCount))
        itemCountLine.SetPosition(20, 20)
        itemCountLine.Show()
        self.__children["itemCount"] = itemCountLine

        okButton = ui.Button()
        okButton.SetParent(self)
        okButton.SetUpVisual("d:/quor vuva/ui/public/middle_button_01.sub")
        okButton.SetOverVisual("d:/quor vuva/ui/public/middle_button_02.sub")
        okButton.SetDownVisual("d:/quor vuva/ui/public/middle_button_03.sub")
        okButton.SetText(localeInfo.UI_OK)
        okButton.SetEvent(ui.__mem_func__(self.Close))
        okButton.SetPosition(105 - okButton.GetWidth() // 2, 135)
        okButton.Show()
        self.__children["okBtn"] = okButton
        self.Show()

    def Close(self):
        self.Destroy()
        self.Hide()

    def OnPressEscapeKey(self):
        self.Close()
        return True
