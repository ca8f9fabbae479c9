"""The model writer of the sample world's characters: bodies of boxes and cylinders on a named
skeleton, and motions that turn its bones, as glTF 2.0 binaries under ".gr2" names (the model
reader takes them so). A body part is a rigid mesh on its bone, so the pose of a motion carries
it; every bone starts unturned, so a motion's rotations are the turns away from standing.

Two skeletons: the upright one of the players and the shopkeeper ("Bip01" at the feet, the
pelvis, two spine bones, the head, arms with the hands "equip_right" (also "equip_right_hand") and
"equip_left", legs), and the four-legged one of the wolf and the bear. Characters face the negative y axis.

A motion that moves the character (walk, run) moves the root bone "Bip01" forward over its
loop: the actor takes that as the step it advances. The pelvis moves back by the same amount,
so the body stays over the actor's position instead of running ahead and jumping back.

The motion script (".msa") of each motion says its length, its combo input window, where its
weapon sweeps (the hit data an attack needs to touch a victim's defending spheres) and its
sound events: footsteps, the swing of a blow, the thud of a hit and of a fall. The sounds are
generated here as well."""
import io
import json
import math
import struct
import wave

COMMON_FOLDER = "d:/quor vuva/pc/common/sample/"
MOTION_FOLDER = COMMON_FOLDER + "motion/"
SOUND_FOLDER = "sound/pc/common/sample/"
FOOTSTEP = SOUND_FOLDER + "footstep.wav"
SWING = SOUND_FOLDER + "swing.wav"
HIT = SOUND_FOLDER + "hit.wav"
FALL = SOUND_FOLDER + "fall.wav"

# The people stand 170 units tall (0.85 of the skeleton below, whose head reaches 200): the
# selection's and the creation's preview cameras frame a body that size under the screen's top
# band, where a taller one loses its head.
HUMAN_SCALE = 0.85

# Bone, parent, rest position relative to the parent, at full size.
_HUMAN_SKELETON = (
    ("Bip01", None, (0, 0, 0)),
    ("Bip01 Pelvis", "Bip01", (0, 0, 92)),
    ("Bip01 Spine", "Bip01 Pelvis", (0, 0, 8)),
    ("Bip01 Spine2", "Bip01 Spine", (0, 0, 40)),
    ("Bip01 Head", "Bip01 Spine2", (0, 0, 30)),
    ("Bip01 R UpperArm", "Bip01 Spine2", (-24, 0, 24)),
    ("Bip01 R Forearm", "Bip01 R UpperArm", (0, 0, -30)),
    ("equip_right", "Bip01 R Forearm", (0, -4, -28)),
    ("Bip01 L UpperArm", "Bip01 Spine2", (24, 0, 24)),
    ("Bip01 L Forearm", "Bip01 L UpperArm", (0, 0, -30)),
    ("equip_left", "Bip01 L Forearm", (0, -4, -28)),
    ("Bip01 R Thigh", "Bip01 Pelvis", (-10, 0, -4)),
    ("Bip01 R Calf", "Bip01 R Thigh", (0, 0, -42)),
    ("Bip01 L Thigh", "Bip01 Pelvis", (10, 0, -4)),
    ("Bip01 L Calf", "Bip01 L Thigh", (0, 0, -42)),
    # The warrior's races hang their weapon on a bone of this name: it is the right hand.
    ("equip_right_hand", "equip_right", (0, 0, 0)),
)
HUMAN_BONES = tuple((name, parent, tuple(c * HUMAN_SCALE for c in rest)) for name, parent, rest in _HUMAN_SKELETON)
HUMAN_PELVIS = HUMAN_BONES[1][2]


def beast_bones(length, height, leg):
    """The four-legged skeleton: hips at the rear, the spine bone at the shoulders, the head in
    front (towards the negative y axis), a tail, and one bone per leg."""
    return (
        ("Bip01", None, (0, 0, 0)),
        ("Bip01 Pelvis", "Bip01", (0, length / 2, height)),
        ("Bip01 Spine", "Bip01 Pelvis", (0, -length, 0)),
        ("Bip01 Head", "Bip01 Spine", (0, -length * 0.3, height * 0.25)),
        ("Bip01 Tail", "Bip01 Pelvis", (0, 6, 4)),
        ("Bip01 R Thigh", "Bip01 Pelvis", (-leg, 0, -4)),
        ("Bip01 L Thigh", "Bip01 Pelvis", (leg, 0, -4)),
        ("Bip01 R UpperArm", "Bip01 Spine", (-leg, 0, -4)),
        ("Bip01 L UpperArm", "Bip01 Spine", (leg, 0, -4)),
    )


# --- Geometry ---------------------------------------------------------------------------------

_FACES = (((1, 0, 0), (0, 1, 0), (0, 0, 1)), ((-1, 0, 0), (0, 0, 1), (0, 1, 0)),
          ((0, 1, 0), (0, 0, 1), (1, 0, 0)), ((0, -1, 0), (1, 0, 0), (0, 0, 1)),
          ((0, 0, 1), (1, 0, 0), (0, 1, 0)), ((0, 0, -1), (0, 1, 0), (1, 0, 0)))


