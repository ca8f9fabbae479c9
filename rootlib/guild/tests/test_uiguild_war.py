"""The guild war windows and the guild building window over the real window manager and layouts:
the declaration dialog's command, the acceptance dialog's read-only display, the score board's
lines and ready button, the statistics table's rows and requests, and the building window's layout
path by locale, catalogue, costs, placement and build command."""
import contextlib
import gc
import io
import unittest

import configfixture
import sysdialogfixture as sx
from sysdialogfixture import overridden
from gamefixture import RecordingStandIn, recordedEngineModule
from interfacefixture import EngineView

import app
import constInfo
import guild
import player

import ui
import uiScriptLocale
import _py2compat
import uiguild

L = configfixture.localeInfo


def setUpModule():
    sx.startDevice()


def tearDownModule():
    sx.stopDevice()


class WarCase(unittest.TestCase):
    def setUp(self):
        self.stack = contextlib.ExitStack()
        self.stack.enter_context(sx.pictures())
        self.net = self.stack.enter_context(recordedEngineModule(uiguild, "net"))
        self.windows = []

    def tearDown(self):
        for window in self.windows:
            window.Hide()
        self.windows = []
        gc.collect()
        self.stack.close()

    def keep(self, window):
        self.windows.append(window)
        return window

    def chat(self):
        return [args[0] for args in self.net.called("SendChatPacket")]


def pressed(button):
    return button.IsDown()


class DeclareDialogTest(WarCase):
    def test_with_both_switches_on_only_the_warp_war_is_declared_with_its_options(self):
        dialog = self.keep(uiguild.DeclareGuildWarDialog())
        dialog.Open()
        self.assertEqual([dialog.inputValueScore.GetText(), dialog.inputValueUser.GetText(),
                          dialog.inputValueMinSeviye.GetText()], ["100", "20", "1"])
        normal, warp, ctf = dialog.typeButtonList
        self.assertEqual((normal.IsShow(), warp.IsShow(), ctf.IsShow(), warp.GetLocalPosition(), pressed(warp)),
                         (False, True, False, (65, 0), True))
        self.assertEqual([pressed(getattr(dialog, key + "OnBtn")) for key in uiguild._WAR_CLASS_KEYS], [True] * 4)
        sx.clickAt(dialog.suraOffBtn)
        sx.clickAt(dialog.suraOnBtn)
        sx.clickAt(dialog.suraOnBtn)
        self.assertEqual((pressed(dialog.suraOnBtn), pressed(dialog.suraOffBtn)), (True, False))
        sx.clickAt(dialog.suraOffBtn)
        dialog.inputValueUser.SetText("")
        dialog.inputValue.SetText("abc")
        sx.clickAt(dialog.acceptButton)
        self.assertEqual(self.chat(), ["/war abc 1 100 1  y y n y"])
        self.assertFalse(dialog.IsShow())
        self.assertIsNone(dialog.inputValue)

    def test_without_the_switches_the_chosen_type_is_sent_alone(self):
        with overridden(app, QEL_ENABLE_GUILD_WAR_OPTION=0, QEL_ENABLE_GUILD_WAR_ARENA_ONLY=0):
            dialog = self.keep(uiguild.DeclareGuildWarDialog())
            dialog.Open()
            self.assertTrue(pressed(dialog.typeButtonList[0]))
            sx.clickAt(dialog.typeButtonList[2])
            dialog.inputValue.SetText("abc")
            dialog.inputValue.OnIMEReturn()
        self.assertEqual(self.chat(), ["/war abc 2"])

    def test_an_empty_name_sends_nothing_and_cancel_paths_close(self):
        dialog = self.keep(uiguild.DeclareGuildWarDialog())
        dialog.Open()
        self.assertIsNone(dialog.inputValue.OnIMEReturn())
        self.assertTrue(dialog.IsShow())
        dialog.inputValue.OnPressEscapeKey()
        self.assertFalse(dialog.IsShow())
        with overridden(constInfo, GUILD_WAR_TYPE_SELECT_ENABLE=0):
            hidden = self.keep(uiguild.DeclareGuildWarDialog())
            self.assertFalse(hidden.GetChild("GameType").IsShow())
        self.assertEqual((self.chat(), hidden.GetType()), ([], 1))

    def test_enter_and_escape_in_the_option_fields_neither_send_nor_close(self):
        dialog = self.keep(uiguild.DeclareGuildWarDialog())
        dialog.Open()
        dialog.inputValue.SetText("abc")
        for field in (dialog.inputValueScore, dialog.inputValueUser, dialog.inputValueMinSeviye):
            field.OnIMEReturn()
            field.OnPressEscapeKey()
        self.assertEqual((self.chat(), dialog.IsShow()), ([], True))

    def test_the_width_rule(self):
        dialog = self.keep(uiguild.DeclareGuildWarDialog())
        dialog.SetMaxLength(16)
        self.assertEqual((dialog.inputSlot.GetWidth(), dialog.board.GetWidth(), dialog.GetWidth()), (106, 210, 210))


