"""The in-game encyclopedia: a movable board with an item search line and a monster search
line above the article area; an item page shows the item's name, icon and description. The
model previews of its result entries follow the window: on while it is open, off when it
closes."""
import app
import item
import ui

import localeInfo

BOARD_SIZE = (750, 537)
SEARCH_LINE_WIDTH = 160
ARTICLE_LEFT = 200
ARTICLE_TOP = 80
ARTICLE_LINES = 12
HIDE_DELAY = 0.15
NO_HIDE_DELAY = 999999
PAGE_ITEM = 0
PAGE_MONSTER = 1


class EncyclopediaofGame(ui.BoardWithTitleBar):
    def __init__(self):
        ui.BoardWithTitleBar.__init__(self)
        self.children = {}
        self.resultEntries = []
        self.loader = None
        self.searchVnum = 0
        self.AddFlag("movable")
        self.AddFlag("float")
        self.SetSize(*BOARD_SIZE)
        self.SetCloseEvent(ui.__mem_func__(self.Close))
        self.children["itemSearch"] = self.__MakeSearchLine(14, 40)
        self.children["mobSearch"] = self.__MakeSearchLine(14, 64)
        self.children["articleIcon"] = icon = ui.ImageBox()
        icon.SetParent(self)
        icon.SetPosition(ARTICLE_LEFT, ARTICLE_TOP)
        self.children["articleLines"] = [self.__MakeLine(ARTICLE_LEFT + 48, ARTICLE_TOP + 18 * row)
                                         for row in range(ARTICLE_LINES)]
        self.SetCenterPosition()
        self.Hide()

    def __del__(self):
        ui.BoardWithTitleBar.__del__(self)

    def __MakeSearchLine(self, x, y):
        slot = ui.SlotBar()
        slot.SetParent(self)
        slot.SetPosition(x, y)
        slot.SetSize(SEARCH_LINE_WIDTH, 18)
        slot.Show()
        line = ui.EditLine()
        line.SetParent(slot)
        line.SetPosition(3, 2)
        line.SetSize(SEARCH_LINE_WIDTH - 6, 16)
        line.SetMax(30)
        line.Show()
        line.slot = slot
        return line

    def __MakeLine(self, x, y):
        line = ui.TextLine()
        line.SetParent(self)
        line.SetPosition(x, y)
        line.Show()
        return line

    @ui.WindowDestroy
    def Destroy(self):
        for entry in self.resultEntries:
            entry.Hide()
            entry.Destroy()
        self.resultEntries = []
        self.loader = None
        self.searchVnum = 0
        self.children = {}

    def SetRenderTargetsStatus(self, status):
        import renderTarget
        for entry in self.resultEntries:
            renderIndex = getattr(entry, "renderIndex", -1)
            if renderIndex != -1:
                renderTarget.SetVisibility(renderIndex, status)

    def SetTimeForHide(self, flag):
        if self.loader is not None:
            self.loader["nexTime"] = app.GetTime() + (HIDE_DELAY if flag else NO_HIDE_DELAY)

    def Open(self):
        self.SetRenderTargetsStatus(True)
        self.Show()
        self.SetTimeForHide(True)

    def Close(self):
        self.SetRenderTargetsStatus(False)
        self.SetTimeForHide(False)
        for name in ("itemSearch", "mobSearch"):
            line = self.children.get(name)
            if line and line.IsFocus():
                line.KillFocus()
        self.Hide()

    def OnPressEscapeKey(self):
        self.Close()
        return True

    def searchItemWithName(self, vnum):
        self.Show()
        itemSearch = self.children.get("itemSearch")
        if itemSearch:
            itemSearch.SetText("")
        self.ShowItemInfo(vnum, PAGE_ITEM)

    def ShowItemInfo(self, vnum, arg):
        if arg != PAGE_ITEM:
            return
        lines = self.children.get("articleLines") or []
        for line in lines:
            line.SetText("")
        icon = self.children.get("articleIcon")
        self.searchVnum = vnum
        if not lines or not icon:
            return
        if not item.SelectItemWiki(vnum):
            icon.Hide()
            lines[0].SetText(localeInfo.WIKI_UNKOWN_ITEM % vnum)
            return
        icon.LoadImage(item.GetIconImageFileName())
        icon.Show()
        lines[0].SetText(item.GetItemName())
        description = item.GetItemDescription()
        for row, text in enumerate(_Wrap(description, 60)[:ARTICLE_LINES - 1], 1):
            lines[row].SetText(text)


def _Wrap(text, width):
    rows = []
    for paragraph in text.splitlines():
        words = paragraph.split()
        row = ""
        for word in words:
            if row and len(row) + 1 + len(word) > width:
                rows.append(row)
                row = word
            else:
                row = (row + " " + word) if row else word
        if row:
            rows.append(row)
    return rows

