"""The trade log over its pack layouts of the sample data set: the list with its sample logs,
order and pages, the server's answers, the rows (date, gold, selection, content click), the
detail window (item request, loading dots, items and gold), and deletion after the private code
with its refusals and the command's length limit."""
import contextlib
import gc
import os
import unittest

import configfixture
import sysdialogfixture as sx
from sysdialogfixture import overridden
from gamedatafixture import itemRecord, loadItems
from gamefixture import RecordingStandIn, recordedEngineModule
from bootstrapfixture import SAMPLE

import app  # noqa: E402
import constInfo  # noqa: E402
import ime  # noqa: E402
import item  # noqa: E402
import pack  # noqa: E402
import player  # noqa: E402
import ui  # noqa: E402
import wndMgr  # noqa: E402
import uiExchangeLog  # noqa: E402

L = localeInfo = configfixture.localeInfo
POTION, SWORD = 27001, 19
CODE = "1234567"


def setUpModule():
    sx.startDevice()
    ime.Enable()
    loadItems([itemRecord(POTION, "Potion"), itemRecord(SWORD, "Sword", itemType=item.ITEM_TYPE_WEAPON, size=3)])
    for name in (SAMPLE.shop_layouts.TRADE_LOG_WINDOW_NAME, SAMPLE.shop_layouts.TRADE_LOG_ROW_NAME,
                 SAMPLE.shop_layouts.TRADE_LOG_DETAIL_NAME):
        os.makedirs(os.path.dirname(name), exist_ok=True)
        with open(name, "w", encoding="cp1252") as stream:
            stream.write(SAMPLE.shop_layouts.layout_files()[name])


def tearDownModule():
    ime.Disable()
    sx.stopDevice()


def _packFile(name):
    with open(name.lower(), "rb") as stream:
        return stream.read()


class ExchangeLogCase(unittest.TestCase):
    def setUp(self):
        self.stack = contextlib.ExitStack()
        self.stack.enter_context(sx.pictures())
        self.stack.enter_context(overridden(app, QEL_ENABLE_ANIMATED_WINDOW=0))
        self.stack.enter_context(overridden(pack, Exist=lambda name: int(os.path.isfile(name.lower())), Get=_packFile))
        self.stack.enter_context(overridden(player, GetName=lambda: "Me"))
        self.popup = RecordingStandIn()
        self.tooltip = RecordingStandIn()
        self.stack.enter_context(overridden(constInfo, _game_instance=RecordingStandIn(
            stream=RecordingStandIn(popupWindow=self.popup)),
            _interface_instance=RecordingStandIn(tooltipItem=self.tooltip)))
        self.net = self.stack.enter_context(recordedEngineModule(uiExchangeLog, "net"))
        self.wnd = self.stack.enter_context(recordedEngineModule(ui, "wndMgr"))
        self.window = uiExchangeLog.ExchangeLog()
        self.detail = self.window.GetChild("exchangeWindow")

    def tearDown(self):
        for _ in range(8):
            wndMgr.KillFocus()
        ime.SetText("")
        self.window.Close()
        self.window.Destroy()
        self.window = self.detail = None
        self.wnd = None
        gc.collect()
        self.stack.close()

    def rows(self):
        return self.window.GetChild("listbox").itemList

    def pageButtons(self):
        buttons = [self.window.GetChild("page_%d" % i) for i in range(5)]
        return [(button.GetText(), bool(button.IsShow())) for button in buttons]

    def fill(self, count, date="2024-01-01 10:00:00"):
        self.window.Clear(CODE)
        for logID in range(1, count + 1):
            self.window.ExchangeLogAppend(logID, "Me", 100, "10.0.0.1", "Other", 200, "10.0.0.2", date)
        self.window.Refresh()

    def sent(self):
        return [args[0] for args in self.net.called("SendChatPacket")]

    def notices(self):
        return [args[0] for args in self.popup.named("Open")]


