# Shared by play.sh and test.sh (sourced, not run).

LW_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
LW_JOBS="$(nproc 2>/dev/null || echo 2)"

lw_log() { echo "==> $*"; }

# lw_build DIR [cmake options...]: configure once (again when options change), then build incrementally.
lw_build() {
  local dir="$1"
  shift
  cmake -S "$LW_ROOT" -B "$dir" -G Ninja "$@"
  cmake --build "$dir" -j "$LW_JOBS"
}
