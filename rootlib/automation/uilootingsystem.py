"""The loot filter window: a scrolled list of item topics, each with an on/off button, check
options and level ranges, whose choice is kept per character in a settings file under the
client's data folder and handed to the engine as JSON text."""
import builtins
import json
import os
from weakref import proxy

import app
import chat
import chr
import dbg
import exception
import item
import player
import ui
import uiCommon
import uiScriptLocale
import uiToolTip
import wndMgr
import _py2compat

SCROLL_STEP = 0.066
DEFAULT_ONOFF = True
REFINE_MIN = 0
REFINE_MAX = 200
WEARING_LEVEL_MIN = 0
WEARING_LEVEL_MAX = 120
LOOTING_SYSTEM_IMG_PATH = "d:/quor vuva/ui/game/looting/"
# A settings file is a few kilobytes; a larger one is not ours and is not read.
_SETTINGS_FILE_MAX_BYTES = 256 * 1024

_RANGE_MEMBERS = {"refine": ("refine_min", "refine_max"), "wearing_level": ("wearing_level_min", "wearing_level_max")}


def _JobOptions(category, public=False):
    category.AddOption(uiScriptLocale.LOOTING_SYSTEM_CATEGORY_JOB_WARRIOR, "warrior")
    category.AddOption(uiScriptLocale.LOOTING_SYSTEM_CATEGORY_JOB_SURA, "sura")
    category.AddOption(uiScriptLocale.LOOTING_SYSTEM_CATEGORY_JOB_ASSASSIN, "assassin")
    category.AddOption(uiScriptLocale.LOOTING_SYSTEM_CATEGORY_JOB_SHAMAN, "shaman")
    if app.ENABLE_WOLFMAN_CHARACTER:
        category.AddOption(uiScriptLocale.LOOTING_SYSTEM_CATEGORY_JOB_WOLFMAN, "wolfman")
    if public:
        category.AddOption(uiScriptLocale.LOOTING_SYSTEM_CATEGORY_JOB_PUBLIC, "public")


# Topic key, title, tooltip, category title, option keys (None for the job set), whether it has
# the two level ranges. Labels are the names of interface texts, looked up when built.
_CATALOGUE = (
    ("weapon", "LOOTING_SYSTEM_WEAPON", "LOOTING_SYSTEM_QUESTION_WEAPON", "LOOTING_SYSTEM_CATEGORY_JOB", None, True),
    ("armor", "LOOTING_SYSTEM_ARMOR", "LOOTING_SYSTEM_QUESTION_ARMOR", "LOOTING_SYSTEM_CATEGORY_JOB", None, True),
    ("head", "LOOTING_SYSTEM_HEAD", "LOOTING_SYSTEM_QUESTION_HEAD", "LOOTING_SYSTEM_CATEGORY_JOB", None, True),
    ("common", "LOOTING_SYSTEM_COMMON", "LOOTING_SYSTEM_QUESTION_COMMON", "LOOTING_SYSTEM_CATEGORY_COMMON",
     ("foots", "belt", "wrist", "neck", "ear", "shield", "glove", "pendant", "rod", "pick"), True),
    ("costume", "LOOTING_SYSTEM_COSTUME", "LOOTING_SYSTEM_QUESTION_COSTUME", "LOOTING_SYSTEM_CATEGORY_COSTUME",
     ("weapon", "armor", "hair", "acce", "aura", "etc"), False),
    ("ds", "LOOTING_SYSTEM_DS", "LOOTING_SYSTEM_QUESTION_DS", "LOOTING_SYSTEM_CATEGORY_DS", ("ds", "etc"), False),
    ("unique", "LOOTING_SYSTEM_UNIQUE", "LOOTING_SYSTEM_QUESTION_UNIQUE", "LOOTING_SYSTEM_CATEGORY_UNIQUE",
     ("ability", "etc"), False),
    ("refine", "LOOTING_SYSTEM_REFINE", "LOOTING_SYSTEM_QUESTION_REFINE", "LOOTING_SYSTEM_CATEGORY_REFINE",
     ("material", "stone", "etc"), False),
    ("potion", "LOOTING_SYSTEM_POTION", "LOOTING_SYSTEM_QUESTION_POTION", "LOOTING_SYSTEM_CATEGORY_POTION",
     ("ability", "hairdye", "etc"), False),
    ("fish_mining", "LOOTING_SYSTEM_FISH_MINING", "LOOTING_SYSTEM_QUESTION_FISH_MINING",
     "LOOTING_SYSTEM_CATEGORY_FISH_MINING", ("food", "stone", "etc"), False),
    ("mount_pet", "LOOTING_SYSTEM_CATEGORY_MOUNT_PET_MOUNT", "LOOTING_SYSTEM_QUESTION_MOUNT_PET",
     "LOOTING_SYSTEM_CATEGORY_MOUNT_PET", ("charged_pet", "mount", "free_pet", "egg"), False),
    ("skill_book", "LOOTING_SYSTEM_SKILL_BOOK", "LOOTING_SYSTEM_QUESTION_SKILL_BOOK", "LOOTING_SYSTEM_CATEGORY_JOB",
     "public", False),
    ("etc", "LOOTING_SYSTEM_ETC", "LOOTING_SYSTEM_QUESTION_ETC", "LOOTING_SYSTEM_CATEGORY_ETC",
     ("giftbox", "matrimony", "seal", "party", "polymorph", "recipe", "weapon_arrow", "etc"), False),
    ("event", "LOOTING_SYSTEM_EVENT", "LOOTING_SYSTEM_QUESTION_EVENT", None, (), False),
)


