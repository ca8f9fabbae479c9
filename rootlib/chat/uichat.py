"""The chat windows of the game screen: the chat mode button, the chat line, the chat input set
that joins them, the chat window at the bottom of the screen and the chat log window."""
import app
import chat
import grp
import ime
import net
import systemSetting
import wndMgr

import colorInfo
import constInfo
import localeInfo
import ui
import uiScriptLocale
import _chatlink
from _py2compat import byte_length, div

ENABLE_LAST_SENTENCE_STACK = True
ENABLE_INSULT_CHECK = True
if localeInfo.IsCANADA():
    ENABLE_LAST_SENTENCE_STACK = False

IPUCU_SURE = 8.0
IPUCU_YAZILARI = [
    localeInfo.S105("S105_IPUCU_1", "Küfür ve reklam BAN sebebidir."),
    localeInfo.S105("S105_IPUCU_2", "Hile kullanmak kalıcı BAN sebebidir."),
    localeInfo.S105("S105_IPUCU_3", "Hesap bilgilerini kimseyle paylaşma."),
    localeInfo.S105("S105_IPUCU_4", "Yetkililer şifreni asla istemez."),
    localeInfo.S105("S105_IPUCU_5", "Ticarette dolandırıcılara dikkat et."),
    localeInfo.S105("S105_IPUCU_6", "Etkinlik duyuruları Discord'da."),
    localeInfo.S105("S105_IPUCU_7", "İyi oyunlar dileriz!"),
]


chatInputSetList = []


def InsertChatInputSetWindow(wnd):
    chatInputSetList.append(wnd)


def RefreshChatMode():
    for wnd in chatInputSetList:
        wnd.OnRefreshChatMode()


def DestroyChatInputSetWindow():
    global chatInputSetList
    chatInputSetList = []


def _SohbetStiliOku():
    import builtins
    diskOpen = getattr(builtins, "old_open", builtins.open)
    try:
        with diskOpen("Data/cerceve_stili.cfg", "rb") as f:
            content = f.read()
    except (OSError, ValueError):
        return True
    # Only ASCII letters are lowered; anything the style names is plain ASCII.
    return content.strip().lower() != b"eski"


SOHBET_YENI = _SohbetStiliOku()
YENI_UI = "d:/quor vuva/ui/ingame/"


class ChatModeButton(ui.Window):
    OUTLINE_COLOR = grp.GenerateColor(1.0, 1.0, 1.0, 1.0)
    OVER_COLOR = grp.GenerateColor(1.0, 1.0, 1.0, 0.3)
    BUTTON_STATE_UP = 0
    BUTTON_STATE_OVER = 1
    BUTTON_STATE_DOWN = 2

    def __init__(self):
        ui.Window.__init__(self)
        self.state = None
        self.buttonText = None
        self.event = None
        self.width = 0
        self.height = 0
        self.SetWindowName("ChatModeButton")
        net.EnableChatInsultFilter(ENABLE_INSULT_CHECK)

    def __del__(self):
        ui.Window.__del__(self)

    def SAFE_SetEvent(self, event):
        self.event = ui.__mem_func__(event)

    def SetText(self, text):
        if self.buttonText is None:
            textLine = ui.TextLine()
            textLine.SetParent(self)
            textLine.SetWindowHorizontalAlignCenter()
            textLine.SetWindowVerticalAlignCenter()
            textLine.SetVerticalAlignCenter()
            textLine.SetHorizontalAlignCenter()
            textLine.SetPackedFontColor(self.OUTLINE_COLOR)
            textLine.Show()
            self.buttonText = textLine
        self.buttonText.SetText(text)

    def SetSize(self, width, height):
        self.width = width
        self.height = height
        ui.Window.SetSize(self, width, height)

    def OnMouseOverIn(self):
        self.state = self.BUTTON_STATE_OVER

    def OnMouseOverOut(self):
        self.state = self.BUTTON_STATE_UP

    def OnMouseLeftButtonDown(self):
        self.state = self.BUTTON_STATE_DOWN

    def OnMouseLeftButtonUp(self):
        self.state = self.BUTTON_STATE_UP
        if self.IsIn():
            self.state = self.BUTTON_STATE_OVER
        if self.event:
            self.event()

    def OnRender(self):
        x, y = self.GetGlobalPosition()
        grp.SetColor(self.OUTLINE_COLOR)
        grp.RenderRoundBox(x, y, self.width, self.height)
        # An unset state draws as up.
        if self.state is None or self.state < self.BUTTON_STATE_OVER:
            return
        grp.RenderRoundBox(x + 1, y, self.width - 2, self.height)
        grp.RenderRoundBox(x, y + 1, self.width, self.height - 2)
        if self.state == self.BUTTON_STATE_DOWN:
            grp.SetColor(self.OVER_COLOR)
            grp.RenderBar(x + 1, y + 1, self.width - 2, self.height - 2)


def _NoEvent(*args):
    return None


