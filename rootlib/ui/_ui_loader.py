"""ScriptWindow and PythonScriptLoader of ui: the windows built from layout modules.

A fragment of ui: ui imports it where these names stood and re-exports every one, so
scripts import them through ui; its classes keep ui as their module. Its code reaches the
engine modules and every name of ui through ui, so that a test that replaces one there is
seen here too.
"""
import ui


class ScriptWindow(ui.Window):
    __module__ = "ui"

    def __init__(self, layer="UI"):
        ui.Window.__init__(self, layer)
        self.Children = []
        self.ElementDictionary = {}

    def __del__(self):
        ui.Window.__del__(self)

    def ClearDictionary(self):
        if ui.ENABLE_RECURSIVE_UI_DESTROY and hasattr(self, "Children"):
            for child in list(self.Children):
                if hasattr(child, "Destroy"):
                    child.Destroy()
            self.Children = []
        self.Children = []
        self.ElementDictionary = {}

    def InsertChild(self, name, child):
        self.ElementDictionary[name] = child

    def IsChild(self, name):
        return name in self.ElementDictionary

    def GetChild(self, name):
        return self.ElementDictionary[name]

    def GetChild2(self, name):
        return self.ElementDictionary.get(name, None)


# The layout type words in the order they are tested: widget class, element loader, and the app
# switch that must be on for the word to count (None: always).
_LAYOUT_TYPES = (
    ("window", "ScriptWindow", "LoadElementWindow", None),
    ("button", "Button", "LoadElementButton", None),
    ("radio_button", "RadioButton", "LoadElementButton", None),
    ("toggle_button", "ToggleButton", "LoadElementButton", None),
    ("mark", "MarkBox", "LoadElementMark", None),
    ("image", "ImageBox", "LoadElementImage", None),
    ("expanded_image", "ExpandedImageBox", "LoadElementExpandedImage", None),
    ("ani_image", "AniImageBox", "LoadElementAniImage", None),
    ("slot", "SlotWindow", "LoadElementSlot", None),
    ("candidate_list", "CandidateListBox", "LoadElementCandidateList", None),
    ("grid_table", "GridSlotWindow", "LoadElementGridTable", None),
    ("text", "TextLine", "LoadElementText", None),
    ("editline", "EditLine", "LoadElementEditLine", None),
    ("editline_new", "EditLineNew", "LoadElementEditLine", None),
    ("titlebar", "TitleBar", "LoadElementTitleBar", None),
    ("horizontalbar", "HorizontalBar", "LoadElementHorizontalBar", None),
    ("board", "Board", "LoadElementBoard", None),
    ("board_with_titlebar", "BoardWithTitleBar", "LoadElementBoardWithTitleBar", None),
    ("thinboard", "ThinBoard", "LoadElementThinBoard", None),
    ("thinboard_circle", "ThinBoardCircle", "LoadElementThinBoard", None),
    ("box", "Box", "LoadElementBox", None),
    ("bar", "Bar", "LoadElementBar", None),
    ("line", "Line", "LoadElementLine", None),
    ("slotbar", "SlotBar", "LoadElementSlotBar", None),
    ("gauge", "Gauge", "LoadElementGauge", None),
    ("scrollbar", "ScrollBar", "LoadElementScrollBar", None),
    ("scrollbar_brown", "ScrollBarBrown", "LoadElementScrollBar", None),
    ("thin_scrollbar", "ThinScrollBar", "LoadElementScrollBar", None),
    ("small_thin_scrollbar", "SmallThinScrollBar", "LoadElementScrollBar", None),
    ("sliderbar", "SliderBar", "LoadElementSliderBar", None),
    ("sliderbar_game_option", "SliderBarGameOption", "LoadElementSliderBar", None),
    ("listbox", "ListBox", "LoadElementListBox", None),
    ("listbox_new", "ListBoxNew", "LoadElementListBox", None),
    ("checkboxbiolog", "CheckBoxBiolog", "LoadElementCheckBox", "QEL_ENABLE_BIOLOG_SYSTEM"),
    ("checkboxbiologmessage", "CheckBoxBiologMessage", "LoadElementCheckBox", "QEL_ENABLE_BIOLOG_SYSTEM"),
    ("listbox2", "ListBox2", "LoadElementListBox2", None),
    ("listboxex", "ListBoxEx", "LoadElementListBoxEx", None),
    ("circle", "Circle", "LoadElementCircle", "ENABLE_UI_CIRCLE"),
    ("editline_centered", "EditLineCentered", "LoadElementEditLine", None),
    ("cool_text", "CoolRefreshTextLine", "LoadElementText", None),
)

