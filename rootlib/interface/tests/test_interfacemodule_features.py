"""The interface owner's operations for the optional feature windows, over recording window
stand-ins: crafting cube, sash and change look, event calendar, switchbot and biologist, team
arena, battle pass and item shop, automatic hunting, duels and rewards, encyclopedia and small
windows, trade log, automatic selling, skill-book reader and wheel of fortune."""
import unittest

import interfacefixture as fx
from gamefixture import RecordingStandIn, recordedEngineModule
from test_interfacemodule_buttons import Built
from test_interfacemodule import recordedTraceError
from uifixture import overridden

import app
import constInfo
import player


class DragonSoulTest(Built):
    def test_the_window_opens_only_for_a_qualified_player(self):
        interface = self.interface
        window = interface.wndDragonSoul
        interface.DRAGON_SOUL_IS_QUALIFIED = False
        interface.ToggleDragonSoulWindowWithNoInfo()
        self.assertEqual(self.loaded.made("uiCommon.PopupDialog"), [])
        interface.ToggleDragonSoulWindow()
        interface.ToggleDragonSoulWindow()
        popup, = self.loaded.made("uiCommon.PopupDialog")
        self.assertEqual([entry for entry in popup.own if entry[0] == "SetText"],
                         [("SetText", (fx.localeInfo.DRAGON_SOUL_UNQUALIFIED,))] * 2)
        self.assertFalse(window.shown)
        interface.DragonSoulGiveQuilification()
        interface.ToggleDragonSoulWindow()
        self.assertTrue(window.shown)
        interface.ToggleDragonSoulWindow()
        self.assertFalse(window.shown)
        with overridden(self.module, player=fx.EngineView(player, IsObserverMode=lambda: 1)):
            interface.ToggleDragonSoulWindow()
            interface.OpenDragonSoulRefineWindow()
        self.assertFalse(window.shown)

    def test_refine_results_reach_only_a_shown_refine_window(self):
        interface = self.interface
        interface.FailDragonSoulRefine(1, 2, 3)
        self.assertEqual(self.loaded.calls("uiDragonSoul.DragonSoulRefineWindow", "RefineFail"), [])
        interface.OpenDragonSoulRefineWindow()
        self.assertTrue(interface.wndDragonSoul.shown)
        interface.FailDragonSoulRefine(1, 2, 3)
        interface.SucceedDragonSoulRefine(2, 4)
        interface.CloseDragonSoulRefineWindow()
        calls = [entry for entry in self.loaded.calls("uiDragonSoul.DragonSoulRefineWindow")
                 if entry[0] in ("RefineFail", "RefineSucceed", "Close")]
        self.assertEqual(calls, [("RefineFail", (1, 2, 3)), ("RefineSucceed", (2, 4)), ("Close", ())])

    def test_new_items_are_highlighted_where_they_are(self):
        interface = self.interface
        interface.Highligt_Item(player.DRAGON_SOUL_INVENTORY, 5)
        interface.Highligt_Item(player.SLOT_TYPE_INVENTORY, 6)
        interface.Highligt_Item(player.SLOT_TYPE_INVENTORY + 100, 7)
        self.assertEqual(self.loaded.calls("uiDragonSoul.DragonSoulWindow", "HighlightSlot"), [(5,)])
        self.assertEqual(self.loaded.calls("uiInventory.InventoryWindow", "HighlightSlot"), [(6,)])
        self.assertEqual(self.loaded.calls("uiSpecialInventory.InventoryWindowNew", "HighlightSlot"),
                         [(player.SLOT_TYPE_INVENTORY + 100, 7)])
        interface.DragonSoulActivate(2)
        interface.DragonSoulDeactivate()
        self.assertEqual([entry[0] for entry in self.loaded.calls("uiDragonSoul.DragonSoulWindow")][-2:],
                         ["ActivateDragonSoulByExtern", "DeactivateDragonSoul"])


