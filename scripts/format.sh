#!/usr/bin/env bash
# Formats every source file; with --check, only reports those that are off.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
[ "${1:-}" = --check ] && mode=(--dry-run --Werror)
find src tests tools \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 -P "$(nproc)" -n 32 clang-format "${mode[@]}"
