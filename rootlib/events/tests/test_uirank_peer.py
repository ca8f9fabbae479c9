"""The ranking window against the protocol peer: the account logs in at the peer's game server
through the real network layer, and what the window sends when it opens, when a category entry
is clicked and when the claim button is clicked arrives at the peer byte for byte, in the order
the window sent it. Commands go out in any phase, so the selection phase the peer leads the
client to is enough."""
import contextlib
import unittest

# The real locale module over the sample data set's texts, loaded before the window modules.
import configfixture
import sysdialogfixture as sx
from sysdialogfixture import overridden
from peerfixture import chat, leaveSelection, startSelection

import app
import controlfixture as fx
import uiRank
import wndMgr

_LOADED_FOR_THEIR_BODIES = (configfixture,)


class DetailPanelPictures(object):
    """Every picture found as the placeholder, the detail panel that holds the claim button in
    its own size, so that the button lies inside it."""

    def __enter__(self):
        fx.framedPicture("detail_panel.tga", 200, 56, fx.GREY, fx.WHITE)
        self.pictures = sx.pictures()
        self.pictures.__enter__()
        load = wndMgr.LoadImage
        names = {"ranking/detay-img.png": "detail_panel.tga"}
        self.mapped = overridden(wndMgr, LoadImage=lambda hWnd, name: load(hWnd, names.get(name, name)))
        self.mapped.__enter__()

    def __exit__(self, *error):
        self.mapped.__exit__(*error)
        self.pictures.__exit__(*error)


def setUpModule():
    global _peer, _contexts
    _contexts = contextlib.ExitStack()
    sx.startDevice()
    _contexts.enter_context(DetailPanelPictures())
    _peer = startSelection(_contexts)


def tearDownModule():
    leaveSelection()
    _contexts.close()
    sx.stopDevice()


def ranking(subHeader, category):
    return bytes((217,)) + (5).to_bytes(2, "little") + bytes((subHeader, category))


class RankingPeerTest(unittest.TestCase):
    def setUp(self):
        self.stamp = 5000
        context = overridden(app, GetGlobalTimeStamp=lambda: self.stamp, QEL_ENABLE_ANIMATED_WINDOW=0)
        context.__enter__()
        self.addCleanup(context.__exit__, None, None, None)
        # The refused second load writes a chat line; the chat window is not what goes to the peer.
        stores = overridden(uiRank, WINNER_ITEM={12: [[19, 0]]}, chat=sx.Chat())
        stores.__enter__()
        self.addCleanup(stores.__exit__, None, None, None)
        self.window = uiRank.RankingGUI()
        self.addCleanup(self.window.Destroy)
        self.addCleanup(self.window.Hide)

    def tearDown(self):
        self.assertEqual(_peer.nothingMore(), [])

    def test_opening_a_category_and_claiming_its_reward(self):
        window = self.window
        window.Open()
        self.stamp += 2
        window.allItems[12].ButtonAction()
        # A second click within the second is refused and sends nothing.
        window.allItems[13].ButtonAction()
        window.SetTop()
        sx.clickAt(window.RewardButton)
        self.assertEqual(_peer.next(), chat("/rewardupdate"))
        self.assertEqual(_peer.next(), ranking(0, 0))
        self.assertEqual(_peer.next(), ranking(0, 12))
        self.assertEqual(_peer.next(), ranking(1, 12))


if __name__ == "__main__":
    unittest.main()
