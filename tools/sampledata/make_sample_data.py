"""Writes the sample data set the client runs on, into a client folder.

Usage: make_sample_data.py --packtool PATH --out FOLDER [--library FOLDER] [--frames N] [--title TEXT]
                           [--screen WIDTHxHEIGHT] [--protowriter PATH] [--treewriter PATH] [--shaderasm PATH]

The set holds every file a start reads and nothing from a real deployment:
  Settings/varek2.cfg   windowed, 1024 x 768 (--screen picks another size, such as 800x600)
  Settings/locale.cfg   code page 1252, locale "en"
  Settings/login_field.cfg  the login field cipher's key, vector and suffix (test values)
  pack/Index            the pack list: the packs "sample" and "property", both mounted at "*"
  pack/sample.eix/.qel  made by our pack tool: a text file, the drop-item effect, the locale
                        texts ("locale/en/locale_game.txt", "locale/en/locale_interface.txt":
                        every key the scripts read, locale_texts.py) and placeholder pictures:
                        the cursors, the board pieces, the buttons of the small and system
                        dialogs, the emotion icons, the common dialogs' pictures, the model
                        previews' pictures and of every window the scripts build
                        (sample_images.py); the layout files the client reads from the packs
                        ("locale/common/ui/": login, empire, selection and creation windows) with
                        their pictures and description texts (login_layout.py and the writers
                        beside it)
                        the item tables (item_data.py): the prototypes "locale/en/item_proto",
                        written by our table writer (--protowriter, by default the protowriter
                        program built beside the pack tool), the chest drops and the item icons;
                        the effect scripts, fly data and item sounds the game data
                        registration names, and the playable races: a model per race and body
                        shape, the motions of their shared skeleton, a motion description for
                        every motion the registration names, footstep, swing, hit and fall
                        sounds (race_data.py, models and motions by character_models.py); the
                        encyclopedia's tables under
                        "general/wikipedia/", its guide article, pictures and the monster table
                        "locale/en/mob_proto" (wiki_data.py, the table written by our table
                        writer); the interface's click, key and login sounds (sound_data.py);
                        the shopkeeper's and the monsters' races with their models, collision
                        spheres and motions (npc_data.py);
                        the skill descriptions with an icon per skill and the common tables
                        the game phase's locale data needs (game_phase_data.py); the symbols
                        and words drawn onto the close, scroll, arrow, plus and minus buttons,
                        the character window's tabs and stat icons, the race faces and the
                        inventory's side buttons (window_symbols.py); the sample world's map
                        "map_sample" with its cells, texture set, environment and pictures
                        (map_data.py, which also documents where the start and warp positions lie);
                        the add-on shader effects' compiled shaders, written by our shader
                        assembler (--shaderasm, by default the shaderasm program built beside the
                        pack tool), their flat normal, ground-cover and relief textures
                        (shader_data.py); the login, selection and field music
                        "Data/BGM/*.mp3", encoded by the LAME library (music_data.py)
  pack/property.eix/.qel the property pack: the properties of the objects placed on the map
                        (area_data.py: buildings, props, the wall and the trees, their models
                        and the tree files, written by our tree writer (--treewriter, by default
                        the treewriter program built beside the pack tool), in the sample pack)
  Data/                 where the login window keeps the last confirmed channel
  pack/root.eix/.qel    the root pack (names without a folder), with the item list "item_list.txt",
                        the playable races' definitions and the world's atlas "AtlasInfo.txt"
  lib/                  with --library: a copy of the program's script library (the build's
                        "lib" folder), which the client verifies and imports from

The client runs its own main script on this set: the logo phase (the set holds no video, so it
is skipped), then the login phase behind the fading curtain.

The root pack holds a copy of the readme text. With --frames N it also holds a stand-in main
script, standin_main.py, which the engine's client-run tests use in place of the game: it reads
the text file from the pack, creates the window, shows a titled screen saying what the client
is and what the run did, runs N frame steps of the main loop and ends the client.
"""
import argparse
import os
import shutil
import struct
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import locale_texts  # noqa: E402
import login_layout  # noqa: E402
import board_frames  # noqa: E402
import button_labels  # noqa: E402
import window_symbols  # noqa: E402
import sample_images  # noqa: E402
import game_option_pages  # noqa: E402
import taskbar_layouts  # noqa: E402
import loading_data  # noqa: E402
import race_data  # noqa: E402
import dungeon_pictures  # noqa: E402
import shader_data  # noqa: E402
import event_windows_data  # noqa: E402
import shop_layouts  # noqa: E402
import layout_sources  # noqa: E402
import item_data  # noqa: E402
import storage_and_loot_data  # noqa: E402
import zubshop_data  # noqa: E402
import itemshop_samples  # noqa: E402
import dragon_soul_cube_data  # noqa: E402
import guild_data  # noqa: E402
import wheel_pictures  # noqa: E402
import treasure_hunt_data  # noqa: E402
import wiki_data  # noqa: E402
import game_phase_data  # noqa: E402
import map_data  # noqa: E402
import area_data  # noqa: E402
import sound_data  # noqa: E402
import npc_data  # noqa: E402
import music_data  # noqa: E402
import drawn_pictures  # noqa: E402

