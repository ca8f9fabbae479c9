"""Item tooltips side by side: a weapon with a stone, an open socket, a bonus and its wear lines;
a socket stone with the equipment it fits; a potion with its shop price; and, in pictures of
their own, the other item kinds the tooltip tells apart (armour, accessories, belts, costumes,
sashes, pets, usable, quest and dragon-soul items, skill books, fish, rods and pickaxes, blends,
unique items, lottery tickets, hair styles and titles). Drawn by the
real window manager on the test device and compared with the pictures kept beside this test.

To make the kept picture anew after a deliberate change of the drawing, run this test with
CLIENT_UPDATE_PICTURES=1; it then writes the picture instead of comparing."""
import gc
import os
import unittest

# First: it puts the sample locale files where the locale module looks for them.
from test_uitooltip_item import records, SWORD, STONE, POTION, NOW, ARMOUR, BRACELET, SASH, AFFECT_ITEM, FISH, \
    ROD, PICK

import item
import controlfixture as fx
import sysdialogfixture as sx
import gamedatafixture as gd
import picturefixture as pf
from sysdialogfixture import overridden

import app
import localeInfo
import skill
import systemSetting
import uiToolTip

WIDTH, HEIGHT = 720, 330
PICTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "pictures")
PICTURE = os.path.join(PICTURES, "item_tooltips.png")
KIND_WIDTH = 780
KIND_COLUMNS = (0, 260, 520)

RING, BELT, COSTUME, PET, QUEST, DRAGON_SOUL, SKILL_BOOK = 16001, 18001, 41001, 53001, 30001, 110436, 50300
BLEND, UNIQUE, LOTTERY, HAIR, TITLE = 50821, 72010, 50101, 74013, 200116
SOCKETS = [0, 0, 0, 0]
BONUSES = [(item.APPLY_MAX_HP, 300), (item.APPLY_ATT_SPEED, 5)] + [(0, 0)] * 5


def kindRecords():
    return records() + [
        gd.itemRecord(RING, "Ring of Fortune", item.ITEM_TYPE_RING, 0, limits=((item.LIMIT_LEVEL, 20),),
                      applies=((item.APPLY_CRITICAL_PCT, 5),)),
        gd.itemRecord(BELT, "Leather Belt", item.ITEM_TYPE_BELT, 0, limits=((item.LIMIT_LEVEL, 40),),
                      applies=((item.APPLY_MAX_HP, 150), (item.APPLY_DEF_GRADE_BONUS, 20))),
        gd.itemRecord(COSTUME, "Festive Gown", item.ITEM_TYPE_COSTUME, item.COSTUME_TYPE_BODY,
                      limits=((item.LIMIT_REAL_TIME, 604800),)),
        gd.itemRecord(PET, "Little Monkey", item.ITEM_TYPE_PET, 0, values=(34001,),
                      applies=((item.APPLY_ATT_GRADE_BONUS, 30),)),
        gd.itemRecord(QUEST, "Sealed Letter", item.ITEM_TYPE_QUEST, 0),
        gd.itemRecord(DRAGON_SOUL, "Dragon Stone", item.ITEM_TYPE_DS, 0),
        gd.itemRecord(SKILL_BOOK, "Book", item.ITEM_TYPE_SKILLBOOK, 0),
        gd.itemRecord(BLEND, "Blend", item.ITEM_TYPE_BLEND, 0),
        gd.itemRecord(UNIQUE, "Charm", item.ITEM_TYPE_UNIQUE, 0, values=(0, 0, 2)),
        gd.itemRecord(LOTTERY, "Ticket", item.ITEM_TYPE_LOTTERY, 0),
        gd.itemRecord(HAIR, "Curls", item.ITEM_TYPE_COSTUME, item.COSTUME_TYPE_HAIR),
        gd.itemRecord(TITLE, "Title", item.ITEM_TYPE_QUEST, 0, values=(4, 0, 0, 30)),
    ]


PATTERN = "d:/quor vuva/ui/pattern/"
WINDOWS = "d:/quor vuva/ui/game/windows/"


def _subPicture(name, width, height, fill, frame):
    folder, base = os.path.split(name)
    image = base.rsplit(".", 1)[0] + ".tga"
    fx.framedPicture(os.path.join(folder, image), width, height, fill, frame)
    with open(name, "w") as stream:
        stream.write("title subimage\nversion 2.0\nimage %s\nleft 0\ntop 0\nright %d\nbottom %d\n"
                     % (image, width, height))


def _pictures():
    """The thin board's pieces and the socket frames; any other picture (item icons) is the
    fixture's placeholder."""
    os.makedirs(PATTERN, exist_ok=True)
    os.makedirs(WINDOWS, exist_ok=True)
    for name in ("LeftTop", "LeftBottom", "RightTop", "RightBottom"):
        fx.plainPicture((PATTERN + "ThinBoard_Corner_%s.tga" % name).lower(), 16, 16, 0xFF404040)
    for name in ("Left", "Right", "Top", "Bottom"):
        fx.plainPicture((PATTERN + "ThinBoard_Line_%s.tga" % name).lower(), 16, 16, 0xFF404040)
    _subPicture(WINDOWS + "varek_slot_silver.sub", 32, 32, fx.BLACK, 0xFFC0C0C8)
    _subPicture(WINDOWS + "varek_slot_gold.sub", 32, 32, fx.BLACK, 0xFFFFC800)


