"""The quest dialog: its layout per skin, the answers, pages, keys and text input driven by
scripts through the real event runner, the closing sequence, the fade cover and the letterbox."""
import unittest

import app
import event
import ime
import imetest
import wndMgr

import sysdialogfixture as sx
from sysdialogfixture import overridden
from gamefixture import recordedEngineModule
import gamedatafixture as gd

import uiquest


def setUpModule():
    sx.startDevice()


def tearDownModule():
    sx.stopDevice()


class Net(object):
    def __init__(self):
        self.inputs = []

    def SendQuestInputStringPacket(self, text):
        self.inputs.append(text)


class Dbg(object):
    def __init__(self):
        self.errors = []

    def TraceError(self, text):
        self.errors.append(text)


class Screen(object):
    """The window manager with another screen size."""

    def __init__(self, width, height):
        self.width = width
        self.height = height

    def GetScreenWidth(self):
        return self.width

    def GetScreenHeight(self):
        return self.height

    def __getattr__(self, name):
        return getattr(wndMgr, name)


class Clock(object):
    def __init__(self):
        self.now = 100.0

    def perf_counter(self):
        return self.now


def resetShared():
    if hasattr(uiquest.QuestDialog, "QuestCurtain"):
        del uiquest.QuestDialog.QuestCurtain
    uiquest.QuestCurtain.OnDoneEventList = []
    uiquest.entire_questbutton_number = 0
    uiquest.cur_questpage_number = 1
    uiquest.entire_questpage_number = 1


def failingLoad(*args):
    raise RuntimeError("no such picture")


def buttonText(button):
    return button.ButtonText.GetText()


