"""The in-game encyclopedia: a category tree, an item and a monster search, and a result page
that lists equipment with its refine ladder, costumes, chests, monsters, bosses, stones and cube
recipes, loaded one entry per frame from the encyclopedia tables, or shows the page of one item
or monster with model previews, or a guide article in the article mark-up. Nothing is asked of
the server: everything comes from the engine's tables and the packs."""
import ui
import grp
import app
import dbg
import wikipedia
import item
import nonplayer
import renderTarget
import constInfo
import WikiUI
import localeInfo

from _py2compat import byte_length, bytes_from, codec_name, cut_bytes, lower_ascii, py2_int, text_lines

USE_ITEM_COUNT_NUMBER_LINE = False
SHOW_NEXT_ITEM_REFINE = True
SHOW_ITEM_LOWER_TO_BIG = False
AUTOLOAD_SPEED = 0.0001
AUTOLOAD_MONSTER_SPEED = 0.0002
SOREL2_EKIPMAN_HIZ = 0.03
IMG_DIR = "d:/quor vuva/ui/game/wiki/"
raceNum = 4

_PREVIEW_BACKGROUND = "d:/quor vuva/ui/game/render/preview_back.tga"
_HEADER_PREFIX = "|cFF0080FF"
_LINE_PREFIX = "|Eothers/e_wiki|e "
_ARTICLE_FILES = {0: "wiki/basic_guide.txt"}
_ARTICLE_FONT = "Verdana:14"

# The kinds of page ShowItemInfo opens.
_PAGE_ITEM, _PAGE_MONSTER, _PAGE_KEY = 0, 1, 3


def _IconName():
    """The selected item's icon, or the stand-in picture when the table names a model file."""
    name = item.GetIconImageFileName()
    return "icon/item/27995.tga" if "gr2" in name else name


def _ShortName(name, limit=15, keep=13):
    if byte_length(name) > limit:
        return cut_bytes(name, keep) + "..."
    return name


def _MoneyText(value):
    return localeInfo.MoneyFormat(value).replace(".000", "k")


def _NewWidget(widgetClass, parent, x=None, y=None, exPos=False):
    widget = widgetClass()
    widget.SetParent(parent)
    if x is not None:
        widget.SetPosition(x, y, exPos)
    return widget


def _TextLine(parent, text, x, y, centred=False):
    line = _NewWidget(ui.TextLine, parent)
    line.SetText(text)
    line.SetPosition(x, y)
    if centred:
        line.SetHorizontalAlignCenter()
    line.Show()
    return line


def _ItemIcon(owner, parent, vnum, clickType=None, clickVnum=None):
    """An icon of the selected item with the owner's tooltip events; a click opens a page when
    clickType is given."""
    icon = _NewWidget(ui.ExpandedImageBox, parent)
    icon.LoadImage(_IconName())
    icon.SAFE_SetStringEvent("MOUSE_OVER_IN", owner.OverInItem, vnum)
    icon.SAFE_SetStringEvent("MOUSE_OVER_OUT", owner.OverOutItem)
    if clickType is not None:
        icon.SetEvent(ui.__mem_func__(owner.OnClickItem), "mouse_click", clickType,
                      vnum if clickVnum is None else clickVnum)
    return icon


def _LevelLimit():
    for index in range(item.LIMIT_MAX_NUM):
        (limitType, limitValue) = item.GetLimit(index)
        if limitType == item.LIMIT_LEVEL:
            return limitValue
    return 0


class _CategoryEvent(object):
    """A category row's event: the window's method with the row's key, held weakly."""

    _ROW_KEY = object()

    def __init__(self, method, key):
        self.method = ui.__mem_func__(method)
        self.key = key

    def __call__(self, arg=_ROW_KEY):
        self.method(self.key if arg is _CategoryEvent._ROW_KEY else arg)


def _CategoryTable():
    """(head label, head key, ((sub label, sub key), ...)) in display order; the labels are
    read when the tree is built."""
    L = localeInfo
    equipment = (L.WIKI_EQUIPMENT_WEAPONS, L.WIKI_EQUIPMENT_ARMOR, L.WIKI_EQUIPMENT_HELMET, L.WIKI_EQUIPMENT_SHIELD,
                 L.WIKI_EQUIPMENT_EARRING, L.WIKI_EQUIPMENT_BRACELET, L.WIKI_EQUIPMENT_NECKLACE,
                 L.WIKI_EQUIPMENT_SHOES, L.WIKI_EQUIPMENT_BELT, L.WIKI_EQUIPMENT_TALISMAN, L.WIKI_EQUIPMENT_GLOVE)
    cubeNpcs = (20016, 45021, 20095, 20001, 20413, 20414, 62001, 20421, 20013)
    return (
        (L.WIKI_EQUIPMENT, "Equipment#", tuple((label, "Equipment#%d" % index)
                                               for index, label in enumerate(equipment))),
        (L.WIKI_COSTUMES, "Costume#", ((L.WIKI_WEAPON_SKIN, "Costume#0"), (L.WIKI_BODY_COSTUME, "Costume#1"),
                                       (L.WIKI_HAIR_COSTUME, "Costume#2"), (L.WIKI_SASH, "Costume#3"),
                                       (L.WIKI_SASH_COSTUME, "Costume#4"), (L.WIKI_AURA_COSTUME, "Costume#7"))),
        (L.WIKI_MOUNT, "Mount#", ((L.WIKI_MOUNT_ITEM, "Mount#5"), (L.WIKI_PET_ITEM, "Mount#6"))),
        (L.WIKI_CHESTS, "Chests#", ((L.WIKI_CHESTS_DUNGEON, "Chests#1"), (L.WIKI_CHESTS_OTHER, "Chests#2"),
                                    (L.WIKI_CHESTS_EVENT, "Chests#3"))),
        (L.WIKI_VAREKSTONE, "Varekstone#", ((L.WIKI_1_75, "Varekstone#0"), (L.WIKI_76_100, "Varekstone#1"))),
        (L.WIKI_BOSSES, "Bosses#", ((L.WIKI_1_75, "Bosses#0"), (L.WIKI_76_100, "Bosses#1"))),
        (L.WIKI_DUNGEON, "Monster#", ((L.WIKI_DUNGEON_VAREK, "Monster#0"), (L.WIKI_DUNGEON_MINI_BOSS, "Monster#1"),
                                      (L.WIKI_DUNGEON_BOSS, "Monster#2"))),
        ("Cube", "Cube#", tuple((nonplayer.GetMonsterName(vnum), "Cube#%d" % index)
                                for index, vnum in enumerate(cubeNpcs))),
    )


# The size query of each data category and the flags its loader gets after "maxSize", in order.
_DATA_CATEGORIES = {
    "Equipment": ("Equipment", None),
    "Costume": ("Costume", None),
    "Mount": ("Costume", None),
    "Chests": ("Chests", None),
    "Bosses": ("Bosses", AUTOLOAD_MONSTER_SPEED),
    "Monster": ("Monster", AUTOLOAD_MONSTER_SPEED),
    "Varekstone": ("Varekstone", None),
    "Cube": ("Cube", AUTOLOAD_MONSTER_SPEED),
}


def _CategorySize(loadType, characterIndex, n):
    if loadType == "Equipment":
        return wikipedia.GetCategorySize(characterIndex, n)
    return {"Costume": wikipedia.GetCostumeSize, "Chests": wikipedia.GetChestSize, "Bosses": wikipedia.GetBossSize,
            "Monster": wikipedia.GetMonsterSize, "Varekstone": wikipedia.GetStoneSize,
            "Cube": wikipedia.GetCubeSize}[loadType](n)


