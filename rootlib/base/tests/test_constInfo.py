"""constInfo: the switches and shared state its body builds, the option accessors and what they
push to the engine, the general helpers and item rules, and the instance registry."""
import os
import unittest

import app
import chrmgr
import item
import net
import player

from configfixture import CallRecorder, freshModule, overridden
from uifixture import MISSING

import constInfo


class ModuleBodyTest(unittest.TestCase):
    def test_literal_values_keep_their_types(self):
        cases = [("SELECT_CHAR_NO_DELAY", 0.5), ("PVPMODE_ACCELKEY_DELAY", 0.5), ("ENABLE_SAVE_ACCOUNT", True),
                 ("ENABLE_RANDOM_CHANNEL_SEL", False), ("QEL_ENABLE_TASKBAR_MENU_WARP", 1),
                 ("PVPMODE_PROTECTED_LEVEL", 15), ("ERROR_VAREK_STONE", 28960), ("PATCHER_EXE_NAME", "#Dunmore2.exe"),
                 ("ENVIRONMENT_NIGHT", "d:/quor vuva/environment/moonlight04.msenv"), ("blockMode", 0),
                 ("IN_GAME_SHOP_ENABLE", 1), ("CHRNAME_COLOR_INDEX", 0), ("FOG_LEVEL", 4800.0),
                 ("CAMERA_MAX_DISTANCE", 3500.0), ("isItemQuestionDialog", 0)]
        for name, value in cases:
            with self.subTest(name=name):
                self.assertEqual(getattr(constInfo, name), value)
                self.assertIs(type(getattr(constInfo, name)), type(value))

    def test_shared_state_records(self):
        self.assertEqual(constInfo.CHAT_LAST_SELECTED_TABS, {0})
        self.assertEqual(constInfo.lastSentenceStack, [])
        self.assertEqual(len(constInfo.AUTO_LOGIN_DATA), 14)
        self.assertEqual([constInfo.AUTO_LOGIN_DATA[i] for i in (2, 3, 7)], ["", "", ""])
        self.assertEqual(constInfo.AUTO_LOGIN_DATA[11:], [-1, -1, -1])
        self.assertEqual(constInfo.AUTO_REFINE_DATA, {"ITEM": [-1, -1], "NPC": [0, -1, -1, 0]})
        self.assertEqual(constInfo.FOG_LEVEL_LIST, [4800.0, 9600.0, 12800.0])
        self.assertEqual(constInfo.CAMERA_MAX_DISTANCE_LIST, [2500.0, 3000.0, 3500.0])

    def test_alignment_tables(self):
        self.assertEqual(sorted(constInfo.alignmentList), list(range(19)))
        self.assertEqual(constInfo.alignmentList[0], (1, 1, 0, 0, 0))
        self.assertEqual(constInfo.alignmentList[4], (6, 6, 0, 500, 0))
        self.assertEqual(constInfo.alignmentList[18], (100, 100, 0, 2000, 0))
        self.assertEqual(len(constInfo.ALIGNMENT_GRADE_POINTS), 19)
        self.assertEqual(constInfo.ALIGNMENT_GRADE_POINTS[18 - 0], 1000)
        self.assertEqual(constInfo.ALIGNMENT_GRADE_POINTS[18 - 18], 300000)

    def test_switch_blocks(self):
        with freshModule("constInfo", QEL_ENABLE_ITEMSHOP=0) as module:
            self.assertFalse(hasattr(module, "ITEMSHOP_LINK"))
            self.assertEqual(module.IN_GAME_SHOP_ENABLE, 0)
        with freshModule("constInfo", QEL_ENABLE_HIDE_COSTUME_SYSTEM=0) as module:
            for name in ("HIDDEN_BODY_COSTUME", "HIDDEN_HAIR_COSTUME", "HIDDEN_ACCE_COSTUME", "HIDDEN_WEAPON_COSTUME",
                         "HIDDEN_WING_COSTUME"):
                self.assertFalse(hasattr(module, name), name)
        with freshModule("constInfo", ENABLE_ACCE_COSTUME_SYSTEM=0) as module:
            self.assertFalse(hasattr(module, "HIDDEN_ACCE_COSTUME"))
            self.assertEqual(module.HIDDEN_WING_COSTUME, 0)
        with freshModule("constInfo", QEL_ENABLE_AUTO_HUNT=0, QEL_ENABLE_PASSIVE_SKILL=0,
                         QEL_ENABLE_SPECIAL_STORAGE=0, QEL_ENABLE_ALIGNMENT_SYSTEM=0) as module:
            for name in ("AUTO_LOGIN", "AUTO_LOGIN_DATA", "GetSkillAttack", "SkillBookList", "REFINEPROB",
                         "SpecialInventoryItem", "IsFastAlignmentItem", "alignmentList"):
                self.assertFalse(hasattr(module, name), name)
        with freshModule("constInfo", QEL_ENABLE_PIN_SYSTEM=0) as module:
            self.assertFalse(hasattr(module.SAB, "regValuePin"))

    def test_a_missing_engine_switch_fails_the_import(self):
        with self.assertRaises(AttributeError):
            with freshModule("constInfo", QEL_ENABLE_ITEMSHOP=MISSING):
                pass

    def test_deployment_settings_are_checked(self):
        cases = [
            ("CLIENT_PATCHER_NAME", "patch/updater", "PATCHER_EXE_NAME", "patch/updater"),
            ("CLIENT_PATCHER_NAME", "/usr/bin/rm", "PATCHER_EXE_NAME", "#Dunmore2.exe"),
            ("CLIENT_PATCHER_NAME", "../outside", "PATCHER_EXE_NAME", "#Dunmore2.exe"),
            ("CLIENT_ITEMSHOP_LINK", "https://shop.example/web/Payment/Buy/", "ITEMSHOP_LINK",
             "https://shop.example/web/Payment/Buy/"),
            ("CLIENT_ITEMSHOP_LINK", "javascript:alert(1)", "ITEMSHOP_LINK", "https://localhost/web/Payment/Buy/"),
        ]
        for variable, value, name, expected in cases:
            with self.subTest(variable=variable, value=value):
                os.environ[variable] = value
                try:
                    with freshModule("constInfo") as module:
                        self.assertEqual(getattr(module, name), expected)
                finally:
                    del os.environ[variable]


