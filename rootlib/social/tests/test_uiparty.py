"""The party window over the real window manager: member boards from the layout, their states,
health, bonuses and the leader's role row; the party menu's buttons and distribution mode; the
window's column driven by the engine's party events (the player module's party answers are
seeded per test, the tooltip is a recording stand-in)."""
import builtins
import types
import unittest

import configfixture
import controlfixture as fx
from uifixture import overridden

import net  # noqa: E402
import player  # noqa: E402
import uiparty  # noqa: E402

# The real locale modules, over the sample data set's texts, load before the windows.
localeInfo = configfixture.localeInfo

_contexts = []


class ToolTip:
    def __init__(self, width):
        self.title = None
        self.position = None
        self.shown = False

    def Hide(self):
        self.shown = False

    def ClearToolTip(self):
        self.title = None

    def SetTitle(self, text):
        self.title = text

    def SetToolTipPosition(self, x, y):
        self.position = (x, y)

    def ShowToolTip(self):
        self.shown = True

    def HideToolTip(self):
        self.shown = False


def setUpModule():
    fx.startDevice(640, 480)
    _contexts.append(overridden(builtins, QEL_ENABLE_EXTRA_CYTHON=1))
    _contexts.append(overridden(uiparty, uiToolTip=types.SimpleNamespace(ToolTip=ToolTip)))
    for context in _contexts:
        context.__enter__()


def tearDownModule():
    for context in reversed(_contexts):
        context.__exit__(None, None, None)
    fx.stopDevice()


class Requests:
    NAMES = ("SendPartySetStatePacket", "SendPartyUseSkillPacket", "SendPartyRemovePacket",
             "SendPartyParameterPacket", "SendPartyExitPacket")

    def __init__(self):
        self.calls = []
        self.patch = overridden(net, **{name: self.recorder(name) for name in self.NAMES})

    def recorder(self, name):
        real = getattr(net, name)

        def record(*args):
            self.calls.append((name,) + args)
            return real(*args)
        return record