class CraftingTest(Built):
    def test_sash_actions(self):
        combine, absorb = self.interface.wndAcceCombine, self.interface.wndAcceAbsorption
        opened = {combine: False, absorb: False}
        self.loaded.answers["IsOpened"] = lambda window: opened[window]
        self.interface.ActAcce(1, "1")
        self.assertIn(("Open", ()), combine.own)
        self.assertTrue(self.interface.wndInventory.shown)
        opened[combine] = True
        self.loaded.clear()
        self.interface.ActAcce(1, 1)
        self.assertNotIn(("Open", ()), combine.own)
        self.interface.ActAcce(3, 0)
        self.assertEqual([member for member, args in absorb.own], ["IsOpened"])
        self.interface.ActAcce(4, 1)
        self.assertIn(("Refresh", (4,)), combine.own)
        refreshes = len(self.loaded.calls("uiInventory.InventoryWindow", "RefreshBagSlotWindow"))
        self.interface.ActAcce(5, 1)
        self.assertEqual(len(self.loaded.calls("uiInventory.InventoryWindow", "RefreshBagSlotWindow")), refreshes)
        # The flag comes from a packet: only 0 and 1 name a window, a negative one is no index from the end.
        for flag in (2, -1, -2):
            with self.subTest(flag=flag), self.assertRaises(IndexError):
                self.loaded.clear()
                self.interface.ActAcce(1, flag)
            self.assertEqual(self.loaded.calls("uiInventory.InventoryWindow", "RefreshBagSlotWindow"), [])

    def test_change_look_builds_its_window_once_and_always_redraws_the_inventory(self):
        self.interface.wndChangeLook = None
        self.loaded.clear()
        self.interface.ChangeLookAdd(2)
        self.assertEqual(len(self.loaded.calls("uiInventory.InventoryWindow", "RefreshBagSlotWindow")), 1)
        self.interface.ChangeLookOpen()
        self.interface.ChangeLookOpen()
        built, window = self.loaded.made("uichangelook.ChangeLookWindow")
        self.assertIn(("SetItemToolTip", (self.interface.tooltipItem,)), window.own)
        self.interface.ChangeLookRemove(1)
        self.interface.ChangeLookRefine()
        self.assertEqual([member for member, args in window.own][-2:], ["RemoveMaterial", "RefineSuccess"])

    def test_cube_and_bonus_changer(self):
        self.interface.wndInventory.Show()
        self.loaded.clear()
        self.interface.OpenCubeWindow()
        self.assertEqual(self.interface.wndInventory.own, [("IsShow", ())])
        self.interface.SucceedCubeVuva(1, 2)
        self.interface.FailedCubeVuva()
        self.assertEqual(self.loaded.calls("uiCube.CubeWindow")[-2:], [("Clear", ()), ("Refresh", ())])
        self.interface.AddToBonusChange(1, 2, 3, 4, 5)
        self.assertEqual(self.loaded.calls("uiBonusChanger.ChangerWindow", "AddItems"), [(1, 2, 3, 4, 5)])


