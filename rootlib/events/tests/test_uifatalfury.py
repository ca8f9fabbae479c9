"""The team arena windows over the real toolkit: the module's text functions and widget factory,
the main window's tree, queue states, arena check, rank cache and tables, page switching and
wheel; the match display's parsing, score rows, clocks and team table; and the two questions
with the arena commands they send."""
import contextlib
import gc
import unittest

import configfixture
import sysdialogfixture as sx
from sysdialogfixture import overridden
from gamefixture import RecordingStandIn, recordedEngineModule

import app
import constInfo
import dbg
import player
import ui
import uiEventCalendarNew
import uiFatalFury
import wndMgr

localeInfo = configfixture.localeInfo
NOW = 1000


def setUpModule():
    sx.startDevice()


def tearDownModule():
    sx.stopDevice()


def children(window):
    return window._Window__children


class TextFunctionsTest(unittest.TestCase):
    def test_empire_names(self):
        for value, expected in ((1, localeInfo.FATAL_FURY_EMPIRE_1), ("2", localeInfo.FATAL_FURY_EMPIRE_2),
                                (3, localeInfo.FATAL_FURY_EMPIRE_3), (0, "-"), (4, "-"), ("x", "-"), (None, "-")):
            with self.subTest(value=value):
                self.assertEqual(uiFatalFury.EmpireName(value), expected)

    def test_digit_groups(self):
        for n, expected in ((0, "0"), (100, "100"), (999, "999"), (1000, "1.000"), (123456, "123.456"),
                            (100000, "100.000"), (1000000, "1.000.000"), (1234567, "1.234.567")):
            with self.subTest(n=n):
                self.assertEqual(uiFatalFury.NumberToDecimalString(n), expected)

    def test_wrapping(self):
        wrap = uiFatalFury.WrapTextLines
        for text, limit, expected in (
                ("", 38, [""]),
                ("a\n\nb", 38, ["a", "", "b"]),
                ("aaaa bbbb cccc", 10, ["aaaa bbbb", "cccc"]),
                ("aaaa bbbbb", 10, ["aaaa bbbbb"]),
                ("aaaaaaaa bb", 5, ["aaaaaaaa", "bb"]),
                (" bb", 5, ["bb"]),
                ("aa  bb", 10, ["aa  bb"])):
            with self.subTest(text=text, limit=limit):
                self.assertEqual(wrap(text, limit), expected)
        self.assertEqual(uiFatalFury.WrapDesc("aaaa bbbb cccc", 10), "aaaa bbbb\ncccc")


class ArenaCase(unittest.TestCase):
    def setUp(self):
        self.stack = contextlib.ExitStack()
        self.stack.enter_context(sx.pictures())
        self.now = NOW
        self.stack.enter_context(overridden(app, GetGlobalTimeStamp=lambda: self.now))
        self.net = self.stack.enter_context(recordedEngineModule(uiFatalFury, "net"))
        self.party = {"member": 0, "leader": 0}
        self.player = self.stack.enter_context(recordedEngineModule(uiFatalFury, "player"))
        self.stack.enter_context(overridden(player, IsPartyMember=lambda vid: self.party["member"],
                                            IsPartyLeader=lambda vid: self.party["leader"]))
        self.chat = sx.Chat()
        self.stack.enter_context(overridden(uiFatalFury, chat=self.chat))
        self.log = []
        self.tooltip = RecordingStandIn(self.log)
        self.interface = RecordingStandIn(self.log, tooltipItem=self.tooltip)
        self.stack.enter_context(overridden(constInfo, GetInterfaceInstance=lambda: self.interface))
        self.stack.enter_context(overridden(uiEventCalendarNew, server_event_data={}))
        uiEventCalendarNew.SetServerData(1, 1, uiFatalFury._ARENA_EVENT_INDEX, "", "", 0, 0, 0, 0, 0, 0, 1)
        self.errors = []
        self.stack.enter_context(overridden(dbg, TraceError=self.errors.append))
        self.windows = []

    def tearDown(self):
        for window in self.windows:
            window.Destroy()
        self.windows = []
        gc.collect()
        self.stack.close()

    def make(self, cls):
        window = cls()
        self.windows.append(window)
        return window

    def sent(self):
        return [args[0] for args in self.net.called("SendChatPacket")]


