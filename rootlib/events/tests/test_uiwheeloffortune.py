"""The wheel of fortune over the real toolkit: the window's construction and geometry, the
wheel's contents, the spin items, the preview, the spin to the server's segment and its report,
the ticket row, the reward tooltips and clicks, the paid-spin confirmation, the prize message,
the prize icons' cross-fade, the widget factory and the screen icon."""
import contextlib
import gc
import os
import unittest

import configfixture
import controlfixture as cx
import sysdialogfixture as sx
from sysdialogfixture import overridden
from gamedatafixture import itemRecord, loadItems
from gamefixture import RecordingStandIn, recordedEngineModule

import app
import chr
import constInfo
import dbg
import item
import player
import ui
import uiwheeloffortune as wheel

localeInfo = configfixture.localeInfo
SWORD, POTION, TICKET, BOX, STONE = 19, 27001, 50, 60, 70
WALLPAPER = wheel.IMG_DIR + "wallpaper_0.png"


def setUpModule():
    sx.startDevice()
    loadItems([itemRecord(POTION, "Potion"), itemRecord(SWORD, "Sword"), itemRecord(TICKET, "Ticket"),
               itemRecord(BOX, "Box", itemType=item.ITEM_TYPE_GIFTBOX),
               itemRecord(STONE, "Stone", itemType=item.ITEM_TYPE_VAREK)])
    # The wallpaper gives the window its height.
    os.makedirs(wheel.IMG_DIR, exist_ok=True)
    cx.plainPicture(WALLPAPER, 682, 400, cx.GREY)


def tearDownModule():
    os.remove(WALLPAPER)
    sx.stopDevice()


class Randoms(object):
    """The engine's random source as the test decides it: each draw takes the next answer, a
    draw with no answer left takes its lower bound."""

    def __init__(self, *answers):
        self.answers = list(answers)
        self.draws = []

    def __call__(self, low, high):
        self.draws.append((low, high))
        return self.answers.pop(0) if self.answers else low


class WheelCase(unittest.TestCase):
    module = wheel

    def setUp(self):
        self.stack = contextlib.ExitStack()
        self.stack.enter_context(sx.pictures())
        # The earlier module's windows send through the same methods.
        self.net = self.stack.enter_context(recordedEngineModule(wheel, "net"))
        self.errors = []
        self.stack.enter_context(overridden(dbg, TraceError=self.errors.append))
        self.now = 100.0
        self.stack.enter_context(overridden(app, GetTime=lambda: self.now, QEL_ENABLE_ANIMATED_WINDOW=0))
        self.window = self.module.WheelFortuneWindow()

    def tearDown(self):
        self.window.Close()
        self.window.Destroy()
        self.window = None
        gc.collect()
        self.stack.close()

    def child(self, name):
        return self.window._WheelFortuneWindow__children[name]

    def sent(self):
        return [args[0] for args in self.net.called("SendChatPacket")]

    def recordSlots(self):
        """The reward grid's slot calls, written down and still made."""
        grid, calls = self.child("rewardItems"), []
        for name in ("SetItemSlot", "ClearSlot"):
            real = getattr(grid, name)
            setattr(grid, name, lambda *args, name=name, real=real: (calls.append((name,) + args), real(*args)))
        return calls

    def contents(self, text="open#%d#2#%d#1#%d#3#%d#2#" % (TICKET, POTION, SWORD, POTION)):
        self.window.SetOpenMultiWheelData(text)
        self.window.OnUpdate()


