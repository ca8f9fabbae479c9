"""The channel switch window: one radio button per channel of the server the client is
connected to; accept asks the server to move the character to the selected channel."""
import app
import net
import ui
import chat
import dbg
import localeInfo
import serverInfo
import constInfo
import exception

_CHANNEL_BUTTON_PATH = "d:/quor vuva/ui/game/myshop_deco/"


def GetServerID():
    serverName = net.GetServerInfo().split(",")[0]
    for serverID, server in serverInfo.REGION_DICT[0].items():
        if server["name"] == serverName:
            return serverID
    return 0


def _ChannelDict():
    """The channels of the connected server; an empty table when the configuration does not
    hold that server, so the window offers no channel instead of failing to build."""
    server = serverInfo.REGION_DICT[0].get(GetServerID())
    if not server:
        return {}
    return server["channel"]


class MoveChannelWindow(ui.ScriptWindow):
    ELEM_SIZE = 28

    def __init__(self):
        ui.ScriptWindow.__init__(self)
        if app.QEL_ENABLE_ANIMATED_WINDOW:
            self.AddFlag("animate")
        self.__Initialize()
        self.__LoadWindow()

    def __del__(self):
        ui.ScriptWindow.__del__(self)

    def __Initialize(self):
        self.board = None
        self.titleBar = None
        self.blackBoard = None
        self.acceptButton = None
        self.channelButtonList = []
        self.currentChannel = 0
        self.ingameChannel = 1

    @ui.WindowDestroy
    def Destroy(self):
        self.__Initialize()
        self.ClearDictionary()
        self.Hide()

    def __LoadWindow(self):
        if getattr(self, "IsLoaded", False):
            return
        self.IsLoaded = True

        try:
            pyScrLoader = ui.PythonScriptLoader()
            pyScrLoader.LoadScriptFile(self, "UIScript/MoveChannelDialog.py")
        except BaseException:
            exception.Abort("MoveChannelWindow.__LoadWindow.LoadScript")

        try:
            self.board = self.GetChild("MoveChannelBoard")
            self.titleBar = self.GetChild("MoveChannelTitle")
            self.blackBoard = self.GetChild("BlackBoard")
            self.acceptButton = self.GetChild("AcceptButton")
        except BaseException:
            exception.Abort("MoveChannelWindow.__LoadWindow.BindObject")

        self.titleBar.SetCloseEvent(ui.__mem_func__(self.Close))
        self.acceptButton.SetEvent(ui.__mem_func__(self.ChangeChannel))
        self.__AddChannelButtons()

    def GetChannelCount(self):
        return len(_ChannelDict())

    def __AddChannelButtons(self):
        BOARD_SIZE = self.ELEM_SIZE * self.GetChannelCount()
        self.SetSize(181, 75 + BOARD_SIZE)
        self.board.SetSize(181, 75 + BOARD_SIZE)
        self.blackBoard.SetSize(160, 7 + BOARD_SIZE)

        channels = _ChannelDict()
        for i in range(self.GetChannelCount()):
            button = ui.MakeRadioButton(self.blackBoard, 6, 6 + self.ELEM_SIZE * i, _CHANNEL_BUTTON_PATH,
                                        "select_btn_01.sub", "select_btn_02.sub", "select_btn_03.sub")
            self.channelButtonList.append(button)
            channel = channels.get(i)
            if channel is None:
                dbg.TraceError("MoveChannelWindow: the server has no channel %d" % i)
                button.SetText("")
            else:
                button.SetText(channel["name"])
            button.SetEvent(lambda index=i: self.SelectChannel(index))
            button.Show()

    def __RefreshChannelButtons(self):
        for i in range(self.GetChannelCount()):
            if i >= len(self.channelButtonList):
                break
            if i == self.currentChannel:
                self.channelButtonList[i].Down()
            else:
                self.channelButtonList[i].SetUp()

    def SelectChannel(self, channel):
        self.currentChannel = channel
        self.__RefreshChannelButtons()

    def Open(self):
        if self.ingameChannel < 99:
            self.SelectChannel(self.ingameChannel - 1)
        else:
            self.__RefreshChannelButtons()
        self.SetCenterPosition()
        self.Show()

    def Close(self):
        self.Hide()

    def OnPressEscapeKey(self):
        self.Close()
        return True

    def ChangeChannel(self):
        channel = self.currentChannel + 1
        if channel <= 0:
            chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.MOVE_CHANNEL_NOT_MOVE)
            return

        self.Close()
        net.SendChatPacket("/change_channel {}".format(channel))

        if app.QEL_ENABLE_AUTO_HUNT:
            constInfo.AUTO_LOGIN_DATA[13] = self.currentChannel
