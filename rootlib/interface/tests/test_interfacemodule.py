"""The interface owner over recording window stand-ins and the real engine modules: module load
under the feature switches, construction and its engine registrations, the build order and the
tooltip hand-out, teardown, showing and hiding, the refresh forwarders, the core toggles and
the item routing between the inventory windows."""
import gc
import unittest
import weakref

import interfacefixture as fx
from gamefixture import recordedEngineModule
from uifixture import overridden, MISSING

import constInfo
import player
import wndMgr

OFF = fx.ALL_FEATURES_OFF
CONFIG_OFF = fx.CONFIG_FEATURES_OFF


class ModuleLoadTest(unittest.TestCase):
    def test_switch_gated_operations_exist_only_with_their_switch(self):
        cases = (
            ("QEL_ENABLE_AUTO_HUNT", ("OpenAutoHunt", "AutoHuntStatus", "AutoLoginOpenAutoHunt", "AutoHuntLog")),
            ("QEL_ENABLE_SWITCHBOT", ("RecreateSwitchbotWindow", "ToggleSwitchbotWindow", "RefreshSwitchbotItem")),
            ("QEL_ENABLE_SPECIAL_STORAGE", ("AttachSpecialToInv", "SpecialInventoryIsShow", "GetSpecialStoragePtr")),
            ("QEL_ENABLE_LINK_IN_CHAT", ("AnswerOpenLink",)),
            ("QEL_ENABLE_CHAT_STOP", ("ToggleChatStopEvent",)),
            ("QEL_ENABLE_ITEM_BULK_DELETE_SELL", ("AddNewItem", "OpenDeleteItem", "OpenAutoSellList")),
        )
        for switch, operations in cases:
            for value in (0, 1):
                with self.subTest(switch=switch, value=value), fx.interfaceModule({switch: value}) as loaded:
                    for operation in operations:
                        self.assertEqual(hasattr(loaded.module.Interface, operation), bool(value), operation)
                    if switch == "QEL_ENABLE_LINK_IN_CHAT":
                        self.assertEqual(hasattr(loaded.module, "open_url_in_browser"), bool(value))
                        self.assertEqual("os" in vars(loaded.module), bool(value))

    def test_the_character_window_module_follows_the_conqueror_switch(self):
        for value, moduleName in ((1, "uicharacternew"), (0, "uiCharacter")):
            with self.subTest(value=value), fx.interfaceModule({"ENABLE_CONQUEROR_UI": value}) as loaded:
                self.assertEqual(loaded.module.uiCharacter.__name__, moduleName)
                fx.builtInterface(loaded)
                self.assertEqual(loaded.new()[4], moduleName + ".CharacterWindow")

    def test_a_failing_treasure_hunt_import_is_logged_and_leaves_both_names_empty(self):
        errors = []
        with recordedTraceError(errors), \
                fx.interfaceModule({"ENABLE_TREASURE_HUNT": 1}, missing=("uiTreasureHuntDungeon",)) as loaded:
            self.assertIsNone(loaded.module.uiTreasureHunt)
            self.assertIsNone(loaded.module.uiTreasureHuntDungeon)
            self.assertEqual(loaded.module.sys.__name__, "sys")
        self.assertEqual(len(errors), 1)
        self.assertTrue(errors[0].startswith("DAZADA: uiTreasureHunt yuklenemedi: "), errors[0])

    def test_treasure_hunt_modules_load_with_the_switch_and_stay_empty_without(self):
        with fx.interfaceModule({"ENABLE_TREASURE_HUNT": 1}) as loaded:
            self.assertEqual(loaded.module.uiTreasureHunt.__name__, "uiTreasureHunt")
            self.assertNotIn("sys", vars(loaded.module), "sys is only taken to report a failed load")
        with fx.interfaceModule({"ENABLE_TREASURE_HUNT": MISSING}) as loaded:
            self.assertIsNone(loaded.module.uiTreasureHunt)
        with fx.interfaceModule() as loaded:
            self.assertEqual(loaded.module.IsQBHide, 0)

    def test_a_missing_window_module_fails_the_load(self):
        with self.assertRaises(ImportError), fx.interfaceModule(missing=("uiCube",)):
            pass


