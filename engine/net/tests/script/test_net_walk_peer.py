"""A new account's walk through the protocol peer's session, through the real network layer:
the empire choice, a creation (and a refused one), the selection, the game, a trade with the
partner, a party with it, a change of channel (a new connection that enters the same character
directly) and the way back to the selection. At each step the request arrives at the peer byte
for byte and the client's state shows the peer's answer."""
import contextlib
import gc
import unittest

import chr
import chrmgr
import net
import player
import configfixture
import charselfixture as cx
import peerfixture
import sampleracefixture as rx
from gamedatafixture import itemRecord, loadItems
from peerfixture import chat, pumpUntil, text

_LOADED_FOR_THEIR_BODIES = (configfixture,)
HERO_VID = 1000
PARTNER_VID = 3000
RACE = 0


class Recorder(object):
    """A phase window or the phase machine's handler: every method call it gets, in order."""

    def __init__(self):
        self.calls = []

    def __getattr__(self, name):
        if name.startswith("__"):
            raise AttributeError(name)
        return lambda *args: self.calls.append((name,) + args)

    def called(self, name):
        return [call[1:] for call in self.calls if call[0] == name]


def setUpModule():
    global _contexts
    _contexts = contextlib.ExitStack()
    rx.enterSampleFolderWithDevice(_contexts)
    # The items the session hands out, so that the inventory takes them.
    loadItems([itemRecord(vnum, "Item %d" % vnum) for vnum in (19, 11209, 27001, 27004)])


def tearDownModule():
    cx.releasePhaseWindows()
    gc.collect()
    _contexts.close()


