"""The character creation window: the layout read from the locale's layout folder, pages, races
and shapes with their preview characters, the start stats, the name check, the create request
handed to the network layer after the delay, and the server's answers."""
import builtins
import gc
import unittest

import app
import chr
import net
# Before any module reads a text: the real locale modules over the sample data set's texts,
# which the tooltip the window makes reads when its class is made.
import checkoutfixture
import configfixture
import charselfixture as cx
import controlfixture as fx
import phasefixture as px
from uifixture import overridden, phaseRegistrations, SCREEN_WIDTH, SCREEN_HEIGHT

import localeInfo
import musicInfo
import introCreate
import playerSettingModule
import uiScriptLocale

PUBLIC = "d:/quor vuva/ui/public/"
PICTURES = ([uiScriptLocale.SELECT_PATH + "name_%s.sub" % race for race in ("warrior", "assassin", "sura", "shaman")]
            + [PUBLIC + "%s_Button_0%d.sub" % (size, n) for size in ("Large", "Middle", "Small") for n in (1, 2, 3)])

# The locale's layout adds the gender buttons to the built-in layout's board.
GENDER_BUTTONS = '''
                _Button("gender_button_01", 20, 244, _Numbered(ROOT_PATH + "Middle_Button"), "radio_button", "M"),
                _Button("gender_button_02", 50, 244, _Numbered(ROOT_PATH + "Middle_Button"), "radio_button", "W"),
                _Button("create_button",'''
PREVIEW_IDS = list(range(3, 11))
_LOADED_FOR_THEIR_BODIES = (configfixture,)


def setUpModule():
    global _contexts
    fx.startDevice(SCREEN_WIDTH, SCREEN_HEIGHT)
    px.drawDialogPictures()
    cx.drawPictures(PICTURES)
    with open(checkoutfixture.scriptSource("uiscript", "createcharacterwindow")) as stream:
        source = stream.read().replace('\n                _Button("create_button",', GENDER_BUTTONS, 1)
    _contexts = [cx.writeLayout("createcharacterwindow", "createcharacterwindow.py", source),
                 overridden(musicInfo, createMusic="", selectMusic=""),
                 overridden(builtins, QEL_ENABLE_EXTRA_CYTHON=1)]
    for context in _contexts:
        context.__enter__()


def tearDownModule():
    for context in reversed(_contexts):
        context.__exit__(None, None, None)
    cx.releasePhaseWindows()
    gc.collect()
    fx.stopDevice()


class CreateWindowCase(unittest.TestCase):
    def setUp(self):
        self.requests = []
        recorder = overridden(net, SendCreateCharacterPacket=lambda *args: self.requests.append(args),
                              IsInsultIn=lambda name: "fool" in name)
        recorder.__enter__()
        self.addCleanup(recorder.__exit__, None, None, None)
        self.stream = cx.Stream()
        self.stream.slot = 2

    def open(self, gender=introCreate.WOMAN, slot=0):
        choices = iter([gender, slot])
        with overridden(app, GetRandom=lambda low, high: next(choices)):
            window = introCreate.CreateCharacterWindow(self.stream)
            window.Open()
        self.addCleanup(self.close, window)
        return window

    def close(self, window):
        if window.btnCreate:
            window.Close()
        net.ClearPhaseWindow(net.PHASE_WINDOW_CREATE, window)
        del window
        gc.collect()


class ConstantsTest(unittest.TestCase):
    def test_slot_mapping(self):
        self.assertEqual(introCreate.SLOT_COUNT, (4, 4))
        cases = [(0, 0, 0), (1, 0, 4), (2, 0, 8), (5, 0, 8), (-1, 0, 0), (introCreate.MAN, 4, 4)]
        for page, slot, expected in cases:
            self.assertEqual(introCreate.GetRealIDnSlot(page, slot), expected, (page, slot))
        cls = introCreate.CreateCharacterWindow
        self.assertEqual(len(cls.START_STAT), 8)
        self.assertTrue(all(sum(row) == 16 for row in cls.START_STAT))
        self.assertEqual(len(cls.DESCRIPTION_FILE_NAME), 4)
        self.assertEqual(cls.SLOT_ROTATION, [[135.0, 225.0, 315.0, 45.0]] * 2)

    def test_the_wolfman_switch(self):
        import importlib
        cases = [((1, 0), True), ((1, 1), False), ((0, 0), False)]
        try:
            for (enable, disable), on in cases:
                with self.subTest(enable=enable, disable=disable), \
                        overridden(app, ENABLE_WOLFMAN_CHARACTER=enable, DISABLE_WOLFMAN_ON_CREATE=disable), \
                        overridden(uiScriptLocale, JOBDESC_WOLFMAN_PATH="wolfman.txt"):
                    module = importlib.reload(introCreate)
                    cls = module.CreateCharacterWindow
                    self.assertEqual(bool(module.USE_WOLFMAN_CHARACTER), on)
                    self.assertEqual(module.SLOT_COUNT, (5, 4) if on else (4, 4))
                    self.assertEqual(len(cls.START_STAT), 9 if on else 8)
                    self.assertEqual(len(cls.DESCRIPTION_FILE_NAME), 5 if on else 4)
                    self.assertEqual(module.GetRealIDnSlot(module.WOMAN, 0), 5 if on else 4)
                    self.assertEqual(module.GetRealIDnSlot(module.MAN, 4), 4)
                    if on:
                        self.assertEqual(cls.START_STAT[4], [6, 2, 2, 6])
                        self.assertEqual(cls.SLOT_ROTATION[0], [135.0, 207.0, 279.0, 351.0, 63.0])
        finally:
            importlib.reload(introCreate)


