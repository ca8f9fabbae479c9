"""The mouse controller: what the player carries with the mouse (an item, a skill, an emotion,
a quick-slot entry or money), its icon under the cursor, the drop call-backs between windows,
and the cursor shapes the client draws itself."""
import app
import dbg
import grpImage
import item
import player
import skill
import systemSetting
import ui
import wndMgr

mouseController = None

# Slot types whose attached icon is an item icon, with the switches that must be on for each.
_ITEM_SLOT_TYPES = (
    (player.SLOT_TYPE_INVENTORY, ()),
    (player.SLOT_TYPE_PRIVATE_SHOP, ()),
    (player.SLOT_TYPE_SHOP, ()),
    (player.SLOT_TYPE_SAFEBOX, ()),
    (player.SLOT_TYPE_MALL, ()),
    (player.SLOT_TYPE_DRAGON_SOUL_INVENTORY, ()),
    (player.SLOT_TYPE_UPGRADE_INVENTORY, ("QEL_ENABLE_SPECIAL_STORAGE",)),
    (player.SLOT_TYPE_BOOK_INVENTORY, ("QEL_ENABLE_SPECIAL_STORAGE",)),
    (player.SLOT_TYPE_GIFTBOX_INVENTORY, ("QEL_ENABLE_SPECIAL_STORAGE",)),
    (player.SLOT_TYPE_STONE_INVENTORY, ("QEL_ENABLE_SPECIAL_STORAGE",)),
    (player.SLOT_TYPE_CHANGE_INVENTORY, ("QEL_ENABLE_SPECIAL_STORAGE",)),
    (player.SLOT_TYPE_SWITCHBOT, ("QEL_ENABLE_SWITCHBOT",)),
    (player.SLOT_TYPE_OFFLINESHOP, ("ENABLE_ZUBSHOP_RENEWAL", "EXTEND_ZUBSHOP_ULTIMATE")),
)

# Cursor number, image file and the image's offset from the mouse position.
_CURSOR_TABLE = (
    (app.NORMAL, "D:/Quor Vuva/UI/Cursor/cursor.sub", (0, 0)),
    (app.ATTACK, "D:/Quor Vuva/UI/Cursor/cursor_attack.sub", (0, 0)),
    (app.TARGET, "D:/Quor Vuva/UI/Cursor/cursor_attack.sub", (0, 0)),
    (app.TALK, "D:/Quor Vuva/UI/Cursor/cursor_talk.sub", (0, 0)),
    (app.CANT_GO, "D:/Quor Vuva/UI/Cursor/cursor_no.sub", (0, 0)),
    (app.PICK, "D:/Quor Vuva/UI/Cursor/cursor_pick.sub", (0, 0)),
    (app.DOOR, "D:/Quor Vuva/UI/Cursor/cursor_door.sub", (0, 0)),
    (app.CHAIR, "D:/Quor Vuva/UI/Cursor/cursor_chair.sub", (0, 0)),
    (app.MAGIC, "D:/Quor Vuva/UI/Cursor/cursor_chair.sub", (0, 0)),
    (app.BUY, "D:/Quor Vuva/UI/Cursor/cursor_buy.sub", (0, 0)),
    (app.SELL, "D:/Quor Vuva/UI/Cursor/cursor_sell.sub", (0, 0)),
    (app.CAMERA_ROTATE, "D:/Quor Vuva/UI/Cursor/cursor_camera_rotate.sub", (0, 0)),
    (app.HSIZE, "D:/Quor Vuva/UI/Cursor/cursor_hsize.sub", (-16, -16)),
    (app.VSIZE, "D:/Quor Vuva/UI/Cursor/cursor_vsize.sub", (-16, -16)),
    (app.HVSIZE, "D:/Quor Vuva/UI/Cursor/cursor_hvsize.sub", (-16, -16)),
)

MONEY_ICON = "icon/item/money.tga"
CHEQUE_ICON = "icon/item/80020.tga"


def _SwitchesOn(switches):
    return all(getattr(app, switch, 0) for switch in switches)


