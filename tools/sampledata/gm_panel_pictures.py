"""Placeholder pictures of the game master's event panel that no other window of the sample set
gives: the middle-sized tab buttons of the command window (the large tab buttons and the push
buttons of every size are the inventory's and the dialogs')."""
import sample_images

_TAB = sample_images.WINDOWS + "tab_button_middle_0%d.sub"


def files():
    pictures = {}
    for state, argb in zip((1, 2, 3), (0xFF505050, 0xFF707070, 0xFF303030)):
        pictures.update(sample_images.sub_sprite(_TAB % state, 55, 19, argb))
    return pictures