def box(centre, half):
    """24 vertices (position, normal, texture coordinate) and 36 indices of a box."""
    vertices, indices = [], []
    for normal, u, v in _FACES:
        base = len(vertices)
        for su, sv in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
            position = tuple(centre[k] + half[k] * (normal[k] + su * u[k] + sv * v[k]) for k in range(3))
            vertices.append((position, normal, ((su + 1) / 2, (sv + 1) / 2)))
        indices += [base, base + 1, base + 2, base, base + 2, base + 3]
    return vertices, indices


def cylinder(top, length, radius, sides=8):
    """A closed cylinder hanging down the z axis from its top centre, the texture wrapped once
    round it."""
    vertices, indices = [], []
    x, y, z = top
    for i in range(sides + 1):
        angle = 2 * math.pi * i / sides
        nx, ny = math.cos(angle), math.sin(angle)
        for k, dz in enumerate((0, -length)):
            vertices.append(((x + radius * nx, y + radius * ny, z + dz), (nx, ny, 0), (i / sides, k)))
    for i in range(sides):
        a, b = 2 * i, 2 * i + 2
        indices += [a, b + 1, b, a, a + 1, b + 1]
    for cap, dz, nz in ((0, 0, 1), (1, -length, -1)):
        centre = len(vertices)
        vertices.append(((x, y, z + dz), (0, 0, nz), (0.5, 0.5)))
        for i in range(sides):
            angle = 2 * math.pi * i / sides
            vertices.append(((x + radius * math.cos(angle), y + radius * math.sin(angle), z + dz), (0, 0, nz),
                             (0.5 + 0.5 * math.cos(angle), 0.5 + 0.5 * math.sin(angle))))
        for i in range(sides):
            a, b = centre + 1 + i, centre + 1 + (i + 1) % sides
            indices += [centre, a, b] if nz > 0 else [centre, b, a]
    return vertices, indices


class _Buffer:
    """The binary chunk with its views and accessors."""

    def __init__(self):
        self.binary = bytearray()
        self.views = []
        self.accessors = []

    def add(self, data, count, kind, target=None, bounds=None):
        self.binary.extend(b"\0" * (-len(self.binary) % 4))
        view = {"buffer": 0, "byteOffset": len(self.binary), "byteLength": len(data)}
        if target:
            view["target"] = target
        self.binary.extend(data)
        self.views.append(view)
        accessor = {"bufferView": len(self.views) - 1, "componentType": 5123 if kind == "INDEX" else 5126,
                    "count": count, "type": "SCALAR" if kind == "INDEX" else kind}
        if bounds:
            accessor["min"], accessor["max"] = bounds
        self.accessors.append(accessor)
        return len(self.accessors) - 1

    def floats(self, rows, kind, target=None, bounds=False):
        width = len(rows[0])
        flat = [c for row in rows for c in row]
        limits = ([min(r[k] for r in rows) for k in range(width)],
                  [max(r[k] for r in rows) for k in range(width)]) if bounds else None
        return self.add(struct.pack("<%df" % len(flat), *flat), len(rows), kind, target, limits)


def _glb(document, binary):
    text = json.dumps(document, separators=(",", ":")).encode("ascii")
    text += b" " * (-len(text) % 4)
    binary = bytes(binary) + b"\0" * (-len(binary) % 4)
    return (struct.pack("<III", 0x46546C67, 2, 12 + 8 + len(text) + 8 + len(binary))
            + struct.pack("<II", len(text), 0x4E4F534A) + text + struct.pack("<II", len(binary), 0x004E4942) + binary)


def _nodes(bones):
    index = {name: i for i, (name, _, _) in enumerate(bones)}
    nodes = [{"name": name, "translation": [float(c) for c in rest]} for name, _, rest in bones]
    for name, parent, _ in bones:
        if parent:
            nodes[index[parent]].setdefault("children", []).append(index[name])
    return nodes, index


def model(name, bones, parts):
    """A body: parts are (bone, shape, texture file) with shape a (vertices, indices) pair in
    the bone's own space; one mesh per bone, a primitive per texture."""
    nodes, index = _nodes(bones)
    buffer = _Buffer()
    textures = []
    meshes = []
    by_bone = {}
    for bone, shape, texture in parts:
        by_bone.setdefault(bone, {}).setdefault(texture, []).append(shape)
    for bone, by_texture in by_bone.items():
        primitives = []
        for texture, shapes in by_texture.items():
            vertices, indices = [], []
            for shape_vertices, shape_indices in shapes:
                indices += [len(vertices) + i for i in shape_indices]
                vertices += shape_vertices
            if texture not in textures:
                textures.append(texture)
            first = buffer.floats([p for p, _, _ in vertices], "VEC3", 34962, bounds=True)
            buffer.floats([n for _, n, _ in vertices], "VEC3", 34962)
            buffer.floats([t for _, _, t in vertices], "VEC2", 34962)
            buffer.add(struct.pack("<%dH" % len(indices), *indices), len(indices), "INDEX", 34963)
            primitives.append({"attributes": {"POSITION": first, "NORMAL": first + 1, "TEXCOORD_0": first + 2},
                               "indices": first + 3, "material": textures.index(texture)})
        nodes[index[bone]]["mesh"] = len(meshes)
        meshes.append({"name": "%s %s" % (name, bone), "primitives": primitives})
    document = {
        "asset": {"version": "2.0", "generator": "sample data set"},
        "scene": 0,
        "scenes": [{"nodes": [0]}],
        "nodes": nodes,
        "meshes": meshes,
        "materials": [{"name": t, "pbrMetallicRoughness": {"baseColorTexture": {"index": i}}}
                      for i, t in enumerate(textures)],
        "textures": [{"source": i} for i in range(len(textures))],
        "images": [{"uri": t} for t in textures],
        "buffers": [{"byteLength": len(buffer.binary)}],
        "bufferViews": buffer.views,
        "accessors": buffer.accessors,
    }
    return _glb(document, buffer.binary)


