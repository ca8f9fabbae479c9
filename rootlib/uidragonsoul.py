"""The dragon soul windows: the dragon soul inventory with its two decks, and the refine window.
They keep the deck, highlight and refine state the interface drives; the slots are drawn once
the windows' layouts are loaded."""
import weakref

import app
import ui


class DragonSoulWindow(ui.ScriptWindow):
    def __init__(self):
        ui.ScriptWindow.__init__(self)
        self.isLoaded = 0
        self.__Initialize()

    def __del__(self):
        ui.ScriptWindow.__del__(self)

    def __Initialize(self):
        self.tooltipItem = None
        self.wndDeleteItem = None
        self.wndDragonSoulRefine = None
        self.deckPageIndex = 0
        self.isActivated = False
        self.highlightedSlots = []

    def Destroy(self):
        self.ClearDictionary()
        self.__Initialize()
        self.isLoaded = 0

    def SetItemToolTip(self, tooltipItem):
        self.tooltipItem = tooltipItem

    def SetDeleteItemDlg(self, window):
        self.wndDeleteItem = window

    def SetDragonSoulRefineWindow(self, window):
        if app.ENABLE_DRAGON_SOUL_SYSTEM:
            self.wndDragonSoulRefine = weakref.proxy(window) if window is not None else None

    def __RefreshSlots(self):
        # The bag and equipment slots exist only once the layout is loaded.
        if not self.isLoaded:
            return

    def RefreshItemSlot(self):
        self.__RefreshSlots()

    def RefreshStatus(self):
        self.__RefreshSlots()

    def ActivateDragonSoulByExtern(self, deck):
        self.isActivated = True
        self.deckPageIndex = deck
        self.__RefreshSlots()

    def DeactivateDragonSoul(self):
        self.isActivated = False
        self.__RefreshSlots()

    def GetActivatedDeck(self):
        """The index of the activated deck, or None while no deck is active."""
        return self.deckPageIndex if self.isActivated else None

    def HighlightSlot(self, slot):
        if slot not in self.highlightedSlots:
            self.highlightedSlots.append(slot)
        self.__RefreshSlots()

    def Close(self):
        if self.tooltipItem:
            self.tooltipItem.HideToolTip()
        self.Hide()

    def OnPressEscapeKey(self):
        self.Close()
        return True


class DragonSoulRefineWindow(ui.ScriptWindow):
    def __init__(self):
        ui.ScriptWindow.__init__(self)
        self.isLoaded = 0
        self.__Initialize()

    def __del__(self):
        ui.ScriptWindow.__del__(self)

    def __Initialize(self):
        self.tooltipItem = None
        self.wndInventory = None
        self.wndDragonSoul = None
        self.refineItemInfo = {}
        self.lastResult = None

    def Destroy(self):
        self.ClearDictionary()
        self.__Initialize()
        self.isLoaded = 0

    def SetItemToolTip(self, tooltipItem):
        self.tooltipItem = tooltipItem

    def SetInventoryWindows(self, wndInventory, wndDragonSoul):
        self.wndInventory = wndInventory
        self.wndDragonSoul = wndDragonSoul

    def GetLastResult(self):
        """The last refine answer: ("fail", reason, window type, position) or ("success", window
        type, position); None before the first."""
        return self.lastResult

    def RefineFail(self, reason, inven_type, inven_pos):
        self.lastResult = ("fail", reason, inven_type, inven_pos)
        self.refineItemInfo = {}
        return None

    def RefineSucceed(self, inven_type, inven_pos):
        self.lastResult = ("success", inven_type, inven_pos)
        self.refineItemInfo = {}
        return None

    def Close(self):
        if self.tooltipItem:
            self.tooltipItem.HideToolTip()
        self.refineItemInfo = {}
        self.Hide()

    def OnPressEscapeKey(self):
        self.Close()
        return True