class OpenTest(CreateWindowCase):
    def test_open_makes_the_preview_characters_and_shows_the_chosen_page(self):
        window = self.open(gender=introCreate.WOMAN, slot=2)
        self.assertEqual(window.instanceIDs, PREVIEW_IDS)
        self.assertTrue(all(chr.HasInstance(i) for i in PREVIEW_IDS))
        self.assertEqual((window.gender, window.slot), (introCreate.WOMAN, 2))
        self.assertEqual(window.stat, [3, 5, 5, 3])
        self.assertEqual([v.GetText() for v in window.statValue], ["3", "5", "5", "3"])
        self.assertEqual(window.destGauge, (0.1875, 0.3125, 0.3125, 0.1875))
        self.assertEqual(window.shapeList, [[0] * 4, [0] * 4])
        self.assertEqual(len(window.curNameAlpha), 5)
        self.assertTrue(window.IsShow() and window.dlgBoard.IsShow())
        self.assertFalse(window.dlgBoard.GetChild("hth_button").IsShow())

    def test_the_screen_with_the_sura_selected(self):
        window = self.open(gender=introCreate.MAN, slot=2)
        window.editCharacterName.SetText("Eldo")
        cx.assertScreen(self, "create_character_window", frames=30)

    def test_the_window_is_registered_while_it_lives(self):
        with phaseRegistrations(net) as table:
            window = introCreate.CreateCharacterWindow(self.stream)
            self.assertEqual(table, {net.PHASE_WINDOW_CREATE: id(window)})
            following = introCreate.CreateCharacterWindow(self.stream)
            del window
            gc.collect()
            # The last creation window, collected late, leaves the next one registered.
            self.assertEqual(table, {net.PHASE_WINDOW_CREATE: id(following)})
            del following
            gc.collect()
            self.assertEqual(table, {})

    def test_close_deletes_every_preview_character(self):
        window = self.open()
        window.Close()
        self.assertFalse(any(chr.HasInstance(i) for i in PREVIEW_IDS))
        self.assertEqual((window.btnCreate, window.stream), (0, 0))
        self.assertFalse(window.IsShow())

    def test_cancel_escape_and_the_close_request_go_back_to_selection(self):
        window = self.open()
        window.btnCancel.CallEvent()
        self.assertIs(window.OnPressExitKey(), True)
        self.assertEqual(self.stream.phases, ["SetSelectCharacterPhase"] * 2)


class StatToolTipTest(CreateWindowCase):
    def test_each_stat_button_hook_shows_its_stat_text_and_hides_it_again(self):
        window = self.open()
        texts = (localeInfo.STAT_TOOLTIP_CON, localeInfo.STAT_TOOLTIP_INT, localeInfo.STAT_TOOLTIP_STR,
                 localeInfo.STAT_TOOLTIP_DEX)
        for name, text in zip(("hth_button", "int_button", "str_button", "dex_button"), texts):
            with self.subTest(button=name):
                button = window.dlgBoard.GetChild(name)
                button.ShowToolTip()
                self.assertTrue(window.toolTip.IsShow())
                self.assertEqual([line.GetText() for line in window.toolTip.childrenList], [text])
                button.HideToolTip()
                self.assertFalse(window.toolTip.IsShow())
        window.OverInStatButton(4)
        self.assertFalse(window.toolTip.IsShow())