STANDIN_MAIN = '''\
"""Stand-in main script of the sample data set. Until the game's own phases draw the login
screen, it shows a titled screen that says what the client is and what this run did, runs a
fixed number of frame steps and ends (closing the window or Esc ends it sooner)."""
import app
import dbg
import pack
import wndMgr

FRAMES = %(frames)d
TITLE = %(title)r
WIDTH = 800
HEIGHT = 600

text = pack.Get("sample/readme.txt")
readme = text.decode("ascii").strip()
dbg.TraceError("sample: read %%d bytes from the pack: %%s" %% (len(text), readme))


class TitledScreen:
    """A dark board with a title and a few lines about the run, drawn by the window manager."""

    BACKGROUND = 0xFF1A2A3A
    TITLE_COLOUR = 0xFFFFD070
    TEXT_COLOUR = 0xFFE0E0E0
    TITLE_FONT = "DejaVu Sans:24"
    TEXT_FONT = "DejaVu Sans:14"

    def __init__(self):
        self.windows = []
        self.add(wndMgr.RegisterBar, 0, 0, WIDTH, HEIGHT, self.BACKGROUND)
        self.line(40, 36, "SOREL105 game client", self.TITLE_COLOUR, self.TITLE_FONT)
        self.line(40, 80, "The native Linux client of the online role-playing game, running on its sample data set.")
        self.line(40, 100, "The game's own screens (login, characters, the world) are not part of this build yet.")
        self.line(40, 140, "What this run did:")
        self.line(60, 160, "read the settings and the locale, mounted the packs listed in pack/Index,")
        self.line(60, 180, "read sample/readme.txt from the sample pack (%%d bytes):" %% len(text))
        self.line(80, 200, readme)
        self.line(60, 220, "opened this window and runs the main loop.")
        self.progress = self.line(40, 260, "")
        self.line(40, 300, "Close the window or press Esc to end now.")

    def add(self, register, x, y, width, height, colour=None):
        handle = register(self, "UI")
        wndMgr.SetWindowPosition(handle, x, y)
        wndMgr.SetWindowSize(handle, width, height)
        if colour is not None:
            wndMgr.SetColor(handle, colour)
        wndMgr.Show(handle)
        self.windows.append(handle)
        return handle

    def line(self, x, y, words, colour=TEXT_COLOUR, font=TEXT_FONT):
        handle = self.add(wndMgr.RegisterTextLine, x, y, 0, 0)
        wndMgr.SetFontName(handle, font)
        wndMgr.SetFontColor(handle, colour)
        wndMgr.SetText(handle, words)
        return handle

    def ShowProgress(self, step):
        wndMgr.SetText(self.progress, "Frame step %%d of %%d; the client ends after the last one." %% (step, FRAMES))

    def OnPressExitKey(self):
        app.Exit()
        return True

    def OnPressEscapeKey(self):
        app.Exit()
        return True


class FrameCounter:
    """Mouse handler: the main loop calls Update every step and Render every drawn frame."""

    def __init__(self, frames, screen):
        self.left = frames
        self.rendered = 0
        self.screen = screen

    def Update(self, x, y):
        self.left -= 1
        self.screen.ShowProgress(FRAMES - self.left)
        if self.left == 0:
            app.Exit()

    def Render(self):
        self.rendered += 1


app.Create(TITLE, WIDTH, HEIGHT, 1)
# Every step draws the screen, as in the loading window: with frame skipping a machine too busy
# to keep up with the step rate would skip every frame and never show it.
app.SetFrameSkip(0)
wndMgr.SetScreenSize(WIDTH, HEIGHT)
screen = TitledScreen()
counter = FrameCounter(FRAMES, screen)
app.SetMouseHandler(counter)
app.Loop()
dbg.TraceError("sample: main loop ended after %%d steps, %%d frames drawn" %% (FRAMES - counter.left, counter.rendered))
# The handler and the screen stay: the client lets go of them at shutdown, before the
# interpreter ends.
'''

