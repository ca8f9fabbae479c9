"""Model preview windows: the model search window and its preview panel, which shows an item
worn by a character of a chosen job and gender or a monster playing its motions, the framed
board of the search rows, the small item preview widget that the item tooltip and the ranking
window embed, and the race and item rules that decide what a preview shows."""
import renderTarget
import app
import item
import dbg
import player
import nonplayer
import chr
import chat
import ui
import playersettingmodule
import localeInfo
from _weakref import proxy
from _py2compat import byte_length, bytes_from, lower_ascii

# Modules the previews bind for the code that reaches them through this module.
_IMPORTED_ONLY = (player, chat)

IMG_DIR = "render/"
RENDER_WINDOW_SIZE = [400, 400]
ENABLE_WOLFMAN = False

# The first and the end of the render-target indexes the previews take.
_RENDER_INDEX_FIRST = 50
_RENDER_INDEX_END = 85

# A refresh of the race buttons for an item that bars every race on both sides would hand the
# selection back and forth for ever; after this many passes the race chosen last is shown.
_MAX_REFRESH_PASSES = 4

_DIGITS = "0123456789"
# The ghost lines' texts while their search rows are empty.
_ITEM_PLACEHOLDER = "Item Name"
_MOB_PLACEHOLDER = "Mob Name"

# The preview panel's motions, by the engine's motion number, with the labels its drop-down shows.
_MOTION_TABLE = (
    (1, "Wait"),
    (5, "Damage"),
    (7, "Stand Up"),
    (11, "Dead"),
    (13, "Normal Attack"),
    (33, "Skill 1"),
    (34, "Skill 2"),
    (35, "Skill 3"),
    (36, "Skill 4"),
)
_MALE_RACES = (0, 2, 5, 7)


def IsCanShowItems(itemVnum):
    item.SelectItem(itemVnum)
    itemType = item.GetItemType()
    itemSubType = item.GetItemSubType()

    if app.QEL_ENABLE_WING_COSTUME_SYSTEM:
        if itemType == item.ITEM_TYPE_COSTUME and itemSubType == item.COSTUME_TYPE_WING:
            return True

    if itemType == item.ITEM_TYPE_COSTUME and itemSubType in (item.COSTUME_TYPE_HAIR, item.COSTUME_TYPE_BODY,
                                                              item.COSTUME_TYPE_ACCE, item.COSTUME_TYPE_WEAPON,
                                                              item.COSTUME_TYPE_MOUNT):
        return True

    if app.QEL_ENABLE_COSTUME_PET_SYSTEM:
        if itemType == item.ITEM_TYPE_COSTUME and itemSubType == item.COSTUME_TYPE_PET:
            return True

    if itemType == item.ITEM_TYPE_ARMOR and itemSubType == item.ARMOR_BODY:
        return True

    if itemType == item.ITEM_TYPE_WEAPON and itemSubType != item.WEAPON_ARROW:
        return True

    return itemType == item.ITEM_TYPE_PET


def get_length(x):
    # Names are the engine's byte strings: their length is counted in code-page bytes.
    first = x[0]
    if isinstance(first, str):
        return byte_length(first)
    return len(first)


def getRealVnum(vnum):
    item.SelectItem(vnum)
    isRefineItem = False
    level = "0"

    itemname = item.GetItemName()
    pos = itemname.find("+")
    if pos != -1:
        level = itemname[pos + 1:]
        if level and all(char in _DIGITS for char in level):
            isRefineItem = True
            vnum -= int(level)

    return (vnum, isRefineItem)


UCAN_MODEL_KUTU = {
    34213: (116.0, 175.2),
    34215: (107.1, 176.7),
    34216: (94.7, 157.6),
    34222: (90.1, 171.8),
    34227: (64.6, 148.5),
    34234: (144.6, 244.7),
    34237: (88.3, 167.9),
    34246: (110.0, 218.3),
    34254: (97.4, 169.6),
    34256: (107.6, 171.9),
    34257: (132.3, 185.2),
}


def UcanModelKamera(renderIndex, race):
    kutu = UCAN_MODEL_KUTU.get(race)
    if kutu is None:
        return

    low, high = kutu
    boy = high - low
    orta = (low + high) / 2.0
    renderTarget.SetModelV3Eye(renderIndex, 0.0, -boy * 10.5, orta)
    renderTarget.SetModelV3Target(renderIndex, 0.0, 0.0, orta)


