"""The item icons, drawn as the item: a sword, a dagger, a bow, armour, a helmet, a shield, shoes,
a potion in the potion's colour, a fang, a hide, ore, scrolls, a bean, an elixir, a lantern, a
cape, a chest and a gown. Each icon is 32 pixels wide and 32 high per cell the item takes, on a
dark slot-coloured ground inside a thin frame."""
from drawing import Canvas, shade

GROUND = 0xFF1C1812
FRAME = 0xFF0C0A08
STEEL = 0xFFC8D0D8
GOLD = 0xFFD8B040
WOOD = 0xFF8A5A30
LEATHER = 0xFF6A4428


def _canvas(height):
    canvas = Canvas(32, height, GROUND)
    canvas.frame(0, 0, 32, height, FRAME)
    return canvas


def sword(colour, height, short=False):
    c = _canvas(height)
    tip, guard = (4, height * (0.45 if short else 0.62))
    blade = [(14, tip), (18, tip), (18, guard), (14, guard)]
    c.polygon([(16, tip - 2)] + blade[1:3] + [blade[3]] + [(14, tip)], shade(colour, 30))
    c.rect(16, tip + 2, 17, guard, shade(colour, 70))
    c.rect(8, guard, 24, guard + 3, GOLD)
    c.rect(14, guard + 3, 18, guard + (7 if short else 10), WOOD)
    c.circle(16, guard + (9 if short else 12), 2.5, GOLD)
    return c