class ExchangeLogListTest(ExchangeLogCase):
    def test_a_new_window_lists_the_sample_logs(self):
        self.assertFalse(self.window.IsShow())
        self.assertEqual((len(self.window.logDataDict), self.window.pageCount, self.window.currentPage), (25, 3, 1))
        self.assertEqual(len(self.rows()), 9)
        self.assertEqual([row.GetLocalPosition()[1] for row in self.rows()], [35 * k for k in range(9)])
        self.assertEqual(self.pageButtons(), [("1", True), ("2", True), ("3", True), ("4", False), ("5", False)])
        self.assertEqual(self.window.privateCode, "NONE")

    def test_the_first_open_asks_the_server_once(self):
        self.window.Open()
        self.window.Close()
        self.window.Open()
        self.assertEqual(self.sent(), ["/ex_log load"])
        self.assertTrue(self.window.OnPressEscapeKey())
        self.assertFalse(self.window.IsShow())

    def test_pages(self):
        # logs, page asked for -> rows shown, page buttons
        cases = [(9, 1, 9, [("1", True)] + [(str(n), False) for n in range(2, 6)]),
                 (10, 2, 1, [("1", True), ("2", True)] + [(str(n), False) for n in range(3, 6)]),
                 (46, 6, 1, [("6", True)] + [(str(n), False) for n in range(7, 11)])]
        for count, page, shown, buttons in cases:
            with self.subTest(logs=count):
                self.fill(count)
                self.window.GotoPage(page)
                self.assertEqual(len(self.rows()), shown)
                self.assertEqual(self.pageButtons(), buttons)
                current = self.window.GetChild("page_%d" % ((page - 1) % 5))
                self.assertTrue(current.IsDown())
        self.window.NextPage()
        self.assertEqual(self.window.currentPage, 6)
        self.assertTrue(self.window.OnMouseWheel(1))
        self.assertEqual(self.window.currentPage, 5)
        self.window.OnMouseWheel(-1)
        self.assertEqual(self.window.currentPage, 6)

    def test_an_empty_list(self):
        self.window.Clear(CODE)
        self.assertEqual((self.window.pageCount, self.rows()), (0, []))
        self.assertEqual([shown for text, shown in self.pageButtons()], [False] * 5)
        self.window.NextPage()
        self.assertEqual(self.window.currentPage, 1)
        self.window.LastPage()
        self.assertEqual(self.window.currentPage, 0)
        self.assertEqual(self.pageButtons(), [(str(n), True) for n in range(-4, 1)])
        self.assertTrue(self.window.GetChild("page_4").IsDown())
        self.window.GotoPage(-1)
        self.assertEqual(self.rows(), [])

    def test_order_and_the_local_address(self):
        self.window.Clear(CODE)
        self.window.ExchangeLogAppend(1, "Me", 1, "1.1.1.1", "Other", 2, "2.2.2.2", "2024-01-01 10:00:00")
        self.window.ExchangeLogAppend(2, "Other", 1, "3.3.3.3", "Me", 2, "4.4.4.4", "2024-01-01 10:00:00")
        self.window.ExchangeLogAppend(3, "Me", 1, "1.1.1.1", "Other", 2, "2.2.2.2", "2025-01-01 10:00:00")
        self.window.ExchangeLogAppend(4, "Me", 1, "1.1.1.1", "Other", 2, "2.2.2.2", "2024-01-01 10:00:00")
        self.window.logDataDict[1]["isSelected"] = True
        self.window.Refresh()
        self.assertEqual([row.logData["logID"] for row in self.rows()], [3, 2, 1, 4])
        self.assertEqual((self.window.logDataDict[1]["ip"], self.window.logDataDict[2]["ip"]), ("1.1.1.1", "4.4.4.4"))
        self.window.ExchangeLogItemAppend(99, 0, POTION, 1, [0] * 4, [0] * 7, [0] * 7, True)
        self.window.RefreshItems(99)
        self.assertNotIn(99, self.window.logDataDict)


class ExchangeLogRowAndDetailTest(ExchangeLogCase):
    def test_a_row(self):
        self.window.Clear(CODE)
        self.window.ExchangeLogAppend(1, "Me", 1000, "1.1.1.1", "Other", 250, "2.2.2.2", "12:30:45 - 12:31:10")
        self.window.ExchangeLogAppend(2, "Me", 0, "1.1.1.1", "Other", 0, "2.2.2.2", "2024-01-01")
        self.window.Refresh()
        byID = {row.logData["logID"]: row for row in self.rows()}
        self.assertEqual(byID[1].GetChild("date").GetText(), "12:30 - 12:31")
        self.assertEqual(byID[2].GetChild("date").GetText(), "2024-01-01")
        self.assertEqual(byID[1].GetChild("gold").GetText(), L.NumberToMoneyStringNew2(1250))
        row = byID[1]
        row.GetChild("select_btn").OnMouseLeftButtonUp()
        self.assertTrue(self.window.logDataDict[1]["isSelected"])
        row.GetChild("board").OnMouseLeftButtonUp()
        self.assertFalse(self.window.logDataDict[1]["isSelected"])
        self.assertEqual(row.GetChild("select_btn").GetLocalPosition(), (11, 7))
        with overridden(self.window, SetFakeExchangeData=lambda record: self.handed.append(record)):
            self.handed = []
            row.GetChild("content").OnMouseLeftButtonUp()
        self.assertIs(self.handed[0], self.window.logDataDict[1])

    def test_the_detail_window_loads_then_shows_the_items(self):
        self.fill(2)
        record = self.window.logDataDict[2]
        self.window.SetFakeExchangeData(record)
        self.assertEqual(self.sent(), ["/ex_log load_item 2"])
        self.assertTrue(self.detail.IsShow())
        self.assertTrue(self.detail.GetChild("loadingText").IsShow())
        self.assertFalse(self.detail.GetChild("owner_slot").IsShow() or self.detail.GetChild("direction").IsShow())
        times = [10.0]
        with overridden(app, GetTime=lambda: times[0]):
            texts = []
            for step in range(46):
                times[0] += 0.25
                self.detail.OnUpdate()
                texts.append(self.detail.GetChild("loadingText").GetText())
        self.assertEqual(texts[:6], ["", "", ".", "", ".", ".."])
        self.assertEqual(max(len(text) for text in texts), 8)
        self.window.ExchangeLogItemAppend(2, 3, POTION, 5, [1, 2, 3, 4], [1] * 7, [5] * 7, True)
        self.window.ExchangeLogItemAppend(2, 0, SWORD, 1, [0] * 4, [0] * 7, [0] * 7, False)
        self.window.RefreshItems(2)
        self.assertTrue(record["itemsLoaded"])
        self.assertFalse(self.detail.GetChild("loadingText").IsShow())
        self.assertTrue(self.detail.GetChild("owner_slot").IsShow())
        self.assertEqual(self.detail.GetChild("owner_gold").GetText(), L.NumberToMoneyStringNew2(100))
        self.assertEqual(record["owner_items"][3]["attrSlot"], [[1, 5]] * 7)
        self.detail.OverInOwnerItem(3)
        self.detail.OverInOwnerItem(4)
        self.detail.OverOutItem()
        self.assertEqual(self.tooltip.calls, [("ClearToolTip",), ("AddItemData", POTION, [1, 2, 3, 4], [[1, 5]] * 7),
                                              ("HideToolTip",)])
        self.window.SetFakeExchangeData(record)
        self.assertEqual(len(self.sent()), 1)
        self.window.Close()
        self.assertTrue(self.detail.isOpened)
        self.window.Open()
        self.assertTrue(self.detail.IsShow())
        self.assertTrue(self.detail.OnPressEscapeKey())
        self.assertFalse(self.detail.IsShow())


