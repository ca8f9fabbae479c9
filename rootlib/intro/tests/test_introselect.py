"""The character selection window: the account's characters from the network layer's slot table,
the board and ring of the selected one, and starting, deleting and renaming with the requests
they hand to the network layer and the answers it calls back."""
import builtins
import contextlib
import gc
import sys
import types
import unittest

import app
import chr
import net
import player
import wndMgr
import charselfixture as cx
import controlfixture as fx
import phasefixture as px
from uifixture import overridden, SCREEN_WIDTH, SCREEN_HEIGHT

import constInfo
import musicInfo
import introSelect
import localeInfo
import uiScriptLocale

SELECT = "d:/quor vuva/ui/intro/select/"
EMPIRE = "d:/quor vuva/ui/intro/empire/"
PUBLIC = "d:/quor vuva/ui/public/"
PICTURES = ([SELECT + "background_alpha.sub", "d:/quor vuva/ui/intro/pattern/background_pattern.tga",
             "d:/quor vuva/ui/intro/pattern/line_pattern.tga"]
            + [uiScriptLocale.SELECT_PATH + "name_%s.sub" % race for race in ("warrior", "assassin", "sura", "shaman")]
            + [EMPIRE + "empireflag_%s.sub" % suffix for suffix in "abc"]
            + [PUBLIC + "Parameter_Slot_0%d.sub" % n for n in (0, 3, 5)]
            + [PUBLIC + "%s_Button_0%d.sub" % (size, n) for size in ("XLarge", "Large") for n in (1, 2, 3)]
            + [SELECT + "%s_button_0%d.sub" % (side, n) for side in ("left", "right") for n in (1, 2, 3)])

WARRIOR = cx.character(1001, "Aldo", race=0, level=12, minutes=340, st=6, ht=4, dx=3, iq=3, guildName="Oak")
SHAMAN = cx.character(1003, "Bera", race=7, level=30, minutes=7, st=2, ht=2, dx=2, iq=10)
RENAMED = cx.character(1002, "Cato", race=2, changeName=1, st=1, ht=1, dx=1, iq=1)
REQUESTS = ("DirectEnter", "SendChangeNamePacket", "SendDestroyCharacterPacket")


class Dialog(object):
    """The input dialog with a description, as the selection window drives it."""
    made = []

    def __init__(self):
        self.calls = []
        self.text = ""
        self.isOpen = False
        Dialog.made.append(self)

    def __getattr__(self, name):
        if not name.startswith("Set"):
            raise AttributeError(name)
        return lambda *args: self.calls.append((name,) + args)

    def Open(self):
        self.isOpen = True

    def Close(self):
        self.isOpen = False

    def GetText(self):
        return self.text

    def setting(self, name):
        return [call[1:] for call in self.calls if call[0] == name]


@contextlib.contextmanager
def moduleStandIn(name, module):
    """The dialogs module is built by another change: the window imports this stand-in."""
    previous = sys.modules.get(name)
    sys.modules[name] = module
    try:
        yield module
    finally:
        if previous is None:
            del sys.modules[name]
        else:
            sys.modules[name] = previous


def setUpModule():
    global _contexts
    fx.startDevice(SCREEN_WIDTH, SCREEN_HEIGHT)
    px.drawDialogPictures()
    cx.drawPictures(PICTURES)
    _contexts = [cx.writeLayout("selectcharacterwindow", "selectcharacterwindow.py"),
                 moduleStandIn("uiCommon", types.SimpleNamespace(InputDialogWithDescription=Dialog)),
                 overridden(musicInfo, selectMusic=""),
                 # The main script's switch: layouts of the "uiscript" folder are the built-in ones.
                 overridden(builtins, QEL_ENABLE_EXTRA_CYTHON=1)]
    for context in _contexts:
        context.__enter__()


def tearDownModule():
    for context in reversed(_contexts):
        context.__exit__(None, None, None)
    cx.releasePhaseWindows()
    gc.collect()
    fx.stopDevice()


