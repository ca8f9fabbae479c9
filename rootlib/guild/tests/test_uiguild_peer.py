"""The guild windows against the protocol peer: the account logs in at the peer's game server
through the real network layer, and the guild records and war commands the windows send when
their controls are used arrive at the peer byte for byte. Only the guild data the pages show are
chosen answers; the requests go out through the real network module."""
import contextlib
import struct
import unittest

# The real locale module over the sample data set's texts, loaded before the window modules.
import configfixture
import sysdialogfixture as sx
from sysdialogfixture import overridden
from interfacefixture import EngineView
from peerfixture import Peer, Phases, chat, logIn

import app
import clocktest
import guild
import net
import player
import wndMgr

import uiguild

_LOADED_FOR_THEIR_BODIES = (configfixture,)
L = configfixture.localeInfo
GUILD = 80


def guildRecord(subHeader, *fields):
    """A guild request: the header, the sub-header and the packed fields ("<" layout, text bytes)."""
    return bytes((GUILD, subHeader)) + b"".join(struct.pack("<" + kind, value) if kind else value
                                                for kind, value in fields)


def setUpModule():
    global _peer, _phases, _contexts
    sx.startDevice()
    _contexts = contextlib.ExitStack()
    _contexts.enter_context(sx.pictures())
    _contexts.enter_context(overridden(app, QEL_ENABLE_ANIMATED_WINDOW=0))
    _peer = Peer()
    _phases = Phases()
    logIn(_peer, _phases)


def tearDownModule():
    net.Disconnect()
    net.SetHandler(0)
    _peer.close()
    _contexts.close()
    sx.stopDevice()


MEMBERS = [(501, "Kara", 1, 0, 40, 0, 0), (502, "Ayla", 3, 1, 35, 10, 1)]


