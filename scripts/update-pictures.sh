#!/usr/bin/env bash
# Makes the kept pictures of the end-to-end run anew (engine/app/tests/pictures/NAME.png) from
# the client as it now draws them: after a change of the sample data's models, pictures or
# texts, run this, look at the new pictures and commit them.
#   scripts/update-pictures.sh                 every picture (login, creation, selection, loading, game)
#   scripts/update-pictures.sh game loading    only those named
# It runs the test in the sanitizer build (scripts/test.sh builds it), under Xvfb when there is
# no display; the screenshots of every step go to build/sanitize/run-screenshots.
set -euo pipefail
cd "$(dirname "$0")/.."
names=all
if [ "$#" -gt 0 ]; then
  names=$(IFS=,; echo "$*")
fi
cmake --build build/sanitize --target app_tests
export CLIENT_UPDATE_PICTURES="$names" CLIENT_RUN_SCREENSHOTS="$PWD/build/sanitize/run-screenshots"
export LP_NUM_THREADS=${LP_NUM_THREADS:-0} MESA_SHADER_CACHE_DISABLE=${MESA_SHADER_CACHE_DISABLE:-true}
run=(ctest --test-dir build/sanitize --output-on-failure -R '^ClientLoginRun\.')
if [ -z "${DISPLAY:-}" ]; then
  xvfb-run -a -s "-screen 0 1280x1024x24" "${run[@]}"
else
  "${run[@]}"
fi
git status --short engine/app/tests/pictures
