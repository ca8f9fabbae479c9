"""The health bar under the main character: when it shows and hides by the health, the name
display and the poison colour, and where it stands under the name tag."""
import unittest

import os

import player
import chr
import configfixture
import controlfixture as fx
import sysdialogfixture as sx
from sysdialogfixture import ui, overridden

import uiPlayerGauge


RED, LIME = 0xFFD02020, 0xFF80FF00


def setUpModule():
    sx.startDevice()
    os.makedirs("d:/quor vuva/ui/pattern", exist_ok=True)
    fx.plainPicture("d:/quor vuva/ui/pattern/gauge_red.tga", 16, 7, RED)
    fx.plainPicture("d:/quor vuva/ui/pattern/gauge_lime.tga", 16, 7, LIME)
    fx.plainPicture("d:/quor vuva/ui/pattern/gauge_slot_center.tga", 16, 7, fx.BLACK)


def tearDownModule():
    sx.stopDevice()


class World(object):
    """The player state, the character manager and the name tags as the gauge reads them."""
    HP = player.HP
    MAX_HP = player.MAX_HP

    def __init__(self):
        self.hp, self.maxHp = 0, 0
        self.poisoned = False
        self.tag = (400.0, 300.0, 0.0)
        self.chat = 0

    def GetStatus(self, type):
        return {player.HP: self.hp, player.MAX_HP: self.maxHp}[type]

    def GetMainCharacterIndex(self):
        return 77

    def HasAffectByVID(self, vid, index):
        return 1 if (vid, index, self.poisoned) == (77, chr.AFFECT_POISON, True) else 0

    def GetPosition(self, vid):
        return self.tag

    def IsChat(self, vid):
        return self.chat


class PlayerGaugeTest(unittest.TestCase):
    def setUp(self):
        self.world = World()
        self.colours = []
        self.contexts = [overridden(uiPlayerGauge, player=self.world, chrmgr=self.world, textTail=self.world),
                         sx.pictures()]
        for context in self.contexts:
            context.__enter__()
        self.parent = ui.Window()
        self.parent.SetSize(sx.SCREEN_WIDTH, sx.SCREEN_HEIGHT)
        self.parent.Show()
        self.gauge = uiPlayerGauge.PlayerGauge(self.parent)
        setColour = self.gauge.SetGaugeColor
        self.gauge.SetGaugeColor = lambda colour: (self.colours.append(colour), setColour(colour))
        self.gauge.Hide()

    def tearDown(self):
        for context in reversed(self.contexts):
            context.__exit__(None, None, None)

    def refresh(self, hp, maxHp):
        self.world.hp, self.world.maxHp = hp, maxHp
        self.gauge.RefreshGauge()
        return self.gauge.IsShow()

    def test_a_hidden_gauge_is_parked_off_screen(self):
        self.assertEqual(tuple(self.gauge.GetLocalPosition()), (-100, -100))
        self.assertFalse(self.gauge.IsShow())

    def test_half_the_maximum_never_changes_the_visibility(self):
        self.assertFalse(self.refresh(0, 0))
        self.assertFalse(self.refresh(50, 101))
        self.assertTrue(self.refresh(49, 101))
        self.assertTrue(self.refresh(50, 101))
        self.assertFalse(self.refresh(51, 101))
        self.assertEqual(tuple(self.gauge.GetLocalPosition()), (-100, -100))

    def test_a_drop_below_half_shows_the_gauge_already_placed(self):
        self.assertFalse(self.refresh(100, 100))
        self.assertTrue(self.refresh(40, 100))
        self.assertEqual(tuple(self.gauge.GetLocalPosition()), (400 - 50, 305))

    def test_the_name_display_shows_it_whatever_the_health(self):
        self.refresh(100, 100)
        self.gauge.EnableShowAlways()
        self.assertTrue(self.gauge.IsShow())
        self.gauge.DisableShowAlways()
        self.assertFalse(self.gauge.IsShow())
        self.world.hp = 30
        self.gauge.EnableShowAlways()
        self.gauge.DisableShowAlways()
        self.assertTrue(self.gauge.IsShow())

    def test_a_chat_bubble_moves_it_17_pixels_down(self):
        self.refresh(10, 100)
        for chat, y in ((1, 322), (0, 305)):
            with self.subTest(chat=chat):
                self.world.chat = chat
                self.gauge.OnUpdate()
                self.assertEqual(tuple(self.gauge.GetLocalPosition()), (350, y))
        self.world.tag = (10.7, 20.9, 0.0)
        self.gauge.OnUpdate()
        self.assertEqual(tuple(self.gauge.GetLocalPosition()), (-39, 25))

    def test_poison_turns_the_bar_lime_at_the_next_refresh(self):
        self.refresh(10, 100)
        self.world.poisoned = True
        self.refresh(10, 100)
        self.world.poisoned = False
        self.refresh(10, 100)
        self.assertEqual(self.colours, ["red", "lime", "red"])

    def test_the_bar_is_drawn_in_the_poison_colour_up_to_the_health_share(self):
        for poisoned, colour in ((False, RED), (True, LIME)):
            with self.subTest(poisoned=poisoned):
                self.world.poisoned = poisoned
                self.refresh(40, 100)
                fx.frame()
                (x, y) = self.gauge.GetGlobalPosition()
                self.assertTrue(fx.near(fx.pixel(x + 14, y + 3), colour))
                # The bar starts 12 pixels in and is 100 - 12 - 12 wide at full health: 40 % ends
                # well before the gauge's middle.
                self.assertFalse(fx.near(fx.pixel(x + 70, y + 3), colour))


class PlayerGaugeWithoutPoisonColourTest(unittest.TestCase):
    def test_the_bar_stays_red_whatever_the_poison(self):
        world = World()
        world.poisoned = True
        with overridden(uiPlayerGauge.constInfo, QEL_ENABLE_POISON_GAUGE_EFFECT=False), \
                configfixture.freshModule("uiPlayerGauge") as module, \
                overridden(module, player=world, textTail=world), sx.pictures():
            self.assertFalse(hasattr(module, "chrmgr"))
            parent = ui.Window()
            parent.SetSize(sx.SCREEN_WIDTH, sx.SCREEN_HEIGHT)
            parent.Show()
            gauge = module.PlayerGauge(parent)
            colours = []
            gauge.SetGaugeColor = colours.append
            gauge.Hide()
            world.hp, world.maxHp = 40, 100
            gauge.RefreshGauge()
            self.assertTrue(gauge.IsShow())
            self.assertEqual(colours, [])
            fx.frame()
            (x, y) = gauge.GetGlobalPosition()
            self.assertTrue(fx.near(fx.pixel(x + 14, y + 3), RED))


if __name__ == "__main__":
    unittest.main()
