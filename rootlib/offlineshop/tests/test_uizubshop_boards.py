"""The offline-shop search side and the guest and auction boards over the real window manager,
item table and common dialogs, with the zubshop requests recorded on their way to the real
module: the search board's life cycle, results, filters, suggestions, history and forwarding;
the result row's purchase and offer; the combo box and the check box; the shop guest board's
pages, marks, purchases, offers and remote changes; the auction boards."""
import contextlib
import gc
import importlib
import os
import sys
import unittest

import app
import ime
import item
import player
import zubshop

import configfixture
from bootstrapfixture import SAMPLE
import gamedatafixture as gd
import gamefixture as gx
import sysdialogfixture as sx
from sysdialogfixture import overridden, localeInfo
from test_uizubshop_frame import MoneyInput
from uifixture import workingFolder

uizubshop = importlib.import_module("uizubshop")

# Imported for its body: the real locale module loads the sample data set's texts.
_LOADED_FOR_THEIR_BODIES = (configfixture,)

SWORD, POTION, ARMOUR, BOUND = 19, 27001, 11209, 50001


def writeSamplePictures():
    """The sample data set's offline-shop pictures in the working folder, so the boards have the
    sizes they lay themselves out by."""
    for name, data in SAMPLE.zubshop_data.pictures().items():
        if name.startswith("d:"):
            continue
        name = name.lower()
        os.makedirs(os.path.dirname(name), exist_ok=True)
        with open(name, "wb") as stream:
            stream.write(data)


def setUpModule():
    global _contexts
    _contexts = [workingFolder(), sx.pictures()]
    for context in _contexts:
        context.__enter__()
    writeSamplePictures()
    sx.startDevice()
    ime.Enable()
    gd.loadItems([gd.itemRecord(SWORD, "Sword", item.ITEM_TYPE_WEAPON, size=2),
                  gd.itemRecord(POTION, "Red Potion", size=1),
                  gd.itemRecord(ARMOUR, "Iron Armour", item.ITEM_TYPE_ARMOR, size=2),
                  gd.itemRecord(BOUND, "Bound Ring", antiFlags=item.ANTIFLAG_MYSHOP)])


def tearDownModule():
    ime.Disable()
    gc.collect()
    sx.stopDevice()
    for context in reversed(_contexts):
        context.__exit__(None, None, None)


def record(id=1, owner=7, vnum=SWORD, count=1, price=5000, **extra):
    data = {"id": id, "owner": owner, "vnum": vnum, "count": count, "transmutation": 0, "attrs": [(0, 0)] * 7,
            "sockets": [0] * 4, "window": 1, "cell": 0, "hash": 0, "price": price, "priceavg": 0,
            "seller_name": "Seller", "duration": 90, "is_auction": False}
    data.update(extra)
    return data


def shop(items, id=3, lock=150):
    return {"id": id, "duration": 120, "name": "Corner", "lock": lock, "items": items}


def auction(offers=(), price=5000, owner=9, **extra):
    return record(id=4, owner=owner, price=price, ownername="Owner", offers=list(offers), **extra)


def offer(price, datetime, name="Buyer"):
    return {"buyerid": 1, "buyername": name, "offerid": 1, "price": price, "datetime": datetime}


@contextlib.contextmanager
def keys(ctrl=False, shift=False):
    held = set()
    if ctrl:
        held.add(app.DIK_LCONTROL)
    if shift:
        held.add(app.DIK_RSHIFT)
    with overridden(app, IsPressed=lambda key: 1 if key in held else 0):
        yield


class Case(unittest.TestCase):
    def setUp(self):
        self.requests = gx.EngineCalls(zubshop)
        patches = [overridden(uizubshop, zubshop=self.requests), overridden(app, QEL_ENABLE_ANIMATED_WINDOW=0)]
        for patch in patches:
            patch.__enter__()
            self.addCleanup(patch.__exit__, None, None, None)

    def sent(self, name=None):
        calls = [call for call in self.requests.calls if call[0].startswith("Send")]
        if name:
            return [args for called, args in calls if called == name]
        return calls

    def popupText(self, board):
        return board.popupDialog.message.GetText() if getattr(board, "popupDialog", None) else None

    def make(self, boardClass):
        board = boardClass()
        self.addCleanup(board.Destroy)
        return board