class Wheel(object):
    def __init__(self):
        self.turns = []

    def Turn(self, delta):
        self.turns.append(delta)
        return True


class FactoryTest(ArenaCase):
    def test_create_window_sets_what_it_is_given(self):
        parent = self.make(ui.Window)
        line = uiFatalFury.CreateWindow(ui.TextLine(), parent, ["not_pick"], (4, 5), "", "", (-1, -1), "Tahoma:20")
        self.assertEqual((line.GetText(), line.GetLocalPosition(), line.IsShow()), ("", (4, 5), 1))
        line = uiFatalFury.CreateWindow(ui.TextLine(), parent, [], (0, 0), "hello", "a:b:c")
        self.assertEqual(line.GetText(), "hello")
        box = uiFatalFury.CreateWindow(ui.Window(), parent, [], (1, 1), windowSize=(0, 0))
        self.assertEqual((box.GetWidth(), box.GetHeight()), (0, 0))
        box = uiFatalFury.CreateWindow(ui.Window(), parent, [], (1, 1), windowSize=(30, 20))
        kept = uiFatalFury.CreateWindow(box, parent, [], (1, 1))
        self.assertEqual((kept.GetWidth(), kept.GetHeight()), (30, 20))
        image = uiFatalFury.CreateWindow(ui.ImageBox(), parent, [], (0, 0), "d:/item/sword.gr2")
        self.assertEqual(image.name, "icon/item/27995.tga")
        colours = []
        for shape in (ui.Bar, ui.Line, ui.Box):
            with self.subTest(shape=shape.__name__), overridden(shape, SetColor=lambda window, *c: colours.append(c)):
                uiFatalFury.CreateWindow(shape(), parent, [], (0, 0), 0xFF00FF00)
        self.assertEqual(colours, [])

    def test_button_visuals_come_only_from_a_list(self):
        set_ = []
        for name in ("SetUpVisual", "SetOverVisual", "SetDownVisual", "SetDisableVisual"):
            self.stack.enter_context(overridden(ui.Button, **{name: (lambda n: lambda self, path: set_.append(
                (n, path)))(name[3:-6])}))
        for argument, expected in (
                (("a", "b", "c"), []),
                (["a"], [("Up", "a"), ("Over", "a"), ("Down", "a")]),
                (["a", "b", "c"], [("Up", "a"), ("Over", "b"), ("Down", "c")]),
                (["a", "b", "c", "d"], [("Up", "a"), ("Over", "b"), ("Down", "c"), ("Disable", "d")]),
                (["a", "b", "c", "d", "e"], [("Up", "a"), ("Over", "b"), ("Down", "c")])):
            with self.subTest(argument=argument):
                del set_[:]
                uiFatalFury.CreateWindow(ui.Button(), self.make(ui.Window), [], (0, 0), argument)
                self.assertEqual(set_, expected)

    def test_rows_and_tables(self):
        wheel = Wheel()
        row = uiFatalFury.StyledInfoLineItem(" ", 262, "Tahoma:12", 0, 10, wheel.Turn)
        self.assertEqual(row.GetText(), " ")
        self.assertEqual((row.GetWidth(), row.GetHeight()), (262, 10))
        self.assertTrue(row.OnMouseWheel(3))
        self.assertTrue(row.textLine.OnMouseWheel(-3))
        self.assertEqual(wheel.turns, [3, -3])
        with overridden(app, ENABLE_MOUSEWHEEL_EVENT=0):
            plain = uiFatalFury.StyledInfoLineItem("x", 100, "Tahoma:12", 0, 10, wheel.Turn)
        self.assertNotIn("OnMouseWheel", plain.__dict__)
        scrollRow = uiFatalFury.ScrollTextLineItem("y", 80)
        self.assertEqual((scrollRow.GetText(), scrollRow.GetHeight()), ("y", 18))
        table = uiFatalFury.CreateRankTable(self.make(ui.Window), 3, 4)
        self.assertEqual(table.GetHeight(), 28)
        self.assertNotIn("row_0_t0", table._Table__children)


