"""The interface owner's quest and whisper button columns, whisper dialogs, chat links, guild war
boards and building placement, storage password prompts, shop and equipment dialogs, over
recording window stand-ins and the real engine modules."""
import unittest

import interfacefixture as fx
from gamefixture import recordedEngineModule
from test_interfacemodule import recordedTraceError
from uifixture import overridden

import app
import constInfo
import player
import wndMgr

L = fx.localeInfo


class Built(unittest.TestCase):
    appValues = None
    screen = (1024, 768)

    def setUp(self):
        width, height = self.screen
        self.screenContext = overridden(wndMgr, GetScreenWidth=lambda: width, GetScreenHeight=lambda: height)
        self.screenContext.__enter__()
        self.context = fx.interfaceModule(self.appValues)
        self.loaded = self.context.__enter__()
        self.module = self.loaded.module
        self.interface = fx.builtInterface(self.loaded)

    def tearDown(self):
        self.context.__exit__(None, None, None)
        self.screenContext.__exit__(None, None, None)

    def positions(self, buttons):
        return [[args for member, args in button.own if member == "SetPosition"][-1] for button in buttons]


class QuestButtonTest(Built):
    screen = (800, 600)

    def test_the_column_wraps_after_four_buttons_on_a_600_pixel_screen(self):
        for index in range(5):
            self.interface.BINARY_RecvQuest(index, "Quest %d" % index, "file", "scroll.tga")
        newestFirst = self.interface.questButtonList
        self.assertEqual([button.index for button in newestFirst], [4, 3, 2, 1, 0])
        self.assertEqual(self.positions(newestFirst), [(20, 170), (20, 233), (20, 296), (20, 359), (120, 170)])

    def test_a_second_announcement_replaces_the_button_of_its_index(self):
        self.interface.BINARY_RecvQuest(1, "Old", "file", "a.tga")
        old = self.interface.questButtonList[0]
        self.interface.BINARY_RecvQuest(2, "Other", "file", "b.tga")
        self.interface.BINARY_RecvQuest(1, "New", "file", "c.tga")
        self.assertEqual([button.name for button in self.interface.questButtonList], ["New", "Other"])
        self.assertIn(("SetEvent", (0,)), old.own)

    def test_icons_labels_and_colours(self):
        cases = (
            ("blink,golden", "mission_open.tga", True, 0xFFFFA200,
             ("d:/quor vuva/ui/game/quest/questicon/mission_close.tga",
              "d:/quor vuva/ui/game/quest/questicon/mission_open.tga")),
            ("golden,aqua", "icon.tga", False, 0xFF00FFFF, None),
            ("plain", "icon_open.tga", False, None, None),
        )
        for iconType, iconName, flashes, color, images in cases:
            with self.subTest(iconType=iconType), overridden(L, IsEUROPE=lambda: False):
                self.interface.BINARY_RecvQuest(9, "Title", iconType, iconName)
                button = self.interface.questButtonList[0]
                members = [member for member, args in button.own]
                self.assertEqual("Flash" in members, flashes)
                colors = [args[0] for member, args in button.own if member == "ToolTipText.SetPackedFontColor"]
                self.assertEqual(colors[-1:] if color else colors, [color] if color else [])
                if images:
                    up = [args[0] for member, args in button.own if member == "SetUpVisual"]
                    over = [args[0] for member, args in button.own if member == "SetOverVisual"]
                    self.assertEqual((up[0], over[0]), images)
                self.assertIn(("SetToolTipText", ("Title", -20, 35)), button.own)

    def test_the_item_icon_outside_europe_and_the_letter_in_it(self):
        import item
        itemView = overridden(item, SelectItem=lambda vnum: None, GetIconImageFileName=lambda: "icon/27001.tga")
        with overridden(L, IsEUROPE=lambda: False), itemView:
            self.interface.BINARY_RecvQuest(1, "Item", "item", "27001")
        button = self.interface.questButtonList[0]
        self.assertIn(("SetUpVisual", ("icon/27001.tga",)), button.own)
        self.assertIn(("Flash", ()), button.own)
        with overridden(L, IsEUROPE=lambda: True), overridden(item, SelectItem=lambda vnum: None,
                                                              GetIconImageFileName=lambda: "icon/27001.tga"):
            self.interface.BINARY_RecvQuest(2, "Letter", "item", "27001")
        button = self.interface.questButtonList[0]
        self.assertIn(("SetUpVisual", (L.GetLetterCloseImageName(),)), button.own)
        self.assertNotIn(("Flash", ()), button.own)
        with self.assertRaises(ValueError):
            self.interface.BINARY_RecvQuest(2, "Bad", "item", "x")
        self.assertEqual([button.index for button in self.interface.questButtonList], [1])

    def test_a_click_reports_the_index_once_and_removes_the_button(self):
        self.interface.BINARY_RecvQuest(6, "Quest", "file", "a.tga")
        button = self.interface.questButtonList[0]
        with recordedEngineModule(self.module, "event") as events:
            self.interface._Interface__StartQuest(button)
            self.assertEqual(events.called("QuestButtonClick"), [(6,)])
        self.assertEqual(self.interface.questButtonList, [])
        self.interface.BINARY_ClearQuest(6)

    def test_hidden_by_the_player_a_new_button_starts_hidden(self):
        with overridden(self.module, IsQBHide=1):
            self.interface.BINARY_RecvQuest(1, "Quest", "file", "a.tga")
        self.assertFalse(self.interface.questButtonList[0].shown)

    def test_quest_dialogs_get_growing_keys_and_forget_only_their_own(self):
        self.interface.OpenQuestWindow(0, 11)
        self.interface.OpenQuestWindow(0, 12)
        first, second = self.loaded.made("uiQuest.QuestDialog")
        self.assertEqual(sorted(self.interface.wndQuestWindow), [0, 1])
        self.assertIn(("SetWindowName", ("QuestWindow11",)), first.own)
        closeEvent = [args[0] for member, args in first.own if member == "AddOnCloseEvent"][-1]
        closeEvent()
        self.assertEqual(list(self.interface.wndQuestWindow), [1])

    def test_a_skinned_dialog_hides_the_interface_until_its_curtain_is_done(self):
        self.interface.wndInventory.Show()
        self.interface.OpenQuestWindow(1, 3)
        dialog = self.loaded.window("uiQuest.QuestDialog")
        self.assertIn(("Lock", ()), dialog.own)
        self.assertFalse(self.interface.wndInventory.shown)
        closeEvents = [args[0] for member, args in dialog.own if member == "AddOnCloseEvent"]
        self.assertEqual(len(closeEvents), 2)
        doneEvent = [args[0] for member, args in dialog.own if member == "AddOnDoneEvent"][0]
        doneEvent("curtain")
        self.assertTrue(self.interface.wndInventory.shown)


