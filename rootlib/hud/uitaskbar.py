"""The in-game task bar along the bottom of the screen (gauges, quick slots, mouse-button modes,
menu buttons, item-shop coin, experience lock) and its companions: the expanded task bar, the
energy bar and the gift box. The two mouse-button modes are kept in "Settings/mouse.cfg"."""
import ui
import net
import item
import skill
import localeInfo
import wndMgr
import player
import constInfo
import mouseModule
import uiScriptLocale
import app

if constInfo.QEL_ENABLE_POISON_GAUGE_EFFECT:
    import chr
    import chrmgr

MOUSE_SETTINGS = [0, 0]

_MOUSE_SETTINGS_FILE = "Settings/mouse.cfg"


def InitMouseButtonSettings(left, right):
    global MOUSE_SETTINGS
    MOUSE_SETTINGS = [left, right]


def SetMouseButtonSetting(dir, event):
    MOUSE_SETTINGS[dir] = event


def GetMouseButtonSettings():
    return MOUSE_SETTINGS


def _diskOpen(mode):
    # The bootstrap keeps the disk opener as old_open; the settings never live in the packs.
    import builtins
    opener = getattr(builtins, "old_open", builtins.open)
    return opener(_MOUSE_SETTINGS_FILE, mode)


def SaveMouseButtonSettings():
    with _diskOpen("w") as f:
        f.write("%s\t%s" % (MOUSE_SETTINGS[0], MOUSE_SETTINGS[1]))


def LoadMouseButtonSettings():
    with _diskOpen("r") as f:
        tokens = f.read().split()
    if len(tokens) != 2:
        raise RuntimeError("MOUSE_SETTINGS_FILE_ERROR")
    MOUSE_SETTINGS[0] = int(tokens[0])
    MOUSE_SETTINGS[1] = int(tokens[1])


def unsigned32(n):
    return n & 0xFFFFFFFF


class _TextToolTip(ui.Window):
    """One outlined text line on the top-most layer that follows the cursor while shown."""

    def __init__(self, windowName=None):
        ui.Window.__init__(self, "TOP_MOST")
        if windowName:
            self.SetWindowName(windowName)
        textLine = ui.TextLine()
        textLine.SetParent(self)
        textLine.SetHorizontalAlignCenter()
        textLine.SetOutline()
        textLine.Show()
        self.textLine = textLine

    def __del__(self):
        ui.Window.__del__(self)

    def SetText(self, text):
        self.textLine.SetText(text)

    def OnRender(self):
        (mouseX, mouseY) = wndMgr.GetMousePosition()
        self.textLine.SetPosition(mouseX, mouseY - 15)


class GiftBox(ui.ScriptWindow):
    class TextToolTip(_TextToolTip):
        def __init__(self):
            _TextToolTip.__init__(self, "GiftBox")

    def __init__(self):
        ui.ScriptWindow.__init__(self)
        self.tooltipGift = self.TextToolTip()
        self.tooltipGift.Show()

    def __del__(self):
        ui.ScriptWindow.__del__(self)

    def LoadWindow(self):
        try:
            pyScrLoader = ui.PythonScriptLoader()
            pyScrLoader.LoadScriptFile(self, uiScriptLocale.LOCALE_UISCRIPT_PATH + "giftbox.py")
        except Exception:
            import exception
            exception.Abort("GiftBox.LoadWindow.LoadObject")
            return

        self.giftBoxIcon = self.GetChild("GiftBox_Icon")
        self.giftBoxToolTip = self.GetChild("GiftBox_ToolTip")

    @ui.WindowDestroy
    def Destroy(self):
        self.giftBoxIcon = 0
        self.giftBoxToolTip = 0


class EnergyBar(ui.ScriptWindow):
    class TextToolTip(_TextToolTip):
        def __init__(self):
            _TextToolTip.__init__(self, "EnergyBar")

    def __init__(self):
        ui.ScriptWindow.__init__(self)
        self.tooltipEnergy = self.TextToolTip()
        self.tooltipEnergy.Show()

    def __del__(self):
        ui.ScriptWindow.__del__(self)

    def LoadWindow(self):
        try:
            pyScrLoader = ui.PythonScriptLoader()
            pyScrLoader.LoadScriptFile(self, uiScriptLocale.LOCALE_UISCRIPT_PATH + "EnergyBar.py")
        except Exception:
            import exception
            exception.Abort("EnergyBar.LoadWindow.LoadObject")
            return

        self.energyEmpty = self.GetChild("EnergyGauge_Empty")
        self.energyHungry = self.GetChild("EnergyGauge_Hungry")
        self.energyFull = self.GetChild("EnergyGauge_Full")
        self.energyGaugeBoard = self.GetChild("EnergyGauge_Board")
        self.energyGaugeToolTip = self.GetChild("EnergyGauge_ToolTip")

    @ui.WindowDestroy
    def Destroy(self):
        self.energyEmpty = None
        self.energyHungry = None
        self.energyFull = None
        self.energyGaugeBoard = 0
        self.energyGaugeToolTip = 0
        self.tooltipEnergy = 0

    def RefreshStatus(self):
        pointEnergy = player.GetStatus(player.ENERGY)
        leftTimeEnergy = player.GetStatus(player.ENERGY_END_TIME) - app.GetGlobalTimeStamp()
        # The gauge spans two hours of energy.
        self.SetEnergy(pointEnergy, leftTimeEnergy, 7200)

    def SetEnergy(self, point, leftTime, maxTime):
        leftTime = max(leftTime, 0)
        maxTime = max(maxTime, 0)

        self.energyEmpty.Hide()
        self.energyHungry.Hide()
        self.energyFull.Hide()

        if leftTime == 0:
            self.energyEmpty.Show()
        elif maxTime > 0 and (leftTime * 100) // maxTime < 15:
            self.energyHungry.Show()
        else:
            # A span of 0 with time left cannot be a fraction of anything: it counts as full.
            self.energyFull.Show()

        self.tooltipEnergy.SetText("%s" % (localeInfo.TOOLTIP_ENERGY(point)))

    def OnUpdate(self):
        if self.energyGaugeToolTip.IsIn() == True:  # noqa: E712
            self.RefreshStatus()
            self.tooltipEnergy.Show()
        else:
            self.tooltipEnergy.Hide()


