"""The quest page of both character windows (uicharacter and uicharacternew): its rows, their
clocks and a click on a row.

Each window binds these methods into its CharacterWindow right after defining it, through
QuestPage(owner) with its own module as owner (so they are CharacterWindow's own, and private
names are mangled as there). The code reaches the engine modules through the owner module, so
that a test that replaces one there is seen here too.
"""

# Added to a quest's index, a click on its row tells the quest engine the row was clicked.
QUEST_BUTTON_FLAG = -2147483648


def QuestPage(owner):
    class CharacterWindow(object):
        def __ClampQuestStart(self, questCount):
            # Quests may end while the list is scrolled: row 0 never starts past the last page.
            self.questShowingStartIndex = max(0, min(self.questShowingStartIndex,
                                                     questCount - owner.quest.QUEST_MAX_NUM))

        def RefreshQuest(self):
            if self.isLoaded == 0:
                return
            questCount = owner.quest.GetQuestCount()
            self.__ClampQuestStart(questCount)
            if questCount > owner.quest.QUEST_MAX_NUM:
                self.questScrollBar.Show()
            else:
                self.questScrollBar.Hide()
            for i in range(min(questCount, owner.quest.QUEST_MAX_NUM)):
                (questName, questIcon, questCounterName, questCounterValue) = owner.quest.GetQuestData(
                    self.questShowingStartIndex + i)
                self.questNameList[i].SetText(questName)
                self.questNameList[i].Show()
                self.questLastCountList[i].Show()
                self.questLastTimeList[i].Show()
                if questCounterName != "":
                    self.questLastCountList[i].SetText("%s : %d" % (questCounterName, questCounterValue))
                else:
                    self.questLastCountList[i].SetText("")
                self.questSlot.SetSlot(i, i, 1, 1, questIcon)
            for i in range(max(questCount, 0), owner.quest.QUEST_MAX_NUM):
                self.questNameList[i].Hide()
                self.questLastTimeList[i].Hide()
                self.questLastCountList[i].Hide()
                self.questSlot.ClearSlot(i)
                self.questSlot.HideSlotBaseImage(i)
            self.__UpdateQuestClock()

        def __UpdateQuestClock(self):
            if self.state != "QUEST":
                return
            questCount = owner.quest.GetQuestCount()
            self.__ClampQuestStart(questCount)
            for i in range(min(owner.quest.QUEST_MAX_NUM, questCount)):
                (lastName, lastTime) = owner.quest.GetQuestLastTime(self.questShowingStartIndex + i)
                self.questLastTimeList[i].SetText(_ClockText(owner.localeInfo, lastName, lastTime))

        def __SelectQuest(self, slotIndex):
            questIndex = owner.quest.GetQuestIndex(self.questShowingStartIndex + slotIndex)
            # Only a click reaches the quest engine, so it is imported here rather than in the windows.
            import event
            event.QuestButtonClick(QUEST_BUTTON_FLAG + questIndex)

    return CharacterWindow


def _ClockText(localeInfo, lastName, lastTime):
    if len(lastName) == 0:
        return localeInfo.QUEST_UNLIMITED_TIME
    if lastTime <= 0:
        return localeInfo.QUEST_TIMEOVER
    questLastMinute = lastTime // 60
    questLastSecond = lastTime % 60
    clockText = lastName + " : "
    if questLastMinute > 0:
        clockText += str(questLastMinute) + localeInfo.QUEST_MIN
        if questLastSecond > 0:
            clockText += " "
    if questLastSecond > 0:
        clockText += str(questLastSecond) + localeInfo.QUEST_SEC
    return clockText
