"""The system options dialog: volumes stored and played, the field music chosen, saved and
faded, camera and fog steps, and the terrain tiling that applies only through the character
selection and is undone by closing without applying."""
import contextlib
import io
import unittest

import sysdialogfixture as sx
from sysdialogfixture import overridden, localeInfo

import musicInfo
import uiSelectMusic
import uiSystemOption


def setUpModule():
    sx.startDevice()


def tearDownModule():
    sx.stopDevice()


class Net(sx.Net):
    def ExitGame(self):
        self.sent.append(("/phase_select", 0))


class Settings(object):
    def __init__(self, music=0.5, sound=2):
        self.music, self.sound = music, sound

    def GetMusicVolume(self):
        return self.music

    def GetSoundVolume(self):
        return self.sound

    def SetMusicVolume(self, volume):
        self.music = volume

    def SetSoundVolumef(self, volume):
        self.sound = int(volume * 5)


class Sound(object):
    def __init__(self):
        self.calls = []

    def __getattr__(self, name):
        return lambda *args: self.calls.append((name,) + args)


class Background(object):
    def __init__(self, software=True):
        self.software, self.enabled = software, []

    def IsSoftwareTiling(self):
        return self.software

    def EnableSoftwareTiling(self, flag):
        self.enabled.append(flag)


class Config(object):
    def __init__(self, fog=1, camera=2):
        self.fog, self.camera, self.calls = fog, camera, []

    def GET_FOG_LEVEL_INDEX(self):
        return self.fog

    def GET_CAMERA_MAX_DISTANCE_INDEX(self):
        return self.camera

    def SET_FOG_LEVEL_INDEX(self, index):
        self.calls.append(("fog", index))
        self.fog = index

    def SET_CAMERA_MAX_DISTANCE_INDEX(self, index):
        self.calls.append(("camera", index))
        self.camera = index


class MusicList(object):
    made = []

    def __init__(self):
        self.opened, self.event = 0, None
        MusicList.made.append(self)

    def SAFE_SetSelectEvent(self, event):
        self.event = event

    def Open(self):
        self.opened += 1


