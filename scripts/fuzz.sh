#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each on its seed corpus for a bounded time.
# A crash, leak or any sanitizer report (undefined behaviour included) fails the run, whatever
# the caller's environment says.
# Usage: scripts/fuzz.sh [seconds-per-target]   run every target
#        scripts/fuzz.sh --self-test            plant faults and check that each one fails a run
#        scripts/fuzz.sh --seeds                write the generated seed corpora into fuzz/corpus
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
mode=run
case "${1:-}" in
  --self-test) mode=self-test; shift ;;
  --seeds) mode=seeds; shift ;;
esac
seconds=${1:-10}
jobs=$(nproc)

cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCLIENT_FUZZ=ON -DCLIENT_TESTS=OFF \
  -DCLIENT_BENCHMARKS=OFF -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++

# The halting options come last, so a caller's own options cannot turn a report into a warning
# (the targets are also built never to recover from one; fuzz/ubsan_ignore.txt lists the code
# outside ours that is built without the checks).
export UBSAN_OPTIONS="${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}print_stacktrace=1:halt_on_error=1"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}halt_on_error=1:detect_leaks=1"
# Leaks inside a library we do not build (listed in the file) are not ours to fix either.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$root/fuzz/lsan.supp"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Every harness makes its scratch folder under TMPDIR: inside the work folder, which goes at exit
# even when a target dies before removing its own.
export TMPDIR=$work/tmp
mkdir -p "$TMPDIR"

# run_one NAME SECONDS ROOT WORK [BINARY SEEDS]: runs one target on its seed corpus (a fresh
# corpus folder first, so the committed seeds are never written to).
run_one() {
  local name=$1 seconds=$2 root=$3 work=$4
  local bin=${5:-$root/build/fuzz/fuzz/$name} seeds=${6:-$root/fuzz/corpus/$name} corpus=$work/$name
  mkdir -p "$corpus"
  if "$bin" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -print_final_stats=0 \
       -artifact_prefix="$work/$name-" "$corpus" "$seeds" >"$work/$name.log" 2>&1; then
    echo "fuzz $name: ok"
  else
    echo "fuzz $name: FAILED"; tail -n 60 "$work/$name.log"
    # The work folder goes at exit: the inputs that failed are kept where they can be replayed.
    local kept=$root/build/fuzz/artifacts
    mkdir -p "$kept"
    find "$work" -maxdepth 1 -type f -name "$name-*" -exec cp {} "$kept/" \;
    echo "fuzz $name: the failing inputs are kept in $kept"
    return 1
  fi
}
export -f run_one

if [ "$mode" = seeds ]; then
  cmake --build build/fuzz -j "$jobs" --target fuzz_seeds
  build/fuzz/fuzz/fuzz_seeds "$root/fuzz/corpus"
  exit 0
fi

if [ "$mode" = self-test ]; then
  # Each planted fault must fail a run of the same kind as the real ones.
  cmake --build build/fuzz -j "$jobs" --target planted_fault planted_script_fault
  status=0
  rm -f "$root"/build/fuzz/artifacts/planted-*
  for planted in planted_fault:signed-overflow planted_fault:out-of-bounds-read planted_script_fault:script-fault; do
    target=${planted%%:*} fault=${planted#*:}
    mkdir -p "$work/seeds-$fault"
    printf '%s' "$fault" >"$work/seeds-$fault/seed"
    if run_one "planted-$fault" 5 "$root" "$work" "build/fuzz/fuzz/$target" "$work/seeds-$fault" >/dev/null; then
      echo "self-test: a planted $fault passed the run"; tail -n 20 "$work/planted-$fault.log"; status=1
    elif ! compgen -G "$root/build/fuzz/artifacts/planted-$fault-crash-*" >/dev/null; then
      # A failure that leaves no input would leave nothing to reproduce.
      echo "self-test: a planted $fault left no crash input"; tail -n 20 "$work/planted-$fault.log"; status=1
    else
      echo "self-test: a planted $fault fails the run and leaves its input"
    fi
  done
  exit "$status"
fi

list=build/fuzz/fuzzers.txt
[ -s "$list" ] || { echo "no fuzz targets"; exit 0; }
mapfile -t targets <"$list"
cmake --build build/fuzz -j "$jobs" --target "${targets[@]}"

failed=0
xargs -a "$list" -P "$jobs" -I{} bash -c 'run_one "$@"' _ {} "$seconds" "$root" "$work" || failed=1
total=$(wc -l <"$list")
if [ "$failed" -ne 0 ]; then echo "fuzzing found a fault"; exit 1; fi
echo "fuzz: $total targets ran ${seconds}s each without a fault"
