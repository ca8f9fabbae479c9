"""The file choosers of the guild mark and the guild symbol: a list of the pictures in the
client's upload folder, the checks of the chosen picture's size, and a one-button message box of
their own. They hand the chosen bare file name to their owner; they upload nothing themselves."""
import app
import ui
import _py2compat
import localeInfo
import uiScriptLocale

_UPLOAD_FOLDER = "Data/upload/"
_LAYOUT_FILE = "UIScript/MarkListWindow.py"
_LINE_HYPHENS = "-" * 76


def _ImageInfo(fileName):
    """(can load, width, height) of a picture of the upload folder."""
    return app.GetImageInfo(_UPLOAD_FOLDER + fileName)


def _NameLength(fileName):
    # File names are counted in bytes of the code page, as the folder listing gives them.
    return _py2compat.byte_length(fileName)


class MarkItem(ui.ListBoxEx.Item):
    def __init__(self, fileName):
        ui.ListBoxEx.Item.__init__(self)
        self.imgWidth = 0
        self.imgHeight = 0
        self.canLoad = 0
        self.textLine = self.__CreateTextLine(fileName)
        self.imgBox = self.__CreateImageBox(_UPLOAD_FOLDER + fileName)

    def __del__(self):
        ui.ListBoxEx.Item.__del__(self)

    def GetText(self):
        return self.textLine.GetText()

    def SetSize(self, width, height):
        ui.ListBoxEx.Item.SetSize(self, 6 * (_NameLength(self.textLine.GetText()) + 4), height)

    def __CreateTextLine(self, fileName):
        textLine = ui.TextLine()
        textLine.SetParent(self)
        if localeInfo.IsARABIC():
            textLine.SetPosition(6 * _NameLength(fileName) + 20, 0)
        else:
            textLine.SetPosition(20, 0)
        textLine.SetText(fileName)
        textLine.Show()
        return textLine

    def __CreateImageBox(self, filePath):
        (self.canLoad, self.imgWidth, self.imgHeight) = app.GetImageInfo(filePath)
        if self.canLoad != 1:
            return 0
        if self.imgWidth != 16:
            return 0
        if self.imgHeight != 12:
            return 0
        imageBox = ui.ImageBox()
        imageBox.AddFlag("not_pick")
        imageBox.SetParent(self)
        imageBox.SetPosition(0, 2)
        imageBox.LoadImage(filePath)
        imageBox.Show()
        return imageBox


class SymbolItem(ui.ListBoxEx.Item):
    def __init__(self, fileName):
        ui.ListBoxEx.Item.__init__(self)
        self.textLine = self.__CreateTextLine(fileName)
        (self.canLoad, self.imgWidth, self.imgHeight) = _ImageInfo(fileName)

    def __del__(self):
        ui.ListBoxEx.Item.__del__(self)

    def GetText(self):
        return self.textLine.GetText()

    def SetSize(self, width, height):
        ui.ListBoxEx.Item.SetSize(self, 6 * _NameLength(self.textLine.GetText()) + 4, height)

    def __CreateTextLine(self, fileName):
        textLine = ui.TextLine()
        textLine.SetParent(self)
        textLine.SetPosition(1, 2)
        textLine.SetText(fileName)
        textLine.Show()
        return textLine


class PopupDialog(ui.ScriptWindow):
    def __init__(self, parent):
        print("NEW POPUP WINDOW   " + _LINE_HYPHENS)
        ui.ScriptWindow.__init__(self)
        self.__Load()
        self.__Bind()

    def __del__(self):
        ui.ScriptWindow.__del__(self)
        print(_LINE_HYPHENS + " DELETE POPUP WINDOW")

    def __Load(self):
        try:
            ui.PythonScriptLoader().LoadScriptFile(self, "UIScript/PopupDialog.py")
        except Exception:
            import exception
            exception.Abort("PopupDialog.__Load")

    def __Bind(self):
        try:
            self.textLine = self.GetChild("message")
            self.okButton = self.GetChild("accept")
        except Exception:
            import exception
            exception.Abort("PopupDialog.__Bind")
        self.okButton.SetEvent(ui.__mem_func__(self.__OnOK))

    def Open(self, msg):
        self.textLine.SetText(msg)
        self.SetCenterPosition()
        self.Show()
        self.SetTop()

    def __OnOK(self):
        self.Hide()


