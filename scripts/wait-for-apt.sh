#!/usr/bin/env bash
# Waits until no process holds the package manager's locks, saying who holds them, so that scripts/deps.sh
# does not fail on a fresh desktop whose automatic updates are still running after boot.
# Exits 0 once the locks are free, 1 when they stay held for LW_APT_LOCK_TIMEOUT seconds (default 1800).
# LW_APT_LOCKS (the lock files, space-separated) and LW_APT_LOCK_POLL (seconds between looks, default 5)
# exist for the tests.
set -euo pipefail

LOCKS=(${LW_APT_LOCKS:-/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock /var/cache/apt/archives/lock})
TIMEOUT="${LW_APT_LOCK_TIMEOUT:-1800}"
POLL="${LW_APT_LOCK_POLL:-5}"

# "FILE held by NAME (pid N)" for the first lock someone holds; nothing when all are free. /proc/locks lists
# every lock with its holder and the file's device:inode (waiters, marked "->", are skipped); the inode is
# enough to tell the few lock files apart.
holder() {
  local lock inode pid name
  for lock in "${LOCKS[@]}"; do
    [ -e "$lock" ] || continue
    inode="$(stat -c %i "$lock")"
    pid="$(awk -v inode="$inode" '$2 != "->" { n = split($6, f, ":"); if (f[n] == inode && $5 > 0) { print $5; exit } }' \
      /proc/locks 2>/dev/null || true)"
    if [ -n "$pid" ] && [ "$pid" != "$$" ]; then
      name="$(cat "/proc/$pid/comm" 2>/dev/null || echo "an unknown process")"
      echo "$lock is held by $name (pid $pid)"
      return
    fi
  done
}

start=$SECONDS
said=""
while true; do
  who="$(holder)"
  if [ -z "$who" ]; then
    [ -n "$said" ] && echo "deps.sh: the package manager is free again after $((SECONDS - start))s"
    exit 0
  fi
  waited=$((SECONDS - start))
  if [ "$waited" -ge "$TIMEOUT" ]; then
    echo "deps.sh: gave up after ${waited}s waiting for the package manager: $who" >&2
    echo "deps.sh: let it finish (or stop it), then run this again" >&2
    exit 1
  fi
  # Said when the holder changes, and once a minute while it does not.
  if [ "$who" != "$said" ] || { [ "$waited" -ge 60 ] && [ $((waited % 60)) -lt "$POLL" ]; }; then
    echo "deps.sh: waiting for the package manager: $who (often automatic updates after boot; ${waited}s so far)"
    said="$who"
  fi
  sleep "$POLL"
done
