"""The popups, refine results, party, guild, friend and target board callbacks of game.GameWindow.

A fragment of game: the class below holds these methods, and game binds them into GameWindow right
after defining it (so they are GameWindow's own, and private names are mangled as there). Its
code reaches the engine modules and every name of game through game, so that a test that
replaces one there is seen here too.
"""
import game

from _py2compat import py2_int


class GameWindow(object):
    """Holds methods of game.GameWindow; not a class of its own."""

    # -----------------------------------------------------------------------------------------
    # Popups, refine results, guild name and party requests

    def PopupMessage(self, msg):
        self.stream.popupWindow.Close()
        self.stream.popupWindow.Open(msg, 0, game.localeInfo.UI_OK)

    def RefineSuceededMessage(self):
        game.snd.PlaySound("sound/ui/make_soket.wav")
        self.PopupMessage(game.localeInfo.REFINE_SUCCESS)
        if game.app.QEL_ENABLE_REFINE_RENEWAL:
            self.interface.CheckRefineDialog(False)

    def RefineFailedMessage(self):
        game.snd.PlaySound("sound/ui/jaeryun_fail.wav")
        self.PopupMessage(game.localeInfo.REFINE_FAILURE)
        if game.app.QEL_ENABLE_REFINE_RENEWAL:
            self.interface.CheckRefineDialog(True)

    def OpenRefineDialog(self, targetItemPos, nextGradeItemVnum, cost, prob, type=0):
        self.interface.OpenRefineDialog(targetItemPos, nextGradeItemVnum, cost, prob, type)

    def AskSafeboxPassword(self):
        self.interface.AskSafeboxPassword()

    def CommandCloseSafebox(self):
        self.interface.CommandCloseSafebox()

    def OnBlockMode(self, mode):
        self.interface.OnBlockMode(mode)

    def AskGuildName(self):
        guildNameBoard = game.uiCommon.InputDialog()
        guildNameBoard.SetTitle(game.localeInfo.GUILD_NAME)
        guildNameBoard.SetAcceptEvent(game.ui.__mem_func__(self.ConfirmGuildName))
        guildNameBoard.SetCancelEvent(game.ui.__mem_func__(self.CancelGuildName))
        guildNameBoard.Open()
        self.guildNameBoard = guildNameBoard

    def ConfirmGuildName(self):
        guildName = self.guildNameBoard.GetText()
        if not guildName:
            return
        if game.net.IsInsultIn(guildName):
            self.PopupMessage(game.localeInfo.GUILD_CREATE_ERROR_INSULT_NAME)
            return
        game.net.SendAnswerMakeGuildPacket(guildName)
        self.guildNameBoard.Close()
        self.guildNameBoard = None
        return True

    def CancelGuildName(self):
        self.guildNameBoard.Close()
        self.guildNameBoard = None
        return True

    def __PartyRequestQuestion(self, vid):
        vid = py2_int(vid)
        partyRequestQuestionDialog = game.uiCommon.QuestionDialog()
        partyRequestQuestionDialog.SetText(game.chr.GetNameByVID(vid) + game.localeInfo.PARTY_DO_YOU_ACCEPT)
        partyRequestQuestionDialog.SetAcceptText(game.localeInfo.UI_ACCEPT)
        partyRequestQuestionDialog.SetCancelText(game.localeInfo.UI_DENY)
        partyRequestQuestionDialog.SetAcceptEvent(lambda arg=True: self.__AnswerPartyRequest(arg))
        partyRequestQuestionDialog.SetCancelEvent(lambda arg=False: self.__AnswerPartyRequest(arg))
        partyRequestQuestionDialog.Open()
        partyRequestQuestionDialog.vid = vid
        self.partyRequestQuestionDialog = partyRequestQuestionDialog

    def __AnswerPartyRequest(self, answer):
        if not self.partyRequestQuestionDialog:
            return
        vid = self.partyRequestQuestionDialog.vid
        if answer:
            game.net.SendChatPacket("/party_request_accept " + str(vid))
        else:
            game.net.SendChatPacket("/party_request_deny " + str(vid))
        self.partyRequestQuestionDialog.Close()
        self.partyRequestQuestionDialog = None

    def __PartyRequestDenied(self):
        self.PopupMessage(game.localeInfo.PARTY_REQUEST_DENIED)

    def PartyHealReady(self):
        self.interface.PartyHealReady()

    def RecvPartyInviteQuestion(self, leaderVID, leaderName):
        partyInviteQuestionDialog = game.uiCommon.QuestionDialog()
        partyInviteQuestionDialog.SetText(leaderName + game.localeInfo.PARTY_DO_YOU_JOIN)
        partyInviteQuestionDialog.SetAcceptEvent(lambda arg=True: self.AnswerPartyInvite(arg))
        partyInviteQuestionDialog.SetCancelEvent(lambda arg=False: self.AnswerPartyInvite(arg))
        partyInviteQuestionDialog.Open()
        partyInviteQuestionDialog.partyLeaderVID = leaderVID
        self.partyInviteQuestionDialog = partyInviteQuestionDialog

    def AnswerPartyInvite(self, answer):
        if not self.partyInviteQuestionDialog:
            return
        partyLeaderVID = self.partyInviteQuestionDialog.partyLeaderVID
        distance = game.player.GetCharacterDistance(partyLeaderVID)
        if distance < 0.0 or distance > 5000:
            answer = False
        game.net.SendPartyInviteAnswerPacket(partyLeaderVID, answer)
        self.partyInviteQuestionDialog.Close()
        self.partyInviteQuestionDialog = None

    def AddPartyMember(self, pid, name):
        self.interface.AddPartyMember(pid, name)

    def UpdatePartyMemberInfo(self, pid):
        self.interface.UpdatePartyMemberInfo(pid)

    def RemovePartyMember(self, pid):
        self.interface.RemovePartyMember(pid)
        self.__RefreshTargetBoard()

    def LinkPartyMember(self, pid, vid):
        self.interface.LinkPartyMember(pid, vid)

    def UnlinkPartyMember(self, pid):
        self.interface.UnlinkPartyMember(pid)

    def UnlinkAllPartyMember(self):
        self.interface.UnlinkAllPartyMember()

    def ExitParty(self):
        self.interface.ExitParty()
        self.RefreshTargetBoardByVID(self.targetBoard.GetTargetVID())

    def ChangePartyParameter(self, distributionMode):
        self.interface.ChangePartyParameter(distributionMode)

    def RecvGuildInviteQuestion(self, guildID, guildName):
        guildInviteQuestionDialog = game.uiCommon.QuestionDialog()
        guildInviteQuestionDialog.SetText(guildName + game.localeInfo.GUILD_DO_YOU_JOIN)
        guildInviteQuestionDialog.SetAcceptEvent(lambda arg=True: self.AnswerGuildInvite(arg))
        guildInviteQuestionDialog.SetCancelEvent(lambda arg=False: self.AnswerGuildInvite(arg))
        guildInviteQuestionDialog.Open()
        guildInviteQuestionDialog.guildID = guildID
        self.guildInviteQuestionDialog = guildInviteQuestionDialog

    def AnswerGuildInvite(self, answer):
        if not self.guildInviteQuestionDialog:
            return
        guildID = self.guildInviteQuestionDialog.guildID
        game.net.SendGuildInviteAnswerPacket(guildID, answer)
        self.guildInviteQuestionDialog.Close()
        self.guildInviteQuestionDialog = None

    def DeleteGuild(self):
        self.interface.DeleteGuild()

    def OnMessengerAddFriendQuestion(self, name):
        messengerAddFriendQuestion = game.uiCommon.QuestionDialog2()
        messengerAddFriendQuestion.SetText1(game.localeInfo.MESSENGER_DO_YOU_ACCEPT_ADD_FRIEND_1 % name)
        messengerAddFriendQuestion.SetText2(game.localeInfo.MESSENGER_DO_YOU_ACCEPT_ADD_FRIEND_2)
        messengerAddFriendQuestion.SetAcceptEvent(game.ui.__mem_func__(self.OnAcceptAddFriend))
        messengerAddFriendQuestion.SetCancelEvent(game.ui.__mem_func__(self.OnDenyAddFriend))
        messengerAddFriendQuestion.Open()
        messengerAddFriendQuestion.name = name
        self.messengerAddFriendQuestion = messengerAddFriendQuestion

    def OnAcceptAddFriend(self):
        name = self.messengerAddFriendQuestion.name
        game.net.SendChatPacket("/messenger_auth y " + name)
        self.OnCloseAddFriendQuestionDialog()
        return True

    def OnDenyAddFriend(self):
        name = self.messengerAddFriendQuestion.name
        game.net.SendChatPacket("/messenger_auth n " + name)
        self.OnCloseAddFriendQuestionDialog()
        return True

    def OnCloseAddFriendQuestionDialog(self):
        self.messengerAddFriendQuestion.Close()
        self.messengerAddFriendQuestion = None
        return True

    # -----------------------------------------------------------------------------------------
    # Target board

    if game.app.QEL_ENABLE_TARGET_HP_SYSTEM:
        def SetPCTargetBoard(self, vid, name, hpPercentage, actualHP, maxHP):
            self.targetBoard.Open(vid, name, hpPercentage, actualHP, maxHP)
            self.__WhisperToTargetOnControl(vid, name)

        def SetHPTargetBoard(self, vid, hpPercentage, actualHP, maxHP):
            self.__TakeTarget(vid)
            self.targetBoard.SetHP(hpPercentage, actualHP, maxHP)
            self.targetBoard.Show()
    else:
        def SetPCTargetBoard(self, vid, name):
            self.targetBoard.Open(vid, name)
            self.__WhisperToTargetOnControl(vid, name)

        def SetHPTargetBoard(self, vid, hpPercentage):
            self.__TakeTarget(vid)
            self.targetBoard.SetHP(hpPercentage)
            self.targetBoard.Show()

    def __WhisperToTargetOnControl(self, vid, name):
        if not game.app.IsPressed(game.app.DIK_LCONTROL):
            return
        if not game.player.IsSameEmpire(vid):
            return
        if game.player.IsMainCharacterIndex(vid):
            return
        if game.chr.GetInstanceType(vid) == game.chr.INSTANCE_TYPE_BUILDING:
            return
        self.interface.OpenWhisperDialog(name)

    def __TakeTarget(self, vid):
        if vid != self.targetBoard.GetTargetVID():
            self.targetBoard.ResetTargetBoard()
            self.targetBoard.SetEnemyVID(vid)

    def RefreshTargetBoardByVID(self, vid):
        self.targetBoard.RefreshByVID(vid)

    def RefreshTargetBoardByName(self, name):
        self.targetBoard.RefreshByName(name)

    def __RefreshTargetBoard(self):
        self.targetBoard.Refresh()

    def RefreshTargetBoard(self):
        self.targetBoard.Refresh()

    def CloseTargetBoardIfDifferent(self, vid):
        if vid != self.targetBoard.GetTargetVID():
            self.targetBoard.Close()

    def CloseTargetBoard(self):
        self.targetBoard.Close()

    # -----------------------------------------------------------------------------------------
    # Game event notices

    if game.app.QEL_ENABLE_CHATTING_WINDOW_RENEWAL:
        def OnPickMoney(self, money):
            if not game.systemSetting.IsShowZaveChat():
                return
            game.chat.AppendChat(
                game.chat.CHAT_TYPE_INFO,
                game.localeInfo.GAME_PICK_MONEY %
                game.localeInfo.MoneyFormat(money))

        def OnPickExp(self, value):
            pass
    else:
        def OnPickMoney(self, money):
            game.chat.AppendChat(
                game.chat.CHAT_TYPE_INFO,
                game.localeInfo.GAME_PICK_MONEY %
                game.localeInfo.MoneyFormat(money))

    if game.app.ENABLE_CHEQUE_SYSTEM:
        def OnPickCheque(self, cheque):
            game.chat.AppendChat(game.chat.CHAT_TYPE_INFO, game.localeInfo.GAME_PICK_CHEQUE % cheque)
