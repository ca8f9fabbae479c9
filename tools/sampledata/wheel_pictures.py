"""Placeholder pictures of the wheel of fortune window, in the sizes its layout is drawn for:
the wallpaper of every wheel (the reward grid's right column and the wheel beside it), the wheel
disc, the turning centre and start button, the segment highlight, the skip check box, the wheel
buttons and the caption plates; and the older window's own centre, highlight and plates."""
import sample_images

FOLDER = "wheel_of_fortune/"
WHEEL_COUNT = 6


def files():
    png = sample_images.png
    pictures = {}
    for wheel in range(WHEEL_COUNT):
        # The reward grid ends at x 682 and y 368 of the wallpaper.
        pictures[FOLDER + "wallpaper_%d.png" % wheel] = png(682, 400, 0xFF201830 + 0x0A0000 * wheel)
    pictures[FOLDER + "fortune.png"] = png(326, 326, 0xFF604020)
    # The turning centre of 54 pixels lies on the disc's middle, (195, 184) of the wallpaper.
    for stem, colour in (("wheel_n", 0xFFC09030), ("wheel_h", 0xFFE0B040), ("wheel_d", 0xFF906820)):
        pictures[FOLDER + stem + ".png"] = png(54, 54, colour)
    pictures[FOLDER + "single.png"] = png(92, 132, 0x60FFFFFF)
    pictures[FOLDER + "no_selected.tga"] = sample_images.framed_tga(18, 18, 0xFF303030, 0xFFC0C0C0)
    pictures[FOLDER + "selected.tga"] = sample_images.framed_tga(18, 18, 0xFF40A040, 0xFFC0C0C0)
    for stem, colour in (("n", 0xFF505050), ("h", 0xFF707070), ("d", 0xFF303030)):
        pictures[FOLDER + stem + ".png"] = png(47, 24, colour)
    pictures[FOLDER + "title.png"] = png(288, 25, 0xFF5A3A1A)
    # The older window: a wider plate row and its own centre and highlight.
    pictures[FOLDER + "calistir.png"] = png(84, 84, 0xFFC09030)
    pictures[FOLDER + "single_test.png"] = png(114, 116, 0x60FFFFFF)
    pictures[FOLDER + "title_6.png"] = png(320, 30, 0xFF5A3A1A)
    return pictures