class EventTest(Built):
    def test_events_are_stored_with_absolute_times(self):
        calendar = self.module.uiEventCalendarNew
        stored = []
        with overridden(app, GetGlobalTimeStamp=lambda: 1000), \
                overridden(calendar, SetServerData=lambda *values: stored.append(values)):
            self.interface.wndEventManager = None
            self.interface.AppendEvent(1, 2, 3, "10:00", "11:00", 4, 5, "1-99", 10, 0, 120, 0)
            self.interface.AppendEvent(1, 2, 3, "10:00", "11:00", 4, 5, "1-99", 10, 5, 0, 1)
        self.assertEqual([values[9:11] for values in stored], [(0, 1120), (1005, 0)])
        icon, = self.loaded.made("uiEventCalendarNew.MovableImage")
        self.assertTrue(icon.shown)
        self.assertEqual(len(self.loaded.made("uiEventCalendarNew.EventCalendarWindow")), 2)

    def test_status_refresh_and_clearing(self):
        calendar = self.module.uiEventCalendarNew
        statuses = []
        with overridden(app, GetGlobalTimeStamp=lambda: 50), \
                overridden(calendar, SetEventStatus=lambda *values: statuses.append(values)):
            self.interface.MakeEventIcon()
            self.interface.RefreshEventStatus(7, 1, 30, "end")
        self.assertEqual(statuses, [(7, 1, 80, "end")])
        self.assertEqual(self.loaded.calls("uiEventCalendarNew.MovableImage", "Refresh"), [()])
        with overridden(calendar, server_event_data={1: {}}):
            self.interface.ClearEventManager()
            self.assertEqual(calendar.server_event_data, {})

    def test_calendar_toggle_switchbot_and_biologist(self):
        self.interface.OpenEventCalendar()
        self.assertTrue(self.interface.wndEventManager.shown)
        self.interface.OpenEventCalendar()
        self.assertFalse(self.interface.wndEventManager.shown)
        self.interface.RefreshSwitchbotItem(3)
        self.assertEqual(self.loaded.calls("uiSwitchbot.SwitchbotWindow", "RefreshSwitchbotItem"), [])
        self.interface.ToggleSwitchbotWindow()
        self.interface.RefreshSwitchbotItem(3)
        self.assertEqual(self.loaded.calls("uiSwitchbot.SwitchbotWindow", "RefreshSwitchbotItem"), [(3,)])
        self.interface.OpenBiologWindow()
        self.interface.UpdateBiologInfo(1, 2, 3, 4, 5, 6, 7)
        self.assertEqual(self.loaded.calls("uinewbiolog.NewBiologWindow", "UpdateInfo"), [(1, 2, 3, 4, 5, 6, 7)])
        self.interface.CloseBiologWindow()
        self.assertFalse(self.interface.wndBioWindow.shown)


class ArenaTest(Built):
    def test_marks(self):
        marked = []

        def mark(vid, flag):
            # The engine takes a character id of 32 bits only.
            if not 0 <= vid <= 0xFFFFFFFF:
                raise OverflowError("character id out of range")
            marked.append((vid, flag))
        view = fx.EngineView(player, ClearFFMarked=lambda: marked.append("clear"), SetFFMarked=mark,
                             SetFFRefreshTextailPC=lambda: marked.append("refresh"))
        for command, expected in (("-", ["clear", "refresh"]), ("12?x?15", ["clear", (12, 1), (15, 1), "refresh"]),
                                  ("12??15", ["clear", (12, 1), (15, 1), "refresh"]),
                                  ("12?99999999999?15", ["clear", (12, 1), (15, 1), "refresh"])):
            with self.subTest(command=command):
                del marked[:]
                errors = []
                with overridden(self.module, player=view), recordedTraceError(errors):
                    self.interface.FatalFuryMark(command)
                self.assertEqual(marked, expected)
                self.assertEqual(errors, ["FF_MARK geldi: [%s]" % command, "FF_MARK uygulandi, tazeleniyor"])

    def test_windows_on_demand(self):
        self.interface.FatalFuryRank("1", "-", "2", "3", "4")
        self.assertEqual(self.loaded.made("uiFatalFury.Window"), [])
        view = fx.EngineView(player, FATAL_FURY_STAGE_NONE=0)
        # The panel refuses a state whose lists hold a value that is not a number.
        self.loaded.answers[("uiFatalFury.War", "Set")] = lambda war, *args: args[3] != "refused"
        with overridden(self.module, player=view):
            self.interface.FatalFuryWar("1", "0", "30", "-", "-")
            self.assertEqual(self.loaded.made("uiFatalFury.War"), [])
            self.interface.FatalFuryWar("1", "3", "30", "refused", "b")
            self.interface.FatalFuryWar("1", "3", "30", "a", "b")
            self.interface.FatalFuryWar("1", "3", "20", "a", "b")
        war, = self.loaded.made("uiFatalFury.War")
        self.assertEqual([member for member, args in war.own if member in ("Set", "Open")],
                         ["Set", "Set", "Open", "Set"])
        self.assertIn(("Set", (1, 3, 30, "a", "b")), war.own)
        self.interface.OpenFatalFury()
        self.interface.OpenFatalFury()
        self.interface.FatalFuryRank("1", "-", "2", "3", "4")
        self.assertEqual(self.loaded.calls("uiFatalFury.Window", "SetRank"), [(1, "-", 2, 3, 4)])
        self.interface.FatalFuryBackWar("7")
        self.interface.FatalFuryBackWar("8")
        self.assertEqual(self.loaded.calls("uiFatalFury.BackWarQuestion", "Open"), [(7,), (8,)])
        with self.assertRaises(ValueError):
            self.interface.FatalFurySet("x", "0", "0")


