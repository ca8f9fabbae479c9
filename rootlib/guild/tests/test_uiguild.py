"""The guild window over the real window manager, layouts and network module: its lazy build
with the nine layouts, page selection, the information, board, member, grade, base-info and
skill pages drawn from the guild data and the requests their controls send; the dragon-god
power recovery; the layout and binding failures; the module's number texts and switches."""
import contextlib
import gc
import importlib
import unittest
import weakref

import configfixture
import sysdialogfixture as sx
from sysdialogfixture import overridden
from gamefixture import RecordingStandIn, recordedEngineModule
from interfacefixture import EngineView

import app
import constInfo
import grp
import guild
import player
import ui
import wndMgr

import _py2compat
import uiguild

L = configfixture.localeInfo
EMPTY = L.GUILD_INFO_ENEMY_GUILD_EMPTY


def setUpModule():
    sx.startDevice()


def tearDownModule():
    sx.stopDevice()


class Aborted(Exception):
    pass


class Abort(object):
    """exception.Abort as the window sees it: the title is written down and the build stops."""

    def __init__(self):
        self.titles = []

    def Abort(self, title):
        self.titles.append(title)
        raise Aborted(title)


class GuildState(object):
    """The guild data the server's guild records leave in the engine."""

    def __init__(self):
        self.name, self.master, self.level, self.land = "Wolves", "Kara", 5, False
        self.exp = (57, 43)
        self.memberCount = (12, 32)
        self.average = 40
        self.enemies = ["", "", "", "", "", ""]
        self.comments = []
        self.members = []
        self.grades = {}
        self.summary = 0
        self.power = (2500, 3000)
        self.skillPoint = 0
        self.skillLevels = {}
        self.authority = True
        self.names = {7: "Wolves", 9: "Crows"}
        self.guildID = 7

    def member(self, index):
        if 0 <= index < len(self.members):
            return self.members[index]
        return (-1, "", 0, 0, 0, 0, 0)

    def view(self):
        return EngineView(
            guild, IsGuildEnable=lambda: True, GetGuildID=lambda: self.guildID,
            GetGuildName=lambda guildID=None: self.name if guildID is None else self.names.get(guildID, "Noname"),
            GetGuildMasterName=lambda: self.master, GetGuildLevel=lambda: self.level,
            GetGuildExperience=lambda: self.exp, GetGuildMemberCount=lambda: self.memberCount,
            GetGuildMemberLevelAverage=lambda: self.average, HasGuildLand=lambda: self.land,
            GetEnemyGuildName=lambda i: self.enemies[i], GetGuildMoney=lambda: 0,
            GetGuildBoardCommentCount=lambda: len(self.comments),
            GetGuildBoardCommentData=lambda i: self.comments[i] if i < len(self.comments) else (0, "Noname", "Noname"),
            GetMemberCount=lambda: len(self.members), GetMemberData=self.member,
            IsMember=lambda i: 0 <= i < len(self.members), MemberIndexToPID=lambda i: self.member(i)[0],
            GetGradeName=lambda grade: self.grades.get(grade, ("?", 0))[0],
            GetGradeData=lambda grade: self.grades.get(grade, ("?", 0)),
            GetGuildExperienceSummary=lambda: self.summary, GetDragonPowerPoint=lambda: self.power,
            GetGuildSkillPoint=lambda: self.skillPoint, GetSkillLevel=lambda slot: self.skillLevels.get(slot, 0),
            MainPlayerHasAuthority=lambda bit: self.authority)


class GuildCase(unittest.TestCase):
    def setUp(self):
        self.stack = contextlib.ExitStack()
        self.stack.enter_context(sx.pictures())
        self.state = GuildState()
        self.me = "Kara"
        self.exp = 5000
        self.stack.enter_context(overridden(uiguild, guild=self.state.view()))
        self.stack.enter_context(overridden(uiguild, player=EngineView(
            player, GetMainCharacterName=lambda: self.me, GetName=lambda: self.me,
            GetStatus=lambda kind: self.exp, GetMoney=lambda: 1000)))
        self.abort = Abort()
        self.stack.enter_context(overridden(uiguild, exception=self.abort))
        # The sliding animation keeps a closed window shown for a while.
        self.stack.enter_context(overridden(app, QEL_ENABLE_ANIMATED_WINDOW=0))
        self.net = self.stack.enter_context(recordedEngineModule(uiguild, "net"))
        self.errors = []
        self.stack.enter_context(overridden(uiguild.dbg, TraceError=self.errors.append))
        self.disabled = []
        disable = wndMgr.Disable

        def recordingDisable(hWnd):
            self.disabled.append(hWnd)
            return disable(hWnd)
        self.stack.enter_context(overridden(ui.wndMgr, Disable=recordingDisable))
        self.window = uiguild.GuildWindow()

    def tearDown(self):
        self.window.Destroy()
        self.window = None
        gc.collect()
        self.stack.close()

    def page(self, key):
        return self.window.pageWindow[key]

    def sent(self, name):
        return self.net.called(name)

    def chat(self):
        return [args[0] for args in self.sent("SendChatPacket")]

    def popupText(self):
        return self.window.popupMessage.GetText() if self.window.popupDialog.IsShow() else None


