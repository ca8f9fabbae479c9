"""The item shop window over the real window manager, item table and the sample data set's
shop pictures, with its requests and chat lines recorded: construction with every child bound,
opening with its request intervals, the loading indicator, the coin count, the category menu,
the main page and its order, the search, the item cards with their prices, timers and buy
flow, the item refresh and the purchase log."""
import os
import struct
import unittest

import ime
import imetest
import item
import wndMgr

import configfixture
import gamedatafixture as gd
import sysdialogfixture as sx
from bootstrapfixture import SAMPLE
from gamefixture import RecordingStandIn
from uifixture import ui, overridden, workingFolder

import localeInfo
import uiItemShopNew as shop

_LOADED_FOR_ITS_BODY = (configfixture,)

POTION = 27001
BIG_POTION = 27002
SWORD = 11
NOW = 1700000000


def stackable(record):
    record = bytearray(record)
    struct.pack_into("<I", record, 114, struct.unpack_from("<I", record, 114)[0] | item.ITEM_FLAG_STACKABLE)
    return bytes(record)


def setUpModule():
    global _folder
    _folder = workingFolder()
    _folder.__enter__()
    sx.startDevice()
    for name, data in SAMPLE.itemshop_samples.pictures().items():
        name = name.lower()
        os.makedirs(os.path.dirname(name), exist_ok=True)
        with open(name, "wb") as stream:
            stream.write(data)
    gd.loadItems([stackable(gd.itemRecord(POTION, "Red POTION")), stackable(gd.itemRecord(
        BIG_POTION, "Big Potion", size=2)), gd.itemRecord(SWORD, "Sword", item.ITEM_TYPE_WEAPON, size=3)])
    ime.Enable()


def tearDownModule():
    ime.Disable()
    sx.stopDevice()
    _folder.__exit__(None, None, None)


def entry(itemID, vnum=POTION, price=100, discount=0, offerTime=0, top=-1, added=0, stock=5000, cashOnly=0):
    return [itemID, vnum, price, discount, offerTime, top, added, 0, stock, cashOnly]


def click(widget, *extra):
    if isinstance(widget, ui.Button):
        widget.eventFunc(*widget.eventArgs)
    else:
        widget.eventFunc["mouse_click"](*widget.eventArgs["mouse_click"])


def hover(widget, event="MOUSE_OVER_IN"):
    widget.eventDict[event](*widget.argDict[event])


class ShopTestCase(unittest.TestCase):
    def setUp(self):
        self.now = NOW
        self.appTime = 100.0
        self.net = RecordingStandIn()
        self.chat = RecordingStandIn(CHAT_TYPE_INFO=shop.chat.CHAT_TYPE_INFO)
        self.contexts = [sx.pictures(),
                         overridden(shop.app, GetGlobalTimeStamp=lambda: self.now, GetTime=lambda: self.appTime,
                                    QEL_ENABLE_ANIMATED_WINDOW=0),
                         overridden(shop, net=self.net, chat=self.chat)]
        for context in self.contexts:
            context.__enter__()
        shop.ItemShopClear(-1)
        shop.LAST_BUY_TIME = 0
        self.window = shop.ItemShopWindow()

    def tearDown(self):
        self.window.Close()
        self.window.Destroy()
        self.window = None
        shop.ItemShopClear(-1)
        shop.ItemShopLogClear()
        for _ in range(4):
            wndMgr.KillFocus()
        for context in reversed(self.contexts):
            context.__exit__(None, None, None)

    def sent(self):
        return [call[1] for call in self.net.calls if call[0] == "SendChatPacket"]

    def chatLines(self):
        return [call[1:] for call in self.chat.calls if call[0] == "AppendChat"]

    def feed(self, *entries, category=1, sub=0):
        for values in entries:
            shop.ItemShopAppendItem(category, sub, *values)

    def rows(self):
        return self.window.children["itemListBox"].GetItems()

    def cards(self):
        return [window for row in self.rows() for window in row.children if isinstance(window, shop.ItemShopItem)]


