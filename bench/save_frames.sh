#!/usr/bin/env bash
# Frame times of a windowed autoplay run under xvfb-run, with a fresh data folder (so the game
# saves as a new player's does), and which thread ran the saves' fsyncs (strace, when installed).
#   bench/save_frames.sh [build dir] [frames]      (default build/release, 20000)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build/release}"
frames="${2:-20000}"
game="$build/motherlode"
[ -x "$game" ] || { echo "no $game: build first (scripts/build release)" >&2; exit 2; }
command -v xvfb-run >/dev/null || { echo "xvfb-run is not installed (apt-get install xvfb xauth)" >&2; exit 2; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/data"
trace=()
command -v strace >/dev/null && trace=(strace -f --seccomp-bpf -qq -T -e trace=execve,fsync -o "$work/trace")
MOTHERLODE_FRAME_TIMES="$work/frames" SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x720x24" \
    env -u SDL_VIDEODRIVER "${trace[@]}" "$game" --autoplay --frames "$frames" --data-dir "$work/data" \
    >"$work/out" 2>&1 || { cat "$work/out" >&2; exit 1; }
cat "$work/frames"
if [ -f "$work/trace" ]; then
    # The game's main thread is the process strace started: its execve is the first line.
    main="$(head -n1 "$work/trace" | cut -d' ' -f1)"
    saves="$(grep -c 'fsync(' "$work/trace" || true)"
    onMain="$(grep -c "^$main fsync(" "$work/trace" || true)"
    # -T puts each call's time at the end of its line: <0.012345>.
    slowest="$({ grep "^$main fsync(" "$work/trace" || true; } | sed -n 's/.*<\([0-9.]*\)>$/\1/p' | sort -g | tail -n1)"
    echo "fsyncs: $saves, on the main thread: $onMain (slowest there: ${slowest:-none} s)"
fi