def setUpModule():
    sx.startDevice()
    _pictures()
    gd.loadItems(kindRecords())


def tearDownModule():
    sx.stopDevice()


class ItemToolTipPictureTest(unittest.TestCase):
    def setUp(self):
        self.pictures = sx.pictures()
        self.pictures.__enter__()
        self.tips = []
        with overridden(app, GetGlobalTimeStamp=lambda: NOW):
            weapon = self.tooltip(0)
            weapon.AddItemData(SWORD, [STONE, 1, 0, 0], [(item.APPLY_STEAL_HP, 5)] + [(0, 0)] * 6)
            stone = self.tooltip(240)
            stone.SetItemToolTip(STONE)
            potion = self.tooltip(480)
            potion.SetItemToolTip(POTION)
            potion.AppendPrice(1234567)

    def tooltip(self, x):
        tip = uiToolTip.ItemToolTip()
        tip.SetCannotUseItemForceSetDisableColor(False)
        tip.SetFollow(False)
        tip.ClearToolTip()
        tip.SetPosition(x, 0)
        self.tips.append(tip)
        return tip

    def tearDown(self):
        for tip in self.tips:
            tip.HideToolTip()
        self.tips = None
        self.pictures.__exit__(None, None, None)
        gc.collect()

    def picture(self):
        return pf.screenRows(WIDTH, HEIGHT)

    def test_three_item_kinds(self):
        fx.moveAway()
        fx.frame()
        actual = self.picture()
        pf.assertPicture(self, PICTURE, actual)


class ItemKindPictureTest(unittest.TestCase):
    """Each picture: three item kinds, one tooltip each, at the columns of KIND_COLUMNS."""

    def setUp(self):
        self.pictures = sx.pictures()
        self.pictures.__enter__()
        self.tips = []
        self.contexts = [overridden(app, GetGlobalTimeStamp=lambda: NOW),
                         overridden(skill, GetSkillName=lambda index: "Sword Spin" if 3 == index else "")]
        for context in self.contexts:
            context.__enter__()

    def tearDown(self):
        for tip in self.tips:
            tip.HideToolTip()
        self.tips = None
        for context in reversed(self.contexts):
            context.__exit__(None, None, None)
        self.pictures.__exit__(None, None, None)
        gc.collect()

    def assertKinds(self, name, height, shown):
        """shown: per column the item number, its sockets and its bonus pairs; height: that of the
        tallest tooltip and a little more."""
        for x, (vnum, sockets, bonuses) in zip(KIND_COLUMNS, shown):
            tip = uiToolTip.ItemToolTip()
            tip.SetCannotUseItemForceSetDisableColor(False)
            tip.SetFollow(False)
            tip.ClearToolTip()
            tip.SetPosition(x, 0)
            self.tips.append(tip)
            tip.AddItemData(vnum, sockets, bonuses)
        fx.moveAway()
        fx.frame()
        pf.assertPicture(self, os.path.join(PICTURES, name), pf.screenRows(KIND_WIDTH, height))

    def test_armour_accessory_and_ring(self):
        self.assertKinds("item_tooltips_armour_accessory_ring.png", 180,
                         [(ARMOUR, SOCKETS, BONUSES), (BRACELET, [0, 0, 2, 0], 0), (RING, SOCKETS, BONUSES)])

    def test_belt_costume_and_sash(self):
        self.assertKinds("item_tooltips_belt_costume_sash.png", 180,
                         [(BELT, SOCKETS, BONUSES), (COSTUME, [NOW + 3 * 86400, 0, 0, 0], 0),
                          (SASH, [15, ARMOUR, 0, 0], 0)])

    def test_pet_usable_and_quest_items(self):
        self.assertKinds("item_tooltips_pet_usable_quest.png", 110,
                         [(PET, SOCKETS, 0), (AFFECT_ITEM, SOCKETS, 0), (QUEST, SOCKETS, 0)])

    def test_dragon_soul_skill_book_and_fish(self):
        with overridden(localeInfo, DRAGON_SOUL_STRENGTH=lambda grade: "Strength %d" % grade):
            self.assertKinds("item_tooltips_dragon_soul_book_fish.png", 100,
                             [(DRAGON_SOUL, SOCKETS, BONUSES), (SKILL_BOOK, [3, 0, 0, 0], 0),
                              (FISH, [1234, 0, 0, 0], 0)])

    def test_fishing_rod(self):
        self.assertKinds("item_tooltips_rod.png", 90, [(ROD, [20, 0, 0, 0], 0)])

    def test_pickaxe_blend_and_unique_items(self):
        self.assertKinds("item_tooltips_pick_blend_unique.png", 100,
                         [(PICK, [7, 0, 0, 0], 0), (BLEND, [item.APPLY_STR, 4, 60, 0], 0),
                          (UNIQUE, [0, 0, 0, 120], 0)])

    def test_ticket_hair_and_title_items(self):
        # With the model preview off the hair style shows as its picture under the title.
        with overridden(systemSetting, GetRenderTargetPreview=lambda: False), \
                overridden(app, QEL_ENABLE_TITLE_SYSTEM=1):
            self.assertKinds("item_tooltips_ticket_hair_title.png", 130,
                             [(LOTTERY, [1234, 3, 0, 0], 0), (HAIR, SOCKETS, 0), (TITLE, SOCKETS, 0)])


if __name__ == "__main__":
    unittest.main()
