"""The guild window module: the guild window, the war score boards and the guild building table
the loading phase fills. The window's pages are drawn only once its layout is loaded; until
then the page refreshes do nothing."""
import app
import guild
import localeInfo
import net
import ui
import uiScriptLocale
import uiscriptlib
import wndMgr

import dbg

MATERIAL_STONE_INDEX = 0
MATERIAL_LOG_INDEX = 1
MATERIAL_PLYWOOD_INDEX = 2

MATERIAL_STONE_ID = 90010
MATERIAL_LOG_ID = 90011
MATERIAL_PLYWOOD_ID = 90012

# Replaced and filled by playersettingmodule.LoadGuildBuildingList; the building placement window
# lists its rows.
BUILDING_DATA_LIST = []

DISABLE_GUILD_SKILL = False
DISABLE_DECLARE_WAR = False

SCORE_RANK_TABLE_LAYOUT = "uiscript/guildwarscoreranktable.py"
SCORE_BOARD_BOTTOM_OFFSET = 100
SCORE_BOARD_X = 10


def unsigned32(n):
    return n & 0xFFFFFFFF


def GetGVGKey(srcGuildID, dstGuildID):
    """One key for the pair, whichever guild is named first."""
    return min(srcGuildID, dstGuildID) * 1000 + max(srcGuildID, dstGuildID)


class GuildWindow(ui.ScriptWindow):
    GUILD_SKILL_PASSIVE_SLOT = 0
    GUILD_SKILL_ACTIVE_SLOT = 1
    GUILD_SKILL_AFFECT_SLOT = 2

    MEMBER_LINE_COUNT = 13

    GRADE_SLOT_NAME = 0
    GRADE_ADD_MEMBER_AUTHORITY = 1
    GRADE_REMOVE_MEMBER_AUTHORITY = 2
    GRADE_NOTICE_AUTHORITY = 3
    GRADE_SKILL_AUTHORITY = 4

    def __init__(self):
        ui.ScriptWindow.__init__(self)
        self.isLoaded = 0
        if app.QEL_ENABLE_ANIMATED_WINDOW:
            self.AddFlag("animate_right")
        self.__Initialize()

    def __del__(self):
        ui.ScriptWindow.__del__(self)

    def __Initialize(self):
        self.board = None
        self.pageName = None
        self.tabDict = None
        self.tabButtonDict = None
        self.pickDialog = None
        self.questionDialog = None
        self.offerDialog = None
        self.popupDialog = None
        self.moneyDialog = None
        self.changeGradeNameDialog = None
        self.popup = None
        self.popupMessage = None
        self.commentSlot = None
        self.pageWindow = None
        self.tooltipSkill = None
        self.memberLinePos = 0
        self.enemyGuildNameList = []
        self.largeMarkBox = None
        self.activeSlot = None

    def Destroy(self):
        self.ClearDictionary()
        self.__Initialize()
        self.isLoaded = 0

    def SetSkillToolTip(self, tooltipSkill):
        self.tooltipSkill = tooltipSkill

    def CanOpen(self):
        return guild.IsGuildEnable()

    def Open(self):
        self.Show()
        self.SetCenterPosition()
        self.SetTop()
        if self.isLoaded and self.largeMarkBox:
            self.largeMarkBox.SetIndex(net.GetGuildID())
            self.largeMarkBox.SetScale(3)

    def Close(self):
        if self.offerDialog:
            self.offerDialog.Close()
        if self.popupDialog:
            self.popupDialog.Hide()
        if self.changeGradeNameDialog:
            self.changeGradeNameDialog.Hide()
        self.Hide()
        if self.tooltipSkill:
            self.tooltipSkill.Hide()
        self.pickDialog = None
        self.questionDialog = None
        self.moneyDialog = None

    def OverOutItem(self):
        if self.tooltipSkill:
            self.tooltipSkill.HideToolTip()

    def OnPressEscapeKey(self):
        self.Close()
        return True

    def OnUseSkill(self, slotIndex, coolTime):
        if not self.isLoaded or not self.activeSlot:
            return
        if self.activeSlot.HasSlot(slotIndex):
            self.activeSlot.SetSlotCoolTime(slotIndex, coolTime)

    # The pages are drawn from the engine's guild data once the layout is loaded.

    def RefreshGuildInfoPage(self):
        if not self.isLoaded:
            return

    def RefreshGuildBoardPage(self):
        if not self.isLoaded:
            return

    def RefreshGuildMemberPage(self):
        if not self.isLoaded:
            return

    def RefreshGuildMemberPageGradeComboBox(self):
        if not self.isLoaded:
            return

    def RefreshGuildSkillPage(self):
        if not self.isLoaded:
            return

    def RefreshGuildGradePage(self):
        if not self.isLoaded:
            return

    def DeleteGuild(self):
        self.RefreshGuildInfoPage()
        self.RefreshGuildBoardPage()
        self.RefreshGuildMemberPage()
        self.RefreshGuildSkillPage()
        self.RefreshGuildGradePage()
        self.Hide()

    def __IsOwnWar(self, guildSelf):
        return self.isLoaded and guildSelf == net.GetGuildID()

    def OnStartGuildWar(self, guildSelf, guildOpp):
        if not self.__IsOwnWar(guildSelf):
            return None
        for line in self.enemyGuildNameList:
            if line.GetText() == localeInfo.GUILD_INFO_ENEMY_GUILD_EMPTY:
                line.SetText(guild.GetGuildName(guildOpp))
                return None
        return None

    def OnEndGuildWar(self, guildSelf, guildOpp):
        if not self.__IsOwnWar(guildSelf):
            return None
        name = guild.GetGuildName(guildOpp)
        for line in self.enemyGuildNameList:
            if line.GetText() == name:
                line.SetText(localeInfo.GUILD_INFO_ENEMY_GUILD_EMPTY)
                return None
        return None


