#!/usr/bin/env bash
# How much of a core the game's window takes while nobody touches it, under a private Xvfb (drawing in
# software, as on a desktop without a GPU): the home screen and an untouched level, for every theme.
#
#   bench/window/idle-cpu.sh GAME [SECONDS] [THEMES]
#
# GAME is the letterwheel executable; SECONDS (default 10) how long each case is measured after it has
# settled; THEMES (default "0 1 2 3 4 5 6 7 8") which theme indices to measure. Prints one line per case:
# theme, screen, percent of one core (user + system time of the process over wall time).
set -euo pipefail

game="$(realpath "$1")"
seconds="${2:-10}"
themes="${3:-0 1 2 3 4 5 6 7 8}"
source "$(dirname "$0")/xvfb.sh"
export SDL_AUDIODRIVER=dummy

ticks="$(getconf CLK_TCK)"
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

for theme in $themes; do
  for screen in home level; do
    data="$work/data-$theme-$screen"
    mkdir -p "$data"
    # A player who has seen every guide, with the theme chosen; the first level is in progress.
    printf '{"newUser114":1,"swipeGuided":1,"shuffleGuided":1,"singleHintGuided":1,"mutipleHintGuided":1,"extraWordGuide":1}\n' >"$data/preferences.json"
    printf '{"theme_manager":{"active_theme_index":%d,"unlocked_themes":[]},"game":{"version":2,"levels":[],"coins":500,"game_points":0,"num_levels_till_ad_shown":0,"last_completed_level_number":0},"daily_gift_manager":{"timestamp":"%s"}}\n' \
      "$theme" "$(date -u +%Y%m%d)" >"$data/save.json"
    "$game" --data-dir "$data" >/dev/null 2>&1 &
    pid=$!
    window="$(xdotool search --sync --onlyvisible --name '^Letterwheel$' | head -n 1)"
    sleep 3
    if [ "$screen" = level ]; then
      # The play button, half way across and 64 % down the window.
      geometry="$(xdotool getwindowgeometry --shell "$window")"
      eval "$geometry"
      xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT * 64 / 100)) click 1
      sleep 4
    fi
    before="$(cpu_ticks "$pid")"
    start="$(date +%s.%N)"
    sleep "$seconds"
    after="$(cpu_ticks "$pid")"
    end="$(date +%s.%N)"
    kill -TERM "$pid"
    wait "$pid" 2>/dev/null || true
    awk -v t="$theme" -v s="$screen" -v c="$((after - before))" -v hz="$ticks" -v a="$start" -v b="$end" \
      'BEGIN { printf "theme %s %-5s %5.1f %% of a core\n", t, s, 100 * c / hz / (b - a) }'
  done
done