# Every setting the sample needs; sound is left to the machine (the run command picks OpenAL's
# null output where there is no display).
SETTINGS = """WIDTH\t%(width)d
HEIGHT\t%(height)d
BPP\t32
FREQUENCY\t60
WINDOWED\t1
SOFTWARE_CURSOR\t0
"""

# The effect start-up registers for items lying on the ground: a soft light where one drops.
DROP_ITEM_EFFECT_NAME = "d:/quor vuva/effect/etc/dropitem/dropitem.mse"
DROP_ITEM_EFFECT = """Group Light
{
Duration 0.5
AmbientColor 1 0.9 0.6 1
DiffuseColor 1 0.9 0.6 1
MaxRange 120
Attenuation0 0
Attenuation1 0.05
Attenuation2 0
}
"""

# The login field's cipher: test values of our own (the local server does not read the field).
LOGIN_FIELD = """[LOGIN_FIELD]
KEY=%s
IV=%s
SUFFIX=sample-suffix-1
""" % ("".join("%02x" % (i * 7 + 3 & 0xFF) for i in range(32)),
       "".join("%02x" % (i * 11 + 5 & 0xFF) for i in range(16)))

LOCALE = "10000 1252 en\n"
LOCALE_FOLDER = "locale/en"
CODE_PAGE = "cp1252"


def locale_game_text(title="SOREL105"):
    """The game texts: key, text and type (empty for a plain text), tab-separated; the window's
    title is the run's."""
    entries = [entry for entry in locale_texts.LOCALE_GAME + itemshop_samples.LOCALE_GAME
               if entry[0] != "APP_TITLE"] + [("APP_TITLE", title, "")]
    return "".join("%s\t%s\t%s\n" % entry for entry in entries)


def locale_interface_text():
    """The interface texts of the layouts: key and text, tab-separated."""
    return "".join("%s\t%s\n" % entry for entry in locale_texts.LOCALE_INTERFACE)


README = "Sample pack of the client: made by tools/sampledata.\n"


def write(path, content):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if isinstance(content, bytes):
        with open(path, "wb") as f:
            f.write(content)
        return
    # The client reads its texts in the locale's code page.
    with open(path, "w", newline="\n", encoding=CODE_PAGE) as f:
        f.write(content)


def tga(width, height, colour_at):
    """An uncompressed 32-bit picture, rows top-down; colour_at(x, y) gives each ARGB pixel."""
    header = struct.pack("<BBBHHBHHHHBB", 0, 0, 2, 0, 0, 0, 0, 0, width, height, 32, 0x28)
    pixels = bytearray()
    for y in range(height):
        for x in range(width):
            colour = colour_at(x, y)
            pixels += bytes((colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF, (colour >> 24) & 0xFF))
    return header + bytes(pixels)


def framed(width, height, fill, frame):
    return tga(width, height, lambda x, y: frame if x in (0, width - 1) or y in (0, height - 1) else fill)