class SelectionTest(CreateWindowCase):
    def test_slots_keys_and_the_turntable(self):
        window = self.open(gender=introCreate.MAN, slot=0)
        steps = [(5, 3), (203, 2), (205, 3), (205, 0), (6, 0), (203, 3)]
        for key, expected in steps:
            self.assertIs(window.OnKeyDown(key), True)
            self.assertEqual(window.slot, expected, key)
        self.assertEqual([window.destRotation[(3 + i) % 4] for i in range(4)], [135.0, 225.0, 315.0, 45.0])
        self.assertEqual(window.stat, [4, 6, 3, 3])
        for _ in range(200):
            window.OnUpdate()
        self.assertEqual(window.curRotation, window.destRotation)
        self.assertEqual(window.curGauge, [0.25, 0.375, 0.1875, 0.1875])

    def test_under_a_frame_rate_limit_the_gauges_ease_by_the_engine_ratio(self):
        window = self.open(gender=introCreate.MAN, slot=0)
        for limit, factor in ((1, 0.5), (0, 1.0)):
            with self.subTest(limit=limit), overridden(app, QEL_ENABLE_FPS_LIMIT=limit, GetFPSRatio=lambda: 0.5):
                before = list(window.curGauge)
                window.OnUpdate()
                expected = [cur + (dest - cur) / 10.0 * factor for cur, dest in zip(before, window.destGauge)]
                for got, want in zip(window.curGauge, expected):
                    self.assertAlmostEqual(got, want)

    def test_a_shape_is_remembered_per_race_and_gender_keeps_the_slot(self):
        window = self.open(gender=introCreate.MAN, slot=0)
        window.shapeButtonList[1].CallEvent()
        window.OnKeyDown(3)
        self.assertEqual(window.shapeList[introCreate.MAN], [1, 0, 0, 0])
        window.OnKeyDown(2)
        self.assertEqual(window.shapeList[introCreate.MAN][0], 1)
        window.OnKeyDown(60)
        self.assertEqual((window.gender, window.slot), (introCreate.WOMAN, 0))
        self.assertEqual(window.destNameAlpha[:4], [1.0, 0.0, 0.0, 0.0])


class RequestTest(CreateWindowCase):
    def test_the_request_leaves_once_after_the_delay(self):
        clock = [10.0]
        with overridden(app, GetTime=lambda: clock[0]):
            window = self.open(gender=introCreate.MAN, slot=2)
            window.shapeButtonList[1].CallEvent()
            window.editCharacterName.SetText("Eldo")
            window.btnCreate.CallEvent()
            window.CreateCharacter()  # reserved already: nothing more
            self.assertEqual((window.reservingRaceIndex, window.reservingShapeIndex),
                             (playerSettingModule.RACE_SURA_M, 1))
            clock[0] = 11.49
            window.OnUpdate()
            self.assertEqual(self.requests, [])
            clock[0] = 11.5
            window.OnUpdate()
            window.OnUpdate()
        self.assertEqual(self.requests, [(2, "Eldo", playerSettingModule.RACE_SURA_M, 1, 0, 0, 0, 0)])
        self.assertEqual(window.reservingRaceIndex, -1)

    def test_the_name_check(self):
        cases = [("", localeInfo.CREATE_INPUT_NAME), ("a[GM]fool", localeInfo.CREATE_ERROR_GM_NAME),
                 ("bigfool", localeInfo.CREATE_ERROR_INSULT_NAME)]
        with overridden(localeInfo, CREATE_GM_NAME="[GM]"):
            window = self.open()
            for name, message in cases:
                with self.subTest(name=name):
                    window.editCharacterName.SetText(name)
                    window.CreateCharacter()
                    self.assertEqual(window.reservingRaceIndex, -1)
                    self.assertEqual(self.stream.popupWindow.messages[-1], (message, localeInfo.UI_OK))
        self.assertEqual(self.requests, [])

    def test_the_servers_answers(self):
        window = self.open()
        cases = [(1, localeInfo.CREATE_EXIST_SAME_NAME), (0, localeInfo.CREATE_FAILURE), (100,
                                                                                          localeInfo.CREATE_FAILURE),
                 (7, localeInfo.S105("S105_GM_KARAKTER_YOK", "[GM Kontrolü] - GM karakter oluşturamaz."))]
        for kind, message in cases:
            with self.subTest(kind=kind):
                window.reservingRaceIndex = 5
                window.OnCreateFailure(kind)
                self.assertEqual(self.stream.popupWindow.messages[-1][0], message)
                self.stream.popupWindow.Close()  # its button enables the window again
                self.assertEqual(window.reservingRaceIndex, -1)
        window.OnCreateSuccess()
        self.assertEqual(self.stream.phases, ["SetSelectCharacterPhase"])


if __name__ == "__main__":
    unittest.main()
