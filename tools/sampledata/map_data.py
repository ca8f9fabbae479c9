"""The sample world's map, written in the client's own map formats: the atlas entry, the map's
property and setting files, the terrain texture set and its textures, 2 x 2 terrain cells
(heights, tile map, attributes, water, baked shadow map, shadow and minimap pictures; what
stands and sounds on the cells comes from area_data.py), the environment file with its sky,
cloud and lens flare pictures, the water frames and the atlas picture.

Where things are, in map units from the map's north-west corner (x east, y south; one terrain
cell is 25600 units, the map 51200 on a side). The global positions the local server uses are
these plus the map's base:
  the town square   flat ground around the start: x 14000-30000, y 18000-34000
  the wall          a stone strip that blocks walking, along the town's north edge (y 19000-19300)
  the hills         the north of the map (y below 16000)
  the slope         the north-east rises towards the east edge
  the lake          the south-west, with its shore of sand
  the meadow        flat ground in the south-east around the warp position
The border of the map is blocked all round. The map's regeneration list "regen.txt" places the
wolves (monster 101) south of the start, the bears (monster 102) on the meadow and a pack of
wolves in the forest (in attribute cells of 100 units, as the list counts).

Run with --positions it prints the start and warp positions (global x and y of each), which the
run command hands to the local server; with --wall, the blocked wall's global left, top, right
and bottom edges, which the end-to-end test walks the hero to; with --server-map FOLDER it writes
the setting and the cells' attribute files into FOLDER, where the local server reads the map's
blocked cells (its --map option)."""
import math
import os
import struct
import sys

MAP_NAME = "map_sample"
CELL = 25600
CELLS_X = 2
CELLS_Y = 2
# The map's place in the server's global coordinates (a whole number of cells).
BASE_X = 256000
BASE_Y = 256000
# Where the hero starts, and the second position the local server warps to; both on open, flat,
# walkable ground, with room around them for the characters the server places (300 units east
# and west, 500 units south).
START = (22000, 26000)
WARP = (42000, 42000)

# Heights are stored as raw samples times this scale.
HEIGHT_SCALE = 0.5
GROUND = 1000.0
WATER_LEVEL = 800.0

TOWN = (14000, 18000, 30000, 34000)
WALL = (16000, 19000, 28000, 19300)
LAKE_CENTRE = (8000, 42000)
LAKE_RADIUS = 6000.0
BORDER = 300

ATTR_BLOCK = 0x01
ATTR_WATER = 0x02

TEXTURE_FOLDER = "d:/quor vuva/terrain/sample/"
TEXTURE_SET = "textureset/" + MAP_NAME + ".txt"
ENVIRONMENT = MAP_NAME + ".msenv"
ENVIRONMENT_FOLDER = "d:/quor vuva/environment/sample/"
# Texture set indexes (0 is the set's empty entry) and each texture's colour.
GRASS, DIRT, ROCK, SAND, MEADOW = 1, 2, 3, 4, 5
TEXTURES = ((GRASS, "grass", 0xFF4C8A34), (DIRT, "dirt", 0xFF8A6A44), (ROCK, "rock", 0xFF7C7C78),
            (SAND, "sand", 0xFFD8C890), (MEADOW, "meadow", 0xFF6AA040))
TEXTURE_COLOUR = {index: colour for index, _, colour in TEXTURES}
# The sun shines from the south-east, high up (a direction the light travels along).
SUN = (-0.45, 0.45, -0.77)


def _smooth(edge0, edge1, value):
    t = min(max((value - edge0) / (edge1 - edge0), 0.0), 1.0)
    return t * t * (3.0 - 2.0 * t)


def _town_weight(x, y, margin=3000.0):
    left, top, right, bottom = TOWN
    outside = max(left - x, x - right, top - y, y - bottom, 0.0)
    return 1.0 - _smooth(0.0, margin, outside)


def _lake_distance(x, y):
    return math.hypot(x - LAKE_CENTRE[0], y - LAKE_CENTRE[1])


