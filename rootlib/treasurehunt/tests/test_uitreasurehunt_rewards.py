"""The treasure-hunt round reward list over the real toolkit: its widgets, the round data the
main window hands it, paging, the claim and its glow, the description lines, the item and
blessing tooltips with their icons, and the main window's toggle that opens it beside itself."""
import contextlib
import unittest

import configfixture
import sysdialogfixture as sx
from sysdialogfixture import overridden
from gamedatafixture import itemRecord, loadItems
from gamefixture import recordedEngineModule
from uifixture import MISSING

import constInfo
import uiTreasureHunt
from test_uitreasurehunt import Errors, MadeWindows, private as mainPrivate, shown, uiInfo

localeInfo = configfixture.localeInfo
POTION = 27001
List = uiTreasureHunt.AccumulatedRewardListWindow


def setUpModule():
    sx.startDevice()
    loadItems([itemRecord(POTION, "Red potion")])


def tearDownModule():
    sx.stopDevice()


def private(window, name):
    return getattr(window, "_AccumulatedRewardListWindow__" + name)


def rounds(*withRewards):
    """Ten round entries; the rounds named hold the given reward entries, the rest none."""
    given = dict(withRewards)
    return [(index + 1, given.get(index, [])) for index in range(10)]


class RewardListCase(MadeWindows, unittest.TestCase):
    WINDOW = List

    def setUp(self):
        self.stack = contextlib.ExitStack()
        self.pictures = None
        self.stack.callback(lambda: self.pictures.__exit__(None, None, None))
        self.withPictures()
        self.net = self.stack.enter_context(recordedEngineModule(uiTreasureHunt, "net"))
        self.errors = Errors()
        self.stack.enter_context(overridden(uiTreasureHunt, dbg=self.errors))
        self.stack.enter_context(overridden(uiTreasureHunt, _brokenImages={}))
        self.windows = []

    def withPictures(self, missing=()):
        """Every picture is found but the missing ones (the fixture's stand-ins do not nest)."""
        if self.pictures:
            self.pictures.__exit__(None, None, None)
        self.pictures = sx.pictures(missing)
        self.pictures.__enter__()


class LifecycleTest(RewardListCase):
    def test_opening_builds_the_widgets_and_asks_for_the_rounds(self):
        window = self.make()
        window.Open()
        self.assertTrue(window.IsOpened())
        self.assertEqual(window.isLoaded, 1)
        self.assertEqual((window.GetWidth(), window.GetHeight()), (330, 470))
        self.assertEqual(window.countText.GetText(), "1 / 10")
        self.assertEqual((window.rewardSlot.GetLocalPosition(), window.descBoard.GetLocalPosition()),
                         ((59, 164), (22, 302)))
        self.assertFalse(window.rewardGlow.IsShow())
        self.assertEqual(self.requests(), ["SendTreasureHuntRequestAccumulatedInfo"])
        lines = [line.GetText() for line in window.descTextLines]
        self.assertEqual(lines, [shown(line) for line in uiTreasureHunt.LEYLA_TUR_ACIKLAMA] + [""])
        self.assertEqual([line.GetLocalPosition() for line in window.descTextLines],
                         [(30, 314 + 19 * i) for i in range(6)])
        window.Close()
        window.Open()
        self.assertEqual(len(window.descTextLines), 6)
        self.assertIs(window.OnPressEscapeKey(), True)
        self.assertFalse(window.IsShow())

    def test_the_methods_are_declared_in_their_order(self):
        names = ("__init__ __del__ __Initialize BindTooltip Destroy Open Close IsOpened OnPressEscapeKey __LoadWindow "
                 "__BuildLeylaTurWindow SyncFromMainWindow __RecalcMaxRound __SetupDescription __ShowDescPage "
                 "__HideThinToolTip __HideAllToolTips __ShowThinToolTip __BuildRefineAffectTooltipLines "
                 "__BindThinToolTipHover __OverInGetRewardButton OnUpdate SetData __ClickPrev __ClickNext "
                 "__GetBuffIcon __Refresh __ClickClaim __GetRewardEntry __OverInBuffSlot __OnOverInItem "
                 "__OnOverOutItem").split()
        names = [name if not name.startswith("__") or name.endswith("__") else "_AccumulatedRewardListWindow" + name
                 for name in names]
        declared = [name for name in vars(List) if name in names]
        self.assertEqual(declared, names)

    def test_description_lines_made_before_a_failure_stay_the_windows_own(self):
        window = self.make()
        made = []
        setColor = uiTreasureHunt.ui.TextLine.SetPackedFontColor

        def failOnThird(line, color):
            if color == uiTreasureHunt.DESC_COLOR:
                made.append(line)
                if len(made) == 3:
                    raise RuntimeError("no colour")
            setColor(line, color)

        with overridden(uiTreasureHunt.ui.TextLine, SetPackedFontColor=failOnThird):
            window.Open()
        self.assertTrue(self.errors.lines[-1].startswith("DAZADA: tur odulu aciklamasi (RuntimeError"))
        self.assertEqual(window.descTextLines, made[:2])
        window.Close()
        window.Open()
        self.assertEqual(window.descTextLines, made[:2], "the next opening fills them, it makes no more")
        self.assertEqual([line.GetText() for line in made[:2]],
                         [shown(line) for line in uiTreasureHunt.LEYLA_TUR_ACIKLAMA[:2]])

    def test_a_failed_build_notifies_once_and_sends_nothing(self):
        window = self.make()
        chat = sx.Chat()
        with overridden(uiTreasureHunt, chat=chat), \
                overridden(uiTreasureHunt.uiScriptLocale, TREASURE_HUNT_EVENT_REWARD_LIST_TITLE=MISSING):
            window.Open()
            window.SetData(1, 1, rounds())
        self.assertEqual(window.isLoaded, 0)
        self.assertFalse(window.IsShow())
        self.assertEqual(self.requests(), [])
        self.assertEqual(chat.lines, [(1, localeInfo.TREASURE_HUNT_EVENT_LOAD_FAIL)])
        self.assertTrue(self.errors.lines[0].startswith("DAZADA: Tur Odulleri penceresi kurulamadi ("))
        self.assertEqual(window.currentRound, 0)

    def test_destroy_forgets_everything_and_can_open_again(self):
        window = self.make()
        window.SetData(3, 1, rounds((3, [(POTION, 1, 0, 0, 0)])))
        window.Destroy()
        self.assertEqual((window.isLoaded, window.currentRound, window.roundList, window.tooltipItem),
                         (0, 0, [], None))
        window.Open()
        self.assertEqual(window.isLoaded, 1)