class SearchBoardTest(Case):
    def setUp(self):
        Case.setUp(self)
        self.clock = [1000.0]
        patch = overridden(app, GetTime=lambda: self.clock[0])
        patch.__enter__()
        self.addCleanup(patch.__exit__, None, None, None)
        self.board = uizubshop.ZubrakSearchShopBoard()
        self.addCleanup(self.destroyBoard)

    def destroyBoard(self):
        if self.board is not None:
            self.board.Destroy()
            self.board = None
            gc.collect()

    def test_construction_registers_and_links_the_boards(self):
        board = self.board
        self.assertEqual((board.GetWidth(), board.GetHeight()), (580, 498))
        self.assertIsInstance(board.shopGuestBoard, uizubshop.ZubrakShopGuestBoard)
        self.assertIsInstance(board.auctionGuestBoard, uizubshop.ZubrakAuctionGuestBoard)
        self.assertIsInstance(board.auctionListBoard, uizubshop.ZubrakAuctionListBoard)
        self.assertIsInstance(board.historyFilterBoard, uizubshop.ZubrakHistoryFilterBoard)
        self.assertEqual([row.GetLocalPosition() for row in board.resultItems], [(5, 4), (5, 120), (5, 236), (5, 352)])
        panelY = board.itemAttrsFilterBox.GetLocalPosition()[1]
        self.assertEqual([combo.GetLocalPosition() for combo in board.attrComboBoxes],
                         [(14, panelY + 27 + 23 * r) for r in range(5)])
        self.assertEqual(len(board.comboBoxes), 10)
        self.assertEqual(board.auctionListButton.GetLocalPosition(), board.itemSpecialFilterBox.GetLocalPosition())
        self.assertFalse(board.itemSpecialFilterBox.IsShow())
        self.assertFalse(hasattr(board, "sortByPriceCheckbox"))
        self.assertEqual(board.itemSubTypeSelectComboBox.items, list(board.SUB_TYPES[0]))
        self.assertEqual(len(board.ITEM_TYPES), 12)
        self.assertEqual(len(board.SUB_TYPES), 12)

    def test_the_engine_drops_a_destroyed_board(self):
        self.destroyBoard()
        # A call the engine would make reaches no board now; a new board registers again.
        board = uizubshop.ZubrakSearchShopBoard()
        self.addCleanup(board.Destroy)
        self.assertIn((board,), self.requests.called("SetSearchShopBoard"))

    def test_first_opening_asks_for_a_random_fill_and_the_answer_shows_the_board(self):
        self.board.Open()
        self.assertFalse(self.board.IsShow())
        self.assertEqual(self.sent("SendRandomSearchFillRequest"), [()])
        self.board.SetSearchResultItems([record(id=i) for i in range(3)])
        self.assertTrue(self.board.IsShow())
        self.assertEqual(self.board.lastOpen, 1000.0)
        self.assertEqual(self.requests.called("RegisterFilterHistory"), [])

    def test_reopening_within_a_minute_keeps_the_results(self):
        self.board.Open()
        self.board.SetSearchResultItems([record(id=i) for i in range(3)])
        self.board.Close()
        self.clock[0] = 1060.0
        self.board.Open()
        self.assertTrue(self.board.IsShow())
        self.assertEqual(len(self.sent("SendRandomSearchFillRequest")), 1)
        self.board.Close()
        self.clock[0] = 1121.0
        self.board.Open()
        self.assertEqual(len(self.sent("SendRandomSearchFillRequest")), 2)

    def test_result_window_by_scroll_position(self):
        self.board.Open()
        self.board.SetSearchResultItems([record(id=i) for i in range(10)])
        items = [entry["id"] for entry in self.board.items]
        self.assertTrue(self.board.resultItemScrollBar.IsShow())
        for pos, first in ((0.5, 3), (0.1, 1), (0.75, 5)):
            with overridden(self.board.resultItemScrollBar, GetPos=lambda pos=pos: pos):
                self.board._RefreshResultItem()
            self.assertEqual(self.board.resultItems[0].GetId(), items[first])
        few = [record(id=i) for i in range(4)]
        self.board.SetSearchResultItems(few)
        self.assertFalse(self.board.resultItemScrollBar.IsShow())
        self.assertTrue(all(row.IsShow() for row in self.board.resultItems))
        self.board.SetSearchResultItems([])
        self.assertFalse(any(row.IsShow() for row in self.board.resultItems))
        self.assertTrue(self.board._OnScrollMouseWheelResultItems(-1))

    def test_a_sold_hit_is_marked_everywhere_and_stays_listed(self):
        self.board.Open()
        hits = [record(id=i) for i in range(6)]
        self.board.SetSearchResultItems(hits + [hits[0]])
        self.board.DeleteSearchResultItem(0)
        self.assertEqual(sum(1 for entry in self.board.items if entry.get("deleted")), 2)
        self.assertEqual(len(self.board.items), 7)
        for row in self.board.resultItems:
            if row.IsShow() and row.GetId() == 0:
                self.assertFalse(row.buyButton.IsShow())
        self.board.DeleteSearchResultItem(999)

    def test_the_search_sends_the_filters_and_registers_its_answer(self):
        board = self.board
        board.inputNameEdit.SetText("Sword")
        board.itemTypeSelectComboBox.SelectItem(1)
        board.itemSubTypeSelectComboBox.SelectItem(2)
        board.itemPriceMinEdit.SetText("10k")
        board.itemPriceMaxEdit.SetText("2kk")
        board.itemLevelMaxEdit.SetText("75")
        attrType = board.attributeSettings[3][0]
        board.attrComboBoxes[1].SelectItem(3)
        board.attrValueEdits[1].SetText("12")
        board.itemAlchemyGradeSelectComboBox.SelectItem(4)
        board._OnClickSearchButton()
        attrs = ((0, 0), (attrType, 12), (0, 0), (0, 0), (0, 0))
        self.assertEqual(self.sent("SendFilterRequest"), [("Sword", 1, 2, (10000, 2000000), (0, 75), attrs, (0, 4))])
        board.SetSearchResultItems([record()])
        self.assertEqual(self.requests.called("RegisterFilterHistory"),
                         [(1, "Sword", 1, 2, (10000, 2000000), (0, 75), attrs, (0, 4))])

    def test_no_filter_no_request(self):
        self.board._OnClickSearchButton()
        self.assertEqual(self.sent("SendFilterRequest"), [])
        self.assertEqual(self.popupText(self.board), localeInfo.ZUBSHOP_SEARCH_SHOP_NO_FILTER_USED)

    def test_typed_bounds_beyond_the_request_range_count_as_no_bound(self):
        board = self.board
        board.inputNameEdit.SetText("Sword")
        board.itemPriceMinEdit.SetText("9" * 22)
        board.itemLevelMinEdit.SetText("99999999999")
        board._OnClickSearchButton()
        self.assertEqual(self.sent("SendFilterRequest")[0][3:5], ((0, 0), (0, 0)))

    def test_choosing_an_item_type_refills_the_subtypes(self):
        board = self.board
        board.itemTypeSelectComboBox.SelectItem(1)
        self.assertEqual(board.itemSubTypeSelectComboBox.items, list(board.SUBTYPE_WEAPON))
        self.assertEqual(board.itemSubTypeSelectComboBox.GetSelectedItem(), 0)
        self.assertEqual(board.itemTypeSelectButton.ButtonText.GetText(), board.ITEM_TYPES[1])
        board.itemTypeSelectComboBox.SelectItem(0)
        self.assertEqual(len(board.itemSubTypeSelectComboBox.items), 1)

    def test_only_one_list_is_open_at_a_time(self):
        board = self.board
        board._OnClickItemTypeSelectButton()
        self.assertTrue(board.itemTypeSelectComboBox.IsShow())
        board._OnClickItemSubTypeSelectButton()
        self.assertFalse(board.itemTypeSelectComboBox.IsShow())
        self.assertTrue(board.itemSubTypeSelectComboBox.IsShow())
        board._OnClickItemSubTypeSelectButton()
        self.assertFalse(board.itemSubTypeSelectComboBox.IsShow())

    def test_a_long_bonus_text_is_cut_to_its_button(self):
        board = self.board
        board._OnSelectAttributeItem(0, 1, "A bonus text far too long to fit on the small button at all")
        button = board.attrSelectButtons[0]
        self.assertTrue(button.ButtonText.GetText().endswith(".."))
        self.assertLess(button.ButtonText.GetTextSize()[0] + 35, button.GetWidth())

    def test_reset_clears_filters_and_asks_for_a_random_fill(self):
        board = self.board
        board.itemTypeSelectComboBox.SelectItem(2)
        board.itemPriceMinEdit.SetText("5")
        board.attrValueEdits[0].SetText("3")
        with overridden(uizubshop, net=sx.Net()) as module:
            board._OnClickResetFilters()
            self.assertEqual(module.net.texts(), ["/zubshop_target clear"])
        self.assertEqual(board.itemTypeSelectComboBox.GetSelectedItem(), 0)
        self.assertEqual((board.itemPriceMinEdit.GetText(), board.attrValueEdits[0].GetText()), ("", ""))
        self.assertEqual(self.sent("SendRandomSearchFillRequest"), [()])
        board.SetSearchResultItems([record()])
        self.assertEqual(self.requests.called("RegisterFilterHistory"), [])

    def test_instant_search_shows_the_board_and_is_kept_out_of_the_history(self):
        self.board.InstantSearch("Red Potion")
        self.assertTrue(self.board.IsShow())
        self.assertEqual(self.sent("SendFilterRequest")[0][0], "Red Potion")
        self.board.SetSearchResultItems([record()])
        self.assertEqual(self.requests.called("RegisterFilterHistory"), [])

    def test_name_suggestions_start_at_three_characters(self):
        board = self.board
        board.itemNames = set()
        board.originalNames = {}
        with overridden(uizubshop.zubshop, GetItemNames=lambda: ["Red Potion", "Big Red Potion", "Blue Potion",
                                                                 "red potion"]):
            board._MakeItemNameContainers()
        self.assertEqual(len(board.itemNames), 3)
        board.inputNameEdit.SetText("Re")
        board._OnUpdateInputName(True)
        self.assertFalse(board.inputNameSuggestion.IsShow())
        board.inputNameEdit.SetText("RED")
        board._OnUpdateInputName(True)
        self.assertEqual(board.inputNameSuggestion.items, ["red potion", "Big Red Potion"])
        self.assertTrue(board.inputNameSuggestion.IsShow())
        board._OnUpdateInputName(False)
        self.assertFalse(board.inputNameSuggestion.IsShow())

    def test_the_open_shop_road_marks_the_requested_item(self):
        board = self.board
        board.RequestOpenSellerShop(7, SWORD, 1, 500)
        self.assertEqual(self.sent("SendOpenShop"), [(7,)])
        board.OpenShopGuest(shop([record(id=1, price=500, cell=0), record(id=2, price=600, cell=5)]))
        guest = board.shopGuestBoard
        self.assertTrue(guest.IsShow())
        self.assertEqual(guest.markedInfo, (SWORD, 1, 500))
        board.ResetShopGuestMarkedInfo()
        board.OpenShopGuest(shop([record(id=1, price=500)]))
        self.assertIsNone(guest.markedInfo)

    def test_forwarded_engine_calls(self):
        board = self.board
        board.OpenShopGuest(shop([record(id=1, cell=0), record(id=2, cell=1)]))
        board.ShopGuestRemoveItem(1)
        self.assertEqual(list(board.shopGuestBoard.shopInfo["items"]), [1])
        board.ShopGuestEditItem(2, {"price": 777})
        self.assertEqual(board.shopGuestBoard.shopInfo["items"][1]["price"], 777)
        board.OpenAuctionGuest(auction())
        self.assertTrue(board.auctionGuestBoard.IsShow())
        board.SetAuctionList([record(is_auction=True)])
        self.assertTrue(board.auctionListBoard.IsShow())
        board.ShopExpiredGuesting(3)
        self.assertFalse(board.shopGuestBoard.IsShow())

    def test_whisper_goes_through_the_event_once_set(self):
        names = []
        self.board.OpenWhisper("Seller")
        self.board.SetOpenWhisper(names.append)
        self.board.OpenWhisper("Seller")
        self.assertEqual(names, ["Seller"])

    def test_history_replay_fills_the_filters_and_searches(self):
        history = {"name": "Sword", "count": 3, "datetime": 1, "type": 1, "subtype": 2, "price_min": 500,
                   "price_max": 0, "level_min": 0, "level_max": 30, "attrs": [(0, 0)] * 5, "sash": 0, "alchemy": 0}
        self.board.HistoryRedoSearch(history)
        self.assertEqual((self.board.itemPriceMinEdit.GetText(), self.board.itemPriceMaxEdit.GetText()), ("500", ""))
        self.assertEqual(self.sent("SendFilterRequest"), [("Sword", 1, 2, (500, 0), (0, 30), ((0, 0),) * 5, (0, 0))])

    def test_a_history_record_outside_the_tables_chooses_no_filter(self):
        history = {"name": "X", "count": 1, "datetime": 1, "type": 40, "subtype": 9, "price_min": 0, "price_max": 0,
                   "level_min": 0, "level_max": 0, "attrs": [(250, 1)] + [(0, 0)] * 4, "sash": 99, "alchemy": -1}
        self.board.HistoryRedoSearch(history)
        self.assertEqual(self.sent("SendFilterRequest"), [("X", 0, 0, (0, 0), (0, 0), ((0, 0),) * 5, (0, 0))])


class ResultRowTest(Case):
    def setUp(self):
        Case.setUp(self)
        self.owner = gx.RecordingStandIn()
        self.row = self.make(uizubshop.ZubrakSearchShopItem)
        self.row.SetSearchShopBoard(self.owner)

    def test_a_new_row_holds_no_listing(self):
        self.assertEqual(self.row.GetId(), -1)

    def test_setup_of_a_shop_and_an_auction_listing(self):
        self.row.Setup(record(count=5, priceavg=1500))
        self.assertEqual(self.row.itemName.GetText(), "Sword")
        self.assertTrue(self.row.buyButton.IsShow())
        self.assertEqual(self.row.price.GetText(), localeInfo.NumberToString(5000))
        (x, y) = self.row.sellerName.GetLocalPosition()
        self.assertEqual(self.row.messageSellerButton.GetLocalPosition(),
                         (x + self.row.sellerName.GetTextSize()[0] + 10, y))
        self.row.Setup(record(is_auction=True))
        self.assertEqual(self.row.itemName.GetText(), "Sword " + localeInfo.ZUBSHOP_SEARCH_SHOP_ITEM_NAME_AUCTION)
        self.assertFalse(self.row.buyButton.IsShow())
        self.row.SetAvailable()
        self.assertFalse(self.row.buyButton.IsShow())
        self.row._OnClickOpenSellingBoardButton()
        self.assertEqual(self.sent("SendAuctionOpenAuction"), [(7,)])

    def test_buying_asks_then_sends(self):
        self.row.Setup(record(count=5))
        self.row._OnClickBuyButton()
        question = self.row.questionDialog
        self.assertIn("Sword(5)", question.textLine.GetText())
        self.row._OnAcceptBuyItemQuestion()
        self.assertEqual(self.sent("SendBuyItem"), [(7, 1, 5000)])
        self.assertFalse(question.IsShow())

    def test_offer_limits(self):
        cases = (("3000", None), ("2999",
                                  localeInfo.ZUBSHOP_SHOP_GUEST_OFFER_MUST_BE_HIGHER_THAN_PCT_OF_PRICE.format(30)),
                 ("10000", localeInfo.ZUBSHOP_SHOP_GUEST_OFFER_MUST_BE_LOWER_THAN_PRICE),
                 ("abc", localeInfo.ZUBSHOP_BUSINESS_INVALID_ITEM_PRICE),
                 ("9999", None))
        self.row.Setup(record(price=10000))
        with overridden(player, GetElk=lambda: 9000):
            for typed, refusal in cases:
                with self.subTest(typed=typed):
                    self.row._OnClickOfferButton()
                    self.row.moneyInputDialog.SetValue(typed)
                    before = len(self.sent("SendOfferCreate"))
                    self.row._OnAcceptMakeOfferInput()
                    if refusal is None and int(typed) <= 9000:
                        self.assertEqual(self.sent("SendOfferCreate")[-1], (7, 1, int(typed)))
                    elif refusal is None:
                        self.assertEqual(self.popupText(self.row), localeInfo.ZUBSHOP_SHOP_GUEST_OFFER_NOT_ENOUGH_MONEY)
                        self.assertEqual(len(self.sent("SendOfferCreate")), before)
                    else:
                        self.assertEqual(self.popupText(self.row), refusal)
                        self.assertEqual(len(self.sent("SendOfferCreate")), before)

    def test_a_cheap_listing_takes_no_offer(self):
        self.row.Setup(record(price=9999))
        self.row._OnClickOfferButton()
        self.assertFalse(hasattr(self.row, "moneyInputDialog"))
        self.assertEqual(self.popupText(self.row), localeInfo.ZUBSHOP_SHOP_GUEST_MAKE_OFFER_ITEM_PRICE_TOO_LOW)

    def test_open_shop_and_whisper_go_to_the_board(self):
        self.row.Setup(record(price=700))
        self.row._OnClickOpenSellingBoardButton()
        self.row._OnClickMessageSeller()
        self.assertEqual(self.owner.calls, [("RequestOpenSellerShop", 7, SWORD, 1, 700), ("OpenWhisper", "Seller")])


