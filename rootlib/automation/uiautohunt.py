"""The automatic hunting panel: the player starts and stops the hunt the game server carries
out, sets the hunt range and the range limit, chooses whether hunting resumes after an automatic
re-login, and sees the remaining auto-hunt time, the hunting time and the server's hunt log."""
import ui
import constInfo
import localeInfo
import uiToolTip
import player
import miniMap
import chat
import net
import app
import chr
# Beside the body's modules: the log line of a locale text that takes no values, and the abort of
# a layout that cannot be built.
import dbg
import exception

RANGE_CIRCLE = 60.0
# Maps on which the server does not hunt for the player.
_EXCLUDED_MAPS = ("varek2_map_e1", "varek2_map_capedragonhead", "season1/varek2_map_sungzi", "varek2_map_mt_thunder")
# Two start presses closer than this end the hunt instead.
_START_SPACING = 2
# Items of constInfo.AUTO_LOGIN_DATA this window keeps.
_HUNTING = 4
_RESTARTED = 5
_DISTANCE_LIMIT = 8
_RANGE = 9


def _Data():
    return constInfo.AUTO_LOGIN_DATA


_refusedTexts = set()


def _Formatted(text, values):
    # The texts come from the locale files: one that does not take the values is shown as it
    # stands, with one log line, rather than failing every frame.
    try:
        return text % values
    except (TypeError, ValueError):
        if text not in _refusedTexts:
            _refusedTexts.add(text)
            dbg.TraceError("uiAutoHunt: the text %r does not take %r" % (text, values))
        return text


