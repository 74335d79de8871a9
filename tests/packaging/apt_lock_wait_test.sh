#!/usr/bin/env bash
# scripts/wait-for-apt.sh waits while a lock file is held, naming the holder, goes on once it is released,
# and gives up after its timeout. A flock(1) holder stands in for dpkg or apt.
set -euo pipefail
wait_script="$(cd "$(dirname "$0")/../.." && pwd)/scripts/wait-for-apt.sh"
scratch="$(mktemp -d)"
holder=""
trap '[ -n "$holder" ] && kill "$holder" 2>/dev/null; rm -rf "$scratch"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
lock="$scratch/lock-frontend"
touch "$lock"
export LW_APT_LOCKS="$scratch/missing $lock" LW_APT_LOCK_POLL=1
# Returns once the background holder has the lock (its inode shows in /proc/locks).
held_now() {
  local inode
  inode="$(stat -c %i "$lock")"
  for _ in $(seq 100); do
    grep -q ":$inode " /proc/locks && return
    sleep 0.05
  done
  fail "the stand-in never took the lock"
}

# Free locks: nothing to say.
out="$("$wait_script")" || fail "free locks were waited for"
[ -z "$out" ] || fail "free locks printed: $out"

# Held for about two seconds: waits, says for whom, then goes on.
flock "$lock" sleep 2 >/dev/null 2>&1 &
holder=$!
held_now
out="$(LW_APT_LOCK_TIMEOUT=60 "$wait_script")" || fail "gave up on a lock released in time: $out"
grep -qF "waiting for the package manager: $lock is held by flock (pid $holder)" <<<"$out" || fail "said: $out"
grep -q "free again" <<<"$out" || fail "did not say the wait was over: $out"
wait "$holder" || true
holder=""

# Held past the timeout: gives up, non-zero, saying who held it.
flock "$lock" sleep 4 >/dev/null 2>&1 &
holder=$!
held_now
if out="$(LW_APT_LOCK_TIMEOUT=1 "$wait_script" 2>&1)"; then
  fail "waited past the timeout and succeeded"
fi
grep -qF "gave up after" <<<"$out" && grep -qF "held by flock (pid $holder)" <<<"$out" || fail "said: $out"
wait "$holder" || true
holder=""
echo "apt lock waiting behaves"