def height(x, y):
    """The ground's height in world units at a map point."""
    h = GROUND
    # Hills in the north, fading out towards the town.
    hills = 0.5 + 0.5 * math.sin(x / 2300.0) * math.cos(y / 1900.0 + 0.7)
    h += 1600.0 * hills * (1.0 - _smooth(9000.0, 16000.0, y))
    # The slope: the north-east rises towards the east edge.
    h += 3200.0 * _smooth(33000.0, 51200.0, x) * (1.0 - _smooth(26000.0, 34000.0, y))
    # The lake's bowl.
    depth = 1.0 - _smooth(0.0, LAKE_RADIUS, _lake_distance(x, y))
    h -= 900.0 * depth
    # The town square and the meadow around the warp position are flat.
    h += (GROUND - h) * _town_weight(x, y)
    meadow = 1.0 - _smooth(3000.0, 6000.0, max(abs(x - WARP[0]), abs(y - WARP[1])))
    h += (GROUND - h) * meadow
    return h


def _in(rect, x, y):
    return rect[0] <= x < rect[2] and rect[1] <= y < rect[3]


def _raw(value):
    return max(0, min(65535, int(round(value / HEIGHT_SCALE))))


class Ground:
    """The map's ground on a grid of 100 units (a tile and an attribute cell each), with a margin
    of three points all round: the heights, textures and the sun's light of every point, worked
    out once."""

    STEP = 100
    MARGIN = 3

    def __init__(self):
        m = self.MARGIN
        self.count_x = CELL * CELLS_X // self.STEP + 1 + 2 * m
        self.count_y = CELL * CELLS_Y // self.STEP + 1 + 2 * m
        self.heights = [[height((i - m) * self.STEP, (j - m) * self.STEP) for i in range(self.count_x)]
                        for j in range(self.count_y)]
        inner_x, inner_y = range(-m + 1, self.count_x - m - 1), range(-m + 1, self.count_y - m - 1)
        self.lights = {(i, j): self._light(i, j) for j in inner_y for i in inner_x}
        self.textures = {(i, j): self._texture(i, j) for j in inner_y for i in inner_x}

    def h(self, i, j):
        """The height at grid point (i, j) of the map (point 0, 0 is the map's corner)."""
        return self.heights[j + self.MARGIN][i + self.MARGIN]

    def texture(self, i, j):
        return self.textures[(i, j)]

    def light(self, i, j):
        return self.lights[(i, j)]

    def gradient(self, i, j):
        return ((self.h(i + 1, j) - self.h(i - 1, j)) / (2.0 * self.STEP),
                (self.h(i, j + 1) - self.h(i, j - 1)) / (2.0 * self.STEP))

    def _texture(self, i, j):
        x, y = i * self.STEP, j * self.STEP
        if _in(WALL, x, y):
            return ROCK
        if self.h(i, j) < WATER_LEVEL + 80.0:
            return SAND
        if math.hypot(*self.gradient(i, j)) > 0.35:
            return ROCK
        left, top, right, bottom = TOWN
        if _in((left + 2000, top + 2000, right - 2000, bottom - 2000), x, y):
            return DIRT
        # A path from the town to the meadow.
        if abs((x - START[0]) - (y - START[1])) < 500 and START[0] < x < WARP[0]:
            return DIRT
        return MEADOW if y < 16000 or x > 33000 else GRASS

    def attribute(self, i, j):
        x, y = i * self.STEP, j * self.STEP
        flags = 0
        if _in(WALL, x, y) or x < BORDER or y < BORDER or x >= CELL * CELLS_X - BORDER or y >= CELL * CELLS_Y - BORDER:
            flags |= ATTR_BLOCK
        if self.h(i, j) < WATER_LEVEL:
            flags |= ATTR_WATER
        return flags

    def _light(self, i, j):
        """The sun's light on the ground, 0 to 1 (lambert, with an ambient floor)."""
        dx, dy = self.gradient(i, j)
        # The normal in world axes (world y is the negated map y).
        nx, ny, nz = -dx, dy, 1.0
        length = math.sqrt(nx * nx + ny * ny + nz * nz)
        lit = -(nx * SUN[0] + ny * SUN[1] + nz * SUN[2]) / length
        return min(1.0, 0.35 + 0.65 * max(lit, 0.0))

    def colour(self, i, j):
        """The colour the minimap and the atlas show: water blue, else the texture's colour in
        the sun's light."""
        if self.h(i, j) < WATER_LEVEL:
            return 0xFF3060A8
        return _scale(TEXTURE_COLOUR[self.texture(i, j)], self.light(i, j) * 1.1)


