"""The dragon soul, crafting cube and switchbot windows against the protocol peer: the account logs
in at the peer's game server through the real network layer, and the requests the windows send
when they are clicked arrive at the peer byte for byte: the deck activation commands, the dragon
soul refine and close requests, the cube's "/cube" commands and the game master's "/i" command,
and the switchbot's start and stop requests with the wanted bonuses of the engine's store.
(Item moves and the renewed cube's make and close requests wait for a main character that can
act, which the test host, without race data, has not; the network layer's own tests check
those records.)"""
import contextlib
import os
import struct
import unittest

import configfixture
import controlfixture as fx
import sysdialogfixture as sx
from sysdialogfixture import overridden
from bootstrapfixture import SAMPLE
from gamedatafixture import itemRecord, loadItems
from gamefixture import RecordingStandIn
from itemcellsfixture import ItemCells
from peerfixture import Peer, Phases, chat, logIn
from uifixture import workingFolder

import app
import item
import net
import pack
import player
import switchbot
import uiScriptLocale
import wndMgr
import uicube
import uicuberenewal
import uidragonsoul
import uiswitchbot

_LOADED_FOR_THEIR_BODIES = (configfixture,)
DS, INV, SB = player.DRAGON_SOUL_INVENTORY, player.INVENTORY, player.SWITCHBOT
STONE, ORE, SWORD = 110000, 30001, 19


def _packFile(name):
    with open(name.lower(), "rb") as stream:
        return stream.read()


def setUpModule():
    global _peer, _contexts
    sx.startDevice()
    _contexts = contextlib.ExitStack()
    for name, text in SAMPLE.dragon_soul_cube_data.layout_files().items():
        name = (uiScriptLocale.LOCALE_UISCRIPT_PATH + os.path.basename(name)).lower()
        os.makedirs(os.path.dirname(name), exist_ok=True)
        with open(name, "w", encoding=SAMPLE.CODE_PAGE) as stream:
            stream.write(text)
    _contexts.enter_context(overridden(pack, Exist=lambda name: int(os.path.isfile(name.lower())), Get=_packFile))
    _contexts.enter_context(sx.pictures())
    _contexts.enter_context(overridden(app, QEL_ENABLE_ANIMATED_WINDOW=0))
    loadItems([itemRecord(STONE, "Stone", itemType=item.ITEM_TYPE_DS), itemRecord(ORE, "Ore"),
               itemRecord(SWORD, "Sword", itemType=item.ITEM_TYPE_WEAPON, size=2)])
    _peer = Peer()
    logIn(_peer, Phases())


def tearDownModule():
    net.Disconnect()
    net.SetHandler(0)
    _peer.close()
    _contexts.close()
    sx.stopDevice()


def refineRecord(subheader, positions):
    """The dragon soul refine request: the request code and 15 item positions, the empty ones
    as window 1 and slot 0xFFFF."""
    body = b"".join(struct.pack("<BH", *positions.get(index, (INV, 0xFFFF))) for index in range(15))
    return bytes((205, subheader)) + body


class Mouse(RecordingStandIn):
    def carry(self, slotType, position, count=1):
        self.results.update(isAttached=1, GetAttachedType=slotType, GetAttachedSlotNumber=position,
                            GetAttachedItemCount=count)

    def DeattachObject(self):
        self.results["isAttached"] = 0