class ExpandedTaskBar(ui.ScriptWindow):
    BUTTON_DRAGON_SOUL = 0
    if constInfo.QEL_ENABLE_TASKBAR_MENU:
        MENU_BUTTON_1 = 1
        MENU_BUTTON_2 = 2
        MENU_BUTTON_3 = 3
        MENU_BUTTON_4 = 4
        MENU_BUTTON_5 = 5
        MENU_BUTTON_6 = 6
        MENU_BUTTON_7 = 7
        MENU_BUTTON_8 = 8
        MENU_BUTTON_9 = 9
        MENU_BUTTON_10 = 10

    def __init__(self):
        ui.Window.__init__(self)
        self.SetWindowName("ExpandedTaskBar")
        if app.QEL_ENABLE_ANIMATED_WINDOW:
            self.AddFlag("animate_down")

    def LoadWindow(self):
        try:
            pyScrLoader = ui.PythonScriptLoader()
            pyScrLoader.LoadScriptFile(self, uiScriptLocale.LOCALE_UISCRIPT_PATH + "ExpandedTaskBar.py")
        except Exception:
            import exception
            exception.Abort("ExpandedTaskBar.LoadWindow.LoadObject")
            return

        self.expandedTaskBarBoard = self.GetChild("ExpanedTaskBar_Board")

        self.toggleButtonDict = {}
        self.toggleButtonDict[ExpandedTaskBar.BUTTON_DRAGON_SOUL] = self.GetChild("DragonSoulButton")
        self.toggleButtonDict[ExpandedTaskBar.BUTTON_DRAGON_SOUL].SetParent(self)
        self.toggleButtonDict[ExpandedTaskBar.BUTTON_DRAGON_SOUL].Hide()

        if not constInfo.QEL_ENABLE_TASKBAR_MENU:
            return

        for number in range(1, 11):
            button = self.GetChild("Menu_Button_%d" % number)
            self.toggleButtonDict[number] = button
            button.SetParent(self)

    def SetTop(self):
        super(ExpandedTaskBar, self).SetTop()
        for key in sorted(self.toggleButtonDict):
            self.toggleButtonDict[key].SetTop()

    def Show(self):
        ui.ScriptWindow.Show(self)

    def Close(self):
        self.Hide()

    def SetToolTipText(self, eButton, text):
        self.toggleButtonDict[eButton].SetToolTipText(text)

    def SetToggleButtonEvent(self, eButton, kEventFunc):
        self.toggleButtonDict[eButton].SetEvent(kEventFunc)

    def OnPressEscapeKey(self):
        self.Close()
        return True


