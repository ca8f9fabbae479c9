"""The character window of the in-game interface: status, skill, emotion and quest pages, the
status and conqueror point distribution, the alignment display and the details side panel."""
# Private: it only hands this module to its fragments, and is none of the window's modules.
import sys as _sys

import _fragment
import _uicharacter_common
import _uicharacter_quest
import ui
import uiScriptLocale
import net
import app
import chr
import chrmgr
import player
import dbg
import snd
import mouseModule
import wndMgr
import skill
import playerSettingModule
import quest
import localeInfo
import uiToolTip
import constInfo
import emotion
import uiCharacterDetails
import colorInfo

# Imported for the modules' own set-up only; the window reads nothing from them.
_IMPORTED_ONLY = (uiScriptLocale, chrmgr, snd)

SHOW_ONLY_ACTIVE_SKILL = False
SHOW_LIMIT_SUPPORT_SKILL_LIST = [121, 122, 123, 124, 126, 127, 129, 128, 131, 137, 138, 139, 140]
HIDE_SUPPORT_SKILL_POINT = True
ENABLE_CONQUEROR_UI = app.ENABLE_CONQUEROR_UI
CHARACTER_PANEL_OFFSET_X = 251

# Emotions above this index are performed with a partner.
_PARTNER_EMOTION_FIRST = 51
# The quest button event carries the quest number with the sign bit set.
_QUEST_BUTTON_FLAG = _uicharacter_quest.QUEST_BUTTON_FLAG
# A horse skill takes no more points from this level on.
_HORSE_SKILL_MAX_LEVEL = 20


def _PassiveSkillIndices():
    return [getattr(player, "SKILL_INDEX_PASSIVE_%d" % number) for number in range(1, 9)]


def _AppendPassiveSkills(skillList):
    for skillIndex in _PassiveSkillIndices():
        if skillIndex not in skillList:
            skillList.append(skillIndex)


def _IsPassiveSkill(skillIndex):
    if not app.QEL_ENABLE_PASSIVE_SKILL:
        return False
    return player.SKILL_INDEX_PASSIVE_1 <= skillIndex <= player.SKILL_INDEX_PASSIVE_8


if app.QEL_ENABLE_PASSIVE_SKILL:
    _AppendPassiveSkills(SHOW_LIMIT_SUPPORT_SKILL_LIST)

if app.ENABLE_CONQUEROR_LEVEL:
    HIDE_SUPPORT_SKILL_POINT = 1
    SHOW_LIMIT_SUPPORT_SKILL_LIST = [121, 122, 123, 124, 126, 127, 129, 128, 131, 137, 138, 139, 140,
                                     132, 133, 134, 246]
    if app.QEL_ENABLE_PASSIVE_SKILL:
        _AppendPassiveSkills(SHOW_LIMIT_SUPPORT_SKILL_LIST)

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
if app.ENABLE_WOLFMAN_CHARACTER:
    FACE_IMAGE_DICT[playerSettingModule.RACE_WOLFMAN_M] = "icon/face/wolfman_m.tga"


def unsigned32(n):
    return n & 4294967295


if app.QEL_ENABLE_ALIGNMENT_SYSTEM:
    # The alignment bonus board lives in its own fragment; this module re-exports it.
    import _uicharacternew_alignment as _alignment

    ALIGNMENT_BOARD_IMAGE_TITLEBAR = _alignment.ALIGNMENT_BOARD_IMAGE_TITLEBAR
    ALIGNMENT_BOARD_IMAGE_VALUE_BG_PATTERN = _alignment.ALIGNMENT_BOARD_IMAGE_VALUE_BG_PATTERN
    ALIGNMENT_BONUS_LINE_HEIGHT = _alignment.ALIGNMENT_BONUS_LINE_HEIGHT
    ALIGNMENT_BONUS_BOX_PADDING = _alignment.ALIGNMENT_BONUS_BOX_PADDING
    _FormatAlignmentPoint = _alignment._FormatAlignmentPoint
    AlignmentBonusBoard = _alignment.AlignmentBonusBoard


def _AlignmentColorDict():
    if app.QEL_ENABLE_ALIGNMENT_SYSTEM:
        colors = dict((grade, colorInfo.TITLE_RGB_GOOD_4) for grade in range(16))
        colors.update({16: colorInfo.TITLE_RGB_GOOD_3, 17: colorInfo.TITLE_RGB_GOOD_2,
                       18: colorInfo.TITLE_RGB_GOOD_1, 19: colorInfo.TITLE_RGB_NORMAL,
                       20: colorInfo.TITLE_RGB_EVIL_1, 21: colorInfo.TITLE_RGB_EVIL_2,
                       22: colorInfo.TITLE_RGB_EVIL_3, 23: colorInfo.TITLE_RGB_EVIL_4})
        return colors
    return {0: colorInfo.TITLE_RGB_GOOD_4, 1: colorInfo.TITLE_RGB_GOOD_3, 2: colorInfo.TITLE_RGB_GOOD_2,
            3: colorInfo.TITLE_RGB_GOOD_1, 4: colorInfo.TITLE_RGB_NORMAL, 5: colorInfo.TITLE_RGB_EVIL_1,
            6: colorInfo.TITLE_RGB_EVIL_2, 7: colorInfo.TITLE_RGB_EVIL_3, 8: colorInfo.TITLE_RGB_EVIL_4}


def _SkillGroupNameDict():
    names = {
        playerSettingModule.JOB_WARRIOR: {1: localeInfo.SKILL_GROUP_WARRIOR_1, 2: localeInfo.SKILL_GROUP_WARRIOR_2},
        playerSettingModule.JOB_ASSASSIN: {1: localeInfo.SKILL_GROUP_ASSASSIN_1, 2: localeInfo.SKILL_GROUP_ASSASSIN_2},
        playerSettingModule.JOB_SURA: {1: localeInfo.SKILL_GROUP_SURA_1, 2: localeInfo.SKILL_GROUP_SURA_2},
        playerSettingModule.JOB_SHAMAN: {1: localeInfo.SKILL_GROUP_SHAMAN_1, 2: localeInfo.SKILL_GROUP_SHAMAN_2},
    }
    if app.ENABLE_WOLFMAN_CHARACTER:
        names[playerSettingModule.JOB_WOLFMAN] = {1: localeInfo.JOB_WOLFMAN1, 2: localeInfo.JOB_WOLFMAN2}
    return names


_STAT_IMAGE_GROUPS = (
    (("HTH_IMG", "STAT_TOOLTIP_IMG_CON"), ("INT_IMG", "STAT_TOOLTIP_IMG_INT"),
     ("STR_IMG", "STAT_TOOLTIP_IMG_STR"), ("DEX_IMG", "STAT_TOOLTIP_IMG_DEX")),
    (("SUNGMA_STR_IMG", "STAT_TOOLTIP_SUNGMA_STR"), ("SUNGMA_HP_IMG", "STAT_TOOLTIP_SUNGMA_HP"),
     ("SUNGMA_MOVE_IMG", "STAT_TOOLTIP_SUNGMA_MOVE"), ("SUNGMA_IMMUNE_IMG", "STAT_TOOLTIP_SUNGMA_IMMUNE")),
    (("HEL_IMG", "STAT_TOOLTIP_HP"), ("SP_IMG", "STAT_TOOLTIP_SP"), ("ATT_IMG", "STAT_TOOLTIP_ATT"),
     ("DEF_IMG", "STAT_TOOLTIP_DEF")),
    (("MSPD_IMG", "STAT_TOOLTIP_MOVE_SPEED"), ("ASPD_IMG", "STAT_TOOLTIP_ATT_SPEED"),
     ("CSPD_IMG", "STAT_TOOLTIP_CAST_SPEED"), ("MATT_IMG", "STAT_TOOLTIP_MAG_ATT"),
     ("MDEF_IMG", "STAT_TOOLTIP_MAG_DEF"), ("ER_IMG", "STAT_TOOLTIP_REACTION")),
)