class RoundDataTest(RewardListCase):
    def test_the_round_is_limited_and_only_one_allows_the_claim(self):
        window = self.make()
        data = rounds((0, [(POTION, 1, 0, 0, 0)]), (9, [(POTION, 1, 0, 0, 0)]))
        cases = ((12, 1, 9, True), (-2, 1, 0, True), (3, 2, 3, False), (3, True, 3, True))
        for current, canClaim, stored, allowed in cases:
            with self.subTest(current=current, canClaim=canClaim):
                window.SetData(current, canClaim, data)
                self.assertEqual((window.currentRound, window.canClaim), (stored, allowed))
        self.assertFalse(window.IsShow())

    def test_the_last_round_with_rewards_bounds_the_pages(self):
        window = self.make()
        window.SetData(0, 0, rounds((0, [(POTION, 1)]), (2, [(POTION, 1)])))
        self.assertEqual(window.maxRound, 2)
        window.SetData(0, 0, rounds())
        self.assertEqual(window.maxRound, 0)
        self.assertEqual(window.roundList, rounds())
        kept = window.roundList
        window.SetData(0, 0, [])
        self.assertIs(window.roundList, kept)

    def test_the_page_follows_a_new_round_and_stays_otherwise(self):
        window = self.make()
        data = rounds(*[(index, [(POTION, 1)]) for index in range(8)])
        window.SetData(3, 0, data)
        self.assertEqual(window.viewRound, 3)
        private(window, "ClickNext")()
        window.SetData(3, 0, data)
        self.assertEqual(window.viewRound, 4)
        window.SetData(5, 0, data)
        self.assertEqual(window.viewRound, 5)
        window.viewRound = 7
        window.SetData(5, 0, rounds(*[(index, [(POTION, 1)]) for index in range(5)]))
        self.assertEqual(window.viewRound, 4)

    def test_the_main_window_sync(self):
        window = self.make()
        cases = ((True, 9, None, True), (True, 8, True, False), (False, 3, True, False), (False, 9, True, True),
                 (False, 9, False, False))
        for canGet, claims, before, after in cases:
            with self.subTest(canGet=canGet, claims=claims, before=before):
                if before is not None:
                    window.canClaim = before
                window.SyncFromMainWindow(canGet, claims)
                self.assertIs(window.canClaim, after)


