"""The guild windows' share of the sample data set: the pictures their layouts and pages name
that no other window brings (the six tab strips, the board's refresh button and notice mark,
the comment and name fields, the check mark, the power gauge frame and the big buttons of the
building window)."""
from sample_images import sub_sprite, _button_states, _framed_sprite, _BUTTON_COLOURS

PUBLIC = "d:/quor vuva/ui/public/"
GUILD = "d:/quor vuva/ui/game/guild/"
TAB_COLOURS = (0xFF5A4020, 0xFF4A5A20, 0xFF205A4A, 0xFF20405A, 0xFF4A205A, 0xFF5A2040)


def pictures():
    files = {}
    # One strip per selected tab, each a shade of its own so the selected page shows.
    for number, argb in enumerate(TAB_COLOURS, 1):
        files.update(_framed_sprite("d:/quor vuva/guild/tab_%d.sub" % number, 376, 37, argb, 0xFFC0A060))
    _button_states(files, GUILD + "Refresh_Button_0%d.sub", 16, 16, _BUTTON_COLOURS)
    files.update(sub_sprite(GUILD + "notice_mark.sub", 12, 12, 0xFFE0C040))
    files.update(_framed_sprite(GUILD + "gauge.sub", 180, 13, 0xFF101010, 0xFF806040))
    files.update(_framed_sprite(PUBLIC + "Parameter_Slot_06.sub", 230, 18, 0xFF101010, 0xFF606060))
    files.update(_framed_sprite(PUBLIC + "Parameter_Slot_100x18.sub", 100, 18, 0xFF101010, 0xFF606060))
    files.update(sub_sprite(PUBLIC + "check_image.sub", 12, 12, 0xFF40E040))
    _button_states(files, PUBLIC + "Big_Button_0%d.sub", 60, 21, _BUTTON_COLOURS)
    return files
