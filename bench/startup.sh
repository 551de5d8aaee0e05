#!/bin/sh
# Start-up and idle cost of the app against a baseline window, measured side by side: each
# figure is the median of N runs of each command, run alternately.
#
#   bench/startup.sh BASELINE [N] [ZUVO]
#
# BASELINE is a bare window program that takes "--frames K" (draw K frames, then exit);
# N defaults to 15, ZUVO to build/zuvo; the runner is ZUVO_RUNS, or bench/zuvo_runs beside ZUVO.
# The video driver is SDL_VIDEODRIVER (offscreen unless set); run it under xvfb-run for X11.
#
#   first frame     start, the splash's first frame, exit
#   main menu       the same, then the main menu's first frame (its screen file, art and text),
#                   and exit (the clean quit saves the store and its backup copy)
#   menu shown      the same, timed to the main menu's first frame drawn and shown (the run is
#                   killed there: what a user waits for, without the quit's saving)
#   idle main menu  420 more frames on the main menu with nothing touched, CPU only, against
#                   420 more frames of the baseline (the difference of two medians each)
#   idle, real time the app's own loop (60 frames a second) on the main menu, CPU per second
set -e
baseline=${1:?usage: bench/startup.sh BASELINE [N] [ZUVO]}
n=${2:-15}
zuvo=${3:-build/zuvo}
runs=${ZUVO_RUNS:-$(dirname "$zuvo")/bench/zuvo_runs}
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}"
# shellcheck source=bench/common.sh
. "$(dirname "$0")/common.sh"

printf 'start\nframes 1\n' >"$work/first.zuvo"
printf 'start\nframes 1\nload baslangıc\nframes 2\n' >"$work/menu.zuvo"
printf 'start\nframes 1\nload baslangıc\nframes 2\nframes 420\n' >"$work/idle.zuvo"
# The prefs' dump comes out once the frame is done: its first brace is the mark.
printf 'start\nframes 1\nload baslangıc\nframes 1\ndump prefs\n' >"$work/shown.zuvo"

driver
# shellcheck disable=SC2046
measure first $(app first) -- "$baseline" --frames 1
# shellcheck disable=SC2046
measure menu $(app menu) -- "$baseline" --frames 1
# shellcheck disable=SC2046
measure shown --until '{' $(app shown) -- "$baseline" --frames 1
# shellcheck disable=SC2046
measure idle $(app idle) -- "$baseline" --frames 421

echo "== idle main menu: 420 frames, CPU seconds"
awk -v menu="$(cat "$work/menu.medians")" -v idle="$(cat "$work/idle.medians")" \
    -v first="$(cat "$work/first.medians")" 'BEGIN {
    split(menu, m); split(idle, i); split(first, f)
    app = i[3] - m[3]; base = i[6] - f[6]
    printf "app %.3f  baseline %.3f  ratio %.2fx\n", app, base, (base > 0 ? app / base : 0)
}'

echo "== idle main menu in the app's own loop"
"$zuvo" --data-dir "$work/data" >/dev/null 2>&1 &
pid=$!
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
sleep 3
t0=$(ticks)
sleep 5
t1=$(ticks)
kill -TERM "$pid"
wait "$pid" || true
awk -v t0="$t0" -v t1="$t1" -v hz="$(getconf CLK_TCK)" \
    'BEGIN { printf "%.3f CPU seconds per second (%.0f %% of a core)\n", (t1 - t0) / hz / 5, (t1 - t0) / hz / 5 * 100 }'
