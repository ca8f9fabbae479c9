"""The help overlay's rows against the game window's key table: each row that names keys is
pressed as written (modifiers held, then the key) on the real game window, and what runs must be
what the row says; a row that names no key says where else the thing is found."""
import re

import app

import interfacefixture
from gamewindowfixture import GameWindowFixture
from sampletexts import INTERFACE_TEXTS
from uifixture import overridden

# Key names as the help rows write them.
KEYS = dict({letter: getattr(app, "DIK_" + letter) for letter in "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
            Space=app.DIK_SPACE, Print=app.DIK_SYSRQ, Alt=app.DIK_LALT, Ctrl=app.DIK_LCONTROL,
            Shift=app.DIK_LSHIFT, Enter="Enter")
KEYS["~"] = app.DIK_GRAVE
KEYS["arrows"] = (app.DIK_UP, app.DIK_DOWN, app.DIK_LEFT, app.DIK_RIGHT)

# The help rows that name keys, and the call every key they name must lead to: a method of the
# interface owner (with its arguments) or of the game window.
ROWS = {
    "HELP_MOVE_KEY": {("MoveUp",), ("MoveDown",), ("MoveLeft",), ("MoveRight",)},
    "HELP_SHOW_ALL_NAME": {("ShowName",)},
    "HELP_OPEN_CHAT": {("ToggleChat",)},
    "HELP_OPEN_WHISPER": {("OpenWhisperDialogWithoutTarget",)},
    "HELP_ATTACK_KEY": {("StartAttack",)},
    "HELP_OPEN_CHARACTER": {("ToggleCharacterWindow", "STATUS")},
    "HELP_OPEN_SKILL": {("ToggleCharacterWindow", "SKILL")},
    "HELP_OPEN_QUEST": {("ToggleCharacterWindow", "QUEST")},
    "HELP_OPEN_INVENTORY": {("ToggleInventoryWindow",)},
    "HELP_OPEN_LOG": {("ToggleChatLogWindow",)},
    "HELP_OPEN_MINIMAP": {("ToggleMiniMap",)},
    "HELP_PICK_ITEM": {("PickUpItem",)},
    "HELP_SCREEN_CAPTURE": {("SaveScreen",)},
    "HELP_GUILD_WINDOW": {("ToggleGuildWindow",)},
    "HELP_MESSENGER_WINDOW": {("ToggleMessenger",)},
    "HELP_HELP": {("OpenHelpWindow",)},
}
# Rows without a key: the mouse, or another window.
NO_KEY_ROWS = ("HELP_CONTROL_CAMERA_BY_RIGHTBUTTON", "HELP_CONTROL_CAMERA_BY_MIDDLEBUTTON", "HELP_OPEN_ZONEMAP",
               "HELP_CHANGE_PK_MODE")
WINDOW_METHODS = ("MoveUp", "MoveDown", "MoveLeft", "MoveRight", "ShowName", "StartAttack", "PickUpItem", "SaveScreen")


def pressings(text):
    """The key presses a help row names: a list of (held modifiers, key) per alternative that
    names keys ("Alt + G", "W A S D", "~ or Z"); the mouse and window alternatives name none."""
    found = []
    for alternative in text.split(": ", 1)[1].split(" or "):
        combination = [part.strip() for part in alternative.split("+")]
        if len(combination) > 1 and all(part in KEYS for part in combination):
            found.append((tuple(KEYS[part] for part in combination[:-1]), KEYS[combination[-1]]))
        elif all(word in KEYS for word in alternative.split()):
            for word in alternative.split():
                keys = KEYS[word] if isinstance(KEYS[word], tuple) else (KEYS[word],)
                found.extend(((), key) for key in keys)
    return found


class HelpKeysTest(GameWindowFixture):
    def setUp(self):
        GameWindowFixture.setUp(self)
        self.window = self.makeWindow()
        self.window.Open()
        with interfacefixture.interfaceModule() as loaded:
            pressMKey = loaded.module.Interface.PressMKey
        interface = self.window.interface
        # The map key goes to the owner, which reads Alt itself: run the owner's own decision.
        interface.results["PressMKey"] = lambda: pressMKey(interface)
        self.held = set()
        self.contexts.enter_context(overridden(app, IsPressed=lambda key: key in self.held))
        for name in WINDOW_METHODS:
            # Names are shown for real: the guild key asks whether they are.
            original = getattr(self.window, name) if name == "ShowName" else None
            self.contexts.enter_context(overridden(
                self.window, **{name: lambda name=name, original=original: self.record(name, original)}))

    def record(self, name, original):
        self.standIns.log.append((name,))
        if original:
            original()

    def press(self, modifiers, key):
        del self.standIns.log[:]
        for modifier in modifiers:
            self.held.add(modifier)
            self.window.OnKeyDown(modifier)
        # Enter reaches the game window as the input method's return, not through the key table.
        if key == "Enter":
            self.window.OnIMEReturn()
        else:
            self.window.OnKeyDown(key)
            self.window.OnKeyUp(key)
        for modifier in modifiers:
            self.window.OnKeyUp(modifier)
            self.held.discard(modifier)
        return list(self.standIns.log)

    def test_every_key_a_help_row_names_runs_what_the_row_says(self):
        for row, calls in sorted(ROWS.items()):
            found = pressings(INTERFACE_TEXTS[row])
            with self.subTest(row=row, text=INTERFACE_TEXTS[row]):
                self.assertTrue(found, "the row names no key")
                for modifiers, key in found:
                    ran = self.press(modifiers, key)
                    self.assertTrue(set(ran) & calls, "%r + %r ran %r" % (modifiers, key, ran))

    def test_the_rows_without_a_key_name_none_and_every_row_is_checked(self):
        for row in NO_KEY_ROWS:
            with self.subTest(row=row):
                self.assertEqual(pressings(INTERFACE_TEXTS[row]), [])
        shown = {key for key, text in INTERFACE_TEXTS.items()
                 if re.match(r"HELP_(MOVE|CONTROL|SHOW|OPEN|ATTACK|CHANGE|PICK|SCREEN|GUILD|MESSENGER|HELP)", key)}
        self.assertEqual(shown, set(ROWS) | set(NO_KEY_ROWS))

    def test_the_rows_are_read_as_a_player_reads_them(self):
        # The help once named K for the skills, which opens the special storage instead.
        ran = self.press((), KEYS["K"])
        self.assertNotIn(("ToggleCharacterWindow", "SKILL"), ran)
        self.assertEqual(pressings("Chat log: Ctrl + L"), [((app.DIK_LCONTROL,), app.DIK_L)])
        self.assertEqual(pressings("Walk: W or arrows"), [((), app.DIK_W), ((), app.DIK_UP), ((), app.DIK_DOWN),
                                                          ((), app.DIK_LEFT), ((), app.DIK_RIGHT)])