def _Text(key):
    return getattr(uiScriptLocale, key)


def _OptionLabel(topicKey, optionKey):
    return _Text("LOOTING_SYSTEM_CATEGORY_%s_%s" % (topicKey.upper(), optionKey.upper()))


def _IsPlainName(name):
    """A character name that can be a file of its own in the settings folder: no folder step,
    no hidden or dot name, no control character."""
    if not isinstance(name, str) or not name or name.startswith("."):
        return False
    if "/" in name or "\\" in name or ":" in name:
        return False
    return all(ord(letter) >= 32 and ord(letter) != 127 for letter in name)


def _CheckedRecord(record):
    """The loaded record when it has the settings file's shape; ValueError otherwise, which
    the load answers like unreadable content."""
    if not isinstance(record, dict):
        raise ValueError("the loot filter settings are not an object")
    for key, topic in record.items():
        if not isinstance(topic, dict) or "onoff" not in topic:
            raise ValueError("the loot filter topic %r is no topic record" % (key,))
        if "select" in topic and not isinstance(topic["select"], dict):
            raise ValueError("the loot filter topic %r has no option map" % (key,))
        for members in _RANGE_MEMBERS.values():
            for member in members:
                value = topic.get(member, 0)
                if isinstance(value, bool) or not isinstance(value, int):
                    raise ValueError("the loot filter topic %r has a bad %s" % (key, member))
    return record


