"""Sample data of the item shop: the category names and the placeholder pictures of the shop's
window, header buttons, search box, category menu, item cards, frame board, scroll bars, dialog
buttons, close button, banner and purchase rows, in the sizes the shop lays itself out by."""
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
    files[FOLDER + "slider1.png"] = sample_images.png(240, 122, 0xFF404870)
    # The window takes the size of its background: the item list ends at x 950 and its scroll
    # bar at 973; the lists end at y 521.
    files[FOLDER + "bg.png"] = sample_images.png(985, 540, 0xF0181818)
    files[FOLDER + "coin.tga"] = sample_images.tga(10, 10, 0xFFF8BE47)
    files[FOLDER + "search_box.png"] = sample_images.png(180, 40, 0xFF282828)
    files[FOLDER + "load_.png"] = sample_images.png(32, 32, 0xFFC0C0C0)
    for state, colour in enumerate((0xFF505050, 0xFF707070, 0xFF303030)):
        # Five header buttons of 95 pixels and their gaps end before the search box at 704.
        for stem in ("home_page_%d.png", "button2_%d.png", "button1_%d_ep.png"):
            files[FOLDER + stem % state] = sample_images.png(95, 30, colour)
    files[FOLDER + "category_no_selected.png"] = sample_images.png(150, 55, 0xFF303040)
    files[FOLDER + "category_selected.png"] = sample_images.png(150, 55, 0xFF505070)
    files[FOLDER + "submenu_selected.png"] = sample_images.png(115, 39, 0xFF303040)
    files[FOLDER + "submenu_selected2.png"] = sample_images.png(115, 39, 0xFF505070)
    files[FOLDER + "item_box.png"] = sample_images.png(245, 122, 0xFF202028)
    for name, colour in (("hot", 0xFFC03030), ("new", 0xFF30A030), ("offer", 0xFFC09030)):
        files[FOLDER + name + ".png"] = sample_images.png(40, 16, colour)
    files[FOLDER + "count_left.png"] = sample_images.png(14, 18, 0xFF606060)
    files[FOLDER + "count_right.png"] = sample_images.png(14, 18, 0xFF606060)
    files[FOLDER + "count_back.png"] = sample_images.png(30, 18, 0xFF383838)
    for name, colour in (("buy_0", 0xFF406030), ("buy_1", 0xFF508040), ("buy_00", 0xFF304060), ("buy_10", 0xFF405080)):
        files[FOLDER + name + ".tga"] = sample_images.tga(80, 30, colour)
    files[FOLDER + "button_buy_disabled.png"] = sample_images.png(80, 30, 0xFF404040)
    files[FOLDER + "button_buy_disabled2.png"] = sample_images.png(80, 30, 0xFF404040)
    files[FOLDER + "line.tga"] = sample_images.tga(10, 1, 0xFFFF7B7B)
    files[FOLDER + "purch_img.png"] = sample_images.png(900, 30, 0xFF262626)
    files["icon/" + FOLDER + "mini_coin.png"] = sample_images.png(12, 12, 0xFFF8BE47)
    return files
