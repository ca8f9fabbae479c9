"""Measures the frames of the way from the character selection's start into the game.

Usage: measure_loading.py [--build FOLDER] [--client PROGRAM] [--runs N] [--game-frames N] [--top N]
                          [--cold-shaders] [--one-rasteriser-thread] [--keep FOLDER]
                          [--programs LIST] [--login-board]

Writes the sample data set into a temporary client folder, starts the local server
(tools/protocolpeer) with the hero at the sample map's start, and runs the client there on its
own Xvfb display with Mesa's software renderer, N times (default 3). Each run logs in by itself
as the end-to-end and soak runs do (the account saved in slot 0, the login file picking the
sample server's first channel), so the selection starts the game without a hand at the display.
The client writes its per-frame timing record (CLIENT_FRAME_TIMING_RECORD): for every main-loop
step its wall time, the main thread's time, the part spent in script calls (the interpreter),
the part spent creating textures (decoding the pictures and handing them to the device; created
from a script call, it counts as texture time, not script time), and the processor time of the
client's other threads in the step, the software renderer's own threads chiefly (a step can
wait on them while its main thread is idle). Once the record holds the given number of game-phase
steps (default 100) the run ends the client with SIGTERM.

Mesa's shader cache is on, as on a player's machine, in a folder of the run's own; one unmeasured
run fills it first, so the figures are those of a client started again, not Mesa's first
compilation of every shader. With --cold-shaders the cache is off and every run compiles them
(the software renderer's code generation then dominates the first frames).

The software renderer draws on its own threads, as many as it chooses by default, as on a
player's machine; the tool says so in its output. With --one-rasteriser-thread it draws on the
main thread alone (LP_NUM_THREADS=0, as the tests run), where an ordinary drawn game frame
costs several times more main-thread time. An LP_NUM_THREADS of the caller's environment is
not passed on.

The way is taken from the step that asked for the entry into the game (the selection's start,
after its short wait for the chosen character's motion, connects anew: the first step whose
network stream has the direct entry pending) through the loading phase to the last recorded
game-phase step. Steps are ranked by wall clock, as a player waits for them. For each run the
tool prints that run's longest steps with their breakdown; then the longest step of each run
and the number of steps over the 250 ms goal by wall clock, min and median over the runs, the
longest step by main-thread processor time beside them, the longest Loading step by main-thread
processor time (the step that builds the game's interface) and the longest game-phase step by
wall clock (where a renderer's first drawing of new program code shows), and the median drawn
game frame (a step of the game phase that presented a picture) by wall clock, the part of a long
game step that is the ordinary cost of drawing the game.
Standing in the game (the second half of the recorded game steps, the character still at the
map's start) each run also gives frames a second by wall clock and processor time per drawn frame
over all the client's threads (main thread and others, the software renderer's chiefly).
With --programs (a comma-separated list) every run is made once for each fixed-function program
named, in turn, and each figure is summed up for each: "variants" (the default: the client as it
runs, each draw by its states' variant), "general" (CLIENT_FIXED_FUNCTION_VARIANTS=off: the one
general program draws everything, as before the variants), "minimal" (the anchor: every draw by
one minimal textured program, the texture times the vertex colour, CLIENT_FIXED_FUNCTION_VARIANTS=
minimal-anchor; its pictures are not the game's), "at-once" (each variant built at its key's first
draw instead of after the frame: the figure without the general program's wait). The last
program named is compared with each one before it. The machine's load average is printed before
each round. With --login-board the client does not log in: it stays at the login board until the
record holds the given number of steps (--game-frames), and the figures are those of the second
half of its steps.
Exits 1 when a run fails. The build folder (default build/release) must hold the client, the pack
tool, the table, tree and shader tools, the protocol peer and the script library ("lib"), built
with CMAKE_BUILD_TYPE=Release; --client runs another program on the same data (an earlier build,
or a wrapper that profiles the client). --keep FOLDER copies each run's record there with the
run's log (record-N.txt, log-N.txt).
"""
import argparse
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

sys.path.insert(0, os.path.join(ROOT, "tools", "measuring"))
from measuring import start_display, summary  # noqa: E402

GOAL_MS = 250.0
# The fixed-function programs a run can draw with: CLIENT_FIXED_FUNCTION_VARIANTS of each.
PROGRAMS = {"variants": None, "general": "off", "minimal": "minimal-anchor", "at-once": "at-once"}
# The sample server's name as the server list shows it (in its colour).
SERVER_NAME = "|cfffff0a0|hSOREL2|r"
# How long a run may take to reach the game before it counts as failed: a bound for a stuck run
# on a busy machine, not a figure of the measurement.
RUN_DEADLINE_S = 300.0


def fail(message):
    sys.exit(f"measure_loading: {message}")


