import ui
import app
import grp
import net
import chr
import chat
import player
import wndMgr
import uiCommon
import constInfo
import localeInfo
import playerSettingModule

PVP_DUEL_ARENA_COUNT = 8
IMG_DIR = "pvp_duel/"
WINDOW_ALPHA_PERCENT = 0.6

FACE_IMAGE_DICT = {
    playerSettingModule.RACE_WARRIOR_M: "icon/face/warrior_m.tga",
    playerSettingModule.RACE_WARRIOR_W: "icon/face/warrior_w.tga",
    playerSettingModule.RACE_ASSASSIN_M: "icon/face/assassin_m.tga",
    playerSettingModule.RACE_ASSASSIN_W: "icon/face/assassin_w.tga",
    playerSettingModule.RACE_SURA_M: "icon/face/sura_m.tga",
    playerSettingModule.RACE_SURA_W: "icon/face/sura_w.tga",
    playerSettingModule.RACE_SHAMAN_M: "icon/face/shaman_m.tga",
    playerSettingModule.RACE_SHAMAN_W: "icon/face/shaman_w.tga",
}

_ROW_WIDTH = 402
_ROW_HEIGHT = 46
_ROW_GAP = 5
_GAUGE_WIDTH = 123
_GAUGE_HEIGHT = 11
_GAUGE_FRAME_COUNT = 8
_REMOVE_BUTTON_VISUALS = ("d:/quor vuva/ui/public/small_button_01.sub",
                          "d:/quor vuva/ui/public/small_button_02.sub",
                          "d:/quor vuva/ui/public/small_button_03.sub")

PVP_TYPE_LIST = (
    (0, "PVP_TOURNAMENT_ALL_CHARACTER"),
    (1, "PVP_TOURNAMENT_ONLY_WARRIOR"),
    (2, "PVP_TOURNAMENT_ONLY_ASSASSIN"),
    (3, "PVP_TOURNAMENT_ONLY_SURA"),
    (4, "PVP_TOURNAMENT_ONLY_SHAMAN"),
)


class TextToolTip(ui.Window):
    def __init__(self):
        ui.Window.__init__(self, "TOP_MOST")
        self.SetWindowName("TextToolTip")
        textLine = ui.TextLine()
        textLine.SetParent(self)
        textLine.SetHorizontalAlignCenter()
        textLine.SetOutline()
        textLine.Show()
        self.textLine = textLine

    def __del__(self):
        ui.Window.__del__(self)

    def SetText(self, text):
        self.textLine.SetText(text)

    def OnRender(self):
        (mouseX, mouseY) = wndMgr.GetMousePosition()
        self.textLine.SetPosition(mouseX, mouseY - 15)


def _showIf(window, shown):
    if shown and not window.IsShow():
        window.Show()
    elif not shown and window.IsShow():
        window.Hide()