class ConstructionTest(ShopTestCase):
    KEYS = ("boardImage", "closeBtn", "leftDragonCoinImage", "dragonCoinText", "mpCoinText", "homePage",
            "purchasesBtn", "hotItemsBtn", "offersBtn", "buyCoinBtn", "itemSearchBg", "itemSearch", "itemSearchText",
            "categoryScrollBar", "categoryListBox", "itemScrollBar", "itemListBox", "PurchasesScrollBar",
            "PurchasesListBox", "LoadingImage", "LoadingImageRotation")

    def test_a_new_window_is_hidden_centred_and_as_large_as_its_board(self):
        window = self.window
        self.assertEqual(sorted(window.children), sorted(self.KEYS))
        self.assertFalse(window.IsShow())
        self.assertEqual((window.GetWidth(), window.GetHeight()), (985, 540))
        self.assertEqual(window.GetLocalPosition(), ((wndMgr.GetScreenWidth() - 985) // 2,
                                                     (wndMgr.GetScreenHeight() - 540) // 2))
        for key in ("PurchasesListBox", "PurchasesScrollBar", "LoadingImage"):
            self.assertFalse(window.children[key].IsShow(), key)
        self.assertTrue(window.children["itemListBox"].IsShow())

    def test_the_window_lies_wholly_on_the_default_1024_by_768_screen(self):
        size = (wndMgr.GetScreenWidth(), wndMgr.GetScreenHeight())
        wndMgr.SetScreenSize(1024, 768)
        try:
            self.window.SetCenterPosition()
            x, y = self.window.GetLocalPosition()
            self.assertGreaterEqual(min(x, y), 0)
            self.assertLessEqual(x + self.window.GetWidth(), 1024)
            self.assertLessEqual(y + self.window.GetHeight(), 768)
        finally:
            wndMgr.SetScreenSize(*size)

    def test_the_header_buttons_follow_the_home_buttons_width_with_centred_captions(self):
        children = self.window.children
        width = children["homePage"].GetWidth()
        keys = ("homePage", "purchasesBtn", "hotItemsBtn", "offersBtn", "buyCoinBtn")
        self.assertEqual([children[key].GetLocalPosition() for key in keys],
                         [(180 + index * (width + 7), 12) for index in range(5)])
        self.assertEqual([children[key].multiText.GetLocalPosition() for key in keys],
                         [(children[key].GetWidth() // 2, 10) for key in keys])
        self.assertEqual(children["homePage"].multiText.children[0].GetText(), localeInfo.ITEMSHOP_HOME)
        self.assertEqual(children["closeBtn"].GetLocalPosition(), (985 - children["closeBtn"].GetWidth() - 5, 5))
        self.assertEqual(children["dragonCoinText"].GetText(), "0 |cffF8BE47" + localeInfo.ITEMSHOP_PRICE_NEW_TEXT)
        self.assertIs(children["itemSearch"].backText, children["itemSearchText"])

    def test_the_category_menu_follows_the_table_one_pixel_up(self):
        entries = self.window.children["categoryListBox"].GetItems()
        self.assertEqual([entry.categoryIndex for entry in entries], [0, 1, 2, 3, 4, 7, 5, 6])
        self.assertEqual([entry.GetLocalPosition()[1] for entry in entries], [57 * index - 1 for index in range(8)])
        self.assertEqual(entries[5].categoryText.children[0].GetText(), localeInfo.CATEGORY_7_NAME)

    def test_destroy_empties_the_log_and_resets_only_its_own_fields(self):
        shop.ItemShopAppendLog("2024-01-02 03:04:05", 1, "a", "ip", 1, 1, 1)
        self.window.lastOpenTime = 5
        self.window.nextRefreshCoinTime = 9
        self.window.Destroy()
        self.window.Destroy()
        self.assertEqual((shop.playerLog, self.window.children, self.window.lastOpenTime,
                          self.window.nextRefreshCoinTime), ([], {}, 5, 0))


class ClickTest(ShopTestCase):
    def test_clicks_through_the_window_manager_reach_the_header_and_the_cards(self):
        self.feed(entry(1, top=2), entry(2))
        self.window.Open()
        self.window.SetTop()
        children = self.window.children
        sx.clickAt(children["hotItemsBtn"], 10, 10)
        self.assertEqual([card.data[0] for card in self.cards()], [1])
        card = self.cards()[0]
        sx.clickAt(card.childrenImages["buyButton"], 10, 10)
        self.assertTrue(shop.buyQuestionDialog.IsShow())
        sx.clickAt(shop.buyQuestionDialog.children["yesBtn"], 10, 10)
        self.assertEqual(self.sent()[-1], "/ishop buy 1 1 1")
        sx.clickAt(children["closeBtn"], 5, 5)
        self.assertFalse(self.window.IsShow())


class OpeningTest(ShopTestCase):
    def test_the_first_opening_asks_for_the_catalogue_and_the_coins(self):
        self.window.Open()
        self.assertEqual(self.sent(), ["/ishop data -1", "/do_refresh_coin"])
        self.assertTrue(self.window.IsShow())
        self.assertTrue(self.window.children["LoadingImage"].IsShow())

    def test_an_opening_within_the_interval_while_the_catalogue_is_empty_is_refused(self):
        self.window.Open()
        self.window.Close()
        self.now += 1
        self.window.Open()
        self.assertFalse(self.window.IsShow())
        self.assertEqual(self.chatLines(), [(shop.chat.CHAT_TYPE_INFO, localeInfo.COOLDOWN_TEXT % 1)])
        self.assertEqual(self.sent(), ["/ishop data -1", "/do_refresh_coin"])

    def test_a_held_catalogue_is_not_asked_for_again_and_coins_at_most_every_three_seconds(self):
        self.window.Open()
        shop.ItemShopClear(7)
        self.feed(entry(1))
        del self.net.calls[:]
        for (seconds, sent) in ((2.0, []), (1.0, []), (0.5, ["/do_refresh_coin"])):
            self.appTime += seconds
            self.window.Open()
            self.assertEqual(self.sent(), sent)
        self.assertEqual(self.chatLines(), [])
        shop.ItemShopClear(-1)
        self.now += 2
        self.window.Open()
        self.assertEqual(self.sent()[-1:], ["/ishop data -1"])

    def test_the_loading_picture_turns_only_while_shown(self):
        self.window.Open()
        self.window.OnUpdate()
        self.window.OnUpdate()
        self.assertEqual(self.window.children["LoadingImageRotation"], 30)
        self.window.CloseLoading()
        self.window.OnUpdate()
        self.assertEqual(self.window.children["LoadingImageRotation"], 30)

    def test_under_the_frame_rate_limit_the_loading_step_follows_the_ratio(self):
        self.window.Open()
        with overridden(shop.app, QEL_ENABLE_FPS_LIMIT=1, GetFPSRatio=lambda: 2.0):
            self.window.OnUpdate()
        self.assertEqual(self.window.children["LoadingImageRotation"], 30.0)

    def test_close_and_escape_take_the_buy_question_with_them(self):
        self.feed(entry(1))
        self.window.LoadFirstOpening()
        click(self.cards()[0].childrenImages["buyButton"])
        self.assertTrue(shop.buyQuestionDialog.IsShow())
        self.window.Show()
        self.window.ShowInfoMessage("first")
        self.window.ShowInfoMessage("second")
        self.assertTrue(self.window.OnPressEscapeKey())
        self.assertIsNone(shop.buyQuestionDialog)
        self.assertFalse(self.window.IsShow())
        self.assertTrue(self.window.infoDialog.IsShow())
        self.assertEqual(self.window.infoDialog.children["infoText"].children[0].GetText(), "second")
        self.assertTrue(self.window.infoDialog.OnPressEscapeKey())
        self.assertFalse(self.window.infoDialog.IsShow())

    def test_the_radio_rule_presses_one_button_and_ignores_positions_past_the_end(self):
        buttons = [RecordingStandIn() for _ in range(3)]
        radio = self.window._ItemShopWindow__ClickRadioButton
        radio(buttons, 3)
        self.assertEqual([standIn.calls for standIn in buttons], [[], [], []])
        radio(buttons, 1)
        self.assertEqual([standIn.calls for standIn in buttons], [[("SetUp",)], [("SetUp",), ("Down",)], [("SetUp",)]])


class CoinTest(ShopTestCase):
    def shown(self):
        return int(self.window.children["dragonCoinText"].GetText().split(" ")[0].replace(".", ""))

    def steps(self, count):
        """The balance after each update; the text shows a balance below 0 as 0."""
        values = []
        for _ in range(count):
            self.window.OnUpdate()
            self.assertEqual(self.shown(), max(self.window.RealMoney, 0))
            values.append(self.window.RealMoney)
        return values

    def test_a_new_balance_is_counted_to_in_fifteen_updates(self):
        cases = ((100, 250, list(range(110, 250, 10)) + [250]),
                 (10, 3, list(range(9, -5, -1)) + [3]),
                 (10, 17, [10] * 14 + [17]))
        for (first, second, shown) in cases:
            with self.subTest(first=first, second=second):
                window = shop.ItemShopWindow()
                self.addCleanup(window.Destroy)
                self.window, old = window, self.window
                self.addCleanup(old.Destroy)
                window.SetDragonCoin(first, 4)
                self.assertEqual(self.shown(), first)
                window.SetDragonCoin(second, 1234)
                self.assertEqual(window.children["mpCoinText"].GetText(),
                                 "1.234 |cffF8BE47" + localeInfo.ITEMSHOP_PRICE_NEW_TEXT_MP)
                self.assertEqual([value for value in self.steps(15)], shown)
                self.assertFalse(window.MoneyFlag)

    def test_a_balance_during_the_count_restarts_it_and_the_shown_one_stops_it(self):
        self.window.SetDragonCoin(100, 0)
        self.window.SetDragonCoin(250, 0)
        self.steps(3)
        self.window.SetDragonCoin(280, 0)
        self.assertEqual((self.window.MoneyRange, self.window.moneySize), (150, 0))
        self.window.SetDragonCoin(self.shown(), 0)
        self.assertFalse(self.window.MoneyFlag)

    def test_the_coin_page_opens_only_a_checked_address(self):
        web = RecordingStandIn()
        errors = []
        with overridden(shop.app, ShowWebPage=web.ShowWebPage, HideWebPage=web.HideWebPage), \
                overridden(shop.dbg, TraceError=errors.append):
            with overridden(shop.constInfo, ITEMSHOP_LINK="https://shop.example/buy"):
                click(self.window.children["buyCoinBtn"])
            with overridden(shop.constInfo, ITEMSHOP_LINK="javascript:alert(1)"):
                click(self.window.children["buyCoinBtn"])
        self.assertEqual(web.calls, [("ShowWebPage", "https://shop.example/buy", (0, 0, 0, 0)), ("HideWebPage",)])
        self.assertEqual(len(errors), 1)

    def test_open_web_keeps_one_page_window(self):
        self.window.OpenWeb("https://shop.example/a")
        first = self.window.children["WebWindow"]
        self.window.OpenWeb("https://shop.example/b")
        self.assertIsNot(self.window.children["WebWindow"], first)
        self.assertIsNone(first.parent)
        self.window.CloseWeb()
        self.assertNotIn("WebWindow", self.window.children)
        self.window.CloseWeb()


class OrderTest(ShopTestCase):
    def ordered(self, *entries):
        return [values[0] for values in self.window.SortList(list(entries))]

    def test_the_shop_order(self):
        cases = (
            ("hot by place, place 0 is not hot", [entry(1, top=0), entry(2, top=5), entry(3, top=1)], [3, 2, 1]),
            ("offers by end, then none, then negative", [entry(1, offerTime=-5), entry(2), entry(3, offerTime=NOW + 50),
                                                         entry(4, offerTime=NOW + 10)], [4, 3, 2, 1]),
            ("discount alone decides, ties keep order", [entry(1, discount=5, added=NOW), entry(2, discount=10),
                                                         entry(3, discount=5)], [2, 1, 3]),
            ("new entries newest first", [entry(1, added=NOW - 100), entry(2, added=NOW - 10)], [2, 1]),
            ("exactly three days old is not new", [entry(2, added=NOW - 259200), entry(1, added=NOW - 259200)], [1, 2]),
            ("identifiers last", [entry(9), entry(4), entry(6)], [4, 6, 9]),
        )
        for (name, entries, order) in cases:
            with self.subTest(name):
                self.assertEqual(self.ordered(*entries), order)

    def test_the_log_order_is_newest_first_and_stable(self):
        shop.playerLog.extend([["a", 10], ["b", 30], ["c", 20], ["d", 30]])
        self.assertEqual([row[0] for row in self.window.SortPurchasesWindow()], ["b", "d", "c", "a"])


class ItemListTest(ShopTestCase):
    def test_the_main_page_puts_the_banner_row_above_the_card_rows(self):
        self.feed(entry(1), entry(2), entry(3), entry(4))
        self.window.LoadFirstOpening()
        rows = self.rows()
        self.assertEqual([row.exPos for row in rows], [(0, 0), (0, 132), (0, 264)])
        self.assertIsInstance(rows[0].children[0], shop.ItemShopBanner)
        self.assertEqual([len(row.children) for row in rows], [1, 3, 1])
        self.assertEqual([card.GetLocalPosition() for card in rows[1].children], [(0, 0), (250, 0), (500, 0)])
        click(rows[0].children[0])
        self.assertEqual((self.window.categoryIndex, self.window.categorySubIndex), (0, 0))
        self.assertEqual(self.rows(), [])

    def test_without_banners_or_with_too_many_the_cards_start_at_the_top(self):
        self.feed(entry(1))
        for banners in ([], [[["slider1.png", "slider1.png"], [0, 0]]] * 4):
            with self.subTest(banners=len(banners)), overridden(shop, eventCategory=banners):
                self.window.LoadFirstOpening()
                self.assertEqual([row.exPos for row in self.rows()], [(0, 0)])

    def test_three_banners_stand_side_by_side_and_swap_their_picture_on_hover(self):
        self.feed(entry(1))
        banners = [[["slider1.png", "slider2.png"], [0, 0]], [["a.png", "b.png"], [1, 2]], [["c.png", "d.png"], [2, 1]]]
        with overridden(shop, eventCategory=banners):
            self.window.LoadFirstOpening()
            row = self.rows()[0]
            self.assertEqual([banner.GetLocalPosition() for banner in row.children], [(0, 0), (250, 0), (500, 0)])
            banner = row.children[1]
            self.assertEqual(banner.bannerIndex, 1)
            hover(banner)
            self.assertEqual(banner.name, "ishop/b.png")
            hover(banner, "MOUSE_OVER_OUT")
            self.assertEqual(banner.name, "ishop/a.png")
            self.assertFalse(banner.OnMouseWheel(120))
            blank = shop.ItemShopBanner()
            blank.LoadData(3)
            self.assertEqual((blank.bannerIndex, blank.childrenImages), (3, {}))
            click(banner)
        self.assertEqual((self.window.categoryIndex, self.window.categorySubIndex), (1, 2))

    def test_the_main_page_lists_hot_offers_and_new_entries_or_else_everything(self):
        self.feed(entry(1), entry(2, top=3), entry(3, discount=5), entry(4, added=NOW - 10), entry(5))
        with overridden(shop, eventCategory=[]):
            self.window.LoadFirstOpening()
            self.assertEqual([card.data[0] for card in self.cards()], [2, 3, 4])
            shop.ItemShopClear(1)
            self.feed(entry(7), entry(6))
            self.feed(entry(6), category=2)
            self.window.LoadFirstOpening()
            self.assertEqual([card.data[0] for card in self.cards()], [6, 6, 7])

    def test_a_category_lists_its_sub_categories_and_a_missing_one_lists_nothing(self):
        self.feed(entry(1), sub=0)
        self.feed(entry(2), entry(3), sub=2)
        self.window.ClickCategory("mouse_click", 1)
        self.assertEqual([card.data[0] for card in self.cards()], [1, 2, 3])
        self.window.ClickCategory("", 1, 2)
        self.assertEqual([card.data[0] for card in self.cards()], [2, 3])
        self.window.ClickCategory("", 1, 5)
        self.assertEqual(self.cards(), [])
        self.window.ClickCategory("mouse_click", 3)
        self.assertEqual(self.cards(), [])

    def test_hovering_a_category_pops_out_its_sub_categories(self):
        entries = self.window.children["categoryListBox"].GetItems()
        with overridden(shop.app, GetCursorPosition=lambda: (0, 0)):
            hover(entries[1])
            popOut = self.window.children["subCategoryBtns"]
            self.assertEqual(len(popOut.children), 9)
            self.assertEqual((popOut.GetWidth(), popOut.GetHeight()), (115, 39 * 9))
            self.assertEqual(popOut.GetLocalPosition()[0], 10 + 150 + 2)
            click(popOut.children[4])
            self.assertEqual((self.window.categoryIndex, self.window.categorySubIndex), (1, 4))
            hover(entries[0])
            self.assertIsNone(self.window.children["subCategoryBtns"])

    def test_offers_and_hot_items(self):
        self.feed(entry(1, discount=5), entry(2, offerTime=NOW + 60), entry(3, top=0), entry(4))
        self.window.OfferItems()
        self.assertEqual([card.data[0] for card in self.cards()], [2, 1])
        self.window.HotItems()
        self.assertEqual([card.data[0] for card in self.cards()], [3])

    def test_the_search_lists_every_matching_listing_and_an_empty_text_returns_to_the_main_page(self):
        self.feed(entry(1, vnum=POTION), entry(2, vnum=SWORD), entry(3, vnum=BIG_POTION))
        self.feed(entry(1, vnum=POTION), sub=3)
        search = self.window.children["itemSearch"]
        self.window.Show()
        search.SetFocus()
        imetest.Type("poT")
        self.assertEqual(sorted(card.data[0] for card in self.cards()), [1, 1, 3])
        self.assertFalse(self.window.children["itemSearchText"].IsShow())
        for _ in range(3):
            imetest.Type("\b")
        search.SetText("")
        self.window._ItemShopWindow__OnValueUpdate()
        self.assertTrue(self.window.children["itemSearchText"].IsShow())
        self.assertIsInstance(self.rows()[0].children[0], shop.ItemShopBanner)


class CardTest(ShopTestCase):
    def card(self, values):
        card = shop.ItemShopItem()
        card.LoadData(values)
        return card

    def priceText(self, card, key="buyBtnText"):
        return card.childrenTextLine[key].children[0].GetText()

    def test_pictures_stand_by_the_items_height(self):
        for (vnum, position) in ((POTION, (25, 38)), (BIG_POTION, (25, 26)), (SWORD, (20, 13))):
            with self.subTest(vnum=vnum):
                self.assertEqual(
                    self.card(entry(1, vnum=vnum)).childrenImages["itemImage"].GetLocalPosition(), position
                )

    def test_the_badge_follows_the_first_rule_that_holds(self):
        cases = ((dict(top=0), "hot.png"), (dict(top=10, discount=5), "hot.png"), (dict(top=11), None),
                 (dict(offerTime=NOW + 5), "offer.png"), (dict(added=NOW - 10), "new.png"),
                 (dict(added=NOW - 259200), None))
        for (fields, picture) in cases:
            with self.subTest(fields=fields):
                card = self.card(entry(1, **fields))
                badge = card.childrenImages.get("typeImage")
                self.assertEqual(badge is not None, picture is not None)

    def test_prices_with_quantity_discount_and_cash_only(self):
        card = self.card(entry(1, price=100))
        with overridden(shop.app, IsPressed=lambda key: False):
            click(card.childrenImages["CountRight"])
            click(card.childrenImages["CountRight"])
        self.assertEqual(card.buyCount, 3)
        self.assertEqual(self.priceText(card), shop._PRICE_FORMAT % "300")
        self.assertEqual(self.priceText(card, "buyBtnText2"), shop._PRICE_FORMAT % "300")
        for (price, discount, shown) in ((1000, 15, "1.000|r/850"), (70, 10, "70|r/62"), (58, 50, "58|r/28"),
                                         (10, 100, "10|r/0")):
            with self.subTest(price=price, discount=discount):
                self.assertEqual(
                    self.priceText(self.card(entry(1, price=price, discount=discount))), "|cffFF7B7B" + shown
                )
        cashOnly = self.card(entry(1, cashOnly=1))
        self.assertIn("buyBtnText", cashOnly.childrenTextLine)
        self.assertNotIn("buyBtnText2", cashOnly.childrenTextLine)
        self.assertNotIn("CountLeft", self.card(entry(1, vnum=SWORD)).childrenImages)

    def test_the_quantity_stays_between_one_and_twenty(self):
        card = self.card(entry(1))
        cases = ((False, 0, 1, 1), (True, 0, 3, 1), (False, 1, 20, 20), (True, 1, 17, 20), (True, 1, 15, 20),
                 (True, 1, 14, 19))
        for (ctrl, side, before, after) in cases:
            with self.subTest(ctrl=ctrl, side=side, before=before):
                card.buyCount = before
                with overridden(shop.app, IsPressed=lambda key: ctrl and key == shop.app.DIK_LCONTROL):
                    card.ClickCount("mouse_click", side)
                self.assertEqual(card.buyCount, after)
                self.assertEqual(card.childrenTextLine["CountText"].GetText(), str(after))

    def test_buy_buttons_by_stock_time_and_cash_only(self):
        cases = ((dict(stock=0), "button_buy_disabled2.png", False, True),
                 (dict(offerTime=NOW - 1, cashOnly=1), "button_buy_disabled2.png", False, True),
                 (dict(cashOnly=1), "buy_0.tga", False, False),
                 (dict(), "buy_0.tga", True, False))
        for (fields, picture, secondClicks, expired) in cases:
            with self.subTest(fields=fields):
                card = self.card(entry(1, **fields))
                first = card.childrenImages["buyButton"]
                second = card.childrenImages["buyButton2"]
                self.assertEqual(first.eventFunc["mouse_click"] is None, expired)
                self.assertEqual(second.eventFunc["mouse_click"] is not None, secondClicks)
                self.assertEqual("MOUSE_OVER_IN" in second.eventDict, not expired)

    def test_the_countdown_and_its_expiry(self):
        card = self.card(entry(1, offerTime=NOW + 90061))
        self.assertEqual(card.FormatTime(90061), "|cffFF7B7B1 %s 1 %s 1 %s 1 %s" % (
            localeInfo.TIME_RED_INFO3, localeInfo.TIME_RED_INFO2, localeInfo.TIME_RED_INFO, localeInfo.TIME_RED_INFO4))
        self.assertEqual(card.FormatTime(59), "|cffFF7B7B0 %s 0 %s 59 %s" % (
            localeInfo.TIME_RED_INFO2, localeInfo.TIME_RED_INFO, localeInfo.TIME_RED_INFO4))
        self.now += 90061
        card.OnUpdate()
        self.assertFalse(card.butButtonSet)
        self.assertIsNotNone(card.childrenImages["buyButton"].eventFunc["mouse_click"])
        self.now += 1
        card.OnUpdate()
        self.assertTrue(card.butButtonSet)
        self.assertIsNone(card.childrenImages["buyButton"].eventFunc["mouse_click"])
        self.assertNotIn("buyBtnText", card.childrenTextLine)
        self.assertNotIn("timeText", self.card(entry(1)).childrenTextLine)

    def test_the_buy_question_and_one_purchase_a_second(self):
        first = self.card(entry(11, price=10, discount=15))
        first.buyCount = 3
        second = self.card(entry(12, price=70, discount=10))
        click(first.childrenImages["buyButton2"])
        text = shop.buyQuestionDialog.children["buyText"]
        self.assertEqual([line.GetText() for line in text.children], [localeInfo.ITEMSHOP_BUY_TEXT_COUNT %
                         ("Red POTION", 3), localeInfo.ITEMSHOP_PRICE_NEW_MP % "25"])
        click(second.childrenImages["buyButton"])
        self.assertEqual([line.GetText() for line in shop.buyQuestionDialog.children["buyText"].children],
                         [localeInfo.ITEMSHOP_BUY_TEXT % "Red POTION", localeInfo.ITEMSHOP_PRICE_NEW % "62"])
        click(shop.buyQuestionDialog.children["yesBtn"])
        self.assertEqual(self.sent(), ["/ishop buy 12 1 1"])
        self.assertIsNone(shop.buyQuestionDialog)
        click(first.childrenImages["buyButton2"])
        click(shop.buyQuestionDialog.children["yesBtn"])
        self.assertEqual(self.chatLines(), [(shop.chat.CHAT_TYPE_INFO, localeInfo.COOLDOWN_TEXT % 1)])
        self.now += 1
        click(shop.buyQuestionDialog.children["yesBtn"])
        self.assertEqual(self.sent(), ["/ishop buy 12 1 1", "/ishop buy 11 3 2"])
        expired = self.card(entry(13, offerTime=NOW))
        self.now = NOW + 5
        expired.ClickBuyBtn("mouse_click")
        self.assertIsNone(shop.buyQuestionDialog)

    def test_the_game_master_item_command(self):
        card = self.card(entry(1, vnum=POTION))
        card.buyCount = 4
        for (gameMaster, sent) in ((False, []), (True, ["/i 27001 4"])):
            with self.subTest(gameMaster=gameMaster), overridden(shop.chr, IsGameMaster=lambda vid: gameMaster):
                del self.net.calls[:]
                self.assertTrue(card.childrenImages["itemImage"].OnMouseLeftButtonDown())
                self.assertEqual(self.sent(), sent)

    def test_an_item_update_reloads_every_card_of_the_entry(self):
        self.feed(entry(5, stock=9), entry(6))
        self.feed(entry(5, stock=9), sub=1)
        self.window.ClickCategory("mouse_click", 1)
        shop.ItemShopUpdateItem(5, POTION, 100, 0, 0, -1, 0, 0, 4)
        self.window.UpdateItem(5, 4)
        stocks = [card.childrenTextLine["maxSelling"].children[0].GetText()
                  for card in self.cards() if card.data[0] == 5]
        self.assertEqual(stocks, [localeInfo.ITEMSHOP_LAST_COUNT % 4] * 2)
        self.window.UpdateItem(404, 1)


class ItemDetailsTest(ShopTestCase):
    def rightClick(self, card, keys, switches, dropInfo=(True, True), canShow=True):
        interface = RecordingStandIn()
        pressed = {shop.app.DIK_LCONTROL: "ctrl" in keys, shop.app.DIK_LALT: "alt" in keys,
                   shop.app.DIK_LSHIFT: "shift" in keys}
        with overridden(shop.app, IsPressed=lambda key: pressed.get(key, False), **switches), \
                overridden(shop.constInfo, GetInterfaceInstance=lambda: interface), \
                overridden(shop.item, HasDropInfo=lambda vnum, isMain: dropInfo[0 if isMain else 1]), \
                overridden(shop, uirendertarget=RecordingStandIn(results={"IsCanShowItems": lambda vnum: canShow})):
            self.assertTrue(card._ItemShopItem__OnChestDropRightClick())
        return interface.calls

    def test_the_right_click_rows_in_their_order(self):
        card = shop.ItemShopItem()
        card.LoadData(entry(1, vnum=POTION))
        on = dict(QEL_ENABLE_RENDER_TARGET_SYSTEM=1, QEL_ENABLE_CHEST_DROP_INFO=1, ENABLE_ZUBSHOP_RENEWAL=1)
        noPreview = dict(on, QEL_ENABLE_RENDER_TARGET_SYSTEM=0)
        cases = (
            ("ctrl alt shift", on, {}, [("OpenRenderTargetWindow", 0, POTION)]),
            ("ctrl alt", noPreview, {}, [("OpenChestDropWindow", POTION, True)]),
            ("alt shift", on, {}, [("InstantSearch", "Red POTION")]),
            ("ctrl alt shift", noPreview, {}, [("OpenChestDropWindow", POTION, False)]),
            ("ctrl alt", on, dict(canShow=False), []),
            ("alt", on, dict(dropInfo=(False, True)), []),
            ("shift", on, {}, []),
        )
        for (keys, switches, extra, calls) in cases:
            with self.subTest(keys=keys, switches=switches, extra=extra):
                self.assertEqual(self.rightClick(card, keys, switches, **extra), calls)
        empty = shop.ItemShopItem()
        self.assertEqual(self.rightClick(empty, "ctrl alt", on), [])

    def test_hovering_the_picture_shows_the_item_with_its_drop_and_game_master_lines(self):
        toolTip = RecordingStandIn(NORMAL_COLOR=7)
        card = shop.ItemShopItem()
        card.LoadData(entry(1, vnum=POTION))
        with overridden(shop.constInfo, GetInterfaceInstance=lambda: RecordingStandIn(tooltipItem=toolTip)), \
                overridden(shop.item, HasDropInfo=lambda vnum, isMain: not isMain), \
                overridden(shop.chr, IsGameMaster=lambda vid: True), \
                overridden(shop.app, QEL_ENABLE_CHEST_DROP_INFO=1, QEL_ENABLE_RENDER_TARGET_SYSTEM=1):
            hover(card.childrenImages["itemImage"])
            hover(card.childrenImages["itemImage"], "MOUSE_OVER_OUT")
        self.assertEqual(toolTip.calls, [("SetToolTipPosition", -1, -1), ("SetItemToolTip", POTION), ("AppendSpace",
                                                                                                      10),
                                         ("AppendTextLine", localeInfo.CHEST_BASE_DROP_INFO, 7), ("AppendSpace", 5),
                                         ("AppendTextLine", localeInfo.GM_DROP_TOOLTIP), ("HideToolTip",)])
        self.assertTrue(toolTip.IsInventory and toolTip.IsRenderTarget)

    def test_the_buy_button_hints_and_picture_swaps(self):
        card = shop.ItemShopItem()
        card.LoadData(entry(1, cashOnly=1))
        toolTip = card.TooltipNew
        second = card.childrenImages["buyButton2"]
        hover(second)
        self.assertTrue(toolTip.IsShow())
        hover(second, "MOUSE_OVER_OUT")
        self.assertFalse(toolTip.IsShow())
        paths = []
        first = card.childrenImages["buyButton"]
        with overridden(first, LoadImage=paths.append):
            hover(first)
            self.assertTrue(toolTip.IsShow())
            hover(first, "MOUSE_OVER_OUT")
        self.assertEqual(paths, ["ishop/buy_1.tga", "ishop/buy_0.tga"])
        card.ClearChildren("buyButton")
        card.OverInBuyBtn()
        self.assertTrue(toolTip.IsShow())
        card.OverOutBuyBtn()


class CategorySelectionTest(ShopTestCase):
    def entries(self):
        return self.window.children["categoryListBox"].GetItems()

    def test_a_repeated_selection_rebuilds_nothing_and_a_sub_category_keeps_the_entry_selected(self):
        self.feed(entry(1), entry(2), sub=1)
        with overridden(shop.app, GetCursorPosition=lambda: (0, 0)):
            self.window.ClickCategory("mouse_click", 1)
            rows = self.rows()
            self.window.ClickCategory("mouse_click", 1)
            self.assertIs(self.rows()[0], rows[0])
            self.window.ClickCategory("", 1, 1)
            self.assertIsNot(self.rows()[0], rows[0])
            self.window.ClickCategory("mouse_click", 2)
        self.assertEqual((self.window.categoryIndex, self.window.categorySubIndex), (2, -1))
        self.assertEqual(self.rows(), [])

    def test_a_pop_out_near_the_bottom_moves_up_but_never_above_the_window(self):
        listBox = self.window.children["categoryListBox"]
        entry4 = self.entries()[4]
        with overridden(shop.app, GetCursorPosition=lambda: (0, 0)):
            listBox.SetBasePos(-300)
            self.window.OverInCategory(4, entry4)
            popOut = self.window.children["subCategoryBtns"]
            self.assertEqual(popOut.GetLocalPosition()[1], max(540 - 15 - 39 * 12, 0))
            listBox.SetBasePos(400)
            self.window.OverInCategory(1, self.entries()[1])
            self.assertEqual(self.window.children["subCategoryBtns"].GetLocalPosition()[1], 76)
            self.window.OverInCategory(0, self.entries()[0])
        self.assertIsNone(self.window.children["subCategoryBtns"])

    def test_the_pointer_inside_the_pop_out_keeps_it_open(self):
        with overridden(shop.app, GetCursorPosition=lambda: (0, 0)):
            self.window.OverInCategory(1, self.entries()[1])
        popOut = self.window.children["subCategoryBtns"]
        (x, y) = popOut.GetGlobalPosition()
        with overridden(shop.app, GetCursorPosition=lambda: (x + 115, y + 39 * 9)):
            self.window.ClearSubCategoryWindow()
        self.assertIs(self.window.children["subCategoryBtns"], popOut)
        with overridden(shop.app, GetCursorPosition=lambda: (x + 116, y)):
            self.window.ClearSubCategoryWindow()
        self.assertIsNone(self.window.children["subCategoryBtns"])
        self.assertIsNone(self.window.CreateSubCategoryWindow(0))
        self.assertIsNone(self.window.CreateSubCategoryWindow(42))


class PurchasesTest(ShopTestCase):
    def test_the_log_is_asked_for_once_and_shown_newest_first(self):
        self.window.OpenPurchasesWindow()
        self.assertEqual(self.sent(), ["/ishop log"])
        self.assertFalse(self.window.children["itemListBox"].IsShow())
        self.assertTrue(self.window.children["PurchasesListBox"].IsShow())
        for (date, count) in ((10, 1), (30, 5), (20, 1)):
            shop.ItemShopAppendLog("2024-01-02 03:04:05", date, "buyer", "ip", POTION, count, 1500)
        self.window.OpenPurchasesWindow()
        self.assertEqual(self.sent(), ["/ishop log"])
        rows = self.window.children["PurchasesListBox"].GetItems()
        self.assertEqual([row.exPos[1] for row in rows], [0, 35, 70, 105])
        self.assertEqual([row[shop.LOG_DATE] for row in shop.playerLog], [30, 20, 10])
        self.assertEqual(rows[0].childrenTextLine["text0"].GetText(), localeInfo.PURCHASES_DATE)
        self.assertEqual(rows[1].childrenTextLine["text3"].GetText(), "|cffF7BD48Red POTIONx5|r")
        self.assertEqual(rows[2].childrenTextLine["text3"].GetText(), "|cffF7BD48Red POTION|r")
        self.assertEqual(rows[1].childrenTextLine["text4"].GetText(), localeInfo.PURCHASES_PRICE_TEXT % "1.500")
        self.feed(entry(1))
        self.window.ClickCategory("mouse_click", 1)
        self.assertTrue(self.window.children["itemListBox"].IsShow())
        self.assertFalse(self.window.children["PurchasesListBox"].IsShow())

    def test_an_empty_log_shows_a_blank_title_and_a_quick_second_request_is_refused(self):
        self.window.children["sendPacketDataLog"] = 1
        self.window.OpenPurchasesWindow()
        rows = self.window.children["PurchasesListBox"].GetItems()
        self.assertEqual((len(rows), rows[0].childrenTextLine), (1, {}))
        del self.window.children["sendPacketDataLog"]
        self.window.lastLogTime = NOW - 1
        self.window.OpenPurchasesWindow()
        self.assertEqual(self.sent(), [])
        self.assertEqual(self.chatLines(), [(shop.chat.CHAT_TYPE_INFO, localeInfo.COOLDOWN_TEXT % 1)])


if __name__ == "__main__":
    unittest.main()