class SelectWindowCase(unittest.TestCase):
    slots = {1: WARRIOR, 3: SHAMAN}

    def setUp(self):
        self.account = cx.Account(self.slots)
        self.requests = []
        recorders = {name: (lambda name: lambda *args: self.requests.append((name,) + args))(name) for name in REQUESTS}
        for context in (self.account.serving(), overridden(net, **recorders)):
            context.__enter__()
            self.addCleanup(context.__exit__, None, None, None)
        self.stream = cx.Stream()
        Dialog.made = []

    def open(self, slot=0, **overrides):
        self.stream.slot = slot
        for name, value in overrides.items():
            setattr(self.stream, name, value)
        window = introSelect.SelectCharacterWindow(self.stream)
        window.Open()
        self.addCleanup(self.close, window)
        return window

    def close(self, window):
        if window.dlgBoard:
            window.Close()
        net.ClearPhaseWindow(net.PHASE_WINDOW_SELECT, window)
        del window
        gc.collect()

    def frames(self, window, count):
        for _ in range(count):
            window.OnUpdate()


class BoardTest(SelectWindowCase):
    def test_open_selects_the_lowest_character_and_shows_its_values(self):
        window = self.open(slot=3)
        self.assertEqual(window.slot, 1)
        self.assertEqual([chr.HasInstance(i) for i in range(5)], [False, True, False, True, False])
        texts = [
            w.GetText() for w in (
                window.CharacterName,
                window.CharacterLevel,
                window.PlayTime,
                window.CharacterHTH,
                window.CharacterINT,
                window.CharacterSTR,
                window.CharacterDEX,
                window.GuildName)]
        self.assertEqual(texts, ["Aldo", "12", "340", "4", "3", "6", "3", "Oak"])
        self.assertTrue(window.btnStart.IsShow() and window.btnDelete.IsShow())
        self.assertFalse(window.btnCreate.IsShow())
        self.assertEqual(window.destGauge, [0.25, 0.1875, 0.375, 0.1875])
        self.assertEqual(window.destNameAlpha, [1.0, 0.0, 0.0, 0.0])
        self.assertEqual(len(window.NameList), 4)
        self.assertTrue(window.IsShow() and window.dlgBoard.IsShow())
        self.assertEqual(window.GetWindowName(), "SelectCharacterWindow")

    def test_the_board_layout_on_the_reference_screen(self):
        window = self.open()
        child = window.dlgBoard.GetChild
        places = [("character_board", (65, 220), (208, 323)), ("name_warrior", (38, 71), None),
                  ("left_button", (450, 505), None), ("right_button", (580, 505), None),
                  ("start_button", (14, 249), None), ("create_button", (14, 249), None),
                  ("delete_button", (14, 284), None), ("exit_button", (105, 284), None),
                  ("Bottom_Line", (0, 558), None)]
        places += [("character_" + row, (17, y), None) for row, y in
                   zip(("name", "level", "play_time", "hth", "int", "str", "dex"), (63, 89, 115, 141, 167, 193, 219))]
        for name, position, size in places:
            with self.subTest(name=name):
                self.assertEqual(child(name).GetLocalPosition(), position)
                if size:
                    self.assertEqual((child(name).GetWidth(), child(name).GetHeight()), size)
        self.assertEqual(child("gauge_dex").GetLocalPosition(), (30, 4))
        self.assertEqual([child(name).GetText() for name in ("character_name_value", "character_dex_value")],
                         ["Aldo", "3"])

    def test_the_screen_with_the_warrior_selected(self):
        window = self.open()
        self.frames(window, 30)
        cx.assertScreen(self, "select_character_window")

    def test_only_the_accounts_empire_flag_shows(self):
        for empire, name in ((net.EMPIRE_A, localeInfo.EMPIRE_A), (net.EMPIRE_C, localeInfo.EMPIRE_C), (7, "")):
            with self.subTest(empire=empire), overridden(net, GetEmpireID=lambda: empire):
                window = self.open()
                self.assertEqual(window.empireName.GetText(), name)
                self.assertEqual([key for key, flag in window.flagDict.items() if flag.IsShow()],
                                 [empire] if empire in window.flagDict else [])
                self.close(window)

    def test_selecting_sets_the_ring_and_an_empty_slot_resets_the_board(self):
        window = self.open()
        window.SelectSlot(2)
        self.assertEqual([window.destRotation[(2 + i) % 5] for i in range(5)], [135.0, 207.0, 279.0, 351.0, 63.0])
        self.assertTrue(window.btnCreate.IsShow())
        self.assertFalse(window.btnStart.IsShow() or window.btnDelete.IsShow())
        self.assertEqual(window.CharacterName.GetText(), "")
        self.assertEqual(window.GuildName.GetText(), localeInfo.SELECT_NOT_JOIN_GUILD)
        self.assertEqual(window.destGauge, [0.0] * 4)
        window.SelectSlot(3)
        self.assertEqual(window.GuildName.GetText(), localeInfo.SELECT_NOT_JOIN_GUILD)
        self.assertEqual(window.destNameAlpha, [0.0, 0.0, 0.0, 1.0])
        for outside in (-1, 5):
            window.SelectSlot(outside)
            self.assertEqual(window.slot, 3)

    def test_keys_and_arrows_step_through_every_slot(self):
        window = self.open()
        steps = [(window.OnKeyDown, 6, 4), (window.OnKeyDown, 205, 0), (window.OnKeyDown, 203, 4),
                 (window.OnKeyDown, 30, 4), (window.OnKeyDown, 3, 1)]
        for press, key, expected in steps:
            self.assertIs(press(key), True)
            self.assertEqual(window.slot, expected, key)
        window.DecreaseSlotIndex()
        self.assertEqual(window.slot, 0)
        window.IncreaseSlotIndex()
        window.btnRight.CallEvent()
        self.assertEqual(window.slot, 2)

    def test_the_ring_eases_the_shorter_way_and_the_gauges_snap(self):
        window = self.open()
        self.frames(window, 300)
        start = list(window.curRotation)
        self.assertAlmostEqual(start[1], 135.0, places=3)
        window.IncreaseSlotIndex()  # slot 2 to the front: every occupied slot turns 72 degrees down
        self.frames(window, 1)
        self.assertAlmostEqual(window.curRotation[1], (start[1] - 7.2) % 360.0)
        self.frames(window, 200)
        self.assertAlmostEqual(window.curRotation[3], 207.0, places=3)
        self.assertAlmostEqual(window.curRotation[1], 63.0, places=3)
        self.assertEqual(window.curRotation[2], start[2])  # an empty slot does not move
        self.assertEqual(window.curGauge, [0.0] * 4)
        window.SelectSlot(1)
        self.frames(window, 200)
        self.assertEqual(window.curGauge, [0.25, 0.1875, 0.375, 0.1875])
        self.assertLess(window.curNameAlpha[1], 0.001)
        self.assertNotEqual(window.curNameAlpha[0], 1.0)

    def test_under_a_frame_rate_limit_the_ring_eases_by_the_engine_ratio(self):
        window = self.open()
        self.frames(window, 300)
        window.IncreaseSlotIndex()
        for limit, factor in ((1, 0.5), (0, 1.0)):
            with self.subTest(limit=limit), overridden(app, QEL_ENABLE_FPS_LIMIT=limit, GetFPSRatio=lambda: 0.5):
                before = window.curRotation[1]
                remaining = (before - window.destRotation[1]) % 360.0
                self.frames(window, 1)
                self.assertAlmostEqual((before - window.curRotation[1]) % 360.0, remaining / 10.0 * factor, places=4)

    def test_close_releases_the_board_and_the_characters(self):
        window = self.open()
        window.Close()
        self.assertIsNone(window.dlgBoard)
        self.assertIsNone(window.dlgQuestion)
        self.assertEqual(window.flagDict, {})
        self.assertFalse(any(chr.HasInstance(i) for i in range(5)))
        self.assertFalse(window.IsShow())

    def test_the_window_is_registered_until_it_closes(self):
        registrations = []
        with overridden(net, SetPhaseWindow=lambda kind, window: registrations.append(("set", kind, window)),
                        ClearPhaseWindow=lambda kind, window: registrations.append(("clear", kind, window))):
            window = introSelect.SelectCharacterWindow(self.stream)
            self.assertEqual(registrations, [("set", net.PHASE_WINDOW_SELECT, window)])
            window.Open()
            window.Close()
            self.assertEqual(registrations[-1], ("clear", net.PHASE_WINDOW_SELECT, window))
            # Only the window itself is let go when it is collected, never the one after it.
            registrations.clear()
            del window
            gc.collect()
        self.assertEqual([entry[0] for entry in registrations], ["clear"])

    def test_a_closed_window_takes_no_refresh(self):
        window = self.open(slot=1)
        window.Close()
        window.Refresh()
        self.assertFalse(chr.HasInstance(1))
        self.assertIsNone(window.btnStart)

    def test_refresh_before_open_changes_nothing(self):
        window = introSelect.SelectCharacterWindow(self.stream)
        self.addCleanup(self.close, window)
        window.Refresh()
        self.assertFalse(chr.HasInstance(1))

    def test_leaving_goes_to_the_login_phase(self):
        window = self.open()
        window.btnExit.CallEvent()
        self.assertIs(window.OnPressEscapeKey(), True)
        self.assertIs(window.OnPressExitKey(), True)
        self.assertEqual(self.stream.phases, ["SetLoginPhase"] * 3)
        self.assertFalse(window.IsShow())