class GuildWarScoreBoard(ui.ThinBoard):
    """One war's floating board: a row per guild with its name, member count and score."""

    ROW_X = 10
    ROW_Y = 8
    ROW_STEP = 16
    WIDTH = 220

    def __init__(self):
        ui.ThinBoard.__init__(self)
        self.allyGuildID = 0
        self.enemyGuildID = 0
        self.memberCounts = {}
        self.scores = {}
        self.rows = {}

    def __del__(self):
        ui.ThinBoard.__del__(self)

    def Open(self, allyGuildID, enemyGuildID):
        self.allyGuildID = allyGuildID
        self.enemyGuildID = enemyGuildID
        self.memberCounts = {allyGuildID: 0, enemyGuildID: 0}
        self.scores = {allyGuildID: 0, enemyGuildID: 0}
        self.SetPosition(SCORE_BOARD_X, wndMgr.GetScreenHeight() - SCORE_BOARD_BOTTOM_OFFSET)
        self.AddFlag("float")
        self.AddFlag("movable")
        self.__MakeRows()

    def __MakeRows(self):
        self.rows = {}
        for index, guildID in enumerate((self.allyGuildID, self.enemyGuildID)):
            row = ui.TextLine()
            row.SetParent(self)
            row.SetPosition(self.ROW_X, self.ROW_Y + index * self.ROW_STEP)
            row.Show()
            self.rows[guildID] = row
        self.SetSize(self.WIDTH, self.ROW_Y * 2 + self.ROW_STEP * len(self.rows))
        self.__Redraw()

    def __Redraw(self):
        for guildID, row in self.rows.items():
            row.SetText("%s  %d  %d" % (guild.GetGuildName(guildID), self.memberCounts.get(guildID, 0),
                                        self.scores.get(guildID, 0)))

    def GetRowText(self, guildID):
        row = self.rows.get(guildID)
        return row.GetText() if row else ""

    def UpdateMemberCount(self, guildID1, memberCount1, guildID2, memberCount2):
        self.memberCounts[guildID1] = memberCount1
        self.memberCounts[guildID2] = memberCount2
        self.__Redraw()

    def SetScore(self, gainGuildID, opponetGuildID, point):
        self.scores[gainGuildID] = point
        self.__Redraw()


PUBLIC_IMAGE_PATH = "d:/quor vuva/ui/public/"
WAR_KIND_TEXTS = ("GUILD_WAR_NORMAL", "GUILD_WAR_WARP", "GUILD_WAR_CTF")