class WhisperTest(Built):
    def test_first_whisper_makes_a_flashing_button_and_one_notice(self):
        with recordedEngineModule(self.module, "chat") as chat:
            self.interface.RecvWhisper("Ann")
            self.interface.RecvWhisper("Ann")
            self.assertEqual(chat.called("AppendChat"), [(chat.CHAT_TYPE_NOTICE, L.RECEIVE_MESSAGE % "Ann")])
        button, = self.interface.whisperButtonList
        self.assertEqual([member for member, args in button.own].count("Flash"), 2)
        self.assertEqual(self.positions([button]), [(954, 217)])

    def test_the_column_holds_six_buttons_on_a_768_pixel_screen(self):
        for number in range(7):
            self.interface.MakeWhisperButton("P%d" % number)
        self.assertEqual(self.positions(self.interface.whisperButtonList)[5:], [(954, 532), (904, 217)])

    def test_dialogs_cascade_and_the_counter_is_shared(self):
        for number in range(5):
            self.interface.OpenWhisperDialog("P%d" % number)
        self.interface.OpenWhisperDialogWithoutTarget()
        dialogs = self.loaded.made("uiWhisper.WhisperDialog")
        self.assertEqual(self.positions(dialogs), [(0, 0), (30, 30), (60, 60), (90, 90), (120, 120), (0, 0)])

    def test_opening_a_dialog_takes_the_place_of_the_button(self):
        self.interface.MakeWhisperButton("Ann")
        self.interface.OpenWhisperDialog("Ann")
        self.assertEqual(self.interface.whisperButtonList, [])
        dialog = self.interface.whisperDialogDict["Ann"]
        members = [member for member, args in dialog.own]
        self.assertEqual(members[members.index("OpenWithTarget"):], ["OpenWithTarget", "chatLine.SetFocus", "Show"])
        self.interface.OpenWhisperDialog("Ann")
        self.assertEqual(len(self.loaded.made("uiWhisper.WhisperDialog")), 1)

    def test_minimise_and_restore(self):
        self.interface.OpenWhisperDialog("Ann")
        self.interface.MinimizeWhisperDialog("Ann")
        button, = self.interface.whisperButtonList
        self.assertNotIn(("Flash", ()), button.own)
        self.assertNotIn("Ann", self.interface.whisperDialogDict)
        self.interface.ShowWhisperDialog(button)
        self.assertIn("Ann", self.interface.whisperDialogDict)
        self.assertEqual(self.interface.whisperButtonList, [])

    def test_naming_the_targetless_dialog_replaces_an_open_one(self):
        self.interface.OpenWhisperDialog("Ann")
        older = self.interface.whisperDialogDict["Ann"]
        self.interface.OpenWhisperDialogWithoutTarget()
        entering = self.interface.dlgWhisperWithoutTarget
        self.interface.RegisterTemporaryWhisperDialog("Ann")
        self.assertIs(self.interface.whisperDialogDict["Ann"], entering)
        self.assertIsNone(self.interface.dlgWhisperWithoutTarget)
        self.assertIn(("Destroy", ()), older.own)
        self.interface.RegisterTemporaryWhisperDialog("Bob")
        self.assertNotIn("Bob", self.interface.whisperDialogDict)

    def test_closing_logs_only_a_missing_named_dialog(self):
        errors = []
        with recordedTraceError(errors):
            self.interface.CloseWhisperDialog(0)
            self.interface.OpenWhisperDialogWithoutTarget()
            self.interface.CloseWhisperDialog(0)
            self.assertIsNone(self.interface.dlgWhisperWithoutTarget)
            self.interface.CloseWhisperDialog("Nobody")
        self.assertEqual(errors, ["interface.CloseWhisperDialog - Failed to find key"])

    def test_game_masters(self):
        self.interface.RegisterGameMasterName("GM")
        self.interface.MakeWhisperButton("GM")
        button, = self.interface.whisperButtonList
        self.assertIn(("SetToolTipTextWithColor", ("GM", 0xFFFFA200)), button.own)
        self.interface.OpenWhisperDialog("GM")
        dialog = self.interface.whisperDialogDict["GM"]
        self.interface.RecvWhisper("GM")
        self.assertEqual([member for member, args in dialog.own].count("SetGameMasterLook"), 2)
        self.assertTrue(self.interface.IsGameMasterName("GM"))
        self.assertFalse(self.interface.IsGameMasterName("Ann"))


