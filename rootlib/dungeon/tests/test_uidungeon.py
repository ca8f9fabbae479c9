"""The dungeon list window over the real window manager, layout loader, item and monster tables
and minimap module, with the request and chat modules recorded: opening with its one-second
throttle, the dungeon list commands and their records, the dungeon rows with their entrance
states and cooldowns, scrolling by whole rows, the detail frame, the page switch, the mob-timer
records with the boss lists, the boss information panel and the minimap marks, and the drop grid
with its requests and item clicks."""
import unittest

import configfixture
import sysdialogfixture as sx
from sysdialogfixture import overridden, uiScriptLocale
from gamedatafixture import itemRecord, loadItems, loadMobs, mobRecord
from gamefixture import RecordingStandIn, recordedEngineModule

import contextlib  # noqa: E402

import app  # noqa: E402
import constInfo  # noqa: E402
import controlfixture as fx  # noqa: E402
import item  # noqa: E402
import wndMgr  # noqa: E402
import uiDungeon  # noqa: E402

L = localeInfo = configfixture.localeInfo
S = uiScriptLocale
NOW = 100000
TICKET, SWORD, POTION, SHIELD = 30001, 19, 27001, 13001


# The two frames of the window in the size the layout leaves them, so that the buttons standing at
# their bottom edge lie inside them.
FRAME_PICTURES = {"dungeoninfo/sag-thin.png": "frame_right.tga", "dungeoninfo/sag-thin2.png": "frame_right.tga",
                  "dungeoninfo/sol-thin.png": "frame_left.tga"}


def writeFramePictures():
    fx.framedPicture("frame_right.tga", 256, 318, fx.GREY, fx.WHITE)
    fx.framedPicture("frame_left.tga", 362, 318, fx.GREY, fx.WHITE)


@contextlib.contextmanager
def framePictures():
    """Every picture found as the placeholder, the frames (written before) in their own size."""
    with sx.pictures():
        load = wndMgr.LoadImage
        with overridden(wndMgr, LoadImage=lambda hWnd, name: load(hWnd, FRAME_PICTURES.get(name, name))):
            yield


def setUpModule():
    sx.startDevice()
    writeFramePictures()
    loadItems([itemRecord(TICKET, "Key of the Depths"), itemRecord(POTION, "Red potion"),
               itemRecord(SWORD, "Sword", itemType=item.ITEM_TYPE_WEAPON, size=3),
               itemRecord(SHIELD, "Shield", itemType=item.ITEM_TYPE_ARMOR, size=2)]
              + [itemRecord(vnum, "Item %d" % vnum) for vnum in range(50, 150)])
    loadMobs([mobRecord(5, "Spider cave"), mobRecord(2, "Devil tower"), mobRecord(9, "Red dragon"),
              mobRecord(101, "Ogre king"), mobRecord(102, "Frost queen"), mobRecord(8054, "Rune"),
              mobRecord(8037, "Stone"), mobRecord(8036, "Obelisk"), mobRecord(8040, "Altar")])


def tearDownModule():
    sx.stopDevice()


class Net(sx.Net):
    def SendDungeonDropInfoLoad(self, vnum):
        self.sent.append(("drop", vnum))

    def texts(self):
        return [entry[0] for entry in self.sent if entry[0] != "drop"]


class ToolTip(object):
    """An item tooltip that writes down its calls, keyword arguments too."""
    NORMAL_COLOR = 7

    def __init__(self):
        self.calls = []

    def __getattr__(self, name):
        if name.startswith("__"):
            raise AttributeError(name)
        return lambda *args, **keywords: self.calls.append((name,) + args + tuple(sorted(keywords.items())))


def dungeon(number, mapIndex=41, level=0, ticket=0, count=1, cooldown=0, party=0, cost=0, status=1):
    return [str(value) for value in (number, mapIndex, level, ticket, count, cooldown, party, cost, status)] + [
        "update",
    ]


def boss(idx, mob, channel=0, mapIdx=1, x=350, y=620, seconds=120, category=0, interval=3600, allch="1#2#0#0",
         extra=()):
    return [str(value) for value in (idx, mob, channel, mapIdx, x, y, seconds, category, interval)] + [allch] \
        + [str(value) for value in extra] + ["update"]


class WindowCase(unittest.TestCase):
    def setUp(self):
        self.clock = {"stamp": NOW, "time": 50.0}
        self.use(overridden(app, GetGlobalTimeStamp=lambda: self.clock["stamp"], GetTime=lambda: self.clock["time"]))
        self.use(framePictures())
        self.net = Net()
        self.chat = sx.Chat()
        self.interface = RecordingStandIn(tooltipItem=None)
        self.use(overridden(uiDungeon, net=self.net, chat=self.chat))
        # The show and hide animation would keep a closed window shown for a few frames.
        self.use(overridden(app, QEL_ENABLE_ANIMATED_WINDOW=0))
        self.use(overridden(constInfo, GetInterfaceInstance=lambda: self.interface, CURRENT_CHANNEL=2,
                            MONSTER_INFO_DATA={}))
        self.window = uiDungeon.DungeonListWindow()
        self.addCleanup(self.close)

    def use(self, context):
        value = context.__enter__()
        self.addCleanup(context.__exit__, None, None, None)
        return value

    def close(self):
        self.window.Hide()
        self.window.Destroy()

    def call(self, name, *args):
        return getattr(self.window, "_DungeonListWindow__" + name)(*args)

    def feed(self, *records):
        for words in records:
            self.window.HandleDungeonListCommand(*words)
        self.window.HandleDungeonListCommand("loadList")

    def open(self):
        self.clock["stamp"] += 5
        self.window.Open()

    def text(self, key):
        return self.window.children[key].GetText()

    def switch(self, page):
        self.clock["stamp"] += 5
        self.call("OnPageSwitch", page)

    def shownRows(self, order, buttons):
        return [idx for idx in order if buttons[idx].IsShow()]