# What a layout file may import while it runs in the sandbox.
_LAYOUT_FILE_MODULES = ["uiScriptLocale", "uiScriptNames", "localeInfo", "sys", "item", "app", "player", "utils"]

# The names a layout reads: from uiScriptNames, or a layout from the packs from its namespace.
_LAYOUT_BUILTIN_NAMES = ui.uiScriptNames.NAMES


# The type words are all different, so the first equal word of the table is the only one: each
# element finds its own at once instead of walking the table.
_LAYOUT_TYPE_INDEX = {word: (className, loaderName, switch) for word, className, loaderName, switch in _LAYOUT_TYPES}


def _FindLayoutType(Type):
    try:
        found = _LAYOUT_TYPE_INDEX.get(Type)
    except TypeError:
        # A "type" that is no word (a list, say) equals none of them.
        return None
    if found is None:
        return None
    className, loaderName, switch = found
    if switch is not None and not getattr(ui.app, switch, 0):
        return None
    return vars(ui)[className], loaderName


def _ExtraCythonEnabled():
    import builtins
    return getattr(builtins, "QEL_ENABLE_EXTRA_CYTHON", 0)


def _DragonSoulEquipmentSlotStart():
    """None while the player module is not there: the name is then left out of the layout
    namespace, with one note."""
    try:
        import player
    except ImportError:
        ui._NoteOnce("ui.PythonScriptLoader: the player module is not available yet: "
                     "DRAGON_SOUL_EQUIPMENT_SLOT_START is left out of the layout names")
        return None
    return player.DRAGON_SOUL_EQUIPMENT_SLOT_START


# The names each built-in layout module may stand under in the module registry, by the lower-case
# form of its name: the table's own spelling and every spelling a load asked for, all of which
# its import registers. Dropping these before an import makes the module's body run anew without
# lowering every name of the registry at each of the many loads of a window set.
_LAYOUT_MODULE_NAMES = {}


def _ImportLayoutModule(modname):
    """Runs a built-in layout module's body anew, so that each load gets fresh dictionaries."""
    import uiscriptlib
    names = _LAYOUT_MODULE_NAMES.setdefault(modname.lower(), set())
    names.add(modname)
    tableName = uiscriptlib.getName(modname)
    if tableName is not None:
        names.add(tableName)
    modules = ui.sys.modules
    for name in names:
        modules.pop(name, None)
    return uiscriptlib.moduleImport(modname)