class ChatLine(ui.EditLine):
    CHAT_MODE_NAME = {
        chat.CHAT_TYPE_TALKING: localeInfo.CHAT_NORMAL,
        chat.CHAT_TYPE_PARTY: localeInfo.CHAT_PARTY,
        chat.CHAT_TYPE_GUILD: localeInfo.CHAT_GUILD,
        chat.CHAT_TYPE_SHOUT: localeInfo.CHAT_SHOUT,
    }
    # The mark a sentence of each mode starts with.
    CHAT_MODE_MARK = {
        chat.CHAT_TYPE_PARTY: "#",
        chat.CHAT_TYPE_GUILD: "%",
        chat.CHAT_TYPE_SHOUT: "!",
    }

    def __init__(self):
        ui.EditLine.__init__(self)
        self.SetWindowName("Chat Line")
        self.lastShoutTime = 0
        self.eventEscape = _NoEvent
        self.eventReturn = _NoEvent
        self.eventTab = None
        self.chatMode = chat.CHAT_TYPE_TALKING
        self.bCodePage = True

        self.overTextLine = ui.TextLine()
        self.overTextLine.SetParent(self)
        self.overTextLine.SetPosition(-1, 0)
        self.overTextLine.SetFontColor(1.0, 1.0, 0.0)
        self.overTextLine.SetOutline()
        self.overTextLine.Hide()

        self.overLay = ui.TextLine()
        self.overLay.SetParent(self)
        self.overLay.SetPosition(5, 0)
        self.overLay.SetPackedFontColor(grp.GenerateColor(1.0, 0.757, 0.145, 0.8))
        self.ipucuSira = 0
        self.ipucuZaman = app.GetTime()
        self.overLay.SetText(IPUCU_YAZILARI[0])
        self.overLay.Show()

        self.lastSentenceStack = []
        self.lastSentencePos = 0
        self.interface = None

    def SetChatMode(self, mode):
        self.chatMode = mode

    def GetChatMode(self):
        return self.chatMode

    def IpucuGuncelle(self):
        overLay = getattr(self, "overLay", None)
        if not overLay:
            return
        if self.GetText():
            if overLay.IsShow():
                overLay.Hide()
            return
        simdi = app.GetTime()
        if simdi - self.ipucuZaman >= IPUCU_SURE:
            self.ipucuZaman = simdi
            self.ipucuSira = (self.ipucuSira + 1) % len(IPUCU_YAZILARI)
            overLay.SetText(IPUCU_YAZILARI[self.ipucuSira])
        if not overLay.IsShow():
            overLay.Show()

    def ChangeChatMode(self):
        mode = self.GetChatMode()
        if mode == chat.CHAT_TYPE_TALKING:
            self.__SetModeWithMark(chat.CHAT_TYPE_PARTY)
        elif mode == chat.CHAT_TYPE_PARTY:
            self.__SetModeWithMark(chat.CHAT_TYPE_GUILD)
        elif mode == chat.CHAT_TYPE_GUILD:
            self.__SetModeWithMark(chat.CHAT_TYPE_SHOUT)
        elif mode == chat.CHAT_TYPE_SHOUT:
            self.SetChatMode(chat.CHAT_TYPE_TALKING)
            self.SetText("")
        self.__CheckChatMark()

    def __SetModeWithMark(self, mode):
        self.SetChatMode(mode)
        self.SetText(self.CHAT_MODE_MARK[mode])
        self.SetEndPosition()

    if app.QEL_ENABLE_LINK_IN_CHAT:
        def GetLink(self, text):
            return _chatlink.GetLink(text)

    def GetCurrentChatModeName(self):
        try:
            return self.CHAT_MODE_NAME[self.chatMode]
        except Exception:
            import exception
            exception.Abort("ChatLine.GetCurrentChatModeName")

    def SAFE_SetEscapeEvent(self, event):
        self.eventEscape = ui.__mem_func__(event)

    def SAFE_SetReturnEvent(self, event):
        self.eventReturn = ui.__mem_func__(event)

    def SAFE_SetTabEvent(self, event):
        self.eventTab = ui.__mem_func__(event)

    def SetTabEvent(self, event):
        self.eventTab = event

    def OpenChat(self):
        self.SetFocus()
        self.__ResetChat()

    def __ClearChat(self):
        self.SetText("")
        if constInfo.QEL_ENABLE_LAST_SENTENCE_STACK:
            constInfo.lastSentencePos = 0
        else:
            self.lastSentencePos = 0

    def __ResetChat(self):
        mark = self.CHAT_MODE_MARK.get(self.GetChatMode())
        if mark:
            self.SetText(mark)
            self.SetEndPosition()
        else:
            self.__ClearChat()
        self.__CheckChatMark()

    def __SendChatPacket(self, text, type):
        if text[:1] == "/" and not _chatlink.IsMainCharacterGameMaster():
            return
        if net.IsChatInsultIn(text):
            chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.CHAT_INSULT_STRING)
            return
        if app.QEL_ENABLE_LINK_IN_CHAT:
            text = _chatlink.ConvertLink(text)
        net.SendChatPacket(text, type)

    def __SendMarkedChatPacket(self, text, type):
        if len(text) == 1:
            self.RunCloseEvent()
            return
        self.__SendChatPacket(text[1:], type)
        self.__ResetChat()

    def __SendPartyChatPacket(self, text):
        self.__SendMarkedChatPacket(text, chat.CHAT_TYPE_PARTY)

    def __SendGuildChatPacket(self, text):
        self.__SendMarkedChatPacket(text, chat.CHAT_TYPE_GUILD)

    def __SendShoutChatPacket(self, text):
        if len(text) == 1:
            self.RunCloseEvent()
            return
        # A shout waits eight seconds after the last one.
        if self.lastShoutTime != 0 and app.GetTime() < self.lastShoutTime + 8:
            chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.CHAT_SHOUT_LIMIT)
            self.__ResetChat()
            return
        self.__SendChatPacket(text[1:], chat.CHAT_TYPE_SHOUT)
        self.__ResetChat()
        self.lastShoutTime = app.GetTime()

    def __SendTalkingChatPacket(self, text):
        self.__SendChatPacket(text, chat.CHAT_TYPE_TALKING)
        self.__ResetChat()

    def OnIMETab(self):
        return False

    def OnIMEUpdate(self):
        ui.EditLine.OnIMEUpdate(self)
        self.__CheckChatMark()

    def __CheckChatMark(self):
        self.overTextLine.Hide()
        text = self.GetText()
        if text and text[0] in ("#", "%", "!"):
            self.overTextLine.SetText(text[0])
            self.overTextLine.Show()

    def OnIMEKeyDown(self, key):
        if key == app.VK_UP:
            self.__PrevLastSentenceStack()
            return True
        if key == app.VK_DOWN:
            self.__NextLastSentenceStack()
            return True
        ui.EditLine.OnIMEKeyDown(self, key)
        return False

    def __History(self):
        if constInfo.QEL_ENABLE_LAST_SENTENCE_STACK:
            return constInfo.lastSentenceStack, constInfo.lastSentencePos
        return self.lastSentenceStack, self.lastSentencePos

    def __SetHistoryPos(self, pos):
        if constInfo.QEL_ENABLE_LAST_SENTENCE_STACK:
            constInfo.lastSentencePos = pos
        else:
            self.lastSentencePos = pos

    def __ShowHistoryEntry(self, stack, pos):
        self.__SetHistoryPos(pos)
        self.SetText(stack[-pos])
        self.SetEndPosition()

    def __PrevLastSentenceStack(self):
        if not ENABLE_LAST_SENTENCE_STACK:
            return
        stack, pos = self.__History()
        if stack and pos < len(stack):
            self.__ShowHistoryEntry(stack, pos + 1)

    def __NextLastSentenceStack(self):
        if not ENABLE_LAST_SENTENCE_STACK:
            return
        stack, pos = self.__History()
        if stack and pos > 1:
            self.__ShowHistoryEntry(stack, pos - 1)

    def __PushLastSentenceStack(self, text):
        if not ENABLE_LAST_SENTENCE_STACK or not text:
            return
        LAST_SENTENCE_STACK_SIZE = 32
        stack, pos = self.__History()
        if len(stack) > LAST_SENTENCE_STACK_SIZE:
            stack.pop(0)
        stack.append(text)

    def OnIMEReturn(self):
        text = self.GetText()
        textLen = byte_length(text)
        self.__PushLastSentenceStack(text)
        textSpaceCount = text.count(" ")
        if textLen > 0 and textLen != textSpaceCount:
            mark = text[0]
            if mark == "#":
                self.__SendPartyChatPacket(text)
            elif mark == "%":
                self.__SendGuildChatPacket(text)
            elif mark == "!":
                self.__SendShoutChatPacket(text)
            else:
                self.__SendTalkingChatPacket(text)
        else:
            self.__ClearChat()
            self.eventReturn()
        return True

    def OnPressEscapeKey(self):
        self.__ClearChat()
        self.eventEscape()
        return True

    def RunCloseEvent(self):
        self.eventEscape()

    def BindInterface(self, interface):
        self.interface = interface

    def OnMouseLeftButtonDown(self):
        hyperlink = ui.GetHyperlink()
        if not hyperlink:
            return ui.EditLine.OnMouseLeftButtonDown(self)
        if app.IsPressed(app.DIK_LALT):
            ime.PasteString(chat.GetLinkFromHyperlink(hyperlink))
        else:
            self.interface.MakeHyperlinkTooltip(hyperlink)


