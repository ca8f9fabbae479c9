"""The sample data set holds every picture the guild window with its six pages, the war dialogs,
score board and statistics table, the building window and the mark and symbol choosers load
when they are built and opened over the sample pack's files."""
import gc
import unittest

import samplepicturesfixture as pictures

import uiguild
import uiUploadMark

setUpModule = pictures.setUpModule
tearDownModule = pictures.tearDownModule


def guildWindow():
    window = uiguild.GuildWindow()
    window.Open()
    for key in ("BOARD", "MEMBER", "SKILL", "GRADE"):
        window.SelectPage(key)
    return window


def rankTable():
    table = uiguild.GuildWarScoreRankTable()
    table.UpdateRankEntry(0, 2, "Ayla", 1, 1, 1, 100, False)
    return table


def scoreBoard():
    board = uiguild.GuildWarScoreBoard()
    board.Open(1, 2)
    return board


class Owner(object):
    def OnSelect(self, fileName):
        pass


_OWNER = Owner()


def chooser(kind):
    def make():
        dialog = kind()
        dialog.SAFE_SetSelectEvent(_OWNER.OnSelect)
        dialog.Open()
        return dialog
    return make


WINDOWS = (
    ("guild window", guildWindow),
    ("war declaration", uiguild.DeclareGuildWarDialog),
    ("war acceptance", uiguild.AcceptGuildWarDialog),
    ("war statistics", rankTable),
    ("war score board", scoreBoard),
    ("building window", uiguild.BuildGuildBuildingWindow),
    ("mark chooser", chooser(uiUploadMark.MarkSelectDialog)),
    ("symbol chooser", chooser(uiUploadMark.SymbolSelectDialog)),
)


class GuildSamplePicturesTest(unittest.TestCase):
    def test_the_sample_data_holds_every_picture_the_guild_windows_load(self):
        for name, make in WINDOWS:
            with self.subTest(window=name), pictures.missingPictures() as missing:
                window = make()
                window.Hide()
                window = None
                gc.collect()
                self.assertEqual(sorted(missing), [])


if __name__ == "__main__":
    unittest.main()