class MainWindowTest(ArenaCase):
    def test_the_tree(self):
        window = self.make(uiFatalFury.Window)
        c = children(window)
        self.assertFalse(window.IsShow())
        self.assertEqual((window.GetWidth(), window.GetHeight()), (860, 432))
        solo = uiFatalFury.WrapTextLines(localeInfo.FATAL_FURY_SOLO_DESC, uiFatalFury.DESC_WRAP)
        self.assertGreater(len(solo), 1)
        for i in range(len(solo)):
            self.assertEqual(c["solo_desc%d" % i].GetLocalPosition(), (18, 78 + 19 * i))
        self.assertNotIn("solo_desc%d" % len(solo), c)
        self.assertEqual(c["solo_lock"].GetLocalPosition(), (18, 132))
        self.assertEqual(c["party_lock"].GetLocalPosition(), (22, 152))
        self.assertEqual((c["solo_btn"].GetLocalPosition(), c["party_btn"].GetLocalPosition()), ((75, 142), (55, 142)))
        for k in range(4):
            self.assertEqual(c["rankBtn%d" % k].GetLocalPosition(), (18, 90 + 54 * k))
            self.assertEqual(c["rankBtnName%d" % k].GetText(), uiFatalFury.rank_dict[k])
        rows = c["info_list"].GetItems()
        sections = uiFatalFury.FATAL_FURY_INFO_SECTIONS
        separators = [row for row in rows if row.GetText() == " "]
        self.assertEqual(len(separators), len(sections) - 1)
        self.assertEqual(rows[0].GetText(), sections[0][0])
        self.assertEqual(rows[-1].GetText(), uiFatalFury.WrapTextLines(sections[-1][1], 35)[-1])
        self.assertFalse(c["loading_image"].IsShow())
        self.assertEqual((c["data"], c["self_data"], c["queue_status"], c["queue_question_status"]), ({}, {}, 0, 0))
        self.assertEqual(c["selected_page"], 0)
        self.assertEqual((c["homePageBtn"].GetLocalPosition(), c["rankPageBtn"].GetLocalPosition()),
                         ((414, 60), (465, 60)))

    def test_queue_states_by_party_and_server_status(self):
        window = self.make(uiFatalFury.Window)
        window.Open()
        c = children(window)
        cases = (
            # member, leader, queue, question: shown button, enabled, caption, what a click sends
            (0, 0, 0, 0, "solo", True, localeInfo.FATAL_FURY_START, ["/ff j"]),
            (0, 0, 1, 0, "solo", True, localeInfo.FATAL_FURY_IN_QUEUE, ["/ff e"]),
            (1, 0, 0, 0, "party", False, localeInfo.FATAL_FURY_START, []),
            (1, 0, 1, 0, "party", False, localeInfo.FATAL_FURY_IN_QUEUE, []),
            (1, 1, 1, 0, "party", True, localeInfo.FATAL_FURY_IN_QUEUE, ["/ff e"]),
            (1, 0, 1, 1, "party", True, localeInfo.FATAL_FURY_MATCH_FOUND, []),
        )
        for member, leader, queue, question, shown, enabled, caption, clicks in cases:
            with self.subTest(member=member, leader=leader, queue=queue, question=question):
                self.party.update(member=member, leader=leader)
                self.net.calls[:] = []
                window.SetMain(queue, question, 20)
                other = "party" if shown == "solo" else "solo"
                self.assertTrue(c[shown + "_btn"].IsShow())
                self.assertFalse(c[shown + "_lock"].IsShow())
                self.assertFalse(c[other + "_btn"].IsShow())
                self.assertTrue(c[other + "_lock"].IsShow())
                self.assertEqual(c[shown + "_text"].GetText(), caption)
                c["queue_question"].Hide()
                sx.clickAt(c[shown + "_btn"], 20, 10)
                self.assertEqual(self.sent(), clicks)
                # Only an enabled button in the match-found state brings the question back.
                self.assertEqual(bool(c["queue_question"].IsShow()), bool(question and enabled))

    def test_a_closed_arena_shows_its_message_and_sends_nothing(self):
        window = self.make(uiFatalFury.Window)
        uiEventCalendarNew.SetEventStatus(1, 0, 0, "")
        window.StartQueue()
        popup = window.kapaliKutu
        self.assertTrue(popup.IsShow())
        window.StartQueue()
        self.assertIs(window.kapaliKutu, popup)
        self.assertEqual(self.sent(), [])
        popup.Close()
        with overridden(uiEventCalendarNew, IsEventIndexActive=None):
            window.StartQueue()
        self.assertEqual(self.sent(), ["/ff j"])

    def test_rank_requests_are_cached_thirty_seconds(self):
        window = self.make(uiFatalFury.Window)
        c = children(window)
        window.SetPage(1)
        self.assertEqual(self.sent(), ["/ff r 0"])
        self.assertTrue(c["loading_image"].IsShow())
        window.ClickRank(2)
        self.assertEqual(self.chat.lines, [(1, localeInfo.FATAL_FURY_LOADING_WAIT_RANKS)])
        self.assertEqual(c["selectedRank"], 0)
        window.SetRank(0, "-", 90, 2, 1234567)
        self.assertFalse(c["loading_image"].IsShow())
        window.ClickRank(0)
        self.now += 30
        window.ClickRank(0)
        self.assertEqual(self.sent(), ["/ff r 0"])
        self.now += 1
        window.ClickRank(0)
        self.assertEqual(self.sent(), ["/ff r 0", "/ff r 0"])
        window.SetPage(0)
        window.SetPage(1)
        self.assertEqual(len(self.sent()), 2)

    def cells(self, table, row):
        return [uiFatalFury._TableCell(table, row, column).GetText() for column in range(5)]

    def test_rank_tables(self):
        window = self.make(uiFatalFury.Window)
        c = children(window)
        window.SetPage(1)
        name = player.GetName()
        window.SetRank(0, "-", 90, 2, 1234567)
        self.assertEqual(self.cells(c["rank_table"], 0), ["1", "-", "-", "-", "-"])
        self.assertEqual(self.cells(c["rank_table"], 9), ["10", "-", "-", "-", "-"])
        self.assertEqual(self.cells(c["self_rank_table"], 0),
                         ["*", name, "90", localeInfo.FATAL_FURY_EMPIRE_2, "1.234.567"])
        rows = "?".join("P%d#%d#%d#%d" % (i, 90 + i, i % 5, 1000 * i) for i in range(12))
        window.SetRank(0, "bad#1?" + rows, 1, 4, 5)
        self.assertEqual(self.cells(c["rank_table"], 0), ["1", "P0", "90", "-", "0"])
        self.assertEqual(self.cells(c["rank_table"], 1), ["2", "P1", "91", localeInfo.FATAL_FURY_EMPIRE_1, "1.000"])
        self.assertEqual(self.cells(c["rank_table"], 9)[1], "P9")
        self.assertEqual(self.cells(c["self_rank_table"], 0)[3], "-")
        window.SetRank(0, "A#1#1#1?B#2#2#2?C#3#3#3", 1, 1, 1)
        self.assertEqual(self.cells(c["rank_table"], 2)[1], "C")
        self.assertEqual(self.cells(c["rank_table"], 3), ["4", "-", "-", "-", "-"])

    def test_a_rank_list_with_a_bad_number_is_refused(self):
        window = self.make(uiFatalFury.Window)
        c = children(window)
        window.SetPage(1)
        window.SetRank(0, "A#1#1#1", 1, 1, 1)
        for bad in ("B#x#1#1", "B#1#1#1_000"):
            with self.subTest(bad=bad):
                window.SetRank(0, bad, 1, 1, 1)
        self.assertEqual(len(self.errors), 2)
        self.assertFalse(c["loading_image"].IsShow())
        self.assertEqual(c["data"][0][1], [["A", 1, 1, 1]])

    def test_a_reply_for_the_hidden_rank_page_is_stored_not_drawn(self):
        window = self.make(uiFatalFury.Window)
        c = children(window)
        window.SetPage(1)
        window.SetPage(0)
        window.SetRank(0, "A#1#1#1", 1, 1, 1)
        self.assertEqual(c["data"][0][1], [["A", 1, 1, 1]])
        self.assertEqual(self.cells(c["rank_table"], 0), ["1", "-", "-", "-", "-"])

    def test_the_loading_wheel_turns_one_step_a_frame(self):
        window = self.make(uiFatalFury.Window)
        c = children(window)
        angles = []
        with overridden(ui.ExpandedImageBox, SetRotation=lambda image, angle: angles.append(angle)):
            window.OnUpdateRank()
            c["loading_image"].Show()
            for _ in range(27):
                window.OnUpdateRank()
        self.assertEqual(angles, list(range(0, 361, 15)) + [0, 15])

    def test_wheel_directions(self):
        window = self.make(uiFatalFury.Window)
        moves = []
        scroll = children(window)["info_scroll"]
        with overridden(scroll, OnDown=lambda: moves.append("down"), OnUp=lambda: moves.append("up")):
            for value in ("DOWN", False, 3, "UP", True, 0, -3):
                self.assertTrue(window.OnInfoMouseWheelScroll(value))
        self.assertEqual(moves, ["down"] * 3 + ["up"] * 4)
        children(window).pop("info_scroll")
        self.assertFalse(window.OnInfoMouseWheelScroll(1))

    def test_lock_tooltips(self):
        window = self.make(uiFatalFury.Window)
        for kind, text in (("party", localeInfo.FATAL_FURY_TOOLTIP_PARTY), ("solo", localeInfo.FATAL_FURY_TOOLTIP_SOLO),
                           ("other", None)):
            with self.subTest(kind=kind):
                del self.log[:]
                window.OnOverInLock(kind)
                expected = [("ClearToolTip",)] + ([("AutoAppendNewTextLineResize", text)] if text else []) + \
                    [("ShowToolTip",)]
                self.assertEqual(self.log, expected)
        del self.log[:]
        window.OnOverOutLock()
        self.assertEqual(self.log, [("HideToolTip",)])
        self.interface = None
        window.OnOverInLock("solo")
        self.assertEqual(self.log, [("HideToolTip",)])

    def test_open_centres_and_escape_closes(self):
        window = self.make(uiFatalFury.Window)
        window.SetPosition(3, 4)
        window.Open()
        self.assertTrue(window.IsShow())
        self.assertNotEqual(window.GetLocalPosition(), (3, 4))
        self.assertTrue(window.OnPressEscapeKey())
        self.assertFalse(window.IsShow())
        window.SetMain(0, 1, 10)
        question = children(window)["queue_question"]
        window.Destroy()
        self.assertFalse(question.IsShow())
        self.assertEqual(children(window), {})


