"""The messenger window: the player's friends, guild members, blocked players and partner in
one scrolling list of group headers and contact rows, with the whisper, remove, add and guild
actions. It is the engine's messenger handler: the engine's lists call it by method name."""
import app
import grp
import guild
import messenger
import net

import ui
import localeInfo

FRIEND = 0
GUILD = 1
if app.QEL_ENABLE_MESSENGER_BLOCK_SYSTEM:
    BLOCK = 2

# Guild skill that calls a guild member to the player.
_GUILD_WARP_SKILL = 155
_ROW_STEP = 20
# The selection bar: blue at 70 % opacity.
_SELECT_COLOR = grp.GenerateColor(0.0, 0.0, 0.7, 0.7)
# The resize handle's smallest accepted y: a list area of three rows.
_MINIMUM_HANDLE_Y = 140


def _NoWhisper(*args):
    return None


class MessengerItem(ui.Window):
    def __init__(self, getParentEvent):
        ui.Window.__init__(self)
        self.SetParent(getParentEvent())
        self.AddFlag("float")
        self.name = ""
        self.image = ui.ImageBox()
        self.image.AddFlag("not_pick")
        self.image.SetParent(self)
        self.image.Show()
        self.text = ui.TextLine()
        self.text.SetParent(self)
        self.text.SetPosition(20, 2)
        self.text.Show()
        self.lovePoint = -1
        self.lovePointToolTip = None
        self.isSelected = False
        self.getParentEvent = getParentEvent

    def SetName(self, name):
        self.name = name
        if not name:
            return
        self.text.SetText(name)
        width = 6 * len(name) + 24
        self.SetSize(width, 16)
        if localeInfo.IsARABIC():
            self.text.SetPosition(width, 2)

    def GetName(self):
        return self.name

    def SetLovePoint(self, lovePoint):
        self.lovePoint = lovePoint

    def Select(self):
        self.isSelected = True

    def UnSelect(self):
        self.isSelected = False

    def GetStepWidth(self):
        return 0

    def IsOnline(self):
        return False

    def CanWhisper(self):
        return False

    def OnWhisper(self):
        pass

    def CanRemove(self):
        return False

    def OnRemove(self):
        return False

    def CanWarp(self):
        return False

    def OnWarp(self):
        pass

    def OnMouseOverIn(self):
        if self.lovePoint == -1:
            return
        if not self.lovePointToolTip:
            import uiToolTip
            toolTip = uiToolTip.ToolTip(100)
            toolTip.SetTitle(self.name)
            toolTip.AppendTextLine(localeInfo.AFF_LOVE_POINT % self.lovePoint)
            toolTip.ResizeToolTip()
            self.lovePointToolTip = toolTip
        self.lovePointToolTip.ShowToolTip()

    def OnMouseOverOut(self):
        if self.lovePointToolTip:
            self.lovePointToolTip.HideToolTip()

    def OnMouseLeftButtonDown(self):
        self.getParentEvent().OnSelectItem(self)

    def OnMouseLeftButtonDoubleClick(self):
        self.getParentEvent().OnDoubleClickItem(self)

    def OnRender(self):
        if not self.isSelected:
            return
        x, y = self.GetGlobalPosition()
        grp.SetColor(_SELECT_COLOR)
        grp.RenderBar(x + 16, y, self.GetWidth() - 16, self.GetHeight())


class MessengerMemberItem(MessengerItem):
    STATE_OFFLINE = 0
    STATE_ONLINE = 1
    IMAGE_FILE_NAME = {
        "ONLINE": "d:/quor vuva/ui/game/windows/messenger_list_online.sub",
        "OFFLINE": "d:/quor vuva/ui/game/windows/messenger_list_offline.sub",
    }

    def __init__(self, getParentEvent):
        MessengerItem.__init__(self, getParentEvent)
        self.key = None
        self.state = self.STATE_OFFLINE
        self.Offline()

    def GetStepWidth(self):
        return 15

    def SetKey(self, key):
        self.key = key

    def IsSameKey(self, key):
        return self.key == key

    def IsOnline(self):
        return self.state == self.STATE_ONLINE

    def Online(self):
        self.image.LoadImage(self.IMAGE_FILE_NAME["ONLINE"])
        self.state = self.STATE_ONLINE

    def Offline(self):
        self.image.LoadImage(self.IMAGE_FILE_NAME["OFFLINE"])
        self.state = self.STATE_OFFLINE

    def CanWhisper(self):
        return self.IsOnline()

    def OnWhisper(self):
        if self.IsOnline():
            self.getParentEvent().whisperButtonEvent(self.GetName())

    def Select(self):
        MessengerItem.Select(self)