class ChatLinkTest(Built):
    def test_item_and_name_links(self):
        self.interface.MakeHyperlinkTooltip("item:27001:0:0")
        self.assertEqual(self.loaded.calls("uiToolTip.HyperlinkItemToolTip", "SetHyperlinkItem"),
                         [(["item", "27001", "0", "0"],)])
        with overridden(self.module, player=fx.EngineView(player, GetMainCharacterName=lambda: "Me")):
            self.interface.MakeHyperlinkTooltip("msg:Me")
            self.assertEqual(self.interface.whisperDialogDict, {})
            self.interface.MakeHyperlinkTooltip("msg:Ann")
            self.assertIn("Ann", self.interface.whisperDialogDict)

    def test_web_links_ask_first_and_only_the_newest_counts(self):
        with overridden(constInfo, link=""):
            self.interface.MakeHyperlinkTooltip("web:example.orgXxXpath:8080")
            self.assertEqual(constInfo.link, "http://example.orgXxXpath".replace("XxX", "://"))
            self.interface.MakeHyperlinkTooltip("web:httpsXxXexample.net")
            self.assertEqual(constInfo.link, "https://example.net")
            first, second = self.loaded.made("uiCommon.QuestionDialog")
            self.assertIs(self.interface.OpenLinkQuestionDialog, second)
            self.assertIn(("SetText", (L.CHAT_OPEN_LINK,)), second.own)
            accept = [args[0] for member, args in second.own if member == "SetAcceptEvent"][0]
            opened = []
            with overridden(app, OpenWebAddress=lambda url: opened.append(url) or True):
                accept()
                self.interface.AnswerOpenLink(True)
            self.assertIsNone(self.interface.OpenLinkQuestionDialog)
            self.assertEqual(opened, ["https://example.net"], "the newest address opens once")

    def test_cancelling_opens_nothing_and_a_refused_address_is_logged(self):
        opened, errors = [], []
        with overridden(constInfo, link=""), recordedTraceError(errors), \
                overridden(app, OpenWebAddress=lambda url: opened.append(url) and False):
            self.interface.MakeHyperlinkTooltip("web:example.org")
            cancel = [args[0] for member, args in self.interface.OpenLinkQuestionDialog.own
                      if member == "SetCancelEvent"][0]
            cancel()
            self.assertEqual(opened, [])
            self.interface.MakeHyperlinkTooltip("web:example.org")
            self.interface.AnswerOpenLink(True)
        self.assertEqual(opened, ["http://example.org"])
        self.assertEqual(errors, ["open_url_in_browser: the web browser was not opened for the address"])

    def test_server_links_are_asked_for_as_well_and_bad_addresses_refused(self):
        with overridden(constInfo, link=""):
            self.interface.MakeHyperlinkTooltip("sysweb:httpsXxXexample.net")
            self.assertEqual(constInfo.link, "https://example.net")
            self.assertIsNotNone(self.interface.OpenLinkQuestionDialog)
        errors = []
        with recordedTraceError(errors):
            self.interface.OpenLinkQuestionDialog = None
            self.interface.MakeHyperlinkTooltip("sysweb:example.net")
            self.assertIsNone(self.interface.OpenLinkQuestionDialog)
            self.module.open_url_in_browser("ftp://example.net")
            self.module.open_url_in_browser("http://exa mple.net")
        self.assertEqual(errors, ["Invalid url example.net", "Invalid url ftp://example.net",
                                  "Invalid url http://exa mple.net"])

    def test_links_of_switched_off_kinds_do_nothing(self):
        with fx.interfaceModule({"QEL_ENABLE_LINK_IN_CHAT": 0, "QEL_ENABLE_PM_ON_NAME": 0}) as loaded:
            interface = fx.builtInterface(loaded)
            interface.MakeHyperlinkTooltip("web:example.org")
            interface.MakeHyperlinkTooltip("msg:Ann")
            self.assertEqual(loaded.made("uiCommon.QuestionDialog"), [])
            self.assertEqual(interface.whisperDialogDict, {})


