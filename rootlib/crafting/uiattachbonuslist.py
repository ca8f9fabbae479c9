"""The bonus type list window: for the item of the bonus-attach dialog, one row per bonus type
that the item's attribute set allows; OK hands the chosen type to the dialog."""
import item
import localeInfo
import player
import ui
import uiToolTip
import wndMgr
import exception

FILE_NAME_LEN = 28
# Item vnum -> the bonus types offered for it, for the life of the program.
_AVAIL_APPLY_CACHE = {}
_CACHE_LIMIT = 300
# Bonus types never offered here, whatever the item's set allows.
_BLOCKED_APPLY_TYPES = (71, 72)
# Characters of the bonus text that stand for the value, removed so that the row names the type alone.
_VALUE_MARKS = ("0 ", "0", "%", "+")


def GetAffectString(affectType, affectValue):
    if not affectType:
        return None
    textFunction = uiToolTip.ItemToolTip.AFFECT_DICT.get(affectType)
    if textFunction is None:
        return "UNKNOWN_TYPE[%s] %s" % (affectType, affectValue)
    try:
        return textFunction(affectValue)
    except TypeError:
        return "UNKNOWN_VALUE[%s] %s" % (affectType, affectValue)


def _CandidateTypes():
    return [applyType for applyType in sorted(uiToolTip.ItemToolTip.AFFECT_DICT)
            if applyType and applyType not in _BLOCKED_APPLY_TYPES]


def _RowText(text):
    if not text:
        return ""
    for mark in _VALUE_MARKS:
        text = text.replace(mark, "")
    return text


class Item(ui.ListBoxEx.Item):

    def __init__(self, fileName, id):
        ui.ListBoxEx.Item.__init__(self)
        self.text = fileName
        self.id = id
        self.textLine = self.__CreateTextLine(fileName[:FILE_NAME_LEN])

    def __del__(self):
        ui.ListBoxEx.Item.__del__(self)

    def GetText(self):
        return self.text

    def GetID(self):
        return self.id

    def SetSize(self, width, height):
        # The row is as wide as the text it shows, not as the list box.
        ui.ListBoxEx.Item.SetSize(self, 6 * len(self.textLine.GetText()) + 4, height)

    def __CreateTextLine(self, fileName):
        textLine = ui.TextLine()
        textLine.SetParent(self)
        textLine.SetPosition(0, 0)
        textLine.SetText(fileName)
        textLine.Show()
        return textLine


class PopupDialog(ui.ScriptWindow):

    def __init__(self, parent):
        ui.ScriptWindow.__init__(self)
        self.__Load()
        self.__Bind()

    def __del__(self):
        ui.ScriptWindow.__del__(self)

    def __Load(self):
        try:
            pyScrLoader = ui.PythonScriptLoader()
            pyScrLoader.LoadScriptFile(self, "UIScript/PopupDialog.py")
        except BaseException:
            exception.Abort("PopupDialog.__Load")

    def __Bind(self):
        try:
            self.textLine = self.GetChild("message")
            self.okButton = self.GetChild("accept")
        except BaseException:
            exception.Abort("PopupDialog.__Bind")
        self.okButton.SetEvent(ui.__mem_func__(self.__OnOK))

    def Open(self, msg):
        self.textLine.SetText(msg)
        self.SetCenterPosition()
        self.Show()
        self.SetTop()

    def __OnOK(self):
        self.Hide()


