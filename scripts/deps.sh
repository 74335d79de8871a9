#!/usr/bin/env bash
# The one list of Debian packages that building, playing and testing need.
# Installs only what is missing; runs `apt-get update` once, and only then.
# Works as root or through sudo; never prompts (CI has no stdin). While another package manager run holds
# apt's lock it waits, saying which process it waits for (scripts/wait-for-apt.sh).
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  clang libclang-rt-14-dev clang-format git
  libsdl2-dev libsdl2-mixer-dev libgles-dev libpixman-1-dev
  libstb-dev nlohmann-json3-dev
  libcurl4-openssl-dev ca-certificates libcpp-httplib-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonts-font-awesome
  wamerican wamerican-large scowl
  wordnet-base wordnet-dev
  xvfb xdotool
  emscripten chromium python3-websocket python3-pil
  appstream desktop-file-utils dpkg-dev file
)

if ! command -v dpkg-query >/dev/null 2>&1; then
  echo "deps.sh: this needs a Debian-based system (dpkg-query not found)." >&2
  echo "deps.sh: the packages it expects are: ${PACKAGES[*]}" >&2
  exit 1
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "deps.sh: installing ${missing[*]}"
SUDO=()
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    # -n: fail instead of asking for a password when nobody can answer.
    SUDO=(sudo -n)
  else
    echo "deps.sh: these packages are missing and I am neither root nor have sudo: ${missing[*]}" >&2
    echo "deps.sh: install them with: apt-get install ${missing[*]}" >&2
    exit 1
  fi
fi

export DEBIAN_FRONTEND=noninteractive
# Another package manager run (automatic updates at boot, a software centre) holds the lock: wait for it,
# saying who it is, rather than fail. apt's own timeout covers the moment between that check and apt-get.
"$(dirname "$0")/wait-for-apt.sh"
APT_WAIT=(-o DPkg::Lock::Timeout=600)
if ! "${SUDO[@]}" apt-get "${APT_WAIT[@]}" update -q; then
  echo "deps.sh: apt-get update failed (network, apt sources, or sudo needing a password)." >&2
  echo "deps.sh: install by hand with: sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
"$(dirname "$0")/wait-for-apt.sh"
if ! "${SUDO[@]}" apt-get "${APT_WAIT[@]}" install -y -q --no-install-recommends "${missing[@]}"; then
  echo "deps.sh: could not install: ${missing[*]}" >&2
  exit 1
fi
