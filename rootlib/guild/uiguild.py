"""The guild module: the guild window with its six pages, the war declaration and acceptance
dialogs, the war score boards and statistics table, the guild building window with its
placement preview, and the small widgets the pages share. Every guild action is a request to
the server; a page shows its result only when the engine's guild data change and the page is
refreshed."""
import app
import ui
import guild
import net
import wndMgr
import grp
import grpText
import uiPickMoney
import localeInfo
import player
import skill
import mouseModule
import uiUploadMark
import uiCommon
import uiToolTip
import playerSettingModule
import constInfo
import background
import miniMap
import chr
import uiScriptLocale
from _weakref import proxy

import dbg
import debugInfo
import exception
import _py2compat
from _py2compat import safe_file_name
import _fragment

# The fragments reach these names through this module, where tests replace them.
_FRAGMENT_NAMES = (grp, grpText, background, miniMap, debugInfo, _py2compat)

if app.ENABLE_CHEQUE_SYSTEM:
    import uiPickETC

# The skill tooltip the interface hands to the guild window is one of this module's.
_TOOLTIP_MODULE = uiToolTip

DISABLE_GUILD_SKILL = False
DISABLE_DECLARE_WAR = False


def _GeneralMoneyString(n):
    return localeInfo.NumberToMoneyString(n)


def _GroupedNumberString(n):
    """The digits in groups of three joined by ","; "0" for an amount of 0 or less."""
    if not isinstance(n, str) and n <= 0:
        return "0"
    digits = str(n)
    head = len(digits) % 3
    groups = [digits[:head]] if head else []
    groups += [digits[i:i + 3] for i in range(head, len(digits), 3)]
    return ",".join(groups)


# The form is chosen once, at import.
NumberToMoneyString = _GeneralMoneyString
if localeInfo.IsEUROPE() and app.GetLocalePath() != "locale/br":
    NumberToMoneyString = _GroupedNumberString

MATERIAL_STONE_INDEX = 0
MATERIAL_LOG_INDEX = 1
MATERIAL_PLYWOOD_INDEX = 2

MATERIAL_STONE_ID = 90010
MATERIAL_LOG_ID = 90011
MATERIAL_PLYWOOD_ID = 90012

# Replaced and filled by playersettingmodule.LoadGuildBuildingList; readers go through the module.
BUILDING_DATA_LIST = []


def GetGVGKey(srcGuildID, dstGuildID):
    """One key for the pair, whichever guild is named first."""
    minID = min(srcGuildID, dstGuildID)
    maxID = max(srcGuildID, dstGuildID)
    return minID * 1000 + maxID


def unsigned32(n):
    return n & 0xFFFFFFFF


def DamageNumberToString(n):
    return _GroupedNumberString(n)


GUILD_WAR_SCORE_TABLE_GAME_REQUEST = False

_UPLOAD_FOLDER = "Data/upload/"
_PUBLIC_PATH = "d:/quor vuva/ui/public/"
_WAR_ARENA_MAP = "varek2_map_t3"
_LINE_HYPHENS = "-" * 76


def _DoNothing(*args):
    pass


def _UploadName(fileName):
    """The upload folder's file that a chooser handed over, or None (logged) for a name that is
    not a plain file name of that folder."""
    name = safe_file_name(fileName)
    if name is None or "/" in name:
        dbg.TraceError("GuildWindow: refused the upload file name %r; only files of %s are sent"
                       % (fileName, _UPLOAD_FOLDER))
        return None
    return _UPLOAD_FOLDER + name


# ---------------------------------------------------------------------------------------------
# War statistics table

# The guild statistics windows live in their own fragment.
_uiguild_statistics = _fragment.load("_uiguild_statistics")
if app.QEL_ENABLE_GUILD_STATISTICS:
    GuildWarScoreRankTable = _uiguild_statistics.GuildWarScoreRankTable
    GuildWarScoreRankTableEntry = _uiguild_statistics.GuildWarScoreRankTableEntry


# ---------------------------------------------------------------------------------------------
# War declaration and acceptance dialogs: members both dialogs share, bound by name in both

_WAR_CLASS_KEYS = ("warrior", "assassin", "sura", "shaman")


# The guild war windows live in their own fragment.
_uiguild_war = _fragment.load("_uiguild_war")
_BindWarDialogChildren = _uiguild_war._BindWarDialogChildren
_BindClassButtons = _uiguild_war._BindClassButtons
_ShowClassPair = _uiguild_war._ShowClassPair
_ClickRadioButton = _uiguild_war._ClickRadioButton
_ArenaOnlyTypeRow = _uiguild_war._ArenaOnlyTypeRow
_WarDialogClose = _uiguild_war._WarDialogClose
_WarDialogSetTitle = _uiguild_war._WarDialogSetTitle
_WarDialogSetNumberMode = _uiguild_war._WarDialogSetNumberMode
_WarDialogSetSecretMode = _uiguild_war._WarDialogSetSecretMode
_WarDialogSetFocus = _uiguild_war._WarDialogSetFocus
_WarDialogSetMaxLength = _uiguild_war._WarDialogSetMaxLength
_WarDialogSetSlotWidth = _uiguild_war._WarDialogSetSlotWidth
_WarDialogSetBoardWidth = _uiguild_war._WarDialogSetBoardWidth
_WarDialogSetAcceptEvent = _uiguild_war._WarDialogSetAcceptEvent
_WarDialogSetCancelEvent = _uiguild_war._WarDialogSetCancelEvent
_WarDialogGetType = _uiguild_war._WarDialogGetType
_WarDialogGetText = _uiguild_war._WarDialogGetText
DeclareGuildWarDialog = _uiguild_war.DeclareGuildWarDialog
AcceptGuildWarDialog = _uiguild_war.AcceptGuildWarDialog
GuildWarScoreBoard = _uiguild_war.GuildWarScoreBoard


# ---------------------------------------------------------------------------------------------
# Widgets of the pages


# The guild window's controls live in their own fragment.
_uiguild_controls = _fragment.load("_uiguild_controls")
MouseReflector = _uiguild_controls.MouseReflector
EditableTextSlot = _uiguild_controls.EditableTextSlot
CheckBox = _uiguild_controls.CheckBox
ChangeGradeNameDialog = _uiguild_controls.ChangeGradeNameDialog
CommentSlot = _uiguild_controls.CommentSlot


