#!/usr/bin/env bash
# The long run in the game, apart from the test command: the sanitizer client logs in to the
# local server by itself, stays in the game while the server pings it and its monsters wander,
# and must keep its memory, descriptors, threads and log flat (ClientGameRun.MemoryDescriptors...
# in engine/app/tests/ClientGameRunTest.cpp). It prints the figures it sampled.
# Usage: scripts/soak.sh [seconds]   (default 600; needs a built build/sanitize)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
cmake --build build/sanitize --target app_tests client protocolpeer packtool protowriter treewriter shaderasm
export CLIENT_SOAK_SECONDS=$seconds
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:strict_string_checks=1}
export LSAN_OPTIONS="suppressions=$PWD/engine/lsan.supp:intercept_tls_get_addr=0"
export LP_NUM_THREADS=${LP_NUM_THREADS:-0}
export MESA_SHADER_CACHE_DISABLE=${MESA_SHADER_CACHE_DISABLE:-true}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
soak=(build/sanitize/engine/app/app_tests --gtest_filter=ClientGameRun.MemoryDescriptorsThreadsAndTheLogStayFlatInTheGame)
if [ -z "${DISPLAY:-}" ]; then
  xvfb-run -a -s "-screen 0 1280x1024x24" "${soak[@]}"
else
  "${soak[@]}"
fi