class EncyclopediaofGame(ui.BoardWithTitleBar):
    def __del__(self):
        ui.BoardWithTitleBar.__del__(self)

    def Destroy(self):
        if "listBoxCube" in self.children:
            self.children["listBoxCube"].ClearItem()
            del self.children["listBoxCube"]
        if "resultpageListbox" in self.children:
            self.children["resultpageListbox"].RemoveAllItems()
            del self.children["resultpageListbox"]
        if self.children:
            ui.BoardWithTitleBar.Destroy(self)
            constInfo.SetMainParent(None)
            constInfo.SetListBox(None)
        # After the board's cleanup, which lets go of every attribute it finds.
        self.selectArg = ""
        self.AIAppendAlgoritm = None
        self.children = {}

    def __init__(self):
        ui.BoardWithTitleBar.__init__(self)
        self.SetWindowName("EncyclopediaofGame")
        self.AddFlag("movable")
        self.AddFlag("float")
        self.children = {}
        self.Destroy()
        self.children["characterIndex"] = 0
        self.Initialize()

    def Initialize(self):
        self.SetSize(750, 537)
        self.SetTitleName(localeInfo.WIKI_TITLE)
        self.SetCenterPosition()
        self.LoadCategoryBackgroundImage()
        self.LoadSearchInfos()
        self.LoadCategoryInfos()
        self.LoadResultPage()

    def LoadResultPage(self):
        for index in range(raceNum):
            button = ui.RadioButton()
            button.SetParent(self)
            button.SetEvent(ui.__mem_func__(self.__SelectCharacters), index)
            button.SetUpVisual(IMG_DIR + "character4/%d_0.png" % index)
            button.SetOverVisual(IMG_DIR + "character4/%d_1.png" % index)
            button.SetDownVisual(IMG_DIR + "character4/%d_2.png" % index)
            button.SetPosition((198, 330, 594, 462, 726)[index], 151)
            button.Hide()
            self.children["job_%d_characterBtn" % index] = button
        scrollBar = _NewWidget(ui.SlimScrollBar, self)
        self.children["resultpageListboxScrollbar"] = scrollBar
        listBox = _NewWidget(WikiUI.ListBox, self)
        listBox.SetScrollBar(scrollBar)
        self.children["resultpageListbox"] = listBox
        constInfo.SetMainParent(self)
        constInfo.SetListBox(listBox)
        banner = _NewWidget(ui.ExpandedImageBox, self, 14, 32)
        banner.SetEvent(ui.__mem_func__(self.LoadGuidePage), "mouse_click")
        banner.Show()
        self.children["resultpagebtn"] = banner
        self.LoadGuidePage()

    def OnRunMouseWheel(self, nLen):
        scrollBar = self.children["resultpageListboxScrollbar"]
        if self.children["listBoxCube"].IsInPosition():
            scrollBar = self.children["scrollBarListBoxCube"]
        if nLen > 0:
            scrollBar.OnUp()
        else:
            scrollBar.OnDown()

    def LoadGuidePage(self, emptyArg=""):
        self.__SelectType("System#0", False)

    def LoadCategoryBackgroundImage(self):
        image = ui.ImageBox()
        image.SetParent(self)
        image.LoadImage(IMG_DIR + "background_image.png")
        image.SetPosition(10, 30)
        image.Show()
        self.children["BackgroundImage"] = image

    # ----------------------------------------------------------------------------------------
    # Search

    def LoadSearchInfos(self):
        self.children["selectedMob"] = 0
        self.children["selectedItem"] = 0
        self.children["searchMode"] = 0
        self.__MakeSearchBar("searchSlot", "searchButton", "searchItemName", "searchConvertButton", True, 18,
                             localeInfo.WIKI_ITEM_NAME, self.StartSearchItem, self.__OnValueUpdateItem)
        self.__MakeSearchBar("mobSlot", "searchButtonMob", "searchMobName", "searchConvertButton2", False, 30,
                             localeInfo.WIKI_MOB_NAME, self.StartSearchMob, self.__OnValueUpdateMob)

    def __MakeButton(self, parent, stem, x, y, event, tooltip):
        button = _NewWidget(ui.Button, parent)
        button.SetUpVisual(IMG_DIR + stem + "_0.png")
        button.SetOverVisual(IMG_DIR + stem + "_1.png")
        button.SetDownVisual(IMG_DIR + stem + "_2.png")
        button.SAFE_SetEvent(event)
        button.SetPosition(x, y)
        button.SetToolTipText(tooltip)
        button.Show()
        return button

    def __MakeSearchBar(self, slotKey, buttonKey, lineKey, convertKey, shown, maximum, message, start, update):
        slot = _NewWidget(ui.ImageBox, self)
        slot.LoadImage(IMG_DIR + "search_slot.png")
        slot.SetPosition(15, 146)
        if shown:
            slot.Show()
        else:
            slot.Hide()
        self.children[slotKey] = slot
        self.children[buttonKey] = self.__MakeButton(slot, "search_btn_s", 6, 6, start,
                                                     localeInfo.WIKI_CHANGE_SEARCH_BTN)
        line = _NewWidget(ui.EditLineNew, slot, 35, 9)
        line.SetSize(164, 32)
        line.SetFontName("Verdana:14")
        line.SetInfoMessage(message)
        line.SetMax(maximum)
        line.SetOutline()
        line.OnIMEUpdate = ui.__mem_func__(update)
        line.SetReturnEvent(ui.__mem_func__(start))
        line.Show()
        self.children[lineKey] = line
        self.children[convertKey] = self.__MakeButton(slot, "change_btn_s", 139, 7, self.ChangeSearchMode,
                                                      localeInfo.WIKI_CHANGE_SEARCH_TYPE)

    def ChangeSearchMode(self):
        itemBar = ("searchItemName", "searchButton", "searchSlot")
        mobBar = ("mobSlot", "searchButtonMob", "searchMobName")
        (shown, hidden, mode) = (mobBar, itemBar, 1) if self.children["searchMode"] == 0 else (itemBar, mobBar, 0)
        for key in hidden:
            self.children[key].Hide()
        for key in shown:
            self.children[key].Show()
        self.children["searchMode"] = mode

    def searchItemWithName(self, vnum):
        self.Show()
        self.ClearEditlineItem()
        self.ShowItemInfo(vnum, _PAGE_ITEM)

    def searchBossWithVnum(self, vnum):
        self.Show()
        self.ClearEditlineItem()
        self.ShowItemInfo(vnum, _PAGE_MONSTER)

    def get_length(self, x):
        return byte_length(x[0])

    def __Suggest(self, lineKey, selectedKey, clear, vnums, candidate):
        """Picks the candidate with the shortest display name among the vnums' records."""
        line = self.children[lineKey]
        text = line.GetText()
        if byte_length(text) == 0:
            clear()
            return False
        seen = set()
        candidates = []
        for vnum in vnums(lower_ascii(text)):
            entry = candidate(vnum)
            if entry is None:
                continue
            (name, target) = entry
            # A name shorter than the typed text (a "+" typed, a match on the inner name)
            # cannot take the overlay and gives no candidate.
            if byte_length(name) < byte_length(text):
                continue
            display = text + bytes_from(name, byte_length(text))
            if display in seen:
                continue
            seen.add(display)
            candidates.append([display, target])
        if candidates:
            if len(candidates) > 1:
                candidates.sort(key=self.get_length)
            self.children[selectedKey] = candidates[0][1]
            line.SetInfoMessage(candidates[0][0])
        else:
            self.children[selectedKey] = 0
            line.SetInfoMessage("")
        return True

    @staticmethod
    def __ItemCandidate(vnum):
        (base, isRefine) = WikiUI.getRealVnum(vnum)
        target = base
        if isRefine:
            target = base + wikipedia.GetRefineMaxLevel(base)
            if vnum != target:
                return None
        item.SelectItem(vnum)
        name = lower_ascii(item.GetItemName())
        if "+" in name:
            name = name[:name.index("+")]
        return (name, target)

    @staticmethod
    def __MobCandidate(vnum):
        return (lower_ascii(nonplayer.GetMonsterName(vnum)), vnum)

    def UpdateItemsList(self):
        return self.__Suggest("searchItemName", "selectedItem", self.ClearEditlineItem, item.GetItemsByName,
                              self.__ItemCandidate)

    def __OnValueUpdateItem(self):
        ui.EditLine.OnIMEUpdate(self.children["searchItemName"])
        if not self.UpdateItemsList():
            self.ClearEditlineItem()

    def ClearEditlineItem(self):
        self.children["selectedItem"] = 0
        self.children["searchItemName"].SetText("")
        self.children["searchItemName"].SetInfoMessage(localeInfo.WIKI_ITEM_NAME)

    def StartSearchItem(self):
        if self.children["selectedItem"] != 0:
            self.ShowItemInfo(self.children["selectedItem"], _PAGE_ITEM)
            self.ClearEditlineItem()

    def UpdateMobsList(self):
        return self.__Suggest("searchMobName", "selectedMob", self.ClearEditlineMob, nonplayer.GetMobsByName,
                              self.__MobCandidate)

    def __OnValueUpdateMob(self):
        ui.EditLine.OnIMEUpdate(self.children["searchMobName"])
        if not self.UpdateMobsList():
            self.ClearEditlineMob()

    def ClearEditlineMob(self):
        self.children["selectedMob"] = 0
        self.children["searchMobName"].SetText("")
        self.children["searchMobName"].SetInfoMessage(localeInfo.WIKI_MOB_NAME)

    def StartSearchMob(self):
        if self.children["selectedMob"] != 0:
            self.ShowItemInfo(self.children["selectedMob"], _PAGE_MONSTER)
            self.ClearEditlineMob()

    # ----------------------------------------------------------------------------------------
    # Category tree

    def LoadCategoryInfos(self):
        scrollBar = _NewWidget(ui.SlimScrollBar, self, 183, 199)
        scrollBar.Show()
        self.children["scrollBarListBoxCube"] = scrollBar
        listBox = _NewWidget(WikiUI.CategoryList, self, 13, 183)
        listBox.SetSize(165, 344)
        listBox.Show()
        listBox.SetScrollBar(scrollBar)
        self.children["listBoxCube"] = listBox
        scrollBar.SetScrollBarSize(listBox.GetHeight() - 25)
        entries = []
        for (headLabel, headKey, subRows) in _CategoryTable():
            head = self.CreateCategoryItem(headLabel, _CategoryEvent(self.__EmptyFunction, headKey))
            children = tuple({"item": self.CreateCategorySubItem(label, _CategoryEvent(self.__SelectType, key))}
                             for (label, key) in subRows)
            entries.append({"item": head, "children": children})
        listBox.AppendItemList(entries)

    def __EmptyFunction(self, arg):
        pass

    def LoadData(self, arg):
        self.__SelectType(arg)

    def __SelectCharacters(self, buttonIndex):
        for index in range(raceNum):
            button = self.children["job_%d_characterBtn" % index]
            if index == buttonIndex:
                button.Down()
            else:
                button.SetUp()
        self.children["characterIndex"] = buttonIndex
        self.__SelectType(self.selectArg, True)

    def __ClickRadioButton(self, buttonList, buttonIndex):
        try:
            selected = buttonList[buttonIndex]
        except IndexError:
            return
        for button in buttonList:
            button.SetUp()
        selected.Down()

    def SetCharacterImagesStatus(self, flag):
        for index in range(raceNum):
            button = self.children["job_%d_characterBtn" % index]
            if not flag:
                button.Hide()
                continue
            button.Show()
            if self.children["characterIndex"] == index:
                button.Down()
            else:
                button.SetUp()

    def ClearResultListbox(self, argList, isSpecial=False):
        self.AIAppendAlgoritm = None
        try:
            listBox = self.children["resultpageListbox"]
            scrollBar = self.children["resultpageListboxScrollbar"]
            listBox.RemoveAllItems()
            listBox.Show()
            scrollBar.Hide()
            if not argList or argList[0] == "":
                return
            banner = WikiUI.GetResultPageImage(argList)
            if banner != "":
                self.children["resultpagebtn"].LoadImage(banner)
                self.children["resultpagebtn"].Show()
            if argList[0] == "Equipment" and isSpecial == False:  # noqa: E712
                self.SetCharacterImagesStatus(True)
                (position, size, barPosition, barHeight) = ((190, 195), (540, 334), (734, 185), None)
            else:
                self.SetCharacterImagesStatus(False)
                (position, size, barPosition, barHeight) = ((193, 144), (540, 380), (735, 139), 375)
            listBox.SetPosition(*position)
            listBox.SetSize(*size)
            scrollBar.SetPosition(*barPosition)
            scrollBar.SetScrollBarSize(listBox.GetHeight() - 6 if barHeight is None else barHeight)
        except Exception:
            pass

    def __SelectType(self, arg, isCharacterBtn=False):
        if not isCharacterBtn and self.selectArg == arg:
            return
        self.selectArg = arg
        parts = arg.split("#")
        self.ClearResultListbox(parts)
        loader = WikiUI.AutoLoad()
        loader.SetFlag("loadTime", AUTOLOAD_SPEED)
        if parts[0] in _DATA_CATEGORIES:
            (loadType, loadTime) = _DATA_CATEGORIES[parts[0]]
            n = int(parts[1])
            characterIndex = self.children["characterIndex"]
            size = _CategorySize(loadType, characterIndex, n)
            if size == 0:
                return
            loader.SetFlag("maxSize", size - 1)
            loader.SetFlag("loadType", loadType)
            if loadType == "Equipment":
                loader.SetFlag("loadTime", SOREL2_EKIPMAN_HIZ)
                loader.SetFlag("characterIndex", characterIndex)
            loader.SetFlag("itemType", n)
            if loadTime is not None:
                loader.SetFlag("loadTime", loadTime)
        elif WikiUI.IsArticleCategory(parts):
            if len(parts) == 3:
                article = ArticleGUI(parts[1] + "#" + parts[2])
            else:
                article = ArticleGUI(int(parts[1]))
            self.children["resultpageListbox"].AppendItem(article)
            article.LoadItemInfos()
            self.children["resultpageListboxScrollbar"].Hide()
            return
        if loader.GetFlag("loadTime") != 0:
            self.AIAppendAlgoritm = loader

    # ----------------------------------------------------------------------------------------
    # Item and monster pages, the loader and the previews

    def __AppendLoaded(self, entry):
        entry.LoadItemInfos()
        self.children["resultpageListbox"].AppendItem(entry)

    def ShowItemInfo(self, vnum, arg):
        if arg == _PAGE_KEY:
            self.__SelectType(vnum)
            return
        if arg not in (_PAGE_ITEM, _PAGE_MONSTER):
            return
        listBox = self.children["resultpageListbox"]
        scrollBar = self.children["resultpageListboxScrollbar"]
        if arg == _PAGE_ITEM:
            self.selectArg = "Equipment#0"
            self.ClearResultListbox(self.selectArg.split("#"), True)
            scrollBar.Hide()
            (vnum, refined) = WikiUI.getRealVnum(vnum)
            if refined:
                vnum += wikipedia.GetRefineMaxLevel(vnum)
                self.__AppendLoaded(EquipmentItem(99, vnum))
            item.SelectItem(vnum)
            if item.GetItemType() == item.ITEM_TYPE_GIFTBOX:
                self.__AppendLoaded(MonsterItemSpecial(vnum, 3))
                self.__AppendLoaded(MonsterStatics(vnum, 3))
            else:
                self.__AppendLoaded(MonsterItemSpecial(vnum, 1))
            listBox.Render(0)
            scrollBar.Hide()
        else:
            self.selectArg = "Monster#0"
            self.ClearResultListbox(self.selectArg.split("#"), True)
            scrollBar.Show()
            self.__AppendLoaded(MonsterItemSpecial(vnum, 0))
            self.__AppendLoaded(MonsterStatics(vnum, 0))
            listBox.Render(0)
        self.selectArg = ""

    def OnUpdate(self):
        self.CheckLoadProcess()

    def SetTimeForHide(self, isOpen):
        loader = self.AIAppendAlgoritm
        if loader is None:
            return
        # Opening resumes the loading 0.15 seconds later; closing holds it.
        loader.SetFlag("nexTime", app.GetTime() + (0.15 if isOpen else 999999))

    def __LoadEntry(self, loader, loadType, index):
        """The new entry of one loader step, or None (a reused costume row, or an index the
        tables do not hold)."""
        itemType = loader.GetFlag("itemType")
        listBox = self.children["resultpageListbox"]
        if loadType == "Equipment":
            return EquipmentItem(index, wikipedia.GetCategoryData(loader.GetFlag("characterIndex"), itemType, index))
        if loadType == "Costume":
            vnum = wikipedia.GetCostumeData(itemType, index)
            rows = listBox.itemList
            if rows and rows[-1].CanAddNewItem():
                rows[-1].LoadItemInfos(vnum)
                return None
            row = SpecialClass(index, 0)
            row.LoadItemInfos(vnum)
            return row
        if loadType == "Chests":
            (chest, mob) = wikipedia.GetChestData(itemType, index)
            return ListBoxItemSpecial(index, chest, mob, 0) if chest != 0 else None
        if loadType in ("Monster", "Bosses", "Varekstone"):
            query = {"Monster": wikipedia.GetMonsterData, "Bosses": wikipedia.GetBossData,
                     "Varekstone": wikipedia.GetStoneData}[loadType]
            vnum = query(itemType, index)
            return ListBoxItemSpecial(index, vnum, 0, 1) if vnum != 0 else None
        if loadType == "Cube":
            values = wikipedia.GetCubeData(itemType, index)
            return ListBoxCube(index, *values) if values[0] != 0 else None
        return None

    def CheckLoadProcess(self):
        loader = self.AIAppendAlgoritm
        if loader is None:
            return
        if loader.GetFlag("nexTime") > app.GetTime():
            return
        loader.SetFlag("nexTime", app.GetTime() + loader.GetFlag("loadTime"))
        loadType = loader.GetFlag("loadType")
        index = loader.GetFlag("maxSize")
        listBox = self.children["resultpageListbox"]
        # An index whose table value is 0 makes no entry; the loader goes on with the next one.
        entry = self.__LoadEntry(loader, loadType, index)
        if entry is not None:
            if loadType != "Costume":
                entry.LoadItemInfos()
            entry.sortIndex = index
            listBox.AppendItem(entry, False)
        self.SetPositionToSort(listBox, loadType)
        loader.SetFlag("maxSize", index - 1)
        if index - 1 < 0:
            self.AIAppendAlgoritm = None
            listBox.CalculateScroll()

    def get_key(self, data):
        return data.sortIndex

    def SetPositionToSort(self, listBox, loadType):
        entries = listBox.itemList
        if len(entries) > 1:
            reverse = True if loadType == "Costume" else SHOW_ITEM_LOWER_TO_BIG
            entries = sorted(entries, key=self.get_key, reverse=reverse)
        y = 0
        for entry in entries:
            entry.Hide()
            entry.SetPosition(0, y, True)
            entry.OnRender()
            entry.Show()
            y += entry.GetHeight()

    def CreateCategoryItem(self, text, event, offset=0):
        row = WikiUI.CategoryItem(text)
        row.SetVisible(True)
        row.SetEvent(event)
        row.SetOffset(offset)
        return row

    def CreateCategorySubItem(self, text, event, offset=0):
        row = WikiUI.CategorySubItem(text)
        row.SetEvent(event)
        row.SetOffset(offset)
        return row

    def SetRenderTargetsStatus(self, bShowStatus):
        if "resultpageListbox" not in self.children:
            return
        for entry in self.children["resultpageListbox"].itemList:
            if entry.renderIndex != -1:
                renderTarget.SetVisibility(entry.renderIndex, bShowStatus)

    def Open(self):
        self.SetRenderTargetsStatus(True)
        self.Show()
        self.SetTimeForHide(True)

    def Close(self):
        self.SetRenderTargetsStatus(False)
        self.SetTimeForHide(False)
        for key in ("searchMobName", "searchItemName"):
            if key in self.children:
                self.children[key].KillFocus()
        self.Hide()

    def OnPressExitKey(self):
        self.Close()
        return True

    def OnPressEscapeKey(self):
        self.Close()
        return True