# --- Motions ----------------------------------------------------------------------------------

# No turn, no offset.
Z = (0, 0, 0)


def _quaternion(degrees):
    """The turn about x, then y, then z, as (x, y, z, w)."""
    result = (0.0, 0.0, 0.0, 1.0)
    for axis, angle in enumerate(degrees):
        half = math.radians(angle) / 2
        q = [0.0, 0.0, 0.0, math.cos(half)]
        q[axis] = math.sin(half)
        # result = q * result (the later axis turns what the earlier ones made)
        x1, y1, z1, w1 = q
        x2, y2, z2, w2 = result
        result = (w1 * x2 + x1 * w2 + y1 * z2 - z1 * y2, w1 * y2 - x1 * z2 + y1 * w2 + z1 * x2,
                  w1 * z2 + x1 * y2 - y1 * x2 + z1 * w2, w1 * w2 - x1 * x2 - y1 * y2 - z1 * z2)
    return result


class Motion:
    """One motion: its length, its key frames (time, bone turns in degrees about x, y, z, the
    pelvis' offset from its rest), the distance the root advances over it, and what its script
    says besides (sound events, combo input, hit data)."""

    def __init__(self, length, keys, advance=0.0, sounds=(), attack=None, combo=False, loop=False):
        self.length = length
        self.keys = keys
        self.advance = advance
        self.sounds = sounds
        self.attack = attack
        self.combo = combo
        self.loop = loop


def motion_file(bones, motion):
    """The animation of a motion on the skeleton's bones (no meshes)."""
    nodes, index = _nodes(bones)
    pelvis_rest = bones[1][2]
    buffer = _Buffer()
    samplers, channels = [], []

    def channel(node, path, times, values):
        time_accessor = buffer.add(struct.pack("<%df" % len(times), *times), len(times), "SCALAR",
                                   bounds=([min(times)], [max(times)]))
        value_accessor = buffer.floats(values, "VEC4" if path == "rotation" else "VEC3")
        samplers.append({"input": time_accessor, "output": value_accessor, "interpolation": "LINEAR"})
        channels.append({"sampler": len(samplers) - 1, "target": {"node": node, "path": path}})

    times = [t for t, _, _ in motion.keys]
    turned = sorted({bone for _, turns, _ in motion.keys for bone in turns}, key=lambda b: index[b])
    for bone in turned:
        channel(index[bone], "rotation", times, [_quaternion(turns.get(bone, Z)) for _, turns, _ in motion.keys])
    # The root advances evenly; the pelvis takes the advance back, plus its own offset.
    share = [t / motion.length for t in times]
    channel(0, "translation", times, [(0.0, -motion.advance * s, 0.0) for s in share])
    channel(1, "translation", times, [tuple(pelvis_rest[k] + offset[k] + (motion.advance * s if k == 1 else 0.0)
                                            for k in range(3)) for s, (_, _, offset) in zip(share, motion.keys)])
    document = {
        "asset": {"version": "2.0", "generator": "sample data set"},
        "scene": 0,
        "scenes": [{"nodes": [0]}],
        "nodes": nodes,
        "animations": [{"name": "motion", "samplers": samplers, "channels": channels}],
        "buffers": [{"byteLength": len(buffer.binary)}],
        "bufferViews": buffer.views,
        "accessors": buffer.accessors,
    }
    return _glb(document, buffer.binary)


