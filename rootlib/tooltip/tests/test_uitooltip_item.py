"""The item tooltip: its tables, width fitting, bonus texts, wear and use restrictions, prices,
sockets of equipment and accessories, potions, time limits, tools and books, the entry points of
the inventory, shop and bulk-sell windows and the sash result. Items come from a prototype table
loaded through the real item table loader."""
import os
import sys
import unittest

import app
import rootlib
import sampletexts


def _writeLocaleFiles():
    """The sample data set's locale files in the test's own folder, so that the real locale
    module loads them with its formatters and money texts."""
    textBytes = rootlib.moduleImport("_py2compat").text_bytes
    os.makedirs(app.GetLocalePath(), exist_ok=True)
    files = (("locale_game.txt", ["%s\t%s\t%s\n" % entry for entry in sampletexts.SAMPLE_TEXTS.LOCALE_GAME]),
             ("locale_interface.txt", ["%s\t%s\n" % entry for entry in sampletexts.SAMPLE_TEXTS.LOCALE_INTERFACE]))
    for name, lines in files:
        with open(os.path.join(app.GetLocalePath(), name), "wb") as stream:
            stream.write(textBytes("".join(lines)))


_writeLocaleFiles()

import item
import player
import shop
import acce
import controlfixture as fx
import sysdialogfixture as sx
import gamedatafixture as gd
from sysdialogfixture import ui, overridden, localeInfo

import uiToolTip

SWORD = 10
FAN = 20
ARMOUR = 11900
BRACELET = 14000
STONE = 28030
GOLD_STONE = 28130
ORE = 50634
POTION = 27001
SPEED_POTION = 27101
AFFECT_ITEM = 71027
PICK = 29101
ROD = 27400
FISH = 27803
TIMED = 72001
SASH = 85001
MONEY_ITEM = 50001

NOW = 1700000000
PRICE_ENOUGH = 0xFF00CE7A
PRICE_SHORT = 0xFFFF4040


def records():
    return [
        gd.itemRecord(SWORD, "Sword", item.ITEM_TYPE_WEAPON, item.WEAPON_SWORD,
                      antiFlags=item.ITEM_ANTIFLAG_ASSASSIN | item.ITEM_ANTIFLAG_SHAMAN | item.ITEM_ANTIFLAG_SELL,
                      values=(0, 0, 0, 10, 14, 2), wearFlags=item.WEARABLE_WEAPON,
                      limits=((item.LIMIT_LEVEL, 30),), applies=((item.APPLY_MAX_HP, 100), (item.APPLY_STR, 0))),
        gd.itemRecord(FAN, "Fan", item.ITEM_TYPE_WEAPON, item.WEAPON_FAN, values=(0, 8, 12, 20, 30, 5),
                      applies=((item.APPLY_INT, 10), (item.APPLY_MAX_SP, -10))),
        gd.itemRecord(ARMOUR, "Plate", item.ITEM_TYPE_ARMOR, item.ARMOR_BODY, values=(10, 100, 0, 0, 0, 10),
                      applies=((item.APPLY_MAX_HP, 20),)),
        gd.itemRecord(BRACELET, "Bracelet", item.ITEM_TYPE_ARMOR, item.ARMOR_WRIST,
                      applies=((item.APPLY_MAX_HP, 20), (item.APPLY_STR, 10))),
        gd.itemRecord(STONE, "Stone of Might", item.ITEM_TYPE_VAREK, item.VAREK_NORMAL,
                      wearFlags=item.WEARABLE_BODY | item.WEARABLE_WEAPON,
                      applies=((item.APPLY_STR, 5), (item.APPLY_DEX, 0), (0, 0))),
        gd.itemRecord(GOLD_STONE, "Gold Stone", item.ITEM_TYPE_VAREK, item.VAREK_GOLD,
                      applies=((item.APPLY_CON, 3), (item.APPLY_INT, 2), (item.APPLY_DEX, 1))),
        gd.itemRecord(28960, "Broken Stone", item.ITEM_TYPE_VAREK, item.VAREK_NORMAL,
                      applies=((item.APPLY_STR, 9),)),
        gd.itemRecord(ORE, "Ore", item.ITEM_TYPE_MATERIAL, 0),
        gd.itemRecord(POTION, "Red Potion", item.ITEM_TYPE_USE, item.USE_POTION, values=(200, 0, 0, 0, 0)),
        gd.itemRecord(SPEED_POTION, "Swift Potion", item.ITEM_TYPE_USE, item.USE_ABILITY_UP,
                      values=(item.APPLY_MOV_SPEED, 90, 20)),
        gd.itemRecord(AFFECT_ITEM, "Blessing", item.ITEM_TYPE_USE, item.USE_AFFECT,
                      values=(0, item.APPLY_MAX_HP, 500, 1800)),
        gd.itemRecord(PICK, "Pickaxe", item.ITEM_TYPE_PICK, 0, values=(10, 0, 20)),
        gd.itemRecord(ROD, "Rod", item.ITEM_TYPE_ROD, 0, values=(20, 0, 40)),
        gd.itemRecord(FISH, "Carp", item.ITEM_TYPE_FISH, 0),
        gd.itemRecord(TIMED, "Hourglass", item.ITEM_TYPE_UNIQUE, 0, limits=((item.LIMIT_REAL_TIME, 604800),)),
        gd.itemRecord(SASH, "Sash", item.ITEM_TYPE_COSTUME, item.COSTUME_TYPE_ACCE),
        gd.itemRecord(MONEY_ITEM, "Token", item.ITEM_TYPE_MATERIAL, 0),
    ]


def setUpModule():
    sx.startDevice()
    gd.loadItems(records())


def tearDownModule():
    sx.stopDevice()


def texts(tip):
    return [child.GetText() for child in tip.childrenList if isinstance(child, ui.TextLine)]


class ColourRecorder(object):
    """Remembers the packed colour each text line was last given."""

    def __init__(self):
        self.original = ui.TextLine.SetPackedFontColor
        recorder = self

        def record(line, color):
            line.recordedColor = color
            return recorder.original(line, color)
        self.context = overridden(ui.TextLine, SetPackedFontColor=record)

    def __enter__(self):
        self.context.__enter__()
        return self

    def __exit__(self, *args):
        self.context.__exit__(*args)


class ItemToolTipTestCase(unittest.TestCase):
    def setUp(self):
        self.pictures = sx.pictures()
        self.pictures.__enter__()
        self.colours = ColourRecorder().__enter__()
        self.tip = uiToolTip.ItemToolTip()
        self.tip.SetCannotUseItemForceSetDisableColor(False)
        self.clock = overridden(app, GetGlobalTimeStamp=lambda: NOW)
        self.clock.__enter__()

    def tearDown(self):
        self.clock.__exit__(None, None, None)
        self.tip.HideToolTip()
        self.tip = None
        self.colours.__exit__(None, None, None)
        self.pictures.__exit__(None, None, None)
        fx.moveAway()

    def lines(self):
        return [(child.GetText(), child.recordedColor) for child in self.tip.childrenList
                if isinstance(child, ui.TextLine)]

    def show(self, vnum):
        """The tooltip shows the item and the item module has it selected, as after the title."""
        self.tip.itemVnum = vnum
        item.SelectItem(vnum)

    def private(self, name):
        return getattr(self.tip, "_ItemToolTip__" + name)


class TablesTest(ItemToolTipTestCase):
    def test_the_class_tables_with_the_standard_switches(self):
        cls = uiToolTip.ItemToolTip
        self.assertEqual(len(cls.AFFECT_DICT), 111)
        self.assertEqual(len(cls.POINT_DICT), 111)
        self.assertEqual(cls.CHARACTER_COUNT, 4)
        self.assertEqual(sorted(cls.ANTI_FLAG_DICT), [0, 1, 2, 3])
        self.assertEqual(cls.WEAR_COUNT, 10)
        self.assertEqual(cls.FONT_COLOR & 0xFFFFFFFF, 0xFFC1C1C1)
        self.assertNotIn(44, cls.ATTRIBUTE_NEED_WIDTH)
        self.assertIs(cls.AFFECT_DICT[item.APPLY_RESIST_BOW], localeInfo.TOOLTIP_RESIST_BOW)
        self.assertIs(cls.AFFECT_DICT[item.APPLY_RESIST_SWORD], localeInfo.TOOLTIP_APPLY_RESIST_SWORD)
        self.assertIs(uiToolTip.ItemToolTip, uiToolTip.__dict__["ItemToolTip"])

    def test_the_fifth_class_switch_adds_its_tables(self):
        import importlib
        import _uitooltip_item
        names = ("APPLY_BLEEDING_PCT", "APPLY_BLEEDING_REDUCE", "APPLY_ATTBONUS_WOLFMAN", "APPLY_RESIST_CLAW",
                 "APPLY_RESIST_WOLFMAN", "APPLY_ATTBONUS_CLAW")
        constants = {name: 230 + index for index, name in enumerate(names)}
        try:
            with overridden(app, ENABLE_WOLFMAN_CHARACTER=1), overridden(item, ITEM_ANTIFLAG_WOLFMAN=64, **constants):
                cls = importlib.reload(_uitooltip_item).ItemToolTip
            self.assertEqual((cls.CHARACTER_COUNT, cls.CHARACTER_NAMES[4]), (5, "|Eemoji/wolfman_m|e"))
            self.assertEqual(cls.ANTI_FLAG_DICT[4], 64)
            self.assertEqual(len(cls.AFFECT_DICT), 117)
            self.assertIs(cls.AFFECT_DICT[230], localeInfo.TOOLTIP_APPLY_BLEEDING_PCT)
        finally:
            cls = importlib.reload(_uitooltip_item).ItemToolTip
        self.assertEqual((cls.CHARACTER_COUNT, len(cls.AFFECT_DICT)), (4, 111))

    def test_a_fresh_tooltip_and_its_fields(self):
        tip = self.tip
        self.assertEqual((tip.itemVnum, tip.itemTransmutation, tip.isShopItem, tip.lastSlotIndex), (0, 0, False, -1))
        self.assertFalse(tip.IsInventory or tip.IsSpecialInventory or tip.IsMobDrop or tip.IsRenderTarget)
        self.assertFalse(uiToolTip.ItemToolTip(isPickable=True).bCannotUseItemForceSetDisableColor is False)
        self.assertFalse(hasattr(tip, "AppendCheque"))

    def test_clearing_resets_the_shop_flag_and_the_width(self):
        self.tip.isShopItem = True
        self.tip.toolTipWidth = 260
        self.tip.AppendTextLine("x")
        self.tip.ClearToolTip()
        self.assertEqual((self.tip.isShopItem, self.tip.toolTipWidth, self.tip.childrenList), (False, 220, []))


class WidthTest(ItemToolTipTestCase):
    def test_the_width_the_bonus_slots_ask_for(self):
        empty = [(0, 0)] * 7
        cases = [
            (0, 220), (empty, 220),
            ([(23, 5)] + empty[1:], 230), ([(23, 0)] + empty[1:], 220), ([(23, -5)] + empty[1:], 220),
            ([(26, 3), (43, 1)] + empty[2:], 230), ([(44, 10)] + empty[1:], 220), ([(27, 1)] + empty[1:], 220),
        ]
        for attrSlot, width in cases:
            with self.subTest(attrSlot=attrSlot):
                self.assertEqual(self.private("AdjustAttrMaxWidth")(attrSlot), width)
        self.tip.toolTipWidth = 240
        self.assertEqual(self.private("AdjustAttrMaxWidth")([(23, 5)] + empty[1:]), 240)

    def test_the_width_a_description_asks_for(self):
        self.tip.toolTipWidth = 200
        self.assertEqual(self.private("AdjustDescMaxWidth")("d" * 34), 200)
        self.assertEqual(self.private("AdjustDescMaxWidth")("d" * 35), 220)

    def test_the_board_only_grows(self):
        resized = []
        with overridden(self.tip, ResizeToolTip=lambda: resized.append(self.tip.toolTipWidth)):
            self.private("AdjustMaxWidth")(0, "d" * 80)
            self.assertEqual((self.tip.toolTipWidth, resized), (220, []))
            self.private("AdjustMaxWidth")([(25, 1)] + [(0, 0)] * 6, "")
            self.assertEqual((self.tip.toolTipWidth, resized), (230, [230]))


class HeadOnlyTest(ItemToolTipTestCase):
    def test_the_head_only_tooltip_widens_for_its_bonuses_and_keeps_nothing(self):
        item.SelectItem(SWORD)
        self.tip.itemVnum = 0
        resized = []
        attrSlot = [(23, 5)] + [(0, 0)] * 6
        with overridden(self.tip, ResizeToolTip=lambda: resized.append(self.tip.toolTipWidth)):
            self.tip.AddItemData_Offline(SWORD, "", "", [0] * 4, attrSlot)
        self.assertEqual(resized[:1], [230])
        self.assertEqual(self.tip.toolTipWidth, 230)
        self.assertEqual(self.tip.itemVnum, 0)
        self.assertEqual(self.lines()[0][0], item.GetItemName())
        self.assertFalse(self.tip.IsShow())


