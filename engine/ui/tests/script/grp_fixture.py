"""Shared set-up of the graphics script tests: a device and the drawing service from the test
runner's grpTestDevice module, and small picture files written by the test itself."""
import os
import struct
import sys

import grpTestDevice

WIDTH = 128
HEIGHT = 96
BLACK = 0xFF000000
RED = 0xFFFF0000
GREEN = 0xFF00FF00
BLUE = 0xFF0000FF
WHITE = 0xFFFFFFFF


def start():
    if not grpTestDevice.Create(WIDTH, HEIGHT):
        raise RuntimeError("no device: the graphics tests need a display (Xvfb)")


def stop():
    grpTestDevice.Destroy()


def pixel(x, y):
    return grpTestDevice.ReadPixel(x, y)


def write_tga(name, width, height, argb):
    """An uncompressed 24-bit picture, rows top-down, every pixel the one colour."""
    header = struct.pack("<BBBHHBHHHHBB", 0, 0, 2, 0, 0, 0, 0, 0, width, height, 24, 0x20)
    bgr = bytes(((argb >> 0) & 0xFF, (argb >> 8) & 0xFF, (argb >> 16) & 0xFF))
    with open(name, "wb") as f:
        f.write(header + bgr * (width * height))


def error_log():
    sys.stderr.flush()
    with open("Temp/syserr.txt", "rb") as f:
        return f.read()


def near(colour, expected, tolerance):
    return all(abs(((colour >> s) & 0xFF) - ((expected >> s) & 0xFF)) <= tolerance for s in (0, 8, 16))
