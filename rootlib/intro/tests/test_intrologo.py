"""The logo phase window: plays the videos in order through the application's logo functions
(recorded here), asks for the login phase once, and registers itself for the logo phase."""
import gc
import unittest

import app
import net
import phasefixture as px
from uifixture import overridden, phaseRegistrations

import introLogo


class Stream(object):
    def __init__(self, journal):
        self.journal = journal

    def SetLoginPhase(self):
        self.journal.append(("SetLoginPhase",))


class LogoWindowTest(unittest.TestCase):
    def run_logo(self, videoList=None, frames=6, playable=()):
        calls = px.Calls({"OnLogoOpen": lambda name: 1, "OnLogoUpdate": 0})
        with overridden(app, OnLogoOpen=calls.OnLogoOpen, OnLogoUpdate=calls.OnLogoUpdate,
                        OnLogoRender=calls.OnLogoRender, OnLogoClose=calls.OnLogoClose,
                        ShowCursor=calls.ShowCursor, HideCursor=calls.HideCursor):
            window = introLogo.LogoWindow(Stream(calls.calls))
            if videoList is not None:
                window.videoList = videoList
            window.Open()
            for _ in range(frames):
                window.OnRender()
                window.OnUpdate()
                calls.calls.append(("frame",))
            window.Close()
        return window, calls.calls

    def test_the_videos_play_in_order_and_the_login_phase_follows_once(self):
        window, calls = self.run_logo()
        self.assertEqual(calls, [
            ("OnLogoOpen", "logo1.avi"), ("ShowCursor",),
            ("OnLogoRender",), ("OnLogoUpdate",), ("frame",),
            ("OnLogoClose",), ("OnLogoOpen", "logo2.avi"), ("frame",),
            ("OnLogoRender",), ("OnLogoUpdate",), ("frame",),
            ("SetLoginPhase",), ("frame",),
            ("frame",), ("frame",),
            ("OnLogoClose",), ("HideCursor",),
        ])
        self.assertFalse(window.bNeedUpdate)
        self.assertFalse(window.IsShow())

    def test_without_videos_the_first_frame_asks_for_the_login_phase(self):
        window, calls = self.run_logo(videoList=[], frames=2)
        self.assertEqual(calls, [("ShowCursor",), ("SetLoginPhase",), ("frame",), ("frame",), ("OnLogoClose",),
                                 ("HideCursor",)])

    def test_the_window_covers_the_screen(self):
        window, calls = self.run_logo(frames=0)
        import wndMgr
        self.assertEqual((window.GetWidth(), window.GetHeight()), (wndMgr.GetScreenWidth(), wndMgr.GetScreenHeight()))
        self.assertEqual(window.GetWindowName(), "SelectLogoWindow")
        self.assertEqual((window.videoList, introLogo.LogoWindow.videoList), (["logo1.avi", "logo2.avi"], []))

    def test_the_logo_phase_registration_goes_with_the_window(self):
        with phaseRegistrations(net) as table:
            window = introLogo.LogoWindow(Stream([]))
            self.assertEqual(table, {net.PHASE_WINDOW_LOGO: id(window)})
            following = introLogo.LogoWindow(Stream([]))
            del window
            gc.collect()
            # The last logo window, collected late, leaves the next one registered.
            self.assertEqual(table, {net.PHASE_WINDOW_LOGO: id(following)})
            del following
            gc.collect()
            self.assertEqual(table, {})

    def test_missing_videos_are_skipped(self):
        # The test folder holds no video: the application plays nothing and answers 1 at once.
        journal = []
        window = introLogo.LogoWindow(Stream(journal))
        window.Open()
        for _ in range(4):
            window.OnUpdate()
        window.Close()
        self.assertEqual(journal, [("SetLoginPhase",)])


if __name__ == "__main__":
    unittest.main()