def sprite(files, name, picture, width, height):
    """A ".sub" sprite over its own picture beside it, as the interface packs hold them."""
    folder, base = name.rsplit("/", 1)
    image = base[:-len(".sub")] + ".tga"
    files[folder + "/" + image] = picture
    files[name] = "title subimage\nversion 2.0\nimage %s\nleft 0\ntop 0\nright %d\nbottom %d\n" % (image, width, height)


def arrow(size, colour, outline):
    """A cursor: an outlined triangle whose tip is the picture's top-left corner."""
    limit = size * 3 // 2

    def colour_at(x, y):
        if x > y or x + y >= limit:
            return 0
        return outline if x == 0 or x == y or x + y == limit - 1 else colour
    return tga(size, size, colour_at)


# Cursor files and the colour of each cursor's arrow.
CURSORS = {
    "cursor": 0xFFFFFFFF, "cursor_attack": 0xFFE04040, "cursor_talk": 0xFF40C0FF, "cursor_no": 0xFF808080,
    "cursor_pick": 0xFFFFD040, "cursor_door": 0xFFA06030, "cursor_chair": 0xFF60A060, "cursor_buy": 0xFF40E040,
    "cursor_sell": 0xFFE0A040, "cursor_camera_rotate": 0xFFC080FF, "cursor_hsize": 0xFFFFFFFF,
    "cursor_vsize": 0xFFFFFFFF, "cursor_hvsize": 0xFFFFFFFF,
}
BOARD_PATTERN = "d:/quor vuva/ui/pattern/"
PUBLIC = "d:/quor vuva/ui/public/"


def interface_pictures():
    """Placeholder pictures of the cursors, the boards and the buttons of the small dialogs."""
    files = {}
    for name, colour in CURSORS.items():
        sprite(files, "d:/quor vuva/ui/cursor/%s.sub" % name, arrow(32, colour, 0xFF000000), 32, 32)
    for corner in ("lefttop", "leftbottom", "righttop", "rightbottom"):
        files[BOARD_PATTERN + "board_corner_%s.tga" % corner] = framed(32, 32, 0xFF3A2A1A, 0xFFB09060)
    for line, size in (("left", (32, 128)), ("right", (32, 128)), ("top", (128, 32)), ("bottom", (128, 32))):
        files[BOARD_PATTERN + "board_line_%s.tga" % line] = tga(size[0], size[1], lambda x, y: 0xFF4A3520)
    files[BOARD_PATTERN + "board_base.tga"] = tga(128, 128, lambda x, y: 0xFF201810)
    for state, fill in ((1, 0xFF505050), (2, 0xFF707070), (3, 0xFF303030)):
        sprite(files, PUBLIC + "middle_button_0%d.sub" % state, framed(61, 21, fill, 0xFFC0C0C0), 61, 21)
    sprite(files, PUBLIC + "parameter_slot_02.sub", framed(90, 18, 0xFF000000, 0xFF808080), 90, 18)
    return files


INTRO = "d:/quor vuva/ui/intro/"
CHECKOUT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
# The phase layouts the client reads from the locale's layout folder.
LOCALE_LAYOUT_FOLDER = "locale/common/ui/"
# The creation layout of the locale adds the gender buttons to the built-in layout's board: in
# the description box's bottom row, left of its back and next buttons, where they cover no text.
GENDER_BUTTONS = """
                        _Button("gender_button_01", 5, 95, _Numbered(ROOT_PATH + "Small_Button"), "radio_button", "M"),
                        _Button("gender_button_02", 50, 95, _Numbered(ROOT_PATH + "Small_Button"), "radio_button", "W"),
                        _Button("prev_button","""
EMPIRE_TEXTS = {"a": "The red empire of the south.", "b": "The yellow empire of the west.",
                "c": "The blue empire of the east."}
CLASS_TEXTS = {"warrior": "Warriors fight up close.", "assassin": "Assassins strike fast.",
               "sura": "Suras mix swords and spells.", "shaman": "Shamans heal and bless."}


def buttons(files, stem, width, height, fills=(0xFF505050, 0xFF707070, 0xFF303030)):
    for state, fill in enumerate(fills, 1):
        sprite(files, "%s_0%d.sub" % (stem, state), framed(width, height, fill, 0xFFC0C0C0), width, height)