# ---------------------------------------------------------------------------------------------
# The guild window

_PAGE_TABLE = (
    ("GUILD_INFO", "uiscript/guildwindow_guildinfopage.py", "GUILD_TILE_INFO", "Tab_01", "Tab_Button_01"),
    ("BOARD", "uiscript/guildwindow_boardpage.py", "GUILD_TILE_BOARD", "Tab_02", "Tab_Button_02"),
    ("MEMBER", "uiscript/guildwindow_memberpage.py", "GUILD_TILE_MEMBER", "Tab_03", "Tab_Button_03"),
    ("BASE_INFO", "uiscript/guildwindow_baseinfopage.py", "GUILD_TILE_BASEINFO", "Tab_04", "Tab_Button_04"),
    ("SKILL", "uiscript/guildwindow_guildskillpage.py", "GUILD_TILE_SKILL", "Tab_05", "Tab_Button_05"),
    ("GRADE", "uiscript/guildwindow_gradepage.py", "GUILD_TILE_GRADE", "Tab_06", "Tab_Button_06"),
)
_PAGE_TITLES = {"GUILD_TILE_INFO": lambda: localeInfo.GUILD_TILE_INFO,
                "GUILD_TILE_BOARD": lambda: localeInfo.GUILD_TILE_BOARD,
                "GUILD_TILE_MEMBER": lambda: localeInfo.GUILD_TILE_MEMBER,
                "GUILD_TILE_BASEINFO": lambda: localeInfo.GUILD_TILE_BASEINFO,
                "GUILD_TILE_SKILL": lambda: localeInfo.GUILD_TILE_SKILL,
                "GUILD_TILE_GRADE": lambda: localeInfo.GUILD_TILE_GRADE}
_INFO_PAGE_CHILDREN = (
    ("nameSlot", "GuildNameValue"), ("masterNameSlot", "GuildMasterNameValue"), ("guildLevelSlot", "GuildLevelValue"),
    ("curExpSlot", "CurrentExperienceValue"), ("lastExpSlot", "LastExperienceValue"),
    ("memberCountSlot", "GuildMemberCountValue"), ("levelAverageSlot", "GuildMemberLevelAverageValue"),
    ("uploadMarkButton", "UploadGuildMarkButton"), ("uploadSymbolButton", "UploadGuildSymbolButton"),
    ("declareWarButton", "DeclareWarButton"),
)
_SKILL_PAGE_CHILDREN = (
    ("skillPoint", "Skill_Plus_Value"), ("passiveSlot", "Passive_Skill_Slot_Table"),
    ("activeSlot", "Active_Skill_Slot_Table"), ("affectSlot", "Affect_Slot_Table"),
    ("gpGauge", "Dragon_God_Power_Gauge"), ("gpValue", "Dragon_God_Power_Value"), ("btnHealGSP", "Heal_GSP_Button"),
)
_PLUS_BUTTON_IMAGES = ("d:/quor vuva/ui/game/windows/btn_plus_up.sub", "d:/quor vuva/ui/game/windows/btn_plus_over.sub",
                       "d:/quor vuva/ui/game/windows/btn_plus_down.sub")
_BOARD_LINE_COUNT = 12
_UNLIMITED_MEMBERS = 0xffff
_KEY_F5 = 63


