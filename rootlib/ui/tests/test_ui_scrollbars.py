"""The six scroll bars over the real window manager: sizing, thumbs, positions, steps, the wheel,
clicks on the track and drags of the thumb, with the arithmetic of the scripts they came from."""
import gc
import os
import unittest
import weakref

import controlfixture as fx
from uifixture import ui

DEVICE_WIDTH, DEVICE_HEIGHT = 160, 120
PUBLIC = "d:/quor vuva/ui/public/"
PATTERN = "d:/quor vuva/ui/pattern/"


def subPicture(name, width, height, colour):
    """A ".sub" sprite over a picture of its own, as the interface packs hold them."""
    folder, base = os.path.split(name)
    os.makedirs(folder, exist_ok=True)
    image = base.replace(".sub", ".tga")
    fx.plainPicture(os.path.join(folder, image), width, height, colour)
    with open(name, "w") as stream:
        stream.write("title subimage\nversion 2.0\nimage %s\nleft 0\ntop 0\nright %d\nbottom %d\n" %
                     (image, width, height))


def picture(name, width, height, colour):
    # The packs are looked up without regard to case; the test's folder stands for them.
    name = name.lower()
    folder = os.path.dirname(name)
    if folder:
        os.makedirs(folder, exist_ok=True)
    fx.plainPicture(name, width, height, colour)


def setUpModule():
    fx.startDevice(DEVICE_WIDTH, DEVICE_HEIGHT)
    for kind in ("up", "down"):
        for state in (1, 2, 3):
            subPicture(PUBLIC + "scrollbar_%s_button_0%d.sub" % (kind, state), 17, 17, fx.GREY)
            subPicture(PUBLIC + "scrollbar_thin_%s_button_0%d.sub" % (kind, state), 17, 17, fx.GREY)
            subPicture(PUBLIC + "scrollbar_small_thin_%s_button_0%d.sub" % (kind, state), 11, 11, fx.GREY)
    for state in (1, 2, 3):
        subPicture(PUBLIC + "scrollbar_thin_middle_button_0%d.sub" % state, 17, 20, fx.YELLOW)
    subPicture(PUBLIC + "scrollbar_small_thin_middle_button_01.sub", 11, 15, fx.YELLOW)
    for name in ("ScrollBar_Top", "ScrollBar_Bottom", "ScrollBar_Middle"):
        picture(PATTERN + name + ".tga", 10, 4, fx.YELLOW)
    # The five-piece thumbs: caps 3 high, a middle piece 6 high and one-pixel strips.
    for folder, top, scale, bottom, middle in (
            (PATTERN + "slimscroll/", "ScrollBar_Middle_Top_bottom", "ScrollBar_Middle_TopScale",
             "ScrollBar_Middle_Top_bottom", "ScrollBar_Middle_Middle"),
            ("scrollbar_ex/", "scrollbar_top", "scrollbar_scale", "scrollbar_bottom", "scrollbar_mid")):
        picture(folder + top + ".tga", 10, 3, fx.YELLOW)
        picture(folder + bottom + ".tga", 10, 3, fx.YELLOW)
        picture(folder + scale + ".tga", 10, 1, fx.YELLOW)
        picture(folder + middle + ".tga", 10, 6, fx.RED)
    picture(PATTERN + "slimscroll/SlimScrollBar_Middle.tga", 13, 10, fx.BLUE)
    picture("scrollbar_ex/scroll_top.tga", 10, 4, fx.BLUE)
    picture("scrollbar_ex/scroll_mid.tga", 10, 10, fx.BLUE)
    picture("scrollbar_ex/scroll_bottom.tga", 10, 4, fx.BLUE)
    picture(PATTERN + "new_scroll/base_scroll.tga", 10, 10, fx.BLUE)
    picture(PATTERN + "new_scroll/scrollbar_middle.tga", 10, 4, fx.YELLOW)


def tearDownModule():
    gc.collect()
    fx.stopDevice()


