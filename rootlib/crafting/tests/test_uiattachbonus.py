"""The bonus attach dialog: loading and binding, the two-slot and four-slot modes, sizing around
the embedded tooltip, choices from the bonus list window, the refusals and the command Accept
sends, the per-frame refresh and closing. Target items and their attributes come from the real
player module's inventory; the bonus list and switchbot windows are stand-ins."""
import os
import sys
import types
import unittest

import app
import rootlib
import sampletexts


def _writeLocaleFiles():
    """The sample data set's locale files in the test's own folder, so that the real locale
    module loads them with its formatters."""
    textBytes = rootlib.moduleImport("_py2compat").text_bytes
    os.makedirs(app.GetLocalePath(), exist_ok=True)
    files = (("locale_game.txt", ["%s\t%s\t%s\n" % entry for entry in sampletexts.SAMPLE_TEXTS.LOCALE_GAME]),
             ("locale_interface.txt", ["%s\t%s\n" % entry for entry in sampletexts.SAMPLE_TEXTS.LOCALE_INTERFACE]))
    for name, lines in files:
        with open(os.path.join(app.GetLocalePath(), name), "wb") as stream:
            stream.write(textBytes("".join(lines)))


_writeLocaleFiles()

import item  # noqa: E402
import player  # noqa: E402
import sysdialogfixture as sx  # noqa: E402
import gamedatafixture as gd  # noqa: E402
from sysdialogfixture import overridden, localeInfo  # noqa: E402
from gamefixture import recordedEngineModule  # noqa: E402

import uiAttachBonus  # noqa: E402

SWORD = 10
BLADE = 11
ARMOUR = 11900
SOURCE = 10
TARGET = 20
STR = item.APPLY_STR
DEX = item.APPLY_DEX
HP = item.APPLY_MAX_HP
INT = item.APPLY_INT
HIT = item.APPLY_NORMAL_HIT_DAMAGE_BONUS
SKILL = item.APPLY_SKILL_DAMAGE_BONUS
COMMAND = "/add_new_attribute"


def setUpModule():
    sx.startDevice()
    gd.loadItems([gd.itemRecord(SWORD, "Sword", item.ITEM_TYPE_WEAPON, item.WEAPON_SWORD),
                  gd.itemRecord(BLADE, "Blade", item.ITEM_TYPE_WEAPON, item.WEAPON_SWORD),
                  gd.itemRecord(ARMOUR, "Plate", item.ITEM_TYPE_ARMOR, item.ARMOR_BODY)])


def tearDownModule():
    sx.stopDevice()


class BonusList(object):
    """Stands in for the bonus list window: remembers its select event and its openings."""
    created = []

    def __init__(self):
        self.opened = []
        self.event = None
        BonusList.created.append(self)

    def SAFE_SetSelectEvent(self, event):
        self.event = event

    def Open(self, *args):
        self.opened.append(args)


class Switchbot(object):
    def __init__(self, maxima):
        self.maxima = maxima

    def GetVnumAttributeMaxValue(self, vnum, applyType):
        return self.maxima.get(applyType, -1)


def modules(**named):
    """Puts modules into sys.modules for the dialog's imports, and takes them out again."""
    saved = {name: sys.modules.get(name) for name in named}

    class Context(object):
        def __enter__(self):
            sys.modules.update(named)

        def __exit__(self, *args):
            for name, module in saved.items():
                if module is None:
                    sys.modules.pop(name, None)
                else:
                    sys.modules[name] = module
    return Context()


def bonusListModule():
    module = types.ModuleType("uiAttachBonusList")
    module.AttachBonusList = BonusList
    return module


def switchbotModules(maxima):
    window = types.ModuleType("uiSwitchbot")
    window.ADDON_TYPES = {SKILL: 20, HIT: 30}
    return modules(switchbot=Switchbot(maxima), uiSwitchbot=window)