class OptionAccessorTest(unittest.TestCase):
    def setUp(self):
        self.saved = {name: getattr(constInfo, name) for name in (
            "FOG_LEVEL", "CAMERA_MAX_DISTANCE", "CHRNAME_COLOR_INDEX", "VIEW_OTHER_EMPIRE_PLAYER_TARGET_BOARD",
            "isItemQuestionDialog")}
        constInfo.DelWinRegKeyValue("SOFTWARE\\Varek2", "CameraDistanceIndex")
        self.app, self.chrmgr = CallRecorder(app), CallRecorder(chrmgr)
        self.net, self.player = CallRecorder(net), CallRecorder(player)
        self.engine = overridden(constInfo, app=self.app, chrmgr=self.chrmgr, net=self.net, player=self.player)
        self.engine.__enter__()

    def tearDown(self):
        self.engine.__exit__(None, None, None)
        for name, value in self.saved.items():
            setattr(constInfo, name, value)

    def test_fog_level_index(self):
        cases = [(1, 9600.0, 1), (3, 4800.0, 0), (-1, 12800.0, 2), (0, 4800.0, 0)]
        for index, fog, position in cases:
            with self.subTest(index=index):
                constInfo.SET_FOG_LEVEL_INDEX(index)
                self.assertEqual(constInfo.FOG_LEVEL, fog)
                self.assertEqual(self.app.called("SetMinFog")[-1], (fog,))
                self.assertEqual(constInfo.GET_FOG_LEVEL_INDEX(), position)
        self.app.calls.clear()
        with self.assertRaises(TypeError):
            constInfo.SET_FOG_LEVEL_INDEX("1")
        self.assertEqual(constInfo.FOG_LEVEL, 4800.0)
        self.assertEqual(self.app.calls, [])
        constInfo.SET_DEFAULT_FOG_LEVEL()
        self.assertEqual(self.app.called("SetMinFog"), [(4800.0,)])

    def test_camera_distance_is_saved_and_restored(self):
        constInfo.SET_DEFAULT_CAMERA_MAX_DISTANCE()
        self.assertEqual(self.app.called("SetCameraMaxDistance"), [(3500.0,)])
        self.assertIsNone(constInfo.GetWinRegKeyValue("SOFTWARE\\Varek2", "CameraDistanceIndex"))
        self.assertEqual(constInfo.GET_CAMERA_MAX_DISTANCE_INDEX(), 2)

        cases = [(1, 3000.0, "1"), (5, 2500.0, "5"), (-1, 3500.0, "-1"), ("x", 2500.0, "x"), (None, 2500.0, "None")]
        for index, distance, saved in cases:
            with self.subTest(index=index):
                constInfo.SET_CAMERA_MAX_DISTANCE_INDEX(index)
                self.assertEqual(constInfo.CAMERA_MAX_DISTANCE, distance)
                self.assertEqual(self.app.called("SetCameraMaxDistance")[-1], (distance,))
                self.assertEqual(constInfo.GetWinRegKeyValue("SOFTWARE\\Varek2", "CameraDistanceIndex"), saved)

        # At the next start: a saved 5 selects the first entry again, a saved "x" keeps the
        # current distance.
        constInfo.SET_CAMERA_MAX_DISTANCE_INDEX(5)
        constInfo.CAMERA_MAX_DISTANCE = 3500.0
        constInfo.SET_DEFAULT_CAMERA_MAX_DISTANCE()
        self.assertEqual(self.app.called("SetCameraMaxDistance")[-1], (2500.0,))
        constInfo.SET_CAMERA_MAX_DISTANCE_INDEX("x")
        constInfo.CAMERA_MAX_DISTANCE = 3500.0
        constInfo.SET_DEFAULT_CAMERA_MAX_DISTANCE()
        self.assertEqual(self.app.called("SetCameraMaxDistance")[-1], (3500.0,))

    def test_name_colour_and_target_board(self):
        constInfo.SET_CHRNAME_COLOR_INDEX(7)
        self.assertEqual(constInfo.GET_CHRNAME_COLOR_INDEX(), 7)
        self.assertEqual(self.chrmgr.called("SetEmpireNameMode"), [(7,)])
        constInfo.SET_DEFAULT_CHRNAME_COLOR()
        self.assertEqual(self.chrmgr.called("SetEmpireNameMode")[-1], (7,))
        constInfo.SET_VIEW_OTHER_EMPIRE_PLAYER_TARGET_BOARD(0)
        self.assertEqual(constInfo.GET_VIEW_OTHER_EMPIRE_PLAYER_TARGET_BOARD(), 0)

    def test_build_settings_are_pushed(self):
        constInfo.SET_DEFAULT_CONVERT_EMPIRE_LANGUAGE_ENABLE()
        constInfo.SET_DEFAULT_USE_ITEM_WEAPON_TABLE_ATTACK_BONUS()
        constInfo.SET_DEFAULT_USE_SKILL_EFFECT_ENABLE()
        constInfo.SET_TWO_HANDED_WEAPON_ATT_SPEED_DECREASE_VALUE()
        self.assertEqual(self.net.called("SetEmpireLanguageMode"), [(0,)])
        self.assertEqual(self.player.called("SetWeaponAttackBonusFlag"), [(0,)])
        self.assertEqual(self.app.called("SetSkillEffectUpgradeEnable"), [(1,)])
        self.assertEqual(self.app.called("SetTwoHandedWeaponAttSpeedDecreaseValue"), [(10,)])

    def test_item_question_flag_is_kept_as_given(self):
        constInfo.SET_ITEM_QUESTION_DIALOG_STATUS(True)
        self.assertIs(constInfo.GET_ITEM_QUESTION_DIALOG_STATUS(), True)
        with self.assertRaises(TypeError):
            constInfo.SET_ITEM_QUESTION_DIALOG_STATUS()