class PlayWalkPeerTest(unittest.TestCase):
    def setUp(self):
        self.peer = peerfixture.Peer()
        self.addCleanup(self.peer.close)
        self.handler = Recorder()
        self.windows = {index: Recorder() for index in (net.PHASE_WINDOW_CREATE, net.PHASE_WINDOW_GAME)}
        net.SetHandler(self.handler)
        for index, window in self.windows.items():
            net.SetPhaseWindow(index, window)
        self.addCleanup(self.leave)

    def leave(self):
        net.Disconnect()
        for index, window in self.windows.items():
            net.ClearPhaseWindow(index, window)
        net.SetHandler(0)

    def game(self):
        return self.windows[net.PHASE_WINDOW_GAME]

    def test_a_new_account_creates_plays_trades_parties_changes_channel_and_goes_back(self):
        self.logIn()
        self.chooseEmpireAndCreate()
        self.enterGame()
        self.trade()
        self.party()
        self.changeChannel()
        self.backToSelection()

    def logIn(self):
        net.SetTCPRecvBufferSize(128 * 1024)
        net.SetTCPSendBufferSize(4096)
        net.SetLoginInfo("walker", "pw", "", "")
        net.ConnectTCP("127.0.0.1", self.peer.gamePort)
        self.assertEqual(self.peer.next()[0], 255)
        self.assertEqual(self.peer.next(), bytes((1,)) + text("walker", 31) + text("pw", 17))
        # A new account: no empire yet, so the empire choice; no character.
        self.assertTrue(pumpUntil(lambda: "SetSelectEmpirePhase" in [c[0] for c in self.handler.calls]),
                        self.handler.calls)
        self.assertEqual(net.GetAccountCharacterSlotDataString(0, net.ACCOUNT_CHARACTER_SLOT_NAME), "")

    def chooseEmpireAndCreate(self):
        net.SendSelectEmpirePacket(2)
        self.assertEqual(self.peer.next(), bytes((90, 2)))
        create = self.windows[net.PHASE_WINDOW_CREATE]
        # A taken name is refused with its type; a free one is made in the slot asked for.
        net.SendCreateCharacterPacket(1, "Hero", RACE, 0, 0, 0, 0, 0)
        self.assertEqual(self.peer.next(), bytes((4, 1)) + text("Hero", 25) + bytes(7))
        self.assertTrue(pumpUntil(lambda: create.called("OnCreateFailure") == [(1,)]), create.calls)
        net.SendCreateCharacterPacket(0, "Walker", RACE, 0, 0, 0, 0, 0)
        self.assertEqual(self.peer.next(), bytes((4, 0)) + text("Walker", 25) + bytes(7))
        self.assertTrue(pumpUntil(lambda: create.called("OnCreateSuccess") == [()]), create.calls)
        self.assertEqual(net.GetAccountCharacterSlotDataString(0, net.ACCOUNT_CHARACTER_SLOT_NAME), "Walker")
        self.assertEqual(net.GetAccountCharacterSlotDataString(1, net.ACCOUNT_CHARACTER_SLOT_NAME), "")

    def enterGame(self):
        # The character's race has a (modelless) entry, so the world makes it a character.
        chrmgr.CreateRace(RACE)
        chrmgr.SelectRace(RACE)
        net.SendSelectCharacterPacket(0)
        self.assertEqual(self.peer.next(), bytes((6, 0)))
        self.assertTrue(pumpUntil(lambda: net.GetMainActorVID() == HERO_VID))
        self.assertEqual(net.GetMainActorEmpire(), 2)
        self.assertEqual(player.GetName(), "Walker")
        net.SendEnterGamePacket()
        self.assertTrue(pumpUntil(lambda: chr.HasInstance(HERO_VID) and chr.HasInstance(PARTNER_VID)))
        self.assertTrue(pumpUntil(lambda: self.game().called("BINARY_NEW_CurrentChannel") == [(1,)]),
                        self.game().calls)
        while self.peer.nothingMore():
            self.peer.taken = len(self.peer.lines())

    def trade(self):
        # The partner offers ten blue potions; once both accept they land in the first free cell.
        net.SendExchangeStartPacket(PARTNER_VID)
        self.assertEqual(self.peer.next(), bytes((27, 0)) + PARTNER_VID.to_bytes(8, "little") + bytes((0, 1, 255, 255, 0)))
        net.SendExchangeAcceptPacket()
        self.assertEqual(self.peer.next(), bytes((27, 4)) + bytes(9) + bytes((1, 255, 255, 0)))
        self.assertTrue(pumpUntil(lambda: (player.GetItemIndex(4), player.GetItemCount(4)) == (27004, 10)))

    def party(self):
        net.SendPartyInvitePacket(PARTNER_VID)
        self.assertEqual(self.peer.next(), bytes((72,)) + PARTNER_VID.to_bytes(4, "little"))
        self.assertTrue(pumpUntil(lambda: len(self.game().called("AddPartyMember")) == 2), self.game().calls)
        self.assertEqual(self.game().called("AddPartyMember")[1], (9001, "Trader"))

    def changeChannel(self):
        net.SendChatPacket("/change_channel 2")
        self.assertEqual(self.peer.next(), chat("/change_channel 2"))
        # The warp: the client connects to channel 2's port and logs in there again; with the
        # character entered directly, the loading phase follows the list.
        self.assertTrue(pumpUntil(lambda: self.game().called("HideWindows")), self.game().calls)
        self.assertEqual(self.peer.next()[0], 255)
        self.assertEqual(self.peer.next(), bytes((1,)) + text("walker", 31) + text("", 17))
        self.assertTrue(pumpUntil(lambda: "SetLoadingPhase" in [c[0] for c in self.handler.calls]), self.handler.calls)
        net.SendSelectCharacterPacket(0)
        self.assertEqual(self.peer.next(), bytes((6, 0)))
        net.SendEnterGamePacket()
        self.assertTrue(pumpUntil(lambda: (2,) in self.game().called("BINARY_NEW_CurrentChannel")), self.game().calls)

    def backToSelection(self):
        del self.handler.calls[:]
        net.ExitGame()
        self.assertTrue(pumpUntil(lambda: self.peer.lines()[-1:] == [chat("/phase_select").hex()]))
        self.assertTrue(pumpUntil(lambda: "SetSelectCharacterPhase" in [c[0] for c in self.handler.calls]),
                        self.handler.calls)
        self.assertEqual(net.GetAccountCharacterSlotDataString(0, net.ACCOUNT_CHARACTER_SLOT_NAME), "Walker")


if __name__ == "__main__":
    unittest.main()
