#!/usr/bin/env bash
# Frame times of the renderer with 2,000 and 5,000 sprites plus 200 lines at 1280x720, on Mesa's
# OpenGL (llvmpipe) under xvfb-run and with SDL's offscreen driver, on all cores and on two.
#   bench/render_frames.sh [build dir]      (default build/release)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build/release}"
bench="$build/motherlode_bench"
[ -x "$bench" ] || { echo "no $bench: build first (scripts/build release)" >&2; exit 2; }
run() {
    echo "== $1"
    shift
    "$@" "$bench" --benchmark_filter=BM_DrawFrame --benchmark_min_time=2 2>/dev/null | grep -E "BM_DrawFrame"
}
run "offscreen, $(nproc) cores" env SDL_VIDEODRIVER=offscreen
run "offscreen, 2 cores" env SDL_VIDEODRIVER=offscreen taskset -c 0,1
if command -v xvfb-run >/dev/null; then
    run "xvfb-run, $(nproc) cores" xvfb-run -a -s "-screen 0 1280x720x24" env -u SDL_VIDEODRIVER
    run "xvfb-run, 2 cores" xvfb-run -a -s "-screen 0 1280x720x24" env -u SDL_VIDEODRIVER taskset -c 0,1
else
    echo "xvfb-run is not installed (apt-get install xvfb xauth): skipping the X server runs"
fi
