"""The player's side of the treasure-hunt event of the village of Leyla: the event object the
interface owner keeps, the main window with its reward board, counters and actions, the round
reward list beside it, and the event's chat notices. The server drives everything; every action
is a two-byte request whose result comes back as treasure-hunt packets."""
import sys
import weakref

import ui
import uiScriptLocale
import localeInfo
import net
import app
import wndMgr
import constInfo
import uiCommon
import uiToolTip
import chat
import event
import chr
import dbg
import pack
import treasureHunt

from _py2compat import py2_int

_IMPORTED_ONLY = (pack,)

GC_MESSAGE = 0

MSG_EVENT_ON = 0
MSG_EVENT_OFF = 1
MSG_NOTICE_CAN_GET_ACCUMULATED_REWARD = 2
MSG_NOTICE_REMAIN_BUFF = 3
MSG_NOTICE_EXHAUSTED_BUFF = 4
MSG_NOT_ENOUGH_DRAGON_SOUL_INVENTORY_SPACE = 5
MSG_CANNOT_ENTER_DUNGEON_MAX_GOLD = 6
MSG_DUNGEON_REMAINING_TIME = 7
MSG_DUNGEON_OVER_TIME = 8
MSG_DUNGEON_FIND_TREASURE_BOX = 9
MSG_DUNGEON_GIVE_REWARD_GOLD = 10
MSG_DUNGEON_ESCORT_START_1 = 11
MSG_DUNGEON_ESCORT_START_2 = 12
MSG_DUNGEON_GET_GOLD_IN_DUNGEON_WHEN_MOB_KILL = 13
MSG_DUNGEON_CANNOT_GET_GOLD_IN_DUNGEON = 14
MSG_DUNGEON_REPLAY_ESCORT = 15
MSG_DUNGEON_GIVEUP_1 = 16
MSG_DUNGEON_GIVEUP_2 = 17
MSG_EVENT_CANNOT_ENTER_DUNGEON_LEVEL = 18
MSG_EVENT_CANNOT_ENTER_DUNGEON_PARTY = 19
MSG_EVENT_CANNOT_RESET_REWARD_LIST = 20
MSG_EVENT_CANNOT_REWARD_RESET = 21
MSG_EVENT_GET_ACCUMULATED_REWARD_BUTTON_TOOLTIP = 22
MSG_EVENT_INCREASE_ACCUMULATED_COUNT = 23
MSG_EVENT_NOT_ENOUGH_GOLD = 24
MSG_EVENT_NOT_ENOUGH_INVENTORY_SPACE = 25
MSG_EVENT_NOT_ENOUGH_MASTER_KEY = 26
MSG_EVENT_REWARD_BUTTON_TOOLTIP_2 = 27
MSG_EVENT_CANNOT_INCREASE_ACCUMULATED_COUNT = 28
MSG_EVENT_CANNOT_USE_DUNGEON_TICKET = 29


def _ExcText():
    try:
        kind, value = sys.exc_info()[:2]
        return "%s: %s" % (kind.__name__, value)
    except Exception:
        return "?"


def _NotifyLoadFail():
    try:
        chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.TREASURE_HUNT_EVENT_LOAD_FAIL)
    except Exception:
        pass


_brokenImages = {}

# The message catalogue: message id and the locale key of its text.
_MESSAGE_KEYS = (
    (MSG_EVENT_ON, "TREASURE_HUNT_EVENT_ON"),
    (MSG_EVENT_OFF, "TREASURE_HUNT_EVENT_OFF"),
    (MSG_NOTICE_CAN_GET_ACCUMULATED_REWARD, "TREASURE_HUNT_EVENT_NOTICE_CAN_GET_ACCUMULATED_REWARD"),
    (MSG_NOTICE_REMAIN_BUFF, "TREASURE_HUNT_EVENT_NOTICE_REMAIN_BUFF"),
    (MSG_NOTICE_EXHAUSTED_BUFF, "TREASURE_HUNT_EVENT_NOTICE_EXHAUSTED_BUFF"),
    (MSG_NOT_ENOUGH_DRAGON_SOUL_INVENTORY_SPACE, "TREASURE_HUNT_EVENT_NOT_ENOUGH_DRAGON_SOUL_INVENTORY_SPACE"),
    (MSG_CANNOT_ENTER_DUNGEON_MAX_GOLD, "TREASURE_HUNT_EVENT_CANNOT_ENTER_DUNGEON_MAX_GOLD"),
    (MSG_DUNGEON_REMAINING_TIME, "TREASURE_HUNT_DUNGEON_REMAINING_TIME"),
    (MSG_DUNGEON_OVER_TIME, "TREASURE_HUNT_DUNGEON_OVER_TIME"),
    (MSG_DUNGEON_FIND_TREASURE_BOX, "TREASURE_HUNT_DUNGEON_FIND_TREASURE_BOX"),
    (MSG_DUNGEON_GIVE_REWARD_GOLD, "TREASURE_HUNT_DUNGEON_GIVE_REWARD_GOLD"),
    (MSG_DUNGEON_ESCORT_START_1, "TREASURE_HUNT_DUNGEON_ESCORT_START_1"),
    (MSG_DUNGEON_ESCORT_START_2, "TREASURE_HUNT_DUNGEON_ESCORT_START_2"),
    (MSG_DUNGEON_GET_GOLD_IN_DUNGEON_WHEN_MOB_KILL, "TREASURE_HUNT_DUNGEON_GET_GOLD_IN_DUNGEON_WHEN_MOB_KILL"),
    (MSG_DUNGEON_CANNOT_GET_GOLD_IN_DUNGEON, "TREASURE_HUNT_DUNGEON_CANNOT_GET_GOLD_IN_DUNGEON"),
    (MSG_DUNGEON_REPLAY_ESCORT, "TREASURE_HUNT_DUNGEON_REPLAY_ESCORT"),
    (MSG_DUNGEON_GIVEUP_1, "TREASURE_HUNT_DUNGEON_GIVEUP_1"),
    (MSG_DUNGEON_GIVEUP_2, "TREASURE_HUNT_DUNGEON_GIVEUP_2"),
    (MSG_EVENT_CANNOT_ENTER_DUNGEON_LEVEL, "TREASURE_HUNT_EVENT_CANNOT_ENTER_DUNGEON_LEVEL"),
    (MSG_EVENT_CANNOT_ENTER_DUNGEON_PARTY, "TREASURE_HUNT_EVENT_CANNOT_ENTER_DUNGEON_PARTY"),
    (MSG_EVENT_CANNOT_RESET_REWARD_LIST, "TREASURE_HUNT_EVENT_CANNOT_RESET_REWARD_LIST"),
    (MSG_EVENT_CANNOT_REWARD_RESET, "TREASURE_HUNT_EVENT_CANNOT_REWARD_RESET"),
    (MSG_EVENT_GET_ACCUMULATED_REWARD_BUTTON_TOOLTIP, "TREASURE_HUNT_EVENT_GET_ACCUMULATED_REWARD_BUTTON_TOOLTIP"),
    (MSG_EVENT_INCREASE_ACCUMULATED_COUNT, "TREASURE_HUNT_EVENT_INCREASE_ACCUMULATED_COUNT"),
    (MSG_EVENT_NOT_ENOUGH_GOLD, "TREASURE_HUNT_EVENT_NOT_ENOUGH_GOLD"),
    (MSG_EVENT_NOT_ENOUGH_INVENTORY_SPACE, "TREASURE_HUNT_EVENT_NOT_ENOUGH_INVENTORY_SPACE"),
    (MSG_EVENT_NOT_ENOUGH_MASTER_KEY, "TREASURE_HUNT_EVENT_NOT_ENOUGH_MASTER_KEY"),
    (MSG_EVENT_REWARD_BUTTON_TOOLTIP_2, "TREASURE_HUNT_EVENT_REWARD_BUTTON_TOOLTIP_2"),
    (MSG_EVENT_CANNOT_INCREASE_ACCUMULATED_COUNT, "TREASURE_HUNT_EVENT_CANNOT_INCREASE_ACCUMULATED_COUNT"),
    (MSG_EVENT_CANNOT_USE_DUNGEON_TICKET, "TREASURE_HUNT_EVENT_CANNOT_USE_DUNGEON_TICKET_PLACE"),
)