class TaskBar(ui.ScriptWindow):
    class TextToolTip(_TextToolTip):
        def __init__(self):
            _TextToolTip.__init__(self)

    class SkillButton(ui.SlotWindow):
        def __init__(self):
            ui.SlotWindow.__init__(self)

            self.tooltipSkill = None
            self.event = 0
            self.arg = 0
            self.slotIndex = 0
            self.skillIndex = 0

            wndMgr.SetSlotBaseImage(self.hWnd, "d:/quor vuva/ui/public/slot_base.sub", 1.0, 1.0, 1.0, 1.0)
            wndMgr.AppendSlot(self.hWnd, 0, 0, 0, 32, 32)
            self.SetCoverButton(0, "d:/quor vuva/ui/public/slot_cover_button_01.sub",
                                "d:/quor vuva/ui/public/slot_cover_button_02.sub",
                                "d:/quor vuva/ui/public/slot_cover_button_03.sub",
                                "d:/quor vuva/ui/public/slot_cover_button_04.sub", True, False)
            self.SetSize(32, 32)

        def __del__(self):
            ui.SlotWindow.__del__(self)

        def Destroy(self):
            # The skill tooltip is the one the task bar shares with every skill button: hide it
            # and let go of it before the cleaner, which destroys every window it finds held.
            tooltip, self.tooltipSkill = self.tooltipSkill, None
            if tooltip:
                tooltip.HideToolTip()
            self.__Release()

        @ui.WindowDestroy
        def __Release(self):
            pass

        def RefreshSkill(self):
            if self.slotIndex != 0:
                self.SetSkill(self.slotIndex)

        def SetSkillToolTip(self, tooltip):
            self.tooltipSkill = tooltip

        def SetSkill(self, skillSlotNumber):
            skillIndex = player.GetSkillIndex(skillSlotNumber)
            skillGrade = player.GetSkillGrade(skillSlotNumber)
            skillLevel = player.GetSkillLevel(skillSlotNumber)

            self.skillIndex = skillIndex
            if 0 == self.skillIndex:
                self.ClearSlot(0)
                return

            self.slotIndex = skillSlotNumber

            self.SetSkillSlotNew(0, skillIndex, skillGrade, skillLevel)
            self.SetSlotCountNew(0, skillGrade, skillLevel)

            if player.IsSkillCoolTime(skillSlotNumber):
                (coolTime, elapsedTime) = player.GetSkillCoolTime(skillSlotNumber)
                self.SetSlotCoolTime(0, coolTime, elapsedTime)

            if player.IsSkillActive(skillSlotNumber):
                self.ActivateSlot(0)

        def SetSkillEvent(self, event, arg=0):
            self.event = event
            self.arg = arg

        def GetSkillIndex(self):
            return self.skillIndex

        def GetSlotIndex(self):
            return self.slotIndex

        def Activate(self, coolTime):
            self.SetSlotCoolTime(0, coolTime)
            if skill.IsToggleSkill(self.skillIndex):
                self.ActivateSlot(0)

        def Deactivate(self):
            if skill.IsToggleSkill(self.skillIndex):
                self.DeactivateSlot(0)

        def OnOverInItem(self, dummy):
            self.tooltipSkill.SetSkill(self.skillIndex)

        def OnOverOutItem(self):
            self.tooltipSkill.HideToolTip()

        def OnSelectItemSlot(self, dummy):
            if 0 != self.event:
                if 0 != self.arg:
                    self.event(self.arg)
                else:
                    self.event()

    BUTTON_CHARACTER = 0
    BUTTON_INVENTORY = 1
    BUTTON_MESSENGER = 2
    BUTTON_SYSTEM = 3
    BUTTON_CHAT = 4
    BUTTON_EXPAND = 4
    if app.QEL_ENABLE_EVENT_MANAGER:
        BUTTON_CALENDAR = 5
    IS_EXPANDED = bool(constInfo.QEL_ENABLE_TASKBAR_MENU)

    MOUSE_BUTTON_LEFT = 0
    MOUSE_BUTTON_RIGHT = 1
    NONE = 255

    EVENT_MOVE = 0
    EVENT_ATTACK = 1
    EVENT_MOVE_AND_ATTACK = 2
    EVENT_CAMERA = 3
    EVENT_SKILL = 4
    EVENT_AUTO = 5
    if app.QEL_ENABLE_AUTO_QUQUE_ATTACK:
        EVENT_QUEUE = 6

    GAUGE_WIDTH = 95
    GAUGE_HEIGHT = 13

    QUICKPAGE_NUMBER_FILENAME = [
        "d:/quor vuva/ui/game/taskbar/1.sub",
        "d:/quor vuva/ui/game/taskbar/2.sub",
        "d:/quor vuva/ui/game/taskbar/3.sub",
        "d:/quor vuva/ui/game/taskbar/4.sub",
    ]

    def ShowGift(self):
        self.wndGiftBox.Show()

    def HideGift(self):
        self.wndGiftBox.Hide()

    def __init__(self):
        ui.ScriptWindow.__init__(self, "TOP_MOST")

        self.quickPageNumImageBox = None
        self.tooltipItem = 0
        self.tooltipSkill = 0
        self.Childs = {}
        self.mouseModeButtonList = [ui.ScriptWindow("TOP_MOST"), ui.ScriptWindow("TOP_MOST")]

        self.tooltipHP = self.TextToolTip()
        self.tooltipHP.Show()
        self.tooltipSP = self.TextToolTip()
        self.tooltipSP.Show()
        self.tooltipST = self.TextToolTip()
        self.tooltipST.Show()
        self.tooltipEXP = self.TextToolTip()
        self.tooltipEXP.Show()

        self.skillCategoryNameList = ["ACTIVE_1", "ACTIVE_2", "ACTIVE_3"]
        self.skillPageStartSlotIndexDict = {"ACTIVE_1": 1, "ACTIVE_2": 21, "ACTIVE_3": 41}
        self.selectSkillButtonList = []
        self.lastUpdateQuickSlot = 0

        self.SetWindowName("TaskBar")

    def __del__(self):
        ui.ScriptWindow.__del__(self)

    def LoadWindow(self):
        try:
            pyScrLoader = ui.PythonScriptLoader()
            pyScrLoader.LoadScriptFile(self, "UIScript/TaskBar.py")
            pyScrLoader.LoadScriptFile(
                self.mouseModeButtonList[self.MOUSE_BUTTON_LEFT], "UIScript/MouseButtonWindow.py")
            pyScrLoader.LoadScriptFile(self.mouseModeButtonList[self.MOUSE_BUTTON_RIGHT],
                                       "UIScript/RightMouseButtonWindow.py")
        except Exception:
            import exception
            exception.Abort("TaskBar.LoadWindow.LoadObject")
            return

        self.quickslot = [self.GetChild("quick_slot_1"), self.GetChild("quick_slot_2")]
        for slot in self.quickslot:
            slot.SetSlotStyle(wndMgr.SLOT_STYLE_NONE)
            slot.SetSelectEmptySlotEvent(ui.__mem_func__(self.SelectEmptyQuickSlot))
            slot.SetSelectItemSlotEvent(ui.__mem_func__(self.SelectItemQuickSlot))
            slot.SetUnselectItemSlotEvent(ui.__mem_func__(self.UnselectItemQuickSlot))
            slot.SetOverInItemEvent(ui.__mem_func__(self.OverInItem))
            slot.SetOverOutItemEvent(ui.__mem_func__(self.OverOutItem))

        toggleButtonDict = {}
        toggleButtonDict[TaskBar.BUTTON_CHARACTER] = self.GetChild("CharacterButton")
        toggleButtonDict[TaskBar.BUTTON_INVENTORY] = self.GetChild("InventoryButton")
        toggleButtonDict[TaskBar.BUTTON_MESSENGER] = self.GetChild("MessengerButton")
        toggleButtonDict[TaskBar.BUTTON_SYSTEM] = self.GetChild("SystemButton")
        if app.QEL_ENABLE_EVENT_MANAGER:
            toggleButtonDict[TaskBar.BUTTON_CALENDAR] = self.GetChild("CalendarButton")

        try:
            toggleButtonDict[TaskBar.BUTTON_CHAT] = self.GetChild("ChatButton")
        except KeyError:
            toggleButtonDict[TaskBar.BUTTON_EXPAND] = self.GetChild("ExpandButton")
            TaskBar.IS_EXPANDED = bool(constInfo.QEL_ENABLE_TASKBAR_MENU)

        systemButton = toggleButtonDict[TaskBar.BUTTON_SYSTEM]
        if localeInfo.IsARABIC() and systemButton.ToolTipText:
            toolTipText = systemButton.ToolTipText
            (x, y) = toolTipText.GetLocalPosition()
            toolTipText.SetPosition((-toolTipText.GetWidth()) // 2, y)

        expGauge = []
        for name in ("EXPGauge_01", "EXPGauge_02", "EXPGauge_03", "EXPGauge_04"):
            gauge = self.GetChild(name)
            gauge.SetSize(0, 0)
            expGauge.append(gauge)

        self.quickPageNumImageBox = self.GetChild("QuickPageNumber")
        self.GetChild("QuickPageUpButton").SetEvent(ui.__mem_func__(self.__OnClickQuickPageUpButton))
        self.GetChild("QuickPageDownButton").SetEvent(ui.__mem_func__(self.__OnClickQuickPageDownButton))

        mouseLeftButtonModeButton = self.GetChild("LeftMouseButton")
        mouseRightButtonModeButton = self.GetChild("RightMouseButton")
        mouseLeftButtonModeButton.SetEvent(ui.__mem_func__(self.ToggleLeftMouseButtonModeWindow))
        mouseRightButtonModeButton.SetEvent(ui.__mem_func__(self.ToggleRightMouseButtonModeWindow))
        self.curMouseModeButton = [mouseLeftButtonModeButton, mouseRightButtonModeButton]

        (xLocalRight, yLocalRight) = mouseRightButtonModeButton.GetLocalPosition()
        self.curSkillButton = self.SkillButton()
        self.curSkillButton.SetParent(self)
        self.curSkillButton.SetPosition(xLocalRight, 3)
        self.curSkillButton.SetSkillEvent(ui.__mem_func__(self.ToggleRightMouseButtonModeWindow))
        self.curSkillButton.Hide()

        (leftModeX, leftModeY) = mouseLeftButtonModeButton.GetGlobalPosition()
        (rightModeX, rightModeY) = mouseRightButtonModeButton.GetGlobalPosition()
        leftWindow = self.mouseModeButtonList[self.MOUSE_BUTTON_LEFT]
        rightWindow = self.mouseModeButtonList[self.MOUSE_BUTTON_RIGHT]
        leftWindow.SetPosition(leftModeX, leftModeY - leftWindow.GetHeight() - 5)
        rightWindow.SetPosition(rightModeX - rightWindow.GetWidth() + 32, rightModeY - rightWindow.GetHeight() - 5)

        rightWindow.GetChild("button_skill").SetEvent(self.__ModeChoice(self.MOUSE_BUTTON_RIGHT, self.EVENT_SKILL))
        rightWindow.GetChild("button_skill").Hide()

        mouseImage = ui.ImageBox("TOP_MOST")
        mouseImage.AddFlag("float")
        mouseImage.LoadImage("d:/quor vuva/ui/game/taskbar/mouse_button_camera_01.sub")
        mouseImage.SetPosition(rightModeX, wndMgr.GetScreenHeight() - 34)
        mouseImage.Hide()
        self.mouseImage = mouseImage

        leftWindow.GetChild("button_move_and_attack").SetEvent(
            self.__ModeChoice(self.MOUSE_BUTTON_LEFT, self.EVENT_MOVE_AND_ATTACK))
        leftWindow.GetChild("button_auto_attack").SetEvent(self.__ModeChoice(self.MOUSE_BUTTON_LEFT, self.EVENT_AUTO))
        leftWindow.GetChild("button_camera").SetEvent(self.__ModeChoice(self.MOUSE_BUTTON_LEFT, self.EVENT_CAMERA))
        if app.QEL_ENABLE_AUTO_QUQUE_ATTACK:
            leftWindow.GetChild("button_queue").SetEvent(self.__ModeChoice(self.MOUSE_BUTTON_LEFT, self.EVENT_QUEUE))
        else:
            leftWindow.GetChild("button_queue").Hide()
        rightWindow.GetChild("button_move_and_attack").SetEvent(
            self.__ModeChoice(self.MOUSE_BUTTON_RIGHT, self.EVENT_MOVE_AND_ATTACK))
        rightWindow.GetChild("button_camera").SetEvent(self.__ModeChoice(self.MOUSE_BUTTON_RIGHT, self.EVENT_CAMERA))

        self.toggleButtonDict = toggleButtonDict
        self.expGauge = expGauge

        if constInfo.IN_GAME_SHOP_ENABLE:
            self.rampageGauge1 = self.GetChild("RampageGauge")
            self.rampageGauge1.OnMouseOverIn = ui.__mem_func__(self.__RampageGauge_OverIn)
            self.rampageGauge2 = self.GetChild("RampageGauge2")
            self.rampageGauge2.OnMouseOverOut = ui.__mem_func__(self.__RampageGauge_OverOut)
            self.rampageGauge2.OnMouseLeftButtonUp = ui.__mem_func__(self.__RampageGauge_Click)
            print("[DEBUG]: constInfo.IN_GAME_SHOP_ENABLE / self.rampageGauge1", constInfo.IN_GAME_SHOP_ENABLE,
                  self.rampageGauge1)
            self.__RampageGauge_OverOut()

        self.hpGauge = self.GetChild("HPGauge")
        self.mpGauge = self.GetChild("SPGauge")
        self.stGauge = self.GetChild("STGauge")
        self.hpRecoveryGaugeBar = self.GetChild("HPRecoveryGaugeBar")
        self.spRecoveryGaugeBar = self.GetChild("SPRecoveryGaugeBar")
        self.hpGaugeBoard = self.GetChild("HPGauge_Board")
        self.mpGaugeBoard = self.GetChild("SPGauge_Board")
        self.stGaugeBoard = self.GetChild("STGauge_Board")
        self.expGaugeBoard = self.GetChild("EXP_Gauge_Board")

        if app.QEL_ENABLE_ANTI_EXP:
            (boardX, boardY) = self.expGaugeBoard.GetLocalPosition()
            x0 = boardX + self.expGaugeBoard.GetWidth()
            for name, images in (("exp_false", ("tec3.png", "tec4.png", "tec5.png")),
                                 ("exp_true", ("tec0.png", "tec1.png", "tec2.png"))):
                button = ui.MakeButton(self, x0, 3, "", "taskbar/", *images)
                button.SetEvent(ui.__mem_func__(self.OnClickAntiExp))
                button.SetToolTipText(localeInfo.TASKBAR_EXP)
                self.Childs[name] = button

        if constInfo.QEL_ENABLE_POISON_GAUGE_EFFECT:
            self.hpPoisonGauge = self.GetChild("HPPoisonGauge")
            self.hpPoisonRecoveryGaugeBar = self.GetChild("HPPoisonRecoveryGaugeBar")
            self.hpPoisonGauge.Hide()
            self.hpPoisonRecoveryGaugeBar.Hide()

        self.wndGiftBox = GiftBox()
        self.wndGiftBox.LoadWindow()

        self.__LoadMouseSettings()
        self.RefreshStatus()
        self.RefreshQuickSlot()

    def __ModeChoice(self, side, event):
        # Holds the task bar strongly, unlike the weak handlers: the choice fixes its values here.
        def choose(adir=side, aevent=event):
            self.SelectMouseButtonEvent(adir, aevent)
        return choose

    def AntiExpStatus(self, idx):
        if idx == 1:
            self.Childs["exp_true"].Hide()
            self.Childs["exp_false"].Show()
        elif idx == 0:
            self.Childs["exp_true"].Show()
            self.Childs["exp_false"].Hide()

    def OnClickAntiExp(self):
        net.SendChatPacket("/anti_exp")

    def __RampageGauge_OverIn(self):
        print("rampage_over_in")
        self.rampageGauge2.Show()
        self.rampageGauge1.Hide()

    def __RampageGauge_OverOut(self):
        print("rampage_over_out")
        self.rampageGauge2.Hide()
        self.rampageGauge1.Show()

    def __RampageGauge_Click(self):
        if app.QEL_ENABLE_ITEMSHOP:
            interface = constInfo.GetInterfaceInstance()
            if interface:
                interface.OpenItemShopWindow()
            return
        net.SendChatPacket("/in_game_mall")
        self.wndGiftBox.Hide()

    def __LoadMouseSettings(self):
        try:
            LoadMouseButtonSettings()
            (mouseLeftButtonSetting, mouseRightButtonSetting) = GetMouseButtonSettings()
            if not self.__IsInSafeMouseButtonSettingRange(mouseLeftButtonSetting) or \
                    not self.__IsInSafeMouseButtonSettingRange(mouseRightButtonSetting):
                raise RuntimeError("INVALID_MOUSE_BUTTON_SETTINGS")
        except Exception:
            InitMouseButtonSettings(self.EVENT_MOVE_AND_ATTACK, self.EVENT_CAMERA)
            (mouseLeftButtonSetting, mouseRightButtonSetting) = GetMouseButtonSettings()

        try:
            self.SelectMouseButtonEvent(self.MOUSE_BUTTON_LEFT, mouseLeftButtonSetting)
            self.SelectMouseButtonEvent(self.MOUSE_BUTTON_RIGHT, mouseRightButtonSetting)
        except Exception:
            InitMouseButtonSettings(self.EVENT_MOVE_AND_ATTACK, self.EVENT_CAMERA)
            (mouseLeftButtonSetting, mouseRightButtonSetting) = GetMouseButtonSettings()
            self.SelectMouseButtonEvent(self.MOUSE_BUTTON_LEFT, mouseLeftButtonSetting)
            self.SelectMouseButtonEvent(self.MOUSE_BUTTON_RIGHT, mouseRightButtonSetting)

    def __IsInSafeMouseButtonSettingRange(self, arg):
        return self.EVENT_MOVE <= arg <= self.EVENT_AUTO

    def Destroy(self):
        try:
            SaveMouseButtonSettings()
        except OSError as msg:
            # The windows must still be released; only the modes of this session are lost.
            import dbg
            dbg.TraceError("TaskBar.Destroy - cannot save %s: %s" % (_MOUSE_SETTINGS_FILE, msg))

        self.ClearDictionary()
        if self.mouseModeButtonList:
            self.mouseModeButtonList[0].ClearDictionary()
            self.mouseModeButtonList[1].ClearDictionary()

        self.mouseModeButtonList = 0
        self.curMouseModeButton = 0
        self.curSkillButton = 0
        self.selectSkillButtonList = 0

        self.expGauge = None
        self.hpGauge = None
        self.mpGauge = None
        self.stGauge = None
        self.hpRecoveryGaugeBar = None
        self.spRecoveryGaugeBar = None

        self.tooltipItem = 0
        self.tooltipSkill = 0
        self.quickslot = 0
        self.toggleButtonDict = 0

        self.hpGaugeBoard = 0
        self.mpGaugeBoard = 0
        self.stGaugeBoard = 0
        self.expGaugeBoard = 0

        self.tooltipHP = 0
        self.tooltipSP = 0
        self.tooltipST = 0
        self.tooltipEXP = 0

        self.mouseImage = None

        if constInfo.QEL_ENABLE_POISON_GAUGE_EFFECT:
            self.hpPoisonGauge = None
            self.hpPoisonRecoveryGaugeBar = None

    def __OnClickQuickPageUpButton(self):
        player.SetQuickPage(player.GetQuickPage() - 1)

    def __OnClickQuickPageDownButton(self):
        player.SetQuickPage(player.GetQuickPage() + 1)

    def SetToggleButtonEvent(self, eButton, kEventFunc):
        self.toggleButtonDict[eButton].SetEvent(kEventFunc)

    def SetItemToolTip(self, tooltipItem):
        self.tooltipItem = tooltipItem

    def SetSkillToolTip(self, tooltipSkill):
        self.tooltipSkill = tooltipSkill
        self.curSkillButton.SetSkillToolTip(self.tooltipSkill)

    def ShowMouseImage(self):
        self.mouseImage.SetTop()
        self.mouseImage.Show()

    def HideMouseImage(self):
        player.SetQuickCameraMode(False)
        self.mouseImage.Hide()

    def RefreshStatus(self):
        curHP = player.GetStatus(player.HP)
        maxHP = player.GetStatus(player.MAX_HP)
        curSP = player.GetStatus(player.SP)
        maxSP = player.GetStatus(player.MAX_SP)
        curEXP = unsigned32(player.GetStatus(player.EXP))
        nextEXP = unsigned32(player.GetStatus(player.NEXT_EXP))
        recoveryHP = player.GetStatus(player.HP_RECOVERY)
        recoverySP = player.GetStatus(player.SP_RECOVERY)

        self.RefreshStamina()

        if constInfo.QEL_ENABLE_POISON_GAUGE_EFFECT:
            if self.__IsPoisoned():
                self.hpGauge.Hide()
                self.hpPoisonGauge.Show()
            else:
                self.hpPoisonGauge.Hide()
                self.hpGauge.Show()

        self.SetHP(curHP, recoveryHP, maxHP)
        self.SetSP(curSP, recoverySP, maxSP)
        self.SetExperience(curEXP, nextEXP)

    def __IsPoisoned(self):
        return chrmgr.HasAffectByVID(player.GetMainCharacterIndex(), chr.AFFECT_POISON)

    def RefreshStamina(self):
        curST = player.GetStatus(player.STAMINA)
        maxST = player.GetStatus(player.MAX_STAMINA)
        self.SetST(curST, maxST)

    def RefreshSkill(self):
        self.curSkillButton.RefreshSkill()
        for button in self.selectSkillButtonList:
            button.RefreshSkill()

    def __RecoveryWidth(self, curPoint, recoveryPoint, maxPoint):
        destPoint = min(maxPoint, curPoint + recoveryPoint)
        # A drain larger than the current points would give a negative width: an empty bar.
        return max(0, int(self.GAUGE_WIDTH * (float(destPoint) / float(maxPoint))))

    def SetHP(self, curPoint, recoveryPoint, maxPoint):
        curPoint = min(curPoint, maxPoint)
        if maxPoint <= 0:
            return

        if constInfo.QEL_ENABLE_POISON_GAUGE_EFFECT:
            self.hpPoisonGauge.SetPercentage(curPoint, maxPoint)
        self.hpGauge.SetPercentage(curPoint, maxPoint)
        self.tooltipHP.SetText("%s : %d / %d" % (localeInfo.TASKBAR_HP, curPoint, maxPoint))

        if 0 == recoveryPoint:
            if constInfo.QEL_ENABLE_POISON_GAUGE_EFFECT:
                self.hpPoisonRecoveryGaugeBar.Hide()
            self.hpRecoveryGaugeBar.Hide()
            return

        newWidth = self.__RecoveryWidth(curPoint, recoveryPoint, maxPoint)
        if constInfo.QEL_ENABLE_POISON_GAUGE_EFFECT:
            if self.__IsPoisoned():
                if self.hpRecoveryGaugeBar.IsShow():
                    self.hpRecoveryGaugeBar.Hide()
                self.hpPoisonRecoveryGaugeBar.SetSize(newWidth, self.GAUGE_HEIGHT)
                self.hpPoisonRecoveryGaugeBar.Show()
                return
            if self.hpPoisonRecoveryGaugeBar.IsShow():
                self.hpPoisonRecoveryGaugeBar.Hide()
        self.hpRecoveryGaugeBar.SetSize(newWidth, self.GAUGE_HEIGHT)
        self.hpRecoveryGaugeBar.Show()

    def SetSP(self, curPoint, recoveryPoint, maxPoint):
        curPoint = min(curPoint, maxPoint)
        if maxPoint <= 0:
            return

        self.mpGauge.SetPercentage(curPoint, maxPoint)
        self.tooltipSP.SetText("%s : %d / %d" % (localeInfo.TASKBAR_SP, curPoint, maxPoint))

        if 0 == recoveryPoint:
            self.spRecoveryGaugeBar.Hide()
            return

        newWidth = self.__RecoveryWidth(curPoint, recoveryPoint, maxPoint)
        self.spRecoveryGaugeBar.SetSize(newWidth, self.GAUGE_HEIGHT)
        self.spRecoveryGaugeBar.Show()

    def SetST(self, curPoint, maxPoint):
        curPoint = min(curPoint, maxPoint)
        if maxPoint <= 0:
            return

        self.stGauge.SetPercentage(curPoint, maxPoint)
        self.tooltipST.SetText("%s : %d / %d" % (localeInfo.TASKBAR_ST, curPoint, maxPoint))

    def SetExperience(self, curPoint, maxPoint):
        curPoint = min(curPoint, maxPoint)
        curPoint = max(curPoint, 0)
        maxPoint = max(maxPoint, 0)

        quarterPoint = maxPoint // 4
        FullCount = 0
        if 0 != quarterPoint:
            FullCount = min(4, curPoint // quarterPoint)

        for i in range(4):
            self.expGauge[i].Hide()

        for i in range(FullCount):
            self.expGauge[i].SetRenderingRect(0.0, 0.0, 0.0, 0.0)
            self.expGauge[i].Show()

        if 0 != quarterPoint and FullCount < 4:
            Percentage = float(curPoint % quarterPoint) / quarterPoint - 1.0
            self.expGauge[FullCount].SetRenderingRect(0.0, Percentage, 0.0, 0.0)
            self.expGauge[FullCount].Show()

        self.tooltipEXP.SetText("%s : %.2f%%" % (localeInfo.TASKBAR_EXP,
                                                 float(curPoint) / max(1.0, float(maxPoint)) * 100.0))

    def RefreshQuickSlot(self):
        pageNum = player.GetQuickPage()
        try:
            self.quickPageNumImageBox.LoadImage(TaskBar.QUICKPAGE_NUMBER_FILENAME[pageNum])
        except Exception:
            pass

        startNumber = 0
        for slot in self.quickslot:
            for i in range(4):
                slotNumber = i + startNumber
                (Type, Position) = player.GetLocalQuickSlot(slotNumber)

                if player.SLOT_TYPE_NONE == Type:
                    slot.ClearSlot(slotNumber)
                    continue

                if player.SLOT_TYPE_INVENTORY == Type:
                    itemIndex = player.GetItemIndex(Position)
                    itemCount = player.GetItemCount(Position)
                    if itemCount <= 1:
                        itemCount = 0

                    if constInfo.IS_AUTO_POTION(itemIndex):
                        varekSocket = [player.GetItemVarekSocket(Position, j)
                                       for j in range(player.VAREK_SOCKET_MAX_NUM)]
                        if 0 != int(varekSocket[0]):
                            slot.ActivateSlot(slotNumber)
                        else:
                            slot.DeactivateSlot(slotNumber)

                    slot.SetItemSlot(slotNumber, itemIndex, itemCount)

                elif player.SLOT_TYPE_SKILL == Type:
                    skillIndex = player.GetSkillIndex(Position)
                    if 0 == skillIndex:
                        slot.ClearSlot(slotNumber)
                        continue

                    (skillGrade, skillLevel) = self.__SkillGradeAndLevel(skillIndex, Position)
                    slot.SetSkillSlotNew(slotNumber, skillIndex, skillGrade, skillLevel)
                    slot.SetSlotCountNew(slotNumber, skillGrade, skillLevel)
                    slot.SetCoverButton(slotNumber)

                    if player.IsSkillCoolTime(Position):
                        (coolTime, elapsedTime) = player.GetSkillCoolTime(Position)
                        slot.SetSlotCoolTime(slotNumber, coolTime, elapsedTime)

                    if player.IsSkillActive(Position):
                        slot.ActivateSlot(slotNumber)

                elif player.SLOT_TYPE_EMOTION == Type:
                    emotionIndex = Position
                    slot.SetEmotionSlot(slotNumber, emotionIndex)
                    slot.SetCoverButton(slotNumber)
                    slot.SetSlotCount(slotNumber, 0)

            slot.RefreshSlot()
            startNumber += 4

    def __SkillGradeAndLevel(self, skillIndex, Position):
        if skill.GetSkillType(skillIndex) == skill.SKILL_TYPE_GUILD:
            import guild
            return (0, guild.GetSkillLevel(Position))
        return (player.GetSkillGrade(Position), player.GetSkillLevel(Position))

    def canAddQuickSlot(self, Type, slotNumber):
        if player.SLOT_TYPE_INVENTORY == Type:
            itemIndex = player.GetItemIndex(slotNumber)
            return item.CanAddToQuickSlotItem(itemIndex)
        return True

    def AddQuickSlot(self, localSlotIndex):
        AttachedSlotType = mouseModule.mouseController.GetAttachedType()
        AttachedSlotNumber = mouseModule.mouseController.GetAttachedSlotNumber()
        AttachedItemIndex = mouseModule.mouseController.GetAttachedItemIndex()

        if player.SLOT_TYPE_QUICK_SLOT == AttachedSlotType:
            player.RequestMoveGlobalQuickSlotToLocalQuickSlot(AttachedSlotNumber, localSlotIndex)
        elif player.SLOT_TYPE_EMOTION == AttachedSlotType:
            player.RequestAddLocalQuickSlot(localSlotIndex, AttachedSlotType, AttachedItemIndex)
        elif True == self.canAddQuickSlot(AttachedSlotType, AttachedSlotNumber):  # noqa: E712
            player.RequestAddLocalQuickSlot(localSlotIndex, AttachedSlotType, AttachedSlotNumber)

        mouseModule.mouseController.DeattachObject()
        self.RefreshQuickSlot()

    def SelectEmptyQuickSlot(self, slotIndex):
        if mouseModule.mouseController.isAttached():
            self.AddQuickSlot(slotIndex)

    def SelectItemQuickSlot(self, localQuickSlotIndex):
        if mouseModule.mouseController.isAttached():
            self.AddQuickSlot(localQuickSlotIndex)
            return
        globalQuickSlotIndex = player.LocalQuickSlotIndexToGlobalQuickSlotIndex(localQuickSlotIndex)
        mouseModule.mouseController.AttachObject(self, player.SLOT_TYPE_QUICK_SLOT, globalQuickSlotIndex,
                                                 globalQuickSlotIndex)

    def UnselectItemQuickSlot(self, localSlotIndex):
        if not mouseModule.mouseController.isAttached():
            player.RequestUseLocalQuickSlot(localSlotIndex)
            return
        mouseModule.mouseController.DeattachObject()

    def OnUseSkill(self, usedSlotIndex, coolTime):
        QUICK_SLOT_SLOT_COUNT = 4
        if usedSlotIndex == self.curSkillButton.GetSlotIndex():
            self.curSkillButton.Activate(coolTime)

        slotIndex = 0
        for slotWindow in self.quickslot:
            for i in range(QUICK_SLOT_SLOT_COUNT):
                (Type, Position) = player.GetLocalQuickSlot(slotIndex)
                if Type == player.SLOT_TYPE_SKILL and usedSlotIndex == Position:
                    slotWindow.SetSlotCoolTime(slotIndex, coolTime)
                    return
                slotIndex += 1

    def __FindQuickSkillSlot(self, usedSlotIndex):
        slotIndex = 0
        for slotWindow in self.quickslot:
            for i in range(4):
                (Type, Position) = player.GetLocalQuickSlot(slotIndex)
                if Type == player.SLOT_TYPE_SKILL and usedSlotIndex == Position:
                    return (slotWindow, slotIndex)
                slotIndex += 1
        return (None, -1)

    def OnActivateSkill(self, usedSlotIndex):
        if usedSlotIndex == self.curSkillButton.GetSlotIndex():
            # Mirrors OnDeactivateSkill: the mark of a toggle skill, without restarting its cool time.
            if skill.IsToggleSkill(self.curSkillButton.GetSkillIndex()):
                self.curSkillButton.ActivateSlot(0)

        (slotWindow, slotIndex) = self.__FindQuickSkillSlot(usedSlotIndex)
        if slotWindow:
            slotWindow.ActivateSlot(slotIndex)

    def OnDeactivateSkill(self, usedSlotIndex):
        if usedSlotIndex == self.curSkillButton.GetSlotIndex():
            self.curSkillButton.Deactivate()

        (slotWindow, slotIndex) = self.__FindQuickSkillSlot(usedSlotIndex)
        if slotWindow:
            slotWindow.DeactivateSlot(slotIndex)

    def OverInItem(self, slotNumber):
        if mouseModule.mouseController.isAttached():
            return

        # The tooltips come from the interface owner after the build; one not given yet is skipped.
        (Type, Position) = player.GetLocalQuickSlot(slotNumber)
        if player.SLOT_TYPE_INVENTORY == Type:
            if self.tooltipItem:
                self.tooltipItem.SetInventoryItem(Position)
            if self.tooltipSkill:
                self.tooltipSkill.HideToolTip()
        elif player.SLOT_TYPE_SKILL == Type:
            skillIndex = player.GetSkillIndex(Position)
            (skillGrade, skillLevel) = self.__SkillGradeAndLevel(skillIndex, Position)
            if self.tooltipSkill:
                self.tooltipSkill.SetSkillNew(Position, skillIndex, skillGrade, skillLevel)
            if self.tooltipItem:
                self.tooltipItem.HideToolTip()

    def OverOutItem(self):
        if 0 != self.tooltipItem:
            self.tooltipItem.HideToolTip()
        if 0 != self.tooltipSkill:
            self.tooltipSkill.HideToolTip()

    def OnUpdate(self):
        if app.GetGlobalTime() - self.lastUpdateQuickSlot > 500:
            self.lastUpdateQuickSlot = app.GetGlobalTime()
            self.RefreshQuickSlot()

        for board, tooltip in ((self.hpGaugeBoard, self.tooltipHP), (self.mpGaugeBoard, self.tooltipSP),
                               (self.stGaugeBoard, self.tooltipST), (self.expGaugeBoard, self.tooltipEXP)):
            if board.IsIn() == True:  # noqa: E712
                tooltip.Show()
            else:
                tooltip.Hide()

    def ToggleLeftMouseButtonModeWindow(self):
        wndMouseButtonMode = self.mouseModeButtonList[self.MOUSE_BUTTON_LEFT]
        if wndMouseButtonMode.IsShow():
            wndMouseButtonMode.Hide()
        else:
            wndMouseButtonMode.Show()

    def ToggleRightMouseButtonModeWindow(self):
        wndMouseButtonMode = self.mouseModeButtonList[self.MOUSE_BUTTON_RIGHT]
        if wndMouseButtonMode.IsShow():
            wndMouseButtonMode.Hide()
            self.CloseSelectSkill()
        else:
            wndMouseButtonMode.Show()
            self.OpenSelectSkill()

    def OpenSelectSkill(self):
        (xSkillButton, y) = self.curSkillButton.GetGlobalPosition()
        y -= (32 + 32 + 6)

        for skillPage in self.skillCategoryNameList:
            count = 0
            startNumber = self.skillPageStartSlotIndexDict[skillPage]
            x = xSkillButton
            for i in range(6):
                skillIndex = player.GetSkillIndex(startNumber + i)
                skillLevel = player.GetSkillLevel(startNumber + i)
                if 0 == skillIndex or 0 == skillLevel:
                    continue
                if skill.IsStandingSkill(skillIndex):
                    continue

                skillButton = self.SkillButton()
                skillButton.SetSkill(startNumber + i)
                skillButton.SetPosition(x, y)
                skillButton.SetSkillEvent(ui.__mem_func__(self.CloseSelectSkill), startNumber + i + 1)
                skillButton.SetSkillToolTip(self.tooltipSkill)
                skillButton.SetTop()
                skillButton.Show()
                self.selectSkillButtonList.append(skillButton)

                count += 1
                x -= 32

            if count > 0:
                y -= 32

    def CloseSelectSkill(self, slotIndex=-1):
        self.mouseModeButtonList[self.MOUSE_BUTTON_RIGHT].Hide()
        for button in self.selectSkillButtonList:
            button.Destroy()
        self.selectSkillButtonList = []

        if -1 != slotIndex:
            self.curSkillButton.Show()
            self.curMouseModeButton[self.MOUSE_BUTTON_RIGHT].Hide()
            player.SetMouseFunc(player.MBT_RIGHT, player.MBF_SKILL)
            player.ChangeCurrentSkillNumberOnly(slotIndex - 1)
        else:
            self.curSkillButton.Hide()
            self.curMouseModeButton[self.MOUSE_BUTTON_RIGHT].Show()

    def __ModeTable(self):
        table = [
            (self.EVENT_MOVE, "button_move", player.MBF_MOVE, localeInfo.TASKBAR_MOVE),
            (self.EVENT_ATTACK, "button_attack", player.MBF_ATTACK, localeInfo.TASKBAR_ATTACK),
            (self.EVENT_AUTO, "button_auto_attack", player.MBF_AUTO, localeInfo.TASKBAR_AUTO),
            (self.EVENT_MOVE_AND_ATTACK, "button_move_and_attack", player.MBF_SMART, localeInfo.TASKBAR_ATTACK),
            (self.EVENT_CAMERA, "button_camera", player.MBF_CAMERA, localeInfo.TASKBAR_CAMERA),
            (self.EVENT_SKILL, "button_skill", player.MBF_SKILL, localeInfo.TASKBAR_SKILL),
        ]
        if app.QEL_ENABLE_AUTO_QUQUE_ATTACK:
            table.append((self.EVENT_QUEUE, "button_queue", player.MBF_QUEUE, localeInfo.QUEUE_TARGET_ADD_TASKBAR))
        return table

    def SelectMouseButtonEvent(self, dir, event):
        SetMouseButtonSetting(dir, event)

        self.CloseSelectSkill()
        self.mouseModeButtonList[dir].Hide()

        btn = None
        type = self.NONE
        func = self.NONE
        tooltip_text = ""

        if self.MOUSE_BUTTON_LEFT == dir:
            type = player.MBT_LEFT
        elif self.MOUSE_BUTTON_RIGHT == dir:
            type = player.MBT_RIGHT

        for mode, childName, engineFunc, text in self.__ModeTable():
            if event == mode:
                btn = self.mouseModeButtonList[dir].GetChild(childName)
                func = engineFunc
                tooltip_text = text
                break

        if btn:
            self.curMouseModeButton[dir].SetToolTipText(tooltip_text, 0, -18)
            self.curMouseModeButton[dir].SetUpVisual(btn.GetUpVisualFileName())
            self.curMouseModeButton[dir].SetOverVisual(btn.GetOverVisualFileName())
            self.curMouseModeButton[dir].SetDownVisual(btn.GetDownVisualFileName())
            self.curMouseModeButton[dir].Show()

        player.SetMouseFunc(type, func)

    def OnChangeCurrentSkill(self, skillSlotNumber):
        self.curSkillButton.SetSkill(skillSlotNumber)
        self.curSkillButton.Show()
        self.curMouseModeButton[self.MOUSE_BUTTON_RIGHT].Hide()
