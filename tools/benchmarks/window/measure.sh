#!/usr/bin/env bash
# measure.sh BUILD [RUNS]: the game in a real window under Xvfb beside a bare SDL window: how soon each shows its
# first picture, what each holds once settled, and what the game costs left still on the map and hidden.
# BUILD is a build folder such as build/release. Prints one line a figure.
set -euo pipefail
if [ "${3:-}" != --on-screen ]; then
    exec xvfb-run --auto-servernum --server-args='-screen 0 540x960x24' "$0" "$1" "${2:-5}" --on-screen
fi

build=$(cd "$1" && pwd) runs=$2
scratch=$(mktemp -d)
pid=
trap '[ -z "$pid" ] || kill -KILL $pid 2>/dev/null || true; rm -rf "$scratch"' EXIT
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11

# launch PROGRAM ARG... starts it with the probe, and waits for its first picture.
launch() {
    rm -f "$scratch/presents"
    PRESENT_PROBE_START=$(date +%s%N) PRESENT_PROBE_FILE=$scratch/presents \
        LD_PRELOAD=$build/present-probe.so "$@" >"$scratch/output" 2>&1 &
    pid=$!
    local deadline=$((SECONDS + 60))
    until [ -s "$scratch/presents" ]; do
        ((SECONDS < deadline)) || { cat "$scratch/output" >&2; echo "measure: no picture from $1" >&2; exit 1; }
        sleep 0.005
    done
}

stop() {
    kill -TERM $pid
    wait $pid || true
    pid=
}

rss_mib() { awk '/^VmRSS/ { printf "%.1f", $2 / 1024 }' /proc/$pid/status; }
cpu_ticks() { awk '{ print $14 + $15 }' /proc/$pid/stat; }
presents() { wc -l <"$scratch/presents"; }

# idle SECONDS prints the share of one core used meanwhile, and the pictures shown.
idle() {
    local ticks=$(cpu_ticks) shown=$(presents)
    sleep "$1"
    awk -v t=$(($(cpu_ticks) - ticks)) -v hz="$(getconf CLK_TCK)" -v s="$1" 'BEGIN { printf "%.3f", t / hz / s }'
    printf ' core, %d pictures' $(($(presents) - shown))
}

# await PATTERN [SECONDS ACTION...], as in .ci/click-through.
await() {
    local deadline=$((SECONDS + 120)) again=0
    until grep -sqE -m1 "$1" "$data/quillberry.log"; do
        ((SECONDS < deadline)) || { tail "$data/quillberry.log" >&2; echo "measure: never \"$1\"" >&2; exit 1; }
        if (($# > 1 && SECONDS >= again)); then
            "${@:3}"
            again=$((SECONDS + $2))
        fi
        sleep 0.1
    done
}
click() { xdotool mousemove "$1" "$2" click 1; }

for ((run = 1; run <= runs; ++run)); do
    launch "$build/bare-window"
    echo "bare window: first picture $(head -n1 "$scratch/presents") ms"
    sleep 3
    echo "bare window: $(rss_mib) MiB"
    stop
done

for ((run = 1; run <= runs; ++run)); do
    data=$scratch/data$run
    launch "$build/quillberry" --data-dir "$data" --renderer software --size 540x960 --seed 1
    echo "game: first picture $(head -n1 "$scratch/presents") ms"
    await 'Pressed .*/Guest' 1 click 270 825
    await 'Pressed Consent/' 1 click 365 650
    await 'Pressed .*/Daily/Image/Close' 1 click 505 215
    sleep 5
    echo "game on the map: $(rss_mib) MiB"
    echo "game on the map, still for 30 s: $(idle 30)"
    window=$(xdotool search --sync --onlyvisible --pid $pid | head -n1)
    xdotool windowunmap --sync "$window"
    sleep 1
    echo "game hidden for 10 s: $(idle 10)"
    xdotool windowmap --sync "$window"
    stop
done