class recordedTraceError(object):
    """Writes down the error-log lines of the engine's dbg module while active."""

    def __init__(self, lines):
        import dbg
        self.dbg = dbg
        self.lines = lines

    def __enter__(self):
        self.saved = self.dbg.TraceError
        self.dbg.TraceError = lambda text: self.lines.append(text)
        return self

    def __exit__(self, *error):
        self.dbg.TraceError = self.saved
        return False


class ConstructionTest(unittest.TestCase):
    def test_the_object_registers_with_the_engine_and_withdraws_when_it_goes(self):
        with fx.interfaceModule() as loaded:
            with recordedEngineModule(loaded.module, "systemSetting") as setting, \
                    recordedEngineModule(loaded.module, "event") as events:
                interface = loaded.module.Interface()
                self.assertEqual(setting.called("SetInterfaceHandler"), [(interface,)])
                self.assertEqual(events.called("SetInterfaceWindow"), [(interface,)])
                del setting.calls[:], events.calls[:], interface
                # The engine may keep the registered object until the next game phase's
                # interface registers in its place; then the old one goes and withdraws.
                nextInterface = loaded.module.Interface()
                gc.collect()
                self.assertEqual(setting.called("DestroyInterfaceHandler"), [()])
                self.assertIn((None,), events.called("SetInterfaceWindow"))
                del setting.calls[:], events.calls[:], nextInterface

    def test_construction_values_and_switch_gated_attributes(self):
        with fx.interfaceModule() as loaded:
            interface = loaded.module.Interface()
            self.assertEqual(loaded.new(), [], "the constructor builds no window")
            for name in ("wndCharacter", "wndInventory", "wndChat", "mallPageDlg", "dlgWhisperWithoutTarget",
                         "wndAutoHunt", "wndZubshopShopSkin", "OpenLinkQuestionDialog", "wndWiki"):
                self.assertIsNone(getattr(interface, name), name)
            for name in ("windowOpenPosition", "wndQuestWindowNewKey", "wheelIconAllowed"):
                self.assertEqual(getattr(interface, name), 0, name)
            self.assertIs(interface.isFirstOpeningExtBattlePass, False)
            for name in ("listGMName", "wndQuestWindow", "equipmentDialogDict", "guildScoreBoardDict"):
                self.assertEqual(getattr(interface, name), {}, name)
            for name in ("wndSafebox", "questButtonList", "whisperDialogDict", "DRAGON_SOUL_IS_QUALIFIED"):
                self.assertFalse(hasattr(interface, name), name)
        with fx.interfaceModule({"ENABLE_ZUBSHOP_RENEWAL": 0, "EXTEND_ZUBSHOP_ULTIMATE": 1}) as loaded:
            interface = loaded.module.Interface()
            for name in ("wndZubshopShopSkin", "wndZubshopBusiness", "wndZubshopSearchShop"):
                self.assertFalse(hasattr(interface, name), name)
        with fx.interfaceModule(OFF, CONFIG_OFF) as loaded:
            interface = loaded.module.Interface()
            for name in ("wndAutoHunt", "wndInventoryNew", "wndShout", "wndChangerWindow", "wheelIconAllowed"):
                self.assertFalse(hasattr(interface, name), name)