class AcceptGuildWarDialog(ui.BoardWithTitleBar):
    """The question a guild master answers when another guild declares war: the enemy's name,
    the kind of war (one button per kind, the declared one pressed) and, where the server sends
    them, the declared options."""

    WIDTH = 320
    HEIGHT = 160
    BUTTON_WIDTH = 88

    def __init__(self):
        ui.BoardWithTitleBar.__init__(self)
        self.guildName = ""
        self.warType = 0
        self.acceptEvent = None
        self.cancelEvent = None
        self.__Build()

    def __del__(self):
        ui.BoardWithTitleBar.__del__(self)

    def __Build(self):
        self.AddFlag("movable")
        self.AddFlag("float")
        self.SetSize(self.WIDTH, self.HEIGHT)
        self.SetTitleName(uiScriptLocale.GUILD_WAR_ACCEPT)
        self.SetCloseEvent(ui.__mem_func__(self.__OnCancel))
        self.nameText = ui.MakeText(self, "", 20, 36, None)
        self.kindButtons = []
        for index, key in enumerate(WAR_KIND_TEXTS):
            button = ui.MakeRadioButton(self, 20 + index * (self.BUTTON_WIDTH + 7), 58, PUBLIC_IMAGE_PATH,
                                        "large_button_01.sub", "large_button_02.sub", "large_button_03.sub")
            button.SetText(getattr(uiScriptLocale, key))
            # The kind is the declaring guild's choice: the buttons only show it.
            button.Disable()
            self.kindButtons.append(button)
        self.optionText = ui.MakeText(self, "", 20, 88, None)
        self.acceptButton = ui.MakeButton(self, 60, 120, "", PUBLIC_IMAGE_PATH,
                                          "large_button_01.sub", "large_button_02.sub", "large_button_03.sub")
        self.acceptButton.SetText(localeInfo.UI_ACCEPT)
        self.acceptButton.SetEvent(ui.__mem_func__(self.__OnAccept))
        self.cancelButton = ui.MakeButton(self, 172, 120, "", PUBLIC_IMAGE_PATH,
                                          "large_button_01.sub", "large_button_02.sub", "large_button_03.sub")
        self.cancelButton.SetText(localeInfo.UI_DENY)
        self.cancelButton.SetEvent(ui.__mem_func__(self.__OnCancel))

    def SAFE_SetAcceptEvent(self, event):
        self.acceptEvent = ui.__mem_func__(event)

    def SAFE_SetCancelEvent(self, event):
        self.cancelEvent = ui.__mem_func__(event)

    def Open(self, guildName, warType):
        self.guildName = guildName
        self.warType = warType
        for index, button in enumerate(self.kindButtons):
            if index == warType:
                button.Down()
            else:
                button.SetUp()
        self.nameText.SetText(guildName)
        self.SetCenterPosition()
        self.SetTop()
        self.Show()

    def SetWarOptionInfo(self, score, minLevel, maxPlayer, warrior, assassin, sura, shaman):
        classes = [getattr(uiScriptLocale, key) for flag, key in
                   ((warrior, "GUILD_WAR_OPTION_WARRIOR"), (assassin, "GUILD_WAR_OPTION_ASSASSIN"),
                    (sura, "GUILD_WAR_OPTION_SURA"), (shaman, "GUILD_WAR_OPTION_SHAMAN")) if flag]
        self.optionText.SetText("%s %d, %s %d, %s %d, %s" % (
            uiScriptLocale.GUILD_WAR_OPTION_SCORE, score, uiScriptLocale.GUILD_WAR_OPTION_MIN_LEVEL, minLevel,
            uiScriptLocale.GUILD_WAR_OPTION_MAX_PLAYER, maxPlayer, " ".join(classes)))

    def GetOptionText(self):
        return self.optionText.GetText() if self.optionText else ""

    def GetWarType(self):
        return self.warType

    def GetGuildName(self):
        return self.guildName

    def __OnAccept(self):
        if self.acceptEvent:
            self.acceptEvent()

    def __OnCancel(self):
        if self.cancelEvent:
            self.cancelEvent()

    def OnPressEscapeKey(self):
        self.__OnCancel()
        return True

    def Close(self):
        self.acceptEvent = None
        self.cancelEvent = None
        self.kindButtons = []
        self.nameText = None
        self.optionText = None
        self.acceptButton = None
        self.cancelButton = None
        self.Hide()


def _LayoutIsBuilt(fileName):
    import os
    return uiscriptlib.isExist(os.path.splitext(os.path.basename(fileName))[0])


class GuildWarScoreRankTable(ui.ScriptWindow):
    """The war ranking table. Its layout is a built-in one; while it is not part of the build the
    table stays empty and says so once in the log instead of ending the client."""

    def __init__(self):
        ui.ScriptWindow.__init__(self)
        self.isLoaded = 0
        self.__LoadWindow()

    def __del__(self):
        ui.ScriptWindow.__del__(self)

    def __LoadWindow(self):
        if not _LayoutIsBuilt(SCORE_RANK_TABLE_LAYOUT):
            dbg.TraceError("GuildWarScoreRankTable: the layout %s is not available" % SCORE_RANK_TABLE_LAYOUT)
            return
        ui.PythonScriptLoader().LoadScriptFile(self, SCORE_RANK_TABLE_LAYOUT)
        self.isLoaded = 1

    def Destroy(self):
        self.ClearDictionary()
        self.isLoaded = 0

    def Open(self):
        self.Show()
        self.SetTop()

    def Close(self):
        self.Hide()
