#!/usr/bin/env bash
# Sets up the machine, builds the client optimised, writes the sample data set into its
# install folder run/ (when the folder has no pack list yet) and runs it from there. Without a
# display the client runs on a virtual one (Xvfb) with Mesa's software renderer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DCLIENT_TESTS=OFF -DCLIENT_BENCHMARKS=OFF
cmake --build build/release -j "$(nproc)" --target client packtool
mkdir -p run
if [ ! -f run/pack/Index ]; then
  /usr/bin/python3.11 -I tools/sampledata/make_sample_data.py --packtool build/release/tools/packtool/packtool --out run
fi
cd run
if [ -z "${DISPLAY:-}" ]; then
  export LIBGL_ALWAYS_SOFTWARE=1
  # Start the search for a free display number at a random place: parallel runs that all start
  # at the same number can race for it.
  exec xvfb-run -a -n $((100 + RANDOM % 800)) -s "-screen 0 1280x1024x24" ../build/release/engine/app/client "$@"
fi
exec ../build/release/engine/app/client "$@"