class HelperTest(unittest.TestCase):
    def test_markup(self):
        self.assertEqual(constInfo.Color("ff0000"), "|cffff0000|h")
        self.assertEqual(constInfo.TextColor("Hello", "00ff00"), "|cff00ff00|hHello|r")
        self.assertEqual(constInfo.TextColor(hexString="00ff00", text="Hi"), "|cff00ff00|hHi|r")
        self.assertEqual(constInfo.Emoji("icon\\emoji\\key_shift.png"), "|Eicon\\emoji\\key_shift.png|e")

    def test_int_with_commas(self):
        cases = [((0,), "0"), ((999,), "999"), ((1000,), "1.000"), ((1000000,), "1.000.000"),
                 ((1234567,), "1.234.567"), ((-1234,), "-1.234"), ((10 ** 12,), "1.000.000.000.000"),
                 ((1234567, ","), "1,234,567"), ((1001,), "1.001")]
        for args, expected in cases:
            with self.subTest(args=args):
                self.assertEqual(constInfo.intWithCommas(*args), expected)
        for value in (True, 12.5, "12", None):
            with self.subTest(value=value), self.assertRaisesRegex(TypeError, "Parameter must be an integer."):
                constInfo.intWithCommas(value)

    def test_minmax_and_flags(self):
        cases = [((0, -5, 10), 0), ((0, 15, 10), 10), ((0, 5, 10), 5), ((10, 5, 0), 10), ((10, 20, 0), 0)]
        for args, expected in cases:
            with self.subTest(args=args):
                self.assertEqual(constInfo.minmax(*args), expected)
        self.assertEqual([constInfo.IS_SET(11, 3), constInfo.IS_SET(8, 3), constInfo.IS_SET(5, 0)], [True, False, True])

    def test_accessory_material(self):
        cases = [(14225, item.ARMOR_WRIST, 50634), (16505, item.ARMOR_NECK, 50635), (17575, item.ARMOR_EAR, 50639),
                 (14005, item.ARMOR_WRIST, 50623), (14345, item.ARMOR_WRIST, 50631), (99999, item.ARMOR_WRIST, 0),
                 (16215, item.ARMOR_WRIST, 50625), (16215, 0, 50625), (17005, item.ARMOR_EAR, 50623),
                 (5, 0, 50623), (-100, 0, 0)]
        for vnum, subType, material in cases:
            with self.subTest(vnum=vnum, subType=subType):
                self.assertEqual(constInfo.GET_ACCESSORY_MATERIAL_VNUM(vnum, subType), material)
        self.assertEqual(constInfo.ACCESSORY_MATERIAL_LIST[0], 50623)
        self.assertEqual(constInfo.ACCESSORY_MATERIAL_LIST[16], 50639)
        self.assertEqual(len(constInfo.JewelAccessoryInfos), 10)
        for vnum in (0, 18900, 123456):
            self.assertEqual(constInfo.GET_BELT_MATERIAL_VNUM(vnum), 18900)

    def test_potions_and_alignment_items(self):
        cases = [(72723, 1, 1, 0), (72726, 1, 1, 0), (76022, 1, 1, 0), (79012, 1, 1, 0), (72727, 1, 0, 1),
                 (76004, 1, 0, 1), (79013, 1, 0, 1), (76006, 0, 0, 0), (72722, 0, 0, 0), (72731, 0, 0, 0)]
        for vnum, any_, hp, sp in cases:
            with self.subTest(vnum=vnum):
                self.assertEqual((constInfo.IS_AUTO_POTION(vnum), constInfo.IS_AUTO_POTION_HP(vnum),
                                  constInfo.IS_AUTO_POTION_SP(vnum)), (any_, hp, sp))
        self.assertEqual([constInfo.IsFastAlignmentItem(v) for v in (81114, 81115, 81121, 81122)],
                         [False, True, True, False])

    def test_item_rules_read_the_selected_prototype(self):
        itemTypes = {
            27799: item.ITEM_TYPE_PET,
            200002: item.ITEM_TYPE_MATERIAL,
            50001: item.ITEM_TYPE_MATERIAL,
            50002: item.ITEM_TYPE_SKILLBOOK,
            50003: item.ITEM_TYPE_VAREK,
            50004: item.ITEM_TYPE_GIFTBOX,
            50005: 0,
            88801: 0,
            76023: 0,
            50006: 3,
        }
        useTypes = {50006: "USE_ADD_ATTRIBUTE2"}
        selected = []
        standIn = CallRecorder(item)
        standIn.SelectItem = selected.append
        standIn.GetItemType = lambda: itemTypes[selected[-1]]
        standIn.GetUseType = lambda vnum: useTypes.get(vnum, "NOT_USE_TYPE")
        cases = [(200002, False), (27799, 1), (88801, 2), (76023, 4), (50006, 4), (50001, 1), (50002, 2), (50003, 3),
                 (50004, 5), (50005, False)]
        with overridden(constInfo, item=standIn):
            for vnum, result in cases:
                with self.subTest(vnum=vnum):
                    self.assertIs(constInfo.SpecialInventoryItem(vnum), result)
            self.assertIs(constInfo.IS_PET_SEAL(27799), True)
            self.assertIs(constInfo.IS_PET_SEAL(50001), False)
            with overridden(app, ENABLE_PET_SYSTEM_EX=0):
                self.assertIs(constInfo.IS_PET_SEAL(27799), False)

    def test_skill_attack(self):
        values = {2: 40, 4: 7, 5: 20}
        standIn = CallRecorder(item)
        standIn.SelectItem = lambda vnum: None
        standIn.GetValue = values.get
        playerStandIn = CallRecorder(player)
        playerStandIn.GetSkillSlotIndex = lambda index: 3
        playerStandIn.GetSkillLevel = lambda slot: 10
        cases = [(0, (7, 5)), (1, (7, 14)), (2, (7, 19)), (3, (7, 20))]
        with overridden(constInfo, item=standIn, player=playerStandIn):
            for grade, result in cases:
                with self.subTest(grade=grade):
                    self.assertEqual(constInfo.GetSkillAttack(player.SKILL_INDEX_PASSIVE_1, grade), result)
            with self.assertRaises(KeyError):
                constInfo.GetSkillAttack(1, 0)
            values[2] = 0
            with self.assertRaises(ZeroDivisionError):
                constInfo.GetSkillAttack(player.SKILL_INDEX_PASSIVE_1, 0)
        self.assertEqual(sorted(constInfo.SkillBookList.values()), list(range(88800, 88808)))


class InstanceRegistryTest(unittest.TestCase):
    def test_setters_and_getters(self):
        pairs = [(constInfo.SetGameInstance, constInfo.GetGameInstance),
                 (constInfo.SetInterfaceInstance, constInfo.GetInterfaceInstance),
                 (constInfo.SetMainParent, constInfo.GetMainParent), (constInfo.SetListBox, constInfo.GetListBox)]
        for setter, getter in pairs:
            with self.subTest(getter=getter.__name__):
                self.assertIsNone(getter())
                first, second = object(), object()
                setter(first)
                self.assertIs(getter(), first)
                setter(second)
                self.assertIs(getter(), second)
                setter(None)
                self.assertIsNone(getter())


if __name__ == "__main__":
    unittest.main()