def intro_pictures():
    """Placeholder pictures of the empire, selection and creation windows."""
    files = {}
    empire = INTRO + "empire/"
    sprite(files, empire + "atlas.sub", framed(480, 360, 0xFF2A4A2A, 0xFF90B090), 480, 360)
    for suffix, colour in (("a", 0xFFB03030), ("b", 0xFFC0A030), ("c", 0xFF3050B0)):
        sprite(files, empire + "empirearea_%s.sub" % suffix, framed(120, 100, colour, 0xFFFFFFFF), 120, 100)
        sprite(files, empire + "empireareaflag_%s.sub" % suffix, framed(24, 24, colour, 0xFF000000), 24, 24)
        sprite(files, empire + "empireflag_%s.sub" % suffix, framed(100, 80, colour, 0xFFFFFFFF), 100, 80)
    buttons(files, INTRO + "select/left_button", 40, 40)
    buttons(files, INTRO + "select/right_button", 40, 40)
    sprite(files, INTRO + "select/background_alpha.sub", tga(100, 69, lambda x, y: 0x60000000), 100, 69)
    files[INTRO + "pattern/background_pattern.tga"] = tga(128, 128, lambda x, y: 0xFF182028)
    files[INTRO + "pattern/line_pattern.tga"] = tga(50, 42, lambda x, y: 0xFF402818)
    # The selection's and the creation's backdrop, laid over the whole screen in modulate mode:
    # white, so that the pattern and the bands beneath it keep their colours.
    files[INTRO + "pattern/intro_background.dds"] = sample_images._dds(800, 600, 0xFFFFFFFF)
    for size, width, height in (("small", 43, 21), ("large", 88, 21), ("xlarge", 180, 25)):
        buttons(files, PUBLIC + "%s_button" % size, width, height)
    sprite(files, PUBLIC + "parameter_slot_03.sub", framed(90, 18, 0xFF000000, 0xFF808080), 90, 18)
    for state in ("up", "over", "down"):
        sprite(files, "d:/quor vuva/ui/game/windows/btn_plus_%s.sub" % state, framed(16, 16, 0xFF406040, 0xFFC0C0C0),
               16, 16)
    for corner in ("LeftTop", "LeftBottom", "RightTop", "RightBottom"):
        files[BOARD_PATTERN + "thinboard_corner_%s.tga" % corner.lower()] = tga(16, 16, lambda x, y: 0xC0101010)
    for line in ("Left", "Right", "Top", "Bottom"):
        files[BOARD_PATTERN + "thinboard_line_%s.tga" % line.lower()] = tga(16, 16, lambda x, y: 0xC0101010)
    for colour, value in (("pink", 0xFFD070A0), ("purple", 0xFF8040C0), ("blue", 0xFF3060D0)):
        files[BOARD_PATTERN + "gauge_%s.tga" % colour] = tga(16, 8, lambda x, y, value=value: value)
    locale_ui = LOCALE_FOLDER + "/ui/"
    sprite(files, locale_ui + "empire/title.sub", framed(320, 40, 0xFF303030, 0xFFD0B070), 320, 40)
    for race in ("warrior", "assassin", "sura", "shaman"):
        sprite(files, locale_ui + "select/name_%s.sub" % race, framed(160, 40, 0xFF402020, 0xFFD0B070), 160, 40)
    return files


def intro_files():
    """The phase layouts of the locale's layout folder and the description texts."""
    def layout(name):
        with open(layout_sources.layout_path(name), encoding="utf-8") as f:
            return f.read()
    files = {
        LOCALE_LAYOUT_FOLDER + "selectempirewindow.py": layout("selectempirewindow"),
        LOCALE_LAYOUT_FOLDER + "selectcharacterwindow.py": layout("selectcharacterwindow"),
        LOCALE_LAYOUT_FOLDER + "createcharacterwindow.py": layout("createcharacterwindow").replace(
            '\n                        _Button("prev_button",', GENDER_BUTTONS, 1),
    }
    for suffix, text in EMPIRE_TEXTS.items():
        files[LOCALE_FOLDER + "/empiredesc_%s.txt" % suffix] = text + "[ENTER]"
    for job, text in CLASS_TEXTS.items():
        files[LOCALE_FOLDER + "/jobdesc_%s.txt" % job] = text + "[ENTER]"
    return files


