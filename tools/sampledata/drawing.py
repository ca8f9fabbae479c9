"""Pictures drawn by our own tool: a small canvas of ARGB pixels with filled shapes, lines and a
5 x 7 letter font, written as 32-bit TGA, PNG or DDS files. The sample set's icons, flags, class
pictures, labelled buttons and backgrounds are drawn with it so that each looks like what it
stands for."""
import struct
import zlib

# 5 x 7 capitals, digits and a few signs: each row a string of five cells, "#" set.
_GLYPHS = {
    "A": (".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"),
    "B": ("####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."),
    "C": (".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."),
    "D": ("####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."),
    "E": ("#####", "#....", "#....", "####.", "#....", "#....", "#####"),
    "F": ("#####", "#....", "#....", "####.", "#....", "#....", "#...."),
    "G": (".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"),
    "H": ("#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"),
    "I": (".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."),
    "J": ("..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."),
    "K": ("#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"),
    "L": ("#....", "#....", "#....", "#....", "#....", "#....", "#####"),
    "M": ("#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"),
    "N": ("#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"),
    "O": (".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."),
    "P": ("####.", "#...#", "#...#", "####.", "#....", "#....", "#...."),
    "Q": (".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"),
    "R": ("####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"),
    "S": (".####", "#....", "#....", ".###.", "....#", "....#", "####."),
    "T": ("#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."),
    "U": ("#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."),
    "V": ("#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."),
    "W": ("#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."),
    "X": ("#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"),
    "Y": ("#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."),
    "Z": ("#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"),
    "0": (".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."),
    "1": ("..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."),
    "2": (".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"),
    "3": ("####.", "....#", "....#", ".###.", "....#", "....#", "####."),
    "4": ("...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."),
    "5": ("#####", "#....", "####.", "....#", "....#", "#...#", ".###."),
    "6": (".###.", "#....", "#....", "####.", "#...#", "#...#", ".###."),
    "7": ("#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."),
    "8": (".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."),
    "9": (".###.", "#...#", "#...#", ".####", "....#", "....#", ".###."),
    "+": (".....", "..#..", "..#..", "#####", "..#..", "..#..", "....."),
    "-": (".....", ".....", ".....", "#####", ".....", ".....", "....."),
    "!": ("..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."),
    "?": (".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#.."),
    ".": (".....", ".....", ".....", ".....", ".....", ".....", "..#.."),
    " ": (".....",) * 7,
}
GLYPH_WIDTH, GLYPH_HEIGHT = 5, 7


def text_width(text, scale=1):
    return max(0, len(text) * (GLYPH_WIDTH + 1) - 1) * scale


