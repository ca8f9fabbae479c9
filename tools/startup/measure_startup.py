"""Measures the client's start against programs that do the same work, under a virtual display.

Usage: measure_startup.py [--build FOLDER] [--client PROGRAM] [--runs N] [--bare] [--cold-shaders]

Writes the sample data set into a temporary client folder, its settings asking for the anchors'
800 x 600 window, with a stand-in main script that ends after one frame step, then runs,
alternately and N times each (default 7), the anchor same_work_anchor and the client on that
folder, both on one Xvfb display with Mesa's software renderer. The anchor does the client's
start-up work the plainest way: the same window and OpenGL 3.3 core context, the embedded
interpreter started isolated with the standard-library modules the client has loaded at its
first frame, the same font rasterised into one texture, the device's fixed-function program,
one textured quad with the text presented, an orderly end.
With --bare the bare anchor first_frame_anchor (an SDL window with an OpenGL 3.3 core context,
one cleared frame presented, end) runs in the same rotation. For each program it takes the wall
time from start to exit and the peak resident memory (the kernel's maximum resident set of the
ended process). Every program ends right after its first frame, so the time is that of start to
first frame plus an orderly end. One unmeasured run of each program comes first, after which Mesa's
shader cache holds the programs' shaders, as on a player's second start; --cold-shaders turns the
cache off for every run, so that each one generates its shaders anew.

Prints min and median of each and the client's ratios to each anchor (time: client / anchor,
memory: client / anchor, of the medians). Exits 1 when a run fails. The build folder (default
build/release) must hold the client, the pack tool and the sample data's other writers, the
anchors and the script library ("lib"), built with CMAKE_BUILD_TYPE=Release; --client measures
another client program on the same data (an earlier build, say).
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

# The anchors' window (SameWorkAnchor.cpp, FirstFrameAnchor.cpp): the client's settings ask for the
# same, so that both present frames of one size.
ANCHOR_WIDTH, ANCHOR_HEIGHT = 800, 600
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

sys.path.insert(0, os.path.join(ROOT, "tools", "measuring"))
from measuring import start_display, summary  # noqa: E402


def run_once(command, folder, env):
    """Runs the command to its end; returns (seconds, peak resident MiB)."""
    start = time.perf_counter()
    process = subprocess.Popen(command, cwd=folder, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    seconds = time.perf_counter() - start
    process.returncode = os.waitstatus_to_exitcode(status)
    if process.returncode != 0:
        sys.exit(f"measure_startup: {os.path.basename(command[0])} ended with status {process.returncode}")
    return seconds, usage.ru_maxrss / 1024.0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=os.path.join(ROOT, "build", "release"))
    parser.add_argument("--client", help="the client program (default: the build folder's)")
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--bare", action="store_true", help="also runs the bare SDL + OpenGL anchor")
    parser.add_argument("--cold-shaders", action="store_true", help="runs without Mesa's shader cache")
    args = parser.parse_args()

    build = os.path.abspath(args.build)
    client = os.path.abspath(args.client) if args.client else os.path.join(build, "engine", "app", "client")
    programs = {"same-work anchor": os.path.join(build, "tools", "startup", "same_work_anchor")}
    if args.bare:
        programs["bare anchor"] = os.path.join(build, "tools", "startup", "first_frame_anchor")
    programs["client"] = client
    packtool = os.path.join(build, "tools", "packtool", "packtool")
    # The sample data generator finds its other writers beside the pack tool.
    writers = [os.path.join(build, "tools", name, name) for name in ("protowriter", "treewriter", "shaderasm")]
    library = os.path.join(build, "lib")
    for path in (*programs.values(), packtool, *writers, library):
        if not os.path.exists(path):
            sys.exit(f"measure_startup: {path} is missing (build the client, packtool, protowriter, treewriter, "
                     "shaderasm, same_work_anchor and first_frame_anchor targets)")

    folder = tempfile.mkdtemp(prefix="client-startup-")
    xvfb = None
    try:
        subprocess.run([sys.executable, "-I", os.path.join(ROOT, "tools", "sampledata", "make_sample_data.py"),
                        "--packtool", packtool, "--out", folder, "--library", library, "--frames", "1",
                        "--screen", f"{ANCHOR_WIDTH}x{ANCHOR_HEIGHT}"],
                       check=True, stdout=subprocess.DEVNULL)
        xvfb, display = start_display("measure_startup")
        env = dict(os.environ, DISPLAY=display, LIBGL_ALWAYS_SOFTWARE="1", ALSOFT_DRIVERS="null")
        env.pop("MESA_SHADER_CACHE_DISABLE", None)
        if args.cold_shaders:
            env["MESA_SHADER_CACHE_DISABLE"] = "true"
        times = {name: [] for name in programs}
        peaks = {name: [] for name in programs}
        # One unmeasured run each first: the file cache holds every program's libraries after it, and
        # Mesa's shader cache their shaders.
        for program in programs.values():
            run_once([program], folder, env)
        for _ in range(max(1, args.runs)):
            for name, program in programs.items():
                seconds, peak = run_once([program], folder, env)
                times[name].append(seconds * 1000.0)
                peaks[name].append(peak)
    finally:
        if xvfb:
            xvfb.kill()
            xvfb.wait()
        shutil.rmtree(folder, ignore_errors=True)

    print("shaders: " + ("generated at every run (no shader cache)" if args.cold_shaders
                         else "from Mesa's shader cache, filled by the unmeasured first runs"))
    for name in programs:
        print(summary(f"{name} start to first frame and end", times[name], "ms"))
        print(summary(f"{name} peak memory", peaks[name], "MiB"))
    for name in programs:
        if name == "client":
            continue
        time_ratio = statistics.median(times["client"]) / statistics.median(times[name])
        memory_ratio = statistics.median(peaks["client"]) / statistics.median(peaks[name])
        print(f"client's ratio to the {name} (medians): time {time_ratio:.2f}x, peak memory {memory_ratio:.2f}x")
    return 0


if __name__ == "__main__":
    sys.exit(main())
