"""experiment"""
import unittest

import configfixture
import sysdialogfixture as sx
import sampleracefixture as rx
from configfixture import freshModule
from peerfixture import Peer, Phases, logIn, pumpUntil

import net
import chr
import player

_LOADED_FOR_THEIR_BODIES = (configfixture,)


class GameWindow(object):
    def __init__(self):
        self.calls = []

    def __getattr__(self, name):
        if name.startswith("__"):
            raise AttributeError(name)
        return lambda *args: self.calls.append((name,) + args)


class Exp(unittest.TestCase):
    def test_it(self):
        rx.enterSampleFolder()
        sx.startDevice()
        with freshModule("playersettingmodule", QEL_ENABLE_OPTIMIZATION=1) as psm:
            for step in rx.STEPS:
                psm.LoadGameData(step)
        peer = Peer()
        logIn(peer, Phases())
        game = GameWindow()
        net.SetPhaseWindow(net.PHASE_WINDOW_GAME, game)
        net.SendSelectCharacterPacket(0)
        net.SendEnterGamePacket()
        ok = pumpUntil(lambda: any(call[0] == "RefreshInventory" for call in game.calls))
        print("entered", ok, [c[0] for c in game.calls][:30])
        while peer.nothingMore():
            peer.taken = len(peer.lines())
        print("main vid", player.GetMainCharacterIndex(), chr.GetInstanceType(player.GetMainCharacterIndex()) if hasattr(chr, "GetInstanceType") else None)
        net.SendTreasureHuntRequestInfo()
        print("more", peer.nothingMore())
        net.Disconnect()
        peer.close()
        sx.stopDevice()
        rx.leaveSampleFolder()


if __name__ == "__main__":
    unittest.main()