class Aborted(Exception):
    pass


class WarDialogFailureTest(WarCase):
    """A war dialog whose layout cannot be read or lacks a child ends with its own title."""

    def aborted(self, dialogClass, **overrides):
        titles = []

        def abort(title):
            titles.append(title)
            raise Aborted(title)
        with overridden(uiguild, exception=EngineView(uiguild.exception, Abort=abort)), \
                overridden(uiguild.ui.ScriptWindow, **overrides), self.assertRaises(Aborted):
            dialogClass()
        return titles

    def test_the_load_and_bind_titles(self):
        getChild = uiguild.ui.ScriptWindow.GetChild

        def unreadable(loader, window, path, *args):
            raise IOError(path)

        def withoutSlot(window, name):
            if name == "InputSlot":
                raise KeyError(name)
            return getChild(window, name)
        for dialogClass, prefix in ((uiguild.DeclareGuildWarDialog, "DeclareGuildWarWindow"),
                                    (uiguild.AcceptGuildWarDialog, "AcceptGuildWarWindow")):
            with overridden(uiguild.ui.PythonScriptLoader, LoadScriptFile=unreadable):
                titles = self.aborted(dialogClass)
            self.assertEqual(titles, [prefix + ".__CreateDialog - LoadScript"])
            self.assertEqual(self.aborted(dialogClass, GetChild=withoutSlot), [prefix + ".__CreateDialog - BindObject"])


class AcceptDialogTest(WarCase):
    def open(self, warType=1, classes=(1, 1, 0, 1)):
        answers = []
        dialog = self.keep(uiguild.AcceptGuildWarDialog())
        self.owner = type("Owner", (), {"accept": lambda s: answers.append("accept"),
                                        "decline": lambda s: answers.append("decline")})()
        dialog.SAFE_SetAcceptEvent(self.owner.accept)
        dialog.SAFE_SetCancelEvent(self.owner.decline)
        dialog.Open("abc", warType)
        dialog.SetWarOptionInfo(100, 1, 20, *classes)
        return dialog, answers

    def test_the_declared_war_shows_and_cannot_be_changed(self):
        dialog, answers = self.open()
        self.assertEqual((dialog.inputValue.GetText(), dialog.optionScoreText.GetText(),
                          dialog.optionUserText.GetText(), dialog.optionLevelText.GetText()), ("abc", "100", "20", "1"))
        self.assertEqual([(pressed(getattr(dialog, key + "OnBtn")), pressed(getattr(dialog, key + "OffBtn")))
                          for key in uiguild._WAR_CLASS_KEYS], [(True, False), (True, False), (False, True),
                                                                (True, False)])
        sx.clickAt(dialog.suraOnBtn)
        sx.clickAt(dialog.typeButtonList[1])
        self.assertEqual((pressed(dialog.suraOnBtn), pressed(dialog.suraOffBtn), dialog.GetType()), (False, True, 1))
        self.assertEqual((dialog.GetGuildName(), self.net.calls), ("abc", []))

    def test_ok_accepts_cancel_and_close_decline(self):
        dialog, answers = self.open()
        sx.clickAt(dialog.acceptButton)
        sx.clickAt(dialog.cancelButton)
        sx.clickAt(dialog.board.titleBar.btnClose)
        self.assertEqual(answers, ["accept", "decline", "decline"])

    def test_without_the_option_switch_only_the_permissions_are_kept(self):
        with overridden(app, QEL_ENABLE_GUILD_WAR_OPTION=0):
            dialog = self.keep(uiguild.AcceptGuildWarDialog())
        dialog.Open("abc", 2)
        dialog.SetWarOptionInfo(100, 1, 20, 1, 0, 1, 1)
        self.assertEqual((dialog.savedClassStatus, dialog.optionScoreText, dialog.suraOnBtn),
                         ((1, 0, 1, 1), None, None))
        self.assertEqual(dialog.GetType(), 2)

    def test_dropping_the_dialog_writes_the_delete_line_once(self):
        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            dialog = uiguild.AcceptGuildWarDialog()
            dialog.Close()
            dialog = None
            gc.collect()
        self.assertEqual(out.getvalue().count("-" * 76 + " DELETE AcceptGuildWarDialog\n"), 1)

    def test_type_0_in_arena_only_mode_selects_the_hidden_normal_button(self):
        dialog, answers = self.open(warType=0)
        self.assertEqual((pressed(dialog.typeButtonList[0]), pressed(dialog.typeButtonList[1]),
                          dialog.typeButtonList[0].IsShow()), (True, False, False))


