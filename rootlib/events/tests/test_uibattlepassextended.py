"""The battle pass over the real toolkit: the layout at the reference sizes, the window's build
and its refusals, mission names and icons by type, the category filter, the unfinished-first
order, whole-card scrolling and the wheel; the mission list's layout, selection and routing; and
the mission card's gauge, rewards, clipping, tooltips, shortcuts and requests."""
import builtins
import contextlib
import gc
import importlib
import sys
import unittest

import configfixture
import sysdialogfixture as sx
from sysdialogfixture import overridden
from gamedatafixture import itemRecord, loadItems
from gamefixture import RecordingStandIn, recordedEngineModule

import app
import constInfo
import exception
import item
import ui
import uiBattlePassExtended as bp
import uiScriptLocale
import uiToolTip

localeInfo = configfixture.localeInfo
GEM = 27001
STONE = 28030
BOX = 50011


def setUpModule():
    sx.startDevice()
    loadItems([itemRecord(GEM, "Gem"), itemRecord(STONE, "Stone", itemType=item.ITEM_TYPE_VAREK),
               itemRecord(BOX, "Box", itemType=item.ITEM_TYPE_GIFTBOX)])


def tearDownModule():
    sx.stopDevice()


def describe(screen):
    builtins.SCREEN_WIDTH, builtins.SCREEN_HEIGHT = screen
    try:
        sys.modules.pop("battlepassextendedwindow", None)
        return importlib.import_module("battlepassextendedwindow").window
    finally:
        del builtins.SCREEN_WIDTH, builtins.SCREEN_HEIGHT
        sys.modules.pop("battlepassextendedwindow", None)


class LayoutTest(unittest.TestCase):
    def test_the_root_is_centred_on_the_frame_height(self):
        for screen, position in (((1024, 768), (270, 114)), ((800, 600), (158, 30)), ((1025, 768), (270, 114))):
            with self.subTest(screen=screen):
                window = describe(screen)
                self.assertEqual((window["x"], window["y"]), position)
                self.assertEqual((window["width"], window["height"]), (484, 570))

    def test_the_board_and_its_children(self):
        board, = describe((1024, 768))["children"]
        self.assertEqual((board["name"], board["type"], board["width"], board["height"]),
                         ("board", "board_with_titlebar", 488, 542))
        names = [child["name"] for child in board["children"]]
        self.assertEqual(names, ["TopImage", "btn_category_0", "btn_category_1", "btn_category_2", "btn_category_3",
                                 "BorderMissions"])
        buttons = board["children"][1:5]
        self.assertEqual([(button["x"], button["y"]) for button in buttons], [(10, 110), (128, 110), (246, 110),
                                                                              (364, 110)])
        self.assertEqual([button["text"] for button in buttons], [uiScriptLocale.BATTLE_PASS_CATEGORY_COMMON,
                                                                  uiScriptLocale.BATTLE_PASS_CATEGORY_STONE,
                                                                  uiScriptLocale.BATTLE_PASS_CATEGORY_MONSTER,
                                                                  uiScriptLocale.BATTLE_PASS_CATEGORY_OTHER])
        border = board["children"][5]
        self.assertEqual((border["x"], border["y"], border["width"], border["height"]), (10, 162, 467, 369))
        self.assertEqual(board["children"][0]["children"][0]["name"], "TopImageTitleText")


class ModuleTest(unittest.TestCase):
    def test_the_description_splits_into_lines_of_the_limit(self):
        cases = (("aa bb cc", 5, ["aa bb", "cc"]), ("abcdefgh xy", 5, ["", "abcdefgh", "xy"]), ("", 5, []),
                 ("  \t ", 5, []), (" aa  bb ", 10, ["aa bb"]))
        for desc, limit, lines in cases:
            with self.subTest(desc=desc, limit=limit):
                self.assertEqual(bp.SplitDescription(desc, limit), lines)

    def test_the_categories_list_their_mission_indices(self):
        listed = [index for category in bp.CATEGORY_ORDER for index in bp.MISSION_CATEGORIES[category]]
        self.assertEqual(sorted(listed), [index for index in range(47) if index != 14])
        self.assertEqual(bp.MISSION_CATEGORIES[uiScriptLocale.BATTLE_PASS_CATEGORY_OTHER], [])
        self.assertEqual(bp.CATEGORY_ORDER[0], uiScriptLocale.BATTLE_PASS_CATEGORY_COMMON)
        self.assertEqual((bp.BATTLEPASS_REWARD_NONE, bp.BATTLEPASS_REWARD_ITEM, bp.BATTLEPASS_REWARD_AFFECT),
                         (0, 1, 2))


