"""Counts the instructions of a benchmark's timed step beside its anchor's, under callgrind, so that
a figure can be checked on a machine too busy for timings: instructions do not depend on the load.

Usage: instructions_beside_anchor.py BENCHMARK --filter REGEX --ours NAME --anchor NAME
       [--per COUNTER [--unit WORD]] [--ours-per COUNTER --anchor-per COUNTER] [--cache-sim]

BENCHMARK is a Google Benchmark program of an optimised build; NAME is the name of the out-of-line
function that runs one timed step (its namespace and parameters left out). Each function's
instructions, its callees' included, are summed over all its calls and divided by the number of
calls; with --per, also by the benchmark's counter of that name (the records one step handles),
printed as instructions per WORD. --ours-per and --anchor-per divide each side by a counter of
its own (two sizes of one step compared per item: the smaller size as the anchor).
With --cache-sim callgrind also simulates the data caches, with one fixed geometry whatever the
machine (a first level of 32 KiB, 8-way, and a last level of 512 KiB, 8-way, the second level
of one core of the machine this was written on; 64-byte lines), and the tool prints each side's
first- and last-level data misses (reads and writes) per WORD beside its instructions, and ours
over the anchor's for each. Misses are as load-independent as instructions.
Prints both counts and the figure: the anchor's instructions over ours (1.0: as few as the
anchor), the same sense as the benchmark's own "ratio_to_anchor". The counts hardly move from run
to run: one run is the figure.

For game-phase dispatch (build/release configured with -DCLIENT_BENCHMARKS=ON):
  python3 tools/instructions/instructions_beside_anchor.py build/release/engine/net/net_bench \\
      --filter Dispatch --ours DispatchRecordedStream --anchor DispatchRecordedStreamByAnchor \\
      --per records --unit record
For a frame of 5,000 character bodies beside a frame of 100, per body (under Xvfb):
  LP_NUM_THREADS=0 xvfb-run -a -s "-screen 0 1280x1024x24" python3 \\
      tools/instructions/instructions_beside_anchor.py build/release/engine/model/model_bench \\
      --filter CharacterBodiesFrame --ours FrameOfManyBodies --anchor FrameOfFewBodies \\
      --ours-per many_bodies --anchor-per few_bodies --unit body --cache-sim
"""
import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile


def fail(message):
    sys.exit(f"instructions_beside_anchor: {message}")


def function_pattern(name):
    """Matches a demangled function name whose last component is name, with any parameters."""
    return re.compile(r"(^|::)" + re.escape(name) + r"\(")


class CallTotals:
    """Calls and inclusive costs of one function, summed over all its callers: instructions and,
    by event name, every event of the profile."""

    def __init__(self):
        self.calls = 0
        self.instructions = 0
        self.events = {}


def read_call_totals(lines, patterns):
    """Reads a callgrind profile (its text lines) and returns {key: CallTotals} for each pattern of
    patterns ({key: compiled pattern}): the calls made to the functions it matches and the
    instructions those calls cost, callees included."""
    totals = {key: CallTotals() for key in patterns}
    names = {}
    events = ["Ir"]
    callee_keys = []
    pending_calls = None
    for line in lines:
        line = line.rstrip("\n")
        if line.startswith("events:"):
            events = line[7:].split()
            continue
        if line.startswith("cfn=") or line.startswith("cfi=") or line.startswith("cfl="):
            if line.startswith("cfn="):
                name = resolve_name(line[4:], names)
                callee_keys = [key for key, pattern in patterns.items() if pattern.search(name)]
            continue
        if line.startswith("fn="):
            resolve_name(line[3:], names)
            callee_keys = []
            continue
        if line.startswith("calls="):
            pending_calls = int(line[6:].split()[0])
            continue
        if pending_calls is not None and line and (line[0].isdigit() or line[0] in "+-*"):
            # A position, then the costs in the order of the events line (trailing zeros left out).
            costs = [int(field) for field in line.split()[1:]]
            for key in callee_keys:
                totals[key].calls += pending_calls
                totals[key].instructions += costs[0] if costs else 0
                for event, cost in zip(events, costs):
                    totals[key].events[event] = totals[key].events.get(event, 0) + cost
            pending_calls = None
    return totals


