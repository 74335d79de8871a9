#!/usr/bin/env bash
# How long the game takes from being started to its first frame shown in a window and its exit
# (`--frames 1`), under a private Xvfb, next to the floor: a bare SDL program that opens a window, shows one
# frame and quits (bare_window, built beside the benchmarks). Both are run in turn, RUNS times each; the
# medians in milliseconds are printed.
#
#   bench/window/start-time.sh GAME BARE_WINDOW [RUNS]
set -euo pipefail

game="$(realpath "$1")"
bare="$(realpath "$2")"
runs="${3:-15}"
source "$(dirname "$0")/xvfb.sh"

milliseconds() {
  local start end
  start="$(date +%s%N)"
  "$@" >/dev/null 2>&1
  end="$(date +%s%N)"
  echo $(((end - start) / 1000000))
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

"$game" --frames 1 --data-dir "$work/data" >/dev/null 2>&1  # the first run fills the file cache
: >"$work/game"
: >"$work/bare"
for _ in $(seq "$runs"); do
  milliseconds "$game" --frames 1 --data-dir "$work/data" >>"$work/game"
  milliseconds "$bare" >>"$work/bare"
done
g="$(median <"$work/game")"
b="$(median <"$work/bare")"
awk -v g="$g" -v b="$b" 'BEGIN { printf "game %d ms, bare window %d ms: %.2fx\n", g, b, g / b }'