class ScoreBoardTest(WarCase):
    def setUp(self):
        WarCase.setUp(self)
        self.names = {7: "Wolves", 9: "Crows"}
        self.own = "Wolves"
        self.map = "metin2_map_a1"
        self.stack.enter_context(
            overridden(
                uiguild,
                guild=EngineView(
                    guild,
                    GetGuildName=lambda guildID=None: self.own if guildID is None else self.names.get(
                        guildID,
                        "Noname"))))
        self.stack.enter_context(overridden(uiguild, background=EngineView(
            uiguild.background, GetCurrentMapName=lambda: self.map)))

    def board(self, enemy=9):
        board = self.keep(uiguild.GuildWarScoreBoard())
        board.Open(7, enemy)
        board.Show()
        return board

    def lines(self, board):
        return board.allyDataDict["TEXT"].GetText(), board.enemyDataDict["TEXT"].GetText()

    def test_lines_switch_to_the_member_form_when_both_counts_are_known(self):
        board = self.board()
        self.assertEqual((self.lines(board), board.GetWidth(), board.GetHeight()),
                         (("Wolves 0", "Crows 0"), 70 + 6 * 6, 50))
        board.UpdateMemberCount(7, 5, 3, 4)
        self.assertEqual(self.lines(board), ("Wolves 0", "Crows 0"))
        board.UpdateMemberCount(7, 5, 9, 4)
        board.SetScore(9, 7, 12)
        board.SetScore(3, 7, 99)
        self.assertEqual((self.lines(board), board.GetWidth()), (("Wolves (5) 0", "Crows (4) 12"), 70 + 36 + 15))
        board.UpdateMemberCount(7, -1, 9, 4)
        self.assertEqual(self.lines(board), ("Wolves 0", "Crows 12"))

    def test_an_unknown_enemy_shows_dots_and_sizes_by_the_longer_name(self):
        self.own = "Bears"
        board = self.board(enemy=30)
        self.assertEqual((self.lines(board), board.GetWidth()), (("Bears 0", "... 0"), 100))
        board.UpdateMemberCount(7, 1, 30, 1)
        self.assertEqual(board.GetWidth(), 115)

    def test_the_width_counts_the_names_code_page_bytes(self):
        class CodePage(object):
            def GetDefaultCodePage(self):
                return 949

        # Four Korean letters: four characters, eight bytes in code page 949.
        self.own = "\ud55c" * 4
        with overridden(_py2compat, app=CodePage()):
            board = self.board()
        self.assertEqual(board.GetWidth(), 70 + 6 * 8)

    def test_the_ready_button_shows_on_the_arena_only_until_pressed(self):
        board = self.board()
        self.assertFalse(board.readyWnd.IsShow())
        self.map = "varek2_map_t3"
        board.SetScore(7, 9, 1)
        x, y = board.GetGlobalPosition()
        self.assertEqual((board.readyWnd.IsShow(), board.readyWnd.GetGlobalPosition()), (True, (x, y - 23)))
        sx.clickAt(board.readyButton)
        board.SetScore(7, 9, 2)
        self.assertEqual((self.chat(), board.readyWnd.IsShow()), (["/war_ready"], False))
        with overridden(app, QEL_ENABLE_GUILD_FENCE=0):
            self.assertIsNone(self.board().readyWnd)


