"""The characters of the sample world that are not players: the shopkeeper (race 9001, "arms")
and the two monsters of the local server's field, the wild wolf (race 101) and the brown bear
(race 102). Each has its race definition (".msm"), its motion list and a motion description
per motion, a model of coloured boxes on its root bone "Bip01", and one motion file per motion
that moves that bone: it stands while it waits, walks and runs with a bob, lunges to attack, rocks back
when hit, falls over when it dies or is knocked down and gets up again.

The race's folder follows the client's search for a race without a path of its own: the npc
folder for 9001, the monster folder for the monsters, with the file named after the race."""
import math

import area_data

NPC_FOLDER = "d:/quor vuva/npc/"
MONSTER_FOLDER = "d:/quor vuva/monster/"

# Race, name (the folder and file names), folder, boxes (centre, half sizes, material).
RACES = (
    (9001, "arms", NPC_FOLDER, [((0, 0, 45), (18, 12, 45), "blue"), ((0, 0, 110), (26, 16, 30), "apron"),
                                ((0, 0, 162), (16, 16, 18), "skin"), ((-34, 0, 110), (8, 8, 28), "skin"),
                                ((34, 0, 110), (8, 8, 28), "skin")]),
    (101, "wolf", MONSTER_FOLDER, [((0, 0, 60), (22, 55, 20), "grey"), ((0, -70, 80), (16, 22, 16), "grey"),
                                   ((-14, -35, 22), (6, 6, 22), "dark"), ((14, -35, 22), (6, 6, 22), "dark"),
                                   ((-14, 35, 22), (6, 6, 22), "dark"), ((14, 35, 22), (6, 6, 22), "dark"),
                                   ((0, 62, 70), (4, 14, 4), "grey")]),
    (102, "bear", MONSTER_FOLDER, [((0, 0, 95), (45, 80, 40), "brown"), ((0, -100, 120), (28, 28, 26), "brown"),
                                   ((-30, -50, 30), (14, 14, 30), "dark"), ((30, -50, 30), (14, 14, 30), "dark"),
                                   ((-30, 50, 30), (14, 14, 30), "dark"), ((30, 50, 30), (14, 14, 30), "dark")]),
)
COLOURS = {"blue": 0xFF3050A0, "apron": 0xFFE0D8C0, "skin": 0xFFE0B090, "grey": 0xFF9098A0, "dark": 0xFF404040,
           "brown": 0xFF7A5030}
TEXTURE_FOLDER = "d:/quor vuva/npc/sample/"


def _turn(axis, degrees):
    """A quaternion (x, y, z, w) turning about one axis."""
    half = math.radians(degrees) / 2
    q = [0.0, 0.0, 0.0, math.cos(half)]
    q["xyz".index(axis)] = math.sin(half)
    return tuple(q)


def _track(path, keys):
    return path, [t for t, _ in keys], [v for _, v in keys]


# Motion, its file name, its length in seconds and its channels on the root bone.
MOTIONS = (
    # Waiting is standing still, so that a still scene stays still.
    ("WAIT", "wait", 2.0, [_track("translation", [(0, (0, 0, 0)), (2, (0, 0, 0))])]),
    ("WALK", "walk", 1.0, [_track("translation", [(0, (0, 0, 0)), (0.25, (0, 0, 8)), (0.5, (0, 0, 0)),
                                                  (0.75, (0, 0, 8)), (1, (0, 0, 0))])]),
    ("RUN", "run", 0.6, [_track("translation", [(0, (0, 0, 0)), (0.15, (0, 0, 14)), (0.3, (0, 0, 0)),
                                                (0.45, (0, 0, 14)), (0.6, (0, 0, 0))])]),
    ("NORMAL_ATTACK", "attack", 0.8, [_track("translation", [(0, (0, 0, 0)), (0.3, (0, -40, 10)), (0.8, (0, 0, 0))]),
                                      _track("rotation", [(0, _turn("x", 0)), (0.3, _turn("x", -20)),
                                                          (0.8, _turn("x", 0))])]),
    ("FRONT_DAMAGE", "damage", 0.5, [_track("rotation", [(0, _turn("x", 0)), (0.15, _turn("x", 18)),
                                                         (0.5, _turn("x", 0))])]),
    ("FRONT_DEAD", "dead", 1.0, [_track("rotation", [(0, _turn("y", 0)), (0.6, _turn("y", 90)), (1, _turn("y", 90))]),
                                 _track("translation", [(0, (0, 0, 0)), (0.6, (0, 0, 20)), (1, (0, 0, 20))])]),
    ("FRONT_KNOCKDOWN", "knockdown", 0.8, [_track("rotation", [(0, _turn("x", 0)), (0.5, _turn("x", 80)),
                                                               (0.8, _turn("x", 80))])]),
    ("FRONT_STANDUP", "standup", 0.8, [_track("rotation", [(0, _turn("x", 80)), (0.8, _turn("x", 0))])]),
)


def folder(name, base):
    return base + name + "/"


def _boxes(boxes):
    return [(centre, half, TEXTURE_FOLDER + material, False) for centre, half, material in boxes]


def race_files(name, base, boxes):
    out = {}
    path = folder(name, base)
    model = path + name + ".gr2"
    out[path + name + ".msm"] = "BaseModelFileName \"%s\"\nMotionListFileName \"motlist.txt\"\n" % model
    out[model] = area_data.box_model(name, _boxes(boxes), node="Bip01")
    lines = []
    for motion, stem, length, tracks in MOTIONS:
        lines.append("GENERAL\t%s\t%s.msa\t100" % (motion, stem))
        motion_file = path + stem + ".gr2"
        out[path + stem + ".msa"] = "MotionFileName \"%s\"\nMotionDuration %.2f\n" % (motion_file, length)
        out[motion_file] = area_data.box_model(name, _boxes(boxes), tracks, node="Bip01")
    out[path + "motlist.txt"] = "\n".join(lines) + "\n"
    return out


def files():
    out = {}
    for _, name, base, boxes in RACES:
        out.update(race_files(name, base, boxes))
    for material, colour in COLOURS.items():
        out[TEXTURE_FOLDER + material + ".tga"] = area_data.texture(colour)
    return out


def npc_list_lines():
    """The monsters' lines of the race list (the shopkeeper's is there already)."""
    return "".join("%d\t%s\n" % (race, name) for race, name, base, _ in RACES if base == MONSTER_FOLDER)