class BattlePassAndShopTest(Built):
    def test_battle_pass_asks_the_server_once(self):
        import net
        sent = []
        with overridden(net, SendExtBattlePassAction=lambda action: sent.append(action)):
            self.interface.ToggleBattlePassExtended()
            self.interface.ToggleBattlePassExtended()
            self.interface.ReciveOpenExtBattlePass()
            self.interface.ToggleBattlePassExtended()
            self.assertEqual(sent, [1, 1])
            self.interface.wndBattlePassExtended.Show()
            self.interface.ReloadExtBattlePass("ignored")
            self.assertEqual(sent, [1, 1, 1])
        self.assertIs(self.interface.isFirstOpeningExtBattlePass, False)
        self.assertEqual(len(self.loaded.made("uiBattlePassExtended.BattlePassWindow")), 2)

    def test_item_shop_force_close_resets_the_requests(self):
        shop = self.interface.wndItemShop
        shop.__dict__["children"] = {"sendPacketData": 1, "sendPacketDataLog": 1, "other": 1}
        shop.Show()
        self.loaded.answers["ClearItemList"] = lambda window: 1 / 0
        self.interface.ItemShopForceClose()
        self.assertEqual(shop.children, {"other": 1})
        self.assertEqual(shop.lastOpenTime, 0)
        self.assertFalse(shop.shown)
        self.assertEqual(self.loaded.calls("uiItemShopNew.ItemShopClear"), [])

    def test_rank_and_rewards(self):
        self.interface.OpenRank()
        self.assertTrue(self.interface.wndRank.shown)
        self.interface.RewardInsert("1", "2", "Ann", "icon", "3", "4", "10", "1", "11", "2", "12", "3")
        self.assertEqual(self.loaded.calls("uireward.RewardWindow", "AddReward"),
                         [(1, 2, "Ann", "icon", 3, 4, [[10, 1], [11, 2], [12, 3]])])
        with self.assertRaises(ValueError):
            self.interface.RewardInsert("1", "2", "Ann", "icon", "3", "4", "x", "1", "11", "2", "12", "3")
        self.assertEqual(len(self.loaded.calls("uireward.RewardWindow", "AddReward")), 1)


class HuntAndDuelTest(Built):
    def test_auto_hunt(self):
        self.interface.AutoHuntStatus("1")
        self.assertEqual(self.loaded.made("uiautohunt.Window"), [])
        self.interface.AutoLoginOpenAutoHunt()
        self.interface.AutoLoginOpenAutoHunt()
        self.interface.AutoHuntStatus("0")
        self.interface.AutoHuntStatus("5")
        self.assertEqual(self.loaded.calls("uiautohunt.Window", "SetStatus"), [(False,), (True,)])
        self.assertEqual(len(self.loaded.calls("uiautohunt.Window", "Open")), 2)
        self.interface.OpenAutoHunt()
        self.assertFalse(self.interface.wndAutoHunt.shown)

    def test_tournament_board_and_panel(self):
        self.interface.SetPvPTournamentScore(0, 1, 3)
        self.interface.SetPvPTournamentHP(0, 1, 50, 10, 20, 0)
        board, = self.loaded.made("uipvpduel.DuelInfoWindow")
        self.assertEqual([entry for entry in board.own], [("SetScore", (0, 1, 3)), ("SetHP", (0, 1, 50, 10, 20, 0))])
        self.interface.OpenPvPDuelPanel()
        self.interface.OpenPvPDuelPanel()
        self.assertEqual(len(self.loaded.made("uipvpduel.PvPDuelAdminPanel")), 1)
        with overridden(constInfo, PvPAffect=0):
            self.interface.SetPvPDuelAffect("3")
            self.assertEqual(constInfo.PvPAffect, 3)


