"""Placeholder images of the sample data set: plain pictures in the size their windows draw
them, and ".sub" sprites over a picture of their own, as the interface packs hold them. Each
entry maps a pack file name to its bytes."""
import os
import struct


def tga(width, height, argb):
    """An uncompressed 32-bit picture of one colour, rows top-down."""
    header = struct.pack("<BBBHHBHHHHBB", 0, 0, 2, 0, 0, 0, 0, 0, width, height, 32, 0x28)
    pixel = bytes((argb & 0xFF, (argb >> 8) & 0xFF, (argb >> 16) & 0xFF, (argb >> 24) & 0xFF))
    return header + pixel * (width * height)


def sub_sprite(name, width, height, argb):
    """The sprite file and the picture beside it that it cuts whole."""
    folder, base = os.path.split(name)
    image = base.rsplit(".", 1)[0] + ".tga"
    sprite = "title subimage\nversion 2.0\nimage %s\nleft 0\ntop 0\nright %d\nbottom %d\n" % (image, width, height)
    return {name: sprite.encode("ascii"), folder + "/" + image: tga(width, height, argb)}


# The emotion icons the emotion module registers (32 x 32, the character window's slot size),
# each a colour of its own so the slots tell them apart.
_EMOTION_SPRITES = ("clap", "cheers_1", "cheers_2", "kiss", "french_kiss", "slap")
_EMOTION_PICTURES = ("dance1", "dance2", "dance3", "dance4", "dance5", "dance6", "congratulation", "forgive", "angry",
                     "attractive", "sad", "shy", "cheerup", "banter", "joy")


def _colour(index):
    return 0xFF000000 | ((40 + 37 * index) % 256) << 16 | ((90 + 71 * index) % 256) << 8 | (150 + 23 * index) % 256


def emotion_icons():
    files = {}
    for index, name in enumerate(_EMOTION_SPRITES):
        files.update(sub_sprite("d:/quor vuva/ui/game/windows/emotion_%s.sub" % name, 32, 32, _colour(index)))
    for index, name in enumerate(_EMOTION_PICTURES, len(_EMOTION_SPRITES)):
        files["icon/action/%s.tga" % name] = tga(32, 32, _colour(index))
    return files


def _framed(width, height, fill, frame):
    """A filled picture with a one-pixel frame, recognisable as a button face."""
    header = struct.pack("<BBBHHBHHHHBB", 0, 0, 2, 0, 0, 0, 0, 0, width, height, 32, 0x28)
    rows = bytearray()
    for y in range(height):
        for x in range(width):
            argb = frame if x in (0, width - 1) or y in (0, height - 1) else fill
            rows += bytes((argb & 0xFF, (argb >> 8) & 0xFF, (argb >> 16) & 0xFF, (argb >> 24) & 0xFF))
    return header + bytes(rows)


# The button states of the model previews: up, over (and down), disabled.
_PREVIEW_STATES = (0xFF405060, 0xFF6080A0, 0xFF303030)


def render_preview_pictures():
    """The model previews' pictures under "render/": race and gender buttons, the motion
    drop-down, replay and search buttons, the view's background and the search rows' frame."""
    files = {"render/preview_back.tga": tga(64, 64, 0xFF202830),
             "render/class_image.tga": _framed(120, 18, 0xFF101010, 0xFF808080),
             "render/board/base.tga": tga(7, 7, 0xFF101418)}
    for state, fill in enumerate(_PREVIEW_STATES):
        for race in range(4):
            files["render/face/race_%d_%d.tga" % (race, state)] = _framed(45, 45, fill, _colour(race))
        for gender in range(2):
            files["render/gender/%d_%d.tga" % (gender, state)] = _framed(42, 42, fill, _colour(4 + gender))
        files["render/refresh_%d.tga" % state] = _framed(22, 22, fill, 0xFFC0C0C0)
        files["render/search_btn_%d.tga" % state] = _framed(17, 17, fill, 0xFFC0C0C0)
    for side in ("left_top", "left_bottom", "right_top", "right_bottom"):
        files["render/board/corner_%s.tga" % side] = tga(7, 7, 0xFF8090A0)
    for side in ("left", "right", "top", "bottom"):
        files["render/board/%s.tga" % side] = tga(7, 7, 0xFF607080)
    return files