def bow(colour, height):
    c = _canvas(height)
    top, bottom = 3, height - 4
    for y in range(top, bottom):
        t = (y - top) / (bottom - top)
        x = 10 + 12 * (1 - (2 * t - 1) ** 2)
        c.rect(x, y, x + 3, y + 1, colour)
    c.line(11, top, 11, bottom, 0xFFE0E0D0)
    c.line(11, height // 2, 27, height // 2, STEEL)
    c.polygon([(27, height // 2 - 3), (31, height // 2), (27, height // 2 + 3)], STEEL)
    return c


def body_armour(colour, height):
    c = _canvas(height)
    top, bottom = 5, height - 5
    c.polygon([(6, top + 4), (12, top), (20, top), (26, top + 4), (28, top + 14), (23, top + 14), (23, bottom),
               (9, bottom), (9, top + 14), (4, top + 14)], colour)
    c.polygon([(12, top), (16, top + 6), (20, top)], GROUND)
    for y in range(top + 12, bottom - 2, 6):
        c.rect(10, y, 22, y + 1, shade(colour, -50))
    c.rect(15, top + 7, 17, bottom, shade(colour, 40))
    return c


def helmet(colour, height):
    c = _canvas(height)
    c.circle(16, 17, 11, colour)
    c.rect(4, 17, 29, 29, GROUND)
    c.rect(5, 17, 27, 24, colour)
    c.rect(8, 17, 24, 20, 0xFF101010)
    c.rect(15, 6, 17, 24, shade(colour, 50))
    return c


def shield(colour, height):
    c = _canvas(height)
    c.circle(16, 16, 13, shade(colour, -30))
    c.circle(16, 16, 11, colour)
    c.circle(16, 16, 4, STEEL)
    c.line(16, 5, 16, 27, shade(colour, 40))
    c.line(5, 16, 27, 16, shade(colour, 40))
    return c


def shoes(colour, height):
    c = _canvas(height)
    c.polygon([(9, 5), (18, 5), (18, 19), (27, 22), (27, 27), (7, 27), (7, 20)], colour)
    c.rect(7, 25, 27, 27, shade(colour, -50))
    c.rect(9, 9, 18, 10, shade(colour, 40))
    return c


def potion(colour, height):
    c = _canvas(height)
    c.circle(16, 20, 9, 0xFFD0E0E8)
    c.circle(16, 20, 8, colour)
    c.circle(13, 17, 2, shade(colour, 90))
    c.rect(13, 5, 19, 13, 0xFFD0E0E8)
    c.rect(14, 6, 18, 12, colour)
    c.rect(12, 3, 20, 6, WOOD)
    return c


def fang(colour, height):
    c = _canvas(height)
    c.polygon([(9, 5), (23, 5), (19, 14), (16, 28), (13, 14)], colour)
    c.polygon([(9, 5), (23, 5), (21, 8), (11, 8)], shade(colour, -60))
    return c


def hide(colour, height):
    c = _canvas(height)
    c.polygon([(6, 8), (11, 4), (21, 4), (26, 8), (28, 17), (25, 28), (16, 25), (7, 28), (4, 17)], colour)
    for x, y in ((12, 12), (19, 15), (14, 20)):
        c.circle(x, y, 1.5, shade(colour, -40))
    return c


def ore(colour, height):
    c = _canvas(height)
    c.polygon([(5, 24), (9, 13), (16, 10), (22, 14), (27, 24), (20, 28), (10, 28)], colour)
    c.polygon([(9, 13), (16, 10), (15, 18)], shade(colour, 50))
    c.circle(20, 20, 2, 0xFFC0C8D8)
    c.circle(11, 22, 1.5, 0xFFC0C8D8)
    return c


def scroll(colour, height):
    c = _canvas(height)
    c.rect(8, 7, 24, 25, 0xFFE8D8B0)
    c.rect(6, 5, 26, 9, colour)
    c.rect(6, 23, 26, 27, colour)
    for y in (12, 15, 18):
        c.rect(10, y, 22, y + 1, 0xFF604830)
    return c


def bean(colour, height):
    c = _canvas(height)
    c.circle(13, 16, 7, colour)
    c.circle(19, 16, 7, colour)
    c.line(12, 16, 20, 16, shade(colour, -60))
    c.circle(12, 13, 1.5, shade(colour, 80))
    return c


def lantern(colour, height):
    c = _canvas(height)
    c.rect(14, 3, 18, 6, STEEL)
    c.rect(10, 6, 22, 9, 0xFF404040)
    c.rect(10, 9, 22, 24, shade(colour, -40))
    c.circle(16, 16, 4, 0xFFFFF0A0)
    c.rect(10, 24, 22, 27, 0xFF404040)
    c.frame(10, 9, 22, 24, 0xFF404040)
    return c


def cape(colour, height):
    c = _canvas(height)
    c.polygon([(11, 4), (21, 4), (27, 28), (5, 28)], colour)
    c.polygon([(11, 4), (21, 4), (19, 8), (13, 8)], GOLD)
    for x in (11, 16, 21):
        c.line(16, 8, x, 27, shade(colour, -40))
    return c


def chest(colour, height):
    c = _canvas(height)
    c.rect(5, 12, 27, 27, WOOD)
    c.rect(5, 8, 27, 13, shade(WOOD, 30))
    c.frame(5, 8, 27, 27, colour, 2)
    c.rect(14, 13, 18, 18, GOLD)
    return c


def gown(colour, height):
    c = _canvas(height)
    top, bottom = 4, height - 4
    c.polygon([(12, top), (20, top), (22, top + 14), (28, bottom), (4, bottom), (10, top + 14)], colour)
    c.rect(10, top + 13, 22, top + 16, GOLD)
    return c


def unknown(colour, height):
    c = _canvas(height)
    c.centred_text("?", colour, 3)
    return c


def _drawer(entry):
    name, item_type, sub_type = entry[1].lower(), entry[2], entry[3]
    if item_type == 1:
        return {0: sword, 1: lambda colour, height: sword(colour, height, True), 2: bow}.get(sub_type, sword)
    if item_type == 2:
        return {0: body_armour, 1: helmet, 2: shield, 4: shoes}.get(sub_type, body_armour)
    for word, drawer in (("potion", potion), ("elixir", potion), ("fang", fang), ("hide", hide), ("ore", ore),
                         ("stone", ore), ("scroll", scroll), ("bean", bean), ("lantern", lantern), ("cape", cape),
                         ("chest", chest), ("gown", gown)):
        if word in name:
            return drawer
    return unknown


def icon(entry):
    """The TGA icon of an item table entry (vnum, name, type, subtype, size, ..., colour)."""
    return _drawer(entry)(entry[-1], 32 * entry[4]).tga()


def default_icon():
    return unknown(0xFFC0C0C0, 32).tga()