class QuestDialogTest(unittest.TestCase):
    def setUp(self):
        resetShared()
        self.net = Net()
        self.dbg = Dbg()
        self.context = overridden(uiquest, net=self.net, dbg=self.dbg)
        self.context.__enter__()
        self.pictures = sx.pictures()
        self.pictures.__enter__()
        self.events = recordedEngineModule(uiquest, "event")
        self.event = self.events.__enter__()
        self.dialogs = []

    def tearDown(self):
        for dialog in self.dialogs:
            if dialog.descIndex is not None:
                dialog.CloseSelf()
            dialog.Destroy()
        self.dialogs = []
        self.events.__exit__(None, None, None)
        self.pictures.__exit__(None, None, None)
        self.context.__exit__(None, None, None)
        resetShared()

    def open(self, skin=1, script="hello"):
        index = event.RegisterEventSetFromString(script)
        self.assertGreaterEqual(index, 0)
        dialog = uiquest.QuestDialog(skin, index)
        dialog.Show()
        self.dialogs.append(dialog)
        return dialog

    def answers(self):
        return self.event.called("SelectAnswer")

    def test_each_skin_loads_its_frame_and_line_length(self):
        for skin, boardShown, lineLength in ((1, True, 60), (3, True, 36), (5, False, 60), (0, None, 60)):
            with self.subTest(skin=skin):
                dialog = self.open(skin)
                self.assertEqual(self.event.called("SetRestrictedCount")[-1], (dialog.descIndex, lineLength))
                if boardShown is None:
                    self.assertIsNone(dialog.board)
                    continue
                self.assertEqual((dialog.GetWidth(), dialog.GetHeight()), (800, 450))
                (bx, by), (dx, dy) = dialog.board.GetGlobalPosition(), dialog.GetGlobalPosition()
                self.assertEqual((bx - dx, by - dy), (225, 75))
                self.assertEqual((dialog.board.GetWidth(), dialog.board.GetHeight()), (350, 300))
                self.assertEqual(bool(dialog.board.IsShow()), boardShown)
        self.assertEqual(self.dbg.errors, [])

    def test_the_letterbox_height_follows_the_screen(self):
        for (width, height), barHeight in (((1024, 768), 96), ((1920, 1080), 0), ((1366, 768), 0),
                                           ((2560, 1080), 50), ((1280, 1024), 152)):
            with self.subTest(width=width, height=height), overridden(uiquest, wndMgr=Screen(width, height)):
                self.open(0)
                self.assertEqual(uiquest.QuestCurtain.BarHeight, barHeight)

    def test_the_text_follows_the_board_each_frame(self):
        dialog = self.open(1)
        dialog.OnUpdate()
        bx, by = dialog.board.GetGlobalPosition()
        self.assertIn((dialog.descIndex, bx + 20, -by - 20), self.event.called("UpdateEventSet"))
        self.assertIn((dialog.descIndex, 310), self.event.called("SetEventSetWidth"))
        cinema = self.open(5)
        cinema.OnUpdate()
        self.assertIn((cinema.descIndex, 50, -(600 - 44)), self.event.called("UpdateEventSet"))
        offset = self.open(3)
        offset.SetEventSetPosition(4, 5)
        offset.AdjustEventSetPosition(1, 1)
        offset.OnUpdate()
        bx, by = offset.board.GetGlobalPosition()
        self.assertIn((offset.descIndex, bx + 25, -by - 26), self.event.called("UpdateEventSet"))

    def test_a_question_from_the_script_makes_a_column_of_answers(self):
        dialog = self.open(1, "[QUESTION a;Yes|b;No|c;Maybe]")
        event.AllProcessEventSet(dialog.descIndex)
        self.assertEqual([buttonText(b) for b in dialog.btnAnswer], ["Yes", "No", "Maybe"])
        lines = event.GetLineCount(dialog.descIndex)
        firstY = dialog.btnAnswer[0].GetLocalPosition()[1]
        self.assertEqual([tuple(b.GetLocalPosition()) for b in dialog.btnAnswer],
                         [(75, firstY), (75, firstY + 32), (75, firstY + 64)])
        self.assertTrue(all(b.IsShow() for b in dialog.btnAnswer))
        self.assertFalse(dialog.nextbutton.IsShow())
        self.assertEqual(uiquest.entire_questbutton_number, 3)
        self.assertGreaterEqual(lines, 0)

    def test_keys_move_the_focus_around_and_return_answers(self):
        dialog = self.open(1, "[QUESTION a;Yes|b;No|c;Maybe]")
        index = dialog.descIndex
        event.AllProcessEventSet(index)
        buttons = list(dialog.btnAnswer)
        self.assertTrue(dialog.OnKeyDown(app.DIK_UP))
        self.assertEqual(dialog.focusIndex, 2)
        self.assertEqual(buttons[2].state, uiquest.BarButton.OVER)
        self.assertTrue(dialog.OnKeyDown(app.DIK_DOWN))
        self.assertEqual((dialog.focusIndex, buttons[2].state, buttons[0].state),
                         (0, uiquest.BarButton.UP, uiquest.BarButton.OVER))
        self.assertTrue(dialog.OnKeyDown(app.DIK_A))
        self.assertEqual(dialog.focusIndex, 0)
        dialog.OnKeyDown(app.DIK_DOWN)
        dialog.OnKeyDown(app.DIK_RETURN)
        self.assertEqual(self.answers(), [(index, 1)])
        self.assertIsNone(dialog.descIndex)
        self.assertEqual(dialog.focusIndex, 0)

    def test_answers_beyond_eleven_go_on_further_pages(self):
        dialog = self.open(1)
        dialog.MakeQuestion(23)
        for i in range(23):
            dialog.AppendQuestion("answer %d" % i, i)
        self.assertEqual(uiquest.entire_questpage_number, 3)
        shown = lambda: [i for i, b in enumerate(dialog.btnAnswer) if b.IsShow()]  # noqa: E731
        self.assertEqual(shown(), list(range(11)))
        self.assertEqual((dialog.prevbutton.IsShow(), dialog.nextbutton.IsShow()), (False, True))
        self.assertEqual(dialog.board.GetHeight(), 364)
        dialog.nextbutton.CallEvent()
        self.assertEqual(shown(), list(range(11, 22)))
        self.assertEqual((dialog.prevbutton.IsShow(), dialog.nextbutton.IsShow()), (True, True))
        dialog.nextbutton.CallEvent()
        self.assertEqual(shown(), [22])
        self.assertEqual(dialog.btnAnswer[22].GetLocalPosition(), dialog.btnAnswer[0].GetLocalPosition())
        self.assertEqual((dialog.prevbutton.IsShow(), dialog.nextbutton.IsShow()), (True, False))
        dialog.prevbutton.CallEvent()
        dialog.prevbutton.CallEvent()
        self.assertEqual(shown(), list(range(11)))

    def test_the_board_grows_for_ten_answers(self):
        dialog = self.open(1)
        for count, height in ((9, 300), (10, 364), (30, 364)):
            dialog.AdjustWindowSize(count)
            self.assertEqual((dialog.board.GetWidth(), dialog.board.GetHeight()), (350, height))

    def test_side_by_side_answers_of_skin_three(self):
        dialog = self.open(3)
        dialog.MakeQuestion(2)
        x0, y0 = dialog.btnAnswer[0].GetLocalPosition()
        x1, y1 = dialog.btnAnswer[1].GetLocalPosition()
        self.assertEqual((x0, x1 - x0, y1 - y0), (175 - 112, 112, 0))
        self.assertEqual(dialog.btnAnswer[0].GetWidth(), 106)
        self.assertEqual(dialog.btnAnswer[0].colortable, (0x50000000, 0x50404040, 0x50606060))

    def test_the_bottom_button_kinds(self):
        # (script, key or click, answers sent, curtain mode after closing)
        for script, sent, curtainMode in (("[NEXT]", [254], 0), ("[CONFIRM_WAIT timeout;10]", [254], -1),
                                          ("[DONE]", [], -1)):
            for use in ("key", "click"):
                with self.subTest(script=script, use=use):
                    self.event.calls.clear()
                    dialog = self.open(1, script)
                    index = dialog.descIndex
                    event.AllProcessEventSet(index)
                    self.assertIsNotNone(dialog.btnNext)
                    if use == "key":
                        self.assertTrue(dialog.OnKeyDown(app.DIK_RETURN))
                    else:
                        dialog.btnNext.CallEvent()
                    self.assertEqual(self.answers(), [(index, s) for s in sent])
                    self.assertIsNone(dialog.descIndex)
                    self.assertEqual(uiquest.QuestDialog.QuestCurtain.CurtainMode, curtainMode)

    def test_a_bottom_button_sits_under_the_text_and_another_kind_does_nothing(self):
        dialog = self.open(1)
        index = dialog.descIndex
        dialog.SetEventSetPosition(4, 6)
        event.AddEventSetLocalYPosition(index, 21)
        dialog.MakeNextButton(7)
        button = dialog.btnNext
        self.assertEqual(dialog.nextButtonType, 7)
        self.assertEqual(tuple(button.GetLocalPosition()), (4 + 175 - 50, 6 + event.GetEventSetLocalYPosition(index)))
        self.assertEqual((button.GetWidth(), button.GetHeight(), bool(button.IsShow())), (100, 26, True))
        self.assertFalse(button.GetText())
        button.CallEvent()
        self.assertEqual(self.answers(), [])
        self.assertEqual(dialog.descIndex, index)

    def test_the_text_input_sits_on_the_board_and_takes_thirty_characters(self):
        dialog = self.open(1, "[INPUT]")
        index = dialog.descIndex
        event.AllProcessEventSet(index)
        slot, line = dialog.editSlot, dialog.editLine
        centred = slot.GetGlobalPosition()[0] - dialog.board.GetGlobalPosition()[0]
        self.assertEqual((slot.GetWidth(), slot.GetHeight(), centred), (200, 18, 75))
        self.assertEqual(tuple(line.GetLocalPosition()), (3, 3))
        self.assertEqual(dialog.btnNext.GetLocalPosition()[1], slot.GetLocalPosition()[1] + 35)
        self.assertTrue(line.IsFocus())
        ime.Enable()
        try:
            ime.SetText("")
            imetest.Type("x" * 40)
            dialog.OnIMEUpdate()
            self.assertEqual(line.GetText(), "x" * 30)
        finally:
            ime.SetText("")
            ime.Disable()

    def test_done_keeps_a_skinned_dialog_open_until_ok(self):
        dialog = self.open(1, "[DONE]")
        event.AllProcessEventSet(dialog.descIndex)
        self.assertIsNotNone(dialog.descIndex)
        self.assertEqual(dialog.nextButtonType, event.BUTTON_TYPE_DONE)
        dialog.OnKeyDown(app.DIK_RETURN)
        self.assertEqual(self.answers(), [])
        self.assertIsNone(dialog.descIndex)
        self.assertEqual(uiquest.QuestDialog.QuestCurtain.CurtainMode, -1)
        plain = self.open(0, "[DONE]")
        event.AllProcessEventSet(plain.descIndex)
        self.assertIsNone(plain.descIndex)

    def test_the_curtain_follows_the_dialogs(self):
        skinned = self.open(1)
        curtain = uiquest.QuestDialog.QuestCurtain
        self.assertEqual((curtain.CurtainMode, skinned.nextCurtainMode), (1, 0))
        self.assertTrue(curtain.IsShow())
        plain = self.open(0)
        self.assertIs(uiquest.QuestDialog.QuestCurtain, curtain, "one curtain for every dialog")
        self.assertEqual((curtain.CurtainMode, plain.nextCurtainMode), (-1, -1))
        skinned.CloseSelf()
        self.assertEqual(curtain.CurtainMode, 0)
        cancelled = self.open(1)
        cancelled.OnCancel()
        self.assertEqual(curtain.CurtainMode, -1)

    def test_escape_with_answers_sends_the_last_answer(self):
        # No question since the start leaves the shared count at 0, so the answer is -1.
        for count, sent in ((4, 3), (None, -1)):
            with self.subTest(count=count):
                resetShared()
                self.event.calls.clear()
                dialog = self.open(1)
                index = dialog.descIndex
                if count is not None:
                    dialog.MakeQuestion(count)
                self.assertTrue(dialog.OnPressEscapeKey())
                self.assertEqual(self.answers(), [(index, sent)])
                self.assertIsNone(dialog.nextbutton)
                self.assertIsNone(dialog.descIndex)

    def test_keys_with_only_the_bottom_button(self):
        dialog = self.open(1, "[NEXT]")
        event.AllProcessEventSet(dialog.descIndex)
        for key in (app.DIK_A, app.DIK_DOWN):
            with self.subTest(key=key):
                self.assertTrue(dialog.OnKeyDown(key))
        self.assertEqual(dialog.btnNext.state, uiquest.BarButton.OVER)
        self.assertEqual(self.answers(), [])
        self.assertIsNotNone(dialog.descIndex)
        empty = self.open(1)
        empty.MakeQuestion(0)
        self.assertTrue(empty.OnKeyDown(app.DIK_RETURN))
        self.assertEqual(self.answers(), [])

    def test_event_set_zero_is_driven_and_cleared(self):
        dialog = self.open(1)
        self.assertEqual(dialog.descIndex, 0)
        dialog.CloseSelf()
        self.assertEqual(self.event.called("ClearEventSet"), [(0,)])
        self.assertIsNone(dialog.descIndex)

    def test_a_layout_that_fails_is_logged_and_the_dialog_goes_on(self):
        class FailingLoader(object):
            def LoadScriptFile(self, window, fileName):
                raise RuntimeError("no layout")

        class UnboundDialog(uiquest.QuestDialog):
            def GetChild(self, name):
                raise RuntimeError("no child " + name)

        for skin in (1, 5):
            with self.subTest(skin=skin), overridden(uiquest.ui, PythonScriptLoader=FailingLoader):
                self.dbg.errors = []
                self.event.calls.clear()
                dialog = UnboundDialog(skin, event.RegisterEventSetFromString("hello"))
                self.dialogs.append(dialog)
                self.assertEqual(self.dbg.errors, ["QuestDialog.LoadDialog", "QuestDialog.BindObject"])
                self.assertIsNone(dialog.board)
                dialog.OnUpdate()
                placed = [(dialog.descIndex, 50, -(600 - 44))] if skin == 5 else []
                self.assertEqual(self.event.called("UpdateEventSet"), placed)
        with overridden(uiquest.ui, PythonScriptLoader=FailingLoader):
            index = event.RegisterEventSetFromString("hello")
            self.assertRaises(KeyError, uiquest.QuestDialog, 1, index)
        event.ClearEventSet(index)

    def test_close_events_run_once_in_order(self):
        dialog = self.open(1)
        ran = []
        dialog.AddOnCloseEvent(lambda: ran.append("f"))
        dialog.AddOnCloseEvent(lambda: ran.append("g"))
        dialog.AddOnCloseEvent(lambda: ran.append("h"))
        index = dialog.descIndex
        dialog.CloseSelf()
        dialog.CloseSelf()
        self.assertEqual(ran, ["f", "g", "h"])
        self.assertEqual(self.event.called("ClearEventSet"), [(index,)])
        other = self.open(1)
        other.AddOnCloseEvent(lambda: ran.append("x"))
        other.SetOnCloseEvent(lambda: ran.append("y"))
        other.CloseSelf()
        self.assertEqual(ran[3:], ["y"])

    def test_typed_text_is_sent_when_the_dialog_closes(self):
        dialog = self.open(1, "[INPUT]")
        event.AllProcessEventSet(dialog.descIndex)
        self.assertTrue(dialog.needInputString)
        self.assertEqual(dialog.nextButtonType, event.BUTTON_TYPE_DONE)
        dialog.editLine.SetText("moonstone")
        dialog.AddOnCloseEvent(lambda: None)
        self.assertTrue(dialog.OnIMEReturn())
        self.assertEqual(self.net.inputs, ["moonstone"])
        unowned = self.open(1, "[INPUT]")
        event.AllProcessEventSet(unowned.descIndex)
        unowned.CloseSelf()
        self.assertEqual(self.net.inputs, ["moonstone"], "no close event, no text sent")
        self.assertIsNone(self.open(1).OnIMEReturn())

    def test_picture_names(self):
        name = uiquest.QuestDialog._QuestDialog__GetQuestImageFileName
        dialog = self.open(1)
        for given, loaded in (("face.tga", uiquest.QUEST_BOARD_IMAGE_DIR + "face.tga"),
                              ("d:/quor vuva/a.tga", "d:/quor vuva/a.tga"), ("f", "f"), ("", "")):
            self.assertEqual(name(dialog, given), loaded)

    def test_top_and_left_pictures_move_the_board(self):
        sx.fx.plainPicture("d:top100.tga", 40, 100, sx.fx.GREY)
        sx.fx.plainPicture("d:top200.tga", 40, 200, sx.fx.GREY)
        dialog = self.open(1)
        dialog.OnTopImage("d:top100.tga")
        self.assertEqual((dialog.imgTop.GetWidth(), dialog.imgTop.GetHeight()), (350, 170))
        self.assertEqual(dialog.board.GetLocalPosition()[1], 190)
        self.assertEqual((dialog.board.GetWidth(), dialog.board.GetHeight()), (350, 250))
        dialog.OnTopImage("d:top200.tga")
        self.assertEqual(dialog.board.GetLocalPosition()[1], 220)
        self.assertEqual(dialog.board.GetHeight(), 220)
        dialog.OnLeftImage("d:top100.tga")
        dialog.OnLeftImage("d:top200.tga")
        self.assertEqual(dialog.board.GetLocalPosition()[0], 160)
        self.assertEqual(dialog.imgTop.GetLocalPosition()[0], 160)
        self.assertEqual((dialog.imgLeft.GetWidth(), dialog.imgLeft.GetHeight()), (400, 450))

    def test_a_row_of_inserted_pictures(self):
        sx.fx.plainPicture("pic64.tga", 40, 64, sx.fx.GREY)
        dialog = self.open(1)
        index = dialog.descIndex
        startY = event.GetEventSetLocalYPosition(index)
        for i in range(3):
            dialog.OnInsertImage("pic64.tga", "", "title", "a|b//c", i, 3)
        self.assertEqual([img.GetLocalPosition()[0] + img.GetWidth() // 2 for img in dialog.images], [87, 175, 262])
        self.assertEqual({img.GetLocalPosition()[1] for img in dialog.images}, {startY + 24})
        self.assertEqual(event.GetEventSetLocalYPosition(index), startY + 24 + 44 + 4)
        toolTip = dialog.images[0].toolTip
        self.assertFalse(toolTip.IsShow())
        dialog.images[0].OnMouseOverIn()
        self.assertTrue(toolTip.IsShow())
        dialog.images[0].OnMouseOverOut()
        self.assertFalse(toolTip.IsShow())

    def test_a_caption_moves_the_text_further(self):
        sx.fx.plainPicture("pic64.tga", 40, 64, sx.fx.GREY)
        dialog = self.open(1)
        index = dialog.descIndex
        startY = event.GetEventSetLocalYPosition(index)
        dialog.OnInsertImage("pic64.tga", "caption", "", "only a description", 0, 1)
        self.assertEqual(event.GetEventSetLocalYPosition(index), startY + 24 + 44 + 3 + 16)
        self.assertIsNone(dialog.images[0].toolTip, "a tooltip needs a title and a description")

    def test_the_tooltip_splits_its_description(self):
        box = uiquest.ToolTipImageBox()
        box.CreateToolTip(None, "title", "one|two//three", 0, 10)
        lines = [line.GetText() for line in box.toolTip.childrenList if hasattr(line, "GetText")]
        self.assertEqual(lines[-4:], ["one", "two", "", "three"])
        box.DestroyToolTip()
        self.assertIsNone(box.toolTip)
        box.OnMouseOverIn()

    def test_item_icons(self):
        gd.loadItems([gd.itemRecord(27001, "Red Potion")])
        dialog = self.open(1)
        index = dialog.descIndex
        startY = event.GetEventSetLocalYPosition(index)
        dialog.OnInsertItemIcon("mob", 27001, "", "", 0, 1)
        self.assertEqual((dialog.images, event.GetEventSetLocalYPosition(index)), ([], startY))
        dialog.OnInsertItemIcon("item", 27001, "", "", 0, 1)
        self.assertEqual(len(dialog.images), 1)
        height = dialog.images[0].GetHeight()
        self.assertEqual(event.GetEventSetLocalYPosition(index), startY + 24 + height - 16)

    def test_a_background_picture_grows_the_board(self):
        sx.fx.plainPicture("d:big.tga", 400, 200, sx.fx.GREY)
        dialog = self.open(1)
        dialog.OnBackgroundImage("d:big.tga")
        self.assertEqual((dialog.board.GetWidth(), dialog.board.GetHeight()), (400, 300))
        third = self.open(3)
        third.OnBackgroundImage("d:big.tga")
        self.assertEqual((third.board.GetWidth(), third.board.GetHeight()), (256, 333))
        self.assertEqual((third.sx, third.sy), (0, 100))
        self.assertEqual(third.board.GetGlobalPosition()[0] - third.GetGlobalPosition()[0], (800 - 256) // 2 - 190)

    def test_script_fades_hold_the_script_until_the_cover_is_done(self):
        dialog = self.open(1, "[FADE_OUT speed;0.5]after")
        index = dialog.descIndex
        dialog.OnUpdate()
        self.assertEqual(dialog.eventCurtain.state, uiquest.EventCurtain.STATE_OUT)
        dialog.eventCurtain.OnUpdate()
        dialog.eventCurtain.OnUpdate()
        self.assertEqual(self.event.called("EndEventProcess"), [(index,)])
        self.assertTrue(dialog.eventCurtain.IsShow())

    def test_window_size_from_the_script(self):
        dialog = self.open(1, "[WINDOW_SIZE width;300|height;200]")
        event.AllProcessEventSet(dialog.descIndex)
        self.assertEqual((dialog.board.GetWidth(), dialog.board.GetHeight()), (300, 200))

    def test_a_floating_picture_and_one_that_fails(self):
        sx.fx.plainPicture("d:float.tga", 30, 40, sx.fx.GREY)
        dialog = self.open(1)
        index = dialog.descIndex
        startY = event.GetEventSetLocalYPosition(index)
        dialog.OnImage(12, 34, "d:float.tga")
        with overridden(uiquest.ui, MakeImageBox=failingLoad):
            dialog.OnImage(5, 5, "gone.tga")
        self.assertEqual(len(dialog.images), 1)
        picture = dialog.images[0]
        self.assertEqual((tuple(picture.GetLocalPosition()), picture.GetWidth(), bool(picture.IsShow())),
                         ((12, 34), 30, True))
        self.assertEqual(event.GetEventSetLocalYPosition(index), startY, "the text flow stays")
        self.assertEqual(self.dbg.errors, [])

    def test_side_pictures_that_fail_are_logged_and_hidden(self):
        # (method, attribute, error line, board position after the failure)
        for method, attribute, line, boardPosition in (
                ("OnLeftImage", "imgLeft", "QuestDialog.OnLeftImage(%s)", (160, 0)),
                ("OnTopImage", "imgTop", "QuestDialog.OnTopImage(%s)", (0, 190))):
            with self.subTest(method=method):
                self.dbg.errors = []
                dialog = self.open(1)
                with overridden(uiquest.ui.ExpandedImageBox, LoadImage=failingLoad):
                    getattr(dialog, method)("gone.tga")
                self.assertEqual(self.dbg.errors, [line % (uiquest.QUEST_BOARD_IMAGE_DIR + "gone.tga")])
                self.assertFalse(getattr(dialog, attribute).IsShow())
                self.assertEqual(tuple(dialog.board.GetLocalPosition()), boardPosition)

    def test_a_missing_title_picture_still_fades(self):
        self.pictures.__exit__(None, None, None)
        self.pictures = sx.pictures(missing=("gone.tga",))
        self.pictures.__enter__()
        dialog = self.open(1)
        dialog.OnTitleImage("gone.tga")
        self.assertIsNotNone(dialog.imgTitle)
        self.assertEqual(dialog.titleState, dialog.TITLE_STATE_APPEAR)

    def test_the_title_fades_in_shows_and_fades_out(self):
        now = [10.0]
        with overridden(uiquest, app=type("App", (), {"GetTime": staticmethod(lambda: now[0])})):
            dialog = self.open(1)
            dialog.OnTitleImage("title.tga")
            for step, state in ((0.25, dialog.TITLE_STATE_APPEAR), (0.3, dialog.TITLE_STATE_SHOW),
                                (0.9, dialog.TITLE_STATE_SHOW), (0.2, dialog.TITLE_STATE_DISAPPEAR),
                                (0.6, dialog.TITLE_STATE_NONE)):
                now[0] += step
                dialog.OnUpdate()
                self.assertEqual(dialog.titleState, state)
            self.assertTrue(dialog.imgTitle.IsShow())


class EventCurtainTest(unittest.TestCase):
    def setUp(self):
        self.events = recordedEngineModule(uiquest, "event")
        self.event = self.events.__enter__()
        self.curtain = uiquest.EventCurtain(7)

    def tearDown(self):
        self.curtain = None
        self.events.__exit__(None, None, None)

    def updatesToEnd(self, limit=100000):
        for count in range(1, limit + 1):
            self.curtain.OnUpdate()
            if self.event.called("EndEventProcess"):
                return count
        return None

    def test_fades_end_and_resume_the_script(self):
        # (start, speed, updates, opacity at the end, shown at the end)
        for start, speed, updates, alpha, shown in (("FadeOut", 0, 29, 1.0, True), ("FadeIn", 0.5, 2, 0.0, False),
                                                    ("WhiteOut", 1.0, 1, 1.0, True),
                                                    ("FadeOut", -0.5, 2, 1.0, True), ("FadeIn", -0.25, 4, 0.0, False)):
            with self.subTest(start=start, speed=speed):
                self.event.calls.clear()
                getattr(self.curtain, start)(speed)
                self.assertEqual(self.updatesToEnd(), updates)
                self.curtain.OnUpdate()
                self.assertEqual(self.event.called("EndEventProcess"), [(7,)])
                self.assertEqual((self.curtain.curAlpha, bool(self.curtain.IsShow())), (alpha, shown))

    def test_a_vanishing_speed_still_ends(self):
        self.curtain.FadeIn(-1e-12)
        self.assertEqual(self.curtain.speed, uiquest.EventCurtain._MIN_FADE_SPEED)
        self.assertIsNotNone(self.updatesToEnd())
        self.assertFalse(self.curtain.IsShow())

    def test_no_fade_never_resumes(self):
        for _ in range(50):
            self.curtain.OnUpdate()
        self.assertEqual(self.event.called("EndEventProcess"), [])
        self.assertFalse(self.curtain.IsShow())

    def test_a_second_out_fade_restarts_from_clear(self):
        self.curtain.FadeOut(1.0)
        self.curtain.OnUpdate()
        self.curtain.FadeOut(0.25)
        self.curtain.OnUpdate()
        self.assertEqual(self.curtain.curAlpha, 0.25)


class QuestCurtainTest(unittest.TestCase):
    def setUp(self):
        resetShared()
        self.clock = Clock()
        self.context = overridden(uiquest, time=self.clock)
        self.context.__enter__()
        uiquest.QuestCurtain.BarHeight = 75
        self.curtain = uiquest.QuestCurtain()
        self.curtain.Show()

    def tearDown(self):
        self.curtain = None
        self.context.__exit__(None, None, None)
        uiquest.QuestCurtain.BarHeight = 60
        resetShared()

    def frame(self, seconds=1.0 / 60):
        self.clock.now += seconds
        self.curtain.OnUpdate()
        return self.curtain.TopBar.GetGlobalPosition()[1], self.curtain.BottomBar.GetGlobalPosition()[1]

    def test_bars_slide_in_and_out(self):
        self.assertEqual(self.frame(), (-75, 600))
        self.curtain.CurtainMode = 1
        self.assertEqual(self.frame(), (-71, 596))
        self.assertEqual(self.frame(10.0), (0, 525))
        self.assertEqual(self.curtain.CurtainMode, 0)
        done = []
        uiquest.QuestDialog.AddOnDoneEvent(None, lambda c: done.append(("a", c)))
        uiquest.QuestDialog.AddOnDoneEvent(None, lambda c: done.append(("b", c)))
        self.curtain.CurtainMode = -1
        self.assertEqual(self.frame(), (-3, 528))
        self.assertEqual(done, [])
        self.assertEqual(self.frame(10.0), (-76, 601))
        self.assertEqual(done, [("a", self.curtain), ("b", self.curtain)])
        self.assertEqual(uiquest.QuestCurtain.OnDoneEventList, [])

    def test_moving_out_while_out_closes_at_once(self):
        done = []
        uiquest.QuestDialog.AddOnDoneEvent(None, lambda c: done.append(c))
        self.curtain.CurtainMode = -1
        self.assertEqual(self.frame(), (-76, 601))
        self.assertEqual(done, [self.curtain])

    def test_a_failing_done_event_keeps_the_list(self):
        done = []

        def fail(curtain):
            raise RuntimeError("done event")
        uiquest.QuestDialog.AddOnDoneEvent(None, lambda c: done.append("first"))
        uiquest.QuestDialog.AddOnDoneEvent(None, fail)
        uiquest.QuestDialog.AddOnDoneEvent(None, lambda c: done.append("third"))
        with self.assertRaises(RuntimeError):
            self.curtain.Close()
        self.assertEqual(done, ["first"])
        self.assertEqual(len(uiquest.QuestCurtain.OnDoneEventList), 3)

    def test_mode_zero_stops_the_bars(self):
        self.curtain.CurtainMode = 1
        self.frame(0.1)
        self.curtain.CurtainMode = 0
        self.assertEqual(self.frame(0.1), (-55, 580))

    def test_moving_in_while_in_goes_idle_after_one_frame(self):
        self.curtain.CurtainMode = 1
        self.frame(10.0)
        self.curtain.CurtainMode = 1
        self.assertEqual(self.frame(), (0, 525))
        self.assertEqual(self.curtain.CurtainMode, 0)

    def test_a_short_frame_leaves_an_outgoing_bar_where_it_is(self):
        self.curtain.CurtainMode = 1
        self.frame(10.0)
        self.curtain.CurtainMode = -1
        self.assertEqual(self.frame(0.004), (0, 525))
        self.assertEqual(self.curtain.CurtainMode, -1)

    def test_a_later_bar_height_moves_the_rest_positions_but_keeps_the_size(self):
        uiquest.QuestCurtain.BarHeight = 40
        self.curtain.CurtainMode = 1
        self.assertEqual(self.frame(10.0), (0, 560))
        self.curtain.CurtainMode = -1
        self.assertEqual(self.frame(10.0), (-41, 601))
        self.assertEqual([bar.GetHeight() for bar in (self.curtain.TopBar, self.curtain.BottomBar)], [75, 75])
