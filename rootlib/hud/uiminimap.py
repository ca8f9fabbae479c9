"""The minimap in the top-right corner of the game screen with its buttons, text lines and
kill bar, the map text tooltips, and the atlas window that shows the whole current map."""
import ui
import uiScriptLocale
import wndMgr
import player
import miniMap
import localeInfo
import net
import app
import colorInfo
import constInfo
import background
import chr
import time

_IMPORTED_ONLY = (colorInfo, background)

TextColor = constInfo.TextColor


def _EndsInLetterOrDigit(name):
    return bool(name) and name[-1].isalnum()


def _PositionText(name, x, y):
    """The name and map position as the map tooltips show them; right-to-left locales put a
    name that ends in a letter or digit in brackets before the numbers."""
    if localeInfo.IsARABIC() and _EndsInLetterOrDigit(name):
        return "(%s)%d, %d" % (name, x, y)
    return "%s(%d, %d)" % (name, x, y)


class MapTextToolTip(ui.Window):
    def __init__(self):
        ui.Window.__init__(self)

        textLine = ui.TextLine()
        textLine.SetParent(self)
        textLine.SetOutline()
        textLine.SetHorizontalAlignRight()
        textLine.Show()
        self.textLine = textLine

    def __del__(self):
        ui.Window.__del__(self)

    def SetText(self, text):
        self.textLine.SetText(text)

    def SetTooltipPosition(self, PosX, PosY):
        # Right-aligned text ends at its x except under the Arabic code page, which draws it
        # from there: that branch moves the line by the text's own width.
        if localeInfo.IsARABIC():
            (w, h) = self.textLine.GetTextSize()
            self.textLine.SetPosition(PosX - w - 5, PosY)
        else:
            self.textLine.SetPosition(PosX - 5, PosY)

    def SetTextColor(self, TextColor):
        self.textLine.SetPackedFontColor(TextColor)

    def GetTextSize(self):
        return self.textLine.GetTextSize()


if app.QEL_ENABLE_BOSS_ICON_IN_MAP:
    class MapTextToolTip2(ui.ThinBoard):
        PADDING = 16

        def __init__(self):
            ui.ThinBoard.__init__(self)
            self.SetSize(150, 45)
            self.__Load()

        def __Load(self):
            self.__Destroy()
            self.textLine = self.__MakeLine(5)
            self.textLine2 = self.__MakeLine(25)

        def __MakeLine(self, y):
            textLine = ui.TextLine()
            textLine.SetParent(self)
            textLine.SetHorizontalAlignCenter()
            textLine.SetWindowHorizontalAlignCenter()
            textLine.SetOutline()
            textLine.SetPosition(0, y)
            textLine.Show()
            return textLine

        def __Destroy(self):
            self.textLine = None
            self.textLine2 = None

        def __del__(self):
            ui.ThinBoard.__del__(self)
            self.__Destroy()

        def SetText(self, text):
            self.textLine.SetText(text)
            self.__AutoResize()

        def SetText2(self, text):
            self.textLine2.SetText(text)
            self.__AutoResize()

        def SetTextColor(self, TextColor):
            self.textLine.SetPackedFontColor(TextColor)

        def SetTextColor2(self, TextColor):
            self.textLine2.SetPackedFontColor(TextColor)

        def __AutoResize(self):
            (w1, h1) = self.textLine.GetTextSize()
            (w2, h2) = self.textLine2.GetTextSize()
            width = max(w1, w2) + self.PADDING * 2
            if width < 60:
                width = 60
            height = 45 if w2 > 0 else 28
            self.SetSize(width, height)