class ComboBoxTest(Case):
    def makeCombo(self, items):
        combo = self.make(uizubshop.ZubrakShopComboBox)
        combo.SetItems(items)
        return combo

    def test_an_empty_list(self):
        combo = self.makeCombo([])
        self.assertEqual(combo.GetHeight(), 0)
        self.assertFalse(combo.scrollbar.IsShow())
        self.assertFalse(any(view.IsShow() for view in combo.views))

    def test_scrolling_by_wheel_and_bar(self):
        combo = self.makeCombo([str(i) for i in range(12)])
        self.assertEqual(combo._LastScrollIndex(), 7)
        for _ in range(10):
            self.assertTrue(combo._MouseWheelScrollView(-1))
        self.assertEqual(combo.scrollIndex, 7)
        with overridden(combo.scrollbar, GetPos=lambda: 0.5):
            combo._ScrollView()
        self.assertEqual(combo.scrollIndex, 4)
        self.assertEqual(combo.views[0].ButtonText.GetText(), "4")

    def test_a_short_list_shows_every_entry_and_ignores_the_wheel(self):
        combo = self.makeCombo(["a", "b", "c", "d", "e"])
        self.assertFalse(combo.scrollbar.IsShow())
        self.assertTrue(combo._MouseWheelScrollView(-1))
        self.assertEqual(combo.scrollIndex, 0)

    def test_choosing_closes_then_reports(self):
        combo = self.makeCombo(["a", "b"])
        chosen = []
        combo.SetSelectItemEvent(lambda index, text: chosen.append((index, text, combo.IsShow())))
        combo.Open()
        combo.SelectItem(1)
        self.assertEqual(chosen, [(1, "b", False)])
        self.assertEqual(combo.GetSelectedItem(), 1)
        combo.SetItems(["x", "y", "z"])
        self.assertEqual(combo.GetSelectedItem(), 1)
        self.assertTrue(combo.IsMe(combo))
        self.assertTrue(combo.IsMe(uizubshop.proxy(combo)))


class CheckBoxTest(Case):
    def test_states(self):
        box = self.make(uizubshop.ZubshopCheckBox)
        events = []
        box.SetCheckEvent(lambda: events.append(box.IsChecked()))
        self.assertEqual((box.IsChecked(), box.IsEnabled()), (False, False))
        box.Check()
        self.assertEqual((box.IsChecked(), events), (False, [False]))
        box.Enable()
        box.Check()
        self.assertTrue(box.IsChecked())
        box.Disable()
        self.assertTrue(box.IsChecked())
        box.Uncheck()
        self.assertFalse(box.IsChecked())
        box.Enable()
        box.Check(0)
        self.assertTrue(box.IsChecked())
        self.assertEqual(events, [False, True, False])

    def test_layout_follows_label_and_images(self):
        box = self.make(uizubshop.ZubshopCheckBox)
        box.SetImages("base.png", "checked.png")
        box.SetText("Sort")
        width = box.text.GetWidth()
        self.assertEqual(box.base.GetLocalPosition(), (width + 5, 0))
        self.assertEqual(box.GetWidth(), width + 5 + max(box.base.GetWidth(), box.checked.GetWidth()))
        box.SetText("Sort by price, cheapest first")
        self.assertGreater(box.text.GetWidth(), width)
        self.assertEqual(box.base.GetLocalPosition(), (box.text.GetWidth() + 5, 0))


class HistoryBoardTest(Case):
    def history(self, datetime, name="Sword", **extra):
        entry = {"name": name, "count": 2, "datetime": datetime, "type": 0, "subtype": 0, "price_min": 0,
                 "price_max": 0, "level_min": 0, "level_max": 0, "attrs": [(0, 0)] * 5, "sash": 0, "alchemy": 0}
        entry.update(extra)
        return entry

    def test_newest_first_and_replay(self):
        board = self.make(uizubshop.ZubrakHistoryFilterBoard)
        owner = gx.RecordingStandIn()
        board.SetSearchShopBoard(owner)
        board.SetFilters([self.history(1, "old"), self.history(5, "new"), self.history(5, "new too")])
        self.assertEqual([entry["name"] for entry in board.filters], ["new", "new too", "old"])
        self.assertEqual(board.views[0].whatText.GetText(), localeInfo.ZUBSHOP_SEARCH_SHOP_HISTORY_WHAT_FORMAT.format(
            "new", 2))
        board.Open()
        board._OnClickSearchOnHistoryElement(board.views[2])
        self.assertEqual(owner.named("HistoryRedoSearch"), [(board.filters[2],)])
        self.assertFalse(board.IsShow())
        board.SetFilters([])
        self.assertTrue(board.emptyHeader.IsShow())

    def test_the_filter_tooltip_names_every_set_filter(self):
        board = self.make(uizubshop.ZubrakHistoryFilterBoard)
        view = board.views[0]
        lines = []
        tooltip = view.GetToolTip()
        with overridden(tooltip, AutoAppendTextLine=lambda text, *args: lines.append(text),
                        AppendAttributes=lambda attrs: lines.append("attrs")):
            view.Setup(self.history(1, type=0, subtype=3, price_min=1, price_max=2500000))
            view._ShowToolTip()
        self.assertEqual(lines, [localeInfo.ZUBSHOP_SEARCH_SHOP_HISTORY_WHAT_FORMAT.format("Sword", 2),
                                 localeInfo.ZUBSHOP_SEARCH_SHOP_ITEM_PRICE_MIN_HEADER + ": 1",
                                 localeInfo.ZUBSHOP_SEARCH_SHOP_ITEM_PRICE_MAX_HEADER + ": 2.500.000", "attrs"])


