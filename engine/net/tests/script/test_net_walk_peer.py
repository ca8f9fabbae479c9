"""A new account's walk through the protocol peer's session, through the real network layer:
the empire choice, a creation (and a refused one), the selection, the game, a fight with a
monster to its death, the pick-up of its drop, a potion, a trade with the partner, a party with
it, a change of channel (a new connection that enters the same character directly), the way
back to the selection and, in the game again, "/quit", which ends the client. At each step the
request arrives at the peer byte for byte and the client's state shows the peer's answer."""
import contextlib
import gc
import time
import unittest

import app
import chr
import chrmgr
import net
import player
import configfixture
import charselfixture as cx
import peerfixture
import sampleracefixture as rx
from bootstrapfixture import SAMPLE
from gamedatafixture import itemRecord, loadItems
from peerfixture import chat, text

_LOADED_FOR_THEIR_BODIES = (configfixture,)
HERO_VID = 1000
PARTNER_VID = 3000
RACE = 0
# The wolf nearest to the start (the peer puts the field 100 units south of it), its drop and
# what the peer's fight gives for it.
WOLF_VID = 2002
WOLF_RACES = (101, 102)
STRIKES_TO_KILL = 4  # 100 HP, 25 a hit
WOLF_EXPERIENCE = 40
FANG_VNUM = 30010
FIRST_DROP_VID = 5001
RED_POTION_CELL = 2
HERO_MAX_HP = 200  # at level 1
START_MONEY = 20000
TRADE_MONEY = 1500

# The races of the fight, written into the working folder: the player's race swings its weapon
# from 150 units in front of it to 150 behind it in one combo step, so whichever way it faces
# along the field it reaches the wolf; the monsters carry one large defending sphere.
FIGHT = "fight/"
MODEL = FIGHT + "body.gr2"
SWING = ("Group ComboInputData\n{\nPreInputTime 0.1\nDirectInputTime 0.3\nInputLimitTime 0.8\n}\n"
         "Group AttackingData\n{\nAttackType 0\nHittingType 2\nStiffenTime 0\nInvisibleTime 0.5\n"
         "ExternalForce 0\nHitLimitCount 0\nMotionType 2\nHitDataCount 1\nGroup HitData00\n{\n"
         "AttackingStartTime 0\nAttackingEndTime 0.9\nList HitPosition\n{\n" +
         "".join("%g 0 -150 100 0 150 100\n" % (step * 0.01) for step in range(96)) + "}\n}\n}\n")
DEFENDING_SPHERE = ("Group AttachingData\n{\nAttachingDataCount 1\nGroup AttachingData00\n{\n"
                    "AttachingDataType 1\nisAttaching 0\nAttachingModelIndex 0\nAttachingBoneName \"\"\n"
                    "CollisionType 3\nSphereDataCount 1\nGroup SphereData00\n{\nRadius 120\n"
                    "Position 0 0 50\n}\n}\n}\n")


def _motion(extra=""):
    return "ScriptType MotionData\nMotionFileName \"%s\"\nMotionDuration 1.0\n%s" % (MODEL, extra)


def _race(extra=""):
    return "ScriptType RaceDataScript\nBaseModelFileName \"%s\"\n%s" % (MODEL, extra)


# One box on the root bone: the fight needs a model to play its motions on, not a shape.
FIGHTER_MODEL = SAMPLE.area_data.box_model("fighter", [((0, 0, 40), (15, 15, 40), FIGHT + "box.tga", False)],
                                           node="Bip01")


def registerFightRaces():
    rx.writeFiles({MODEL: FIGHTER_MODEL, FIGHT + "hero.msm": _race(),
                   FIGHT + "monster.msm": _race(DEFENDING_SPHERE), FIGHT + "wait.msa": _motion(),
                   FIGHT + "swing.msa": _motion(SWING)})
    chrmgr.SetPathName(FIGHT)
    for race, definition in [(race, "monster.msm") for race in WOLF_RACES] + [(RACE, "hero.msm")]:
        chrmgr.CreateRace(race)
        chrmgr.SelectRace(race)
        chrmgr.LoadRaceData(definition)
        chrmgr.RegisterMotionMode(chr.MOTION_MODE_GENERAL)
        chrmgr.RegisterCacheMotionData(chr.MOTION_MODE_GENERAL, chr.MOTION_WAIT, "wait.msa")
    chrmgr.RegisterCacheMotionData(chr.MOTION_MODE_GENERAL, chr.MOTION_COMBO_ATTACK_1, "swing.msa")
    chrmgr.ReserveComboAttackNew(chr.MOTION_MODE_GENERAL, 0, 1)
    chrmgr.RegisterComboAttackNew(chr.MOTION_MODE_GENERAL, 0, 0, chr.MOTION_COMBO_ATTACK_1)


def pumpUntil(condition, seconds=30.0):
    """The client's frame step as the game window runs it (the window updates the game every
    frame), until the condition holds; False when it never did."""
    limit = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > limit:
            return False
        app.Process()
        app.UpdateGame()
        time.sleep(0.001)
    return True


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


class GameWindowRecorder(Recorder):
    """The game phase window: as the real one, it answers a server command it has no handler
    for with 0, which leaves the command to the engine ("quit" among them)."""

    def BINARY_ServerCommand_Run(self, line):
        self.calls.append(("BINARY_ServerCommand_Run", line))
        return 0


def setUpModule():
    global _contexts
    _contexts = contextlib.ExitStack()
    rx.enterSampleFolderWithDevice(_contexts)
    # The items the session hands out, so that the inventory takes them.
    loadItems([itemRecord(vnum, "Item %d" % vnum) for vnum in (19, 11209, 27001, 27004, FANG_VNUM)])
    registerFightRaces()