class ModuleTest(unittest.TestCase):
    def test_number_texts_and_keys(self):
        for n, text in ((0, "0"), (-5, "0"), (7, "7"), (999, "999"), (1000, "1,000"), (123456, "123,456"),
                        (1234567, "1,234,567"), ("1000000", "1,000,000")):
            with self.subTest(n=n):
                self.assertEqual(uiguild.DamageNumberToString(n), text)
        for a, b, key in ((1, 2000, 3000), (2, 1000, 3000), (7, 3, 3007), (3, 7, 3007), (5, 5, 5005)):
            self.assertEqual(uiguild.GetGVGKey(a, b), key)
        self.assertEqual(uiguild.GetGVGKey(srcGuildID=7, dstGuildID=3), 3007)
        self.assertEqual([uiguild.unsigned32(n) for n in (5, -1, 4294967296)], [5, 4294967295, 0])

    def test_the_money_text_form_is_chosen_by_locale_at_import(self):
        cases = ((True, "locale/de", "1,000,000"), (True, "locale/br", L.NumberToMoneyString(1000000)),
                 (False, "locale/de", L.NumberToMoneyString(1000000)))
        for europe, path, text in cases:
            with self.subTest(europe=europe, path=path), overridden(L, IsEUROPE=lambda: europe), \
                    configfixture.freshModule("uiguild", GetLocalePath=lambda: path) as module:
                self.assertEqual(module.NumberToMoneyString(1000000), text)
                self.assertEqual(module.BUILDING_DATA_LIST, [])
                if text == "1,000,000":
                    self.assertEqual([module.NumberToMoneyString(n) for n in (0, -1, 100, "0")], ["0", "0", "100", "0"])

    def test_each_class_has_its_single_base(self):
        for name, base in (("GuildWarScoreRankTable", ui.ScriptWindow),
                           ("GuildWarScoreRankTableEntry", ui.ScriptWindow), ("DeclareGuildWarDialog", ui.ScriptWindow),
                           ("AcceptGuildWarDialog", ui.ScriptWindow),
                           ("GuildWarScoreBoard", ui.ThinBoard), ("MouseReflector", ui.Window),
                           ("EditableTextSlot", ui.ImageBox), ("CheckBox", ui.ImageBox),
                           ("ChangeGradeNameDialog", ui.ScriptWindow), ("CommentSlot", ui.Window),
                           ("GuildWindow", ui.ScriptWindow), ("BuildGuildBuildingWindow", ui.ScriptWindow)):
            with self.subTest(name=name):
                self.assertEqual(getattr(uiguild, name).__bases__, (base,))
        self.assertEqual(uiguild.GuildWindow.PageWindow.__bases__, (ui.ScriptWindow,))

    def test_switches_decide_the_classes_and_the_job_names(self):
        with configfixture.freshModule("uiguild", QEL_ENABLE_GUILD_STATISTICS=0, ENABLE_WOLFMAN_CHARACTER=1) as module:
            self.assertFalse(hasattr(module, "GuildWarScoreRankTable"))
            self.assertFalse(hasattr(module, "GuildWarScoreRankTableEntry"))
            self.assertEqual(sorted(module.GuildWindow.JOB_NAME), [0, 1, 2, 3, 4])
        with configfixture.freshModule("uiguild", ENABLE_CHEQUE_SYSTEM=0) as module:
            self.assertFalse(hasattr(module, "uiPickETC"))
            self.assertEqual(sorted(module.GuildWindow.JOB_NAME), [0, 1, 2, 3])
            self.assertTrue(hasattr(module, "GuildWarScoreRankTableEntry"))


class FrameTest(GuildCase):
    def test_the_first_show_loads_nine_layouts_once_and_shows_the_information_page(self):
        loaded = []
        load = ui.PythonScriptLoader.LoadScriptFile

        def recording(loader, window, path):
            loaded.append(path)
            return load(loader, window, path)
        with overridden(ui.PythonScriptLoader, LoadScriptFile=recording):
            self.window.Open()
            self.window.Close()
            self.window.Open()
        self.assertEqual(len([path for path in loaded if "guildwindow" in path or "PopupDialog" in path
                              or "changegradename" in path]), 9)
        self.assertEqual(loaded.count("uiscript/guildwindow.py"), 1)
        self.assertTrue(self.page("GUILD_INFO").IsShow())
        self.assertEqual([key for key, page in self.window.pageWindow.items() if page.IsShow()], ["GUILD_INFO"])
        self.assertEqual(self.window.board.titleName.GetText(), L.GUILD_TILE_INFO)

    def test_the_skill_switch_also_disables_the_skill_tab(self):
        with overridden(uiguild, DISABLE_GUILD_SKILL=True):
            self.window.Open()
        tabs = self.window.tabButtonDict
        self.assertEqual(self.disabled, [tabs["BASE_INFO"].hWnd, tabs["SKILL"].hWnd])

    def test_the_arabic_window_layout_comes_from_the_locale_folder_and_a_failed_load_aborts(self):
        loaded = []

        def failing(loader, window, path):
            loaded.append(path)
            raise IOError(path)
        with overridden(ui.PythonScriptLoader, LoadScriptFile=failing), \
                overridden(uiguild.localeInfo, IsARABIC=lambda: True), self.assertRaises(Aborted):
            self.window.Show()
        self.assertEqual((loaded, self.abort.titles, self.window.isLoaded),
                         ([uiguild.uiScriptLocale.LOCALE_UISCRIPT_PATH + "guildwindow.py"],
                          ["GuildWindow.__LoadWindow.LoadScript"], 1))

    def test_the_cheque_switch_picks_the_item_count_dialog_for_offers_and_power_recovery(self):
        uiPickETC = importlib.import_module("uiPickETC")
        self.state.power = (2500, 3000)
        for cheque, dialogClass in ((1, uiPickETC.PickETCDialog), (0, uiguild.uiPickMoney.PickMoneyDialog)):
            with self.subTest(cheque=cheque):
                window = uiguild.GuildWindow()
                with overridden(app, ENABLE_CHEQUE_SYSTEM=cheque), overridden(uiguild, uiPickETC=uiPickETC):
                    window.Open()
                    window._GuildWindow__OnOpenHealGSPBoard()
                self.assertEqual((type(window.offerDialog), type(window.pickDialog)), (dialogClass, dialogClass))
                window.Destroy()

    def test_pages_tabs_and_escape(self):
        self.window.Open()
        self.assertEqual(self.disabled, [self.window.tabButtonDict["BASE_INFO"].hWnd])
        del self.net.calls[:]
        self.window.SelectPage("MEMBER")
        self.assertEqual(self.sent("SendGuildRefreshCommentsPacket"), [])
        for _ in range(2):
            self.window.SelectPage("BOARD")
        self.assertEqual(self.sent("SendGuildRefreshCommentsPacket"), [(0,), (0,)])
        shown = [key for key, page in self.window.pageWindow.items() if page.IsShow()]
        images = [key for key, image in self.window.tabDict.items() if image.IsShow()]
        self.assertEqual((shown, images), (["BOARD"], ["BOARD"]))
        self.assertEqual(self.window.board.titleName.GetText(), L.GUILD_TILE_BOARD)
        self.window.Close()
        self.window.Open()
        self.assertTrue(self.page("BOARD").IsShow())
        self.assertTrue(self.window.OnPressEscapeKey())
        self.assertFalse(self.window.IsShow())

    def test_a_new_window_holds_only_the_frames_attributes(self):
        plain = ui.ScriptWindow()
        own = set(vars(self.window)) - set(vars(plain))
        plain.Destroy()
        self.assertEqual(own, {"isLoaded", "board", "pageName", "tabDict", "tabButtonDict", "pageWindow", "pickDialog",
                               "questionDialog", "offerDialog", "popupDialog", "moneyDialog", "changeGradeNameDialog",
                               "popupMessage", "commentSlot", "tooltipSkill", "memberLinePos", "enemyGuildNameList"})
        self.assertEqual((self.window.memberLinePos, self.window.enemyGuildNameList), (0, []))

    def test_close_hides_its_own_dialogs_and_leaves_the_choosers_open(self):
        self.state.members = [(100, "M0", 1, 0, 10, 0, 0)]
        self.state.grades = {grade: ("G%d" % grade, 0) for grade in range(1, 16)}
        tooltip = RecordingStandIn()
        self.window.SetSkillToolTip(tooltip)
        self.window.Open()
        self.window._GuildWindow__OnClickDepositButton()
        self.window._GuildWindow__OnClickDeclareWarButton()
        self.window.markSelectDialog.Open()
        self.window._GuildWindow__PopupMessage("one")
        self.window._GuildWindow__PopupMessage("two")
        self.assertEqual(self.popupText(), "two")
        combo = self.page("MEMBER").memberDict[1][1]
        combo.isListOpened = True
        combo.listBox.Show()
        self.window.Close()
        self.assertEqual((combo.isListOpened, combo.listBox.IsShow(), self.window.popupDialog.IsShow(),
                          self.window.moneyDialog, tooltip.named("Hide")), (False, False, False, None, [()]))
        self.assertEqual((self.window.markSelectDialog.IsShow(), self.window.inputDialog.IsShow()), (True, True))
        self.window.markSelectDialog.Close()
        self.window.inputDialog.Close()

    def test_open_shows_the_own_guilds_mark_and_a_guild_deleted_while_hidden_stays_hidden(self):
        self.window.Show()
        with overridden(uiguild.localeInfo, IsARABIC=lambda: True):
            self.window.Open()
        self.assertEqual(self.sent("GetGuildID"), [()])
        mark = self.window.largeMarkBox
        self.assertEqual(mark.GetLocalPosition(), (mark.GetWidth() + 32, 1))
        self.assertTrue(self.window.IsShow())
        self.window.Close()
        self.state.name = "Crows"
        self.window.DeleteGuild()
        self.assertEqual((self.window.IsShow(), self.page("GUILD_INFO").nameSlot.GetText()), (False, "Crows"))
        self.assertTrue(self.window.CanOpen())

    def test_calls_before_the_first_show_do_nothing(self):
        for call in (self.window.RefreshGuildInfoPage, self.window.RefreshGuildBoardPage,
                     self.window.RefreshGuildMemberPage, self.window.RefreshGuildMemberPageGradeComboBox,
                     self.window.RefreshGuildSkillPage, self.window.RefreshGuildGradePage, self.window.DeleteGuild,
                     self.window.Close):
            call()
        self.window.OnStartGuildWar(7, 9)
        self.window.OnUseSkill(212, 5.0)
        self.assertEqual((self.window.isLoaded, self.window.pageWindow, self.net.calls), (0, None, []))

    def test_a_page_without_a_bound_child_ends_with_the_bind_title(self):
        table = tuple(row if row[0] != "MEMBER" else ("MEMBER", "uiscript/guildwindow_gradepage.py") + row[2:]
                      for row in uiguild._PAGE_TABLE)
        with overridden(uiguild, _PAGE_TABLE=table), self.assertRaises(Aborted):
            self.window.Show()
        self.assertEqual(self.abort.titles, ["GuildWindow.__LoadWindow.BindObject"])

    def test_the_grade_name_dialog_and_the_message_box(self):
        self.window.Open()
        dialog = self.window.changeGradeNameDialog
        self.window.OnOpenChangeGradeName(7)
        self.assertEqual((dialog.GetGradeNumber(), dialog.IsShow(), dialog.gradeNameSlot.GetText()), (7, True, ""))
        dialog.gradeNameSlot.SetText("Elders")
        dialog.gradeNameSlot.OnIMEReturn()
        self.window.OnOpenChangeGradeName(3)
        self.assertTrue(self.window.OnChangeGradeName())
        self.assertEqual(self.sent("SendGuildChangeGradeNamePacket"), [(7, "Elders"), (3, L.GUILD_DEFAULT_GRADE)])
        self.window.OnOpenChangeGradeName(4)
        dialog.gradeNameSlot.OnPressEscapeKey()
        self.assertFalse(dialog.IsShow())
        self.assertTrue(self.window.IsShow())
        self.window._GuildWindow__PopupMessage("one")
        sx.clickAt(self.window.popupDialog.GetChild("accept"))
        self.assertFalse(self.window.popupDialog.IsShow())
        self.assertTrue(self.window.IsShow())