class DungeonWindowTest(WindowCase):
    def test_the_window_binds_its_layout_and_builds_its_page_bar(self):
        window = self.window
        self.assertFalse(window.IsShow())
        for key in uiDungeon._LAYOUT_KEYS + ("ticket_placeholder", "boss_drop_button", "pageBg", "page_btn_0",
                                             "page_btn_1", "page_btn_2", "boss_widgets"):
            self.assertIn(key, window.children)
        pageBg = window.children["pageBg"]
        self.assertEqual(window.GetHeight(), 360 + pageBg.GetHeight())
        self.assertEqual(tuple(pageBg.GetLocalPosition()), (635 - pageBg.GetWidth() - 3, 350))
        self.assertEqual(tuple(window.children["drop_grid_slot"].GetLocalPosition()), (-9999, -9999))
        self.assertEqual(len(window.children["boss_widgets"]), 12 + 2 * uiDungeon.FIELD_BOSS_MAX_CHANNEL)
        self.assertEqual([line.GetText() for line in window.boss_ch_labels], ["CH1:", "CH2:", "CH3:", "CH4:"])
        viewport = window.bossListViewport
        self.assertEqual((tuple(viewport.GetLocalPosition()), viewport.GetWidth(), viewport.GetHeight()),
                         ((17, 40), 329, 302))

    def test_opening_asks_for_the_list_once_a_second(self):
        self.window.HandleDungeonListCommand(*dungeon(5))
        self.open()
        self.assertTrue(self.window.IsShow())
        self.assertEqual(self.window.dungeon_data, {})
        self.window.Close()
        self.window.Open()
        self.assertEqual(self.chat.lines, [(1, L.COOLDOWN_TEXT % 1)])
        self.assertFalse(self.window.IsShow())
        self.assertEqual(self.net.texts(), ["/dungeon_list"])

    def test_closing_asks_to_stop_the_timers_only_without_minimap_marks(self):
        self.open()
        self.assertTrue(self.window.OnPressEscapeKey())
        self.assertFalse(self.window.IsShow())
        with overridden(app, QEL_ENABLE_BOSS_ICON_IN_MAP=0):
            self.window.Close(True)
            self.window.Close()
        self.assertEqual(self.net.texts(), ["/dungeon_list", "/mob_timer close"])

    def test_records_keep_their_arrival_order_and_the_first_is_selected(self):
        self.feed(dungeon(5, level=75), dungeon(2, party=1), dungeon(9, party=5))
        self.window.HandleDungeonListCommand(*dungeon(2, level=30))
        self.window.HandleDungeonListCommand("loadList")
        window = self.window
        self.assertEqual(window.button_order, [5, 2, 9])
        self.assertEqual([n for n, _ in window.dungeon_data_order], [5, 2, 9])
        self.assertIs(window.dungeon_data_order[1][1], window.dungeon_data[2])
        self.assertEqual(window.dungeon_data[2]["min_level"], 30)
        self.assertEqual([window.dungeon_data[n]["party"] for n in (2, 9)], [False, True])
        self.assertEqual(window.selected_dungeon, 5)
        self.assertTrue(window.buttons[5].selected)
        self.assertEqual(window.buttons[5].childrens["text"].GetText(), "Spider cave")
        self.assertEqual(self.text("dungeon_level_text"), "+75")

    def test_malformed_list_commands_change_nothing(self):
        cases = [dungeon(5)[:9], ["loadList", "x"], dungeon(5)[:9] + ["Update"], dungeon(5, level="x"),
                 dungeon(5, level="1_0"), []]
        for words in cases:
            with self.subTest(words=words):
                self.window.HandleDungeonListCommand(*words)
                self.assertEqual(self.window.dungeon_data, {})
                self.assertEqual(self.window.buttons, {})

    def test_the_dungeon_list_is_bounded(self):
        for number in range(uiDungeon._MAX_DUNGEON_RECORDS + 5):
            self.window.HandleDungeonListCommand(*dungeon(1000 + number))
        self.assertEqual(len(self.window.dungeon_data), uiDungeon._MAX_DUNGEON_RECORDS)
        self.assertEqual(len(self.window.dungeon_data_order), uiDungeon._MAX_DUNGEON_RECORDS)
        # A known dungeon is still updated at the bound.
        self.window.HandleDungeonListCommand(*dungeon(1000, level=9))
        self.assertEqual(self.window.dungeon_data[1000]["min_level"], 9)

    def test_an_unnamed_dungeon_and_a_closed_one(self):
        with recordedEngineModule(uiDungeon.ui, "wndMgr") as wnd:
            self.feed(dungeon(77, status=0), dungeon(78, status=2))
            self.call("OnDungeonButtonClick", 78)
        buttons = [self.window.children[key].hWnd for key in ("teleport_button", "drop_button")]
        self.assertEqual([args[0] for args in wnd.called("Disable") if args[0] in buttons], buttons)
        self.assertEqual([args[0] for args in wnd.called("Enable") if args[0] in buttons], buttons)
        self.assertEqual(self.window.buttons[77].childrens["text"].GetText(), "Dungeon #77")
        self.assertNotIn("mob_img", self.window.buttons[77].childrens)
        self.assertEqual(self.window.buttons[77].childrens["status_text"].GetText(), S.DUNGEON_WINDOW_STATUS_CLOSED)
        self.assertEqual(self.window.buttons[78].childrens["status_text"].GetText(), S.DUNGEON_WINDOW_STATUS_AVAILABLE)

    def test_a_cooldown_counts_down_and_survives_a_rebuild(self):
        self.window.UpdateDungeonCooldown(5, NOW + 90)
        self.feed(dungeon(5), dungeon(6))
        line = self.window.buttons[5].childrens["status_text"]
        self.window.OnUpdate()
        self.assertEqual(line.GetText(), L.SecondToDHMS(90))
        self.clock["stamp"] += 1
        self.window.OnUpdate()
        self.assertEqual(line.GetText(), L.SecondToDHMS(89))
        self.window.HandleDungeonListCommand("loadList")
        self.window.OnUpdate()
        line = self.window.buttons[5].childrens["status_text"]
        self.assertEqual(line.GetText(), L.SecondToDHMS(89))
        self.clock["stamp"] = NOW + 90
        self.window.OnUpdate()
        self.assertEqual(line.GetText(), S.DUNGEON_WINDOW_STATUS_AVAILABLE)
        self.assertIsNone(self.window.buttons[5].cooldown_end_time)

    def test_status_commands_reach_only_known_buttons(self):
        self.window.HandleDungeonListCommand(*dungeon(7))
        self.window.UpdateDungeonStatus(7, 0)
        self.assertEqual(self.window.dungeon_data[7]["status"], 1)
        self.window.HandleDungeonListCommand("loadList")
        self.window.UpdateDungeonStatus(7, 0)
        self.assertEqual(self.window.dungeon_data[7]["status"], 0)
        self.assertEqual(self.window.buttons[7].childrens["status_text"].GetText(), S.DUNGEON_WINDOW_STATUS_CLOSED)
        self.window.UpdateDungeonStatus(7, None)
        self.assertEqual(self.window.buttons[7].status, 0)

    def test_rows_move_by_whole_steps_and_only_whole_rows_show(self):
        self.open()
        self.feed(*[dungeon(200 + i) for i in range(8)])
        window = self.window
        bar = window.boss_scrollbar
        self.assertTrue(bar.IsShow())
        self.assertEqual(self.shownRows(window.button_order, window.buttons), window.button_order[:6])
        self.assertEqual([window.buttons[n].GetLocalPosition()[1] for n in window.button_order[:6]],
                         [40, 91, 142, 193, 244, 295])
        for position, offset in ((0.3, 51), (1.0, 102), (1.2, 102), (-0.3, 0)):
            with self.subTest(position=position):
                bar.SetPos(position)
                self.assertEqual(window.boss_scroll_offset, offset)
                first = offset // 51
                self.assertEqual(self.shownRows(window.button_order, window.buttons),
                                 window.button_order[first:first + 6])
        # A position half a step past a row goes to the next row.
        bar.GetPos = lambda: 0.25
        self.call("OnBossScroll")
        self.assertEqual(window.boss_scroll_offset, 51)
        self.assertEqual(window.buttons[window.button_order[0]].GetLocalPosition()[1], -11)
        self.assertEqual(window.buttons[window.button_order[7]].GetLocalPosition()[1], 346)

    def test_the_wheel_moves_one_row_a_roll(self):
        self.open()
        self.feed(*[dungeon(200 + i) for i in range(8)])
        window = self.window
        for wheel, offset in ((-120, 51), (-1, 102), (-120, 102), (120, 51)):
            self.assertTrue(window.OnMouseWheel(wheel))
            self.assertEqual(window.boss_scroll_offset, offset)
        window.drop_mode = True
        self.assertIsNone(window.OnMouseWheel(-120))

    def test_short_lists_hide_their_scroll_bar(self):
        self.open()
        self.feed(*[dungeon(200 + i) for i in range(6)])
        self.assertFalse(self.window.boss_scrollbar.IsShow())
        self.assertEqual(len(self.shownRows(self.window.button_order, self.window.buttons)), 6)
        self.assertTrue(self.window.OnMouseWheel(-120))
        self.assertEqual(self.window.boss_scroll_offset, 0)

    def test_teleport_needs_a_selected_dungeon(self):
        self.window.HandleDungeonListCommand("loadList")
        self.call("OnClickTeleportButton")
        self.assertEqual(self.chat.lines, [(1, S.DUNGEON_WINDOW_SELECT_DUNGEON)])
        self.feed(dungeon(5), dungeon(2))
        self.call("OnDungeonButtonClick", 2)
        self.call("OnClickTeleportButton")
        self.assertEqual(self.net.texts(), ["/teleport_dungeon 2"])

    def test_the_detail_frame_describes_the_selected_dungeon(self):
        # Record fields, race flags, then the expected region, cooldown, party, bonus and ticket lines.
        cases = [
            (dict(mapIndex=41, cooldown=59), 0, S.MOB_TIMER_MAP_41, S.DUNGEON_WINDOW_COOLDOWN_MINUTE % 0,
             S.DUNGEON_WINDOW_PARTY_SOLO, S.DUNGEON_WINDOW_BONUS_NONE, S.DUNGEON_WINDOW_TICKET_NONE),
            (dict(mapIndex=999, cooldown=120, party=1, cost=250000), 33, "999", S.DUNGEON_WINDOW_COOLDOWN_MINUTE % 2,
             S.DUNGEON_WINDOW_PARTY_GROUP,
             "%s %s %s" % (L.TARGET_INFO_RACE_MILGYO, S.DUNGEON_WINDOW_BONUS_SEPARATOR, L.TARGET_INFO_RACE_ANIMAL),
             L.NumberToMoneyString(250000)),
            (dict(mapIndex=1, ticket=TICKET, count=2), 7, S.MOB_TIMER_MAP_1, S.DUNGEON_WINDOW_NO_COOLDOWN,
             S.DUNGEON_WINDOW_PARTY_SOLO,
             "%s, %s %s %s" % (L.TARGET_INFO_RACE_ANIMAL, L.TARGET_INFO_RACE_UNDEAD, S.DUNGEON_WINDOW_BONUS_SEPARATOR,
                               L.TARGET_INFO_RACE_DEVIL), "Key of the Depths"),
        ]
        for fields, flags, region, cooldown, party, bonus, ticket in cases:
            with self.subTest(fields=fields):
                with overridden(uiDungeon.nonplayer, GetMonsterRaceFlag=lambda vnum: flags):
                    self.feed(dungeon(5, **fields))
                self.assertEqual(self.text("dungeon_region_text"), region)
                self.assertEqual(self.text("dungeon_cooldown_text"), cooldown)
                self.assertEqual(self.text("dungeon_party_status_text"), party)
                self.assertEqual(self.text("dungeon_element_text"), S.DUNGEON_WINDOW_ELEMENT_NONE)
                self.assertEqual(self.text("dungeon_bonus_text"), bonus)
                self.assertEqual(self.text("dungeon_ticket_name_text"), ticket)
                self.assertEqual(self.text("dungeon_level_text"), "")
                self.assertEqual(self.window.children["ticket_placeholder"].IsShow(), not fields.get("ticket"))
        self.feed(dungeon(2493, mapIndex=41))
        self.call("OnDungeonButtonClick", 2493)
        self.assertEqual(self.text("dungeon_region_text"), S.MOB_TIMER_MAP_73)

    def test_page_switches_are_throttled_and_ask_for_the_boss_timers(self):
        self.open()
        window = self.window
        self.call("OnPageSwitch", uiDungeon.PAGE_FIELD_BOSS)
        self.assertEqual(window.current_page, uiDungeon.PAGE_DUNGEON)
        self.assertEqual(self.chat.lines, [(1, L.COOLDOWN_TEXT % 1)])
        for page, title in ((uiDungeon.PAGE_FIELD_BOSS, S.DUNGEON_WINDOW_TAB_BOSS),
                            (uiDungeon.PAGE_WORLD_BOSS, S.DUNGEON_WINDOW_TAB_WORLD),
                            (uiDungeon.PAGE_DUNGEON, S.DUNGEON_WINDOW_TAB_DUNGEON)):
            self.switch(page)
            self.assertEqual(window.current_page, page)
            self.assertEqual(window.children["pageBg"].name, "dungeoninfo/page_%d.png" % page)
            self.assertEqual(window.children["board"].titleName.GetText(), title)
            self.assertEqual(window.children["boss_drop_button"].IsShow(), page != uiDungeon.PAGE_DUNGEON)
            self.assertEqual(window.children["title_1"].IsShow(), page == uiDungeon.PAGE_DUNGEON)
        self.switch(uiDungeon.PAGE_DUNGEON)
        self.assertEqual(self.net.texts(), ["/dungeon_list", "/mob_timer open", "/mob_timer open"])
        self.assertEqual(len(self.chat.lines), 1)

    def test_the_information_frame_titles_name_its_own_sections(self):
        # The titles stand over the chosen dungeon's lines, its entry ticket and the teleport and
        # drop buttons: none of them names a page of the page bar, whose tabs a player would look
        # for under it.
        self.open()
        titles = [self.text("title_%d" % n) for n in (1, 2, 3)]
        self.assertEqual(len(set(titles)), 3, titles)
        pages = (S.DUNGEON_WINDOW_TAB_DUNGEON, S.DUNGEON_WINDOW_TAB_BOSS, S.DUNGEON_WINDOW_TAB_WORLD)
        for title in titles:
            self.assertTrue(title, titles)
            self.assertFalse([page for page in pages if page.lower() in title.lower()], title)

    def test_a_page_button_switches_on_its_click(self):
        self.open()
        self.clock["stamp"] += 5
        button = self.window.children["page_btn_1"]
        button.OnMouseLeftButtonUp()
        self.assertEqual(self.window.current_page, uiDungeon.PAGE_FIELD_BOSS)
        button.OnMouseOverIn()
        self.assertTrue(self.window.pageTooltip.IsShow())
        button.OnMouseOverOut()
        self.assertFalse(self.window.pageTooltip.IsShow())