def motion_script(file_name, motion):
    """The motion script of a motion whose animation is in file_name."""
    lines = ["ScriptType MotionData", "", "MotionFileName \"%s\"" % file_name, "MotionDuration %f" % motion.length]
    if motion.combo:
        lines += ["", "Group ComboInputData", "{", "    PreInputTime %f" % (motion.length * 0.3),
                  "    DirectInputTime %f" % (motion.length * 0.55),
                  "    InputLimitTime %f" % (motion.length * 0.9), "}"]
    if motion.attack:
        motion_type, start, end, reach, height = motion.attack
        lines += ["", "Group AttackingData", "{", "    AttackType 0", "    HittingType 2", "    StiffenTime 0.100000",
                  "    InvisibleTime 0.300000", "    ExternalForce 0.000000", "    HitLimitCount 5",
                  "    MotionType %d" % motion_type, "    HitDataCount 1", "    Group HitData00", "    {",
                  "        AttackingStartTime %f" % start, "        AttackingEndTime %f" % end,
                  "        AttackingBone \"equip_right\"", "        WeaponLength %f" % reach,
                  "        List HitPosition", "        {"]
        # The weapon sweeps from the body out to its reach in front, through the hit window.
        steps = 6
        for i in range(steps + 1):
            t = start + (end - start) * i / steps
            lines.append("            %f 0.000000 -20.000000 %f 0.000000 %f %f" % (t, height, -reach, height))
        lines += ["        }", "    }", "}"]
    if motion.sounds:
        lines += ["", "Group MotionEventData", "{", "    MotionEventDataCount %d" % len(motion.sounds)]
        for i, (time, sound) in enumerate(motion.sounds):
            lines += ["    Group Event%02d" % i, "    {", "        MotionEventType 5", "        StartingTime %f" % time,
                      "        SoundFileName \"%s\"" % sound, "    }"]
        lines.append("}")
    return "\n".join(lines) + "\n"


def _walk(length, stride, arm, knee, bob, advance, lean=0):
    keys = []
    for i in range(9):
        phase = i / 8
        s = math.sin(2 * math.pi * phase)
        turns = {"Bip01 R Thigh": (stride * s, 0, 0), "Bip01 L Thigh": (-stride * s, 0, 0),
                 "Bip01 R Calf": (knee * max(0.0, -s), 0, 0), "Bip01 L Calf": (knee * max(0.0, s), 0, 0),
                 "Bip01 R UpperArm": (-arm * s, 0, 0), "Bip01 L UpperArm": (arm * s, 0, 0),
                 "Bip01 R Forearm": (-arm, 0, 0), "Bip01 L Forearm": (-arm, 0, 0), "Bip01 Spine": (lean, 0, 0)}
        keys.append((phase * length, turns, (0, 0, bob * abs(math.cos(2 * math.pi * phase)))))
    return Motion(length, keys, advance, sounds=((0.0, FOOTSTEP), (length / 2, FOOTSTEP)), loop=True)


def _stand(length=2.0):
    """Standing still, so that a still scene stays still."""
    return Motion(length, [(0.0, {"Bip01 Spine2": Z}, Z), (length, {"Bip01 Spine2": Z}, Z)], loop=True)


def _blow(arm, spine=(15, 0, 0), both=False, jump=0, length=0.8, motion_type=2, forearm=(0, 0, 0), combo=True):
    """A blow of the right arm (both arms when both): raised, then struck through arm."""
    raised, struck = arm

    def pose(a, s, lift):
        turns = {"Bip01 R UpperArm": a, "Bip01 R Forearm": forearm, "Bip01 Spine": s}
        if both:
            turns["Bip01 L UpperArm"] = (a[0], -a[1], -a[2])
        return turns, (0, 0, lift)

    keys = []
    for t, a, s, lift in ((0.0, Z, Z, 0), (0.3, raised, (-8, 0, 0), jump), (0.5, struck, spine, 0), (1.0, Z, Z, 0)):
        turns, offset = pose(a, s, lift)
        keys.append((t * length, turns, offset))
    return Motion(length, keys, sounds=((0.3 * length, SWING),), attack=(motion_type, 0.3 * length, 0.6 * length,
                                                                         150.0, 100.0), combo=combo)


def normal_attack(motion):
    """The blow played as a normal attack (the shopkeeper's): the same animation, sounds and hit
    window, with the hit data of a normal attack and no combo window."""
    _, start, end, reach, height = motion.attack
    return Motion(motion.length, motion.keys, motion.advance, motion.sounds, attack=(1, start, end, reach, height),
                  loop=motion.loop)


def _spin(length=1.0, motion_type=2, combo=True):
    keys = [(length * i / 4, {"Bip01 Pelvis": (0, 0, 90 * i), "Bip01 R UpperArm": (-90, 0, 0),
                              "Bip01 L UpperArm": (-60, 0, 0)}, Z) for i in range(5)]
    return Motion(length, keys, sounds=((0.2 * length, SWING),), attack=(motion_type, 0.1 * length, 0.8 * length,
                                                                         170.0, 100.0), combo=combo)


def _recoil(spine, head, twist=0, length=0.5):
    return Motion(length, [(0.0, {"Bip01 Spine": Z, "Bip01 Head": Z}, Z),
                           (0.15, {"Bip01 Spine": (spine, twist, 0), "Bip01 Head": (head, 0, 0),
                                   "Bip01 R UpperArm": (-20, 0, -25), "Bip01 L UpperArm": (-20, 0, 25)}, (0, 0, -4)),
                           (length, {"Bip01 Spine": Z, "Bip01 Head": Z}, Z)], sounds=((0.0, HIT),))


def _lying(backward, height):
    """Lying on the back (backward) or on the face: the pelvis turned flat and lowered."""
    sign = -1 if backward else 1
    return {"Bip01 Pelvis": (sign * 85, 0, 0), "Bip01 R Thigh": (-sign * 10, 0, 0), "Bip01 L Thigh": (-sign * 15, 0, 0),
            "Bip01 R UpperArm": (0, 0, -50), "Bip01 L UpperArm": (0, 0, 50)}, (0, -sign * 70, height - HUMAN_PELVIS[2])