class SmallWindowsTest(Built):
    def test_encyclopedia_and_render_target(self):
        self.interface.OpenWikiByItem(27001)
        self.interface.OpenWikiByItem(27002)
        wiki, = self.loaded.made("uiwiki.EncyclopediaofGame")
        self.assertEqual([member for member, args in wiki.own if member in ("Open", "searchItemWithName")],
                         ["Open", "searchItemWithName", "searchItemWithName"])
        self.interface.OpenWikiWindow()
        self.assertFalse(wiki.shown)
        self.interface.OpenRenderTargetWindow()
        self.assertEqual(self.loaded.calls("uirendertarget.RenderTargetWindow", "Open"), [(0, 11299)])

    def test_chest_drop_window_defaults_and_reopening(self):
        self.interface.OpenChestDropWindow(50011, 1)
        self.interface.OpenChestDropWindow(50012, 0)
        calls = [entry for entry in self.loaded.calls("uiChestDropInfo.ChestDropInfoWindow") if entry[0] != "IsShow"]
        self.assertEqual(calls, [("Open", (50011, 1, player.INVENTORY, -1)), ("Hide", ()),
                                 ("Open", (50012, 0, player.INVENTORY, -1))])

    def test_toggles_of_the_small_windows(self):
        for operation, attribute, closeWith in (("OpenShoutWindow", "wndShout", "Hide"),
                                                ("OpenRangeShop", "wndRangeShop", "Hide"),
                                                ("OpenDeleteItem", "wndDeleteItem", "Close")):
            with self.subTest(operation=operation):
                window = getattr(self.interface, attribute)
                getattr(self.interface, operation)()
                self.assertTrue(window.shown)
                getattr(self.interface, operation)()
                self.assertEqual(window.own[-1], (closeWith, ()))

    def test_web_window_closes_the_chat_input(self):
        self.interface.OpenWebWindow("https://example.net/shop")
        self.assertEqual(self.loaded.calls("uiWeb.WebWindow", "Open"), [("https://example.net/shop",)])
        self.assertEqual(self.loaded.calls("uiChat.ChatWindow", "CloseChat"), [()])

    def test_chat_stop_toggles_the_setting(self):
        state = [0]
        import systemSetting
        with overridden(systemSetting, GetChatStop=lambda: state[0],
                        SetChatStop=lambda value: state.__setitem__(0, value)), \
                recordedEngineModule(self.module, "chat") as chat:
            self.interface.ToggleChatStopEvent()
            self.interface.ToggleChatStopEvent()
            self.assertEqual(chat.called("AppendChat"), [(chat.CHAT_TYPE_INFO, fx.localeInfo.CHAT_STOP),
                                                         (chat.CHAT_TYPE_INFO, fx.localeInfo.CHAT_START)])
        self.assertEqual(state, [0])