class BattlePassCase(unittest.TestCase):
    def setUp(self):
        self.stack = contextlib.ExitStack()
        self.stack.enter_context(sx.pictures(missing=["battlepass/icon/404.png"]))
        self.net = self.stack.enter_context(recordedEngineModule(bp, "net"))
        self.sounds = []
        self.stack.enter_context(overridden(bp.snd, PlaySound=self.sounds.append))
        self.windows = []

    def tearDown(self):
        for window in self.windows:
            window.Hide()
            window.Destroy()
        self.windows = []
        gc.collect()
        self.stack.close()

    def sent(self):
        return [args[0] for args in self.net.called("SendChatPacket")]

    def make(self):
        window = bp.BattlePassWindow()
        self.windows.append(window)
        return window

    def listed(self, missionList):
        return [card.GetMissionIndex() for card in missionList.missions if missionList._IsVisible(card)]


class BattlePassWindowTest(BattlePassCase):
    def test_built_hidden_with_the_common_category(self):
        window = self.make()
        self.assertFalse(window.IsShow())
        self.assertEqual(window.activeCategory, bp.CATEGORY_ORDER[0])
        self.assertEqual(sorted(window.missionNameDict), list(range(1, 11)))
        self.assertTrue(window.scrollBar.IsShow())
        self.assertEqual(window.scrollBar.GetLocalPosition(), (457, 0))
        self.assertEqual((window.missionList.GetWidth(), window.missionList.GetHeight()), (453, 369))
        # Before any data the bar is still shown, so the wheel is taken.
        self.assertTrue(window.OnMouseWheel(-1))
        self.assertTrue(window.OnPressEscapeKey())

    def test_a_layout_or_binding_failure_aborts(self):
        aborts = []
        self.stack.enter_context(overridden(exception, Abort=aborts.append))
        with overridden(ui.PythonScriptLoader, LoadScriptFile=lambda loader, window, path: 1 / 0):
            bp.BattlePassWindow()
        with overridden(ui.ScriptWindow, GetChild=lambda window, name: {}[name]):
            bp.BattlePassWindow()
        self.assertEqual(aborts, ["uiBattlePassExtended.Open.BattlePassExtendedWindow.py",
                                  "uiBattlePassExtended.LoadWindow.BindObject"])

    def test_names_and_icons_by_type(self):
        window = self.make()
        cases = (
            (0, 1, 0, 5, uiScriptLocale.BATTLE_PASS_TYPENAME_1 % uiScriptLocale.BATTLE_PASS_NONE_COND_TITLE_MOB,
             "chat.png"),
            (1, 2, 101, 5, uiScriptLocale.BATTLE_PASS_TYPENAME_2, "101.png"),
            (2, 3, 0, 90, uiScriptLocale.BATTLE_PASS_TYPENAME_3 % localeInfo.SecondToDHMS(5400), "time.png"),
            (3, 4, 0, 7, uiScriptLocale.BATTLE_PASS_TYPENAME_4 % "7", "level.png"),
            (4, 7, GEM, 5, uiScriptLocale.BATTLE_PASS_TYPENAME_7 % "Gem", "delete.png"),
            (5, 7, 0, 5, uiScriptLocale.BATTLE_PASS_TYPENAME_7, "delete.png"),
            (6, 10, 0, 5, uiScriptLocale.BATTLE_PASS_TYPENAME_10, "shop.png"),
            (7, 11, 0, 5, "Unknown", "chat.png"),
            (8, 2, 404, 5, uiScriptLocale.BATTLE_PASS_TYPENAME_2, "image.png"),
        )
        for index, missionType, info, goal, name, icon in cases:
            with self.subTest(missionType=missionType, info=info):
                window.AddMission(index, missionType, info, goal, 0)
                card = next(card for card in window.missionList.missions if card.GetMissionIndex() == index)
                self.assertEqual(card.GetMissionInfo()[0], name)
                self.assertEqual(card.itemImage.name, bp._ICON_PATH + icon)
                self.assertEqual((card.percentActual, card.percentTotal), (0, goal))

    def test_a_second_mission_with_the_same_index_only_replaces_the_progress(self):
        window = self.make()
        window.AddMission(2, 4, 0, 10, 3)
        window.AddMission(2, 5, 0, 20, 8)
        card, = window.missionList.missions
        self.assertEqual((card.GetMissionId(), card.percentActual, card.percentTotal), (4, 8, 20))
        window.UpdateMission(2, 4, 9)
        window.UpdateMission(77, 4, 9)
        self.assertEqual(card.percentActual, 9)
        window.AddMissionReward(2, 4, bp.BATTLEPASS_REWARD_ITEM, GEM, 3)
        self.assertEqual(card.rewardList[0], [bp.BATTLEPASS_REWARD_ITEM, GEM, 3])

    def test_categories_refresh_and_the_scroll_bar(self):
        window = self.make()
        for index in (0, 1, 2, 3, 4, 5, 6, 14, 30, 60):
            window.AddMission(index, 2, 0, 5, 0)
        window.UpdateMission(1, 2, 5)
        window.Show()
        window.RefreshBattlePass()
        self.assertEqual(self.listed(window.missionList), [0, 2, 3, 4, 1])
        self.assertFalse(window.scrollBar.IsShow())
        self.assertFalse(window.OnMouseWheel(-1))
        self.assertEqual(window.missionList.GetSelectedMission(), 0)
        for position, indices in ((1, [5, 6]), (2, [30]), (3, []), (0, [0, 2, 3, 4, 1])):
            with self.subTest(position=position):
                button = window.categoryButtons[bp.CATEGORY_ORDER[position]]
                button.CallEvent()
                self.assertEqual(self.listed(window.missionList), indices)
                self.assertFalse(window.scrollBar.IsShow())
        self.assertEqual(window.activeCategory, bp.CATEGORY_ORDER[0])

    def test_whole_card_scrolling(self):
        window = self.make()
        for index in range(5, 12):
            window.AddMission(index, 2, 0, 5, 0)
        window.categoryButtons[bp.CATEGORY_ORDER[1]].CallEvent()
        self.assertTrue(window.scrollBar.IsShow())
        self.assertEqual(window._BattlePassWindow__GetMaxScrollIndex(), 1)
        first = window.missionList.missions[0]
        self.assertTrue(window.OnMouseWheel(1))
        self.assertEqual(window.scrollIndex, 0)
        self.assertTrue(window.OnMouseWheel(0))
        self.assertEqual(window.scrollIndex, 1)
        self.assertEqual(first.GetLocalPosition(), (0, -62))
        self.assertTrue(window.OnMouseWheel(-1))
        self.assertEqual(window.scrollIndex, 1)
        # The bar snaps the list to whole cards.
        window.scrollBar.SetPos(0.3)
        self.assertEqual((window.scrollIndex, first.GetLocalPosition()), (0, (0, 0)))
        window.scrollBar.SetPos(0.6)
        self.assertEqual(window.scrollIndex, 1)
        for index in range(12, 16):
            window.AddMission(index, 2, 0, 5, 0)
        window.RefreshBattlePass()
        self.assertEqual(window._BattlePassWindow__GetMaxScrollIndex(), 4)
        self.assertEqual(window.scrollIndex, 0)

    def test_destroy_clears_the_missions_and_the_category(self):
        window = bp.BattlePassWindow()
        window.AddMission(5, 2, 0, 5, 0)
        window.categoryButtons[bp.CATEGORY_ORDER[2]].CallEvent()
        window.Destroy()
        self.assertEqual(window.missionList.GetMissionCount(), 0)
        self.assertEqual((window.activeCategory, window.scrollIndex, window.scrollBarPos),
                         (bp.CATEGORY_ORDER[0], 0, 0.0))