class InfoPageTest(GuildCase):
    def test_values_and_member_counts(self):
        for counts, text in (((12, 65535), "12 / %s " % L.GUILD_MEMBER_COUNT_INFINITY), ((12, 32), "12 / 32")):
            with self.subTest(counts=counts):
                self.state.memberCount = counts
                self.window.Open()
                self.assertEqual(self.page("GUILD_INFO").memberCountSlot.GetText(), text)
        page = self.page("GUILD_INFO")
        self.assertEqual((page.nameSlot.GetText(), page.masterNameSlot.GetText(), page.guildLevelSlot.GetText(),
                          page.curExpSlot.GetText(), page.lastExpSlot.GetText(), page.levelAverageSlot.GetText()),
                         ("Wolves", "Kara", "5", "5700", "4300", "40"))
        # Above level 19 the engine reports no experience left to gain.
        self.state.level, self.state.exp = 20, (0, 0)
        self.window.RefreshGuildInfoPage()
        self.assertEqual((page.guildLevelSlot.GetText(), page.curExpSlot.GetText(), page.lastExpSlot.GetText()),
                         ("20", "0", "0"))
        self.assertIsNone(page.guildMoneySlot)

    def test_a_missing_treasury_button_stops_the_binding_there_and_another_missing_child_aborts(self):
        self.window.Open()
        page = self.page("GUILD_INFO")
        children = page.ElementDictionary
        # Only the deposit button: it is bound, the missing withdraw button is skipped.
        children["DepositButton"] = ui.Button()
        self.window._GuildWindow__MakeInfoPage()
        self.assertIsNotNone(children["DepositButton"].eventFunc)
        # Only the withdraw button: the failed deposit lookup leaves it unbound too.
        del children["DepositButton"]
        children["WithdrawButton"] = ui.Button()
        self.window._GuildWindow__MakeInfoPage()
        self.assertIsNone(children["WithdrawButton"].eventFunc)
        del children["WithdrawButton"]
        del children["GuildLevelValue"]
        with self.assertRaises(Aborted):
            self.window._GuildWindow__MakeInfoPage()
        self.assertEqual(self.abort.titles, ["GuildWindow.__MakeInfoPage"])

    def test_the_money_variant_of_the_page_and_the_treasury_dialogs(self):
        table = tuple(row if row[0] != "GUILD_INFO" else ("GUILD_INFO", "uiscript/guildwindow_guildinfopage_eu.py")
                      + row[2:] for row in uiguild._PAGE_TABLE)
        with overridden(uiguild, _PAGE_TABLE=table), overridden(self.state.view(), GetGuildMoney=lambda: 777) as view, \
                overridden(uiguild, guild=view):
            self.window.Open()
            self.assertEqual(self.page("GUILD_INFO").guildMoneySlot.GetText(), "777")
            self.window._GuildWindow__OnClickWithdrawButton()
            self.assertEqual(self.window.moneyDialog.maxValue, 777)
        self.window._GuildWindow__OnClickDepositButton()
        self.assertEqual((self.window.moneyDialog.maxValue, self.window.moneyDialog.IsShow()), (1000, True))
        self.window.OnDeposit(5)
        self.window.OnWithdraw(6)
        self.assertEqual((self.sent("SendGuildDepositMoneyPacket"), self.sent("SendGuildWithdrawMoneyPacket")),
                         ([(5,)], [(6,)]))
        self.window.Close()
        self.assertIsNone(self.window.moneyDialog)

    def test_only_the_master_sees_the_mark_war_and_symbol_buttons(self):
        for me, land, noWar, shown in (("Kara", False, False, (True, True, False)),
                                       ("Kara", True, False, (True, True, True)),
                                       ("Kara", True, True, (True, False, True)),
                                       ("Ayla", True, False, (False, False, False))):
            with self.subTest(me=me, land=land, noWar=noWar), overridden(uiguild, DISABLE_DECLARE_WAR=noWar):
                self.me, self.state.land = me, land
                self.window.Open()
                page = self.page("GUILD_INFO")
                self.assertEqual((page.uploadMarkButton.IsShow(), page.declareWarButton.IsShow(),
                                  page.uploadSymbolButton.IsShow()), shown)

    def test_enemy_lines_follow_the_wars_of_the_own_guild(self):
        self.state.enemies[1] = "Bears"
        self.window.Open()
        lines = self.window.enemyGuildNameList
        self.assertEqual([line.GetText() for line in lines], [EMPTY, "Bears", EMPTY, EMPTY, EMPTY, EMPTY])
        self.window.OnStartGuildWar(3, 9)
        self.window.OnStartGuildWar(9, 7)
        self.assertEqual(lines[0].GetText(), EMPTY)
        self.window.OnStartGuildWar(7, 9)
        self.window.OnStartGuildWar(7, 9)
        self.assertEqual([line.GetText() for line in lines][:4], ["Crows", "Bears", "Crows", EMPTY])
        self.window.OnEndGuildWar(7, 9)
        self.assertEqual([line.GetText() for line in lines][:4], [EMPTY, "Bears", "Crows", EMPTY])
        for line in lines:
            line.SetText("Full")
        self.window.OnStartGuildWar(7, 9)
        self.assertEqual({line.GetText() for line in lines}, {"Full"})

    def test_mark_and_symbol_buttons_check_level_and_notice_authority(self):
        self.window.Open()
        for level, authority, message in ((2, True, L.GUILD_MARK_NOT_ENOUGH_LEVEL),
                                          (3, False, L.GUILD_NO_NOTICE_PERMISSION)):
            with self.subTest(level=level, authority=authority):
                self.state.level, self.state.authority = level, authority
                self.window._GuildWindow__OnClickSelectGuildMarkButton()
                self.assertEqual(self.popupText(), message)
                self.assertFalse(self.window.markSelectDialog.IsShow())
        self.window._GuildWindow__OnClickSelectGuildSymbolButton()
        self.assertFalse(self.window.symbolSelectDialog.IsShow())

    def test_at_the_minimum_level_with_the_notice_authority_the_choosers_open(self):
        # Neither handler asks whether the player is the master; the symbol has no level limit.
        self.me, self.state.level = "Ayla", 3
        self.window.Open()
        self.window._GuildWindow__OnClickSelectGuildMarkButton()
        self.assertTrue(self.window.markSelectDialog.IsShow())
        self.window.markSelectDialog.Close()
        self.state.level = 1
        self.window._GuildWindow__OnClickSelectGuildSymbolButton()
        self.assertTrue(self.window.symbolSelectDialog.IsShow())
        self.window.symbolSelectDialog.Close()
        self.assertIsNone(self.popupText())

    def test_a_started_mark_upload_shows_no_message(self):
        self.window.Open()
        with overridden(self.net, UploadMark=lambda path: 0):
            self.assertEqual(self.window._GuildWindow__OnSelectMark("wolf.tga"), 0)
        self.assertIsNone(self.popupText())

    def test_the_chosen_mark_is_uploaded_from_the_upload_folder_only(self):
        self.window.Open()
        # The network layer has no guild on this connection yet: the engine asks for a reconnection.
        self.assertEqual(self.window._GuildWindow__OnSelectMark("wolf.tga"), 6)
        self.assertEqual(self.sent("UploadMark"), [("Data/upload/wolf.tga",)])
        self.assertEqual(self.popupText(), L.UPLOAD_MARK_UPLOAD_NEED_RECONNECT)
        for name in ("../config.cfg", "/etc/passwd", "sub/wolf.tga", "C:wolf.tga", ""):
            with self.subTest(name=name):
                self.assertIsNone(self.window._GuildWindow__OnSelectMark(name))
                self.window._GuildWindow__OnSelectSymbol(name)
        self.assertEqual(self.sent("UploadMark"), [("Data/upload/wolf.tga",)])
        self.assertEqual(self.sent("UploadSymbol"), [])
        self.assertEqual(len(self.errors), 10)
        self.window._GuildWindow__OnSelectSymbol("banner.jpg")
        self.assertEqual(self.sent("UploadSymbol"), [("Data/upload/banner.jpg",)])

    def test_the_offer_needs_more_than_100_experience(self):
        self.window.Open()
        self.exp = 100
        self.window._GuildWindow__OnClickOfferButton()
        self.assertEqual(self.popupText(), L.GUILD_SHORT_EXP)
        self.assertFalse(self.window.offerDialog.IsShow())
        self.exp = 101
        self.window._GuildWindow__OnClickOfferButton()
        self.assertTrue(self.window.offerDialog.IsShow())
        self.assertEqual((self.window.offerDialog.maxValue, self.window.offerDialog.pickValueEditLine.GetText()),
                         (101, "100"))
        # The engine's experience is an unsigned 32-bit value; a negative status is a large amount.
        self.exp = -1
        self.window._GuildWindow__OnClickOfferButton()
        self.assertEqual(self.window.offerDialog.maxValue, 4294967295)
        self.window.OnOffer(101)
        self.assertEqual(self.sent("SendGuildOfferPacket"), [(101,)])

    def test_the_declare_war_button_opens_a_new_dialog_each_time(self):
        self.window.Open()
        self.window._GuildWindow__OnClickDeclareWarButton()
        first = self.window.inputDialog
        self.window._GuildWindow__OnClickDeclareWarButton()
        self.assertIsNot(self.window.inputDialog, first)
        self.assertTrue(self.window.inputDialog.IsShow())
        first.Close()
        self.window.inputDialog.Close()