class AttachBonusDialogTest(unittest.TestCase):
    def setUp(self):
        self.contexts = [sx.pictures()]
        for context in self.contexts:
            context.__enter__()
        self.dialog = uiAttachBonus.AttachBonusDialog()
        self.addCleanup(self.dialog.Hide)
        self.chat = sx.Chat()
        self.net = sx.Net()
        self.contexts.append(overridden(uiAttachBonus, chat=self.chat, net=self.net))
        self.contexts[-1].__enter__()

    def tearDown(self):
        BonusList.created.clear()
        player.SetItemData(SOURCE, 0, 0)
        player.SetItemData(TARGET, 0, 0)
        self.setAttributes([])
        for context in reversed(self.contexts):
            context.__exit__(None, None, None)

    def setAttributes(self, attributes):
        for slot in range(player.ATTRIBUTE_SLOT_MAX_NUM):
            applyType, value = attributes[slot] if slot < len(attributes) else (0, 0)
            player.SetItemAttribute(player.INVENTORY, TARGET, slot, applyType, value)

    def open(self, vnum=SWORD, attributes=()):
        player.SetItemData(SOURCE, 71051, 1)
        player.SetItemData(TARGET, vnum, 1)
        self.setAttributes(list(attributes))
        self.dialog.Open(SOURCE, TARGET)

    def choose(self, *choices):
        for slot, bonus in enumerate(choices):
            if bonus:
                self.dialog._AttachBonusDialog__OnChangeMusic(bonus, "bonus %d" % bonus, slot)

    def buttons(self):
        return [(tuple(button.GetLocalPosition()), bool(button.IsShow())) for button in self.dialog.attrButtonList]

    def test_loading_binds_the_children(self):
        self.assertEqual(self.dialog.attrButtonList,
                         [self.dialog.GetChild("SelectBonusButton%d" % n) for n in range(4)])
        self.assertIs(self.dialog.board, self.dialog.GetChild("Board"))
        self.assertEqual(self.dialog.newToolTip.GetLocalPosition(), (15, 38))
        self.assertEqual((self.dialog.sourceItemWindowType, self.dialog.targetItemWindowType, self.dialog.bonusListDlg,
                          self.dialog.OpenVnum, self.dialog.IsAllMax, self.dialog.lastTooltipKey),
                         (player.INVENTORY, player.INVENTORY, 0, 0, False, None))

    def test_a_broken_layout_aborts_with_its_tag(self):
        import exception

        class Abort(Exception):
            pass

        def abort(text):
            aborted.append(text)
            raise Abort()

        def missing(window, name):
            raise KeyError(name)

        def unloadable(loader, window, path):
            raise IOError(path)
        cases = [((uiAttachBonus.ui.PythonScriptLoader, "LoadScriptFile", unloadable),
                  "AttachBonusDialog.__LoadScript.LoadObject"),
                 ((uiAttachBonus.ui.ScriptWindow, "GetChild", missing), "AttachBonusDialog.__LoadScript.BindObject")]
        for (owner, name, broken), tag in cases:
            with self.subTest(tag=tag):
                aborted = []
                with overridden(exception, Abort=abort), overridden(owner, **{name: broken}):
                    with self.assertRaises(Abort):
                        uiAttachBonus.AttachBonusDialog()
                self.assertEqual(aborted, [tag])

    def test_the_mode_follows_the_first_two_attributes(self):
        four = [((0, 133), True), ((0, 113), True), ((0, 93), True), ((0, 73), True)]
        two = [((0, 93), True), ((0, 73), True), ((0, 93), False), ((0, 73), False)]
        cases = [
            ([(HIT, 10)], True),
            ([(STR, 5), (SKILL, 8)], True),
            ([(STR, 5), (DEX, 8), (HIT, 3)], False),
            ([], False),
        ]
        for attributes, hidden in cases:
            with self.subTest(attributes=attributes):
                self.open(attributes=attributes)
                self.assertEqual(self.dialog.hideSecond, hidden)
                self.assertEqual(self.buttons(), two if hidden else four)
                extra = 135 if hidden else 175
                tip = self.dialog.newToolTip
                self.assertGreaterEqual(self.dialog.GetHeight(), tip.GetHeight() + extra)
                self.assertEqual(self.dialog.GetWidth(), tip.GetWidth() + 30)
                self.assertEqual(self.dialog.board.GetWidth(), tip.GetWidth() + 30)
                self.assertEqual(self.dialog.titleBar.GetWidth(), tip.GetWidth() + 15)
                # Bonus button 0 starts at least 10 pixels below the tooltip.
                (buttonX, buttonY) = self.dialog.attrButtonList[0].GetGlobalPosition()
                (tipX, tipY) = tip.GetGlobalPosition()
                self.assertGreaterEqual(buttonY, tipY + tip.GetHeight() + 10)

    def test_sizing_grows_by_the_shortfall_and_keeps_the_centre(self):
        self.open()
        tip = self.dialog.newToolTip
        self.dialog.SetPosition(100, 80)
        self.dialog.SetSize(300, 400)
        with overridden(tip, GetWidth=lambda: 200, GetHeight=lambda: 300):
            self.dialog.UpdateDialog()
        # 300 + 175 would put button 0 at 475 - 133 = 342 from the top, 6 short of 38 + 300 + 10.
        self.assertEqual((self.dialog.GetWidth(), self.dialog.GetHeight()), (230, 481))
        self.assertEqual(tuple(self.dialog.GetGlobalPosition()), (250 - 115, 280 - 240))

    def test_a_first_sizing_does_not_move_the_dialog(self):
        self.dialog.SetPosition(7, 9)
        self.dialog.SetSize(0, 0)
        self.dialog.board.SetSize(0, 0)
        with overridden(self.dialog.newToolTip, GetWidth=lambda: 200, GetHeight=lambda: 100):
            self.dialog.UpdateDialog()
        self.assertEqual(tuple(self.dialog.GetGlobalPosition()), (7, 9))
        self.assertEqual(self.dialog.GetWidth(), 230)

    def test_accept_sends_the_command_with_the_eight_fields(self):
        self.open()
        self.choose(1, 2, 3, 4)
        with recordedEngineModule(uiAttachBonus, "snd") as snd, switchbotModules({}):
            self.dialog.GetChild("AcceptButton").CallEvent()
        self.assertEqual(self.net.texts(), [COMMAND + " 1 10 1 20 1 2 3 4"])
        self.assertEqual(snd.called("PlaySound"), [("sound/ui/pickup_item_in_inventory.wav",)])
        self.assertTrue(self.dialog.IsShow())
        self.assertEqual(self.chat.lines, [])

    def test_refusals(self):
        cases = [
            # (attributes, choices, maxima, chat line, sent)
            ([], (1, 2, 3, 0), {}, localeInfo.NEW_ATTRIBUTE_TEXT_1, False),
            ([], (0, 0, 0, 0), {}, localeInfo.NEW_ATTRIBUTE_TEXT_1, False),
            ([(STR, 12), (DEX, 12), (HP, 7), (INT, 9)], (STR, DEX, HP, INT), {STR: 12, DEX: 12, HP: 7, INT: 9},
             localeInfo.NEW_ATTRIBUTE_TEXT_5, False),
            ([(STR, 12), (DEX, 11), (HP, 7), (INT, 9)], (STR, DEX, HP, INT), {STR: 12, DEX: 12, HP: 7, INT: 9},
             None, True),
            ([(STR, 12), (DEX, 12), (HP, 7), (INT, 9)], (STR, HP, HP, INT), {STR: 12, DEX: 12, HP: 7, INT: 9},
             None, True),
            # Only the chosen bonuses are compared.
            ([(STR, 12), (DEX, 1), (HP, 7), (INT, 9)], (STR, 0, 0, 0), {STR: 12}, localeInfo.NEW_ATTRIBUTE_TEXT_5,
             False),
            # An add-on type matching its slot counts as at its maximum, whatever its value.
            ([(HIT, 1), (STR, 2), (SKILL, 3), (DEX, 4)], (1, 1, SKILL, DEX), {DEX: 4},
             None, True),
            ([(HIT, 1), (STR, 2), (SKILL, 3), (DEX, 4)], (SKILL, DEX, 0, 0), {DEX: 4},
             localeInfo.NEW_ATTRIBUTE_TEXT_5, False),
            ([(HIT, 1), (STR, 2), (SKILL, 3), (DEX, 4)], (SKILL, DEX, 0, 0), {DEX: 5}, None, True),
        ]
        for attributes, choices, maxima, line, sent in cases:
            with self.subTest(attributes=attributes, choices=choices):
                self.chat.lines.clear()
                self.net.sent.clear()
                self.open(attributes=attributes)
                self.dialog.ResetAllValues()
                self.choose(*choices)
                with recordedEngineModule(uiAttachBonus, "snd"), switchbotModules(maxima):
                    self.dialog.Accept()
                self.assertEqual(self.chat.lines, [(1, line)] if line else [])
                self.assertEqual(len(self.net.sent), 1 if sent else 0)
                self.assertTrue(self.dialog.IsShow())

    def test_two_slot_mode_sends_the_stored_third_and_fourth(self):
        self.open(attributes=[(HIT, 10)])
        self.choose(STR, DEX)
        with recordedEngineModule(uiAttachBonus, "snd"), switchbotModules({}):
            self.dialog.Accept()
        self.assertEqual(self.net.texts(), [COMMAND + " 1 10 1 20 %d %d 0 0" % (STR, DEX)])

    def test_without_the_switchbot_the_maximum_check_is_skipped(self):
        self.open(attributes=[(STR, 12), (DEX, 12), (HP, 7), (INT, 9)])
        self.choose(STR, DEX, HP, INT)
        maxima = {STR: 12, DEX: 12, HP: 7, INT: 9}
        with recordedEngineModule(uiAttachBonus, "snd"), switchbotModules(maxima), \
                overridden(uiAttachBonus.app, QEL_ENABLE_SWITCHBOT=0):
            self.dialog.Accept()
        self.assertFalse(self.dialog.IsAllMax)
        self.assertEqual(len(self.net.sent), 1)

    def test_a_missing_switchbot_window_module_leaves_the_check_false(self):
        self.open(attributes=[(STR, 12)])
        self.choose(STR, DEX, HP, INT)
        with recordedEngineModule(uiAttachBonus, "snd"), modules(uiSwitchbot=None):
            self.dialog.Accept()
        self.assertFalse(self.dialog.IsAllMax)
        self.assertEqual(len(self.net.sent), 1)

    def test_choices_live_while_the_target_kind_stays(self):
        self.open(SWORD)
        self.choose(1, 2, 3, 4)
        self.assertEqual(self.dialog.attrButtonList[2].GetText(), "bonus 3")
        self.dialog.Close()
        self.open(BLADE)
        self.assertEqual((self.dialog.bonusType0, self.dialog.bonusType3), (1, 4))
        self.open(ARMOUR)
        self.assertEqual([self.dialog.bonusType0, self.dialog.bonusType1, self.dialog.bonusType2,
                          self.dialog.bonusType3], [0, 0, 0, 0])
        self.assertEqual([button.GetText() for button in self.dialog.attrButtonList],
                         [localeInfo.NEW_ATTRIBUTE_TEXT_2] * 4)

    def test_bonus_buttons_open_the_one_bonus_list(self):
        self.open()
        BonusList.created.clear()
        with overridden(uiAttachBonus, uiAttachBonusList=bonusListModule()):
            self.dialog.attrButtonList[2].CallEvent()
            self.dialog.attrButtonList[0].CallEvent()
        self.assertEqual(len(BonusList.created), 1)
        bonusList = BonusList.created[0]
        self.assertEqual(bonusList.opened, [(2, TARGET, self.dialog, player.INVENTORY),
                                            (0, TARGET, self.dialog, player.INVENTORY)])
        bonusList.event(DEX, "Dexterity", 2)
        self.assertEqual(self.dialog.bonusType2, DEX)
        self.assertEqual(self.dialog.attrButtonList[2].GetText(), "Dexterity")

    def test_update_rebuilds_on_change_and_closes_on_another_item(self):
        self.open(attributes=[(STR, 5)])
        filled = []
        original = self.dialog.newToolTip.AddRefineItemData
        with overridden(self.dialog.newToolTip,
                        AddRefineItemData=lambda *args: (filled.append(args), original(*args))):
            self.dialog.Update()
            self.dialog.Update()
            self.assertEqual(len(filled), 1)
            self.setAttributes([(STR, 6)])
            self.dialog.Update()
            self.assertEqual(len(filled), 2)
            self.assertEqual(filled[-1][2][0][:2], (STR, 6))
            self.assertTrue(self.dialog.IsShow())
            player.SetItemData(TARGET, BLADE, 1)
            self.dialog.Update()
        self.assertFalse(self.dialog.IsShow())
        self.assertIsNone(self.dialog.lastTooltipKey)

    def test_closing(self):
        for number, close in enumerate((lambda: self.dialog.GetChild("CancelButton").CallEvent(),
                                        lambda: self.assertTrue(self.dialog.OnPressEscapeKey()),
                                        lambda: self.dialog.titleBar.btnClose.CallEvent())):
            with self.subTest(number=number):
                self.open()
                close()
                self.assertFalse(self.dialog.IsShow())
        self.assertEqual(self.net.sent, [])

    def test_destroy_resets_the_members(self):
        self.open()
        self.dialog.Destroy()
        self.assertEqual((self.dialog.board, self.dialog.titleBar, self.dialog.OpenVnum, self.dialog.IsAllMax),
                         (0, 0, 0, False))


if __name__ == "__main__":
    unittest.main()