class FourSlotTest(SelectWindowCase):
    def test_four_slots_without_the_fifth(self):
        import importlib
        try:
            with overridden(app, ENABLE_PLAYER_PER_ACCOUNT5=0):
                module = importlib.reload(introSelect)
            cls = module.SelectCharacterWindow
            self.assertEqual((cls.SLOT_COUNT, cls.SLOT_ROTATION), (4, [135.0, 225.0, 315.0, 45.0]))
            window = cls(self.stream)
            self.addCleanup(self.close, window)
            window.Open()
            self.assertIs(window.OnKeyDown(6), True)  # digit 5: no fifth slot
            self.assertEqual(window.slot, 1)
            window.OnKeyDown(203)
            window.OnKeyDown(203)
            self.assertEqual(window.slot, 3)
            window.Close()
            self.assertFalse(any(chr.HasInstance(i) for i in range(5)))
        finally:
            importlib.reload(introSelect)


class EmptyAccountTest(SelectWindowCase):
    slots = {}

    def test_an_account_without_characters_chooses_its_empire_again(self):
        window = self.open(slot=2)
        self.assertEqual(window.slot, 2)
        self.assertTrue(window.btnCreate.IsShow())
        self.assertFalse(any(chr.HasInstance(i) for i in range(5)))
        self.assertIs(window.OnIMEReturn(), True)
        self.assertEqual(self.stream.phases, ["SetReselectEmpirePhase"])
        self.assertEqual(self.stream.slot, 2)