class PowerRecoveryTest(GuildCase):
    def test_full_power_shows_only_the_message(self):
        self.window.Open()
        self.state.power = (3000, 3000)
        self.window._GuildWindow__OnOpenHealGSPBoard()
        self.assertEqual(self.popupText(), L.GUILD_CANNOT_HEAL_GSP_ANYMORE)
        self.assertIsNone(self.window.pickDialog)

    def test_recovery_asks_for_the_money_and_sends_the_points(self):
        self.window.Open()
        self.window._GuildWindow__OnOpenHealGSPBoard()
        self.assertEqual(self.window.pickDialog.maxValue, 500)
        self.window._GuildWindow__OnOpenHealGSPQuestionDialog(120)
        question = self.window.questionDialog
        self.assertEqual(question.healGSP, 120)
        self.assertEqual(question.textLine.GetText(), L.GUILD_DO_YOU_HEAL_GSP % (12000, 120))
        self.window._GuildWindow__OnCloseQuestionDialog()
        self.assertIsNone(self.window.questionDialog)
        self.window._GuildWindow__OnOpenHealGSPQuestionDialog(120)
        self.window._GuildWindow__OnHealGSP()
        self.assertEqual(self.sent("SendGuildChargeGSPPacket"), [(120,)])
        self.assertIsNone(self.window.questionDialog)


