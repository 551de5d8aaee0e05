#!/bin/sh
# bench/startup.sh and bench/battle.sh under both video drivers: offscreen (no X server), then
# X11 under Xvfb (xvfb-run).
#
#   bench/both_drivers.sh BASELINE [N] [ZUVO]
#
# N is passed on (each script's own default when not given).
set -e
here=$(dirname "$0")
for d in offscreen x11; do
    for s in startup battle; do
        if [ $d = x11 ]; then
            SDL_VIDEODRIVER=x11 xvfb-run -a -s "-screen 0 1080x1920x24" "$here/$s.sh" "$@"
        else
            SDL_VIDEODRIVER=offscreen "$here/$s.sh" "$@"
        fi
    done
done