def _fall(backward, length=1.0, up=False):
    down_turns, down_offset = _lying(backward, 16)
    sign = -1 if backward else 1
    half = ({"Bip01 Pelvis": (sign * 40, 0, 0), "Bip01 Spine": (-sign * 20, 0, 0)}, (0, -sign * 35, -25))
    keys = [(0.0, {"Bip01 Pelvis": Z, "Bip01 Spine": Z}, Z), (0.35 * length,) + half,
            (0.7 * length, down_turns, down_offset), (length, down_turns, down_offset)]
    if up:
        keys = [(length - t, turns, offset) for t, turns, offset in reversed(keys)]
        return Motion(length, keys)
    return Motion(length, keys, sounds=((0.0, HIT), (0.65 * length, FALL)))


def _gesture(length, poses, loop=True):
    """Poses spread evenly over the length, back to standing at both ends."""
    keys = [(0.0, {}, Z)]
    for i, (turns, offset) in enumerate(poses):
        keys.append((length * (i + 1) / (len(poses) + 1), turns, offset))
    keys.append((length, {}, Z))
    bones = {bone for _, turns, _ in keys for bone in turns}
    keys = [(t, {b: turns.get(b, Z) for b in bones}, offset) for t, turns, offset in keys]
    return Motion(length, keys, loop=loop)


ARMS_UP = {"Bip01 R UpperArm": (-170, 0, -10), "Bip01 L UpperArm": (-170, 0, 10)}
CLAP_OPEN = {"Bip01 R UpperArm": (-70, 0, -20), "Bip01 L UpperArm": (-70, 0, 20)}
CLAP_SHUT = {"Bip01 R UpperArm": (-70, 0, 15), "Bip01 L UpperArm": (-70, 0, -15)}
BOW = {"Bip01 Spine": (40, 0, 0), "Bip01 Head": (15, 0, 0)}


def _dance(sway, arms, lift):
    left = {"Bip01 Pelvis": (0, 0, sway), "Bip01 R UpperArm": (-arms, 0, 0), "Bip01 L UpperArm": (-20, 0, 0)}
    right = {"Bip01 Pelvis": (0, 0, -sway), "Bip01 R UpperArm": (-20, 0, 0), "Bip01 L UpperArm": (-arms, 0, 0)}
    return _gesture(2.0, [(left, (0, 0, lift)), (right, Z), (left, (0, 0, lift)), (right, Z)])