if app.QEL_ENABLE_RENDER_TARGET_TOOLTIP:
    class RenderTargetPreview(ui.RenderTarget):
        """A self-contained turning model of its own render target, sized once when it is made;
        its owner places it, picks the model and its parts, shows it and destroys it."""

        def __init__(self, width, height):
            ui.RenderTarget.__init__(self)
            self.renderIndex = renderTarget.GetFreeIndex(_RENDER_INDEX_FIRST, _RENDER_INDEX_END)
            # The engine makes the render target's texture in the window's size when it binds it.
            self.SetSize(width, height)
            self.SetRenderTarget(self.renderIndex)
            renderTarget.SetScale(self.renderIndex, 1.0)

        def __del__(self):
            ui.RenderTarget.__del__(self)

        def Destroy(self):
            if self.renderIndex <= 0:
                return
            renderTarget.SetVisibility(self.renderIndex, False)
            renderTarget.ResetModel(self.renderIndex)
            self.renderIndex = -1

        def SetModel(self, raceOrVnum):
            renderTarget.ResetModel(self.renderIndex)
            renderTarget.SelectModel(self.renderIndex, raceOrVnum)
            UcanModelKamera(self.renderIndex, raceOrVnum)
            renderTarget.SetVisibility(self.renderIndex, True)

        def SetWeaponModel(self, vnum):
            renderTarget.SetWeapon(self.renderIndex, vnum)

        def SetModelForm(self, vnum):
            renderTarget.SetArmor(self.renderIndex, vnum)

        def SetModelWing(self, vnum):
            if app.QEL_ENABLE_WING_COSTUME_SYSTEM:
                renderTarget.SetWing(self.renderIndex, vnum)

        def SetModelHair(self, vnum):
            renderTarget.SetHair(self.renderIndex, vnum, False)

        def SetModelHairPart(self, vnum):
            renderTarget.SetHair(self.renderIndex, vnum, True)

        def SetModelAcce(self, vnum):
            renderTarget.SetAcce(self.renderIndex, vnum)

        def SetModelV3Eye(self, x, y, z):
            renderTarget.SetModelV3Eye(self.renderIndex, x, y, z)

        def SetModelV3Target(self, x, y, z):
            renderTarget.SetModelV3Target(self.renderIndex, x, y, z)

        def SetAutoRotate(self, enable):
            renderTarget.SetRotation(self.renderIndex, enable)

        def SetBackground(self, path):
            renderTarget.SetBackground(self.renderIndex, path)


