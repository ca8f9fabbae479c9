#!/usr/bin/env python3
"""Writes the seed corpus of the attribute-file fuzz target into fuzz/corpus/attribute_data/."""
import os
import struct

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "corpus", "attribute_data")
DIMENSIONS = {0: 2, 1: 3, 2: 1, 3: 2, 4: 3, 5: 3}


def shape(kind, position, dimensions, rotation=(0.0, 0.0, 0.0, 1.0)):
    assert len(dimensions) == DIMENSIONS.get(kind, 0)
    name = b"shape".ljust(32, b"\0")
    return (struct.pack("<I", kind) + name + struct.pack("<3f", *position) +
            struct.pack("<%df" % len(dimensions), *dimensions) + struct.pack("<4f", *rotation))


def height(vertices):
    name = b"height".ljust(32, b"\0")
    body = b"".join(struct.pack("<3f", *v) for v in vertices)
    return name + struct.pack("<I", len(vertices)) + body


def attribute_file(shapes, heights):
    return b"AttributeData\0" + struct.pack("<II", len(shapes), len(heights)) + b"".join(shapes) + b"".join(heights)


def main():
    os.makedirs(ROOT, exist_ok=True)
    seeds = {
        "empty": attribute_file([], []),
        "shapes": attribute_file([
            shape(0, (0, 0, 0), (10, 10)),
            shape(1, (1, 2, 3), (2, 1, 4)),
            shape(2, (0, 0, 0), (5,)),
            shape(3, (0, 0, 0), (5, 10)),
            shape(4, (0, 0, 0), (1, 1, 1)),
            shape(5, (0, 0, 0), (1, 2, 3)),
            shape(7, (0, 0, 0), ()),
        ], []),
        "ground": attribute_file([], [height([(-50, -50, 10), (50, -50, 10), (50, 50, 10),
                                              (-50, -50, 10), (50, 50, 10), (-50, 50, 10)])]),
    }
    for name, data in seeds.items():
        with open(os.path.join(ROOT, name), "wb") as out:
            out.write(data)


if __name__ == "__main__":
    main()