class ChatInputSet(ui.Window):
    CHAT_OUTLINE_COLOR = grp.GenerateColor(1.0, 1.0, 1.0, 1.0)

    def __init__(self):
        ui.Window.__init__(self)
        self.SetWindowName("ChatInputSet")
        InsertChatInputSetWindow(self)
        self.__Create()

    def __del__(self):
        ui.Window.__del__(self)

    def __Create(self):
        chatModeButton = ChatModeButton()
        chatModeButton.SetParent(self)
        chatModeButton.SetSize(40, 17)
        chatModeButton.SetText(localeInfo.CHAT_NORMAL)
        chatModeButton.SetPosition(7, 2)
        chatModeButton.SAFE_SetEvent(self.OnChangeChatMode)
        self.chatModeButton = chatModeButton

        chatLine = ChatLine()
        chatLine.SetParent(self)
        chatLine.SetMax(512)
        chatLine.SetUserMax(76)
        chatLine.SetText("")
        self.chatLine = chatLine

        btnSend = ui.Button()
        btnSend.SetParent(self)
        btnSend.SetUpVisual("d:/quor vuva/ui/game/taskbar/Send_Chat_Button_01.sub")
        btnSend.SetOverVisual("d:/quor vuva/ui/game/taskbar/Send_Chat_Button_02.sub")
        btnSend.SetDownVisual("d:/quor vuva/ui/game/taskbar/Send_Chat_Button_03.sub")
        btnSend.SetToolTipText(localeInfo.CHAT_SEND_CHAT)
        btnSend.SAFE_SetEvent(chatLine.OnIMEReturn)
        self.btnSend = btnSend

    @ui.WindowDestroy
    def Destroy(self):
        self.chatModeButton = None
        self.chatLine = None
        self.btnSend = None

    def Open(self):
        self.chatLine.Show()
        self.chatLine.SetPosition(57, 5)
        self.chatLine.SetFocus()
        self.chatLine.OpenChat()
        self.chatModeButton.SetPosition(7, 2)
        self.chatModeButton.Show()
        self.btnSend.Hide()
        self.Show()
        self.RefreshPosition()
        return True

    def Close(self):
        self.chatLine.KillFocus()
        self.chatLine.Hide()
        self.chatModeButton.Hide()
        self.btnSend.Hide()
        self.Hide()
        return True

    def SetEscapeEvent(self, event):
        self.chatLine.SetEscapeEvent(event)

    def SetReturnEvent(self, event):
        self.chatLine.SetReturnEvent(event)

    def OnChangeChatMode(self):
        RefreshChatMode()

    def OnRefreshChatMode(self):
        self.chatLine.ChangeChatMode()
        self.chatModeButton.SetText(self.chatLine.GetCurrentChatModeName())

    def SetChatFocus(self):
        self.chatLine.SetFocus()

    def KillChatFocus(self):
        self.chatLine.KillFocus()

    def SetChatMax(self, max):
        self.chatLine.SetUserMax(max)

    def RefreshPosition(self):
        width = self.GetWidth()
        if localeInfo.IsARABIC():
            self.chatLine.SetSize(width - 93, 18)
        else:
            self.chatLine.SetSize(width - 93, 13)
        self.btnSend.SetPosition(width - 25, 2)

    def BindInterface(self, interface):
        self.chatLine.BindInterface(interface)

    def OnRender(self):
        if not self.chatLine:
            return
        x, y, width, height = self.chatLine.GetRect()
        ui.RenderRoundBox(x - 4, y - 3, width + 7, height + 4, self.CHAT_OUTLINE_COLOR)


