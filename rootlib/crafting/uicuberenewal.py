"""The categorised crafting cube: the engine module `cube_renewal` holds the recipe list the
server sends; the window builds a tree of category, reward (sub-category) and recipe rows from
it, counts the player's materials for the selected recipe and sends the make request."""
import ui
import chat
import item
import localeInfo
import uiToolTip
import player
import grp
import cube_renewal
import app
import chr
import net

import _weakref

# The module's names include these two, which its own code does not call.
_IMPORTED_FOR_ITS_NAMES = (chat, uiToolTip)
_RECORD_KEYS = (["vnum_reward", "count_reward", "item_reward_stackable"]
                + [key % k for k in range(1, 11) for key in ("vnum_material_%d", "count_material_%d")]
                + ["gold", "percent", "category"])
_ENOUGH_COLOUR = (0.5411, 0.7254, 0.5568, 1.0)
_MISSING_COLOUR = (0.9, 0.4745, 0.4627, 1.0)
_MATERIAL_COUNT = 10
_ROW_IMAGES = {
    1: ("cube/cube_menu_tab1.png", "cube/cube_menu_tab1.png"),
    2: ("cube/cube_menu_tab2.png", "cube/cube_menu_tab2.png"),
    3: ("cube/cube_menu_tab3_default.png", "cube/cube_menu_tab3_select.png"),
}
_SIGN_IMAGES = {
    1: ("d:/quor vuva/ui/game/cube/cube_menu_tab1_minus.sub", "d:/quor vuva/ui/game/cube/cube_menu_tab1_plus.sub"),
    2: ("d:/quor vuva/ui/game/cube/cube_menu_tab2_minus.sub", "d:/quor vuva/ui/game/cube/cube_menu_tab2_plus.sub"),
}
_SLOT_POSITIONS = [(0, 0)] + [(62 + 46 * k, 0) for k in range(_MATERIAL_COUNT)]


def FReturnInfo(func, index):
    return dict(zip(_RECORD_KEYS, cube_renewal.GetDates(index)))[func]


def _SetFace(row, rowType):
    (normal, selected) = _ROW_IMAGES[rowType]
    row.button.SetUpVisual(normal)
    row.button.SetOverVisual(selected)
    row.button.SetDownVisual(selected)
    row.SetType(rowType)


def _SetOpen(row, isOpen, children):
    """The open and closed sign of a category or reward row; closing hides its children."""
    row.image.LoadImage(_SIGN_IMAGES[row.GetType()][0 if isOpen else 1])
    row.OpenFunc = 1 if isOpen else 0
    if not isOpen:
        for child in children:
            child.Hide()


class CubeRenewalItem(ui.Window):
    def __init__(self, getParentEvent):
        ui.Window.__init__(self)
        self.SetParent(getParentEvent().GetBoard())
        self.index = -1
        self.type = -1
        self.count_all = -1
        self.name = ""

        self.button = ui.Button()
        self.button.SetParent(self)
        self.button.SetPosition(0, 0)
        self.button.SetEvent(ui.__mem_func__(self.Select))
        self.button.Show()

        self.image = ui.ImageBox()
        self.image.SetParent(self)
        self.image.SetPosition(7, 3)
        self.image.Show()

        self.text = ui.TextLine()
        self.text.SetParent(self)
        self.text.SetPosition(40, 2)
        self.text.Show()

        self.count_total = ui.TextLine()
        self.count_total.SetParent(self)
        self.count_total.SetPosition(16, 2)
        self.count_total.Hide()

        self.getParentEvent = getParentEvent
        self.SetSize(510, 18)

        if app.__KW_CLIP_MASK__:
            # A row is usable without its clip window.
            try:
                viewport = getattr(getParentEvent(), "cubeListViewport", None)
                if viewport:
                    for widget in (self, self.button, self.image, self.text, self.count_total):
                        widget.SetClippingMaskWindow(viewport)
            except Exception:
                pass

    def SetName(self, name):
        self.name = name
        self.text.SetText(name)

    def SetCountTotal(self, count):
        self.count_all = count
        if count <= 0:
            self.count_total.Hide()
            self.text.SetPosition(17, 2)
            return
        self.count_total.SetText("[%d]" % (count * self.GetCountReward()))
        self.count_total.SetPackedFontColor(grp.GenerateColor(*_ENOUGH_COLOUR))
        self.count_total.Show()
        (width, height) = self.count_total.GetTextSize()
        self.text.SetPosition(width + 20, 2)

    def GetCount(self):
        return self.count_all

    def SetType(self, type):
        self.type = type

    def AppendIndex(self, index):
        self.index = index

    def GetIndex(self):
        return self.index

    def GetDates(self, func):
        return FReturnInfo(func, self.GetIndex())

    def GetVnumReward(self):
        return self.GetDates("vnum_reward")

    def GetCountReward(self):
        return self.GetDates("count_reward")

    def GetItemStackable(self):
        return self.GetDates("item_reward_stackable")

    def GetVnumMaterial(self, index):
        return self.GetDates("vnum_material_%d" % index)

    def GetCountMaterial(self, index):
        return self.GetDates("count_material_%d" % index)

    def GetGold(self):
        return self.GetDates("gold")

    def GetPorcentaje(self):
        return self.GetDates("percent")

    def GetName(self):
        return self.name

    def GetType(self):
        return self.type

    def GetStepWidth(self):
        return {2: 15, 3: 35}.get(self.type, 0)

    def Select(self):
        self.getParentEvent().OnSelectItem(self)