class BuildTest(unittest.TestCase):
    def test_windows_are_built_in_the_construction_order(self):
        with fx.interfaceModule() as loaded:
            interface = fx.builtInterface(loaded)
            new = loaded.new()
            order = ["uiMessenger.MessengerWindow", "uiGuild.GuildWindow", "uiChat.ChatWindow", "uiParty.PartyWindow",
                     "uicharacternew.CharacterWindow", "uiInventory.InventoryWindow", "uiMiniMap.MiniMap",
                     "uiChestDropInfo.ChestDropInfoWindow", "uinewbiolog.NewBiologWindow",
                     "uiDeleteItem.DeleteItem", "uiMoveChannel.MoveChannelWindow", "uiExchange.ExchangeDialog",
                     "uiRefine.RefineDialogNew", "uiTaskBar.TaskBar", "uiGameButton.GameButtonWindow",
                     "uiHelp.HelpWindow", "uiTip.TipBoardNew", "uiWeb.WebWindow", "uiCube.CubeWindow",
                     "uiCube.CubeResultWindow", "uiBonusChanger.ChangerWindow", "uiacce.CombineWindow",
                     "uicuberenewal.CubeRenewalWindows", "uiSelectItem.SelectItemWindow", "uishout.ShoutManager"]
            self.assertEqual([label for label in new if label in order], order)
            self.assertIs(interface.DRAGON_SOUL_IS_QUALIFIED, True)
            self.assertEqual(interface.questButtonList, [])
            self.assertEqual(interface.whisperDialogDict, {})

    def test_tooltips_are_handed_out_in_order_and_the_switchbot_is_rebuilt(self):
        with fx.interfaceModule() as loaded:
            interface = fx.builtInterface(loaded)
            handed = [(label, member) for label, member, args in loaded.log
                      if member in ("SetItemToolTip", "SetSkillToolTip")
                      and args and args[0] in (interface.tooltipItem, interface.tooltipSkill)]
            self.assertEqual(handed[:4], [("uiInventory.InventoryWindow", "SetItemToolTip"),
                                          ("uiDragonSoul.DragonSoulWindow", "SetItemToolTip"),
                                          ("uiDragonSoul.DragonSoulRefineWindow", "SetItemToolTip"),
                                          ("uiSafebox.SafeboxWindow", "SetItemToolTip")])
            self.assertEqual(handed[-3:], [("uiShop.ShopDialog", "SetItemToolTip"),
                                           ("uiExchange.ExchangeDialog", "SetItemToolTip"),
                                           ("uiPrivateShopBuilder.PrivateShopBuilder", "SetItemToolTip")])
            self.assertIn(("uiTaskBar.TaskBar", "SetSkillToolTip"), handed)
            switchbots = loaded.made("uiSwitchbot.SwitchbotWindow")
            self.assertEqual(len(switchbots), 2)
            self.assertEqual(loaded.calls("uiSwitchbot.SwitchbotWindow", "Destroy"), [()])
            self.assertIs(interface.wndSwitchbot, switchbots[1])

    def test_with_every_feature_off_only_the_core_windows_are_built(self):
        with fx.interfaceModule(OFF, CONFIG_OFF) as loaded:
            interface = fx.builtInterface(loaded)
            modules = {label.split(".")[0] for label in loaded.new()}
            self.assertEqual(modules, {"uiMessenger", "uiGuild", "uiChat", "uiParty", "uicharacternew", "uiInventory",
                                       "uiMiniMap", "uiSafebox", "uiExchange", "uiPointReset", "uiShop", "uiRestart",
                                       "uiSystem", "uiToolTip", "uiPrivateShopBuilder", "uiRefine", "uiTaskBar",
                                       "uiGameButton", "uiHelp", "uiTip", "uiCube", "uiSelectItem"})
            self.assertIsNone(interface.wndDragonSoul)
            self.assertIsNone(interface.wndEnergyBar)
            self.assertEqual(loaded.new().count("uiTip.TipBoard"), 1)
            self.assertIs(interface.DRAGON_SOUL_IS_QUALIFIED, True)
            self.assertEqual(loaded.calls("uiSafebox.SafeboxWindow", "BindInterface"), [])

    def test_sash_windows_without_the_special_storage(self):
        with fx.interfaceModule({"QEL_ENABLE_SPECIAL_STORAGE": 0}) as loaded:
            interface = fx.builtInterface(loaded)
            self.assertEqual(loaded.calls("uiInventory.InventoryWindow", "SetAcceWindow"),
                             [(interface.wndAcceCombine, interface.wndAcceAbsorption)])
            self.assertFalse(hasattr(interface, "wndInventoryNew"))

    def test_the_chat_window_and_the_wheel_icon_are_placed_from_the_screen_size(self):
        for width, height, chatX, iconX in ((1024, 768, 212, 828), (1366, 768, 383, 1170)):
            with self.subTest(width=width), overridden(wndMgr, GetScreenWidth=lambda: width,
                                                       GetScreenHeight=lambda: height), \
                    fx.interfaceModule() as loaded:
                fx.builtInterface(loaded)
                self.assertEqual(loaded.calls("uiChat.ChatWindow", "SetPosition"), [(chatX, 706)])
                self.assertEqual(loaded.calls("uiChat.ChatWindow", "SetHeight"), [(200,)])
                self.assertEqual(loaded.calls("uiwheeloffortune.WheelFortuneIcon", "SetPosition"), [(iconX, 24)])
                self.assertTrue(loaded.window("uiwheeloffortune.WheelFortuneIcon").shown)

    def test_task_bar_buttons_follow_the_task_bar_menu_switch(self):
        with fx.interfaceModule() as loaded:
            interface = fx.builtInterface(loaded)
            buttons = [args[0] for args in loaded.calls("uiTaskBar.TaskBar", "SetToggleButtonEvent")]
            self.assertEqual(buttons, [0, 1, 2, 3, 5, 4])
            self.assertIsNone(interface.wndExpandedTaskBar)
        with fx.interfaceModule({"QEL_ENABLE_SWITCHBOT": 0}, {"QEL_ENABLE_TASKBAR_MENU": True}) as loaded:
            interface = fx.builtInterface(loaded)
            bar = loaded.window("uiTaskBar.ExpandedTaskBar")
            self.assertTrue(bar.shown)
            self.assertEqual([args[0] for args in loaded.calls("uiTaskBar.ExpandedTaskBar", "SetToggleButtonEvent")],
                             [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10])
            self.assertEqual(len(loaded.calls("uiTaskBar.ExpandedTaskBar", "SetToolTipText")), 1)
            self.assertIs(interface.wndExpandedTaskBar, bar)