def shownBar(cls, height, x=20, y=0):
    bar = cls()
    bar.SetPosition(x, y)
    bar.SetScrollBarSize(height)
    bar.Show()
    return bar


def thumbTop(bar):
    return bar.middleBar.GetLocalPosition()[1]


class Events:
    def __init__(self):
        self.calls = []

    def __call__(self, *args):
        self.calls.append(args)


class ScrollBarTest(unittest.TestCase):
    def tearDown(self):
        fx.moveAway()
        gc.collect()

    def test_new_bar(self):
        bar = ui.ScrollBar()
        self.assertFalse(bar.IsShow())
        self.assertEqual((bar.GetPos(), bar.GetScrollStep(), bar.lockFlag, bar.pageSize), (0.0, 0.2, False, 1))
        self.assertEqual((bar.SCROLLBAR_WIDTH, bar.SCROLLBAR_BUTTON_HEIGHT, bar.SCROLLBAR_MIDDLE_HEIGHT), (17, 17, 12))
        self.assertEqual(ui.ScrollBar.SCROLLBAR_MIDDLE_HEIGHT, 9)
        self.assertIsNone(bar.eventScroll(1, 2))
        with self.assertRaises(TypeError):
            bar.eventScroll(event=1)

    def test_geometry(self):
        bar = shownBar(ui.ScrollBar, 234)
        self.assertEqual(bar.pageSize, 234 - 34 - 12 - 7)
        self.assertEqual((bar.GetWidth(), bar.GetHeight()), (17, 234))
        self.assertEqual(bar.downButton.GetLocalPosition(), (0, 217))
        self.assertEqual(bar.barSlot.GetLocalPosition(), (0, 17))
        self.assertEqual((bar.barSlot.GetWidth(), bar.barSlot.GetHeight()), (15, 198))
        self.assertEqual(bar.middleBar.GetLocalPosition(), (2, 20))
        self.assertEqual((bar.middleBar.GetWidth(), bar.middleBar.GetHeight()), (10, 12))
        self.assertEqual(bar.middleBar.bottom.GetLocalPosition(), (0, 8))
        self.assertEqual(bar.middleBar.middle.GetLocalPosition(), (0, 4))

    def test_set_pos_clamps_and_reads_back_whole_pixels(self):
        cases = [(-0.5, 20, 0.0), (7, 201, 1.0), (0.5, 110, 90 / 181)]
        for pos, top, readBack in cases:
            with self.subTest(pos=pos):
                bar = shownBar(ui.ScrollBar, 234)
                events = Events()
                bar.SetScrollEvent(events)
                bar.SetPos(pos)
                self.assertEqual(thumbTop(bar), top)
                self.assertAlmostEqual(bar.GetPos(), readBack)
                self.assertEqual(events.calls, [()])

    def test_content_sized_thumb(self):
        cases = [
            # bar height, content height, thumb height, page size, step
            (234, 1000, 40, 153, 0.2 / 3.0),
            (234, 5000, 16, 177, 0.08 / 3.0),
            (234, 150, 200, -7, 1.0 / 3.0),
            (114, 1000, 12, 61, 0.5),
        ]
        for height, content, thumb, pageSize, step in cases:
            with self.subTest(height=height, content=content):
                bar = shownBar(ui.ScrollBar, height)
                bar.UpdateScrollbarLenght(content)
                self.assertEqual((bar.middleBar.GetHeight(), bar.pageSize), (thumb, pageSize))
                self.assertAlmostEqual(bar.GetScrollStep(), step)

    def test_page_of_153_gives_whole_pixel_positions(self):
        bar = shownBar(ui.ScrollBar, 234)
        bar.UpdateScrollbarLenght(1000)
        bar.SetPos(0.5)
        self.assertEqual(thumbTop(bar), 20 + 76)
        self.assertAlmostEqual(bar.GetPos(), 76 / 153)

    def test_middle_bar_size(self):
        bar = shownBar(ui.ScrollBar, 234)
        bar.SetMiddleBarSize(0.01)
        self.assertEqual((bar.middleBar.GetHeight(), bar.SCROLLBAR_MIDDLE_HEIGHT), (12, 12))
        bar.SetMiddleBarSize(1.0)
        self.assertEqual((bar.middleBar.GetHeight(), bar.pageSize), (200, -7))
        bar.SetPos(0.3)
        self.assertEqual(thumbTop(bar), 17 - 4)
        self.assertEqual(bar.GetPos(), 1.0)

    def test_buttons_and_wheel(self):
        bar = shownBar(ui.ScrollBar, 234, x=20, y=0)
        events = Events()
        bar.SetScrollEvent(events)
        fx.click(25, 5)
        self.assertEqual((bar.GetPos(), len(events.calls)), (0.0, 1), "a click at the top still fires")
        fx.click(25, 225)
        self.assertAlmostEqual(bar.GetPos(), 36 / 181)
        self.assertTrue(bar.OnMouseWheel(-1))
        self.assertAlmostEqual(bar.GetPos(), 45 / 181)
        self.assertTrue(bar.OnMouseWheel(3))
        self.assertAlmostEqual(bar.GetPos(), 35 / 181, msg="45 / 181 - 0.05 is cut to 35 pixels")
        self.assertFalse(bar.OnMouseWheel(0))
        self.assertEqual(len(events.calls), 4)

    def test_integer_step_below_four_leaves_the_wheel_still(self):
        bar = shownBar(ui.ScrollBar, 234)
        events = Events()
        bar.SetScrollEvent(events)
        bar.SetScrollStep(3)
        self.assertTrue(bar.OnMouseWheel(-1))
        self.assertEqual((bar.GetPos(), events.calls), (0.0, [()]))

    def test_click_on_the_track(self):
        bar = shownBar(ui.ScrollBar, 17 + 17 + 12 + 7 + 100, x=20)
        self.assertEqual(bar.pageSize, 100)
        # The thumb's half height is taken off: 30 - 17 - 12 / 2.
        fx.click(20 + 14, 30)
        self.assertAlmostEqual(bar.GetPos(), 0.07)
        self.assertEqual(thumbTop(bar), 27)
        bar.SetMiddleBarSize(0.3)
        fx.click(20 + 14, 100)
        self.assertEqual((bar.SCROLLBAR_MIDDLE_HEIGHT, bar.pageSize), (35, 77))
        self.assertEqual(thumbTop(bar), 20 + int(77 * ((100 - 17 - 17) / 77)))

    def test_drag_the_thumb(self):
        bar = shownBar(ui.ScrollBar, 234, x=20)
        events = Events()
        bar.SetScrollEvent(events)
        fx.press(25, 25)
        fx.move(25, 75)
        fx.release(25, 75)
        self.assertEqual(thumbTop(bar), 70)
        self.assertAlmostEqual(bar.GetPos(), 50 / 181)
        self.assertTrue(events.calls)
        fx.press(25, 75)
        fx.move(25, 400)
        fx.release(25, 400)
        self.assertEqual((thumbTop(bar), bar.GetPos()), (201, 1.0))

    def test_lock(self):
        bar = shownBar(ui.ScrollBar, 234)
        events = Events()
        bar.SetScrollEvent(events)
        bar.LockScroll()
        bar.SetPos(1.0)
        self.assertEqual((thumbTop(bar), bar.GetPos(), events.calls), (201, 0.0, []))
        bar.UnlockScroll()
        self.assertEqual(bar.GetPos(), 0.0)
        bar.OnMove()
        self.assertEqual((bar.GetPos(), events.calls), (1.0, [()]))

    def test_resizing_puts_the_thumb_back_at_the_top(self):
        bar = shownBar(ui.ScrollBar, 234)
        bar.SetPos(0.5)
        position = bar.GetPos()
        bar.SetScrollBarSize(200)
        self.assertEqual((thumbTop(bar), bar.GetPos()), (20, position))

    def test_thumb_filling_the_track_refuses_track_clicks(self):
        bar = shownBar(ui.ScrollBar, 17 + 17 + 12 + 7, x=20)
        events = Events()
        bar.SetScrollEvent(events)
        self.assertEqual(bar.pageSize, 0)
        bar.OnMove()
        bar.OnMouseLeftButtonDown()
        fx.click(20 + 14, 30)
        self.assertEqual((bar.GetPos(), events.calls), (0.0, []))

    def test_destroy(self):
        bar = shownBar(ui.ScrollBar, 234)
        events = Events()
        bar.SetScrollEvent(events)
        bar.Destroy()
        self.assertEqual((bar.middleBar, bar.upButton, bar.downButton), (None, None, None))
        bar.eventScroll()
        self.assertEqual(events.calls, [])

    def test_children_do_not_keep_the_bar(self):
        bar = shownBar(ui.ScrollBar, 234)
        alive = weakref.ref(bar)
        del bar
        gc.collect()
        self.assertIsNone(alive())


