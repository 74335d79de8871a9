#!/usr/bin/env bash
# Installs what is missing, builds the game (Release) and runs it: in a window when there is a display, otherwise
# headless, writing screenshots to ./screenshots/. Extra arguments go to the game (see --help).
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"
cd "$LW_ROOT"

lw_log "dependencies"
scripts/deps.sh

lw_log "build (build-release/)"
cmake -S "$LW_ROOT" -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DLW_BENCH=OFF
cmake --build build-release -j "$LW_JOBS" --target letterwheel
GAME="$LW_ROOT/build-release/app/letterwheel"

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  lw_log "starting Letterwheel"
  exec "$GAME" "$@"
fi

# No display: play headless for a while and keep what the player would have seen at a few moments.
mkdir -p screenshots
lw_log "no display found: running headless"
for frames in 1 60 180; do
  shot="screenshots/letterwheel-frame-$frames.png"
  "$GAME" --headless --frames "$frames" --screenshot "$shot" "$@"
done
echo "Screenshots written to $LW_ROOT/screenshots/:"
ls -1v screenshots/letterwheel-frame-*.png | sed 's/^/  /'
