#!/usr/bin/env bash
# Peak memory and time of whole screenshot runs with SDL's offscreen driver, for a few frame
# counts: the peak should not grow with the number of frames.
#   bench/screenshot_memory.sh [build dir] [frames...]      (default build/release, 600 3600)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build/release}"
game="$build/motherlode"
[ -x "$game" ] || { echo "no $game: build first (scripts/build release)" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "needs GNU time (apt-get install time)" >&2; exit 2; }
shift || true
counts=("$@")
[ ${#counts[@]} -gt 0 ] || counts=(600 3600)
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# One run first, so Mesa's shader cache does not count against the first figure.
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$game" --data-dir "$work" --screenshot "$work/shot.png" --frames 10 2>/dev/null
for frames in "${counts[@]}"; do
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy /usr/bin/time -f "%M %e %U %S" -o "$work/time" \
        "$game" --data-dir "$work" --screenshot "$work/shot.png" --frames "$frames" 2>/dev/null
    read -r kib wall user sys < "$work/time"
    awk -v f="$frames" -v k="$kib" -v w="$wall" -v u="$user" -v s="$sys" \
        'BEGIN { printf "%6d frames: peak %7.1f MiB, wall %6.2f s, cpu %6.2f s\n", f, k / 1024, w, u + s }'
done