def _IsItemSlotType(slotType):
    """Read at each call: a switch decides whether a special slot type carries items."""
    for itemType, switches in _ITEM_SLOT_TYPES:
        if slotType == itemType and _SwitchesOn(switches):
            return True
    return False


def _NoneCallBack(*args):
    return None


class CursorImage(object):
    def __init__(self, imageName):
        self.handle = 0
        self.LoadImage(imageName)

    def __del__(self):
        # The engine may be gone already while the runtime shuts down.
        if grpImage is not None and self.handle:
            grpImage.Delete(self.handle)
        self.handle = 0

    def LoadImage(self, imageName):
        try:
            self.handle = grpImage.Generate(imageName)
        except Exception as error:
            dbg.TraceError("%s %s" % (type(error), error))
            self.handle = 0

    def DeleteImage(self):
        if self.handle:
            grpImage.Delete(self.handle)
            self.handle = 0

    def IsImage(self):
        return self.handle != 0

    def SetPosition(self, x, y):
        if self.handle:
            grpImage.SetPosition(self.handle, x, y)

    def Render(self):
        if self.handle:
            grpImage.Render(self.handle)


class CMouseController(ui.NoWindow):
    def __init__(self):
        self.x = 0
        self.y = 0

        self.IsSoftwareCursor = False
        self.curCursorImage = 0
        self.cursorPosX = 0
        self.cursorPosY = 0

        self.AttachedIconHandle = 0
        self.AttachedOwner = 0
        self.AttachedFlag = False
        self.AttachedType = 0
        self.AttachedSlotNumber = 0
        self.AttachedCount = 1
        if app.ENABLE_CHEQUE_SYSTEM:
            self.AttachedCheque = 0
        self.AttachedIconHalfWidth = 0
        self.AttachedIconHalfHeight = 0
        self.LastAttachedSlotNumber = 0
        self.countNumberLine = None

        self.DeattachObject()

        self.callbackDict = {}

    def __del__(self):
        self.callbackDict = {}
        self.countNumberLine = None
        if ui is not None and ui.WOC_ENABLE_PRINT_DEL_DEBUG:
            dbg.TraceError("{} __del__ called".format(self.__class__.__name__))

    @ui.WindowDestroy
    def Destroy(self):
        self.callbackDict = {}
        self.countNumberLine = None

    def Create(self):
        self.IsSoftwareCursor = systemSetting.IsSoftwareCursor()

        self.cursorDict = {}
        self.cursorPosDict = {}
        for cursorNum, imageName, offset in _CURSOR_TABLE:
            self.cursorDict[cursorNum] = CursorImage(imageName)
        for cursorNum, imageName, offset in _CURSOR_TABLE:
            self.cursorPosDict[cursorNum] = offset

        app.SetCursor(app.NORMAL)

        self.countNumberLine = ui.NumberLine("CURTAIN")
        self.countNumberLine.SetHorizontalAlignCenter()
        self.countNumberLine.Hide()

        return True

    def ChangeCursor(self, cursorNum):
        try:
            self.curCursorImage = self.cursorDict[cursorNum]
            (self.cursorPosX, self.cursorPosY) = self.cursorPosDict[cursorNum]

            if False == self.curCursorImage.IsImage():
                self.curCursorImage = self.cursorDict[app.NORMAL]
        except KeyError:
            dbg.TraceError("mouseModule.MouseController.SetCursor [%d]" % cursorNum)
            self.curCursorImage = self.cursorDict[app.NORMAL]

    def AttachObject(self, Owner, Type, SlotNumber, ItemIndex, count=0):
        self.LastAttachedSlotNumber = self.AttachedSlotNumber

        # An icon still attached is released first, so that attaching over it leaks nothing.
        self.__ReleaseIcon()

        self.AttachedFlag = True
        self.AttachedOwner = Owner
        self.AttachedType = Type
        self.AttachedSlotNumber = SlotNumber
        self.AttachedItemIndex = ItemIndex
        self.AttachedCount = count
        if app.ENABLE_CHEQUE_SYSTEM:
            self.AttachedCheque = 0

        if self.countNumberLine is not None:
            self.countNumberLine.SetNumber("")
            self.countNumberLine.Hide()

            if count > 1:
                self.countNumberLine.SetNumber(str(count))
                self.countNumberLine.Show()

        try:
            width = 1
            height = 1

            if _IsItemSlotType(Type):
                item.SelectItem(self.AttachedItemIndex)
                self.AttachedIconHandle = item.GetIconInstance()
                if not self.AttachedIconHandle:
                    self.AttachedIconHandle = 0
                    self.DeattachObject()
                    return
                (width, height) = item.GetItemSize()

            elif Type == player.SLOT_TYPE_SKILL:
                skillGrade = player.GetSkillGrade(SlotNumber)
                self.AttachedIconHandle = skill.GetIconInstanceNew(self.AttachedItemIndex, skillGrade)

            elif Type == player.SLOT_TYPE_EMOTION:
                image = player.GetEmotionIconImage(ItemIndex)
                self.AttachedIconHandle = grpImage.GenerateFromHandle(image)

            elif Type == player.SLOT_TYPE_QUICK_SLOT:
                (quickSlotType, position) = player.GetGlobalQuickSlot(SlotNumber)

                if quickSlotType == player.SLOT_TYPE_INVENTORY:
                    itemIndex = player.GetItemIndex(position)
                    item.SelectItem(itemIndex)
                    self.AttachedIconHandle = item.GetIconInstance()
                    if not self.AttachedIconHandle:
                        self.AttachedIconHandle = 0
                        self.DeattachObject()
                        return
                    (width, height) = item.GetItemSize()

                elif quickSlotType == player.SLOT_TYPE_SKILL:
                    skillIndex = player.GetSkillIndex(position)
                    skillGrade = player.GetSkillGrade(position)
                    self.AttachedIconHandle = skill.GetIconInstanceNew(skillIndex, skillGrade)

                elif quickSlotType == player.SLOT_TYPE_EMOTION:
                    image = player.GetEmotionIconImage(position)
                    self.AttachedIconHandle = grpImage.GenerateFromHandle(image)

            if not self.AttachedIconHandle:
                self.DeattachObject()
                return

            self.AttachedIconHalfWidth = grpImage.GetWidth(self.AttachedIconHandle) // 2
            self.AttachedIconHalfHeight = grpImage.GetHeight(self.AttachedIconHandle) // 2
            wndMgr.AttachIcon(self.AttachedType, self.AttachedItemIndex, self.AttachedSlotNumber, width, height)

        except Exception as msg:
            dbg.TraceError("mouseModule.py: AttachObject : " + str(msg))
            # An icon made before the failure is released, not dropped while still alive.
            self.__ReleaseIcon()

    def IsAttachedMoney(self):
        if True == self.isAttached():
            if player.ITEM_MONEY == self.GetAttachedItemIndex():
                return True
        return False

    def GetAttachedMoneyAmount(self):
        if True == self.isAttached():
            if player.ITEM_MONEY == self.GetAttachedItemIndex():
                return self.GetAttachedItemCount()
        return 0

    def AttachMoney(self, owner, type, count, cheque=0):
        self.LastAttachedSlotNumber = self.AttachedSlotNumber

        self.__ReleaseIcon()

        self.AttachedFlag = True
        self.AttachedOwner = owner
        self.AttachedType = type
        self.AttachedSlotNumber = -1
        self.AttachedItemIndex = player.ITEM_MONEY
        self.AttachedCount = count
        self.AttachedIconHandle = grpImage.Generate(MONEY_ICON)
        self.AttachedIconHalfWidth = grpImage.GetWidth(self.AttachedIconHandle) // 2
        self.AttachedIconHalfHeight = grpImage.GetHeight(self.AttachedIconHandle) // 2

        if app.ENABLE_CHEQUE_SYSTEM:
            self.AttachedCheque = cheque
            if not count and cheque > 0:
                grpImage.Delete(self.AttachedIconHandle)
                self.AttachedIconHandle = grpImage.Generate(CHEQUE_ICON)

        wndMgr.AttachIcon(self.AttachedType, self.AttachedItemIndex, self.AttachedSlotNumber, 1, 1)

        if self.countNumberLine is not None:
            # A count shown for an earlier object does not stay over the money.
            self.countNumberLine.SetNumber("")
            self.countNumberLine.Hide()
            if count > 1:
                self.countNumberLine.SetNumber(str(count))
                self.countNumberLine.Show()

    if app.ENABLE_CHEQUE_SYSTEM:
        def GetAttachedChequeAmount(self):
            if True == self.isAttached():
                if player.ITEM_MONEY == self.GetAttachedItemIndex():
                    return self.GetAttachedItemCheque()
            return 0

        def GetAttachedChequeCount(self):
            return self.GetAttachedChequeAmount()

        def GetAttachedItemCheque(self):
            if False == self.isAttached():
                return 0
            return self.AttachedCheque

    def __ReleaseIcon(self):
        """Releases the attached icon by the kind of image instance the attached type made."""
        handle = self.AttachedIconHandle
        if not handle:
            return
        self.AttachedIconHandle = 0
        if _IsItemSlotType(self.AttachedType):
            item.DeleteIconInstance(handle)
        elif self.AttachedType == player.SLOT_TYPE_SKILL:
            skill.DeleteIconInstance(handle)
        else:
            # Emotion and quick-slot icons and any other image instance: the three release calls
            # free an image instance of the same kind.
            grpImage.Delete(handle)

    def DeattachObject(self):
        self.ClearCallBack()
        self.LastAttachedSlotNumber = self.AttachedSlotNumber

        self.__ReleaseIcon()

        self.AttachedFlag = False
        self.AttachedType = -1
        self.AttachedItemIndex = -1
        self.AttachedSlotNumber = -1
        self.AttachedIconHandle = 0

        wndMgr.SetAttachingFlag(False)

        if self.countNumberLine is not None:
            self.countNumberLine.Hide()

    def isAttached(self):
        return self.AttachedFlag

    def GetAttachedOwner(self):
        if False == self.isAttached():
            return 0
        return self.AttachedOwner

    def GetAttachedType(self):
        if False == self.isAttached():
            return player.SLOT_TYPE_NONE
        return self.AttachedType

    def GetAttachedSlotNumber(self):
        if False == self.isAttached():
            return 0
        return self.AttachedSlotNumber

    def GetLastAttachedSlotNumber(self):
        return self.LastAttachedSlotNumber

    def GetAttachedItemIndex(self):
        if False == self.isAttached():
            return 0
        return self.AttachedItemIndex

    def GetAttachedItemCount(self):
        if False == self.isAttached():
            return 0
        return self.AttachedCount

    def Update(self, x, y):
        self.x = x
        self.y = y

        if True == self.isAttached():
            if 0 != self.AttachedIconHandle:
                grpImage.SetDiffuseColor(self.AttachedIconHandle, 1.0, 1.0, 1.0, 0.5)
                grpImage.SetPosition(self.AttachedIconHandle, self.x - self.AttachedIconHalfWidth,
                                     self.y - self.AttachedIconHalfHeight)
                # Before Create there is no count line to move.
                if self.countNumberLine is not None:
                    self.countNumberLine.SetPosition(self.x, self.y - self.AttachedIconHalfHeight - 3)

        if self.IsSoftwareCursor:
            if 0 != self.curCursorImage:
                self.curCursorImage.SetPosition(self.x + self.cursorPosX, self.y + self.cursorPosY)

    def Render(self):
        if True == self.isAttached():
            if 0 != self.AttachedIconHandle:
                grpImage.Render(self.AttachedIconHandle)

        if self.IsSoftwareCursor:
            if True == app.IsShowCursor():
                if 0 != self.curCursorImage:
                    self.curCursorImage.Render()
        else:
            if False == app.IsShowCursor():
                if True == app.IsLiarCursorOn():
                    if 0 != self.curCursorImage:
                        self.curCursorImage.SetPosition(self.x + self.cursorPosX, self.y + self.cursorPosY)
                        self.curCursorImage.Render()

    def SetCallBack(self, type, event=_NoneCallBack):
        self.callbackDict[type] = event

    def RunCallBack(self, type, *arg):
        if type not in self.callbackDict:
            self.DeattachObject()
            return
        event = self.callbackDict[type]
        event()

    def ClearCallBack(self):
        self.callbackDict = {}