def resolve_name(text, names):
    """A compressed name is "(id) name" the first time and "(id)" afterwards."""
    match = re.match(r"\((\d+)\)(?: (.*))?$", text)
    if not match:
        return text
    if match.group(2) is not None:
        names[match.group(1)] = match.group(2)
    return names.get(match.group(1), "")


CACHE_GEOMETRY = ["--cache-sim=yes", "--I1=32768,8,64", "--D1=32768,8,64", "--LL=524288,8,64"]

# Printed with --cache-sim: a name and the callgrind events it sums.
MISS_FIGURES = (("D1 misses", ("D1mr", "D1mw")), ("LL misses", ("DLmr", "DLmw")))


def run_once(benchmark, benchmark_filter, patterns, cache_sim=False):
    with tempfile.TemporaryDirectory(prefix="instructions-") as folder:
        profile = os.path.join(folder, "callgrind.out")
        command = ["valgrind", "--tool=callgrind", "--callgrind-out-file=" + profile]
        if cache_sim:
            command += CACHE_GEOMETRY
        command += [benchmark, "--benchmark_filter=" + benchmark_filter, "--benchmark_min_time=0.01",
                    "--benchmark_format=json"]
        result = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, check=False)
        if result.returncode != 0:
            fail(f"the benchmark under callgrind ended with {result.returncode}: {result.stderr[-2000:]}")
        with open(profile, encoding="utf-8", errors="replace") as f:
            totals = read_call_totals(f, patterns)
    try:
        report = json.loads(result.stdout)
    except json.JSONDecodeError:
        fail("the benchmark printed no JSON report")
    return totals, report.get("benchmarks", [])


def counter_of(benchmarks, name):
    for entry in benchmarks:
        if name in entry:
            return float(entry[name])
    fail(f"no benchmark reported the counter {name}")
    return 0.0


def main():
    parser = argparse.ArgumentParser(description="Instructions of a benchmark's step beside its anchor's")
    parser.add_argument("benchmark")
    parser.add_argument("--filter", required=True, help="the benchmark's --benchmark_filter")
    parser.add_argument("--ours", required=True, help="the function that runs our timed step")
    parser.add_argument("--anchor", required=True, help="the function that runs the anchor's timed step")
    parser.add_argument("--per", help="a benchmark counter to divide by (what one step handles)")
    parser.add_argument("--unit", help="the name of one of what --per counts (default: the counter's name)")
    parser.add_argument("--ours-per", help="a counter to divide our step by instead of --per")
    parser.add_argument("--anchor-per", help="a counter to divide the anchor's step by instead of --per")
    parser.add_argument("--cache-sim", action="store_true", help="also count simulated data cache misses")
    args = parser.parse_args()
    if not shutil.which("valgrind"):
        fail("valgrind is not installed")
    if not os.access(args.benchmark, os.X_OK):
        fail(f"{args.benchmark} is not a program")
    patterns = {"ours": function_pattern(args.ours), "anchor": function_pattern(args.anchor)}
    totals, benchmarks = run_once(args.benchmark, args.filter, patterns, args.cache_sim)
    for key, name in (("ours", args.ours), ("anchor", args.anchor)):
        if totals[key].calls == 0:
            fail(f"no call of {name} was counted")
    divisors = {}
    for key, own in (("ours", args.ours_per), ("anchor", args.anchor_per)):
        counter = own or args.per
        divisors[key] = totals[key].calls * (counter_of(benchmarks, counter) if counter else 1.0)
    ours = totals["ours"].instructions / divisors["ours"]
    anchor = totals["anchor"].instructions / divisors["anchor"]
    per_word = "per " + (args.unit or args.per or "step")
    print(f"ours {ours:.1f}, anchor {anchor:.1f} instructions {per_word}; "
          f"instructions ratio_to_anchor {anchor / ours:.3f}")
    if not args.cache_sim:
        return
    for figure, events in MISS_FIGURES:
        counts = {key: sum(totals[key].events.get(event, 0) for event in events) / divisors[key] for key in divisors}
        over = counts["ours"] / counts["anchor"] if counts["anchor"] else float("inf")
        print(f"ours {counts['ours']:.2f}, anchor {counts['anchor']:.2f} {figure} {per_word}; "
              f"ours over anchor {over:.3f}")


if __name__ == "__main__":
    main()