class ThinScrollBarTest(unittest.TestCase):
    def test_thin_bars(self):
        cases = [
            # class, button height, thumb height
            (ui.ThinScrollBar, 17, 20),
            (ui.SmallThinScrollBar, 11, 15),
        ]
        for cls, button, thumb in cases:
            with self.subTest(cls=cls.__name__):
                bar = shownBar(cls, 200)
                self.assertEqual((bar.TEMP_SPACE, cls.TEMP_SPACE, bar.MIDDLE_BAR_POS), (0, 7, 0))
                self.assertEqual((bar.SCROLLBAR_WIDTH, bar.SCROLLBAR_MIDDLE_HEIGHT),
                                 (17 if button == 17 else 11, thumb))
                self.assertFalse(hasattr(bar, "barSlot"))
                self.assertEqual(bar.pageSize, 200 - 2 * button - thumb)
                self.assertEqual(bar.middleBar.GetLocalPosition(), (0, button))
                bar.SetPos(1.0)
                self.assertEqual(thumbTop(bar), 200 - button - thumb)
                self.assertEqual(bar.GetPos(), 1.0)
                bar.SetPos(0.5)
                self.assertEqual(bar.middleBar.GetLocalPosition()[0], 0)

    def test_page_146(self):
        bar = shownBar(ui.ThinScrollBar, 200)
        self.assertEqual(bar.pageSize, 146)
        bar.SetPos(1.0)
        self.assertEqual(thumbTop(bar), 163)


