"""The dragon soul, crafting cube and switchbot windows against the protocol peer: the account logs
in, picks its character and enters the peer's game through the real network layer, over the
sample data set's race data, so the main character exists and can act. The requests the windows
send when they are clicked arrive at the peer byte for byte: the deck activation commands, the
dragon soul window's stone moves, uses and sales, the refine and close requests, the cube's
"/cube" commands, the renewed cube's make and close requests and the game master's "/i"
command, the switchbot tabs' item moves and give-backs and the switchbot's start and stop
requests with the wanted bonuses of the engine's store."""
import contextlib
import struct
import unittest

import configfixture
import controlfixture as fx
import sampleracefixture as rx
import sysdialogfixture as sx
from sysdialogfixture import overridden
import dragonsoulfixture as dsx
from gamedatafixture import itemRecord, loadItems
from gamefixture import CarryingMouse, RecordingStandIn
from itemcellsfixture import ItemCells
from peerfixture import chat, leaveGame, startGame
from uifixture import workingFolder

import app
import cube_renewal
import item
import player
import switchbot
import wndMgr
import uicube
import uicuberenewal
import uidragonsoul
import uiswitchbot

_LOADED_FOR_THEIR_BODIES = (configfixture,)
DS, INV, SB = player.DRAGON_SOUL_INVENTORY, player.INVENTORY, player.SWITCHBOT
START = player.DRAGON_SOUL_EQUIPMENT_SLOT_START
STONE, ORE, SWORD = 110000, 30001, 19


def setUpModule():
    global _peer, _contexts
    _contexts = contextlib.ExitStack()
    rx.enterSampleFolderWithDevice(_contexts)
    loadItems([itemRecord(STONE, "Stone", itemType=item.ITEM_TYPE_DS), itemRecord(ORE, "Ore"),
               itemRecord(SWORD, "Sword", itemType=item.ITEM_TYPE_WEAPON, size=2)])
    rx.registerRaceData()
    _contexts.enter_context(dsx.layoutsFromFolder())
    _contexts.enter_context(sx.pictures())
    _contexts.enter_context(overridden(app, QEL_ENABLE_ANIMATED_WINDOW=0))
    _peer = startGame(_contexts, RecordingStandIn())


def tearDownModule():
    leaveGame()
    _contexts.close()


def position(window, cell):
    """An item position of the protocol: the window type byte and the 16-bit cell."""
    return struct.pack("<BH", window, cell)


def moveRecord(source, target, count):
    return bytes((13,)) + position(*source) + position(*target) + struct.pack("<I", count)


def useRecord(window, cell):
    return bytes((11,)) + position(window, cell)


def useToItemRecord(source, target):
    return bytes((60,)) + position(*source) + position(*target)


def cubeRenewalRecord(subheader, index=0, count=0):
    return bytes((216, subheader)) + struct.pack("<qI", index, count)


def refineRecord(subheader, positions):
    """The dragon soul refine request: the request code and 15 item positions, the empty ones
    as window 1 and slot 0xFFFF."""
    body = b"".join(struct.pack("<BH", *positions.get(index, (INV, 0xFFFF))) for index in range(15))
    return bytes((205, subheader)) + body


