#!/usr/bin/env bash
# Runs clang-tidy on the given source files, or on all of them.
set -euo pipefail
source "$(dirname "$0")/common.sh"
cd "$root"

command -v clang-tidy >/dev/null || { say "clang-tidy is not installed"; exit 1; }
# A build folder of its own, because clang cannot read g++'s precompiled headers.
cmake --preset tidy --log-level=WARNING >/dev/null
cmake --build build/tidy --target protocol_sources >/dev/null

[ $# -gt 0 ] || set -- $(find src tools tests -name '*.cpp' | sort)
say "Checking $# files"
printf '%s\n' "$@" | xargs -P "$(nproc)" -n 1 clang-tidy -p build/tidy --quiet --extra-arg=-Wno-unknown-warning-option \
    2> >(grep -v 'warnings\? generated' >&2)
