"""The loading phase's part of the sample data set: the three loading pictures of the locale's
interface folder, the NPC list, the race heights and the guild building list."""
import npc_data
import sample_images

# The interface folder of a locale that shares the common interface.
COMMON_UI_FOLDER = "locale/common/ui/"
LOADING_PICTURE_SIZE = (400, 300)
LOADING_COLOURS = (0xFF203040, 0xFF402830, 0xFF283820)

# Race number and race name of the NPCs the sample session shows; race 0 aliases a name.
NPC_LIST = "20016\tblacksmith\n20008\tmr_restaurant\n9001\tarms\n0\tshop_keeper\tarms\n"
RACE_HEIGHTS = "# race\theight\n0\t180\n1\t165\n2\t180\n3\t165\n4\t170\n5\t175\n6\t170\n7\t175\n"
GUILD_BUILDING_COLUMNS = ("VNUM", "TYPE", "NAME", "LOCAL_NAME", "SIZE", "SIZE2", "SIZE3", "SIZE4", "X_ROT_LIMIT",
                          "Y_ROT_LIMIT", "Z_ROT_LIMIT", "PRICE", "MATERIAL", "NPC", "GROUP", "DEPEND_GROUP",
                          "ENABLE_FLAG")
GUILD_BUILDINGS = (
    ("14100", "HEADQUARTER", "guild_headquarter", "Guild hall", "0", "0", "0", "0", "0", "0", "360", "25000000",
     "\"90010,20/90011,30/90012,20\"", "0", "1", "0", "1"),
    ("14200", "FACILITY", "guild_altar", "Altar of power", "0", "0", "0", "0", "0", "0", "360", "25000000",
     "\"90010,30/90011,20\"", "0", "2", "1", "1"),
    ("14300", "WALL", "guild_fence", "Fence", "0", "0", "0", "0", "0", "0", "360", "500000", "90010,5", "0", "3", "0",
     "1"),
)


def guild_building_list():
    rows = [GUILD_BUILDING_COLUMNS] + list(GUILD_BUILDINGS)
    return "".join("\t".join(row) + "\n" for row in rows)


def files(locale_folder):
    """The pack entries with a folder: pictures, heights and the locale's guild buildings."""
    entries = {}
    for index, colour in enumerate(LOADING_COLOURS):
        entries[COMMON_UI_FOLDER + "loading/loading%d.png" % index] = sample_images.png(*LOADING_PICTURE_SIZE, colour)
    entries["locale/common/race_height.txt"] = RACE_HEIGHTS
    entries[locale_folder + "/GuildBuildingList.txt"] = guild_building_list()
    return entries


def root_files():
    """The entries without a folder, which live in the root pack; the race list ends with the
    sample world's monsters."""
    return {"npclist.txt": NPC_LIST + npc_data.npc_list_lines()}