class PythonScriptLoader(object):
    __module__ = "ui"

    BODY_KEY_LIST = ("x", "y", "width", "height")
    if ui.app.ENABLE_UI_CIRCLE:
        CIRCLE_KEY_LIST = ("radius", "color")
    DEFAULT_KEY_LIST = ("type", "x", "y")
    WINDOW_KEY_LIST = ("width", "height")
    IMAGE_KEY_LIST = ("image",)
    EXPANDED_IMAGE_KEY_LIST = ("image",)
    ANI_IMAGE_KEY_LIST = ("images",)
    SLOT_KEY_LIST = ("width", "height", "slot")
    CANDIDATE_LIST_KEY_LIST = ("item_step", "item_xsize", "item_ysize")
    GRID_TABLE_KEY_LIST = ("start_index", "x_count", "y_count", "x_step", "y_step")
    EDIT_LINE_KEY_LIST = ("width", "height", "input_limit")
    COMBO_BOX_KEY_LIST = ("width", "height", "item")
    TITLE_BAR_KEY_LIST = ("width",)
    HORIZONTAL_BAR_KEY_LIST = ("width",)
    BOARD_KEY_LIST = ("width", "height")
    BOARD_WITH_TITLEBAR_KEY_LIST = ("width", "height", "title")
    BOX_KEY_LIST = ("width", "height")
    BAR_KEY_LIST = ("width", "height")
    LINE_KEY_LIST = ("width", "height")
    SLOTBAR_KEY_LIST = ("width", "height")
    GAUGE_KEY_LIST = ("width", "color")
    SCROLLBAR_KEY_LIST = ("size",)
    LIST_BOX_KEY_LIST = ("width", "height")

    def __init__(self):
        self.Clear()

    def Clear(self):
        self.ScriptDictionary = {
            "SCREEN_WIDTH": ui.wndMgr.GetScreenWidth(),
            "SCREEN_HEIGHT": ui.wndMgr.GetScreenHeight()}
        self.InsertFunction = 0

    def LoadScriptFile(self, window, FileName):
        import exception
        import os
        import builtins
        import utils
        import chr

        self.Clear()

        print("===== Load Script File : %s" % FileName)

        sandbox = utils.Sandbox(True, list(ui._LAYOUT_FILE_MODULES))

        self.ScriptDictionary["PLAYER_NAME_MAX_LEN"] = chr.PLAYER_NAME_MAX_LEN
        dragonSoulStart = ui._DragonSoulEquipmentSlotStart()
        if dragonSoulStart is not None:
            self.ScriptDictionary["DRAGON_SOUL_EQUIPMENT_SLOT_START"] = dragonSoulStart
        self.ScriptDictionary["LOCALE_PATH"] = ui.app.GetLocalePath()

        extraCython = ui._ExtraCythonEnabled()
        if extraCython:
            def GetModName(filename):
                return os.path.splitext(os.path.basename(filename))[0]

            def IsInUiPath(filename):
                def ICmp(s1, s2):
                    return s1.lower() == s2.lower()
                return ICmp(os.path.dirname(filename), "uiscript")

            modname = GetModName(FileName)

            for name in ui._LAYOUT_BUILTIN_NAMES:
                if name in self.ScriptDictionary:
                    setattr(builtins, name, self.ScriptDictionary[name])

        ui.uiScriptNames.publish(self.ScriptDictionary)
        try:
            import uiscriptlib
            if extraCython and IsInUiPath(FileName) and uiscriptlib.isExist(modname):
                module = ui._ImportLayoutModule(modname)
                self.ScriptDictionary["window"] = module.window.copy()
            else:
                sandbox.execfile(FileName, self.ScriptDictionary)
        except IOError as err:
            ui.dbg.TraceError("Failed to load script file : %s" % (FileName))
            ui.dbg.TraceError("error: %s" % (err))
            exception.Abort("LoadScriptFile1")
        except RuntimeError as err:
            ui.dbg.TraceError("Failed to load script file : %s" % (FileName))
            ui.dbg.TraceError("error: %s" % (err))
            exception.Abort("LoadScriptFile2")
        except Exception:
            ui.dbg.TraceError("Failed to load script file : %s" % (FileName))
            exception.Abort("LoadScriptFile!!!!!!!!!!!!!!")
        finally:
            ui.uiScriptNames.withdraw()

        Body = self.ScriptDictionary["window"]
        self.CheckKeyList("window", Body, self.BODY_KEY_LIST)

        window.ClearDictionary()
        self.InsertFunction = window.InsertChild

        window.SetPosition(int(Body["x"]), int(Body["y"]))
        self.__SetRootSize(window, Body)
        self.LoadChildren(window, Body)

    def LoadScriptData(self, window, code):
        self.Clear()

        ui.uiScriptNames.publish(self.ScriptDictionary)
        try:
            exec(code, self.ScriptDictionary)
        finally:
            ui.uiScriptNames.withdraw()

        Body = self.ScriptDictionary["window"]
        self.CheckKeyList("window", Body, self.BODY_KEY_LIST)

        window.ClearDictionary()
        self.InsertFunction = window.InsertChild

        window.SetPosition(int(Body["x"]), int(Body["y"]))
        self.__SetRootSize(window, Body)
        self.LoadChildren(window, Body)

    def __SetRootSize(self, window, Body):
        if ui.localeInfo.IsARABIC():
            w = ui.wndMgr.GetScreenWidth()
            h = ui.wndMgr.GetScreenHeight()
            if "width" in Body:
                w = int(Body["width"])
            if "height" in Body:
                h = int(Body["height"])
            window.SetSize(w, h)
        else:
            window.SetSize(int(Body["width"]), int(Body["height"]))
            if "style" in Body:
                for StyleList in Body["style"]:
                    window.AddFlag(StyleList)

    def LoadChildren(self, parent, dicChildren):
        if ui.localeInfo.IsARABIC():
            parent.AddFlag("rtl")

        if "style" in dicChildren:
            for style in dicChildren["style"]:
                parent.AddFlag(style)

        if "children" not in dicChildren:
            return False

        Index = 0
        ChildrenList = dicChildren["children"]
        parent.Children = list(range(len(ChildrenList)))
        for ElementValue in ChildrenList:
            try:
                Name = ElementValue["name"]
            except KeyError:
                Name = ElementValue["name"] = "NONAME"

            try:
                Type = ElementValue["type"]
            except KeyError:
                Type = ElementValue["type"] = "window"

            if not self.CheckKeyList(Name, ElementValue, self.DEFAULT_KEY_LIST):
                del parent.Children[Index]
                continue

            found = ui._FindLayoutType(Type)
            if found is None:
                ui.dbg.TraceError("Window Type {} not handled. Skipped.".format(Type))
                Index += 1
                continue

            windowClass, loaderName = found
            window = windowClass()
            parent.Children[Index] = window
            window.SetParent(parent)
            getattr(self, loaderName)(window, ElementValue, parent)

            window.SetWindowName(Name)
            if 0 != self.InsertFunction:
                self.InsertFunction(Name, window)

            self.LoadChildren(window, ElementValue)
            Index += 1

    def CheckKeyList(self, name, value, key_list):
        for DataKey in key_list:
            if DataKey not in value:
                print(("Failed to find data key", "[" + name + "/" + DataKey + "]"))
                return False
        return True

    def LoadDefaultData(self, window, value, parentWindow):
        loc_x = int(value["x"])
        loc_y = int(value["y"])
        if "vertical_align" in value:
            vertical_align = value["vertical_align"]
            if "center" == vertical_align:
                window.SetWindowVerticalAlignCenter()
            elif "bottom" == vertical_align:
                window.SetWindowVerticalAlignBottom()

        if parentWindow.IsRTL():
            loc_x = int(value["x"]) + window.GetWidth()
            if "horizontal_align" in value:
                horizontal_align = value["horizontal_align"]
                if "center" == horizontal_align:
                    window.SetWindowHorizontalAlignCenter()
                    loc_x = -int(value["x"])
                elif "right" == horizontal_align:
                    window.SetWindowHorizontalAlignLeft()
                    loc_x = int(value["x"]) - window.GetWidth()
            else:
                window.SetWindowHorizontalAlignRight()

            if "all_align" in value:
                window.SetWindowVerticalAlignCenter()
                window.SetWindowHorizontalAlignCenter()
                loc_x = -int(value["x"])
        else:
            if "horizontal_align" in value:
                horizontal_align = value["horizontal_align"]
                if "center" == horizontal_align:
                    window.SetWindowHorizontalAlignCenter()
                elif "right" == horizontal_align:
                    window.SetWindowHorizontalAlignRight()

        window.SetPosition(loc_x, loc_y)
        window.Show()

    # Windows, buttons and images.

    def LoadElementWindow(self, window, value, parentWindow):
        if not self.CheckKeyList(value["name"], value, self.WINDOW_KEY_LIST):
            return False
        window.SetSize(int(value["width"]), int(value["height"]))
        self.LoadDefaultData(window, value, parentWindow)
        return True

    def LoadElementButton(self, window, value, parentWindow):
        if "width" in value and "height" in value:
            window.SetSize(int(value["width"]), int(value["height"]))

        if "default_image" in value:
            window.SetUpVisual(value["default_image"])
        if "over_image" in value:
            window.SetOverVisual(value["over_image"])
        if "down_image" in value:
            window.SetDownVisual(value["down_image"])
        if "disable_image" in value:
            window.SetDisableVisual(value["disable_image"])

        if "text" in value:
            if "text_height" in value:
                window.SetText(value["text"], value["text_height"])
            elif "text_x" in value:
                window.SetListText(value["text"], value["text_x"], value.get("text_y", None))
            elif "text_y" in value:
                window.SetListTextY(value["text"], value["text_y"])
            else:
                window.SetText(value["text"])

            if "text_color" in value:
                window.SetTextColor(value["text_color"])

        if "tooltip_text" in value:
            if "tooltip_x" in value and "tooltip_y" in value:
                window.SetToolTipText(value["tooltip_text"], int(value["tooltip_x"]), int(value["tooltip_y"]))
            else:
                window.SetToolTipText(value["tooltip_text"])

        if ui.app.ENABLE_AUTO_L2R and "l2r" in value and value["l2r"]:
            window.LeftRightReverse()

        self.LoadDefaultData(window, value, parentWindow)
        return True

    def LoadElementMark(self, window, value, parentWindow):
        self.LoadDefaultData(window, value, parentWindow)
        return True

    def LoadElementImage(self, window, value, parentWindow):
        if not self.CheckKeyList(value["name"], value, self.IMAGE_KEY_LIST):
            return False
        window.LoadImage(value["image"])
        if ui.app.ENABLE_AUTO_L2R and "l2r" in value and value["l2r"]:
            window.LeftRightReverse()
        self.LoadDefaultData(window, value, parentWindow)
        return True

    def LoadElementAniImage(self, window, value, parentWindow):
        if not self.CheckKeyList(value["name"], value, self.ANI_IMAGE_KEY_LIST):
            return False
        if "delay" in value:
            window.SetDelay(value["delay"])
        for image in value["images"]:
            window.AppendImage(image)
        if "width" in value and "height" in value:
            window.SetSize(value["width"], value["height"])
        self.LoadDefaultData(window, value, parentWindow)
        return True

    def LoadElementExpandedImage(self, window, value, parentWindow):
        if not self.CheckKeyList(value["name"], value, self.EXPANDED_IMAGE_KEY_LIST):
            return False
        window.LoadImage(value["image"])
        if "x_origin" in value and "y_origin" in value:
            window.SetOrigin(float(value["x_origin"]), float(value["y_origin"]))
        if "x_scale" in value and "y_scale" in value:
            window.SetScale(float(value["x_scale"]), float(value["y_scale"]))
        if "rect" in value:
            RenderingRect = value["rect"]
            window.SetRenderingRect(RenderingRect[0], RenderingRect[1], RenderingRect[2], RenderingRect[3])
        if "mode" in value:
            if "MODULATE" == value["mode"]:
                window.SetRenderingMode(ui.wndMgr.RENDERING_MODE_MODULATE)
        self.LoadDefaultData(window, value, parentWindow)
        return True

    # Slot windows, grid tables and candidate lists place and show themselves.

    def __SlotBaseColour(self, value):
        if "image_r" in value and "image_g" in value and "image_b" in value and "image_a" in value:
            return (float(value["image_r"]), float(value["image_g"]), float(value["image_b"]),
                    float(value["image_a"]))
        return (1.0, 1.0, 1.0, 1.0)

    def LoadElementSlot(self, window, value, parentWindow):
        if not self.CheckKeyList(value["name"], value, self.SLOT_KEY_LIST):
            return False

        global_x = int(value["x"])
        global_y = int(value["y"])
        global_width = int(value["width"])
        global_height = int(value["height"])
        window.SetPosition(global_x, global_y)
        window.SetSize(global_width, global_height)
        window.Show()

        r, g, b, a = self.__SlotBaseColour(value)

        SLOT_ONE_KEY_LIST = ("index", "x", "y", "width", "height")
        for slot in value["slot"]:
            if self.CheckKeyList(value["name"] + " - one", slot, SLOT_ONE_KEY_LIST):
                ui.wndMgr.AppendSlot(window.hWnd, int(slot["index"]), int(slot["x"]), int(slot["y"]),
                                     int(slot["width"]), int(slot["height"]))

        if "image" in value:
            ui.wndMgr.SetSlotBaseImage(window.hWnd, value["image"], r, g, b, a)
        return True

    def LoadElementCandidateList(self, window, value, parentWindow):
        if not self.CheckKeyList(value["name"], value, self.CANDIDATE_LIST_KEY_LIST):
            return False
        window.SetPosition(int(value["x"]), int(value["y"]))
        window.SetItemSize(int(value["item_xsize"]), int(value["item_ysize"]))
        window.SetItemStep(int(value["item_step"]))
        window.Show()
        return True

    def LoadElementGridTable(self, window, value, parentWindow):
        if not self.CheckKeyList(value["name"], value, self.GRID_TABLE_KEY_LIST):
            return False

        xBlank = 0
        yBlank = 0
        if "x_blank" in value:
            xBlank = int(value["x_blank"])
        if "y_blank" in value:
            yBlank = int(value["y_blank"])

        if not ui.localeInfo.IsARABIC():
            window.SetPosition(int(value["x"]), int(value["y"]))

        window.ArrangeSlot(int(value["start_index"]), int(value["x_count"]), int(value["y_count"]),
                           int(value["x_step"]), int(value["y_step"]), xBlank, yBlank)

        if "image" in value:
            r, g, b, a = self.__SlotBaseColour(value)
            ui.wndMgr.SetSlotBaseImage(window.hWnd, value["image"], r, g, b, a)

        if "style" in value:
            if "select" == value["style"]:
                ui.wndMgr.SetSlotStyle(window.hWnd, ui.wndMgr.SLOT_STYLE_SELECT)

        if ui.localeInfo.IsARABIC():
            self.LoadDefaultData(window, value, parentWindow)
        else:
            window.Show()
        return True

    # Text lines and edit lines.

    def LoadElementText(self, window, value, parentWindow):
        if "fontsize" in value:
            fontSize = value["fontsize"]
            if "MEDIUM" == fontSize:
                window.SetFontName(ui.localeInfo.UI_DEF_FONT_MEDIUM)
            elif "LARGE" == fontSize:
                window.SetFontName(ui.localeInfo.UI_DEF_FONT_LARGE)
        elif "fontname" in value:
            window.SetFontName(value["fontname"])

        if "text_horizontal_align" in value:
            align = value["text_horizontal_align"]
            if "left" == align:
                window.SetHorizontalAlignLeft()
            elif "center" == align:
                window.SetHorizontalAlignCenter()
            elif "right" == align:
                window.SetHorizontalAlignRight()

        if "text_vertical_align" in value:
            align = value["text_vertical_align"]
            if "top" == align:
                window.SetVerticalAlignTop()
            elif "center" == align:
                window.SetVerticalAlignCenter()
            elif "bottom" == align:
                window.SetVerticalAlignBottom()

        if "all_align" in value:
            window.SetHorizontalAlignCenter()
            window.SetVerticalAlignCenter()
            window.SetWindowHorizontalAlignCenter()
            window.SetWindowVerticalAlignCenter()

        if "r" in value and "g" in value and "b" in value:
            window.SetFontColor(float(value["r"]), float(value["g"]), float(value["b"]))
        elif "color" in value:
            window.SetPackedFontColor(value["color"])
        else:
            window.SetFontColor(0.8549, 0.8549, 0.8549)

        if "outline" in value and value["outline"]:
            window.SetOutline()

        if "text" in value:
            window.SetText(value["text"])

        self.LoadDefaultData(window, value, parentWindow)
        return True

    def LoadElementEditLine(self, window, value, parentWindow):
        if not self.CheckKeyList(value["name"], value, self.EDIT_LINE_KEY_LIST):
            return False

        if "secret_flag" in value:
            window.SetSecret(value["secret_flag"])
        if "with_codepage" in value and value["with_codepage"]:
            window.bCodePage = True
        if "only_number" in value and value["only_number"]:
            window.SetNumberMode()
        if "enable_codepage" in value:
            window.SetIMEFlag(value["enable_codepage"])
        if "enable_ime" in value:
            window.SetIMEFlag(value["enable_ime"])
        if "limit_width" in value:
            window.SetLimitWidth(value["limit_width"])
        if "info_msg" in value:
            window.SetInfoMessage(value["info_msg"])
        if "multi_line" in value and value["multi_line"]:
            window.SetMultiLine()

        window.SetMax(int(value["input_limit"]))
        window.SetSize(int(value["width"]), int(value["height"]))
        self.LoadElementText(window, value, parentWindow)
        return True

    # Boards, bars and lines.

    def LoadElementTitleBar(self, window, value, parentWindow):
        if False == self.CheckKeyList(value["name"], value, self.TITLE_BAR_KEY_LIST):
            return False
        window.MakeTitleBar(int(value["width"]), value.get("color", "red"))
        self.LoadDefaultData(window, value, parentWindow)
        return True

    def LoadElementHorizontalBar(self, window, value, parentWindow):
        if False == self.CheckKeyList(value["name"], value, self.HORIZONTAL_BAR_KEY_LIST):
            return False
        window.Create(int(value["width"]))
        self.LoadDefaultData(window, value, parentWindow)
        return True

    def LoadElementBoard(self, window, value, parentWindow):
        if False == self.CheckKeyList(value["name"], value, self.BOARD_KEY_LIST):
            return False
        window.SetSize(int(value["width"]), int(value["height"]))
        self.LoadDefaultData(window, value, parentWindow)
        return True

    def LoadElementBoardWithTitleBar(self, window, value, parentWindow):
        if False == self.CheckKeyList(value["name"], value, self.BOARD_WITH_TITLEBAR_KEY_LIST):
            return False
        window.SetSize(int(value["width"]), int(value["height"]))
        window.SetTitleName(value["title"])
        self.LoadDefaultData(window, value, parentWindow)
        return True

    def LoadElementThinBoard(self, window, value, parentWindow):
        if False == self.CheckKeyList(value["name"], value, self.BOARD_KEY_LIST):
            return False
        window.SetSize(int(value["width"]), int(value["height"]))
        self.LoadDefaultData(window, value, parentWindow)
        return True

    def __LoadColouredShape(self, window, value, parentWindow, keyList):
        if False == self.CheckKeyList(value["name"], value, keyList):
            return False
        if "color" in value:
            window.SetColor(value["color"])
        window.SetSize(int(value["width"]), int(value["height"]))
        self.LoadDefaultData(window, value, parentWindow)
        return True

    def LoadElementBox(self, window, value, parentWindow):
        return self.__LoadColouredShape(window, value, parentWindow, self.BOX_KEY_LIST)

    def LoadElementBar(self, window, value, parentWindow):
        return self.__LoadColouredShape(window, value, parentWindow, self.BAR_KEY_LIST)

    def LoadElementLine(self, window, value, parentWindow):
        return self.__LoadColouredShape(window, value, parentWindow, self.LINE_KEY_LIST)

    def LoadElementSlotBar(self, window, value, parentWindow):
        if False == self.CheckKeyList(value["name"], value, self.SLOTBAR_KEY_LIST):
            return False
        window.SetSize(int(value["width"]), int(value["height"]))
        self.LoadDefaultData(window, value, parentWindow)
        return True

    def LoadElementGauge(self, window, value, parentWindow):
        if False == self.CheckKeyList(value["name"], value, self.GAUGE_KEY_LIST):
            return False
        window.MakeGauge(value["width"], value["color"])
        self.LoadDefaultData(window, value, parentWindow)
        return True

    if ui.app.ENABLE_UI_CIRCLE:
        def LoadElementCircle(self, window, value, parentWindow):
            if False == self.CheckKeyList(value["name"], value, self.CIRCLE_KEY_LIST):
                return False
            window.SetSize(value["width"], value["height"])
            self.LoadDefaultData(window, value, parentWindow)
            if "color" in value:
                window.SetColor(value["color"])
            return True

    # Scroll bars, sliders, list boxes and check boxes.

    def LoadElementScrollBar(self, window, value, parentWindow):
        if False == self.CheckKeyList(value["name"], value, self.SCROLLBAR_KEY_LIST):
            return False
        window.SetScrollBarSize(value["size"])
        self.LoadDefaultData(window, value, parentWindow)
        return True

    def LoadElementSliderBar(self, window, value, parentWindow):
        self.LoadDefaultData(window, value, parentWindow)
        return True

    def LoadElementListBox(self, window, value, parentWindow):
        if False == self.CheckKeyList(value["name"], value, self.LIST_BOX_KEY_LIST):
            return False
        if "item_align" in value:
            window.SetTextCenterAlign(value["item_align"])
        window.SetSize(value["width"], value["height"])
        self.LoadDefaultData(window, value, parentWindow)
        return True

    def LoadElementListBox2(self, window, value, parentWindow):
        if False == self.CheckKeyList(value["name"], value, self.LIST_BOX_KEY_LIST):
            return False
        window.SetRowCount(value.get("row_count", 10))
        window.SetSize(value["width"], value["height"])
        self.LoadDefaultData(window, value, parentWindow)
        if "item_align" in value:
            window.SetTextCenterAlign(value["item_align"])
        return True

    def LoadElementListBoxEx(self, window, value, parentWindow):
        if False == self.CheckKeyList(value["name"], value, self.LIST_BOX_KEY_LIST):
            return False
        window.SetSize(value["width"], value["height"])
        self.LoadDefaultData(window, value, parentWindow)
        if "itemsize_x" in value and "itemsize_y" in value:
            window.SetItemSize(int(value["itemsize_x"]), int(value["itemsize_y"]))
        if "itemstep" in value:
            window.SetItemStep(int(value["itemstep"]))
        if "viewcount" in value:
            window.SetViewItemCount(int(value["viewcount"]))
        return True

    def LoadElementCheckBox(self, window, value, parentWindow):
        if "text" in value:
            window.SetTextInfo(value["text"])
        self.LoadDefaultData(window, value, parentWindow)
        return True