class BoardPageTest(GuildCase):
    def test_lines_fill_from_the_comment_list(self):
        self.state.comments = [(11, "Kara", "!Meet at nine"), (12, "Ayla", ""), (13, "Ayla", "hello"), (14, "Bo", "!")]
        self.state.comments += [(20 + i, "N%d" % i, "c%d" % i) for i in range(12)]
        self.window.Open()
        lines = self.page("BOARD").boardDict
        shown = [(line[0].IsShow(), line[1].GetText(), line[2].slotSimpleText.GetText()) for line in
                 (lines[i] for i in range(12))]
        self.assertEqual(shown[:3], [(True, "Kara", "Meet at nine"), (False, "Ayla", "hello"), (True, "Bo", "")])
        self.assertEqual(shown[11], (False, "N8", "c8"))
        self.state.comments = []
        self.window.RefreshGuildBoardPage()
        self.assertEqual({(line[0].IsShow(), line[1].GetText()) for line in lines.values()}, {(False, "")})

    def test_an_entry_numbered_0_shows_the_no_name_and_no_contents_texts(self):
        self.state.comments = [(0, "", "text"), (0, "Bo", ""), (5, "", "plain")]
        self.window.Open()
        lines = self.page("BOARD").boardDict
        self.assertEqual([(lines[i][1].GetText(), lines[i][2].slotSimpleText.GetText()) for i in range(3)],
                         [(L.UI_NONAME, "text"), ("Bo", L.UI_NOCONTENTS), ("", "plain")])

    def test_the_lines_stand_by_locale_and_each_delete_button_reports_its_line(self):
        # (japan, arabic): notice mark, name field, delete button and comment slot of line 1 (y 45), post button.
        cases = [((False, False), ((5, 48), (15, 45), (340, 48), (114, 45), (337, 273))),
                 ((False, True), ((5, 48), (255, 45), (3, 48), (25, 45), (3, 273))),
                 ((True, False), ((15, 48), (9, 45), (340, 48), (114, 45), (337, 273))),
                 ((True, True), ((15, 48), (9, 45), (3, 48), (25, 45), (3, 273)))]
        self.state.comments = [(11, "Kara", "first"), (12, "Ayla", "second")]
        self.window.Open()
        page = self.page("BOARD")
        for (japan, arabic), expected in cases:
            with self.subTest(japan=japan, arabic=arabic):
                with overridden(uiguild.localeInfo, IsJAPAN=lambda: japan, IsARABIC=lambda: arabic):
                    self.window._GuildWindow__MakeBoardPage()
                self.window.RefreshGuildBoardPage()
                notice, name, comment = page.boardDict[1]
                nameAt = page.Children.index(name)
                widgets = (notice, page.Children[nameAt - 1], page.Children[nameAt + 1], comment, page.Children[-1])
                self.assertEqual(tuple(widget.GetLocalPosition() for widget in widgets), expected)
                self.assertEqual(len(page.boardDict), 12)
                self.assertIsInstance(comment, uiguild.CommentSlot)
                del self.net.calls[:]
                self.window.SelectPage("BOARD")
                sx.clickAt(page.Children[nameAt + 1])
                self.assertEqual(self.sent("SendGuildDeleteCommentPacket"), [(12,)])

    def test_a_short_text_after_a_long_one_is_shown_whole_and_hover_inert(self):
        self.window.Open()
        slot = self.page("BOARD").boardDict[0][2]
        slot.SetText("b" * 40)
        slot.SetText("short")
        self.assertEqual((slot.slotSimpleText.GetText(), slot.slotFullText.IsShow()), ("short", False))
        slot.OnMouseOverIn()
        self.assertEqual((slot.bar.IsShow(), slot.slotFullText.IsShow(), slot.bar.GetWidth()), (False, False, 245))

    def test_comment_slots_shorten_long_texts(self):
        self.window.Open()
        slot = self.page("BOARD").boardDict[0][2]
        slot.SetText("a" * 35)
        slot.OnMouseOverIn()
        self.assertEqual((slot.slotSimpleText.GetText(), slot.bar.IsShow()), ("a" * 35, False))
        slot.SetText("b" * 36)
        slot.OnMouseOverIn()
        self.assertEqual(slot.slotSimpleText.GetText(), "b" * 32 + "...")
        self.assertEqual((slot.bar.GetWidth(), slot.bar.GetHeight(), slot.bar.IsShow(), slot.slotFullText.IsShow()),
                         (221, 17, True, True))
        slot.OnMouseOverOut()
        slot.SetText("")
        slot.OnMouseOverIn()
        self.assertEqual((slot.bar.IsShow(), slot.slotFullText.IsShow()), (False, False))

    def test_comment_lengths_are_counted_in_code_page_bytes(self):
        class CodePage(object):
            def GetDefaultCodePage(self):
                return 949

        self.window.Open()
        slot = self.page("BOARD").boardDict[0][2]
        # Twenty Korean letters: twenty characters, forty bytes in code page 949.
        with overridden(_py2compat, app=CodePage()):
            slot.SetText("\ud55c" * 20)
        slot.OnMouseOverIn()
        self.assertEqual(slot.len, 40)
        self.assertEqual((slot.bar.GetWidth(), slot.bar.IsShow()), (40 * 6 + 5, True))
        slot.OnMouseOverOut()

    def test_post_delete_and_refresh(self):
        self.state.comments = [(11, "Kara", "first"), (12, "Ayla", "second")]
        self.window.Open()
        edit = self.window.commentSlot
        self.assertFalse(self.window.OnPostComment())
        edit.SetText("x" * 60)
        self.assertTrue(edit.OnIMEReturn())
        edit.SetText("short")
        self.window.SelectPage("BOARD")
        sx.clickAt(self.page("BOARD").Children[-1])
        self.assertEqual(self.sent("SendGuildPostCommentPacket"), [("x" * 50,), ("short",)])
        self.assertEqual(edit.GetText(), "")
        for line in (1, 5):
            self.window.OnDeleteComment(line)
        self.assertEqual(self.sent("SendGuildDeleteCommentPacket"), [(12,), (0,)])
        del self.net.calls[:]
        edit.SetText("typing")
        self.assertTrue(edit.OnKeyDown(app.DIK_F5))
        self.assertTrue(edit.OnKeyDown(app.DIK_A))
        self.assertEqual((self.sent("SendGuildRefreshCommentsPacket"), edit.GetText()), ([(0,)], "typing"))


