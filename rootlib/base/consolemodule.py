"""The developer console: a translucent panel along the top of the screen with its output lines,
an input line and a resize handle. A typed line goes to the server as chat text when it begins
with "/", otherwise it runs one of the console's command words: a method of the command object
Console, called with the typed words as texts.

The game window opens it in debug mode, or after the server has enabled it; so every command
that reads or writes files stays inside the client folder, where the drive "D:" of the
developer's paths stands for the client folder itself."""
import app
import grp
import wndMgr
import ui
import os
import sys
import stat
import chrmgr
import chr
import net
import background
import snd
import player
import localeInfo
import uiScriptLocale

import _weakref
import dbg
import exception
import importlib
import re

import rootlib

_py2compat = rootlib.moduleImport("_py2compat")


def _IsDigits(word):
    # Only the ASCII digits: int() refuses the other characters that str.isdigit accepts.
    return word != "" and all("0" <= char <= "9" for char in word)


def _Words(text):
    # White space as the console knows it; a no-break space is part of a word.
    return [word for word in re.split("[ \t\n\r\x0b\x0c]+", text) if word]


def _CheckWordCount(function, given):
    """Refuses a call with the old runtime's count message before the operation runs; given
    counts the console object too."""
    code = function.__code__
    count = code.co_argcount
    least = count - len(function.__defaults__ or ())
    # 0x04 is the code flag of a function that collects any number of words (inspect.CO_VARARGS;
    # the script library leaves inspect out).
    collects = bool(code.co_flags & 0x04)
    if least <= given and (given <= count or collects):
        return
    if given > count:
        kind, expected = ("at most" if least < count else "exactly"), count
    else:
        kind, expected = ("at least" if least < count or collects else "exactly"), least
    raise TypeError("%s() takes %s %d positional argument%s (%d given)"
                    % (function.__name__, kind, expected, "" if expected == 1 else "s", given))


def _IsClientFileName(name):
    """A file name the engine may open for the console: a plain name inside the client folder,
    or a data name behind the drive "D:" that stays inside it."""
    if name[1:2] == ":":
        return name[0] in "dD" and _py2compat.safe_file_name(name[2:].lstrip("/\\")) is not None
    return _py2compat.safe_file_name(name) is not None


def _RefuseFileName(console, name):
    dbg.TraceError("consoleModule: refused a file name outside the client folder: %r" % (name,))
    console.Print('Refused file name "%s": not inside the client folder' % name)


def _SetEffect(console, arg, slot, bone, label):
    """Registers a file of the current folder, by number or by name, for a character effect."""
    fileName = console.GetFileName(int(arg)) if _IsDigits(arg) else arg
    fullPathName = console.GetFullPathName(fileName)
    chrmgr.RegisterEffect(slot, bone, fullPathName)
    console.Print(label + fullPathName)


def _HelpLine(cmd, function):
    """The help entry of a command word and the names of its fixed arguments."""
    code = function.__code__
    names = code.co_varnames[1:code.co_argcount]
    if names:
        return "%s(%s) : %s" % (cmd, len(names), function.__doc__), names
    return "%s : %s" % (cmd, function.__doc__), names


def _ShowAllHelp(console, functionDict):
    for cmd, function in functionDict.items():
        console.Print(_HelpLine(cmd, function)[0])
    console.Print("? : All commands list")
    console.Print("h : Help for all commands")
    console.Print("h blah : Help for blah")
    console.Print("")


def _ShowCommandHelp(console, functionDict, cmd):
    if cmd not in functionDict:
        _ShowAllHelp(console, functionDict)
        return
    try:
        line, names = _HelpLine(cmd, functionDict[cmd])
        lines = [line, "   arg : " + ", ".join(names)] if names else [line]
    except Exception:
        _ShowAllHelp(console, functionDict)
        return
    for line in lines:
        console.Print(line)
    console.Print("")