class CubeRenewalCategoriaItem(CubeRenewalItem):
    def __init__(self, getParentEvent):
        self.OpenFunc = 0
        self.SubCategorias = []
        self.index = -1
        CubeRenewalItem.__init__(self, getParentEvent)
        _SetFace(self, 1)

    def SetCategoria(self, index, name):
        self.SetName(name)
        self.IndexCategoria(index)

    def AppendSubCategorias(self, date_cube):
        row = CubeRenewalSubCategoriaItem(self.getParentEvent)
        row.AppendIndex(date_cube)
        row.LoadInfo()
        row.Select()
        self.SubCategorias.append(row)

    def GetListSubCategorias(self):
        return self.SubCategorias

    def IndexCategoria(self, index):
        self.index = index

    def GetIndexCategoria(self):
        return self.index

    def FindVnumSubCategoria(self, key):
        for row in self.SubCategorias:
            if row.IsSameVnum(key):
                return row
        return None

    def Open(self):
        _SetOpen(self, True, self.SubCategorias)

    def Close(self):
        _SetOpen(self, False, self.SubCategorias)

    def IsOpen(self):
        return self.OpenFunc

    def Select(self):
        if self.IsOpen():
            self.Close()
        else:
            self.Open()
        for row in self.SubCategorias:
            row.Select()
        self.getParentEvent().OnRefresh()


class CubeRenewalSubCategoriaItem(CubeRenewalItem):
    def __init__(self, getParentEvent):
        self.OpenFunc = 0
        self.SubCategoriaObjects = []
        CubeRenewalItem.__init__(self, getParentEvent)
        _SetFace(self, 2)
        self.image.SetPosition(7, 4)
        self.text.SetPosition(25, 2)
        self.text.SetPackedFontColor(0xFFA28B5F)

    def LoadInfo(self):
        item.SelectItem(self.GetVnumReward())
        self.SetName(item.GetItemName())

    def AppendSubCategoriaObjects(self, date_cube):
        row = CubeRenewalSubCategoriaObjects(self.getParentEvent)
        row.AppendIndex(date_cube)
        row.LoadInfo()
        self.SubCategoriaObjects.append(row)

    def IsSameVnum(self, vnum):
        return self.GetVnumReward() == vnum

    def Open(self):
        _SetOpen(self, True, self.SubCategoriaObjects)

    def Close(self):
        _SetOpen(self, False, self.SubCategoriaObjects)

    def IsOpen(self):
        return self.OpenFunc

    def GetListSubCategoriasObjects(self):
        return self.SubCategoriaObjects

    def Select(self):
        if self.IsOpen():
            self.Close()
        else:
            self.Open()
        self.getParentEvent().OnRefresh()