class AtlasWindow(ui.ScriptWindow):
    class AtlasRenderer(ui.Window):
        def __init__(self):
            ui.Window.__init__(self)
            self.AddFlag("not_pick")

        def OnUpdate(self):
            miniMap.UpdateAtlas()

        def OnRender(self):
            (x, y) = self.GetGlobalPosition()
            miniMap.RenderAtlas(float(x), float(y))

        def ShowAtlas(self):
            miniMap.ShowAtlas()

        def HideAtlas(self):
            miniMap.HideAtlas()

    def __init__(self):
        self.tooltipInfo = MapTextToolTip()
        self.tooltipInfo.Hide()
        self.infoGuildMark = ui.MarkBox()
        self.infoGuildMark.Hide()
        self.AtlasMainWindow = None
        self.board = 0
        if app.QEL_ENABLE_BOSS_ICON_IN_MAP:
            self.tooltipInfoEx = MapTextToolTip2()
            self.tooltipInfoEx.Hide()
            self.lastMousePosition = None

        ui.ScriptWindow.__init__(self)

    def __del__(self):
        ui.ScriptWindow.__del__(self)

    def LoadWindow(self):
        try:
            pyScrLoader = ui.PythonScriptLoader()
            pyScrLoader.LoadScriptFile(self, "UIScript/AtlasWindow.py")
        except BaseException:
            import exception
            exception.Abort("AtlasWindow.LoadWindow.LoadScript")

        try:
            self.board = self.GetChild("board")
        except BaseException:
            import exception
            exception.Abort("AtlasWindow.LoadWindow.BindObject")

        self.AtlasMainWindow = self.AtlasRenderer()
        self.board.SetCloseEvent(ui.__mem_func__(self.Hide))
        self.AtlasMainWindow.SetParent(self.board)
        self.AtlasMainWindow.SetPosition(7, 30)
        self.tooltipInfo.SetParent(self.board)
        self.infoGuildMark.SetParent(self.board)
        if app.QEL_ENABLE_BOSS_ICON_IN_MAP:
            self.tooltipInfoEx.SetParent(self.board)
        self.SetPosition(wndMgr.GetScreenWidth() - 136 - 256 - 10, 0)
        if app.ENABLE_MINIMAP_TELEPORT_CLICK:
            self.board.SetOnMouseLeftButtonUpEvent(ui.__mem_func__(self.OnMouseLeftButtonUpEvent))
        self.Hide()

        miniMap.RegisterAtlasWindow(self)

    def SetMapName(self, mapName):
        if app.GetDefaultCodePage() != 949:
            return
        try:
            self.board.SetTitleName(localeInfo.MINIMAP_ZONE_NAME_DICT[mapName])
        except Exception:
            pass

    def __QueryAtlas(self, mouseX, mouseY):
        info = miniMap.GetAtlasInfo(mouseX, mouseY)
        if app.QEL_ENABLE_BOSS_ICON_IN_MAP:
            return tuple(info)
        return tuple(info[:6]) + (0, 0)

    if app.ENABLE_MINIMAP_TELEPORT_CLICK:
        def OnMouseLeftButtonUpEvent(self):
            (mouseX, mouseY) = wndMgr.GetMousePosition()
            (bFind, sName, iPosX, iPosY, dwTextColor, dwGuildID, iRegenTime, bIsBoss) = \
                self.__QueryAtlas(mouseX, mouseY)
            if not chr.IsGameMaster(player.GetMainCharacterIndex()):
                return
            net.SendChatPacket("/goto {} {}".format(iPosX, iPosY))

    @ui.WindowDestroy
    def Destroy(self):
        miniMap.UnregisterAtlasWindow()
        self.ClearDictionary()
        self.AtlasMainWindow = None
        self.tooltipInfo = None
        if app.QEL_ENABLE_BOSS_ICON_IN_MAP:
            self.tooltipInfoEx = None
        self.infoGuildMark = None
        self.board = None

    def OnUpdate(self):
        if not self.tooltipInfo:
            return
        if not self.infoGuildMark:
            return

        self.infoGuildMark.Hide()
        self.tooltipInfo.Hide()

        if app.QEL_ENABLE_BOSS_ICON_IN_MAP and self.tooltipInfoEx.IsShow():
            if tuple(wndMgr.GetMousePosition()) != self.lastMousePosition:
                self.tooltipInfoEx.Hide()
                self.lastMousePosition = None

        if not self.board.IsIn():
            return

        (mouseX, mouseY) = wndMgr.GetMousePosition()
        (bFind, sName, iPosX, iPosY, dwTextColor, dwGuildID, iRegenTime, bIsBoss) = \
            self.__QueryAtlas(mouseX, mouseY)
        if not bFind:
            return

        if sName == "empty_guild_area":
            sName = localeInfo.GUILD_EMPTY_AREA

        (x, y) = self.GetGlobalPosition()

        if app.QEL_ENABLE_BOSS_ICON_IN_MAP and bIsBoss:
            self.__ShowBossPanel(sName, iPosX, iPosY, dwTextColor, iRegenTime, mouseX - x, mouseY - y)
            self.lastMousePosition = (mouseX, mouseY)
        else:
            self.tooltipInfo.SetText(_PositionText(sName, iPosX, iPosY))
            self.tooltipInfo.SetTooltipPosition(mouseX - x, mouseY - y)
            self.tooltipInfo.SetTextColor(dwTextColor)
            self.tooltipInfo.Show()
            self.tooltipInfo.SetTop()

        if dwGuildID != 0:
            (textWidth, textHeight) = self.tooltipInfo.GetTextSize()
            self.infoGuildMark.SetIndex(dwGuildID)
            self.infoGuildMark.SetPosition(mouseX - x - textWidth - 18 - 5, mouseY - y)
            self.infoGuildMark.Show()

    def __ShowBossPanel(self, name, posX, posY, color, regenTime, pointX, pointY):
        panel = self.tooltipInfoEx
        panel.SetText("%s (%d, %d)" % (name, posX, posY))
        if regenTime > 0:
            panel.SetText2(localeInfo.MINIMAP_BOSS_RESPAWN % localeInfo.SecondToDHMS(regenTime))
        else:
            panel.SetText2("")
        panel.SetTextColor(color)
        panel.SetPosition(pointX - (5 + panel.GetWidth()), pointY - (5 + panel.GetHeight()))
        panel.Show()
        panel.SetTop()
        self.tooltipInfo.Hide()

    def Hide(self):
        if self.AtlasMainWindow:
            self.AtlasMainWindow.HideAtlas()
            self.AtlasMainWindow.Hide()
        ui.ScriptWindow.Hide(self)

    def Show(self):
        if self.AtlasMainWindow:
            (bGet, iSizeX, iSizeY) = miniMap.GetAtlasSize()
            if bGet:
                self.SetSize(iSizeX + 15, iSizeY + 38)
                if localeInfo.IsARABIC():
                    self.board.SetPosition(iSizeX + 15, 0)
                self.board.SetSize(iSizeX + 15, iSizeY + 38)
                self.AtlasMainWindow.ShowAtlas()
                self.AtlasMainWindow.Show()
        ui.ScriptWindow.Show(self)

    def SetCenterPositionAdjust(self, x, y):
        self.SetPosition((wndMgr.GetScreenWidth() - self.GetWidth()) // 2 + x,
                         (wndMgr.GetScreenHeight() - self.GetHeight()) // 2 + y)

    def OnPressEscapeKey(self):
        self.Hide()
        return True


class MiniMap(ui.ScriptWindow):
    CANNOT_SEE_INFO_MAP_DICT = {
        "varek2_map_monkeydungeon": False,
        "varek2_map_monkeydungeon_02": False,
        "varek2_map_monkeydungeon_03": False,
        "varek2_map_devilsCatacomb": False,
    }

    KILL_BAR_COOLTIME = 4.0
    KILL_BAR_MOVE_SPEED = 3.0
    KILL_BAR_MOVE_DISTANCE = 33.0
    KILL_BAR_MAX_ITEM = 5

    KILL_BAR_RACE = {
        0: "|Eemoji/warrior_m|e",
        1: "|Eemoji/assassin_w|e",
        2: "|Eemoji/sura_m|e",
        3: "|Eemoji/shaman_w|e",
        4: "|Eemoji/warrior_w|e",
        5: "|Eemoji/assassin_m|e",
        6: "|Eemoji/sura_w|e",
        7: "|Eemoji/shaman_m|e",
    }

    KILL_BAR_WEAPON_TYPE = {
        255: "|Ekill_bar/fist|e",
        0: "|Ekill_bar/sword|e",
        1: "|Ekill_bar/dagger|e",
        2: "|Ekill_bar/bow|e",
        3: "|Ekill_bar/twohand|e",
        4: "|Ekill_bar/bell|e",
        5: "|Ekill_bar/fan|e",
    }

    def __init__(self):
        ui.ScriptWindow.__init__(self)
        self.__Initialize()

        miniMap.Create()
        miniMap.SetScale(2.0)

        self.AtlasWindow = AtlasWindow()
        self.AtlasWindow.LoadWindow()
        self.AtlasWindow.Hide()

        self.tooltipMiniMapOpen = self.__MakeToolTip(localeInfo.MINIMAP)
        self.tooltipMiniMapClose = self.__MakeToolTip(localeInfo.UI_CLOSE)
        self.tooltipScaleUp = self.__MakeToolTip(localeInfo.MINIMAP_INC_SCALE)
        self.tooltipScaleDown = self.__MakeToolTip(localeInfo.MINIMAP_DEC_SCALE)
        self.tooltipAtlasOpen = self.__MakeToolTip(localeInfo.MINIMAP_SHOW_AREAMAP)
        if not miniMap.IsAtlas():
            self.tooltipAtlasOpen.SetText(localeInfo.MINIMAP_CAN_NOT_SHOW_AREAMAP)

        self.tooltipInfo = MapTextToolTip()
        self.tooltipInfo.Show()

        self.mapName = ""
        self.isLoaded = 0
        self.canSeeInfo = True

    def __del__(self):
        miniMap.Destroy()
        ui.ScriptWindow.__del__(self)

    def __Initialize(self):
        self.positionInfo = 0
        self.observerCount = 0

        self.OpenWindow = 0
        self.CloseWindow = 0
        self.ScaleUpButton = 0
        self.ScaleDownButton = 0
        self.MiniMapHideButton = 0
        self.MiniMapShowButton = 0
        self.AtlasShowButton = 0

        self.tooltipMiniMapOpen = 0
        self.tooltipMiniMapClose = 0
        self.tooltipScaleUp = 0
        self.tooltipScaleDown = 0
        self.tooltipAtlasOpen = 0
        self.tooltipInfo = None
        self.serverInfo = None
        self.KillList = []

    @staticmethod
    def __MakeToolTip(text):
        toolTip = MapTextToolTip()
        toolTip.SetText(text)
        toolTip.Show()
        return toolTip

    def SetMapName(self, mapName):
        self.mapName = mapName
        self.AtlasWindow.SetMapName(mapName)

        if mapName in self.CANNOT_SEE_INFO_MAP_DICT:
            self.canSeeInfo = False
            self.HideMiniMap()
            self.tooltipMiniMapOpen.SetText(localeInfo.MINIMAP_CANNOT_SEE)
        else:
            self.canSeeInfo = True
            self.ShowMiniMap()
            self.tooltipMiniMapOpen.SetText(localeInfo.MINIMAP)

    def Show(self):
        self.__LoadWindow()
        ui.ScriptWindow.Show(self)

    def __LoadWindow(self):
        if self.isLoaded == 1:
            return
        self.isLoaded = 1

        try:
            pyScrLoader = ui.PythonScriptLoader()
            if localeInfo.IsARABIC():
                pyScrLoader.LoadScriptFile(self, uiScriptLocale.LOCALE_UISCRIPT_PATH + "Minimap.py")
            else:
                pyScrLoader.LoadScriptFile(self, "UIScript/MiniMap.py")
        except BaseException:
            import exception
            exception.Abort("MiniMap.LoadWindow.LoadScript")

        try:
            self.__BindObjects()
        except BaseException:
            import exception
            exception.Abort("MiniMap.LoadWindow.Bind")

        if constInfo.MINIMAP_POSITIONINFO_ENABLE == 0:
            self.positionInfo.Hide()

        self.serverInfo.SetText(net.GetServerInfo())
        self.ScaleUpButton.SetEvent(ui.__mem_func__(self.ScaleUp))
        self.ScaleDownButton.SetEvent(ui.__mem_func__(self.ScaleDown))
        self.MiniMapHideButton.SetEvent(ui.__mem_func__(self.HideMiniMap))
        self.MiniMapShowButton.SetEvent(ui.__mem_func__(self.ShowMiniMap))

        # The atlas button only ever works when the first map shown had an atlas.
        if miniMap.IsAtlas():
            self.AtlasShowButton.SetEvent(ui.__mem_func__(self.ToggleAtlasWindow))

        self.RefreshTooltipPosition()
        self.ShowMiniMap()

    def __BindObjects(self):
        self.OpenWindow = self.GetChild("OpenWindow")
        self.MiniMapWindow = self.GetChild("MiniMapWindow")
        self.ScaleUpButton = self.GetChild("ScaleUpButton")
        self.ScaleDownButton = self.GetChild("ScaleDownButton")
        self.MiniMapHideButton = self.GetChild("MiniMapHideButton")
        self.AtlasShowButton = self.GetChild("AtlasShowButton")
        self.CloseWindow = self.GetChild("CloseWindow")
        self.MiniMapShowButton = self.GetChild("MiniMapShowButton")
        self.positionInfo = self.GetChild("PositionInfo")
        self.observerCount = self.GetChild("ObserverCount")
        self.serverInfo = self.GetChild("ServerInfo")
        self.Time = self.GetChild("Time")
        self.Button1 = self.GetChild("Button_1")
        self.Button2 = self.GetChild("Button_2")
        self.Button3 = self.GetChild("Button_3")
        self.Button4 = self.GetChild("Button_4")
        self.Button5 = self.GetChild("Button_5")

        buttons = (self.Button1, self.Button2, self.Button3, self.Button4, self.Button5)
        if not constInfo.QEL_ENABLE_MINI_MAP_BUTTONS:
            for button in buttons:
                button.Hide()
            return
        events = (self.Button_1, self.Button_2, self.Button_3, self.Button_4, self.Button_5)
        for button, event in zip(buttons, events):
            button.SetEvent(ui.__mem_func__(event))

    def __ButtonToolTipPairs(self):
        return ((self.MiniMapShowButton, self.tooltipMiniMapOpen),
                (self.MiniMapHideButton, self.tooltipMiniMapClose),
                (self.ScaleUpButton, self.tooltipScaleUp),
                (self.ScaleDownButton, self.tooltipScaleDown),
                (self.AtlasShowButton, self.tooltipAtlasOpen))

    def RefreshTooltipPosition(self):
        for button, toolTip in self.__ButtonToolTipPairs():
            if button and toolTip:
                (x, y) = button.GetGlobalPosition()
                toolTip.SetTooltipPosition(x, y)

    @ui.WindowDestroy
    def Destroy(self):
        self.HideMiniMap()

        if self.AtlasWindow:
            self.AtlasWindow.Destroy()
            self.AtlasWindow = None

        self.ClearDictionary()
        self.__Initialize()

    def UpdateCurrentChannel(self, channelID):
        parts = net.GetServerInfo().split(",")
        # The login phase stores "server, channel"; any other text is left as it is rather
        # than rewritten into something the next channel message could not split.
        if len(parts) != 2:
            import dbg
            dbg.TraceError("MiniMap.UpdateCurrentChannel: server information without one comma")
            return
        serverName = parts[0]
        channelText = TextColor("CH-{}".format(channelID), "FFffFF")
        net.SetServerInfo("{}, {}".format(serverName, channelText))
        if self.serverInfo:
            self.serverInfo.SetText(net.GetServerInfo())

    def UpdateObserverCount(self, observerCount):
        if not self.observerCount:
            return
        if observerCount > 0:
            self.observerCount.Show()
        else:
            self.observerCount.Hide()
        self.observerCount.SetText(localeInfo.MINIMAP_OBSERVER_COUNT % observerCount)

    def OnUpdate(self):
        (x, y, z) = player.GetMainCharacterPosition()
        miniMap.Update(x, y)

        self.__UpdatePositionText(x / 100.0, y / 100.0)

        if getattr(self, "Time", None):
            self.Time.SetText(time.strftime("%Y.%m.%d %H:%M:%S"))

        if self.tooltipInfo:
            self.__UpdateMapToolTip()

        for button, toolTip in self.__ButtonToolTipPairs():
            if not (button and toolTip):
                continue
            if button.IsIn():
                toolTip.Show()
            else:
                toolTip.Hide()

        if self.KillList:
            self.__UpdateKillBar()

    def __UpdatePositionText(self, x, y):
        if not self.positionInfo:
            return
        if localeInfo.IsARABIC():
            self.positionInfo.SetText("%.0f, %.0f" % (x, y))
        else:
            self.positionInfo.SetText("(%.0f, %.0f)" % (x, y))

    def __UpdateMapToolTip(self):
        mapArea = getattr(self, "MiniMapWindow", None)
        if not mapArea or not mapArea.IsIn():
            self.tooltipInfo.Hide()
            return

        (mouseX, mouseY) = wndMgr.GetMousePosition()
        (bFind, sName, iPosX, iPosY, dwTextColor) = miniMap.GetInfo(mouseX, mouseY)
        if bFind == 0:
            self.tooltipInfo.Hide()
            return

        if not self.canSeeInfo:
            text = "%s(%s)" % (sName, localeInfo.UI_POS_UNKNOWN)
        else:
            text = _PositionText(sName, iPosX, iPosY)

        self.tooltipInfo.SetText(text)
        self.tooltipInfo.SetTooltipPosition(mouseX - 5, mouseY)
        self.tooltipInfo.SetTextColor(dwTextColor)
        self.tooltipInfo.Show()

    def __UpdateKillBar(self):
        self.KillList = [entry for entry in self.KillList if entry["CoolTime"] > app.GetTime()]

        for entry in self.KillList:
            board = entry["ThinBoard"]
            (x, y) = board.GetLocalPosition()
            if entry["MOVE_X"] > 0.0:
                x -= self.KILL_BAR_MOVE_SPEED
                board.SetPosition(x, y)
                entry["MOVE_X"] -= self.KILL_BAR_MOVE_SPEED
            if entry["MOVE_Y"] > 0.0:
                board.SetPosition(x, y + self.KILL_BAR_MOVE_SPEED)
                entry["MOVE_Y"] -= self.KILL_BAR_MOVE_SPEED

    def OnRender(self):
        (x, y) = self.GetGlobalPosition()
        miniMap.Render(float(x + 4.0), float(y + 5.0))

    def RepositionKillBar(self, obj):
        obj["MOVE_Y"] += self.KILL_BAR_MOVE_DISTANCE
        return obj

    def AddKillInfo(self, killer, victim, killer_race, victim_race, weapon_type):
        if len(self.KillList) >= self.KILL_BAR_MAX_ITEM:
            self.KillList.sort(key=lambda entry: entry["CoolTime"], reverse=True)
            del self.KillList[-1]

        if self.KillList:
            self.KillList = [self.RepositionKillBar(entry) for entry in self.KillList]

        board = ui.ThinBoard("TOP_MOST")
        board.SetSize(155, 10)
        (gx, gy) = self.GetGlobalPosition()
        board.SetPosition(gx + 10, gy + 285)
        board.Show()

        text = ui.TextLine()
        text.SetText("%s %s %s %s %s" % (
            self.KILL_BAR_RACE.get(int(killer_race), ""),
            killer,
            self.KILL_BAR_WEAPON_TYPE.get(int(weapon_type), self.KILL_BAR_WEAPON_TYPE[255]),
            victim,
            self.KILL_BAR_RACE.get(int(victim_race), "")))
        text.SetParent(board)
        text.SetWindowHorizontalAlignCenter()
        text.SetWindowVerticalAlignCenter()
        text.SetHorizontalAlignCenter()
        text.SetVerticalAlignCenter()
        text.Show()

        self.KillList.append({
            "ThinBoard": board,
            "TextLine": text,
            "CoolTime": app.GetTime() + self.KILL_BAR_COOLTIME,
            "MOVE_X": self.KILL_BAR_MOVE_DISTANCE,
            "MOVE_Y": 0.0,
        })

    def Close(self):
        self.HideMiniMap()

    def HideMiniMap(self):
        miniMap.Hide()
        if self.OpenWindow:
            self.OpenWindow.Hide()

        interface = constInfo.GetInterfaceInstance()
        if interface:
            interface.MiniMapHideWindow()

        if localeInfo.IsARABIC():
            self.SetPosition(wndMgr.GetScreenWidth() - 36, 0)
            self.RefreshTooltipPosition()

        if self.CloseWindow:
            self.CloseWindow.Show()

    def ShowMiniMap(self):
        if not self.canSeeInfo:
            return

        # The map name can arrive before the first Show has loaded the frames.
        if self.CloseWindow:
            self.CloseWindow.Hide()

        interface = constInfo.GetInterfaceInstance()
        if interface:
            interface.MiniMapShowWindow()

        if localeInfo.IsARABIC():
            self.SetPosition(wndMgr.GetScreenWidth() - 136, 0)
            self.RefreshTooltipPosition()

        miniMap.Show()
        if self.OpenWindow:
            self.OpenWindow.Show()

    def isShowMiniMap(self):
        return miniMap.isShow()

    def ScaleUp(self):
        miniMap.ScaleUp()

    def ScaleDown(self):
        miniMap.ScaleDown()

    def ShowAtlas(self):
        if not miniMap.IsAtlas():
            return
        if not self.AtlasWindow.IsShow():
            self.AtlasWindow.Show()

    def ToggleAtlasWindow(self):
        if not miniMap.IsAtlas():
            return
        if self.AtlasWindow.IsShow():
            self.AtlasWindow.Hide()
        else:
            self.AtlasWindow.Show()

    if constInfo.QEL_ENABLE_MINI_MAP_BUTTONS:
        def Button_1(self):
            if not app.QEL_ENABLE_GLOBAL_RANK_SYSTEM:
                return
            interface = constInfo.GetInterfaceInstance()
            if interface:
                interface.OpenRank()

        def Button_2(self):
            if not app.QEL_ENABLE_EXTENDED_BATTLE_PASS:
                return
            interface = constInfo.GetInterfaceInstance()
            if interface:
                interface.ToggleBattlePassExtended()
            else:
                self.Close()

        def Button_3(self):
            if not app.QEL_ENABLE_BIOLOG_SYSTEM:
                return
            interface = constInfo.GetInterfaceInstance()
            if interface:
                interface.OpenBiologWindow()

        def Button_4(self):
            if not app.QEL_ENABLE_TELEPORT_DUNGEON:
                return
            interface = constInfo.GetInterfaceInstance()
            if not interface:
                self.Close()
                return
            dungeonInfo = getattr(interface, "wndDungeonInfo", None)
            if not dungeonInfo:
                return
            if dungeonInfo.IsShow():
                dungeonInfo.Close()
            else:
                dungeonInfo.Open()

        def Button_5(self):
            if not app.QEL_ENABLE_RANGE_NPC_SYSTEM:
                return
            interface = constInfo.GetInterfaceInstance()
            if interface:
                interface.OpenRangeShop()
            else:
                self.Close()
