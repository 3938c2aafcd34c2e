#!/bin/bash
# CPU and memory of the whole game process in a real window under Xvfb (a
# 540 x 960 window, Mesa's software OpenGL, as on a machine without a GPU),
# on the busiest and stillest screens, with the frame skip on and off, on
# both presenting paths (SDL's software renderer into the window's
# framebuffer, which --renderer auto picks here, and the accelerated
# renderer on llvmpipe), and minimised: all in this one run. Needs the
# packages of `make measure`.
#
#   tools/measure_cpu.sh [GAME]     (SECONDS_PER_SCREEN=30 by default)
#
# Prints one line per screen and run, a table of them all, and each run's
# own --stats lines.
set -euo pipefail

game=${1:-build/capeworks}
seconds=${SECONDS_PER_SCREEN:-30}
settle=3
here=$(cd "$(dirname "$0")/.." && pwd)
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

# The agency: 199 heroes at work (197 in the zones the Control Room shows
# busy), and its three recruiters searching for a long while. The checksum
# line goes: the file is changed here, and a file without one is judged by
# its other checks.
sed -e 's/^RecruitmentTimer\[\([0-2]\),0\]=0$/RecruitmentTimer[\1,0]=1/' \
    -e 's/^RecruitmentTimer\[\([0-2]\),1\]=0$/RecruitmentTimer[\1,1]=100000/' \
    -e '/^Checksum=/d' "$here/tests/crash/agency-199-at-work.ini" >"$work/agency.ini"

Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
# Mesa's software rasteriser, as on a machine without a GPU.
export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
rss_mb() { awk '/^VmRSS/{printf "%.0f", $2 / 1024}' "/proc/$1/status"; }

# Taps the canvas point (X, Y) in the game's window.
tap() {
  local wx wy
  wx=$(awk -v v="$1" -v s=$scale 'BEGIN{printf "%d", v*s}')
  wy=$(awk -v v="$2" -v s=$scale 'BEGIN{printf "%d", v*s}')
  xdotool mousemove --window "$window" "$wx" "$wy" click 1
}

declare -A cpu mem
measure() {  # NAME RUN: the CPU over $seconds, as a percentage of one core
  sleep "$settle"
  local a b
  a=$(cpu_ticks "$game_pid")
  sleep "$seconds"
  b=$(cpu_ticks "$game_pid")
  cpu[$1,$2]=$(awk -v d=$((b - a)) -v t="$tick" -v s="$seconds" 'BEGIN{printf "%.1f", 100*d/(t*s)}')
  mem[$1,$2]=$(rss_mb "$game_pid")
  printf '  %-40s %-22s %6s%% of a core, %4s MB\n' "$1" "$2" "${cpu[$1,$2]}" "${mem[$1,$2]}"
}

screens=("Shop, still" "Control Room, 197 heroes at work" "Recruitment Room, 3 recruiters searching"
         "Lab idle" "settings window over the Shop" "minimised")
tour() {  # RUN [OPTION...]: one run of the game through the screens
  local run=$1 window
  shift
  rm -rf "$work/data"
  mkdir -p "$work/data"
  cp "$work/agency.ini" "$work/data/CapeworksSaveFile.ini"
  "$game" --data-dir "$work/data" --seed 1 --scale "$scale" --stats "$@" >"$work/stats.txt" 2>&1 &
  game_pid=$!
  window=$(xdotool search --sync --name '^Capeworks$' | head -1)
  sleep 8            # the splash screen and the replay of the time away
  tap 311 72         # closes the away report
  sleep 1
  tap 324 594        # the Shop
  measure "Shop, still" "$run"
  tap 330 30         # the settings window, over the Shop
  measure "settings window over the Shop" "$run"
  tap 311 72
  sleep 1
  tap 180 594        # the Control Room
  measure "Control Room, 197 heroes at work" "$run"
  tap 36 594         # the Recruitment Room
  measure "Recruitment Room, 3 recruiters searching" "$run"
  tap 108 594        # the Lab
  measure "Lab idle" "$run"
  # Minimised as a window manager marks it (Xvfb runs none).
  xprop -id "$window" -f _NET_WM_STATE 32a -set _NET_WM_STATE _NET_WM_STATE_HIDDEN
  measure "minimised" "$run"
  kill -TERM "$game_pid"
  wait "$game_pid" || true
  game_pid=""
  grep -v XDG_RUNTIME_DIR "$work/stats.txt" | sed 's/^/    /'
}

runs=("software, skip on" "software, skip off" "accelerated, skip on" "accelerated, skip off")
echo "CPU of the game process over ${seconds} s per screen (Xvfb, Mesa llvmpipe, window ${scale}x)"
tour "${runs[0]}" --renderer auto
tour "${runs[1]}" --renderer auto --no-frame-skip
tour "${runs[2]}" --renderer accelerated
tour "${runs[3]}" --renderer accelerated --no-frame-skip
echo
echo "% of one core (skip on / off), and the window's memory with the skip on"
printf '| %-40s | %-20s | %-20s | %-9s | %-9s |\n' "screen" "software renderer" "accelerated (GL)" "MB soft." "MB GL"
printf '|%s|%s|%s|%s|%s|\n' "$(printf -- '-%.0s' {1..42})" "$(printf -- '-%.0s' {1..22})" \
  "$(printf -- '-%.0s' {1..22})" "$(printf -- '-%.0s' {1..11})" "$(printf -- '-%.0s' {1..11})"
for s in "${screens[@]}"; do
  printf '| %-40s | %-20s | %-20s | %-9s | %-9s |\n' "$s" \
    "${cpu[$s,${runs[0]}]} / ${cpu[$s,${runs[1]}]}" "${cpu[$s,${runs[2]}]} / ${cpu[$s,${runs[3]}]}" \
    "${mem[$s,${runs[0]}]}" "${mem[$s,${runs[2]}]}"
done
