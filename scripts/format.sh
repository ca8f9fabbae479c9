#!/usr/bin/env bash
# Lays out the C++ sources of engine/, tools/ and fuzz/ with clang-format (.clang-format).
# Usage: scripts/format.sh           rewrite the files in place
#        scripts/format.sh --check   rewrite nothing; list the files that would change, and
#                                    exit 1 when there is any
set -euo pipefail
cd "$(dirname "$0")/.."
mode=apply
[ "${1:-}" = --check ] && mode=check

command -v clang-format >/dev/null || { echo "clang-format is missing: run scripts/install-deps.sh"; exit 1; }
mapfile -t files < <(git ls-files -- 'engine/*.cpp' 'engine/*.h' 'tools/*.cpp' 'tools/*.h' 'fuzz/*.cpp' 'fuzz/*.h')

if [ "$mode" = apply ]; then
  printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -n 16 clang-format -i --style=file
  exit 0
fi

# One clang-format per file, all cores at once; each prints the name of a file it would change.
mapfile -t changed < <(printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -n 1 \
  sh -c 'clang-format --style=file "$1" | cmp -s - "$1" || echo "$1"' check)
printf '%s\n' "${changed[@]}" | sed '/^$/d' | sort
echo "format: ${#changed[@]} of ${#files[@]} files would change"
# clang-format wraps no comment and no raw string: their lines are held to the same width here.
long=$(printf '%s\0' "${files[@]}" | xargs -0 grep -n '.\{121,\}' || true)
[ -z "$long" ] || { echo "$long"; echo "format: the lines above are over 120 columns"; }
[ "${#changed[@]}" -eq 0 ] && [ -z "$long" ]
