#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in a normal build (warnings as errors), once under
# AddressSanitizer + UndefinedBehaviorSanitizer, and each fuzz target briefly when clang is there.
# Exits non-zero on the first failure.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"
cd "$LW_ROOT"

FUZZ_SECONDS="${LW_FUZZ_SECONDS:-10}"

lw_log "dependencies"
scripts/deps.sh

# Before the build, so a misformatted file fails in seconds. Every tracked source against the root
# .clang-format; a file clang-format cannot even parse is listed too.
lw_log "format (clang-format --dry-run --Werror)"
clang-format --version
unformatted="$(git ls-files -z -- '*.h' '*.cpp' |
  xargs -0 -r -n 1 -P "$LW_JOBS" sh -c 'clang-format --dry-run --Werror "$1" >/dev/null 2>&1 || echo "$1"' sh |
  sort)"
if [ -n "$unformatted" ]; then
  echo "these files are not formatted as .clang-format says (fix with clang-format -i FILE):" >&2
  echo "$unformatted" >&2
  exit 1
fi

# Line tables only (-g1): backtraces keep file and line, and the cold build is a good deal faster than with
# full debug information.
lw_log "build (build/)"
lw_build build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
  -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DLW_WERROR=ON
lw_log "tests (build/)"
ctest --test-dir build --output-on-failure -j "$LW_JOBS"

# The browser version, once (not again under the sanitizers): built with emscripten, played in headless
# Chromium, its home screen compared with the desktop's GL window (under Xvfb) drawing the same frame.
lw_log "build (build-web/, emscripten)"
lw_build_web
lw_log "browser test (headless Chromium)"
web_work="build-web/browser-test"
rm -rf "$web_work"
mkdir -p "$web_work"
xvfb-run -a -s "-screen 0 1024x1024x24" build/app/letterwheel --window 540x960 --renderer gl --frames 150 \
  --screenshot "$web_work/desktop-home.png" --data-dir "$web_work/desktop-data" >"$web_work/desktop.log" 2>&1 ||
  { cat "$web_work/desktop.log" >&2; exit 1; }
# Debian's Python: the DevTools client and the picture comparison are its packages.
/usr/bin/python3 tests/web/browser_test.py build-web/site "$web_work" --desktop-home "$web_work/desktop-home.png"

# The sanitizer pass compiles without optimisation to keep the second build cheap, and skips the benchmarks:
# they are run by hand, and their timings under ASan would mean nothing.
lw_log "build (build-asan/, address + undefined)"
lw_build build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g1" -DCMAKE_C_FLAGS_DEBUG="-g1" \
  -DLW_SANITIZE=ON -DLW_BENCH=OFF -DLW_WERROR=ON
lw_log "tests (build-asan/)"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$LW_ROOT/scripts/lsan.supp:print_suppressions=0"
ctest --test-dir build-asan --output-on-failure -j "$LW_JOBS"

fuzz_dirs=()
for d in fuzz/*/; do
  [ -f "$d/CMakeLists.txt" ] && fuzz_dirs+=("$d")
done
if [ ${#fuzz_dirs[@]} -gt 0 ] && command -v clang++ >/dev/null 2>&1; then
  lw_log "fuzz targets (build-fuzz/, ${FUZZ_SECONDS}s each)"
  # Coverage instrumentation for every library, not only the fuzz entry points, so the fuzzer sees the parsers.
  # clang 14 cannot compile coroutines with -fsanitize=function together with coverage; that check is left out.
  FUZZ_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function"
  cmake -S "$LW_ROOT" -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLW_FUZZ=ON \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
    -DLW_BENCH=OFF -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_C_FLAGS="$FUZZ_FLAGS" -DCMAKE_CXX_FLAGS="$FUZZ_FLAGS"
  cmake --build build-fuzz -j "$LW_JOBS" --target fuzz/all
  while IFS= read -r target; do
    name="$(basename "$target")"
    # New inputs go to a scratch directory; a seed corpus in the tree (fuzz/<dir>/corpus/<target>/ or
    # fuzz/<dir>/corpus/) is only read.
    scratch="$(mktemp -d)"
    src="fuzz/$(basename "$(dirname "$target")")"
    seeds=()
    if [ -d "$src/corpus/$name" ]; then
      seeds=("$src/corpus/$name")
    elif [ -d "$src/corpus" ]; then
      seeds=("$src/corpus")
    fi
    # Extra libFuzzer flags for one target (such as -max_len) on one line of fuzz/<dir>/<target>.options.
    options=()
    if [ -f "$src/$name.options" ]; then
      read -r -a options <"$src/$name.options"
    fi
    lw_log "fuzz $name"
    log="build-fuzz/$name.log"
    if ! "$target" "${options[@]}" -max_total_time="$FUZZ_SECONDS" -artifact_prefix=build-fuzz/ "$scratch" \
      "${seeds[@]}" >"$log" 2>&1; then
      tail -n 40 "$log" >&2
      echo "fuzz target $name failed (input and log in build-fuzz/)" >&2
      rm -rf "$scratch"
      exit 1
    fi
    tail -n 1 "$log"
    rm -rf "$scratch"
  done < <(find build-fuzz/fuzz -mindepth 2 -maxdepth 2 -type f -executable | sort)
else
  lw_log "fuzz targets skipped (no fuzz/ targets or no clang++)"
fi

lw_log "all tests passed"