class TreasureHuntUtil(object):
    SECOND_TIME_MESSAGE_TYPE = (MSG_DUNGEON_REMAINING_TIME,)
    GOLD_STRING_MESSAGE_TYPE = (MSG_CANNOT_ENTER_DUNGEON_MAX_GOLD,)

    @classmethod
    def InitializeLoca(cls):
        # Every text is read before the catalogue is stored: a missing key leaves no half catalogue.
        catalogue = {}
        for messageType, key in _MESSAGE_KEYS:
            catalogue[messageType] = getattr(localeInfo, key)
        cls.MESSAGE_LOCA = catalogue

    @classmethod
    def FormatMessage(cls, message, message_type, data):
        if message_type in cls.SECOND_TIME_MESSAGE_TYPE and data:
            seconds = int(data)
            return message % ("%02d:%02d" % (seconds // 60, seconds % 60))
        if message_type in cls.GOLD_STRING_MESSAGE_TYPE and data:
            return message % ("%d" % int(data))
        if message_type == MSG_NOTICE_REMAIN_BUFF and data:
            value = int(data)
            return message % (value >> 16, value & 0xFFFF)
        if data and "%" in message:
            return message % (data,)
        return message

    @classmethod
    def AppendChat(cls, chat_type, message_type, data=0, interface=None):
        if not hasattr(cls, "MESSAGE_LOCA"):
            cls.InitializeLoca()
        message = cls.MESSAGE_LOCA.get(message_type)
        if not message:
            return
        try:
            message = cls.FormatMessage(message, message_type, data)
        except Exception:
            dbg.TraceError(
                "DAZADA: mesaj bicimlenemedi type=%s data=%s (%s)" % (str(message_type), str(data), _ExcText())
            )
        if chat_type == chat.CHAT_TYPE_BIG_NOTICE and interface is not None:
            board = getattr(interface, "bigBoard", None)
            if board is not None:
                board.SetTip(message)
                return
        chat.AppendChat(chat_type, message)


GC_UI_INFO = 1
GC_DUNGEON_STATE = 2
GC_OPEN_ACCUMULATED_REWARD_LIST = 3
GC_REWARD_SETTING_SUCCESS = 4
GC_GET_REWARD_SUCCESS = 5
GC_RESET_REWARD_LIST_SUCCESS = 6

ROUND_REWARD_SLOT_COUNT = 15
DISPLAY_MAX_ROUND = 10
MAX_ROUND_INDEX = DISPLAY_MAX_ROUND - 1
REMAINING_LABEL = localeInfo.S105("S105_LEYLA_KALAN_ETIKET", "Kalan")


def _GetTurPanelDisplayNumber(viewRoundIndex):
    # The round number is read as Python 2 read it.
    return max(py2_int(viewRoundIndex) + 1, 1)


TREASURE_HUNT_REFINE_BUFF_IMAGE = "d:/quor vuva/ui/skill/common/affect/treasure_hunt_refine_buff.sub"
TREASURE_HUNT_REFINE_BUFF_FALLBACK_IMAGE = "icon/item/25040.tga"
AFFECT_VNUM_INCREASE_REFINE_PCT = getattr(chr, "AFFECT_INCREASE_REFINE_PCT", 668)
AFFECT_VNUM_REFINE_FREE_MATERIAL = getattr(chr, "AFFECT_REFINE_FREE_MATERIAL", 669)


def _IsTreasureHuntRefineAffectVnum(vnum):
    for affect in (668, 669, AFFECT_VNUM_INCREASE_REFINE_PCT, AFFECT_VNUM_REFINE_FREE_MATERIAL):
        if vnum == affect:
            return True
    return False


def _ResolveLocaleText(localeValue, *args):
    if callable(localeValue):
        return localeValue(*args) if args else localeValue(0)
    if args:
        return localeValue % args
    return localeValue


def _SetItemSlotSafe(slotWindow, slotIndex, vnum, count, diffuse=None):
    try:
        if diffuse:
            slotWindow.SetItemSlot(slotIndex, vnum, count, diffuse)
        else:
            slotWindow.SetItemSlot(slotIndex, vnum, count)
        return True
    except Exception:
        dbg.TraceError("DAZADA: slot %d icin esya %s gosterilemedi (%s)" % (slotIndex, str(vnum), _ExcText()))
        try:
            slotWindow.ClearSlot(slotIndex)
        except Exception:
            pass
        return False


REWARD_LIST_COUNT = treasureHunt.REWARD_LIST_COUNT
GET_MAX_REWARD_COUNT = treasureHunt.GET_MAX_REWARD_COUNT
NEED_GOLD_FOR_SET_REWARD = treasureHunt.GOLD_PANEL_OPEN_COST
GOLD_MAX = treasureHunt.GOLD_MAX
REWARD_LIST_TYPE_NORMAL = treasureHunt.REWARD_LIST_TYPE_NORMAL
REWARD_LIST_TYPE_RARE = treasureHunt.REWARD_LIST_TYPE_RARE
REWARD_LIST_TYPE_ANCIENT = treasureHunt.REWARD_LIST_TYPE_ANCIENT
REWARD_LIST_TYPE_LEGENDARY = treasureHunt.REWARD_LIST_TYPE_LEGENDARY

LOCKED_SLOT_DIFFUSE = (0.4, 0.4, 0.4, 1.0)

MAIN_EVENT_WINDOW_WIDTH = 860
MAIN_EVENT_WINDOW_HEIGHT = 460
MAIN_SLOT_SIZE = 44
MAIN_SLOT_COLUMNS = 5
FLASH_PERIOD = 30
GOLD_TOOLTIP_PICK_X, GOLD_TOOLTIP_PICK_Y = 312, 176
GOLD_TOOLTIP_PICK_W, GOLD_TOOLTIP_PICK_H = 120, 34
SIDE_PANEL_GAP = -5
TITLE_REFRESH_SEC = 1.0

LEYLA_IMG = "d:/quor vuva/ui/game/treasure_hunt/leyla/"
LEYLA_FF_IMG = "d:/quor vuva/ui/game/fatal_fury/"
LEYLA_GRID_X = 51
LEYLA_GRID_Y = 176
LEYLA_SLOT_X = LEYLA_GRID_X + 4
LEYLA_SLOT_Y = LEYLA_GRID_Y + 4

LEYLA_KADEME = (
    (localeInfo.S105("S105_LEYLA_KADEME_NORMAL", "Normal"), 9, 0xFFA0A0A0),
    (localeInfo.S105("S105_LEYLA_KADEME_NADIR", "Nadir"), 16, 0xFF70CC5C),
    (localeInfo.S105("S105_LEYLA_KADEME_KADIM", "Kadim"), 21, 0xFF5CA4E2),
    (localeInfo.S105("S105_LEYLA_KADEME_EFSANEVI", "Efsanevi"), 25, 0xFFE6B24C),
)
LEYLA_KADEME_TUR = (0, 3, 5, 10)
LEYLA_KADEME_RENK_ADI = (
    localeInfo.S105("S105_LEYLA_RENK_1", "gri"),
    localeInfo.S105("S105_LEYLA_RENK_2", "yeşil"),
    localeInfo.S105("S105_LEYLA_RENK_3", "mavi"),
    localeInfo.S105("S105_LEYLA_RENK_4", "altın"),
)
LEYLA_KICKER = localeInfo.S105("S105_LEYLA_UST", "LEYLA KÖYÜ  |  HAZİNE AVI")

_OPEN_LABEL_COLOR_BIG = 0xFFFFF6DE
_OPEN_LABEL_COLOR = 0xFFCCAD8D
_CLOSED_LABEL_COLOR = 0xFF78706A


def _LeylaKademeTurdan(roundCount):
    tier = 0
    for index, firstRound in enumerate(LEYLA_KADEME_TUR):
        if roundCount >= firstRound:
            tier = index
    return tier


def _LeylaKademeListeden(listType):
    try:
        return (REWARD_LIST_TYPE_NORMAL, REWARD_LIST_TYPE_RARE, REWARD_LIST_TYPE_ANCIENT,
                REWARD_LIST_TYPE_LEGENDARY).index(listType)
    except Exception:
        return 0


def _LeylaYazi(parent, x, y, text, font, color, hizala=None, liste=None):
    line = ui.TextLine()
    line.SetParent(parent)
    line.AddFlag("not_pick")
    line.SetFontName(font)
    line.SetPosition(x, y)
    if hizala == "orta":
        line.SetHorizontalAlignCenter()
    elif hizala == "sag":
        line.SetHorizontalAlignRight()
    line.SetPackedFontColor(color)
    line.SetOutline()
    line.SetText(text)
    line.Show()
    if liste is not None:
        liste.append(line)
    return line


def _LeylaBar(parent, x, y, w, h, color, liste=None):
    bar = ui.Bar()
    bar.SetParent(parent)
    bar.AddFlag("not_pick")
    bar.SetPosition(x, y)
    bar.SetSize(w, h)
    bar.SetColor(color)
    bar.Show()
    if liste is not None:
        liste.append(bar)
    return bar


def _LeylaResim(parent, x, y, path, liste=None):
    image = ui.ImageBox()
    image.SetParent(parent)
    image.AddFlag("not_pick")
    image.LoadImage(path)
    image.SetPosition(x, y)
    image.Show()
    if liste is not None:
        liste.append(image)
    return image


def _LeylaDugme(parent, x, y, tur, text, kapali, liste):
    big = tur in ("p", "g")
    button = ui.Button()
    button.SetParent(parent)
    button.SetPosition(x, y)
    if kapali:
        face = LEYLA_IMG + "dugme_%s_3.png" % tur
        button.SetUpVisual(face)
        button.SetOverVisual(face)
        button.SetDownVisual(face)
        color = _CLOSED_LABEL_COLOR
    else:
        button.SetUpVisual(LEYLA_IMG + "dugme_%s_0.png" % tur)
        button.SetOverVisual(LEYLA_IMG + "dugme_%s_1.png" % tur)
        button.SetDownVisual(LEYLA_IMG + "dugme_%s_2.png" % tur)
        color = _OPEN_LABEL_COLOR_BIG if big else _OPEN_LABEL_COLOR
    label = ui.TextLine()
    label.SetParent(button)
    label.AddFlag("not_pick")
    label.SetFontName("Tahoma:15b" if big else "Tahoma:14b")
    label.SetWindowHorizontalAlignCenter()
    label.SetWindowVerticalAlignCenter()
    label.SetHorizontalAlignCenter()
    label.SetVerticalAlignCenter()
    label.SetPosition(0, 0)
    label.SetPackedFontColor(color)
    label.SetOutline()
    label.SetText(text)
    label.Show()
    button.Show()
    liste.append(button)
    liste.append(label)
    return button


def _LeylaCerceve(window, width, height):
    """Sizes, flags and centres an event window and lays its decorated board over it; the
    board is returned, not put into any parts list."""
    window.SetSize(width, height)
    window.AddFlag("movable")
    window.AddFlag("float")
    window.SetPosition((wndMgr.GetScreenWidth() - width) // 2, (wndMgr.GetScreenHeight() - height) // 2)
    board = ui.girisBoardINLogin()
    board.SetParent(window)
    board.AddFlag("attach")
    board.SetPosition(0, 0)
    board.SetSize(width, height)
    board.Show()
    return board


def _LeylaKapat(parent, x, y, onClose, liste):
    """The close button of an event window, in the team arena window's pictures."""
    close = ui.Button()
    close.SetParent(parent)
    close.SetPosition(x, y)
    close.SetUpVisual(LEYLA_FF_IMG + "gui_close_btn_0.png")
    close.SetOverVisual(LEYLA_FF_IMG + "gui_close_btn_1.png")
    close.SetDownVisual(LEYLA_FF_IMG + "gui_close_btn_2.png")
    close.SetEvent(ui.__mem_func__(onClose))
    close.Show()
    liste.append(close)
    return close


def _MakeThinToolTip(lines, useTitleFirstLine):
    """A hint of the given lines, shown at the mouse; None for no lines. An empty line keeps its
    place in the count, so a hint whose first line is empty has no title."""
    if not lines:
        return None
    tooltip = uiToolTip.ToolTip()
    for index, line in enumerate(lines):
        if not line:
            continue
        if useTitleFirstLine and index == 0 and len(lines) > 1:
            tooltip.AutoAppendTextLine(line, uiToolTip.ToolTip.TITLE_COLOR)
        else:
            tooltip.AutoAppendTextLine(line)
    tooltip.AlignHorizonalCenter()
    tooltip.ShowToolTip()
    return tooltip


def _BindHover(widget, overIn, overOut):
    if not widget:
        return
    if hasattr(widget, "SetOverEvent"):
        widget.SetOverEvent(ui.__mem_func__(overIn))
        widget.SetOverOutEvent(ui.__mem_func__(overOut))
    else:
        widget.OnMouseOverIn = ui.__mem_func__(overIn)
        widget.OnMouseOverOut = ui.__mem_func__(overOut)


def _FillRatio(goldCount):
    gold = float(max(0, int(goldCount)))
    return min(1.0, gold / max(1, NEED_GOLD_FOR_SET_REWARD))


class TreasureHuntWindow(ui.ScriptWindow):
    def __init__(self):
        ui.ScriptWindow.__init__(self)
        self.isLoaded = 0
        self.interface = None
        self.tooltipItem = None
        self.claimMarks = {}
        self.__Initialize()

    def __del__(self):
        ui.ScriptWindow.__del__(self)

    def __Initialize(self):
        self.board = None
        self.rewardSlot = None
        self.goldCountText = None
        self.accumulateCountText = None
        self.keyCountText = None
        self.rewardButton = None
        self.rewardOffButton = None
        self.rewardSetButton = None
        self.rewardSetOffButton = None
        self.resetButton = None
        self.resetOffButton = None
        self.accumulateRewardListButton = None
        self.resetPopup = None
        self.accumulatedWindow = None
        self.goldIconPick = None
        self.thinToolTip = None
        self.goldCount = 0
        self.roundCount = 0
        self.virtualKeyCount = 0
        self.claimCount = 0
        self.rewardListType = REWARD_LIST_TYPE_NORMAL
        self.isRewardRevealed = False
        self.canGetReward = False
        self.canGetAccumulatedReward = False
        self.claimedMask = 0
        self.slotData = []
        self.isRequestInfo = False
        self._lastAccumulatedListData = None
        self.lastTitle = None
        self.nextTitleTime = 0.0
        self.leylaParcalar = []
        self.lockOverlays = []
        self.boardInfoParts = []
        self.boardInfoLines = []
        self.boardInfoBg = None
        self.boardInfoTitle = None
        self.boardInfoBarFill = None
        self.boardInfoCount = None
        self.kickerText = None
        self.rewardTitleText = None
        self.tierText = None
        self.goldMaxText = None
        self.goldBarFill = None
        self.roundTierText = None
        self.roundHintText = None

    # Binding, opening, closing

    def BindInterface(self, interface):
        self.interface = weakref.proxy(interface)

    def BindTooltip(self, tooltip):
        self.tooltipItem = tooltip

    def Open(self):
        treasureHunt.ReloadRewardTable()
        self.__LoadWindow()
        if not self.isLoaded:
            _NotifyLoadFail()
            return
        self.__RefreshTitle(True)
        net.SendTreasureHuntRequestInfo()
        self.isRequestInfo = True
        if not getattr(constInfo, "IS_ENABLE_TREASURE_HUNT_EVENT", False):
            self.bekleyenAcilis = True
            return
        self.Show()
        self.SetTop()

    def Close(self):
        self.__HideThinToolTip()
        self.__ClosePopup()
        if self.tooltipItem:
            self.tooltipItem.HideToolTip()
        if self.accumulatedWindow:
            self.accumulatedWindow.Close()
        self.Hide()

    def IsOpened(self):
        return self.IsShow()

    def OnPressEscapeKey(self):
        self.Close()
        return True

    def Destroy(self):
        try:
            self.Close()
        except Exception:
            pass
        if self.accumulatedWindow:
            self.accumulatedWindow.Destroy()
        self.claimMarks = {}
        self.__Initialize()
        self.ClearDictionary()
        self.isLoaded = 0
        self.interface = None
        self.tooltipItem = None

    # Loading

    def __LoadWindow(self):
        if self.isLoaded:
            return
        self.claimMarks = {}
        try:
            self.__BuildLeylaWindow()
        except Exception:
            dbg.TraceError("DAZADA: Leyla penceresi kurulamadi (%s)" % _ExcText())
            self.isLoaded = 0
            return
        try:
            self.rewardSlot.SetOverInItemEvent(ui.__mem_func__(self.__OnOverInItem))
            self.rewardSlot.SetOverOutItemEvent(ui.__mem_func__(self.__OnOverOutItem))
            self.rewardButton.SetEvent(ui.__mem_func__(self.__ClickRewardButton))
            self.rewardSetButton.SetEvent(ui.__mem_func__(self.__ClickRewardSettingButton))
            self.resetButton.SetEvent(ui.__mem_func__(self.__ClickRewardResetButton))
            self.accumulateRewardListButton.SetEvent(ui.__mem_func__(self.__ClickAccumulatedRewardButton))
            self.goldIconPick = self.__CreateGoldIconTooltipPick()
            self.__BindThinToolTipHover(self.rewardSetButton, self.__OverInRewardSetButton)
            self.__BindThinToolTipHover(self.rewardButton, self.__OverInRewardButton)
            self.__BindThinToolTipHover(self.resetButton, self.__OverInResetButton)
            self.__BindThinToolTipHover(self.accumulateRewardListButton, self.__OverInAccumulateRewardListButton)
            self.lastTitle = None
            self.isLoaded = 1
            self.__RefreshAll()
        except Exception:
            dbg.TraceError("DAZADA: TreasureHuntWindow baglanamadi (%s)" % _ExcText())
            self.isLoaded = 0

    def __BuildLeylaWindow(self):
        W, H = MAIN_EVENT_WINDOW_WIDTH, MAIN_EVENT_WINDOW_HEIGHT
        p = []
        self.leylaParcalar = p
        board = _LeylaCerceve(self, W, H)
        self.board = board

        banner = _LeylaResim(board, 0, 2, LEYLA_FF_IMG + "sorel2_baslik.png", p)
        banner.SetPosition((W - banner.GetWidth()) // 2, 2)
        _LeylaKapat(board, W - 28, 19, self.Close, p)

        S105 = localeInfo.S105
        self.kickerText = _LeylaYazi(board, 36, 52, LEYLA_KICKER, "Tahoma:15b", 0xFFE5BE38, liste=p)
        _LeylaYazi(board, 36, 72, S105("S105_LEYLA_BASLIK", "Sandığı Aç, Hazineyi Topla"), "Tahoma:24", 0xFFF1E2C8,
                   liste=p)
        _LeylaYazi(board, 36, 106, S105("S105_LEYLA_ALT",
                                        "Canavar kes, Leyla Altını topla; sandıktan değerli ödüller çıkar."),
                   "Tahoma:15", 0xFFE1D1B8, liste=p)
        _LeylaBar(board, 36, 130, 465, 1, 0x335A4A35, p)
        _LeylaBar(board, 36, 140, 250, 262, 0x44131210, p)
        _LeylaBar(board, 36, 140, 250, 3, 0xFFC68A2B, p)
        self.rewardTitleText = _LeylaYazi(board, 50, 151, S105("S105_LEYLA_ODUL_SANDIGI", "Ödül Sandığı"), "Tahoma:18",
                                          0xFFF3DEC0, liste=p)
        self.tierText = _LeylaYazi(board, 272, 155, "", "Tahoma:13b", 0xFFA0A0A0, "sag", p)
        _LeylaResim(board, LEYLA_GRID_X, LEYLA_GRID_Y, LEYLA_IMG + "sandik_zemin.png", p)

        slot = ui.SlotWindow()
        slot.SetParent(board)
        slot.SetPosition(LEYLA_SLOT_X, LEYLA_SLOT_Y)
        slot.SetSize(4 * MAIN_SLOT_SIZE + 32, 4 * MAIN_SLOT_SIZE + 32)
        for i in range(REWARD_LIST_COUNT):
            slot.AppendSlot(i, (i % MAIN_SLOT_COLUMNS) * MAIN_SLOT_SIZE, (i // MAIN_SLOT_COLUMNS) * MAIN_SLOT_SIZE,
                            32, 32)
        slot.Show()
        self.rewardSlot = slot
        p.append(slot)

        self.lockOverlays = []
        for i in range(REWARD_LIST_COUNT):
            x = LEYLA_GRID_X + (i % MAIN_SLOT_COLUMNS) * MAIN_SLOT_SIZE
            y = LEYLA_GRID_Y + (i // MAIN_SLOT_COLUMNS) * MAIN_SLOT_SIZE
            shade = _LeylaBar(board, x + 2, y + 2, 36, 36, 0x55000000, p)
            lock = _LeylaResim(board, x + 11, y + 12, LEYLA_IMG + "kilit_kucuk.png", p)
            shade.Hide()
            lock.Hide()
            self.lockOverlays.append((shade, lock))

        bp = []
        self.boardInfoParts = bp
        self.boardInfoBg = _LeylaBar(board, LEYLA_GRID_X - 2, LEYLA_GRID_Y - 2, 220, 220, 0xD0050404, bp)
        _LeylaResim(board, 145, 212, LEYLA_FF_IMG + "lock.png", bp)
        self.boardInfoTitle = _LeylaYazi(board, 161, 252, "", "Tahoma:18b", 0xFFE5BE38, "orta", bp)
        first = _LeylaYazi(board, 161, 280, "", "Tahoma:15", 0xFFF1E8D7, "orta", bp)
        second = _LeylaYazi(board, 161, 300, "", "Tahoma:15b", 0xFFF1E8D7, "orta", bp)
        self.boardInfoLines = [first, second]
        _LeylaBar(board, 101, 326, 120, 8, 0xFF5A4628, bp)
        _LeylaBar(board, 102, 327, 118, 6, 0xFF0A0806, bp)
        self.boardInfoBarFill = _LeylaBar(board, 102, 327, 1, 6, 0xFFE0B040, bp)
        self.boardInfoCount = _LeylaYazi(board, 161, 340, "", "Tahoma:13b", 0xFFBFA88A, "orta", bp)
        p.extend(bp)

        _LeylaBar(board, 298, 140, 203, 262, 0x44131210, p)
        _LeylaBar(board, 298, 140, 203, 3, 0xFFB06B2A, p)
        _LeylaYazi(board, 312, 151, S105("S105_LEYLA_ALTIN", "Leyla Altını"), "Tahoma:16", 0xFFF3DEC0, liste=p)
        _LeylaResim(board, 312, 176, LEYLA_IMG + "altin.png", p)
        self.goldCountText = _LeylaYazi(board, 352, 176, "0", "Tahoma:24b", 0xFFF1E2C8, liste=p)
        self.goldMaxText = _LeylaYazi(board, 372, 186, "/ %d" % NEED_GOLD_FOR_SET_REWARD, "Tahoma:15", 0xFFBFA88A,
                                      liste=p)
        _LeylaBar(board, 312, 214, 175, 8, 0xFF5A4628, p)
        _LeylaBar(board, 313, 215, 173, 6, 0xFF0A0806, p)
        self.goldBarFill = _LeylaBar(board, 313, 215, 1, 6, 0xFFE0B040, p)
        _LeylaBar(board, 312, 234, 175, 1, 0x335A4A35, p)
        _LeylaYazi(board, 312, 244, S105("S105_LEYLA_TUR", "Tur"), "Tahoma:16", 0xFFF3DEC0, liste=p)
        self.accumulateCountText = _LeylaYazi(board, 312, 266, "0", "Tahoma:24b", 0xFFF1E2C8, liste=p)
        self.roundTierText = _LeylaYazi(board, 342, 274, "", "Tahoma:15b", 0xFFA0A0A0, liste=p)
        self.roundHintText = _LeylaYazi(board, 312, 300, "", "Tahoma:13", 0xFFBFA88A, liste=p)
        _LeylaBar(board, 312, 322, 175, 1, 0x335A4A35, p)
        _LeylaYazi(board, 312, 332, S105("S105_LEYLA_ANAHTAR", "Leyla Anahtarı"), "Tahoma:16", 0xFFF3DEC0, liste=p)
        _LeylaResim(board, 312, 350, LEYLA_IMG + "anahtar.png", p)
        self.keyCountText = _LeylaYazi(board, 352, 352, "0", "Tahoma:24b", 0xFFF1E2C8, liste=p)
        _LeylaYazi(board, 312, 384, S105("S105_LEYLA_ILK_BEDAVA", "İlk ödül bedava, sonra 1 anahtar"), "Tahoma:12",
                   0xFFBFA88A, liste=p)

        self.rewardSetButton = _LeylaDugme(board, 36, 412, "n", uiScriptLocale.TREASURE_HUNT_BTN_SET_REWARD, False, p)
        self.rewardSetOffButton = _LeylaDugme(board, 36, 412, "n", uiScriptLocale.TREASURE_HUNT_BTN_SET_REWARD, True, p)
        self.rewardButton = _LeylaDugme(board, 158, 412, "p", uiScriptLocale.TREASURE_HUNT_BTN_SEARCH, False, p)
        self.rewardOffButton = _LeylaDugme(board, 158, 412, "p", uiScriptLocale.TREASURE_HUNT_BTN_SEARCH, True, p)
        self.accumulateRewardListButton = _LeylaDugme(board, 308, 412, "n", uiScriptLocale.TREASURE_HUNT_BTN_ROUND_LIST,
                                                      False, p)
        self.resetButton = _LeylaDugme(board, 430, 412, "k", uiScriptLocale.TREASURE_HUNT_BTN_RESET, False, p)
        self.resetOffButton = _LeylaDugme(board, 430, 412, "k", uiScriptLocale.TREASURE_HUNT_BTN_RESET, True, p)

        _LeylaBar(board, 516, 50, 320, 400, 0xBB090807, p)
        _LeylaBar(board, 516, 50, 320, 4, 0xFFC68A2B, p)
        _LeylaYazi(board, 534, 66, S105("S105_LEYLA_KOYU", "Leyla Köyü"), "Tahoma:20", 0xFFE5BE38, liste=p)
        _LeylaYazi(board, 534, 94, S105("S105_LEYLA_REHBER", "Hazine avı rehberi"), "Tahoma:16", 0xFFBFA88A, liste=p)

        sections = (
            (S105("S105_LEYLA_ALTIN", "Leyla Altını"),
             (S105("S105_LEYLA_R1_A", "Leyla Köyü'nde canavar kesince +1,"),
              S105("S105_LEYLA_R1_B", "doğru sandıkta +100 altın."))),
            (S105("S105_LEYLA_ODULLERE_BAK", "Ödüllere Bak"),
             (S105("S105_LEYLA_R2_A", "%d Leyla Altını ile ödül tahtası açılır.") % NEED_GOLD_FOR_SET_REWARD,)),
            (S105("S105_LEYLA_HAZINE_ARA", "Hazine Ara"),
             (S105("S105_LEYLA_R3_A", "Açık kutulardan rastgele 1 ödül verir."),
              S105("S105_LEYLA_R3_B", "İlk ödül bedava, sonrakiler 1 anahtar."))),
            (S105("S105_LEYLA_TUR", "Tur"),
             (S105("S105_LEYLA_R4_A", "Bir tahtadan %d ödül = 1 tur.") % GET_MAX_REWARD_COUNT,
              S105("S105_LEYLA_R4_B", "Tur Ödülleri'ni almayı unutma!"))),
        )
        y = 120
        for heading, lines in sections:
            _LeylaYazi(board, 534, y, heading, "Tahoma:16", 0xFFF0C35A, liste=p)
            y += 21
            for line in lines:
                _LeylaYazi(board, 534, y, line, "Tahoma:15", 0xFFF1E8D7, liste=p)
                y += 17
            y += 6

        _LeylaYazi(board, 534, y, S105("S105_LEYLA_KUTU_RENK", "Kutu renkleri"), "Tahoma:16", 0xFFF0C35A, liste=p)
        y += 21
        for i in range(len(LEYLA_KADEME)):
            name, boxes, color = LEYLA_KADEME[i]
            firstRound = LEYLA_KADEME_TUR[i]
            if i + 1 < len(LEYLA_KADEME_TUR):
                rangeText = S105("S105_LEYLA_TUR_ARALIK", "%d-%d tur") % (firstRound, LEYLA_KADEME_TUR[i + 1] - 1)
            else:
                rangeText = S105("S105_LEYLA_TUR_ARTI", "%d+ tur") % firstRound
            _LeylaBar(board, 536, y + 4, 10, 10, color, p)
            _LeylaYazi(board, 554, y, S105("S105_LEYLA_KUTU_SATIR", "%s  ·  %s  ·  %d kutu") % (name, rangeText, boxes),
                       "Tahoma:15", 0xFFF1E8D7, liste=p)
            y += 18

    # Server packets

    def ProcessPacket(self, packetType, data):
        if packetType == GC_UI_INFO:
            self.__ApplyUIInfo(data)
        elif packetType == GC_GET_REWARD_SUCCESS:
            self.__ApplyClaimSuccess(data)
        elif packetType == GC_OPEN_ACCUMULATED_REWARD_LIST:
            self.__ApplyAccumulatedList(data)
        elif packetType in (GC_REWARD_SETTING_SUCCESS, GC_RESET_REWARD_LIST_SUCCESS):
            net.SendTreasureHuntRequestInfo()

    def __ApplyUIInfo(self, data):
        if not data or len(data) < 11:
            return
        wasRequested = self.isRequestInfo
        self.isRequestInfo = False
        bekleyen = getattr(self, "bekleyenAcilis", False)
        self.bekleyenAcilis = False
        eventEnabled = data[0] == 1
        constInfo.IS_ENABLE_TREASURE_HUNT_EVENT = eventEnabled
        treasureHunt.SetEventOpenFlag(eventEnabled)
        if not eventEnabled:
            if wasRequested and (self.IsShow() or bekleyen):
                self.__ShowEventOffNotice()
            self.__ResetEventState()
            self.Close()
            return
        if bekleyen and not self.IsShow():
            self.Show()
            self.SetTop()
        prevRevealed = self.isRewardRevealed
        prevClaimedMask = self.claimedMask
        self.goldCount = int(data[1])
        self.roundCount = int(data[2])
        self.virtualKeyCount = int(data[3])
        self.claimCount = int(data[4])
        self.rewardListType = int(data[5])
        self.isRewardRevealed = data[6] == 1
        self.canGetReward = data[7] == 1
        self.canGetAccumulatedReward = data[8] == 1
        self.claimedMask = int(data[9])
        self.slotData = data[10]
        self.__SyncSlotDataClaimedFlags()
        if (prevRevealed and not self.isRewardRevealed) or (prevClaimedMask and not self.claimedMask):
            self.__ResetRewardListDisplay()
        self.__RefreshAll()
        if self.accumulatedWindow and self.accumulatedWindow.IsOpened():
            self.accumulatedWindow.SyncFromMainWindow(self.canGetAccumulatedReward, self.claimCount)
            net.SendTreasureHuntRequestAccumulatedInfo()

    def __ShowEventOffNotice(self):
        try:
            if not getattr(self, "kapaliKutu", None):
                self.kapaliKutu = uiCommon.PopupDialog()
            self.kapaliKutu.SetText(localeInfo.TREASURE_HUNT_EVENT_OFF)
            self.kapaliKutu.Open()
        except Exception:
            chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.TREASURE_HUNT_EVENT_OFF)

    def __ResetEventState(self):
        self.goldCount = 0
        self.roundCount = 0
        self.virtualKeyCount = 0
        self.claimCount = 0
        self.rewardListType = REWARD_LIST_TYPE_NORMAL
        self.isRewardRevealed = False
        self.canGetReward = False
        self.canGetAccumulatedReward = False
        self.claimedMask = 0
        self.slotData = []
        self.isRequestInfo = False
        if self.accumulatedWindow:
            self.accumulatedWindow.Close()
        self.__RefreshAll()

    def __ApplyClaimSuccess(self, data):
        if not data or len(data) < 4:
            return
        slotIndex = int(data[0])
        self.virtualKeyCount = int(data[3])
        if 0 <= slotIndex < REWARD_LIST_COUNT:
            self.claimedMask |= 1 << slotIndex
        self.__SyncSlotDataClaimedFlags()
        net.SendTreasureHuntRequestInfo()

    def __ApplyAccumulatedList(self, data):
        if not data or len(data) < 3:
            return
        self._lastAccumulatedListData = data
        self.__ApplyAccumulatedListToWindow(data)

    def __ApplyAccumulatedListToWindow(self, data=None, forceMainSync=False):
        if data is None:
            data = self._lastAccumulatedListData
        if not data or len(data) < 3:
            if forceMainSync and self.accumulatedWindow:
                self.accumulatedWindow.SyncFromMainWindow(self.canGetAccumulatedReward, self.claimCount)
            return
        if not self.accumulatedWindow:
            return
        canClaim = self.__ResolveAccumulatedCanClaim(int(data[1]))
        self.accumulatedWindow.SetData(int(data[0]), canClaim, data[2])

    def __IsSlotClaimed(self, slotIndex):
        if slotIndex < 0 or slotIndex >= REWARD_LIST_COUNT:
            return False
        if not self.isRewardRevealed:
            return False
        return bool(self.claimedMask & (1 << slotIndex))

    def __MarkSlotClaimed(self, slotIndex):
        mark = self.__GetClaimMark(slotIndex)
        if mark:
            mark.Show()

    def __SyncSlotDataClaimedFlags(self):
        rebuilt = []
        for i in range(REWARD_LIST_COUNT):
            vnum, count, enabled = 0, 0, 1
            if i < len(self.slotData):
                entry = self.slotData[i]
                vnum = int(entry[0]) if len(entry) > 0 else 0
                count = int(entry[1]) if len(entry) > 1 else 0
                enabled = int(entry[3]) if len(entry) > 3 else 1
            rebuilt.append((vnum, count, 1 if self.__IsSlotClaimed(i) else 0, enabled))
        self.slotData = rebuilt

    # Counters, board information and title

    def __RefreshAll(self):
        self.__RefreshCounters()
        self.__RefreshRewardGrid()
        self.__RefreshButtons()

    def __GetDisplayRoundCount(self):
        return max(0, int(self.roundCount))

    def __RefreshCounters(self):
        self.__RefreshBoardInfo()
        if self.goldCountText:
            self.goldCountText.SetText(str(self.goldCount))
            try:
                self.goldMaxText.SetPosition(352 + self.goldCountText.GetTextSize()[0] + 6, 186)
                ratio = _FillRatio(self.goldCount)
                if ratio > 0:
                    self.goldBarFill.SetSize(max(1, int(173 * ratio)), 6)
                    self.goldBarFill.Show()
                else:
                    self.goldBarFill.Hide()
            except Exception:
                dbg.TraceError("DAZADA: altin cubugu (%s)" % _ExcText())
        if self.accumulateCountText:
            rounds = self.__GetDisplayRoundCount()
            self.accumulateCountText.SetText(str(rounds))
            try:
                tier = _LeylaKademeTurdan(rounds)
                name, boxes, color = LEYLA_KADEME[tier]
                self.roundTierText.SetText(name)
                self.roundTierText.SetPackedFontColor(color)
                self.roundTierText.SetPosition(312 + self.accumulateCountText.GetTextSize()[0] + 8, 274)
                if tier + 1 < len(LEYLA_KADEME_TUR):
                    hint = localeInfo.S105("S105_LEYLA_TURDA_ACILIR", "%d. turda %s kutular açılır") % (
                        LEYLA_KADEME_TUR[tier + 1], LEYLA_KADEME_RENK_ADI[tier + 1])
                else:
                    hint = localeInfo.S105("S105_LEYLA_HEPSI_ACIK", "Bütün kutular açık")
                self.roundHintText.SetText(hint)
                boxTier = _LeylaKademeListeden(self.rewardListType) if self.isRewardRevealed else tier
                name, boxes, color = LEYLA_KADEME[boxTier]
                self.tierText.SetText(localeInfo.S105("S105_LEYLA_KUTU_KISA", "%s · %d kutu") % (name, boxes))
                self.tierText.SetPackedFontColor(color)
            except Exception:
                dbg.TraceError("DAZADA: tur / kademe yazisi (%s)" % _ExcText())
        if self.keyCountText:
            self.keyCountText.SetText(str(self.virtualKeyCount))

    def __RefreshBoardInfo(self):
        try:
            parts = getattr(self, "boardInfoParts", None)
            if parts:
                if self.isRewardRevealed:
                    for widget in parts:
                        widget.Hide()
                else:
                    ready = self.goldCount >= NEED_GOLD_FOR_SET_REWARD
                    if ready:
                        title = localeInfo.S105("S105_LEYLA_SANDIK_HAZIR", "Sandık hazır")
                    else:
                        title = localeInfo.S105("S105_LEYLA_SANDIK_KILITLI", "Sandık kilitli")
                    self.boardInfoTitle.SetText(title)
                    if ready:
                        texts = (localeInfo.TREASURE_HUNT_BOARD_READY_1, localeInfo.TREASURE_HUNT_BOARD_READY_2)
                    else:
                        texts = (localeInfo.TREASURE_HUNT_BOARD_CLOSED_1, localeInfo.TREASURE_HUNT_BOARD_CLOSED_2)
                    for line, text in zip(self.boardInfoLines, texts):
                        line.SetText(text)
                    ratio = _FillRatio(self.goldCount)
                    self.boardInfoBarFill.SetSize(max(1, int(118 * ratio)), 6)
                    self.boardInfoCount.SetText("%d / %d" % (int(self.goldCount), NEED_GOLD_FOR_SET_REWARD))
                    for widget in parts:
                        widget.Show()
                        widget.SetTop()
                    if ratio <= 0:
                        self.boardInfoBarFill.Hide()
            title = getattr(self, "rewardTitleText", None)
            if title is None:
                return
            if self.isRewardRevealed:
                claimed = min(GET_MAX_REWARD_COUNT, max(0, int(self.claimCount)))
                title.SetText(localeInfo.S105("S105_LEYLA_ODUL_SANDIGI_SAYI", "Ödül Sandığı  %d/%d")
                              % (claimed, GET_MAX_REWARD_COUNT))
            else:
                title.SetText(localeInfo.S105("S105_LEYLA_ODUL_SANDIGI", "Ödül Sandığı"))
        except Exception:
            dbg.TraceError("DAZADA: tahta bilgi yazisi (%s)" % _ExcText())

    def __RefreshTitle(self, force=False):
        if self.board is None:
            return
        now = app.GetTime()
        if not force and now < self.nextTitleTime:
            return
        self.nextTitleTime = now + TITLE_REFRESH_SEC
        text = LEYLA_KICKER
        remain = treasureHunt.GetEventRemainSeconds()
        if remain > 0:
            try:
                text = localeInfo.S105("S105_LEYLA_KALAN", "%s  |  KALAN: %s") % (
                    LEYLA_KICKER, localeInfo.SecondToDHM(remain).strip())
            except Exception:
                text = LEYLA_KICKER
        if text != self.lastTitle:
            self.lastTitle = text
            if self.kickerText:
                self.kickerText.SetText(text)

    def OnUpdate(self):
        if not self.isLoaded:
            return
        self.__RefreshTitle()
        if self.thinToolTip and self.thinToolTip.IsShow():
            self.thinToolTip.OnUpdate()

    # Action buttons

    def __SetButtonPair(self, onButton, offButton, active):
        if onButton is None or offButton is None:
            return
        if active:
            onButton.Show()
            offButton.Hide()
        else:
            onButton.Hide()
            offButton.Show()

    def CanReveal(self):
        return not self.isRewardRevealed and self.goldCount >= NEED_GOLD_FOR_SET_REWARD

    def CanReset(self):
        if not self.isRewardRevealed:
            return False
        if self.claimCount <= 0 and self.claimedMask == 0:
            return False
        if self.canGetAccumulatedReward:
            return False
        return self.goldCount >= NEED_GOLD_FOR_SET_REWARD

    def __RefreshButtons(self):
        self.__SetButtonPair(self.rewardSetButton, self.rewardSetOffButton, self.CanReveal())
        self.__SetButtonPair(self.rewardButton, self.rewardOffButton, self.isRewardRevealed and self.canGetReward)
        self.__SetButtonPair(self.resetButton, self.resetOffButton, self.CanReset())
        if self.accumulateRewardListButton:
            self.accumulateRewardListButton.Show()

    # Reward grid, claim marks and locks

    def __GetSlotItemInfo(self, slotIndex):
        if slotIndex < 0 or slotIndex >= REWARD_LIST_COUNT or not self.isRewardRevealed:
            return (0, 0, False, False)
        vnum, count = 0, 0
        enabled = treasureHunt.IsRewardListEnableSlot(self.rewardListType, slotIndex)
        if slotIndex < len(self.slotData):
            entry = self.slotData[slotIndex]
            if len(entry) > 0:
                vnum = int(entry[0])
            if len(entry) > 1:
                count = int(entry[1])
            if len(entry) > 3:
                enabled = int(entry[3]) == 1
        if vnum == 0:
            vnum = treasureHunt.GetRewardVnum(slotIndex)
        if count == 0:
            count = treasureHunt.GetRewardCount(slotIndex)
        if vnum == 0:
            return (0, 0, False, False)
        return (vnum, count, self.__IsSlotClaimed(slotIndex), enabled)

    def __RefreshRewardGrid(self):
        if not self.rewardSlot:
            return
        for i in range(REWARD_LIST_COUNT):
            self.__ClearSlotClaimOverlay(i)
            self.rewardSlot.EnableSlot(i)
            self.__SetLockOverlay(i, False)
            if not self.isRewardRevealed:
                continue
            vnum, count, claimed, enabled = self.__GetSlotItemInfo(i)
            if vnum == 0:
                continue
            if enabled:
                _SetItemSlotSafe(self.rewardSlot, i, vnum, count)
            else:
                _SetItemSlotSafe(self.rewardSlot, i, vnum, count, LOCKED_SLOT_DIFFUSE)
                self.__SetLockOverlay(i, True)
            if claimed:
                self.__MarkSlotClaimed(i)
        self.rewardSlot.RefreshSlot()

    def __ResetRewardListDisplay(self):
        self.__SyncSlotDataClaimedFlags()
        if not self.rewardSlot:
            return
        for i in range(REWARD_LIST_COUNT):
            self.__ClearSlotClaimOverlay(i)

    def __GetClaimMark(self, slotIndex, create=True):
        if slotIndex in self.claimMarks:
            return self.claimMarks[slotIndex]
        if not create or not self.rewardSlot:
            return None
        baseX = (slotIndex % MAIN_SLOT_COLUMNS) * MAIN_SLOT_SIZE
        baseY = (slotIndex // MAIN_SLOT_COLUMNS) * MAIN_SLOT_SIZE
        try:
            mark = ui.Window()
            mark.SetParent(self.rewardSlot)
            mark.AddFlag("not_pick")
            mark.SetPosition(baseX, baseY)
            mark.SetSize(32, 32)
            mark.ortu = _LeylaBar(mark, 0, 0, 32, 32, 0x99000000)
            mark.tik = _LeylaResim(mark, 18, -2, LEYLA_IMG + "tik.png")
            mark.Hide()
        except Exception:
            dbg.TraceError("DAZADA: alindi isareti kurulamadi (%s)" % _ExcText())
            mark = None
        self.claimMarks[slotIndex] = mark
        return mark

    def __ClearSlotClaimOverlay(self, slotIndex):
        if not self.rewardSlot:
            return
        self.rewardSlot.ClearSlot(slotIndex)
        mark = self.__GetClaimMark(slotIndex, False)
        if mark:
            mark.Hide()

    def __SetLockOverlay(self, slotIndex, visible):
        overlays = getattr(self, "lockOverlays", None)
        if not overlays or slotIndex >= len(overlays):
            return
        for widget in overlays[slotIndex]:
            if visible:
                widget.Show()
            else:
                widget.Hide()

    def __OnOverInItem(self, slotIndex):
        if not self.tooltipItem:
            return
        vnum = self.__GetSlotItemInfo(slotIndex)[0]
        if vnum == 0:
            return
        try:
            self.tooltipItem.SetItemToolTip(vnum)
            self.tooltipItem.ShowToolTip()
        except Exception:
            dbg.TraceError("DAZADA: esya ipucu gosterilemedi vnum=%s (%s)" % (str(vnum), _ExcText()))

    def __OnOverOutItem(self):
        if self.tooltipItem:
            self.tooltipItem.HideToolTip()

    # Hover hints and side-window placement

    def __ShowThinToolTip(self, lines, useTitleFirstLine=False):
        self.__HideThinToolTip()
        tooltip = _MakeThinToolTip(lines, useTitleFirstLine)
        if tooltip:
            self.thinToolTip = tooltip

    def __HideThinToolTip(self):
        if self.thinToolTip:
            self.thinToolTip.HideToolTip()
            self.thinToolTip = None

    def __BindThinToolTipHover(self, widget, overInEvent):
        _BindHover(widget, overInEvent, self.__HideThinToolTip)

    def __OverInGoldIcon(self):
        self.__ShowThinToolTip((localeInfo.TREASURE_HUNT_EVENT_GOLD_ICON_TOOLTIP_1,
                                localeInfo.TREASURE_HUNT_EVENT_GOLD_ICON_TOOLTIP_2 % GOLD_MAX))

    def __OverInRewardSetButton(self):
        self.__ShowThinToolTip((localeInfo.TREASURE_HUNT_EVENT_SET_REWARD_BUTTON_TOOLTIP_1,
                                localeInfo.TREASURE_HUNT_EVENT_SET_REWARD_BUTTON_TOOLTIP_2 % NEED_GOLD_FOR_SET_REWARD),
                               True)

    def __OverInRewardButton(self):
        self.__ShowThinToolTip((localeInfo.TREASURE_HUNT_EVENT_REWARD_BUTTON_TOOLTIP_1,
                                localeInfo.TREASURE_HUNT_EVENT_REWARD_BUTTON_TOOLTIP_2), True)

    def __OverInResetButton(self):
        self.__ShowThinToolTip((localeInfo.TREASURE_HUNT_EVENT_RESET_BUTTON_TOOLTIP,))

    def __OverInAccumulateRewardListButton(self):
        self.__ShowThinToolTip((localeInfo.TREASURE_HUNT_EVENT_SHOW_ACCUMULATE_REWARD_BUTTON_TOOLTIP,))

    def __CreateGoldIconTooltipPick(self):
        try:
            pick = ui.Window()
            pick.SetParent(self.board if self.board else self)
            pick.SetPosition(GOLD_TOOLTIP_PICK_X, GOLD_TOOLTIP_PICK_Y)
            pick.SetSize(GOLD_TOOLTIP_PICK_W, GOLD_TOOLTIP_PICK_H)
            pick.SetPickAlways()
            pick.AddFlag("float")
            self.__BindThinToolTipHover(pick, self.__OverInGoldIcon)
            pick.Show()
            pick.SetTop()
            return pick
        except Exception:
            dbg.TraceError("DAZADA: doblon ipucu alani kurulamadi (%s)" % _ExcText())
            return None

    def _RefreshSideWindowPositions(self):
        try:
            x, y = self.GetGlobalPosition()
        except Exception:
            return
        width = self.GetWidth()
        if width <= 0:
            width = MAIN_EVENT_WINDOW_WIDTH
        if self.accumulatedWindow and self.accumulatedWindow.IsOpened():
            self.__PlaceSideWindowAtAnchor(self.accumulatedWindow, x, y, width)

    def __PlaceSideWindowAtAnchor(self, sideWindow, anchorX, anchorY, anchorW):
        if sideWindow is None or not sideWindow.IsShow():
            return
        w, h = sideWindow.GetWidth(), sideWindow.GetHeight()
        if w <= 0:
            w = MAIN_EVENT_WINDOW_WIDTH
        if h <= 0:
            h = MAIN_EVENT_WINDOW_HEIGHT
        if anchorW <= 0:
            anchorW = MAIN_EVENT_WINDOW_WIDTH
        screenW, screenH = wndMgr.GetScreenWidth(), wndMgr.GetScreenHeight()
        x, y = anchorX + anchorW + SIDE_PANEL_GAP, anchorY
        if x + w > screenW:
            x = anchorX - w - SIDE_PANEL_GAP
        if x < 0:
            x = max(0, min(anchorX + anchorW - w - 24, screenW - w))
            y = anchorY + 54
            sideWindow.SetTop()
        if y + h > screenH:
            y = max(0, screenH - h)
        sideWindow.SetPosition(x, y)

    # Player actions and confirmations

    def __ClickRewardSettingButton(self):
        net.SendTreasureHuntRewardSetting()

    def __ClickRewardButton(self):
        if not self.canGetReward:
            return
        net.SendTreasureHuntClaim()

    def __ClickRewardResetButton(self):
        if self.resetPopup:
            return
        popup = uiCommon.QuestionDialog2()
        popup.SetText1(localeInfo.TREASURE_HUNT_EVENT_REWARD_RESET_POPUP_1)
        popup.SetText2(localeInfo.TREASURE_HUNT_EVENT_REWARD_RESET_POPUP_2)
        popup.SetAcceptEvent(ui.__mem_func__(self.__ConfirmRewardReset))
        popup.SetCancelEvent(ui.__mem_func__(self.__ClosePopup))
        popup.Open()
        self.resetPopup = popup

    def __ConfirmRewardReset(self):
        self.__ClosePopup()
        self.claimedMask = 0
        self.claimCount = 0
        self.isRewardRevealed = False
        self.canGetReward = False
        self.canGetAccumulatedReward = False
        self.slotData = []
        self.__ResetRewardListDisplay()
        self.__RefreshAll()
        net.SendTreasureHuntRewardReset()

    def __ClosePopup(self):
        if self.resetPopup:
            self.resetPopup.Close()
            self.resetPopup = None

    def __ClickAccumulatedRewardButton(self):
        if not self.accumulatedWindow:
            self.accumulatedWindow = AccumulatedRewardListWindow()
            self.accumulatedWindow.BindTooltip(self.tooltipItem)
        if self.accumulatedWindow.IsOpened():
            self.accumulatedWindow.Close()
            return
        self.accumulatedWindow.Open()
        self.__ApplyAccumulatedListToWindow(forceMainSync=True)
        self._RefreshSideWindowPositions()

    def __ResolveAccumulatedCanClaim(self, serverCanClaim):
        if serverCanClaim:
            return 1
        if not self.canGetAccumulatedReward:
            return 0
        if self.isRewardRevealed and self.claimCount >= GET_MAX_REWARD_COUNT:
            return 1
        return 0


ACC_SLOT_SIZE = 44
ACC_SLOT_COLUMNS = 5
ACCUMULATED_DESC_VISIBLE_LINE_COUNT = 6
ACCUMULATED_DESC_TOP_OFFSET = 35
ACCUMULATED_DESC_EVENT_X_OFFSET = 7
DESC_WRAP_CHARS = 29
DESC_FONT = "Tahoma:14"
DESC_COLOR = 0xFFF1E8D7
DESC_TEXT_TOP = 12
DESC_LINE_STEP = 19
UISCRIPT_ACCUMULATED = "uiscript/treasurehuntrewardlistwindow"


def _GetTreasureHuntDescPathCandidates():
    candidates = []
    try:
        descPath = uiScriptLocale.TREASURE_HUNT_DESC_FILE
        if descPath and descPath != "TREASURE_HUNT_DESC_FILE":
            candidates.append(descPath.replace("\\", "/"))
    except Exception:
        pass
    try:
        localePath = app.GetLocalePath()
        if localePath:
            candidates.append("%s/treasure_hunt_desc.txt" % localePath.replace("\\", "/"))
    except Exception:
        pass
    ordered = []
    for path in candidates:
        if path and path not in ordered:
            ordered.append(path)
    return ordered


_DESC_BLANKS = {ord(blank): " " for blank in "\t\v\f\r\n"}


def _DescriptionWords(line):
    """The words of one description line: tags in square brackets separate words and drop out;
    a "[" without a "]" after it stays in the text."""
    line = line.replace("\r", "").replace("\n", "")
    while "[" in line:
        start = line.find("[")
        end = line.find("]", start)
        if end < 0:
            break
        line = line[:start] + " " + line[end + 1:]
    # Only the six ASCII blanks part words, as in the code-page text; Python 3's split would also
    # part them at a no-break space or the separator controls.
    return [word for word in line.translate(_DESC_BLANKS).split(" ") if word]


def _LoadTreasureHuntDescWrapped(maxChars):
    words = []
    for path in _GetTreasureHuntDescPathCandidates():
        try:
            lines = treasureHunt.ReadTextFileLines(path)
        except Exception:
            lines = []
        if not lines:
            continue
        for line in lines:
            words.extend(_DescriptionWords(line))
        break
    out = []
    current = ""
    for word in words:
        if not current:
            current = word
        elif len(current) + 1 + len(word) <= maxChars:
            current = current + " " + word
        else:
            out.append(current)
            current = word
    if current:
        out.append(current)
    return out


LEYLA_TUR_W = 330
LEYLA_TUR_H = 470
LEYLA_TUR_ACIKLAMA = [
    localeInfo.S105("S105_LEYLA_MADDE_1", "•  Her tur bitince listeden 1 ödül alırsın."),
    localeInfo.S105("S105_LEYLA_MADDE_2", "•  1 tur = tahtadan 9 ödül toplamak."),
    localeInfo.S105("S105_LEYLA_MADDE_3", "•  Sıfırlamak için tahtadan en az 1 ödül al."),
    localeInfo.S105("S105_LEYLA_MADDE_4", "•  6. ve 9. turda sınırlı kutsama çıkabilir;"),
    localeInfo.S105("S105_LEYLA_MADDE_5", "    her karakter her kutsamayı 1 kez alır."),
]


def _LeylaOk(parent, x, y, yon, liste):
    button = ui.Button()
    button.SetParent(parent)
    button.SetPosition(x, y)
    button.SetUpVisual(LEYLA_IMG + "ok_%s_0.png" % yon)
    button.SetOverVisual(LEYLA_IMG + "ok_%s_1.png" % yon)
    button.SetDownVisual(LEYLA_IMG + "ok_%s_2.png" % yon)
    button.SetDisableVisual(LEYLA_IMG + "ok_%s_3.png" % yon)
    button.Show()
    liste.append(button)
    return button


class _BuffSlotIcon(ui.ImageBox):
    def __init__(self):
        ui.ImageBox.__init__(self)
        self.slotIndex = -1
        self.overInFunc = None
        self.overOutFunc = None

    def __del__(self):
        ui.ImageBox.__del__(self)

    def SetHoverEvents(self, slotIndex, overInFunc, overOutFunc):
        self.slotIndex = slotIndex
        self.overInFunc = overInFunc
        self.overOutFunc = overOutFunc

    def OnMouseOverIn(self):
        if self.overInFunc:
            self.overInFunc(self.slotIndex)

    def OnMouseOverOut(self):
        if self.overOutFunc:
            self.overOutFunc()


class AccumulatedRewardListWindow(ui.ScriptWindow):
    class DescriptionBox(ui.Window):
        def __init__(self):
            ui.Window.__init__(self)
            self.descIndex = -1
            self.AddFlag("not_pick")

        def __del__(self):
            ui.Window.__del__(self)

        def SetIndex(self, index):
            self.descIndex = index

        def OnRender(self):
            if self.descIndex >= 0:
                event.RenderEventSet(self.descIndex)

    def __init__(self):
        ui.ScriptWindow.__init__(self)
        self.isLoaded = 0
        self.tooltipItem = None
        self.buffIcons = {}
        self.__Initialize()

    def __del__(self):
        ui.ScriptWindow.__del__(self)

    def __Initialize(self):
        self.board = None
        self.rewardSlot = None
        self.countText = None
        self.prevButton = None
        self.nextButton = None
        self.rewardButton = None
        self.rewardOffButton = None
        self.descBoard = None
        self.thinToolTip = None
        self.currentRound = 0
        self.viewRound = 0
        self.maxRound = 0
        self.canClaim = False
        self.canClaimNow = False
        self.roundList = []
        self.rewardData = []
        self.rewardGlow = None
        self.flashCounter = 0
        self.flashOn = False
        self.leylaParcalar = []
        self.statusText = None
        self.rewardCountText = None
        self.descIndex = -1
        self.descBox = None
        self.descY = ACCUMULATED_DESC_TOP_OFFSET

    def BindTooltip(self, tooltip):
        self.tooltipItem = tooltip

    def Destroy(self):
        try:
            self.Close()
        except Exception:
            pass
        self.buffIcons = {}
        self.__Initialize()
        self.ClearDictionary()
        self.isLoaded = 0
        self.tooltipItem = None

    def Open(self):
        self.__LoadWindow()
        if not self.isLoaded:
            _NotifyLoadFail()
            return
        self.Show()
        self.SetTop()
        self.__SetupDescription()
        net.SendTreasureHuntRequestAccumulatedInfo()

    def Close(self):
        self.__HideAllToolTips()
        self.Hide()

    def IsOpened(self):
        return self.IsShow()

    def OnPressEscapeKey(self):
        self.Close()
        return True

    def __LoadWindow(self):
        if self.isLoaded:
            return
        self.buffIcons = {}
        self.descTextLines = None
        self.descAllLines = list(LEYLA_TUR_ACIKLAMA)
        try:
            self.__BuildLeylaTurWindow()
        except Exception:
            dbg.TraceError("DAZADA: Tur Odulleri penceresi kurulamadi (%s)" % _ExcText())
            self.isLoaded = 0
            return
        try:
            self.rewardSlot.SetOverInItemEvent(ui.__mem_func__(self.__OnOverInItem))
            self.rewardSlot.SetOverOutItemEvent(ui.__mem_func__(self.__OnOverOutItem))
            self.prevButton.SetEvent(ui.__mem_func__(self.__ClickPrev))
            self.nextButton.SetEvent(ui.__mem_func__(self.__ClickNext))
            self.rewardButton.SetEvent(ui.__mem_func__(self.__ClickClaim))
            self.__BindThinToolTipHover(self.rewardButton, self.__OverInGetRewardButton)
            self.__BindThinToolTipHover(self.rewardOffButton, self.__OverInGetRewardButton)
            self.isLoaded = 1
        except Exception:
            dbg.TraceError("DAZADA: AccumulatedRewardListWindow baglanamadi (%s)" % _ExcText())
            self.isLoaded = 0

    def __BuildLeylaTurWindow(self):
        W, H = LEYLA_TUR_W, LEYLA_TUR_H
        p = []
        self.leylaParcalar = p
        board = _LeylaCerceve(self, W, H)
        self.board = board

        _LeylaBar(board, 7, 7, W - 14, H - 14, 0xF0090807, p)
        _LeylaKapat(board, W - 28, 14, self.Close, p)
        S105 = localeInfo.S105
        _LeylaYazi(board, 20, 14, uiScriptLocale.TREASURE_HUNT_EVENT_REWARD_LIST_TITLE, "Tahoma:20", 0xFFE5BE38,
                   liste=p)
        _LeylaYazi(board, 20, 40, S105("S105_LEYLA_TUR_ODUL_ALT", "Leyla Köyü  ·  her tur sonunda 1 ödül"), "Tahoma:14",
                   0xFFBFA88A, liste=p)
        _LeylaBar(board, 16, 62, 298, 56, 0x44131210, p)
        _LeylaBar(board, 16, 62, 298, 3, 0xFFC68A2B, p)
        _LeylaYazi(board, 30, 72, "Tur", "Tahoma:16", 0xFFF3DEC0, liste=p)
        self.prevButton = _LeylaOk(board, 168, 72, "sol", p)
        self.nextButton = _LeylaOk(board, 272, 72, "sag", p)
        self.countText = _LeylaYazi(board, 230, 73, "1 / %d" % DISPLAY_MAX_ROUND, "Tahoma:20b", 0xFFF1E2C8, "orta", p)
        self.statusText = _LeylaYazi(board, 30, 98, "", "Tahoma:13", 0xFFBFA88A, liste=p)
        _LeylaBar(board, 16, 126, 298, 168, 0x44131210, p)
        _LeylaBar(board, 16, 126, 298, 3, 0xFFB06B2A, p)
        _LeylaYazi(board, 30, 136, S105("S105_LEYLA_ODULLER", "Ödüller"), "Tahoma:16", 0xFFF3DEC0, liste=p)
        self.rewardCountText = _LeylaYazi(board, 300, 139, "", "Tahoma:13", 0xFFBFA88A, "sag", p)
        _LeylaResim(board, 55, 160, LEYLA_IMG + "tur_zemin.png", p)
        slot = ui.SlotWindow()
        slot.SetParent(board)
        slot.SetPosition(59, 164)
        slot.SetSize(4 * ACC_SLOT_SIZE + 32, 2 * ACC_SLOT_SIZE + 32)
        for i in range(ROUND_REWARD_SLOT_COUNT):
            slot.AppendSlot(i, (i % ACC_SLOT_COLUMNS) * ACC_SLOT_SIZE, (i // ACC_SLOT_COLUMNS) * ACC_SLOT_SIZE, 32, 32)
        slot.Show()
        p.append(slot)
        self.rewardSlot = slot
        _LeylaBar(board, 16, 302, 298, 118, 0xBB090807, p)
        _LeylaBar(board, 16, 302, 298, 3, 0xFFC68A2B, p)
        descBoard = ui.Window()
        descBoard.SetParent(board)
        descBoard.SetPosition(22, 302)
        descBoard.SetSize(290, 118)
        descBoard.AddFlag("not_pick")
        descBoard.Show()
        p.append(descBoard)
        self.descBoard = descBoard
        # The box draws an event set once one is given; the wrapped lines below are what shows.
        descBox = AccumulatedRewardListWindow.DescriptionBox()
        descBox.SetParent(descBoard)
        descBox.SetSize(290, 118)
        descBox.Show()
        p.append(descBox)
        self.descBox = descBox
        self.rewardGlow = _LeylaResim(board, 13, 425, LEYLA_IMG + "parilti_g.png", p)
        self.rewardGlow.Hide()
        caption = localeInfo.TREASURE_HUNT_EVENT_ACCUMULATED_REWARD_GET
        self.rewardButton = _LeylaDugme(board, 16, 428, "g", caption, False, p)
        self.rewardOffButton = _LeylaDugme(board, 16, 428, "g", caption, True, p)

    # Data from the main window

    def SyncFromMainWindow(self, canGetAccumulated, claimCount):
        if canGetAccumulated and claimCount >= GET_MAX_REWARD_COUNT:
            self.canClaim = True
        elif claimCount < GET_MAX_REWARD_COUNT:
            self.canClaim = False
        if self.isLoaded:
            self.__Refresh()

    def __RecalcMaxRound(self):
        last = 0
        for i in range(min(MAX_ROUND_INDEX + 1, len(self.roundList))):
            entry = self.roundList[i]
            if len(entry) > 1 and len(entry[1]) > 0:
                last = i
        self.maxRound = min(MAX_ROUND_INDEX, last)

    # Description

    def __SetupDescription(self):
        try:
            if not self.descTextLines:
                x0, y0 = self.descBoard.GetLocalPosition()
                # Kept as it fills: lines made before a failure stay the window's own.
                self.descTextLines = lines = []
                for i in range(ACCUMULATED_DESC_VISIBLE_LINE_COUNT):
                    line = ui.TextLine()
                    line.SetParent(self.board)
                    line.SetFontName(DESC_FONT)
                    line.SetPosition(x0 + 8, y0 + DESC_TEXT_TOP + i * DESC_LINE_STEP)
                    line.SetPackedFontColor(DESC_COLOR)
                    line.SetOutline()
                    line.AddFlag("not_pick")
                    line.Show()
                    lines.append(line)
            self.descStart = 0
            self.__ShowDescPage()
        except Exception:
            dbg.TraceError("DAZADA: tur odulu aciklamasi (%s)" % _ExcText())

    def __ShowDescPage(self):
        lines = getattr(self, "descAllLines", None) or []
        start = getattr(self, "descStart", 0)
        for i, textLine in enumerate(self.descTextLines):
            index = start + i
            textLine.SetText(lines[index] if index < len(lines) else "")

    def __RefreshDescEventPosition(self):
        if self.descIndex < 0 or not self.descBox or not self.descBoard:
            return
        x, y = self.descBoard.GetGlobalPosition()
        event.UpdateEventSet(self.descIndex, x + ACCUMULATED_DESC_EVENT_X_OFFSET, -(y + self.descY))
        self.descBox.SetIndex(self.descIndex)

    # Tooltips

    def __HideThinToolTip(self):
        if self.thinToolTip:
            self.thinToolTip.HideToolTip()
            self.thinToolTip = None

    def __HideAllToolTips(self):
        self.__HideThinToolTip()
        if self.tooltipItem:
            self.tooltipItem.HideToolTip()

    def __ShowThinToolTip(self, lines, useTitleFirstLine=False):
        self.__HideAllToolTips()
        tooltip = _MakeThinToolTip(lines, useTitleFirstLine)
        if tooltip:
            self.thinToolTip = tooltip

    def __BuildRefineAffectTooltipLines(self, vnum, count, globalLimited, remaining):
        lines = [localeInfo.TREASURE_HUNT_EVENT_BUFF_TITLE]
        try:
            if vnum in (AFFECT_VNUM_INCREASE_REFINE_PCT, 668):
                percent = count if count > 0 else 10
                lines.append(_ResolveLocaleText(localeInfo.TOOLTIP_AFFECT_INCREASE_REFINE_PCT, percent))
            elif vnum in (AFFECT_VNUM_REFINE_FREE_MATERIAL, 669):
                lines.append(_ResolveLocaleText(localeInfo.TOOLTIP_AFFECT_REFINE_FREE_MATERIAL))
        except Exception:
            dbg.TraceError("DAZADA: kutsama ipucu metni kurulamadi vnum=%s (%s)" % (str(vnum), _ExcText()))
        if globalLimited:
            lines.append("%s: %d" % (REMAINING_LABEL, remaining))
        return lines

    def __BindThinToolTipHover(self, widget, overInEvent):
        _BindHover(widget, overInEvent, self.__HideThinToolTip)

    def __OverInGetRewardButton(self):
        self.__ShowThinToolTip((localeInfo.TREASURE_HUNT_EVENT_GET_ACCUMULATED_REWARD_BUTTON_TOOLTIP,))

    # Frame update

    def OnUpdate(self):
        if self.thinToolTip and self.thinToolTip.IsShow():
            self.thinToolTip.OnUpdate()
        if self.descIndex >= 0:
            self.__RefreshDescEventPosition()
        if not self.isLoaded or not self.rewardGlow:
            return
        if not self.canClaimNow:
            if self.flashOn:
                self.rewardGlow.Hide()
                self.flashOn = False
            return
        self.flashCounter += 1
        if self.flashCounter < FLASH_PERIOD:
            return
        self.flashCounter = 0
        self.flashOn = not self.flashOn
        if self.flashOn:
            self.rewardGlow.Show()
        else:
            self.rewardGlow.Hide()

    # Rounds, paging and claim

    def SetData(self, currentRound, canClaim, roundList):
        self.__LoadWindow()
        if not self.isLoaded:
            return
        oldRound = self.currentRound
        r = max(0, min(MAX_ROUND_INDEX, int(currentRound)))
        self.currentRound = r
        self.canClaim = canClaim == 1
        if roundList:
            self.roundList = roundList
        self.__RecalcMaxRound()
        if r > oldRound:
            self.viewRound = r
        if self.viewRound > MAX_ROUND_INDEX:
            self.viewRound = MAX_ROUND_INDEX
        if self.viewRound > self.maxRound:
            self.viewRound = self.maxRound
        if self.viewRound < 0:
            self.viewRound = 0
        self.__Refresh()
        if self.IsShow():
            self.SetTop()

    def __ClickPrev(self):
        if self.viewRound > 0:
            self.viewRound -= 1
            self.__Refresh()

    def __ClickNext(self):
        if self.viewRound < min(MAX_ROUND_INDEX, self.maxRound):
            self.viewRound += 1
            self.__Refresh()

    def __GetBuffIcon(self, slotIndex, create=True):
        if slotIndex in self.buffIcons:
            return self.buffIcons[slotIndex]
        if not create or not self.rewardSlot:
            return None
        icon = None
        for image in (TREASURE_HUNT_REFINE_BUFF_IMAGE, TREASURE_HUNT_REFINE_BUFF_FALLBACK_IMAGE):
            if image in _brokenImages:
                continue
            try:
                candidate = _BuffSlotIcon()
                candidate.SetParent(self.rewardSlot)
                candidate.LoadImage(image)
                # The image box keeps going without a picture it cannot load; a box left
                # without size is such a failure here, so the next image gets its turn.
                if candidate.GetWidth() <= 0:
                    raise RuntimeError("Failed to load image (filename: %s)" % image)
                candidate.SetPosition((slotIndex % ACC_SLOT_COLUMNS) * ACC_SLOT_SIZE,
                                      (slotIndex // ACC_SLOT_COLUMNS) * ACC_SLOT_SIZE)
                candidate.SetHoverEvents(slotIndex, ui.__mem_func__(self.__OverInBuffSlot),
                                         ui.__mem_func__(self.__HideAllToolTips))
                candidate.Hide()
                icon = candidate
                break
            except Exception:
                _brokenImages[image] = 1
                dbg.TraceError("DAZADA: kutsama simgesi yuklenemedi %s (%s)" % (image, _ExcText()))
        self.buffIcons[slotIndex] = icon
        return icon

    def __Refresh(self):
        self.__HideAllToolTips()
        if self.countText:
            self.countText.SetText("%d / %d" % (_GetTurPanelDisplayNumber(self.viewRound), DISPLAY_MAX_ROUND))
        self.rewardData = []
        if 0 <= self.viewRound < len(self.roundList):
            entry = self.roundList[self.viewRound]
            if len(entry) > 1:
                self.rewardData = entry[1]
        if self.rewardSlot:
            for i in range(ROUND_REWARD_SLOT_COUNT):
                self.rewardSlot.ClearSlot(i)
                self.rewardSlot.EnableSlot(i)
                isBuff = False
                if i < len(self.rewardData):
                    vnum, count = int(self.rewardData[i][0]), int(self.rewardData[i][1])
                    if _IsTreasureHuntRefineAffectVnum(vnum):
                        isBuff = True
                    elif vnum:
                        _SetItemSlotSafe(self.rewardSlot, i, vnum, count)
                icon = self.__GetBuffIcon(i, isBuff)
                if icon:
                    if isBuff:
                        icon.Show()
                    else:
                        icon.Hide()
            self.rewardSlot.RefreshSlot()
        self.canClaimNow = self.canClaim and self.viewRound == self.currentRound
        if self.rewardButton and self.rewardOffButton:
            if self.canClaimNow:
                self.rewardButton.Show()
                self.rewardOffButton.Hide()
            else:
                self.rewardButton.Hide()
                self.rewardOffButton.Show()
        try:
            if self.statusText:
                if self.canClaimNow:
                    self.statusText.SetText(localeInfo.S105("S105_LEYLA_ODUL_HAZIR", "Ödül hazır! Ödülü Al'a bas."))
                    self.statusText.SetPackedFontColor(0xFF70CC5C)
                else:
                    self.statusText.SetText(localeInfo.S105("S105_LEYLA_ONIZLEME",
                                                            "Önizleme: bu turu bitirince alırsın."))
                    self.statusText.SetPackedFontColor(0xFFBFA88A)
            if self.rewardCountText:
                n = len([entry for entry in self.rewardData if entry and int(entry[0])])
                if n > 0:
                    self.rewardCountText.SetText(localeInfo.S105("S105_LEYLA_ODULDEN_BIRI", "%d ödülden 1'i") % n)
                else:
                    self.rewardCountText.SetText("")
            limit = min(MAX_ROUND_INDEX, self.maxRound)
            if self.prevButton:
                if self.viewRound > 0:
                    self.prevButton.Enable()
                else:
                    self.prevButton.Disable()
            if self.nextButton:
                if self.viewRound < limit:
                    self.nextButton.Enable()
                else:
                    self.nextButton.Disable()
        except Exception:
            dbg.TraceError("DAZADA: tur penceresi durum yazisi (%s)" % _ExcText())
        if self.rewardGlow and not self.canClaimNow:
            self.rewardGlow.Hide()
        self.flashOn = False
        self.flashCounter = 0

    def __ClickClaim(self):
        if not self.canClaimNow:
            return
        if self.rewardGlow:
            self.rewardGlow.Hide()
        net.SendTreasureHuntGetAccumulatedReward()

    def __GetRewardEntry(self, slotIndex):
        if slotIndex < 0 or slotIndex >= len(self.rewardData):
            return None
        entry = self.rewardData[slotIndex]
        return (int(entry[0]), int(entry[1]), int(entry[3]) if len(entry) >= 4 else 0,
                int(entry[4]) if len(entry) >= 5 else 0)

    def __OverInBuffSlot(self, slotIndex):
        self.__HideAllToolTips()
        entry = self.__GetRewardEntry(slotIndex)
        if entry is None:
            return
        self.__ShowThinToolTip(self.__BuildRefineAffectTooltipLines(*entry), True)

    def __OnOverInItem(self, slotIndex):
        self.__HideAllToolTips()
        entry = self.__GetRewardEntry(slotIndex)
        if entry is None:
            return
        vnum, count, globalLimited, remaining = entry
        if _IsTreasureHuntRefineAffectVnum(vnum):
            self.__OverInBuffSlot(slotIndex)
            return
        if vnum == 0 or not self.tooltipItem:
            return
        try:
            self.tooltipItem.SetItemToolTip(vnum)
            if globalLimited:
                self.tooltipItem.AppendSpace(6)
                font = self.tooltipItem.defFontName
                self.tooltipItem.SetDefaultFontName(localeInfo.UI_DEF_FONT_LARGE)
                self.tooltipItem.AppendTextLine("%s: %d" % (REMAINING_LABEL, remaining), 0xFFFFD200)
                self.tooltipItem.SetDefaultFontName(font)
            self.tooltipItem.ShowToolTip()
        except Exception:
            dbg.TraceError("DAZADA: tur odulu ipucu gosterilemedi vnum=%s (%s)" % (str(vnum), _ExcText()))

    def __OnOverOutItem(self):
        self.__HideAllToolTips()


class TreasureHuntEvent(object):
    def __init__(self):
        self.window = TreasureHuntWindow()

    def BindInterface(self, interface):
        if self.window:
            self.window.BindInterface(interface)

    def BindTooltip(self, tooltip):
        if self.window:
            self.window.BindTooltip(tooltip)

    def Destroy(self):
        if self.window:
            self.window.Destroy()
            self.window = None

    def Open(self):
        if self.window:
            self.window.Open()

    def Close(self):
        if self.window:
            self.window.Close()

    def Toggle(self):
        if self.IsOpened():
            self.Close()
        else:
            self.Open()

    def IsOpened(self):
        if not self.window:
            return False
        return self.window.IsOpened()

    def ProcessPacket(self, packetType, data):
        if self.window:
            self.window.ProcessPacket(packetType, data)