class _SelectDialog(ui.ScriptWindow):
    """What both choosers share; each names its list, entries, extensions, size and texts."""

    _ITEM_CLASS = None
    _EXTENSIONS = ()
    _WIDTH = 0
    _HEIGHT = 0
    _ABORT_NAME = ""
    _TRACE_NAME = ""

    def __init__(self):
        print("NEW %s LIST WINDOW   %s" % (self._TRACE_NAME, _LINE_HYPHENS))
        ui.ScriptWindow.__init__(self)
        self.selectEvent = None
        self.isLoaded = 0
        self.popupDialog = None
        self.board = None
        self.okButton = None
        self.cancelButton = None
        self.refreshButton = None

    def __del__(self):
        ui.ScriptWindow.__del__(self)
        print("%s DELETE %s LIST WINDOW" % (_LINE_HYPHENS, self._TRACE_NAME))

    def SAFE_SetSelectEvent(self, event):
        self.selectEvent = ui.__mem_func__(event)

    def Show(self):
        if self.isLoaded == 0:
            self.isLoaded = 1
            self._Load()
        ui.ScriptWindow.Show(self)

    def Open(self):
        self.Show()
        self.SetCenterPosition()
        self.SetTop()
        if self._ListBox().IsEmpty():
            self._PopupMessage(localeInfo.GUILDMARK_UPLOADER_ERROR_PATH)

    def Close(self):
        self.popupDialog.Hide()
        self.Hide()

    def OnPressEscapeKey(self):
        self.Close()
        return True

    def _LayoutFile(self):
        return _LAYOUT_FILE

    def _ListPosition(self, listBox):
        return (15, 50)

    def _ListBox(self):
        raise NotImplementedError

    def _SetListBox(self, listBox):
        raise NotImplementedError

    def _AfterLoad(self):
        pass

    def _Load(self):
        self.popupDialog = PopupDialog(self)
        try:
            ui.PythonScriptLoader().LoadScriptFile(self, self._LayoutFile())
        except Exception:
            import exception
            exception.Abort(self._ABORT_NAME + ".__Load")
        try:
            self._SetListBox(self._CreateListBox())
            self._ListBox().SetScrollBar(self.GetChild("ScrollBar"))
            self.popupDialog.GetChild("accept").SetEvent(ui.__mem_func__(self.popupDialog.Hide))
            self.board = self.GetChild("board")
            self.okButton = self.GetChild("ok")
            self.cancelButton = self.GetChild("cancel")
            self.refreshButton = self.GetChild("refresh")
        except Exception:
            import exception
            exception.Abort(self._ABORT_NAME + ".__Bind")
        self.refreshButton.SetEvent(ui.__mem_func__(self._OnRefresh))
        self.cancelButton.SetEvent(ui.__mem_func__(self._OnCancel))
        self.okButton.SetEvent(ui.__mem_func__(self._OnOK))
        self.board.SetCloseEvent(ui.__mem_func__(self._OnCancel))
        self._AfterLoad()
        self.UpdateRect()
        self._RefreshFileList()

    def _CreateListBox(self):
        listBox = ui.ListBoxEx()
        listBox.SetParent(self)
        listBox.SetPosition(*self._ListPosition(listBox))
        listBox.Show()
        return listBox

    def _PopupMessage(self, msg):
        self.popupDialog.Open(msg)

    def _OnOK(self):
        selected = self._ListBox().GetSelectedItem()
        if not selected:
            self._PopupMessage(localeInfo.GUILDMARK_UPLOADER_ERROR_SELECT)
            return
        if selected.canLoad != 1:
            self._PopupMessage(localeInfo.GUILDMARK_UPLOADER_ERROR_FILE_FORMAT)
            return
        if selected.imgWidth != self._WIDTH:
            self._PopupMessage(self._WidthError())
            return
        if selected.imgHeight != self._HEIGHT:
            self._PopupMessage(self._HeightError())
            return
        self.selectEvent(selected.GetText())
        self.Hide()

    def _OnCancel(self):
        self.Hide()

    def _OnRefresh(self):
        self._RefreshFileList()

    def _RefreshFileList(self):
        self._ListBox().RemoveAllItems()
        for extension in self._EXTENSIONS:
            self._AppendFileList(extension)

    def _AppendFileList(self, extension):
        for fileName in app.GetFileList(_UPLOAD_FOLDER + "*." + extension):
            self._ListBox().AppendItem(self._ITEM_CLASS(fileName))


class MarkSelectDialog(_SelectDialog):
    _ITEM_CLASS = MarkItem
    _EXTENSIONS = ("bmp", "tga", "jpg")
    _WIDTH = 16
    _HEIGHT = 12
    _ABORT_NAME = "MarkListBox"
    _TRACE_NAME = "MARK"

    def __init__(self):
        _SelectDialog.__init__(self)
        self.markListBox = None

    def _ListBox(self):
        return self.markListBox

    def _SetListBox(self, listBox):
        self.markListBox = listBox

    def _LayoutFile(self):
        if localeInfo.IsVIETNAM():
            return uiScriptLocale.LOCALE_UISCRIPT_PATH + "MarkListWindow.py"
        return _LAYOUT_FILE

    def _ListPosition(self, listBox):
        if localeInfo.IsARABIC():
            return (self.GetWidth() - listBox.GetWidth() - 10, 50)
        return (15, 50)

    def _WidthError(self):
        return localeInfo.GUILDMARK_UPLOADER_ERROR_16_WIDTH

    def _HeightError(self):
        return localeInfo.GUILDMARK_UPLOADER_ERROR_12_HEIGHT


class SymbolSelectDialog(_SelectDialog):
    _ITEM_CLASS = SymbolItem
    _EXTENSIONS = ("jpg",)
    _WIDTH = 64
    _HEIGHT = 128
    _ABORT_NAME = "SymbolListBox"
    _TRACE_NAME = "SYMBOL"

    def __init__(self):
        _SelectDialog.__init__(self)
        self.symbolListBox = None

    def _ListBox(self):
        return self.symbolListBox

    def _SetListBox(self, listBox):
        self.symbolListBox = listBox

    def _AfterLoad(self):
        self.board.SetTitleName(localeInfo.SYMBOLLIST_TITLE)

    def _WidthError(self):
        return localeInfo.GUILDMARK_UPLOADER_ERROR_64_WIDTH

    def _HeightError(self):
        return localeInfo.GUILDMARK_UPLOADER_ERROR_128_HEIGHT