class RenderTargetWindow(ui.BoardWithTitleBar):
    """The model search window: the preview panel with an item search row and a monster search
    row over its top left corner. Typing shows the best match as ghost text; Return, Escape in
    a row or its search button opens a match in the panel."""

    children = {}

    def __init__(self):
        ui.BoardWithTitleBar.__init__(self)
        self.Destroy()
        self.__LoadWindow()

    def __del__(self):
        ui.BoardWithTitleBar.__del__(self)

    def Destroy(self):
        panel = self.GetRenderWindow()
        if panel is not None:
            panel.Destroy()
        self.children = {}

    def GetRenderWindow(self):
        return self.children.get("renderWindow")

    def Open(self, renderType=0, vnumIndex=11299):
        panel = self.GetRenderWindow()
        if panel is not None:
            if renderType == 0 and not IsCanShowItems(vnumIndex):
                return
            panel.PrepareRenderTarget(renderType, vnumIndex)

        self.Show()
        self.SetTop()

    def Close(self):
        panel = self.GetRenderWindow()
        if panel is not None:
            panel.Close()
        for key in ("itemSearch", "mobSearch"):
            if key in self.children:
                self.children[key].KillFocus()
        self.Hide()
        return True

    def OnPressEscapeKey(self):
        return self.Close()

    def __LoadWindow(self):
        width, height = RENDER_WINDOW_SIZE
        self.SetSize(7 + width + 7, height + 30 + 10)
        self.SetCenterPosition()
        self.SetCloseEvent(self.Close)
        self.AddFlag("movable")
        self.AddFlag("attach")
        self.AddFlag("float")
        self.SetTitleName(localeInfo.RENDER_TARGET)

        panel = MultiFunctionalRender(self, 7, 30, width, height)
        panel.Show()
        self.children["renderWindow"] = panel

        itemBoard = self.__MakeSearchRow(35, ("searchBoard", "itemGhost", "itemSearch", "searchBtn"),
                                         _ITEM_PLACEHOLDER, self.__OnValueUpdateItem, self.StartSearchItem,
                                         self.__OnTabItemSearch)
        self.__MakeSearchRow(
            35 + itemBoard.GetHeight() + 5,
            ("searchMobBoard", "mobGhost", "mobSearch", "searchMobBtn"),
            _MOB_PLACEHOLDER,
            self.__OnValueUpdateMob,
            self.StartSearchMob,
            self.__OnTabMobSearch,
        )

    def __MakeSearchRow(self, y, keys, placeholder, onValueUpdate, onSearch, onTab):
        boardKey, ghostKey, editKey, buttonKey = keys
        showRows = app.QEL_ENABLE_RENDER_TARGET_SEARCH

        board = SearchSlotBoard()
        board.SetParent(self)
        board.SetPosition(10, y)
        board.SetSize(129, 23)
        if showRows:
            board.Show()
        self.children[boardKey] = board

        # The ghost line lies under the edit line, at the same place.
        ghost = ui.TextLine()
        ghost.SetParent(board)
        ghost.SetPosition(5, 5)
        ghost.AddFlag("not_pick")
        ghost.SetFontColor(0.5, 0.5, 0.5)
        ghost.SetText(placeholder)
        if showRows:
            ghost.Show()
        self.children[ghostKey] = ghost

        editLine = ui.EditLine()
        editLine.SetParent(board)
        editLine.SetPosition(5, 5)
        editLine.SetSize(board.GetWidth() - 10, board.GetHeight() - 10)
        editLine.SetMax(16)
        editLine.SetLimitWidth(editLine.GetWidth())
        editLine.SetOnIMEUpdateEvent(ui.__mem_func__(onValueUpdate))
        editLine.SetEscapeEvent(ui.__mem_func__(onSearch))
        editLine.SetReturnEvent(ui.__mem_func__(onSearch))
        editLine.SetTabEvent(ui.__mem_func__(onTab))
        editLine.SetOutline()
        if showRows:
            editLine.Show()
        self.children[editKey] = editLine

        button = ui.Button()
        button.SetParent(board)
        button.SetUpVisual(IMG_DIR + "search_btn_0.tga")
        button.SetOverVisual(IMG_DIR + "search_btn_1.tga")
        button.SetDownVisual(IMG_DIR + "search_btn_2.tga")
        button.SetPosition(self.children["itemSearch"].GetWidth() - button.GetWidth() + 8, 2)
        button.SetEvent(onSearch)
        if showRows:
            button.Show()
        self.children[buttonKey] = button
        return board

    @staticmethod
    def __Query(text):
        if localeInfo.IsARABIC():
            return text
        return lower_ascii(text)

    @staticmethod
    def __FindItems(query):
        matches = []
        for vnum in item.GetItemsByName(query):
            realVnum, isRefineItem = getRealVnum(vnum)
            # A refined record is listed through its level-0 record.
            if isRefineItem and vnum != realVnum:
                continue
            if not IsCanShowItems(realVnum):
                continue
            item.SelectItem(realVnum)
            name = item.GetItemName()
            if "+" in name:
                name = name[:name.find("+")]
            matches.append((name, realVnum))
        return matches

    @staticmethod
    def __FindMobs(query):
        return [(nonplayer.GetMonsterName(vnum), vnum) for vnum in nonplayer.GetMobsByName(query)]

    def __OnValueUpdate(self, editKey, ghostKey, placeholder, selectionKey, clear, findMatches):
        editLine = self.children.get(editKey)
        if editLine is None:
            return False
        text = editLine.GetText()
        length = byte_length(text)

        ghost = self.children.get(ghostKey)
        if ghost is not None:
            ghost.SetText(text if length > 0 else placeholder)
            ghost.Show()

        if length == 0:
            clear()
            return False

        matches = findMatches(self.__Query(text))
        if len(matches) > 1:
            matches.sort(key=get_length)

        if matches:
            name, number = matches[0]
            self.children[selectionKey] = number
            if byte_length(name) >= length:
                ghostText = text + bytes_from(name, length)
            else:
                ghostText = name
        else:
            self.children[selectionKey] = 0
            ghostText = text

        if ghost is not None:
            ghost.SetText(ghostText)
            ghost.Show()
        return True

    def __OnValueUpdateItem(self):
        return self.__OnValueUpdate("itemSearch", "itemGhost", _ITEM_PLACEHOLDER, "selectedItem",
                                    self.ClearEditlineItem, self.__FindItems)

    def __OnValueUpdateMob(self):
        return self.__OnValueUpdate("mobSearch", "mobGhost", _MOB_PLACEHOLDER, "selectedMob",
                                    self.ClearEditlineMob, self.__FindMobs)

    def __OpenStoredChoice(self, renderType, selectionKey):
        number = self.children.get(selectionKey, 0)
        if number:
            self.Open(renderType, number)

    def StartSearchItem(self):
        editLine = self.children.get("itemSearch")
        if editLine is None:
            return
        text = editLine.GetText()
        if not text:
            self.__OpenStoredChoice(0, "selectedItem")
            return

        for vnum in item.GetItemsByName(self.__Query(text)):
            realVnum, isRefineItem = getRealVnum(vnum)
            if isRefineItem and vnum != realVnum:
                continue
            if IsCanShowItems(realVnum):
                self.children["selectedItem"] = realVnum
                self.Open(0, realVnum)
                return

        self.__OpenStoredChoice(0, "selectedItem")

    def StartSearchMob(self):
        editLine = self.children.get("mobSearch")
        if editLine is None:
            return
        text = editLine.GetText()
        if not text:
            self.__OpenStoredChoice(1, "selectedMob")
            return

        found = nonplayer.GetMobsByName(self.__Query(text))
        if found:
            self.children["selectedMob"] = found[0]
            self.Open(1, found[0])
            return

        self.__OpenStoredChoice(1, "selectedMob")

    def __OnTabItemSearch(self):
        if "mobSearch" in self.children:
            self.children["mobSearch"].SetFocus()

    def __OnTabMobSearch(self):
        if "itemSearch" in self.children:
            self.children["itemSearch"].SetFocus()

    def __ClearRow(self, editKey, ghostKey, placeholder, selectionKey):
        self.children[selectionKey] = 0
        if editKey in self.children:
            self.children[editKey].SetText("")
        ghost = self.children.get(ghostKey)
        if ghost is not None:
            ghost.SetText(placeholder)
            ghost.Show()

    def ClearEditlineItem(self):
        self.__ClearRow("itemSearch", "itemGhost", _ITEM_PLACEHOLDER, "selectedItem")

    def ClearEditlineMob(self):
        self.__ClearRow("mobSearch", "mobGhost", _MOB_PLACEHOLDER, "selectedMob")