class PagesAndClaimTest(RewardListCase):
    def test_a_page_shows_its_round(self):
        window = self.make()
        buff = uiTreasureHunt.AFFECT_VNUM_INCREASE_REFINE_PCT
        entries = [(POTION, 3, 0, 0, 0), (0, 1, 0, 0, 0), (buff, 20, 0, 1, 5)] + [(POTION, 1, 0, 0, 0)] * 14
        placed = []
        window.SetData(0, 1, rounds((0, entries), (1, [(0, 1)])))
        original = window.rewardSlot.SetItemSlot
        window.rewardSlot.SetItemSlot = lambda slot, vnum, count: (placed.append((slot, vnum, count)),
                                                                   original(slot, vnum, count))
        private(window, "Refresh")()
        self.assertEqual(placed[:2], [(0, POTION, 3), (3, POTION, 1)])
        self.assertEqual(len(placed), 13)
        self.assertTrue(window.buffIcons[2].IsShow())
        self.assertEqual(window.buffIcons[2].GetLocalPosition(), (88, 0))
        self.assertEqual(window.rewardCountText.GetText(), shown("1 of 16 rewards"))
        private(window, "ClickNext")()
        self.assertEqual((window.viewRound, window.countText.GetText(), window.rewardCountText.GetText()),
                         (1, "2 / 10", ""))
        self.assertFalse(window.buffIcons[2].IsShow())
        private(window, "ClickNext")()
        self.assertEqual(window.viewRound, 1)
        private(window, "ClickPrev")()
        private(window, "ClickPrev")()
        self.assertEqual(window.viewRound, 0)

    def test_the_claim_is_live_on_the_current_round_only(self):
        window = self.make()
        window.SetData(1, 1, rounds((0, [(POTION, 1)]), (1, [(POTION, 1)])))
        self.assertTrue(window.canClaimNow)
        self.assertEqual((window.rewardButton.IsShow(), window.rewardOffButton.IsShow()), (True, False))
        private(window, "ClickPrev")()
        self.assertFalse(window.canClaimNow)
        self.assertEqual((window.rewardButton.IsShow(), window.rewardOffButton.IsShow()), (False, True))
        private(window, "ClickClaim")()
        self.assertEqual(self.requests(), [])
        private(window, "ClickNext")()
        private(window, "ClickClaim")()
        self.assertEqual(self.requests(), ["SendTreasureHuntGetAccumulatedReward"])
        self.assertTrue(window.canClaimNow)

    def test_the_glow_blinks_while_the_claim_is_live(self):
        window = self.make()
        window.Show()
        window.SetData(0, 1, rounds((0, [(POTION, 1)])))
        seen = []
        for frame in range(1, 91):
            window.OnUpdate()
            if frame in (29, 30, 59, 60, 90):
                seen.append(window.rewardGlow.IsShow())
        self.assertEqual(seen, [False, True, True, False, True])
        window.canClaimNow = False
        window.OnUpdate()
        self.assertFalse(window.rewardGlow.IsShow())
        counter = window.flashCounter
        window.OnUpdate()
        self.assertEqual((window.flashOn, window.flashCounter), (False, counter))

    def test_the_paging_buttons_and_the_status_line_follow_the_page(self):
        window = self.make()
        window.SetData(0, 0, rounds())
        states = []

        def record(name, state):
            return lambda: states.append((name, state))
        for name in ("prevButton", "nextButton"):
            button = getattr(window, name)
            button.Enable, button.Disable = record(name, True), record(name, False)
        colours = []
        window.statusText.SetPackedFontColor = colours.append
        ready = shown(localeInfo.S105("S105_LEYLA_ODUL_HAZIR", "Ödül hazır! Ödülü Al'a bas."))
        preview = shown(localeInfo.S105("S105_LEYLA_ONIZLEME", "Önizleme: bu turu bitirince alırsın."))
        twoRounds = rounds((0, [(POTION, 1)]), (2, [(POTION, 1)]))
        # Current round, claim, round data, shown page; then the buttons' states and the status line.
        cases = ((0, 0, rounds(), 0, False, False, preview, 0xFFBFA88A),
                 (0, 1, twoRounds, 0, False, True, ready, 0xFF70CC5C),
                 (0, 1, twoRounds, 1, True, True, preview, 0xFFBFA88A),
                 (2, 0, twoRounds, 2, True, False, preview, 0xFFBFA88A))
        for current, canClaim, data, page, prev, following, status, colour in cases:
            with self.subTest(current=current, page=page):
                window.SetData(current, canClaim, data)
                window.viewRound = page
                del states[:], colours[:]
                private(window, "Refresh")()
                self.assertEqual(states, [("prevButton", prev), ("nextButton", following)])
                self.assertEqual((window.statusText.GetText(), colours), (status, [colour]))
                self.assertEqual(window.countText.GetText(), "%d / 10" % (page + 1))

    def test_a_failing_status_line_is_logged_and_the_glow_still_goes(self):
        window = self.make()
        window.SetData(1, 1, rounds((0, [(POTION, 1)]), (1, [(POTION, 1)])))
        window.rewardGlow.Show()
        window.flashOn, window.flashCounter = True, 12

        def broken(text):
            raise RuntimeError("no text")
        window.statusText.SetText = broken
        window.rewardCountText.SetText("before")
        window.viewRound = 0
        private(window, "Refresh")()
        self.assertEqual(self.errors.lines, ["DAZADA: tur penceresi durum yazisi (RuntimeError: no text)"])
        # The rest of the block is skipped; the glow step is not.
        self.assertEqual(window.rewardCountText.GetText(), "before")
        self.assertFalse(window.rewardGlow.IsShow())
        self.assertEqual((window.flashOn, window.flashCounter), (False, 0))

    def test_before_the_widgets_the_update_moves_only_the_hint_and_the_description(self):
        class Hint(object):
            def __init__(self, shown):
                self.shown, self.updates = shown, 0

            def IsShow(self):
                return self.shown

            def OnUpdate(self):
                self.updates += 1

            def HideToolTip(self):
                self.shown = False
        for visible, descIndex, updates, moves in ((True, 3, 1, 1), (False, -1, 0, 0)):
            with self.subTest(visible=visible, descIndex=descIndex):
                window = self.make()
                moved = []
                setattr(window, "_AccumulatedRewardListWindow__RefreshDescEventPosition", lambda: moved.append(1))
                window.thinToolTip = hint = Hint(visible)
                window.descIndex, window.canClaimNow, window.flashCounter = descIndex, True, 5
                window.OnUpdate()
                self.assertEqual((hint.updates, len(moved)), (updates, moves))
                self.assertEqual((window.isLoaded, window.flashCounter, window.flashOn), (0, 5, False))

    def test_reward_entries(self):
        window = self.make()
        window.SetData(0, 0, rounds((0, [(POTION, 2, 9), (POTION, 1, 0, 1, 7)])))
        entry = private(window, "GetRewardEntry")
        self.assertEqual([entry(index) for index in (-1, 0, 1, 2)], [None, (POTION, 2, 0, 0), (POTION, 1, 1, 7), None])
        self.assertEqual([uiTreasureHunt._GetTurPanelDisplayNumber(value) for value in (0, 9, -3, 12, 2.7, "4")],
                         [1, 10, 1, 13, 3, 5])
        for value, error in ((None, TypeError), ("1_0", ValueError), ("\u0661", ValueError), ("four", ValueError)):
            with self.subTest(value=value), self.assertRaises(error):
                uiTreasureHunt._GetTurPanelDisplayNumber(value)
        self.assertEqual([uiTreasureHunt._IsTreasureHuntRefineAffectVnum(value)
                         for value in (668, 669, 667, None, "668")], [True, True, False, False, False])


