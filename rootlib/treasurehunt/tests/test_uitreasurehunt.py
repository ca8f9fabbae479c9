"""The treasure-hunt event window over the real toolkit: the event object, opening and closing
with the event state, the server packets and what they change, the board's counters, grid,
locks and claim marks, the action buttons and their requests, the reset question, the hover
hints, the side window's placement, the event's chat notices and the description reader."""
import contextlib
import gc
import unittest

import configfixture
import sysdialogfixture as sx
from sysdialogfixture import overridden
from gamedatafixture import itemRecord, loadItems
from gamefixture import recordedEngineModule
from uifixture import MISSING

import app
import chat
import constInfo
import uiScriptLocale
import uiTreasureHunt
import treasureHunt

localeInfo = configfixture.localeInfo
POTION, BLUE, SWORD = 27001, 27004, 19
W = uiTreasureHunt.TreasureHuntWindow
NEED = uiTreasureHunt.NEED_GOLD_FOR_SET_REWARD


def setUpModule():
    sx.startDevice()
    loadItems([itemRecord(POTION, "Red potion"), itemRecord(BLUE, "Blue potion"), itemRecord(SWORD, "Sword")])


def tearDownModule():
    sx.stopDevice()


def private(window, name):
    """A private method of the event window, as the window's own code calls it."""
    return getattr(window, "_TreasureHuntWindow__" + name)


def shown(text):
    """A text as a text line shows it: the default texts are Turkish, and letters the active code
    page lacks do not survive the way into the engine."""
    line = uiTreasureHunt.ui.TextLine()
    line.SetText(localeInfo.HarfDuzelt(text))
    return line.GetText()


def uiInfo(open=1, gold=0, rounds=0, keys=0, claims=0, listType=0, revealed=0, canGet=0, canAccumulated=0, mask=0,
           slots=()):
    return (open, gold, rounds, keys, claims, listType, revealed, canGet, canAccumulated, mask, list(slots))


class Errors(object):
    """The error log as the window module writes to it."""

    def __init__(self):
        self.lines = []

    def TraceError(self, text):
        self.lines.append(text)


class Board(object):
    def __init__(self):
        self.tips = []

    def SetTip(self, text):
        self.tips.append(text)


class MadeWindows(object):
    """For a case whose setUp fills `stack`, `net` (the recorded net module) and `windows`:
    make() builds a WINDOW with the item tooltip bound; the windows made are destroyed after
    each test, before the stack closes."""
    WINDOW = None

    def tearDown(self):
        for window in self.windows:
            window.Destroy()
        self.windows = []
        gc.collect()
        self.stack.close()

    def requests(self):
        return [name for name, args in self.net.calls if name.startswith("SendTreasureHunt")]

    def make(self):
        window = self.WINDOW()
        window.BindTooltip(uiTreasureHunt.uiToolTip.ItemToolTip())
        self.windows.append(window)
        return window


class WindowCase(MadeWindows, unittest.TestCase):
    WINDOW = W

    def setUp(self):
        self.stack = contextlib.ExitStack()
        self.stack.enter_context(sx.pictures())
        self.now = 100.0
        self.stack.enter_context(overridden(app, GetTime=lambda: self.now))
        self.stack.enter_context(overridden(constInfo, IS_ENABLE_TREASURE_HUNT_EVENT=False))
        self.stack.enter_context(overridden(constInfo, IS_ENABLE_TREASURE_HUNT_EVENT=MISSING))
        self.stack.enter_context(overridden(treasureHunt, _eventOpen=False, _eventEndTime=0.0))
        self.net = self.stack.enter_context(recordedEngineModule(uiTreasureHunt, "net"))
        self.chat = sx.Chat()
        self.chat.CHAT_TYPE_BIG_NOTICE = chat.CHAT_TYPE_BIG_NOTICE
        self.stack.enter_context(overridden(uiTreasureHunt, chat=self.chat))
        self.errors = Errors()
        self.stack.enter_context(overridden(uiTreasureHunt, dbg=self.errors))
        self.windows = []

    def opened(self, **state):
        """A window opened while the event runs, fed one UI info."""
        window = self.make()
        with overridden(constInfo, IS_ENABLE_TREASURE_HUNT_EVENT=True):
            window.Open()
        window.ProcessPacket(uiTreasureHunt.GC_UI_INFO, uiInfo(**state))
        del self.net.calls[:]
        return window

    def recordSlots(self, window):
        placed = []
        original = window.rewardSlot.SetItemSlot

        def record(slot, vnum, count=0, diffuse=None):
            placed.append((slot, vnum, count, diffuse))
            if diffuse is None:
                return original(slot, vnum, count)
            return original(slot, vnum, count, diffuse)
        window.rewardSlot.SetItemSlot = record
        return placed


