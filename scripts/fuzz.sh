#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each on its seed corpus for a bounded time.
# A crash, leak or sanitizer report fails the run. Usage: scripts/fuzz.sh [seconds-per-target]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
seconds=${1:-10}
jobs=$(nproc)

cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCLIENT_FUZZ=ON -DCLIENT_TESTS=OFF \
  -DCLIENT_BENCHMARKS=OFF -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
list=build/fuzz/fuzzers.txt
[ -s "$list" ] || { echo "no fuzz targets"; exit 0; }
mapfile -t targets <"$list"
cmake --build build/fuzz -j "$jobs" --target "${targets[@]}"

# Undefined behaviour inside a library we do not build (listed in the file) is not ours to fix.
export UBSAN_OPTIONS="${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}suppressions=$root/fuzz/ubsan.supp"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run_one() {
  local name=$1 seconds=$2 root=$3 work=$4
  local bin=$root/build/fuzz/fuzz/$name corpus=$work/$name
  mkdir -p "$corpus"
  if "$bin" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -print_final_stats=0 \
       -artifact_prefix="$work/$name-" "$corpus" "$root/fuzz/corpus/$name" >"$work/$name.log" 2>&1; then
    echo "fuzz $name: ok"
  else
    echo "fuzz $name: FAILED"; tail -n 60 "$work/$name.log"; return 1
  fi
}
export -f run_one
failed=0
xargs -a "$list" -P "$jobs" -I{} bash -c 'run_one "$@"' _ {} "$seconds" "$root" "$work" || failed=1
total=$(wc -l <"$list")
if [ "$failed" -ne 0 ]; then echo "fuzzing found a fault"; exit 1; fi
echo "fuzz: $total targets ran ${seconds}s each without a fault"