_GROUND = []


def ground():
    if not _GROUND:
        _GROUND.append(Ground())
    return _GROUND[0]


# A cell's first grid point along each axis.
PER_CELL = CELL // Ground.STEP


def height_raw(cell_x, cell_y):
    """"height.raw": 131 x 131 16-bit samples, 200 units apart, with a one-sample border, so
    neighbouring cells share their edge samples."""
    g = ground()
    i0, j0 = cell_x * PER_CELL, cell_y * PER_CELL
    samples = [_raw(g.h(i0 + 2 * sx, j0 + 2 * sy)) for sy in range(-1, 130) for sx in range(-1, 130)]
    return struct.pack("<%dH" % len(samples), *samples)


def tile_raw(cell_x, cell_y):
    """"tile.raw": 258 x 258 texture indexes, one a tile of 100 units, with a one-tile border."""
    g = ground()
    i0, j0 = cell_x * PER_CELL - 1, cell_y * PER_CELL - 1
    return bytes(g.texture(i0 + column, j0 + row) for row in range(258) for column in range(258))


def attr_atr(cell_x, cell_y):
    """"attr.atr": magic 2634, 256 x 256, then one flag byte per 100 units."""
    g = ground()
    i0, j0 = cell_x * PER_CELL, cell_y * PER_CELL
    return struct.pack("<HHH", 2634, 256, 256) + bytes(g.attribute(i0 + column, j0 + row)
                                                       for row in range(256) for column in range(256))


def water_wtr(cell_x, cell_y):
    """"water.wtr": magic 5426, 128 x 128, one water level (raw, as the heights), then the map of
    200-unit cells (255 where no water lies) and the levels as 32-bit values."""
    g = ground()
    i0, j0 = cell_x * PER_CELL, cell_y * PER_CELL
    cells = bytearray()
    for row in range(128):
        for column in range(128):
            # A water cell is drawn where any of its corners lies under the water.
            wet = any(g.h(i0 + 2 * column + di, j0 + 2 * row + dj) < WATER_LEVEL for di in (0, 2) for dj in (0, 2))
            cells.append(0 if wet else 255)
    levels = [_raw(WATER_LEVEL)] if 0 in cells else []
    return (struct.pack("<HHHB", 5426, 128, 128, len(levels)) + bytes(cells)
            + struct.pack("<%di" % len(levels), *levels))


def shadowmap_raw(light):
    """"shadowmap.raw": 256 x 256 16-bit samples; bits 5-9 and 10-14 carry the light, 0 to 31."""
    samples = []
    for row in light:
        for value in row:
            level = int(value * 31.0 + 0.5)
            samples.append((level << 5) | (level << 10))
    return struct.pack("<%dH" % len(samples), *samples)


def _rgb565(argb):
    return ((argb >> 8) & 0xF800) | ((argb >> 5) & 0x07E0) | ((argb >> 3) & 0x001F)


def _expand565(value):
    r = (value >> 11) & 31
    g = (value >> 5) & 63
    b = value & 31
    return ((r << 3) | (r >> 2), (g << 2) | (g >> 4), (b << 3) | (b >> 2))


def _luma(code):
    r, g, b = _expand565(code)
    return r * 3 + g * 6 + b