class Canvas:
    """width x height ARGB pixels, rows top-down, starting in one colour."""

    def __init__(self, width, height, argb=0):
        self.width, self.height = width, height
        self.pixels = [argb] * (width * height)

    def put(self, x, y, argb):
        x, y = int(x), int(y)
        if 0 <= x < self.width and 0 <= y < self.height:
            if argb >> 24 == 0xFF or self.pixels[y * self.width + x] >> 24 == 0:
                self.pixels[y * self.width + x] = argb
            else:
                self.pixels[y * self.width + x] = _blend(self.pixels[y * self.width + x], argb)

    def rect(self, left, top, right, bottom, argb):
        """Fills the pixels with left <= x < right and top <= y < bottom."""
        for y in range(max(0, int(top)), min(self.height, int(bottom))):
            for x in range(max(0, int(left)), min(self.width, int(right))):
                self.put(x, y, argb)

    def frame(self, left, top, right, bottom, argb, thickness=1):
        for t in range(thickness):
            self.rect(left + t, top + t, right - t, top + t + 1, argb)
            self.rect(left + t, bottom - t - 1, right - t, bottom - t, argb)
            self.rect(left + t, top + t, left + t + 1, bottom - t, argb)
            self.rect(right - t - 1, top + t, right - t, bottom - t, argb)

    def gradient(self, top_argb, bottom_argb, top=0, bottom=None):
        bottom = self.height if bottom is None else bottom
        for y in range(top, bottom):
            argb = _mix(top_argb, bottom_argb, (y - top) / max(1, bottom - top - 1))
            self.rect(0, y, self.width, y + 1, argb)

    def circle(self, cx, cy, radius, argb):
        for y in range(int(cy - radius), int(cy + radius) + 1):
            for x in range(int(cx - radius), int(cx + radius) + 1):
                if (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius:
                    self.put(x, y, argb)

    def polygon(self, points, argb):
        """Fills a polygon by the even-odd rule over pixel centres."""
        top = int(min(p[1] for p in points))
        bottom = int(max(p[1] for p in points)) + 1
        for y in range(top, bottom):
            yc = y + 0.5
            crossings = []
            for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
                if (y0 <= yc < y1) or (y1 <= yc < y0):
                    crossings.append(x0 + (yc - y0) * (x1 - x0) / (y1 - y0))
            crossings.sort()
            for a, b in zip(crossings[0::2], crossings[1::2]):
                for x in range(int(round(a)), int(round(b))):
                    self.put(x, y, argb)

    def line(self, x0, y0, x1, y1, argb, thickness=1):
        steps = int(max(abs(x1 - x0), abs(y1 - y0))) + 1
        half = thickness / 2.0
        for i in range(steps + 1):
            t = i / max(1, steps)
            x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            self.rect(x - half + 0.5, y - half + 0.5, x + half + 0.5, y + half + 0.5, argb)

    def text(self, x, y, words, argb, scale=1, shadow=None):
        """Capital letters of the 5 x 7 font, the top-left corner at x, y."""
        if shadow is not None:
            self.text(x + scale, y + scale, words, shadow, scale)
        for index, letter in enumerate(words.upper()):
            glyph = _GLYPHS.get(letter, _GLYPHS["?"])
            left = x + index * (GLYPH_WIDTH + 1) * scale
            for row, cells in enumerate(glyph):
                for column, cell in enumerate(cells):
                    if cell == "#":
                        self.rect(left + column * scale, y + row * scale, left + (column + 1) * scale,
                                  y + (row + 1) * scale, argb)

    def centred_text(self, words, argb, scale=1, shadow=0xFF000000):
        """The words in the middle of the canvas, made smaller until they fit."""
        while scale > 1 and text_width(words, scale) > self.width - 2:
            scale -= 1
        x = (self.width - text_width(words, scale)) // 2
        y = (self.height - GLYPH_HEIGHT * scale) // 2
        self.text(x, y, words, argb, scale, shadow)

    @classmethod
    def read(cls, data):
        """A canvas from one of our own pictures: a 32-bit top-down TGA or an 8-bit RGBA PNG
        whose rows are unfiltered, as the sample set's writers make them."""
        if data[:8] == b"\x89PNG\r\n\x1a\n":
            return cls._read_png(data)
        kind, width, height, depth, descriptor = struct.unpack("<2xB9xHHBB", data[:18])
        if kind != 2 or depth != 32 or not descriptor & 0x20:
            raise ValueError("not a 32-bit top-down TGA")
        c = cls(width, height)
        c.pixels = list(struct.unpack("<%dI" % (width * height), data[18:18 + 4 * width * height]))
        return c

    @classmethod
    def _read_png(cls, data):
        offset, packed = 8, b""
        while offset < len(data):
            (length,) = struct.unpack(">I", data[offset:offset + 4])
            kind, body = data[offset + 4:offset + 8], data[offset + 8:offset + 8 + length]
            if kind == b"IHDR":
                width, height, depth, colour_type = struct.unpack(">IIBB", body[:10])
            elif kind == b"IDAT":
                packed += body
            offset += 12 + length
        if depth != 8 or colour_type != 6:
            raise ValueError("not an 8-bit RGBA PNG")
        rows = zlib.decompress(packed)
        stride = 1 + 4 * width
        c = cls(width, height)
        for y in range(height):
            row = rows[y * stride:(y + 1) * stride]
            if row[0] != 0:
                raise ValueError("a filtered PNG row")
            for x in range(width):
                r, g, b, a = row[1 + 4 * x:5 + 4 * x]
                c.pixels[y * width + x] = a << 24 | r << 16 | g << 8 | b
        return c

    def encode_like(self, data):
        """The canvas in the format of the picture data it was read from."""
        return self.png() if data[:8] == b"\x89PNG\r\n\x1a\n" else self.tga()

    def tga(self):
        header = struct.pack("<BBBHHBHHHHBB", 0, 0, 2, 0, 0, 0, 0, 0, self.width, self.height, 32, 0x28)
        return header + b"".join(struct.pack("<I", argb) for argb in self.pixels)

    def png(self):
        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
        rows = b"".join(b"\0" + b"".join(struct.pack(">I", ((argb << 8) | (argb >> 24)) & 0xFFFFFFFF)
                                         for argb in self.pixels[y * self.width:(y + 1) * self.width])
                        for y in range(self.height))
        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) +
                chunk(b"IEND", b""))

    def dds(self):
        """Uncompressed 32-bit DDS with an alpha channel, as the loader reads it."""
        pixel_format = struct.pack("<II4sIIIII", 32, 0x41, b"\0\0\0\0", 32, 0x00FF0000, 0x0000FF00, 0x000000FF,
                                   0xFF000000)
        header = struct.pack("<IIIIIII44x", 124, 0x100F, self.height, self.width, self.width * 4, 0, 0) + pixel_format
        header += struct.pack("<IIII4x", 0x1000, 0, 0, 0)
        return b"DDS " + header + b"".join(struct.pack("<I", argb) for argb in self.pixels)


def _mix(a, b, t):
    t = min(1.0, max(0.0, t))
    return sum(int(((a >> s) & 0xFF) * (1 - t) + ((b >> s) & 0xFF) * t) << s for s in (0, 8, 16, 24))


def _blend(under, over):
    alpha = (over >> 24) / 255.0
    mixed = _mix(under, over, alpha)
    return (mixed & 0xFFFFFF) | (under & 0xFF000000)


def shade(argb, delta):
    """Lighter (delta > 0) or darker by delta in each colour channel, alpha kept."""
    parts = [max(0, min(255, ((argb >> s) & 0xFF) + delta)) << s for s in (0, 8, 16)]
    return (argb & 0xFF000000) | sum(parts)


def state_names(pattern, states):
    """The picture names of one button's states: the pattern filled with each state's word."""
    return tuple(pattern % state for state in states)