class ConstructionTest(WheelCase):
    def test_the_window_takes_its_size_from_the_wallpaper_and_is_centred(self):
        window = self.window
        self.assertEqual((window.GetWidth(), window.GetHeight()), (702, 444))
        self.assertEqual((self.child("Board").GetWidth(), self.child("Board").GetHeight()), (702, 444))
        self.assertEqual(self.child("titleBar").GetWidth(), 686)
        self.assertEqual(window.GetLocalPosition(), ((sx.SCREEN_WIDTH - 702) // 2, (sx.SCREEN_HEIGHT - 444) // 2))

    def test_the_children_stand_where_the_layout_puts_them(self):
        cases = (
            ("bg", (10, 33)), ("titleBar", (8, 8)), ("fortuneImg", (32, 23)), ("fortuneSingle", (149, 32)),
            ("wheelCircle", (168, 157)), ("wheelStartBtn", (168, 157)), ("wheelSpinCheck", (10, 10)),
            ("wheelItem0", (180, 50)), ("wheelItem3", (286, 205)), ("wheelItem9", (111, 73)),
            ("rewardItems", (404, 113)), ("TicketItemImages", (346, 326)), ("Title_1", (394, 0)),
            ("Title_2", (394, 55)),
        ) + tuple(("WheelChangeBtn%d" % i, (404 + 49 * i, 59)) for i in range(6))
        for name, position in cases:
            with self.subTest(name=name):
                self.assertEqual(self.child(name).GetLocalPosition(), position)
        icon = self.child("wheelItem3")
        self.assertEqual((icon.GetWidth(), icon.GetHeight()), (32, 32))
        self.assertEqual(self.child("rewardItems").GetSlotCount(), 81)

    def test_after_construction_wheel_zero_is_chosen_and_the_grid_and_coins_hidden(self):
        self.assertEqual([self.child("WheelChangeBtn%d" % i).IsDown() for i in range(6)],
                         [True, False, False, False, False, False])
        self.assertFalse(self.child("epCoinText").IsShow())
        self.assertFalse(self.child("rewardItems").IsShow())
        self.assertIsNone(self.child("TicketItemCountText"))
        self.assertEqual(self.child("titleName").GetText(), localeInfo.ITEMSHOP_WHEEL_NAME)
        self.assertEqual(self.child("WheelChangeBtn2").GetText(), localeInfo.WHEEL_TIP2)

    def test_the_animated_window_switch_adds_its_flag(self):
        for switch, flags in ((0, ["movable", "attach", "float"]), (1, ["movable", "attach", "float", "animate_up"])):
            with self.subTest(switch=switch):
                added = []
                real = ui.Window.AddFlag
                with overridden(app, QEL_ENABLE_ANIMATED_WINDOW=switch), \
                        overridden(wheel.WheelFortuneWindow, AddFlag=lambda window, flag: (added.append(flag),
                                                                                           real(window, flag))):
                    other = wheel.WheelFortuneWindow()
                self.assertEqual(added, flags)
                other.Destroy()

    def test_the_wheel_buttons_and_the_skip_box_reach_their_handlers(self):
        self.window.Show()
        sx.clickAt(self.child("WheelChangeBtn4"), 5, 5)
        self.assertEqual(self.window.spinType, 4)
        self.assertEqual(self.sent(), ["/multi_wheel wheel open 4"])
        sx.clickAt(self.child("wheelSpinCheck"), 5, 5)
        self.assertIs(self.window.skipAnimation, True)
        sx.clickAt(self.child("wheelSpinCheck"), 5, 5)
        self.assertIs(self.window.skipAnimation, False)

    def test_the_ticket_hover_before_any_data_names_ticket_one(self):
        toolTip = RecordingStandIn(NORMAL_COLOR=1)
        with overridden(constInfo, _interface_instance=RecordingStandIn(tooltipItem=toolTip)), \
                overridden(app, ENABLE_ZUBSHOP_RENEWAL=0, QEL_ENABLE_CHEST_DROP_INFO=0):
            self.child("TicketItemImages").OnMouseOverIn()
            self.child("TicketItemImages").OnMouseOverOut()
        self.assertEqual(toolTip.calls, [("SetItemToolTip", 1), ("HideToolTip",)])


class ContentsTest(WheelCase):
    def test_the_open_text_fills_the_ticket_and_reward_lists(self):
        cases = (
            ("open#10#1#500#2#400#1#500#3#", [[10, 1]], [[500, 2], [400, 1], [500, 3]], [[500, 2], [500, 3], [400, 1]]),
            ("open#50#1#x#2#19#3", [[50, 1]], [[19, 3]], [[19, 3]]),
            ("open#50#x#19#3#", [], [[19, 3]], [[19, 3]]),
            ("open#50", [], [], []),
            ("open", [], [], []),
        )
        for text, tickets, arrived, sortedItems in cases:
            with self.subTest(text=text):
                self.window.SetOpenMultiWheelData(text)
                self.assertEqual(self.window.wheel_ticket_items, tickets)
                self.assertEqual(self.window.wheel_random_items, arrived)
                self.assertEqual(self.window.wheel_items, sortedItems)

    def test_the_first_frame_with_all_lists_fills_the_grid_once_per_item(self):
        self.window.SetOpenMultiWheelData("open#%d#1#" % TICKET)
        self.window.OnUpdate()
        self.assertEqual(self.window.refreshTime, -1, "no reward yet: still waiting")
        calls = self.recordSlots()
        self.contents()
        self.assertEqual(self.window.refreshTime, 100.0)
        self.assertEqual(self.window.wheel_items_vitrin, [[POTION, 1], [SWORD, 3]])
        self.assertEqual([call for call in calls if call[0] == "ClearSlot"], [("ClearSlot", n) for n in range(81)])
        self.assertEqual([call for call in calls if call[0] == "SetItemSlot"],
                         [("SetItemSlot", 0, POTION, 0), ("SetItemSlot", 1, SWORD, 3)])
        self.assertTrue(self.child("rewardItems").IsShow())
        del calls[:]
        self.window.SetOpenMultiWheelData("open#%d#1#%d#5#" % (TICKET, SWORD))
        self.window.OnUpdate()
        self.assertEqual(calls, [], "contents that arrive while the preview runs rebuild nothing")

    def test_the_spin_items_fill_at_most_ten_positions_and_stop_the_preview(self):
        fields = "#".join("%d|%d" % (SWORD if n % 2 else POTION, n + 1) for n in range(12))
        cases = (
            ("data#" + fields + "#end", [POTION, SWORD] * 5),
            ("data#19|1#bad#19#27001|x#1|2|3#27001|4#end", [SWORD, POTION] + [0] * 8),
            ("data#27995|1#", [27995] + [0] * 9),
            ("data#19|1", [0] * 10),
        )
        for text, vnums in cases:
            with self.subTest(text=text):
                self.window.SetWheelItemData(text)
                self.assertEqual(self.window.refreshTime, 0)
                self.assertEqual([self.child("wheelItem%d" % i).currentVnum for i in range(10)], vnums)
        self.window.SetWheelItemData("data#27001|4#end")
        self.assertEqual(self.child("wheelItem0").imageList[0][1:], [POTION, 4])

    def test_spin_items_before_the_contents_end_the_wait_without_a_refresh(self):
        self.window.SetWheelItemData("data#19|1#end")
        self.contents()
        self.assertEqual(self.window.wheel_items, [[POTION, 1], [POTION, 2], [SWORD, 3]])
        self.assertEqual((self.window.refreshTime, self.window.wheel_items_vitrin), (0, []))
        self.assertFalse(self.child("rewardItems").IsShow())

    def test_changing_the_wheel_clears_the_grid_and_icons_and_asks_anew(self):
        self.contents()
        calls = self.recordSlots()
        for index, coinsShown, requests in ((5, True, ["/multi_wheel wheel open 5", "/do_refresh_coin"]),
                                            (5, True, ["/multi_wheel wheel open 5", "/do_refresh_coin"]),
                                            (2, False, ["/multi_wheel wheel open 2"])):
            with self.subTest(index=index):
                self.window.SetWheelItemData("data#19|1#end")
                del self.net.calls[:]
                self.window.ClickWheelChange(index)
                self.assertEqual(self.sent(), requests)
                self.assertEqual(self.window.spinType, index)
                self.assertEqual(self.window.refreshTime, -1)
                self.assertEqual((self.window.wheel_items, self.window.wheel_random_items,
                                  self.window.wheel_ticket_items), ([], [], []))
                self.assertEqual([self.child("WheelChangeBtn%d" % i).IsDown() for i in range(6)],
                                 [i == index for i in range(6)])
                self.assertEqual(self.child("wheelItem0").currentVnum, 0)
                self.assertEqual(self.child("epCoinText").IsShow(), coinsShown)
                self.assertEqual(self.child("bg").name, wheel.IMG_DIR + "wallpaper_%d.png" % index)
        self.assertEqual(calls[:3], [("ClearSlot", 0), ("ClearSlot", 1), ("ClearSlot", 2)])

    def test_reopening_asks_again_and_keeps_the_old_contents_until_the_new_arrive(self):
        self.contents()
        self.window.Open()
        self.assertEqual(self.sent(), ["/do_refresh_coin", "/multi_wheel wheel open 0"])
        self.assertTrue(self.window.IsShow())
        self.assertEqual(self.window.wheel_items, [])
        self.assertEqual(self.window.wheel_items_vitrin, [[POTION, 1], [SWORD, 3]])
        self.window.OnPressEscapeKey()
        self.assertFalse(self.window.IsShow())

    def test_the_coin_balance(self):
        for value, shown in ((1234567, "1.234.567"), (0, "0"), (-5, "0")):
            with self.subTest(value=value):
                self.window.SetDragonCoin(value)
                self.assertEqual(self.child("epCoinText").GetText(),
                                 shown + " |cffF8BE47" + localeInfo.ITEMSHOP_PRICE_NEW_TEXT)
        self.window.Destroy()
        self.window.SetDragonCoin(5)


class SpinTest(WheelCase):
    def test_an_angle_belongs_to_its_segment(self):
        cases = ((20, 0), (20.9, 0), (21, 1), (58.9, 1), (59.0, 2), (126, 3), (127, 4), (304, 8), (305, 9),
                 (340, 9), (341, 0), (360, 0), (360.7, 0), (-1, 0), (719.5, 0))
        for rotation, segment in cases:
            with self.subTest(rotation=rotation):
                self.assertEqual(self.window.GetRotationToIndex(rotation), segment)

    def test_every_stop_angle_lies_inside_its_segment(self):
        for segment in range(10):
            for answers in ((0, 4), (0, 18), (1, 4), (1, 19)) if segment == 0 else ((4,), (28,)):
                with self.subTest(segment=segment, answers=answers), overridden(app, GetRandom=Randoms(*answers)):
                    self.assertEqual(self.window.GetRotationToIndex(self.window.GetGiftRotation(segment)), segment)
        with overridden(app, GetRandom=Randoms(4)):
            self.assertEqual(self.window.GetGiftRotation(3), 98)
        with overridden(app, GetRandom=Randoms(28)):
            self.assertEqual(self.window.GetGiftRotation(3), 122)

    def test_a_segment_the_wheel_lacks_stops_in_segment_zero(self):
        for segment in (10, 11, -1, -20):
            with self.subTest(segment=segment), overridden(app, GetRandom=Randoms(19)):
                self.assertEqual(self.window.GetGiftRotation(segment), 19)

    def test_with_the_skip_option_the_result_shows_at_once(self):
        self.window.SetSpinAnimation(True)
        with overridden(app, GetRandom=Randoms(10)):
            self.window.OnSetWheel("3")
        self.assertEqual((self.window.giftIndex, self.window.wheelStep, self.window.circleRotation), (3, 0, 104.0))
        self.assertEqual(self.child("fortuneSingle").GetLocalPosition(), (229, 147))
        self.assertEqual(self.sent(), ["/multi_wheel wheel done"])

    def spin(self, rounds, stop, frames=5000):
        """Turns the wheel frame by frame; the rounds passed and the frames it took."""
        with overridden(app, GetRandom=Randoms(stop - 94, rounds)):
            self.window.OnSetWheel(3)
        passes = 0
        for frame in range(frames):
            before = self.window.circleRotation
            self.window.OnUpdate()
            if self.window.circleRotation < before:
                passes += 1
            if self.window.wheelStep == 0:
                return passes, frame + 1
        self.fail("the spin never stopped")

    def test_an_animated_spin_passes_the_top_once_a_round_and_stops_on_its_angle(self):
        passes, frames = self.spin(10, 110)
        self.assertEqual(passes, 9)
        self.assertEqual(self.window.circleRotation, 110.0)
        self.assertEqual(self.window.GetRotationToIndex(self.window.circleRotation), 3)
        self.assertEqual(self.child("fortuneSingle").GetLocalPosition(), (229, 147))
        self.assertEqual(self.sent(), ["/multi_wheel wheel done"])
        self.window.OnUpdate()
        self.assertEqual(self.sent(), ["/multi_wheel wheel done"], "done is sent once")

    def test_the_first_frame_turns_by_the_rounds_left(self):
        with overridden(app, GetRandom=Randoms(10, 10)):
            self.window.OnSetWheel(3)
        self.window.OnUpdate()
        self.assertEqual(self.window.circleRotation, 12.5)

    def test_a_second_result_during_a_spin_keeps_the_angle(self):
        with overridden(app, GetRandom=Randoms(10, 12)):
            self.window.OnSetWheel(3)
        for frame in range(5):
            self.window.OnUpdate()
        angle = self.window.circleRotation
        with overridden(app, GetRandom=Randoms(10, 11)):
            self.window.OnSetWheel(5)
        self.assertEqual((self.window.wheelStep, self.window.wheelRotation, self.window.circleRotation),
                         (11, 170, angle))

    def test_closing_or_changing_the_wheel_mid_spin_jumps_to_the_end_and_reports_it(self):
        for action, requests in (("Close", ["/multi_wheel wheel done"]),
                                 ("ClickWheelChange", ["/multi_wheel wheel done", "/multi_wheel wheel open 1"])):
            with self.subTest(action=action):
                del self.net.calls[:]
                self.window.Show()
                with overridden(app, GetRandom=Randoms(10, 12)):
                    self.window.OnSetWheel(3)
                self.window.OnUpdate()
                getattr(self.window, action)(*((1,) if action == "ClickWheelChange" else ()))
                self.assertEqual((self.window.wheelStep, self.window.circleRotation), (0, 104.0))
                self.assertEqual(self.sent(), requests)

    def test_a_segment_that_is_no_number_is_refused_and_logged(self):
        self.window.OnSetWheel("x")
        self.assertEqual((self.window.wheelStep, self.window.giftIndex, self.sent()), (0, 0, []))
        self.assertEqual(len(self.errors), 1)
        with overridden(app, GetRandom=Randoms(10)):
            self.window.SetSpinAnimation(True)
            self.window.OnSetWheel("10")
        self.assertEqual(self.sent(), ["/multi_wheel wheel done"], "an unknown segment still ends its spin")
        self.assertEqual(len(self.errors), 2)

    def test_the_preview_draws_again_every_interval_with_each_item_once(self):
        self.window.SetOpenMultiWheelData("open#%d#1#%d#1#%d#2#%d#3#" % (TICKET, SWORD, SWORD, POTION))
        randoms = Randoms()
        with overridden(app, GetRandom=randoms):
            self.window.OnUpdate()
            self.assertEqual(len(randoms.draws), 2, "the first display draws one preview")
            icons = [self.child("wheelItem%d" % i) for i in range(10)]
            self.assertEqual([icon.currentVnum for icon in icons[:3]], [SWORD, POTION, 0])
            self.now += 0.25
            self.window.OnUpdate()
            self.assertEqual(len(randoms.draws), 2)
            self.now += 0.125
            self.window.OnUpdate()
            self.assertEqual(len(randoms.draws), 4)
        self.assertEqual(len(icons[0].imageList), 2, "the icon queues the second draw's item")

    def test_an_empty_reward_list_leaves_the_icons(self):
        self.window.SetWheelItemData("data#19|1#end")
        self.window._ShufflePreview()
        self.assertEqual(self.child("wheelItem0").currentVnum, SWORD)

    def test_the_spin_items_stop_the_preview(self):
        self.contents()
        self.window.SetWheelItemData("data#19|1#end")
        self.now += 5
        with overridden(app, GetRandom=Randoms()) as _:
            self.window.OnUpdate()
        self.assertEqual(self.child("wheelItem0").imageList, [[item.GetIconImageFileName(), SWORD, 1]])


class TicketTest(WheelCase):
    def test_a_refresh_shows_the_ticket_with_the_players_holding(self):
        self.contents()
        self.assertEqual((self.window.ticketVnum, self.window.ticketCount), (TICKET, 2))
        count = self.child("TicketItemCountText")
        self.assertIsInstance(count, ui.NumberLine)
        self.assertTrue(self.child("TicketItemImages").IsShow())
        self.window.SendServerDone()
        self.assertIsNot(self.child("TicketItemCountText"), count)
        self.assertFalse(count.IsShow(), "the older number line is gone: only one shows")

    def test_the_number_is_the_players_holding_not_the_price(self):
        self.contents()
        setNumber = ui.NumberLine.SetNumber
        for held in (0, 7):
            shown = []
            with self.subTest(held=held), \
                    overridden(player, GetItemCountByVnum=lambda vnum: held if vnum == TICKET else 99), \
                    overridden(ui.NumberLine, SetNumber=lambda line, number: (shown.append(number),
                                                                              setNumber(line, number))):
                self.window.SendServerDone()
            self.assertEqual(shown, [str(held)])

    def test_the_paid_wheel_hides_the_ticket(self):
        self.contents()
        self.window.ClickWheelChange(5)
        self.contents()
        self.assertFalse(self.child("TicketItemImages").IsShow())
        self.assertIsNone(self.child("TicketItemCountText"))
        self.assertEqual(self.window.ticketCount, 2)

    def test_a_game_masters_click_names_the_ticket(self):
        self.contents()
        for master, requests in ((False, []), (True, ["/i %d 2" % TICKET])):
            with self.subTest(master=master), overridden(chr, IsGameMaster=lambda vid: master):
                del self.net.calls[:]
                self.child("TicketItemImages").OnMouseLeftButtonUp()
                self.assertEqual(self.sent(), requests)

    def test_right_clicks_with_the_modifier_keys(self):
        self.contents()
        grid = wheel.WheelFortuneWindow.OnRightClickRewardItem
        cases = (
            ({"LALT"}, [("OpenChestDropWindow", TICKET, True)]),
            ({"LALT", "LCONTROL"}, [("OpenChestDropWindow", TICKET, True)]),
            ({"LCONTROL", "LSHIFT"}, [("OpenChestDropWindow", TICKET, False)]),
            ({"LALT", "LCONTROL", "LSHIFT"}, [("OpenChestDropWindow", TICKET, False)]),
            ({"LALT", "LSHIFT"}, [("InstantSearch", "Ticket")]),
            ({"RALT"}, []), ({"LSHIFT"}, []), ({"LCONTROL"}, []), (set(), []),
        )
        self.window.wheel_items_vitrin = [[TICKET, 1], [0, 1]]
        for keys, actions in cases:
            held = {getattr(app, "DIK_" + key) for key in keys}
            for click in (lambda: self.child("TicketItemImages").OnMouseRightButtonUp(), lambda: grid(self.window, 0)):
                interface = RecordingStandIn()
                with self.subTest(keys=sorted(keys)), overridden(app, IsPressed=lambda key: key in held), \
                        overridden(item, HasDropInfo=lambda vnum, isMain: True), \
                        overridden(constInfo, _interface_instance=interface):
                    click()
                    grid(self.window, 1)
                    grid(self.window, 2)
                    self.assertEqual(interface.calls, actions)
        with overridden(app, IsPressed=lambda key: key == app.DIK_LALT), \
                overridden(item, HasDropInfo=lambda vnum, isMain: False), \
                overridden(constInfo, _interface_instance=interface):
            del interface.calls[:]
            grid(self.window, 0)
        self.assertEqual(interface.calls, [], "no drop list: Alt opens nothing and searches nothing")


class RewardSlotTest(WheelCase):
    def hover(self, vnum, master=False, dropInfo=(True, True)):
        toolTip = RecordingStandIn(NORMAL_COLOR=7)
        self.window.wheel_items_vitrin = [[vnum, 1]]
        with overridden(constInfo, _interface_instance=RecordingStandIn(tooltipItem=toolTip)), \
                overridden(chr, IsGameMaster=lambda vid: master), \
                overridden(item, HasDropInfo=lambda v, isMain: dropInfo[0 if isMain else 1]):
            self.window.OverInItem(0)
            self.window.OverInItem(1)
        return toolTip.calls

    def test_a_chest_shows_both_drop_hints_the_search_hint_and_for_masters_the_item_hint(self):
        hints = [("AppendSpace", 10), ("AppendTextLine", localeInfo.CHEST_DROP_INFO, 7),
                 ("AppendSpace", 10), ("AppendTextLine", localeInfo.CHEST_BASE_DROP_INFO, 7),
                 ("AppendSpace", 5), ("AppendTextLine", localeInfo.ZUBRAK_INFO)]
        master = [("AppendSpace", 5), ("AppendTextLine", localeInfo.GM_DROP_TOOLTIP)]
        cases = (
            (BOX, False, (True, True), hints),
            (BOX, True, (True, True), hints + master),
            (SWORD, False, (True, True), hints[2:]),
            (STONE, True, (False, False), hints[4:]),
        )
        for vnum, isMaster, dropInfo, extras in cases:
            with self.subTest(vnum=vnum, master=isMaster):
                self.assertEqual(self.hover(vnum, isMaster, dropInfo), [("SetItemToolTip", vnum)] + extras)

    def test_without_an_interface_or_tooltip_nothing_shows(self):
        self.window.wheel_items_vitrin = [[SWORD, 1]]
        asked = []
        for interface in (None, RecordingStandIn(tooltipItem=None)):
            with self.subTest(interface=interface), overridden(constInfo, _interface_instance=interface), \
                    overridden(item, HasDropInfo=lambda *args: asked.append(args) or True):
                self.window.OverInItem(0)
                self.window.OverInItem2(SWORD)
                self.window.OverOutItem()
                self.assertEqual(asked, [], "no hint is looked up for a tooltip that is not there")
                if interface is not None:
                    self.assertEqual(interface.calls, [])

    def test_a_game_masters_click_on_a_reward_asks_for_it(self):
        self.contents()
        self.window.Show()
        for master, requests in ((False, []), (True, ["/i %d 3" % SWORD])):
            with self.subTest(master=master), overridden(chr, IsGameMaster=lambda vid: master):
                del self.net.calls[:]
                grid = self.child("rewardItems")
                x, y = grid.GetGlobalPosition()
                cx.click(x + 32 + 5, y + 5)
                cx.moveAway()
                self.window.OnClickRewardItem(5)
                self.assertEqual(self.sent(), requests)


class PaidSpinTest(WheelCase):
    def dialogs(self):
        return [window for window in gc.get_objects() if type(window).__name__ == "QuestionDialog2"
                and window.IsShow()]

    def test_a_ticket_wheel_starts_at_once(self):
        self.window.StartWheel()
        self.assertEqual(self.sent(), ["/multi_wheel wheel start 0"])
        self.assertIsNone(self.window.questionDialog)

    def test_the_paid_wheel_asks_first(self):
        self.window.ClickWheelChange(5)
        self.window.SetOpenMultiWheelData("open#1#300#19#1#")
        self.window.OnUpdate()
        del self.net.calls[:]
        for answer, requests in (("accept", ["/multi_wheel wheel start 5"]), ("cancel", [])):
            with self.subTest(answer=answer):
                del self.net.calls[:]
                self.window.StartWheel()
                first = self.window.questionDialog
                self.window.StartWheel()
                self.assertFalse(first.IsShow(), "a second press replaces the dialog")
                dialog = self.window.questionDialog
                self.assertTrue(dialog.IsShow())
                self.assertEqual(dialog.textLine1.GetText(), localeInfo.WHEEL_EP_COST_TEXT % 300)
                self.assertEqual(dialog.GetWidth(), 340)
                self.assertEqual(self.sent(), [])
                getattr(dialog, answer + "Button").CallEvent()
                self.assertFalse(dialog.IsShow())
                self.assertIsNone(self.window.questionDialog)
                self.assertEqual(self.sent(), requests)


class MessageTest(WheelCase):
    def message(self):
        return self.child("message_window")

    def lines(self):
        texts = self.message()._MessageWindow__children["multiText"].children
        return [line.GetText() for line in texts]

    def test_the_prize_message_names_the_item_and_its_count(self):
        for count, middle in (("1", "|cffffc700[Sword]|r"), ("3", "x3 |cffffc700[Sword]|r")):
            with self.subTest(count=count):
                self.window.GetWheelGiftData(str(SWORD), count)
                message = self.message()
                self.assertTrue(message.IsShow())
                self.assertEqual(self.lines(), [localeInfo.WHEEL_REWARD_TEXT, middle, localeInfo.WHEEL_REWARD_TEXT_1])
                children = message._MessageWindow__children
                self.assertEqual((message.GetWidth(), message.GetHeight()), (210, 180))
                self.assertEqual(children["itemIcon"].GetLocalPosition(), (89, 95))
                self.assertEqual(children["okBtn"].GetLocalPosition()[1], 135)

    def test_a_second_prize_replaces_the_first_and_escape_closes(self):
        self.window.CloseMessageWindow()
        self.window.GetWheelGiftData(str(SWORD), "1")
        first = self.message()
        self.window.GetWheelGiftData(str(POTION), "2")
        self.assertFalse(first.IsShow())
        self.assertIs(self.message().OnPressEscapeKey(), True)
        self.assertFalse(self.message().IsShow())
        self.assertEqual(self.message()._MessageWindow__children, {})
        self.window.Close()
        self.assertIsNone(self.message())

    def test_the_ok_button_closes(self):
        self.window.GetWheelGiftData(str(SWORD), "1")
        self.message()._MessageWindow__children["okBtn"].CallEvent()
        self.assertFalse(self.message().IsShow())

    def test_a_notice_without_numbers_is_refused(self):
        for (vnum, count) in (("x", "1"), (str(SWORD), "1_0"), ("1_9", "1"), (str(SWORD), "\u0661")):
            with self.subTest(vnum=vnum, count=count):
                del self.errors[:]
                self.window.GetWheelGiftData(vnum, count)
                self.assertFalse(self.message().IsShow())
                self.assertEqual(len(self.errors), 1)


class PrizeIconTest(unittest.TestCase):
    def setUp(self):
        self.stack = contextlib.ExitStack()
        self.stack.enter_context(sx.pictures())
        self.now = 10.0
        self.stack.enter_context(overridden(app, GetTime=lambda: self.now))
        self.icon = wheel.ImageBoxSpecial()

    def tearDown(self):
        self.icon = None
        gc.collect()
        self.stack.close()

    def test_the_first_item_shows_at_once_with_its_count(self):
        for count, number in ((1, False), (2, True), ("3", True), (0, False)):
            with self.subTest(count=count):
                self.icon.Clear()
                self.icon.LoadImage("a.tga", SWORD, count)
                self.assertEqual(self.icon.currentVnum, SWORD)
                self.assertTrue(self.icon.img.IsShow())
                self.assertEqual(self.icon.numberText is not None, number)

    def test_a_fourth_item_drops_the_oldest_and_the_next_switch_shows_entry_one(self):
        for vnum in (1, 2, 3, 4):
            self.icon.LoadImage("%d.tga" % vnum, vnum, 1)
        self.assertEqual([entry[1] for entry in self.icon.imageList], [2, 3, 4])
        self.assertEqual((self.icon.imageIndex, self.icon.currentVnum), (0, 1))
        shown = self.cycle()
        self.assertEqual(shown, 3)

    def cycle(self):
        """Runs the fade until the next switch; the item then shown."""
        first = self.icon.currentVnum
        for tick in range(200):
            self.icon.OnUpdate()
            if self.icon.sleepTime > self.now:
                self.now = self.icon.sleepTime
            if self.icon.currentVnum != first:
                return self.icon.currentVnum
        self.fail("no switch")

    def test_two_items_fade_in_hold_and_fade_out_by_turns(self):
        self.icon.LoadImage("1.tga", 1, 1)
        self.icon.LoadImage("2.tga", 2, 1)
        ticks = 0
        while not self.icon.alphaStatus:
            self.icon.OnUpdate()
            ticks += 1
        self.assertEqual(ticks, 14)
        self.assertEqual(self.icon.sleepTime, 12.0)
        self.now = 11.9
        alpha = self.icon.alphaValue
        self.icon.OnUpdate()
        self.assertEqual(self.icon.alphaValue, alpha, "held")
        self.now = 12.0
        ticks = 0
        while self.icon.currentVnum == 1:
            self.icon.OnUpdate()
            ticks += 1
        self.assertEqual((ticks, self.icon.alphaValue, self.icon.imageIndex), (14, 0.3, 1))
        self.assertEqual(self.cycle(), 1)

    def test_a_single_item_never_fades(self):
        self.icon.LoadImage("1.tga", 1, 1)
        for tick in range(30):
            self.icon.OnUpdate()
        self.assertEqual((self.icon.alphaValue, self.icon.imageIndex), (0.3, 0))

    def test_clear_keeps_the_hold(self):
        self.icon.LoadImage("1.tga", 1, 1)
        self.icon.LoadImage("2.tga", 2, 1)
        while not self.icon.alphaStatus:
            self.icon.OnUpdate()
        self.icon.Clear()
        self.assertEqual((self.icon.img, self.icon.imageList, self.icon.currentVnum), (None, [], 0))
        self.icon.LoadImage("3.tga", 3, 1)
        self.icon.LoadImage("4.tga", 4, 1)
        alpha = self.icon.alphaValue
        self.icon.OnUpdate()
        self.assertEqual((self.icon.currentVnum, self.icon.alphaValue), (3, alpha))

    def test_the_next_entry_wraps(self):
        self.assertEqual(self.icon.GetNextImage(0), (0, "", 0, 0))
        for vnum in (1, 2, 3):
            self.icon.LoadImage("%d.tga" % vnum, vnum, vnum)
        self.assertEqual(self.icon.GetNextImage(3), (0, "1.tga", 1, 1))
        self.assertEqual(self.icon.GetNextImage(2), (2, "3.tga", 3, 3))

    def test_the_hover_shows_the_item_it_holds(self):
        toolTip = RecordingStandIn()
        with overridden(constInfo, _interface_instance=RecordingStandIn(tooltipItem=toolTip)):
            self.icon.OverInItem()
            self.icon.OverOutItem()
            self.icon.LoadImage("1.tga", SWORD, 1)
            self.icon.img.OnMouseOverIn()
        self.assertEqual(toolTip.calls, [("HideToolTip",), ("SetItemToolTip", SWORD)])


class FactoryTest(unittest.TestCase):
    def setUp(self):
        self.stack = contextlib.ExitStack()
        self.stack.enter_context(sx.pictures())
        self.parent = ui.Window()
        self.parent.SetSize(200, 100)

    def tearDown(self):
        self.parent = None
        gc.collect()
        self.stack.close()

    def test_the_factory_attaches_places_and_shows_and_returns_the_widget(self):
        line = ui.TextLine()
        self.assertIs(wheel.CreateWindow(line, self.parent, (10, 20)), line)
        self.assertEqual((line.GetLocalPosition(), line.IsShow(), line.GetText()), ((10, 20), True, ""))

    def test_the_alignment_rules(self):
        aligned = []
        cases = (
            (ui.TextLine, "horizontal:center", ["SetHorizontalAlignCenter"]),
            (ui.ImageBox, "horizontal:center", ["SetWindowHorizontalAlignCenter"]),
            (ui.TextLine, "vertical:bottom", ["SetVerticalAlignBottom"]),
            (ui.ImageBox, "vertical:top", ["SetWindowVerticalAlignTop"]),
            (ui.TextLine, "horizontal", []), (ui.TextLine, "horizontal:center:x", []),
            (ui.TextLine, "Horizontal:center", []), (ui.TextLine, "vertical:left", []),
            (ui.TextLine, "horizontal:", []),
        )
        for kind, rule, calls in cases:
            with self.subTest(kind=kind.__name__, rule=rule):
                widget = kind()
                del aligned[:]
                for name in ("SetHorizontalAlignCenter", "SetWindowHorizontalAlignCenter", "SetVerticalAlignBottom",
                             "SetWindowVerticalAlignTop", "SetHorizontalAlignLeft", "SetWindowHorizontalAlignLeft"):
                    setattr(widget, name, lambda name=name: aligned.append(name))
                wheel.CreateWindow(widget, self.parent, (0, 0), "", rule)
                self.assertEqual(aligned, calls)

    def test_size_content_and_font(self):
        box = wheel.CreateWindow(ui.Window(), self.parent, (0, 0), "text", "", (0, 0))
        self.assertEqual((box.GetWidth(), box.GetHeight()), (0, 0))
        kept = wheel.CreateWindow(ui.Window(), self.parent, (0, 0), "", "", (-1, -1))
        kept.SetSize(7, 8)
        wheel.CreateWindow(kept, self.parent, (0, 0))
        self.assertEqual((kept.GetWidth(), kept.GetHeight()), (7, 8))
        fonts = []
        line = ui.TextLine()
        line.SetFontName = fonts.append
        wheel.CreateWindow(line, self.parent, (0, 0), "", "", (-1, -1), "Tahoma:13")
        wheel.CreateWindow(line, self.parent, (0, 0), "hello", "", (-1, -1), "Tahoma:13")
        self.assertEqual((fonts, line.GetText()), (["Tahoma:13"], "hello"))
        for argument, loaded in (("monster.gr2", "icon/item/27995.tga"), ("a.tga", "a.tga")):
            with self.subTest(argument=argument):
                image = wheel.CreateWindow(ui.ExpandedImageBox(), self.parent, (0, 0), argument)
                self.assertEqual(image.name, loaded)


class MultiTextLineTest(unittest.TestCase):
    def test_the_wheels_text_lines_are_its_own_class_with_the_shared_behaviour(self):
        lines = wheel.MultiTextLine()
        lines.SetFontColor(0.0, 1.0, 0.0)
        lines.SetText("a\nb\nc")
        self.assertEqual([line.GetLocalPosition() for line in lines.children], [(0, 0), (0, 15), (0, 30)])
        lines.SetTextRange(20)
        self.assertEqual([line.GetLocalPosition()[1] for line in lines.children], [0, 20, 40])
        self.assertEqual(lines.GetTextSize(5), (0, 0))
        lines.Destroy()
        lines.SetText("a\nb")
        self.assertEqual([line.GetLocalPosition()[1] for line in lines.children], [0, 0])


class IconTest(unittest.TestCase):
    def setUp(self):
        self.stack = contextlib.ExitStack()
        self.stack.enter_context(sx.pictures())

    def tearDown(self):
        gc.collect()
        self.stack.close()

    def test_the_icon_toggles_the_wheel_window_through_the_interface(self):
        icon = wheel.WheelFortuneIcon()
        icon.SetPosition(200, 200)
        icon.Show()
        sx.clickAt(icon, 10, 10)
        interface = RecordingStandIn()
        with overridden(constInfo, _interface_instance=interface):
            sx.clickAt(icon, 10, 10)
            sx.clickAt(icon, 10, 10)
        self.assertEqual(interface.named("SetMultiWheelWindow"), [(), ()])
        self.assertEqual((icon.GetWidth(), icon.GetHeight()), (40, 50))
        icon.Destroy()
        self.assertEqual((icon._WheelFortuneIcon__children, icon.Icon), ({}, None))
        gc.collect()
        self.assertTrue(icon.IsShow(), "the emptied icon window stays")
        icon.Close()
        self.assertFalse(icon.IsShow())


if __name__ == "__main__":
    unittest.main()