class DuelInfoWindow(ui.Window):
    def __init__(self):
        ui.Window.__init__(self)
        self.Destroy()
        self.__LoadWindow()

    def __del__(self):
        ui.Window.__del__(self)

    def Destroy(self):
        self.children = {}

    def IsGM(self):
        return bool(chr.IsGameMaster(player.GetMainCharacterIndex()))

    def __MakeGauge(self, row, x):
        gauge = ui.AniImageBox()
        gauge.SetParent(row)
        gauge.SetPosition(x, 26)
        gauge.SetSize(_GAUGE_WIDTH, _GAUGE_HEIGHT)
        gauge.isPoisoned = -1
        gauge.curPoint = 0
        gauge.maxPoint = 0
        return gauge

    def __MakeImage(self, row, x, y, image=None):
        box = ui.ExpandedImageBox()
        box.SetParent(row)
        box.AddFlag("not_pick")
        box.SetPosition(x, y)
        if image:
            box.LoadImage(image)
        box.SetAlpha(WINDOW_ALPHA_PERCENT)
        return box

    def __MakeEye(self, avatar, arena, playerIndex):
        eye = ui.Button()
        eye.SetParent(avatar)
        eye.SetPosition(0, 0)
        eye.SetUpVisual(IMG_DIR + "eye.tga")
        eye.SetOverVisual(IMG_DIR + "eye.tga")
        eye.SetDownVisual(IMG_DIR + "eye.tga")
        eye.SAFE_SetEvent(self.SetCameraMode, arena, playerIndex)
        eye.Show()
        return eye

    def __MakeText(self, row, x, y, align, font=None):
        line = ui.TextLine()
        line.SetParent(row)
        line.AddFlag("not_pick")
        line.SetPosition(x, y)
        if align == "right":
            line.SetHorizontalAlignRight()
        elif align == "center":
            line.SetHorizontalAlignCenter()
        else:
            line.SetHorizontalAlignLeft()
        line.SetOutline()
        if font:
            line.SetFontName(font)
        else:
            line.SetDefaultFontName()
        return line

    def __MakeRemoveButton(self, row, arena, playerIndex, place):
        button = ui.Button()
        button.SetParent(row)
        (up, over, down) = _REMOVE_BUTTON_VISUALS
        button.SetUpVisual(up)
        button.SetOverVisual(over)
        button.SetDownVisual(down)
        button.SetText("Remove")
        button.SetPosition(*place(button.GetWidth()))
        button.SAFE_SetEvent(self.RemovePlayer, arena, playerIndex)
        return button

    def __LoadWindow(self):
        self.AddFlag("not_pick")
        isGM = self.IsGM()
        children = self.children
        for i in range(PVP_DUEL_ARENA_COUNT):
            row = ui.Bar()
            row.SetParent(self)
            row.AddFlag("not_pick")
            row.SetPosition(0, i * (_ROW_HEIGHT + _ROW_GAP))
            row.SetSize(_ROW_WIDTH, _ROW_HEIGHT)
            row.SetColor(grp.GenerateColor(0.26666666666666666, 0.26666666666666666, 0.26666666666666666,
                                           WINDOW_ALPHA_PERCENT))
            row.Show()
            children["arenaBar%d" % i] = row

            avatar0 = self.__MakeImage(row, 5, 2)
            children["avatar0%d" % i] = avatar0
            children["avatar0%dCamera" % i] = self.__MakeEye(avatar0, i, 0)
            children["name0%d" % i] = self.__MakeText(row, 53, 7, "left")
            if isGM:
                children["removeBtn0%d" % i] = self.__MakeRemoveButton(
                    row, i, 0, lambda width: (_ROW_WIDTH // 2 - width - 40, 5))
            children["gauge0%d" % i] = self.__MakeGauge(row, 53)
            children["score0%d" % i] = self.__MakeText(row, 176, 5, "right", "Tahoma:18")

            loading = self.__MakeImage(row, 181, 1, IMG_DIR + "loading.tga")
            loading.rotation = 0
            children["loadingImage%d" % i] = loading
            second = self.__MakeText(row, 201, 14, "center", "Tahoma:15")
            second.SetText("10")
            second.second = 0
            children["loadingSecond%d" % i] = second
            vs = self.__MakeImage(row, 181, 1, IMG_DIR + "vs.tga")
            children["vsImage%d" % i] = vs

            right = 184 + vs.GetWidth() + 5
            children["gauge1%d" % i] = self.__MakeGauge(row, right)
            children["score1%d" % i] = self.__MakeText(row, right, 5, "left", "Tahoma:18")
            children["name1%d" % i] = self.__MakeText(row, right + _GAUGE_WIDTH, 7, "right")
            if isGM:
                children["removeBtn1%d" % i] = self.__MakeRemoveButton(
                    row, i, 1, lambda width: (_ROW_WIDTH // 2 + width // 2 + 25, 7))
            avatar1 = self.__MakeImage(row, right + _GAUGE_WIDTH + 5, 2)
            children["avatar1%d" % i] = avatar1
            children["avatar1%dCamera" % i] = self.__MakeEye(avatar1, i, 1)

            self.ClearArena(i)
            height = PVP_DUEL_ARENA_COUNT * (_ROW_HEIGHT + _ROW_GAP)
            self.SetPosition(5, wndMgr.GetScreenHeight() - height - 150)
            self.SetSize(_ROW_WIDTH, height)
        self.Show()
        self.SetTop()

    # Removal by a game master

    def RemovePlayer(self, pvpArenaIndex, pvpPlayerIndex):
        if not self.IsGM():
            return
        nameLine = self.children.get("name%d%d" % (pvpPlayerIndex, pvpArenaIndex))
        name = nameLine.GetText() if nameLine else ""
        if not name:
            return
        dialog = uiCommon.QuestionDialog()
        dialog.SetText(localeInfo.PVP_TOURNAMENT_REMOVE_PLAYER % name)
        dialog.SetAcceptEvent(lambda: self.AnswerRemovePlayer(True))
        dialog.SetCancelEvent(lambda: self.AnswerRemovePlayer(False))
        dialog.Open()
        dialog.clickPlayerName = name
        self.children["removePlayerQuestionDialog"] = dialog

    def AnswerRemovePlayer(self, flag):
        dialog = self.children.get("removePlayerQuestionDialog")
        if dialog is None:
            return
        if flag:
            net.SendChatPacket("/pvp_duel remove " + dialog.clickPlayerName)
        dialog.Hide()
        del self.children["removePlayerQuestionDialog"]

    # Spectator camera

    def __UpdateGameButtons(self):
        interface = constInfo.GetInterfaceInstance()
        if interface is not None and getattr(interface, "wndGameButton", None):
            interface.wndGameButton.UpdateCameraMode()

    def SetCameraMode(self, pvpArenaIndex, pvpPlayerIndex, isAuto=False):
        children = self.children
        if "CURRENT_CAMERA_MODE" not in children:
            children["CURRENT_CAMERA_MODE"] = ""
            children["CURRENT_CAMERA_MODE_INDEX"] = 0
            children["MAIN_CAMERA_MODE"] = player.GetName()
        current = children["CURRENT_CAMERA_MODE"]
        own = children["MAIN_CAMERA_MODE"]

        nameLine = children.get("name%d%d" % (pvpPlayerIndex, pvpArenaIndex))
        name = nameLine.GetText() if nameLine else ""
        if not name:
            return
        if current and name == current and not isAuto:
            self.ExitCameraMode()
            return
        if name == own:
            return
        if chr.SetMainInstance(name, own, True):
            children["CURRENT_CAMERA_MODE_INDEX"] = pvpArenaIndex
            children["CURRENT_CAMERA_MODE"] = name
            net.SendChatPacket("/camera_mode camera_on " + name)
            self.__UpdateGameButtons()
        else:
            chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.PVP_TOURNAMENT_CAMERA_TRY_NEAR % name)

    def ExitCameraMode(self):
        children = self.children
        if not children["CURRENT_CAMERA_MODE"]:
            return
        children["CURRENT_CAMERA_MODE"] = ""
        children["CURRENT_CAMERA_MODE_INDEX"] = 0
        own = children["MAIN_CAMERA_MODE"]
        chr.SetMainInstance(own, own, False)
        self.__UpdateGameButtons()
        net.SendChatPacket("/camera_mode camera_off")

    # Arena updates

    def SetHPTooltip(self, showStatus, pvpArenaIndex, pvpPlayerIndex):
        if "tooltipHP" not in self.children:
            self.children["tooltipHP"] = TextToolTip()
        tooltip = self.children["tooltipHP"]
        if showStatus == False:  # noqa: E712 - the callers pass 0 as well as False
            _showIf(tooltip, False)
            return
        gauge = self.children["gauge%d%d" % (pvpPlayerIndex, pvpArenaIndex)]
        tooltip.SetText("%s : %s / %s" % (localeInfo.TASKBAR_HP, localeInfo.DottedNumber(gauge.curPoint),
                                          localeInfo.DottedNumber(gauge.maxPoint)))
        _showIf(tooltip, True)

    def ClearArena(self, arenaIndex):
        children = self.children
        if children.get("CURRENT_CAMERA_MODE") and children.get("CURRENT_CAMERA_MODE_INDEX") == arenaIndex:
            self.ExitCameraMode()
            chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.PVP_TOURNAMENT_CAMERA_CLOSE_AUTO)
        for playerIndex in (0, 1):
            self.SetHP(arenaIndex, playerIndex, 0, 0, 0, 0)
        for playerIndex in (0, 1):
            self.SetRace(arenaIndex, playerIndex, -1)
        for playerIndex in (0, 1):
            self.SetScore(arenaIndex, playerIndex, -1)
        for playerIndex in (0, 1):
            self.SetName(arenaIndex, playerIndex, "")

    def SetStartTime(self, arenaIndex, serverStartTime):
        second = self.children.get("loadingSecond%d" % arenaIndex)
        if second:
            second.second = serverStartTime

    def SetRace(self, arenaIndex, playerIndex, playerRace):
        avatar = self.children.get("avatar%d%d" % (playerIndex, arenaIndex))
        if not avatar:
            return
        if playerRace not in FACE_IMAGE_DICT or playerRace == -1:
            _showIf(avatar, False)
            return
        avatar.LoadImage(FACE_IMAGE_DICT[playerRace])
        _showIf(avatar, True)

    def SetScore(self, arenaIndex, playerIndex, playerScore):
        score = self.children.get("score%d%d" % (playerIndex, arenaIndex))
        if not score:
            return
        if playerScore == -1:
            score.Hide()
            return
        score.SetText(str(playerScore))
        score.Show()

    def SetName(self, arenaIndex, playerIndex, playerName):
        nameLine = self.children.get("name%d%d" % (playerIndex, arenaIndex))
        if not nameLine:
            return
        button = self.children.get("removeBtn%d%d" % (playerIndex, arenaIndex))
        if not playerName:
            _showIf(nameLine, False)
            if button and self.IsGM():
                button.Hide()
            return
        nameLine.SetText(playerName)
        _showIf(nameLine, True)
        if button and self.IsGM():
            button.Show()

    def SetHP(self, arenaIndex, playerIndex, playerHPPercent, playerMinHP, playerMaxHP, isPoisoned):
        key = "gauge%d%d" % (playerIndex, arenaIndex)
        gauge = self.children.get(key)
        if not gauge:
            return
        gauge.curPoint = playerMinHP
        gauge.maxPoint = playerMaxHP
        if playerHPPercent == 0:
            _showIf(gauge, False)
            return

        if gauge.isPoisoned == -1 or gauge.isPoisoned != isPoisoned:
            # An animated image only takes more frames; the other colour's frames go with a new box.
            if gauge.isPoisoned != -1:
                fresh = self.__MakeGauge(self.children["arenaBar%d" % arenaIndex], 0)
                fresh.curPoint = gauge.curPoint
                fresh.maxPoint = gauge.maxPoint
                gauge.Hide()
                gauge = fresh
                self.children[key] = gauge
            gauge.isPoisoned = isPoisoned
            folder = "hp_green/" if isPoisoned else "hp_red/"
            for frame in range(1, _GAUGE_FRAME_COUNT + 1):
                gauge.AppendImage(IMG_DIR + folder + "%02d.tga" % frame)
            gauge.SetPosition(226 if playerIndex == 1 else 53, 26)

        if playerIndex == 1:
            gauge.SetPercentageReverse(playerHPPercent, 100)
        else:
            gauge.SetPercentage(playerHPPercent, 100)
        _showIf(gauge, True)

    def OnUpdate(self):
        children = self.children
        hideTooltip = True
        for x in range(PVP_DUEL_ARENA_COUNT):
            for j in (0, 1):
                gauge = children.get("gauge%d%d" % (j, x))
                if gauge and gauge.IsIn():
                    self.SetHPTooltip(True, x, j)
                    hideTooltip = False
                    break

            loading = children.get("loadingImage%d" % x)
            second = children.get("loadingSecond%d" % x)
            vs = children.get("vsImage%d" % x)
            if not (loading and second and vs):
                continue
            leftTime = second.second - app.GetGlobalTimeStamp()
            if leftTime < 0:
                _showIf(second, False)
                _showIf(loading, False)
                _showIf(vs, True)
                continue
            _showIf(vs, False)
            second.SetText(str(leftTime))
            _showIf(second, True)
            angle = loading.rotation + 5
            loading.SetRotation(angle)
            loading.rotation = 0 if angle > 360 else angle
            _showIf(loading, True)

        if hideTooltip:
            self.SetHPTooltip(False, 0, 0)


class PvPDuelAdminPanel(ui.BoardWithTitleBar):
    def __init__(self):
        ui.BoardWithTitleBar.__init__(self)
        self.children = {}
        self.__LoadWindow()

    def __del__(self):
        ui.BoardWithTitleBar.__del__(self)

    def Destroy(self):
        self.children = {}

    def __TipAdlari(self):
        return [(code, getattr(localeInfo, name)) for code, name in PVP_TYPE_LIST]

    def __LoadWindow(self):
        self.AddFlag("attach")
        self.AddFlag("movable")
        self.SetSize(360, 190)
        self.SetCenterPosition()
        self.SetTitleName(localeInfo.PVP_TOURNAMENT_PANEL_TITLE)

        children = self.children
        board = ui.ThinBoardCircle()
        board.SetParent(self)
        board.AddFlag("attach")
        board.AddFlag("movable")
        board.SetPosition(8, 30)
        board.SetSize(self.GetWidth() - 16, self.GetHeight() - 38)
        board.Show()
        children["arkaPlan"] = board
        children["pvpType"] = 0

        label = ui.TextLine()
        label.SetParent(board)
        label.SetHorizontalAlignLeft()
        label.SetPosition(15, 116)
        label.SetText(localeInfo.PVP_TOURNAMENT_PVP_TYPE)
        label.Show()
        children["tipYazi"] = label

        typeBox = ui.ComboBoxImage(board, "d:/quor vuva/ui/pattern/select_image.tga",
                                   15 + label.GetTextSize()[0] + 10, 116)
        for code, text in self.__TipAdlari():
            typeBox.InsertItem(code, text)
        typeBox.SetEvent(lambda code: self.__SetPvPType(code))
        typeBox.Show()
        children["tipKutu"] = typeBox

        width = typeBox.GetWidth() // 4
        height = typeBox.GetHeight() + 2
        self.__KutuYap(board, "minSv", localeInfo.PVP_TOURNAMENT_MIN_LEVEL, 15, 18, width, height, "1", 3)
        x2 = 15 + children["minSvYazi"].GetTextSize()[0] + 15 + width + 15
        self.__KutuYap(board, "maxSv", localeInfo.PVP_TOURNAMENT_MAX_LEVEL, x2, 18, width, height, "105", 3)
        self.__KutuYap(board, "kayit", localeInfo.PVP_TOURNAMENT_MAX_REGISTER, 15, 48, width, height, "100", 3)
        x2 = 15 + children["kayitYazi"].GetTextSize()[0] + 15 + width + 15
        self.__KutuYap(board, "sure", localeInfo.PVP_TOURNAMENT_REGISTER_TIME, x2, 48, width, height, "15", 3)

        for key, x, text, event in (("baslatDugme", board.GetWidth() - 200, localeInfo.PVP_TOURNAMENT_START,
                                     self.__Baslat),
                                    ("kapatDugme", board.GetWidth() - 100, localeInfo.PVP_TOURNAMENT_CLOSE,
                                     self.Hide)):
            button = ui.Button()
            button.SetParent(board)
            button.SetPosition(x, 80)
            button.SetUpVisual("d:/quor vuva/ui/public/large_button_01.sub")
            button.SetOverVisual("d:/quor vuva/ui/public/large_button_02.sub")
            button.SetDownVisual("d:/quor vuva/ui/public/large_button_03.sub")
            button.SetText(text)
            button.SAFE_SetEvent(event)
            button.Show()
            children[key] = button

        self.__SetPvPType(0)

    def __KutuYap(self, ebeveyn, ad, yazi, x, y, genislik, yukseklik, varsayilan, hane):
        label = ui.TextLine()
        label.SetParent(ebeveyn)
        label.SetHorizontalAlignLeft()
        label.SetPosition(x, y)
        label.SetText(yazi)
        label.Show()
        self.children[ad + "Yazi"] = label

        slot = ui.SlotBar()
        slot.SetParent(ebeveyn)
        slot.SetSize(genislik, yukseklik)
        slot.SetPosition(x + label.GetTextSize()[0] + 15, y)
        slot.Show()
        self.children[ad + "Yuva"] = slot

        box = ui.EditLine()
        box.SetParent(slot)
        box.SetPosition(2, 1)
        box.SetSize(slot.GetWidth(), slot.GetHeight())
        box.SetNumberMode()
        box.SetText(varsayilan)
        box.SetMax(hane)
        box.Show()
        self.children[ad] = box

    def __Sayi(self, ad):
        text = self.children[ad].GetText()
        if not text or not all(ch in "0123456789" for ch in text):
            return None
        return int(text)

    def __Uyar(self, mesaj):
        chat.AppendChat(chat.CHAT_TYPE_INFO, mesaj)

    def __Baslat(self):
        tip = self.children["pvpType"]
        if tip < 0 or tip > 4:
            self.__Uyar(localeInfo.PVP_TOURNAMENT_PROBLEM_PVP_TYPE)
            return
        minLevel = self.__Sayi("minSv")
        maxLevel = self.__Sayi("maxSv")
        count = self.__Sayi("kayit")
        time = self.__Sayi("sure")
        checks = (
            (minLevel is None, localeInfo.PVP_TOURNAMENT_PROBLEM_MIN_LEVEL),
            (maxLevel is None, localeInfo.PVP_TOURNAMENT_PROBLEM_MAX_LEVEL),
            (count is None, localeInfo.PVP_TOURNAMENT_PROBLEM_REGISTER_COUNT),
            (time is None, localeInfo.PVP_TOURNAMENT_PROBLEM_REGISTER_TIME),
        )
        for failed, message in checks:
            if failed:
                self.__Uyar(message)
                return
        if not (1 <= minLevel <= 120 and 1 <= maxLevel <= 120):
            self.__Uyar(localeInfo.PVP_TOURNAMENT_PROBLEM_LEVEL_RANGE)
            return
        if minLevel >= maxLevel:
            self.__Uyar(localeInfo.PVP_TOURNAMENT_PROBLEM_LEVEL_ORDER)
            return
        if count < 1 or count > 300:
            self.__Uyar(localeInfo.PVP_TOURNAMENT_PROBLEM_REGISTER_COUNT)
            return
        if time < 1 or time > 300:
            self.__Uyar(localeInfo.PVP_TOURNAMENT_PROBLEM_REGISTER_TIME)
            return
        net.SendChatPacket("/pvp_duel start %d %d %d %d %d" % (tip, minLevel, maxLevel, count, time))
        self.Hide()

    def OnPressEscapeKey(self):
        self.Hide()
        return True

    def __SetPvPType(self, tip):
        self.children["pvpType"] = tip
        typeBox = self.children["tipKutu"]
        for code, text in self.__TipAdlari():
            if code == tip:
                typeBox.SetCurrentItem(text)
                break
        typeBox.CloseListBox()
