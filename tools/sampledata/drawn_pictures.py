"""Pictures of the intro and interface drawn to look like what they stand for: the language bar's
flags in their countries' colours, the empires' flags and areas with their emblems, the class
names as labels, the title board, the selection and creation background (sky, hills and a
path) and the equipment view's silhouette. Each entry maps a pack file name to its bytes and
replaces the plain picture of the same name."""
import functools
import math
import os

from drawing import Canvas, shade

INTRO = "d:/quor vuva/ui/intro/"
LABEL = 0xFFF0D890
BOARD = 0xFF3A2A1A
EDGE = 0xFFB09060

# The language bar's flags: horizontal or vertical bands, or a cross, in each country's colours.
RED, WHITE, BLUE, GREEN = 0xFFD02030, 0xFFF4F4F4, 0xFF2040A0, 0xFF209040
YELLOW, BLACK = 0xFFF0C020, 0xFF181818
FLAGS = {
    "tr": ("crescent", (RED,)),
    "en": ("cross", (BLUE, WHITE, RED)),
    "ro": ("vertical", (BLUE, YELLOW, RED)),
    "de": ("horizontal", (BLACK, RED, YELLOW)),
    "pl": ("horizontal", (WHITE, RED)),
    "cz": ("wedge", (WHITE, RED, BLUE)),
    "es": ("horizontal", (RED, YELLOW, YELLOW, RED)),
    "fr": ("vertical", (BLUE, WHITE, RED)),
    "hu": ("horizontal", (RED, WHITE, GREEN)),
    "it": ("vertical", (GREEN, WHITE, RED)),
    "pt": ("vertical", (GREEN, RED, RED)),
}


