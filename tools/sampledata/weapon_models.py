"""The weapons of the sample item table as the character models hold them: one model per weapon
kind (sword, dagger, bow), each a root bone with rigid parts of steel, leather and wood, written
by the characters' model writer. The item list names the model of each weapon item; the actor
attaches it at the hand bone its race registers, the sword and the dagger in the right hand
with the blade pointing ahead (the characters face the negative y axis), the bow upright in the
left hand."""
import character_models
import map_data

FOLDER = "d:/quor vuva/item/weapon/sample/"
STEEL, LEATHER, WOOD = FOLDER + "steel.tga", FOLDER + "leather.tga", FOLDER + "wood.tga"
_COLOURS = {STEEL: 0xFFD0D4DC, LEATHER: 0xFF5A3A22, WOOD: 0xFF8A5A2A}
BONES = (("weapon", None, (0, 0, 0)),)

# The item table's weapon subtypes.
SWORD, DAGGER, BOW = 0, 1, 2


def _blade(grip, guard, length, width):
    """A grip behind the hand, a guard across it and a flat blade ahead of it."""
    box = character_models.box
    return [
        ("weapon", box((0, grip, 0), (1.6, grip, 1.6)), LEATHER),
        ("weapon", box((0, -1.2, 0), (guard, 1.2, 2.0)), STEEL),
        ("weapon", box((0, -2.4 - length, 0), (width, length, 0.8)), STEEL),
    ]


def _bow():
    box = character_models.box
    return [
        ("weapon", box((0, -2, 0), (1.6, 1.6, 36)), WOOD),
        ("weapon", box((0, 1, 38), (1.3, 4, 4)), WOOD),
        ("weapon", box((0, 1, -38), (1.3, 4, 4)), WOOD),
        ("weapon", box((0, 5, 0), (0.3, 0.3, 38)), LEATHER),
    ]


MODELS = {
    SWORD: (FOLDER + "sword.gr2", lambda: _blade(5, 8, 36, 3.2)),
    DAGGER: (FOLDER + "dagger.gr2", lambda: _blade(3.5, 5, 14, 2.4)),
    BOW: (FOLDER + "bow.gr2", _bow),
}


def model_name(sub_type):
    """The model file of a weapon of that subtype, None for a kind without one."""
    entry = MODELS.get(sub_type)
    return entry[0] if entry else None


def files():
    """The weapon models and their pictures."""
    out = {name: character_models.model("weapon", BONES, parts()) for name, parts in MODELS.values()}
    for picture, colour in _COLOURS.items():
        out[picture] = character_models.texture(map_data.tga, colour, colour, "plain")
    return out
