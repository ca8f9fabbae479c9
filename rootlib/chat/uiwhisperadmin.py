"""The game master's bulk whisper window: one message sent to every player as a whisper."""
import ui
import net
import chr
import player
import localeInfo


class AdminWhisperManager(ui.Window):
    def __init__(self):
        ui.Window.__init__(self)
        self.MaxChar = 90
        self.UI_Elements = {}
        self.isMessageSent = False
        self.__CreateUI()
        self.__UpdateInfoText()

    def __del__(self):
        ui.Window.__del__(self)

    def __CreateUI(self):
        elements = self.UI_Elements

        board = ui.BoardWithTitleBar()
        board.SetSize(491, 154)
        board.SetCenterPosition()
        board.AddFlag("movable")
        board.AddFlag("float")
        board.SetTitleName(localeInfo.PM_ALL)
        board.SetCloseEvent(ui.__mem_func__(self.Close))
        board.OnPressEscapeKey = ui.__mem_func__(self.OnPressEscapeKey)
        board.Show()
        elements["MainBoard"] = board

        thinboard = ui.ThinBoard()
        thinboard.SetParent(board)
        thinboard.SetSize(470, 111)
        thinboard.SetPosition(10, 32)
        thinboard.Show()
        elements["Thinboard"] = thinboard

        info = ui.TextLine()
        info.SetParent(board)
        info.SetPosition(23, 40)
        info.SetText(localeInfo.AUTO_MESSAGE_INFO)
        info.Show()
        elements["Info_Text"] = info

        thinboard2 = ui.ThinBoard()
        thinboard2.SetParent(board)
        thinboard2.SetSize(450, 40)
        thinboard2.SetPosition(20, 60)
        thinboard2.Show()
        elements["Thinboard2"] = thinboard2

        editLine = ui.EditLine()
        editLine.SetParent(thinboard2)
        editLine.SetSize(440, 30)
        editLine.SetPosition(15, 13)
        editLine.SetMax(self.MaxChar)
        editLine.SetText("")
        editLine.Show()
        editLine.SetReturnEvent(ui.__mem_func__(self.__SendFunc))
        editLine.SetEscapeEvent(ui.__mem_func__(self.Close))
        elements["Message_Editline"] = editLine

        for key, x, text, event in (("Send_Button", 20, localeInfo.SEND, self.__SendFunc),
                                    ("Clear_Button", 171, localeInfo.CLEAR, self.__RefreshFunc)):
            button = ui.Button()
            button.SetParent(board)
            button.SetPosition(x, 108)
            button.SetUpVisual("d:/quor vuva/ui/game/myshop_deco/select_btn_01.sub")
            button.SetOverVisual("d:/quor vuva/ui/game/myshop_deco/select_btn_02.sub")
            button.SetDownVisual("d:/quor vuva/ui/game/myshop_deco/select_btn_03.sub")
            button.SetText(text)
            button.SetEvent(ui.__mem_func__(event))
            button.Show()
            elements[key] = button

    def __UpdateInfoText(self):
        if self.isMessageSent:
            text = localeInfo.AUTO_MESSAGE_SEND_INFO_ADMIN
        else:
            text = localeInfo.AUTO_MESSAGE_INFO_ADMIN
        infoText = self.UI_Elements["Info_Text"]
        if infoText.GetText() != text:
            infoText.SetText(text)

    def __RefreshFunc(self):
        self.UI_Elements["Message_Editline"].SetText("")
        self.isMessageSent = False
        self.__UpdateInfoText()

    def __SendFunc(self):
        text = self.UI_Elements["Message_Editline"].GetText().strip()
        if not text:
            return
        # A space travels as "$"; the receiving game window writes it back.
        net.SendBulkWhisperPacket(text.replace(" ", "$"))
        self.isMessageSent = True
        self.__UpdateInfoText()

    def OnKeyDown(self, key):
        return True

    def OpenWindow(self):
        if not chr.IsGameMaster(player.GetMainCharacterIndex()):
            return
        self.isMessageSent = False
        self.UI_Elements["Message_Editline"].SetText("")
        self.__UpdateInfoText()
        board = self.UI_Elements["MainBoard"]
        if board.IsShow():
            board.Hide()
        else:
            board.Show()

    def Close(self):
        self.UI_Elements["MainBoard"].Hide()
        self.isMessageSent = False
        self.UI_Elements["Message_Editline"].SetText("")
        self.__UpdateInfoText()

    def OnPressEscapeKey(self):
        self.Close()
        return True