class SystemOptionDialogTest(unittest.TestCase):
    def setUp(self):
        MusicList.made = []
        self.net, self.chat, self.settings = Net(fieldMusicVolume=0.5), sx.Chat(), Settings()
        self.sound, self.background, self.config = Sound(), Background(), Config()
        self.saved = []
        self.contexts = [
            overridden(uiSystemOption, net=self.net, chat=self.chat, systemSetting=self.settings, snd=self.sound,
                       background=self.background, constInfo=self.config),
            overridden(musicInfo, fieldMusic=musicInfo.VAREK2THEMA,
                       SaveLastPlayFieldMusic=lambda: self.saved.append(musicInfo.fieldMusic)),
            overridden(uiSelectMusic, FileListDialog=MusicList),
            sx.pictures()]
        for context in self.contexts:
            context.__enter__()
        self.dialog = uiSystemOption.OptionDialog()
        self.dialog.Show()
        self.dialog.SetTop()

    def tearDown(self):
        with contextlib.redirect_stdout(io.StringIO()):
            self.dialog.Destroy()
        for context in reversed(self.contexts):
            context.__exit__(None, None, None)

    def pressed(self, buttons):
        return [button.IsDown() for button in buttons]

    def test_loading_shows_the_stored_values_and_applies_nothing(self):
        self.assertAlmostEqual(self.dialog.ctrlMusicVolume.GetSliderPos(), 0.5, places=2)
        self.assertAlmostEqual(self.dialog.ctrlSoundVolume.GetSliderPos(), 0.4, places=2)
        self.assertEqual(self.pressed(self.dialog.fogModeButtonList), [False, True, False])
        # The default camera step is the third, which has no button.
        self.assertEqual(self.pressed(self.dialog.cameraModeButtonList), [False, False])
        self.assertEqual(self.pressed(self.dialog.tilingModeButtonList), [True, False])
        self.assertEqual(self.dialog.GetChild("bgm_file").GetText(), uiSelectMusic.DEFAULT_THEMA)
        self.assertEqual((self.config.calls, self.sound.calls, self.background.enabled), ([], [], []))

    def test_the_volumes_are_played_and_stored_in_their_steps(self):
        self.dialog.ctrlMusicVolume.SetSliderPos(1.0)
        self.dialog.OnChangeMusicVolume()
        self.dialog.ctrlSoundVolume.SetSliderPos(0.5)
        self.dialog.OnChangeSoundVolume()
        (music, musicVolume), (effects, effectsVolume) = self.sound.calls
        self.assertEqual((music, effects), ("SetMusicVolume", "SetSoundVolumef"))
        self.assertAlmostEqual(musicVolume, 0.5, places=2)
        self.assertAlmostEqual(self.settings.music, 1.0, places=2)
        self.assertAlmostEqual(effectsVolume, 0.5, places=2)
        self.assertEqual(self.settings.sound, 2)

    def test_camera_and_fog_buttons_apply_their_step(self):
        cases = [("camera_short", ("camera", 0), "cameraModeButtonList", 0),
                 ("camera_long", ("camera", 1), "cameraModeButtonList", 1),
                 ("fog_level0", ("fog", 0), "fogModeButtonList", 0),
                 ("fog_level2", ("fog", 2), "fogModeButtonList", 2)]
        for child, call, group, index in cases:
            with self.subTest(child=child):
                del self.config.calls[:]
                sx.clickAt(self.dialog.GetChild(child))
                self.assertEqual(self.config.calls, [call])
                buttons = getattr(self.dialog, group)
                self.assertEqual(self.pressed(buttons), [i == index for i in range(len(buttons))])

    def test_a_tiling_choice_is_told_and_undone_by_closing(self):
        sx.clickAt(self.dialog.GetChild("tiling_gpu"))
        self.assertEqual(self.chat.lines, [(1, localeInfo.SYSTEM_OPTION_GPU_TILING_1),
                                           (1, localeInfo.SYSTEM_OPTION_GPU_TILING_2),
                                           (1, localeInfo.SYSTEM_OPTION_GPU_TILING_3)])
        self.assertEqual((self.dialog.tilingMode, self.pressed(self.dialog.tilingModeButtonList)), (1, [False, True]))
        self.assertIs(self.dialog.OnPressEscapeKey(), True)
        self.assertFalse(self.dialog.IsShow())
        self.assertEqual((self.dialog.tilingMode, self.pressed(self.dialog.tilingModeButtonList)), (0, [True, False]))
        self.assertEqual((self.background.enabled, self.net.sent), ([], []))

    def test_apply_goes_back_to_the_selection_also_without_a_change(self):
        # The mode in force is software: its pressed button gives no event, the other tells three lines.
        cases = [("tiling_cpu", 1, 0), ("tiling_gpu", 0, 3)]
        for child, flag, told in cases:
            with self.subTest(child=child):
                del self.chat.lines[:]
                del self.net.sent[:]
                self.background.enabled = []
                sx.clickAt(self.dialog.GetChild(child))
                sx.clickAt(self.dialog.GetChild("tiling_apply"))
                self.assertEqual(self.background.enabled, [flag])
                self.assertEqual(self.net.texts(), ["/phase_select"])
                self.assertEqual(self.chat.lines[-1], (1, localeInfo.SYSTEM_OPTION_TILING_EXIT))
                self.assertEqual(len(self.chat.lines), told + 1)

    def test_the_music_choice_is_cut_on_screen_saved_whole_and_faded(self):
        sx.clickAt(self.dialog.GetChild("bgm_button"))
        sx.clickAt(self.dialog.GetChild("bgm_button"))
        (musicList,) = MusicList.made
        self.assertEqual(musicList.opened, 2)
        name = "a_rather_long_music_file_name_here.mp3"
        musicList.event(name)
        self.assertEqual(self.dialog.GetChild("bgm_file").GetText(), name[:25])
        self.assertEqual(self.saved, [name])
        self.assertEqual(self.sound.calls, [("FadeOutMusic", "Data/BGM/V2BG.mp3"),
                                            ("FadeInMusic", "Data/BGM/" + name)])
        del self.sound.calls[:]
        musicList.event(uiSelectMusic.DEFAULT_THEMA)
        self.assertEqual(self.dialog.GetChild("bgm_file").GetText(), uiSelectMusic.DEFAULT_THEMA[:25])
        self.assertEqual(self.saved[-1], "V2BG.mp3")
        self.assertEqual(self.sound.calls, [("FadeOutMusic", "Data/BGM/" + name), ("FadeInMusic", "Data/BGM/V2BG.mp3")])

    def test_no_music_playing_is_not_faded_out(self):
        musicInfo.fieldMusic = ""
        sx.clickAt(self.dialog.GetChild("bgm_button"))
        MusicList.made[0].event("field.mp3")
        self.assertEqual(self.sound.calls, [("FadeInMusic", "Data/BGM/field.mp3")])

    def test_a_chosen_field_music_is_shown_cut_when_the_dialog_is_built(self):
        with overridden(musicInfo, fieldMusic="x" * 30 + ".mp3"):
            dialog = uiSystemOption.OptionDialog()
            self.addCleanup(dialog.Destroy)
        self.assertEqual(dialog.GetChild("bgm_file").GetText(), "x" * 25)

    def test_destroy_resets_the_dialog(self):
        sx.clickAt(self.dialog.GetChild("bgm_button"))
        with contextlib.redirect_stdout(io.StringIO()) as trace:
            self.dialog.Destroy()
        self.assertIn("DESTROY SYSTEM OPTION DIALOG", trace.getvalue())
        self.assertEqual((self.dialog.musicListDlg, self.dialog.cameraModeButtonList,
                         self.dialog.tilingMode), (0, [], 0))


if __name__ == "__main__":
    unittest.main()