def human_motions():
    """Every kind of motion of the upright skeleton, by name."""
    slash = ((-150, 0, 0), (-20, 0, 0))
    sweep = ((-90, 0, -70), (-90, 0, 60))
    thrust = ((-40, 0, 0), (-95, 0, 0))
    kinds = {
        "stand": _stand(),
        "walk": _walk(1.0, 28, 20, 30, 3, 150.0),
        "run": _walk(0.6, 45, 40, 60, 7, 300.0, lean=10),
        # The bare-handed blow is the one step of the players' combo without a weapon: its combo
        # window keeps it running through an input that comes while it plays (the automatic
        # attack asks every frame), where a motion without one would start again at once.
        "punch": _blow(thrust),
        "slash": _blow(slash),
        "sweep": _blow(sweep, spine=(10, 0, -25)),
        "thrust": _blow(thrust, spine=(20, 0, 0)),
        "overhead": _blow(((-165, 0, 0), (-30, 0, 0)), spine=(25, 0, 0), both=True, jump=15, length=1.0),
        "spin": _spin(),
        "cast": _blow(
            ((-100, 0, -30), (-90, 0, 10)), spine=(10, 0, 0), both=True, length=1.2, motion_type=0, combo=False
        ),
        "damage": _recoil(-18, -15),
        "damage_side": _recoil(-12, -10, twist=15),
        "damage_back": _recoil(22, 15),
        "knockdown": _fall(True),
        "standup": _fall(True, up=True),
        "knockdown_back": _fall(False),
        "standup_back": _fall(False, up=True),
        "dead": _fall(True, length=1.5),
        "dig": _gesture(
            1.2,
            [
                ({"Bip01 R UpperArm": (-120, 0, 0), "Bip01 L UpperArm": (-120, 0, 0)}, Z),
                (
                    {"Bip01 R UpperArm": (-30, 0, 0), "Bip01 L UpperArm": (-30, 0, 0), "Bip01 Spine": (35, 0, 0)},
                    (0, 0, -10),
                ),
            ],
        ),
        "clap": _gesture(2.0, [(CLAP_OPEN, Z), (CLAP_SHUT, Z)] * 3),
        "cheer": _gesture(
            2.0,
            [(ARMS_UP, (0, 0, 10)), ({"Bip01 R UpperArm": (-120, 0, -30), "Bip01 L UpperArm": (-120, 0, 30)}, Z)] * 2,
        ),
        "bow": _gesture(2.0, [(BOW, Z), (BOW, Z)], loop=False),
        "angry": _gesture(
            2.0,
            [
                (
                    {"Bip01 R Forearm": (-100, 0, 0), "Bip01 L Forearm": (-100, 0, 0), "Bip01 Spine": (10, 0, 0)},
                    (0, 0, -5),
                ),
                ({"Bip01 R Forearm": (-60, 0, 0), "Bip01 L Forearm": (-60, 0, 0)}, Z),
            ] * 3,
        ),
        "sad": _gesture(2.5, [({"Bip01 Head": (35, 0, 0), "Bip01 Spine": (15, 0, 0)}, (0, 0, -4))] * 2),
        "shy": _gesture(
            2.0,
            [({"Bip01 Head": (20, 0, 20), "Bip01 R UpperArm": (-40, 0, 20), "Bip01 L UpperArm": (-40, 0, -20)}, Z)] * 2,
        ),
        "joy": _gesture(1.5, [(ARMS_UP, (0, 0, 30)), ({}, Z), (ARMS_UP, (0, 0, 30))]),
        "wave": _gesture(
            2.0, [({"Bip01 R UpperArm": (-160, 0, -30)}, Z), ({"Bip01 R UpperArm": (-160, 0, 10)}, Z)] * 2
        ),
        "slap": _blow(sweep, spine=(5, 0, -20), motion_type=0, combo=False),
        "slapped": _gesture(1.0, [({"Bip01 Head": (0, 0, 40), "Bip01 Spine": (0, 0, 15)}, Z)], loop=False),
        "kiss": _gesture(3.0, [({"Bip01 Spine": (20, 0, 0), "Bip01 Head": (10, 0, 0)}, Z)] * 2, loop=False),
        "pose": _gesture(
            2.0,
            [
                ({"Bip01 R UpperArm": (-175, 0, -5), "Bip01 Spine": (-5, 0, 0)}, (0, 0, 5)),
                ({"Bip01 R UpperArm": (-175, 0, -5)}, Z),
            ],
            loop=False,
        ),
        "throw": _blow(((-170, 0, 0), (-60, 0, 0)), spine=(10, 0, 0), motion_type=0, length=1.2, combo=False),
        "hold": _gesture(2.0, [({"Bip01 R UpperArm": (-60, 0, 0)}, Z)] * 2),
        "pull": _gesture(
            1.2,
            [({"Bip01 R UpperArm": (-150, 0, 0), "Bip01 L UpperArm": (-150, 0, 0), "Bip01 Spine": (-15, 0, 0)}, Z)],
            loop=False,
        ),
    }
    # Skills: the blows, longer and without the combo window.
    for name, arm, spine in (("slash", slash, (15, 0, 0)), ("sweep", sweep, (10, 0, -25)),
                             ("thrust", thrust, (20, 0, 0))):
        kinds["skill_" + name] = _blow(arm, spine=spine, length=1.2, motion_type=0, combo=False)
    kinds["skill_spin"] = _spin(1.2, motion_type=0, combo=False)
    kinds["skill_overhead"] = _blow(((-165, 0, 0), (-30, 0, 0)), spine=(25, 0, 0), both=True, jump=25, length=1.2,
                                    motion_type=0, combo=False)
    kinds["dance_1"] = _dance(15, 160, 5)
    for n, (sway, arms, lift) in enumerate(((25, 120, 10), (10, 170, 0), (30, 90, 15), (20, 150, 20), (35, 170, 5)), 2):
        kinds["dance_%d" % n] = _dance(sway, arms, lift)
    return kinds


def _beast_walk(length, stride, bob, advance):
    keys = []
    for i in range(9):
        phase = i / 8
        s = math.sin(2 * math.pi * phase)
        keys.append((phase * length, {"Bip01 R Thigh": (stride * s, 0, 0), "Bip01 L UpperArm": (stride * s, 0, 0),
                                      "Bip01 L Thigh": (-stride * s, 0, 0), "Bip01 R UpperArm": (-stride * s, 0, 0),
                                      "Bip01 Tail": (20 * s, 0, 0)},
                     (0, 0, bob * abs(math.cos(2 * math.pi * phase)))))
    return Motion(length, keys, advance, sounds=((0.0, FOOTSTEP), (length / 2, FOOTSTEP)), loop=True)


