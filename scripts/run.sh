#!/usr/bin/env bash
# Sets up the machine, builds the client optimised and runs it from its install folder.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DCLIENT_TESTS=OFF -DCLIENT_BENCHMARKS=OFF
cmake --build build/release -j "$(nproc)" --target client
mkdir -p run/Temp
cd run
exec ../build/release/engine/app/client "$@"
