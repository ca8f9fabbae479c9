"""What stands on the sample map: buildings and props around the town square, the stone wall
along the blocked strip, all as models of coloured boxes with their collision boxes, a forest
on the hills of the north-east (trees written by our tree writer), the property files that name
them all (the property pack "pack/property"), each cell's object list "AreaData.txt" and its
ambience list "AreaAmbienceData.txt" (birds in the forest, the lake's lapping).

Models are glTF 2.0 binaries under ".gr2" names, as the model reader takes them; each model's
collision data is the ".mdatr" file beside it (oriented boxes, one per solid part)."""
import io
import json
import math
import os
import random
import struct
import subprocess
import tempfile
import wave
import zlib

import map_data

MODEL_FOLDER = "d:/quor vuva/outdoor/sample/"
PROPERTY_FOLDER = "property/sample/"

# Colours of the model textures.
MATERIALS = {"plaster": 0xFFD8C8A8, "roof": 0xFF9A3A2A, "wood": 0xFF6A4A2A, "stone": 0xFF8A8A84,
             "water": 0xFF3060A8}

# Each model: the boxes it is made of (centre x, y, z, half sizes x, y, z, material) and
# whether a box is solid (a collision box).
MODELS = {
    "house": [
        ((0, 0, 250), (400, 300, 250), "plaster", True),
        ((0, 0, 560), (440, 340, 60), "roof", False),
        ((0, 0, 700), (300, 200, 80), "roof", False),
        ((250, 150, 800), (40, 40, 120), "stone", False),
        ((0, -305, 110), (70, 8, 110), "wood", False),
    ],
    "tower": [
        ((0, 0, 600), (200, 200, 600), "stone", True),
        ((0, 0, 1260), (260, 260, 60), "stone", False),
        ((0, 0, 1420), (160, 160, 100), "roof", False),
    ],
    "well": [
        ((0, 0, 60), (120, 120, 60), "stone", True),
        ((0, 0, 121), (90, 90, 2), "water", False),
        ((-100, 0, 220), (12, 12, 100), "wood", False),
        ((100, 0, 220), (12, 12, 100), "wood", False),
        ((0, 0, 330), (140, 100, 15), "roof", False),
    ],
    "crate": [((0, 0, 50), (50, 50, 50), "wood", True)],
    "stall": [
        ((0, 0, 60), (200, 80, 60), "wood", True),
        ((-190, 0, 180), (10, 10, 180), "wood", False),
        ((190, 0, 180), (10, 10, 180), "wood", False),
        ((0, 0, 370), (230, 120, 10), "plaster", False),
    ],
    "wall": [((0, 0, 175), (500, 150, 175), "stone", True), ((0, 0, 370), (520, 170, 20), "stone", False)],
}

# Where things stand, in map units (x east, y south), with their turn about the vertical axis
# in degrees. The house and the tower face the start from the north; the stall and the crates
# stand by the square's east side, the well in its middle, out of the characters' way. The
# house beside the start stands in the first view of the game (the end-to-end test's picture of
# it), west of the way north to the wall.
PLACEMENTS = [("house", 20500, 22800, 0), ("house", 25500, 22600, 15), ("tower", 28500, 21500, 0),
              ("well", 23500, 28500, 0), ("stall", 26000, 26500, 90), ("crate", 26400, 25400, 0),
              ("crate", 26400, 25250, 30), ("house", 17000, 30000, -20), ("house", 21400, 25200, 0)]