def beast_motions(height):
    """The four-legged skeleton's motions, for a body whose hips stand at height."""
    lunge = Motion(0.8, [(0.0, {"Bip01 Head": Z, "Bip01 Pelvis": Z}, Z),
                         (0.3, {"Bip01 Head": (-25, 0, 0), "Bip01 Pelvis": (-8, 0, 0)}, (0, 10, 4)),
                         (0.45, {"Bip01 Head": (30, 0, 0), "Bip01 Pelvis": (6, 0, 0)}, (0, -40, 0)),
                         (0.8, {"Bip01 Head": Z, "Bip01 Pelvis": Z}, Z)],
                   sounds=((0.3, SWING),), attack=(1, 0.3, 0.55, 140.0, height))
    roll = {"Bip01 Pelvis": (0, 85, 0), "Bip01 R Thigh": (0, 0, 0), "Bip01 L Thigh": (-20, 0, 0)}
    down = (0, 0, 18 - height)
    return {
        "wait": Motion(2.0, [(0.0, {"Bip01 Tail": (0, 0, 10)}, Z), (1.0, {"Bip01 Tail": (0, 0, -10)}, Z),
                             (2.0, {"Bip01 Tail": (0, 0, 10)}, Z)], loop=True),
        "walk": _beast_walk(1.0, 25, 3, 120.0),
        "run": _beast_walk(0.6, 40, 8, 300.0),
        "attack": lunge,
        "damage": Motion(0.5, [(0.0, {"Bip01 Pelvis": Z}, Z), (0.15, {"Bip01 Pelvis": (12, 0, 0)}, (0, 10, 0)),
                               (0.5, {"Bip01 Pelvis": Z}, Z)], sounds=((0.0, HIT),)),
        "dead": Motion(1.2, [(0.0, {"Bip01 Pelvis": Z}, Z), (0.7, roll, down), (1.2, roll, down)],
                       sounds=((0.0, HIT), (0.6, FALL))),
        "knockdown": Motion(0.8, [(0.0, {"Bip01 Pelvis": Z}, Z), (0.5, roll, down), (0.8, roll, down)],
                            sounds=((0.0, HIT), (0.45, FALL))),
        "standup": Motion(0.8, [(0.0, roll, down), (0.8, {"Bip01 Pelvis": Z, "Bip01 L Thigh": Z}, Z)]),
    }


# --- Collision data --------------------------------------------------------------------------

def attaching_data(body, defending):
    """The race's attaching data: a body sphere list (collision type 1, which stops walking
    characters) and a defending one (type 3, which picking and weapons hit), each a list of
    (bone, radius, position in the bone's space)."""
    lines = ["Group AttachingData", "{", "    AttachingDataCount %d" % (len(body) + len(defending))]
    number = 0
    for collision_type, spheres in ((1, body), (3, defending)):
        for bone, radius, position in spheres:
            lines += ["    Group AttachingData%02d" % number, "    {", "        AttachingDataType 1",
                      "        isAttaching 1", "        AttachingModelIndex 0",
                      "        AttachingBoneName \"%s\"" % bone,
                      "        CollisionType %d" % collision_type, "        SphereDataCount 1",
                      "        Group SphereData00", "        {", "            Radius %f" % radius,
                      "            Position %f %f %f" % position, "        }", "    }"]
            number += 1
    lines.append("}")
    return "\n".join(lines) + "\n"


HUMAN_BODY = [("Bip01 Spine", 30.0, (0.0, 0.0, 20.0))]
HUMAN_DEFENDING = [("Bip01 Pelvis", 32.0, (0.0, 0.0, 0.0)), ("Bip01 Spine2", 34.0, (0.0, 0.0, 10.0)),
                   ("Bip01 Head", 20.0, (0.0, 0.0, 14.0)), ("Bip01 R Calf", 22.0, (0.0, 0.0, -10.0)),
                   ("Bip01 L Calf", 22.0, (0.0, 0.0, -10.0))]


# --- Sounds ----------------------------------------------------------------------------------