class MemberPageTest(GuildCase):
    def members(self, count):
        self.state.members = [(100 + i, "M%d" % i, 1 if i == 0 else 3, i % 4, 10 + i, 0, i % 2) for i in range(count)]
        self.state.grades = {grade: ("G%d" % grade, 0) for grade in range(1, 16)}

    def test_scrolling_moves_the_rows_over_the_member_list(self):
        self.members(20)
        self.window.Open()
        page = self.page("MEMBER")
        self.assertTrue(page.scrollBar.IsShow())
        for pos, linePos in ((1.0, 7), (0.5, 3), (0.52, 3), (0.0, 0)):
            with self.subTest(pos=pos):
                page.scrollBar.SetPos(pos)
                self.assertEqual(self.window.memberLinePos, linePos)
        page.scrollBar.SetPos(1.0)
        self.assertEqual((page.memberDict[0][0].GetText(), page.memberDict[12][0].GetText()), ("M7", "M19"))
        self.assertEqual(self.window.GetMemberData(0)[1], "M7")
        self.window.OnChangeMemberGrade(2, 5)
        self.window.OnEnableGeneral(2)
        self.assertEqual(self.sent("SendGuildChangeMemberGradePacket"), [(109, 5)])
        self.assertEqual(self.sent("SendGuildChangeMemberGeneralPacket"), [(109, 0)])

    def test_only_a_whole_row_of_scrolling_closes_the_open_grade_lists(self):
        self.members(20)
        self.window.Open()
        page = self.page("MEMBER")
        combo = page.memberDict[4][1]
        for pos, closed in ((0.1, False), (0.2, True)):
            with self.subTest(pos=pos):
                combo.isListOpened = True
                combo.listBox.Show()
                page.scrollBar.SetPos(pos)
                self.assertEqual((combo.isListOpened, combo.listBox.IsShow()), (not closed, not closed))

    def test_the_arabic_member_columns_are_mirrored(self):
        self.window.Show()
        with overridden(uiguild.localeInfo, IsARABIC=lambda: True):
            self.window._GuildWindow__MakeMemberPage()
        page = self.page("MEMBER")
        line = page.memberDict[0]
        # A text field's place is that of the slot picture made just before its text line.
        fields = [line[0], line[2], line[3], line[4]]
        places = [page.Children[page.Children.index(field) - 1].GetLocalPosition()[0] for field in fields]
        self.assertEqual((places, line[1].GetLocalPosition()[0], line[5].GetLocalPosition()[0]),
                         ([255, 145, 106, 66], 192, 22))

    def test_fourteen_members_bring_the_bar_with_a_thirteen_fourteenths_middle(self):
        self.window.Open()
        page = self.page("MEMBER")
        sizes = []
        page.scrollBar.SetMiddleBarSize = sizes.append
        for count, shown in ((13, False), (14, True)):
            self.members(count)
            self.window.RefreshGuildMemberPage()
            self.assertEqual(page.scrollBar.IsShow(), shown, count)
        self.assertEqual(sizes, [13.0 / 14.0])

    def test_rows_show_members_with_their_offer_share_and_grade_lists(self):
        self.members(3)
        self.state.members[1] = (101, "M1", 3, 1, 11, 100, 1)
        self.state.members[2] = (102, "M2", 3, 99, 12, 200, 0)
        self.state.summary = 300
        # A race the class table does not know has no job name.
        with overridden(uiguild, chr=EngineView(uiguild.chr, RaceToJob=lambda race: 9 if race == 99 else race % 4)):
            self.window.Open()
        page = self.page("MEMBER")
        self.assertFalse(page.scrollBar.IsShow())
        texts = [[page.memberDict[row][column].GetText() for column in (0, 2, 3, 4)] for row in range(4)]
        self.assertEqual(texts, [["M0", L.JOB_WARRIOR, "10", "0%"], ["M1", L.JOB_ASSASSIN, "11", "33%"],
                                 ["M2", "?", "12", "66%"], ["", "", "", ""]])
        grades = [page.memberDict[row][1] for row in range(4)]
        self.assertEqual([box.enable for box in grades], [False, True, True, False])
        self.assertEqual(grades[0].textLine.GetText(), "G1")
        self.assertEqual(grades[1].listBox.keyDict, {i: i + 2 for i in range(14)})
        grades[1].OnSelectItem(3, "G3")
        self.assertEqual(self.sent("SendGuildChangeMemberGradePacket"), [(101, 3)])
        page.memberDict[1][5].OnMouseLeftButtonUp()
        page.memberDict[3][5].OnMouseLeftButtonUp()
        self.assertEqual(self.sent("SendGuildChangeMemberGeneralPacket"), [(101, 0)])
        self.assertTrue(page.memberDict[1][5].image.IsShow())


