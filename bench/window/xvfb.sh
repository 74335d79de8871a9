# Sourced by the scripts beside it: a private Xvfb for this run and a scratch directory ($work), both gone
# when the script ends; SDL is pointed at the X server.
work="$(mktemp -d)"
display=":$((90 + RANDOM % 400))"
Xvfb "$display" -screen 0 1200x1200x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
export DISPLAY="$display" SDL_VIDEODRIVER=x11
sleep 1
