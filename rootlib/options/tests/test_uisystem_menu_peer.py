"""The task bar's and the system menu's buttons against the protocol peer, through the real
network layer: each button's request (the command its window sends, as the window tests show)
reaches the peer byte for byte, and the peer's answer comes back through the real receivers to
what the window is told: the game options' fight mode (the character's update record; the game
window's "OnChangePKMode" and the player's mode), their block buttons (the server command
"setblockmode", which the engine hands to "OnBlockMode"), their automatic pickup (its affect),
the task bar's experience lock (the server command "AntiExp") and the menu's "System change"
(back to the selection); with the item shop off, the menu's shop button asks for the item mall,
whose password opens it with the account's gifts and whose check-out brings one into the bag.
The menu's channel change and "System exit" are walked in the play walk test, its shop button's
item shop in the item shop's peer test."""
import contextlib
import unittest

import configfixture
import sampleracefixture as rx
from gamedatafixture import itemRecord, loadItems
from peerfixture import chat, leaveGame, pumpUntil, startGame
from sysdialogfixture import overridden

import app
import chr
import net
import player
import safebox
import uiSystem

_LOADED_FOR_THEIR_BODIES = (configfixture,)


class GameWindow(object):
    """Stands in for the game window: writes down the engine's calls; like the real one it
    takes the task bar's "AntiExp" among its own server commands and leaves the others to the
    engine (answering 0)."""
    OWN_COMMANDS = ("AntiExp",)

    def __init__(self):
        self.calls = []

    def BINARY_ServerCommand_Run(self, line):
        self.calls.append(("BINARY_ServerCommand_Run", line))
        return int(line.split(" ")[0] in self.OWN_COMMANDS)

    def __getattr__(self, name):
        if name.startswith("__"):
            raise AttributeError(name)
        return lambda *args: self.calls.append((name,) + args)

    def since(self, mark, name):
        return [call[1:] for call in self.calls[mark:] if call[0] == name]


def setUpModule():
    global _peer, _game, _contexts
    _contexts = contextlib.ExitStack()
    rx.enterSampleFolderWithDevice(_contexts)
    loadItems([itemRecord(vnum, "Item %d" % vnum) for vnum in (19, 11209, 27001, 27004)])
    # The race data gives the main character its instance, which holds the fight mode.
    rx.registerRaceData()
    _game = GameWindow()
    # The game window is the player's too, as the real one registers itself.
    player.SetGameWindow(_game)
    _peer = startGame(_contexts, _game)


def tearDownModule():
    player.SetGameWindow(0)
    leaveGame()
    _contexts.close()


class MenuButtonsPeerTest(unittest.TestCase):
    def tearDown(self):
        self.assertEqual(_peer.nothingMore(), [])

    def press(self, command):
        """What the button's window sends; the mark of the game window's calls before it."""
        mark = len(_game.calls)
        net.SendChatPacket(command)
        self.assertEqual(_peer.next(), chat(command))
        return mark

    def test_the_fight_mode_buttons_change_the_characters_mode(self):
        self.assertTrue(chr.HasInstance(net.GetMainActorVID()))
        for command, mode in (("/pkmode 1", player.PK_MODE_REVENGE), ("/pkmode 2", player.PK_MODE_FREE),
                              ("/pkmode 4", player.PK_MODE_GUILD), ("/pkmode 0", player.PK_MODE_PEACE)):
            with self.subTest(command=command):
                mark = self.press(command)
                self.assertTrue(pumpUntil(lambda: _game.since(mark, "OnChangePKMode") == [()]), _game.calls[mark:])
                self.assertEqual(player.GetPKMode(), mode)

    def test_the_block_buttons_come_back_as_the_servers_block_mask(self):
        for mask in (player.BLOCK_EXCHANGE, player.BLOCK_EXCHANGE | player.BLOCK_WHISPER, 0):
            with self.subTest(mask=mask):
                mark = self.press("/setblockmode %d" % mask)
                self.assertTrue(pumpUntil(lambda: _game.since(mark, "OnBlockMode") == [(mask,)]), _game.calls[mark:])

    def test_the_experience_lock_and_the_automatic_pickup_switch_over(self):
        for state in (1, 0):
            mark = self.press("/anti_exp")
            self.assertTrue(pumpUntil(lambda: ("AntiExp %d" % state,) in _game.since(mark, "BINARY_ServerCommand_Run")),
                            _game.calls[mark:])
        for affect in (707, 708):
            mark = self.press("/a9pdxfoql2qs")
            added = lambda: [call[0] for call in _game.since(mark, "BINARY_NEW_AddAffect")]  # noqa: E731
            self.assertTrue(pumpUntil(lambda: added() == [affect]), _game.calls[mark:])

    def test_the_shop_button_with_the_item_shop_off_opens_the_item_mall(self):
        menu = uiSystem.SystemDialog()
        menu.LoadDialog()
        self.addCleanup(menu.Destroy)
        mark = len(_game.calls)
        with overridden(app, QEL_ENABLE_ITEMSHOP=0):
            menu.OpenDialog()
            menu._SystemDialog__ClickInGameShopButton()
        self.assertFalse(menu.IsShow())
        self.assertEqual(_peer.next(), chat("/in_game_mall"))
        self.assertTrue(pumpUntil(lambda: ("ShowMeMallPassword",) in _game.since(mark, "BINARY_ServerCommand_Run")),
                        _game.calls[mark:])
        # What the password dialog sends: its prefix and the typed password.
        mark = self.press("/mall_password 000000")
        self.assertTrue(pumpUntil(lambda: _game.since(mark, "OpenMallWindow") == [(9,)]), _game.calls[mark:])
        self.assertEqual([(safebox.GetMallItemID(slot), safebox.GetMallItemCount(slot)) for slot in (0, 1)],
                         [(27004, 10), (27001, 20)])
        # Dropped on the bag's first free cell (after the four start items).
        net.SendMallCheckoutPacket(0, 4)
        self.assertEqual(_peer.next(), bytes((69, 0, player.INVENTORY, 4, 0, 0)))
        self.assertTrue(pumpUntil(lambda: safebox.GetMallItemID(0) == 0))
        self.assertTrue(pumpUntil(lambda: (player.GetItemIndex(4), player.GetItemCount(4)) == (27004, 10)))
        self.press("/mall_close")

    def test_z_system_change_goes_back_to_the_selection(self):
        net.ExitGame()
        self.assertEqual(_peer.next(), chat("/phase_select"))
        self.assertTrue(pumpUntil(lambda: net.GetAccountCharacterSlotDataString(0, net.ACCOUNT_CHARACTER_SLOT_NAME)
                                  == "Hero"))


if __name__ == "__main__":
    unittest.main()