class LootingSystem(ui.ScriptWindow):

    def __init__(self):
        ui.ScriptWindow.__init__(self)
        self.isLoaded = False
        self.topic_dict = []
        self.scroll_bar = None
        self.mask_window = None
        self.filter_dict = {}
        self.close_question_dialog = None
        self.init_question_dialog = None
        self.save_question_dialog = None
        if app.ENABLE_PREMIUM_LOOT_FILTER:
            self.message_bg = None
            self.message_text = None
        self.__LoadWindow()

    def __del__(self):
        ui.ScriptWindow.__del__(self)
        self.topic_dict = []
        self.scroll_bar = None
        self.mask_window = None
        self.filter_dict = {}
        self.close_question_dialog = None
        self.init_question_dialog = None
        self.save_question_dialog = None
        if app.ENABLE_PREMIUM_LOOT_FILTER:
            self.message_bg = None
            self.message_text = None

    def __LoadWindow(self):
        if self.isLoaded:
            return
        self.isLoaded = True

        try:
            ui.PythonScriptLoader().LoadScriptFile(self, "UIScript/LootingSystem.py")
        except BaseException:
            exception.Abort("LootingSystem.__LoadWindow.LoadScript")
        steps = ((self.__BindObject, "LootingSystem.__LoadWindow.__BindObject"),
                 (self.__BindEvent, "LootingSystem.__LoadWindow.__BindEvent"),
                 (self.__CreateObject, "LootingSystem.__LoadWindow.__CreateObject"),
                 (self.__LoadSettings, "LootingSystem.__LoadWindow.__LoadSettings"))
        for step, title in steps:
            try:
                step()
            except BaseException:
                exception.Abort(title)

    def __BindObject(self):
        if app.ENABLE_PREMIUM_LOOT_FILTER:
            self.board = self.GetChild("board")
        self.scroll_bar = self.GetChild("scroll_bar")
        self.mask_window = self.GetChild("object_area_window")
        self.init_button = self.GetChild("init_button")
        self.save_button = self.GetChild("save_button")

    def __BindEvent(self):
        self.GetChild("board").SetCloseEvent(ui.__mem_func__(self.Close))
        self.scroll_bar.SetScrollEvent(ui.__mem_func__(self.__ScrollEvent))
        self.scroll_bar.SetScrollStep(SCROLL_STEP)

    def __CreateObject(self):
        for (key, title, tooltip, categoryTitle, options, ranged) in _CATALOGUE:
            topic = Topic(self.mask_window, _Text(title), _Text(tooltip), key)
            if categoryTitle is not None:
                category = Category(self.mask_window, _Text(categoryTitle))
                if options is None or options == "public":
                    _JobOptions(category, public=options == "public")
                else:
                    for option in options:
                        category.AddOption(_OptionLabel(key, option), option)
                if ranged:
                    category.AddRange(self, uiScriptLocale.LOOTING_SYSTEM_REFINE, REFINE_MIN, REFINE_MAX, "refine")
                    category.AddRange(self, uiScriptLocale.LOOTING_SYSTEM_WEARING_LEVEL, WEARING_LEVEL_MIN,
                                      WEARING_LEVEL_MAX, "wearing_level")
                topic.AddCategory(category)
            self.topic_dict.append(topic)

        positionY = 0
        height = 0
        for topic in self.topic_dict:
            topic.Arrange(0, positionY)
            positionY = topic.GetPositionY()
            height += topic.GetHeight()
        self.scroll_value = height

        if self.init_button:
            self.init_button.SetEvent(ui.__mem_func__(self.__OnClickInitButton))
        if self.save_button:
            self.save_button.SetEvent(ui.__mem_func__(self.__OnClickSaveButton))

        if app.ENABLE_PREMIUM_LOOT_FILTER:
            self.board.SetSize(self.board.GetWidth(), self.board.GetHeight() + 30)
            messageBg = ui.ImageBox()
            messageBg.SetParent(self.board)
            messageBg.LoadImage(LOOTING_SYSTEM_IMG_PATH + "message_bg.sub")
            messageBg.AddFlag("not_pick")
            messageBg.SetSize(280, 18)
            messageBg.SetWindowHorizontalAlignCenter()
            messageBg.SetWindowVerticalAlignBottom()
            messageBg.SetPosition(0, 35)
            messageBg.Show()
            self.message_bg = messageBg
            messageText = ui.TextLine()
            messageText.SetParent(self.message_bg)
            messageText.SetPosition(0, 2)
            messageText.SetText(uiScriptLocale.LOOTING_SYSTEM_MESSAGE_ENABLE_VOUCHER)
            messageText.SetWindowHorizontalAlignCenter()
            messageText.SetHorizontalAlignCenter()
            messageText.Show()
            self.message_text = messageText

    def __ScrollEvent(self):
        self.EditLineKillFocusAll()
        pos = int(self.scroll_bar.GetPos() * self.scroll_value)
        for topic in self.topic_dict:
            topic.UpdatePosition(pos)

    def EditLineKillFocusAll(self):
        for topic in self.topic_dict:
            for category in topic.category_list:
                for filterRange in category.range_list:
                    filterRange.EditLineKillFocusAll()

    def OnPressEscapeKey(self):
        self.Hide()
        return True

    def Open(self):
        if self.IsShow():
            return
        self.__LoadSettings()
        self.Show()
        self.SetTop()
        if app.__KW_MOUSE_WHEEL_TOP_WINDOW__:
            wndMgr.SetWheelTopWindow(self.hWnd)
        if app.ENABLE_PREMIUM_LOOT_FILTER:
            self.__RefreshMessageText()

    def Close(self):
        self.__OpenCloseQuestionDialog()
        self.EditLineKillFocusAll()

    # --- Settings -----------------------------------------------------------------------------

    def __GetFile(self):
        """The settings file's path relative to the working folder. A name that cannot be a
        plain file of the settings folder, or a folder that leads out of the client's data
        folder, is refused with OSError."""
        folder = os.path.join(os.getcwd(), "data", "looting")
        try:
            if not os.path.isdir(folder):
                os.makedirs(folder)
        except OSError as error:
            # Reading can still go on without the folder; a save then fails with its own line.
            dbg.TraceError("LootingSystem: the settings folder cannot be made: %s" % (error,))
        name = player.GetName()
        if not _IsPlainName(name):
            dbg.TraceError("LootingSystem: the character name %r is no settings file name" % (name,))
            raise OSError("the character name is no settings file name")
        path = "data" + "/" + "looting" + "/" + name
        if _py2compat.path_inside(os.path.join(os.getcwd(), "data"), "looting") is None:
            dbg.TraceError("LootingSystem: the settings folder leads out of the data folder")
            raise OSError("the settings folder leads out of the data folder")
        return path

    def __ReadFile(self, path):
        diskOpen = getattr(builtins, "old_open", open)
        with diskOpen(path, "rb") as settingsFile:
            content = settingsFile.read(_SETTINGS_FILE_MAX_BYTES + 1)
        if len(content) > _SETTINGS_FILE_MAX_BYTES:
            dbg.TraceError("LootingSystem: the settings file %s is larger than %d bytes"
                           % (path, _SETTINGS_FILE_MAX_BYTES))
            raise ValueError("the settings file is too large")
        return _CheckedRecord(json.loads(content))

    def __LoadSettings(self):
        item.SaveLootingSettings("{}")
        try:
            path = self.__GetFile()
            if os.path.isfile(path):
                self.filter_dict = self.__ReadFile(path)
                item.SaveLootingSettings(json.dumps(self.filter_dict))
        except (AttributeError, OSError, EOFError, ValueError) as error:
            dbg.TraceError("LootingSystem: the settings are not read, the defaults stand: %s" % (error,))
            self.__InitTopic()
            return

        for topic in self.topic_dict:
            record = self.filter_dict.get(topic.GetKey())
            if record is None:
                continue
            topic.SetState(record["onoff"])
            for category in topic.GetCategory():
                if "select" in record:
                    for option in category.GetOptions():
                        if option.GetKey() in record["select"]:
                            option.SetChecked(record["select"][option.GetKey()])
                for filterRange in category.GetRanges():
                    members = _RANGE_MEMBERS.get(filterRange.GetKey())
                    if members is None:
                        continue
                    filterRange.SetMinValue(record.get(members[0], filterRange.min))
                    filterRange.SetMaxValue(record.get(members[1], filterRange.max))

    def __InitTopic(self):
        for topic in self.topic_dict:
            topic.SetState(DEFAULT_ONOFF)
            for category in topic.GetCategory():
                for option in category.GetOptions():
                    option.SetChecked(DEFAULT_ONOFF)
                for filterRange in category.GetRanges():
                    filterRange.SetMinValue(filterRange.min)
                    filterRange.SetMaxValue(filterRange.max)

    def __GetData(self):
        self.filter_dict.clear()
        for topic in self.topic_dict:
            record = self.filter_dict.setdefault(topic.GetKey(), {})
            record["onoff"] = topic.GetState()
            for category in topic.GetCategory():
                for option in category.GetOptions():
                    record.setdefault("select", {})[option.GetKey()] = option.IsChecked()
                for filterRange in category.GetRanges():
                    members = _RANGE_MEMBERS.get(filterRange.GetKey())
                    if members is None:
                        continue
                    low = filterRange.GetMinValue()
                    high = filterRange.GetMaxValue()
                    if not low > filterRange.min:
                        low = filterRange.min
                    if not high < filterRange.max:
                        high = filterRange.max
                    if high < low:
                        low = high
                    if not high > low:
                        high = low
                    record[members[0]] = low
                    record[members[1]] = high
                    filterRange.SetMinValue(low)
                    filterRange.SetMaxValue(high)
        return self.filter_dict

    def __SaveFile(self):
        record = self.__GetData()
        path = self.__GetFile()
        # Written beside the file and renamed over it, so a failed write keeps the old
        # settings; no character name starts with a dot, so the temporary name is nobody's.
        temporary = os.path.join(os.path.dirname(path), "." + os.path.basename(path) + ".saving")
        _py2compat.replace_file(path, json.dumps(record, indent=4), temporary)
        item.SaveLootingSettings(json.dumps(record))

    # --- Questions ----------------------------------------------------------------------------

    def __Question(self, text, accept, cancel):
        dialog = uiCommon.QuestionDialog()
        dialog.SetText(text)
        dialog.SetAcceptEvent(ui.__mem_func__(accept))
        dialog.SetCancelEvent(ui.__mem_func__(cancel))
        dialog.Open()
        return dialog

    def __RaiseOpenQuestion(self, *dialogs):
        for dialog in dialogs:
            if dialog:
                dialog.SetTop()
                return True
        return False

    def __OnClickInitButton(self):
        if self.__RaiseOpenQuestion(self.close_question_dialog, self.save_question_dialog):
            return
        self.init_question_dialog = self.__Question(uiScriptLocale.LOOTING_SYSTEM_INIT_QUESTION_DIALOG_TITLE,
                                                    self.__InitAccept, self.__InitCancel)

    def __InitAccept(self):
        if not self.init_question_dialog:
            return
        self.__InitTopic()
        self.__InitCancel()

    def __InitCancel(self):
        self.init_question_dialog.Close()
        self.init_question_dialog = None

    def __OnClickSaveButton(self):
        if self.__RaiseOpenQuestion(self.init_question_dialog, self.close_question_dialog):
            return
        if app.ENABLE_PREMIUM_LOOT_FILTER:
            if not player.CheckAffect(chr.NEW_AFFECT_LOOTING_SYSTEM, 0):
                chat.AppendChat(chat.CHAT_TYPE_INFO, uiScriptLocale.LOOTING_SYSTEM_MESSAGE_ENABLE_VOUCHER)
                return
        self.save_question_dialog = self.__Question(uiScriptLocale.LOOTING_SYSTEM_EXIT_WITH_SAVING,
                                                    self.__SaveAccept, self.__SaveCancel)

    def __SaveAccept(self):
        if not self.save_question_dialog:
            return
        self.__SaveCancel()
        self.__SaveFile()
        self.Hide()

    def __SaveCancel(self):
        self.save_question_dialog.Close()
        self.save_question_dialog = None

    def __OpenCloseQuestionDialog(self):
        if self.__RaiseOpenQuestion(self.init_question_dialog, self.save_question_dialog):
            return
        self.close_question_dialog = self.__Question(uiScriptLocale.LOOTING_SYSTEM_EXIT_WITHOUT_SAVING,
                                                     self.__CloseAccept, self.__CloseCancel)

    def __CloseAccept(self):
        if not self.close_question_dialog:
            return
        self.__CloseCancel()
        self.Hide()

    def __CloseCancel(self):
        self.close_question_dialog.Close()
        self.close_question_dialog = None

    if app.ENABLE_PREMIUM_LOOT_FILTER:
        def __RefreshMessageText(self):
            if not player.CheckAffect(chr.NEW_AFFECT_LOOTING_SYSTEM, 0):
                self.message_text.SetText(uiScriptLocale.LOOTING_SYSTEM_MESSAGE_ENABLE_VOUCHER)
            else:
                self.message_text.SetText(uiScriptLocale.LOOTING_SYSTEM_MESSAGE_POSSIBLE_ITEM_PICKUP)

    # --- Wheel --------------------------------------------------------------------------------

    def OnMouseWheel(self, length):
        if not self.scroll_bar:
            return False
        if length > 0:
            self.scroll_bar.OnUp()
        else:
            self.scroll_bar.OnDown()
        return True

    if app.__KW_MOUSE_WHEEL_TOP_WINDOW__:
        def OnMouseWheelButtonUp(self):
            if not self.scroll_bar:
                return False
            self.scroll_bar.OnUp()
            return True

        def OnMouseWheelButtonDown(self):
            if not self.scroll_bar:
                return False
            self.scroll_bar.OnDown()
            return True


