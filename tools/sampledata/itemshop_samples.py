"""Sample data of the item shop: the category names and the placeholder pictures of the shop's
frame board, scroll bars, dialog buttons, close button and banner."""
import sample_images

LOCALE_GAME = [('CATEGORY_%d_NAME' % index, 'Shop category %d' % index, '') for index in range(8)] + [
    ('CATEGORY_1_SUB_%d_NAME' % index, 'Category 1 part %d' % index, '') for index in range(9)] + [
    ('CATEGORY_2_SUB_%d_NAME' % index, 'Category 2 part %d' % index, '') for index in range(8)] + [
    ('CATEGORY_4_SUB_%d_NAME' % index, 'Category 4 part %d' % index, '') for index in range(10)]

FOLDER = "ishop/"
BOARD_PIECES = ("corner_left_top", "corner_left_bottom", "corner_right_top", "corner_right_bottom",
                "left", "right", "top", "bottom", "base")
FRAME = 0xFF8A6A3A
FILL = 0xE0202020


def pictures():
    files = {}
    # Every piece of the frame board is 7 x 7: the board lays itself out from that size.
    for name in BOARD_PIECES:
        files[FOLDER + "board/%s.tga" % name] = sample_images.tga(7, 7, FILL if name == "base" else FRAME)
    for name, height in (("top", 4), ("mid", 8), ("bottom", 4)):
        files[FOLDER + "scrollbar_%s.png" % name] = sample_images.png(13, height, 0xFF303030)
    for name, height in (("top", 4), ("mid", 6), ("bottom", 4)):
        files[FOLDER + "scroll_%s.png" % name] = sample_images.png(10, height, 0xFF9A8060)
    for state, colour in enumerate((0xFF803030, 0xFFA04040, 0xFF602020)):
        files[FOLDER + "close_%d.png" % state] = sample_images.png(20, 20, colour)
    for state, colour in enumerate((0xFF406030, 0xFF508040, 0xFF304820)):
        files[FOLDER + "buy_%d.png" % state] = sample_images.png(60, 24, colour)
    files[FOLDER + "slider1.png"] = sample_images.png(750, 230, 0xFF404870)
    return files