class ExchangeLogDeletionTest(ExchangeLogCase):
    def answer(self, deleteType, code):
        self.window._ExchangeLog__ClickDelete(deleteType)
        board = self.window.ElementDictionary["InputBoard"]
        if board is None:
            return None
        board.inputValue.SetText(code)
        self.window.AcceptInputPrivateCode()
        return board

    def test_refusals(self):
        self.window.Clear(CODE)
        self.answer(True, CODE)
        self.answer(False, CODE)
        self.fill(3)
        self.window.logDataDict[1]["isSelected"] = True
        for code in ("", "12a4567", "123456", "12345678", "7654321"):
            self.answer(False, code)
            self.assertIsNone(self.window.ElementDictionary["InputBoard"])
        self.assertEqual(self.notices(), [L.EXCHANGELOG_INPUT_NOT_HAS_LOG] * 2 + [L.EXCHANGELOG_INPUT_NOT_NUMBER] * 2 +
                         [L.EXCHANGELOG_INPUT_NOT_ENOUGHT_SIZE] * 2 + [L.EXCHANGELOG_INPUT_NOT_SAME_CODE])
        self.assertEqual(self.sent(), [])
        self.assertEqual(len(self.window.logDataDict), 3)

    def test_before_the_list_no_code_is_right(self):
        self.window.logDataDict[0]["isSelected"] = True
        self.answer(False, "0000000")
        self.assertEqual(self.notices(), [L.EXCHANGELOG_INPUT_NOT_SAME_CODE])

    def test_delete_all_and_closing_drops_the_code(self):
        self.fill(4)
        self.window.SetFakeExchangeData(self.window.logDataDict[1])
        self.answer(True, CODE)
        self.assertEqual(self.sent()[-1], "/ex_log delete %s all" % CODE)
        self.assertEqual((self.window.logDataDict, self.rows()), ({}, []))
        self.assertFalse(self.detail.IsShow())
        self.fill(1)
        self.window._ExchangeLog__ClickDelete(True)
        self.window.ElementDictionary["InputBoard"].inputValue.SetText("99")
        self.window.Close()
        self.assertIsNone(self.window.ElementDictionary["InputBoard"])

    def test_delete_selected_stops_past_120_characters(self):
        self.fill(40)
        for logID in range(1, 41):
            self.window.logDataDict[logID]["isSelected"] = True
        self.window.SetFakeExchangeData(self.window.logDataDict[2])
        self.answer(False, CODE)
        command = self.sent()[-1]
        ids = [int(part) for part in command.split()[3:]]
        self.assertTrue(command.startswith("/ex_log delete %s " % CODE))
        self.assertGreater(len(command), 120)
        self.assertLessEqual(len(command) - len(" %d" % ids[-1]), 120)
        self.assertEqual(ids, list(range(1, len(ids) + 1)))
        self.assertEqual(sorted(self.window.logDataDict), list(range(len(ids) + 1, 41)))
        self.assertFalse(self.detail.IsShow())
        self.answer(False, CODE)
        self.assertEqual(self.window.logDataDict, {})


if __name__ == "__main__":
    unittest.main()
