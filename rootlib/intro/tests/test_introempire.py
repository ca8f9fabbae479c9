"""The empire phase windows: the layout read from the locale's layout folder, the territory
buttons, cycling, the fading, the description pages, and the choice handed to the network layer
before the phase changes (test_introcreate_phases_peer checks its record at the protocol peer)."""
import gc
import unittest

import app
import event
import net
import wndMgr
import charselfixture as cx
import controlfixture as fx
from uifixture import overridden, phaseRegistrations, SCREEN_WIDTH, SCREEN_HEIGHT

import introEmpire
import uiScriptLocale

EMPIRE = "d:/quor vuva/ui/intro/empire/"
SELECT = "d:/quor vuva/ui/intro/select/"
PUBLIC = "d:/quor vuva/ui/public/"
PICTURES = (
    [EMPIRE + "atlas.sub"]
    + [EMPIRE + "%s_%s.sub" % (kind, suffix)
       for kind in ("empirearea", "empireareaflag", "empireflag") for suffix in "abc"]
    + [SELECT + "%s_button_0%d.sub" % (side, n) for side in ("left", "right") for n in (1, 2, 3)]
    + [PUBLIC + "%s_Button_0%d.sub" % (size, n) for size in ("Large", "Small") for n in (1, 2, 3)]
    + [
        SELECT + "background_alpha.sub",
        uiScriptLocale.EMPIRE_PATH + "title.sub",
        "d:/quor vuva/ui/intro/pattern/background_pattern.tga",
        "d:/quor vuva/ui/intro/pattern/line_pattern.tga",
    ]
)
LONG_TEXT = "[ENTER]".join("line %d" % n for n in range(12)) + "[ENTER]"


def setUpModule():
    fx.startDevice(SCREEN_WIDTH, SCREEN_HEIGHT)
    cx.drawPictures(PICTURES)
    global _packs
    _packs = cx.writeLayout("selectempirewindow", "SelectEmpireWindow.py")
    _packs.__enter__()
    cx.writeText(uiScriptLocale.EMPIREDESC_A, "Empire A[ENTER]")
    cx.writeText(uiScriptLocale.EMPIREDESC_C, LONG_TEXT)


def tearDownModule():
    _packs.__exit__(None, None, None)
    cx.releasePhaseWindows()
    gc.collect()
    fx.stopDevice()