def _wave(samples, rate=22050):
    stream = io.BytesIO()
    with wave.open(stream, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(rate)
        out.writeframes(b"".join(struct.pack("<h", max(-32767, min(32767, int(v)))) for v in samples))
    return stream.getvalue()


def _noise(n, seed):
    """A repeatable noise value in -1..1."""
    x = (n * 1103515245 + seed * 12345) & 0x7FFFFFFF
    x = (x ^ (x >> 13)) * 1274126177 & 0x7FFFFFFF
    return (x % 2001) / 1000.0 - 1.0


def _burst(length, rate, volume, smooth, decay, seed, tone=0.0):
    """Noise low-passed by smooth (0..1), dying away by decay, with a falling tone under it."""
    samples, level = [], 0.0
    count = int(length * rate)
    for n in range(count):
        level = level * smooth + _noise(n, seed) * (1 - smooth)
        t = n / rate
        envelope = math.exp(-decay * t) * min(1.0, n / (0.002 * rate + 1))
        body = math.sin(2 * math.pi * tone * t * (1 - t / (2 * length))) if tone else 0.0
        samples.append(volume * envelope * (level * 3 + 0.6 * body))
    return samples


def sounds(rate=22050):
    return {
        FOOTSTEP: _wave(_burst(0.12, rate, 5000, 0.85, 40, 1, tone=90), rate),
        SWING: _wave([v * math.sin(math.pi * n / (0.25 * rate)) for n, v in
                      enumerate(_burst(0.25, rate, 6000, 0.6, 6, 2))], rate),
        HIT: _wave(_burst(0.2, rate, 9000, 0.7, 25, 3, tone=140), rate),
        FALL: _wave(_burst(0.35, rate, 9000, 0.9, 12, 4, tone=60), rate),
    }


# --- Textures --------------------------------------------------------------------------------

def _shade(colour, factor):
    return 0xFF000000 | sum(min(255, int(((colour >> s) & 0xFF) * factor)) << s for s in (16, 8, 0))


def texture(tga, colour, trim, pattern):
    """A 32 x 32 picture of a material: cloth with a weave, trim bands, scales of mail, or skin."""
    def colour_at(x, y):
        grain = 0.92 + 0.08 * ((x * 7 + y * 13) % 5) / 4
        if pattern == "bands" and (y % 16) in (0, 1, 2):
            return _shade(trim, grain)
        if pattern == "mail" and ((x + (y // 4) * 2) % 4 == 0 or y % 4 == 0):
            return _shade(trim, grain)
        if pattern == "weave" and (x + y) % 4 == 0:
            return _shade(colour, 0.8)
        return _shade(colour, grain)
    return tga(32, 32, colour_at)


# --- Bodies ----------------------------------------------------------------------------------

def human_bones(shoulders):
    """The upright skeleton with the shoulders that far out from the spine."""
    bones = []
    for name, parent, (x, y, z) in HUMAN_BONES:
        if name.endswith("UpperArm"):
            x = (shoulders if x > 0 else -shoulders) * HUMAN_SCALE
        bones.append((name, parent, (x, y, z)))
    return tuple(bones)


def human_body(textures, chest, hips, long_hair=False, skirt=False, armour=False):
    """The parts of an upright body: textures names the picture of each material (main, trim,
    cloth, skin, hair, boot); armour adds shoulder plates, gloves and a helmet."""
    t = textures
    parts = [
        ("Bip01 Pelvis", box((0, 0, -2), (hips, 11, 10)), t["cloth"]),
        ("Bip01 Spine", box((0, 0, 20), (chest - 3, 11, 20)), t["main"]),
        ("Bip01 Spine", box((0, 0, 2), (chest - 2, 12, 3)), t["trim"]),
        ("Bip01 Spine2", box((0, 0, 12), (chest, 12, 16)), t["main"]),
        ("Bip01 Head", box((0, -1, 14), (10, 10, 12)), t["skin"]),
        ("Bip01 Head", box((0, 2, 25), (11, 10, 3)), t["hair"]),
        ("Bip01 Head", box((0, 9, 16), (11, 3, 10)), t["hair"]),
    ]
    if long_hair:
        parts.append(("Bip01 Head", box((0, 11, 0), (10, 3, 18)), t["hair"]))
    if skirt:
        parts.append(("Bip01 Pelvis", box((0, 0, -24), (hips + 4, 14, 18)), t["main"]))
    if armour:
        parts.append(("Bip01 Head", box((0, 0, 27), (12, 12, 4)), t["trim"]))
    for side in ("R", "L"):
        parts += [
            ("Bip01 %s UpperArm" % side, cylinder((0, 0, 2), 30, 6.5), t["main"]),
            ("Bip01 %s Forearm" % side, cylinder((0, 0, 0), 25, 5.0), t["trim"] if armour else t["skin"]),
            ("equip_right" if side == "R" else "equip_left", box((0, 0, 0), (4.5, 4.5, 5)), t["skin"]),
            ("Bip01 %s Thigh" % side, cylinder((0, 0, 0), 42, 8.5), t["cloth"]),
            ("Bip01 %s Calf" % side, cylinder((0, 0, 0), 40, 7.0), t["cloth"]),
            ("Bip01 %s Calf" % side, box((0, -4, -44), (7, 11, 4)), t["boot"]),
        ]
        if armour:
            parts.append(("Bip01 %s UpperArm" % side, box((0, 0, 2), (10, 10, 5)), t["trim"]))
    return [(bone, _scaled(shape, HUMAN_SCALE), texture) for bone, shape, texture in parts]


def _scaled(shape, factor):
    vertices, indices = shape
    return [(tuple(c * factor for c in position), normal, uv) for position, normal, uv in vertices], indices


def beast_body(textures, length, height, width, leg, head):
    """The parts of a four-legged body on the skeleton of beast_bones."""
    t = textures
    parts = [
        ("Bip01 Pelvis", box((0, -length / 4, 0), (width, length / 4 + 6, height * 0.3)), t["fur"]),
        ("Bip01 Spine", box((0, length / 4, 0), (width * 1.05, length / 4 + 6, height * 0.32)), t["fur"]),
        ("Bip01 Head", box((0, -head * 0.4, 0), (head * 0.6, head, head * 0.6)), t["fur"]),
        ("Bip01 Head", box((0, -head * 1.5, -head * 0.2), (head * 0.35, head * 0.5, head * 0.3)), t["dark"]),
        ("Bip01 Head", box((-head * 0.4, 0, head * 0.7), (head * 0.15, head * 0.1, head * 0.25)), t["dark"]),
        ("Bip01 Head", box((head * 0.4, 0, head * 0.7), (head * 0.15, head * 0.1, head * 0.25)), t["dark"]),
        ("Bip01 Tail", box((0, height * 0.25, 0), (4, height * 0.25, 4)), t["fur"]),
    ]
    for bone in ("R Thigh", "L Thigh", "R UpperArm", "L UpperArm"):
        parts.append(("Bip01 " + bone, cylinder((0, 0, 0), height - 4, leg), t["dark"]))
    return parts
