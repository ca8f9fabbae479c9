"""The affect row over the real window manager: the affect table as the module loads it under
its switches, icons added and removed by the server's affect callbacks with the point registry
beside them, the row's layout by group and order, the hovered icon's tooltip counting down, the
removal, pickup and multi-farm questions sending their commands through the real net module,
the lover, horse and multi-farm icons, and the button that hides the row."""
import builtins
import contextlib
import io
import os
import struct
import unittest
import zlib

import configfixture
import controlfixture as fx
from gamefixture import recordedEngineModule
from uifixture import overridden, workingFolder, MISSING

import app  # noqa: E402
import chr  # noqa: E402
import constInfo  # noqa: E402
import player  # noqa: E402
import skill  # noqa: E402
import systemSetting  # noqa: E402
import wndMgrTest  # noqa: E402
import uiaffectshower  # noqa: E402

# The real locale modules, over the sample data set's texts, load before the windows.
localeInfo = configfixture.localeInfo

_contexts = []


def _png(width, height, argb):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    pixel = bytes(((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF, (argb >> 24) & 0xFF))
    rows = b"".join(b"\0" + pixel * width for _ in range(height))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")


def writeIcons():
    """Every icon file the table and the special icons name, 24 x 24."""
    names = {record[1] for record in uiaffectshower.AffectShower.AFFECT_DATA_DICT.values()}
    names.update(uiaffectshower.LovePointImage.FILE_DICT.values())
    names.update("affect/h%d.png" % number for number in range(1, 14))
    names.add("affect/16.png")
    for index, name in enumerate(sorted(names)):
        if not name.endswith(".png"):
            continue
        os.makedirs(os.path.dirname(name), exist_ok=True)
        with open(name, "wb") as stream:
            stream.write(_png(24, 24, 0xFF404040 | (index * 0x0A1B2C) & 0xBFBFBF))
    os.makedirs("hidecostume", exist_ok=True)
    for look in ("show", "hide"):
        for state in (0, 1):
            fx.framedPicture("hidecostume/button_%s_%d.tga" % (look, state), 17, 15, fx.GREY, fx.WHITE)


def setUpModule():
    # The bootstrap's switch that makes the loader take layouts from the built-in modules.
    _contexts.append(overridden(builtins, QEL_ENABLE_EXTRA_CYTHON=1))
    _contexts[-1].__enter__()
    fx.startDevice(320, 240)
    folder = workingFolder()
    folder.__enter__()
    _contexts.append(folder)
    writeIcons()


def tearDownModule():
    for context in reversed(_contexts):
        context.__exit__(None, None, None)
    fx.stopDevice()


class ToolTip:
    """Records the lines a tooltip is given."""

    def __init__(self):
        self.lines = []
        self.shown = False

    def ClearToolTip(self):
        self.lines = []

    def AutoAppendNewTextLineResize(self, text, color=None):
        self.lines.append((text, color))

    def AppendSpace(self, size):
        self.lines.append(("<space>", size))

    def ShowToolTip(self):
        self.shown = True

    def HideToolTip(self):
        self.shown = False

    def texts(self):
        return [text for text, extra in self.lines if text != "<space>"]


class Interface:
    def __init__(self):
        self.tooltipItem = ToolTip()
        self.tooltipSkill = ToolTip()
        self.zubrakRefreshes = 0


class PartyWindow:
    def __init__(self):
        self.relocations = []

    def RelocateBelowAffectShower(self, y):
        self.relocations.append(y)


class Clock:
    def __init__(self):
        self.stamp = 1000000
        self.milliseconds = 10000

    def GetGlobalTimeStamp(self):
        return self.stamp

    def GetGlobalTime(self):
        return self.milliseconds


class AffectTestCase(unittest.TestCase):
    def setUp(self):
        self.clock = Clock()
        self.interface = Interface()
        self.use(overridden(app, GetGlobalTimeStamp=self.clock.GetGlobalTimeStamp,
                            GetGlobalTime=self.clock.GetGlobalTime))
        self.use(overridden(constInfo, GetInterfaceInstance=lambda: self.interface))
        self.use(overridden(chr, IsGameMaster=lambda vid: 0, GetRace=lambda: 2))
        self.use(overridden(player, AffectIndexToSkillIndex=lambda affect: 0))
        self.net = self.use(recordedEngineModule(uiaffectshower, "net"))
        self.shower = uiaffectshower.AffectShower()
        self.addCleanup(self.drop)

    def drop(self):
        self.shower = None
        wndMgrTest.Update()

    def use(self, context):
        value = context.__enter__()
        self.addCleanup(context.__exit__, None, None, None)
        return value

    def sent(self):
        return [args[0] for args in self.net.called("SendChatPacket")]

    def keys(self):
        return list(self.shower.affectImageDict)

    def position(self, key):
        return self.shower.affectImageDict[key].GetLocalPosition()


class TableTest(unittest.TestCase):
    def test_live_table(self):
        table = uiaffectshower.AffectShower.AFFECT_DATA_DICT
        self.assertEqual(len(table), 71)
        self.assertEqual(table[1119][1:], ("affect/1.png", 2, 3))
        self.assertEqual(table[chr.AFFECT_GEOMGYEONG], (localeInfo.SKILL_GEOMGYEONG, "affect/s1.png", 4, 1))
        self.assertEqual(table[2018][2:], (2, 0))
        self.assertEqual(table[707][1:], table[708][1:])
        self.assertEqual(table[668][1], table[669][1])
        for absent in list(range(2006, 2013)) + [512, 513, 550, 1000 + 7]:
            self.assertNotIn(absent, table)
        self.assertTrue(all(len(record) == 4 for record in table.values()))

    def test_lover_images(self):
        fileDict = uiaffectshower.LovePointImage.FILE_DICT
        self.assertEqual([fileDict[grade] for grade in range(6)],
                         ["affect/c1.png", "affect/c2.png", "affect/c2.png", "affect/c3.png", "affect/c4.png",
                          "affect/c5.png"])

    def test_type_to_affect(self):
        for affect, expected in ((14, 3), (33, 19), (16, 19), (19, 63), (30, 111), (3, 3), (534, 534)):
            self.assertEqual(uiaffectshower.TypeToAffect(affect), expected, affect)

    def test_classic_variant(self):
        with configfixture.freshModule("uiaffectshower", QEL_ENABLE_RENEWAL_AFFECT_SHOWER=0) as module:
            table = module.AffectShower.AFFECT_DATA_DICT
            self.assertEqual(len(table), 72)
            self.assertTrue(all(len(record) == 2 for record in table.values()))
            self.assertIn(512, table)
            self.assertIn(550, table)
            self.assertNotIn(668, table)
            self.assertFalse(hasattr(module, "TypeToAffect"))
            self.assertFalse(hasattr(module.AffectImage, "FormatTime"))
            self.assertTrue(hasattr(module.AffectImage, "UpdateDescription"))

    def test_switches_leave_out_their_parts(self):
        with configfixture.freshModule("uiaffectshower", ENABLE_TREASURE_HUNT=MISSING, QEL_ENABLE_MULTI_FARM_BLOCK=0,
                                       QEL_ENABLE_PREMIUM_AFFECT_HIDE=0, QEL_ENABLE_AFFECT_POTION=0) as module:
            table = module.AffectShower.AFFECT_DATA_DICT
            self.assertNotIn(668, table)
            self.assertNotIn(2000, table)
            self.assertIn(2031, table)
            self.assertFalse(hasattr(module, "MultiFarmImage"))
            self.assertFalse(hasattr(module, "AffectHideButton"))
            self.assertFalse(hasattr(module.AffectShower, "SetMultiFarmInfo"))
        with overridden(chr, AFFECT_REFINE_FREE_MATERIAL=MISSING), \
                configfixture.freshModule("uiaffectshower") as module:
            self.assertNotIn(668, module.AffectShower.AFFECT_DATA_DICT)


class AddAffectTest(AffectTestCase):
    def test_same_key_twice_gives_one_icon_and_keeps_points(self):
        self.shower.BINARY_NEW_AddAffect(2000, 1, 10, 60)
        self.shower.BINARY_NEW_AddAffect(2000, 2, 20, 30)
        self.shower.BINARY_NEW_AddAffect(2000, 1, 15, 120)
        self.assertEqual(self.keys(), [2000])
        entry = uiaffectshower.affectDict[2000]
        self.assertEqual(entry["affect"], [[1, 15], [2, 20]])
        self.assertEqual(entry["duration"], self.clock.stamp + 120)
        self.shower.BINARY_NEW_AddAffect(2000, 3, 5, 10)
        self.assertEqual(entry["duration"], self.clock.stamp + 120)

    def test_mall_bonus_key(self):
        self.shower.BINARY_NEW_AddAffect(chr.NEW_AFFECT_MALL, 119, 10, 60)
        self.assertEqual(self.keys(), [1119])
        self.assertEqual(self.shower.affectImageDict[1119].description, localeInfo.TOOLTIP_MAX_HP_PCT(10.0))
        self.shower.BINARY_NEW_AddAffect(chr.NEW_AFFECT_MALL, 7, 10, 60)
        self.assertEqual(self.keys(), [1119])

    def test_poison_slow_and_stun_show_no_icon(self):
        self.shower.BINARY_NEW_AddAffect(209, 0, 0, 31)
        self.assertEqual(uiaffectshower.poison_time, self.clock.stamp + 31)
        self.clock.stamp += 5
        self.shower.BINARY_NEW_AddAffect(209, 0, 0, 32)
        self.assertEqual(uiaffectshower.poison_time, self.clock.stamp - 5 + 31)
        self.shower.BINARY_NEW_AddAffect(211, 0, 0, 30)
        self.assertEqual(uiaffectshower.slow_time, self.clock.stamp + 30)
        self.shower.BINARY_NEW_AddAffect(210, 4, 1, 10)
        self.assertIn(chr.AFFECT_STUN, uiaffectshower.affectDict)
        self.assertEqual(self.keys(), [])

    def test_auto_hunt_end_time(self):
        self.shower.BINARY_NEW_AddAffect(726, 0, 0, 31536000)
        self.assertEqual(constInfo.OTO_AV_BITIS, self.clock.stamp + 31536000)
        self.shower.BINARY_NEW_AddAffect(726, 0, 0, 31536001)
        self.assertEqual(constInfo.OTO_AV_BITIS, -1)
        self.shower.BINARY_NEW_RemoveAffect(726, 0)
        self.assertEqual(constInfo.OTO_AV_BITIS, 0)

    def test_tournament_marker_without_icon(self):
        self.use(overridden(constInfo, PvPAffect=0))
        self.shower.BINARY_NEW_AddAffect(725, 0, 0, 60)
        self.assertEqual(constInfo.PvPAffect, 1)
        self.assertEqual(self.keys(), [])
        self.shower.ResetAffect(725)
        self.assertEqual(constInfo.PvPAffect, 0)

    def test_types_below_500_need_removal_rights(self):
        self.use(overridden(constInfo, PvPAffect=0))
        self.shower.BINARY_NEW_AddAffect(300, 5, 1, 60)
        self.assertEqual(uiaffectshower.affectDict[300]["affect"], [[5, 1]])
        self.assertEqual(self.keys(), [])
        self.shower.BINARY_NEW_AddAffect(chr.NEW_AFFECT_POLYMORPH, 0, 0, 60)
        self.assertEqual(self.keys(), [220])
        self.assertTrue(self.shower.affectImageDict[220].isCanRemove)

    def test_unknown_key_adds_nothing(self):
        self.shower.BINARY_NEW_AddAffect(2010, 0, 0, 60)
        self.assertEqual(self.keys(), [])

    def test_zero_duration_affects(self):
        self.shower.BINARY_NEW_AddAffect(chr.NEW_AFFECT_AUTO_HP_RECOVERY, 0, 0, 600)
        self.assertEqual(self.shower.affectImageDict[534].endTime, 0)
        self.assertEqual(self.shower.affectImageDict[534].description, localeInfo.TOOLTIP_AUTO_POTION_REST)

    def test_pickup_sets_the_setting_and_calls_back(self):
        calls = []
        self.use(overridden(constInfo, auto_pickup_active=False, auto_pickup_refresh_callback=lambda: calls.append(1)))
        self.shower.BINARY_NEW_AddAffect(707, 0, 0, 60)
        self.assertIs(constInfo.auto_pickup_active, True)
        self.assertEqual(calls, [1])
        self.shower.BINARY_NEW_RemoveAffect(707, 0)
        self.shower.BINARY_NEW_AddAffect(708, 0, 0, 60)
        self.assertIs(constInfo.auto_pickup_active, False)

    def test_skill_affects(self):
        self.use(overridden(player, AffectIndexToSkillIndex=lambda affect: 3 if affect == chr.AFFECT_JEONGWI else 0))
        self.use(overridden(skill, GetSkillName=lambda index, grade=-1: "Skill %d" % index))
        self.shower.SetAffect(chr.AFFECT_JEONGWI)
        self.shower.SetAffect(chr.AFFECT_JEONGWI)
        self.shower.SetAffect(77)
        self.assertEqual(self.keys(), [chr.AFFECT_JEONGWI])
        icon = self.shower.affectImageDict[chr.AFFECT_JEONGWI]
        self.assertTrue(icon.IsSkillAffect())
        self.assertTrue(icon.isCanRemove)
        self.assertEqual((icon.description, icon.endTime), ("Skill 3", 0))
        self.shower.ResetAffect(chr.AFFECT_JEONGWI)
        self.assertEqual(self.keys(), [])

    def test_clear_affects_keeps_icons(self):
        self.shower.BINARY_NEW_AddAffect(2000, 1, 1, 60)
        self.shower.ClearAffects()
        self.assertEqual(self.keys(), [2000])
        self.shower.ClearAllAffects()
        self.assertEqual(self.keys(), [])
        self.assertIn(2000, uiaffectshower.affectDict)


class RemoveAndLayoutTest(AffectTestCase):
    def test_removal_updates_the_registry(self):
        self.shower.BINARY_NEW_AddAffect(2000, 7, 1, 60)
        self.shower.BINARY_NEW_AddAffect(2000, 9, 2, 60)
        self.shower.BINARY_NEW_RemoveAffect(2000, 9)
        self.assertEqual(uiaffectshower.affectDict[2000]["affect"], [[7, 1]])
        self.assertEqual(self.keys(), [])
        self.shower.BINARY_NEW_RemoveAffect(2000, 5)
        self.assertEqual(uiaffectshower.affectDict[2000]["affect"], [[7, 1]])
        self.shower.BINARY_NEW_RemoveAffect(2000, 7)
        self.assertEqual(uiaffectshower.affectDict[2000], {"affect": [], "duration": self.clock.stamp + 60})

    def test_mall_removal_uses_the_point_key(self):
        self.shower.BINARY_NEW_AddAffect(chr.NEW_AFFECT_MALL, 41, 7, 60)
        self.shower.BINARY_NEW_RemoveAffect(chr.NEW_AFFECT_MALL, 5)
        self.assertEqual(self.keys(), [1041])
        self.assertNotIn(1005, uiaffectshower.affectDict)
        self.shower.BINARY_NEW_RemoveAffect(chr.NEW_AFFECT_MALL, 41)
        self.assertEqual(self.keys(), [])
        self.assertEqual(uiaffectshower.affectDict[1041]["affect"], [])

    def test_rows_pack_from_the_top(self):
        party = PartyWindow()
        self.shower.SetPartyWindow(party)
        self.assertEqual(party.relocations, [10])
        for key in (726, 722, 619):
            self.shower.BINARY_NEW_AddAffect(key, 0, 0, 60)
        for key in (2004, 2000, 2001, 2003, 2002):
            self.shower.BINARY_NEW_AddAffect(key, 0, 0, 60)
        self.assertEqual((self.shower.GetWidth(), self.shower.GetHeight()), (140, 56))
        self.assertEqual([self.position(key) for key in (619, 726, 722)], [(0, 0), (28, 0), (56, 0)])
        self.assertEqual([self.position(key) for key in (2000, 2001, 2002, 2003, 2004)],
                         [(0, 28), (28, 28), (56, 28), (84, 28), (112, 28)])
        self.assertEqual(party.relocations[-1], 10 + 56)
        count = len(party.relocations)
        self.shower.BINARY_NEW_RemoveAffect(9999, 0)
        self.assertEqual(len(party.relocations), count + 1)
        self.shower.ClearAllAffects()
        self.assertEqual((self.shower.GetWidth(), self.shower.GetHeight()), (0, 0))
        self.assertEqual(party.relocations[-1], 10)

    def test_equal_orders_keep_insertion_order(self):
        self.use(overridden(constInfo, auto_pickup_active=False, auto_pickup_refresh_callback=None))
        self.shower.BINARY_NEW_AddAffect(708, 0, 0, 60)
        self.shower.BINARY_NEW_AddAffect(707, 0, 0, 60)
        self.assertEqual([self.position(708), self.position(707)], [(0, 0), (28, 0)])
        self.shower.ClearAllAffects()
        self.shower.BINARY_NEW_AddAffect(707, 0, 0, 60)
        self.shower.BINARY_NEW_AddAffect(708, 0, 0, 60)
        self.assertEqual([self.position(707), self.position(708)], [(0, 0), (28, 0)])

    def test_special_icons_in_row_one(self):
        self.shower.SetMultiFarmInfo(1)
        self.shower.SetLoverInfo("Kaya", 50)
        self.shower.BINARY_NEW_AddAffect(726, 0, 0, 60)
        self.shower.BINARY_NEW_AddAffect(707, 0, 0, 60)
        self.assertEqual(self.shower.GetWidth(), 84)
        self.shower.ShowLoverState()
        self.assertEqual(self.shower.farmStatusImage.GetLocalPosition(), (0, 0))
        self.assertEqual(self.position(707), (28, 0))
        self.assertEqual(self.position(726), (56, 0))
        self.assertEqual(self.shower.lovePointImage.GetLocalPosition(), (84, 0))
        self.assertEqual(self.shower.GetWidth(), 112)

    def test_update_refreshes_the_hovered_tooltip_after_500ms(self):
        self.shower.BINARY_NEW_AddAffect(2000, 1, 1, 600)
        icon = self.shower.affectImageDict[2000]
        self.shower.OnUpdate()
        icon.OnMouseOverIn()
        self.assertEqual(self.interface.tooltipItem.texts()[-1], "|cffC5C7C4%s:|r 10m " % localeInfo.LEFT_TIME)
        self.clock.stamp += 60
        self.clock.milliseconds += 500
        self.shower.OnUpdate()
        self.assertIn("10m ", self.interface.tooltipItem.texts()[-1])
        self.clock.milliseconds += 1
        self.shower.OnUpdate()
        self.assertIn("9m ", self.interface.tooltipItem.texts()[-1])
        del icon
        self.shower.BINARY_NEW_RemoveAffect(2000, 1)
        self.clock.stamp += 60
        self.clock.milliseconds += 501
        self.shower.OnUpdate()
        self.assertIn("9m ", self.interface.tooltipItem.texts()[-1])

    def test_gwigeom_removed_for_races_0_and_4(self):
        for race, kept in ((2, True), (4, False), (0, False)):
            self.shower.SetAffect(chr.AFFECT_GWIGEOM)
            with overridden(chr, GetRace=lambda: race):
                self.shower.OnUpdate()
            self.assertEqual(self.keys(), [chr.AFFECT_GWIGEOM] if kept else [], race)


class QuestionTest(AffectTestCase):
    def click(self, icon):
        (x, y) = icon.GetGlobalPosition()
        fx.click(x + 5, y + 5)
        fx.moveAway()

    def test_removal_question_sends_the_server_type(self):
        for setAffect, key, expected in ((True, chr.AFFECT_JEONGWI, "/affect_del 3"),
                                         (False, chr.NEW_AFFECT_POLYMORPH, "/affect_del 220"),
                                         (False, 402, "/affect_del 402")):
            if setAffect:
                self.shower.SetAffect(key)
            else:
                self.shower.BINARY_NEW_AddAffect(key, 0, 0, 60)
            if key in self.shower.affectImageDict:
                self.click(self.shower.affectImageDict[key])
            else:
                self.shower._AffectShower__OnClickAffect("mouse_click", key, "name")
            dialog = self.shower.removeAffectDialog
            self.assertTrue(dialog.IsShow())
            dialog.acceptButton.CallEvent()
            self.assertEqual(self.sent()[-1], expected)
            self.assertIsNone(self.shower.removeAffectDialog)
            self.assertFalse(dialog.IsShow())

    def test_removal_question_text_and_cancel(self):
        self.shower.BINARY_NEW_AddAffect(chr.NEW_AFFECT_POLYMORPH, 0, 0, 60)
        self.click(self.shower.affectImageDict[220])
        dialog = self.shower.removeAffectDialog
        self.assertEqual(
            dialog.textLine.GetText(),
            localeInfo.AFFECT_REMOVE_QUESTION %
            localeInfo.POLYMORPH_AFFECT_TOOLTIP)
        dialog.cancelButton.CallEvent()
        self.assertEqual(self.sent(), [])
        self.assertIsNone(self.shower.removeAffectDialog)
        self.shower.OnCloseRemoveAffect(True)
        self.assertEqual(self.sent(), [])

    def test_pickup_question(self):
        self.use(overridden(constInfo, auto_pickup_active=False, auto_pickup_refresh_callback=None))
        self.shower.BINARY_NEW_AddAffect(707, 0, 0, 60)
        icon = self.shower.affectImageDict[707]
        self.click(icon)
        first = self.shower.pickupQuestionDialog
        self.assertEqual(first.textLine.GetText(), localeInfo.PICKUP_DEACTIVE_DIALOG)
        self.click(icon)
        self.assertFalse(first.IsShow())
        self.assertTrue(self.shower.pickupQuestionDialog.IsShow())
        self.shower.pickupQuestionDialog.acceptButton.CallEvent()
        self.assertEqual(self.sent(), ["/a9pdxfoql2qs"])
        self.shower._AffectShower__OnClickPickup("mouse_click", 708)
        self.assertEqual(self.shower.pickupQuestionDialog.textLine.GetText(), localeInfo.PICKUP_ACTIVE_DIALOG)
        self.shower.pickupQuestionDialog.cancelButton.CallEvent()
        self.assertEqual(self.sent(), ["/a9pdxfoql2qs"])
        self.assertIsNone(self.shower.pickupQuestionDialog)

    def test_check_remove_affect(self):
        for key, expected in ((400, True), (405, True), (399, False), (406, False), (707, True), (708, True),
                              (220, True), (14, True), (2000, False)):
            self.assertIs(self.shower.CheckRemoveAffect(key), expected, key)

    def test_multi_farm_question(self):
        self.shower.SetMultiFarmPlayer("Lost")
        self.shower.SetMultiFarmInfo(1)
        self.click(self.shower.farmStatusImage)
        first = self.shower.multiFarmBlockDialog
        self.assertEqual(first.textLine.GetText(), localeInfo.MULTI_FARM_DEACTIVE_TEXT)
        self.click(self.shower.farmStatusImage)
        self.assertIsNot(self.shower.multiFarmBlockDialog, first)
        self.shower.multiFarmBlockDialog.acceptButton.CallEvent()
        self.assertEqual(self.sent(), ["/multi_farm"])
        self.shower.SetMultiFarmInfo(0)
        self.click(self.shower.farmStatusImage)
        self.assertEqual(self.shower.multiFarmBlockDialog.textLine.GetText(), localeInfo.MULTI_FARM_ACTIVE_TEXT)
        self.shower.multiFarmBlockDialog.cancelButton.CallEvent()
        self.assertEqual(self.sent(), ["/multi_farm"])
        self.assertIsNone(self.shower.multiFarmBlockDialog)


class IconTest(AffectTestCase):
    def test_format_time(self):
        icon = uiaffectshower.AffectImage()
        for seconds, text in ((0, "0s"), (-5, "0s"), (59, "59s"), (60, "1m "), (3600, "1h "), (3661, "1h 1m 1s"),
                              (86400, "1d "), (90061, "1d 1h 1m 1s")):
            self.assertEqual(icon.FormatTime(seconds), text, seconds)

    def test_add_and_remove_pairs(self):
        icon = uiaffectshower.AffectImage()
        icon.AddAffect(1, 2)
        icon.AddAffect(1, 2)
        icon.AddAffect(3, 4)
        icon.RemoveAffect(5, 6)
        icon.RemoveAffect(1, 2)
        self.assertEqual(icon.affectList, [[3, 4]])

    def hover(self, key):
        self.shower.affectImageDict[key].OnMouseOverIn()
        return self.interface.tooltipItem.texts()

    def test_time_lines(self):
        now = self.clock.stamp
        leftTime = "|cffC5C7C4%s:|r " % localeInfo.LEFT_TIME
        unlimited = "|cff95A693%s|r" % localeInfo.UNLIMITED
        for duration, registryEnd, expected in ((4320000, None, unlimited), (0, None, None),
                                                (0, now + 90, leftTime + "1m 30s"),
                                                (5000000, now + 61, leftTime + "1m 1s")):
            self.shower.ClearAllAffects()
            uiaffectshower.affectDict.clear()
            self.shower.BINARY_NEW_AddAffect(2000, 0, 0, duration)
            if registryEnd is None:
                uiaffectshower.affectDict[2000].pop("duration")
            else:
                uiaffectshower.affectDict[2000]["duration"] = registryEnd
            lines = self.hover(2000)
            self.assertEqual(lines[0], localeInfo.AFFECT_KIRMIZI_SEBNEM)
            self.assertEqual(lines[1:], [expected] if expected else [], duration)

    def test_past_end_time_shows_zero(self):
        self.shower.BINARY_NEW_AddAffect(2000, 0, 0, 60)
        self.clock.stamp += 100
        self.assertEqual(self.hover(2000)[-1], "|cffC5C7C4%s:|r 0s" % localeInfo.LEFT_TIME)

    def test_bonus_lines_removal_hint_and_game_master_number(self):
        self.use(overridden(chr, IsGameMaster=lambda vid: 1))
        self.shower.BINARY_NEW_AddAffect(chr.NEW_AFFECT_POLYMORPH, 99, 7, 60)
        uiaffectshower.affectDict[220]["affect"].append([0, 5])
        lines = self.hover(220)
        self.assertEqual(lines[0], localeInfo.POLYMORPH_AFFECT_TOOLTIP)
        self.assertEqual(lines[-2:], [localeInfo.AFFECTSHOWER_REMOVE_TEXT, "(Affect Index: 220)"])
        self.assertEqual(len(lines), 4)
        self.shower.BINARY_NEW_AddAffect(2001, 99, 3, 60)
        uiaffectshower.affectDict[2001]["affect"].append([0, 5])
        lines = self.hover(2001)
        self.assertEqual(lines[1], localeInfo.TOOLTIP_APPLY_BLOCK2 % 3)
        self.assertEqual(lines[-1], "(Affect Index: 2001)")
        self.assertEqual(len(lines), 4)

    def test_auto_potion_percent(self):
        self.shower.BINARY_NEW_AddAffect(chr.NEW_AFFECT_AUTO_HP_RECOVERY, 0, 0, 60)
        for info, percent in (((1, 25, 100, 3), 25.0), ((1, 5, 0, 3), 100.0)):
            with overridden(player, GetAutoPotionInfo=lambda potionType: info):
                lines = self.interface.tooltipItem.lines
                self.shower.affectImageDict[534].OnMouseOverIn()
                self.assertEqual(lines if False else self.interface.tooltipItem.lines,
                                 [(localeInfo.TOOLTIP_AUTO_POTION_REST % percent, 0xFFC5C7C4)])

    def test_harmful_status(self):
        icon = uiaffectshower.AffectImage()
        icon.SetDescription("Poisoned")
        self.use(overridden(uiaffectshower, poison_time=self.clock.stamp + 20))
        icon.SetAffect(chr.AFFECT_POISON)
        icon.isCanRemove = False
        icon.OnMouseOverIn()
        self.assertEqual(self.interface.tooltipItem.texts(), ["Poisoned", "|cffC5C7C4%s:|r 20s" % localeInfo.LEFT_TIME])
        self.assertIsNone(uiaffectshower.overInImage)
        icon.SetAffect(chr.AFFECT_STUN)
        icon.OnMouseOverIn()
        self.assertEqual(self.interface.tooltipItem.texts(), ["Poisoned"])

    def test_skill_tooltip_and_leaving(self):
        self.shower.SetAffect(chr.AFFECT_JEONGWI)
        icon = self.shower.affectImageDict[chr.AFFECT_JEONGWI]
        icon.OnMouseOverIn()
        self.assertTrue(self.interface.tooltipSkill.shown)
        self.assertIs(uiaffectshower.overInImage(), icon)
        with overridden(constInfo, GetInterfaceInstance=lambda: None):
            icon.OnMouseOverOut()
        self.assertIsNone(uiaffectshower.overInImage)
        icon.OnMouseOverIn()
        icon.OnMouseOverOut()
        self.assertFalse(self.interface.tooltipSkill.shown)


class SpecialIconTest(AffectTestCase):
    def test_lover_grades(self):
        for points, stored, fileName in ((-5, 0, "c1"), (0, 0, "c1"), (1, 1, "c2"), (24, 24, "c2"), (25, 25, "c2"),
                                         (49, 49, "c2"), (50, 50, "c3"), (74, 74, "c3"), (75, 75, "c4"),
                                         (99, 99, "c4"), (100, 100, "c5"), (150, 100, "c5")):
            image = uiaffectshower.LovePointImage()
            loaded = []
            image.LoadImage = loaded.append
            image.SetLoverInfo("Kaya", points)
            self.assertEqual((image.lovePoint, loaded), (stored, ["affect/%s.png" % fileName]), points)

    def test_lover_icon_states(self):
        self.shower.SetLoverInfo("Kaya", 30)
        self.assertFalse(self.shower.lovePointImage.IsShow())
        self.shower.ShowLoverState()
        self.assertEqual(self.shower.GetWidth(), 28)
        self.shower.SetLoverInfo("Kaya", 40)
        self.assertEqual(self.shower.GetWidth(), 0)
        self.shower.OnUpdateLovePoint(80)
        self.assertEqual(self.shower.lovePointImage.lovePoint, 80)
        self.shower.lovePointImage.OnMouseOverIn()
        self.assertEqual(self.interface.tooltipItem.texts(), ["Kaya", localeInfo.AFF_LOVE_POINT % 80])
        self.shower.ClearLoverState()
        self.assertIsNone(self.shower.lovePointImage)
        self.shower.ShowLoverState()
        self.shower.OnUpdateLovePoint(5)

    def test_horse_state(self):
        self.shower.SetHorseState(5, 1, 1)
        self.assertIsNone(self.shower.horseImage)
        self.use(overridden(uiaffectshower, SHOW_HORSE_STATE=True))
        for state, lines, fileName in (
                ((5, 0, 2), [localeInfo.LEVEL_LIST[1]] + [text for text in localeInfo.HEALTH_LIST[:1] if text],
                 "h1"),
                ((15, 1, 0), [localeInfo.LEVEL_LIST[2], localeInfo.HEALTH_LIST[1], localeInfo.NEEFD_REST], "h2"),
                ((25, 3, 3), [localeInfo.LEVEL_LIST[3], localeInfo.HEALTH_LIST[3]], "h13"),
                ((31, 1, 1), [], None), ((5, 4, 1), [localeInfo.LEVEL_LIST[1]], None),
                ((5, 1, 4), [localeInfo.LEVEL_LIST[1], localeInfo.HEALTH_LIST[1]], None)):
            image = uiaffectshower.HorseImage()
            loaded = []
            image.LoadImage = loaded.append
            image.SetState(*state)
            self.assertEqual(image.descriptions, lines, state)
            self.assertEqual(loaded, ["affect/%s.png" % fileName] if fileName else [], state)
        self.shower.SetHorseState(15, 1, 0)
        self.assertTrue(self.shower.horseImage.IsShow())
        self.shower.SetHorseState(0, 0, 0)
        self.assertIsNone(self.shower.horseImage)

    def test_multi_farm_tooltip(self):
        self.shower.SetMultiFarmInfo(1)
        image = self.shower.farmStatusImage
        limit = "|cffF1E6C0" + localeInfo.MULTI_FARM_DROP_LIMIT % 3 + "|r"
        for names, last in (([], None), (["Kaya"], "Kaya"),
                            (["Demir", "Ruzgar"], "Kaya, Demir %s Ruzgar" % localeInfo.MULTI_FARM_AND)):
            for name in names:
                self.shower.SetMultiFarmPlayer(name)
            image.OnMouseOverIn()
            expected = [limit, localeInfo.MULTI_FARM_TEXT] + (["|cffE9E7D2" + last + "|r"] if last else [])
            self.assertEqual(self.interface.tooltipItem.texts(), expected)
        self.shower.SetMultiFarmInfo(1)
        self.assertEqual(self.shower.farmStatusImage.players, [])

    def test_play_time(self):
        with overridden(app, GetTime=lambda: 12.5):
            self.shower.SetPlayTime(300)
        self.assertEqual((self.shower.serverPlayTime, self.shower.clientPlayTime), (300, 12.5))


class ClassicVariantTest(AffectTestCase):
    """The row without the renewal switch: one line of icons, each with its own caption."""

    def setUp(self):
        AffectTestCase.setUp(self)
        self.module = self.use(configfixture.freshModule("uiaffectshower", QEL_ENABLE_RENEWAL_AFFECT_SHOWER=0))
        self.shower = self.module.AffectShower()

    def icon(self, key):
        return self.shower.affectImageDict[key]

    def test_caption_placement(self):
        icon = self.module.AffectImage()
        icon.LoadImage("affect/1.png")
        icon.SetToolTipText("first", 0, 40)
        self.assertFalse(icon.toolTipText.IsShow())
        for arabic, textWidth, expected in ((False, 100, (0, 40)), (False, 10, (7, 40)),
                                            (True, 100, (120, 40)), (True, 10, (30, 40))):
            icon.toolTipText.GetTextSize = lambda: (textWidth, 12)
            with overridden(self.module.localeInfo, IsARABIC=lambda: arabic):
                icon.SetToolTipText("text", 0, 40)
            self.assertEqual(icon.toolTipText.GetLocalPosition(), expected, (arabic, textWidth))
        icon.OnMouseOverIn()
        self.assertTrue(icon.toolTipText.IsShow())
        icon.OnMouseOverOut()
        self.assertFalse(icon.toolTipText.IsShow())

    def test_captions_count_down(self):
        with contextlib.redirect_stdout(io.StringIO()):
            self.shower.BINARY_NEW_AddAffect(2000, 1, 1, 3600)
        caption = self.icon(2000).toolTipText
        self.assertEqual(caption.GetText(), "%s (%s : %s)" % (localeInfo.AFFECT_KIRMIZI_SEBNEM, localeInfo.LEFT_TIME,
                                                              localeInfo.SecondToDHM(3600)))
        self.clock.stamp += 1800
        self.clock.milliseconds += 501
        self.shower.OnUpdate()
        self.assertIn(localeInfo.SecondToDHM(1800), caption.GetText())
        self.icon(2000).SetClock(False)
        self.icon(2000).UpdateDescription()
        self.assertEqual(caption.GetText(), localeInfo.AFFECT_KIRMIZI_SEBNEM)

    def test_unlimited_and_potion_captions(self):
        with contextlib.redirect_stdout(io.StringIO()), \
                overridden(player, GetAutoPotionInfo=lambda potionType: (1, 30, 120, 4)):
            self.shower.BINARY_NEW_AddAffect(2001, 1, 1, 0x1FFFFFFF + 1)
            self.shower.BINARY_NEW_AddAffect(chr.NEW_AFFECT_AUTO_SP_RECOVERY, 0, 0, 60)
        self.assertEqual(self.icon(2001).toolTipText.GetText(), localeInfo.AFFECT_TURUNCU_SEBNEM)
        self.assertEqual(self.icon(535).toolTipText.GetText(), localeInfo.TOOLTIP_AUTO_POTION_REST % 25.0)

    def test_add_path_and_trace_lines(self):
        values = []
        table = dict(self.module.AffectShower.AFFECT_DATA_DICT)
        table[1118] = (lambda value: values.append(value) or "gold", "affect/1.png")
        output = io.StringIO()
        with overridden(self.module.AffectShower, AFFECT_DATA_DICT=table), contextlib.redirect_stdout(output):
            self.shower.BINARY_NEW_AddAffect(chr.NEW_AFFECT_MALL, 118, 50, 60)
            self.shower.BINARY_NEW_AddAffect(chr.NEW_AFFECT_POLYMORPH, 0, 0, 60)
            self.shower.BINARY_NEW_RemoveAffect(chr.NEW_AFFECT_MALL, 118)
            self.shower.BINARY_NEW_RemoveAffect(chr.NEW_AFFECT_MALL, 118)
        self.assertEqual(values, [1.5])
        self.assertEqual(list(self.shower.affectImageDict), [])
        self.assertFalse(hasattr(self.module, "affectDict"))
        lines = output.getvalue().splitlines()
        self.assertIn("Remove Affect 510 118", lines)
        self.assertIn("__RemoveAffect 1118 ( Affect )", lines)
        self.assertIn("__RemoveAffect 1118 ( No Affect )", lines)

    def test_one_line_layout(self):
        with contextlib.redirect_stdout(io.StringIO()):
            self.shower.BINARY_NEW_AddAffect(2000, 1, 1, 60)
            self.shower.BINARY_NEW_AddAffect(726, 0, 0, 60)
        self.shower.SetLoverInfo("Kaya", 10)
        self.assertEqual((self.shower.GetWidth(), self.shower.GetHeight()), (84, 28))
        self.assertEqual([self.icon(key).GetLocalPosition() for key in (2000, 726)], [(0, 0), (28, 0)])
        self.shower.ShowLoverState()
        self.assertEqual(self.shower.lovePointImage.GetLocalPosition(), (0, 0))
        self.assertEqual([self.icon(key).GetLocalPosition() for key in (2000, 726)], [(28, 0), (56, 0)])
        self.shower.lovePointImage.OnMouseOverIn()
        self.assertTrue(self.shower.lovePointImage.toolTip.IsShow())
        self.assertFalse(self.interface.tooltipItem.shown)


class HideButtonTest(unittest.TestCase):
    def setUp(self):
        saved = systemSetting.IsEnablePremiumAffect()
        self.addCleanup(systemSetting.SetPremiumAffect, saved)
        systemSetting.SetPremiumAffect(1)

    def test_toggle_follows_the_setting(self):
        button = uiaffectshower.AffectHideButton()
        self.assertEqual((button.GetWidth(), button.GetHeight()), (17, 15))
        self.assertEqual(button.lastState, 1)
        fx.click(5, 5)
        fx.moveAway()
        self.assertEqual(systemSetting.IsEnablePremiumAffect(), 0)
        self.assertEqual(button.lastState, 0)
        systemSetting.SetPremiumAffect(1)
        button.OnUpdate()
        self.assertEqual(button.lastState, 1)

    def test_hover_text_fallbacks(self):
        key = "AFFECT_HIDE_TEST_TEXT"
        modules = (uiaffectshower.uiScriptLocale, uiaffectshower.localeInfo)
        for texts, expected in (((None, None), "Etkileri Gizle"), (("", key), "Etkileri Gizle"),
                                (("Hide", "Gizle"), "Hide"), ((None, "Gizle"), "Gizle")):
            for module, text in zip(modules, texts):
                if text is not None:
                    setattr(module, key, text)
            try:
                self.assertEqual(uiaffectshower._AffectHideTxt(key, "Etkileri Gizle"), expected, texts)
            finally:
                for module in modules:
                    module.__dict__.pop(key, None)


if __name__ == "__main__":
    unittest.main()