class GuestBoardTest(Case):
    def setUp(self):
        Case.setUp(self)
        self.board = self.make(uizubshop.ZubrakShopGuestBoard)

    def test_pages_locks_and_counts(self):
        items = [record(id=1, cell=0, count=1), record(id=2, cell=1, vnum=POTION, count=2), record(id=3, cell=151)]
        self.board.Open(shop(items, lock=140))
        self.assertTrue(self.board.IsShow())
        self.assertEqual(self.board.GetWidth(), 505)
        self.assertEqual([i for i, lock in enumerate(self.board.lockedCells) if lock.IsShow()], list(range(140, 150)))
        self.board._OnSelectPage(1)
        self.assertTrue(all(lock.IsShow() for lock in self.board.lockedCells))
        self.assertEqual(self.board._LocalToGlobalSlot(1), 151)
        self.assertTrue(self.board._OnScrollMouseWheel(-1))
        self.assertEqual(self.board.selectedPage, 2)
        self.board._OnScrollMouseWheel(-1)
        self.assertEqual(self.board.selectedPage, 2)
        self.board._OnScrollMouseWheel(1)
        self.assertEqual(self.board.selectedPage, 1)
        self.board.Open(shop(items))
        self.assertEqual(self.board.selectedPage, 1)

    def test_counts_and_the_first_page_after_a_closed_board(self):
        placed = []
        realSetItemSlot = self.board.slotWindow.SetItemSlot
        items = [record(id=1, cell=0, count=1), record(id=2, cell=1, vnum=POTION, count=2)]
        with overridden(self.board.slotWindow, SetItemSlot=lambda *args: (placed.append(args), realSetItemSlot(*args))):
            self.board.Open(shop(items))
        self.assertEqual(placed[-2:], [(0, SWORD, 0), (1, POTION, 2)])
        self.board._OnSelectPage(2)
        self.board.Close()
        self.board.Open(shop(items))
        self.assertEqual(self.board.selectedPage, 0)

    def test_marks_follow_the_shown_page(self):
        activated = []
        with overridden(self.board.slotWindow, ActivateSlot=lambda slot, *colour: activated.append((slot, colour))):
            self.board.Open(shop([record(id=1, cell=3, price=5000), record(id=2, cell=153, price=5000),
                                  record(id=3, cell=4, price=10)]))
            self.board.MarkItems(SWORD, 1, 5000)
            self.assertEqual(activated, [(3, (0.4, 0.4, 0.1))])
            del activated[:]
            self.board._OnSelectPage(1)
            self.assertEqual(activated, [(3, (0.4, 0.4, 0.1))])

    def test_plain_ctrl_and_shift_clicks(self):
        self.board.Open(shop([record(id=1, cell=0, price=1000000), record(id=2, cell=2, price=1000000),
                              record(id=3, cell=152, price=1000000), record(id=4, cell=4, price=999)]))
        with keys():
            self.board._OnClickItemSlot(0)
        self.board._OnAcceptBuyItemQuestion()
        self.assertEqual(self.sent("SendBuyItem"), [(3, 1, 1000000)])
        with keys(ctrl=True, shift=True):
            self.board._OnClickItemSlot(0)
        self.board._OnAcceptBuyAllQuestion()
        self.assertEqual(sorted(self.sent("SendBuyItem")[1:]), [(3, 1, 1000000), (3, 2, 1000000), (3, 3, 1000000)])
        with keys(shift=True), overridden(player, GetElk=lambda: 10 ** 9):
            self.board._OnClickItemSlot(0)
            for typed, refusal in (("300000", None), ("299999", "pct"), ("1000000", "lower")):
                self.board._OnClickItemSlot(0)
                self.board.moneyInputDialog.SetValue(typed)
                self.assertTrue(self.board._OnAcceptMakeOfferInput())
                if refusal is None:
                    self.assertEqual(self.sent("SendOfferCreate")[-1], (3, 1, 300000))
            self.assertEqual(len(self.sent("SendOfferCreate")), 1)
            self.board._OnClickItemSlot(4)
            self.assertEqual(self.popupText(self.board), localeInfo.ZUBSHOP_SHOP_GUEST_MAKE_OFFER_ITEM_PRICE_TOO_LOW)

    def test_without_the_pro_switch_control_adds_nothing_to_a_click(self):
        self.board.Open(shop([record(id=1, cell=0, price=1000000)]))
        with overridden(app, EXTEND_ZUBSHOP_PRO=0):
            with keys(ctrl=True):
                self.board._OnClickItemSlot(0)
            self.assertEqual(self.board.buyItemInfo, (3, 1, 1000000))
            with keys(ctrl=True, shift=True):
                self.board._OnClickItemSlot(0)
            self.assertEqual(self.board.offerInfo, (1, 1000000, 0))
        self.assertFalse(hasattr(self.board, "buyAllInfo"))

    def test_an_empty_cell_does_nothing(self):
        self.board.Open(shop([]))
        self.board._OnClickItemSlot(7)
        self.board._ShowToolTipOnItemSlot(7)
        self.assertFalse(hasattr(self.board, "questionDialog"))

    def test_the_tooltip_lines(self):
        self.board.Open(shop([record(cell=0, vnum=POTION, price=0, priceavg=0)]))
        lines = []
        tooltip = self.board.GetToolTip()
        with overridden(tooltip, AppendTextLine=lambda text, *args: lines.append(text),
                        AppendPrice=lambda price: lines.append(("price", price))):
            self.board._ShowToolTipOnItemSlot(0)
        self.assertEqual(lines[-4:], [localeInfo.ZUBSHOP_ULTIMATE_PRICE_AVERAGE_NOT_AVAILABLE,
                                      localeInfo.ZUBSHOP_SHOP_GUEST_BUY_ITEM_TOOLTIP,
                                      localeInfo.ZUBSHOP_PRO_SHOP_GUEST_BUY_ALL_ITEM_TOOLTIP,
                                      localeInfo.ZUBSHOP_SHOP_GUEST_OFFER_ITEM_TOOLTIP])
        self.assertNotIn(("price", 0), lines)

    def test_expiry_of_this_shop_closes_it(self):
        self.board.Open(shop([record()], id=3))
        self.board.CheckExpiring(4)
        self.assertTrue(self.board.IsShow())
        self.board.CheckExpiring(3)
        self.assertFalse(self.board.IsShow())
        self.assertEqual(self.sent("SendCloseShopGuestBoard"), [()])
        self.assertEqual(self.popupText(self.board), localeInfo.ZUBSHOP_SHOP_GUEST_EXPIRED)

    def test_remote_price_changes_and_removals_reach_the_next_purchase(self):
        self.board.Open(shop([record(id=1, cell=0), record(id=2, cell=1), record(id=3, cell=2)]))
        self.board.EditItem(2, {"price": 7000})
        self.board.EditItem(9, {"price": 1})
        self.board.ShopGuestRemoveItem(9)
        self.assertEqual([(cell, data["price"]) for cell, data in sorted(self.board.shopInfo["items"].items())],
                         [(0, 5000), (1, 7000), (2, 5000)])
        self.board.ShopGuestRemoveItem(3)
        self.assertEqual(sorted(self.board.shopInfo["items"]), [0, 1])
        with keys(ctrl=True):
            self.board._OnClickItemSlot(0)
        self.board._OnAcceptBuyAllQuestion()
        self.assertEqual(self.sent("SendBuyItem"), [(3, 1, 5000)])
        with keys():
            self.board._OnClickItemSlot(1)
        self.board._OnAcceptBuyItemQuestion()
        self.assertEqual(self.sent("SendBuyItem")[-1], (3, 2, 7000))

    def test_remote_changes_before_any_shop_do_nothing(self):
        self.board.ShopGuestRemoveItem(1)
        self.board.EditItem(1, {"price": 3})
        self.board.CheckExpiring(1)
        self.assertFalse(self.board.IsShow())
        self.assertFalse(getattr(self.board, "shopInfo", None))
        self.assertEqual(self.sent(), [])
        self.assertIsNone(self.popupText(self.board))


class AuctionBoardsTest(Case):
    def test_minimum_raise(self):
        board = self.make(uizubshop.ZubrakAuctionGuestBoard)
        for offers, minimum in (((), 5000), ((999,), 1999), ((1000,), 1100), ((1001,), 1101), ((12345, 10), 13579)):
            board.Open(auction([offer(price, i) for i, price in enumerate(offers)]))
            self.assertEqual(board.minRaise, minimum)

    def test_offers_newest_first_and_scrolling(self):
        board = self.make(uizubshop.ZubrakAuctionGuestBoard)
        board.Open(auction([offer(100 + i, i, "B%d" % i) for i in range(7)]))
        self.assertTrue(board.offerScrollbar.IsShow())
        self.assertEqual(board.offerViews[0].nameText.GetText(), "1. B6")
        with overridden(board.offerScrollbar, GetPos=lambda: 1.0):
            board._RefreshOffers()
        self.assertEqual(board.offerViews[0].nameText.GetText(), "2. B5")
        board.Open(auction([offer(1, 1), offer(2, 2)]))
        self.assertFalse(board.offerViews[2].IsShow())
        self.assertTrue(board._MouseWheelScrollOffers(-1))

    def test_both_boards_show_the_item_and_the_time_left_and_refill_a_shown_board_in_place(self):
        for boardClass, show in ((uizubshop.ZubrakAuctionGuestBoard, "Open"),
                                 (uizubshop.ZubrakShopAuctionOwnerBoard, "Setup")):
            board = self.make(boardClass)
            raised, placed = [], []
            realSetItemSlot = board.slot.SetItemSlot
            with self.subTest(board=boardClass.__name__), \
                    overridden(board, SetTop=lambda: raised.append(True)), \
                    overridden(board.slot, SetItemSlot=lambda *args: (placed.append(args), realSetItemSlot(*args))):
                for data, cells, shownCount in ((auction(vnum=POTION, count=1, duration=90), 1, 0),
                                                (auction(vnum=SWORD, count=2, duration=30), 2, 2)):
                    getattr(board, show)(data)
                    self.assertEqual(board.durationText.GetText(), localeInfo.SecondToDHM(data["duration"] * 60))
                    self.assertEqual(board.slot.GetSlotCount(), cells)
                    self.assertEqual(placed[-1], (0, data["vnum"], shownCount))
                self.assertTrue(board.IsShow())
                self.assertEqual(raised, [True])

    def test_six_offers_fill_the_rows_without_a_scroll_bar(self):
        for boardClass, show in ((uizubshop.ZubrakAuctionGuestBoard, "Open"),
                                 (uizubshop.ZubrakShopAuctionOwnerBoard, "Setup")):
            board = self.make(boardClass)
            with self.subTest(board=boardClass.__name__):
                getattr(board, show)(auction([offer(100 + i, i, "B%d" % i) for i in range(6)]))
                self.assertFalse(board.offerScrollbar.IsShow())
                self.assertEqual([view.nameText.GetText() for view in board.offerViews],
                                 ["%d. B%d" % (i + 1, 5 - i) for i in range(6)])
                self.assertTrue(all(view.IsShow() for view in board.offerViews))
                self.assertTrue(board._MouseWheelScrollOffers(-1))
                self.assertEqual(board.offerViews[0].nameText.GetText(), "1. B5")

    def test_a_record_without_the_owner_name_stops_the_guest_board_after_the_time_left(self):
        board = self.make(uizubshop.ZubrakAuctionGuestBoard)
        data = auction(duration=30)
        del data["ownername"]
        with self.assertRaises(KeyError):
            board.Open(data)
        self.assertEqual(board.durationText.GetText(), localeInfo.SecondToDHM(1800))
        self.assertFalse(board.IsShow())

    def test_raising_checks_minimum_and_money(self):
        board = self.make(uizubshop.ZubrakAuctionGuestBoard)
        board.Open(auction(price=5000))
        with overridden(player, GetElk=lambda: 6000):
            for typed, refusal in (("4999", localeInfo.ZUBSHOP_AUCTION_GUEST_MIN_RAISE_REQUIRED),
                                   ("6001", localeInfo.ZUBSHOP_AUCTION_GUEST_NOT_ENOUGH_MONEY), ("6000", None)):
                board._OnClickRaiseAuction()
                board.moneyInputDialog.SetValue(typed)
                board._OnAcceptRaiseAuctionInput()
                if refusal:
                    self.assertEqual(self.popupText(board), refusal)
        self.assertEqual(self.sent("SendAuctionAddOffer"), [(9, 6000)])
        board.Close()
        self.assertEqual(self.sent("SendAuctionExitFrom"), [(9,)])

    def test_the_list_asks_and_shows_the_answer(self):
        board = self.make(uizubshop.ZubrakAuctionListBoard)
        self.assertEqual((board.GetWidth(), board.GetHeight()), (385, 507))
        board.Toggle()
        self.assertEqual(self.sent("SendAuctionListRequest"), [()])
        self.assertFalse(board.IsShow())
        board.SetAuctions([])
        self.assertTrue(board.IsShow())
        self.assertTrue(board.emptyHeader.IsShow())
        board.SetAuctions([record(id=i, is_auction=True) for i in range(5)])
        self.assertTrue(board.elementScrollbar.IsShow())
        board.Toggle()
        self.assertFalse(board.IsShow())
        self.assertEqual(len(self.sent("SendAuctionListRequest")), 1)


