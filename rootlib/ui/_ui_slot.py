"""The slot windows of ui: SlotWindow and GridSlotWindow.

A fragment of ui: ui imports it where these names stood and re-exports every one, so
scripts import them through ui; its classes keep ui as their module. Its code reaches the
engine modules and every name of ui through ui, so that a test that replaces one there is
seen here too.
"""
import ui


_COVER = "d:/quor vuva/ui/public/slot_cover_button_0%d.sub"


def _EmotionIconImage(emotionIndex):
    """The icon handle the emotion module registered for the emotion; 0 for none, and the slot
    is then cleared rather than left stale."""
    import player
    return player.GetEmotionIconImage(emotionIndex)


class SlotWindow(ui.Window):
    __module__ = "ui"

    def __init__(self):
        ui.Window.__init__(self)
        self.StartIndex = 0
        self.eventSelectEmptySlot = None
        self.eventSelectItemSlot = None
        self.eventUnselectEmptySlot = None
        self.eventUnselectItemSlot = None
        self.eventUseSlot = None
        self.eventOverInItem = None
        self.eventOverOutItem = None
        if ui.app.QEL_ENABLE_INVENTORY_SLOT_TOOLTIP:
            self.eventOverEmptySlot = None
        self.eventPressedSlotButton = None

    def __del__(self):
        ui.Window.__del__(self)
        self.eventSelectEmptySlot = None
        self.eventSelectItemSlot = None
        self.eventUnselectEmptySlot = None
        self.eventUnselectItemSlot = None
        self.eventUseSlot = None
        self.eventOverInItem = None
        self.eventOverOutItem = None
        if ui.app.QEL_ENABLE_INVENTORY_SLOT_TOOLTIP:
            self.eventOverEmptySlot = None
        self.eventPressedSlotButton = None

    def RegisterWindow(self, layer):
        self.hWnd = ui.wndMgr.RegisterSlotWindow(self, layer)

    def SetSlotStyle(self, style):
        ui.wndMgr.SetSlotStyle(self.hWnd, style)

    def HasSlot(self, slotIndex):
        return ui.wndMgr.HasSlot(self.hWnd, slotIndex)

    def SetSlotBaseImage(self, imageFileName, r, g, b, a):
        ui.wndMgr.SetSlotBaseImage(self.hWnd, imageFileName, r, g, b, a)

    def SetCoverButton(self, slotIndex, upName=_COVER % 1, overName=_COVER % 2, downName=_COVER % 3,
                       disableName=_COVER % 4, LeftButtonEnable=False, RightButtonEnable=True):
        ui.wndMgr.SetCoverButton(self.hWnd, slotIndex, upName, overName, downName, disableName, LeftButtonEnable,
                                 RightButtonEnable)

    def EnableCoverButton(self, slotIndex):
        ui.wndMgr.EnableCoverButton(self.hWnd, slotIndex)

    def DisableCoverButton(self, slotIndex):
        ui.wndMgr.DisableCoverButton(self.hWnd, slotIndex)

    def SetAlwaysRenderCoverButton(self, slotIndex, bAlwaysRender=True):
        ui.wndMgr.SetAlwaysRenderCoverButton(self.hWnd, slotIndex, bAlwaysRender)

    def AppendSlotButton(self, upName, overName, downName):
        ui.wndMgr.AppendSlotButton(self.hWnd, upName, overName, downName)

    def ShowSlotButton(self, slotNumber):
        ui.wndMgr.ShowSlotButton(self.hWnd, slotNumber)

    def HideAllSlotButton(self):
        ui.wndMgr.HideAllSlotButton(self.hWnd)

    def AppendRequirementSignImage(self, filename):
        ui.wndMgr.AppendRequirementSignImage(self.hWnd, filename)

    def ShowRequirementSign(self, slotNumber):
        ui.wndMgr.ShowRequirementSign(self.hWnd, slotNumber)

    def HideRequirementSign(self, slotNumber):
        ui.wndMgr.HideRequirementSign(self.hWnd, slotNumber)

    def ActivateSlot(self, slotNumber, r=1.0, g=1.0, b=1.0, a=1.0):
        ui.wndMgr.ActivateSlot(self.hWnd, slotNumber, r, g, b, a)

    def DeactivateSlot(self, slotNumber):
        ui.wndMgr.DeactivateSlot(self.hWnd, slotNumber)

    if ui.app.ENABLE_HIGHLIGHT_NEW_ITEM:
        def SetSlotDiffuseColor(self, slotindex, colortype):
            ui.wndMgr.SetSlotDiffuseColor(self.hWnd, slotindex, colortype)

    def ShowSlotBaseImage(self, slotNumber):
        ui.wndMgr.ShowSlotBaseImage(self.hWnd, slotNumber)

    def HideSlotBaseImage(self, slotNumber):
        ui.wndMgr.HideSlotBaseImage(self.hWnd, slotNumber)

    def SAFE_SetButtonEvent(self, button, state, event):
        if "LEFT" == button:
            if "EMPTY" == state:
                self.eventSelectEmptySlot = ui.__mem_func__(event)
            elif "EXIST" == state:
                self.eventSelectItemSlot = ui.__mem_func__(event)
            elif "ALWAYS" == state:
                self.eventSelectEmptySlot = ui.__mem_func__(event)
                self.eventSelectItemSlot = ui.__mem_func__(event)
        elif "RIGHT" == button:
            if "EMPTY" == state:
                self.eventUnselectEmptySlot = ui.__mem_func__(event)
            elif "EXIST" == state:
                self.eventUnselectItemSlot = ui.__mem_func__(event)
            elif "ALWAYS" == state:
                self.eventUnselectEmptySlot = ui.__mem_func__(event)
                self.eventUnselectItemSlot = ui.__mem_func__(event)

    def SetSelectEmptySlotEvent(self, empty):
        self.eventSelectEmptySlot = empty

    def SetSelectItemSlotEvent(self, item):
        self.eventSelectItemSlot = item

    def SetUnselectEmptySlotEvent(self, empty):
        self.eventUnselectEmptySlot = empty

    def SetUnselectItemSlotEvent(self, item):
        self.eventUnselectItemSlot = item

    def SetUseSlotEvent(self, use):
        self.eventUseSlot = use

    def SetOverInItemEvent(self, event):
        self.eventOverInItem = event

    def SetOverOutItemEvent(self, event):
        self.eventOverOutItem = event

    def SetPressedSlotButtonEvent(self, event):
        self.eventPressedSlotButton = event

    def GetSlotCount(self):
        return ui.wndMgr.GetSlotCount(self.hWnd)

    def SetUseMode(self, flag):
        ui.wndMgr.SetUseMode(self.hWnd, flag)

    def SetUsableItem(self, flag):
        ui.wndMgr.SetUsableItem(self.hWnd, flag)

    if ui.app.ENABLE_SLOT_WINDOW_EX:
        def IsActivatedSlot(self, slotNumber):
            return ui.wndMgr.IsActivatedSlot(self.hWnd, slotNumber)

        def GetSlotCoolTime(self, slotIndex):
            return ui.wndMgr.GetSlotCoolTime(self.hWnd, slotIndex)

    def SetSlotCoolTime(self, slotIndex, coolTime, elapsedTime=0.0):
        ui.wndMgr.SetSlotCoolTime(self.hWnd, slotIndex, coolTime, elapsedTime)

    def DisableSlot(self, slotIndex):
        ui.wndMgr.DisableSlot(self.hWnd, slotIndex)

    def EnableSlot(self, slotIndex):
        ui.wndMgr.EnableSlot(self.hWnd, slotIndex)

    def LockSlot(self, slotIndex):
        ui.wndMgr.LockSlot(self.hWnd, slotIndex)

    def UnlockSlot(self, slotIndex):
        ui.wndMgr.UnlockSlot(self.hWnd, slotIndex)

    def RefreshSlot(self):
        ui.wndMgr.RefreshSlot(self.hWnd)

    def ClearSlot(self, slotNumber):
        ui.wndMgr.ClearSlot(self.hWnd, slotNumber)

    def ClearAllSlot(self):
        ui.wndMgr.ClearAllSlot(self.hWnd)

    def AppendSlot(self, index, x, y, width, height):
        ui.wndMgr.AppendSlot(self.hWnd, index, x, y, width, height)

    def SetSlot(self, slotIndex, itemIndex, width, height, icon, diffuseColor=(1.0, 1.0, 1.0, 1.0)):
        ui.wndMgr.SetSlot(self.hWnd, slotIndex, itemIndex, width, height, icon, diffuseColor)

    def SetSlotCount(self, slotNumber, count):
        ui.wndMgr.SetSlotCount(self.hWnd, slotNumber, count)

    def SetSlotCountNew(self, slotNumber, grade, count):
        ui.wndMgr.SetSlotCountNew(self.hWnd, slotNumber, grade, count)

    def SetItemSlot(self, renderingSlotNumber, ItemIndex, ItemCount=0, diffuseColor=(1.0, 1.0, 1.0, 1.0)):
        if 0 == ItemIndex or None == ItemIndex:  # noqa: E711 - any value equal to None clears too
            ui.wndMgr.ClearSlot(self.hWnd, renderingSlotNumber)
            return

        try:
            ui.item.SelectItem(ItemIndex)
            itemIcon = ui.item.GetIconImage()

            ui.item.SelectItem(ItemIndex)
            (width, height) = ui.item.GetItemSize()
        except RuntimeError as error:
            # Item numbers come from the server: one the item data cannot answer for leaves
            # the slot empty instead of ending the window's refresh.
            ui.dbg.TraceError(
                "ui.SlotWindow.SetItemSlot(slot=%s, item=%s) - %s" %
                (renderingSlotNumber, ItemIndex, error))
            ui.wndMgr.ClearSlot(self.hWnd, renderingSlotNumber)
            return

        ui.wndMgr.SetSlot(self.hWnd, renderingSlotNumber, ItemIndex, width, height, itemIcon, diffuseColor)
        ui.wndMgr.SetSlotCount(self.hWnd, renderingSlotNumber, ItemCount)

    def SetSkillSlot(self, renderingSlotNumber, skillIndex, skillLevel):
        skillIcon = ui.skill.GetIconImage(skillIndex)
        if 0 == skillIcon:
            ui.wndMgr.ClearSlot(self.hWnd, renderingSlotNumber)
            return

        ui.wndMgr.SetSlot(self.hWnd, renderingSlotNumber, skillIndex, 1, 1, skillIcon)
        ui.wndMgr.SetSlotCount(self.hWnd, renderingSlotNumber, skillLevel)

    def SetSkillSlotNew(self, renderingSlotNumber, skillIndex, skillGrade, skillLevel):
        skillIcon = ui.skill.GetIconImageNew(skillIndex, skillGrade)
        if 0 == skillIcon:
            ui.wndMgr.ClearSlot(self.hWnd, renderingSlotNumber)
            return

        ui.wndMgr.SetSlot(self.hWnd, renderingSlotNumber, skillIndex, 1, 1, skillIcon)

    def SetEmotionSlot(self, renderingSlotNumber, emotionIndex):
        icon = ui._EmotionIconImage(emotionIndex)
        if 0 == icon:
            ui.wndMgr.ClearSlot(self.hWnd, renderingSlotNumber)
            return

        ui.wndMgr.SetSlot(self.hWnd, renderingSlotNumber, emotionIndex, 1, 1, icon)

    def OnSelectEmptySlot(self, slotNumber):
        if self.eventSelectEmptySlot:
            self.eventSelectEmptySlot(slotNumber)

    def OnSelectItemSlot(self, slotNumber):
        if self.eventSelectItemSlot:
            self.eventSelectItemSlot(slotNumber)

    def OnUnselectEmptySlot(self, slotNumber):
        if self.eventUnselectEmptySlot:
            self.eventUnselectEmptySlot(slotNumber)

    def OnUnselectItemSlot(self, slotNumber):
        if self.eventUnselectItemSlot:
            self.eventUnselectItemSlot(slotNumber)

    def OnUseSlot(self, slotNumber):
        if self.eventUseSlot:
            self.eventUseSlot(slotNumber)

    if ui.app.QEL_ENABLE_INVENTORY_SLOT_TOOLTIP:
        def SetOverEmptySlotEvent(self, event):
            self.eventOverEmptySlot = event

    def OnOverInItem(self, slotNumber):
        if self.eventOverInItem:
            self.eventOverInItem(slotNumber)

    if ui.app.QEL_ENABLE_INVENTORY_SLOT_TOOLTIP:
        def OnOverEmptySlot(self, slotNumber):
            if self.eventOverEmptySlot:
                self.eventOverEmptySlot(slotNumber)

    def OnOverOutItem(self):
        if self.eventOverOutItem:
            self.eventOverOutItem()

    def OnPressedSlotButton(self, slotNumber):
        if self.eventPressedSlotButton:
            self.eventPressedSlotButton(slotNumber)

    def GetStartIndex(self):
        return 0


class GridSlotWindow(SlotWindow):
    __module__ = "ui"

    def __init__(self):
        ui.SlotWindow.__init__(self)
        self.startIndex = 0

    def __del__(self):
        ui.SlotWindow.__del__(self)

    def RegisterWindow(self, layer):
        self.hWnd = ui.wndMgr.RegisterGridSlotWindow(self, layer)

    def ArrangeSlot(self, StartIndex, xCount, yCount, xSize, ySize, xBlank, yBlank):
        self.startIndex = StartIndex
        ui.wndMgr.ArrangeSlot(self.hWnd, StartIndex, xCount, yCount, xSize, ySize, xBlank, yBlank)

    def GetStartIndex(self):
        return self.startIndex
