"""The head-up display of the treasure-hunt dungeon: the escorted goblin's board with its name,
health gauge and buff tooltip, and the panel under the minimap that holds it with a give-up
button. The interface owner feeds the panel the server's dungeon state."""
import sys
import weakref

import app
import ui
import net
import localeInfo
import uiCommon
import nonplayer
import dbg
import wndMgr

# Bound for the code that reaches it through this module; the panel reads no switch.
_IMPORTED_ONLY = (app,)

TREASURE_HUNT_GOBLIN_VNUM = 20856
GOBLIN_NAME_FALLBACK = "Leyla"
PHASE_ESCORT = 3
PHASE_CHEST_FAIL = 4
PHASE_CHEST_SUCCESS = 5
SHOW_GOBLIN_UI_PHASES = (PHASE_ESCORT, PHASE_CHEST_FAIL, PHASE_CHEST_SUCCESS)

BUFF_LOCALE = {
    0: localeInfo.TREASURE_HUNT_DUNGEON_GOBLIN_INCREASE_HP_BUFF_TOOLTIP,
    1: localeInfo.TREASURE_HUNT_DUNGEON_GOBLIN_INCREASE_DEF_BUFF_TOOLTIP,
    2: localeInfo.TREASURE_HUNT_DUNGEON_GOBLIN_IMMUNE_POISON_BUFF_TOOLTIP,
    3: localeInfo.TREASURE_HUNT_DUNGEON_GOBLIN_INCREASE_SPEED_BUFF_TOOLTIP,
}


def _ExcText():
    try:
        kind, value = sys.exc_info()[:2]
        return "%s: %s" % (kind.__name__, value)
    except Exception:
        return "?"


def _FormatNumber(value):
    try:
        number = int(value)
    except Exception:
        number = 0
    try:
        formatter = getattr(localeInfo, "NumberToDecimal", None)
        if callable(formatter):
            return formatter(number)
    except Exception:
        pass
    digits = str(abs(number))
    groups = []
    while digits:
        groups.insert(0, digits[-3:])
        digits = digits[:-3]
    return ("-" if number < 0 else "") + ".".join(groups)


