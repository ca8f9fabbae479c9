import ui
import app
import chat
import uiToolTip
import grp
import net
import item
import chr
import player
import localeInfo
import uiscriptlocale
import constInfo
import nonplayer
import dbg
import wndMgr
import exception
from _py2compat import py2_int, round_half_away

if app.QEL_ENABLE_BOSS_ICON_IN_MAP:
    import miniMap

PATH = "dungeoninfo/"
IMG_PATH = PATH + "image/"

COLOR_AVAILABLE = 0xFF78E878
COLOR_UNAVAILABLE = 0xFFE05050
COLOR_ALIVE = 0xFF78E878
COLOR_DEAD = 0xFFE05050
COLOR_UNKNOWN = 0xFF888888
TITLE_COLOR = 0xE6F2E8C1

BOSS_ITEM_WIDTH = 329
BOSS_ITEM_HEIGHT = 47
BOSS_ITEM_GAP = 4
BOSS_ITEM_STEP = BOSS_ITEM_HEIGHT + BOSS_ITEM_GAP
BOSS_VISIBLE_COUNT = 6
BOSS_LIST_X = 17
BOSS_LIST_Y = 40
BOSS_LIST_HEIGHT = BOSS_VISIBLE_COUNT * BOSS_ITEM_HEIGHT + (BOSS_VISIBLE_COUNT - 1) * BOSS_ITEM_GAP
BOSS_SCROLLBAR_X = BOSS_LIST_X + BOSS_ITEM_WIDTH + 7
BOSS_SCROLLBAR_Y = BOSS_LIST_Y

DROP_GRID_LOCAL_X = 21
DROP_GRID_LOCAL_Y = 15
COL_COUNT = 10
ROW_COUNT = 9

QEL_ENABLE_MOB_TIMER = app.QEL_ENABLE_MOB_TIMER

PAGE_DUNGEON = 0
PAGE_FIELD_BOSS = 1
PAGE_WORLD_BOSS = 2

FIELD_BOSS_MAX_CHANNEL = 4
ENABLE_ELEMENT_INFO = False

# The server sends one command per dungeon and per boss; a list longer than any game has is
# refused rather than grown without end.
_MAX_DUNGEON_RECORDS = 256
_MAX_BOSS_RECORDS = 256

_NAME_COLOR = grp.GenerateColor(1.0, 1.0, 1.0, 0.95)

FIELD_BOSS_MAP_NAMES = {
    1: uiscriptlocale.MOB_TIMER_MAP_1,
    3: uiscriptlocale.MOB_TIMER_MAP_3,
    21: uiscriptlocale.MOB_TIMER_MAP_21,
    23: uiscriptlocale.MOB_TIMER_MAP_23,
    41: uiscriptlocale.MOB_TIMER_MAP_41,
    43: uiscriptlocale.MOB_TIMER_MAP_43,
    61: uiscriptlocale.MOB_TIMER_MAP_61,
    62: uiscriptlocale.MOB_TIMER_MAP_62,
    63: uiscriptlocale.MOB_TIMER_MAP_63,
    64: uiscriptlocale.MOB_TIMER_MAP_64,
    65: uiscriptlocale.MOB_TIMER_MAP_65,
    71: uiscriptlocale.MOB_TIMER_MAP_71,
    72: uiscriptlocale.MOB_TIMER_MAP_72,
    73: uiscriptlocale.MOB_TIMER_MAP_73,
    301: uiscriptlocale.MOB_TIMER_MAP_301,
    302: uiscriptlocale.MOB_TIMER_MAP_302,
    305: uiscriptlocale.MOB_TIMER_MAP_305,
    66: uiscriptlocale.MOB_TIMER_MAP_66,
    68: uiscriptlocale.MOB_TIMER_MAP_68,
    216: uiscriptlocale.MOB_TIMER_MAP_216,
    400: uiscriptlocale.MOB_TIMER_MAP_400,
    401: uiscriptlocale.MOB_TIMER_MAP_401,
    402: uiscriptlocale.MOB_TIMER_MAP_402,
}

DUNGEON_REGION_OVERRIDE = {
    2493: uiscriptlocale.MOB_TIMER_MAP_73,
}

ELEMENT_FLAG_NAMES = {
    0x800: localeInfo.TARGET_INFO_RACE_ELEC,
    0x1000: localeInfo.TARGET_INFO_RACE_FIRE,
    0x10000: localeInfo.TARGET_INFO_RACE_DARK,
    0x2000: localeInfo.TARGET_INFO_RACE_ICE,
    0x4000: localeInfo.TARGET_INFO_RACE_WIND,
    0x8000: localeInfo.TARGET_INFO_RACE_EARTH,
}

RACE_FLAG_NAMES = {
    32: localeInfo.TARGET_INFO_RACE_MILGYO,
    1: localeInfo.TARGET_INFO_RACE_ANIMAL,
    2: localeInfo.TARGET_INFO_RACE_UNDEAD,
    4: localeInfo.TARGET_INFO_RACE_DEVIL,
    8: localeInfo.TARGET_INFO_RACE_HUMAN,
    16: localeInfo.TARGET_INFO_RACE_ORC,
}

_FIXED_MARK_FIRST_ID = 990011
_FIXED_MARK_MOB = 8054
_FIXED_MARK_NAME_MOBS = (8054, 8037, 8036, 8040)
_FIXED_MARK_PLACES = ((291, 818), (290, 535), (484, 656), (869, 802))
_FIXED_MARK_BASE = (1126400, 1510400)

_LAYOUT_KEYS = ("board", "frame_left", "frame_right", "dungeon_region_text", "dungeon_level_text",
                "dungeon_cooldown_text", "dungeon_party_status_text", "dungeon_element_text", "dungeon_bonus_text",
                "dungeon_ticket_name_text", "ticket_slot_bg", "ticket_slot", "teleport_button", "drop_button",
                "drop_grid_slot", "title_1", "title_2", "title_3", "label_region", "label_level", "label_cooldown",
                "label_type", "label_element", "label_bonus")

_DUNGEON_DETAIL_KEYS = ("title_1", "title_2", "title_3", "label_region", "label_level", "label_cooldown",
                        "label_type", "label_element", "label_bonus", "dungeon_region_text", "dungeon_level_text",
                        "dungeon_cooldown_text", "dungeon_party_status_text", "dungeon_element_text",
                        "dungeon_bonus_text", "dungeon_ticket_name_text", "teleport_button", "drop_button")
_DUNGEON_HIDE_KEYS = _DUNGEON_DETAIL_KEYS[:16] + ("ticket_placeholder",) + _DUNGEON_DETAIL_KEYS[16:]

_PAGE_BUTTONS = ((PAGE_DUNGEON, (14, 5), "DUNGEON_WINDOW_TAB_DUNGEON"),
                 (PAGE_FIELD_BOSS, (76, 5), "DUNGEON_WINDOW_TAB_BOSS"),
                 (PAGE_WORLD_BOSS, (139, 5), "DUNGEON_WINDOW_TAB_WORLD"))

_BOSS_PANEL_ROWS = (
    ("boss_title", 0, 10, "center", TITLE_COLOR, False, "DUNGEON_WINDOW_BOSS_INFO_TITLE"),
    ("lbl_map", 14, 37, "left", TITLE_COLOR, True, "DUNGEON_WINDOW_BOSS_MAP"),
    ("val_map", 14, 37, "right", TITLE_COLOR, True, None),
    ("lbl_coords", 14, 61, "left", TITLE_COLOR, True, "DUNGEON_WINDOW_BOSS_COORDS"),
    ("val_coords", 14, 61, "right", TITLE_COLOR, True, None),
    ("lbl_channel", 14, 85, "left", TITLE_COLOR, True, "DUNGEON_WINDOW_BOSS_CHANNEL"),
    ("val_channel", 14, 85, "right", TITLE_COLOR, True, None),
    ("lbl_level", 14, 109, "left", TITLE_COLOR, True, "DUNGEON_WINDOW_BOSS_LEVEL"),
    ("val_level", 14, 109, "right", TITLE_COLOR, True, None),
    ("lbl_interval", 14, 133, "left", TITLE_COLOR, True, "DUNGEON_WINDOW_BOSS_INTERVAL"),
    ("val_interval", 14, 133, "right", TITLE_COLOR, True, None),
    ("ch_header", 0, 160, "center", TITLE_COLOR, False, "DUNGEON_WINDOW_BOSS_CH_STATUS"),
)
_CH_Y_POSITIONS = (187, 211, 235, 259)


