"""The evolution dialog against the protocol peer: the account logs in at the peer's game server
through the real network layer, and the evolution a click on the dialog's accept button asks for
arrives at the peer byte for byte. Commands go out in any phase, so the selection phase the
peer leads the client to is enough."""
import contextlib
import unittest

# The real locale module over the sample data set's texts, loaded before the window modules.
import configfixture
import sysdialogfixture as sx
from sysdialogfixture import overridden
from gamedatafixture import itemRecord, loadItems
from gamefixture import RecordingStandIn
from peerfixture import chat, leaveSelection, startSelection

import app
import constInfo
import item
import player
import uiAttachEvolution

_LOADED_FOR_THEIR_BODIES = (configfixture,)

SWORD, CELL = 19, 5
# The last step needs no material, so the dialog sends at once.
DATA = {6: {"cost": 5000000, "prob": 100, "atk_bonus": 7, "skill_bonus": 7, "materials": []}}


def setUpModule():
    global _peer, _contexts
    _contexts = contextlib.ExitStack()
    sx.startDevice()
    _contexts.enter_context(sx.pictures())
    loadItems([itemRecord(SWORD, "Sword", itemType=item.ITEM_TYPE_WEAPON, size=2)])
    _peer = startSelection(_contexts)


def tearDownModule():
    leaveSelection()
    _contexts.close()
    sx.stopDevice()


class ItemDialogPeerTest(unittest.TestCase):
    def tearDown(self):
        self.assertEqual(_peer.nothingMore(), [])

    def seedSword(self, level):
        """A sword with its four bonuses, the fifth and the evolution level."""
        player.SetItemData(CELL, SWORD, 1)
        self.addCleanup(player.SetItemData, CELL, 0, 0)
        for index in range(4):
            player.SetItemAttribute(player.INVENTORY, CELL, index, item.APPLY_MAX_HP, 100)
        player.SetItemAttribute(player.INVENTORY, CELL, 4, 1, 50)
        player.SetItemAttribute(player.INVENTORY, CELL, 6, item.APPLY_EVOLUTION, level)

    def test_the_evolution_dialog_sends_the_evolution_of_the_shown_cell(self):
        self.seedSword(level=6)
        chatLines = RecordingStandIn(CHAT_TYPE_INFO=1)
        with overridden(uiAttachEvolution, chat=chatLines, chr=RecordingStandIn(results={"IsGameMaster": 0})), \
                overridden(constInfo, QEL_EVOLUTION_DATA=dict(DATA), GetInterfaceInstance=lambda: RecordingStandIn()), \
                overridden(app, QEL_ENABLE_ANIMATED_WINDOW=0), \
                overridden(player, GetMainCharacterIndex=lambda: 1):
            dialog = uiAttachEvolution.AttachEvolutionDialog()
            self.addCleanup(dialog.Destroy)
            self.addCleanup(dialog.Close)
            dialog.EvolutionQuestion(player.INVENTORY, CELL)
            self.assertTrue(dialog.IsShow(), chatLines.calls)
            sx.clickAt(dialog.GetChild("AcceptButton"), 2, 2)
        self.assertEqual(_peer.next(), chat("/evolution 1 %d" % CELL))
        self.assertFalse(dialog.IsShow())


if __name__ == "__main__":
    unittest.main()
