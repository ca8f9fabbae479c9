"""The characters of the sample world that are not players: the shopkeeper (race 9001, "arms")
and the two monsters of the local server's field, the wild wolf (race 101) and the brown bear
(race 102). Each has its race definition (".msm") with its collision spheres, its motion list
and a motion description per motion, and a model written by character_models: the shopkeeper
on the upright skeleton of the players (and playing their shared motions), the monsters on the
four-legged one with motions of their own: they stand, walk and run on four legs, lunge to bite,
flinch when hit, and roll over when knocked down or killed.

The race's folder follows the client's search for a race without a path of its own: the npc
folder for 9001, the monster folder for the monsters, with the file named after the race."""
import character_models
import map_data
import race_data

NPC_FOLDER = "d:/quor vuva/npc/"
MONSTER_FOLDER = "d:/quor vuva/monster/"
TEXTURE_FOLDER = "d:/quor vuva/npc/sample/"

# Motion, its file name and the shared motion of the upright skeleton it plays.
HUMAN_MOTIONS = (("WAIT", "wait", "stand"), ("WALK", "walk", "walk"), ("RUN", "run", "run"),
                 ("NORMAL_ATTACK", "attack", "punch"), ("FRONT_DAMAGE", "damage", "damage"),
                 ("FRONT_DEAD", "dead", "dead"), ("FRONT_KNOCKDOWN", "knockdown", "knockdown"),
                 ("FRONT_STANDUP", "standup", "standup"))
BEAST_MOTIONS = (("WAIT", "wait"), ("WALK", "walk"), ("RUN", "run"), ("NORMAL_ATTACK", "attack"),
                 ("FRONT_DAMAGE", "damage"), ("FRONT_DEAD", "dead"), ("FRONT_KNOCKDOWN", "knockdown"),
                 ("FRONT_STANDUP", "standup"))

# The shopkeeper's colours: a blue coat under a light apron.
SHOPKEEPER = {"main": (0xFF3050A0, 0xFFE0D8C0, "bands"), "trim": (0xFFE0D8C0, 0, "plain"),
              "cloth": (0xFF4A3A2A, 0, "weave"), "skin": (race_data.SKIN, 0, "plain"),
              "hair": (0xFF7A7A7A, 0, "plain"), "boot": (race_data.BOOT, 0, "plain")}
# The monsters: name, race, body length, hip height, half width, leg radius, head size, colours.
BEASTS = (
    ("wolf", 101, 90, 55, 18, 5, 16, {"fur": (0xFF9098A0, 0xFF707880, "weave"), "dark": (0xFF404040, 0, "plain")}),
    ("bear", 102, 150, 75, 40, 11, 26, {"fur": (0xFF7A5030, 0xFF5A3820, "weave"), "dark": (0xFF3A2818, 0, "plain")}),
)
RACES = ((9001, "arms", NPC_FOLDER),) + tuple((race, name, MONSTER_FOLDER) for name, race, *_ in BEASTS)


def folder(name, base):
    return base + name + "/"


def _textures(name, colours):
    files = {material: "%s%s_%s.tga" % (TEXTURE_FOLDER, name, material) for material in colours}
    pictures = {files[m]: character_models.texture(map_data.tga, c, t, p) for m, (c, t, p) in colours.items()}
    return files, pictures


def _race_files(name, base, model, bones, motions, body, defending):
    """The definition, motion list, motion descriptions and model of one race; motions are
    (motion, stem, motion file name, motion)."""
    path = folder(name, base)
    model_file = path + name + ".gr2"
    out = {model_file: model}
    out[path + name + ".msm"] = ("ScriptType RaceDataScript\nBaseModelFileName \"%s\"\n"
                                 "MotionListFileName \"motlist.txt\"\n" % model_file
                                 + character_models.attaching_data(body, defending))
    lines = []
    for motion_name, stem, motion_file, motion in motions:
        lines.append("GENERAL\t%s\t%s.msa\t100" % (motion_name, stem))
        out[path + stem + ".msa"] = character_models.motion_script(motion_file, motion)
    out[path + "motlist.txt"] = "\n".join(lines) + "\n"
    return out


def shopkeeper_files():
    textures, pictures = _textures("arms", SHOPKEEPER)
    parts = character_models.human_body(textures, 22, 18, skirt=True)
    kinds = character_models.human_motions()
    # Its normal attack plays the players' bare-handed blow as a normal attack.
    played = dict(kinds, punch=character_models.normal_attack(kinds["punch"]))
    motions = [(m, stem, race_data.motion_file(kind), played[kind]) for m, stem, kind in HUMAN_MOTIONS]
    out = _race_files("arms", NPC_FOLDER, character_models.model("arms", character_models.human_bones(26), parts),
                      character_models.HUMAN_BONES, motions, character_models.HUMAN_BODY,
                      character_models.HUMAN_DEFENDING)
    out.update(pictures)
    return out


def beast_files(name, length, height, width, leg, head, colours):
    textures, pictures = _textures(name, colours)
    bones = character_models.beast_bones(length, height, width * 0.7)
    model = character_models.model(name, bones, character_models.beast_body(textures, length, height, width, leg,
                                                                            head))
    path = folder(name, MONSTER_FOLDER)
    motions = []
    out = {}
    for motion_name, stem in BEAST_MOTIONS:
        motion = character_models.beast_motions(height)[stem]
        out[path + stem + ".gr2"] = character_models.motion_file(bones, motion)
        motions.append((motion_name, stem, path + stem + ".gr2", motion))
    spheres = [("Bip01 Pelvis", width + 12.0, (0.0, -length / 4, 0.0)),
               ("Bip01 Spine", width + 14.0, (0.0, length / 4, 0.0)), ("Bip01 Head", head * 1.2, (0.0, -head, 0.0))]
    out.update(_race_files(name, MONSTER_FOLDER, model, bones, motions, spheres[:1], spheres))
    out.update(pictures)
    return out


def files():
    out = shopkeeper_files()
    for name, _, length, height, width, leg, head, colours in BEASTS:
        out.update(beast_files(name, length, height, width, leg, head, colours))
    return out


def npc_list_lines():
    """The monsters' lines of the race list (the shopkeeper's is there already)."""
    return "".join("%d\t%s\n" % (race, name) for race, name, base in RACES if base == MONSTER_FOLDER)
