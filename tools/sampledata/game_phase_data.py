"""The locale tables the game phase reads beside the item and monster tables: the skill
descriptions of every skill the skill registration names ("locale/en/SkillDesc.txt") and the
common tables without entries (skill table, item and wing scales, mob specular). Without them the
client's locale data stops loading and the character window finds no skill."""

# Skill numbers by description kind: every number the registration's skill sets name.
_ACTIVE_SKILLS = {
    "WARRIOR": tuple(range(1, 7)) + tuple(range(16, 22)),
    "ASSASSIN": tuple(range(31, 37)) + tuple(range(46, 52)),
    "SURA": tuple(range(61, 67)) + tuple(range(76, 82)),
    "SHAMAN": tuple(range(91, 97)) + tuple(range(106, 112)),
    "PASSIVE": tuple(range(170, 176)),
}
_OTHER_SKILLS = {
    "SUPPORT": (121, 122, 123, 124, 125, 126, 127, 128, 129, 130, 131, 143, 144, 146, 147, 148, 149),
    "HORSE": (137, 138, 139, 140),
    "GUILD": tuple(range(151, 158)),
}


def skill_desc():
    """Tab-separated rows: number, kind, name, two grade names (empty: the name), description."""
    rows = []
    for table in (_ACTIVE_SKILLS, _OTHER_SKILLS):
        for kind, numbers in table.items():
            rows.extend("%d\t%s\tSkill %d\t\t\tSample skill %d\n" % (number, kind, number, number)
                        for number in numbers)
    return "".join(rows)


def files(locale_folder):
    """The text tables by pack file name."""
    return {
        locale_folder + "/SkillDesc.txt": skill_desc(),
        "locale/common/SkillTable.txt": "\n",
        "locale/common/item_scale.txt": "\n",
        "locale/common/item_wing_scale.txt": "\n",
        "locale/common/mob_specular.txt": "\n",
    }