class TooltipsTest(RewardListCase):
    def test_the_blessing_lines(self):
        window = self.make()
        build = private(window, "BuildRefineAffectTooltipLines")
        title = localeInfo.TREASURE_HUNT_EVENT_BUFF_TITLE
        pct = localeInfo.TOOLTIP_AFFECT_INCREASE_REFINE_PCT
        remaining = "%s: %d" % (uiTreasureHunt.REMAINING_LABEL, 0)
        cases = (
            (668, 20, 0, 0, [
                title, uiTreasureHunt._ResolveLocaleText(
                    pct, 20)]), (668, 0, 1, 0, [
                        title, uiTreasureHunt._ResolveLocaleText(
                            pct, 10), remaining]), (669, 1, 0, 0, [
                                title, uiTreasureHunt._ResolveLocaleText(
                                    localeInfo.TOOLTIP_AFFECT_REFINE_FREE_MATERIAL)]), (5, 1, 0, 0, [title]))
        for vnum, count, limited, left, expected in cases:
            with self.subTest(vnum=vnum, count=count):
                self.assertEqual(build(vnum, count, limited, left), expected)

    def test_hovering_slots_shows_one_tooltip_at_a_time(self):
        window = self.make()
        window.SetData(0, 0, rounds((0, [(POTION, 1, 0, 1, 3), (669, 1, 0, 0, 0), (0, 1)])))
        over = private(window, "OnOverInItem")
        over(0)
        self.assertTrue(window.tooltipItem.IsShow())
        self.assertIsNone(window.thinToolTip)
        over(1)
        self.assertFalse(window.tooltipItem.IsShow())
        self.assertTrue(window.thinToolTip.IsShow())
        window.buffIcons[1].OnMouseOverOut()
        self.assertIsNone(window.thinToolTip)
        window.buffIcons[1].OnMouseOverIn()
        self.assertTrue(window.thinToolTip.IsShow())
        over(2)
        over(7)
        self.assertIsNone(window.thinToolTip)
        self.assertFalse(window.tooltipItem.IsShow())
        window.rewardButton.overFunc()
        self.assertTrue(window.thinToolTip.IsShow())
        window.rewardButton.overOutFunc()
        self.assertIsNone(window.thinToolTip)

    def test_a_broken_blessing_icon_falls_back_once_for_every_window(self):
        first = uiTreasureHunt.TREASURE_HUNT_REFINE_BUFF_IMAGE
        self.withPictures([first])
        window = self.make()
        window.SetData(0, 0, rounds((0, [(668, 1)] * 2)))
        icon = private(window, "GetBuffIcon")
        self.assertIsNone(icon(5, False))
        self.assertNotIn(5, window.buffIcons)
        self.assertEqual(uiTreasureHunt._brokenImages, {first: 1})
        self.assertEqual(len(self.errors.lines), 1)
        self.assertTrue(self.errors.lines[0].startswith("DAZADA: kutsama simgesi yuklenemedi " + first))
        other = self.make()
        other.SetData(0, 0, rounds((0, [(668, 1)])))
        self.assertEqual(len(self.errors.lines), 1)
        self.assertEqual(other.buffIcons[0].name, uiTreasureHunt.TREASURE_HUNT_REFINE_BUFF_FALLBACK_IMAGE)
        self.withPictures([uiTreasureHunt.TREASURE_HUNT_REFINE_BUFF_FALLBACK_IMAGE])
        third = self.make()
        third.SetData(0, 0, rounds((0, [(668, 1)])))
        self.assertIsNone(third.buffIcons[0])


