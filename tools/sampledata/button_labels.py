"""Labels painted into the pictures of the buttons that stand for a word but get no text from
their layout or script (the task bar's window buttons, the minimap's zoom buttons,
accept and cancel faces, ...): each picture of the button (normal, over, down) keeps its size and
its face and gets the word in the middle, in the tools' 5 x 7 letters. Buttons whose layout or
script sets a text keep plain pictures, so that no text is shown twice. Each entry maps a pack
file name to its bytes and replaces the plain picture of the same name."""
import os

from drawing import Canvas, GLYPH_HEIGHT, state_names, text_width

LABEL = 0xFFF0E0B0
SHADOW = 0xFF000000

TASKBAR = "d:/quor vuva/ui/game/taskbar/"
MINIMAP = "d:/quor vuva/ui/minimap/"
WINDOWS = "d:/quor vuva/ui/game/windows/"
PUBLIC = "d:/quor vuva/ui/public/"


NUMBERED = ("01", "02", "03")
NAMED = ("default", "over", "down")
LETTERED = ("n", "h", "d")
# The pictures of each labelled button and its word, with the layout elements that use them.
# The mouse buttons' mode pictures and the chat button show drawn symbols and words
# (window_symbols). The minimap's feature buttons are too small for a
# word on the map's rim: they show drawn symbols (sample_images).
LABELS = (
    (state_names(TASKBAR + "character_button_%s.sub", NUMBERED), "CHAR"),  # CharacterButton
    (state_names(TASKBAR + "inventory_button_%s.sub", NUMBERED), "ITEMS"),  # InventoryButton
    (state_names(TASKBAR + "community_button_%s.sub", NUMBERED), "MSG"),  # MessengerButton
    (state_names(TASKBAR + "system_button_%s.sub", NUMBERED), "MENU"),  # SystemButton
    (state_names(TASKBAR + "mall_button_%s.tga", NUMBERED), "MALL"),  # MallButton
    (state_names("taskbar/varek_queue_%s.png", ("1", "2", "3")), "QUEUE"),  # button_queue
    (state_names(MINIMAP + "minimap_scaleup_%s.sub", NAMED), "+"),  # ScaleUpButton
    (state_names(MINIMAP + "minimap_scaledown_%s.sub", NAMED), "-"),  # ScaleDownButton
    (state_names("d:/quor vuva/ui/game/cube/cube_qty_add_%s.sub", NAMED), "+"),  # qty_add_button
    (state_names("d:/quor vuva/ui/game/cube/cube_qty_sub_%s.sub", NAMED), "-"),  # qty_sub_button
    (state_names("biolog_manager/btn1-%s.png", LETTERED), "SUBMIT"),  # SubmitButton
    (state_names("biolog_manager/btn2-%s.png", LETTERED), "SHOP"),  # Shop
    (state_names("button/accept_%s.png", LETTERED), "ACCEPT"),  # AcceptButton, button_ok
    (state_names(PUBLIC + "acceptbutton%s.sub", ("00", "01", "02")), "ACCEPT"),  # AcceptButton
    (state_names(PUBLIC + "canclebutton%s.sub", ("00", "01", "02")), "CANCEL"),  # CancelButton
    (state_names("inventory/private_button_%s.png", NUMBERED), "SHOP"),  # ShopButton
    (state_names(TASKBAR + "costume_button_%s.tga", NUMBERED), "DRESS"),  # CostumeButton
    (state_names("d:/quor vuva/ui/dragonsoul/dss_inventory_button_%s.tga", NUMBERED), "SOUL"),  # DSSButton
    (state_names("inventory/yenile_%s.png", LETTERED), "SORT"),  # ShortButton
    (state_names("specialstorage/item_%s.png", LETTERED), "ITEM"),  # Inventory_Special_1
    (state_names("specialstorage/book_%s.png", LETTERED), "BOOK"),  # Inventory_Special_2
    (state_names("specialstorage/stone_%s.png", LETTERED), "STONE"),  # Inventory_Special_3
    (state_names("specialstorage/enchant_%s.png", LETTERED), "ENCH"),  # Inventory_Special_4
    (state_names("specialstorage/chest_%s.png", LETTERED), "CHEST"),  # Inventory_Special_5
    (state_names(WINDOWS + "passive_expanded_button_%s.sub", NUMBERED), "PASSIVE"),  # passive_expanded_btn
    (state_names(WINDOWS + "new_level_btn_%s.sub", ("01", "03")), "CONQUEROR"),  # change_conqueror_button
    (state_names(WINDOWS + "old_level_btn_%s.sub", ("01", "03")), "BASE"),  # change_base_button
)


def picture_of(files, name):
    """The pack name of the picture a button picture name shows: the picture itself, or the one
    a ".sub" sprite cuts (its "image" line, beside the sprite). Names are matched without regard
    to case, as the client looks them up."""
    by_lower = {key.lower(): key for key in files}
    key = by_lower.get(name.lower())
    if key is None:
        raise KeyError("no picture %s in the sample set" % name)
    if not key.lower().endswith(".sub"):
        return key
    text = files[key].decode("ascii") if isinstance(files[key], bytes) else files[key]
    image = next(line.split(None, 1)[1] for line in text.splitlines() if line.startswith("image "))
    return picture_of(files, os.path.dirname(key) + "/" + image.strip())


def labelled_picture(data, word):
    """The picture with the word painted in its middle; a picture too small for it is refused."""
    c = Canvas.read(data)
    # The shadow lies one pixel right of and below the letters.
    if text_width(word) + 1 > c.width or GLYPH_HEIGHT + 1 > c.height:
        raise ValueError("the label %r does not fit a %d x %d picture" % (word, c.width, c.height))
    c.centred_text(word, LABEL, 1, SHADOW)
    return c.encode_like(data)


def labels(files):
    """The labelled pictures of every button in the table."""
    labelled = {}
    for names, word in LABELS:
        for name in names:
            key = picture_of(files, name)
            labelled[key] = labelled_picture(files[key], word)
    return labelled


def labelled_names():
    """Every picture name (as the layouts may give it) that carries a painted label."""
    return {name.lower(): word for names, word in LABELS for name in names}
