#!/usr/bin/env bash
# Wall time of `motherlode --headless --autoplay` from four saves, each the median of several runs
# pinned to CPU 0: a fresh install, every node of the tree at its highest level (the most a real
# game reaches), and an edited save with every level at the highest a save may hold
# (DataManager::maxLevel), in the normal and in the pickDiamond mode. The saves are written by
# max_level_save (bench/maxlevel); each run starts from a fresh copy, since a run saves progress.
#   bench/max_level_speed.sh [build dir] [frames] [runs]        (default build/release, 3000, 5)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build/release}"
frames="${2:-3000}"
runs="${3:-5}"
for tool in motherlode max_level_save; do
  [ -x "$build/$tool" ] || { echo "no $build/$tool: build first (scripts/build release)" >&2; exit 2; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy

mkdir -p "$work/fresh" "$work/tree" "$work/highest" "$work/highest-pickDiamond"
"$build/max_level_save" "$work/tree" --tree
"$build/max_level_save" "$work/highest"
"$build/max_level_save" "$work/highest-pickDiamond" gameModeIndex=1

printf '%-22s %10s  %s\n' "save" "seconds" "(median of $runs runs of $frames frames)"
for save in fresh tree highest highest-pickDiamond; do
  : > "$work/times"
  for _ in $(seq "$runs"); do
    rm -rf "$work/run" && cp -r "$work/$save" "$work/run"
    start=$(date +%s.%N)
    taskset -c 0 "$build/motherlode" --headless --autoplay --frames "$frames" --data-dir "$work/run" > /dev/null 2>&1
    end=$(date +%s.%N)
    echo "$end - $start" | bc >> "$work/times"
  done
  median=$(sort -n "$work/times" | awk '{ t[NR] = $1 } END { print t[int((NR + 1) / 2)] }')
  printf '%-22s %10.2f\n' "$save" "$median"
done