class ActionTest(SelectWindowCase):
    slots = {0: RENAMED, 1: WARRIOR, 3: SHAMAN}

    def test_an_empty_slot_goes_to_creation_and_an_occupied_one_does_not(self):
        window = self.open()
        window.CreateCharacter()
        self.assertEqual(self.stream.phases, [])
        window.SelectSlot(4)
        window.btnCreate.CallEvent()
        self.assertEqual(self.stream.phases, ["SetCreateCharacterPhase"])
        self.assertEqual(self.stream.slot, 4)

    def test_start_reserves_once_and_enters_after_the_delay(self):
        clock = [100.0]
        buttonCalls = []

        def record(name):
            return lambda hWnd: buttonCalls.append((name, hWnd))
        with overridden(app, GetTime=lambda: clock[0]), overridden(constInfo, AUTO_LOGIN_DATA=[0] * 14):
            window = self.open()
            window.SelectSlot(1)
            with overridden(wndMgr, SetUp=record("SetUp"), Disable=record("Disable")):
                window.StartGame()
                window.OnIMEReturn()  # a second start within the delay does nothing
            self.assertEqual((window.startIndex, self.stream.slot, constInfo.AUTO_LOGIN_DATA[1]), (1, 1, 1))
            buttons = [b.hWnd for b in (window.btnStart, window.btnCreate, window.btnDelete, window.btnExit,
                                        window.btnLeft, window.btnRight)]
            self.assertEqual(buttonCalls, [("SetUp", h) for h in buttons] + [("Disable", h) for h in buttons])
            played = []
            with overridden(player, SetPlayTime=played.append):
                clock[0] = 100.5
                window.OnUpdate()
                self.assertEqual(self.requests, [])
                clock[0] = 100.51
                window.OnUpdate()
                window.OnUpdate()
            self.assertTrue(window.openLoadingFlag)
            self.assertEqual((self.requests, played), ([("DirectEnter", 1)], [340]))

    def test_a_character_flagged_for_a_new_name_is_renamed_before_it_starts(self):
        window = self.open()
        window.SelectSlot(0)
        window.StartGame()
        self.assertEqual(window.startIndex, -1)
        dialog = window.nameInputBoard
        self.assertEqual((dialog.setting("SetMaxLength"), dialog.setting("SetBoardWidth"), dialog.slot),
                         ([(chr.PLAYER_NAME_MAX_LEN,)], [(200,)], 0))
        self.assertTrue(window.AcceptInputName() is None and dialog.isOpen)  # an empty name sends nothing
        dialog.text = "Dario"
        self.assertIs(window.AcceptInputName(), True)
        self.assertEqual(self.requests, [("SendChangeNamePacket", 0, "Dario")])
        self.assertFalse(dialog.isOpen)
        self.assertIsNone(window.nameInputBoard)
        window.StartGame()  # waiting for the server: nothing happens
        self.assertEqual((window.startIndex, len(Dialog.made)), (-1, 1))

        # The network layer stores the new name and clears the flag before it calls back.
        self.account.slots[0].update({net.ACCOUNT_CHARACTER_SLOT_NAME: "Dario",
                                      net.ACCOUNT_CHARACTER_SLOT_CHANGE_NAME_FLAG: 0})
        window.SelectSlot(1)
        window.OnChangeName(0, "Dario")
        self.assertEqual((window.slot, window.sendedChangeNamePacket), (0, False))
        self.assertEqual(window.CharacterName.GetText(), "Dario")
        self.assertEqual(self.stream.popupWindow.messages[-1], (localeInfo.SELECT_CHANGED_NAME, localeInfo.UI_OK))
        window.StartGame()
        self.assertEqual(window.startIndex, 0)

    def test_rename_refusals(self):
        window = self.open()
        cases = [(0, localeInfo.SELECT_CHANGE_FAILURE_STRANGE_NAME),
                 (1, localeInfo.SELECT_CHANGE_FAILURE_ALREADY_EXIST_NAME),
                 (100, localeInfo.SELECT_CHANGE_FAILURE_STRANGE_INDEX), (7, None)]
        for kind, message in cases:
            with self.subTest(kind=kind):
                self.stream.popupWindow.messages = []
                window.sendedChangeNamePacket = True
                window.OnCreateFailure(kind)
                self.assertFalse(window.sendedChangeNamePacket)
                self.assertEqual(self.stream.popupWindow.messages, [(message, localeInfo.UI_OK)] if message else [])

    def test_delete_with_the_private_code(self):
        window = self.open()
        window.SelectSlot(3)
        window.btnDelete.CallEvent()
        dialog = window.privateInputBoard
        self.assertEqual((dialog.setting("SetMaxLength"), dialog.setting(
            "SetSecretMode"), dialog.setting("SetNumberMode")), ([(7,)], [()], []))
        self.assertIsNone(window.AcceptInputPrivateCode())  # no code: nothing sent
        dialog.text = "ab12345"
        self.assertIs(window.AcceptInputPrivateCode(), True)
        self.assertEqual(self.requests, [("SendDestroyCharacterPacket", 3, "ab12345")])
        self.assertIsNone(window.privateInputBoard)

        window.OnDeleteFailure()
        self.assertTrue(chr.HasInstance(3))
        del self.account.slots[3]  # the network layer clears the slot before it calls back
        window.OnDeleteSuccess(3)
        self.assertFalse(chr.HasInstance(3))
        self.assertEqual([message for message, _ in self.stream.popupWindow.messages],
                         [localeInfo.SELECT_DELEING, localeInfo.SELECT_CAN_NOT_DELETE, localeInfo.SELECT_DELETED])
        self.assertEqual(window.slot, 3)
        self.assertTrue(window.btnCreate.IsShow())

    def test_a_code_for_a_slot_that_became_empty_keeps_the_dialog(self):
        window = self.open()
        window.SelectSlot(2)
        window.InputPrivateCode()
        window.privateInputBoard.text = "1234567"
        self.assertIsNone(window.AcceptInputPrivateCode())
        self.assertIsNotNone(window.privateInputBoard)
        self.assertEqual(self.stream.popupWindow.messages[-1][0], localeInfo.SELECT_EMPTY_SLOT)
        self.assertEqual(self.requests, [])

    def test_the_question_mode_sends_the_placeholder_code(self):
        with overridden(introSelect, NOT_NEED_DELETE_CODE=True):
            window = self.open()
        window.btnDelete.CallEvent()
        self.assertTrue(window.dlgQuestion.IsShow())
        window.dlgQuestionCancelButton.CallEvent()
        self.assertFalse(window.dlgQuestion.IsShow())
        window.PopupDeleteQuestion()
        window.dlgQuestionAcceptButton.CallEvent()
        self.assertEqual(self.requests, [("SendDestroyCharacterPacket", 0, "1234567")])
        self.assertEqual(self.stream.popupWindow.messages[-1][0], localeInfo.SELECT_DELEING)

    def test_a_new_message_closes_the_shown_one_first(self):
        window = self.open()
        closed = []
        window.PopupMessage("first", lambda: closed.append("first"))
        window.PopupMessage("second")
        self.assertEqual(closed, ["first"])
        self.assertEqual(self.stream.popupWindow.messages, [("first", localeInfo.UI_OK), ("second", localeInfo.UI_OK)])


class AutomaticStartTest(SelectWindowCase):
    def test_the_automatic_select_starts_the_remembered_slot(self):
        with overridden(app, GetTime=lambda: 5.0), overridden(constInfo, AUTO_LOGIN_DATA=[0] * 14):
            window = self.open(slot=3, isAutoSelect=1)
        self.assertEqual((window.slot, window.startIndex), (3, 3))

    def test_the_automatic_relogin_starts_its_slot_once(self):
        data = [0, -1] + [0] * 12
        for autoSlot, expected in ((-1, -1), (3, 3)):
            with self.subTest(autoSlot=autoSlot):
                data[1] = autoSlot
                with overridden(app, GetTime=lambda: 5.0), overridden(constInfo, AUTO_LOGIN=True, AUTO_LOGIN_DATA=data):
                    window = self.open(slot=1)
                self.assertEqual(window.startIndex, expected)
                if expected != -1:
                    self.assertEqual(data[6], 8.0)
                self.close(window)


if __name__ == "__main__":
    unittest.main()
