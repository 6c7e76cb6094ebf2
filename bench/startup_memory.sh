#!/usr/bin/env bash
# Start-up time and peak memory of whole runs, each the median of several (GNU time):
#  1. cold start to the first drawn frame: a one-frame screenshot with SDL's offscreen driver,
#     warm; with a fresh save folder; with a fresh save folder and an empty Mesa shader cache
#     (a first-ever run);
#  2. long headless runs of the built-in player at several lengths: the peak must not grow;
#  3. the windowed game under xvfb-run next to bench/minimal (the same window, renderer and
#     sound device drawing only cleared frames), and the difference between the two.
#   bench/startup_memory.sh [build dir] [runs]          (default build/release, 7 runs)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build/release}"
runs="${2:-7}"
game="$build/motherlode"
floor="$build/minimal_window"
[ -x "$game" ] || { echo "no $game: build first" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "needs GNU time (apt-get install time)" >&2; exit 2; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy

# Runs "$@" $runs times; prints the median wall seconds and the median peak in MiB.
# A command starting with "fresh" gets a new empty save folder and shader cache every run.
median_of() {
    local label="$1"; shift
    : > "$work/times"
    for _ in $(seq "$runs"); do
        local run="$work/run"; rm -rf "$run"; mkdir -p "$run/data" "$run/cache"
        local cmd=("$@")
        cmd=("${cmd[@]//@DATA@/$run/data}")
        if [ "${cmd[0]}" = fresh ]; then
            cmd=("${cmd[@]:1}")
            MESA_SHADER_CACHE_DIR="$run/cache" XDG_CACHE_HOME="$run/cache" /usr/bin/time -f "%e %M" -a -o "$work/times" "${cmd[@]}" >/dev/null 2>&1
        else
            /usr/bin/time -f "%e %M" -a -o "$work/times" "${cmd[@]}" >/dev/null 2>&1
        fi
    done
    sort -n -k1 "$work/times" | awk -v l="$label" '{w[NR]=$1} END {m=int((NR+1)/2); printf "%-44s wall median %5.3f s (min %5.3f, max %5.3f)", l, w[m], w[1], w[NR]}'
    sort -n -k2 "$work/times" | awk '{k[NR]=$2} END {m=int((NR+1)/2); printf ", peak median %6.1f MiB\n", k[m] / 1024}'
}

shot=(env SDL_VIDEODRIVER=offscreen "$game" --screenshot "$work/shot.png" --frames 1)
echo "== cold start to the first drawn frame (1280x720, offscreen)"
"${shot[@]}" >/dev/null 2>&1 # Mesa's shader cache and the file cache warmed once
median_of "warm" "${shot[@]}"
median_of "fresh save folder" "${shot[@]}" --data-dir @DATA@
median_of "fresh save folder, empty shader cache" fresh "${shot[@]}" --data-dir @DATA@

echo "== headless built-in player: the peak must not grow with the length"
for frames in 3600 36000 108000; do
    /usr/bin/time -f "%M" -o "$work/peak" "$game" --headless --autoplay --frames "$frames" --seed 1 --data-dir "$work/auto$frames" > "$work/auto.out" 2>&1
    landings=$(grep -c '^landing ' "$work/auto.out" || true)
    awk -v f="$frames" -v l="$landings" '{printf "%7d frames, %3d landings: peak %6.1f MiB\n", f, l, $1 / 1024}' "$work/peak"
done

if command -v xvfb-run >/dev/null && [ -x "$floor" ]; then
    echo "== windowed, 300 frames under xvfb-run"
    median_of "minimal SDL window (the floor)" xvfb-run -a "$floor" 300
    median_of "the game" xvfb-run -a "$game" --frames 300 --data-dir @DATA@
else
    echo "== windowed: skipped (needs xvfb-run and $floor, built with benches on)"
fi
