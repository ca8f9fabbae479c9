"""Whisper conversations: the dialog of one conversation with its partner, and the button that
stands for a conversation whose dialog is not open. The conversation's lines live in the
engine's chat state, keyed by the partner's name."""
import net
import chat
import player
import app
import ime
import messenger
import chr

import ui
import localeInfo
import _chatlink
from _py2compat import byte_length, div

if app.QEL_ENABLE_MESSENGER_BLOCK_SYSTEM:
    import constInfo

_IMPORTED_ONLY = (chr, constInfo) if app.QEL_ENABLE_MESSENGER_BLOCK_SYSTEM else (chr,)


class WhisperButton(ui.Button):
    def __init__(self):
        ui.Button.__init__(self, "TOP_MOST")

    def __del__(self):
        ui.Button.__del__(self)

    def SetToolTipText(self, text, x=0, y=32):
        ui.Button.SetToolTipText(self, text, x, y)
        self.ToolTipText.Show()

    def SetToolTipTextWithColor(self, text, color, x=0, y=32):
        ui.Button.SetToolTipText(self, text, x, y)
        self.ToolTipText.SetPackedFontColor(color)
        self.ToolTipText.Show()

    # The partner's name stays visible whether or not the pointer is over the button.
    def ShowToolTip(self):
        if self.ToolTipText:
            self.ToolTipText.Show()

    def HideToolTip(self):
        if self.ToolTipText:
            self.ToolTipText.Show()