class QuestionsTest(ArenaCase):
    def test_the_queue_question_counts_down_and_answers(self):
        question = self.make(uiFatalFury.QueueQuestion)
        c = question._QueueQuestion__children
        self.assertEqual(c["endTime"], 0)
        self.assertEqual(c["close_btn"].GetLocalPosition(), (230, 5))
        question.Set(0, 99)
        self.assertEqual(c["endTime"], 0)
        question.Set(1, 15)
        self.assertTrue(question.IsShow())
        question.OnUpdate()
        self.assertEqual(c["text2"].GetText(), localeInfo.UI_LEFT_TIME % 15)
        self.now += 20
        question.OnUpdate()
        self.assertEqual(c["text2"].GetText(), localeInfo.UI_LEFT_TIME % 0)
        self.assertTrue(question.IsShow())
        question.Open()
        self.assertEqual(c["endTime"], NOW + 15)
        for answer, command in ((lambda: c["btn1"].CallEvent(), "/ff a"), (lambda: c["btn2"].CallEvent(), "/ff c"),
                                (lambda: c["close_btn"].CallEvent(), "/ff c"), (question.OnPressEscapeKey, "/ff c")):
            question.Set(1, 5)
            answer()
            self.assertFalse(question.IsShow())
            self.assertEqual(self.sent()[-1], command)

    def test_the_return_question_sends_the_last_id(self):
        question = self.make(uiFatalFury.BackWarQuestion)
        c = question._BackWarQuestion__children
        self.assertEqual(c["text1"].GetText(), localeInfo.FATAL_FURY_REJOIN_TEXT)
        question.Open(41)
        question.Open(42)
        c["btn1"].CallEvent()
        self.assertFalse(question.IsShow())
        for cancel in (c["btn2"].CallEvent, c["close_btn"].CallEvent, question.OnPressEscapeKey):
            question.Open(43)
            cancel()
            self.assertFalse(question.IsShow())
        self.assertEqual(self.sent(), ["/ff b 42"])


