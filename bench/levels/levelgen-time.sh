#!/usr/bin/env bash
# Wall time of a whole `levelgen --out` run, next to another build of it (an older commit's, say) measured
# in the same run, and next to itself on one thread. The runs take turns, RUNS times each; the medians in
# seconds are printed, and whether one thread and every core wrote the same bytes.
#
#   bench/levels/levelgen-time.sh LEVELGEN OTHER_LEVELGEN [RUNS]
set -euo pipefail

levelgen="$(realpath "$1")"
other="$(realpath "$2")"
runs="${3:-5}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

seconds() {
  local start end
  start="$(date +%s%N)"
  "$@" >/dev/null
  end="$(date +%s%N)"
  awk -v ns=$((end - start)) 'BEGIN { printf "%.3f\n", ns / 1e9 }'
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

"$levelgen" --out "$work/warm" >/dev/null  # the first run fills the file cache
for _ in $(seq "$runs"); do
  seconds "$levelgen" --out "$work/all" >>"$work/all.times"
  seconds "$other" --out "$work/other" >>"$work/other.times"
  seconds "$levelgen" --out "$work/one" --jobs 1 >>"$work/one.times"
done
a="$(median <"$work/all.times")"
o="$(median <"$work/other.times")"
s="$(median <"$work/one.times")"
same="differ"
diff -rq "$work/all" "$work/one" >/dev/null && same="are the same"
awk -v a="$a" -v o="$o" -v s="$s" -v n="$(nproc)" 'BEGIN {
  printf "levelgen %.2f s on %d cores, %.2f s on one thread; the other build %.2f s: %.1fx faster\n",
         a, n, s, o, o / a }'
echo "the bytes written on one thread and on every core $same"