class GuildWindow(ui.ScriptWindow):
    JOB_NAME = {0: localeInfo.JOB_WARRIOR, 1: localeInfo.JOB_ASSASSIN, 2: localeInfo.JOB_SURA, 3: localeInfo.JOB_SHAMAN}
    if app.ENABLE_WOLFMAN_CHARACTER:
        JOB_NAME.update({4: localeInfo.JOB_WOLFMAN})

    GUILD_SKILL_PASSIVE_SLOT = 0
    GUILD_SKILL_ACTIVE_SLOT = 1
    GUILD_SKILL_AFFECT_SLOT = 2

    GRADE_SLOT_NAME = 0
    GRADE_ADD_MEMBER_AUTHORITY = 1
    GRADE_REMOVE_MEMBER_AUTHORITY = 2
    GRADE_NOTICE_AUTHORITY = 3
    GRADE_SKILL_AUTHORITY = 4

    MEMBER_LINE_COUNT = 13

    class PageWindow(ui.ScriptWindow):
        def __init__(self, parent, filename):
            ui.ScriptWindow.__init__(self)
            self.SetParent(parent)
            self.filename = filename

        def GetScriptFileName(self):
            return self.filename

    def __init__(self):
        ui.ScriptWindow.__init__(self)
        self.isLoaded = 0
        if app.QEL_ENABLE_ANIMATED_WINDOW:
            self.AddFlag("animate_right")
        self.__Initialize()

    def __del__(self):
        ui.ScriptWindow.__del__(self)
        print(" ==================================== DESTROYED GUILD WINDOW")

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
        self.popupMessage = None
        self.commentSlot = None
        self.pageWindow = None
        self.tooltipSkill = None
        self.memberLinePos = 0
        self.enemyGuildNameList = []

    def Destroy(self):
        self.ClearDictionary()
        self.board = None
        self.pageName = None
        self.tabDict = None
        self.tabButtonDict = None
        self.pickDialog = None
        self.questionDialog = None
        self.markSelectDialog = None
        self.symbolSelectDialog = None
        if self.offerDialog:
            self.offerDialog.Destroy()
            self.offerDialog = None
        if self.popupDialog:
            self.popupDialog.ClearDictionary()
            self.popupDialog = None
        if self.changeGradeNameDialog:
            self.changeGradeNameDialog.ClearDictionary()
            self.changeGradeNameDialog = None
        self.popupMessage = None
        self.commentSlot = None
        if self.pageWindow:
            for page in self.pageWindow.values():
                page.ClearDictionary()
        self.pageWindow = None
        self.tooltipSkill = None
        self.moneyDialog = None
        self.enemyGuildNameList = []
        self.ClearDictionary()
        self.__Initialize()

    Destroy = ui.WindowDestroy(Destroy)

    # -- frame ------------------------------------------------------------------------------

    def CanOpen(self):
        return guild.IsGuildEnable()

    def Show(self):
        if self.isLoaded == 0:
            self.isLoaded = 1
            self.__LoadWindow()
        self.RefreshGuildInfoPage()
        self.RefreshGuildBoardPage()
        self.RefreshGuildMemberPage()
        self.RefreshGuildSkillPage()
        self.RefreshGuildGradePage()
        ui.ScriptWindow.Show(self)

    def Open(self):
        self.Show()
        self.SetCenterPosition()
        self.SetTop()
        self.largeMarkBox.SetIndex(net.GetGuildID())
        self.largeMarkBox.SetScale(3)
        if localeInfo.IsARABIC():
            self.largeMarkBox.SetPosition(self.largeMarkBox.GetWidth() + 32, 1)

    def Close(self):
        self.__CloseAllGuildMemberPageGradeComboBox()
        # The interface may close a window it never showed: there are no dialogs yet then.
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

    def DeleteGuild(self):
        self.RefreshGuildInfoPage()
        self.RefreshGuildBoardPage()
        self.RefreshGuildMemberPage()
        self.RefreshGuildSkillPage()
        self.RefreshGuildGradePage()
        self.Hide()

    def SetSkillToolTip(self, tooltipSkill):
        self.tooltipSkill = tooltipSkill

    def OnPressEscapeKey(self):
        self.Close()
        return True

    def SelectPage(self, arg):
        if "BOARD" == arg:
            self.OnRefreshComments()
        for key, button in self.tabButtonDict.items():
            if arg != key:
                button.SetUp()
        for key, image in self.tabDict.items():
            if arg == key:
                image.Show()
            else:
                image.Hide()
        for key, page in self.pageWindow.items():
            if arg == key:
                page.Show()
            else:
                page.Hide()
        self.board.SetTitleName(self.pageName[arg])
        self.__CloseAllGuildMemberPageGradeComboBox()

    def __CloseAllGuildMemberPageGradeComboBox(self):
        if not self.pageWindow:
            return
        page = self.pageWindow["MEMBER"]
        for slotList in getattr(page, "memberDict", {}).values():
            slotList[1].CloseListBox()

    def __PopupMessage(self, msg):
        self.popupMessage.SetText(msg)
        self.popupDialog.SetCenterPosition()
        self.popupDialog.SetTop()
        self.popupDialog.Show()

    def __LoadWindow(self):
        try:
            pyScrLoader = ui.PythonScriptLoader()
            if localeInfo.IsARABIC():
                pyScrLoader.LoadScriptFile(self, uiScriptLocale.LOCALE_UISCRIPT_PATH + "guildwindow.py")
            else:
                pyScrLoader.LoadScriptFile(self, "uiscript/guildwindow.py")
            self.popupDialog = ui.ScriptWindow()
            pyScrLoader.LoadScriptFile(self.popupDialog, "UIScript/PopupDialog.py")
            self.changeGradeNameDialog = ChangeGradeNameDialog()
            pyScrLoader.LoadScriptFile(self.changeGradeNameDialog, "uiscript/changegradenamedialog.py")
            self.pageWindow = {}
            for key, fileName, titleKey, tabName, buttonName in _PAGE_TABLE:
                self.pageWindow[key] = self.PageWindow(self, fileName)
            for page in self.pageWindow.values():
                pyScrLoader.LoadScriptFile(page, page.GetScriptFileName())
        except Exception:
            exception.Abort("GuildWindow.__LoadWindow.LoadScript")

        try:
            getObject = self.GetChild
            self.board = getObject("Board")
            self.pageName = dict((key, _PAGE_TITLES[titleKey]()) for key, fileName, titleKey, tabName, buttonName
                                 in _PAGE_TABLE)
            self.tabDict = dict((key, getObject(tabName)) for key, fileName, titleKey, tabName, buttonName
                                in _PAGE_TABLE)
            self.tabButtonDict = dict((key, getObject(buttonName)) for key, fileName, titleKey, tabName, buttonName
                                      in _PAGE_TABLE)
            self.popupMessage = self.popupDialog.GetChild("message")
            self.popupDialog.GetChild("accept").SetEvent(ui.__mem_func__(self.popupDialog.Hide))
            gradeDialog = self.changeGradeNameDialog
            gradeDialog.GetChild("AcceptButton").SetEvent(ui.__mem_func__(self.OnChangeGradeName))
            gradeDialog.GetChild("CancelButton").SetEvent(ui.__mem_func__(gradeDialog.Hide))
            gradeDialog.GetChild("Board").SetCloseEvent(ui.__mem_func__(gradeDialog.Hide))
            gradeDialog.gradeNameSlot = gradeDialog.GetChild("GradeNameValue")
            gradeDialog.gradeNameSlot.OnIMEReturn = ui.__mem_func__(self.OnChangeGradeName)
            gradeDialog.gradeNameSlot.OnPressEscapeKey = ui.__mem_func__(gradeDialog.Close)
            boardPage = self.pageWindow["BOARD"]
            self.commentSlot = boardPage.GetChild("CommentValue")
            self.commentSlot.OnIMEReturn = ui.__mem_func__(self.OnPostComment)
            self.commentSlot.OnKeyDown = lambda key, argSelf=self: argSelf.OnKeyDownInBoardPage(key)
            boardPage.GetChild("RefreshButton").SetEvent(ui.__mem_func__(self.OnRefreshComments))
            memberPage = self.pageWindow["MEMBER"]
            scrollBar = memberPage.GetChild("ScrollBar")
            scrollBar.SetScrollEvent(ui.__mem_func__(self.OnScrollMemberLine))
            memberPage.scrollBar = scrollBar
        except Exception:
            exception.Abort("GuildWindow.__LoadWindow.BindObject")

        self.__MakeInfoPage()
        self.__MakeBoardPage()
        self.__MakeMemberPage()
        self.__MakeBaseInfoPage()
        self.__MakeSkillPage()
        self.__MakeGradePage()

        for page in self.pageWindow.values():
            page.UpdateRect()
        for key, button in self.tabButtonDict.items():
            button.SetEvent(self.SelectPage, key)
        self.tabButtonDict["BASE_INFO"].Disable()
        if DISABLE_GUILD_SKILL:
            self.tabButtonDict["SKILL"].Disable()
        self.board.SetCloseEvent(ui.__mem_func__(self.Close))
        self.board.SetTitleColor(0xffffffff)
        self.SelectPage("GUILD_INFO")

        self.offerDialog = self.__MakeAmountDialog()
        self.offerDialog.LoadDialog()
        self.offerDialog.SetMax(9)
        self.offerDialog.SetTitleName(localeInfo.GUILD_OFFER_EXP)
        self.offerDialog.SetAcceptEvent(ui.__mem_func__(self.OnOffer))

    def __MakeAmountDialog(self):
        if app.ENABLE_CHEQUE_SYSTEM:
            return uiPickETC.PickETCDialog()
        return uiPickMoney.PickMoneyDialog()

    # -- information page --------------------------------------------------------------------

    def __MakeInfoPage(self):
        page = self.pageWindow["GUILD_INFO"]
        try:
            for attribute, childName in _INFO_PAGE_CHILDREN:
                setattr(page, attribute, page.GetChild(childName))
            try:
                page.guildMoneySlot = page.GetChild("GuildMoneyValue")
            except KeyError:
                page.guildMoneySlot = None
            try:
                page.GetChild("DepositButton").SetEvent(ui.__mem_func__(self.__OnClickDepositButton))
                page.GetChild("WithdrawButton").SetEvent(ui.__mem_func__(self.__OnClickWithdrawButton))
            except KeyError:
                pass
            page.uploadMarkButton.SetEvent(ui.__mem_func__(self.__OnClickSelectGuildMarkButton))
            page.uploadSymbolButton.SetEvent(ui.__mem_func__(self.__OnClickSelectGuildSymbolButton))
            page.declareWarButton.SetEvent(ui.__mem_func__(self.__OnClickDeclareWarButton))
            page.GetChild("OfferButton").SetEvent(ui.__mem_func__(self.__OnClickOfferButton))
            for number in range(1, 7):
                page.GetChild("EnemyGuildCancel%d" % number).Hide()
            for number in range(1, 7):
                self.enemyGuildNameList.append(page.GetChild("EnemyGuildName%d" % number))
            self.largeMarkBox = page.GetChild("LargeGuildMark")
        except Exception:
            exception.Abort("GuildWindow.__MakeInfoPage")
        self.largeMarkBox.AddFlag("not_pick")
        self.markSelectDialog = uiUploadMark.MarkSelectDialog()
        self.markSelectDialog.SAFE_SetSelectEvent(self.__OnSelectMark)
        self.symbolSelectDialog = uiUploadMark.SymbolSelectDialog()
        self.symbolSelectDialog.SAFE_SetSelectEvent(self.__OnSelectSymbol)

    def RefreshGuildInfoPage(self):
        if self.isLoaded == 0:
            return
        page = self.pageWindow["GUILD_INFO"]
        page.nameSlot.SetText(guild.GetGuildName())
        page.masterNameSlot.SetText(guild.GetGuildMasterName())
        page.guildLevelSlot.SetText(str(guild.GetGuildLevel()))
        if page.guildMoneySlot:
            page.guildMoneySlot.SetText(str(guild.GetGuildMoney()))
        curExp, lastExp = guild.GetGuildExperience()
        page.curExpSlot.SetText(str(curExp * 100))
        page.lastExpSlot.SetText(str(lastExp * 100))
        curMemberCount, maxMemberCount = guild.GetGuildMemberCount()
        if maxMemberCount == _UNLIMITED_MEMBERS:
            page.memberCountSlot.SetText("%d / %s " % (curMemberCount, localeInfo.GUILD_MEMBER_COUNT_INFINITY))
        else:
            page.memberCountSlot.SetText("%d / %d" % (curMemberCount, maxMemberCount))
        page.levelAverageSlot.SetText(str(guild.GetGuildMemberLevelAverage()))
        if player.GetMainCharacterName() == guild.GetGuildMasterName():
            page.uploadMarkButton.Show()
            if DISABLE_DECLARE_WAR:
                page.declareWarButton.Hide()
            else:
                page.declareWarButton.Show()
            if guild.HasGuildLand():
                page.uploadSymbolButton.Show()
            else:
                page.uploadSymbolButton.Hide()
        else:
            page.uploadMarkButton.Hide()
            page.declareWarButton.Hide()
            page.uploadSymbolButton.Hide()
        for i in range(guild.ENEMY_GUILD_SLOT_MAX_COUNT):
            name = guild.GetEnemyGuildName(i)
            self.enemyGuildNameList[i].SetText(name if name else localeInfo.GUILD_INFO_ENEMY_GUILD_EMPTY)

    def __OnClickSelectGuildMarkButton(self):
        if guild.GetGuildLevel() < int(localeInfo.GUILD_MARK_MIN_LEVEL):
            self.__PopupMessage(localeInfo.GUILD_MARK_NOT_ENOUGH_LEVEL)
        elif not guild.MainPlayerHasAuthority(guild.AUTH_NOTICE):
            self.__PopupMessage(localeInfo.GUILD_NO_NOTICE_PERMISSION)
        else:
            self.markSelectDialog.Open()

    def __OnClickSelectGuildSymbolButton(self):
        if guild.MainPlayerHasAuthority(guild.AUTH_NOTICE):
            self.symbolSelectDialog.Open()
        else:
            self.__PopupMessage(localeInfo.GUILD_NO_NOTICE_PERMISSION)

    def __OnClickDeclareWarButton(self):
        inputDialog = DeclareGuildWarDialog()
        inputDialog.Open()
        self.inputDialog = inputDialog

    def __OnSelectMark(self, markFileName):
        path = _UploadName(markFileName)
        if path is None:
            return None
        ret = net.UploadMark(path)
        if net.ERROR_MARK_UPLOAD_NEED_RECONNECT == ret:
            self.__PopupMessage(localeInfo.UPLOAD_MARK_UPLOAD_NEED_RECONNECT)
        return ret

    def __OnSelectSymbol(self, symbolFileName):
        path = _UploadName(symbolFileName)
        if path is not None:
            net.UploadSymbol(path)

    def __OnClickOfferButton(self):
        curEXP = unsigned32(player.GetStatus(player.EXP))
        if curEXP <= 100:
            self.__PopupMessage(localeInfo.GUILD_SHORT_EXP)
            return
        self.offerDialog.Open(curEXP, 100)

    def __OnClickDepositButton(self):
        self.moneyDialog = self.__OpenMoneyDialog(localeInfo.GUILD_DEPOSIT, self.OnDeposit, player.GetMoney())

    def __OnClickWithdrawButton(self):
        self.moneyDialog = self.__OpenMoneyDialog(localeInfo.GUILD_WITHDRAW, self.OnWithdraw, guild.GetGuildMoney())

    def __OpenMoneyDialog(self, title, event, maxValue):
        moneyDialog = uiPickMoney.PickMoneyDialog()
        moneyDialog.LoadDialog()
        moneyDialog.SetMax(6)
        moneyDialog.SetTitleName(title)
        moneyDialog.SetAcceptEvent(ui.__mem_func__(event))
        moneyDialog.Open(maxValue)
        return moneyDialog

    def OnOffer(self, exp):
        net.SendGuildOfferPacket(exp)

    def OnDeposit(self, money):
        net.SendGuildDepositMoneyPacket(money)

    def OnWithdraw(self, money):
        net.SendGuildWithdrawMoneyPacket(money)

    def __IsOwnWar(self, guildSelf):
        return self.isLoaded != 0 and guild.GetGuildID() == guildSelf

    def OnStartGuildWar(self, guildSelf, guildOpp):
        if not self.__IsOwnWar(guildSelf):
            return
        guildName = guild.GetGuildName(guildOpp)
        for guildNameTextLine in self.enemyGuildNameList:
            if localeInfo.GUILD_INFO_ENEMY_GUILD_EMPTY == guildNameTextLine.GetText():
                guildNameTextLine.SetText(guildName)
                return

    def OnEndGuildWar(self, guildSelf, guildOpp):
        if not self.__IsOwnWar(guildSelf):
            return
        guildName = guild.GetGuildName(guildOpp)
        for guildNameTextLine in self.enemyGuildNameList:
            if guildName == guildNameTextLine.GetText():
                guildNameTextLine.SetText(localeInfo.GUILD_INFO_ENEMY_GUILD_EMPTY)
                return

    # -- dragon-god power recovery -----------------------------------------------------------

    def __OnOpenHealGSPBoard(self):
        curPoint, maxPoint = guild.GetDragonPowerPoint()
        if maxPoint - curPoint <= 0:
            self.__PopupMessage(localeInfo.GUILD_CANNOT_HEAL_GSP_ANYMORE)
            return
        pickDialog = self.__MakeAmountDialog()
        pickDialog.LoadDialog()
        pickDialog.SetMax(9)
        pickDialog.SetTitleName(localeInfo.GUILD_HEAL_GSP)
        pickDialog.SetAcceptEvent(ui.__mem_func__(self.__OnOpenHealGSPQuestionDialog))
        pickDialog.Open(maxPoint - curPoint, 1)
        self.pickDialog = pickDialog

    def __OnOpenHealGSPQuestionDialog(self, healGSP):
        money = healGSP * constInfo.GUILD_MONEY_PER_GSP
        questionDialog = uiCommon.QuestionDialog()
        questionDialog.SetText(localeInfo.GUILD_DO_YOU_HEAL_GSP % (money, healGSP))
        questionDialog.SetAcceptEvent(ui.__mem_func__(self.__OnHealGSP))
        questionDialog.SetCancelEvent(ui.__mem_func__(self.__OnCloseQuestionDialog))
        questionDialog.SetWidth(400)
        questionDialog.Open()
        questionDialog.healGSP = healGSP
        self.questionDialog = questionDialog

    def __OnHealGSP(self):
        net.SendGuildChargeGSPPacket(self.questionDialog.healGSP)
        self.__OnCloseQuestionDialog()

    def __OnCloseQuestionDialog(self):
        if self.questionDialog:
            self.questionDialog.Close()
        self.questionDialog = None

    # -- board page --------------------------------------------------------------------------

    def __MakeBoardPage(self):
        page = self.pageWindow["BOARD"]
        page.boardDict = {}
        japan = localeInfo.IsJAPAN()
        arabic = localeInfo.IsARABIC()
        for i in range(_BOARD_LINE_COUNT):
            yPos = 25 + 20 * i
            noticeMarkImage = ui.MakeImageBox(page, "d:/quor vuva/ui/game/guild/notice_mark.sub", 15 if japan else 5,
                                              yPos + 3)
            noticeMarkImage.Hide()
            page.Children.append(noticeMarkImage)
            if japan:
                nameSlotImage = ui.MakeImageBox(page, _PUBLIC_PATH + "Parameter_Slot_100x18.sub", 9, yPos)
            elif arabic:
                nameSlotImage = ui.MakeImageBox(page, _PUBLIC_PATH + "Parameter_Slot_03.sub", 255, yPos)
            else:
                nameSlotImage = ui.MakeImageBox(page, _PUBLIC_PATH + "Parameter_Slot_03.sub", 15, yPos)
            nameSlot = ui.MakeTextLine(nameSlotImage)
            nameSlot.SetPosition(0, -1)
            page.Children.append(nameSlotImage)
            page.Children.append(nameSlot)
            deleteButton = ui.MakeButton(page, 3 if arabic else 340, yPos + 3, localeInfo.GUILD_DELETE, _PUBLIC_PATH,
                                         "close_button_01.sub", "close_button_02.sub", "close_button_03.sub")
            deleteButton.SetEvent(ui.__mem_func__(self.OnDeleteComment), i)
            page.Children.append(deleteButton)
            commentSlot = CommentSlot()
            commentSlot.SetParent(page)
            commentSlot.SetPosition(25 if arabic else 114, yPos)
            commentSlot.Show()
            page.Children.append(commentSlot)
            page.boardDict[i] = [noticeMarkImage, nameSlot, commentSlot]
        postCommentButton = ui.MakeButton(page, 3 if arabic else 337, 273, localeInfo.GUILD_COMMENT,
                                          "d:/quor vuva/ui/game/taskbar/", "Send_Chat_Button_01.sub",
                                          "Send_Chat_Button_02.sub", "Send_Chat_Button_03.sub")
        postCommentButton.SetEvent(ui.__mem_func__(self.OnPostComment))
        page.Children.append(postCommentButton)

    def __GetGuildBoardCommentData(self, index):
        commentID, chrName, comment = guild.GetGuildBoardCommentData(index)
        if 0 == commentID:
            if "" == chrName:
                chrName = localeInfo.UI_NONAME
            if "" == comment:
                comment = localeInfo.UI_NOCONTENTS
        return commentID, chrName, comment

    def RefreshGuildBoardPage(self):
        if self.isLoaded == 0:
            return
        page = self.pageWindow["BOARD"]
        self.BOARD_LINE_MAX_NUM = _BOARD_LINE_COUNT
        lineIndex = 0
        for i in range(guild.GetGuildBoardCommentCount()):
            if lineIndex >= self.BOARD_LINE_MAX_NUM:
                break
            commentID, chrName, comment = self.__GetGuildBoardCommentData(i)
            if not comment:
                continue
            slotList = page.boardDict[lineIndex]
            if "!" == comment[0]:
                slotList[0].Show()
                slotList[1].SetText(chrName)
                slotList[2].SetText(comment[1:])
            else:
                slotList[0].Hide()
                slotList[1].SetText(chrName)
                slotList[2].SetText(comment)
            lineIndex += 1
        for j in range(lineIndex, self.BOARD_LINE_MAX_NUM):
            slotList = page.boardDict[j]
            slotList[0].Hide()
            slotList[1].SetText("")
            slotList[2].SetText("")

    def OnPostComment(self):
        text = self.commentSlot.GetText()
        if not text:
            return False
        net.SendGuildPostCommentPacket(text[:50])
        self.commentSlot.SetText("")
        return True

    def OnDeleteComment(self, index):
        commentID, chrName, comment = self.__GetGuildBoardCommentData(index)
        net.SendGuildDeleteCommentPacket(commentID)

    def OnRefreshComments(self):
        net.SendGuildRefreshCommentsPacket(0)

    def OnKeyDownInBoardPage(self, key):
        if key == _KEY_F5:
            self.OnRefreshComments()
        return True

    # -- member page -------------------------------------------------------------------------

    def __MakeMemberPage(self):
        page = self.pageWindow["MEMBER"]
        page.memberDict = {}
        if localeInfo.IsJAPAN():
            nameX, nameImage, columns = 15, "Parameter_Slot_100x18.sub", (117, 181, 221, 261, 307)
        elif localeInfo.IsARABIC():
            nameX, nameImage, columns = 255, "Parameter_Slot_100x18.sub", (192, 145, 106, 66, 22)
        else:
            nameX, nameImage, columns = 10, "Parameter_Slot_03.sub", (101, 170, 210, 250, 297)
        gradeX, jobX, levelX, offerX, generalX = columns
        lineStep = 20
        for i in range(self.MEMBER_LINE_COUNT):
            inverseLineIndex = self.MEMBER_LINE_COUNT - i - 1
            yPos = 28 + inverseLineIndex * lineStep
            nameSlot = self.__MakeFieldText(page, _PUBLIC_PATH + nameImage, nameX, yPos)
            gradeSlot = ui.ComboBox()
            gradeSlot.SetParent(page)
            gradeSlot.SetPosition(gradeX, yPos - 1)
            gradeSlot.SetSize(61, 18)
            gradeSlot.SetEvent(lambda gradeNumber, lineIndex=inverseLineIndex, argSelf=proxy(self):
                               argSelf.OnChangeMemberGrade(lineIndex, gradeNumber))
            gradeSlot.Show()
            page.Children.append(gradeSlot)
            jobSlot = self.__MakeFieldText(page, _PUBLIC_PATH + "Parameter_Slot_00.sub", jobX, yPos)
            levelSlot = self.__MakeFieldText(page, _PUBLIC_PATH + "Parameter_Slot_00.sub", levelX, yPos)
            offerSlot = self.__MakeFieldText(page, _PUBLIC_PATH + "Parameter_Slot_00.sub", offerX, yPos)
            event = lambda argSelf=proxy(self), argIndex=inverseLineIndex: argSelf.OnEnableGeneral(argIndex)
            generalCheckBox = CheckBox(page, generalX, yPos, event, _PUBLIC_PATH + "Parameter_Slot_00.sub")
            page.Children.append(generalCheckBox)
            page.memberDict[inverseLineIndex] = [nameSlot, gradeSlot, jobSlot, levelSlot, offerSlot, generalCheckBox]

    def __MakeFieldText(self, page, image, x, y):
        fieldImage = ui.MakeImageBox(page, image, x, y)
        textLine = ui.MakeTextLine(fieldImage)
        textLine.SetPosition(0, -1)
        page.Children.append(fieldImage)
        page.Children.append(textLine)
        return textLine

    def OnScrollMemberLine(self):
        scrollBar = self.pageWindow["MEMBER"].scrollBar
        pos = scrollBar.GetPos()
        count = guild.GetMemberCount()
        newLinePos = int(float(count - self.MEMBER_LINE_COUNT) * pos)
        if newLinePos != self.memberLinePos:
            self.memberLinePos = newLinePos
            self.RefreshGuildMemberPageMemberList()
            self.__CloseAllGuildMemberPageGradeComboBox()

    def GetMemberData(self, localPos):
        return guild.GetMemberData(localPos + self.memberLinePos)

    def RefreshGuildMemberPage(self):
        if self.isLoaded == 0:
            return
        page = self.pageWindow["MEMBER"]
        count = guild.GetMemberCount()
        if count > self.MEMBER_LINE_COUNT:
            page.scrollBar.SetMiddleBarSize(float(self.MEMBER_LINE_COUNT) / float(count))
            page.scrollBar.Show()
        else:
            page.scrollBar.Hide()
        self.RefreshGuildMemberPageGradeComboBox()
        self.RefreshGuildMemberPageMemberList()

    def RefreshGuildMemberPageGradeComboBox(self):
        if self.isLoaded == 0:
            return
        page = self.pageWindow["MEMBER"]
        self.CAN_CHANGE_GRADE_COUNT = 15 - 1
        for key, slotList in page.memberDict.items():
            gradeComboBox = slotList[1]
            gradeComboBox.Disable()
            if not guild.IsMember(key + self.memberLinePos):
                continue
            pid, name, grade, job, level, offer, general = self.GetMemberData(key)
            if pid < 0:
                continue
            gradeComboBox.ClearItem()
            for i in range(self.CAN_CHANGE_GRADE_COUNT):
                gradeComboBox.InsertItem(i + 2, guild.GetGradeName(i + 2))
            gradeComboBox.SetCurrentItem(guild.GetGradeName(grade))
            if 1 != grade:
                gradeComboBox.Enable()

    def RefreshGuildMemberPageMemberList(self):
        if self.isLoaded == 0:
            return
        page = self.pageWindow["MEMBER"]
        for line, slotList in page.memberDict.items():
            gradeComboBox = slotList[1]
            gradeComboBox.Disable()
            if not guild.IsMember(line + self.memberLinePos):
                for position in (0, 2, 3, 4):
                    slotList[position].SetText("")
                slotList[5].SetCheck(False)
                continue
            pid, name, grade, race, level, offer, general = self.GetMemberData(line)
            if pid < 0:
                continue
            job = chr.RaceToJob(race)
            guildExperienceSummary = guild.GetGuildExperienceSummary()
            offerPercentage = 0
            if guildExperienceSummary > 0:
                offerPercentage = int(float(offer) / float(guildExperienceSummary) * 100.0)
            slotList[0].SetText(name)
            slotList[2].SetText(self.JOB_NAME.get(job, "?"))
            slotList[3].SetText(str(level))
            slotList[4].SetText(str(offerPercentage) + "%")
            slotList[5].SetCheck(general != 0)
            gradeComboBox.SetCurrentItem(guild.GetGradeName(grade))
            if 1 != grade:
                gradeComboBox.Enable()

    def OnChangeMemberGrade(self, lineIndex, gradeNumber):
        PID = guild.MemberIndexToPID(lineIndex + self.memberLinePos)
        net.SendGuildChangeMemberGradePacket(PID, gradeNumber)

    def OnEnableGeneral(self, lineIndex):
        if not guild.IsMember(lineIndex + self.memberLinePos):
            return
        pid, name, grade, job, level, offer, general = self.GetMemberData(lineIndex)
        if pid < 0:
            return
        net.SendGuildChangeMemberGeneralPacket(pid, 1 - general)

    # -- base-info page ----------------------------------------------------------------------

    def __MakeBaseInfoPage(self):
        page = self.pageWindow["BASE_INFO"]
        GUILD_BUILDING_MAX_NUM = 7
        RESOURCE_MAX_NUM = 6
        lineStep = 20
        yPos = 130
        for i in range(GUILD_BUILDING_MAX_NUM):
            self.__MakeBarText(page, 15, yPos, 78, localeInfo.GUILD_BUILDING_NAME)
            self.__MakeBarText(page, 99, yPos, 26, localeInfo.GUILD_BUILDING_GRADE)
            for j in range(RESOURCE_MAX_NUM):
                self.__MakeBarText(page, 131 + 29 * j, yPos, 26, localeInfo.GUILD_GEM)
            powerSlot = CheckBox(page, 308, yPos, _DoNothing, _PUBLIC_PATH + "Parameter_Slot_00.sub")
            page.Children.append(powerSlot)
            yPos += lineStep

    def __MakeBarText(self, page, x, y, width, text):
        slotImage = ui.MakeSlotBar(page, x, y, width, 17)
        textLine = ui.MakeTextLine(slotImage)
        textLine.SetPosition(0, -1)
        page.Children.append(slotImage)
        page.Children.append(textLine)
        textLine.SetText(text)

    # -- skill page --------------------------------------------------------------------------

    def __MakeSkillPage(self):
        page = self.pageWindow["SKILL"]
        for attribute, childName in _SKILL_PAGE_CHILDREN:
            setattr(page, attribute, page.GetChild(childName))
        hidden = constInfo.QEL_ENABLE_HIDE_GUILD_ACTIVE_SKILLS
        self.__WireSkillTable(page.activeSlot, self.GUILD_SKILL_ACTIVE_SLOT, not hidden, not hidden)
        self.__WireSkillTable(page.passiveSlot, self.GUILD_SKILL_PASSIVE_SLOT, False, True)
        self.__WireSkillTable(page.affectSlot, self.GUILD_SKILL_AFFECT_SLOT, False, False)
        page.btnHealGSP.SetEvent(ui.__mem_func__(self.__OnOpenHealGSPBoard))
        if hidden:
            return
        passiveCount = len(playerSettingModule.PASSIVE_GUILD_SKILL_INDEX_LIST)
        for i, skillIndex in enumerate(playerSettingModule.ACTIVE_GUILD_SKILL_INDEX_LIST):
            slotIndex = page.activeSlot.GetStartIndex() + i
            page.activeSlot.SetSkillSlot(slotIndex, skillIndex, 0)
            page.activeSlot.SetCoverButton(slotIndex)
            page.activeSlot.RefreshSlot()
            guild.SetSkillIndex(slotIndex, passiveCount + i)

    def __WireSkillTable(self, slotTable, type, actions, plusButton):
        slotTable.SetSlotStyle(wndMgr.SLOT_STYLE_NONE)
        slotTable.SetOverInItemEvent(lambda slotNumber, type=type: self.OverInItem(slotNumber, type))
        slotTable.SetOverOutItemEvent(ui.__mem_func__(self.OverOutItem))
        if actions:
            slotTable.SetSelectItemSlotEvent(lambda slotNumber, type=type: self.OnPickUpGuildSkill(slotNumber, type))
            slotTable.SetUnselectItemSlotEvent(lambda slotNumber, type=type: self.OnUseGuildSkill(slotNumber, type))
        if plusButton:
            slotTable.SetPressedSlotButtonEvent(lambda slotNumber, type=type: self.OnUpGuildSkill(slotNumber, type))
            slotTable.AppendSlotButton(*_PLUS_BUTTON_IMAGES)

    def RefreshGuildSkillPage(self):
        if self.isLoaded == 0:
            return
        page = self.pageWindow["SKILL"]
        curPoint, maxPoint = guild.GetDragonPowerPoint()
        maxPoint = max(maxPoint, 1)
        page.gpValue.SetText(str(curPoint) + " / " + str(maxPoint))
        percentage = (float(curPoint) / float(maxPoint) * 100) * (173.0 / 95.0)
        page.gpGauge.SetPercentage(int(percentage), 100)
        skillPoint = guild.GetGuildSkillPoint()
        page.skillPoint.SetText(str(skillPoint))
        page.passiveSlot.HideAllSlotButton()
        page.activeSlot.HideAllSlotButton()
        if constInfo.QEL_ENABLE_HIDE_GUILD_ACTIVE_SKILLS:
            return
        for i, skillIndex in enumerate(playerSettingModule.ACTIVE_GUILD_SKILL_INDEX_LIST):
            slotIndex = page.activeSlot.GetStartIndex() + i
            skillLevel = guild.GetSkillLevel(slotIndex)
            skillMaxLevel = skill.GetSkillMaxLevel(skillIndex)
            page.activeSlot.SetSlotCount(slotIndex, skillLevel)
            if skillLevel <= 0:
                page.activeSlot.DisableCoverButton(slotIndex)
            else:
                page.activeSlot.EnableCoverButton(slotIndex)
            if skillPoint > 0 and skillLevel < skillMaxLevel:
                page.activeSlot.ShowSlotButton(slotIndex)

    def OverInItem(self, slotNumber, type):
        if mouseModule.mouseController.isAttached():
            return
        if self.tooltipSkill is None:
            return
        skillIndex = player.GetSkillIndex(slotNumber)
        skillLevel = guild.GetSkillLevel(slotNumber)
        self.tooltipSkill.SetSkill(skillIndex, skillLevel)

    def OverOutItem(self):
        if self.tooltipSkill is not None:
            self.tooltipSkill.HideToolTip()

    def OnPickUpGuildSkill(self, skillSlotIndex, type):
        mouseController = mouseModule.mouseController
        if mouseController.isAttached():
            mouseController.DeattachObject()
            return
        skillIndex = player.GetSkillIndex(skillSlotIndex)
        skillLevel = guild.GetSkillLevel(skillSlotIndex)
        if not skill.CanUseSkill(skillIndex) or skillLevel <= 0:
            return
        if app.IsPressed(app.DIK_LCONTROL):
            player.RequestAddToEmptyLocalQuickSlot(player.SLOT_TYPE_SKILL, skillSlotIndex)
            return
        mouseController.AttachObject(self, player.SLOT_TYPE_SKILL, skillSlotIndex, skillIndex)

    def OnUseGuildSkill(self, slotNumber, type):
        skillLevel = guild.GetSkillLevel(slotNumber)
        if skillLevel <= 0:
            return
        player.UseGuildSkill(slotNumber)

    def OnUpGuildSkill(self, slotNumber, type):
        skillIndex = player.GetSkillIndex(slotNumber)
        net.SendChatPacket("/gskillup " + str(skillIndex))

    def OnUseSkill(self, slotNumber, coolTime):
        if self.isLoaded == 0:
            return
        page = self.pageWindow["SKILL"]
        if page.activeSlot.HasSlot(slotNumber):
            page.activeSlot.SetSlotCoolTime(slotNumber, coolTime)

    # -- grade page --------------------------------------------------------------------------

    def __MakeGradePage(self):
        page = self.pageWindow["GRADE"]
        page.gradeDict = {}
        if localeInfo.IsARABIC():
            numberX, nameX, boxXs = 310, 242, (185, 128, 71, 14)
        else:
            numberX, nameX, boxXs = 14, 58, (124, 181, 238, 295)
        authorities = (guild.AUTH_ADD_MEMBER, guild.AUTH_REMOVE_MEMBER, guild.AUTH_NOTICE, guild.AUTH_SKILL)
        for i in range(15):
            index = i + 1
            yPos = 22 + i * 18
            gradeNumberSlotImage = ui.MakeImageBox(page, _PUBLIC_PATH + "Parameter_Slot_00.sub", numberX, yPos)
            page.Children.append(gradeNumberSlotImage)
            gradeNumberSlot = ui.MakeTextLine(gradeNumberSlotImage)
            gradeNumberSlot.SetPosition(0, -1)
            gradeNumberSlot.SetText(str(index))
            page.Children.append(gradeNumberSlot)
            gradeNameSlot = EditableTextSlot(page, nameX, yPos)
            gradeNameSlot.SetEvent(ui.__mem_func__(self.OnOpenChangeGradeName), index)
            page.Children.append(gradeNameSlot)
            line = [gradeNameSlot]
            for x, authority in zip(boxXs, authorities):
                event = (lambda argSelf=proxy(self), argIndex=index, argAuthority=authority:
                         argSelf.OnCheckAuthority(argIndex, argAuthority))
                checkBox = CheckBox(page, x, yPos, event)
                page.Children.append(checkBox)
                line.append(checkBox)
            page.gradeDict[index] = line
        for widget in page.gradeDict[1]:
            widget.Disable()

    def RefreshGuildGradePage(self):
        if self.isLoaded == 0:
            return
        page = self.pageWindow["GRADE"]
        for key, slotList in page.gradeDict.items():
            name, authority = guild.GetGradeData(int(key))
            slotList[self.GRADE_SLOT_NAME].SetText(name)
            slotList[self.GRADE_ADD_MEMBER_AUTHORITY].SetCheck(authority & guild.AUTH_ADD_MEMBER)
            slotList[self.GRADE_REMOVE_MEMBER_AUTHORITY].SetCheck(authority & guild.AUTH_REMOVE_MEMBER)
            slotList[self.GRADE_NOTICE_AUTHORITY].SetCheck(authority & guild.AUTH_NOTICE)
            slotList[self.GRADE_SKILL_AUTHORITY].SetCheck(authority & guild.AUTH_SKILL)

    def OnCheckAuthority(self, argIndex, argAuthority):
        name, authority = guild.GetGradeData(argIndex)
        net.SendGuildChangeGradeAuthorityPacket(argIndex, authority ^ argAuthority)

    def OnOpenChangeGradeName(self, arg):
        self.changeGradeNameDialog.SetGradeNumber(arg)
        self.changeGradeNameDialog.Open()

    def OnChangeGradeName(self):
        self.changeGradeNameDialog.Hide()
        gradeNumber = self.changeGradeNameDialog.GetGradeNumber()
        gradeName = self.changeGradeNameDialog.GetGradeName()
        if len(gradeName) == 0:
            gradeName = localeInfo.GUILD_DEFAULT_GRADE
        net.SendGuildChangeGradeNamePacket(gradeNumber, gradeName)
        return True


# ---------------------------------------------------------------------------------------------
# Guild building window


# The guild building window lives in its own fragment.
_uiguild_building = _fragment.load("_uiguild_building")
BuildGuildBuildingWindow = _uiguild_building.BuildGuildBuildingWindow