class Console(object):
    def __init__(self, output):
        self.dirNameList = []
        self.fileNameList = []
        self.output = output
        self.curPathName = "D:\\Quor Vuva\\"
        self.collision = 0
        self.bgPartDict = {
            "terrain": background.PART_TERRAIN,
            "object": background.PART_OBJECT,
            "cloud": background.PART_CLOUD,
            "tree": background.PART_TREE,
            "water": background.PART_WATER,
            "sky": background.PART_SKY,
        }
        self.bgSortDict = {"distance": background.DISTANCE_SORT, "texture": background.TEXTURE_SORT}
        self.game = 0

    def Close(self):
        self.output = 0

    def BindGameClass(self, game):
        self.game = game

    def Exit(self):
        "Exit Program"
        app.Exit()

    def EnablePerformanceTime(self, mode, isEnable):
        app.EnablePerformanceTime(mode, int(isEnable))

    def ReloadLocale(self):
        "Reload Locale"
        importlib.reload(localeInfo)
        importlib.reload(uiScriptLocale)
        self.Print("RELOAD LOCALE")

    def ReloadDevel(self):
        "ReloadDevel"
        import uiGuild
        import uiInventory
        importlib.reload(uiGuild)
        self.Print("ReloadGuild")
        importlib.reload(uiInventory)
        self.Print("ReloadInventory")

    def ShowPerformanceInfo(self):
        "Shows Performance Info"
        for kind in (app.INFO_ACTOR, app.INFO_ITEM, app.INFO_EFFECT, app.INFO_TEXTTAIL):
            self.Print(app.GetInfo(kind))

    def Disconnect(self):
        "Disconnect by sending unknown packet"
        # The network module sends no such packet: the command ends with the missing name.
        getattr(net, "SendStrangePacket")()

    def ToggleActorDirectionLine(self):
        "Shows character's direction line"
        chrmgr.ToggleDirectionLine()

    def RegisterCharacterEffect(self, effectType, effectFileName):
        "Set character's effect state (state number, bone name, effect filename/number)"
        if _IsDigits(effectFileName):
            effectFileName = self.GetFileName(int(effectFileName))
        fullPathName = self.GetFullPathName(effectFileName)
        stateType = int(effectType)
        chrmgr.RegisterEffect(chrmgr.EFFECT_STATE + stateType, "", fullPathName)
        self.Print("effect state %d: %s" % (stateType, fullPathName))

    def SetCharacterAffect(self, affectType, isVisible):
        "Set character's affect (number, visiblity 1|0)"
        affect = int(affectType)
        visible = int(isVisible)
        chrmgr.SetAffect(-1, affect, visible)
        self.Print("affect set %d: %d" % (affect, visible))

    def SetCharacterEmoticon(self, EmoticonNum):
        "Show emoticon (number)"
        number = int(EmoticonNum)
        chrmgr.SetEmoticon(-1, number)
        self.Print("Emoticon %d" % number)

    def ShowPickedCharacterInfo(self):
        "Show information of picked character"
        self.Print(chrmgr.GetVIDInfo(chrmgr.GetPickedVID()))

    def ShowCharacterInfo(self, arg):
        "Show information of character (vid)"
        vid = int(arg) if _IsDigits(arg) else 0
        self.Print(chrmgr.GetVIDInfo(vid))

    def SetWeaponTraceTexture(self, arg):
        "Sets sword afterimage texture (filename)"
        if _IsDigits(arg):
            arg = self.GetFileName(int(arg))
        if not _IsClientFileName(arg):
            _RefuseFileName(self, arg)
            return
        chr.WeaponTraceSetTexture(arg)

    def SetAutoCameraRotationSpeed(self, arg):
        "Auto camera rotation speed (angle per sec)"
        speed = float(arg)
        player.SetAutoCameraRotationSpeed(speed)
        self.Print("Auto camera rotation speed: %f" % speed)

    def SetWeaponTraceMode(self, *mode):
        "Sword afterimage mode (0 = Use alpha, 1 = Use texture)"
        if mode and _IsDigits(mode[0]) and int(mode[0]) != 0:
            chr.WeaponTraceUseTexture()
        else:
            chr.WeaponTraceUseAlpha()

    def SetCollision(self, *mode):
        "Show collison objects (0 | 1)"
        if mode and _IsDigits(mode[0]):
            self.collision = int(mode[0])
        else:
            self.collision = not self.collision

    def SetMovingSpeed(self, arg):
        "Set walking speed"
        chrmgr.SetMovingSpeed(int(arg))

    def SetMusicVolume(self, arg):
        "Set BGM volumn (0 ~ 1.0)"
        snd.SetMusicVolume(float(arg))

    def SetSoundVolume(self, arg):
        "Set Effect sound volumn (0 ~ 5)"
        snd.SetSoundVolume(int(arg))

    def SetSoundScale(self, arg):
        "3D Sound scale (default : 200)"
        snd.SetSoundScale(int(arg))

    def SetAmbienceSoundScale(self, arg):
        "3D Ambience sound scale (default : 200)"
        snd.SetAmbienceSoundScale(int(arg))

    def SetCoolTime(self):
        "Cooltime toggle"
        if player.ToggleCoolTime():
            self.Print("Cooltime will be applied")
        else:
            self.Print("Cooltime disabled")

    def SetLevelLimit(self):
        "Sets Level limit"
        if player.ToggleLevelLimit():
            self.Print("Level limit will be applied")
        else:
            self.Print("Level limit disabled")

    def ShowCursor(self):
        app.ShowCursor()

    def HideCursor(self):
        app.HideCursor()

    def Print(self, msg):
        self.output.Print(msg)

    def RefreshPath(self):
        self.SetPath(self.curPathName)

    def SetPath(self, newPathName):
        if newPathName[-1:] != "\\":
            newPathName += "\\"
        localPathName = _py2compat.client_folder_path(newPathName)
        if localPathName is None:
            dbg.TraceError("consoleModule: refused a folder outside the client folder: %r" % (newPathName,))
            self.Print(newPathName + " is outside the client folder")
            return
        if not os.access(localPathName, os.R_OK) or not os.path.isdir(localPathName):
            self.Print(newPathName + " Cannot find path")
            return
        dirNameList = []
        fileNameList = []
        for name in os.listdir(localPathName):
            mode = os.stat(os.path.join(localPathName, name))[stat.ST_MODE]
            if stat.S_ISDIR(mode):
                dirNameList.append(name)
            else:
                fileNameList.append(name)
        self.curPathName = newPathName
        self.dirNameList = dirNameList
        self.fileNameList = fileNameList
        self.ShowPath()

    def GetPath(self):
        return self.curPathName

    def GetDirName(self, iDir):
        if len(self.dirNameList) > iDir:
            return self.dirNameList[iDir]
        # The script standard output: the trace output the start-up module installs.
        sys.stdout.write("%d\n" % len(self.dirNameList))
        return ""

    def GetFileName(self, iFile):
        if len(self.fileNameList) > iFile:
            return self.fileNameList[iFile]
        # The script standard output: the trace output the start-up module installs.
        sys.stdout.write("%d\n" % len(self.fileNameList))
        return ""

    def MoveParentPath(self):
        "Go to Parent directory"
        path = self.GetPath()
        end = len(path) - 2 if path.endswith("\\") else len(path) - 1
        pos = path.rfind("\\", 0, max(end, 0))
        if pos < 0:
            self.Print("Here is root")
            return
        self.SetPath(path[:pos] + "\\")

    def GetFullPathName(self, sPathName):
        path = self.curPathName
        if not path.endswith("\\"):
            path += "\\"
        return path + sPathName

    def MoveChildPath(self, directory):
        "[Directory name/number] change to child directory"
        if directory == "":
            self.Print("You need directory name or number")
            return
        if _IsDigits(directory):
            directory = self.GetDirName(int(directory))
        self.SetPath(self.GetFullPathName(directory))

    def SetHitEffect(self, arg):
        "Sets hit effect"
        _SetEffect(self, arg, chrmgr.EFFECT_HIT, "", "Hit effect: ")

    def SetStunEffect(self, arg):
        "Sets stun effect"
        _SetEffect(self, arg, chrmgr.EFFECT_STUN, "Bip01 Head", "Stun effect: ")

    def SetDustEffect(self, arg):
        "Sets dirt effect"
        _SetEffect(self, arg, chrmgr.EFFECT_DUST, "", "Dirt effect: ")

    def SetDustGap(self, arg):
        "Sets dirt effect gap"
        if not _IsDigits(arg):
            self.Print("Dirt effect gap argument must be a number")
            return
        gap = int(arg)
        chrmgr.SetDustGap(gap)
        self.Print("Dirt effect gap: %d" % gap)

    def ShowBackgroundPart(self, arg):
        "Show background part"
        if arg not in self.bgPartDict:
            self.Print("Unknown part: " + arg)
            return
        background.SetVisiblePart(self.bgPartDict[arg], 1)

    def HideBackgroundPart(self, arg):
        "Hide background part"
        if arg not in self.bgPartDict:
            self.Print("Unknown part: " + arg)
            return
        background.SetVisiblePart(self.bgPartDict[arg], 0)

    def SetShadowLevel(self, arg):
        "Shadow level setting (0~5)"
        if not _IsDigits(arg):
            self.Print("Shadow setting must be a number")
            return
        level = int(arg)
        if level < 0 or level > 5:
            self.Print("Shadow level range is 0~5")
            return
        background.SetShadowLevel(level)
        self.Print("Shadow level: %d" % level)

    def SetSplatLimit(self, arg):
        "Splat number limit"
        if not _IsDigits(arg):
            self.Print("Splat number limit must be a number")
            return
        limit = int(arg)
        background.SetSplatLimit(limit)
        self.Print("Splat number limit: %d" % limit)

    def SelectViewDistanceNum(self, arg):
        "View distance (0~4)"
        if not _IsDigits(arg):
            self.Print("Enter between 0 to 4")
            return
        number = int(arg)
        if number < 0 or number > 4:
            self.Print("View distance range is 0 to 4")
            return
        background.SelectViewDistanceNum(number)
        self.Print("View distance: %d" % number)

    def SetBGLoading(self, bBGLoading):
        "Background loading (0, 1)"
        value = int(bBGLoading)
        if value not in (0, 1):
            self.Print("Enter 0 or 1")
            return
        background.SetBGLoading(value)
        self.Print("Background loading: %d" % value)

    def SetTerrainRenderSort(self, arg):
        "Terrain rendering type"
        if arg not in self.bgSortDict:
            self.Print("Unknown part: " + arg)
            return
        background.SetRenderSort(self.bgSortDict[arg])

    def SetTransparentTree(self, arg):
        "Tree's leaf transparency"
        background.SetTransparentTree(int(arg))

    def WarpTest(self, warpX, warpY):
        "WarpTest : warp dwX dwY"
        iWarpX = int(warpX)
        iWarpY = int(warpY)
        try:
            background.Destroy()
            background.Initialize()
            background.WarpTest(iWarpX, iWarpY)
            background.RegisterEnvironmentData(0, "d:/quor vuva/environment/b3.msenv")
            background.SetEnvironmentData(0)
            background.SetShadowLevel(background.SHADOW_ALL)
        except Exception:
            exception.Abort("consoleModule.Console.WarpTest")

    def ToggleDebugInfo(self):
        "Show DebugInfo"
        net.ToggleGameDebugInfo()

    def ShowPath(self):
        "Show current path"
        self.Print("Current path is " + self.curPathName)

    def ShowList(self):
        "Show current path's list"
        self.ShowDirList()
        self.ShowFileList()

    def ShowDirList(self):
        "Show current path's child directories"
        self.Print(self.curPathName + " directories:")
        self.ShowNameList(self.dirNameList)
        self.Print("")

    def ShowFileList(self, Filter=[]):
        "Show current path's files (extension filter)"
        if isinstance(Filter, str):
            Filter = [Filter]
        self.Print(self.curPathName + " files:")
        self.ShowNameList(self.fileNameList, Filter)
        self.Print("")

    def ShowEffectList(self):
        "Show current path's effect"
        self.Print(self.GetPath() + " effects:")
        self.ShowNameList(self.fileNameList, ["mse"])
        self.Print("")

    def ShowWeb(self):
        "ShowWeb"
        if app.IsWebPageMode():
            app.HideWebPage()
            return
        address = _py2compat.setting("CLIENT_CONSOLE_HELP_PAGE", "https://localhost/web/help/",
                                     _py2compat.is_web_address)
        app.ShowWebPage(address, (0, 0, 320, 600))

    def ShowUI(self):
        "Shows UI"
        self.game.CheckGameButton()
        self.game.interface.ShowDefaultWindows()
        self.game.interface.wndChat.Show()

    def HideUI(self):
        "Hides UI"
        self.game.interface.HideAllWindows()
        self.game.interface.wndChat.Hide()

    def SetCameraSpeed(self, percentage):
        "Sets camera speed (Default = 100)"
        app.SetCameraSpeed(int(percentage))

    def SaveCameraSetting(self, filename):
        "Save current camera attributes (filename)"
        if _py2compat.safe_file_name(filename) is None:
            _RefuseFileName(self, filename)
            return
        app.SaveCameraSetting(_py2compat.safe_file_name(filename))

    def LoadCameraSetting(self, filename):
        "Load camera attributes (filename)"
        if _py2compat.safe_file_name(filename) is None:
            _RefuseFileName(self, filename)
            return
        if not app.LoadCameraSetting(_py2compat.safe_file_name(filename)):
            self.Print("Could not load camera attribute")

    def SetDefaultCamera(self):
        "Return to default camera attribute"
        app.SetDefaultCamera()

    def ShowClock(self, second):
        self.game.ShowClock(int(second))

    def HideClock(self):
        self.game.HideClock()

    def ShowNotice(self):
        app.SetVisibleNotice(True)
        self.Print("Show Notice")

    def HideNotice(self):
        app.SetVisibleNotice(False)
        self.Print("Hide Notice")

    def SetSight(self, range):
        "Set Force Sight Range"
        app.SetSightRange(int(range))

    def SetComboType(self, type):
        chr.testSetComboType(int(type))

    def SetSkillGroupFake(self, index):
        skillGroup = int(index)
        net.SetSkillGroupFake(skillGroup)
        self.Print(" SetSkillGroupFake : %d" % skillGroup)

    def SetEmpireLanguageMode(self, mode):
        languageMode = int(mode)
        net.SetEmpireLanguageMode(languageMode)
        self.Print(" SetEmpireLanguageMode : %d" % languageMode)

    def SetCharacterRenderModeTypeAdd(self, color):
        vid = player.GetTargetVID()
        print((" -> SetCharacterRenderModeTypeAdd", vid, color))
        chr.testSetAddRenderMode(vid, int(color, 16))

    def SetCharacterRenderModeTypeMod(self, color):
        vid = player.GetTargetVID()
        value = int(color, 16)
        print((" -> SetCharacterRenderModeTypeMod", vid, color, value))
        chr.testSetModulateRenderMode(vid, value)

    def SetCharacterRenderModeTypeAddRGB(self, r, g, b):
        vid = player.GetTargetVID()
        print((" -> SetCharacterRenderModeTypeAddRGB", vid, r, g, b))
        chr.testSetAddRenderModeRGB(vid, float(r) / 255.0, float(g) / 255.0, float(b) / 255.0)

    def SetCharacterRenderModeTypeModRGB(self, r, g, b):
        vid = player.GetTargetVID()
        print((" -> SetCharacterRenderModeTypeModRGB", vid, r, g, b))
        chr.testSetModulateRenderModeRGB(vid, float(r) / 255.0, float(g) / 255.0, float(b) / 255.0)

    def SetCharacterRenderModeSpecular(self, alpha):
        vid = player.GetTargetVID()
        print((" -> SetCharacterRenderModeSpecular", vid, alpha))
        power = float(alpha)
        # The whole character shines: the body, the part every shape has.
        chr.testSetSpecularRenderMode(vid, 0, power)

    def RestoreCharacterRenderModeType(self):
        chr.testRestoreRenderMode(player.GetTargetVID())

    def ShowNameList(self, lstsName, lstsFilter=None):
        if not lstsName:
            self.Print("None")
            return
        useFilter = lstsFilter is not None and lstsFilter != []
        lineText = ""
        column = 0
        number = 0
        for name in lstsName:
            if useFilter:
                dot = name.rfind(".", 0, len(name) - 1)
                if dot < 0 or name[dot + 1:] not in lstsFilter:
                    number += 1
                    continue
            lineText += "%3d %-15s " % (number, name)
            if column > 4:
                column = 0
                self.Print(lineText)
                lineText = ""
            column += 1
            number += 1
        if lineText:
            self.Print(lineText)