def make_pack(packtool, pack_base, files):
    with tempfile.TemporaryDirectory() as source:
        for name, text in files.items():
            write(os.path.join(source, name), text)
        subprocess.run([packtool, "create", pack_base, source], check=True, stdout=subprocess.DEVNULL)


def damage(files, names):
    """Cuts each named file that the pack's files hold to half its bytes."""
    for name in names:
        if name in files:
            data = files[name]
            files[name] = data[:len(data) // 2]


def screen_size(text):
    """A window size written WIDTHxHEIGHT, at least the smallest screen the layouts support."""
    try:
        width, height = (int(part) for part in text.lower().split("x"))
    except ValueError:
        raise argparse.ArgumentTypeError("not a size WIDTHxHEIGHT: %r" % text) from None
    if width < 800 or height < 600:
        raise argparse.ArgumentTypeError("smaller than 800x600: %r" % text)
    return width, height


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--packtool", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--library", help="the program's lib folder, copied into the set")
    parser.add_argument("--frames", type=int, help="adds the stand-in main script, which ends after N frames")
    parser.add_argument("--title", default="SOREL105", help="the window's title")
    parser.add_argument("--protowriter", help="the table writer; by default the one built beside the pack tool")
    parser.add_argument("--treewriter", help="the tree writer; by default the one built beside the pack tool")
    parser.add_argument("--shaderasm", help="the shader assembler; by default the one built beside the pack tool")
    parser.add_argument("--damage", action="append", default=[], metavar="NAME",
                        help="cuts the set's file NAME (its pack file name) to half its bytes, for the tests of "
                             "damaged files; may be given more than once")
    parser.add_argument("--screen", type=screen_size, default=(1024, 768),
                        help="the window's size in the settings, WIDTHxHEIGHT (1024x768 by default)")
    args = parser.parse_args(argv)

    out = os.path.abspath(args.out)
    write(os.path.join(out, "Settings", "varek2.cfg"), SETTINGS % {"width": args.screen[0], "height": args.screen[1]})
    write(os.path.join(out, "Settings", "locale.cfg"), LOCALE)
    write(os.path.join(out, "Settings", "login_field.cfg"), LOGIN_FIELD)
    # The login window remembers the last confirmed channel in Data/channel.inf.
    os.makedirs(os.path.join(out, "Data"), exist_ok=True)
    pack_folder = os.path.join(out, "pack")
    shutil.rmtree(pack_folder, ignore_errors=True)
    os.makedirs(pack_folder)
    write(os.path.join(pack_folder, "Index"), "PACK\n*\nsample\n*\nproperty\n")
    tools = os.path.dirname(os.path.dirname(os.path.abspath(args.packtool)))
    protowriter = args.protowriter or os.path.join(tools, "protowriter", "protowriter")
    treewriter = args.treewriter or os.path.join(tools, "treewriter", "treewriter")
    sample = sample_pack_files(args.title)
    sample[item_data.proto_name(LOCALE_FOLDER)] = item_data.item_proto(protowriter)
    sample[LOCALE_FOLDER + "/" + wiki_data.MOB_PROTO] = wiki_data.mob_proto(protowriter)
    # The world takes seconds to work out, so the script tests that read the pack's other files
    # through sample_pack_files() do without it.
    sample.update(map_data.files())
    sample.update(area_data.files(treewriter))
    sample.update(shader_data.files(args.shaderasm or os.path.join(tools, "shaderasm", "shaderasm")))
    sample.update(music_data.files())
    damage(sample, args.damage)
    make_pack(args.packtool, os.path.join(pack_folder, "sample"), sample)
    # The map's objects name their properties, which the background reads from this pack.
    make_pack(args.packtool, os.path.join(pack_folder, "property"), area_data.property_files())
    # Names without a folder live in the root pack, which the client always mounts.
    root = {"readme.txt": README, **loading_data.root_files(), **item_data.root_files(), **race_data.root_files(),
            **map_data.root_files()}
    if args.frames is not None:
        root["standin_main.py"] = STANDIN_MAIN % {"frames": max(args.frames, 1), "title": args.title}
    damage(root, args.damage)
    make_pack(args.packtool, os.path.join(pack_folder, "root"), root)
    if args.library:
        shutil.rmtree(os.path.join(out, "lib"), ignore_errors=True)
        shutil.copytree(args.library, os.path.join(out, "lib"))
    return 0