class PartyTestCase(unittest.TestCase):
    def setUp(self):
        self.requests = Requests()
        self.use(self.requests.patch)

    def use(self, patch):
        patch.__enter__()
        self.addCleanup(patch.__exit__, None, None, None)

    def leader(self, level, isLeader=True):
        self.use(overridden(player, IsPartyLeader=lambda vid: isLeader, GetSkillSlotIndex=lambda skill: 1,
                            GetSkillLevel=lambda slot: level % 20, GetSkillGrade=lambda slot: level // 20))

    def board(self):
        board = uiparty.PartyMemberInfoBoard()
        board.SetPosition(10, 52)
        self.addCleanup(board.Destroy)
        return board


class MemberBoardTest(PartyTestCase):
    def test_loaded_board(self):
        board = self.board()
        self.assertEqual((board.GetWidth(), board.GetHeight()), (106, 36))
        self.assertEqual(len(board.partyAffectImageList), 9)
        self.assertFalse(any(image.IsShow() for image in board.partyAffectImageList))
        self.assertEqual(board.state, -1)
        self.assertEqual(sorted(board.stateButtonDict), [2, 3, 4, 5, 6, 7, 10, 11, 12])

    def test_state_row_by_leadership_level(self):
        cases = [(9, [12], [120]), (20, [2, 6, 3, 12], [120, 143, 166, 189]),
                 (40, [2, 6, 3, 4, 5, 7, 12], [120, 143, 166, 189, 212, 235, 258])]
        for level, keys, xs in cases:
            with self.subTest(level=level):
                self.leader(level)
                board = self.board()
                board.OnMouseLeftButtonDown()
                shown = sorted((button.GetGlobalPosition()[0], key) for key, button in board.stateButtonDict.items()
                               if button.IsShow())
                self.assertEqual([key for x, key in shown], keys)
                self.assertEqual([x for x, key in shown], xs)
                board.OnMouseRightButtonDown()
                self.assertFalse(board.isShowStateButton)

    def test_choosing_a_state(self):
        self.leader(40)
        board = self.board()
        board.SetCharacterPID(7)
        board.SetCharacterState(player.PARTY_STATE_TANKER)
        board.OnMouseLeftButtonDown()
        self.assertTrue(board.stateButtonDict[10].IsShow())
        self.assertFalse(board.stateButtonDict[3].IsShow())
        board.OnSelectState(-1)
        board.SetCharacterState(player.PARTY_STATE_ATTACKER)
        board.OnSelectState(player.PARTY_STATE_BERSERKER)
        board.SetCharacterState(0)
        board.OnSelectState(player.PARTY_STATE_BERSERKER)
        board.OnExpel()
        board.OnWarp()
        self.assertEqual(self.requests.calls, [
            ("SendPartySetStatePacket", 7, 3, False),
            ("SendPartySetStatePacket", 7, 2, False), ("SendPartySetStatePacket", 7, 6, True),
            ("SendPartySetStatePacket", 7, 6, True), ("SendPartyRemovePacket", 7)])

    def test_only_the_leader_opens_the_row(self):
        self.leader(40, isLeader=False)
        board = self.board()
        board.OnMouseLeftButtonDown()
        self.assertFalse(board.isShowStateButton)
        self.leader(40)
        board.SetCharacterState(player.PARTY_STATE_LEADER)
        board.OnMouseLeftButtonDown()
        self.assertFalse(board.isShowStateButton)

    def test_health_and_bonuses(self):
        board = self.board()
        percentages = []
        board.gauge.SetPercentage = lambda cur, top: percentages.append((cur, top))
        board.SetCharacterHP(-5)
        board.SetCharacterHP(120)
        self.assertEqual(percentages, [(0, 100), (120, 100)])
        board.SetAffect(3, 7)
        self.assertTrue(board.partyAffectImageList[3].IsShow())
        board.SetAffect(9, 7)
        self.assertNotIn(9, board.affectValueDict)
        board.SetAffect(8, 2)
        board.OnAffectOverIn(8)
        x, y = board.GetGlobalPosition()
        self.assertEqual(board.affectToolTip.position, (x + 96, y + 11))
        self.assertEqual(board.affectToolTip.title, localeInfo.PARTY_INCREASE_AREA_200(2))
        board.OnAffectOverOut(8)
        self.assertFalse(board.affectToolTip.shown)
        board.SetAffect(3, 0)
        self.assertEqual((board.partyAffectImageList[3].IsShow(), board.affectValueDict[3]), (False, 0))
        board.Link()
        self.assertTrue(board.gauge.IsShow())
        board.SetCharacterVID(55)
        board.Unlink()
        self.assertEqual((board.GetCharacterVID(), board.gauge.IsShow(), board.partyAffectImageList[8].IsShow()),
                         (None, False, False))


class PartyMenuTest(PartyTestCase):
    def menu(self):
        menu = uiparty.PartyMenu()
        menu.SetSize(106, 140)
        self.addCleanup(menu.Destroy)
        return menu

    def positions(self, menu):
        return [button.GetLocalPosition() for button in menu.showingButtonList]

    def test_action_row(self):
        menu = self.menu()
        heal = menu.buttonDict[localeInfo.PARTY_HEAL_ALL_MEMBER]
        menu.ShowLeaderButton()
        self.assertEqual(self.positions(menu), [(0, 15)])
        menu.PartyHealReady()
        self.assertEqual(self.positions(menu), [(-19, 15), (18, 15)])
        menu.OnPartyUseSkill()
        self.assertEqual(self.requests.calls, [("SendPartyUseSkillPacket", 1, 0)])
        self.assertFalse(heal.IsShow())
        self.assertEqual(self.positions(menu), [(0, 15)])
        self.assertEqual(menu.modeButtonList[0].GetLocalPosition(), (0, 85))
        self.assertEqual(menu.modeButtonList[1].GetLocalPosition(), (0, 110))

    def test_distribution_mode(self):
        menu = self.menu()
        menu.ShowMemberButton()
        menu.OnClickEXPDistributeParity()
        self.assertEqual((self.requests.calls, menu.distributionMode), ([], 0))
        menu.ShowLeaderButton()
        menu.OnClickEXPDistributeParity()
        self.assertEqual((self.requests.calls, menu.distributionMode), ([("SendPartyParameterPacket", 1)], 0))
        menu.ChangePartyParameter(1)
        self.assertEqual(menu.distributionMode, 1)
        menu.ChangePartyParameter(5)
        self.assertEqual(menu.distributionMode, 1)


class PartyWindowTest(PartyTestCase):
    def window(self):
        window = uiparty.PartyWindow()
        window.Hide()
        self.addCleanup(window.Destroy)
        return window

    def test_members_stack_and_the_menu_follows(self):
        window = self.window()
        for pid, name in ((1, "Hero"), (2, ""), (3, "Mira")):
            window.AddPartyMember(pid, name)
        boards = window.partyMemberInfoBoardList
        self.assertTrue(window.IsShow())
        self.assertEqual([board.GetLocalPosition()[1] for board in boards], [0, 38, 76])
        self.assertEqual((window.GetWidth(), window.GetHeight()), (106, 134))
        self.assertEqual(window.partyMenu.GetGlobalPosition(), (10, 52 + 134 + 2))
        self.assertEqual(boards[1].GetCharacterName(), localeInfo.PARTY_MEMBER_OFFLINE)
        window.AddPartyMember(2, "Kara")
        self.assertEqual((len(boards), boards[1].GetCharacterName()), (3, "Kara"))
        window.RemovePartyMember(2)
        self.assertEqual([board.GetLocalPosition()[1] for board in window.partyMemberInfoBoardList], [0, 38])

    def test_updates_read_the_player_module(self):
        window = self.window()
        window.AddPartyMember(1, "Hero")
        window.LinkPartyMember(1, 1000)
        self.use(overridden(player, GetPartyMemberState=lambda pid: player.PARTY_STATE_LEADER,
                            GetPartyMemberHPPercentage=lambda pid: 80,
                            GetPartyMemberAffects=lambda pid: (1, 0, 0, 0, 0, 0, 3),
                            IsMainCharacterIndex=lambda vid: vid == 1000))
        window.UpdatePartyMemberInfo(1)
        board = window.partyMemberInfoBoardList[0]
        self.assertEqual(board.state, player.PARTY_STATE_LEADER)
        self.assertEqual([image.IsShow() for image in board.partyAffectImageList][:7],
                         [True, False, False, False, False, False, True])
        self.assertTrue(window.partyMenu.isLeader)
        window.UpdatePartyMemberInfo(99)
        exited = []
        self.use(overridden(player, ExitParty=lambda: exited.append(1)))
        window.RemovePartyMember(1)
        self.assertEqual((exited, window.partyMemberInfoBoardList, bool(window.IsShow())), ([1], [], False))

    def test_menu_toggle_and_unknown_members(self):
        window = self.window()
        window.LinkPartyMember(5, 9)
        window.UnlinkPartyMember(5)
        window.RemovePartyMember(5)
        window.OnTogglePartyMenu()
        self.assertTrue(window.partyMenu.IsShow())
        window.OnTogglePartyMenu()
        self.assertFalse(window.partyMenu.IsShow())
        window.RelocateBelowAffectShower(20)
        self.assertEqual(window.GetGlobalPosition(), (10, 52))
        window.RelocateBelowAffectShower(60)
        self.assertEqual(window.GetGlobalPosition(), (10, 74))


if __name__ == "__main__":
    unittest.main()