class SlimScrollBarTest(unittest.TestCase):
    def tearDown(self):
        fx.moveAway()
        gc.collect()

    def test_new_bars(self):
        for cls in (ui.SlimScrollBar, ui.ScrollBarBrown):
            with self.subTest(cls=cls.__name__):
                bar = cls()
                self.assertEqual(bar.GetWindowName(), "NONAME_ScrollBar")
                self.assertEqual(bar.middleBar.GetWindowName(), "NONAME_ScrollBar_MiddleBar")
                self.assertEqual((bar.eventScroll, bar.eventArgs, bar.GetScrollStep(), bar.GetPos()),
                                 (None, None, 0.2, 0.0))
                self.assertEqual(bar.pageSize, 0 - 4 - 12)

    def test_five_piece_thumb(self):
        cases = [
            # height asked, height, middle, lower strip, bottom cap
            (12, 12, 3, 9, 9),
            (19, 19, 6, 12, 16),
            (4, 12, 3, 9, 9),
            (13, 13, 3, 9, 10),
        ]
        for cls in (ui.SlimScrollBar, ui.ScrollBarBrown):
            for asked, height, middle, strip, bottom in cases:
                with self.subTest(cls=cls.__name__, height=asked):
                    thumb = cls().middleBar
                    thumb.SetSize(asked)
                    self.assertEqual((thumb.GetWidth(), thumb.GetHeight()), (10, height))
                    self.assertEqual(thumb.middle.GetLocalPosition(), (0, middle))
                    self.assertEqual(thumb.bottomScale.GetLocalPosition(), (0, strip))
                    self.assertEqual(thumb.bottom.GetLocalPosition(), (0, bottom))
                    self.assertEqual(thumb.topScale.GetLocalPosition(), (0, 3))

    def test_geometry(self):
        for cls, width, left in ((ui.SlimScrollBar, 13, 1), (ui.ScrollBarBrown, 10, 2)):
            with self.subTest(cls=cls.__name__):
                bar = shownBar(cls, 120)
                self.assertEqual((bar.GetWidth(), bar.pageSize), (width, 120 - 4 - 12))
                self.assertEqual(bar.middleBar.GetLocalPosition(), (left, 2))
        brown = shownBar(ui.ScrollBarBrown, 120)
        self.assertEqual(brown.bottomImage.GetLocalPosition(), (0, 116))
        self.assertEqual(brown.middleImage.GetLocalPosition(), (0, 4))

    def test_set_pos_without_event(self):
        bar = shownBar(ui.SlimScrollBar, 120)
        events = Events()
        bar.SetScrollEvent(events)
        bar.SetPos(0.5, False)
        self.assertEqual((thumbTop(bar), bar.GetPos(), events.calls), (2 + 52, 0.0, []))
        bar.OnDown()
        self.assertEqual((bar.GetPos(), events.calls), (20 / 104, [()]), "a step from the old position")

    def test_scroll_event_arguments(self):
        bar = shownBar(ui.ScrollBarBrown, 120)
        events = Events()
        bar.SetScrollEvent(events, 3, 4)
        bar.SetPos(0.5)
        bar.SetScrollEvent(events)
        bar.OnUp()
        self.assertEqual(events.calls, [(3, 4), ()])

    def test_click_on_the_track_asks_for_the_clicked_fraction(self):
        for cls in (ui.SlimScrollBar, ui.ScrollBarBrown):
            with self.subTest(cls=cls.__name__):
                bar = shownBar(cls, 120, x=20)
                bar.SetMiddleBarSize(0.5)
                fx.click(20 + 5, 100)
                fx.moveAway()
                pageSize = bar.pageSize
                self.assertEqual(thumbTop(bar), 2 + int(pageSize * (100 / 120)))
                fx.click(20 + 5, 30)
                fx.moveAway()
                self.assertEqual(thumbTop(bar), 2 + int(pageSize * 0.25))
                self.assertAlmostEqual(bar.GetPos(), int(pageSize * 0.25) / pageSize)

    def test_brown_wheel_moves_a_quarter_step(self):
        bar = shownBar(ui.ScrollBarBrown, 120)
        self.assertTrue(bar.OnMouseWheel(-1))
        self.assertEqual(thumbTop(bar), 2 + int(104 * 0.05))
        self.assertFalse(bar.OnMouseWheel(0))
        self.assertFalse(hasattr(ui.SlimScrollBar, "OnMouseWheel") and
                         "OnMouseWheel" in ui.SlimScrollBar.__dict__)

    def test_destroy_silences_the_event(self):
        for cls in (ui.SlimScrollBar, ui.ScrollBarBrown):
            with self.subTest(cls=cls.__name__):
                bar = shownBar(cls, 120)
                events = Events()
                bar.SetScrollEvent(events, 1)
                bar.Destroy()
                self.assertEqual((bar.eventScroll, bar.eventArgs), (None, None))

    def test_lock_and_page_zero(self):
        bar = shownBar(ui.SlimScrollBar, 16)
        events = Events()
        bar.SetScrollEvent(events)
        self.assertEqual(bar.pageSize, 0)
        bar.SetPos(1.0)
        bar.LockScroll()
        bar.UnlockScroll()
        self.assertEqual((bar.GetPos(), events.calls), (0.0, []))

    def test_missing_track_picture_and_unsized_bar(self):
        class WithoutTrack(ui.SlimScrollBar):
            def CreateScrollBar(self):
                ui.SlimScrollBar.CreateScrollBar(self)
                self.middleImage = ui.ExpandedImageBox()

        bar = WithoutTrack()
        bar.SetScrollBarSize(100)
        self.assertEqual(bar.pageSize, 100 - 4 - 12)
        for cls in (ui.SlimScrollBar, ui.ScrollBarBrown):
            unsized = cls()
            unsized.OnMouseLeftButtonDown()
            self.assertEqual(unsized.GetPos(), 0.0)

    def test_slim_parent(self):
        parent = ui.Window()
        bar = ui.SlimScrollBar()
        bar.SetParent(parent)
        self.assertEqual(bar.GetParent(), bar.GetParentProxy())