class AttachBonusList(ui.ScriptWindow):

    def __init__(self):
        ui.ScriptWindow.__init__(self)
        self.curSlotID = 0
        self.selectEvent = None
        self.fileListBox = None
        self.parentWnd = None
        self.windowType = player.INVENTORY
        self.popupDialog = None
        self.board = None
        self.okButton = None
        self.cancelButton = None

    def __del__(self):
        ui.ScriptWindow.__del__(self)

    def Open(self, curSlotID, itemPos, parentWnd=None, windowType=player.INVENTORY):
        self.parentWnd = parentWnd
        self.windowType = windowType
        self.Show(itemPos)
        self.SetTop()
        self.curSlotID = curSlotID

    def Show(self, curItemPos):
        self.__Load(curItemPos)
        ui.ScriptWindow.Show(self)

    def UpdateRect(self):
        if not self.parentWnd:
            return
        try:
            (parentX, parentY) = self.parentWnd.GetGlobalPosition()
            parentWidth = self.parentWnd.GetWidth()
            width, height = self.GetWidth(), self.GetHeight()
            x, y = parentX + parentWidth + 2, parentY
            screenWidth, screenHeight = wndMgr.GetScreenWidth(), wndMgr.GetScreenHeight()
            if x + width > screenWidth:
                x = screenWidth - width
            if x < 0:
                x = 0
            if y + height > screenHeight:
                y = screenHeight - height
            if y < 0:
                y = 0
            self.SetPosition(x, y)
        except Exception:
            # A parent that cannot tell its place leaves the list where it stands.
            pass

    def SAFE_SetSelectEvent(self, event):
        self.selectEvent = ui.__mem_func__(event)

    def OnPressEscapeKey(self):
        self.__Close()
        return True

    def __Close(self):
        self.popupDialog.Hide()
        self.Hide()

    def __OnOK(self):
        selectedItem = self.fileListBox.GetSelectedItem()
        if not selectedItem:
            self.__PopupMessage(localeInfo.NEW_ATTRIBUTE_TEXT_2)
            return
        if self.selectEvent:
            self.selectEvent(selectedItem.GetID(), selectedItem.GetText(), self.curSlotID)
        self.Hide()

    def __Load(self, curItemPos):
        self.popupDialog = PopupDialog(self)
        self.__Load_LoadScript("UIScript/SelectBonusListWindow.py")
        self.__Load_BindObject()
        self.UpdateRect()
        self.__RefreshFileList(curItemPos)

    def __Load_LoadScript(self, fileName):
        try:
            pyScrLoader = ui.PythonScriptLoader()
            pyScrLoader.LoadScriptFile(self, fileName)
        except BaseException:
            exception.Abort("AttachBonusList.__Load_LoadScript")

    def __Load_BindObject(self):
        try:
            self.fileListBox = self.__CreateFileListBox()
            self.fileListBox.SetScrollBar(self.GetChild("ScrollBar"))
            self.board = self.GetChild("board")
            self.okButton = self.GetChild("ok")
            self.cancelButton = self.GetChild("cancel")
        except BaseException:
            exception.Abort("AttachBonusList.__Load_BindObject")

        self.cancelButton.SAFE_SetEvent(self.__Close)
        self.okButton.SAFE_SetEvent(self.__OnOK)
        self.board.SetCloseEvent(ui.__mem_func__(self.__Close))

    def __CreateFileListBox(self):
        fileListBox = ui.ListBoxEx()
        fileListBox.SetParent(self)
        fileListBox.SetPosition(15, 50)
        fileListBox.Show()
        return fileListBox

    def __PopupMessage(self, msg):
        self.popupDialog.Open(msg)

    def __RefreshFileList(self, curItemPos):
        self.__ClearFileList()
        self.__AppendFileList(curItemPos)

    def __ClearFileList(self):
        self.fileListBox.RemoveAllItems()

    def __AppendFileList(self, curItemPos):
        itemVnum = player.GetItemIndex(self.windowType, curItemPos)
        item.SelectItem(itemVnum)
        for applyType in self.__GetAvailApplyTypes(itemVnum):
            self.__AppendFile(_RowText(GetAffectString(applyType, 0)), applyType)

    def __GetAvailApplyTypes(self, itemVnum):
        if itemVnum in _AVAIL_APPLY_CACHE:
            return _AVAIL_APPLY_CACHE[itemVnum]
        try:
            import switchbot
            offered = []
            for applyType in _CandidateTypes():
                try:
                    maxValue = switchbot.GetVnumAttributeMaxValue(int(itemVnum), int(applyType))
                except Exception:
                    maxValue = 0
                if maxValue and maxValue > 0:
                    offered.append(applyType)
        except Exception:
            offered = _CandidateTypes()
        if len(_AVAIL_APPLY_CACHE) > _CACHE_LIMIT:
            _AVAIL_APPLY_CACHE.clear()
        _AVAIL_APPLY_CACHE[itemVnum] = offered
        return offered

    def __AppendFile(self, fileName, x):
        self.fileListBox.AppendItem(Item(fileName, x))