class MethodOrderTest(unittest.TestCase):
    def test_the_window_methods_are_declared_in_their_order(self):
        order = ("__init__ __del__ Destroy __Initialize __ApplyBossClipMask __LoadWindow __CreatePageSwitchButton "
                 "__CreateBossInfoWidgets __OnPageBtnOverIn __OnPageBtnOverOut __OnPageBtnClick __OnPageSwitch "
                 "__ShowDungeonPage __HideTicketSlot __HideDungeonPage __ShowBossPage __HideBossPage "
                 "HandleMobTimerCommand __UpdateBossMarkFromData HandleDungeonListCommand __RebuildDungeonList "
                 "__RefreshWorldBossList __UpdateWorldBossButtonStatus __CreateWorldBossScrollBar __OnWorldBossScroll "
                 "__UpdateWorldBossPositions __OnWorldBossClick __ShowWorldBossPage __HideWorldBossPage "
                 "__RefreshFieldBossList __UpdateFieldBossButtonStatus __CreateFieldBossScrollBar __OnFieldBossScroll "
                 "__UpdateFieldBossPositions __OnFieldBossClick __GetSelectedBossData __UpdateBossRightPanel "
                 "__UpdateBossChannelTexts __CreateBossScrollBar __OnBossScroll __UpdateBossPositions OnPressEscapeKey "
                 "__OnClickTeleportButton __HideDropGrid __ShowDropGrid __OnClickDropButton __GetSelectedDropVnum "
                 "__RequestDropForSelected __FillDropGrid OnDropInfoReceived __GetTooltip __OnOverInDropItem "
                 "__OnOverOutDropItem __OnSelectDropItem __OnUnselectDropItem UpdateDungeonStatus "
                 "UpdateDungeonCooldown __OnOverInItem __OnOverOutItem __OnSelectTicketItem __OnUnselectTicketItem "
                 "__OnDungeonButtonClick __ScrollByStep OnMouseWheel OnUpdate __UpdateRightFrame Open Close").split()
        names = [name.replace("_DungeonListWindow__", "__") for name in vars(uiDungeon.DungeonListWindow)]
        self.assertEqual([name for name in names if name in order], order)