class MessengerFriendItem(MessengerMemberItem):
    def CanRemove(self):
        return True

    def OnRemove(self):
        messenger.RemoveFriend(self.key)
        net.SendMessengerRemovePacket(self.key, self.name)
        return True


if app.QEL_ENABLE_MESSENGER_BLOCK_SYSTEM:
    class MessengerBlockItem(MessengerMemberItem):
        def CanRemove(self):
            return True

        def OnRemove(self):
            messenger.RemoveBlock(self.key)
            net.SendMessengerRemoveBlockPacket(self.key, self.name)
            return True


class MessengerGuildItem(MessengerMemberItem):
    def CanRemove(self):
        for i in range(guild.ENEMY_GUILD_SLOT_MAX_COUNT):
            if guild.GetEnemyGuildName(i) != "":
                return False
        return bool(guild.MainPlayerHasAuthority(guild.AUTH_REMOVE_MEMBER) and guild.IsMemberByName(self.name))

    def OnRemove(self):
        net.SendGuildRemoveMemberPacket(self.key)
        return True

    def CanWarp(self):
        return self.IsOnline()

    def OnWarp(self):
        # The warp skill names its target by a number, which a member row does not have: the
        # request carries the key only when it is one.
        if isinstance(self.key, int):
            net.SendGuildUseSkillPacket(_GUILD_WARP_SKILL, self.key)


class MessengerGroupItem(MessengerItem):
    IMAGE_FILE_NAME = {
        "OPEN": "d:/quor vuva/ui/game/windows/messenger_list_open.sub",
        "CLOSE": "d:/quor vuva/ui/game/windows/messenger_list_close.sub",
    }

    def __init__(self, getParentEvent):
        self.isOpen = False
        self.memberList = []
        MessengerItem.__init__(self, getParentEvent)

    def AppendMember(self, member, key, name):
        member.SetKey(key)
        member.SetName(name)
        self.memberList.append(member)
        return member

    def RemoveMember(self, item):
        for i in range(len(self.memberList)):
            if item == self.memberList[i]:
                del self.memberList[i]
                return

    def ClearMember(self):
        self.memberList = []

    def FindMember(self, key):
        for member in self.memberList:
            if member.IsSameKey(key):
                return member
        return None

    def GetLoginMemberList(self):
        return [member for member in self.memberList if member.IsOnline()]

    def GetLogoutMemberList(self):
        return [member for member in self.memberList if not member.IsOnline()]

    def IsOpen(self):
        return self.isOpen

    def Open(self):
        self.image.LoadImage(self.IMAGE_FILE_NAME["OPEN"])
        self.isOpen = True

    def Close(self):
        self.image.LoadImage(self.IMAGE_FILE_NAME["CLOSE"])
        self.isOpen = False
        for member in self.memberList:
            member.Hide()

    def Select(self):
        if self.IsOpen():
            self.Close()
        else:
            self.Open()
        MessengerItem.Select(self)
        self.getParentEvent().OnRefreshList()


class MessengerFriendGroup(MessengerGroupItem):
    def __init__(self, getParentEvent):
        MessengerGroupItem.__init__(self, getParentEvent)
        self.SetName(localeInfo.MESSENGER_FRIEND)

    def AppendMember(self, key, name):
        item = MessengerFriendItem(self.getParentEvent)
        return MessengerGroupItem.AppendMember(self, item, key, name)


class MessengerGuildGroup(MessengerGroupItem):
    def __init__(self, getParentEvent):
        MessengerGroupItem.__init__(self, getParentEvent)
        self.SetName(localeInfo.MESSENGER_GUILD)
        self.AddFlag("float")

    def AppendMember(self, key, name):
        item = MessengerGuildItem(self.getParentEvent)
        return MessengerGroupItem.AppendMember(self, item, key, name)


if app.QEL_ENABLE_MESSENGER_BLOCK_SYSTEM:
    class MessengerBlockGroup(MessengerGroupItem):
        def __init__(self, getParentEvent):
            MessengerGroupItem.__init__(self, getParentEvent)
            self.SetName(localeInfo.MESSENGER_BLOCK)

        def AppendMember(self, key, name):
            item = MessengerBlockItem(self.getParentEvent)
            return MessengerGroupItem.AppendMember(self, item, key, name)


