#!/usr/bin/env bash
# kills.sh MONKEY COUNT: kills the monkey COUNT times on one data folder, in turn at a random moment and in the
# middle of a random write. After each kill the game must reach the map, with every level that was shown as won.
set -euo pipefail
monkey=$1 count=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
RANDOM=1

# play STATUS OPTION... runs the monkey for at most $limit seconds, and expects it to end with STATUS.
play() {
    local status=0
    { timeout --signal=KILL "$limit" "$monkey" --data-dir "$data" --one-launch "${@:2}"; } &>"$data/output" || status=$?
    [ "$status" != "$1" ] || return 0
    tail -n 100 "$data/output"
    echo "Kill $kill: the monkey ended with status $status, not $1" >&2
    exit 1
}

killed=137 forever=100000
for ((kill = 1; kill <= count; ++kill)); do
    if ((kill % 2)); then
        limit=$((RANDOM % 2)).$((RANDOM % 900 + 100)) play $killed --seed $kill --minutes $forever
    else
        limit=600 play $killed --seed $kill --minutes $forever --die-at-write $((RANDOM % 1000 + 1))
    fi
    limit=600 play 0 --seed $kill --minutes 0
done
echo "$count kills; levels won and kept: $(cut -d' ' -f1 "$data/shown_as_won.txt" | sort -u | wc -l)"
