#!/usr/bin/env bash
# Installs what is missing, builds the game and plays. Options go to the game: try --help.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

install_packages
build release quillberry quillberry-service quillberry-playtest
exec "$root/build/release/quillberry" "$@"
