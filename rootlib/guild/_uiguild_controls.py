"""The guild window's controls: the mouse reflector, the editable text slot, the check box, the
grade name dialog and the comment slot.

A fragment of uiguild: uiguild imports it where these names stood and re-exports every one, so
scripts import them through uiguild; its classes keep uiguild as their module. Its code reaches the
engine modules and every name of uiguild through uiguild, so that a test that replaces one there is
seen here too.
"""
import uiguild


class MouseReflector(uiguild.ui.Window):
    __module__ = "uiguild"

    def __init__(self, parent):
        uiguild.ui.Window.__init__(self)
        self.SetParent(parent)
        self.AddFlag("not_pick")
        self.isDown = False

    def Down(self):
        self.isDown = True

    def Up(self):
        self.isDown = False

    def OnRender(self):
        if self.isDown:
            uiguild.grp.SetColor(uiguild.ui.WHITE_COLOR)
        else:
            uiguild.grp.SetColor(uiguild.ui.HALF_WHITE_COLOR)
        x, y = self.GetGlobalPosition()
        uiguild.grp.RenderBar(x + 2, y + 2, self.GetWidth() - 4, self.GetHeight() - 4)


class EditableTextSlot(uiguild.ui.ImageBox):
    __module__ = "uiguild"

    def __init__(self, parent, x, y):
        uiguild.ui.ImageBox.__init__(self)
        self.SetParent(parent)
        self.SetPosition(x, y)
        self.LoadImage(uiguild._PUBLIC_PATH + "Parameter_Slot_02.sub")
        self.mouseReflector = uiguild.MouseReflector(self)
        self.mouseReflector.SetSize(self.GetWidth(), self.GetHeight())
        self.Enable = True
        self.textLine = uiguild.ui.MakeTextLine(self)
        self.event = uiguild._DoNothing
        self.arg = 0
        self.Show()
        self.mouseReflector.UpdateRect()

    def __del__(self):
        uiguild.ui.ImageBox.__del__(self)

    def SetText(self, text):
        self.textLine.SetText(text)

    def SetEvent(self, event, arg):
        self.event = event
        self.arg = arg

    def Disable(self):
        self.Enable = False

    def OnMouseOverIn(self):
        if self.Enable:
            self.mouseReflector.Show()

    def OnMouseOverOut(self):
        if self.Enable:
            self.mouseReflector.Hide()

    def OnMouseLeftButtonDown(self):
        if self.Enable:
            self.mouseReflector.Down()

    def OnMouseLeftButtonUp(self):
        if self.Enable:
            self.mouseReflector.Up()
            self.event(self.arg)


class CheckBox(uiguild.ui.ImageBox):
    __module__ = "uiguild"

    def __init__(self, parent, x, y, event, filename=uiguild._PUBLIC_PATH + "Parameter_Slot_01.sub"):
        uiguild.ui.ImageBox.__init__(self)
        self.SetParent(parent)
        self.SetPosition(x, y)
        self.LoadImage(filename)
        self.mouseReflector = uiguild.MouseReflector(self)
        self.mouseReflector.SetSize(self.GetWidth(), self.GetHeight())
        image = uiguild.ui.MakeImageBox(self, uiguild._PUBLIC_PATH + "check_image.sub", 0, 0)
        image.AddFlag("not_pick")
        image.SetWindowHorizontalAlignCenter()
        image.SetWindowVerticalAlignCenter()
        image.Hide()
        self.Enable = True
        self.image = image
        self.event = event
        self.Show()
        self.mouseReflector.UpdateRect()

    def __del__(self):
        uiguild.ui.ImageBox.__del__(self)

    def SetCheck(self, flag):
        if flag:
            self.image.Show()
        else:
            self.image.Hide()

    def Disable(self):
        self.Enable = False

    def OnMouseOverIn(self):
        if not self.Enable:
            return
        self.mouseReflector.Show()

    def OnMouseOverOut(self):
        if not self.Enable:
            return
        self.mouseReflector.Hide()

    def OnMouseLeftButtonDown(self):
        if not self.Enable:
            return
        self.mouseReflector.Down()

    def OnMouseLeftButtonUp(self):
        if not self.Enable:
            return
        self.mouseReflector.Up()
        self.event()


class ChangeGradeNameDialog(uiguild.ui.ScriptWindow):
    __module__ = "uiguild"

    def __init__(self):
        uiguild.ui.ScriptWindow.__init__(self)
        self.gradeNameSlot = None
        self.gradeNumber = 0

    def Open(self):
        self.gradeNameSlot.SetText("")
        self.gradeNameSlot.SetFocus()
        xMouse, yMouse = uiguild.wndMgr.GetMousePosition()
        self.SetPosition(xMouse - self.GetWidth() // 2, yMouse + 50)
        self.SetTop()
        self.Show()

    def Close(self):
        self.gradeNameSlot.KillFocus()
        self.Hide()
        return True

    def SetGradeNumber(self, gradeNumber):
        self.gradeNumber = gradeNumber

    def GetGradeNumber(self):
        return self.gradeNumber

    def GetGradeName(self):
        return self.gradeNameSlot.GetText()

    def OnPressEscapeKey(self):
        self.Close()
        return True


class CommentSlot(uiguild.ui.Window):
    __module__ = "uiguild"

    TEXT_LIMIT = 35

    def __init__(self):
        uiguild.ui.Window.__init__(self)
        self.slotImage = uiguild.ui.MakeImageBox(self, uiguild._PUBLIC_PATH + "Parameter_Slot_06.sub", 0, 0)
        self.slotImage.AddFlag("not_pick")
        self.slotSimpleText = uiguild.ui.MakeTextLine(self)
        self.slotSimpleText.SetPosition(4, -1)
        if uiguild.localeInfo.IsARABIC():
            self.slotSimpleText.SetWindowHorizontalAlignCenter()
            self.slotSimpleText.SetHorizontalAlignCenter()
        else:
            self.slotSimpleText.SetWindowHorizontalAlignLeft()
            self.slotSimpleText.SetHorizontalAlignLeft()
        self.bar = uiguild.ui.SlotBar()
        self.bar.SetParent(self)
        self.bar.AddFlag("not_pick")
        self.bar.Hide()
        self.slotFullText = uiguild.ui.MakeTextLine(self)
        self.slotFullText.SetPosition(2, 0)
        self.slotFullText.SetWindowHorizontalAlignLeft()
        self.slotFullText.SetHorizontalAlignLeft()
        self.SetSize(self.slotImage.GetWidth(), self.slotImage.GetHeight())
        self.len = 0

    def SetText(self, text):
        # The limit counts the code page's bytes, as the engine's text lines do.
        self.len = uiguild._py2compat.byte_length(text)
        if self.len > self.TEXT_LIMIT:
            limitText = uiguild.grpText.GetSplitingTextLine(text, self.TEXT_LIMIT - 3, 0)
            self.slotSimpleText.SetText(limitText + "...")
            self.bar.SetSize(self.len * 6 + 5, 17)
        else:
            self.slotSimpleText.SetText(text)
        self.slotFullText.SetText(text)
        self.slotFullText.SetPosition(2, 0)
        self.slotFullText.Hide()

    def OnMouseOverIn(self):
        if self.len > self.TEXT_LIMIT:
            self.bar.Show()
            self.slotFullText.Show()

    def OnMouseOverOut(self):
        if self.len > self.TEXT_LIMIT:
            self.bar.Hide()
            self.slotFullText.Hide()
