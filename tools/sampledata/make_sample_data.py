"""Writes the sample data set the client runs on, into a client folder.

Usage: make_sample_data.py --packtool PATH --out FOLDER [--frames N] [--title TEXT]

The set holds everything a start needs and nothing from a real deployment:
  Settings/varek2.cfg   windowed, 800 x 600, no sound card
  Settings/locale.cfg   code page 1252, locale "en"
  pack/Index            the pack list: one pack "sample" mounted at "*"
  pack/sample.eix/.qel  made by our pack tool: a text file
  pack/root.eix/.qel    the root pack (names without a folder): the stand-in main script

The stand-in main script (standin_main.py in the pack) reads the text file from the pack,
creates the window, runs N frame steps of the main loop and ends the client.
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile

STANDIN_MAIN = '''\
"""Stand-in main script of the sample data set: reads a file from the pack, shows the window,
runs a fixed number of frames and ends."""
import app
import dbg
import pack

FRAMES = %(frames)d
TITLE = %(title)r

text = pack.Get("sample/readme.txt")
dbg.TraceError("sample: read %%d bytes from the pack: %%s" %% (len(text), text.decode("ascii").strip()))


class FrameCounter:
    """Mouse handler: the main loop calls Update every step and Render every drawn frame."""

    def __init__(self, frames):
        self.left = frames
        self.rendered = 0

    def Update(self, x, y):
        self.left -= 1
        if self.left == 0:
            app.Exit()

    def Render(self):
        self.rendered += 1


app.Create(TITLE, 800, 600, 1)
counter = FrameCounter(FRAMES)
app.SetMouseHandler(counter)
app.Loop()
dbg.TraceError("sample: main loop ended after %%d steps, %%d frames drawn" %% (FRAMES - counter.left, counter.rendered))
# The handler stays set: the client lets go of it at shutdown, before the interpreter ends.
'''

SETTINGS = """WIDTH\t800
HEIGHT\t600
BPP\t32
FREQUENCY\t60
WINDOWED\t1
NO_SOUND_CARD\t1
SOFTWARE_CURSOR\t0
"""

LOCALE = "10000 1252 en\n"

README = "Sample pack of the client: made by tools/sampledata.\n"


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", newline="\n") as f:
        f.write(text)


def make_pack(packtool, pack_base, files):
    with tempfile.TemporaryDirectory() as source:
        for name, text in files.items():
            write(os.path.join(source, name), text)
        subprocess.run([packtool, "create", pack_base, source], check=True, stdout=subprocess.DEVNULL)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--packtool", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--frames", type=int, default=300)
    parser.add_argument("--title", default="SOREL105")
    args = parser.parse_args(argv)

    out = os.path.abspath(args.out)
    write(os.path.join(out, "Settings", "varek2.cfg"), SETTINGS)
    write(os.path.join(out, "Settings", "locale.cfg"), LOCALE)
    pack_folder = os.path.join(out, "pack")
    shutil.rmtree(pack_folder, ignore_errors=True)
    os.makedirs(pack_folder)
    write(os.path.join(pack_folder, "Index"), "PACK\n*\nsample\n")
    make_pack(args.packtool, os.path.join(pack_folder, "sample"), {"sample/readme.txt": README})
    # Names without a folder live in the root pack.
    make_pack(args.packtool, os.path.join(pack_folder, "root"), {
        "standin_main.py": STANDIN_MAIN % {"frames": max(args.frames, 1), "title": args.title},
    })
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