class MissionListTest(BattlePassCase):
    def setUp(self):
        super().setUp()
        self.parent = Wheel()
        self.list = bp.ListBoxMissions()
        self.list.SetSize(453, 369)
        self.list.SetGlobalParent(self.parent)
        self.list.Show()

    def tearDown(self):
        self.list = None
        super().tearDown()

    def add(self, index, actual, total):
        self.list.AppendMission(62, index, 2, "M%d" % index, 0, bp._ICON_PATH + "chat.png")
        self.list.SetProgress(index, actual, total)

    def order(self):
        return [card.GetMissionIndex() for card in self.list.missions]

    def test_an_empty_list(self):
        self.assertEqual((self.list.GetScrollableHeight(), self.list.GetFirstVisibleItemHeight(),
                          self.list.GetVisibleMissionCount(), self.list.GetMissionCount()), (-369, 0, 0, 0))
        self.list.SelectMissionByPage()
        self.list.SetSelectedMission(4, 2)
        self.assertEqual(self.list.GetSelectedMission(), 4)
        self.assertEqual((self.list.GetMissionInfo(1), self.list.GetMissionType(1)), ((0, 0, 0, 0), -1))
        self.assertFalse(self.list.HaveMission(1, 2))

    def test_unfinished_cards_come_first_in_index_order(self):
        for index, actual in ((5, 0), (2, 0), (9, 0), (1, 10)):
            self.add(index, actual, 10)
        self.assertEqual(self.order(), [2, 5, 9, 1])
        self.list.UpdateProgress(2, 9)
        self.assertEqual(self.order(), [2, 5, 9, 1])
        self.list.UpdateProgress(2, 10)
        self.assertEqual(self.order(), [5, 9, 1, 2])
        self.assertEqual([card.GetLocalPosition()[1] for card in self.list.missions], [0, 62, 124, 186])
        self.assertEqual(self.list.GetMissionInfo(9), ("M9", 0, 0, 10))
        self.assertEqual(self.list.GetMissionType(9), 2)

    def test_filter_scroll_and_selection(self):
        for index in (5, 2, 9, 1):
            self.add(index, 0, 10)
        self.list.SetFilter([2, 9])
        cards = {card.GetMissionIndex(): card for card in self.list.missions}
        self.assertEqual((cards[2].GetLocalPosition(), cards[9].GetLocalPosition()), ((0, 0), (0, 62)))
        self.assertFalse(cards[5].IsShow())
        self.assertEqual((self.list.GetVisibleMissionCount(), self.list.GetScrollableHeight()), (2, 124 - 369))
        hidden = cards[5].GetLocalPosition()
        self.list.OnScrollPixel(124)
        self.assertEqual((cards[2].GetLocalPosition(), cards[9].GetLocalPosition()), ((0, -124), (0, -62)))
        self.assertEqual(cards[5].GetLocalPosition(), hidden)
        self.list.SetFilter([2, 9])
        self.assertEqual(cards[2].GetLocalPosition(), (0, 0))
        self.list.SetSelectedMission(5, 2)
        self.list.SelectMissionByPage()
        self.assertEqual(self.list.GetSelectedMission(), 2)
        self.assertEqual([index for index, card in sorted(cards.items()) if card.bIsSelected], [2])
        cards[9].OnMouseLeftButtonUp()
        self.assertEqual(self.sounds, ["sound/ui/click.wav"])
        self.assertEqual(self.list.GetSelectedMission(), 9)
        self.list.SelectMissionByPage()
        self.assertEqual([index for index, card in sorted(cards.items()) if card.bIsSelected], [9])
        self.list.SetFilter([])
        self.list.SelectMissionByPage()
        self.assertTrue(cards[9].bIsSelected)
        self.list.SetFilter(None)
        self.assertEqual(self.list.GetVisibleMissionCount(), 4)
        self.list.ClearAll()
        self.list.SetFilter([2])
        self.add(3, 0, 1)
        self.assertEqual(self.list.GetVisibleMissionCount(), 0)

    def test_rewards_reach_every_card_of_an_index_and_progress_the_first(self):
        self.add(4, 0, 10)
        self.add(4, 0, 10)
        self.list.AddMissionReward(4, bp.BATTLEPASS_REWARD_AFFECT, 1, 5)
        self.assertEqual([card.applyRewards for card in self.list.missions], [[(1, 5)], [(1, 5)]])
        self.list.SetProgress(4, 3, 10)
        self.assertEqual([card.percentActual for card in self.list.missions], [3, 0])

    def test_the_wheel_goes_to_the_global_parent(self):
        self.assertTrue(self.list.OnMouseWheel(3))
        self.assertEqual(self.parent.turns, [3])
        self.list.globalParent = None
        self.assertFalse(self.list.OnMouseWheel(3))

    def test_appending_while_scrolled_places_the_card_below_the_last(self):
        self.add(1, 0, 10)
        self.list.OnScrollPixel(40)
        self.list.AppendMission(62, 2, 2, "M2", 0, bp._ICON_PATH + "chat.png")
        self.assertEqual(self.list.missions[-1].GetLocalPosition(), (0, 22))
        self.list.SetProgress(2, 0, 10)
        self.assertEqual(self.list.missions[-1].GetLocalPosition(), (0, 62))