class MessengerFamilyGroup(MessengerGroupItem):
    def __init__(self, getParentEvent):
        MessengerGroupItem.__init__(self, getParentEvent)
        self.SetName(localeInfo.MESSENGER_FAMILY)
        self.AddFlag("float")
        self.lover = None

    def AppendMember(self, key, name):
        item = MessengerGuildItem(self.getParentEvent)
        self.lover = item
        return MessengerGroupItem.AppendMember(self, item, key, name)

    def GetLover(self):
        return self.lover


class MessengerWindow(ui.ScriptWindow):
    START_POSITION = 40

    class ResizeButton(ui.DragButton):
        def OnMouseOverIn(self):
            app.SetCursor(app.VSIZE)

        def OnMouseOverOut(self):
            app.SetCursor(app.NORMAL)

    def __init__(self):
        ui.ScriptWindow.__init__(self)
        if app.QEL_ENABLE_ANIMATED_WINDOW:
            self.AddFlag("animate_right")
        messenger.SetMessengerHandler(self)

        self.board = None
        self.groupList = []
        self.showingItemList = []
        self.selectedItem = None
        self.whisperButtonEvent = _NoWhisper
        self.familyGroup = None
        self.guildButtonEvent = None
        self.showingPageSize = 0
        self.startLine = 0
        self.isLoaded = 0

        self.__AddGroup()
        messenger.RefreshGuildMember()

    def __del__(self):
        # During the runtime's shutdown the engine modules may be gone already.
        if messenger is not None:
            messenger.SetMessengerHandler(None)
        ui.ScriptWindow.__del__(self)

    def Show(self):
        if self.isLoaded == 0:
            self.isLoaded = 1
            self.__LoadWindow()
            self.OnRefreshList()
            self.OnResizeDialog()
        ui.ScriptWindow.Show(self)

    def __LoadWindow(self):
        pyScrLoader = ui.PythonScriptLoader()
        pyScrLoader.LoadScriptFile(self, "UIScript/MessengerWindow.py")

        try:
            self.board = self.GetChild("board")
            self.scrollBar = self.GetChild("ScrollBar")
            self.whisperButton = self.GetChild("WhisperButton")
            self.removeButton = self.GetChild("RemoveButton")
            self.addFriendButton = self.GetChild("AddFriendButton")
            if app.QEL_ENABLE_MESSENGER_BLOCK_SYSTEM:
                self.addBlockButton = self.GetChild("BlockFriendButton")
            self.guildButton = self.GetChild("GuildButton")
        except Exception:
            import exception
            exception.Abort("MessengerWindow.__LoadWindow.__Bind")

        self.board.SetCloseEvent(ui.__mem_func__(self.Close))
        self.scrollBar.SetScrollEvent(ui.__mem_func__(self.OnScroll))
        self.whisperButton.SetEvent(ui.__mem_func__(self.OnPressWhisperButton))
        self.removeButton.SetEvent(ui.__mem_func__(self.OnPressRemoveButton))
        self.addFriendButton.SetEvent(ui.__mem_func__(self.OnPressAddFriendButton))
        self.guildButton.SetEvent(ui.__mem_func__(self.OnPressGuildButton))
        if app.QEL_ENABLE_MESSENGER_BLOCK_SYSTEM:
            self.addBlockButton.SetEvent(ui.__mem_func__(self.OnPressAddBlockButton))
        else:
            self.addFriendButton.SetPosition(-60, 30)
            self.whisperButton.SetPosition(-20, 30)
            self.removeButton.SetPosition(20, 30)
            self.guildButton.SetPosition(60, 30)

        self.whisperButton.Disable()
        self.removeButton.Disable()

        resizeButton = self.ResizeButton()
        resizeButton.AddFlag("restrict_x")
        resizeButton.SetParent(self)
        resizeButton.SetSize(self.GetWidth(), 10)
        resizeButton.SetWindowVerticalAlignBottom()
        resizeButton.SetPosition(0, 0)
        resizeButton.Show()
        self.resizeButton = resizeButton
        self.resizeButton.SetMoveEvent(ui.__mem_func__(self.OnResizeDialog))
        self.resizeButton.SetPosition(0, 300)

        for group in self.groupList:
            group.SetTop()

    @ui.WindowDestroy
    def Destroy(self):
        self.board = None
        self.scrollBar = None
        self.resizeButton = None
        self.friendNameBoard = None
        self.questionDialog = None
        self.inputDialog = None
        self.familyGroup = None
        self.whisperButton = None
        self.removeButton = None

    def Close(self):
        self.questionDialog = None
        self.Hide()

    def OnPressEscapeKey(self):
        self.Close()
        return True

    def SetSize(self, width, height):
        ui.ScriptWindow.SetSize(self, width, height)
        if self.board:
            self.board.SetSize(width, height)

    def OnResizeDialog(self):
        x, y = self.resizeButton.GetLocalPosition()
        if y < _MINIMUM_HANDLE_Y:
            self.resizeButton.SetPosition(x, _MINIMUM_HANDLE_Y)
            return
        self.SetSize(self.GetWidth(), y + self.resizeButton.GetHeight())
        self.showingPageSize = y - (self.START_POSITION + 26)
        self.scrollBar.SetScrollBarSize(self.showingPageSize)
        self.__LocateMember()
        self.resizeButton.TurnOffCallBack()
        self.UpdateRect()
        self.resizeButton.TurnOnCallBack()

    def __LocateMember(self):
        if self.isLoaded == 0:
            return
        pageRows = self.showingPageSize // _ROW_STEP
        rowCount = len(self.showingItemList)
        if pageRows >= rowCount:
            self.scrollBar.Hide()
            self.startLine = 0
        else:
            self.scrollBar.SetMiddleBarSize(float(pageRows) / float(rowCount))
            self.scrollBar.Show()

        yPos = self.START_POSITION
        heightLimit = self.GetHeight() - (self.START_POSITION + 13)
        for item in self.showingItemList:
            item.Hide()
        for item in self.showingItemList[self.startLine:]:
            item.SetPosition(20 + item.GetStepWidth(), yPos)
            item.SetTop()
            item.Show()
            yPos += _ROW_STEP
            if yPos > heightLimit:
                break

    def OnScroll(self):
        scrollLineCount = len(self.showingItemList) - self.showingPageSize // _ROW_STEP
        startLine = int(scrollLineCount * self.scrollBar.GetPos())
        if startLine != self.startLine:
            self.startLine = startLine
            self.__LocateMember()

    def __NewGroup(self, groupClass):
        group = groupClass(ui.__mem_func__(self.GetSelf))
        group.Open()
        group.Show()
        return group

    def __AddGroup(self):
        self.groupList.append(self.__NewGroup(MessengerFriendGroup))
        self.groupList.append(self.__NewGroup(MessengerGuildGroup))
        if app.QEL_ENABLE_MESSENGER_BLOCK_SYSTEM:
            self.groupList.append(self.__NewGroup(MessengerBlockGroup))

    def __AddFamilyGroup(self):
        self.familyGroup = self.__NewGroup(MessengerFamilyGroup)

    def GetSelf(self):
        return self

    def OnRefreshList(self):
        self.showingItemList = []
        if self.familyGroup:
            self.showingItemList.append(self.familyGroup)
            lover = self.familyGroup.GetLover()
            if lover:
                self.showingItemList.append(lover)

        for group in self.groupList:
            self.showingItemList.append(group)
            if not group.IsOpen():
                continue
            loginMemberList = group.GetLoginMemberList()
            logoutMemberList = group.GetLogoutMemberList()
            if loginMemberList or logoutMemberList:
                self.showingItemList.extend(loginMemberList)
                self.showingItemList.extend(logoutMemberList)
            else:
                item = MessengerItem(ui.__mem_func__(self.GetSelf))
                item.SetName(localeInfo.MESSENGER_EMPTY_LIST)
                self.showingItemList.append(item)

        self.__LocateMember()

    def RefreshMessenger(self):
        self.OnRefreshList()

    # Actions

    def SetWhisperButtonEvent(self, event):
        self.whisperButtonEvent = event

    def SetGuildButtonEvent(self, event):
        self.guildButtonEvent = event

    def ClearGuildMember(self):
        self.groupList[GUILD].ClearMember()

    def OnSelectItem(self, item):
        if self.selectedItem and self.selectedItem != item:
            self.selectedItem.UnSelect()
        self.selectedItem = item
        if not item:
            return
        item.Select()
        if item.CanWhisper():
            self.whisperButton.Enable()
        else:
            self.whisperButton.Disable()
        if item.CanRemove():
            self.removeButton.Enable()
        else:
            self.removeButton.Disable()

    def OnDoubleClickItem(self, item):
        if not self.selectedItem:
            return
        if self.selectedItem.IsOnline():
            self.OnPressWhisperButton()

    def OnPressWhisperButton(self):
        if self.selectedItem:
            self.selectedItem.OnWhisper()

    def OnPressRemoveButton(self):
        if not self.selectedItem or not self.selectedItem.CanRemove():
            return
        import uiCommon
        questionDialog = uiCommon.QuestionDialog()
        questionDialog.SetText(localeInfo.MESSENGER_DO_YOU_DELETE)
        questionDialog.SetAcceptEvent(ui.__mem_func__(self.OnRemove))
        questionDialog.SetCancelEvent(ui.__mem_func__(self.OnCloseQuestionDialog))
        questionDialog.Open()
        self.questionDialog = questionDialog

    def OnRemove(self):
        item = self.selectedItem
        if item and item.CanRemove():
            for group in self.groupList:
                group.RemoveMember(item)
            item.OnRemove()
            item.UnSelect()
            self.selectedItem = None
            self.OnRefreshList()
        self.OnCloseQuestionDialog()

    def OnCloseQuestionDialog(self):
        if self.questionDialog:
            self.questionDialog.Close()
        self.questionDialog = None
        return True

    def OnPressAddFriendButton(self):
        import uiCommon
        friendNameBoard = uiCommon.InputDialog()
        friendNameBoard.SetTitle(localeInfo.MESSENGER_ADD_FRIEND)
        friendNameBoard.SetAcceptEvent(ui.__mem_func__(self.OnAddFriend))
        friendNameBoard.SetCancelEvent(ui.__mem_func__(self.OnCancelAddFriend))
        friendNameBoard.Open()
        self.friendNameBoard = friendNameBoard

    def OnAddFriend(self):
        text = self.friendNameBoard.GetText()
        if text:
            net.SendMessengerAddByNamePacket(text)
        self.friendNameBoard.Close()
        self.friendNameBoard = None
        return True

    def OnCancelAddFriend(self):
        self.friendNameBoard.Close()
        self.friendNameBoard = None
        return True

    if app.QEL_ENABLE_MESSENGER_BLOCK_SYSTEM:
        def OnPressAddBlockButton(self):
            import uiCommon
            blockNameBoard = uiCommon.InputDialog()
            blockNameBoard.SetTitle(localeInfo.MESSENGER_BLOCK)
            blockNameBoard.SetAcceptEvent(ui.__mem_func__(self.OnAddBlock))
            blockNameBoard.SetCancelEvent(ui.__mem_func__(self.OnCancelAddBlock))
            blockNameBoard.Open()
            self.blockNameBoard = blockNameBoard

        def OnAddBlock(self):
            text = self.blockNameBoard.GetText()
            if text:
                net.SendMessengerAddBlockByNamePacket(text)
            self.blockNameBoard.Close()
            self.blockNameBoard = None
            return True

        def OnCancelAddBlock(self):
            self.blockNameBoard.Close()
            self.blockNameBoard = None
            return True

    def OnPressGuildButton(self):
        self.guildButtonEvent()

    def OnCloseInputDialog(self):
        self.inputDialog.Close()
        self.inputDialog = None
        return True

    # Engine callbacks

    def __AddList(self, groupIndex, key, name):
        group = self.groupList[groupIndex]
        member = group.FindMember(key)
        if not member:
            member = group.AppendMember(key, name)
            self.OnSelectItem(None)
        return member

    def OnLogin(self, groupIndex, key, name=None):
        if not name:
            name = key
        member = self.__AddList(groupIndex, key, name)
        member.SetName(name)
        member.Online()
        self.OnRefreshList()

    def OnLogout(self, groupIndex, key, name=None):
        member = self.__AddList(groupIndex, key, name)
        if not name:
            name = key
        member.SetName(name)
        member.Offline()
        self.OnRefreshList()

    def OnRemoveList(self, groupIndex, key):
        group = self.groupList[groupIndex]
        group.RemoveMember(group.FindMember(key))
        self.OnRefreshList()

    def OnRemoveAllList(self, groupIndex):
        self.groupList[groupIndex].ClearMember()
        self.OnRefreshList()

    def OnAddLover(self, name, lovePoint):
        if not self.familyGroup:
            self.__AddFamilyGroup()
        member = self.familyGroup.AppendMember(0, name)
        member.SetName(name)
        member.SetLovePoint(lovePoint)
        member.Offline()
        self.OnRefreshList()

    def __GetLover(self):
        if not self.familyGroup:
            return None
        return self.familyGroup.GetLover()

    def OnUpdateLovePoint(self, lovePoint):
        lover = self.__GetLover()
        if lover:
            lover.SetLovePoint(lovePoint)

    def OnLoginLover(self):
        lover = self.__GetLover()
        if lover:
            lover.Online()

    def OnLogoutLover(self):
        lover = self.__GetLover()
        if lover:
            lover.Offline()

    def ClearLoverInfo(self):
        if not self.familyGroup:
            return
        self.familyGroup.ClearMember()
        self.familyGroup = None
        self.OnRefreshList()
