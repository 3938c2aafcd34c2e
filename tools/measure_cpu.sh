#!/bin/bash
# CPU of the whole game process in a real window under Xvfb, drawn by Mesa's
# software OpenGL, on four screens, with the frame skip on and off, one
# after the other in this one run. Needs the packages of `make measure`.
#
#   tools/measure_cpu.sh [GAME]      (SECONDS=60 by default for each screen)
#
# Prints one table line per screen and mode, and the game's own --stats
# line of each run.
set -euo pipefail

game=${1:-build/capeworks}
seconds=${SECONDS_PER_SCREEN:-60}
settle=3
here=$(cd "$(dirname "$0")/.." && pwd)
save=$here/tests/scripts/settings_tour.ini
work=$(mktemp -d)
display=:$((90 + RANDOM % 100))
scale=1.5  # a 540 x 960 window
tick=$(getconf CLK_TCK)

xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
# Mesa's software rasteriser, as on a machine without a GPU.
export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# Taps the canvas point (X, Y) in the game's window.
tap() {
  local wx wy
  wx=$(awk -v v="$1" -v s=$scale 'BEGIN{printf "%d", v*s}')
  wy=$(awk -v v="$2" -v s=$scale 'BEGIN{printf "%d", v*s}')
  xdotool mousemove --window "$window" "$wx" "$wy" click 1
}

declare -A cpu
measure() {  # NAME MODE: the CPU over $seconds, as a percentage of one core
  sleep "$settle"
  local a b
  a=$(cpu_ticks "$game_pid")
  sleep "$seconds"
  b=$(cpu_ticks "$game_pid")
  cpu[$1,$2]=$(awk -v d=$((b - a)) -v t="$tick" -v s="$seconds" 'BEGIN{printf "%.1f", 100*d/(t*s)}')
  printf '  %-36s skip %-3s %7s%% of a core\n' "$1" "$2" "${cpu[$1,$2]}"
}

tour() {  # MODE [OPTION...]: one run of the game through the four screens
  local mode=$1 window
  shift
  rm -rf "$work/data"
  mkdir -p "$work/data"
  cp "$save" "$work/data/CapeworksSaveFile.ini"
  "$game" --data-dir "$work/data" --seed 1 --scale "$scale" --stats "$@" >"$work/stats-$mode.txt" 2>&1 &
  game_pid=$!
  window=$(xdotool search --sync --name '^Capeworks$' | head -1)
  sleep 7            # the splash screen
  tap 311 72         # closes the away report
  sleep 1
  tap 324 594        # the Shop
  measure "(a) Shop, machine still" "$mode"
  tap 330 30         # the settings window, over the Shop
  measure "(c) settings window over the Shop" "$mode"
  tap 311 72
  sleep 1
  tap 36 594         # the Recruitment Room
  measure "(d) Recruitment Room, walkers" "$mode"
  tap 285 30         # the item list window, over the room's walkers
  measure "(b) item window over Recruitment" "$mode"
  kill -TERM "$game_pid"
  wait "$game_pid" || true
  game_pid=""
  sed 's/^/    /' "$work/stats-$mode.txt"
}

screens=("(a) Shop, machine still" "(b) item window over Recruitment" "(c) settings window over the Shop"
         "(d) Recruitment Room, walkers")
echo "CPU of the game process over ${seconds} s per screen (Xvfb, Mesa llvmpipe, window ${scale}x)"
tour on
tour off --no-frame-skip
echo
printf '%-36s %10s %10s %8s\n' "screen" "skip on" "skip off" "off/on"
for s in "${screens[@]}"; do
  printf '%-36s %9s%% %9s%% %7sx\n' "$s" "${cpu[$s,on]}" "${cpu[$s,off]}" \
    "$(awk -v a="${cpu[$s,on]}" -v b="${cpu[$s,off]}" 'BEGIN{printf "%.1f", (a > 0) ? b / a : 0}')"
done