# ---------------------------------------------------------------------------------------------
# Result entries

# The equipment entry's layout by the number of material slots of its refine ladder: the money
# line of a refine column, the item icons, the money label and the size of the column list.
_REFINE_PRICE_Y = {2: 140, 3: 180, 4: 230, 5: 275}
_EQUIPMENT_ICON_POSITIONS = {2: (10, 55), 3: (10, 70), 4: (10, 80), 5: (10, 115)}
_EQUIPMENT_ZAVE_Y = {2: 140, 3: 180, 4: 230, 5: 275}
_EQUIPMENT_LIST_SIZES = {2: (411, 136), 3: (411, 180), 4: (411, 228), 5: (411, 276)}


class EquipmentItem(WikiUI.DefaultWikiImage):
    class RefineItem(WikiUI.DefaultWikiWindow):
        def __del__(self):
            WikiUI.DefaultWikiWindow.__del__(self)

        def __init__(self):
            WikiUI.DefaultWikiWindow.__init__(self)

        def __Add(self, widget):
            widget.Show()
            self.children.append(widget)
            return widget

        def LoadData(self, refine, itemVnum, refineCount, refineData):
            tooltipImage = _NewWidget(ui.ImageBox, self, 0, 0)
            tooltipImage.SetSize(41, 19)
            tooltipImage.SAFE_SetStringEvent("MOUSE_OVER_IN", self.OverInItem,
                                             itemVnum - wikipedia.GetRefineMaxLevel(itemVnum) + refine)
            tooltipImage.SAFE_SetStringEvent("MOUSE_OVER_OUT", self.OverOutItem)
            self.__Add(tooltipImage)
            self.__Add(_TextLine(self, "+%d" % refine, 21, 5, True))
            price = _MoneyText(refineData["cost"]) if SHOW_NEXT_ITEM_REFINE or refine != 0 else ""
            self.__Add(_TextLine(self, price, 21, _REFINE_PRICE_Y.get(refineCount, 140) - 21, True))
            for i in range(refineCount):
                refineItem = refineData["item_vnum_%d" % i]
                needInsertIcon = refineItem != 0
                if not SHOW_NEXT_ITEM_REFINE and refine == 0:
                    needInsertIcon = False
                if not needInsertIcon:
                    empty = _NewWidget(ui.TextLine, self)
                    empty.AddFlag("not_pick")
                    empty.SetText("")
                    empty.SetPosition(self.GetWidth() // 2, 39 + 44 * i)
                    self.__Add(empty)
                    continue
                item.SelectItem(refineItem)
                icon = _NewWidget(ui.ExpandedImageBox, self)
                icon.LoadImage(item.GetIconImageFileName())
                icon.SetPosition(5, 25 + 47 * i)
                icon.SAFE_SetStringEvent("MOUSE_OVER_IN", self.OverInItem, refineItem)
                icon.SAFE_SetStringEvent("MOUSE_OVER_OUT", self.OverOutItem)
                icon.SetEvent(ui.__mem_func__(self.OnClickItem), "mouse_click", 0, refineItem)
                self.__Add(icon)
                count = refineData["item_count_%d" % i]
                if count > 0:
                    if USE_ITEM_COUNT_NUMBER_LINE:
                        label = _NewWidget(ui.NumberLine, self, 30, 57 + 47 * i)
                        label.SetNumber(str(count))
                    else:
                        label = _TextLine(self, str(count), 30, 45 + 47 * i)
                    self.__Add(label)

    def __del__(self):
        WikiUI.DefaultWikiImage.__del__(self)

    def Destroy(self):
        self.refineItems = []
        self.listIndex = 0
        self.itemVnum = 0
        self.refineCount = 0
        WikiUI.DefaultWikiImage.Destroy(self)

    def __init__(self, listIndex, itemVnum):
        WikiUI.DefaultWikiImage.__init__(self)
        self.Destroy()
        self.listIndex = listIndex
        self.itemVnum = itemVnum
        self.refineCount = 2
        self.refineLevel = wikipedia.GetRefineMaxLevel(itemVnum)
        for j in range(self.refineLevel + 1):
            argv = 0
            if item.SelectItemWiki(itemVnum - self.refineLevel + j) == 1:
                argv = wikipedia.GetRefineItems(item.GetRefineSet())
            if argv != 0:
                self.InsertRefine(*argv)
            else:
                self.InsertRefine(*((0,) * 14))
        self.LoadImage(IMG_DIR + "slot/slot_%d.tga" % self.refineCount)
        self.children.append(self)

    def __Add(self, widget):
        widget.Show()
        self.children.append(widget)
        return widget

    def LoadItemInfos(self):
        if self.IsLoaded != False:  # noqa: E712
            return
        self.IsLoaded = True
        baseVnum = self.itemVnum - self.refineLevel
        item.SelectItem(baseVnum)
        firstLevel = _LevelLimit()
        item.SelectItem(self.itemVnum)
        secondLevel = _LevelLimit()
        name = item.GetItemName()
        if "+" in name:
            name = name[:name.index("+")]
        self.__Add(_TextLine(self, name, 5, 5))
        if secondLevel != firstLevel:
            levelText = localeInfo.WIKI_LEVEL_TEXT2 % (firstLevel, secondLevel, 0, self.refineLevel)
        else:
            levelText = localeInfo.WIKI_LEVEL_TEXT % (firstLevel, 0, self.refineLevel)
        self.__Add(_TextLine(self, levelText, 270, 5))
        slots = self.refineCount
        if self.listIndex == 99:
            icon = _ItemIcon(self, self, baseVnum)
        else:
            icon = _ItemIcon(self, self, self.itemVnum)
            icon.SetEvent(ui.__mem_func__(self.OnClickItem), "mouse_click", 0)
        icon.SetPosition(*_EQUIPMENT_ICON_POSITIONS[slots])
        self.__Add(icon)
        self.__Add(_TextLine(self, localeInfo.WIKI_UPGRADE_COSTS, 53, 24))
        self.__Add(_TextLine(self, localeInfo.WIKI_ZAVE_COSTS, 62, _EQUIPMENT_ZAVE_Y[slots]))
        refinedVnum = item.GetRefinedVnum()
        if refinedVnum != 0:
            item.SelectItem(refinedVnum)
            nextIcon = _ItemIcon(self, self, refinedVnum)
            nextIcon.SetEvent(ui.__mem_func__(self.OnClickItem), "mouse_click", refinedVnum)
            nextIcon.SetPosition(75, _EQUIPMENT_ICON_POSITIONS[slots][1])
            self.__Add(nextIcon)
        columns = WikiUI.ListBoxEx(True)
        columns.SetParent(self)
        (width, height) = _EQUIPMENT_LIST_SIZES[slots]
        columns.SetSize(width, height)
        columns.SetPosition(130, 20)
        columns.SetItemStep(41)
        columns.SetItemSize(41, height)
        columns.SetViewItemCount(10)
        columns.SetOnMouseWhell(False)
        for i in range(self.refineLevel + 1):
            column = self.RefineItem()
            columns.AppendItem(column)
            if SHOW_NEXT_ITEM_REFINE:
                record = self.refineItems[i]
            else:
                record = self.refineItems[0 if i == 0 else i - 1]
            column.LoadData(i, self.itemVnum, slots, record)
        columns.SetBasePos(0)
        columns.Show()
        self.Listbox = columns
        self.OnRender()
        self.Show()

    def OnClickItem(self, arg, vnum=0):
        self.OverOutItem()
        parent = constInfo.GetMainParent()
        if parent is None:
            return
        if vnum != 0:
            parent.ShowItemInfo(vnum + wikipedia.GetRefineMaxLevel(vnum), _PAGE_ITEM)
        else:
            parent.ShowItemInfo(self.itemVnum, _PAGE_ITEM)

    def InsertRefine(self, id, item_vnum_0, item_count_0, item_vnum_1, item_count_1, item_vnum_2, item_count_2,
                     item_vnum_3, item_count_3, item_vnum_4, item_count_4, cost, prob, refine_count):
        record = {"id": int(id), "cost": int(cost), "prob": int(prob), "refine_count": int(refine_count)}
        values = (item_vnum_0, item_count_0, item_vnum_1, item_count_1, item_vnum_2, item_count_2, item_vnum_3,
                  item_count_3, item_vnum_4, item_count_4)
        for slot in range(5):
            record["item_vnum_%d" % slot] = int(values[2 * slot])
            record["item_count_%d" % slot] = int(values[2 * slot + 1])
        self.refineItems.append(record)
        if refine_count > self.refineCount:
            self.refineCount = refine_count


def _AppendListLine(owner, listBox, text, x, y):
    line = ui.TextLine()
    line.SetParent(listBox)
    line.itsNeedDoubleRender = True
    line.SetText(text)
    line.SetPosition(x, y, True)
    line.Show()
    owner.children.append(line)
    listBox.AppendItem(line)


def _SourceLines(owner, listBox, vnum):
    """The chest list of an item's sources under its heading: the chests that hold the item
    or, for a refined item, its refine ladder. Gives the base number, whether the item is
    refined and the line where the monster list starts."""
    # Item 60001's name is the table's word for an unknown source.
    item.SelectItem(60001)
    unknownName = item.GetItemName()
    (baseVnum, refinable) = WikiUI.getRealVnum(vnum)
    y = 5
    for index, chestVnum in enumerate(wikipedia.GetItemDropFromChest(baseVnum, refinable)):
        if index == 0:
            _AppendListLine(owner, listBox, _HEADER_PREFIX + localeInfo.WIKI_CHESTS + ":", 5, y)
            y += 14
        item.SelectItem(chestVnum)
        name = item.GetItemName()
        if name == unknownName:
            name = localeInfo.WIKI_UNKOWN_ITEM % chestVnum
        _AppendListLine(owner, listBox, _LINE_PREFIX + name, 5, y)
        y += 14
    if listBox.itemList:
        y += 28
    return (baseVnum, refinable, y)


class MonsterItemSpecial(WikiUI.DefaultWikiImage):
    def __del__(self):
        WikiUI.DefaultWikiImage.__del__(self)

    def Destroy(self):
        self.vnum = 0
        renderTarget.SetVisibility(self.renderIndex, False)
        renderTarget.ResetModel(self.renderIndex)
        WikiUI.DefaultWikiImage.Destroy(self)

    def __init__(self, vnum, type):
        WikiUI.DefaultWikiImage.__init__(self)
        self.vnum = vnum
        self.isType = type
        self.LoadImage(IMG_DIR + "slot/special_slot.tga")
        self.children.append(self)

    def __Add(self, widget):
        widget.Show()
        self.children.append(widget)
        return widget

    def __ModelView(self):
        view = _NewWidget(ui.RenderTarget, self, 1, 1)
        view.SetSize(187, 163)
        view.SetRenderTarget(self.renderIndex)
        return self.__Add(view)

    def __InnerList(self, height):
        listBox = _NewWidget(WikiUI.ListBoxGrid, self, 190, 25)
        listBox.SetSize(350, height)
        listBox.AddRenderEvent(self.OnRender)
        return listBox

    def __ScrollBarIfNeeded(self, listBox):
        if not listBox.isNeedScrollBar():
            return
        bar = _NewWidget(ui.SlimScrollBar, listBox, listBox.GetWidth() - 10, 0)
        bar.SetScrollBarSize(137)
        self.children.append(bar)
        listBox.SetScrollBar(bar)

    def LoadItemInfos(self):
        if self.IsLoaded != False:  # noqa: E712
            return
        self.IsLoaded = True
        self.renderIndex = renderTarget.GetFreeIndex(500, 15000)
        if self.isType in (0, 3):
            listBox = self.__LoadContents()
        else:
            listBox = self.__LoadSources()
        if listBox.itemList:
            self.Listbox = listBox
            listBox.SetBasePos(0, False)
            listBox.Show()
        self.OnRender()
        self.Show()

    def __LoadContents(self):
        vnum = self.vnum
        if self.isType == 0:
            self.__ModelView()
            renderTarget.SetBackground(self.renderIndex, _PREVIEW_BACKGROUND)
            renderTarget.SelectModel(self.renderIndex, vnum)
            renderTarget.SetVisibility(self.renderIndex, True)
        else:
            item.SelectItem(vnum)
            icon = _ItemIcon(self, self, vnum)
            icon.SetPosition(70, 45)
            self.__Add(icon)
        listBox = self.__InnerList(138)
        if self.isType == 0:
            monsterName = nonplayer.GetMonsterName(vnum)
            title = localeInfo.WIKI_DROPLIST_INFO % monsterName
            footer = localeInfo.WIKI_STATICS_INFO % monsterName
            (size, row) = (wikipedia.GetMobInfoSize(vnum), wikipedia.GetMobInfoData)
        else:
            title = localeInfo.WIKI_CONTENT_INFO % item.GetItemName()
            footer = localeInfo.WIKI_AVAIBLE_AT
            (size, row) = (wikipedia.GetSpecialInfoSize(vnum), wikipedia.GetSpecialInfoData)
        self.__Add(_TextLine(self, title, 300, 6))
        self.__Add(_TextLine(self, footer, 245, 170, True))
        grid = ui.Grid(width=11, height=50)
        for i in range(size):
            (dropVnum, count) = row(vnum, i)
            if dropVnum == 0:
                continue
            item.SelectItem(dropVnum)
            (w, h) = item.GetItemSize()
            if w == 0 or h == 0:
                continue
            cell = grid.find_blank(w, h)
            if cell == -1:
                # No room left in the grid: the drop is left out rather than drawn over another.
                continue
            grid.put(cell, w, h)
            (x, y) = WikiUI.calculatePos(cell, 10)
            icon = _ItemIcon(self, listBox, dropVnum, 0)
            icon.SetPosition(x, y, True)
            icon.itsNeedDoubleRender = True
            self.__Add(icon)
            listBox.AppendItem(icon)
            if count > 1:
                label = _NewWidget(ui.NumberLine, listBox)
                label.SetNumber(str(count))
                label.SetPosition(x + 24 - 2 * len(str(count)), y + icon.GetHeight() - 10, True)
                label.itsNeedDoubleRender = True
                label.Show()
                listBox.AppendItem(label)
                self.children.append(label)
        self.__ScrollBarIfNeeded(listBox)
        return listBox

    def __LoadSources(self):
        vnum = self.vnum
        item.SelectItem(vnum)
        previewable = WikiUI.IsCanModelPreview(vnum)
        view = None
        if previewable:
            view = self.__ModelView()
            WikiUI.SetItemToModelPreview(self.renderIndex, vnum)
        item.SelectItem(vnum)
        icon = _ItemIcon(self, self, vnum)
        if view is not None:
            icon.SetPosition(view.GetWidth() - icon.GetWidth() - 3, 3)
        else:
            icon.SetPosition(70, 45)
        self.__Add(icon)
        self.__Add(_TextLine(self, localeInfo.WIKI_AVAIBLE_AT, 350, 6))
        listBox = self.__InnerList(128)
        (baseVnum, refinable, y) = _SourceLines(self, listBox, vnum)
        if wikipedia.GetItemDropFromMonster(baseVnum, refinable):
            _AppendListLine(self, listBox, _HEADER_PREFIX + localeInfo.WIKI_MONSTER + ":", 5, y)
        self.__ScrollBarIfNeeded(listBox)
        return listBox

    def AppendTextLine(self, Listbox, text, x, y):
        _AppendListLine(self, Listbox, text, x, y)


def _RaceTexts(raceFlag, isStone):
    """The race names and the element names of a monster's race bits."""
    L = localeInfo
    n = nonplayer
    races = {n.RACE_FLAG_ANIMAL: L.TARGET_INFO_RACE_ANIMAL, n.RACE_FLAG_UNDEAD: L.TARGET_INFO_RACE_UNDEAD,
             n.RACE_FLAG_DEVIL: L.TARGET_INFO_RACE_DEVIL, n.RACE_FLAG_HUMAN: L.TARGET_INFO_RACE_HUMAN,
             n.RACE_FLAG_ORC: L.TARGET_INFO_RACE_ORC, n.RACE_FLAG_MILGYO: L.TARGET_INFO_RACE_MILGYO}
    elements = {n.RACE_FLAG_ATT_ELEC: L.TARGET_INFO_RACE_ELEC, n.RACE_FLAG_ATT_FIRE: L.TARGET_INFO_RACE_FIRE,
                n.RACE_FLAG_ATT_ICE: L.TARGET_INFO_RACE_ICE, n.RACE_FLAG_ATT_WIND: L.TARGET_INFO_RACE_WIND,
                n.RACE_FLAG_ATT_EARTH: L.TARGET_INFO_RACE_EARTH, n.RACE_FLAG_ATT_DARK: L.TARGET_INFO_RACE_DARK,
                1 << 17: L.TARGET_INFO_RACE_ZODIAC}
    (mainrace, subrace) = ("", "")
    for bit in range(18):
        curFlag = 1 << bit
        if not constInfo.IS_SET(raceFlag, curFlag):
            continue
        if curFlag in races:
            mainrace += races[curFlag] + ", "
        elif curFlag in elements:
            subrace += elements[curFlag] + ", "
    if isStone:
        mainrace += L.TARGET_INFO_RACE_VAREK + ", "
    return tuple(text[:-2] if text else L.TARGET_INFO_NO_RACE for text in (mainrace, subrace))


def _Resists():
    """The eleven resistances and their texts, in display order."""
    L = localeInfo
    n = nonplayer
    return ((n.MOB_RESIST_SWORD, L.TARGET_INFO_RESIST_SWORD), (n.MOB_RESIST_TWOHAND, L.TARGET_INFO_RESIST_TWOHAND),
            (n.MOB_RESIST_DAGGER, L.TARGET_INFO_RESIST_DAGGER), (n.MOB_RESIST_BELL, L.TARGET_INFO_RESIST_BELL),
            (n.MOB_RESIST_FAN, L.TARGET_INFO_RESIST_FAN), (n.MOB_RESIST_BOW, L.TARGET_INFO_RESIST_BOW),
            (n.MOB_RESIST_FIRE, L.TARGET_INFO_RESIST_FIRE), (n.MOB_RESIST_ELECT, L.TARGET_INFO_RESIST_ELECT),
            (n.MOB_RESIST_MAGIC, L.TARGET_INFO_RESIST_MAGIC), (n.MOB_RESIST_WIND, L.TARGET_INFO_RESIST_WIND),
            (n.MOB_RESIST_POISON, L.TARGET_INFO_RESIST_POISON))


class MonsterStatics(WikiUI.DefaultWikiImage):
    def __del__(self):
        WikiUI.DefaultWikiImage.__del__(self)

    def Destroy(self):
        self.mobVnum = 0
        WikiUI.DefaultWikiImage.Destroy(self)

    def __init__(self, mobVnum, isType):
        WikiUI.DefaultWikiImage.__init__(self)
        self.Destroy()
        self.mobVnum = mobVnum
        self.isType = isType
        self.LoadImage(IMG_DIR + "slot/monster_stats.png")
        self.children.append(self)

    def LoadItemInfos(self):
        if self.IsLoaded != False:  # noqa: E712
            return
        self.IsLoaded = True
        listBox = WikiUI.ListBoxGrid()
        listBox.SetParent(self)
        listBox.SetSize(self.GetWidth(), self.GetHeight() - 10)
        listBox.AddRenderEvent(self.OnRender)
        if self.isType == 3:
            self.__LoadSources(listBox)
        elif self.isType == 0:
            self.__LoadStatistics(listBox)
        if listBox.isNeedScrollBar():
            scrollBar = _NewWidget(ui.SlimScrollBar, listBox, listBox.GetWidth() - 10, 5)
            scrollBar.SetScrollBarSize(150)
            scrollBar.Show()
            listBox.SetScrollBar(scrollBar)
            self.children.append(scrollBar)
        self.OnRender()
        listBox.Show()
        self.Listbox = listBox
        self.Show()

    def __LoadSources(self, listBox):
        (baseVnum, refinable, y) = _SourceLines(self, listBox, self.mobVnum)
        for index, mobVnum in enumerate(wikipedia.GetItemDropFromMonster(baseVnum, refinable)):
            if index == 0:
                self.AppendTextLine(listBox, _HEADER_PREFIX + localeInfo.WIKI_MONSTER + ":", 5, y)
                y += 14
            level = nonplayer.GetMonsterLevel(mobVnum)
            if level <= 0:
                text = _LINE_PREFIX + localeInfo.WIKI_UNKOWN_MOB % mobVnum
            else:
                text = _LINE_PREFIX + nonplayer.GetMonsterName(mobVnum) + " - Lv." + str(level)
            self.AppendTextLine(listBox, text, 5, y)
            y += 14

    def __LoadStatistics(self, listBox):
        vnum = self.mobVnum
        self.AppendTextLine(listBox, _LINE_PREFIX + localeInfo.WIKI_LEVEL_MOB_TEXT % nonplayer.GetMonsterLevel(vnum),
                            5, 3)
        raceTexts = _RaceTexts(nonplayer.GetMonsterRaceFlag(vnum), nonplayer.IsMonsterStone(vnum))
        self.AppendTextLine(listBox, _LINE_PREFIX + localeInfo.WIKI_STATICS_INFO_TYPE % raceTexts, 5, 21)
        (mindmg, maxdmg) = nonplayer.GetMonsterDamage(vnum)
        self.AppendTextLine(listBox, _LINE_PREFIX + localeInfo.WIKI_STATICS_INFO_DMG % (
            mindmg, maxdmg, nonplayer.GetMonsterMaxHP(vnum)), 5, 42)
        (minyang, maxyang) = nonplayer.GetMonsterPrice(vnum)
        self.AppendTextLine(listBox, _LINE_PREFIX + localeInfo.WIKI_STATICS_INFO_YNG % (
            minyang, maxyang, nonplayer.GetMonsterExp(vnum)), 5, 63)
        self.AppendTextLine(listBox, _LINE_PREFIX + localeInfo.WIKI_STATICS_INFO_DEFENSES, 5, 84)
        for row, (resist, label) in enumerate(_Resists()):
            resistText = label % nonplayer.GetMonsterResist(vnum, resist)
            self.AppendTextLine(listBox, "|Eothers/e_wiki|e %s" % resistText, 13, 3 * 7 * (5 + row))

    def AppendTextLine(self, Listbox, text, x, y):
        _AppendListLine(self, Listbox, text, x, y)


class ListBoxItemSpecial(WikiUI.DefaultWikiImage):
    def __del__(self):
        WikiUI.DefaultWikiImage.__del__(self)

    def Destroy(self):
        self.renderTargetMob = None
        WikiUI.DefaultWikiImage.Destroy(self)

    def __init__(self, index, itemVnum, mobVnum, type):
        WikiUI.DefaultWikiImage.__init__(self)
        self.listIndex = index
        self.itemVnum = itemVnum
        self.mobVnum = mobVnum
        self.isType = type
        self.LoadImage(IMG_DIR + "slot/slot.tga")
        self.children.append(self)

    def __Add(self, widget):
        widget.Show()
        self.children.append(widget)
        return widget

    def LoadItemInfos(self):
        if self.IsLoaded != False:  # noqa: E712
            return
        self.IsLoaded = True
        isChest = self.isType == 0
        if isChest:
            item.SelectItem(self.itemVnum)
            name = nonplayer.GetMonsterName(self.mobVnum)
        else:
            name = nonplayer.GetMonsterName(self.itemVnum)
        name = _ShortName(name)
        if isChest:
            title = localeInfo.WIKI_CONTENT_INFO % item.GetItemName()
        else:
            title = localeInfo.WIKI_DROPLIST_INFO % name
            title = title + " - Level %d" % nonplayer.GetMonsterLevel(self.itemVnum)
        self.__Add(_TextLine(self, title, 270, 5, True))
        self.__Add(_TextLine(self, localeInfo.WIKI_ORIGIN, 480, 5))
        self.__Add(_TextLine(self, name if isChest else "", 490, 45, True))
        if not isChest:
            number = 20 + self.listIndex
            model = _NewWidget(ui.RenderTarget, self, 1, 1)
            model.SetSize(47, 87)
            model.SetRenderTarget(number)
            model.SetEvent(ui.__mem_func__(self.OnClickItem), "mouse_click", _PAGE_MONSTER, self.itemVnum)
            self.renderTargetMob = self.__Add(model)
            renderTarget.SetBackground(number, _PREVIEW_BACKGROUND)
            renderTarget.SelectModel(number, self.itemVnum)
            renderTarget.SetVisibility(number, True)
        else:
            icon = _ItemIcon(self, self, self.itemVnum, 0)
            icon.SetPosition(10, 25)
            self.__Add(icon)
        if isChest:
            (size, row) = (wikipedia.GetSpecialInfoSize(self.itemVnum), wikipedia.GetSpecialInfoData)
        else:
            (size, row) = (wikipedia.GetMobInfoSize(self.itemVnum), wikipedia.GetMobInfoData)
        if size != 0:
            self.__LoadGrid(size, row)
        self.OnRender()
        self.Show()

    def __LoadGrid(self, size, row):
        listBox = _NewWidget(WikiUI.ListBoxGrid, self, 48, 22)
        listBox.SetSize(403, 65)
        listBox.AddRenderEvent(self.OnRender)
        listBox.Show()
        gridCalculate = ui.Grid(width=12, height=50)
        for j in range(size):
            (vnum, count) = row(self.itemVnum, j)
            if vnum == 0:
                continue
            item.SelectItem(vnum)
            (width, height) = item.GetItemSize()
            if width == 0 or height == 0:
                continue
            pos = gridCalculate.find_blank(width, height)
            if pos == -1:
                # A full grid leaves the entry out rather than drawing it over another one.
                continue
            gridCalculate.put(pos, width, height)
            (x, y) = WikiUI.calculatePos(pos, 11)
            icon = _ItemIcon(self, listBox, vnum, 0)
            icon.SetPosition(x, y, True)
            icon.itsNeedDoubleRender = True
            icon.Show()
            listBox.AppendItem(icon)
            self.children.append(icon)
            if count > 1:
                digits = str(count)
                if USE_ITEM_COUNT_NUMBER_LINE:
                    label = _NewWidget(ui.NumberLine, listBox)
                    label.SetNumber(digits)
                    label.SetPosition(x + 24 - 2 * len(digits), y + icon.GetHeight() - 10, True)
                else:
                    label = _NewWidget(ui.TextLine, listBox)
                    label.SetText(digits)
                    label.SetPosition(x + icon.GetWidth() - 8 - 2 * len(digits), y + icon.GetHeight() - 10, True)
                label.itsNeedDoubleRender = True
                label.Show()
                listBox.AppendItem(label)
                self.children.append(label)
        if listBox.isNeedScrollBar():
            scrollbar = _NewWidget(ui.SlimScrollBar, self, 443, 23)
            scrollbar.SetScrollBarSize(63)
            scrollbar.Show()
            self.children.append(scrollbar)
            listBox.SetScrollBar(scrollbar)
        self.Listbox = listBox


class ListBoxCube(WikiUI.DefaultWikiImage):
    def __del__(self):
        WikiUI.DefaultWikiImage.__del__(self)

    def Destroy(self):
        WikiUI.DefaultWikiImage.Destroy(self)

    def __init__(self, index, itemVnum, mobVnum, zaveCost, gemCost, upgradeChance):
        WikiUI.DefaultWikiImage.__init__(self)
        self.listIndex = index
        self.itemVnum = itemVnum
        self.mobVnum = mobVnum
        self.zaveCost = zaveCost
        self.gemCost = gemCost
        self.upgradeChance = upgradeChance
        self.LoadImage(IMG_DIR + "cubebg.png")
        self.children.append(self)

    def __Add(self, widget):
        widget.Show()
        self.children.append(widget)
        return widget

    def LoadItemInfos(self):
        if self.IsLoaded != False:  # noqa: E712
            return
        self.IsLoaded = True
        item.SelectItem(self.itemVnum)
        npcName = _ShortName(nonplayer.GetMonsterName(self.mobVnum))
        nameLine = _NewWidget(ui.TextLine, self)
        nameLine.SetText(item.GetItemName())
        nameLine.SetPosition(54, 3)
        nameLine.SetHorizontalAlignCenter()
        if byte_length(nameLine.GetText()) > 15:
            nameLine.SetPosition(49, 3)
            nameLine.SetText(cut_bytes(item.GetItemName(), 15) + "...")
        self.__Add(nameLine)
        self.__Add(_TextLine(self, localeInfo.WIKI_ORIGIN, 475, 3))
        self.__Add(_TextLine(self, npcName if self.mobVnum != 0 else "Error NPC Name", 490, 90, True))
        self.__Add(_TextLine(self, _MoneyText(self.zaveCost), 174, 155, True))
        self.__Add(_TextLine(self, _MoneyText(self.gemCost), 272, 155, True))
        self.__Add(_TextLine(self, localeInfo.WIKI_CUBE_PERCENT.format(_MoneyText(self.upgradeChance)), 387, 155,
                             True))
        icon = _ItemIcon(self, self, self.itemVnum, 0)
        icon.SetPosition(37, 29)
        self.__Add(icon)
        count = wikipedia.GetCubeInfoSize(self.itemVnum)
        if count != 0:
            self.__LoadMaterials(count)
        self.OnRender()
        self.Show()

    def __LoadMaterials(self, count):
        listBox = _NewWidget(WikiUI.ListBoxGrid, self, 120, 26)
        listBox.SetSize(403, 120)
        listBox.AddRenderEvent(self.OnRender)
        listBox.Show()
        for i in range(count):
            (vnum, materialCount) = wikipedia.GetCubeInfoData(self.itemVnum, i)
            if vnum == 0 or i > 6:
                continue
            self.itemPositions = {"x": [-4, 43, 90, 138, 185, 233, 282], "y": [1]}
            x = self.itemPositions["x"][i]
            item.SelectItem(vnum)
            icon = _ItemIcon(self, listBox, vnum, 0)
            icon.SetPosition(x, self.itemPositions["y"][0], True)
            icon.itsNeedDoubleRender = True
            icon.Show()
            listBox.AppendItem(icon)
            self.children.append(icon)
            text = str(materialCount)
            label = _NewWidget(ui.TextLine, listBox)
            label.SetText(text)
            # A material count is centred under its icon by the number of its digits.
            offsets = (10, 8, 7, 4, 3, 1)
            offset = offsets[len(text) - 1] if len(text) <= len(offsets) else 0
            label.SetPosition(x + offset, 107, True)
            label.itsNeedDoubleRender = True
            label.Show()
            listBox.AppendItem(label)
            self.children.append(label)
        self.Listbox = listBox


def _FloatText(value):
    """A number as Python 2's str wrote a float: twelve significant digits, always with a
    decimal point or an exponent."""
    text = "%.12g" % value
    if "." not in text and "e" not in text and "inf" not in text and "nan" not in text:
        text += ".0"
    return text


def _ReadTextFile(fileName):
    """The lines of a text file from the packs or the disk, as a file's lines were read: split
    after each line feed only, so a lone carriage return stays inside its line."""
    with open(fileName, "rb") as stream:
        data = stream.read()
    if not isinstance(data, str):
        data = data.decode(codec_name(), "surrogateescape")
    return text_lines(data)


class ArticleGUI(WikiUI.DefaultWikiImage):
    def __init__(self, index):
        WikiUI.DefaultWikiImage.__init__(self)
        self.index = index
        self.scrollPos = 0.0
        if isinstance(index, str) and "#" in index:
            parts = index.split("#")
            if len(parts) == 2:
                self.index = int(parts[0])
                self.scrollPos = float(parts[1])
        self.LoadImage(IMG_DIR + "slot/article_bg.png")
        self.children.append(self)

    def __del__(self):
        WikiUI.DefaultWikiImage.__del__(self)

    def Destroy(self):
        self.index = 0
        self.scrollPos = 0.0
        WikiUI.DefaultWikiImage.Destroy(self)

    def LoadItemInfos(self):
        if self.IsLoaded:
            return
        self.IsLoaded = True
        listBox = WikiUI.ListBoxGrid()
        listBox.SetParent(self)
        listBox.SetPosition(0, 0)
        listBox.SetSize(max(0, self.GetWidth() - 15), max(0, self.GetHeight() - 15))
        listBox.AddRenderEvent(self.OnRender)
        self.ReadArticle(listBox, self.index)
        self.CheckScrollBarNeed(listBox)
        listBox.Show()
        self.Listbox = listBox
        self.OnRender()
        self.Show()

    def GetFileName(self, index):
        if type(index) is not int or index not in _ARTICLE_FILES:
            return ""
        return app.GetLocalePath() + "/" + _ARTICLE_FILES[index]

    def ParseToken(self, data):
        data = data.replace("\r", "").replace("\n", "")
        if not data or data[0] != "[":
            return (False, {}, data)
        end = data.find("]")
        if end == -1:
            return (False, {}, data)
        tokenMap = {}
        for entry in data[1:end].split(";"):
            parts = entry.strip().split("=")
            key = lower_ascii(parts[0]).strip()
            tokenMap[key] = True if len(parts) == 1 else lower_ascii(parts[1]).strip()
        return (True, tokenMap, data[end + 1:])

    def GetColorFromString(self, strCol):
        # A colour with digit groups ("ff_00_00") is no colour, as before Python 3.
        value = py2_int(strCol, 16)
        if value <= 0xFFFFFF:
            return [((value >> 16) & 0xFF) / 255.0, ((value >> 8) & 0xFF) / 255.0, (value & 0xFF) / 255.0, 1.0]
        value &= 0xFFFFFFFF
        return [((value >> shift) & 0xFF) / 255.0 for shift in (24, 16, 8, 0)]

    def DirectionEvent(self, emptyArg, type, index, pos):
        parent = constInfo.GetMainParent()
        if not parent:
            return
        if type == "item":
            parent.ShowItemInfo(index, _PAGE_ITEM)
        elif type == "mob":
            parent.ShowItemInfo(index, _PAGE_MONSTER)
        elif type == "article":
            parent.ShowItemInfo("System#%d#%s" % (index, _FloatText(pos)), _PAGE_KEY)

    def ReadArticle(self, Listbox, index):
        fileName = self.GetFileName(index)
        if fileName == "":
            return
        try:
            lines = _ReadTextFile(fileName)
        except (IOError, OSError):
            return
        reader = _ArticleReader(self, Listbox)
        for number, line in enumerate(lines, 1):
            (tagged, tokenMap, text) = self.ParseToken(line)
            try:
                if tagged:
                    reader.Elements(tokenMap)
                    if text == "":
                        continue
                reader.Text(tokenMap, text)
            except (ValueError, TypeError) as error:
                # A value the mark-up cannot take ends the article at that line; what came
                # before it stays on the page.
                dbg.TraceError("ArticleGUI: %s line %d: %s" % (fileName, number, error))
                return

    def CheckScrollBarNeed(self, Listbox):
        if not Listbox.isNeedScrollBar():
            return
        bar = _NewWidget(ui.SlimScrollBar, self, self.GetWidth() - 15 + 8, 2)
        bar.SetScrollBarSize(337)
        bar.Show()
        self.children.append(bar)
        Listbox.SetScrollBar(bar)
        bar.SetPos(self.scrollPos)
        Listbox.OnScroll()


class SpecialClass(WikiUI.DefaultWikiWindow):
    def __del__(self):
        WikiUI.DefaultWikiWindow.__del__(self)

    def Destroy(self):
        self.vnumList = []
        WikiUI.DefaultWikiWindow.Destroy(self)

    def __init__(self, listIndex, isMonster):
        WikiUI.DefaultWikiWindow.__init__(self)
        self.Destroy()
        self.isType = isMonster
        self.listIndex = listIndex
        self.SetSize(540, 147)

    def CanAddNewItem(self):
        return len(self.vnumList) < 4

    def LoadItemInfos(self, data=-1):
        if data == -1:
            return
        bg = _NewWidget(ui.ExpandedImageBox, self)
        bg.LoadImage(IMG_DIR + "slot/special_single.tga")
        bg.SetPosition(len(self.vnumList) * 136, 0)
        bg.Show()
        self.children.append(bg)
        item.SelectItem(data)
        icon = _ItemIcon(self, bg, data, 0)
        icon.SetPosition(bg.GetWidth() // 2 - icon.GetWidth() // 2,
                         (bg.GetHeight() - 20) // 2 - icon.GetHeight() // 2)
        icon.Show()
        self.children.append(icon)
        itemName = _NewWidget(ui.TextLine, bg)
        itemName.SetText(item.GetItemName())
        maxWidth = bg.GetWidth() - 15
        newText = ""
        while itemName.GetTextSize()[0] > maxWidth:
            newText = itemName.GetText()[:-2] + "..."
            itemName.SetText(itemName.GetText()[:-2])
        if newText:
            itemName.SetText(newText)
        itemName.SetPosition(bg.GetWidth() // 2, bg.GetHeight() - 18)
        itemName.SetHorizontalAlignCenter()
        itemName.Show()
        self.children.append(itemName)
        self.vnumList.append(data)
        self.OnRender()
        self.Show()

    def OverOutItem(self):
        if self.renderIndex != 0:
            renderTarget.SetVisibility(self.renderIndex, False)
            renderTarget.ResetModel(self.renderIndex)
        WikiUI.DefaultWikiWindow.OverOutItem(self)

    def OverInItem(self, itemVnum):
        interface = constInfo.GetInterfaceInstance()
        if not interface:
            return
        tooltipItem = interface.tooltipItem
        if not tooltipItem:
            return
        tooltipItem.ClearToolTip()
        self.renderIndex = renderTarget.GetFreeIndex(1000, 1000000)
        tooltipItem.toolTipWidth -= 35
        preview = _NewWidget(ui.RenderTarget, tooltipItem, 10, 5)
        preview.SetSize(tooltipItem.toolTipWidth - 20, 150)
        preview.SetRenderTarget(self.renderIndex)
        preview.Show()
        tooltipItem.childrenList.append(preview)
        tooltipItem.toolTipHeight += 150
        tooltipItem.ResizeToolTip()
        WikiUI.SetItemToModelPreview(self.renderIndex, itemVnum)
        tooltipItem.SetItemToolTipWiki(itemVnum)


# ---------------------------------------------------------------------------------------------
# Articles


def _Number(tokenMap, key, default, convert=py2_int):
    """A numeric key, removed once read; a bare flag counts as 1. Integers are read as Python 2
    read them."""
    if key not in tokenMap:
        return default
    value = tokenMap.pop(key)
    # Digit-group underscores ("1_9") make no number here, as before Python 3, decimals included.
    if isinstance(value, str) and "_" in value:
        raise ValueError("%s=%s is no number" % (key, value))
    return convert(1 if value is True else value)


def _Text(tokenMap, key, default=""):
    if key not in tokenMap:
        return default
    value = tokenMap.pop(key)
    if value is True:
        raise ValueError("%s needs a value" % key)
    return value


class _ArticleReader(object):
    """One ReadArticle pass: the text cursor and the position the element lines carry."""

    def __init__(self, page, listBox):
        self.page = page
        self.listBox = listBox
        self.textY = 15
        self.x = 0
        self.y = 0

    def __Font(self, tokenMap):
        if "font_size" in tokenMap:
            return _ARTICLE_FONT.split(":")[0] + ":" + _Text(tokenMap, "font_size")
        return _ARTICLE_FONT

    def __Color(self, tokenMap):
        red, green, blue, alpha = self.page.GetColorFromString(_Text(tokenMap, "color"))
        return (grp.GenerateColor(red, green, blue, alpha), red, green, blue)

    def __Place(self, widget, tokenMap, width):
        listWidth = self.listBox.GetWidth()
        if "center_align" in tokenMap:
            del tokenMap["center_align"]
            left = listWidth // 2 - width // 2
        elif "right_align" in tokenMap:
            del tokenMap["right_align"]
            left = listWidth - width
        else:
            left = self.x
        widget.SetPosition(left, self.y, True)
        self.page.children.append(widget)
        self.listBox.AppendItem(widget)

    def Elements(self, tokenMap):
        if "banner_img" in tokenMap:
            self.__Banner(tokenMap)
        if "img" in tokenMap:
            self.__Image(tokenMap)
        if "item" in tokenMap:
            self.__ItemIcon(tokenMap)
        if "link" in tokenMap:
            self.__Link(tokenMap)
        if "rendertarget" in tokenMap:
            self.__Model(tokenMap)

    def __Banner(self, tokenMap):
        picture = _Text(tokenMap, "banner_img")
        parent = constInfo.GetMainParent()
        if parent:
            banner = parent.children["resultpagebtn"]
            banner.LoadImage(picture)
            banner.Show()

    def __CarryBoth(self, tokenMap):
        self.x = _Number(tokenMap, "x", 0)
        self.y = _Number(tokenMap, "y", 0)

    def __Image(self, tokenMap):
        image = _NewWidget(ui.ExpandedImageBox, self.listBox)
        image.AddFlag("attach")
        image.AddFlag("not_pick")
        image.LoadImage(_Text(tokenMap, "img"))
        image.Show()
        self.__CarryBoth(tokenMap)
        self.__Place(image, tokenMap, image.GetWidth())

    def __ItemIcon(self, tokenMap):
        itemVnum = _Number(tokenMap, "item", 0)
        item.SelectItem(itemVnum)
        icon = _NewWidget(ui.ExpandedImageBox, self.listBox)
        icon.LoadImage(_IconName())
        icon.SAFE_SetStringEvent("MOUSE_OVER_IN", self.page.OverInItem, itemVnum)
        icon.SAFE_SetStringEvent("MOUSE_OVER_OUT", self.page.OverOutItem)
        icon.SetEvent(ui.__mem_func__(self.page.OnClickItem), "mouse_click", 0, itemVnum)
        icon.Show()
        self.__CarryBoth(tokenMap)
        self.__Place(icon, tokenMap, icon.GetWidth())

    def __Link(self, tokenMap):
        kind = _Text(tokenMap, "link")
        linkIndex = _Number(tokenMap, "linkindex", 0)
        linkPos = _Number(tokenMap, "linkpos", 0.0, float)
        linkText = WikiUI.GetArgToString(_Text(tokenMap, "linktext"))
        link = _NewWidget(WikiUI.TextlineLink, self.listBox)
        link.SetFontName(self.__Font(tokenMap))
        link.SetText(WikiUI.GetArgToString(linkText), 1.2)
        link.Show()
        link.SetSize(*link.GetTextSize())
        if "color" in tokenMap:
            link.SetColor(*self.__Color(tokenMap))
        event = ui.__mem_func__(self.page.DirectionEvent)
        for target in (link, link.linkIcon):
            target.SetMouseLeftButtonDownEvent(event, "", kind, linkIndex, float(linkPos))
        self.y = _Number(tokenMap, "y", self.y)
        self.__Place(link, tokenMap, link.GetWidth())

    def __Model(self, tokenMap):
        mobVnum = _Number(tokenMap, "rendertarget", 0)
        width = _Number(tokenMap, "width", 47)
        height = _Number(tokenMap, "height", 87)
        targetIndex = renderTarget.GetFreeIndex(1000, 1000000)
        model = _NewWidget(ui.RenderTarget, self.listBox)
        model.SetSize(width, height)
        model.SetRenderTarget(targetIndex)
        model.SetEvent(ui.__mem_func__(self.page.DirectionEvent), "mouse_click", "mob", mobVnum, 0)
        model.Show()
        renderTarget.SetBackground(targetIndex, _PREVIEW_BACKGROUND)
        renderTarget.SelectModel(targetIndex, mobVnum)
        renderTarget.SetVisibility(targetIndex, True)
        self.y = _Number(tokenMap, "y", self.y)
        self.__Place(model, tokenMap, width)

    def Text(self, tokenMap, text):
        text = text.replace("*", "|Eothers/e_wiki|e")
        line = _NewWidget(ui.TextLine, self.listBox)
        line.SetFontName(self.__Font(tokenMap))
        line.SetText(WikiUI.GetArgToString(text))
        line.Show()
        line.SetSize(*line.GetTextSize())
        if "color" in tokenMap:
            line.SetPackedFontColor(self.__Color(tokenMap)[0])
        line.SetPosition(5, self.textY, True)
        self.textY += line.GetTextSize()[1] if line.GetText() else _LineHeight(line)
        top = line.GetLocalPosition()[1]
        listWidth = self.listBox.GetWidth()
        width = line.GetWidth()
        if "center_align" in tokenMap:
            del tokenMap["center_align"]
            left = listWidth // 2 - width // 2
        elif "right_align" in tokenMap:
            del tokenMap["right_align"]
            left = listWidth - width
        else:
            left = _Number(tokenMap, "x_padding", 5)
        line.SetPosition(left, top, True)
        line.Show()
        self.page.children.append(line)
        self.listBox.AppendItem(line)


def _LineHeight(line):
    """The height of one line of the text line's font, which an empty text still takes."""
    text = line.GetText()
    line.SetText(" ")
    height = line.GetTextSize()[1]
    line.SetText(text)
    return height