class Wheel(ui.Window):
    def __init__(self):
        ui.Window.__init__(self)
        self.turns = []

    def OnMouseWheel(self, delta):
        self.turns.append(delta)
        return True


class ItemToolTip(RecordingStandIn):
    def AddItemData(self, vnum, varekSlot):
        self.calls.append(("AddItemData", vnum, tuple(varekSlot)))


class MissionCardTest(BattlePassCase):
    def setUp(self):
        super().setUp()
        self.list = bp.ListBoxMissions()
        self.list.SetSize(453, 369)
        self.list.Show()
        self.list.AppendMission(62, 4, 2, "Mission", 0, bp._ICON_PATH + "chat.png")
        self.card = self.list.missions[0]
        self.gm = 0
        self.stack.enter_context(overridden(bp.chr, IsGameMaster=lambda vid: self.gm))
        self.log = []
        self.interface = RecordingStandIn(self.log)
        self.stack.enter_context(overridden(constInfo, GetInterfaceInstance=lambda: self.interface))

    def tearDown(self):
        self.card = self.list = None
        super().tearDown()

    def gauge(self):
        return self.card.bgGaugeFull.name[len(bp.GAUGE_PATH):]

    def test_progress_colours_overlay_and_button(self):
        card = self.card
        self.assertEqual((card.GetWidth(), card.GetHeight()), (450, 62))
        for actual, total, gauge, done in ((5, 10, "large_blue.png", False), (6, 10, "large_yellow.png", False),
                                           (3, 7, "large_blue.png", False), (4, 7, "large_yellow.png", False),
                                           (10, 10, "large_green.png", True), (12, 10, "large_green.png", True),
                                           (0, 0, "large_green.png", True)):
            with self.subTest(actual=actual, total=total):
                card.SetProgress(actual, total)
                self.assertEqual(self.gauge(), gauge)
                self.assertEqual(card.IsCompleted(), done)
                self.assertEqual(bool(card.overlayImage.IsShow()), done)
                self.assertEqual(bool(card.completeButton.IsShow()), not done)
        card.SetProgress(5, 10)
        self.assertEqual(
            card.progressText.GetText(), uiScriptLocale.BATTLE_PASS_MISSION_INFORMATION_COUNT % ("5", "10")
        )
        card.SetProgress(8, 10)
        self.assertFalse(card.UpdateProgress(9))
        self.assertTrue(card.UpdateProgress(10))
        card.missionId = 3
        card.SetProgress(90, 120)
        self.assertEqual(card.progressText.GetText(), uiScriptLocale.BATTLE_PASS_MISSION_INFORMATION_COUNT % (
            localeInfo.SecondToDHMS(5400), localeInfo.SecondToDHMS(7200)))

    def test_the_fill_is_cut_to_the_progress(self):
        rects = []
        self.stack.enter_context(overridden(ui.ExpandedImageBox, SetRenderingRect=lambda image, *rect: rects.append(
            rect)))
        for actual, total, right in ((5, 10, -0.5), (12, 10, 0.0), (0, 0, -1.0)):
            with self.subTest(actual=actual, total=total):
                self.card.SetProgress(actual, total)
                del rects[:]
                self.card.OnRender()
                self.assertEqual(rects, [(0, 0, right, 0)])

    def test_manual_clipping_hides_parts_outside_the_list(self):
        card = self.card
        card.SetProgress(1, 10)
        card.AddMissionReward(bp.BATTLEPASS_REWARD_AFFECT, 1, 5)
        clips = []
        with overridden(app, __KW_CLIP_MASK__=0), \
                overridden(ui.ExpandedImageBox, SetClipRect=lambda image, *rect: clips.append(rect)):
            for top, rewardsShown, progressShown in ((20, True, True), (45, True, False), (46, False, False)):
                with self.subTest(top=top):
                    card.SetPosition(0, -top)
                    card.OnRender()
                    self.assertEqual(bool(card.rewardSlotWindow.IsShow()), rewardsShown)
                    self.assertEqual(bool(card.progressText.IsShow()), progressShown)
            card.SetPosition(0, 369)
            card.OnRender()
            self.assertFalse(card.missionName.IsShow())
            card.SetPosition(0, 0)
            card.OnRender()
            self.assertTrue(card.completeButton.IsShow() and card.applyIcon.IsShow())
        x, y = self.list.GetGlobalPosition()
        self.assertIn((0.0, y, 0.1 - 1.0, y + 369, True), clips)
        self.assertIn((x, y, x + 453, y + 369), clips)
        card.SetProgress(0, 0)
        with overridden(app, __KW_CLIP_MASK__=0):
            card.OnRender()
        self.assertEqual(card.percentTotal, 1)

    def test_parenting_masks_every_part_with_the_switch_and_a_failure_stops_quietly(self):
        card = bp.ListBoxMissions.Item(7, 4, bp._ICON_PATH + "chat.png")
        parts = [card] + card.listImages + [card.itemImage, card.missionName, card.progressText,
                                            card.completeButton, card.rewardSlotWindow] + \
            card.rewardPlaceholders + [card.applyIcon]
        for switch, failAt, expected in ((1, None, len(parts)), (1, 5, 5), (0, None, 0)):
            with self.subTest(switch=switch, failAt=failAt):
                masked = []

                def mask(window, maskWindow):
                    if len(masked) == failAt:
                        raise RuntimeError("no mask")
                    masked.append((window, maskWindow))
                with overridden(app, __KW_CLIP_MASK__=switch), overridden(ui.Window, SetClippingMaskWindow=mask):
                    card.SetParent(self.list)
                self.assertEqual(masked, [(part, self.list) for part in parts[:expected]])
                self.assertEqual(card.parent.GetWindowName(), "ListBoxMissions")
        card = None

    def test_rewards(self):
        card = self.card
        for vnum in (GEM, GEM + 1, GEM + 2, GEM + 3):
            card.AddMissionReward(bp.BATTLEPASS_REWARD_ITEM, vnum, 2)
        card.AddMissionReward(bp.BATTLEPASS_REWARD_ITEM, GEM, 0)
        self.assertEqual(card.rewardCount, 3)
        self.assertEqual([reward[1] for reward in card.rewardList], [GEM, GEM + 1, GEM + 2])
        self.assertEqual([placeholder.IsShow() for placeholder in card.rewardPlaceholders], [0, 0, 0])
        self.assertFalse(card.applyIcon.IsShow())
        for affect, value in ((1, 5), (0, 9), (2, 0), (-1, 3)):
            card.AddMissionReward(bp.BATTLEPASS_REWARD_AFFECT, affect, value)
        card.AddMissionReward(bp.BATTLEPASS_REWARD_NONE, 1, 1)
        self.assertEqual(card.applyRewards, [(1, 5), (2, 0)])
        self.assertTrue(card.applyIcon.IsShow())

    def test_completion_request(self):
        self.card.SetProgress(40, 50)
        self.card._Item__OnClickComplete()
        self.card.SetProgress(50, 50)
        self.card._Item__OnClickComplete()
        self.assertEqual(self.sent(), ["/complate_misson 4 50"])

    def hover(self, slot):
        tooltip = ItemToolTip(self.log, NORMAL_COLOR=9)
        self.card.tooltipItem = tooltip
        del self.log[:]
        self.card.OverInItem(slot)
        return [call for call in self.log]

    def test_slot_tooltips(self):
        drops = {(GEM, False): True, (BOX, True): True}
        self.stack.enter_context(overridden(item, HasDropInfo=lambda vnum, flag: drops.get((vnum, flag), False)))
        for vnum in (GEM, STONE, BOX):
            self.card.AddMissionReward(bp.BATTLEPASS_REWARD_ITEM, vnum, 3)
        self.assertEqual(self.hover(5), [("ClearToolTip",)])
        self.gm = 1
        self.assertEqual(self.hover(0), [
            ("ClearToolTip",), ("AddItemData", GEM, (0,) * bp.player.VAREK_SOCKET_MAX_NUM), ("AppendSpace", 10),
            ("AppendTextLine", localeInfo.CHEST_BASE_DROP_INFO, 9), ("AppendSpace", 5),
            ("AppendTextLine", localeInfo.ZUBRAK_INFO), ("AppendSpace", 5),
            ("AppendTextLine", localeInfo.GM_DROP_TOOLTIP), ("ShowToolTip",)])
        self.assertNotIn(("AppendTextLine", localeInfo.GM_DROP_TOOLTIP), self.hover(1))
        self.assertIn(("AppendTextLine", localeInfo.CHEST_DROP_INFO, 9), self.hover(2))
        self.card.OverOutItem()
        self.assertEqual(self.log[-1], ("HideToolTip",))

    def test_game_master_item_creation(self):
        self.card.AddMissionReward(bp.BATTLEPASS_REWARD_ITEM, GEM, 3)
        self.card.AddMissionReward(bp.BATTLEPASS_REWARD_ITEM, STONE, 1)
        self.card.SelectItemSlot(0)
        self.gm = 1
        for slot in (1, 2, 0):
            self.card.SelectItemSlot(slot)
        self.assertEqual(self.sent(), ["/i 27001 3"])

    def test_right_click_shortcuts(self):
        held = set()
        self.stack.enter_context(overridden(app, IsPressed=lambda key: int(key in held)))
        known = {True: True, False: True}
        self.stack.enter_context(overridden(item, HasDropInfo=lambda vnum, flag: known[flag]))
        self.card.AddMissionReward(bp.BATTLEPASS_REWARD_ITEM, GEM, 3)
        L, S, C = app.DIK_LALT, app.DIK_LSHIFT, app.DIK_LCONTROL
        for keys, contents, expected in (
                ({L}, True, ("OpenChestDropWindow", GEM, True)),
                ({L, C}, True, ("OpenChestDropWindow", GEM, True)),
                ({L}, False, None),
                ({C, S}, True, ("OpenChestDropWindow", GEM, False)),
                ({C, S, L}, True, ("OpenChestDropWindow", GEM, False)),
                ({L, S}, True, ("InstantSearch", "Gem")),
                (set(), True, None), ({S}, True, None)):
            with self.subTest(keys=keys, contents=contents):
                held.clear()
                held.update(keys)
                known[True] = contents
                del self.log[:]
                self.card.UnselectItemSlot(0)
                self.assertEqual(self.log, [expected] if expected else [])
        del self.log[:]
        self.card.UnselectItemSlot(2)
        self.interface = None
        self.card.UnselectItemSlot(0)
        self.assertEqual(self.log, [])

    def test_bonus_tooltip(self):
        made = []

        def tooltip():
            made.append(RecordingStandIn(self.log))
            return made[-1]
        known = sorted(uiToolTip.ItemToolTip.AFFECT_DICT)[:2]
        unknown = max(uiToolTip.ItemToolTip.AFFECT_DICT) + 100
        for affect, value in ((unknown, 4), (known[0], 5), (known[1], 7)):
            self.card.AddMissionReward(bp.BATTLEPASS_REWARD_AFFECT, affect, value)
        with overridden(uiToolTip, ToolTip=tooltip):
            self.card._Item__ShowApplyTooltip()
        self.assertEqual(self.card.applyIcon.name, "battlepass/efsun_h.png")
        text = uiToolTip.ItemToolTip.AFFECT_DICT
        self.assertEqual(self.log, [
            ("SetTitle", uiScriptLocale.BATTLE_PASS_BONUS),
            ("AppendSpace", 2), ("AutoAppendTextLine", "|cFFB0DFB4" + text[known[0]](5)),
            ("AppendSpace", 2), ("AutoAppendTextLine", "|cFFB0DFB4" + text[known[1]](7)),
            ("AlignHorizonalCenter",), ("SetTop",), ("Show",)])
        self.assertIs(self.card.applyTooltip, made[0])
        self.card._Item__HideApplyTooltip()
        self.assertEqual(self.card.applyIcon.name, "battlepass/efsun_n.png")
        self.assertIsNone(self.card.applyTooltip)


if __name__ == "__main__":
    unittest.main()