def tearDownModule():
    cx.releasePhaseWindows()
    gc.collect()
    _contexts.close()


class PlayWalkPeerTest(unittest.TestCase):
    def setUp(self):
        self.peer = peerfixture.Peer("--field-distance", "100")
        self.addCleanup(self.peer.close)
        self.handler = Recorder()
        self.windows = {net.PHASE_WINDOW_CREATE: Recorder(), net.PHASE_WINDOW_GAME: GameWindowRecorder()}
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

    def test_a_new_account_creates_fights_trades_parties_changes_channel_goes_back_and_quits(self):
        self.logIn()
        self.chooseEmpireAndCreate()
        self.enterGame()
        self.fight()
        self.pickUp()
        self.drinkPotion()
        self.trade()
        self.party()
        self.changeChannel()
        self.backToSelection()
        self.quit()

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

    def requestsBesideMoves(self):
        """The records taken since the last call, without the character's states (record 7),
        which follow the motions frame by frame."""
        lines = self.peer.lines()
        taken, self.peer.taken = self.peer.taken, len(lines)
        return [bytes.fromhex(line) for line in lines[taken:] if not line.startswith("07")]

    def enterGame(self):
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

    def fight(self):
        # The attack key held (the game window's attack key handler): each combo step the swing
        # hits the wolf once and the hit goes to the server; the first hit makes it the target.
        self.requestsBesideMoves()
        player.SetAttackKeyState(True)
        attack = bytes((2, 0)) + WOLF_VID.to_bytes(4, "little") + bytes(2)
        self.assertTrue(pumpUntil(lambda: self.peer.lines().count(attack.hex()) == STRIKES_TO_KILL),
                        self.peer.lines()[self.peer.taken:])
        player.SetAttackKeyState(False)
        # The wolf dies: its experience comes and the target board lets go of it.
        self.assertTrue(pumpUntil(lambda: player.GetStatus(player.EXP) == WOLF_EXPERIENCE))
        self.assertTrue(pumpUntil(lambda: player.GetTargetVID() == 0))
        self.assertTrue(pumpUntil(lambda: self.peer.lines()[-1:] == ["3d00000000"]))
        target = bytes((61,)) + WOLF_VID.to_bytes(4, "little")
        self.assertEqual(self.requestsBesideMoves(), [target] + [attack] * STRIKES_TO_KILL + [bytes((61, 0, 0, 0, 0))])

    def pickUp(self):
        # The pick-up key takes what lies within reach: the wolf's fang, owned by the character.
        player.PickCloseItem()
        self.assertEqual(self.peer.next(), bytes((15,)) + FIRST_DROP_VID.to_bytes(4, "little"))
        self.assertTrue(pumpUntil(lambda: player.GetItemIndex(4) == FANG_VNUM))

    def drinkPotion(self):
        # The wolf struck back while it lived; a red potion heals 50 of what it took.
        self.assertTrue(pumpUntil(lambda: player.GetStatus(player.HP) < HERO_MAX_HP))
        hp = player.GetStatus(player.HP)
        net.SendItemUsePacket(player.INVENTORY, RED_POTION_CELL)
        self.assertEqual(self.peer.next(), bytes((11, player.INVENTORY)) + RED_POTION_CELL.to_bytes(2, "little"))
        self.assertTrue(pumpUntil(lambda: player.GetItemCount(RED_POTION_CELL) == 49))
        self.assertEqual(player.GetStatus(player.HP), min(hp + 50, HERO_MAX_HP))

    def trade(self):
        # The partner offers ten blue potions for money; once both accept the potions land in
        # the first free cell, past the two under the sword and the armour of cells 0 and 1, and
        # the money leaves the purse.
        self.assertEqual(player.GetElk(), START_MONEY)
        net.SendExchangeStartPacket(PARTNER_VID)
        self.assertEqual(self.peer.next(),
                         bytes((27, 0)) + PARTNER_VID.to_bytes(8, "little") + bytes((0, 1, 255, 255, 0)))
        net.SendExchangeElkAddPacket(TRADE_MONEY)
        self.assertEqual(self.peer.next(),
                         bytes((27, 3)) + TRADE_MONEY.to_bytes(8, "little") + bytes((0, 1, 255, 255, 0)))
        net.SendExchangeAcceptPacket()
        self.assertEqual(self.peer.next(), bytes((27, 4)) + bytes(9) + bytes((1, 255, 255, 0)))
        self.assertTrue(pumpUntil(lambda: (player.GetItemIndex(7), player.GetItemCount(7)) == (27004, 10)))
        self.assertEqual(player.GetElk(), START_MONEY - TRADE_MONEY)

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

    def quit(self):
        # In the game again, "System exit" asks the server, whose "quit" command ends the client:
        # its message loop returns at once. (The way back to the selection was checked there.)
        self.requestsBesideMoves()
        net.SendSelectCharacterPacket(0)
        self.assertEqual(self.peer.next(), bytes((6, 0)))
        net.SendEnterGamePacket()
        self.assertTrue(pumpUntil(lambda: len(self.game().called("BINARY_NEW_CurrentChannel")) == 3),
                        self.game().calls)
        self.requestsBesideMoves()
        net.SendChatPacket("/quit")
        self.assertEqual(self.peer.next(), chat("/quit"))
        self.assertTrue(pumpUntil(lambda: ("quit",) in self.game().called("BINARY_ServerCommand_Run")),
                        self.game().calls)
        app.Loop()


if __name__ == "__main__":
    unittest.main()
