#!/usr/bin/env bash
# Builds the Debian package with CPack, checks that it holds the installed game and nothing of the build tree,
# that its dependencies came from dpkg-shlibdeps and that apt could install it here, then unpacks it into a
# scratch root and plays the game from there.
# Usage: debian_package_test.sh BUILD_DIR SANITIZED (ON/OFF: sanitizers keep source paths in the program)
set -euo pipefail
build="$(cd "$1" && pwd)"
sanitized="${2:-OFF}"
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

(cd "$scratch" && cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/out") >"$scratch/cpack.log" 2>&1 || {
  cat "$scratch/cpack.log" >&2
  fail "cpack"
}
debs=("$scratch"/out/letterwheel_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -s "${debs[0]}" ] || fail "expected one letterwheel_*.deb, found: ${debs[*]}"
deb="${debs[0]}"
echo "built $(basename "$deb") ($(du -h "$deb" | cut -f1))"

# Every file is part of the installed game; nothing from the build (objects, CMake files, tests, tools).
dpkg-deb --contents "$deb" | awk '{ print $6 }' >"$scratch/files"
unexpected="$(grep -vE '^\./usr/(bin/letterwheel|share/(letterwheel|applications|icons|metainfo)(/.*)?|bin|share)?/?$' \
  "$scratch/files" || true)"
[ -z "$unexpected" ] || fail "the package holds files outside the game's layout: $unexpected"
build_like="$(grep -E 'CMakeFiles|cmake_install|CTestTestfile|_CPack_Packages|\.(o|a|cmake|ninja)$|_test(s)?$' \
  "$scratch/files" || true)"
[ -z "$build_like" ] || fail "the package holds build files: $build_like"
grep -qx './usr/bin/letterwheel' "$scratch/files" || fail "no /usr/bin/letterwheel in the package"
# Stripped, and no path into the build or source tree left in the program.
if [ "$sanitized" != ON ] && grep -qaF -e "$build" -e "$source_dir" <(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/bin/letterwheel); then
  fail "/usr/bin/letterwheel still names the build or source tree"
fi

depends="$(dpkg-deb --field "$deb" Depends)"
for library in libsdl2 libsdl2-mixer libcurl libstdc++6 libc6; do
  grep -q "$library" <<<"$depends" || fail "Depends lacks $library: $depends"
done
# apt resolves the dependencies on this system without installing anything.
if command -v apt-get >/dev/null 2>&1; then
  apt-get install --simulate --no-install-recommends "$deb" >"$scratch/apt.log" 2>&1 || {
    cat "$scratch/apt.log" >&2
    fail "apt-get cannot install the package"
  }
fi

dpkg-deb --extract "$deb" "$scratch/root"
(cd "$scratch" && env -u LW_CONTENT_DIR -u DISPLAY -u WAYLAND_DISPLAY -u XDG_DATA_HOME HOME="$scratch/home" \
  "$scratch/root/usr/bin/letterwheel" --headless --frames 30 --screenshot "$scratch/shot.png") >/dev/null ||
  fail "the packaged game did not run"
[ -s "$scratch/shot.png" ] || fail "the packaged game wrote no screenshot"
echo "packaged game ran from $scratch/root/usr"