class TreasureHuntTest(Built):
    appValues = {"ENABLE_TREASURE_HUNT": 1}

    def setUp(self):
        Built.setUp(self)
        hunt = self.module.uiTreasureHunt
        for name, value in (("GC_MESSAGE", 0), ("GC_UI_INFO", 1), ("GC_DUNGEON_STATE", 2),
                            ("GC_OPEN_ACCUMULATED_REWARD_LIST", 3), ("GC_REWARD_SETTING_SUCCESS", 4),
                            ("GC_GET_REWARD_SUCCESS", 5), ("GC_RESET_REWARD_LIST_SUCCESS", 6),
                            ("MSG_DUNGEON_GIVEUP_1", 16), ("MSG_DUNGEON_GIVEUP_2", 17)):
            setattr(hunt, name, value)

    def test_packets_reach_the_windows_made_on_demand(self):
        interface = self.interface
        self.assertIs(interface.IsTreasureHuntAvailable(), True)
        interface.TreasureHuntProcess(1)
        self.assertEqual(self.loaded.made("uiTreasureHunt.TreasureHuntEvent"), [])
        with overridden(constInfo, IS_ENABLE_TREASURE_HUNT_EVENT=False):
            interface.TreasureHuntProcess(1, (1, 9))
            self.assertIs(constInfo.IS_ENABLE_TREASURE_HUNT_EVENT, True)
            event, = self.loaded.made("uiTreasureHunt.TreasureHuntEvent")
            self.assertEqual(event.own, [("BindInterface", (interface,)), ("BindTooltip", (interface.tooltipItem,)),
                                         ("ProcessPacket", (1, (1, 9)))])
            state = (1, 1, 3, 0, 0, 0, 0, 5, 70, 100)
            interface.TreasureHuntProcess(2, state)
            island, = self.loaded.made("uiTreasureHuntDungeon.TreasureIsland")
            self.assertEqual(island.own[-1], ("ProcessDungeonState", (1, 3, 70, 100, 5)))
            interface.TreasureHuntProcess(2, state[:9])
            interface.TreasureHuntProcess(0, (4, 16))
            self.assertEqual(island.own[-1], ("Hide", ()))
            self.assertEqual(self.loaded.calls("uiTreasureHunt.TreasureHuntUtil"),
                             [("AppendChat", (4, 16, 0, interface))])
            interface.TreasureHuntProcess(2, (0,) * 10)
            self.assertEqual(event.own[-1], ("Close", ()))
            self.assertIs(constInfo.IS_ENABLE_TREASURE_HUNT_EVENT, False)
        interface.Close()
        self.assertIn(("Destroy", ()), event.own)
        self.assertIsNone(interface.wndTreasureHunt)

    def test_a_failing_window_is_logged_and_left_empty(self):
        errors = []
        self.loaded.answers[("uiTreasureHunt.TreasureHuntEvent", "BindInterface")] = lambda window, i: 1 / 0
        with recordedTraceError(errors):
            self.interface.OpenTreasureHunt()
        self.assertIsNone(self.interface.wndTreasureHunt)
        self.assertEqual(len(errors), 1)
        self.assertTrue(errors[0].startswith("DAZADA: Dazada Koyu penceresi kurulamadi: "), errors[0])

    def test_without_the_modules_nothing_happens(self):
        with fx.interfaceModule({"ENABLE_TREASURE_HUNT": 0}) as loaded:
            interface = fx.builtInterface(loaded)
            self.assertIs(interface.IsTreasureHuntAvailable(), False)
            interface.TreasureHuntProcess(1, (1,))
            interface.ToggleTreasureHunt()
            interface.TreasureHuntEventState(0)
            self.assertEqual(loaded.made("uiTreasureHunt.TreasureHuntEvent"), [])


