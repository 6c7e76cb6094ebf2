#!/usr/bin/env bash
# The game's frame next to a replay of the same frame's geometry in a program that does nothing
# else (BM_ReplayFrame), offscreen on two cores, interleaved; prints the medians and the ratios
# of wall time and of main-thread CPU per frame.
#   bench/render_replay.sh [build dir] [repetitions]      (default build/release, 5)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build/release}"
reps="${2:-5}"
bench="$build/motherlode_bench"
[ -x "$bench" ] || { echo "no $bench: build first (scripts/build release)" >&2; exit 2; }
SDL_VIDEODRIVER=offscreen taskset -c 0,1 "$bench" --benchmark_filter='BM_(DrawFrame|ReplayFrame)' \
    --benchmark_min_time=1 --benchmark_repetitions="$reps" --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null |
    awk -F, '/_median"/ { split($1, part, "/"); kind = part[1]; sub(/^"/, "", kind); args = part[2] "/" part[3]
                          wall[kind, args] = $3; cpu[kind, args] = $4; seen[args] = 1 }
             END { printf "%-10s %10s %10s %10s %10s %7s %7s\n", "sprites/lines", "game ms", "replay ms", "game cpu", "replay cpu", "wall x", "cpu x"
                   for (a in seen)
                       printf "%-13s %10.2f %10.2f %10.2f %10.2f %7.2f %7.2f\n", a, wall["BM_DrawFrame", a], wall["BM_ReplayFrame", a],
                              cpu["BM_DrawFrame", a], cpu["BM_ReplayFrame", a],
                              wall["BM_DrawFrame", a] / wall["BM_ReplayFrame", a], cpu["BM_DrawFrame", a] / cpu["BM_ReplayFrame", a] }'