class TeardownTest(unittest.TestCase):
    def test_close_destroys_removes_and_resets(self):
        with fx.interfaceModule() as loaded:
            interface = fx.builtInterface(loaded)
            interface.OpenWikiWindow()
            questButton = loaded.module.uiWhisper.WhisperButton()
            interface.questButtonList.append(questButton)
            dialog = loaded.module.uiEquipmentDialog.EquipmentDialog()
            interface.equipmentDialogDict[7] = dialog
            interface.HideAllWindows()
            interface.Close()

            for label in ("uiChat.ChatWindow", "uiTaskBar.TaskBar", "uiInventory.InventoryWindow",
                          "uiChat.ChatLogWindow", "uiwiki.EncyclopediaofGame", "uichangelook.ChangeLookWindow",
                          "uiAutoSellList.AutoSellListWindow"):
                self.assertEqual(loaded.calls(label, "Destroy"), [()], label)
            self.assertEqual(loaded.calls("uinewbiolog.NewBiologWindow", "Destroy"), [])
            self.assertEqual(questButton.own[-1], ("SetEvent", (0,)))
            self.assertEqual(dialog.own[-1], ("Destroy", ()))
            for name in ("wndChat", "wndTaskBar", "tooltipItem", "wndUICurtain", "wndAutoHunt", "wndInventoryNew",
                         "wndChatLog", "dlgSystem", "mallPageDlg"):
                self.assertFalse(hasattr(interface, name), name)
            for name in ("wndWiki", "wndWeb", "wndMoveChannel", "wndZubshopShopSkin", "wndRenderTarget"):
                self.assertIsNone(getattr(interface, name), name)
            self.assertIsNotNone(interface.wndChangeLook)
            self.assertEqual(interface.questButtonList, [])
            self.assertEqual(interface.equipmentDialogDict, {})
            with self.assertRaises(AttributeError):
                interface.Close()

    def test_close_with_every_feature_off(self):
        with fx.interfaceModule(OFF, CONFIG_OFF) as loaded:
            interface = fx.builtInterface(loaded)
            interface.Close()
            self.assertFalse(hasattr(interface, "wndInventory"))
            self.assertIsNone(interface.wndWiki)

    def test_open_quest_dialogs_are_closed_without_their_curtain(self):
        with fx.interfaceModule() as loaded:
            interface = fx.builtInterface(loaded)
            interface.OpenQuestWindow(0, 3)
            interface.OpenQuestWindow(0, 4)
            dialogs = loaded.made("uiQuest.QuestDialog")
            interface.Close()
            for dialog in dialogs:
                self.assertEqual(dialog.nextCurtainMode, -1)
                self.assertEqual(dialog.own[-1], ("CloseSelf", ()))
            self.assertEqual(interface.wndQuestWindow, {})