def sample_pack_files(title="SOREL105"):
    """The sample pack's files by pack file name. Pieces that name the same shared picture (a
    dialog button) give it alike; the later wins. The board pieces are then drawn as frames, the
    word buttons get their labels and the symbol pictures their symbols."""
    files = plain_pack_files(title)
    files.update(board_frames.frames(files))
    files.update(button_labels.labels(files))
    files.update(window_symbols.symbols(files))
    return files


def plain_pack_pieces(title):
    """The pieces of the plain pack files, each a dictionary of pack file names, in the order
    they are laid over one another: where two name the same file the later wins, and the drawn
    pictures, last, replace plain ones."""
    return [
        interface_pictures(),
        intro_pictures(),
        intro_files(),
        layout_sources.data_layout_files(),
        {"sample/readme.txt": README, DROP_ITEM_EFFECT_NAME: DROP_ITEM_EFFECT,
         LOCALE_FOLDER + "/locale_game.txt": locale_game_text(title),
         LOCALE_FOLDER + "/locale_interface.txt": locale_interface_text()},
        sample_images.emotion_icons(),
        sample_images.common_dialog_pictures(),
        sample_images.scroll_bar_and_board_pictures(),
        sample_images.system_dialog_pictures(),
        sample_images.render_preview_pictures(),
        sample_images.chat_pictures(),
        sample_images.whisper_pictures(),
        sample_images.messenger_pictures(),
        sample_images.party_pictures(),
        sample_images.notice_pictures(),
        sample_images.game_option_pictures(),
        sample_images.affect_pictures(),
        sample_images.target_board_pictures(),
        sample_images.minimap_pictures(LOCALE_FOLDER),
        sample_images.world_tv_pictures(LOCALE_LAYOUT_FOLDER),
        game_option_pages.page_files(),
        login_layout.files(),
        sample_images.item_tooltip_pictures(),
        sample_images.taskbar_pictures(),
        sample_images.item_dialog_pictures(),
        sample_images.item_window_pictures(),
        sample_images.attach_dialog_pictures(),
        sample_images.login_extra_pictures(LOCALE_FOLDER),
        sample_images.character_details_pictures(),
        sample_images.old_character_window_pictures(LOCALE_FOLDER),
        sample_images.game_window_pictures(),
        taskbar_layouts.layout_files(),
        sample_images.quest_biolog_pictures(),
        sample_images.character_window_pictures(),
        sample_images.interface_owner_pictures(),
        loading_data.files(LOCALE_FOLDER),
        race_data.files(),
        game_phase_data.files(LOCALE_FOLDER),
        sample_images.inventory_pictures(),
        dungeon_pictures.files(),
        shop_layouts.layout_files(),
        sample_images.shop_pictures(),
        item_data.files(),
        storage_and_loot_data.pictures(),
        sample_images.feature_window_pictures(),
        zubshop_data.pictures(),
        itemshop_samples.pictures(),
        dragon_soul_cube_data.files(),
        guild_data.pictures(),
        wheel_pictures.files(),
        event_windows_data.pictures(),
        treasure_hunt_data.pictures(),
        treasure_hunt_data.files(LOCALE_FOLDER),
        wiki_data.files(LOCALE_FOLDER),
        sound_data.files(),
        npc_data.files(),
        # Last: the drawn pictures replace the plain ones of the same names.
        drawn_pictures.files(LOCALE_FOLDER, sample_images.LANGUAGE_FLAGS),
    ]


def plain_pack_files(title):
    files = {}
    for piece in plain_pack_pieces(title):
        files.update(piece)
    return files


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
