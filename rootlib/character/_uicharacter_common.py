"""The methods both character windows (uicharacter and uicharacternew) hold alike: the emotion
and job tooltips, the stat-reset button, the skill slot lookups and the page state.

Each window binds them into its CharacterWindow right after defining it, through
CommonPages(owner) with its own module as owner (so they are CharacterWindow's own, and private
names are mangled as there). The code reaches the engine modules through the owner module, so
that a test that replaces one there is seen here too.
"""

# The stat-reset count is a status point the player module has no name for.
POINT_STAT_RESET_COUNT = 112


def CommonPages(owner):
    class CharacterWindow(object):
        def __del__(self):
            owner.ui.ScriptWindow.__del__(self)

        def __LoadScript(self, fileName):
            owner.ui.PythonScriptLoader().LoadScriptFile(self, fileName)

        def __SelectEmotion(self, slotIndex):
            if slotIndex not in owner.emotion.EMOTION_DICT:
                return
            if owner.app.IsPressed(owner.app.DIK_LCONTROL):
                owner.player.RequestAddToEmptyLocalQuickSlot(owner.player.SLOT_TYPE_EMOTION, slotIndex)
                return
            owner.mouseModule.mouseController.AttachObject(self, owner.player.SLOT_TYPE_EMOTION, slotIndex, slotIndex)

        def ActEmotion(self, emotionIndex):
            self.__ClickEmotionSlot(emotionIndex)

        def __OverInEmotion(self, slotIndex):
            if not self.emotionToolTip or slotIndex not in owner.emotion.EMOTION_DICT:
                return
            self.emotionToolTip.ClearToolTip()
            self.emotionToolTip.SetTitle(owner.emotion.EMOTION_DICT[slotIndex]["name"])
            self.emotionToolTip.AlignHorizonalCenter()
            self.emotionToolTip.ShowToolTip()

        def __OverOutEmotion(self):
            if self.emotionToolTip:
                self.emotionToolTip.HideToolTip()

        def SetSkillToolTip(self, toolTipSkill):
            self.toolTipSkill = toolTipSkill

        def __OnClickTabButton(self, stateKey):
            self.SetState(stateKey)

        def GetState(self):
            return self.state

        def __GetTotalAtkText(self):
            minAtk = owner.player.GetStatus(owner.player.ATT_MIN)
            maxAtk = owner.player.GetStatus(owner.player.ATT_MAX)
            atkBonus = owner.player.GetStatus(owner.player.ATT_BONUS)
            attackerBonus = owner.player.GetStatus(owner.player.ATTACKER_BONUS)
            if minAtk == maxAtk:
                return "%d" % (minAtk + atkBonus + attackerBonus)
            return "%d-%d" % (minAtk + atkBonus + attackerBonus, maxAtk + atkBonus + attackerBonus)

        def __RefreshStatusMinusButtonList(self):
            if self.isLoaded == 0:
                return
            if self.__GetStatMinusPoint() > 0:
                self.__ShowStatusMinusButtonList()
            else:
                self.__HideStatusMinusButtonList()

        def SelectEmptySlot(self, SlotIndex):
            owner.mouseModule.mouseController.DeattachObject()

        def __GetStatMinusPoint(self):
            return owner.player.GetStatus(POINT_STAT_RESET_COUNT)

        def __OverInStatMinusButton(self, stat):
            try:
                self.__ShowStatToolTip(self.STAT_MINUS_DESCRIPTION[stat] % self.__GetStatMinusPoint())
            except KeyError:
                pass
            self.refreshToolTip = lambda arg=stat: self.__OverInStatMinusButton(arg)

        def __OverOutStatMinusButton(self):
            self.__HideStatToolTip()
            self.refreshToolTip = 0

        def __OverOutStatButton(self):
            self.__HideStatToolTip()

        def __HideStatToolTip(self):
            self.toolTip.Hide()

        def OnPressedSlotButton(self, slotNumber):
            srcSlotIndex = self.__RealSkillSlotToSourceSlot(slotNumber)
            skillIndex = owner.player.GetSkillIndex(srcSlotIndex)
            owner.net.SendChatPacket("/skillup " + str(skillIndex))

        def __ShowJobToolTip(self):
            self.toolTipJob.ShowToolTip()

        def __HideJobToolTip(self):
            self.toolTipJob.HideToolTip()

        def __SetSkillSlotData(self, race, group, empire=0):
            owner.playerSettingModule.RegisterSkill(race, group, empire)
            self.__SetSkillSlotEvent()
            self.RefreshSkill()

        def __GetETCSkillRealSlotIndex(self, skillSlot):
            if skillSlot > 100:
                return skillSlot
            return skillSlot % self.ACTIVE_PAGE_SLOT_COUNT

        def __GetSkillGradeFromSlot(self, skillSlot):
            return skillSlot // owner.skill.SKILL_GRADE_STEP_COUNT

        def SelectSkillGroup(self, index):
            self.__SelectSkillGroup(index)

    return CharacterWindow