class BossEntryTest(WindowCase):
    def entry(self, mob=101, callback=None):
        return uiDungeon.FieldBossButton(7, mob, 0, callback)

    def test_the_background_follows_the_mouse_and_the_selection(self):
        P = uiDungeon.PATH
        up, over, down = P + "list-n.png", P + "list-h.png", P + "list-d.png"
        cases = (
            ((), up),
            (("OnMouseOverIn",), over),
            (("OnMouseOverIn", "OnMouseOverOut"), up),
            (("OnMouseLeftButtonDown",), down),
            (("OnMouseLeftButtonDown", "OnMouseLeftButtonUp"), down),
            ((("SetSelected", True), "OnMouseOverIn", "OnMouseOverOut"), down),
            ((("SetSelected", True), ("SetSelected", False)), up),
            ((("SetSelected", True), ("SetSelected", False), "OnMouseOverIn"), over),
        )
        for (events, image) in cases:
            with self.subTest(events=events):
                entry = self.entry()
                for event in events:
                    (name, args) = (event[0], event[1:]) if isinstance(event, tuple) else (event, ())
                    getattr(entry, name)(*args)
                self.assertEqual(entry.name, image)

    def test_a_release_reports_the_boss_and_the_wheel_is_left_to_the_list(self):
        clicks = []
        entry = self.entry(callback=clicks.append)
        entry.OnMouseLeftButtonDown()
        self.assertEqual(clicks, [])
        entry.OnMouseLeftButtonUp()
        self.assertEqual(clicks, [7])
        self.assertIs(entry.OnMouseWheel(1), False)
        self.assertIs(entry.OnMouseWheel(-1), False)
        quiet = self.entry()
        quiet.OnMouseLeftButtonUp()
        self.assertEqual(quiet.name, uiDungeon.PATH + "list-n.png")

    def test_the_portrait_shows_only_when_its_picture_exists_and_a_nameless_boss_is_numbered(self):
        with overridden(app, IsExistFile=lambda path: path == uiDungeon.IMG_PATH + "101.png"):
            pictured = self.entry(101)
            bare = self.entry(4242)
        portrait = pictured.childrens["mob_img"]
        self.assertEqual((portrait.name, portrait.GetLocalPosition(), portrait.IsShow()),
                         (uiDungeon.IMG_PATH + "101.png", (124, 1), True))
        self.assertNotIn("mob_img", bare.childrens)
        self.assertEqual((pictured.childrens["text"].GetText(), bare.childrens["text"].GetText()),
                         ("Ogre king", "Boss #4242"))
        self.assertFalse(pictured.IsShow())


