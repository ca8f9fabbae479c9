"""The treasure-hunt data module: the reward table read from its text files through the
engine's text-file functions (the first file with a valid reward block wins), the board's slot
tables, and the event's open state with its end time on the application clock."""
import contextlib
import unittest

from uifixture import overridden

import app
import treasureHunt


@contextlib.contextmanager
def textFiles(files, localePath="locale/en"):
    """The engine's text-file functions over the given files (path -> lines); a missing file
    opens with no lines, as the engine's does. The handles left open are in the yielded list."""
    handles = {}
    opened = []

    def openFile(path):
        handle = len(handles) + 1
        handles[handle] = list(files.get(path, []))
        opened.append(handle)
        return handle

    def close(handle):
        opened.remove(handle)

    with overridden(app, OpenTextFile=openFile, GetTextFileLineCount=lambda h: len(handles[h]),
                    GetTextFileLine=lambda h, i: handles[h][i], CloseTextFile=close,
                    GetLocalePath=lambda: localePath), \
            overridden(treasureHunt, REWARD_TABLE=[], _rewardTableLoaded=False):
        yield opened


def block(*lines):
    return ["Group event_reward", "{"] + list(lines) + ["}"]


class RewardTableTest(unittest.TestCase):
    def table(self, lines):
        return treasureHunt._ParseEventRewardGroup(lines)

    def test_the_reward_block_parses_line_by_line(self):
        rest = [(0, 0)] * 24
        cases = (
            ("one line", block("0 70617 1"), [(70617, 1)] + rest),
            ("the later line wins", block("0 1 1", "0 2 2"), [(2, 2)] + rest),
            ("a header containing the name", ["Group my_event_reward_list", "\t0\t5\t6", "}"], [(5, 6)] + rest),
            ("words after the third", block("3 70618 2 # note"), [(0, 0)] * 3 + [(70618, 2)] + [(0, 0)] * 21),
            ("signed numbers", block("1 -5 -7"), [(0, 0), (-5, -7)] + [(0, 0)] * 23),
            ("no closing brace", ["Group event_reward", "{", "24 9 9"], [(0, 0)] * 24 + [(9, 9)]),
            ("comments and blanks", ["", "# x", "Group event_reward", "  ", "#0 1 1", "0 8 8", "}"], [(8, 8)] + rest),
        )
        for name, lines, expected in cases:
            with self.subTest(name):
                self.assertEqual(self.table(lines), expected)

    def test_lines_outside_the_block_or_malformed_are_skipped(self):
        cases = (
            ("before the header", ["0 1 1", "Group event_reward", "{", "}"]),
            ("after the brace", block() + ["0 1 1", "Group event_reward", "{", "0 2 2", "}"]),
            ("slot 25", block("25 1 1")),
            ("a signed slot", block("-1 1 1", "+3 1 1")),
            ("too few words", block("0 1")),
            ("no number", block("0 x 1")),
            # Numbers Python 2's int did not read: digit groups and other scripts' digits.
            ("digit groups", block("0 7_0617 1")),
            ("other digits", block("0 70617 \u0661")),
            ("no block", ["0 1 1"]),
        )
        for name, lines in cases:
            with self.subTest(name):
                self.assertIsNone(self.table(lines))

    def test_the_common_file_comes_first_and_the_locale_file_second(self):
        common, local = treasureHunt.REWARD_FILE_NAME, "locale/en/treasure_hunt.txt"
        cases = (
            ({common: block("0 1 1"), local: block("0 2 2")}, True, (1, 1)),
            ({local: block("0 2 2")}, True, (2, 2)),
            ({common: ["junk"], local: block("1 3 3")}, True, (0, 0)),
            ({}, False, (0, 0)),
        )
        for files, found, first in cases:
            with self.subTest(files=sorted(files)), textFiles(files) as opened:
                self.assertIs(treasureHunt.ReloadRewardTable(), found)
                self.assertEqual(len(treasureHunt.REWARD_TABLE), 25)
                self.assertEqual(treasureHunt.REWARD_TABLE[0], first)
                self.assertEqual(opened, [])

    def test_the_accessors_load_once_and_answer_zero_outside_the_table(self):
        with textFiles({treasureHunt.REWARD_FILE_NAME: block("0 70617 1", "24 19 3")}):
            self.assertEqual(treasureHunt.GetRewardItemList(), [70617] + [0] * 23 + [19])
            self.assertEqual((treasureHunt.GetRewardVnum(24), treasureHunt.GetRewardCount(24)), (19, 3))
            for slot in (-1, 25):
                self.assertEqual((treasureHunt.GetRewardVnum(slot), treasureHunt.GetRewardCount(slot)), (0, 0))
        # A load that found nothing is not tried again by the accessors.
        with textFiles({}):
            self.assertEqual(treasureHunt.GetRewardVnum(0), 0)
            with overridden(app, OpenTextFile=lambda path: self.fail("read again")):
                self.assertEqual(treasureHunt.GetRewardCount(3), 0)

    def test_a_failing_locale_path_leaves_the_common_file_only(self):
        def fails():
            raise RuntimeError("no locale")
        with textFiles({}), overridden(app, GetLocalePath=fails):
            self.assertEqual(treasureHunt._GetRewardPathCandidates(), [treasureHunt.REWARD_FILE_NAME])

    def test_reading_a_file_that_fails_midway_gives_no_lines_and_closes_it(self):
        closed = []

        def line(handle, index):
            if index:
                raise RuntimeError("broken")
            return "first"
        with overridden(app, OpenTextFile=lambda path: 7, GetTextFileLineCount=lambda h: 3, GetTextFileLine=line,
                        CloseTextFile=closed.append):
            self.assertEqual(treasureHunt.ReadTextFileLines("x.txt"), [])
        self.assertEqual(closed, [7])
        with overridden(app, OpenTextFile=lambda path: 0):
            self.assertEqual(treasureHunt.ReadTextFileLines("x.txt"), [])


