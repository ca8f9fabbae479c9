import app
import ui
import player
import net
import wndMgr
import messenger
import guild
import chr
import nonplayer
import localeInfo
import constInfo
import uiToolTip
import item
import chrmgr
import chat

_IMPORTED_ONLY = (chat,)

if app.QEL_ENABLE_SHOW_STROKE_INFO:
    DICT_MOB_STROKE_INFO = {}

if app.ENABLE_ELEMENTAL_TARGET:
    ELEMENTAL_PATH = "d:/quor vuva/ui/game/12zi/element/{}.sub"
    SUB_RACE_FLAG_TO_FILENAME = {
        nonplayer.RACE_FLAG_ATT_ELEC: ELEMENTAL_PATH.format("elect"),
        nonplayer.RACE_FLAG_ATT_FIRE: ELEMENTAL_PATH.format("fire"),
        nonplayer.RACE_FLAG_ATT_ICE: ELEMENTAL_PATH.format("ice"),
        nonplayer.RACE_FLAG_ATT_WIND: ELEMENTAL_PATH.format("wind"),
        nonplayer.RACE_FLAG_ATT_EARTH: ELEMENTAL_PATH.format("earth"),
        nonplayer.RACE_FLAG_ATT_DARK: ELEMENTAL_PATH.format("dark"),
    }

    # A monster with several elements shows one icon, picked in this order.
    _ELEMENT_ORDER = (nonplayer.RACE_FLAG_ATT_ELEC, nonplayer.RACE_FLAG_ATT_FIRE, nonplayer.RACE_FLAG_ATT_DARK,
                      nonplayer.RACE_FLAG_ATT_ICE, nonplayer.RACE_FLAG_ATT_WIND, nonplayer.RACE_FLAG_ATT_EARTH)

    def HAS_FLAG(value, flag):
        return (value & flag) == flag

    def GetElementalFilename(mobVnum):
        if not mobVnum:
            return ""
        flags = nonplayer.GetMonsterRaceFlag(mobVnum)
        for flag in _ELEMENT_ORDER:
            if HAS_FLAG(flags, flag):
                return SUB_RACE_FLAG_TO_FILENAME[flag]
        return ""


def _FormatLocaleText(key, values):
    """A locale text filled printf-style; a text from the locale files that does not take these
    values is logged and shown as it stands instead of ending the window."""
    text = getattr(localeInfo, key)
    try:
        return text % values
    except (TypeError, ValueError) as error:
        import dbg
        dbg.TraceError("uiTarget: locale text %s does not take %d values: %s" % (key, len(values), error))
        return text


def _NewItemToolTip():
    # The item tooltip is its own module part; a client built without it shows drops untipped.
    itemToolTipClass = getattr(uiToolTip, "ItemToolTip", None)
    if itemToolTipClass is None:
        return None
    tooltip = itemToolTipClass()
    tooltip.HideToolTip()
    return tooltip