class ShowHideTest(unittest.TestCase):
    def test_default_windows_and_the_expanded_bar_warp_value(self):
        with fx.interfaceModule() as loaded:
            interface = fx.builtInterface(loaded)
            loaded.clear()
            interface.ShowDefaultWindows()
            self.assertEqual([(label, member) for label, member, args in loaded.log],
                             [("uiTaskBar.TaskBar", "Show"), ("uiMiniMap.MiniMap", "Show"),
                              ("uiMiniMap.MiniMap", "ShowMiniMap"), ("uiTaskBar.EnergyBar", "Show")])
        for warp, call in ((1, "Show"), (0, "Close"), (2, "Close")):
            with self.subTest(warp=warp), fx.interfaceModule() as loaded:
                interface = fx.builtInterface(loaded)
                bar = loaded.module.uiTaskBar.ExpandedTaskBar()
                interface.wndExpandedTaskBar = bar
                with overridden(constInfo, QEL_ENABLE_TASKBAR_MENU=True, QEL_ENABLE_TASKBAR_MENU_WARP=warp):
                    interface.ShowDefaultWindows()
                self.assertEqual(bar.own[-1][0], call)

    def test_hide_and_restore_shows_exactly_what_was_shown(self):
        with fx.interfaceModule() as loaded:
            interface = fx.builtInterface(loaded)
            interface.wndTaskBar.Show()
            interface.wndInventory.Show()
            interface.wndMessenger.Hide()
            interface.questButtonList.append(loaded.module.uiWhisper.WhisperButton())
            hidden = interface._Interface__HideWindows()
            self.assertIn(interface.wndTaskBar, hidden)
            self.assertIn(interface.wndInventory, hidden)
            self.assertIn(interface.wndGameButton, hidden)
            self.assertNotIn(interface.wndMessenger, hidden)
            self.assertFalse(interface.wndInventory.shown)
            self.assertEqual(interface.questButtonList[0].own[-1][0], "Hide")

            for isHidden, questCall in ((0, "Show"), (1, "Hide")):
                with overridden(loaded.module, IsQBHide=isHidden):
                    interface._Interface__ShowWindows(hidden)
                self.assertTrue(interface.wndInventory.shown)
                self.assertFalse(interface.wndMessenger.shown)
                self.assertEqual(interface.questButtonList[0].own[-1][0], questCall)

    def test_hide_all_windows_hides_and_closes_by_row(self):
        with fx.interfaceModule() as loaded:
            interface = fx.builtInterface(loaded)
            loaded.clear()
            interface.HideAllWindows()
            calls = {(label, member) for label, member, args in loaded.log}
            self.assertIn(("uichangelook.ChangeLookWindow", "Close"), calls)
            self.assertIn(("uidungeon.DungeonListWindow", "Close"), calls)
            self.assertIn(("uiSystem.SystemDialog", "Hide"), calls)
            self.assertNotIn(("uiParty.PartyWindow", "Hide"), calls)
            self.assertNotIn(("uiGameButton.GameButtonWindow", "Hide"), calls)
            interface.dlgSystem = None
            interface.HideAllWindows()

    def test_minimap_companions_tolerate_missing_icons(self):
        with fx.interfaceModule() as loaded:
            interface = loaded.module.Interface()
            del interface.wndMultiWheelIcon
            del interface.wndEventIcon
            interface.MiniMapHideWindow()
            interface.MiniMapShowWindow()
        with fx.interfaceModule() as loaded:
            interface = fx.builtInterface(loaded)
            interface.MiniMapHideWindow()
            self.assertFalse(interface.wndMultiWheelIcon.shown)
            interface.MiniMapShowWindow()
            self.assertTrue(interface.wndMultiWheelIcon.shown)

    def test_hide_windows_closes_the_wheel_only_when_still_shown(self):
        with fx.interfaceModule() as loaded:
            interface = fx.builtInterface(loaded)
            interface.wndMultiWheel.Show()
            interface.HideWindows()
            self.assertEqual(loaded.calls("uiwheeloffortune.WheelFortuneWindow", "Close"), [])
            self.assertFalse(interface.wndMultiWheel.shown)


