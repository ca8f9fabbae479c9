"""The team arena: the main window with its queue and ranking pages, the accept question of a
found match, the fight display of a running match and the question to return to a running
match. The server drives them all through its arena commands; the windows send the player's
answers back as arena chat commands."""
import app
import dbg
import net
import player
import ui

import localeInfo

# The ranking rows the server sent stay valid this long.
RANK_KEEP_SECONDS = 30
RANK_ROWS = 10
QUEUE_NONE = 0

STAGE_TEXTS = {
    player.FATAL_FURY_STAGE_NONE: "FATAL_FURY_PHASE_NONE",
    player.FATAL_FURY_STAGE_MAP_CREATE: "FATAL_FURY_PHASE_CREATE",
    player.FATAL_FURY_STAGE_MAP_WAIT_PLAYER: "FATAL_FURY_PHASE_WAIT",
    player.FATAL_FURY_STAGE_MAP_FIGHT: "FATAL_FURY_HUNT_PHASE",
    player.FATAL_FURY_STAGE_MAP_DONE: "FATAL_FURY_PHASE_DONE",
    player.FATAL_FURY_STAGE_MAP_CLOSE: "FATAL_FURY_PHASE_CLOSE",
}


def _Text(name):
    return getattr(localeInfo, name, name)


def _ParseEntries(cmd, entrySeparator, valueSeparator, what):
    """The integer entries of a server list text ("-" for none); an entry that is not made of
    integers is left out with one log line."""
    if not cmd or cmd == "-":
        return []
    entries = []
    for piece in cmd.split(entrySeparator):
        if not piece:
            continue
        try:
            entries.append(tuple(int(value) for value in piece.split(valueSeparator)))
        except ValueError:
            dbg.TraceError("uiFatalFury.%s: refused entry %r" % (what, piece[:64]))
    return entries