class TargetBoard(ui.ThinBoard):
    if app.QEL_ENABLE_SEND_TARGET_INFO:
        class InfoBoard(ui.ThinBoard):
            BOARD_WIDTH = 340
            STONE_START_VNUM = 28030
            STONE_LAST_VNUM = 28042
            EXP_BASE_LVDELTA = [1, 5, 10, 20, 30, 50, 70, 80, 85, 90, 92, 94, 96, 98, 100, 100, 105, 110, 115, 120,
                                125, 130, 135, 140, 145, 150, 155, 160, 165, 170, 180]
            RACE_FLAG_TO_NAME = {
                1 << 0: localeInfo.TARGET_INFO_RACE_ANIMAL,
                1 << 1: localeInfo.TARGET_INFO_RACE_UNDEAD,
                1 << 2: localeInfo.TARGET_INFO_RACE_DEVIL,
                1 << 3: localeInfo.TARGET_INFO_RACE_HUMAN,
                1 << 4: localeInfo.TARGET_INFO_RACE_ORC,
                1 << 5: localeInfo.TARGET_INFO_RACE_MILGYO,
            }
            SUB_RACE_FLAG_TO_NAME = {
                1 << 11: localeInfo.TARGET_INFO_RACE_ELEC,
                1 << 12: localeInfo.TARGET_INFO_RACE_FIRE,
                1 << 13: localeInfo.TARGET_INFO_RACE_ICE,
                1 << 14: localeInfo.TARGET_INFO_RACE_WIND,
                1 << 15: localeInfo.TARGET_INFO_RACE_EARTH,
                1 << 16: localeInfo.TARGET_INFO_RACE_DARK,
            }

            class ItemListBoxItem(ui.ListBoxExNew.Item):
                def __init__(self, width):
                    ui.ListBoxExNew.Item.__init__(self)
                    image = ui.ExpandedImageBox()
                    image.SetParent(self)
                    image.Show()
                    self.image = image
                    nameLine = ui.TextLine()
                    nameLine.SetParent(self)
                    nameLine.SetPosition(37, 0)
                    nameLine.Show()
                    self.nameLine = nameLine
                    self.SetSize(width, 37)

                def LoadImage(self, image, name=None):
                    self.image.LoadImage(image)
                    iconHeight = self.image.GetHeight()
                    self.SetSize(self.GetWidth(), iconHeight + 5 * (iconHeight // 32))
                    if name is not None:
                        self.SetText(name)

                def SetText(self, text):
                    self.nameLine.SetText(text)

                def RefreshHeight(self):
                    ui.ListBoxExNew.Item.RefreshHeight(self)
                    height = float(self.GetHeight())
                    # A row whose icon failed to load has no height to cut by: its icon is not cut.
                    if height > 0.0:
                        self.image.SetRenderingRect(0.0, -self.removeTop / height, 0.0,
                                                    -self.removeBottom / height)
                    self.image.SetPosition(0, -self.removeTop)

            def __init__(self):
                ui.ThinBoard.__init__(self)
                self.HideCorners(self.LT)
                self.HideCorners(self.RT)
                self.HideLine(self.T)
                self.children = []
                self.race = 0
                self.itemTooltip = _NewItemToolTip()
                self.onlyDrops = None
                self.stoneImg = None
                self.stoneVnum = None
                self.lastStoneVnum = 0
                self.COLUMNS = 10
                self.SLOT_SIZE = 32
                self.BOARD_WIDTH = TargetBoard.InfoBoard.BOARD_WIDTH
                self.wndItem = None
                self.itemArray = []
                self.itemVnums = []
                self.itemCounts = []
                self.yPos = 7
                self.SetSize(self.BOARD_WIDTH, 0)

            def __del__(self):
                self.Close()
                ui.ThinBoard.__del__(self)

            def __UpdatePosition(self, targetBoard):
                self.SetPosition(targetBoard.GetLeft() + (targetBoard.GetWidth() - self.GetWidth()) // 2,
                                 targetBoard.GetBottom() - 17)

            def Open(self, targetBoard, race, onlyDrops):
                self.onlyDrops = onlyDrops
                self.__LoadInformation(race)
                self.SetSize(self.BOARD_WIDTH, self.yPos + 7)
                self.__UpdatePosition(targetBoard)
                self.Show()

            def Refresh(self):
                self.__LoadInformation(self.race)
                self.SetSize(self.BOARD_WIDTH, self.yPos + 7)

            def Close(self):
                if self.itemTooltip:
                    self.itemTooltip.HideToolTip()
                for child in self.children:
                    child.Hide()
                    child.SetParent(None)
                self.children = []
                self.Hide()

            def __LoadInformation(self, race):
                self.yPos = 7
                self.children = []
                self.race = race
                self.stoneImg = None
                self.stoneVnum = None
                if self.wndItem:
                    self.wndItem.Hide()
                self.itemArray = []
                self.itemVnums = []
                self.itemCounts = []
                if self.onlyDrops:
                    self.__LoadInformation_Drops(race)
                else:
                    self.AppendSeperator()
                    self.__LoadInformation_Resists(race)

            def __LoadInformation_Default_GetHitRate(self, race):
                attacker_dx = nonplayer.GetMonsterDX(race)
                attacker_level = nonplayer.GetMonsterLevel(race)
                self_dx = player.GetStatus(player.DX)
                self_level = player.GetStatus(player.LEVEL)
                iARSrc = min((attacker_dx * 4 + attacker_level * 2) // 6, 90)
                iERSrc = min((self_dx * 4 + self_level * 2) // 6, 90)
                fAR = (iARSrc + 210.0) / 300.0
                fER = (iERSrc * 2 + 5.0) / (iERSrc + 95.0) * 3.0 / 10.0
                return fAR - fER

            def __LoadInformation_Resists(self, race):
                if app.QEL_ENABLE_MOB_DAMAGE_CONTROL:
                    self.AppendMobDamageLine(race)
                resists = tuple(nonplayer.GetResist(race, kind) for kind in (
                    nonplayer.MOB_RESIST_SWORD, nonplayer.MOB_RESIST_TWOHAND, nonplayer.MOB_RESIST_BELL,
                    nonplayer.MOB_RESIST_DAGGER, nonplayer.MOB_RESIST_FAN, nonplayer.MOB_RESIST_BOW))
                self.AppendTextLine(_FormatLocaleText("TARGET_INFO_RESISTS_LINE_NEW", resists))
                self.AppendTextLine(_FormatLocaleText("TARGET_INFO_REGEN_INFO", (
                    nonplayer.GetMobRegenCycle(race), nonplayer.GetMobRegenPercent(race))))

            if app.QEL_ENABLE_MOB_DAMAGE_CONTROL:
                def AppendMobDamageLine(self, race):
                    COLOR_MIN = 0xFF8DFF7E
                    COLOR_MAX = 0xFFFF6D6D
                    COLOR_NORMAL = 0xFFE0E0E0
                    entry = constInfo.MobControlInfo.get(race)
                    if not entry or len(entry) < 4 or entry[1] != 1:
                        return
                    segments = ((localeInfo.TARGET_DAMAGE_CONTROL, COLOR_NORMAL),
                                (localeInfo.DottedNumber(entry[2]), COLOR_MIN),
                                (" ~ ", COLOR_NORMAL),
                                (localeInfo.DottedNumber(entry[3]), COLOR_MAX))
                    lines = []
                    totalWidth = 0
                    for text, color in segments:
                        line = ui.TextLine()
                        line.SetParent(self)
                        line.SetWindowHorizontalAlignLeft()
                        line.SetHorizontalAlignLeft()
                        line.SetText(text)
                        line.SetPackedFontColor(color)
                        line.Show()
                        width = line.GetTextSize()[0]
                        totalWidth += width
                        lines.append((line, width))
                    x = (self.BOARD_WIDTH - totalWidth) // 2
                    for line, width in lines:
                        line.SetPosition(x, self.yPos - 2)
                        x += width
                        self.children.append(line)
                    self.yPos += 17

            def __LoadInformation_Drops(self, race):
                self.AppendSeperator()
                data = constInfo.MONSTER_INFO_DATA.get(race)
                entries = data.get("items") if data else None
                if not entries:
                    if self.wndItem:
                        self.wndItem.Hide()
                    return

                entries = sorted(entries, key=self.__EntryVnum)
                totalHeightSlots = 0
                maxHeight = 1
                for entry in entries:
                    item.SelectItem(self.__EntryVnum(entry))
                    height = item.GetItemSize()[1]
                    totalHeightSlots += height
                    maxHeight = max(maxHeight, height)
                baseRows = (totalHeightSlots + self.COLUMNS - 1) // self.COLUMNS
                rowsNeeded = max(baseRows, maxHeight)

                if self.wndItem:
                    self.wndItem.Destroy()
                wndItem = ui.GridSlotWindow()
                wndItem.SetParent(self)
                wndItem.ArrangeSlot(0, self.COLUMNS, rowsNeeded, self.SLOT_SIZE, self.SLOT_SIZE, 0, 0)
                wndItem.RefreshSlot()
                wndItem.SetSlotBaseImage("d:/quor vuva/ui/public/Slot_Base.sub", 1.0, 1.0, 1.0, 1.0)
                wndItem.SetOverInItemEvent(ui.__mem_func__(self.OverInItem))
                wndItem.SetOverOutItemEvent(ui.__mem_func__(self.OverOutItem))
                if app.QEL_ENABLE_INVENTORY_SLOT_TOOLTIP:
                    wndItem.OnOverEmptySlot = ui.__mem_func__(self.OnOverEmptySlot)
                wndItem.SetSelectItemSlotEvent(ui.__mem_func__(self.OnClickItemSlot))
                wndItem.SetUnselectItemSlotEvent(ui.__mem_func__(self.SetUnselectItemSlotEvent))
                wndItem.SetPosition(10, self.yPos - 4)
                wndItem.Show()
                self.wndItem = wndItem

                totalSlots = self.COLUMNS * rowsNeeded
                self.itemArray = [0] * totalSlots
                self.itemVnums = [0] * totalSlots
                self.itemCounts = [0] * totalSlots
                self.yPos += rowsNeeded * self.SLOT_SIZE
                self.SetSize(self.BOARD_WIDTH, self.yPos)
                self.UpdateRect()

                for entry in entries:
                    vnum = self.__EntryVnum(entry)
                    count = entry.get("count", 0)
                    item.SelectItem(vnum)
                    (width, height) = item.GetItemSize()
                    top = self.SearchEmptySlot(height)
                    if top == -1:
                        continue
                    for row in range(height):
                        for column in range(width):
                            cell = top + row * self.COLUMNS + column
                            if cell < len(self.itemArray):
                                self.itemArray[cell] = 1
                    if item.GetItemType() == item.ITEM_TYPE_VAREK:
                        self.stoneVnum = vnum
                        self.lastStoneVnum = vnum
                        self.stoneImg = top
                    wndItem.SetItemSlot(top, vnum, count)
                    self.itemVnums[top] = vnum
                    self.itemCounts[top] = count
                wndItem.RefreshSlot()

            @staticmethod
            def __EntryVnum(entry):
                if "vnum_list" in entry:
                    return entry["vnum_list"][0]
                return entry["vnum"]

            def SearchEmptySlot(self, height):
                totalSlots = len(self.itemArray)
                for pos in range(totalSlots):
                    if pos + (height - 1) * self.COLUMNS >= totalSlots:
                        continue
                    if self.itemArray[pos] != 0:
                        continue
                    fits = True
                    for i in range(1, height):
                        nextPos = pos + i * self.COLUMNS
                        if nextPos >= totalSlots or self.itemArray[nextPos] != 0:
                            fits = False
                            break
                    if fits:
                        return pos
                return -1

            def OverInItem(self, slotIndex):
                vnum = self.itemVnums[slotIndex]
                if vnum == 0:
                    return
                self.OnShowItemTooltip(vnum)
                if not self.itemTooltip:
                    return
                if app.QEL_ENABLE_CHEST_DROP_INFO:
                    item.SelectItem(vnum)
                    if item.GetItemType() in (item.ITEM_TYPE_GIFTBOX, item.ITEM_TYPE_GACHA) and \
                            item.HasDropInfo(vnum, True):
                        self.itemTooltip.AppendSpace(10)
                        self.itemTooltip.AppendTextLine(localeInfo.CHEST_DROP_INFO, self.itemTooltip.NORMAL_COLOR)
                    if item.HasDropInfo(vnum, False):
                        self.itemTooltip.AppendSpace(10)
                        self.itemTooltip.AppendTextLine(localeInfo.CHEST_BASE_DROP_INFO,
                                                        self.itemTooltip.NORMAL_COLOR)
                if app.ENABLE_ZUBSHOP_RENEWAL:
                    self.itemTooltip.AppendSpace(5)
                    self.itemTooltip.AppendTextLine(localeInfo.ZUBRAK_INFO)
                if chr.IsGameMaster(player.GetMainCharacterIndex()):
                    item.SelectItem(vnum)
                    if item.GetItemType() != item.ITEM_TYPE_VAREK:
                        self.itemTooltip.AppendSpace(5)
                        self.itemTooltip.AppendTextLine(localeInfo.GM_DROP_TOOLTIP)

            def OverOutItem(self):
                self.OnHideItemTooltip()

            def OnOverEmptySlot(self, slotIndex):
                self.OnHideItemTooltip()

            def OnClickItemSlot(self, slotIndex):
                if not chr.IsGameMaster(player.GetMainCharacterIndex()):
                    return
                vnum = self.itemVnums[slotIndex]
                if vnum == 0:
                    return
                item.SelectItem(vnum)
                if item.GetItemType() == item.ITEM_TYPE_VAREK:
                    return
                net.SendChatPacket("/i {} {}".format(vnum, self.itemCounts[slotIndex]))

            def SetUnselectItemSlotEvent(self, slotIndex):
                interface = constInfo.GetInterfaceInstance()
                if not interface:
                    return
                if slotIndex < 0 or slotIndex >= len(self.itemVnums):
                    return
                vnum = self.itemVnums[slotIndex]
                if vnum == 0:
                    return
                alt = app.IsPressed(app.DIK_LALT)
                ctrl = app.IsPressed(app.DIK_LCONTROL)
                shift = app.IsPressed(app.DIK_LSHIFT)
                if app.QEL_ENABLE_CHEST_DROP_INFO:
                    if alt and not shift:
                        if item.HasDropInfo(vnum, True):
                            interface.OpenChestDropWindow(vnum, True)
                        return
                    if ctrl and shift:
                        if item.HasDropInfo(vnum, False):
                            interface.OpenChestDropWindow(vnum, False)
                        return
                if app.ENABLE_ZUBSHOP_RENEWAL and alt and shift:
                    item.SelectItem(vnum)
                    interface.InstantSearch(item.GetItemName())

            def OnShowItemTooltip(self, vnum):
                if not self.itemTooltip:
                    return
                item.SelectItem(vnum)
                if item.GetItemType() == item.ITEM_TYPE_VAREK:
                    self.itemTooltip.isStone = True
                    self.itemTooltip.SetItemToolTip(self.lastStoneVnum)
                else:
                    self.itemTooltip.isStone = False
                    self.itemTooltip.SetItemToolTip(vnum)

            def OnHideItemTooltip(self):
                if self.itemTooltip:
                    self.itemTooltip.HideToolTip()
                    self.itemTooltip.ClearToolTip()

            def AppendItem(self, listBox, vnums, count):
                vnum = vnums if isinstance(vnums, int) else vnums[0]
                item.SelectItem(vnum)
                itemName = item.GetItemName()
                if not isinstance(vnums, int) and len(vnums) > 1:
                    vnums = sorted(vnums)
                    realName = itemName[:itemName.find("+")] if "+" in itemName else itemName
                    if item.GetItemType() == item.ITEM_TYPE_VAREK:
                        realName = localeInfo.TARGET_INFO_STONE_NAME
                        itemName = realName + "+0 - +4"
                    else:
                        itemName = realName + "+" + str(vnums[0] % 10) + " - +" + str(vnums[-1] % 10)
                    vnum = vnums[-1]

                row = self.ItemListBoxItem(listBox.GetWidth())
                row.LoadImage(item.GetIconImageFileName())
                if count <= 1:
                    row.SetText(itemName)
                else:
                    row.SetText("%dx %s" % (count, itemName))
                row.SAFE_SetOverInEvent(self.OnShowItemTooltip, vnum)
                row.SAFE_SetOverOutEvent(self.OnHideItemTooltip)
                listBox.AppendItem(row)

                if item.GetItemType() == item.ITEM_TYPE_VAREK:
                    lastVnum = vnums if isinstance(vnums, int) else vnums[-1]
                    self.stoneImg = row
                    self.stoneVnum = vnums
                    self.lastStoneVnum = self.STONE_LAST_VNUM + ((lastVnum % 1000) // 100) * 100
                return row.GetHeight()

            def AppendTextLine(self, text):
                textLine = ui.TextLine()
                textLine.SetParent(self)
                textLine.SetWindowHorizontalAlignCenter()
                textLine.SetHorizontalAlignCenter()
                textLine.SetText(text)
                textLine.SetPosition(0, self.yPos - 2)
                textLine.Show()
                self.children.append(textLine)
                self.yPos += 17

            def AppendSeperator(self, hide_image=False):
                img = ui.ImageBox()
                img.LoadImage("d:/quor vuva/ui/seperator.tga")
                self.AppendWindow(img)
                img.SetPosition(img.GetLeft(), img.GetTop() - 15)
                if hide_image:
                    img.Hide()
                self.yPos -= 15

            def AppendWindow(self, wnd, x=0, width=0, height=0):
                if width == 0:
                    width = wnd.GetWidth()
                if height == 0:
                    height = wnd.GetHeight()
                wnd.SetParent(self)
                if x == 0:
                    wnd.SetPosition((self.GetWidth() - width) // 2, self.yPos)
                else:
                    wnd.SetPosition(x, self.yPos)
                wnd.Show()
                self.children.append(wnd)
                self.yPos += height + 5

    BUTTON_NAME_LIST = (
        localeInfo.TARGET_BUTTON_WHISPER,
        localeInfo.TARGET_BUTTON_EXCHANGE,
        localeInfo.TARGET_BUTTON_FIGHT,
        localeInfo.TARGET_BUTTON_ACCEPT_FIGHT,
        localeInfo.TARGET_BUTTON_AVENGE,
        localeInfo.TARGET_BUTTON_FRIEND,
        localeInfo.TARGET_BUTTON_INVITE_PARTY,
        localeInfo.TARGET_BUTTON_LEAVE_PARTY,
        localeInfo.TARGET_BUTTON_EXCLUDE,
        localeInfo.TARGET_BUTTON_INVITE_GUILD,
        localeInfo.TARGET_BUTTON_DISMOUNT,
        localeInfo.TARGET_BUTTON_EXIT_OBSERVER,
        localeInfo.TARGET_BUTTON_VIEW_EQUIPMENT,
        localeInfo.TARGET_BUTTON_REQUEST_ENTER_PARTY,
        localeInfo.TARGET_BUTTON_BUILDING_DESTROY,
        localeInfo.TARGET_BUTTON_EMOTION_ALLOW,
        "VOTE_BLOCK_CHAT",
    )
    if app.QEL_ENABLE_MESSENGER_BLOCK_SYSTEM:
        BUTTON_NAME_LIST += (localeInfo.TARGET_BUTTON_BLOCK, localeInfo.TARGET_BUTTON_BLOCK_REMOVE)

    GRADE_NAME = {
        nonplayer.PAWN: localeInfo.TARGET_LEVEL_PAWN,
        nonplayer.S_PAWN: localeInfo.TARGET_LEVEL_S_PAWN,
        nonplayer.KNIGHT: localeInfo.TARGET_LEVEL_KNIGHT,
        nonplayer.S_KNIGHT: localeInfo.TARGET_LEVEL_S_KNIGHT,
        nonplayer.BOSS: localeInfo.TARGET_LEVEL_BOSS,
        nonplayer.KING: localeInfo.TARGET_LEVEL_KING,
    }
    EXCHANGE_LIMIT_RANGE = 3000

    def __init__(self):
        ui.ThinBoard.__init__(self)

        if app.QEL_ENABLE_SHOW_STROKE_INFO:
            strokeInfo = ui.TextLine()
            strokeInfo.SetDefaultFontName()
            strokeInfo.SetParent(self)
            strokeInfo.SetOutline()
            strokeInfo.SetPosition(10, 42)
            strokeInfo.Hide()

        name = ui.TextLine()
        name.SetParent(self)
        name.SetDefaultFontName()
        name.SetOutline()
        name.Show()

        if app.QEL_ENABLE_AUTO_QUQUE_ATTACK:
            self.autoFarmText = ui.TextLine()
            self.autoFarmText.SetParent(self)
            self.autoFarmText.SetOutline()
            self.autoFarmText.SetHorizontalAlignCenter()
            self.autoFarmText.SetText(localeInfo.VAREK_TASINI_SIRAYA_AL)
            self.autoFarmText.Hide()
            self.autoFarmBtn = ui.Button()
            self.autoFarmBtn.SetParent(self)
            self.autoFarmBtn.SetUpVisual("target_button/click_1.png")
            self.autoFarmBtn.SetOverVisual("target_button/click_2.png")
            self.autoFarmBtn.SetDownVisual("target_button/click_3.png")
            self.autoFarmBtn.SetEvent(ui.__mem_func__(self.__AutoFarmInfo))
            self.autoFarmBtn.Hide()
            self.autoFarmInfo = None

        hpGauge = ui.Gauge()
        hpGauge.SetParent(self)
        hpGauge.MakeGauge(130, "red")
        hpGauge.Hide()

        if constInfo.QEL_ENABLE_POISON_GAUGE_EFFECT:
            hpPoisonGauge = ui.Gauge()
            hpPoisonGauge.SetParent(self)
            hpPoisonGauge.MakeGauge(130, "lime")
            hpPoisonGauge.SetPosition(175, 22)
            hpPoisonGauge.SetWindowHorizontalAlignRight()
            hpPoisonGauge.Hide()

        if app.ENABLE_ELEMENTAL_TARGET:
            self.elementImage = ui.ImageBox()
            self.elementImage.SetParent(self)
            self.elementImage.Hide()

        if app.QEL_ENABLE_TARGET_HP_SYSTEM:
            hpPercenttxt = ui.TextLine()
            hpPercenttxt.SetParent(self)
            hpPercenttxt.SetPosition(160, 13)
            hpPercenttxt.SetText("")
            hpPercenttxt.Hide()
            hpValues = ui.CoolRefreshTextLine()
            hpValues.SetParent(self)
            hpValues.SetPosition(100, 4)
            # Health is a count, not money: grouped digits without the money units.
            hpValues.SetType(3)
            hpValues.SetText("")
            hpValues.SetOutline()
            hpValues.SetWindowHorizontalAlignRight()
            hpValues.Hide()

        closeButton = ui.Button()
        closeButton.SetParent(self)
        closeButton.SetUpVisual("d:/quor vuva/ui/public/close_button_01.sub")
        closeButton.SetOverVisual("d:/quor vuva/ui/public/close_button_02.sub")
        closeButton.SetDownVisual("d:/quor vuva/ui/public/close_button_03.sub")
        closeButton.SetPosition(30, 13)

        if localeInfo.IsARABIC():
            hpGauge.SetPosition(55, 22)
            hpGauge.SetWindowHorizontalAlignLeft()
            closeButton.SetWindowHorizontalAlignLeft()
        else:
            hpGauge.SetPosition(175, 22)
            hpGauge.SetWindowHorizontalAlignRight()
            closeButton.SetWindowHorizontalAlignRight()

        if app.QEL_ENABLE_SEND_TARGET_INFO:
            infoButton = ui.Button()
            infoButton.SetParent(self)
            infoButton.SetUpVisual("target_button/xl_info_1_1.png")
            infoButton.SetOverVisual("target_button/xl_info_1_2.png")
            infoButton.SetDownVisual("target_button/xl_info_1_3.png")
            infoButton.SetEvent(ui.__mem_func__(self.OnPressedInfoButton))
            infoButton.Hide()
            infoBoard = self.InfoBoard()
            infoBoard.Hide()
            infoButton.showWnd = infoBoard
            dropButton = ui.Button()
            dropButton.SetParent(self)
            dropButton.SetUpVisual("target_button/share_1.png")
            dropButton.SetOverVisual("target_button/share_2.png")
            dropButton.SetDownVisual("target_button/share_3.png")
            dropButton.SetEvent(ui.__mem_func__(self.OnPressedDropInfoButton))
            dropButton.Hide()

        closeButton.SetEvent(ui.__mem_func__(self.OnPressedCloseButton))
        closeButton.Show()

        if app.QEL_ENABLE_HIDE_COSTUME_SYSTEM:
            self.toolTipHide = uiToolTip.ToolTip(160)
            self.toolTipHide.HideToolTip()
            HideCostume = ui.ImageBox()
            HideCostume.SetParent(self)
            HideCostume.LoadImage("target_button/xl_eye_1.png")
            HideCostume.SetPosition(0, 0)
            HideCostume.SetEvent(ui.__mem_func__(self.OnMouseOverInHideCostume), "mouse_over_in")
            HideCostume.SetEvent(ui.__mem_func__(self.OnMouseOverOutHideCostume), "mouse_over_out")
            HideCostume.Hide()

        self.buttonDict = {}
        self.showingButtonList = []
        for buttonName in self.BUTTON_NAME_LIST:
            button = ui.Button()
            button.SetParent(self)
            if localeInfo.IsARABIC():
                button.SetUpVisual("d:/quor vuva/ui/public/Small_Button_01.sub")
                button.SetOverVisual("d:/quor vuva/ui/public/Small_Button_02.sub")
                button.SetDownVisual("d:/quor vuva/ui/public/Small_Button_03.sub")
            else:
                button.SetUpVisual("d:/quor vuva/ui/public/small_thin_button_01.sub")
                button.SetOverVisual("d:/quor vuva/ui/public/small_thin_button_02.sub")
                button.SetDownVisual("d:/quor vuva/ui/public/small_thin_button_03.sub")
            button.SetWindowHorizontalAlignCenter()
            button.SetText(buttonName)
            button.Hide()
            self.buttonDict[buttonName] = button
            self.showingButtonList.append(button)

        handlers = {
            localeInfo.TARGET_BUTTON_WHISPER: self.OnWhisper,
            localeInfo.TARGET_BUTTON_EXCHANGE: self.OnExchange,
            localeInfo.TARGET_BUTTON_FIGHT: self.OnPVP,
            localeInfo.TARGET_BUTTON_ACCEPT_FIGHT: self.OnPVP,
            localeInfo.TARGET_BUTTON_AVENGE: self.OnPVP,
            localeInfo.TARGET_BUTTON_FRIEND: self.OnAppendToMessenger,
            localeInfo.TARGET_BUTTON_INVITE_PARTY: self.OnPartyInvite,
            localeInfo.TARGET_BUTTON_LEAVE_PARTY: self.OnPartyExit,
            localeInfo.TARGET_BUTTON_EXCLUDE: self.OnPartyRemove,
            localeInfo.TARGET_BUTTON_INVITE_GUILD: self.__OnGuildAddMember,
            localeInfo.TARGET_BUTTON_DISMOUNT: self.__OnDismount,
            localeInfo.TARGET_BUTTON_EXIT_OBSERVER: self.__OnExitObserver,
            localeInfo.TARGET_BUTTON_VIEW_EQUIPMENT: self.__OnViewEquipment,
            localeInfo.TARGET_BUTTON_REQUEST_ENTER_PARTY: self.__OnRequestParty,
            localeInfo.TARGET_BUTTON_BUILDING_DESTROY: self.__OnDestroyBuilding,
            localeInfo.TARGET_BUTTON_EMOTION_ALLOW: self.__OnEmotionAllow,
            "VOTE_BLOCK_CHAT": self.__OnVoteBlockChat,
        }
        if app.QEL_ENABLE_MESSENGER_BLOCK_SYSTEM:
            handlers[localeInfo.TARGET_BUTTON_BLOCK] = self.OnAppendToBlockMessenger
            handlers[localeInfo.TARGET_BUTTON_BLOCK_REMOVE] = self.OnRemoveToBlockMessenger
        # Buttons whose captions coincide share one key; only the one the table holds is bound.
        for buttonName, button in self.buttonDict.items():
            button.SetEvent(ui.__mem_func__(handlers[buttonName]))

        if app.QEL_ENABLE_SHOW_STROKE_INFO:
            self.strokeInfo = strokeInfo
        self.name = name
        self.hpGauge = hpGauge
        if constInfo.QEL_ENABLE_POISON_GAUGE_EFFECT:
            self.hpPoisonGauge = hpPoisonGauge
        if app.QEL_ENABLE_TARGET_HP_SYSTEM:
            self.hpPercenttxt = hpPercenttxt
            self.hpValues = hpValues
        self.closeButton = closeButton
        if app.QEL_ENABLE_SEND_TARGET_INFO:
            self.infoButton = infoButton
            self.dropButton = dropButton
            self.vnum = 0
        if app.QEL_ENABLE_HIDE_COSTUME_SYSTEM:
            self.HideCostume = HideCostume
        self.nameLength = 0
        self.vid = 0
        self.eventWhisper = None
        self.isShowButton = False

        self.__Initialize()
        self.ResetTargetBoard()

        self.last_poison_state = False
        self.last_exchange_show_state = None
        self.stone_anim_timer = 0

    def __del__(self):
        if app.QEL_ENABLE_SEND_TARGET_INFO:
            infoButton = getattr(self, "infoButton", None)
            if infoButton and getattr(infoButton, "showWnd", None):
                infoButton.showWnd.Close()
                infoButton.showWnd = None
        if getattr(self, "autoFarmInfo", None):
            self.autoFarmInfo.Close()
            self.autoFarmInfo = None
        self.SetParent(None)
        ui.ThinBoard.__del__(self)
        print("===================================================== DESTROYED TARGET BOARD")

    def __Initialize(self):
        self.nameString = ""
        self.nameLength = 0
        self.vid = 0
        if app.QEL_ENABLE_SEND_TARGET_INFO:
            self.vnum = 0
        self.isShowButton = False

    def Destroy(self):
        self.eventWhisper = None
        if app.QEL_ENABLE_SEND_TARGET_INFO and self.infoButton:
            self.infoButton.Hide()
            if self.infoButton.showWnd:
                self.infoButton.showWnd.Close()
        self.closeButton = None
        if app.QEL_ENABLE_SHOW_STROKE_INFO:
            self.strokeInfo = None
        self.showingButtonList = None
        self.buttonDict = None
        self.name = None
        self.hpGauge = None
        if constInfo.QEL_ENABLE_POISON_GAUGE_EFFECT:
            self.hpPoisonGauge = None
        if app.QEL_ENABLE_TARGET_HP_SYSTEM:
            self.hpPercenttxt = None
            self.hpValues = None
        if app.ENABLE_ELEMENTAL_TARGET:
            self.elementImage = None
        self.__Initialize()

    def SetWhisperEvent(self, event):
        self.eventWhisper = event

    def ResetTargetBoard(self):
        for button in self.buttonDict.values():
            button.Hide()
        self.__Initialize()
        self.name.SetPosition(0, 13)
        self.name.SetHorizontalAlignCenter()
        self.name.SetWindowHorizontalAlignCenter()
        self.hpGauge.Hide()
        if constInfo.QEL_ENABLE_POISON_GAUGE_EFFECT:
            self.hpPoisonGauge.Hide()
        if app.QEL_ENABLE_SHOW_STROKE_INFO:
            self.strokeInfo.Hide()
            DICT_MOB_STROKE_INFO.clear()
        if app.QEL_ENABLE_SEND_TARGET_INFO:
            self.infoButton.Hide()
            self.infoButton.showWnd.Close()
            self.dropButton.Hide()
        if app.QEL_ENABLE_TARGET_HP_SYSTEM:
            self.hpPercenttxt.Hide()
            self.hpValues.Hide()
        if app.QEL_ENABLE_HIDE_COSTUME_SYSTEM and self.HideCostume:
            self.HideCostume.Hide()
        if app.ENABLE_ELEMENTAL_TARGET:
            self.elementImage.Hide()
        if app.QEL_ENABLE_AUTO_QUQUE_ATTACK and self.autoFarmInfo:
            self.autoFarmInfo.Close()
            self.autoFarmInfo = None
        self.SetSize(250, 40)

    def Close(self):
        self.__Initialize()
        if app.QEL_ENABLE_SEND_TARGET_INFO:
            self.infoButton.Hide()
            self.infoButton.showWnd.Close()
            self.dropButton.Hide()
        if app.QEL_ENABLE_AUTO_QUQUE_ATTACK and self.autoFarmInfo:
            self.autoFarmInfo.Close()
            self.autoFarmInfo = None
        self.Hide()

    def OnPressedCloseButton(self):
        player.ClearTarget()
        self.Close()

    def OnPressEscapeKey(self):
        self.OnPressedCloseButton()
        return True

    # Opening a target.

    def __HealthText(self, hpPercentage, actualHP):
        return "%s (%s)" % (localeInfo.DottedNumber(max(actualHP, 0)), "%d%%" % hpPercentage)

    def __OpenMenu(self, vid, name):
        """Steps common to both forms of Open; false when the board stops before the health."""
        if vid == 0:
            self.HideAllButton()
            self.__ShowButton(localeInfo.TARGET_BUTTON_WHISPER)
            self.__ShowButton("VOTE_BLOCK_CHAT")
            self.__ArrangeButtonPosition()
            self.SetTargetName(name)
            self.Show()
            return False
        if not constInfo.GET_VIEW_OTHER_EMPIRE_PLAYER_TARGET_BOARD() and not player.IsSameEmpire(vid):
            self.Hide()
            return False
        if vid != self.GetTargetVID():
            self.ResetTargetBoard()
            self.SetTargetVID(vid)
            self.SetTargetName(name)
        if player.IsMainCharacterIndex(vid):
            self.__ShowMainCharacterMenu()
        elif chr.GetInstanceType(self.vid) == chr.INSTANCE_TYPE_BUILDING:
            self.Hide()
        else:
            self.RefreshButton()
            self.Show()
        return True

    if app.QEL_ENABLE_TARGET_HP_SYSTEM:
        def Open(self, vid, name, hpPercentage, actualHP, maxHP):
            if not self.__OpenMenu(vid, name):
                return
            if player.GetName() != name:
                if not self.hpGauge.IsShow():
                    self.name.SetPosition(53 - 1.5 * len(name), 13)
                    self.name.SetWindowHorizontalAlignLeft()
                    self.name.SetHorizontalAlignLeft()
                    self.hpGauge.Show()
                    self.UpdatePosition()
                    self.hpValues.SetPosition(110, 6)
                    self.hpValues.SetWindowHorizontalAlignRight()
                    self.hpValues.SetHorizontalAlignCenter()
                    self.hpValues.Show()
                self.hpGauge.SetPercentage(hpPercentage, 100)
                if constInfo.QEL_ENABLE_POISON_GAUGE_EFFECT:
                    self.hpPoisonGauge.SetPercentage(hpPercentage, 100)
                self.hpValues.SetText(self.__HealthText(hpPercentage, actualHP))
            else:
                self.SetSize(1.5 * len(name) + 150, 65)
                self.name.SetPosition(0, 13)
                self.name.SetWindowHorizontalAlignCenter()
                self.name.SetHorizontalAlignCenter()
                self.UpdatePosition()
    else:
        def Open(self, vid, name):
            self.__OpenMenu(vid, name)

    def SetEnemyVID(self, vid):
        self.SetTargetVID(vid)
        if app.ENABLE_ELEMENTAL_TARGET:
            self.SetRaceElement(vid)
        name = chr.GetNameByVID(vid)
        if app.QEL_ENABLE_SEND_TARGET_INFO:
            vnum = nonplayer.GetRaceNumByVID(vid)
        level = nonplayer.GetLevelByVID(vid)
        grade = nonplayer.GetGradeByVID(vid)
        label = ""
        if level != -1:
            label += "Lv." + str(level) + " "
        if grade in self.GRADE_NAME:
            label += "(" + self.GRADE_NAME[grade] + ") "
        self.SetTargetName(label + name)
        if app.QEL_ENABLE_SEND_TARGET_INFO:
            if chr.GetInstanceType(vid) == chr.INSTANCE_TYPE_PLAYER:
                return
            (textWidth, _) = self.name.GetTextSize()
            self.infoButton.SetPosition(textWidth + 26, 12)
            self.infoButton.SetWindowHorizontalAlignLeft()
            self.infoButton.Show()
            self.dropButton.SetPosition(textWidth + 26 + self.infoButton.GetWidth() + 3, 12)
            self.dropButton.SetWindowHorizontalAlignLeft()
            self.dropButton.Show()
            self.vnum = vnum

    def SetTargetVID(self, vid):
        self.vid = vid
        if app.QEL_ENABLE_SEND_TARGET_INFO:
            self.vnum = 0

    def GetTargetVID(self):
        return self.vid

    def SetTargetName(self, name):
        self.nameString = name
        self.nameLength = len(name)
        self.name.SetText(name)

    def GetTargetName(self):
        return self.nameString

    if app.ENABLE_ELEMENTAL_TARGET:
        def SetRaceElement(self, vid):
            fileName = GetElementalFilename(nonplayer.GetVnumByVID(vid))
            if not fileName:
                return
            self.elementImage.LoadImage(fileName)
            self.elementImage.SetPosition(-self.elementImage.GetWidth(), 0)
            self.elementImage.Hide()

    def Refresh(self):
        if not self.IsShow() or not self.IsShowButton():
            return
        self.RefreshButton()

    def RefreshByVID(self, vid):
        if vid == self.GetTargetVID():
            self.Refresh()

    def RefreshByName(self, name):
        if name == self.GetTargetName():
            self.Refresh()

    # Health, strokes and the per-frame update.

    if app.QEL_ENABLE_TARGET_HP_SYSTEM:
        def SetHP(self, hpPercentage, actualHP, maxHP):
            if not self.hpGauge.IsShow():
                self.SetSize(220 + 7 * self.nameLength + 30, self.GetHeight())
                self.name.SetPosition(23, 13)
                self.name.SetWindowHorizontalAlignLeft()
                self.name.SetHorizontalAlignLeft()
                self.hpGauge.Show()
                self.UpdatePosition()
            if app.QEL_ENABLE_SHOW_STROKE_INFO:
                if not constInfo.QEL_ENABLE_SHOW_STROKE_INFO_ONLY_GM or \
                        chr.IsGameMaster(player.GetMainCharacterIndex()):
                    self.GetStrokeByVid(self.GetTargetVID())
            self.hpValues.SetText(self.__HealthText(hpPercentage, actualHP))
            self.hpValues.SetPosition(110, 6)
            self.hpValues.SetWindowHorizontalAlignRight()
            self.hpValues.SetHorizontalAlignCenter()
            self.hpValues.Show()
            self.hpGauge.SetPercentage(hpPercentage, 100)
            if constInfo.QEL_ENABLE_POISON_GAUGE_EFFECT:
                self.hpPoisonGauge.SetPercentage(hpPercentage, 100)
    else:
        def SetHP(self, hpPercentage):
            if not self.hpGauge.IsShow():
                self.SetSize(200 + 7 * self.nameLength + 30, self.GetHeight())
                if localeInfo.IsARABIC():
                    self.name.SetPosition(self.GetWidth() - 23, 13)
                else:
                    self.name.SetPosition(23, 13)
                self.name.SetWindowHorizontalAlignLeft()
                self.name.SetHorizontalAlignLeft()
                self.hpGauge.Show()
                self.UpdatePosition()
            self.hpGauge.SetPercentage(hpPercentage, 100)
            if constInfo.QEL_ENABLE_POISON_GAUGE_EFFECT:
                self.hpPoisonGauge.SetPercentage(hpPercentage, 100)

    def UpdatePosition(self):
        self.SetPosition(wndMgr.GetScreenWidth() // 2 - self.GetWidth() // 2, 10)
        if not app.QEL_ENABLE_AUTO_QUQUE_ATTACK:
            return
        if chr.GetInstanceType(self.vid) == chr.INSTANCE_TYPE_STONE:
            self.SetSize(self.GetWidth(), self.GetHeight())
            (x0, _) = self.dropButton.GetLocalPosition()
            x = x0 + self.dropButton.GetWidth() + 3
            self.autoFarmBtn.SetPosition(x, 12)
            self.autoFarmBtn.Show()
            self.autoFarmText.SetPosition(x + self.autoFarmBtn.GetWidth() + 70, 12)
            self.autoFarmText.Hide()
        else:
            self.autoFarmText.Hide()
            self.autoFarmBtn.Hide()
            if self.autoFarmInfo:
                self.autoFarmInfo.Close()

    if app.QEL_ENABLE_SHOW_STROKE_INFO:
        def RegisterStroke(self, targetVID):
            DICT_MOB_STROKE_INFO[targetVID] = DICT_MOB_STROKE_INFO.get(targetVID, 0) + 1

        def GetStrokeByVid(self, targetVID):
            if targetVID not in DICT_MOB_STROKE_INFO:
                self.strokeInfo.Hide()
                return
            count = DICT_MOB_STROKE_INFO[targetVID]
            try:
                text = localeInfo.TOTAL_ATTACK_COUNT.format(count)
            except (IndexError, KeyError, ValueError) as error:
                import dbg
                dbg.TraceError("uiTarget: locale text TOTAL_ATTACK_COUNT does not take a count: %s" % error)
                text = str(count)
            self.strokeInfo.SetText(text)
            self.strokeInfo.UpdateRect()
            self.strokeInfo.Show()

    def OnUpdate(self):
        vid = self.GetTargetVID()
        if vid == 0:
            return
        if app.QEL_ENABLE_TARGET_HP_SYSTEM and self.hpValues:
            self.hpValues.OnUpdateCool()
        if constInfo.QEL_ENABLE_POISON_GAUGE_EFFECT and self.hpGauge.IsShow():
            poisoned = chrmgr.HasAffectByVID(vid, chr.AFFECT_POISON)
            if bool(poisoned) != bool(self.last_poison_state):
                self.last_poison_state = poisoned
                if poisoned:
                    self.hpPoisonGauge.Show()
                    self.hpGauge.Hide()
                else:
                    self.hpPoisonGauge.Hide()
                    self.hpGauge.Show()
        if self.isShowButton and localeInfo.TARGET_BUTTON_EXCHANGE in self.buttonDict:
            distance = player.GetCharacterDistance(vid)
            inRange = 0 <= distance <= self.EXCHANGE_LIMIT_RANGE
            if inRange != self.last_exchange_show_state:
                self.last_exchange_show_state = inRange
                self.RefreshButton()
        if app.QEL_ENABLE_SEND_TARGET_INFO:
            self.__AnimateStone()

    if app.QEL_ENABLE_SEND_TARGET_INFO:
        def __AnimateStone(self):
            board = self.infoButton.showWnd
            if not board.IsShow() or board.stoneImg is None or board.stoneVnum is None:
                return
            # Only a cell of the drop grid is animated; a drop-list row keeps its icon.
            if not isinstance(board.stoneImg, int) or not board.wndItem:
                return
            now = app.GetTime()
            if now < self.stone_anim_timer:
                return
            self.stone_anim_timer = now + 2
            nextVnum = board.lastStoneVnum + 1
            if nextVnum % 100 > board.STONE_LAST_VNUM % 100:
                nextVnum -= board.STONE_LAST_VNUM - board.STONE_START_VNUM + 1
            board.lastStoneVnum = nextVnum
            item.SelectItem(nextVnum)
            board.wndItem.SetItemSlot(board.stoneImg, nextVnum, 1)
            tooltip = board.itemTooltip
            if tooltip and tooltip.IsShow() and getattr(tooltip, "isStone", False):
                tooltip.SetItemToolTip(nextVnum)

    # Information buttons, auto-farm window and the costume-hide tooltip.

    if app.QEL_ENABLE_SEND_TARGET_INFO:
        def OnPressedInfoButton(self):
            board = self.infoButton.showWnd
            if board.IsShow():
                board.Close()
                if not board.onlyDrops:
                    board.Open(self, self.vnum, True)
            elif self.vnum != 0:
                if self.vnum not in constInfo.MONSTER_INFO_DATA:
                    net.SendTargetInfoLoad(player.GetTargetVID())
                board.Open(self, self.vnum, True)
            if app.QEL_ENABLE_AUTO_QUQUE_ATTACK and self.autoFarmInfo:
                self.autoFarmInfo.Close()

        def OnPressedDropInfoButton(self):
            board = self.infoButton.showWnd
            if board.IsShow():
                board.Close()
                if board.onlyDrops:
                    board.Open(self, self.vnum, False)
            elif self.vnum != 0:
                board.Open(self, self.vnum, False)
            if app.QEL_ENABLE_AUTO_QUQUE_ATTACK and self.autoFarmInfo:
                self.autoFarmInfo.Close()

        def RefreshMonsterInfoBoard(self):
            board = self.infoButton.showWnd
            if board.IsShow():
                board.Refresh()

    if app.QEL_ENABLE_AUTO_QUQUE_ATTACK:
        def __AutoFarmInfo(self):
            if self.autoFarmInfo is None:
                self.autoFarmInfo = AutoFarmInfoWindow()
            if self.autoFarmInfo.IsShow():
                self.autoFarmInfo.Close()
                return
            self.autoFarmInfo.Open(self)
            if app.QEL_ENABLE_SEND_TARGET_INFO and self.infoButton.showWnd.IsShow():
                self.infoButton.showWnd.Close()

    if app.QEL_ENABLE_HIDE_COSTUME_SYSTEM:
        def SetCostumeHide(self, costumeHide):
            fields = costumeHide.split("|")
            if len(fields) < 5:
                return
            texts = []
            for field in fields[:5]:
                try:
                    texts.append(self.GetInfoHide(field))
                except ValueError:
                    import dbg
                    dbg.TraceError("uiTarget: costume state %r is not a list of numbers" % costumeHide)
                    return
            self.toolTipHide.ClearToolTip()
            self.toolTipHide.SetTitle(localeInfo.COSTUME_HIDE_SYSTEMS1)
            self.toolTipHide.AppendTextLine(localeInfo.COSTUME_HIDE_SYSTEMS2 + texts[0])
            self.toolTipHide.AppendTextLine(localeInfo.COSTUME_HIDE_SYSTEMS3 + texts[1])
            if app.ENABLE_WEAPON_COSTUME_SYSTEM:
                self.toolTipHide.AppendTextLine(localeInfo.COSTUME_HIDE_SYSTEMS4 + texts[2])
            if app.ENABLE_ACCE_COSTUME_SYSTEM:
                self.toolTipHide.AppendTextLine(localeInfo.COSTUME_HIDE_SYSTEMS5 + texts[3])
            if app.QEL_ENABLE_WING_COSTUME_SYSTEM:
                self.toolTipHide.AppendTextLine(localeInfo.COSTUME_HIDE_SYSTEMS6 + texts[4])

        def GetInfoHide(self, index):
            if int(index) == 0:
                return localeInfo.COSTUME_HIDE_SYSTEMS7
            return localeInfo.COSTUME_HIDE_SYSTEMS8

        def OnMouseOverInHideCostume(self):
            self.toolTipHide.ShowToolTip()

        def OnMouseOverOutHideCostume(self):
            self.toolTipHide.HideToolTip()

    # The action button row.

    def IsShowButton(self):
        return self.isShowButton

    def HideAllButton(self):
        self.isShowButton = False
        for button in self.showingButtonList:
            button.Hide()
        self.showingButtonList = []

    def __ShowButton(self, name):
        if name not in self.buttonDict:
            return
        self.buttonDict[name].Show()
        self.showingButtonList.append(self.buttonDict[name])

    def __HideButton(self, name):
        if name not in self.buttonDict:
            return
        button = self.buttonDict[name]
        button.Hide()
        for index, shown in enumerate(self.showingButtonList):
            if shown is button:
                del self.showingButtonList[index]
                break

    def ShowDefaultButton(self):
        self.isShowButton = True
        for name in (localeInfo.TARGET_BUTTON_WHISPER, localeInfo.TARGET_BUTTON_EXCHANGE,
                     localeInfo.TARGET_BUTTON_FIGHT, localeInfo.TARGET_BUTTON_EMOTION_ALLOW):
            self.showingButtonList.append(self.buttonDict[name])
        for button in self.showingButtonList:
            button.Show()

    def __ShowNameOnlyMenu(self):
        self.HideAllButton()

    def RefreshButton(self):
        self.HideAllButton()
        vid = self.vid
        if chr.GetInstanceType(vid) == chr.INSTANCE_TYPE_BUILDING:
            return
        if app.QEL_ENABLE_HIDE_COSTUME_SYSTEM and self.HideCostume:
            self.HideCostume.SetPosition(self.name.GetWidth() + 7, 12)
            self.HideCostume.Hide()
        if player.IsPVPInstance(vid) or player.IsObserverMode():
            self.SetSize(230 + 7 * self.nameLength, 40)
            self.UpdatePosition()
            return

        self.ShowDefaultButton()
        if guild.MainPlayerHasAuthority(guild.AUTH_ADD_MEMBER) and \
                not guild.IsMemberByName(self.nameString) and chr.GetGuildID(vid) == 0:
            self.__ShowButton(localeInfo.TARGET_BUTTON_INVITE_GUILD)
        if not messenger.IsFriendByName(self.nameString):
            self.__ShowButton(localeInfo.TARGET_BUTTON_FRIEND)
        if app.QEL_ENABLE_MESSENGER_BLOCK_SYSTEM and not chr.IsGameMaster(vid):
            if messenger.IsBlockByName(self.nameString):
                self.__ShowButton(localeInfo.TARGET_BUTTON_BLOCK_REMOVE)
                self.__HideButton(localeInfo.TARGET_BUTTON_BLOCK)
            else:
                self.__ShowButton(localeInfo.TARGET_BUTTON_BLOCK)
                self.__HideButton(localeInfo.TARGET_BUTTON_BLOCK_REMOVE)

        mainVid = player.GetMainCharacterIndex()
        if player.IsPartyMember(vid):
            self.__HideButton(localeInfo.TARGET_BUTTON_FIGHT)
            if player.IsPartyLeader(vid):
                self.__ShowButton(localeInfo.TARGET_BUTTON_LEAVE_PARTY)
            elif player.IsPartyLeader(mainVid):
                self.__ShowButton(localeInfo.TARGET_BUTTON_EXCLUDE)
        else:
            if player.IsPartyMember(mainVid):
                if player.IsPartyLeader(mainVid):
                    self.__ShowButton(localeInfo.TARGET_BUTTON_INVITE_PARTY)
            elif chr.IsPartyMember(vid):
                self.__ShowButton(localeInfo.TARGET_BUTTON_REQUEST_ENTER_PARTY)
            else:
                self.__ShowButton(localeInfo.TARGET_BUTTON_INVITE_PARTY)

            if player.IsRevengeInstance(vid):
                self.__HideButton(localeInfo.TARGET_BUTTON_FIGHT)
                self.__ShowButton(localeInfo.TARGET_BUTTON_AVENGE)
            elif player.IsChallengeInstance(vid):
                self.__HideButton(localeInfo.TARGET_BUTTON_FIGHT)
                self.__ShowButton(localeInfo.TARGET_BUTTON_ACCEPT_FIGHT)
            elif player.IsCantFightInstance(vid):
                self.__HideButton(localeInfo.TARGET_BUTTON_FIGHT)

            if not player.IsSameEmpire(vid):
                self.__HideButton(localeInfo.TARGET_BUTTON_INVITE_PARTY)
                self.__HideButton(localeInfo.TARGET_BUTTON_FRIEND)
                self.__HideButton(localeInfo.TARGET_BUTTON_FIGHT)

        if player.GetCharacterDistance(vid) > self.EXCHANGE_LIMIT_RANGE:
            self.__HideButton(localeInfo.TARGET_BUTTON_EXCHANGE)
        self.__ArrangeButtonPosition()

    def __ShowMainCharacterMenu(self):
        self.HideAllButton()
        shown = False
        if player.IsMountingHorse():
            self.__ShowButton(localeInfo.TARGET_BUTTON_DISMOUNT)
            shown = True
        if player.IsObserverMode():
            self.__ShowButton(localeInfo.TARGET_BUTTON_EXIT_OBSERVER)
            shown = True
        if shown:
            self.__ArrangeButtonPosition()
            self.Show()
        else:
            self.Hide()

    def __ArrangeButtonPosition(self):
        count = len(self.showingButtonList)
        x = -(count // 2) * 68
        if count % 2 == 0:
            x += 34
        for button in self.showingButtonList:
            button.SetPosition(x, 33)
            x += 68
        width = max(75 * count, 150)
        if app.QEL_ENABLE_TARGET_HP_SYSTEM and count <= 3:
            width = 300
        self.SetSize(width, 65)
        self.UpdatePosition()

    # Button actions.

    def OnWhisper(self):
        if self.eventWhisper:
            self.eventWhisper(self.nameString)

    def OnExchange(self):
        net.SendExchangeStartPacket(self.vid)

    def OnPVP(self):
        net.SendChatPacket("/pvp %d" % self.vid)

    def OnAppendToMessenger(self):
        net.SendMessengerAddByVIDPacket(self.vid)

    def OnPartyInvite(self):
        net.SendPartyInvitePacket(self.vid)

    def OnPartyExit(self):
        net.SendPartyExitPacket()

    def OnPartyRemove(self):
        net.SendPartyRemovePacketVID(self.vid)

    def __OnGuildAddMember(self):
        net.SendGuildAddMemberPacket(self.vid)

    def __OnDismount(self):
        net.SendChatPacket("/unmount")

    def __OnExitObserver(self):
        net.SendChatPacket("/observer_exit")

    def __OnViewEquipment(self):
        net.SendChatPacket("/view_equip " + str(self.vid))

    def __OnRequestParty(self):
        net.SendChatPacket("/party_request " + str(self.vid))

    def __OnDestroyBuilding(self):
        net.SendChatPacket("/build d %d" % self.vid)

    def __OnEmotionAllow(self):
        net.SendChatPacket("/emotion_allow %d" % self.vid)

    def __OnVoteBlockChat(self):
        net.SendChatPacket("/vote_block_chat %s" % self.nameString)

    if app.QEL_ENABLE_MESSENGER_BLOCK_SYSTEM:
        def OnAppendToBlockMessenger(self):
            net.SendMessengerAddBlockByVIDPacket(self.vid)

        def OnRemoveToBlockMessenger(self):
            name = chr.GetNameByVID(self.vid)
            messenger.RemoveBlock(name)
            net.SendMessengerRemoveBlockPacket(name, name)


if app.QEL_ENABLE_AUTO_QUQUE_ATTACK:
    class AutoFarmInfoWindow(ui.ThinBoard):
        BOARD_WIDTH = 340
        BOARD_HEIGHT = 73

        def __init__(self):
            ui.ThinBoard.__init__(self)
            self.HideCorners(self.LT)
            self.HideCorners(self.RT)
            self.HideLine(self.T)
            self.children = []
            self.__LoadWindow()

        def __del__(self):
            ui.ThinBoard.__del__(self)

        def __NewDescription(self, y, text):
            description = ui.MultiTextLine()
            description.SetParent(self)
            description.AddFlag("not_pick")
            description.SetTextRange(13)
            description.SetTextType("horizontal#center")
            description.SetWindowHorizontalAlignCenter()
            description.SetPosition(0, y)
            description.SetOutline(1)
            description.SetText(text)
            description.Show()
            return description

        def __LoadWindow(self):
            self.SetSize(self.BOARD_WIDTH, self.BOARD_HEIGHT)
            self.AddFlag("float")
            self.AddFlag("not_pick")
            self.AppendSeperator()
            self.firstDescription = self.__NewDescription(26, localeInfo.VAREK_TASI_FARMI2)
            self.firstDescription2 = self.__NewDescription(47, localeInfo.VAREK_TASI_FARMI4)
            self.SetCenterPosition()

        def __UpdatePosition(self, targetBoard):
            self.SetPosition(targetBoard.GetLeft() + (targetBoard.GetWidth() - self.GetWidth()) // 2,
                             targetBoard.GetBottom() - 17)

        def AppendSeperator(self, hide_image=False):
            img = ui.ImageBox()
            img.LoadImage("d:/quor vuva/ui/seperator.tga")
            img.SetParent(self)
            img.SetWindowHorizontalAlignCenter()
            img.SetPosition(0, -8)
            img.Show()
            if hide_image:
                img.Hide()
            self.children.append(img)

        def Open(self, targetBoard):
            self.children = []
            self.SetSize(self.BOARD_WIDTH, self.BOARD_HEIGHT)
            self.__UpdatePosition(targetBoard)
            self.AppendSeperator()
            self.Show()

        def Close(self):
            if self.children:
                for child in self.children:
                    child.Hide()
                    child.SetParent(None)
                self.children = []
            self.Hide()

        def OnPressEscapeKey(self):
            self.Close()
            return True
