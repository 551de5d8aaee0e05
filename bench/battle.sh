#!/bin/sh
# The battle's frames against a baseline window's, measured side by side: each figure is the
# median of N runs of each command, run alternately.
#
#   bench/battle.sh BASELINE [N] [ZUVO]
#
# BASELINE is a bare window program of 450 x 800 that takes "--frames K"; N defaults to 5, ZUVO
# to build/zuvo; the runner is ZUVO_RUNS, or bench/zuvo_runs beside ZUVO. The video driver is
# SDL_VIDEODRIVER (offscreen unless set); run it under xvfb-run for X11.
#
# The battle is reached as a user reaches it, from the main menu (start, the main menu's first
# frames, the battle's screen), and then plays 600 frames with nothing touched: the enemy walks
# up, taunts and attacks.
#   battle, 600 frames  the whole run, against 601 frames of the baseline (its first included)
#   a frame             the difference of the runs of 600 frames and of 1 frame, per frame, at
#                       450 x 800; at 900 x 1600 of 181 frames and of 1 (the baseline has one
#                       size only)
# Under the offscreen driver nothing presents the frames and the software renderer keeps each
# one's work in memory: the peak memory of many frames only holds under X11.
set -e
baseline=${1:?usage: bench/battle.sh BASELINE [N] [ZUVO]}
n=${2:-5}
zuvo=${3:-build/zuvo}
runs=${ZUVO_RUNS:-$(dirname "$zuvo")/bench/zuvo_runs}
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}"
# shellcheck source=bench/common.sh
. "$(dirname "$0")/common.sh"

# The battle's intro closed before: the frames measured are the battle's own.
reach='pref savasyardim int 1\nstart\nframes 1\nload baslangıc\nframes 10\nload savas\n'
printf "%bframes 1\n" "$reach" >"$work/battle1.zuvo"
printf "%bframes 600\n" "$reach" >"$work/battle600.zuvo"
printf "%bframes 181\n" "$reach" >"$work/battle181.zuvo"
printf '{"window.width": 900, "window.height": 1600}\n' >"$work/large.json"

driver
# shellcheck disable=SC2046
measure battle $(app battle600) -- "$baseline" --frames 601
# shellcheck disable=SC2046
measure start $(app battle1) -- "$baseline" --frames 1
# shellcheck disable=SC2046
measure large $(app battle181 large.json) -- $(app battle1 large.json)

echo "== a frame of the battle (the difference of two runs, per frame)"
awk -v all="$(cat "$work/battle.medians")" -v one="$(cat "$work/start.medians")" \
    -v large="$(cat "$work/large.medians")" 'BEGIN {
    # Each line is "medians WALL CPU PEAK WALL CPU PEAK".
    split(all, a); split(one, o); split(large, l)
    app = (a[2] - o[2]) / 599 * 1000; appCpu = (a[3] - o[3]) / 599 * 1000
    base = (a[5] - o[5]) / 600 * 1000; baseCpu = (a[6] - o[6]) / 600 * 1000
    printf "450 x 800    app %.1f ms wall, %.1f ms CPU; baseline %.1f ms wall, %.1f ms CPU; ratio %.2fx wall, %.2fx CPU\n", app, appCpu, base, baseCpu, (base > 0 ? app / base : 0), (baseCpu > 0 ? appCpu / baseCpu : 0)
    printf "900 x 1600   app %.1f ms wall, %.1f ms CPU\n", (l[2] - l[5]) / 180 * 1000, (l[3] - l[6]) / 180 * 1000
}'