class AllianceTargetBoard(ui.ThinBoard):
    BOARD_WIDTH = 116
    BOARD_HEIGHT = 43
    GAUGE_WIDTH = 87
    NAME_LEFT_X = 13
    NAME_Y = 11
    NAME_LINE_HEIGHT = 12
    NAME_GAUGE_GAP = 1
    GAUGE_Y_OFFSET = 3
    TOOLTIP_HP_TOP_PAD = 10
    TOOLTIP_HP_Y_ADJUST = 3
    TOOLTIP_BONUS_Y_ADJUST = -1
    TOOLTIP_BLANK_LINE_HEIGHT = 8
    TOOLTIP_TITLE_LINE_HEIGHT = 16
    TOOLTIP_TITLE_Y_ADJUST = -4
    TOOLTIP_TITLE_BUFF_GAP = 8
    TOOLTIP_BUFF_LINE_HEIGHT = 14
    TOOLTIP_SIDE_EXTRA = 4
    TOOLTIP_PADDING = 6

    def __init__(self):
        ui.ThinBoard.__init__(self, "UI_BOTTOM")
        self.AddFlag("float")
        self.targetVID = 0
        self.curHP = 0
        self.maxHP = 0
        self.buffMask = 0
        self.detailTooltip = None
        self.detailTooltipLines = []
        self.isDetailTooltipVisible = False
        self.tooltipParentWindow = None
        self.tooltipBottomOffset = 0
        self.SetSize(self.BOARD_WIDTH, self.BOARD_HEIGHT)

        self.nameText = ui.TextLine()
        self.nameText.SetParent(self)
        self.nameText.SetPosition(self.NAME_LEFT_X, self.NAME_Y)
        self.nameText.SetHorizontalAlignLeft()
        self.nameText.SetOutline()
        self.nameText.Show()

        self.hpGauge = ui.Gauge()
        self.hpGauge.SetParent(self)
        self.hpGauge.MakeGauge(self.GAUGE_WIDTH, "red")
        self.hpGauge.SetPosition(self.NAME_LEFT_X,
                                 self.NAME_Y + self.NAME_LINE_HEIGHT + self.NAME_GAUGE_GAP + self.GAUGE_Y_OFFSET)
        self.hpGauge.Show()

        self.hoverArea = ui.Window()
        self.hoverArea.SetParent(self)
        self.hoverArea.SetPosition(0, 0)
        self.hoverArea.SetSize(self.BOARD_WIDTH, self.BOARD_HEIGHT)
        self.hoverArea.SetPickAlways()
        self.hoverArea.OnMouseOverIn = ui.__mem_func__(self.__ShowDetailTooltip)
        self.hoverArea.OnMouseOverOut = ui.__mem_func__(self.__HideDetailTooltip)
        self.hoverArea.Show()
        self.Hide()

    def __del__(self):
        ui.ThinBoard.__del__(self)

    def Destroy(self):
        self.__HideDetailTooltip()
        self.__ClearDetailTooltipLines()
        self.nameText = None
        self.hpGauge = None
        self.hoverArea = None
        self.detailTooltip = None
        self.targetVID = 0
        self.curHP = 0
        self.maxHP = 0
        self.buffMask = 0
        self.isDetailTooltipVisible = False
        self.tooltipParentWindow = None
        self.tooltipBottomOffset = 0

    def SetTooltipAnchor(self, parentWindow, bottomOffset):
        self.tooltipParentWindow = parentWindow
        self.tooltipBottomOffset = int(bottomOffset)
        if self.detailTooltip and parentWindow:
            self.detailTooltip.SetParent(parentWindow)

    def SetTargetVID(self, vid):
        self.targetVID = vid

    def SetTargetName(self, name):
        if self.nameText:
            self.nameText.SetText(name)

    def SetHP(self, hp, hpMax):
        newCurHP = max(0, int(hp))
        newMaxHP = max(1, int(hpMax))
        if newCurHP == self.curHP and newMaxHP == self.maxHP:
            self.__RefreshDetailTooltip()
            return
        self.curHP, self.maxHP = newCurHP, newMaxHP
        if self.hpGauge:
            percent = max(0, min(100, self.curHP * 100 // self.maxHP))
            self.hpGauge.SetPercentage(percent, 100)
        self.__RefreshDetailTooltip()

    def SetBuffMask(self, buffMask):
        self.buffMask = int(buffMask)
        self.__RefreshDetailTooltip()

    def ShowBoard(self):
        self.__HideDetailTooltip()
        self.Show()

    def HideBoard(self):
        self.__HideDetailTooltip()
        self.Hide()

    # The detail tooltip

    def __GetGoblinBuffTitle(self):
        title = localeInfo.TREASURE_HUNT_DUNGEON_GOBLIN_BUFF_TOOLTIP_TITLE
        try:
            return title.replace("\\n", "").lstrip("\n").strip()
        except Exception:
            return title

    def __BuildDetailTooltipLines(self):
        lines = [("HP : %s / %s" % (_FormatNumber(self.curHP), _FormatNumber(self.maxHP)), "hp")]
        buffs = [BUFF_LOCALE[n] for n in range(4) if self.buffMask & (1 << n)]
        if not buffs:
            return lines
        lines.append(("", self.TOOLTIP_BLANK_LINE_HEIGHT))
        lines.append(("", self.TOOLTIP_BLANK_LINE_HEIGHT))
        lines.append((self.__GetGoblinBuffTitle(), "title"))
        lines.extend((text, "buff") for text in buffs)
        return lines

    def __ClearDetailTooltipLines(self):
        for line in self.detailTooltipLines:
            line.Hide()
        self.detailTooltipLines = []

    def __EnsureDetailTooltip(self):
        if self.detailTooltip:
            return
        parent = self.tooltipParentWindow if self.tooltipParentWindow else self
        tooltip = ui.ThinBoard("UI_BOTTOM")
        tooltip.SetParent(parent)
        tooltip.AddFlag("float")
        tooltip.AddFlag("not_pick")
        self.detailTooltip = tooltip
        self.detailTooltipLines = []

    def __RefreshDetailTooltip(self):
        if not self.detailTooltip or not self.isDetailTooltipVisible:
            return
        entries = self.__BuildDetailTooltipLines()
        self.__ClearDetailTooltipLines()
        maxTextWidth = 0
        pending = []
        yPos = self.TOOLTIP_HP_TOP_PAD
        for text, kind in entries:
            if not text:
                yPos += kind
                continue
            line = ui.TextLine()
            line.SetParent(self.detailTooltip)
            line.SetOutline()
            line.SetHorizontalAlignCenter()
            line.SetText(text)
            line.Show()
            textWidth, textHeight = line.GetTextSize()
            maxTextWidth = max(maxTextWidth, textWidth)
            if kind == "hp":
                lineY = yPos + self.TOOLTIP_HP_Y_ADJUST
                yPos += max(textHeight + 1, self.TOOLTIP_TITLE_LINE_HEIGHT)
            elif kind == "title":
                lineY = yPos + self.TOOLTIP_TITLE_Y_ADJUST + self.TOOLTIP_BONUS_Y_ADJUST
                yPos += max(textHeight + self.TOOLTIP_TITLE_BUFF_GAP, self.TOOLTIP_TITLE_LINE_HEIGHT)
            else:
                lineY = yPos + (self.TOOLTIP_BONUS_Y_ADJUST if kind == "buff" else 0)
                yPos += max(textHeight + 1, self.TOOLTIP_BUFF_LINE_HEIGHT)
            pending.append((line, lineY))
        width = max(maxTextWidth + 2 * self.TOOLTIP_PADDING + 2 * self.TOOLTIP_SIDE_EXTRA, 2 * self.TOOLTIP_PADDING + 1)
        height = yPos + self.TOOLTIP_PADDING
        for line, lineY in pending:
            line.SetPosition(width // 2, lineY)
            self.detailTooltipLines.append(line)
        self.detailTooltip.SetSize(width, height)
        if self.tooltipParentWindow:
            posX = max(0, (self.BOARD_WIDTH - width) // 2)
            posY = self.tooltipBottomOffset
            self.detailTooltip.SetPosition(posX, posY)
            self.tooltipParentWindow.SetSize(max(width, self.BOARD_WIDTH), posY + height + 4)
            return
        # Without an anchor the tooltip is the board's own child: just under the board.
        self.detailTooltip.SetPosition(0, self.BOARD_HEIGHT + 6)

    def __ShowDetailTooltip(self):
        try:
            self.__EnsureDetailTooltip()
            self.isDetailTooltipVisible = True
            self.__RefreshDetailTooltip()
            self.detailTooltip.Show()
            if self.tooltipParentWindow:
                self.tooltipParentWindow.SetTop()
            self.detailTooltip.SetTop()
        except Exception:
            dbg.TraceError("DAZADA: goblin ipucu gosterilemedi (%s)" % _ExcText())

    def __HideDetailTooltip(self):
        self.isDetailTooltipVisible = False
        if self.detailTooltip:
            self.detailTooltip.Hide()
        if self.tooltipParentWindow:
            self.tooltipParentWindow.SetSize(self.BOARD_WIDTH, self.tooltipBottomOffset + 4)


class TreasureIsland(object):
    GIVE_UP_BUTTON_WIDTH = 79
    GIVE_UP_BUTTON_HEIGHT = 26
    PANEL_WIDTH = AllianceTargetBoard.BOARD_WIDTH

    def __init__(self):
        self.interface = None
        self.isActive = False
        self.giveUpDialog = None
        self.boardWindow = ui.Window()
        self.boardWindow.AddFlag("float")
        self.allianceTarget = AllianceTargetBoard()
        self.allianceTarget.SetParent(self.boardWindow)
        self.allianceTarget.SetPosition(0, 0)
        self.allianceTarget.Show()
        boardHeight = self.allianceTarget.BOARD_HEIGHT
        self.boardWindow.SetSize(self.PANEL_WIDTH, boardHeight + self.GIVE_UP_BUTTON_HEIGHT + 8)
        self.giveUpButton = ui.Button()
        self.giveUpButton.SetParent(self.boardWindow)
        self.giveUpButton.SetUpVisual("d:/quor vuva/ui/public/large_button_01.sub")
        self.giveUpButton.SetOverVisual("d:/quor vuva/ui/public/large_button_02.sub")
        self.giveUpButton.SetDownVisual("d:/quor vuva/ui/public/large_button_03.sub")
        self.giveUpButton.SetText(localeInfo.TREASURE_HUNT_DUNGEON_GIVE_UP_BUTTON)
        self.giveUpButton.SetEvent(ui.__mem_func__(self.__OnClickGiveUp))
        self.giveUpButton.SetPosition((self.PANEL_WIDTH - self.GIVE_UP_BUTTON_WIDTH) // 2, boardHeight + 4)
        self.giveUpButton.Show()
        self.allianceTarget.SetTooltipAnchor(self.boardWindow, boardHeight + self.GIVE_UP_BUTTON_HEIGHT + 4)
        self.boardWindow.Hide()

    def __del__(self):
        pass

    def Destroy(self):
        self.__CloseGiveUpDialog()
        if self.allianceTarget:
            self.allianceTarget.Destroy()
            self.allianceTarget = None
        if self.boardWindow:
            self.boardWindow.Hide()
        self.giveUpButton = None
        self.boardWindow = None
        self.interface = None
        self.isActive = False

    def BindInterface(self, interface):
        self.interface = weakref.proxy(interface)

    def IsActive(self):
        return self.isActive

    def __GetGoblinName(self):
        try:
            name = nonplayer.GetMonsterName(TREASURE_HUNT_GOBLIN_VNUM)
            if name:
                return name
        except Exception:
            pass
        return GOBLIN_NAME_FALLBACK

    def __UpdatePosition(self):
        try:
            if not self.interface or not getattr(self.interface, "wndMiniMap", None):
                return
            if not getattr(self.interface.wndMiniMap, "OpenWindow", None):
                return
            self.boardWindow.SetPosition(12, wndMgr.GetScreenHeight() - 215)
        except Exception:
            dbg.TraceError("DAZADA: zindan gostergesi konumlanamadi (%s)" % _ExcText())

    def ActivateDungeonUI(self):
        if not self.boardWindow or not self.allianceTarget:
            return
        self.isActive = True
        self.__UpdatePosition()
        self.allianceTarget.SetTargetName(self.__GetGoblinName())
        self.allianceTarget.ShowBoard()
        self.boardWindow.Show()
        self.boardWindow.SetTop()

    def Hide(self):
        self.isActive = False
        self.__CloseGiveUpDialog()
        if self.allianceTarget:
            self.allianceTarget.HideBoard()
        if self.boardWindow:
            self.boardWindow.Hide()

    def Show(self):
        if self.isActive:
            self.ActivateDungeonUI()

    def SetHPAllianceTargetBoard(self, vid, hp, maxHP, npcName=None):
        if not self.allianceTarget:
            return
        self.allianceTarget.SetTargetVID(vid)
        self.allianceTarget.SetHP(hp, maxHP)
        if npcName:
            self.allianceTarget.SetTargetName(npcName)

    def SetGoblinBuffTooltip(self, buffMask):
        if self.allianceTarget:
            self.allianceTarget.SetBuffMask(buffMask)

    def __CloseGiveUpDialog(self):
        if self.giveUpDialog:
            self.giveUpDialog.Close()
            self.giveUpDialog = None

    def __OnClickGiveUp(self):
        self.__CloseGiveUpDialog()
        dialog = uiCommon.QuestionDialog()
        dialog.SetText(localeInfo.TREASURE_HUNT_DUNGEON_GIVE_UP_POPUP)
        dialog.SetAcceptEvent(ui.__mem_func__(self.__ConfirmGiveUp))
        dialog.SetCancelEvent(ui.__mem_func__(self.__CloseGiveUpDialog))
        dialog.Open()
        self.giveUpDialog = dialog

    def __ConfirmGiveUp(self):
        self.__CloseGiveUpDialog()
        self.Hide()
        net.SendTreasureHuntLeaveDungeon()

    def ProcessDungeonState(self, inDungeon, dungeonPhase, goblinHP, goblinMaxHP, buffMask):
        if not inDungeon or goblinMaxHP <= 0:
            self.Hide()
            return
        if dungeonPhase in SHOW_GOBLIN_UI_PHASES:
            if not self.isActive:
                self.ActivateDungeonUI()
            else:
                self.__UpdatePosition()
            self.SetHPAllianceTargetBoard(0, goblinHP, goblinMaxHP, self.__GetGoblinName())
            self.SetGoblinBuffTooltip(buffMask)
        else:
            self.Hide()
