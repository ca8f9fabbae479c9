"""The guild building window: BuildGuildBuildingWindow.

A fragment of uiguild: uiguild imports it where these names stood and re-exports every one, so
scripts import them through uiguild; its classes keep uiguild as their module. Its code reaches the
engine modules and every name of uiguild through uiguild, so that a test that replaces one there is
seen here too.
"""
import uiguild


class BuildGuildBuildingWindow(uiguild.ui.ScriptWindow):
    __module__ = "uiguild"

    GUILD_CATEGORY_LIST = (
        ("HEADQUARTER", uiguild.localeInfo.GUILD_HEADQUARTER),
        ("FACILITY", uiguild.localeInfo.GUILD_FACILITY),
        ("OBJECT", uiguild.localeInfo.GUILD_OBJECT),
    )

    MODE_VIEW = 0
    MODE_POSITIONING = 1
    MODE_PREVIEW = 2

    BUILDING_ALPHA = 0.55

    ENABLE_COLOR = uiguild.grp.GenerateColor(0.7607, 0.7607, 0.7607, 1.0)
    DISABLE_COLOR = uiguild.grp.GenerateColor(0.9, 0.4745, 0.4627, 1.0)

    START_INSTANCE_INDEX = 123450

    def __init__(self):
        uiguild.ui.ScriptWindow.__init__(self)
        self.__LoadWindow()
        self.closeEvent = None
        self.popup = None
        self.mode = self.MODE_VIEW
        self.race = 0
        self.x = 0
        self.y = 0
        self.z = 0
        self.rot_x = 0
        self.rot_y = 0
        self.rot_z = 0
        self.rot_x_limit = 0
        self.rot_y_limit = 0
        self.rot_z_limit = 0
        self.needMoney = 0
        self.needStoneCount = 0
        self.needLogCount = 0
        self.needPlywoodCount = 0
        self.indexList = []
        self.posList = []
        for index, (key, text) in enumerate(self.GUILD_CATEGORY_LIST):
            self.categoryList.InsertItem(index, text)

    def __del__(self):
        uiguild.ui.ScriptWindow.__del__(self)

    def __LoadWindow(self):
        try:
            if uiguild.localeInfo.IsARABIC() or uiguild.localeInfo.IsVIETNAM():
                path = uiguild.uiScriptLocale.LOCALE_UISCRIPT_PATH + "buildguildbuildingwindow.py"
            else:
                path = "uiscript/buildguildbuildingwindow.py"
            uiguild.ui.PythonScriptLoader().LoadScriptFile(self, path)
        except Exception:
            uiguild.exception.Abort("BuildGuildBuildingWindow.__LoadWindow - LoadScript")
        try:
            getObject = self.GetChild
            self.board = getObject("Board")
            self.categoryList = getObject("CategoryList")
            self.buildingList = getObject("BuildingList")
            self.listScrollBar = getObject("ListScrollBar")
            self.positionButton = getObject("PositionButton")
            self.previewButton = getObject("PreviewButton")
            self.posValueX = getObject("BuildingPositionXValue")
            self.posValueY = getObject("BuildingPositionYValue")
            self.ctrlRotationX = getObject("BuildingRotationX")
            self.ctrlRotationY = getObject("BuildingRotationY")
            self.ctrlRotationZ = getObject("BuildingRotationZ")
            self.buildingPriceValue = getObject("BuildingPriceValue")
            self.buildingMaterialStoneValue = getObject("BuildingMaterialStoneValue")
            self.buildingMaterialLogValue = getObject("BuildingMaterialLogValue")
            self.buildingMaterialPlywoodValue = getObject("BuildingMaterialPlywoodValue")
            self.positionButton.SetEvent(uiguild.ui.__mem_func__(self.__OnSelectPositioningMode))
            self.previewButton.SetToggleDownEvent(uiguild.ui.__mem_func__(self.__OnEnterPreviewMode))
            self.previewButton.SetToggleUpEvent(uiguild.ui.__mem_func__(self.__OnLeavePreviewMode))
            self.ctrlRotationX.SetEvent(uiguild.ui.__mem_func__(self.__OnChangeRotation))
            self.ctrlRotationY.SetEvent(uiguild.ui.__mem_func__(self.__OnChangeRotation))
            self.ctrlRotationZ.SetEvent(uiguild.ui.__mem_func__(self.__OnChangeRotation))
            self.listScrollBar.SetScrollEvent(uiguild.ui.__mem_func__(self.__OnScrollBuildingList))
            getObject("CategoryList").SetEvent(uiguild.ui.__mem_func__(self.__OnSelectCategory))
            getObject("BuildingList").SetEvent(uiguild.ui.__mem_func__(self.__OnSelectBuilding))
            getObject("AcceptButton").SetEvent(uiguild.ui.__mem_func__(self.Build))
            getObject("CancelButton").SetEvent(uiguild.ui.__mem_func__(self.Close))
            self.board.SetCloseEvent(uiguild.ui.__mem_func__(self.Close))
        except Exception:
            uiguild.exception.Abort("BuildGuildBuildingWindow.__LoadWindow - BindObject")

    def __CreateInstance(self, race):
        self.__DeleteInstance()
        self.race = race
        idx = self.START_INSTANCE_INDEX
        self.indexList.append(idx)
        self.posList.append((0, 0))
        uiguild.chr.CreateInstance(idx)
        uiguild.chr.SelectInstance(idx)
        uiguild.chr.SetVirtualID(idx)
        uiguild.chr.SetInstanceType(uiguild.chr.INSTANCE_TYPE_OBJECT)
        uiguild.chr.SetRace(race)
        uiguild.chr.SetArmor(0)
        uiguild.chr.Refresh()
        uiguild.chr.SetLoopMotion(uiguild.chr.MOTION_WAIT)
        uiguild.chr.SetBlendRenderMode(idx, self.BUILDING_ALPHA)
        self.SetBuildingPosition(int(self.x), int(self.y), 0)
        self.ctrlRotationX.SetSliderPos(0.5)
        self.ctrlRotationY.SetSliderPos(0.5)
        self.ctrlRotationZ.SetSliderPos(0.5)

    def __DeleteInstance(self):
        if not self.indexList:
            return
        for index in self.indexList:
            uiguild.chr.DeleteInstance(index)
        self.indexList = []
        self.posList = []

    def Destroy(self):
        self.Close()
        self.ClearDictionary()
        self.board = None
        self.categoryList = None
        self.buildingList = None
        self.listScrollBar = None
        self.positionButton = None
        self.previewButton = None
        self.posValueX = None
        self.posValueY = None
        self.ctrlRotationX = None
        self.ctrlRotationY = None
        self.ctrlRotationZ = None
        self.buildingPriceValue = None
        self.buildingMaterialStoneValue = None
        self.buildingMaterialLogValue = None
        self.buildingMaterialPlywoodValue = None
        self.closeEvent = None

    def Open(self):
        x, y, z = uiguild.player.GetMainCharacterPosition()
        uiguild.app.SetCameraSetting(int(x), int(-y), int(z), 3000, 0, 30)
        uiguild.background.VisibleGuildArea()
        self.x = x
        self.y = y
        self.z = z
        self.categoryList.SelectItem(0)
        self.buildingList.SelectItem(0)
        self.SetTop()
        self.Show()
        self.__DisablePCBlocker()
        if uiguild.debugInfo.IsDebugMode():
            self.categoryList.SelectItem(2)
            self.buildingList.SelectItem(0)

    def SetCloseEvent(self, event):
        self.closeEvent = event

    def Close(self):
        self.__DeleteInstance()
        uiguild.background.DisableGuildArea()
        self.Hide()
        self.__OnClosePopupDialog()
        self.__EnablePCBlocker()
        self.__UnlockCameraMoving()
        if self.closeEvent:
            self.closeEvent()

    def OnPressEscapeKey(self):
        self.Close()
        return True

    def __PopupDialog(self, text):
        popup = uiguild.uiCommon.PopupDialog()
        popup.SetText(text)
        popup.SetAcceptEvent(self.__OnClosePopupDialog)
        popup.Open()
        self.popup = popup

    def __OnClosePopupDialog(self):
        self.popup = None

    def __IsEnoughMoney(self):
        if uiguild.app.IsEnableTestServerFlag():
            return True
        return uiguild.player.GetMoney() >= self.needMoney

    def __IsEnoughMaterialStone(self):
        if uiguild.app.IsEnableTestServerFlag():
            return True
        return uiguild.player.GetItemCountByVnum(uiguild.MATERIAL_STONE_ID) >= self.needStoneCount

    def __IsEnoughMaterialLog(self):
        if uiguild.app.IsEnableTestServerFlag():
            return True
        return uiguild.player.GetItemCountByVnum(uiguild.MATERIAL_LOG_ID) >= self.needLogCount

    def __IsEnoughMaterialPlywood(self):
        if uiguild.app.IsEnableTestServerFlag():
            return True
        return uiguild.player.GetItemCountByVnum(uiguild.MATERIAL_PLYWOOD_ID) >= self.needPlywoodCount

    def __GetCategoryKey(self):
        category = self.categoryList.GetSelectedItem()
        if category >= len(self.GUILD_CATEGORY_LIST):
            return None
        return self.GUILD_CATEGORY_LIST[category][0]

    def __OnSelectCategory(self):
        self.listScrollBar.SetPos(0.0)
        self.__RefreshItem()

    def __RefreshItem(self):
        self.buildingList.ClearItem()
        key = self.__GetCategoryKey()
        if key is None:
            return
        index = 0
        for data in uiguild.BUILDING_DATA_LIST:
            if key != data["TYPE"]:
                continue
            if data["SHOW"]:
                self.buildingList.InsertItem(index, data["LOCAL_NAME"])
            index += 1
        self.buildingList.SelectItem(0)
        if self.buildingList.GetItemCount() < self.buildingList.GetViewItemCount():
            self.buildingList.SetSize(120, self.buildingList.GetHeight())
            self.buildingList.LocateItem()
            self.listScrollBar.Hide()
        else:
            self.buildingList.SetSize(105, self.buildingList.GetHeight())
            self.buildingList.LocateItem()
            self.listScrollBar.Show()

    def __OnScrollBuildingList(self):
        viewCount = self.buildingList.GetViewItemCount()
        itemCount = self.buildingList.GetItemCount()
        pos = self.listScrollBar.GetPos() * (itemCount - viewCount)
        self.buildingList.SetBasePos(int(pos))

    def __OnSelectBuilding(self):
        buildingIndex = self.buildingList.GetSelectedItem()
        if buildingIndex >= len(uiguild.BUILDING_DATA_LIST):
            return
        key = self.__GetCategoryKey()
        if key is None:
            return
        index = 0
        for data in uiguild.BUILDING_DATA_LIST:
            if key != data["TYPE"]:
                continue
            if index == buildingIndex and self.__HasNumberCosts(data):
                self.__CreateInstance(data["VNUM"])
                self.__SetBuildingData(data)
            index += 1

    def __HasNumberCosts(self, data):
        """The catalogue is read from a data file: a price or material count that is no number
        makes the building unselectable instead of failing the selection."""
        for text in [data["PRICE"]] + list(data["MATERIAL"]):
            if not (isinstance(text, str) and text.isdigit() and text.isascii()):
                uiguild.dbg.TraceError("BuildGuildBuildingWindow: the building %s has the cost %r, which is no number; "
                                       "it cannot be chosen" % (data["VNUM"], text))
                return False
        return True

    def __SetBuildingData(self, data):
        self.buildingPriceValue.SetText(uiguild.NumberToMoneyString(data["PRICE"]))
        self.needMoney = int(data["PRICE"])
        materialList = data["MATERIAL"]
        self.needStoneCount = int(materialList[uiguild.MATERIAL_STONE_INDEX])
        self.needLogCount = int(materialList[uiguild.MATERIAL_LOG_INDEX])
        self.needPlywoodCount = int(materialList[uiguild.MATERIAL_PLYWOOD_INDEX])
        materialLines = (self.buildingMaterialStoneValue, self.buildingMaterialLogValue,
                         self.buildingMaterialPlywoodValue)
        if uiguild.localeInfo.IsEUROPE() and uiguild.app.GetLocalePath() not in ("locale/ca", "locale/br"):
            for line, count in zip(materialLines, materialList):
                line.SetText(count)
        else:
            for line, count in zip(materialLines, materialList):
                line.SetText(count + uiguild.localeInfo.THING_COUNT)
        for line, enough in ((self.buildingPriceValue, self.__IsEnoughMoney()),
                             (self.buildingMaterialStoneValue, self.__IsEnoughMaterialStone()),
                             (self.buildingMaterialLogValue, self.__IsEnoughMaterialLog()),
                             (self.buildingMaterialPlywoodValue, self.__IsEnoughMaterialPlywood())):
            line.SetPackedFontColor(self.ENABLE_COLOR if enough else self.DISABLE_COLOR)
        self.rot_x_limit = data["X_ROT_LIMIT"]
        self.rot_y_limit = data["Y_ROT_LIMIT"]
        self.rot_z_limit = data["Z_ROT_LIMIT"]
        for slider, limit in ((self.ctrlRotationX, self.rot_x_limit), (self.ctrlRotationY, self.rot_y_limit),
                              (self.ctrlRotationZ, self.rot_z_limit)):
            slider.Enable()
        for slider, limit in ((self.ctrlRotationX, self.rot_x_limit), (self.ctrlRotationY, self.rot_y_limit),
                              (self.ctrlRotationZ, self.rot_z_limit)):
            if 0 == limit:
                slider.Disable()

    def Build(self):
        if not self.__IsEnoughMoney():
            self.__PopupDialog(uiguild.localeInfo.GUILD_NOT_ENOUGH_MONEY)
            return
        if not self.__IsEnoughMaterialStone():
            self.__PopupDialog(uiguild.localeInfo.GUILD_NOT_ENOUGH_MATERIAL)
            return
        if not self.__IsEnoughMaterialLog():
            self.__PopupDialog(uiguild.localeInfo.GUILD_NOT_ENOUGH_MATERIAL)
            return
        if not self.__IsEnoughMaterialPlywood():
            self.__PopupDialog(uiguild.localeInfo.GUILD_NOT_ENOUGH_MATERIAL)
            return
        uiguild.net.SendChatPacket(
            "/build c %d %d %d %d %d %d" % (
                self.race,
                int(self.x),
                int(self.y),
                int(self.rot_x),
                int(self.rot_y),
                int(self.rot_z),
            ),
        )
        self.Close()

    # -- placement ---------------------------------------------------------------------------

    def SetBuildingPosition(self, x, y, z):
        self.x = x
        self.y = y
        self.posValueX.SetText(str(int(x)))
        self.posValueY.SetText(str(int(y)))
        for i in range(len(self.indexList)):
            idx = self.indexList[i]
            xPos, yPos = self.posList[i]
            uiguild.chr.SelectInstance(idx)
            if 0 != z:
                self.z = z
                uiguild.chr.SetPixelPosition(int(x + xPos), int(y + yPos), int(z))
            else:
                uiguild.chr.SetPixelPosition(int(x + xPos), int(y + yPos))

    def IsPositioningMode(self):
        return self.MODE_POSITIONING == self.mode

    def IsPreviewMode(self):
        return self.MODE_PREVIEW == self.mode

    def SettleCurrentPosition(self):
        guildID = uiguild.miniMap.GetGuildAreaID(self.x, self.y)
        if uiguild.debugInfo.IsDebugMode():
            guildID = uiguild.player.GetGuildID()
        if guildID != uiguild.player.GetGuildID():
            return
        self.__RestoreViewMode()
        self.Show()

    def __OnSelectPositioningMode(self):
        if self.MODE_PREVIEW == self.mode:
            self.positionButton.SetUp()
            return
        self.mode = self.MODE_POSITIONING
        self.Hide()

    def __OnEnterPreviewMode(self):
        if self.MODE_POSITIONING == self.mode:
            self.previewButton.SetUp()
            return
        self.mode = self.MODE_PREVIEW
        self.positionButton.SetUp()
        self.__UnlockCameraMoving()
        self.__EnablePCBlocker()

    def __OnLeavePreviewMode(self):
        self.__RestoreViewMode()

    def __RestoreViewMode(self):
        self.__DisablePCBlocker()
        self.__LockCameraMoving()
        self.mode = self.MODE_VIEW
        self.positionButton.SetUp()
        self.previewButton.SetUp()

    def __OnChangeRotation(self):
        self.rot_x = self.ctrlRotationX.GetSliderPos() * self.rot_x_limit - self.rot_x_limit // 2
        self.rot_y = self.ctrlRotationY.GetSliderPos() * self.rot_y_limit - self.rot_y_limit // 2
        self.rot_z = (self.ctrlRotationZ.GetSliderPos() * 360 + 180) % 360
        uiguild.chr.SetRotationAll(self.rot_x, self.rot_y, self.rot_z)

    def __LockCameraMoving(self):
        uiguild.app.SetCameraSetting(int(self.x), int(-self.y), int(self.z), 3000, 0, 30)

    def __UnlockCameraMoving(self):
        uiguild.app.SetDefaultCamera()

    def __EnablePCBlocker(self):
        uiguild.chr.SetInstanceType(uiguild.chr.INSTANCE_TYPE_BUILDING)
        for idx in self.indexList:
            uiguild.chr.SetBlendRenderMode(idx, 1.0)

    def __DisablePCBlocker(self):
        uiguild.chr.SetInstanceType(uiguild.chr.INSTANCE_TYPE_OBJECT)
        for idx in self.indexList:
            uiguild.chr.SetBlendRenderMode(idx, self.BUILDING_ALPHA)
