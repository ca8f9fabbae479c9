"""The game window over the real engine modules, with recording stand-ins for the interface owner
and the heads-up windows it drives: construction and the replay of preserved commands, opening
and closing the game phase, the frame update, the key tables, the mouse buttons, the drop
flow, and the server-command table reached through the real command parser with commands as the
server sends them, malformed ones included."""
import contextlib
import gc
import types
import unittest

import app
import net
import player as enginePlayer

import configfixture
import gamefixture as gx
import gamewindowfixture
from gamewindowfixture import GameWindowFixture, StandIn, standInModule, automaticPlayOwner, game, serverCommandParser
from uifixture import overridden, phaseRegistrations

_LOADED_FOR_THEIR_BODIES = (configfixture,)


class GameWindowTest(GameWindowFixture):
    # Construction ----------------------------------------------------------------------------

    def test_construction_registers_the_window_and_builds_the_interface_first(self):
        window = self.makeWindow()
        self.assertEqual(self.net.called("SetPhaseWindow")[0], (net.PHASE_WINDOW_GAME, window))
        interfaceCalls = [call[0] for call in self.standIns.log if call[0] in ("MakeInterface", "ShowDefaultWindows")]
        self.assertEqual(interfaceCalls, ["MakeInterface", "ShowDefaultWindows"])
        self.assertEqual(len(self.standIns.named("SetWhisperEvent")), 1)
        self.assertIsNotNone(window.pressNumber)
        self.assertIsNone(window.maintenanceDialog)
        self.assertIsNone(window.partyRequestQuestionDialog)

    def test_switched_off_features_leave_their_attributes_out(self):
        cases = (
            ("QEL_ENABLE_PM_ALL_SEND_SYSTEM", "whisperAdmin"),
            ("QEL_ENABLE_WHEEL_OF_FORTUNE", "WheelMiniIcon"),
            ("QEL_ENABLE_AUTO_CHAT", "shouttime"),
        )
        for switch, name in cases:
            with self.subTest(switch=switch):
                self.assertTrue(hasattr(self.makeWindow(), name))
                with overridden(self.app, **{switch: 0}):
                    self.assertFalse(hasattr(self.makeWindow(), name))
        with overridden(self.app, QEL_ENABLE_PREMIUM_AFFECT_HIDE=0):
            self.assertIsNone(self.makeWindow().affectHideButton)

    def test_a_limited_frame_rate_is_applied_before_any_window_is_made(self):
        self.makeWindow()
        self.assertEqual(self.app.called("SetFPS"), [])
        del self.standIns.log[:]
        with overridden(self.app, QEL_ENABLE_FPS_LIMIT=1,
                        SetFPS=lambda fps: self.standIns.log.append(("SetFPS", fps))):
            self.makeWindow()
        self.assertEqual(self.standIns.log[0], ("SetFPS", game.FPS_LIMIT))

    def test_the_module_binds_the_modules_the_window_calls(self):
        names = ("os app dbg grp item background chr chrmgr player snd chat textTail net effect wndMgr fly "
                 "systemSetting quest guild skill messenger localeInfo uiScriptLocale constInfo exchange ime ui "
                 "uiCommon uimaintenance uietkinlikpaneli uiPhaseCurtain uiMapNameShower uiAffectShower "
                 "uiPlayerGauge uiTarget uiPrivateShopBuilder mouseModule consoleModule playerSettingModule "
                 "interfaceModule musicInfo debugInfo stringCommander uiItemShopNew uiWhisperAdmin").split()
        for name in names:
            with self.subTest(name=name):
                self.assertIsInstance(vars(game).get(name), types.ModuleType)

    def test_commands_preserved_before_the_window_run_in_arrival_order_while_it_is_built(self):
        for line in ("PRESERVE_DayMode light", "xmas_tree 3", "item_mall"):
            net.PreserveServerCommand(line)
        self.makeWindow()
        self.assertEqual(self.background.called("SetEnvironmentData"), [(0,)])
        self.assertEqual(self.background.called("SetXMasTree"), [(3,)])
        self.assertEqual(self.standIns.named("OpenItemMall"), [()])
        self.assertEqual(net.GetPreservedServerCommand(), "")

    def test_in_the_counting_mode_too_few_words_are_logged_and_end_the_replay(self):
        with overridden(game.constInfo, ENABLE_CMDCHAT_VARIADIC_ARGS=False), \
                configfixture.freshModule("stringcommander") as counting, \
                overridden(game, stringCommander=counting):
            for line in ("xmas_tree", "item_mall"):
                net.PreserveServerCommand(line)
            window = self.makeWindow()
            tooFew = "Analyzer.Run(line=xmas_tree) - cmd=xmas_tree, curArgCount[0]<needArgCount[1]"
            self.assertEqual(self.errors, [tooFew])
            self.assertEqual(self.standIns.named("OpenItemMall"), [])
            self.assertEqual(net.GetPreservedServerCommand(), "item_mall")

            del self.errors[:]
            self.assertEqual(window.BINARY_ServerCommand_Run("xmas_tree"), 0)
            self.assertEqual(self.errors, ["ServerCommand hata: cmd=[xmas_tree] msg=[%s]" % tooFew])
            self.assertEqual(window.BINARY_ServerCommand_Run("xmas_tree 2 extra"), 1)
            self.assertEqual(self.background.called("SetXMasTree"), [(2,)])

    def test_the_early_parser_keeps_its_six_commands_for_the_game_window(self):
        parser = serverCommandParser.parserWnd
        cases = (
            ("DayMode dark", "PRESERVE_DayMode dark"),
            ("xmas_boom 1", "PRESERVE_DayMode dark"),
            ("newyear_boom 0", "PRESERVE_DayMode light"),
            ("xmas_snow 1", "xmas_snow 1"),
            ("xmas_tree 2", "xmas_tree 2"),
            ("item_mall", "item_mall"),
        )
        for line, kept in cases:
            with self.subTest(line=line):
                self.assertEqual(parser.BINARY_ServerCommand_Run(line), 1)
                self.assertEqual(net.GetPreservedServerCommand(), kept)
        self.assertEqual(parser.BINARY_ServerCommand_Run("PlayMusic 1 a.mp3"), 0)
        self.assertEqual(parser.BINARY_ServerCommand_Run("DayMode"), 0)
        self.assertEqual(net.GetPreservedServerCommand(), "")

    # Opening, frame and closing --------------------------------------------------------------

    def test_open_asks_to_enter_the_game_and_fills_the_windows(self):
        window = self.makeWindow()
        window.Open()
        self.assertEqual(self.net.called("SendEnterGamePacket"), [()])
        self.assertTrue(window.IsShow())
        self.assertEqual((window.GetWidth(), window.GetHeight()),
                         (game.wndMgr.GetScreenWidth(), game.wndMgr.GetScreenHeight()))
        self.assertIn(("RefreshInventory",), self.standIns.log)
        self.assertIn(("RefreshCharacter",), self.standIns.log)
        self.assertIn(("/mob_timer open",), self.net.called("SendChatPacket"))
        self.assertEqual(window.PickingCharacterIndex, -1)
        self.assertEqual(window.quickSlotPageIndex, 0)

    def test_a_frame_updates_the_game_and_sends_the_mob_control_request_once(self):
        window = self.makeWindow()
        window.Open()
        with overridden(game.constInfo, MobControlStatus=False):
            window.OnUpdate()
            window.OnUpdate()
            window.OnRender()
        self.assertEqual(self.net.called("SendChatPacket").count(("/mob_damage_control set",)), 1)
        self.assertIn(("BUILD_OnUpdate",), self.standIns.log)

    def test_the_auto_shout_goes_out_every_eight_seconds(self):
        now = [1000.0]
        shout = ("selling swords", game.chat.CHAT_TYPE_SHOUT)
        with overridden(game.app, GetTime=lambda: now[0], QEL_ENABLE_AUTO_CHAT=1), \
                overridden(game.chr, IsGameMaster=lambda vid: 0), \
                overridden(game.constInfo, auto_shout_status=1, auto_shout_text="selling swords"):
            window = self.makeWindow()
            window.Open()
            sent = []
            for step in (7.75, 0.25, 7.75, 0.25):
                now[0] += step
                window.OnUpdate()
                sent.append(self.net.called("SendChatPacket").count(shout))
        self.assertEqual(sent, [0, 1, 1, 2])

    def test_close_tears_down_and_keeps_the_camera(self):
        window = self.makeWindow()
        window.Open()
        self.app.SetCamera(1200.0, 20.0, 10.0, 90.0)
        window.Close()
        self.assertFalse(window.IsShow())
        self.assertIsNone(window.interface)
        self.assertIsNone(window.onPressKeyDict)
        self.assertEqual((game.cameraDistance, game.cameraPitch), (1200.0, 20.0))
        self.assertIn(("HideAllWindows",), self.standIns.log)
        window.RefreshInventory()
        window.RefreshStatus()
        self.assertTrue(window.OnKeyDown(app.DIK_I))

    def test_a_second_visit_keeps_its_registrations_when_the_first_window_goes(self):
        # The phase machine builds the next visit's window before the last one is collected.
        with phaseRegistrations(self.net) as table:
            first = self.makeWindow()
            first.Open()
            first.Close()
            self.assertIsNone(game.constInfo.GetGameInstance())
            self.assertIsNone(game.constInfo.GetInterfaceInstance())
            self.assertIn((None,), self.player.called("SetGameWindow"))
            second = self.makeWindow()
            del first
            gc.collect()
            self.assertEqual(table, {net.PHASE_WINDOW_GAME: id(second)})
            self.assertIs(game.constInfo.GetGameInstance(), second)
            self.assertIs(game.constInfo.GetInterfaceInstance(), second.interface)
            self.assertEqual(self.player.called("SetGameWindow")[-1], (second,))

    def test_closing_a_window_a_newer_one_replaced_leaves_the_newer_registered(self):
        first = self.makeWindow()
        second = self.makeWindow()
        first.Close()
        self.assertIs(game.constInfo.GetGameInstance(), second)
        self.assertEqual(self.player.called("SetGameWindow")[-1], (second,))

    # Keys and mouse --------------------------------------------------------------------------

    def test_key_table_runs_the_bound_actions(self):
        window = self.makeWindow()
        window.Open()
        cases = (
            (app.DIK_I, "ToggleInventoryWindow", ()),
            (app.DIK_C, "ToggleCharacterWindow", ("STATUS",)),
            (app.DIK_V, "ToggleCharacterWindow", ("SKILL",)),
            (app.DIK_N, "ToggleCharacterWindow", ("QUEST",)),
            (app.DIK_M, "PressMKey", ()),
            (app.DIK_L, "ToggleChatLogWindow", ()),
        )
        for key, name, args in cases:
            with self.subTest(name=name, args=args):
                del self.standIns.log[:]
                self.assertTrue(window.OnKeyDown(key))
                self.assertEqual(self.standIns.named(name), [args])
        self.assertTrue(window.OnKeyDown(app.DIK_P))
        window.OnKeyDown(app.DIK_W)
        window.OnKeyUp(app.DIK_UP)
        self.assertEqual(self.player.called("SetSingleDIKKeyState"), [(app.DIK_UP, True), (app.DIK_UP, False)])

    def test_f9_shows_the_debug_overlay_and_each_frame_refreshes_it(self):
        window = self.makeWindow()
        window.Open()
        self.assertFalse(window.PrintCoord.IsShow())
        window.OnKeyDown(app.DIK_F9)
        self.assertTrue(window.isShowDebugInfo)
        self.assertTrue(all(line.IsShow() for line in (window.PrintCoord, window.ViewDistance, window.ObjectNum)))
        window.OnUpdate()
        self.assertTrue(window.PrintCoord.GetText().startswith("Coordinate: "))
        self.assertTrue(window.Splat.GetText().startswith("PATCH: 1 "))
        self.assertEqual(window.TextureNum.GetText(), "")
        window.OnKeyDown(app.DIK_F9)
        self.assertFalse(window.PrintCoord.IsShow())

    def test_the_number_keys_use_quick_slots_and_shift_selects_pages(self):
        window = self.makeWindow()
        window.Open()
        window.OnKeyDown(app.DIK_3)
        window.OnKeyDown(app.DIK_LSHIFT)
        window.OnKeyDown(app.DIK_3)
        window.OnKeyUp(app.DIK_LSHIFT)
        window.OnKeyDown(app.DIK_F1)
        self.assertEqual(self.player.called("RequestUseLocalQuickSlot"), [(2,), (4,)])
        self.assertEqual(window.quickSlotPageIndex, 2)

    def test_control_j_uses_the_first_mount_item_and_no_key_acts_while_a_shop_is_built(self):
        window = self.makeWindow()
        window.Open()
        items = {120: 71114, 50: 71118}

        def control():
            return overridden(self.app, IsPressed=lambda key: key == app.DIK_RCONTROL)
        with control(), overridden(self.player, GetItemIndex=lambda cell: items.get(cell, 0),
                                   IsMountingHorse=lambda: 0):
            window.OnKeyDown(app.DIK_J)
            builder = standInModule("uiprivateshopbuilder", IsBuildingPrivateShop=lambda: True)
            with overridden(game, uiPrivateShopBuilder=builder):
                window.OnKeyDown(app.DIK_J)
                window._GameWindow__SendDropItemPacket(5, 1)
        self.assertEqual(self.net.called("SendItemUsePacket"), [(50,)])
        self.assertEqual(self.net.called("SendItemDropPacketNew"), [])
        with control(), overridden(self.player, IsMountingHorse=lambda: 1):
            window.OnKeyDown(app.DIK_J)
        self.assertEqual(self.net.called("SendChatPacket")[-1], ("/unmount",))

    def test_right_to_left_locales_mirror_the_quick_slots(self):
        window = self.makeWindow()
        window.Open()
        with overridden(game.localeInfo, IsARABIC=lambda: True):
            window.OnKeyDown(app.DIK_1)
            window.OnKeyDown(app.DIK_F1)
        self.assertEqual(self.player.called("RequestUseLocalQuickSlot"), [(3,), (7,)])

    def test_an_open_web_window_takes_every_key(self):
        window = self.makeWindow()
        window.Open()
        window.interface.wndWeb = StandIn(self.standIns.log, results={"IsShow": 1})
        self.assertIsNone(window.OnKeyDown(app.DIK_I))
        self.assertEqual(self.standIns.named("ToggleInventoryWindow"), [])

    def test_right_and_middle_buttons_reach_the_player(self):
        window = self.makeWindow()
        window.Open()
        self.assertTrue(window.OnMouseRightButtonDown())
        self.assertTrue(window.OnMouseRightButtonUp())
        window.OnMouseMiddleButtonDown()
        window.OnMouseMiddleButtonUp()
        player = game.player
        self.assertEqual(self.player.called("SetMouseState"),
                         [(player.MBT_RIGHT, player.MBS_PRESS), (player.MBT_RIGHT, player.MBS_CLICK)])
        self.assertEqual(self.player.called("SetMouseMiddleButtonState"), [(player.MBS_PRESS,), (player.MBS_CLICK,)])

    def test_a_carried_item_released_over_the_world_goes_where_the_cursor_points(self):
        window = self.makeWindow()
        window.Open()
        player = game.player
        carried = {"isAttached": True, "GetAttachedType": player.SLOT_TYPE_INVENTORY, "GetAttachedItemIndex": 19,
                   "GetAttachedSlotNumber": 7, "GetAttachedItemCount": 2}
        cases = (
            ("no character", 0, 0, "AddNewItem"),
            ("an NPC", 1, 1, "SendGiveItemPacket"),
            ("another player", 1, 0, "SendExchangeStartPacket"),
        )
        for place, hasInstance, isNPC, expected in cases:
            with self.subTest(place=place), overridden(self.mouse, results=carried), \
                    overridden(game.chr, HasInstance=lambda vid: hasInstance, IsNPC=lambda vid: isNPC), \
                    overridden(game.item, SelectItem=lambda vnum: None, GetItemName=lambda: "Sword"), \
                    overridden(self.player, GetMainCharacterIndex=lambda: 1):
                window.PickingCharacterIndex = 4242
                del self.standIns.log[:]
                del self.net.calls[:]
                self.assertTrue(window.OnMouseLeftButtonUp())
                sent = [call[0] for call in self.net.calls] + [call[0] for call in self.standIns.log]
                self.assertIn(expected, sent)
                self.assertIn(("DeattachObject",), self.mouse.calls)
        self.assertEqual(self.net.called("SendExchangeItemAddPacket"), [
                         (player.SlotTypeToInvenType(player.SLOT_TYPE_INVENTORY), 7, 0)])

    def test_a_worn_item_is_never_offered_or_dropped(self):
        window = self.makeWindow()
        window.Open()
        player = game.player
        carried = {"isAttached": True, "GetAttachedType": player.SLOT_TYPE_INVENTORY, "GetAttachedItemIndex": 19,
                   "GetAttachedSlotNumber": 180, "GetAttachedItemCount": 1}
        for hasInstance in (1, 0):
            with self.subTest(hasInstance=hasInstance), overridden(self.mouse, results=carried), \
                    overridden(game.chr, HasInstance=lambda vid: hasInstance, IsNPC=lambda vid: 0), \
                    overridden(self.player, GetMainCharacterIndex=lambda: 1, IsEquipmentSlot=lambda slot: slot >= 180):
                window.PickingCharacterIndex = 4242
                del self.popup.calls[:]
                window.OnMouseLeftButtonUp()
                self.assertEqual([call[0] for call in self.popup.calls if call[0] == "Open"], ["Open"])
        self.assertEqual(self.net.called("SendExchangeStartPacket"), [])
        self.assertEqual(self.standIns.named("AddNewItem"), [])

    def test_the_left_button_does_nothing_without_an_interface(self):
        window = self.makeWindow()
        window.Open()
        window.interface = None
        self.assertIsNone(window.OnMouseLeftButtonDown())
        self.assertIsNone(window.OnMouseLeftButtonUp())
        self.assertEqual(self.player.called("SetMouseState"), [])

    # Dropping money ----------------------------------------------------------------------------

    def test_money_drops_ask_first_and_refuse_a_thousand_or_more(self):
        window = self.makeWindow()
        window.Open()
        window._GameWindow__DropMoney(game.player.SLOT_TYPE_INVENTORY, 1000)
        self.assertEqual(len(self.standIns.named("Open")), 1)
        self.assertIsNone(window.itemDropQuestionDialog)

        window._GameWindow__DropMoney(game.player.SLOT_TYPE_INVENTORY, 999)
        self.assertIsNotNone(window.itemDropQuestionDialog)
        window.RequestDropItem(True)
        self.assertEqual(self.net.called("SendGoldDropPacketNew"), [(999,)])
        self.assertIsNone(window.itemDropQuestionDialog)
        window.RequestDropItem(True)
        self.assertEqual(self.net.called("SendGoldDropPacketNew"), [(999,)])

    def test_escape_answers_a_pending_drop_with_no(self):
        window = self.makeWindow()
        window.Open()
        window._GameWindow__DropMoney(game.player.SLOT_TYPE_INVENTORY, 5)
        self.assertTrue(window.OnKeyDown(app.DIK_ESC))
        self.assertIsNone(window.itemDropQuestionDialog)
        self.assertEqual(self.net.called("SendGoldDropPacketNew"), [])

    def test_escape_puts_back_a_pointer_then_a_held_item_and_only_then_opens_the_system_menu(self):
        window = self.makeWindow()
        window.Open()
        controller = game.mouseModule.mouseController
        deattached = []
        cases = (
            # (cursor, item held, cursor after, item let go, system menu opened)
            (app.TARGET, True, app.NORMAL, False, False),
            (app.NORMAL, True, app.NORMAL, True, False),
            (app.NORMAL, False, app.NORMAL, False, True),
        )
        for cursor, held, cursorAfter, letGo, menu in cases:
            with self.subTest(cursor=cursor, held=held):
                del self.standIns.log[:]
                del deattached[:]
                shown = [cursor]
                with overridden(game.app, GetCursor=lambda: shown[-1], SetCursor=shown.append), \
                        overridden(controller, isAttached=lambda: held,
                                   DeattachObject=lambda: deattached.append(True)):
                    self.assertTrue(window.OnPressEscapeKey())
                self.assertEqual(shown[-1], cursorAfter)
                self.assertEqual(bool(deattached), letGo)
                self.assertEqual(self.standIns.named("OpenSystemDialog"), [()] if menu else [])

    # Server commands ---------------------------------------------------------------------------

    def test_always_present_rows_reach_their_handlers_through_the_parser(self):
        window = self.makeWindow()
        window.Open()
        cases = (
            ("CloseRestartWindow", "CloseRestartDialog", ()),
            ("OpenPrivateShop", "OpenPrivateShopInputNameDialog", ()),
            ("PartyHealReady", "PartyHealReady", ()),
            ("ShowMeSafeboxPassword", "AskSafeboxPassword", ()),
            ("CloseSafebox", "CommandCloseSafebox", ()),
            ("CloseMall", "CommandCloseMall", ()),
            ("ShowMeMallPassword", "AskMallPassword", ()),
            ("item_mall", "OpenItemMall", ()),
            ("RefineSuceeded", "CheckRefineDialog", (False,)),
            ("RefineFailed", "CheckRefineDialog", (True,)),
            ("WarUC 1 10 2 12 3", "UpdateMemberCount", (1, 10, 2, 12)),
            ("FatalFurySet 1 0 30", "FatalFurySet", ("1", "0", "30")),
            ("FatalFuryBackWar 4", "FatalFuryBackWar", ("4",)),
            ("horse_state 3 50 20", "SetHorseState", (3, 50, 20)),
            ("hide_horse_state", "SetHorseState", (0, 0, 0)),
            ("lover_near", "ShowLoverState", ()),
            ("lover_far", "HideLoverState", ()),
            ("Maintenancegui 0 600", "Open", ("0", "600")),
        )
        for line, name, args in cases:
            with self.subTest(line=line):
                del self.standIns.log[:]
                self.assertEqual(self.command(line), 1)
                self.assertIn(args, self.standIns.named(name))
        self.assertEqual(self.standIns.named("UpdateObserverCount"), [])
        self.command("WarUC 1 10 2 12 3")
        self.assertEqual(self.standIns.named("UpdateObserverCount"), [(3,)])

    def test_small_commands_change_engine_state(self):
        window = self.makeWindow()
        window.Open()
        self.assertEqual(self.command("ConsoleEnable"), 1)
        self.assertTrue(window.consoleEnable)
        self.assertEqual(self.command("PRESERVE_DayMode light"), 1)
        self.assertEqual(self.background.called("SetEnvironmentData"), [(0,)])
        self.assertEqual(self.command("DayMode light"), 1)
        self.assertEqual(len(self.standIns.named("SAFE_FadeOut")), 1)
        self.assertEqual(self.command("HappyHour 1"), 1)
        self.assertTrue(window.happyHourButton.IsShow())
        self.assertEqual(self.command("HappyHour 0"), 1)
        self.assertFalse(window.happyHourButton.IsShow())
        self.assertEqual(self.command("PartyRequestDenied"), 1)
        self.assertEqual(self.standIns.named("Close")[-1:], [()])

    def test_the_game_master_panel_takes_f10_its_commands_and_the_quest_windows_it_hides(self):
        window = self.makeWindow()
        window.Open()
        panel = game.uietkinlikpaneli
        self.addCleanup(panel.Kapat)
        event = self.contexts.enter_context(gx.recordedEngineModule(panel, "event"))
        panelNet = self.contexts.enter_context(gx.recordedEngineModule(panel, "net"))
        with overridden(game.chr, IsGameMaster=lambda vid: False):
            self.command("EtkPanIdx 7")
            window.OpenGMPanel()
        self.assertEqual((panel._idx, event.called("QuestButtonClick")), (7, []))
        with overridden(game.chr, IsGameMaster=lambda vid: True):
            window.OpenGMPanel()
        self.assertEqual(event.called("QuestButtonClick"), [(-2147483641,)])
        self.assertEqual(self.command("EtkPanKomut"), 1)
        self.assertEqual(panelNet.called("SendQuestInputStringPacket"), [("PANEL",)])
        window.OpenQuestWindow(0, 4)
        self.assertEqual(self.standIns.named("OpenQuestWindow"), [])
        self.assertEqual(self.command("EtkPanBitti"), 1)
        window.OpenQuestWindow(0, 5)
        self.assertEqual(self.standIns.named("OpenQuestWindow"), [(0, 5)])
        self.command("EtkPanTkSlot 7:1 exp 20 0 0 840 60 05.10-06.10 5 1 0 0 0 0 600 127")
        self.command("EtkPanTkSlotSon")
        self.assertEqual([row[:2] for row in panel._takvim], [("7:1", "exp")])
        window.Close()
        self.assertIsNone(panel._idx)

    def test_party_request_question_sends_the_answer_once(self):
        window = self.makeWindow()
        window.Open()
        self.assertEqual(self.command("PartyRequest 77"), 1)
        self.assertEqual(window.partyRequestQuestionDialog.vid, 77)
        window._GameWindow__AnswerPartyRequest(True)
        window._GameWindow__AnswerPartyRequest(False)
        self.assertEqual(self.net.called("SendChatPacket")[-1], ("/party_request_accept 77",))
        self.assertIsNone(window.partyRequestQuestionDialog)

    def test_malformed_commands_are_refused_with_a_log_line_and_the_client_goes_on(self):
        window = self.makeWindow()
        window.Open()
        window.interface.wndDungeonInfo = StandIn(self.standIns.log, dungeon_data={})
        cases = (
            "WarUC 1 ten 2 12 3",
            "WarUC 1 10",
            "DayMode",
            "xmas_tree big",
            "horse_state 1 2",
            "PartyRequest someone",
            "PlayMusic loud a.mp3",
            "dungeon_status 5",
            "ReJoinDungeonDialog 1 x 300",
        )
        for line in cases:
            with self.subTest(line=line):
                del self.errors[:]
                self.assertEqual(self.command(line), 0)
                self.assertEqual(len(self.errors), 1, self.errors)
        self.assertEqual(self.command("CloseSafebox"), 1)
        self.assertEqual(self.command("no_such_command 1"), 0)

    # Every word of the table that exists whatever the switches, with a line as the server sends it.
    ALWAYS_PRESENT_LINES = (
        "ConsoleEnable", "DayMode light", "PRESERVE_DayMode light", "CloseRestartWindow", "OpenPrivateShop",
        "PartyHealReady", "ShowMeSafeboxPassword", "CloseSafebox", "CloseMall", "ShowMeMallPassword", "item_mall",
        "RefineSuceeded", "RefineFailed", "xmas_snow 0", "xmas_boom 0", "xmas_song 0", "xmas_tree 2",
        "newyear_boom 0", "PartyRequest 77", "PartyRequestDenied", "horse_state 1 2 3", "hide_horse_state",
        "WarUC 1 2 3 4 5", "test_server", "mall https://shop.example.org/", "lover_login", "lover_logout",
        "lover_near", "lover_far", "lover_divorce", "PlayMusic 1 event.mp3", "MyShopPriceList 19 5000",
        "HappyHour 1", "WheelIcon 1", "FatalFurySet 1 0 30", "FatalFuryWar 1 2 30 x y", "FatalFuryBackWar 4",
        "FatalFuryRank 1 x 90 2 100", "FatalFuryMark 7", "Maintenancegui 0 600", "EtkPanIdx 3", "EtkPanKomut",
        "EtkPanBitti", "EtkPanSatir 1 1 60", "EtkPanGoster", "EtkPanMesaj 2", "EtkPanDBoss 1 1 2 3 4",
        "EtkPanDBossSon", "EtkPanDBossOK 1 1", "EtkPanKacak 1 2 3 4 5", "EtkPanKacakOK 1",
        "EtkPanBereket 1 2 3 4 5 6 7 8", "EtkPanBereketOK 1", "EtkPanKacakYer 1 2 3 4 5", "EtkPanKacakYerSon 1",
        "EtkPanTkSlot", "EtkPanTkSlotSon 1 2", "EtkPanTkOK 1", "EtkPanTkIptal 1", "EtkPanTkGun 1 2 3 4 5 6 7",
        "EtkPanTkGunSon", "EtkPanLeyla 1 2 3 4", "EtkPanLeylaTahta 1", "EtkPanLeylaTur 1", "EtkPanLeylaSon",
        "EtkPanLeylaOK kaydet 3", "EtkPanLeylaHata 2", "EtkPanArena 1 2", "EtkPanArenaMac 1 8", "EtkPanArenaBitir",
    )

    def test_every_always_present_row_is_registered_and_takes_its_line(self):
        window = self.makeWindow()
        window.Open()
        words = [line.split()[0] for line in self.ALWAYS_PRESENT_LINES]
        self.assertEqual(len(set(words)), 70)
        self.assertEqual(set(words) - set(window.serverCommander.cmdDict), set())
        # The panel's menu is a window of its own, drawn only with a device: here it is noted.
        menus = []
        with overridden(self.app, EnableTestServerFlag=lambda: None, EnableSpecialCameraMode=lambda: None), \
                overridden(game.musicInfo, SaveLastPlayFieldMusic=lambda: None), \
                overridden(game.uietkinlikpaneli, AnaMenuAc=lambda: menus.append("menu")):
            for line in self.ALWAYS_PRESENT_LINES:
                with self.subTest(line=line):
                    del self.errors[:]
                    self.assertEqual(self.command(line), 1)
                    self.assertEqual(self.errors, [])
        self.assertEqual(menus, ["menu"])

    def test_switched_rows_follow_their_switches(self):
        window = self.makeWindow()
        words = set(window.serverCommander.cmdDict)
        self.assertEqual(self.errors, [])
        for word in ("treasure_hunt_event", "autosell_list", "ReJoinDungeonDialog", "OpenBulkWhisperPanel",
                     "BiologListMission", "refresh_coins", "RefreshZubrakBoard", "mob_damage_control"):
            self.assertIn(word, words)
        self.assertNotIn("search_shop", words)
        window.Hide()
        net.SetPhaseWindow(net.PHASE_WINDOW_GAME, 0)
        with overridden(self.app, QEL_ENABLE_TELEPORT_DUNGEON=0, ENABLE_ZUBSHOP_RENEWAL=0):
            words = set(self.makeWindow().serverCommander.cmdDict)
        self.assertNotIn("ReJoinDungeonDialog", words)
        self.assertNotIn("RefreshZubrakBoard", words)
        self.assertIn("CmdMobTimer", words)

    # Safe forms ----------------------------------------------------------------------------------

    def test_play_music_plays_a_bare_audio_name_only(self):
        window = self.makeWindow()
        window.Open()
        with overridden(game.musicInfo, SaveLastPlayFieldMusic=lambda: None):
            self.assertEqual(self.command("PlayMusic 1 event.mp3"), 1)
            self.assertIn(("Data/BGM/event.mp3",), self.snd.called("FadeInMusic"))
            for name in ("../../secret.mp3", "sub/event.mp3", "..\\x.wav", "C:event.mp3", "event.exe", ".mp3"):
                with self.subTest(name=name):
                    del self.errors[:]
                    before = len(self.snd.called("FadeInMusic"))
                    self.assertEqual(self.command("PlayMusic 1 " + name), 1)
                    self.assertEqual(len(self.snd.called("FadeInMusic")), before)
                    self.assertEqual(len(self.errors), 1)

    def test_the_mall_address_is_checked_before_the_web_window(self):
        window = self.makeWindow()
        window.Open()
        with overridden(game.constInfo, IN_GAME_SHOP_ENABLE=1):
            self.command("mall https://shop.example.org/page?x=1")
            for address in ("file:///etc/passwd", "javascript:alert(1)", "https://", "http://" + "a" * 3000 + ".org"):
                self.command("mall " + address)
        self.assertEqual(self.standIns.named("OpenWebWindow"), [("https://shop.example.org/page?x=1",)])
        self.assertEqual(len(self.errors), 4)
        with overridden(game.constInfo, IN_GAME_SHOP_ENABLE=0):
            self.command("mall https://shop.example.org/")
        self.assertEqual(len(self.standIns.named("OpenWebWindow")), 1)

    def test_the_rejoin_key_search_is_bounded(self):
        window = self.makeWindow()
        window.Open()
        with overridden(self.app, GetRandom=lambda low, high: 7):
            self.assertEqual(self.command("ReJoinDungeonDialog 1 1210003 300"), 1)
            self.assertEqual(self.command("ReJoinDungeonDialog 1 1210003 300"), 1)
            self.assertEqual(sorted(window.questionReJoinDialogDict), [0, 7])
            window.questionReJoinDialogDict.update({key: StandIn(self.standIns.log) for key in range(101)})
            del self.errors[:]
            self.assertEqual(self.command("ReJoinDungeonDialog 1 1210003 300"), 1)
        self.assertEqual(len(window.questionReJoinDialogDict), 101)
        self.assertEqual(len(self.errors), 1)

    def test_rejoin_accept_sends_the_map_index_and_closes_every_offer(self):
        window = self.makeWindow()
        window.Open()
        draws = iter([3, 9])
        with overridden(self.app, GetRandom=lambda low, high: next(draws)):
            self.command("ReJoinDungeonDialog 1 1210003 300")
            self.command("ReJoinDungeonDialog 1 1220004 300 0")
        window._GameWindow__AcceptReJoinDungeon(9)
        self.assertEqual([args for args in self.net.called("SendChatPacket") if args[0].startswith("/back_dungeon")],
                         [("/back_dungeon warp 1220004",)])
        self.assertEqual(window.questionReJoinDialogDict, {})
        questions = [args[0] for args in self.standIns.named("SetText1")]
        self.assertTrue(any("Dungeon #121" in text for text in questions), questions)

    def test_clock_calls_do_nothing(self):
        window = self.makeWindow()
        del self.standIns.log[:]
        window.ShowClock(30)
        window.HideClock()
        self.assertEqual(self.standIns.log, [])

    def test_automatic_play_rows_reach_the_windows_through_the_interface_owner(self):
        windows = {
            name: StandIn(
                self.standIns.log) for name in (
                "wndAutoHunt",
                "wndAutoSellList",
                "wndAutoSkillReader")}
        with overridden(game, interfaceModule=automaticPlayOwner(self.standIns, windows)):
            window = self.makeWindow()
        window.Open()
        cases = (
            ("AutoHuntStatus 1", ("SetStatus", True)),
            ("AutoHuntStatus 0", ("SetStatus", False)),
            ("AutoHuntStatus -3", ("SetStatus", True)),
            ("AutoHuntStatus on", None),
            ("AutoHuntStatus", None),
            ("autohuntlog stone 12", ("RefreshLog", "stone", "12")),
            ("autohuntlog stone", None),
            ("autosell_list 27001,x,-5,,19,27001", ("AddVnums", [27001, 19, 27001])),
            ("autosell_list ,", ("AddVnums", [])),
            # Digit groups and another script's digits (Thai, of code page 874) are no number.
            ("autosell_list 1_0,27001,2_7001_", ("AddVnums", [27001])),
            ("autosell_list \u0e51\u0e52,+5", ("AddVnums", [5])),
            ("autosell_list", None),
            ("AutoSkillStatus 1", ("ServerSetStatus", "1")),
            ("AutoSkillStatus abc", ("ServerSetStatus", "abc")),
            ("AutoSkillStatus", None),
        )
        for line, call in cases:
            with self.subTest(line=line):
                del self.standIns.log[:]
                del self.errors[:]
                self.assertEqual(self.command(line), 1 if call else 0)
                self.assertEqual(self.standIns.log, [call] if call else [])
                self.assertEqual(len(self.errors), 0 if call else 1, self.errors)


