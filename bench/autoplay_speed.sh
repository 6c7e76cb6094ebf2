#!/usr/bin/env bash
# Game seconds the built-in player simulates per wall second on one core:
#   bench/autoplay_speed.sh [build dir] [frames] [seed] [waves per landing]
# Runs `motherlode --headless --autoplay` pinned to CPU 0 with a fresh data folder, reads the
# game time from its total line and divides by the wall time. Waves per landing 5 (the default)
# is a normal voyage of launches; 0 keeps every landing until its defeat (long battles).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build/release}"
frames="${2:-36000}"
seed="${3:-1}"
waves="${4:-5}"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
start=$(date +%s.%N)
out=$(SDL_AUDIODRIVER=dummy taskset -c 0 "$build/motherlode" --headless --autoplay --autoplay-waves "$waves" \
      --frames "$frames" --seed "$seed" --data-dir "$data" 2>/dev/null)
end=$(date +%s.%N)
total=$(printf '%s\n' "$out" | grep '^total: ')
game=$(printf '%s\n' "$total" | sed -E 's/.*, ([0-9]+) s of game time$/\1/')
printf '%s\n' "$total"
awk -v g="$game" -v s="$start" -v e="$end" -v f="$frames" 'BEGIN {
  w = e - s; printf "%d frames, %.1f s of game time in %.2f s on one core: %.0fx real time, %.1f us a frame\n", f, g, w, g / w, w * 1e6 / f }'