class ChatWindow(ui.Window):
    BOARD_START_COLOR = grp.GenerateColor(0.0, 0.0, 0.0, 0.0)
    BOARD_END_COLOR = grp.GenerateColor(0.0, 0.0, 0.0, 0.8)
    BOARD_MIDDLE_COLOR = grp.GenerateColor(0.0, 0.0, 0.0, 0.5)
    CHAT_OUTLINE_COLOR = grp.GenerateColor(1.0, 1.0, 1.0, 1.0)
    EDIT_LINE_HEIGHT = 25
    CHAT_WINDOW_WIDTH = 600
    if app.QEL_ENABLE_CHATTING_WINDOW_RENEWAL:
        EDIT_LINE_HIDE_HEIGHT = 20

    class ChatBackBoard(ui.Window):
        def __init__(self):
            ui.Window.__init__(self)

        def __del__(self):
            ui.Window.__del__(self)

    class ChatButton(ui.DragButton):
        def __init__(self):
            ui.DragButton.__init__(self)
            self.AddFlag("float")
            self.AddFlag("movable")
            self.AddFlag("restrict_x")
            self.topFlag = False
            self.owner = None
            self.SetWindowName("ChatWindow:ChatButton")

        def __del__(self):
            ui.DragButton.__del__(self)

        def SetOwner(self, owner):
            self.owner = owner

        def OnMouseOverIn(self):
            app.SetCursor(app.VSIZE)

        def OnMouseOverOut(self):
            app.SetCursor(app.NORMAL)

        def OnTop(self):
            if self.topFlag:
                return
            self.topFlag = True
            self.owner.SetTop()
            self.topFlag = False

    def __init__(self):
        ui.Window.__init__(self)
        self.AddFlag("float")
        self.SetWindowName("ChatWindow")
        self.__RegisterChatColorDict()

        self.boardState = chat.BOARD_STATE_VIEW
        self.chatID = chat.CreateChatSet(chat.CHAT_SET_CHAT_WINDOW)
        chat.SetBoardState(self.chatID, chat.BOARD_STATE_VIEW)

        self.xBar = 0
        self.yBar = 0
        self.widthBar = 0
        self.heightBar = 0
        self.curHeightBar = 0
        self.visibleLineCount = 0
        self.scrollBarPos = 1.0
        self.scrollLock = False
        if app.QEL_ENABLE_CHATTING_WINDOW_RENEWAL:
            self.chatIndex = 0
            self.chatLoby = []

        chatInputSet = ChatInputSet()
        chatInputSet.SetParent(self)
        chatInputSet.SetEscapeEvent(ui.__mem_func__(self.CloseChat))
        chatInputSet.SetReturnEvent(ui.__mem_func__(self.CloseChat))
        chatInputSet.SetSize(550, 25)
        self.chatInputSet = chatInputSet

        self.btnSendWhisper = self.__MakeButton("d:/quor vuva/ui/game/taskbar/Send_Whisper_Button_0%d.sub",
                                                localeInfo.CHAT_SEND_MEMO)
        if app.QEL_ENABLE_CHAT_STOP:
            self.btnChatStop = self.__MakeButton("d:/quor vuva/ui/chat/stop_chat_%s.png", localeInfo.CHAT_SETTINGS,
                                                 ("normal", "hover", "down"))
        self.btnChatLog = self.__MakeButton("d:/quor vuva/ui/game/taskbar/Open_Chat_Log_Button_0%d.sub",
                                            localeInfo.CHAT_LOG)

        if app.QEL_ENABLE_AUTO_CHAT:
            self.__CreateAutoChat()

        btnChatSizing = self.ChatButton()
        btnChatSizing.SetOwner(self)
        btnChatSizing.SetMoveEvent(ui.__mem_func__(self.Refresh))
        btnChatSizing.Hide()
        self.btnChatSizing = btnChatSizing

        newStyle = app.QEL_ENABLE_CHATTING_WINDOW_RENEWAL and SOHBET_YENI
        if newStyle:
            images = (YENI_UI + "deco_l_top.png", YENI_UI + "deco_r_top.png", YENI_UI + "chat_deco.tga")
        else:
            images = ("d:/quor vuva/ui/pattern/chat_bar_left.tga", "d:/quor vuva/ui/pattern/chat_bar_right.tga",
                      "d:/quor vuva/ui/pattern/chat_bar_middle.tga")
        self.imgChatBarLeft = self.__MakeBarImage(ui.ImageBox, images[0])
        self.imgChatBarRight = self.__MakeBarImage(ui.ImageBox, images[1])
        self.imgChatBarMiddle = self.__MakeBarImage(ui.ExpandedImageBox, images[2])
        if app.QEL_ENABLE_CHATTING_WINDOW_RENEWAL:
            self.LoadChatLoby(True)

        scrollBar = ui.ScrollBar()
        scrollBar.AddFlag("float")
        scrollBar.SetScrollEvent(ui.__mem_func__(self.OnScroll))
        self.scrollBar = scrollBar

        self.Refresh()
        self.chatInputSet.RefreshPosition()

    def __del__(self):
        ui.Window.__del__(self)

    def __MakeButton(self, pattern, toolTip, parts=(1, 2, 3)):
        button = ui.Button()
        button.SetParent(self)
        button.SetUpVisual(pattern % parts[0])
        button.SetOverVisual(pattern % parts[1])
        button.SetDownVisual(pattern % parts[2])
        button.SetToolTipText(toolTip)
        button.Hide()
        return button

    def __MakeBarImage(self, cls, fileName):
        image = cls()
        image.SetParent(self.btnChatSizing)
        image.AddFlag("not_pick")
        image.LoadImage(fileName)
        image.Show()
        return image

    def __CreateAutoChat(self):
        self.autoChatAlpha = 0.3
        self.autoChatFadingOut = True
        self.autoChatImgUp = "taskbar/pm-n.png"
        self.autoChatImgOver = "taskbar/pm-h.png"
        self.autoChatImgDown = "taskbar/pm-d.png"

        btnAutoChat = ui.ImageBox()
        btnAutoChat.SetParent(self)
        btnAutoChat.LoadImage(self.autoChatImgUp)
        btnAutoChat.Hide()
        self.btnAutoChat = btnAutoChat

        toolTip = ui.TextLine()
        toolTip.SetParent(btnAutoChat)
        toolTip.SetSize(0, 0)
        toolTip.SetHorizontalAlignCenter()
        toolTip.SetOutline()
        toolTip.SetPosition(div(btnAutoChat.GetWidth(), 2), -19)
        toolTip.SetText(localeInfo.CHAT_AUTO)
        toolTip.Hide()
        self.autoChatToolTip = toolTip

        btnAutoChat.SetEvent(ui.__mem_func__(self.__OnAutoChatOverIn), "mouse_over_in")
        btnAutoChat.SetEvent(ui.__mem_func__(self.__OnAutoChatOverOut), "mouse_over_out")
        btnAutoChat.OnMouseLeftButtonDown = ui.__mem_func__(self.__OnAutoChatDown)

    @ui.WindowDestroy
    def Destroy(self):
        if self.chatInputSet is not None:
            self.chatInputSet.Destroy()
            self.chatInputSet = None
        self.btnSendWhisper = 0
        self.btnChatLog = 0
        self.btnChatSizing = 0
        if app.QEL_ENABLE_CHAT_STOP:
            self.btnChatStop = 0
        if app.QEL_ENABLE_AUTO_CHAT:
            self.btnAutoChat = 0
            self.autoChatToolTip = 0
        if app.QEL_ENABLE_CHATTING_WINDOW_RENEWAL:
            self.EDIT_LINE_HIDE_HEIGHT = 0
            self.chatLoby = []

    def OpenChat(self):
        self.SetSize(self.CHAT_WINDOW_WIDTH, 25)
        chat.SetBoardState(self.chatID, chat.BOARD_STATE_EDIT)
        self.boardState = chat.BOARD_STATE_EDIT
        if self.IsShow():
            self.btnChatSizing.Show()
        self.Refresh()

        width = self.GetWidth()
        self.btnSendWhisper.SetPosition(width - 76, 2)
        self.btnSendWhisper.Show()
        self.btnChatLog.SetPosition(width - 51, 2)
        self.btnChatLog.Show()
        if app.QEL_ENABLE_CHAT_STOP:
            self.btnChatStop.SetPosition(width - 101, 2)
            self.btnChatStop.Show()
        if app.QEL_ENABLE_AUTO_CHAT:
            self.btnAutoChat.SetPosition(width - 26, 2)
            self.btnAutoChat.Show()

        self.chatInputSet.Open()
        self.chatInputSet.SetTop()
        self.SetTop()

    def CloseChat(self):
        chat.SetBoardState(self.chatID, chat.BOARD_STATE_VIEW)
        self.boardState = chat.BOARD_STATE_VIEW
        self.SetSize(self.CHAT_WINDOW_WIDTH, 0)

        self.chatInputSet.Close()
        self.btnSendWhisper.Hide()
        self.btnChatLog.Hide()
        self.btnChatSizing.Hide()
        if app.QEL_ENABLE_CHAT_STOP:
            self.btnChatStop.Hide()
        if app.QEL_ENABLE_AUTO_CHAT:
            self.btnAutoChat.Hide()

        if constInfo.QEL_ENABLE_TASKBAR_MENU and constInfo.QEL_ENABLE_TASKBAR_MENU_WAS_OPEN:
            interface = constInfo.GetInterfaceInstance()
            if interface and not interface.wndExpandedTaskBar.IsShow():
                interface.wndExpandedTaskBar.Show()
            constInfo.QEL_ENABLE_TASKBAR_MENU_WAS_OPEN = 0

        self.Refresh()

    def SetSendWhisperEvent(self, event):
        self.btnSendWhisper.SetEvent(event)

    def SetOpenChatLogEvent(self, event):
        self.btnChatLog.SetEvent(event)

    if app.QEL_ENABLE_CHAT_STOP:
        def SetChatStopEvent(self, event):
            self.btnChatStop.SetEvent(event)

    if app.QEL_ENABLE_AUTO_CHAT:
        def SetAutoChatEvent(self, event):
            self.btnAutoChat.SetEvent(event, "mouse_click")

        def __OnAutoChatOverIn(self):
            if self.btnAutoChat:
                self.btnAutoChat.LoadImage(self.autoChatImgOver)
            if self.autoChatToolTip:
                self.autoChatToolTip.Show()

        def __OnAutoChatOverOut(self):
            if self.btnAutoChat:
                self.btnAutoChat.LoadImage(self.autoChatImgUp)
            if self.autoChatToolTip:
                self.autoChatToolTip.Hide()

        def __OnAutoChatDown(self):
            if self.btnAutoChat:
                self.btnAutoChat.LoadImage(self.autoChatImgDown)

        def __PulseAutoChat(self):
            if self.boardState != chat.BOARD_STATE_EDIT or not self.btnAutoChat:
                return
            if self.btnAutoChat.IsIn():
                self.autoChatAlpha = 1.0
                self.autoChatFadingOut = False
            elif self.autoChatFadingOut:
                self.autoChatAlpha -= 0.025
                if self.autoChatAlpha <= 0.3:
                    self.autoChatAlpha = 0.3
                    self.autoChatFadingOut = False
            else:
                self.autoChatAlpha += 0.025
                if self.autoChatAlpha >= 1.0:
                    self.autoChatAlpha = 1.0
                    self.autoChatFadingOut = True
            self.btnAutoChat.SetAlpha(self.autoChatAlpha)

    if app.QEL_ENABLE_CHATTING_WINDOW_RENEWAL:
        def LoadChatLoby(self, isFirst=False):
            self.chatLoby = []
            self.selectedChatTabs = {0}

        def SelectLobyButton(self, buttonIndex=0, index=0):
            if not hasattr(self, "selectedChatTabs"):
                self.selectedChatTabs = {0}
            if index == 0:
                self.selectedChatTabs = {0}
            else:
                self.selectedChatTabs.discard(0)
                if index in self.selectedChatTabs:
                    self.selectedChatTabs.remove(index)
                else:
                    self.selectedChatTabs.add(index)
                if not self.selectedChatTabs:
                    self.selectedChatTabs = {0}
            for button in self.chatLoby:
                if button.key in self.selectedChatTabs:
                    button.Down()
                    button.tabText.SetOutline(True)
                    button.tabText.SetPackedFontColor(0xFFDDDDDD)
                else:
                    button.SetUp()
                    button.tabText.SetOutline(False)
                    button.tabText.SetPackedFontColor(0xFF999999)
            self.chatIndex = index
            constInfo.CHAT_LAST_SELECTED_TABS = set(self.selectedChatTabs)
            self.UpdateChat()

        def SelectLobyButtonWithKey(self, index=0):
            for position, button in enumerate(self.chatLoby):
                if button.key == index:
                    self.SelectLobyButton(position, index)
                    return
            if self.chatLoby:
                self.SelectLobyButton(0, 0)

        def UpdateChat(self):
            if not hasattr(self, "selectedChatTabs"):
                self.selectedChatTabs = {0}
            modes = [chat.CHAT_TYPE_TALKING, chat.CHAT_TYPE_PARTY, chat.CHAT_TYPE_GUILD, chat.CHAT_TYPE_SHOUT,
                     chat.CHAT_TYPE_INFO, chat.CHAT_TYPE_NOTICE]
            if app.ENABLE_DICE_SYSTEM:
                modes.append(chat.CHAT_TYPE_DICE_INFO)
            modes += [chat.CHAT_TYPE_EXP_INFO, chat.CHAT_TYPE_ITEM_INFO, chat.CHAT_TYPE_MONEY_INFO]
            for mode in modes:
                chat.EnableChatMode(self.chatID, mode)

    def IsEditMode(self):
        return self.boardState == chat.BOARD_STATE_EDIT

    def __AnchorX(self, x, width):
        if localeInfo.IsARABIC():
            return x + width - 10
        return x + 10

    def Refresh(self):
        if self.boardState == chat.BOARD_STATE_EDIT:
            self.RefreshBoardEditState()
        elif self.boardState == chat.BOARD_STATE_VIEW:
            self.RefreshBoardViewState()

    def RefreshBoardEditState(self):
        x, y, width, height = self.GetRect()
        btnX, btnY = self.btnChatSizing.GetGlobalPosition()
        self.xBar = x
        self.yBar = btnY
        self.widthBar = width
        self.heightBar = y - btnY + self.EDIT_LINE_HEIGHT
        self.curHeightBar = self.heightBar
        chat.SetPosition(self.chatID, self.__AnchorX(x, width), y)
        chat.SetHeight(self.chatID, y - btnY - self.EDIT_LINE_HEIGHT)
        chat.ArrangeShowingChat(self.chatID)
        if btnY > y:
            self.btnChatSizing.SetPosition(btnX, y)
            self.heightBar = self.EDIT_LINE_HEIGHT

    def RefreshBoardViewState(self):
        x, y, width, height = self.GetRect()
        btnX, btnY = self.btnChatSizing.GetGlobalPosition()
        textAreaHeight = self.visibleLineCount * chat.GetLineStep(self.chatID)
        chat.SetPosition(self.chatID, self.__AnchorX(x, width), y + self.EDIT_LINE_HEIGHT)
        chat.SetHeight(self.chatID, y - btnY - self.EDIT_LINE_HEIGHT + 100)
        if self.visibleLineCount != 0:
            textAreaHeight += 20
        self.xBar = x
        self.yBar = y + self.EDIT_LINE_HEIGHT - textAreaHeight
        self.widthBar = width
        self.heightBar = textAreaHeight
        self.scrollBar.Hide()

    def __RegisterChatColorDict(self):
        colors = {
            chat.CHAT_TYPE_TALKING: colorInfo.CHAT_RGB_TALK,
            chat.CHAT_TYPE_INFO: colorInfo.CHAT_RGB_INFO,
            chat.CHAT_TYPE_NOTICE: colorInfo.CHAT_RGB_NOTICE,
            chat.CHAT_TYPE_PARTY: colorInfo.CHAT_RGB_PARTY,
            chat.CHAT_TYPE_GUILD: colorInfo.CHAT_RGB_GUILD,
            chat.CHAT_TYPE_COMMAND: colorInfo.CHAT_RGB_COMMAND,
            chat.CHAT_TYPE_SHOUT: colorInfo.CHAT_RGB_SHOUT,
            chat.CHAT_TYPE_WHISPER: colorInfo.CHAT_RGB_WHISPER,
        }
        if app.ENABLE_DICE_SYSTEM:
            colors[chat.CHAT_TYPE_DICE_INFO] = colorInfo.CHAT_RGB_DICE_INFO
        if app.QEL_ENABLE_CHATTING_WINDOW_RENEWAL:
            colors[chat.CHAT_TYPE_EXP_INFO] = colorInfo.CHAT_RGB_INFO
            colors[chat.CHAT_TYPE_ITEM_INFO] = colorInfo.CHAT_RGB_INFO
            colors[chat.CHAT_TYPE_MONEY_INFO] = colorInfo.CHAT_RGB_INFO
        for chatType, rgb in colors.items():
            chat.SetChatColor(chatType, rgb[0], rgb[1], rgb[2])

    def BindInterface(self, interface):
        self.chatInputSet.BindInterface(interface)

    def SetChatFocus(self):
        self.chatInputSet.SetChatFocus()

    def OnChangeChatMode(self):
        self.chatInputSet.OnChangeChatMode()

    def OnTop(self):
        self.btnChatSizing.SetTop()
        self.scrollBar.SetTop()

    def __RefreshSizingBar(self):
        x, y, width, height = self.GetRect()
        gxChat, gyChat = self.btnChatSizing.GetGlobalPosition()
        self.btnChatSizing.SetPosition(x, gyChat)
        self.btnChatSizing.SetSize(width, 22)
        if app.QEL_ENABLE_CHATTING_WINDOW_RENEWAL and SOHBET_YENI:
            self.imgChatBarLeft.SetPosition(-6, 19)
            self.imgChatBarRight.SetPosition(width - 22, 19)
            self.imgChatBarMiddle.SetRenderingRect(0.0, 0.0, 0.0, 0.0)
            self.imgChatBarMiddle.SetPosition(0, 7)
            self.imgChatBarMiddle.SetWindowHorizontalAlignCenter()
        elif app.QEL_ENABLE_CHATTING_WINDOW_RENEWAL:
            self.imgChatBarLeft.SetPosition(-5, 8)
            self.imgChatBarRight.SetPosition(width - 59, 8)
            self.imgChatBarMiddle.SetPosition(51, 8)
            self.imgChatBarMiddle.SetRenderingRect(0.0, 0.0, (width - 102) / 64.0 - 1.0, 0.0)
        else:
            self.imgChatBarLeft.SetPosition(0, 0)
            self.imgChatBarRight.SetPosition(width - 64, 0)
            self.imgChatBarMiddle.SetPosition(64, 0)
            self.imgChatBarMiddle.SetRenderingRect(0.0, 0.0, (width - 128) / 64.0 - 1.0, 0.0)

    def SetPosition(self, x, y):
        ui.Window.SetPosition(self, x, y)
        self.__RefreshSizingBar()

    def SetSize(self, width, height):
        ui.Window.SetSize(self, width, height)
        self.__RefreshSizingBar()

    def SetHeight(self, height):
        gxChat, gyChat = self.btnChatSizing.GetGlobalPosition()
        self.btnChatSizing.SetPosition(gxChat, wndMgr.GetScreenHeight() - height)

    def OnUpdate(self):
        chatInputSet = getattr(self, "chatInputSet", None)
        chatLine = getattr(chatInputSet, "chatLine", None) if chatInputSet else None
        if chatLine:
            chatLine.IpucuGuncelle()
        if app.QEL_ENABLE_AUTO_CHAT:
            self.__PulseAutoChat()
        if self.boardState == chat.BOARD_STATE_EDIT or systemSetting.IsViewChat():
            chat.Update(self.chatID)

    def OnRender(self):
        visibleLineCount = chat.GetVisibleLineCount(self.chatID)
        if visibleLineCount != self.visibleLineCount:
            self.visibleLineCount = visibleLineCount
            self.Refresh()

        if self.curHeightBar != self.heightBar:
            self.curHeightBar += (self.heightBar - self.curHeightBar) // 10

        if self.boardState == chat.BOARD_STATE_EDIT:
            offset = self.EDIT_LINE_HIDE_HEIGHT if app.QEL_ENABLE_CHATTING_WINDOW_RENEWAL else 10
            grp.SetColor(self.BOARD_MIDDLE_COLOR)
            grp.RenderBar(self.xBar, self.yBar + (self.heightBar - self.curHeightBar) + offset, self.widthBar,
                          self.curHeightBar)
            chat.Render(self.chatID)
        elif self.boardState == chat.BOARD_STATE_VIEW and systemSetting.IsViewChat():
            grp.RenderGradationBar(self.xBar, self.yBar + (self.heightBar - self.curHeightBar), self.widthBar,
                                   self.curHeightBar, self.BOARD_START_COLOR, self.BOARD_END_COLOR)
            chat.Render(self.chatID)

    def OnScroll(self):
        if not self.scrollLock:
            self.scrollBarPos = self.scrollBar.GetPos()
        chat.SetEndPos(self.chatID, self.scrollBarPos)