class RankTableTest(WarCase):
    def setUp(self):
        WarCase.setUp(self)
        self.stack.enter_context(overridden(uiguild, player=EngineView(player, GetName=lambda: "Me")))
        self.table = self.keep(uiguild.GuildWarScoreRankTable())

    def tearDown(self):
        self.table.Destroy()
        WarCase.tearDown(self)

    def add(self, *ranks):
        for rank in ranks:
            self.table.UpdateRankEntry(rank, rank % 8, "P%d" % rank, 3, 2, 1, 1234567, False)

    def test_rows_in_rank_order_with_their_ratio_face_and_damage(self):
        entry = uiguild.GuildWarScoreRankTableEntry()
        self.assertEqual(["%.1f" % entry.CalculateKDA(*args) for args in ((3, 0, 1), (3, 2, 1), (2, 3, 1))],
                         ["7.0", "3.5", "1.7"])
        self.add(0, 2, 1, 250)
        self.assertEqual(sorted(self.table.rankEntriesDict), [0, 1, 2])
        rows = [self.table.rankEntriesDict[rank] for rank in (0, 1, 2)]
        self.assertEqual([row.GetLocalPosition()[1] for row in rows], [34, 56, 78])
        self.assertEqual([rows[0].rankText.GetText(), rows[0].damageText.GetText(), rows[0].kdaText.GetText()],
                         ["1.", "1,234,567", "3.5"])
        self.table.UpdateRankEntry(1, 2, "P1", 9, 0, 0, 5000000000, False)
        self.assertEqual((len(self.table.rankEntriesDict), rows[1].killText.GetText()), (3, "9"))
        self.add(0)
        self.assertEqual(sorted(self.table.rankEntriesDict), [0])

    def test_the_own_row_is_coloured_and_refilled_by_the_second_call(self):
        self.table.UpdateRankEntry(0, 0, "Me", 1, 1, 1, 10, False)
        self.table.UpdateRankEntry(250, 0, "Me", 4, 1, 1, 10, True)
        self.table.UpdateRankEntry(1, 0, "Other", 1, 1, 1, 10, False)
        own, other = self.table.rankEntriesDict[0], self.table.rankEntriesDict[1]
        self.assertEqual((own.killText.GetText(), own.rankText.GetText()), ("4", "251."))
        colours = []
        with overridden(uiguild.ui.TextLine, SetPackedFontColor=lambda line, colour: colours.append(colour)):
            own.SetData(0, 0, "Me", 1, 1, 1, 10)
            other.SetData(1, 0, "Other", 1, 1, 1, 10)
        self.assertEqual(colours, [0xFFF4F30A] * 4)

    def test_scrolling_shows_twelve_rows_from_the_scroll_position(self):
        self.add(*range(12))
        self.assertFalse(self.table.scrollbar.IsShow())
        self.assertFalse(self.table.OnMouseWheel(1))
        self.add(*range(12, 20))
        self.assertTrue(self.table.scrollbar.IsShow())
        for pos, orderPos in ((1.0, 8), (0.49, 3)):
            self.table.scrollbar.SetPos(pos)
            self.assertEqual(self.table.orderPos, orderPos)
        shown = [rank for rank, row in sorted(self.table.rankEntriesDict.items()) if row.IsShow()]
        self.assertEqual(shown, list(range(3, 15)))
        self.assertEqual(self.table.rankEntriesDict[3].GetLocalPosition(), (10, 34))
        self.assertTrue(self.table.OnMouseWheel(-1))

    def test_a_new_list_shows_its_first_rows_while_the_bar_keeps_its_place(self):
        self.add(*range(20))
        self.table.scrollbar.SetPos(1.0)
        self.add(0, *range(1, 14))
        self.assertEqual((self.table.orderPos, self.table.scrollbar.GetPos()), (0, 1.0))
        shown = [rank for rank, row in sorted(self.table.rankEntriesDict.items()) if row.IsShow()]
        self.assertEqual(shown, list(range(12)))
        self.table.scrollbar.SetPos(1.0)
        self.assertEqual(self.table.orderPos, 2)

    def test_rows_stay_hidden_after_reopening_until_the_next_answer(self):
        self.add(0, 1)
        self.table.Open()
        self.table.Close()
        self.table.Open()
        self.assertEqual([row.IsShow() for row in self.table.rankEntriesDict.values()], [False, False])
        self.add(2)
        self.assertEqual([row.IsShow() for row in self.table.rankEntriesDict.values()], [True, True, True])

    def test_a_race_outside_the_faces_keeps_the_face_shown(self):
        entry = uiguild.GuildWarScoreRankTableEntry()
        loaded = []
        with overridden(entry.characterIcon, LoadImage=loaded.append):
            for race in (7, 8, -1, 0):
                entry.SetData(0, race, "P", 0, 0, 0, 0)
        self.assertEqual(loaded, ["icon/emoji/shaman_w.tga", "icon/emoji/warrior_m.tga"])

    def test_requests_while_shown_at_most_every_three_seconds(self):
        now = [100.0]
        with overridden(uiguild, app=EngineView(app, GetTime=lambda: now[0])):
            self.table.Open()
            self.table.OnUpdate()
            now[0] = 102.0
            self.table.OnUpdate()
            now[0] = 103.5
            self.table.OnUpdate()
        self.assertEqual(self.chat(), ["/lonca_istatistik"] * 3)
        self.assertTrue(self.table.OnPressEscapeKey())
        self.assertFalse(self.table.IsShow())
        self.table.Destroy()
        self.assertFalse(uiguild.GUILD_WAR_SCORE_TABLE_GAME_REQUEST)


