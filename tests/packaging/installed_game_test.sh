#!/usr/bin/env bash
# Installs the build into a temporary prefix, moves the prefix elsewhere, and plays the installed game from
# there with nothing pointing back at the source or build tree: no LW_CONTENT_DIR, another working directory,
# its own home. Also checks the installed layout and what the terminal and the log file show.
# Usage: installed_game_test.sh BUILD_DIR APP_ID ICON_SIZE...
set -euo pipefail
build="$1"
app_id="$2"
shift 2
icon_sizes=("$@")

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cmake --install "$build" --prefix "$scratch/staged" >"$scratch/install.log" || {
  cat "$scratch/install.log" >&2
  fail "cmake --install"
}
# A relocated install: nothing may depend on the prefix it was installed to.
mv "$scratch/staged" "$scratch/moved"
prefix="$scratch/moved"

for file in bin/letterwheel share/letterwheel/content/catalogue.json share/letterwheel/content/words.txt \
  share/letterwheel/content/privacy.html \
  share/letterwheel/fonts/dejavu/DejaVuSans.ttf share/letterwheel/fonts/dejavu/DejaVuSans-Bold.ttf \
  share/letterwheel/fonts/font-awesome/fontawesome-webfont.ttf \
  "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml"; do
  [ -s "$prefix/$file" ] || fail "$file is not installed"
done
[ -x "$prefix/bin/letterwheel" ] || fail "bin/letterwheel is not executable"
# Each icon is a PNG of its size: the width and height are big-endian words at bytes 16 and 20.
for size in "${icon_sizes[@]}"; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
  [ -s "$icon" ] || fail "no ${size}x${size} icon"
  read -r width height < <(od -An -tu1 -j16 -N8 "$icon" |
    awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }')
  [ "$width x $height" = "$size x $size" ] || fail "the ${size}x${size} icon is ${width}x${height}"
done

# The installed game, run as a player would: the environment's own content choice and display removed.
game() {
  (cd "$scratch" && env -u LW_CONTENT_DIR -u DISPLAY -u WAYLAND_DISPLAY -u XDG_DATA_HOME HOME="$scratch/home" \
    "$prefix/bin/letterwheel" "$@")
}

version="$(game --version)"
[[ "$version" =~ ^letterwheel\ [0-9]+\.[0-9]+\.[0-9]+ ]] || fail "--version printed '$version'"

game --headless --frames 30 --screenshot "$scratch/shot.png" >"$scratch/out" 2>"$scratch/err" ||
  fail "the installed game failed: $(cat "$scratch/err")"
[ -s "$scratch/shot.png" ] || fail "no screenshot"
grep -q "Screenshot written to" "$scratch/out" || fail "stdout: $(cat "$scratch/out")"
# A quiet terminal: a good run prints no log lines at all.
[ ! -s "$scratch/err" ] || fail "the terminal showed: $(cat "$scratch/err")"
log="$scratch/home/.local/share/letterwheel/logs/letterwheel.log"
[ -s "$log" ] || fail "no log file in the data directory"
grep -qF "content $prefix/share/letterwheel/content, fonts $prefix/share/letterwheel/fonts" "$log" ||
  fail "the game did not use the installed files: $(grep -F '[App]' "$log")"
! grep -E '\[(warning|error|exception)\]' "$log" || fail "the installed game logged problems"

# --verbose adds the information lines to the terminal; the next session turns the log over.
game --headless --frames 2 --verbose >/dev/null 2>"$scratch/err" || fail "--verbose run: $(cat "$scratch/err")"
grep -q '^\[info\] \[App\] Letterwheel' "$scratch/err" || fail "--verbose showed: $(cat "$scratch/err")"
[ -s "${log%.log}.1.log" ] || fail "the earlier session's log was not kept"

# LW_CONTENT_DIR still wins over the installed content.
if (cd "$scratch" && LW_CONTENT_DIR="$scratch/elsewhere" HOME="$scratch/home" \
  "$prefix/bin/letterwheel" --headless --frames 1 >/dev/null 2>"$scratch/err"); then
  fail "content missing from LW_CONTENT_DIR went unnoticed"
fi
grep -qF "$scratch/elsewhere" "$scratch/err" || fail "LW_CONTENT_DIR was not used: $(cat "$scratch/err")"
echo "installed game ran from $prefix"