def _channelState(parts, index):
    """A channel's state from the server's text: a missing or unreadable entry reports nothing."""
    if index >= len(parts):
        return 0
    try:
        return int(parts[index])
    except ValueError:
        return 0


def _Integers(words):
    """The server's decimal words as integers, read as Python 2 read them."""
    return [py2_int(word) for word in words]


def _splitChannels(text):
    return text.split("#") if text else []


def _textLine(parent, x, y, text, color, outline=True):
    line = ui.TextLine()
    line.SetParent(parent)
    line.AddFlag("not_pick")
    line.SetPosition(x, y)
    line.SetText(text)
    line.SetPackedFontColor(color)
    if outline:
        line.SetOutline()
    return line


class DungeonButton(ui.ImageBox):
    ENTRANCE_CLOSED = 0
    ENTRANCE_NORMAL = 1
    ENTRANCE_COOLDOWN = 2

    def __init__(self, vnum, dungeon_name, click_callback):
        ui.ImageBox.__init__(self)
        self.__Initialize()
        self.dungeon_vnum = vnum
        self.click_callback = click_callback
        self.__LoadButton(dungeon_name)

    def __del__(self):
        ui.ImageBox.__del__(self)
        self.__Initialize()

    def __Initialize(self):
        self.childrens = {}
        self.dungeon_vnum = None
        self.click_callback = None
        self.up_image = None
        self.over_image = None
        self.down_image = None
        self.selected = False
        self.status = self.ENTRANCE_NORMAL
        self.cooldown_end_time = None

    def __LoadButton(self, dungeon_name):
        self.SetWindowName("DungeonButton")
        self.up_image = PATH + "list-n.png"
        self.over_image = PATH + "list-h.png"
        self.down_image = PATH + "list-d.png"
        self.LoadImage(self.up_image)
        self.Show()

        path = IMG_PATH + "%d.png" % self.dungeon_vnum
        if app.IsExistFile(path):
            picture = ui.ImageBox()
            picture.SetParent(self)
            picture.AddFlag("not_pick")
            picture.SetPosition(124, 1)
            picture.LoadImage(path)
            picture.Show()
            self.childrens["mob_img"] = picture

        name = _textLine(self, 35, 5, dungeon_name, _NAME_COLOR)
        name.Show()
        self.childrens["text"] = name

        status = _textLine(self, 35, 27, uiscriptlocale.DUNGEON_WINDOW_STATUS_AVAILABLE, COLOR_AVAILABLE)
        status.Show()
        self.childrens["status_text"] = status

    def SetSelected(self, selected):
        self.selected = selected
        self.LoadImage(self.down_image if selected else self.up_image)

    def __SetAvailable(self):
        line = self.childrens["status_text"]
        line.SetText(uiscriptlocale.DUNGEON_WINDOW_STATUS_AVAILABLE)
        line.SetPackedFontColor(COLOR_AVAILABLE)
        line.Show()
        self.LoadImage(self.up_image)

    def UpdateButtonStatus(self, status):
        if status is None:
            return
        self.status = status
        if status == self.ENTRANCE_NORMAL:
            if not self.cooldown_end_time:
                self.__SetAvailable()
        elif status == self.ENTRANCE_CLOSED:
            line = self.childrens["status_text"]
            line.SetText(uiscriptlocale.DUNGEON_WINDOW_STATUS_CLOSED)
            line.SetPackedFontColor(COLOR_UNKNOWN)
            line.Show()

    def UpdateCooldownStatus(self, cooldown_end_time):
        if cooldown_end_time is None or cooldown_end_time <= app.GetGlobalTimeStamp():
            self.cooldown_end_time = None
            if self.status != self.ENTRANCE_CLOSED:
                self.__SetAvailable()
            return
        line = self.childrens["status_text"]
        line.SetPackedFontColor(COLOR_UNAVAILABLE)
        line.Show()
        self.LoadImage(self.up_image)
        self.cooldown_end_time = cooldown_end_time

    def OnUpdate(self):
        if self.cooldown_end_time is None:
            return
        remaining = self.cooldown_end_time - app.GetGlobalTimeStamp()
        if remaining > 0:
            self.childrens["status_text"].SetText(localeInfo.SecondToDHMS(remaining))
            return
        self.cooldown_end_time = None
        self.UpdateButtonStatus(self.status)

    def OnMouseLeftButtonDown(self):
        self.LoadImage(self.down_image)

    def OnMouseLeftButtonUp(self):
        if self.click_callback:
            self.click_callback(self.dungeon_vnum)

    def OnMouseOverIn(self):
        if not self.selected:
            self.LoadImage(self.over_image)

    def OnMouseOverOut(self):
        if not self.selected:
            self.LoadImage(self.up_image)

    def OnMouseWheel(self, wheel):
        return False


class FieldBossButton(ui.ImageBox):
    def __init__(self, boss_id, mob_vnum, button_index, click_callback):
        ui.ImageBox.__init__(self)
        self.boss_id = boss_id
        self.mob_vnum = mob_vnum
        self.click_callback = click_callback
        self.selected = False
        self.childrens = {}
        self.ch_labels = []
        self.countdown_mode = False
        self.up_image = PATH + "list-n.png"
        self.over_image = PATH + "list-h.png"
        self.down_image = PATH + "list-d.png"
        self.sep_labels = []
        self.LoadImage(self.up_image)
        self.SetWindowName("FieldBossButton")
        self.Hide()

        path = IMG_PATH + "%d.png" % mob_vnum
        if app.IsExistFile(path):
            picture = ui.ImageBox()
            picture.SetParent(self)
            picture.AddFlag("not_pick")
            picture.SetPosition(124, 1)
            picture.LoadImage(path)
            picture.Show()
            self.childrens["mob_img"] = picture

        name = nonplayer.GetMonsterName(mob_vnum)
        if not name:
            name = "Boss #%d" % mob_vnum
        nameLine = _textLine(self, 35, 5, name, _NAME_COLOR)
        nameLine.Show()
        self.childrens["text"] = nameLine

        self.ch_labels = []
        self.sep_labels = []
        for i in range(FIELD_BOSS_MAX_CHANNEL):
            label = _textLine(self, 0, 27, "CH%d" % (i + 1), COLOR_UNKNOWN)
            label.Show()
            self.ch_labels.append(label)
            if i < FIELD_BOSS_MAX_CHANNEL - 1:
                separator = _textLine(self, 0, 27, " - ", _NAME_COLOR)
                separator.Show()
                self.sep_labels.append(separator)

        countdown = _textLine(self, 35, 27, "", COLOR_UNAVAILABLE)
        countdown.Hide()
        self.childrens["countdown_text"] = countdown

        comingSoon = _textLine(self, 35, 27, uiscriptlocale.DUNGEON_WINDOW_BOSS_COMING_SOON, COLOR_UNKNOWN)
        comingSoon.Hide()
        self.childrens["coming_soon_text"] = comingSoon

    def __del__(self):
        ui.ImageBox.__del__(self)

    def SetComingSoon(self, enabled):
        if enabled:
            for label in self.ch_labels:
                label.Hide()
            for separator in self.sep_labels:
                separator.Hide()
            self.childrens["countdown_text"].Hide()
            self.childrens["coming_soon_text"].Show()
        else:
            self.childrens["coming_soon_text"].Hide()

    def UpdateChannelStatus(self, ch_parts):
        anyAlive = False
        for i in range(FIELD_BOSS_MAX_CHANNEL):
            if _channelState(ch_parts, i) == 1:
                anyAlive = True
                break

        for label in self.ch_labels:
            label.Hide()
        for separator in self.sep_labels:
            separator.Hide()

        countdown = self.childrens["countdown_text"]
        if anyAlive:
            self.countdown_mode = False
            countdown.SetText(uiscriptlocale.DUNGEON_WINDOW_BOSS_ALIVE)
            countdown.SetPackedFontColor(COLOR_ALIVE)
        else:
            self.countdown_mode = True
            countdown.SetPackedFontColor(COLOR_UNAVAILABLE)
        countdown.Show()

    def SetCountdownText(self, text):
        self.childrens["countdown_text"].SetText(text)

    def SetSelected(self, selected):
        self.selected = selected
        self.LoadImage(self.down_image if selected else self.up_image)

    def OnMouseLeftButtonDown(self):
        if self.down_image:
            self.LoadImage(self.down_image)

    def OnMouseLeftButtonUp(self):
        if self.click_callback:
            self.click_callback(self.boss_id)

    def OnMouseOverIn(self):
        if not self.selected:
            self.LoadImage(self.over_image)

    def OnMouseOverOut(self):
        if not self.selected:
            self.LoadImage(self.up_image)

    def OnMouseWheel(self, wheel):
        return False