class GuildTest(Built):
    def test_one_board_per_war_and_the_ranking_table(self):
        self.interface.OnStartGuildWar(7, 3)
        self.interface.OnStartGuildWar(3, 7)
        board, = self.loaded.made("uiGuild.GuildWarScoreBoard")
        self.assertEqual(list(self.interface.guildScoreBoardDict), [3007])
        self.assertIn(("Open", (7, 3)), board.own)
        first, second = self.loaded.made("uiGuild.GuildWarScoreRankTable")
        self.assertIn(("Destroy", ()), first.own)
        self.interface.OnRecvGuildWarPoint(3, 7, 25)
        self.assertIn(("SetScore", (3, 7, 25)), board.own)
        self.interface.OnEndGuildWar(5, 6)
        self.assertIs(self.interface.wndGuildWarScoreRank, second)
        self.interface.OnEndGuildWar(3, 7)
        self.assertEqual(self.interface.guildScoreBoardDict, {})
        self.assertIsNone(self.interface.wndGuildWarScoreRank)

    def test_the_build_button_only_for_the_master_in_the_own_area(self):
        import guild
        for name, master, guildID, shown in (("Me", "Me", 4, True), ("Me", "Boss", 4, False), ("Me", "Me", 5, False)):
            with self.subTest(master=master, guildID=guildID):
                self.loaded.clear()
                view = fx.EngineView(player, GetMainCharacterName=lambda: name, GetGuildID=lambda: guildID)
                with overridden(self.module, player=view), overridden(guild, GetGuildMasterName=lambda: master):
                    self.interface.BULID_EnterGuildArea(4)
                shows = self.loaded.calls("uiGameButton.GameButtonWindow", "ShowBuildButton")
                self.assertEqual(bool(shows), shown)
        self.interface.BULID_ExitGuildArea(99)
        self.assertEqual(self.loaded.calls("uiGameButton.GameButtonWindow", "HideBuildButton"), [()])

    def test_placement_hides_the_interface_and_consumes_clicks(self):
        self.interface.wndTaskBar.Show()
        self.assertIsNone(self.interface.BUILD_OnMouseLeftButtonDown())
        self.assertIsNone(self.interface.BUILD_OnMouseLeftButtonUp())
        self.interface.BUILD_OpenWindow()
        building = self.interface.wndGuildBuilding
        self.assertFalse(self.interface.wndTaskBar.shown)
        for positioning, preview, down, up in ((True, False, True, True), (False, True, False, False),
                                               (False, False, True, True)):
            self.loaded.answers["IsPositioningMode"] = positioning
            self.loaded.answers["IsPreviewMode"] = preview
            self.assertIs(self.interface.BUILD_OnMouseLeftButtonDown(), down)
            self.assertIs(self.interface.BUILD_OnMouseLeftButtonUp(), up)
        self.assertEqual(len([m for m, args in building.own if m == "SettleCurrentPosition"]), 1)
        self.interface.BUILD_CloseWindow()
        self.assertTrue(self.interface.wndTaskBar.shown)
        self.assertIsNone(self.interface.wndGuildBuilding)

    def test_a_release_on_the_alignment_slot_opens_the_bonus_board(self):
        self.interface.wndCharacter.Show()
        self.loaded.answers["IsClickOnAlignmentNameSlot"] = True
        self.assertIs(self.interface.BUILD_OnMouseLeftButtonUp(), True)
        self.assertEqual(self.loaded.calls("uicharacternew.CharacterWindow", "OpenAlignmentBonusBoard"), [()])

    def test_duel_map(self):
        import background
        for mapName, expected in (("varek2_map_t3", True), ("metin2_map_a1", False)):
            with overridden(background, GetCurrentMapName=lambda: mapName):
                self.assertIs(self.interface.IsInDuelMap(), expected)


