#!/usr/bin/env bash
# Installs what is missing, builds the game (Release) and runs it: in a window when there is a display, otherwise
# headless, writing screenshots to ./screenshots/. Extra arguments go to the game (see --help).
# ./play.sh --web [--port N] builds the browser version instead and serves it on http://127.0.0.1:8080/ (or N).
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"
cd "$LW_ROOT"

if [ "${1:-}" = "--web" ]; then
  shift
  port=8080
  while [ $# -gt 0 ]; do
    case "$1" in
      --port)
        if [ $# -lt 2 ] || ! [[ "$2" =~ ^[0-9]+$ ]] || [ "$2" -lt 1 ] || [ "$2" -gt 65535 ]; then
          echo "play.sh: --port needs a number from 1 to 65535" >&2
          exit 2
        fi
        port="$2"
        shift 2
        ;;
      *)
        echo "play.sh: with --web, only --port N is understood (not '$1')" >&2
        exit 2
        ;;
    esac
  done
  lw_log "dependencies"
  scripts/deps.sh
  lw_log "build (build-web/, emscripten)"
  lw_build_web
  lw_log "serving the browser version (build-web/site/)"
  exec /usr/bin/python3 scripts/serve-web.py build-web/site --port "$port"
fi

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

# No display: a short headless demo. The game plays its first levels itself, dragging across the letters as a
# finger would, and keeps a picture of the home screen and of each finished level. It plays in a scratch data
# directory, so a player's own progress is never touched.
mkdir -p screenshots
lw_log "no display found: playing a headless demo"
demo_data="$(mktemp -d)"
trap 'rm -rf "$demo_data"' EXIT
"$GAME" --headless --data-dir "$demo_data" --frames 30 --screenshot screenshots/home.png "$@"
"$GAME" --headless --data-dir "$demo_data" --autoplay 3 --screenshot-dir screenshots "$@"
echo "Screenshots written to $LW_ROOT/screenshots/:"
ls -1v screenshots/*.png | sed 's/^/  /'