def flag(code, width, height, light=0):
    kind, colours = FLAGS[code]
    colours = [shade(colour, light) for colour in colours]
    c = Canvas(width, height, colours[0])
    if kind == "horizontal":
        for index, colour in enumerate(colours):
            c.rect(0, height * index // len(colours), width, height * (index + 1) // len(colours), colour)
    elif kind == "vertical":
        for index, colour in enumerate(colours):
            c.rect(width * index // len(colours), 0, width * (index + 1) // len(colours), height, colour)
    elif kind == "cross":
        c.line(0, 0, width, height, colours[1], 5)
        c.line(0, height, width, 0, colours[1], 5)
        c.line(0, 0, width, height, colours[2], 2)
        c.line(0, height, width, 0, colours[2], 2)
        c.rect(0, height // 2 - 4, width, height // 2 + 4, colours[1])
        c.rect(width // 2 - 4, 0, width // 2 + 4, height, colours[1])
        c.rect(0, height // 2 - 2, width, height // 2 + 2, colours[2])
        c.rect(width // 2 - 2, 0, width // 2 + 2, height, colours[2])
    elif kind == "wedge":
        c.rect(0, height // 2, width, height, colours[1])
        c.polygon([(0, 0), (width * 0.45, height / 2), (0, height)], colours[2])
    elif kind == "crescent":
        c.circle(width * 0.4, height / 2, height * 0.3, shade(WHITE, light))
        c.circle(width * 0.46, height / 2, height * 0.24, colours[0])
        c.circle(width * 0.66, height / 2, height * 0.09, shade(WHITE, light))
    c.frame(0, 0, width, height, 0xFF202020)
    return c


def language_flags(codes):
    files = {}
    for code in codes:
        for state, light in (("n", 0), ("h", 40), ("d", -40)):
            files["locale/common/ui/bayrak/%s_%s.png" % (code, state)] = flag(code, 38, 26, light).png()
    return files


# The empires: red (a), yellow (b) and blue (c), each with its own emblem.
EMPIRES = {"a": (0xFFB03030, "sun"), "b": (0xFFC0A030, "moon"), "c": (0xFF3050B0, "star")}


def emblem(c, kind, cx, cy, radius, colour):
    if kind == "sun":
        c.circle(cx, cy, radius * 0.55, colour)
        for step in range(8):
            angle = step * math.pi / 4
            c.line(cx + math.cos(angle) * radius * 0.7, cy + math.sin(angle) * radius * 0.7,
                   cx + math.cos(angle) * radius, cy + math.sin(angle) * radius, colour, max(1, radius // 6))
    else:
        points = []
        for step in range(10):
            angle = -math.pi / 2 + step * math.pi / 5
            r = radius if step % 2 == 0 else radius * 0.45
            points.append((cx + math.cos(angle) * r, cy + math.sin(angle) * r))
        c.polygon(points, colour)


def empire_flag(colour, kind, width, height):
    """A banner on a pole, the empire's colour with its emblem."""
    c = Canvas(width, height, 0)
    pole = max(2, width // 16)
    c.rect(0, 0, pole, height, 0xFF6A4A2A)
    c.rect(pole, 1, width - 1, height - 1, colour)
    c.frame(pole, 1, width - 1, height - 1, shade(colour, 60), max(1, width // 40))
    emblem_circle(c, kind, (pole + width) / 2, height / 2, min(width - pole, height) * 0.3, 0xFFF8F0D0, colour)
    return c


def emblem_circle(c, kind, cx, cy, radius, colour, ground):
    if kind == "moon":
        c.circle(cx, cy, radius, colour)
        c.circle(cx + radius * 0.45, cy - radius * 0.2, radius * 0.85, ground)
    else:
        emblem(c, kind, cx, cy, radius, colour)


def empire_area(colour, kind, width, height):
    """The empire's land on the atlas: a rough coast in its colour with its emblem."""
    c = Canvas(width, height, 0)
    c.polygon([(width * 0.1, height * 0.3), (width * 0.35, height * 0.08), (width * 0.7, height * 0.12),
               (width * 0.92, height * 0.4), (width * 0.8, height * 0.85), (width * 0.4, height * 0.92),
               (width * 0.12, height * 0.7)], (colour & 0xFFFFFF) | 0xC0000000)
    emblem_circle(c, kind, width / 2, height / 2, min(width, height) * 0.2, 0xFFF8F0D0, colour)
    return c


def atlas(width, height):
    """The continent the three empires share: sea, land, mountains and rivers."""
    c = Canvas(width, height, 0xFF1A3A5A)
    c.polygon([(width * 0.08, height * 0.2), (width * 0.3, height * 0.05), (width * 0.7, height * 0.06),
               (width * 0.93, height * 0.25), (width * 0.95, height * 0.7), (width * 0.7, height * 0.95),
               (width * 0.25, height * 0.93), (width * 0.05, height * 0.65)], 0xFF4A7040)
    for x, y in ((0.45, 0.4), (0.55, 0.45), (0.5, 0.55)):
        c.polygon([(width * x - 20, height * y + 14), (width * x, height * y - 18), (width * x + 20, height * y + 14)],
                  0xFF807060)
    c.line(width * 0.3, height * 0.2, width * 0.45, height * 0.8, 0xFF3060A0, 3)
    c.frame(0, 0, width, height, 0xFF90B090, 2)
    return c


def label(words, width, height):
    """A dark board with a light edge and the words in the middle, as large as they fit."""
    c = Canvas(width, height, BOARD)
    c.frame(0, 0, width, height, EDGE, 2)
    c.centred_text(words, LABEL, 4)
    return c


def background(width, height, band):
    """The selection and creation background, drawn over the screen's pattern as a multiplier:
    white (no change) in the top and bottom bands, light in the middle where the characters
    stand, falling to a warm shadow towards the corners, as lamp light on a dark hall."""
    c = Canvas(width, height, 0xFFFFFFFF)
    for y in range(band, height - band):
        dy = (y - height * 0.55) / (height * 0.5)
        row = y * width
        for x in range(width):
            dx = (x - width * 0.5) / (width * 0.5)
            light = max(0.35, 1.0 - 0.65 * (dx * dx + dy * dy))
            red, green, blue = int(255 * light), int(255 * light * 0.93), int(255 * light * 0.82)
            c.pixels[row + x] = 0xFF000000 | red << 16 | green << 8 | blue
    return c


def silhouette(width, height, fill):
    """The equipment view: a figure's outline over the board, where the worn items sit."""
    c = Canvas(width, height, fill)
    body = shade(fill, 25)
    cx = width / 2
    c.circle(cx, height * 0.16, height * 0.08, body)
    c.polygon([(cx - width * 0.2, height * 0.27), (cx + width * 0.2, height * 0.27),
               (cx + width * 0.3, height * 0.55), (cx + width * 0.18, height * 0.57),
               (cx + width * 0.14, height * 0.42), (cx + width * 0.13, height * 0.6),
               (cx + width * 0.16, height * 0.95), (cx + width * 0.03, height * 0.95), (cx, height * 0.66),
               (cx - width * 0.03, height * 0.95), (cx - width * 0.16, height * 0.95),
               (cx - width * 0.13, height * 0.6), (cx - width * 0.14, height * 0.42),
               (cx - width * 0.18, height * 0.57), (cx - width * 0.3, height * 0.55)],
              body)
    c.frame(0, 0, width, height, shade(fill, 50))
    return c


def sprite(files, name, canvas):
    """A ".sub" sprite over a TGA picture beside it, cut whole."""
    folder, base = os.path.split(name)
    image = base.rsplit(".", 1)[0] + ".tga"
    files[folder + "/" + image] = canvas.tga()
    files[name] = ("title subimage\nversion 2.0\nimage %s\nleft 0\ntop 0\nright %d\nbottom %d\n" %
                   (image, canvas.width, canvas.height))


CLASS_NAMES = {"warrior": "Warrior", "assassin": "Assassin", "sura": "Sura", "shaman": "Shaman"}


def files(locale_folder, language_codes):
    return dict(_drawn(locale_folder, tuple(language_codes)))


# The script tests read the sample pack's files many times over: the pictures are drawn once.
@functools.lru_cache(maxsize=None)
def _drawn(locale_folder, language_codes):
    result = language_flags(language_codes)
    empire = INTRO + "empire/"
    sprite(result, empire + "atlas.sub", atlas(480, 360))
    for suffix, (colour, kind) in EMPIRES.items():
        sprite(result, empire + "empirearea_%s.sub" % suffix, empire_area(colour, kind, 120, 100))
        sprite(result, empire + "empireareaflag_%s.sub" % suffix, empire_flag(colour, kind, 24, 24))
        sprite(result, empire + "empireflag_%s.sub" % suffix, empire_flag(colour, kind, 100, 80))
    locale_ui = locale_folder + "/ui/"
    sprite(result, locale_ui + "empire/title.sub", label("Choose your empire", 320, 40))
    for race, words in CLASS_NAMES.items():
        sprite(result, locale_ui + "select/name_%s.sub" % race, label(words, 160, 40))
    # Drawn at the screen's size over an 800 x 600 picture; the line pattern bands are 42 high.
    result[INTRO + "pattern/intro_background.dds"] = background(800, 600, 42).dds()
    result["inventory/equipment_bg_without_ring.tga"] = silhouette(156, 188, 0xFF302820).tga()
    sprite(result, "d:/quor vuva/ui/game/windows/equipment_base.sub", silhouette(156, 188, 0xFF302820))
    return tuple(result.items())
