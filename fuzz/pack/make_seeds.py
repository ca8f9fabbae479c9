#!/usr/bin/env python3
"""Writes the seed corpora of the pack fuzz targets into fuzz/corpus/.

MCOZ seeds hold a literal-only LZO1X stream (one literal run, then the end marker), plain and
enciphered with the fuzz target's key. Their first byte selects the key in the target.
"""
import os
import struct

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "corpus")
MAGIC = b"MCOZ"
SEED_KEY = (0x12345678, 0x9ABCDEF0, 0x0F1E2D3C, 0x4B5A6978)
DELTA = 0x9E3779B9
MASK = 0xFFFFFFFF


def xtea_encipher(block, key):
    y, z = struct.unpack("<II", block)
    s = 0
    for _ in range(32):
        y = (y + ((((z << 4) ^ (z >> 5)) + z) ^ (s + key[s & 3]))) & MASK
        s = (s + DELTA) & MASK
        z = (z + ((((y << 4) ^ (y >> 5)) + y) ^ (s + key[(s >> 11) & 3]))) & MASK
    return struct.pack("<II", y, z)


def lzo_literals(data):
    assert 4 <= len(data) <= 238
    return bytes([17 + len(data)]) + data + b"\x11\x00\x00"


def plain_block(data):
    stream = lzo_literals(data)
    return MAGIC + struct.pack("<III", 0, len(stream), len(data)) + MAGIC + stream


def sealed_block(data, key):
    stream = lzo_literals(data)
    size = (len(stream) + 19 + 7) & ~7
    region = (MAGIC + stream).ljust(size, b"\x00")
    sealed = b"".join(xtea_encipher(region[i:i + 8], key) for i in range(0, size, 8))
    return MAGIC + struct.pack("<III", size, len(stream), len(data)) + sealed + b"\x00" * 4


def write(name, seeds):
    folder = os.path.join(ROOT, name)
    os.makedirs(folder, exist_ok=True)
    for file_name, data in seeds.items():
        with open(os.path.join(folder, file_name), "wb") as f:
            f.write(data)


def main():
    text = b"pack entry text, line one\r\nline two\n"
    write("mcoz_decode", {
        "plain": b"\x00" + plain_block(text),
        "plain-short": b"\x00" + plain_block(b"abcd"),
        "sealed": b"\x01" + sealed_block(text, SEED_KEY),
        "sealed-zero-key": b"\x02" + sealed_block(b"zero key", (0, 0, 0, 0)),
        "bad-magic": b"\x00" + b"XCOZ" + b"\x00" * 16,
    })
    write("token_split", {
        "tokens": b'key  "1 2"\n"abc"def\r\n\t a \t b\n"open\n',
        "table": b"id\tname\tvalue\n1\t\tx\n2\tb\t\n",
        "double-byte": b"name \x81\n value\n\xb0",
    })


if __name__ == "__main__":
    main()
