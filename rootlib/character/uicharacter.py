"""The earlier character window, used when the conqueror interface is off: the status page with
the stat buttons and the alignment tooltip, the skill page with its group tabs and level-up
buttons, the emotion page and the quest page."""
import sys

import _fragment
import _uicharacter_common
import _uicharacter_quest
import ui
import uiScriptLocale
import app
import net
import dbg
import snd
import player
import mouseModule
import wndMgr
import skill
import playerSettingModule
import quest
import localeInfo
import uiToolTip
import constInfo
import colorInfo
import emotion
import chr
import chat
import exception

# Among the modules the window's users find here; the window itself plays no sound.
_IMPORTED_ONLY = (snd,)

SHOW_ONLY_ACTIVE_SKILL = False
SHOW_LIMIT_SUPPORT_SKILL_LIST = [121, 122, 123, 124, 126, 127, 129, 128, 131, 137, 138, 139, 140]
HIDE_SUPPORT_SKILL_POINT = True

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
    FACE_IMAGE_DICT.update({playerSettingModule.RACE_WOLFMAN_M: "icon/face/wolfman_m.tga"})

# The stat-reset count has no constant of its own in the player module.
POINT_STAT_RESET_COUNT = 112


def unsigned32(n):
    return n & 4294967295


class CharacterWindow(ui.ScriptWindow):
    ACTIVE_PAGE_SLOT_COUNT = 8
    SUPPORT_PAGE_SLOT_COUNT = 12
    PAGE_SLOT_COUNT = 12
    PAGE_HORSE = 2

    SKILL_GROUP_NAME_DICT = {
        playerSettingModule.JOB_WARRIOR: {1: localeInfo.SKILL_GROUP_WARRIOR_1, 2: localeInfo.SKILL_GROUP_WARRIOR_2},
        playerSettingModule.JOB_ASSASSIN: {1: localeInfo.SKILL_GROUP_ASSASSIN_1, 2: localeInfo.SKILL_GROUP_ASSASSIN_2},
        playerSettingModule.JOB_SURA: {1: localeInfo.SKILL_GROUP_SURA_1, 2: localeInfo.SKILL_GROUP_SURA_2},
        playerSettingModule.JOB_SHAMAN: {1: localeInfo.SKILL_GROUP_SHAMAN_1, 2: localeInfo.SKILL_GROUP_SHAMAN_2},
    }
    if app.ENABLE_WOLFMAN_CHARACTER:
        SKILL_GROUP_NAME_DICT.update({playerSettingModule.JOB_WOLFMAN: {1: localeInfo.JOB_WOLFMAN1,
                                                                        2: localeInfo.JOB_WOLFMAN2}})

    STAT_DESCRIPTION = {
        "HTH": localeInfo.STAT_TOOLTIP_CON,
        "INT": localeInfo.STAT_TOOLTIP_INT,
        "STR": localeInfo.STAT_TOOLTIP_STR,
        "DEX": localeInfo.STAT_TOOLTIP_DEX,
    }
    STAT_MINUS_DESCRIPTION = localeInfo.STAT_MINUS_DESCRIPTION

    def __init__(self):
        ui.ScriptWindow.__init__(self)
        self.state = "STATUS"
        self.isLoaded = 0
        self.__Initialize()
        self.__LoadWindow()
        self.statusPlusCommandDict = {"HTH": "/stat ht", "INT": "/stat iq", "STR": "/stat st", "DEX": "/stat dx"}
        self.statusMinusCommandDict = {"HTH-": "/stat- ht", "INT-": "/stat- iq", "STR-": "/stat- st",
                                       "DEX-": "/stat- dx"}

    def __Initialize(self):
        self.refreshToolTip = 0
        self.curSelectedSkillGroup = 0
        self.canUseHorseSkill = -1
        self.toolTip = None
        self.toolTipJob = None
        self.toolTipAlignment = None
        self.toolTipSkill = None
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

    def Show(self):
        self.__LoadWindow()
        ui.ScriptWindow.Show(self)

    def __BindObject(self):
        self.toolTip = uiToolTip.ToolTip()
        self.toolTipJob = uiToolTip.ToolTip()
        self.toolTipAlignment = uiToolTip.ToolTip(130)

        self.faceImage = self.GetChild("Face_Image")
        faceSlot = self.GetChild("Face_Slot")
        if app.GetDefaultCodePage() == 949:
            faceSlot.SAFE_SetStringEvent("MOUSE_OVER_IN", self.__ShowJobToolTip)
            faceSlot.SAFE_SetStringEvent("MOUSE_OVER_OUT", self.__HideJobToolTip)

        self.statusPlusLabel = self.GetChild("Status_Plus_Label")
        self.statusPlusValue = self.GetChild("Status_Plus_Value")
        self.characterNameSlot = self.GetChild("Character_Name_Slot")
        self.characterNameValue = self.GetChild("Character_Name")
        self.guildNameSlot = self.GetChild("Guild_Name_Slot")
        self.guildNameValue = self.GetChild("Guild_Name")
        self.characterNameSlot.SAFE_SetStringEvent("MOUSE_OVER_IN", self.__ShowAlignmentToolTip)
        self.characterNameSlot.SAFE_SetStringEvent("MOUSE_OVER_OUT", self.__HideAlignmentToolTip)

        self.activeSlot = self.GetChild("Skill_Active_Slot")
        self.activeSkillPointValue = self.GetChild("Active_Skill_Point_Value")
        self.supportSkillPointValue = self.GetChild("Support_Skill_Point_Value")
        self.skillGroupButton1 = self.GetChild("Skill_Group_Button_1")
        self.skillGroupButton2 = self.GetChild("Skill_Group_Button_2")
        self.activeSkillGroupName = self.GetChild("Active_Skill_Group_Name")

        pages = (("STATUS", "01", "Character"), ("SKILL", "02", "Skill"), ("EMOTICON", "03", "Emoticon"),
                 ("QUEST", "04", "Quest"))
        self.tabDict = {key: self.GetChild("Tab_" + number) for key, number, _name in pages}
        self.tabButtonDict = {key: self.GetChild("Tab_Button_" + number) for key, number, _name in pages}
        self.pageDict = {key: self.GetChild(name + "_Page") for key, _number, name in pages}
        self.titleBarDict = {key: self.GetChild(name + "_TitleBar") for key, _number, name in pages}
        stats = ("HTH", "INT", "STR", "DEX")
        self.statusPlusButtonDict = {stat: self.GetChild(stat + "_Plus") for stat in stats}
        self.statusMinusButtonDict = {stat + "-": self.GetChild(stat + "_Minus") for stat in stats}
        self.skillPageDict = {
            "ACTIVE": self.GetChild("Skill_Active_Slot"),
            "SUPPORT": self.GetChild("Skill_ETC_Slot"),
            "HORSE": self.GetChild("Skill_Active_Slot"),
        }
        self.skillPageStatDict = {
            "ACTIVE": player.SKILL_ACTIVE,
            "SUPPORT": player.SKILL_SUPPORT,
            "HORSE": player.SKILL_HORSE,
        }
        self.skillGroupButton = (self.GetChild("Skill_Group_Button_1"), self.GetChild("Skill_Group_Button_2"))

        if SHOW_ONLY_ACTIVE_SKILL or HIDE_SUPPORT_SKILL_POINT:
            self.GetChild("Support_Skill_Point_Label").Hide()

        self.soloEmotionSlot = self.GetChild("SoloEmotionSlot")
        self.dualEmotionSlot = self.GetChild("DualEmotionSlot")
        self.__SetEmotionSlot()

        self.questShowingStartIndex = 0
        self.questScrollBar = self.GetChild("Quest_ScrollBar")
        self.questScrollBar.SetScrollEvent(ui.__mem_func__(self.OnQuestScroll))
        self.questSlot = self.GetChild("Quest_Slot")
        cover = "d:/quor vuva/ui/game/quest/slot_button_0%d.sub"
        for i in range(quest.QUEST_MAX_NUM):
            self.questSlot.HideSlotBaseImage(i)
            self.questSlot.SetCoverButton(i, cover % 1, cover % 2, cover % 3, cover % 3, True)

        self.questNameList = []
        self.questLastTimeList = []
        self.questLastCountList = []
        for i in range(quest.QUEST_MAX_NUM):
            self.questNameList.append(self.GetChild("Quest_Name_0" + str(i)))
            self.questLastTimeList.append(self.GetChild("Quest_LastTime_0" + str(i)))
            self.questLastCountList.append(self.GetChild("Quest_LastCount_0" + str(i)))

    def __SetSkillSlotEvent(self):
        for slot in self.skillPageDict.values():
            slot.SetSlotStyle(wndMgr.SLOT_STYLE_NONE)
            slot.SetSelectItemSlotEvent(ui.__mem_func__(self.SelectSkill))
            slot.SetSelectEmptySlotEvent(ui.__mem_func__(self.SelectEmptySlot))
            slot.SetUnselectItemSlotEvent(ui.__mem_func__(self.ClickSkillSlot))
            slot.SetUseSlotEvent(ui.__mem_func__(self.ClickSkillSlot))
            slot.SetOverInItemEvent(ui.__mem_func__(self.OverInItem))
            slot.SetOverOutItemEvent(ui.__mem_func__(self.OverOutItem))
            slot.SetPressedSlotButtonEvent(ui.__mem_func__(self.OnPressedSlotButton))
            slot.AppendSlotButton("d:/quor vuva/ui/game/windows/btn_plus_up.sub",
                                  "d:/quor vuva/ui/game/windows/btn_plus_over.sub",
                                  "d:/quor vuva/ui/game/windows/btn_plus_down.sub")

    def __SetEmotionSlot(self):
        self.emotionToolTip = uiToolTip.ToolTip()
        for slot in (self.soloEmotionSlot, self.dualEmotionSlot):
            slot.SetSlotStyle(wndMgr.SLOT_STYLE_NONE)
            slot.SetSelectItemSlotEvent(ui.__mem_func__(self.__SelectEmotion))
            slot.SetUnselectItemSlotEvent(ui.__mem_func__(self.__ClickEmotionSlot))
            slot.SetUseSlotEvent(ui.__mem_func__(self.__ClickEmotionSlot))
            slot.SetOverInItemEvent(ui.__mem_func__(self.__OverInEmotion))
            slot.SetOverOutItemEvent(ui.__mem_func__(self.__OverOutEmotion))
            slot.AppendSlotButton("d:/quor vuva/ui/game/windows/btn_plus_up.sub",
                                  "d:/quor vuva/ui/game/windows/btn_plus_over.sub",
                                  "d:/quor vuva/ui/game/windows/btn_plus_down.sub")

        for slotIndex in emotion.EMOTION_DICT:
            slot = self.soloEmotionSlot if slotIndex <= 50 else self.dualEmotionSlot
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
        print(("command", command))
        if slotIndex > 50:
            vid = player.GetTargetVID()
            if 0 == vid or vid == player.GetMainCharacterIndex() or chr.IsNPC(vid) or chr.IsEnemy(vid):
                chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.EMOTION_CHOOSE_ONE)
                return
            command += " " + chr.GetNameByVID(vid)

        print(("send_command", command))
        net.SendChatPacket(command)

    def __BindEvent(self):
        for i, button in enumerate(self.skillGroupButton):
            button.SetEvent(lambda arg=i: self.__SelectSkillGroup(arg))

        self.RefreshQuest()
        self.__HideJobToolTip()

        for key, button in self.tabButtonDict.items():
            button.SetEvent(ui.__mem_func__(self.__OnClickTabButton), key)

        for key, button in self.statusPlusButtonDict.items():
            button.SAFE_SetEvent(self.__OnClickStatusPlusButton, key)
            button.ShowToolTip = lambda arg=key: self.__OverInStatButton(arg)
            button.HideToolTip = lambda arg=key: self.__OverOutStatButton()

        for key, button in self.statusMinusButtonDict.items():
            button.SAFE_SetEvent(self.__OnClickStatusMinusButton, key)
            button.ShowToolTip = lambda arg=key: self.__OverInStatMinusButton(arg)
            button.HideToolTip = lambda arg=key: self.__OverOutStatMinusButton()

        for titleBar in self.titleBarDict.values():
            titleBar.SetCloseEvent(ui.__mem_func__(self.Hide))

        self.questSlot.SetSelectItemSlotEvent(ui.__mem_func__(self.__SelectQuest))

    def __LoadWindow(self):
        if self.isLoaded == 1:
            return
        self.isLoaded = 1
        try:
            if localeInfo.IsARABIC() or localeInfo.IsVIETNAM() or localeInfo.IsJAPAN():
                self.__LoadScript(uiScriptLocale.LOCALE_UISCRIPT_PATH + "CharacterWindow.py")
            else:
                self.__LoadScript("UIScript/CharacterWindow.py")
            self.__BindObject()
            self.__BindEvent()
        except BaseException:
            exception.Abort("CharacterWindow.__LoadWindow")
        self.SetState("STATUS")

    nextState = ("STATUS", "SKILL", "EMOTICON", "QUEST")

    def OnMouseWheel(self, delta):
        currentIndex = self.nextState.index(self.state) if self.state in self.nextState else 0
        if delta < 0:
            stateKey = self.nextState[min(currentIndex + 1, len(self.nextState) - 1)]
        else:
            stateKey = self.nextState[max(currentIndex - 1, 0)]
        self.__OnClickTabButton(stateKey)
        return True

    @ui.WindowDestroy
    def Destroy(self):
        self.ClearDictionary()
        self.__Initialize()

    def Close(self):
        if self.toolTipSkill:
            self.toolTipSkill.Hide()
        self.Hide()

    def __OnClickStatusPlusButton(self, statusKey):
        try:
            statusPlusCommand = self.statusPlusCommandDict[statusKey]
        except KeyError as error:
            dbg.TraceError("CharacterWindow.__OnClickStatusPlusButton KeyError: %s" % (error,))
            return
        net.SendChatPacket(statusPlusCommand)

    def __OnClickStatusMinusButton(self, statusKey):
        try:
            statusMinusCommand = self.statusMinusCommandDict[statusKey]
        except KeyError as error:
            dbg.TraceError("CharacterWindow.__OnClickStatusMinusButton KeyError: %s" % (error,))
            return
        net.SendChatPacket(statusMinusCommand)

    def SetState(self, stateKey):
        self.state = stateKey
        for key, button in self.tabButtonDict.items():
            if key != stateKey:
                button.SetUp()
        for window in self.tabDict.values():
            window.Hide()
        for window in self.pageDict.values():
            window.Hide()
        for window in self.titleBarDict.values():
            window.Hide()
        self.titleBarDict[stateKey].Show()
        self.tabDict[stateKey].Show()
        self.pageDict[stateKey].Show()

    def __GetTotalMagAtkText(self):
        minMagAtk = player.GetStatus(player.MAG_ATT) + player.GetStatus(player.MIN_MAGIC_WEP)
        maxMagAtk = player.GetStatus(player.MAG_ATT) + player.GetStatus(player.MAX_MAGIC_WEP)
        if minMagAtk == maxMagAtk:
            return "%d" % minMagAtk
        return "%d-%d" % (minMagAtk, maxMagAtk)

    def __GetTotalDefText(self):
        defValue = player.GetStatus(player.DEF_GRADE)
        if constInfo.ADD_DEF_BONUS_ENABLE:
            defValue += player.GetStatus(player.DEF_BONUS)
        return "%d" % defValue

    def RefreshStatus(self):
        if self.isLoaded == 0:
            return
        try:
            self.__WriteStatusValues()
        except Exception:
            # A value text the layout lacks leaves the rest unwritten; the buttons still follow.
            pass
        self.__RefreshStatusPlusButtonList()
        self.__RefreshStatusMinusButtonList()
        self.RefreshAlignment()
        if self.refreshToolTip:
            self.refreshToolTip()

    def __WriteStatusValues(self):
        status = player.GetStatus
        self.GetChild("Level_Value").SetText(str(status(player.LEVEL)))
        self.GetChild("Exp_Value").SetText(str(unsigned32(player.GetEXP())))
        self.GetChild("RestExp_Value").SetText(
            str(unsigned32(status(player.NEXT_EXP)) - unsigned32(status(player.EXP))))
        self.GetChild("HP_Value").SetText("%d/%d" % (status(player.HP), status(player.MAX_HP)))
        self.GetChild("SP_Value").SetText("%d/%d" % (status(player.SP), status(player.MAX_SP)))
        self.GetChild("STR_Value").SetText(str(status(player.ST)))
        self.GetChild("DEX_Value").SetText(str(status(player.DX)))
        self.GetChild("HTH_Value").SetText(str(status(player.HT)))
        self.GetChild("INT_Value").SetText(str(status(player.IQ)))
        self.GetChild("ATT_Value").SetText(self.__GetTotalAtkText())
        self.GetChild("DEF_Value").SetText(self.__GetTotalDefText())
        self.GetChild("MATT_Value").SetText(self.__GetTotalMagAtkText())
        self.GetChild("MDEF_Value").SetText(str(status(player.MAG_DEF)))
        self.GetChild("ASPD_Value").SetText(str(status(player.ATT_SPEED)))
        self.GetChild("MSPD_Value").SetText(str(status(player.MOVING_SPEED)))
        self.GetChild("CSPD_Value").SetText(str(status(player.CASTING_SPEED)))
        self.GetChild("ER_Value").SetText(str(status(player.EVADE_RATE)))

    def __RefreshStatusPlusButtonList(self):
        if self.isLoaded == 0:
            return
        statusPlusPoint = player.GetStatus(player.STAT)
        if statusPlusPoint > 0:
            self.statusPlusValue.SetText(str(statusPlusPoint))
            self.statusPlusLabel.Show()
            self.ShowStatusPlusButtonList()
        else:
            self.statusPlusValue.SetText(str(0))
            self.statusPlusLabel.Hide()
            self.HideStatusPlusButtonList()

    def RefreshAlignment(self):
        point, grade = player.GetAlignmentData()
        COLOR_DICT = {
            0: colorInfo.TITLE_RGB_GOOD_4,
            1: colorInfo.TITLE_RGB_GOOD_3,
            2: colorInfo.TITLE_RGB_GOOD_2,
            3: colorInfo.TITLE_RGB_GOOD_1,
            4: colorInfo.TITLE_RGB_NORMAL,
            5: colorInfo.TITLE_RGB_EVIL_1,
            6: colorInfo.TITLE_RGB_EVIL_2,
            7: colorInfo.TITLE_RGB_EVIL_3,
            8: colorInfo.TITLE_RGB_EVIL_4,
        }
        colorList = COLOR_DICT.get(grade, colorInfo.TITLE_RGB_NORMAL)
        gradeColor = ui.GenerateColor(colorList[0], colorList[1], colorList[2])
        self.toolTipAlignment.ClearToolTip()
        self.toolTipAlignment.AutoAppendTextLine(localeInfo.TITLE_NAME_LIST[grade], gradeColor)
        self.toolTipAlignment.AutoAppendTextLine(localeInfo.ALIGNMENT_NAME + str(point))
        self.toolTipAlignment.AlignHorizonalCenter()

    def __ShowStatusMinusButtonList(self):
        for button in self.statusMinusButtonDict.values():
            button.Show()

    def __HideStatusMinusButtonList(self):
        for button in self.statusMinusButtonDict.values():
            button.Hide()

    def ShowStatusPlusButtonList(self):
        for button in self.statusPlusButtonDict.values():
            button.Show()

    def HideStatusPlusButtonList(self):
        for button in self.statusPlusButtonDict.values():
            button.Hide()

    def SelectSkill(self, skillSlotIndex):
        mouseController = mouseModule.mouseController
        if mouseController.isAttached():
            mouseController.DeattachObject()
            return
        srcSlotIndex = self.__RealSkillSlotToSourceSlot(skillSlotIndex)
        selectedSkillIndex = player.GetSkillIndex(srcSlotIndex)
        if not skill.CanUseSkill(selectedSkillIndex):
            return
        if app.IsPressed(app.DIK_LCONTROL):
            player.RequestAddToEmptyLocalQuickSlot(player.SLOT_TYPE_SKILL, srcSlotIndex)
            return
        mouseController.AttachObject(self, player.SLOT_TYPE_SKILL, srcSlotIndex, selectedSkillIndex)

    def OverInItem(self, slotNumber):
        if mouseModule.mouseController.isAttached():
            return
        if not self.toolTipSkill:
            return
        srcSlotIndex = self.__RealSkillSlotToSourceSlot(slotNumber)
        skillIndex = player.GetSkillIndex(srcSlotIndex)
        skillLevel = player.GetSkillLevel(srcSlotIndex)
        skillGrade = player.GetSkillGrade(srcSlotIndex)
        skillType = skill.GetSkillType(skillIndex)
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
        if self.toolTipSkill:
            self.toolTipSkill.HideToolTip()

    def __OverInStatButton(self, stat):
        try:
            self.__ShowStatToolTip(self.STAT_DESCRIPTION[stat])
        except KeyError:
            pass

    def __ShowStatToolTip(self, statDesc):
        self.toolTip.ClearToolTip()
        self.toolTip.AppendTextLine(statDesc)
        self.toolTip.Show()

    def OnPressEscapeKey(self):
        self.Close()
        return True

    def OnUpdate(self):
        self.__UpdateQuestClock()

    def __RefreshSkillPage(self, name, slotCount):
        skillPage = self.skillPageDict[name]
        startSlotIndex = skillPage.GetStartIndex()
        if name == "ACTIVE" and self.PAGE_HORSE == self.curSelectedSkillGroup:
            startSlotIndex += slotCount

        for i in range(slotCount + 1):
            slotIndex = i + startSlotIndex
            skillIndex = player.GetSkillIndex(slotIndex)
            activeList = {}
            cooltmList = {}
            for j in range(skill.SKILL_GRADE_COUNT):
                realSlot = self.__GetRealSkillSlot(j, i)
                if app.ENABLE_SLOT_WINDOW_EX:
                    activeList[realSlot] = skillPage.IsActivatedSlot(realSlot)
                    cooltmList[realSlot] = skillPage.GetSlotCoolTime(realSlot)
                skillPage.ClearSlot(realSlot)

            if 0 == skillIndex:
                continue
            skillGrade = player.GetSkillGrade(slotIndex)
            skillLevel = player.GetSkillLevel(slotIndex)
            skillType = skill.GetSkillType(skillIndex)

            if player.SKILL_INDEX_RIDING == skillIndex:
                skillLevel = self.__RidingLevel(skillGrade, skillLevel)
                skillPage.SetSkillSlotNew(slotIndex, skillIndex, max(skillLevel - 1, 0), skillLevel)
                skillPage.SetSlotCount(slotIndex, skillLevel)
            elif skill.SKILL_TYPE_ACTIVE == skillType:
                for j in range(skill.SKILL_GRADE_COUNT):
                    realSlot = self.__GetRealSkillSlot(j, slotIndex)
                    skillPage.SetSkillSlotNew(realSlot, skillIndex, j, skillLevel)
                    skillPage.SetCoverButton(realSlot)
                    if skillGrade == skill.SKILL_GRADE_COUNT and j == skill.SKILL_GRADE_COUNT - 1:
                        skillPage.SetSlotCountNew(realSlot, skillGrade, skillLevel)
                    elif not self.__CanUseSkillNow() or skillGrade != j:
                        skillPage.SetSlotCount(realSlot, 0)
                        skillPage.DisableCoverButton(realSlot)
                    else:
                        skillPage.SetSlotCountNew(realSlot, skillGrade, skillLevel)
                    if app.ENABLE_SLOT_WINDOW_EX:
                        if activeList.get(realSlot, False):
                            skillPage.ActivateSlot(realSlot)
                        (coolTime, elapsedTime) = cooltmList.get(realSlot, (0, 0))
                        if coolTime:
                            skillPage.SetSlotCoolTime(realSlot, coolTime, elapsedTime)
            elif not SHOW_LIMIT_SUPPORT_SKILL_LIST or skillIndex in SHOW_LIMIT_SUPPORT_SKILL_LIST:
                realSlot = self.__GetETCSkillRealSlotIndex(slotIndex)
                skillPage.SetSkillSlot(realSlot, skillIndex, skillLevel)
                skillPage.SetSlotCountNew(realSlot, skillGrade, skillLevel)
                if skill.CanUseSkill(skillIndex):
                    skillPage.SetCoverButton(realSlot)

            skillPage.RefreshSlot()

    @staticmethod
    def __RidingLevel(skillGrade, skillLevel):
        # The riding skill counts its level across grades, like the level table of the skill.
        if skillGrade == 1:
            return skillLevel + 19
        if skillGrade == 2:
            return skillLevel + 29
        if skillGrade == 3:
            return 40
        return skillLevel

    def RefreshSkill(self):
        if self.isLoaded == 0:
            return
        if self.__IsChangedHorseRidingSkillLevel():
            self.RefreshCharacter()
            return
        if SHOW_ONLY_ACTIVE_SKILL:
            self.__RefreshSkillPage("ACTIVE", self.ACTIVE_PAGE_SLOT_COUNT)
        else:
            self.__RefreshSkillPage("ACTIVE", self.ACTIVE_PAGE_SLOT_COUNT)
            self.__RefreshSkillPage("SUPPORT", self.SUPPORT_PAGE_SLOT_COUNT)
        self.RefreshSkillPlusButtonList()

    def CanShowPlusButton(self, skillIndex, skillLevel, curStatPoint):
        if 0 == skillIndex:
            return False
        if not skill.CanLevelUpSkill(skillIndex, skillLevel):
            return False
        return True

    def __RefreshSkillPlusButton(self, name):
        if HIDE_SUPPORT_SKILL_POINT and name == "SUPPORT":
            return
        slotWindow = self.skillPageDict[name]
        slotWindow.HideAllSlotButton()
        slotStatType = self.skillPageStatDict[name]
        if 0 == slotStatType:
            return
        statPoint = player.GetStatus(slotStatType)
        startSlotIndex = slotWindow.GetStartIndex()
        if name == "HORSE":
            startSlotIndex += self.ACTIVE_PAGE_SLOT_COUNT
        if statPoint <= 0:
            return
        for i in range(self.PAGE_SLOT_COUNT):
            slotIndex = i + startSlotIndex
            skillIndex = player.GetSkillIndex(slotIndex)
            skillGrade = player.GetSkillGrade(slotIndex)
            skillLevel = player.GetSkillLevel(slotIndex)
            if skillIndex == 0 or skillGrade != 0:
                continue
            if name == "HORSE":
                if player.GetStatus(player.LEVEL) >= skill.GetSkillLevelLimit(skillIndex) and skillLevel < 20:
                    slotWindow.ShowSlotButton(self.__GetETCSkillRealSlotIndex(slotIndex))
            elif name == "SUPPORT":
                if (not SHOW_LIMIT_SUPPORT_SKILL_LIST or skillIndex in SHOW_LIMIT_SUPPORT_SKILL_LIST) and \
                        self.CanShowPlusButton(skillIndex, skillLevel, statPoint):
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
            if self.PAGE_HORSE == self.curSelectedSkillGroup:
                self.__RefreshSkillPlusButton("HORSE")
            else:
                self.__RefreshSkillPlusButton("ACTIVE")
            self.__RefreshSkillPlusButton("SUPPORT")
        except BaseException:
            exception.Abort("CharacterWindow.RefreshSkillPlusButtonList.BindObject")

    def RefreshSkillPlusPointLabel(self):
        if self.isLoaded == 0:
            return
        if self.PAGE_HORSE == self.curSelectedSkillGroup:
            activeStatPoint = player.GetStatus(player.SKILL_HORSE)
        else:
            activeStatPoint = player.GetStatus(player.SKILL_ACTIVE)
        self.activeSkillPointValue.SetText(str(activeStatPoint))
        self.supportSkillPointValue.SetText(str(max(0, player.GetStatus(player.SKILL_SUPPORT))))

    def ClickSkillSlot(self, slotIndex):
        srcSlotIndex = self.__RealSkillSlotToSourceSlot(slotIndex)
        skillIndex = player.GetSkillIndex(srcSlotIndex)
        skillType = skill.GetSkillType(skillIndex)
        if not self.__CanUseSkillNow() and skill.SKILL_TYPE_ACTIVE == skillType:
            return
        for slotWindow in self.skillPageDict.values():
            if slotWindow.HasSlot(slotIndex) and skill.CanUseSkill(skillIndex):
                player.ClickSkillSlot(srcSlotIndex)
                return
        mouseModule.mouseController.DeattachObject()

    def OnUseSkill(self, slotIndex, coolTime):
        skillIndex = player.GetSkillIndex(slotIndex)
        skillType = skill.GetSkillType(skillIndex)
        if skill.SKILL_TYPE_ACTIVE == skillType:
            realSlot = self.__GetRealSkillSlot(player.GetSkillGrade(slotIndex), slotIndex)
        else:
            realSlot = self.__GetETCSkillRealSlotIndex(slotIndex)
        for slotWindow in self.skillPageDict.values():
            if slotWindow.HasSlot(realSlot):
                slotWindow.SetSlotCoolTime(realSlot, coolTime)
                return

    def OnActivateSkill(self, slotIndex):
        realSlot = self.__GetRealSkillSlot(player.GetSkillGrade(slotIndex), slotIndex)
        for slotWindow in self.skillPageDict.values():
            if slotWindow.HasSlot(realSlot):
                slotWindow.ActivateSlot(realSlot)
                return

    def OnDeactivateSkill(self, slotIndex):
        realSlot = self.__GetRealSkillSlot(player.GetSkillGrade(slotIndex), slotIndex)
        for slotWindow in self.skillPageDict.values():
            if slotWindow.HasSlot(realSlot):
                slotWindow.DeactivateSlot(realSlot)
                return

    def __SetJobText(self, mainJob, subJob):
        if player.GetStatus(player.LEVEL) < 5:
            subJob = 0
        if 949 != app.GetDefaultCodePage():
            return
        self.toolTipJob.ClearToolTip()
        try:
            jobInfoTitle = localeInfo.JOBINFO_TITLE[mainJob][subJob]
            jobInfoData = localeInfo.JOBINFO_DATA_LIST[mainJob][subJob]
            if not isinstance(jobInfoData, (list, tuple)):
                raise IndexError("no line table")
        except (IndexError, TypeError):
            print("uiCharacter.CharacterWindow.__SetJobText(mainJob=%d, subJob=%d)" % (mainJob, subJob))
            return
        self.toolTipJob.AutoAppendTextLine(jobInfoTitle)
        self.toolTipJob.AppendSpace(5)
        for jobInfoDataLine in jobInfoData:
            self.toolTipJob.AutoAppendTextLine(jobInfoDataLine)
        self.toolTipJob.AlignHorizonalCenter()

    def __ShowAlignmentToolTip(self):
        self.toolTipAlignment.ShowToolTip()

    def __HideAlignmentToolTip(self):
        self.toolTipAlignment.HideToolTip()

    def RefreshCharacter(self):
        if self.isLoaded == 0:
            return
        try:
            characterName = player.GetName()
            guildName = player.GetGuildName()
            self.characterNameValue.SetText(characterName)
            self.guildNameValue.SetText(guildName)
            if not guildName:
                self.characterNameSlot.SetPosition(190 if localeInfo.IsARABIC() else 109, 34)
                self.guildNameSlot.Hide()
            else:
                self.characterNameSlot.SetPosition(143 if localeInfo.IsJAPAN() else 153, 34)
                self.guildNameSlot.Show()
        except BaseException:
            exception.Abort("CharacterWindow.RefreshCharacter.BindObject")

        race = net.GetMainActorRace()
        group = net.GetMainActorSkillGroup()
        empire = net.GetMainActorEmpire()
        self.__SetJobText(chr.RaceToJob(race), group)

        faceImageName = FACE_IMAGE_DICT.get(race)
        if faceImageName is None:
            self.faceImage.Hide()
        else:
            try:
                self.faceImage.LoadImage(faceImageName)
            except BaseException:
                print("CharacterWindow.RefreshCharacter(race=%d, faceImageName=%s)" % (race, faceImageName))
                self.faceImage.Hide()

        self.__SetSkillGroupName(race, group)
        if 0 == group:
            self.__SelectSkillGroup(0)
            return
        self.__SetSkillSlotData(race, group, empire)
        if self.__CanUseHorseSkill():
            self.__SelectSkillGroup(0)

    def __SetSkillGroupName(self, race, group):
        job = chr.RaceToJob(race)
        if job not in self.SKILL_GROUP_NAME_DICT:
            return
        nameList = self.SKILL_GROUP_NAME_DICT[job]
        if 0 == group:
            self.skillGroupButton1.SetText(nameList.get(1, "Noname"))
            self.skillGroupButton2.SetText(nameList.get(2, "Noname"))
            self.skillGroupButton1.Show()
            self.skillGroupButton2.Show()
            self.activeSkillGroupName.Hide()
            if app.ENABLE_WOLFMAN_CHARACTER and playerSettingModule.RACE_WOLFMAN_M == race:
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
        if self.__CanUseHorseSkill():
            if 0 == index:
                index = net.GetMainActorSkillGroup() - 1
            elif 1 == index:
                index = self.PAGE_HORSE
        self.curSelectedSkillGroup = index
        self.__SetSkillSlotData(net.GetMainActorRace(), index + 1, net.GetMainActorEmpire())

    def __CanUseSkillNow(self):
        return 0 != net.GetMainActorSkillGroup()

    def __CanUseHorseSkill(self):
        slotIndex = player.GetSkillSlotIndex(player.SKILL_INDEX_RIDING)
        if not slotIndex:
            return False
        grade = player.GetSkillGrade(slotIndex)
        level = abs(player.GetSkillLevel(slotIndex))
        return grade >= 1 and level >= 1

    def __IsChangedHorseRidingSkillLevel(self):
        if -1 == self.canUseHorseSkill:
            self.canUseHorseSkill = self.__CanUseHorseSkill()
        changed = self.canUseHorseSkill != self.__CanUseHorseSkill()
        self.canUseHorseSkill = self.__CanUseHorseSkill()
        return changed

    def __GetRealSkillSlot(self, skillGrade, skillSlot):
        return skillSlot + min(skill.SKILL_GRADE_COUNT - 1, skillGrade) * skill.SKILL_GRADE_STEP_COUNT

    def __RealSkillSlotToSourceSlot(self, realSkillSlot):
        if realSkillSlot > 100:
            return realSkillSlot
        if self.PAGE_HORSE == self.curSelectedSkillGroup:
            return realSkillSlot + self.ACTIVE_PAGE_SLOT_COUNT
        return realSkillSlot % skill.SKILL_GRADE_STEP_COUNT

    def OnQuestScroll(self):
        questCount = quest.GetQuestCount()
        scrollLineCount = max(0, questCount - quest.QUEST_MAX_NUM)
        startIndex = int(scrollLineCount * self.questScrollBar.GetPos())
        if startIndex != self.questShowingStartIndex:
            self.questShowingStartIndex = startIndex
            self.RefreshQuest()


# The quest page and the methods both character windows hold alike are shared.
_fragment.adopt(CharacterWindow, _uicharacter_quest.QuestPage(sys.modules[__name__]))
_fragment.adopt(CharacterWindow, _uicharacter_common.CommonPages(sys.modules[__name__]))