class MainWindowToggleTest(RewardListCase):
    def test_the_list_button_opens_the_list_beside_the_window_with_the_last_rounds(self):
        main = uiTreasureHunt.TreasureHuntWindow()
        self.windows.append(main)
        with overridden(constInfo, IS_ENABLE_TREASURE_HUNT_EVENT=True):
            main.Open()
        main.SetPosition(0, 0)
        data = (2, 0, rounds((2, [(POTION, 1)])))
        main.ProcessPacket(uiTreasureHunt.GC_OPEN_ACCUMULATED_REWARD_LIST, data)
        self.assertIs(main._lastAccumulatedListData, data)
        main.ProcessPacket(uiTreasureHunt.GC_UI_INFO, uiInfo(revealed=1, claims=9, canAccumulated=1))
        del self.net.calls[:]
        toggle = mainPrivate(main, "ClickAccumulatedRewardButton")
        toggle()
        listWindow = main.accumulatedWindow
        self.assertTrue(listWindow.IsShow())
        self.assertEqual((listWindow.currentRound, listWindow.canClaim), (2, True))
        # Neither side of the 860-wide window fits on the 800-wide screen: the list overlaps it.
        self.assertEqual(listWindow.GetGlobalPosition(), (470, 54))
        self.assertEqual(self.requests(), ["SendTreasureHuntRequestAccumulatedInfo"])
        # A UI info while the list is open syncs it and asks for the rounds again.
        main.ProcessPacket(uiTreasureHunt.GC_UI_INFO, uiInfo(revealed=1, claims=3))
        self.assertFalse(listWindow.canClaim)
        self.assertEqual(self.requests()[-1], "SendTreasureHuntRequestAccumulatedInfo")
        toggle()
        self.assertFalse(listWindow.IsShow())
        toggle()
        self.assertIs(main.accumulatedWindow, listWindow)
        self.assertTrue(listWindow.IsShow())
        main.Close()
        self.assertFalse(listWindow.IsShow())

    def test_the_claim_permission(self):
        main = uiTreasureHunt.TreasureHuntWindow()
        self.windows.append(main)
        resolve = mainPrivate(main, "ResolveAccumulatedCanClaim")
        cases = ((1, {}, 1), (0, {"canGetAccumulatedReward": True, "isRewardRevealed": True, "claimCount": 9}, 1),
                 (0, {"canGetAccumulatedReward": True, "isRewardRevealed": False, "claimCount": 9}, 0),
                 (0, {"canGetAccumulatedReward": False, "isRewardRevealed": True, "claimCount": 9}, 0))
        for server, state, expected in cases:
            with self.subTest(server=server, state=state):
                main.__dict__.update(state)
                self.assertEqual(resolve(server), expected)


if __name__ == "__main__":
    unittest.main()