def write_private(path, text):
    os.makedirs(os.path.dirname(path), mode=0o700, exist_ok=True)
    with open(path, "w", encoding="latin-1") as f:
        f.write(text)
    os.chmod(path, 0o600)


def write_automatic_login(folder, config):
    """The saved account "hero" in slot 0 and the login file that logs in with it."""
    registry = "SOREL105 USER REGISTRY 1\nK\tSOFTWARE\\\\Varek2\n"
    for name, value in (("slot00_id", "hero"), ("slot00_pwd", "secret"), ("slot00_pin", "1234")):
        registry += f"V\tSOFTWARE\\\\Varek2\t{name}\t{value}\n"
    write_private(os.path.join(config, "sorel105", "registry"), registry)
    with open(os.path.join(folder, "loginInfo.xml"), "w", encoding="latin-1") as f:
        f.write('<?xml version="1.0" encoding="windows-1252"?>\n'
                f'<logininfo name="{SERVER_NAME}" channel_idx="1"><account_slot>0</account_slot>'
                "<auto_login>1</auto_login></logininfo>\n")


def start_peer(peer, folder):
    """Starts the local server at the sample map's start; returns (process, account port, game port)."""
    positions = subprocess.run([sys.executable, "-I", os.path.join(ROOT, "tools", "sampledata", "map_data.py"),
                                "--positions"], check=True, capture_output=True, text=True).stdout.split()
    start_x, start_y, warp_x, warp_y = positions[:4]
    command = [peer, "--account", "0", "--game", "0", "--channel", "0", "--mark", "0", "--x", start_x, "--y",
               start_y, "--warp-x", warp_x, "--warp-y", warp_y]
    process = subprocess.Popen(command, cwd=folder, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    for line in process.stdout:
        if line.startswith("protocolpeer: account "):
            words = line.replace(",", " ").split()
            # The peer goes on writing: its output is read away so that it never waits on a full pipe.
            threading.Thread(target=process.stdout.read, daemon=True).start()
            return process, words[2], words[4]
    process.wait()
    fail("the protocol peer ended before it listened")
    return None


def read_record(path):
    """The record's steps: dicts of the columns, times in ms."""
    steps = []
    try:
        with open(path, encoding="latin-1") as f:
            lines = f.read().split("\n")
    except FileNotFoundError:
        return steps
    # The last line may still be being written; only whole lines count.
    for line in lines[1:-1]:
        columns = line.split("\t")
        if len(columns) != 9:
            continue
        steps.append({"step": int(columns[0]), "phase": columns[1], "direct_enter": columns[2] == "1",
                      "presented": columns[3] == "1", "wall": int(columns[4]) / 1000.0,
                      "main": int(columns[5]) / 1000.0, "script": int(columns[6]) / 1000.0,
                      "texture": int(columns[7]) / 1000.0, "others": int(columns[8]) / 1000.0})
    return steps


def the_way(steps):
    """The steps from the one that asked for the entry into the game to the last one recorded."""
    for index, step in enumerate(steps):
        if step["direct_enter"]:
            return steps[index:]
    return []


def game_steps(steps):
    return sum(1 for step in steps if step["phase"] == "Game")


def standing(steps):
    """Frames a second by wall clock and processor time per drawn frame over all threads (ms) of
    the second half of the steps."""
    half = steps[len(steps) // 2:]
    drawn = sum(1 for step in half if step["presented"])
    wall = sum(step["wall"] for step in half)
    cpu = sum(step["main"] + step["others"] for step in half)
    if not drawn or wall <= 0:
        return None
    return drawn * 1000.0 / wall, cpu / drawn


def run_login_board(client, folder, env, record, frames):
    """One run that stays at the login board for `frames` steps; returns its steps."""
    return run_client(client, folder, env, record, lambda steps: len(steps) >= frames,
                      f"did not draw {frames} steps of the login board")


def run_once(client, folder, env, record, game_frames):
    """One run into the game; returns the way's steps."""
    steps = run_client(client, folder, env, record, lambda steps: game_steps(steps) >= game_frames,
                       f"did not reach {game_frames} game steps")
    way = the_way(steps)
    if not way:
        fail("the record holds no step that asked for the entry into the game")
    return way


def run_client(client, folder, env, record, done, failure):
    """Runs the client until its record is `done`; returns the record's steps."""
    if os.path.exists(record):
        os.remove(record)
    shutil.rmtree(os.path.join(folder, "Temp"), ignore_errors=True)
    process = subprocess.Popen([client], cwd=folder, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    deadline = time.monotonic() + RUN_DEADLINE_S
    try:
        while process.poll() is None:
            if done(read_record(record)):
                break
            if time.monotonic() > deadline:
                fail(f"the client {failure} within {RUN_DEADLINE_S:.0f} s")
            time.sleep(0.2)
        else:
            fail(f"the client ended with status {process.returncode}: it {failure} ({log_tail(folder)})")
        process.send_signal(signal.SIGTERM)
        process.wait()
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
    return read_record(record)


def log_tail(folder):
    try:
        with open(os.path.join(folder, "Temp", "syserr.txt"), encoding="latin-1") as f:
            return "log: " + " | ".join(f.read().strip().split("\n")[-5:])
    except FileNotFoundError:
        return "no log"


def describe(step):
    rest = max(0.0, step["main"] - step["script"] - step["texture"])
    return (f"step {step['step']:5d} {step['phase']:<9} wall {step['wall']:7.1f} ms: main thread "
            f"{step['main']:7.1f} (interpreter {step['script']:6.1f}, texture creation {step['texture']:6.1f}, "
            f"rest {rest:6.1f}), other threads {step['others']:7.1f} ms of processor time")


def rasteriser_threads(env):
    if "LP_NUM_THREADS" in env:
        return "none (LP_NUM_THREADS=0: the main thread draws alone)"
    return "the software renderer's default (its own threads, as on a player's machine)"


class Figures:
    """One program's figures over the runs."""

    def __init__(self, label, variants):
        self.label = label
        self.variants = variants
        self.longest = []
        self.longest_main = []
        self.longest_loading_main = []
        self.longest_game = []
        self.over_goal = []
        self.game_frames = []
        self.frames_a_second = []
        self.frame_cpu = []

    def add_way(self, way):
        slowest = sorted(way, key=lambda step: step["wall"], reverse=True)
        self.longest.append(slowest[0]["wall"])
        self.longest_main.append(max(step["main"] for step in way))
        loading = [step["main"] for step in way if step["phase"] == "Loading"]
        if loading:
            self.longest_loading_main.append(max(loading))
        game = [step["wall"] for step in way if step["phase"] == "Game"]
        if game:
            self.longest_game.append(max(game))
        drawn = [step["wall"] for step in way if step["phase"] == "Game" and step["presented"]]
        if drawn:
            self.game_frames.append(statistics.median(drawn))
        self.over_goal.append(sum(1 for step in way if step["wall"] > GOAL_MS))
        return slowest

    def add_standing(self, steps):
        figures = standing(steps)
        if figures:
            self.frames_a_second.append(figures[0])
            self.frame_cpu.append(figures[1])
        return figures

    def print_summary(self, where):
        prefix = f"[{self.label}] " if self.label else ""
        if self.longest:
            print(prefix + summary("longest step from the start into the game by wall clock", self.longest, "ms") +
                  f" (goal {GOAL_MS:.0f} ms)")
            print(prefix + summary(f"steps over {GOAL_MS:.0f} ms by wall clock", self.over_goal, "steps"))
            print(prefix + summary("longest step by main-thread processor time", self.longest_main, "ms"))
        if self.longest_loading_main:
            print(prefix + summary("longest Loading step by main-thread processor time", self.longest_loading_main,
                                   "ms"))
        if self.longest_game:
            print(prefix + summary("longest game step by wall clock", self.longest_game, "ms"))
        if self.game_frames:
            print(prefix + summary("median drawn game frame by wall clock", self.game_frames, "ms"))
        if self.frames_a_second:
            print(prefix + f"{where}: frames a second max {max(self.frames_a_second):.1f}, median "
                  f"{statistics.median(self.frames_a_second):.1f}; " +
                  summary("processor time per drawn frame over all threads", self.frame_cpu, "ms"))


def program_env(env, figures):
    run_env = dict(env)
    if figures.variants:
        run_env["CLIENT_FIXED_FUNCTION_VARIANTS"] = figures.variants
    else:
        run_env.pop("CLIENT_FIXED_FUNCTION_VARIANTS", None)
    return run_env


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=os.path.join(ROOT, "build", "release"))
    parser.add_argument("--client", help="the client program (default: the build folder's)")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--game-frames", type=int, default=100)
    parser.add_argument("--top", type=int, default=5)
    parser.add_argument("--cold-shaders", action="store_true", help="runs with Mesa's shader cache off")
    parser.add_argument("--one-rasteriser-thread", action="store_true",
                        help="the software renderer draws on the main thread alone (LP_NUM_THREADS=0)")
    parser.add_argument("--keep", help="a folder to copy each run's record into")
    parser.add_argument("--programs", default="variants",
                        help="fixed-function programs to run in turn: variants, general, minimal")
    parser.add_argument("--login-board", action="store_true", help="stays at the login board instead")
    args = parser.parse_args()

    build = os.path.abspath(args.build)
    client = os.path.abspath(args.client) if args.client else os.path.join(build, "engine", "app", "client")
    packtool = os.path.join(build, "tools", "packtool", "packtool")
    peer = os.path.join(build, "tools", "protocolpeer", "protocolpeer")
    library = os.path.join(build, "lib")
    # The sample data generator finds the table, tree and shader tools beside the pack tool.
    tools = [os.path.join(build, "tools", name, name) for name in ("protowriter", "treewriter", "shaderasm")]
    for path in [client, packtool, peer, library] + tools:
        if not os.path.exists(path):
            fail(f"{path} is missing (build the client, packtool, protowriter, treewriter, shaderasm and "
                 "protocolpeer targets)")

    names = [name.strip() for name in args.programs.split(",") if name.strip()]
    if not names or any(name not in PROGRAMS for name in names):
        fail(f"--programs takes a list of {', '.join(PROGRAMS)}")
    programs = [Figures(name if len(names) > 1 else "", PROGRAMS[name]) for name in names]
    folder = tempfile.mkdtemp(prefix="client-loading-")
    xvfb = None
    peer_process = None
    loads = []
    try:
        subprocess.run([sys.executable, "-I", os.path.join(ROOT, "tools", "sampledata", "make_sample_data.py"),
                        "--packtool", packtool, "--out", folder, "--library", library],
                       check=True, stdout=subprocess.DEVNULL)
        config = os.path.join(folder, "config")
        if not args.login_board:
            write_automatic_login(folder, config)
        peer_process, account_port, game_port = start_peer(peer, folder)
        xvfb, display = start_display("measure_loading")
        record = os.path.join(folder, "frame-record.txt")
        env = dict(os.environ, DISPLAY=display, LIBGL_ALWAYS_SOFTWARE="1", ALSOFT_DRIVERS="null",
                   MESA_SHADER_CACHE_DISABLE="true" if args.cold_shaders else "false",
                   MESA_SHADER_CACHE_DIR=os.path.join(folder, "shader-cache"),
                   XDG_RUNTIME_DIR=os.path.join(folder, "locks"), XDG_STATE_HOME=os.path.join(folder, "state"),
                   XDG_CONFIG_HOME=config, HOME=folder, CLIENT_SERVER_HOST="127.0.0.1",
                   CLIENT_AUTH_PORT=account_port, CLIENT_GAME_PORT=game_port, CLIENT_FRAME_TIMING_RECORD=record)
        env.pop("LP_NUM_THREADS", None)
        if args.one_rasteriser_thread:
            env["LP_NUM_THREADS"] = "0"
        print("rasteriser threads: " + rasteriser_threads(env))
        os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)

        def run(figures):
            run_env = program_env(env, figures)
            if args.login_board:
                return run_login_board(client, folder, run_env, record, args.game_frames)
            return run_once(client, folder, run_env, record, args.game_frames)

        if not args.cold_shaders:
            for figures in programs:
                run(figures)
        for number in range(max(1, args.runs)):
            loads.append(os.getloadavg()[0])
            print(f"run {number + 1}: load average {loads[-1]:.1f}")
            for figures in programs:
                steps = run(figures)
                name = f"run {number + 1}" + (f" [{figures.label}]" if figures.label else "")
                if args.keep:
                    suffix = f"{number + 1}" + (f"-{figures.variants}" if figures.variants else "")
                    os.makedirs(args.keep, exist_ok=True)
                    shutil.copy(record, os.path.join(args.keep, f"record-{suffix}.txt"))
                    log = os.path.join(folder, "Temp", "syserr.txt")
                    if os.path.exists(log):
                        shutil.copy(log, os.path.join(args.keep, f"log-{suffix}.txt"))
                if args.login_board:
                    still = figures.add_standing(steps)
                else:
                    slowest = figures.add_way(steps)
                    print(f"{name}: {len(steps)} steps from the start into the game, longest by wall clock:")
                    for step in slowest[:max(1, args.top)]:
                        print("  " + describe(step))
                    still = figures.add_standing([step for step in steps if step["phase"] == "Game"])
                if still:
                    print(f"{name}: standing still {still[0]:.1f} frames a second, {still[1]:.1f} ms of processor "
                          "time per drawn frame over all threads")
    finally:
        if xvfb:
            xvfb.kill()
            xvfb.wait()
        if peer_process:
            peer_process.terminate()
            peer_process.wait()
        shutil.rmtree(folder, ignore_errors=True)

    print(f"load average before each run: {', '.join(f'{load:.1f}' for load in loads)} "
          f"({os.cpu_count()} processors)")
    where = "at the login board" if args.login_board else "standing in the game"
    for figures in programs:
        figures.print_summary(where)
    last = programs[-1]
    for other in programs[:-1]:
        if other.frame_cpu and last.frame_cpu:
            print(f"{where}, {last.label} over {other.label}: processor time per drawn frame over all threads "
                  f"{statistics.median(last.frame_cpu) / statistics.median(other.frame_cpu):.2f}, frames a second "
                  f"{statistics.median(last.frames_a_second) / statistics.median(other.frames_a_second):.2f} "
                  "(of the medians)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
