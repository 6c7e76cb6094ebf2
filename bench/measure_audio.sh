#!/usr/bin/env bash
# The levels of a real voyage as the player hears it (the built-in player at the controls): the
# game runs in real time with an offscreen window and SDL's disk audio driver, which writes the
# final mix (44.1 kHz, 16-bit stereo) to a raw file; sox then reports peak and RMS of the whole
# run and of each 10 s slice, and the samples at full scale are counted.
#   bench/measure_audio.sh [build dir] [seconds] [voyage|battle] [saves folder]
#     voyage (default): a voyage from a fresh data folder (or a copy of the saves folder given),
#       the built-in player launching home after five waves.
#     battle: the loudest battle there is: every main weapon with every upgrade at level 15
#       (--dev and MOTHERLODE_ARSENAL_LEVEL), landings that last until the defeat, at x4.
# Defaults: build/release, 60 s. Fails when the run is silent, when any sample reaches full scale
# or, in a voyage, when a 10 s slice after the first sound has an RMS below -40 dBFS.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build/release}"
seconds="${2:-60}"
mode="${3:-voyage}"
saves="${4:-}"
game="$build/motherlode"
[ -x "$game" ] || { echo "no $game: build first (scripts/build release)" >&2; exit 2; }
command -v sox >/dev/null || { echo "sox is not installed (scripts/install-deps)" >&2; exit 2; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
raw="$work/mix.raw"
mkdir -p "$work/saves"
[ -z "$saves" ] || cp -r "$saves"/. "$work/saves/"

arguments=(--autoplay --data-dir "$work/saves")
environment=()
case "$mode" in
    voyage) ;;
    battle)
        arguments+=(--dev --autoplay-waves 0)
        environment+=(MOTHERLODE_ARSENAL_LEVEL=15) ;;
    *) echo "unknown mode '$mode' (voyage or battle)" >&2; exit 2 ;;
esac

# Without a display to wait for, the window runs faster than 60 frames a second: the run is
# bounded by wall time instead, and SIGINT closes the game (and the audio file) as a window close.
status=0
env "${environment[@]}" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$raw" \
    timeout --signal=INT "$seconds" "$game" "${arguments[@]}" > "$work/game.log" 2>&1 || status=$?
if [ "$status" -ne 0 ] && [ "$status" -ne 124 ]; then
    cat "$work/game.log" >&2
    exit 1
fi
grep -q "audio: disk driver" "$work/game.log" || { echo "the disk audio driver did not open:" >&2; cat "$work/game.log" >&2; exit 1; }
grep "^total:" "$work/game.log" || true

format=(-t raw -r 44100 -e signed -b 16 -c 2)
stats() { sox "${format[@]}" "$raw" -n "$@" stats 2>&1 | grep -E "^(Pk lev dB|RMS lev dB|RMS Pk dB|Length s)"; }
echo "== whole run"
stats
# Every sample of both channels, as numbers: how many sit at full scale, and where sound begins.
od -An -v -td2 -w2 "$raw" | awk '
    { v = $1 < 0 ? -$1 : $1; if (v >= 32767) full++; if (first == "" && v > 33) first = NR }
    END { printf "samples at full scale: %d\n", full; printf "first sound: %.1f s\n", (first == "" ? -1 : (first - 1) / 88200) }
' > "$work/samples.txt"
cat "$work/samples.txt"
full="$(awk '/^samples at full scale/ {print $5}' "$work/samples.txt")"
first="$(awk '/^first sound/ {print int($3)}' "$work/samples.txt")"

total="$(sox "${format[@]}" "$raw" -n stat 2>&1 | awk '/Length/ {print int($3)}')"
quietest=0
quietestAt=-1
[ "$first" -ge 0 ] || first=0
for ((from = first; from + 10 <= total; from += 10)); do
    line="$(sox "${format[@]}" "$raw" -n trim "$from" 10 stats 2>&1 | awk '/^Pk lev dB/ {p=$4} /^RMS lev dB/ {r=$4} END {printf "%s %s", p, r}')"
    read -r p r <<< "$line"
    echo "  ${from}-$((from + 10)) s: peak $p dB, RMS $r dB"
    if [ "$quietestAt" -lt 0 ] || awk -v a="$r" -v b="$quietest" 'BEGIN { exit !(a == "-inf" || a + 0 < b + 0) }'; then
        quietest="$r"
        quietestAt="$from"
    fi
done
echo "quietest 10 s after the first sound: RMS $quietest dB at ${quietestAt} s"

rms="$(sox "${format[@]}" "$raw" -n stats 2>&1 | awk '/^RMS lev dB/ {print $4}')"
awk -v r="$rms" -v full="$full" -v q="$quietest" -v mode="$mode" 'BEGIN {
    if (r == "-inf" || r + 0 < -60) { print "FAIL: the run is silent (RMS " r " dB)"; exit 1 }
    if (full + 0 > 0) { print "FAIL: " full " samples at full scale"; exit 1 }
    if (mode == "voyage" && (q == "-inf" || q + 0 < -40)) { print "FAIL: a 10 s stretch at " q " dB RMS"; exit 1 }
    print mode == "voyage" ? "ok: audible, never below -40 dB RMS for 10 s, and below full scale" : "ok: audible and below full scale"
}'
