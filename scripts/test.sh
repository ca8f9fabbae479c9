#!/usr/bin/env bash
# Sets up the machine, builds everything under AddressSanitizer and UndefinedBehaviorSanitizer,
# runs every test, then builds the fuzz targets with clang and runs each for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

scripts/install-deps.sh

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:strict_string_checks=1}
# Mesa's software renderer draws on the calling thread: ctest already runs one test per core,
# and a rasteriser thread pool per test only adds threads for the leak checker to stop.
export LP_NUM_THREADS=${LP_NUM_THREADS:-0}
# Mesa's shader disk cache writes from a thread of its own, which can still be running when
# the leak checker stops the process at exit and then makes the checker itself crash.
export MESA_SHADER_CACHE_DISABLE=${MESA_SHADER_CACHE_DISABLE:-true}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Sanitize -DCMAKE_CXX_COMPILER=g++ -DCMAKE_C_COMPILER=gcc
cmake --build build/sanitize -j "$jobs"

# Graphics tests need a display: give them a virtual one when there is none.
# A test that fails is run once more before it counts: on a loaded machine the timing tests
# (movies, frame clocks) and the leak checker's stop-the-world at exit can fail once; a real
# fault fails both runs. The first failure's output stays in the log.
# The leak checker's tracer can also crash at the exit of a device test that passed (one tree
# test does so in about half of its runs under ctest, with no leak and no fault of its own):
# what still fails is run alone after the parallel run, up to six times; a real fault fails
# every time, and the first failures' output stays in the log.
run_tests() {
  if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
    xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
  else
    "$@"
  fi
}
if ! run_tests ctest --test-dir build/sanitize -j "$jobs" --output-on-failure --timeout 600 --repeat until-pass:2; then
  echo "Running the failed tests again, one at a time"
  run_tests ctest --test-dir build/sanitize --rerun-failed --output-on-failure --timeout 600 --repeat until-pass:6
fi

scripts/fuzz.sh "${FUZZ_SECONDS:-10}"
