"""The quests, the whispers, the game master names and the hyperlink tooltips of interfacemodule.Interface.

A fragment of interfacemodule: the class below holds these methods, and interfacemodule binds them into Interface right
after defining it (so they are Interface's own, and private names are mangled as there). Its
code reaches the engine modules and every name of interfacemodule through the alias iface, so that a test that
replaces one there is seen here too.
"""
import interfacemodule as iface

QUEST_ICON_PATH = "d:/quor vuva/ui/game/quest/questicon/%s"
WHISPER_BUTTON_IMAGE = "d:/quor vuva/ui/game/windows/btn_mail_up.sub"
GAME_MASTER_LABEL_COLOR = 0xFFFFA200
# Quest label colours, in the order they are tried: a later hit overwrites an earlier one.
QUEST_LABEL_COLORS = (
    ("blue", 0xFF0099FF),
    ("golden", 0xFFFFA200),
    ("purple", 0xFFCC33FF),
    ("fucsia", 0xFFCC0099),
    ("aqua", 0xFF00FFFF),
    ("green", 0xFF00E600),
)
BUTTON_COLUMN_TOP = 170
BUTTON_COLUMN_STEP = 63
BUTTON_COLUMN_RESERVED_HEIGHT = 330
QUEST_COLUMN_WIDTH = 100
WHISPER_COLUMN_WIDTH = 50
WHISPER_CASCADE_STEP = 30
WHISPER_CASCADE_COUNT = 5