class GameWindowCallbackTest(GameWindowFixture):
    """The engine's named callbacks: each reaches the window that shows the event."""

    def test_forwarders_reach_the_interface_owner(self):
        window = self.makeWindow()
        window.Open()
        cases = (
            ("AddPartyMember", (7, "Ayla"), "AddPartyMember", (7, "Ayla")),
            ("UpdatePartyMemberInfo", (7,), "UpdatePartyMemberInfo", (7,)),
            ("LinkPartyMember", (7, 1001), "LinkPartyMember", (7, 1001)),
            ("ChangePartyParameter", (2,), "ChangePartyParameter", (2,)),
            ("DeleteGuild", (), "DeleteGuild", ()),
            ("StartShop", (1001,), "OpenShopDialog", (1001,)),
            ("EndShop", (), "CloseShopDialog", ()),
            ("StartExchange", (), "StartExchange", ()),
            ("OpenSafeboxWindow", (3,), "OpenSafeboxWindow", (3,)),
            ("OpenMallWindow", (2,), "OpenMallWindow", (2,)),
            ("RefreshMall", (), "RefreshMall", ()),
            ("Gift_Show", (), "ShowGift", ()),
            ("OpenRefineDialog", (5, 11, 1000, 80), "OpenRefineDialog", (5, 11, 1000, 80, 0)),
            ("AppendMaterialToRefineDialog", (30, 2), "AppendMaterialToRefineDialog", (30, 2)),
            ("OpenEquipmentDialog", (1001,), "OpenEquipmentDialog", (1001,)),
            ("SetEquipmentDialogItem", (1001, 0, 19, 1), "SetEquipmentDialogItem", (1001, 0, 19, 1)),
            ("ActivateSkillSlot", (3,), "OnActivateSkill", (3,)),
            ("RunUseSkillEvent", (3, 1.5), "OnUseSkill", (3, 1.5)),
            ("BINARY_GuildWar_OnStart", (1, 2), "OnStartGuildWar", (1, 2)),
            ("BINARY_GuildWar_OnRecvPoint", (1, 2, 30), "OnRecvGuildWarPoint", (1, 2, 30)),
            ("BINARY_Guild_EnterGuildArea", (4,), "BULID_EnterGuildArea", (4,)),
            ("BINARY_DragonSoulRefineWindow_Open", (), "OpenDragonSoulRefineWindow", ()),
            ("BINARY_OpenAtlasWindow", (), "BINARY_OpenAtlasWindow", ()),
            ("BINARY_Highlight_Item", (1, 12), "Highligt_Item", (1, 12)),
            ("BINARY_PrivateShop_Appear", (1001, "Shop"), "AppearPrivateShop", (1001, "Shop")),
            ("BINARY_PrivateShop_Disappear", (1001,), "DisappearPrivateShop", (1001,)),
            ("ChangeLookAdd", (1,), "ChangeLookAdd", (1,)),
            ("RefreshEventStatus", (4, 1, 60, "1m"), "RefreshEventStatus", (4, 1, 60, "1m")),
            ("ExchangeLogRefresh", (0,), "ExchangeLogRefresh", (0,)),
            ("OnChangePKMode", (), "OnChangePKMode", ()),
            ("ShowMapName", ("varek2_map_a1", 10, 20), "SetMapName", ("varek2_map_a1",)),
        )
        for method, args, name, expected in cases:
            with self.subTest(method=method):
                del self.standIns.log[:]
                getattr(window, method)(*args)
                self.assertIn(expected, self.standIns.named(name))

    def test_a_party_invitation_from_afar_is_answered_no(self):
        window = self.makeWindow()
        window.Open()
        window.RecvPartyInviteQuestion(4242, "Leader")
        window.AnswerPartyInvite(True)
        self.assertEqual(self.net.called("SendPartyInviteAnswerPacket"), [(4242, False)])
        self.assertIsNone(window.partyInviteQuestionDialog)
        window.AnswerPartyInvite(True)
        self.assertEqual(len(self.net.called("SendPartyInviteAnswerPacket")), 1)

    def test_friend_requests_send_the_answer_with_the_name(self):
        window = self.makeWindow()
        window.Open()
        window.OnMessengerAddFriendQuestion("Ayla")
        self.assertTrue(window.OnAcceptAddFriend())
        window.OnMessengerAddFriendQuestion("Bora")
        self.assertTrue(window.OnDenyAddFriend())
        self.assertEqual(self.net.called("SendChatPacket")[-2:],
                         [("/messenger_auth y Ayla",), ("/messenger_auth n Bora",)])
        self.assertIsNone(window.messengerAddFriendQuestion)

    def test_guild_name_prompt_refuses_empty_and_insulting_names(self):
        window = self.makeWindow()
        window.Open()
        window.AskGuildName()
        board = window.guildNameBoard
        with overridden(board, results={"GetText": ""}):
            self.assertIsNone(window.ConfirmGuildName())
        with overridden(board, results={"GetText": "Wolves"}), overridden(self.net, IsInsultIn=lambda text: 0):
            self.assertTrue(window.ConfirmGuildName())
        self.assertEqual(self.net.called("SendAnswerMakeGuildPacket"), [("Wolves",)])
        self.assertIsNone(window.guildNameBoard)

    def test_a_whisper_error_without_a_text_of_its_own_says_so(self):
        window = self.makeWindow()
        window.Open()
        whispers = []
        with overridden(game.chat, AppendWhisper=lambda *args: whispers.append(args)):
            window.OnRecvWhisperError(99, "Ayla", "")
        self.assertEqual(whispers, [(game.chat.WHISPER_TYPE_SYSTEM, "Ayla",
                         "Whisper Unknown Error(mode=99, name=Ayla)")])
        self.assertEqual(self.standIns.named("RecvWhisper"), [("Ayla",)])

    def test_pk_mode_key_steps_through_the_modes(self):
        window = self.makeWindow()
        window.Open()
        player = game.player
        cases = (
            (0, 1, "/PKMode 1"),
            (2, 1, "/PKMode 4"),
            (2, 0, "/PKMode 0"),
            (4, 1, "/PKMode 0"),
        )
        for mode, guildID, sent in cases:
            with self.subTest(mode=mode, guild=guildID), \
                    overridden(self.app, IsPressed=lambda key: key == app.DIK_LCONTROL), \
                    overridden(self.player, GetPKMode=lambda: mode, GetGuildID=lambda: guildID,
                               GetStatus=lambda kind: 50):
                window.lastPKModeSendedTime = -100.0
                window.ChangePKMode()
                self.assertEqual(self.net.called("SendChatPacket")[-1], (sent,))
        before = len(self.net.called("SendChatPacket"))
        with overridden(self.app, IsPressed=lambda key: key == app.DIK_LCONTROL), \
                overridden(self.player, GetPKMode=lambda: 0, GetGuildID=lambda: 1, GetStatus=lambda kind: 50):
            window.ChangePKMode()
        self.assertEqual(len(self.net.called("SendChatPacket")), before)
        self.assertEqual(player.PK_MODE_GUILD, 4)

    def test_drop_information_groups_upgradeable_items(self):
        window = self.makeWindow()
        window.Open()
        with overridden(game.item, SelectItem=lambda vnum: None, GetItemType=lambda: game.item.ITEM_TYPE_WEAPON), \
                overridden(game.constInfo, MONSTER_INFO_DATA={}):
            window.BINARY_AddTargetMonsterDropInfo(101, 11, 1)
            window.BINARY_AddTargetMonsterDropInfo(101, 15, 1)
            window.BINARY_AddTargetMonsterDropInfo(101, 21, 1)
            self.assertEqual(game.constInfo.MONSTER_INFO_DATA[101]["items"],
                             [{"vnum_list": [11, 15], "count": 1}, {"vnum_list": [21], "count": 1}])

    def test_the_affect_row_hears_every_affect_and_the_dragon_soul_deck_is_told(self):
        window = self.makeWindow()
        window.Open()
        chr = game.chr
        window.BINARY_NEW_AddAffect(chr.NEW_AFFECT_DRAGON_SOUL_DECK2, 0, 0, 60)
        window.BINARY_NEW_RemoveAffect(chr.NEW_AFFECT_DRAGON_SOUL_DECK2, 0)
        self.assertEqual(self.standIns.named("DragonSoulActivate"), [(1,)])
        self.assertEqual(self.standIns.named("DragonSoulDeactivate"), [()])
        self.assertEqual(len(self.standIns.named("BINARY_NEW_AddAffect")), 1)


