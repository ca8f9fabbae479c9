"""Method bodies of the ui module's two combo boxes, ComboBox and ComboBoxImage.

The two are separate classes with the same attributes and methods; the second takes its place
and size from a picture laid under it. Each keeps its own base, constructor, placement, drawing
and private methods in ui; the methods they have in common are the functions below, bound by
name in both class bodies or called from them. This module never imports ui.
"""


def ArrangeListBox(self):
    """The drop-down opens 5 pixels under the bar, as wide as the bar."""
    self.listBox.SetPosition(0, self.height + 5)
    self.listBox.SetWidth(self.width)


def Enable(self):
    self.enable = True


def Disable(self):
    self.enable = False
    self.textLine.SetText("")
    self.CloseListBox()


def SetEvent(self, event):
    self.event = event


def ClearItem(self):
    self.CloseListBox()
    self.listBox.ClearItem()


def InsertItem(self, index, name):
    self.listBox.InsertItem(index, name)
    self.listBox.ArrangeItem()


def SetCurrentItem(self, text):
    self.textLine.SetText(text)


def SelectItem(self, key):
    self.listBox.SelectItem(key)


def OnSelectItem(self, index, name):
    self.CloseListBox()
    self.event(index)


def CloseListBox(self):
    self.isListOpened = False
    self.listBox.Hide()


def OnMouseLeftButtonDown(self):
    if not self.enable:
        return
    self.isSelected = True


def ToggleListBox(self, arrangeListBox):
    """A release on the bar opens the drop-down, or closes it when it is open; an empty list
    does not open. arrangeListBox is the class's own placement of the drop-down."""
    if not self.enable:
        return

    self.isSelected = False

    if self.isListOpened:
        self.CloseListBox()
        return

    if self.listBox.GetItemCount() > 0:
        self.isListOpened = True
        self.listBox.Show()
        arrangeListBox()


def OnUpdate(self):
    if not self.enable:
        return

    if self.IsIn():
        self.isOver = True
    else:
        self.isOver = False