class BonusTextTest(ItemToolTipTestCase):
    def test_bonus_texts_and_their_fallbacks(self):
        cases = [
            ((0, 5), None),
            ((item.APPLY_MAX_HP, 0), localeInfo.TOOLTIP_MAX_HP(0)),
            ((item.APPLY_MAX_HP, 100), localeInfo.TOOLTIP_MAX_HP(100)),
            ((999, 12), "UNKNOWN_TYPE[999] 12"),
        ]
        for pair, text in cases:
            with self.subTest(pair=pair):
                self.assertEqual(self.tip.GetAffectString(*pair), text)
                self.assertEqual(self.private("GetAffectString")(*pair), text)

    def test_a_value_the_text_cannot_take(self):
        def strict(value):
            return "%d%%" % value
        with overridden(uiToolTip.ItemToolTip, AFFECT_DICT={item.APPLY_MAX_HP: strict}):
            self.assertEqual(self.tip.GetAffectString(item.APPLY_MAX_HP, "x"), "UNKNOWN_VALUE[1] x")

    def test_the_fixed_bonus_lines_of_a_prototype(self):
        self.show(FAN)
        self.private("AppendAffectInformation")()
        self.assertEqual(self.lines(), [(localeInfo.TOOLTIP_INT(10), self.tip.POSITIVE_COLOR),
                                        (localeInfo.TOOLTIP_MAX_SP(-10), self.tip.NEGATIVE_COLOR)])

    def test_zero_values_and_the_sash_drain_rate_show_no_line(self):
        gd.loadItems(records() + [gd.itemRecord(85100, "Drain", item.ITEM_TYPE_COSTUME, 0,
                                                applies=((item.APPLY_ACCEDRAIN_RATE, 5), (item.APPLY_STR, 0),
                                                         (200, -5)))])
        try:
            self.show(85100)
            self.private("AppendAffectInformation")()
            self.assertEqual(self.lines(), [("UNKNOWN_TYPE[200] -5", self.tip.NEGATIVE_COLOR)])
        finally:
            gd.loadItems(records())


class RestrictionTest(ItemToolTipTestCase):
    def test_the_classes_that_may_wear_an_item(self):
        self.show(SWORD)
        self.tip.AppendWearableInformation()
        names = uiToolTip.ItemToolTip.CHARACTER_NAMES
        self.assertEqual(texts(self.tip), [localeInfo.TOOLTIP_ITEM_WEARABLE_JOB, " " + names[0] + " " + names[2]])

    def test_items_barred_for_a_sex(self):
        gd.loadItems(records() + [gd.itemRecord(12, "Both", item.ITEM_TYPE_WEAPON, 0, antiFlags=3 | 4 | 8 | 16 | 32)])
        try:
            self.show(12)
            height = self.tip.toolTipHeight
            self.tip.AppendWearableInformation()
            self.assertEqual(texts(self.tip), ["|Eemoji/female|e", "|Eemoji/male|e",
                                               localeInfo.TOOLTIP_ITEM_WEARABLE_JOB, ""])
            self.assertEqual(self.tip.toolTipHeight - height, 5 + 3 + 5 + 3 + 5 + 5 + 4 * 17)
        finally:
            gd.loadItems(records())

    def test_the_forbidden_uses(self):
        self.show(FAN)
        height = self.tip.toolTipHeight
        self.tip.AppendAntiFlagInformation()
        self.tip.AppendAntiFlagInformation(1 << 30)
        self.assertEqual((self.tip.toolTipHeight, texts(self.tip)), (height, []))
        self.tip.AppendAntiFlagInformation(item.ITEM_ANTIFLAG_SELL)
        self.assertEqual(self.lines(), [(localeInfo.NOT_POSSIBLE, self.tip.DISABLE_COLOR),
                                        (localeInfo.TOOLTIP_ANTIFLAG_SELL, self.tip.DISABLE_COLOR)])


class PriceTest(ItemToolTipTestCase):
    def test_the_price_colours(self):
        tip = self.tip
        cases = [(500000, tip.HIGH_PRICE_COLOR), (499999, tip.MIDDLE_PRICE_COLOR), (50000, tip.MIDDLE_PRICE_COLOR),
                 (49999, tip.LOW_PRICE_COLOR), (0, tip.LOW_PRICE_COLOR), (-1, tip.LOW_PRICE_COLOR)]
        for price, colour in cases:
            with self.subTest(price=price):
                self.assertEqual(tip.GetPriceColor(price), colour)

    def test_buying_prices(self):
        height = self.tip.toolTipHeight
        self.tip.AppendPrice(0)
        self.tip.AppendPrice(1234567)
        self.assertEqual(self.lines(), [
            (localeInfo.UCRETSIZ, self.tip.FONT_COLOR),
            (localeInfo.TOOLTIP_BUYPRICE % localeInfo.NumberToMoneyString(1234567), self.tip.HIGH_PRICE_COLOR)])
        self.assertIn("1.234.567", texts(self.tip)[1])
        self.assertEqual(self.tip.toolTipHeight - height, 2 * (5 + 17))

    def test_exchange_goods_replace_a_free_price(self):
        goods = {(3, 7): (MONEY_ITEM, 2)}
        with overridden(shop, GetBuyWithItem=lambda slot, entry: goods.get((slot, entry), (0, 0))):
            self.tip.lastSlotIndex = 3
            self.tip.AppendPrice(0)
            self.assertEqual(texts(self.tip), [])
            self.tip.AppendPrice(10)
            self.assertEqual(len(texts(self.tip)), 1)

    def test_selling_prices(self):
        self.show(SWORD)
        self.tip.AppendSellingPrice(1000)
        self.show(FAN)
        self.tip.AppendSellingPrice(1000)
        self.assertEqual(self.lines(), [
            (localeInfo.TOOLTIP_ANTI_SELL, self.tip.DISABLE_COLOR),
            (localeInfo.TOOLTIP_SELLPRICE % localeInfo.NumberToMoneyString(1000), self.tip.LOW_PRICE_COLOR)])

    def test_a_secondary_coin_price(self):
        self.tip.AppendPriceBySecondaryCoin(60000)
        self.assertEqual(self.lines(), [(localeInfo.TOOLTIP_BUYPRICE % localeInfo.NumberToSecondaryCoinString(60000),
                                         self.tip.MIDDLE_PRICE_COLOR)])


class VarekStoneTest(ItemToolTipTestCase):
    def test_the_bonus_lines_of_a_stone(self):
        self.show(STONE)
        height = self.tip.toolTipHeight
        self.tip.AppendVarekInformation()
        self.assertEqual(self.lines(), [(localeInfo.TOOLTIP_STR(5), self.tip.POSITIVE_COLOR),
                                        (localeInfo.TOOLTIP_DEX(0), self.tip.NORMAL_COLOR)])
        self.assertEqual(self.tip.toolTipHeight - height, 2 * (5 + 17))

    def test_no_stone_lines_without_the_full_details(self):
        import constInfo
        self.show(STONE)
        with overridden(constInfo, ENABLE_FULLSTONE_DETAILS=False):
            self.tip.AppendVarekInformation()
        self.assertEqual(self.tip.toolTipHeight, 12)

    def test_the_equipment_a_stone_fits(self):
        self.show(STONE)
        self.tip.toolTipWidth = 251
        self.tip.AppendVarekWearInformation()
        slotLine = self.tip.childrenList[-1]
        self.assertEqual(texts(self.tip), [localeInfo.TOOLTIP_SOCKET_REFINABLE_ITEM,
                                           "  " + localeInfo.TOOLTIP_ARMOR + "  " + localeInfo.TOOLTIP_WEAPON])
        self.assertEqual(slotLine.GetLocalPosition()[0], 125)


class SocketTest(ItemToolTipTestCase):
    def test_socket_types_and_stone_numbers(self):
        tip = self.tip
        cases = [(0, 0, 0), (1, 1, 0), (2, 2, 0), (STONE, 1, STONE), (GOLD_STONE, 2, GOLD_STONE), (ORE, 1, ORE)]
        for value, socketType, stone in cases:
            with self.subTest(value=value):
                self.assertEqual((tip.GetVarekSocketType(value), tip.GetVarekItemIndex(value)), (socketType, stone))

    def test_lists_without_a_stone_show_nothing(self):
        for varekSlot in (0, [0, 0, 0, 0], [1, 1, 2, 0]):
            with self.subTest(varekSlot=varekSlot):
                self.private("AppendVarekSlotInfo")(varekSlot)
                self.assertEqual((self.tip.toolTipHeight, self.tip.childrenList), (12, []))

    def test_a_stone_and_two_open_sockets(self):
        self.private("AppendVarekSlotInfo")([STONE, 1, 2, 0])
        self.assertEqual(texts(self.tip), ["Stone of Might", localeInfo.TOOLTIP_STR(5), localeInfo.TOOLTIP_DEX(0),
                                           localeInfo.TOOLTIP_SOCKET_EMPTY, localeInfo.TOOLTIP_SOCKET_EMPTY])
        self.assertEqual(self.tip.toolTipHeight, 12 + 3 * 40 + 18)

    def test_a_stone_row_with_three_bonuses_and_a_time(self):
        self.private("AppendVarekSlotInfo_AppendVarekSocketData")(0, GOLD_STONE, leftTime=3600)
        rows = [(child.GetText(), child.GetLocalPosition()[1]) for child in self.tip.childrenList
                if isinstance(child, ui.TextLine)]
        top = 12 + 5
        self.assertEqual(rows, [("Gold Stone", top + 2), (localeInfo.TOOLTIP_CON(3), top + 18),
                                (localeInfo.TOOLTIP_INT(2), top + 36), (localeInfo.TOOLTIP_DEX(1), top + 54),
                                (localeInfo.LEFT_TIME + ": " + localeInfo.SecondToDHM(3600), top + 72)])
        self.assertEqual(self.tip.toolTipHeight, top + 35 + 3 * 18)

    def test_the_error_stone_shows_no_bonus(self):
        self.private("AppendVarekSlotInfo")([28960, 0, 0, 0])
        self.assertEqual(texts(self.tip), ["Broken Stone", localeInfo.TOOLTIP_APPLY_NOAFFECT])

    def test_an_arabic_row_is_mirrored(self):
        with overridden(localeInfo, IsARABIC=lambda: True):
            self.private("AppendVarekSlotInfo")([STONE, 0, 0, 0])
        (name, first, second) = [child for child in self.tip.childrenList if isinstance(child, ui.TextLine)]
        self.assertEqual((name.GetLocalPosition()[0], first.GetLocalPosition()[0], second.GetLocalPosition()[0]),
                         (220 - 50, 220 - 50, 50))


class AccessorySocketTest(ItemToolTipTestCase):
    def accessory(self, varekSlot):
        self.show(BRACELET)
        self.private("AppendAccessoryVarekSlotInfo")(varekSlot, ORE)
        return texts(self.tip)

    def test_filled_and_open_accessory_sockets(self):
        left = localeInfo.LEFT_TIME + ": " + localeInfo.SecondToDHM(7200)
        ore = "|cffFFC800Ore|r " + localeInfo.ACCESSORY_SOCKET_AVAILABLE
        self.assertEqual(self.accessory([2, 3, 7200, 0]), [
            "Ore", localeInfo.TOOLTIP_MAX_HP(2), localeInfo.TOOLTIP_STR(1),
            "Ore", localeInfo.TOOLTIP_MAX_HP(2), localeInfo.TOOLTIP_STR(1), left,
            localeInfo.TOOLTIP_SOCKET_EMPTY, ore])

    def test_the_no_time_marker_and_the_clipping(self):
        self.assertNotIn(localeInfo.LEFT_TIME + ": " + localeInfo.SecondToDHM(7200), self.accessory([2, 3, 7200, 1]))
        self.tip.ClearToolTip()
        self.assertEqual(self.accessory([6, 6, 60, 0]).count("Ore"), 4)
        self.tip.ClearToolTip()
        self.assertEqual(self.accessory([3, 1, 60, 0]).count("Ore"), 3)
        self.tip.ClearToolTip()
        self.assertEqual(self.accessory([0, 2, 60, 0]).count(localeInfo.TOOLTIP_SOCKET_EMPTY), 2)
        self.tip.ClearToolTip()
        self.assertEqual(self.accessory([0, 0, 60, 0]), [])

    def test_without_the_ore_update_three_sockets_and_no_material(self):
        with overridden(app, QEL_ENABLE_ACCESSORY_ORE_UPDATE=0):
            shown = self.accessory([6, 6, 60, 1])
        self.assertEqual(shown.count("Ore"), 3)
        self.assertIn(localeInfo.LEFT_TIME + ": " + localeInfo.SecondToDHM(60), shown)


class PotionTest(ItemToolTipTestCase):
    def test_recovery_and_speed_potions(self):
        self.show(POTION)
        self.private("AppendPotionInformation")()
        self.show(SPEED_POTION)
        self.private("AppendAbilityPotionInformation")()
        self.assertEqual(self.lines(), [
            (localeInfo.TOOLTIP_POTION_PLUS_HP_POINT % 200, self.tip.POSITIVE_COLOR),
            (localeInfo.TOOLTIP_POTION_PLUS_MOVING_SPEED % 20, self.tip.POSITIVE_COLOR),
            (localeInfo.TOOLTIP_POTION_TIME + "1" + localeInfo.TOOLTIP_POTION_MIN + " 30"
             + localeInfo.TOOLTIP_POTION_SEC, self.tip.FONT_COLOR)])

    def test_duration_texts(self):
        import _uitooltip_item
        cases = {30: " 30" + localeInfo.TOOLTIP_POTION_SEC, 60: "1" + localeInfo.TOOLTIP_POTION_MIN,
                 7776000: "129600" + localeInfo.TOOLTIP_POTION_MIN}
        for seconds, tail in cases.items():
            with self.subTest(seconds=seconds):
                self.assertEqual(_uitooltip_item._DurationText(seconds), localeInfo.TOOLTIP_POTION_TIME + tail)

    def test_an_affect_item_with_extra_bonuses_and_no_limit(self):
        import chr
        gd.loadItems(records() + [gd.itemRecord(71100, "Feast", item.ITEM_TYPE_USE, item.USE_AFFECT,
                                                values=(chr.AFFECT_EFSANEVI_FARM_SEBNEMI, item.APPLY_STR, 4,
                                                        7776001))])
        try:
            self.show(71100)
            self.private("AppendAbilityPotionInformation_USE")()
            self.assertEqual(texts(self.tip), [localeInfo.TOOLTIP_STR(4), localeInfo.TOOLTIP_ATTBONUS_STONE(75),
                                               localeInfo.TOOLTIP_PVM_DAMAGE(15), localeInfo.UNLIMITED_AFFECT])
        finally:
            gd.loadItems(records())