class BossPageTest(WindowCase):
    def setUp(self):
        WindowCase.setUp(self)
        self.miniMap = self.use(recordedEngineModule(uiDungeon, "miniMap"))

    def test_record_lines_fill_the_tables(self):
        window = self.window
        window.HandleMobTimerCommand(*boss(7, 101))
        record = window.field_boss_data[7]
        self.assertEqual((record["mob_vnum"], record["mapidx"], record["status"], record["lefttime"], record["allch"]),
                         (101, 1, 1, 170.0, "1#2#0#0"))
        self.assertNotIn("world_x", record)
        window.HandleMobTimerCommand(*boss(7, 101, extra=(0,)))
        self.assertEqual(window.field_boss_data[7]["status"], 0)
        window.HandleMobTimerCommand(*boss(3, 102, extra=(1, 5000)))
        self.assertNotIn("world_x", window.field_boss_data[3])
        window.HandleMobTimerCommand(*boss(3, 102, extra=(1, 5000, 6000)))
        self.assertEqual((window.field_boss_data[3]["world_x"], window.field_boss_data[3]["world_y"]), (5000, 6000))
        window.HandleMobTimerCommand(*boss(4, 101, category=2))
        self.assertIn(4, window.world_boss_data)
        # The same boss on the same map under another index is dropped.
        window.HandleMobTimerCommand(*boss(8, 101))
        self.assertNotIn(8, window.field_boss_data)

    def test_malformed_and_oversized_boss_lists_are_refused(self):
        window = self.window
        for words in (boss(7, 101)[:9] + ["update"], boss(7, 101)[:-1] + ["UPDATE"], boss(7, "x"), ["clearList", "1"],
                      boss(7, "1_01"), boss(7, 101, extra=["1_0"])):
            window.HandleMobTimerCommand(*words)
        self.assertEqual(window.field_boss_data, {})
        for idx in range(uiDungeon._MAX_BOSS_RECORDS + 3):
            window.HandleMobTimerCommand(*boss(idx, 1000 + idx))
        self.assertEqual(len(window.field_boss_data), uiDungeon._MAX_BOSS_RECORDS)
        window.HandleMobTimerCommand("clearList")
        self.assertEqual((window.field_boss_data, window.world_boss_data), ({}, {}))
        self.assertEqual(self.miniMap.called("ClearBossMarks"), [()])

    def test_a_list_that_arrives_while_hidden_is_rebuilt_at_the_next_opening(self):
        window = self.window
        window.HandleMobTimerCommand(*boss(7, 101))
        window.HandleMobTimerCommand("loadList")
        self.assertTrue(window.qelBossListeKirli)
        self.assertEqual(window.field_boss_order, [])
        self.open()
        self.assertFalse(window.qelBossListeKirli)
        self.assertEqual(window.field_boss_order, [7])

    def test_minimap_marks_follow_the_current_channel(self):
        window = self.window
        window.HandleMobTimerCommand(*boss(1, 101, allch="0#1", extra=(1, 5000, 6000)))
        window.HandleMobTimerCommand(*boss(2, 102, allch="1", seconds=-30, extra=(1, 7000, 8000)))
        window.HandleMobTimerCommand(*boss(3, 103, extra=(0, 9000, 9000)))
        window.HandleMobTimerCommand(*boss(4, 104, extra=(1, 0, 9000)))
        window.HandleMobTimerCommand("loadList")
        marks = self.miniMap.called("UpdateBossMark")
        self.assertEqual(marks[:2], [(1, 101, "Ogre king", 5000, 6000, 1, 120),
                         (2, 102, "Frost queen", 7000, 8000, 0, 0)])
        fixed = [mark for mark in marks if mark[0] >= 990011]
        self.assertEqual([mark[0] for mark in fixed], [990011, 990012, 990013, 990014])
        self.assertEqual(
            fixed[0], (990011, 8054, "Rune, Stone, Obelisk, Altar", 1126400 + 29100, 1510400 + 81800, 1, 0)
        )
        self.assertEqual(len(marks), 6)
        with overridden(constInfo, CURRENT_CHANNEL=5):
            window.HandleMobTimerCommand("loadList")
        self.assertEqual(len(self.miniMap.called("UpdateBossMark")), 10)

    def fieldPage(self, *records):
        self.open()
        self.switch(uiDungeon.PAGE_FIELD_BOSS)
        for words in records:
            self.window.HandleMobTimerCommand(*words)
        self.window.HandleMobTimerCommand("loadList")

    def test_boss_rows_show_alive_countdown_and_coming_soon(self):
        self.fieldPage(boss(9, 101, allch="0#0#1"), boss(4, 102, allch="0#2", seconds=90),
                       boss(6, 101, mapIdx=3, extra=(0,)), boss(2, 102, mapIdx=3, allch="0#0#0#0#1", seconds=-5))
        window = self.window
        self.assertEqual(window.field_boss_order, [2, 4, 6, 9])
        self.assertEqual(window.selected_boss, 2)
        window.OnUpdate()
        rows = window.field_boss_buttons
        self.assertEqual(rows[9].childrens["countdown_text"].GetText(), S.DUNGEON_WINDOW_BOSS_ALIVE)
        self.assertFalse(rows[9].countdown_mode)
        self.assertEqual(rows[4].childrens["countdown_text"].GetText(), L.SecondToDHMS(90.0))
        self.assertTrue(rows[6].childrens["coming_soon_text"].IsShow())
        self.assertFalse(rows[6].childrens["countdown_text"].IsShow())
        self.assertEqual(rows[2].childrens["countdown_text"].GetText(), S.DUNGEON_WINDOW_BOSS_ALIVE)
        self.assertTrue(rows[2].countdown_mode)
        self.assertEqual(rows[2].childrens["text"].GetText(), "Frost queen")
        self.assertEqual([label.GetText() for label in rows[2].ch_labels], ["CH1", "CH2", "CH3", "CH4"])
        self.assertEqual(len(rows[2].sep_labels), 3)

    def test_the_information_panel_describes_the_selected_boss(self):
        with overridden(uiDungeon.nonplayer, GetMonsterLevel=lambda vnum: 75 if vnum == 101 else 0):
            self.fieldPage(boss(1, 101, channel=3, mapIdx=999, x=1200, y=845, allch="1#2", seconds=90),
                           boss(2, 102, channel=0, interval=0, extra=(0,)))
            widgets = self.window.children["boss_widgets"]
            values = [widgets[key].GetText() for key in ("val_map", "val_coords", "val_channel", "val_level",
                                                         "val_interval")]
            self.assertEqual(values, ["999", "1200, 845", "CH3", "75", L.SecondToDHMSLong(3600)])
            self.assertEqual([line.GetText() for line in self.window.boss_ch_texts],
                             [S.DUNGEON_WINDOW_BOSS_ALIVE, L.SecondToDHMS(90.0)] + [S.DUNGEON_WINDOW_BOSS_NA] * 2)
            self.clock["time"] += 100
            self.window.OnUpdate()
            self.assertEqual(self.window.boss_ch_texts[1].GetText(), S.DUNGEON_WINDOW_BOSS_NA)
            self.assertTrue(self.window.children["boss_drop_button"].IsShow())
            self.window.field_boss_buttons[2].OnMouseLeftButtonUp()
            values = [widgets[key].GetText() for key in ("val_map", "val_channel", "val_level", "val_interval")]
            self.assertEqual(values, [S.MOB_TIMER_MAP_1, S.DUNGEON_WINDOW_BOSS_ALL_CH, "-", "-"])
            self.assertEqual({line.GetText() for line in self.window.boss_ch_texts}, {S.DUNGEON_WINDOW_BOSS_NA})
            self.assertFalse(self.window.field_boss_buttons[1].selected)
            self.assertTrue(self.window.field_boss_buttons[2].selected)

    def test_field_and_world_lists_scroll_and_select_apart(self):
        self.fieldPage(*[boss(i, 1000 + i) for i in range(10)] + [boss(50, 101, category=1)])
        window = self.window
        window.fb_scrollbar.SetPos(0.125)
        self.assertEqual(window.fb_scroll_offset, 51)
        window.fb_scrollbar.SetPos(0.5)
        self.assertEqual(self.shownRows(window.field_boss_order, window.field_boss_buttons), list(range(2, 8)))
        self.switch(uiDungeon.PAGE_WORLD_BOSS)
        self.assertEqual(self.shownRows(window.field_boss_order, window.field_boss_buttons), [])
        # The world list was built while the field page showed: placed now, selected at its next rebuild.
        self.assertEqual(self.shownRows(window.world_boss_order, window.world_boss_buttons), [50])
        self.assertIsNone(window.selected_world_boss)
        window.HandleMobTimerCommand("loadList")
        self.assertEqual((window.selected_world_boss, window.selected_boss), (50, 0))
        self.assertFalse(window.wb_scrollbar.IsShow())