# The cheque item number exists only in an engine built with the second currency.
CHEQUE_ITEM = -2


class GameWindowWithChequesTest(GameWindowFixture):
    """The class built with the second currency on: picked-up cheques are told, carried cheques
    go into a trade or to a drop question of their own, and a confirmed cheque drop is sent."""

    def setUp(self):
        self.chequeContexts = contextlib.ExitStack()
        enter = self.chequeContexts.enter_context
        enter(overridden(net, SendGoldChequePacketNew=lambda count: None,
                         SendExchangeChequeAddPacket=lambda count: None))
        enter(overridden(enginePlayer, ITEM_CHEQUE=CHEQUE_ITEM))
        with gamewindowfixture.standInInterfaceModule(gamewindowfixture.StandIns()):
            self.module = enter(configfixture.freshModule("game", ENABLE_CHEQUE_SYSTEM=1))
        enter(overridden(gamewindowfixture, game=self.module))
        GameWindowFixture.setUp(self)
        self.window = self.makeWindow()
        self.window.Open()

    def tearDown(self):
        try:
            GameWindowFixture.tearDown(self)
        finally:
            self.chequeContexts.close()

    def test_the_cheque_methods_exist_only_with_the_switch(self):
        for name in ("OnPickCheque", "_GameWindow__DropCheque"):
            with self.subTest(name=name):
                self.assertTrue(hasattr(self.module.GameWindow, name))
                self.assertFalse(hasattr(game.GameWindow, name))

    def test_picked_up_cheques_are_told_with_their_raw_count(self):
        lines = []
        with overridden(self.module.chat, AppendChat=lambda kind, text: lines.append((kind, text))):
            self.window.OnPickCheque(1234)
        self.assertEqual(lines, [(self.module.chat.CHAT_TYPE_INFO, self.module.localeInfo.GAME_PICK_CHEQUE % 1234)])

    def release(self, money, cheques, onCharacter):
        carried = {"isAttached": True, "GetAttachedType": enginePlayer.SLOT_TYPE_INVENTORY,
                   "GetAttachedItemIndex": enginePlayer.ITEM_MONEY, "GetAttachedSlotNumber": -1,
                   "GetAttachedItemCount": money, "GetAttachedChequeCount": cheques}
        with overridden(self.mouse, results=carried), \
                overridden(self.module.chr, HasInstance=lambda vid: int(onCharacter), IsNPC=lambda vid: 0), \
                overridden(self.player, GetMainCharacterIndex=lambda: 1):
            self.window.PickingCharacterIndex = 4242
            self.assertTrue(self.window.OnMouseLeftButtonUp())

    def test_carried_money_and_cheques_go_to_a_trade_or_to_their_drop_question(self):
        elk = lambda amount: ("SendExchangeElkAddPacket", (amount,))
        cheque = ("SendExchangeChequeAddPacket", (3,))
        cases = (
            ("cheques on a character", 0, 3, True, [elk(0), cheque], None),
            ("both on a character", 500, 3, True, [elk(500), cheque], None),
            ("money on a character", 500, 0, True, [elk(500)], None),
            ("cheques on the ground", 0, 3, False, [], (CHEQUE_ITEM, 3)),
            ("both on the ground", 500, 3, False, [], (enginePlayer.ITEM_MONEY, 500)),
        )
        for case, money, cheques, onCharacter, sent, question in cases:
            with self.subTest(case=case):
                del self.net.calls[:]
                self.window.itemDropQuestionDialog = None
                self.release(money, cheques, onCharacter)
                if sent:
                    sent = [("SendExchangeStartPacket", (4242,))] + sent
                self.assertEqual([call for call in self.net.calls if call[0].startswith("SendExchange")], sent)
                dialog = self.window.itemDropQuestionDialog
                self.assertEqual(dialog and (dialog.dropNumber, dialog.dropCount), question)
                self.assertIn(("DeattachObject",), self.mouse.calls)

    def test_a_cheque_drop_asks_first_and_refuses_a_thousand_or_more(self):
        L = self.module.localeInfo
        self.window._GameWindow__DropCheque(enginePlayer.SLOT_TYPE_INVENTORY, 1000)
        self.assertEqual(self.popup.calls[-1], ("Open", L.DROP_CHEQUE_FAILURE_1000_OVER, 0, L.UI_OK))
        self.assertIsNone(self.window.itemDropQuestionDialog)

        self.window._GameWindow__DropCheque(enginePlayer.SLOT_TYPE_INVENTORY, 999)
        self.assertIn((L.DO_YOU_DROP_CHEQUE % 999,), self.standIns.named("SetText"))
        self.window.RequestDropItem(True)
        self.assertEqual(self.net.called("SendGoldChequePacketNew"), [(999,)])
        self.assertEqual(self.snd.called("PlaySound"), [(self.module.MONEY_SOUND,)])
        self.assertIsNone(self.window.itemDropQuestionDialog)

    def test_with_cheque_drops_barred_a_confirmed_cheque_drop_goes_the_item_way(self):
        with overridden(app, DISABLE_CHEQUE_DROP=1):
            self.window._GameWindow__DropCheque(enginePlayer.SLOT_TYPE_INVENTORY, 7)
            self.window.RequestDropItem(True)
        self.assertEqual(self.net.called("SendGoldChequePacketNew"), [])
        self.assertEqual(self.net.called("SendItemDropPacketNew"), [(enginePlayer.INVENTORY, CHEQUE_ITEM, 7)])


if __name__ == "__main__":
    unittest.main()