class WhisperDialog(ui.ScriptWindow):
    class TextRenderer(ui.Window):
        def SetTargetName(self, targetName):
            self.targetName = targetName

        def OnRender(self):
            (x, y) = self.GetGlobalPosition()
            chat.RenderWhisper(self.targetName, x, y)

    class ResizeButton(ui.DragButton):
        def __init__(self):
            ui.DragButton.__init__(self)

        def __del__(self):
            ui.DragButton.__del__(self)

        def OnMouseOverIn(self):
            app.SetCursor(app.HVSIZE)

        def OnMouseOverOut(self):
            app.SetCursor(app.NORMAL)

    def __init__(self, eventMinimize, eventClose):
        print("NEW WHISPER DIALOG  ----------------------------------------------------------------------------")
        ui.ScriptWindow.__init__(self)
        self.targetName = ""
        self.eventMinimize = eventMinimize
        self.eventClose = eventClose
        self.eventAcceptTarget = None
        self.interface = None
        self.friendButton = None

    def __del__(self):
        print("---------------------------------------------------------------------------- DELETE WHISPER DIALOG")
        ui.ScriptWindow.__del__(self)

    def LoadDialog(self):
        import exception
        try:
            pyScrLoader = ui.PythonScriptLoader()
            pyScrLoader.LoadScriptFile(self, "UIScript/WhisperDialog.py")
        except Exception:
            exception.Abort("WhisperDialog.LoadDialog.LoadScript")

        try:
            GetObject = self.GetChild
            self.titleName = GetObject("titlename")
            self.titleNameEdit = GetObject("titlename_edit")
            self.closeButton = GetObject("closebutton")
            self.scrollBar = GetObject("scrollbar")
            self.chatLine = GetObject("chatline")
            self.minimizeButton = GetObject("minimizebutton")
            self.reportViolentWhisperButton = GetObject("reportviolentwhisperbutton")
            self.acceptButton = GetObject("acceptbutton")
            self.sendButton = GetObject("sendbutton")
            self.board = GetObject("board")
            self.editBar = GetObject("editbar")
            self.gamemasterMark = GetObject("gamemastermark")
            if app.QEL_ENABLE_MESSENGER_BLOCK_SYSTEM:
                self.blockButton = GetObject("blockButton")
        except Exception:
            exception.Abort("DialogWindow.LoadDialog.BindObject")

        self.gamemasterMark.Hide()
        self.titleName.SetText("")
        self.titleNameEdit.SetText("")
        self.minimizeButton.SetEvent(ui.__mem_func__(self.Minimize))
        self.closeButton.SetEvent(ui.__mem_func__(self.Close))
        self.scrollBar.SetPos(1.0)
        self.scrollBar.SetScrollEvent(ui.__mem_func__(self.OnScroll))
        self.chatLine.SetReturnEvent(ui.__mem_func__(self.SendWhisper))
        self.chatLine.SetEscapeEvent(ui.__mem_func__(self.Minimize))
        self.chatLine.SetMultiLine()
        self.sendButton.SetEvent(ui.__mem_func__(self.SendWhisper))
        self.titleNameEdit.SetReturnEvent(ui.__mem_func__(self.AcceptTarget))
        self.titleNameEdit.SetEscapeEvent(ui.__mem_func__(self.Close))
        self.reportViolentWhisperButton.SetEvent(ui.__mem_func__(self.ReportViolentWhisper))
        self.acceptButton.SetEvent(ui.__mem_func__(self.AcceptTarget))
        if app.QEL_ENABLE_MESSENGER_BLOCK_SYSTEM:
            self.blockButton.SetToggleDownEvent(ui.__mem_func__(self.blockTarget))
            self.blockButton.SetToggleUpEvent(ui.__mem_func__(self.unblockTarget))

        self.textRenderer = self.TextRenderer()
        self.textRenderer.SetParent(self)
        self.textRenderer.SetPosition(20, 28)
        self.textRenderer.SetTargetName("")
        self.textRenderer.Show()

        self.resizeButton = self.ResizeButton()
        self.resizeButton.SetParent(self)
        self.resizeButton.SetSize(20, 20)
        self.resizeButton.SetPosition(280, 180)
        self.resizeButton.SetMoveEvent(ui.__mem_func__(self.ResizeWhisperDialog))
        self.resizeButton.Show()

        self.ResizeWhisperDialog()

    @ui.WindowDestroy
    def Destroy(self):
        self.eventMinimize = None
        self.eventClose = None
        self.eventAcceptTarget = None
        self.ClearDictionary()
        if getattr(self, "scrollBar", None):
            self.scrollBar.Destroy()
        self.titleName = None
        self.titleNameEdit = None
        self.closeButton = None
        self.scrollBar = None
        self.chatLine = None
        self.sendButton = None
        self.reportViolentWhisperButton = None
        self.acceptButton = None
        self.minimizeButton = None
        self.textRenderer = None
        self.board = None
        self.editBar = None
        self.resizeButton = None
        if app.QEL_ENABLE_MESSENGER_BLOCK_SYSTEM:
            self.blockButton = None

    def ResizeWhisperDialog(self):
        # The 20 by 20 handle sits in the bottom-right corner of a dialog of at least 300 by 170.
        (xPos, yPos) = self.resizeButton.GetLocalPosition()
        if xPos < 280:
            self.resizeButton.SetPosition(280, yPos)
            return
        if yPos < 150:
            self.resizeButton.SetPosition(xPos, 150)
            return
        self.SetWhisperDialogSize(xPos + 20, yPos + 20)

    def SetWhisperDialogSize(self, width, height):
        import exception
        try:
            max = div(width - 90, 6) * 3 - 6
            self.board.SetSize(width, height)
            self.scrollBar.SetPosition(width - 25, 35)
            self.scrollBar.SetScrollBarSize(height - 100)
            self.scrollBar.SetPos(1.0)
            self.editBar.SetSize(width - 18, 50)
            self.chatLine.SetSize(width - 90, 40)
            self.chatLine.SetLimitWidth(width - 90)
            self.SetSize(width, height)

            # 0 marks a dialog opened without a target: it has no conversation to size.
            if 0 != self.targetName:
                chat.SetWhisperBoxSize(self.targetName, width - 50, height - 90)

            if localeInfo.IsARABIC():
                self.textRenderer.SetPosition(width - 20, 28)
                self.scrollBar.SetPosition(width - 25 + self.scrollBar.GetWidth(), 35)
                self.editBar.SetPosition(10 + self.editBar.GetWidth(), height - 60)
                self.sendButton.SetPosition(width - 80 + self.sendButton.GetWidth(), 10)
                self.minimizeButton.SetPosition(width - 42 + self.minimizeButton.GetWidth(), 12)
                self.closeButton.SetPosition(width - 24 + self.closeButton.GetWidth(), 12)
                self.chatLine.SetPosition(5 + self.chatLine.GetWidth(), 5)
                self.board.SetPosition(self.board.GetWidth(), 0)
            else:
                self.textRenderer.SetPosition(20, 28)
                self.scrollBar.SetPosition(width - 25, 35)
                self.editBar.SetPosition(10, height - 60)
                self.sendButton.SetPosition(width - 80, 10)
                self.minimizeButton.SetPosition(width - 42, 12)
                self.closeButton.SetPosition(width - 24, 12)

            self.SetChatLineMax(max)
        except Exception:
            exception.Abort("WhisperDialog.SetWhisperDialogSize.BindObject")

    def SetChatLineMax(self, max):
        self.chatLine.SetMax(max)
        from grpText import GetSplitingTextLine
        text = self.chatLine.GetText()
        if text:
            self.chatLine.SetText(GetSplitingTextLine(text, max, 0))

    def OpenWithTarget(self, targetName):
        chat.CreateWhisper(targetName)
        chat.SetWhisperBoxSize(targetName, self.GetWidth() - 60, self.GetHeight() - 90)
        self.chatLine.SetFocus()
        self.titleName.SetText(targetName)
        self.targetName = targetName
        self.textRenderer.SetTargetName(targetName)
        self.titleNameEdit.Hide()
        if app.IsDevStage():
            self.reportViolentWhisperButton.Show()
        else:
            self.reportViolentWhisperButton.Hide()
        self.acceptButton.Hide()
        self.gamemasterMark.Hide()
        self.minimizeButton.Show()
        if app.QEL_ENABLE_MESSENGER_BLOCK_SYSTEM:
            self.blockButton.Show()

        if messenger.IsFriendByName(targetName):
            return
        friendButton = ui.Button()
        friendButton.SetParent(self.board)
        friendButton.SetPosition(166, 10)
        friendButton.SetToolTipText(localeInfo.MESSENGER_ADD_FRIEND)
        friendButton.SetUpVisual("button/add_friend_n.png")
        friendButton.SetOverVisual("button/add_friend_h.png")
        friendButton.SetDownVisual("button/add_friend_d.png")
        friendButton.SetEvent(ui.__mem_func__(self.AddFrind))
        friendButton.Show()
        self.friendButton = friendButton

    def __IsSystemSender(self):
        return app.QEL_ENABLE_PM_ALL_SEND_SYSTEM and self.targetName == localeInfo.SYSTEM

    def AddFrind(self):
        if self.__IsSystemSender():
            return
        net.SendMessengerAddByNamePacket(self.targetName)
        self.friendButton.Hide()

    def OpenWithoutTarget(self, event):
        self.eventAcceptTarget = event
        self.titleName.SetText("")
        self.titleNameEdit.SetText("")
        self.titleNameEdit.SetFocus()
        # Not a name, so the engine's conversation calls ignore it.
        self.targetName = 0
        self.titleNameEdit.Show()
        self.reportViolentWhisperButton.Hide()
        self.acceptButton.Show()
        self.minimizeButton.Hide()
        self.gamemasterMark.Hide()
        if app.QEL_ENABLE_MESSENGER_BLOCK_SYSTEM:
            self.blockButton.Hide()

    def SetGameMasterLook(self):
        self.gamemasterMark.Show()
        self.reportViolentWhisperButton.Hide()

    def Minimize(self):
        self.titleNameEdit.KillFocus()
        self.chatLine.KillFocus()
        self.Hide()
        if self.eventMinimize is not None:
            self.eventMinimize(self.targetName)

    if app.QEL_ENABLE_MESSENGER_BLOCK_SYSTEM:
        def blockTarget(self):
            if self.__IsSystemSender():
                return
            net.SendMessengerAddBlockByNamePacket(self.targetName)

        def unblockTarget(self):
            if self.__IsSystemSender():
                return
            messenger.RemoveBlock(self.targetName)
            net.SendMessengerRemoveBlockPacket(self.targetName, self.targetName)

    def OnPressEscapeKey(self):
        self.Minimize()
        return True

    def Close(self):
        chat.ClearWhisper(self.targetName)
        self.titleNameEdit.KillFocus()
        self.chatLine.KillFocus()
        self.Hide()
        if self.eventClose is not None:
            self.eventClose(self.targetName)

    def ReportViolentWhisper(self):
        net.SendChatPacket("/reportviolentwhisper " + self.targetName)

    def IgnoreTarget(self):
        net.SendChatPacket("/ignore " + self.targetName)

    def AcceptTarget(self):
        name = self.titleNameEdit.GetText()
        if len(name) <= 0:
            self.Close()
            return
        if self.eventAcceptTarget is not None:
            self.titleNameEdit.KillFocus()
            self.eventAcceptTarget(name)

    def OnScroll(self):
        chat.SetWhisperPosition(self.targetName, self.scrollBar.GetPos())

    def SendWhisper(self):
        text = self.chatLine.GetText()
        if byte_length(text) <= 0:
            return
        if net.IsInsultIn(text):
            chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.CHAT_INSULT_STRING)
            return
        net.SendWhisperPacket(self.targetName, text)
        self.chatLine.SetText("")
        if app.QEL_ENABLE_LINK_IN_CHAT:
            text = _chatlink.ConvertLink(text)
        chat.AppendWhisper(chat.WHISPER_TYPE_CHAT, self.targetName, player.GetName() + " : " + text)

    def OnTop(self):
        self.chatLine.SetFocus()

    def BindInterface(self, interface):
        self.interface = interface

    if app.QEL_ENABLE_LINK_IN_CHAT:
        def GetLink(self, text):
            return _chatlink.GetLink(text)

    def OnMouseLeftButtonDown(self):
        hyperlink = ui.GetHyperlink()
        if not hyperlink:
            return
        if app.IsPressed(app.DIK_LALT):
            ime.PasteString(chat.GetLinkFromHyperlink(hyperlink))
        else:
            self.interface.MakeHyperlinkTooltip(hyperlink)
