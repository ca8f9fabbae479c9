"""The party window: one board per party member with name, health, role and party bonuses, the
leader's role buttons, and the party menu with break-up or leave, group heal and the experience
distribution mode. Driven by the engine's party events, which read the member data back from
the player module."""
import app
import ui
import grp
import player
import uiToolTip
import net
import localeInfo
import uiScriptLocale
import constInfo
import mouseModule

if constInfo.QEL_ENABLE_POISON_GAUGE_EFFECT:
    import chr
    import chrmgr


def _AttachedObject():
    """The mouse controller while it carries an object, else None."""
    controller = mouseModule.mouseController
    if controller is not None and controller.isAttached():
        return controller
    return None


class PartyMemberInfoBoard(ui.ScriptWindow):
    if localeInfo.IsJAPAN():
        BOARD_WIDTH = 130
    else:
        BOARD_WIDTH = 106

    LINK_COLOR = grp.GenerateColor(0.7607, 0.7607, 0.7607, 1.0)
    UNLINK_COLOR = grp.GenerateColor(0.5, 0.5, 0.5, 1.0)

    PARTY_SKILL_HEAL = 1
    PARTY_SKILL_WARP = 2
    MEMBER_BUTTON_NORMAL = 10
    MEMBER_BUTTON_WARP = 11
    MEMBER_BUTTON_EXPEL = 12
    MEMBER_BUTTON_PATH = "d:/quor vuva/ui/game/windows/"

    PARTY_AFFECT_EXPERIENCE = 0
    PARTY_AFFECT_ATTACKER = 1
    PARTY_AFFECT_TANKER = 2
    PARTY_AFFECT_BUFFER = 3
    PARTY_AFFECT_SKILL_MASTER = 4
    PARTY_AFFECT_BERSERKER = 5
    PARTY_AFFECT_DEFENDER = 6
    PARTY_AFFECT_INCREASE_AREA_150 = 7
    PARTY_AFFECT_INCREASE_AREA_200 = 8

    AFFECT_STRING_DICT = {
        PARTY_AFFECT_EXPERIENCE: localeInfo.PARTY_BONUS_EXP,
        PARTY_AFFECT_ATTACKER: localeInfo.PARTY_BONUS_ATTACKER,
        PARTY_AFFECT_TANKER: localeInfo.PARTY_BONUS_TANKER,
        PARTY_AFFECT_BUFFER: localeInfo.PARTY_BONUS_BUFFER,
        PARTY_AFFECT_SKILL_MASTER: localeInfo.PARTY_BONUS_SKILL_MASTER,
        PARTY_AFFECT_BERSERKER: localeInfo.PARTY_BONUS_BERSERKER,
        PARTY_AFFECT_DEFENDER: localeInfo.PARTY_BONUS_DEFENDER,
        PARTY_AFFECT_INCREASE_AREA_150: localeInfo.PARTY_INCREASE_AREA_150,
        PARTY_AFFECT_INCREASE_AREA_200: localeInfo.PARTY_INCREASE_AREA_200,
    }

    MEMBER_BUTTON_IMAGE_FILE_NAME_DICT = {
        player.PARTY_STATE_LEADER: "party_state_leader",
        player.PARTY_STATE_ATTACKER: "party_state_attacker",
        player.PARTY_STATE_BERSERKER: "party_state_berserker",
        player.PARTY_STATE_TANKER: "party_state_tanker",
        player.PARTY_STATE_DEFENDER: "party_state_defender",
        player.PARTY_STATE_BUFFER: "party_state_buffer",
        player.PARTY_STATE_SKILL_MASTER: "party_state_skill_master",
        MEMBER_BUTTON_NORMAL: "party_state_normal",
        MEMBER_BUTTON_WARP: "party_skill_warp",
        MEMBER_BUTTON_EXPEL: "party_expel",
    }

    STATE_NAME_DICT = {
        player.PARTY_STATE_ATTACKER: localeInfo.PARTY_SET_ATTACKER,
        player.PARTY_STATE_BERSERKER: localeInfo.PARTY_SET_BERSERKER,
        player.PARTY_STATE_TANKER: localeInfo.PARTY_SET_TANKER,
        player.PARTY_STATE_DEFENDER: localeInfo.PARTY_SET_DEFENDER,
        player.PARTY_STATE_BUFFER: localeInfo.PARTY_SET_BUFFER,
        player.PARTY_STATE_SKILL_MASTER: localeInfo.PARTY_SET_SKILL_MASTER,
    }

    # The role buttons of the leader's row, in row order, with the leadership level each needs.
    _STATE_BUTTON_ROW = (
        (player.PARTY_STATE_ATTACKER, 10),
        (player.PARTY_STATE_BERSERKER, 20),
        (player.PARTY_STATE_TANKER, 20),
        (player.PARTY_STATE_BUFFER, 25),
        (player.PARTY_STATE_SKILL_MASTER, 35),
        (player.PARTY_STATE_DEFENDER, 40),
    )
    _STATE_BUTTON_STEP = 23

    _AFFECT_IMAGE_NAMES = ("ExperienceImage", "AttackerImage", "DefenderImage", "BufferImage", "SkillMasterImage",
                           "TimeBonusImage", "RegenBonus", "IncreaseArea150", "IncreaseArea200")

    def __init__(self):
        ui.ScriptWindow.__init__(self)
        self.pid = None
        self.vid = None
        self.state = -1
        self.isShowStateButton = False
        self.partyAffectImageList = []
        self.affectValueDict = {}
        self.stateButtonDict = {}
        self.__LoadBoard()
        self.__CreateAffectToolTip()
        self.__CreateStateButton()
        self.Show()

    def __del__(self):
        ui.ScriptWindow.__del__(self)
        print(" =============================== DESTROIED PartyMemberInfoBoard")

    def __LoadBoard(self):
        import exception
        try:
            pyScrLoader = ui.PythonScriptLoader()
            if localeInfo.IsJAPAN():
                pyScrLoader.LoadScriptFile(self, uiScriptLocale.LOCALE_UISCRIPT_PATH + "PartyMemberInfoBoard.py")
            else:
                pyScrLoader.LoadScriptFile(self, "UIScript/PartyMemberInfoBoard.py")
        except Exception:
            exception.Abort("PartyMemberInfoBoard.__LoadBoard.LoadScript")

        try:
            self.nameTextLine = self.GetChild("NamePrint")
            self.gauge = self.GetChild("Gauge")
            self.stateButton = self.GetChild("StateButton")
            for name in self._AFFECT_IMAGE_NAMES:
                self.partyAffectImageList.append(self.GetChild(name))
            self.stateButton.SetEvent(ui.__mem_func__(self.OnMouseLeftButtonDown))
        except Exception:
            exception.Abort("PartyMemberInfoBoard.__LoadBoard.BindObject")

        self.__SetAffectsMouseEvent()
        self.__HideAllAffects()

    @ui.WindowDestroy
    def Destroy(self):
        self.ClearDictionary()
        self.nameTextLine = None
        self.gauge = None
        self.stateButton = None
        self.partyAffectImageList = []
        self.stateButtonDict = {}
        self.Hide()

    def __SetAffectsMouseEvent(self):
        overIn = ui.__mem_func__(self.OnAffectOverIn)
        overOut = ui.__mem_func__(self.OnAffectOverOut)
        for i, image in enumerate(self.partyAffectImageList):
            image.SetEvent(lambda index=i: overIn(index), "mouse_over_in")
        for i, image in enumerate(self.partyAffectImageList):
            image.SetEvent(lambda index=i: overOut(index), "mouse_over_out")

    def __HideAllAffects(self):
        for image in self.partyAffectImageList:
            image.Hide()

    def __CreateAffectToolTip(self):
        affectToolTip = uiToolTip.ToolTip(220)
        affectToolTip.Hide()
        self.affectToolTip = affectToolTip

    def __CreateStateButton(self):
        for key, name in self.MEMBER_BUTTON_IMAGE_FILE_NAME_DICT.items():
            if key == player.PARTY_STATE_LEADER:
                continue
            button = ui.Button()
            button.SetUpVisual(self.MEMBER_BUTTON_PATH + name + "_01.sub")
            button.SetOverVisual(self.MEMBER_BUTTON_PATH + name + "_02.sub")
            button.SetDownVisual(self.MEMBER_BUTTON_PATH + name + "_03.sub")
            button.Hide()
            self.stateButtonDict[key] = button

        selectState = ui.__mem_func__(self.OnSelectState)
        for state, name in self.STATE_NAME_DICT.items():
            button = self.stateButtonDict[state]
            button.SetToolTipText(name)
            button.SetEvent(lambda state=state: selectState(state))

        self.stateButtonDict[self.MEMBER_BUTTON_NORMAL].SetEvent(lambda: selectState(-1))
        self.stateButtonDict[self.MEMBER_BUTTON_NORMAL].SetToolTipText(localeInfo.PARTY_SET_NORMAL)
        self.stateButtonDict[self.MEMBER_BUTTON_WARP].SetEvent(ui.__mem_func__(self.OnWarp))
        self.stateButtonDict[self.MEMBER_BUTTON_WARP].SetToolTipText(localeInfo.PARTY_RECALL_MEMBER)
        self.stateButtonDict[self.MEMBER_BUTTON_EXPEL].SetToolTipText(localeInfo.TARGET_BUTTON_EXCLUDE)
        self.stateButtonDict[self.MEMBER_BUTTON_EXPEL].SetEvent(ui.__mem_func__(self.OnExpel))

    def __GetPartySkillLevel(self):
        slot = player.GetSkillSlotIndex(player.SKILL_INDEX_TONGSOL)
        return player.GetSkillLevel(slot) + 20 * player.GetSkillGrade(slot)

    def __AppendStateButton(self, x, y, state):
        if state == self.state:
            button = self.stateButtonDict[self.MEMBER_BUTTON_NORMAL]
        else:
            button = self.stateButtonDict[state]
        button.SetPosition(x, y)
        button.Show()

    def __ShowStateButton(self):
        self.isShowStateButton = True
        x, y = self.GetGlobalPosition()
        xPos = x + 110
        skillLevel = self.__GetPartySkillLevel()
        for state, level in self._STATE_BUTTON_ROW:
            if skillLevel >= level:
                self.__AppendStateButton(xPos, y, state)
                xPos += self._STATE_BUTTON_STEP
        expel = self.stateButtonDict.get(self.MEMBER_BUTTON_EXPEL)
        if expel:
            expel.SetPosition(xPos, y)
            expel.Show()

    def __HideStateButton(self):
        self.isShowStateButton = False
        for button in self.stateButtonDict.values():
            button.Hide()

    def SetCharacterName(self, name):
        self.nameTextLine.SetText(name)

    def GetCharacterName(self):
        return self.nameTextLine.GetText()

    def SetCharacterPID(self, pid):
        self.pid = pid

    def GetCharacterPID(self):
        return self.pid

    def SetCharacterVID(self, vid):
        self.vid = vid

    def GetCharacterVID(self):
        return self.vid

    def SetCharacterHP(self, hpPercentage):
        if constInfo.QEL_ENABLE_POISON_GAUGE_EFFECT and self.gauge.IsShow():
            # A member never linked has no character to be poisoned.
            vid = self.GetCharacterVID()
            if vid is not None and chrmgr.HasAffectByVID(vid, chr.AFFECT_POISON):
                self.gauge.SetGaugeColor("lime")
            else:
                self.gauge.SetGaugeColor("red")
        hpPercentage = max(0, hpPercentage)
        self.gauge.SetPercentage(hpPercentage, 100)

    def SetCharacterState(self, state):
        if self.state == state:
            return
        self.state = state
        self.stateButton.Show()
        name = self.MEMBER_BUTTON_IMAGE_FILE_NAME_DICT.get(
            state, self.MEMBER_BUTTON_IMAGE_FILE_NAME_DICT[self.MEMBER_BUTTON_NORMAL])
        self.stateButton.SetUpVisual(self.MEMBER_BUTTON_PATH + name + "_01.sub")
        self.stateButton.SetOverVisual(self.MEMBER_BUTTON_PATH + name + "_02.sub")
        self.stateButton.SetDownVisual(self.MEMBER_BUTTON_PATH + name + "_03.sub")

    def SetAffect(self, affectSlotIndex, affectValue):
        if affectSlotIndex >= len(self.partyAffectImageList):
            return
        if affectValue > 0:
            self.partyAffectImageList[affectSlotIndex].Show()
        else:
            self.partyAffectImageList[affectSlotIndex].Hide()
        self.affectValueDict[affectSlotIndex] = affectValue

    def Link(self):
        self.nameTextLine.SetPackedFontColor(self.LINK_COLOR)
        self.gauge.Show()

    def Unlink(self):
        self.vid = None
        self.nameTextLine.SetPackedFontColor(self.UNLINK_COLOR)
        self.gauge.Hide()
        self.__HideAllAffects()

    def OnSelectState(self, state):
        self.__HideStateButton()
        if state <= 0:
            net.SendPartySetStatePacket(self.pid, self.state, False)
        elif self.state <= 0:
            net.SendPartySetStatePacket(self.pid, state, True)
        else:
            net.SendPartySetStatePacket(self.pid, self.state, False)
            net.SendPartySetStatePacket(self.pid, state, True)

    def OnWarp(self):
        self.__HideStateButton()
        if self.vid:
            net.SendPartyUseSkillPacket(self.PARTY_SKILL_WARP, self.vid)

    def OnExpel(self):
        self.__HideStateButton()
        if self.pid:
            net.SendPartyRemovePacket(self.pid)

    def OnAffectOverIn(self, index):
        if index not in self.AFFECT_STRING_DICT or index not in self.affectValueDict:
            return
        x, y = self.GetGlobalPosition()
        self.affectToolTip.ClearToolTip()
        self.affectToolTip.SetTitle(self.AFFECT_STRING_DICT[index](self.affectValueDict[index]))
        self.affectToolTip.SetToolTipPosition(x + index * 12, y + 11)
        self.affectToolTip.ShowToolTip()

    def OnAffectOverOut(self, index):
        self.affectToolTip.HideToolTip()

    def __TradeAttachedItem(self):
        """Offers the item on the mouse to the member in a new trade; False when the mouse
        carries nothing."""
        controller = _AttachedObject()
        if not controller:
            return False
        slot = controller.GetAttachedSlotNumber()
        window = player.SlotTypeToInvenType(controller.GetAttachedType())
        net.SendExchangeStartPacket(self.vid)
        net.SendExchangeItemAddPacket(window, slot, 0)
        controller.DeattachObject()
        return True

    def OnMouseLeftButtonDown(self):
        if self.vid:
            player.SetTarget(self.vid)
            player.OpenCharacterMenu(self.vid)
            if self.__TradeAttachedItem():
                return
        if player.IsPartyLeader(player.GetMainCharacterIndex()) and self.state != player.PARTY_STATE_LEADER:
            if self.isShowStateButton:
                self.__HideStateButton()
            else:
                self.__ShowStateButton()

    def OnMouseLeftButtonUp(self):
        if not self.vid:
            return
        player.SetTarget(self.vid)
        player.OpenCharacterMenu(self.vid)
        self.__TradeAttachedItem()

    def OnMouseRightButtonDown(self):
        self.OnMouseLeftButtonDown()