def _Centre(textLine, image, text):
    textLine.SetParent(image)
    textLine.SetPosition(image.GetWidth() // 2, image.GetHeight() // 2)
    textLine.SetVerticalAlignCenter()
    textLine.SetHorizontalAlignCenter()
    textLine.SetText(text)
    textLine.Show()


class Range(object):
    RANGE_HEIGHT = 16

    def __init__(self, root_parent, parent, title, min, max, key):
        self.x = 0
        self.y = 0
        self.height = self.RANGE_HEIGHT
        self.min = min
        self.max = max
        self.key = key

        self.desc_title = ui.ImageBox()
        self.desc_title.SetParent(parent)
        self.desc_title.AddFlag("not_pick")
        self.desc_title.LoadImage(LOOTING_SYSTEM_IMG_PATH + "sub_topic_title_bg.sub")
        self.desc_title.Show()
        self.desc_title_text = ui.TextLine()
        _Centre(self.desc_title_text, self.desc_title, title)

        self.range_img = ui.ImageBox()
        self.range_img.SetParent(parent)
        self.range_img.AddFlag("not_pick")
        self.range_img.LoadImage(LOOTING_SYSTEM_IMG_PATH + "range_value_bg.sub")
        self.range_img.Show()

        self.range_min_value = self.__EditLine(root_parent, 2, min)
        self.range_max_value = self.__EditLine(root_parent, 50, max)
        for editLine in (self.range_min_value, self.range_max_value):
            editLine.SetReturnEvent(ui.__mem_func__(self.EditLineKillFocus))
            editLine.SetTabEvent(ui.__mem_func__(self.EditLineKillFocus))

        if app.__KW_CLIP_MASK__:
            for widget in (self.desc_title, self.range_img, self.range_min_value, self.range_max_value):
                widget.SetClippingMaskWindow(parent)

    def __EditLine(self, root_parent, x, value):
        editLine = ui.EditLine()
        editLine.SetParent(self.range_img)
        editLine.SetPosition(x, 3)
        editLine.SetSize(36, 15)
        editLine.SetNumberMode()
        editLine.SetMax(3)
        editLine.SetText(str(value))
        editLine.SetEscapeEvent(ui.__mem_func__(root_parent.Close))
        editLine.KillFocus()
        editLine.Show()
        return editLine

    def __del__(self):
        self.desc_title = None
        self.desc_title_text = None
        self.range_img = None
        self.range_min_value = None
        self.range_max_value = None

    def UpdatePosition(self, pos):
        self.desc_title.SetPosition(self.x, self.y - pos)
        self.range_img.SetPosition(self.x + 140, self.y - pos - 1)

    def Arrange(self, pos_x, pos_y):
        self.x = pos_x
        self.y = pos_y
        self.desc_title.SetPosition(self.x, self.y)
        self.range_img.SetPosition(self.x + 140, self.y - 1)

    def EditLineKillFocus(self):
        min_range_val = 0
        max_range_val = 0
        try:
            min_range_val = int(self.range_min_value.GetText())
            max_range_val = int(self.range_max_value.GetText())
            min_range_val = max(min_range_val, self.min)
            max_range_val = min(max_range_val, self.max)
        except Exception:
            min_range_val = self.min
            max_range_val = self.max
        min_range_val = min(min_range_val, max_range_val)
        self.range_min_value.SetText(str(min_range_val))
        self.range_max_value.SetText(str(max_range_val))
        if self.range_min_value.IsFocus():
            self.range_min_value.KillFocus()
        elif self.range_max_value.IsFocus():
            self.range_max_value.KillFocus()

    def __Value(self, editLine, bound):
        text = editLine.GetText()
        if not text:
            return bound
        return int(text)

    def GetMinValue(self):
        return self.__Value(self.range_min_value, self.min)

    def GetMaxValue(self):
        return self.__Value(self.range_max_value, self.max)

    def SetMinValue(self, value):
        self.range_min_value.SetText(str(value))

    def SetMaxValue(self, value):
        self.range_max_value.SetText(str(value))

    def GetKey(self):
        return self.key

    def EditLineKillFocusAll(self):
        self.EditLineKillFocus()
        self.range_min_value.KillFocus()
        self.range_max_value.KillFocus()

    def GetHeight(self):
        return self.height


class Option(object):
    OPTION_HEIGHT = 16

    def __init__(self, parent, title, key):
        self.x = 0
        self.y = 0
        self.height = self.OPTION_HEIGHT

        self.option_title = ui.Button()
        self.option_title.SetParent(parent)
        self.option_title.SetEvent(ui.__mem_func__(self.__ToggleChecked))
        self.option_title.SetUpVisual(LOOTING_SYSTEM_IMG_PATH + "select_sub_title_bg.sub")
        self.option_title.SetOverVisual(LOOTING_SYSTEM_IMG_PATH + "select_sub_title_bg.sub")
        self.option_title.SetDownVisual(LOOTING_SYSTEM_IMG_PATH + "select_sub_title_bg.sub")
        self.option_title.SetText(title)
        self.option_title.Show()

        self.option_btn = ui.ImageBox()
        self.option_btn.SetParent(self.option_title)
        self.option_btn.AddFlag("not_pick")
        self.option_btn.SetPosition(105, 1)
        self.option_btn.Show()

        self.SetChecked(True)
        self.SetKey(key)

        if app.__KW_CLIP_MASK__:
            self.option_title.SetClippingMaskWindow(parent)

    def __del__(self):
        self.option_title = None
        self.option_btn = None

    def GetKey(self):
        return self.key

    def SetKey(self, key):
        self.key = key

    def SetChecked(self, is_checked):
        self.is_checked = is_checked
        if is_checked:
            self.option_btn.LoadImage(LOOTING_SYSTEM_IMG_PATH + "check_box.sub")
        else:
            self.option_btn.LoadImage(LOOTING_SYSTEM_IMG_PATH + "uncheck_box.sub")

    def __ToggleChecked(self):
        self.SetChecked(not self.is_checked)

    def IsChecked(self):
        return self.is_checked

    def UpdatePosition(self, pos):
        self.option_title.SetPosition(self.x, self.y - pos)

    def Arrange(self, pos_x, pos_y):
        self.x = pos_x
        self.y = pos_y
        self.option_title.SetPosition(self.x, self.y)

    def GetHeight(self):
        return self.height


class Category(object):
    TITLE_HEIGHT = 16

    def __init__(self, parent, title):
        self.parent = proxy(parent)
        self.x = 0
        self.y = 0
        self.max_y = 0
        self.height = self.TITLE_HEIGHT
        self.option_list = []
        self.range_list = []

        self.title = ui.ImageBox()
        self.title.SetParent(parent)
        self.title.AddFlag("not_pick")
        self.title.LoadImage(LOOTING_SYSTEM_IMG_PATH + "select_title_bg.sub")
        self.title.Show()
        self.title_text = ui.TextLine()
        _Centre(self.title_text, self.title, title)

        if app.__KW_CLIP_MASK__:
            self.title.SetClippingMaskWindow(parent)

    def __del__(self):
        self.option_list = []
        self.range_list = []
        self.title = None
        self.title_text = None

    def AddOption(self, title, key):
        self.option_list.append(Option(self.parent, title, key))

    def AddRange(self, root_parent, title, min, max, key=""):
        self.range_list.append(Range(root_parent, self.parent, title, min, max, key))

    def GetOptions(self):
        return self.option_list

    def GetRanges(self):
        return self.range_list

    def GetPositionMaxY(self):
        return self.max_y

    def Arrange(self, pos_x, pos_y):
        self.x = pos_x + 4
        self.y = pos_y
        self.title.SetPosition(self.x, self.y)
        self.max_y = self.y
        for (index, option) in enumerate(self.option_list):
            if index % 2 == 0:
                self.max_y += 18
                option.Arrange(self.x + 6, self.max_y)
            else:
                option.Arrange(self.x + 140, self.max_y)
        if self.range_list:
            self.max_y += 1
        for filterRange in self.range_list:
            self.max_y += 19
            filterRange.Arrange(self.x, self.max_y)

    def UpdatePosition(self, pos):
        self.title.SetPosition(self.x, self.y - pos)
        for option in self.option_list:
            option.UpdatePosition(pos)
        for filterRange in self.range_list:
            filterRange.UpdatePosition(pos)

    def GetHeight(self):
        height = self.height
        for (index, option) in enumerate(self.option_list):
            if index % 2 == 1:
                height += option.GetHeight()
        for filterRange in self.range_list:
            height += filterRange.GetHeight()
        return height


class Topic(object):
    TITLE_HEIGHT = 23

    def __init__(self, parent, title, tooltip_text="", key=""):
        self.parent = proxy(parent)
        self.x = 0
        self.y = 0
        self.height = self.TITLE_HEIGHT
        self.category_list = []
        self.key = key
        self.state = DEFAULT_ONOFF

        self.toolTip = uiToolTip.ToolTip()
        self.toolTip.AutoAppendTextLine(tooltip_text)
        self.toolTip.AlignHorizonalCenter()

        self.title_img = ui.ImageBox()
        self.title_img.SetParent(self.parent)
        self.title_img.AddFlag("not_pick")
        self.title_img.LoadImage(LOOTING_SYSTEM_IMG_PATH + "main_topic_title_bg.sub")
        self.title_img.Show()
        self.title_text = ui.TextLine()
        _Centre(self.title_text, self.title_img, title)

        self.info_btn = ui.ImageBox()
        self.info_btn.SetParent(self.title_img)
        self.info_btn.SetPosition(200, 3)
        self.info_btn.LoadImage("d:/quor vuva/ui/pattern/q_mark_01.tga")
        self.info_btn.SetEvent(ui.__mem_func__(self.EventProgress), "mouse_over_in")
        self.info_btn.SetEvent(ui.__mem_func__(self.EventProgress), "mouse_over_out")
        self.info_btn.Show()

        self.state_btn = ui.ToggleButton()
        self.state_btn.SetParent(self.parent)
        self.state_btn.SetUpVisual("d:/quor vuva/ui/public/small_button_01.sub")
        self.state_btn.SetOverVisual("d:/quor vuva/ui/public/small_button_02.sub")
        self.state_btn.SetDownVisual("d:/quor vuva/ui/public/small_button_03.sub")
        self.state_btn.SetToggleUpEvent(ui.__mem_func__(self.__StateButton), False)
        self.state_btn.SetToggleDownEvent(ui.__mem_func__(self.__StateButton), True)
        self.state_btn.SetText(uiScriptLocale.LOOTING_SYSTEM_ON)
        self.state_btn.Down()
        self.state_btn.Show()

        if app.__KW_CLIP_MASK__:
            self.title_img.SetClippingMaskWindow(self.parent)
            self.state_btn.SetClippingMaskWindow(self.parent)

    def EventProgress(self, event_type):
        if self.toolTip is None:
            return
        if event_type == "mouse_over_out":
            self.toolTip.HideToolTip()
        elif event_type == "mouse_over_in":
            self.toolTip.ShowToolTip()

    def __del__(self):
        self.category_list = []
        self.title_img = None
        self.title_text = None
        self.info_btn = None
        self.state_btn = None
        self.toolTip = None

    def __StateButton(self, enable):
        if enable:
            self.state_btn.SetText(uiScriptLocale.LOOTING_SYSTEM_ON)
        else:
            self.state_btn.SetText(uiScriptLocale.LOOTING_SYSTEM_OFF)
        self.state = enable

    def GetKey(self):
        return self.key

    def GetState(self):
        return self.state

    def SetState(self, enable):
        self.__StateButton(enable)
        if enable:
            self.state_btn.Down()
        else:
            self.state_btn.SetUp()

    def AddCategory(self, category):
        self.category_list.append(category)

    def GetCategory(self):
        return self.category_list

    def GetPositionY(self):
        if not self.category_list:
            return 0
        return self.category_list[-1].GetPositionMaxY() + 25

    def Arrange(self, pos_x, pos_y):
        self.y = pos_y
        self.title_img.SetPosition(self.x, self.y)
        self.state_btn.SetPosition(self.x + 225, self.y + 2)
        row = self.y + 30
        for category in self.category_list:
            category.Arrange(pos_x, row)
            row = category.GetPositionMaxY() + 20

    def UpdatePosition(self, pos):
        if self.title_img is not None:
            self.title_img.SetPosition(self.x, self.y - pos)
        if self.state_btn is not None:
            self.state_btn.SetPosition(self.x + 225, self.y + 2 - pos)
        for category in self.category_list:
            category.UpdatePosition(pos)

    def GetHeight(self):
        height = self.height
        for category in self.category_list:
            height += category.GetHeight() + 2
        return height