class ConstructionTest(WindowCase):
    def test_the_board_is_built_with_every_part_in_place(self):
        window = self.make()
        with overridden(constInfo, IS_ENABLE_TREASURE_HUNT_EVENT=True):
            window.Open()
        self.assertEqual(window.isLoaded, 1)
        self.assertTrue(window.IsShow())
        self.assertEqual(len(window.leylaParcalar), 128)
        self.assertNotIn(window.board, window.leylaParcalar)
        self.assertEqual((window.GetWidth(), window.GetHeight()), (860, 460))
        self.assertEqual(window.GetLocalPosition(), ((sx.SCREEN_WIDTH - 860) // 2, (sx.SCREEN_HEIGHT - 460) // 2))
        self.assertEqual(window.rewardSlot.GetLocalPosition(), (55, 180))
        self.assertEqual(len(window.lockOverlays), 25)
        shade, lock = window.lockOverlays[7]
        self.assertEqual((shade.GetLocalPosition(), lock.GetLocalPosition()), ((141, 222), (150, 232)))
        self.assertFalse(any(part.IsShow() for pair in window.lockOverlays for part in pair))
        self.assertEqual(len(window.boardInfoParts), 9)
        self.assertEqual(window.goldMaxText.GetText(), "/ %d" % NEED)
        for name in ("goldCountText", "accumulateCountText", "keyCountText"):
            self.assertEqual(getattr(window, name).GetText(), "0")
        legend = [part.GetText() for part in window.leylaParcalar[-8:] if hasattr(part, "GetText")]
        self.assertEqual(legend, ["Normal  |  Rounds 0-2  |  9 boxes", "Rare  |  Rounds 3-4  |  16 boxes",
                                  "Ancient  |  Rounds 5-9  |  21 boxes", "Legendary  |  Rounds 10+  |  25 boxes"])
        self.assertEqual(self.requests(), ["SendTreasureHuntRequestInfo"])

    def test_the_window_is_centred_unclamped_and_the_banner_follows_its_picture(self):
        original = uiTreasureHunt._LeylaResim

        def resim(parent, x, y, path, liste=None):
            image = original(parent, x, y, path, liste)
            if path == uiTreasureHunt.LEYLA_FF_IMG + "sorel2_baslik.png":
                image.GetWidth = lambda: 301
            return image
        for screen, expected in (((1920, 1080), (530, 310)), ((859, 600), (-1, 70))):
            with self.subTest(screen=screen):
                window = self.make()
                with overridden(uiTreasureHunt.wndMgr, GetScreenWidth=lambda: screen[0],
                                GetScreenHeight=lambda: screen[1]), overridden(uiTreasureHunt, _LeylaResim=resim):
                    private(window, "BuildLeylaWindow")()
                self.assertEqual(window.GetLocalPosition(), expected)
                self.assertEqual(window.leylaParcalar[0].GetLocalPosition(), (279, 2))
        # The guide's rules, legend heading and legend chips and rows, line by line.
        self.assertEqual([part.GetLocalPosition()[1] for part in window.leylaParcalar[-20:]],
                         [120, 141, 158, 181, 202, 225, 246, 263, 286, 307, 324, 347,
                          372, 368, 390, 386, 408, 404, 426, 422])

    def test_a_missing_button_text_leaves_the_window_unloaded_and_sends_nothing(self):
        window = self.make()
        with overridden(uiScriptLocale, TREASURE_HUNT_BTN_RESET=MISSING):
            window.Open()
            window.Open()
        self.assertEqual(window.isLoaded, 0)
        self.assertFalse(window.IsShow())
        self.assertEqual(self.requests(), [])
        self.assertEqual(len(self.errors.lines), 2)
        self.assertTrue(self.errors.lines[0].startswith("DAZADA: Leyla penceresi kurulamadi (AttributeError: "))
        self.assertEqual(self.chat.lines, [(1, localeInfo.TREASURE_HUNT_EVENT_LOAD_FAIL)] * 2)
        window.Open()
        self.assertEqual(window.isLoaded, 1)

    def test_a_loaded_window_is_not_built_again_and_a_failing_first_refresh_unloads_it(self):
        window = self.opened()
        parts, marks = window.leylaParcalar, window.claimMarks
        private(window, "LoadWindow")()
        self.assertIs(window.leylaParcalar, parts)
        self.assertIs(window.claimMarks, marks)
        other = self.make()
        with overridden(W, _TreasureHuntWindow__RefreshAll=lambda window: 1 / 0):
            private(other, "LoadWindow")()
        self.assertEqual(other.isLoaded, 0)
        self.assertEqual(len(self.errors.lines), 1)
        self.assertTrue(self.errors.lines[0].startswith("DAZADA: TreasureHuntWindow baglanamadi (ZeroDivision"))

    def test_destroy_goes_on_when_closing_fails(self):
        window = self.opened()
        window.BindInterface(self)
        private(window, "ClickAccumulatedRewardButton")()
        listWindow = window.accumulatedWindow
        with overridden(W, Close=lambda window: 1 / 0):
            window.Destroy()
        self.assertEqual(listWindow.isLoaded, 0)
        self.assertEqual((window.isLoaded, window.interface, window.tooltipItem, window.board, window.claimMarks,
                          window.leylaParcalar), (0, None, None, None, {}, []))
        self.assertEqual(self.errors.lines, [])

    def test_destroy_returns_the_window_to_its_first_state(self):
        window = self.opened(gold=200)
        private(window, "ClickAccumulatedRewardButton")()
        listWindow = window.accumulatedWindow
        for _ in range(2):
            window.Destroy()
            self.assertEqual((window.isLoaded, window.goldCount, window.board,
                             window.accumulatedWindow), (0, 0, None, None))
            self.assertIsNone(window.tooltipItem)
            self.assertFalse(window.IsOpened())
        self.assertEqual(listWindow.isLoaded, 0)


class EventEntryTest(WindowCase):
    def test_the_event_object_forwards_and_toggles(self):
        event = uiTreasureHunt.TreasureHuntEvent()
        self.windows.append(event.window)
        with overridden(constInfo, IS_ENABLE_TREASURE_HUNT_EVENT=True):
            event.Toggle()
            self.assertTrue(event.IsOpened())
            event.Toggle()
            self.assertFalse(event.IsOpened())
        event.Destroy()
        self.assertIsNone(event.window)
        for call in (event.Open, event.Close, event.Toggle, event.Destroy):
            call()
        self.assertFalse(event.IsOpened())
        event.ProcessPacket(uiTreasureHunt.GC_UI_INFO, uiInfo())

    def test_an_opening_without_the_event_flag_waits_for_the_answer(self):
        window = self.make()
        window.Open()
        self.assertFalse(window.IsShow())
        self.assertTrue(window.isRequestInfo and window.bekleyenAcilis)
        window.ProcessPacket(uiTreasureHunt.GC_UI_INFO, uiInfo(gold=12))
        self.assertTrue(window.IsShow())
        self.assertIs(constInfo.IS_ENABLE_TREASURE_HUNT_EVENT, True)
        self.assertTrue(treasureHunt.IsEventOpen())
        self.assertEqual((window.goldCount, window.isRequestInfo, window.bekleyenAcilis), (12, False, False))

    def test_every_opening_asks_again_and_a_pending_window_toggles_open(self):
        event = uiTreasureHunt.TreasureHuntEvent()
        self.windows.append(event.window)
        event.Toggle()
        self.assertFalse(event.IsOpened())
        event.Toggle()
        self.assertFalse(event.IsOpened())
        self.assertEqual(self.requests(), ["SendTreasureHuntRequestInfo"] * 2)
        with overridden(constInfo, IS_ENABLE_TREASURE_HUNT_EVENT=True):
            event.Open()
            event.Open()
        self.assertTrue(event.IsOpened())
        self.assertEqual(len(self.requests()), 4)
        event.Close()
        self.assertEqual((event.window.isRequestInfo, event.window.bekleyenAcilis), (True, True))

    def test_the_event_off_answer_shows_the_notice_only_to_an_opening(self):
        window = self.make()
        window.Open()
        window.ProcessPacket(uiTreasureHunt.GC_UI_INFO, uiInfo(open=0))
        notice = window.kapaliKutu
        self.assertTrue(notice.IsShow())
        self.assertFalse(window.IsShow())
        notice.Hide()
        window.Open()
        window.ProcessPacket(uiTreasureHunt.GC_UI_INFO, uiInfo(open=0))
        self.assertIs(window.kapaliKutu, notice)
        self.assertTrue(notice.IsShow())
        notice.Hide()
        # An update nobody asked for resets and hides without a notice.
        window = self.opened(gold=300, revealed=1, claims=2)
        window.ProcessPacket(uiTreasureHunt.GC_UI_INFO, uiInfo(open=0))
        self.assertFalse(hasattr(window, "kapaliKutu"))
        self.assertFalse(window.IsShow())
        self.assertEqual((window.goldCount, window.claimCount, window.isRewardRevealed), (0, 0, False))

    def test_a_failing_notice_falls_back_to_the_chat(self):
        window = self.make()
        window.Open()
        with overridden(uiTreasureHunt.uiCommon, PopupDialog=lambda: 1 / 0):
            window.ProcessPacket(uiTreasureHunt.GC_UI_INFO, uiInfo(open=0))
        self.assertEqual(self.chat.lines, [(1, localeInfo.TREASURE_HUNT_EVENT_OFF)])

    def test_packets_by_type(self):
        window = self.opened()
        for packetType in (uiTreasureHunt.GC_REWARD_SETTING_SUCCESS, uiTreasureHunt.GC_RESET_REWARD_LIST_SUCCESS):
            window.ProcessPacket(packetType, (1,))
        window.ProcessPacket(uiTreasureHunt.GC_DUNGEON_STATE, (1,) * 10)
        window.ProcessPacket(9, (1,))
        self.assertEqual(self.requests(), ["SendTreasureHuntRequestInfo"] * 2)
        # Short payloads change nothing.
        window.ProcessPacket(uiTreasureHunt.GC_UI_INFO, uiInfo(gold=50)[:10])
        window.ProcessPacket(uiTreasureHunt.GC_GET_REWARD_SUCCESS, (1, 2, 3))
        window.ProcessPacket(uiTreasureHunt.GC_OPEN_ACCUMULATED_REWARD_LIST, (1, 2))
        self.assertEqual((window.goldCount, window.claimedMask, window._lastAccumulatedListData), (0, 0, None))
        self.assertEqual(len(self.requests()), 2)

    def test_the_claim_success_sets_its_bit_and_asks_again(self):
        window = self.opened(revealed=1, keys=5)
        cases = ((4, 1 << 4), (30, 1 << 4), (-1, 1 << 4), (0, (1 << 4) | 1))
        for slot, mask in cases:
            with self.subTest(slot=slot):
                del self.net.calls[:]
                window.ProcessPacket(uiTreasureHunt.GC_GET_REWARD_SUCCESS, (slot, POTION, 1, 2))
                self.assertEqual((window.claimedMask, window.virtualKeyCount), (mask, 2))
                self.assertEqual(len(window.slotData), 25)
                self.assertEqual(self.requests(), ["SendTreasureHuntRequestInfo"])
        self.assertEqual(window.slotData[4][2], 1)

    def test_the_slot_list_is_rebuilt_with_the_clients_claim_marks(self):
        window = self.opened(revealed=0, mask=7, slots=[(POTION, 1, 1, 1), (POTION, 2), ()])
        self.assertEqual(len(window.slotData), 25)
        self.assertEqual(window.slotData[:4], [(POTION, 1, 0, 1), (POTION, 2, 0, 1), (0, 0, 0, 1), (0, 0, 0, 1)])
        self.assertFalse(private(window, "IsSlotClaimed")(0))
        window.ProcessPacket(uiTreasureHunt.GC_UI_INFO, uiInfo(revealed=1, mask=7, slots=window.slotData))
        self.assertEqual([entry[2] for entry in window.slotData[:4]], [1, 1, 1, 0])

    def test_a_withdrawn_reveal_or_a_cleared_mask_clears_the_claim_overlays(self):
        original = W._TreasureHuntWindow__ResetRewardListDisplay
        cases = (({"revealed": 1}, {"revealed": 0}, True), ({"revealed": 1, "mask": 3}, {"revealed": 1}, True),
                 ({"revealed": 1}, {"revealed": 1, "mask": 3}, False), ({}, {"revealed": 1}, False))
        for before, after, cleared in cases:
            with self.subTest(before=before, after=after):
                window = self.opened(**before)
                calls = []

                def reset(window):
                    calls.append(window)
                    original(window)
                with overridden(W, _TreasureHuntWindow__ResetRewardListDisplay=reset):
                    window.ProcessPacket(uiTreasureHunt.GC_UI_INFO, uiInfo(**after))
                self.assertEqual(calls, [window] if cleared else [])

    def test_a_round_list_reaches_a_hidden_list_window_and_the_event_end_closes_it(self):
        window = self.opened(revealed=1)
        toggle = private(window, "ClickAccumulatedRewardButton")
        toggle()
        toggle()
        listWindow = window.accumulatedWindow
        self.assertFalse(listWindow.IsShow())
        window.ProcessPacket(uiTreasureHunt.GC_OPEN_ACCUMULATED_REWARD_LIST, (3, 1, []))
        self.assertEqual((listWindow.currentRound, listWindow.canClaim), (3, True))
        toggle()
        self.assertTrue(listWindow.IsShow())
        window.ProcessPacket(uiTreasureHunt.GC_UI_INFO, uiInfo(open=0))
        self.assertFalse(listWindow.IsShow())
        self.assertIs(window.accumulatedWindow, listWindow)

    def test_the_escape_key_closes_and_is_consumed(self):
        window = self.opened()
        window.Show()
        self.assertIs(window.OnPressEscapeKey(), True)
        self.assertFalse(window.IsShow())


class CountersTest(WindowCase):
    def test_the_gold_gauges_follow_the_gold(self):
        half = NEED // 2
        cases = ((0, None, None), (1, 1, 1), (half, 173 * half // NEED, 118 * half // NEED), (NEED * 3, 173, 118),
                 (-5, None, None))
        for gold, barWidth, infoWidth in cases:
            with self.subTest(gold=gold):
                window = self.opened(gold=gold)
                self.assertEqual(window.goldCountText.GetText(), str(gold))
                self.assertEqual(window.goldBarFill.IsShow(), barWidth is not None)
                self.assertEqual(window.boardInfoBarFill.IsShow(), infoWidth is not None)
                if barWidth:
                    self.assertEqual(window.goldBarFill.GetWidth(), barWidth)
                    self.assertEqual(window.boardInfoBarFill.GetWidth(), infoWidth)
                self.assertEqual(window.boardInfoCount.GetText(), "%d / %d" % (gold, NEED))
                ready = gold >= NEED
                self.assertEqual(window.boardInfoTitle.GetText(), shown("Chest ready" if ready else "Chest locked"))
                lines = [line.GetText() for line in window.boardInfoLines]
                self.assertEqual(lines, [localeInfo.TREASURE_HUNT_BOARD_READY_1, localeInfo.TREASURE_HUNT_BOARD_READY_2]
                                 if ready else [localeInfo.TREASURE_HUNT_BOARD_CLOSED_1,
                                                localeInfo.TREASURE_HUNT_BOARD_CLOSED_2])

    def test_the_round_tiers_and_hints(self):
        tiers = uiTreasureHunt.LEYLA_KADEME
        cases = ((-3, "0", 0, "Round 3 opens green boxes"), (0, "0", 0, "Round 3 opens green boxes"),
                 (2, "2", 0, "Round 3 opens green boxes"), (3, "3", 1, "Round 5 opens blue boxes"),
                 (4, "4", 1, "Round 5 opens blue boxes"), (5, "5", 2, "Round 10 opens gold boxes"),
                 (9, "9", 2, "Round 10 opens gold boxes"), (10, "10", 3, "All boxes are open"),
                 (40, "40", 3, "All boxes are open"))
        for rounds, digits, tier, hint in cases:
            with self.subTest(rounds=rounds):
                window = self.opened(rounds=rounds)
                self.assertEqual(window.accumulateCountText.GetText(), digits)
                self.assertEqual(window.roundTierText.GetText(), tiers[tier][0])
                self.assertEqual(window.roundHintText.GetText(), shown(hint))
                self.assertEqual(window.tierText.GetText(), "%s | %d boxes" % tiers[tier][:2])
        window = self.opened(rounds=0, revealed=1, listType=treasureHunt.REWARD_LIST_TYPE_RARE, claims=12)
        self.assertEqual(window.tierText.GetText(), "Rare | 16 boxes")
        self.assertEqual(window.rewardTitleText.GetText(), shown("Reward Chest  9/9"))
        self.assertFalse(any(part.IsShow() for part in window.boardInfoParts))
        window = self.opened(revealed=1, listType=7, claims=-2, keys=3)
        self.assertEqual(window.tierText.GetText(), "Normal | 9 boxes")
        self.assertEqual(window.rewardTitleText.GetText(), shown("Reward Chest  0/9"))
        self.assertEqual(window.keyCountText.GetText(), "3")

    def test_without_a_needed_amount_any_gold_fills_both_bars(self):
        with overridden(uiTreasureHunt, NEED_GOLD_FOR_SET_REWARD=0):
            window = self.opened(gold=1)
        self.assertEqual((window.goldBarFill.GetWidth(), window.boardInfoBarFill.GetWidth()), (173, 118))

    def test_without_the_panel_or_the_grid_title_the_rest_is_refreshed(self):
        window = self.opened(gold=0)
        panelTitle = window.boardInfoTitle.GetText()
        window.boardInfoParts = []
        window.ProcessPacket(uiTreasureHunt.GC_UI_INFO, uiInfo(gold=NEED, revealed=1, claims=2))
        self.assertEqual(window.boardInfoTitle.GetText(), panelTitle)
        self.assertEqual(window.rewardTitleText.GetText(), shown("Reward Chest  2/9"))
        del window.boardInfoParts
        title, window.rewardTitleText = window.rewardTitleText, None
        window.ProcessPacket(uiTreasureHunt.GC_UI_INFO, uiInfo(gold=3, revealed=0))
        self.assertEqual((title.GetText(), window.goldCountText.GetText()), (shown("Reward Chest  2/9"), "3"))
        self.assertEqual(self.errors.lines, [])
        window.boardInfoParts, window.rewardTitleText = [], title

    def test_before_the_window_is_built_the_update_does_nothing(self):
        window = self.make()
        window.board = window.kickerText = uiTreasureHunt.ui.TextLine()
        window.OnUpdate()
        self.assertEqual((window.lastTitle, window.nextTitleTime, window.kickerText.GetText()), (None, 0.0, ""))
        window.board = window.kickerText = None

    def test_a_missing_board_text_is_logged_and_the_rest_still_refreshes(self):
        window = self.opened()
        with overridden(localeInfo, TREASURE_HUNT_BOARD_CLOSED_2=MISSING):
            window.ProcessPacket(uiTreasureHunt.GC_UI_INFO, uiInfo(gold=5, keys=4))
        self.assertEqual(len(self.errors.lines), 1)
        self.assertTrue(self.errors.lines[0].startswith("DAZADA: tahta bilgi yazisi (AttributeError: "))
        self.assertEqual((window.goldCountText.GetText(), window.keyCountText.GetText()), ("5", "4"))

    def test_the_title_counts_down_once_a_second(self):
        window = self.opened()
        kicker = uiTreasureHunt.LEYLA_KICKER
        self.assertEqual(window.kickerText.GetText(), shown(kicker))
        treasureHunt.SetEventRemainSeconds(90)
        window.OnUpdate()
        self.assertEqual(window.kickerText.GetText(), shown(kicker))
        self.now += 1.0
        window.OnUpdate()
        expected = "%s  |  LEFT: %s" % (kicker, localeInfo.SecondToDHM(89).strip())
        self.assertEqual(window.kickerText.GetText(), shown(expected))
        treasureHunt.SetEventRemainSeconds(-1)
        private(window, "RefreshTitle")(True)
        self.assertEqual(window.kickerText.GetText(), shown(kicker))


class ButtonsTest(WindowCase):
    def visible(self, window):
        return tuple(button.IsShow() for button in (window.rewardSetButton, window.rewardButton, window.resetButton))

    def test_each_pair_follows_the_state(self):
        cases = (
            ({"gold": NEED}, (True, False, False)),
            ({"gold": NEED - 1}, (False, False, False)),
            ({"gold": NEED * 2, "revealed": 1}, (False, False, False)),
            ({"revealed": 1, "canGet": 1}, (False, True, False)),
            ({"canGet": 1}, (False, False, False)),
            ({"gold": NEED, "revealed": 1, "claims": 1}, (False, False, True)),
            ({"gold": NEED, "revealed": 1, "mask": 2}, (False, False, True)),
            ({"gold": NEED, "revealed": 1, "claims": 1, "canAccumulated": 1}, (False, False, False)),
            ({"gold": NEED - 1, "revealed": 1, "claims": 1}, (False, False, False)),
        )
        for state, expected in cases:
            with self.subTest(state=state):
                window = self.opened(**state)
                self.assertEqual(self.visible(window), expected)
                offs = (window.rewardSetOffButton, window.rewardOffButton, window.resetOffButton)
                self.assertEqual(tuple(button.IsShow() for button in offs), tuple(not shown for shown in expected))
                self.assertTrue(window.accumulateRewardListButton.IsShow())

    def test_a_pair_missing_a_button_keeps_its_look_and_the_others_still_follow(self):
        window = self.opened(gold=NEED)
        kept = (window.rewardSetOffButton, window.accumulateRewardListButton)
        window.rewardSetOffButton, window.accumulateRewardListButton = None, None
        kept[1].Hide()
        window.isRewardRevealed, window.canGetReward = True, True
        private(window, "RefreshButtons")()
        self.assertEqual(self.visible(window), (True, True, False))
        self.assertEqual((kept[0].IsShow(), kept[1].IsShow(), window.rewardOffButton.IsShow()), (False, False, False))
        window.rewardSetOffButton, window.accumulateRewardListButton = kept

    def test_the_actions_send_their_requests(self):
        window = self.opened(gold=NEED, revealed=1, canGet=1, claims=1, mask=1)
        sx.clickAt(window.rewardButton)
        window.canGetReward = False
        private(window, "ClickRewardButton")()
        private(window, "ClickRewardSettingButton")()
        self.assertEqual(self.requests(), ["SendTreasureHuntClaim", "SendTreasureHuntRewardSetting"])

    def test_the_reset_question_clears_the_board_before_asking(self):
        window = self.opened(gold=NEED, revealed=1, claims=2, mask=3, slots=[(POTION, 1, 1, 1)] * 25)
        sx.clickAt(window.resetButton)
        popup = window.resetPopup
        self.assertTrue(popup.IsShow())
        private(window, "ClickRewardResetButton")()
        self.assertIs(window.resetPopup, popup)
        popup.cancelButton.CallEvent()
        self.assertIsNone(window.resetPopup)
        self.assertEqual((self.requests(), window.claimCount), ([], 2))
        private(window, "ClickRewardResetButton")()
        window.resetPopup.acceptButton.CallEvent()
        self.assertEqual(self.requests(), ["SendTreasureHuntRewardReset"])
        self.assertEqual((window.claimedMask, window.claimCount, window.isRewardRevealed, window.slotData[0]),
                         (0, 0, False, (0, 0, 0, 1)))
        self.assertEqual((window.resetButton.IsShow(), window.resetOffButton.IsShow()), (False, True))
        self.assertTrue(window.rewardSetButton.IsShow())

    def test_a_missing_question_text_opens_no_dialog(self):
        window = self.opened()
        with overridden(localeInfo, TREASURE_HUNT_EVENT_REWARD_RESET_POPUP_2=MISSING):
            with self.assertRaises(AttributeError):
                private(window, "ClickRewardResetButton")()
        self.assertIsNone(window.resetPopup)


class GridTest(WindowCase):
    def test_revealed_slots_show_items_locks_and_claim_marks(self):
        slots = [(POTION, 3, 0, 1), (BLUE, 2, 0, 0), (SWORD, 1, 0, 1)] + [(0, 0, 0, 1)] * 22
        window = self.make()
        with overridden(constInfo, IS_ENABLE_TREASURE_HUNT_EVENT=True):
            window.Open()
        placed = self.recordSlots(window)
        window.ProcessPacket(uiTreasureHunt.GC_UI_INFO, uiInfo(revealed=1, mask=0b110, slots=slots))
        self.assertEqual(placed, [(0, POTION, 3, None), (1, BLUE, 2, uiTreasureHunt.LOCKED_SLOT_DIFFUSE),
                                  (2, SWORD, 1, None)])
        self.assertTrue(all(part.IsShow() for part in window.lockOverlays[1]))
        self.assertFalse(any(part.IsShow() for part in window.lockOverlays[0]))
        self.assertEqual(sorted(window.claimMarks), [1, 2])
        self.assertTrue(window.claimMarks[2].IsShow())
        self.assertEqual(window.claimMarks[2].GetLocalPosition(), (88, 0))
        # Withdrawing the reveal clears the marks; nothing is drawn before a list is revealed.
        del placed[:]
        window.ProcessPacket(uiTreasureHunt.GC_UI_INFO, uiInfo(revealed=0, mask=0b110, slots=slots))
        self.assertEqual(placed, [])
        self.assertFalse(any(mark.IsShow() for mark in window.claimMarks.values()))
        self.assertFalse(any(part.IsShow() for pair in window.lockOverlays for part in pair))

    def test_empty_records_fall_back_to_the_reward_table(self):
        table = ["Group event_reward", "{", "0 %d 4" % POTION, "1 %d 6" % BLUE, "}"]
        with overridden(treasureHunt, ReadTextFileLines=lambda path: table):
            window = self.make()
            with overridden(constInfo, IS_ENABLE_TREASURE_HUNT_EVENT=True):
                window.Open()
        placed = self.recordSlots(window)
        window.ProcessPacket(uiTreasureHunt.GC_UI_INFO, uiInfo(revealed=1, listType=0,
                                                               slots=[(0, 0, 0, 1), (SWORD, 0, 0)]))
        self.assertEqual(placed, [(0, POTION, 4, None), (1, SWORD, 6, None)])
        info = private(window, "GetSlotItemInfo")
        self.assertEqual([info(index) for index in (-1, 25, 3)], [(0, 0, False, False)] * 3)

    def test_a_failing_item_is_logged_and_its_slot_left_empty(self):
        window = self.opened()
        self.recordSlots(window)
        window.rewardSlot.SetItemSlot = lambda *args: 1 / 0
        window.ProcessPacket(uiTreasureHunt.GC_UI_INFO, uiInfo(revealed=1, slots=[(POTION, 1, 0, 0)]))
        self.assertEqual(len(self.errors.lines), 1)
        self.assertTrue(self.errors.lines[0].startswith("DAZADA: slot 0 icin esya 27001 gosterilemedi (ZeroDivision"))
        self.assertTrue(all(part.IsShow() for part in window.lockOverlays[0]))

    def test_a_mark_that_fails_to_build_is_not_tried_again(self):
        window = self.opened()
        mark = private(window, "GetClaimMark")
        self.assertIsNone(mark(3, False))
        self.assertNotIn(3, window.claimMarks)
        self.assertIs(mark(3), mark(3))
        with overridden(uiTreasureHunt, _LeylaBar=lambda *args: 1 / 0):
            self.assertIsNone(mark(4))
            self.assertIsNone(mark(4))
        self.assertEqual(len(self.errors.lines), 1)
        self.assertTrue(self.errors.lines[0].startswith("DAZADA: alindi isareti kurulamadi ("))

    def test_the_slot_info_by_record_and_board(self):
        # The reward table answers for slot 3 only: 50 potions.
        table = {"GetRewardVnum": lambda slot: POTION if slot == 3 else 0,
                 "GetRewardCount": lambda slot: 50 if slot == 3 else 0}
        legendary, normal = uiTreasureHunt.REWARD_LIST_TYPE_LEGENDARY, uiTreasureHunt.REWARD_LIST_TYPE_NORMAL
        cases = (
            ("a fourth field of 2 locks even the legendary list", legendary, [(SWORD, 1, 0, 2)], 0, 0,
             (SWORD, 1, False, False)),
            ("three fields leave the lock to the open-slot table", legendary, [(SWORD, 1, 0)], 0, 0,
             (SWORD, 1, False, True)),
            ("three fields leave the lock to the open-slot table", normal, [(SWORD, 1, 0)] * 4, 3, 0,
             (SWORD, 1, False, False)),
            ("a record with a vnum and no count takes the table's count", normal, [(SWORD, 0, 0, 1)] * 4, 3, 0,
             (SWORD, 50, False, True)),
            ("an empty record takes the table's item and count", legendary, [(0, 0, 0, 1)] * 4, 3, 1 << 3,
             (POTION, 50, True, True)),
            ("a claimed slot without an item is empty", legendary, [(0, 0, 1, 1)], 0, 1, (0, 0, False, False)),
            ("an empty list takes the table and the open slots", normal, [], 3, 0, (POTION, 50, False, False)),
        )
        window = self.opened()
        info = private(window, "GetSlotItemInfo")
        with overridden(treasureHunt, **table):
            for name, listType, slots, slot, mask, expected in cases:
                with self.subTest(name, listType=listType):
                    window.isRewardRevealed, window.rewardListType = True, listType
                    window.slotData, window.claimedMask = slots, mask
                    self.assertEqual(info(slot), expected)
            window.isRewardRevealed = False
            self.assertEqual(info(3), (0, 0, False, False))

    def test_a_claimed_slot_without_an_item_gets_no_mark(self):
        window = self.opened()
        with overridden(treasureHunt, GetRewardVnum=lambda slot: 0, GetRewardCount=lambda slot: 0):
            window.ProcessPacket(uiTreasureHunt.GC_UI_INFO, uiInfo(revealed=1, listType=0, mask=0b11,
                                                                   slots=[(0, 0, 1, 0), (POTION, 1, 1, 0)]))
        self.assertEqual(sorted(window.claimMarks), [1])
        self.assertFalse(any(part.IsShow() for part in window.lockOverlays[0]))
        self.assertTrue(all(part.IsShow() for part in window.lockOverlays[1]))
        self.assertTrue(window.claimMarks[1].IsShow())

    def test_a_reset_before_the_board_is_built_still_rebuilds_the_slot_records(self):
        window = self.make()
        window.isRewardRevealed, window.claimedMask = True, 0b101
        window.slotData = [(POTION, 2, 0, 1), (BLUE, 1)]
        private(window, "ResetRewardListDisplay")()
        self.assertIsNone(window.rewardSlot)
        self.assertEqual(window.slotData[:4], [(POTION, 2, 1, 1), (BLUE, 1, 0, 1), (0, 0, 1, 1), (0, 0, 0, 1)])
        self.assertEqual(len(window.slotData), uiTreasureHunt.REWARD_LIST_COUNT)

    def test_hovering_a_slot_shows_the_item_tooltip(self):
        window = self.opened(revealed=1, slots=[(POTION, 1, 0, 0)])
        private(window, "OnOverInItem")(0)
        self.assertTrue(window.tooltipItem.IsShow())
        private(window, "OnOverOutItem")()
        self.assertFalse(window.tooltipItem.IsShow())
        private(window, "OnOverInItem")(5)
        self.assertFalse(window.tooltipItem.IsShow())


class HintsTest(WindowCase):
    def texts(self, tooltip):
        return [(line.GetText(), line.GetPackedFontColor() if hasattr(line, "GetPackedFontColor") else None)
                for line in tooltip.childrenList if hasattr(line, "GetText")] if tooltip else None

    def test_the_hint_lines_and_their_title(self):
        window = self.opened()
        show = private(window, "ShowThinToolTip")
        title = uiTreasureHunt.uiToolTip.ToolTip.TITLE_COLOR
        cases = ((["one"], True, [("one", False)]), (["", "a", "b"], True, [("a", False), ("b", False)]),
                 (["a", "b"], True, [("a", True), ("b", False)]), (["a", "b"], False, [("a", False), ("b", False)]),
                 (["", ""], True, []))
        for lines, useTitle, expected in cases:
            with self.subTest(lines=lines, useTitle=useTitle):
                appended = []
                original = uiTreasureHunt.uiToolTip.ToolTip.AutoAppendTextLine

                def record(tooltip, text, color=None, *rest):
                    appended.append((text, color == title))
                    return original(tooltip, text, *((color,) if color is not None else ()))
                with overridden(uiTreasureHunt.uiToolTip.ToolTip, AutoAppendTextLine=record):
                    show(lines, useTitle)
                self.assertEqual(appended, expected)
                self.assertTrue(window.thinToolTip.IsShow())
        previous = window.thinToolTip
        show([])
        self.assertIsNone(window.thinToolTip)
        self.assertFalse(previous.IsShow())

    def test_the_buttons_and_the_gold_counter_have_their_hints(self):
        window = self.opened()
        cases = ((window.rewardSetButton, "OverInRewardSetButton"), (window.rewardButton, "OverInRewardButton"),
                 (window.resetButton, "OverInResetButton"),
                 (window.accumulateRewardListButton, "OverInAccumulateRewardListButton"))
        for button, handler in cases:
            with self.subTest(handler=handler):
                button.overFunc()
                self.assertTrue(window.thinToolTip.IsShow())
                button.overOutFunc()
                self.assertIsNone(window.thinToolTip)
        self.assertIsNone(getattr(window.rewardSetOffButton, "overFunc", None))
        pick = window.goldIconPick
        self.assertEqual((pick.GetLocalPosition(), pick.GetWidth(), pick.GetHeight()), ((312, 176), 120, 34))
        pick.OnMouseOverIn()
        self.assertTrue(window.thinToolTip.IsShow())
        pick.OnMouseOverOut()
        self.assertIsNone(window.thinToolTip)

    def test_a_gold_hint_area_that_fails_is_logged_and_the_window_works_without_it(self):
        with overridden(uiTreasureHunt.ui.Window, SetPickAlways=lambda pick: 1 / 0):
            window = self.opened(gold=NEED)
        self.assertIsNone(window.goldIconPick)
        self.assertEqual(len(self.errors.lines), 1)
        self.assertTrue(self.errors.lines[0].startswith("DAZADA: doblon ipucu alani kurulamadi (ZeroDivision"))
        self.assertEqual((window.isLoaded, window.IsShow(), window.rewardSetButton.IsShow()), (1, True, True))

    def test_the_side_window_is_placed_only_while_it_is_open(self):
        window = self.opened()
        window.SetPosition(10, 20)

        class Side(object):
            def __init__(self, opened):
                self.opened, self.placed = opened, []

            def IsOpened(self):
                return self.opened

            def IsShow(self):
                return self.opened

            def GetWidth(self):
                return 100

            def GetHeight(self):
                return 100

            def SetPosition(self, x, y):
                self.placed.append((x, y))
        refresh = window._RefreshSideWindowPositions
        for opened, widthOfMain, expected in ((False, 400, []), (True, 400, [(405, 20)]), (True, 0, [(865, 20)])):
            with self.subTest(opened=opened, widthOfMain=widthOfMain):
                window.accumulatedWindow = Side(opened)
                with overridden(window, GetWidth=lambda: widthOfMain), \
                        overridden(uiTreasureHunt.wndMgr, GetScreenWidth=lambda: 1920, GetScreenHeight=lambda: 1080):
                    refresh()
                self.assertEqual(window.accumulatedWindow.placed, expected)
        window.accumulatedWindow = Side(True)
        with overridden(window, GetGlobalPosition=lambda: 1 / 0):
            refresh()
        self.assertEqual(window.accumulatedWindow.placed, [])
        window.accumulatedWindow = None

    def test_the_side_window_is_placed_beside_the_main_window(self):
        window = self.opened()
        place = private(window, "PlaceSideWindowAtAnchor")

        class Side(object):
            def __init__(self, width=330, height=470):
                self.size, self.position, self.raised = (width, height), None, False

            def IsShow(self):
                return True

            def GetWidth(self):
                return self.size[0]

            def GetHeight(self):
                return self.size[1]

            def SetTop(self):
                self.raised = True

            def SetPosition(self, x, y):
                self.position = (x, y)
        cases = (((1920, 1080), (400, 200), Side(), (1255, 200), False),
                 ((1920, 1080), (1000, 100), Side(), (675, 100), False),
                 ((1024, 768), (100, 400), Side(), (606, 298), True),
                 ((1920, 1080), (0, 0), Side(0, 0), (855, 0), False))
        for screen, anchor, side, expected, raised in cases:
            with self.subTest(screen=screen, anchor=anchor):
                with overridden(uiTreasureHunt.wndMgr, GetScreenWidth=lambda: screen[0],
                                GetScreenHeight=lambda: screen[1]):
                    place(side, anchor[0], anchor[1], 860)
                self.assertEqual((side.position, side.raised), (expected, raised))


class ChatNoticeTest(WindowCase):
    def setUp(self):
        WindowCase.setUp(self)
        util = uiTreasureHunt.TreasureHuntUtil
        if hasattr(util, "MESSAGE_LOCA"):
            saved = util.MESSAGE_LOCA
            self.addCleanup(setattr, util, "MESSAGE_LOCA", saved)
            del util.MESSAGE_LOCA
        else:
            self.addCleanup(lambda: hasattr(util, "MESSAGE_LOCA") and delattr(util, "MESSAGE_LOCA"))

    def test_values_are_filled_in_by_message_kind(self):
        util = uiTreasureHunt.TreasureHuntUtil
        cases = (
            ("Time %s", uiTreasureHunt.MSG_DUNGEON_REMAINING_TIME, 125, "Time 02:05"),
            ("Time %s", uiTreasureHunt.MSG_DUNGEON_REMAINING_TIME, 59, "Time 00:59"),
            ("Time %s", uiTreasureHunt.MSG_DUNGEON_REMAINING_TIME, 3600, "Time 60:00"),
            ("Time %s", uiTreasureHunt.MSG_DUNGEON_REMAINING_TIME, 6000, "Time 100:00"),
            ("Time %s", uiTreasureHunt.MSG_DUNGEON_REMAINING_TIME, 0, "Time %s"),
            ("Max %s", uiTreasureHunt.MSG_CANNOT_ENTER_DUNGEON_MAX_GOLD, 1000000, "Max 1000000"),
            ("R%d left %d", uiTreasureHunt.MSG_NOTICE_REMAIN_BUFF, 3 * 65536 + 10, "R3 left 10"),
            ("Plain", uiTreasureHunt.MSG_EVENT_ON, 5, "Plain"),
            ("Got %d", uiTreasureHunt.MSG_DUNGEON_GIVE_REWARD_GOLD, 7, "Got 7"),
        )
        for message, kind, value, expected in cases:
            with self.subTest(message=message, value=value):
                self.assertEqual(util.FormatMessage(message, kind, value), expected)
        with self.assertRaises(TypeError):
            util.FormatMessage("Max %d", uiTreasureHunt.MSG_CANNOT_ENTER_DUNGEON_MAX_GOLD, 5)

    def test_notices_go_to_the_chat_or_the_big_board(self):
        util = uiTreasureHunt.TreasureHuntUtil
        interface = type("Interface", (), {})()
        interface.bigBoard = Board()
        giveUp = localeInfo.TREASURE_HUNT_DUNGEON_GIVEUP_1
        util.AppendChat(chat.CHAT_TYPE_BIG_NOTICE, uiTreasureHunt.MSG_DUNGEON_GIVEUP_1, 0, interface)
        util.AppendChat(chat.CHAT_TYPE_BIG_NOTICE, uiTreasureHunt.MSG_DUNGEON_GIVEUP_1)
        util.AppendChat(chat.CHAT_TYPE_INFO, uiTreasureHunt.MSG_DUNGEON_GIVEUP_1, 0, interface)
        util.AppendChat(chat.CHAT_TYPE_INFO, 30)
        self.assertEqual(interface.bigBoard.tips, [giveUp])
        self.assertEqual(self.chat.lines, [(chat.CHAT_TYPE_BIG_NOTICE, giveUp), (chat.CHAT_TYPE_INFO, giveUp)])
        self.assertEqual(len(util.MESSAGE_LOCA), 30)

    def test_the_catalogue_is_read_once_and_an_empty_text_shows_nothing(self):
        util = uiTreasureHunt.TreasureHuntUtil
        with overridden(localeInfo, TREASURE_HUNT_EVENT_ON="", TREASURE_HUNT_EVENT_OFF="Off"):
            util.AppendChat(chat.CHAT_TYPE_INFO, uiTreasureHunt.MSG_EVENT_ON)
            util.AppendChat(chat.CHAT_TYPE_INFO, uiTreasureHunt.MSG_EVENT_OFF)
        with overridden(localeInfo, TREASURE_HUNT_EVENT_OFF="Changed"):
            util.AppendChat(chat.CHAT_TYPE_INFO, uiTreasureHunt.MSG_EVENT_OFF)
        self.assertEqual(self.chat.lines, [(chat.CHAT_TYPE_INFO, "Off")] * 2)
        self.assertEqual(self.errors.lines, [])

    def test_a_big_notice_without_a_board_goes_to_the_chat(self):
        util = uiTreasureHunt.TreasureHuntUtil
        interface = type("Interface", (), {"bigBoard": None})()
        util.AppendChat(chat.CHAT_TYPE_BIG_NOTICE, uiTreasureHunt.MSG_DUNGEON_GIVEUP_2, 0, interface)
        util.AppendChat(chat.CHAT_TYPE_BIG_NOTICE, uiTreasureHunt.MSG_DUNGEON_GIVEUP_2, 0, object())
        self.assertEqual(self.chat.lines, [(chat.CHAT_TYPE_BIG_NOTICE, localeInfo.TREASURE_HUNT_DUNGEON_GIVEUP_2)] * 2)

    def test_a_message_that_does_not_fit_its_value_is_logged_and_shown_raw(self):
        util = uiTreasureHunt.TreasureHuntUtil
        util.InitializeLoca()
        util.MESSAGE_LOCA[uiTreasureHunt.MSG_EVENT_ON] = "%d and %d"
        util.AppendChat(chat.CHAT_TYPE_INFO, uiTreasureHunt.MSG_EVENT_ON, 4)
        self.assertEqual(self.chat.lines, [(chat.CHAT_TYPE_INFO, "%d and %d")])
        self.assertEqual(len(self.errors.lines), 1)
        self.assertTrue(self.errors.lines[0].startswith("DAZADA: mesaj bicimlenemedi type=0 data=4 (TypeError: "))

    def test_a_missing_catalogue_key_stores_no_catalogue(self):
        util = uiTreasureHunt.TreasureHuntUtil
        with overridden(localeInfo, TREASURE_HUNT_DUNGEON_OVER_TIME=MISSING):
            with self.assertRaises(AttributeError):
                util.AppendChat(chat.CHAT_TYPE_INFO, uiTreasureHunt.MSG_EVENT_ON)
        self.assertFalse(hasattr(util, "MESSAGE_LOCA"))

    def test_the_load_failure_notice_never_raises(self):
        with overridden(localeInfo, TREASURE_HUNT_EVENT_LOAD_FAIL=MISSING):
            uiTreasureHunt._NotifyLoadFail()
        self.assertEqual(self.chat.lines, [])


class ModuleFunctionsTest(unittest.TestCase):
    def test_tier_lookups(self):
        rounds = {0: 0, 2: 0, 3: 1, 4: 1, 5: 2, 9: 2, 10: 3, 250: 3, -1: 0}
        for count, tier in rounds.items():
            self.assertEqual(uiTreasureHunt._LeylaKademeTurdan(count), tier)
        for listType, tier in ((treasureHunt.REWARD_LIST_TYPE_ANCIENT, 2), (7, 0), (None, 0), ("x", 0)):
            self.assertEqual(uiTreasureHunt._LeylaKademeListeden(listType), tier)

    def test_constants(self):
        hunt = uiTreasureHunt
        self.assertEqual((hunt.MAX_ROUND_INDEX, hunt.LEYLA_SLOT_X, hunt.LEYLA_SLOT_Y), (9, 55, 180))
        self.assertEqual((len(hunt.LEYLA_TUR_ACIKLAMA), len(hunt.LEYLA_KADEME), len(hunt.LEYLA_KADEME_RENK_ADI)),
                         (5, 4, 4))
        # The sample set's texts stand in for the Turkish defaults.
        self.assertEqual(hunt.LEYLA_KICKER, "LEYLA VILLAGE  |  TREASURE HUNT")
        self.assertEqual([row[0] for row in hunt.LEYLA_KADEME], ["Normal", "Rare", "Ancient", "Legendary"])
        self.assertEqual(hunt.LEYLA_KADEME_RENK_ADI[1], "green")
        self.assertEqual((hunt.AFFECT_VNUM_INCREASE_REFINE_PCT, hunt.AFFECT_VNUM_REFINE_FREE_MATERIAL), (668, 669))

    def test_locale_values_resolve_to_texts(self):
        resolve = uiTreasureHunt._ResolveLocaleText
        self.assertEqual(resolve(lambda value: "f%s" % value), "f0")
        self.assertEqual(resolve(lambda a, b: a + b, "x", "y"), "xy")
        self.assertEqual(resolve("%d%%", 10), "10%")
        self.assertEqual(resolve("plain"), "plain")
        try:
            raise KeyError("k")
        except KeyError:
            self.assertEqual(uiTreasureHunt._ExcText(), "KeyError: 'k'")


class BuilderTest(unittest.TestCase):
    """The board widget builders, read from the engine calls each widget gets."""

    def setUp(self):
        self.stack = contextlib.ExitStack()
        self.stack.enter_context(sx.pictures())
        self.wndMgr = self.stack.enter_context(recordedEngineModule(uiTreasureHunt.ui, "wndMgr"))
        self.parent = uiTreasureHunt.ui.Window()
        self.parent.SetSize(400, 300)
        self.parent.Show()

    def tearDown(self):
        self.parent = None
        gc.collect()
        self.stack.close()

    def calls(self, widget, *names):
        """The widget's calls of the given names, after the text line's own default font."""
        default = ("SetFontName", uiTreasureHunt.ui.localeInfo.UI_DEF_FONT)
        made = [(name,) + args[1:] for name, args in self.wndMgr.calls
                if args and args[0] == widget.hWnd and name in names]
        return made[1:] if made[:1] == [default] else made

    def test_the_text_line_aligns_only_on_the_exact_words(self):
        wndMgr = uiTreasureHunt.ui.wndMgr
        cases = ((None, []), ("", []), ("sol", []), ("Orta", []),
                 ("orta", [("SetHorizontalAlign", wndMgr.TEXT_HORIZONTAL_ALIGN_CENTER)]),
                 ("sag", [("SetHorizontalAlign", wndMgr.TEXT_HORIZONTAL_ALIGN_RIGHT)]))
        for hizala, expected in cases:
            with self.subTest(hizala=hizala):
                del self.wndMgr.calls[:]
                line = uiTreasureHunt._LeylaYazi(self.parent, 5, 6, "x", "Tahoma:14", 0xFF112233, hizala)
                self.assertEqual(self.calls(line, "SetHorizontalAlign"), expected)
                self.assertEqual(self.calls(line, "AddFlag", "SetFontName", "SetFontColor", "SetOutline", "SetText"),
                                 [("AddFlag", "not_pick"), ("SetFontName", "Tahoma:14"),
                                  ("SetFontColor", 0xFF112233), ("SetOutline", True), ("SetText", "x")])
                self.assertEqual((line.GetLocalPosition(), line.IsShow()), ((5, 6), True))

    def test_the_optional_list_holds_what_was_built(self):
        hunt = uiTreasureHunt
        cases = (("text", lambda liste: hunt._LeylaYazi(self.parent, 0, 0, "a", "Tahoma:14", 0, liste=liste)),
                 ("bar", lambda liste: hunt._LeylaBar(self.parent, 3, 4, 20, 6, 0x99000000, liste)),
                 ("image", lambda liste: hunt._LeylaResim(self.parent, 1, 2, hunt.LEYLA_IMG + "tik.png", liste)))
        for name, build in cases:
            with self.subTest(name):
                del self.wndMgr.calls[:]
                widget = build(None)
                self.assertTrue(widget.IsShow())
                self.assertEqual(self.calls(widget, "AddFlag"), [("AddFlag", "not_pick")])
                liste = []
                self.assertEqual([build(liste)], liste)
        bar = hunt._LeylaBar(self.parent, 3, 4, 20, 6, 0x99000000)
        self.assertEqual((bar.GetLocalPosition(), bar.GetWidth(), bar.GetHeight()), ((3, 4), 20, 6))

    def test_the_buttons_faces_and_labels_by_kind_and_state(self):
        img = uiTreasureHunt.LEYLA_IMG
        cases = (("p", True, (img + "dugme_p_3.png",) * 3, "Tahoma:15b", 0xFF78706A),
                 ("n", True, (img + "dugme_n_3.png",) * 3, "Tahoma:14b", 0xFF78706A),
                 ("n", False, (img + "dugme_n_0.png", img + "dugme_n_1.png", img + "dugme_n_2.png"),
                  "Tahoma:14b", 0xFFCCAD8D),
                 ("g", False, (img + "dugme_g_0.png", img + "dugme_g_1.png", img + "dugme_g_2.png"),
                  "Tahoma:15b", 0xFFFFF6DE))
        for tur, kapali, faces, font, color in cases:
            with self.subTest(tur=tur, kapali=kapali):
                del self.wndMgr.calls[:]
                liste = []
                button = uiTreasureHunt._LeylaDugme(self.parent, 7, 8, tur, "Ac", kapali, liste)
                self.assertEqual(liste[0], button)
                self.assertEqual(len(liste), 2)
                label = liste[1]
                self.assertEqual([args[0] for args in self.calls(button, "SetUpVisual", "SetOverVisual",
                                                                 "SetDownVisual")],
                                 ["SetUpVisual", "SetOverVisual", "SetDownVisual"])
                self.assertEqual(tuple(args[1] for args in self.calls(button, "SetUpVisual", "SetOverVisual",
                                                                      "SetDownVisual")), faces)
                self.assertEqual(self.calls(button, "AddFlag"), [])
                self.assertEqual(self.calls(label, "SetFontName", "SetFontColor", "SetText"),
                                 [("SetFontName", font), ("SetFontColor", color), ("SetText", "Ac")])
                self.assertEqual((self.calls(label, "SetParent"), label.GetLocalPosition()),
                                 ([("SetParent", button.hWnd)], (0, 0)))
                self.assertTrue(button.IsShow() and label.IsShow())

    def test_the_arrow_has_four_faces_and_both_buttons_need_a_list(self):
        img = uiTreasureHunt.LEYLA_IMG
        liste = []
        arrow = uiTreasureHunt._LeylaOk(self.parent, 1, 1, "sag", liste)
        self.assertEqual(liste, [arrow])
        self.assertEqual([args[1] for args in self.calls(arrow, "SetUpVisual", "SetOverVisual", "SetDownVisual",
                                                         "SetDisableVisual")],
                         [img + "ok_sag_%d.png" % face for face in range(4)])
        for build in (lambda: uiTreasureHunt._LeylaOk(self.parent, 1, 1, "sol", None),
                      lambda: uiTreasureHunt._LeylaDugme(self.parent, 1, 1, "n", "a", False, None)):
            with self.assertRaises(AttributeError):
                build()


class DescriptionTest(unittest.TestCase):
    def wrapped(self, files, maxChars=29, descFile="d/one.txt", localePath="d"):
        with overridden(treasureHunt, ReadTextFileLines=lambda path: files.get(path, [])), \
                overridden(uiScriptLocale, TREASURE_HUNT_DESC_FILE=descFile), \
                overridden(app, GetLocalePath=lambda: localePath):
            return uiTreasureHunt._LoadTreasureHuntDescWrapped(maxChars)

    def test_the_words_wrap_without_tags(self):
        cases = (
            ({"d/one.txt": ["one two three"]}, 7, ["one two", "three"]),
            ({"d/one.txt": ["x" * 40, "a b"]}, 29, ["x" * 40, "a b"]),
            ({"d/one.txt": ["Hello[ENTER]world\r\n"]}, 29, ["Hello world"]),
            ({"d/one.txt": ["a [b c", "d] e"]}, 29, ["a [b c d] e"]),
            ({"d/one.txt": ["   ", ""], "d/treasure_hunt_desc.txt": ["other"]}, 29, []),
            ({"d/treasure_hunt_desc.txt": ["second file"]}, 29, ["second file"]),
            # Only space, tab, vertical tab, form feed, carriage return and line feed part words.
            ({"d/one.txt": ["a\tb\vc\fd", "e\xa0f g\x1ch"]}, 29, ["a b c d e\xa0f g\x1ch"]),
        )
        for files, maxChars, expected in cases:
            with self.subTest(files=files):
                self.assertEqual(self.wrapped(files, maxChars), expected)

    def test_the_path_candidates(self):
        def candidates(descFile, localePath):
            with overridden(uiScriptLocale, TREASURE_HUNT_DESC_FILE=descFile), \
                    overridden(app, GetLocalePath=lambda: localePath):
                return uiTreasureHunt._GetTreasureHuntDescPathCandidates()
        self.assertEqual(candidates("loc/treasure_hunt_desc.txt", "loc"), ["loc/treasure_hunt_desc.txt"])
        self.assertEqual(candidates("TREASURE_HUNT_DESC_FILE", "a\\b"), ["a/b/treasure_hunt_desc.txt"])
        self.assertEqual(candidates("x\\y.txt", ""), ["x/y.txt"])
        self.assertEqual(candidates("", ""), [])

    def test_the_description_box_draws_its_event_set_only(self):
        drawn = []
        with overridden(uiTreasureHunt.event, RenderEventSet=drawn.append):
            box = uiTreasureHunt.AccumulatedRewardListWindow.DescriptionBox()
            for index, expected in ((None, []), (-2, []), (5, [5]), (0, [5, 0])):
                with self.subTest(index=index):
                    if index is not None:
                        box.SetIndex(index)
                    box.OnRender()
                    self.assertEqual(drawn, expected)
            box = None
            gc.collect()


if __name__ == "__main__":
    unittest.main()
