#!/usr/bin/env bash
# The checks that need no build: the C++ layout and include order, the engine's layers, the
# script modules' binding rows, and the scripts' names, layout and line widths. scripts/test.sh
# runs it before building; run it before a commit too (.pre-commit-config.yaml does).
# Usage: scripts/check.sh   runs every check, names each that fails, and exits 1 when any does
set -uo pipefail
cd "$(dirname "$0")/.."
python=${CLIENT_PYTHON:-python3}

failed=()
check() {
  local name=$1
  shift
  local out
  if out=$("$@" 2>&1); then
    echo "check: $name passed"
    return
  fi
  printf '%s\n' "$out" | tail -40
  echo "check: $name FAILED"
  failed+=("$name")
}

script_folders=(rootlib uiscript)
# The width check reads each folder's own files: every folder of the scripts, and each tool's.
mapfile -t line_length_folders < <(find "${script_folders[@]}" engine/*/tests/script -type d ! -name __pycache__)

check "C++ layout (scripts/format.sh --check)" scripts/format.sh --check
check "include order" "$python" -I tools/formatcheck/check_includes.py
check "layers" "$python" -I tools/layercheck/check_layers.py
check "script bindings" "$python" -I tools/bindingcheck/check_bindings.py
check "script names (pyflakes)" pyflakes3 "${script_folders[@]}"
# One Python layout (setup.cfg) for the scripts, tools and test scripts.
check "script layout (pycodestyle)" pycodestyle rootlib uiscript tools fuzz engine/*/tests/script
check "script line width" "$python" -I tools/scriptcheck/check_line_length.py "${line_length_folders[@]}" \
  --each-folder-in tools

if [ "${#failed[@]}" -gt 0 ]; then
  echo "check: ${#failed[@]} failed: ${failed[*]}"
  exit 1
fi
echo "check: all passed"
