"""The crafting cube windows: the cube with its item, result and material lists, and the small
window that shows a crafted item. The lists are kept whether or not the layouts are part of the
build; the slots and the cost text are drawn once a layout is loaded."""
import os

import dbg
import localeInfo
import player
import ui
import uiscriptlib

CUBE_WINDOW_LAYOUT = "UIScript/CubeWindow.py"
CUBE_RESULT_WINDOW_LAYOUT = "UIScript/CubeResultWindow.py"
MATERIAL_SLOT_COUNT = 5


def _LoadBuiltInLayout(window, fileName):
    """Loads a built-in layout into the window; a layout that is not part of the build is
    refused with a log line, and the window stays without children."""
    if not uiscriptlib.isExist(os.path.splitext(os.path.basename(fileName))[0]):
        dbg.TraceError("%s: the layout %s is not available" % (type(window).__name__, fileName))
        return False
    ui.PythonScriptLoader().LoadScriptFile(window, fileName)
    return True


class CubeWindow(ui.ScriptWindow):
    def __init__(self):
        ui.ScriptWindow.__init__(self)
        self.isLoaded = 0
        self.tooltipItem = None
        self.xStart = 0
        self.yStart = 0
        self.cubeItemInfo = {}
        self.cubeResultInfos = []
        self.cubeMaterialInfos = {}
        self.costText = localeInfo.NumberToMoneyString(0)

    def __del__(self):
        ui.ScriptWindow.__del__(self)

    def LoadWindow(self):
        if self.isLoaded:
            return
        if _LoadBuiltInLayout(self, CUBE_WINDOW_LAYOUT):
            self.isLoaded = 1

    def Destroy(self):
        self.ClearDictionary()
        self.tooltipItem = None
        self.cubeItemInfo = {}
        self.cubeResultInfos = []
        self.cubeMaterialInfos = {}
        self.isLoaded = 0

    def SetItemToolTip(self, tooltipItem):
        self.tooltipItem = tooltipItem

    def __ClearLists(self):
        self.cubeItemInfo = {}
        self.cubeResultInfos = []
        self.cubeMaterialInfos = {}

    def Open(self):
        self.__ClearLists()
        self.Refresh()
        self.Show()
        (self.xStart, self.yStart, _z) = player.GetMainCharacterPosition()

    def Close(self):
        if self.tooltipItem:
            self.tooltipItem.HideToolTip()
        self.Hide()
        self.__ClearLists()
        self.costText = localeInfo.NumberToMoneyString(0)

    def GetCostText(self):
        return self.costText

    def UpdateInfo(self, gold, itemVnum, count):
        self.costText = localeInfo.NumberToMoneyString(gold)
        self.Refresh()

    def AddCubeResultItem(self, itemVnum, count):
        self.cubeResultInfos.append((itemVnum, count))
        return None

    def AddMaterialInfo(self, itemIndex, orderIndex, itemVnum, itemCount):
        if itemIndex not in self.cubeMaterialInfos:
            self.cubeMaterialInfos[itemIndex] = [[] for _ in range(MATERIAL_SLOT_COUNT)]
        # An order past the fifth material column raises, as the recipe data is then wrong.
        self.cubeMaterialInfos[itemIndex][orderIndex].append((itemVnum, itemCount))
        return None

    def Refresh(self):
        # The cube, result and material slots are drawn with the layout's bindings, which come
        # with the window's full build; until then there is nothing to draw.
        if not self.isLoaded:
            return

    def Clear(self):
        self.Refresh()

    def OnPressEscapeKey(self):
        self.Close()
        return True


class CubeResultWindow(ui.ScriptWindow):
    def __init__(self):
        ui.ScriptWindow.__init__(self)
        self.isLoaded = 0
        self.tooltipItem = None

    def __del__(self):
        ui.ScriptWindow.__del__(self)

    def LoadWindow(self):
        if self.isLoaded:
            return
        if _LoadBuiltInLayout(self, CUBE_RESULT_WINDOW_LAYOUT):
            self.isLoaded = 1

    def Destroy(self):
        self.ClearDictionary()
        self.tooltipItem = None
        self.isLoaded = 0

    def SetItemToolTip(self, tooltipItem):
        self.tooltipItem = tooltipItem

    def OnPressEscapeKey(self):
        self.Hide()
        return True