class GuildPeerTest(unittest.TestCase):
    def setUp(self):
        self.stack = contextlib.ExitStack()
        member = lambda i: MEMBERS[i] if 0 <= i < len(MEMBERS) else (-1, "", 0, 0, 0, 0, 0)
        self.stack.enter_context(
            overridden(
                uiguild,
                guild=EngineView(
                    guild,
                    IsGuildEnable=lambda: True,
                    GetGuildID=lambda: 7,
                    GetGuildName=lambda guildID=None: "Wolves",
                    GetGuildMasterName=lambda: "Kara",
                    GetGuildLevel=lambda: 5,
                    GetGuildExperience=lambda: (1, 2),
                    GetGuildMemberCount=lambda: (2, 32),
                    GetGuildMemberLevelAverage=lambda: 37,
                    HasGuildLand=lambda: True,
                    GetEnemyGuildName=lambda i: "",
                    GetGuildBoardCommentCount=lambda: 1,
                    GetGuildBoardCommentData=lambda i: (41, "Kara", "hello") if i == 0 else (0, "Noname", "Noname"),
                    GetMemberCount=lambda: len(MEMBERS),
                    GetMemberData=member,
                    IsMember=lambda i: 0 <= i < len(MEMBERS),
                    MemberIndexToPID=lambda i: member(i)[0],
                    GetGradeName=lambda grade: "G%d" % grade,
                    GetGradeData=lambda grade: ("G%d" % grade, 5),
                    GetGuildExperienceSummary=lambda: 10,
                    GetDragonPowerPoint=lambda: (2500, 3000),
                    GetGuildSkillPoint=lambda: 0,
                    MainPlayerHasAuthority=lambda b: 1,
                ),
            ),
        )
        self.stack.enter_context(overridden(uiguild, player=EngineView(
            player, GetMainCharacterName=lambda: "Kara", GetStatus=lambda kind: 5000)))
        self.window = uiguild.GuildWindow()
        self.window.Open()

    def tearDown(self):
        self.window.Destroy()
        self.window = None
        self.stack.close()
        for _ in range(8):
            wndMgr.KillFocus()
        self.assertEqual(_peer.nothingMore(), [])

    def test_board_member_and_grade_requests(self):
        window = self.window
        # Opening the board page asks for the comments; a second ask within a second is dropped.
        # The second comes right after the first reached the peer, however long that took here.
        clocktest.Hold(True)
        self.addCleanup(clocktest.Hold, False)
        window.SelectPage("BOARD")
        self.assertEqual(_peer.next(), guildRecord(7))
        window.OnRefreshComments()
        clocktest.Hold(False)
        window.commentSlot.SetText("meet at nine")
        window.commentSlot.OnIMEReturn()
        self.assertEqual(_peer.next(), guildRecord(5, ("B", 13), (None, b"meet at nine\0")))
        boardPage = window.pageWindow["BOARD"]
        # Each board line adds its notice mark, name field and text, then its delete button.
        deleteButton = boardPage.Children[boardPage.Children.index(boardPage.boardDict[0][0]) + 3]
        sx.clickAt(deleteButton)
        self.assertEqual(_peer.next(), guildRecord(6, ("I", 41)))
        memberPage = window.pageWindow["MEMBER"]
        memberPage.memberDict[1][1].OnSelectItem(4, "G4")
        self.assertEqual(_peer.next(), guildRecord(8, ("I", 502), ("B", 4)))
        window.SelectPage("MEMBER")
        sx.clickAt(memberPage.memberDict[1][5])
        self.assertEqual(_peer.next(), guildRecord(10, ("I", 502), ("B", 0)))
        window.SelectPage("GRADE")
        sx.clickAt(window.pageWindow["GRADE"].gradeDict[3][2])
        self.assertEqual(_peer.next(), guildRecord(3, ("B", 3), ("B", 7)))
        window.OnOpenChangeGradeName(3)
        window.changeGradeNameDialog.gradeNameSlot.SetText("Elders")
        sx.clickAt(window.changeGradeNameDialog.GetChild("AcceptButton"))
        self.assertEqual(_peer.next(), guildRecord(2, ("B", 3), (None, b"Elders\0\0\0")))

    def test_offer_and_power_recovery(self):
        window = self.window
        window.offerDialog.Open(5000, 100)
        window.offerDialog.OnAccept()
        self.assertEqual(_peer.next(), guildRecord(4, ("I", 100)))
        window._GuildWindow__OnOpenHealGSPBoard()
        window._GuildWindow__OnOpenHealGSPQuestionDialog(120)
        sx.clickAt(window.questionDialog.acceptButton)
        self.assertEqual(_peer.next(), guildRecord(12, ("q", 120)))

    def test_war_and_skill_commands(self):
        self.window._GuildWindow__OnClickDeclareWarButton()
        dialog = self.window.inputDialog
        dialog.inputValue.SetText("Crows")
        sx.clickAt(dialog.acceptButton)
        self.assertEqual(_peer.next(), chat("/war Crows 1 100 1 20 y y y y"))
        with overridden(uiguild, player=EngineView(player, GetSkillIndex=lambda slot: 151)):
            self.window.OnUpGuildSkill(200, uiguild.GuildWindow.GUILD_SKILL_PASSIVE_SLOT)
        self.assertEqual(_peer.next(), chat("/gskillup 151"))
        table = uiguild.GuildWarScoreRankTable()
        self.addCleanup(table.Destroy)
        # The application clock stands still past its first 3 seconds: the table's first update
        # after the first opening asks again at once (the last request is at 0 until then), and
        # no later one asks within the 3 seconds, however slowly the frames come here.
        with overridden(uiguild, app=EngineView(app, GetTime=lambda: 10.0)):
            table.Open()
            self.assertEqual(_peer.next(), chat("/lonca_istatistik"))
            self.assertEqual(_peer.next(), chat("/lonca_istatistik"))
            self.assertEqual(_peer.nothingMore(), [])
            table.Close()

    def test_a_mark_upload_before_the_guild_is_known_asks_for_a_reconnection(self):
        # The peer's game session names no guild for the character: the engine refuses the upload.
        self.assertEqual(self.window._GuildWindow__OnSelectMark("wolf.tga"), net.ERROR_MARK_UPLOAD_NEED_RECONNECT)
        self.assertEqual(self.window.popupMessage.GetText(), L.UPLOAD_MARK_UPLOAD_NEED_RECONNECT)


if __name__ == "__main__":
    unittest.main()
