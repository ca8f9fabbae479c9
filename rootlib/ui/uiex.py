"""A small application shell for trying the window toolkit and its layouts without the game
phases: App opens the main window with the configured screen size and runs the main loop;
Window loads one layout file into itself."""
import app
import wndMgr
import systemSetting
import mouseModule
import ui


class Window(ui.Window):
    def __init__(self, skinFileName=""):
        ui.Window.__init__(self, "UI")
        self.children = []
        self.childDict = {}
        self.__LoadSkin(skinFileName)
        self.Show()

    def __del__(self):
        ui.Window.__del__(self)

    def ClearDictionary(self):
        self.children = []
        self.childDict = {}

    def InsertChild(self, name, child):
        self.childDict[name] = child

    def IsChild(self, name):
        return name in self.childDict

    def GetChild(self, name):
        return self.childDict[name]

    def __LoadSkin(self, fileName):
        pyScrLoader = ui.PythonScriptLoader()
        pyScrLoader.LoadScriptFile(self, fileName)


class App:
    def __init__(self, title="VAREK2 UI TEST"):
        app.SetMouseHandler(mouseModule.mouseController)
        app.SetHairColorEnable(True)
        wndMgr.SetMouseHandler(mouseModule.mouseController)

        width = systemSetting.GetWidth()
        height = systemSetting.GetHeight()
        wndMgr.SetScreenSize(width, height)
        app.Create(title, width, height, 1)

        mouseModule.mouseController.Create()

        self.OnInit()

    def MainLoop(self):
        app.Loop()

    def OnInit(self):
        pass