class RefreshTest(unittest.TestCase):
    def test_refresh_status_and_inventory_fan_out(self):
        with fx.interfaceModule() as loaded:
            interface = fx.builtInterface(loaded)
            loaded.clear()
            interface.RefreshStatus()
            self.assertEqual([label for label, member, args in loaded.log if member == "RefreshStatus"],
                             ["uiTaskBar.TaskBar", "uicharacternew.CharacterWindow", "uiInventory.InventoryWindow",
                              "uiTaskBar.EnergyBar", "uiDragonSoul.DragonSoulWindow",
                              "uiSpecialInventory.InventoryWindowNew"])
            self.assertEqual(loaded.calls("uiAutoSkillReader.Window", "Refresh"), [])
            interface.wndAutoSkillReader.Show()
            interface.RefreshInventory()
            self.assertEqual(loaded.calls("uiAutoSkillReader.Window", "Refresh"), [()])
            self.assertEqual(loaded.calls("uiBonusChanger.ChangerWindow", "OnUpdate"), [])
            with overridden(constInfo, IS_BONUS_CHANGER=True):
                interface.RefreshInventory()
            self.assertEqual(loaded.calls("uiBonusChanger.ChangerWindow", "OnUpdate"), [()])

    def test_forwarders_reach_their_windows(self):
        cases = (
            (
                "OnUseSkill",
                (3, 1.5),
                (
                    ("uicharacternew.CharacterWindow", "OnUseSkill"),
                    ("uiTaskBar.TaskBar", "OnUseSkill"),
                    ("uiGuild.GuildWindow", "OnUseSkill"),
                ),
            ),
            (
                "DeleteGuild",
                (),
                (("uiMessenger.MessengerWindow", "ClearGuildMember"), ("uiGuild.GuildWindow", "DeleteGuild")),
            ),
            (
                "StartExchange",
                (),
                (("uiExchange.ExchangeDialog", "OpenDialog"), ("uiExchange.ExchangeDialog", "Refresh")),
            ),
            (
                "RefreshCharacter",
                (),
                (("uicharacternew.CharacterWindow", "RefreshCharacter"), ("uiTaskBar.TaskBar", "RefreshQuickSlot")),
            ),
            ("ChangePartyParameter", (2,), (("uiParty.PartyWindow", "ChangePartyParameter"),)),
            ("RefreshGuildGradePage", (), (("uiGuild.GuildWindow", "RefreshGuildGradePage"),)),
            (
                "OpenSafeboxWindow",
                (3,),
                (("uiSafebox.PasswordDialog", "CloseDialog"), ("uiSafebox.SafeboxWindow", "ShowWindow")),
            ),
        )
        with fx.interfaceModule() as loaded:
            interface = fx.builtInterface(loaded)
            for operation, args, expected in cases:
                with self.subTest(operation=operation):
                    loaded.clear()
                    getattr(interface, operation)(*args)
                    self.assertEqual([(label, member) for label, member, called in loaded.log
                                      if member != "IsShow"], list(expected))

    def test_the_item_mall_page_is_made_once(self):
        with fx.interfaceModule() as loaded:
            interface = fx.builtInterface(loaded)
            interface.OpenItemMall()
            interface.OpenItemMall()
            self.assertEqual(len(loaded.made("uiShop.MallPageDialog")), 1)
            self.assertEqual(len(loaded.calls("uiShop.MallPageDialog", "Open")), 2)

    def test_party_changes_move_the_quest_column(self):
        with fx.interfaceModule() as loaded, overridden(wndMgr, GetScreenHeight=lambda: 600):
            interface = fx.builtInterface(loaded)
            interface.BINARY_RecvQuest(1, "Letter", "file", "scroll.tga")
            button = interface.questButtonList[0]
            self.assertIn(("SetPosition", (20, 170)), button.own)
            interface.wndParty.Show()
            interface.AddPartyMember(5, "Friend")
            self.assertEqual([args for member, args in button.own if member == "SetPosition"][-1], (130, 170))