class NewScrollBarTest(unittest.TestCase):
    def tearDown(self):
        fx.moveAway()
        gc.collect()

    def test_geometry(self):
        bar = shownBar(ui.NewScrollBar, 124)
        self.assertEqual((bar.GetWidth(), bar.pageSize, bar.SCROLLBAR_BUTTON_HEIGHT), (10, 81, 12))
        self.assertEqual(bar.middleBar.GetLocalPosition(), (0, 15))
        self.assertEqual(bar.barSlot.GetLocalPosition(), (0, 12))
        self.assertEqual(bar.middleBar.middle.GetLocalPosition(), (0, 0))
        bar.middleBar.SetSize(30)
        self.assertEqual((bar.middleBar.GetWidth(), bar.middleBar.GetHeight()), (10, 30))

    def test_small_page_scale(self):
        bar = shownBar(ui.NewScrollBar, 124)
        bar.SetMiddleBarSize(0.05)
        self.assertEqual((bar.SCROLLBAR_MIDDLE_HEIGHT, bar.middleBar.GetHeight(), bar.pageSize), (5, 12, 88))
        bar.SetPos(1.0)
        self.assertEqual(thumbTop(bar), 96)
        self.assertAlmostEqual(bar.GetPos(), (96 - 15) / 88)

    def test_steps_with_and_without_the_event(self):
        bar = shownBar(ui.NewScrollBar, 124)
        events = Events()
        bar.SetScrollEvent(events)
        bar.RunMouseWheel(0)
        self.assertAlmostEqual(bar.GetPos(), int(81 * 0.2) / 81)
        bar.SetEvnetFuncCall(False)
        bar.OnDown()
        self.assertAlmostEqual(bar.GetPos(), int(81 * (int(81 * 0.2) / 81 + 0.2)) / 81)
        bar.RunMouseWheel(2)
        self.assertEqual(len(events.calls), 1)
        bar.SetPos(0.3, False)
        self.assertAlmostEqual(bar.GetPos(), int(81 * 0.3) / 81)
        bar.SetPos(0.3)
        self.assertEqual(len(events.calls), 2)
        bar.Destroy()
        self.assertEqual((bar.middleBar, bar.eventFuncCall), (None, True))
        bar.eventScroll()
        self.assertEqual(len(events.calls), 2)

    def test_click_and_zero_page(self):
        bar = shownBar(ui.NewScrollBar, 124, x=20)
        events = Events()
        bar.SetScrollEvent(events)
        fx.click(20 + 5, 60)
        self.assertEqual(thumbTop(bar), 15 + int(81 * ((60 - 12 - 6) / 81)))
        self.assertEqual(len(events.calls), 1)
        flat = shownBar(ui.NewScrollBar, 24 + 12 + 7, x=60)
        self.assertEqual(flat.pageSize, 0)
        flat.OnMouseLeftButtonDown()
        self.assertEqual(flat.GetPos(), 0.0)

    def test_make_new_scroll_bar(self):
        parent = ui.Window()
        bar = ui.MakeNewScrollBar(parent, 4, 6, 124)
        self.assertTrue(bar.IsShow())
        self.assertEqual((bar.GetLocalPosition(), bar.GetHeight()), ((4, 6), 124))


if __name__ == "__main__":
    unittest.main()
