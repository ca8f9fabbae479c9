"""A trade with the protocol peer's trading partner in the game phase: the account logs in,
picks its character and enters the game through the real network layer, over the sample data
set's race data, so the main character and the partner exist and the main character can act.
The target board's trade button asks the partner for a trade; the peer's trade records come
back through the real network layer and the engine's trade state to the trade window, which
shows the partner's offer; the player's item and money go out from the window and come back as
the player's side, and the accept button finishes the trade: the offered item leaves the
inventory and the partner's item takes its cell. A trade closed from the title bar ends with
nothing moved."""
import contextlib
import unittest

import configfixture
import controlfixture as fx
import sysdialogfixture as sx
import sampleracefixture as rx
from gamedatafixture import itemRecord, loadItems
from gamefixture import RecordingStandIn
from peerfixture import leaveGame, pumpUntil, startGame
from uifixture import overridden

import app
import exchange
import localeInfo
import player
import uiExchange
import uiTarget

_LOADED_FOR_THEIR_BODIES = (configfixture,)
PARTNER = 3000
RED_POTION, BLUE_POTION = 27001, 27004
# The peer's start inventory: the red potions lie in cell 2, fifty of them.
OFFERED_CELL, OFFERED_COUNT = 2, 50
# The trading partner's offer.
PARTNER_COUNT = 10


class GameWindow(RecordingStandIn):
    """Stands in for the game window and its interface owner: the engine's trade calls reach
    the trade window as the interface owner forwards them; every call is written down."""

    def __init__(self):
        RecordingStandIn.__init__(self, dialog=None)

    def StartExchange(self):
        self.calls.append(("StartExchange",))
        self.dialog.OpenDialog()
        self.dialog.Refresh()

    def RefreshExchange(self):
        self.calls.append(("RefreshExchange",))
        if self.dialog.IsShow():
            self.dialog.Refresh()

    def EndExchange(self):
        self.calls.append(("EndExchange",))
        self.dialog.CloseDialog()


def trade(subheader, argument=0, place=0, window=1, cell=0xFFFF):
    """The trade request as the peer takes it."""
    return (bytes((27, subheader)) + argument.to_bytes(8, "little") + bytes((place, window)) +
            cell.to_bytes(2, "little") + bytes((0,)))


def setUpModule():
    global _peer, _game, _contexts
    _contexts = contextlib.ExitStack()
    rx.enterSampleFolderWithDevice(_contexts)
    loadItems([itemRecord(RED_POTION, "Red potion"), itemRecord(BLUE_POTION, "Blue potion"),
               itemRecord(19, "Sword", size=3), itemRecord(11209, "Armour")])
    # The race data gives the characters their actors, without which no trade request goes out.
    rx.registerRaceData()
    _contexts.enter_context(sx.pictures())
    _contexts.enter_context(overridden(app, QEL_ENABLE_ANIMATED_WINDOW=0))
    _game = GameWindow()
    _peer = startGame(_contexts, _game)


def tearDownModule():
    leaveGame()
    _contexts.close()


class TradeGamePeerTest(unittest.TestCase):
    def setUp(self):
        self.stack = contextlib.ExitStack()
        self.mouse = RecordingStandIn(results={"isAttached": 0})
        self.stack.enter_context(overridden(uiExchange.mouseModule, mouseController=self.mouse))
        dialog = uiExchange.ExchangeDialog()
        dialog.LoadDialog()
        # Where the interface owner puts it, clear of the target board.
        dialog.SetCenterPosition()
        self.stack.callback(dialog.Destroy)
        _game.dialog = dialog
        self.dialog = dialog
        board = uiTarget.TargetBoard()
        self.stack.callback(board.Destroy)
        self.board = board

    def tearDown(self):
        # Closing the trade window lets the next button release go, as a click in the game
        # would: one click on the empty screen takes it.
        fx.click(5, 1000)
        self.stack.close()
        _game.dialog = None
        self.assertEqual(_peer.nothingMore(), [])

    def askForATrade(self):
        """The target board's trade button on the partner; the trade window opens with the
        partner's offer."""
        self.board.Open(PARTNER, "Trader", 100, 100, 100)
        button = self.board.buttonDict[localeInfo.TARGET_BUTTON_EXCHANGE]
        self.assertTrue(button.IsShow())
        sx.clickAt(button)
        self.assertEqual(_peer.next(), trade(0, PARTNER))
        self.assertTrue(pumpUntil(self.dialog.IsShow))
        self.assertEqual(self.dialog.TitleName.GetText(), localeInfo.EXCHANGE_TITLE % ("Trader", 1))
        self.assertEqual((exchange.GetItemVnumFromTarget(0), exchange.GetItemCountFromTarget(0)),
                         (BLUE_POTION, PARTNER_COUNT))

    def test_a_trade_is_offered_accepted_and_moves_the_items(self):
        self.assertEqual(player.GetItemIndex(OFFERED_CELL), RED_POTION)
        self.askForATrade()

        # The red potions carried onto the own place 4, then money.
        self.mouse.results.update(isAttached=1, IsAttachedMoney=0, GetAttachedType=player.SLOT_TYPE_INVENTORY,
                                  GetAttachedSlotNumber=OFFERED_CELL)
        self.dialog.SelectOwnerEmptySlot(4)
        self.assertEqual(_peer.next(), trade(1, place=4, cell=OFFERED_CELL))
        self.assertTrue(pumpUntil(lambda: exchange.GetItemVnumFromSelf(4) == RED_POTION))
        self.assertEqual(exchange.GetItemCountFromSelf(4), OFFERED_COUNT)
        self.mouse.results["isAttached"] = 0
        # The money dialog's accept (the player holds no money to open it with).
        self.dialog.OnPickMoney(500)
        self.assertEqual(_peer.next(), trade(3, 500))
        self.assertTrue(pumpUntil(lambda: exchange.GetElkFromSelf() == 500))
        self.assertTrue(pumpUntil(lambda: self.dialog.OwnerMoney.GetText() == uiExchange._moneyText(500)))

        # Accepting: the partner accepts too and the trade is done.
        sx.clickAt(self.dialog.AcceptButton)
        self.assertEqual(_peer.next(), trade(4))
        self.assertTrue(pumpUntil(lambda: not self.dialog.IsShow()))
        self.assertIn(("EndExchange",), _game.calls)
        self.assertTrue(pumpUntil(lambda: player.GetItemIndex(OFFERED_CELL) == BLUE_POTION))
        self.assertEqual(player.GetItemCount(OFFERED_CELL), PARTNER_COUNT)

    def test_a_trade_closed_from_the_title_bar_moves_nothing(self):
        before = [(player.GetItemIndex(cell), player.GetItemCount(cell)) for cell in range(8)]
        self.askForATrade()
        sx.clickAt(self.dialog.GetChild("TitleBar").btnClose)
        self.assertEqual(_peer.next(), trade(5))
        self.assertTrue(pumpUntil(lambda: not self.dialog.IsShow()))
        self.assertEqual([(player.GetItemIndex(cell), player.GetItemCount(cell)) for cell in range(8)], before)


if __name__ == "__main__":
    unittest.main()
