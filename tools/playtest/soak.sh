#!/usr/bin/env bash
# Plays every shipped level and the generated boards with both players at three frame rates, in parallel,
# and sums up. Exit status 1 when any game stalled or had a fault; their lines are in OUT/faulty.jsonl.
#
#   tools/playtest/soak.sh build/release/quillberry-playtest [SEEDS] [GENERATED] [JOBS] [OUT]
#   tools/playtest/soak.sh build/release/quillberry-playtest 1-20 1-2000 8 /tmp/soak
set -euo pipefail
playtest=$1 seeds=${2:-1-5} generated=${3:-1-500} jobs=${4:-4} out=${5:-$(mktemp -d)}
root=$(cd "$(dirname "$0")/../.." && pwd)
levels=$(find "$root/assets/Levels" -maxdepth 1 -name 'Level_*.json' | wc -l)
mkdir -p "$out"
rm -f "$out"/*.jsonl

# Each job is one command line; the generated boards go in slices so that the jobs stay even.
{
    for player in greedy random; do
        for fps in 20 60 200; do
            for level in $(seq 1 "$levels"); do
                echo "--levels $level --seeds $seeds --player $player --fps $fps"
            done
            first=${generated%-*} last=${generated#*-}
            for ((start = first; start <= last; start += 100)); do
                end=$((start + 99 < last ? start + 99 : last))
                echo "--generated --levels $start-$end --player $player --fps $fps"
            done
        done
    done
} | nl -w1 -s' ' | xargs -P "$jobs" -L1 sh -c '
    number=$1; shift
    "$0" "$@" >"'"$out"'/$number.jsonl" 2>&1 || true' "$playtest"

cat "$out"/[0-9]*.jsonl >"$out/all.jsonl"
# Anything but a clean game's line: a stall, a fault, or a message of the program's.
grep -v -e '"outcome":"won".*"faults":\[\]}$' -e '"outcome":"lost".*"faults":\[\]}$' "$out/all.jsonl" >"$out/faulty.jsonl" || true
games=$(grep -c '"outcome"' "$out/all.jsonl" || true)
won=$(grep -c '"outcome":"won"' "$out/all.jsonl" || true)
lost=$(grep -c '"outcome":"lost"' "$out/all.jsonl" || true)
stalled=$(grep -c '"outcome":"stalled"' "$out/all.jsonl" || true)
faulty=$(grep -c '"faults":\["' "$out/all.jsonl" || true)
echo "$games games: $won won, $lost lost, $stalled stalled, $faulty with faults (lines in $out)"
[ ! -s "$out/faulty.jsonl" ]
