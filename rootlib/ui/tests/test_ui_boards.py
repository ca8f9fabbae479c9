"""The frame widgets of ui over the real window manager: boards, title bars, boards with a
title bar, thin boards, round-cornered thin boards, horizontal bars and the login board; and a
picture of a board with a title bar and a scroll bar beside a thin board, compared with the one
kept here.

To make the kept picture anew after a deliberate change of the drawing, run this test with
CLIENT_UPDATE_PICTURES=1; it then writes the picture instead of comparing."""
import gc
import os
import unittest

import app
import grp
import controlfixture as fx
from uifixture import ui, localeInfo, overridden, freshUi, workingFolder
import picturefixture as pf
from test_ui_scrollbars import picture, subPicture, PUBLIC

WIDTH, HEIGHT = 240, 160
PICTURE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "pictures", "boards.png")
CHANNEL_TOLERANCE = 12
PATTERN = "d:/quor vuva/ui/pattern/"


def setUpModule():
    global _locale
    _locale = overridden(localeInfo, UI_CLOSE="Close", IsARABIC=lambda: False)
    _locale.__enter__()
    fx.startDevice(WIDTH, HEIGHT)
    # The resource manager looks names up in lower case.
    os.makedirs(PATTERN, exist_ok=True)
    pieces = {"LeftTop": fx.RED, "LeftBottom": fx.GREEN, "RightTop": fx.BLUE, "RightBottom": fx.YELLOW}
    for name, colour in pieces.items():
        fx.framedPicture((PATTERN + "Board_Corner_%s.tga" % name).lower(), 32, 32, colour, fx.WHITE)
        fx.framedPicture((PATTERN + "ThinBoard_Corner_%s.tga" % name).lower(), 16, 16, colour, fx.WHITE)
    for name, size in {"Left": (32, 128), "Right": (32, 128), "Top": (128, 32), "Bottom": (128, 32)}.items():
        fx.halvesPicture((PATTERN + "Board_Line_%s.tga" % name).lower(), size[0], size[1], fx.CYAN, fx.BLUE)
    for name in ("Left", "Right", "Top", "Bottom"):
        fx.halvesPicture((PATTERN + "ThinBoard_Line_%s.tga" % name).lower(), 16, 16, fx.WHITE, fx.GREY)
    fx.writePicture((PATTERN + "Board_Base.tga").lower(), 128, 128,
                    lambda x, y: fx.GREY if (x // 16 + y // 16) % 2 else fx.BLACK)
    fx.framedPicture(PATTERN + "titlebar_left.tga", 32, 23, fx.RED, fx.YELLOW)
    fx.halvesPicture(PATTERN + "titlebar_center.tga", 32, 23, fx.RED, 0xFFC00000)
    fx.framedPicture(PATTERN + "titlebar_right.tga", 32, 23, fx.RED, fx.YELLOW)
    fx.framedPicture(PATTERN + "titlebar_right_02.tga", 32, 23, fx.BLUE, fx.YELLOW)
    fx.framedPicture("close.tga", 16, 16, fx.WHITE, fx.BLACK)
    for kind in ("up", "down"):
        for state in (1, 2, 3):
            subPicture(PUBLIC + "scrollbar_%s_button_0%d.sub" % (kind, state), 17, 17, fx.WHITE)
    for name in ("ScrollBar_Top", "ScrollBar_Bottom", "ScrollBar_Middle"):
        picture(PATTERN + name + ".tga", 10, 4, fx.YELLOW)


def tearDownModule():
    gc.collect()
    fx.stopDevice()
    _locale.__exit__(None, None, None)


def position(window):
    return tuple(window.GetLocalPosition())


def size(window):
    return (window.GetWidth(), window.GetHeight())


def recordRects(images):
    """Makes each image box keep the rendering rectangles it is given."""
    for image in images:
        image.rects = []

        def record(left, top, right, bottom, image=image, through=image.SetRenderingRect):
            image.rects.append((left, top, right, bottom))
            through(left, top, right, bottom)
        image.SetRenderingRect = record


class FlagRecorder:
    def __init__(self):
        self.flags = []

    def __enter__(self):
        recorder = self
        original = ui.Window.AddFlag

        def AddFlag(window, style):
            recorder.flags.append((type(window).__name__, style))
            original(window, style)
        self.override = overridden(ui.Window, AddFlag=AddFlag)
        self.override.__enter__()
        return self

    def __exit__(self, *error):
        self.override.__exit__(*error)


class BoardTest(unittest.TestCase):
    def test_layout_for_a_size(self):
        board = ui.Board()
        recordRects(board.Lines + [board.Base])
        board.SetSize(300, 200)
        self.assertEqual(size(board), (300, 200))
        self.assertEqual([position(c) for c in board.Corners], [(0, 0), (0, 168), (268, 0), (268, 168)])
        self.assertEqual([position(line) for line in board.Lines], [(0, 32), (268, 32), (32, 0), (32, 168)])
        self.assertEqual([line.rects for line in board.Lines],
                         [[(0, 0, 0, 0.0625)], [(0, 0, 0, 0.0625)], [(0, 0, 0.84375, 0)], [(0, 0, 0.84375, 0)]])
        self.assertEqual(board.Base.rects, [(0, 0, 0.84375, 0.0625)])
        self.assertEqual(position(board.Base), (32, 32))

    def test_sizes_are_clamped_per_axis(self):
        cases = [((10, 10), (64, 64), -1.0, -1.0), ((192, 192), (192, 192),
                                                    0.0, 0.0), ((20, 300), (64, 300), -1.0, 0.84375)]
        for asked, clamped, horizontal, vertical in cases:
            with self.subTest(asked=asked):
                board = ui.Board()
                recordRects([board.Base])
                board.SetSize(*asked)
                self.assertEqual(size(board), clamped)
                self.assertEqual(board.Base.rects, [(0, 0, horizontal, vertical)])

    def test_unsized_board_and_board_without_base(self):
        board = ui.Board()
        self.assertEqual([position(c) for c in board.Corners], [(0, 0)] * 4)
        self.assertEqual((position(board.Lines[board.L]), position(board.Lines[board.T])), ((0, 32), (32, 0)))
        board.Base = None
        board.SetSize(100, 100)
        self.assertEqual(position(board.Corners[board.RB]), (68, 68))

    def test_every_piece_lets_the_mouse_through(self):
        with FlagRecorder() as recorder:
            ui.Board()
        self.assertEqual(recorder.flags, [("ExpandedImageBox", "not_pick")] * 9)


class TitleBarTest(unittest.TestCase):
    def make(self, width):
        bar = ui.TitleBar()
        bar.MakeTitleBar(width, "any colour")
        return bar

    def test_layout_for_a_width(self):
        for width, built, fraction, right in ((0, 64, -1.0, 32), (200, 200, 3.25, 168)):
            with self.subTest(width=width):
                bar = self.make(width)
                recordRects([bar.imgCenter])
                bar.SetWidth(built)
                self.assertEqual(size(bar), (built, 23))
                self.assertEqual(bar.imgCenter.rects, [(0.0, 0.0, fraction, 0.0)])
                self.assertEqual([position(i) for i in (bar.imgLeft, bar.imgCenter, bar.imgRight)],
                                 [(0, 0), (32, 0), (right, 0)])
                self.assertEqual(position(bar.btnClose), (built - bar.btnClose.GetWidth() - 3, 3))
                self.assertEqual(bar.btnClose.ToolTipText.GetText(), "Close")
                self.assertEqual(position(bar.btnClose.ToolTipText)[1], -23)

    def test_a_sixteen_pixel_close_button(self):
        bar = self.make(200)
        bar.btnClose.SetUpVisual("close.tga")
        bar.SetWidth(200)
        self.assertEqual(position(bar.btnClose), (181, 3))

    def test_set_width_is_not_clamped(self):
        bar = self.make(100)
        recordRects([bar.imgCenter])
        bar.SetWidth(40)
        self.assertEqual(size(bar), (40, 23))
        self.assertEqual(bar.imgCenter.rects, [(0.0, 0.0, -1.75, 0.0)])

    def test_close_button_hide_replaces_the_end_piece(self):
        for isArabic, piece, name in ((False, "imgRight", PATTERN + "titlebar_right_02.tga"),
                                      (True, "imgLeft", PATTERN + "titlebar_left.tga")):
            with self.subTest(arabic=isArabic), overridden(localeInfo, IsARABIC=lambda: isArabic):
                bar = self.make(150)
                self.assertEqual(position(bar.btnClose)[0] == 3, isArabic)
                bar.CloseButtonHide()
                self.assertEqual(getattr(bar, piece).name, name)
                self.assertFalse(bar.btnClose.IsShow())
        with overridden(localeInfo, IsARABIC=lambda: True):
            bar = self.make(300)
            self.assertEqual(bar.imgLeft.name, "locale/ae/ui/pattern/titlebar_left.tga")
            bar.SetWidth(90)
            self.assertEqual(position(bar.btnClose), (3, 3))

    def test_methods_need_make_title_bar(self):
        with self.assertRaises(AttributeError):
            ui.TitleBar().SetWidth(100)


class BoardWithTitleBarTest(unittest.TestCase):
    def test_title_bar_follows_the_width(self):
        board = ui.BoardWithTitleBar()
        self.assertEqual((position(board.titleBar), board.titleBar.GetWidth()), ((8, 8), 64))
        for asked, boardSize, barWidth in (((300, 200), (300, 200), 284), ((40, 40), (64, 64), 24)):
            with self.subTest(asked=asked):
                board.SetSize(*asked)
                self.assertEqual(size(board), boardSize)
                self.assertEqual(board.titleBar.GetWidth(), barWidth)

    def test_title_is_centred_on_the_bar(self):
        board = ui.BoardWithTitleBar()
        board.SetTitleName("Inventory")
        board.SetSize(300, 200)
        board.SetTitleColor(fx.RED)
        left, top = board.titleName.GetGlobalPosition()
        barLeft = board.titleBar.GetGlobalPosition()[0]
        self.assertEqual(board.titleName.GetText(), "Inventory")
        self.assertEqual(left, barLeft + 284 // 2)
        self.assertEqual(position(board.titleName), (0, 3))

    def test_close_button_hides_the_board_until_replaced(self):
        board = ui.BoardWithTitleBar()
        board.titleBar.btnClose.SetUpVisual("close.tga")
        board.titleBar.btnClose.SetOverVisual("close.tga")
        board.titleBar.btnClose.SetDownVisual("close.tga")
        board.SetSize(200, 100)
        board.SetPosition(10, 10)
        board.Show()
        x, y = board.titleBar.btnClose.GetGlobalPosition()
        fx.click(x + 4, y + 4)
        self.assertFalse(board.IsShow())
        calls = []
        board.SetCloseEvent(lambda: calls.append("closed"))
        board.Show()
        fx.click(x + 4, y + 4)
        fx.moveAway()
        self.assertEqual(calls, ["closed"])
        self.assertTrue(board.IsShow())

    def test_finaliser_drops_the_parts(self):
        board = ui.BoardWithTitleBar()
        board.__del__()
        self.assertEqual((board.titleBar, board.titleName), (None, None))


class ThinBoardTest(unittest.TestCase):
    def test_construction(self):
        with FlagRecorder() as recorder:
            board = ui.ThinBoard()
        self.assertFalse(board.IsShow())
        self.assertEqual((position(board.Lines[board.L]), position(board.Lines[board.T]), position(board.Base)),
                         ((0, 16), (16, 0), (16, 16)))
        self.assertEqual(len(board.Deco), 4 if ui.CERCEVE_YENI else 0)
        frame = [("ExpandedImageBox", "attach"), ("ExpandedImageBox", "not_pick")] * 8
        deco = [("ExpandedImageBox", "not_pick")] * len(board.Deco)
        self.assertEqual(recorder.flags, frame + [("Bar", "attach"), ("Bar", "not_pick")] + deco)
        self.assertEqual(ui.ThinBoard.BOARD_COLOR, grp.GenerateColor(0.0, 0.0, 0.0, 0.45))
        self.assertEqual((ui.ThinBoard.BOARD_COLOR >> 24) & 0xFF, 114)

    def test_layout_for_a_size(self):
        cases = [((200, 100), (200, 100), 9.5, 3.25), ((10, 10), (32, 32), -1.0, -1.0), ((32, 48), (32, 48), -1.0, 0.0)]
        for asked, built, horizontal, vertical in cases:
            with self.subTest(asked=asked):
                board = ui.ThinBoard()
                recordRects(board.Lines)
                board.SetSize(*asked)
                width, height = built
                self.assertEqual(size(board), built)
                self.assertEqual([position(c) for c in board.Corners],
                                 [(0, 0), (0, height - 16), (width - 16, 0), (width - 16, height - 16)])
                self.assertEqual([position(line) for line in board.Lines],
                                 [(0, 16), (width - 16, 16), (16, 0), (16, height - 16)])
                self.assertEqual([line.rects[-1] for line in board.Lines],
                                 [(0, 0, 0, vertical)] * 2 + [(0, 0, horizontal, 0)] * 2)
                self.assertEqual(size(board.Base), (width - 32, height - 32))

    def test_decorations_follow_their_corners(self):
        board = ui.ThinBoard()
        if not board.Deco:
            self.skipTest("the old frame style is configured")
        board.SetPosition(0, 0)
        board.SetSize(200, 100)
        offsets = [(board.LT, -7, -7), (board.LB, -7, -5), (board.RB, -7, -5), (board.RT, -7, -7)]
        for deco, (corner, x, y) in zip(board.Deco, offsets):
            self.assertEqual(position(deco), (x, y))
            cornerX, cornerY = board.Corners[corner].GetGlobalPosition()
            self.assertEqual(deco.GetGlobalPosition(), (cornerX + x, cornerY + y))

    def test_frame_style_file(self):
        for text, decorated in ((" ESKI \n", False), ("yeni", True), (None, True)):
            files = {"Data/cerceve_stili.cfg": text} if text is not None else {}
            with self.subTest(text=text), workingFolder(files), freshUi() as fresh:
                self.assertEqual(fresh.CERCEVE_YENI, decorated)
                board = fresh.ThinBoard()
                board.SetSize(50, 50)
                self.assertEqual(len(board.Deco), 4 if decorated else 0)
                del board
                gc.collect()

    @unittest.skipUnless(app.QEL_ENABLE_SEND_TARGET_INFO, "corner and edge hiding is switched off")
    def test_hidden_pieces_stay_hidden_through_resizes(self):
        board = ui.ThinBoard()
        board.SetSize(100, 100)
        board.HideCorners(board.LB)
        board.HideLine(board.T)
        board.SetSize(120, 80)
        self.assertFalse(board.Corners[board.LB].IsShow())
        self.assertFalse(board.Lines[board.T].IsShow())
        self.assertEqual(position(board.Corners[board.LB]), (0, 64))
        if board.Deco:
            self.assertEqual(position(board.Deco[1]), (-7, -5))
        board.ShowCorner(board.LB)
        board.ShowLine(board.T)
        self.assertTrue(board.Corners[board.LB].IsShow() and board.Lines[board.T].IsShow())
        with self.assertRaises(IndexError):
            board.HideCorners(4)

    def test_alpha_and_internal_pieces(self):
        board = ui.ThinBoard()
        colours = []
        through = board.Base.SetColor
        board.Base.SetColor = lambda colour: (colours.append(colour), through(colour))
        board.SetAlpha(1.0)
        board.SetAlpha(0.0)
        self.assertEqual([(colour >> 24) & 0xFF for colour in colours], [0xFF, 0])
        self.assertEqual([colour & 0xFFFFFF for colour in colours], [0, 0])
        board.Show()
        board.HideInternal()
        pieces = board.Deco + [board.Base] + board.Lines + board.Corners
        self.assertFalse(any(piece.IsShow() for piece in pieces))
        self.assertTrue(board.IsShow())
        board.ShowInternal()
        self.assertTrue(all(piece.IsShow() for piece in pieces))


class ThinBoardCircleTest(unittest.TestCase):
    def test_layout_for_a_size(self):
        board = ui.ThinBoardCircle()
        recordRects(board.Lines)
        board.SetSize(100, 30)
        self.assertEqual([position(c) for c in board.Corners], [(0, 0), (0, 26), (96, 0), (96, 26)])
        self.assertEqual((position(board.Lines[board.R]), position(board.Lines[board.B])), ((96, 4), (4, 26)))
        self.assertEqual([line.rects for line in board.Lines],
                         [[(0, 0, 0, 4.5)], [(0, 0, 0, 4.5)], [(0, 0, 22.0, 0)], [(0, 0, 22.0, 0)]])
        self.assertEqual(size(board.Base), (92, 22))
        board.SetSize(5, 3)
        self.assertEqual((size(board), size(board.Base)), ((8, 8), (0, 0)))
        self.assertEqual(board.Lines[board.L].rects[-1], (0, 0, 0, -1.0))

    def test_caption_and_bonus_id(self):
        board = ui.ThinBoardCircle()
        self.assertEqual((board.GetText(), board.GetBonusId()), ("", None))
        board.SetSize(100, 30)
        board.SetText("one")
        caption = board.ButtonText
        board.SetText("two")
        self.assertIs(board.ButtonText, caption)
        self.assertEqual(board.GetText(), "two")
        self.assertEqual(position(caption), (50, 15))
        board.SetSize(200, 30)
        self.assertEqual(position(caption), (50, 15))
        for bonus, answer in ((7, 7), (0, None)):
            board.SetBonusId(bonus)
            self.assertEqual(board.GetBonusId(), answer)
        board.Show()
        board.HideInternal()
        self.assertTrue(caption.IsShow() and board.IsShow())
        self.assertFalse(any(piece.IsShow() for piece in [board.Base] + board.Lines + board.Corners))
        board.ShowInternal()
        self.assertTrue(all(piece.IsShow() for piece in [board.Base] + board.Lines + board.Corners))


class HorizontalBarTest(unittest.TestCase):
    def test_create_and_set_width(self):
        bar = ui.HorizontalBar()
        with self.assertRaises(AttributeError):
            bar.SetWidth(80)
        bar.Create(50)
        self.assertEqual(size(bar), (96, 17))
        self.assertEqual([position(i) for i in (bar.imgLeft, bar.imgCenter, bar.imgRight)], [(0, 0), (32, 0), (64, 0)])
        recordRects([bar.imgCenter])
        bar.SetWidth(80)
        self.assertEqual((size(bar), position(bar.imgRight)), ((80, 17), (48, 0)))
        self.assertEqual(bar.imgCenter.rects, [(0.0, 0.0, -0.5, 0.0)])


class LoginBoardTest(unittest.TestCase):
    def test_layout_for_a_size(self):
        board = ui.girisBoardINLogin()
        recordRects(board.Lines)
        board.SetSize(98, 56)
        self.assertEqual([position(c) for c in board.Corners], [(0, 0), (0, 49), (91, 0), (91, 49)])
        self.assertEqual((position(board.Lines[board.R]), position(board.Lines[board.B])), ((91, 7), (7, 49)))
        self.assertEqual([line.rects[-1] for line in board.Lines],
                         [(0, 0, 0, 5.0), (0, 0, 0, 5.0), (0, 0, 11.0, 0), (0, 0, 11.0, 0)])
        self.assertEqual((size(board.Base), position(board.Base)), ((84, 42), (7, 7)))
        self.assertEqual((ui.girisBoardINLogin.BOARD_COLOR >> 24) & 0xFF, 130)

    def test_background_follows_the_size_asked_for(self):
        board = ui.girisBoardINLogin()
        recordRects(board.Lines)
        board.SetSize(10, 10)
        self.assertEqual(size(board), (14, 14))
        self.assertEqual(board.Lines[board.T].rects[-1], (0, 0, -1.0, 0))
        self.assertEqual(size(board.Base), (-4, -4))
        board.Show()
        fx.frame()


class PictureTest(unittest.TestCase):
    def setUp(self):
        self.board = ui.BoardWithTitleBar()
        self.board.SetPosition(4, 4)
        self.board.SetSize(150, 140)
        self.board.SetTitleName("Board")
        self.board.titleBar.btnClose.SetUpVisual("close.tga")
        self.board.titleBar.SetWidth(134)
        self.board.Show()
        # A scroll bar inside the board, under the title bar, as list windows place theirs.
        self.bar = ui.ScrollBar()
        self.bar.SetParent(self.board)
        self.bar.SetPosition(101, 32)
        self.bar.SetScrollBarSize(96)
        self.bar.SetMiddleBarSize(0.4)
        self.bar.SetPos(0.5)
        self.bar.Show()
        self.thin = ui.ThinBoard()
        self.thin.SetPosition(164, 20)
        self.thin.SetSize(68, 100)
        self.thin.Show()

    def tearDown(self):
        self.board = self.bar = self.thin = None
        gc.collect()

    def picture(self):
        return pf.screenRows(WIDTH, HEIGHT)

    def test_board_with_title_bar_and_scroll_bar_beside_a_thin_board(self):
        fx.moveAway()
        fx.frame()
        actual = self.picture()
        pf.assertPicture(self, PICTURE, actual)


if __name__ == "__main__":
    unittest.main()