class ToggleTest(unittest.TestCase):
    def test_character_window_toggle(self):
        with fx.interfaceModule() as loaded:
            interface = fx.builtInterface(loaded)
            window = interface.wndCharacter
            loaded.answers[("uicharacternew.CharacterWindow", "GetState")] = lambda w: w.state
            window.__dict__["state"] = None
            loaded.answers[("uicharacternew.CharacterWindow", "SetState")] = \
                lambda w, state: w.__dict__.__setitem__("state", state)
            interface.ToggleCharacterWindow("SKILL")
            self.assertTrue(window.shown)
            self.assertEqual(window.state, "SKILL")
            interface.ToggleCharacterWindow("QUEST")
            self.assertTrue(window.shown)
            self.assertEqual(window.state, "QUEST")
            interface.ToggleCharacterWindow("QUEST")
            self.assertFalse(window.shown)
            with overridden(loaded.module, player=fx.EngineView(player, IsObserverMode=lambda: 1)):
                interface.ToggleCharacterWindow("STATUS")
                interface.ToggleInventoryWindow()
            self.assertFalse(window.shown)
            self.assertFalse(interface.wndInventory.shown)

    def test_inventory_toggle_opens_the_special_storage_with_it(self):
        with fx.interfaceModule() as loaded:
            interface = fx.builtInterface(loaded)
            with overridden(constInfo, IS_SPECIAL_STORAGE_OPEN_WITH_INVENTORY=True):
                interface.ToggleInventoryWindow()
            self.assertTrue(interface.wndInventory.shown)
            self.assertTrue(interface.wndInventoryNew.shown)
            interface.ToggleInventoryWindow()
            self.assertEqual(loaded.calls("uiInventory.InventoryWindow")[-2:], [("OverOutItem", ()), ("Close", ())])

    def test_guild_toggle_without_a_guild_writes_an_information_line(self):
        with fx.interfaceModule() as loaded:
            interface = fx.builtInterface(loaded)
            with recordedEngineModule(loaded.module, "chat") as chat:
                interface.ToggleGuildWindow()
                self.assertEqual(chat.called("AppendChat"),
                                 [(chat.CHAT_TYPE_INFO, loaded.module.localeInfo.GUILD_YOU_DO_NOT_JOIN)])
            loaded.answers["CanOpen"] = True
            interface.ToggleGuildWindow()
            self.assertTrue(interface.wndGuild.shown)

    def test_chat_toggle_remembers_the_expanded_bar(self):
        with fx.interfaceModule() as loaded:
            interface = fx.builtInterface(loaded)
            bar = loaded.module.uiTaskBar.ExpandedTaskBar()
            bar.Show()
            interface.wndExpandedTaskBar = bar
            with overridden(constInfo, QEL_ENABLE_TASKBAR_MENU=True, QEL_ENABLE_TASKBAR_MENU_WAS_OPEN=0):
                interface.ToggleChat()
                self.assertEqual(constInfo.QEL_ENABLE_TASKBAR_MENU_WAS_OPEN, 1)
            self.assertFalse(bar.shown)
            self.assertEqual(loaded.calls("uiChat.ChatWindow", "OpenChat"), [()])
            loaded.answers["IsEditMode"] = True
            interface.ToggleChat()
            self.assertEqual(loaded.calls("uiChat.ChatWindow", "CloseChat"), [()])

    def test_system_dialog_and_help_window(self):
        with fx.interfaceModule() as loaded:
            interface = fx.builtInterface(loaded)
            interface.ToggleSystemDialog()
            self.assertTrue(interface.dlgSystem.shown)
            interface.ToggleSystemDialog()
            self.assertFalse(interface.dlgSystem.shown)
            with overridden(loaded.module, player=fx.EngineView(player, SetPlayTime=lambda value: None)):
                interface._Interface__OnClickHelpButton()
            self.assertTrue(interface.wndUICurtain.IsShow())
            self.assertEqual(loaded.calls("uiHelp.HelpWindow", "Open"), [()])
            interface.CloseHelpWindow()
            self.assertFalse(interface.wndUICurtain.IsShow())