class OfflineShopTest(Built):
    def test_boards_toggle_search_and_rebuild(self):
        interface = self.interface
        self.assertIs(interface.ZubshopBusinessIsShow(), False)
        interface.ToggleZubshopBusinessBoard()
        interface.ToggleZubshopSearchShopBoard()
        self.assertEqual(self.loaded.calls("uizubshop.ZubrakShopBusinessBoard", "Toggle"), [()])
        interface.InstantSearch("Sword")
        self.assertEqual(self.loaded.calls("uizubshop.ZubrakSearchShopBoard", "InstantSearch"), [("Sword",)])
        old = interface.wndZubshopSearchShop
        interface.RefreshZubrakBoard()
        self.assertIs(interface.wndZubshopSearchShop, old, "a hidden board is not rebuilt")
        old.Show()
        interface.RefreshZubrakBoard()
        new = interface.wndZubshopSearchShop
        self.assertIsNot(new, old)
        self.assertEqual([member for member, args in old.own][-2:], ["Hide", "Destroy"])
        self.assertEqual([member for member, args in new.own], ["SetOpenWhisper", "Toggle"])
        interface.wndZubshopSearchShop = None
        interface.InstantSearch("Sword")

    def test_a_rebuilt_search_board_reaches_the_affect_display_of_its_game_window(self):
        interface = self.interface
        cases = (("the interface's own game window", interface, [True]), ("another game window", object(), []))
        for name, shownInterface, handed in cases:
            with self.subTest(name):
                interface.ToggleZubshopSearchShopBoard()
                interface.wndZubshopSearchShop.Show()
                affectShower = RecordingStandIn()
                game = RecordingStandIn(interface=shownInterface, affectShower=affectShower)
                with overridden(constInfo, _game_instance=game):
                    interface.RefreshZubrakBoard()
                self.assertEqual([board is interface.wndZubshopSearchShop
                                  for board, in affectShower.named("SetSearchShopBoard")], handed)


class TradeLogAndWheelTest(Built):
    def test_trade_log_forwards(self):
        self.interface.wndExchangeLog = None
        self.interface.ExchangeLogClear("code")
        self.interface.OpenExchangeLog()
        self.interface.ExchangeLogAppend(1, "A", 10, "ip", "B", 20, "ip2", "today")
        self.interface.ExchangeLogRefresh(0)
        self.interface.ExchangeLogRefresh(1)
        calls = [entry for entry in self.loaded.calls("uiExchangeLog.ExchangeLog") if entry[0] != "IsShow"]
        self.assertEqual(calls, [("Open", ()), ("ExchangeLogAppend", (1, "A", 10, "ip", "B", 20, "ip2", "today")),
                                 ("Refresh", ()), ("RefreshItems", (1,))])

    def test_skill_reader_and_auto_sell(self):
        self.interface.OpenAutoSkillReader()
        self.assertEqual(self.loaded.calls("uiAutoSkillReader.Window", "Open"), [("normal", 0)])
        self.interface.AutoSkillStatus("on")
        self.assertEqual(self.loaded.calls("uiAutoSkillReader.Window", "ServerSetStatus"), [("on",)])
        self.interface.AutoSellListAddVnums([1, 2])
        self.assertEqual(self.loaded.calls("uiAutoSellList.AutoSellListWindow", "AddVnums"), [([1, 2],)])

    def test_wheel_commands(self):
        wheel = self.interface.wndMultiWheel
        self.interface.MultiWheelData("reload")
        self.interface.MultiWheelData("gift#a#b")
        self.interface.MultiWheelData("wheel#4")
        self.interface.MultiWheelData("open#1|2#3")
        self.interface.MultiWheelData("unknown#1")
        self.assertEqual([entry for entry in wheel.own if entry[0] != "IsShow"],
                         [("GetWheelGiftData", ("a", "b")), ("OnSetWheel", ("4",)),
                          ("SetOpenMultiWheelData", ("open#1|2#3",))])
        self.interface.SetMultiWheelWindow()
        self.interface.SetMultiWheelWindow(1)
        self.interface.SetMultiWheelWindow()
        self.assertEqual([entry[0] for entry in wheel.own if entry[0] in ("Open", "Close")], ["Open", "Open", "Close"])
        self.interface.wndMultiWheel.Show()
        self.interface.MultiWheelData("reload")
        self.assertFalse(wheel.shown)


if __name__ == "__main__":
    unittest.main()