def dxt1(width, height_, colour_at):
    """A DDS picture in DXT1 (one mip level); colour_at(x, y) gives each ARGB pixel. Each 4 x 4
    block takes its brightest and darkest pixel as the end colours; a block with pixels of alpha
    below one half uses the three-colour form, whose fourth colour is transparent."""
    header = bytearray(128)
    header[0:4] = b"DDS "
    struct.pack_into("<IIIIIII", header, 4, 124, 0x1007 | 0x80000, height_, width, width * height_ // 2, 0, 1)
    struct.pack_into("<II4s", header, 76, 32, 0x4, b"DXT1")
    struct.pack_into("<I", header, 108, 0x1000)
    blocks = bytearray()
    for by in range(0, height_, 4):
        for bx in range(0, width, 4):
            pixels = [colour_at(bx + i % 4, by + i // 4) for i in range(16)]
            clear = [(p >> 24) < 0x80 for p in pixels]
            codes = [_rgb565(p) for p in pixels]
            solid = [c for c, transparent in zip(codes, clear) if not transparent] or [0]
            high = max(solid, key=_luma)
            low = min(solid, key=_luma)
            if any(clear):
                blocks += _three_colour_block(codes, clear, high, low)
                continue
            if _luma(high) == _luma(low):
                blocks += struct.pack("<HHI", max(high, low), min(high, low), 0)
                continue
            # Four-colour blocks need the first end colour's code to be the larger.
            if high < low:
                high, low = low, high
            # Each pixel takes the nearest of the four colours along the brightness between the ends.
            first, second = _luma(high), _luma(low)
            bits = 0
            for i, code in enumerate(codes):
                t = (_luma(code) - second) / (first - second)
                bits |= (0 if t > 5 / 6 else 2 if t > 1 / 2 else 3 if t > 1 / 6 else 1) << (2 * i)
            blocks += struct.pack("<HHI", high, low, bits)
    return bytes(header) + bytes(blocks)


def _three_colour_block(codes, clear, high, low):
    """A DXT1 block whose first end colour's code is not the larger: colours 0 and 1 are the ends,
    2 their mean and 3 transparent."""
    first, second = (high, low) if high <= low else (low, high)
    span = _luma(second) - _luma(first)
    bits = 0
    for i, (code, transparent) in enumerate(zip(codes, clear)):
        if transparent:
            index = 3
        elif span == 0:
            index = 0
        else:
            t = (_luma(code) - _luma(first)) / span
            index = 0 if t < 1 / 4 else 2 if t < 3 / 4 else 1
        bits |= index << (2 * i)
    return struct.pack("<HHI", first, second, bits)


def _scale(argb, factor):
    r = min(255, int(((argb >> 16) & 0xFF) * factor))
    g = min(255, int(((argb >> 8) & 0xFF) * factor))
    b = min(255, int((argb & 0xFF) * factor))
    return 0xFF000000 | (r << 16) | (g << 8) | b


def shadow_pictures(cell_x, cell_y):
    g = ground()
    i0, j0 = cell_x * PER_CELL, cell_y * PER_CELL
    light = [[g.light(i0 + column, j0 + row) for column in range(256)] for row in range(256)]
    grey = [[0xFF000000 | (int(v * 255) * 0x010101) for v in row] for row in light]
    return shadowmap_raw(light), dxt1(256, 256, lambda x, y: grey[y][x])


def minimap_picture(cell_x, cell_y, size=128):
    g = ground()
    i0, j0 = cell_x * PER_CELL, cell_y * PER_CELL
    step = PER_CELL // size
    return dxt1(size, size, lambda x, y: g.colour(i0 + x * step, j0 + y * step))


def cell_folder(cell_x, cell_y):
    return "%s/%06d/" % (MAP_NAME, cell_x * 1000 + cell_y)


def cell_files(cell_x, cell_y):
    folder = cell_folder(cell_x, cell_y)
    shadow_raw, shadow_dds = shadow_pictures(cell_x, cell_y)
    return {
        folder + "AreaProperty.txt": "ScriptType AreaProperty\nAreaName \"%s_%d_%d\"\n" % (MAP_NAME, cell_x, cell_y),
        folder + "height.raw": height_raw(cell_x, cell_y),
        folder + "tile.raw": tile_raw(cell_x, cell_y),
        folder + "attr.atr": attr_atr(cell_x, cell_y),
        folder + "water.wtr": water_wtr(cell_x, cell_y),
        folder + "shadowmap.raw": shadow_raw,
        folder + "shadowmap.dds": shadow_dds,
        folder + "minimap.dds": minimap_picture(cell_x, cell_y),
    }


def _noise(x, y, seed):
    value = math.sin(x * 12.9898 + y * 78.233 + seed * 37.719) * 43758.5453
    return value - math.floor(value)


def tga(width, height_, colour_at):
    header = struct.pack("<BBBHHBHHHHBB", 0, 0, 2, 0, 0, 0, 0, 0, width, height_, 32, 0x28)
    pixels = bytearray()
    for y in range(height_):
        for x in range(width):
            c = colour_at(x, y)
            pixels += bytes((c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF, (c >> 24) & 0xFF))
    return header + bytes(pixels)


def terrain_texture(colour, seed, size=64):
    """A tileable ground texture: its colour with a little grain."""
    return tga(size, size, lambda x, y: _scale(colour, 0.8 + 0.35 * _noise(x, y, seed)))


def texture_set():
    """The texture set file: each texture's file, its tiling scale and offset and its splat
    switch."""
    lines = ["TextureSet", "", "TextureCount %d" % len(TEXTURES), ""]
    for index, name, _ in TEXTURES:
        lines += ["Start Texture%03d" % index, "    \"%s%s.tga\"" % (TEXTURE_FOLDER, name),
                  "    4.000000", "    4.000000", "    0.000000", "    0.000000", "    1", "    0", "    0",
                  "End Texture%03d" % index]
    return "\n".join(lines) + "\n"


# The sky from the top down: pairs of upper and lower colours of each band.
SKY_GRADIENT = (((0.10, 0.25, 0.60, 1.0), (0.25, 0.45, 0.80, 1.0)),
                ((0.25, 0.45, 0.80, 1.0), (0.45, 0.65, 0.90, 1.0)),
                ((0.45, 0.65, 0.90, 1.0), (0.75, 0.85, 0.95, 1.0)),
                ((0.75, 0.85, 0.95, 1.0), (0.55, 0.60, 0.55, 1.0)),
                ((0.55, 0.60, 0.55, 1.0), (0.35, 0.40, 0.30, 1.0)))
SKY_FACES = ("front", "back", "left", "right", "top", "bottom")


def environment():
    """The map's environment file: a sun from the south-east with its light on the ground and on
    the characters, a soft haze, a blue sky with clouds and the sun's lens flare."""
    gradient = " ".join("%.3f" % c for band in SKY_GRADIENT for colour in band for c in colour)
    faces = "\n".join("%sFaceFileName \"%ssky_%s.tga\"" % (face.capitalize(), ENVIRONMENT_FOLDER, face)
                      for face in SKY_FACES)
    return """Reserved 0
Group DirectionalLight
{
Direction %.3f %.3f %.3f
Group Background
{
Enable 1
Diffuse 1.000 0.960 0.880 1.000
Ambient 0.450 0.450 0.500 1.000
}
Group Character
{
Enable 1
Diffuse 1.000 0.960 0.900 1.000
Ambient 0.550 0.550 0.600 1.000
}
}
Group Material
{
Diffuse 1.000 1.000 1.000 1.000
Ambient 0.800 0.800 0.800 1.000
Emissive 0.000 0.000 0.000 1.000
}
Group Fog
{
Enable 1
IsDensity 0
NearDistance 9000
FarDistance 24000
Color 0.700 0.780 0.880 1.000
}
Group Filter
{
Enable 0
Color 0.000 0.000 0.000 0.000
AlphaSrc 5
AlphaDest 6
}
Group SkyBox
{
bTextureRenderMode 0
Scale 3500 3500 3500
GradientLevelUpper 3
GradientLevelLower 2
%s
CloudScale 200000 200000
CloudHeight 30000
CloudTextureScale 4 4
CloudSpeed 0.001 0.0005
CloudTextureFileName "%sclouds.tga"
CloudColor 1.000 1.000 1.000 0.800 0.900 0.900 0.950 0.500
Gradient %s
}
Group LensFlare
{
Enable 1
BrightnessColor 1.000 0.950 0.800 1.000
MaxBrightness 0.6
MainFlareEnable 1
MainFlareTextureFileName "%ssun.tga"
MainFlareSize 0.15
}
""" % (SUN + (faces, ENVIRONMENT_FOLDER, gradient, ENVIRONMENT_FOLDER))


def _sky_face(face):
    def colour_at(x, y):
        if face == "top":
            return 0xFF1A40A0
        if face == "bottom":
            return 0xFF586048
        t = y / 63.0
        return 0xFF000000 | (int(40 + 150 * t) << 16) | (int(90 + 130 * t) << 8) | int(190 + 50 * t)
    return tga(64, 64, colour_at)


def _clouds(x, y):
    """The cloud layer's picture. The sky box adds its colour to the sky (with the layer's colour
    where it is not opaque), so the colour is the cloud's brightness, black and opaque where the
    sky is clear: a white picture drew the layer as a white square whose far edge, 8.5 degrees
    above the horizon, cut across the sky. Few, scattered clouds: far out, where the picture's
    smallest levels are drawn, the layer adds their mean, a few levels, to the sky at its edge.
    The waves repeat across the 64 pixels, so the tiles meet without a seam."""
    turn = 2.0 * math.pi / 64.0
    value = 0.5 + 0.25 * math.sin(turn * x) * math.cos(turn * 2 * y) + 0.25 * math.sin(turn * 2 * (x + y))
    cover = min(1.0, max(0.0, (value - 0.7) / 0.3))
    grey = int(0.75 * cover * 255)
    alpha = int((1.0 - 0.25 * cover) * 255)
    return (alpha << 24) | (grey << 16) | (grey << 8) | grey


def _sun(x, y):
    distance = math.hypot(x - 31.5, y - 31.5) / 32.0
    alpha = int(max(0.0, 1.0 - distance) ** 1.5 * 255)
    return (alpha << 24) | 0xFFF0C0


def _water_frame(frame):
    def colour_at(x, y):
        wave = 0.5 + 0.5 * math.sin((x + y) / 5.0 + frame * 2.0 * math.pi / 30.0)
        return 0xB0000000 | (int(40 + 40 * wave) << 16) | (int(90 + 50 * wave) << 8) | int(170 + 50 * wave)
    return dxt1(64, 64, colour_at)


def _pc_blocker_alpha(size=64):
    """The see-through mask of a building between the camera and the character, laid over the
    screen: the middle, where the camera looks at the character, lets it through, the edges keep
    the building whole. An uncompressed 32-bit DDS picture (the mask's alpha has many steps)."""
    pixel_format = struct.pack("<II4sIIIII", 32, 0x41, b"\0\0\0\0", 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000)
    header = struct.pack("<IIIIIII44x", 124, 0x100F, size, size, size * 4, 0, 0) + pixel_format
    header += struct.pack("<IIII4x", 0x1000, 0, 0, 0)
    body = bytearray()
    for y in range(size):
        for x in range(size):
            away = math.hypot((x + 0.5) / size - 0.5, (y + 0.5) / size - 0.5)
            opacity = min(1.0, max(0.0, (away - 0.15) / 0.3))
            body += struct.pack("<I", (int(0x40 + 0xBF * opacity) << 24) | 0xFFFFFF)
    return b"DDS " + header + bytes(body)


def atlas_picture(size=256):
    g = ground()
    step = PER_CELL * CELLS_X // size
    return tga(size, size, lambda x, y: g.colour(x * step, y * step))


# The regeneration list's areas: kind ("m" a monster), centre and half sizes in map units,
# direction (0 at random), how many and which monster.
REGEN = (("m", (START[0], START[1] + 500), (400, 300), 0, 2, 101),
         ("m", (WARP[0], WARP[1] + 1500), (800, 600), 0, 2, 102),
         ("m", (40000, 9000), (1500, 1500), 0, 4, 101))


def regen():
    """"regen.txt": per area the kind, centre x and y, half sizes x and y, height (unused),
    direction, regeneration time and chance (unused by the client), count and monster number."""
    return "".join("%s\t%d\t%d\t%d\t%d\t0\t%d\t60\t100\t%d\t%d\n"
                   % (kind, x // 100, y // 100, sx // 100, sy // 100, direction, count, vnum)
                   for kind, (x, y), (sx, sy), direction, count, vnum in REGEN)


MINIMAP_UI = "d:/quor vuva/ui/"


def _disc(size, colour, edge=None):
    """A round mark: colour inside the circle (edge colour on its rim), transparent outside."""
    centre = (size - 1) / 2.0

    def colour_at(x, y):
        distance = math.hypot(x - centre, y - centre)
        if distance > size / 2.0:
            return 0
        return edge if edge is not None and distance > size / 2.0 - 1.5 else colour
    return colour_at


def _sub(image, width, height):
    return "title subimage\nversion 2.0\nimage %s\nleft 0\ntop 0\nright %d\nbottom %d\n" % (image, width, height)


# The camera's view cone on the minimap: white at a quarter of full strength.
CAMERA_CONE = 0x40FFFFFF


def minimap_pictures():
    """The minimap's own pictures: the round filter that cuts the map to the minimap's circle
    (opaque inside, 128 pixels, one per pixel of the minimap), the camera's view cone, the marks
    of the player, waypoints, targets, bosses and guild areas, and the atlas's player mark."""
    # The filter's edge pixels stay clear: the minimap reads it clamped, so an opaque edge
    # pixel would go on across the screen.
    files = {MINIMAP_UI + "minimap_image_filter.dds": dxt1(128, 128, lambda x, y: _disc(124, 0xFFFFFFFF)(x - 2, y - 2))}

    # The view cone is a faint light over the map: a compressed picture keeps only whole alpha, which
    # would draw it opaque white over most of the minimap, so it is kept uncompressed.
    def cone(x, y):
        dx, dy = x - 31.5, 63 - y
        return CAMERA_CONE if dy > 0 and abs(dx) < dy * 0.6 and dy < 60 else 0
    # Imported here: run on its own for the positions (python -I), the tool has no folder on its path.
    import shader_data
    files[MINIMAP_UI + "minimap_camera.dds"] = shader_data.dds(64, 64, cone)
    files[MINIMAP_UI + "minimap/whitemark_circle.tga"] = tga(8, 8, _disc(8, 0xFFFFFFFF, 0xFF000000))
    files[MINIMAP_UI + "minimap/boss_mark_1.tga"] = tga(12, 12, _disc(12, 0xFFE03030, 0xFF000000))
    files[MINIMAP_UI + "minimap/boss_mark_0.tga"] = tga(12, 12, _disc(12, 0xFF606060, 0xFF000000))
    for stem, count, size, colour in (("mini_waypoint", 12, 8, 0xFFFFE040), ("waypoint", 15, 16, 0xFFFFE040),
                                      ("targetmark", 2, 16, 0xFFFF4040)):
        for frame in range(1, count + 1):
            name = "%s%02d" % (stem, frame)
            # The marks pulse: each frame's disc a little smaller than the first.
            shrink = (frame - 1) * size // (2 * count)
            files[MINIMAP_UI + "minimap/%s.tga" % name] = tga(
                size, size,
                lambda x, y, s=size - shrink, c=colour, o=shrink: _disc(s, c, 0xFF000000)(x - o // 2, y - o // 2))
            files[MINIMAP_UI + "minimap/%s.sub" % name] = _sub(name + ".tga", size, size)
    files[MINIMAP_UI + "minimap/GuildArea01.tga"] = tga(16, 16, lambda x, y: 0xFF3060E0 if x < 3 or y < 8 else 0)
    files[MINIMAP_UI + "minimap/GuildArea01.sub"] = _sub("GuildArea01.tga", 16, 16)
    files[MINIMAP_UI + "minimap/playermark.tga"] = tga(12, 12, _disc(12, 0xFF40FF40, 0xFF000000))
    files[MINIMAP_UI + "minimap/playermark.sub"] = _sub("playermark.tga", 12, 12)
    return files


def setting():
    """"Setting.txt": the map's size in cells, its base in global units, its textures and sky."""
    return ("ScriptType MapSetting\nCellScale 200\nHeightScale %.1f\nViewRadius 128\n"
            "MapSize %d %d\nBasePosition %d %d\nTextureSet %s\nEnvironment %s\n"
            % (HEIGHT_SCALE, CELLS_X, CELLS_Y, BASE_X, BASE_Y, TEXTURE_SET.replace("/", "\\"), ENVIRONMENT))


def write_server_map(folder):
    """The map's files the local server reads its blocked cells from, as the pack holds them:
    the setting and each cell's attributes, under the map's folder names."""
    names = {MAP_NAME + "/Setting.txt": setting()}
    for cell_y in range(CELLS_Y):
        for cell_x in range(CELLS_X):
            names[cell_folder(cell_x, cell_y) + "attr.atr"] = attr_atr(cell_x, cell_y)
    for name, data in names.items():
        path = os.path.join(folder, name[len(MAP_NAME) + 1:])
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as stream:
            stream.write(data.encode("ascii") if isinstance(data, str) else data)


def files():
    """The map's files in the sample pack, by pack file name."""
    out = {
        MAP_NAME + "/MapProperty.txt": "ScriptType MapProperty\nMapType Outdoor\n",
        MAP_NAME + "/Setting.txt": setting(),
        MAP_NAME + "/" + ENVIRONMENT: environment(),
        MAP_NAME + "/regen.txt": regen(),
        TEXTURE_SET: texture_set(),
        "d:/quor vuva/special/error.tga": tga(8, 8, lambda x, y: 0xFFFF00FF if (x + y) % 2 else 0xFF000000),
        ENVIRONMENT_FOLDER + "clouds.tga": tga(64, 64, _clouds),
        ENVIRONMENT_FOLDER + "sun.tga": tga(64, 64, _sun),
        MAP_NAME + "/atlas.tga": atlas_picture(),
        MAP_NAME + "/atlas.sub": _sub("atlas.tga", 256, 256),
        **minimap_pictures(),
    }
    for index, name, colour in TEXTURES:
        out[TEXTURE_FOLDER + name + ".tga"] = terrain_texture(colour, index)
    for face in SKY_FACES:
        out[ENVIRONMENT_FOLDER + "sky_%s.tga" % face] = _sky_face(face)
    for frame in range(30):
        out["d:/quor vuva/special/water/%02d.dds" % (frame + 1)] = _water_frame(frame)
    out["d:/quor vuva/special/pcblockeralpha.dds"] = _pc_blocker_alpha()
    for cell_y in range(CELLS_Y):
        for cell_x in range(CELLS_X):
            out.update(cell_files(cell_x, cell_y))
    return out


def root_files():
    """The atlas: the world's maps with their global base and size in cells (a name without a
    folder lives in the root pack)."""
    return {"AtlasInfo.txt": "%s %d %d %d %d\n" % (MAP_NAME, BASE_X, BASE_Y, CELLS_X, CELLS_Y)}


def global_position(local):
    return BASE_X + local[0], BASE_Y + local[1]


if __name__ == "__main__":
    if sys.argv[1:] == ["--positions"]:
        print("%d %d %d %d" % (global_position(START) + global_position(WARP)))
        sys.exit(0)
    if sys.argv[1:2] == ["--server-map"] and len(sys.argv) == 3:
        write_server_map(sys.argv[2])
        sys.exit(0)
    if sys.argv[1:] == ["--wall"]:
        print("%d %d %d %d" % (global_position(WALL[:2]) + global_position(WALL[2:])))
        sys.exit(0)
    print(__doc__)
    sys.exit(2)