class Window(ui.ScriptWindow):

    def __init__(self):
        ui.ScriptWindow.__init__(self)
        self.sliderBar = None
        self.distanceToolTip = None
        self.isLoaded = False
        self.__children = self.__FreshState()
        self.__LoadWindow()

    def __del__(self):
        ui.ScriptWindow.__del__(self)

    @staticmethod
    def __FreshState():
        return {"elapsedTime": 0, "StartTimes": 0, "mobRange": RANGE_CIRCLE}

    def Destroy(self):
        if getattr(self, "menzilYazi", None):
            self.menzilYazi.Hide()
        if self.sliderBar:
            self.sliderBar.Hide()
        self.ClearDictionary()
        self.__children = self.__FreshState()

    def Open(self):
        self.RestoreSettings()
        self.Refresh()
        self.Show()
        self.sliderBar.Show()
        self.menzilYazi.Show()
        self.SetTop()

    def Close(self):
        if not self.IsActive():
            miniMap.SetAutoHuntRangeStatus(False)
        self.Hide()

    def Hide(self):
        # The base constructor hides the window before any of its widgets exist.
        if getattr(self, "sliderBar", None):
            self.sliderBar.Hide()
        if getattr(self, "menzilYazi", None):
            self.menzilYazi.Hide()
        if getattr(self, "distanceToolTip", None):
            self.distanceToolTip.HideToolTip()
        ui.ScriptWindow.Hide(self)

    def OnPressEscapeKey(self):
        self.Close()
        return True

    def IsActive(self):
        return self.__children.get("activeStatus", False)

    def SetStatus(self, status):
        self.__children["activeStatus"] = status
        miniMap.SetAutoHuntStatus(status)
        if not status:
            miniMap.SetAutoHuntRangeStatus(_Data()[_DISTANCE_LIMIT] == 1)
        self.Refresh()

    def RefreshLog(self, arg, value):
        if arg == "stone":
            self.detailTextValue1.SetText(value)

    @staticmethod
    def __SliderPosition(mobRange):
        return (1.0 / RANGE_CIRCLE) * mobRange if mobRange > 0 else 0.0

    def Refresh(self):
        mobRange = self.__children["mobRange"]
        self.sliderBar.SetSliderPos(self.__SliderPosition(mobRange))
        miniMap.SetAutoHuntRange(mobRange)
        active = self.IsActive()
        self.sliderBar.SetEvent(ui.__mem_func__(self.EmptyFunc) if active else ui.__mem_func__(self.__OnChangeRange))
        if active:
            self.startBtn.Down()
            self.stopBtn.SetUp()
        else:
            self.stopBtn.Down()
            self.startBtn.SetUp()

    def RestoreSettings(self):
        if _Data()[_RANGE] != 0:
            self.__children["mobRange"] = _Data()[_RANGE]
        self.ClickDistanceTypeBtn(_Data()[_DISTANCE_LIMIT], True)
        self.ClickAutoLoginBtn(1 if constInfo.AUTO_LOGIN else 0, True)

    def RefreshAutoLogin(self):
        if not constInfo.AUTO_LOGIN:
            return
        if self.IsShow() and self.IsActive():
            return
        self.__children["mobRange"] = _Data()[_RANGE]
        miniMap.SetAutoHuntRange(_Data()[_RANGE])
        self.sliderBar.SetSliderPos((1.0 / RANGE_CIRCLE) * _Data()[_RANGE])
        self.ClickAutoLoginBtn(1 if constInfo.AUTO_LOGIN else 0)
        self.ClickDistanceTypeBtn(_Data()[_DISTANCE_LIMIT])
        if _Data()[_HUNTING] == 1:
            self.__StartBtn2()
            _Data()[_RESTARTED] = 1

    def __ShowSetting(self, on, offButton, onButton):
        if on:
            onButton.Down()
            offButton.SetUp()
        else:
            offButton.Down()
            onButton.SetUp()

    def ClickAutoLoginBtn(self, type, silent=False):
        if self.IsActive():
            if not silent:
                chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.AUTO_TOOLTIP_LINE12)
            self.__ShowSetting(constInfo.AUTO_LOGIN, self.autoLoginBtn, self.autoLoginBtn2)
            return
        if type == 1 and not player.CheckAffect(chr.NEW_AFFECT_AUTO_HUNT, 0):
            chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.AUTO_HUNT_NO_AFFECT)
            self.__ShowSetting(False, self.autoLoginBtn, self.autoLoginBtn2)
            return
        constInfo.AUTO_LOGIN = type == 1
        self.__ShowSetting(type == 1, self.autoLoginBtn, self.autoLoginBtn2)

    def ClickDistanceTypeBtn(self, type, silent=False):
        if self.IsActive():
            if not silent:
                chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.AUTO_TOOLTIP_LINE12)
            self.__ShowSetting(_Data()[_DISTANCE_LIMIT] == 1, self.distanceBtn, self.distanceBtn2)
            return
        if type == 0:
            self.__ShowSetting(False, self.distanceBtn, self.distanceBtn2)
            net.SendChatPacket("/auto_hunt distance 0")
            _Data()[_DISTANCE_LIMIT] = 0
            miniMap.SetAutoHuntRangeStatus(False)
            return
        self.__ShowSetting(True, self.distanceBtn, self.distanceBtn2)
        net.SendChatPacket("/auto_hunt distance 1")
        _Data()[_DISTANCE_LIMIT] = 1
        miniMap.UpdateAutoHuntPosition()
        miniMap.SetAutoHuntRangeStatus(True)
        miniMap.SetAutoHuntRange(self.__children["mobRange"])

    def OnUpdate(self):
        seconds = self.__children["elapsedTime"]
        if self.IsActive() and "startTime" in self.__children:
            seconds += app.GetTime() - self.__children["startTime"]
        self.detailTextValue3.SetText(localeInfo.SecondToDHMSHunt(seconds))
        self.__OtoAvKalanGuncelle()
        self.__MenzilYaziGuncelle()

    def EmptyFunc(self):
        pass

    def __LoadWindow(self):
        if self.isLoaded:
            return
        self.isLoaded = True
        try:
            ui.PythonScriptLoader().LoadScriptFile(self, "UIScript/autohunt.py")
        except BaseException:
            exception.Abort("uiAutoHunt.__LoadWindow.LoadObject")
        try:
            self.board = self.GetChild("board")
            self.startBtn = self.GetChild("startBtn")
            self.stopBtn = self.GetChild("stopBtn")
            self.autoLoginBtn = self.GetChild("AutoLoginBtn")
            self.autoLoginBtn2 = self.GetChild("AutoLoginBtn2")
            self.distanceBtn = self.GetChild("DistanceBtn")
            self.distanceBtn2 = self.GetChild("DistanceBtn2")
            self.detailTextValue1 = self.GetChild("detailTextValue1")
            self.detailTextValue3 = self.GetChild("detailTextValue3")
            self.kalanBaslik = self.GetChild("settingsTitle2")
        except BaseException:
            exception.Abort("uiAutoHunt.__LoadWindow.BindObject")

        if app.QEL_ENABLE_ANIMATED_WINDOW:
            self.AddFlag("animate_right")

        self.board.SetCloseEvent(self.Close)
        self.startBtn.SetEvent(self.__StartBtn2)
        self.stopBtn.SetEvent(self.__StopBtn)
        self.autoLoginBtn.SetEvent(ui.__mem_func__(self.ClickAutoLoginBtn), 0)
        self.autoLoginBtn.Down()
        self.autoLoginBtn2.SetEvent(ui.__mem_func__(self.ClickAutoLoginBtn), 1)
        self.distanceBtn.SetEvent(ui.__mem_func__(self.ClickDistanceTypeBtn), 0)
        self.distanceBtn.Down()
        self.distanceBtn2.SetEvent(ui.__mem_func__(self.ClickDistanceTypeBtn), 1)

        toolTip = uiToolTip.ToolTip(10)
        line = toolTip.AppendTextLine(localeInfo.AUTO_TOOLTIP_DISTANCE_INFO)
        width = line.GetTextSize()[0]
        toolTip.toolTipWidth = width + 30
        line.SetPosition((width + 30) // 2, 12)
        toolTip.ResizeToolTip()
        toolTip.HideToolTip()
        self.distanceToolTip = toolTip
        self.distanceBtn2.SetShowToolTipEvent(ui.__mem_func__(self.__ShowDistanceToolTip))
        self.distanceBtn2.SetHideToolTipEvent(ui.__mem_func__(self.__HideDistanceToolTip))

        slider = ui.SliderBarHunt()
        slider.SetParent(self)
        slider.SetPosition(-1, 122)
        slider.SetWindowHorizontalAlignCenter()
        slider.SetEvent(ui.__mem_func__(self.__OnChangeRange))
        slider.Hide()
        self.sliderBar = slider

        text = ui.TextLine()
        text.SetParent(self)
        text.SetPosition(0, 121)
        text.SetWindowHorizontalAlignCenter()
        text.SetHorizontalAlignCenter()
        text.SetOutline()
        text.SetPackedFontColor(0xFFFFD24D)
        text.Hide()
        self.menzilYazi = text

    def __StartBtn2(self):
        import background
        if background.GetCurrentMapName().lower() in _EXCLUDED_MAPS:
            chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.S105(
                "S105_OTOAV_HARITA_YOK", "Bu haritada otomatik av kullan\u0131lamaz."))
            self.Refresh()
            return
        if self.__children["StartTimes"] > app.GetTime():
            chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.FAST_MOVE_TIME)
            net.SendChatPacket("/auto_hunt end")
            self.Refresh()
            return
        self.__children["StartTimes"] = app.GetTime() + _START_SPACING
        self.__StartBtn()

    def __StartBtn(self):
        if not player.CheckAffect(chr.NEW_AFFECT_AUTO_HUNT, 0):
            chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.AUTO_HUNT_NO_AFFECT)
            self.Refresh()
            return
        _Data()[_HUNTING] = 1
        if self.IsActive():
            self.Refresh()
            return
        mobRange = int(self.__children["mobRange"])
        self.__children["startTime"] = app.GetTime()
        _Data()[_RANGE] = mobRange
        net.SendChatPacket("/auto_hunt start empty empty %d" % mobRange)
        self.Refresh()

    def __StopBtn(self):
        _Data()[_HUNTING] = 0
        if not self.IsActive():
            self.Refresh()
            return
        net.SendChatPacket("/auto_hunt end")
        if "startTime" in self.__children:
            self.__children["elapsedTime"] += app.GetTime() - self.__children.pop("startTime")
        self.Refresh()

    def __OnChangeRange(self):
        if self.IsActive():
            net.SendChatPacket("/auto_hunt end")
            self.Refresh()
            chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.AUTO_TOOLTIP_LINE12)
            return
        mobRange = (1.0 / RANGE_CIRCLE) * (self.sliderBar.GetSliderPos() * RANGE_CIRCLE) * RANGE_CIRCLE
        self.__children["mobRange"] = mobRange
        _Data()[_RANGE] = int(mobRange)
        miniMap.SetAutoHuntRange(mobRange)
        self.sliderBar.SetSliderPos(self.__SliderPosition(mobRange))

    def __OtoAvKalanGuncelle(self):
        end = getattr(constInfo, "OTO_AV_BITIS", 0)
        if end == -1:
            text = localeInfo.S105("S105_OTOAV_SURESIZ", "Kalan S\u00fcre: S\u00fcresiz")
        elif end > 0:
            left = max(end - app.GetGlobalTimeStamp(), 0)
            text = _Formatted(localeInfo.S105("S105_OTOAV_KALAN", "Kalan S\u00fcre: %d G\u00fcn %02d:%02d"),
                              (left // 86400, (left % 86400) // 3600, (left % 3600) // 60))
        else:
            text = localeInfo.S105("S105_OTOAV_SURE_YOK", "Otomatik Av s\u00fcren yok")
        if text != self.__children.get("kalanVarek"):
            self.__children["kalanVarek"] = text
            self.kalanBaslik.SetText(text)

    def __MenzilYaziGuncelle(self):
        distance = int(self.__children.get("mobRange", RANGE_CIRCLE))
        if _Data()[_DISTANCE_LIMIT] == 1:
            text = _Formatted(localeInfo.S105("S105_OTOAV_MENZIL", "< Menzil Ayar\u0131: %d >"), distance)
        else:
            text = _Formatted(localeInfo.S105("S105_OTOAV_MENZIL_KAPALI", "< Menzil Ayar\u0131: %d (Kapal\u0131) >"),
                              distance)
        if text != self.__children.get("menzilVarek"):
            self.__children["menzilVarek"] = text
            self.menzilYazi.SetText(text)

    def __ShowDistanceToolTip(self):
        if self.distanceToolTip:
            self.distanceToolTip.ShowToolTip()

    def __HideDistanceToolTip(self):
        if self.distanceToolTip:
            self.distanceToolTip.HideToolTip()
