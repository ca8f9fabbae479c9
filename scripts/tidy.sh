#!/usr/bin/env bash
# Runs clang-tidy (.clang-tidy: the bugprone checks and unchecked writes) over the engine and
# tool sources, not their tests, on the compile database of a build; any finding fails.
# Usage: scripts/tidy.sh [build folder]     check the tree (default build/sanitize)
#        scripts/tidy.sh --self-test        check that each fault planted in
#                                           tools/tidycheck/planted_faults.cpp is reported
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
command -v run-clang-tidy >/dev/null || { echo "clang-tidy is missing: run scripts/install-deps.sh"; exit 1; }

if [ "${1:-}" = --self-test ]; then
  planted=tools/tidycheck/planted_faults.cpp
  out=$(clang-tidy --quiet "$planted" -- -std=c++20 2>&1) && { echo "tidy self-test: the planted faults passed"; exit 1; }
  status=0
  for check in cert-err33-c bugprone-use-after-move; do
    if grep -q "\[$check" <<<"$out"; then
      echo "tidy self-test: a planted $check fault fails the check"
    else
      echo "tidy self-test: a planted $check fault was not reported"; status=1
    fi
  done
  [ "$status" -eq 0 ] || echo "$out"
  exit "$status"
fi

build=${1:-build/sanitize}
[ -s "$build/compile_commands.json" ] || { echo "no compile database in $build: build first"; exit 1; }
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# The sources of the engine and tool libraries and programs, as the build compiles them; tests,
# benchmarks and generated sources are left out.
mapfile -t sources < <("${CLIENT_PYTHON:-python3}" -I - "$build/compile_commands.json" "$root" <<'PY'
import json, os, sys
root = sys.argv[2] + "/"
names = set()
for entry in json.load(open(sys.argv[1])):
    path = os.path.join(entry["directory"], entry["file"])
    relative = os.path.relpath(path, root)
    parts = relative.split(os.sep)
    if parts[0] in ("engine", "tools") and not {"tests", "bench"} & set(parts):
        names.add(relative)
print("\n".join(sorted(names)))
PY
)
status=0
# The test command builds with warnings as errors; clang-tidy's own compiler passes keep them warnings,
# which the checks above then filter like any other compiler diagnostic.
printf '%s\0' "${sources[@]}" | xargs -0 -P "$(nproc)" -n 4 clang-tidy -p "$build" --quiet --extra-arg=-Wno-error \
  >"$log" 2>&1 || status=$?
findings=$(grep -E '^[^ ].*:[0-9]+:[0-9]+: (warning|error):' "$log" | sort -u || true)
if [ "$status" -eq 0 ] && [ -z "$findings" ]; then
  echo "tidy: ${#sources[@]} sources, no findings"
  exit 0
fi
if [ -n "$findings" ]; then
  echo "$findings"
  echo "tidy: $(wc -l <<<"$findings") findings in ${#sources[@]} sources"
else
  tail -n 40 "$log"
  echo "tidy: clang-tidy failed ($status) without a finding"
fi
exit 1