class EmpireWindowTest(unittest.TestCase):
    def test_the_choice_is_sent_before_the_phase_changes(self):
        cases = [(introEmpire.SelectEmpireWindow, (), 3, "SetSelectCharacterPhase"),
                 (introEmpire.SelectEmpireWindow, ("ClickLeftButton",), 1, "SetSelectCharacterPhase"),
                 (introEmpire.ReselectEmpireWindow, ("ClickRightButton",), 1, "SetCreateCharacterPhase")]
        for cls, clicks, empire, phase in cases:
            with self.subTest(cls=cls.__name__, clicks=clicks):
                journal = []
                with overridden(net, SendSelectEmpirePacket=lambda empire: journal.append(("packet", empire))):
                    window = self.open(cls)
                    self.stream.phases = journal
                    for click in clicks:
                        getattr(window, click)()
                    window.ClickSelectButton()
                self.assertEqual(journal, [("packet", empire), phase])
                self.assertFalse(window.IsShow())

    def open(self, cls=introEmpire.SelectEmpireWindow):
        self.stream = cx.Stream()
        window = cls(self.stream)
        window.Open()
        self.addCleanup(self.close, window)
        return window

    def close(self, window):
        if window.textBoard is not None:
            window.Close()
        del window
        gc.collect()

    def test_open_binds_the_layout_and_makes_buttons_over_the_territories(self):
        window = self.open()
        self.assertEqual(window.empireID, net.EMPIRE_C)
        self.assertEqual(sorted(window.empireAreaButton), [net.EMPIRE_A, net.EMPIRE_C])
        self.assertEqual((window.GetWidth(), window.GetHeight()), (wndMgr.GetScreenWidth(), wndMgr.GetScreenHeight()))
        self.assertEqual(window.GetWindowName(), "SelectEmpireWindow")
        for key, button in window.empireAreaButton.items():
            area = window.empireArea[key]
            self.assertEqual(button.GetGlobalPosition(), area.GetGlobalPosition())
            self.assertEqual((button.GetWidth(), button.GetHeight()), (area.GetWidth(), area.GetHeight()))
        self.assertFalse(window.empireAreaFlag[net.EMPIRE_B].IsShow())
        self.assertFalse(window.empireFlag[net.EMPIRE_B].IsShow())
        self.assertTrue(window.empireFlag[net.EMPIRE_C].IsShow())

    def test_without_the_yellow_empire_switch_all_three_empires_take_part(self):
        with overridden(app, QEL_ENABLE_DISABLE_YELLOW_EMPIRE=0, GetRandom=lambda a, b: 2):
            window = self.open()
            self.assertEqual(window.empireID, net.EMPIRE_B)
            self.assertEqual(sorted(window.empireAreaButton), [1, 2, 3])
            window.ClickRightButton()
            self.assertEqual(window.empireID, 3)
            window.ClickRightButton()
            self.assertEqual(window.empireID, 1)
            window.ClickLeftButton()
            self.assertEqual(window.empireID, 3)

    def test_cycling_skips_the_yellow_empire(self):
        window = self.open()
        steps = [(window.ClickLeftButton, 1), (window.ClickLeftButton, 3), (window.ClickRightButton, 1),
                 (window.ClickRightButton, 3)]
        for click, expected in steps:
            click()
            self.assertEqual(window.empireID, expected)
        # A one-line description hides the paging buttons.
        window.ClickLeftButton()
        self.assertFalse(window.btnPrev.IsShow() or window.btnNext.IsShow())

    def test_the_chosen_empire_fades_in_on_the_46th_frame(self):
        window = self.open()
        for frame in range(45):
            window.OnUpdate()
            self.assertLess(window.empireFlagCurAlpha[net.EMPIRE_C], 1.0, frame)
        window.OnUpdate()
        self.assertEqual(window.empireFlagCurAlpha[net.EMPIRE_C], 1.0)
        self.assertEqual(window.empireAreaCurAlpha[net.EMPIRE_C], 1.0)
        self.assertEqual(window.empireAreaFlagCurAlpha[net.EMPIRE_C], 1.0)
        self.assertEqual(window.empireAreaCurAlpha[net.EMPIRE_A], 0.0)

    def test_hovering_fades_the_territory_only(self):
        window = self.open()
        button = window.empireAreaButton[net.EMPIRE_A]
        button.OnMouseOverIn()
        self.assertEqual(
            (window.empireAreaDestAlpha[net.EMPIRE_A], window.empireFlagDestAlpha[net.EMPIRE_A]), (1.0, 0.0)
        )
        button.OnMouseOverOut()
        self.assertEqual(window.empireAreaDestAlpha[net.EMPIRE_A], 0.0)
        chosen = window.empireAreaButton[net.EMPIRE_C]
        chosen.OnMouseOverIn()
        chosen.OnMouseOverOut()
        self.assertEqual(window.empireAreaDestAlpha[net.EMPIRE_C], 1.0)
        # A click on the chosen territory changes nothing; on another it chooses.
        descIndex = window.descIndex
        chosen.OnMouseLeftButtonDown()
        self.assertEqual((window.empireID, window.descIndex), (net.EMPIRE_C, descIndex))
        button.OnMouseLeftButtonDown()
        self.assertEqual(window.empireID, net.EMPIRE_A)

    def test_description_pages(self):
        window = self.open()
        index = window.descIndex
        window.PrevDescriptionPage()  # still writing: only a skip
        self.assertEqual(event.GetVisibleStartLine(index), 0)
        self.assertTrue(cx.pumpUntil(lambda: (window.OnUpdate(), event.IsWait(index))[1] or
                                     (window.NextDescriptionPage(), False)[1]))
        window.PrevDescriptionPage()  # waiting on the first page: nothing at all
        self.assertTrue(event.IsWait(index))
        window.NextDescriptionPage()
        self.assertEqual(event.GetVisibleStartLine(index), 5)
        self.assertFalse(event.IsWait(index))

    def test_a_missing_description_hides_the_paging_buttons(self):
        with overridden(introEmpire.SelectEmpireWindow, EMPIRE_DESCRIPTION_TEXT_FILE_NAME={1: "no/such.txt"}):
            window = self.open()
            window.OnSelectEmpire(net.EMPIRE_A)
            self.assertEqual(window.descIndex, -1)
            self.assertFalse(window.btnNext.IsShow())
            window.OnUpdate()
            window.NextDescriptionPage()

    def test_the_screen_with_the_blue_empire_chosen(self):
        window = self.open()
        window.ClickLeftButton()
        window.ClickRightButton()
        cx.assertScreen(self, "select_empire_window", frames=60)

    def test_keys_and_exit(self):
        window = self.open()
        self.assertTrue(window.OnPressEscapeKey())
        self.assertTrue(window.OnPressExitKey())
        self.assertEqual(self.stream.phases, ["SetLoginPhase", "SetLoginPhase"])
        self.assertFalse(window.IsShow())

    def test_close_releases_the_children_and_the_description(self):
        window = self.open()
        window.Close()
        self.assertIsNone(window.descriptionBox)
        self.assertIsNone(window.empireAreaButton)
        self.assertEqual(event.GetTotalLineCount(window.descIndex), 0)
        self.assertFalse(window.IsShow())

    def test_destroying_clears_the_registration(self):
        with phaseRegistrations(net) as table:
            window = introEmpire.SelectEmpireWindow(cx.Stream())
            self.assertEqual(table, {net.PHASE_WINDOW_EMPIRE: id(window)})
            following = introEmpire.SelectEmpireWindow(cx.Stream())
            del window
            gc.collect()
            # The last empire window, collected late, leaves the next one registered.
            self.assertEqual(table, {net.PHASE_WINDOW_EMPIRE: id(following)})
            del following
            gc.collect()
            self.assertEqual(table, {})


if __name__ == "__main__":
    unittest.main()