_PAGE_CHILDREN = (
    ("STATUS", "Tab_01", "Tab_Button_01", "Character_Page", "Character_TitleBar"),
    ("SKILL", "Tab_02", "Tab_Button_02", "Skill_Page", "Skill_TitleBar"),
    ("EMOTICON", "Tab_03", "Tab_Button_03", "Emoticon_Page", "Emoticon_TitleBar"),
    ("QUEST", "Tab_04", "Tab_Button_04", "Quest_Page", "Quest_TitleBar"),
)

_EXPAND_BUTTON_FOLDER = "d:/quor vuva/ui/game/belt_inventory/"
_SLOT_PLUS_BUTTON = ("d:/quor vuva/ui/game/windows/btn_plus_up.sub", "d:/quor vuva/ui/game/windows/btn_plus_over.sub",
                     "d:/quor vuva/ui/game/windows/btn_plus_down.sub")
_QUEST_COVER_BUTTON = ("d:/quor vuva/ui/game/quest/slot_button_01.sub", "d:/quor vuva/ui/game/quest/slot_button_02.sub",
                       "d:/quor vuva/ui/game/quest/slot_button_03.sub", "d:/quor vuva/ui/game/quest/slot_button_03.sub")

_LAYOUT_FILE = "UIScript/characterwindownew.py"


def _Decimal(value):
    return "%d" % value