class DialogTest(Built):
    def test_storage_password_prompts(self):
        prompts = (("AskSafeboxPassword", "wndSafebox", L.PASSWORD_TITLE, "/safebox_password "),
                   ("AskMallPassword", "wndMall", L.MALL_PASSWORD_TITLE, "/mall_password "))
        for ask, storage, title, prefix in prompts:
            with self.subTest(ask=ask):
                self.loaded.clear()
                getattr(self.interface, ask)()
                self.assertEqual(self.loaded.calls("uiSafebox.PasswordDialog"),
                                 [("SetTitle", (title,)), ("SetSendMessage", (prefix,)), ("ShowDialog", ())])
                self.loaded.clear()
                getattr(self.interface, storage).Show()
                getattr(self.interface, ask)()
                self.assertEqual(self.loaded.calls("uiSafebox.PasswordDialog"), [])

    def test_shop_dialog_closes_the_delete_window_and_opens_the_inventory(self):
        self.interface.wndDeleteItem.Show()
        self.interface.OpenShopDialog(12)
        self.assertFalse(self.interface.wndDeleteItem.shown)
        self.assertTrue(self.interface.wndInventory.shown)
        self.assertEqual(self.loaded.calls("uiShop.ShopDialog")[-2:], [("Open", (12,)), ("SetTop", ())])

    def test_shop_name_prompt(self):
        self.loaded.answers[("uiCommon.InputDialog", "GetText")] = ""
        self.interface.OpenPrivateShopInputNameDialog()
        prompt = self.interface.inputDialog
        self.assertIn(("SetMaxLength", (32,)), prompt.own)
        self.assertIs(self.interface.OpenPrivateShopBuilder(), True)
        self.assertIs(self.interface.inputDialog, prompt)
        self.loaded.answers[("uiCommon.InputDialog", "GetText")] = "My shop"
        self.assertIs(self.interface.OpenPrivateShopBuilder(), True)
        self.assertIsNone(self.interface.inputDialog)
        self.assertEqual(self.loaded.calls("uiPrivateShopBuilder.PrivateShopBuilder", "Open"), [("My shop",)])
        self.assertIs(self.interface.OpenPrivateShopBuilder(), True)

    def test_shop_boards_and_equipment_dialogs_by_character(self):
        self.interface.AppearPrivateShop(5, "A")
        self.interface.AppearPrivateShop(5, "B")
        self.assertEqual(len(self.interface.privateShopAdvertisementBoardDict), 1)
        self.interface.DisappearPrivateShop(6)
        self.assertEqual(self.loaded.calls("uiPrivateShopBuilder.DeleteADBoard"), [])
        self.interface.DisappearPrivateShop(5)
        self.assertEqual(self.interface.privateShopAdvertisementBoardDict, {})

        self.interface.OpenEquipmentDialog(9)
        dialog = self.interface.equipmentDialogDict[9]
        self.interface.SetEquipmentDialogItem(9, 1, 11, 1)
        self.interface.CloseEquipmentDialog(9)
        self.interface.SetEquipmentDialogItem(9, 2, 12, 1)
        self.assertEqual([args for member, args in dialog.own if member == "SetEquipmentDialogItem"], [(1, 11, 1)])

    def test_block_mode_and_atlas(self):
        with overridden(constInfo, blockMode=0):
            self.interface.OnBlockMode(5)
            self.assertEqual(constInfo.blockMode, 5)
        self.interface.wndMiniMap = None
        self.interface.BINARY_OpenAtlasWindow()


if __name__ == "__main__":
    unittest.main()
