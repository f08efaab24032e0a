#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Options go to ctest: try -R Board.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

install_packages
build release
run_tests release "$@"