class CharacterWindow(ui.ScriptWindow):
    ACTIVE_PAGE_SLOT_COUNT = 9 if app.ENABLE_CONQUEROR_LEVEL else 8
    if app.ENABLE_CONQUEROR_LEVEL:
        SUPPORT_PAGE_SLOT_COUNT = 18
    else:
        SUPPORT_PAGE_SLOT_COUNT = 18 if app.QEL_ENABLE_PASSIVE_SKILL else 12
    PAGE_SLOT_COUNT = 12
    PAGE_HORSE = 2
    SKILL_GROUP_NAME_DICT = _SkillGroupNameDict()
    STAT_DESCRIPTION = {
        "HTH": localeInfo.STAT_TOOLTIP_CON,
        "INT": localeInfo.STAT_TOOLTIP_INT,
        "STR": localeInfo.STAT_TOOLTIP_STR,
        "DEX": localeInfo.STAT_TOOLTIP_DEX,
    }
    STAT_MINUS_DESCRIPTION = localeInfo.STAT_MINUS_DESCRIPTION
    nextState = ("STATUS", "SKILL", "EMOTICON", "QUEST")

    # ------------------------------------------------------------------ lifecycle

    def __init__(self):
        # The base constructor calls Hide, which reads the panel.
        self.chDetailsWnd = None
        ui.ScriptWindow.__init__(self)
        self.state = "STATUS"
        if ENABLE_CONQUEROR_UI:
            self.substate = "BASE"
            self.statusConquerorPlusCommandDict = {
                "SMH_STR": "/conqueror_stat smh_str",
                "SMH_HP": "/conqueror_stat smh_hp",
                "SMH_MOVE": "/conqueror_stat smh_move",
                "SMH_INMUNE": "/conqueror_stat smh_inmune",
            }
        self.isLoaded = 0
        self.__Initialize()
        self.__LoadWindow()
        if app.QEL_ENABLE_FAST_STATU:
            self.statusPlusCommandDict = {"HTH": "/stat_val ht ", "INT": "/stat_val iq ",
                                          "STR": "/stat_val st ", "DEX": "/stat_val dx "}
        else:
            self.statusPlusCommandDict = {"HTH": "/stat ht", "INT": "/stat iq", "STR": "/stat st", "DEX": "/stat dx"}
        self.statusMinusCommandDict = {"HTH-": "/stat- ht", "INT-": "/stat- iq", "STR-": "/stat- st",
                                       "DEX-": "/stat- dx"}
        if app.QEL_ENABLE_ANIMATED_WINDOW:
            self.AddFlag("animate_left")

    def __Initialize(self):
        self.refreshToolTip = 0
        self.curSelectedSkillGroup = 0
        self.canUseHorseSkill = -1
        self.toolTip = None
        self.toolTipJob = None
        self.toolTipAlignment = None
        self.toolTipSkill = None
        self.alignmentBonusBoard = None
        self.faceImage = None
        self.statusPlusLabel = None
        self.statusPlusValue = None
        self.activeSlot = None
        self.tabDict = None
        self.tabButtonDict = None
        self.pageDict = None
        self.titleBarDict = None
        self.statusPlusButtonDict = None
        self.statusMinusButtonDict = None
        if ENABLE_CONQUEROR_UI:
            self.statusConquerorPlusButtonDict = None
        self.skillPageDict = None
        self.questShowingStartIndex = 0
        self.questScrollBar = None
        self.questSlot = None
        self.questNameList = None
        self.questLastTimeList = None
        self.questLastCountList = None
        self.skillGroupButton = ()
        self.activeSkillPointValue = None
        self.supportSkillPointValue = None
        self.skillGroupButton1 = None
        self.skillGroupButton2 = None
        self.activeSkillGroupName = None
        self.guildNameSlot = None
        self.guildNameValue = None
        self.characterNameSlot = None
        self.characterNameValue = None
        self.emotionToolTip = None
        self.soloEmotionSlot = None
        self.dualEmotionSlot = None
        if ENABLE_CONQUEROR_UI:
            self.toolTipConquerorInfoButton = None
            self.tabSungmaButtonDict = None

    def __BoardShown(self):
        if not app.QEL_ENABLE_ALIGNMENT_SYSTEM:
            return False
        board = getattr(self, "alignmentBonusBoard", None)
        return bool(board) and board.IsShow()

    def Show(self):
        self.__LoadWindow()
        self.__InitCharacterDetailsUIButton()
        ui.ScriptWindow.Show(self)

    def Hide(self):
        if self.chDetailsWnd and self.chDetailsWnd.IsShow():
            self.chDetailsWnd.Close()
        if self.__BoardShown():
            self.alignmentBonusBoard.Close()
        wndMgr.Hide(self.hWnd)

    def Close(self):
        if self.toolTipSkill:
            self.toolTipSkill.Hide()
        if self.__BoardShown():
            self.alignmentBonusBoard.Hide()
        if self.chDetailsWnd and self.chDetailsWnd.IsShow():
            self.chDetailsWnd.Hide()
        self.Hide()

    def Destroy(self):
        self.Hide()
        if app.QEL_ENABLE_ALIGNMENT_SYSTEM and self.alignmentBonusBoard:
            self.alignmentBonusBoard.Destroy()
            self.alignmentBonusBoard = None
        self.ClearDictionary()
        self.__Initialize()

    def OnTop(self):
        if self.chDetailsWnd:
            self.chDetailsWnd.SetTop()

    def OnPressEscapeKey(self):
        self.Close()
        return 1

    def OnUpdate(self):
        self.__UpdateQuestClock()
        if self.__BoardShown():
            self.alignmentBonusBoard.OnUpdate()

    # ------------------------------------------------------------------ layout

    def __LoadWindow(self):
        if self.isLoaded == 1:
            return
        self.isLoaded = 1
        try:
            self.__LoadScript(_LAYOUT_FILE)
            if localeInfo.IsARABIC():
                for name in ("Tab_01", "Tab_02", "Tab_03", "Tab_04"):
                    tab = self.GetChild(name)
                    tab.SetScale(-1.0, 1.0)
                    tab.SetRenderingRect(-1.0, 0.0, 1.0, 0.0)
            if not app.ENABLE_CONQUEROR_LEVEL:
                for name in ("passive_expanded_btn", "change_base_button", "change_conqueror_button"):
                    self.GetChild(name).Hide()
            self.__BindObject()
            self.__BindEvent()
        except BaseException:
            import exception
            exception.Abort("CharacterWindow.__LoadWindow")
        self.SetState("STATUS")
        if ENABLE_CONQUEROR_UI:
            self.SetSubState("BASE")

    def __BindObject(self):
        GetObject = self.GetChild
        self.toolTip = uiToolTip.ToolTip()
        self.toolTipJob = uiToolTip.ToolTip()
        self.toolTipAlignment = uiToolTip.ToolTip(130)
        if ENABLE_CONQUEROR_UI:
            self.toolTipConquerorInfoButton = uiToolTip.ToolTip()

        self.faceImage = GetObject("Face_Image")
        faceSlot = GetObject("Face_Slot")
        if app.GetDefaultCodePage() == 949:
            faceSlot.SAFE_SetStringEvent("MOUSE_OVER_IN", self.__ShowJobToolTip)
            faceSlot.SAFE_SetStringEvent("MOUSE_OVER_OUT", self.__HideJobToolTip)

        self.statusPlusLabel = GetObject("Status_Plus_Label")
        self.statusPlusValue = GetObject("Status_Plus_Value")
        self.characterNameSlot = GetObject("Character_Name_Slot")
        self.characterNameValue = GetObject("Character_Name")
        self.guildNameSlot = GetObject("Guild_Name_Slot")
        self.guildNameValue = GetObject("Guild_Name")
        self.characterNameSlot.SetOverEvent(ui.__mem_func__(self.__ShowAlignmentToolTip))
        self.characterNameSlot.SetOverOutEvent(ui.__mem_func__(self.__HideAlignmentToolTip))

        if app.QEL_ENABLE_ALIGNMENT_SYSTEM:
            self.alignmentBonusBoard = AlignmentBonusBoard(self)
            self.alignmentBonusBoard.LoadWindow()
            self.alignmentBonusBoard.Close()
            self.characterNameSlot.SetEvent(ui.__mem_func__(self.__OnClickAlignmentBonusBoard))

        self.activeSlot = GetObject("Skill_Active_Slot")
        self.activeSkillPointValue = GetObject("Active_Skill_Point_Value")
        self.supportSkillPointValue = GetObject("Support_Skill_Point_Value")
        self.skillGroupButton1 = GetObject("Skill_Group_Button_1")
        self.skillGroupButton2 = GetObject("Skill_Group_Button_2")
        self.activeSkillGroupName = GetObject("Active_Skill_Group_Name")

        self.tabDict = dict((key, GetObject(tab)) for key, tab, _, _, _ in _PAGE_CHILDREN)
        self.tabButtonDict = dict((key, GetObject(button)) for key, _, button, _, _ in _PAGE_CHILDREN)
        self.pageDict = dict((key, GetObject(page)) for key, _, _, page, _ in _PAGE_CHILDREN)
        self.titleBarDict = dict((key, GetObject(bar)) for key, _, _, _, bar in _PAGE_CHILDREN)
        self.statusPlusButtonDict = dict((key, GetObject(key + "_Plus")) for key in ("HTH", "INT", "STR", "DEX"))
        self.statusMinusButtonDict = dict((key + "-", GetObject(key + "_Minus"))
                                          for key in ("HTH", "INT", "STR", "DEX"))
        self.skillPageDict = {
            "ACTIVE": GetObject("Skill_Active_Slot"),
            "SUPPORT": GetObject("Skill_ETC_Slot"),
            "HORSE": GetObject("Skill_Active_Slot"),
        }
        self.skillPageStatDict = {
            "SUPPORT": player.SKILL_SUPPORT,
            "ACTIVE": player.SKILL_ACTIVE,
            "HORSE": player.SKILL_HORSE,
        }
        self.skillGroupButton = (self.skillGroupButton1, self.skillGroupButton2)

        if ENABLE_CONQUEROR_UI:
            self.tabSungmaButtonDict = {"BASE": GetObject("change_base_button"),
                                        "SUNGMA": GetObject("change_conqueror_button")}
            self.SungmaPageDict = {"BASE": GetObject("base_info"), "SUNGMA": GetObject("sungma_info")}
            self.statusConquerorPlusButtonDict = {
                "SMH_STR": GetObject("sungma_str_plus"),
                "SMH_HP": GetObject("sungma_hp_plus"),
                "SMH_MOVE": GetObject("sungma_move_plus"),
                "SMH_INMUNE": GetObject("sungma_immune_plus"),
            }
            for group in _STAT_IMAGE_GROUPS:
                for name, _ in group:
                    setattr(self, name, GetObject(name))
                for name, textKey in group:
                    image = getattr(self, name)
                    image.SAFE_SetStringEvent("MOUSE_OVER_IN", self.__ShowToolTip, getattr(localeInfo, textKey))
                    image.SAFE_SetStringEvent("MOUSE_OVER_OUT", self.__HideToolTip)

        if SHOW_ONLY_ACTIVE_SKILL or HIDE_SUPPORT_SKILL_POINT:
            GetObject("Support_Skill_Point_Label").Hide()

        self.soloEmotionSlot = GetObject("SoloEmotionSlot")
        self.dualEmotionSlot = GetObject("DualEmotionSlot")
        self.__SetEmotionSlot()

        self.questShowingStartIndex = 0
        self.questScrollBar = GetObject("Quest_ScrollBar")
        self.questScrollBar.SetScrollEvent(ui.__mem_func__(self.OnQuestScroll))
        self.questSlot = GetObject("Quest_Slot")
        for i in range(quest.QUEST_MAX_NUM):
            self.questSlot.HideSlotBaseImage(i)
            self.questSlot.SetCoverButton(i, *_QUEST_COVER_BUTTON, True)

        self.questNameList = []
        self.questLastTimeList = []
        self.questLastCountList = []
        for i in range(quest.QUEST_MAX_NUM):
            self.questNameList.append(GetObject("Quest_Name_0" + str(i)))
            self.questLastTimeList.append(GetObject("Quest_LastTime_0" + str(i)))
            self.questLastCountList.append(GetObject("Quest_LastCount_0" + str(i)))

        self.MainBoard = GetObject("board")
        self.ExpandBtn = ui.MakeButton(self.MainBoard, 240, 120, "", _EXPAND_BUTTON_FOLDER,
                                       "btn_minimize_normal.tga", "btn_minimize_over.tga", "btn_minimize_down.tga")
        self.ExpandBtn.SetEvent(ui.__mem_func__(self.__ClickExpandButton))
        self.MinimizeBtn = ui.MakeButton(self.MainBoard, 240, 120, "", _EXPAND_BUTTON_FOLDER,
                                         "btn_expand_normal.tga", "btn_expand_over.tga", "btn_expand_down.tga")
        self.MinimizeBtn.SetEvent(ui.__mem_func__(self.__ClickMinimizeButton))

    def __BindEvent(self):
        for index, button in enumerate(self.skillGroupButton):
            button.SetEvent(lambda arg=index: self.__SelectSkillGroup(arg))
        self.RefreshQuest()
        self.__HideJobToolTip()
        for key, button in self.tabButtonDict.items():
            button.SetEvent(ui.__mem_func__(self.__OnClickTabButton), key)
        if ENABLE_CONQUEROR_UI:
            for key, button in self.tabSungmaButtonDict.items():
                button.SetEvent(ui.__mem_func__(self.__OnClickTabSungmaButton), key)
            for key, button in self.statusConquerorPlusButtonDict.items():
                button.SAFE_SetEvent(self.__OnClickConquerorStatusPlusButton, key)
                button.ShowToolTip = lambda arg=key: self.__OverInStatButton(arg)
                button.HideToolTip = lambda arg=key: self.__OverOutStatButton()
        for key, button in self.statusPlusButtonDict.items():
            button.SAFE_SetEvent(self.__OnClickStatusPlusButton, key)
            button.SetShowToolTipEvent(ui.__mem_func__(self.__OverInStatButton), key)
            button.SetHideToolTipEvent(ui.__mem_func__(self.__OverOutStatButton), key)
        for key, button in self.statusMinusButtonDict.items():
            button.SAFE_SetEvent(self.__OnClickStatusMinusButton, key)
            button.SetShowToolTipEvent(ui.__mem_func__(self.__OverInStatMinusButton), key)
            button.SetHideToolTipEvent(ui.__mem_func__(self.__OverOutStatMinusButton), key)
        for titleBar in self.titleBarDict.values():
            titleBar.SetCloseEvent(ui.__mem_func__(self.Close))
        self.questSlot.SetSelectItemSlotEvent(ui.__mem_func__(self.__SelectQuest))

    # ------------------------------------------------------------------ pages

    def SetState(self, stateKey):
        self.state = stateKey
        if self.tabButtonDict is None:
            return
        for key, button in self.tabButtonDict.items():
            if stateKey != key:
                button.SetUp()
        if self.tabDict is None or self.pageDict is None or self.titleBarDict is None:
            return
        for window in list(self.tabDict.values()) + list(self.pageDict.values()) + list(self.titleBarDict.values()):
            window.Hide()
        self.titleBarDict[stateKey].Show()
        self.tabDict[stateKey].Show()
        self.pageDict[stateKey].Show()

    def OnMouseWheel(self, delta):
        try:
            position = self.nextState.index(self.state)
        except ValueError:
            position = 0
        if delta < 0:
            position = min(position + 1, len(self.nextState) - 1)
        else:
            position = max(position - 1, 0)
        self.__OnClickTabButton(self.nextState[position])
        return True

    if ENABLE_CONQUEROR_UI:
        def SetSubState(self, stateSubKey):
            self.substate = stateSubKey
            for key, button in self.tabSungmaButtonDict.items():
                if stateSubKey != key:
                    button.SetUp()
            for page in self.SungmaPageDict.values():
                page.Hide()
            self.__RefreshStatusPlusButtonList()
            self.SungmaPageDict[stateSubKey].Show()

        def GetSubState(self):
            return self.substate

        def __OnClickTabSungmaButton(self, stateKey):
            self.SetSubState(stateKey)

    # ------------------------------------------------------------------ details side panel

    def __InitCharacterDetailsUIButton(self):
        self.ExpandBtn.Show()
        self.MinimizeBtn.Hide()

    def __ClickExpandButton(self):
        if self.__BoardShown():
            self.alignmentBonusBoard.Close()
        if not self.chDetailsWnd:
            self.chDetailsWnd = uiCharacterDetails.CharacterDetailsUI(self)
        self.chDetailsWnd.Show()
        (x, y) = self.GetGlobalPosition()
        self.chDetailsWnd.SetPosition(x + CHARACTER_PANEL_OFFSET_X, y)
        self.ExpandBtn.Hide()
        self.MinimizeBtn.Show()

    def __ClickMinimizeButton(self):
        self.chDetailsWnd.Hide()
        self.MinimizeBtn.Hide()
        self.ExpandBtn.Show()

    def OnMoveWindow(self, x, y):
        if not self.chDetailsWnd:
            return
        self.chDetailsWnd.AdjustPosition(x + CHARACTER_PANEL_OFFSET_X, y)

    # ------------------------------------------------------------------ status values

    def RefreshStatus(self):
        if self.isLoaded == 0:
            return
        try:
            self.__WriteStatusValues()
        except Exception:
            # A value the engine cannot give ends the block; the rest of the window still refreshes.
            pass
        self.__RefreshStatusPlusButtonList()
        self.__RefreshStatusMinusButtonList()
        self.RefreshAlignment()
        if self.refreshToolTip:
            self.refreshToolTip()
        if self.chDetailsWnd and self.chDetailsWnd.IsShow() and hasattr(self.chDetailsWnd, "RefreshLabel"):
            self.chDetailsWnd.RefreshLabel()

    def __WriteStatusValues(self):
        SetValue = lambda name, text: self.GetChild(name).SetText(text)
        GetStatus = player.GetStatus
        if app.ENABLE_CONQUEROR_LEVEL and GetStatus(player.CONQUEROR_LEVEL) >= 1:
            SetValue("Level_Value", _Decimal(GetStatus(player.CONQUEROR_LEVEL)))
            SetValue("Exp_Value", _Decimal(unsigned32(player.GetConquerorEXP())))
            SetValue("RestExp_Value", _Decimal(unsigned32(GetStatus(player.CONQUEROR_NEXT_EXP))
                                               - unsigned32(GetStatus(player.CONQUEROR_EXP))))
        else:
            SetValue("Level_Value", _Decimal(GetStatus(player.LEVEL)))
            SetValue("Exp_Value", _Decimal(unsigned32(player.GetEXP())))
            SetValue("RestExp_Value", _Decimal(unsigned32(GetStatus(player.NEXT_EXP))
                                               - unsigned32(GetStatus(player.EXP))))
        SetValue("HP_Value", _Decimal(GetStatus(player.HP)) + "/" + _Decimal(GetStatus(player.MAX_HP)))
        SetValue("SP_Value", _Decimal(GetStatus(player.SP)) + "/" + _Decimal(GetStatus(player.MAX_SP)))
        SetValue("STR_Value", _Decimal(GetStatus(player.ST)))
        SetValue("DEX_Value", _Decimal(GetStatus(player.DX)))
        SetValue("HTH_Value", _Decimal(GetStatus(player.HT)))
        SetValue("INT_Value", _Decimal(GetStatus(player.IQ)))
        if not app.ENABLE_CONQUEROR_LEVEL:
            for name in ("sungma_str_value", "sungma_hp_value", "sungma_move_value", "sungma_immune_value"):
                SetValue(name, "0")
        SetValue("ATT_Value", self.__GetTotalAtkText())
        SetValue("DEF_Value", self.__GetTotalDefText())
        SetValue("MATT_Value", self.__GetTotalMagAtkText())
        SetValue("MDEF_Value", _Decimal(GetStatus(player.MAG_DEF)))
        SetValue("ASPD_Value", _Decimal(GetStatus(player.ATT_SPEED)))
        SetValue("MSPD_Value", _Decimal(GetStatus(player.MOVING_SPEED)))
        SetValue("CSPD_Value", _Decimal(GetStatus(player.CASTING_SPEED)))
        SetValue("ER_Value", _Decimal(GetStatus(player.EVADE_RATE)))
        SetValue("sungma_str_value", _Decimal(GetStatus(player.SUNGMA_STR)))
        SetValue("sungma_hp_value", _Decimal(GetStatus(player.SUNGMA_HP)))
        SetValue("sungma_move_value", _Decimal(GetStatus(player.SUNGMA_MOVE)))
        SetValue("sungma_immune_value", _Decimal(GetStatus(player.SUNGMA_INMUNE)))

    def __GetTotalMagAtkText(self):
        low = player.GetStatus(player.MAG_ATT) + player.GetStatus(player.MIN_MAGIC_WEP)
        high = player.GetStatus(player.MAG_ATT) + player.GetStatus(player.MAX_MAGIC_WEP)
        if low == high:
            return "%d" % low
        return "%d-%d" % (low, high)

    def __GetTotalDefText(self):
        value = player.GetStatus(player.DEF_GRADE)
        if constInfo.ADD_DEF_BONUS_ENABLE:
            value += player.GetStatus(player.DEF_BONUS)
        return "%d" % value

    # ------------------------------------------------------------------ identity and job

    def RefreshCharacter(self):
        if self.isLoaded == 0:
            return None
        try:
            characterName = player.GetName()
            guildName = player.GetGuildName()
            self.characterNameValue.SetText(characterName)
            self.guildNameValue.SetText(guildName)
            if not guildName:
                if localeInfo.IsARABIC():
                    self.characterNameSlot.SetPosition(190, 34)
                else:
                    self.characterNameSlot.SetPosition(109, 34)
                self.guildNameSlot.Hide()
            else:
                if localeInfo.IsJAPAN():
                    self.characterNameSlot.SetPosition(143, 34)
                else:
                    self.characterNameSlot.SetPosition(153, 34)
                self.guildNameSlot.Show()
        except BaseException:
            import exception
            exception.Abort("CharacterWindow.RefreshCharacter.BindObject")

        race = net.GetMainActorRace()
        group = net.GetMainActorSkillGroup()
        empire = net.GetMainActorEmpire()
        job = chr.RaceToJob(race)
        self.__SetJobText(job, group)

        try:
            faceImageName = FACE_IMAGE_DICT[race]
        except KeyError:
            self.faceImage.Hide()
            faceImageName = None
        if faceImageName is not None:
            try:
                self.faceImage.LoadImage(faceImageName)
            except Exception:
                print("CharacterWindow.RefreshCharacter(race=%d, faceImageName=%s)" % (race, faceImageName))
                self.faceImage.Hide()

        self.__SetSkillGroupName(race, group)
        if group == 0:
            self.__SelectSkillGroup(0)
        else:
            self.__SetSkillSlotData(race, group, empire)
            if self.__CanUseHorseSkill():
                self.__SelectSkillGroup(0)
        return None

    def __SetJobText(self, mainJob, subJob):
        if player.GetStatus(player.LEVEL) < 5:
            subJob = 0
        if app.GetDefaultCodePage() != 949:
            return None
        self.toolTipJob.ClearToolTip()
        # The locale data may carry no job descriptions: the title is shown alone then.
        dataList = getattr(localeInfo, "JOBINFO_DATA_LIST", None)
        try:
            jobTitle = localeInfo.JOBINFO_TITLE[mainJob][subJob]
            jobLines = dataList[mainJob][subJob] if dataList is not None else ()
        except IndexError:
            print("uiCharacter.CharacterWindow.__SetJobText(mainJob=%d, subJob=%d)" % (mainJob, subJob))
            return None
        self.toolTipJob.AutoAppendTextLine(jobTitle)
        self.toolTipJob.AppendSpace(5)
        for line in jobLines:
            self.toolTipJob.AutoAppendTextLine(line)
        self.toolTipJob.AlignHorizonalCenter()
        return None

    # ------------------------------------------------------------------ status points

    def __RefreshStatusPlusButtonList(self):
        if self.isLoaded == 0:
            return
        if self.statusPlusValue is None:
            return
        if app.ENABLE_CONQUEROR_LEVEL and self.GetSubState() == "SUNGMA":
            statusPlusPoint = player.GetStatus(player.CONQUEROR_POINT)
        else:
            statusPlusPoint = player.GetStatus(player.STAT)
        if statusPlusPoint > 0:
            self.statusPlusValue.SetText(_Decimal(statusPlusPoint))
            if self.statusPlusLabel:
                self.statusPlusLabel.Show()
            self.ShowStatusPlusButtonList()
        else:
            self.statusPlusValue.SetText("0")
            if self.statusPlusLabel:
                self.statusPlusLabel.Hide()
            self.HideStatusPlusButtonList()

    def ShowStatusPlusButtonList(self):
        if self.statusPlusButtonDict is None:
            return
        for button in self.statusPlusButtonDict.values():
            button.Show()

    def HideStatusPlusButtonList(self):
        if self.statusPlusButtonDict is None:
            return
        for button in self.statusPlusButtonDict.values():
            button.Hide()

    def __ShowStatusMinusButtonList(self):
        if self.statusMinusButtonDict is None:
            return
        for button in self.statusMinusButtonDict.values():
            button.Show()

    def __HideStatusMinusButtonList(self):
        if self.statusMinusButtonDict is None:
            return
        for button in self.statusMinusButtonDict.values():
            button.Hide()

    if app.QEL_ENABLE_FAST_STATU:
        def __OnClickStatusPlusButton(self, statusKey):
            statusPlusCommand = self.statusPlusCommandDict[statusKey]
            if app.IsPressed(app.DIK_LCONTROL):
                statusPlusCommand += "10"
            else:
                statusPlusCommand += "1"
            net.SendChatPacket(statusPlusCommand)
    else:
        def __OnClickStatusPlusButton(self, statusKey):
            try:
                net.SendChatPacket(self.statusPlusCommandDict[statusKey])
            except KeyError as msg:
                dbg.TraceError("CharacterWindow.__OnClickStatusPlusButton KeyError: %s" % msg)

    def __OnClickStatusMinusButton(self, statusKey):
        try:
            net.SendChatPacket(self.statusMinusCommandDict[statusKey])
        except KeyError as msg:
            dbg.TraceError("CharacterWindow.__OnClickStatusMinusButton KeyError: %s" % msg)

    if ENABLE_CONQUEROR_UI:
        def __OnClickConquerorStatusPlusButton(self, statusKey):
            try:
                net.SendChatPacket(self.statusConquerorPlusCommandDict[statusKey])
            except KeyError as msg:
                dbg.TraceError("CharacterWindow.__OnClickStatusPlusButton KeyError: %s" % msg)

        def ShowConquerorStatusPlusButtonList(self):
            for button in self.statusConquerorPlusButtonDict.values():
                button.Show()

        def HideConquerorStatusPlusButtonList(self):
            for button in self.statusConquerorPlusButtonDict.values():
                button.Hide()

    # ------------------------------------------------------------------ stat tooltips

    if app.QEL_ENABLE_FAST_STATU:
        def __OverInStatButton(self, stat):
            try:
                self.__ShowStatToolTip(self.STAT_DESCRIPTION[stat], localeInfo.EMOJI_CHARACTER_STATS_ADD, True)
            except KeyError:
                pass

        def __ShowStatToolTip(self, statDesc, statDesc2=False, arg2=False):
            self.toolTip.ClearToolTip()
            self.toolTip.AppendTextLine(statDesc)
            if arg2 == True:  # noqa: E712 (an equality test: 1 counts too)
                self.toolTip.AppendTextLine(statDesc2)
            self.toolTip.Show()
    else:
        def __OverInStatButton(self, stat):
            try:
                self.__ShowStatToolTip(self.STAT_DESCRIPTION[stat])
            except KeyError:
                pass

        def __ShowStatToolTip(self, statDesc):
            self.toolTip.ClearToolTip()
            self.toolTip.AppendTextLine(statDesc)
            self.toolTip.Show()

    # ------------------------------------------------------------------ emotions

    def __SetEmotionSlot(self):
        self.emotionToolTip = uiToolTip.ToolTip()
        for slot in (self.soloEmotionSlot, self.dualEmotionSlot):
            slot.SetSlotStyle(wndMgr.SLOT_STYLE_NONE)
            slot.SetSelectItemSlotEvent(ui.__mem_func__(self.__SelectEmotion))
            slot.SetUnselectItemSlotEvent(ui.__mem_func__(self.__ClickEmotionSlot))
            slot.SetUseSlotEvent(ui.__mem_func__(self.__ClickEmotionSlot))
            slot.SetOverInItemEvent(ui.__mem_func__(self.__OverInEmotion))
            slot.SetOverOutItemEvent(ui.__mem_func__(self.__OverOutEmotion))
            slot.AppendSlotButton(*_SLOT_PLUS_BUTTON)
        for slotIndex in emotion.EMOTION_DICT.keys():
            slot = self.dualEmotionSlot if slotIndex >= _PARTNER_EMOTION_FIRST else self.soloEmotionSlot
            slot.SetEmotionSlot(slotIndex, slotIndex)
            slot.SetCoverButton(slotIndex)

    def __ClickEmotionSlot(self, slotIndex):
        print("click emotion")
        if slotIndex not in emotion.EMOTION_DICT:
            return
        print("check acting")
        if player.IsActingEmotion():
            return
        command = emotion.EMOTION_DICT[slotIndex]["command"]
        print("command " + command)
        if slotIndex >= _PARTNER_EMOTION_FIRST:
            vid = player.GetTargetVID()
            if vid == 0 or vid == player.GetMainCharacterIndex() or chr.IsNPC(vid) or chr.IsEnemy(vid):
                import chat
                chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.EMOTION_CHOOSE_ONE)
                return
            command += " " + chr.GetNameByVID(vid)
        print("send_command " + command)
        net.SendChatPacket(command)

    # ------------------------------------------------------------------ skill page

    def RefreshSkill(self):
        if self.isLoaded == 0:
            return
        if self.__IsChangedHorseRidingSkillLevel():
            self.RefreshCharacter()
            return
        self.__RefreshSkillPage("ACTIVE", self.ACTIVE_PAGE_SLOT_COUNT)
        if not SHOW_ONLY_ACTIVE_SKILL:
            self.__RefreshSkillPage("SUPPORT", self.SUPPORT_PAGE_SLOT_COUNT)
        self.RefreshSkillPlusButtonList()

    def __RefreshSkillPage(self, name, slotCount):
        getSkillType = skill.GetSkillType
        getSkillIndex = player.GetSkillIndex
        getSkillGrade = player.GetSkillGrade
        getSkillLevel = player.GetSkillLevel
        slotWindowEx = app.ENABLE_SLOT_WINDOW_EX
        gradeCount = skill.SKILL_GRADE_COUNT

        skillPage = self.skillPageDict[name]
        startSlotIndex = skillPage.GetStartIndex()
        if name == "ACTIVE" and self.curSelectedSkillGroup == self.PAGE_HORSE:
            startSlotIndex += slotCount

        for i in range(slotCount + 1):
            slotIndex = i + startSlotIndex
            skillIndex = getSkillIndex(slotIndex)
            activeList = {}
            coolTimeList = {}
            for j in range(gradeCount):
                realSlot = self.__GetRealSkillSlot(j, i)
                if slotWindowEx:
                    activeList[realSlot] = skillPage.IsActivatedSlot(realSlot)
                    coolTimeList[realSlot] = skillPage.GetSlotCoolTime(realSlot)
                skillPage.ClearSlot(realSlot)
            if slotIndex > 100:
                # The grade rows above lie below the support page's cells: clear its own cell, so that
                # a skill that left its slot does not stay drawn.
                skillPage.ClearSlot(slotIndex)
            if skillIndex == 0:
                continue
            skillGrade = getSkillGrade(slotIndex)
            skillLevel = getSkillLevel(slotIndex)
            isPassive = _IsPassiveSkill(skillIndex)
            skillType = skill.SKILL_TYPE_SUPPORT if isPassive else getSkillType(skillIndex)

            if skillIndex == player.SKILL_INDEX_RIDING:
                shownLevel = self.__RidingShownLevel(skillGrade, skillLevel)
                skillPage.SetSkillSlotNew(slotIndex, skillIndex, max(shownLevel - 1, 0), shownLevel)
                skillPage.SetSlotCount(slotIndex, shownLevel)
            elif skillType == skill.SKILL_TYPE_ACTIVE:
                for j in range(gradeCount):
                    realSlot = self.__GetRealSkillSlot(j, slotIndex)
                    skillPage.SetSkillSlotNew(realSlot, skillIndex, j, skillLevel)
                    skillPage.SetCoverButton(realSlot)
                    if skillGrade == gradeCount and j == gradeCount - 1:
                        skillPage.SetSlotCountNew(realSlot, skillGrade, skillLevel)
                    elif not self.__CanUseSkillNow() or skillGrade != j:
                        skillPage.SetSlotCount(realSlot, 0)
                        skillPage.DisableCoverButton(realSlot)
                    else:
                        skillPage.SetSlotCountNew(realSlot, skillGrade, skillLevel)
                    if slotWindowEx:
                        isActive = activeList.get(realSlot, False)
                        (coolTime, elapsedTime) = coolTimeList.get(realSlot, (0, 0))
                        if isActive:
                            skillPage.ActivateSlot(realSlot)
                        if coolTime:
                            skillPage.SetSlotCoolTime(realSlot, coolTime, elapsedTime)
            elif not SHOW_LIMIT_SUPPORT_SKILL_LIST or skillIndex in SHOW_LIMIT_SUPPORT_SKILL_LIST:
                realSlot = self.__GetETCSkillRealSlotIndex(slotIndex)
                skillPage.SetSkillSlot(realSlot, skillIndex, skillLevel)
                skillPage.SetSlotCountNew(realSlot, skillGrade, skillLevel)
                if not isPassive and skill.CanUseSkill(skillIndex):
                    skillPage.SetCoverButton(realSlot)
            skillPage.RefreshSlot()

    @staticmethod
    def __RidingShownLevel(skillGrade, skillLevel):
        if skillGrade == 1:
            return skillLevel + 19
        if skillGrade == 2:
            return skillLevel + 29
        if skillGrade == 3:
            return 40
        return skillLevel

    def __SetSkillGroupName(self, race, group):
        job = chr.RaceToJob(race)
        if job not in self.SKILL_GROUP_NAME_DICT:
            return
        nameList = self.SKILL_GROUP_NAME_DICT[job]
        if group == 0:
            self.skillGroupButton1.SetText(nameList.get(1, "Noname"))
            self.skillGroupButton2.SetText(nameList.get(2, "Noname"))
            self.skillGroupButton1.Show()
            self.skillGroupButton2.Show()
            self.activeSkillGroupName.Hide()
            if app.ENABLE_WOLFMAN_CHARACTER and race == playerSettingModule.RACE_WOLFMAN_M:
                self.skillGroupButton2.Hide()
        elif self.__CanUseHorseSkill():
            self.activeSkillGroupName.Hide()
            self.skillGroupButton1.SetText(nameList.get(group, "Noname"))
            self.skillGroupButton2.SetText(localeInfo.SKILL_GROUP_HORSE)
            self.skillGroupButton1.Show()
            self.skillGroupButton2.Show()
        else:
            self.activeSkillGroupName.SetText(nameList.get(group, "Noname"))
            self.activeSkillGroupName.Show()
            self.skillGroupButton1.Hide()
            self.skillGroupButton2.Hide()

    def __SelectSkillGroup(self, index):
        for button in self.skillGroupButton:
            button.SetUp()
        self.skillGroupButton[index].Down()
        # A character without a group previews the two groups even with a usable horse skill.
        if self.__CanUseHorseSkill() and net.GetMainActorSkillGroup() != 0:
            if index == 0:
                index = net.GetMainActorSkillGroup() - 1
            elif index == 1:
                index = self.PAGE_HORSE
        self.curSelectedSkillGroup = index
        self.__SetSkillSlotData(net.GetMainActorRace(), index + 1, net.GetMainActorEmpire())

    def __CanUseSkillNow(self):
        if net.GetMainActorSkillGroup() == 0:
            return 0
        return 1

    def __CanUseHorseSkill(self):
        slotIndex = player.GetSkillSlotIndex(player.SKILL_INDEX_RIDING)
        if not slotIndex:
            return 0
        grade = player.GetSkillGrade(slotIndex)
        level = abs(player.GetSkillLevel(slotIndex))
        if grade >= 1 and level >= 1:
            return 1
        return 0

    def __IsChangedHorseRidingSkillLevel(self):
        changed = 0
        if self.canUseHorseSkill == -1:
            self.canUseHorseSkill = self.__CanUseHorseSkill()
        if self.canUseHorseSkill != self.__CanUseHorseSkill():
            changed = 1
        self.canUseHorseSkill = self.__CanUseHorseSkill()
        return changed

    def __GetRealSkillSlot(self, skillGrade, skillSlot):
        return skillSlot + min(skillGrade, skill.SKILL_GRADE_COUNT - 1) * skill.SKILL_GRADE_STEP_COUNT

    def __RealSkillSlotToSourceSlot(self, realSkillSlot):
        if realSkillSlot > 100:
            return realSkillSlot
        if self.curSelectedSkillGroup == self.PAGE_HORSE:
            return realSkillSlot + self.ACTIVE_PAGE_SLOT_COUNT
        return realSkillSlot % skill.SKILL_GRADE_STEP_COUNT

    # ------------------------------------------------------------------ skill level-up points

    def CanShowPlusButton(self, skillIndex, skillLevel, curStatPoint):
        if skillIndex == 0:
            return 0
        if _IsPassiveSkill(skillIndex):
            return 1
        if skill.CanLevelUpSkill(skillIndex, skillLevel):
            return 1
        return 0

    def __RefreshSkillPlusButton(self, name):
        if HIDE_SUPPORT_SKILL_POINT and name == "SUPPORT":
            return
        slotWindow = self.skillPageDict[name]
        slotWindow.HideAllSlotButton()
        slotStatType = self.skillPageStatDict[name]
        if slotStatType == 0:
            return
        statPoint = player.GetStatus(slotStatType)
        startSlotIndex = slotWindow.GetStartIndex()
        if name == "HORSE":
            startSlotIndex += self.ACTIVE_PAGE_SLOT_COUNT
        if statPoint <= 0:
            return
        for i in range(self.PAGE_SLOT_COUNT):
            slotIndex = startSlotIndex + i
            skillIndex = player.GetSkillIndex(slotIndex)
            skillGrade = player.GetSkillGrade(slotIndex)
            skillLevel = player.GetSkillLevel(slotIndex)
            if skillIndex == 0 or skillGrade != 0:
                continue
            if name == "HORSE":
                if (player.GetStatus(player.LEVEL) >= skill.GetSkillLevelLimit(skillIndex)
                        and skillLevel < _HORSE_SKILL_MAX_LEVEL):
                    slotWindow.ShowSlotButton(self.__GetETCSkillRealSlotIndex(slotIndex))
            elif name == "SUPPORT":
                if not SHOW_LIMIT_SUPPORT_SKILL_LIST or skillIndex in SHOW_LIMIT_SUPPORT_SKILL_LIST:
                    if self.CanShowPlusButton(skillIndex, skillLevel, statPoint):
                        slotWindow.ShowSlotButton(slotIndex)
            elif self.CanShowPlusButton(skillIndex, skillLevel, statPoint):
                slotWindow.ShowSlotButton(slotIndex)

    def RefreshSkillPlusButtonList(self):
        if self.isLoaded == 0:
            return
        self.RefreshSkillPlusPointLabel()
        if not self.__CanUseSkillNow():
            return
        try:
            if self.curSelectedSkillGroup == self.PAGE_HORSE:
                self.__RefreshSkillPlusButton("HORSE")
            else:
                self.__RefreshSkillPlusButton("ACTIVE")
            self.__RefreshSkillPlusButton("SUPPORT")
        except BaseException:
            import exception
            exception.Abort("CharacterWindow.RefreshSkillPlusButtonList.BindObject")

    def RefreshSkillPlusPointLabel(self):
        if self.isLoaded == 0:
            return
        if self.curSelectedSkillGroup == self.PAGE_HORSE:
            activeStatPoint = player.GetStatus(player.SKILL_HORSE)
        else:
            activeStatPoint = player.GetStatus(player.SKILL_ACTIVE)
        self.activeSkillPointValue.SetText(_Decimal(activeStatPoint))
        supportStatPoint = max(0, player.GetStatus(player.SKILL_SUPPORT))
        self.supportSkillPointValue.SetText(_Decimal(supportStatPoint))

    # ------------------------------------------------------------------ skill slot actions

    def __SetSkillSlotEvent(self):
        for skillPage in self.skillPageDict.values():
            skillPage.SetSlotStyle(wndMgr.SLOT_STYLE_NONE)
            skillPage.SetSelectItemSlotEvent(ui.__mem_func__(self.SelectSkill))
            skillPage.SetSelectEmptySlotEvent(ui.__mem_func__(self.SelectEmptySlot))
            skillPage.SetUnselectItemSlotEvent(ui.__mem_func__(self.ClickSkillSlot))
            skillPage.SetUseSlotEvent(ui.__mem_func__(self.ClickSkillSlot))
            skillPage.SetOverInItemEvent(ui.__mem_func__(self.OverInItem))
            skillPage.SetOverOutItemEvent(ui.__mem_func__(self.OverOutItem))
            skillPage.SetPressedSlotButtonEvent(ui.__mem_func__(self.OnPressedSlotButton))
            skillPage.AppendSlotButton(*_SLOT_PLUS_BUTTON)

    def __SkillType(self, skillIndex):
        if _IsPassiveSkill(skillIndex):
            return skill.SKILL_TYPE_SUPPORT
        return skill.GetSkillType(skillIndex)

    def SelectSkill(self, skillSlotIndex):
        mouseController = mouseModule.mouseController
        if mouseController.isAttached():
            mouseController.DeattachObject()
            return
        srcSlotIndex = self.__RealSkillSlotToSourceSlot(skillSlotIndex)
        selectedSkillIndex = player.GetSkillIndex(srcSlotIndex)
        if _IsPassiveSkill(selectedSkillIndex):
            return
        if not skill.CanUseSkill(selectedSkillIndex):
            return
        if app.IsPressed(app.DIK_LCONTROL):
            player.RequestAddToEmptyLocalQuickSlot(player.SLOT_TYPE_SKILL, srcSlotIndex)
            return
        mouseController.AttachObject(self, player.SLOT_TYPE_SKILL, srcSlotIndex, selectedSkillIndex)

    def ClickSkillSlot(self, slotIndex):
        srcSlotIndex = self.__RealSkillSlotToSourceSlot(slotIndex)
        skillIndex = player.GetSkillIndex(srcSlotIndex)
        skillType = self.__SkillType(skillIndex)
        if not self.__CanUseSkillNow() and skillType == skill.SKILL_TYPE_ACTIVE:
            return
        for slotWindow in self.skillPageDict.values():
            if not slotWindow.HasSlot(slotIndex):
                continue
            if _IsPassiveSkill(skillIndex):
                continue
            if skill.CanUseSkill(skillIndex):
                player.ClickSkillSlot(srcSlotIndex)
                return
        mouseModule.mouseController.DeattachObject()

    def OverInItem(self, slotNumber):
        if mouseModule.mouseController.isAttached():
            return
        if not self.toolTipSkill:
            return
        srcSlotIndex = self.__RealSkillSlotToSourceSlot(slotNumber)
        skillIndex = player.GetSkillIndex(srcSlotIndex)
        skillLevel = player.GetSkillLevel(srcSlotIndex)
        skillGrade = player.GetSkillGrade(srcSlotIndex)
        skillType = self.__SkillType(skillIndex)
        if skillType != skill.SKILL_TYPE_ACTIVE:
            self.toolTipSkill.SetSkillNew(srcSlotIndex, skillIndex, skillGrade, skillLevel)
            return
        overInSkillGrade = self.__GetSkillGradeFromSlot(slotNumber)
        if overInSkillGrade == skill.SKILL_GRADE_COUNT - 1 and skillGrade == skill.SKILL_GRADE_COUNT:
            self.toolTipSkill.SetSkillNew(srcSlotIndex, skillIndex, skillGrade, skillLevel)
        elif overInSkillGrade == skillGrade:
            self.toolTipSkill.SetSkillNew(srcSlotIndex, skillIndex, overInSkillGrade, skillLevel)
        else:
            self.toolTipSkill.SetSkillOnlyName(srcSlotIndex, skillIndex, overInSkillGrade)

    def OverOutItem(self):
        if self.toolTipSkill and hasattr(self.toolTipSkill, "HideToolTip"):
            self.toolTipSkill.HideToolTip()

    def __SkillCell(self, slotIndex):
        skillIndex = player.GetSkillIndex(slotIndex)
        if self.__SkillType(skillIndex) == skill.SKILL_TYPE_ACTIVE:
            return self.__GetRealSkillSlot(player.GetSkillGrade(slotIndex), slotIndex)
        return self.__GetETCSkillRealSlotIndex(slotIndex)

    def __PageWithSlot(self, cell):
        for slotWindow in self.skillPageDict.values():
            if slotWindow.HasSlot(cell):
                return slotWindow
        return None

    def OnUseSkill(self, slotIndex, coolTime):
        cell = self.__SkillCell(slotIndex)
        slotWindow = self.__PageWithSlot(cell)
        if slotWindow is not None:
            slotWindow.SetSlotCoolTime(cell, coolTime)

    def OnActivateSkill(self, slotIndex):
        cell = self.__GetRealSkillSlot(player.GetSkillGrade(slotIndex), slotIndex)
        slotWindow = self.__PageWithSlot(cell)
        if slotWindow is not None:
            slotWindow.ActivateSlot(cell)

    def OnDeactivateSkill(self, slotIndex):
        cell = self.__GetRealSkillSlot(player.GetSkillGrade(slotIndex), slotIndex)
        slotWindow = self.__PageWithSlot(cell)
        if slotWindow is not None:
            slotWindow.DeactivateSlot(cell)

    # ------------------------------------------------------------------ quests

    def OnQuestScroll(self):
        hiddenCount = max(0, quest.GetQuestCount() - quest.QUEST_MAX_NUM)
        startIndex = int(hiddenCount * self.questScrollBar.GetPos())
        if startIndex != self.questShowingStartIndex:
            self.questShowingStartIndex = startIndex
            self.RefreshQuest()

    # ------------------------------------------------------------------ alignment

    def RefreshAlignment(self):
        if self.toolTipAlignment is None:
            return
        (point, grade) = player.GetAlignmentData()
        colorList = _AlignmentColorDict().get(grade, colorInfo.TITLE_RGB_NORMAL)
        gradeColor = ui.GenerateColor(colorList[0], colorList[1], colorList[2])
        self.toolTipAlignment.ClearToolTip()
        self.toolTipAlignment.AppendTextLine(localeInfo.TITLE_NAME_LIST[grade], gradeColor)
        self.toolTipAlignment.AppendTextLine(localeInfo.ALIGNMENT_NAME + str(point))
        if app.QEL_ENABLE_ALIGNMENT_SYSTEM:
            self.toolTipAlignment.AppendSpace(2)
            self.toolTipAlignment.AppendTextLine(localeInfo.ALIGNMENT_BONUS_CLICK_HINT)
        self.toolTipAlignment.AlignHorizonalCenter()

    def __ShowAlignmentToolTip(self):
        if self.toolTipAlignment is None:
            return
        self.toolTipAlignment.ShowToolTip()

    def __HideAlignmentToolTip(self):
        if self.toolTipAlignment is None:
            return
        self.toolTipAlignment.HideToolTip()

    def __OnClickAlignmentBonusBoard(self):
        if app.QEL_ENABLE_ALIGNMENT_SYSTEM and self.alignmentBonusBoard:
            self.OpenAlignmentBonusBoard()

    def IsClickOnAlignmentNameSlot(self):
        if not app.QEL_ENABLE_ALIGNMENT_SYSTEM or not getattr(self, "characterNameSlot", None):
            return False
        (x, y) = wndMgr.GetMousePosition()
        (gx, gy) = self.characterNameSlot.GetGlobalPosition()
        width = self.characterNameSlot.GetWidth()
        height = self.characterNameSlot.GetHeight()
        return gx <= x and x < gx + width and gy <= y and y < gy + height

    def OpenAlignmentBonusBoard(self):
        if not app.QEL_ENABLE_ALIGNMENT_SYSTEM or not getattr(self, "alignmentBonusBoard", None):
            return
        if self.alignmentBonusBoard.IsShow():
            self.alignmentBonusBoard.Close()
            return
        if self.chDetailsWnd and self.chDetailsWnd.IsShow():
            self.chDetailsWnd.Hide()
            if getattr(self, "ExpandBtn", None) is not None:
                self.ExpandBtn.Show()
            if getattr(self, "MinimizeBtn", None) is not None:
                self.MinimizeBtn.Hide()
        self.alignmentBonusBoard.Open()

    if ENABLE_CONQUEROR_UI:
        def __ShowToolTip(self, tooltip_text):
            self.toolTipConquerorInfoButton.ClearToolTip()
            self.toolTipConquerorInfoButton.AppendTextLine(tooltip_text)
            self.toolTipConquerorInfoButton.AlignHorizonalCenter()
            self.toolTipConquerorInfoButton.Show()

        def __HideToolTip(self):
            self.toolTipConquerorInfoButton.Hide()


# The quest page and the methods both character windows hold alike are shared.
_fragment.adopt(CharacterWindow, _uicharacter_quest.QuestPage(_sys.modules[__name__]))
_fragment.adopt(CharacterWindow, _uicharacter_common.CommonPages(_sys.modules[__name__]))