class PartyMenu(ui.ThinBoard):
    BUTTON_NAME = (localeInfo.PARTY_HEAL_ALL_MEMBER, localeInfo.PARTY_BREAK_UP, localeInfo.PARTY_LEAVE)
    STEP_SIZE = 37
    _WINDOWS = "d:/quor vuva/ui/game/windows/"

    def __init__(self):
        ui.ThinBoard.__init__(self)
        self.buttonDict = {}
        self.distributionMode = 0
        self.isLeader = False
        self.showingButtonList = []
        self.modeButtonList = {}
        self.__CreateButtons()
        self.__CreateModeButtons()

    def __del__(self):
        ui.ThinBoard.__del__(self)

    @ui.WindowDestroy
    def Destroy(self):
        self.buttonDict = {}
        self.showingButtonList = []
        self.modeButtonList = {}

    def __CreateButtons(self):
        for name in self.BUTTON_NAME:
            button = ui.Button()
            button.SetParent(self)
            button.SetWindowHorizontalAlignCenter()
            button.SetToolTipText(name)
            self.buttonDict[name] = button

        for name, event, image in ((localeInfo.PARTY_HEAL_ALL_MEMBER, ui.__mem_func__(self.OnPartyUseSkill),
                                    "Party_Skill_Heal"),
                                   (localeInfo.PARTY_BREAK_UP, net.SendPartyExitPacket, "Party_Disband"),
                                   (localeInfo.PARTY_LEAVE, net.SendPartyExitPacket, "Party_Exit")):
            button = self.buttonDict[name]
            button.SetEvent(event)
            button.SetUpVisual(self._WINDOWS + image + "_01.sub")
            button.SetOverVisual(self._WINDOWS + image + "_02.sub")
            button.SetDownVisual(self._WINDOWS + image + "_03.sub")

    def __CreateModeButtons(self):
        self.modeTitle = ui.MakeTextLine(self)
        self.modeTitle.SetText(localeInfo.PARTY_EXP_DISTRIBUTION_MODE)
        self.modeButtonList = {}
        modes = ((player.PARTY_EXP_NON_DISTRIBUTION, self.OnClickEXPLevel,
                  localeInfo.PARTY_EXP_DISTRIBUTION_MODE_LEVEL, localeInfo.PARTY_EXP_DISTRIBUTION_MODE_LEVEL_TOOLTIP),
                 (player.PARTY_EXP_DISTRIBUTION_PARITY, self.OnClickEXPDistributeParity,
                  localeInfo.PARTY_EXP_DISTRIBUTION_MODE_PARITY,
                  localeInfo.PARTY_EXP_DISTRIBUTION_MODE_PARITY_TOOLTIP))
        for mode, event, text, toolTip in modes:
            button = ui.RadioButton()
            button.SetParent(self)
            button.SetWindowHorizontalAlignCenter()
            button.SetEvent(ui.__mem_func__(event))
            button.SetUpVisual("d:/quor vuva/ui/public/large_button_01.sub")
            button.SetOverVisual("d:/quor vuva/ui/public/large_button_02.sub")
            button.SetDownVisual("d:/quor vuva/ui/public/large_button_03.sub")
            button.SetText(text)
            button.SetToolTipText(toolTip, 70)
            button.Show()
            self.modeButtonList[mode] = button
        self.ChangePartyParameter(self.distributionMode)

    def __ClearShowingButtons(self):
        self.showingButtonList = []

    def __ArrangeButtons(self):
        count = len(self.showingButtonList)
        x = (count - 1) * (-self.STEP_SIZE // 2)
        for button in self.showingButtonList:
            button.SetPosition(x, 15)
            button.Show()
            x += self.STEP_SIZE
        y = 85
        for mode in sorted(self.modeButtonList):
            self.modeButtonList[mode].SetPosition(0, y)
            y += 25
        self.UpdateRect()

    def __ShowButton(self, name):
        if name not in self.buttonDict:
            return
        self.showingButtonList.append(self.buttonDict[name])
        self.__ArrangeButtons()

    def __HideButton(self, name):
        if name not in self.buttonDict:
            return
        button = self.buttonDict[name]
        button.Hide()
        self.showingButtonList = [shown for shown in self.showingButtonList if shown is not button]
        self.__ArrangeButtons()

    def ShowLeaderButton(self):
        self.isLeader = True
        self.__ClearShowingButtons()
        self.__ShowButton(localeInfo.PARTY_BREAK_UP)

    def ShowMemberButton(self):
        self.isLeader = False
        self.__ClearShowingButtons()
        self.__ShowButton(localeInfo.PARTY_LEAVE)

    def PartyHealReady(self):
        self.__ShowButton(localeInfo.PARTY_HEAL_ALL_MEMBER)

    def OnPartyUseSkill(self):
        net.SendPartyUseSkillPacket(PartyMemberInfoBoard.PARTY_SKILL_HEAL, 0)
        self.__HideButton(localeInfo.PARTY_HEAL_ALL_MEMBER)

    def __UpAllModeButtons(self):
        for button in self.modeButtonList.values():
            button.SetUp()

    def __SetModeButton(self, mode):
        self.__UpAllModeButtons()
        self.modeButtonList[mode].Down()
        self.distributionMode = mode

    def ChangePartyParameter(self, distributionMode):
        try:
            self.__SetModeButton(distributionMode)
        except (KeyError, TypeError):
            # A mode the menu has no button for leaves every mode button up.
            pass

    def __RequestMode(self, mode):
        self.__SetModeButton(self.distributionMode)
        if self.isLeader:
            net.SendPartyParameterPacket(mode)

    def OnClickEXPLevel(self):
        self.__RequestMode(player.PARTY_EXP_NON_DISTRIBUTION)

    def OnClickEXPDistributeParity(self):
        self.__RequestMode(player.PARTY_EXP_DISTRIBUTION_PARITY)


class PartyWindow(ui.Window):
    if app.QEL_ENABLE_RENEWAL_AFFECT_SHOWER:
        PARTY_DEFAULT_TOP = 52
        PARTY_AFFECT_GAP = 14

    _MENU_OPEN_IMAGE = "d:/quor vuva/ui/game/windows/Party_Menu_Open_0%d.sub"
    _MENU_CLOSE_IMAGE = "d:/quor vuva/ui/game/windows/Party_Menu_Close_0%d.sub"

    def __init__(self):
        ui.Window.__init__(self)
        self.SetPosition(10, 52)
        self.partyMemberInfoBoardList = []
        self.__CreatePartyMenuButton()
        self.__CreatePartyMenu()

    def __del__(self):
        ui.Window.__del__(self)
        print(" =============================== DESTROIED PartyWindow")

    @ui.WindowDestroy
    def Destroy(self):
        self.DestroyPartyMemberInfoBoard()
        if self.partyMenu:
            self.partyMenu.Destroy()
        self.partyMenuButton = None
        self.partyMenu = None

    def __SetMenuButtonImages(self, pattern):
        self.partyMenuButton.SetUpVisual(pattern % 1)
        self.partyMenuButton.SetOverVisual(pattern % 2)
        self.partyMenuButton.SetDownVisual(pattern % 3)

    def __CreatePartyMenuButton(self):
        partyMenuButton = ui.Button()
        partyMenuButton.SetParent(self)
        partyMenuButton.SetWindowHorizontalAlignCenter()
        partyMenuButton.SetWindowVerticalAlignBottom()
        partyMenuButton.SetPosition(0, 20)
        self.partyMenuButton = partyMenuButton
        self.__SetMenuButtonImages(self._MENU_OPEN_IMAGE)
        partyMenuButton.SetEvent(ui.__mem_func__(self.OnTogglePartyMenu))
        partyMenuButton.Show()

    def __CreatePartyMenu(self):
        partyMenu = PartyMenu()
        partyMenu.SetSize(106, 140)
        partyMenu.Hide()
        self.partyMenu = partyMenu

    def DestroyPartyMemberInfoBoard(self):
        if not self.partyMemberInfoBoardList:
            return
        for board in self.partyMemberInfoBoardList:
            board.Destroy()
        self.partyMemberInfoBoardList = []

    def AddPartyMember(self, pid, name):
        board = self.__FindPartyMemberInfoBoardByPID(pid)
        if board is None:
            board = PartyMemberInfoBoard()
            board.SetParent(self)
            board.SetCharacterPID(pid)
            self.partyMemberInfoBoardList.append(board)
            self.__ArrangePartyMemberInfoBoard()
            self.UpdateRect()
        if not name:
            name = localeInfo.PARTY_MEMBER_OFFLINE
        board.SetCharacterName(name)
        board.Unlink()
        self.Show()

    def RemovePartyMember(self, pid):
        board = self.__FindPartyMemberInfoBoardByPID(pid)
        if board is None:
            return
        vid = board.GetCharacterVID()
        if vid and player.IsMainCharacterIndex(vid):
            self.ExitParty()
            player.ExitParty()
            return
        board.Destroy()
        player.RemovePartyMember(pid)
        self.partyMemberInfoBoardList.remove(board)
        self.__ArrangePartyMemberInfoBoard()
        self.UpdateRect()

    def UpdatePartyMemberInfo(self, pid):
        board = self.__FindPartyMemberInfoBoardByPID(pid)
        if board is None:
            return
        state = player.GetPartyMemberState(pid)
        hpPercentage = player.GetPartyMemberHPPercentage(pid)
        affects = player.GetPartyMemberAffects(pid)
        board.SetCharacterState(state)
        board.SetCharacterHP(hpPercentage)
        for i, value in enumerate(affects):
            board.SetAffect(i, value)
        vid = board.GetCharacterVID()
        if vid and player.IsMainCharacterIndex(vid):
            if player.GetPartyMemberState(pid) == player.PARTY_STATE_LEADER:
                self.partyMenu.ShowLeaderButton()
            else:
                self.partyMenu.ShowMemberButton()

    def LinkPartyMember(self, pid, vid):
        board = self.__FindPartyMemberInfoBoardByPID(pid)
        if board is None:
            return
        board.Link()
        board.SetCharacterVID(vid)

    def UnlinkPartyMember(self, pid):
        board = self.__FindPartyMemberInfoBoardByPID(pid)
        if board is None:
            return
        board.Unlink()

    def UnlinkAllPartyMember(self):
        for board in self.partyMemberInfoBoardList:
            board.Unlink()

    def ExitParty(self):
        self.partyMenu.Hide()
        self.DestroyPartyMemberInfoBoard()
        self.Hide()

    def PartyHealReady(self):
        self.partyMenu.PartyHealReady()

    def ChangePartyParameter(self, distributionMode):
        self.partyMenu.ChangePartyParameter(distributionMode)

    def __PlaceMenu(self, height):
        x, y = self.GetGlobalPosition()
        self.partyMenu.SetPosition(10, y + height + 2)

    if app.QEL_ENABLE_RENEWAL_AFFECT_SHOWER:
        def RelocateBelowAffectShower(self, showerBottomY):
            newY = max(showerBottomY + self.PARTY_AFFECT_GAP, self.PARTY_DEFAULT_TOP)
            self.SetPosition(10, newY)
            if self.partyMenu:
                self.__PlaceMenu(self.GetHeight())

    def __ArrangePartyMemberInfoBoard(self):
        height = 20
        for count, board in enumerate(self.partyMemberInfoBoardList):
            board.SetPosition(0, count * (board.GetHeight() + 2))
            height += board.GetHeight() + 2
        self.SetSize(PartyMemberInfoBoard.BOARD_WIDTH, height)
        self.__PlaceMenu(height)

    def __FindPartyMemberInfoBoardByPID(self, pid):
        for board in self.partyMemberInfoBoardList:
            if board.GetCharacterPID() == pid:
                return board
        return None

    def __FindPartyMemberInfoBoardByVID(self, vid):
        for board in self.partyMemberInfoBoardList:
            if board.GetCharacterVID() == vid:
                return board
        return None

    def OnTogglePartyMenu(self):
        if self.partyMenu.IsShow():
            self.__SetMenuButtonImages(self._MENU_OPEN_IMAGE)
            self.partyMenu.Hide()
        else:
            self.__SetMenuButtonImages(self._MENU_CLOSE_IMAGE)
            self.partyMenu.Show()
