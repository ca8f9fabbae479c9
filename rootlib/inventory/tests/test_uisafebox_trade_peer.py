"""The storage, shop, remote NPC, currency exchange and trade log windows against the protocol
peer: the account logs in at the peer's game server through the real network layer, and the
commands the windows send when they are clicked and typed into arrive at the peer byte for byte.
Commands go out in any phase, so the selection phase the peer leads the client to is enough. A
password line is never kept for the repeat command: a lone "/" after it repeats the command
before it."""
import contextlib
import os
import unittest

# The real locale module over the sample data set's texts, loaded before the window modules.
import configfixture
import sysdialogfixture as sx
from sysdialogfixture import overridden
from bootstrapfixture import SAMPLE
from peerfixture import Peer, Phases, chat, logIn

import app
import chr
import ime
import imetest
import net
import pack
import player
import shop
import wndMgr
import uiExchangeLog
import uiRangeNPC
import uiSafebox
import uiShop
import uiWonExchange

_LOADED_FOR_THEIR_BODIES = (configfixture,)
CODE = "7654321"


def _packFile(name):
    with open(name.lower(), "rb") as stream:
        return stream.read()


def setUpModule():
    global _peer, _phases, _contexts
    sx.startDevice()
    ime.Enable()
    # The packs: the sample data set's layouts these windows read from them.
    for name, text in SAMPLE.shop_layouts.layout_files().items():
        os.makedirs(os.path.dirname(name), exist_ok=True)
        with open(name, "w", encoding="cp1252") as stream:
            stream.write(text)
    _contexts = contextlib.ExitStack()
    _contexts.enter_context(sx.pictures())
    _contexts.enter_context(overridden(pack, Exist=lambda name: int(os.path.isfile(name.lower())), Get=_packFile))
    _contexts.enter_context(overridden(app, QEL_ENABLE_ANIMATED_WINDOW=0))
    _peer = Peer()
    _phases = Phases()
    logIn(_peer, _phases)


def tearDownModule():
    net.Disconnect()
    net.SetHandler(0)
    _peer.close()
    _contexts.close()
    ime.Disable()
    sx.stopDevice()


class TradeAndStoragePeerTest(unittest.TestCase):
    def tearDown(self):
        for _ in range(8):
            wndMgr.KillFocus()
        ime.SetText("")
        self.assertEqual(_peer.nothingMore(), [])

    def window(self, make):
        window = make()
        self.addCleanup(window.Destroy)
        return window

    def test_the_storage_password_goes_out_once_and_is_not_repeated(self):
        safebox = self.window(uiSafebox.SafeboxWindow)
        safebox.ShowWindow(9)
        sx.clickAt(safebox.GetChild("ExitButton"))
        self.assertEqual(_peer.next(), chat("/safebox_close"))
        dialog = self.window(uiSafebox.PasswordDialog)
        for prefix, typed in (("/safebox_password ", "1234"), ("/mall_password ", "98")):
            with self.subTest(prefix=prefix):
                dialog.SetSendMessage(prefix)
                dialog.ShowDialog()
                imetest.Type(typed)
                sx.clickAt(dialog.acceptButton)
                self.assertEqual(_peer.next(), chat(prefix + typed))
                self.assertEqual(dialog.passwordValue.GetText(), "")
        net.SendChatPacket("/")
        self.assertEqual(_peer.next(), chat("/safebox_close"))

    def test_the_password_change_and_the_mall_close(self):
        dialog = self.window(uiSafebox.ChangePasswordDialog)
        dialog.LoadDialog()
        dialog.Open()
        # Tab moves old -> new -> check; Return in the check field accepts.
        imetest.Type("111")
        imetest.Key(9)
        imetest.Type("222")
        imetest.Key(9)
        imetest.Type("222")
        imetest.Key(13)
        self.assertEqual(_peer.next(), chat("/safebox_change_password 111 222"))
        mall = self.window(uiSafebox.MallWindow)
        mall.ShowWindow(45)
        sx.clickAt(mall.GetChild("ExitButton"))
        self.assertEqual(_peer.next(), chat("/mall_close"))

    def test_closing_the_own_private_shop(self):
        with overridden(chr, IsNPC=lambda vid: 0), overridden(player, IsMainCharacterIndex=lambda vid: 1):
            dialog = self.window(uiShop.ShopDialog)
            dialog.LoadDialog()
            self.addCleanup(shop.Close)
            dialog.Open(5)
            sx.clickAt(dialog.btnClose)
            sx.clickAt(dialog.questionDialog.acceptButton)
        self.assertEqual(_peer.next(), chat("/close_shop"))

    def test_the_remote_npc_and_the_currency_exchange(self):
        npc = self.window(uiRangeNPC.RangeNPC)
        npc.Open()
        sx.clickAt(npc.GetChild("btn2"))
        self.assertEqual(_peer.next(), chat("/open_range_npc 1"))
        exchange = self.window(uiWonExchange.WonExchangeWindow)
        exchange.Open()
        self.addCleanup(exchange.Close)
        imetest.Type("5")
        sx.clickAt(exchange.acceptButton)
        sx.clickAt(exchange.dlgQuestion.acceptButton)
        self.assertEqual(_peer.next(), chat("/won_exchange sell 5"))

    def test_the_trade_log_loads_and_deletes_with_the_code(self):
        with overridden(player, GetName=lambda: "Me"):
            log = self.window(uiExchangeLog.ExchangeLog)
            self.addCleanup(log.Close)
            log.Open()
            self.assertEqual(_peer.next(), chat("/ex_log load"))
            log.Clear(CODE)
            log.ExchangeLogAppend(3, "Me", 10, "1.1.1.1", "Other", 20, "2.2.2.2", "2024-01-01 10:00:00")
            log.Refresh()
            sx.clickAt(log.GetChild("delete_all"))
            imetest.Type(CODE)
            sx.clickAt(log.ElementDictionary["InputBoard"].acceptButton)
        self.assertEqual(_peer.next(), chat("/ex_log delete %s all" % CODE))
        self.assertEqual(log.logDataDict, {})


if __name__ == "__main__":
    unittest.main()
