#!/usr/bin/env bash
# Makes the kept pictures anew from the client as it now draws them: those of the end-to-end run
# (engine/app/tests/pictures/NAME-WIDTHxHEIGHT.png, at 1024 x 768 and 800 x 600) and those of the
# script tests (the pictures/ folders beside them). After a change of the sample data's models,
# pictures or texts, run this, look at the new pictures and commit them; no other way of making
# them is kept. The run's pictures: login, creation, selection, loading, game and the windows
# inventory, character, skills, quest, chat, messenger, system-menu, game-options, shop,
# tooltip-stack (the bag's potion stack hovered: its tooltip with the split hint's key icons),
# target (the target board), help (the help overlay) and dungeon-info (the dungeon window with
# its page bar).
#   scripts/update-pictures.sh                                 every picture (the run's and the scripts')
#   scripts/update-pictures.sh game-800x600 loading-1024x768   only those named ("scripts": every script test's picture)
# It runs the tests in the sanitizer build (scripts/test.sh builds it), under Xvfb when there is
# no display; the screenshots of every step of the run go to build/sanitize/run-screenshots.
set -euo pipefail
cd "$(dirname "$0")/.."
names=all
if [ "$#" -gt 0 ]; then
  names=$(IFS=,; echo "$*")
fi
export LP_NUM_THREADS=${LP_NUM_THREADS:-0} MESA_SHADER_CACHE_DISABLE=${MESA_SHADER_CACHE_DISABLE:-true}
on_display() {
  if [ -z "${DISPLAY:-}" ]; then
    xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
  else
    "$@"
  fi
}

run_names=$(echo "$names" | tr ',' '\n' | grep -vx scripts | paste -sd, - || true)
if [ -n "$run_names" ]; then
  cmake --build build/sanitize --target app_tests
  CLIENT_UPDATE_PICTURES="$run_names" CLIENT_RUN_SCREENSHOTS="$PWD/build/sanitize/run-screenshots" \
    on_display ctest --test-dir build/sanitize --output-on-failure -R '^ClientLoginRun\.'
fi

# The script tests that keep pictures: those that compare the screen through the picture
# fixtures; with the variable set each writes its picture and skips.
if [ "$names" = all ] || echo "$names" | tr ',' '\n' | grep -qx scripts; then
  cmake --build build/sanitize --target app_script_tests
  tests=$(grep -l 'picturefixture\|charselfixture\|CLIENT_UPDATE_PICTURES' rootlib/*/tests/test_*.py \
            rootlib/tests/test_*.py uiscript/*/tests/test_*.py 2>/dev/null |
            sed -E 's#^(rootlib|uiscript)/.*/(test_[^/]*)\.py$#\1.\2#' | sort -u | paste -sd'|' -)
  CLIENT_UPDATE_PICTURES=1 on_display ctest --test-dir build/sanitize --output-on-failure -j 4 -R "^(${tests//./\\.})\$"
fi
git status --short engine/app/tests/pictures rootlib uiscript | grep '\.png$' || true
