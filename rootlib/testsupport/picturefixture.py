"""Kept pictures of the script tests: the back buffer of the test device read as RGB rows, the
PNG files beside the tests that keep them, and the comparison with a small tolerance.

To make a kept picture anew after a deliberate change of the drawing, run its test with
CLIENT_UPDATE_PICTURES=1; it then writes the picture instead of comparing."""
import os
import struct
import zlib

import grpTestDevice

# Drawing is deterministic on one renderer; the tolerance absorbs rounding of blending and
# font smoothing between renderer builds, not missing or moved figures.
CHANNEL_TOLERANCE = 12


def writePng(path, width, height, rows):
    """rows: one bytes object of RGB triples per row."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    raw = b"".join(b"\0" + row for row in rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as stream:
        stream.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
                     chunk(b"IEND", b""))


def readPng(path):
    """Reads the pictures writePng makes (8-bit RGB, rows unfiltered)."""
    with open(path, "rb") as stream:
        data = stream.read()
    position, idat, size = 8, b"", None
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position:position + 8])
        body = data[position + 8:position + 8 + length]
        if kind == b"IHDR":
            size = struct.unpack(">II", body[:8])
        elif kind == b"IDAT":
            idat += body
        position += 12 + length
    width, height = size
    raw = zlib.decompress(idat)
    stride = 1 + 3 * width
    return width, height, [raw[y * stride + 1:(y + 1) * stride] for y in range(height)]


def screenRows(width, height, left=0, top=0):
    """The RGB rows of a rectangle of the back buffer, read in one call."""
    screenWidth, screenHeight, argb = grpTestDevice.ReadPixels()
    if left + width > screenWidth or top + height > screenHeight:
        raise ValueError("%dx%d at %d,%d is outside the %dx%d screen" % (width, height, left, top, screenWidth,
                                                                         screenHeight))
    # Little-endian ARGB words are B, G, R, A in memory; the picture keeps R, G, B.
    rgb = bytearray(screenWidth * screenHeight * 3)
    rgb[0::3], rgb[1::3], rgb[2::3] = argb[2::4], argb[1::4], argb[0::4]
    return [bytes(rgb[(y * screenWidth + left) * 3:(y * screenWidth + left + width) * 3])
            for y in range(top, top + height)]


def assertPicture(test, path, actual):
    """Compares RGB rows with the kept picture, or writes it when asked to."""
    width, height = len(actual[0]) // 3, len(actual)
    if os.environ.get("CLIENT_UPDATE_PICTURES"):
        writePng(path, width, height, actual)
        test.skipTest("picture written to %s" % path)
    keptWidth, keptHeight, expected = readPng(path)
    test.assertEqual((keptWidth, keptHeight), (width, height))
    differing = []
    for row in range(height):
        for column in range(width * 3):
            if abs(actual[row][column] - expected[row][column]) > CHANNEL_TOLERANCE:
                differing.append((column // 3, row))
    test.assertEqual(sorted(set(differing))[:20], [], "%d channels differ" % len(differing))