class GradePageTest(GuildCase):
    def test_authority_boxes_send_the_grade_with_one_bit_switched(self):
        self.state.grades = {1: ("Master", 15), 3: ("Third", 5)}
        self.window.Open()
        grades = self.page("GRADE").gradeDict
        self.assertEqual([grades[3][i].image.IsShow() for i in range(1, 5)], [True, False, True, False])
        self.assertEqual(grades[3][0].textLine.GetText(), "Third")
        for grade, column in ((3, 2), (3, 3), (3, 3), (9, 4), (1, 1)):
            grades[grade][column].OnMouseLeftButtonUp()
        self.assertEqual(self.sent("SendGuildChangeGradeAuthorityPacket"), [(3, 7), (3, 1), (3, 1), (9, 8)])
        grades[1][0].OnMouseLeftButtonUp()
        self.assertFalse(self.window.changeGradeNameDialog.IsShow())
        grades[7][0].OnMouseLeftButtonUp()
        self.assertEqual(self.window.changeGradeNameDialog.GetGradeNumber(), 7)

    def test_the_columns_carry_their_bits_and_hold_the_window_weakly(self):
        self.window.Show()
        grades = self.page("GRADE").gradeDict
        self.assertEqual([box.GetLocalPosition() for box in grades[15][1:]],
                         [(124, 274), (181, 274), (238, 274), (295, 274)])
        self.assertEqual(grades[1][1].GetLocalPosition()[1], 22)
        for column, bit in zip(range(1, 5), (guild.AUTH_ADD_MEMBER, guild.AUTH_REMOVE_MEMBER, guild.AUTH_NOTICE,
                                             guild.AUTH_SKILL)):
            with self.subTest(column=column):
                argSelf, argIndex, argAuthority = grades[15][column].event.__defaults__
                self.assertEqual((type(argSelf), argIndex, argAuthority), (weakref.ProxyType, 15, bit))

    def test_the_rename_dialog_opens_below_the_mouse_and_the_master_line_ignores_it(self):
        self.window.Open()
        dialog = self.window.changeGradeNameDialog
        with overridden(uiguild, wndMgr=EngineView(wndMgr, GetMousePosition=lambda: (301, 200))):
            self.window.OnOpenChangeGradeName(7)
        self.assertEqual(dialog.GetLocalPosition(), (301 - dialog.GetWidth() // 2, 250))
        master = self.page("GRADE").gradeDict[1][0]
        master.OnMouseOverIn()
        master.OnMouseLeftButtonDown()
        self.assertEqual((master.mouseReflector.IsShow(), master.mouseReflector.isDown), (False, False))
        self.assertEqual(self.page("GRADE").gradeDict[5][0].textLine.GetText(), "?")

    def test_the_arabic_lines_are_mirrored(self):
        self.window.Show()
        with overridden(uiguild.localeInfo, IsARABIC=lambda: True):
            self.window._GuildWindow__MakeGradePage()
            line = self.page("GRADE").gradeDict[2]
            self.assertEqual([widget.GetLocalPosition()[0] for widget in line], [242, 185, 128, 71, 14])


class BaseInfoPageTest(GuildCase):
    def test_seven_fixed_rows_whose_boxes_never_check(self):
        self.window.Show()
        page = self.page("BASE_INFO")
        # Per row: name, grade and six resource cells (a bar and its text each), then the box.
        rows = page.Children[-7 * 17:]
        for row in range(7):
            entries = rows[row * 17:(row + 1) * 17]
            self.assertEqual([type(entry) for entry in entries], [ui.SlotBar, ui.TextLine] * 8 + [uiguild.CheckBox])
            self.assertEqual([entry.GetText() for entry in entries[1:16:2]],
                             [L.GUILD_BUILDING_NAME, L.GUILD_BUILDING_GRADE] + [L.GUILD_GEM] * 6)
            self.assertEqual(entries[16].GetLocalPosition(), (308, 130 + 20 * row))
            y = 130 + 20 * row
            cells = [((15, y), 78), ((99, y), 26)] + [((131 + 29 * j, y), 26) for j in range(6)]
            self.assertEqual([(bar.GetLocalPosition(), bar.GetWidth(), bar.GetHeight()) for bar in entries[0:16:2]],
                             [(place, width, 17) for place, width in cells])
            self.assertEqual({text.GetLocalPosition() for text in entries[1:16:2]}, {(0, -1)})
        box = rows[16]
        box.OnMouseLeftButtonDown()
        box.OnMouseLeftButtonUp()
        self.assertFalse(box.image.IsShow())


class SkillPageTest(GuildCase):
    def gauge(self):
        recorded = []
        page = self.page("SKILL")
        page.gpGauge.SetPercentage = lambda value, maximum: recorded.append((value, maximum))
        self.window.RefreshGuildSkillPage()
        return recorded[-1], page.gpValue.GetText()

    def test_the_power_gauge_and_points(self):
        self.window.Show()
        for power, value, text in (((3000, 3000), 182, "3000 / 3000"), ((1500, 3000), 91, "1500 / 3000"),
                                   ((250, 3000), 15, "250 / 3000"), ((1, 3000), 0, "1 / 3000"),
                                   ((5, 0), 910, "5 / 1")):
            with self.subTest(power=power):
                self.state.power = power
                self.assertEqual(self.gauge(), ((value, 100), text))
        self.state.skillPoint = 4
        self.window.RefreshGuildSkillPage()
        self.assertEqual(self.page("SKILL").skillPoint.GetText(), "4")

    def test_hidden_active_skills_leave_the_active_table_without_actions(self):
        self.window.Show()
        active = self.page("SKILL").activeSlot
        self.assertEqual((active.eventSelectItemSlot, active.eventUnselectItemSlot, active.eventPressedSlotButton),
                         (None, None, None))
        tooltip = RecordingStandIn()
        self.window.SetSkillToolTip(tooltip)
        self.window.OverOutItem()
        self.assertEqual(tooltip.calls, [("HideToolTip",)])

    def test_hovering_any_table_shows_the_slots_skill_unless_an_icon_hangs_on_the_cursor(self):
        self.state.skillLevels = {201: 2}
        mouse = RecordingStandIn(results={"isAttached": 0})
        tooltip = RecordingStandIn()
        with overridden(uiguild.mouseModule, mouseController=mouse), \
                overridden(uiguild, player=EngineView(uiguild.player, GetSkillIndex=lambda slot: slot - 50)):
            self.window.Show()
            page = self.page("SKILL")
            page.passiveSlot.eventOverInItem(201)
            self.window.SetSkillToolTip(tooltip)
            for table in (page.passiveSlot, page.activeSlot, page.affectSlot):
                table.eventOverInItem(201)
            mouse.results["isAttached"] = 1
            page.passiveSlot.eventOverInItem(201)
            page.passiveSlot.eventPressedSlotButton(201)
        self.assertEqual(tooltip.calls, [("SetSkill", 151, 2)] * 3)
        self.assertEqual(self.chat(), ["/gskillup 151"])

    def test_with_active_skills_shown_clicks_pick_use_and_raise(self):
        mouse = RecordingStandIn(results={"isAttached": 0})
        with overridden(constInfo, QEL_ENABLE_HIDE_GUILD_ACTIVE_SKILLS=False), \
                overridden(uiguild.mouseModule, mouseController=mouse), \
                overridden(uiguild, skill=EngineView(uiguild.skill, CanUseSkill=lambda index: 1,
                                                     GetSkillMaxLevel=lambda index: 3)), \
                overridden(uiguild, player=EngineView(uiguild.player, GetSkillIndex=lambda slot: 152 + slot - 210,
                                                      UseGuildSkill=lambda slot: mouse.calls.append(("Use", slot)),
                                                      RequestAddToEmptyLocalQuickSlot=lambda *a: mouse.calls.append(
                                                          ("QuickSlot",) + a))):
            self.state.skillLevels = {210: 1}
            self.window.Show()
            active = self.page("SKILL").activeSlot
            active.eventSelectItemSlot(211)
            active.eventSelectItemSlot(210)
            with overridden(app, IsPressed=lambda key: True):
                active.eventSelectItemSlot(210)
            active.eventUnselectItemSlot(211)
            active.eventUnselectItemSlot(210)
            mouse.results["isAttached"] = 1
            active.eventSelectItemSlot(210)
            active.eventPressedSlotButton(210)
        self.assertEqual([call[0] for call in mouse.calls if call[0] != "isAttached"],
                         ["AttachObject", "QuickSlot", "Use", "DeattachObject"])
        self.assertEqual(self.chat(), ["/gskillup 152"])

    def test_shown_active_skills_are_registered_and_their_buttons_follow_level_and_points(self):
        registered = []
        with overridden(constInfo, QEL_ENABLE_HIDE_GUILD_ACTIVE_SKILLS=False), \
                overridden(uiguild, skill=EngineView(uiguild.skill, GetSkillMaxLevel=lambda index: 3)):
            view = uiguild.guild
            with overridden(uiguild, guild=EngineView(view, SetSkillIndex=lambda *args: registered.append(args))):
                self.window.Show()
            self.assertEqual(registered, [(210 + i, 1 + i) for i in range(6)])
            active = self.page("SKILL").activeSlot
            calls = []
            for name in ("ShowSlotButton", "EnableCoverButton", "DisableCoverButton"):
                setattr(active, name, lambda slot, name=name: calls.append((name, slot)))
            self.state.skillLevels = {210: 0, 211: 3, 212: 1}
            for points, plus in ((2, [210, 212, 213, 214, 215]), (0, [])):
                del calls[:]
                self.state.skillPoint = points
                self.window.RefreshGuildSkillPage()
                self.assertEqual([slot for name, slot in calls if name == "ShowSlotButton"], plus)
                self.assertEqual([slot for name, slot in calls if name == "EnableCoverButton"], [211, 212])
                self.assertEqual([slot for name, slot in calls if name == "DisableCoverButton"], [210, 213, 214, 215])

    def test_cool_time_only_for_active_slots(self):
        self.window.Show()
        active = self.page("SKILL").activeSlot
        cooled = []
        active.SetSlotCoolTime = lambda slot, coolTime: cooled.append((slot, coolTime))
        self.window.OnUseSkill(212, 4.5)
        self.window.OnUseSkill(5, 4.5)
        self.assertEqual(cooled, [(212, 4.5)])


class CheckBoxTest(unittest.TestCase):
    def setUp(self):
        self.pictures = sx.pictures()
        self.pictures.__enter__()
        self.parent = ui.Window()
        self.parent.SetSize(200, 100)
        self.parent.Show()
        self.clicks = []
        self.box = uiguild.CheckBox(self.parent, 10, 10, lambda: self.clicks.append(1))

    def tearDown(self):
        self.box = None
        self.parent = None
        gc.collect()
        self.pictures.__exit__(None, None, None)

    def test_a_click_calls_the_event_once_and_never_checks_the_box(self):
        sx.clickAt(self.box)
        self.assertEqual(self.clicks, [1])
        self.assertFalse(self.box.image.IsShow())
        self.box.SetCheck(True)
        self.box.SetCheck(True)
        self.assertTrue(self.box.image.IsShow())
        self.box.Disable()
        sx.clickAt(self.box)
        self.assertEqual(self.clicks, [1])
        self.box.SetCheck(False)
        self.assertFalse(self.box.image.IsShow())

    def test_the_reflector_follows_the_mouse_and_the_button(self):
        reflector = self.box.mouseReflector
        self.box.OnMouseOverIn()
        self.box.OnMouseLeftButtonDown()
        self.assertEqual((reflector.IsShow(), reflector.isDown), (True, True))
        self.box.OnMouseOverOut()
        self.assertEqual((reflector.IsShow(), reflector.isDown), (False, True))
        self.assertEqual((reflector.GetWidth(), reflector.GetHeight()), (self.box.GetWidth(), self.box.GetHeight()))
        self.box.OnMouseOverIn()
        self.assertEqual((reflector.IsShow(), reflector.isDown), (True, True))
        self.box.OnMouseLeftButtonUp()
        self.assertEqual((reflector.IsShow(), reflector.isDown, self.clicks), (True, False, [1]))

    def test_the_highlight_bar_keeps_two_pixels_free_and_brightens_while_pressed(self):
        reflector = self.box.mouseReflector
        drawn = []
        with overridden(grp, SetColor=lambda colour: drawn.append(("colour", colour)),
                        RenderBar=lambda *rect: drawn.append(("bar",) + rect)):
            reflector.OnRender()
            self.box.OnMouseLeftButtonDown()
            reflector.OnRender()
        # The placeholder frame is 60 by 21; the box stands at (10, 10) of a parent at the corner.
        self.assertEqual(drawn, [("colour", ui.HALF_WHITE_COLOR), ("bar", 12, 12, 56, 17),
                                 ("colour", ui.WHITE_COLOR), ("bar", 12, 12, 56, 17)])

    def test_disabling_a_hovered_box_leaves_the_faint_overlay_and_ignores_the_mouse(self):
        reflector = self.box.mouseReflector
        self.box.OnMouseOverIn()
        self.box.Disable()
        for event in (self.box.OnMouseOverOut, self.box.OnMouseLeftButtonDown, self.box.OnMouseLeftButtonUp):
            event()
        self.assertEqual((reflector.IsShow(), reflector.isDown, self.clicks), (True, False, []))

    def test_the_frame_picture_defaults_to_the_grade_pages_slot(self):
        loaded = []
        load = ui.ImageBox.LoadImage

        def recorded(box, name, *args):
            loaded.append(name)
            return load(box, name, *args)
        public = "d:/quor vuva/ui/public/"
        with overridden(ui.ImageBox, LoadImage=recorded):
            cases = ((None, "Parameter_Slot_01.sub"), (public + "Parameter_Slot_00.sub", "Parameter_Slot_00.sub"))
            for filename, expected in cases:
                del loaded[:]
                args = () if filename is None else (filename,)
                uiguild.CheckBox(self.parent, 0, 0, lambda: None, *args)
                self.assertEqual(loaded[0], public + expected)


if __name__ == "__main__":
    unittest.main()