class TimeLimitTest(ItemToolTipTestCase):
    def left(self, seconds):
        return localeInfo.LEFT_TIME + ": " + localeInfo.SecondToDHM(seconds)

    def test_end_times_and_remaining_seconds(self):
        self.show(TIMED)
        cases = [(NOW + 7776000, self.left(7776000)), (NOW + 7776001, localeInfo.UNLIMITED), (NOW, self.left(0)),
                 (3600, self.left(3600)), (8000000, localeInfo.UNLIMITED),
                 (0, localeInfo.TITLE_SYSTEM_DURATION % 7), (-5, localeInfo.TITLE_SYSTEM_DURATION % 7)]
        for endTime, text in cases:
            with self.subTest(endTime=endTime):
                self.tip.ClearToolTip()
                self.tip.AppendMallItemLastTime(endTime)
                self.assertEqual(texts(self.tip), [text])
                self.assertEqual(self.tip.toolTipHeight, 12 + 5 + 17)

    def test_unique_items_wear_timers_and_first_use(self):
        self.show(TIMED)
        self.tip.AppendUniqueItemLastTime(0)
        self.tip.AppendUniqueItemLastTime(129600)
        self.tip.AppendTimerBasedOnWearLastTime([0, 0, 0, 0])
        self.tip.AppendTimerBasedOnWearLastTime([600, 0, 0, 0])
        self.tip.AppendRealTimeStartFirstUseLastTime(item, [0, 0, 0, 0], 0)
        self.tip.AppendRealTimeStartFirstUseLastTime(item, [500, 0, 0, 0], 0)
        self.assertEqual(self.lines(), [(self.left(7776000), self.tip.NORMAL_COLOR),
                                        (localeInfo.CANNOT_USE, self.tip.DISABLE_COLOR),
                                        (self.left(600), self.tip.NORMAL_COLOR),
                                        (self.left(604800), self.tip.NORMAL_COLOR),
                                        (self.left(500), self.tip.NORMAL_COLOR)])

    def test_the_real_time_flag(self):
        self.show(TIMED)
        self.assertTrue(self.tip.AppendLastTimeInformation([0, 0, 0, 0]))
        self.show(FAN)
        self.assertFalse(self.tip.AppendLastTimeInformation([NOW + 60, 0, 0, 0]))
        self.assertEqual(texts(self.tip), [localeInfo.TITLE_SYSTEM_DURATION % 7])

    def test_the_level_limit_line(self):
        self.show(SWORD)
        with overridden(player, GetStatus=lambda point: 29):
            self.private("AppendLimitInformation")()
        with overridden(player, GetStatus=lambda point: 30):
            self.private("AppendLimitInformation")()
        self.assertEqual(self.lines(), [(localeInfo.TOOLTIP_ITEM_LIMIT_LEVEL % 30, self.tip.DISABLE_COLOR),
                                        (localeInfo.TOOLTIP_ITEM_LIMIT_LEVEL % 30, self.tip.ENABLE_COLOR)])
        self.show(FAN)
        self.private("AppendLimitInformation")()
        self.assertEqual(self.tip.toolTipHeight, 12 + 2 * (5 + 17))


class ToolAndBookTest(ItemToolTipTestCase):
    def test_pickaxe_and_rod_lines(self):
        self.private("AppendPickInformation")(1, 10, 20)
        self.assertEqual((len(texts(self.tip)), self.tip.toolTipHeight), (2, 12 + 5 + 34))
        self.tip.ClearToolTip()
        self.private("AppendRodInformation")(2, 20, 20)
        self.assertEqual(texts(self.tip), [localeInfo.TOOLTIP_FISHINGROD_LEVEL % 2,
                                           localeInfo.TOOLTIP_FISHINGROD_EXP % (20, 20),
                                           localeInfo.TOOLTIP_FISHINGROD_UPGRADE1,
                                           localeInfo.TOOLTIP_FISHINGROD_UPGRADE2,
                                           localeInfo.TOOLTIP_FISHINGROD_UPGRADE3])
        self.assertEqual(self.tip.toolTipHeight, 12 + 10 + 5 * 17)

    def test_fish_lengths(self):
        self.private("AppendFishInfo")(0)
        self.assertEqual(texts(self.tip), [])
        self.private("AppendFishInfo")(1234)
        self.assertEqual(texts(self.tip), [localeInfo.TOOLTIP_FISH_LEN % 12.34])
        self.assertIn("12.34", texts(self.tip)[0])

    def test_skill_book_titles(self):
        import skill
        with overridden(skill, GetSkillName=lambda index: {1: "Slash", 2: ""}.get(index, "")):
            self.private("SetSkillBookToolTip")(0, "Book", 1)
            self.private("SetSkillBookToolTip")(2, "Book", 1)
            self.private("SetSkillBookToolTip")(1, "Book", 1)
            with overridden(localeInfo, IsVIETNAM=lambda: True):
                self.private("SetSkillBookToolTip")(1, "Book", 1)
        self.assertEqual(self.lines(), [("Slash Book", self.tip.TITLE_COLOR), ("Book Slash", self.tip.TITLE_COLOR)])

    def test_seals_are_off(self):
        self.private("AppendSealInformation")(player.INVENTORY, 0)
        self.assertEqual(self.tip.toolTipHeight, 12)

    def test_the_look_item(self):
        self.tip.itemTransmutation = FAN
        self.tip.AppendTransmutation(player.SAFEBOX, 3)
        import uiScriptLocale
        self.assertEqual(self.lines(), [("[ " + uiScriptLocale.CHANGELOOK_TRANSMUTATION_TITLE + " ]",
                                         self.tip.CHANGELOOK_TITLE_COLOR),
                                        ("Fan", self.tip.CHANGELOOK_ITEMNAME_COLOR)])
        self.tip.ClearToolTip()
        self.tip.itemTransmutation = 0
        self.tip.AppendTransmutation(player.SAFEBOX, 3)
        self.tip.AppendTransmutation(player.INVENTORY, -1)
        self.assertEqual(self.tip.toolTipHeight, 12)


