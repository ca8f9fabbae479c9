"""The auto-shout manager: the player enters one message that the game window shouts every 8
seconds until it is stopped. The window only stores the message and the on/off state in the
shared configuration module; the game window's frame update sends it."""
import sys

import app
import chat
import chr
import player

import ui
import constInfo
import localeInfo
import _chatlink


def _IsGameMaster():
    return chr.IsGameMaster(player.GetMainCharacterIndex())


class ShoutManager(ui.ScriptWindow):
    def __init__(self):
        ui.ScriptWindow.__init__(self)
        if app.QEL_ENABLE_ANIMATED_WINDOW:
            self.AddFlag("animate_down")
        self.board = None
        self.LoadWindow()

    def __del__(self):
        # While the runtime shuts down the engine's window manager may be gone already.
        if not sys.is_finalizing():
            self.Destroy()
        ui.ScriptWindow.__del__(self)

    def LoadWindow(self):
        import exception
        try:
            pyScrLoader = ui.PythonScriptLoader()
            pyScrLoader.LoadScriptFile(self, "UIScript/shout.py")
        except Exception:
            exception.Abort("ShoutManager.LoadWindow - script yuklenemedi")

        try:
            self.board = self.GetChild("board")
            self.baslat = self.GetChild("baslat")
            self.durdur = self.GetChild("durdur")
            self.temizle = self.GetChild("temizle")
            self.bilgi = self.GetChild("bilgi")
            self.yazi = self.GetChild("CommentValue")
            self.baslat.SetEvent(self.Baslat)
            self.durdur.SetEvent(self.Durdur)
            self.temizle.SetEvent(self.Temizle)
            self.board.SetCloseEvent(self.__OnCloseButtonClick)
        except Exception:
            exception.Abort("ShoutManager.LoadWindow - obje baglama hatasi")

    def Destroy(self):
        self.ClearDictionary()
        self.board = None

    def __InfoText(self):
        if constInfo.auto_shout_status == 1:
            return localeInfo.AUTO_MESSAGE_SEND_INFO
        return localeInfo.AUTO_MESSAGE_INFO

    def Open(self):
        self.bilgi.SetText(self.__InfoText())
        self.SetCenterPosition()
        self.Show()
        self.SetTop()

    def OnUpdate(self):
        if _IsGameMaster():
            constInfo.auto_shout_status = 0
            constInfo.auto_shout_text = ""
            return
        text = self.__InfoText()
        if self.bilgi.GetText() != text:
            self.bilgi.SetText(text)

    def _ConvertLink(self, text):
        if not app.QEL_ENABLE_LINK_IN_CHAT:
            return text
        return _chatlink.ConvertLink(text)

    def Temizle(self):
        self.yazi.SetText("")

    def Baslat(self):
        if _IsGameMaster():
            chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.AUTO_MESSAGE_GM_BLOCK)
            return
        text = self.yazi.GetText().strip(" \t\r\n")
        if not text:
            return
        constInfo.auto_shout_text = self._ConvertLink(text)
        constInfo.auto_shout_status = 1
        self.bilgi.SetText(localeInfo.AUTO_MESSAGE_SEND_INFO)

    def Durdur(self):
        constInfo.auto_shout_text = ""
        constInfo.auto_shout_status = 0
        self.bilgi.SetText(localeInfo.AUTO_MESSAGE_INFO)

    def Close(self):
        self.Hide()

    def __OnCloseButtonClick(self):
        self.Hide()

    def OnPressEscapeKey(self):
        self.Close()
        return True
