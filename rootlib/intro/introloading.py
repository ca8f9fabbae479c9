"""The loading phase window: a random loading picture and a gauge cover the screen while the
window asks the server for the chosen character, registers the game data with the engine one step
per frame, warps to the character's map and starts the game."""
import ui
import uiScriptLocale
import net
import app
import dbg
import player
import background
import wndMgr
import localeInfo
import chrmgr
import colorInfo
import constInfo
import playerSettingModule
import stringCommander
import emotion
# The first import of this module also initialises the windows of the game phase.
import uiRefine
import uiToolTip
import uiAttachVarek
import uiPickMoney
import uiChat
import uiMessenger
import uiHelp
import uiWhisper
import uiPointReset
import uiShop
import uiExchange
import uiSystem
import uiOption
import uiRestart

import exception

# Silences the unused-import check for the modules imported for their initialisation only.
_LOADED_FOR_THEIR_BODIES = (player, stringCommander, uiRefine, uiToolTip, uiAttachVarek, uiPickMoney, uiChat,
                            uiMessenger, uiHelp, uiWhisper, uiPointReset, uiShop, uiExchange, uiSystem, uiOption,
                            uiRestart)

_DUNGEON_MAP_NAMES = (
    "varek2_map_spiderdungeon",
    "varek2_map_monkeydungeon",
    "varek2_map_monkeydungeon_02",
    "varek2_map_monkeydungeon_03",
    "varek2_map_deviltower1",
)

_OPEN_ERROR = "LodingWindow.Open - LoadScriptFile Error"


def _ImportGameModule():
    """Runs the bodies of the game window's module and of the window modules it imports one frame
    before the game phase builds the game window, so that the frame building the whole interface
    does not also run hundreds of module bodies. A module that fails here is left out of the
    registry and fails again, with its report, where the game phase imports it."""
    try:
        # Through the import statement's own importer, as the game phase's import goes.
        __import__("game")
    except Exception:
        pass


