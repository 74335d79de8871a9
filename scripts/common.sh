# Shared by play.sh and test.sh (sourced, not run).

LW_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
LW_JOBS="$(nproc 2>/dev/null || echo 2)"

# Each step is stamped with the time since the script started, so a slow phase shows in a CI log.
lw_log() { printf '==> [%dm%02ds] %s\n' $((SECONDS / 60)) $((SECONDS % 60)) "$*"; }

# lw_build DIR [cmake options...]: configure (quick when nothing changed), then build incrementally.
lw_build() {
  local dir="$1"
  shift
  cmake -S "$LW_ROOT" -B "$dir" -G Ninja "$@"
  cmake --build "$dir" -j "$LW_JOBS"
}