def building(vnum, kind, name, show=True, price="1000", material=("0", "0", "0"), limits=(0, 0, 360)):
    return {"VNUM": vnum, "TYPE": kind, "NAME": "model%d" % vnum, "LOCAL_NAME": name, "X_ROT_LIMIT": limits[0],
            "Y_ROT_LIMIT": limits[1], "Z_ROT_LIMIT": limits[2], "PRICE": price, "MATERIAL": list(material),
            "SHOW": show}


class BuildingWindowTest(WarCase):
    CATALOGUE = [building(14100, "HEADQUARTER", "Hall", price="5000", material=("2", "0", "1"), limits=(45, 0, 360)),
                 building(14101, "HEADQUARTER", "Hidden", show=False), building(14102, "HEADQUARTER", "Tower"),
                 building(14200, "FACILITY", "Forge")]

    def setUp(self):
        WarCase.setUp(self)
        self.money = 5000
        self.items = {90010: 2, 90011: 0, 90012: 1}
        self.stack.enter_context(overridden(uiguild, BUILDING_DATA_LIST=list(self.CATALOGUE)))
        self.stack.enter_context(overridden(uiguild, player=EngineView(
            player, GetMainCharacterPosition=lambda: (51234.9, -6789.7, 0.0), GetMoney=lambda: self.money,
            GetItemCountByVnum=lambda vnum: self.items.get(vnum, 0), GetGuildID=lambda: 7)))
        self.chr = self.stack.enter_context(recordedEngineModule(uiguild, "chr"))
        self.app = RecordingStandIn(results={"IsEnableTestServerFlag": 0})
        self.stack.enter_context(overridden(uiguild, app=EngineView(
            app, SetCameraSetting=lambda *a: self.app.calls.append(("SetCameraSetting",) + a),
            SetDefaultCamera=lambda: self.app.calls.append(("SetDefaultCamera",)),
            IsEnableTestServerFlag=lambda: self.app.results["IsEnableTestServerFlag"])))
        self.closed = []
        self.window = self.keep(uiguild.BuildGuildBuildingWindow())
        self.window.SetCloseEvent(lambda: self.closed.append(1))

    def test_the_arabic_and_vietnamese_locales_load_the_layout_from_the_locale_folder(self):
        load = ui.PythonScriptLoader.LoadScriptFile
        for arabic, vietnam, path in ((True, False, uiScriptLocale.LOCALE_UISCRIPT_PATH), (False, True,
                                      uiScriptLocale.LOCALE_UISCRIPT_PATH), (False, False, "uiscript/")):
            paths = []

            def recording(loader, window, name):
                paths.append(name)
                # The locale folder lies in the data packs; the built-in layout stands in for it.
                return load(loader, window, "uiscript/buildguildbuildingwindow.py")
            with self.subTest(arabic=arabic, vietnam=vietnam), \
                    overridden(uiguild.localeInfo, IsARABIC=lambda: arabic, IsVIETNAM=lambda: vietnam), \
                    overridden(ui.PythonScriptLoader, LoadScriptFile=recording):
                window = self.keep(uiguild.BuildGuildBuildingWindow())
                self.assertEqual(paths, [path + "buildguildbuildingwindow.py"])
                self.assertEqual(window.buildingPriceValue.GetText(), "50000000")

    def test_open_lists_the_first_category_and_previews_its_first_building(self):
        self.window.Open()
        window = self.window
        self.assertEqual(self.app.calls[0], ("SetCameraSetting", 51234, 6789, 0, 3000, 0, 30))
        self.assertEqual(window.buildingList.keyDict, {0: 0, 1: 2})
        self.assertEqual((window.race, window.indexList, window.posValueX.GetText()), (14100, [123450], "51234"))
        self.assertEqual(window.buildingPriceValue.GetText(), uiguild.NumberToMoneyString("5000"))
        self.assertEqual((window.needStoneCount, window.needPlywoodCount), (2, 1))
        self.assertEqual((window.buildingList.GetWidth(), window.listScrollBar.IsShow()), (120, False))
        window.buildingList.SelectItem(1)
        self.assertEqual((window.race, self.chr.called("DeleteInstance")), (14102, [(123450,)]))

    def test_build_checks_the_costs_and_sends_the_position_and_rotation(self):
        self.window.Open()
        window = self.window
        self.money = 4999
        self.items[90011] = -1
        window.Build()
        self.assertEqual((window.popup.message.GetText(), self.chat()), (L.GUILD_NOT_ENOUGH_MONEY, []))
        self.money = 5000
        self.items[90010], self.items[90011] = 1, 0
        window.Build()
        self.assertEqual(window.popup.message.GetText(), L.GUILD_NOT_ENOUGH_MATERIAL)
        self.items[90010] = 2
        window.ctrlRotationX.SetSliderPos(0.0)
        window.ctrlRotationZ.SetSliderPos(0.4997)
        window._BuildGuildBuildingWindow__OnChangeRotation()
        self.assertEqual((window.rot_x, int(window.rot_z)), (-22, 359))
        window.Build()
        self.assertEqual(self.chat(), ["/build c 14100 51234 -6789 -22 0 359"])
        self.assertEqual((self.closed, window.IsShow(), window.indexList), ([1], False, []))
        self.assertEqual(self.app.calls[-1], ("SetDefaultCamera",))

    def test_rotation_follows_the_sliders_and_limits(self):
        self.window.Open()
        window = self.window
        for pos, rotZ in ((0.5, 0), (0.75, 90), (0.25, 270), (0.0, 180), (1.0, 180)):
            window.ctrlRotationZ.SetSliderPos(pos)
            window._BuildGuildBuildingWindow__OnChangeRotation()
            self.assertEqual(window.rot_z, rotZ)
        window.ctrlRotationX.SetSliderPos(1.0)
        window._BuildGuildBuildingWindow__OnChangeRotation()
        self.assertEqual(window.rot_x, 23)

    def test_positioning_settles_only_inside_the_own_guild_area(self):
        self.window.Open()
        window = self.window
        area = [3]
        with overridden(uiguild, miniMap=EngineView(uiguild.miniMap, GetGuildAreaID=lambda x, y: area[0])):
            window._BuildGuildBuildingWindow__OnSelectPositioningMode()
            self.assertTrue(window.IsPositioningMode())
            self.assertFalse(window.IsShow())
            window.SetBuildingPosition(1234.9, -5.7, 0)
            self.assertEqual((window.posValueX.GetText(), window.posValueY.GetText()), ("1234", "-5"))
            window.SettleCurrentPosition()
            self.assertTrue(window.IsPositioningMode())
            area[0] = 7
            window.SettleCurrentPosition()
        self.assertEqual((window.IsPositioningMode(), window.IsShow()), (False, True))
        window.previewButton.Down()
        window._BuildGuildBuildingWindow__OnEnterPreviewMode()
        self.assertTrue(window.IsPreviewMode())
        self.assertTrue(window.OnPressEscapeKey())
        self.assertEqual(self.closed, [1])

    def test_a_new_preview_is_made_in_order_and_placed_on_the_terrain(self):
        self.window.Open()
        window = self.window
        for slider in (window.ctrlRotationX, window.ctrlRotationY, window.ctrlRotationZ):
            slider.SetSliderPos(0.1)
        del self.chr.calls[:]
        window.buildingList.SelectItem(1)
        chr = uiguild.chr
        self.assertEqual(self.chr.calls[:12], [
            ("DeleteInstance", (123450,)), ("CreateInstance", (123450,)), ("SelectInstance", (123450,)),
            ("SetVirtualID", (123450,)), ("SetInstanceType", (chr.INSTANCE_TYPE_OBJECT,)), ("SetRace", (14102,)),
            ("SetArmor", (0,)), ("Refresh", ()), ("SetLoopMotion", (chr.MOTION_WAIT,)),
            ("SetBlendRenderMode", (123450, 0.55)), ("SelectInstance", (123450,)),
            ("SetPixelPosition", (51234, -6789))])
        self.assertEqual([slider.GetSliderPos() for slider in (window.ctrlRotationX, window.ctrlRotationY,
                                                               window.ctrlRotationZ)], [0.5, 0.5, 0.5])
        for position, placed, z in (((10.9, -20.5, 300.7), (10, -20, 300), 300.7), ((0, 0, 0), (0, 0), 300.7)):
            del self.chr.calls[:]
            window.SetBuildingPosition(*position)
            self.assertEqual((self.chr.calls, window.z, window.posValueY.GetText()),
                             ([("SelectInstance", (123450,)), ("SetPixelPosition", placed)], z, str(placed[1])))

    def test_the_mode_buttons_follow_the_mode_table(self):
        self.window.Open()
        window = self.window
        enter = window._BuildGuildBuildingWindow__OnEnterPreviewMode
        leave = window._BuildGuildBuildingWindow__OnLeavePreviewMode
        position = window._BuildGuildBuildingWindow__OnSelectPositioningMode
        del self.chr.calls[:], self.app.calls[:]
        window.previewButton.Down()
        enter()
        self.assertEqual((window.IsPreviewMode(), self.app.calls), (True, [("SetDefaultCamera",)]))
        self.assertEqual(self.chr.calls, [("SetInstanceType", (uiguild.chr.INSTANCE_TYPE_BUILDING,)),
                                          ("SetBlendRenderMode", (123450, 1.0))])
        window.positionButton.Down()
        position()
        self.assertEqual((window.IsPreviewMode(), pressed(window.positionButton)), (True, False))
        window.SetBuildingPosition(100.9, -200.2, 0)
        del self.chr.calls[:], self.app.calls[:]
        leave()
        self.assertEqual((window.mode, pressed(window.previewButton)), (window.MODE_VIEW, False))
        self.assertEqual(self.app.calls, [("SetCameraSetting", 100, 200, 0, 3000, 0, 30)])
        self.assertEqual(self.chr.calls, [("SetInstanceType", (uiguild.chr.INSTANCE_TYPE_OBJECT,)),
                                          ("SetBlendRenderMode", (123450, 0.55))])
        position()
        window.previewButton.Down()
        enter()
        self.assertEqual((window.IsPositioningMode(), pressed(window.previewButton)), (True, False))

    def test_in_debug_mode_every_point_settles_with_the_camera_on_it(self):
        self.window.Open()
        window = self.window
        window._BuildGuildBuildingWindow__OnSelectPositioningMode()
        window.SetBuildingPosition(300.5, 400.5, 0)
        del self.app.calls[:]
        with overridden(uiguild, miniMap=EngineView(uiguild.miniMap, GetGuildAreaID=lambda x, y: -1),
                        debugInfo=EngineView(uiguild.debugInfo, IsDebugMode=lambda: True)):
            window.SettleCurrentPosition()
        self.assertEqual((window.mode, window.IsShow()), (window.MODE_VIEW, True))
        self.assertEqual(self.app.calls, [("SetCameraSetting", 300, -400, 0, 3000, 0, 30)])

    def colours(self, select):
        """The cost lines' colours, by line name, as selecting a building sets them."""
        window = self.window
        lines = {"price": window.buildingPriceValue, "stone": window.buildingMaterialStoneValue,
                 "log": window.buildingMaterialLogValue, "plywood": window.buildingMaterialPlywoodValue}
        colours = {}
        names = {id(line): name for name, line in lines.items()}

        def recorded(line, colour):
            colours[names.get(id(line), "other")] = colour
        with overridden(uiguild.ui.TextLine, SetPackedFontColor=recorded):
            select()
        return colours

    def test_costs_exactly_met_or_waived_by_the_test_server_flag_are_enough(self):
        window = self.window
        enabled, disabled = window.ENABLE_COLOR, window.DISABLE_COLOR
        self.assertEqual(self.colours(window.Open), dict.fromkeys(("price", "stone", "log", "plywood"), enabled))

        def reselect():
            window.buildingList.SelectItem(1)
            window.buildingList.SelectItem(0)
        self.money, self.items[90010] = 4999, 1
        self.assertEqual(self.colours(reselect),
                         {"price": disabled, "stone": disabled, "log": enabled, "plywood": enabled})
        window.Build()
        first = window.popup
        self.assertEqual(first.message.GetText(), L.GUILD_NOT_ENOUGH_MONEY)
        window.Build()
        self.assertIsNot(window.popup, first)
        self.app.results["IsEnableTestServerFlag"] = 1
        self.assertEqual(self.colours(reselect), dict.fromkeys(("price", "stone", "log", "plywood"), enabled))
        window.Build()
        self.assertEqual(self.chat(), ["/build c 14100 51234 -6789 0 0 0"])

    def test_the_material_counts_carry_the_count_word_outside_the_plain_europe_locales(self):
        plain = ("2", "0", "1")
        counted = tuple(count + L.THING_COUNT for count in plain)
        for europe, path, expected in ((True, "locale/tr", plain), (True, "locale/br", counted),
                                       (True, "locale/ca", counted), (False, "locale/tr", counted)):
            with overridden(uiguild.localeInfo, IsEUROPE=lambda: europe), \
                    overridden(uiguild, app=EngineView(uiguild.app, GetLocalePath=lambda: path)):
                window = self.keep(uiguild.BuildGuildBuildingWindow())
                window.Open()
            self.assertEqual(tuple(line.GetText() for line in (
                window.buildingMaterialStoneValue, window.buildingMaterialLogValue,
                window.buildingMaterialPlywoodValue)), expected, (europe, path))
            window.Close()

    def test_ten_listed_buildings_bring_the_scroll_bar_which_scrolls_by_whole_lines(self):
        for count, width, shown, base in ((9, 120, False, 0), (10, 105, True, 0), (15, 105, True, 2)):
            catalogue = [building(16000 + i, "HEADQUARTER", "B%d" % i) for i in range(count)]
            with overridden(uiguild, BUILDING_DATA_LIST=catalogue):
                window = self.keep(uiguild.BuildGuildBuildingWindow())
                window.Open()
                self.assertEqual((window.buildingList.GetWidth(), window.listScrollBar.IsShow()), (width, shown))
                window.listScrollBar.SetPos(0.5)
                self.assertEqual(window.buildingList.basePos, base)
                window.Close()

    def test_a_second_open_selects_nothing_new(self):
        window = self.window
        window.Open()
        del self.chr.calls[:]
        window.Open()
        self.assertEqual((self.chr.called("CreateInstance"), window.race), ([], 14100))

    def test_a_building_whose_costs_are_no_numbers_cannot_be_chosen(self):
        errors = []
        broken = [building(15000, "HEADQUARTER", "Broken", price="12a"), building(15001, "HEADQUARTER", "Fine")]
        with overridden(uiguild, BUILDING_DATA_LIST=broken), overridden(uiguild.dbg, TraceError=errors.append):
            self.window.Open()
            self.assertEqual((self.window.race, self.window.indexList), (0, []))
            self.window.buildingList.SelectItem(1)
        self.assertEqual(self.window.race, 15001)
        self.assertEqual(
            errors, [
                "BuildGuildBuildingWindow: the building 15000 has the cost '12a', which is no number; "
                "it cannot be chosen"])

    def test_a_category_without_listed_buildings_keeps_the_last_preview(self):
        with overridden(uiguild, BUILDING_DATA_LIST=[building(1, "WALL", "Wall")]):
            self.window.Open()
            self.assertEqual((self.window.buildingList.GetItemCount(), self.window.race), (0, 0))
            self.window.Build()
        self.assertEqual(self.chat(), ["/build c 0 51234 -6789 0 0 0"])


if __name__ == "__main__":
    unittest.main()