class PeerTest(unittest.TestCase):
    def setUp(self):
        self.stack = contextlib.ExitStack()
        self.cells = ItemCells()
        self.mouse = CarryingMouse(results={"isAttached": 0})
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
        with overridden(uicuberenewal.chr, IsGameMaster=lambda vid: 1):
            window = self.renewedCube()
            window.OnClickItemSlot(1)
        self.assertEqual(_peer.next(), chat("/i %d 2" % SWORD))

    def test_the_renewed_cubes_make_and_close_requests(self):
        window = self.renewedCube()
        # Eight pieces of a recipe that gives four a craft: two crafts.
        window.result_qty.SetText("8")
        window.AceptInputItem()
        sx.clickAt(window.button_ok)
        self.assertEqual(_peer.next(), cubeRenewalRecord(4, 0, 2))
        self.assertTrue(window.OnPressEscapeKey())
        self.assertEqual(_peer.next(), cubeRenewalRecord(5))

    def renewedCube(self):
        """The renewed cube, shown over one recipe of the herb category with its row selected; the
        window's requests go through the engine's cube_renewal module."""
        self.stack.enter_context(overridden(uicuberenewal, cube_renewal=Recipes()))
        window = self.window(uicuberenewal.CubeRenewalWindows)
        # The engine holds the window as its list handler until it is told otherwise.
        self.addCleanup(cube_renewal.SetCubeRenewalHandler, None)
        window.BINARY_CUBE_RENEWAL_LOADING()
        window.Show()
        window.categoria_list[0].Select()
        window.categoria_list[0].GetListSubCategorias()[0].Select()
        [row for row in window.showingItemList if row.GetType() == 3][0].Select()
        return window

    def test_stone_moves_uses_and_the_wear_questions(self):
        window = self.dragonSoulWindow()
        self.cells.put(DS, 7, STONE, 3)
        # The first socket holds the stone's remaining time: without it the stone is expired.
        self.cells.put(DS, 2, STONE, sockets=(50,))
        window.RefreshBagSlotWindow()
        # A carried stone moves to a free bag slot with its count and is used on a filled one.
        self.mouse.carry(player.SLOT_TYPE_DRAGON_SOUL_INVENTORY, 7, 3)
        sx.clickAt(window.wndItem, 5 * 32 + 16, 16)
        self.assertEqual(_peer.next(), moveRecord((DS, 7), (DS, 5), 3))
        self.mouse.carry(player.SLOT_TYPE_DRAGON_SOUL_INVENTORY, 7)
        sx.clickAt(window.wndItem, 2 * 32 + 16, 16)
        self.assertEqual(_peer.next(), useToItemRecord((DS, 7), (DS, 2)))
        # Using a bag stone wears it on its deck position once the question is accepted; using a
        # worn stone takes it off the same way.
        window.UseItemSlot(2)
        sx.clickAt(window.dlgQuestion.acceptButton)
        self.assertEqual(_peer.next(), moveRecord((DS, 2), (INV, START), 0))
        self.cells.put(INV, START, STONE)
        window.UseEquipItemSlot(START)
        sx.clickAt(window.dlgQuestion.acceptButton)
        self.assertEqual(_peer.next(), useRecord(INV, START))

    def test_selling_a_stone(self):
        window = self.dragonSoulWindow()
        self.cells.put(DS, 9, STONE, 2)
        with overridden(app, GetCursor=lambda: app.SELL):
            window.SelectItemSlot(9)
        sx.clickAt(window.questionDialog.acceptButton)
        # The sale request: the window type and the cell in a byte each, then the count in four.
        self.assertEqual(_peer.next(), bytes((50, 3, DS, 9)) + struct.pack("<I", 2))
        self.assertIsNone(window.questionDialog)
        # A stone of the last kind lies past the cells the request's byte can name: nothing goes out.
        kind = len(window.tabDict) - 1
        self.cells.put(DS, kind * player.DRAGON_SOUL_PAGE_COUNT * player.DRAGON_SOUL_PAGE_SIZE + 9, STONE)
        window.SetDSKindIndex(kind)
        with overridden(app, GetCursor=lambda: app.SELL):
            window.SelectItemSlot(9)
        self.assertIsNone(window.questionDialog)
        self.assertTrue(window.popup.IsShow())
        window.popup.Close()

    def dragonSoulWindow(self):
        window = self.window(uidragonsoul.DragonSoulWindow)
        window.SetPosition(0, 0)
        window.Show()
        return window

    def test_switchbot_tabs_take_items_and_give_them_back(self):
        self.cells.put(INV, 5, SWORD, attributes=((item.APPLY_MAX_HP, 10),))
        self.cells.put(SB, 1, SWORD, attributes=((item.APPLY_MAX_HP, 10),))
        window = self.window(uiswitchbot.SwitchbotWindow)
        window.Open()
        self.mouse.carry(player.SLOT_TYPE_INVENTORY, 5)
        sx.clickAt(window.itemTabs[3].itemSlot, 16, 16)
        self.assertEqual(_peer.next(), moveRecord((INV, 5), (SB, 3), 1))
        self.mouse.carry(player.SLOT_TYPE_SWITCHBOT, 1)
        sx.clickAt(window.itemTabs[2].itemSlot, 16, 16)
        self.assertEqual(_peer.next(), moveRecord((SB, 1), (SB, 2), 1))
        window.itemTabs[1].UseItemSlot(0)
        self.assertEqual(_peer.next(), useRecord(SB, 1))
        window.Close()
        wndMgr.KillFocus()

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


class Recipes(object):
    """The engine's cube_renewal module holding one recipe of the herb category: four ores a craft,
    from two swords; the window's requests and its handler go to the engine's module."""

    def CountDates(self):
        return 1

    def GetDates(self, index):
        return (ORE, 4, 1) + (SWORD, 2) + (0,) * 18 + (0, 100, "OT")

    def __getattr__(self, name):
        return getattr(cube_renewal, name)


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