class LoadingWindow(ui.ScriptWindow):
    def __init__(self, stream):
        print("NEW LOADING WINDOW -------------------------------------------------------------------------------")
        ui.Window.__init__(self)
        net.SetPhaseWindow(net.PHASE_WINDOW_LOAD, self)

        self.stream = stream
        self.loadingImage = 0
        self.loadingGage = 0
        self.errMsg = 0
        self.playerX = 0
        self.playerY = 0
        self.loadStepList = []

    def __del__(self):
        print("---------------------------------------------------------------------------- DELETE LOADING WINDOW")
        # During the runtime's shutdown the engine modules may be gone already.
        if net is not None:
            net.ClearPhaseWindow(net.PHASE_WINDOW_LOAD, self)
        ui.Window.__del__(self)

    def Open(self):
        print("OPEN LOADING WINDOW -------------------------------------------------------------------------------")

        try:
            pyScrLoader = ui.PythonScriptLoader()
            if localeInfo.IsARABIC():
                pyScrLoader.LoadScriptFile(self, uiScriptLocale.LOCALE_UISCRIPT_PATH + "LoadingWindow.py")
            else:
                pyScrLoader.LoadScriptFile(self, "UIScript/LoadingWindow.py")
        except Exception:
            exception.Abort(_OPEN_ERROR)

        try:
            self.loadingImage = self.GetChild("BackGround")
            self.errMsg = self.GetChild("ErrorMessage")
            self.loadingGage = self.GetChild("FullGage")
        except Exception:
            exception.Abort(_OPEN_ERROR)

        self.errMsg.Hide()

        imgFileNameDict = {
            0: uiScriptLocale.LOCALE_UISCRIPT_PATH + "loading/loading0.png",
            1: uiScriptLocale.LOCALE_UISCRIPT_PATH + "loading/loading1.png",
            2: uiScriptLocale.LOCALE_UISCRIPT_PATH + "loading/loading2.png",
        }
        imgFileName = imgFileNameDict[app.GetRandom(0, len(imgFileNameDict) - 1)]
        try:
            self.loadingImage.LoadImage(imgFileName)
            loaded = wndMgr.GetWidth(self.loadingImage.hWnd) > 0
        except Exception:
            loaded = False
        # The image box logs a picture it cannot load and goes on without one (its window keeps
        # the layout's size, its picture has none); the layout's own picture must not show then.
        if not loaded:
            print("LoadingWindow.Open.LoadImage - %s File Load Error" % (imgFileName))
            self.loadingImage.Hide()

        self.__StretchPicture()

        self.loadingGage.SetPercentage(2, 100)

        self.Show()

        net.SendSelectCharacterPacket(self.stream.GetCharacterSlot())
        app.SetFrameSkip(0)

    def __StretchPicture(self):
        width = self.loadingImage.GetWidth()
        height = self.loadingImage.GetHeight()
        # A box that never held a picture has no size: there is nothing to stretch.
        if width <= 0 or height <= 0:
            return
        xScale = float(wndMgr.GetScreenWidth()) / float(width)
        yScale = float(wndMgr.GetScreenHeight()) / float(height)
        self.loadingImage.SetScale(xScale, yScale)

    def Close(self):
        print("---------------------------------------------------------------------------- CLOSE LOADING WINDOW")
        app.SetFrameSkip(1)

        self.loadStepList = []
        self.loadingImage = 0
        self.loadingGage = 0
        self.errMsg = 0
        self.ClearDictionary()
        self.Hide()

    def OnPressEscapeKey(self):
        app.SetFrameSkip(1)
        self.stream.SetLoginPhase()
        return True

    def __SetNext(self, next):
        if next:
            self.update = ui.__mem_func__(next)
        else:
            self.update = 0

    def __SetProgress(self, p):
        if self.loadingGage:
            self.loadingGage.SetPercentage(2 + 98 * p // 100, 100)

    def DEBUG_LoadData(self, playerX, playerY):
        self.playerX = playerX
        self.playerY = playerY

        self.__RegisterSkill()
        self.__RegisterTitleName()
        self.__RegisterColor()
        self.__InitData()
        self.__LoadMap()
        self.__LoadSound()
        self.__LoadEffect()
        self.__LoadWarrior()
        self.__LoadAssassin()
        self.__LoadSura()
        self.__LoadShaman()
        if app.ENABLE_WOLFMAN_CHARACTER:
            self.__LoadWolfman()
        self.__LoadSkill()
        self.__LoadEnemy()
        self.__LoadNPC()
        self.__StartGame()

    def LoadData(self, playerX, playerY):
        self.playerX = playerX
        self.playerY = playerY

        self.__RegisterDungeonMapName()
        self.__RegisterSkill()
        self.__RegisterTitleName()
        self.__RegisterColor()
        self.__RegisterEmotionIcon()

        if app.QEL_ENABLE_OPTIMIZATION and constInfo.bGameDataLoaded:
            self.loadStepList = [
                (0, ui.__mem_func__(self.__InitData)),
                (50, ui.__mem_func__(self.__LoadMap)),
                (100, ui.__mem_func__(self.__StartGame)),
            ]
        else:
            self.loadStepList = [
                (0, ui.__mem_func__(self.__InitData)),
                (10, ui.__mem_func__(self.__LoadMap)),
                (30, ui.__mem_func__(self.__LoadSound)),
                (40, ui.__mem_func__(self.__LoadEffect)),
                (50, ui.__mem_func__(self.__LoadWarrior)),
                (60, ui.__mem_func__(self.__LoadAssassin)),
                (70, ui.__mem_func__(self.__LoadSura)),
                (80, ui.__mem_func__(self.__LoadShaman)),
                (90, ui.__mem_func__(self.__LoadSkill)),
                (93, ui.__mem_func__(self.__LoadEnemy)),
                (97, ui.__mem_func__(self.__LoadNPC)),
                (98, ui.__mem_func__(self.__LoadGuildBuilding)),
                (100, ui.__mem_func__(self.__StartGame)),
            ]
            if app.ENABLE_WOLFMAN_CHARACTER:
                self.loadStepList.append((100, ui.__mem_func__(self.__LoadWolfman)))

        self.__SetProgress(0)

    def OnUpdate(self):
        if not self.loadStepList:
            return

        progress, runFunc = self.loadStepList[0]
        try:
            runFunc()
        except BaseException:
            # Whatever the error, the exit error of a failed registration's abort included.
            self.errMsg.Show()
            self.loadStepList = []
            dbg.TraceError(" !!! Failed to load game data : STEP [%d]" % (progress))
            app.Exit()
            return

        self.loadStepList.pop(0)
        self.__SetProgress(progress)

    def __InitData(self):
        playerSettingModule.LoadGameData("INIT")

    def __RegisterDungeonMapName(self):
        for name in _DUNGEON_MAP_NAMES:
            background.RegisterDungeonMapName(name)

    def __RegisterSkill(self):
        race = net.GetMainActorRace()
        group = net.GetMainActorSkillGroup()
        empire = net.GetMainActorEmpire()
        playerSettingModule.RegisterSkill(race, group, empire)

    def __RegisterTitleName(self):
        titleNames = localeInfo.TITLE_NAME_LIST
        for index in range(len(titleNames)):
            chrmgr.RegisterTitleName(index, titleNames[index])

    def __RegisterColor(self):
        NAME_COLOR_DICT = {
            chrmgr.NAMECOLOR_PC: colorInfo.CHR_NAME_RGB_PC,
            chrmgr.NAMECOLOR_NPC: colorInfo.CHR_NAME_RGB_NPC,
            chrmgr.NAMECOLOR_MOB: colorInfo.CHR_NAME_RGB_MOB,
            chrmgr.NAMECOLOR_PVP: colorInfo.CHR_NAME_RGB_PVP,
            chrmgr.NAMECOLOR_PK: colorInfo.CHR_NAME_RGB_PK,
            chrmgr.NAMECOLOR_PARTY: colorInfo.CHR_NAME_RGB_PARTY,
            chrmgr.NAMECOLOR_WARP: colorInfo.CHR_NAME_RGB_WARP,
            chrmgr.NAMECOLOR_WAYPOINT: colorInfo.CHR_NAME_RGB_WAYPOINT,
            chrmgr.NAMECOLOR_EMPIRE_MOB: colorInfo.CHR_NAME_RGB_EMPIRE_MOB,
            chrmgr.NAMECOLOR_EMPIRE_NPC: colorInfo.CHR_NAME_RGB_EMPIRE_NPC,
            chrmgr.NAMECOLOR_EMPIRE_PC + 1: colorInfo.CHR_NAME_RGB_EMPIRE_PC_A,
            chrmgr.NAMECOLOR_EMPIRE_PC + 2: colorInfo.CHR_NAME_RGB_EMPIRE_PC_B,
            chrmgr.NAMECOLOR_EMPIRE_PC + 3: colorInfo.CHR_NAME_RGB_EMPIRE_PC_C,
        }
        if hasattr(chrmgr, "NAMECOLOR_SKILL_SCROLL"):
            NAME_COLOR_DICT[chrmgr.NAMECOLOR_SKILL_SCROLL] = colorInfo.CHR_NAME_RGB_SKILL_SCROLL

        for index, rgb in NAME_COLOR_DICT.items():
            chrmgr.RegisterNameColor(index, rgb[0], rgb[1], rgb[2])

        if app.QEL_ENABLE_ALIGNMENT_SYSTEM:
            TITLE_COLOR_LIST_24 = (
                (0, 15, colorInfo.TITLE_RGB_GOOD_4),
                (16, 16, colorInfo.TITLE_RGB_GOOD_3),
                (17, 17, colorInfo.TITLE_RGB_GOOD_2),
                (18, 18, colorInfo.TITLE_RGB_GOOD_1),
                (19, 19, colorInfo.TITLE_RGB_NORMAL),
                (20, 20, colorInfo.TITLE_RGB_EVIL_1),
                (21, 21, colorInfo.TITLE_RGB_EVIL_2),
                (22, 22, colorInfo.TITLE_RGB_EVIL_3),
                (23, 23, colorInfo.TITLE_RGB_EVIL_4),
            )
            for first, last, rgb in TITLE_COLOR_LIST_24:
                for index in range(first, last + 1):
                    chrmgr.RegisterTitleColor(index, rgb[0], rgb[1], rgb[2])
        else:
            TITLE_COLOR_DICT = (
                colorInfo.TITLE_RGB_GOOD_4,
                colorInfo.TITLE_RGB_GOOD_3,
                colorInfo.TITLE_RGB_GOOD_2,
                colorInfo.TITLE_RGB_GOOD_1,
                colorInfo.TITLE_RGB_NORMAL,
                colorInfo.TITLE_RGB_EVIL_1,
                colorInfo.TITLE_RGB_EVIL_2,
                colorInfo.TITLE_RGB_EVIL_3,
                colorInfo.TITLE_RGB_EVIL_4,
            )
            count = 0
            for rgb in TITLE_COLOR_DICT:
                chrmgr.RegisterTitleColor(count, rgb[0], rgb[1], rgb[2])
                count += 1

    def __RegisterEmotionIcon(self):
        emotion.RegisterEmotionIcons()

    def __LoadMap(self):
        net.Warp(self.playerX, self.playerY)

    def __LoadSound(self):
        playerSettingModule.LoadGameData("SOUND")

    def __LoadEffect(self):
        playerSettingModule.LoadGameData("EFFECT")

    def __LoadWarrior(self):
        playerSettingModule.LoadGameData("WARRIOR")

    def __LoadAssassin(self):
        playerSettingModule.LoadGameData("ASSASSIN")

    def __LoadSura(self):
        playerSettingModule.LoadGameData("SURA")

    def __LoadShaman(self):
        playerSettingModule.LoadGameData("SHAMAN")

    if app.ENABLE_WOLFMAN_CHARACTER:
        def __LoadWolfman(self):
            playerSettingModule.LoadGameData("WOLFMAN")

    def __LoadSkill(self):
        playerSettingModule.LoadGameData("SKILL")

    def __LoadEnemy(self):
        playerSettingModule.LoadGameData("ENEMY")

    def __LoadNPC(self):
        playerSettingModule.LoadGameData("NPC")
        if app.ENABLE_RACE_HEIGHT:
            self.__LoadRaceHeight()

    if app.ENABLE_RACE_HEIGHT:
        def __LoadRaceHeight(self):
            playerSettingModule.LoadGameData("RACE_HEIGHT")

    def __LoadGuildBuilding(self):
        playerSettingModule.LoadGuildBuildingList(localeInfo.GUILD_BUILDING_LIST_TXT)

    def __StartGame(self):
        background.SetViewDistanceSet(background.DISTANCE0, 25600)
        background.SelectViewDistanceNum(background.DISTANCE0)

        app.SetGlobalCenterPosition(self.playerX, self.playerY)

        _ImportGameModule()
        net.StartGame()

        if app.QEL_ENABLE_OPTIMIZATION:
            constInfo.bGameDataLoaded = True
