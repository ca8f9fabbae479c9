"""Automatic play against the protocol peer's game server: the account enters the peer's game
through the real network layer; the auto-hunt, auto-sell list and skill-reader windows send their
chat commands, the peer answers with its server commands, and the engine hands those to the real
game window, whose command table and the interface owner's forwarders bring them to the windows."""
import contextlib
import gc
import unittest

import gamewindowfixture as gw
import sysdialogfixture as sx
from sysdialogfixture import overridden
from gamefixture import RecordingStandIn
from gamedatafixture import itemRecord, loadItems
from peerfixture import Peer, Phases, chat, enterGame, leaveGame, logIn, pumpUntil
from test_uiautoskillreader import Player

import app
import background
import constInfo
import player
import uiautohunt
import uiautoselllist
import uiautoskillreader

POTION, SPEAR = 27001, 19


class EnteringWindow(object):
    """The game window while the client enters the peer's game: writes the engine's calls down."""

    def __init__(self):
        self.calls = []

    def __getattr__(self, name):
        if name.startswith("__"):
            raise AttributeError(name)
        return lambda *args: self.calls.append((name,) + args)


def setUpModule():
    global _peer, _contexts
    sx.startDevice()
    _contexts = contextlib.ExitStack()
    _contexts.enter_context(sx.pictures())
    _contexts.enter_context(overridden(app, QEL_ENABLE_ANIMATED_WINDOW=0))
    loadItems([itemRecord(POTION, "Potion"), itemRecord(SPEAR, "Spear", size=3)])
    _peer = Peer()
    logIn(_peer, Phases())
    enterGame(_peer, EnteringWindow())


def tearDownModule():
    leaveGame()
    _peer.close()
    _contexts.close()
    sx.stopDevice()


class AutoPlayPeerTest(gw.GameWindowFixture):
    def setUp(self):
        # The windows are built before the game window's fixture moves to its working folder.
        self.stack = contextlib.ExitStack()
        self.addCleanup(self.stack.close)
        self.chat = sx.Chat()
        self.mouse = RecordingStandIn(results={"isAttached": 0})
        huntPlayer = RecordingStandIn(results={"CheckAffect": lambda kind, point: True})
        self.stack.enter_context(overridden(uiautohunt, chat=self.chat, miniMap=RecordingStandIn(), player=huntPlayer))
        self.stack.enter_context(overridden(background, GetCurrentMapName=lambda: "metin2_map_a1"))
        self.stack.enter_context(overridden(constInfo, AUTO_LOGIN=False, OTO_AV_BITIS=0,
                                            AUTO_LOGIN_DATA=[0, 0, "", "", 0, 0, 0, "", 0, 0, 0, -1, -1, -1]))
        self.stack.enter_context(overridden(uiautoselllist.mouseModule, mouseController=self.mouse))
        self.stack.enter_context(overridden(uiautoselllist, chat=self.chat))
        owner = RecordingStandIn(tooltipItem=RecordingStandIn(), tooltipSkill=RecordingStandIn())
        self.stack.enter_context(overridden(uiautoskillreader, player=Player(), chat=self.chat))
        self.stack.enter_context(overridden(constInfo, GetInterfaceInstance=lambda: owner))
        self.hunt = uiautohunt.Window()
        self.sale = uiautoselllist.AutoSellListWindow()
        self.reader = uiautoskillreader.Window()
        windows = {"wndAutoHunt": self.hunt, "wndAutoSellList": self.sale, "wndAutoSkillReader": self.reader}
        gw.GameWindowFixture.setUp(self)
        with overridden(gw.game, interfaceModule=gw.automaticPlayOwner(self.standIns, windows)):
            self.makeWindow()

    def tearDown(self):
        for window in (self.hunt, self.sale, self.reader):
            window.Hide()
            window.Destroy()
        self.hunt = self.sale = self.reader = None
        gw.GameWindowFixture.tearDown(self)
        gc.collect()
        for cell in (3, 4):
            player.SetItemData(cell, 0, 0)
        self.assertEqual(_peer.nothingMore(), [])
        self.assertEqual(self.errors, [])

    def test_hunting_runs_and_stops_on_the_servers_word(self):
        hunt = self.hunt
        hunt.Open()
        self.assertEqual(_peer.next(), chat("/auto_hunt distance 0"))
        hunt._Window__StartBtn2()
        self.assertEqual(_peer.next(), chat("/auto_hunt start empty empty 60"))
        self.assertTrue(pumpUntil(lambda: hunt.IsActive() and hunt.detailTextValue1.GetText() == "0"))
        self.assertTrue(hunt.startBtn.IsDown())
        hunt._Window__StopBtn()
        self.assertEqual(_peer.next(), chat("/auto_hunt end"))
        self.assertTrue(pumpUntil(lambda: not hunt.IsActive()))

    def test_the_sale_list_comes_back_from_the_server(self):
        sale = self.sale
        sale.Open()
        self.assertEqual(_peer.next(), chat("/otosat list"))
        for cell, vnum in ((3, POTION), (4, SPEAR)):
            player.SetItemData(cell, vnum, 1)
            self.mouse.results.update(
                isAttached=1,
                GetAttachedType=player.SLOT_TYPE_INVENTORY,
                GetAttachedSlotNumber=cell)
            sale.OnSelectEmptySlot(0)
            self.assertEqual(_peer.next(), chat("/otosat %d" % vnum))
        sale.Close()
        sale.Open()
        self.assertEqual(sale.vnumList, [])
        self.assertEqual(_peer.next(), chat("/otosat list"))
        self.assertTrue(pumpUntil(lambda: sale.vnumList == [SPEAR, POTION]), sale.vnumList)
        self.assertEqual(sorted(sale.slotToVnum.values()), [SPEAR, POTION])
        self.mouse.results["isAttached"] = 0
        sale.OnSelectItemSlot([slot for slot, vnum in sale.slotToVnum.items() if vnum == SPEAR][0])
        self.assertEqual(_peer.next(), chat("/otosat %d" % SPEAR))
        sale.Close()
        sale.Open()
        self.assertEqual(_peer.next(), chat("/otosat list"))
        self.assertTrue(pumpUntil(lambda: sale.vnumList == [POTION]), sale.vnumList)

    def test_the_skill_reader_follows_the_reported_state(self):
        reader = self.reader
        reader.Open()
        reader._Window__OnSelectItemSlot(1)
        reader._Window__SetStatus(1)
        self.assertEqual(_peer.next(), chat("/auto_skill_reader status 35 1 0"))
        self.assertTrue(pumpUntil(lambda: reader._Window__children.get("botStatus") is True))
        reader._Window__SetStatus(0)
        self.assertEqual(_peer.next(), chat("/auto_skill_reader status 35 0 0"))
        self.assertTrue(pumpUntil(lambda: reader._Window__children.get("botStatus") is False))


if __name__ == "__main__":
    unittest.main()