def _ButtonColumn(screenHeight):
    """The top of a button column and how many buttons one column holds. A screen too low for
    one button still gets a column of one instead of a division by zero."""
    top = BUTTON_COLUMN_TOP * screenHeight // 600
    count = max(1, (screenHeight - BUTTON_COLUMN_RESERVED_HEIGHT) // BUTTON_COLUMN_STEP)
    return top, count


class Interface(object):
    """Holds methods of interfacemodule.Interface; not a class of its own."""

    # Quest buttons and quest dialogs

    def BINARY_RecvQuest(self, index, name, iconType, iconName):
        btn = self.__FindQuestButton(index)
        if btn != 0:
            self.__DestroyQuestButton(btn)

        btn = iface.uiWhisper.WhisperButton()
        if iconType == "item":
            import item
            item.SelectItem(int(iconName))
            plainImage = item.GetIconImageFileName()
        else:
            plainImage = iconName

        if iconName and iconType not in ("item", "file"):
            btn.SetUpVisual(QUEST_ICON_PATH % iconName.replace("open", "close"))
            btn.SetOverVisual(QUEST_ICON_PATH % iconName)
            btn.SetDownVisual(QUEST_ICON_PATH % iconName)
        elif iface.localeInfo.IsEUROPE():
            btn.SetUpVisual(iface.localeInfo.GetLetterCloseImageName())
            btn.SetOverVisual(iface.localeInfo.GetLetterOpenImageName())
            btn.SetDownVisual(iface.localeInfo.GetLetterOpenImageName())
        else:
            btn.SetUpVisual(plainImage)
            btn.SetOverVisual(plainImage)
            btn.SetDownVisual(plainImage)
            btn.Flash()

        if iface.localeInfo.IsARABIC():
            btn.SetToolTipText(name, 0, 35)
            btn.ToolTipText.SetHorizontalAlignCenter()
        else:
            btn.SetToolTipText(name, -20, 35)
            btn.ToolTipText.SetHorizontalAlignLeft()

        words = iconType.split(",")
        if "blink" in words:
            btn.Flash()
        for word, color in QUEST_LABEL_COLORS:
            if word in words:
                btn.ToolTipText.SetPackedFontColor(color)

        btn.SetEvent(iface.ui.__mem_func__(self.__StartQuest), btn)
        btn.Show()
        btn.index = index
        btn.name = name

        self.questButtonList.insert(0, btn)
        self.__ArrangeQuestButton()

    def RecvQuest(self, index, name):
        self.BINARY_RecvQuest(index, name, "file", iface.localeInfo.GetLetterImageName())

    def __ArrangeQuestButton(self):
        screenHeight = iface.wndMgr.GetScreenHeight()
        if self.wndParty.IsShow():
            xPos = 100 + 30
        else:
            xPos = 20
        if iface.localeInfo.IsARABIC():
            xPos += 15
        yPos, yCount = _ButtonColumn(screenHeight)

        for i, btn in enumerate(self.questButtonList):
            btn.SetPosition(xPos + QUEST_COLUMN_WIDTH * (i // yCount),
                            yPos + BUTTON_COLUMN_STEP * (i % yCount))
            if iface.IsQBHide:
                btn.Hide()
            else:
                btn.Show()

    def __StartQuest(self, btn):
        iface.event.QuestButtonClick(btn.index)
        self.__DestroyQuestButton(btn)

    def __FindQuestButton(self, index):
        for btn in self.questButtonList:
            if btn.index == index:
                return btn
        return 0

    def __DestroyQuestButton(self, btn):
        btn.SetEvent(0)
        self.questButtonList.remove(btn)
        self.__ArrangeQuestButton()

    def HideAllQuestButton(self):
        for btn in self.questButtonList:
            btn.Hide()

    def ShowAllQuestButton(self):
        for btn in self.questButtonList:
            btn.Show()

    def BINARY_ClearQuest(self, index):
        btn = self.__FindQuestButton(index)
        if btn != 0:
            self.__DestroyQuestButton(btn)

    def OpenQuestWindow(self, skin, idx):
        wnds = ()
        q = iface.uiQuest.QuestDialog(skin, idx)
        q.SetWindowName("QuestWindow" + str(idx))
        q.Show()
        # The dialog's events hold the interface only weakly.
        if skin:
            q.Lock()
            wnds = self.__HideWindows()
            showWindows = iface.ui.__mem_func__(self.__ShowWindows)
            q.AddOnDoneEvent(lambda curtain, args=wnds: showWindows(args))
        if skin:
            q.AddOnCloseEvent(q.Unlock)
        removeDialog = iface.ui.__mem_func__(self.RemoveQuestDialog)
        q.AddOnCloseEvent(lambda key=self.wndQuestWindowNewKey: removeDialog(key))
        self.wndQuestWindow[self.wndQuestWindowNewKey] = q
        self.wndQuestWindowNewKey = self.wndQuestWindowNewKey + 1

    def RemoveQuestDialog(self, key):
        del self.wndQuestWindow[key]

    # Whisper dialogs and whisper buttons

    def __InitWhisper(self):
        iface.chat.InitWhisper(self)

    def OpenWhisperDialogWithoutTarget(self):
        if not self.dlgWhisperWithoutTarget:
            dlgWhisper = iface.uiWhisper.WhisperDialog(self.MinimizeWhisperDialog, self.CloseWhisperDialog)
            dlgWhisper.BindInterface(self)
            dlgWhisper.LoadDialog()
            dlgWhisper.OpenWithoutTarget(self.RegisterTemporaryWhisperDialog)
            dlgWhisper.SetPosition(*self.__NextWhisperPosition())
            dlgWhisper.Show()
            self.dlgWhisperWithoutTarget = dlgWhisper
        else:
            self.dlgWhisperWithoutTarget.SetTop()
            self.dlgWhisperWithoutTarget.OpenWithoutTarget(self.RegisterTemporaryWhisperDialog)

    def __NextWhisperPosition(self):
        step = self.windowOpenPosition
        self.windowOpenPosition = (step + 1) % WHISPER_CASCADE_COUNT
        return WHISPER_CASCADE_STEP * step, WHISPER_CASCADE_STEP * step

    def RegisterTemporaryWhisperDialog(self, name):
        if not self.dlgWhisperWithoutTarget:
            return
        btn = self.__FindWhisperButton(name)
        if btn != 0:
            self.__DestroyWhisperButton(btn)
        elif name in self.whisperDialogDict:
            oldDialog = self.whisperDialogDict[name]
            oldDialog.Destroy()
            del self.whisperDialogDict[name]

        self.whisperDialogDict[name] = self.dlgWhisperWithoutTarget
        self.dlgWhisperWithoutTarget.OpenWithTarget(name)
        self.dlgWhisperWithoutTarget = None
        self.__CheckGameMaster(name)

    def OpenWhisperDialog(self, name):
        if name in self.whisperDialogDict:
            return
        dlg = self.__MakeWhisperDialog(name)
        dlg.OpenWithTarget(name)
        dlg.chatLine.SetFocus()
        dlg.Show()
        self.__CheckGameMaster(name)
        btn = self.__FindWhisperButton(name)
        if btn != 0:
            self.__DestroyWhisperButton(btn)

    def RecvWhisper(self, name):
        if name not in self.whisperDialogDict:
            btn = self.__FindWhisperButton(name)
            if btn == 0:
                btn = self.__MakeWhisperButton(name)
                btn.Flash()
                iface.chat.AppendChat(iface.chat.CHAT_TYPE_NOTICE, iface.localeInfo.RECEIVE_MESSAGE % name)
            else:
                btn.Flash()
        elif self.IsGameMasterName(name):
            self.whisperDialogDict[name].SetGameMasterLook()

    def MakeWhisperButton(self, name):
        self.__MakeWhisperButton(name)

    def ShowWhisperDialog(self, btn):
        try:
            self.__MakeWhisperDialog(btn.name)
            dlgWhisper = self.whisperDialogDict[btn.name]
            dlgWhisper.OpenWithTarget(btn.name)
            dlgWhisper.Show()
            self.__CheckGameMaster(btn.name)
        except Exception:
            iface.dbg.TraceError("interface.ShowWhisperDialog - Failed to find key")
        self.__DestroyWhisperButton(btn)

    def MinimizeWhisperDialog(self, name):
        if name != 0:
            self.__MakeWhisperButton(name)
        self.CloseWhisperDialog(name)

    def CloseWhisperDialog(self, name):
        if name == 0:
            if self.dlgWhisperWithoutTarget:
                self.dlgWhisperWithoutTarget.Destroy()
                self.dlgWhisperWithoutTarget = None
            return
        try:
            dlgWhisper = self.whisperDialogDict[name]
            dlgWhisper.Destroy()
            del self.whisperDialogDict[name]
        except Exception:
            iface.dbg.TraceError("interface.CloseWhisperDialog - Failed to find key")

    def __ArrangeWhisperButton(self):
        screenWidth = iface.wndMgr.GetScreenWidth()
        screenHeight = iface.wndMgr.GetScreenHeight()
        xPos = screenWidth - 70
        yPos, yCount = _ButtonColumn(screenHeight)
        for i, button in enumerate(self.whisperButtonList):
            button.SetPosition(xPos - WHISPER_COLUMN_WIDTH * (i // yCount),
                               yPos + BUTTON_COLUMN_STEP * (i % yCount))

    def __FindWhisperButton(self, name):
        for button in self.whisperButtonList:
            if button.name == name:
                return button
        return 0

    def __MakeWhisperDialog(self, name):
        dlgWhisper = iface.uiWhisper.WhisperDialog(self.MinimizeWhisperDialog, self.CloseWhisperDialog)
        dlgWhisper.BindInterface(self)
        dlgWhisper.LoadDialog()
        dlgWhisper.SetPosition(*self.__NextWhisperPosition())
        self.whisperDialogDict[name] = dlgWhisper
        return dlgWhisper

    def __MakeWhisperButton(self, name):
        whisperButton = iface.uiWhisper.WhisperButton()
        whisperButton.SetUpVisual(WHISPER_BUTTON_IMAGE)
        whisperButton.SetOverVisual(WHISPER_BUTTON_IMAGE)
        whisperButton.SetDownVisual(WHISPER_BUTTON_IMAGE)
        if self.IsGameMasterName(name):
            whisperButton.SetToolTipTextWithColor(name, GAME_MASTER_LABEL_COLOR)
        else:
            whisperButton.SetToolTipText(name)
        whisperButton.ToolTipText.SetHorizontalAlignCenter()
        whisperButton.SetEvent(iface.ui.__mem_func__(self.ShowWhisperDialog), whisperButton)
        whisperButton.Show()
        whisperButton.name = name
        self.whisperButtonList.insert(0, whisperButton)
        self.__ArrangeWhisperButton()
        return whisperButton

    def __DestroyWhisperButton(self, button):
        button.SetEvent(0)
        self.whisperButtonList.remove(button)
        self.__ArrangeWhisperButton()

    def HideAllWhisperButton(self):
        for btn in self.whisperButtonList:
            btn.Hide()

    def ShowAllWhisperButton(self):
        for btn in self.whisperButtonList:
            btn.Show()

    def __CheckGameMaster(self, name):
        if name not in self.listGMName:
            return
        if name in self.whisperDialogDict:
            self.whisperDialogDict[name].SetGameMasterLook()

    def RegisterGameMasterName(self, name):
        if name not in self.listGMName:
            self.listGMName[name] = "GM"

    def IsGameMasterName(self, name):
        return name in self.listGMName

    # Chat links

    def MakeHyperlinkTooltip(self, hyperlink):
        tokens = hyperlink.split(":")
        if not tokens:
            return
        kind = tokens[0]
        if kind == "item":
            self.hyperlinkItemTooltip.SetHyperlinkItem(tokens)
            return
        if iface.app.QEL_ENABLE_PM_ON_NAME and kind == "msg" and len(tokens) > 1:
            if tokens[1] != iface.player.GetMainCharacterName():
                self.OpenWhisperDialog(tokens[1])
            return
        if iface.app.QEL_ENABLE_LINK_IN_CHAT and kind in ("web", "sysweb") and len(tokens) > 1:
            link = tokens[1].replace("XxX", "://")
            hasScheme = link.startswith("http://") or link.startswith("https://")
            if kind == "web" and not hasScheme:
                link = "http://" + link
            if kind == "sysweb" and not hasScheme:
                iface.open_url_in_browser(link)
                return
            self.__AskOpenLink(link)

    if iface.app.QEL_ENABLE_LINK_IN_CHAT:
        def __AskOpenLink(self, link):
            # Every address from chat text waits for the player's answer, server links too.
            iface.constInfo.link = link
            question = iface.uiCommon.QuestionDialog()
            question.SetText(iface.localeInfo.CHAT_OPEN_LINK)
            answer = iface.ui.__mem_func__(self.AnswerOpenLink)
            question.SetAcceptEvent(lambda: answer(True))
            question.SetCancelEvent(lambda: answer(False))
            question.Open()
            self.OpenLinkQuestionDialog = question

        def AnswerOpenLink(self, answer):
            if not self.OpenLinkQuestionDialog:
                return
            self.OpenLinkQuestionDialog.Close()
            self.OpenLinkQuestionDialog = None
            if not answer:
                return
            iface.open_url_in_browser(iface.constInfo.link)