class EntryPointTest(ItemToolTipTestCase):
    def setUp(self):
        super().setUp()
        self.saved = [(slot, player.GetItemIndex(player.INVENTORY, slot)) for slot in (5, 7)]
        player.SetItemData(5, SWORD, 1)
        for i, value in enumerate((STONE, 1, 0, 0)):
            player.SetItemVarekSocket(player.INVENTORY, 5, i, value)
        player.SetItemAttribute(player.INVENTORY, 5, 0, item.APPLY_STEAL_HP, 5)
        player.SetItemData(7, 0, 0)

    def tearDown(self):
        player.SetItemAttribute(player.INVENTORY, 5, 0, 0, 0)
        for i in range(4):
            player.SetItemVarekSocket(player.INVENTORY, 5, i, 0)
        for slot, vnum in self.saved:
            player.SetItemData(slot, vnum, 1 if vnum else 0)
        super().tearDown()

    def test_an_inventory_item(self):
        with overridden(shop, IsOpen=lambda: 0):
            self.tip.SetInventoryItem(5)
        shown = texts(self.tip)
        self.assertEqual(shown[0], "Sword")
        self.assertIn(localeInfo.TOOLTIP_APPLY_STEAL_HP(5), shown)
        self.assertIn("Stone of Might", shown)
        self.assertEqual(self.tip.toolTipWidth, 230)
        self.assertTrue(self.tip.IsShow())
        self.assertEqual(self.tip.itemVnum, SWORD)

    def test_an_empty_inventory_slot_hides_the_tooltip(self):
        self.tip.ShowToolTip()
        self.tip.SetInventoryItem(7)
        self.assertFalse(self.tip.IsShow())

    def test_the_selling_price_stands_above_the_title_while_a_shop_is_open(self):
        with overridden(shop, IsOpen=lambda: 1, IsPrivateShop=lambda: 0):
            self.tip.SetInventoryItem(5)
        self.assertEqual(texts(self.tip)[:2], [localeInfo.TOOLTIP_ANTI_SELL, "Sword"])
        with overridden(shop, IsOpen=lambda: 1, IsPrivateShop=lambda: 1):
            self.tip.SetInventoryItem(5)
        self.assertEqual(texts(self.tip)[0], "Sword")

    def test_the_arguments_passed_on(self):
        calls = []
        with overridden(self.tip, AddItemData=lambda *args: calls.append(args)), \
                overridden(shop, IsOpen=lambda: 0):
            self.tip.SetInventoryItem(5)
            self.tip.SetDeleteItem(player.INVENTORY, 5, 3)
            self.tip.SetDeleteItem(player.INVENTORY, 7, 3)
            with overridden(app, QEL_ENABLE_ITEMSHOP_FLAG=0):
                self.tip.SetInventoryItem(5)
        self.assertEqual(calls[0][0], SWORD)
        self.assertEqual(calls[0][1], [STONE, 1, 0, 0])
        self.assertEqual(calls[0][2][0], (item.APPLY_STEAL_HP, 5))
        self.assertEqual(calls[0][3:7], (0, 0, player.INVENTORY, 5))
        self.assertEqual(len(calls[0]), 9)
        self.assertEqual(len(calls[1]), 3)
        self.assertEqual(calls[2], calls[0][:7])
        self.assertEqual(len(calls), 3)

    def test_a_shop_item_with_its_price_and_goods(self):
        goods = {2: (MONEY_ITEM, 3), 5: (MONEY_ITEM, 1200)}
        stand = dict(GetItemID=lambda slot: FAN if slot == 4 else 0, GetItemPrice=lambda slot: 60000,
                     GetItemVarekSocket=lambda slot, i: 0, GetItemAttribute=lambda slot, i: (0, 0),
                     GetBuyWithItem=lambda slot, entry: goods.get(entry, (0, 0)))
        rows = []
        with overridden(shop, **stand), overridden(self.tip, AppendPriceTextLine=lambda *args: rows.append(args)):
            self.tip.SetShopItem(9)
            self.assertEqual((self.tip.lastSlotIndex, self.tip.childrenList), (9, []))
            self.tip.SetShopItem(4)
        self.assertTrue(self.tip.isShopItem)
        self.assertEqual(texts(self.tip)[0], "Fan")
        self.assertIn(localeInfo.TOOLTIP_BUYPRICE % localeInfo.NumberToMoneyString(60000), texts(self.tip))
        self.assertEqual(rows, [(3, MONEY_ITEM), (1200, MONEY_ITEM)])

    def test_exchange_goods_rows(self):
        self.show(FAN)
        held = player.GetItemCountByVnum(MONEY_ITEM)
        cases = [(held, PRICE_ENOUGH), (held + 1, PRICE_SHORT), (1500, PRICE_SHORT if held < 1500 else PRICE_ENOUGH)]
        for price, colour in cases:
            with self.subTest(price=price):
                self.tip.ClearToolTip()
                self.tip.AppendPriceTextLine(price, MONEY_ITEM)
                self.tip.AppendPriceTextLine(price, 0)
                (row, icon, count, name, heldLine) = self.tip.childrenList
                self.assertEqual((count.GetText(), name.GetText(), heldLine.GetText()),
                                 ("%sx " % localeInfo.NumberToStringDotted(price), "Token", " (%d)" % held))
                self.assertEqual((heldLine.recordedColor, count.recordedColor), (colour, self.tip.FONT_COLOR))
                self.assertEqual(self.tip.toolTipHeight, 12 + 37)
                self.assertEqual(row.GetLocalPosition(), ((220 - row.GetWidth()) // 2, 12))
                self.assertEqual(item.GetItemName(), "Token")
        self.assertEqual(localeInfo.NumberToStringDotted(1500), "1.500")

    def test_an_item_the_character_cannot_wear_is_greyed(self):
        self.tip.SetCannotUseItemForceSetDisableColor(True)
        with overridden(player, GetStatus=lambda point: 1):
            self.tip.SetItemToolTip(SWORD)
        self.assertEqual({colour for text, colour in self.lines()}, {self.tip.DISABLE_COLOR})
        self.tip.SetItemToolTip(POTION)
        self.assertEqual(self.lines()[0], ("Red Potion", self.tip.TITLE_COLOR))


class StorageAndTradeEntryPointTest(ItemToolTipTestCase):
    """The readers of the storage, trade and shop modules stand in for slots the server filled."""

    def compose(self, call, module, **readers):
        calls = []

        def record(*args, **kwargs):
            calls.append((args, kwargs))
            self.tip.AppendTextLine("item")
        with overridden(module, **readers), overridden(self.tip, AddItemData=record):
            call()
        return calls

    def storage(self, prefix, vnum):
        return {prefix + "ID": lambda slot: vnum, prefix + "VarekSocket": lambda slot, i: (STONE, 1, 0, 0)[i],
                prefix + "Attribute": lambda slot, i: (item.APPLY_STR, 3) if i == 0 else (0, 0),
                prefix + "Transmutation": lambda slot: FAN}

    def test_safebox_and_mall_items(self):
        import safebox
        readers = dict(self.storage("GetItem", SWORD), GetItemFlags=lambda slot: 4)
        calls = self.compose(lambda: self.tip.SetSafeBoxItem(2), safebox, **readers)
        self.assertEqual(calls, [((SWORD, [STONE, 1, 0, 0], [(item.APPLY_STR, 3)] + [(0, 0)] * 6, 4),
                                  {"transmutation": FAN})])
        self.assertEqual(texts(self.tip), ["item", localeInfo.TOOLTIP_SAFEBOX_CHECKOUT, localeInfo.ZUBRAK_INFO])
        self.assertEqual(self.tip.toolTipHeight, 12 + 17 + 8 + 17 + 5 + 17)
        calls = self.compose(lambda: self.tip.SetMallItem(2), safebox, **self.storage("GetMallItem", SWORD))
        self.assertEqual(len(calls[0][0]), 3)
        self.assertEqual(texts(self.tip)[1], localeInfo.TOOLTIP_MALL_CHECKOUT)

    def test_an_empty_slot_leaves_the_board(self):
        import safebox
        self.tip.AppendTextLine("old")
        calls = self.compose(lambda: self.tip.SetSafeBoxItem(2), safebox, **self.storage("GetItem", 0))
        calls += self.compose(lambda: self.tip.SetMallItem(2), safebox, **self.storage("GetMallItem", 0))
        self.assertEqual((calls, texts(self.tip)), ([], ["old"]))

    def test_both_sides_of_a_trade(self):
        import exchange
        sides = []
        for side, call in (("Self", self.tip.SetExchangeOwnerItem), ("Target", self.tip.SetExchangeTargetItem)):
            readers = {"GetItemVnumFrom" + side: lambda slot: FAN,
                       "GetItemVarekSocketFrom" + side: lambda slot, i: 0,
                       "GetItemAttributeFrom" + side: lambda slot, i: (0, 0),
                       "GetItemTransmutation": lambda slot, which: sides.append(which) or SWORD}
            calls = self.compose(lambda: call(3), exchange, **readers)
            self.assertEqual(calls[0][1], {"transmutation": SWORD})
        self.assertEqual(sides, [1, 0])

    def test_a_secondary_coin_shop_item(self):
        readers = dict(GetItemID=lambda slot: FAN, GetItemPrice=lambda slot: 60000,
                       GetItemVarekSocket=lambda slot, i: 0, GetItemAttribute=lambda slot, i: (0, 0))
        shopFlags = []
        with overridden(shop, **readers):
            with overridden(self.tip, AddItemData=lambda *args: shopFlags.append(self.tip.isShopItem)):
                self.tip.SetShopItemBySecondaryCoin(1)
        self.assertEqual(shopFlags, [True])
        self.assertEqual(texts(self.tip), [localeInfo.TOOLTIP_BUYPRICE % localeInfo.NumberToSecondaryCoinString(60000)])

    def test_an_item_priced_for_the_own_shop(self):
        saved = player.GetItemIndex(player.INVENTORY, 6)
        player.SetItemData(6, SWORD, 1)
        try:
            with overridden(shop, GetPrivateShopItemPrice=lambda window, pos: 5000):
                self.tip.SetPrivateShopBuilderItem(player.INVENTORY, 6, 11)
                self.assertEqual(texts(self.tip)[:2], [localeInfo.TOOLTIP_ANTI_SELL, "Sword"])
        finally:
            player.SetItemData(6, saved, 1 if saved else 0)


class StoneToolTipTest(ItemToolTipTestCase):
    def test_a_stone_kind(self):
        gd.loadItems(records() + [
            gd.itemRecord(28031, "Stone of Might+1", item.ITEM_TYPE_VAREK, item.VAREK_NORMAL,
                          wearFlags=item.WEARABLE_BODY, applies=((item.APPLY_STR, 6),),
                          limits=((item.LIMIT_REAL_TIME_START_FIRST_USE, 3600), (item.LIMIT_TIMER_BASED_ON_WEAR, 1))),
            gd.itemRecord(28032, "Stone+2+x", item.ITEM_TYPE_MATERIAL, 0)])
        try:
            self.tip.SetItemToolTipStone(28031, item.ITEM_ANTIFLAG_SELL)
            self.assertEqual(self.lines(), [
                ("Stone of Might +0 - +4", self.tip.TITLE_COLOR), (localeInfo.TOOLTIP_STR(6), self.tip.POSITIVE_COLOR),
                (localeInfo.TOOLTIP_SOCKET_REFINABLE_ITEM, self.tip.NORMAL_COLOR),
                ("  " + localeInfo.TOOLTIP_ARMOR, self.tip.NORMAL_COLOR),
                (localeInfo.LEFT_TIME + ": " + localeInfo.SecondToDHM(3600), self.tip.NORMAL_COLOR),
                (localeInfo.CANNOT_USE, self.tip.DISABLE_COLOR),
                (localeInfo.NOT_POSSIBLE, self.tip.DISABLE_COLOR),
                (localeInfo.TOOLTIP_ANTIFLAG_SELL, self.tip.DISABLE_COLOR)])
            self.assertTrue(self.tip.IsShow())
            self.tip.ClearToolTip()
            self.tip.SetItemToolTipStone(28032)
            self.assertEqual(texts(self.tip), ["Stone +0 - +4"])
        finally:
            gd.loadItems(records())


class WikiToolTipTest(ItemToolTipTestCase):
    def test_encyclopedia_items(self):
        gd.loadItems(records() + [
            gd.itemRecord(72002, "Later", item.ITEM_TYPE_UNIQUE, 0,
                          limits=((item.LIMIT_LEVEL, 1), (item.LIMIT_REAL_TIME, 86400))),
            gd.itemRecord(72003, "First use", item.ITEM_TYPE_UNIQUE, 0,
                          limits=((item.LIMIT_REAL_TIME_START_FIRST_USE, 86400),))])
        try:
            left = localeInfo.LEFT_TIME + ": " + localeInfo.SecondToDHM(86400)
            cases = [(72002, ["Later", localeInfo.TOOLTIP_ITEM_WEARABLE_JOB, left]),
                     (72003, ["First use", localeInfo.TOOLTIP_ITEM_WEARABLE_JOB]),
                     (FAN, ["Fan", localeInfo.TOOLTIP_INT(10), localeInfo.TOOLTIP_MAX_SP(-10),
                            localeInfo.TOOLTIP_ITEM_WEARABLE_JOB])]
            for vnum, shown in cases:
                with self.subTest(vnum=vnum):
                    self.tip.ClearToolTip()
                    self.tip.SetItemToolTipWiki(vnum)
                    self.assertEqual([text for text in texts(self.tip) if "emoji" not in text], shown)
                    self.assertEqual(self.tip.itemVnum, vnum)
                    self.assertTrue(self.tip.IsShow())
        finally:
            gd.loadItems(records())


class AttributeLineTest(ItemToolTipTestCase):
    def test_attribute_colours(self):
        tip = self.tip
        colour = self.private("GetAttributeColor")
        cases = [((4, 5), tip.SPECIAL_POSITIVE_COLOR), ((5, 5), tip.SPECIAL_POSITIVE_COLOR2),
                 ((6, 5, item.APPLY_PVM_DAMAGE), tip.PVM_DAMAGE_COLOR), ((6, 5, -1), tip.SPECIAL_POSITIVE_COLOR2),
                 ((2, 0), tip.NORMAL_COLOR), ((5, -3), tip.NEGATIVE_COLOR)]
        for args, expected in cases:
            with self.subTest(args=args):
                self.assertEqual(colour(*args), expected)

    def test_attribute_lines(self):
        self.show(FAN)
        attrs = [(item.APPLY_STR, 0), (0, 5), (item.APPLY_DEX, 4), (item.APPLY_EVOLUTION, 3)]
        self.tip.AppendAttributes(attrs)
        self.assertEqual(len(attrs), 4)
        self.assertEqual(self.lines(), [(localeInfo.TOOLTIP_DEX(4), self.tip.SPECIAL_POSITIVE_COLOR)])
        self.assertTrue(self.private("IsAttr")([(0, 0)] * 6 + [(item.APPLY_STR, 0)]))
        self.assertFalse(self.private("IsAttr")(0))


class ItemDataTest(ItemToolTipTestCase):
    def compose(self, vnum, varekSlot=None, attrSlot=None, **kwargs):
        self.tip.ClearToolTip()
        self.tip.AddItemData(vnum, varekSlot or [0, 0, 0, 0], attrSlot or [(0, 0)] * 7, **kwargs)
        return [text for text in texts(self.tip) if "emoji" not in text]

    def test_no_item(self):
        self.tip.AddItemData(0, [0, 0, 0, 0], transmutation=FAN)
        self.assertEqual((self.tip.itemVnum, self.tip.itemTransmutation, texts(self.tip)), (0, FAN, []))
        self.assertFalse(self.tip.IsShow())

    def test_weapons_list_their_power_before_their_bonuses(self):
        with overridden(player, GetStatus=lambda point: 50):
            shown = self.compose(SWORD, [STONE, 0, 0, 0])
        self.assertEqual(shown[:5], ["Sword", localeInfo.TOOLTIP_ITEM_LIMIT_LEVEL % 30,
                                     localeInfo.TOOLTIP_ITEM_ATT_POWER % (12, 16), localeInfo.TOOLTIP_MAX_HP(100),
                                     localeInfo.TOOLTIP_ITEM_WEARABLE_JOB])
        self.assertEqual(shown[5:7], ["Stone of Might", localeInfo.TOOLTIP_STR(5)])
        self.assertTrue(self.tip.IsShow())
        fan = self.compose(FAN, attrSlot=[(0, 0)] * 6 + [(item.APPLY_EVOLUTION, 2)])
        suffix = " |cff78E878(+0)"
        self.assertEqual(fan[1:3], [localeInfo.TOOLTIP_ITEM_MAGIC_ATT_POWER % (13, 17) + suffix,
                                    localeInfo.TOOLTIP_ITEM_ATT_POWER % (25, 35) + suffix])

    def test_armour_and_the_look_item(self):
        shown = self.compose(ARMOUR, transmutation=FAN)
        import uiScriptLocale
        self.assertEqual(shown, ["Plate", localeInfo.TOOLTIP_ITEM_DEF_GRADE % (100 + 20),
                                 localeInfo.TOOLTIP_ITEM_MAGIC_DEF_POWER % 10, localeInfo.TOOLTIP_MAX_HP(20),
                                 "[ " + uiScriptLocale.CHANGELOOK_TRANSMUTATION_TITLE + " ]", "Fan",
                                 localeInfo.TOOLTIP_ITEM_WEARABLE_JOB])

    def test_a_sash_with_an_absorbed_armour(self):
        shown = self.compose(SASH, [25, ARMOUR, 0, 0], [(item.APPLY_STR, 40)] + [(0, 0)] * 6)
        self.assertEqual(
            shown, [
                "Sash", localeInfo.ACCE_ABSORB_CHANCE %
                25, localeInfo.TOOLTIP_ITEM_DEF_GRADE %
                (25 + 5), localeInfo.TOOLTIP_ITEM_MAGIC_DEF_POWER %
                3, localeInfo.TOOLTIP_MAX_HP(5), localeInfo.TOOLTIP_STR(10), localeInfo.TOOLTIP_ITEM_WEARABLE_JOB])
        self.assertEqual(self.compose(SASH, [20, 0, 0, 0], [(item.APPLY_STR, 40)] + [(0, 0)] * 6),
                         ["Sash", localeInfo.ACCE_ABSORB_CHANCE % 20, localeInfo.TOOLTIP_STR(40),
                          localeInfo.TOOLTIP_ITEM_WEARABLE_JOB])

    def test_kinds_and_their_sections(self):
        cases = [
            (POTION, [0, 0, 0, 0], ["Red Potion", localeInfo.TOOLTIP_POTION_PLUS_HP_POINT % 200]),
            (PICK, [20, 0, 0, 0], ["Pickaxe", localeInfo.TOOLTIP_PICK_LEVEL % 1, localeInfo.TOOLTIP_PICK_EXP % (20, 20),
                                   localeInfo.TOOLTIP_PICK_UPGRADE1, localeInfo.TOOLTIP_PICK_UPGRADE2,
                                   localeInfo.TOOLTIP_PICK_UPGRADE3]),
            (FISH, [1234, 0, 0, 0], ["Carp", localeInfo.TOOLTIP_FISH_LEN % 12.34]),
            (STONE, [0, 0, 0, 0], ["Stone of Might", localeInfo.TOOLTIP_STR(5), localeInfo.TOOLTIP_DEX(0),
                                   localeInfo.TOOLTIP_SOCKET_REFINABLE_ITEM,
                                   "  " + localeInfo.TOOLTIP_ARMOR + "  " + localeInfo.TOOLTIP_WEAPON]),
            (MONEY_ITEM, [0, 0, 0, 0], ["Token"]),
        ]
        for vnum, varekSlot, shown in cases:
            with self.subTest(vnum=vnum):
                self.assertEqual(self.compose(vnum, varekSlot), shown)

    def test_an_accessory_with_its_ore(self):
        import constInfo
        with overridden(constInfo, GET_ACCESSORY_MATERIAL_VNUM=lambda vnum, subType: ORE):
            shown = self.compose(BRACELET, [1, 1, 600, 0])
        self.assertEqual(shown, ["Bracelet", localeInfo.TOOLTIP_MAX_HP(20), localeInfo.TOOLTIP_STR(10),
                                 localeInfo.TOOLTIP_ITEM_WEARABLE_JOB, "Ore", localeInfo.TOOLTIP_MAX_HP(2),
                                 localeInfo.TOOLTIP_STR(1), localeInfo.LEFT_TIME + ": " + localeInfo.SecondToDHM(600)])

    def test_refine_preview_opens_the_broken_stone(self):
        calls = []
        with overridden(self.tip, AddItemData=lambda *args: calls.append(args)):
            self.tip.AddRefineItemData(SWORD, [28960, STONE, 28960, 0])
        self.assertEqual(calls, [(SWORD, [1, STONE, 1, 0], 0)])

    def test_limit_timers_of_the_item_itself(self):
        gd.loadItems(records() + [gd.itemRecord(72004, "Timers", item.ITEM_TYPE_MATERIAL, 0,
                                                limits=((item.LIMIT_REAL_TIME_START_FIRST_USE, 60),
                                                        (item.LIMIT_TIMER_BASED_ON_WEAR, 1)))])
        try:
            self.assertEqual(self.compose(72004), ["Timers", localeInfo.LEFT_TIME + ": " + localeInfo.SecondToDHM(60),
                                                   localeInfo.CANNOT_USE])
        finally:
            gd.loadItems(records())


class TitleTest(ItemToolTipTestCase):
    def title(self, vnum, varekSlot=(0, 0, 0, 0), attrSlot=0):
        self.tip.ClearToolTip()
        self.show(vnum)
        self.private("SetItemTitle")(vnum, list(varekSlot) if varekSlot else 0, attrSlot)
        return self.lines()

    def test_titles(self):
        tip = self.tip
        evolution = [(0, 0)] * 6
        cases = [
            ((FAN,), [("Fan", tip.TITLE_COLOR)]),
            ((FAN, (0, 0, 0, 0), [(item.APPLY_STR, 0)] + [(0, 0)] * 6), [("Fan", tip.SPECIAL_TITLE_COLOR)]),
            ((FAN, (0, 0, 0, 0), evolution + [(item.APPLY_EVOLUTION, 3)]),
             [(localeInfo.EVOLUTION_RARITY_3 + " Fan", tip.YELLOW_COLOR)]),
            ((FAN, (0, 0, 0, 0), evolution + [(item.APPLY_EVOLUTION, 8)]), []),
            ((70103, (101, 0, 0, 0)), [("Wolf Mask", tip.TITLE_COLOR)]),
            ((70103, 0), [("Mask", tip.TITLE_COLOR)]),
            ((70108,), [("Other", tip.TITLE_COLOR)]),
        ]
        gd.loadMobs([gd.mobRecord(101, "Wolf")])
        gd.loadItems(records() + [gd.itemRecord(70103, "Mask"), gd.itemRecord(70108, "Other")])
        try:
            for args, lines in cases:
                with self.subTest(args=args):
                    self.assertEqual(self.title(*args), lines)
        finally:
            gd.loadItems(records())

    def test_the_stone_title_of_the_target_board(self):
        self.tip.isStone = True
        self.assertEqual(self.title(STONE), [("Stone of Might +0 - +4", self.tip.TITLE_COLOR)])
        self.tip.isStone = False
        self.assertEqual(self.title(STONE), [("Stone of Might", self.tip.TITLE_COLOR)])


class HintTest(ItemToolTipTestCase):
    def test_chest_contents_hints(self):
        answers = {(FAN, True): False, (FAN, False): False, (SWORD, True): True, (SWORD, False): True,
                   (POTION, True): False, (POTION, False): True}
        cases = [(FAN, []), (SWORD, [localeInfo.CHEST_DROP_INFO, localeInfo.CHEST_BASE_DROP_INFO]),
                 (POTION, [localeInfo.CHEST_BASE_DROP_INFO])]
        with overridden(item, HasDropInfo=lambda vnum, isChest: answers[(vnum, bool(isChest))]):
            for vnum, shown in cases:
                with self.subTest(vnum=vnum):
                    self.tip.ClearToolTip()
                    self.tip.AppendChestDropInfo(vnum)
                    self.assertEqual(texts(self.tip), shown)
                    self.assertEqual(self.tip.toolTipHeight, 12 + len(shown) * (8 + 17))

    def test_the_preview_hint(self):
        self.tip.AppendRenderTargetInfo(MONEY_ITEM)
        self.assertEqual(self.tip.toolTipHeight, 12)
        self.tip.AppendRenderTargetInfo(SASH)
        self.assertEqual((self.tip.toolTipHeight, texts(self.tip)), (12 + 8, []))
        self.tip.IsRenderTarget = True
        self.tip.AppendRenderTargetInfo(SASH)
        self.assertEqual(texts(self.tip), [localeInfo.TOOLTIP_RENDER_TARGET])


class AdditionalTipsTest(ItemToolTipTestCase):
    class Interface(object):
        def __init__(self, special=False, safebox=False, page=0):
            self.special, self.safebox, self.page = special, safebox, page

        def SpecialInventoryIsShow(self):
            return self.special

        def SpecialInventoryPage(self):
            return self.page

        def SafeboxIsShow(self):
            return self.safebox

    def tips(self, vnum, window_type=player.INVENTORY, slotIndex=3, interface=None, trading=0, count=1, **kwargs):
        import constInfo
        import exchange
        self.tip.ClearToolTip()
        self.tip.itemVnum = vnum
        with overridden(constInfo, GetInterfaceInstance=lambda: interface), \
                overridden(exchange, isTrading=lambda: trading), \
                overridden(player, GetItemCount=lambda window, slot: count):
            self.tip.AdditionalTips(window_type, vnum, [0, 0, 0, 0], slotIndex, **kwargs)
        return texts(self.tip)

    def test_no_item_and_windows_that_are_not_the_players(self):
        self.assertEqual(self.tips(0), [])
        self.assertEqual(self.tips(SWORD, player.SAFEBOX, srv_antiflag=0),
                         [localeInfo.NOT_POSSIBLE, localeInfo.TOOLTIP_ANTIFLAG_SELL])
        self.assertEqual(self.tips(FAN, srv_antiflag=item.ITEM_ANTIFLAG_DROP),
                         [localeInfo.NOT_POSSIBLE, localeInfo.TOOLTIP_ANTIFLAG_DROP])

    def test_hints_for_the_players_items(self):
        self.tip.IsInventory = True
        self.assertEqual(self.tips(FAN, interface=self.Interface(safebox=True)),
                         [localeInfo.ZUBRAK_INFO, localeInfo.TOOLTIP_SAFEBOX_CHECKIN])
        self.assertEqual(self.tips(FAN, interface=self.Interface(safebox=True), trading=1),
                         [localeInfo.ZUBRAK_INFO, localeInfo.MOVE_EXCHANGE_WINDOW])
        self.assertEqual(self.tips(FAN), [localeInfo.ZUBRAK_INFO])

    def test_the_split_hint_for_a_stack(self):
        import constInfo
        split = localeInfo.TOOLTIP_TIPS_SPLIT_ITEM.format(constInfo.Emoji("icon\\emoji\\key_shift.png"),
                                                          constInfo.Emoji("icon\\emoji\\key_lclick.png"))
        gd.loadItems(records() + [gd.itemRecord(8000, "Arrow", item.ITEM_TYPE_MATERIAL, 0)])
        try:
            with overridden(item, IsFlag=lambda flag: flag == item.ITEM_FLAG_STACKABLE):
                self.assertEqual(self.tips(8000, count=20), [split])
                self.assertEqual(self.tips(8000, count=1), [])
                self.assertIn("|Eicon\\emoji\\key_shift.png|e", split)
        finally:
            gd.loadItems(records())

    def test_the_sample_data_holds_the_pictures_of_the_tooltips_emoticons(self):
        import re
        path = os.path.join(sampletexts.CHECKOUT, "tools", "sampledata")
        sys.path.insert(0, path)
        try:
            import sample_images
        finally:
            sys.path.remove(path)
        pictures = set(sample_images.item_tooltip_pictures())

        def found(name):
            # The text renderer's look-up: under "icon/", then "icon/emoji/", then as given,
            # with ".png" added to a bare name; pack names take forward slashes.
            name = name.replace("\\", "/")
            name = name if name.endswith(".png") else name + ".png"
            return any(folder + name in pictures for folder in ("icon/", "icon/emoji/", ""))
        gd.loadItems(records() + [gd.itemRecord(8000, "Arrow", item.ITEM_TYPE_MATERIAL, 0)])
        try:
            with overridden(item, IsFlag=lambda flag: flag == item.ITEM_FLAG_STACKABLE):
                shown = self.tips(8000, count=20)
        finally:
            gd.loadItems(records())
        shown += list(uiToolTip.ItemToolTip.CHARACTER_NAMES) + ["|Eemoji/female|e", "|Eemoji/male|e"]
        emoticons = [name for text in shown for name in re.findall(r"\|E(.*?)\|e", text)]
        self.assertGreater(len(emoticons), 2)
        for name in emoticons:
            with self.subTest(name=name):
                self.assertTrue(found(name), name)

    def test_the_game_masters_numbers(self):
        import chr
        with overridden(chr, IsGameMaster=lambda index: 1):
            shown = self.tips(FAN)
        self.assertEqual(shown, ["Vnum: %d" % FAN, "Type: %d SubType: %d" % (item.ITEM_TYPE_WEAPON, item.WEAPON_FAN),
                                 "Socket: 0,0,0,0"])


class AcceValueTest(ItemToolTipTestCase):
    def test_the_share_a_sash_passes_on(self):
        cases = [((0, 25), 0), ((None, 25), 0), ((7, 25), 2), ((3, 50), 2), ((100, 25), 25), ((30, 25), 8),
                 ((10, 5), 1), ((49, 1), 1), ((5, 0), 1), ((-1, 25), 0), ((-2, 25), -1), ((-10, 25), -3),
                 ((-5, 0), 0), ((-10, 20), -2), ((55, 25), 14)]
        for (value, share), result in cases:
            with self.subTest(value=value, share=share):
                self.assertEqual(self.tip.CalcAcceValue(value, share), result)
        self.assertEqual(self.tip.CalcAcceValue(value=30, abs=25), 8)


class SashResultTest(ItemToolTipTestCase):
    def setUp(self):
        super().setUp()
        self.saved = player.GetItemIndex(player.INVENTORY, 9)
        player.SetItemData(9, SASH, 1)

    def tearDown(self):
        player.SetItemVarekSocket(player.INVENTORY, 9, acce.ABSORBED_SOCKET, 0)
        player.SetItemData(9, self.saved, 1 if self.saved else 0)
        super().tearDown()

    def result(self, triple, absorbed):
        player.SetItemVarekSocket(player.INVENTORY, 9, acce.ABSORBED_SOCKET, absorbed)
        with overridden(acce, GetResultItem=lambda: triple):
            self.tip.SetAcceResultItem(9)
        return texts(self.tip)

    def test_no_result_keeps_the_board(self):
        self.tip.AppendTextLine("old")
        self.assertEqual(self.result((0, 0, 0), 0), ["old"])

    def test_an_absorbed_armour(self):
        shown = self.result((SASH, 20, 20), ARMOUR)
        self.assertEqual(shown[:2], ["Sash", localeInfo.ACCE_ABSORB_CHANCE % 20])
        self.assertIn(localeInfo.TOOLTIP_ITEM_DEF_GRADE % 24, shown)
        self.assertIn(localeInfo.TOOLTIP_ITEM_MAGIC_DEF_POWER % 2, shown)
        self.assertIn(localeInfo.TOOLTIP_MAX_HP(4), shown)
        self.assertTrue(self.tip.IsShow())

    def test_the_absorption_window_result(self):
        player.SetItemVarekSocket(player.INVENTORY, 9, acce.ABSORPTION_SOCKET, 25)
        saved = player.GetItemIndex(player.INVENTORY, 10)
        player.SetItemData(10, ARMOUR, 1)
        player.SetItemAttribute(player.INVENTORY, 10, 5, item.APPLY_STR, 40)
        player.SetItemAttribute(player.INVENTORY, 10, 6, item.APPLY_DEX, -1)
        try:
            self.tip.SetAcceResultAbsItem(9, 10)
            self.assertEqual(self.lines()[1:], [
                (localeInfo.ACCE_ABSORB_CHANCE % 25, self.tip.CONDITION_COLOR),
                (localeInfo.TOOLTIP_ITEM_DEF_GRADE % (25 + 5), self.tip.POSITIVE_COLOR),
                (localeInfo.TOOLTIP_ITEM_MAGIC_DEF_POWER % 3, self.tip.POSITIVE_COLOR),
                (localeInfo.TOOLTIP_MAX_HP(5), self.tip.POSITIVE_COLOR),
                (localeInfo.TOOLTIP_STR(10), self.tip.SPECIAL_POSITIVE_COLOR2),
                (localeInfo.TOOLTIP_ITEM_WEARABLE_JOB, self.tip.NORMAL_COLOR),
                (" " + " ".join(uiToolTip.ItemToolTip.CHARACTER_NAMES), self.tip.NORMAL_COLOR)])
            self.assertEqual(self.lines()[0][0], "Sash")
            self.assertTrue(self.tip.IsShow())
            self.tip.ClearToolTip()
            self.tip.AppendTextLine("old")
            self.tip.SetAcceResultAbsItem(9, 11)
            self.assertEqual(texts(self.tip), ["old"])
        finally:
            player.SetItemAttribute(player.INVENTORY, 10, 5, 0, 0)
            player.SetItemAttribute(player.INVENTORY, 10, 6, 0, 0)
            player.SetItemVarekSocket(player.INVENTORY, 9, acce.ABSORPTION_SOCKET, 0)
            player.SetItemData(10, saved, 1 if saved else 0)

    def test_an_absorbed_fan_lists_magic_first(self):
        shown = self.result((SASH, 11, 25), FAN)
        self.assertEqual(shown[1], localeInfo.ACCE_ABSORB_CHANCE2 % (11, 25))
        # Each value is scaled on its own: 8, 12 and 5 give 2, 3 and 1; 20 and 30 give 5 and 8.
        magic = localeInfo.TOOLTIP_ITEM_MAGIC_ATT_POWER % (2 + 1, 3 + 1)
        power = localeInfo.TOOLTIP_ITEM_ATT_POWER % (5 + 1, 8 + 1)
        self.assertLess(shown.index(magic), shown.index(power))
        self.assertIn(localeInfo.TOOLTIP_MAX_SP(-3), shown)
        with overridden(app, USE_ACCE_ABSORB_WITH_NO_NEGATIVE_BONUS=1):
            self.assertNotIn(localeInfo.TOOLTIP_MAX_SP(-3), self.result((SASH, 11, 25), FAN))


if __name__ == "__main__":
    unittest.main()


class SpecialItemTest(ItemToolTipTestCase):
    """The money bag, the books and the affect potions have tooltips of their own."""

    POTION_VNUM = 71200

    def setUp(self):
        super().setUp()
        import chr
        self.affect = chr.AFFECT_TATLI
        gd.loadItems(records() + [
            gd.itemRecord(50026, "Money Bag", item.ITEM_TYPE_GIFTBOX, 0),
            gd.itemRecord(50300, "Skill Book", item.ITEM_TYPE_SKILLBOOK, 0),
            gd.itemRecord(70037, "Forget Book", item.ITEM_TYPE_SKILLFORGET, 0),
            gd.itemRecord(70055, "Forget Book II", item.ITEM_TYPE_SKILLFORGET, 0),
        ])

    def tearDown(self):
        gd.loadItems(records())
        super().tearDown()

    def compose(self, vnum, varekSlot):
        self.tip.ClearToolTip()
        self.tip.AddItemData(vnum, varekSlot, 0)
        return [text for text in texts(self.tip) if "emoji" not in text]

    def loadPotion(self, affect, mainType, duration):
        gd.loadItems(records() + [gd.itemRecord(self.POTION_VNUM, "Sweet", item.ITEM_TYPE_USE, item.USE_AFFECT,
                                                values=(affect, mainType, 7, duration))])

    def test_money_bag_names_its_money(self):
        cases = [([1500, 0, 0, 0], "Money Bag " + localeInfo.NumberToMoneyString(1500)),
                 ([0, 0, 0, 0], "Money Bag"), (0, "Money Bag")]
        for varekSlot, title in cases:
            with self.subTest(varekSlot=varekSlot):
                self.assertEqual(self.compose(50026, varekSlot), [title])
                self.assertTrue(self.tip.IsShow())

    def test_books_take_the_skill_name_or_their_own(self):
        import skill
        with overridden(skill, GetSkillName=lambda index: "Slash"):
            self.assertEqual(self.compose(50300, [3, 0, 0, 0]), ["Slash " + localeInfo.TOOLTIP_SKILLBOOK_NAME])
            self.assertEqual(self.compose(50300, [0, 0, 0, 0]), ["Skill Book"])
            self.assertEqual(self.compose(50300, 0), ["Skill Book"])
            for vnum, name in ((70037, "Forget Book"), (70055, "Forget Book II")):
                with self.subTest(vnum=vnum):
                    self.assertEqual(self.compose(vnum, [3, 0, 0, 0])[:1],
                                     ["Slash " + localeInfo.TOOLTIP_SKILL_FORGET_BOOK_NAME])
                    self.assertEqual(self.compose(vnum, 0)[:1], [name])

    def test_affect_potion_durations(self):
        main = localeInfo.TOOLTIP_MAX_HP(7)
        extras = [localeInfo.TOOLTIP_APPLY_ATTBONUS_MONSTER(5), localeInfo.TOOLTIP_MOV_SPEED(10)]
        time = localeInfo.TOOLTIP_POTION_TIME
        cases = [(0, []),
                 (90, [time + "1" + localeInfo.TOOLTIP_POTION_MIN + " 30" + localeInfo.TOOLTIP_POTION_SEC]),
                 (120, [time + "2" + localeInfo.TOOLTIP_POTION_MIN]),
                 (45, [time + " 45" + localeInfo.TOOLTIP_POTION_SEC]),
                 (7776000, [time + "129600" + localeInfo.TOOLTIP_POTION_MIN]),
                 (7776001, [localeInfo.UNLIMITED_AFFECT])]
        for duration, tail in cases:
            with self.subTest(duration=duration):
                self.loadPotion(self.affect, item.APPLY_MAX_HP, duration)
                self.assertEqual(self.compose(self.POTION_VNUM, [0, 0, 0, 0]), ["Sweet", main] + extras + tail)
        self.assertEqual([colour for (text, colour) in self.lines()[1:4]], [self.tip.POSITIVE_COLOR] * 3)

    def test_affect_potion_without_main_bonus_has_no_empty_line(self):
        self.loadPotion(self.affect, 0, 0)
        self.assertEqual(self.compose(self.POTION_VNUM, [0, 0, 0, 0]),
                         ["Sweet", localeInfo.TOOLTIP_APPLY_ATTBONUS_MONSTER(5), localeInfo.TOOLTIP_MOV_SPEED(10)])

    def test_other_affects_and_the_switch_take_the_general_path(self):
        self.loadPotion(1, item.APPLY_MAX_HP, 0)
        self.assertNotIn(localeInfo.TOOLTIP_APPLY_ATTBONUS_MONSTER(5), self.compose(self.POTION_VNUM, [0, 0, 0, 0]))
        self.loadPotion(self.affect, item.APPLY_MAX_HP, 0)
        with overridden(app, QEL_ENABLE_AFFECT_POTION=0):
            shown = self.compose(self.POTION_VNUM, [0, 0, 0, 0])
        self.assertEqual(shown[0], "Sweet")
        self.assertNotIn(localeInfo.TOOLTIP_APPLY_ATTBONUS_MONSTER(5), shown)


class ItemKindSectionTest(ItemToolTipTestCase):
    """The sections of the tools, tickets, potions, unique, usable, quest and dragon-soul items."""

    LOTTERY, BLEND, UNIQUE, MALL_UNIQUE = 50001 + 100, 50821, 72010, 72011
    COUNTED, BIG_COUNTED, SPECIAL, CHARGE_PER, CHARGE_FIX = 27989, 50004, 71300, 71301, 71302
    WARP, QUEST, TIMED_QUEST, TITLE, DRAGON_SOUL = 22000, 30001, 30002, 200116, 110436

    def setUp(self):
        super().setUp()
        gd.loadItems(records() + [
            gd.itemRecord(self.LOTTERY, "Ticket", item.ITEM_TYPE_LOTTERY, 0),
            gd.itemRecord(self.BLEND, "Blend", item.ITEM_TYPE_BLEND, 0),
            gd.itemRecord(self.UNIQUE, "Charm", item.ITEM_TYPE_UNIQUE, 0, values=(0, 0, 2)),
            gd.itemRecord(self.MALL_UNIQUE, "Mall Charm", item.ITEM_TYPE_UNIQUE, 0, values=(0, 0, 1)),
            gd.itemRecord(self.COUNTED, "Lamp", item.ITEM_TYPE_USE, 0),
            gd.itemRecord(self.BIG_COUNTED, "Lantern", item.ITEM_TYPE_USE, 0),
            gd.itemRecord(self.SPECIAL, "Special", item.ITEM_TYPE_USE, item.USE_SPECIAL, values=(0, 0, 1)),
            gd.itemRecord(self.CHARGE_PER, "Charger", item.ITEM_TYPE_USE, item.USE_TIME_CHARGE_PER, values=(10,)),
            gd.itemRecord(self.CHARGE_FIX, "Fixed Charger", item.ITEM_TYPE_USE, item.USE_TIME_CHARGE_FIX,
                          values=(20,)),
            gd.itemRecord(71001, "Elixir", item.ITEM_TYPE_USE, item.USE_AFFECT, values=(0, item.APPLY_MAX_HP, 5)),
            gd.itemRecord(self.WARP, "Scroll", item.ITEM_TYPE_USE, 0),
            gd.itemRecord(self.QUEST, "Letter", item.ITEM_TYPE_QUEST, 0),
            gd.itemRecord(self.TIMED_QUEST, "Old Letter", item.ITEM_TYPE_QUEST, 0,
                          limits=((item.LIMIT_REAL_TIME, 60), (item.LIMIT_REAL_TIME, 60))),
            gd.itemRecord(self.TITLE, "Title", item.ITEM_TYPE_QUEST, 0, values=(4, 0, 0, 30)),
            gd.itemRecord(self.TITLE + 9, "Not a title", item.ITEM_TYPE_QUEST, 0, values=(4, 0, 0, 30)),
            gd.itemRecord(self.DRAGON_SOUL, "Dragon Stone", item.ITEM_TYPE_DS, 0),
        ])
        self.strength = overridden(localeInfo, DRAGON_SOUL_STRENGTH=lambda n: "strength %d" % n,
                                   TOOLTIP_TIME_CHARGER_PER=lambda n: "per %d" % n,
                                   TOOLTIP_TIME_CHARGER_FIX=lambda n: "fix %d" % n,
                                   TOOLTIP_MEMORIZED_POSITION="%s at %d, %d")
        self.strength.__enter__()

    def tearDown(self):
        self.strength.__exit__(None, None, None)
        gd.loadItems(records())
        super().tearDown()

    def compose(self, vnum, varekSlot, attrSlot=0):
        self.tip.ClearToolTip()
        self.tip.AddItemData(vnum, varekSlot, attrSlot)
        return [text for text in texts(self.tip) if "emoji" not in text]

    def test_tools_tickets_and_fish(self):
        time = localeInfo.TOOLTIP_POTION_TIME
        cases = [
            (PICK, 0, ["Pickaxe"]),
            (ROD, 0, ["Rod"]),
            (FISH, 0, ["Carp"]),
            (self.LOTTERY, 0, ["Ticket"]),
            (self.LOTTERY, [1234, 3, 0, 0], ["Ticket", localeInfo.TOOLTIP_LOTTERY_STEP_NUMBER % 3,
                                             localeInfo.TOOLTIP_LOTTO_NUMBER % 1234]),
            (self.BLEND, 0, ["Blend", "BLEND_POTION_NO_INFO"]),
            (self.BLEND, [item.APPLY_STR, 4, 0, 0], ["Blend", localeInfo.TOOLTIP_STR(4),
                                                     localeInfo.BLEND_POTION_NO_TIME]),
            (self.BLEND, [item.APPLY_STR, 4, 60, 0], ["Blend", localeInfo.TOOLTIP_STR(4),
                                                      time + "1" + localeInfo.TOOLTIP_POTION_MIN]),
            (self.BLEND, [item.APPLY_STR, 4, 45, 0], ["Blend", localeInfo.TOOLTIP_STR(4),
                                                      time + " 45" + localeInfo.TOOLTIP_POTION_SEC]),
            (STONE, 0, ["Stone of Might", localeInfo.TOOLTIP_STR(5), localeInfo.TOOLTIP_DEX(0),
                        localeInfo.TOOLTIP_SOCKET_REFINABLE_ITEM,
                        "  " + localeInfo.TOOLTIP_ARMOR + "  " + localeInfo.TOOLTIP_WEAPON]),
        ]
        for vnum, varekSlot, shown in cases:
            with self.subTest(vnum=vnum, varekSlot=varekSlot):
                self.assertEqual(self.compose(vnum, varekSlot), shown)

    def test_unique_items_and_their_time(self):
        def left(seconds):
            return localeInfo.LEFT_TIME + ": " + localeInfo.SecondToDHM(seconds)
        self.assertEqual(self.compose(self.UNIQUE, 0), ["Charm"])
        self.assertEqual(self.compose(self.UNIQUE, [0, 0, 0, 120]), ["Charm", left(120 * 60)])
        self.assertEqual(self.compose(self.MALL_UNIQUE, [0, 0, 0, NOW + 600]), ["Mall Charm", left(600)])
        self.assertEqual(self.compose(TIMED, [NOW + 60, 0, 0, 999]), ["Hourglass", left(60)])

    def test_usable_items_by_number_and_time(self):
        rest = localeInfo.TOOLTIP_REST_USABLE_COUNT
        cases = [
            (self.COUNTED, [2, 0, 0, 0], ["Lamp", rest % 4]),
            (self.COUNTED, [6, 0, 0, 0], ["Lamp", rest % 0]),
            (self.COUNTED, [8, 0, 0, 0], ["Lamp", rest % -2]),
            (self.COUNTED, 0, ["Lamp"]),
            (self.BIG_COUNTED, [3, 0, 0, 0], ["Lantern", rest % 7]),
            (self.SPECIAL, [0, 0, 0, NOW + 600], ["Special", localeInfo.LEFT_TIME + ": "
                                                  + localeInfo.SecondToDHM(600)]),
            (self.CHARGE_PER, [0, 0, 0, 0], ["Charger", "per 10"]),
            (self.CHARGE_PER, [0, 0, 30, 0], ["Charger", "per 30"]),
            (self.CHARGE_FIX, [0, 0, 0, 0], ["Fixed Charger", "fix 20"]),
            (71001, [0, 0, 0, 0], ["Elixir"]),
        ]
        for vnum, varekSlot, shown in cases:
            with self.subTest(vnum=vnum, varekSlot=varekSlot):
                self.assertEqual(self.compose(vnum, varekSlot), shown)

    def test_automatic_potions_show_their_state(self):
        import constInfo
        with overridden(constInfo, IS_AUTO_POTION=lambda vnum: vnum in (self.COUNTED + 1, self.WARP)):
            gd.loadItems(records() + [gd.itemRecord(self.COUNTED + 1, "Auto", item.ITEM_TYPE_USE, 0),
                                      gd.itemRecord(self.WARP, "Scroll", item.ITEM_TYPE_USE, 0)])
            self.assertEqual(self.compose(self.COUNTED + 1, [1, 0, 0, 0]),
                             ["Auto", "(%s)" % localeInfo.TOOLTIP_AUTO_POTION_USING])
            self.assertEqual(self.lines()[1][1], self.tip.SPECIAL_POSITIVE_COLOR)
            height = self.tip.toolTipHeight
            self.assertEqual(self.compose(self.COUNTED + 1, [0, 0, 0, 0]), ["Auto"])
            self.assertEqual(self.tip.toolTipHeight, height - 17)
            self.assertEqual(
                self.compose(
                    self.WARP, [
                        1, 1, 0, 0]), [
                    "Scroll", "(%s)" %
                    localeInfo.TOOLTIP_AUTO_POTION_USING])

    def test_warp_scrolls_show_the_stored_position(self):
        import background
        import dbg
        errors = []
        maps = {"known_map": ("known_map", 100000, 200000), "": ("", 0, 0)}
        chosen = ["known_map"]
        with overridden(background, GlobalPositionToMapInfo=lambda x, y: maps[chosen[0]]), \
                overridden(localeInfo, MINIMAP_ZONE_NAME_DICT={"known_map": "Known"}), \
                overridden(dbg, TraceError=errors.append), overridden(app, ENABLE_ATLAS_MARK_ON_WARP_SCROLLS=0):
            self.assertEqual(self.compose(self.WARP, [0, 250000, 0, 0]), ["Scroll"])
            self.assertEqual(self.compose(self.WARP, [150099, 250000, 0, 0]), ["Scroll", "Known at 500, 500"])
            chosen[0] = ""
            self.assertEqual(self.compose(self.WARP, [150099, 250000, 0, 0]),
                             ["Scroll", localeInfo.TOOLTIP_MEMORIZED_POSITION_ERROR % (1500, 2500)])
        self.assertEqual(errors, ["NOT_EXIST_IN_MINIMAP_ZONE_NAME_DICT: "])

    def test_quest_and_title_items(self):
        bonus = [self.tip.GetAffectString(bonusType, 25) for bonusType in
                 (item.APPLY_ATTBONUS_MONSTER, item.APPLY_ATTBONUS_STONE, item.APPLY_ATTBONUS_BOSS)]
        with overridden(app, QEL_ENABLE_TITLE_SYSTEM=1):
            self.assertEqual(self.compose(self.TITLE, 0), ["Title"] + bonus + [localeInfo.TITLE_SYSTEM_DURATION % 30])
            self.assertEqual(self.lines()[1][1], self.tip.POSITIVE_COLOR)
            self.assertEqual(self.compose(self.TITLE + 9, 0), ["Not a title"])
        with overridden(app, QEL_ENABLE_TITLE_SYSTEM=0):
            self.assertEqual(self.compose(self.TITLE, 0), ["Title"])
        left = localeInfo.LEFT_TIME + ": " + localeInfo.SecondToDHM(60)
        self.assertEqual(self.compose(self.TIMED_QUEST, [NOW + 60, 0, 0, 0]), ["Old Letter", left, left])
        self.assertEqual(self.compose(self.QUEST, 0), ["Letter"])

    def test_dragon_soul_information(self):
        info = self.private("DragonSoulInfoString")
        cases = {110000: localeInfo.DRAGON_SOUL_STEP_LEVEL1 + " strength 0",
                 110436: localeInfo.DRAGON_SOUL_STEP_LEVEL5 + " strength 3",
                 110590: "", 7: localeInfo.DRAGON_SOUL_STEP_LEVEL1 + " strength 0"}
        for vnum, text in cases.items():
            with self.subTest(vnum=vnum):
                self.assertEqual(info(vnum), text)
        self.assertEqual(self.compose(self.DRAGON_SOUL, 0, [(item.APPLY_STR, 3)] + [(0, 0)] * 6), [
                         "Dragon Stone", localeInfo.DRAGON_SOUL_STEP_LEVEL5 + " strength 3", localeInfo.TOOLTIP_STR(3)])


class MapImageTest(ItemToolTipTestCase):
    """The atlas picture of a warp scroll's map, with the way-point mark on the stored spot."""

    def append(self, size, pos, base=(0, 0), mapSize=(4, 4), exists=True, width=300):
        import background
        import pack
        (imageWidth, imageHeight) = size
        geometry = ("a_map",) + mapSize if mapSize != (0, 0) else ("", 0, 0)
        self.tip.toolTipWidth = width
        with overridden(pack, Exist=lambda name: exists), \
                overridden(background, GlobalPositionToSizeInfo=lambda x, y: geometry), \
                overridden(ui.ExpandedImageBox, GetWidth=lambda box: imageWidth, GetHeight=lambda box: imageHeight):
            self.tip.AppendMapImage("a_map", pos, base)
        return [child for child in self.tip.childrenList if isinstance(child, (ui.ExpandedImageBox, ui.AniImageBox))]

    def test_mark_positions_and_growth(self):
        cases = [((256, 256), (51200, 51200), (0, 0), (113, 113)),
                 ((256, 256), (1000, 2000), (1000, 2000), (-15, -15)),
                 ((600, 600), (51200, 51200), (0, 0), (285, 285))]
        for size, pos, base, markAt in cases:
            with self.subTest(size=size, pos=pos):
                self.tip.ClearToolTip()
                height = self.tip.toolTipHeight
                (atlas, mark) = self.append(size, pos, base)
                self.assertEqual(mark.GetLocalPosition(), markAt)
                self.assertEqual(self.tip.toolTipHeight, height + size[1])

    def test_a_missing_picture_or_an_unknown_map(self):
        height = self.tip.toolTipHeight
        self.assertEqual(self.append((256, 256), (51200, 51200), exists=False), [])
        self.assertEqual(self.tip.toolTipHeight, height)
        shown = self.append((256, 256), (51200, 51200), mapSize=(0, 0))
        self.assertEqual([type(child) for child in shown], [ui.ExpandedImageBox])
        self.assertEqual(self.tip.toolTipHeight, height + 256)

    def test_two_pictures_stack(self):
        self.append((256, 100), (51200, 51200))
        pictures = self.append((256, 100), (51200, 51200))
        atlases = [child for child in pictures if isinstance(child, ui.ExpandedImageBox)]
        self.assertEqual([atlas.GetLocalPosition()[1] for atlas in atlases], [12, 112])


class HeadTest(ItemToolTipTestCase):
    """Hair-style pictures and the hints under an item's descriptions."""

    def test_hair_numbers_and_their_pictures(self):
        quest = "d:/quor vuva/item/quest/%d.tga"
        icon = "icon/hair/%d.sub"
        cases = [(73000, None), (74000, None), (75000, None), (76000, None), (47000, None),
                 (45001, icon % 45001), (45500, icon % 45500), (73001, quest % 73001), (74001, quest % 73001),
                 (74012, quest % 73012), (74013, icon % 74013), (74599, quest % 73599), (75001, icon % 75001),
                 (75999, icon % 75999)]
        for vnum, fileName in cases:
            with self.subTest(vnum=vnum):
                self.assertEqual(self.private("IsHair")(vnum), fileName is not None)
                self.assertEqual(self.private("HairIconFile")(vnum), fileName)

    def test_a_hair_item_shows_its_picture_under_the_title(self):
        loaded = []
        gd.loadItems(records() + [gd.itemRecord(74013, "Curls", item.ITEM_TYPE_COSTUME, item.COSTUME_TYPE_HAIR)])
        original = ui.ImageBox.LoadImage
        import systemSetting
        try:
            # With the model preview off the hair style shows as a picture.
            with overridden(ui.ImageBox, LoadImage=lambda box, name: (loaded.append(name), original(box, name))), \
                    overridden(systemSetting, GetRenderTargetPreview=lambda: False):
                self.tip.AddItemData(74013, [0, 0, 0, 0])
        finally:
            gd.loadItems(records())
        self.assertEqual(loaded, ["icon/hair/74013.sub"])
        icons = [child for child in self.tip.childrenList if type(child) is ui.ImageBox]
        self.assertEqual(len(icons), 1)
        self.assertEqual(icons[0].GetLocalPosition(), (icons[0].GetWidth() // 2, 12 + 17))

    def test_passive_skill_and_fast_alignment_hints(self):
        gd.loadItems(records() + [gd.itemRecord(vnum, "Item %d" % vnum, item.ITEM_TYPE_MATERIAL, 0, values=(0, 40))
                                  for vnum in (88799, 88800, 88807, 88808, 81115)])
        chance = localeInfo.TOOLTIP_PASSIVE_SUCCESS_CHANCE % 40
        cases = [(88799, {}, []), (88800, {}, [chance]), (88807, {}, [chance]), (88808, {}, []),
                 (81115, {"slotIndex": 3}, [localeInfo.FAST_ALIGNMENT_TEXT]), (81115, {}, []),
                 (81115, {"slotIndex": 3, "window_type": player.SAFEBOX}, [])]
        try:
            with overridden(app, QEL_ENABLE_PASSIVE_SKILL=1, QEL_ENABLE_ALIGNMENT_SYSTEM=1):
                import constInfo
                with overridden(constInfo, IsFastAlignmentItem=lambda vnum: 81115 == vnum):
                    for vnum, arguments, hints in cases:
                        with self.subTest(vnum=vnum, arguments=arguments):
                            self.tip.ClearToolTip()
                            self.tip.AddItemData(vnum, [0, 0, 0, 0], **arguments)
                            shown = [text for text in texts(self.tip) if "emoji" not in text]
                            self.assertEqual(shown[1:1 + len(hints)], hints)
                            self.assertEqual(len([text for text in shown if text in (chance,
                                             localeInfo.FAST_ALIGNMENT_TEXT)]), len(hints))
        finally:
            gd.loadItems(records())


class FakePreview(ui.Window):
    """A model view that records what it is told to show instead of taking a render target."""
    made = []

    def __init__(self, width, height):
        ui.Window.__init__(self)
        self.SetSize(width, height)
        self.calls = []
        FakePreview.made.append(self)

    def __del__(self):
        ui.Window.__del__(self)

    def __getattr__(self, name):
        if not name.startswith("Set") or name in ("SetParent", "SetPosition", "SetSize"):
            raise AttributeError(name)
        return lambda *args: self.calls.append((name,) + args)


class PreviewTest(ItemToolTipTestCase):
    """The turning model left of the tooltip, and the hair picture it takes the place of."""
    ARROW = 8000
    COSTUME_BODY = 41001
    COSTUME_WEAPON = 40101
    HAIR = 74013
    MOUNT = 71124
    PET = 53001
    BASE = [("SetAutoRotate", True), ("SetBackground", "render/preview_back.tga")]

    def setUp(self):
        ItemToolTipTestCase.setUp(self)
        gd.loadItems(records() + [
            gd.itemRecord(self.ARROW, "Arrow", item.ITEM_TYPE_WEAPON, item.WEAPON_ARROW),
            gd.itemRecord(self.COSTUME_BODY, "Gown", item.ITEM_TYPE_COSTUME, item.COSTUME_TYPE_BODY),
            gd.itemRecord(self.COSTUME_WEAPON, "Gilded Blade", item.ITEM_TYPE_COSTUME, item.COSTUME_TYPE_WEAPON),
            gd.itemRecord(self.HAIR, "Curls", item.ITEM_TYPE_COSTUME, item.COSTUME_TYPE_HAIR),
            gd.itemRecord(self.MOUNT, "Wild Boar", item.ITEM_TYPE_COSTUME, item.COSTUME_TYPE_MOUNT,
                          antiFlags=item.ITEM_ANTIFLAG_WARRIOR, values=(0, 0, 0, 0, 20110)),
            gd.itemRecord(self.PET, "Little Monkey", item.ITEM_TYPE_PET, 0, antiFlags=item.ITEM_ANTIFLAG_WARRIOR,
                          values=(34001,))])
        FakePreview.made = []
        import systemSetting
        module = sys.modules[uiToolTip.ItemToolTip.__module__]
        self.race = player.MAIN_RACE_WARRIOR_M
        self.contexts = [overridden(module.uirendertarget, RenderTargetPreview=FakePreview),
                         overridden(systemSetting, GetRenderTargetPreview=lambda: True),
                         overridden(player, GetRace=lambda: self.race)]
        for context in self.contexts:
            context.__enter__()

    def tearDown(self):
        for context in reversed(self.contexts):
            context.__exit__(None, None, None)
        ItemToolTipTestCase.tearDown(self)
        FakePreview.made = []
        gd.loadItems(records())

    def view(self):
        return self.tip.renderTargetPreview

    def test_each_kind_puts_its_part_on_the_right_model(self):
        race = player.MAIN_RACE_WARRIOR_M
        cases = [(SWORD, [("SetModel", race), ("SetWeaponModel", SWORD)]),
                 (self.COSTUME_WEAPON, [("SetModel", race), ("SetWeaponModel", self.COSTUME_WEAPON)]),
                 (ARMOUR, [("SetModel", race), ("SetModelForm", ARMOUR)]),
                 (self.COSTUME_BODY, [("SetModel", race), ("SetModelForm", self.COSTUME_BODY)]),
                 (self.HAIR, [("SetModel", race), ("SetModelHair", self.HAIR)]),
                 (SASH, [("SetModel", race), ("SetModelAcce", SASH)]),
                 (self.MOUNT, [("SetModel", 20110)]),
                 (self.PET, [("SetModel", 34001)])]
        for vnum, models in cases:
            with self.subTest(vnum=vnum):
                self.tip.ClearToolTip()
                if self.view():
                    del self.view().calls[len(self.BASE):]
                self.tip.AppendRenderTargetPreview(vnum)
                self.assertEqual(self.view().calls, self.BASE + models)
                self.assertTrue(self.tip.isRenderTargetShow)
                self.assertTrue(self.view().IsShow() and self.tip.renderTargetPreviewFrame.IsShow())
        self.assertEqual(len(FakePreview.made), 1, "later previews reuse the first view")

    def test_the_frame_stands_left_of_the_tooltip(self):
        self.tip.AppendRenderTargetPreview(ARMOUR)
        frame = self.tip.renderTargetPreviewFrame
        self.assertEqual((frame.GetWidth(), frame.GetHeight(), frame.GetLocalPosition()), (172, 217, (-177, 0)))
        self.assertEqual((self.view().GetWidth(), self.view().GetHeight(), self.view().GetLocalPosition()),
                         (160, 205, (6, 6)))
        self.assertNotIn(frame, self.tip.childrenList)
        self.assertNotIn(self.view(), self.tip.childrenList)

    def test_a_class_the_item_bars_gets_no_preview(self):
        self.tip.AppendRenderTargetPreview(ARMOUR)
        self.tip.ClearToolTip()
        self.race = player.MAIN_RACE_SHAMAN_W
        before = list(self.view().calls)
        self.tip.AppendRenderTargetPreview(SWORD)
        self.assertEqual(self.view().calls, before)
        self.assertFalse(self.tip.isRenderTargetShow or self.view().IsShow()
                         or self.tip.renderTargetPreviewFrame.IsShow())

    def test_mounts_pets_and_unknown_races_skip_the_class_test(self):
        self.race = player.MAIN_RACE_SHAMAN_W
        for vnum in (self.MOUNT, self.PET):
            with self.subTest(vnum=vnum):
                self.tip.ClearToolTip()
                self.tip.AppendRenderTargetPreview(vnum)
                self.assertTrue(self.tip.isRenderTargetShow)
        self.race = 99
        self.tip.ClearToolTip()
        self.tip.AppendRenderTargetPreview(SWORD)
        self.assertEqual(self.view().calls[-2:], [("SetModel", 99), ("SetWeaponModel", SWORD)])

    def test_item_data_shows_the_preview_or_the_hair_picture(self):
        import systemSetting
        cases = [("preview", {}, True, False),
                 ("no follow", {"followFlag": False}, False, True),
                 ("option off", {"option": False}, False, True),
                 ("barred class", {"race": player.MAIN_RACE_SHAMAN_W}, False, False)]
        hair = gd.itemRecord(self.HAIR, "Curls", item.ITEM_TYPE_COSTUME, item.COSTUME_TYPE_HAIR,
                             antiFlags=item.ITEM_ANTIFLAG_SHAMAN)
        gd.loadItems(records() + [hair])
        for name, setting, previewed, iconShown in cases:
            with self.subTest(name):
                self.tip.ClearToolTip()
                self.tip.followFlag = setting.get("followFlag", True)
                self.race = setting.get("race", player.MAIN_RACE_WARRIOR_M)
                with overridden(systemSetting, GetRenderTargetPreview=lambda: setting.get("option", True)):
                    self.tip.AddItemData(self.HAIR, [0, 0, 0, 0])
                self.assertEqual(self.tip.isRenderTargetShow, previewed)
                icons = [child for child in self.tip.childrenList if type(child) is ui.ImageBox]
                self.assertEqual(len(icons), 1 if iconShown else 0)

    def test_an_arrow_is_not_previewed_by_the_item_data(self):
        self.tip.AddItemData(self.ARROW, [0, 0, 0, 0])
        self.assertFalse(self.tip.isRenderTargetShow)
        self.assertEqual(FakePreview.made, [])


class SwitchBotItemTest(ItemToolTipTestCase):
    """The prototype lines of the item the switchbot works on."""

    def build(self, vnum, itemType, subType, values=(), applies=()):
        gd.loadItems(records() + [gd.itemRecord(vnum, "Bot Item", itemType, subType, values=values,
                                                applies=applies)])
        try:
            self.tip.ClearToolTip()
            self.tip.SetSwitchBotItem(vnum)
        finally:
            gd.loadItems(records())
        return texts(self.tip)

    def test_weapon_lines(self):
        att, attOne = localeInfo.TOOLTIP_ITEM_ATT_POWER, localeInfo.TOOLTIP_ITEM_ATT_POWER_ONE_ARG
        magic, magicOne = localeInfo.TOOLTIP_ITEM_MAGIC_ATT_POWER, localeInfo.TOOLTIP_ITEM_MAGIC_ATT_POWER_ONE_ARG
        cases = [
            (item.WEAPON_SWORD, (0, 0, 0, 0, 0, 3), []),
            (item.WEAPON_SWORD, (0, 0, 0, 10, 10, 3), [attOne % 13]),
            (item.WEAPON_SWORD, (0, 0, 5, 10, 20, 3), [att % (13, 23), magic % (3, 8)]),
            (item.WEAPON_SWORD, (0, 7, 0, 0, 0, 3), [magicOne % 10]),
            (item.WEAPON_FAN, (0, 0, 5, 10, 20, 3), [magic % (3, 8), att % (13, 23)]),
        ]
        for subType, values, lines in cases:
            with self.subTest(subType=subType, values=values):
                shown = self.build(70, item.ITEM_TYPE_WEAPON, subType, values,
                                   applies=((item.APPLY_STR, 4), (item.APPLY_DEX, 0)))
                self.assertEqual(shown, ["Bot Item"] + lines + [localeInfo.TOOLTIP_STR(4), localeInfo.SWITCHBOT_ACTIVE])
        self.assertEqual(self.tip.itemVnum, 70)
        self.assertEqual(self.lines()[0][1], self.tip.SPECIAL_TITLE_COLOR)
        self.assertEqual(self.lines()[-1][1], self.tip.POSITIVE_COLOR)

    def test_armour_and_other_items(self):
        cases = [((12, 0, 0, 0, 0, 0), [localeInfo.TOOLTIP_ITEM_MAGIC_DEF_POWER % 12]),
                 ((0, 20, 0, 0, 0, 3), [localeInfo.TOOLTIP_ITEM_DEF_GRADE % 26])]
        for values, lines in cases:
            with self.subTest(values=values):
                self.assertEqual(self.build(71, item.ITEM_TYPE_ARMOR, item.ARMOR_BODY, values),
                                 ["Bot Item"] + lines + [localeInfo.SWITCHBOT_ACTIVE])
        self.assertEqual(self.build(72, item.ITEM_TYPE_MATERIAL, 0, (5, 5, 5, 5, 5, 5), ((item.APPLY_STR, -2),)),
                         ["Bot Item", localeInfo.TOOLTIP_STR(-2), localeInfo.SWITCHBOT_ACTIVE])
        self.assertEqual(self.lines()[1][1], self.tip.NEGATIVE_COLOR)

    def test_drain_and_mount_bonuses_follow_their_switches(self):
        applies = ((item.APPLY_ACCEDRAIN_RATE, 10), (item.APPLY_MOUNT, 20001), (item.APPLY_STR, 1))
        with overridden(app, ENABLE_ACCE_COSTUME_SYSTEM=1, ENABLE_MOUNT_COSTUME_SYSTEM=1):
            shown = self.build(73, item.ITEM_TYPE_MATERIAL, 0, applies=applies)
        self.assertEqual(shown, ["Bot Item", localeInfo.TOOLTIP_STR(1), localeInfo.SWITCHBOT_ACTIVE])
        with overridden(app, ENABLE_ACCE_COSTUME_SYSTEM=0, ENABLE_MOUNT_COSTUME_SYSTEM=0):
            shown = self.build(73, item.ITEM_TYPE_MATERIAL, 0, applies=applies)
        self.assertEqual(len(shown), 5)


class HyperlinkItemToolTipTest(unittest.TestCase):
    """An item link from a chat line rebuilt into the item's tooltip."""

    def setUp(self):
        self.pictures = sx.pictures()
        self.pictures.__enter__()
        self.switches = overridden(app, QEL_ENABLE_SOCKET_UPDATE=1, QEL_ENABLE_CHANGELOOK_SYSTEM=1)
        self.switches.__enter__()
        self.tip = uiToolTip.HyperlinkItemToolTip()
        self.calls = []
        self.tip.AddItemData = lambda *args, **kwargs: self.calls.append((args, kwargs))

    def tearDown(self):
        self.tip.Hide()
        self.tip = None
        self.switches.__exit__(None, None, None)
        self.pictures.__exit__(None, None, None)
        fx.moveAway()

    def link(self, count, attributes=()):
        head = ["item", "a", "zz", "1", "2", "3", "1f", "b"]
        return (head + list(attributes))[:count] if count <= len(head) else head + list(attributes)

    def test_token_counts_and_values(self):
        pairs = ["1f", "-5", "2", "10"] * 3 + ["3", "7"]
        cases = [
            (self.link(8), ((10, [1, 2, 3, 31], [(0, 0)] * 7), {"transmutation": 11})),
            (self.link(22, pairs), ((10, [1, 2, 3, 31], [(31, -5), (2, 10)] * 3 + [(3, 7)]), {"transmutation": 11})),
            (self.link(11, ["1f", "-5", "4"]), ((10, [1, 2, 3, 31], [(31, -5)] + [(0, 0)] * 6), {"transmutation": 11})),
        ]
        for tokens, call in cases:
            with self.subTest(tokens=tokens):
                self.calls.clear()
                self.tip.SetHyperlinkItem(tokens)
                self.assertEqual(self.calls, [call])

    def test_links_out_of_range_are_ignored(self):
        for tokens in ([], self.link(7), self.link(23, ["1"] * 15)):
            with self.subTest(count=len(tokens)):
                self.tip.SetHyperlinkItem(tokens)
        self.assertEqual(self.calls, [])
        with overridden(app, QEL_ENABLE_CHANGELOOK_SYSTEM=0, QEL_ENABLE_SOCKET_UPDATE=0):
            self.tip.SetHyperlinkItem(["item", "a", "0", "1", "2", "3", "1f", "11"])
        self.assertEqual(self.calls, [((10, [1, 2, 3], [(0x1f, 11)] + [(0, 0)] * 6), {"transmutation": 0})])

    def test_an_unreadable_link_keeps_the_tooltip_and_is_logged(self):
        import dbg
        errors = []
        self.tip.AppendTextLine("kept")
        with overridden(dbg, TraceError=errors.append):
            self.tip.SetHyperlinkItem(["item", "xyz", "0", "1", "2", "3", "4", "5"])
            self.tip.SetHyperlinkItem(self.link(10, ["1", "f"]))
        self.assertEqual(texts(self.tip), ["kept"])
        self.assertEqual(self.calls, [])
        self.assertEqual(len(errors), 2)
        self.assertIn("item:xyz", errors[0])

    def test_placed_once_and_hidden_by_a_click(self):
        del self.tip.AddItemData
        gd.loadItems(records())
        with overridden(ui.wndMgr, GetMousePosition=lambda: (400, 100)):
            self.tip.SetHyperlinkItem(["item", "%x" % SWORD, "0", "0", "0", "0", "0", "0"])
        self.assertTrue(self.tip.IsShow())
        self.assertEqual(texts(self.tip)[0], "Sword")
        placed = self.tip.GetLocalPosition()
        self.assertEqual(placed[1], 100 + 40)
        with overridden(ui.wndMgr, GetMousePosition=lambda: (10, 10)):
            self.tip.OnUpdate()
        self.assertEqual(self.tip.GetLocalPosition(), placed)
        self.tip.OnMouseLeftButtonDown()
        self.assertFalse(self.tip.IsShow())