class ItemRoutingTest(unittest.TestCase):
    def setUp(self):
        self.context = fx.interfaceModule()
        self.loaded = self.context.__enter__()
        self.interface = fx.builtInterface(self.loaded)
        self.storage = self.interface.wndInventoryNew
        self.storage.__dict__["categoryPageIndex"] = 1
        self.loaded.answers["AttachItemFromInventoryToSpecial"] = "moved"

    def tearDown(self):
        self.context.__exit__(None, None, None)

    def route(self, pages, trading=0):
        import exchange
        with overridden(exchange, isTrading=lambda: trading):
            return self.interface.AttachInvenItemToOtherWindowSlot(1, 7, pages)

    def test_routing_into_the_special_storage(self):
        self.assertIs(self.route(3), False, "a hidden storage takes nothing")
        self.storage.Show()
        self.assertIs(self.route(3, trading=1), False)
        self.assertEqual(self.loaded.calls("uiSpecialInventory.InventoryWindowNew", "SetCategoryPage"), [])
        for pages, switched in ((3, [(3,)]), (-1, []), (0, []), (7, [])):
            with self.subTest(pages=pages):
                self.loaded.clear()
                self.assertEqual(self.route(pages), "moved")
                self.assertEqual(self.loaded.calls("uiSpecialInventory.InventoryWindowNew", "SetCategoryPage"),
                                 switched)
        self.storage.__dict__["categoryPageIndex"] = 6
        self.assertIs(self.route(2), False)

    def test_queries_and_the_hand_back(self):
        interface = self.interface
        self.assertIs(interface.AttachSpecialToInv(1, 2), True)
        self.assertEqual(self.loaded.calls("uiInventory.InventoryWindow", "AttachSpecialToInv"), [])
        interface.wndInventory.Show()
        self.assertIs(interface.SpecialInventoryIsShow(), False)
        self.storage.Show()
        self.assertIs(interface.SpecialInventoryIsShow(), True)
        interface.AttachSpecialToInv(1, 2)
        self.assertEqual(self.loaded.calls("uiInventory.InventoryWindow", "AttachSpecialToInv"), [(1, 2)])
        self.assertIsNone(interface.SpecialInventoryPage())
        self.assertIs(interface.GetSpecialStoragePtr(), self.storage)
        self.assertIs(interface.GetInventoryWindow(), True)

    def test_queries_before_the_build(self):
        interface = self.loaded.module.Interface()
        self.assertIsNone(interface.GetInventoryWindow())
        self.assertIs(interface.GetNEWInventoryWindow(), False)

    def test_add_new_item_opens_the_delete_window_first(self):
        self.interface.AddNewItem(1, 5)
        self.assertEqual([member for member, args in self.loaded.calls("uiDeleteItem.DeleteItem")][-3:],
                         ["Open", "IsShow", "AddItemWithoutMouse"])
        self.interface.AddNewItem(1, 6)
        self.assertEqual(self.loaded.calls("uiDeleteItem.DeleteItem", "Open"), [()])


class WeakCallbackTest(unittest.TestCase):
    def test_the_messenger_whisper_callback_does_not_keep_the_interface(self):
        with fx.interfaceModule() as loaded:
            interface = fx.builtInterface(loaded)
            callback = loaded.calls("uiMessenger.MessengerWindow", "SetWhisperButtonEvent")[0][0]
            reference = weakref.ref(interface)
            interface.Close()
            loaded.clear()
            del interface
            # The engine lets go of the closed interface when the next one registers.
            nextInterface = loaded.module.Interface()
            gc.collect()
            self.assertIsNone(reference())
            del nextInterface
            with self.assertRaises(ReferenceError):
                callback("Friend")


if __name__ == "__main__":
    unittest.main()