class DropGridTest(WindowCase):
    def grid(self):
        return self.window.drop_slot_vnums

    def test_items_are_placed_first_fit_in_vnum_order(self):
        constInfo.MONSTER_INFO_DATA[5] = {"items": [{"vnum": 127, "count": 1}, {"vnum_list": [SWORD], "count": 1},
                                                    {"vnum": 55, "count": 2}, {"vnum_list": [13], "count": 1},
                                                    {"vnum": 0, "count": 1}]}
        with overridden(item, GetItemSize=lambda: (1, {13: 2, SWORD: 3}.get(self.selected, 1))), \
                overridden(item, SelectItem=self.select):
            self.feed(dungeon(5))
            self.call("OnClickDropButton")
        self.assertEqual(self.grid(), {0: 13, 1: SWORD, 2: 55, 3: 127})
        self.assertEqual(self.window.drop_slot_counts[2], 2)
        self.assertEqual(tuple(self.window.children["drop_grid_slot"].GetLocalPosition()), (21, 15))
        self.assertFalse(any(button.IsShow() for button in self.window.buttons.values()))

    def select(self, vnum):
        self.selected = vnum

    def test_a_full_grid_leaves_out_what_does_not_fit(self):
        constInfo.MONSTER_INFO_DATA[5] = {"items": [{"vnum": vnum, "count": 1} for vnum in range(50, 145)]}
        self.feed(dungeon(5))
        self.call("OnClickDropButton")
        self.assertEqual(sorted(self.grid()), list(range(90)))
        self.assertEqual(self.grid()[89], 139)

    def test_drops_are_requested_once_per_opening(self):
        self.open()
        self.feed(dungeon(5), dungeon(6, status=0))
        self.call("OnClickDropButton")
        self.call("OnClickDropButton")
        self.call("OnClickDropButton")
        self.call("OnDungeonButtonClick", 6)
        self.assertEqual(self.grid(), {})
        self.open()
        self.assertFalse(self.window.drop_mode)
        self.feed(dungeon(5))
        self.call("OnClickDropButton")
        self.assertEqual([entry for entry in self.net.sent if entry[0] == "drop"], [("drop", 5), ("drop", 5)])

    def test_an_announced_entry_fills_the_shown_grid_only(self):
        self.feed(dungeon(5))
        self.window.OnDropInfoReceived(5)
        self.call("OnClickDropButton")
        constInfo.MONSTER_INFO_DATA[5] = {"items": [{"vnum": POTION, "count": 3}]}
        self.window.OnDropInfoReceived(6)
        self.assertEqual(self.grid(), {})
        self.window.OnDropInfoReceived(5)
        self.assertEqual(self.grid(), {0: POTION})

    def test_item_clicks_for_game_masters_and_with_modifier_keys(self):
        constInfo.MONSTER_INFO_DATA[5] = {"items": [{"vnum": POTION, "count": 0}]}
        self.feed(dungeon(5))
        self.call("OnClickDropButton")
        pressed = set()
        hasDrop = {(POTION, True): False, (POTION, False): True}
        with overridden(uiDungeon.chr, IsGameMaster=lambda vid: 1), \
                overridden(app, IsPressed=lambda key: key in pressed), \
                overridden(item, HasDropInfo=lambda vnum, chest: hasDrop[(vnum, bool(chest))]):
            self.call("OnSelectDropItem", 0)
            self.call("OnSelectDropItem", 1)
            for keys in ({app.DIK_LALT, app.DIK_LSHIFT, app.DIK_LCONTROL}, {app.DIK_LALT},
                         {app.DIK_LCONTROL, app.DIK_LSHIFT}, set()):
                pressed.clear()
                pressed.update(keys)
                self.call("OnUnselectDropItem", 0)
        with overridden(uiDungeon.chr, IsGameMaster=lambda vid: 0):
            self.call("OnSelectDropItem", 0)
        self.assertEqual(self.net.texts(), ["/i %d 1" % POTION])
        self.assertEqual(
            self.interface.calls, [
                ("InstantSearch", "Red potion"), ("OpenChestDropWindow", POTION, False)])

    def test_hovering_an_item_shows_its_tooltip_with_the_hints(self):
        constInfo.MONSTER_INFO_DATA[5] = {"items": [{"vnum": POTION, "count": 1}]}
        self.feed(dungeon(5))
        self.call("OnClickDropButton")
        tooltip = ToolTip()
        self.interface.tooltipItem = tooltip
        with overridden(uiDungeon.chr, IsGameMaster=lambda vid: 1), \
                overridden(item, HasDropInfo=lambda vnum, chest: not chest):
            self.call("OnOverInDropItem", 5)
            self.call("OnOverInDropItem", 0)
            self.call("OnOverOutDropItem")
        self.assertEqual(tooltip.calls, [
            ("ClearToolTip",), ("AddItemData", POTION, ("varekSlot", [0, 0, 0, 0])), ("AppendSpace", 10),
            ("AppendTextLine", L.CHEST_BASE_DROP_INFO, 7),
            ("AppendSpace", 5), ("AppendTextLine", L.ZUBRAK_INFO), ("AppendSpace", 5), ("AppendTextLine",
                                                                                        L.GM_DROP_TOOLTIP),
            ("ShowToolTip",), ("HideToolTip",)])

    def test_a_boss_page_grid_and_leaving_it_by_a_page_switch(self):
        self.open()
        self.switch(uiDungeon.PAGE_FIELD_BOSS)
        self.window.HandleMobTimerCommand(*boss(1, 101))
        self.window.HandleMobTimerCommand("loadList")
        constInfo.MONSTER_INFO_DATA[101] = {"items": [{"vnum": POTION, "count": 1}]}
        self.call("OnClickDropButton")
        self.assertEqual(self.grid(), {0: POTION})
        self.assertFalse(self.window.field_boss_buttons[1].IsShow())
        self.assertIn(("drop", 101), self.net.sent)
        self.switch(uiDungeon.PAGE_DUNGEON)
        self.assertFalse(self.window.drop_mode)
        self.assertEqual(tuple(self.window.children["drop_grid_slot"].GetLocalPosition()), (-9999, -9999))


if __name__ == "__main__":
    unittest.main()