class ChequeOffersTest(Case):
    """With the second currency on, an offer's cheques reach the engine's one-amount offer
    requests as their worth in zave."""

    def setUp(self):
        Case.setUp(self)
        wallet = type("Wallet", (), {"GetElk": staticmethod(lambda: 10 ** 9), "GetCheque": staticmethod(lambda: 5),
                                     "__getattr__": lambda self, name: getattr(player, name)})()
        for patch in (overridden(uizubshop, ENABLE_CHEQUE_SYSTEM=1, player=wallet),
                      overridden(uizubshop.uicommon, MoneyInputDialog=MoneyInput)):
            patch.__enter__()
            self.addCleanup(patch.__exit__, None, None, None)

    def offer(self, window, accept, zave, cheques):
        window.moneyInputDialog.SetValue(zave)
        window.moneyInputDialog.SetCheque(cheques)
        accept()
        self.assertIsNone(self.popupText(window))

    def test_each_offer_goes_as_one_amount(self):
        row = self.make(uizubshop.ZubrakSearchShopItem)
        row.Setup(record(price=10 ** 9))
        row._OnClickOfferButton()
        self.offer(row, row._OnAcceptMakeOfferInput, "", "5")
        guest = self.make(uizubshop.ZubrakShopGuestBoard)
        guest.Open(shop([record(id=1, cell=0, price=10 ** 9)]))
        with keys(shift=True):
            guest._OnClickItemSlot(0)
        self.offer(guest, guest._OnAcceptMakeOfferInput, "20000", "3")
        auctions = self.make(uizubshop.ZubrakAuctionGuestBoard)
        auctions.Open(auction(price=5000))
        auctions._OnClickRaiseAuction()
        self.offer(auctions, auctions._OnAcceptRaiseAuctionInput, "", "1")
        self.assertEqual(self.sent("SendOfferCreate"), [(7, 1, 500000000), (3, 1, 300020000)])
        self.assertEqual(self.sent("SendAuctionAddOffer"), [(9, 100000000)])


def notification(type, datetime=1000, who="Other", what=SWORD, format="1500000", seen=False):
    return {"id": 1, "type": type, "who": who, "what": what, "format": format, "datetime": datetime, "seen": seen}


class NotificationTest(Case):
    def test_each_kind_fills_its_text_in_its_order(self):
        view = self.make(uizubshop.ZubrakShopNotificationView)
        money = localeInfo.NumberToMoneyString(1500000)
        cases = ((0, localeInfo.ZUBSHOP_PRO_NOTIFICATION_SELLER_SOLD_ITEM.format("Sword", money)),
                 (2, localeInfo.ZUBSHOP_PRO_NOTIFICATION_SELLER_SHOP_EXPIRED),
                 (6, localeInfo.ZUBSHOP_PRO_NOTIFICATION_SELLER_AUCTION_SOLD.format("Sword", "Other", money)),
                 (8, localeInfo.ZUBSHOP_PRO_NOTIFICATION_BUYER_OFFER_DENIED.format(money, "Sword")),
                 (11, localeInfo.ZUBSHOP_PRO_NOTIFICATION_BUYER_AUCTION_BUY.format("Sword", money)),
                 (13, localeInfo.ZUBSHOP_PRO_NOTIFICATION_BUYER_AUCTION_LOST.format("Other", "Sword", money)),
                 (14, localeInfo.ZUBSHOP_ULTIMATE_NOTIFICATION_SELLER_DECORATION_EXPIRED))
        for kind, text in cases:
            with self.subTest(kind=kind):
                view.Setup(notification(kind))
                self.assertEqual(view.whatText.GetText(), text)
        view.Setup(notification(1, what=0))
        self.assertEqual(view.whatText.GetText(),
                         localeInfo.ZUBSHOP_PRO_NOTIFICATION_SELLER_NEW_OFFER_ON_ITEM.format(""))

    def test_an_unknown_kind_keeps_the_text_and_updates_the_mark(self):
        view = self.make(uizubshop.ZubrakShopNotificationView)
        view.Setup(notification(2, seen=False))
        self.assertTrue(view._ExclamationMark.IsShow())
        view.Setup(notification(99, seen=True))
        self.assertEqual(view.whatText.GetText(), localeInfo.ZUBSHOP_PRO_NOTIFICATION_SELLER_SHOP_EXPIRED)
        self.assertFalse(view._ExclamationMark.IsShow())

    def test_an_amount_that_is_no_decimal_number_ends_the_setup_and_keeps_the_row(self):
        view = self.make(uizubshop.ZubrakShopNotificationView)
        view.Setup(notification(2, datetime=1000, seen=True))
        shown = (view.whatText.GetText(), view.datetimeText.GetText())
        for kind, format, cheques in ((6, "1_500", 0), (8, "12k", 0), (0, "1_500", 0), (0, "2500|0_3", 1),
                                      (9, "25|3", 1)):
            with self.subTest(kind=kind, format=format), overridden(uizubshop, ENABLE_CHEQUE_SYSTEM=cheques):
                with self.assertRaises(ValueError):
                    view.Setup(notification(kind, format=format, datetime=5 * 10 ** 8, seen=False))
                self.assertEqual((view.whatText.GetText(), view.datetimeText.GetText()), shown)
                self.assertFalse(getattr(view, "_ExclamationMark", None) and view._ExclamationMark.IsShow())

    def test_an_empty_answer_shows_the_cache_and_registers_nothing(self):
        board = self.make(uizubshop.ZubrakShopNotificationBoard)
        for cached, headerShown in (([], True), ([notification(2, datetime=500, seen=True)], False)):
            with self.subTest(cached=len(cached)), overridden(self.requests, GetNotifications=lambda: list(cached)):
                board.SetNotifications([])
                self.assertTrue(board.IsShow())
                self.assertEqual(bool(board.emptyHeader.IsShow()), headerShown)
                self.assertEqual(board.notifications, cached)
        self.assertEqual(self.requests.called("RegisterNotification"), [])

    def test_twelve_notifications_fill_ten_rows_and_scroll(self):
        board = self.make(uizubshop.ZubrakShopNotificationBoard)
        with overridden(self.requests, GetNotifications=lambda: []):
            board.SetNotifications([notification(2, datetime=100 + i) for i in range(12)])
        self.assertTrue(all(view.IsShow() for view in board.views))
        self.assertTrue(board.elementScrollbar.IsShow())
        self.assertEqual([view.data["datetime"] for view in board.views], list(range(111, 101, -1)))

    def test_sale_price_with_cheques(self):
        view = self.make(uizubshop.ZubrakShopNotificationView)
        with overridden(uizubshop, ENABLE_CHEQUE_SYSTEM=1), \
                overridden(localeInfo, NumberToCheque=lambda n: "%d cheques" % n):
            for format, price in (("0|3", "3 cheques"), ("2500|0", localeInfo.NumberToMoneyString(2500)),
                                  ("2500|3", localeInfo.NumberToMoneyString(2500) + ", 3 cheques"), ("0|0", ""),
                                  ("2500", localeInfo.NumberToMoneyString(2500))):
                view.Setup(notification(0, format=format))
                self.assertEqual(view.whatText.GetText(),
                                 localeInfo.ZUBSHOP_PRO_NOTIFICATION_SELLER_SOLD_ITEM.format("Sword", price))

    def test_the_board_merges_cache_and_answer_newest_first(self):
        board = self.make(uizubshop.ZubrakShopNotificationBoard)
        self.assertEqual(self.requests.called("LoadNotifications"), [()])
        board.Toggle()
        self.assertEqual(self.sent("SendNotificationListRequest"), [()])
        self.assertFalse(board.IsShow())
        cached = [notification(2, datetime=500, seen=True)]
        with overridden(self.requests, GetNotifications=lambda: list(cached)):
            board.SetNotifications([notification(3, datetime=500), notification(4, datetime=900)])
        self.assertEqual([(entry["type"], entry["datetime"]) for entry in board.notifications],
                         [(4, 900), (2, 500), (3, 500)])
        self.assertEqual([args[-1] for args in self.requests.called("RegisterNotification")], [False, True])
        self.assertTrue(board.IsShow())
        self.assertFalse(board.views[3].IsShow())
        board.Toggle()
        self.assertFalse(board.IsShow())
        self.assertEqual(self.sent("SendNotificationListClose"), [()])

    def test_the_counter_badge(self):
        badge = self.make(uizubshop.ZubrakShopCounter)
        for count, text, shown in ((1, "1", True), (9, "9", True), (10, "9+", True), (250, "9+", True),
                                   (0, "9+", False)):
            badge.SetCounter(count)
            self.assertEqual((badge.counter.GetText(), bool(badge.IsShow())), (text, shown))


class Inventory(object):
    """Stands in for the player module's view of the inventory: cell -> (vnum, count)."""

    def __init__(self, cells):
        self.cells = dict(cells)
        self.refreshed = 0

    def __getattr__(self, name):
        return getattr(player, name)

    def GetItemIndex(self, window, cell):
        return self.cells.get(cell, (0, 0))[0]

    def GetItemCount(self, window, cell):
        return self.cells.get(cell, (0, 0))[1]

    def GetItemVarekSocket(self, window, cell, index):
        return 0

    def GetItemAttribute(self, window, cell, index):
        return (0, 0)

    def RefreshInventory(self):
        self.refreshed += 1


class Mouse(object):
    """Stands in for the mouse controller carrying one object."""

    def __init__(self, attached=None):
        self.attached = attached

    def AttachObject(self, owner, slotType, slotNumber, itemIndex, count):
        self.attached = (slotType, itemIndex, slotNumber)

    def isAttached(self):
        return self.attached is not None

    def GetAttachedType(self):
        return self.attached[0]

    def GetAttachedItemIndex(self):
        return self.attached[1]

    def GetAttachedSlotNumber(self):
        return self.attached[2]

    def DeattachObject(self):
        self.attached = None