class ConsoleWindow(ui.Window):
    BACK_GROUND_COLOR = grp.GenerateColor(0.0, 0.0, 0.0, 0.5)
    EDIT_LINE_COLOR = grp.GenerateColor(0.0, 0.0, 0.0, 1.0)
    BUTTON_COLOR = grp.GenerateColor(1.0, 1.0, 1.0, 1.0)
    LINE_STEP = 15
    MAX_LINE_COUNT = 50

    class ConsoleEditLine(ui.EditLine):
        def __init__(self):
            ui.EditLine.__init__(self)
            self.eventReturn = 0
            self.eventEscape = 0

        def __del__(self):
            ui.EditLine.__del__(self)

        def SetReturnEvent(self, event):
            self.eventReturn = event

        def SetEscapeEvent(self, event):
            self.eventEscape = event

        def OnIMEReturn(self):
            text = self.GetText()
            if text:
                self.eventReturn(text)
            else:
                wndMgr.KillFocus()
                self.eventEscape()
            self.SetText("")
            return True

        def OnPressEscapeKey(self):
            self.SetText("")
            wndMgr.KillFocus()
            self.eventEscape()
            return True

    class ResizingButton(ui.DragButton):
        def __init__(self):
            ui.DragButton.__init__(self)
            self.AddFlag("limit")
            self.AddFlag("restrict_x")

        def __del__(self):
            ui.DragButton.__del__(self)

    def __init__(self):
        ui.Window.__init__(self)
        self.TextList = []
        self.Console = Console(self)

        self.ResizingButton = ConsoleWindow.ResizingButton()
        self.ResizingButton.SetParent(self)
        self.ResizingButton.SetSize(15, 15)
        self.ResizingButton.SetPosition(100, 100)
        self.ResizingButton.Show()

        self.EditLine = ConsoleWindow.ConsoleEditLine()
        self.EditLine.SetParent(self)
        self.EditLine.SetMax(100)
        self.EditLine.SetFontName(localeInfo.UI_DEF_FONT)
        self.EditLine.SetText("")
        self.EditLine.Show()

        # The children hold the window weakly, so that they never keep it alive.
        window = _weakref.ref(self)
        self.ResizingButton.SetMoveEvent(lambda: window().UpdatePosition())
        self.EditLine.SetReturnEvent(lambda text: window().ProcessCommand(text))
        self.EditLine.SetEscapeEvent(lambda: window().CloseWindow())

        self.UpdatePosition()

        self.functionDict = {}
        self.InitFunction()

    def __del__(self):
        ui.Window.__del__(self)

    def BindGameClass(self, game):
        self.Console.BindGameClass(game)

    def Close(self):
        self.Console.Close()
        self.ResizingButton = 0
        self.EditLine = 0

    def SetConsoleSize(self, width, height):
        self.ResizingButton.SetPosition(width - 20, height - 20)
        self.UpdatePosition()

    def OnRender(self):
        grp.SetColor(self.BACK_GROUND_COLOR)
        grp.RenderBar(self.gx, self.gy, self.width, self.height)
        grp.SetColor(self.EDIT_LINE_COLOR)
        grp.RenderBar(self.gxEditLine - 2, self.gyEditLine - 3, self.width - 40, 17)
        grp.SetColor(self.BUTTON_COLOR)
        grp.RenderBar(self.gxButton - 2, self.gyButton - 3, self.widthButton, self.heightButton)

    def UpdatePosition(self):
        self.widthButton = self.ResizingButton.GetWidth()
        self.heightButton = self.ResizingButton.GetHeight()
        (self.gx, self.gy) = self.GetGlobalPosition()
        (self.gxButton, self.gyButton) = self.ResizingButton.GetGlobalPosition()

        self.SetSize(self.gxButton - self.gx + 20, self.gyButton - self.gy + 20)
        self.width = self.GetWidth()
        self.height = self.GetHeight()

        self.EditLine.SetSize(self.width - 30, 16)
        self.EditLine.SetPosition(7, self.height - 20)
        (self.gxEditLine, self.gyEditLine) = self.EditLine.GetGlobalPosition()

        y = self.height - 20 - self.LINE_STEP
        for line in reversed(self.TextList):
            line.SetPosition(10, y)
            if y >= self.LINE_STEP:
                line.Show()
            else:
                line.Hide()
            y -= self.LINE_STEP

    def OpenWindow(self):
        self.EditLine.SetFocus()
        self.Show()
        self.Console.RefreshPath()

    def CloseWindow(self):
        self.Hide()

    def ProcessCommand(self, text):
        if text[:1] == "/":
            net.SendChatPacket(text)
            return

        self.Console.Print(">> " + text)
        lstsArg = _Words(text)
        if not lstsArg:
            return

        sCmd = lstsArg[0]
        if sCmd in self.functionDict:
            function = self.functionDict[sCmd]
            words = lstsArg[1:]
            try:
                _CheckWordCount(function, 1 + len(words))
                function(self.Console, *words)
            except Exception as error:
                self.Console.Print(str(error))
            return

        if sCmd in ("help", "h"):
            if len(lstsArg) > 1:
                _ShowCommandHelp(self.Console, self.functionDict, lstsArg[1])
            else:
                _ShowAllHelp(self.Console, self.functionDict)
            return

        if sCmd == "?":
            self.Console.ShowNameList(sorted(self.functionDict.keys()))

    def InitFunction(self):
        self.AddFunction("exit", Console.Exit)
        self.AddFunction("mvol", Console.SetMusicVolume)
        self.AddFunction("svol", Console.SetSoundVolume)
        self.AddFunction("snds", Console.SetSoundScale)
        self.AddFunction("asnds", Console.SetAmbienceSoundScale)
        self.AddFunction("mspd", Console.SetMovingSpeed)
        self.AddFunction("pwd", Console.ShowPath)
        self.AddFunction("ls", Console.ShowList)
        self.AddFunction("shadow", Console.SetShadowLevel)
        self.AddFunction("splat", Console.SetSplatLimit)
        self.AddFunction("distance", Console.SelectViewDistanceNum)
        self.AddFunction("bgloading", Console.SetBGLoading)
        self.AddFunction("terrainrender", Console.SetTerrainRenderSort)
        self.AddFunction("transtree", Console.SetTransparentTree)
        self.AddFunction("stune", Console.SetStunEffect)
        self.AddFunction("duste", Console.SetDustEffect)
        self.AddFunction("dustt", Console.SetDustGap)
        self.AddFunction("hite", Console.SetHitEffect)
        self.AddFunction("cd", Console.MoveChildPath)
        self.AddFunction("up", Console.MoveParentPath)
        self.AddFunction("lsd", Console.ShowDirList)
        self.AddFunction("lsf", Console.ShowFileList)
        self.AddFunction("lse", Console.ShowEffectList)
        self.AddFunction("show", Console.ShowBackgroundPart)
        self.AddFunction("hide", Console.HideBackgroundPart)
        self.AddFunction("debuginfo", Console.ToggleDebugInfo)
        self.AddFunction("collision", Console.SetCollision)
        self.AddFunction("colli", Console.SetCollision)
        self.AddFunction("wtt", Console.SetWeaponTraceTexture)
        self.AddFunction("wtm", Console.SetWeaponTraceMode)
        self.AddFunction("disconnect", Console.Disconnect)
        self.AddFunction("autorot", Console.SetAutoCameraRotationSpeed)
        self.AddFunction("dirline", Console.ToggleActorDirectionLine)
        self.AddFunction("pickc", Console.ShowPickedCharacterInfo)
        self.AddFunction("infoc", Console.ShowCharacterInfo)
        self.AddFunction("regchre", Console.RegisterCharacterEffect)
        self.AddFunction("setchra", Console.SetCharacterAffect)
        self.AddFunction("emoticon", Console.SetCharacterEmoticon)
        self.AddFunction("perfinfo", Console.ShowPerformanceInfo)
        self.AddFunction("reload_locale", Console.ReloadLocale)
        self.AddFunction("re", Console.ReloadDevel)
        self.AddFunction("perftime", Console.EnablePerformanceTime)
        self.AddFunction("cooltime", Console.SetCoolTime)
        self.AddFunction("levellimit", Console.SetLevelLimit)
        self.AddFunction("showcursor", Console.ShowCursor)
        self.AddFunction("hidecursor", Console.HideCursor)
        self.AddFunction("warp", Console.WarpTest)
        self.AddFunction("web", Console.ShowWeb)
        self.AddFunction("showui", Console.ShowUI)
        self.AddFunction("hideui", Console.HideUI)
        self.AddFunction("setcspd", Console.SetCameraSpeed)
        self.AddFunction("savecmr", Console.SaveCameraSetting)
        self.AddFunction("loadcmr", Console.LoadCameraSetting)
        self.AddFunction("setdefcmr", Console.SetDefaultCamera)
        self.AddFunction("showclock", Console.ShowClock)
        self.AddFunction("hideclock", Console.HideClock)
        self.AddFunction("setsight", Console.SetSight)
        self.AddFunction("setcombotype", Console.SetComboType)
        self.AddFunction("setsk_fake", Console.SetSkillGroupFake)
        self.AddFunction("trans", Console.SetEmpireLanguageMode)
        self.AddFunction("shownotice", Console.ShowNotice)
        self.AddFunction("hidenotice", Console.HideNotice)
        self.AddFunction("setrmadd", Console.SetCharacterRenderModeTypeAdd)
        self.AddFunction("setrmmod", Console.SetCharacterRenderModeTypeMod)
        self.AddFunction("setrmaddrgb", Console.SetCharacterRenderModeTypeAddRGB)
        self.AddFunction("setrmmodrgb", Console.SetCharacterRenderModeTypeModRGB)
        self.AddFunction("setspec", Console.SetCharacterRenderModeSpecular)
        self.AddFunction("restorerm", Console.RestoreCharacterRenderModeType)

    def AddFunction(self, cmd, func):
        self.functionDict[cmd] = func

    def Print(self, text):
        line = ui.TextLine()
        line.SetParent(self)
        line.SetFontName(localeInfo.UI_DEF_FONT)
        line.Show()
        if not isinstance(text, str):
            # The window manager would show an empty line for it; the line goes with the error.
            raise TypeError("Print() needs a text, not %s" % type(text).__name__)
        line.SetText(text)
        self.TextList.append(line)
        while len(self.TextList) > self.MAX_LINE_COUNT:
            del self.TextList[0]
        self.UpdatePosition()