class ChatLogWindow(ui.Window):
    BLOCK_WIDTH = 32
    CHAT_MODE_NAME = [uiScriptLocale.CHATTING_TAB_NORMAL, uiScriptLocale.CHATTING_TAB_SHOUT,
                      uiScriptLocale.CHATTING_TAB_DROP, uiScriptLocale.CHATTING_TAB_INFO,
                      uiScriptLocale.CHATTING_TAB_NOTICE, uiScriptLocale.CHATTING_TAB_GUILD,
                      uiScriptLocale.CHATTING_TAB_EXP, uiScriptLocale.CHATTING_TAB_MONEY]
    CHAT_MODE_INDEX = [chat.CHAT_TYPE_TALKING, chat.CHAT_TYPE_SHOUT, chat.CHAT_TYPE_ITEM_INFO, chat.CHAT_TYPE_INFO,
                       chat.CHAT_TYPE_NOTICE, chat.CHAT_TYPE_GUILD, chat.CHAT_TYPE_EXP_INFO,
                       chat.CHAT_TYPE_MONEY_INFO]
    CHAT_LOG_WINDOW_MINIMUM_WIDTH = 450
    CHAT_LOG_WINDOW_MINIMUM_HEIGHT = 120

    class ResizeButton(ui.DragButton):
        def __init__(self):
            ui.DragButton.__init__(self)

        def __del__(self):
            ui.DragButton.__del__(self)

        def OnMouseOverIn(self):
            app.SetCursor(app.HVSIZE)

        def OnMouseOverOut(self):
            app.SetCursor(app.NORMAL)

    def __init__(self):
        self.allChatMode = True
        self.chatInputSet = None
        ui.Window.__init__(self)
        self.AddFlag("float")
        self.AddFlag("movable")
        self.SetWindowName("ChatLogWindow")
        self.__CreateChatInputSet()
        self.__CreateWindow()
        self.__CreateButton()
        self.__CreateScrollBar()

        self.chatID = chat.CreateChatSet(chat.CHAT_SET_LOG_WINDOW)
        chat.SetBoardState(self.chatID, chat.BOARD_STATE_LOG)
        for chatType in self.CHAT_MODE_INDEX:
            chat.EnableChatMode(self.chatID, chatType)

        self.SetPosition(20, 20)
        self.SetSize(self.CHAT_LOG_WINDOW_MINIMUM_WIDTH, self.CHAT_LOG_WINDOW_MINIMUM_HEIGHT)
        self.btnSizing.SetPosition(self.CHAT_LOG_WINDOW_MINIMUM_WIDTH - self.btnSizing.GetWidth(),
                                   self.CHAT_LOG_WINDOW_MINIMUM_HEIGHT - self.btnSizing.GetHeight() + 2)
        self.OnResize()

    def __del__(self):
        ui.Window.__del__(self)

    def __CreateChatInputSet(self):
        chatInputSet = ChatInputSet()
        chatInputSet.SetParent(self)
        chatInputSet.SetEscapeEvent(ui.__mem_func__(self.Close))
        chatInputSet.SetWindowVerticalAlignBottom()
        chatInputSet.Open()
        self.chatInputSet = chatInputSet

    def __CreateWindow(self):
        if localeInfo.IsARABIC():
            names = ("locale/ae/ui/pattern/titlebar_left.tga", "locale/ae/ui/pattern/titlebar_center.tga",
                     "locale/ae/ui/pattern/titlebar_right.tga")
        else:
            names = ("d:/quor vuva/ui/pattern/chatlogwindow_titlebar_left.tga",
                     "d:/quor vuva/ui/pattern/chatlogwindow_titlebar_middle.tga",
                     "d:/quor vuva/ui/pattern/chatlogwindow_titlebar_right.tga")
        images = []
        for cls, name in zip((ui.ImageBox, ui.ExpandedImageBox, ui.ImageBox), names):
            image = cls()
            image.SetParent(self)
            image.AddFlag("not_pick")
            image.LoadImage(name)
            image.Show()
            images.append(image)
        imgLeft, imgCenter, imgRight = images
        imgCenter.SetPosition(self.BLOCK_WIDTH, 0)

        btnClose = ui.Button()
        btnClose.SetParent(self)
        btnClose.SetUpVisual("d:/quor vuva/ui/public/close_button_01.sub")
        btnClose.SetOverVisual("d:/quor vuva/ui/public/close_button_02.sub")
        btnClose.SetDownVisual("d:/quor vuva/ui/public/close_button_03.sub")
        btnClose.SetToolTipText(localeInfo.UI_CLOSE, 0, -23)
        btnClose.SetEvent(ui.__mem_func__(self.Close))
        btnClose.Show()

        btnSizing = self.ResizeButton()
        btnSizing.SetParent(self)
        btnSizing.SetMoveEvent(ui.__mem_func__(self.OnResize))
        btnSizing.SetSize(16, 16)
        btnSizing.Show()

        titleName = ui.TextLine()
        titleName.SetParent(self)
        if localeInfo.IsARABIC():
            titleName.SetPosition(self.GetWidth() - 20, 5)
        else:
            titleName.SetPosition(20, 5)
        titleName.SetText(localeInfo.CHAT_LOG_TITLE)
        titleName.Show()

        self.imgLeft = imgLeft
        self.imgCenter = imgCenter
        self.imgRight = imgRight
        self.btnClose = btnClose
        self.btnSizing = btnSizing
        self.titleName = titleName

    def __CreateButton(self):
        bx = 20 if localeInfo.IsARABIC() else 13
        visuals = ("d:/quor vuva/ui/public/xsmall_button_01.sub", "d:/quor vuva/ui/public/xsmall_button_02.sub",
                   "d:/quor vuva/ui/public/xsmall_button_03.sub")

        btnAll = ui.RadioButton()
        btnAll.SetParent(self)
        btnAll.SetPosition(bx, 24)
        self.__SetTabVisuals(btnAll, visuals, uiScriptLocale.CHATTING_TAB_ALL)
        btnAll.SetEvent(ui.__mem_func__(self.ToggleAllChatMode))
        btnAll.Down()
        btnAll.Show()
        self.btnAll = btnAll

        x = bx + 47
        self.modeButtonList = []
        for i, name in enumerate(self.CHAT_MODE_NAME):
            button = ui.ToggleButton()
            button.SetParent(self)
            button.SetPosition(x, 24)
            self.__SetTabVisuals(button, visuals, name)
            button.Show()
            mode = self.CHAT_MODE_INDEX[i]
            button.SetToggleUpEvent(lambda arg=mode: self.ToggleChatMode(arg))
            button.SetToggleDownEvent(lambda arg=mode: self.ToggleChatMode(arg))
            self.modeButtonList.append(button)
            x += 47

    @staticmethod
    def __SetTabVisuals(button, visuals, text):
        button.SetUpVisual(visuals[0])
        button.SetOverVisual(visuals[1])
        button.SetDownVisual(visuals[2])
        button.SetText(text)

    def __CreateScrollBar(self):
        scrollBar = ui.SmallThinScrollBar()
        scrollBar.SetParent(self)
        scrollBar.Show()
        scrollBar.SetScrollEvent(ui.__mem_func__(self.OnScroll))
        self.scrollBar = scrollBar
        self.scrollBarPos = 1.0

    @ui.WindowDestroy
    def Destroy(self):
        self.imgLeft = None
        self.imgCenter = None
        self.imgRight = None
        self.btnClose = None
        self.btnSizing = None
        self.modeButtonList = []
        self.scrollBar = None
        self.chatInputSet = None

    def ToggleAllChatMode(self):
        if self.allChatMode:
            return
        self.allChatMode = True
        for chatType in self.CHAT_MODE_INDEX:
            chat.EnableChatMode(self.chatID, chatType)
        for button in self.modeButtonList:
            button.SetUp()

    def ToggleChatMode(self, mode):
        if self.allChatMode:
            self.allChatMode = False
            for chatType in self.CHAT_MODE_INDEX:
                chat.DisableChatMode(self.chatID, chatType)
            chat.EnableChatMode(self.chatID, mode)
            self.btnAll.SetUp()
        else:
            chat.ToggleChatMode(self.chatID, mode)

    def SetSize(self, width, height):
        self.imgCenter.SetRenderingRect(
            0.0,
            0.0,
            float(
                width -
                self.BLOCK_WIDTH *
                2 -
                self.BLOCK_WIDTH) /
            self.BLOCK_WIDTH,
            0.0)
        self.imgCenter.SetPosition(self.BLOCK_WIDTH, 0)
        self.imgRight.SetPosition(width - self.BLOCK_WIDTH, 0)
        if localeInfo.IsARABIC():
            self.titleName.SetPosition(width - 20, 3)
            self.btnClose.SetPosition(3, 3)
            self.scrollBar.SetPosition(1, 45)
        else:
            self.btnClose.SetPosition(width - self.btnClose.GetWidth() - 5, 5)
            self.scrollBar.SetPosition(width - 15, 45)
        self.scrollBar.SetScrollBarSize(height - 45 - 12)
        self.scrollBar.SetPos(self.scrollBarPos)
        ui.Window.SetSize(self, width, height)

    def Open(self):
        self.OnResize()
        self.chatInputSet.SetChatFocus()
        self.Show()

    def Close(self):
        if self.chatInputSet:
            self.chatInputSet.KillChatFocus()
        self.Hide()

    def OnResize(self):
        x, y = self.btnSizing.GetLocalPosition()
        width = self.btnSizing.GetWidth()
        height = self.btnSizing.GetHeight()
        if x < self.CHAT_LOG_WINDOW_MINIMUM_WIDTH - width:
            self.btnSizing.SetPosition(self.CHAT_LOG_WINDOW_MINIMUM_WIDTH - width, y)
            return
        if y < self.CHAT_LOG_WINDOW_MINIMUM_HEIGHT - height:
            self.btnSizing.SetPosition(x, self.CHAT_LOG_WINDOW_MINIMUM_HEIGHT - height)
            return
        self.scrollBar.LockScroll()
        self.SetSize(x + width, y + height)
        self.scrollBar.UnlockScroll()

        if localeInfo.IsARABIC():
            self.chatInputSet.SetPosition(20, 25)
        else:
            self.chatInputSet.SetPosition(0, 25)
        self.chatInputSet.SetSize(self.GetWidth() - 20, 20)
        self.chatInputSet.RefreshPosition()
        self.chatInputSet.SetChatMax(div(self.GetWidth(), 8))

    def OnScroll(self):
        self.scrollBarPos = self.scrollBar.GetPos()
        chat.SetEndPos(self.chatID, self.scrollBarPos)

    def OnRender(self):
        x, y, width, height = self.GetRect()
        arabic = localeInfo.IsARABIC()
        grp.SetColor(0x77000000)
        if arabic:
            grp.RenderBar(x + 2, y + 45, 13, height - 45)
        else:
            grp.RenderBar(x + width - 15, y + 45, 13, height - 45)
        grp.SetColor(0x77000000)
        grp.RenderBar(x, y, width, height)
        grp.SetColor(0x77000000)
        grp.RenderBox(x, y, width - 2, height)
        grp.SetColor(0x77000000)
        grp.RenderBox(x + 1, y + 1, width - 2, height)
        grp.SetColor(0xff989898)
        grp.RenderLine(x + width - 13, y + height - 1, 11, -11)
        grp.RenderLine(x + width - 9, y + height - 1, 7, -7)
        grp.RenderLine(x + width - 5, y + height - 1, 3, -3)

        chat.ArrangeShowingChat(self.chatID)
        if arabic:
            chat.SetPosition(self.chatID, x + width - 10, y + height - 25)
        else:
            chat.SetPosition(self.chatID, x + 10, y + height - 25)
        chat.SetHeight(self.chatID, height - 45 - 25)
        chat.Update(self.chatID)
        chat.Render(self.chatID)

    def OnPressEscapeKey(self):
        self.Close()
        return True

    def BindInterface(self, interface):
        self.interface = interface

    def OnMouseLeftButtonDown(self):
        hyperlink = ui.GetHyperlink()
        if not hyperlink:
            return
        if app.IsPressed(app.DIK_LALT):
            ime.PasteString(chat.GetLinkFromHyperlink(hyperlink))
        else:
            self.interface.MakeHyperlinkTooltip(hyperlink)