class CreateAuctionTest(Case):
    def setUp(self):
        Case.setUp(self)
        self.inventory = Inventory({4: (SWORD, 1), 5: (POTION, 2), 6: (BOUND, 1)})
        patch = overridden(uizubshop, player=self.inventory)
        patch.__enter__()
        self.addCleanup(patch.__exit__, None, None, None)
        self.dialog = self.make(uizubshop.ZubrakCreateAuctionDialog)

    def test_layout(self):
        self.assertEqual((self.dialog.GetWidth(), self.dialog.GetHeight()), (145, 191))
        self.assertEqual(self.dialog.slot.GetLocalPosition(), (57, 42))
        self.assertEqual(self.dialog.proceedButton.GetLocalPosition(), (21, 151))

    def test_an_item_is_put_up_with_a_starting_price(self):
        dialog = self.dialog
        dialog.Open()
        dialog.InsertItemInSlot(1, 5)
        self.assertEqual(dialog._InsertedItem, (1, 5))
        dialog._OnClickCreateAuction()
        self.assertEqual(self.sent("SendPriceAverageRequest")[0], (POTION, 2))
        for typed in ("1.5k", ""):
            dialog._OnClickCreateAuction()
            dialog.moneyInputDialog.SetValue(typed)
            self.assertIsNone(dialog._OnAcceptStartingPriceInput())
            self.assertEqual(self.popupText(dialog), localeInfo.ZUBSHOP_BUSINESS_INVALID_ITEM_PRICE)
        dialog._OnClickCreateAuction()
        dialog.moneyInputDialog.SetValue("10K")
        self.assertTrue(dialog._OnAcceptStartingPriceInput())
        self.assertEqual(self.sent("SendAuctionCreate"), [(1, 5, 10000)])
        self.assertFalse(dialog.IsShow())
        dialog.Open()
        self.assertIsNone(dialog._InsertedItem)

    def test_the_inventory_hands_over_items_and_a_later_one_replaces_the_first(self):
        dialog = self.dialog
        dialog.Open()
        placed = []
        realSetItemSlot = dialog.slot.SetItemSlot
        with overridden(dialog.slot, SetItemSlot=lambda *args: (placed.append(args), realSetItemSlot(*args))):
            dialog.InsertItemInSlot(1, 4)
            dialog.InsertItemInSlot(1, 5)
            dialog.InsertItemInSlot(1, 6)
        self.assertEqual(placed, [(0, SWORD, 0), (0, POTION, 2)])
        self.assertEqual(self.popupText(dialog), localeInfo.ZUBSHOP_BUSINESS_CANNOT_SELL_ITEM)
        self.assertEqual(dialog._InsertedItem, (1, 5))

    def test_without_an_item_the_price_input_asks_for_no_average_and_sends_nothing(self):
        dialog = self.dialog
        dialog.Open()
        dialog._OnClickCreateAuction()
        self.assertEqual(self.sent("SendPriceAverageRequest"), [])
        dialog.moneyInputDialog.SetValue("5000")
        self.assertIsNone(dialog._OnAcceptStartingPriceInput())
        self.assertIsNone(self.popupText(dialog))
        self.assertFalse(dialog.moneyInputDialog.IsShow())
        self.assertTrue(dialog.IsShow())
        self.assertEqual(self.sent("SendAuctionCreate"), [])

    def test_a_price_beyond_64_bits_is_refused(self):
        self.dialog.Open()
        self.dialog.InsertItemInSlot(1, 4)
        self.dialog._OnClickCreateAuction()
        self.dialog.moneyInputDialog.SetValue(str(2 ** 63))
        self.assertIsNone(self.dialog._OnAcceptStartingPriceInput())
        self.assertEqual(self.sent("SendAuctionCreate"), [])

    def test_dropping_takes_inventory_items_only(self):
        dialog = self.dialog
        dialog.Open()
        for carried, chosen in (((player.SLOT_TYPE_OFFLINESHOP, SWORD, 4), None),
                                ((player.SLOT_TYPE_INVENTORY, player.ITEM_MONEY, 0), None),
                                ((player.SLOT_TYPE_INVENTORY, SWORD, 4), (player.SlotTypeToInvenType(
                                    player.SLOT_TYPE_INVENTORY), 4))):
            controller = Mouse(carried)
            with overridden(uizubshop.mouse, mouseController=controller):
                dialog._OnClickEmptySlot(1)
            self.assertIsNone(controller.attached)
            self.assertEqual(dialog._InsertedItem, chosen)
        controller = Mouse((player.SLOT_TYPE_INVENTORY, POTION, 5))
        with overridden(uizubshop.mouse, mouseController=controller):
            dialog._OnClickEmptySlot(0)
        self.assertIsNotNone(controller.attached)

    def test_a_change_of_the_inventory_cell_empties_the_dialog(self):
        self.dialog.Open()
        self.dialog.InsertItemInSlot(1, 5)
        self.dialog.OnUpdate()
        self.assertIsNotNone(self.dialog._InsertedItem)
        self.inventory.cells[5] = (POTION, 1)
        self.dialog.OnUpdate()
        self.assertIsNone(self.dialog._InsertedItem)


class AuctionOwnerTest(Case):
    def test_cancel_only_without_offers(self):
        board = self.make(uizubshop.ZubrakShopAuctionOwnerBoard)
        board.Toggle()
        self.assertEqual(self.sent("SendMyAuctionOpen"), [()])
        board.Setup(auction([offer(12345, 1)]))
        self.assertTrue(board.IsShow())
        self.assertEqual(board.minRaise, 13579)
        board._OnClickCancelAuction()
        self.assertEqual(self.popupText(board), localeInfo.ZUBSHOP_AUCTION_CANNOT_CANCEL)
        board.Setup(auction())
        self.assertEqual(board.minRaise, 5000)
        board._OnClickCancelAuction()
        board._OnAcceptCancelAuction()
        self.assertEqual([call[0] for call in self.sent()], ["SendMyAuctionOpen", "SendMyAuctionCancel",
                                                             "SendMyAuctionClose"])
        self.assertFalse(board.IsShow())


def offerRecord(id, datetime, incoming=True, price=7000):
    return {"name": "Owner", "id": id, "buyer_name": "Buyer", "ownerid": 9, "itemid": 1, "price": price,
            "notified": False, "accepted": False, "item": record(count=5), "incoming": incoming,
            "datetime": datetime}


class OwnerListsTest(Case):
    def test_offers_newest_first_with_their_actions(self):
        board = self.make(uizubshop.ZubrakShopOffersBoard)
        self.assertEqual((board.GetWidth(), board.GetHeight()), (385, 393))
        board.Toggle()
        self.assertEqual(self.sent("SendOfferListRequest"), [()])
        board.SetOffers([offerRecord(1, 10), offerRecord(2, 30, incoming=False), offerRecord(3, 20)])
        self.assertTrue(board.IsShow())
        (outgoing, incoming, _) = board.views
        self.assertEqual(outgoing.data["id"], 2)
        self.assertFalse(outgoing.acceptOfferButton.IsShow())
        self.assertEqual(outgoing.cancelOfferButton.GetLocalPosition(), (261, 84))
        self.assertEqual(outgoing.sellerName.GetText(), "Owner")
        self.assertEqual(incoming.sellerName.GetText(), "Buyer")
        self.assertEqual(incoming.cancelOfferButton.ButtonText.GetText(),
                         localeInfo.ZUBSHOP_OFFER_LIST_DENY_OFFER_BUTTON_TEXT)
        incoming._OnClickAcceptOffer()
        incoming._OnAcceptOffer()
        outgoing._OnClickCancelButton()
        outgoing._OnCancelOffer()
        self.assertEqual(self.sent()[1:], [("SendOfferAccept", (3,)), ("SendOfferCancel", (2, 9))])
        board.Toggle()
        self.assertEqual(self.sent("SendOffersListClose"), [()])

    def test_the_list_window_by_scroll_position(self):
        board = self.make(uizubshop.ZubrakShopOffersBoard)
        board.SetOffers([offerRecord(i, 100 - i) for i in range(10)])
        for pos, first in ((0.5, 3), (0.99, 6), (1.0, 7)):
            with overridden(board.elementScrollbar, GetPos=lambda pos=pos: pos):
                board._RefreshElements()
            self.assertEqual(board.views[0].data["id"], first)
        board.SetOffers([offerRecord(1, 1)])
        self.assertFalse(board.elementScrollbar.IsShow())
        self.assertFalse(board.views[1].IsShow())

    def test_the_safebox_pages_and_claims(self):
        board = self.make(uizubshop.ZubrakShopSafeboxBoard)
        board.Open()
        board.Open()
        self.assertEqual(self.sent("SendSafeboxOpen"), [(), ()])
        board.Setup(2 ** 64 - 1, [record(id=1, cell=0), record(id=2, cell=99), record(id=3, cell=99)])
        self.assertTrue(board.IsShow())
        self.assertEqual(board.moneyText.GetText(), localeInfo.NumberToString(2 ** 64 - 1))
        self.assertEqual(board.items[99]["id"], 3)
        board.Open()
        self.assertEqual(len(self.sent("SendSafeboxOpen")), 2)
        board._OnSelectPage(1)
        board._OnClickItemSlot(0)
        self.assertEqual(self.sent("SendSafeboxGetItem"), [(3,)])
        board.AddItem(record(id=4, cell=0))
        board.RemoveItem(99)
        board.RemoveItem(3)
        self.assertEqual(sorted(board.items), [0])
        board._OnClickClaimMoneyButton()
        self.assertEqual(self.sent("SendSafeboxGetValutes"), [()])
        board.Close()
        self.assertFalse(board.IsShow())
        self.assertEqual(self.sent("SendSafeboxClose"), [()])

    def test_claim_all_stops_after_151_requests(self):
        board = self.make(uizubshop.ZubrakShopSafeboxBoard)
        for stored, sent in ((200, 151), (10, 10)):
            board.Setup(0, [record(id=i, cell=i) for i in range(stored)])
            before = len(self.sent("SendSafeboxGetItem"))
            board._OnClickClaimAllItemsButton()
            board._OnAcceptClaimAllItemsQuestion()
            self.assertEqual(len(self.sent("SendSafeboxGetItem")) - before, sent)


