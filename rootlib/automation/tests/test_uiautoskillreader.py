"""The skill-book reader window over the real window manager, with its request going out through
the real network layer to the protocol peer, where it is read back byte for byte: the widget
factory, construction and the page table, the training-item rule, the item row with its counts,
selection, the start and stop requests, the server's status and the tooltips; and the sample
data set's pictures for the three automatic play windows."""
import contextlib
import gc
import unittest

import net
import configfixture
import sysdialogfixture as sx
from sysdialogfixture import overridden, ui
from gamefixture import RecordingStandIn, recordedEngineModule
from gamedatafixture import itemRecord, loadItems
from peerfixture import Peer, Phases, chat, logIn

import app  # noqa: E402
import constInfo  # noqa: E402
import uiautoskillreader  # noqa: E402

L = configfixture.localeInfo
SKILLS = {1: (35, 1, 5), 2: (36, 2, 1), 3: (37, 0, 3), 4: (38, 3, 1)}


def setUpModule():
    global _peer, _pictures
    sx.startDevice()
    _pictures = sx.pictures()
    _pictures.__enter__()
    loadItems([itemRecord(vnum, "Reading item %d" % vnum) for vnum in (50300, 50513, 50525, 71001, 76034, 70102)])
    _peer = Peer()
    logIn(_peer, Phases())


def tearDownModule():
    net.Disconnect()
    net.SetHandler(0)
    _peer.close()
    _pictures.__exit__(None, None, None)
    sx.stopDevice()


class Player(RecordingStandIn):
    """The skills by slot (number, grade, level), page-1 skills by number and item counts."""

    def __init__(self):
        RecordingStandIn.__init__(self, VAREK_SOCKET_MAX_NUM=4, ATTRIBUTE_SLOT_MAX_NUM=7)
        self.skills = dict(SKILLS)
        self.newSkills = {121: (1, 5), 122: (0, 2)}
        self.counts = {}

    def GetSkillIndex(self, slot):
        return self.skills.get(slot, (0, 0, 0))[0]

    def GetSkillGrade(self, slot):
        return self.skills.get(slot, (0, 0, 0))[1]

    def GetSkillLevel(self, slot):
        return self.skills.get(slot, (0, 0, 0))[2]

    def GetSkillGradeNew(self, skill):
        return self.newSkills.get(skill, (0, 0))[0]

    def GetSkillLevelNew(self, skill):
        return self.newSkills.get(skill, (0, 0))[1]

    def GetItemCountByVnum(self, vnum):
        return self.counts.get(vnum, 0)

    def GetItemCountByVnumNew(self, vnum, socket):
        return self.counts.get((vnum, socket), 0)