def _Remaining(seconds):
    seconds = max(0, int(seconds))
    return "%02d:%02d" % (seconds // 60, seconds % 60)


def _MakeText(parent, x, y, text=""):
    line = ui.TextLine()
    line.SetParent(parent)
    line.SetPosition(x, y)
    line.SetText(text)
    line.Show()
    return line


def _MakeButton(parent, x, y, text, event):
    button = ui.Button()
    button.SetParent(parent)
    button.SetPosition(x, y)
    button.SetUpVisual("d:/quor vuva/ui/public/middle_button_01.sub")
    button.SetOverVisual("d:/quor vuva/ui/public/middle_button_02.sub")
    button.SetDownVisual("d:/quor vuva/ui/public/middle_button_03.sub")
    button.SetText(text)
    button.SetEvent(event)
    button.Show()
    return button


class QueueQuestion(ui.Board):
    """The accept question of a match the server found: it counts down the time left to answer."""

    def __init__(self):
        ui.Board.__init__(self)
        self.endTime = 0
        self.SetSize(260, 120)
        self.AddFlag("float")
        self.AddFlag("attach")
        self.text = _MakeText(self, 20, 20, _Text("FATAL_FURY_QUEUE_TEXT"))
        self.timeText = _MakeText(self, 20, 44)
        self.acceptButton = _MakeButton(self, 40, 78, _Text("FATAL_FURY_ACCEPT"), ui.__mem_func__(self.Accept))
        self.cancelButton = _MakeButton(self, 150, 78, _Text("FATAL_FURY_CANCEL"), ui.__mem_func__(self.Decline))
        self.Hide()

    def __del__(self):
        ui.Board.__del__(self)

    @ui.WindowDestroy
    def Destroy(self):
        self.text = self.timeText = self.acceptButton = self.cancelButton = None

    def Set(self, status, questionTime):
        if not status:
            self.Hide()
            return
        self.endTime = app.GetGlobalTimeStamp() + max(0, questionTime)
        self.OnUpdate()
        self.Show()
        self.SetTop()
        self.SetCenterPosition()

    def Open(self):
        self.Show()
        self.SetTop()

    def Accept(self):
        net.SendChatPacket("/ff a")
        self.Hide()

    def Decline(self):
        net.SendChatPacket("/ff c")
        self.Hide()

    def OnPressEscapeKey(self):
        self.Decline()
        return True

    def OnUpdate(self):
        if self.timeText:
            # The text takes the seconds left as a number.
            self.timeText.SetText(localeInfo.UI_LEFT_TIME % max(0, int(self.endTime - app.GetGlobalTimeStamp())))


class Window(ui.BoardWithTitleBar):
    """The arena main window: the queue page (the player's queue state and the button to join
    or leave the queue) and the ranking page (the top list the server last sent)."""

    def __init__(self):
        ui.BoardWithTitleBar.__init__(self)
        self.queueStatus = QUEUE_NONE
        self.queueQuestionStatus = 0
        self.rankIndex = 0
        self.rankRows = []
        self.rankOwn = None
        self.rankTime = 0
        self.children = {}
        self.AddFlag("movable")
        self.AddFlag("float")
        self.SetSize(340, 330)
        self.SetTitleName(_Text("FATAL_FURY_HOME_TITLE"))
        self.SetCloseEvent(ui.__mem_func__(self.Close))
        self.statusText = _MakeText(self, 20, 40)
        self.queueButton = _MakeButton(self, 130, 64, "", ui.__mem_func__(self.__OnQueueButton))
        self.rankTitle = _MakeText(self, 20, 96, _Text("FATAL_FURY_MY_RANK"))
        self.rankLines = [_MakeText(self, 20, 118 + 18 * row) for row in range(RANK_ROWS)]
        self.SetCenterPosition()
        self.Hide()

    def __del__(self):
        ui.BoardWithTitleBar.__del__(self)

    @ui.WindowDestroy
    def Destroy(self):
        question = self.children.pop("queue_question", None)
        if question:
            question.Destroy()
        self.children = {}
        self.rankRows = []
        self.statusText = self.queueButton = self.rankTitle = None
        self.rankLines = []

    def Open(self):
        self.RefreshMain()
        self.RefreshRank()
        self.Show()
        self.SetTop()

    def Close(self):
        self.Hide()

    def OnPressEscapeKey(self):
        self.Close()
        return True

    def SetMain(self, queue_status, queue_question_status, queue_question_time):
        self.queueStatus = queue_status
        self.queueQuestionStatus = queue_question_status
        self.RefreshMain()
        question = self.children.get("queue_question")
        if question is None:
            question = self.children["queue_question"] = QueueQuestion()
        question.Set(queue_question_status, queue_question_time)

    def RefreshMain(self):
        if not self.statusText:
            return
        queued = self.queueStatus != QUEUE_NONE
        self.statusText.SetText(_Text("FATAL_FURY_QUEUE_TEXT") if queued else _Text("FATAL_FURY_HOME_DESC"))
        self.queueButton.SetText(_Text("FATAL_FURY_CANCEL") if queued else _Text("FATAL_FURY_ACCEPT"))

    def __OnQueueButton(self):
        if self.queueStatus == QUEUE_NONE:
            net.SendChatPacket("/ff j")
            return
        if self.queueQuestionStatus and self.children.get("queue_question"):
            # A match was found: the question is offered again rather than leaving the queue.
            self.children["queue_question"].Open()
            return
        net.SendChatPacket("/ff e")

    def SetRank(self, rank_idx, cmd, level, empire, value):
        self.rankIndex = rank_idx
        self.rankRows = _ParseEntries(cmd, "?", "#", "SetRank")
        self.rankOwn = (level, empire, value)
        self.rankTime = app.GetGlobalTimeStamp()
        self.RefreshRank()

    def RankRows(self):
        """The ranking rows while they are valid; none once they are older than the keep time."""
        if self.rankTime and app.GetGlobalTimeStamp() - self.rankTime > RANK_KEEP_SECONDS:
            self.rankRows = []
            self.rankTime = 0
        return self.rankRows

    def RefreshRank(self):
        rows = self.RankRows()
        for row, line in enumerate(self.rankLines):
            if row < len(rows):
                line.SetText("%d. %s" % (row + 1, "  ".join(str(value) for value in rows[row])))
            else:
                line.SetText("")


class War(ui.Bar):
    """The fight display of a running match: the player's team, the stage with its time left
    and the teams' entries the server sent."""

    def __init__(self):
        ui.Bar.__init__(self, "TOP_MOST")
        self.teamIndex = 0
        self.stage = player.FATAL_FURY_STAGE_NONE
        self.stageEnd = 0
        self.entries = []
        self.vids = []
        self.SetSize(220, 64)
        self.SetColor(0x80000000)
        self.SetWindowHorizontalAlignCenter()
        self.SetPosition(0, 60)
        self.stageText = _MakeText(self, 10, 8)
        self.timeText = _MakeText(self, 10, 26)
        self.teamText = _MakeText(self, 10, 44)
        self.Hide()

    def __del__(self):
        ui.Bar.__del__(self)

    @ui.WindowDestroy
    def Destroy(self):
        self.entries = []
        self.vids = []
        self.stageText = self.timeText = self.teamText = None

    def Set(self, team_index, stage, stage_time, cmd, vid_cmd):
        self.teamIndex = team_index
        self.stage = stage
        self.stageEnd = app.GetGlobalTimeStamp() + stage_time
        self.entries = _ParseEntries(cmd, "#", "?", "War.Set")
        self.vids = _ParseEntries(vid_cmd, "#", "?", "War.Set")
        self.Refresh()

    def Refresh(self):
        if not self.stageText:
            return
        self.stageText.SetText(_Text(STAGE_TEXTS.get(self.stage, "FATAL_FURY_PHASE_UNKNOWN")))
        self.teamText.SetText("%d / %d" % (self.teamIndex, len(self.entries)))
        self.OnUpdate()

    def OnUpdate(self):
        if self.timeText:
            self.timeText.SetText(_Remaining(self.stageEnd - app.GetGlobalTimeStamp()))

    def Open(self):
        self.Show()

    def Temizle(self):
        self.teamIndex = 0
        self.stage = player.FATAL_FURY_STAGE_NONE
        self.stageEnd = 0
        self.entries = []
        self.vids = []
        self.Refresh()
        self.Hide()


class BackWarQuestion(ui.Board):
    """The question whether to return to a running match the player left."""

    def __init__(self):
        ui.Board.__init__(self)
        self.id = 0
        self.SetSize(360, 120)
        self.AddFlag("float")
        self.AddFlag("attach")
        self.text = _MakeText(self, 20, 30, _Text("FATAL_FURY_REJOIN_TEXT"))
        self.acceptButton = _MakeButton(self, 95, 70, _Text("FATAL_FURY_ACCEPT"), ui.__mem_func__(self.Accept))
        self.cancelButton = _MakeButton(self, 205, 70, _Text("FATAL_FURY_CANCEL"), ui.__mem_func__(self.Hide))
        self.Hide()

    def __del__(self):
        ui.Board.__del__(self)

    @ui.WindowDestroy
    def Destroy(self):
        self.text = self.acceptButton = self.cancelButton = None

    def Open(self, id):
        self.id = id
        self.Show()
        self.SetTop()
        self.SetCenterPosition()

    def Accept(self):
        net.SendChatPacket("/ff b %d" % self.id)
        self.Hide()

    def OnPressEscapeKey(self):
        self.Hide()
        return True
