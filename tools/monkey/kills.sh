#!/usr/bin/env bash
# kills.sh MONKEY COUNT [SEED]: kills the monkey COUNT times on one data folder, in turn at a random moment and in
# the middle of a random write. After each kill the game must reach the map, with every level shown as won.
set -euo pipefail
monkey=$1 count=$2 seed=${3:-1}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
touch "$data/shown_as_won.txt"
RANDOM=$seed

# play STATUS OPTION... runs the monkey, and expects it to end with STATUS.
play() {
    local status=0
    { "$monkey" --data-dir "$data" --one-launch --seed $((seed + kill)) "${@:2}"; } &>"$data/output" || status=$?
    [ "$status" != "$1" ] || return 0
    tail -n 100 "$data/output"
    echo "Kill $kill: the monkey ended with status $status, not $1" >&2
    exit 1
}

killed=137
for ((kill = 1; kill <= count; ++kill)); do
    if ((kill % 2)); then
        play $killed --minutes 600 --die-after $((RANDOM % 800 + 1))
    else
        play $killed --minutes 600 --die-at-write $((RANDOM % 150 + 1))
    fi
    play 0 --minutes 0
done
echo "$count kills; levels won and kept: $(cut -d' ' -f1 "$data/shown_as_won.txt" | sort -u | wc -l)"
