"""The input editor's candidate windows of the edit lines: a strip for Korean and a framed
vertical list for Japanese and Chinese, registered by input code page."""
import ui
import ime
import wndMgr


class VerticalCandidateBoard(ui.Board):
    CORNER_WIDTH = 3
    CORNER_HEIGHT = 3
    LINE_WIDTH = 16
    LINE_HEIGHT = 16
    SLOT_WIDTH = 14
    SLOT_HEIGHT = 14

    def __init__(self):
        # A plain window: Load builds the frame the board base would otherwise make.
        ui.Window.__init__(self, "CURTAIN")
        self.Base = None
        self.BaseBar = None
        self.numberList = []
        self.slotList = []
        self.candidateListBox = None

    def __del__(self):
        ui.Board.__del__(self)

    def Load(self):
        self.MakeBoard("d:/quor vuva/ui/pattern/ime/corner_", "d:/quor vuva/ui/pattern/ime/bar_")

        baseBar = ui.Bar()
        baseBar.SetParent(self)
        baseBar.SetPosition(10, 3)
        baseBar.SetColor(0xFF000000)
        baseBar.Show()
        self.BaseBar = baseBar

        candidateListBox = ui.CandidateListBox(ui.CandidateListBox.VERTICAL_MODE)
        candidateListBox.SetParent(self)
        candidateListBox.SetPosition(11, 4)
        candidateListBox.SetItemSize(16, 14)
        candidateListBox.SetItemStep(14)
        candidateListBox.Show()
        self.candidateListBox = candidateListBox

    def Clear(self):
        self.candidateListBox.RemoveAllItems()

    def Append(self, text):
        self.candidateListBox.AppendItem(ui.CandidateListBox.Item(text))

    def Refresh(self):
        maxTextLength = 0
        yCount = ime.GetCandidateCount()
        for i in range(yCount):
            text, length = ime.GetCandidate(i)
            self.Append(text)
            maxTextLength = max(maxTextLength, length)
        if maxTextLength > 0:
            self.SetCharacterCount(maxTextLength, yCount)
        self.candidateListBox.SelectIndex(ime.GetCandidateSelection())

    def SetCharacterCount(self, xCount, yCount):
        self.SetSize(self.SLOT_WIDTH * xCount + 14, self.SLOT_HEIGHT * yCount + 7)
        self.BaseBar.SetSize(self.SLOT_WIDTH * xCount + 1, self.SLOT_HEIGHT * yCount + 1)
        self.numberList = []
        self.slotList = []
        for row in range(yCount):
            number = ui.ImageBox()
            number.SetParent(self.BaseBar)
            number.LoadImage("d:/quor vuva/ui/pattern/ime/%d.tga" % (row + 1))
            number.SetPosition(-5, self.SLOT_HEIGHT * row + 5)
            number.Show()
            self.numberList.append(number)

            slot = ui.Bar()
            slot.SetParent(self.BaseBar)
            slot.SetPosition(1, self.SLOT_HEIGHT * row + 1)
            slot.SetSize(self.SLOT_WIDTH * xCount - 1, 13)
            slot.SetColor(0xFF302C2A)
            slot.Show()
            self.slotList.append(slot)

    def SetCandidatePosition(self, x, y, textCount):
        xPos = x + (textCount - 5) * 6 + 2
        yPos = y - self.GetHeight() - 2
        self.SetPosition(xPos, yPos)


class KORCandidateWindow(ui.ScriptWindow):
    def __init__(self):
        # A plain window: the layout loader sets up the script-window bookkeeping in Load.
        ui.Window.__init__(self, "CURTAIN")
        self.candidateListBox = None

    def __del__(self):
        ui.Window.__del__(self)

    def Load(self):
        self.__LoadScript()
        self.__BindObject()

    def __LoadScript(self):
        try:
            pyScrLoader = ui.PythonScriptLoader()
            pyScrLoader.LoadScriptFile(self, "UIScript/IMEKOR.py")
        except Exception:
            import exception
            exception.Abort("CandidateWindow.__LoadScript")

    def __BindObject(self):
        try:
            self.candidateListBox = self.GetChild("CandidateList")
        except Exception:
            import exception
            exception.Abort("CandidateWindow.__BindObject")

    def Clear(self):
        self.candidateListBox.RemoveAllItems()

    def Append(self, text):
        self.candidateListBox.AppendItem(ui.CandidateListBox.Item(text))

    def Refresh(self):
        # The strip always shows nine slots; those the input method leaves empty stay blank.
        for i in range(9):
            text, length = ime.GetCandidate(i)
            self.Append(text)
        self.candidateListBox.SelectIndex(ime.GetCandidateSelection())

    def Select(self, pos):
        self.candidateListBox.SelectIndex(pos)

    def SetCandidatePosition(self, x, y, textCount):
        xPos = x + textCount * 6 - 20
        yPos = y + 20
        xPos = min(xPos, wndMgr.GetScreenWidth() - self.GetWidth())
        self.SetPosition(xPos, yPos)


ui.RegisterCandidateWindowClass(949, KORCandidateWindow)
ui.RegisterCandidateWindowClass(932, VerticalCandidateBoard)
ui.RegisterCandidateWindowClass(936, VerticalCandidateBoard)
ui.RegisterCandidateWindowClass(950, VerticalCandidateBoard)
