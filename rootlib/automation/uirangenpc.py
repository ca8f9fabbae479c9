"""The remote NPC services: seven buttons, each sending the server one service command as a chat
line and closing the window; the server decides what each opens."""
import app
import net
import ui

import exception


class RangeNPC(ui.ScriptWindow):
    def __init__(self):
        ui.ScriptWindow.__init__(self)
        self.child = {}
        self.__Load_BindObject()
        if app.QEL_ENABLE_ANIMATED_WINDOW:
            self.AddFlag("animate_up")

    def __del__(self):
        ui.ScriptWindow.__del__(self)

    def __Load_LoadScript(self, fileName):
        try:
            pyScriptLoader = ui.PythonScriptLoader()
            pyScriptLoader.LoadScriptFile(self, fileName)
        except BaseException:
            exception.Abort("RangeNPC.__Load_LoadScript")

    def __Load_BindObject(self):
        try:
            self.__Load_LoadScript("UIScript/rangenpc.py")
            self.child = {"titleBar": self.GetChild("titlebar"), "board": self.GetChild("board")}
            self.child["titleBar"].SetCloseEvent(ui.__mem_func__(self.Close))
            for name in ("btn1", "btn2", "btn3", "btn4", "btn5", "btn7", "btn6"):
                self.GetChild(name).SAFE_SetEvent(getattr(self, name))
        except BaseException:
            exception.Abort("RangeNPC.__Load_BindObject")

    def btn1(self):
        net.SendChatPacket("/open_range_npc 3")
        self.Close()

    def btn2(self):
        net.SendChatPacket("/open_range_npc 1")
        self.Close()

    def btn3(self):
        net.SendChatPacket("/open_range_npc 2")
        self.Close()

    def btn4(self):
        net.SendChatPacket("/open_range_npc 5")
        self.Close()

    def btn5(self):
        net.SendChatPacket("/open_range_npc 6")
        self.Close()

    def btn7(self):
        net.SendChatPacket("/open_range_npc 9")
        self.Close()

    def btn6(self):
        net.SendChatPacket("/cube distance 20016")
        self.Close()

    def Destroy(self):
        self.ClearDictionary()

    def Open(self):
        if self.IsShow():
            self.Close()
            return
        self.SetCenterPosition()
        self.Show()

    def OnPressEscapeKey(self):
        self.Close()
        return True

    def Close(self):
        self.Hide()
        return True