class CubeRenewalSubCategoriaObjects(CubeRenewalItem):
    def __init__(self, getParentEvent):
        CubeRenewalItem.__init__(self, getParentEvent)
        _SetFace(self, 3)
        self.text.SetPosition(17, 2)

    def LoadInfo(self):
        item.SelectItem(self.GetVnumReward())
        percent = self.GetPorcentaje()
        percentText = ("|cFFFF6666%d%%|r" if percent < 100 else "%d%%") % percent
        self.SetName("%s (%s)" % (item.GetItemName(), percentText))
        self.CountTotal()

    def CountTotal(self):
        counts = []
        materials = 0
        for i in range(1, _MATERIAL_COUNT + 1):
            vnum = self.GetVnumMaterial(i)
            if vnum == 0:
                continue
            materials += 1
            need = self.GetCountMaterial(i)
            owned = player.GetItemCountByVnum(vnum)
            # A material needed 0 times never limits the count.
            if need <= 0:
                counts.append(owned)
            elif owned >= need:
                counts.append(owned // need)
        # A recipe without materials (or a row past the end of the list) counts nothing.
        if counts and len(counts) == materials:
            self.SetCountTotal(min(counts))
        else:
            self.SetCountTotal(0)

    def UnSelect(self):
        self.button.SetUp()
        self.button.Enable()

    def SetSelect(self):
        self.button.Down()
        self.button.Disable()

    def Select(self):
        self.getParentEvent().SelectObject(self)


class CubeRenewalWindows(ui.ScriptWindow):
    def __init__(self):
        ui.ScriptWindow.__init__(self)
        cube_renewal.SetCubeRenewalHandler(self)
        self.categoria = [
            [1, "MINI_RUH_AKSESUAR", localeInfo.CUBE_CATEGORY_1],
            [2, "RUH_AKSESUAR", localeInfo.CUBE_CATEGORY_2],
            [9, "TAS", localeInfo.CUBE_CATEGORY_9],
            [10, "YUZUK", localeInfo.CUBE_CATEGORY_10],
            [11, "IKSIR", localeInfo.CUBE_CATEGORY_11],
            [12, "ZINDAN", localeInfo.CUBE_CATEGORY_12],
            [13, "OT", localeInfo.CUBE_CATEGORY_13],
            [17, "BASLANGIC", localeInfo.CUBE_CATEGORY_17],
            [15, "BINEK", localeInfo.CUBE_CATEGORY_15],
            [16, "OTOAV", localeInfo.CUBE_CATEGORY_16],
            [999, "DIGER", localeInfo.CUBE_CATEGORY_OTHER],
        ]
        self.showingItemList = []
        self.categoria_list = []
        self.startLine = 0
        self.MaxElements = 12
        self.cube_elements = {}
        self.selectedItem = None
        self.count_item_reward = 0
        if app.QEL_ENABLE_CHEST_DROP_INFO:
            self.interface = None
        if app.QEL_ENABLE_ANIMATED_WINDOW:
            self.AddFlag("animate_left")
        self.LoadWindow()

    def __del__(self):
        cube_renewal.SetCubeRenewalHandler(None)
        ui.ScriptWindow.__del__(self)

    def BindToolTipItem(self, tooltip):
        self.toolTip = tooltip

    def LoadWindow(self):
        try:
            ui.PythonScriptLoader().LoadScriptFile(self, "uiscript/cuberenewalwindow.py")
        except Exception:
            import exception
            exception.Abort("CubeRenewalWindows.LoadWindow.LoadObject")
        try:
            self.board = self.GetChild("item_list_board")
            self.item_slot = self.GetChild("item_slot")
            self.cube_list_scroll_bar = self.GetChild("cube_list_scroll_bar")
            self.zave_text = self.GetChild("zave_text")
            self.result_qty = self.GetChild("result_qty")
            self.button_ok = self.GetChild("button_ok")
            self.qty_sub_button = self.GetChild("qty_sub_button")
            self.qty_add_button = self.GetChild("qty_add_button")
            self.search_icon = self.GetChild("search_icon")
            self.search_editline = self.GetChild("search_editline")
            self.GetChild("board").SetCloseEvent(ui.__mem_func__(self.Close))
            for i in range(1, _MATERIAL_COUNT + 1):
                self.cube_elements["count_elements_%d" % i] = self.GetChild("material_qty_text_%d" % i)
        except Exception:
            import exception
            exception.Abort("CubeRenewalWindows.LoadWindow.LoadElements")

        self.button_ok.SetEvent(self.AceptCube)
        self.result_qty.SetReturnEvent(self.AceptInputItem)
        self.result_qty.SetEscapeEvent(ui.__mem_func__(self.Close))

        self.result_qty_blocker = ui.Window()
        self.result_qty_blocker.SetParent(self.result_qty)
        self.result_qty_blocker.SetPosition(0, 0)
        self.result_qty_blocker.SetSize(self.result_qty.GetWidth(), self.result_qty.GetHeight())
        self.result_qty_blocker.Hide()

        self.qty_sub_button.SetEvent(self.QtySubButton)
        self.qty_add_button.SetEvent(self.QtyAddButton)
        self.cube_list_scroll_bar.SetScrollEvent(ui.__mem_func__(self.OnScroll))

        if app.__KW_CLIP_MASK__:
            self.cubeListViewport = ui.Window()
            self.cubeListViewport.SetParent(self.board)
            self.cubeListViewport.SetPosition(0, 7)
            self.cubeListViewport.SetSize(self.board.GetWidth(), 240)
            self.cubeListViewport.AddFlag("not_pick")
            self.cubeListViewport.Show()

        self.search_icon.SetEvent(ui.__mem_func__(self.OnSearchButtonClick))
        self.search_editline.SetReturnEvent(ui.__mem_func__(self.OnSearchButtonClick))

        self.icons_items = ui.SlotWindow()
        self.icons_items.SetParent(self.item_slot)
        self.icons_items.SetPosition(25, 13)
        self.icons_items.SetSize(546, 96)
        self.icons_items.SetOverInItemEvent(ui.__mem_func__(self.OverInItem))
        self.icons_items.SetOverOutItemEvent(ui.__mem_func__(self.OverOutItem))
        self.icons_items.SetSelectItemSlotEvent(ui.__mem_func__(self.OnClickItemSlot))
        if app.QEL_ENABLE_CHEST_DROP_INFO:
            self.icons_items.SAFE_SetButtonEvent("RIGHT", "EXIST", self.OnRightClickItemSlot)
        for index, (x, y) in enumerate(_SLOT_POSITIONS):
            self.icons_items.AppendSlot(index, x, y, 32, 96)
        self.icons_items.Show()

        self.SetCenterPosition()

    # The recipe tree and the list

    def BINARY_CUBE_RENEWAL_LOADING(self):
        self.ClearElements()
        self.LoadCategoria()
        self.LoadSubCategoria()
        self.LoadSubObjects()
        self.OnRefresh()

    def BINARY_CUBE_RENEWAL_UPDATE(self):
        if self.selectedItem:
            self.UpdateCountSubCategoria()
            self.UpdateMaterialCount()

    def ClearElements(self):
        for row in self.showingItemList:
            row.Hide()
        for categoria in self.categoria_list:
            categoria.Close()
            for sub in categoria.GetListSubCategorias():
                sub.Close()
        for index in range(_MATERIAL_COUNT + 1):
            self.icons_items.ClearSlot(index)
            if index:
                self.cube_elements["count_elements_%d" % index].Hide()
        self.zave_text.Hide()
        self.result_qty.Hide()
        self.categoria_list = []
        self.startLine = 0
        self.cube_list_scroll_bar.SetPos(0)

    def __RecordCategory(self, index):
        return self.CheckCategoryIndex(FReturnInfo("category", index))

    def CheckListCategoriasTotal(self):
        found = []
        for index in range(cube_renewal.CountDates()):
            number = self.__RecordCategory(index)
            if number not in found:
                found.append(number)
        return found

    def LoadCategoria(self):
        for number in self.CheckListCategoriasTotal():
            for (entryNumber, key, label) in self.categoria:
                if entryNumber != number:
                    continue
                row = CubeRenewalCategoriaItem(ui.__mem_func__(self.GetSelf))
                row.SetCategoria(entryNumber, label)
                row.Close()
                row.Show()
                self.categoria_list.append(row)

    def CheckCategoryIndex(self, name):
        for (number, key, label) in self.categoria:
            if key == name:
                return number
        return None

    def LoadSubCategoria(self):
        for categoria in self.categoria_list:
            for index in range(cube_renewal.CountDates()):
                if self.__RecordCategory(index) != categoria.GetIndexCategoria():
                    continue
                if not categoria.FindVnumSubCategoria(FReturnInfo("vnum_reward", index)):
                    categoria.AppendSubCategorias(index)

    def LoadSubObjects(self):
        for categoria in self.categoria_list:
            for index in range(cube_renewal.CountDates()):
                if self.__RecordCategory(index) != categoria.GetIndexCategoria():
                    continue
                reward = FReturnInfo("vnum_reward", index)
                for sub in categoria.GetListSubCategorias():
                    if sub.GetVnumReward() == reward:
                        sub.AppendSubCategoriaObjects(index)

    def __AllRows(self):
        for categoria in self.categoria_list:
            yield categoria
            for sub in categoria.GetListSubCategorias():
                yield sub
                for recipe in sub.GetListSubCategoriasObjects():
                    yield recipe

    def OnSearchButtonClick(self):
        self.OnRefresh()
        self.startLine = 0
        self.cube_list_scroll_bar.SetPos(0)
        self.SetExtraInfo()

    def OnScroll(self):
        lineCount = len(self.showingItemList) - self.MaxElements
        startLine = int(lineCount * self.cube_list_scroll_bar.GetPos())
        if startLine != self.startLine:
            self.startLine = startLine
            self.SetExtraInfo()

    def OnRefresh(self):
        self.showingItemList = []
        search = self.search_editline.GetText()
        if search:
            search = search.strip().lower()
        for row in self.__AllRows():
            row.Hide()
        if search:
            for categoria in self.categoria_list:
                for sub in categoria.GetListSubCategorias():
                    name = sub.GetName()
                    if name and search in name.lower():
                        self.showingItemList.append(sub)
                        self.showingItemList.extend(sub.GetListSubCategoriasObjects())
        else:
            for categoria in self.categoria_list:
                self.showingItemList.append(categoria)
                if not categoria.IsOpen():
                    continue
                for sub in categoria.GetListSubCategorias():
                    self.showingItemList.append(sub)
                    if sub.IsOpen():
                        self.showingItemList.extend(sub.GetListSubCategoriasObjects())
        self.SetExtraInfo()

    def SetExtraInfo(self):
        if self.MaxElements >= len(self.showingItemList):
            self.cube_list_scroll_bar.Hide()
            self.startLine = 0
        else:
            self.cube_list_scroll_bar.SetMiddleBarSize(float(self.MaxElements) / float(len(self.showingItemList)))
            self.cube_list_scroll_bar.Show()
        for row in self.showingItemList:
            row.Hide()
        y = 7
        for row in self.showingItemList[self.startLine:]:
            row.SetPosition(6 + row.GetStepWidth(), y)
            row.SetTop()
            row.Show()
            y += 20
            if y > 240:
                break

    # Selection, materials, quantity and the make request

    def SelectObject(self, item):
        self.selectedItem = item
        if self.selectedItem is not None:
            self.UpdateInfoSelect()
            self.UpdateSelectSubCategoria()

    def __Crafts(self):
        reward = self.selectedItem.GetCountReward()
        # A record that reads zeros (the list was replaced under the row) makes nothing.
        return self.count_item_reward // reward if reward > 0 else 0

    def UpdateInfoSelect(self):
        selected = self.selectedItem
        self.icons_items.ClearSlot(0)
        self.icons_items.SetItemSlot(0, selected.GetVnumReward(), selected.GetCountReward())
        for i in range(1, _MATERIAL_COUNT + 1):
            self.icons_items.ClearSlot(i)
            self.icons_items.SetItemSlot(i, selected.GetVnumMaterial(i), selected.GetCountMaterial(i))
        self.result_qty.KillFocus()
        self.result_qty.SetText("%s" % selected.GetCountReward())
        self.result_qty.Show()
        if selected.GetItemStackable():
            self.result_qty_blocker.Hide()
        else:
            self.result_qty_blocker.Show()
        self.count_item_reward = selected.GetCountReward()
        self.UpdateMaterialCount()

    def UpdateMaterialCount(self):
        selected = self.selectedItem
        crafts = self.__Crafts()
        for i in range(1, _MATERIAL_COUNT + 1):
            line = self.cube_elements["count_elements_%d" % i]
            vnum = selected.GetVnumMaterial(i)
            if vnum == 0:
                line.Hide()
                continue
            needed = selected.GetCountMaterial(i) * crafts
            colour = _ENOUGH_COLOUR if player.GetItemCountByVnum(vnum) >= needed else _MISSING_COLOUR
            line.SetPackedFontColor(grp.GenerateColor(*colour))
            line.SetText("%d/%d" % (player.GetItemCountByVnum(vnum), needed))
            line.Show()
        self.zave_text.SetText(localeInfo.NumberToMoneyStringNew2(selected.GetGold() * crafts))
        self.zave_text.Show()

    def ConvertInputResult(self):
        return int(self.result_qty.GetText()) % self.selectedItem.GetCountReward()

    def AceptInputItem(self):
        self.result_qty.KillFocus()
        selected = self.selectedItem
        if selected is None:
            return
        reward = selected.GetCountReward()
        if reward <= 0:
            return
        if not selected.GetItemStackable():
            total = reward
        else:
            text = self.result_qty.GetText()
            # The field takes digits only; an empty field keeps the last confirmed quantity, and
            # so do the code page's superscript digits, which str.isdigit takes but int() refuses.
            if not (text.isascii() and text.isdigit()):
                return
            total = int(text)
            if total < reward:
                total = reward
            else:
                rest = self.ConvertInputResult()
                if rest != 0:
                    total -= rest
        self.count_item_reward = total
        self.result_qty.SetText("%d" % total)
        crafts = total // reward
        for index in range(_MATERIAL_COUNT + 1):
            self.icons_items.ClearSlot(index)
            if index == 0:
                self.icons_items.SetItemSlot(0, selected.GetVnumReward(), self.count_item_reward)
            else:
                self.icons_items.SetItemSlot(index, selected.GetVnumMaterial(index),
                                             selected.GetCountMaterial(index) * crafts)

    def AceptCube(self):
        if self.selectedItem is None:
            return
        index = self.selectedItem.GetIndex()
        self.CheckInputFocus()
        count = self.__Crafts() if self.selectedItem.GetItemStackable() else 1
        cube_renewal.CubeRenewalMakeItem(index, count)

    def QtyAddButton(self):
        if self.selectedItem is None or not self.selectedItem.GetItemStackable():
            return
        self.result_qty.SetText("%d" % (self.selectedItem.GetCountReward() * self.selectedItem.GetCount()))
        self.AceptInputItem()

    def QtySubButton(self):
        if self.selectedItem is None or not self.selectedItem.GetItemStackable():
            return
        self.result_qty.SetText("%d" % self.selectedItem.GetCountReward())
        self.AceptInputItem()

    def CheckInputFocus(self):
        if self.result_qty.IsFocus():
            self.result_qty.SetText("%d" % self.selectedItem.GetCountReward())
            self.AceptInputItem()

    def OnSelectItem(self, item):
        self.selectedItem = item
        if self.selectedItem is not None:
            self.selectedItem.Select()

    def OnUpdate(self):
        if self.showingItemList:
            self.UpdateCountSubCategoria()
        if self.selectedItem:
            self.UpdateMaterialCount()

    def UpdateCountSubCategoria(self):
        for categoria in self.categoria_list:
            if not categoria.IsOpen():
                continue
            for sub in categoria.GetListSubCategorias():
                if sub.IsOpen():
                    for recipe in sub.GetListSubCategoriasObjects():
                        recipe.CountTotal()

    def UpdateSelectSubCategoria(self):
        for categoria in self.categoria_list:
            for sub in categoria.GetListSubCategorias():
                for recipe in sub.GetListSubCategoriasObjects():
                    recipe.UnSelect()
        self.selectedItem.SetSelect()

    def GetBoard(self):
        return self.board

    def GetSelf(self):
        return self

    def __SlotVnum(self, index):
        return self.selectedItem.GetVnumReward() if index == 0 else self.selectedItem.GetVnumMaterial(index)

    def OverInItem(self, index):
        if self.selectedItem is None:
            return
        self.toolTip.ClearToolTip()
        vnum = self.__SlotVnum(index)
        if vnum == 0:
            return
        sockets = [0] * player.VAREK_SOCKET_MAX_NUM
        item.SelectItem(vnum)
        for slot in range(item.LIMIT_MAX_NUM):
            (limitType, limitValue) = item.GetLimit(slot)
            if limitType in (item.LIMIT_TIMER_BASED_ON_WEAR, item.LIMIT_REAL_TIME,
                             item.LIMIT_REAL_TIME_START_FIRST_USE):
                sockets[0] = limitValue
        self.toolTip.AddItemData(vnum, sockets)
        if app.QEL_ENABLE_CHEST_DROP_INFO:
            if item.GetItemType() in (item.ITEM_TYPE_GIFTBOX, item.ITEM_TYPE_GACHA) and item.HasDropInfo(vnum, True):
                self.toolTip.AppendSpace(10)
                self.toolTip.AppendTextLine(localeInfo.CHEST_DROP_INFO, self.toolTip.NORMAL_COLOR)
            if item.HasDropInfo(vnum, False):
                self.toolTip.AppendSpace(10)
                self.toolTip.AppendTextLine(localeInfo.CHEST_BASE_DROP_INFO, self.toolTip.NORMAL_COLOR)
        if app.ENABLE_ZUBSHOP_RENEWAL:
            self.toolTip.AppendSpace(5)
            self.toolTip.AppendTextLine(localeInfo.ZUBRAK_INFO)
        if chr.IsGameMaster(player.GetMainCharacterIndex()):
            self.toolTip.AppendSpace(5)
            self.toolTip.AppendTextLine(localeInfo.GM_DROP_TOOLTIP)

    def OverOutItem(self):
        self.toolTip.Hide()

    def OnPressEscapeKey(self):
        self.Close()
        return True

    def OnRightClickItemSlot(self, slotIndex):
        if self.interface is None or self.selectedItem is None:
            return
        vnum = self.__SlotVnum(slotIndex)
        if vnum == 0:
            return
        alt, shift, ctrl = (app.IsPressed(app.DIK_LALT), app.IsPressed(app.DIK_LSHIFT),
                            app.IsPressed(app.DIK_LCONTROL))
        if app.QEL_ENABLE_CHEST_DROP_INFO:
            if alt and not shift:
                if item.HasDropInfo(vnum, True):
                    self.interface.OpenChestDropWindow(vnum, True)
                return
            if ctrl and shift:
                if item.HasDropInfo(vnum, False):
                    self.interface.OpenChestDropWindow(vnum, False)
                return
        if app.ENABLE_ZUBSHOP_RENEWAL and alt and shift:
            item.SelectItem(vnum)
            self.interface.InstantSearch(item.GetItemName())

    def OnClickItemSlot(self, slotIndex):
        if not chr.IsGameMaster(player.GetMainCharacterIndex()):
            return
        if self.selectedItem is None:
            return
        if slotIndex == 0:
            vnum, count = self.selectedItem.GetVnumReward(), self.count_item_reward
        else:
            vnum = self.selectedItem.GetVnumMaterial(slotIndex)
            if vnum == 0:
                return
            count = self.selectedItem.GetCountMaterial(slotIndex) * self.__Crafts()
        if vnum == 0:
            return
        item.SelectItem(vnum)
        net.SendChatPacket("/i {} {}".format(vnum, count))

    if app.ENABLE_MOUSEWHEEL_EVENT:
        def OnMouseWheel(self, delta):
            if delta > 0:
                self.cube_list_scroll_bar.OnUp()
                return True
            if delta < 0:
                self.cube_list_scroll_bar.OnDown()
                return True
            return False

    def Close(self):
        cube_renewal.CubeRenewalClose()
        self.selectedItem = None
        self.Hide()

    if app.QEL_ENABLE_CHEST_DROP_INFO:
        def BindInterface(self, interface):
            self.interface = _weakref.proxy(interface)
