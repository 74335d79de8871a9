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

# lw_build_web: the browser version with Debian's emscripten into build-web/ (incrementally); the static site
# it makes is build-web/site/.
lw_build_web() {
  # Debian's emscripten runs its JavaScript tools with the first node on PATH, which may not look in Debian's
  # module folder for the ones it needs (acorn).
  export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
  export EMCC_CORES="$LW_JOBS"
  emcmake cmake -S "$LW_ROOT" -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release -DLW_WERROR=ON "$@"
  cmake --build build-web -j "$LW_JOBS"
}