# The wall: one segment a thousand units long after the other along the blocked strip.
PLACEMENTS += [("wall", x + 500, (map_data.WALL[1] + map_data.WALL[3]) // 2, 0)
               for x in range(map_data.WALL[0], map_data.WALL[2], 1000)]


TREE_FOLDER = "d:/quor vuva/tree/sample/"
# Tree kinds and their trunk heights.
TREES = {"oak": 600, "pine": 900}


def _forest():
    """The trees: a jittered grid over the north-east hills, and a few beside the town."""
    trees = []
    for row in range(6):
        for column in range(8):
            x = 34500 + column * 1700 + int(600 * math.sin(row * 3.1 + column * 1.7))
            y = 3000 + row * 1900 + int(600 * math.cos(row * 2.3 + column * 2.9))
            trees.append(("pine" if (row + column) % 3 == 0 else "oak", x, y))
    trees += [("oak", 15000, 24000), ("oak", 15200, 27500), ("pine", 29000, 31500), ("oak", 31000, 27000)]
    return trees


FOREST = _forest()

# The ambiences: name, how it plays (the sound once on entering, again and again with a pause,
# or looped), the pause and its variation in seconds, its sound, where it sounds (map units) and
# how far.
AMBIENCES = [("birds", "STEP", 5.0, 3.0, "sound/ambience/sample/birds.wav", (40000, 8000), 6000),
             ("lake", "LOOP", 0.0, 0.0, "sound/ambience/sample/lake.wav", map_data.LAKE_CENTRE, 5000)]


def model_file(name):
    return MODEL_FOLDER + name + ".gr2"


def texture_file(material):
    """A material's texture: a material named by a path is that path's picture, any other one of
    the outdoor models' folder."""
    return (material if "/" in material else MODEL_FOLDER + material) + ".tga"


def property_file(name):
    return PROPERTY_FOLDER + name + ".prb"


def property_crc(name):
    """A property's id: the CRC-32 of its file name, as the map tools make it."""
    return zlib.crc32(property_file(name).encode("ascii"))


def ambience_property_text(name, play_type, interval, variation, sound):
    return ("YPRT\r\n%d\r\nPropertyType\t\"Ambience\"\r\nPropertyName\t\"%s\"\r\nPlayType\t\"%s\"\r\n"
            "PlayInterval\t\"%f\"\r\nPlayIntervalVariation\t\"%f\"\r\nMaxVolumeAreaPercentage\t\"0.500000\"\r\n"
            "AmbienceSoundVector\t\"%s\"\r\n" % (property_crc(name), name, play_type, interval, variation, sound))


def _wave(samples, rate=22050):
    stream = io.BytesIO()
    with wave.open(stream, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(rate)
        out.writeframes(b"".join(struct.pack("<h", max(-32767, min(32767, int(v)))) for v in samples))
    return stream.getvalue()


def birds_sound(rate=22050):
    """Three chirps rising in pitch, then quiet."""
    samples = [0.0] * int(rate * 1.5)
    for start, base in ((0.1, 2600), (0.35, 3100), (0.5, 2900)):
        length = int(rate * 0.09)
        phase = 0.0
        for n in range(length):
            t = n / length
            phase += 2 * math.pi * (base + 1400 * t) / rate
            samples[int(start * rate) + n] += 6000 * math.sin(phase) * math.sin(math.pi * t)
    return _wave(samples, rate)


def lake_sound(rate=22050):
    """Soft lapping: low-passed noise that swells twice a loop, ending where it starts."""
    generator = random.Random(7)
    samples = []
    value = 0.0
    length = rate * 2
    for n in range(length):
        value += (generator.uniform(-1, 1) - value) * 0.05
        swell = 0.5 - 0.5 * math.cos(4 * math.pi * n / length)
        samples.append(9000 * value * (0.3 + 0.7 * swell))
    return _wave(samples, rate)


def tree_file(name):
    return TREE_FOLDER + name + ".spt"


def tree_property_text(name):
    return ("YPRT\r\n%d\r\nPropertyType\t\"Tree\"\r\nPropertyName\t\"%s\"\r\nTreeFile\t\"%s\"\r\n"
            "TreeSize\t\"1000.000000\"\r\nTreeVariance\t\"0.000000\"\r\n" % (property_crc(name), name, tree_file(name)))


def tree_model(treewriter, trunk_height):
    """A tree file written by our tree writer, its texture names those of the tree folder."""
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "tree.spt")
        subprocess.run([treewriter, path, "", str(trunk_height)], check=True)
        with open(path, "rb") as f:
            return f.read()


def _leaves(x, y):
    """Round leaf tufts, transparent between them."""
    dx, dy = x % 16 - 7.5, y % 16 - 7.5
    if dx * dx + dy * dy > 56:
        return 0
    shade = 0.7 + 0.3 * ((x * 5 + y * 3) % 7) / 6
    return 0xFF000000 | (int(0x30 * shade) << 16) | (int(0x90 * shade) << 8) | int(0x30 * shade)


def tree_textures():
    """The tree folder's pictures (the tree reader takes them as ".dds")."""
    bark = map_data.dxt1(16, 16, lambda x, y: 0xFF5A3A20 if (x + y // 4) % 4 else 0xFF3A2410)
    leaves = map_data.dxt1(64, 64, _leaves)
    return {TREE_FOLDER + "bark.dds": bark, TREE_FOLDER + "leaf.dds": leaves, TREE_FOLDER + "frond.dds": leaves,
            TREE_FOLDER + "tree_composite.dds": leaves,
            TREE_FOLDER + "tree_shadow.dds": map_data.dxt1(16, 16, lambda x, y: 0xFF808080)}


def _glb(document, binary):
    """A glTF 2.0 binary container of the document and its one buffer."""
    text = json.dumps(document, separators=(",", ":")).encode("ascii")
    text += b" " * (-len(text) % 4)
    binary += b"\0" * (-len(binary) % 4)
    return (struct.pack("<III", 0x46546C67, 2, 12 + 8 + len(text) + 8 + len(binary))
            + struct.pack("<II", len(text), 0x4E4F534A) + text + struct.pack("<II", len(binary), 0x004E4942) + binary)


# The six faces of a box: normal and the two axes along the face.
_FACES = (((1, 0, 0), (0, 1, 0), (0, 0, 1)), ((-1, 0, 0), (0, 0, 1), (0, 1, 0)),
          ((0, 1, 0), (0, 0, 1), (1, 0, 0)), ((0, -1, 0), (1, 0, 0), (0, 0, 1)),
          ((0, 0, 1), (1, 0, 0), (0, 1, 0)), ((0, 0, -1), (0, 1, 0), (1, 0, 0)))


def _box(centre, half):
    """24 vertices (position, normal, texture coordinate) and 36 indices of a box."""
    vertices = []
    indices = []
    for normal, u, v in _FACES:
        base = len(vertices)
        for su, sv in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
            position = tuple(centre[k] + half[k] * (normal[k] + su * u[k] + sv * v[k]) for k in range(3))
            vertices.append((position, normal, ((su + 1) / 2, (sv + 1) / 2)))
        indices += [base, base + 1, base + 2, base, base + 2, base + 3]
    return vertices, indices


def model(name):
    """The model file of a building or prop."""
    return box_model(name, MODELS[name])


def box_model(name, boxes, animation=None, node=None):
    """A model file: one root node holding one mesh of boxes (centre, half sizes, material,
    solid), a primitive per material, the node named after the model unless named; with an
    animation, its channels on the root node: a list of (path, key times, key values), path
    "translation" or "rotation"."""
    by_material = {}
    for centre, half, material, _ in boxes:
        by_material.setdefault(material, []).append((centre, half))
    binary = bytearray()
    views = []
    accessors = []
    primitives = []
    materials = []

    def add(data, target=None):
        binary.extend(b"\0" * (-len(binary) % 4))
        view = {"buffer": 0, "byteOffset": len(binary), "byteLength": len(data)}
        if target:
            view["target"] = target
        binary.extend(data)
        views.append(view)
        return len(views) - 1

    for material, boxes in by_material.items():
        vertices = []
        indices = []
        for centre, half in boxes:
            box_vertices, box_indices = _box(centre, half)
            indices += [len(vertices) + i for i in box_indices]
            vertices += box_vertices
        positions = [p for p, _, _ in vertices]
        lows = [min(p[k] for p in positions) for k in range(3)]
        highs = [max(p[k] for p in positions) for k in range(3)]
        first = len(accessors)
        accessors.append({"bufferView": add(b"".join(struct.pack("<3f", *p) for p in positions), 34962),
                          "componentType": 5126, "count": len(vertices), "type": "VEC3", "min": lows, "max": highs})
        accessors.append({"bufferView": add(b"".join(struct.pack("<3f", *n) for _, n, _ in vertices), 34962),
                          "componentType": 5126, "count": len(vertices), "type": "VEC3"})
        accessors.append({"bufferView": add(b"".join(struct.pack("<2f", *t) for _, _, t in vertices), 34962),
                          "componentType": 5126, "count": len(vertices), "type": "VEC2"})
        accessors.append({"bufferView": add(struct.pack("<%dH" % len(indices), *indices), 34963),
                          "componentType": 5123, "count": len(indices), "type": "SCALAR"})
        materials.append({"name": material, "pbrMetallicRoughness": {"baseColorTexture": {"index": len(materials)}}})
        primitives.append({"attributes": {"POSITION": first, "NORMAL": first + 1, "TEXCOORD_0": first + 2},
                           "indices": first + 3, "material": len(materials) - 1})
    animations = []
    if animation:
        samplers = []
        channels = []
        for path, times, values in animation:
            width = 4 if path == "rotation" else 3
            time_accessor = len(accessors)
            accessors.append({"bufferView": add(struct.pack("<%df" % len(times), *times)), "componentType": 5126,
                              "count": len(times), "type": "SCALAR", "min": [min(times)], "max": [max(times)]})
            flat = [c for value in values for c in value]
            accessors.append({"bufferView": add(struct.pack("<%df" % len(flat), *flat)), "componentType": 5126,
                              "count": len(values), "type": "VEC4" if width == 4 else "VEC3"})
            samplers.append({"input": time_accessor, "output": time_accessor + 1, "interpolation": "LINEAR"})
            channels.append({"sampler": len(samplers) - 1, "target": {"node": 0, "path": path}})
        animations.append({"name": "motion", "samplers": samplers, "channels": channels})
    document = {
        "asset": {"version": "2.0", "generator": "sample data set"},
        "scene": 0,
        "scenes": [{"nodes": [0]}],
        "nodes": [{"name": node or name, "mesh": 0}],
        "meshes": [{"name": name, "primitives": primitives}],
        "materials": materials,
        "textures": [{"source": i} for i in range(len(materials))],
        "images": [{"uri": texture_file(m["name"])} for m in materials],
        "buffers": [{"byteLength": len(binary)}],
        "bufferViews": views,
        "accessors": accessors,
    }
    if animations:
        document["animations"] = animations
    return _glb(document, bytes(binary))


def attribute_file(name):
    """The model's collision data: "AttributeData" and its zero, the counts of shapes and of
    height records, then an oriented box (type 5: name, centre, half sizes, no turn) for every
    solid part."""
    solid = [(centre, half) for centre, half, _, is_solid in MODELS[name] if is_solid]
    data = b"AttributeData\0" + struct.pack("<II", len(solid), 0)
    for index, (centre, half) in enumerate(solid):
        data += struct.pack("<I32s3f3f4f", 5, ("%s_%d" % (name, index)).encode("ascii"), *centre, *half, 0, 0, 0, 1)
    return data


def property_text(name):
    return ("YPRT\r\n%d\r\nPropertyType\t\"Building\"\r\nPropertyName\t\"%s\"\r\nBuildingFile\t\"%s\"\r\n"
            "ShadowFlag\t\"1\"\r\n" % (property_crc(name), name, model_file(name)))


def texture(colour):
    def colour_at(x, y):
        edge = x in (0, 15) or y in (0, 15)
        grain = ((x * 7 + y * 13) % 5) * 4
        factor = 0.75 if edge else 1.0
        r = min(255, int(((colour >> 16) & 0xFF) * factor) + grain)
        g = min(255, int(((colour >> 8) & 0xFF) * factor) + grain)
        b = min(255, int((colour & 0xFF) * factor) + grain)
        return 0xFF000000 | (r << 16) | (g << 8) | b
    return map_data.tga(16, 16, colour_at)


def area_files():
    """Each cell's "AreaData.txt": every object record (x, world y, ground height, property id,
    turn, height bias) in the cell that holds it; and its "AreaAmbienceData.txt": every ambience
    (x, world y, height, property id, range, the share of the range at full volume)."""
    cells = {(x, y): [] for x in range(map_data.CELLS_X) for y in range(map_data.CELLS_Y)}
    ground = map_data.ground()
    for name, x, y, turn in PLACEMENTS + [(kind, x, y, 0) for kind, x, y in FOREST]:
        z = ground.h(x // map_data.Ground.STEP, y // map_data.Ground.STEP)
        # World y runs the other way from the map's.
        cells[(x // map_data.CELL, y // map_data.CELL)].append(
            "%.1f %.1f %.1f %d %d 0" % (x, -y, z, property_crc(name), turn))
    sounds = {cell: [] for cell in cells}
    for name, _, _, _, _, (x, y), distance in AMBIENCES:
        z = ground.h(x // map_data.Ground.STEP, y // map_data.Ground.STEP)
        sounds[(x // map_data.CELL, y // map_data.CELL)].append(
            "%.1f %.1f %.1f %d %d 0.5" % (x, -y, z, property_crc(name), distance))
    out = {}
    for (cell_x, cell_y), objects in cells.items():
        folder = map_data.cell_folder(cell_x, cell_y)
        out[folder + "AreaData.txt"] = _object_list("AreaDataFile", objects)
        out[folder + "AreaAmbienceData.txt"] = _object_list("AreaAmbienceDataFile", sounds[(cell_x, cell_y)])
    return out


def _object_list(kind, objects):
    lines = [kind, "ObjectCount %d" % len(objects)]
    lines += ["Object%03d\t%s" % (i, line) for i, line in enumerate(objects)]
    return "\n".join(lines) + "\n"


def files(treewriter):
    """The models, their collision data and textures, the trees and the cells' object lists, for
    the sample pack."""
    out = area_files()
    out.update(tree_textures())
    out["sound/ambience/sample/birds.wav"] = birds_sound()
    out["sound/ambience/sample/lake.wav"] = lake_sound()
    for name, height in TREES.items():
        out[tree_file(name)] = tree_model(treewriter, height)
    for name in MODELS:
        out[model_file(name)] = model(name)
        out[MODEL_FOLDER + name + ".mdatr"] = attribute_file(name)
    for material, colour in MATERIALS.items():
        out[texture_file(material)] = texture(colour)
    return out


def property_files():
    """The property pack's files."""
    out = {property_file(name): property_text(name) for name in MODELS}
    out.update((property_file(name), tree_property_text(name)) for name in TREES)
    out.update((property_file(name), ambience_property_text(name, play, interval, variation, sound))
               for name, play, interval, variation, sound, _, _ in AMBIENCES)
    return out