class BusinessBoardTest(Case):
    def setUp(self):
        Case.setUp(self)
        self.inventory = Inventory({4: (SWORD, 1), 5: (POTION, 2), 6: (BOUND, 1)})
        self.inventory.GetElk = lambda: self.money
        self.money = 10 ** 7
        self.mouse = Mouse()
        patches = [overridden(uizubshop, player=self.inventory), overridden(app, GetTime=lambda: self.now),
                   overridden(uizubshop.mouse, mouseController=self.mouse)]
        self.now = 100.0
        for patch in patches:
            patch.__enter__()
            self.addCleanup(patch.__exit__, None, None, None)
        self.board = uizubshop.ZubrakShopBusinessBoard()
        self.addCleanup(lambda: self.board.Destroy())

    def openShop(self, items, duration=60, lock=150, decoration=0):
        self.board.OpenShopOwner({"duration": duration, "lock": lock, "items": items, "decoration": decoration,
                                  "decoration_time": 30})

    def test_construction_registers_and_links(self):
        board = self.board
        self.assertIs(zubshop.GetBusinessBoard(), board)
        self.assertEqual((board.GetWidth(), board.GetHeight()), (555, 402))
        self.assertIsInstance(board.safeboxBoard, uizubshop.ZubrakShopSafeboxBoard)
        self.assertIsInstance(board.auctionBoard, uizubshop.ZubrakShopAuctionOwnerBoard)
        self.assertIsInstance(board.offersBoard, uizubshop.ZubrakShopOffersBoard)
        self.assertIsInstance(board.notificationBoard, uizubshop.ZubrakShopNotificationBoard)
        self.assertEqual(board.safeboxItemCounter.GetLocalPosition(), (25, 0))
        self.assertFalse(board.IsCreatingAuction())

    def test_a_destroyed_board_collected_late_leaves_its_successor_registered(self):
        old = self.board
        old.Destroy()
        self.assertIsNone(zubshop.GetBusinessBoard())
        successor = uizubshop.ZubrakShopBusinessBoard()
        self.board = successor
        old.Destroy()
        self.assertIs(zubshop.GetBusinessBoard(), successor)
        del old
        gc.collect()
        self.assertIs(zubshop.GetBusinessBoard(), successor)

    def test_the_engine_hands_an_inventory_item_to_the_registered_board(self):
        self.openShop([])
        with overridden(self.requests, GetItemPriceCache=lambda *key: {"value": 900}):
            zubshop.AddItemOnShop(1, 4)
        self.assertEqual(self.sent("SendAddItem"), [(1, 4, 0, 900)])

    def test_opening_answers(self):
        board = self.board
        board.Open()
        self.assertEqual(self.sent("SendOpenShopOwner"), [()])
        self.assertFalse(board.IsShow())
        self.assertTrue(board.isBusinessOpen)
        self.openShop([record(id=1, cell=0), record(id=2, cell=1, vnum=POTION, count=2)], duration=1, lock=100)
        self.assertTrue(board.IsShow())
        self.assertEqual(board.durationText.GetText(), localeInfo.SecondToDHM(60))
        self.assertFalse(board.durationExpiredIcon.IsShow())
        self.assertTrue(board.durationIncreaseButton.IsShow())
        self.assertEqual(board.decorationTime.GetText(), localeInfo.ZUBSHOP_NO_KASHMIR)
        self.assertEqual([i for i, lock in enumerate(board.lockedCells) if lock.IsShow()], list(range(100, 150)))
        self.openShop([], duration=0)
        self.assertEqual(board.durationText.GetText(), localeInfo.ZUBSHOP_BUSINESS_SHOP_EXPIRED_DURATION)
        self.assertTrue(board.durationExpiredIcon.IsShow())
        board.Close()
        self.assertEqual((board.IsShow(), board.isBusinessOpen), (False, False))
        self.assertEqual(self.sent("SendCloseMyShopBoard"), [()])

    def test_an_owner_without_a_shop_cannot_add_items(self):
        self.board.OpenShopOwnerEmpty()
        self.assertTrue(self.board.IsShow())
        self.assertEqual(self.board.shopInfo["lock"], 150)
        self.board.InsertItemInSlot(1, 4)
        self.assertEqual(self.popupText(self.board), localeInfo.ZUBSHOP_BUSINESS_CANNOT_SELL_ITEM_EXPIRED_SHOP)
        self.assertEqual(self.sent("SendAddItem"), [])

    def test_adding_an_item_asks_for_its_price_and_remembers_it(self):
        self.openShop([record(id=1, cell=0)])
        with overridden(self.requests, GetItemPriceCache=lambda *key: None):
            self.board.InsertItemInSlot(1, 5, 3)
        self.assertEqual(self.sent("SendPriceAverageRequest"), [(POTION, 2)])
        self.board.moneyInputDialog.SetValue("2k")
        self.assertTrue(self.board._OnAcceptInsertingItemPrice())
        self.assertEqual(self.sent("SendAddItem"), [(1, 5, 3, 2000)])
        (vnum, hash, count) = self.board.priceCacheInfo
        self.assertIn((vnum, hash, count, 2000), self.requests.called("RegisterItemPriceCache"))
        self.board.InsertItemInSlot(1, 5, 0)
        self.assertEqual(self.board.insertingPriceInfo, (3, 1, 5))
        self.assertEqual(len(self.sent("SendPriceAverageRequest")), 1)

    def test_a_full_shop_has_no_room(self):
        full = [record(id=i, cell=i, vnum=POTION) for i in range(450)]
        self.openShop(full, lock=450)
        self.board.InsertItemInSlot(1, 5)
        self.assertEqual(self.popupText(self.board), localeInfo.ZUBSHOP_BUSINESS_CANNOT_SELL_ITEM_NO_SPACE)

    def test_price_changes_one_and_all_similar(self):
        self.openShop([record(id=1, cell=0, price=500, hash=7), record(id=2, cell=1, price=600, hash=7),
                       record(id=3, cell=2, price=800, hash=8)])
        with keys(shift=True):
            self.board._OnClickItemSlot(0)
        self.board.moneyInputDialog.SetValue("500")
        self.board._OnAcceptEditingItemPrice()
        self.assertEqual(self.sent("SendEditItem"), [(1, 500)])
        with keys(ctrl=True):
            self.board._OnClickItemSlot(0)
        self.assertEqual(self.board.editedMarkedTime, -1)
        self.board.moneyInputDialog.SetValue("500")
        self.board._OnAcceptEditingItemPrice()
        self.assertEqual(self.sent("SendEditItem")[1:], [(2, 500)])
        self.assertEqual(self.board.editedMarkedInfo, (SWORD, 1, 7, 500))
        self.assertEqual(self.board.editedMarkedTime, 120.0)
        self.now = 121.0
        self.board.OnUpdate()
        self.assertIsNone(self.board.editedMarkedInfo)

    def test_removing_one_and_all_of_a_kind(self):
        self.openShop([record(id=1, cell=0), record(id=2, cell=1, price=9), record(id=3, cell=2, vnum=POTION)])
        self.board._OnRightClickItemSlot(2)
        self.assertEqual(self.sent("SendRemoveItem"), [(3,)])
        with keys(ctrl=True):
            self.board._OnRightClickItemSlot(0)
        self.assertEqual(sorted(self.board.removingItemList), [0, 1])
        self.board._OnAcceptRemoveAllSimilarItems()
        self.assertEqual(self.sent("SendRemoveItem")[1:], [(1,), (2,)])
        self.board.OnUpdate()
        self.assertEqual(self.board.removingItemList, [])
        with keys():
            self.board._OnClickItemSlot(2)
        self.assertEqual(self.mouse.attached, (player.SLOT_TYPE_OFFLINESHOP, POTION, 2))
        self.board._OnClickEmptySlot(9)
        self.assertEqual(self.sent("SendShopMoveItem"), [(2, 9)])
        self.board.ShopOwnerRemoveItem(1)
        self.board.ShopOwnerEditItem(2, {"price": 44})
        self.assertEqual(self.board.shopInfo["items"][1]["price"], 44)
        self.assertNotIn(0, self.board.shopInfo["items"])

    def test_drops_on_empty_cells(self):
        self.openShop([record(id=1, cell=0)])
        self.board._OnSelectPage(1)
        window = player.SlotTypeToInvenType(player.SLOT_TYPE_INVENTORY)
        checked = []
        cache = {}
        with overridden(self.requests, CheckShopSpace=lambda *args: checked.append(args) or True,
                        GetItemPriceCache=lambda *key: cache.get("entry")):
            self.mouse.attached = (player.SLOT_TYPE_INVENTORY, player.ITEM_MONEY, 0)
            self.board._OnClickEmptySlot(5)
            self.mouse.attached = (player.SLOT_TYPE_UPGRADE_INVENTORY, SWORD, 4)
            with overridden(app, QEL_ENABLE_SPECIAL_STORAGE=0):
                self.board._OnClickEmptySlot(5)
            self.assertEqual((self.mouse.attached, checked), (None, []))
            self.mouse.attached = (player.SLOT_TYPE_INVENTORY, SWORD, 4)
            self.board._OnClickEmptySlot(3)
            self.assertEqual(checked[-1][1:3], (SWORD, 153))
            self.board.moneyInputDialog.SetValue("1k")
            self.board._OnAcceptInsertingItemPrice()
            cache["entry"] = {"value": 900}
            self.mouse.attached = (player.SLOT_TYPE_INVENTORY, SWORD, 4)
            self.board._OnClickEmptySlot(7)
        self.assertEqual(self.sent("SendAddItem"), [(window, 4, 153, 1000)])
        self.assertEqual(self.board.moneyInputDialog.GetText(), "900")
        self.assertEqual(self.board.insertingPriceInfo, (157, window, 4))

    def test_shift_wins_over_control_on_an_item(self):
        self.openShop([record(id=1, cell=0, hash=7), record(id=2, cell=1, hash=7)])
        with overridden(self.requests, GetItemPriceCache=lambda *key: None), keys(ctrl=True, shift=True):
            self.board._OnClickItemSlot(0)
        self.assertFalse(self.board.insertingPriceAllSimilar)
        self.assertIsNone(self.board.editedMarkedInfo)

    def test_marks_follow_the_shown_page_and_the_price(self):
        self.openShop([record(id=1, cell=0, hash=7, price=5000), record(id=2, cell=1, hash=7, price=6000),
                       record(id=3, cell=150, hash=7, price=5000)], lock=450)
        activated = []
        with overridden(self.board.slotWindow, ActivateSlot=lambda slot, *colour: activated.append((slot, colour))):
            for price, marked in ((None, [0, 1]), (5000, [0])):
                del activated[:]
                self.board.SetEditedMarkedSlotInfo(SWORD, 1, 7, (0.7, 0.7, 0.7), infinite=1, price=price)
                self.assertEqual([slot for slot, _ in activated], marked)
            self.board.editedMarkedInfo = None
            self.board.AppendRemovingItemSlot(150)
            self.board.AppendRemovingItemSlot(150)
            del activated[:]
            self.board._RefreshItems()
            self.assertEqual(activated, [])
            self.board._OnSelectPage(1)
            self.assertEqual(activated, [(0, (0.5, 0.1, 0.1))])

    def test_shop_wide_actions_check_money_first(self):
        self.openShop([])
        self.money = 99999
        self.board._OnClickDurationIncreaseButton()
        self.assertEqual(self.popupText(self.board), localeInfo.ZUBSHOP_BUSINESS_INCREASE_DURATION_NO_MONEY)
        self.money = 100000
        self.board._OnClickDurationIncreaseButton()
        self.board._OnIncreaseDurationQuestionAccept()
        self.money = 1000000
        self.board._OnClickMoveShopButton()
        self.board._OnAcceptMoveShopQuestion()
        self.board._OnClickCancelShopButton()
        self.board._OnAcceptCancelShopQuestion()
        self.assertEqual([call[0] for call in self.sent()],
                         ["SendShopCreate", "SendMoveShopEntity", "SendForceCloseShop"])

    def test_the_create_auction_question_opens_one_dialog(self):
        self.openShop([])
        self.board.OpenCreateAuctionQuestion()
        self.board._OnAcceptCreateAuctionQuestion()
        dialog = self.board.createAuctionDialog
        self.assertTrue(self.board.IsCreatingAuction())
        dialog.Close()
        self.assertFalse(self.board.IsCreatingAuction())
        self.board._OnAcceptCreateAuctionQuestion()
        self.assertIs(self.board.createAuctionDialog, dialog)
        self.board.AuctionInsertItemInSlot(1, 4)
        self.assertEqual(dialog._InsertedItem, (1, 4))

    def test_forwarded_answers_and_server_popups(self):
        board = self.board
        board.SetPriceAverage(5)
        board.SetSafeboxCounter(3)
        board.SetNotificationCounter(12)
        self.assertEqual(board.notificationCounter.counter.GetText(), "9+")
        board.SetOffers([offerRecord(1, 1)])
        self.assertTrue(board.offersBoard.IsShow())
        board.SetupSafebox(7, [])
        self.assertTrue(board.safeboxBoard.IsShow())
        board.SetupAcutionOwner(auction())
        self.assertTrue(board.auctionBoard.IsShow())
        for message, shown in (("ZUBSHOP_AUCTION_CANNOT_CANCEL", localeInfo.ZUBSHOP_AUCTION_CANNOT_CANCEL),
                               ("Plain words", "Plain words"), ("NumberToString", "NumberToString")):
            board.ServerPopupMessage(message)
            self.assertEqual(self.popupText(board), shown)