class SlotTablesTest(unittest.TestCase):
    def test_every_slot_has_one_rarity_and_each_type_opens_the_lower_ones(self):
        slots = sorted(slot for group in treasureHunt.SLOT_REWARD_TYPE_DATA.values() for slot in group)
        self.assertEqual(slots, list(range(25)))
        counts = [len(treasureHunt.OPEN_SLOT_DATA_BY_REWARD_TYPE[kind]) for kind in range(4)]
        self.assertEqual(counts, [9, 16, 21, 25])
        for kind in range(4):
            for slot in range(25):
                opened = treasureHunt.IsRewardListEnableSlot(kind, slot)
                self.assertEqual(opened, treasureHunt.GetSlotRewardType(slot) <= kind)
                self.assertEqual(treasureHunt.IsUnOpenedSlot(kind, slot), not opened)
        self.assertFalse(treasureHunt.IsRewardListEnableSlot(7, 0))
        self.assertEqual(treasureHunt.GetSlotRewardType(99), treasureHunt.REWARD_LIST_TYPE_NORMAL)


class EventStateTest(unittest.TestCase):
    def setUp(self):
        self.now = 100.0
        context = overridden(app, GetTime=lambda: self.now)
        context.__enter__()
        self.addCleanup(context.__exit__, None, None, None)
        state = overridden(treasureHunt, _eventOpen=False, _eventEndTime=0.0)
        state.__enter__()
        self.addCleanup(state.__exit__, None, None, None)

    def test_the_remaining_seconds_open_and_close_the_event(self):
        cases = ((90, True, 90), ("30", True, 30), (12.7, True, 12), (-1, True, -1), (0, False, 0), ("x", False, 0),
                 (None, False, 0))
        for remain, isOpen, left in cases:
            with self.subTest(remain=remain):
                treasureHunt.SetEventRemainSeconds(remain)
                self.assertIs(treasureHunt.IsEventOpen(), isOpen)
                self.assertEqual(treasureHunt.GetEventRemainSeconds(), left)

    def test_the_end_time_counts_down_and_stays_open_at_zero(self):
        treasureHunt.SetEventRemainSeconds(90)
        self.now = 145.5
        self.assertEqual(treasureHunt.GetEventRemainSeconds(), 44)
        self.now = 500.0
        self.assertEqual(treasureHunt.GetEventRemainSeconds(), 0)
        self.assertTrue(treasureHunt.IsEventOpen())

    def test_the_open_flag_keeps_a_known_end_time(self):
        treasureHunt.SetEventRemainSeconds(60)
        treasureHunt.SetEventOpenFlag(True)
        self.assertEqual(treasureHunt.GetEventRemainSeconds(), 60)
        treasureHunt.SetEventOpenFlag(False)
        self.assertEqual(treasureHunt.GetEventRemainSeconds(), 0)
        treasureHunt.SetEventOpenFlag(1)
        self.assertEqual(treasureHunt.GetEventRemainSeconds(), -1)


if __name__ == "__main__":
    unittest.main()
