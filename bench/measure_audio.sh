#!/usr/bin/env bash
# The levels of a real voyage as the player hears it (the built-in player at the controls): the
# game runs in real time with an offscreen window and SDL's disk audio driver, which writes the
# final mix (44.1 kHz, 16-bit
# stereo) to a raw file; sox then reports peak and RMS of the whole run and of each 10 s slice.
#   bench/measure_audio.sh [build dir] [seconds]      (default build/release, 60 s)
# Fails when the run is silent or when any sample reaches full scale.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build/release}"
seconds="${2:-60}"
game="$build/motherlode"
[ -x "$game" ] || { echo "no $game: build first (scripts/build release)" >&2; exit 2; }
command -v sox >/dev/null || { echo "sox is not installed (scripts/install-deps)" >&2; exit 2; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
raw="$work/mix.raw"

# Without a display to wait for, the window runs faster than 60 frames a second: the run is
# bounded by wall time instead, and SIGINT closes the game (and the audio file) as a window close.
status=0
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$raw" \
    timeout --signal=INT "$seconds" "$game" --autoplay --data-dir "$work/saves" > "$work/game.log" 2>&1 || status=$?
if [ "$status" -ne 0 ] && [ "$status" -ne 124 ]; then
    cat "$work/game.log" >&2
    exit 1
fi
grep -q "audio: disk driver" "$work/game.log" || { echo "the disk audio driver did not open:" >&2; cat "$work/game.log" >&2; exit 1; }

format=(-t raw -r 44100 -e signed -b 16 -c 2)
stats() { sox "${format[@]}" "$raw" -n "$@" stats 2>&1 | grep -E "^(Pk lev dB|RMS lev dB|RMS Pk dB|Pk count|Length s)"; }
echo "== whole run"
stats
total="$(sox "${format[@]}" "$raw" -n stat 2>&1 | awk '/Length/ {print int($3)}')"
for ((from = 0; from < total; from += 10)); do
    line="$(sox "${format[@]}" "$raw" -n trim "$from" 10 stats 2>&1 | awk '/^Pk lev dB/ {p=$4} /^RMS lev dB/ {r=$4} END {printf "peak %s dB, RMS %s dB", p, r}')"
    echo "  ${from}-$((from + 10)) s: $line"
done

peak="$(sox "${format[@]}" "$raw" -n stats 2>&1 | awk '/^Pk lev dB/ {print $4}')"
rms="$(sox "${format[@]}" "$raw" -n stats 2>&1 | awk '/^RMS lev dB/ {print $4}')"
awk -v p="$peak" -v r="$rms" 'BEGIN {
    if (r == "-inf" || r + 0 < -60) { print "FAIL: the run is silent (RMS " r " dB)"; exit 1 }
    if (p + 0 >= -0.01) { print "FAIL: the mix reaches full scale (peak " p " dB)"; exit 1 }
    print "ok: audible and below full scale"
}'
