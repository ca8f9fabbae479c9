"""The sample data set holds every picture that the chat, messenger, party and notice windows,
the character, details, quest and biologist windows and the system and option windows load when
they are built: the sample pack's files are written into a client folder and each window is built
over them, with every picture it asks the window manager for noted when the folder lacks it (the
resource manager reads a back slash as a folder separator and ignores case)."""
import gc
import importlib
import unittest

import configfixture
import samplepicturesfixture as samples
from samplepicturesfixture import missingPictures

import event  # noqa: E402

_LOADED_FOR_THEIR_BODIES = (configfixture,)


def setUpModule():
    samples.setUpModule()


def tearDownModule():
    samples.tearDownModule()


def build(module, cls, *args, load=None):
    def make():
        window = getattr(importlib.import_module(module), cls)(*args)
        if load:
            getattr(window, load)()
        return window
    return make


WINDOWS = (
    ("chat window", build("uichat", "ChatWindow")),
    ("chat log", build("uichat", "ChatLogWindow")),
    ("messenger", build("uimessenger", "MessengerWindow")),
    ("party member board", build("uiparty", "PartyMemberInfoBoard")),
    ("party menu", build("uiparty", "PartyMenu")),
    ("party window", build("uiparty", "PartyWindow")),
    ("tip board", build("uitip", "TipBoard")),
    ("new tip board", build("uitip", "TipBoardNew")),
    ("big notice", build("uitip", "BigBoard")),
    ("character window", build("uiCharacterNew", "CharacterWindow")),
    ("earlier character window", build("uiCharacter", "CharacterWindow")),
    ("biologist", build("uinewbiolog", "NewBiologWindow")),
    ("system menu", build("uiSystem", "SystemDialog", load="LoadDialog")),
    ("system options", build("uiSystemOption", "OptionDialog")),
    ("earlier game options", build("uiGameOption", "OptionDialog")),
)


class SamplePicturesTest(unittest.TestCase):
    def test_the_sample_data_holds_every_picture_the_windows_load(self):
        for name, make in WINDOWS:
            with self.subTest(window=name), missingPictures() as missing:
                window = make()
                window.Hide()
                window.Destroy()
                window = None
                gc.collect()
                self.assertEqual(sorted(missing), [])

    def test_the_sample_data_holds_every_picture_the_quest_dialog_loads(self):
        uiquest = importlib.import_module("uiquest")
        with missingPictures() as missing:
            dialog = uiquest.QuestDialog(1, event.RegisterEventSetFromString("hello"))
            dialog.Show()
            dialog.CloseSelf()
            dialog.Destroy()
        # The curtain the dialogs share goes with the last of them.
        del uiquest.QuestDialog.QuestCurtain
        dialog = None
        gc.collect()
        self.assertEqual(sorted(missing), [])


if __name__ == "__main__":
    unittest.main()