class PeerTest(unittest.TestCase):
    def setUp(self):
        self.stack = contextlib.ExitStack()
        self.cells = ItemCells()
        self.mouse = Mouse(results={"isAttached": 0})
        for module in (uidragonsoul, uicube, uiswitchbot):
            self.stack.enter_context(overridden(module, player=self.cells))
            self.stack.enter_context(overridden(module.mouseModule, mouseController=self.mouse))

    def tearDown(self):
        self.stack.close()
        self.assertEqual(_peer.nothingMore(), [])

    def window(self, make):
        window = make()
        self.addCleanup(window.Destroy)
        return window

    def test_deck_activation_commands(self):
        window = self.window(uidragonsoul.DragonSoulWindow)
        window.SetPosition(0, 0)
        window.Show()
        self.cells.put(INV, 222, STONE)
        sx.clickAt(window.activateButton)
        self.assertEqual(_peer.next(), chat("/dragon_soul activate 0"))
        sx.clickAt(window.activateButton)
        self.assertEqual(_peer.next(), chat("/dragon_soul deactivate"))

    def test_refine_and_close_requests(self):
        window = self.window(uidragonsoul.DragonSoulRefineWindow)
        window.SetPosition(0, 0)
        window.Show()
        self.cells.put(DS, 4, STONE)
        self.cells.put(DS, 300, STONE)
        window.AutoSetItem((DS, 4), 1)
        window.AutoSetItem((DS, 300), 1)
        self.assertEqual(window.refineItemInfo, {0: (DS, 4, 1), 1: (DS, 300, 1)})
        # The window's picture (a placeholder here) sizes its board: the button's handler stands in for the click.
        window._DragonSoulRefineWindow__PressDoRefineButton()
        self.assertEqual(_peer.next(), refineRecord(player.DS_SUB_HEADER_DO_UPGRADE, {0: (DS, 4), 1: (DS, 300)}))
        self.assertTrue(window.OnPressEscapeKey())
        self.assertEqual(_peer.next(), refineRecord(player.DRAGON_SOUL_REFINE_CLOSE, {}))

    def test_cube_commands(self):
        window = self.window(uicube.CubeWindow)
        window.LoadWindow()
        window.SetPosition(0, 0)
        window.Open()
        self.cells.put(INV, 12, ORE, 3)
        self.mouse.carry(player.SLOT_TYPE_INVENTORY, 12)
        window._CubeWindow__OnSelectEmptySlot(3)
        self.assertEqual(_peer.next(), chat("/cube add 3 12"))
        # The background picture (a placeholder here) sizes the board: the handlers stand in for the clicks.
        window._CubeWindow__OnAcceptButtonClick()
        self.assertEqual(_peer.next(), chat("/cube make"))
        window._CubeWindow__OnSelectItemSlot(3)
        self.assertEqual(_peer.next(), chat("/cube del 3 "))
        window._CubeWindow__OnCloseButtonClick()
        self.assertEqual(_peer.next(), chat("/cube close"))

    def test_the_game_masters_item_command(self):
        class Recipes(object):
            def CountDates(self):
                return 1

            def GetDates(self, index):
                return (ORE, 4, 1) + (SWORD, 2) + (0,) * 18 + (0, 100, "OT")

            def __getattr__(self, name):
                return lambda *args: None
        with overridden(uicuberenewal, cube_renewal=Recipes()), \
                overridden(uicuberenewal.chr, IsGameMaster=lambda vid: 1):
            window = self.window(uicuberenewal.CubeRenewalWindows)
            window.BINARY_CUBE_RENEWAL_LOADING()
            window.categoria_list[0].Select()
            window.categoria_list[0].GetListSubCategorias()[0].Select()
            [row for row in window.showingItemList if row.GetType() == 3][0].Select()
            window.OnClickItemSlot(1)
        self.assertEqual(_peer.next(), chat("/i %d 2" % SWORD))

    def test_switchbot_start_and_stop(self):
        with workingFolder():
            fx.framedPicture(sx.PLACEHOLDER, 60, 21, fx.GREY, fx.WHITE)
            for row in range(5):
                for alternative in range(2):
                    switchbot.SetAttribute(2, alternative, row, 0, 0)
            switchbot.SetAttribute(2, 0, 0, item.APPLY_MAX_HP, 500)
            switchbot.SetAttribute(2, 1, 4, item.APPLY_DEX, 7)
            self.addCleanup(switchbot.ClearSlot, 2)
            self.cells.put(SB, 2, SWORD, attributes=((item.APPLY_MAX_HP, 100),))
            window = self.window(uiswitchbot.SwitchbotWindow)
            window.Open()
            window.SelectSlot(2)
            sx.clickAt(window.startButton)
            alternatives = bytes((item.APPLY_MAX_HP,)) + struct.pack("<h", 500) + bytes(12) + \
                bytes(12) + bytes((item.APPLY_DEX,)) + struct.pack("<h", 7)
            self.assertEqual(_peer.next(), struct.pack("<BIBB", 120, 37, 0, 2) + alternatives)
            with overridden(uiswitchbot, switchbot=SwitchbotRunning(2)):
                window.SetActive(False)
            self.assertEqual(_peer.next(), struct.pack("<BIBB", 120, 7, 1, 2))
            window.Close()
        wndMgr.KillFocus()


class SwitchbotRunning(object):
    """The engine's switchbot module while the server runs the switchbot on one slot."""

    def __init__(self, slot):
        self.slot = slot

    def IsActive(self, slot):
        return int(slot == self.slot)

    def __getattr__(self, name):
        return getattr(switchbot, name)


if __name__ == "__main__":
    unittest.main()