class ChequeOwnerPricesTest(Case):
    """With the second currency on, the owner's prices reach the engine's one-amount item
    requests and its price cache as their worth in zave, as the offers do."""

    AMOUNT = 2 * uizubshop.ZAVE_PER_CHEQUE + 5000

    def setUp(self):
        Case.setUp(self)
        patches = [overridden(uizubshop, ENABLE_CHEQUE_SYSTEM=1, player=Inventory({4: (SWORD, 1), 5: (POTION, 2)})),
                   overridden(uizubshop.uicommon, MoneyInputDialog=MoneyInput),
                   overridden(uizubshop.mouse, mouseController=Mouse()), overridden(app, GetTime=lambda: 100.0)]
        for patch in patches:
            patch.__enter__()
            self.addCleanup(patch.__exit__, None, None, None)
        self.board = self.make(uizubshop.ZubrakShopBusinessBoard)

    def openShop(self, items):
        self.board.OpenShopOwner({"duration": 60, "lock": 150, "items": items, "decoration": 0,
                                  "decoration_time": 30})

    def enterPrice(self, accept, zave="5000", cheques="2"):
        self.board.moneyInputDialog.SetValue(zave)
        self.board.moneyInputDialog.SetCheque(cheques)
        self.assertTrue(accept())
        self.assertIsNone(self.popupText(self.board))

    def test_an_added_item_goes_as_one_amount_and_is_cached_so(self):
        self.openShop([])
        with overridden(self.requests, GetItemPriceCache=lambda *key: None):
            self.board.InsertItemInSlot(1, 5, 3)
        self.enterPrice(self.board._OnAcceptInsertingItemPrice)
        (vnum, hash, count) = self.board.priceCacheInfo
        self.assertEqual(self.requests.called("RegisterItemPriceCache"), [(vnum, hash, count, self.AMOUNT)])
        with overridden(self.requests, GetItemPriceCache=lambda *key: {"value": self.AMOUNT}):
            self.board.InsertItemInSlot(1, 4)
        self.assertEqual(self.sent("SendAddItem"), [(1, 5, 3, self.AMOUNT), (1, 4, 0, self.AMOUNT)])

    def test_price_changes_go_as_one_amount(self):
        self.openShop([record(id=1, cell=0, price=500, hash=7), record(id=2, cell=1, price=self.AMOUNT, hash=7),
                       record(id=3, cell=2, price=600, hash=7)])
        with overridden(self.requests, GetItemPriceCache=lambda *key: None):
            with keys(shift=True):
                self.board._OnClickItemSlot(0)
            self.enterPrice(self.board._OnAcceptEditingItemPrice)
            with keys(ctrl=True):
                self.board._OnClickItemSlot(0)
            self.enterPrice(self.board._OnAcceptEditingItemPrice)
        # The item already at the new worth gets no request; the marks follow the worth.
        self.assertEqual(self.sent("SendEditItem"), [(1, self.AMOUNT), (1, self.AMOUNT), (3, self.AMOUNT)])
        self.assertEqual(self.board.editedMarkedInfo, (SWORD, 1, 7, self.AMOUNT))
        self.assertEqual(self.requests.called("RegisterItemPriceCache"), [(SWORD, 7, 1, self.AMOUNT)] * 2)


class DecorationBoardTest(Case):
    def test_choosing_and_applying_a_decoration(self):
        board = uizubshop.ZubrakShopSkinBoard()
        self.assertIs(zubshop.GetShopSkinBoard(), board)
        board.Open()
        self.assertEqual(len(board.views), 7)
        self.assertFalse(board.elementScrollbar.IsShow())
        self.assertEqual(board.views[0].button.ButtonText.GetText(),
                         "|cFFFFFF99|h" + localeInfo.ZUBSHOP_ULTIMATE_SHOP_SKIN_NAME.format(1) + "|r")
        board._OnClickView(uizubshop.proxy(board.views[3]))
        self.assertEqual(board.selected, 3)
        self.assertEqual(board.elements[0], (0, localeInfo.ZUBSHOP_ULTIMATE_SHOP_SKIN_NAME.format(1)))
        board._OnClickAcceptButton()
        board._OnAcceptSkinUsageQuestion()
        self.assertFalse(board.IsShow())
        self.assertEqual(self.sent("SendShopDecorationUse"), [(4,)])
        board._OnClickView(uizubshop.proxy(board.views[5]))
        board.Open()
        self.assertEqual(board.selected, 0)
        board.Destroy()
        self.assertIsNone(zubshop.GetShopSkinBoard())


@contextlib.contextmanager
def premiumModule():
    """The module body run anew with the premium search switched on (the sort-by-price methods
    exist only then); the module imported before comes back afterwards."""
    names = [name for name in sys.modules if name.lower() == "uizubshop"]
    saved = {name: sys.modules.pop(name) for name in names}
    try:
        with overridden(app, QEL_ZUBSHOP_SEARCH_PREMIUM=1):
            yield importlib.import_module("uizubshop")
    finally:
        for name in [name for name in sys.modules if name.lower() == "uizubshop"]:
            del sys.modules[name]
        sys.modules.update(saved)


class PremiumSearchTest(Case):
    def test_without_premium_the_board_is_reduced_and_a_gained_premium_rebuilds_it(self):
        interface = gx.StandInInterface()
        with premiumModule() as module, overridden(module.constInfo, premiumTicaretCami=0,
                                                   GetInterfaceInstance=lambda: interface):
            board = module.ZubrakSearchShopBoard()
            self.addCleanup(board.Destroy)
            self.assertEqual((board.GetWidth(), board.GetHeight()), (233, 246))
            self.assertFalse(board.historyButton.IsShow())
            self.assertTrue(board.NewBackground.IsShow())
            board.Open()
            self.assertTrue(board.IsShow())
            self.assertTrue(board._IsRandomFilling)
            board.OnUpdate()
            self.assertEqual(interface.named("RefreshZubrakBoard"), [])
            module.constInfo.premiumTicaretCami = 1
            board.OnUpdate()
            self.assertEqual(interface.named("RefreshZubrakBoard"), [()])

    def test_sorting_by_price_and_back_to_the_arrival_order(self):
        with premiumModule() as module, overridden(module.constInfo, premiumTicaretCami=1):
            board = module.ZubrakSearchShopBoard()
            self.addCleanup(board.Destroy)
            box = board.sortByPriceCheckbox
            self.assertFalse(box.IsShow())
            hits = [record(id=1, price=5, cheque=1), record(id=2, price=uizubshop.ZAVE_PER_CHEQUE - 1),
                    record(id=3, price=7), record(id=4, price=7)]
            board.ActiveSortByPriceFeature()
            self.assertTrue(box.IsChecked())
            board.SetSearchResultItems(list(hits))
            arrival = [entry["id"] for entry in board.shuffleItem]
            order = [entry["id"] for entry in board.items]
            self.assertEqual(order[2:], [2, 1])
            self.assertEqual(order[:2], [i for i in arrival if i in (3, 4)])
            box.Uncheck()
            self.assertEqual([entry["id"] for entry in board.items], arrival)
            board.DeactiveSortByPriceFeature()
            self.assertFalse(box.IsEnabled())
            self.assertEqual(self.popupText(board), localeInfo.ZUBSHOP_ULTIMATE_SORT_BY_PRICE_PREMIUM_FEATURE)


if __name__ == "__main__":
    unittest.main()