class MatchDisplayTest(ArenaCase):
    def war(self):
        return self.make(uiFatalFury.War)

    def test_phases(self):
        war = self.war()
        fight = player.FATAL_FURY_STAGE_MAP_FIGHT
        for stage, left, expected in (
                (player.FATAL_FURY_STAGE_NONE, 5, (localeInfo.FATAL_FURY_PHASE_NONE, 5)),
                (player.FATAL_FURY_STAGE_MAP_DELETE, 5, (localeInfo.FATAL_FURY_PHASE_DELETE, 5)),
                (player.FATAL_FURY_STAGE_MAP_CREATE, 5, (localeInfo.FATAL_FURY_PHASE_CREATE, 5)),
                (player.FATAL_FURY_STAGE_MAP_WAIT_PLAYER, 5, (localeInfo.FATAL_FURY_PHASE_WAIT, 5)),
                (fight, 901, (localeInfo.FATAL_FURY_POINT_PHASE, 1)),
                (fight, 900, (localeInfo.FATAL_FURY_MODE_FURY, 300)),
                (fight, 600, (localeInfo.FATAL_FURY_HUNT_PHASE, 600)),
                (player.FATAL_FURY_STAGE_MAP_DONE, 5, (localeInfo.FATAL_FURY_PHASE_DONE, 5)),
                (player.FATAL_FURY_STAGE_MAP_CLOSE, 5, (localeInfo.FATAL_FURY_PHASE_CLOSE, 5)),
                (77, 5, (localeInfo.FATAL_FURY_PHASE_UNKNOWN, 5))):
            with self.subTest(stage=stage, left=left):
                self.assertEqual(war.GetPhaseName(stage, left), expected)

    def test_clocks(self):
        war = self.war()
        c = war._War__children
        clock = localeInfo.S105("S105_ARENA_ASAMA", "Asama: %02d:%02d")
        self.assertEqual((c["timeText"].GetText(), c["phaseInfo"].GetText()), ("59:59", clock % (0, 0)))
        for left, time, phase, phaseClock in ((3725, "02:05", localeInfo.FATAL_FURY_POINT_PHASE, (47, 5)),
                                              (900, "15:00", localeInfo.FATAL_FURY_MODE_FURY, (5, 0)),
                                              (-4, "00:00", localeInfo.FATAL_FURY_HUNT_PHASE, (0, 0))):
            with self.subTest(left=left):
                war.Set(0, player.FATAL_FURY_STAGE_MAP_FIGHT, left, "-", "-")
                war.OnUpdate()
                self.assertEqual(c["timeText"].GetText(), time)
                self.assertEqual(c["phaseName"].GetText(), phase)
                self.assertEqual(c["phaseInfo"].GetText(), clock % phaseClock)

    def test_score_rows_and_teams(self):
        war = self.war()
        c = war._War__children
        self.player.calls[:] = []
        colours = []
        with overridden(ui.TextLine, SetPackedFontColor=lambda line, colour: colours.append((line.GetText(), colour))):
            war.Set(1, player.FATAL_FURY_STAGE_MAP_FIGHT, 60, "1200?6?2#80?4#80?4?5#1?2?3#4?5?6", "10?11#12")
        self.assertEqual([c["total_point_text%d" % j].GetText() for j in range(4)], ["1.200", "80", "1", "4"])
        self.assertNotIn("total_point_text4", c)
        self.assertEqual(c["title_bg1"].GetLocalPosition(), (30, 164 + 22))
        # The player's own team (the second row) is written in gold.
        self.assertEqual(colours, [(text, 0xFFE5BE38 if row == 1 else 0xFFE6C6A7)
                                   for row, texts in enumerate((("1.200", "6", "2"), ("80", "4", "5"), ("1", "2", "3"),
                                                                ("4", "5", "6"))) for text in texts])
        self.assertEqual(self.player.called("SetFFTeamIndex"), [(10, 1, True), (11, 1, True), (12, 2, True)])
        self.assertEqual(self.player.called("SetFFRefreshTextailPC"), [()])
        self.player.calls[:] = []
        war.Set(3, player.FATAL_FURY_STAGE_MAP_DONE, 60, "5?5?5", "10")
        self.assertEqual(c["total_point_text0"].GetText(), "5")
        self.assertEqual(c["total_point_text1"].GetText(), "80")
        self.assertEqual(self.player.called("SetFFTeamIndex"), [(10, 1, False)])
        self.player.calls[:] = []
        war.Temizle()
        self.assertEqual(self.player.called("SetFFTeamIndex"), [(10, 0, False)])
        self.assertEqual([name for name, args in self.player.calls if name != "SetFFTeamIndex"],
                         ["ClearFFTeamIndex", "ClearFFMarked", "SetFFRefreshTextailPC"])
        self.assertFalse(war.IsShow())
        self.assertIn("total_point_text0", c)

    def test_nothing_to_push_still_refreshes_the_names(self):
        war = self.war()
        war.Temizle()
        self.player.calls[:] = []
        war.Set(0, player.FATAL_FURY_STAGE_MAP_WAIT_PLAYER, 60, "-", "-")
        self.assertEqual(self.player.calls, [("SetFFRefreshTextailPC", ())])
        self.assertNotIn("title_bg0", war._War__children)

    def test_a_list_with_a_bad_number_is_refused_and_the_state_kept(self):
        war = self.war()
        c = war._War__children
        self.assertIs(war.Set(0, player.FATAL_FURY_STAGE_MAP_FIGHT, 60, "1?2?3", "10"), True)
        for cmd, vids in (("x?2?3", "10"), ("1?2?3", "10?y"), ("1_0?2?3", "10"), ("1?2?3", "1_0")):
            with self.subTest(cmd=cmd, vids=vids):
                self.assertIs(war.Set(2, player.FATAL_FURY_STAGE_MAP_DONE, 5, cmd, vids), False)
                self.assertEqual(
                    (c["team_index"], c["stage"], c["vidList"]), (0, player.FATAL_FURY_STAGE_MAP_FIGHT, [[10]])
                )
        self.assertEqual(len(self.errors), 4)

    def test_placed_above_the_bottom_left(self):
        war = self.war()
        self.assertEqual(war.GetLocalPosition(), (40, wndMgr.GetScreenHeight() - (war.GetHeight() + 70)))
        war.Open()
        self.assertTrue(war.IsShow())
        war.Close()
        self.assertFalse(war.IsShow())


if __name__ == "__main__":
    unittest.main()