class DungeonListWindow(ui.ScriptWindow):
    def __init__(self):
        ui.ScriptWindow.__init__(self)
        self.__Initialize()
        self.__LoadWindow()

    def __del__(self):
        ui.ScriptWindow.__del__(self)
        self.__Initialize()

    def Destroy(self):
        self.ClearDictionary()

    def __Initialize(self):
        self.selected_dungeon = None
        self.ticketTooltip = None
        self.dropTooltip = None
        self.boss_scrollbar = None
        self.boss_scroll_offset = 0
        self.drop_mode = False
        self.requested_drops = set()
        self.drop_slot_vnums = {}
        self.drop_slot_counts = {}
        self.children = {}
        self.buttons = {}
        self.button_order = []
        self.dungeon_data_order = []
        self.dungeon_data = {}
        self.cooldown_cache = {}
        self.current_page = PAGE_DUNGEON
        self.field_boss_data = {}
        self.field_boss_buttons = {}
        self.field_boss_order = []
        self.selected_boss = None
        self.fb_scroll_offset = 0
        self.fb_scrollbar = None
        self.boss_ch_texts = []
        self.world_boss_data = {}
        self.world_boss_buttons = {}
        self.world_boss_order = []
        self.selected_world_boss = None
        self.wb_scroll_offset = 0
        self.wb_scrollbar = None
        self.lastMobTimerTime = 0
        self.bossListViewport = None

    def __ApplyBossClipMask(self, btn):
        if not app.__KW_CLIP_MASK__ or self.bossListViewport is None:
            return
        try:
            btn.SetClippingMaskWindow(self.bossListViewport)
            for child in btn.childrens.values():
                child.SetClippingMaskWindow(self.bossListViewport)
            for line in getattr(btn, "ch_labels", []):
                line.SetClippingMaskWindow(self.bossListViewport)
            for line in getattr(btn, "sep_labels", []):
                line.SetClippingMaskWindow(self.bossListViewport)
        except Exception:
            pass

    def __LoadWindow(self):
        try:
            ui.PythonScriptLoader().LoadScriptFile(self, "uiscript/dungeon.py")
        except:
            exception.Abort("DungeonListWindow.LoadWindow.LoadObject")

        try:
            for key in _LAYOUT_KEYS:
                self.children[key] = self.GetChild(key)
        except:
            exception.Abort("DungeonListWindow.LoadWindow.BindObject")

        self.AddFlag("float")
        self.AddFlag("movable")
        if app.QEL_ENABLE_ANIMATED_WINDOW:
            self.AddFlag("animate_up")

        self.children["board"].SetCloseEvent(lambda: self.Close(True))

        self.ticketTooltip = uiToolTip.ItemToolTip()
        self.ticketTooltip.Hide()

        ticketSlot = self.children["ticket_slot"]
        ticketSlot.SetSlotStyle(wndMgr.SLOT_STYLE_NONE)
        ticketSlot.SetOverInItemEvent(ui.__mem_func__(self.__OnOverInItem))
        ticketSlot.SetOverOutItemEvent(ui.__mem_func__(self.__OnOverOutItem))
        ticketSlot.SetSelectItemSlotEvent(ui.__mem_func__(self.__OnSelectTicketItem))
        ticketSlot.SetUnselectItemSlotEvent(ui.__mem_func__(self.__OnUnselectTicketItem))

        self.children["ticket_slot_bg"].SetAlpha(0.5)

        placeholder = ui.ExpandedImageBox()
        placeholder.SetParent(ticketSlot)
        placeholder.LoadImage("d:/quor vuva/ui/pet/skill_button/skill_enable_button.sub")
        placeholder.SetPosition(0, 0)
        placeholder.Hide()
        self.children["ticket_placeholder"] = placeholder

        self.children["teleport_button"].SAFE_SetEvent(self.__OnClickTeleportButton)
        self.children["drop_button"].SAFE_SetEvent(self.__OnClickDropButton)

        grid = self.children["drop_grid_slot"]
        grid.SetSlotStyle(wndMgr.SLOT_STYLE_NONE)
        grid.SetOverInItemEvent(ui.__mem_func__(self.__OnOverInDropItem))
        grid.SetOverOutItemEvent(ui.__mem_func__(self.__OnOverOutDropItem))
        grid.SetSelectItemSlotEvent(ui.__mem_func__(self.__OnSelectDropItem))
        grid.SetUnselectItemSlotEvent(ui.__mem_func__(self.__OnUnselectDropItem))
        self.__HideDropGrid()

        self.dropTooltip = uiToolTip.ItemToolTip()
        self.dropTooltip.Hide()

        if QEL_ENABLE_MOB_TIMER:
            button = ui.Button()
            button.SetParent(self.children["frame_right"])
            button.SetUpVisual(PATH + "btn2-n.png")
            button.SetOverVisual(PATH + "btn2-h.png")
            button.SetDownVisual(PATH + "btn2-d.png")
            button.SetPosition(8, 34)
            button.SetText(uiscriptlocale.DUNGEON_WINDOW_DROP_BUTTON_VIEW_TOOLTIP)
            button.AddFlag("float")
            button.SetWindowVerticalAlignBottom()
            button.SAFE_SetEvent(self.__OnClickDropButton)
            button.Hide()
            self.children["boss_drop_button"] = button

            self.__CreatePageSwitchButton()
            self.__CreateBossInfoWidgets()

        if app.__KW_CLIP_MASK__:
            viewport = ui.Window()
            viewport.SetParent(self)
            viewport.SetPosition(BOSS_LIST_X, BOSS_LIST_Y)
            viewport.SetSize(BOSS_ITEM_WIDTH, BOSS_LIST_HEIGHT)
            viewport.AddFlag("not_pick")
            viewport.Show()
            self.bossListViewport = viewport

    # Page bar and pages

    def __CreatePageSwitchButton(self):
        pageBg = ui.ImageBox()
        pageBg.SetParent(self)
        pageBg.LoadImage(PATH + "page_0.png")
        pageBg.SetPosition(self.GetWidth() - pageBg.GetWidth() - 3, self.GetHeight() - 10)
        pageBg.Show()
        self.children["pageBg"] = pageBg

        self.SetSize(self.GetWidth(), self.GetHeight() + pageBg.GetHeight())

        for page, (x, y), textKey in _PAGE_BUTTONS:
            button = ui.ImageBox()
            button.SetParent(pageBg)
            button.LoadImage(PATH + "page_btn.tga")
            button.SetPosition(x, y)
            button.SetEvent(ui.__mem_func__(self.__OnPageBtnClick), "mouse_click", page)
            button.SAFE_SetStringEvent("MOUSE_OVER_IN", self.__OnPageBtnOverIn, getattr(uiscriptlocale, textKey))
            button.SAFE_SetStringEvent("MOUSE_OVER_OUT", self.__OnPageBtnOverOut)
            button.Show()
            self.children["page_btn_%d" % page] = button

    # Boss information panel

    def __CreateBossInfoWidgets(self):
        frame = self.children["frame_right"]
        widgets = {}

        def make(key, x, y, placement, color, outline, text):
            line = ui.TextLine()
            line.SetParent(frame)
            line.AddFlag("not_pick")
            line.SetPosition(x, y)
            if placement == "right":
                line.SetWindowHorizontalAlignRight()
                line.SetHorizontalAlignRight()
            elif placement == "center":
                line.SetWindowHorizontalAlignCenter()
                line.SetHorizontalAlignCenter()
            line.SetPackedFontColor(color)
            if outline:
                line.SetOutline()
            line.SetText(text)
            line.Hide()
            widgets[key] = line
            return line

        for key, x, y, placement, color, outline, textKey in _BOSS_PANEL_ROWS:
            make(key, x, y, placement, color, outline, getattr(uiscriptlocale, textKey) if textKey else "-")

        self.boss_ch_labels = []
        self.boss_ch_texts = []
        for i in range(FIELD_BOSS_MAX_CHANNEL):
            y = _CH_Y_POSITIONS[i]
            self.boss_ch_labels.append(make("ch_lbl_%d" % i, 14, y, "left", TITLE_COLOR, True, "CH%d:" % (i + 1)))
            self.boss_ch_texts.append(make("ch_val_%d" % i, 14, y, "right", COLOR_UNKNOWN, True, "-"))
        self.children["boss_widgets"] = widgets

    # Page switching

    def __OnPageBtnOverIn(self, tooltipText):
        if getattr(self, "pageTooltip", None) is None:
            self.pageTooltip = uiToolTip.ToolTip()
        self.pageTooltip.ClearToolTip()
        self.pageTooltip.AppendTextLine(tooltipText)
        self.pageTooltip.ShowToolTip()

    def __OnPageBtnOverOut(self):
        tooltip = getattr(self, "pageTooltip", None)
        if tooltip:
            tooltip.HideToolTip()

    def __OnPageBtnClick(self, emptyArg, pageIdx):
        self.__OnPageSwitch(pageIdx)

    def __OnPageSwitch(self, page):
        if page == self.current_page:
            return
        curTime = app.GetGlobalTimeStamp()
        remaining = 1 - (curTime - self.lastMobTimerTime)
        if remaining > 0:
            chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.COOLDOWN_TEXT % remaining)
            return
        self.lastMobTimerTime = curTime

        if self.drop_mode:
            self.__OnClickDropButton()

        self.current_page = page
        if self.children.get("pageBg"):
            self.children["pageBg"].LoadImage(PATH + "page_%d.png" % page)

        board = self.children["board"]
        if page == PAGE_DUNGEON:
            board.SetTitleName(uiscriptlocale.DUNGEON_WINDOW_TAB_DUNGEON)
            self.__HideBossPage()
            self.__HideWorldBossPage()
            self.__ShowDungeonPage()
        elif page == PAGE_FIELD_BOSS:
            board.SetTitleName(uiscriptlocale.DUNGEON_WINDOW_TAB_BOSS)
            self.__HideDungeonPage()
            self.__HideWorldBossPage()
            self.__ShowBossPage()
            net.SendChatPacket("/mob_timer open")
        elif page == PAGE_WORLD_BOSS:
            board.SetTitleName(uiscriptlocale.DUNGEON_WINDOW_TAB_WORLD)
            self.__HideDungeonPage()
            self.__HideBossPage()
            self.__ShowWorldBossPage()
            net.SendChatPacket("/mob_timer open")

    def __ShowPresent(self, keys):
        for key in keys:
            widget = self.children.get(key)
            if widget:
                widget.Show()

    def __HidePresent(self, keys):
        for key in keys:
            widget = self.children.get(key)
            if widget:
                widget.Hide()

    def __ShowDungeonPage(self):
        self.children["frame_right"].LoadImage(PATH + "sag-thin.png")
        self.__UpdateBossPositions()
        if self.boss_scrollbar and len(self.button_order) > BOSS_VISIBLE_COUNT:
            self.boss_scrollbar.Show()
        self.__ShowPresent(_DUNGEON_DETAIL_KEYS)
        slotBg = self.children["ticket_slot_bg"]
        slotBg.SetParent(self.children["frame_right"])
        slotBg.SetPosition(205, 216)
        slotBg.Show()
        if self.selected_dungeon is not None:
            self.__UpdateRightFrame()

    def __HideTicketSlot(self):
        slot = self.children["ticket_slot"]
        slot.ClearSlot(0)
        slot.RefreshSlot()
        slot.Hide()
        self.children["ticket_slot_bg"].Hide()
        self.__HidePresent(("ticket_placeholder", "dungeon_ticket_name_text"))

    def __HideDungeonPage(self):
        for button in self.buttons.values():
            button.Hide()
        if self.boss_scrollbar:
            self.boss_scrollbar.Hide()
        self.__HidePresent(_DUNGEON_HIDE_KEYS)
        slot = self.children["ticket_slot"]
        slot.ClearSlot(0)
        slot.RefreshSlot()
        slot.Hide()
        slotBg = self.children["ticket_slot_bg"]
        slotBg.Hide()
        slotBg.SetParent(self)

    def __ShowBossList(self, place, scrollbar, order):
        self.children["frame_right"].LoadImage(PATH + "sag-thin2.png")
        self.__HideTicketSlot()
        for widget in self.children.get("boss_widgets", {}).values():
            widget.Show()
        self.children["boss_drop_button"].Show()
        place()
        if scrollbar and len(order) > BOSS_VISIBLE_COUNT:
            scrollbar.Show()

    def __ShowBossPage(self):
        self.__ShowBossList(self.__UpdateFieldBossPositions, self.fb_scrollbar, self.field_boss_order)

    def __HideBossPage(self):
        for widget in self.children.get("boss_widgets", {}).values():
            widget.Hide()
        self.__HidePresent(("boss_drop_button",))
        for button in self.field_boss_buttons.values():
            button.Hide()
        if self.fb_scrollbar:
            self.fb_scrollbar.Hide()

    # Boss timer records

    def HandleMobTimerCommand(self, *args):
        if not QEL_ENABLE_MOB_TIMER:
            return
        if len(args) == 1 and args[0] == "clearList":
            self.field_boss_data = {}
            self.world_boss_data = {}
            if app.QEL_ENABLE_BOSS_ICON_IN_MAP:
                miniMap.ClearBossMarks()
            return
        if len(args) == 1 and args[0] == "loadList":
            self.__LoadBossLists()
            return
        if len(args) >= 11 and args[-1] == "update":
            self.__StoreBossRecord(args)

    def __LoadBossLists(self):
        if self.IsShow():
            self.qelBossListeKirli = False
            self.__RefreshFieldBossList()
            self.__RefreshWorldBossList()
        else:
            self.qelBossListeKirli = True

        if not app.QEL_ENABLE_BOSS_ICON_IN_MAP:
            return
        miniMap.ClearBossMarks()
        for idx, data in list(self.field_boss_data.items()):
            self.__UpdateBossMarkFromData(idx, data)
        for idx, data in list(self.world_boss_data.items()):
            self.__UpdateBossMarkFromData(idx, data)
        name = ", ".join(nonplayer.GetMonsterName(vnum) for vnum in _FIXED_MARK_NAME_MOBS)
        for i, (x, y) in enumerate(_FIXED_MARK_PLACES):
            miniMap.UpdateBossMark(_FIXED_MARK_FIRST_ID + i, _FIXED_MARK_MOB, name, _FIXED_MARK_BASE[0] + 100 * x,
                                   _FIXED_MARK_BASE[1] + 100 * y, 1, 0)

    def __StoreBossRecord(self, args):
        try:
            numbers = _Integers(args[:9])
            status = _Integers(args[10:11])[0] if len(args) >= 12 else 1
            world = None
            if app.QEL_ENABLE_BOSS_ICON_IN_MAP and len(args) >= 14:
                world = tuple(_Integers(args[11:13]))
        except ValueError:
            dbg.TraceError("DungeonListWindow.HandleMobTimerCommand: a boss record with a word that is no number "
                           "is refused: %s" % " ".join(args))
            return

        (idx, mobVnum, channel, mapIdx, x, y, seconds, category, interval) = numbers
        record = {
            "mob_vnum": mobVnum,
            "channel": channel,
            "mapidx": mapIdx,
            "x": x,
            "y": y,
            "lefttime": app.GetTime() + seconds,
            "category": category,
            "interval": interval,
            "allch": args[9],
            "status": status,
        }
        if world is not None:
            record["world_x"], record["world_y"] = world

        table = self.field_boss_data if category == 0 else self.world_boss_data
        for other, data in table.items():
            if other != idx and data["mob_vnum"] == mobVnum and data["mapidx"] == mapIdx:
                return
        if idx not in table and len(table) >= _MAX_BOSS_RECORDS:
            dbg.TraceError("DungeonListWindow.HandleMobTimerCommand: more than %d bosses, record %d refused"
                           % (_MAX_BOSS_RECORDS, idx))
            return
        table[idx] = record

    def __UpdateBossMarkFromData(self, idx, data):
        if data.get("status", 1) != 1:
            return
        channel = constInfo.CURRENT_CHANNEL
        if channel > FIELD_BOSS_MAX_CHANNEL:
            return
        worldX = data.get("world_x", 0)
        worldY = data.get("world_y", 0)
        if worldX <= 0:
            return
        parts = _splitChannels(data.get("allch", ""))
        k = channel - 1
        alive = 1 if 0 <= k < len(parts) and parts[k] == "1" else 0
        secondsLeft = max(int(data.get("lefttime", 0) - app.GetTime()), 0)
        mobVnum = data.get("mob_vnum", 0)
        name = nonplayer.GetMonsterName(mobVnum)
        miniMap.UpdateBossMark(idx, mobVnum, name, worldX, worldY, alive, secondsLeft)

    # Dungeon list

    def HandleDungeonListCommand(self, *args):
        if len(args) == 1 and args[0] == "loadList":
            self.__RebuildDungeonList()
            return
        if len(args) != 10 or args[-1] != "update":
            return
        try:
            (number, mapIndex, minLevel, ticketVnum, ticketCount, cooldown, party, cost, status) = \
                _Integers(args[:9])
        except ValueError:
            dbg.TraceError("DungeonListWindow.HandleDungeonListCommand: a dungeon record with a word that is no "
                           "number is refused: %s" % " ".join(args))
            return

        record = {
            "map_index": mapIndex,
            "min_level": minLevel,
            "status": status,
            "ticket_vnum": ticketVnum,
            "ticket_count": ticketCount,
            "cooldown": cooldown,
            "party": party != 0,
            "cost_zave": cost,
        }
        if number in self.dungeon_data:
            self.dungeon_data[number] = record
            for i, (known, _) in enumerate(self.dungeon_data_order):
                if known == number:
                    self.dungeon_data_order[i] = (number, record)
                    break
            return
        if len(self.dungeon_data) >= _MAX_DUNGEON_RECORDS:
            dbg.TraceError("DungeonListWindow.HandleDungeonListCommand: more than %d dungeons, dungeon %d refused"
                           % (_MAX_DUNGEON_RECORDS, number))
            return
        self.dungeon_data[number] = record
        self.dungeon_data_order.append((number, record))

    def __RebuildDungeonList(self):
        for number, button in self.buttons.items():
            if button.cooldown_end_time:
                self.cooldown_cache[number] = button.cooldown_end_time
        for button in self.buttons.values():
            button.Hide()
        self.buttons = {}
        self.button_order = []
        self.selected_dungeon = None
        self.boss_scroll_offset = 0

        for number, record in self.dungeon_data_order:
            name = nonplayer.GetMonsterName(number)
            if not name:
                name = "Dungeon #%d" % number
            button = DungeonButton(number, name, self.__OnDungeonButtonClick)
            button.SetParent(self)
            button.Show()
            self.__ApplyBossClipMask(button)
            self.buttons[number] = button
            self.button_order.append(number)
            if record["status"] == 0:
                button.UpdateButtonStatus(DungeonButton.ENTRANCE_CLOSED)
            if number in self.cooldown_cache:
                button.UpdateCooldownStatus(self.cooldown_cache[number])

        self.__CreateBossScrollBar()
        self.__UpdateBossPositions()
        if self.button_order:
            self.__OnDungeonButtonClick(self.button_order[0])

    # Field-boss and world-boss lists

    def __RefreshBossList(self, data, buttons, order, onClick, updateStatus):
        for button in buttons.values():
            button.Hide()
        buttons.clear()
        del order[:]
        for buttonIndex, idx in enumerate(sorted(data)):
            button = FieldBossButton(idx, data[idx]["mob_vnum"], buttonIndex, onClick)
            button.SetParent(self)
            button.SetPosition(BOSS_LIST_X, -BOSS_ITEM_HEIGHT)
            button.Hide()
            self.__ApplyBossClipMask(button)
            buttons[idx] = button
            order.append(idx)
            updateStatus(idx)

    def __UpdateBossButtonStatus(self, data, buttons, idx):
        if idx not in data or idx not in buttons:
            return
        record = data[idx]
        button = buttons[idx]
        if record.get("status", 1) == 0:
            button.SetComingSoon(True)
            return
        button.SetComingSoon(False)
        button.UpdateChannelStatus(_splitChannels(record.get("allch", "")))
        if not button.countdown_mode:
            return
        remaining = max(0, record["lefttime"] - app.GetTime())
        if remaining > 0:
            button.SetCountdownText(localeInfo.SecondToDHMS(remaining))
        else:
            button.SetCountdownText(uiscriptlocale.DUNGEON_WINDOW_BOSS_ALIVE)

    def __MakeListScrollBar(self, scrollbar, event, total, page):
        if scrollbar is None:
            scrollbar = ui.ScrollBarBrown()
            scrollbar.SetParent(self)
            scrollbar.SetPosition(BOSS_SCROLLBAR_X, BOSS_SCROLLBAR_Y)
            scrollbar.SetScrollBarSize(BOSS_LIST_HEIGHT)
            scrollbar.SetScrollEvent(ui.__mem_func__(event))
        if total > BOSS_VISIBLE_COUNT:
            scrollbar.SetMiddleBarSize(float(BOSS_VISIBLE_COUNT) / total)
            if self.current_page == page:
                scrollbar.Show()
        else:
            scrollbar.Hide()
        return scrollbar

    @staticmethod
    def __ScrollOffset(scrollbar, total):
        hidden = total - BOSS_VISIBLE_COUNT
        if hidden <= 0:
            return 0
        step = int(round_half_away(scrollbar.GetPos() * hidden))
        return max(0, min(step, hidden)) * BOSS_ITEM_STEP

    def __PlaceRows(self, order, buttons, offset, shown):
        visibleTop = BOSS_LIST_Y
        visibleBottom = BOSS_LIST_Y + BOSS_LIST_HEIGHT
        for i, idx in enumerate(order):
            button = buttons[idx]
            y = BOSS_LIST_Y + i * BOSS_ITEM_STEP - offset
            button.SetPosition(BOSS_LIST_X, y)
            if not shown or y < visibleTop or y + BOSS_ITEM_HEIGHT > visibleBottom:
                button.Hide()
            else:
                button.Show()

    def __RefreshWorldBossList(self):
        self.__RefreshBossList(self.world_boss_data, self.world_boss_buttons, self.world_boss_order,
                               self.__OnWorldBossClick, self.__UpdateWorldBossButtonStatus)
        self.__CreateWorldBossScrollBar()
        if self.current_page != PAGE_WORLD_BOSS:
            return
        self.__UpdateWorldBossPositions()
        if self.selected_world_boss is None and self.world_boss_order:
            self.__OnWorldBossClick(self.world_boss_order[0])
        elif self.selected_world_boss is not None and self.selected_world_boss in self.world_boss_buttons:
            self.world_boss_buttons[self.selected_world_boss].SetSelected(True)
            self.__UpdateBossRightPanel()

    def __UpdateWorldBossButtonStatus(self, idx):
        self.__UpdateBossButtonStatus(self.world_boss_data, self.world_boss_buttons, idx)

    def __CreateWorldBossScrollBar(self):
        self.wb_scrollbar = self.__MakeListScrollBar(self.wb_scrollbar, self.__OnWorldBossScroll,
                                                     len(self.world_boss_order), PAGE_WORLD_BOSS)

    def __OnWorldBossScroll(self):
        self.wb_scroll_offset = self.__ScrollOffset(self.wb_scrollbar, len(self.world_boss_order))
        self.__UpdateWorldBossPositions()

    def __UpdateWorldBossPositions(self):
        self.__PlaceRows(self.world_boss_order, self.world_boss_buttons, self.wb_scroll_offset,
                         self.current_page == PAGE_WORLD_BOSS)

    def __OnWorldBossClick(self, boss_id):
        if boss_id == self.selected_world_boss:
            return
        previous = self.world_boss_buttons.get(self.selected_world_boss)
        if self.selected_world_boss is not None and previous:
            previous.SetSelected(False)
        self.selected_world_boss = boss_id
        if boss_id in self.world_boss_buttons:
            self.world_boss_buttons[boss_id].SetSelected(True)
        self.__UpdateBossRightPanel()
        if self.drop_mode:
            self.__FillDropGrid()
            self.__RequestDropForSelected()

    def __ShowWorldBossPage(self):
        self.__ShowBossList(self.__UpdateWorldBossPositions, self.wb_scrollbar, self.world_boss_order)

    def __HideWorldBossPage(self):
        self.__HidePresent(("boss_drop_button",))
        for button in self.world_boss_buttons.values():
            button.Hide()
        if self.wb_scrollbar:
            self.wb_scrollbar.Hide()

    def __RefreshFieldBossList(self):
        self.__RefreshBossList(self.field_boss_data, self.field_boss_buttons, self.field_boss_order,
                               self.__OnFieldBossClick, self.__UpdateFieldBossButtonStatus)
        self.__CreateFieldBossScrollBar()
        if self.current_page != PAGE_FIELD_BOSS:
            return
        self.__UpdateFieldBossPositions()
        if self.selected_boss is None and self.field_boss_order:
            self.__OnFieldBossClick(self.field_boss_order[0])
        elif self.selected_boss is not None and self.selected_boss in self.field_boss_buttons:
            self.field_boss_buttons[self.selected_boss].SetSelected(True)
            self.__UpdateBossRightPanel()

    def __UpdateFieldBossButtonStatus(self, idx):
        self.__UpdateBossButtonStatus(self.field_boss_data, self.field_boss_buttons, idx)

    def __CreateFieldBossScrollBar(self):
        self.fb_scrollbar = self.__MakeListScrollBar(self.fb_scrollbar, self.__OnFieldBossScroll,
                                                     len(self.field_boss_order), PAGE_FIELD_BOSS)

    def __OnFieldBossScroll(self):
        self.fb_scroll_offset = self.__ScrollOffset(self.fb_scrollbar, len(self.field_boss_order))
        self.__UpdateFieldBossPositions()

    def __UpdateFieldBossPositions(self):
        self.__PlaceRows(self.field_boss_order, self.field_boss_buttons, self.fb_scroll_offset,
                         self.current_page == PAGE_FIELD_BOSS)

    def __OnFieldBossClick(self, boss_id):
        if boss_id == self.selected_boss:
            return
        previous = self.field_boss_buttons.get(self.selected_boss)
        if self.selected_boss is not None and previous:
            previous.SetSelected(False)
        self.selected_boss = boss_id
        if boss_id in self.field_boss_buttons:
            self.field_boss_buttons[boss_id].SetSelected(True)
        self.__UpdateBossRightPanel()
        if self.drop_mode:
            self.__FillDropGrid()
            self.__RequestDropForSelected()

    def __GetSelectedBossData(self):
        if self.current_page == PAGE_FIELD_BOSS and self.selected_boss is not None:
            return self.field_boss_data.get(self.selected_boss)
        if self.current_page == PAGE_WORLD_BOSS and self.selected_world_boss is not None:
            return self.world_boss_data.get(self.selected_world_boss)
        return None

    # Boss information panel: filling it

    def __UpdateBossRightPanel(self):
        data = self.__GetSelectedBossData()
        if not data:
            return
        widgets = self.children.get("boss_widgets", {})

        mapName = FIELD_BOSS_MAP_NAMES.get(data["mapidx"])
        widgets["val_map"].SetText(mapName if mapName else str(data["mapidx"]))
        widgets["val_coords"].SetText("%d, %d" % (data["x"], data["y"]))
        if data["channel"] == 0:
            widgets["val_channel"].SetText(uiscriptlocale.DUNGEON_WINDOW_BOSS_ALL_CH)
        else:
            widgets["val_channel"].SetText("CH%d" % data["channel"])
        level = nonplayer.GetMonsterLevel(data["mob_vnum"])
        widgets["val_level"].SetText(str(level) if level > 0 else "-")

        interval = data.get("interval", 0)
        available = data.get("status", 1) != 0
        if available and interval > 0:
            widgets["val_interval"].SetText(localeInfo.SecondToDHMSLong(interval))
        else:
            widgets["val_interval"].SetText("-")

        self.__UpdateBossChannelTexts(data)

        button = self.children.get("boss_drop_button")
        if button:
            if available:
                button.Enable()
            else:
                button.Disable()

    def __UpdateBossChannelTexts(self, data):
        parts = _splitChannels(data.get("allch", ""))
        remaining = data.get("lefttime", 0) - app.GetTime()
        if remaining <= 0:
            remaining = 0
        aliveText = uiscriptlocale.DUNGEON_WINDOW_BOSS_ALIVE
        naText = uiscriptlocale.DUNGEON_WINDOW_BOSS_NA

        if data.get("status", 1) == 0:
            for line in self.boss_ch_texts[:FIELD_BOSS_MAX_CHANNEL]:
                line.SetText(naText)
                line.SetPackedFontColor(COLOR_UNKNOWN)
            return

        for i in range(FIELD_BOSS_MAX_CHANNEL):
            state = _channelState(parts, i)
            line = self.boss_ch_texts[i]
            if state == 1:
                line.SetText(aliveText)
                line.SetPackedFontColor(COLOR_ALIVE)
            elif state == 2 and remaining > 0:
                line.SetText(localeInfo.SecondToDHMS(remaining))
                line.SetPackedFontColor(COLOR_DEAD)
            else:
                line.SetText(naText)
                line.SetPackedFontColor(COLOR_UNKNOWN)

    # Dungeon list scrolling

    def __CreateBossScrollBar(self):
        self.boss_scrollbar = self.__MakeListScrollBar(self.boss_scrollbar, self.__OnBossScroll,
                                                       len(self.button_order), PAGE_DUNGEON)

    def __OnBossScroll(self):
        self.boss_scroll_offset = self.__ScrollOffset(self.boss_scrollbar, len(self.button_order))
        self.__UpdateBossPositions()

    def __UpdateBossPositions(self):
        self.__PlaceRows(self.button_order, self.buttons, self.boss_scroll_offset,
                         not self.drop_mode and self.current_page == PAGE_DUNGEON)

    def OnPressEscapeKey(self):
        self.Close(True)
        return True

    def __OnClickTeleportButton(self):
        if self.selected_dungeon is None:
            chat.AppendChat(chat.CHAT_TYPE_INFO, uiscriptlocale.DUNGEON_WINDOW_SELECT_DUNGEON)
            return
        net.SendChatPacket("/teleport_dungeon %d" % self.selected_dungeon)

    # Drop grid

    def __HideDropGrid(self):
        self.children["drop_grid_slot"].SetPosition(-9999, -9999)

    def __ShowDropGrid(self):
        self.children["drop_grid_slot"].SetPosition(DROP_GRID_LOCAL_X, DROP_GRID_LOCAL_Y)

    def __CurrentList(self):
        """The current page's rows, row order, scroll bar and placement."""
        if self.current_page == PAGE_FIELD_BOSS:
            return (self.field_boss_buttons, self.field_boss_order, self.fb_scrollbar, self.__UpdateFieldBossPositions)
        if self.current_page == PAGE_WORLD_BOSS:
            return (self.world_boss_buttons, self.world_boss_order, self.wb_scrollbar, self.__UpdateWorldBossPositions)
        return (self.buttons, self.button_order, self.boss_scrollbar, self.__UpdateBossPositions)

    def __OnClickDropButton(self):
        self.drop_mode = not self.drop_mode
        (buttons, order, scrollbar, place) = self.__CurrentList()
        if self.drop_mode:
            for button in buttons.values():
                button.Hide()
            if scrollbar:
                scrollbar.Hide()
            self.__ShowDropGrid()
            self.__FillDropGrid()
            self.__RequestDropForSelected()
            return

        self.__HideDropGrid()
        tooltip = self.__GetTooltip()
        if tooltip:
            tooltip.HideToolTip()
        if scrollbar and len(order) > BOSS_VISIBLE_COUNT:
            scrollbar.Show()
        place()

    def __GetSelectedDropVnum(self):
        if self.current_page == PAGE_DUNGEON:
            if self.selected_dungeon is not None:
                if self.dungeon_data.get(self.selected_dungeon, {}).get("status", 1) == 0:
                    return None
            return self.selected_dungeon
        data = self.__GetSelectedBossData()
        if not data or data.get("status", 1) == 0:
            return None
        return data["mob_vnum"]

    def __RequestDropForSelected(self):
        vnum = self.__GetSelectedDropVnum()
        if vnum is None or vnum in self.requested_drops:
            return
        self.requested_drops.add(vnum)
        net.SendDungeonDropInfoLoad(vnum)

    @staticmethod
    def __EntryVnum(entry):
        vnums = entry.get("vnum_list")
        if vnums:
            return vnums[0]
        return entry.get("vnum", 0)

    def __FillDropGrid(self):
        grid = self.children["drop_grid_slot"]
        for i in range(COL_COUNT * ROW_COUNT):
            grid.ClearSlot(i)
        self.drop_slot_vnums = {}
        self.drop_slot_counts = {}

        key = self.__GetSelectedDropVnum()
        cache = getattr(constInfo, "MONSTER_INFO_DATA", {})
        if key is None or key not in cache:
            grid.RefreshSlot()
            return

        items = sorted(cache[key].get("items", []), key=self.__EntryVnum)
        used = [[False] * COL_COUNT for _ in range(ROW_COUNT)]
        for entry in items:
            vnum = self.__EntryVnum(entry)
            if vnum == 0:
                continue
            count = entry.get("count", 0)
            item.SelectItem(vnum)
            (width, height) = item.GetItemSize()
            place = self.__FirstFit(used, width, height)
            if place is None:
                continue
            (row, col) = place
            slot = row * COL_COUNT + col
            grid.SetItemSlot(slot, vnum, count)
            self.drop_slot_vnums[slot] = vnum
            self.drop_slot_counts[slot] = count
            for dy in range(height):
                for dx in range(width):
                    used[row + dy][col + dx] = True
        grid.RefreshSlot()

    @staticmethod
    def __FirstFit(used, width, height):
        for row in range(ROW_COUNT - height + 1):
            for col in range(COL_COUNT - width + 1):
                if not any(used[row + dy][col + dx] for dy in range(height) for dx in range(width)):
                    return (row, col)
        return None

    def OnDropInfoReceived(self, raceVnum):
        if not self.drop_mode:
            return
        if raceVnum != self.__GetSelectedDropVnum():
            return
        self.__FillDropGrid()

    def __GetTooltip(self):
        interface = constInfo.GetInterfaceInstance()
        if interface and getattr(interface, "tooltipItem", None):
            return interface.tooltipItem
        return self.dropTooltip

    def __AppendItemHints(self, tooltip, vnum):
        item.SelectItem(vnum)
        itemType = item.GetItemType()
        if app.QEL_ENABLE_CHEST_DROP_INFO:
            if itemType in (item.ITEM_TYPE_GIFTBOX, item.ITEM_TYPE_GACHA) and item.HasDropInfo(vnum, True):
                tooltip.AppendSpace(10)
                tooltip.AppendTextLine(localeInfo.CHEST_DROP_INFO, tooltip.NORMAL_COLOR)
            if item.HasDropInfo(vnum, False):
                tooltip.AppendSpace(10)
                tooltip.AppendTextLine(localeInfo.CHEST_BASE_DROP_INFO, tooltip.NORMAL_COLOR)
        if app.ENABLE_ZUBSHOP_RENEWAL:
            tooltip.AppendSpace(5)
            tooltip.AppendTextLine(localeInfo.ZUBRAK_INFO)
        if chr.IsGameMaster(player.GetMainCharacterIndex()) and itemType != item.ITEM_TYPE_VAREK:
            tooltip.AppendSpace(5)
            tooltip.AppendTextLine(localeInfo.GM_DROP_TOOLTIP)

    def __OnOverInDropItem(self, slotIndex):
        vnum = self.drop_slot_vnums.get(slotIndex, 0)
        if not vnum:
            return
        tooltip = self.__GetTooltip()
        if not tooltip:
            return
        tooltip.ClearToolTip()
        tooltip.AddItemData(vnum, varekSlot=[0] * player.VAREK_SOCKET_MAX_NUM)
        self.__AppendItemHints(tooltip, vnum)
        tooltip.ShowToolTip()

    def __OnOverOutDropItem(self):
        tooltip = self.__GetTooltip()
        if tooltip:
            tooltip.HideToolTip()

    @staticmethod
    def __SendItemCommand(vnum, count):
        if not chr.IsGameMaster(player.GetMainCharacterIndex()):
            return
        if count <= 0:
            count = 1
        net.SendChatPacket("/i %d %d" % (vnum, count))

    @staticmethod
    def __OpenItemLinks(vnum):
        """Right click: Alt+Shift searches the offline shops for the item, Alt opens what a
        chest holds, Ctrl+Shift the chests that hold the item."""
        interface = constInfo.GetInterfaceInstance()
        alt = app.IsPressed(app.DIK_LALT)
        shift = app.IsPressed(app.DIK_LSHIFT)
        if alt and shift:
            if app.ENABLE_ZUBSHOP_RENEWAL and interface:
                item.SelectItem(vnum)
                interface.InstantSearch(item.GetItemName())
            return
        if not app.QEL_ENABLE_CHEST_DROP_INFO or not interface:
            return
        if alt:
            if item.HasDropInfo(vnum, True):
                interface.OpenChestDropWindow(vnum, True)
            return
        if app.IsPressed(app.DIK_LCONTROL) and shift:
            if item.HasDropInfo(vnum, False):
                interface.OpenChestDropWindow(vnum, False)

    def __OnSelectDropItem(self, slotIndex):
        vnum = self.drop_slot_vnums.get(slotIndex, 0)
        if not vnum:
            return
        self.__SendItemCommand(vnum, self.drop_slot_counts.get(slotIndex, 1))

    def __OnUnselectDropItem(self, slotIndex):
        vnum = self.drop_slot_vnums.get(slotIndex, 0)
        if not vnum:
            return
        self.__OpenItemLinks(vnum)

    # Dungeon status and cooldown

    def UpdateDungeonStatus(self, vnum, status):
        button = self.buttons.get(vnum)
        if button is None:
            return
        button.UpdateButtonStatus(status)
        if status is not None and vnum in self.dungeon_data:
            self.dungeon_data[vnum]["status"] = status

    def UpdateDungeonCooldown(self, vnum, cooldown_end_time):
        self.cooldown_cache[vnum] = cooldown_end_time
        button = self.buttons.get(vnum)
        if button is not None:
            button.UpdateCooldownStatus(cooldown_end_time)

    # Ticket slot

    def __SelectedTicket(self):
        if self.selected_dungeon is None or self.selected_dungeon not in self.dungeon_data:
            return 0
        return self.dungeon_data[self.selected_dungeon]["ticket_vnum"]

    def __OnOverInItem(self, slotIndex):
        ticket = self.__SelectedTicket()
        if not ticket:
            return
        self.ticketTooltip.ClearToolTip()
        self.ticketTooltip.SetItemToolTip(ticket)
        self.__AppendItemHints(self.ticketTooltip, ticket)
        self.ticketTooltip.ShowToolTip()

    def __OnOverOutItem(self):
        if self.ticketTooltip:
            self.ticketTooltip.HideToolTip()

    def __OnSelectTicketItem(self, slotIndex):
        ticket = self.__SelectedTicket()
        if not ticket:
            return
        self.__SendItemCommand(ticket, self.dungeon_data[self.selected_dungeon].get("ticket_count", 1))

    def __OnUnselectTicketItem(self, slotIndex):
        ticket = self.__SelectedTicket()
        if not ticket:
            return
        self.__OpenItemLinks(ticket)

    def __OnDungeonButtonClick(self, vnum):
        if vnum == self.selected_dungeon:
            return
        if self.selected_dungeon is not None and self.selected_dungeon in self.buttons:
            self.buttons[self.selected_dungeon].SetSelected(False)
        self.selected_dungeon = vnum
        if vnum in self.buttons:
            self.buttons[vnum].SetSelected(True)
        self.__UpdateRightFrame()
        if self.drop_mode:
            self.__FillDropGrid()
            self.__RequestDropForSelected()

    # Wheel

    def __ScrollByStep(self, scrollbar, total, direction):
        hidden = total - BOSS_VISIBLE_COUNT
        if hidden <= 0:
            return
        cur = int(round_half_away(scrollbar.GetPos() * hidden))
        cur = max(0, min(cur + direction, hidden))
        scrollbar.SetPos(float(cur) / hidden)

    def OnMouseWheel(self, wheel):
        step = -1 if wheel > 0 else 1
        if self.current_page == PAGE_DUNGEON:
            if self.drop_mode or self.boss_scrollbar is None:
                return None
            self.__ScrollByStep(self.boss_scrollbar, len(self.button_order), step)
        elif self.current_page == PAGE_FIELD_BOSS:
            if self.fb_scrollbar is None:
                return None
            self.__ScrollByStep(self.fb_scrollbar, len(self.field_boss_order), step)
        elif self.current_page == PAGE_WORLD_BOSS:
            if self.wb_scrollbar is None:
                return None
            self.__ScrollByStep(self.wb_scrollbar, len(self.world_boss_order), step)
        return True

    def OnUpdate(self):
        if self.current_page == PAGE_DUNGEON:
            for button in list(self.buttons.values()):
                button.OnUpdate()
            return
        if not QEL_ENABLE_MOB_TIMER:
            return
        if self.current_page == PAGE_FIELD_BOSS:
            for idx in self.field_boss_order:
                self.__UpdateFieldBossButtonStatus(idx)
        elif self.current_page == PAGE_WORLD_BOSS:
            for idx in self.world_boss_order:
                self.__UpdateWorldBossButtonStatus(idx)
        else:
            return
        data = self.__GetSelectedBossData()
        if data:
            self.__UpdateBossChannelTexts(data)

    def __UpdateRightFrame(self):
        if self.current_page != PAGE_DUNGEON or self.selected_dungeon is None:
            return
        if self.selected_dungeon not in self.dungeon_data:
            return
        data = self.dungeon_data[self.selected_dungeon]
        children = self.children

        region = DUNGEON_REGION_OVERRIDE.get(self.selected_dungeon)
        if not region:
            region = FIELD_BOSS_MAP_NAMES.get(data["map_index"])
        if not region:
            region = str(data["map_index"])
        children["dungeon_region_text"].SetText(region)
        children["dungeon_level_text"].SetText("+%d" % data["min_level"] if data["min_level"] > 0 else "")
        if data["cooldown"] > 0:
            children["dungeon_cooldown_text"].SetText(uiscriptlocale.DUNGEON_WINDOW_COOLDOWN_MINUTE
                                                      % (data["cooldown"] // 60))
        else:
            children["dungeon_cooldown_text"].SetText(uiscriptlocale.DUNGEON_WINDOW_NO_COOLDOWN)
        children["dungeon_party_status_text"].SetText(uiscriptlocale.DUNGEON_WINDOW_PARTY_GROUP if data["party"]
                                                      else uiscriptlocale.DUNGEON_WINDOW_PARTY_SOLO)

        raceFlag = nonplayer.GetMonsterRaceFlag(self.selected_dungeon)
        element = ""
        if ENABLE_ELEMENT_INFO:
            for bit, name in ELEMENT_FLAG_NAMES.items():
                if raceFlag & bit:
                    element = name
                    break
        children["dungeon_element_text"].SetText(element if element else uiscriptlocale.DUNGEON_WINDOW_ELEMENT_NONE)

        names = [name for bit, name in RACE_FLAG_NAMES.items() if raceFlag & bit]
        if len(names) > 1:
            bonus = ", ".join(names[:-1]) + " " + uiscriptlocale.DUNGEON_WINDOW_BONUS_SEPARATOR + " " + names[-1]
        else:
            bonus = names[0] if names else ""
        children["dungeon_bonus_text"].SetText(bonus if bonus else uiscriptlocale.DUNGEON_WINDOW_BONUS_NONE)

        slotBg = children["ticket_slot_bg"]
        slotBg.SetAlpha(0.5)
        slotBg.Show()

        slot = children["ticket_slot"]
        ticket = data["ticket_vnum"]
        if ticket == 0:
            if data["cost_zave"] > 0:
                children["dungeon_ticket_name_text"].SetText(localeInfo.NumberToMoneyString(data["cost_zave"]))
            else:
                children["dungeon_ticket_name_text"].SetText(uiscriptlocale.DUNGEON_WINDOW_TICKET_NONE)
            slot.ClearSlot(0)
            slot.Show()
            children["ticket_placeholder"].Show()
        else:
            item.SelectItem(ticket)
            name = item.GetItemName()
            children["dungeon_ticket_name_text"].SetText(name if name else str(ticket))
            slot.SetItemSlot(0, ticket, data["ticket_count"])
            slot.Show()
            children["ticket_placeholder"].Hide()

        if data.get("status", 1) == 0:
            children["teleport_button"].Disable()
            children["drop_button"].Disable()
        else:
            children["teleport_button"].Enable()
            children["drop_button"].Enable()

    # Opening and closing

    def Open(self):
        now = app.GetGlobalTimeStamp()
        remaining = 1 - (now - self.lastMobTimerTime)
        if remaining > 0:
            chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.COOLDOWN_TEXT % remaining)
            return
        self.lastMobTimerTime = now

        self.SetTop()
        self.SetCenterPosition()
        self.Show()

        if getattr(self, "qelBossListeKirli", False):
            self.qelBossListeKirli = False
            self.__RefreshFieldBossList()
            self.__RefreshWorldBossList()

        self.dungeon_data_order = []
        self.dungeon_data = {}
        self.requested_drops = set()
        self.boss_scroll_offset = 0
        self.fb_scroll_offset = 0
        self.wb_scroll_offset = 0
        for scrollbar in (self.boss_scrollbar, self.fb_scrollbar, self.wb_scrollbar):
            if scrollbar:
                scrollbar.SetPos(0)

        if self.drop_mode:
            self.drop_mode = False
            self.__HideDropGrid()
            tooltip = self.__GetTooltip()
            if tooltip:
                tooltip.HideToolTip()
            if self.current_page == PAGE_FIELD_BOSS:
                if self.fb_scrollbar and len(self.field_boss_order) > BOSS_VISIBLE_COUNT:
                    self.fb_scrollbar.Show()
                self.__UpdateFieldBossPositions()
            elif self.current_page == PAGE_WORLD_BOSS:
                if self.wb_scrollbar and len(self.world_boss_order) > BOSS_VISIBLE_COUNT:
                    self.wb_scrollbar.Show()
                self.__UpdateWorldBossPositions()

        net.SendChatPacket("/dungeon_list")

    def Close(self, bSendPacket=False):
        if bSendPacket and not app.QEL_ENABLE_BOSS_ICON_IN_MAP:
            net.SendChatPacket("/mob_timer close")
        self.Hide()
