"""The empire, creation and selection windows against the protocol peer: the account logs in at
the peer's game server through the real network layer, and what the windows ask for (the
empire, a new character, deleting and renaming one, starting one) arrives at the peer byte for
byte, in the order the windows sent it."""
import builtins
import gc
import unittest

import app
import chr
import net
# Before any module reads a text: the real locale modules over the sample data set's texts.
import checkoutfixture
import configfixture
import charselfixture as cx
import controlfixture as fx
import phasefixture as px
from peerfixture import Peer, text
from uifixture import overridden, SCREEN_WIDTH, SCREEN_HEIGHT

import constInfo
import musicInfo
import introCreate
import introEmpire
import introSelect
import playerSettingModule
import uiScriptLocale

_LOADED_FOR_THEIR_BODIES = (configfixture,)

SELECT = "d:/quor vuva/ui/intro/select/"
EMPIRE = "d:/quor vuva/ui/intro/empire/"
PUBLIC = "d:/quor vuva/ui/public/"
PICTURES = (
    [EMPIRE + "atlas.sub"]
    + [EMPIRE + "%s_%s.sub" % (kind, suffix)
       for kind in ("empirearea", "empireareaflag", "empireflag") for suffix in "abc"]
    + [SELECT + "%s_button_0%d.sub" % (side, n) for side in ("left", "right") for n in (1, 2, 3)]
    + [PUBLIC + "%s_Button_0%d.sub" % (size, n) for size in ("XLarge", "Large", "Middle", "Small") for n in (1, 2, 3)]
    + [PUBLIC + "Parameter_Slot_0%d.sub" % n for n in (0, 3, 5)]
    + [uiScriptLocale.SELECT_PATH + "name_%s.sub" % race for race in ("warrior", "assassin", "sura", "shaman")]
    + [
        SELECT + "background_alpha.sub",
        uiScriptLocale.EMPIRE_PATH + "title.sub",
        "d:/quor vuva/ui/intro/pattern/background_pattern.tga",
        "d:/quor vuva/ui/intro/pattern/line_pattern.tga",
    ]
)
# The locale's creation layout adds the gender buttons to the built-in layout's board.
GENDER_BUTTONS = '''
                _Button("gender_button_01", 20, 244, _Numbered(ROOT_PATH + "Middle_Button"), "radio_button", "M"),
                _Button("gender_button_02", 50, 244, _Numbered(ROOT_PATH + "Middle_Button"), "radio_button", "W"),
                _Button("create_button",'''
# The peer's one character (slot 0) and the empire it gives the account.
PEER_CHARACTER = "Hero"
PEER_EMPIRE = 2


def setUpModule():
    global _contexts
    fx.startDevice(SCREEN_WIDTH, SCREEN_HEIGHT)
    px.drawDialogPictures()
    cx.drawPictures(PICTURES)
    cx.writeText(uiScriptLocale.EMPIREDESC_A, "Empire A[ENTER]")
    with open(checkoutfixture.scriptSource("uiscript", "createcharacterwindow")) as stream:
        creation = stream.read().replace('\n                _Button("create_button",', GENDER_BUTTONS, 1)
    cx.writeLayout("selectempirewindow", "SelectEmpireWindow.py")
    cx.writeLayout("selectcharacterwindow", "selectcharacterwindow.py")
    _contexts = [cx.writeLayout("createcharacterwindow", "createcharacterwindow.py", creation),
                 overridden(musicInfo, createMusic="", selectMusic=""),
                 overridden(builtins, QEL_ENABLE_EXTRA_CYTHON=1)]
    for context in _contexts:
        context.__enter__()


def tearDownModule():
    for context in reversed(_contexts):
        context.__exit__(None, None, None)
    cx.releasePhaseWindows()
    gc.collect()
    fx.stopDevice()


class PeerTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.peer = Peer()

    @classmethod
    def tearDownClass(cls):
        net.Disconnect()
        cls.peer.close()

    def setUp(self):
        self.stream = cx.Stream()
        net.SetHandler(self.stream)
        self.addCleanup(net.SetHandler, 0)

    def test_the_windows_requests_arrive_at_the_peer_byte_for_byte(self):
        self.login()
        self.chooseEmpire()
        self.createCharacter()
        self.deleteAndRename()
        self.start()
        self.assertEqual(self.peer.nothingMore(), [])

    def login(self):
        # The phase machine's buffer sizes.
        net.SetTCPRecvBufferSize(128 * 1024)
        net.SetTCPSendBufferSize(4096)
        net.SetLoginInfo("hero", "secret", "t3", "1234")
        net.ConnectTCP("127.0.0.1", self.peer.gamePort)
        self.assertEqual(self.peer.next()[0], 255)  # the hand-shake answer
        self.assertEqual(self.peer.next(), bytes((1,)) + text("hero", 31) + text("secret", 17))
        self.assertTrue(cx.pumpUntil(lambda: "SetSelectCharacterPhase" in self.stream.phases), self.stream.phases)
        self.assertEqual(net.GetAccountCharacterSlotDataString(0, net.ACCOUNT_CHARACTER_SLOT_NAME), PEER_CHARACTER)
        self.stream.phases.clear()

    def chooseEmpire(self):
        window = introEmpire.SelectEmpireWindow(self.stream)
        window.Open()
        window.ClickLeftButton()
        chosen = window.empireID
        window.ClickSelectButton()
        self.assertEqual(self.peer.next(), bytes((90, chosen)))
        self.assertEqual(self.stream.phases, ["SetSelectCharacterPhase"])
        window.Close()
        net.ClearPhaseWindow(net.PHASE_WINDOW_EMPIRE, window)

    def createCharacter(self):
        self.stream.slot = 1
        choices = iter([introCreate.MAN, 2])
        clock = [10.0]
        with overridden(app, GetRandom=lambda low, high: next(choices), GetTime=lambda: clock[0]):
            window = introCreate.CreateCharacterWindow(self.stream)
            window.Open()
            window.shapeButtonList[1].CallEvent()
            window.editCharacterName.SetText("Eldo")
            window.btnCreate.CallEvent()
            clock[0] = 12.0  # after the intro motions
            window.OnUpdate()
        race = playerSettingModule.RACE_SURA_M
        self.assertEqual(self.peer.next(), bytes((4, 1)) + text("Eldo", 25) + race.to_bytes(2, "little")
                         + bytes((1, 0, 0, 0, 0)))
        window.Close()
        net.ClearPhaseWindow(net.PHASE_WINDOW_CREATE, window)

    def openSelection(self):
        self.stream.slot = 0
        window = introSelect.SelectCharacterWindow(self.stream)
        window.Open()
        self.addCleanup(self.closeSelection, window)
        return window

    def closeSelection(self, window):
        if window.dlgBoard:
            window.Close()
        net.ClearPhaseWindow(net.PHASE_WINDOW_SELECT, window)

    def deleteAndRename(self):
        window = self.openSelection()
        self.assertTrue(chr.HasInstance(0))
        window.btnDelete.CallEvent()
        window.privateInputBoard.inputValue.SetText("ab12345")
        self.assertIs(window.AcceptInputPrivateCode(), True)
        self.assertEqual(self.peer.next(), bytes((5, 0)) + text("ab12345", 8))

        # The peer's character carries no rename flag: the window is told as the slot table would.
        window.changeNameFlag = 1
        window.StartGame()
        window.nameInputBoard.inputValue.SetText("Dario")
        self.assertIs(window.AcceptInputName(), True)
        self.assertEqual(self.peer.next(), bytes((106, 0)) + text("Dario", 25))
        self.closeSelection(window)

    def start(self):
        window = self.openSelection()
        clock = [50.0]
        with overridden(app, GetTime=lambda: clock[0]), overridden(constInfo, AUTO_LOGIN_DATA=[0] * 14):
            window.StartGame()
            clock[0] += constInfo.SELECT_CHAR_NO_DELAY + 0.1
            window.OnUpdate()
        self.assertTrue(window.openLoadingFlag)
        # The start connects again to the slot's server, which is the peer, and logs in there.
        self.assertEqual(self.peer.next()[0], 255)
        # The network layer lets go of the password once its first login is queued.
        self.assertEqual(self.peer.next(), bytes((1,)) + text("hero", 31) + text("", 17))
        self.assertTrue(cx.pumpUntil(lambda: "SetLoadingPhase" in self.stream.phases), self.stream.phases)


if __name__ == "__main__":
    unittest.main()
