#!/usr/bin/env bash
# Sets up the machine, builds everything under AddressSanitizer and UndefinedBehaviorSanitizer
# and again optimised (both without a compiler warning), runs every test and clang-tidy, then
# builds the fuzz targets with clang and runs each for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

scripts/install-deps.sh

# The checks that need no build (the C++ layout and include order, the layers, the binding rows,
# the scripts' names and widths): a fault fails the run at once.
scripts/check.sh

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:strict_string_checks=1}
# Mesa's software renderer draws on the calling thread: ctest already runs one test per core,
# and a rasteriser thread pool per test only adds threads for the leak checker to stop.
export LP_NUM_THREADS=${LP_NUM_THREADS:-0}
# Mesa's shader disk cache writes from a thread of its own, which can still be running when
# the leak checker stops the process at exit and then makes the checker itself crash.
export MESA_SHADER_CACHE_DISABLE=${MESA_SHADER_CACHE_DISABLE:-true}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Sanitize -DCMAKE_CXX_COMPILER=g++ -DCMAKE_C_COMPILER=gcc \
  -DCLIENT_WARNINGS_AS_ERRORS=ON
cmake --build build/sanitize -j "$jobs"
# GCC warns at full optimisation of what it cannot see at -O1 (uninitialised members, overflowing
# and overlapping copies after inlining): the optimised build, tests and benchmarks included, is
# held to the same no-warning rule. Its own folder: the run command's optimised build has no tests.
cmake -S . -B build/release-check -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=g++ \
  -DCMAKE_C_COMPILER=gcc -DCLIENT_WARNINGS_AS_ERRORS=ON
cmake --build build/release-check -j "$jobs"

# Graphics tests need a display: give them a virtual one when there is none.
run_tests() {
  if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
    xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
  else
    "$@"
  fi
}

# Every test runs once, in parallel; a failure fails the run. The one exception is the leak
# checker's tracer crashing at the exit of a device test that passed (the test's "[  PASSED  ]"
# line, then "Tracer caught signal" or "LeakSanitizer has encountered a fatal error" and no leak
# report): such a test alone runs again, by itself, up to three times, and is named in the
# summary. The per-test outputs come from ctest's JUnit report.
results_dir="$PWD/build/sanitize/test-results"
rm -rf "$results_dir"
mkdir -p "$results_dir"
ctest_report() {
  local report=$1
  shift
  run_tests ctest --test-dir build/sanitize --output-on-failure --timeout 600 --output-junit "$report" \
    --test-output-size-failed 4194304 --test-output-truncation middle "$@"
}
sort_failures() {
  "${CLIENT_PYTHON:-python3}" -I tools/testrun/ctest_results.py "$1"
}

ctest_status=0
ctest_report "$results_dir/all.xml" -j "$jobs" || ctest_status=$?
failed=()
retried=()
total=0
if [ -s "$results_dir/all.xml" ]; then
  while read -r verdict name; do
    case $verdict in
      retry) retried+=("$name") ;;
      fail) failed+=("$name") ;;
      total) total=$name ;;
    esac
  done < <(sort_failures "$results_dir/all.xml")
elif [ "$ctest_status" -ne 0 ]; then
  echo "ctest failed ($ctest_status) and wrote no report"
  exit "$ctest_status"
fi

retry_notes=()
if [ "${#failed[@]}" -gt 0 ]; then
  # A real failure fails the run at once: no test is run again.
  for name in "${retried[@]}"; do
    retry_notes+=("$name: the tracer crashed at exit; not run again, other tests failed")
    failed+=("$name")
  done
else
  for name in "${retried[@]}"; do
    regex=$("${CLIENT_PYTHON:-python3}" -I tools/testrun/ctest_results.py --regex "$name")
    note="$name: the tracer crashed at exit"
    verdict=retry
    for attempt in 1 2 3; do
      echo "Running $name again alone (attempt $attempt): its tracer crashed at exit"
      report="$results_dir/retry-$attempt-${name//[^A-Za-z0-9_.-]/_}.xml"
      if ctest_report "$report" -R "$regex"; then
        verdict=pass
        note="$note, passed alone on attempt $attempt"
        break
      fi
      verdict=$(sort_failures "$report" | awk '$1 != "total" { print $1; exit }')
      [ "$verdict" = retry ] || break
    done
    [ "$verdict" = pass ] || { failed+=("$name"); note="$note, then failed alone"; }
    retry_notes+=("$note")
  done
fi

echo
echo "Test summary"
for note in "${retry_notes[@]}"; do
  echo "  $note"
done
for name in "${failed[@]}"; do
  echo "  failed: $name"
done
if [ "$ctest_status" -ne 0 ] && [ "${#failed[@]}" -eq 0 ] && [ "${#retried[@]}" -eq 0 ]; then
  echo "ctest failed ($ctest_status) without a failed test in its report"
  exit "$ctest_status"
fi
echo "tests: $((total - ${#failed[@]})) passed, ${#failed[@]} failed"
[ "${#failed[@]}" -eq 0 ] || exit 1

# Static analysis on the build's compile database (.clang-tidy); a finding fails the run.
scripts/tidy.sh build/sanitize

scripts/fuzz.sh "${FUZZ_SECONDS:-10}"