class SkillReaderTest(unittest.TestCase):
    def setUp(self):
        self.stack = contextlib.ExitStack()
        self.player = Player()
        self.chat = sx.Chat()
        self.interface = RecordingStandIn(tooltipItem=RecordingStandIn(), tooltipSkill=RecordingStandIn())
        self.stack.enter_context(overridden(uiautoskillreader, player=self.player, chat=self.chat))
        self.stack.enter_context(overridden(constInfo, GetInterfaceInstance=lambda: self.interface))
        self.wnd = self.stack.enter_context(recordedEngineModule(ui, "wndMgr"))
        self.window = uiautoskillreader.Window()

    def tearDown(self):
        self.window.Hide()
        self.window.Destroy()
        self.window = None
        self.wnd = None
        gc.collect()
        self.stack.close()
        self.assertEqual(_peer.nothingMore(), [])

    def child(self, key):
        return self.window._Window__children[key]

    def items(self):
        """The item row as last drawn: slot -> (item, count)."""
        hWnd, shown = self.child("defaultSlotWindow").hWnd, {}
        for name, args in self.wnd.calls:
            if args and args[0] == hWnd and name == "SetSlot":
                shown[args[1]] = args[2]
            elif args and args[0] == hWnd and name == "ClearSlot":
                shown.pop(args[1], None)
        return shown

    def select(self, slot):
        self.window._Window__OnSelectItemSlot(slot)

    def status(self, value):
        self.window._Window__SetStatus(value)

    def test_the_widget_factory(self):
        board = self.child("board")
        text = uiautoskillreader.CreateWindow(ui.TextLine(), board, (4, 5), "hello", "horizontal:center")
        self.assertEqual((text.GetText(), text.GetLocalPosition(), text.IsShow()), ("hello", (4, 5), True))
        image = ui.ImageBox()
        with overridden(image, SetWindowHorizontalAlignCenter=lambda: calls.append("centre"),
                        LoadImage=lambda name: calls.append(name)):
            calls = []
            uiautoskillreader.CreateWindow(image, board, (1, 2), "d:/model.gr2", "horizontal:center")
            for rule in ("horizontal", "horizontal:center:x", "Horizontal:center", "diagonal:center",
                         "horizontal:top"):
                uiautoskillreader.CreateWindow(image, board, (1, 2), "", rule)
        self.assertEqual(calls, ["centre", "icon/item/27995.tga"])
        sized = uiautoskillreader.CreateWindow(ui.Window(), board, (0, 0), windowSize=(0, 0))
        self.assertEqual((sized.GetWidth(), sized.GetHeight()), (0, 0))

    def test_construction(self):
        window = self.window
        self.assertFalse(window.IsShow())
        self.assertEqual((window.GetWidth(), window.GetHeight()), (261, 251))
        self.assertEqual(self.child("currentPage"), 0)
        self.assertEqual(self.child("botStatus"), 0)
        self.assertEqual(sorted(self.child("data")[1]["slots"]), [143, 144, 146, 147, 148, 149])
        self.assertTrue(self.child("categoryBtn0").IsDown())
        self.assertTrue(self.child("stopBtn").IsDown())
        self.assertEqual(self.child("categoryBtn1").GetLocalPosition(), (70, 33))
        captions = [self.child(key).ButtonText.GetText() for key in ("categoryBtn0", "categoryBtn1", "startBtn",
                                                                     "stopBtn")]
        self.assertEqual(captions, [L.SKILL_READER_4, L.SKILL_READER_5, L.SWITCHBOT_START, L.SWITCHBOT_STOP])
        with overridden(app, QEL_ENABLE_PASSIVE_SKILL=0):
            self.assertEqual(uiautoskillreader._Pages()[1]["slots"], {122: [17, 80], 121: [53, 80], 124: [89, 80],
                                                                      129: [125, 80]})
        self.assertTrue(window.OnPressEscapeKey())
        window.Destroy()
        self.assertEqual(window._Window__children, {})

    def test_the_training_item_rule(self):
        book = self.window._Window__SkillToBook
        cases = [(1, "normal", [50300, 35]), (2, "normal", 50513), (2, "soul_stone", 50513),
                 (2, "blue_soul_stone", 50525), (3, "normal", 0), (4, "normal", 0), (0, "normal", 0),
                 (122, "normal", 0), (124, "normal", 50600), (143, "normal", 88800), (150, "normal", 88807),
                 (121, "normal", 50302), (129, "normal", 50314), (200, "normal", 0)]
        for skill, mode, expected in cases:
            with self.subTest(skill=skill, mode=mode):
                self.window.openMode = mode
                self.assertEqual(book(skill), expected)
        self.player.newSkills[122] = (0, 1)
        self.assertEqual(book(122), 50304)
        with overridden(app, QEL_ENABLE_PASSIVE_SKILL=0):
            self.assertEqual(book(143), 0)

    def test_the_item_row(self):
        self.player.counts = {(50300, 35): 2, (50300, 36): 9, 71001: 0, 76034: 4, 70102: 1}
        self.window.Open()
        self.select(1)
        self.assertEqual(self.items(), {0: 50300, 1: 71001, 2: 76034, 3: 70102})
        self.assertEqual(self.child("defaultSlotWindow").GetWidth(), 140)
        self.window._Window__SetPage(1)
        self.assertEqual(self.child("selectedSkill"), 0)
        self.assertNotIn(3, self.items())
        self.assertEqual(self.child("defaultSlotWindow").GetLocalPosition(), (68, 54))
        self.assertFalse(self.child("defaultslotImg3").IsShow())
        self.assertFalse(self.child("slotWindow0").IsShow())
        self.assertTrue(self.child("slotWindow1").IsShow())

    def test_selection_and_requests(self):
        window = self.window
        window.Open()
        self.status(1)
        self.assertEqual(self.chat.lines, [(1, L.SKILL_READER_7)])
        self.select(3)
        self.status(1)
        self.assertEqual(self.chat.lines[-1], (1, L.SKILL_READER_8))
        self.select(3)
        self.assertEqual(self.child("selectedSkill"), 0)
        self.select(1)
        self.status(1)
        self.assertEqual(_peer.next(), chat("/auto_skill_reader status 35 1 0"))
        self.assertTrue(self.child("stopBtn").IsDown())
        window.ServerSetStatus("1")
        self.assertTrue(self.child("startBtn").IsDown())
        self.status(1)
        self.select(2)
        window._Window__OnSelectItem(0)
        self.assertEqual(self.child("selectedSkill"), 1)
        window.ServerSetStatus("x")
        self.assertIs(self.child("botStatus"), True)
        window._Window__SetPage(1)
        self.status(0)
        self.assertEqual(_peer.next(), chat("/auto_skill_reader status 0 0 0"))
        window.ServerSetStatus("0")
        window.Open("blue_soul_stone", 0)
        self.select(2)
        self.status(1)
        self.assertEqual(_peer.next(), chat("/auto_skill_reader status 36 1 1"))
        window.Open()
        self.assertEqual(window.openMode, "normal")

    def test_a_status_that_is_no_number_is_refused_with_a_log_line(self):
        self.window.Open()
        for status in ("1_0", "\u0661", "x", "", None):
            with self.subTest(status=status):
                errors = []
                with overridden(uiautoskillreader.dbg, TraceError=errors.append):
                    self.window.ServerSetStatus(status)
                self.assertEqual(len(errors), 1)
                self.assertIs(self.child("botStatus"), 0)
                self.assertTrue(self.child("stopBtn").IsDown())
        self.window.ServerSetStatus(" 7 ")
        self.assertIs(self.child("botStatus"), True)

    def test_tooltips(self):
        window = self.window
        window.Open()
        self.select(1)
        window.OverInItem(0)
        item = self.interface.tooltipItem
        self.assertEqual(item.named("AddItemData"), [(50300, [35, 0, 0, 0], [(0, 0)] * 7)])
        window.OverInItem(2)
        window.OverInItem(3)
        self.assertEqual(item.named("SetItemToolTip"), [(76034,), (70102,)])
        window.OverInSkill(2)
        self.assertEqual(self.interface.tooltipSkill.named("SetSkillNew"), [(2, 36, 2, 1)])
        window._Window__SetPage(1)
        window.OverInItem(3)
        window.OverInItem(0)
        self.assertEqual(len(item.named("SetItemToolTip")), 2)
        window.OverInSkill(121)
        self.assertEqual(self.interface.tooltipSkill.named("SetSkillNew")[-1], (121, 121, 1, 5))
        self.interface = None
        window.OverInItem(1)
        window.OverOutItem()


class SamplePicturesTest(unittest.TestCase):
    def test_the_sample_data_holds_every_picture_the_automatic_play_windows_load(self):
        global _pictures
        import samplepicturesfixture
        import uiautohunt
        import uiautoselllist
        from uifixture import workingFolder
        _pictures.__exit__(None, None, None)
        try:
            with workingFolder(), overridden(constInfo, GetInterfaceInstance=lambda: None):
                samplepicturesfixture.writeSamplePack()
                for make in (uiautoskillreader.Window, uiautohunt.Window, uiautoselllist.AutoSellListWindow):
                    with self.subTest(make.__module__), samplepicturesfixture.missingPictures() as missing:
                        window = make()
                        window.Hide()
                        window.Destroy()
                        window = None
                        gc.collect()
                        self.assertEqual(sorted(missing), [])
        finally:
            _pictures = sx.pictures()
            _pictures.__enter__()


if __name__ == "__main__":
    unittest.main()