class MultiFunctionalRender(ui.RenderTarget):
    """The 3D view of the model search window: an item worn by a character of the chosen job
    and gender, or a monster with its motions; right-button dragging turns it, the wheel zooms."""

    __refreshPasses = 0

    def Close(self):
        renderTarget.SetVisibility(self.GetRenderIndex(), False)
        return True

    def __del__(self):
        ui.RenderTarget.__del__(self)

    def GetRenderIndex(self):
        return self.children.get("renderIndex", -1)

    def CanCheckMouse(self):
        if renderTarget.IsShow(self.GetRenderIndex()) != 1:
            return False
        if "isDrag" not in self.children:
            return False
        return self.children["isDrag"]

    def Destroy(self):
        self.children = {}

    def __init__(self, parent, x, y, width, height):
        ui.RenderTarget.__init__(self)
        self.Destroy()
        self.SetParent(parent)
        self.__LoadWindow(x, y, width, height)

    def __LoadWindow(self, x, y, width, height):
        renderIndex = renderTarget.GetFreeIndex(_RENDER_INDEX_FIRST, _RENDER_INDEX_END)
        # The engine makes the render target's texture in the window's size when it binds it.
        self.SetSize(width, height)
        self.SetPosition(x, y)
        self.SetRenderTarget(renderIndex)
        self.Show()

        self.SetMouseRightButtonDownEvent(ui.__mem_func__(self.RenderMouseRightDown))
        self.SetMouseRightButtonUpEvent(ui.__mem_func__(self.RenderMouseRightUp))

        renderTarget.SetBackground(renderIndex, IMG_DIR + "preview_back.tga")
        renderTarget.SetRotation(renderIndex, False)
        renderTarget.SetScale(renderIndex, 0.3)
        self.children["renderIndex"] = renderIndex

        raceCount = 4
        if ENABLE_WOLFMAN:
            raceCount += 1

        raceList = []
        for j in range(raceCount):
            button = self.__MakeButton("%sface/race_%d_%%d.tga" % (IMG_DIR, j), True)
            button.SetPosition(width // 2 - 100 + j * (button.GetWidth() + 5), height - button.GetHeight() - 5)
            button.SAFE_SetEvent(self.SetRaceIndex, j)
            button.Show()
            raceList.append(button)
        self.children["raceList"] = raceList

        genderList = []
        for j in range(2):
            button = self.__MakeButton("%sgender/%d_%%d.tga" % (IMG_DIR, j), False)
            left = width // 2 - 130 if j == 0 else width // 2 + 88
            button.SetPosition(left, height - button.GetHeight() - 30)
            button.SAFE_SetEvent(self.SetGenderIndex, j)
            button.Show()
            genderList.append(button)
        self.children["genderList"] = genderList

        self.children["motionIndex"] = 1
        self.children["motionList"] = [list(row) for row in _MOTION_TABLE]

        motionBox = ui.ComboBoxImage(self, IMG_DIR + "class_image.tga", 10, 10)
        motionBox.imagebox.SetPosition(width - motionBox.imagebox.GetWidth() - 10, 5)
        motionBox.SetPosition(width - motionBox.GetWidth() - 10, 5)
        for number, label in _MOTION_TABLE:
            motionBox.InsertItem(number, label)
        motionBox.SetEvent(lambda subItemNumber, argSelf=proxy(self): argSelf.__ClickMotionIndex(subItemNumber))
        motionBox.Show()
        self.children["motionIndexList"] = motionBox

        self.__ClickMotionIndex(1)

        replay = ui.Button()
        replay.SetParent(self)
        replay.SetUpVisual(IMG_DIR + "refresh_0.tga")
        replay.SetOverVisual(IMG_DIR + "refresh_1.tga")
        replay.SetDownVisual(IMG_DIR + "refresh_2.tga")
        replay.SetPosition(width - replay.GetWidth() - 15, 10)
        replay.SAFE_SetEvent(self.RefreshMotionIndex)
        replay.Show()
        self.children["refreshMotionIndex"] = replay

        self.children["blockRace"] = []
        self.SetGenderIndex(0, False)
        self.SetRaceIndex(0, False)

        self.children["moveText"] = self.__MakeHint(width - 10, height - 75, localeInfo.RENDER_MOVE_TEXT)
        self.children["zoomText"] = self.__MakeHint(width - 10, height - 50, localeInfo.RENDER_WHEEL_TEXT)

    def __MakeButton(self, imageFormat, hasDisabledImage):
        button = ui.RadioButton()
        button.SetParent(self)
        button.SetUpVisual(imageFormat % 0)
        button.SetOverVisual(imageFormat % 1)
        button.SetDownVisual(imageFormat % 1)
        if hasDisabledImage:
            button.SetDisableVisual(imageFormat % 2)
        return button

    def __MakeHint(self, right, y, text):
        line = ui.TextLine()
        line.SetParent(self)
        line.SetHorizontalAlignRight()
        line.SetPosition(right, y)
        line.SetText(text)
        line.Show()
        return line

    def RefreshMotionIndex(self):
        if "motionIndex" in self.children:
            self.__ClickMotionIndex(self.children["motionIndex"])

    def __ClickMotionIndex(self, motionIndex, isFromButton=True):
        row = None
        for entry in self.children.get("motionList", ()):
            if entry[0] == motionIndex:
                row = entry
                break
        if row is None:
            return

        self.children["motionIndex"] = row[0]
        motionBox = self.children["motionIndexList"]
        motionBox.SetCurrentItem(row[1])
        motionBox.CloseListBox()
        if not isFromButton:
            return

        renderTarget.SetMotionIndex(self.GetRenderIndex(), motionIndex)

    def __ClickRadioButton(self, buttonList, buttonIndex):
        try:
            chosen = buttonList[buttonIndex]
        except (IndexError, TypeError):
            return

        for button in buttonList:
            button.SetUp()
        chosen.Down()

    def SetGenderIndex(self, genderIndex, isFromButton=True):
        self.__ClickRadioButton(self.children.get("genderList", []), genderIndex)
        self.children["genderIndex"] = genderIndex
        if isFromButton:
            self.RefreshButtons()

    def SetRaceIndex(self, raceIndex, isFromButton=True):
        if raceIndex >= 4:
            raceIndex -= 4

        races = self.GetRealRace(self.children.get("genderIndex", 0))
        blockRace = self.children.get("blockRace", [])
        for jobIndex, button in enumerate(self.children.get("raceList", [])):
            if jobIndex < len(races) and races[jobIndex] in blockRace:
                continue
            if jobIndex == raceIndex:
                button.Down()
            else:
                button.SetUp()

        self.children["raceIndex"] = raceIndex
        if isFromButton:
            self.RefreshButtons()

    def RenderMouseRightUp(self):
        app.SetCursor(app.NORMAL)
        self.children["isDrag"] = False
        return True

    def RenderMouseRightDown(self):
        app.SetCursor(app.CAMERA_ROTATE)
        self.children["isDrag"] = True
        self.children["startPos"] = app.GetCursorPosition()
        return True

    # The panel's right button drives its own drag events, not the base class's click event;
    # the answer tells the window manager whether the press and release were taken.
    def OnMouseRightButtonDown(self):
        event = getattr(self, "mouseRightButtonDownEvent", None)
        if event:
            return event(*self.mouseRightButtonDownArgs)
        return False

    def OnMouseRightButtonUp(self):
        event = getattr(self, "mouseRightButtonUpEvent", None)
        if event:
            return event(*self.mouseRightButtonUpArgs)
        return False

    def OnMouseWheel(self, nLen):
        renderIndex = self.GetRenderIndex()
        if renderTarget.IsShow(renderIndex) != 1:
            return False

        if nLen > 0:
            renderTarget.Zoom(renderIndex, app.CAMERA_TO_NEGATIVE)
        else:
            renderTarget.Zoom(renderIndex, app.CAMERA_TO_POSITIVE)
        return True

    def GetOtherSexRace(self, race):
        otherSexMapping = {
            playersettingmodule.RACE_WARRIOR_W: playersettingmodule.RACE_WARRIOR_M,
            playersettingmodule.RACE_ASSASSIN_W: playersettingmodule.RACE_ASSASSIN_M,
            playersettingmodule.RACE_SHAMAN_W: playersettingmodule.RACE_SHAMAN_M,
            playersettingmodule.RACE_SURA_W: playersettingmodule.RACE_SURA_M,
            playersettingmodule.RACE_WARRIOR_M: playersettingmodule.RACE_WARRIOR_W,
            playersettingmodule.RACE_ASSASSIN_M: playersettingmodule.RACE_ASSASSIN_W,
            playersettingmodule.RACE_SHAMAN_M: playersettingmodule.RACE_SHAMAN_W,
            playersettingmodule.RACE_SURA_M: playersettingmodule.RACE_SURA_W,
        }
        return otherSexMapping[race]

    @staticmethod
    def __AntiFlagDict():
        return {
            0: item.ITEM_ANTIFLAG_WARRIOR,
            1: item.ITEM_ANTIFLAG_ASSASSIN,
            2: item.ITEM_ANTIFLAG_SURA,
            3: item.ITEM_ANTIFLAG_SHAMAN,
        }

    def GetValidRace(self, raceIndex=0):
        ANTI_FLAG_DICT = self.__AntiFlagDict()
        can_equip = self.CanEquipItem(raceIndex)
        sex = chr.RaceToSex(raceIndex)

        if can_equip == 0:
            return raceIndex

        if can_equip == 1:
            if item.GetItemType() == item.ITEM_TYPE_COSTUME and item.GetItemSubType() == item.COSTUME_TYPE_WEAPON:
                weaponRaces = {
                    item.WEAPON_SWORD: [playersettingmodule.RACE_WARRIOR_W, playersettingmodule.RACE_WARRIOR_M],
                    item.WEAPON_DAGGER: [playersettingmodule.RACE_ASSASSIN_W, playersettingmodule.RACE_ASSASSIN_M],
                    item.WEAPON_BOW: [playersettingmodule.RACE_ASSASSIN_W, playersettingmodule.RACE_ASSASSIN_M],
                    item.WEAPON_TWO_HANDED: [playersettingmodule.RACE_WARRIOR_W, playersettingmodule.RACE_WARRIOR_M],
                    item.WEAPON_BELL: [playersettingmodule.RACE_SHAMAN_W, playersettingmodule.RACE_SHAMAN_M],
                    item.WEAPON_FAN: [playersettingmodule.RACE_SHAMAN_W, playersettingmodule.RACE_SHAMAN_M],
                }
                item_type = item.GetValue(3)
                return weaponRaces[item_type][sex]

            jobRaces = {
                0: [playersettingmodule.RACE_WARRIOR_W, playersettingmodule.RACE_WARRIOR_M],
                1: [playersettingmodule.RACE_ASSASSIN_W, playersettingmodule.RACE_ASSASSIN_M],
                2: [playersettingmodule.RACE_SURA_W, playersettingmodule.RACE_SURA_M],
                3: [playersettingmodule.RACE_SHAMAN_W, playersettingmodule.RACE_SHAMAN_M],
            }
            flags = [job for job in range(4) if not item.IsAntiFlag(ANTI_FLAG_DICT[job])]
            if item.IsAntiFlag(item.ITEM_ANTIFLAG_MALE):
                sex = 0
            if item.IsAntiFlag(item.ITEM_ANTIFLAG_FEMALE):
                sex = 1
            if len(flags) == 1:
                return jobRaces[flags[0]][sex]
            return 0

        return self.GetOtherSexRace(raceIndex)

    def CanEquipItem(self, raceIndex):
        MALE = 1
        FEMALE = 0
        ANTI_FLAG_DICT = self.__AntiFlagDict()
        job = chr.RaceToJob(raceIndex)
        sex = chr.RaceToSex(raceIndex)

        if item.IsAntiFlag(ANTI_FLAG_DICT[job]):
            return 1
        if item.IsAntiFlag(item.ITEM_ANTIFLAG_MALE) and sex == MALE:
            return 2
        if item.IsAntiFlag(item.ITEM_ANTIFLAG_FEMALE) and sex == FEMALE:
            return 2
        return 0

    def GetRealRace(self, gender):
        if gender == 0:
            return [0, 5, 2, 7]
        return [4, 1, 6, 3]

    def IsAllRaceItems(self):
        itemType = item.GetItemType()
        itemSubType = item.GetItemSubType()

        if app.QEL_ENABLE_WING_COSTUME_SYSTEM:
            if itemType == item.ITEM_TYPE_COSTUME and itemSubType == item.COSTUME_TYPE_WING:
                return True
        if itemType == item.ITEM_TYPE_COSTUME and itemSubType in (item.COSTUME_TYPE_HAIR, item.COSTUME_TYPE_BODY,
                                                                  item.COSTUME_TYPE_ACCE):
            return True
        return itemType == item.ITEM_TYPE_ARMOR and itemSubType == item.ARMOR_BODY

    def SetButtonShowStatus(self, status):
        for button in self.children["genderList"] + self.children["raceList"]:
            if status:
                button.Show()
            else:
                button.Hide()

        motionBox = self.children["motionIndexList"]
        for window in (motionBox.imagebox, self.children["refreshMotionIndex"], motionBox):
            if status:
                window.Hide()
            else:
                window.Show()

    def RefreshButtons(self):
        # A race or gender click before anything was shown has nothing to refresh.
        if "renderType" not in self.children:
            return

        outermost = self.__refreshPasses == 0
        self.__refreshPasses += 1
        try:
            self.__RefreshButtonsPass()
        finally:
            if outermost:
                self.__refreshPasses = 0

    def __RefreshButtonsPass(self):
        renderType = self.children["renderType"]
        vnumIndex = self.children["vnumIndex"]

        if renderType != 0:
            self.SetButtonShowStatus(False)
            self.PrepareRenderTarget(renderType, vnumIndex, True)
            return

        self.SetButtonShowStatus(True)
        blockRace = []
        self.children["blockRace"] = blockRace

        genderIndex = self.children["genderIndex"]
        raceIndex = self.children["raceIndex"]
        race = self.GetRealRace(genderIndex)[raceIndex]
        previousRace = race

        if not IsCanShowItems(vnumIndex):
            return

        isAllRaceItem = self.IsAllRaceItems()
        raceList = self.children["raceList"]
        for jobIndex, jobRace in enumerate(self.GetRealRace(genderIndex)):
            if self.CanEquipItem(jobRace) == 0 or isAllRaceItem:
                raceList[jobIndex].Enable()
            else:
                blockRace.append(jobRace)
                raceList[jobIndex].Disable()

        if race in blockRace:
            try:
                race = self.GetValidRace(race)
            except KeyError as error:
                # The item table names a weapon kind no race wields: nothing can wear it.
                dbg.TraceError("MultiFunctionalRender.RefreshButtons(vnum=%d) - no race can show the item: %s"
                               % (vnumIndex, error))
                return

        self.SetRaceIndex(race % 4, False)
        self.SetGenderIndex(0 if race in _MALE_RACES else 1, False)

        if race != previousRace and self.__refreshPasses < _MAX_REFRESH_PASSES:
            self.PrepareRenderTarget(renderType, vnumIndex, False)
        else:
            self.PrepareRenderTarget(renderType, vnumIndex, True)

    def OnUpdate(self):
        if not self.CanCheckMouse():
            return

        lastPos = self.children["startPos"]
        newPos = app.GetCursorPosition()
        if tuple(lastPos) == tuple(newPos):
            return

        fNewPitchVelocity = (newPos[1] - lastPos[1]) * 0.3
        fNewRotationVelocity = (newPos[0] - lastPos[0]) * 0.3
        renderTarget.RotateEyeAroundTarget(self.GetRenderIndex(), fNewPitchVelocity, fNewRotationVelocity)

    def PrepareRenderTarget(self, renderType, vnumIndex, isFromRefresh=False):
        self.children["renderType"] = renderType
        self.children["vnumIndex"] = vnumIndex

        if not isFromRefresh:
            self.RefreshButtons()
            return

        renderIndex = self.GetRenderIndex()
        renderTarget.SetScale(renderIndex, 1.0)
        renderTarget.ResetModel(renderIndex)

        if renderType == 0:
            self.__PrepareItem(renderIndex, vnumIndex)
        elif renderType == 1:
            self.__PrepareMonster(renderIndex, vnumIndex)

    def __PrepareItem(self, renderIndex, vnumIndex):
        item.SelectItem(vnumIndex)
        itemType = item.GetItemType()
        itemSubType = item.GetItemSubType()
        isCostume = itemType == item.ITEM_TYPE_COSTUME

        isArmor = ((itemType == item.ITEM_TYPE_ARMOR and itemSubType == item.ARMOR_BODY)
                   or (isCostume and itemSubType == item.COSTUME_TYPE_BODY))
        isWeapon = ((itemType == item.ITEM_TYPE_WEAPON and itemSubType != item.WEAPON_ARROW)
                    or (isCostume and itemSubType == item.COSTUME_TYPE_WEAPON))
        isAcce = isCostume and itemSubType == item.COSTUME_TYPE_ACCE
        isHair = isCostume and itemSubType == item.COSTUME_TYPE_HAIR
        isMount = isCostume and itemSubType == item.COSTUME_TYPE_MOUNT
        isPet = itemType == item.ITEM_TYPE_PET or (app.QEL_ENABLE_COSTUME_PET_SYSTEM and isCostume
                                                   and itemSubType == item.COSTUME_TYPE_PET)
        isWing = False
        if app.QEL_ENABLE_WING_COSTUME_SYSTEM:
            isWing = isCostume and itemSubType == item.COSTUME_TYPE_WING

        if isMount:
            self.PrepareRenderTarget(1, item.GetValue(4))
            return
        if isPet:
            self.PrepareRenderTarget(1, item.GetValue(0))
            return

        race = self.GetRealRace(self.children["genderIndex"])[self.children["raceIndex"]]
        renderTarget.SelectModel(renderIndex, race)
        # The engine dresses only a shown model.
        renderTarget.SetVisibility(renderIndex, True)
        if isWeapon:
            renderTarget.SetWeapon(renderIndex, vnumIndex)
        elif isArmor:
            renderTarget.SetArmor(renderIndex, vnumIndex)
        elif isHair:
            renderTarget.SetHair(renderIndex, vnumIndex, False)
        elif isAcce:
            renderTarget.SetAcce(renderIndex, vnumIndex)
        elif app.QEL_ENABLE_WING_COSTUME_SYSTEM and isWing:
            renderTarget.SetWing(renderIndex, vnumIndex)

    def __PrepareMonster(self, renderIndex, vnumIndex):
        renderTarget.SelectModel(renderIndex, vnumIndex)
        UcanModelKamera(renderIndex, vnumIndex)
        renderTarget.SetVisibility(renderIndex, True)

        motionBox = self.children["motionIndexList"]
        motionBox.ClearItem()
        for number, label in self.children["motionList"]:
            if renderTarget.SetMotionIndex(renderIndex, number):
                motionBox.InsertItem(number, label)

        self.__ClickMotionIndex(1)


class SearchSlotBoard(ui.Window):
    """A frame of nine images: fixed corners, edges stretched along their sides and a base
    filling the inside, laid out for the size it is given."""

    CORNER_WIDTH = 7
    CORNER_HEIGHT = 7
    LINE_WIDTH = 7
    LINE_HEIGHT = 7

    LT = 0
    LB = 1
    RT = 2
    RB = 3
    L = 0
    R = 1
    T = 2
    B = 3

    def __init__(self):
        ui.Window.__init__(self)
        self.MakeBoard()
        self.MakeBase()

    def __del__(self):
        ui.Window.__del__(self)

    def __MakeImage(self, fileName):
        image = ui.ExpandedImageBox()
        image.AddFlag("not_pick")
        image.LoadImage(fileName)
        image.SetParent(self)
        image.SetPosition(0, 0)
        image.Show()
        return image

    def MakeBoard(self):
        cornerFiles = [IMG_DIR + "board/corner_" + side + ".tga"
                       for side in ("left_top", "left_bottom", "right_top", "right_bottom")]
        lineFiles = [IMG_DIR + "board/" + side + ".tga" for side in ("left", "right", "top", "bottom")]

        self.Corners = []
        for fileName in cornerFiles:
            self.Corners.append(self.__MakeImage(fileName))
        self.Lines = []
        for fileName in lineFiles:
            self.Lines.append(self.__MakeImage(fileName))

        self.Lines[self.L].SetPosition(0, self.CORNER_HEIGHT)
        self.Lines[self.T].SetPosition(self.CORNER_WIDTH, 0)

    def MakeBase(self):
        self.Base = ui.ExpandedImageBox()
        self.Base.AddFlag("not_pick")
        self.Base.LoadImage(IMG_DIR + "board/base.tga")
        self.Base.SetParent(self)
        self.Base.SetPosition(self.CORNER_WIDTH, self.CORNER_HEIGHT)
        self.Base.Show()

    def Destroy(self):
        self.Base = 0
        self.Corners = 0
        self.Lines = 0
        self.CORNER_WIDTH = 0
        self.CORNER_HEIGHT = 0
        self.LINE_WIDTH = 0
        self.LINE_HEIGHT = 0
        self.LT = 0
        self.LB = 0
        self.RT = 0
        self.RB = 0
        self.L = 0
        self.R = 0
        self.T = 0
        self.B = 0

    def SetSize(self, width, height):
        width = max(width, self.CORNER_WIDTH * 2)
        height = max(height, self.CORNER_HEIGHT * 2)
        ui.Window.SetSize(self, width, height)

        right = width - self.CORNER_WIDTH
        bottom = height - self.CORNER_HEIGHT
        self.Corners[self.LB].SetPosition(0, bottom)
        self.Corners[self.RT].SetPosition(right, 0)
        self.Corners[self.RB].SetPosition(right, bottom)
        self.Lines[self.R].SetPosition(right, self.CORNER_HEIGHT)
        self.Lines[self.B].SetPosition(self.CORNER_HEIGHT, bottom)

        verticalShowingPercentage = float(height - self.CORNER_HEIGHT * 2 - self.LINE_HEIGHT) / self.LINE_HEIGHT
        horizontalShowingPercentage = float(width - self.CORNER_WIDTH * 2 - self.LINE_WIDTH) / self.LINE_WIDTH
        self.Lines[self.L].SetRenderingRect(0, 0, 0, verticalShowingPercentage)
        self.Lines[self.R].SetRenderingRect(0, 0, 0, verticalShowingPercentage)
        self.Lines[self.T].SetRenderingRect(0, 0, horizontalShowingPercentage, 0)
        self.Lines[self.B].SetRenderingRect(0, 0, horizontalShowingPercentage, 0)
        if self.Base:
            self.Base.SetRenderingRect(0, 0, horizontalShowingPercentage, verticalShowingPercentage)
